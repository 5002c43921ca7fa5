// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/names.h"
#include "archive/settings.h"
#include "archive/upload.h"
#include "core/settings/program_options.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::archive;

TEST(ArchiveName, PartsInTheirOrderEachOnlyWhenItApplies)
{
    const QDateTime t(QDate(2010, 3, 5), QTime(14, 7, 31));
    struct Przypadek {
        QString nip;
        bool nipWNazwie;
        QString czesc;
        bool data;
        bool baza;
        QString wynik;
    } przypadki[] = {
        {QStringLiteral("123-456-32-18"), true, QStringLiteral("kopia"), true, true,
         QStringLiteral("NIP1234563218_kopia_KSIEGI_20100305_1407")},
        {QStringLiteral("123-456-32-18"), false, QStringLiteral("kopia"), false, true, QStringLiteral("kopia_KSIEGI")},
        {QString(), true, QString(), true, false, QStringLiteral("20100305_1407")},
        {QStringLiteral("123-456-32-18"), false, QString(), false, false, QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(UtworzNazweArchiwum(p.nip, p.nipWNazwie, p.czesc, p.data, p.baza, QStringLiteral("KSIEGI"), t), p.wynik);
}

TEST(ArchiveName, StructureForSending)
{
    EXPECT_TRUE(SprawdzNazweArchiwumDoWyslania(QStringLiteral("/a/NIP1234563218_KSIEGI.zip")));
    EXPECT_FALSE(SprawdzNazweArchiwumDoWyslania(QStringLiteral("NIP000003218.zip")));
    EXPECT_FALSE(SprawdzNazweArchiwumDoWyslania(QStringLiteral("kopia_NIP1234563218.zip")));
    EXPECT_FALSE(SprawdzNazweArchiwumDoWyslania(QStringLiteral("NIP12345abcd.zip")));
}

TEST(ArchiveName, FilterDropsWhatAFileNameMayNotHold)
{
    for (QChar z : QStringLiteral(" :'\\/<>|\"?*"))
        EXPECT_TRUE(ZnakZabronionyWNazwie(z)) << int(z.unicode());
    for (QChar z : QStringLiteral("-_aZ9ą"))
        EXPECT_FALSE(ZnakZabronionyWNazwie(z)) << int(z.unicode());
}

TEST(ArchiveName, QuickSendFixedPart)
{
    EXPECT_EQ(CzescStalaWysylki(QStringLiteral("WEK-345"), QStringLiteral("Kopia")), QStringLiteral("[WEK345]_KOPIA"));
    EXPECT_EQ(CzescStalaWysylki(QString(), QStringLiteral("Kopia")), QStringLiteral("KOPIA"));
    EXPECT_EQ(CzescStalaWysylki(QString(), QStringLiteral("księgi")), QStringLiteral("KSIęGI"));
}

TEST(ArchiveSettings, SwitchedOffIntervalsAreStoredNegativeAndShownAbsolute)
{
    TOpcjeProgramu o;
    TUstawieniaArchiwizacji u;
    u.UruchomArchiwizator = false;
    u.AutoArchiwum = true;
    u.InterwalArchiwizacji = 7;
    u.InterwalArchiwizacjiN = 100;
    u.UsuwajArchiwa = false;
    u.UsuwajArchiwaN = 30;
    u.ZostawKopie = 5;
    ZapiszDoOpcji(u, o);
    EXPECT_EQ(o.InterwalArchiwizacji, -7);
    EXPECT_EQ(o.InterwalArchiwizacjiN, -100);
    EXPECT_EQ(o.AutoArchiwum, 0);
    EXPECT_EQ(o.UsuwajArchiwaN, -30);
    EXPECT_EQ(o.ZostawKopie, -5);
    TUstawieniaArchiwizacji z = UstawieniaZOpcji(o);
    EXPECT_EQ(z.InterwalArchiwizacji, 7);
    EXPECT_EQ(z.InterwalArchiwizacjiN, 100);
    EXPECT_FALSE(z.UruchomArchiwizator);
    z.UruchomArchiwizator = true;
    z.UsuwajArchiwa = true;
    ZapiszDoOpcji(z, o);
    EXPECT_EQ(o.InterwalArchiwizacji, 7);
    EXPECT_EQ(o.InterwalArchiwizacjiN, 100);
    EXPECT_EQ(o.UsuwajArchiwaN, 30);
    EXPECT_EQ(o.ZostawKopie, 5);
}

TEST(ArchiveSettings, RecommendedValuesFollowTheUsers)
{
    TUstawieniaArchiwizacji u;
    u.AutoArchiwum = true;
    u.AutoUsuwaj = true;
    u.Kompresja = 0;
    u.NIPWNazwieArchiwum = false;
    UstawZalecane(u, 3);
    EXPECT_EQ(u.InterwalArchiwizacjiN, 180);
    EXPECT_EQ(u.InterwalArchiwizacji, 2);
    EXPECT_FALSE(u.AutoArchiwum);
    EXPECT_FALSE(u.AutoUsuwaj);
    EXPECT_EQ(u.Kompresja, 6);
    EXPECT_TRUE(u.NIPWNazwieArchiwum);
}

TEST(ArchiveUpload, AnonymousOnlyInAForeignDomain)
{
    TUstawieniaWysylki u;
    u.LoginFTPArchiwum = QStringLiteral("klient");
    u.HasloFTPArchiwum = QStringLiteral("tajne");
    u.HasloAnonimoweFTPArchiwum = QStringLiteral("wysylka@example.org");
    u.DomenaSerwisu = QStringLiteral("SERWIS.LOCAL");
    EXPECT_EQ(LogowanieFTP(u, QStringLiteral("BIURO.LOCAL")).Login, QStringLiteral("anonymous"));
    EXPECT_EQ(LogowanieFTP(u, QStringLiteral("BIURO.LOCAL")).Haslo, QStringLiteral("wysylka@example.org"));
    EXPECT_EQ(LogowanieFTP(u, QStringLiteral("serwis.local")).Login, QStringLiteral("klient"));
    EXPECT_EQ(LogowanieFTP(u, QString()).Login, QStringLiteral("klient"));
    EXPECT_EQ(LogowanieFTP(u, QString()).Haslo, QStringLiteral("tajne"));
}

} // namespace
} // namespace qx::test
