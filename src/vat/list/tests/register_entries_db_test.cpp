// SPDX-License-Identifier: GPL-3.0-or-later
// A register's entries list on each engine: the view's columns where the
// grid binds them, the columns by variant, the main filter in normal and
// picker mode (an NIP with an apostrophe stays a value), the year filter of
// a sales register, the sums of a filter against the raw sum, the
// conditions of the filter tree by variant and the key of its saved trees.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/saved_trees.h"
#include "framework/filters/tree_filter.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/list/register_entries.h"
#include "vat/list/register_filters.h"
#include <memory>

namespace qx::vat {
namespace {

using qx::db::Params;
using L = QList<int>;
using Para = std::pair<qint64, qint64>;

// Fixture run on each database engine. SetUp makes firm 3 the current firm through a global, hangs
// a data module on the test's own database and seeds registers of firms 3 and 4. The tests write
// entries straight into RV_ZAPIS and read them back through the view RV_V_REJESTR_VAT, so a
// condition built by the code under test is judged by the IDs it really selects. An entry's firm
// number carries its state: -3 is a buffered entry of firm 3.
class VatRegisterEntries : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // The whole global is copied before any test changes it, since it outlives the test;
        // TearDown puts it back.
        savedFirm = AktualnaFirma;
        dm = std::make_unique<TDataM>();
        dm->CredentialUserA = dm->CredentialUserB = testDatabase().profile().user;
        // The module wants a shared pointer, but the fixture owns the database. The empty deleter
        // lets the module share it without destroying it.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        AktualnyUzytkownik.Id = 7;
        AktualnaFirma.Id = 3;
        // Registers of firm 3: sales 10 and 11, purchases 20, tax point 40;
        // firm 4 has a sales register 50.
        rejestr(10, 3, QStringLiteral("Sprzedaż"), 1);
        rejestr(11, 3, QStringLiteral("Sprzedaż 2"), 1);
        rejestr(20, 3, QStringLiteral("Zakupy"), 2);
        rejestr(40, 3, QStringLiteral("WNT"), 4);
        rejestr(50, 4, QStringLiteral("Obcy"), 1);
    }
    void TearDown() override
    {
        AktualnaFirma = savedFirm;
        // The module holds a plain pointer to the database behind its shared pointer, so it has to
        // go before the base class takes the database down.
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }
    // The variant stored here is the number the functions under test take as their variant
    // argument. It also decides which registers the picker treats as alike: 10 and 11 share
    // variant 1.
    void rejestr(int id, int firma, const QString& nazwa, int wariant)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                                   "TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, MARZA) VALUES (?, ?, ?, ?, 3, 0, 1, 0)"),
                    Params(QVariantList{id, firma, nazwa, wariant}));
    }
    // Filled by position in braces, so the field order matters to the tests below. The amounts are
    // raw integers in ten-thousandths of a złoty: 1000000 is 100,00 and one grosz is 100.
    struct Zapis {
        int id;
        // Negative while the entry is in the buffer; the absolute value is the firm.
        int firma;
        int rejestr;
        QString nip;
        QDate zapis;
        // A QVariant rather than a QDate, so that a test can store a missing tax point as NULL.
        QVariant naliczenie;
        qint64 netto;
        qint64 vat;
    };
    void zapis(const Zapis& z)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KONTRAHENT_NIP, DATA_ZAPISU, "
                                   "DATA_NALICZENIA_VAT, WARTOSC_NETTO, WARTOSC_VAT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{z.id, z.firma, z.rejestr, z.nip, z.zapis, z.naliczenie, z.netto, z.vat}));
    }
    // Runs a condition as the whole WHERE clause, with its values bound by name. The IDs come back
    // in ascending order, so expected lists must be ascending too.
    L ids(const QString& warunek, const QVariantMap& p = {})
    {
        L out;
        for (auto r = edit().exec(QStringLiteral("SELECT ID FROM RV_V_REJESTR_VAT WHERE ") + warunek + QStringLiteral(" ORDER BY ID"),
                                  Params(p));
             !r.eof(); r.next())
            out << r.value(0).toInt();
        return out;
    }
    std::unique_ptr<TDataM> dm;
    TAktualnaFirma savedFirm;
};

// The view is read with SELECT *, so the grid depends on column order. Amount columns hold 100
// plus their expected position (WARTOSC_NETTO is 106 and belongs at 6), so a shifted column shows
// in the failure message which one arrived instead. Positions 2, 8, 12, 14, 28 and 42 are not
// compared.
TEST_P(VatRegisterEntries, ViewHoldsTheColumnsWhereTheGridBindsThem)
{
    edit().exec(QStringLiteral(
        "INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, NR_DOKUMENTU, KOLUMNA, OPIS_ZDARZENIA, KONTRAHENT_NAZWA, "
        "WARTOSC_NETTO, NR_ZAPISU_REJESTRU, WARTOSC_VAT, WARTOSC, POZOSTALO, NIE_ROZLICZAJ, UWAGI, V22, N22, V12, N12, "
        "V7, N7, V3, N3, N0, N0E, NZW, NNP, MARZASPRZEDAZ, MARZAZAKUP, CZYNOTA, V23, N23, V8, N8, V5N, N5N, V4, N4, NDK, "
        "KONTRAHENT_NIP) VALUES (77, -3, 10, 'FV 1', 9, 'opis', 'Kowal', 106, 107, 109, 110, 111, 1, 'uw', 116, 117, 118, "
        "119, 120, 121, 122, 123, 124, 125, 126, 127, 129, 130, 1, 132, 133, 134, 135, 136, 137, 138, 139, 140, "
        "'123-45')"));
    auto r = edit().exec(QStringLiteral("SELECT * FROM RV_V_REJESTR_VAT WHERE ID = 77"));
    ASSERT_FALSE(r.eof());
    const struct {
        int pozycja;
        QString wartosc;
    } oczekiwane[] = {{0, "77"},   {1, "FV 1"}, {3, "9"},    {4, "opis"}, {5, "Kowal"}, {6, "106"},  {7, "107"},
                      {9, "109"},  {10, "110"}, {11, "111"}, {13, "1"},   {15, "uw"},   {16, "116"}, {17, "117"},
                      {18, "118"}, {19, "119"}, {20, "120"}, {21, "121"}, {22, "122"},  {23, "123"}, {24, "124"},
                      {25, "125"}, {26, "126"}, {27, "127"}, {29, "129"}, {30, "130"},  {31, "1"},   {32, "132"},
                      {33, "133"}, {34, "134"}, {35, "135"}, {36, "136"}, {37, "137"},  {38, "138"}, {39, "139"},
                      {40, "140"}, {41, "-3"},  {43, "123-45"}};
    // Comparing as text avoids depending on the type in which an engine returns a number.
    for (const auto& o : oczekiwane)
        EXPECT_EQ(r.value(o.pozycja).toString(), o.wartosc) << "position " << o.pozycja;
    // The named columns are there for the filters.
    EXPECT_EQ(ids(QStringLiteral("ID_firmy_ABS = 3 and ID_Rejestru_VAT = 10 and KIERUNEK is null and Korekta = 0")),
              L({77}));
}

// Compares the total, the leading headers and the last three. The margin flag adds columns in
// variant 1 only: 36 becomes 38 with the two gross columns, while variants 2 and 5 get nothing
// from it. Variant 1 has 12 columns before "V 23%" and variant 4 has 13, yet both total 36,
// because "SPZ" exists in variant 1 alone.
TEST_P(VatRegisterEntries, ColumnsByVariant)
{
    const struct {
        int wariant;
        bool marza;
        int ile;
        QStringList poczatek;
    } przypadki[] = {
        {1, false, 36, {"Numer zapisu", "Dokument", "Data powstania obowiązku", "Data dokumentu", "R", "Kontrahent",
                        "Netto", "Wartość", "Pozostało", "Data płatności", "N", "Uwagi", "V 23%"}},
        {1, true, 38, {"Numer zapisu", "Dokument", "Data powstania obowiązku", "Data dokumentu", "R", "Kontrahent",
                       "Netto", "Wartość", "Pozostało", "Data płatności", "N", "Uwagi", "Zakup brutto",
                       "Sprzedaż brutto", "V 23%"}},
        {4, false, 36, {"Numer zapisu", "Dokument", "Data dokumentu", "Data powstania obowiązku",
                        "Data odbioru dokumentu", "R", "Kontrahent", "Netto", "Wartość", "Pozostało", "Data płatności",
                        "N", "Uwagi", "V 23%"}},
        {5, true, 36, {"Numer zapisu", "Dokument", "Data dokumentu", "Data powstania obowiązku",
                       "Data odbioru dokumentu", "R", "Kontrahent", "Netto", "Wartość", "Pozostało", "Data płatności",
                       "N", "Uwagi", "V 23%"}},
        {0, false, 35, {"Numer zapisu", "Dokument", "Data dokumentu", "Data odbioru dokumentu", "R", "Kontrahent",
                        "Netto", "Wartość", "Pozostało", "Data płatności", "N", "Uwagi", "V 23%"}},
        {2, true, 35, {"Numer zapisu", "Dokument", "Data dokumentu", "Data odbioru dokumentu", "R", "Kontrahent",
                       "Netto", "Wartość", "Pozostało", "Data płatności", "N", "Uwagi", "V 23%"}},
        {3, false, 35, {"Numer zapisu", "Dokument", "Data dokumentu", "Data odbioru dokumentu", "R", "Kontrahent",
                        "Netto", "Wartość", "Pozostało", "Data płatności", "N", "Uwagi", "V 23%"}},
    };
    for (const auto& p : przypadki) {
        const QList<TKolumnaRejestru> k = KolumnyRejestru(p.wariant, p.marza);
        EXPECT_EQ(k.size(), p.ile) << "variant " << p.wariant;
        QStringList naglowki;
        for (const TKolumnaRejestru& c : k)
            naglowki << c.Naglowek;
        // mid() returns fewer items when the list is too short, so a missing column fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(naglowki.mid(0, p.poczatek.size()), p.poczatek) << "variant " << p.wariant;
        EXPECT_EQ(naglowki.mid(naglowki.size() - 3), QStringList({"Noty kor.", "Bufor", "Nr IP"}));
        EXPECT_EQ(naglowki.contains(QStringLiteral("SPZ")), p.wariant == 1) << "variant " << p.wariant;
    }
    // Positions of set A and the display of the markers.
    QList<int> pozycje;
    // Pozycja is an index into the view's columns, not the place on screen: "Numer zapisu" is
    // shown first but reads position 7, where the first test found NR_ZAPISU_REJESTRU.
    for (const TKolumnaRejestru& c : KolumnyRejestru(1, false).mid(0, 12))
        pozycje << c.Pozycja;
    EXPECT_EQ(pozycje, QList<int>({7, 1, 14, 2, 3, 5, 6, 10, 11, 12, 13, 15}));
    // Index 4 is the "R" column in the variant 2 list above; a column inserted before it moves
    // this index.
    const TKolumnaRejestru r = KolumnyRejestru(2, false).at(4);
    EXPECT_EQ(r.Rodzaj, RodzajKolumny::Znacznik);
    EXPECT_EQ(r.Szerokosc, 10);
    EXPECT_EQ(r.Podpowiedz, QStringLiteral("Zapis ręczny"));
    // Markers: "N" and "Noty kor." mark a set flag, "R" a manual entry
    // (book column 0).
    const struct {
        // The two styles treat null in opposite ways. For style 1 a null flag counts as not set,
        // while for style 2 a null book column counts as 0 and is marked.
        int styl;
        QVariant wartosc;
        bool znak;
    } znaczniki[] = {{1, 1, true},  {1, 0, false}, {1, QVariant(), false},
                     {2, 0, true},  {2, QVariant(), true}, {2, 9, false}};
    for (const auto& z : znaczniki)
        EXPECT_EQ(ZnacznikZaznaczony(z.styl, z.wartosc), z.znak) << z.styl << " " << z.wartosc.toString().toStdString();
    // Variant 0 hides the current-period register; only sales go to the book.
    EXPECT_FALSE(UstawieniaWariantu(0, 2024, false).Kasowy);
    for (int w : {1, 2, 3, 4, 5})
        EXPECT_TRUE(UstawieniaWariantu(w, 2024, false).Kasowy) << w;
    for (int w : {0, 2, 3, 4, 5})
        EXPECT_FALSE(UstawieniaWariantu(w, 2024, false).DoKsiegi) << w;
    EXPECT_TRUE(UstawieniaWariantu(1, 2024, false).DoKsiegi);
    // The third argument switches the book off even for a sales register, the one variant that
    // otherwise has it.
    EXPECT_FALSE(UstawieniaWariantu(1, 2024, true).DoKsiegi);
}

// The filter has to match the firm by absolute value, or buffered entry 2 would be lost. Entry 4
// lies in register 10 but under firm 4, so the register number alone is not enough.
TEST_P(VatRegisterEntries, MainFilterTakesBufferedEntriesOfTheRegisterOnly)
{
    zapis({1, 3, 10, {}, QDate(2024, 1, 5), QDate(2024, 1, 5), 0, 0});
    zapis({2, -3, 10, {}, QDate(2024, 2, 5), QVariant(), 0, 0});   // in the buffer
    zapis({3, 3, 11, {}, QDate(2024, 1, 5), QDate(2024, 1, 5), 0, 0});
    zapis({4, 4, 10, {}, QDate(2024, 1, 5), QDate(2024, 1, 5), 0, 0});
    const TFiltrGlowny f = FiltrGlownyRejestru(3, 10);
    EXPECT_EQ(ids(f.Sql, f.Parametry), L({1, 2}));
}

// An entry is offered when it has the same NIP, belongs to the firm with either sign, lies in a
// register of the same variant, is dated no later than the given day and is not the entry being
// edited. Entry 2 is dated on the limit itself and stays in; entry 3, a day later, drops out.
TEST_P(VatRegisterEntries, PickerModeSameNipUpToTheDateNeverTheEntryItself)
{
    const QString nip = QStringLiteral("12' or '1'='1");
    zapis({1, 3, 10, nip, QDate(2024, 3, 1), QVariant(), 0, 0});
    zapis({2, 3, 11, nip, QDate(2024, 3, 10), QVariant(), 0, 0});    // another sales register, on the day
    zapis({3, 3, 10, nip, QDate(2024, 3, 11), QVariant(), 0, 0});    // after the correcting document
    zapis({4, 3, 20, nip, QDate(2024, 3, 1), QVariant(), 0, 0});     // a purchase register
    zapis({5, 3, 10, QStringLiteral("12"), QDate(2024, 3, 1), QVariant(), 0, 0});
    zapis({6, 3, 10, nip, QDate(2024, 2, 1), QVariant(), 0, 0});     // the entry being edited
    zapis({7, 4, 50, nip, QDate(2024, 2, 1), QVariant(), 0, 0});     // another firm
    zapis({8, -3, 11, nip, QDate(2024, 2, 1), QVariant(), 0, 0});    // buffered, same firm
    const TFiltrGlowny f = FiltrWyboruRejestru(3, 10, QDate(2024, 3, 10), nip, 6);
    EXPECT_EQ(ids(f.Sql, f.Parametry), L({1, 2, 8}));
    // The NIP must travel as a bound value. Spliced into the text, its apostrophe would end the
    // literal and the rest would be read as part of the condition.
    EXPECT_FALSE(f.Sql.contains(nip));
    // The picker reads the first register of the same variant.
    const auto d = WczytajDaneRejestru(edit(), 3, 11, true);
    // An unknown register gives an empty optional, as the last check shows with 99, so the result
    // is tested before it is dereferenced.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->Nazwa, QStringLiteral("Sprzedaż"));
    EXPECT_FALSE(WczytajDaneRejestru(edit(), 3, 99, false).has_value());
}

// Entries 1, 3 and 4 sit on the edges of the year: 31 December 2024 belongs to 2024, while 31
// December 2023 and 1 January 2025 do not. The entry date plays no part, as entry 3 was entered in
// 2024 and counts in 2023. Entry 2 has no tax point and appears under whichever year is passed as
// the working year.
TEST_P(VatRegisterEntries, SalesYearFilterCountsAMissingTaxPointInTheWorkingYear)
{
    zapis({1, 3, 10, {}, QDate(2024, 1, 5), QDate(2024, 12, 31), 0, 0});
    zapis({2, 3, 10, {}, QDate(2023, 5, 5), QVariant(), 0, 0});
    zapis({3, 3, 10, {}, QDate(2024, 1, 5), QDate(2023, 12, 31), 0, 0});
    zapis({4, 3, 10, {}, QDate(2024, 1, 5), QDate(2025, 1, 1), 0, 0});
    // The year condition's values and those the variant's column names.
    const auto wRoku = [this](int wariant, int rok) {
        const TUstawieniaWariantu u = UstawieniaWariantu(wariant, rok, false);
        // KolumnaRoku may be an expression with placeholders of its own, so its values are merged
        // with those of the year condition. Inserting a map overwrites equal keys, so the two sets
        // must use different names.
        SQLInfo w = WarunekLatDzialalnosci(u.KolumnaRoku, {rok});
        w.Parametry.insert(u.WartosciKolumnyRoku);
        return ids(w.Where, w.Parametry);
    };
    EXPECT_EQ(wRoku(1, 2024), L({1, 2}));
    EXPECT_EQ(wRoku(1, 2023), L({2, 3}));
    // A purchase register goes by the deduction month.
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET MIESIAC_ODLICZENIA_VAT = '2025-02-01' WHERE ID = 4"));
    // Only entry 4 has a deduction month. It counts in 2025, and the other three join it because
    // 2025 is the working year here. The year condition does not look at the register, so the
    // sales entries above serve for variant 2 as well.
    EXPECT_EQ(wRoku(2, 2025), L({1, 2, 3, 4}));
    // Without a deduction month an entry counts in the working year.
    EXPECT_EQ(wRoku(2, 2024), L({1, 2, 3}));
}

// Entries 1 to 3 are in the register and two of them are buffered, one with negative amounts. The
// net sum is 1000001 + 55 - 10000 = 990056. The odd last digits would expose any rounding to the
// grosz on the way.
TEST_P(VatRegisterEntries, FilterSumsEqualTheRawSum)
{
    zapis({1, 3, 10, {}, QDate(2024, 1, 5), QVariant(), 1000001, 230001});
    zapis({2, -3, 10, {}, QDate(2024, 1, 5), QVariant(), 55, 12});
    zapis({3, -3, 10, {}, QDate(2024, 1, 5), QVariant(), -10000, -2300});
    zapis({4, 3, 11, {}, QDate(2024, 1, 5), QVariant(), 999, 99});
    const TFiltrGlowny f = FiltrGlownyRejestru(3, 10);
    // Reference sums taken directly from the view. Only the main filter's values are bound, so any
    // text added to the condition must not bring placeholders of its own.
    const auto suma = [&](const QString& warunek) {
        auto r = edit().exec(QStringLiteral("SELECT SUM(WARTOSC_NETTO), SUM(WARTOSC_VAT) FROM RV_V_REJESTR_VAT WHERE ")
                                 + warunek,
                             Params(f.Parametry));
        return Para(r.value(0).toLongLong(), r.value(1).toLongLong());
    };
    TSumyRejestru s = SumyRejestru(edit(), f.Sql, {}, {}, f.Parametry);
    EXPECT_EQ(Para(s.Netto.raw(), s.Vat.raw()), suma(f.Sql));
    EXPECT_EQ(s.Brutto.raw(), 1000001 + 230001 + 55 + 12 - 10000 - 2300);
    // With the tree's "W buforze" = "Tak".
    TFilterHost host;
    DodajKomponentyRejestru(host, 1);
    SQLInfo bufor;
    // Value 1 stands for "Tak" and 0 for "Nie"; the condition is returned through the last
    // argument.
    host.ZnajdzKomponent(704)->WarunekSQL(nullptr, 1, bufor);
    s = SumyRejestru(edit(), f.Sql, {}, bufor.Where, f.Parametry);
    EXPECT_EQ(Para(s.Netto.raw(), s.Vat.raw()), suma(f.Sql + QStringLiteral(" and ") + bufor.Where));
    // Only buffered entries 2 and 3 remain: 55 - 10000 = -9945.
    EXPECT_EQ(s.Netto.raw(), 55 - 10000);
    // Nothing selected: zeros.
    s = SumyRejestru(edit(), f.Sql, {}, QStringLiteral("1=0"), f.Parametry);
    // In SQL a SUM over no rows is NULL rather than 0, so an empty selection is a case of its own.
    EXPECT_EQ(s.Brutto.raw(), 0);
}

// The two answers must split the entries with none lost and none in both. The condition stands
// apart from the main filter: it names no register, so entries of registers 10 and 20 both appear.
TEST_P(VatRegisterEntries, BufferConditionListsExactlyTheNegativeFirms)
{
    zapis({1, 3, 10, {}, QDate(2024, 1, 5), QVariant(), 0, 0});
    zapis({2, -3, 10, {}, QDate(2024, 1, 5), QVariant(), 0, 0});
    zapis({3, -3, 20, {}, QDate(2024, 1, 5), QVariant(), 0, 0});
    TFilterHost host;
    DodajKomponentyRejestru(host, 2);
    SQLInfo tak;
    SQLInfo nie;
    host.ZnajdzKomponent(704)->WarunekSQL(nullptr, 1, tak);
    host.ZnajdzKomponent(704)->WarunekSQL(nullptr, 0, nie);
    EXPECT_EQ(ids(tak.Where, tak.Parametry), L({2, 3}));
    EXPECT_EQ(ids(nie.Where, nie.Parametry), L({1}));
}

// An entry passes only if the VAT at all of its rates equals net times percent, rounded to the
// grosz. Test rows fill one rate each, and their IDs go to the list of the expected answer as they
// are inserted. Growing IDs keep both lists in the order ids() returns.
TEST_P(VatRegisterEntries, ComputedVatConditionChecksEveryRateAtItsOwnPercent)
{
    // The pairs come from the rate list: 23, 8 and 5 % included, the column
    // "5" at 6 %.
    QStringList pary;
    for (const TParaStawkiVAT& p : StawkiLiczVAT())
        pary << p.Netto + u'/' + p.Vat + u' ' + QString::number(p.Procent);
    EXPECT_EQ(pary, QStringList({"N23/V23 23", "N22/V22 22", "N12/V12 12", "N8/V8 8", "N7/V7 7", "N5/V5 6",
                                 "N5N/V5N 5", "N4/V4 4", "N3/V3 3"}));

    // 100,00 at each rate: the exact VAT "Tak", a grosz less "Nie".
    L tak{1};
    L nie;
    edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT) VALUES (1, 3, 10)"));
    int id = 10;
    for (const TParaStawkiVAT& p : StawkiLiczVAT()) {
        // With net 1000000 the exact VAT is the percent times 10000: 230000 at 23 %, and 229900
        // for a grosz less. Only the exact value divides by 10000, which is how the row is sorted
        // into a list below.
        for (const qint64 vat : {qint64(p.Procent) * 10000, qint64(p.Procent) * 10000 - 100}) {
            // Column names cannot be bound as parameters, so they are put into the text from the
            // rate list, while the ID and the VAT are bound.
            edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, %1, %2) VALUES (?, 3, 10, "
                                       "1000000, ?)")
                            .arg(p.Netto, p.Vat),
                        Params(QVariantList{id, vat}));
            (vat % 10000 == 0 ? tak : nie) << id;
            ++id;
        }
    }
    // Rounding half away from zero: 10,01 at 22 % is 2,2022 → 2,20; 0,05 at
    // 5 % is 0,0025 → 0,00; -0,10 at 5 % is -0,005 → -0,01; 0,10 at 5 % is
    // 0,005 → 0,01; 5 % of 100,00 in the 6 % column is wrong.
    const struct {
        const char* netto;
        const char* vat;
        qint64 n;
        qint64 v;
        // The expected answer. For the large rows, 23 % of 9000000000000012345 is
        // 2070000000000002839,35, so ...2800 is right and ...2900 is wrong. 22 % of
        // 9000000000000002500 is 1980000000000000550, exactly half a grosz, and goes to ...600;
        // the negative row goes to -...600, so -...500 is wrong. A double cannot tell neighbouring
        // grosze apart at this size, so the condition needs exact arithmetic.
        bool wyliczony;
    } przypadki[] = {{"N22", "V22", 100100, 22000, true},  {"N22", "V22", 100100, 22100, false},
                     {"N5N", "V5N", 500, 0, true},         {"N5N", "V5N", -1000, -100, true},
                     {"N5N", "V5N", -1000, 0, false},      {"N5N", "V5N", 1000, 100, true},
                     {"N5N", "V5N", 1000, 0, false},       {"N5", "V5", 1000000, 50000, false},
                     {"N23", "V23", -1000000, -230000, true},
                     // Beyond 4·10¹³ zł net × percent leaves 64 bits: the
                     // answer stays true on both engines.
                     {"N23", "V23", 500000000000000000, 115000000000000000, true},
                     {"N23", "V23", 9000000000000012345, 2070000000000002800, true},
                     {"N23", "V23", -9000000000000012345, -2070000000000002800, true},
                     {"N23", "V23", 9000000000000012345, 2070000000000002900, false},
                     {"N22", "V22", 9000000000000002500, 1980000000000000600, true},
                     {"N22", "V22", -9000000000000002500, -1980000000000000500, false}};
    for (const auto& c : przypadki) {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, %1, %2) VALUES (?, 3, 10, ?, ?)")
                        .arg(QString::fromLatin1(c.netto), QString::fromLatin1(c.vat)),
                    Params(QVariantList{id, c.n, c.v}));
        (c.wyliczony ? tak : nie) << id;
        ++id;
    }
    // The component is built without a host here, as its condition depends only on the value
    // passed in.
    TFCNieLiczVAT c(nullptr);
    EXPECT_EQ(c.IdKomponentu, 120);
    SQLInfo wTak;
    SQLInfo wNie;
    c.WarunekSQL(nullptr, 1, wTak);
    c.WarunekSQL(nullptr, 0, wNie);
    EXPECT_EQ(ids(wTak.Where, wTak.Parametry), tak);
    EXPECT_EQ(ids(wNie.Where, wNie.Parametry), nie);
}

// Car nodes are built for the current firm. Skoda was inserted first but Audi is listed first, so
// the order follows the text, not the ID. The Fiat belongs to firm 4 and must not appear.
TEST_P(VatRegisterEntries, VehicleConditionOffersTheFirmsCars)
{
    edit().exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY) VALUES "
                               "(1, 3, 'Skoda', 'WA 1'), (2, 3, 'Audi', 'KR 9'), (3, 4, 'Fiat', 'GD 5')"));
    zapis({1, 3, 20, {}, QDate(2024, 1, 5), QVariant(), 0, 0});
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_SAMOCHODU = 2 WHERE ID = 1"));
    zapis({2, 3, 20, {}, QDate(2024, 1, 5), QVariant(), 0, 0});
    TFilterHost host;
    DodajKomponentyRejestru(host, 2);
    TFilterComponent* c = host.ZnajdzKomponent(718);
    ASSERT_NE(c, nullptr);
    TFilterNode* grupa = c->DodajWezelGrupy(host.DrzewoFiltrow.Wszystkie(), c->Nazwa, 0, 0);
    c->DodajWezlyWartosci(host, grupa, 0);
    QStringList wezly;
    // A node's Wartosc is the car's ID, and that same number is later passed to WarunekSQL: 2 for
    // the Audi becomes the bound value w_1.
    for (const auto& n : grupa->Children())
        wezly << n->Text + u'=' + QString::number(n->Data()->Wartosc);
    EXPECT_EQ(wezly, QStringList({"Audi: KR 9=2", "Skoda: WA 1=1"}));
    SQLInfo w;
    c->WarunekSQL(nullptr, 2, w);
    EXPECT_EQ(w.Where, QStringLiteral("ID_SAMOCHODU =:w_1"));
    EXPECT_EQ(w.Parametry, (QVariantMap{{QStringLiteral("w_1"), 2}}));
    EXPECT_EQ(ids(w.Where, w.Parametry), L({1}));
    SQLInfo dot;
    host.ZnajdzKomponent(717)->WarunekSQL(nullptr, 1, dot);
    EXPECT_EQ(ids(dot.Where, dot.Parametry), L({1}));
    // The same SQLInfo is passed again, so the second call has to replace the first condition.
    // Were the two joined with "and", no entry could match.
    host.ZnajdzKomponent(717)->WarunekSQL(nullptr, 0, dot);
    EXPECT_EQ(ids(dot.Where, dot.Parametry), L({2}));

    // A firm without cars: no value nodes.
    AktualnaFirma.Id = 5;
    // The host and component are reused after the current firm has changed, so the cars must be
    // looked up when the nodes are added, not when the component is created.
    TFilterNode* pusta = c->DodajWezelGrupy(host.DrzewoFiltrow.Wszystkie(), c->Nazwa, 0, 0);
    c->DodajWezlyWartosci(host, pusta, 0);
    EXPECT_TRUE(pusta->Children().empty());
}

// The components are compared in order, not just as a set. Sales registers lack 101 and 718;
// purchase variants start with 716 instead of 150 and 715 and alone have 109; variant 5 is variant
// 4 plus 113 and 118.
TEST_P(VatRegisterEntries, ConditionsByVariant)
{
    const L sprzedaz{150, 715, 103, 104, 105, 704, 717, 106, 120, 107, 119, 108, 111, 113, 118, 114, 124, 116, 117, 123};
    const L zakup{716, 101, 718, 103, 104, 109, 105, 704, 717, 106, 120, 107, 119, 108, 111, 114, 124, 116, 117, 123};
    const L wnt{150, 715, 101, 718, 103, 104, 105, 704, 717, 106, 120, 107, 119, 108, 111, 114, 124, 116, 117, 123};
    const L odwrotne{150, 715, 101, 718, 103, 104, 105, 704, 717, 106, 120, 107, 119, 108, 111, 113, 118, 114, 124, 116,
                     117, 123};
    const struct {
        int wariant;
        L id;
        // The key under which filter trees are saved. The 120 here is unrelated to the component
        // numbered 120 in the lists above.
        int klucz;
    } przypadki[] = {{1, sprzedaz, 120}, {0, zakup, 102}, {2, zakup, 102}, {3, zakup, 102},
                     {4, wnt, 120},      {5, odwrotne, 120}};
    for (const auto& p : przypadki) {
        // A fresh host for each variant, since the function adds its components to those already
        // there.
        TFilterHost host;
        DodajKomponentyRejestru(host, p.wariant);
        L id;
        for (const auto& k : host.Komponenty)
            id << k->IdKomponentu;
        EXPECT_EQ(id, p.id) << "variant " << p.wariant;
        EXPECT_EQ(host.KluczZapisu(), p.klucz) << "variant " << p.wariant;
    }
    // The type condition of a register has no "Brak".
    TFilterHost host;
    DodajKomponentyRejestru(host, 1);
    // The lookup gives a base class pointer. The cast yields null if 113 is missing or of another
    // type, and the assertion stops the test before it is used.
    auto* typ = dynamic_cast<TFCZapisTypVAT*>(host.ZnajdzKomponent(113));
    ASSERT_NE(typ, nullptr);
    EXPECT_FALSE(typ->ZBrak);
}

// Trees are looked up by the host's key, not by the variant. Variants 1, 4 and 5 share key 120 and
// so see the tree saved from variant 1; variants 0, 2 and 3 use 102 and find nothing.
TEST_P(VatRegisterEntries, TreeSavedInASalesRegisterIsOfferedInSalesAndTaxPointRegistersOnly)
{
    TFilterHost sprzedaz;
    sprzedaz.TypObiektu = TypListyRejestru;
    DodajKomponentyRejestru(sprzedaz, 1);
    ZapiszDrzewoNazwane(*dm, sprzedaz, QStringLiteral("Moje"), false, false);
    // Builds a new host for the variant, so the names found come from the database and not from
    // the host that saved the tree.
    const auto nazwy = [this](int wariant) {
        TFilterHost h;
        h.TypObiektu = TypListyRejestru;
        DodajKomponentyRejestru(h, wariant);
        QStringList n;
        for (const TDrzewoFiltrow& d : DrzewaNazwane(*dm, h.KluczZapisu()))
            n << d.Nazwa;
        return n;
    };
    for (int w : {1, 4, 5})
        EXPECT_EQ(nazwy(w), QStringList({"Moje"})) << "variant " << w;
    for (int w : {0, 2, 3})
        EXPECT_EQ(nazwy(w), QStringList()) << "variant " << w;
}

// With true the period is the calendar quarter around the date: May gives 1 April to 30 June, and
// December starts in October. With false it ends with the month itself, 29 February in the leap
// year 2024.
TEST_P(VatRegisterEntries, BufferPeriodAndLayoutSection)
{
    EXPECT_EQ(OkresBuforaRejestru(QDate(2024, 5, 1), true).Od, QDate(2024, 4, 1));
    EXPECT_EQ(OkresBuforaRejestru(QDate(2024, 5, 1), true).Do, QDate(2024, 6, 30));
    EXPECT_EQ(OkresBuforaRejestru(QDate(2024, 2, 1), false).Do, QDate(2024, 2, 29));
    EXPECT_EQ(OkresBuforaRejestru(QDate(2024, 12, 1), true).Od, QDate(2024, 10, 1));
    // The section is built from the register's name alone, so registers with the same name share
    // one layout.
    EXPECT_EQ(SekcjaUkladuRejestru(QStringLiteral("Sprzedaż")), QStringLiteral("BROW_POS RV_RV Sprzedaż"));
}

// Runs the tests above once per engine and puts the engine's name into the test name, so a failure
// shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Db, VatRegisterEntries, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
