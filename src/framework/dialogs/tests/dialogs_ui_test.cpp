// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/dialogs/choose.h"
#include "framework/dialogs/informacja.h"
#include "framework/dialogs/markup_label.h"
#include "framework/dialogs/screen_dialogs.h"
#include "framework/dialogs/task_dialog_window.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Runs the steps once the window (found when it is up) shows; a window they
// leave open is closed, so a test never hangs.
void poPokazaniu(std::function<QDialog*()> okno, std::function<void(QWidget*)> kroki)
{
    // A zero timer fires only once an event loop runs, here the one inside the modal call the test
    // makes next. So this helper has to be called before that call, and the locals its callers
    // capture by reference stay alive because the modal call blocks in the same scope.
    QTimer::singleShot(0, [okno, kroki] {
        // The window is looked up when the timer fires, not when it is set. The QPointer turns
        // null if the steps destroy the dialog, so the check after them never touches a deleted
        // object.
        QPointer<QDialog> w = okno();
        // An ASSERT inside a lambda leaves only that lambda; the test body goes on after the modal
        // call returns.
        ASSERT_NE(w, nullptr);
        // Lets pending show and layout events run first, so visibility and positions are settled
        // when the steps read them.
        QApplication::processEvents();
        kroki(w);
        // Also reached when an ASSERT cut the steps short. No test expects -99, so a window left
        // open shows up as a wrong answer.
        if (w && w->isVisible())
            w->done(-99);
    });
}

// Passed as a function so that the global is read while the window is up; it is null again once
// the question has been answered.
QDialog* informacja()
{
    return FInformacja;
}

QPushButton* przycisk(QWidget* okno, const QString& podpis)
{
    // Matches the caption exactly, with its "&" mnemonic, and skips hidden buttons, so a caption
    // set on a button that is not offered gives null.
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == podpis && b->isVisible())
            return b;
    return nullptr;
}

TEST(TaskDialogWindow, PressedButtonGivesItsAnswer)
{
    struct Row {
        int ikona;
        int przyciski;
        QString podpis;
        int wynik;
    };
    // The expected answer depends on the button, not on the icon: "&Zamknij" gives IDCANCEL just
    // as "&Anuluj" does.
    for (const Row& r : {Row{32, TD_TAK | TD_NIE, QStringLiteral("&Nie"), IDNO},
                         Row{32, TD_TAK | TD_NIE, QStringLiteral("&Tak"), IDYES},
                         Row{48, TD_OK | TD_ANULUJ, QStringLiteral("&Anuluj"), IDCANCEL},
                         Row{16, TD_ZAMKNIJ, QStringLiteral("&Zamknij"), IDCANCEL},
                         Row{16, TD_POWTORZ | TD_ANULUJ, QStringLiteral("&Powtórz"), IDRETRY}}) {
        SCOPED_TRACE(r.podpis.toStdString());
        TTaskDialogWindow okno;
        poPokazaniu([&] { return &okno; }, [&](QWidget* w) {
            QPushButton* b = przycisk(w, r.podpis);
            // If the caption is missing, the steps stop here, the helper closes the window with
            // -99 and the comparison below fails as well.
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        EXPECT_EQ(PokazTaskDialog(okno, r.ikona, r.przyciski, QStringLiteral("Treść"), {},
                                  QStringLiteral("Instrukcja"), {}, {}),
                  r.wynik);
    }
}

TEST(TaskDialogWindow, EscapeIsCancelOnlyWithACancelButton)
{
    // Without a cancel button Escape still closes the window, but with -1, which is no button's
    // answer. Had Escape been ignored, the helper would have closed it with -99, so the two cases
    // stay apart.
    for (const auto& [przyciski, wynik] : {std::pair{TD_OK | TD_ANULUJ, IDCANCEL},
                                           std::pair{TD_TAK | TD_NIE, -1}}) {
        TTaskDialogWindow okno;
        poPokazaniu([&] { return &okno; }, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        EXPECT_EQ(PokazTaskDialog(okno, 32, przyciski, {}, {}, {}, {}, {}), wynik);
    }
}

TEST(TaskDialogWindow, ShowsTheTextsAndOpensTheDetailsBelowTheButtons)
{
    TTaskDialogWindow okno;
    poPokazaniu([&] { return &okno; }, [&](QWidget* w) {
        // None of the texts passed to the call reads like this; the dialog supplies the title
        // itself.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Ostrzeżenie"));
        // One button for each of the two flags; the details toggle is not counted among them.
        EXPECT_EQ(okno.Przyciski().size(), 2);
        ASSERT_NE(okno.PrzelacznikSzczegolow(), nullptr);
        EXPECT_EQ(okno.PrzelacznikSzczegolow()->text(), QStringLiteral("Powiedz mi więcej"));
        EXPECT_FALSE(okno.Szczegoly()->isVisible());
        // The name shows as typed in the content.
        EXPECT_NE(okno.Tresc()->text().indexOf(QStringLiteral("Kowalski &amp; Syn &lt;x&gt;")), -1);
        // The instruction's colour is part of the label's own rich text, so it can be checked
        // there.
        EXPECT_NE(okno.Instrukcja()->text().indexOf(QStringLiteral("#2492ff")), -1);
        QTest::mouseClick(okno.PrzelacznikSzczegolow(), Qt::LeftButton);
        // The click changes the layout; the events have to run before the new positions are read.
        QApplication::processEvents();
        EXPECT_TRUE(okno.Szczegoly()->isVisible());
        EXPECT_GT(okno.Szczegoly()->y(), okno.Przyciski().first()->y());
        // The first button is the OK one, which gives the IDOK expected from the call.
        QTest::mouseClick(okno.Przyciski().first(), Qt::LeftButton);
    });
    EXPECT_EQ(PokazTaskDialog(okno, 48, TD_OK | TD_ANULUJ, QStringLiteral("Kowalski & Syn <x>"), {},
                              QStringLiteral("Uwaga"), QStringLiteral("Powiedz mi więcej"),
                              QStringLiteral("<TextBlock>szczegóły</TextBlock>")),
              IDOK);
}

TEST(TaskDialogWindow, InstalledAsTheMainDialogUntilDestroyed)
{
    QWidget glowne;
    // Catches plain message boxes for the whole test, so a question that misses the installed
    // windows is recorded instead of shown.
    RecordingPresenter boxes;
    TTaskDialogWindow* sdialog = ZainstalujOknaDialogow(&glowne);
    // The installed window is itself the main task dialog, reached through its base class.
    EXPECT_EQ(&GlownyTaskDialog(), static_cast<TXTaskDialog*>(sdialog));
    poPokazaniu([&] { return sdialog; },
                [](QWidget* w) { QTest::mouseClick(przycisk(w, QStringLiteral("&Tak")), Qt::LeftButton); });
    // No buttons are named here, yet the window offers "&Tak" for this question.
    EXPECT_EQ(PokazKomunikatTaskDialog(32, QStringLiteral("Czy?"), QStringLiteral("Pytanie")), IDYES);

    // The same installation also serves the information questions: the window behind FInformacja
    // comes up without further setup.
    poPokazaniu(informacja, [](QWidget*) {
        QTest::mouseClick(FInformacja->B3, Qt::LeftButton);
    });
    // The four captions come after the second text, so "Inna" is the third one. B3 answers IDYES
    // whatever its caption says.
    EXPECT_EQ(PokazInformacje(QStringLiteral("Decyzja"), QStringLiteral("T"), QStringLiteral("a"), {},
                              {}, {}, QStringLiteral("Inna"), {}, 0),
              IDYES);
    // The window is gone as soon as the answer is back, so code must not use FInformacja after the
    // call.
    EXPECT_EQ(FInformacja, nullptr);
    EXPECT_TRUE(boxes.messages().isEmpty());

    delete sdialog;
    // The information window is registered separately from the task dialog and is taken off here
    // by passing null.
    UstawOknoInformacji(nullptr);
    EXPECT_NE(&GlownyTaskDialog(), static_cast<TXTaskDialog*>(sdialog));
    // With no window installed, the same question falls back to the message box presenter, which
    // has no scripted answer here and gives IDNO.
    EXPECT_EQ(PokazKomunikatTaskDialog(32, QStringLiteral("Czy?"), QStringLiteral("Pytanie")), IDNO);
    EXPECT_EQ(boxes.messages().size(), 1);
}

// The second button's caption is left empty in each question built here, which is why the tests
// find "OK" on B2.
TPytanieInformacji pytanie(QString b1, QString b3, QString b4, int focus = 0, QString text2 = {})
{
    return TPytanieInformacji{QStringLiteral("Decyzja"), QStringLiteral("Tytuł"),
                              QStringLiteral("Tekst"), text2, b1, {}, b3, b4, focus};
}

TEST(Informacja, WithoutCaptionsOnlyOkReturningOne)
{
    poPokazaniu(informacja, [](QWidget*) {
        // A button without a caption is hidden, except B2, which falls back to "OK".
        for (int n : {1, 3, 4})
            EXPECT_FALSE(FInformacja->Przycisk(n)->isVisible()) << n;
        EXPECT_TRUE(FInformacja->B2->isVisible());
        EXPECT_EQ(FInformacja->B2->text(), QStringLiteral("OK"));
        EXPECT_EQ(FInformacja->windowTitle(), QStringLiteral("Decyzja"));
        EXPECT_EQ(FInformacja->LName->text(), QStringLiteral("Tytuł"));
        EXPECT_FALSE(FInformacja->BOK->isVisible());
        EXPECT_FALSE(FInformacja->BAnuluj->isVisible());
        QTest::mouseClick(FInformacja->B2, Qt::LeftButton);
    });
    // IDOK has the value 1, the "one" in the test's name.
    EXPECT_EQ(TFInformacja::Pokaz(pytanie({}, {}, {})), IDOK);
}

TEST(Informacja, ButtonsRightToLeftAndArrowsSkipHiddenOnes)
{
    poPokazaniu(informacja, [](QWidget*) {
        TFInformacja& f = *FInformacja;
        EXPECT_FALSE(f.B4->isVisible());
        // From right to left: B1, B2 ("OK"), B3.
        EXPECT_GT(f.P1->x(), f.P2->x());
        EXPECT_GT(f.P2->x(), f.P3->x());
        EXPECT_EQ(f.B2->text(), QStringLiteral("OK"));
        // Each panel is as wide as its caption in the window's font plus 20 pixels, so the
        // expected width is computed rather than fixed and holds for whatever font the machine
        // has.
        EXPECT_EQ(f.P1->width(), f.fontMetrics().horizontalAdvance(QStringLiteral("Nie teraz")) + 20);
        struct Ruch {
            QPushButton* z;
            Qt::Key klawisz;
            QPushButton* na;
        };
        // Left moves to the next visible button on the left and wraps at the end: B1, B2, B3, then
        // over the hidden B4 back to B1. Right goes the other way, so from B1 it lands on B3.
        for (const Ruch& r : {Ruch{f.B1, Qt::Key_Left, f.B2}, Ruch{f.B2, Qt::Key_Left, f.B3},
                              Ruch{f.B3, Qt::Key_Left, f.B1}, Ruch{f.B1, Qt::Key_Right, f.B3},
                              Ruch{f.B3, Qt::Key_Right, f.B2}}) {
            r.z->setFocus();
            QTest::keyClick(r.z, r.klawisz);
            // Asks the window for its focus widget, not the application, so the check does not
            // depend on the window being the active one.
            EXPECT_EQ(f.focusWidget(), r.na) << r.z->objectName().toStdString() << " "
                                             << r.klawisz;
        }
        QTest::keyClick(f.B1, Qt::Key_Escape);
    });
    EXPECT_EQ(TFInformacja::Pokaz(pytanie(QStringLiteral("Nie teraz"), QStringLiteral("Jutro"), {})),
              IDCANCEL);
}

TEST(Informacja, LongCaptionsWidenTheWindowInsteadOfOverlapping)
{
    const QString dlugi = QStringLiteral("Wyślij deklaracje na serwer produkcyjny");
    poPokazaniu(informacja, [&](QWidget*) {
        TFInformacja& f = *FInformacja;
        EXPECT_EQ(f.P1->width(), f.fontMetrics().horizontalAdvance(dlugi) + 20);
        // Going from left to right, the right edge of each panel may touch the next one but not
        // pass it, and the last must end inside the window.
        EXPECT_LE(f.P4->x() + f.P4->width(), f.P3->x());
        EXPECT_LE(f.P3->x() + f.P3->width(), f.P2->x());
        EXPECT_LE(f.P2->x() + f.P2->width(), f.P1->x());
        EXPECT_LE(f.P1->x() + f.P1->width(), f.width());
        EXPECT_GT(f.width(), 435);
        f.reject();
    });
    EXPECT_EQ(TFInformacja::Pokaz(pytanie(dlugi, QStringLiteral("Wyślij na serwer testowy bramki"),
                                          QStringLiteral("Wyślij na oba serwery"))),
              IDCANCEL);
    // Short ones keep the window's own width.
    poPokazaniu(informacja, [](QWidget*) {
        EXPECT_EQ(FInformacja->width(), 435);
        FInformacja->reject();
    });
    EXPECT_EQ(TFInformacja::Pokaz(pytanie(QStringLiteral("Nie"), {}, {})), IDCANCEL);
}

TEST(Informacja, FocusNumberPicksTheButton)
{
    struct Row {
        int focus;
        int oczekiwany;  // 0: the form's default
    };
    QString domyslny;  // the default focus's name, from the first showing
    // The row with focus 0 must come first, as it records the default. Number 5 is past the last
    // button and 3 points at a hidden one, so both fall back to that default; 4 and 1 have
    // captions and take the focus.
    for (const Row& r : {Row{0, 0}, Row{5, 0}, Row{4, 4}, Row{3, 0}, Row{1, 1}}) {
        SCOPED_TRACE(r.focus);
        poPokazaniu(informacja, [&](QWidget*) {
            QWidget* f = FInformacja->focusWidget();
            if (r.oczekiwany == 0) {
                ASSERT_NE(f, nullptr);
                // The name is kept rather than the pointer, because the widget belongs to a single
                // showing.
                if (domyslny.isEmpty())
                    domyslny = f->objectName();
                EXPECT_EQ(f->objectName(), domyslny);
            } else {
                EXPECT_EQ(f, FInformacja->Przycisk(r.oczekiwany));
            }
            FInformacja->reject();
        });
        // B3 has no caption: focus number 3 cannot take it.
        EXPECT_EQ(TFInformacja::Pokaz(pytanie(QStringLiteral("A"), {}, QStringLiteral("D"), r.focus)),
                  IDCANCEL);
    }
    // If the default widget had no name, the comparisons above would pass with two empty strings;
    // this rules that out.
    EXPECT_FALSE(domyslny.isEmpty());
}

TEST(Informacja, EmptySecondTextShortensByItsLabel)
{
    // Filling alone sets the height, so neither window has to be shown.
    TFInformacja z;
    z.Wypelnij(pytanie({}, {}, {}, 0, QStringLiteral("drugi")));
    TFInformacja bez;
    bez.Wypelnij(pytanie({}, {}, {}, 0, QString()));
    EXPECT_EQ(z.height() - bez.height(), 41);
    EXPECT_EQ(z.Label3->text(), QStringLiteral("drugi"));
}

TEST(Informacja, TextsArePlain)
{
    TFInformacja f;
    f.Wypelnij(TPytanieInformacji{QStringLiteral("C"), QStringLiteral("T"),
                                  QStringLiteral("<b>Kowalski & Syn</b>"), {}, {}, {}, {}, {}, 0});
    // A label left on automatic detection would take the tags for rich text; the plain format
    // shows them as typed.
    EXPECT_EQ(f.Label2->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("<b>Kowalski & Syn</b>"));
}

TEST(Choose, ButtonsAndCloseBox)
{
    struct Row {
        int przycisk;  // 1, 2 or 0 for the close box
        int wynik;
    };
    for (const Row& r : {Row{1, IDYES}, Row{2, IDNO}, Row{0, IDCANCEL}}) {
        QWidget wlasciciel;
        // The constructor sets the global FChoose and the destructor clears it, so only one such
        // window should exist at a time.
        auto* c = new TFChoose(&wlasciciel);
        EXPECT_EQ(FChoose, c);
        c->setWindowTitle(QStringLiteral("Podział"));
        c->Button1->setText(QStringLiteral("Tak, podziel"));
        // Widening the first button after construction checks that the second is placed by layout
        // when the window shows, not at a fixed position.
        c->Button1->setFixedWidth(120);
        poPokazaniu([&] { return c; }, [&](QWidget*) {
            EXPECT_LT(c->Button1->x(), c->Button2->x());
            EXPECT_FALSE(c->Label4->isVisible());
            if (r.przycisk == 1)
                QTest::mouseClick(c->Button1, Qt::LeftButton);
            else if (r.przycisk == 2)
                QTest::mouseClick(c->Button2, Qt::LeftButton);
            else
                c->close();
        });
        EXPECT_EQ(c->ShowModal(), r.wynik);
        // Deleted before its owner goes out of scope; a deleted child leaves its parent's list, so
        // the owner does not delete it again.
        delete c;
        EXPECT_EQ(FChoose, nullptr);
    }
}

TEST(MarkupLabel, ShowsMarkupAndPlainText)
{
    TMarkupLabel l;
    l.UstawMarkup(QStringLiteral("<TextBlock><Bold>a</Bold></TextBlock>"));
    EXPECT_EQ(l.textFormat(), Qt::RichText);
    EXPECT_NE(l.text().indexOf(QStringLiteral("<b>a</b>")), -1);
    // Text that is not the expected markup is escaped whole, so a tag in it appears as characters
    // and loads no image.
    l.UstawMarkup(QStringLiteral("x <img src=y>"));
    EXPECT_EQ(l.text(), QStringLiteral("x &lt;img src=y&gt;"));
}

} // namespace
} // namespace qx
