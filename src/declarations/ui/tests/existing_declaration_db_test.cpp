// SPDX-License-Identifier: GPL-3.0-or-later
// The stored declarations of a new one's period, on each engine: none gives
// a new one at once, the proper one is offered first, the employee forms
// look at the employee, and the window's answers.
#include "app/registration_windows.h"
#include "declarations_ui/declaration_choice.h"
#include "rights_fixture.h"
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

namespace qx::test {
namespace existing_declaration_db_test {
namespace {

using namespace qx::declarations_ui;

class ExistingDeclaration : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        qx::registerProgramWindows();
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU) VALUES (60, 1, 'PIT-5'), "
                            "(61, 25, 'PIT-8AR'), (62, 8, 'PIT-4')"));
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA, WLASCIWA, "
                            "ID_PRACOWNIKA) VALUES "
                            "(1, 3, 60, '2011-03-01', '2011-04-02', 0, 0), (2, 3, 60, '2011-03-01', '2011-04-01', 1, 0), "
                            "(3, 3, 61, '2011-03-01', '2011-04-01', 0, 0), (4, 3, 62, '2011-03-01', '2011-04-01', 0, 7)"));
    }
    // Opens the choice and answers it; the first row's id and the result.
    std::pair<int, int> wybierz(int typ, int idDodatkowy, int odpowiedz)
    {
        int pierwszy = 0;
        QTimer::singleShot(0, [&] {
            auto* okno = dynamic_cast<TFWyborDeklaracji*>(QApplication::activeModalWidget());
            if (!okno)
                return;
            if (okno->ftWyborDeklaracji->topLevelItemCount() > 0) {
                auto* w = okno->ftWyborDeklaracji->topLevelItem(0);
                pierwszy = w->data(0, Qt::UserRole).toInt();
                okno->ftWyborDeklaracji->setCurrentItem(w);
            }
            okno->done(odpowiedz);
        });
        const int wynik = WybierzIstniejacaDeklaracje(typ, 3, idDodatkowy, QDate(2011, 3, 1), QDate(2011, 3, 31));
        return {pierwszy, wynik};
    }
};

TEST_P(ExistingDeclaration, TheProperOneComesFirstAndTheAnswersMap)
{
    EXPECT_EQ(wybierz(1, 0, 1), std::make_pair(2, 2));
    EXPECT_EQ(wybierz(1, 0, 6), std::make_pair(2, -1));
    EXPECT_EQ(wybierz(1, 0, 2), std::make_pair(2, 0));
    // The PIT-8AR is looked for under its own type.
    EXPECT_EQ(wybierz(25, 0, 1), std::make_pair(3, 3));
}

TEST_P(ExistingDeclaration, NoneStoredOrAnotherEmployeeGivesANewOne)
{
    EXPECT_EQ(WybierzIstniejacaDeklaracje(3, 3, 0, QDate(2011, 3, 1), {}), -1);
    EXPECT_EQ(WybierzIstniejacaDeklaracje(8, 3, 5, QDate(2011, 3, 1), {}), -1);
    EXPECT_EQ(wybierz(8, 7, 1), std::make_pair(4, 4));
}

INSTANTIATE_TEST_SUITE_P(Engines, ExistingDeclaration, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace existing_declaration_db_test
} // namespace qx::test
