// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one task dialog and then one information dialog, for looking at them.
// With a folder argument each window is saved there as a PNG picture (the
// task dialog once with its details closed and once open) and closed.
#include "framework/dialogs/information.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/markup_rich_text.h"
#include "framework/dialogs/screen_dialogs.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/dialogs/task_dialog_window.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>

namespace {

// Shows two modal dialogs one after the other and prints the answer of each. When this folder is
// set, a timer is started before each modal call; it fires inside the dialog's own event loop,
// saves the pictures and presses a button so that the run can go on. Left empty, it means no
// timers, and the windows wait for the user.
QString katalog;

void zapisz(QWidget* okno, const QString& nazwa)
{
    const QString plik = QDir(katalog).filePath(nazwa);
    // A picture that cannot be written is reported and the run continues, so the remaining ones
    // are still tried.
    if (!okno->grab().save(plik))
        std::fprintf(stderr, "Nie można zapisać %s\n", qPrintable(plik));
    else
        std::printf("%s\n", qPrintable(plik));
}

// Once the next modal window is up: the pictures, then its first button.
void sfotografujNastepne(std::function<void(QWidget*)> zdjecia)
{
    // Has to be called before the dialog is shown, since the showing blocks. The function is
    // captured by value because it runs long after this call has returned. If no modal window is
    // up after 400 ms, nothing is saved and nothing is pressed.
    QTimer::singleShot(400, [zdjecia] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        zdjecia(okno);
        if (auto* b = okno->findChild<QPushButton*>())
            b->click();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1) {
        katalog = QString::fromLocal8Bit(argv[1]);
        // Creates missing parent folders as well and accepts a folder that already exists.
        QDir().mkpath(katalog);
    }
    qx::TTaskDialogWindow* sdialog = qx::ZainstalujOknaDialogow(nullptr);

    if (!katalog.isEmpty())
        sfotografujNastepne([](QWidget* okno) {
            zapisz(okno, QStringLiteral("task_dialog.png"));
            if (auto* przelacznik = okno->findChild<QToolButton*>(QStringLiteral("ExpandedControl"))) {
                // Opening the details changes the layout. Events are processed once to let that
                // take effect and again after the resize, so the second picture shows the window
                // at its new size.
                przelacznik->setChecked(true);
                QApplication::processEvents();
                okno->adjustSize();
                QApplication::processEvents();
                zapisz(okno, QStringLiteral("task_dialog_details.png"));
            }
        });
    // The "|" signs separate the heading from the items that style 4 numbers. The company name
    // alone is escaped, because its "&" and "<Sp. j.>" would otherwise be read as markup.
    const QString szczegoly = qx::UtworzMarkupKomunikatu(
        QStringLiteral("Co zostanie zrobione|Zapisy bufora zostaną przeniesione do księgi.|"
                       "Numeracja zapisów zostanie uzupełniona.|"
                       "Firma: ")
            + qx::EscapujTekstMarkup(QStringLiteral("Kowalski & Syn <Sp. j.>")),
        4);
    // The title is left empty, so it follows from icon code 32.
    const int odpowiedz = qx::PokazTaskDialogGlowny(
        32, qx::TD_TAK | qx::TD_NIE | qx::TD_ANULUJ,
        QStringLiteral("W buforze są 3 zapisy z marca 2024."), QString(),
        QStringLiteral("Czy przenieść zapisy bufora do księgi?"), QStringLiteral("Powiedz mi więcej"),
        szczegoly);
    std::printf("Task dialog: %d\n", odpowiedz);

    if (!katalog.isEmpty())
        sfotografujNastepne([](QWidget* okno) { zapisz(okno, QStringLiteral("informacja.png")); });
    // The fourth button caption is empty, which keeps that button hidden, and the final 2 puts the
    // focus on the second button.
    const int wybor = qx::PokazInformacje(
        QStringLiteral("Decyzja"), QStringLiteral("Archiwizacja danych"),
        QStringLiteral("Od ostatniej archiwizacji minęło 30 dni. Czy wykonać archiwizację teraz?"),
        QStringLiteral("Archiwum zostanie zapisane w folderze kopii."), QStringLiteral("Nie teraz"),
        QStringLiteral("Archiwizuj"), QStringLiteral("Przypomnij jutro"), QString(), 2);
    std::printf("Informacja: %d\n", wybor);
    // The dialog was created without a main window to own it, so it is freed here, while the
    // QApplication still exists.
    delete sdialog;
    return 0;
}
