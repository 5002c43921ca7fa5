// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/save/entry_check_reads.h"
#include "book/entry_form/corrections/original_document.h"
#include "book/entry_form/marks/entry_marks.h"
#include "book/services/dependencies.h"
#include "core/lookups/activity_procedures.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::book {
namespace {

using qx::db::Params;

// Each read gives a row or two.
// The lump-sum list's fifth rate, the free professions' one before 2010.
constexpr int IndeksWolnegoZawodu = 4;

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
    // An entry without its id yet has neither itself nor VAT positions to
    // leave out.
    const QString wlasne = idZapisu != 0 ? QStringLiteral(" AND ID <> ? AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) <> ?")
                                         : QString();
    QVariantList v{idFirmy, nrDokumentu, od, doDaty};
    if (kierunek == 2)
        v << idKontrahenta;
    if (idZapisu != 0)
        v << idZapisu << idZapisu;
    try {
        const qx::db::StatementsMayFail mayFail;
        if (kierunek == 2)
            return pierwszy(c,
                            QStringLiteral("SELECT ID, DATA_ZAPISU FROM RV_ZAPIS WHERE ID_FIRMY = ? AND NR_DOKUMENTU = ?"
                                           " AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ? AND ID_KONTRAHENTA = ?")
                                + wlasne + QStringLiteral(" LIMIT 1"),
                            v);
        if (auto z = pierwszy(c,
                              QStringLiteral("SELECT ID, DATA_ZAPISU FROM RV_ZAPIS WHERE ID_FIRMY = ? AND NR_DOKUMENTU = ?"
                                             " AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ? AND KIERUNEK = 1")
                                  + wlasne + QStringLiteral(" LIMIT 1"),
                              v))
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

void WczytajDaneSprawdzen(qx::db::Connection& c, const WierszZapisu& w, const OpcjeZapisu& o, StanSprawdzen& s)
{
    // 6: a year before the firm's first kind (-1) or a failed read (0) is
    // no kind of the working year either.
    if (w.DataZapisu.isValid()) {
        try {
            const qx::db::StatementsMayFail mayFail;
            s.RodzajEwidencjiRokuZapisu = RodzajEwidencjiWRoku(c, w.IdFirmy, w.DataZapisu.year());
        } catch (const qx::db::DbError&) {
            s.RodzajEwidencjiRokuZapisu = 0;
        }
    }
    // 12: the firm's locked months, unless the user may change them.
    s.ZablokowaneMiesiace.clear();
    if (!SprawdzUprawnienie(PrawoEdycjiOkresowZablokowanych, false, w.IdFirmy)) {
        try {
            const qx::db::StatementsMayFail mayFail;
            for (auto r = c.exec(QStringLiteral("SELECT DATA FROM RV_BLOKOWANIE_OKRESOW WHERE CzyFirma = 1 AND IDFirmy = ?"),
                                 Params(QVariantList{w.IdFirmy}));
                 !r.eof(); r.next())
                s.ZablokowaneMiesiace << r.value(0).toDate();
        } catch (const qx::db::DbError&) {
            s.ZablokowaneMiesiace.clear();
        }
    }
    // 19: goods and costs in one purchase need a register that takes both.
    s.JestRejestrTowarowIKosztow = true;
    if (o.RodzajEwidencji == 1 && o.IndeksKolumny == o.PrzesuniecieKolumn + 9) {
        try {
            const qx::db::StatementsMayFail mayFail;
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
    // 20: the settlements of an edited entry and its art. 24d link.
    if (!s.Nowy && w.Id > 0) {
        s.Rozrachunkow = RozrachunkiZapisuZBazy(c, w.Id).Liczba;
        s.Powiazanie24d = SprawdzZaleznoscZapisu(c, ZalKorekta24d, w.Id) > 0;
    }
    // 24: the number as typed.
    s.Dubel.reset();
    if (!s.NieSprawdzajDubli)
        s.Dubel = ZnajdzDubelNumeru(c, w.Id, w.IdFirmy, s.Kierunek, s.NrDokumentu, w.IdKontrahenta, w.DataZapisu);
    // 32: a failed read is a number that found nothing.
    StanKorekty korekta;
    korekta.UstawKorekte(w.Korekta != 0);
    korekta.UstawNumerPierwotnego(w.NrDokumentuPierwotnego);
    KontekstKorekty k;
    k.IdZapisu = w.Id;
    k.Edycja = !s.Nowy;
    k.IdFirmy = w.IdFirmy;
    k.Kierunek = s.Kierunek;
    k.DataZapisu = w.DataZapisu;
    k.IdKontrahenta = w.IdKontrahenta;
    try {
        const qx::db::StatementsMayFail mayFail;
        s.IdPierwotnego = qx::vat::ZnajdzDokumentPierwotny(c, KryteriaPierwotnegoKsiegi(k, korekta));
    } catch (const qx::db::DbError&) {
        s.IdPierwotnego = PierwotnyNieZnaleziony;
    }
    // 9: an art. 24d consequence entry being edited.
    s.KwotaRoznaOdDowoduWewnetrznego =
        KwotaRoznaOdDowoduWewnetrznego(c, w.IdDWRozliczajacego, w.Status, !s.Nowy, s.KwotaDoKsiegi);
    // 11: only where the check asks, a new lump-sum entry before 2010.
    s.Przekroczono4000EUR = Limit4000EUR();
    if (s.RodzajEwidencji == 3 && s.Nowy && s.RokRoboczy < 2010)
        s.Przekroczono4000EUR =
            CzyPrzekroczono4000EUR(c, w.IdFirmy, s.RokRoboczy, w.DataZapisu, s.KwotaDoKsiegi,
                                   o.IndeksKolumny == IndeksWolnegoZawodu ? QStringLiteral("Wolny zawód") : QString());
}

} // namespace qx::book
