// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a declaration of an old period through a test period module, on
// each engine: the VAT register checks and both clash texts, the template a
// stored declaration's period gives, the old-template question, the
// missing library and module, the module's answers and the author it runs
// under.
#include "app/registration_windows.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "declarations/period_libraries.h"
#include "declarations_ui/declaration_open.h"
#include "rights_fixture.h"
#include <stdexcept>

namespace qx::test {
namespace declaration_open_db_test {
namespace {

using namespace qx::declarations;
using namespace qx::declarations_ui;

class DeclarationOpen : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        qx::registerProgramWindows();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Zeta')"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP) VALUES (1, 1), (29, 3), (35, 1), (36, 9), "
                            "(44, 3)"));
        miesiac(2005, 3);
        for (const char* nazwa : {"PIT5200501", "Pit5L200501", "Vat7200401", "Vat7200502"})
            ZarejestrujModulOkresu(QLatin1String(nazwa), [this, n = QLatin1String(nazwa)](int id, TDeklaracjaData& d) {
                wywolania << QStringLiteral("%1 %2 %3/%4 %5").arg(n).arg(id).arg(d.Miesiac).arg(d.Rok).arg(
                    d.Uzytkownik->Nazwisko);
                if (rzuc)
                    throw std::runtime_error("awaria");
                return wynik;
            });
        AktualnyUzytkownik.Nazwisko = QStringLiteral("Zielińska");
    }
    void TearDown() override
    {
        for (const char* nazwa : {"PIT5200501", "Pit5L200501", "Vat7200401", "Vat7200502"})
            ZarejestrujModulOkresu(QLatin1String(nazwa), {});
        miesiac(0, 0);
        RightsDbTest::TearDown();
    }
    void miesiac(int rok, int m)
    {
        AktualnyMiesiac = rok ? QDate(rok, m, 1) : QDate();
        AktualnyRok = rok;
        AktualnyMiesiacNr = m;
    }
    void rejestry(const QList<std::pair<int, int>>& wariantyIRodzaje)
    {
        for (const auto& [wariant, rodzaj] : wariantyIRodzaje)
            exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                                "VALUES (?, 3, 'R', ?, ?)"),
                 {++rejestr_, wariant, rodzaj});
    }
    void deklaracja(int id, int wzorzec, int podatnik, const char* okres, const char* koniec = nullptr)
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA_DO) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {id, podatnik, wzorzec, QDate::fromString(QLatin1String(okres), Qt::ISODate),
              koniec ? QVariant(QDate::fromString(QLatin1String(koniec), Qt::ISODate))
                     : QVariant(QMetaType(QMetaType::QDate))});
    }
    QStringList wywolania;
    int rejestr_ = 10;
    int wynik = 0;
    bool rzuc = false;
};

TEST_P(DeclarationOpen, TheVatRegisterChecksAndTheClashes)
{
    enterFirm(3);
    {
        RecordingPresenter r;
        EXPECT_EQ(OtworzDeklaracje(3, -1, -1, 0, false), 0);
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Brak zdefiniowanych rejestrów VAT"));
    }
    // Variant 2 has originals only.
    rejestry({{1, 3}, {2, 1}, {3, 3}});
    {
        RecordingPresenter r({IDNO});
        EXPECT_EQ(OtworzDeklaracje(3, -1, -1, 0, false), 0);
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Wykryto błędną konfigurację rejestrów VAT !")));
    }
    rejestry({{2, 2}});
    // A quarterly firm in the quarter's third month finds a monthly VAT-7 of
    // the quarter's first month.
    AktualnaFirma.KwartalnyVAT = 1;
    deklaracja(1, 29, 3, "2005-01-01");
    deklaracja(2, 29, 3, "2005-02-01");
    {
        RecordingPresenter r;
        EXPECT_EQ(OtworzDeklaracje(3, -1, -1, 0, false), 0);
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_TRUE(r.messages()[0].text.endsWith(QStringLiteral("powodujące kolizje : 2005/01, 2005/02")));
    }
    AktualnaFirma.KwartalnyVAT = 0;
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET MIESIAC_ROK = '2005-03-01', DATA_DO = '2005-03-31' WHERE ID = 1"));
    {
        RecordingPresenter r;
        EXPECT_EQ(OtworzDeklaracje(3, -1, -1, 0, false), 0);
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Aktualna firma rozlicza podatek VAT miesięcznie")));
    }
    EXPECT_TRUE(wywolania.isEmpty());
}

TEST_P(DeclarationOpen, TheStoredPeriodTheOldTemplateAndTheMissingLibrary)
{
    enterOwner(5);
    deklaracja(7, 35, 5, "2005-03-01");
    miesiac(2008, 4);
    RecordingPresenter r({IDNO});
    // A stored PIT-5 of March 2005 goes to its own period's library.
    EXPECT_EQ(OtworzDeklaracje(1, 7, 35, 0, false), 0);
    // A VAT-7 of 2004 opened in 2008 is compared with the newest library.
    enterFirm(3);
    rejestry({{1, 3}, {2, 3}, {3, 3}});
    deklaracja(8, 29, 3, "2004-06-01");
    EXPECT_EQ(OtworzDeklaracje(3, 8, 29, 0, false), 0);
    EXPECT_EQ(wywolania, (QStringList{QStringLiteral("PIT5200501 7 3/2005 Zielińska"),
                                      QStringLiteral("Vat7200401 8 6/2004 Zielińska")}));
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Ta deklaracja została zapisana w starym wzorcu.")));
    // Template 1 has no library; a library no module stands for.
    r.clear();
    enterOwner(5);
    miesiac(2000, 6);
    EXPECT_EQ(OtworzDeklaracje(1, -1, -1, 0, false), 0);
    miesiac(2005, 12);
    EXPECT_EQ(OtworzDeklaracje(1, -1, -1, 0, false), -1);
    ASSERT_EQ(r.messages().size(), 2);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Brak biblioteki z właściwą dla danego okresu deklaracją."));
    EXPECT_EQ(r.messages()[1].text, QStringLiteral("Brak modułu deklaracji PIT5200502."));
    EXPECT_EQ(r.messages()[1].caption, QStringLiteral("Błąd podczas ładowania deklaracji"));
}

TEST_P(DeclarationOpen, TheModulesAnswersAndTheAuthor)
{
    enterOwner(5);
    exec(QStringLiteral("INSERT INTO RV_AUTOR_DEKLARACJI (ID_NAGLOWKA, ID_TYPU_DEKLARACJI, NAZWISKO, IMIE, TELEFON) "
                        "VALUES (5, 9, 'Kowal', 'Jan', '')"));
    // An existing PIT-5L advance of the month makes the run a PIT-5L.
    deklaracja(9, 36, 5, "2005-03-01");
    RecordingPresenter r;
    wynik = 0;
    EXPECT_EQ(OtworzDeklaracje(1, -1, -1, 0, false), 0);
    wynik = -5;
    EXPECT_EQ(OtworzDeklaracje(1, -1, -1, 0, false), -1);
    EXPECT_TRUE(r.messages().isEmpty());
    // A saved one is printed by the report of the library's name.
    wynik = 12;
    EXPECT_EQ(OtworzDeklaracje(1, -1, -1, 0, false), 12);
    ASSERT_FALSE(r.messages().isEmpty());
    EXPECT_TRUE(r.messages().last().text.contains(QStringLiteral("Pit5L200501")));
    rzuc = true;
    EXPECT_THROW(OtworzDeklaracje(9, -1, -1, 0, false), std::runtime_error);
    EXPECT_EQ(AktualnyUzytkownik.Nazwisko, QStringLiteral("Zielińska"));
    ASSERT_EQ(wywolania.size(), 4);
    EXPECT_EQ(wywolania[0], QStringLiteral("Pit5L200501 -1 3/2005 Kowal"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarationOpen, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace declaration_open_db_test
} // namespace qx::test
