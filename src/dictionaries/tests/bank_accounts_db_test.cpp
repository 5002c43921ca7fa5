// SPDX-License-Identifier: GPL-3.0-or-later
// Bank accounts on both engines: the number's parts, the bank by its sort
// code, the card's checks and commands for the five kinds of owner, the
// delete with its clean-ups as one transaction, and the accounts list's
// filter with its values bound.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/errors/exception.h"
#include "dictionaries/bank_accounts.h"
#include "framework/forms/record_edit.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/program_database.h"
#include <gtest/gtest.h>

namespace {

using qx::db::LogicalConnection;
using namespace qx::dictionaries;

// Checks the bank account code from plain functions up to the database. The number and card checks
// need no connection; BankAccountsTest lends the fixture's database to a TConnection and a
// TCommand, through which the card's inserts and updates run. A kind of owner is found by its type
// number or its letter, and its table and column names are used to build the SQL that reads the
// rows back. The list tests join the parts of a ListaRachunkow into one select and compare the
// identifiers in order.
TEST(AccountNumber, SplitAtTheFirstHyphen)
{
    // Outer spaces go and only the first hyphen splits, so "12345678-0000-1111" keeps its second
    // hyphen in the rest. Without a hyphen the whole text is the rest and the bank part is empty;
    // a hyphen at either end leaves the part on that side empty.
    struct {
        const char* zapisany;
        const char* bank;
        const char* reszta;
    } przypadki[] = {
        {"12345678-0000 1111", "12345678", "0000 1111"},
        {"  12345678-0000-1111  ", "12345678", "0000-1111"},
        {"0000 1111", "", "0000 1111"},
        {"-77", "", "77"},
        {"10203040-", "10203040", ""},
        {"", "", ""},
    };
    for (const auto& p : przypadki) {
        const NumerRachunku n = RozbijNumerRachunku(QString::fromUtf8(p.zapisany));
        EXPECT_EQ(n.czescBanku, QString::fromUtf8(p.bank)) << p.zapisany;
        EXPECT_EQ(n.reszta, QString::fromUtf8(p.reszta)) << p.zapisany;
    }
    // Joining puts the hyphen back, which restores the text of the first case.
    EXPECT_EQ(ZlozNumerRachunku(QStringLiteral("12345678"), QStringLiteral("0000 1111")),
              QStringLiteral("12345678-0000 1111"));
    EXPECT_EQ(TylkoCyfry(QStringLiteral("10 20-30")), QStringLiteral("102030"));
    EXPECT_EQ(TylkoCyfry(QStringLiteral("1020-1026")), QStringLiteral("10201026"));
    // A text without digits becomes empty, and an empty sort code finds no bank.
    EXPECT_EQ(TylkoCyfry(QStringLiteral("ab'; --")), QString());
}

TEST(AccountCard, ChecksInTheirOrder)
{
    const QDate od(2024, 5, 10);
    // The cases also fix the order of the checks: dates come first, so type 46 with a wrong date
    // and an empty number reports the date. The same wrong date passes for type 42, which keeps
    // none.
    struct {
        const char* opis;
        int typ;
        bool zDataDo;
        int dni;   // "to" date = od + dni
        const char* bank;
        const char* reszta;
        const char* waluta;
        // No value means that the account must pass the check.
        std::optional<BladRachunku::Pole> pole;
        const char* komunikat;
    } przypadki[] = {
        {"to a day before from", 41, true, -1, "1", "2", "PLN", BladRachunku::DoDnia,
         "Data w polu 'Do dnia' nie może być mniejsza od daty 'Od dnia' !"},
        {"to on the same day", 41, true, 0, "1", "2", "PLN", std::nullopt, ""},
        {"no to date", 43, false, -30, "1", "2", "PLN", std::nullopt, ""},
        {"contractors keep no dates", 42, true, -1, "1", "2", "PLN", std::nullopt, ""},
        {"date first, then number", 46, true, -1, "", "", "", BladRachunku::DoDnia,
         "Data w polu 'Do dnia' nie może być mniejsza od daty 'Od dnia' !"},
        {"empty sort code", 41, false, 0, "", "2", "PLN", BladRachunku::CzescBanku, "Podaj pełny numer rachunku"},
        {"empty rest", 44, false, 0, "1", "", "PLN", BladRachunku::Reszta, "Podaj pełny numer rachunku"},
        {"empty currency", 42, false, 0, "1", "2", "", BladRachunku::Waluta, "Podaj symbol waluty"},
    };
    for (const auto& p : przypadki) {
        DaneRachunku d;
        d.typ = p.typ;
        d.od = od;
        d.zDataDo = p.zDataDo;
        // Set even when zDataDo is off: in the type 43 case the day lies 30 days before od and
        // must be ignored.
        d.doDnia = od.addDays(p.dni);
        d.czescBanku = QString::fromUtf8(p.bank);
        d.reszta = QString::fromUtf8(p.reszta);
        d.waluta = QString::fromUtf8(p.waluta);
        // The check also writes to d: the description, left empty above, is filled in when the
        // account passes.
        const auto blad = SprawdzRachunek(d);
        // Asserted, because the branch below reads both optionals and may do so only when both
        // hold a value.
        ASSERT_EQ(blad.has_value(), p.pole.has_value()) << p.opis;
        if (blad) {
            EXPECT_EQ(blad->pole, *p.pole) << p.opis;
            EXPECT_EQ(blad->komunikat, QString::fromUtf8(p.komunikat)) << p.opis;
        } else {
            EXPECT_EQ(d.opis, d.reszta) << p.opis;   // an empty description takes the rest
        }
    }
}

// Gives each test a TCommand over the same database that edit() reaches, so rows written the
// card's way can be read back with plain SQL. jeden answers a single number and wstaw runs the
// card's insert.
class BankAccountsTest : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        // The base goes first, because db() is used in the next step.
        ProgramDatabaseTest::SetUp();
        // The deleter does nothing, as the fixture's base keeps the database: letting go of this
        // pointer must not destroy it.
        polaczenie.Attach(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        polecenie.Connection = &polaczenie;
    }
    void TearDown() override
    {
        // Closed before the base tears down, while the database it points to still exists. The
        // members themselves live on until after TearDown.
        polaczenie.Close();
        ProgramDatabaseTest::TearDown();
    }
    qlonglong jeden(const QString& sql, const QVariantMap& p = {})
    {
        auto r = edit().exec(sql, p);
        // -1 stands for no row, which no count can give.
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    // The card's insert for the kind, run as the card runs it.
    int wstaw(const DaneRachunku& d)
    {
        // d.typ must be one of the five known types; for another, such as 45, the lookup answers
        // nullptr.
        const RodzajRachunku* r = ZnajdzRodzajRachunku(d.typ);
        qx::UstawTekstPolecenia(polecenie, WstawienieRachunku(*r));
        // The command text is set before its parameters. false with 0 means a new row; the edit
        // passes true and the identifier of the row to change.
        UstawParametryRachunku(polecenie, *r, d, false, 0);
        auto wynik = polecenie.Execute();
        // 0 means that the insert answered no identifier; the tests expect one above 0.
        return wynik.eof() ? 0 : wynik.value(0).toInt();
    }
    qx::TConnection polaczenie;
    qx::TCommand polecenie;
};

TEST_P(BankAccountsTest, BankFoundByItsSortCodeAsText)
{
    edit().exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (1, 'PKO', '10201026')"));
    edit().exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (2, 'Zero', '00102030')"));
    // BANKI stores the code without separators, so a typed code is reduced to its digits before
    // the search.
    auto b = BankPoNumerze(edit(), TylkoCyfry(QStringLiteral("1020-1026")));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->id, 1);
    EXPECT_EQ(b->nazwa, QStringLiteral("PKO"));
    // A text, so leading zeros count.
    ASSERT_TRUE(BankPoNumerze(edit(), QStringLiteral("00102030")));
    EXPECT_FALSE(BankPoNumerze(edit(), QStringLiteral("102030")));
    EXPECT_FALSE(BankPoNumerze(edit(), QString()));
    // As a bound value this is just a text no bank has. Pasted into the SQL it would make the
    // condition true for every bank.
    EXPECT_FALSE(BankPoNumerze(edit(), QStringLiteral("' or '1'='1")));
    ASSERT_TRUE(BankPoId(edit(), 2));
    EXPECT_EQ(BankPoId(edit(), 2)->numer, QStringLiteral("00102030"));
    // A sort code names one bank.
    EXPECT_THROW(edit().exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (3, 'B', '10201026')")),
                 std::exception);
}

TEST_P(BankAccountsTest, EachKindInsertsReturnsItsIdAndUpdates)
{
    edit().exec(QStringLiteral("insert into waluty (sym_waluty, nazwa, sym_kraju) values ('PLN', 'złoty', 'PL')"));
    EXPECT_EQ(DomyslnaWalutaRachunku(edit()), QStringLiteral("PLN"));
    // The numbers have a gap: 45 names no kind, which the end of this test confirms.
    for (int typ : {41, 42, 43, 44, 46}) {
        const RodzajRachunku* r = ZnajdzRodzajRachunku(typ);
        ASSERT_TRUE(r) << typ;
        DaneRachunku d;
        d.typ = typ;
        // The owner differs by type, from 111 for 41 to 116 for 46, so each kind's owner column is
        // checked against its own value.
        d.idWlasciciela = 70 + typ;
        // BANKI is empty in this test, so the account tables must accept a bank identifier that
        // has no row there.
        d.idBanku = 5;
        d.lk = QStringLiteral("61");
        d.czescBanku = QStringLiteral("10201026");
        // The texts hold quotes, a semicolon, a comment mark and a percent sign and must come back
        // unchanged, which only bound values allow.
        d.reszta = QStringLiteral("0000 '; drop table BANKI; --");
        d.waluta = QStringLiteral("PLN");
        d.opis = QStringLiteral("50% 'główny'");
        d.od = QDate(2024, 1, 1);
        d.zDataDo = true;
        d.doDnia = QDate(2024, 12, 31);
        d.wspolwlasciciel = QStringLiteral("Jan O'Brien");
        d.zwrot = true;
        const int id = wstaw(d);
        // The same data again: it must get an identifier of its own, and this second row later
        // shows that the edit changes just one.
        const int drugi = wstaw(d);
        EXPECT_GT(id, 0) << typ;
        EXPECT_NE(id, drugi) << typ;
        // Table and column names cannot be bound, so they are joined into the SQL from the kind's
        // own constants; the identifier is bound.
        const QString tabela = QString::fromLatin1(r->tabela);
        auto w = edit().exec(QStringLiteral("select NUMER_RACHUNKU, NAZWA, LK, ID_BANKU, SYM_WALUTY, AKTYWNY, ")
                                 + QString::fromLatin1(r->kluczWlasciciela) + QStringLiteral(" from ") + tabela
                                 + QStringLiteral(" where ID_RACHUNKU = :id"),
                             QVariantMap{{QStringLiteral("id"), id}});
        ASSERT_FALSE(w.eof()) << typ;
        // One column holds the whole number: bank part, hyphen, rest.
        EXPECT_EQ(w.value(0).toString(), QStringLiteral("10201026-0000 '; drop table BANKI; --")) << typ;
        EXPECT_EQ(w.value(1).toString(), QStringLiteral("50% 'główny'")) << typ;
        EXPECT_EQ(w.value(2).toString(), QStringLiteral("61"));
        EXPECT_EQ(w.value(3).toInt(), 5);
        EXPECT_EQ(w.value(4).toString(), QStringLiteral("PLN"));
        // The test sets no such field, so a new account is expected to be active.
        EXPECT_EQ(w.value(5).toInt(), 1);
        EXPECT_EQ(w.value(6).toInt(), 70 + typ);
        // A kind without dates has a null dataOd. The refund and co-owner columns are read under
        // the same condition, as they come with the dates.
        if (r->dataOd) {
            auto daty = edit().exec(QStringLiteral("select ") + QString::fromLatin1(r->dataOd) + u','
                                        + QString::fromLatin1(r->dataDo) + u',' + QString::fromLatin1(r->zwrot)
                                        + QStringLiteral(", RV_WSPOLWLASCICIEL from ") + tabela
                                        + QStringLiteral(" where ID_RACHUNKU = :id"),
                                    QVariantMap{{QStringLiteral("id"), id}});
            EXPECT_EQ(daty.value(0).toDate(), QDate(2024, 1, 1)) << typ;
            EXPECT_EQ(daty.value(1).toDate(), QDate(2024, 12, 31)) << typ;
            EXPECT_EQ(daty.value(2).toInt(), 1) << typ;
            EXPECT_EQ(daty.value(3).toString(), QStringLiteral("Jan O'Brien")) << typ;
        }
        // The edit: no "to" date stores NULL; a found text is the text typed.
        d.zDataDo = false;
        d.opis = QStringLiteral("%");
        qx::UstawTekstPolecenia(polecenie, ZmianaRachunku(*r));
        UstawParametryRachunku(polecenie, *r, d, true, id);
        polecenie.Execute();
        // Two rows exist and only the edited one may match. A count of 2 would mean that the
        // update ignored its identifier or that the percent sign acted as a wildcard.
        EXPECT_EQ(jeden(QStringLiteral("select count(*) from ") + tabela + QStringLiteral(" where NAZWA = :n"),
                        {{QStringLiteral("n"), QStringLiteral("%")}}),
                  1)
            << typ;
        // doDnia still holds 2024-12-31 in d, so zDataDo alone must decide. The second row keeps
        // its date, hence one NULL and not two.
        if (r->dataDo)
            EXPECT_EQ(jeden(QStringLiteral("select count(*) from ") + tabela + QStringLiteral(" where ")
                            + QString::fromLatin1(r->dataDo) + QStringLiteral(" is null")),
                      1)
                << typ;
    }
    // The table named in the account text still exists, and saving accounts has added no bank.
    EXPECT_EQ(jeden(QStringLiteral("select count(*) from BANKI")), 0);
    EXPECT_EQ(ZnajdzRodzajRachunku(45), nullptr);
}

// The delete and its owner clean-ups are one transaction: a failure after
// the delete leaves the account and every reference as they were.
TEST_P(BankAccountsTest, DeleteClearsOwnerReferencesInOneTransaction)
{
    edit().exec(QStringLiteral("insert into RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY) values (11, 1), (12, 1)"));
    edit().exec(QStringLiteral("insert into RV_RACHUNEK_UDZIALOWCA (ID_RACHUNKU, ID_UDZIALOWCA) values (21, 1)"));
    // Owners 1 and 2 refer to firm account 11 and owner 3 to 12; owners 1 and 3 have 21 as their
    // default account. Each delete below must clear two references and leave the others.
    edit().exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_KONTA_FIRMY_DLA_PIT5, "
                               "ID_KONTA_DOMYSLNEGO) values (1, 'A', 'A', 11, 21), (2, 'B', 'B', 11, 0), "
                               "(3, 'C', 'C', 12, 21)"));
    // Builds the delete step that UsunRachunki calls. The identifiers it answers are the accounts
    // whose references get cleared. The inner lambda copies tabela and id, because it runs after
    // the outer call has returned.
    auto usun = [this](const char* tabela, qint64 id) {
        return [this, tabela, id] {
            edit().exec(QStringLiteral("delete from ") + QString::fromLatin1(tabela)
                            + QStringLiteral(" where ID_RACHUNKU = :id"),
                        QVariantMap{{QStringLiteral("id"), id}});
            return QList<qint64>{id};
        };
    };
    EXPECT_THROW(UsunRachunki(edit(), 41,
                              [&] {
                                  // The row is really deleted before the throw, so the rollback
                                  // has something to undo.
                                  usun("RACHUNEK_FIRMY", 11)();
                                  throw qx::Exception(QStringLiteral("przerwane"));
                                  // Never reached, but it gives the lambda its return type; with
                                  // the throw alone that would be void.
                                  return QList<qint64>{};
                              }),
                 qx::Exception);
    // The failed call must not leave its transaction open, or the next delete would start inside
    // it.
    EXPECT_FALSE(edit().inTransaction());
    EXPECT_EQ(jeden(QStringLiteral("select count(*) from RACHUNEK_FIRMY where ID_RACHUNKU = 11")), 1);

    EXPECT_EQ(UsunRachunki(edit(), 41, usun("RACHUNEK_FIRMY", 11)), QList<qint64>{11});
    EXPECT_EQ(jeden(QStringLiteral("select count(*) from RACHUNEK_FIRMY")), 1);
    // The cleared reference becomes 0, not NULL.
    EXPECT_EQ(jeden(QStringLiteral("select count(*) from RV_UDZIALOWIEC where ID_KONTA_FIRMY_DLA_PIT5 = 0")), 2);
    EXPECT_EQ(jeden(QStringLiteral("select ID_KONTA_FIRMY_DLA_PIT5 from RV_UDZIALOWIEC where ID = 3")), 12);
    // Deleting a firm account leaves the other reference column alone: owners 1 and 3 still have
    // 21.
    EXPECT_EQ(jeden(QStringLiteral("select count(*) from RV_UDZIALOWIEC where ID_KONTA_DOMYSLNEGO = 21")), 2);

    // For type 43 the roles change: the default account is cleared, and owner 3 keeps firm account
    // 12.
    EXPECT_EQ(UsunRachunki(edit(), 43, usun("RV_RACHUNEK_UDZIALOWCA", 21)), QList<qint64>{21});
    EXPECT_EQ(jeden(QStringLiteral("select count(*) from RV_UDZIALOWIEC where ID_KONTA_DOMYSLNEGO <> 0")), 0);
    EXPECT_EQ(jeden(QStringLiteral("select ID_KONTA_FIRMY_DLA_PIT5 from RV_UDZIALOWIEC where ID = 3")), 12);
    // Nothing deleted (the question answered No): nothing cleared.
    EXPECT_TRUE(UsunRachunki(edit(), 41, [] { return QList<qint64>{}; }).isEmpty());
    // The call that deletes nothing must end its transaction too.
    EXPECT_FALSE(edit().inTransaction());
}

// The firm-accounts list for a document of 2024-05-10 shows the accounts
// valid that day: from on or before it, to empty or on or after it.
TEST_P(BankAccountsTest, FirmAccountsListValidOnTheDocumentsDay)
{
    edit().exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (1, 'PKO', '10201026')"));
    edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) values (3, 'A', 'Alfa'), "
                               "(7, 'B', 'Beta'), (9, 'C', 'Gamma')"));
    struct {
        int id;
        int firma;
        const char* od;
        const char* doDnia;
        int bank;
    } rachunki[] = {
        {1, 3, "2024-05-10", nullptr, 1},        // from that day
        {2, 3, "2024-05-11", nullptr, 1},        // from the next day
        {3, 3, "2023-01-01", "2024-05-10", 1},   // to that day
        {4, 3, "2023-01-01", "2024-05-09", 1},   // ended the day before
        {5, 3, "2023-01-01", nullptr, 0},        // no bank: the list joins banks
        {6, 7, "2024-01-01", nullptr, 1},
        {7, 9, "2024-01-01", nullptr, 1},
        {8, 3, "2024-06-01", nullptr, 1},        // valid in the working month only
    };
    // An open end is bound as a null of type date, so the column gets NULL and not an empty text.
    for (const auto& r : rachunki)
        edit().exec(QStringLiteral("insert into RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU, ID_BANKU, "
                                   "RV_DATA_OD, RV_DATA_DO, NAZWA) values (:id, :f, :n, :b, :od, :do, 'x')"),
                    QVariantMap{{QStringLiteral("id"), r.id},
                                {QStringLiteral("f"), r.firma},
                                {QStringLiteral("n"), QStringLiteral("1-") + QString::number(r.id)},
                                {QStringLiteral("b"), r.bank},
                                {QStringLiteral("od"), QDate::fromString(QString::fromLatin1(r.od), Qt::ISODate)},
                                {QStringLiteral("do"), r.doDnia ? QVariant(QDate::fromString(QString::fromLatin1(r.doDnia),
                                                                                             Qt::ISODate))
                                                                : QVariant(QMetaType(QMetaType::QDate))}});
    // Joins the parts into a select in the order SQL needs. The added ", 1" sorts equal rows by
    // the first column, the account's identifier, so the expected order is fixed.
    const auto idListy = [this](const ListaRachunkow& l) {
        QList<int> id;
        auto r = edit().exec(l.zrodlo + u' ' + l.zlaczenie + QStringLiteral(" where ") + l.filtr
                                 + QStringLiteral(" order by ") + l.kolejnosc + QStringLiteral(", 1"),
                             l.parametry);
        for (; !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    };
    const QDate czerwiec(2024, 6, 1);
    // The document's date may come as a date, as eight digits in quotes or as eight digits alone;
    // all three must give the same list.
    for (const QVariant& data : {QVariant(QDate(2024, 5, 10)), QVariant(QStringLiteral("'20240510'")),
                                 QVariant(QStringLiteral("20240510"))}) {
        const ListaRachunkow l = ZbudujListeRachunkow(QStringLiteral("F3"), 0, data, czerwiec);
        // Both ends count: 1 starts on 2024-05-10 and 3 ends on it. Accounts 2 and 8 start later,
        // 4 ended the day before, 5 has no bank, and 6 and 7 belong to other firms.
        EXPECT_EQ(idListy(l), (QList<int>{1, 3})) << data.toString().toStdString();
        EXPECT_EQ(l.rodzaj->typ, 41);
        EXPECT_EQ(l.idWlasciciela, 3);
    }
    // Without a document date: the first day of the working month.
    EXPECT_EQ(idListy(ZbudujListeRachunkow(QStringLiteral("F3"), 0, QVariant(), czerwiec)), (QList<int>{1, 2, 8}));
    // An empty text means no date and is not refused. On 2024-06-01 accounts 1, 2 and 8 are valid,
    // while 3 ended in May.
    EXPECT_EQ(idListy(ZbudujListeRachunkow(QStringLiteral("F3"), 0, QStringLiteral(""), czerwiec)),
              (QList<int>{1, 2, 8}));
    // Several firms: by the firm's full name.
    const ListaRachunkow wiele = ZbudujListeRachunkow(QStringLiteral("F(3,7)"), -1, QDate(2024, 5, 10), czerwiec);
    EXPECT_TRUE(wiele.wieleFirm);
    // Alfa comes before Beta, so firm 3's accounts 1 and 3 precede account 6 of firm 7.
    EXPECT_EQ(idListy(wiele), (QList<int>{1, 3, 6}));
    // Spaces inside the brackets are allowed.
    EXPECT_EQ(idListy(ZbudujListeRachunkow(QStringLiteral("F( 3, 7 ,9 )"), -1, QDate(2024, 5, 10), czerwiec)),
              (QList<int>{1, 3, 6, 7}));

    // Anything but a letter with whole numbers, or a date, is refused.
    const char* zle[] = {"", "X3", "F", "F3 or 1=1", "F3;delete from FIRMA", "F(3,7", "F(3,x)", "F()", "K(3)",
                         "F3.5", "F99999999999"};
    // The second argument follows the form of the text, -1 with a bracket and 0 without, as in the
    // accepted F calls, so it is the text that gets refused. K takes no bracketed list, and
    // 99999999999 does not fit a 32-bit integer.
    for (const char* z : zle)
        EXPECT_THROW(ZbudujListeRachunkow(QString::fromUtf8(z), QString::fromUtf8(z).contains(u'(') ? -1 : 0,
                                          QVariant(), czerwiec),
                     qx::Exception)
            << z;
    // Eight digits are not enough: 20241340 has month 13 and is refused, as is the quoted text
    // that is one digit short.
    for (const char* d : {"'2024-05-10' or 1=1", "20241340", "'2024051'", "dzisiaj"})
        EXPECT_THROW(ZbudujListeRachunkow(QStringLiteral("F3"), 0, QString::fromUtf8(d), czerwiec), qx::Exception)
            << d;
    // All three firms remain, so the delete hidden in one of the texts never ran.
    EXPECT_EQ(jeden(QStringLiteral("select count(*) from FIRMA")), 3);
}

TEST_P(BankAccountsTest, OtherKindsListTheirOwnersAccountsWithABank)
{
    edit().exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (1, 'PKO', '10201026')"));
    edit().exec(QStringLiteral("insert into RACHUNEK_URZEDU (ID_RACHUNKU, ID_URZEDU, NUMER_RACHUNKU, ID_BANKU) "
                               "values (1, 5, 'b', 1), (2, 5, 'a', 1), (3, 6, 'c', 1), (4, 5, 'd', 0)"));
    // U5 asks for the accounts of office 5. Neither a document date nor a valid working month is
    // given, and this kind is listed without them.
    const ListaRachunkow l = ZbudujListeRachunkow(QStringLiteral("U5"), 2, QVariant(), QDate());
    EXPECT_EQ(l.rodzaj->typ, 44);
    QList<int> id;
    auto r = edit().exec(l.zrodlo + u' ' + l.zlaczenie + QStringLiteral(" where ") + l.filtr
                             + QStringLiteral(" order by ") + l.kolejnosc,
                         l.parametry);
    for (; !r.eof(); r.next())
        id << r.value(0).toInt();
    // Sorted by account number, "a" before "b", so 2 precedes 1. Account 3 belongs to office 6 and
    // 4 has no bank to join.
    EXPECT_EQ(id, (QList<int>{2, 1}));
    // These are the five letters a list text may begin with, one for each kind of owner.
    for (QChar litera : {u'F', u'K', u'W', u'U', u'P'})
        EXPECT_NE(RodzajRachunkuLitery(litera), nullptr);
    EXPECT_EQ(QString::fromUtf8(RodzajRachunkuLitery(u'W')->tytul), QStringLiteral("Rachunki Udziałowca"));
}

INSTANTIATE_TEST_SUITE_P(Db, BankAccountsTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
