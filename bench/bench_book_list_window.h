// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own book list window (TFZapisKPVatB) over the book of
// bench_book_window.h: firm 1 of kind 1 entered in December 2013, the
// window made and opened as the menu's "Księga" opens it, with its columns,
// its cell hook and its panels, resized, shown and its list counted.
#include "bench_book_window.h"
#include "book_browse_ui/book_list/book_list_window.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "shell/context/working_period.h"
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace qx::bench {

struct OknoKsiegi {
    OknoKsiegi()
    {
        // The window's layout and the user's settings in a folder of their own.
        qx::UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        qx::TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        qx::AktualnaFirma.Id = 1;
        qx::AktualnaFirma.IdRodzaju = 1;
        qx::AktualnaFirma.PlatnikVAT = true;
        qx::UstawOkresRoboczy(QDate(2013, 12, 1));
        okno = new qx::book_browse_ui::TFZapisKPVatB;
        okno->OtworzJakoOkno(nullptr);
        okno->resize(1400, 760);
        DoWyladowania(*okno->DBGrid);
        okno->DBGrid->repaint();
        // Looked at for a while before the user acts: what the list reads
        // after its count (its keys' samples for the scroll bar, about 0.4 s
        // on the background reader at a million entries) is over.
        QElapsedTimer patrzy;
        patrzy.start();
        while (patrzy.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ~OknoKsiegi()
    {
        delete okno;
        qx::TQXDBGrid::IniFileName.clear();
        qx::UserIni.SetFileName(QString());
    }
    OknoKsiegi(const OknoKsiegi&) = delete;
    OknoKsiegi& operator=(const OknoKsiegi&) = delete;
    qx::TQXDBGrid& grid() const { return *okno->DBGrid; }
    const qx::TQXADODataSet& ds() const { return okno->BrowseDataSet; }
    int visibleColumns() const
    {
        int n = 0;
        for (int c = 0; c < grid().Model()->columnCount(); ++c)
            n += grid().isColumnHidden(c) ? 0 : 1;
        return n;
    }
    QTemporaryDir folder;
    qx::book_browse_ui::TFZapisKPVatB* okno = nullptr;
};

} // namespace qx::bench
