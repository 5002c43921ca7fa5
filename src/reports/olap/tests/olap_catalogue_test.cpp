// SPDX-License-Identifier: GPL-3.0-or-later
// From the user's choice to the query file: the catalogue of a subject, the
// time dimension's order, the categories' captions and joins, the firms'
// condition and the proposed file name.
#include "reports_olap/olap_catalogue.h"
#include "support/qt_printers.h"
#include <gtest/gtest.h>

namespace qx::reports_olap {
namespace {

QList<bool> tylko(const TKatalogOLAP& k, const QStringList& podpisy)
{
    QList<bool> z;
    for (const auto& w : k.Wymiary)
        z << podpisy.contains(w.Podpis);
    return z;
}

TEST(OlapCatalogue, CategoryCaptionsAreCleanedAndCut)
{
    const struct {
        const char* nazwa;
        const char* podpis;
    } przypadki[] = {
        {"  Rodzaj  ", "Kat. Rodzaj"},
        {"Koszty: [biuro]/dom", "Kat. Koszty_ _biuro__dom"},
        {"a;b!c\\d", "Kat. a_b_c_d"},
        {"Bardzo długa nazwa kategorii", "Kat. Bardzo długa nazwa"},
        {"Dwadzieścia znaków  x", "Kat. Dwadzieścia znaków"},
    };
    for (const auto& p : przypadki) {
        const QString podpis = PodpisKategorii(QString::fromUtf8(p.nazwa));
        EXPECT_EQ(podpis, QString::fromUtf8(p.podpis)) << p.nazwa;
        EXPECT_LE(podpis.size(), 24);
    }
}

TEST(OlapCatalogue, FileNamesPeriodDigitsAndViews)
{
    EXPECT_EQ(ProponowanaNazwaPliku(1, true, QStringLiteral("firma A.B/1?")), QStringLiteral("Ksiega_firma_A_B_1_"));
    EXPECT_EQ(ProponowanaNazwaPliku(0, false, QStringLiteral("wiele firm")), QStringLiteral("VAT_WybraneFirmy"));
    EXPECT_EQ(ProponowanaNazwaPliku(3, true, QStringLiteral("Zakład*")), QStringLiteral("Ryczalt_Zakład_"));
    EXPECT_EQ(CyfryOkresow({QStringLiteral("Miesiąc"), QStringLiteral("Rok"), QStringLiteral("Kwartał")}),
              QStringLiteral("312"));
    EXPECT_EQ(NazwaWidoku(1, false), QStringLiteral("RV_V_OLAP_KPIR"));
    EXPECT_EQ(NazwaWidoku(1, true), QStringLiteral("RV_V_OLAP_KPIR2007"));
    EXPECT_EQ(NazwaWidoku(2, true), QStringLiteral("RV_V_OLAP_EPIR"));
    EXPECT_EQ(NazwaWidoku(3, false), QStringLiteral("RV_V_OLAP_RYCZ"));
    EXPECT_EQ(NazwaWidoku(0, false), QStringLiteral("RV_V_OLAP_VAT"));
}

TEST(OlapCatalogue, EachSubjectOffersItsFieldsAndMeasures)
{
    const auto podpisy = [](const TKatalogOLAP& k) {
        QStringList p;
        for (const auto& w : k.Wymiary)
            p << w.Podpis;
        return p;
    };
    const TKatalogOLAP ksiega = KatalogPol(1, QStringLiteral("V"), false);
    EXPECT_EQ(podpisy(ksiega), (QStringList{"Data zapisu", "Rok zapisu", "Kwartał zapisu", "Miesiąc zapisu",
                                            "Grupa Kolumn", "Rodzaj dokumentu", "Lokalizacja"}));
    ASSERT_EQ(ksiega.Miary.size(), 1u);
    EXPECT_EQ(ksiega.Miary[0]->Definicja, QStringLiteral("MEASURE [Suma kwot] FUNCTION SUM  FORMAT '#.##'"));
    EXPECT_TRUE(ksiega.Wymiary[0].CzyCzas());
    const TKatalogOLAP vat = KatalogPol(0, QStringLiteral("V"), true);
    EXPECT_EQ(podpisy(vat), (QStringList{"Data", "Rok", "Kwartał", "Miesiąc", "Stawka podatku VAT", "Operacje VAT",
                                         "Rodzaj dokumentu", "Nazwa firmy", "Lokalizacja"}));
    EXPECT_EQ(vat.Wymiary[5].Pola[2]->Nazwa, QStringLiteral("REJESTRPELNY"));
    EXPECT_EQ(KatalogPol(0, QStringLiteral("V"), false).Wymiary[5].Pola[2]->Nazwa, QStringLiteral("REJESTR_VAT"));
    EXPECT_EQ(vat.Miary.size(), 3u);
    EXPECT_EQ(KatalogPol(2, QStringLiteral("V"), false).Wymiary[4].Podpis, QStringLiteral("Przychód i rozchód"));
    EXPECT_EQ(KatalogPol(3, QStringLiteral("V"), false).Wymiary[4].Podpis, QStringLiteral("Stawki podatku zrycz"));
}

// One firm, the time dimension as Miesiąc, Rok, Kwartał, the location
// without the country, and a three-level category chosen second.
TEST(OlapCatalogue, AFirmsChoiceBecomesItsFile)
{
    const QString widok = QStringLiteral("RV_V_OLAP_KPIR");
    const TKatalogOLAP k = KatalogPol(1, widok, false);
    TWyborOLAP w;
    w.Wymiary = tylko(k, {QStringLiteral("Data zapisu"), QStringLiteral("Lokalizacja")});
    w.Poziomy = {false, true, false, false};
    w.Miary = {true};
    w.KolejnoscOkresow = {QStringLiteral("Miesiąc"), QStringLiteral("Rok"), QStringLiteral("Kwartał")};
    w.Kategorie = {TKategoriaFirmy{4, QStringLiteral("Kat. Rodzaj"), 1, 0},
                   TKategoriaFirmy{7, QStringLiteral("Kat. Miejsce"), 3, 0}};
    TPolaczenieOLAP p;
    p.WarunekFirm = QStringLiteral(" and Z.ID_FIRMY in ( 5 )");
    p.BazaDanych = QStringLiteral("pelto");
    p.Serwer = QStringLiteral("srv");
    p.Login = QStringLiteral("jan");
    const auto b = ZbudujKostke(k, w, widok, p, true);
    const QString z2 = QStringLiteral(
        " left join rv_klasyfikacja_zapisu gr2_klz1 on gr2_klz1.id = z.id  and gr2_klz1.id_klasyfikacji in (select id"
        " from rv_klasyfikacja  where id_grupy_klasyfikacji = 7 and poziom = 1) left join rv_klasyfikacja gr2_kl1 on"
        " gr2_klz1.id_klasyfikacji = gr2_kl1.id"
        " left join rv_klasyfikacja_zapisu gr2_klz2 on gr2_klz2.id = z.id  and gr2_klz2.id_klasyfikacji in (select id"
        " from rv_klasyfikacja  where id_grupy_klasyfikacji = 7 and poziom = 2 and id_korzenia = gr2_kl1.id ) left join"
        " rv_klasyfikacja gr2_kl2 on gr2_klz2.id_klasyfikacji = gr2_kl2.id"
        " left join rv_klasyfikacja_zapisu gr2_klz3 on gr2_klz3.id = z.id  and gr2_klz3.id_klasyfikacji in (select id"
        " from rv_klasyfikacja  where id_grupy_klasyfikacji = 7 and poziom = 3 and id_korzenia = gr2_kl2.id ) left join"
        " rv_klasyfikacja gr2_kl3 on gr2_klz3.id_klasyfikacji = gr2_kl3.id");
    EXPECT_TRUE(b->Kostka.From.contains(z2)) << b->Kostka.From.toStdString();
    EXPECT_EQ(b->Kostka.ListaSelect,
              QStringLiteral("RV_V_OLAP_KPIR.DATA_ZAPISU,RV_V_OLAP_KPIR.WOJEWODZTWO,RV_V_OLAP_KPIR.WARTOSC,"
                             "gr1_kl1.nazwa as gr1_poz1,gr2_kl1.nazwa as gr2_poz1,gr2_kl2.nazwa as gr2_poz2,"
                             "gr2_kl3.nazwa as gr2_poz3"));
    EXPECT_EQ(b->Kostka.ListaWstawiania,
              QStringLiteral("[Data],[WOJEWÓDZTWO],[Suma kwot],[Kat. Rodzaj].[Kat. Rodzaj.Poziom 1],"
                             "[Kat. Miejsce].[Kat. Miejsce.Poziom 1],[Kat. Miejsce.Poziom 2],[Kat. Miejsce.Poziom 3]"));
    EXPECT_EQ(b->Kostka.ListaDefinicji,
              QStringLiteral("DIMENSION [Data] TYPE TIME,LEVEL [Wszystkie] TYPE ALL,LEVEL [Miesiąc] TYPE Month,"
                             "LEVEL [Rok] TYPE YEAR,LEVEL [Kwartał] TYPE Quarter,"
                             "DIMENSION [Lokalizacja], LEVEL [Wszystkie] TYPE ALL, LEVEL [WOJEWÓDZTWO],"
                             "MEASURE [Suma kwot] FUNCTION SUM  FORMAT '#.##',"
                             "DIMENSION [Kat. Rodzaj], LEVEL [Wszystkie] TYPE ALL, LEVEL [Kat. Rodzaj.Poziom 1],"
                             "DIMENSION [Kat. Miejsce], LEVEL [Wszystkie] TYPE ALL, LEVEL [Kat. Miejsce.Poziom 1],"
                             "LEVEL [Kat. Miejsce.Poziom 2],LEVEL [Kat. Miejsce.Poziom 3] "));
    EXPECT_EQ(b->Kostka.Where, p.WarunekFirm);
    EXPECT_EQ(b->Kostka.ListaKategoriiSQL, QStringLiteral(" WHERE ID_GRUPY_KLASYFIKACJI IN (-1,4,7 )"));
    EXPECT_TRUE(b->Kostka.From.endsWith(
        QStringLiteral(" left outer join RV_V_OLAP_KPIR on RV_V_OLAP_KPIR.ID = z.id where (1=1) ")));
    EXPECT_EQ(ZapytanieProbneSilnika(b->Kostka),
              QStringLiteral("SELECT ") + b->Kostka.ListaSelect + b->Kostka.From + p.WarunekFirm
                  + QStringLiteral(" LIMIT 1"));
    // The catalogue's own fields are copied, not changed.
    EXPECT_EQ(k.Wymiary[0].Pola[0]->Opis, QStringLiteral("Data zapisu"));
    EXPECT_FALSE(k.Wymiary.back().Pola[1]->Nadrzedne.isEmpty());
}

TEST(OlapCatalogue, SeveralFirmsHaveNoCategoriesAndTheFullRegisterName)
{
    const QString widok = QStringLiteral("RV_V_OLAP_VAT");
    const TKatalogOLAP k = KatalogPol(0, widok, true);
    TWyborOLAP w;
    w.Wymiary = tylko(k, {QStringLiteral("Operacje VAT"), QStringLiteral("Nazwa firmy")});
    w.Miary = {true, false, true};
    w.Kategorie = {TKategoriaFirmy{4, QStringLiteral("Kat. Rodzaj"), 1, 0}};
    TPolaczenieOLAP p;
    p.WarunekFirm = WarunekFirm({3, 5});
    EXPECT_EQ(p.WarunekFirm, QStringLiteral(" and Z.ID_FIRMY in (-1,3,5 )"));
    const auto b = ZbudujKostke(k, w, widok, p, false);
    EXPECT_EQ(b->Kostka.ListaSelect,
              QStringLiteral("RV_V_OLAP_VAT.JAKI_KIERUNEK,RV_V_OLAP_VAT.JAKI_KIERUNEK_SZCZEGOLY,RV_V_OLAP_VAT.REJESTRPELNY,"
                             "RV_V_OLAP_VAT.NAZWA_FIRMY,RV_V_OLAP_VAT.NETTO,RV_V_OLAP_VAT.VAT"));
    EXPECT_EQ(b->Kostka.ListaDefinicji,
              QStringLiteral("DIMENSION [Operacje VAT], LEVEL [Wszystkie] TYPE ALL, LEVEL [Rodzaj],LEVEL [Typ rejestru "
                             "VAT],LEVEL [Nazwa rejestru VAT],DIMENSION [Nazwa firmy], LEVEL [Wszystkie] TYPE ALL, "
                             "LEVEL [Nazwa firmy],MEASURE [Suma netto] FUNCTION SUM  FORMAT '#.##',MEASURE [Suma VAT] "
                             "FUNCTION SUM  FORMAT '#.##' "));
    EXPECT_EQ(b->Kostka.From, QStringLiteral(" from RV_V_OLAP_VAT z  left outer join RV_V_OLAP_VAT on RV_V_OLAP_VAT.ID"
                                             " = z.id where (1=1) "));
    EXPECT_TRUE(b->Kostka.ListaKategoriiSQL.isEmpty());
}

} // namespace
} // namespace qx::reports_olap
