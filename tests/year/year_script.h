// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year of a small firm as a script of documents, and the totals a
// bookkeeper would work out from it by hand: plain integer grosze, nothing
// of the program. The firm keeps the revenue-and-expense book and pays VAT
// monthly; every month has sales at 23, 8 and 5 %, purchases of goods and
// of costs, the salaries without VAT, in every third month a correction of
// a sale and in June and November a margin sale.
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <map>

namespace qx::test::year {

inline constexpr int Rok = 2024;

enum class Rodzaj { Sprzedaz, Zakup, BezVAT };

struct Dokument {
    Rodzaj rodzaj = Rodzaj::Sprzedaz;
    QString numer;
    QDate data;
    QString opis;
    int kolumna = 7;            // of the book as it is printed (7 sales ... 12 wages, 13 other expenses)
    int stawka = 23;            // VAT rate in percent
    std::int64_t netto = 0;     // grosze; negative for a correction
    std::int64_t vat = 0;       // as the invoice states it
    bool korekta = false;
    QString pierwotny;          // the corrected document
    bool marza = false;
    std::int64_t marzaZakup = 0, marzaSprzedaz = 0;   // gross, grosze
    std::int64_t doKsiegi = 0;  // the book column's amount
    int terminDni = 0;          // 0: paid at once
};

// VAT of a net amount at the rate, rounded to the grosz half away from zero
// (art. 106e(10) of the VAT act: the tax of an invoice line).
inline std::int64_t Art106eVat(std::int64_t netto, int stawka)
{
    const std::int64_t a = (netto < 0 ? -netto : netto) * stawka;
    const std::int64_t v = (a + 50) / 100;
    return netto < 0 ? -v : v;
}

// The gross pay of the employee on a contract of employment and of the
// one on a civil-law contract.
inline std::int64_t BruttoUmowyOPrace(int m)
{
    return 500000 + m * 100;
}
inline constexpr std::int64_t BruttoZlecenia = 200000;

inline QList<Dokument> DokumentyMiesiaca(int m)
{
    const auto dzien = [m](int d) { return QDate(Rok, m, qMin(d, QDate(Rok, m, 1).daysInMonth())); };
    const QString mm = QString::number(m).rightJustified(2, u'0');
    QList<Dokument> d;
    const auto faktura = [&](Rodzaj rodzaj, const QString& opis, const QString& numer, int dd, int kolumna, int stawka,
                             std::int64_t netto) {
        Dokument x;
        x.rodzaj = rodzaj;
        x.opis = opis;
        x.numer = numer + u'/' + mm;
        x.data = dzien(dd);
        x.kolumna = kolumna;
        x.stawka = stawka;
        x.netto = netto;
        x.vat = Art106eVat(netto, stawka);
        x.doKsiegi = netto;
        d << x;
        return x;
    };
    const QString towary = QStringLiteral("Sprzedaż towarów");
    const Dokument s1 = faktura(Rodzaj::Sprzedaz, towary, QStringLiteral("FV/1"), 3, 7, 23, 3000000 + m * 10101);
    faktura(Rodzaj::Sprzedaz, towary, QStringLiteral("FV/2"), 10, 7, 8, 300000 + m * 3333);
    faktura(Rodzaj::Sprzedaz, QStringLiteral("Usługa transportowa"), QStringLiteral("FV/3"), 17, 8, 5, 45000 + m * 777);
    // January's transport service is never paid.
    if (m == 1)
        d.last().terminDni = 14;
    // The goods are paid by a transfer on the 19th.
    faktura(Rodzaj::Zakup, QStringLiteral("Zakup towarów handlowych"), QStringLiteral("Z/TOW"), 5, 10, 23, 600000 + m * 5055);
    d.last().terminDni = 14;
    faktura(Rodzaj::Zakup, QStringLiteral("Materiały biurowe"), QStringLiteral("Z/KOSZT"), 20, 13, 8, 80000 + m * 1234);
    // The contractor's bill; the employee's pay comes with the month's
    // payroll list (ListaPlac).
    Dokument rachunek;
    rachunek.rodzaj = Rodzaj::BezVAT;
    rachunek.numer = QStringLiteral("RU/") + mm;
    rachunek.opis = QStringLiteral("Rachunek do umowy zlecenia");
    rachunek.data = dzien(31);
    rachunek.kolumna = 12;
    rachunek.stawka = 0;
    rachunek.doKsiegi = BruttoZlecenia;
    d << rachunek;
    if (m % 3 == 0) {
        Dokument k = s1;
        k.numer = QStringLiteral("KOR/") + mm;
        k.opis = QStringLiteral("Korekta sprzedaży - rabat");
        k.data = dzien(25);
        k.korekta = true;
        k.pierwotny = s1.numer;
        k.netto = -(50000 + m * 11);
        k.vat = Art106eVat(k.netto, 23);
        k.doKsiegi = k.netto;
        d << k;
    }
    if (m == 6 || m == 11) {
        // Art. 120(4): the tax is in the margin, the sale's gross value
        // less the purchase's; the book takes the sale less that tax.
        Dokument x;
        x.numer = QStringLiteral("VM/") + mm;
        x.opis = QStringLiteral("Sprzedaż towaru używanego - marża");
        x.data = dzien(27);
        x.kolumna = 7;
        x.marza = true;
        x.marzaSprzedaz = 246000 + m * 123;
        x.marzaZakup = 184500;
        const std::int64_t marzaBrutto = x.marzaSprzedaz - x.marzaZakup;
        x.vat = (marzaBrutto * 23 + 61) / 123;   // 23/123 of the gross margin, to the grosz
        x.netto = marzaBrutto - x.vat;
        x.doKsiegi = x.marzaSprzedaz - x.vat;
        d << x;
    }
    return d;
}

// The fixed assets, both accepted on 5 December of the year before.
struct Srodek {
    int id;
    const char* nazwa;
    std::int64_t wartosc;       // initial value, grosze
    int stawka;                 // percent a year
    bool degresywna;
    QDate modernizacja;         // invalid: none
    std::int64_t ulepszenie = 0;
};

inline const QList<Srodek>& Srodki()
{
    static const QList<Srodek> s{
        {1, "Maszyna pakująca", 6000000, 20, false, QDate(Rok, 6, 10), 1200000},
        {2, "Regał magazynowy", 1000000, 14, true, QDate(), 0},
    };
    return s;
}

inline std::int64_t ZaokraglijDoGrosza(std::int64_t licznik, std::int64_t mianownik)
{
    return (licznik * 2 + mianownik) / (mianownik * 2);
}

// The month's instalment of the asset (art. 22h(2): monthly; art. 22i(1):
// linear, the initial value times the rate; art. 22g(17): an improvement
// raises the value from the month after; art. 22k(1): degressive, the net
// value at the year's start times twice the rate, while that exceeds the
// linear instalment). Depreciation starts the month after the acceptance
// (art. 22f(4)), so the net value at the year's start is the initial value.
inline std::int64_t Art22Rata(const Srodek& s, int m)
{
    std::int64_t wartosc = s.wartosc;
    if (s.modernizacja.isValid() && m > s.modernizacja.month())
        wartosc += s.ulepszenie;
    const std::int64_t liniowa = ZaokraglijDoGrosza(wartosc * s.stawka, 100 * 12);
    if (!s.degresywna)
        return liniowa;
    const std::int64_t degresywna = ZaokraglijDoGrosza(wartosc * s.stawka * 2, 100 * 12);
    return qMax(liniowa, degresywna);
}

inline std::int64_t Art22AmortyzacjaMiesiaca(int m)
{
    std::int64_t suma = 0;
    for (const Srodek& s : Srodki())
        suma += Art22Rata(s, m);
    return suma;
}

// The owner's inventories at the year's start and end.
inline constexpr std::int64_t RemanentPoczatkowy = 4000000, RemanentKoncowy = 4650000;

// The owner's social contributions of a month on the 2024 base of 4 694.40
// (art. 18(8) and 22(1) of the social insurance act: pension 19.52 %,
// disability 8 %, sickness 2.45 %, accident 1.67 %; art. 104 of the
// employment act: the Labour Fund 2.45 %), each rounded to the grosz.
struct Skladki {
    std::int64_t emerytalne, rentowe, chorobowe, wypadkowe, fp;
    std::int64_t spoleczne() const { return emerytalne + rentowe + chorobowe + wypadkowe; }
};

inline constexpr std::int64_t PodstawaSpoleczna = 469440;

inline Skladki Art22SkladkiUdzialowca()
{
    const auto z = [](std::int64_t setneProcenta) { return ZaokraglijDoGrosza(PodstawaSpoleczna * setneProcenta, 10000); };
    return {z(1952), z(800), z(245), z(167), z(245)};
}

// To the whole złoty, 50 grosze and more up (art. 63(1) of the tax code).
inline std::int64_t DoZlotego(std::int64_t grosze)
{
    return grosze < 0 ? -DoZlotego(-grosze) : (grosze + 50) / 100 * 100;
}

// The tax on the scale of 2024 (art. 27(1) of the PIT act: 12 % up to
// 120 000 zł less the reducing amount of 3 600 zł, 32 % above).
inline std::int64_t Art27PodatekWgSkali(std::int64_t podstawa)
{
    const std::int64_t p = DoZlotego(podstawa);
    const std::int64_t podatek = p <= 12000000 ? p * 12 / 100 : 1440000 + (p - 12000000) * 32 / 100;
    return qMax<std::int64_t>(0, podatek - 360000);
}

// The advances of the year (art. 44(3): the tax on the income from the
// year's start less the social contributions paid, art. 26(1)(2), less the
// advances before), each to the whole złoty; the months' incomes in.
inline QList<std::int64_t> Art44Zaliczki(const QList<std::int64_t>& dochody)
{
    QList<std::int64_t> w;
    std::int64_t dochod = 0, skladki = 0, zaplacone = 0;
    for (std::int64_t d : dochody) {
        dochod += d;
        skladki += Art22SkladkiUdzialowca().spoleczne();
        const std::int64_t zaliczka = qMax<std::int64_t>(0, DoZlotego(Art27PodatekWgSkali(qMax<std::int64_t>(0, dochod - skladki))) - zaplacone);
        zaplacone += zaliczka;
        w << zaliczka;
    }
    return w;
}

// The month's payroll lines of the two employees, whose gross pay makes the
// month's wages entry (LP/..) between them.
struct PozycjaPlac {
    std::int64_t brutto, emerytalne, rentowe, chorobowe, zdrowotne, koszty, podstawa, zaliczka, netto;
    std::int64_t emerytalneP, rentoweP, wypadkoweP;   // the employer's
};

inline std::int64_t Procent(std::int64_t kwota, std::int64_t setneProcenta)
{
    return ZaokraglijDoGrosza(kwota * setneProcenta, 10000);
}

// A contract of employment (the employee's 9.76 + 1.5 + 2.45 % of art. 22(1)
// of the social insurance act; health 9 % of the gross less those, art. 79
// of the health care act; the standard costs of 250 zł, art. 22(2)(1) of the
// PIT act; the advance 12 % of the base to the złoty less 300 zł a month,
// art. 32(1) and (3); the employer's 9.76 + 6.5 % and the accident 1.67 %).
inline PozycjaPlac Art32UmowaOPrace(std::int64_t brutto)
{
    PozycjaPlac p{};
    p.brutto = brutto;
    p.emerytalne = Procent(brutto, 976);
    p.rentowe = Procent(brutto, 150);
    p.chorobowe = Procent(brutto, 245);
    const std::int64_t spoleczne = p.emerytalne + p.rentowe + p.chorobowe;
    p.zdrowotne = Procent(brutto - spoleczne, 900);
    p.koszty = 25000;
    p.podstawa = DoZlotego(brutto - spoleczne - p.koszty);
    p.zaliczka = DoZlotego(qMax<std::int64_t>(0, Procent(p.podstawa, 1200) - 30000));
    p.netto = brutto - spoleczne - p.zdrowotne - p.zaliczka;
    p.emerytalneP = p.emerytalne;
    p.rentoweP = Procent(brutto, 650);
    p.wypadkoweP = Procent(brutto, 167);
    return p;
}

// A civil-law contract with pension, disability, accident and health
// insurance (sickness is voluntary, art. 11(2)): costs 20 % of the gross less
// the employee's contributions (art. 22(9)(4)), the advance 12 % of the base
// without the monthly reduction (art. 41(1)).
inline PozycjaPlac Art41UmowaZlecenia(std::int64_t brutto)
{
    PozycjaPlac p{};
    p.brutto = brutto;
    p.emerytalne = Procent(brutto, 976);
    p.rentowe = Procent(brutto, 150);
    const std::int64_t spoleczne = p.emerytalne + p.rentowe;
    p.zdrowotne = Procent(brutto - spoleczne, 900);
    p.koszty = Procent(brutto - spoleczne, 2000);
    p.podstawa = DoZlotego(brutto - spoleczne - p.koszty);
    p.zaliczka = DoZlotego(Procent(p.podstawa, 1200));
    p.netto = brutto - spoleczne - p.zdrowotne - p.zaliczka;
    p.emerytalneP = p.emerytalne;
    p.rentoweP = Procent(brutto, 650);
    p.wypadkoweP = Procent(brutto, 167);
    return p;
}

// The owner's private car used by the firm: its trips at the rate over
// 900 cm3 of the regulation of 2023 (1.15 zł a km), its insurance in
// January and a service every month.
inline constexpr int Samochod = 7;
inline constexpr std::int64_t StawkaZaKm = 115;
inline int KmPrzejazdu(int m)
{
    return 100 + m;
}
inline constexpr int PrzejazdowWMiesiacu = 4;
inline std::int64_t KosztSamochodu(int m)
{
    return (m == 1 ? 240000 : 0) + 15000;
}

// The month's admitted car costs: the lower of the year's costs and the
// year's trips value so far, less what the months before admitted (the
// mileage limit of art. 23(1)(46) of the PIT act as it stood until 2018).
inline std::int64_t Art23KosztySamochoduMiesiaca(int m)
{
    std::int64_t jazdy = 0, koszty = 0, uznane = 0, wczesniej = 0;
    for (int i = 1; i <= m; ++i) {
        jazdy += PrzejazdowWMiesiacu * KmPrzejazdu(i) * StawkaZaKm;
        koszty += KosztSamochodu(i);
        wczesniej = uznane;
        uznane = qMin(jazdy, koszty);
    }
    return uznane - wczesniej;
}

// The unpaid invoice's VAT taken back by the seller (art. 89a(1) and (1a) of
// the VAT act: 90 days after the payment date, in the period they end in):
// January's FV/3, due on 31 January, in April.
inline constexpr int DniArt89a = 90;
inline Dokument Art89aNiezaplacona()
{
    return DokumentyMiesiaca(1)[2];
}
inline int Art89aMiesiac()
{
    const Dokument d = Art89aNiezaplacona();
    return d.data.addDays(d.terminDni + DniArt89a).month();
}

// A month worked out by hand.
struct Miesiac {
    std::map<int, std::int64_t> kolumny;          // book column -> sum
    std::map<int, std::int64_t> nettoNalezny, vatNalezny;    // rate -> sum
    std::map<int, std::int64_t> nettoNaliczony, vatNaliczony;
    std::int64_t przychod() const { return wart(7) + wart(8); }
    std::int64_t koszty() const { return wart(10) + wart(11) + wart(12) + wart(13); }
    std::int64_t vatDoZaplaty() const
    {
        std::int64_t v = 0;
        for (const auto& [s, k] : vatNalezny)
            v += k;
        for (const auto& [s, k] : vatNaliczony)
            v -= k;
        return v;
    }
    std::int64_t wart(int k) const
    {
        const auto it = kolumny.find(k);
        return it == kolumny.end() ? 0 : it->second;
    }
};

// The month's documents and, at the month's end, the payroll list's gross
// pay in column 12, its depreciation document and the car's admitted
// costs, both in column 13 (other expenses), and the bad-debt relief of
// its period.
inline Miesiac Policz(const QList<Dokument>& dokumenty, int miesiacAmortyzacji = 0, int miesiacSamochodu = 0)
{
    Miesiac w;
    if (miesiacSamochodu)
        w.kolumny[12] += BruttoUmowyOPrace(miesiacSamochodu);
    if (miesiacAmortyzacji)
        w.kolumny[13] += Art22AmortyzacjaMiesiaca(miesiacAmortyzacji);
    if (miesiacSamochodu)
        w.kolumny[13] += Art23KosztySamochoduMiesiaca(miesiacSamochodu);
    if (miesiacSamochodu && miesiacSamochodu == Art89aMiesiac()) {
        const Dokument n = Art89aNiezaplacona();
        w.nettoNalezny[n.stawka] -= n.netto;
        w.vatNalezny[n.stawka] -= n.vat;
    }
    for (const Dokument& d : dokumenty) {
        w.kolumny[d.kolumna] += d.doKsiegi;
        if (d.rodzaj == Rodzaj::Sprzedaz) {
            w.nettoNalezny[d.marza ? 23 : d.stawka] += d.netto;
            w.vatNalezny[d.marza ? 23 : d.stawka] += d.vat;
        } else if (d.rodzaj == Rodzaj::Zakup) {
            w.nettoNaliczony[d.stawka] += d.netto;
            w.vatNaliczony[d.stawka] += d.vat;
        }
    }
    return w;
}

} // namespace qx::test::year
