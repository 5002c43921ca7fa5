// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/zus_deductions.h"
#include "owners/deduction_catalogue.h"
#include "core/lookups/activity_procedures.h"
#include "core/rights/locked_periods.h"
#include "owners/owner_record.h"
#include "platform/db/connection.h"

namespace qx::owners {

namespace {

constexpr int CzasBlokadyWiersza = 30;

} // namespace

TSkladkiDoEwidencji SkladkiDoEwidencji(qx::db::Connection& c, int idUdzialowca, const QDate& miesiac,
                                       const TSkladkiWlasne& skladki)
{
    TSkladkiDoEwidencji s;
    s.Miesiac = QDate(miesiac.year(), miesiac.month(), 1);
    const int rok = s.Miesiac.year();
    s.Ryczalt = SposobRozliczaniaWRoku(c, idUdzialowca, rok) == 2;
    const bool liniowy = !s.Ryczalt && RV_U_LINIOWY_PD(c, idUdzialowca, rok) != 0;
    const QString zaMiesiac = QStringLiteral(" z rozliczenia ZUS za ") + s.Miesiac.toString(QStringLiteral("MM.yyyy"));
    if (skladki.Spoleczne > Currency())
        s.Pozycje.append({s.Ryczalt ? SpoleczneRyczaltu : SpoleczneZasadOgolnych, skladki.Spoleczne,
                          QStringLiteral("Składki społeczne") + zaMiesiac});
    if (rok >= 2022 && !s.Ryczalt && !liniowy)
        s.BezZdrowotnej = QStringLiteral("Składki zdrowotnej nie odlicza się przy skali podatkowej od 2022 r.");
    else if (skladki.ZdrowotnaDoOdliczenia > Currency())
        s.Pozycje.append({s.Ryczalt ? ZdrowotneRyczaltu : ZdrowotneZasadOgolnych, skladki.ZdrowotnaDoOdliczenia,
                          QStringLiteral("Składka zdrowotna") + zaMiesiac});
    return s;
}

void WpiszSkladkiDoEwidencji(qx::db::Connection& c, int idUdzialowca, const TSkladkiDoEwidencji& s)
{
    if (s.Pozycje.isEmpty())
        return;
    SprawdzBlokadeDat(idUdzialowca, s.Miesiac, s.Miesiac);
    qx::db::Transaction t(c);
    c.lockRow(QStringLiteral("RV_UDZIALOWIEC"), QStringLiteral("ID"), idUdzialowca, CzasBlokadyWiersza);
    for (const TPozycjaSkladek& p : s.Pozycje) {
        qx::db::Result r = c.exec(QStringLiteral("SELECT ID, DATA_ODLICZENIA FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = ?"
                                                 " AND ID_EWIDENCJI = ? AND OPIS = ? ORDER BY ID"),
                                  qx::db::Params(QVariantList{idUdzialowca, p.Ewidencja, p.Opis}));
        const qlonglong kwota = qlonglong(p.Kwota.raw());
        if (!r.eof()) {
            const QVariant id = r.value(0);
            const QDate odliczenie = r.value(1).toDate();
            r = {};
            SprawdzBlokadeDat(idUdzialowca, odliczenie, odliczenie);
            c.exec(QStringLiteral("UPDATE RV_POZYCJA_EWIDENCJI SET KWOTA = ? WHERE ID = ?"),
                   qx::db::Params(QVariantList{kwota, id}));
        } else {
            r = {};
            c.exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA,"
                                  " OPIS, KWOTA, POZYCJA_W_PITO, INNEWYROZNIKI) VALUES (?, ?, ?, ?, ?, ?, 0, 0)"),
                   qx::db::Params(QVariantList{p.Ewidencja, idUdzialowca, s.Miesiac, s.Miesiac, p.Opis, kwota}));
        }
    }
    t.commit();
}

} // namespace qx::owners
