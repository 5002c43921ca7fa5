// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/registers/register_definition.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include <QStringList>

namespace qx::vat {

QString TekstWariantuVAT7(int wariant)
{
    return wariant >= 0 && wariant < NazwyWariantowVAT7.size() ? NazwyWariantowVAT7.at(wariant) : QString();
}

int RodzajDokumentu(const TDefinicjaRejestruVAT& d)
{
    return (d.Pierwotne ? DokumentyPierwotne : 0) | (d.Korygujace ? DokumentyKorygujace : 0);
}

QString TekstRodzajuDokumentu(int rodzaj)
{
    QStringList t;
    if (rodzaj & DokumentyPierwotne)
        t << QStringLiteral("pierwotne");
    if (rodzaj & DokumentyKorygujace)
        t << QStringLiteral("korygujące");
    return t.join(QStringLiteral(" i "));
}

int PrzeniesienieZapisu(const TDefinicjaRejestruVAT& d)
{
    return (d.Sprzedaz ? PrzeniesienieSprzedaz : 0) | (d.Towary ? PrzeniesienieTowary : 0)
           | (d.Koszty ? PrzeniesienieKoszty : 0);
}

QString TekstPrzeniesienia(int przeniesienie)
{
    QStringList t;
    if (przeniesienie & PrzeniesienieSprzedaz)
        t << QStringLiteral("sprzedaż");
    if (przeniesienie & PrzeniesienieTowary)
        t << QStringLiteral("towary");
    if (przeniesienie & PrzeniesienieKoszty)
        t << QStringLiteral("koszty");
    return t.join(QStringLiteral(" i "));
}

int TrybOdliczenia(int wariant)
{
    return wariant == WariantSprzedaz ? 0 : OdliczenieCalkowite | OdliczenieProporcjonalne | OdliczenieBrak;
}

QList<QPair<QString, QVariant>> KolumnyDefinicji(const TDefinicjaRejestruVAT& d)
{
    const int rodzaj = RodzajDokumentu(d);
    const int przeniesienie = PrzeniesienieZapisu(d);
    const int tryb = d.TrybNumeracji == 1 || d.TrybNumeracji == 2 ? d.TrybNumeracji : -1;
    const auto b = [](bool v) { return QVariant(v ? 1 : 0); };
    return {
        {QStringLiteral("ID_FIRMY"), d.IdFirmy},
        {QStringLiteral("NAZWA"), d.Nazwa},
        {QStringLiteral("WARIANT_VAT7"), d.Wariant},
        {QStringLiteral("WARIANT_VAT7_TEKST"), TekstWariantuVAT7(d.Wariant)},
        {QStringLiteral("RODZAJ_DOKUMENTU"), rodzaj},
        {QStringLiteral("RODZAJ_DOKUMENTU_TEKST"), TekstRodzajuDokumentu(rodzaj)},
        {QStringLiteral("PRZENIESIENIE_ZAPISU"), przeniesienie},
        {QStringLiteral("PRZENIESIENIE_ZAPISU_TEKST"), TekstPrzeniesienia(przeniesienie)},
        {QStringLiteral("TRYB_NUMERACJI"), tryb},
        {QStringLiteral("NR_STARTOWY"), d.NrStartowy},
        {QStringLiteral("NR_KONCOWY"), QVariant(QMetaType(QMetaType::Int))},
        {QStringLiteral("TRYB_ODLICZENIA"), TrybOdliczenia(d.Wariant)},
        {QStringLiteral("WYDRUK_KONTRAHENTA"), b(d.WydrukPelny)},
        {QStringLiteral("WYDRUK_PUSTYCH_STAWEK_VAT"), b(d.WydrukPustychStawek)},
        {QStringLiteral("WYDRUK_NUMERU_ZAPISU"), b(d.WydrukNumeruZapisu)},
        {QStringLiteral("WYDRUK_SUMY_BRUTTO"), b(d.SumyBrutto)},
        {QStringLiteral("WYDRUK_SUMY_NETTO"), b(d.SumyNetto)},
        {QStringLiteral("WYDRUK_SUMY_VAT"), b(d.SumyVat)},
        {QStringLiteral("STRUKTURA"), b(d.Struktura)},
        {QStringLiteral("MARZA"), b(d.Marza)},
    };
}

namespace {

QStringList nazwyKolumn()
{
    QStringList n;
    for (const auto& k : KolumnyDefinicji({}))
        n << k.first;
    return n;
}

} // namespace

QString InsertDefinicji()
{
    const QStringList n = nazwyKolumn();
    return QStringLiteral("insert into RV_REJESTR_VAT (") + n.join(QStringLiteral(", ")) + QStringLiteral(") values (:")
           + n.join(QStringLiteral(", :")) + QStringLiteral(") returning ID");
}

QString UpdateDefinicji()
{
    QStringList s;
    for (const QString& k : nazwyKolumn())
        s << k + QStringLiteral(" = :") + k;
    return QStringLiteral("update RV_REJESTR_VAT set ") + s.join(QStringLiteral(", ")) + QStringLiteral(" where ID = :ID");
}

QString PytanieOZmianieKonfiguracji()
{
    return QStringLiteral("Uwaga ! Nieprzemyślane zmiany konfiguracji rejestrów \nmogą doprowadzić do nieprawidłowości w "
                          "wyliczaniu deklaracji VAT\n\nCzy na pewno chcesz zmienić konfigurację tego Rejestru VAT ?");
}

void SprawdzZapisDefinicji(const TDefinicjaRejestruVAT& d)
{
    if (RodzajDokumentu(d) == 0)
        throw EMessOut(QStringLiteral("Podaj rodzaj dokumentów"));
    if (PokazKomunikat(PytanieOZmianieKonfiguracji(), QStringLiteral("Ostrzeżenie"), MB_ICONWARNING | MB_YESNO) != IDYES)
        throw EMessOut(QString());
}

TEdycjaDefinicjiRejestru::TEdycjaDefinicjiRejestru(int rodzajEwidencji) : rodzajEwidencji_(rodzajEwidencji) {}

QString TEdycjaDefinicjiRejestru::TytulPowiazan() const
{
    switch (rodzajEwidencji_) {
    case 1:
        return QStringLiteral(" Powiązania z KPiR ");
    case 2:
        return QStringLiteral(" Powiązania z Księgą ");
    case 3:
        return QStringLiteral(" Powiązania z Ewidencją Przychodów");
    default:
        return QStringLiteral(" Powiązanie z KPiR ");
    }
}

void TEdycjaDefinicjiRejestru::Nowy()
{
    D = TDefinicjaRejestruVAT{};
    NumerZapisuUstalony = false;
    Calkowite = Proporcjonalne = BezOdliczenia = true;
    zmianaPowiazania();
    zmianaWariantu();
}

void TEdycjaDefinicjiRejestru::Wczytaj(const TDefinicjaRejestruVAT& d, int trybOdliczenia)
{
    NumerZapisuUstalony = true;
    const bool sprzedaz = d.Sprzedaz, towary = d.Towary, koszty = d.Koszty;
    D = d;
    D.Sprzedaz = D.Towary = D.Koszty = D.Marza = false;
    UstawKoszty(koszty);
    UstawTowary(towary);
    UstawSprzedaz(sprzedaz);
    zmianaPowiazania();
    Calkowite = trybOdliczenia & OdliczenieCalkowite;
    Proporcjonalne = trybOdliczenia & OdliczenieProporcjonalne;
    BezOdliczenia = trybOdliczenia & OdliczenieBrak;
    if (D.NrStartowy == 0)
        D.NrStartowy = 1;
    UstawMarze(d.Marza);
    zmianaWariantu();
}

void TEdycjaDefinicjiRejestru::UstawWariant(int wariant)
{
    D.Wariant = wariant;
    zmianaWariantu();
}

void TEdycjaDefinicjiRejestru::ustawPowiazanie(bool& pole, bool v)
{
    if (pole == v)
        return;
    pole = v;
    zmianaPowiazania();
}

void TEdycjaDefinicjiRejestru::UstawSprzedaz(bool v)
{
    ustawPowiazanie(D.Sprzedaz, v);
}

void TEdycjaDefinicjiRejestru::UstawTowary(bool v)
{
    ustawPowiazanie(D.Towary, v);
}

void TEdycjaDefinicjiRejestru::UstawKoszty(bool v)
{
    ustawPowiazanie(D.Koszty, v);
}

void TEdycjaDefinicjiRejestru::UstawMarze(bool v)
{
    if (D.Marza == v)
        return;
    D.Marza = v;
    if (v)
        UstawSprzedaz(true);
}

void TEdycjaDefinicjiRejestru::UstawNumerZapisu(bool v)
{
    if (D.WydrukNumeruZapisu == v)
        return;
    D.WydrukNumeruZapisu = v;
    NumerZapisuUstalony = true;
}

// A book link checked on a register whose entry-number box nobody has set
// checks that box; the margin goes with the sales link.
void TEdycjaDefinicjiRejestru::zmianaPowiazania()
{
    if ((D.Sprzedaz || D.Towary || D.Koszty) && !NumerZapisuUstalony)
        UstawNumerZapisu(true);
    MarzaDostepna = D.Sprzedaz && SprzedazDostepna;
    if (!D.Sprzedaz)
        D.Marza = false;
}

void TEdycjaDefinicjiRejestru::zmianaWariantu()
{
    const int w = D.Wariant;
    const auto wylacz = [this](bool& dostepne, bool& pole) {
        dostepne = false;
        ustawPowiazanie(pole, false);
    };
    if (w == WariantSprzedaz) {
        SprzedazDostepna = true;
        wylacz(KosztyDostepne, D.Koszty);
        wylacz(TowaryDostepne, D.Towary);
        OdliczeniaDostepne = false;
        Calkowite = Proporcjonalne = BezOdliczenia = false;
    } else {
        OdliczeniaDostepne = true;
    }
    if (w == WariantNabycieSTKrajowe || w == WariantNabycieSTWNT) {
        wylacz(SprzedazDostepna, D.Sprzedaz);
        wylacz(KosztyDostepne, D.Koszty);
        wylacz(TowaryDostepne, D.Towary);
        Calkowite = Proporcjonalne = BezOdliczenia = true;
    }
    if (w == WariantNabyciePozostale || w == WariantOdwrotneObciazenie) {
        wylacz(SprzedazDostepna, D.Sprzedaz);
        if (rodzajEwidencji_ == 1) {
            KosztyDostepne = TowaryDostepne = true;
        } else if (rodzajEwidencji_ == 2) {
            KosztyDostepne = true;
            wylacz(TowaryDostepne, D.Towary);
        } else if (rodzajEwidencji_ == 3) {
            KosztyDostepne = TowaryDostepne = true;
            ustawPowiazanie(D.Koszty, false);
            ustawPowiazanie(D.Towary, false);
        }
    }
    // The box that marks a manual register for the purchase structure.
    StrukturaDostepna = w == WariantNabyciePozostale && !D.Sprzedaz && !D.Towary && !D.Koszty;
    if (!StrukturaDostepna)
        D.Struktura = false;
    MarzaDostepna = D.Sprzedaz && SprzedazDostepna;
}

} // namespace qx::vat
