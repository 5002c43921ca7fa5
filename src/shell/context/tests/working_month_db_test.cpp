// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_fixture.h"

#include <gmock/gmock.h>

namespace qx::test {
namespace {

// Checks how a change of the working month or year reaches the database, the global working period
// and the view, and when it is refused. Each test inserts a firm or an owner, enters it with
// ZmienKontekst and then calls one of the choosing methods. The helpers of the class read the
// month back from the table, so a test can tell a stored month from one that is merely shown.
class WorkingMonthTest : public ShellContextDbTest {
protected:
    QDate miesiacFirmy(int id)
    {
        return scalar(QStringLiteral("SELECT RV_MIESIAC_AKTUALNY FROM FIRMA WHERE ID_FIRMY = ?"), {id}).toDate();
    }
    QDate miesiacUdzialowca(int id)
    {
        return scalar(QStringLiteral("SELECT MIESIAC_AKTUALNY FROM RV_UDZIALOWIEC WHERE ID = ?"), {id}).toDate();
    }
};

TEST_P(WorkingMonthTest, MarchInTheFirmContextIsStoredShownAndPropagated)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    QList<QDate> opisyVat;
    // Stands in for the VAT description and builds it from the date it is given, so "VAT 03" in
    // panel 2 proves that the new month was passed on and not October.
    UslugiKontekstu.OpisOkresuVAT.podmien([&](TWidokKontekstu&, const QDate& d) {
        opisyVat << d;
        return QStringLiteral("VAT ") + d.toString(QStringLiteral("MM"));
    });
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    // Entering the firm has left events of its own; once they are gone, the rebuilt owners menu
    // can come from the month change alone. The counters are not reset, so the one closing
    // expected below is that of the entry.
    widok.zdarzenia.clear();
    kontekst->WybierzMiesiac(3);
    EXPECT_EQ(miesiacFirmy(5), QDate(2011, 3, 1));
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 3, 1));
    EXPECT_EQ(OkresRoboczy.KoniecMiesiaca, QDate(2011, 3, 31));
    EXPECT_EQ(AktualnyMiesiacNr, 3);
    EXPECT_EQ(widok.panele[1], QStringLiteral("marzec 2011"));
    EXPECT_EQ(widok.panele[2], QStringLiteral("VAT 03"));
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mMiesiace")), 3);
    EXPECT_EQ(widok.odswiezeniaList, 1);
    EXPECT_TRUE(widok.zdarzenia.contains(QStringLiteral("udzialowcyFirmy")));
    EXPECT_EQ(widok.zamkniecia, 1);   // a month changes no context
}

TEST_P(WorkingMonthTest, OwnerMonthIsStoredInTheOwnersRow)
{
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 1);
    ASSERT_TRUE(kontekst->ZmienKontekst(4, 7, false));
    // The year comes from the working period, so month 12 means December 2011.
    kontekst->WybierzMiesiac(12);
    EXPECT_EQ(miesiacUdzialowca(7), QDate(2011, 12, 1));
    EXPECT_EQ(widok.panele[1], QStringLiteral("grudzień 2011"));
    EXPECT_EQ(widok.odswiezeniaList, 1);
}

TEST_P(WorkingMonthTest, NothingHappensAtProgramLevel)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    // The firm is entered and left again so that its id may still be known; the choices made at
    // program level must not write to its row.
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    ASSERT_TRUE(kontekst->ZmienKontekst(2, 0, false));
    kontekst->WybierzMiesiac(3);
    EXPECT_FALSE(kontekst->WybierzRok(2011));
    EXPECT_FALSE(kontekst->PoWyborzeSzybkimMiesiacem(2011, 2, false));
    EXPECT_EQ(miesiacFirmy(5), QDate(2011, 10, 1));
    EXPECT_EQ(widok.odswiezeniaList, 0);
}

TEST_P(WorkingMonthTest, AYearWithoutActivityIsRefused)
{
    // The activity history begins in 2013, the year of the working month, so 2012 has no record.
    firma(5, QStringLiteral("Alfa"), QDate(2013, 4, 1), 1, 2013);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    // Entering the context has already closed windows, so later checks compare with this count.
    const int zamkniecia = widok.zamkniecia;
    widok.zaznaczone[QStringLiteral("mLata")] = 2012;   // the click ticked it
    EXPECT_FALSE(kontekst->WybierzRok(2012));
    // The tick returns to the year of the working period, which the refusal has left at 2013.
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mLata")), 2013);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Nie określono rodzaju działalności dla tej firmy na rok 2012.\nUzupełnij rodzaj "
                             "działalności w danych firmy a następnie dokonaj zmiany roku."));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(komunikaty.messages()[0].flags, MB_ICONERROR);
    EXPECT_EQ(miesiacFirmy(5), QDate(2013, 4, 1));
    EXPECT_EQ(OkresRoboczy.Data, QDate(2013, 4, 1));
    EXPECT_EQ(widok.zamkniecia, zamkniecia);

    // A year with activity is stored and reloads the context.
    EXPECT_TRUE(kontekst->WybierzRok(2014));
    // The year alone is replaced and April stays. No history row was inserted for 2014; the one of
    // 2013 still applies.
    EXPECT_EQ(miesiacFirmy(5), QDate(2014, 4, 1));
    EXPECT_EQ(OkresRoboczy.Rok, 2014);
    EXPECT_EQ(widok.zamkniecia, zamkniecia + 1);
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mLata")), 2014);
}

TEST_P(WorkingMonthTest, OwnerYearWithoutTaxationIsRefused)
{
    // The owner's history begins in 2011, which makes 2010 the first year to be refused.
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 1, 2011);
    ASSERT_TRUE(kontekst->ZmienKontekst(4, 7, false));
    widok.zaznaczone[QStringLiteral("mLata")] = 2010;
    EXPECT_FALSE(kontekst->WybierzRok(2010));
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mLata")), 2011);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(
        QStringLiteral("Nie określono rodzaju sposobu opodatkowania dla tego udziałowca na rok 2010.\n")));
    EXPECT_EQ(miesiacUdzialowca(7), QDate(2011, 3, 1));
}

TEST_P(WorkingMonthTest, SetMonthChecksExactlyItsMonthAndYear)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 5, 1), 1);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    // Takes year and month together and ticks both menus, where WybierzMiesiac ticks the month
    // alone.
    kontekst->UstawMiesiacAktualny(2011, 10);
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mMiesiace")), 10);
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mLata")), 2011);
    EXPECT_EQ(miesiacFirmy(5), QDate(2011, 10, 1));
    EXPECT_EQ(widok.panele[1], QStringLiteral("październik 2011"));
    EXPECT_EQ(widok.odswiezeniaList, 1);
}

TEST_P(WorkingMonthTest, QuickDialogReloadsOnlyForAnotherYear)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 5, 1), 1);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    const int zamkniecia = widok.zamkniecia;
    // Without a change of year the month is stored and shown, and the windows stay open.
    EXPECT_TRUE(kontekst->PoWyborzeSzybkimMiesiacem(2011, 7, false));
    EXPECT_EQ(miesiacFirmy(5), QDate(2011, 7, 1));
    EXPECT_EQ(widok.zamkniecia, zamkniecia);
    // The default history begins in 2000, so 2012 is allowed; the change of year enters the firm
    // again, which closes the windows once more.
    EXPECT_TRUE(kontekst->PoWyborzeSzybkimMiesiacem(2012, 7, true));
    EXPECT_EQ(miesiacFirmy(5), QDate(2012, 7, 1));
    EXPECT_EQ(OkresRoboczy.Rok, 2012);
    EXPECT_EQ(widok.zamkniecia, zamkniecia + 1);
}

TEST_P(WorkingMonthTest, QuickDialogRefusesAYearThatWouldLockTheFirmOut)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 5, 1), 1, 2011);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    // The history begins in 2011. The refusal has to come before anything is stored, so the row
    // and the working period are both compared with May 2011 below.
    EXPECT_FALSE(kontekst->PoWyborzeSzybkimMiesiacem(2010, 5, true));
    EXPECT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(miesiacFirmy(5), QDate(2011, 5, 1));
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 5, 1));
    // The firm can still be entered.
    EXPECT_TRUE(kontekst->ZmienKontekst(8, 5, false));
}

INSTANTIATE_TEST_SUITE_P(Db, WorkingMonthTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
