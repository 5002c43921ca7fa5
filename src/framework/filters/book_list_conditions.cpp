// SPDX-License-Identifier: GPL-3.0-or-later
// The list conditions of the book and register lists whose values are fixed:
// direction, settlement, art. 24d, yes/no flags, VAT type, VAT deduction and
// the two "defined / not defined" dates.
#include "book_conditions_common.h"
#include "core/common/calendar.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/session/session_records.h"
#include <QStringList>

namespace qx {

using namespace warunki;

// ---- TFCListaWartosci ----

TFCListaWartosci::TFCListaWartosci(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu,
                                   std::span<const TWartoscListy> wartosci, bool zWszystkimi)
    : TFilterComponent(wlasciciel), wartosci_(wartosci), zWszystkimi_(zWszystkimi)
{
    Nazwa = nazwa;
    IdKomponentu = idKomponentu;
    Rodzaj = WarunekLista;
}

void TFCListaWartosci::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    if (zWszystkimi_)
        DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
    TFilterNode* nadrzedny = grupa;
    for (const TWartoscListy& w : wartosci_) {
        TFilterNode* wezel = DodajWezel(w.Podrzedna ? nadrzedny : grupa, QString::fromUtf8(w.Nazwa), w.Kod, 0);
        if (!w.Podrzedna)
            nadrzedny = wezel;
    }
}

void TFCListaWartosci::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const TWartoscListy& w : wartosci_)
        dialog.DodajWartosc(linia, QString::fromUtf8(w.Nazwa), w.Kod);
}

// ---- TFCPR ----

namespace {
constexpr TWartoscListy WartosciPR[] = {{"Przychód", 1}, {"Rozchód", 2}};
} // namespace

TFCPR::TFCPR(TFilterHost* wlasciciel)
    : TFCListaWartosci(wlasciciel, QStringLiteral("Przychód-Rozchód"), 112, WartosciPR, false)
{
}

TFilterNode* TFCPR::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    wynik.Where = wartosc == 1 ? QStringLiteral("kierunek=1") : QStringLiteral("kierunek=2");
    return Dziadek(wezel);
}

// ---- TFCRozliczenie ----

namespace {
constexpr TWartoscListy WartosciRozliczenia[] = {{"Nie podlegające", 1}, {"Rozliczone", 2}, {"Nie rozliczone", 3},
                                                 {"Nie przeterminowane", 4, true}, {"Przeterminowane", 5, true}};
} // namespace

TFCRozliczenie::TFCRozliczenie(TFilterHost* wlasciciel)
    : TFCListaWartosci(wlasciciel, QStringLiteral("Stan Rozliczenia"), 111, WartosciRozliczenia, true)
{
}

TFilterNode* TFCRozliczenie::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    const QDate dzis = DzisiajWarunkow();
    switch (wartosc) {
    case 1:
        wynik.Where = QStringLiteral("Nie_rozliczaj=1");
        break;
    case 2:
        wynik.Where = QStringLiteral("(Pozostalo = 0 and Nie_rozliczaj=0)");
        break;
    case 3:
        wynik.Where = QStringLiteral("(Pozostalo <> 0 and Nie_rozliczaj=0)");
        break;
    case 4:
        wynik.Where = QStringLiteral("(Pozostalo <> 0 and Data_Platnosci >= ") + wynik.Wartosc(dzis)
                      + QStringLiteral(" and Nie_rozliczaj=0)");
        break;
    case 5:
        wynik.Where = QStringLiteral("(Pozostalo <> 0 and Data_Platnosci < ") + wynik.Wartosc(dzis)
                      + QStringLiteral(" and Nie_rozliczaj=0)");
        break;
    default:
        break;
    }
    return Dziadek(wezel);
}

// ---- TFCArt24D ----

namespace {
constexpr TWartoscListy WartosciArt24D[] = {{"Wyłączone z 24d", 1},
                                            {"Podlegające 24d", 2},
                                            {"Wymagające działań z art 24d w akt. m-cu", 3, true},
                                            {"Niewymagające działań z art 24d w akt. m-cu", 4, true}};
} // namespace

TFCArt24D::TFCArt24D(TFilterHost* wlasciciel)
    : TFCListaWartosci(wlasciciel, QStringLiteral("Art 24D"), 127, WartosciArt24D, true)
{
}

TFilterNode* TFCArt24D::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    const QString koszt = QStringLiteral("coalesce(NiePodlega24D,0) = 0 and KIERUNEK = 2");
    // The operations of the working month, as a range of its days.
    const QDate koniec = AktualnyKoniecMiesiaca.isValid() ? AktualnyKoniecMiesiaca
                                                           : OstatniDzienMiesiaca(DzisiajWarunkow());
    const auto wMiesiacu = [&] {
        return QStringLiteral("RV_24D.TYP = 1001 and RV_24D.DATA >= ") + wynik.Wartosc(PierwszyDzienMiesiaca(koniec))
               + QStringLiteral(" and RV_24D.DATA <= ") + wynik.Wartosc(koniec);
    };
    switch (wartosc) {
    case 1:
        wynik.Where = QStringLiteral("(coalesce(NiePodlega24D,0) = 1 and KIERUNEK = 2)");
        break;
    case 2:
        wynik.Where = u'(' + koszt + QStringLiteral(" and ID in (select ID_ZAPISU from RV_24D where ID_ZAPISU is not null))");
        break;
    case 3:
        wynik.Where = u'(' + koszt + QStringLiteral(" and ID in (select RV_24D.ID_ZAPISU from RV_24D where ")
                      + wMiesiacu() + QStringLiteral(" and RV_24D.KorektaBiezaca <> 0))");
        break;
    case 4:
        wynik.Where = u'(' + koszt + QStringLiteral(" and ID in (select RV_24D.ID_ZAPISU from RV_24D where ")
                      + wMiesiacu() + QStringLiteral(" and RV_24D.KorektaBiezaca = 0))");
        break;
    default:
        break;
    }
    return Dziadek(wezel);
}

// ---- TFCBool, TFCZPrzeniesienia ----

namespace {
constexpr TWartoscListy WartosciTakNie[] = {{"Tak", 1}, {"Nie", 0}};
} // namespace

TFCBool::TFCBool(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu,
                 int tryb)
    : TFCListaWartosci(wlasciciel, nazwa, idKomponentu, WartosciTakNie, false), Kolumna(kolumna), Tryb(tryb)
{
}

TFilterNode* TFCBool::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (Tryb == 1)
        wynik.Where = wartosc == 1 ? Kolumna + QStringLiteral("=1") : Zero(Kolumna);
    return Dziadek(wezel);
}

TFilterNode* TFCZPrzeniesienia::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (Tryb == 1)
        wynik.Where = wartosc == 1 ? Zero(Kolumna) : Kolumna + QStringLiteral("=1");
    return Dziadek(wezel);
}

// ---- TFCZapisTypVAT ----

namespace {

constexpr int TypSprzedazPozaKrajem = 8;
constexpr int TypImportUslug = 6;
constexpr int KodArt100 = 108;
constexpr int KodArt28b = 106;

} // namespace

TFCZapisTypVAT::TFCZapisTypVAT(TFilterHost* wlasciciel, bool zBrak) : TFilterComponent(wlasciciel), ZBrak(zBrak)
{
    Nazwa = QStringLiteral("Typ VAT");
    IdKomponentu = 113;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCZapisTypVAT::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    switch (wartosc) {
    case -1:
        break;
    case 0:
        wynik.Where = QStringLiteral("bez_vat=1");
        break;
    // A sale (purchase) without a type counts as a domestic one. Bracketed
    // whole: the OR must not reach the conditions beside it.
    case 1:
        wynik.Where = QStringLiteral("(kierunek = 1 and typ_vat is null or typ_vat = 1)");
        break;
    case 4:
        wynik.Where = QStringLiteral("(kierunek = 2 and typ_vat is null or typ_vat = 4)");
        break;
    case KodArt100:
        wynik.Where = QStringLiteral("(typ_vat = 8 and coalesce(Art28Art100,0) = 1)");
        break;
    case KodArt28b:
        wynik.Where = QStringLiteral("(typ_vat = 6 and coalesce(Art28Art100,0) = 1)");
        break;
    default:
        wynik.Where = QStringLiteral("typ_vat = ") + wynik.Wartosc(wartosc);
        break;
    }
    return Dziadek(wezel);
}

void TFCZapisTypVAT::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (int typ = ZBrak ? 0 : 1; typ < NazwyTypowVAT.size(); ++typ) {
        TFilterNode* wezel = DodajWezel(grupa, NazwyTypowVAT.at(typ), typ, 0);
        if (wezel->Text == NazwyTypowVAT.at(TypSprzedazPozaKrajem))
            DodajWezel(wezel, QStringLiteral("w tym art.100"), KodArt100, 0);
        else if (wezel->Text == NazwyTypowVAT.at(TypImportUslug))
            DodajWezel(wezel, QStringLiteral("w tym art.28b"), KodArt28b, 0);
    }
}

void TFCZapisTypVAT::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (int typ = ZBrak ? 0 : 1; typ < NazwyTypowVAT.size(); ++typ) {
        const QString& nazwa = NazwyTypowVAT.at(typ);
        dialog.DodajWartosc(linia, nazwa, typ);
        if (typ == TypSprzedazPozaKrajem)
            dialog.DodajWartosc(linia, nazwa + QStringLiteral(" w tym art.100"), KodArt100);
        else if (typ == TypImportUslug)
            dialog.DodajWartosc(linia, nazwa + QStringLiteral(" w tym art.28b"), KodArt28b);
    }
}

// ---- TFCZapisOdliczenieVAT ----

TFCZapisOdliczenieVAT::TFCZapisOdliczenieVAT(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Odliczenie VAT");
    IdKomponentu = 101;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCZapisOdliczenieVAT::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (wartosc == -1)
        ;
    else if (wartosc <= 4)
        wynik.Where = QStringLiteral("odliczenie_vat=") + wynik.Wartosc(wartosc);
    else
        wynik.Where = QStringLiteral("(odliczenie_vat=4 and coalesce(bez_odliczenia_typ,0) = ")
                      + wynik.Wartosc(wartosc - 5) + u')';
    return Dziadek(wezel);
}

void TFCZapisOdliczenieVAT::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
    DodajWezel(grupa, QStringLiteral("Całkowite"), 1, 0);
    DodajWezel(grupa, QStringLiteral("Proporcjonalne"), 2, 0);
    TFilterNode* bez = DodajWezel(grupa, QStringLiteral("Bez odliczenia"), 4, 0);
    DodajWezel(bez, QStringLiteral("Paliwo"), 6, 0);
    DodajWezel(bez, QStringLiteral("Pojazdy"), 7, 0);
    DodajWezel(bez, QStringLiteral("Pozostałe"), 5, 0);
}

void TFCZapisOdliczenieVAT::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("Całkowite"), 1);
    dialog.DodajWartosc(linia, QStringLiteral("Proporcjonalne"), 2);
    dialog.DodajWartosc(linia, QStringLiteral("Bez odliczenia"), 4);
    dialog.DodajWartosc(linia, QStringLiteral("B.o. Paliwo"), 6);
    dialog.DodajWartosc(linia, QStringLiteral("B.o. Pojazdy"), 7);
    dialog.DodajWartosc(linia, QStringLiteral("B.o. Pozostałe"), 5);
}

// ---- TFCDataNaliczeniaVAT, TFCMiesiacOdliczeniaVAT ----

namespace {
constexpr TWartoscListy WartosciOkreslenia[] = {{"Określony", 1}, {"Nieokreślony", 2}};
} // namespace

TFCDataOkreslona::TFCDataOkreslona(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa,
                                   int idKomponentu)
    : TFCListaWartosci(wlasciciel, nazwa, idKomponentu, WartosciOkreslenia, false), Kolumna(kolumna)
{
}

TFilterNode* TFCDataOkreslona::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    wynik.Where = Kolumna + (wartosc == 1 ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
    return Dziadek(wezel);
}

TFCDataNaliczeniaVAT::TFCDataNaliczeniaVAT(TFilterHost* wlasciciel)
    : TFCDataOkreslona(wlasciciel, QStringLiteral("DATA_NALICZENIA_VAT"), QStringLiteral("Moment naliczenia VAT"), 715)
{
}

TFCMiesiacOdliczeniaVAT::TFCMiesiacOdliczeniaVAT(TFilterHost* wlasciciel)
    : TFCDataOkreslona(wlasciciel, QStringLiteral("MIESIAC_ODLICZENIA_VAT"), QStringLiteral("Moment odliczenia VAT"),
                       716)
{
}

// ---- TFCNieLiczVAT ----

namespace {

std::function<QList<TParaStawkiVAT>()>& ZrodloStawekVAT()
{
    static std::function<QList<TParaStawkiVAT>()> zrodlo;
    return zrodlo;
}

} // namespace

QList<TParaStawkiVAT> StawkiLiczVAT()
{
    if (!ZrodloStawekVAT())
        throw EMessOut(NiedostepnaFunkcja);
    return ZrodloStawekVAT()();
}

void UstawZrodloStawekVAT(std::function<QList<TParaStawkiVAT>()> zrodlo)
{
    ZrodloStawekVAT() = std::move(zrodlo);
}

QString WarunekVATWyliczony(const QList<TParaStawkiVAT>& pary)
{
    // Amounts in 1/10000: net × percent / 10000 is the VAT in grosze, rounded
    // half away from zero in integers (both engines truncate towards zero).
    // The net goes in as whole złoty and the rest, so no product leaves 64 bits.
    QStringList rowne;
    for (const TParaStawkiVAT& p : pary) {
        const QString iloczyn = QStringLiteral("(COALESCE(%1,0) % 10000)*%2").arg(p.Netto).arg(p.Procent);
        rowne << QStringLiteral("COALESCE(%1,0) % 100 = 0 AND COALESCE(%1,0)/100 = COALESCE(%3,0)/10000*%4 + "
                                "(CASE WHEN %2 >= 0 THEN (%2 + 5000)/10000 ELSE -((5000 - %2)/10000) END)")
                     .arg(p.Vat, iloczyn, p.Netto).arg(p.Procent);
    }
    if (rowne.isEmpty())
        return QStringLiteral("(1=1)");
    return u'(' + rowne.join(QStringLiteral(" and ")) + u')';
}

TFCNieLiczVAT::TFCNieLiczVAT(TFilterHost* wlasciciel)
    : TFCBool(wlasciciel, QString(), QStringLiteral("Licz VAT"), 120, 1)
{
}

TFilterNode* TFCNieLiczVAT::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    const QString wyliczony = WarunekVATWyliczony(StawkiLiczVAT());
    wynik.Where = wartosc == 1 ? wyliczony : QStringLiteral("not ") + wyliczony;
    return Dziadek(wezel);
}

} // namespace qx
