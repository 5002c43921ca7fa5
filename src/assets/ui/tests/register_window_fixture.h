// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "support/screenshots.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

namespace qx::test {

// A window's picture for the screenshots, when QX_SCREENSHOT_DIR names a
// folder.
inline void zachowajObraz(QWidget* w, const QString& nazwa)
{
    EXPECT_TRUE(SavedIfAsked(*w, nazwa));
}

// The asset's planned instalments as runs of equal amounts, "yyyy-MM NxA",
// as the plan's own golden cases write them.
inline QString RatyPlanu(qx::db::Connection& c, qint64 id)
{
    QStringList wynik;
    QString poprzednia, poczatek;
    int ile = 0;
    const auto zamknij = [&] {
        if (ile)
            wynik << QStringLiteral("%1 %2x%3").arg(poczatek).arg(ile).arg(poprzednia);
    };
    for (auto r = c.exec(QStringLiteral("SELECT DATA_OPERACJI, WARTOSC_OPERACJI FROM RV_ST_OPERACJA"
                                        " WHERE ID_SRODKA = ? AND RODZAJ = 4 ORDER BY DATA_OPERACJI"),
                         qx::db::Params(QVariantList{id}));
         !r.eof(); r.next()) {
        const QString a = QString::number(-r.value(1).toLongLong() / 10000.0, 'f', 2);
        if (a != poprzednia) {
            zamknij();
            poprzednia = a;
            poczatek = r.value(0).toDate().toString(QStringLiteral("yyyy-MM"));
            ile = 0;
        }
        ++ile;
    }
    zamknij();
    return wynik.join(u' ');
}

// The register's tests: a user in the firm, March 2024 as the working
// month, settings files of their own.
class RegisterWindowTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        enterFirm(1);
        AktualnyMiesiac = QDate(2024, 3, 1);
        AktualnyRok = 2024;
        AktualnaFirma.Miesiac24d = QDate(2100, 1, 1);
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        dm->ConnectionStrings.Set(1, testDatabase().profileText());
    }
    void TearDown() override
    {
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        AktualnaFirma.Miesiac24d = {};
        RightsDbTest::TearDown();
    }
    QTemporaryDir folder;
};

} // namespace qx::test
