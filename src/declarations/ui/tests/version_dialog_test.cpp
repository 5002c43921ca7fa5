// SPDX-License-Identifier: GPL-3.0-or-later
// The version dialog as the program registers it: its caption, one node per
// template in the order given with both columns, the chosen node's template
// on OK and -1 on cancel. With QX_SCREENSHOT_DIR set its picture is saved.
#include "app/registration_windows.h"
#include "declarations/templates.h"
#include "reports/wybierz_wydruk.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QPushButton>
#include <QTreeWidget>

namespace qx::test {
namespace version_dialog_test {
namespace {

using namespace qx::declarations;

const QList<TWersjaDeklaracji> Wersje{
    {71, QStringLiteral("VAT-7 (16) …"), QDate(2016, 2, 1), QDate(), 16, QStringLiteral("Wzór od lutego 2016")},
    {70, QStringLiteral("VAT-7 (14) …"), QDate(2014, 1, 1), QDate(2016, 1, 31), 14, QStringLiteral("Wzór 2014")}};

TEST(VersionDialog, ChoosesTheTemplateOfTheNode)
{
    qx::registerProgramWindows();
    QStringList teksty;
    QString tytul;
    gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* d) {
        tytul = d->windowTitle();
        QTreeWidget* t = d->Drzewo();
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            teksty << t->topLevelItem(i)->text(0) + u'|' + t->topLevelItem(i)->text(1);
        EXPECT_TRUE(SavedIfAsked(*d, QStringLiteral("wersje-deklaracji.png")));
        t->setCurrentItem(t->topLevelItem(1));
        d->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    EXPECT_EQ(UslugiDeklaracji.WybierzWersje.wywolaj(Wersje, QStringLiteral("VAT7K")), 70);
    EXPECT_EQ(tytul, QStringLiteral("Wybierz wersję deklaracji lub formularza"));
    EXPECT_EQ(teksty, (QStringList{QStringLiteral(" VAT-7 K w wersji 10 obowiązującej od 01.02.2016 |Wzór od lutego 2016 [71]"),
                                   QStringLiteral(" VAT-7 K w wersji 8 obowiązującej od 01.01.2014 do 31.01.2016|"
                                                  "Wzór 2014 [70]")}));

    gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* d) { d->reject(); });
    EXPECT_EQ(UslugiDeklaracji.WybierzWersje.wywolaj(Wersje, QString()), -1);
}

} // namespace
} // namespace version_dialog_test
} // namespace qx::test
