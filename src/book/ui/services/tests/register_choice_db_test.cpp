// SPDX-License-Identifier: GPL-3.0-or-later
// The register chooser of an entry with two candidates: the register
// picked, and cancel.
#include "book_ui/services/register_choice.h"
#include "reports/wybierz_wydruk.h"
#include "support/program_database.h"
#include "support/when_modal.h"
#include <QPushButton>
#include <QTreeWidget>

namespace qx::book_ui {
namespace register_choice_db_test {

class RegisterChoice : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        const char* nazwy[] = {"Zakupy", "Zakupy ŚT"};
        for (int i = 0; i < 2; ++i)
            edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU)"
                                       " VALUES (?, 1, ?, ?, 1)"),
                        qx::db::Params({21 + i, QString::fromUtf8(nazwy[i]), 2 + i}));
    }
};

TEST_P(RegisterChoice, TwoCandidatesAskTheChooser)
{
    for (const bool ok : {true, false}) {
        QStringList wezly;
        QString tytul;
        test::gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* d) {
            tytul = d->windowTitle();
            for (int i = 0; i < d->Drzewo()->topLevelItemCount(); ++i)
                wezly << d->Drzewo()->topLevelItem(i)->text(0);
            d->Drzewo()->setCurrentItem(d->Drzewo()->topLevelItem(1));
            d->findChild<QPushButton*>(ok ? QStringLiteral("BOK") : QStringLiteral("BAnuluj"))->click();
        });
        EXPECT_EQ(WybierzRejestrVAT(nullptr, edit(), 1, 1, QStringLiteral("2,3"), 1, 13, 0, true), ok ? 22 : 0);
        EXPECT_EQ(tytul, QStringLiteral("Wybierz rejestr VAT, do którego ma być przypisany zapis"));
        EXPECT_EQ(wezly, (QStringList{QStringLiteral("Zakupy"), QStringLiteral("Zakupy ŚT")}));
    }
    // One candidate: no chooser.
    EXPECT_EQ(WybierzRejestrVAT(nullptr, edit(), 1, 1, QStringLiteral("3"), 1, 13, 0, true), 22);
}

INSTANTIATE_TEST_SUITE_P(Db, RegisterChoice, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace register_choice_db_test
} // namespace qx::book_ui
