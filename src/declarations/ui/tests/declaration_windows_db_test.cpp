// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration windows on each engine: the stored declaration choice and
// its guard of sent e-declarations, the period question's modes, the
// configuration's frames and the types list of an office's documents.
// Pictures are written when QX_SCREENSHOT_DIR names a folder.
#include "app/registration_windows.h"
#include "core/data/query.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/templates.h"
#include "declarations_ui/configuration_window.h"
#include "declarations_ui/date_question.h"
#include "declarations_ui/declaration_choice.h"
#include "declarations_ui/types_list.h"
#include "dictionaries/offices.h"
#include "framework/forms/widgets.h"
#include "rights_fixture.h"
#include "window_picture.h"
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace qx::test {
namespace declaration_windows_db_test {
namespace {

using namespace qx::declarations_ui;

// Each test builds the real windows over rows that SetUp inserts for a logged-in user, drives them
// through keys, clicks or direct calls, and reads back results, widgets and tables. The
// program-wide month and the e-declaration warning option are shared with the windows, so tests
// set them before building a window, and the fixture puts the old values back.
class DeclarationWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // These two globals outlive a test, so they are kept before any test changes them.
        // TearDown puts them back even when an ASSERT has ended the test early.
        zapamietanyMiesiac = AktualnyMiesiac;
        zapamietaneOstrzezenie = OpcjeProgramu.OstrzegajOEDeklaracjach;
        // The windows show the test's own templates, without those shipped.
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        // Templates 1 and 3 share type 3 under different names, and template 4 has no name at all.
        // TypesListOfAnOffice depends on both: the shared type gets a joined caption and the
        // nameless template gets no row.
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU) VALUES (1, 3, 'VAT-7'), "
                            "(2, 1, 'PIT-5'), (3, 3, 'VAT-7K'), (4, 8, NULL), (5, 20, 'ZAP-3')"));
        // The rows differ in WLASCIWA and STATUS_KOD to exercise the guard: 11 (proper, status
        // 300) is the one it questions or refuses, while 12 and 13 (statuses 900 and 901) pass it.
        // The dates fix the order in which the choice lists them.
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, NAZWA, KOMENTARZ, DATA, WLASCIWA, STATUS_KOD) "
                            "VALUES (11, 1, 'Pierwsza', 'uwagi', '2011-02-20', 1, 300), "
                            "(12, 1, 'Druga', '', '2011-02-25', 0, 900), (13, 1, 'Trzecia', '', '2011-02-26', 0, 901)"));
        // Group 5 is the one the tests later give rights to with grant(), so a right granted there
        // reaches user 2000 without another login.
        addUser(2000, {5});
        login(2000);
    }
    void TearDown() override
    {
        AktualnyMiesiac = zapamietanyMiesiac;
        OpcjeProgramu.OstrzegajOEDeklaracjach = zapamietaneOstrzezenie;
        RightsDbTest::TearDown();
    }
    // The choice over the stored declarations, the row of the id selected.
    void wczytaj(TFWyborDeklaracji& okno, int typ, int zaznacz)
    {
        // Proper declarations come first, then the newest, which gives the order 11, 13, 12. The
        // row checks in the tests count on it.
        Tex q(QStringLiteral("SELECT ID, DATA AS Data, NAZWA AS Nazwa, KOMENTARZ AS Komentarz, WLASCIWA AS Wlasciwa "
                             "FROM RV_DEKLARACJA ORDER BY WLASCIWA DESC, DATA DESC"));
        okno.WczytajDeklaracje(q, typ);
        // Each row keeps its declaration's ID as user data in column 0. An ID that matches no row,
        // such as 0, leaves the selection the window made itself.
        for (int i = 0; i < okno.ftWyborDeklaracji->topLevelItemCount(); ++i)
            if (okno.ftWyborDeklaracji->topLevelItem(i)->data(0, Qt::UserRole).toInt() == zaznacz)
                okno.ftWyborDeklaracji->setCurrentItem(okno.ftWyborDeklaracji->topLevelItem(i));
    }
    QDate zapamietanyMiesiac;
    int zapamietaneOstrzezenie = 1;
};

TEST_P(DeclarationWindows, ChoiceOfAStoredDeclaration)
{
    // The month has to be set before the window loads. The same type 1 is titled as a plain choice
    // in May 2006 and as the choice of an advance's calculation form in February 2011.
    AktualnyMiesiac = QDate(2006, 5, 1);
    {
        TFWyborDeklaracji okno;
        wczytaj(okno, 1, 0);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wybór deklaracji"));
        ASSERT_EQ(okno.ftWyborDeklaracji->topLevelItemCount(), 3);
        // No row was asked for here, so this is the window's own selection: the first row, the
        // proper declaration 11. Row 1 is then 13, which is a day newer than 12.
        EXPECT_EQ(okno.ftWyborDeklaracji->currentItem()->text(2), QStringLiteral("Pierwsza"));
        EXPECT_EQ(okno.ftWyborDeklaracji->topLevelItem(1)->text(2), QStringLiteral("Trzecia"));
        zdjecie(okno, "declaration_choice");
    }
    AktualnyMiesiac = QDate(2011, 2, 1);
    // The fields are the selected declaration, whether the user holds the right, whether the
    // warning option is on, the queued answers to questions, and then the expected dialog result,
    // chosen ID and number of messages.
    struct Przypadek {
        int id;
        bool prawo, ostrzegaj;
        QList<int> odpowiedzi;
        int wynik, idDeklaracji, komunikaty;
    };
    // For declaration 11 with the right, the option off gives silence and result 1; with it on,
    // one question appears, where 7 (No) turns the result into 2 and 6 (Yes) keeps 1. Without the
    // right, 11 is refused with one message even though the option is off. Declarations 12 and 13
    // need neither right nor answer.
    for (const Przypadek& p : {Przypadek{11, true, false, {}, 1, 11, 0}, Przypadek{11, true, true, {7}, 2, 11, 1},
                               Przypadek{11, true, true, {6}, 1, 11, 1}, Przypadek{12, false, true, {}, 1, 12, 0},
                               Przypadek{13, false, true, {}, 1, 13, 0}, Przypadek{11, false, false, {}, 2, 11, 1}}) {
        // The right granted in an earlier case would otherwise still hold in the cases that expect
        // it to be missing.
        exec(QStringLiteral("DELETE FROM RV_DOSTEP"));
        if (p.prawo)
            grant(5, QStringLiteral("RV.Admin.Edekl.OpDeklWysl"), 1);
        OpcjeProgramu.OstrzegajOEDeklaracjach = p.ostrzegaj ? 1 : 0;
        RecordingPresenter r(p.odpowiedzi);
        TFWyborDeklaracji okno;
        wczytaj(okno, 1, p.id);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wybór formularza obliczeniowego zaliczki"));
        // The guard acts while the dialog closes, so the result must be read back afterwards:
        // done(1) may end as 2. The chosen ID remains 11 even when the closing is turned into a
        // cancel.
        okno.done(1);
        EXPECT_EQ(okno.result(), p.wynik) << p.id << p.prawo << p.ostrzegaj;
        EXPECT_EQ(okno.IdDeklaracji, p.idDeklaracji);
        ASSERT_EQ(r.messages().size(), p.komunikaty) << p.id << p.prawo << p.ostrzegaj;
        // Just the two cases with both the right and the option on get the warning. The ASSERT
        // above has already made sure that message 0 exists.
        if (p.ostrzegaj && p.prawo)
            EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Ostrzeżenie"));
    }
}

TEST_P(DeclarationWindows, ChoiceKeys)
{
    TFWyborDeklaracji okno;
    wczytaj(okno, 3, 12);
    // The same window is used for all three keys, as closing it does not clear the selected row. A
    // new declaration (6) and a cancel (2) both report the ID as -1, so a caller has to tell them
    // apart by the result.
    QTest::keyClick(okno.ftWyborDeklaracji, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(okno.result(), 6);
    EXPECT_EQ(okno.IdDeklaracji, -1);
    QTest::keyClick(okno.ftWyborDeklaracji, Qt::Key_Escape);
    EXPECT_EQ(okno.result(), 2);
    EXPECT_EQ(okno.IdDeklaracji, -1);

    // The print asks the engine for the declaration's template and type.
    QList<int> druk;
    auto poprzednia = declarations::UslugiDeklaracji.UruchomFormularzDeklaracji.podmien(
        [&](int typ, int id, int wzorzec, int, bool drukuj, bool zUPO, const QString&, int tryb, const QString&) {
            druk = {typ, id, wzorzec, drukuj ? 1 : 0, zUPO ? 1 : 0, tryb};
            return -1;
        });
    QTest::keyClick(okno.ftWyborDeklaracji, Qt::Key_D, Qt::ControlModifier);
    declarations::UslugiDeklaracji.UruchomFormularzDeklaracji.podmien(poprzednia);
    EXPECT_EQ(okno.result(), 10);
    // Row 12 is still selected after the two closings. Its template is 1 and its type 3, and the
    // call asks for printing, without zUPO and with mode 0.
    EXPECT_EQ(druk, (QList<int>{3, 12, 1, 1, 0, 0}));
}

TEST_P(DeclarationWindows, PeriodQuestionModes)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_DATA_ROZP_DZIAL) VALUES (9, 'A', '2009-03-15')"));
    const QDate dzis = QDate::currentDate();
    {
        TFDateQuestion okno;
        // Mode 0 for firm 9 starts at the date stored in the firm's RV_DATA_ROZP_DZIAL and ends
        // today, so the firm's row has to exist before this call.
        okno.Przygotuj(0, 20, 0, 9);
        EXPECT_EQ(okno.wfdtPoprzednia->date(), QDate(2009, 3, 15));
        EXPECT_EQ(okno.wfdtNaDzien->date(), dzis);
        EXPECT_EQ(okno.lbPoprzednia->text(), QStringLiteral("Od dnia : "));
        // isHidden() asks whether the panel itself was hidden. isVisible() would be false for
        // every panel here, because the dialog has not been shown.
        EXPECT_FALSE(okno.pnNaDzien->isHidden());
        zdjecie(okno, "period_question_start");
    }
    struct Przypadek {
        int rok;
        QDate od, doDnia;
    };
    // The range begins on 1 January of the current month's year and ends on 31 December or today,
    // whichever is earlier. For a year ahead the end is therefore still today, before the start.
    for (const Przypadek& p : {Przypadek{2011, QDate(2011, 1, 1), QDate(2011, 12, 31)},
                               Przypadek{dzis.year(), QDate(dzis.year(), 1, 1), dzis},
                               Przypadek{dzis.year() + 1, QDate(dzis.year() + 1, 1, 1), dzis}}) {
        AktualnyMiesiac = QDate(p.rok, 6, 1);
        TFDateQuestion okno;
        okno.Przygotuj(4, 0, 0, 0);
        EXPECT_EQ(okno.wfdtDataOd->date(), p.od) << p.rok;
        EXPECT_EQ(okno.wfdtDataDo->date(), p.doDnia) << p.rok;
        EXPECT_TRUE(okno.pnNaDzien->isHidden());
    }
    TFDateQuestion okno;
    okno.PokazJednaDate(QStringLiteral("Wybierz datę"));
    EXPECT_EQ(okno.dtPojedynczaData->date(), dzis);
    EXPECT_FALSE(okno.pnJednaData->isHidden());
    zdjecie(okno, "period_question_single");
    okno.show();
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_EQ(okno.result(), 2);
    // Anything but OK reads as 1900-01-01.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(ZapytajODate(nullptr, QStringLiteral("Wybierz datę")), QDate(1900, 1, 1));
}

TEST_P(DeclarationWindows, ConfigurationFrames)
{
    // Three types are stored but two author frames are expected: type 20 differs from the others
    // in DOTYCZY, 3 instead of 2.
    exec(QStringLiteral("INSERT INTO RV_TYP_DEKLARACJI (TYP, NAZWA, OBSLUGIWANA, DOTYCZY, GLOWNA) VALUES "
                        "(3, 'VAT-7', 1, 2, 1), (8, 'PIT-11', 1, 2, 1), (20, 'ZAP-3', 1, 3, 1)"));
    exec(QStringLiteral("INSERT INTO URZEDY (ID_URZEDU, NAZWA) VALUES (40, 'US Kraków'), (41, 'US Tarnów')"));
    exec(QStringLiteral("INSERT INTO RV_AUTOR_DEKLARACJI VALUES (9, 3, 'Nowak', 'Ewa', '12')"));
    exec(QStringLiteral("INSERT INTO RV_URZAD_DEKLARACJI VALUES (9, 3, 40)"));
    grant(5, QStringLiteral("RV.Konf.KonfDekl.PrzypUS"), 1);
    // Firm 9 is the firm of the author and office rows above. It is entered before the window is
    // built, because the frames are already filled when the constructor returns.
    enterFirm(9);
    TFKonfiguracjaDeklaracji okno;
    ASSERT_EQ(okno.Autorzy.size(), 2);
    EXPECT_EQ(okno.Autorzy[0]->LNazwa->text(), QStringLiteral("VAT-7"));
    // A stored author clears the logged-in box and shows the stored name. The second frame has no
    // stored author, so its box is ticked and its name field is disabled.
    EXPECT_FALSE(okno.Autorzy[0]->CZalogowany->isChecked());
    EXPECT_EQ(okno.Autorzy[0]->ENazwisko->text(), QStringLiteral("Nowak"));
    EXPECT_TRUE(okno.Autorzy[1]->CZalogowany->isChecked());
    EXPECT_FALSE(okno.Autorzy[1]->ENazwisko->isEnabled());
    ASSERT_EQ(okno.Urzedy.size(), 2);
    // The office stored for type 3 appears in the second office frame, although that type's author
    // is in the first author frame. An index into Autorzy must not be used for Urzedy.
    EXPECT_EQ(okno.Urzedy[1]->ENazwa->text(), QStringLiteral("US Kraków"));
    EXPECT_TRUE(okno.Urzedy[0]->CDomyslny->isChecked());
    EXPECT_FALSE(okno.Urzedy[0]->BUrzad->isEnabled());
    zdjecie(okno, "declaration_configuration_authors");
    okno.PageControl1->setCurrentIndex(1);
    zdjecie(okno, "declaration_configuration_offices");

    // A pick cleared by the default box: the save only deletes.
    TFrUrzadDeklaracji* r = okno.Urzedy[1];
    r->UstawUrzad(41);
    EXPECT_EQ(r->ENazwa->text(), QStringLiteral("US Tarnów"));
    // click() emits clicked as a user's press would, while setChecked() emits only toggled.
    r->CDomyslny->click();
    EXPECT_EQ(r->IdUrzedu(), 0);
    EXPECT_TRUE(r->ENazwa->text().isEmpty());
    RecordingPresenter zapis;
    r->BPrzypisz->click();
    // The stored assignment to office 40 is gone, and neither the abandoned pick 41 nor the
    // cleared 0 was written in its place.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_URZAD_DEKLARACJI")).toInt(), 0);
    ASSERT_EQ(zapis.messages().size(), 1);
    EXPECT_EQ(zapis.messages()[0].text, QStringLiteral("Przypisano firmie"));
}

TEST_P(DeclarationWindows, TypesListOfAnOffice)
{
    TFListaTypowDeklaracji okno;
    QStringList podpisy;
    for (int i = 0; i < okno.ftListaDeklaracji->topLevelItemCount(); ++i)
        podpisy << okno.ftListaDeklaracji->topLevelItem(i)->text(0);
    // Each named template has its own row, but the caption joins all names of its type, so the two
    // templates of type 3 look the same.
    EXPECT_EQ(podpisy, (QStringList{QStringLiteral("PIT-5"), QStringLiteral("VAT-7, VAT-7K"),
                                    QStringLiteral("VAT-7, VAT-7K"), QStringLiteral("ZAP-3")}));
    // Everything starts ticked, and each ticked row adds its type, so 3 appears twice. The leading
    // 0 is there even with nothing ticked, when the list reads (0) instead of empty brackets.
    EXPECT_EQ(okno.ListaTypow(), QStringLiteral("(0,1,3,3,20)"));
    zdjecie(okno, "declaration_types_list");
    okno.ftListaDeklaracji->setCurrentItem(okno.ftListaDeklaracji->topLevelItem(3));
    QTest::keyClick(okno.ftListaDeklaracji, Qt::Key_Space);
    okno.ftListaDeklaracji->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    // Space unticked type 20 and the next line one of the two rows of type 3. The other row is
    // still ticked, so a single 3 remains.
    EXPECT_EQ(okno.ListaTypow(), QStringLiteral("(0,1,3)"));
    for (int i = 0; i < 2; ++i)
        okno.ftListaDeklaracji->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(okno.ListaTypow(), QStringLiteral("(0)"));

    // The day is moved to the first of its month, 17 March to 1 March, and the line break in the
    // address is kept. The four given values lead the list, and the remaining 33 of the 37
    // positions stay invalid variants.
    const QVariantList p = ParametryDokumentowDoUS(40, QDate(2011, 3, 17), QStringLiteral("US\nul. A"),
                                                   QStringLiteral("(0,1,3)"));
    ASSERT_EQ(p.size(), 37);
    EXPECT_EQ(p[0].toInt(), 40);
    EXPECT_EQ(p[1].toDate(), QDate(2011, 3, 1));
    EXPECT_EQ(p[2].toString(), QStringLiteral("US\nul. A"));
    EXPECT_EQ(p[3].toString(), QStringLiteral("(0,1,3)"));
    for (int i = 4; i < 37; ++i)
        EXPECT_FALSE(p[i].isValid()) << i;
}

// The offices list's print reaches the types list through its hook, which
// the program's window registration fills.
TEST_P(DeclarationWindows, OfficesListOpensTheTypesList)
{
    qx::registerProgramWindows();
    ASSERT_TRUE(bool(dictionaries::UslugiUrzedow.DrukujListeDokumentow));
    // The hook opens a modal dialog and returns only when it closes, so the check and the Escape
    // are queued beforehand. A failed ASSERT leaves only this lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Wybór typów deklaracji"));
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    RecordingPresenter r;
    dictionaries::UslugiUrzedow.DrukujListeDokumentow.wywolaj(40, QStringLiteral("US"));
    // Cancelling the types list must end the print quietly, without any message.
    EXPECT_TRUE(r.messages().isEmpty());
}

// Every test runs once per engine, so the SQL written in the tests has to be accepted by all of
// them.
INSTANTIATE_TEST_SUITE_P(Engines, DeclarationWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace declaration_windows_db_test
} // namespace qx::test
