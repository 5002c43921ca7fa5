// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/schedule_procedures.h"
#include "support/program_database.h"

namespace qx::test {
namespace {

using qx::db::Params;

class TaskListDbTest : public ProgramDatabaseTest {
protected:
    const QDate dzis{2024, 6, 10};
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (11, 'Beta', 1), (12, 'Alfa', 1), "
                                   "(13, 'Obca', 0)"));
        edit().exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (21, 'Kowal', 'Jan')"));
    }
    void zadanie(int id, int firma, int czyFirma, const QDate& planowana, int p = 0, int c = 0, int a = 0,
                 const QDate& zatwierdzona = {})
    {
        edit().exec(QStringLiteral("INSERT INTO RV_HARMONOGRAM (ID, IDFIRMYUDZIALOWCA, CZYFIRMA, NAZWAAKCJI, DATAPLANOWANA, "
                                   "DATAPRZYPOMNIENIA, IDWYKONANIA, IDSPRAWDZENIA, IDZATWIERDZENIA, DATAZATWIERDZENIA) "
                                   "VALUES (?, ?, ?, 'Z', ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, czyFirma, planowana, planowana.addDays(-5), p, c, a,
                                        zatwierdzona.isValid() ? QVariant(zatwierdzona) : QVariant(QMetaType::fromType<QDate>())}));
    }
    QList<QPair<int, int>> lista()
    {
        QList<QPair<int, int>> l;
        for (auto r = edit().exec(QStringLiteral("exec RV_ListaNaDzis ?"), Params(QVariantList{dzis})); !r.eof(); r.next())
            l.append({r.value(QStringLiteral("Tryb")).toInt(), r.value(QStringLiteral("ID")).toInt()});
        return l;
    }
};

TEST_P(TaskListDbTest, StatesAndOrder)
{
    zadanie(1, 11, 1, dzis.addDays(3));             // reminder
    zadanie(2, 11, 1, dzis);                        // today
    zadanie(3, 11, 1, dzis.addDays(-1));            // overdue
    zadanie(4, 12, 1, dzis.addDays(-1));            // overdue, Alfa before Beta
    zadanie(5, 11, 1, dzis.addDays(-9), 1);         // performed
    zadanie(6, 11, 1, dzis.addDays(-9), 1, 1);      // checked
    zadanie(7, 11, 1, dzis.addDays(-9), 1, 1, 1, dzis.addDays(-2));   // approved
    zadanie(8, 11, 1, dzis.addDays(30));            // not due yet
    zadanie(9, 13, 1, dzis);                        // a firm not served here
    zadanie(10, 21, 0, dzis);                       // an owner's
    EXPECT_EQ(lista(), (QList<QPair<int, int>>{{1, 1}, {2, 2}, {2, 10}, {3, 4}, {3, 3}, {4, 5}, {5, 6}, {6, 7}}));
}

TEST_P(TaskListDbTest, CompletedTasksStayTheOptionsDaysOrAllWhenItIsOff)
{
    zadanie(1, 11, 1, dzis.addDays(-40), 1, 1, 1, dzis.addDays(-31));
    zadanie(2, 11, 1, dzis.addDays(-40), 1, 1, 1, dzis.addDays(-30));
    edit().exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc) "
                               "VALUES ('UsuwajZadaniaZatwierdzonePoNDniach', '30')"));
    EXPECT_EQ(lista(), (QList<QPair<int, int>>{{6, 2}}));
    edit().exec(QStringLiteral("UPDATE RV_USTAWIENIA_SYSTEMOWE SET Wartosc = '-30' "
                               "WHERE NazwaOpcji = 'UsuwajZadaniaZatwierdzonePoNDniach'"));
    EXPECT_EQ(lista().size(), 2);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_HARMONOGRAM")).value(0).toInt(), 2);
}

TEST_P(TaskListDbTest, AlertStatesAndOwnFirms)
{
    const QDate d = QDate::currentDate();
    zadanie(1, 11, 1, d.addDays(2));
    auto alert = [&](int user, int own) {
        auto r = edit().exec(QStringLiteral("exec RV_CzyPotrzebnyAlert ?, ?"), Params(QVariantList{user, own}));
        return QList<int>{r.value(QStringLiteral("Przypomnienie")).toInt(), r.value(QStringLiteral("NaDzis")).toInt(),
                          r.value(QStringLiteral("Zalegle")).toInt()};
    };
    EXPECT_EQ(alert(77, 0), (QList<int>{1, 0, 0}));
    zadanie(2, 12, 1, d);
    zadanie(3, 21, 0, d.addDays(-1));
    EXPECT_EQ(alert(77, 0), (QList<int>{1, 1, 1}));
    // Own firms only: user 77 of group 5 lists firm 12 alone.
    edit().exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA) VALUES (5, 'Biuro')"));
    edit().exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (5, 77)"));
    edit().exec(QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID2, RODZAJ_DOSTEPU) VALUES ('RV.Fm', 5, 12, 2)"));
    EXPECT_EQ(alert(77, 1), (QList<int>{0, 1, 0}));
    QList<int> firmy;
    for (auto r = edit().exec(QStringLiteral("exec RV_DostepUzytkownikaDoFirmUdzialowcow ?, ?, ?"),
                              Params(QVariantList{77, 1, 1}));
         !r.eof(); r.next())
        firmy.append(r.value(QStringLiteral("Firma")).toInt());
    EXPECT_EQ(firmy, QList<int>{12});
    // Without the setting, as the plan asks: the user's own too; with it
    // off, every firm.
    const auto dostepne = [this](const QVariantList& argumenty) {
        QList<int> w;
        const QString znaki = argumenty.size() == 2 ? QStringLiteral("?, ?") : QStringLiteral("?, ?, ?");
        for (auto r = edit().exec(QStringLiteral("exec RV_DostepUzytkownikaDoFirmUdzialowcow ") + znaki, Params(argumenty));
             !r.eof(); r.next())
            w.append(r.value(QStringLiteral("Firma")).toInt());
        std::sort(w.begin(), w.end());
        return w;
    };
    EXPECT_EQ(dostepne({77, 1}), QList<int>{12});
    EXPECT_GT(dostepne({77, 1, 0}).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, TaskListDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
