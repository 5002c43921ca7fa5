// SPDX-License-Identifier: GPL-3.0-or-later
// Inventories on both engines: item values exact to the grosz (and a
// product too large refused in Polish), position numbers with their gap
// until the renumbering, the item totals and the share sum, the two checks
// of the save (shares, then another inventory of the firm on the date), the
// delete and the cancel taking the items and shares along, and the slots of
// the stock-list print.
#include "book_browse/inventory/inventory.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "framework/browser/record_services.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <gtest/gtest.h>

namespace qx::book_browse::inventory_db_test {
namespace {

Currency kw(const char* tekst)
{
    return *Currency::parse(QString::fromLatin1(tekst));
}

class Inventory : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP) values "
                            "(3, 'Firma 3', 'Firma Trzecia Sp. z o.o.', '123-456-78-90'), (4, 'Firma 4', 'Czwarta', '')"));
        enterFirm(3);
        remanent(10, 3, QDate(2024, 1, 1));
        remanent(11, 3, QDate(2024, 7, 1));
        remanent(20, 4, QDate(2024, 1, 1));
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void remanent(int id, int firma, const QDate& data)
    {
        exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA, NUMER) values (?, ?, ?, ?)"),
             {id, firma, data, QStringLiteral("R/%1").arg(id)});
    }
    void udzial(int remanent, const char* procent)
    {
        exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (?, 1, ?)"),
             {remanent, QString::fromLatin1(procent)});
    }
    // An item written as the item form writes it; its identifier.
    int pozycja(int remanent, const char* artykul, const char* ilosc, const char* cena, const char* cenaNabycia)
    {
        PozycjaRemanentu p;
        p.IdRemanentu = remanent;
        p.Artykul = QString::fromUtf8(artykul);
        p.JednostkaMiary = QStringLiteral("szt.");
        p.Ilosc = kw(ilosc);
        p.Cena = kw(cena);
        p.CenaNabycia = kw(cenaNabycia);
        auto r = c().exec(TekstDodaniaPozycji(), ParametryPozycji(c(), p, true));
        return r.value(0).toInt();
    }
    QStringList pozycje(int remanent)
    {
        QStringList w;
        auto r = c().exec(QStringLiteral("select NR_POZYCJI, ARTYKUL from RV_POZYCJA_REMANENTU where ID_REMANENTU = ? "
                                         "order by NR_POZYCJI"),
                          qx::db::Params(QVariantList{remanent}));
        for (; !r.eof(); r.next())
            w << r.value(0).toString() + u' ' + r.value(1).toString();
        return w;
    }
    int ile(const char* tabela, int remanent)
    {
        const QString kolumna = QLatin1String(tabela) == QLatin1String("RV_REMANENT") ? QStringLiteral("ID")
                                                                                     : QStringLiteral("ID_REMANENTU");
        return scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(QLatin1String(tabela), kolumna),
                      {remanent})
            .toInt();
    }
    QString odmowa(const std::function<void()>& krok)
    {
        try {
            krok();
        } catch (const EMessOut& e) {
            return e.message();
        }
        return {};
    }
};

// Price x quantity is exact and rounded once, half away from zero; cases a
// double would get wrong by a grosz are among them.
TEST_P(Inventory, ValuesArePriceTimesQuantityRoundedOnceToTheGrosz)
{
    struct Przypadek {
        const char *cena, *ilosc, *wartosc;
    };
    const Przypadek przypadki[] = {
        {"12.34", "3", "37.02"},        {"1.15", "0.50", "0.58"},       {"0.01", "0.50", "0.01"},
        {"2.25", "0.01", "0.02"},       {"1.11", "1.11", "1.23"},       {"0", "5", "0"},
        {"999999.99", "999999.99", "999999980000.00"},                  {"-4.35", "0.50", "-2.18"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WartoscPozycji(kw(p.cena), kw(p.ilosc)), kw(p.wartosc)) << p.cena << " x " << p.ilosc;
    EXPECT_EQ(odmowa([] { WartoscPozycji(kw("999999999.99"), kw("999999999.99")); }), TekstZaDuzaWartosc);

    const int id = pozycja(10, "Śruba", "0.50", "1.15", "4.35");
    auto r = c().exec(QStringLiteral("select CENA, ILOSC, WARTOSCZAKUPU, CENANABYCIA, WARTOSCNABYCIA, JEDNOSTKA_MIARY "
                                     "from RV_POZYCJA_REMANENTU where ID = ?"),
                      qx::db::Params(QVariantList{id}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toLongLong(), 11500);
    EXPECT_EQ(r.value(1).toLongLong(), 5000);
    EXPECT_EQ(r.value(2).toLongLong(), 5800);
    EXPECT_EQ(r.value(3).toLongLong(), 43500);
    EXPECT_EQ(r.value(4).toLongLong(), 21800);
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("szt."));
    r = {};

    // The update recomputes both values and keeps the number.
    PozycjaRemanentu p;
    p.Id = id;
    p.IdRemanentu = 10;
    p.Artykul = QStringLiteral("Śruba M6");
    p.Ilosc = kw("3");
    p.Cena = kw("12.34");
    p.CenaNabycia = kw("0.333");
    c().exec(TekstZmianyPozycji(), ParametryPozycji(c(), p, false));
    EXPECT_EQ(pozycje(10), QStringList{QStringLiteral("1 Śruba M6")});
    EXPECT_EQ(scalar(QStringLiteral("select WARTOSCZAKUPU from RV_POZYCJA_REMANENTU where ID = ?"), {id}).toLongLong(),
              370200);
    EXPECT_EQ(scalar(QStringLiteral("select WARTOSCNABYCIA from RV_POZYCJA_REMANENTU where ID = ?"), {id}).toLongLong(),
              10000);

    // A product too large never reaches the statement.
    p.Cena = kw("999999999.99");
    p.Ilosc = kw("999999999.99");
    EXPECT_EQ(odmowa([&] { ParametryPozycji(c(), p, false); }), TekstZaDuzaWartosc);
}

// The first item is 1, the next the highest plus one; a deleted item leaves
// its gap until "Renumeruj", which touches only its own inventory.
TEST_P(Inventory, PositionsKeepTheirGapUntilRenumbered)
{
    pozycja(10, "A", "1", "1", "1");
    const int b = pozycja(10, "B", "1", "1", "1");
    pozycja(10, "C", "1", "1", "1");
    pozycja(11, "X", "1", "1", "1");
    exec(QStringLiteral("update RV_POZYCJA_REMANENTU set NR_POZYCJI = 7 where ARTYKUL = 'X'"));
    EXPECT_EQ(pozycje(10), (QStringList{QStringLiteral("1 A"), QStringLiteral("2 B"), QStringLiteral("3 C")}));
    exec(QStringLiteral("delete from RV_POZYCJA_REMANENTU where ID = ?"), {b});
    pozycja(10, "D", "1", "1", "1");
    EXPECT_EQ(pozycje(10), (QStringList{QStringLiteral("1 A"), QStringLiteral("3 C"), QStringLiteral("4 D")}));
    c().exec(QStringLiteral("exec RV_RemanentRenumeruj 10"));
    EXPECT_EQ(pozycje(10), (QStringList{QStringLiteral("1 A"), QStringLiteral("2 C"), QStringLiteral("3 D")}));
    EXPECT_EQ(pozycje(11), QStringList{QStringLiteral("7 X")});
    EXPECT_EQ(NajwyzszyNumerPozycji(c(), 12345), 0);
}

TEST_P(Inventory, TotalsAndTheShareSumAreExact)
{
    EXPECT_EQ(SumyPozycjiRemanentu(c(), 10).WartoscZakupu, Currency());
    EXPECT_EQ(SumyPozycjiRemanentu(c(), 10).WartoscNabycia, Currency());
    EXPECT_EQ(SumaUdzialow(c(), 10), Currency());
    pozycja(10, "A", "0.50", "1.15", "0.10");
    pozycja(10, "B", "3", "12.34", "0.01");
    pozycja(11, "C", "1", "1000", "1000");
    const SumyRemanentu s = SumyPozycjiRemanentu(c(), 10);
    EXPECT_EQ(s.WartoscZakupu, kw("37.60"));
    EXPECT_EQ(s.WartoscNabycia, kw("0.08"));
    udzial(10, "33.3333");
    udzial(10, "33.3333");
    udzial(10, "33.3333");
    udzial(11, "50");
    EXPECT_EQ(SumaUdzialow(c(), 10), kw("99.9999"));
    EXPECT_EQ(SumaUdzialow(c(), 11), kw("50"));
}

// The shares first, then the date: another inventory of the inventory's own
// firm refuses; another firm's and the inventory's own row pass.
TEST_P(Inventory, SaveChecksSharesThenTheDateWithinTheFirm)
{
    EXPECT_EQ(odmowa([&] { SprawdzRemanentPrzedZapisem(c(), 11, QDate(2024, 1, 1)); }), TekstBrakUdzialow);
    udzial(11, "0.0001");
    EXPECT_EQ(odmowa([&] { SprawdzRemanentPrzedZapisem(c(), 11, QDate(2024, 1, 1)); }), TekstTaSamaData);
    EXPECT_EQ(odmowa([&] { SprawdzRemanentPrzedZapisem(c(), 11, QDate(2024, 7, 1)); }), QString());
    EXPECT_EQ(odmowa([&] { SprawdzRemanentPrzedZapisem(c(), 11, QDate(2024, 7, 2)); }), QString());
    // Firm 4 has an inventory on 1 January too: not this firm's, whichever
    // firm is current.
    udzial(20, "100");
    EXPECT_EQ(odmowa([&] { SprawdzRemanentPrzedZapisem(c(), 20, QDate(2024, 1, 1)); }), QString());
    enterFirm(4);
    EXPECT_EQ(odmowa([&] { SprawdzRemanentPrzedZapisem(c(), 11, QDate(2024, 1, 1)); }), TekstTaSamaData);
}

// The list's delete and the form's cancel take the items and shares with
// the inventory, and nothing of another inventory.
TEST_P(Inventory, DeleteAndCancelTakeItemsAndSharesAlong)
{
    for (int r : {10, 11}) {
        pozycja(r, "A", "1", "1", "1");
        udzial(r, "100");
    }
    {
        qx::db::Transaction t(c());
        WykonajPrzedUsunieciem(9, c(), {10});
        c().exec(QStringLiteral("delete from RV_REMANENT where ID in (10)"));
        t.commit();
    }
    for (const char* tabela : {"RV_REMANENT", "RV_UDZIALY", "RV_POZYCJA_REMANENTU"}) {
        EXPECT_EQ(ile(tabela, 10), 0) << tabela;
        EXPECT_EQ(ile(tabela, 11), 1) << tabela;
    }
    UsunRemanent(c(), 11);
    for (const char* tabela : {"RV_REMANENT", "RV_UDZIALY", "RV_POZYCJA_REMANENTU"})
        EXPECT_EQ(ile(tabela, 11), 0) << tabela;
    EXPECT_EQ(ile("RV_REMANENT", 20), 1);
}

// Slot 1 is the day before the inventory's date in words; the address is the
// seat valid on the inventory's date.
TEST_P(Inventory, TheStockListPrintGetsItsSlots)
{
    exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, MIEJSCOWOSC, ULICA, NR_DOMU, "
                        "KOD_POCZTOWY, POCZTA) values (3, 'S', ?, 'Kraków', 'Długa', '1', '30-001', 'Kraków'), "
                        "(3, 'S', ?, 'Gdańsk', 'Morska', '5', '80-001', 'Gdańsk')"),
         {QDate(2000, 1, 1), QDate(2004, 2, 17)});
    AktualnaFirma.NazwaPelna = QStringLiteral("Firma Trzecia Sp. z o.o.");
    AktualnaFirma.NIP = QStringLiteral("123-456-78-90");
    const QVariantList p = ParametrySpisuZNatury(10, QDate(2004, 2, 16));
    ASSERT_EQ(p.size(), LiczbaParametrowSpisu);
    EXPECT_EQ(p[0].toInt(), 3);
    EXPECT_EQ(p[1].toString(), QStringLiteral("15 luty 2004"));
    EXPECT_EQ(p[3].toString(), QStringLiteral("Firma Trzecia Sp. z o.o."));
    EXPECT_EQ(p[4].toString(), QStringLiteral("Długa 1, 30-001 Kraków"));
    EXPECT_EQ(p[7].toString(), QStringLiteral("10"));
    EXPECT_EQ(p[15].toString(), QStringLiteral("123-456-78-90"));
    for (int i : {2, 5, 6, 8, 14, 16, 36})
        EXPECT_TRUE(p[i].toString().isEmpty()) << i;
    struct Przypadek {
        QDate data;
        const char* tekst;
    };
    for (const Przypadek& d : {Przypadek{QDate(2024, 1, 1), "31 grudzień 2023"}, Przypadek{QDate(2024, 3, 1), "29 luty 2024"},
                               Przypadek{QDate(2023, 3, 1), "28 luty 2023"}, Przypadek{QDate(2024, 5, 10), "09 maj 2024"}})
        EXPECT_EQ(DataSpisuZNatury(d.data), QString::fromUtf8(d.tekst));
}

INSTANTIATE_TEST_SUITE_P(Engines, Inventory, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::inventory_db_test
