// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbering/ui/number_question_dialog.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Runs the action on the dialog once it is up, then answers the question.
int askAndThen(const TPytanieNumeracji& p, std::function<void(TFPytanieNumeru&)> action)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* okno = qobject_cast<TFPytanieNumeru*>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible())
            return;
        poll.stop();
        action(*okno);
    });
    poll.start();
    return PokazPytanieNumeru(p);
}

TEST(NumberQuestionDialog, ShowsTheQuestionWithItsFourButtons)
{
    const TPytanieNumeracji p = PytanieODuplikat(QStringLiteral("LP 3/2024"));
    TFPytanieNumeru okno(p);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Decyzja"));
    EXPECT_EQ(okno.Naglowek()->text(), QStringLiteral("Problem z nadaniem numeru"));
    EXPECT_EQ(okno.Tekst()->text(), QStringLiteral("Dokument o numerze : LP 3/2024 już istnieje w systemie."));
    EXPECT_FALSE(okno.DrugiTekst()->isVisible());
    const char* podpisy[] = {"&Nie zapisuj", "&Zapisz", "&Weź następny numer", "Weź &pierwszy wolny"};
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(okno.Przycisk(i), nullptr);
        EXPECT_TRUE(okno.Przycisk(i)->isVisible());
        EXPECT_EQ(okno.Przycisk(i)->text(), QString::fromUtf8(podpisy[i - 1]));
    }
    // From right to left B1, B2, B3, B4.
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(okno.Przycisk(i)->x(), okno.Przycisk(i + 1)->x()) << i;
    EXPECT_TRUE(okno.Przycisk(1)->hasFocus());
    EXPECT_TRUE(okno.Przycisk(1)->isDefault());
}

TEST(NumberQuestionDialog, EachButtonGivesItsResult)
{
    const struct {
        int button;
        int result;
    } cases[] = {{1, 2}, {2, 1}, {3, 6}, {4, 7}};
    for (const auto& c : cases) {
        const int wynik = askAndThen(PytanieODuplikat(QStringLiteral("1/2024")), [&](TFPytanieNumeru& okno) {
            QTest::mouseClick(okno.Przycisk(c.button), Qt::LeftButton);
        });
        EXPECT_EQ(wynik, c.result) << c.button;
    }
}

TEST(NumberQuestionDialog, EscapeAndTheCloseBoxDoNotSave)
{
    EXPECT_EQ(askAndThen(PytanieODuplikat(QStringLiteral("1/2024")),
                         [](TFPytanieNumeru& okno) { QTest::keyClick(&okno, Qt::Key_Escape); }),
              WynikB1);
    EXPECT_EQ(askAndThen(PytanieODuplikat(QStringLiteral("1/2024")), [](TFPytanieNumeru& okno) { okno.close(); }),
              WynikB1);
    // Enter presses the focused "&Nie zapisuj".
    EXPECT_EQ(askAndThen(PytanieODuplikat(QStringLiteral("1/2024")),
                         [](TFPytanieNumeru& okno) { QTest::keyClick(okno.focusWidget(), Qt::Key_Return); }),
              WynikB1);
}

TEST(NumberQuestionDialog, EmptyCaptionsHideTheirButtonsButNotTheSecond)
{
    TPytanieNumeracji p;
    p.Tekst = QStringLiteral("Tekst");
    p.DrugiTekst = QStringLiteral("Drugi");
    p.B3 = QStringLiteral("Tak");
    p.Fokus = 4;   // hidden: the focus goes to the second button
    TFPytanieNumeru okno(p);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_FALSE(okno.Przycisk(1)->isVisible());
    EXPECT_TRUE(okno.Przycisk(2)->isVisible());
    EXPECT_EQ(okno.Przycisk(2)->text(), QStringLiteral("OK"));
    EXPECT_TRUE(okno.Przycisk(3)->isVisible());
    EXPECT_FALSE(okno.Przycisk(4)->isVisible());
    EXPECT_TRUE(okno.DrugiTekst()->isVisible());
    EXPECT_TRUE(okno.Przycisk(2)->hasFocus());
}

TEST(NumberQuestionDialog, InstalledItAnswersTheNumberingsQuestion)
{
    ZainstalujPytanieNumeru();
    const TPokazPytanieNumeracji pokaz = UstawPokazInformacjeNumeracji({});
    ASSERT_TRUE(pokaz);
    QTimer poll;
    poll.setInterval(5);
    QString seen;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* okno = qobject_cast<TFPytanieNumeru*>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible())
            return;
        poll.stop();
        seen = okno->Tekst()->text();
        okno->Przycisk(4)->click();
    });
    poll.start();
    EXPECT_EQ(pokaz(PytanieODuplikat(QStringLiteral("7/2024"))), WynikB4);
    EXPECT_EQ(seen, QStringLiteral("Dokument o numerze : 7/2024 już istnieje w systemie."));
}

} // namespace
} // namespace qx
