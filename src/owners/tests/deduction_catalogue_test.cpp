// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction register trees node by node against their golden table
// (tree, level, label, red ending, register; -1 a group), the look-up of a
// node by its pre-order index and the descriptions of the registers.
#include "owners/deduction_catalogue.h"
#include <gtest/gtest.h>
#include <QStringList>

namespace qx::owners {
namespace {

const char* const Wzorzec = R"(
ProTree200001	0	Składniki PIT-5		-1
ProTree200001	1	Odliczenia od dochodu		-1
ProTree200001	2	Art 26 Ust.1 Ustawy		-1
ProTree200001	3	35 - Straty poniesione w wyniku powodzi w lipcu 1997		2000010035
ProTree200001	3	36 - Renty i inne trwałe ciężary		2000010036
ProTree200001	3	37 - Zapłacone składki na ubezpieczenia		2000010037
ProTree200001	3	38 - Składki na rzecz organizacji		2000010038
ProTree200001	3	39 - Zwrot nienależnie pobranych emerytur i rent		2000010039
ProTree200001	3	40 - Zwrot nienależnie pobranych świadczeń		2000010040
ProTree200001	3	41 - Wydatki na cele rehabilitacyjne		2000010041
ProTree200001	3	42 - Kwota obniżki za wydobywanie kopalin		2000010042
ProTree200001	3	43 - Budowa budynku mieszkalnego wielorodzinnego wielorodzinnego po 1996		2000010043
ProTree200001	3	44 - Darowizny		2000010044
ProTree200001	2	Art 2 Ust. 1 i Art.3 Ustawy z 21.11.1996		-1
ProTree200001	3	45 - Budowa budynku mieszkalnego wielorodzinnego do 1996		2000010045
ProTree200001	2	Wydatki mieszkaniowe z lat ubiegłych		-1
ProTree200001	3	47 - Nie zrealizowane ulgi mieszkaniowe		2000010047
ProTree200001	3	48 - Wydatki na cele mieszkaniowe		2000010048
ProTree200001	2	Inne odliczenia		-1
ProTree200001	3	50 - Inne		2000010050
ProTree200001	2	Wydatki inwestycyjne		-1
ProTree200001	3	51 - Na podstawie Art 26a ustawy		2000010051
ProTree200001	3	52 - Zgodne z Art 26a Ust. 13 pkt 1 ustawy		2000010052
ProTree200001	3	53 - Premia inwestycyjna		2000010053
ProTree200001	3	54 - Rozporządzenie RM z 24.01.1995		2000010054
ProTree200001	3	55 - P. 10 w/w rozporządzenia		2000010055
ProTree200001	3	57 - Inne wydatki		2000010057
ProTree200001	2	Ulgi inwestycyjne		-1
ProTree200001	3	58 - Wydatki inwestycyjne na podstawie rozporządzenia RM z 24.01.1995		2000010058
ProTree200001	3	59 - Wydatki inwestycyjne na podstawie rozporządzenia RM z 24.01.1994		2000010059
ProTree200001	3	60 - Dodatkowa obniżka		2000010060
ProTree200001	3	62 - Inne ulgi inwestycyjne		2000010062
ProTree200001	3	64 - Dochód zwolniony od podatku		2000010064
ProTree200001	2	Ustalenie podstawy obliczenia podatku/straty		-1
ProTree200001	3	66 - Dochód po utracie zwolnienia z tytułu ulg inwestycyjnych		2000010066
ProTree200001	3	67 - Dochód po utracie zwolnienia z tytułu przepisów z 20.10.1994		2000010067
ProTree200001	3	68 - Kwota dokonanych odliczeń, do których podatnik utracił prawo z Art.26a Ust 25		2000010068
ProTree200001	3	70 - Kwota dokonanych odliczeń, do których podatnik utracił prawo		2000010070
ProTree200001	2	Należny podatek		-1
ProTree200001	3	77 - Ulgi inwestycyjne przed dniem 1.01.1992		2000010077
ProTree200001	3	78 - Ulgi za wyszkolenie uczniów		2000010078
ProTree200001	3	80 - Inne ulgi		2000010080
ProTree200001	3	91 - Składki na ubezpieczenie zdrowotne		2000010091
ProTree200001	3	95 - Zapłacone zaliczki na podatek dochodowy		2000010095
ProTree200001	3	96 - Należny zryczałtowany podatek dochodowy		2000010096
ProTree200101	0	Składniki PIT-5		-1
ProTree200101	1	Dochód po odliczeniu dochodu zwolnionego i strat		-1
ProTree200101	2	32 - Dochód zwolniony od podatku		2001010032
ProTree200101	1	Odliczenia do dochodu		-1
ProTree200101	2	Odliczenia od dochodu - Art 26 Ust.1 Ustawy		-1
ProTree200101	3	35 - Składki na ubezpieczenie społeczne		2001010035
ProTree200101	3	36 - Odliczenia od dochodu		2001010036
ProTree200101	2	Odliczenia od dochodu wydatków na budownictwo		-1
ProTree200101	3	37 - Wydatki poniesione w latach ubiegłych		2001010037
ProTree200101	3	38 - Wydatki na kontynuację inwestycji rozpoczętych przed 1.01.2001		2001010038
ProTree200101	2	Odliczenia od dochodu wydatków mieszkaniowych		-1
ProTree200101	3	39 - Wydatki poniesione w latach ubiegłych		2001010039
ProTree200101	3	40 - Wydatki na kontynuację inwestycji rozpoczętych przed 1.01.1997		2001010040
ProTree200101	2	Odliczenia wydatków mieszkaniowych z lat ubiegłych		-1
ProTree200101	3	41 - Przysługujące lecz niezrealizowane ulgi mieszkaniowe		2001010041
ProTree200101	3	42 - Wydatki na cele mieszkaniowe		2001010042
ProTree200101	2	Inne odliczenia		-1
ProTree200101	3	44 - Inne		2001010044
ProTree200101	2	Odliczenia z tytułu wydatków inwestycyjnych		-1
ProTree200101	3	45 - Wydatki inwestycyjne do odliczenia, bez pokrycia w dochodzie za lata ubiegłe		2001010045
ProTree200101	3	46 - Wydatki inwestycyjne i premia do odliczenia na podstawie art. 26a ustawy		2001010046
ProTree200101	2	Dochód zwolniony od podatku		-1
ProTree200101	3	47 - Dochód zwolniony od podatku		2001010047
ProTree200101	2	Ustalenie podstawy obliczenia podatku/straty		-1
ProTree200101	3	49 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę		2001010049
ProTree200101	2	Należny podatek		-1
ProTree200101	3	52 - Składki na ubezpieczenie zdrowotne		2001010052
ProTree200101	3	53 - Ulgi inwestycyjne przed dniem 1.01.1992		2001010053
ProTree200101	3	54 - Ulgi za wyszkolenie uczniów		2001010054
ProTree200301	0	Składniki PIT-5		-1
ProTree200301	1	D. Dochód po odliczeniu dochodu zwolnionego i strat		-1
ProTree200301	2	31 - Dochód zwolniony od podatku		2001010032
ProTree200301	2	Straty z lat ubiegłych		2004010032
ProTree200301	1	E. Odliczenia od dochodu		-1
ProTree200301	2	E.1. Odliczenia od dochodu - Art 26 Ust.1 Ustawy		-1
ProTree200301	3	34 - Składki na ubezpieczenia społeczne		2001010035
ProTree200301	3	35 - Odliczenia od dochodu		2001010036
ProTree200301	2	E.2. Odliczenia od dochodu wydatków mieszkaniowych		-1
ProTree200301	3	36 - Wydatki poniesione w latach ubiegłych		2001010039
ProTree200301	3	38 - Wydatki poniesione w roku podatkowym		2003010038
ProTree200301	2	E.3 Inne odliczenia		-1
ProTree200301	3	40 - Inne odliczenia		2001010044
ProTree200301	1	F. Odliczenie z tytułu wydatków inwestycyjnych		-1
ProTree200301	2	41 - Dodatkowa obniżka		2001010045
ProTree200301	2	42 - Wydatki inwestycyjne i premia do odliczenia na podstawie art 26a ustawy		2001010046
ProTree200301	1	G. Dochód zwolniony od podatku		-1
ProTree200301	2	43 - Dochód zwolniony od podatku		2001010047
ProTree200301	1	I. Ustalenie podstawy obliczenia podatku		-1
ProTree200301	2	45 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę		2001010049
ProTree200301	1	J.2. Odliczenia od podatku		-1
ProTree200301	2	48 - Składki na ubezpieczenie zdrowotne		2001010052
ProTree200301	2	49 - Ulgi inwestycyjne przed dniem 1.01.1992		2001010053
ProTree200301	2	50 - Ulgi za wyszkolenie uczniów		2001010054
ProTree200301	2	52 - Inne odliczenia		2003010052
ProTree200501	0	Składniki PIT-5		-1
ProTree200501	1	D.Dochód po odliczeniu dochodu zwolnionego i strat		-1
ProTree200501	2	31 - Dochód zwolniony od podatku		2001010032
ProTree200501	2	32 - Straty z lat ubiegłych		2004010032
ProTree200501	1	E.Odliczenia od dochodu		-1
ProTree200501	2	E.1. Odliczenia od dochodu - Art. 26 Ust. 1 ustawy		-1
ProTree200501	3	34 - Składki na ubezpieczenie społeczne		2001010035
ProTree200501	3	35 - Odliczenia od dochodu		2001010036
ProTree200501	2	E.2. Odliczenia od dochodu wydatków mieszkaniowych		-1
ProTree200501	3	37 - Wydatki mieszkaniowe		2003010038
ProTree200501	2	E.3. Inne odliczenia		-1
ProTree200501	3	39 - Inne odliczenia		2001010044
ProTree200501	1	F. Odliczenie z tytułu wydatków inwestycyjnych		-1
ProTree200501	2	40 - Dodatkowa obniżka		2001010045
ProTree200501	1	G. Dochód zwolniony od podatku		-1
ProTree200501	2	41 - Dochód zwolniony od podatku		2001010047
ProTree200501	1	I. Ustalenie podstawy obliczenia podatku		-1
ProTree200501	2	43 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę		2001010049
ProTree200501	1	J.2. Odliczenia od podatku		-1
ProTree200501	2	46 - Składki na ubezpieczenie zdrowotne		2001010052
ProTree200501	2	47 - Ulgi inwestycyjne przed dniem 1.01.1992		2001010053
ProTree200501	2	48 - Ulgi za wyszkolenie uczniów		2001010054
ProTree200501	2	50 - Inne odliczenia		2003010052
ProTreeL2004	0	Składniki PIT-5L		-1
ProTreeL2004	1	Straty z lat ubiegłych		2004010032
ProTreeL2004	1	Składki na ubezpieczenie społeczne		2001010035
ProTreeL2004	1	Kwoty zwiększające podstawę opodatkowania/zmniejszające zysk		2001010049
ProTreeL2004	1	Składki na ubezpieczenie zdrowotne		2001010052
ProTree2007	0	Składniki formularza zaliczki na podatek dochodowy		-1
ProTree2007	1	D.Dochód po odliczeniu dochodu zwolnionego i strat		-1
ProTree2007	2	28 - Dochód zwolniony od podatku		2001010032
ProTree2007	2	29 - Straty z lat ubiegłych		2004010032
ProTree2007	1	E.Odliczenia od dochodu		-1
ProTree2007	2	E.1. Odliczenia od dochodu - Art. 26 Ust. 1 ustawy		-1
ProTree2007	3	31 - Składki na ubezpieczenie społeczne odliczane	w ciągu roku	2001010035
ProTree2007	3	32 - Odliczenia od dochodu [PIT/O cz.B]		2001010036
ProTree2007	2	E.2. Odliczenia od dochodu wydatków mieszkaniowych		-1
ProTree2007	3	34 - Wydatki mieszkaniowe [PIT/D cz.B1 i B3]		2003010038
ProTree2007	2	E.3. Inne odliczenia		-1
ProTree2007	3	36 - Inne odliczenia		2001010044
ProTree2007	1	F. Odliczenie z tytułu wydatków inwestycyjnych		-1
ProTree2007	2	37 - Dodatkowa obniżka		2001010045
ProTree2007	1	G. Dochód zwolniony od podatku		-1
ProTree2007	2	38 - Dochód zwolniony od podatku		2001010047
ProTree2007	1	I. Ustalenie podstawy obliczenia podatku		-1
ProTree2007	2	40 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę		2001010049
ProTree2007	1	J.2. Odliczenia od podatku		-1
ProTree2007	2	43 - Składki na ubezpieczenie zdrowotne	odliczane w ciągu roku	2001010052
ProTree2007	2	44 - Ulgi inwestycyjne przed dniem 1.01.1992		2001010053
ProTree2007	2	45 - Ulgi za wyszkolenie uczniów		2001010054
ProTree2007	2	47 - Inne odliczenia [PIT/O cz.C, PIT/D cz.C]		2003010052
ProTree2007	1	E.F. Składki na ubezpieczenia odliczane	tylko w zeznaniu rocznym	-1
ProTree2007	2	48. Ubezpieczenie społeczne		2013010056
ProTree2007	2	49. Ubezpieczenie zdrowotne		2013010057
ProTreeL2007	0	Składniki formularza zaliczki na podatek dochodowy wg stawki 19%		-1
ProTreeL2007	1	Straty z lat ubiegłych		2004010032
ProTreeL2007	1	Składki na ubezpieczenie społeczne odliczane	w ciągu roku	2001010035
ProTreeL2007	1	Kwoty zwiększające podstawę opodatkowania/zmniejszające zysk		2001010049
ProTreeL2007	1	Składki na ubezpieczenie zdrowotne odliczane	w ciągu roku	2001010052
ProTreeL2007	1	Wpłaty na indywidualne konto zabezpieczenia emerytalnego IKZE		2013010055
ProTreeL2007	1	Składki na ubezpieczenie społeczne odliczane	tylko w zeznaniu rocznym	2013010056
ProTreeL2007	1	Składki na ubezpieczenie zdrowotne odliczane	tylko w zeznaniu rocznym	2013010057
ProTreeR200101	0	Odliczenia (podatek zryczałtowany)		-1
ProTreeR200101	1	Odliczenia od przychodu		-1
ProTreeR200101	2	Ubezpieczenia społeczne		2001011001
ProTreeR200101	2	Inne odliczenia		2001011002
ProTreeR200101	1	Odliczenia od podatku		-1
ProTreeR200101	2	Ubezpieczenia zdrowotne		2001011101
ProTreeR200101	2	Inne odliczenia		2001011102

)";

TEST(DeductionCatalogue, EveryNodeOfTheEightTrees)
{
    QStringList jest;
    for (const TDrzewoEwidencji& d : DrzewaEwidencji())
        for (const TWezelEwidencji& w : d.Wezly)
            jest << QStringList{QLatin1String(d.Nazwa), QString::number(w.Poziom), QString::fromUtf8(w.Etykieta),
                                QString::fromUtf8(w.CzerwoneZakonczenie), QString::number(w.IdEwidencji)}
                        .join(u'\t');
    const QStringList wzorzec = QString::fromUtf8(Wzorzec).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(jest.size(), wzorzec.size());
    for (qsizetype i = 0; i < jest.size(); ++i)
        EXPECT_EQ(jest.at(i), wzorzec.at(i)) << i;
}

TEST(DeductionCatalogue, NodeByPreOrderIndex)
{
    struct Przypadek {
        const char* drzewo;
        int indeks, id;
    };
    for (const Przypadek& p : {Przypadek{"ProTreeR200101", 0, -1}, Przypadek{"ProTreeR200101", 1, -1},
                               Przypadek{"ProTreeR200101", 3, 2001011002}, Przypadek{"ProTreeR200101", 6, 2001011102},
                               Przypadek{"ProTreeR200101", 7, -1}, Przypadek{"ProTreeR200101", -1, -1},
                               Przypadek{"ProTree2007", 7, 2001010036}, Przypadek{"ProTree2007", 23, -1},
                               Przypadek{"ProTree2007", 25, 2013010057}, Przypadek{"ProTreeL2007", 5, 2013010055},
                               Przypadek{"ProTree200001", 44, 2000010096}, Przypadek{"ProTreeX", 1, -1}})
        EXPECT_EQ(PobierzIdEwidencjiWezla(QLatin1String(p.drzewo), p.indeks), p.id) << p.drzewo << ' ' << p.indeks;
    EXPECT_EQ(TabelaIdEwidencji(*DrzewoEwidencji(QStringLiteral("ProTreeL2004"))),
              (QList<int>{-1, 2004010032, 2001010035, 2001010049, 2001010052}));
    EXPECT_TRUE(DrzewoEwidencji(QStringLiteral("ProTreeL2007"))->ZawijaEtykiety);
    EXPECT_FALSE(DrzewoEwidencji(QStringLiteral("ProTree200501"))->ZawijaEtykiety);
}

// A register keeps the label of the newest tree that holds it, red ending
// included; the lump-sum registers keep theirs apart.
TEST(DeductionCatalogue, DescriptionsFromTheNewestTree)
{
    const QMap<int, QString> o = OpisyEwidencji();
    EXPECT_EQ(o.value(2001010035), QStringLiteral("31 - Składki na ubezpieczenie społeczne odliczane w ciągu roku"));
    EXPECT_EQ(o.value(2001010032), QStringLiteral("28 - Dochód zwolniony od podatku"));
    EXPECT_EQ(o.value(2001010039), QStringLiteral("36 - Wydatki poniesione w latach ubiegłych"));
    EXPECT_EQ(o.value(2001010037), QStringLiteral("37 - Wydatki poniesione w latach ubiegłych"));
    EXPECT_EQ(o.value(2000010035), QStringLiteral("35 - Straty poniesione w wyniku powodzi w lipcu 1997"));
    EXPECT_EQ(o.value(2013010055), QStringLiteral("Wpłaty na indywidualne konto zabezpieczenia emerytalnego IKZE"));
    EXPECT_EQ(o.value(2001011002), QStringLiteral("Inne odliczenia"));
    EXPECT_EQ(o.value(2001011102), QStringLiteral("Inne odliczenia"));
    EXPECT_FALSE(o.contains(-1));
    EXPECT_EQ(o.size(), 62);
}

} // namespace
} // namespace qx::owners
