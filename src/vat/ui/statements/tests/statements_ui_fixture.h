// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statements' windows as the program opens them: its windows
// registered, an administrator logged in, settings files of the test's own
// and firm 3 entered in the month given.
#include "app/registration_windows.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "rights_fixture.h"
#include <QTemporaryDir>

namespace qx::test::statements_ui {

class StatementsUiDbTest : public RightsDbTest {
protected:
    void wejdz(const QDate& miesiac)
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_MIESIAC_AKTUALNY) values (3, 'Firma 3', ?)"),
             {miesiac});
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 2000, 1)"));
        enterFirm(3);
        zapamietana = AktualnaFirma;
    }
    void TearDown() override
    {
        AktualnaFirma = zapamietana;
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    static QStringList teksty(const RecordingPresenter& p)
    {
        QStringList t;
        for (const auto& m : p.messages())
            t << m.text;
        return t;
    }
    QTemporaryDir folder;
    TAktualnaFirma zapamietana;
};

} // namespace qx::test::statements_ui
