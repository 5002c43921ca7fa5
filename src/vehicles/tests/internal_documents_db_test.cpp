// SPDX-License-Identifier: GPL-3.0-or-later
// An internal document made from the new-document context: its items, its
// amount, its status by the source, the date parameter and the delete of a
// cancelled one.
#include "support/program_database.h"
#include "vehicles/internal_documents.h"
#include "platform/db/connection.h"

namespace qx::test {
namespace {

class InternalDocumentsTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        edit().exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY) VALUES (7, 1)"));
        edit().exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY) VALUES (8, 1)"));
        edit().exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA) "
                                   "VALUES (100, 8, 'inna', 10000)"));
    }
    QVariant jedna(const QString& sql) { return edit().exec(sql).value(0); }
};

TEST_P(InternalDocumentsTest, ContextItemsBecomeTheDocumentsItemsAndAmount)
{
    TKontekstNowegoDW k;
    const QString dlugi(120, QChar(u'ż'));
    k.MyCreator.ListaOpisow = {{QStringLiteral("dok: FV/1"), Currency::fromGrosze(100000), 11},
                               {dlugi, -Currency::fromGrosze(30001), 12},
                               {QStringLiteral("bez zapisu"), Currency::fromGrosze(1), 0}};
    EXPECT_EQ(qx::vehicles::ZapiszPozycjeZKontekstu(edit(), 7, k), Currency::fromGrosze(70000));
    EXPECT_TRUE(k.MyCreator.ListaOpisow.isEmpty());
    EXPECT_EQ(jedna(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = 7")).toLongLong(),
              Currency::fromGrosze(70000).raw());
    auto r = edit().exec(QStringLiteral("SELECT TEKST, KWOTA, ID_ZAPISU FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                        "WHERE ID_DOWODU_WEWNETRZNEGO = 7 ORDER BY ID"));
    QList<QVariantList> pozycje;
    for (; !r.eof(); r.next())
        pozycje << QVariantList{r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toInt()};
    EXPECT_EQ(pozycje, (QList<QVariantList>{{QStringLiteral("dok: FV/1"), qlonglong(10000000), 11},
                                            {dlugi.left(99), qlonglong(-3000100), 12},
                                            {QStringLiteral("bez zapisu"), qlonglong(100), 0}}));
    // The other document keeps its own item and amount.
    EXPECT_EQ(jedna(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = 8")).toInt(), 1);
}

// Items of a long context (more than one statement's worth) and a second
// context after them: numbered on from the document's highest in list
// order, without unit or quantity, each with its asset.
TEST_P(InternalDocumentsTest, ManyContextItemsAreNumberedOnInListOrder)
{
    // The fixture's item took its id by hand, past PostgreSQL's identity.
    edit().exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID = 100"));
    TKontekstNowegoDW k;
    qlonglong suma = 0;
    for (int i = 1; i <= 450; ++i) {
        k.MyCreator.ListaOpisow << TPozycjeOpis{QStringLiteral("Środek %1").arg(i), Currency::fromGrosze(i), 0, 1000 + i};
        suma += Currency::fromGrosze(i).raw();
    }
    EXPECT_EQ(qx::vehicles::ZapiszPozycjeZKontekstu(edit(), 7, k).raw(), suma);
    k.MyCreator.ListaOpisow = {{QStringLiteral("dopisana"), Currency::fromGrosze(5), 9}};
    EXPECT_EQ(qx::vehicles::ZapiszPozycjeZKontekstu(edit(), 7, k).raw(), suma + Currency::fromGrosze(5).raw());
    int n = 0;
    for (auto r = edit().exec(QStringLiteral("SELECT NR_POZYCJI, TEKST, KWOTA, ID_SRODKA, ID_ZAPISU, ILOSC, "
                                             "COALESCE(JEDNOSTKA_MIARY, '-') FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                             "WHERE ID_DOWODU_WEWNETRZNEGO = 7 ORDER BY ID"));
         !r.eof(); r.next()) {
        ++n;
        SCOPED_TRACE(n);
        EXPECT_EQ(r.value(0).toInt(), n);
        EXPECT_EQ(r.value(1).toString(), n <= 450 ? QStringLiteral("Środek %1").arg(n) : QStringLiteral("dopisana"));
        EXPECT_EQ(r.value(2).toLongLong(), Currency::fromGrosze(n <= 450 ? n : 5).raw());
        EXPECT_EQ(r.value(3).toInt(), n <= 450 ? 1000 + n : 0);
        EXPECT_EQ(r.value(4).toInt(), n <= 450 ? 0 : 9);
        EXPECT_EQ(r.value(5).toLongLong(), 0);
        EXPECT_EQ(r.value(6).toString(), QStringLiteral("-"));
    }
    EXPECT_EQ(n, 451);
}

TEST_P(InternalDocumentsTest, HeaderStatusFollowsTheSource)
{
    edit().exec(QStringLiteral("INSERT INTO RV_ZRODLO_DW (ID, Typ, ID_FIRMY) VALUES (40, 0, 1)"));
    const struct {
        int zrodlo;
        int status;
    } przypadki[] = {{10, 2}, {11, 2}, {3, 4}, {40, 0}, {999, 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zrodlo);
        qx::vehicles::NaglowekDowodu n;
        n.Id = 8;
        n.Numer = QStringLiteral(" KK 1/2013 ");
        n.Data = QDate(2013, 3, 31);
        n.IdZrodla = p.zrodlo;
        n.IdZdarzenia = 5;
        n.Opis1 = QStringLiteral("Opis");
        qx::vehicles::ZapiszNaglowekDowodu(edit(), n);
        auto r = edit().exec(QStringLiteral("SELECT NUMER, DATA, ID_ZRODLA, ID_ZDARZENIA, STATUS, KWOTA, OPIS1 "
                                            "FROM RV_DOWOD_WEWNETRZNY WHERE ID = 8"));
        EXPECT_EQ(r.value(0).toString(), QStringLiteral("KK 1/2013"));
        EXPECT_EQ(r.value(1).toDate(), QDate(2013, 3, 31));
        EXPECT_EQ(r.value(2).toInt(), p.zrodlo);
        EXPECT_EQ(r.value(3).toInt(), 5);
        EXPECT_EQ(r.value(4).toInt(), p.status);
        EXPECT_EQ(r.value(5).toLongLong(), 10000);
        EXPECT_EQ(r.value(6).toString(), QStringLiteral("Opis"));
    }
}

TEST_P(InternalDocumentsTest, CancelledDocumentGoesWithItsItems)
{
    qx::vehicles::UsunDowod(edit(), 8);
    EXPECT_EQ(jedna(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE ID = 8")).toInt(), 0);
    EXPECT_EQ(jedna(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO")).toInt(), 0);
    EXPECT_EQ(jedna(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE ID = 7")).toInt(), 1);
}

TEST_P(InternalDocumentsTest, QuantityTimesPriceRoundsEachItemBeforeTheSum)
{
    using namespace qx::vehicles;
    for (int i = 0; i < 3; ++i)
        DodajPozycje(edit(), 7, {0, QStringLiteral("śruba"), QStringLiteral("szt"), Currency::fromGrosze(111),
                                 Currency::fromGrosze(41), 0});
    EXPECT_EQ(PrzeliczKwoteDowodu(edit(), 7, IloscCena), Currency::fromGrosze(138));
    EXPECT_EQ(jedna(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = 7")).toLongLong(), 13800);
    // As text lines the same items sum their amounts.
    EXPECT_EQ(PrzeliczKwoteDowodu(edit(), 7, OpisPozycji), Currency::fromGrosze(123));
    auto r = edit().exec(QStringLiteral("SELECT NR_POZYCJI, JEDNOSTKA_MIARY, ILOSC FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                        "WHERE ID_DOWODU_WEWNETRZNEGO = 7 ORDER BY ID"));
    QList<int> numery;
    for (; !r.eof(); r.next()) {
        numery << r.value(0).toInt();
        EXPECT_EQ(r.value(1).toString(), QStringLiteral("szt"));
        EXPECT_EQ(r.value(2).toLongLong(), 11100);
    }
    EXPECT_EQ(numery, (QList<int>{1, 2, 3}));
}

TEST_P(InternalDocumentsTest, CopyTakesTheTemplatesItemsWithoutTheirEntries)
{
    using namespace qx::vehicles;
    edit().exec(QStringLiteral("UPDATE RV_POZYCJA_DOWODU_WEWNETRZNEGO SET ID_ZAPISU = 55, JEDNOSTKA_MIARY = 'kg', "
                               "ILOSC = 25000 WHERE ID = 100"));
    KopiujPozycjeWzoru(edit(), 8, 7);
    const QList<PozycjaDowodu> p = PozycjeDowodu(edit(), 7);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Tekst, QStringLiteral("inna"));
    EXPECT_EQ(p[0].JednostkaMiary, QStringLiteral("kg"));
    EXPECT_EQ(p[0].Ilosc, Currency::fromGrosze(250));
    EXPECT_EQ(p[0].IdZapisu, 0);
    // The template's item points at an entry that does not exist.
    EXPECT_EQ(PozycjeBezZapisow(edit(), 8), QStringList{QStringLiteral("inna")});
    EXPECT_TRUE(PozycjeBezZapisow(edit(), 7).isEmpty());
}

TEST_P(InternalDocumentsTest, HeaderTextAndStatusOfASource)
{
    using namespace qx::vehicles;
    edit().exec(QStringLiteral("INSERT INTO RV_ZRODLO_DW (ID, Typ, ID_FIRMY, EKSTRAOPIS) VALUES (41, 0, 1, 'Nota')"));
    EXPECT_EQ(TekstNaglowkaZrodla(edit(), 41), QStringLiteral("Nota"));
    EXPECT_EQ(TekstNaglowkaZrodla(edit(), 999), QStringLiteral("Dowód wewnętrzny"));
    EXPECT_EQ(TekstNaglowkaZrodla(edit(), 1), QStringLiteral("Dowód wewnętrzny"));
    EXPECT_EQ(StatusWgZrodla(edit(), 3), 4);
    EXPECT_EQ(TypZrodla(edit(), 999), 1);
}

TEST_P(InternalDocumentsTest, DateParameterIsADayNumber)
{
    EXPECT_EQ(qx::vehicles::DataZParametru24d(45290), QDate(2024, 1, 1));
    EXPECT_EQ(qx::vehicles::DataZParametru24d(0), QDate());
    EXPECT_EQ(qx::vehicles::DataZParametru24d(QVariant()), QDate());
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentsTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
