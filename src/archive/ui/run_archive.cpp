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
    zegar.start(50);
    petla.exec();
    watek.join();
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

bool UtworzArchiwum(const archive::TParametryArchiwum& p, QString& sciezka)
{
    if (!DataM)
        return false;
    return archive::UtworzArchiwumBazy(*DataM, p, sciezka, {wTle, hasloLoginu});
}

archive::TParametryArchiwum ParametryZUstawien(bool interaktywnie)
{
    const TOpcjeProgramu& o = OpcjeProgramu;
    archive::TParametryArchiwum p;
    p.NIP = o.NIPFirmy;
    p.NIPWNazwie = o.NIPWNazwieArchiwum != 0;
    p.CzescStala = o.CzescStalaArchiwum;
    p.Interaktywnie = interaktywnie;
    p.Haslo = o.HasloArchiwum;
    p.Katalog = o.KatalogArchiwum;
    p.Kompresja = o.Kompresja;
    p.Login = o.ServerLogin;
    p.Uwierzytelnianie = o.UwierzytelnianieNaSerwerze;
    p.DataICzas = o.DataICzasWNazwieArchiwum != 0;
    p.NazwaBazy = o.NazwaBazyWArchiwum != 0;
    return p;
}

} // namespace qx::archive_ui
