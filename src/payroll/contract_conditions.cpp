// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/contract_conditions.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "platform/db/connection.h"
#include <QVariant>

namespace qx::payroll {

namespace {

// Passes null through, so calls can be nested to climb several levels without a test at each one.
TFilterNode* rodzic(TFilterNode* n)
{
    return n ? n->Parent() : nullptr;
}

// Index 0 is January, and the value of a month in the filter is its index plus 101. The names hold
// UTF-8 text and are turned into strings with fromUtf8.
const char* const Miesiace[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",      "Czerwiec",
                                "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// Leaves the bracket of the subselect open, so every condition built on it has to add the closing
// one. Testing the contract's ID against a subselect keeps a contract with several bills on the
// list once, where a join would repeat it.
const QString ZRachunkami =
    QStringLiteral("ID in (select distinct ID_UMOWY from RV_V_RACHUNKI_UMOWY_Z where ");

} // namespace

// Turns a filter value into a condition on contracts through the dates of their bills. A value
// that matches no branch leaves wynik.Where as the caller passed it.
void WarunekUmowZRachunkami(int kod, const QDate& dzisiaj, const QDate& miesiacRoboczy, SQLInfo& wynik)
{
    // Compares the month's number alone, so 3 finds contracts with a bill in March of any year.
    auto miesiac = [&wynik](int m) {
        wynik.Where = ZRachunkami + QStringLiteral("RV_MonthOf(RACHUNEK_DATA) = ") + wynik.Wartosc(m) + u')';
    };
    if (kod == 0) {
        wynik.Where = ZRachunkami + QStringLiteral("RACHUNEK_DATA is not null)");
    } else if (kod == 10) {
        // From the day after the latest Sunday (today on a Sunday) to the next Sunday.
        const QDate niedziela = dzisiaj.addDays(-(dzisiaj.dayOfWeek() % 7));
        // The lower bound is strict and the upper inclusive, which gives Monday to Sunday. On a
        // Wednesday, day 3, niedziela is three days back; on a Sunday 7 % 7 is 0, so the range
        // begins the next day.
        wynik.Where = ZRachunkami + QStringLiteral("RACHUNEK_DATA > ") + wynik.Wartosc(niedziela)
                      + QStringLiteral(" and RACHUNEK_DATA <= ") + wynik.Wartosc(niedziela.addDays(7)) + u')';
    } else if (kod == 20) {
        miesiac(dzisiaj.month());
    } else if (kod == 30) {
        // Value 30 follows the working month handed in, while 20 follows the calendar; the two
        // differ when the user works in another month than today's.
        miesiac(miesiacRoboczy.month());
    } else if (kod == 200) {
        const int rok = miesiacRoboczy.year();
        wynik.Where = ZRachunkami + QStringLiteral("RACHUNEK_DATA >= ") + wynik.Wartosc(QDate(rok, 1, 1))
                      + QStringLiteral(" and RACHUNEK_DATA <= ") + wynik.Wartosc(QDate(rok, 12, 31)) + u')';
    } else if (kod >= 101 && kod <= 112) {
        // 101 becomes 1 and 112 becomes 12, the reverse of the numbering used when the nodes and
        // dialog values are added.
        miesiac(kod - 100);
    }
}

// ---- 710 ----

TFCUmowyZRachunkami::TFCUmowyZRachunkami(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Umowy z rachunkami w okresie");
    IdKomponentu = 710;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCUmowyZRachunkami::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (!wezel)
        return nullptr;
    WarunekUmowZRachunkami(wartosc, DzisiajWarunkow(), AktualnyMiesiac, wynik);
    // Single months hang one level deeper than the other values, under "Dowolny miesiąc", so they
    // need one more step up to arrive at the same ancestor. A change of the tree in
    // DodajWezlyWartosci has to be matched here.
    return wartosc >= 101 && wartosc <= 112 ? rodzic(rodzic(rodzic(wezel))) : rodzic(rodzic(wezel));
}

void TFCUmowyZRachunkami::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Wszystkie"), 0, 0);
    DodajWezel(grupa, QStringLiteral("Bieżący tydzień"), 10, 0);
    DodajWezel(grupa, QStringLiteral("Bieżący miesiąc"), 20, 0);
    DodajWezel(grupa, QStringLiteral("Aktualny miesiąc"), 30, 0);
    DodajWezel(grupa, QStringLiteral("Aktualny rok"), 200, 0);
    // Carries 0 like "Wszystkie", so choosing this heading itself finds contracts with a bill of
    // any date.
    TFilterNode* dowolny = DodajWezel(grupa, QStringLiteral("Dowolny miesiąc"), 0, 0);
    for (int m = 0; m < 12; ++m)
        DodajWezel(dowolny, QString::fromUtf8(Miesiace[m]), 101 + m, 0);
}

// Offers the periods as a flat list, without the value 0 and the heading for months. The numbers
// must equal those of the tree, since both are read by WarunekUmowZRachunkami.
void TFCUmowyZRachunkami::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("Bieżący tydzień"), 10);
    dialog.DodajWartosc(linia, QStringLiteral("Bieżący miesiąc"), 20);
    dialog.DodajWartosc(linia, QStringLiteral("Aktualny miesiąc"), 30);
    dialog.DodajWartosc(linia, QStringLiteral("Aktualny rok"), 200);
    for (int m = 0; m < 12; ++m)
        dialog.DodajWartosc(linia, QString::fromUtf8(Miesiace[m]), 101 + m);
}

// ---- 706, 707 ----

TFCWartosciRachunkow::TFCWartosciRachunkow(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu,
                                           QString kolumnaPodpisu, QString kolumnaKodu)
    : TFilterComponent(wlasciciel), kolumnaPodpisu_(std::move(kolumnaPodpisu)), kolumnaKodu_(std::move(kolumnaKodu))
{
    Nazwa = nazwa;
    IdKomponentu = idKomponentu;
    Rodzaj = WarunekLista;
}

// Calls dodaj with a caption and a code for each distinct pair found in the firm's bills, in
// caption order. The tree and the dialog both fill themselves through it and so offer the same
// values. Two people with the same name stay separate, because their codes differ.
template <class F>
void TFCWartosciRachunkow::wartosci(F dodaj) const
{
    // Without the data module there is nothing to query, and the filter is left with no values.
    if (!DataM)
        return;
    // Column names cannot be bound as parameters, so they are put into the text; they come from
    // the constructors below. The firm's ID is bound.
    auto r = DataM->BrowseConnection.Physical().exec(
        QStringLiteral("select distinct %1, %2 from RV_V_RACHUNKI_UMOWY_Z where ID_FIRMY = ? order by %1")
            .arg(kolumnaPodpisu_, kolumnaKodu_),
        qx::db::Params(QVariantList{QVariant(AktualnaFirma.Id)}));
    for (; !r.eof(); r.next())
        dodaj(r.value(0).toString(), r.value(1).toInt());
}

TFilterNode* TFCWartosciRachunkow::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // Filters by the code and not by the caption, so the list being filtered must have a column of
    // that name.
    wynik.Where = kolumnaKodu_ + QStringLiteral(" = ") + wynik.Wartosc(wartosc);
    return rodzic(rodzic(wezel));
}

void TFCWartosciRachunkow::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    wartosci([this, grupa](const QString& n, int id) { DodajWezel(grupa, n, id, 0); });
}

void TFCWartosciRachunkow::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    wartosci([linia, &dialog](const QString& n, int id) { dialog.DodajWartosc(linia, n, id); });
}

// Both column names must exist in RV_V_RACHUNKI_UMOWY_Z, from which wartosci() reads them.
TFCDPracownicy::TFCDPracownicy(TFilterHost* wlasciciel)
    : TFCWartosciRachunkow(wlasciciel, QStringLiteral("Pracownicy"), 706, QStringLiteral("PRACOWNIK"),
                           QStringLiteral("ID_PRACOWNIKA"))
{
}

TFCDUmowy::TFCDUmowy(TFilterHost* wlasciciel)
    : TFCWartosciRachunkow(wlasciciel, QStringLiteral("Umowy"), 707, QStringLiteral("NUMER"), QStringLiteral("ID_UMOWY"))
{
}

// ---- 708 ----

TFCDRodzajUmowy::TFCDRodzajUmowy(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Rodzaj umowy");
    IdKomponentu = 708;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCDRodzajUmowy::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // The same column holds letters in one kind of list and numbers in the other, so the owner's
    // type picks the form. Value 0 becomes 'D' or 1, and value 1 becomes 'Z' or 2, the same pairs
    // as in RV_V_RACHUNKI_UMOWY_ZT. For other types, or with no owner, Where is not touched.
    const int typ = Wlasciciel ? Wlasciciel->TypObiektu : 0;
    if (typ == 121)
        wynik.Where = QStringLiteral("RODZAJ_UMOWY = ") + wynik.Wartosc(wartosc == 0 ? QStringLiteral("D") : QStringLiteral("Z"));
    else if (typ == 49)
        wynik.Where = QStringLiteral("RODZAJ_UMOWY = ") + wynik.Wartosc(wartosc == 0 ? 1 : 2);
    return rodzic(rodzic(wezel));
}

void TFCDRodzajUmowy::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    // The values are one less than the stored kinds 1 and 2; WarunekSQL does the conversion.
    DodajWezel(grupa, QStringLiteral("Zlecenie"), 0, 0);
    DodajWezel(grupa, QStringLiteral("O dzieło"), 1, 0);
}

void TFCDRodzajUmowy::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("Zlecenie"), 0);
    dialog.DodajWartosc(linia, QStringLiteral("O dzieło"), 1);
}

} // namespace qx::payroll
