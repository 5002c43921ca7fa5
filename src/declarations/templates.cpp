// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/templates.h"
#include "core/settings/program_options.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QHash>

namespace qx::declarations {

TUslugiDeklaracji UslugiDeklaracji;

namespace {

using qx::db::Params;

const QHash<int, QString>& biblioteki()
{
    static const QHash<int, QString> b{
        {3, QStringLiteral("Vat7200001")},    {4, QStringLiteral("pit5200101")},    {6, QStringLiteral("pit4200101")},
        {7, QStringLiteral("pit8A200101")},   {8, QStringLiteral("pit8B200101")},   {9, QStringLiteral("pit11200101")},
        {10, QStringLiteral("pit40200101")},  {11, QStringLiteral("pit5200201")},   {13, QStringLiteral("pit4200201")},
        {14, QStringLiteral("pit8A200201")},  {15, QStringLiteral("pit8B200201")},  {16, QStringLiteral("pit11200201")},
        {17, QStringLiteral("pit5200301")},   {19, QStringLiteral("pit4200301")},   {20, QStringLiteral("pit8A200301")},
        {21, QStringLiteral("pit8B200301")},  {22, QStringLiteral("pit11200301")},  {23, QStringLiteral("Vat7200301")},
        {24, QStringLiteral("pit5200401")},   {25, QStringLiteral("pit5L200401")},  {27, QStringLiteral("pit4200401")},
        {28, QStringLiteral("pit11200401")},  {29, QStringLiteral("Vat7200401")},   {30, QStringLiteral("VatUE200401")},
        {33, QStringLiteral("VatUEK200401")}, {35, QStringLiteral("PIT5200501")},   {36, QStringLiteral("Pit5L200501")},
        {37, QStringLiteral("Pit4200501")},   {38, QStringLiteral("Vat7200501")},   {39, QStringLiteral("VatUE200501")},
        {42, QStringLiteral("VatUEK200501")}, {44, QStringLiteral("Vat7200502")},   {45, QStringLiteral("PIT4200502")},
        {46, QStringLiteral("PIT11200501")},  {47, QStringLiteral("PIT5200502")},   {48, QStringLiteral("PIT5L200502")},
    };
    return b;
}

QList<TWersjaDeklaracji> wersjeWazne(qx::db::Connection& c, int typ, const QDate& okres)
{
    QList<TWersjaDeklaracji> w;
    auto r = c.exec(QStringLiteral("SELECT ID, NAZWA, DATAOD, DATADO, NUMERWERSJI, UWAGI FROM RV_WZORZEC_DEKLARACJI "
                                   "WHERE TYP = ? AND ID >= 49 AND DATAOD IS NOT NULL AND DATAOD <= ? "
                                   "AND (DATADO IS NULL OR DATADO >= ?) ORDER BY DATAOD DESC, ID DESC"),
                    Params(QVariantList{typ, okres, okres}));
    for (; !r.eof(); r.next())
        w.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toDate(), r.value(3).toDate(),
                  r.value(4).toInt(), r.value(5).toString()});
    return w;
}

bool wczytajModul(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci, int& id, QString& wzorzec,
                  QString& procedura)
{
    auto r = c.exec(sql, Params(wartosci));
    if (r.eof())
        return false;
    id = r.value(0).toInt();
    wzorzec = r.value(1).toString();
    procedura = r.value(2).toString();
    return true;
}

} // namespace

QString NazwaBibliotekiDeklaracji(int idWzorca)
{
    return biblioteki().value(idWzorca);
}

QString TekstWersjiDeklaracji(const TWersjaDeklaracji& w, const QString& wariant)
{
    const bool k = wariant == QLatin1String("VAT7K");
    const qsizetype spacja = w.Nazwa.indexOf(u' ');
    QString forma = spacja < 0 ? QString() : w.Nazwa.left(spacja + 1);
    if (k)
        forma += u'K';
    QString t = u' ' + forma + QStringLiteral(" w wersji ") + QString::number(k ? w.NumerWersji - 6 : w.NumerWersji);
    const QString od = (w.DataOd.isValid() ? w.DataOd : QDate(1900, 1, 1)).toString(QStringLiteral("dd.MM.yyyy"));
    if (od != QLatin1String("01.01.1900"))
        t += QStringLiteral(" obowiązującej od ") + od;
    const QString doDnia = (w.DataDo.isValid() ? w.DataDo : QDate(2200, 12, 31)).toString(QStringLiteral("dd.MM.yyyy"));
    t += doDnia == QLatin1String("31.12.2200") ? QStringLiteral(" ") : QStringLiteral(" do ") + doDnia;
    return t;
}

QString UwagiWersjiDeklaracji(const TWersjaDeklaracji& w)
{
    return w.Uwagi + QStringLiteral(" [") + QString::number(w.Id) + u']';
}

void WybierzWzorzecDeklaracji(qx::db::Connection& c, int typ, const QDate& okres, const QString& wariant,
                              int& idWzorca, QString& nazwaWzorca, QString& nazwaProcedury)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        if (OpcjeProgramu.WyborDeklaracji == 0) {
            wczytajModul(c,
                         QStringLiteral("SELECT ID, NAZWAWZORCA, NAZWAPROCEDURY FROM RV_WZORZEC_DEKLARACJI "
                                        "WHERE TYP = ? AND DATAOD IS NOT NULL AND DATAOD <= ? "
                                        "ORDER BY DATAOD DESC, ID DESC LIMIT 1"),
                         {typ, okres}, idWzorca, nazwaWzorca, nazwaProcedury);
            return;
        }
        const QList<TWersjaDeklaracji> wersje = wersjeWazne(c, typ, okres);
        if (wersje.isEmpty())
            return;
        const int id = wersje.size() == 1 ? wersje.first().Id : UslugiDeklaracji.WybierzWersje.wywolaj(wersje, wariant);
        if (id <= 0)
            return;
        wczytajModul(c,
                     QStringLiteral("SELECT ID, NAZWAWZORCA, NAZWAPROCEDURY FROM RV_WZORZEC_DEKLARACJI WHERE ID = ?"),
                     {id}, idWzorca, nazwaWzorca, nazwaProcedury);
    } catch (const qx::db::DbError&) {
    }
}

} // namespace qx::declarations
