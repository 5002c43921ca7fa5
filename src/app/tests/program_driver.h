// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the program's real windows from a test: a script of steps polled
// on a timer while UruchomProgram() runs, the settings and data folders of
// a test's own, and the steps a user takes.
#include "app/program.h"
#include "core/data/data_module.h"
#include "core/login/administrator_dialog.h"
#include "core/login/login_dialog.h"
#include "shell/closing/closing_dialog.h"
#include "shell/main_window.h"
#include "shell/ribbon/ribbon_menu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// The administrator's password of the first starts the tests drive.
const QString Haslo = QStringLiteral("Zielona-Gora-7");

// One step of the script: polled every few milliseconds until it says it
// is done. A step may act on the modal window that is up; what it does runs
// after the poll (it may open a modal window of its own, whose loop the
// next steps then drive).
using Krok = std::function<bool()>;

// The program's own settings and data go into a folder of the test.
class Srodowisko {
public:
    Srodowisko()
    {
        for (const char* zmienna : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            poprzednie_.append({zmienna, qgetenv(zmienna)});
            qputenv(zmienna, katalog.filePath(QString::fromLatin1(zmienna)).toLocal8Bit());
        }
    }
    ~Srodowisko()
    {
        for (const auto& [zmienna, wartosc] : poprzednie_)
            qputenv(zmienna, wartosc);
    }
    QTemporaryDir katalog;

private:
    QList<QPair<const char*, QByteArray>> poprzednie_;
};

template <class T>
T* modalne()
{
    return dynamic_cast<T*>(QApplication::activeModalWidget());
}

bool nicModalnego()
{
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

class Kierowca {
public:
    QList<Krok> kroki;
    QStringList zamkniete;   // windows nobody asked for, closed as they came
    QStringList bledy;

    void start()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { takt(); });
        timer_.start(15);
    }
    bool skonczone() const { return kroki.isEmpty(); }

private:
    void takt()
    {
        if (wTakcie_)
            return;
        wTakcie_ = true;
        if (!kroki.isEmpty() && kroki.front()())
            kroki.removeFirst();
        else
            zamknijNieoczekiwane();
        wTakcie_ = false;
    }
    // The what's-new window and other notices of a first start: a user who
    // closes them.
    void zamknijNieoczekiwane()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || dynamic_cast<LoginDialog*>(w) || dynamic_cast<AdministratorDialog*>(w)
            || dynamic_cast<TFClosing*>(w))
            return;
        zamkniete << w->windowTitle();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }
    QTimer timer_;
    bool wTakcie_ = false;
};

// The steps a user takes.
Krok zaloguj(const QString& plik, const QString& login, const QString& haslo)
{
    return [=] {
        auto* d = modalne<LoginDialog>();
        if (!d)
            return false;
        d->sqliteKind()->setChecked(true);
        d->fileBox()->setCurrentText(plik);
        d->userEdit()->setText(login);
        d->passwordEdit()->setText(haslo);
        QTimer::singleShot(0, d->loginButton(), &QPushButton::click);
        return true;
    };
}

Krok anulujLogowanie()
{
    return [] {
        auto* d = modalne<LoginDialog>();
        if (!d)
            return false;
        QTimer::singleShot(0, d->cancelButton(), &QPushButton::click);
        return true;
    };
}

Krok administrator(const QString& login, QString* zastanyLogin)
{
    return [=] {
        auto* d = modalne<AdministratorDialog>();
        if (!d)
            return false;
        *zastanyLogin = d->loginEdit()->text();
        d->loginEdit()->setText(login);
        d->passwordEdit()->setText(Haslo);
        d->repeatedEdit()->setText(Haslo);
        QTimer::singleShot(0, d->saveButton(), &QPushButton::click);
        return true;
    };
}

Krok polaczono()
{
    return [] { return FMain && FMain->Polaczono && FMain->isVisible() && nicModalnego(); };
}

Krok zrob(std::function<void()> f)
{
    return [f] {
        if (!nicModalnego())
            return false;
        QTimer::singleShot(0, qApp, f);
        return true;
    };
}

Krok potwierdzZamkniecie()
{
    return [] {
        auto* d = modalne<TFClosing>();
        if (!d)
            return false;
        QTimer::singleShot(0, d->BYes(), &QPushButton::click);
        return true;
    };
}

// A command of the ribbon's System menu, chosen with the mouse in the open
// menu (the command then takes the menu and its button away), or the
// classic menu's item.
void polecenieSystemowe(const QString& podpisWstazki, const QString& pozycjaMenu)
{
    if (shell::RibbonMenu* r = shell::BiezacyRibbon()) {
        auto* przycisk = r->Widget()->findChild<QToolButton*>(QStringLiteral("PrzyciskSystemowy"));
        QMenu* menu = przycisk->menu();
        QTimer::singleShot(50, menu, [menu, podpisWstazki] {
            for (QAction* a : menu->actions())
                if (a->text() == podpisWstazki) {
                    const QPoint p = menu->actionGeometry(a).center();
                    QTest::mouseMove(menu, p);
                    QTest::mouseClick(menu, Qt::LeftButton, {}, p);
                    return;
                }
            menu->close();
        });
        przycisk->click();
        return;
    }
    if (QAction* a = FMain->Pozycja(pozycjaMenu))
        a->trigger();
}

void ponowneWejscie()
{
    polecenieSystemowe(QStringLiteral("Ponowne &wejście"), QStringLiteral("mPonowneWejscie"));
}

// Runs the program as main() does while the script drives it: exit code 0
// and every step taken, within the given time (99 when it did not end).
void uruchomZeSkryptem(Kierowca& k, int sekundy)
{
    k.start();
    QTimer zaDlugo;
    zaDlugo.setSingleShot(true);
    QObject::connect(&zaDlugo, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    zaDlugo.start(sekundy * 1000);
    EXPECT_EQ(UruchomProgram(), 0);
    EXPECT_TRUE(k.skonczone()) << "kroków zostało: " << k.kroki.size();
}

// The PostgreSQL page of the login dialog.
Krok zalogujNaSerwer(const db::ConnectionProfile& p, const QString& hasloSerwera, const QString& login,
                     const QString& haslo)
{
    return [=] {
        auto* d = modalne<LoginDialog>();
        if (!d)
            return false;
        d->postgresKind()->setChecked(true);
        d->hostBox()->setCurrentText(p.host);
        d->portBox()->setValue(p.port);
        d->databaseEdit()->setText(p.database);
        d->serverUserEdit()->setText(p.user);
        d->serverPasswordEdit()->setText(hasloSerwera);
        d->userEdit()->setText(login);
        d->passwordEdit()->setText(haslo);
        QTimer::singleShot(0, d->loginButton(), &QPushButton::click);
        return true;
    };
}

} // namespace
} // namespace qx::test
