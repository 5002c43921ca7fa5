// SPDX-License-Identifier: GPL-3.0-or-later
// The register definition's boxes as a user clicks them, and the columns a
// save then writes, as a table of cases; the checks before a save.
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "support/qt_printers.h"
#include "vat/registers/register_definition.h"
#include <gtest/gtest.h>
#include <functional>

namespace qx::vat {
namespace {

// Plays a user's clicks on the register definition and checks what would be saved. Each case in
// the table starts a fresh TEdycjaDefinicjiRejestru, runs its steps in order, and compares the
// columns from KolumnyDefinicji and, where given, a short code for the state of the boxes. Further
// tests cover the numbering and caption rules, the SQL texts, and the checks that
// SprawdzZapisDefinicji makes before a save. No database is used.
QVariantMap kolumny(const TEdycjaDefinicjiRejestru& e)
{
    QVariantMap m;
    for (const auto& k : KolumnyDefinicji(e.D))
        m.insert(k.first, k.second);
    return m;
}

// Which boxes may be changed (capital: yes) and which hidden deduction
// boxes are checked.
QString dostepnosc(const TEdycjaDefinicjiRejestru& e)
{
    // The letters before the slash are sales, goods, costs, margin, structure and deductions;
    // after it come the three hidden deduction boxes. "Stkmro/cpb" therefore means that only the
    // sales box may be changed and no hidden box is checked.
    const auto z = [](bool v, char c) { return QChar(v ? QChar(c).toUpper() : QChar(c)); };
    return QString() + z(e.SprzedazDostepna, 's') + z(e.TowaryDostepne, 't') + z(e.KosztyDostepne, 'k')
           + z(e.MarzaDostepna, 'm') + z(e.StrukturaDostepna, 'r') + z(e.OdliczeniaDostepne, 'o') + u'/'
           + z(e.Calkowite, 'c') + z(e.Proporcjonalne, 'p') + z(e.BezOdliczenia, 'b');
}

TDefinicjaRejestruVAT zapisany(int wariant, int przeniesienie, bool marza, int tryb, int start, bool numer)
{
    TDefinicjaRejestruVAT d;
    d.Id = 7;
    d.Nazwa = QStringLiteral("Zakupy");
    d.Wariant = wariant;
    // The link is split into its bits, so 6 sets goods and costs and leaves sales clear.
    d.Sprzedaz = przeniesienie & 1;
    d.Towary = przeniesienie & 2;
    d.Koszty = przeniesienie & 4;
    d.Marza = marza;
    d.TrybNumeracji = tryb;
    d.NrStartowy = start;
    d.WydrukNumeruZapisu = numer;
    return d;
}

// Only the columns named in oczekiwane are compared, so a case lists just what its steps are
// about.
struct Przypadek {
    const char* nazwa;
    int rodzajEwidencji;
    std::function<void(TEdycjaDefinicjiRejestru&)> kroki;
    QVariantMap oczekiwane;   // the columns checked
    const char* dostepne;     // nullptr: not checked
};

TEST(VatRegisterDefinition, ClicksGiveTheSavedColumns)
{
    const QString both = QStringLiteral("pierwotne i korygujące");
    const Przypadek przypadki[] = {
        {"nowy rejestr", 1, [](auto& e) { e.Nowy(); },
         {{"WARIANT_VAT7", 1}, {"WARIANT_VAT7_TEKST", QStringLiteral("Dostawa towarów/usług")}, {"RODZAJ_DOKUMENTU", 3},
          {"RODZAJ_DOKUMENTU_TEKST", both}, {"PRZENIESIENIE_ZAPISU", 0}, {"PRZENIESIENIE_ZAPISU_TEKST", QString()},
          {"TRYB_NUMERACJI", 2}, {"NR_STARTOWY", 1}, {"TRYB_ODLICZENIA", 0}, {"WYDRUK_KONTRAHENTA", 1},
          {"WYDRUK_SUMY_BRUTTO", 1}, {"WYDRUK_SUMY_NETTO", 0}, {"WYDRUK_NUMERU_ZAPISU", 0}, {"MARZA", 0}},
         "Stkmro/cpb"},
        {"zakup: koszty i towary", 1,
         [](auto& e) {
             // A new register starts in variant 1, where the goods and costs boxes are closed, so
             // the variant is changed first. Costs are clicked before goods, yet the text reads
             // goods first: the link 2 + 4 = 6 does not depend on click order. Linking also turns
             // on printing of the entry number, which is 0 for an untouched new register.
             e.Nowy();
             e.UstawWariant(2);
             e.UstawKoszty(true);
             e.UstawTowary(true);
         },
         {{"PRZENIESIENIE_ZAPISU", 6}, {"PRZENIESIENIE_ZAPISU_TEKST", QStringLiteral("towary i koszty")},
          {"TRYB_ODLICZENIA", 7}, {"WYDRUK_NUMERU_ZAPISU", 1}, {"WARIANT_VAT7_TEKST", QStringLiteral("Nabycie - pozostałe")}},
         "sTKmRO/cpb"},
        {"sprzedaż sama", 1,
         [](auto& e) {
             // One click on sales gives link 1 and opens the margin box, which is closed in the
             // first case.
             e.Nowy();
             e.UstawSprzedaz(true);
         },
         {{"PRZENIESIENIE_ZAPISU", 1}, {"PRZENIESIENIE_ZAPISU_TEKST", QStringLiteral("sprzedaż")}, {"WYDRUK_NUMERU_ZAPISU", 1}},
         "StkMro/cpb"},
        {"środki trwałe czyszczą powiązania", 1,
         [](auto& e) {
             e.Nowy();
             e.UstawWariant(2);
             e.UstawKoszty(true);
             e.UstawTowary(true);
             // The link of 6 built up in variant 2 must not survive the change to variant 3, which
             // closes every box but the deductions.
             e.UstawWariant(3);
         },
         {{"PRZENIESIENIE_ZAPISU", 0}, {"PRZENIESIENIE_ZAPISU_TEKST", QString()}, {"TRYB_ODLICZENIA", 7}},
         "stkmrO/CPB"},
        {"WNT środków trwałych ze sprzedaży", 1,
         [](auto& e) {
             e.Nowy();
             e.UstawSprzedaz(true);
             e.UstawMarze(true);
             // Variant 4 has neither sales nor margin, so both values are cleared as well as their
             // boxes closed.
             e.UstawWariant(4);
         },
         {{"PRZENIESIENIE_ZAPISU", 0}, {"MARZA", 0}, {"WARIANT_VAT7", 4}}, "stkmrO/CPB"},
        {"ewidencja przychodów: wariant 5 czyści koszty i towary", 3,
         [](auto& e) {
             e.Nowy();
             e.UstawWariant(2);
             e.UstawKoszty(true);
             e.UstawTowary(true);
             // For kind of records 3 the link falls from 6 to 0 on the change to variant 5,
             // although the goods and costs boxes stay open for a new choice.
             e.UstawWariant(5);
         },
         {{"PRZENIESIENIE_ZAPISU", 0}, {"WARIANT_VAT7", 5}}, "sTKmrO/cpb"},
        {"najem: wariant 2 bez towarów", 2,
         [](auto& e) {
             // A stored link of 6 loads as 4 for kind of records 2, because the goods bit is
             // dropped. The second argument is the deduction mask: 7 checks all three hidden boxes
             // here, while a later case passes 0 and expects none.
             e.Wczytaj(zapisany(2, 6, false, 2, 1, true), 7);
         },
         {{"PRZENIESIENIE_ZAPISU", 4}, {"PRZENIESIENIE_ZAPISU_TEKST", QStringLiteral("koszty")}}, "stKmrO/CPB"},
        {"wczytany start 0 i nieznana numeracja", 1,
         [](auto& e) { e.Wczytaj(zapisany(2, 4, false, 0, 0, false), 7); },
         {{"NR_STARTOWY", 1}, {"TRYB_NUMERACJI", -1}, {"WYDRUK_NUMERU_ZAPISU", 0}}, nullptr},
        {"nieznana numeracja wybrana przez użytkownika", 1,
         [](auto& e) {
             // An unknown numbering mode does not block the user from choosing a known one, and
             // the start number 5 is kept. The case before shows the load itself: start 0 becomes
             // 1 and mode 0 is saved as -1.
             e.Wczytaj(zapisany(2, 4, false, 7, 5, false), 7);
             e.UstawTrybNumeracji(1);
         },
         {{"NR_STARTOWY", 5}, {"TRYB_NUMERACJI", 1}}, nullptr},
        {"istniejący rejestr zachowuje numer zapisu", 1,
         [](auto& e) {
             e.Wczytaj(zapisany(2, 0, false, 2, 1, false), 7);
             // Linking turns on the entry number only for a new register. A loaded one keeps the
             // stored 0.
             e.UstawKoszty(true);
         },
         {{"PRZENIESIENIE_ZAPISU", 4}, {"WYDRUK_NUMERU_ZAPISU", 0}}, nullptr},
        {"marża zaznacza sprzedaż", 1,
         [](auto& e) {
             e.Nowy();
             e.UstawSprzedaz(true);
             e.UstawMarze(true);
         },
         {{"PRZENIESIENIE_ZAPISU", 1}, {"MARZA", 1}}, "StkMro/cpb"},
        {"wyczyszczona sprzedaż czyści marżę", 1,
         [](auto& e) {
             e.Nowy();
             e.UstawSprzedaz(true);
             e.UstawMarze(true);
             // Margin depends on sales, so clearing sales takes margin with it and closes its box.
             // The next case shows the opposite direction on load, where a stored margin without
             // sales brings the sales link 1 back.
             e.UstawSprzedaz(false);
         },
         {{"PRZENIESIENIE_ZAPISU", 0}, {"MARZA", 0}}, "Stkmro/cpb"},
        {"wczytana marża bez sprzedaży", 1,
         [](auto& e) { e.Wczytaj(zapisany(1, 0, true, 2, 1, false), 0); },
         {{"PRZENIESIENIE_ZAPISU", 1}, {"MARZA", 1}}, "StkMro/cpb"},
        {"struktura tylko w wariancie 2 bez powiązań", 1,
         [](auto& e) {
             e.Nowy();
             e.UstawWariant(2);
             // Structure is written straight into the definition and must come after the variant
             // change, since changing the variant clears it, as the next case shows.
             e.D.Struktura = true;
         },
         {{"STRUKTURA", 1}}, "sTKmRO/cpb"},
        {"struktura znika przy zmianie wariantu", 1,
         [](auto& e) {
             e.Nowy();
             e.UstawWariant(2);
             e.D.Struktura = true;
             e.UstawWariant(5);
         },
         {{"STRUKTURA", 0}}, "sTKmrO/cpb"},
    };
    for (const Przypadek& p : przypadki) {
        TEdycjaDefinicjiRejestru e(p.rodzajEwidencji);
        p.kroki(e);
        const QVariantMap k = kolumny(e);
        // Values are compared as text, so integer types of different width match. A column given
        // as a bool would read "true" and fail against an expected 1.
        for (auto it = p.oczekiwane.begin(); it != p.oczekiwane.end(); ++it)
            EXPECT_EQ(k.value(it.key()).toString(), it.value().toString()) << p.nazwa << ": " << it.key().toStdString();
        if (p.dostepne) {
            EXPECT_EQ(dostepnosc(e), QString::fromUtf8(p.dostepne)) << p.nazwa;
        }
    }
}

// A new register has numbering mode 2, which allows a start number, and mode 1 does not. The
// captions are compared with their outer spaces, which differ between the kinds, and kind 0 uses
// the singular form.
TEST(VatRegisterDefinition, StartNumberFollowsYearlyNumberingAndGroupCaptionTheKindOfRecords)
{
    TEdycjaDefinicjiRejestru e(2);
    e.Nowy();
    EXPECT_TRUE(e.NumerStartowyDostepny());
    e.UstawTrybNumeracji(1);
    EXPECT_FALSE(e.NumerStartowyDostepny());
    EXPECT_EQ(e.TytulPowiazan(), QStringLiteral(" Powiązania z Księgą "));
    EXPECT_EQ(TEdycjaDefinicjiRejestru(1).TytulPowiazan(), QStringLiteral(" Powiązania z KPiR "));
    EXPECT_EQ(TEdycjaDefinicjiRejestru(3).TytulPowiazan(), QStringLiteral(" Powiązania z Ewidencją Przychodów"));
    EXPECT_EQ(TEdycjaDefinicjiRejestru(0).TytulPowiazan(), QStringLiteral(" Powiązanie z KPiR "));
}

TEST(VatRegisterDefinition, StatementsNameEveryColumnOnce)
{
    // The column list and the placeholders must stay in the same order. ID is absent from both
    // because the database assigns it, and "returning ID" hands it back to the caller.
    EXPECT_EQ(InsertDefinicji(),
              QStringLiteral("insert into RV_REJESTR_VAT (ID_FIRMY, NAZWA, WARIANT_VAT7, WARIANT_VAT7_TEKST, RODZAJ_DOKUMENTU, "
                             "RODZAJ_DOKUMENTU_TEKST, PRZENIESIENIE_ZAPISU, PRZENIESIENIE_ZAPISU_TEKST, TRYB_NUMERACJI, "
                             "NR_STARTOWY, NR_KONCOWY, TRYB_ODLICZENIA, WYDRUK_KONTRAHENTA, WYDRUK_PUSTYCH_STAWEK_VAT, "
                             "WYDRUK_NUMERU_ZAPISU, WYDRUK_SUMY_BRUTTO, WYDRUK_SUMY_NETTO, WYDRUK_SUMY_VAT, STRUKTURA, MARZA) "
                             "values (:ID_FIRMY, :NAZWA, :WARIANT_VAT7, :WARIANT_VAT7_TEKST, :RODZAJ_DOKUMENTU, "
                             ":RODZAJ_DOKUMENTU_TEKST, :PRZENIESIENIE_ZAPISU, :PRZENIESIENIE_ZAPISU_TEKST, :TRYB_NUMERACJI, "
                             ":NR_STARTOWY, :NR_KONCOWY, :TRYB_ODLICZENIA, :WYDRUK_KONTRAHENTA, :WYDRUK_PUSTYCH_STAWEK_VAT, "
                             ":WYDRUK_NUMERU_ZAPISU, :WYDRUK_SUMY_BRUTTO, :WYDRUK_SUMY_NETTO, :WYDRUK_SUMY_VAT, :STRUKTURA, "
                             ":MARZA) returning ID"));
    EXPECT_TRUE(UpdateDefinicji().startsWith(QStringLiteral("update RV_REJESTR_VAT set ID_FIRMY = :ID_FIRMY, NAZWA = :NAZWA,")));
    // The end of the text is checked so that no comma is left before the where clause.
    EXPECT_TRUE(UpdateDefinicji().endsWith(QStringLiteral("MARZA = :MARZA where ID = :ID")));
}

TEST(VatRegisterDefinition, ASaveNeedsADocumentKindAndAsksEveryTime)
{
    TDefinicjaRejestruVAT d;
    d.Pierwotne = d.Korygujace = false;
    {
        // This presenter lives only in the inner block, so it is gone before the second one takes
        // over. Its empty message list shows that the missing kind is refused before the question
        // is asked.
        RecordingPresenter p;
        try {
            SprawdzZapisDefinicji(d);
            ADD_FAILURE() << "saved without a document kind";
        } catch (const EMessOut& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Podaj rodzaj dokumentów"));
        }
        EXPECT_TRUE(p.messages().isEmpty());
    }
    d.Korygujace = true;
    // The answers are used in order, the first call getting No and the second Yes.
    RecordingPresenter p({IDNO, IDYES});
    try {
        SprawdzZapisDefinicji(d);
        ADD_FAILURE() << "\"Nie\" saved";
    } catch (const EMessOut& e) {
        // A No stops the save with an exception that has no text, which tells it apart from a
        // failed check.
        EXPECT_TRUE(e.message().isEmpty());
    }
    EXPECT_NO_THROW(SprawdzZapisDefinicji(d));
    // Two messages for two calls show that the first answer is not remembered.
    ASSERT_EQ(p.messages().size(), 2);
    EXPECT_EQ(p.messages()[1].text, PytanieOZmianieKonfiguracji());
    EXPECT_EQ(p.messages()[1].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(p.messages()[1].flags, MB_ICONWARNING | MB_YESNO);
    EXPECT_TRUE(PytanieOZmianieKonfiguracji().startsWith(QStringLiteral("Uwaga ! Nieprzemyślane zmiany konfiguracji rejestrów \n")));
}

} // namespace
} // namespace qx::vat
