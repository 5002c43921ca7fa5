// SPDX-License-Identifier: GPL-3.0-or-later
// The object-type table against the object registry, its sets and classes,
// and the help topics of list windows and forms.
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "framework/dispatch/help_topics.h"
#include "framework/dispatch/object_types.h"
#include "framework/object_type_traits.h"
#include <QSet>
#include <gtest/gtest.h>
#include <climits>

namespace qx {
namespace {

// Holds the dispatcher's type table and the object registry against each other in both directions,
// then pins the lookups by type number: the type sets, class names, own-path flags and help
// topics. The expected values are written out here, so adding a type to the table needs an edit in
// these tests too. The table tests only read shared data; the help topics of the book also depend
// on the global AktualnaFirma, which the HelpTopics fixture resets.
TEST(ObjectTypeTable, EveryRowIsTheRegistrysRow)
{
    for (const WierszTypuObiektu& w : TabelaTypowObiektow()) {
        SCOPED_TRACE(testing::Message() << "type " << w.Typ);
        const bInfo* info = ZnajdzBInfo(w.Typ, false);
        // With an empty Tabela the registry must not know the type, and there is no info left to
        // compare.
        if (*w.Tabela == '\0') {
            EXPECT_EQ(info, nullptr);
            continue;
        }
        ASSERT_NE(info, nullptr);
        const QString tabela = QString::fromLatin1(w.Tabela);
        // Tabela may hold a name and an alias in one string. For a value like "ABC X" the space is
        // at 3, left(3) gives "ABC" and mid(4) gives "X"; without a space indexOf returns -1 and
        // the alias must be empty.
        const qsizetype spacja = tabela.indexOf(u' ');
        EXPECT_EQ(NazwaTabeli(*info), spacja < 0 ? tabela : tabela.left(spacja));
        EXPECT_EQ(AliasTabeli(*info), spacja < 0 ? QString() : tabela.mid(spacja + 1));
        EXPECT_EQ(info->KolumnaID, QString::fromLatin1(w.Klucz));
    }
}

TEST(ObjectTypeTable, EveryRegistryRowIsInTheTable)
{
    // The reverse of the test above, where a registry row whose number is in no table row would
    // pass unnoticed.
    for (const bInfo& info : RejestrTypowObiektow()) {
        const WierszTypuObiektu* w = ZnajdzTypObiektu(info.Typ);
        ASSERT_NE(w, nullptr) << info.Typ;
        EXPECT_NE(*w->Tabela, '\0') << info.Typ;
    }
}

TEST(ObjectTypeTable, NumbersOutsideTheTableHaveNothing)
{
    QSet<int> wTabeli;
    for (const WierszTypuObiektu& w : TabelaTypowObiektow())
        wTabeli.insert(w.Typ);
    // The set counts distinct numbers, so a number used by two rows counts once. Adding a type to
    // the table means raising this count.
    EXPECT_EQ(wTabeli.size(), 119);
    for (int typ : {0, 13, 37, 60, 87, 100, 101, 107, 108, 109, 116, 120, 122, 129, 141, 400, 907, 909,
                    -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(typ);
        EXPECT_FALSE(wTabeli.contains(typ));
        EXPECT_EQ(ZnajdzTypObiektu(typ), nullptr);
        EXPECT_EQ(ZnajdzBInfo(typ, false), nullptr);
        EXPECT_TRUE(KlasaFormatki(typ).isEmpty());
        EXPECT_TRUE(KlasaBrowsera(typ).isEmpty());
        EXPECT_FALSE(TypMaFormatke(typ));
        EXPECT_FALSE(TypMaBrowser(typ));
        EXPECT_FALSE(CzyTypZSemaforem(typ) || CzyTypBezBlokady(typ) || CzyTypDodajeNaWzor(typ));
    }
    for (int typ = 141; typ <= 2000; ++typ)
        EXPECT_EQ(ZnajdzTypObiektu(typ) != nullptr, typ == 908) << typ;
}

TEST(ObjectTypeTable, SetsAsTheRecordOperationsUseThem)
{
    const QSet<int> s{2, 3, 4, 5, 45, 137};
    const QSet<int> l{39, 40, 41, 42, 43, 44, 46, 121};
    const QSet<int> w{8, 12, 21, 24, 28, 36, 47, 49, 53, 102, 103};
    // Membership is compared over the whole range, so a type wrongly added to a set fails just as
    // a missing one does. Neighbours can differ: 44 and 46 are in the second set, 45 in the first.
    for (int typ = -5; typ <= 1000; ++typ) {
        EXPECT_EQ(CzyTypZSemaforem(typ), s.contains(typ)) << typ;
        EXPECT_EQ(CzyTypBezBlokady(typ), l.contains(typ)) << typ;
        EXPECT_EQ(CzyTypDodajeNaWzor(typ), w.contains(typ)) << typ;
    }
    // The semaphore set holds a type that neither factory serves.
    EXPECT_FALSE(TypMaFormatke(137));
    EXPECT_FALSE(TypMaBrowser(137));
}

TEST(ObjectTypeTable, ClassesSharedByTypes)
{
    struct Wspolna {
        std::initializer_list<int> typy;
        const char* formatka;
        const char* browser;   // nullptr: not compared
    };
    const Wspolna wspolne[] = {
        {{14, 15, 50, 86}, "TFAdres", nullptr},
        {{41, 42, 43, 44, 46}, "TFRachunek", "TFRachunekB"},
        {{83, 84}, "TFDokumentPowiazany", nullptr},
        {{88, 96}, "TFNotaKorygujaca", nullptr},
        {{106, 121}, "TFRachunekUmowy", nullptr},
        {{8, 103}, "TFZapisKPVat", nullptr},
        {{89, 90, 91, 92}, "", "TFDetaleDeklaracjiB"},
        {{30, 99}, "", "TFDeklaracjaB"},
    };
    for (const Wspolna& x : wspolne)
        for (int typ : x.typy) {
            EXPECT_EQ(KlasaFormatki(typ), QLatin1String(x.formatka)) << typ;
            // A null pointer would make an empty QLatin1String, and the comparison would then
            // demand that the type has no list class.
            if (x.browser) {
                EXPECT_EQ(KlasaBrowsera(typ), QLatin1String(x.browser)) << typ;
            }
        }
    EXPECT_EQ(KlasaBrowsera(59), QStringLiteral("TFWyposazenieNB"));
    EXPECT_EQ(KlasaFormatki(908), QStringLiteral("TFRenumeracja"));
}

TEST(ObjectTypeTable, OwnPathsAreTheBookRegisterAndInternalDocumentForms)
{
    QList<int> wlasne;
    for (const WierszTypuObiektu& w : TabelaTypowObiektow())
        if (w.Specjalny)
            wlasne << w.Typ;
    // QList compares in order, so this fixes the sequence of these rows in the table as well as
    // their numbers.
    EXPECT_EQ(wlasne, (QList<int>{8, 23, 102, 103}));
}

class HelpTopics : public ::testing::Test {
protected:
    // The firm is global, and its IdRodzaju would otherwise carry over into the topics asked for
    // by later tests.
    void TearDown() override { AktualnaFirma = {}; }
};

TEST_F(HelpTopics, ListWindowsByType)
{
    const QString ogolny = QStringLiteral("html/05.0%20kartoteki.htm");
    struct {
        int typ;
        const char* temat;
    } const przypadki[] = {
        {1, "html/04.3%20procedura_startowa.htm"},
        {3, "html/04.3%20procedura_startowa.htm"},
        {5, "html/05.12%20Urzędy%20Skarbowe.htm"},
        {10, "html/05.4%20klasyfikacje.htm"},
        {11, "html/05.4%20klasyfikacje.htm"},
        {54, "html/05.9%20stawki%20podatku%20dochodowego.htm"},
        {105, "html/05.9%20stawki%20podatku%20dochodowego.htm"},
        {80, "html/PeLtO.Harmonogramy.Przeglądarka.htm"},
        {102, "html/08.4%20okno_przegladania.htm"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TematPomocyBrowsera(p.typ), QString::fromUtf8(p.temat)) << p.typ;
    // Types without a topic of their own share the general one, in the table or not. Type 103 is
    // among them although it has the form class of type 8, whose topic depends on the firm.
    for (int typ : {0, 7, 9, 23, 103, 138, 908, -1, INT_MAX})
        EXPECT_EQ(TematPomocyBrowsera(typ), ogolny) << typ;
}

TEST_F(HelpTopics, BookDependsOnTheFirmsKindOfRecords)
{
    struct {
        int rodzaj;
        const char* lista;
        const char* formatka;
    } const przypadki[] = {
        {1, "html/06.2%20okno_przegladania.htm", "html/06.4%20okno_księgowania.htm"},
        {2, "html/16.2%20okno_przegladania.htm", "html/16.4%20okno_ksiegowania.htm"},
        {3, "html/15.2%20okno_przegladania.htm", "html/15.4%20okno_ksiegowania.htm"},
        {0, "", ""},
        {4, "", ""},
    };
    for (const auto& p : przypadki) {
        // Has to be set before both calls, since neither type 8 nor FZAPISKPVAT has a fixed topic.
        // Kinds 0 and 4 give an empty string, unlike an unknown type, which gets the general
        // topic.
        AktualnaFirma.IdRodzaju = p.rodzaj;
        EXPECT_EQ(TematPomocyBrowsera(8), QString::fromUtf8(p.lista)) << p.rodzaj;
        EXPECT_EQ(TematPomocyFormatki(QStringLiteral("FZAPISKPVAT")), QString::fromUtf8(p.formatka)) << p.rodzaj;
    }
}

TEST_F(HelpTopics, FormsByUpperCaseName)
{
    const QString ogolny = QStringLiteral("html/05.0%20kartoteki.htm");
    EXPECT_EQ(TematPomocyFormatki(QStringLiteral("FPRACOWNIK")), QStringLiteral("html/05.3%20pracownicy.htm"));
    EXPECT_EQ(TematPomocyFormatki(QStringLiteral("FKLASYFIKACJA")), QStringLiteral("html/05.4%20klasyfikacje.htm"));
    EXPECT_EQ(TematPomocyFormatki(QStringLiteral("FZAPISREJESTR")), QStringLiteral("html/08.5%20okno_księgowania.htm"));
    EXPECT_EQ(TematPomocyFormatki(QStringLiteral("FAUTOMATHARMONOGRAMOW")),
              QStringLiteral("html/PeLtO.Harmonogramy.SzablonyHarmonogramow.htm"));
    // Lower case, mixed case and a trailing space all end at the general topic, as do an empty
    // name and FBANK, so callers must pass the exact upper-case name.
    for (const char* nazwa : {"fkontrahent", "FKontrahent", "FKONTRAHENT ", "", "FBANK"})
        EXPECT_EQ(TematPomocyFormatki(QString::fromLatin1(nazwa)), ogolny) << nazwa;
    EXPECT_EQ(NazwaPlikuPomocy, QStringLiteral("pelto.chm"));
}

} // namespace
} // namespace qx
