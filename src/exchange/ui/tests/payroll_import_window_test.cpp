// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll import tree: the firm's branches with amounts summed up, and
// operations that say they are not there yet.
#include "core/messages/recording_presenter.h"
#include "exchange_ui/payroll_import_window.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qx::exchange_ui {
namespace {

TEST(PayrollImportWindow, BranchesSumWhatIsUnderThem)
{
    exchange::TDrzewoImportuRulena d;
    d[0] = {{1, QStringLiteral("Lista 03"), *Currency::parse(u"4500.00"), true},
            {2, QStringLiteral("Lista 03a"), *Currency::parse(u"1234.56"), false}};
    d[2] = {{3, QStringLiteral("Rachunek"), *Currency::parse(u"300.00"), true}};
    d[3] = {{4, QStringLiteral("DRA"), *Currency::parse(u"1600.27"), true}};
    TFrImportRulen f;
    f.Wypelnij(QStringLiteral("Alfa"), d);
    QStringList wiersze;
    for (QTreeWidgetItemIterator it(f.Drzewo); *it; ++it) {
        int poziom = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++poziom;
        wiersze << QString(poziom * 2, u' ') + (*it)->text(0) + u'|' + (*it)->text(1);
    }
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("Alfa|7 634,83 zł"), QStringLiteral("  Wynagrodzenia|6 034,56 zł"),
                                    QStringLiteral("    Listy płac|5 734,56 zł"), QStringLiteral("      Lista 03|4 500,00 zł"),
                                    QStringLiteral("      Lista 03a|1 234,56 zł"), QStringLiteral("    Lista umów|0,00 zł"),
                                    QStringLiteral("    Rachunki umów-zleceń|300,00 zł"),
                                    QStringLiteral("      Rachunek|300,00 zł"), QStringLiteral("  Rozliczenie ZUS|1 600,27 zł"),
                                    QStringLiteral("    DRA|1 600,27 zł")}));
}

TEST(PayrollImportWindow, TheOperationsAreNotAvailableYet)
{
    TFImportDokumentowZRulena okno;
    RecordingPresenter komunikaty;
    for (QPushButton* b : {okno.BDoBufora, okno.BZaksiegujDW, okno.BWyksieguj, okno.BZaksiegujIndywidualnie})
        b->click();
    ASSERT_EQ(komunikaty.messages().size(), 4);
    for (const auto& m : komunikaty.messages())
        EXPECT_EQ(m.text, QStringLiteral("Ta funkcja nie jest jeszcze dostępna."));
}

} // namespace
} // namespace qx::exchange_ui
