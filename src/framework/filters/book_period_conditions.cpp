// SPDX-License-Identifier: GPL-3.0-or-later
// Conditions whose values follow the calendar, the working period or the
// firm's kind of records: periods, the deduction month, the book column.
#include "book_conditions_common.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"
#include "core/common/text_helpers.h"
#include "core/lookups/firm_lookups.h"
#include "core/session/session_records.h"
#include <QStringList>

namespace qx {

using namespace warunki;

namespace {

std::function<QDate()>& ZrodloDaty()
{
    static std::function<QDate()> zrodlo;
    return zrodlo;
}

std::function<std::array<double, 6>()>& ZrodloStawek()
{
    static std::function<std::array<double, 6>()> zrodlo;
    return zrodlo;
}

constexpr int KodDowolnegoMiesiaca = 100;   // + month 1-12

bool KodMiesiaca(int kod)
{
    return kod > KodDowolnegoMiesiaca && kod <= KodDowolnegoMiesiaca + 12;
}

void DodajMiesiace(TFilterComponent& c, TFilterNode* rodzic)
{
    for (int m = 1; m <= 12; ++m)
        c.DodajWezel(rodzic, NazwyMiesiecy[m].toString(), KodDowolnegoMiesiaca + m, 0);
}

void DodajMiesiace(int linia, TFilterValueSink& dialog)
{
    for (int m = 1; m <= 12; ++m)
        dialog.DodajWartosc(linia, NazwyMiesiecy[m].toString(), KodDowolnegoMiesiaca + m);
}

// The column's date in the month of every year.
QString WMiesiacu(const QString& kolumna, int miesiac, SQLInfo& wynik)
{
    return QStringLiteral("RV_MonthOf(") + kolumna + QStringLiteral(") = ") + wynik.Wartosc(miesiac);
}

QString OdDo(const QString& kolumna, const QDate& od, const QDate& doWylacznie, SQLInfo& wynik)
{
    return u'(' + kolumna + QStringLiteral(" >= ") + wynik.Wartosc(od) + QStringLiteral(" and ") + kolumna
           + QStringLiteral(" < ") + wynik.Wartosc(doWylacznie) + u')';
}

int MiesiacRoboczy()
{
    return AktualnyMiesiac.isValid() ? AktualnyMiesiac.month() : DzisiajWarunkow().month();
}

int RokRoboczy()
{
    return AktualnyMiesiac.isValid() ? AktualnyMiesiac.year() : DzisiajWarunkow().year();
}

// Employed at some time from the first day to the last (the hire date set,
// not after the last day; no leave date, or not before the first day).
QString Zatrudniony(const QDate& pierwszy, const QDate& ostatni, bool zwolnienieOdNastepnego, SQLInfo& wynik)
{
    const QString doDnia = wynik.Wartosc(ostatni);
    return QStringLiteral("(Zatrudnienie_Data <= ") + doDnia + QStringLiteral(" and (Zwolnienie_Data is null or Zwolnienie_Data ")
           + (zwolnienieOdNastepnego ? QStringLiteral("> ") : QStringLiteral(">= ")) + wynik.Wartosc(pierwszy)
           + QStringLiteral("))");
}

QString ZatrudnionyWMiesiacu(int rok, int miesiac, SQLInfo& wynik)
{
    const QDate f(rok, miesiac, 1);
    return Zatrudniony(f, OstatniDzienMiesiaca(f), false, wynik);
}

} // namespace

QDate DzisiajWarunkow()
{
    return ZrodloDaty() ? ZrodloDaty()() : QDate::currentDate();
}

void UstawZrodloDaty(std::function<QDate()> zrodlo)
{
    ZrodloDaty() = std::move(zrodlo);
}

std::array<double, 6> StawkiRyczaltuWarunkow()
{
    return ZrodloStawek() ? ZrodloStawek()() : std::array<double, 6>{};
}

void UstawZrodloStawekRyczaltu(std::function<std::array<double, 6>()> zrodlo)
{
    ZrodloStawek() = std::move(zrodlo);
}

TTydzien BiezacyTydzien(const QDate& dzisiaj)
{
    // Day of the week with Sunday as 1: Qt counts Monday 1 ... Sunday 7.
    const int dzien = dzisiaj.dayOfWeek() % 7 + 1;
    const QDate s = dzisiaj.addDays(-(dzien - 1));
    return {s, s.addDays(7)};
}

// ---- TFCOkresy ----

TFCOkresy::TFCOkresy(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu)
    : TFilterComponent(wlasciciel), Kolumna(kolumna)
{
    Nazwa = nazwa;
    IdKomponentu = idKomponentu;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCOkresy::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (IdKomponentu == IdOkresowBezWarunku)
        return Rodzic(wezel);
    const QDate dzis = DzisiajWarunkow();
    const TTydzien tydzien = BiezacyTydzien(dzis);
    const int rok = RokRoboczy();

    if (IdKomponentu == IdOkresowZatrudnienia) {
        // Employed in the period: each month is one of a given year (today's
        // or the working one), written as the range of its days.
        if (wartosc == 10)
            wynik.Where = Zatrudniony(tydzien.S, tydzien.E, true, wynik);
        else if (wartosc == 20)
            wynik.Where = ZatrudnionyWMiesiacu(dzis.year(), dzis.month(), wynik);
        else if (wartosc == 30)
            wynik.Where = ZatrudnionyWMiesiacu(rok, MiesiacRoboczy(), wynik);
        else if (KodMiesiaca(wartosc)) {
            wynik.Where = ZatrudnionyWMiesiacu(rok, wartosc - KodDowolnegoMiesiaca, wynik);
            return Pradziadek(wezel);
        } else if (wartosc == 200)
            wynik.Where = Zatrudniony(QDate(rok, 1, 1), QDate(rok, 12, 31), false, wynik);
        else if (wartosc == 300)
            wynik.Where = QStringLiteral("zwolnienie_data IS NOT NULL");
        else if (wartosc == 400)
            wynik.Where = QStringLiteral("zwolnienie_data IS NULL");
        else
            return Rodzic(wezel);
        return Dziadek(wezel);
    }

    const QString& c = Kolumna;
    if (wartosc == 0)
        wynik.Where = c + QStringLiteral(" is not null");
    else if (wartosc == 10)
        wynik.Where = u'(' + c + QStringLiteral(" > ") + wynik.Wartosc(tydzien.S) + QStringLiteral(" and ") + c
                      + QStringLiteral(" <= ") + wynik.Wartosc(tydzien.E) + u')';
    else if (wartosc == 20)
        wynik.Where = WMiesiacu(c, dzis.month(), wynik);
    else if (wartosc == 30)
        wynik.Where = WMiesiacu(c, MiesiacRoboczy(), wynik);
    else if (KodMiesiaca(wartosc)) {
        wynik.Where = WMiesiacu(c, wartosc - KodDowolnegoMiesiaca, wynik);
        return Pradziadek(wezel);
    } else if (wartosc == 200)
        wynik.Where = OdDo(c, QDate(rok, 1, 1), QDate(rok + 1, 1, 1), wynik);
    else
        return Rodzic(wezel);
    return Dziadek(wezel);
}

void TFCOkresy::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    const bool zatrudnienie = IdKomponentu == IdOkresowZatrudnienia;
    const int typ = TypOkna(*this);
    if (!zatrudnienie)
        DodajWezel(grupa, QStringLiteral("Wszystkie"), 0, 0);
    if (typ != TypListyDeklaracji)
        DodajWezel(grupa, QStringLiteral("Bieżący tydzień"), 10, 0);
    DodajWezel(grupa, QStringLiteral("Bieżący miesiąc"), 20, 0);
    DodajWezel(grupa, QStringLiteral("Aktualny miesiąc"), 30, 0);
    if (typ == TypListyPracownikow)
        DodajWezel(grupa, QStringLiteral("Aktualny rok"), 200, 0);
    TFilterNode* dowolny = DodajWezel(
        grupa, zatrudnienie ? QStringLiteral("Dowolny miesiąc aktualnego roku") : QStringLiteral("Dowolny miesiąc"), 0, 0);
    DodajMiesiace(*this, dowolny);
    if (zatrudnienie) {
        DodajWezel(grupa, QStringLiteral("Zwolniony (kiedykolwiek)"), 300, 0);
        DodajWezel(grupa, QStringLiteral("Niezwolniony "), 400, 0);
    }
}

void TFCOkresy::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("Bieżący tydzień"), 10);
    dialog.DodajWartosc(linia, QStringLiteral("Bieżący miesiąc"), 20);
    dialog.DodajWartosc(linia, QStringLiteral("Aktualny miesiąc"), 30);
    if (TypOkna(*this) == TypListyPracownikow)
        dialog.DodajWartosc(linia, QStringLiteral("Aktualny rok"), 200);
    DodajMiesiace(linia, dialog);
}

// ---- TFCZapisMiesiacOdliczeniaVAT ----

TFCZapisMiesiacOdliczeniaVAT::TFCZapisMiesiacOdliczeniaVAT(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Miesiąc odliczenia VAT");
    IdKomponentu = 109;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCZapisMiesiacOdliczeniaVAT::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    const QString kolumna = QStringLiteral("miesiac_odliczenia_vat");
    if (wartosc == 20) {
        wynik.Where = WMiesiacu(kolumna, DzisiajWarunkow().month(), wynik);
        return Dziadek(wezel);
    }
    if (KodMiesiaca(wartosc)) {
        wynik.Where = WMiesiacu(kolumna, wartosc - KodDowolnegoMiesiaca, wynik);
        return Pradziadek(wezel);
    }
    return Rodzic(wezel);
}

void TFCZapisMiesiacOdliczeniaVAT::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Wszystkie"), 0, 0);
    DodajWezel(grupa, QStringLiteral("Bieżący miesiąc"), 20, 0);
    DodajMiesiace(*this, DodajWezel(grupa, QStringLiteral("Dowolny miesiąc"), 0, 0));
}

void TFCZapisMiesiacOdliczeniaVAT::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("Bieżący miesiąc"), 20);
    DodajMiesiace(linia, dialog);
}

// ---- TFCZapisKolumna ----

namespace {

constexpr int RodzajKsiega = 1;
constexpr int RodzajNajem = 2;
constexpr int RodzajRyczalt = 3;

struct TKolumnaKsiegi {
    const char* Nazwa;
    int Kod;
};

// Stored column numbers are those of the older layout; the newer one shows
// 13, 14, 16 one lower and has no old 12.
const TKolumnaKsiegi KolumnyPrzychodu[] = {{"7   - sprzedaż towarów i usług", 7}, {"8   - inne przychody", 8}};
const TKolumnaKsiegi KolumnyPrzychoduDialogu[] = {{" 7 - sprzedaż towarów i usług", 7}, {" 8 - inne przychody", 8}};
const TKolumnaKsiegi KolumnyKosztow[] = {{"10 - zakup towarów", 10}, {"11 - koszty uboczne zakupu", 11}};
const TKolumnaKsiegi KolumnyNowegoWzoru[] = {{"12 - wynagrodzenia", 13},
                                             {"13 - pozostałe koszty", 14},
                                             {"15 - inne", 16},
                                             {"!12! - ze starego wzoru księgi", 12}};
const TKolumnaKsiegi KolumnyStaregoWzoru[] = {{"12 - koszty reprezentacji i reklamy", 12},
                                              {"13 - wynagrodzenia", 13},
                                              {"14 - pozostałe koszty", 14},
                                              {"16 - inne", 16}};
const char* const EtykietyRyczaltu[] = {"Usługi - ", "Produkcja - ", "Handel - ", "Załącznik 2 - ", "Wolny zawód - ",
                                        "10 % - "};

// The rate as "%5.2f%%" writes it, with the program's decimal separator.
QString Stawka(double stawka)
{
    return QString::asprintf("%5.2f", stawka).replace(u'.', SeparatorDziesietny()) + u'%';
}

// The book's value list as (caption, code), without "Wszystkie".
std::vector<std::pair<QString, int>> KolumnyKsiegi(bool dialog)
{
    std::vector<std::pair<QString, int>> out;
    for (const auto& k : dialog ? KolumnyPrzychoduDialogu : KolumnyPrzychodu)
        out.emplace_back(QString::fromUtf8(k.Nazwa), k.Kod);
    for (const auto& k : KolumnyKosztow)
        out.emplace_back(QString::fromUtf8(k.Nazwa), k.Kod);
    if (NowyWzorKPiR(RokRoboczy()))
        for (const auto& k : KolumnyNowegoWzoru)
            out.emplace_back(QString::fromUtf8(k.Nazwa), k.Kod);
    else
        for (const auto& k : KolumnyStaregoWzoru)
            out.emplace_back(QString::fromUtf8(k.Nazwa), k.Kod);
    return out;
}

} // namespace

TFCZapisKolumna::TFCZapisKolumna(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    switch (AktualnaFirma.IdRodzaju) {
    case RodzajKsiega:
        Nazwa = QStringLiteral("Kolumna");
        break;
    case RodzajNajem:
        Nazwa = QStringLiteral("Rodzaj zapisu");
        break;
    case RodzajRyczalt:
        Nazwa = QStringLiteral("Rodzaj przychodu");
        break;
    default:
        break;
    }
    IdKomponentu = 102;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCZapisKolumna::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (wartosc == -1)
        ;
    else if (TypOkna(*this) == TypListyZdarzen)
        wynik.Where = QStringLiteral("kolumna=") + wynik.Wartosc(wartosc);
    else if (AktualnaFirma.IdRodzaju == RodzajRyczalt) {
        // The rate's column of the lump-sum view (a name, "st1"-"st6"); no other code names one.
        if (wartosc >= 1 && wartosc <= 6)
            wynik.Where = QStringLiteral("st") + QString::number(wartosc) + QStringLiteral(" is not null");
    } else {
        // Any of the entry's six columns, compared with one value.
        const QString kod = wynik.Wartosc(wartosc);
        QStringList kolumny;
        kolumny << QStringLiteral("coalesce(kolumna,0)=") + kod;
        for (int k = 2; k <= 6; ++k)
            kolumny << QStringLiteral("coalesce(kolumna") + QString::number(k) + QStringLiteral(",0)=") + kod;
        wynik.Where = u'(' + kolumny.join(QStringLiteral(" or ")) + u')';
    }
    return Dziadek(wezel);
}

void TFCZapisKolumna::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    switch (AktualnaFirma.IdRodzaju) {
    case RodzajKsiega:
        DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
        for (const auto& [nazwa, kod] : KolumnyKsiegi(false))
            DodajWezel(grupa, nazwa, kod, 0);
        break;
    case RodzajNajem:
        DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
        DodajWezel(grupa, QStringLiteral("Przychód"), 1, 0);
        DodajWezel(grupa, QStringLiteral("Rozchód"), 2, 0);
        break;
    case RodzajRyczalt: {
        DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
        const auto stawki = StawkiRyczaltuWarunkow();
        for (int i = 0; i < 6; ++i)
            DodajWezel(grupa, QString::fromUtf8(EtykietyRyczaltu[i]) + Stawka(stawki[i]), i + 1, 0);
        break;
    }
    default:
        break;
    }
}

void TFCZapisKolumna::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    switch (AktualnaFirma.IdRodzaju) {
    case RodzajKsiega:
        for (const auto& [nazwa, kod] : KolumnyKsiegi(true))
            dialog.DodajWartosc(linia, nazwa, kod);
        break;
    case RodzajNajem:
        dialog.DodajWartosc(linia, QStringLiteral(" Wszystkie"), -1);
        dialog.DodajWartosc(linia, QStringLiteral(" Przychód"), 1);
        dialog.DodajWartosc(linia, QStringLiteral(" Rozchód"), 2);
        break;
    case RodzajRyczalt: {
        const auto stawki = StawkiRyczaltuWarunkow();
        for (int i = 0; i < 6; ++i)
            dialog.DodajWartosc(linia, u' ' + QString::fromUtf8(EtykietyRyczaltu[i]) + Stawka(stawki[i]), i + 1);
        break;
    }
    default:
        break;
    }
}

} // namespace qx
