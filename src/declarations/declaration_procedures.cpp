// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_procedures.h"
#include "book/numbering/numbering.h"
#include "core/common/formatter.h"
#include "core/data/program_procedures.h"
#include "declarations/own_forms_engine.h"
#include "owners/owner_record.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace qx::declarations {

namespace {

using qx::db::Params;

QVariant tekstDaty(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

const QStringList& kolumnyObliczenia()
{
    static const QStringList k{QStringLiteral("Zestaw"), QStringLiteral("NazwaPola"), QStringLiteral("WartoscPola"),
                               QStringLiteral("Zrodlo"), QStringLiteral("Typ"),      QStringLiteral("Nazwa"),
                               QStringLiteral("Tekst"),  QStringLiteral("Opis"),      QStringLiteral("Pole"),
                               QStringLiteral("Przycisk"), QStringLiteral("Procedura")};
    return k;
}

} // namespace

QVariantList ArgumentyObliczenia(const QString& modul, const TKontekstFormularza& k, const TWartosciFormularza& w)
{
    QJsonObject o;
    for (auto it = w.cbegin(); it != w.cend(); ++it)
        o.insert(it.key(), it.value());
    return {modul,
            QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)),
            k.IdPodatnika,
            k.IdUzytkownika,
            k.Dodatkowy,
            tekstDaty(k.Data1),
            tekstDaty(k.Data2),
            tekstDaty(k.Data3)};
}

qx::db::Result RV_D_DeklaracjaOblicz(qx::db::Connection& c, const QVariantList& a)
{
    std::vector<QVariantList> wiersze;
    auto modul = UtworzModulFormularza(a.value(0).toString());
    if (!modul)
        return qx::db::Result::fromRows(kolumnyObliczenia(), std::move(wiersze));
    TWartosciFormularza wartosci;
    const QJsonObject o = QJsonDocument::fromJson(a.value(1).toString().toUtf8()).object();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        wartosci.insert(it.key(), it.value().toString());
    TKontekstFormularza k;
    k.IdPodatnika = a.value(2).toInt();
    k.IdUzytkownika = a.value(3).toInt();
    k.Dodatkowy = a.value(4).toInt();
    k.Data1 = book::DataArgumentu(a.value(5));
    k.Data2 = book::DataArgumentu(a.value(6));
    k.Data3 = book::DataArgumentu(a.value(7));
    // The module asks the program through the engine that runs it.
    if (auto* s = dynamic_cast<SilnikFormularzy*>(AktywnySilnikFormularzy()))
        k.Wywolanie = s->Kontekst().Wywolanie;
    k.Polaczenie = &c;
    QList<TKomunikatFormularza> komunikaty;
    modul->Oblicz(k, wartosci, komunikaty);
    for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it)
        wiersze.push_back({1, it.key(), it.value(), {}, {}, {}, {}, {}, {}, {}, {}});
    for (const auto& m : komunikaty)
        wiersze.push_back({2, {}, {}, m.Zrodlo, m.Rodzaj, m.Nazwa, m.Tekst, m.Opis, m.Pole, m.Przycisk, m.Procedura});
    return qx::db::Result::fromRows(kolumnyObliczenia(), std::move(wiersze));
}

void WynikObliczenia(qx::db::Result& r, TWartosciFormularza& wartosci, QList<TKomunikatFormularza>& komunikaty)
{
    for (; !r.eof(); r.next()) {
        if (r.value(0).toInt() == 1) {
            wartosci.insert(r.value(1).toString(), r.value(2).toString());
            continue;
        }
        komunikaty.append({r.value(3).toString(), r.value(4).toString(), r.value(5).toString(), r.value(6).toString(),
                           r.value(7).toString(), r.value(8).toString(), r.value(9).toString(),
                           r.value(10).toString()});
    }
}

qx::db::Result rv_set_parametr_deklaracji(qx::db::Connection& c, const QVariantList& a)
{
    const QVariantList klucz{a.value(0).toInt(), a.value(1).toString(), a.value(2).toString()};
    c.exec(QStringLiteral("DELETE FROM RV_PARAMETR_DEKLARACJI WHERE ID_POSIADACZA = ? AND MODUL = ? AND NAZWA = ?"),
           Params(klucz));
    c.exec(QStringLiteral("INSERT INTO RV_PARAMETR_DEKLARACJI (ID_POSIADACZA, MODUL, NAZWA, WARTOSC) "
                          "VALUES (?, ?, ?, ?)"),
           Params(klucz + QVariantList{a.value(3).toString()}));
    return {};
}

TWartosciFormularza ParametryDeklaracji(qx::db::Connection& c, int idPosiadacza, const QString& modul)
{
    TWartosciFormularza w;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT NAZWA, WARTOSC FROM RV_PARAMETR_DEKLARACJI WHERE ID_POSIADACZA = ? "
                                       "AND MODUL = ?"),
                        Params(QVariantList{idPosiadacza, modul}));
        for (; !r.eof(); r.next())
            w.insert(r.value(0).toString(), r.value(1).toString());
    } catch (const qx::db::DbError&) {
        w.clear();
    }
    return w;
}

qx::db::Result RV_ListaFirm24DUdzialowca(qx::db::Connection& c, const QVariantList& a)
{
    const int udzialowiec = a.value(0).toInt();
    const QDate dzien = book::DataArgumentu(a.value(1));
    if (!dzien.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_ListaFirm24DUdzialowca: nieprawidłowa data."));
    std::vector<QVariantList> wiersze;
    const QString procedura = NazwaProcedury(QStringLiteral("RV_CzySaZapisyDoWyksiegowania"));
    for (const auto& f : owners::FirmyUdzialowca(c, udzialowiec, dzien)) {
        auto r = c.exec(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?, 1"),
                        Params(QVariantList{f.Id, dzien}));
        if (r.eof() || !r.value(0).toDate().isValid())
            continue;
        wiersze.push_back({f.Nazwa, MiesiacRok(r.value(0).toDate())});
    }
    return qx::db::Result::fromRows({QStringLiteral("Firma"), QStringLiteral("Miesiąc")}, std::move(wiersze));
}

void registerDeclarationProcedures()
{
    auto& p = qx::db::ProcedureRegistry::instance();
    p.add(QStringLiteral("RV_D_DeklaracjaOblicz"), RV_D_DeklaracjaOblicz);
    p.add(QStringLiteral("rv_set_parametr_deklaracji"), rv_set_parametr_deklaracji);
    p.add(QStringLiteral("RV_ListaFirm24DUdzialowca"), RV_ListaFirm24DUdzialowca);
    // The inputs a form remembers between declarations of the same holder.
    qx::schema::StepRegistry::instance().add(
        {1006, QStringLiteral("Zapamiętane parametry deklaracji"),
         QStringLiteral("CREATE TABLE RV_PARAMETR_DEKLARACJI ("
                        " ID_POSIADACZA INTEGER NOT NULL,"
                        " MODUL VARCHAR(100) NOT NULL,"
                        " NAZWA VARCHAR(100) NOT NULL,"
                        " WARTOSC TEXT,"
                        " PRIMARY KEY (ID_POSIADACZA, MODUL, NAZWA))"),
         {}, {}, {}});
}

} // namespace qx::declarations
