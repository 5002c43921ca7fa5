// SPDX-License-Identifier: GPL-3.0-or-later
// The news module loader: optional, told once when absent, entry points
// resolved and never called.
#include "shell/notices/news_library.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

class NewsLibraryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings =
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("qxpelto.ini")), QSettings::IniFormat);
    void sciezka(const QString& s) { settings->setValue(QStringLiteral("BibliotekaWiadomosci/Sciezka"), s); }
    QStringList teksty(const RecordingPresenter& p)
    {
        QStringList t;
        for (const auto& m : p.messages()) {
            EXPECT_EQ(m.caption, QStringLiteral("Uwaga!"));
            EXPECT_EQ(m.flags & MB_ICONMASK, MB_ICONWARNING);
            t << m.text;
        }
        return t;
    }
};

TEST_F(NewsLibraryTest, WithoutALibrarySetUpTheProgramsOwnLayerStandsInQuietly)
{
    RecordingPresenter p;
    TSelvanLibLoader loader(*settings);
    EXPECT_TRUE(p.messages().isEmpty());
    EXPECT_FALSE(loader.Zaladowana());
    EXPECT_TRUE(loader.WlasnaWarstwa());
    for (QFunctionPointer f : {loader.SelvanInit, loader.SelvanGetParams, loader.SelvanDoSteering, loader.SelvanClose})
        EXPECT_NE(f, nullptr);
    // Nothing remembered either: a library set up later is reported as usual.
    EXPECT_FALSE(settings->contains(QStringLiteral("BibliotekaWiadomosci/ZgloszonyBrak")));
}

TEST_F(NewsLibraryTest, MissingLibraryIsToldOnceForItsPath)
{
    sciezka(dir.filePath(QStringLiteral("brak/libselvan.so")));
    {
        RecordingPresenter p;
        TSelvanLibLoader loader(*settings);
        EXPECT_FALSE(loader.Zaladowana());
        EXPECT_EQ(SelvanLib, &loader);
        EXPECT_EQ(teksty(p), QStringList{QStringLiteral(
                                 "Błąd ładowania modułu selvan.dll w programie QX-PeLtO")});
    }
    EXPECT_EQ(SelvanLib, nullptr);
    {
        RecordingPresenter p;
        TSelvanLibLoader again(*settings);
        EXPECT_TRUE(p.messages().isEmpty());
    }
    sciezka(dir.filePath(QStringLiteral("inny/libselvan.so")));
    {
        RecordingPresenter p;
        TSelvanLibLoader other(*settings);
        EXPECT_EQ(p.messages().size(), 1);
    }
}

TEST_F(NewsLibraryTest, LibraryWithoutEntryPointsGivesFourMessagesInOrder)
{
    sciezka(QStringLiteral(QX_TEST_SELVAN_EMPTY));
    RecordingPresenter p;
    TSelvanLibLoader loader(*settings);
    EXPECT_TRUE(loader.Zaladowana());
    EXPECT_EQ(teksty(p), (QStringList{QStringLiteral("Błąd ładowania procedury SelvanInit"),
                                      QStringLiteral("Błąd ładowania procedury selvanGetParams"),
                                      QStringLiteral("Błąd ładowania procedury SelvanDoSteering"),
                                      QStringLiteral("Błąd ładowania procedury SelvanClose")}));
    EXPECT_EQ(loader.SelvanInit, nullptr);
}

TEST_F(NewsLibraryTest, FullLibraryLoadsQuietlyAndResolvesAllFour)
{
    sciezka(QStringLiteral(QX_TEST_SELVAN_FULL));
    RecordingPresenter p;
    TSelvanLibLoader loader(*settings);
    EXPECT_TRUE(loader.Zaladowana());
    EXPECT_TRUE(p.messages().isEmpty());
    EXPECT_NE(loader.SelvanInit, nullptr);
    EXPECT_NE(loader.SelvanGetParams, nullptr);
    EXPECT_NE(loader.SelvanDoSteering, nullptr);
    EXPECT_NE(loader.SelvanClose, nullptr);
}

} // namespace
} // namespace qx
