// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/depreciation_plan.h"
#include "assets/records.h"
#include "platform/db/error.h"
#include <algorithm>
#include <bit>

namespace qx::assets {

namespace {

using i128 = __int128;





// base x rate x multiplier x coefficient x months / (100 x divisor), to the
// grosz, half away from zero: the one rounding of an instalment.
Currency rata(Currency baza, const StawkaPlanu& s, Currency k, int miesiace, int dzielnik)
{
    // The product needs 128 bits. Base 10,000.00 (raw 100,000,000) at 20% (raw 200,000) with both
    // factors 1 (raw 10,000) gives 2e21, beyond a 64-bit integer.
    const i128 licznik = i128(baza.raw()) * s.Stawka.raw() * s.Mnoznik.raw() * k.raw() * miesiace;
    const i128 mianownik = i128(100000000000000LL) * dzielnik;   // 1e4 (rate) x 1e4 x 1e4 x 100
    const i128 krok = mianownik * 100;                             // one grosz is 100 units
    const i128 a = licznik < 0 ? -licznik : licznik;
    // Doubling both sides adds the half without a fraction, and working on the absolute value
    // makes negatives round away from zero too. For the figures above and one month of twelve,
    // 16666.67 grosze become 16667, so the result is 166.67.
    const i128 q = (2 * a + krok) / (2 * krok) * 100;
    return Currency::fromRaw(static_cast<std::int64_t>(licznik < 0 ? -q : q));
}

struct Zawieszenie {
    QDate Od;   // the suspension's month
    QDate Do;   // the resumption's month; invalid: not resumed
};

// Pairs each suspension with the first resumption after it in the list, so the operations must
// already be in date order.
QList<Zawieszenie> zawieszenia(const QList<OperacjaPlanu>& operacje)
{
    QList<Zawieszenie> wynik;
    for (int i = 0; i < operacje.size(); ++i) {
        if (operacje[i].Rodzaj != OperacjaZawieszenie)
            continue;
        Zawieszenie z{PoczatekMiesiaca(operacje[i].Data), {}};
        for (int j = i + 1; j < operacje.size(); ++j)
            if (operacje[j].Rodzaj == OperacjaWznowienie) {
                z.Do = PoczatekMiesiaca(operacje[j].Data);
                break;
            }
        wynik << z;
    }
    return wynik;
}

const Currency jedenGrosz = Currency::fromGrosze(1);

// Works through one plan month by month. The cursor, running totals and result carry over between
// steps, so an object serves a single call of oblicz.
class Plan {
public:
    explicit Plan(const DanePlanu& d) : d_(d)
    {
        for (const OperacjaPlanu& o : d.Operacje)
            if (o.Data.isValid())
                operacje_ << o;
        // przesunDo reads the list with a forward cursor and stops at the first later date, so
        // date order is required; the stable sort keeps the input order within a day.
        std::stable_sort(operacje_.begin(), operacje_.end(),
                         [](const OperacjaPlanu& a, const OperacjaPlanu& b) { return a.Data < b.Data; });
        zawieszenia_ = zawieszenia(operacje_);
    }

    WynikPlanu oblicz()
    {
        if (!d_.DataPrzyjecia.isValid())
            return wynik_;
        const QDate przyjecie = d_.DataPrzyjecia;
        // Instalments start in the month after acceptance: accepted on 15 March, first charged for
        // April.
        QDate pierwszy = PoczatekMiesiaca(przyjecie).addMonths(1);
        // Taken before the start is moved later, so a plan regenerated in a later year does not
        // treat that year as the first one.
        const int rokPierwszy = pierwszy.year();
        // After the latest instalment already written (booked, or planned
        // before the start month).
        for (const OperacjaPlanu& o : operacje_)
            if (JestRata(o.Rodzaj))
                pierwszy = std::max(pierwszy, PoczatekMiesiaca(o.Data).addMonths(1));
        if (d_.PoczatekPlanu.isValid())
            pierwszy = std::max(pierwszy, d_.PoczatekPlanu);
        const bool preferencyjna =
            d_.Sposob == MetodaPreferencyjnaLiniowa || d_.Sposob == MetodaPreferencyjnaDegresywna;
        if (preferencyjna) {
            // Must run before the loop: it adds its instalment to raty_, which lowers the balance
            // the loop spreads.
            odpisWRokuPrzyjecia();
            // The rest from January of the year after acceptance (art. 22k ust. 7).
            pierwszy = std::max(pierwszy, QDate(przyjecie.year() + 1, 1, 1));
        }
        // Bit 0 is January and bit 11 December. An empty mask with monthly instalments would leave
        // no month to charge, hence the early return.
        const int maska = d_.Sezony & 4095;
        const int okres = d_.OkresOdpisu == 2 || d_.OkresOdpisu == 3 ? d_.OkresOdpisu : 1;
        if (maska == 0 && okres == 1)
            return wynik_;
        const int miesiecySezonu = std::popcount(unsigned(maska));
        const bool degresywnaMetoda = d_.Sposob == MetodaDegresywna || d_.Sposob == MetodaPreferencyjnaDegresywna;
        const QDate zbycie = d_.Status == StatusWykreslony && DataUstawiona(d_.DataZbycia)
                                 ? PoczatekMiesiaca(d_.DataZbycia)
                                 : QDate();
        // Once set, the linear method stays for the rest of the plan.
        bool liniowaNaStale = false;
        int rokDegresji = 0;
        Currency podstawaRoku;
        int zaleglych = 0;
        for (QDate m = pierwszy; m.year() < 2400; m = m.addMonths(1)) {
            // The disposal month itself still gets its instalment.
            if (zbycie.isValid() && m > zbycie)
                break;
            if (zawieszoneNaStale(m))
                break;
            if (zawieszony(m))
                continue;
            // Operations of month m itself are left for the next month, so a change of value in
            // May first counts in June.
            przesunDo(m);
            const Currency reszta = wartosc_ - raty_;
            if (reszta <= Currency())
                break;
            Currency kwota;
            int metoda = 1;
            if (d_.Sposob == MetodaJednorazowa) {
                kwota = reszta;
                metoda = MetodaJednorazowa;
            } else {
                const StawkaPlanu s = stawka(m);
                const Currency k1 = wspolczynnik(TypLiniowa, m);
                bool degresywna = degresywnaMetoda && !liniowaNaStale;
                // Decided once a year, at the first month reached. The rate cancels out, so
                // comparing base times coefficient is enough. With value 10,000, rate 20% and
                // coefficients 2 and 1: 20,000 against 10,000 stays declining (4,000 a year), then
                // 12,000 (2,400), then the balance 3,600 gives 7,200 and the plan turns linear at
                // 2,000 a year.
                if (degresywna && m.year() != rokDegresji) {
                    rokDegresji = m.year();
                    // N: the value in the first year, then the balance at 1 January.
                    podstawaRoku = d_.Sposob == MetodaDegresywna && rokDegresji == rokPierwszy ? wartosc_
                                                                                              : saldoNaPoczatekRoku(m);
                    const Currency k2 = wspolczynnik(TypDegresywna, m);
                    if (i128(podstawaRoku.raw()) * k2.raw() < i128(wartosc_.raw()) * k1.raw())
                        liniowaNaStale = true;
                    degresywna = !liniowaNaStale;
                }
                const Currency baza = degresywna ? podstawaRoku : wartosc_;
                const Currency k = degresywna ? wspolczynnik(TypDegresywna, m) : k1;
                metoda = degresywna ? MetodaDegresywna : MetodaLiniowa;
                // Seasonal example: a yearly 1,200 over six chosen months gives 200 a month with
                // SezonowoRocznego, otherwise 100, a twelfth.
                if (okres == 1) {
                    if (maska == 4095)
                        kwota = rata(baza, s, k, 1, 12);
                    else if (!(maska & (1 << (m.month() - 1))))
                        continue;
                    else
                        kwota = d_.SezonowoRocznego ? rata(baza, s, k, 1, miesiecySezonu) : rata(baza, s, k, 1, 12);
                } else {
                    // Suspended months were skipped above and are not counted. A quarterly plan
                    // starting in May charges two months in June; a disposal month closes its
                    // period early. The season mask plays no part here.
                    ++zaleglych;
                    const bool koniecOkresu = okres == 2 ? m.month() % 3 == 0 : m.month() == 12;
                    if (!koniecOkresu && m != zbycie)
                        continue;
                    kwota = rata(baza, s, k, zaleglych, 12);
                    zaleglych = 0;
                }
            }
            // An amount under one grosz would never use up the balance. As the first instalment it
            // is an error; later the instalments so far are kept and Kod is -1.
            if (kwota < jedenGrosz) {
                if (wynik_.Raty.isEmpty())
                    throw qx::db::DbError(qx::db::ErrorKind::Other,
                                          QStringLiteral("MALA_RATA: rata amortyzacji mniejsza niż 1 grosz."));
                wynik_.Kod = -1;
                break;
            }
            // Capping at the balance makes the last instalment bring it exactly to zero.
            dodaj(KoniecMiesiaca(m), std::min(kwota, reszta), metoda);
        }
        return wynik_;
    }

private:
    // The limit amount given (from 2007) or the preferential write-off of
    // the acceptance year (before), in the acceptance month, unless a
    // write-off of kind 13 is booked or the month is before the start.
    void odpisWRokuPrzyjecia()
    {
        const QDate m = PoczatekMiesiaca(d_.DataPrzyjecia);
        for (const OperacjaPlanu& o : operacje_)
            if (o.Rodzaj == OperacjaOdpisPreferencyjny)
                return;
        if (d_.PoczatekPlanu.isValid() && m < d_.PoczatekPlanu)
            return;
        // Moving to the next month takes in the operations of the acceptance month, so wartosc_
        // holds the initial value recorded there.
        przesunDo(m.addMonths(1));
        const Currency reszta = wartosc_ - raty_;
        Currency kwota;
        // Without a limit amount the result is zero and no instalment is added. Before 2007 a full
        // year's amount is taken, whatever the acceptance month.
        if (d_.DataPrzyjecia >= QDate(2007, 1, 1))
            kwota = d_.KwotaWLimicie.value_or(Currency());
        else
            kwota = rata(wartosc_, stawka(m), wspolczynnik(TypPreferencyjna, m), 12, 12);
        kwota = std::min(kwota, reszta);
        if (kwota >= jedenGrosz)
            dodaj(KoniecMiesiaca(m), kwota, 3);
    }

    void dodaj(const QDate& data, Currency kwota, int metoda)
    {
        wynik_.Raty << RataPlanu{data, kwota, metoda};
        raty_ += kwota;
    }

    // Takes in the operations dated before the month.
    void przesunDo(const QDate& m)
    {
        // Each operation is counted once, however often this is called. Written instalments are
        // stored as negative values, so subtracting them raises raty_.
        while (nastepna_ < operacje_.size() && operacje_[nastepna_].Data < m) {
            const OperacjaPlanu& o = operacje_[nastepna_++];
            if (ZmieniaWartosc(o.Rodzaj))
                wartosc_ += o.Wartosc;
            else if (JestRata(o.Rodzaj))
                raty_ -= o.Wartosc;
        }
    }

    // Summed afresh from the lists, because the running totals may already include operations
    // dated after 1 January.
    Currency saldoNaPoczatekRoku(const QDate& m) const
    {
        const QDate styczen(m.year(), 1, 1);
        Currency w, r;
        for (const OperacjaPlanu& o : operacje_)
            if (o.Data < styczen) {
                if (ZmieniaWartosc(o.Rodzaj))
                    w += o.Wartosc;
                else if (JestRata(o.Rodzaj))
                    r -= o.Wartosc;
            }
        for (const RataPlanu& p : wynik_.Raty)
            if (p.Data < styczen)
                r += p.Kwota;
        return w - r;
    }

    // The suspension month is still charged and the resumption month is not: suspended in March
    // and resumed in June, the plan skips April to June.
    bool zawieszony(const QDate& m) const
    {
        for (const Zawieszenie& z : zawieszenia_)
            if (m > z.Od && (!z.Do.isValid() || m <= z.Do))
                return true;
        return false;
    }

    bool zawieszoneNaStale(const QDate& m) const
    {
        for (const Zawieszenie& z : zawieszenia_)
            if (!z.Do.isValid() && m > z.Od)
                return true;
        return false;
    }

    // The latest start date up to the month's end wins, for the whole month; on equal dates the
    // later list entry wins.
    StawkaPlanu stawka(const QDate& m) const
    {
        const QDate koniec = KoniecMiesiaca(m);
        const StawkaPlanu* wynik = nullptr;
        for (const StawkaPlanu& s : d_.Stawki)
            if (s.OdDnia.isValid() && s.OdDnia <= koniec && (!wynik || s.OdDnia >= wynik->OdDnia))
                wynik = &s;
        return wynik ? *wynik : StawkaPlanu{};
    }

    Currency wspolczynnik(int typ, const QDate& m) const
    {
        const QDate koniec = KoniecMiesiaca(m);
        const ParametrPlanu* wynik = nullptr;
        QDate odWyniku;
        for (const ParametrPlanu& p : d_.Parametry) {
            if (p.Typ != typ)
                continue;
            // A parameter without a start date counts as the oldest, so a dated one in force
            // replaces it.
            const QDate od = DataUstawiona(p.DataOd) ? p.DataOd : QDate(1, 1, 1);
            if (od <= koniec && (!wynik || od >= odWyniku)) {
                wynik = &p;
                odWyniku = od;
            }
        }
        return wynik ? wynik->Wspolczynnik : DomyslnyWspolczynnik(typ);
    }

    // Held by reference, so the input must outlive the object.
    const DanePlanu& d_;
    QList<OperacjaPlanu> operacje_;
    QList<Zawieszenie> zawieszenia_;
    WynikPlanu wynik_;
    qsizetype nastepna_ = 0;
    Currency wartosc_;
    Currency raty_;
};

} // namespace

Currency DomyslnyWspolczynnik(int typ)
{
    return Currency::fromWhole(typ == TypDegresywna ? 2 : 1);
}

QList<int> TypyParametrowMetody(int sposob)
{
    switch (sposob) {
    case MetodaLiniowa:
        return {TypLiniowa};
    case MetodaDegresywna:
        return {TypLiniowa, TypDegresywna};
    case MetodaPreferencyjnaLiniowa:
        return {TypLiniowa, TypPreferencyjna};
    case MetodaPreferencyjnaDegresywna:
        return {TypLiniowa, TypDegresywna, TypPreferencyjna};
    default:
        return {};
    }
}

WynikPlanu ObliczPlanAmortyzacji(const DanePlanu& d)
{
    return Plan(d).oblicz();
}

} // namespace qx::assets
