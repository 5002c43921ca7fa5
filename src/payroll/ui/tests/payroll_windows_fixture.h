// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payroll windows' tests: an administrator (1000001) and a plain user
// (2), firms 3 (the current one) and 4, settings files in a folder of the
// test, and the list windows closed afterwards.
#include "app/registration_windows.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/payroll_lists.h"
#include "payroll/rate_tables.h"
#include "rights_fixture.h"
#include "support/screenshots.h"
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace qx::test::payroll_windows {

inline QStringList teksty(const RecordingPresenter& p)
{
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    return t;
}

// The values of a column of a grid, in the grid's order.
inline QStringList kolumna(TQXDBGrid* g, const char* nazwa)
{
    QStringList w;
    BrowseModel* m = g->Model();
    if (!m)
        return w;
    const int k = m->ColumnIndex(QString::fromLatin1(nazwa));
    for (int r = 0; r < m->rowCount(); ++r)
        w << m->data(m->index(r, k), BrowseModel::ValueRole).toString();
    return w;
}

// With QX_SCREENSHOT_DIR set the window is written as the named picture.
inline void zdjecie(QWidget* w, const QString& nazwa)
{
    EXPECT_TRUE(SavedIfAsked(*w, nazwa));
}

// List 1/2024 of March 2024 as the lists window hands it to its prints.
inline payroll::TListaPlacKsiegowana listaMarcowa()
{
    payroll::TListaPlacKsiegowana l;
    l.Id = 1;
    l.Numer = QStringLiteral("1/2024");
    l.DataListy = {2024, 3, 31};
    l.OkresOd = {2024, 3, 1};
    l.OkresDo = {2024, 3, 31};
    return l;
}

class PayrollWindowsTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        addUser(2, {2});
        login(1000001);
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Firma 3'), (4, 'Firma 4')"));
        // The tests' own rates in place of those a new database holds.
        exec(QStringLiteral("delete from RV_STAWKA_ZUS"));
        exec(QStringLiteral("delete from RV_STAWKA_PD"));
        enterFirm(3);
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TFBrowser*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        payroll::UstawDzisiajPlac({});
        AktualnyMiesiac = {};
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    template <class T>
    T* otworzListe(int typ)
    {
        auto* o = dynamic_cast<T*>(OpenBrowser(typ, 0, nullptr, 0));
        EXPECT_NE(o, nullptr);
        if (o)
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        return o;
    }
    int ile(const QString& sql, const QVariantList& p = {}) { return scalar(sql, p).toInt(); }
    // The first column of every row, as text.
    QStringList wiersze(const QString& sql)
    {
        QStringList w;
        for (auto r = dm->EditConnection.Physical().exec(sql); !r.eof(); r.next())
            w << r.value(0).toString();
        return w;
    }
    QTemporaryDir folder;
};

} // namespace qx::test::payroll_windows
