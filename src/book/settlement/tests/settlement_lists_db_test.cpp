// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/browsers.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/sql_info.h"
#include "settlement_fixture.h"

namespace qx::test::settlement {
namespace {

using namespace qx::book;

class SettlementListsDbTest : public SettlementFixture {
protected:
    QList<int> ids(const QString& sql, const QVariantMap& p)
    {
        QList<int> v;
        for (auto r = exec(sql, p); !r.eof(); r.next())
            v << r.value(0).toInt();
        return v;
    }
};

TEST_P(SettlementListsDbTest, ViewGivesTheColumnsInOrderWithTheTermInDays)
{
    zapis({.id = 1, .wartosc = 10000, .kontrahent = 5, .wystawienie = QDate(2024, 1, 15), .platnosc = QDate(2024, 2, 14)});
    zapis({.id = 2, .wartosc = 10000, .kontrahent = 5, .nadrzedny = 1});
    zapis({.id = 3, .wartosc = 0, .kontrahent = 5});
    auto r = exec(QStringLiteral("select * from RV_V_ROZRACHUNKI Z"));
    const char* const kolumny[] = {"id", "nr_dokumentu", "data_wystawienia_faktury", "kwota_zapisu", "wartosc_netto",
                                   "wartosc_vat", "wartosc", "pozostalo", "kontrahent_nazwa", "kontrahent_nip",
                                   "kierunek", "id_samochodu", "bez_vat", "MP", "data_platnosci", "nie_rozliczaj"};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(r.columnName(i).toLower(), QString::fromLatin1(kolumny[i]).toLower()) << i;
    for (const char* c : {"id_firmy", "id_rejestru_vat", "data_zapisu", "Trojstronna", "typ_kontrahenta", "ID_KONTRAHENTA"})
        EXPECT_GE(r.indexOf(QString::fromLatin1(c)), 0) << c;
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(16).toInt(), 30);
    r.next();
    // VAT positions and empty rows are not settled on their own.
    EXPECT_TRUE(r.eof());
}

TEST_P(SettlementListsDbTest, PickerOffersOpenEntriesOfThePayerByKindAndDirection)
{
    exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, STRUKTURA) values "
                        "(1, 3, 'Sprzedaż', 1, 0), (2, 3, 'Zakup', 2, 0), (3, 3, 'Struktura', 2, 1)"));
    zapis({.id = 1, .kierunek = 1, .wartosc = 10000, .kontrahent = 5, .kolumna = 7});       // revenue
    zapis({.id = 2, .kierunek = 2, .wartosc = 10000, .kontrahent = 5, .kolumna = 13});      // cost
    zapis({.id = 3, .kierunek = 1, .wartosc = 10000, .kontrahent = 5, .kolumna = 0, .rejestr = 1});
    zapis({.id = 4, .kierunek = 2, .wartosc = 10000, .kontrahent = 5, .kolumna = 0, .rejestr = 2});
    zapis({.id = 5, .kierunek = 2, .wartosc = 10000, .kontrahent = 5, .kolumna = 0, .rejestr = 3});
    zapis({.id = 6, .kierunek = 1, .wartosc = 10000, .kontrahent = 5, .kolumna = 1});
    zapis({.id = 7, .kierunek = 2, .wartosc = 10000, .kontrahent = 5, .kolumna = 2});
    zapis({.id = 8, .kierunek = 2, .wartosc = 10000, .kontrahent = 5, .nieRozliczaj = 1, .kolumna = 13});
    zapis({.id = 9, .kierunek = 2, .wartosc = 10000, .kontrahent = 6, .kolumna = 13});
    zapis({.id = 10, .kierunek = 2, .wartosc = 10000, .kontrahent = 5, .typ = QStringLiteral("P"), .kolumna = 13});
    zapis({.id = 11, .kierunek = 2, .wartosc = 0, .kontrahent = 5, .kolumna = 13});
    zapis({.id = 12, .kierunek = 2, .wartosc = 10000, .kontrahent = 5, .kolumna = 0});
    exec(QStringLiteral("update RV_ZAPIS set STATUS = 64 where ID = 12"));
    struct Case {
        int kierunek, rodzaj;
        QList<int> oczekiwane;
    };
    const Case cases[] = {
        // Book columns 1-9 are revenue whatever the entry's direction.
        {1, 1, {1, 3, 6, 7}},    {2, 1, {2, 4, 12}}, {1, 2, {3, 6}}, {2, 2, {4, 7}},
        {1, 3, {1, 2, 3, 6, 7}}, {2, 3, {4}},        {2, 0, {1, 2, 3, 4, 5, 6, 7, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kierunek << "/" << c.rodzaj);
        QVariantMap p;
        ParametryWyboruRozrachunkow(p, 5, QStringLiteral("K"));
        EXPECT_EQ(ids(ZrodloWyboruRozrachunkow() + QStringLiteral(" where ") + FiltrWyboruRozrachunkow(c.kierunek, c.rodzaj)
                          + QStringLiteral(" order by id"),
                      p),
                  c.oczekiwane);
    }
    // Nothing marked: the whole amount; more marked than it: negative.
    EXPECT_EQ(PozostaloWyboru(edit(), Currency::fromRaw(15000), {}), Currency::fromRaw(15000));
    EXPECT_EQ(PozostaloWyboru(edit(), Currency::fromRaw(15000), {1, 2}), Currency::fromRaw(-5000));
}

TEST_P(SettlementListsDbTest, SumRunsOverTheListsOwnStatement)
{
    exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, STRUKTURA) values "
                        "(3, 3, 'Struktura', 2, 1)"));
    zapis({.id = 1, .wartosc = 10000, .kontrahent = 5, .wystawienie = QDate(2024, 1, 15), .platnosc = QDate(2024, 2, 14)});
    zapis({.id = 2, .wartosc = 20000, .kontrahent = 5, .wystawienie = QDate(2024, 1, 15), .platnosc = QDate(2024, 1, 20)});
    zapis({.id = 3, .wartosc = 40000, .kontrahent = 5, .rejestr = 3});
    const QString sql = ZrodloListyRozliczen() + QStringLiteral(" where (") + FiltrGlownyListyRozliczen()
                        + QStringLiteral(") and (termin_platnosci > :t)");
    const qx::db::Params p(QVariantMap{{QStringLiteral("firma"), Firma}, {QStringLiteral("t"), 10}});
    // The term exists only in the view: a sum over rv_zapis could not name it.
    EXPECT_EQ(SumaWartosciListy(edit(), sql, p), Currency::fromRaw(10000));
    EXPECT_EQ(SQLDoWydruku(QStringLiteral("x where typ_kontrahenta = 'k' and id_kontrahenta in (1)")),
              QStringLiteral("x where typ_kontrahenta = 'k' and rv_zapis.id_kontrahenta in (1)"));
    EXPECT_EQ(WarunekKontrahentowWydruku({5, 6}), QStringLiteral(" and Z.ID_KONTRAHENTA in (5,6)"));
    EXPECT_EQ(WarunekKontrahentowWydruku({}), QString());
}

TEST_P(SettlementListsDbTest, ListFiltersOfDirectionStateAndVatTypeReadTheView)
{
    zapis({.id = 1, .kierunek = 1, .wartosc = 10000, .kontrahent = 5});
    zapis({.id = 2, .kierunek = 2, .wartosc = 20000, .kontrahent = 5});
    zapis({.id = 3, .kierunek = 2, .wartosc = 30000, .kontrahent = 5, .nieRozliczaj = 1});
    zapis({.id = 4, .kierunek = 2, .wartosc = 40000, .kontrahent = 5});
    exec(QStringLiteral("update RV_ZAPIS set TYP_VAT = 8, ART28ART100 = 1 where ID = 4"));
    exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, KWOTA) values (1, 3, 20000)"));
    exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA) values (1, 1, 2, 20000)"));
    TFilterHost h;
    TFCPR kierunek(&h);
    TFCRozliczenie stan(&h);
    TFCZapisTypVAT typ(&h, true);
    struct Case {
        TFilterComponent* c;
        int wartosc;
        QList<int> oczekiwane;
    };
    const Case cases[] = {
        {&kierunek, 1, {1}}, {&kierunek, 2, {2, 3, 4}}, {&stan, 1, {3}}, {&stan, 2, {2}},
        {&stan, 3, {1, 4}},  {&typ, 108, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wartosc);
        SQLInfo w;
        c.c->WarunekSQL(nullptr, c.wartosc, w);
        w.Parametry.insert(QStringLiteral("firma"), Firma);
        EXPECT_EQ(ids(ZrodloListyRozliczen() + QStringLiteral(" where (") + FiltrGlownyListyRozliczen()
                          + QStringLiteral(") and (") + w.Where + QStringLiteral(") order by id"),
                      w.Parametry),
                  c.oczekiwane);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, SettlementListsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test::settlement
