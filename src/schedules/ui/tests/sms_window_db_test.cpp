// SPDX-License-Identifier: GPL-3.0-or-later
// The SMS window on each engine over the real procedures and the stand-in
// gateway: the period it opens with, the rows it offers, the texts it sends,
// a refusal in the middle of a sending, the status calls and the balance.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "schedules_test_support.h"
#include "schedules_ui/sms_window.h"
#include "shell/context/working_period.h"
#include "shell/maintenance/maintenance.h"
#include "sms_stand_in.h"
#include "support/captions.h"

#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using schedules_ui::TFPowiadomienia;

class SmsWindowDbTest : public SchedulesWindowsTest {
protected:
    void SetUp() override
    {
        SchedulesWindowsTest::SetUp();
        // A fatal failure here makes the framework skip the test body, so no window is worked
        // without a listening gateway.
        ASSERT_TRUE(bramka.gotowa);
        bramka.skrypt(QJsonObject{{QStringLiteral("balance"), 12.5}});
        // The window's procedures run on connections of their own.
        dm->ConnectionStrings.Set(1, testDatabase().profileText());
        // The window keeps its position in the user's settings file.
        UserIni.SetFileName(ini.filePath(QStringLiteral("pelto.ini")));
        // Both login and password are needed: a test that clears the password alone gets the
        // window with its sending disabled.
        OpcjeProgramu.SMSLogin = QStringLiteral("biuro");
        OpcjeProgramu.SMSHaslo = QStringLiteral("biuro:tajne");
        // The same month as MIESIAC_ROK in deklaracja; with another period the window would not be
        // looking at these declarations.
        UstawOkresRoboczy(QDate(2024, 3, 1));
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (22, 'Nowak', 'Ewa')"));
        // Declarations alone: Kowal's ZUS is not settled here.
        exec(QStringLiteral("update RV_UDZIALOWIEC set ROZLICZAJ_ZUS = 0 where ID = 11"));
        // Together with the shares below this ties owners to firms: Kowal and Nowak hold half of
        // Alfa (12) each, Kowal holds the whole of Beta (11). That is why Kowal's rows appear
        // under two firms.
        exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA) values (1, 12, '2024-01-01'), "
                            "(2, 11, '2024-01-01')"));
        exec(QStringLiteral("insert into RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values "
                            "(1, 1, 11, 50), (2, 1, 22, 50), (3, 2, 11, 100)"));
        // Kowal alone gets a telephone number. Nowak stays without one, which is what leaves her
        // row without a check box.
        exec(QStringLiteral("insert into RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, TELEFON) "
                            "values (1, 11, 'Z', '2020-01-01', '601234567')"));
        // Kowal's four own declarations and Alfa's, each in both his firms'
        // rows but Alfa's only under Alfa: five sources.
        int id = 30;
        // The id is raised before use, so Kowal's declarations get 31 to 34 and Alfa's gets 35.
        // The amounts cover a sum due, zero, an overpayment and a second sum due.
        for (const char* kwota : {"1234.50", "0", "-20.00", "7.00"})
            deklaracja(++id, 11, -1, kwota);
        deklaracja(++id, 12, 1, "300.00");
    }
    // Members are destroyed after this runs, so the settings file name is cleared while its
    // temporary directory still exists.
    void TearDown() override
    {
        OpcjeProgramu = TOpcjeProgramu();
        UstawOkresRoboczy(QDate());
        UserIni.SetFileName(QString());
        SchedulesWindowsTest::TearDown();
    }
    // The meaning of kto depends on udzialowiecFirma: with -1 it is an owner's id, with 1 a
    // firm's. Id 11 exists in both tables, so the two arguments have to be chosen together.
    void deklaracja(int id, int kto, int udzialowiecFirma, const char* kwota)
    {
        exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, WLASCIWA, "
                            "UDZIALOWIECFIRMA) values (?, ?, 101, '2024-03-01', 1, ?)"),
             {id, kto, udzialowiecFirma});
        // What is due, or an overpayment for a negative amount.
        const Currency k = *Currency::parse(QString::fromLatin1(kwota));
        // The sign picks the column and the stored value is never negative: "-20.00" becomes
        // Nadplata with the raw value of 20.00, while "0" goes to DoZaplaty as zero.
        exec(QStringLiteral("insert into RV_D_SZCZEGOLY (IDDeklaracji, Kolumna, Kwota) values (?, ?, ?)"),
             {id, k < Currency() ? QStringLiteral("Nadplata") : QStringLiteral("DoZaplaty"),
              qlonglong((k < Currency() ? -k : k).raw())});
    }
    // Walks the whole tree, not just its top level, so the result also holds rows that cannot be
    // ticked.
    static QList<QTreeWidgetItem*> wiersze(TFPowiadomienia& o)
    {
        QList<QTreeWidgetItem*> l;
        for (QTreeWidgetItemIterator it(o.treeZobowiazania); *it; ++it)
            l.append(*it);
        return l;
    }
    // Texts in the order the gateway received them, refused requests included. Only the first
    // message of a request is read, and a body that does not parse gives an empty string instead
    // of stopping the test.
    QStringList wyslaneTeksty()
    {
        QStringList l;
        for (const QJsonObject& z : bramka.zadania(QStringLiteral("/sms/2/text/advanced")))
            l << QJsonDocument::fromJson(z.value(QStringLiteral("body")).toString().toUtf8())
                     .object()
                     .value(QStringLiteral("messages"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("text"))
                     .toString();
        return l;
    }
    QTemporaryDir ini;
    BramkaSMSTestowa bramka;
};

TEST_P(SmsWindowDbTest, TheWorkingMonthBefore2008GivesTodaysMonth)
{
    // March 2007 is replaced by the first day of the current month, while May 2015 is kept as it
    // stands.
    struct {
        QDate roboczy, okres;
    } przypadki[] = {{QDate(2007, 3, 1), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1)},
                     {QDate(2015, 5, 1), QDate(2015, 5, 1)}};
    for (const auto& p : przypadki) {
        UstawOkresRoboczy(p.roboczy);
        // Created before the window, so that messages shown by the constructor are recorded too.
        RecordingPresenter komunikaty;
        TFPowiadomienia o;
        EXPECT_EQ(o.PobierzOkres(), p.okres) << p.roboczy.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(komunikaty.messages().isEmpty()) << komunikaty.messages().value(0).text.toStdString();
    }
}

TEST_P(SmsWindowDbTest, WithoutTheAccountOnlyTheCloseIsEnabled)
{
    OpcjeProgramu.SMSHaslo.clear();
    RecordingPresenter komunikaty;
    TFPowiadomienia o;
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages().at(0).caption, QStringLiteral("Uwaga"));
    EXPECT_TRUE(komunikaty.messages().at(0).text.startsWith(
        QStringLiteral("Aby korzystać z tej funkcji należy najpierw ustawić parametry konta w usłudze InfoBIP.\n")));
    EXPECT_TRUE(o.acZakoncz->isEnabled());
    EXPECT_FALSE(o.acWyslij->isEnabled());
    EXPECT_FALSE(o.seRok->isEnabled());
    // The list is filled even without an account; it is the actions and the year field that are
    // switched off.
    EXPECT_FALSE(wiersze(o).isEmpty());
}

TEST_P(SmsWindowDbTest, RowsWithoutAPhoneHaveNoBoxAndOneSourceMakesOneMessage)
{
    RecordingPresenter komunikaty;
    TFPowiadomienia o;
    o.CzekanieMs = 0;
    o.show();
    QApplication::processEvents();
    zdjecie(o, "powiadomienia_sms.png");
    // The header bar's gateway buttons among them.
    EXPECT_EQ(qx::test::UcieteNapisy(&o).join(u'\n'), QString());
    o.acZaznaczWszystkoExecute();
    int zaznaczone = 0, bezPola = 0;
    for (QTreeWidgetItem* w : wiersze(o)) {
        // checkState() gives Unchecked both for a clear box and for no box at all. Only the
        // validity of the role's data tells the two apart.
        const bool pole = w->data(0, Qt::CheckStateRole).isValid();
        EXPECT_EQ(pole, o.CzyDoWyslania(w)) << w->text(0).toStdString();
        zaznaczone += w->checkState(0) == Qt::Checked;
        // The name together with a filled third column picks Nowak's declaration row out of the
        // rows without a box.
        bezPola += !pole && w->text(0) == QStringLiteral("Nowak Ewa") && !w->text(2).isEmpty();
    }
    EXPECT_EQ(zaznaczone, 9);   // Kowal's five rows under Alfa, four under Beta
    EXPECT_EQ(bezPola, 1);      // Nowak's row of Alfa's declaration
    const schedules::TSMSMessages m = o.UtworzWiadomosci();
    // Nine ticked rows make five messages: Kowal's four declarations are each listed under both
    // firms (4 x 2) and Alfa's once, and a declaration is sent once however many of its rows are
    // ticked.
    ASSERT_EQ(m.Count(), 5);
    o.acWyslijExecute();
    // The wording follows the sign: -20.00 is sent as 20,00 with "nadplata", and zero carries
    // neither suffix.
    EXPECT_EQ(wyslaneTeksty(),
              (QStringList{QStringLiteral("Zobowiazanie: Kowal Jan, dokument ZPIT-5 na kwote 1 234,50PLN(do zaplaty)."),
                           QStringLiteral("Zobowiazanie: Kowal Jan, dokument ZPIT-5 na kwote 0,00PLN."),
                           QStringLiteral("Zobowiazanie: Kowal Jan, dokument ZPIT-5 na kwote 20,00PLN(nadplata)."),
                           QStringLiteral("Zobowiazanie: Kowal Jan, dokument ZPIT-5 na kwote 7,00PLN(do zaplaty)."),
                           QStringLiteral("Zobowiazanie: Kowal Jan, dokument ZPIT-5 na kwote 300,00PLN(do zaplaty).")}));
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    // Reloaded: the boxes are clear again and the rows show their sending.
    for (QTreeWidgetItem* w : wiersze(o))
        if (o.CzyDoWyslania(w)) {
            EXPECT_EQ(w->checkState(0), Qt::Unchecked);
            EXPECT_EQ(w->text(6), QStringLiteral("Wysłana do operatora"));
        }
}

TEST_P(SmsWindowDbTest, ARefusalAtTheThirdOfFiveStopsTheSendingAndKeepsTheList)
{
    // Set before the sending starts; the gateway then answers the third request with an error.
    bramka.skrypt(QJsonObject{{QStringLiteral("fail_send_at"), 3}});
    RecordingPresenter komunikaty;
    TFPowiadomienia o;
    o.CzekanieMs = 0;
    o.acZaznaczWszystkoExecute();
    o.acWyslijExecute();
    // The gateway records the refused request as well, hence three texts, but only the two
    // accepted ones get an ID_BRAMKI. The fourth and fifth messages are not attempted.
    EXPECT_EQ(wyslaneTeksty().size(), 3);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_SMS_WIADOMOSC where ID_BRAMKI is not null")), 2);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages().at(0).text,
              QStringLiteral("Podczas wysyłania wystąpił błąd:\nBramka SMS odrzuciła żądanie (HTTP 500): Brak środków"));
    EXPECT_EQ(komunikaty.messages().at(0).caption, QStringLiteral("Błąd"));
    // Not reloaded: the ticks stay.
    int zaznaczone = 0;
    for (QTreeWidgetItem* w : wiersze(o))
        zaznaczone += w->checkState(0) == Qt::Checked;
    // Still all nine, including the rows whose messages did go out before the refusal.
    EXPECT_EQ(zaznaczone, 9);
    EXPECT_TRUE(o.acWyslij->isEnabled());
}

TEST_P(SmsWindowDbTest, NothingTickedAndTheStatusCallsOfEveryRowAndTheBalance)
{
    RecordingPresenter komunikaty;
    TFPowiadomienia o;
    o.acWyslijExecute();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages().at(0).text, QStringLiteral("Zaznacz proszę pozycje do wysłania"));
    EXPECT_TRUE(bramka.zadania(QStringLiteral("/sms/2/text/advanced")).isEmpty());
    // Rows without a sending ask with -1: each one calls the gateway.
    o.acPobierzStatusyExecute();
    // The whole tree is counted, so rows without a box, such as Nowak's, ask for a status as well.
    EXPECT_EQ(bramka.zadania(QStringLiteral("/sms/1/reports")).size(), wiersze(o).size());
    o.acStanKontaExecute();
    // The presenter keeps everything since it was created: index 0 is still the prompt to tick
    // something, so the status calls added no message and the balance is at index 1.
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages().at(1).text, QStringLiteral("Stan konta: 12,50 PLN"));
    EXPECT_EQ(komunikaty.messages().at(1).caption, QStringLiteral("Stan konta"));
}

TEST_P(SmsWindowDbTest, TheMenuCommandOpensTheWindow)
{
    bool otwarte = false;
    // Has to be queued before the menu command, which returns only when its modal window is
    // closed. The close() in the callback is what lets the test go on.
    nastepneOkno([&otwarte](QWidget* w) {
        otwarte = dynamic_cast<TFPowiadomienia*>(w) != nullptr;
        w->close();
    });
    RecordingPresenter komunikaty;
    shell::mWysylanieSMSClick();
    EXPECT_TRUE(otwarte);
    EXPECT_TRUE(komunikaty.messages().isEmpty()) << komunikaty.messages().value(0).text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, SmsWindowDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
