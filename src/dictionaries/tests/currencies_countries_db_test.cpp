// SPDX-License-Identifier: GPL-3.0-or-later
// Currencies and countries on both engines: the tables, the lists' symbol
// keys, the cards' save checks, and a second session renaming or deleting
// the record under an open card.
#include "dictionaries/currencies_countries.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/program_database.h"
#include <gtest/gtest.h>

namespace {

using qx::db::LogicalConnection;
using namespace qx::dictionaries;

// A symbol and its numeric key must convert both ways without loss, and keys must sort as the
// symbols do. A shorter symbol comes before a longer one that starts with it: P, then PL, then
// PLN.
TEST(SymbolKey, TurnsBackIntoTheSymbolAndOrdersAsIt)
{
    // Includes the empty symbol, letters beyond ASCII, characters with a meaning in SQL and a
    // trailing space, which must survive the way there and back.
    const QString symbole[] = {QStringLiteral(""), QStringLiteral("P"), QStringLiteral("PL"), QStringLiteral("PLN"),
                               QStringLiteral("ŻŁ"), QStringLiteral("'--"), QStringLiteral("%"), QStringLiteral("A ")};
    for (const QString& s : symbole)
        EXPECT_EQ(SymbolKlucza(KluczSymbolu(s)), s) << s.toStdString();
    EXPECT_LT(KluczSymbolu(QStringLiteral("P")), KluczSymbolu(QStringLiteral("PL")));
    EXPECT_LT(KluczSymbolu(QStringLiteral("PL")), KluczSymbolu(QStringLiteral("PLN")));
    EXPECT_LT(KluczSymbolu(QStringLiteral("EUR")), KluczSymbolu(QStringLiteral("PL")));
    // This character lies outside the basic plane and takes two QChar units in a QString. Its key
    // must still be positive and give back the whole character.
    EXPECT_GT(KluczSymbolu(QStringLiteral("😀")), 0);
    EXPECT_EQ(SymbolKlucza(KluczSymbolu(QStringLiteral("😀"))), QStringLiteral("😀"));
}

// Adds two small insert helpers to the program's database, so that a test states just the symbols
// and names it is about.
class CurrencyCountryTablesTest : public qx::test::ProgramDatabaseTest {
protected:
    void kraj(const QString& s, const QString& n)
    {
        edit().exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values (:s, :n)"),
                    QVariantMap{{QStringLiteral("s"), s}, {QStringLiteral("n"), n}});
    }
    // The arguments come as symbol, name, country, while the columns are listed as symbol,
    // country, name. Binding by name keeps them matched.
    void waluta(const QString& s, const QString& n, const QString& k)
    {
        edit().exec(QStringLiteral("insert into waluty (sym_waluty, sym_kraju, nazwa, numer, mnoznik_waluty)"
                                   " values (:s, :k, :n, 0, 1)"),
                    QVariantMap{{QStringLiteral("s"), s}, {QStringLiteral("n"), n}, {QStringLiteral("k"), k}});
    }
};

TEST_P(CurrencyCountryTablesTest, TablesTakeSymbolsAndRefuseADuplicateCountryName)
{
    auto& c = edit();
    kraj(QStringLiteral("PL"), QStringLiteral("Polska"));
    waluta(QStringLiteral("PLN"), QStringLiteral("złoty"), QStringLiteral("PL"));
    auto r = c.exec(QStringLiteral("select w.nazwa, k.nazwa from waluty w join kraje k on k.sym_kraju = w.sym_kraju"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("złoty"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("Polska"));
    try {
        // The symbol is new and the name is taken, so the refusal must come from the unique name.
        // The test confirms it by finding the constraint's name in the error text.
        kraj(QStringLiteral("XX"), QStringLiteral("Polska"));
        FAIL() << "a second country of one name";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("AK_KRAJE_NAZWA_KRAJE")), -1) << e.what();
    }
    // Shows that the table exists, since the query would fail otherwise, and that it starts empty.
    EXPECT_EQ(c.exec(QStringLiteral("select count(*) from KODY_ZUS")).value(0).toInt(), 0);
}

// The ID column of both list views is computed in SQL, while KluczSymbolu computes it in the
// program. The two must agree on each engine, or a record picked from a list would not be found by
// its key.
TEST_P(CurrencyCountryTablesTest, ListKeysOfBothEnginesAreTheSymbolsCodePoints)
{
    const QString symbole[] = {QStringLiteral("PL"), QStringLiteral("D"), QStringLiteral("ŻÓŁ"),
                               QStringLiteral("'--"), QStringLiteral("%_")};
    int i = 0;
    for (const QString& s : symbole) {
        // The number makes each name different, because a second country of the same name is
        // refused. The currency then reuses the same number.
        kraj(s, QStringLiteral("Kraj ") + QString::number(++i));
        waluta(s, QStringLiteral("Waluta ") + QString::number(i), s);
    }
    for (const char* widok : {"RV_V_KRAJE", "RV_V_WALUTY"}) {
        const QString kolumna = QString::fromLatin1(widok) == QLatin1String("RV_V_KRAJE") ? QStringLiteral("sym_kraju")
                                                                                         : QStringLiteral("sym_waluty");
        // Table and column names cannot be bound as parameters, so they are joined into the text;
        // both come from the fixed names above.
        auto r = edit().exec(QStringLiteral("select ID, ") + kolumna + QStringLiteral(" from ")
                             + QString::fromLatin1(widok) + QStringLiteral(" order by ID"));
        int n = 0;
        // Starts below 0 so that any key from 0 up passes the first comparison. After that each
        // key must be greater than the last, which also rules out two symbols sharing one key.
        qint64 poprzedni = -1;
        for (; !r.eof(); r.next(), ++n) {
            const qint64 klucz = r.value(0).toLongLong();
            EXPECT_EQ(klucz, KluczSymbolu(r.value(1).toString())) << widok << " " << r.value(1).toString().toStdString();
            EXPECT_GT(klucz, poprzedni);
            poprzedni = klucz;
        }
        // One row per inserted symbol; without this count an empty view would pass the loop
        // unnoticed.
        EXPECT_EQ(n, 5) << widok;
    }
    // Found by its key as typed.
    auto r = edit().exec(QStringLiteral("select sym_kraju from RV_V_KRAJE where ID = :id"),
                         QVariantMap{{QStringLiteral("id"), KluczSymbolu(QStringLiteral("'--"))}});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("'--"));
}

// One row of the table of cases: what is typed on the card, the symbol it was opened with, and the
// expected verdict and message. The description is printed when the case fails.
struct PrzypadekWaluty {
    const char* opis;
    bool edycja;
    const char* symbol;
    const char* kraj;
    const char* wczytany;
    SprawdzenieKarty::Rodzaj rodzaj;
    const char* komunikat;
};

// Goes through the refusals and the accepted saves of a currency card against two stored
// currencies, PLN and EUR, then checks the default country.
TEST_P(CurrencyCountryTablesTest, CurrencySaveChecksInTheirOrder)
{
    kraj(QStringLiteral("PL"), QStringLiteral("Polska"));
    kraj(QStringLiteral("DE"), QStringLiteral("Niemcy"));
    waluta(QStringLiteral("PLN"), QStringLiteral("złoty"), QStringLiteral("PL"));
    waluta(QStringLiteral("EUR"), QStringLiteral("euro"), QStringLiteral("DE"));
    // In the kept-symbol case PLN is in the table as the card's own record, so looking for a
    // duplicate would wrongly refuse it. In the last case the symbol is also unchanged, but no
    // such row is stored, and that is an error.
    const PrzypadekWaluty przypadki[] = {
        {"empty symbol", false, "", "PL", "", SprawdzenieKarty::Blad, "Podaj symbol waluty"},
        {"empty country", false, "USD", "", "", SprawdzenieKarty::Blad, "Wybierz kraj"},
        {"new symbol taken", false, "EUR", "PL", "", SprawdzenieKarty::Blad, "Podany symbol waluty już istnieje."},
        {"renamed onto a taken one", true, "EUR", "PL", "PLN", SprawdzenieKarty::Blad,
         "Podany symbol waluty już istnieje."},
        {"kept symbol is not looked up", true, "PLN", "PL", "PLN", SprawdzenieKarty::Zapisz, ""},
        {"new one", false, "USD", "PL", "", SprawdzenieKarty::Zapisz, ""},
        {"renamed to a free one", true, "PLZ", "PL", "PLN", SprawdzenieKarty::Zapisz, ""},
        {"stored one gone", true, "XXX", "PL", "XXX", SprawdzenieKarty::Blad,
         "Ta waluta została usunięta lub zmieniono jej symbol !"},
    };
    for (const auto& p : przypadki) {
        KartaSymbolu k;
        k.edycja = p.edycja;
        k.symbol = QString::fromUtf8(p.symbol);
        k.kraj = QString::fromUtf8(p.kraj);
        k.wczytanySymbol = QString::fromUtf8(p.wczytany);
        // The loaded name and country equal those stored for PLN, so the edit cases see no change
        // by another session and can reach the verdict Zapisz.
        k.nazwa = k.wczytanaNazwa = QStringLiteral("złoty");
        k.wczytanyKraj = QStringLiteral("PL");
        const SprawdzenieKarty w = SprawdzWalute(edit(), k);
        EXPECT_EQ(w.rodzaj, p.rodzaj) << p.opis;
        EXPECT_EQ(w.komunikat, QString::fromUtf8(p.komunikat)) << p.opis;
    }
    EXPECT_EQ(DomyslnyKrajWaluty(edit()), QStringLiteral("PL"));
    // PLN is moved to DE first, so that no currency still refers to PL when that country is
    // deleted. With PL gone the default country is empty.
    edit().exec(QStringLiteral("update waluty set sym_kraju = 'DE' where sym_waluty = 'PLN'"));
    edit().exec(QStringLiteral("delete from kraje where sym_kraju = 'PL'"));
    EXPECT_EQ(DomyslnyKrajWaluty(edit()), QString());
}

// A second session changes, renames or deletes the record while the card
// is open; the card's save reads the stored row and says so.
TEST_P(CurrencyCountryTablesTest, AnotherSessionsChangeUnderAnOpenCardIsReported)
{
    kraj(QStringLiteral("PL"), QStringLiteral("Polska"));
    kraj(QStringLiteral("DE"), QStringLiteral("Niemcy"));
    waluta(QStringLiteral("PLN"), QStringLiteral("złoty"), QStringLiteral("PL"));
    // The session object owns the connection used through inna, so it has to live until the end of
    // the test.
    auto druga = testDatabase().openSession();
    auto& inna = druga->connection(LogicalConnection::Edit);

    // The values stand in the order edit flag, typed symbol, name and country, then the same three
    // as they were loaded.
    KartaSymbolu waluty{true, QStringLiteral("PLN"), QStringLiteral("złoty nowy"), QStringLiteral("PL"),
                        QStringLiteral("PLN"), QStringLiteral("złoty"), QStringLiteral("PL")};
    // A country card has no country of its own to choose, so both country fields stay empty.
    KartaSymbolu kraju{true, QStringLiteral("PL"), QStringLiteral("Rzeczpospolita"), {}, QStringLiteral("PL"),
                       QStringLiteral("Polska"), {}};
    // The typed names already differ from the stored ones, yet both saves are allowed: the stored
    // row is compared with what was loaded, not with what was typed.
    EXPECT_EQ(SprawdzWalute(edit(), waluty).rodzaj, SprawdzenieKarty::Zapisz);
    EXPECT_EQ(SprawdzKraj(edit(), kraju).rodzaj, SprawdzenieKarty::Zapisz);

    // No transaction is open on this connection, so each change is committed at once and the
    // checks below can see it.
    inna.exec(QStringLiteral("update waluty set nazwa = 'złoty polski', sym_kraju = 'DE' where sym_waluty = 'PLN'"));
    inna.exec(QStringLiteral("update kraje set nazwa = 'Polonia' where sym_kraju = 'PL'"));
    SprawdzenieKarty w = SprawdzWalute(edit(), waluty);
    EXPECT_EQ(w.rodzaj, SprawdzenieKarty::Zmienione);
    EXPECT_EQ(w.komunikat, QStringLiteral("Dane waluty zostały zmienione ! Czy chcesz załadować nowe dane ?"));
    // Along with the question, the result carries the stored name and country, so the card can
    // load them without another query.
    EXPECT_EQ(w.nazwa, QStringLiteral("złoty polski"));
    EXPECT_EQ(w.kraj, QStringLiteral("DE"));
    w = SprawdzKraj(edit(), kraju);
    EXPECT_EQ(w.rodzaj, SprawdzenieKarty::Zmienione);
    EXPECT_EQ(w.komunikat, QStringLiteral("Dane kraju zostały zmienione ! Czy chcesz załadować nowe dane ?"));
    EXPECT_EQ(w.nazwa, QStringLiteral("Polonia"));
    // Loaded again (the question's Yes): the next save goes through.
    waluty.wczytanaNazwa = w.nazwa;
    kraju.wczytanaNazwa = QStringLiteral("Polonia");
    waluty.wczytanaNazwa = QStringLiteral("złoty polski");
    // The other session changed the country as well as the name, so both loaded values are brought
    // in line with the stored row before the check is repeated.
    waluty.wczytanyKraj = QStringLiteral("DE");
    EXPECT_EQ(SprawdzWalute(edit(), waluty).rodzaj, SprawdzenieKarty::Zapisz);
    EXPECT_EQ(SprawdzKraj(edit(), kraju).rodzaj, SprawdzenieKarty::Zapisz);

    // The card looks for its record by the loaded symbol. After a rename PLN is no longer found,
    // just as after a delete, which is why one message covers both.
    inna.exec(QStringLiteral("update waluty set sym_waluty = 'PLZ' where sym_waluty = 'PLN'"));
    inna.exec(QStringLiteral("delete from kraje where sym_kraju = 'PL'"));
    w = SprawdzWalute(edit(), waluty);
    EXPECT_EQ(w.rodzaj, SprawdzenieKarty::Blad);
    EXPECT_EQ(w.komunikat, QStringLiteral("Ta waluta została usunięta lub zmieniono jej symbol !"));
    w = SprawdzKraj(edit(), kraju);
    EXPECT_EQ(w.rodzaj, SprawdzenieKarty::Blad);
    EXPECT_EQ(w.komunikat, QStringLiteral("Ten kraj został usunięty lub zmieniono jego symbol !"));
}

INSTANTIATE_TEST_SUITE_P(Db, CurrencyCountryTablesTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
