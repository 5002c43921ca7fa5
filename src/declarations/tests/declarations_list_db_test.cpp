// SPDX-License-Identifier: GPL-3.0-or-later
// The declarations list's services on each engine: the filter columns'
// SQL and the rows it selects, the types and the new-declaration entries
// by context, the planned date, the signer, the publishable ones, the
// delete's clean-up and the tax transfer's texts, amount and link.
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/declaration_transfer.h"
#include "declarations/declarations_list.h"
#include "declarations/declarations_list_filters.h"
#include "framework/browser/record_steps.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "rights_fixture.h"
#include <QElapsedTimer>
#include <functional>
#include <memory>

namespace qx::test {
namespace declarations_list_db_test {
namespace {

using namespace qx::declarations;

// Checks what stands behind the declarations list: filter conditions, the types offered, planned
// sending dates, signers, deletion and the bank transfer made from a declaration. Filter
// conditions are tested twice, first as exact SQL text with bound values and then by running them
// against rows, so that a change of wording and a change of meaning show up separately. The type
// lists, chooser entries and transfer texts need no database and are compared as whole strings.
// The fixture fixes today's date at 2015-03-10 and leaves two templates, 4 and 60, on which the
// database tests rely. The last test opens a second session to show that a declaration's row can
// be held by one session at a time.
class DeclarationsList : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // The source of today's date is shared by the whole program, so the overdue, today and
        // later filters see the same day on every run. TearDown puts an empty function back, so
        // that the fixed day does not reach tests run afterwards.
        UstawZrodloDaty([] { return QDate(2015, 3, 10); });
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        // Template 4 has no transfer field of its own and template 60 names P_55. The amount tests
        // use this difference.
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, POLEPRZELEWU, UPROBLICZ) VALUES "
                            "(4, 1, 'PIT-5 stary', NULL, NULL), (60, 3, 'VAT-7', 'P_55', 'RV.Fm.Op.VAT7')"));
    }
    void TearDown() override
    {
        UstawZrodloDaty({});
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    // Adds a declaration of owner 7 on template 60 for February 2015, so that tests state only
    // what they vary. An argument left out is an empty QVariant and is stored as NULL, not as 0 or
    // an empty text, which the COALESCE conditions depend on.
    void deklaracja(int id, int kod, const QVariant& planowana = {}, const QVariant& uid = {},
                    const QVariant& podpisujacy = {}, int wlasciwa = 1)
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, STATUS_KOD, "
                            "DATAPLANOWEGOWYSLANIA, UID, ID_PODPISUJACEGO, WLASCIWA, SERWER_ED) "
                            "VALUES (?, 7, 60, '2015-02-01', ?, ?, ?, ?, ?, 'T')"),
             {id, kod, planowana, uid, podpisujacy, wlasciwa});
    }
    // The ids the condition selects.
    QList<int> wybrane(const SQLInfo& w)
    {
        // Runs the condition on the list's own join, because a column such as Typ comes from the
        // template and not from the declaration. A filter that sets no condition leaves Where
        // empty, and 1=1 then keeps the statement valid and selects every row.
        QList<int> id;
        for (auto r = c().exec(QStringLiteral("SELECT p.ID FROM RV_DEKLARACJA p") + ZlaczenieListyDeklaracji
                                   + QStringLiteral(" WHERE ") + (w.Where.isEmpty() ? QStringLiteral("1=1") : w.Where)
                                   + QStringLiteral(" ORDER BY p.ID"),
                               qx::db::Params(w.Parametry));
             !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    }
    TFilterHost host;
};

template <class T>
SQLInfo warunek(TFilterHost& host, int kod)
{
    // A new column and a new SQLInfo are made for each call, so the parameter numbers start at w_1
    // each time and can be written out in the expected text.
    T k(&host);
    SQLInfo w;
    k.WarunekSQL(nullptr, kod, w);
    return w;
}

TEST_P(DeclarationsList, FilterConditionsAsAGoldenTable)
{
    struct Przypadek {
        std::function<SQLInfo()> warunek;
        QString sql;
        QVariantList wartosci;
    };
    // Each entry holds the filter code, the expected text and the values in order of their
    // numbers. Codes that mean everything, such as -1, and codes the column does not know, such as
    // 777, must add no condition at all. The conditions stand in brackets because they are joined
    // to others with and.
    const QList<Przypadek> przypadki{
        {[&] { return warunek<TFCDETypDeklaracji>(host, 3); }, QStringLiteral("(Typ=:w_1)"), {3}},
        {[&] { return warunek<TFCStanWzgledemUS>(host, -1); }, QString(), {}},
        {[&] { return warunek<TFCStanWzgledemUS>(host, 1); }, QStringLiteral("(COALESCE(WLASCIWA,0) = :w_1)"), {1}},
        {[&] { return warunek<TFCStanWzgledemUS>(host, 0); }, QStringLiteral("(COALESCE(WLASCIWA,0) = :w_1)"), {0}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 1); }, QStringLiteral("(COALESCE(Status_KOD,0) >= :w_1)"), {100}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 999); },
         QStringLiteral("(COALESCE(Status_KOD,0) between :w_1 and :w_2)"), {100, 899}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 950); },
         QStringLiteral("(COALESCE(Status_KOD,0) between :w_1 and :w_2)"), {950, 960}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 951); },
         QStringLiteral("(COALESCE(Status_KOD,0) in (951,950) and COALESCE(UID,'') = '')"), {}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 952); },
         QStringLiteral("(COALESCE(Status_KOD,0) in (951,950) and COALESCE(UID,'') <> '')"), {}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 499); },
         QStringLiteral("(COALESCE(Status_KOD,0) between :w_1 and :w_2)"), {400, 499}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 411); }, QStringLiteral("(COALESCE(Status_KOD,0) = :w_1)"), {411}},
        {[&] { return warunek<TFCDEDeklaracja>(host, 777); }, QString(), {}},
        {[&] { return warunek<TFCDEDSerwerDocelowy>(host, 2); }, QStringLiteral("(Serwer_ED = :w_1)"), {QStringLiteral("P")}},
        {[&] { return warunek<TFCDTerminEDeklaracji>(host, 0); },
         QStringLiteral("((DataPlanowegoWyslania is null or DataPlanowegoWyslania <= :w_1) and Status_Kod in (901,903))"),
         {QDate(1900, 1, 1)}},
        {[&] { return warunek<TFCDTerminEDeklaracji>(host, 1); },
         QStringLiteral("(DataPlanowegoWyslania < :w_1 and DataPlanowegoWyslania > :w_2 and Status_Kod in (901,903))"),
         {QDate(2015, 3, 10), QDate(1900, 1, 1)}},
        {[&] { return warunek<TFCDTerminEDeklaracji>(host, 2); },
         QStringLiteral("(DataPlanowegoWyslania = :w_1 and Status_Kod in (901,903))"), {QDate(2015, 3, 10)}},
        {[&] { return warunek<TFCPodpisujacy>(host, 0); }, QStringLiteral("(COALESCE(ID_Podpisujacego,0) = :w_1)"), {0}},
        {[&] { return warunek<TFTrybDeklaracji>(host, 2); }, QStringLiteral("(Status_KOD not in (0,800,801,803,899))"), {}},
        {[&] { return warunek<TFCDTDeklaracja>(host, 801); }, QStringLiteral("(COALESCE(Status_KOD,0) = :w_1)"), {801}},
        {[&] { return warunek<TFGotoweNaPortalKlienta>(host, 2); },
         QStringLiteral("(Status_KOD not in (200,803,899,901,903,999) or COALESCE(Wlasciwa,0) = 0)"), {}},
    };
    for (const Przypadek& p : przypadki) {
        const SQLInfo w = p.warunek();
        EXPECT_EQ(w.Where, p.sql);
        QVariantList wartosci;
        // The values are read by name, from w_1 up to the number of parameters. A gap or another
        // name in the numbering gives an empty value here and fails the comparison, even when the
        // count is right.
        for (int i = 1; i <= w.Parametry.size(); ++i)
            wartosci << w.Parametry.value(QStringLiteral("w_%1").arg(i));
        EXPECT_EQ(wartosci, p.wartosci) << p.sql.toStdString();
    }
}

TEST_P(DeclarationsList, StatusConditionsSelectTheirRanges)
{
    // The id is the status plus one, so id 900 below stands for status 899 and id 951 for status
    // 950. Only status 951 gets a UID.
    for (int kod : {0, 100, 200, 801, 899, 900, 901, 950, 951, 960, 961})
        deklaracja(kod + 1, kod, QVariant(), kod == 951 ? QVariant(QStringLiteral("ref")) : QVariant());
    // Code 999 stands for the range 100 to 899. Statuses 0 and 900 lie just outside it and show
    // that the limits are exact.
    EXPECT_EQ(wybrane(warunek<TFCDEDeklaracja>(host, 999)), (QList<int>{101, 201, 802, 900}));
    EXPECT_EQ(wybrane(warunek<TFCDEDeklaracja>(host, 950)), (QList<int>{951, 952, 961}));
    // Codes 951 and 952 look at the same two statuses, 950 and 951, and split them by UID. The row
    // with status 950 has none and goes to 951, the row with ref goes to 952.
    EXPECT_EQ(wybrane(warunek<TFCDEDeklaracja>(host, 951)), (QList<int>{951}));
    EXPECT_EQ(wybrane(warunek<TFCDEDeklaracja>(host, 952)), (QList<int>{952}));
    EXPECT_EQ(wybrane(warunek<TFCStanWzgledemUS>(host, -1)).size(), 11);
    // The portal's "Niemożliwe" stays inside its brackets under the list's filter.
    SQLInfo w = warunek<TFGotoweNaPortalKlienta>(host, 2);
    w.Where = QStringLiteral("p.ID_UDZIALOWCA = 8 and ") + w.Where;
    EXPECT_TRUE(wybrane(w).isEmpty());
}

TEST_P(DeclarationsList, PlannedDateAndSignerConditions)
{
    // Rows 1 and 2 have no planned date, once as NULL and once as 1900-01-01, and both count as
    // undated. Row 6 is planned for today, but its status 900 is neither 901 nor 903, so no date
    // filter may select it.
    deklaracja(1, 901);
    deklaracja(2, 901, QDate(1900, 1, 1));
    deklaracja(3, 903, QDate(2015, 3, 1));
    deklaracja(4, 901, QDate(2015, 3, 10), QVariant(), 0);
    deklaracja(5, 903, QDate(2015, 4, 1), QVariant(), 5);
    deklaracja(6, 900, QDate(2015, 3, 10));
    EXPECT_EQ(wybrane(warunek<TFCDTerminEDeklaracji>(host, 0)), (QList<int>{1, 2}));
    // Overdue means before today and after 1900-01-01. Without the lower limit row 2 would be
    // listed as overdue as well as undated.
    EXPECT_EQ(wybrane(warunek<TFCDTerminEDeklaracji>(host, 1)), (QList<int>{3}));
    EXPECT_EQ(wybrane(warunek<TFCDTerminEDeklaracji>(host, 2)), (QList<int>{4}));
    EXPECT_EQ(wybrane(warunek<TFCDTerminEDeklaracji>(host, 3)), (QList<int>{5}));
    // Code 0 stands for no signer and takes both NULL and a stored 0, as in row 4.
    EXPECT_EQ(wybrane(warunek<TFCPodpisujacy>(host, 0)), (QList<int>{1, 2, 3, 4, 6}));

    // With no signer assigned "nie przypisano" is still offered; a signer
    // comes in once a declaration names him.
    struct Zbieracz : TFilterValueSink {
        QStringList podpisy;
        void DodajWartosc(int, const QString& caption, int code) override { podpisy << caption + u'=' + QString::number(code); }
    };
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET ID_PODPISUJACEGO = NULL"));
    TFCPodpisujacy k(&host);
    Zbieracz z;
    k.WypelnijWartosciFiltru(0, z);
    EXPECT_EQ(z.podpisy, QStringList{QStringLiteral("nie przypisano=0")});
    addUser(2000, {1});
    // The same column object is asked again after the update, so the list of signers has to be
    // read from the table at each call and not kept from the first.
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET ID_PODPISUJACEGO = 2000 WHERE ID = 5"));
    Zbieracz z2;
    k.WypelnijWartosciFiltru(0, z2);
    ASSERT_EQ(z2.podpisy.size(), 2);
    EXPECT_TRUE(z2.podpisy[1].endsWith(QStringLiteral("=2000")));
}

TEST_P(DeclarationsList, TypedDateBindsWhatWasTyped)
{
    deklaracja(1, 0);
    // With this option at 0 the column compares miesiac_rok, the name expected in the condition
    // below.
    OpcjeProgramu.FiltrPoDacieDo = 0;
    TFCDEDataDeklaracji k(&host);
    // Both texts would select row 1 if they were pasted into the statement, since each ends in a
    // condition that is true for every row. Bound as a value they are no date and match nothing.
    for (const QString& tekst : {QStringLiteral("2015-02-01' or '1'='1"), QStringLiteral("\"2015\" or 1=1 --")}) {
        SQLInfo w;
        k.WarunekSQLWartosci(tekst, QStringLiteral("="), w);
        EXPECT_EQ(w.Where, QStringLiteral("(miesiac_rok = :w_1)"));
        EXPECT_TRUE(wybrane(w).isEmpty()) << tekst.toStdString();
    }
    SQLInfo w;
    // The counter-check: a proper date with another operator does find the row, so the empty
    // results above are not due to a condition that never matches.
    k.WarunekSQLWartosci(QStringLiteral("2015-02-01"), QStringLiteral(">="), w);
    EXPECT_EQ(wybrane(w), QList<int>{1});
}

TEST(DeclarationTypes, ByContextYearAndWindow)
{
    // Joins the captions in the order given, so a type that moves within the list fails the test
    // just as a missing one does.
    const auto typy = [](TKontekstTypow k, bool drzewo) {
        QStringList t;
        for (const TWartoscFiltru& w : TypyDeklaracjiFiltru(k, drzewo))
            t << w.Podpis;
        return t.join(u',');
    };
    TKontekstTypow firma{true, false, true, 2010, QDate(2010, 4, 1), 0, false};
    // The second argument chooses between two lists for the same context. With true OPL-1 is
    // present and ZPIT-8A missing, with false it is the other way round.
    EXPECT_EQ(typy(firma, true), QStringLiteral("UPL-1,OPL-1,VAT-7,ZPIT-4,VAT-UE,VAT-UEK,NIP-1,NIP-2,VAT-R,VAT-Z,PIT-4R,PIT-8AR,EDG-1"));
    EXPECT_EQ(typy(firma, false), QStringLiteral("UPL-1,VAT-7,ZPIT-4,ZPIT-8A,VAT-UE,VAT-UEK,NIP-1,NIP-2,VAT-R,VAT-Z,PIT-4R,PIT-8AR,EDG-1"));
    // The month and the window change together, and the entries from VAT-UE to EDG-1 are gone
    // while ZPIT-8A appears.
    firma.Miesiac = QDate(2010, 5, 1);
    firma.OknoListy = false;
    EXPECT_EQ(typy(firma, true), QStringLiteral("UPL-1,OPL-1,VAT-7,ZPIT-4,ZPIT-8A"));
    TKontekstTypow pracownicy{true, true, true, 2012, QDate(2012, 1, 1), 0, false};
    EXPECT_EQ(typy(pracownicy, true), QStringLiteral("UPL-1,OPL-1,ZAP-3,PIT-11,PIT-40"));
    // Only the year changes and Miesiac stays in 2012, so what disappears here, UPL-1, OPL-1 and
    // ZAP-3, depends on Rok.
    pracownicy.Rok = 2006;
    EXPECT_EQ(typy(pracownicy, true), QStringLiteral("NIP-3,PIT-11,PIT-40"));
    TKontekstTypow udzialowiec{false, false, true, 2011, QDate(2011, 1, 1), 1, true};
    EXPECT_EQ(typy(udzialowiec, true), QStringLiteral("UPL-1,NIP-3,ZPIT-5L,PIT-36L"));
    EXPECT_EQ(typy(udzialowiec, false), QStringLiteral("UPL-1,OPL-1,ZAP-3,NIP-3,ZPIT-5L,PIT-36L"));
    udzialowiec = {false, false, false, 2005, QDate(2005, 1, 1), 2, false};
    EXPECT_EQ(typy(udzialowiec, true), QStringLiteral("PIT-28"));
    EXPECT_EQ(typy(udzialowiec, false), QStringLiteral("NIP-3,PIT-5"));
}

TEST(NewDeclarationChooser, EntriesAsAGoldenTable)
{
    const auto wpisy = [](const TKontekstWyboru& k) {
        QStringList t;
        // Caption and code are compared together, because one code appears under several captions:
        // 3 is both VAT-7 and VAT-7K, 4 is both PIT-4 and ZPIT-4. The blank in front of each
        // caption is part of the expected text.
        for (const TWartoscFiltru& w : WpisyWyboruDeklaracji(k))
            t << w.Podpis + u'=' + QString::number(w.Kod);
        return t.join(u'|');
    };
    struct Przypadek {
        TKontekstWyboru k;
        QString wynik;
    };
    // The remaining firm contexts are copies of this one with a few members changed, so a
    // difference between their expected lists comes from those members.
    TKontekstWyboru vat{true, false, 2011, QDate(2011, 3, 1), true, false, false, false, 1, 1};
    TKontekstWyboru bezVat = vat;
    // Without VAT the four VAT entries go, and NIP-1 and EDG-1 go with them.
    bezVat.PlatnikVAT = false;
    bezVat.RodzajEwidencji = 2;
    // At the end of VAT, with quarterly settlement and two owners, VAT-7K, VAT-Z and NIP-2 stand
    // where VAT-7, VAT-R and NIP-1 stood. VAT-7K keeps code 3, so the caption alone tells the
    // quarterly form.
    TKontekstWyboru koniec = vat;
    koniec.Rok = 2012;
    koniec.Miesiac = QDate(2012, 1, 1);
    koniec.KoniecVAT = true;
    koniec.Udzialowcow = 2;
    koniec.VATKwartalny = true;
    TKontekstWyboru stara = vat;
    stara.Rok = 2006;
    stara.Miesiac = QDate(2006, 1, 1);
    // Members left out of the braces keep their default values, and the three given here are
    // enough for the employees' list.
    TKontekstWyboru pracownicy{true, true, 2012};
    TKontekstWyboru ryczalt{false, false, 2014, QDate(2014, 2, 1)};
    ryczalt.Ryczalt = true;
    ryczalt.Najmy = true;
    // Flat-rate owners who also let property get two kinds of entry: ZPIT-5L for the business and
    // ZPIT-5 (Najem) with code 1 for the rent.
    TKontekstWyboru liniowy{false, false, 2013, QDate(2013, 2, 1)};
    liniowy.Liniowy = true;
    liniowy.Najmy = true;
    TKontekstWyboru zasady{false, false, 2014, QDate(2014, 2, 1)};
    TKontekstWyboru pit5{false, false, 2006, QDate(2006, 2, 1)};
    const QList<Przypadek> przypadki{
        {vat, QStringLiteral(" UPL-1=39| VAT-7=3| VAT-UE=10| VAT-UEK=13| VAT-R=15| NIP-1=16| EDG-1=40| ZPIT-4=4| "
                             "PIT-4R=21| ZPIT-8A=37| PIT-8AR=25")},
        {bezVat, QStringLiteral(" UPL-1=39| ZPIT-4=4| PIT-4R=21| ZPIT-8A=37| PIT-8AR=25")},
        {koniec, QStringLiteral(" UPL-1=39| OPL-1=43| VAT-7K=3| VAT-UE=10| VAT-UEK=13| VAT-Z=36| NIP-2=17| ZPIT-4=4| "
                                "PIT-4R=21| ZPIT-8A=37| PIT-8AR=25")},
        {stara, QStringLiteral(" VAT-7=3| VAT-UE=10| VAT-UEK=13| VAT-R=15| NIP-1=16| PIT-4=4")},
        {pracownicy, QStringLiteral(" PIT-11=7| ZAP-3=41| PIT-40=8")},
        {ryczalt, QStringLiteral(" UPL-1=38| OPL-1=42| ZAP-3=41| ZPIT-5 (Najem) =1")},
        {liniowy, QStringLiteral(" UPL-1=38| OPL-1=42| ZAP-3=41| ZPIT-5L=9| PIT-36L=24| ZPIT-5 (Najem) =1")},
        {zasady, QStringLiteral(" UPL-1=38| OPL-1=42| ZAP-3=41| ZPIT-5=1")},
        {pit5, QStringLiteral(" PIT-5=1| NIP-3=19")},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(wpisy(p.k), p.wynik);
}

// The tax string as its fields read, blank-padded to its 49 characters.
QString ciag49(const char* pola)
{
    // The padding goes on the right and never shortens, so a text typed too long in the table
    // keeps its length and fails the comparison instead of being cut to fit.
    return QString::fromLatin1(pola).leftJustified(49, u' ');
}

TEST(DeclarationTransfer, TaxStringsAndTitlesAsGoldenText)
{
    struct Przypadek {
        int typ;
        QDate okres;
        bool kwartalna;
        QString ciag;
        QString tytul;
    };
    // Prefix, blanks and hyphens must all be removed, leaving the ten digits 1234563218 in the tax
    // string and in the title.
    const QString nip = QStringLiteral("PL 123-456-32-18");
    // The fields have fixed places: the number from 0, N at 14, the year's two digits at 15, the
    // period at 17 and the form's symbol at 22. M11, K3 and R take three, two and one characters,
    // and the blanks after them keep the symbol at 22. July as a quarter is K3. Titles for 2006
    // have their own wording, and the uneven blanks before commas belong to the expected text.
    // Type 10, and type 37 in 2006, have no symbol and no title, yet still get a full-length
    // string.
    const QList<Przypadek> przypadki{
        {1, QDate(2011, 11, 1), false, ciag49("1234563218    N11M11  PIT5"),
         QStringLiteral("Zaliczka na podatek dochodowy za miesiąc 11/2011 , NIP: 1234563218")},
        {1, QDate(2011, 7, 1), true, ciag49("1234563218    N11K3   PIT5"),
         QStringLiteral("Zaliczka na podatek dochodowy za kwartał 3/2011 , NIP: 1234563218")},
        {1, QDate(2006, 5, 1), false, ciag49("1234563218    N06M05  PIT5"),
         QStringLiteral("Opłata PIT5 za miesiąc 05/2006, NIP: 1234563218")},
        {3, QDate(2012, 4, 1), true, ciag49("1234563218    N12K2   VAT7K"),
         QStringLiteral("VAT7K za kwartał 2/2012 , NIP: 1234563218")},
        {3, QDate(2006, 4, 1), false, ciag49("1234563218    N06M04  VAT7"),
         QStringLiteral("Opłata VAT7 za miesiąc  04/2006, NIP: 1234563218")},
        {4, QDate(2008, 1, 1), false, ciag49("1234563218    N08M01  PIT4"),
         QStringLiteral("Zaliczka od dokonanych wypłat wynagrodzeń za miesiąc 01/2008 , NIP: 1234563218")},
        {9, QDate(2009, 10, 1), true, ciag49("1234563218    N09K4   PIT5L"),
         QStringLiteral("Zaliczka na podatek dochodowy wg skali 19% za kwartał 4/2009 , NIP: 1234563218")},
        {22, QDate(2010, 1, 1), false, ciag49("1234563218    N10R    PIT28"),
         QStringLiteral("Ryczałt od przychodów ewidencjonowanych za rok  2010 , NIP: 1234563218")},
        {23, QDate(2010, 1, 1), false, ciag49("1234563218    N10R    PIT36"),
         QStringLiteral("Podatek dochodowy za rok  2010 , NIP: 1234563218")},
        {24, QDate(2010, 1, 1), false, ciag49("1234563218    N10R    PIT36L"),
         QStringLiteral("Podatek dochodowy za rok  2010 wg skali 19%, NIP: 1234563218")},
        {37, QDate(2010, 6, 1), false, ciag49("1234563218    N10M06  PIT8A"),
         QStringLiteral("Podatek od dokonanych wypłat wynagrodzeń umów zryczałtowanych za miesiąc 06/2010 , NIP: 1234563218")},
        {37, QDate(2006, 6, 1), false, ciag49("1234563218    N06M06"), QString()},
        {10, QDate(2010, 6, 1), false, ciag49("1234563218    N10M06"), QString()},
    };
    for (const Przypadek& p : przypadki) {
        const QString ciag = ZbudujCiagPodatkowy(p.typ, p.okres.year(), p.okres, nip, p.kwartalna);
        // The length is checked apart from the text, because a bank form has a fixed width and a
        // trailing blank too few is hard to see in a failed comparison.
        EXPECT_EQ(ciag.size(), 49);
        EXPECT_EQ(ciag, p.ciag) << p.typ;
        EXPECT_EQ(ZbudujTytulPrzelewu(p.typ, p.okres.year(), p.okres, nip, p.kwartalna), p.tytul) << p.typ;
    }
    // The advance is doubled for type 1 in November 2011, so 100 becomes 200. A year later, or for
    // type 3 in the same month, it stays 100.
    EXPECT_EQ(KwotaPrzelewuDeklaracji(1, QDate(2011, 11, 1), Currency::fromWhole(100)), Currency::fromWhole(200));
    EXPECT_EQ(KwotaPrzelewuDeklaracji(1, QDate(2012, 11, 1), Currency::fromWhole(100)), Currency::fromWhole(100));
    EXPECT_EQ(KwotaPrzelewuDeklaracji(3, QDate(2011, 11, 1), Currency::fromWhole(100)), Currency::fromWhole(100));
    // The field with the amount comes from one of two sources. For types 1 and 4 it is fixed in
    // the program: 64 is returned although X is passed, and for 5 with type 1 there is none. For
    // types 22 and 3 the name passed in is returned as it is.
    EXPECT_EQ(PoleKwotyPrzelewu(1, 17, QStringLiteral("X")), QStringLiteral("64"));
    EXPECT_EQ(PoleKwotyPrzelewu(1, 5, QStringLiteral("X")), QString());
    EXPECT_EQ(PoleKwotyPrzelewu(4, 5, QString()), QStringLiteral("69"));
    EXPECT_EQ(PoleKwotyPrzelewu(22, 5, QStringLiteral("P_40")), QStringLiteral("P_40"));
    EXPECT_EQ(PoleKwotyPrzelewu(3, 60, QStringLiteral("P_55")), QStringLiteral("P_55"));
    EXPECT_EQ(UstawieniaPrzelewuTypu(10).RodzajKonta, QString());
}

TEST_P(DeclarationsList, AmountLinkAndDeletedDocument)
{
    deklaracja(1, 0);
    // The two fields differ in POLE_ODNOSNIKA as well as in value. With template 60 only P_55,
    // marked 010, yields an amount and P_56 yields zero, whereas with template 4 the same P_56
    // yields 7.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) "
                        "VALUES (1, 1, 'P_55', '1234.5', '010'), (2, 1, 'P_56', '7', '020')"));
    // The stored text 1234.5 has one decimal place and must become 123450 grosze, that is 1234.50.
    EXPECT_EQ(PobierzWartoscPolaDeklaracji(c(), 1, QStringLiteral("P_55"), 60), Currency::fromGrosze(123450));
    EXPECT_EQ(PobierzWartoscPolaDeklaracji(c(), 1, QStringLiteral("P_56"), 60), Currency());
    EXPECT_EQ(PobierzWartoscPolaDeklaracji(c(), 1, QStringLiteral("P_56"), 4), Currency::fromWhole(7));
    // A field id with an apostrophe is a value, not SQL.
    EXPECT_EQ(PobierzWartoscPolaDeklaracji(c(), 1, QStringLiteral("P_55' or '1'='1"), 60), Currency());

    // With no link the answer is 0, not an error. The last argument chooses between two separate
    // links, so document 50 linked with true stays unseen when asked with false.
    EXPECT_EQ(PowiazanyDokumentFinansowy(c(), 1, false), 0);
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA) VALUES (50, 1, '2015-03-01')"));
    PowiazDokumentFinansowy(c(), 1, 50, true);
    EXPECT_EQ(PowiazanyDokumentFinansowy(c(), 1, true), 50);
    EXPECT_EQ(PowiazanyDokumentFinansowy(c(), 1, false), 0);
    // The declaration itself is not changed here. A link counts only while its document exists, so
    // after the deletion the answer is 0 again and a new transfer can be made.
    exec(QStringLiteral("DELETE FROM RV_DOKUMENT_FINANSOWY"));
    EXPECT_EQ(PowiazanyDokumentFinansowy(c(), 1, true), 0);
}

TEST_P(DeclarationsList, PlannedDateSignerAndPublishing)
{
    // The id equals the status here, so the lists of ids below can be read as lists of statuses.
    for (int kod : {900, 901, 903, 200, 803})
        deklaracja(kod, kod, QDate(2015, 1, 5));
    const QList<int> wszystkie{900, 901, 903, 200, 803};
    // The function returns how many rows it changed, two out of the five passed. Declaration 903
    // is among those skipped and keeps 2015-01-05.
    EXPECT_EQ(UstawDatePlanowanegoWyslania(c(), wszystkie, QDate(2015, 6, 1)), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE DATAPLANOWEGOWYSLANIA = '2015-06-01'")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATAPLANOWEGOWYSLANIA FROM RV_DEKLARACJA WHERE ID = 903")).toDate(), QDate(2015, 1, 5));
    // An absent date clears the field to NULL instead of writing a substitute date, and again 903
    // is not touched.
    EXPECT_EQ(UstawDatePlanowanegoWyslania(c(), {901, 903}, std::nullopt), 1);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DATAPLANOWEGOWYSLANIA FROM RV_DEKLARACJA WHERE ID = 901")).isNull());

    // Firms and owners may share a number, and the sign keeps them apart: 7 is the firm and -7 the
    // owner. With false the function therefore finds employee 31 and with true employee 32. For a
    // firm without a row it returns 0.
    exec(QStringLiteral("INSERT INTO RV_ODPOWIEDZIALNOSC (IDFIRMY, ZAKRES, IDPRACOWNIKA) VALUES (-7, 5, 31), (7, 5, 32)"));
    EXPECT_EQ(UpowaznionyDoPodpisu(c(), false, 7), 31);
    EXPECT_EQ(UpowaznionyDoPodpisu(c(), true, 7), 32);
    EXPECT_EQ(UpowaznionyDoPodpisu(c(), true, 8), 0);
    // Of all five only 901 takes a signer, and the result says 1, so a caller can see that the
    // others were refused.
    EXPECT_EQ(PrzypiszPodpisujacego(c(), wszystkie, 31), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE ID_PODPISUJACEGO = 31")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_PODPISUJACEGO FROM RV_DEKLARACJA WHERE ID = 901")).toInt(), 31);

    // The result is sorted by id and does not follow the order of the list passed in. Statuses 900
    // and 901 are left out.
    EXPECT_EQ(DeklaracjeOStatusach(c(), wszystkie, KodyDoUdostepnienia), (QList<int>{200, 803, 903}));
    // The name must not lead out of the target folder or be refused by the file system: the
    // leading dots go, each slash and colon becomes an underscore, and the blank and the hyphen
    // stay.
    EXPECT_EQ(NazwaPlikuDoUdostepnienia(QStringLiteral("../VAT-7 02/2015:a")), QStringLiteral("_VAT-7 02_2015_a"));
}

TEST_P(DeclarationsList, DeleteTakesFieldsAndMessagesAndSendingBlocks)
{
    deklaracja(1, 0);
    deklaracja(2, 904);
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (1, 1, 'A', '1'), (2, 2, 'A', '2')"));
    exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (ID, IDDeklaracji, Typ) VALUES (1, 1, 'I'), (2, 2, 'I')"));
    // Status 904 means sending is under way. One such declaration in the selection is enough for
    // true.
    EXPECT_TRUE(CzySaWTrakcieWysylania(c(), {1, 2}));
    EXPECT_FALSE(CzySaWTrakcieWysylania(c(), {1}));
    // The clean-up is registered under the list's type and found by it when records are deleted.
    // The assertion stops the test here if nothing is registered, since the next call would have
    // no work to do.
    ASSERT_TRUE(JestPracaPrzedUsunieciem(TypListyDeklaracji));
    // Only declaration 1 is passed, so the field and the message of declaration 2 must remain. The
    // clean-up uses the caller's connection and can thus share the transaction of the delete.
    WykonajPrzedUsunieciem(TypListyDeklaracji, c(), {1});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS_DEKLARACJI")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = 1")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_D_KOMUNIKATY")).toInt(), 1);
}

TEST_P(DeclarationsList, NewTransferPresets)
{
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) VALUES (1, 7, 60, '2011-07-01')"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) "
                        "VALUES (1, 1, 'P_55', '300', '010'), (2, 1, '62', '150', '010')"));
    // The transfer data name template 11 although the stored declaration has 60. The template
    // given here decides which field is read, so the amount is 150 from field 62 and not 300 from
    // P_55.
    TPrzelewDeklaracji d{1, 1, 11, QDate(2011, 7, 1), false, QString(), QStringLiteral("123-456-32-18"),
                         QStringLiteral("Nowak"), QStringLiteral("Jan")};
    // A July PIT-5 paid for the fourth quarter: October, quarter 4.
    finance::TNowyDokumentFinansowy n = NowyPrzelewDeklaracji(c(), d, true);
    EXPECT_EQ(n.Kwota, Currency::fromWhole(150));
    // The period begins at position 17 of the tax string. A quarter fills two of the three
    // characters read, hence the blank after K4.
    EXPECT_EQ(n.CiagPodatkowy.mid(17, 3), QStringLiteral("K4 "));
    EXPECT_EQ(n.Tytulem, QStringLiteral("Zaliczka na podatek dochodowy za kwartał 4/2011 , NIP: 1234563218"));
    EXPECT_EQ(n.Opis, QStringLiteral("Płaci : Nowak Jan"));
    // The account and payer values are presets for the transfer form: -3 stands in place of an
    // account number, PIT is the kind of account to choose from and U marks an owner as the payer.
    EXPECT_EQ(n.RachunekUrzedu, QStringLiteral("-3"));
    EXPECT_EQ(n.KontekstWyboru, QStringLiteral("PIT"));
    EXPECT_EQ(n.TypPlatnika, QStringLiteral("U"));
    EXPECT_EQ(n.IdTypu, 1);
    // A type without a mapping: amount 0, no title, no description, no account kind.
    d.Typ = 10;
    d.IdWzorca = 60;
    n = NowyPrzelewDeklaracji(c(), d, false);
    EXPECT_EQ(n.Kwota, Currency());
    EXPECT_TRUE(n.Tytulem.isEmpty());
    EXPECT_TRUE(n.Opis.isEmpty());
    EXPECT_TRUE(n.RachunekUrzedu.isEmpty());
    // An engine template's transfer field; a November 2011 advance twice.
    d = {1, 1, 60, QDate(2011, 11, 1), false, QStringLiteral("P_55"), QString(), QString(), QString()};
    EXPECT_EQ(KwotaDeklaracjiDoPrzelewu(c(), d), Currency::fromWhole(600));
    // Only the year differs from the case before, so the doubling depends on November 2011 itself
    // and not on November in general: 300 is taken once.
    d.Okres = QDate(2012, 11, 1);
    EXPECT_EQ(KwotaDeklaracjiDoPrzelewu(c(), d), Currency::fromWhole(300));
}

TEST_P(DeclarationsList, OwnerPITAccountIsCurrent)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (20, 'F20')"));
    exec(QStringLiteral("INSERT INTO RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU) VALUES (5, 20, '1111')"));
    // Owner 7 has account 5, which belongs to firm 20, while owner 8 has 0, the value for no
    // account.
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_KONTA_FIRMY_DLA_PIT5) VALUES (7, 'Nowak', 'Jan', 5), (8, 'Kowal', 'Ewa', 0)"));
    EXPECT_EQ(KontoPITUdzialowca(c(), 7), 5);
    EXPECT_EQ(KontoPITUdzialowca(c(), 8), 0);
    // The account exists, but without an inventory nothing shows that he holds a share in the firm
    // owning it, so it does not count as current.
    EXPECT_FALSE(CzyRachunekPITAktualny(c(), 7, QDate(2015, 3, 31)));
    // The inventories hold the shares by date: from January owner 7 has everything, from June
    // owner 8 does. For 2015-03-31 the January one applies.
    exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (1, 20, '2015-01-01'), (2, 20, '2015-06-01')"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (1, 1, 7, 100), (2, 2, 8, 100)"));
    EXPECT_TRUE(CzyRachunekPITAktualny(c(), 7, QDate(2015, 3, 31)));
    // The later inventory no longer holds him.
    EXPECT_FALSE(CzyRachunekPITAktualny(c(), 7, QDate(2015, 6, 30)));
}

// Two sessions making the transfer of one declaration: the second is told
// at once that the row is held.
TEST_P(DeclarationsList, SecondSessionCannotLockTheDeclaration)
{
    // On SQLite two writers cannot be open at once, so a lock on a single row has nothing to show
    // there.
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite has one writer";
    deklaracja(1, 0);
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
    // The lock lives as long as this transaction, so it must stay open across the second session's
    // attempt and is committed only after that.
    qx::db::Transaction t(c());
    ZablokujDeklaracje(c(), 1);
    QElapsedTimer czas;
    czas.start();
    {
        // The second transaction has its own block and is ended before the first goes on. After an
        // error PostgreSQL accepts no further statements in it anyway.
        qx::db::Transaction t2(c2);
        EXPECT_THROW(ZablokujDeklaracje(c2, 1), qx::db::DbError);
    }
    // Both sessions run in one thread, so a lock request that waited would wait for a commit that
    // cannot come. The limit of ten seconds is generous and only tells an immediate refusal from a
    // wait that ran into a timeout.
    EXPECT_LT(czas.elapsed(), 10000);
    // The session holding the lock can still write the link, and the value is read back after the
    // commit. With false the document number goes into ID_DOKUMENTU_FINANSOWEGO of the declaration
    // itself.
    PowiazDokumentFinansowy(c(), 1, 50, false);
    t.commit();
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_DOKUMENTU_FINANSOWEGO FROM RV_DEKLARACJA WHERE ID = 1")).toInt(), 50);
}

// Only the tests written with TEST_P are repeated for each engine. Those written with TEST use no
// database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, DeclarationsList, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace declarations_list_db_test
} // namespace qx::test
