// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration window's decisions without a database: CSV separators,
// the manifest as its two golden files, the task purge's days, the restart
// message, and a toolbar button dragged out of sight staying hidden after a
// restart.
#include "core/settings/ini_file.h"
#include "firms/configuration.h"
#include "firms/toolbar_copies.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

QByteArray golden(const char* name)
{
    QFile f(QStringLiteral(QX_FIRMS_GOLDEN "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

TEST(Configuration, CsvSeparatorMessages)
{
    struct Przypadek {
        const char *lista, *dziesietny, *daty, *wynik;
    } przypadki[] = {
        {",", ",", "-", "Separatory przy eksporcie do pliku CSV nie mogą być takie same !"},
        {";", ",", ";", "Separatory przy eksporcie do pliku CSV nie mogą być takie same !"},
        {"", ",", "-", "Separator listy przy eksporcie do pliku CSV nie może być pusty !"},
        {";", " ", "-", "Separator dziesiętny przy eksporcie do pliku CSV nie może być pusty !"},
        {";", ",", "", "Separator pól w dacie przy eksporcie do pliku CSV nie może być pusty !"},
        {";;", ",", "-", ""},   // the first character counts
        {";", ",", "-", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(firms::SprawdzSeparatoryCSV(QString::fromUtf8(p.lista), QString::fromUtf8(p.dziesietny),
                                              QString::fromUtf8(p.daty)),
                  QString::fromUtf8(p.wynik))
            << p.lista << "|" << p.dziesietny << "|" << p.daty;
}

TEST(Configuration, ManifestIsWrittenByteExactlyInBothForms)
{
    QTemporaryDir xdg;
    const QByteArray stary = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", xdg.path().toLocal8Bit());
    EXPECT_TRUE(firms::SciezkaManifestu().endsWith(QStringLiteral("/QxPelto.exe.manifest")));
    EXPECT_FALSE(firms::CzyManifestAktywny());
    firms::ZapiszManifest(true);
    QFile f(firms::SciezkaManifestu());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zastosowany = f.readAll();
    f.close();
    EXPECT_EQ(zastosowany.size(), 644);
    EXPECT_EQ(zastosowany, golden("manifest_applied.txt"));
    EXPECT_TRUE(firms::CzyManifestAktywny());
    firms::ZapiszManifest(false);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), golden("manifest_plain.txt"));
    EXPECT_FALSE(firms::CzyManifestAktywny());
    if (stary.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", stary);
}

TEST(Configuration, TaskPurgeDaysAndRestartMessage)
{
    EXPECT_EQ(firms::DniUsuwaniaZadan(false, 30), -30);
    EXPECT_EQ(firms::DniUsuwaniaZadan(true, 30), 30);
    EXPECT_EQ(firms::DniUsuwaniaZadan(true, -30), 30);
    struct Przypadek {
        int stary, nowy;
        bool restart;
    } przypadki[] = {{1, 2, true}, {2, 0, true}, {0, 1, false}, {1, 0, false}, {2, 2, false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(firms::WymagaRestartuPoZmianieMenu(p.stary, p.nowy), p.restart) << p.stary << "->" << p.nowy;
}

TEST(Configuration, ButtonDraggedRightOfTheSeparatorStaysHiddenAfterARestart)
{
    TUkladPaskow uklad;
    auto kopia = firms::KopiujPasek(uklad.Paski[ToolCompany]);
    const int trzeci = kopia.Przyciski[2];
    firms::Upusc(kopia, 2, kopia.PozycjaSeparatora());   // dropped on the separator: lands after it
    EXPECT_TRUE(kopia.Przekreslony(int(kopia.Przyciski.indexOf(trzeci))));
    firms::ZastosujKopie(uklad, ToolCompany, kopia);
    QTemporaryDir folder;
    IniFile ini(folder.filePath(QStringLiteral("pelto.ini")));
    uklad.Zapisz(ini);

    TUkladPaskow poStarcie;
    poStarcie.Wczytaj(ini);
    int ukryte = 0;
    for (const auto& x : poStarcie.Paski[ToolCompany].Przyciski)
        if (x.UkrytyPrzezUzytkownika()) {
            ++ukryte;
            EXPECT_EQ(x.IndeksProjektu(), trzeci);
        }
    EXPECT_EQ(ukryte, 1);
    const auto znowu = firms::KopiujPasek(poStarcie.Paski[ToolCompany]);
    EXPECT_TRUE(znowu.Przekreslony(int(znowu.Przyciski.size()) - 1));
    EXPECT_EQ(znowu.PozycjaSeparatora(), int(znowu.Przyciski.size()) - 2);
}

TEST(Configuration, DropLandsAfterATargetOnItsRightAndBeforeOneOnItsLeft)
{
    firms::KopiaPaska k{{0, 1, 2, 3, firms::SeparatorKopii}};
    firms::Upusc(k, 0, 2);
    EXPECT_EQ(k.Przyciski, (QList<int>{1, 2, 0, 3, firms::SeparatorKopii}));
    firms::Upusc(k, 3, 0);
    EXPECT_EQ(k.Przyciski, (QList<int>{3, 1, 2, 0, firms::SeparatorKopii}));
}

} // namespace
} // namespace qx::test
