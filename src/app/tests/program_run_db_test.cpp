// SPDX-License-Identifier: GPL-3.0-or-later
// The program run on a database of each engine that has no user yet (a
// PostgreSQL database made by the office's administrator, or an SQLite
// file): the first start through the login dialog, logging in again, and
// the way out by the window's button, in ribbon mode. Exit code 0.
#include "app/program.h"
#include "core/messages/recording_presenter.h"
#include "program_driver.h"
#include "support/program_database.h"

#include <gtest/gtest.h>

namespace qx::test {
namespace {

class ProgramRunOnEngine : public ::testing::TestWithParam<db::Engine> {};

TEST_P(ProgramRunOnEngine, FirstStartReloginAndCloseEndWithCodeZero)
{
    std::unique_ptr<TestDatabase> baza = createProgramDatabase(GetParam());
    ASSERT_TRUE(baza);
    const db::ConnectionProfile profil = baza->profile();
    const QString hasloSerwera = baza->options().password;
    Srodowisko srodowisko;
    RecordingPresenter komunikaty;
    QString login;
    const auto logowanie = [&](const QString& kto, const QString& haslo) {
        return profil.engine == db::Engine::SQLite ? zaloguj(profil.sqlitePath, kto, haslo)
                                                   : zalogujNaSerwer(profil, hasloSerwera, kto, haslo);
    };
    bool wstazka = false;

    Kierowca k;
    k.kroki << logowanie(QStringLiteral("Marek"), QString()) << administrator(QStringLiteral("Marek"), &login)
            << polaczono() << zrob([] { ponowneWejscie(); }) << logowanie(QStringLiteral("Marek"), Haslo)
            << polaczono() << zrob([&] {
                   wstazka = shell::BiezacyRibbon() != nullptr;
                   FMain->close();
               })
            << potwierdzZamkniecie();
    uruchomZeSkryptem(k, 90);
    EXPECT_EQ(login, QStringLiteral("Marek"));
    EXPECT_TRUE(wstazka);
    EXPECT_EQ(FMain, nullptr);
    for (const RecordedMessage& m : komunikaty.messages())
        ADD_FAILURE() << "komunikat: " << m.caption.toStdString() << ": " << m.text.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Db, ProgramRunOnEngine, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
