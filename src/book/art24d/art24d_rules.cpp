// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/art24d/art24d_rules.h"
#include <algorithm>

namespace qx::book {

// Computes, without touching the database, when and by how much the unpaid part of a cost entry
// leaves the costs. Zapis24d derives its deadline from its dates unless one is stored, adds up the
// payments up to a given day and turns the unpaid share into a negative write-off.
// RozlozNaWyksZaks then divides a list of such corrections between costs and income.
QDate KoniecMiesiaca24d(const QDate& d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

// A term of up to 60 days counts 30 days from the payment date, a longer one 90 days from the
// entry. An entry of 10 January 2023 payable on 9 February gives 11 March, hence 31 March; payable
// in June it gives 10 April, hence 30 April.
QDate TerminWyksiegowania(const QDate& dataZapisu, const QDate& dataPlatnosci)
{
    const qint64 termin = dataZapisu.daysTo(dataPlatnosci);
    const QDate kandydat = termin <= 60 ? dataPlatnosci.addDays(30) : dataZapisu.addDays(90);
    return KoniecMiesiaca24d(kandydat);
}

Currency NiezaplaconaCzescKosztow(Currency wartosc, Currency koszty, Currency zaplacono)
{
    // Also keeps the division below away from a zero wartosc.
    if (wartosc <= Currency())
        return {};
    // An overpaid entry counts as fully paid. For 1230 with costs of 1000 and 615 paid, the unpaid
    // costs are 615 * 1000 / 1230 = 500.
    const Currency reszta = std::max(wartosc - zaplacono, Currency());
    return Currency::mulDiv(reszta, koszty, wartosc, Currency::fromGrosze(1));
}

QDate Zapis24d::TerminZDat() const
{
    // Without a payment date the entry counts as paid on its own day.
    return TerminWyksiegowania(DataZapisu, DataPlatnosci.isValid() ? DataPlatnosci : DataZapisu);
}

QDate Zapis24d::Termin() const
{
    return ZapisanyTermin.isValid() ? ZapisanyTermin : TerminZDat();
}

Currency Zapis24d::Zaplacono(const QDate& dzien) const
{
    Currency suma;
    for (const Platnosc24d& p : Platnosci)
        if (p.Data.isValid() && p.Data <= dzien)
            suma += p.Kwota;
    return suma;
}

Currency Zapis24d::NiezaplaconyKoszt(const QDate& dzien) const
{
    return NiezaplaconaCzescKosztow(Wartosc, Koszty, Zaplacono(dzien));
}

Currency Zapis24d::Wyksiegowanie(const QDate& dzien) const
{
    return Wyksiegowanie(dzien, Zaplacono(dzien));
}

Currency Zapis24d::Wyksiegowanie(const QDate& dzien, Currency zaplacono) const
{
    const QDate t = Termin();
    // From T's month on, and only once the entry itself is in the book.
    if (dzien < QDate(t.year(), t.month(), 1) || dzien < DataZapisu)
        return {};
    return -NiezaplaconaCzescKosztow(Wartosc, Koszty, zaplacono);
}

Currency Zapis24d::Zaksiegowane(const QDate& dzien) const
{
    Currency suma;
    for (const Korekta24d& k : Korekty)
        if (k.Data.isValid() && k.Data <= dzien)
            suma += k.Kwota;
    return suma;
}

QList<QDate> Zapis24d::MiesiaceZmian() const
{
    QList<QDate> miesiace;
    const QDate t = Termin();
    // Payments made before this month are moved up to it, as they change nothing earlier. Posted
    // corrections keep their own month.
    const QDate start = KoniecMiesiaca24d(std::max(t, DataZapisu));
    miesiace << start;
    for (const Platnosc24d& p : Platnosci)
        if (p.Data.isValid())
            miesiace << std::max(start, KoniecMiesiaca24d(p.Data));
    for (const Korekta24d& k : Korekty)
        if (k.Data.isValid())
            miesiace << KoniecMiesiaca24d(k.Data);
    std::sort(miesiace.begin(), miesiace.end());
    miesiace.erase(std::unique(miesiace.begin(), miesiace.end()), miesiace.end());
    return miesiace;
}

// Increases are taken first because they make room for decreases. With a limit of 1000 and items
// of 200, -900 and -600, the room is 1200; -900 fits whole and leaves 300, so -600 is split into
// -300 in costs and 300 in income.
Rozklad24d RozlozNaWyksZaks(const QList<Pozycja24d>& pozycje, Currency limit)
{
    Rozklad24d wynik;
    Currency suma;
    for (const Pozycja24d& p : pozycje)
        if (p.KorektaBiezaca > Currency()) {
            wynik.Koszty << p;
            suma += p.KorektaBiezaca;
        }
    const Currency dno = -limit;
    for (const Pozycja24d& p : pozycje) {
        if (p.KorektaBiezaca >= Currency())
            continue;
        // How much more the cost side may go down, never below nothing.
        const Currency miejsce = std::max(suma - dno, Currency());
        const Currency wKoszty = std::max(p.KorektaBiezaca, -miejsce);
        if (wKoszty != Currency()) {
            wynik.Koszty << Pozycja24d{p.IdZapisu, p.NrDokumentu, wKoszty};
            suma += wKoszty;
        }
        const Currency reszta = p.KorektaBiezaca - wKoszty;
        if (reszta != Currency())
            wynik.Przychody << Pozycja24d{p.IdZapisu, p.NrDokumentu, -reszta};
    }
    return wynik;
}

} // namespace qx::book
