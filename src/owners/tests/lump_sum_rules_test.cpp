// SPDX-License-Identifier: GPL-3.0-or-later
// The lump-sum period arithmetic, the transfer's texts and the rules of the
// deduction items and the registers window's trees, as tables of cases.
#include "core/common/currency.h"
#include "owners/deduction_items.h"
#include "owners/lump_sum_advance.h"
#include "owners/lump_sum_periods.h"
#include "owners/lump_sum_tax.h"
#include <gtest/gtest.h>

namespace {

using namespace qx::owners;
using qx::Currency;

QDate d(int y, int m, int dd) { return QDate(y, m, dd); }

TEST(LumpSumPeriods, NumbersLastMonthsNamesAndBounds)
{
    struct N {
        char r;
        int m, numer, ostatni;
    };
    for (const N& n : std::vector<N>{{'K', 12, 4, 12}, {'P', 6, 1, 6}, {'P', 7, 2, 12}, {'K', 4, 2, 6},
                                     {'P', 2, 1, 6},   {'R', 5, 0, 12}, {'M', 5, 5, 5},  {'K', 1, 1, 3}}) {
        EXPECT_EQ(NumerOkresu(QChar(n.r), n.m), n.numer) << n.r << n.m;
        EXPECT_EQ(OstatniMiesiacOkresu(QChar(n.r), n.m), n.ostatni) << n.r << n.m;
    }
    struct G {
        char r;
        int numer;
        QDate od, doDnia;
    };
    for (const G& g : std::vector<G>{{'K', 1, d(2024, 1, 1), d(2024, 3, 31)},
                                     {'P', 2, d(2024, 7, 1), d(2024, 12, 31)},
                                     {'M', 2, d(2024, 2, 1), d(2024, 2, 29)},
                                     {'K', 4, d(2024, 10, 1), d(2024, 12, 31)},
                                     {'R', 0, d(2024, 1, 1), d(2024, 12, 31)}}) {
        const TGraniceOkresu o = OkresZNumeru(QChar(g.r), 2024, g.numer);
        EXPECT_EQ(o.Od, g.od) << g.r << g.numer;
        EXPECT_EQ(o.Do, g.doDnia) << g.r << g.numer;
    }
    EXPECT_EQ(GraniceOkresu(u'K', 2015, 5).Od, d(2015, 4, 1));
    EXPECT_EQ(GraniceOkresu(u'K', 2015, 5).Do, d(2015, 6, 30));
    EXPECT_EQ(NazwaOkresu(u'M', 3), QStringLiteral("Kwiecień "));
    EXPECT_EQ(NazwaOkresu(u'K', 1), QStringLiteral("Drugi kwartał"));
    EXPECT_EQ(NazwaOkresu(u'P', 0), QStringLiteral("Pierwsze półrocze"));
    EXPECT_EQ(NazwaOkresu(u'R', 7), QStringLiteral("Rok"));
    EXPECT_EQ(NazwaOkresu(u'X', 0), QString());
}

TEST(LumpSumPeriods, ComputedPeriods)
{
    struct P {
        char r;
        bool narastajaco;
        int m;
        QDate od, doDnia;
    };
    for (const P& p : std::vector<P>{{'M', false, 12, d(2015, 12, 1), d(2015, 12, 31)},
                                     {'M', true, 3, d(2015, 1, 1), d(2015, 3, 31)},
                                     {'K', false, 5, d(2015, 4, 1), d(2015, 6, 30)},
                                     {'P', false, 7, d(2015, 7, 1), d(2015, 12, 31)},
                                     {'P', false, 6, d(2015, 1, 1), d(2015, 6, 30)},
                                     {'R', false, 4, d(2015, 1, 1), d(2015, 12, 31)}}) {
        TZadanieRyczaltu z;
        z.Rodzaj = QChar(p.r);
        z.Narastajaco = p.narastajaco;
        z.MiesiacRoboczy = d(2015, p.m, 1);
        const TOkresObliczenia o = OkresObliczenia(z);
        EXPECT_EQ(o.Od, p.od) << p.r << p.m;
        EXPECT_EQ(o.Do, p.doDnia) << p.r << p.m;
    }
}

TEST(LumpSumTransfer, PeriodTextsAndTitle)
{
    EXPECT_EQ(TytulPrzelewu(u'K', d(2015, 5, 1), QStringLiteral("123-456-32-18")),
              QStringLiteral("Opłata podatku ryczałtowego za drugi kwartał roku 2015, NIP: 123-456-32-18"));
    struct T {
        char r;
        int m;
        const char* tekst;
        const char* numer;
    };
    for (const T& t : std::vector<T>{{'M', 5, "05/2015", "05"},
                                     {'K', 12, "czwarty kwartał roku 2015", "04"},
                                     {'P', 7, "drugie półrocze roku 2015", "02"},
                                     {'P', 6, "pierwsze półrocze roku 2015", "01"},
                                     {'R', 5, "rok 2015", ""}}) {
        EXPECT_EQ(TekstOkresuPrzelewu(QChar(t.r), d(2015, t.m, 1)), QString::fromUtf8(t.tekst));
        EXPECT_EQ(NumerOkresuPrzelewu(QChar(t.r), d(2015, t.m, 1)), QString::fromUtf8(t.numer));
    }
}

TEST(DeductionItems, PositionsOffered)
{
    struct P {
        int sposob, ewidencja, rok;
        QList<int> kody;
    };
    for (const P& p : std::vector<P>{{1, 2001010036, 2012, {0, 1, 2, 3, 4, 5, 6, 17}},
                                     {1, 2001010036, 2013, {0, 19, 20, 21, 2, 3, 4, 5, 6, 17}},
                                     {1, 2003010052, 2013, {0, 9, 18, 10, 11, 15, 16}},
                                     {1, 2001011002, 2013, {0}},
                                     {2, 2001010036, 2013, {0}},
                                     {2, 2001011001, 2013, {0}},
                                     {2, 2001011002, 2012, {0, 1, 2, 3, 4, 5, 17, 7, 12, 13, 14}},
                                     {2, 2001011102, 2013, {0, 8, 18, 9, 11, 15, 16}}})
        EXPECT_EQ(PozycjePIT(p.sposob, p.ewidencja, p.rok), p.kody) << p.sposob << " " << p.ewidencja << " " << p.rok;
    EXPECT_EQ(TekstPozycjiPIT(7, 2), QStringLiteral("[PIT/O]:Inne ulgi odliczane od przychodu"));
    EXPECT_EQ(TekstPozycjiPIT(7, 1), QStringLiteral("[PIT/O]:Inne ulgi odliczane od dochodu"));
    EXPECT_TRUE(TekstPozycjiPIT(12, 1).endsWith(u' '));
}

TEST(DeductionItems, YearlyItemsLimitAndDescription)
{
    EXPECT_TRUE(CzyOdliczenieRoczne(2013010056, 0));
    EXPECT_TRUE(CzyOdliczenieRoczne(2001010036, 5));
    EXPECT_FALSE(CzyOdliczenieRoczne(2001010036, 0));
    EXPECT_EQ(DataOdliczenia(true, 3, 2013), d(2013, 12, 31));
    EXPECT_EQ(DataOdliczenia(false, 3, 2013), d(2013, 3, 1));
    const QString odmowa =
        QStringLiteral("Kwota odliczenia z tytułu użytkowania sieci Internet nie może przekroczyć 760.00 zł");
    struct L {
        int rok, kod;
        const char* kwota;
        bool odmowa;
    };
    for (const L& l : std::vector<L>{{2013, 5, "760.00", false},
                                     {2013, 5, "760.01", true},
                                     {2012, 5, "99999.00", false},
                                     {2014, 6, "99999.00", false}})
        EXPECT_EQ(OdmowaLimituInternetu(l.rok, l.kod, *Currency::parse(QString::fromLatin1(l.kwota))),
                  l.odmowa ? odmowa : QString())
            << l.rok << " " << l.kwota;
    EXPECT_EQ(OpisDoZapisu(QStringLiteral("a\r\nb's\r\n")), QStringLiteral("a b's "));
    EXPECT_EQ(TekstOkresuOdliczenia(d(2013, 12, 31)), QStringLiteral("Roczne za 2013"));
    EXPECT_EQ(TekstOkresuOdliczenia(d(2013, 3, 1)), QStringLiteral("2013/03"));
    EXPECT_EQ(TekstFiltraLat({2012, 2013}), QStringLiteral("Filtr obejmuje lata: 2012, 2013"));
}

TEST(DeductionRegistersWindow, TreeRules)
{
    struct B {
        int sposob, rok, miesiac;
        bool liniowy;
        QList<int> typy;
        const char* drzewo;
    };
    for (const B& b : std::vector<B>{{2, 2030, 1, false, {}, "ProTreeR200101"},
                                     {1, 2000, 3, false, {}, ""},
                                     {1, 2000, 4, false, {}, "ProTree200001"},
                                     {1, 2004, 5, false, {9}, "ProTreeL2004"},
                                     {1, 2004, 5, false, {1, 9}, "ProTree200301"},
                                     {1, 2004, 5, true, {1}, "ProTree200301"},
                                     {1, 2004, 5, true, {}, "ProTreeL2004"},
                                     {1, 2004, 5, false, {}, "ProTree200301"},
                                     {1, 2006, 5, true, {}, "ProTreeL2004"},
                                     {1, 2007, 1, false, {}, "ProTree2007"},
                                     {1, 2015, 12, true, {}, "ProTreeL2007"},
                                     {1, 2016, 1, false, {}, "ProTree2007"},
                                     {1, 2025, 3, true, {}, "ProTreeL2007"},
                                     {1, 2025, 3, false, {}, "ProTree2007"}})
        EXPECT_EQ(DrzewoPrzegladania(b.sposob, b.rok, b.miesiac, b.liniowy, b.typy), QLatin1String(b.drzewo))
            << b.rok << "/" << b.miesiac;
    struct W {
        int sposob;
        bool liniowy;
        int ewidencja;
        const char* drzewo;
    };
    for (const W& w : std::vector<W>{{1, true, 2001010036, "ProTreeL2007"},
                                     {2, false, 2013010036, "ProTreeR200101"},
                                     {1, false, 2003010052, "ProTree200301"},
                                     {1, false, 2004010052, "ProTree200301"},
                                     {1, false, 2013010055, "ProTree2007"},
                                     {1, false, 2005010001, ""}})
        EXPECT_EQ(DrzewoWyboru(w.sposob, w.liniowy, w.ewidencja), QLatin1String(w.drzewo)) << w.ewidencja;
}

} // namespace
