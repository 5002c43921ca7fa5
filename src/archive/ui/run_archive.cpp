// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/run_archive.h"

#include "core/data/data_module.h"
#include "core/settings/program_options.h"
#include "framework/progress/progress.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QTimer>
#include <atomic>
#include <thread>

namespace qx::archive_ui {

namespace {

void wTle(const std::function<void()>& praca)
{
    Postep().Pokaz(QStringLiteral("Archiwizacja bazy danych ..."), 0, 1);
    WykonajWTle(praca);
    Postep().Ukryj();
}

std::optional<QString> hasloLoginu(const QString& login)
{
    bool ok = false;
    const QString haslo = QInputDialog::getText(
        QApplication::activeWindow(), QStringLiteral("Logowanie do serwera"),
        QStringLiteral("Hasło użytkownika ") + login + QStringLiteral(" serwera bazy danych:"), QLineEdit::Password,
        QString(), &ok);
    return ok ? std::optional<QString>(haslo) : std::nullopt;
}

} // namespace

void WykonajWTle(const std::function<void()>& praca)
{
    std::atomic<bool> koniec{false};
    std::thread watek([&] {
        praca();
        koniec = true;
    });
    QEventLoop petla;
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, &petla, [&] {
        if (koniec)
            petla.quit();
    });
    zegar.start(30);
    petla.exec();
    watek.join();
}

bool UtworzArchiwum(const archive::TParametryArchiwum& p, QString& sciezka)
{
    if (!DataM)
        return false;
    return archive::UtworzArchiwumBazy(*DataM, p, sciezka, {wTle, hasloLoginu});
}

archive::TParametryArchiwum ParametryArchiwum(const archive::TUstawieniaArchiwizacji& u, bool interaktywnie)
{
    archive::TParametryArchiwum p;
    p.NIP = u.NIPFirmy;
    p.NIPWNazwie = u.NIPWNazwieArchiwum;
    p.CzescStala = u.CzescStalaArchiwum;
    p.Interaktywnie = interaktywnie;
    p.Haslo = u.HasloArchiwum;
    p.Katalog = u.KatalogArchiwum;
    p.Kompresja = u.Kompresja;
    p.Login = u.ServerLogin;
    p.Uwierzytelnianie = u.UwierzytelnianieNaSerwerze;
    p.DataICzas = u.DataICzasWNazwieArchiwum;
    p.NazwaBazy = u.NazwaBazyWArchiwum;
    return p;
}

archive::TParametryArchiwum ParametryZUstawien(bool interaktywnie)
{
    return ParametryArchiwum(archive::UstawieniaZOpcji(OpcjeProgramu), interaktywnie);
}

} // namespace qx::archive_ui
