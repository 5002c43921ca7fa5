// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's column sets, captions and cell texts as golden tables.
#include "book_browse/book_list/book_list.h"
#include "core/common/exact_sum.h"
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QStringList>

namespace qx::book_browse::book_list_test {
namespace {

const std::array<double, 6> kStawki = {8.5, 5.5, 3, 17, 15, 10};

// "caption|column|kind|width|hint", one per column in grid order.
QStringList opis(int rodzaj)
{
    QStringList w;
    for (const KolumnaListyKsiegi& k : KolumnyListyKsiegi(rodzaj, kStawki))
        w << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(k.Podpis, k.Kolumna)
                 .arg(int(k.Widok))
                 .arg(k.Szerokosc)
                 .arg(k.Podpowiedz);
    return w;
}

TEST(BookListColumns, TheBookHasItsTwentySixColumns)
{
    const QStringList oczekiwane = {
        QStringLiteral("Numer zapisu|nr_zapisu_ksiegi|0|0|"),
        QStringLiteral("Dokument|nr_dokumentu|0|0|"),
        QStringLiteral("Data zapisu|data_zapisu|0|0|"),
        QStringLiteral("Kol.A|kolumna|0|0|Pierwsza Kolumna"),
        QStringLiteral("Kwota A|wartosc_kolumny1|6|0|Wartość pierwszej kolumny"),
        QStringLiteral("Opis zdarzenia|opis_zdarzenia|0|0|"),
        QStringLiteral("Kontrahent|kontrahent_nazwa|0|0|"),
        QStringLiteral("Suma kwot|kwota_zapisu|6|0|"),
        QStringLiteral("Wartość|wartosc|6|0|"),
        QStringLiteral("Pozostało|pozostalo|6|0|"),
        QStringLiteral("Data płatności|data_platnosci|0|0|"),
        QStringLiteral("N|nie_rozliczaj|5|20|Nie podlega rozliczeniu"),
        QStringLiteral("Kol.B|kolumna2|0|0|Druga Kolumna (jeśli zapis wielokolumnowy)"),
        QStringLiteral("Kwota B|wartosc_kolumny2|6|0|Wartość drugiej kolumny"),
        QStringLiteral("Kol.C|kolumna3|0|0|Trzecia Kolumna (jeśli zapis wielokolumnowy)"),
        QStringLiteral("Kwota C|wartosc_kolumny3|6|0|Wartość trzeciej kolumny"),
        QStringLiteral("Kol.D|kolumna4|0|0|Czwarta Kolumna (jeśli zapis wielokolumnowy)"),
        QStringLiteral("Kwota D|wartosc_kolumny4|6|0|Wartość czwartej kolumny"),
        QStringLiteral("Kolumny|kolumny|0|0|"),
        QStringLiteral("Nr dok. pierw.|NR_DOKUMENTU_PIERWOTNEGO|0|0|"),
        QStringLiteral("Uwagi|UWAGI|0|0|"),
        QStringLiteral("Nr IP|KONTRAHENT_NIP|0|0|"),
        QStringLiteral("Data ob. pod.|DATA_NALICZENIA_VAT|0|0|"),
        QStringLiteral("Kolejność wprow.|id|0|0|"),
        QStringLiteral("Noty kor.|CzyNota|3|10|Noty korygujące"),
        QStringLiteral("Bufor|ID_Firmy|0|40|"),
    };
    EXPECT_EQ(opis(1), oczekiwane);
}

TEST(BookListColumns, TheIncomeRecordsHaveSeventeenColumns)
{
    const QStringList oczekiwane = {
        QStringLiteral("Numer zapisu|nr_zapisu_ksiegi|0|0|"),
        QStringLiteral("Dokument|nr_dokumentu|0|0|"),
        QStringLiteral("Data zapisu|data_zapisu|0|0|"),
        QStringLiteral("Rodzaj|kolumna|0|0|"),
        QStringLiteral("Opis zdarzenia|opis_zdarzenia|0|0|"),
        QStringLiteral("Kontrahent|kontrahent_nazwa|0|0|"),
        QStringLiteral("Kwota|kwota_zapisu|6|0|"),
        QStringLiteral("Wartość|wartosc|6|0|"),
        QStringLiteral("Pozostało|pozostalo|6|0|"),
        QStringLiteral("Data płatności|data_platnosci|0|0|"),
        QStringLiteral("N|nie_rozliczaj|5|20|Nie podlega rozliczeniu"),
        QStringLiteral("Nr dok. pierw.|NR_DOKUMENTU_PIERWOTNEGO|0|0|"),
        QStringLiteral("Uwagi|UWAGI|0|0|"),
        QStringLiteral("Nr IP|KONTRAHENT_NIP|0|0|"),
        QStringLiteral("Kolejność wprow.|id|0|0|"),
        QStringLiteral("Noty kor.|CzyNota|3|10|Noty korygujące"),
        QStringLiteral("Bufor|ID_Firmy|0|40|"),
    };
    EXPECT_EQ(opis(2), oczekiwane);
}

TEST(BookListColumns, TheLumpSumRegisterCaptionsItsRateColumnsWithTheYearsRates)
{
    const QStringList oczekiwane = {
        QStringLiteral("Numer zapisu|nr_zapisu_ksiegi|0|0|"),
        QStringLiteral("Dokument|nr_dokumentu|0|0|"),
        QStringLiteral("Data zapisu|data_uzyskania_przychodu|0|0|"),
        QStringLiteral("Stawki|kolumny|0|0|"),
        QStringLiteral("Kontrahent|kontrahent_nazwa|0|0|"),
        QStringLiteral("Suma kwot|kwota_zapisu|6|0|"),
        QStringLiteral("Wartość|wartosc|6|0|"),
        QStringLiteral("Pozostało|pozostalo|6|0|"),
        QStringLiteral("Data płatności|data_platnosci|0|0|"),
        QStringLiteral("N|nie_rozliczaj|5|20|Nie podlega rozliczeniu"),
        QStringLiteral("8,5 %|st1|6|0|"),
        QStringLiteral("5,5 %|st2|6|0|"),
        QStringLiteral("3 %|st3|6|0|"),
        QStringLiteral("17 %|st4|6|0|"),
        QStringLiteral("15 %|st5|6|0|"),
        QStringLiteral("10 %|st6|6|0|"),
        QStringLiteral("Nr dok. pierw.|NR_DOKUMENTU_PIERWOTNEGO|0|0|"),
        QStringLiteral("Uwagi|UWAGI|0|0|"),
        QStringLiteral("Nr IP|KONTRAHENT_NIP|0|0|"),
        QStringLiteral("Kolejność wprow.|id|0|0|"),
        QStringLiteral("Noty kor.|CzyNota|3|10|Noty korygujące"),
        QStringLiteral("Bufor|ID_Firmy|0|40|"),
    };
    EXPECT_EQ(opis(3), oczekiwane);
}

TEST(BookListColumns, AnotherKindHasNoColumnsQueryOrCaption)
{
    for (int rodzaj : {0, -1, 4}) {
        EXPECT_TRUE(KolumnyListyKsiegi(rodzaj, kStawki).empty()) << rodzaj;
        EXPECT_TRUE(ZapytanieListyKsiegiRodzaju(rodzaj).Pusty()) << rodzaj;
        EXPECT_TRUE(TytulListyKsiegi(rodzaj, 2007, QStringLiteral("NOWY wzór")).isEmpty()) << rodzaj;
    }
}

// Every shown column is a column of its kind's query, and the buffer
// column's number is where ID_Firmy stands in the source text.
TEST(BookListColumns, ShownColumnsComeFromTheQueryAndTheBufferColumnIsID_Firmy)
{
    for (int rodzaj : {1, 2, 3}) {
        const ZapytanieListyKsiegi z = ZapytanieListyKsiegiRodzaju(rodzaj);
        QString lista = z.Zrodlo.mid(z.Zrodlo.indexOf(u' ') + 1);
        lista.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
        lista = lista.left(lista.lastIndexOf(QStringLiteral(" from ")));
        QStringList nazwy;
        for (QString n : lista.split(u','))
            nazwy << n.trimmed().section(u' ', -1).toLower();
        EXPECT_EQ(nazwy.value(z.KolumnaBufora), QStringLiteral("id_firmy")) << rodzaj;
        for (const KolumnaListyKsiegi& k : KolumnyListyKsiegi(rodzaj, kStawki))
            EXPECT_TRUE(nazwy.contains(k.Kolumna.toLower())) << rodzaj << ' ' << k.Kolumna.toStdString();
        EXPECT_EQ(nazwy.value(0), QStringLiteral("id"));
    }
    EXPECT_EQ(ZapytanieListyKsiegiRodzaju(1).KolumnaBufora, 28);
    EXPECT_EQ(ZapytanieListyKsiegiRodzaju(2).KolumnaBufora, 19);
    EXPECT_EQ(ZapytanieListyKsiegiRodzaju(3).KolumnaBufora, 24);
    EXPECT_TRUE(ZapytanieListyKsiegiRodzaju(2).Zrodlo.contains(QStringLiteral("KIERUNEK")));
}

TEST(BookListCaptions, ByKindAndTheLayoutOf2007)
{
    struct Przypadek {
        int rodzaj;
        int rok;
        const char* opisWzoru;
        const char* tytul;
    } przypadki[] = {
        {1, 2006, "", "Księga PiR"},
        {1, 2007, "NOWY wzór", "Księga PiR - NOWY wzór"},
        {1, 2007, "STARY wzór", "Księga PiR - STARY wzór"},
        {1, 2008, "NOWY wzór", "Księga PiR"},
        {2, 2007, "NOWY wzór", "Ewidencja PiR"},
        {3, 2007, "NOWY wzór", "Ewidencja przychodów"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TytulListyKsiegi(p.rodzaj, p.rok, QString::fromUtf8(p.opisWzoru)), QString::fromUtf8(p.tytul))
            << p.rodzaj << ' ' << p.rok << ' ' << p.opisWzoru;
    EXPECT_EQ(PodpowiedzRokuListyKsiegi(1), QStringLiteral("Pokaż tylko aktualny rok (data zapisu)  <F9>"));
    EXPECT_EQ(PodpowiedzRokuListyKsiegi(2), QStringLiteral("Pokaż tylko aktualny rok (data zapisu)  <F9>"));
    EXPECT_EQ(PodpowiedzRokuListyKsiegi(3),
              QStringLiteral("Pokaż tylko aktualny rok (data uzyskania przychodu)  <F9>"));
}

TEST(BookListCells, TextsByKindColumnAndLayout)
{
    struct Przypadek {
        int rodzaj;
        bool nowyWzor;
        int kolumna;
        const char* tekst;
        const char* pokazany;
    } przypadki[] = {
        // The 2007 layout: single column numbers ("Kol.A" to "Kol.D").
        {1, true, 3, "13", "12"},
        {1, true, 3, "12", "!12!"},
        {1, true, 3, "10", "10"},
        {1, true, 3, "16", "15"},
        {1, true, 14, "14", "13"},
        {1, true, 16, "12", "!12!"},
        {1, true, 18, "13", "12"},
        {1, true, 3, "", ""},
        {1, true, 3, "x", "x"},
        // "Kolumny", pair by pair.
        {1, true, 20, "7,12,16", "7,!2,15"},
        {1, true, 20, "13,14", "12,13"},
        {1, true, 20, "10", "10"},
        // Another layout, or a column that holds no column number.
        {1, false, 3, "13", "13"},
        {1, false, 20, "7,12,16", "7,12,16"},
        {1, true, 7, "13", "13"},
        // The income records' kind.
        {2, false, 3, "1", "Przychód"},
        {2, false, 3, "2", "Rozchód"},
        {2, true, 3, "7", "7"},
        // Lump-sum rate numbers as the rates.
        {3, false, 3, "1,3", " 8,50 %; 3,00 %"},
        {3, false, 3, "4", "17,00 %"},
        {3, false, 3, "7,x", ";"},
        {3, false, 4, "1,3", "1,3"},
    };
    for (const auto& p : przypadki) {
        const KomorkaListyKsiegi k =
            TekstKomorkiListyKsiegi(p.rodzaj, p.nowyWzor, p.kolumna, QString::fromUtf8(p.tekst), 5, kStawki);
        EXPECT_EQ(k.Tekst, QString::fromUtf8(p.pokazany)) << p.rodzaj << ' ' << p.kolumna << ' ' << p.tekst;
        EXPECT_FALSE(k.IkonaBufora);
    }
}

TEST(BookListCells, TheBufferColumnShowsThePictureForTheFirmsBufferedEntryOnly)
{
    struct Przypadek {
        int rodzaj;
        int kolumna;
        const char* tekst;
        bool ikona;
    } przypadki[] = {
        {1, 28, "-5", true}, {1, 28, "5", false}, {1, 28, "-55", false}, {1, 28, "-6", false},
        {2, 19, "-5", true}, {2, 28, "-5", false}, {3, 24, "-5", true},  {3, 24, "5", false},
    };
    for (const auto& p : przypadki) {
        const KomorkaListyKsiegi k =
            TekstKomorkiListyKsiegi(p.rodzaj, false, p.kolumna, QString::fromUtf8(p.tekst), 5, kStawki);
        EXPECT_EQ(k.IkonaBufora, p.ikona) << p.rodzaj << ' ' << p.kolumna << ' ' << p.tekst;
        if (p.ikona || p.kolumna == ZapytanieListyKsiegiRodzaju(p.rodzaj).KolumnaBufora)
            EXPECT_TRUE(k.Tekst.isEmpty()) << p.rodzaj << ' ' << p.tekst;
        else
            EXPECT_EQ(k.Tekst, QString::fromUtf8(p.tekst));
    }
    // Kinds without a column set draw nothing of their own.
    EXPECT_EQ(TekstKomorkiListyKsiegi(0, false, 28, QStringLiteral("-5"), 5, kStawki).Tekst, QStringLiteral("-5"));
}

TEST(BookListSum, TheConditionJoinsMainFilterAndFilter)
{
    struct Przypadek {
        int rodzaj;
        const char* glowny;
        const char* filtr;
        const char* sql;
    } przypadki[] = {
        {1, "a = 1", "b = 2", "select %1 from rv_zapis j1 j2 where (a = 1) and (b = 2)"},
        {1, "a = 1", "", "select %1 from rv_zapis j1 j2 where (a = 1)"},
        {2, "", "b = 2 or c = 3", "select %1 from rv_zapis j1 j2 where (b = 2 or c = 3)"},
        {1, "", "", "select %1 from rv_zapis j1 j2"},
        {3, "a = 1", "b = 2", "select %1 from rv_v_zapis_ryczalt j1 j2 where (a = 1) and (b = 2)"},
    };
    for (const bool sqlite : {false, true}) {
        const QString suma = SumaSQL(QStringLiteral("kwota_zapisu"), sqlite);
        for (const auto& p : przypadki)
            EXPECT_EQ(ZapytanieSumyListyKsiegi(p.rodzaj, QStringLiteral("j1"), QStringLiteral("j2"),
                                               QString::fromUtf8(p.glowny), QString::fromUtf8(p.filtr), sqlite),
                      QString::fromUtf8(p.sql).arg(suma))
                << p.glowny << " / " << p.filtr << " / " << sqlite;
        EXPECT_EQ(ZapytanieSumyListyKsiegi(1, {}, {}, {}, {}, sqlite),
                  QStringLiteral("select %1 from rv_zapis").arg(suma));
    }
}

TEST(BookListPicking, TheCallersConditionIsAppendedUnchanged)
{
    const QString glowny = ZapytanieListyKsiegiRodzaju(1).FiltrGlowny;
    EXPECT_EQ(FiltrWyboruZapisu(glowny, QStringLiteral(" and STATUS_ZALICZKI = 2 ")),
              QStringLiteral("rv_zapis.id_firmy_abs = :firma and COALESCE(Kolumna, 0) <> 0 and STATUS_ZALICZKI = 2 "));
    EXPECT_EQ(FiltrWyboruZapisu(glowny, QString()), glowny);
}

} // namespace
} // namespace qx::book_browse::book_list_test
