// SPDX-License-Identifier: GPL-3.0-or-later
// The users, rights and locking windows on a program database: the users
// window's guard, what the windows show and save. With QX_SHOTS set to a
// folder each window is also saved there as a picture.
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "firms/users_groups.h"
#include "firms_ui/users_lists.h"
#include "firms_ui/users_windows.h"
#include "rights_fixture.h"
#include "shell/menu/menu_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace qx::test {
namespace {

constexpr int Admin = 1000001;

class UsersWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(Admin, {1});
        addUser(2001, {2});
        exec(QStringLiteral("UPDATE RV_UZYTKOWNIK SET NAZWISKO = 'Kowalska', IMIE = 'Ewa' WHERE ID = 2001"));
        exec(QStringLiteral("UPDATE RV_GRUPA SET NAZWA = 'Księgowość', OPIS = 'Biuro' WHERE ID = 2"));
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (501, 'Alfa sp. z o.o.', 1), "
                            "(502, 'Beta s.c.', 1)"));
        login(Admin);
        AktualnyUzytkownik.Login = QStringLiteral("u1000001");
    }
    void shot(QWidget& w, const char* name)
    {
        const QByteArray folder = qgetenv("QX_SHOTS");
        if (folder.isEmpty() || GetParam() != qx::db::Engine::SQLite)
            return;
        w.show();
        QApplication::processEvents();
        w.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/users-") + QString::fromLatin1(name)
                      + QStringLiteral(".png"));
        try {
            w.hide();
        } catch (const std::exception&) {
            // A resizable window keeps its place in a settings file tests lack.
        }
    }
};

TEST_P(UsersWindows, OnlyAdministratorsOpenTheUsersWindowWhateverTheWay)
{
    login(2001);
    RecordingPresenter presenter;
    try {
        firms_ui::OtworzUzytkownikow(nullptr);
        ADD_FAILURE() << "okno otwarte";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), firms::KomunikatTylkoDlaAdministratora);
    }
}

TEST_P(UsersWindows, UsersWindowShowsUsersAndTheirGroups)
{
    firms_ui::TFUzytkownicy okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Definiowanie grup i użytkowników"));
    ASSERT_EQ(okno.Uzytkownicy->rowCount(), 2);
    okno.Uzytkownicy->UstawNaId(2001);
    EXPECT_EQ(okno.GrupyPrzydzielone->rowCount(), 1);
    EXPECT_EQ(okno.GrupyPrzydzielone->item(0, 0)->text(), QStringLiteral("Księgowość"));
    EXPECT_EQ(okno.GrupyDostepne->rowCount(), 1);
    shot(okno, "window");
    okno.Zakladki->setCurrentIndex(1);
    okno.Grupy->UstawNaId(1);
    EXPECT_EQ(okno.UzytkownicyPrzydzieleni->rowCount(), 1);
    shot(okno, "groups");
}

TEST_P(UsersWindows, RightsTreeRefusesAConditionalNodeWithoutAFirm)
{
    firms_ui::TFKonfiguracjaUprawnien okno(nullptr, 2, QStringLiteral("Księgowość"));
    auto* drzewo = okno.DrzewoProUprawnien;
    ASSERT_GT(drzewo->topLevelItemCount(), 0);
    const int fm = okno.Drzewo.Znajdz(QStringLiteral("RV.Fm"));
    ASSERT_GE(fm, 0);
    QTreeWidgetItem* wezel = nullptr;
    for (int i = 0; i < drzewo->topLevelItemCount(); ++i)
        if (drzewo->topLevelItem(i)->data(0, Qt::UserRole).toInt() == fm)
            wezel = drzewo->topLevelItem(i);
    ASSERT_TRUE(wezel);
    drzewo->setCurrentItem(wezel);
    okno.findChildren<QRadioButton*>()[2]->click();   // "Dostęp warunkowy"
    RecordingPresenter presenter;
    drzewo->setCurrentItem(drzewo->topLevelItem(0) == wezel ? drzewo->topLevelItem(1) : drzewo->topLevelItem(0));
    EXPECT_EQ(drzewo->currentItem(), wezel);
    auto* firmy = okno.findChildren<QListWidget*>()[0];
    ASSERT_EQ(firmy->count(), 2);
    firmy->item(0)->setCheckState(Qt::Checked);
    wezel->setExpanded(true);
    shot(okno, "rights");
    drzewo->setCurrentItem(wezel->child(0));
    EXPECT_EQ(okno.Drzewo.Wezly[size_t(fm)].Lista, QStringList{QStringLiteral("501")});
}

TEST_P(UsersWindows, LockingGridShowsTheSummaryAndSaves)
{
    exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (CzyFirma, IDFirmy, Data) VALUES (1, 501, '2024-01-01'), "
                        "(1, 501, '2024-02-01'), (1, 502, '2024-01-01')"));
    firms_ui::TFBlokowanieOkresowG okno(nullptr, true, 2024, 502, 3);
    ASSERT_EQ(okno.ft->rowCount(), 3);
    EXPECT_EQ(okno.ft->horizontalHeaderItem(0)->text(), QStringLiteral("Firma"));
    EXPECT_EQ(okno.ft->item(0, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(okno.ft->item(0, 3)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(okno.ft->currentRow(), 2);
    EXPECT_EQ(okno.ft->currentColumn(), 4);
    okno.ft->item(2, 13)->setCheckState(Qt::Checked);   // Beta, December
    EXPECT_EQ(okno.ft->item(0, 13)->checkState(), Qt::PartiallyChecked);
    shot(okno, "locks");
    okno.Zatwierdz();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_BLOKOWANIE_OKRESOW WHERE IDFirmy = 502")).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, UsersWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
