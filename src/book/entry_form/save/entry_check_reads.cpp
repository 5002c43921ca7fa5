// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/save/entry_check_reads.h"
#include "core/lookups/activity_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::book {
namespace {

using qx::db::Params;

// Each read gives a row or two.
Params ograniczone(const QVariantList& v)
{
    Params p(v);
    p.bounded = true;
    return p;
}

std::optional<std::pair<int, QDate>> pierwszy(qx::db::Connection& c, const QString& sql, const QVariantList& v)
{
    auto r = c.exec(sql, ograniczone(v));
    if (r.eof())
        return std::nullopt;
    return std::make_pair(r.value(0).toInt(), r.value(1).toDate());
}

} // namespace

std::optional<std::pair<int, QDate>> ZnajdzDubelNumeru(qx::db::Connection& c, int idZapisu, int idFirmy,
                                                       int kierunek, const QString& nrDokumentu, int idKontrahenta,
                                                       const QDate& dataZapisu)
{
    if (!dataZapisu.isValid())
        return std::nullopt;
    // The year as a date range, so the firm's date index serves.
    const QDate od(dataZapisu.year(), 1, 1);
    const QDate doDaty = od.addYears(1);
    try {
        if (kierunek == 2)
            return pierwszy(c,
                            QStringLiteral("SELECT ID, DATA_ZAPISU FROM RV_ZAPIS WHERE ID_FIRMY = ? AND NR_DOKUMENTU = ?"
                                           " AND ID_KONTRAHENTA = ? AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ?"
                                           " AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) <> ? AND ID <> ? LIMIT 1"),
                            {idFirmy, nrDokumentu, idKontrahenta, od, doDaty, idZapisu, idZapisu});
        // The entry's own VAT positions carry its number too.
        if (auto z = pierwszy(c,
                              QStringLiteral("SELECT ID, DATA_ZAPISU FROM RV_ZAPIS WHERE ID_FIRMY = ? AND NR_DOKUMENTU = ?"
                                             " AND KIERUNEK = 1 AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ? AND ID <> ?"
                                             " AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) <> ? LIMIT 1"),
                              {idFirmy, nrDokumentu, od, doDaty, idZapisu, idZapisu}))
            return z;
        return pierwszy(c,
                        QStringLiteral("SELECT -z.ID, z.DATA_ZAPISU FROM RV_FAKTURY f JOIN RV_ZAPIS z ON z.ID = f.ID_ZAPISU"
                                       " WHERE f.NR_DOKUMENTU = ? AND z.ID_FIRMY = ? AND z.DATA_ZAPISU >= ?"
                                       " AND z.DATA_ZAPISU < ? ORDER BY z.DATA_ZAPISU, z.ID LIMIT 1"),
                        {nrDokumentu, idFirmy, od, doDaty});
    } catch (const qx::db::DbError&) {
        return std::nullopt;
    }
}

int ZnajdzDokumentPierwotny(qx::db::Connection& c, int idFirmy, int kierunek, bool korekta,
                            const QString& nrPierwotnego, int idKontrahenta, const QDate& dataZapisu)
{
    const QString numer = nrPierwotnego.trimmed();
    if (!korekta || numer.isEmpty())
        return 0;
    QString sql = QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE KIERUNEK = ? AND ID_FIRMY = ? AND DATA_ZAPISU <= ?");
    QVariantList v{kierunek == 1 ? 1 : 2, idFirmy, dataZapisu};
    if (kierunek != 1) {
        sql += QStringLiteral(" AND ID_KONTRAHENTA = ?");
        v << idKontrahenta;
    }
    sql += QStringLiteral(" AND NR_DOKUMENTU = ? LIMIT 2");
    v << numer;
    try {
        QList<int> znalezione;
        for (auto r = c.exec(sql, ograniczone(v)); !r.eof(); r.next())
            znalezione << r.value(0).toInt();
        if (znalezione.isEmpty())
            return -1;
        return znalezione.size() > 1 ? -2 : znalezione.first();
    } catch (const qx::db::DbError&) {
        return -1;
    }
}

void WczytajDaneSprawdzen(qx::db::Connection& c, const WierszZapisu& w, const OpcjeZapisu& o, StanSprawdzen& s)
{
    // 6: a year before the firm's first kind (-1) or a failed read (0) is
    // no kind of the working year either.
    if (w.DataZapisu.isValid()) {
        try {
            s.RodzajEwidencjiRokuZapisu = RodzajEwidencjiWRoku(c, w.IdFirmy, w.DataZapisu.year());
        } catch (const qx::db::DbError&) {
            s.RodzajEwidencjiRokuZapisu = 0;
        }
    }
    // 19: goods and costs in one purchase need a register that takes both.
    s.JestRejestrTowarowIKosztow = true;
    if (o.RodzajEwidencji == 1 && o.IndeksKolumny == o.PrzesuniecieKolumn + 9) {
        try {
            s.JestRejestrTowarowIKosztow =
                !c.exec(QStringLiteral("SELECT ID FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND STRUKTURA <> 1"
                                       " AND (RODZAJ_DOKUMENTU & ?) > 0 AND WARIANT_VAT7 = ?"
                                       " AND (PRZENIESIENIE_ZAPISU & 6) = 6 LIMIT 1"),
                        ograniczone({w.IdFirmy, w.Korekta ? 2 : 1, o.WariantVAT7}))
                     .eof();
        } catch (const qx::db::DbError&) {
            s.JestRejestrTowarowIKosztow = false;
        }
    }
    // 24: the number as typed.
    s.Dubel.reset();
    if (!s.NieSprawdzajDubli)
        s.Dubel = ZnajdzDubelNumeru(c, w.Id, w.IdFirmy, s.Kierunek, w.NrDokumentu, w.IdKontrahenta, w.DataZapisu);
    // 32
    s.IdPierwotnego = ZnajdzDokumentPierwotny(c, w.IdFirmy, s.Kierunek, w.Korekta != 0, w.NrDokumentuPierwotnego,
                                              w.IdKontrahenta, w.DataZapisu);
}

} // namespace qx::book
