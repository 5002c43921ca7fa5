// SPDX-License-Identifier: GPL-3.0-or-later
// The properties tree's machinery: the category flags' text, numbered
// categories following their flag after a build and through the category
// menu, colours, the value kinds and the top-level captions.
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "search/object_properties.h"
#include <gtest/gtest.h>

namespace qx::search {
namespace {

TEST(PropertyTree, TheFlagsTextSetsWhatItHoldsAndKeepsTheRest)
{
    TDrzewoWlasciwosci d;
    d.Flagi.fill(true);
    d.UstawStanKategorii(QStringLiteral("0"));
    EXPECT_EQ(d.PobierzStanKategorii(), QStringLiteral("0") + QString(20, u'1'));
    d.Flagi.fill(false);
    d.UstawStanKategorii(QStringLiteral("1"));
    EXPECT_EQ(d.PobierzStanKategorii(), QStringLiteral("1") + QString(20, u'0'));
    // Nine zeros and sixteen ones: flags 0-8 off, 9-20 on, the last four
    // characters beyond the flags.
    d.Flagi.fill(true);
    d.UstawStanKategorii(QString(9, u'0') + QString(16, u'1'));
    EXPECT_EQ(d.PobierzStanKategorii(), QString(9, u'0') + QString(12, u'1'));
    // Anything but "1" is false.
    d.UstawStanKategorii(QStringLiteral("x1T"));
    EXPECT_EQ(d.PobierzStanKategorii().left(3), QStringLiteral("010"));
}

TEST(PropertyTree, NumberedCategoriesFollowTheirFlagAndTheMenuTogglesEveryOne)
{
    TDrzewoWlasciwosci d;
    d.Flagi[3] = true;
    TElementWlasciwosci* a = d.DodajKategorie(nullptr, QStringLiteral("Ewidencja VAT"), 3);
    TElementWlasciwosci* b = d.DodajKategorie(nullptr, QStringLiteral("Rozliczenie"), 17);
    TElementWlasciwosci* pod = d.DodajKategorie(b, QStringLiteral("Pozostałe"), 0);
    TElementWlasciwosci* a2 = d.DodajKategorie(pod, QStringLiteral("Ewidencja VAT"), 3);
    d.DodajWierszTekstu(a2, QStringLiteral("Rejestr VAT"), 0, QStringLiteral("Sprzedaż"));
    // One menu entry per number, titled as given and checked as it opened.
    ASSERT_EQ(d.MenuKategorii.size(), 2);
    EXPECT_EQ(d.MenuKategorii[0].Podpis, QStringLiteral("Ewidencja VAT"));
    EXPECT_TRUE(d.MenuKategorii[0].Zaznaczona);
    EXPECT_EQ(d.MenuKategorii[1].Numer, 17);
    EXPECT_FALSE(d.MenuKategorii[1].Zaznaczona);
    d.OdbudujListe();
    ASSERT_EQ(d.Elementy.size(), 5u);
    // A builder's expansion of a numbered category lasts only until the
    // flags are applied; the expanded one opens its ancestors.
    b->Rozwiniety = true;
    d.ZastosujStanKategorii();
    EXPECT_TRUE(a->Rozwiniety);
    EXPECT_TRUE(a2->Rozwiniety);
    EXPECT_TRUE(pod->Rozwiniety);
    EXPECT_TRUE(b->Rozwiniety) << "the ancestor of an expanded category";
    b->Rozwiniety = false;
    pod->Rozwiniety = false;
    d.PrzelaczKategorie(3);
    EXPECT_FALSE(d.Flagi[3]);
    EXPECT_FALSE(d.MenuKategorii[0].Zaznaczona);
    EXPECT_FALSE(a->Rozwiniety);
    EXPECT_FALSE(a2->Rozwiniety);
    EXPECT_EQ(a->KolorPodpisu, 0x000080);
    EXPECT_EQ(a2->TloWartosci, 0xE8FFFF);
    d.PrzelaczKategorie(3);
    EXPECT_TRUE(a->Rozwiniety && a2->Rozwiniety && pod->Rozwiniety && b->Rozwiniety);
    EXPECT_EQ(a->KolorPodpisu, 0x800000);
    EXPECT_EQ(a->TloPodpisu, 0xFFFFDD);
    // A category without a number and with rows is navy on light cyan; a
    // row without children keeps its colours.
    EXPECT_EQ(pod->KolorWartosci, 0x000080);
    EXPECT_EQ(a2->Dzieci[0]->KolorPodpisu, BrakKoloru);
    // An unknown number changes nothing.
    const QString stan = d.PobierzStanKategorii();
    d.PrzelaczKategorie(5);
    EXPECT_EQ(d.PobierzStanKategorii(), stan);
}

TEST(PropertyTree, TopCaptionsAreUpperCasedAndMainCategoriesAreNot)
{
    TDrzewoWlasciwosci d;
    EXPECT_EQ(d.DodajKategorie(nullptr, QStringLiteral("Zapis księgowy"), 0)->Podpis, QStringLiteral("ZAPIS KSIĘGOWY"));
    TElementWlasciwosci* g = d.DodajKategorieGlowna(QStringLiteral("Środek trwały"));
    EXPECT_EQ(g->Podpis, QStringLiteral("Środek trwały"));
    EXPECT_TRUE(g->Rozwiniety);
    EXPECT_EQ(g->KolorPodpisu, BrakKoloru);
    EXPECT_EQ(d.DodajKategorie(g, QStringLiteral("Pozostałe"), 0)->Podpis, QStringLiteral("Pozostałe"));
    // The menu keeps the title as given.
    d.DodajKategorie(nullptr, QStringLiteral("Składki"), 13);
    EXPECT_EQ(d.MenuKategorii.last().Podpis, QStringLiteral("Składki"));
    EXPECT_EQ(d.Kategorie.back()->Podpis, QStringLiteral("SKŁADKI"));
}

TEST(PropertyTree, RowsFormatTheirColumnByKindAndShowNieGrey)
{
    const QDate data(2024, 3, 9);
    const qx::db::Result q = qx::db::Result::fromRows(
        {QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("K"), QStringLiteral("P"), QStringLiteral("Z"),
         QStringLiteral("J"), QStringLiteral("N"), QStringLiteral("DS")},
        {{QStringLiteral("2024-03-09 10:11"), data, qint64(-12345678901), qint64(230000), 0, 1, QVariant(),
          QStringLiteral("2024-03-09")}});
    TDrzewoWlasciwosci d;
    TElementWlasciwosci* k = d.DodajKategorieGlowna(QStringLiteral("K"));
    using R = TRodzajWartosci;
    const struct {
        const char* kolumna;
        R rodzaj;
        QString wartosc;
    } przypadki[] = {
        {"T", R::Tekst, QStringLiteral("2024-03-09 10:11")},
        {"T", R::Czesc, QStringLiteral("2024-03-09")},
        {"D", R::Data, QStringLiteral("2024-03-09")},
        {"DS", R::Data, QStringLiteral("2024-03-09")},
        {"K", R::Kwota, QStringLiteral("-1 234 567,89 ")},
        {"P", R::Procent, QStringLiteral("23,00  %")},
        {"Z", R::TakNie, QStringLiteral("NIE")},
        {"J", R::Flaga, QStringLiteral("TAK")},
        {"J", R::OdwroconaFlaga, QStringLiteral("NIE")},
        {"Z", R::OdwroconaFlaga, QStringLiteral("TAK")},
    };
    for (const auto& p : przypadki) {
        TElementWlasciwosci* e = d.DodajWiersz(k, q, QString::fromLatin1(p.kolumna), p.rodzaj, {}, {}, 10, 1);
        EXPECT_EQ(e->Wartosc, p.wartosc) << p.kolumna;
        EXPECT_EQ(e->Podpis, QString::fromLatin1(p.kolumna)) << "an empty caption is the column's name";
        EXPECT_EQ(e->KolorWartosci, p.wartosc == u"NIE" ? KolorNieaktywny : BrakKoloru) << p.kolumna;
    }
    // NULL shows the default text; an explicit colour wins over the grey.
    EXPECT_EQ(d.DodajWiersz(k, q, QStringLiteral("N"), R::Kwota, QStringLiteral("x"), QStringLiteral("BRAK"))->Wartosc,
              QStringLiteral("BRAK"));
    TElementWlasciwosci* c = d.DodajWiersz(k, q, QStringLiteral("Z"), R::Flaga, QStringLiteral("c"), {}, 0, 0, KolorCzerwony);
    EXPECT_EQ(c->KolorWartosci, KolorCzerwony);
    EXPECT_EQ(c->KolorPodpisu, KolorCzerwony);
}

TEST(PropertyTree, HighlightsColourAndOpenTheChain)
{
    TDrzewoWlasciwosci d;
    TElementWlasciwosci* k = d.DodajKategorie(nullptr, QStringLiteral("A"), 0);
    TElementWlasciwosci* p = d.DodajKategorie(k, QStringLiteral("B"), 0);
    TElementWlasciwosci* w = d.DodajWierszTekstu(p, QStringLiteral("W"), 0, QStringLiteral("v"));
    d.WyroznijWiersz(w, 2, true);
    EXPECT_EQ(w->KolorWartosci, KolorCzerwony);
    EXPECT_EQ(w->TloPodpisu, 0xFFFF00);
    EXPECT_TRUE(w->Rozwiniety && p->Rozwiniety && k->Rozwiniety);
    TElementWlasciwosci* v = d.DodajWierszTekstu(p, QStringLiteral("V"), 0, {});
    d.WyroznijWiersz(v, 3, false);
    EXPECT_EQ(v->KolorPodpisu, 0x000000);
    EXPECT_EQ(v->TloWartosci, 0x808080);
    EXPECT_FALSE(v->Rozwiniety);
}

TEST(PropertyTree, DataStringJoinsDayMonthAndYear)
{
    EXPECT_EQ(DataString(QDate(2013, 3, 5), QStringLiteral(".")), QStringLiteral("05.03.2013"));
    EXPECT_EQ(DataString(QDate(), QStringLiteral(".")), QString());
}

} // namespace
} // namespace qx::search
