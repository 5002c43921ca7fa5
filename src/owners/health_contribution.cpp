// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/health_contribution.h"
#include "owners/deduction_catalogue.h"
#include "core/common/calendar.h"
#include "core/lookups/activity_procedures.h"
#include "core/messages/emess_out.h"
#include "owners/income_by_months.h"
#include "owners/lump_sum_tax.h"
#include "owners/owner_record.h"
#include "owners/tax_year_values.h"
#include "platform/db/connection.h"
#include <algorithm>

namespace qx::owners {

namespace {

const Currency GroszZdrowotnej = Currency::fromGrosze(1);
const Currency StoZdrowotnej = Currency::fromWhole(100);


Currency zRejestruZdrowotnej(qx::db::Connection& c, int idUdzialowca, int ewidencja, const QDate& od,
                             const QDate& doDnia)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0) FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = ? "
                                   "AND ID_EWIDENCJI = ? AND DATA_ODLICZENIA >= ? AND DATA_ODLICZENIA <= ?"),
                    qx::db::Params(QVariantList{idUdzialowca, ewidencja, od, doDnia}));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

Currency placaMinimalnaRoku(qx::db::Connection& c, const QDate& dzien)
{
    auto r = c.exec(QStringLiteral("SELECT PLACA_MINIMALNA FROM RV_STAWKA_ZUS WHERE DATA_OD <= ? "
                                   "ORDER BY DATA_OD DESC LIMIT 1"),
                    qx::db::Params(QVariantList{dzien}));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

TParametryRokuUdzialowcow parametryZdrowotnej(qx::db::Connection& c, int rok)
{
    if (auto p = ParametryRokuUdzialowcow(c, rok))
        return *p;
    throw EMessOut(QStringLiteral("Nie zdefiniowano parametrów składki zdrowotnej udziałowców dla roku ")
                   + QString::number(rok) + QStringLiteral(" !"));
}

Currency procentZdrowotnej(Currency stawka, Currency podstawa)
{
    return Currency::mulDiv(podstawa, stawka, StoZdrowotnej, GroszZdrowotnej);
}

} // namespace

std::optional<TSkladkaZdrowotna> SkladkaZdrowotnaUdzialowca(qx::db::Connection& c, int idUdzialowca,
                                                              const QDate& miesiac, Currency stawka)
{
    const QDate pierwszy(miesiac.year(), miesiac.month(), 1);
    if (pierwszy < QDate(2022, 2, 1))
        return std::nullopt;
    const int rok = pierwszy.year();
    const QDate koniec = OstatniDzienMiesiaca(rok, pierwszy.month());
    if (SposobRozliczaniaWRoku(c, idUdzialowca, rok) == 2) {
        const TParametryRokuUdzialowcow p = parametryZdrowotnej(c, rok);
        const QDate styczen(rok, 1, 1);
        const Currency przychod = PrzychodRyczaltowy(c, idUdzialowca, styczen, koniec)
                                  - zRejestruZdrowotnej(c, idUdzialowca, SpoleczneRyczaltu, styczen, koniec);
        const std::size_t prog = przychod <= p.ProgiRyczaltu[0] ? 0 : przychod <= p.ProgiRyczaltu[1] ? 1 : 2;
        const Currency podstawa = procentZdrowotnej(p.ProcentyRyczaltu[prog], p.PrzecietneWynagrodzenie);
        return TSkladkaZdrowotna{podstawa, procentZdrowotnej(stawka, podstawa)};
    }
    // The contribution year runs from February to January: January settles
    // December's income by the year before's minimum.
    const QDate poprzedni = pierwszy.addMonths(-1);
    const int rokSkladkowy = poprzedni.year();
    const TParametryRokuUdzialowcow p = parametryZdrowotnej(c, rokSkladkowy);
    const QDate koniecPoprzedniego = OstatniDzienMiesiaca(rokSkladkowy, poprzedni.month());
    const QList<TMiesiacDochodu> miesiace = StrukturaPrzychodu(c, koniecPoprzedniego, idUdzialowca);
    const Currency dochod = miesiace.size() > poprzedni.month() - 1 ? miesiace.at(poprzedni.month() - 1).Dochod
                                                                    : Currency();
    const Currency podstawaDochodu =
        dochod - zRejestruZdrowotnej(c, idUdzialowca, SpoleczneZasadOgolnych, poprzedni, koniecPoprzedniego);
    const Currency najnizsza =
        procentZdrowotnej(p.ProcentMinimalnego, placaMinimalnaRoku(c, QDate(rokSkladkowy, 1, 1)));
    const Currency podstawa = std::max(podstawaDochodu, najnizsza);
    const bool liniowy = RV_U_LINIOWY_PD(c, idUdzialowca, rok) != 0;
    return TSkladkaZdrowotna{podstawa, procentZdrowotnej(liniowy ? p.ZdrowotnaLiniowa : stawka, podstawa)};
}

} // namespace qx::owners
