// SPDX-License-Identifier: GPL-3.0-or-later
// The OLAP query file byte for byte: the lists, the level merges of a
// dimension, the category joins, the connection variants, Windows-1250 and
// CR LF.
#include "reports_olap/olap_query_file.h"
#include "support/qt_printers.h"
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace qx::reports_olap {
namespace {

const QString Widok = QStringLiteral("RV_V_OLAP_KPIR");

// The few Polish letters of the fixtures in Windows-1250.
QByteArray cp1250(const QString& s)
{
    QByteArray b;
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'ą': b += '\xB9'; break;
        case u'ł': b += '\xB3'; break;
        case u'Ó': b += '\xD3'; break;
        case u'Ś': b += '\x8C'; break;
        case u'Ć': b += '\xC6'; break;
        default:
            EXPECT_LT(c.unicode(), 0x80) << "fixture letter";
            b += char(c.unicode());
        }
    }
    return b;
}

PoleKostki pole(const char* nazwa, const char* nadrzedne, const QString& opis, const char* wymiar = "")
{
    return PoleKostki(QString::fromLatin1(nazwa), Widok, QString::fromLatin1(nadrzedne), true, false, opis, 0, QString(),
                      QString(), QString::fromLatin1(wymiar));
}

TEST(OlapQueryFile, AFirmsBookCubeIsWrittenByteForByte)
{
    PoleKostki data(QStringLiteral("DATA_ZAPISU"), Widok, QString(), true, true, QStringLiteral("Data"), 0,
                    QStringLiteral("312"), QString(), QString());
    PoleKostki suma(QStringLiteral("WARTOSC"), Widok, QString(), true, false, QStringLiteral("Suma kwot"), 1, QString(),
                    QString(), QString());
    // "PAŃSTWO" left out: the province heads the dimension.
    PoleKostki woj = pole("WOJEWODZTWO", "Sym_Kraju", QStringLiteral("WOJEWÓDZTWO"), "Lokalizacja");
    PoleKostki miejsc = pole("MIEJSCOWOSC", "Sym_Kraju", QStringLiteral("MIEJSCOWOŚĆ"), "Lokalizacja");
    Kategoria rodzaj(1, false, QStringLiteral("Kat. Rodzaj"), Widok, 4);
    Kategoria miejsce(3, false, QStringLiteral("Kat. Miejsce"), Widok, 7);

    KostkaOLAP k;
    k.Pola << &data << &suma << &woj << &miejsc;
    ListaKategorii lista(Widok);
    lista.Kategorie << &rodzaj << &miejsce;
    lista.ZbudujFrom();
    lista.DodajPolaDoKostki(k);
    k.UstawPolaczenie(QStringLiteral("Kostka"), lista.From, QStringLiteral(" and Z.ID_FIRMY in ( 5 )"), false,
                      QStringLiteral("pelto"), QStringLiteral("srv"), QStringLiteral("jan"));
    k.ZbudujDefinicje();
    k.ListaKategoriiSQL = QStringLiteral(" WHERE ID_GRUPY_KLASYFIKACJI IN (-1,4,7 )");

    const QString select = QStringLiteral(
        "RV_V_OLAP_KPIR.DATA_ZAPISU,RV_V_OLAP_KPIR.WARTOSC,RV_V_OLAP_KPIR.WOJEWODZTWO,RV_V_OLAP_KPIR.MIEJSCOWOSC,"
        "gr1_kl1.nazwa as gr1_poz1,gr2_kl1.nazwa as gr2_poz1,gr2_kl2.nazwa as gr2_poz2,gr2_kl3.nazwa as gr2_poz3");
    const QString from = QStringLiteral(
        " from RV_V_OLAP_KPIR z "
        " left join rv_klasyfikacja_zapisu gr1_klz1 on gr1_klz1.id = z.id  and gr1_klz1.id_klasyfikacji in"
        " (select id from rv_klasyfikacja  where id_grupy_klasyfikacji = 4 and poziom = 1)"
        " left join rv_klasyfikacja gr1_kl1 on gr1_klz1.id_klasyfikacji = gr1_kl1.id"
        " left join rv_klasyfikacja_zapisu gr2_klz1 on gr2_klz1.id = z.id  and gr2_klz1.id_klasyfikacji in"
        " (select id from rv_klasyfikacja  where id_grupy_klasyfikacji = 7 and poziom = 1)"
        " left join rv_klasyfikacja gr2_kl1 on gr2_klz1.id_klasyfikacji = gr2_kl1.id"
        " left join rv_klasyfikacja_zapisu gr2_klz2 on gr2_klz2.id = z.id  and gr2_klz2.id_klasyfikacji in"
        " (select id from rv_klasyfikacja  where id_grupy_klasyfikacji = 7 and poziom = 2 and id_korzenia = gr2_kl1.id )"
        " left join rv_klasyfikacja gr2_kl2 on gr2_klz2.id_klasyfikacji = gr2_kl2.id"
        " left join rv_klasyfikacja_zapisu gr2_klz3 on gr2_klz3.id = z.id  and gr2_klz3.id_klasyfikacji in"
        " (select id from rv_klasyfikacja  where id_grupy_klasyfikacji = 7 and poziom = 3 and id_korzenia = gr2_kl2.id )"
        " left join rv_klasyfikacja gr2_kl3 on gr2_klz3.id_klasyfikacji = gr2_kl3.id"
        " left outer join RV_V_OLAP_KPIR on RV_V_OLAP_KPIR.ID = z.id where (1=1) "
        " and Z.ID_FIRMY in ( 5 )");
    const QString oczekiwany =
        QStringLiteral("QueryType=OLEDB\r\nVersion=1\r\nCommandType=Cube\r\n"
                       "Connection=Provider=MSOLAP;Initial Catalog=[Kostka];CreateCube=CREATE CUBE [Kostka]("
                       "DIMENSION [Data] TYPE TIME,LEVEL [Wszystkie] TYPE ALL,LEVEL [Miesiąc] TYPE Month,"
                       "LEVEL [Rok] TYPE YEAR,LEVEL [Kwartał] TYPE Quarter,"
                       "MEASURE [Suma kwot] FUNCTION SUM  FORMAT '#.##',"
                       "DIMENSION [Lokalizacja], LEVEL [Wszystkie] TYPE ALL, LEVEL [WOJEWÓDZTWO],LEVEL [MIEJSCOWOŚĆ],"
                       "DIMENSION [Kat. Rodzaj], LEVEL [Wszystkie] TYPE ALL, LEVEL [Kat. Rodzaj.Poziom 1],"
                       "DIMENSION [Kat. Miejsce], LEVEL [Wszystkie] TYPE ALL, LEVEL [Kat. Miejsce.Poziom 1]"
                       ",LEVEL [Kat. Miejsce.Poziom 2],LEVEL [Kat. Miejsce.Poziom 3] );"
                       "InsertInto = INSERT INTO Kostka([Data],[Suma kwot],[WOJEWÓDZTWO],[MIEJSCOWOŚĆ],"
                       "[Kat. Rodzaj].[Kat. Rodzaj.Poziom 1],[Kat. Miejsce].[Kat. Miejsce.Poziom 1],"
                       "[Kat. Miejsce.Poziom 2],[Kat. Miejsce.Poziom 3])"
                       " OPTIONS ATTEMPT_ANALYSIS SELECT distinct ")
        + select + from
        + QStringLiteral(";Source_DSN=\"DRIVER=SQL Server;SERVER=srv;UID=jan;DATABASE=pelto;\"\r\n"
                         "CommandText=Kostka\r\n\r\n[Pusty RecordSet]\r\n SELECT top 1 ")
        + select + from
        + QStringLiteral("\r\n\r\n[Lista kategorii]\r\n WHERE ID_GRUPY_KLASYFIKACJI IN (-1,4,7 )");
    EXPECT_EQ(k.Tresc(), oczekiwany);

    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("Ksiega_Alfa.oqy"));
    QFile stary(sciezka);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write(QByteArray(5000, 'x'));
    stary.close();
    ASSERT_TRUE(k.ZapiszDoPliku(sciezka));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), cp1250(oczekiwany));
}

TEST(OlapQueryFile, OneFieldHasNoCommaAndTheTrustedVariantAddsItsTwoParts)
{
    PoleKostki suma(QStringLiteral("NETTO"), QString(), QString(), true, false, QStringLiteral("Suma netto"), 2,
                    QString(), QStringLiteral("n"), QString());
    KostkaOLAP k;
    k.Pola << &suma;
    k.UstawPolaczenie(QStringLiteral("Kostka"), QStringLiteral(" from V z"), QString(), true, QStringLiteral("b"),
                      QStringLiteral("s"), QStringLiteral("u"));
    k.ZbudujDefinicje();
    EXPECT_EQ(k.ListaDefinicji, QStringLiteral("MEASURE [Suma netto] FUNCTION COUNT  FORMAT '#.##'"));
    EXPECT_EQ(k.ListaSelect, QStringLiteral("NETTO as n"));
    EXPECT_EQ(k.ListaWstawiania, QStringLiteral("[Suma netto]"));
    EXPECT_EQ(k.ZrodloDanych, QStringLiteral("Source_DSN=\"DRIVER=SQL Server;SERVER=s;UID=u;DATABASE=b"
                                             ";Network=DBMSLPCN;Trusted_Connection=Yes;\"\r\nCommandText=Kostka"));
    EXPECT_EQ(k.ZapytanieProbne, QStringLiteral(" SELECT top 1 NETTO as n from V z"));
}

TEST(OlapQueryFile, TheLocationsFourLevelsHangUnderTheCountry)
{
    PoleKostki kraj = pole("Sym_Kraju", "", QStringLiteral("PAŃSTWO"), "Lokalizacja");
    PoleKostki woj = pole("WOJEWODZTWO", "Sym_Kraju", QStringLiteral("WOJEWÓDZTWO"), "Lokalizacja");
    PoleKostki miejsc = pole("MIEJSCOWOSC", "Sym_Kraju", QStringLiteral("MIEJSCOWOŚĆ"), "Lokalizacja");
    PoleKostki kontr = pole("NAZWA_KONTRAHENTA", "Sym_Kraju", QStringLiteral("KONTRAHENT"), "Lokalizacja");
    KostkaOLAP k;
    k.Pola << &kraj << &woj << &miejsc << &kontr;
    k.ZbudujDefinicje();
    EXPECT_EQ(k.ListaDefinicji, QStringLiteral("DIMENSION [Lokalizacja], LEVEL [Wszystkie] TYPE ALL, LEVEL [PAŃSTWO]"
                                               ",LEVEL [WOJEWÓDZTWO],LEVEL [MIEJSCOWOŚĆ],LEVEL [KONTRAHENT] "));
    EXPECT_EQ(k.ListaWstawiania,
              QStringLiteral("[Lokalizacja].[PAŃSTWO],[WOJEWÓDZTWO],[MIEJSCOWOŚĆ],[KONTRAHENT]"));
    // Not a field of the cube: skipped in the insert, no definition.
    PoleKostki pominiete(QStringLiteral("X"), QString(), QString(), false, false, QString(), 0, QString(), QString(),
                         QString());
    EXPECT_EQ(pominiete.NazwaWstawiania, QStringLiteral("SKIPONECOLUMN"));
    EXPECT_EQ(pominiete.Opis, QStringLiteral("X"));
    EXPECT_TRUE(pominiete.Definicja.isEmpty());
}

} // namespace
} // namespace qx::reports_olap
