// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's main window over a test's data module, installed as main()
// installs it (installProgramWindows): the hooks the windows call, the
// context switch and the working month among them, are the program's own.
// The user's settings file and data folder the test chose stay; the hooks
// the window filled go back to what they were when it goes. The notices a
// first context switch shows in modal windows (what's new and the like)
// are closed as a user would close them; their captions are kept.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/settings/user_files.h"
#include "search_ui/search_window.h"
#include "shell/main_window.h"
#include "shell/menu/menu_commands.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace qx::test {

class OknoGlowneProgramu {
public:
    explicit OknoGlowneProgramu(TDataM& dm)
        : ini_(UserIni.FileName()), folderDanych_(FolderDanych),
          zmienKontekst_(zachowaj()), ustawMiesiac_(search_ui::TFSzukanieZaginionychB::UstawMiesiacPracy)
    {
        registerProgramWindows();
        okno_ = std::make_unique<TFMain>();
        installProgramWindows(*okno_, dm);
        UserIni.SetFileName(ini_);
        FolderDanych = folderDanych_;
        zamykacz_.setInterval(50);
        QObject::connect(&zamykacz_, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                Zamkniete << d->windowTitle();
                d->reject();
            }
        });
        zamykacz_.start();
    }
    ~OknoGlowneProgramu()
    {
        zamykacz_.stop();
        okno_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UslugiMenu.ZmienKontekst.podmien(zmienKontekst_);
        search_ui::TFSzukanieZaginionychB::UstawMiesiacPracy = ustawMiesiac_;
    }
    OknoGlowneProgramu(const OknoGlowneProgramu&) = delete;
    OknoGlowneProgramu& operator=(const OknoGlowneProgramu&) = delete;

    TFMain& operator*() { return *okno_; }
    QStringList Zamkniete;
    TFMain* operator->() { return okno_.get(); }

private:
    static THak<void(int, int, bool)>::Funkcja zachowaj()
    {
        auto f = UslugiMenu.ZmienKontekst.podmien({});
        UslugiMenu.ZmienKontekst.podmien(f);
        return f;
    }

    QString ini_;
    QString folderDanych_;
    THak<void(int, int, bool)>::Funkcja zmienKontekst_;
    std::function<void(int, int)> ustawMiesiac_;
    std::unique_ptr<TFMain> okno_;
    QTimer zamykacz_;
};

} // namespace qx::test
