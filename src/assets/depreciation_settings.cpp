// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/depreciation_settings.h"
#include "assets/asset_card.h"
#include "assets/records.h"
#include "platform/db/connection.h"

namespace qx::assets {

using qx::db::Params;

namespace {

const QDate od2007(2007, 1, 1);

bool lataSetki(const QDate& d)
{
    return d.year() == 2009 || d.year() == 2010;
}

} // namespace

QStringList ListaMetod(const QDate& przyjecie)
{
    QString liniowa = QStringLiteral("Preferencyjna => Liniowa");
    QString degresywna = QStringLiteral("Preferencyjna => Degresywna");
    if (przyjecie >= od2007) {
        const QString limit = lataSetki(przyjecie) ? QStringLiteral("100 000 €") : QStringLiteral("50 000 €");
        liniowa = limit + QStringLiteral(" => Liniowa");
        degresywna = limit + QStringLiteral(" => Degresywna");
    }
    return {QStringLiteral("Liniowa"), QStringLiteral("Degresywna"), liniowa, degresywna, QStringLiteral("Jednorazowa")};
}

int MaskaOkresu(int krok)
{
    int maska = 0;
    for (int m = 1; m <= 12; ++m)
        if (m % krok == 0)
            maska |= 1 << (m - 1);
    return maska;
}

ZmianaMetody ZmienMetode(int k, Currency V, const QDate& D, int m, bool poWczytaniu, Currency pozostalo,
                         Currency wykorzystano)
{
    const Currency prog = Currency::fromWhole(3500);
    ZmianaMetody z;
    z.Pozycja = m;
    const auto widocznosc = [&z, k] {
        z.ParametryWidoczne = z.Pozycja != 4 && z.Pozycja != -1 && k == 0;
        z.MiesiaceWidoczne = z.Pozycja != 4;
    };
    const auto odmowa = [&z, &widocznosc](const QString& tekst) {
        z.Komunikat = tekst;
        z.Pozycja = 0;
        z.LimitWidoczny = false;
        widocznosc();
        return z;
    };
    if (k == 1) {
        if (V <= prog && m != 0 && m != 4)
            return odmowa(QStringLiteral("Wartości niematerialne i prawne o wartości nie przekraczającej 3500 zł mogą "
                                         "być amortyzowane wyłącznie jednorazowo lub strategią liniową "));
        if (V > prog && m != 0)
            return odmowa(QStringLiteral("Wartości niematerialne i prawne o wartości przekraczającej 3500 zł mogą być "
                                         "amortyzowane wyłącznie strategią liniową "));
    }
    widocznosc();
    const bool limitowa = D >= od2007 && (m == 2 || m == 3);
    const QString kwota = lataSetki(D) ? QStringLiteral("100 000 €") : QStringLiteral("50 000 €");
    if (V <= prog && limitowa)
        return odmowa(QStringLiteral("Amortyzacja ") + kwota
                      + QStringLiteral(" dotyczy środków trwałych o wartości przyjęcia przekraczającej 3 500 zł. "
                                       "Wybierz inną strategię amortyzacji."));
    z.LimitWidoczny = limitowa;
    if (poWczytaniu && limitowa && pozostalo == Currency() && wykorzystano == Currency())
        return odmowa(QStringLiteral("Limit amortyzacji ") + kwota
                      + QStringLiteral(" został w tym roku wyczerpany. Wybierz inną strategię amortyzacji"));
    return z;
}

void ZapiszZakladkeAmortyzacji(qx::db::Connection& c, int idSrodka, const UstawieniaAmortyzacji& u)
{
    if (const auto w = StawkaObowiazujaca(c, idSrodka))
        c.exec(QStringLiteral("UPDATE RV_STAWKA_AMORTYZACYJNA SET STAWKA = ?, MNOZNIK = ? WHERE ID = ?"),
               Params(QVariantList{qlonglong(u.Stawka.raw()), qlonglong(Currency::fromWhole(1).raw()), w->Id}));
    c.exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET SPOSOB_AMORTYZACJI = ?, ODPIS_SEZONOWY = ?,"
                          " ODPIS_SEZONOWY_SPOSOB = ?, SEZONY = ?, RODZAJ = ? WHERE ID = ?"),
           Params(QVariantList{u.Sposob, u.Okres, u.Rocznego ? 1 : 0, u.Sezony, u.Rodzaj, idSrodka}));
}

} // namespace qx::assets
