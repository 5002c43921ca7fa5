// SPDX-License-Identifier: GPL-3.0-or-later
// The opening inventory asked for on entering a firm: which inventory
// counts, the question's two texts, No, Yes, and Cancel silencing the year.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "firms/opening_inventory.h"
#include "rights_fixture.h"
#include "support/test_database.h"
#include "shell/context/context_services.h"

namespace qx::test {
namespace {

using qx::firms::PytanieORemanentPoczatkowy;
using qx::firms::SprawdzRemanentPoczatkowy;

class OpeningInventory : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000050, {1});
        login(1000050);
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO, RV_DATA_ROZP_DZIAL) VALUES "
                            "(1, 'Maj', 1, '2012-05-10'), (2, 'Stara', 1, '2011-03-01'), (3, 'Bez daty', 1, NULL)"));
    }
    void inventory(int id, int firma, const char* data)
    {
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (?, ?, ?)"),
             {id, firma, QString::fromLatin1(data)});
    }
    int reminders()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_USTAWIENIA_SYSTEMOWE "
                                     "WHERE NazwaOpcji = 'RemanentPrzyZmianieRoku'"))
            .toInt();
    }
};

TEST_P(OpeningInventory, TheInventoryOfTheStartOrOfFirstJanuary)
{
    inventory(1, 1, "2012-01-01");
    inventory(2, 3, "2012-01-01");
    inventory(3, 2, "2011-03-01");
    struct Case {
        int firma;
        int rok;
        int odpowiedz;     // 0: no question expected
        bool odRozpoczecia;
        bool wynik;
    } cases[] = {
        {1, 2012, IDNO, true, false},    // only 2012-01-01: the start's text
        {2, 2012, IDYES, false, true},   // started 2011: 1 January
        {3, 2012, 0, false, false},      // no start: 1 January, which exists
        {2, 2011, 0, false, false},      // the year it started, on that day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firma) + "/" + std::to_string(c.rok));
        RecordingPresenter presenter(c.odpowiedz ? QList<int>{c.odpowiedz} : QList<int>{});
        EXPECT_EQ(SprawdzRemanentPoczatkowy(c.rok, c.firma), c.wynik);
        if (!c.odpowiedz) {
            EXPECT_TRUE(presenter.messages().isEmpty());
            continue;
        }
        ASSERT_EQ(presenter.messages().size(), 1);
        EXPECT_EQ(presenter.messages()[0].text, PytanieORemanentPoczatkowy(c.rok, c.odRozpoczecia));
        EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(presenter.messages()[0].flags, MB_YESNOCANCEL | MB_ICONWARNING);
    }
    EXPECT_EQ(reminders(), 0);
    inventory(4, 1, "2012-05-10");
    RecordingPresenter cisza;
    EXPECT_FALSE(SprawdzRemanentPoczatkowy(2012, 1));
    EXPECT_TRUE(cisza.messages().isEmpty());
}

TEST_P(OpeningInventory, QuestionTexts)
{
    EXPECT_EQ(PytanieORemanentPoczatkowy(2012, true),
              QStringLiteral("Nie znaleziono remanentu początkowego na dzień rozpoczęcia działalności 2012.\n"
                             "Brak tego remanentu uniemożliwia prawidłowe rozliczenie deklaracji podatkowych.\n\n"
                             "Kliknij :\n TAK \t- aby dodać remanent teraz\n NIE \t- aby dodać remanent później\n"
                             " ANULUJ \t- aby nie przypominać o dodaniu remanentu dla tej firmy"));
    EXPECT_TRUE(PytanieORemanentPoczatkowy(2012, false)
                    .startsWith(QStringLiteral("Nie znaleziono remanentu początkowego na dzień 1 stycznia 2012.\n")));
}

TEST_P(OpeningInventory, CancelSilencesTheFirmInThatYearOnly)
{
    {
        RecordingPresenter presenter({IDCANCEL});
        EXPECT_FALSE(SprawdzRemanentPoczatkowy(2012, 2));
    }
    EXPECT_EQ(reminders(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Wartosc || '/' || IDFirmyUdzialowca || '/' || UdzialowiecProgramFirma "
                                    "|| '/' || IDUzytkownika FROM RV_USTAWIENIA_SYSTEMOWE "
                                    "WHERE NazwaOpcji = 'RemanentPrzyZmianieRoku'"))
                  .toString(),
              QStringLiteral("2012/2/1/1000050"));
    {
        RecordingPresenter presenter;
        EXPECT_FALSE(SprawdzRemanentPoczatkowy(2012, 2));
        EXPECT_TRUE(presenter.messages().isEmpty());
    }
    RecordingPresenter presenter({IDNO});
    EXPECT_FALSE(SprawdzRemanentPoczatkowy(2013, 2));
    EXPECT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(reminders(), 1);
}

TEST_P(OpeningInventory, EnteringAFirmAsksThroughTheContextSwitch)
{
    ASSERT_TRUE(UslugiKontekstu.SprawdzRemanentPoczatkowy);
    RecordingPresenter presenter({IDYES});
    EXPECT_TRUE(UslugiKontekstu.SprawdzRemanentPoczatkowy.wywolaj(2012, 2));
}

INSTANTIATE_TEST_SUITE_P(Db, OpeningInventory, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
