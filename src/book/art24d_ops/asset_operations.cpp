// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed assets' side of the art. 24d rules: link counts and RV_24D rows.
#include "book/art24d_ops/asset_operations.h"
#include "platform/db/connection.h"
#include <QDateTime>

namespace qx::book {

namespace {

using qx::db::Connection;
using qx::db::Params;

// The asset's acceptance and modernisation operations and its expenses,
// as (ID_SRODKA, ID_ZAPISU).
QString dokumentySrodkow()
{
    // UNION ALL keeps an entry that is both an operation and an expense of the asset twice. The
    // counts see both links, while the inserts into RV_24D collapse them with DISTINCT.
    return QStringLiteral("SELECT ID_SRODKA, ID_ZAPISU FROM RV_ST_OPERACJA WHERE RODZAJ IN (1, 2)"
                          " UNION ALL SELECT ID_SRODKA, ID_ZAPISU FROM RV_ST_WYDATEK");
}

// Counts the asset's links that meet warunek. The condition is spliced into the SQL as text and
// may name d (the link) and s (the asset), so callers pass fixed literals and bind the asset's id
// alone.
int policz(Connection& c, const QString& warunek, int idSrodka)
{
    // The inner join drops links whose asset row does not exist, so an unknown idSrodka counts 0.
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM (") + dokumentySrodkow()
                        + QStringLiteral(") d JOIN RV_SRODEK_TRWALY s ON s.ID = d.ID_SRODKA WHERE d.ID_SRODKA = ? AND ")
                        + warunek,
                    Params(QVariantList{idSrodka}));
    return r.eof() ? 0 : r.value(0).toInt();
}

// Wraps a count as a result of one row with the single column ILE.
qx::db::Result ile(int n)
{
    return qx::db::Result::fromRows({QStringLiteral("ILE")}, {{n}});
}

} // namespace

// A link with a null ID_ZAPISU counts the same as one with 0: both mean no entry.
int NieprzypisaneDokumentyST(Connection& c, int idSrodka)
{
    return policz(c, QStringLiteral("COALESCE(d.ID_ZAPISU, 0) = 0"), idSrodka);
}

// Takes the links NieprzypisaneDokumentyST leaves out, while the asset's flag is 0. With entries
// 0, 7 and 9 and the flag 0, that one gives 1 and this one 2; with the flag set this one gives 0.
int NiezweryfikowaneDokumentyST(Connection& c, int idSrodka)
{
    return policz(c, QStringLiteral("COALESCE(d.ID_ZAPISU, 0) <> 0 AND s.ID_ZAPISU_ZWERYFIKOWANE = 0"), idSrodka);
}

void AktualizujWierszeSrodkow24d(Connection& c, int idFirmy)
{
    qx::db::Transaction t(c);
    const QVariantMap f{{QStringLiteral("f"), idFirmy}};
    // The rows of the firm's assets; a row naming no asset of the firm is
    // not this rewrite's.
    c.exec(QStringLiteral("DELETE FROM RV_24D WHERE ID_FIRMY = :f AND ID_ST IN (SELECT ID FROM RV_SRODEK_TRWALY"
                          " WHERE ID_FIRMY = :f) AND (TYP = 1 OR TYP BETWEEN -499 AND -400)"),
           Params(f));
    // One moment is bound to both inserts, so all rows of this rewrite carry the same
    // DATAWYKONANIA.
    QVariantMap p = f;
    p.insert(QStringLiteral("t"), QDateTime::currentDateTime());
    // One row of kind 1 for each pair of asset and entry. A blank inventory number falls back to
    // the asset's name.
    c.exec(QStringLiteral("INSERT INTO RV_24D (ID_FIRMY, ID_ZAPISU, ID_ST, TYP, OPISTYPU, NR_DOKUMENTU, KOREKTABIEZACA, "
                          "DATAWYKONANIA) SELECT DISTINCT s.ID_FIRMY, d.ID_ZAPISU, s.ID, 1, 'Dokument środka trwałego', "
                          "COALESCE(NULLIF(TRIM(s.NR_INWENTARZOWY), ''), s.NAZWA), 0, :t FROM (")
               + dokumentySrodkow()
               + QStringLiteral(") d JOIN RV_SRODEK_TRWALY s ON s.ID = d.ID_SRODKA "
                                "WHERE s.ID_FIRMY = :f AND COALESCE(d.ID_ZAPISU, 0) > 0"),
           Params(p));
    // The checks in the order the operations frame makes them; the first
    // that holds keeps the asset out. Status message n is kind n - 500.
    const QString przyjecie = QStringLiteral(
        "(SELECT MAX(o.ID_ZAPISU) FROM RV_ST_OPERACJA o WHERE o.ID_SRODKA = s.ID AND o.RODZAJ = 1)");
    // Left open after AND: each use in kod appends its own condition and the closing bracket.
    const QString dokumenty = QStringLiteral("(SELECT COUNT(*) FROM (") + dokumentySrodkow()
                              + QStringLiteral(") d WHERE d.ID_SRODKA = s.ID AND ");
    // An asset with no acceptance operation gives a null MAX and so code 2. One accepted with
    // entry 17 but with an expense lacking an entry gives 3, written as kind -497. When no check
    // holds, the CASE yields null.
    const QString kod = QStringLiteral("CASE WHEN COALESCE(s.NIEPODLEGA24D, 0) <> 0 THEN 5 WHEN COALESCE(") + przyjecie
                        + QStringLiteral(", 0) = 0 THEN 2 WHEN ") + dokumenty
                        + QStringLiteral("COALESCE(d.ID_ZAPISU, 0) = 0) > 0 THEN 3 WHEN s.ID_ZAPISU_ZWERYFIKOWANE = 0 AND ")
                        + dokumenty + QStringLiteral("COALESCE(d.ID_ZAPISU, 0) <> 0) > 0 THEN 4 END");
    // The join to the messages supplies the text and also filters: a null KOD matches no message,
    // so such an asset gets no status row. Kinds -498 to -495 lie inside the range the delete
    // above clears, which keeps a repeated run from piling up rows.
    c.exec(QStringLiteral("INSERT INTO RV_24D (ID_FIRMY, ID_ST, TYP, OPISTYPU, NR_DOKUMENTU, KOREKTABIEZACA, DATAWYKONANIA) "
                          "SELECT k.ID_FIRMY, k.ID, k.KOD - 500, m.Tekst, k.NUMER, 0, :t FROM (SELECT s.ID_FIRMY, s.ID, ")
               + kod
               + QStringLiteral(" AS KOD, COALESCE(NULLIF(TRIM(s.NR_INWENTARZOWY), ''), s.NAZWA) AS NUMER "
                                "FROM RV_SRODEK_TRWALY s WHERE s.ID_FIRMY = :f) k "
                                "JOIN RV_SRC_KOMUNIKATOW m ON m.ID_TYPU_OBIEKTU = 31 AND m.IDKomunikatu = k.KOD"),
           Params(p));
}

// A missing argument reads as asset id 0.
qx::db::Result RV_ST_NieprzypisaneDokumenty(Connection& c, const QVariantList& args)
{
    return ile(NieprzypisaneDokumentyST(c, args.value(0).toInt()));
}

qx::db::Result RV_ST_NiezweryfikowaneDokumenty(Connection& c, const QVariantList& args)
{
    return ile(NiezweryfikowaneDokumentyST(c, args.value(0).toInt()));
}

} // namespace qx::book
