// SPDX-License-Identifier: GPL-3.0-or-later
// The program's hooks as main() leaves them before the login: registered,
// the main window and data module made and installed. Every hook is then
// filled, but those whose declaration says why they may stay empty, and
// every hook the sources declare is in the registry.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/hooks.h"
#include "shell/main_window.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qx;

class ProgramHooks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerProgramWindows();
        okno_ = std::make_unique<TFMain>();
        dm_ = std::make_unique<TDataM>();
        installProgramWindows(*okno_, *dm_);
    }
    static void TearDownTestSuite()
    {
        // As main() ends: the window while the data module still stands.
        okno_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::unique_ptr<TFMain> okno_;
    static std::unique_ptr<TDataM> dm_;
};

std::unique_ptr<TFMain> ProgramHooks::okno_;
std::unique_ptr<TDataM> ProgramHooks::dm_;

// The hooks the program's sources declare (a test's own hooks aside), by
// the name given at the declaration.
QStringList hakiZeZrodel()
{
    static const QRegularExpression deklaracja(
        QStringLiteral(R"re(\b(?:THak|TListaHakow)<[^;{}]*>\s*\w+\s*\{\s*"([^"]+)")re"));
    QStringList nazwy;
    QDirIterator it(QString::fromUtf8(QX_SOURCE_DIR) + QStringLiteral("/src"),
                    {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        if (sciezka.contains(QStringLiteral("/tests/")))
            continue;
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString tekst = QString::fromUtf8(f.readAll());
        for (auto m = deklaracja.globalMatch(tekst); m.hasNext();)
            nazwy << m.next().captured(1);
    }
    nazwy.sort();
    return nazwy;
}

TEST_F(ProgramHooks, TheProgramsRegistrationFillsEveryHookNotEmptyByDesign)
{
    QStringList puste;
    for (const OpisHaka& h : ZadeklarowaneHaki())
        if (!h.wypelniony && h.powodPustego.isEmpty())
            puste << h.nazwa + QStringLiteral(" (") + h.podsystem + u')';
    EXPECT_TRUE(puste.isEmpty()) << "empty hooks, none marked as empty by design: "
                                 << puste.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(PusteHaki().size(), puste.size());
}

TEST_F(ProgramHooks, EveryHookTheSourcesDeclareIsInTheRegistry)
{
    QStringList zrodla = hakiZeZrodel();
    // The registry is read, not the test's own count: the program holds
    // about 85 hooks.
    ASSERT_GT(zrodla.size(), 50);
    QSet<QString> zarejestrowane;
    for (const OpisHaka& h : ZadeklarowaneHaki()) {
        zarejestrowane.insert(h.nazwa);
        EXPECT_FALSE(h.podsystem.isEmpty()) << h.nazwa.toStdString();
    }
    QStringList brak;
    for (const QString& n : zrodla)
        if (!zarejestrowane.contains(n))
            brak << n;
    EXPECT_TRUE(brak.isEmpty()) << "declared, but not in the registry: "
                                << brak.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(zrodla.removeDuplicates(), 0) << "two hooks share a name";
}

} // namespace
