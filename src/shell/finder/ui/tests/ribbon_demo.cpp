// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window in classic-menu and in ribbon mode and of the
// command finder, over the stand-in menu: qx_ribbon_demo FOLDER.
#include "shell/finder/szukanie_menu.h"
#include "shell/ribbon/ribbon_menu.h"
#include "test_menu.h"
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

using namespace qx::shell;

namespace {

bool zapisz(QWidget& w, const QString& plik)
{
    QApplication::processEvents();
    return w.grab().save(plik);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("QX-PeLtO - ABC Handel Sp. z o.o."));
    test::MenuProbne menu(okno);
    okno.menuBar()->findChild<QMenu*>(QStringLiteral("mFirma"))->setTitle(QStringLiteral("ABC Handel Sp. z o.o."));
    okno.menuBar()->findChild<QMenu*>(QStringLiteral("mOsoba"))->menuAction()->setVisible(false);
    for (const char* n : {"mRenumeracja", "mPrzydzielanieFirm"})
        okno.menuBar()->findChild<QAction*>(QString::fromLatin1(n))->setVisible(false);
    auto* mdi = new QMdiArea(&okno);
    mdi->setBackground(QColor("#dfe3e8"));
    okno.setCentralWidget(mdi);
    okno.statusBar()->showMessage(QStringLiteral("Firma: ABC Handel Sp. z o.o.    Miesiąc: 2026-12"));
    okno.resize(1680, 560);
    okno.show();
    bool ok = zapisz(okno, folder + QStringLiteral("/main_window_classic_menu.png"));

    RibbonMenu* ribbon = ZbudujRibbon(okno, false);
    ribbon->ZbudujListeUdzialowcow({{QStringLiteral("Jan Kowalski"), 11}, {QStringLiteral("Anna Nowak"), 12}});
    ribbon->ZbudujListyHistorii({QStringLiteral("Kontrahenci"), QStringLiteral("Księga"), QStringLiteral("VAT")}, 2);
    ribbon->OdswiezStan();
    ribbon->WybierzZakladke(1);
    ribbon->PokazPasekKomunikatu(QStringLiteral("Przypomnienie"),
                                 QStringLiteral("Uzupełnij dane firmy potrzebne do kontroli <Bold>art. 24d</Bold>."), 6000, 18,
                                 QStringLiteral("Dane firmy"), QStringLiteral("Otwiera dane firmy"));
    ok = zapisz(okno, folder + QStringLiteral("/main_window_ribbon.png")) && ok;
    ribbon->UkryjPasekKomunikatu();
    ribbon->WybierzZakladke(9);
    ok = zapisz(okno, folder + QStringLiteral("/main_window_ribbon_administration.png")) && ok;

    TFSzukanieMenu& finder = OknoWyszukiwarki(&okno);
    QTimer::singleShot(0, &finder, [&] {
        finder.edSzukaj->setText(QStringLiteral("vat"));
        ok = zapisz(finder, folder + QStringLiteral("/command_finder.png")) && ok;
        finder.reject();
    });
    PokazWyszukiwarkePolecen(&okno, ribbon);
    UsunRibbon();
    return ok ? 0 : 1;
}
