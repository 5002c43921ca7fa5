// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/buffer/buffer_counter.h"
#include "platform/db/connection.h"

namespace qx::book {

namespace {

// The condition without a leading "and", for when it is the whole filter. FiltrBufora is the form
// that is appended to another condition.
const QString WarunekBufora = QStringLiteral("ID_FIRMY < 0");

} // namespace

// Buffered rows carry the firm's id negated: firm 5 is looked up as -5. Both end dates count.
// kolumnaDaty is put into the SQL as an expression, and values for placeholders inside it come
// from wartosciKolumny.
int IleWBuforze(qx::db::Connection& c, int idFirmy, const QString& kolumnaDaty, int idRejestru, const QDate& od,
                const QDate& doDnia, const QVariantMap& wartosciKolumny)
{
    // Register 0 stands for the book, which takes rows having a column; :rejestr is bound only
    // when the text names it.
    const QString ktore = idRejestru == 0 ? QStringLiteral("KOLUMNA <> 0") : QStringLiteral("ID_REJESTRU_VAT = :rejestr");
    QVariantMap p = wartosciKolumny;
    p.insert(QStringLiteral("firma"), -idFirmy);
    p.insert(QStringLiteral("od"), od);
    p.insert(QStringLiteral("do"), doDnia);
    if (idRejestru != 0)
        p.insert(QStringLiteral("rejestr"), idRejestru);
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) AS ILE_W_BUFORZE FROM RV_ZAPIS WHERE ") + ktore
                        + QStringLiteral(" AND ID_FIRMY = :firma AND ") + kolumnaDaty
                        + QStringLiteral(" BETWEEN :od AND :do"),
                    qx::db::Params(p));
    return r.eof() ? 0 : r.value(0).toInt();
}

QString PodpisBufora(int ile, const QDate& od, const QDate& doDnia)
{
    return QString::number(ile) + QStringLiteral(" od ") + od.toString(QStringLiteral("dd.MM.yyyy"))
           + QStringLiteral(" do ") + doDnia.toString(QStringLiteral("dd.MM.yyyy"));
}

QString FiltrZBuforem(const QString& filtr)
{
    if (filtr.trimmed().isEmpty())
        return WarunekBufora;
    return filtr + FiltrBufora;
}

QString FiltrBezBufora(const QString& filtr)
{
    QString f = filtr;
    // Removes every occurrence, so a filter extended twice is restored in one call.
    f.remove(FiltrBufora);
    if (f.trimmed() == WarunekBufora)
        return {};
    return f;
}

} // namespace qx::book
