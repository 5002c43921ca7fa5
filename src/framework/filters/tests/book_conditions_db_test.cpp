// SPDX-License-Identifier: GPL-3.0-or-later
// What each book and register condition selects from the book fixture on
// both engines, code by code.
#include "book_fixture.h"
#include "core/common/formatter.h"
#include "framework/filters/tree_filter.h"

namespace {

using qx::SQLInfo;
using qx::test::WartosciFiltru;
using qx::test::Wezly;
using L = QList<int>;

// A test builds a condition on the shared host, turns a code into SQL with warunek(), runs it
// through ids() and compares the keys that come back with a list worked out from the fixture's
// rows. Captions are checked apart from that, through drzewo() for the tree and WartosciFiltru()
// for the dialog. The results also hang on global state: today's date, the working month and the
// kind of firm. A test therefore sets that state before it asks for SQL or nodes, and the order of
// its steps matters. Changing a fixture row shifts the expected lists here.
class BookConditions : public qx::test::BookFixture {
protected:
    // The list type 8 is the starting point of each test. A test that needs another list window
    // sets its own value, and puts 8 back if later steps count on it.
    void SetUp() override
    {
        BookFixture::SetUp();
        host.TypObiektu = 8;
    }
    // The value nodes a condition adds under a fresh caption node.
    QStringList drzewo(qx::TFilterComponent& c, int tag = 0)
    {
        // A new group on each call keeps the nodes of two calls apart, so one condition can be
        // listed again after the month or the list type has changed.
        qx::TFilterNode* group = c.DodajWezelGrupy(host.DrzewoFiltrow.Wszystkie(), c.Nazwa, 0, 0);
        c.DodajWezlyWartosci(host, group, tag);
        return Wezly(group);
    }
    // Conditions are given the address of this host, so a new TypObiektu takes effect in the next
    // SQL or nodes they build, without constructing them again.
    qx::TFilterHost host;
};

// One code and the keys it must select. ids() sorts by key and the lists are compared in order, so
// write expected in ascending order.
struct Kod {
    int code;
    L expected;
};

TEST_P(BookConditions, DirectionSettlementAndArt24d)
{
    qx::TFCPR pr(&host);
    qx::TFCRozliczenie rozliczenie(&host);
    qx::TFCArt24D art24d(&host);
    EXPECT_EQ(pr.IdKomponentu, 112);
    EXPECT_EQ(rozliczenie.IdKomponentu, 111);
    EXPECT_EQ(art24d.IdKomponentu, 127);
    // For the direction, -1 gives the same rows as 2, the purchases, while in the settlement
    // condition below -1 selects everything. Unknown code 99 there also leaves the list
    // unfiltered.
    for (const Kod& k : {Kod{1, {1, 2, 3, 4, 9, 12, 13}}, Kod{2, {5, 6, 7, 8, 10, 11}}, Kod{-1, {5, 6, 7, 8, 10, 11}}})
        EXPECT_EQ(wybrane(pr, k.code), k.expected) << "TFCPR " << k.code;
    // Today is 10 March 2024.
    for (const Kod& k : {Kod{1, {4}}, Kod{2, {3, 6, 7, 8, 9, 10, 11, 12, 13}}, Kod{3, {1, 2, 5}}, Kod{4, {1, 5}},
                         Kod{5, {2}}, Kod{-1, wszystkie()}, Kod{99, wszystkie()}})
        EXPECT_EQ(wybrane(rozliczenie, k.code), k.expected) << "TFCRozliczenie " << k.code;
    // Working month March 2024, then February: the operations of that month.
    UstawMiesiac(QDate(2024, 3, 1));
    // Code 2 takes the entries that have an operation in whatever month, and 3 and 4 split those
    // of the working month by amount. In March entry 5 has 5000 and goes to 3, entry 10 has 0 and
    // goes to 4, and entry 8, whose operation is dated 29 February, is in neither.
    for (const Kod& k : {Kod{1, {6}}, Kod{2, {5, 8, 10}}, Kod{3, {5}}, Kod{4, {10}}, Kod{-1, wszystkie()}})
        EXPECT_EQ(wybrane(art24d, k.code), k.expected) << "TFCArt24D " << k.code;
    // The same condition object now answers for February: the month is read when the SQL is built,
    // not when the condition is constructed. Only entry 8 has an operation then, and its amount is
    // 100, so code 4 stays empty.
    UstawMiesiac(QDate(2024, 2, 1));
    EXPECT_EQ(wybrane(art24d, 3), L({8}));
    EXPECT_EQ(wybrane(art24d, 4), L());
    // "<>" wraps in NOT ( ): an operation without an entry does not make it
    // select nothing.
    SQLInfo info;
    // This is the way in for a typed filter line: code and operator arrive as text. The result
    // must be the exact complement of code 2, ten of the thirteen entries.
    art24d.WarunekSQLWartosci(QStringLiteral("2"), QStringLiteral("<>"), info);
    EXPECT_EQ(ids(info), poza({5, 8, 10}));
}

TEST_P(BookConditions, YesNoFlagsAndTheBufferAndCarryOverMarks)
{
    qx::TFCBool trojstronna(&host, QStringLiteral("Trojstronna"), QStringLiteral("Trans. trójstronna"), 114, 1);
    // The first argument may be an SQL expression, not just a column. For entry 9 with firm -11 it
    // gives (-1 - 1) / -2 = 1, and for firm 11 it gives (1 - 1) / -2 = 0, so the sign of the firm
    // id marks the buffer.
    qx::TFCBool bufor(&host, QStringLiteral("((sign(ID_FIRMY)-1)/(-2))"), QStringLiteral("W buforze"), 704, 1);
    qx::TFCZPrzeniesienia przeniesienie(&host, QStringLiteral("Renumeruj"), QStringLiteral("Z przeniesienia"), 121, 1);
    // Same column and id as the first condition, but with 2 as the last argument: code 1 must then
    // build no condition at all.
    qx::TFCBool innyTryb(&host, QStringLiteral("Trojstronna"), QStringLiteral("Trans. trójstronna"), 114, 2);
    EXPECT_EQ(wybrane(trojstronna, 1), L({1}));
    EXPECT_EQ(wybrane(trojstronna, 0), poza({1}));
    EXPECT_EQ(wybrane(bufor, 1), L({9}));
    EXPECT_EQ(wybrane(bufor, 0), poza({9}));
    // "Tak" of "Z przeniesienia": the rows not renumbered, 0 or empty.
    EXPECT_EQ(wybrane(przeniesienie, 1), L({9, 10}));
    // The meaning is turned round compared with TFCBool: here "Nie" takes the rows where the
    // column is set to something other than 0.
    EXPECT_EQ(wybrane(przeniesienie, 0), poza({9, 10}));
    EXPECT_EQ(warunek(innyTryb, 1).Where, QString());
    EXPECT_EQ(drzewo(trojstronna), QStringList({"Tak=1", "Nie=0"}));
    EXPECT_EQ(WartosciFiltru(przeniesienie), QStringList({"Tak=1", "Nie=0"}));
}

TEST_P(BookConditions, VatTypesWithTheirArticleParts)
{
    // Codes 106 and 108 narrow types 6 and 8 to the rows with ART28ART100 = 1. Type 8 finds
    // entries 3 and 4, while 108 keeps only 3, because entry 4 has 0 there. Entry 8 has null and
    // so drops out of 106.
    qx::TFCZapisTypVAT typ(&host, true);
    EXPECT_EQ(typ.IdKomponentu, 113);
    // A sale or purchase without a type counts as a domestic one.
    for (const Kod& k : {Kod{0, {9}}, Kod{1, {1, 2, 12, 13}}, Kod{4, {5, 6}}, Kod{108, {3}}, Kod{106, {7}},
                         Kod{8, {3, 4}}, Kod{6, {7, 8}}, Kod{10, {10}}, Kod{5, {11}}, Kod{2, {}}, Kod{-1, wszystkie()}})
        EXPECT_EQ(wybrane(typ, k.code), k.expected) << "TFCZapisTypVAT " << k.code;
    // The OR inside code 1 stays inside it, whoever joins it with AND.
    qx::SQLInfo w = warunek(typ, 1);
    // AND binds tighter than OR, so without brackets one arm of the OR would escape the added test
    // and let sales through. The AND is tried on both sides, because each side would free a
    // different arm.
    w.Where += QStringLiteral(" and kierunek=2");
    EXPECT_EQ(ids(w), L());
    w = warunek(typ, 1);
    w.Where = QStringLiteral("kierunek=2 and ") + w.Where;
    EXPECT_EQ(ids(w), L());
}

TEST_P(BookConditions, VatDeductionAndTheDefinedDates)
{
    // Code 4 is the whole of "no deduction", and 6, 7 and 5 divide it by BEZ_ODLICZENIA_TYP: 1 is
    // entry 6, 2 is entry 7, and 0 or null are entries 8 and 11. Code 0 finds the entries that
    // have no deduction value.
    qx::TFCZapisOdliczenieVAT odliczenie(&host);
    for (const Kod& k : {Kod{1, {5}}, Kod{2, {10}}, Kod{4, {6, 7, 8, 11}}, Kod{6, {6}}, Kod{7, {7}}, Kod{5, {8, 11}},
                         Kod{0, {1, 2, 3, 4, 9, 12, 13}}, Kod{-1, wszystkie()}})
        EXPECT_EQ(wybrane(odliczenie, k.code), k.expected) << "TFCZapisOdliczenieVAT " << k.code;

    qx::TFCDataNaliczeniaVAT naliczenie(&host);
    qx::TFCMiesiacOdliczeniaVAT moment(&host);
    EXPECT_EQ(naliczenie.IdKomponentu, 715);
    EXPECT_EQ(moment.IdKomponentu, 716);
    EXPECT_EQ(wybrane(naliczenie, 1), L({1}));
    EXPECT_EQ(wybrane(naliczenie, 2), poza({1}));
    EXPECT_EQ(wybrane(moment, 1), L({6, 7, 8}));
    // The lists offer only 1 and 2 for this condition. Code 7 is neither, and it must select the
    // rows without a month.
    EXPECT_EQ(wybrane(moment, 7), poza({6, 7, 8}));

    // Today's month (March) and a month of every year.
    qx::TFCZapisMiesiacOdliczeniaVAT miesiac(&host);
    // Entry 8 has its month in 2023 and entry 7 in 2024, yet 20 and 103 find both: only the month
    // number is compared, even for "today's month".
    EXPECT_EQ(miesiac.IdKomponentu, 109);
    for (const Kod& k : {Kod{20, {7, 8}}, Kod{101, {6}}, Kod{103, {7, 8}}, Kod{112, {}}, Kod{0, wszystkie()}})
        EXPECT_EQ(wybrane(miesiac, k.code), k.expected) << "TFCZapisMiesiacOdliczeniaVAT " << k.code;
}

TEST_P(BookConditions, BookColumnsInEitherLayoutAndTheLumpSumRates)
{
    // The name of this condition depends on the kind of firm, which the fixture sets to 1. For
    // each other kind below, the kind is set first and a new condition is constructed after it.
    qx::TFCZapisKolumna kolumna(&host);
    EXPECT_EQ(kolumna.Nazwa, QStringLiteral("Kolumna"));
    EXPECT_EQ(kolumna.IdKomponentu, 102);
    // Any of the six columns of an entry (entry 8 has column 11 in its fifth).
    for (const Kod& k : {Kod{7, {1, 3, 4, 9}}, Kod{8, {2}}, Kod{10, {5}}, Kod{11, {8}}, Kod{12, {7}}, Kod{13, {6}},
                         Kod{14, {6, 8}}, Kod{16, {8, 10}}, Kod{-1, wszystkie()}})
        EXPECT_EQ(wybrane(kolumna, k.code), k.expected) << "TFCZapisKolumna " << k.code;

    // The newer layout (2024): "12 - wynagrodzenia" is stored column 13.
    EXPECT_EQ(drzewo(kolumna),
              QStringList({"Wszystkie=-1", "7   - sprzedaż towarów i usług=7", "8   - inne przychody=8",
                           "10 - zakup towarów=10", "11 - koszty uboczne zakupu=11", "12 - wynagrodzenia=13",
                           "13 - pozostałe koszty=14", "15 - inne=16", "!12! - ze starego wzoru księgi=12"}));
    // The dialog pads the number on the left (" 7 - "), the tree pads it on the right ("7   - ").
    // The two texts are built differently, so both are pinned.
    EXPECT_EQ(WartosciFiltru(kolumna).mid(0, 3),
              QStringList({" 7 - sprzedaż towarów i usług=7", " 8 - inne przychody=8", "10 - zakup towarów=10"}));
    // In May 2006 the older layout applies, where the printed number equals the stored column. The
    // first five nodes are the same in both layouts, so the comparison starts at index 5, the
    // first one that differs.
    UstawMiesiac(QDate(2006, 5, 1));
    EXPECT_EQ(drzewo(kolumna).mid(5),
              QStringList({"12 - koszty reprezentacji i reklamy=12", "13 - wynagrodzenia=13",
                           "14 - pozostałe koszty=14", "16 - inne=16"}));

    // Business-event templates keep one column.
    host.TypObiektu = qx::TypListyZdarzen;
    // The SQL has to be built while TypObiektu names the template list, since the same code on
    // list 8 looks through six columns. The 7 is the key of the event with column 10, not of a
    // book entry.
    EXPECT_EQ(ids(warunek(kolumna, 10), QStringLiteral("RV_ZDARZENIE_GOSPODARCZE")), L({7}));
    host.TypObiektu = 8;

    qx::AktualnaFirma.IdRodzaju = 2;
    qx::TFCZapisKolumna najem(&host);
    EXPECT_EQ(najem.Nazwa, QStringLiteral("Rodzaj zapisu"));
    EXPECT_EQ(drzewo(najem), QStringList({"Wszystkie=-1", "Przychód=1", "Rozchód=2"}));
    EXPECT_EQ(WartosciFiltru(najem), QStringList({" Wszystkie=-1", " Przychód=1", " Rozchód=2"}));

    // Lump sum: the rate columns of the register's view.
    qx::AktualnaFirma.IdRodzaju = 3;
    // The position in the array is the code: 8.5 is code 1, 3 is code 3, 10 is code 6. The source
    // is set before the condition is created, and TearDown() clears it.
    qx::UstawZrodloStawekRyczaltu([] { return std::array<double, 6>{8.5, 5.5, 3, 17, 15, 10}; });
    qx::TFCZapisKolumna ryczalt(&host);
    EXPECT_EQ(ryczalt.Nazwa, QStringLiteral("Rodzaj przychodu"));
    const QString v = QStringLiteral("RV_V_ZAPIS_RYCZALT");
    // Entry 12 has amounts at rates 1 and 3 and entry 13 only at 3, so code 3 finds both. There
    // are six rates, so 7 matches none of them and must leave the view unfiltered.
    for (const Kod& k : {Kod{1, {12}}, Kod{3, {12, 13}}, Kod{2, {}}, Kod{7, ids(QString(), v)}})
        EXPECT_EQ(ids(warunek(ryczalt, k.code), v), k.expected) << "lump sum " << k.code;
    // Checks the view itself: the amount stored beside column 3 must appear under ST3 and the one
    // beside column 1 under ST1, whatever pair of columns the entry kept them in.
    EXPECT_EQ(ids(QStringLiteral("ST3 = 5000 and ST1 = 10000"), v), L({12}));
    // Rates are shown with the program's decimal separator, so the expected captions are put
    // together from it and not written with a fixed comma or point.
    const QString sep = QString(qx::SeparatorDziesietny());
    EXPECT_EQ(drzewo(ryczalt), QStringList({"Wszystkie=-1", "Usługi -  8" + sep + "50%=1", "Produkcja -  5" + sep + "50%=2",
                                            "Handel -  3" + sep + "00%=3", "Załącznik 2 - 17" + sep + "00%=4",
                                            "Wolny zawód - 15" + sep + "00%=5", "10 % - 10" + sep + "00%=6"}));
    EXPECT_EQ(WartosciFiltru(ryczalt).front(), " Usługi -  8" + sep + "50%=1");

    // A kind of firm with no columns gives a condition with an empty name and no values, in the
    // tree and in the dialog alike.
    qx::AktualnaFirma.IdRodzaju = 0;
    qx::TFCZapisKolumna brak(&host);
    EXPECT_EQ(brak.Nazwa, QString());
    EXPECT_EQ(drzewo(brak), QStringList());
    EXPECT_EQ(WartosciFiltru(brak), QStringList());
}

TEST_P(BookConditions, PeriodsOfTheBookDate)
{
    // Today Sunday 10 March 2024, working month February 2024.
    qx::TFCOkresy okresy(&host, QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
    // Code 0 is not the same as no condition: it drops entry 11, which has no date, while unknown
    // code 999 keeps it. Codes 20 and 103 match March of any year and so take entry 4 of 2023, but
    // 30 is the working month with its year, February 2024, and finds only entry 7. Code 200 is
    // the whole working year.
    for (const Kod& k : {Kod{0, poza({11})}, Kod{10, {3, 5}}, Kod{20, {1, 2, 3, 4, 5, 6, 12, 13}}, Kod{30, {7}},
                         Kod{103, {1, 2, 3, 4, 5, 6, 12, 13}}, Kod{101, {9, 10}}, Kod{112, {8}},
                         Kod{200, {1, 2, 3, 5, 6, 7, 8, 10, 12, 13}}, Kod{999, wszystkie()}})
        EXPECT_EQ(wybrane(okresy, k.code), k.expected) << "TFCOkresy " << k.code;
    // Id 604 builds nothing.
    qx::TFCOkresy bez(&host, QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), qx::IdOkresowBezWarunku);
    // These codes all build a condition under id 105 above, so an empty text here shows that the
    // id alone switches it off.
    for (int code : {0, 10, 20, 103, 200})
        EXPECT_EQ(warunek(bez, code).Where, QString()) << code;
}

TEST_P(BookConditions, TheCurrentWeekCountsFromTheLastSunday)
{
    qx::TFCOkresy okresy(&host, QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
    // S is the last Sunday up to and including today and E is seven days later. The condition
    // leaves S out and takes E in: with S = 10 March, entry 2 of the 10th is not selected, but
    // entry 5 of the 17th is.
    const struct {
        QDate today;
        QDate s;
        L expected;
    } cases[] = {
        {QDate(2024, 3, 10), QDate(2024, 3, 10), {3, 5}},          // Sunday: Monday 11th to Sunday 17th
        {QDate(2024, 3, 11), QDate(2024, 3, 10), {3, 5}},          // Monday: the same week
        {QDate(2024, 3, 16), QDate(2024, 3, 10), {3, 5}},          // Saturday
        {QDate(2024, 3, 17), QDate(2024, 3, 17), {6}},             // the next Sunday starts the next week
        {QDate(2024, 3, 4), QDate(2024, 3, 3), {1, 2, 12, 13}},    // Sunday 10th is in Monday 4th's week
    };
    for (const auto& c : cases) {
        // Today is replaced before the week is worked out and the SQL is built, because both have
        // to see the same day.
        Dzisiaj(c.today);
        const qx::TTydzien week = qx::BiezacyTydzien(c.today);
        EXPECT_EQ(week.S, c.s) << c.today.toString().toStdString();
        EXPECT_EQ(week.E, c.s.addDays(7));
        EXPECT_EQ(wybrane(okresy, 10), c.expected) << c.today.toString().toStdString();
    }
}

TEST_P(BookConditions, EmploymentInThePeriod)
{
    // An employee counts when the time from hire to leaving overlaps the period, and a null
    // leaving date means still employed. Employee 5 has no hire date and so appears only under 0
    // and 400, which do not look at it.
    host.TypObiektu = qx::TypListyPracownikow;
    qx::TFCOkresy zatrudnieni(&host, QString(), QStringLiteral("Okresy zatrudnienia"), qx::IdOkresowZatrudnienia);
    const QString t = QStringLiteral("RV_DANE_PRACOWNIKA");
    const QString k = QStringLiteral("ID_PRACOWNIKA");
    // Employees live in another table under another key, so wybrane(), which reads RV_ZAPIS,
    // cannot be used here.
    const auto wybrani = [&](int code) { return ids(warunek(zatrudnieni, code), t, k); };
    // Today Sunday 10 March 2024, working month February 2024. Employee 1
    // was hired in November 2019 and works in every month since.
    for (const Kod& c : {Kod{10, {1, 2}}, Kod{20, {1, 2}}, Kod{30, {1, 3}}, Kod{102, {1, 3}}, Kod{103, {1, 2}},
                         Kod{112, {1, 4}}, Kod{200, {1, 2, 3, 4}}, Kod{300, {2, 3, 6}}, Kod{400, {1, 4, 5}},
                         Kod{0, {1, 2, 3, 4, 5, 6}}})
        EXPECT_EQ(wybrani(c.code), c.expected) << "603 " << c.code;
    // Unlike the book dates, month codes here belong to the working year. With 2023 set, code 101
    // is January 2023 and takes in employee 6, hired on the 1st; with 2024 set, he is in no
    // period, having left on 31 December 2023.
    UstawMiesiac(QDate(2023, 6, 1));
    EXPECT_EQ(wybrani(30), L({1, 3, 6}));
    EXPECT_EQ(wybrani(200), L({1, 3, 6}));
    EXPECT_EQ(wybrani(101), L({1, 3, 6}));
}

TEST_P(BookConditions, PeriodNodesFollowTheListWindow)
{
    qx::TFCOkresy okresy(&host, QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
    const QStringList miesiace = {"  Styczeń=101",  "  Luty=102",     "  Marzec=103",    "  Kwiecień=104",
                                  "  Maj=105",      "  Czerwiec=106", "  Lipiec=107",    "  Sierpień=108",
                                  "  Wrzesień=109", "  Październik=110", "  Listopad=111", "  Grudzień=112"};
    EXPECT_EQ(drzewo(okresy), QStringList({"Wszystkie=0", "Bieżący tydzień=10", "Bieżący miesiąc=20",
                                           "Aktualny miesiąc=30", "Dowolny miesiąc=0"})
                                  + miesiace);
    // Only the host changes, not the condition. This list type has no week node, so the month
    // codes move up to follow "Wszystkie".
    host.TypObiektu = qx::TypListyDeklaracji;
    EXPECT_EQ(drzewo(okresy).mid(0, 3), QStringList({"Wszystkie=0", "Bieżący miesiąc=20", "Aktualny miesiąc=30"}));
    host.TypObiektu = qx::TypListyPracownikow;
    qx::TFCOkresy zatrudnieni(&host, QString(), QStringLiteral("Okresy zatrudnienia"), qx::IdOkresowZatrudnienia);
    EXPECT_EQ(drzewo(zatrudnieni), QStringList({"Bieżący tydzień=10", "Bieżący miesiąc=20", "Aktualny miesiąc=30",
                                                "Aktualny rok=200", "Dowolny miesiąc aktualnego roku=0"})
                                       + miesiace
                                       + QStringList({"Zwolniony (kiedykolwiek)=300", "Niezwolniony =400"}));
    QStringList dialog = WartosciFiltru(zatrudnieni);
    EXPECT_EQ(dialog.mid(0, 5), QStringList({"Bieżący tydzień=10", "Bieżący miesiąc=20", "Aktualny miesiąc=30",
                                             "Aktualny rok=200", "Styczeń=101"}));
    // Four periods and twelve months make 16, so the dialog leaves out 300 and 400, which the tree
    // does show.
    EXPECT_EQ(dialog.size(), 16);
}

TEST_P(BookConditions, VatTypeAndDeductionNodesAndChoices)
{
    // The flag decides only whether "Brak=0" heads the list; the rest of the nodes must be the
    // same.
    qx::TFCZapisTypVAT zBrak(&host, true);
    qx::TFCZapisTypVAT bezBrak(&host, false);
    const QStringList typy = {"Sprzedaż krajowa=1", "Sprzedaż WDT=2", "Eksport poza UE=3", "Zakup krajowy=4",
                              "Zakup WNT=5", "Import Usług=6", "  w tym art.28b=106", "Dostawa towarów (C2.12)=7",
                              "Sprzedaż Poza Terytorium Kraju=8", "  w tym art.100=108",
                              "Import towarów (art.33a)=9", "Wiele pozycji VAT=10"};
    EXPECT_EQ(drzewo(zBrak), QStringList({"Brak=0"}) + typy);
    EXPECT_EQ(drzewo(bezBrak), typy);
    const QStringList dialog = WartosciFiltru(bezBrak);
    // The dialog is flat and cannot show nesting, so a nested value carries its parent's caption
    // in front. The tree indents it under the parent instead.
    EXPECT_EQ(dialog.mid(5, 2), QStringList({"Import Usług=6", "Import Usług w tym art.28b=106"}));
    EXPECT_EQ(dialog.mid(8, 2), QStringList({"Sprzedaż Poza Terytorium Kraju=8",
                                             "Sprzedaż Poza Terytorium Kraju w tym art.100=108"}));
    EXPECT_EQ(WartosciFiltru(zBrak).front(), QStringLiteral("Brak=0"));

    qx::TFCZapisOdliczenieVAT odliczenie(&host);
    EXPECT_EQ(drzewo(odliczenie), QStringList({"Wszystkie=-1", "Całkowite=1", "Proporcjonalne=2", "Bez odliczenia=4",
                                               "  Paliwo=6", "  Pojazdy=7", "  Pozostałe=5"}));
    EXPECT_EQ(WartosciFiltru(odliczenie), QStringList({"Całkowite=1", "Proporcjonalne=2", "Bez odliczenia=4",
                                                       "B.o. Paliwo=6", "B.o. Pojazdy=7", "B.o. Pozostałe=5"}));
    qx::TFCRozliczenie rozliczenie(&host);
    EXPECT_EQ(drzewo(rozliczenie), QStringList({"Wszystkie=-1", "Nie podlegające=1", "Rozliczone=2",
                                                "Nie rozliczone=3", "  Nie przeterminowane=4", "  Przeterminowane=5"}));
}

// The fixed lists: the tree (its nesting shown by indent) and the dialog
// offer the same texts and codes, the tree's "Wszystkie" aside.
TEST_P(BookConditions, FixedListsOfferTheSameValuesInTheTreeAndTheDialog)
{
    struct Lista {
        std::unique_ptr<qx::TFilterComponent> c;
        QStringList drzewo;
        QStringList dialog;
    };
    // Each condition is held through the base type, so different classes fit in one table and are
    // freed at the end of the test, while the host is still alive.
    const auto z = [](auto* c) { return std::unique_ptr<qx::TFilterComponent>(c); };
    // A plain array is used because its elements are initialised in place. A list built from an
    // initializer list would have to copy them, and a unique_ptr cannot be copied.
    Lista listy[] = {
        {z(new qx::TFCPR(&host)), {"Przychód=1", "Rozchód=2"}, {"Przychód=1", "Rozchód=2"}},
        {z(new qx::TFCRozliczenie(&host)),
         {"Wszystkie=-1", "Nie podlegające=1", "Rozliczone=2", "Nie rozliczone=3", "  Nie przeterminowane=4",
          "  Przeterminowane=5"},
         {"Nie podlegające=1", "Rozliczone=2", "Nie rozliczone=3", "Nie przeterminowane=4", "Przeterminowane=5"}},
        {z(new qx::TFCArt24D(&host)),
         {"Wszystkie=-1", "Wyłączone z 24d=1", "Podlegające 24d=2", "  Wymagające działań z art 24d w akt. m-cu=3",
          "  Niewymagające działań z art 24d w akt. m-cu=4"},
         {"Wyłączone z 24d=1", "Podlegające 24d=2", "Wymagające działań z art 24d w akt. m-cu=3",
          "Niewymagające działań z art 24d w akt. m-cu=4"}},
        {z(new qx::TFCBool(&host, QStringLiteral("Trojstronna"), QStringLiteral("Trans. trójstronna"), 114, 1)),
         {"Tak=1", "Nie=0"},
         {"Tak=1", "Nie=0"}},
        {z(new qx::TFCZPrzeniesienia(&host, QStringLiteral("Renumeruj"), QStringLiteral("Z przeniesienia"), 121, 1)),
         {"Tak=1", "Nie=0"},
         {"Tak=1", "Nie=0"}},
        {z(new qx::TFCNieLiczVAT(&host)), {"Tak=1", "Nie=0"}, {"Tak=1", "Nie=0"}},
        {z(new qx::TFCDataNaliczeniaVAT(&host)), {"Określony=1", "Nieokreślony=2"}, {"Określony=1", "Nieokreślony=2"}},
        {z(new qx::TFCMiesiacOdliczeniaVAT(&host)),
         {"Określony=1", "Nieokreślony=2"},
         {"Określony=1", "Nieokreślony=2"}},
    };
    for (Lista& l : listy) {
        EXPECT_EQ(drzewo(*l.c), l.drzewo) << l.c->Nazwa.toStdString();
        EXPECT_EQ(WartosciFiltru(*l.c), l.dialog) << l.c->Nazwa.toStdString();
    }
}

TEST_P(BookConditions, TypedAmountAndDescription)
{
    // Amount and description offer no list of values (MaWartosci is false), so they are reached
    // through WarunekSQLWartosci() with typed text and an operator.
    qx::TFCZapisKwota kwota(&host);
    qx::TFCZapisOpis opis(&host);
    EXPECT_EQ(kwota.IdKomponentu, 106);
    EXPECT_FALSE(kwota.MaWartosci);
    const auto linia = [](qx::TFilterComponent& c, const char* value, const char* op) {
        SQLInfo info;
        c.WarunekSQLWartosci(QString::fromUtf8(value), QString::fromUtf8(op), info);
        return info;
    };
    const QString dec = QString(qx::SeparatorDziesietny());
    // Stored amounts are ten thousand times the typed ones: 12.35 must match 123500 of entry 2.
    // The temporary byte array lives until the whole expression ends, so its pointer stays valid
    // during the call.
    EXPECT_EQ(ids(linia(kwota, ("12" + dec + "35").toUtf8().constData(), "=")), L({2}));
    // Entry 3 holds exactly 50 (500000) and must stay out, which tells ">" from ">=".
    EXPECT_EQ(ids(linia(kwota, "50", ">")), L({1}));
    EXPECT_EQ(ids(linia(opis, "O'Brien", " like ")), L({1}));
    EXPECT_EQ(ids(linia(opis, "Sprzedaż O'Brien", "=")), L({1}));
    // The typed percent sign is plain text here, not a wildcard. As a wildcard it would also find
    // entry 3, "Sprzedaż 500 sztuk", which the next line does find by the bare number.
    EXPECT_EQ(ids(linia(opis, "50%", " like ")), L({2}));
    EXPECT_EQ(ids(linia(opis, "Sprzedaż 50", " LIKE ")), L({2, 3}));
    // Quotes in the typed text stay part of the value searched for. If they ended the literal, the
    // OR would make the condition true for all rows.
    EXPECT_EQ(ids(linia(opis, "x' or '1'='1", " like ")), L());
}

// Runs each test once per engine, so the conditions and the fixture's SQL must hold on all of them
// with the same expected lists.
INSTANTIATE_TEST_SUITE_P(Engines, BookConditions, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
