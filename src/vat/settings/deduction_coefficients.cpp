// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/settings/deduction_coefficients.h"
#include "platform/db/connection.h"
#include <limits>

namespace qx::vat {

// Percentage rounded up to a whole number: 9501 of 10000 is 95.01 and gives 96, while 9500 gives
// 95. The denominator must not be zero; the caller below returns before that case.
qint64 ProcentWGore(qint64 licznik, qint64 mianownik)
{
    // Times 100, a large amount can leave the 64-bit range, so the calculation is done in 128
    // bits. That also makes negating the smallest qint64 possible.
    __int128 l = __int128(licznik) * 100;
    __int128 m = mianownik;
    if (m < 0) {
        l = -l;
        m = -m;
    }
    __int128 q = l / m;   // truncates toward zero
    // Only a positive remainder is raised. For a negative quotient, truncation already rounds up:
    // -1 of 3 stays at -33.
    if (l % m != 0 && l > 0)
        ++q;
    const __int128 granica = std::numeric_limits<qint64>::max();
    return qint64(q > granica ? granica : q < -granica ? -granica : q);
}

QString KomunikatBrakuSprzedazyVAT(int rok)
{
    // The year follows the word directly, as the program has always said it.
    return QStringLiteral("W roku") + QString::number(rok)
           + QStringLiteral(" aktualna firma nie posiadała sprzedaży VAT ! Nie można wyliczyć proporcji.");
}

ProponowanyWspolczynnik ObliczWspolczynnikOdliczenia(qx::db::Connection& c, int idFirmy, int rok, const QDate& od,
                                                     const QDate& doDnia)
{
    // Column 0 is the numerator and column 1 the denominator. Each rate has its own coalesce,
    // since one null would drop the entry's whole sum.
    auto r = c.exec(QStringLiteral("select sum(coalesce(z.n23, 0) + coalesce(z.n22, 0) + coalesce(z.n12, 0)"
                                   " + coalesce(z.n8, 0) + coalesce(z.n7, 0) + coalesce(z.n5n, 0) + coalesce(z.n5, 0)"
                                   " + coalesce(z.n4, 0) + coalesce(z.n3, 0) + coalesce(z.n0, 0) + coalesce(z.n0E, 0)),"
                                   " sum(z.wartosc_netto) from rv_zapis z where z.id_firmy = :firma"
                                   " and z.id_rejestru_vat in (select id from rv_rejestr_vat"
                                   " where id_firmy = z.id_firmy and wariant_vat7 = 1)"
                                   " and z.data_naliczenia_vat between :od and :do"),
                    QVariantMap{{QStringLiteral("firma"), idFirmy},
                                {QStringLiteral("od"), od},
                                {QStringLiteral("do"), doDnia}});
    ProponowanyWspolczynnik w;
    // A sum over no entries is one row of nulls, not an empty result, hence the null test.
    const qint64 mianownik = r.eof() || r.value(1).isNull() ? 0 : r.value(1).toLongLong();
    if (mianownik == 0) {
        w.Komunikat = KomunikatBrakuSprzedazyVAT(rok);
        return w;
    }
    const qint64 procent = ProcentWGore(r.value(0).toLongLong(), mianownik);
    // Negative corrections can push the ratio out of range; such a result gives a message instead
    // of a percentage.
    if (procent < 0 || procent > 100) {
        w.Komunikat = QStringLiteral("Wyliczony współczynnik (%1 %) jest spoza zakresu od 0 do 100 - sprawdź sprzedaż "
                                     "wybranego okresu, w tym korekty. Współczynniki nie zostały zmienione.")
                          .arg(procent);
        return w;
    }
    w.Procent = int(procent);
    return w;
}

} // namespace qx::vat
