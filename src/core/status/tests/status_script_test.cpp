// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/exception.h"
#include "core/status/status.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(StatusScript, AnInsertWritesItsTextsAsLiterals)
{
    EXPECT_EQ(UtworzInsertKomunikatu(31, 1, QStringLiteral("W"), QStringLiteral("Konieczne sporządzenie"), {})
                  .toStdString(),
              " insert into RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) values "
              "( 31,1,'W','Konieczne sporządzenie','')");
    EXPECT_EQ(UtworzInsertKomunikatu(8, -2, QStringLiteral("I"), QStringLiteral("Kod 'A'"), QStringLiteral("it's"))
                  .toStdString(),
              " insert into RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) values "
              "( 8,-2,'I','Kod ''A''','it''s')");
}

TEST(StatusScript, TheScriptDeletesThenInsertsTheTenMessages)
{
    const QStringList linie = SkryptKomunikatow();
    ASSERT_EQ(linie.size(), 11);
    EXPECT_EQ(linie[0], QStringLiteral("delete from RV_SRC_KOMUNIKATOW "));
    const QString poczatek = QStringLiteral(" insert into RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, "
                                            "Tekst, Opis) values ( ");
    const char* wartosci[] = {
        "31,1,'W','Konieczne sporządzenie planu amortyzacji',''",
        "31,2,'I','Brak powiązania operacji przyjęcia środka trwałego z dokumentem z rejestru lub spoza rejestru "
        "VAT',''",
        "31,3,'I','Brak powiązania operacji środka trwałego z dokumentem z rejestru lub spoza rejestru VAT',''",
        "31,4,'I','Nie zweryfikowano przypisania dokumentu do operacji środka trwałego',''",
        "31,5,'I','Środek trwały wyłączony przez użytkownika z operacji 24d PDOF',''",
        "8,1,'I','Dokument zaimportowany z VERTA DOS',''",
        "8,2,'I','Dokument zaimportowany z VERTA WIN',''",
        "8,3,'I','Dokument zaimportowany z pliku tekstowego',''",
        "8,5,'I','Księga z przeniesienia',''",
        "8,7,'I','Dokument powiązany ze środkiem trwałym',''",
    };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(linie[i + 1], poczatek + QString::fromUtf8(wartosci[i]) + u')') << i;
}

TEST(StatusScript, TheFileHoldsTheScriptInUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sciezka = GenerujSkryptKomunikatow(dir.path());
    EXPECT_EQ(sciezka, dir.filePath(QStringLiteral("RV_SRC_KOMUNIKATY.sql")));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(plik.readAll()), SkryptKomunikatow().join(u'\n') + u'\n');
}

TEST(StatusScript, AFileThatCannotBeWrittenIsAnError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    try {
        GenerujSkryptKomunikatow(dir.filePath(QStringLiteral("brak")));
        FAIL() << "a script was reported written into a missing folder";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Nie można zapisać pliku "))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("RV_SRC_KOMUNIKATY.sql")));
    }
}

} // namespace
} // namespace qx
