// SPDX-License-Identifier: GPL-3.0-or-later
// The rate list as a golden table, its look-ups and which lines a document
// shows.
#include "vat/rates.h"
#include "support/qt_printers.h"
#include <gtest/gtest.h>

namespace qx::vat {
namespace {

TEST(VatRateList, GoldenTable)
{
    // The flags are one letter each in the order of the comment below, with a dash for false. The
    // rows stand in list order, which is not id order: 14 comes between 8 and 9.
    struct Golden {
        int id;
        const char* opis;
        const char* kod;
        int wartosc;
        // Sprzedaz Zakup DoWyboru Konfigurowalna MaKwoteVAT Preferowana
        // DomyslnieAktywna AktywnaPierwotne AktywnaKorygujace
        const char* flagi;
    } golden[] = {
        {0, "?", "", 0, "-------AA"},        {1, "*", "", 0, "-------AA"},
        {2, "23 %", "23", 23, "SZWKMPDAA"},  {3, "22 %", "22", 22, "SZWKMPDAA"},
        {4, "12 %", "12", 12, "SZWKM----"},  {5, "8  %", "8", 8, "SZWKM-DAA"},
        {6, "7  %", "7", 7, "SZWKM-DAA"},    {7, "6  %", "5", 6, "-ZWKM-DAA"},
        {8, "5  %", "5n", 5, "SZWKM-DAA"},   {14, "4  %", "4", 4, "SZWKM-DAA"},
        {9, "3  %", "3", 3, "SZWKM-DAA"},    {10, "0  %", "0", 0, "SZW----AA"},
        {11, "0E ", "0E", 0, "SZ-------"},   {12, "ZW ", "ZW", 0, "SZW----AA"},
        {13, "NP ", "NP", 0, "SZW----AA"},   {15, "SPZ", "DK", 0, "S-W----AA"},
        {16, "?", "", 0, "-------AA"},
    };
    const TStawkiVAT lista;
    // An ASSERT, because the loop indexes golden by the list's own count.
    ASSERT_EQ(lista.Count(), int(std::size(golden)));
    for (int i = 0; i < lista.Count(); ++i) {
        const TStawkaVAT& s = *lista[i];
        const Golden& g = golden[i];
        // The empty QString in front makes each + append a character. Without it the characters
        // would be added as numbers.
        const QString flagi = QString() + (s.Sprzedaz ? 'S' : '-') + (s.Zakup ? 'Z' : '-') + (s.DoWyboru ? 'W' : '-')
            + (s.Konfigurowalna ? 'K' : '-') + (s.MaKwoteVAT ? 'M' : '-') + (s.Preferowana ? 'P' : '-')
            + (s.DomyslnieAktywna ? 'D' : '-') + (s.AktywnaPierwotne ? 'A' : '-') + (s.AktywnaKorygujace ? 'A' : '-');
        EXPECT_EQ(s.Id, g.id) << i;
        EXPECT_EQ(s.Opis.toUtf8(), QByteArray(g.opis)) << i;
        EXPECT_EQ(s.Kod, QString::fromLatin1(g.kod)) << i;
        EXPECT_EQ(s.Wartosc, g.wartosc) << i;
        EXPECT_EQ(flagi, QString::fromLatin1(g.flagi)) << g.opis;
        // A new list has nothing bound and shows nothing until controls are assigned and the
        // visibility is set.
        EXPECT_FALSE(s.Widoczna);
        EXPECT_EQ(s.Linia, nullptr);
        EXPECT_EQ(s.Pole, nullptr);
    }
    // Column names come from the code, not from the percentage: the 6 % rate has code "5" and uses
    // n5, while the 5 % rate has code "5n" and uses v5n.
    EXPECT_EQ(lista.ZnajdzPoId(7)->KolumnaNetto(), QStringLiteral("n5"));
    EXPECT_EQ(lista.ZnajdzPoId(8)->KolumnaVat(), QStringLiteral("v5n"));
}

TEST(VatRateList, LookUps)
{
    const TStawkiVAT lista;
    // bezProcent says that the label comes without its percent sign, so "23" is found with it and
    // missed without it. Outer blanks are ignored, inner ones count. Both look-ups answer -1 for
    // an unknown label, which keeps it apart from the true value 0 of "ZW".
    struct {
        QString opis;
        bool bezProcent;
        int id, wartosc;
    } przypadki[] = {
        {QStringLiteral("?"), false, 0, 0},          // the first of the two "?" rates
        {QStringLiteral("23"), true, 2, 23},
        {QStringLiteral("23"), false, -1, -1},
        {QStringLiteral("zw"), false, 12, -1},       // the id ignores case, the value keeps it
        {QStringLiteral("ZW"), false, 12, 0},
        {QStringLiteral("6  %"), false, 7, 6},
        {QStringLiteral("5  %"), false, 8, 5},
        {QStringLiteral("6 %"), false, -1, -1},      // one blank is another label
        {QStringLiteral(" 8  % "), false, 5, 8},
        {QStringLiteral("8"), true, 5, 8},
        {QString(), false, -1, -1},
        {QStringLiteral("%"), true, -1, -1},
        {QStringLiteral("19 %"), false, -1, -1},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(lista.IdStawki(p.opis, p.bezProcent), p.id) << p.opis.toStdString();
        EXPECT_EQ(lista.WartoscStawki(p.opis, p.bezProcent), p.wartosc) << p.opis.toStdString();
    }
    EXPECT_EQ(lista.OpisStawki(99), QStringLiteral("?"));
    EXPECT_EQ(lista.OpisStawki(5, true), QStringLiteral("8"));
    EXPECT_EQ(lista.OpisStawki(5), QStringLiteral("8  %"));
    EXPECT_EQ(lista.ZnajdzPoId(14)->Opis, QStringLiteral("4  %"));
    EXPECT_EQ(lista.ZnajdzPoId(99), nullptr);
    // An empty label gives null, but an unknown one gives the closing "?" rate, so a non-null
    // result does not prove that the label exists.
    EXPECT_EQ(lista.ZnajdzPoOpisie(QString()), nullptr);
    EXPECT_EQ(lista.ZnajdzPoOpisie(QStringLiteral("19 %")), lista[lista.Count() - 1]);
    EXPECT_EQ(lista.ZnajdzPoOpisie(QStringLiteral("zw")), lista[lista.Count() - 1]);   // case kept
    EXPECT_EQ(lista.ZnajdzPoOpisie(QStringLiteral("ZW"))->Id, 12);
}

TEST(VatRateList, ChoiceListNeverOffersTheMarkersOrExport)
{
    TStawkiVAT lista;
    const QStringList wszystkie = lista.OpisyDoWyboru(false);
    for (const char* nie : {"?", "*", "0E "})
        EXPECT_FALSE(wszystkie.contains(QString::fromLatin1(nie))) << nie;
    // The list has 17 rates. Without the two "?", the "*" and the export rate, 13 remain.
    EXPECT_EQ(wszystkie.size(), 13);
    // With true only visible rates are listed, and none is visible yet.
    EXPECT_TRUE(lista.OpisyDoWyboru(true).isEmpty());
    lista.ZnajdzPoId(11)->Widoczna = true;   // export shown on a form is still not offered
    lista.ZnajdzPoId(5)->Widoczna = true;
    EXPECT_EQ(lista.OpisyDoWyboru(true), QStringList{QStringLiteral("8  %")});
}

// A bound line that records what the list does to it.
class Linia : public LiniaStawki {
public:
    Currency netto, vat;
    bool widoczna = false;
    int zerowania = 0;
    Currency Netto() const override { return netto; }
    Currency Vat() const override { return vat; }
    Currency Brutto() const override { return netto + vat; }
    // VAT comes first here, the reverse of UstawKwotyStawki, which takes the net amount first.
    void UstawNettoVAT(Currency v, Currency n) override { vat = v, netto = n; }
    void Wyzeruj() override { netto = vat = Currency(), ++zerowania; }
    void UstawWidocznosc(bool w) override { widoczna = w; }
    QObject* PoleNetto() override { return &obiekt; }
    QObject obiekt;
};

// The other kind of binding, a single amount without VAT. A rate is given either a line or a
// field, and the unused one stays null.
class Pole : public PoleKwotyStawki {
public:
    Currency kwota;
    Currency Kwota() const override { return kwota; }
    void UstawKwote(Currency k) override { kwota = k; }
    bool Widoczne() const override { return true; }
    QObject* Kontrolka() override { return &obiekt; }
    QObject obiekt;
};

TEST(VatRateList, LinesShownByDirectionActivityAndAmount)
{
    TStawkiVAT lista;
    // The list is given the addresses of these objects, so they must stay alive until
    // OdwiazKontrolki lets go of them.
    Linia l23, l12, l6;
    Pole zw, spz;
    lista.PrzypiszKontrolke(2, &l23, nullptr);
    lista.PrzypiszKontrolke(4, &l12, nullptr);
    lista.PrzypiszKontrolke(7, &l6, nullptr);
    lista.PrzypiszKontrolke(12, nullptr, &zw);
    lista.PrzypiszKontrolke(99, &l23, nullptr);   // names no rate: nothing
    lista.ZnajdzPoId(4)->AktywnaPierwotne = true;   // 12 %: originals only
    lista.ZnajdzPoId(4)->AktywnaKorygujace = false;
    // The 6 % rate lacks the sales flag, so a sale hides it unless its line holds an amount, here
    // 5. The 12 % rate disappears on a correction because only its flag for originals is set.
    // "SPZ" stays hidden throughout because nothing is bound to it yet.
    struct {
        int kierunek;
        bool korekta;
        Currency netto6;
        bool w23, w12, w6, wZw, wSpz;
    } przypadki[] = {
        {KierunekZakup, false, {}, true, true, true, true, false},
        {KierunekSprzedaz, false, {}, true, true, false, true, false},
        {KierunekSprzedaz, false, Currency::fromWhole(5), true, true, true, true, false},   // holds an amount
        {KierunekSprzedaz, true, {}, true, false, false, true, false},
    };
    for (const auto& p : przypadki) {
        // The amount has to be in the line before the call, since the visibility depends on it.
        l6.netto = p.netto6;
        lista.UstawWidocznoscLinii(QDate(2024, 1, 1), p.kierunek, p.korekta);
        EXPECT_EQ(lista.ZnajdzPoId(2)->Widoczna, p.w23);
        EXPECT_EQ(lista.ZnajdzPoId(4)->Widoczna, p.w12) << p.kierunek << p.korekta;
        EXPECT_EQ(l12.widoczna, p.w12);
        EXPECT_EQ(lista.ZnajdzPoId(7)->Widoczna, p.w6) << p.kierunek;
        EXPECT_EQ(l6.widoczna, p.w6);
        EXPECT_EQ(lista.ZnajdzPoId(12)->Widoczna, p.wZw);
        EXPECT_EQ(lista.ZnajdzPoId(15)->Widoczna, p.wSpz);
    }
    // Each pass overwrites l6.netto, so only the counter can show that the list has zeroed the
    // line.
    EXPECT_GT(l6.zerowania, 0);
    // "SPZ" has an edit on sales documents only.
    lista.PrzypiszKontrolke(15, nullptr, &spz);
    lista.UstawWidocznoscLinii(QDate(), KierunekSprzedaz, false);
    EXPECT_TRUE(lista.ZnajdzPoId(15)->Widoczna);
    // Direction 0 changes nothing.
    l12.widoczna = false;
    // The previous call had shown the 12 % line. It is hidden by hand above, so a recalculation
    // would show up as true.
    lista.UstawWidocznoscLinii(QDate(), KierunekBrak, false);
    EXPECT_FALSE(l12.widoczna);

    QList<QObject*> pola;
    lista.ZbierzPolaNetto(&pola);
    // The result follows the list's order. The 6 % line is bound but missing, because it is hidden
    // on this sale without an amount.
    EXPECT_EQ(pola, (QList<QObject*>{&l23.obiekt, &l12.obiekt, &zw.obiekt, &spz.obiekt}));
    // A null list is accepted and nothing is collected.
    lista.ZbierzPolaNetto(nullptr);

    // Different amounts for net and VAT would reveal a swap on the way to UstawNettoVAT.
    lista.UstawKwotyStawki(QStringLiteral("23"), Currency::fromWhole(100), Currency::fromWhole(23));
    EXPECT_EQ(l23.vat, Currency::fromWhole(23));
    // The unknown label falls to the closing "?", which has no line, so the amounts of the 23 %
    // line must stay.
    lista.UstawKwotyStawki(QStringLiteral("19"), Currency::fromWhole(1), Currency::fromWhole(1));   // the closing "?"
    EXPECT_EQ(l23.netto, Currency::fromWhole(100));
    EXPECT_EQ(lista.DomyslnaStawka()->Id, 2);

    // Unbinding clears the lines and the fields alike, and resets the flag that says lines are
    // assigned.
    lista.OdwiazKontrolki();
    EXPECT_EQ(lista.ZnajdzPoId(2)->Linia, nullptr);
    EXPECT_EQ(lista.ZnajdzPoId(12)->Pole, nullptr);
    EXPECT_FALSE(lista.LiniePrzypisane);
}

} // namespace
} // namespace qx::vat

namespace qx::vat {
namespace {

TEST(VatRateList, FarmersRateLabelSets)
{
    // The sets are switched back and forth to show that each call replaces the last one. Sets 0
    // and 2 both give "6  %".
    struct {
        int zestaw;
        const char* opis;
        int procent;
    } przypadki[] = {
        {1, "5  %", 5},   // documents issued before 2008-05-01
        {0, "6  %", 6},
        {1, "5  %", 5},
        {2, "6  %", 6},
    };
    for (const auto& p : przypadki) {
        UstawEtykietyStawekVAT(p.zestaw);
        EXPECT_EQ(StawkiVAT.OpisStawki(7), QString::fromLatin1(p.opis)) << p.zestaw;
        // Under set 1 two rates are labelled "5  %", ids 7 and 8. Both are worth 5, so the value
        // is the same whichever is found.
        EXPECT_EQ(StawkiVAT.WartoscStawki(QString::fromLatin1(p.opis)), p.procent) << p.zestaw;
        // The code must not follow the label, because the amount columns are named after it.
        EXPECT_EQ(StawkiVAT.ZnajdzPoId(7)->Kod, QStringLiteral("5")) << p.zestaw;
    }
    // The rate of code "5n" keeps its label.
    EXPECT_EQ(StawkiVAT.OpisStawki(8), QStringLiteral("5  %"));
    // StawkiVAT is shared by the whole program, unlike the local lists above, so the default
    // labels are put back for the tests that run later. A failed EXPECT does not skip this line.
    UstawEtykietyStawekVAT(0);
}

} // namespace
} // namespace qx::vat
