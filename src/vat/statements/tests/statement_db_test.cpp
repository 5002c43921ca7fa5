// SPDX-License-Identifier: GPL-3.0-or-later
// The sales-invoice statement on each engine: the sums and the rate code
// over its invoices, the marks and the generated description, the number
// check, the register choice, the settlement rules of the confirmation, the
// written row as column tables, and the one transaction (a cancelled
// statement, a killed save, automatic numbers of two sessions).
#include "../../../book/numbering/tests/book_rows.h"
#include "core/numbering/numbering.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/child_kill.h"
#include "support/program_database.h"
#include "vat/statements/statement.h"

namespace statement_db_test {

using qx::Currency;
using qx::db::Params;
namespace v = qx::vat;

constexpr int Ksiega = 1;      // a firm keeping the book
constexpr int Ryczalt = 2;     // a lump-sum firm
constexpr int Sprzedaz = 10;   // firm 1's sales register for originals
constexpr int Korekty = 11;    // and for corrections

// Takes grosze despite its name: zl(105000) is 1050.00 zł.
Currency zl(qint64 grosze)
{
    return Currency::fromGrosze(grosze);
}

// One invoice's amounts in grosze by column.
using Kwoty = QList<std::pair<const char*, qint64>>;

// The money columns, shown in złoty.
bool kwota(const QString& k)
{
    // Matches the short rate columns such as N23, V8, NZW and N0E. The limit of four characters
    // keeps out NETTOBRUTTO and the NR_ columns, and NR itself is excluded by name. The comparison
    // is case-sensitive, so the caller passes the name in upper case.
    const bool stawka = (k.startsWith(u'N') || k.startsWith(u'V')) && k.size() <= 4 && k != QLatin1String("NR");
    return stawka || k.startsWith(QLatin1String("WARTOSC")) || k == QLatin1String("KWOTA_ZAPISU")
           || k == QLatin1String("POZOSTALO");
}

// Each test starts with a book-keeping firm, a lump-sum firm and a set of registers. The helpers
// write invoices straight into the table, build a statement ready to save, and read the saved row
// back as "NAME=value" text for comparison.
class Statement : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the lines below already write through edit().
        ProgramDatabaseTest::SetUp();
        // The current firm is a global shared by the whole test process. A copy is kept so that
        // the value set on the next line does not carry over into later tests.
        zapisanaFirma = qx::AktualnaFirma;
        qx::AktualnaFirma.Rozliczanie = 63;
        qx::book::numbering_test::dodajFirme(edit(), Ksiega, 1, 1, 1, 2020);
        qx::book::numbering_test::dodajFirme(edit(), Ryczalt, 1, 1, 3, 2020);
        rejestr(Sprzedaz, Ksiega, 1, 1, "Sprzedaż");
        rejestr(Korekty, Ksiega, 2, 1, "Korekty sprzedaży");
        // Not for statements: margin, structure only, another VAT type.
        rejestr(12, Ksiega, 3, 1, "Marża", 1);
        // Left out of the choice for VAT type 0, but it is the register offered for type 1.
        rejestr(13, Ksiega, 3, 2, "Dostawy C2.12");
        // The lump-sum firm's only register, which nowe() picks for any firm other than the
        // book-keeping one.
        rejestr(20, Ryczalt, 3, 1, "Sprzedaż ryczałt");
    }
    void TearDown() override
    {
        qx::AktualnaFirma = zapisanaFirma;
        ProgramDatabaseTest::TearDown();
    }
    // Adds one register; marza is set for the margin register alone and is 0 otherwise.
    void rejestr(int id, int firma, int rodzaj, int przeniesienie, const char* nazwa, int marza = 0)
    {
        // WARIANT_VAT7 depends on the id: register 13 gets 5 and the rest get 1. Another register
        // of a different variant would need this expression changed, as there is no parameter for
        // it.
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                                   "PRZENIESIENIE_ZAPISU, MARZA) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, QString::fromUtf8(nazwa), id == 13 ? 5 : 1, rodzaj, przeniesienie,
                                        marza}));
    }
    // Inserts one invoice and returns the id the database gave it. The statement number goes into
    // ID_ZAPISU before any statement row with that id exists, since invoices are entered first and
    // the statement is saved afterwards. The firm is Ksiega in each case, even when the statement
    // is later saved for the lump-sum firm.
    int faktura(int zestawienie, const QString& numer, const Kwoty& k, int znak = 0)
    {
        QStringList kolumny{QStringLiteral("ID_ZAPISU"), QStringLiteral("ID_FIRMY"), QStringLiteral("NR_DOKUMENTU"),
                            QStringLiteral("POCZATEK_KONIEC")};
        QVariantList wartosci{zestawienie, Ksiega, numer, znak};
        // Names and values are appended in pairs; the placeholders below are counted from the
        // names, so the two lists must stay the same length.
        for (const auto& [kolumna, grosze] : k) {
            kolumny << QString::fromLatin1(kolumna);
            // Amounts are stored in 1/10000 zł, hence the factor of 100: 23000 grosze, or 230.00
            // zł, is stored as 2300000.
            wartosci << qlonglong(grosze * 100);
        }
        QStringList miejsca;
        for (int i = 0; i < kolumny.size(); ++i)
            miejsca << QStringLiteral("?");
        auto r = edit().exec(QStringLiteral("INSERT INTO RV_FAKTURY (") + kolumny.join(u',') + QStringLiteral(") VALUES (")
                                 + miejsca.join(u',') + QStringLiteral(") RETURNING ID"),
                             Params(wartosci));
        return r.value(0).toInt();
    }
    qlonglong liczba(const QString& sql, const QVariantList& a = {})
    {
        auto r = edit().exec(sql, Params(a));
        // No row gives -1, which keeps a missing row apart from a stored or counted 0. A NULL in
        // an existing row reads as 0.
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    // "NAME=value" of the row, amounts in złoty, NULL as NULL.
    QStringList wiersz(int id, const QStringList& kolumny)
    {
        auto r = edit().exec(QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", "))
                                 + QStringLiteral(" FROM RV_ZAPIS WHERE ID = ?"),
                             Params(QVariantList{id}));
        // A missing row becomes a readable entry in the list, so the comparison fails with this
        // text instead of reading values that are not there.
        if (r.eof())
            return {QStringLiteral("<brak wiersza>")};
        QStringList l;
        for (int i = 0; i < kolumny.size(); ++i) {
            const QVariant w = r.value(i);
            // Upper case is for the money test only; the output keeps the name as the caller wrote
            // it.
            const QString k = kolumny[i].toUpper();
            QString t;
            // NULL is tested before the type, so an empty amount shows as NULL and not as 0.00.
            // The tests rely on this to tell an unused rate from a zero one.
            if (w.isNull())
                t = QStringLiteral("NULL");
            else if (w.typeId() == QMetaType::QDate)
                t = w.toDate().toString(Qt::ISODate);
            else if (kwota(k))
                t = QString::number(double(Currency::fromStored(w).raw()) / 10000.0, 'f', 2);
            else
                t = w.toString();
            l << kolumny[i] + u'=' + t;
        }
        return l;
    }
    // A new statement (Tryb 1) with all its dates on 31 March 2024, so number and year checks fall
    // in 2024. Tests change single fields of the result and then pass it to zapisz().
    v::ZestawienieDoZapisu nowe(int id, int firma = Ksiega)
    {
        v::ZestawienieDoZapisu z;
        z.Tryb = 1;
        z.Id = id;
        z.IdFirmy = firma;
        z.Ksiega = firma == Ksiega;
        z.DataKsiegowania = QDate(2024, 3, 31);
        z.DataOtrzymania = z.DataKsiegowania;
        z.DataNaliczenia = z.DataKsiegowania;
        z.DataWystawienia = z.DataKsiegowania;
        z.DataPlatnosci = z.DataKsiegowania;
        z.Numer = QStringLiteral("ZF/%1/2024").arg(id);
        z.Opis = QStringLiteral("Zestawienie faktur sprzedaży VAT");
        // Picks a register that belongs to the firm: 10 for the book-keeping firm, 20 otherwise.
        z.IdRejestru = firma == Ksiega ? Sprzedaz : 20;
        // The tests that count rows in RV_HISTORIA are run with this switch on.
        z.Historia = true;
        z.NazwaFirmy = QStringLiteral("Firma %1").arg(firma);
        return z;
    }
    // The book amount as the form takes it: the net total.
    v::WynikZapisuZestawienia zapisz(v::ZestawienieDoZapisu z)
    {
        // With Pobieraj set, Kwota is replaced by the net total of the invoices; without it the
        // amount set by the test stays. The statement is taken by value, so neither the amount nor
        // the numbers drawn in the save come back in the caller's object. A test that goes on to
        // edit must copy the numbers from the returned result.
        if (z.Pobieraj)
            z.Kwota = v::ZsumujFaktury(edit(), z.Id).NettoRazem;
        return v::ZapiszZestawienie(edit(), z);
    }

    qx::TAktualnaFirma zapisanaFirma;
};

// The expected values in the tests are matched to these names by position alone. A column added or
// moved here means the same change in each list passed to oczekiwane().
const QStringList KolumnyKsiegi{
    QStringLiteral("ID_FIRMY"),         QStringLiteral("ID_REJESTRU_VAT"),   QStringLiteral("NR_ZAPISU_KSIEGI"),
    QStringLiteral("NR_ZAPISU_REJESTRU"), QStringLiteral("KOLUMNA"),        QStringLiteral("WARTOSC_KOLUMNY1"),
    QStringLiteral("KOLUMNA2"),         QStringLiteral("WARTOSC_KOLUMNY2"),  QStringLiteral("KOLUMNA3"),
    QStringLiteral("KOD_STAWKI"),       QStringLiteral("WARTOSC_NETTO"),     QStringLiteral("WARTOSC_VAT"),
    QStringLiteral("WARTOSC"),          QStringLiteral("KWOTA_ZAPISU"),      QStringLiteral("N23"),
    QStringLiteral("V23"),              QStringLiteral("N8"),                QStringLiteral("V8"),
    QStringLiteral("NZW"),              QStringLiteral("N0E"),               QStringLiteral("KOREKTA"),
    QStringLiteral("NETTOBRUTTO"),      QStringLiteral("ZEST_SPRZED"),       QStringLiteral("KIERUNEK"),
    QStringLiteral("TYP_VAT"),          QStringLiteral("KONTRAHENT_NAZWA"),  QStringLiteral("DATA_UZYSKANIA_PRZYCHODU"),
    QStringLiteral("NIE_ROZLICZAJ"),    QStringLiteral("POZOSTALO")};

// What the one table of columns shows of a statement.
QStringList oczekiwane(const QStringList& wartosci)
{
    // Pairs the names with the values. A list that is too short gives "NAME=" with nothing after
    // it for the remaining columns, which shows up as a mismatch and not as a read past the end.
    QStringList l;
    for (int i = 0; i < KolumnyKsiegi.size(); ++i)
        l << KolumnyKsiegi[i] + u'=' + wartosci.value(i);
    return l;
}

TEST_P(Statement, TheRateCodeAndTheTotalsComeFromTheInvoices)
{
    // The invoices of one statement with the rate code and totals expected from them, all amounts
    // in grosze.
    struct Przypadek {
        const char* nazwa;
        QList<Kwoty> faktury;
        const char* kod;
        qint64 netto, vat, brutto;
    };
    // A code is given only when exactly one rate has a positive sum; none or several give "*".
    // With 8 % negative, only 23 % is left to count, so the code is "23". The totals still include
    // the negative invoice: 20.00 - 10.00 = 10.00 net and 4.60 - 0.80 = 3.80 VAT, so 13.80 gross.
    const QList<Przypadek> przypadki{
        {"23 % only", {{{"N23", 100000}, {"V23", 23000}}, {{"N23", 5000}, {"V23", 1150}}}, "23", 105000, 24150, 129150},
        {"23 % and 8 %", {{{"N23", 100000}, {"V23", 23000}}, {{"N8", 10000}, {"V8", 800}}}, "*", 110000, 23800, 133800},
        {"0 % only", {{{"N0", 7000}}}, "0", 7000, 0, 7000},
        // A negative amount does not count for the code.
        {"8 % negative", {{{"N23", 2000}, {"V23", 460}}, {{"N8", -1000}, {"V8", -80}}}, "23", 1000, 380, 1380},
        {"none", {}, "*", 0, 0, 0},
        // N0E is in the invoices' totals but in no rate sum.
        {"export only", {{{"N0E", 4000}}}, "*", 4000, 0, 4000},
    };
    // The counter is raised before use, so the cases take the statement numbers 101, 102 and so
    // on. Earlier invoices stay in the table, and a sum that ignored the statement number would
    // show up from the second case on.
    int id = 100;
    for (const Przypadek& p : przypadki) {
        ++id;
        for (const Kwoty& k : p.faktury)
            faktura(id, QStringLiteral("F/%1").arg(id), k);
        const v::SumyZestawienia s = v::ZsumujFaktury(edit(), id);
        EXPECT_EQ(v::UstalKodStawki(s), QString::fromLatin1(p.kod)) << p.nazwa;
        EXPECT_EQ(s.NettoRazem, zl(p.netto)) << p.nazwa;
        EXPECT_EQ(s.VatRazem, zl(p.vat)) << p.nazwa;
        EXPECT_EQ(s.BruttoRazem, zl(p.brutto)) << p.nazwa;
        EXPECT_EQ(v::CzySaFaktury(edit(), id), !p.faktury.isEmpty()) << p.nazwa;
    }
    // Statement 102 is the second case, with both 23 % and 8 % invoices.
    const v::SumyZestawienia s = v::ZsumujFaktury(edit(), 102);
    EXPECT_EQ(s.NettoStawki(QStringLiteral("23")), zl(100000));
    EXPECT_EQ(s.VatStawki(QStringLiteral("8")), zl(800));
    // A rate with no amounts on the invoices gives zero.
    EXPECT_EQ(s.NettoStawki(QStringLiteral("5n")), Currency());
}

TEST_P(Statement, MarksMoveAndTheDescriptionTakesTheMarkedOrTheOuterInvoices)
{
    // The ids rise in the order of insertion, which is what "lowest" and "highest" mean below. The
    // invoice numbered "0" has the highest id in statement 1, and X/9 belongs to statement 2, so
    // neither may turn up in the description of statement 1.
    const int a = faktura(1, QStringLiteral("F/1"), {{"N23", 100}});
    const int b = faktura(1, QStringLiteral("F/2"), {{"N23", 100}});
    const int c = faktura(1, QStringLiteral("F/3"), {{"N23", 100}});
    faktura(1, QStringLiteral("0"), {{"N23", 100}});
    faktura(2, QStringLiteral("X/9"), {{"N23", 100}});
    // Reads the marks across all statements in id order, so a mark left behind on any invoice
    // would be seen.
    const auto znaki = [this] {
        QStringList l;
        for (auto r = edit().exec(QStringLiteral("SELECT NR_DOKUMENTU, POCZATEK_KONIEC FROM RV_FAKTURY "
                                                 "WHERE POCZATEK_KONIEC <> 0 ORDER BY ID"));
             !r.eof(); r.next())
            l << r.value(0).toString() + u':' + r.value(1).toString();
        return l;
    };
    // Nothing marked: the lowest and the highest id, "0" left out.
    EXPECT_EQ(v::GenerujOpis(edit(), 1), QStringLiteral("Zest. f-r VAT od F/1 nr F/3"));
    // -1 marks the first invoice and 1 the last. With only the first marked, the other end is
    // still filled in from the highest id.
    v::OznaczFakture(edit(), 1, -1, b);
    EXPECT_EQ(znaki(), QStringList{QStringLiteral("F/2:-1")});
    EXPECT_EQ(v::GenerujOpis(edit(), 1), QStringLiteral("Zest. f-r VAT od F/2 nr F/3"));
    // A second "first" moves the mark.
    v::OznaczFakture(edit(), 1, -1, c);
    // The marks decide the order, not the ids: the description now runs from F/3 back to F/1.
    v::OznaczFakture(edit(), 1, 1, a);
    EXPECT_EQ(znaki(), (QStringList{QStringLiteral("F/1:1"), QStringLiteral("F/3:-1")}));
    EXPECT_EQ(v::GenerujOpis(edit(), 1), QStringLiteral("Zest. f-r VAT od F/3 nr F/1"));
    // Removing needs just the invoice id, and the mark on the other end stays in place.
    v::UsunOznaczenie(edit(), a);
    EXPECT_EQ(znaki(), QStringList{QStringLiteral("F/3:-1")});
    // The last mark missing comes from the highest id other than the first.
    EXPECT_EQ(v::GenerujOpis(edit(), 1), QStringLiteral("Zest. f-r VAT od F/3 nr F/2"));
    // A single invoice gives no description.
    EXPECT_EQ(v::GenerujOpis(edit(), 2), QString());
    // A statement without invoices gives an empty text as well.
    EXPECT_EQ(v::GenerujOpis(edit(), 3), QString());
}

TEST_P(Statement, ATypedNumberClashesWithAnotherPostedStatementOfTheFirmInTheYear)
{
    // Writes an entry that has the number ZF/1 each time. What varies is the firm, the date and
    // whether the entry is marked as a statement.
    const auto zapis = [this](int id, int firma, const char* data, int zestawienie) {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, ZEST_SPRZED) "
                                   "VALUES (?, ?, 1, 'ZF/1', ?, ?)"),
                    Params(QVariantList{id, firma, QDate::fromString(QString::fromLatin1(data), Qt::ISODate),
                                        zestawienie}));
    };
    struct Przypadek {
        const char* nazwa;
        int firma;
        const char* data;
        int zestawienie;
        bool wolny;
    };
    // The number is taken only when the firm, the year and the statement mark all match. Each of
    // the other rows breaks one of these; an entry in the buffer drops out because it is stored
    // under the negated firm id.
    const Przypadek przypadki[] = {
        {"another statement, same year", Ksiega, "2024-01-05", 1, false},
        {"another statement, last year", Ksiega, "2023-12-31", 1, true},
        {"another kind of entry", Ksiega, "2024-02-01", 0, true},
        {"a statement in the buffer", -Ksiega, "2024-02-01", 1, true},
        {"another firm's statement", Ryczalt, "2024-02-01", 1, true},
    };
    int id = 500;
    for (const Przypadek& p : przypadki) {
        // Clears the entries, so that each case is judged against a single row.
        edit().exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        zapis(++id, p.firma, p.data, p.zestawienie);
        // Id 900 stands for a statement not yet in the table. The date checked is in June, so the
        // January entry clashes by year and not by nearness of date.
        EXPECT_EQ(v::CzyNumerZestawieniaWolny(edit(), 900, QStringLiteral("ZF/1"), QDate(2024, 6, 30), Ksiega), p.wolny)
            << p.nazwa;
        // The statement itself does not clash with its own number.
        EXPECT_TRUE(v::CzyNumerZestawieniaWolny(edit(), id, QStringLiteral("ZF/1"), QDate(2024, 6, 30), Ksiega))
            << p.nazwa;
    }
}

TEST_P(Statement, TheRegisterFollowsTheDocumentKindAndTheVatType)
{
    // Returns just the ids, in the order the query gives them, so the comparisons cover both the
    // choice and its order.
    const auto ids = [this](bool korekta, int typ, int firma = Ksiega) {
        QList<int> l;
        for (const v::RejestrZestawienia& r : v::RejestryZestawienia(edit(), firma, korekta, typ))
            l << r.Id;
        return l;
    };
    // The margin register 12 belongs to the same firm and has the same VAT variant, yet it is not
    // offered.
    EXPECT_EQ(ids(false, 0), (QList<int>{Sprzedaz}));
    EXPECT_EQ(ids(true, 0), (QList<int>{Korekty}));
    EXPECT_EQ(ids(false, 1), (QList<int>{13}));
    // A firm with no registers gives an empty list, not an error.
    EXPECT_EQ(ids(false, 0, 3), QList<int>{});
    EXPECT_EQ(v::RejestryZestawienia(edit(), Ksiega, false, 0).value(0).Nazwa, QStringLiteral("Sprzedaż"));
    const QString brak = QStringLiteral("Nie zdefiniowano Rejestru do którego mógłby być przypisany aktualny zapis.");
    EXPECT_EQ(v::KomunikatBrakuRejestru(edit(), Ksiega, QDate(2024, 3, 1)), brak);
    // An entry in 2023 and the book in 2023 changed to the lump sum in 2024.
    qx::book::numbering_test::Zapis z;
    // An entry in the previous year is not enough for the longer message; it appears only after
    // the history row below records a change of activity for 2024.
    z.Id = 1;
    z.DataZapisu = QDate(2023, 5, 1);
    z.DataNaliczeniaVAT = z.DataZapisu;
    qx::book::numbering_test::dodajZapis(edit(), z);
    EXPECT_EQ(v::KomunikatBrakuRejestru(edit(), Ksiega, QDate(2024, 3, 1)), brak);
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (9, ?, 2024, 3)"),
                Params(QVariantList{Ksiega}));
    EXPECT_EQ(v::KomunikatBrakuRejestru(edit(), Ksiega, QDate(2024, 3, 1)),
              brak + QStringLiteral("Prawdopodobnie nastąpiła zmiana rodzaju działalności i nie dokonano weryfikacji "
                                    "struktury rejestrów VAT w nowym roku"));
}

// A plain test without the database: the decision is computed from the values in the state object
// alone, so it need not run on each engine.
TEST(StatementSettlement, AChangedSettledStatementAsksOrFails)
{
    using K = v::KrokRozliczeniaZestawienia;
    const QDate d(2024, 3, 31);
    struct Przypadek {
        const char* nazwa;
        int rozrachunki;
        bool nieRozliczaj;
        int terminPierwotny, termin;
        qint64 bruttoPierwotne, brutto;   // in 1/10000
        QDate platnosc;
        K krok;
    };
    // A statement paid on receipt asks about any change of term, amount or date. One with an
    // original term of 14 days and a settlement is refused when the term drops to 0 or the value
    // changes. With no settlements, changes pass. Amounts count as different from a grosz up:
    // 123.0040 against 123.0000 passes, while 123.0100 asks.
    const Przypadek przypadki[] = {
        {"paid on receipt, unchanged", 1, false, 0, 0, 1230000, 1230000, d, K::Zatwierdz},
        {"paid on receipt, 0.004 more", 1, false, 0, 0, 1230000, 1230040, d, K::Zatwierdz},
        {"paid on receipt, 0.01 more", 1, false, 0, 0, 1230000, 1230100, d, K::PytajAktualizacja},
        {"paid on receipt, now 7 days", 1, false, 0, 7, 1230000, 1230000, d, K::PytajAktualizacja},
        {"paid on receipt, another date", 1, false, 0, 0, 1230000, 1230000, d.addDays(1), K::PytajAktualizacja},
        {"14 days settled, now 0 days", 1, false, 14, 0, 1230000, 1230000, d, K::BladTerminu},
        {"14 days settled, new value", 2, false, 14, 14, 1230000, 1240000, d, K::BladWartosci},
        {"14 days settled, 0.004 more", 2, false, 14, 14, 1230000, 1230040, d, K::Zatwierdz},
        {"14 days not settled, now 0 days", 0, false, 14, 0, 1230000, 1240000, d, K::Zatwierdz},
        {"settled, then not to be settled", 1, true, 14, 14, 1230000, 1230000, d, K::PytajNieRozliczaj},
        {"not settled and not to be", 0, true, 0, 0, 1230000, 1240000, d, K::Zatwierdz},
    };
    for (const Przypadek& p : przypadki) {
        v::StanRozliczeniaZestawienia s;
        s.LiczbaRozrachunkow = p.rozrachunki;
        s.NieRozliczaj = p.nieRozliczaj;
        s.TerminPierwotny = p.terminPierwotny;
        s.Termin = p.termin;
        // Raw units are needed here, because the 0.004 cases hold a fraction of a grosz that whole
        // grosze cannot express.
        s.BruttoPierwotne = Currency::fromRaw(p.bruttoPierwotne);
        s.Brutto = Currency::fromRaw(p.brutto);
        // The original payment date is the same in each case; only the new one varies.
        s.PlatnoscPierwotna = d;
        s.Platnosc = p.platnosc;
        // The steps are compared as integers, so a failure prints their numbers next to the case
        // name.
        EXPECT_EQ(int(v::OcenRozliczenieZestawienia(s)), int(p.krok)) << p.nazwa;
    }
}

TEST_P(Statement, ANewStatementAt23PercentWritesItsRow)
{
    // Net 1000.00 + 230.00 = 1230.00 and VAT 230.00 + 52.90 = 282.90, which makes a gross of
    // 1512.90. The net total is also what zapisz() passes as the book amount.
    faktura(1, QStringLiteral("F/1"), {{"N23", 100000}, {"V23", 23000}});
    faktura(1, QStringLiteral("F/2"), {{"N23", 23000}, {"V23", 5290}});
    const v::WynikZapisuZestawienia w = zapisz(nowe(1));
    EXPECT_EQ(w.NrWKsiedze, 1);
    EXPECT_EQ(w.NrWRejestrze, 1);
    // Rates that do not occur on the invoices are expected as NULL and not as 0.00.
    EXPECT_EQ(wiersz(1, KolumnyKsiegi),
              oczekiwane({"1", "10", "1", "1", "7", "1230.00", "NULL", "NULL", "NULL", "23", "1230.00", "282.90",
                          "1512.90", "1230.00", "1230.00", "282.90", "NULL", "NULL", "NULL", "NULL", "0", "2", "1",
                          "1", "1", "Zestawienie faktur sprzedaży", "2024-03-31", "1", "1512.90"}));
    // Not to be settled: the whole gross remains. History of type 102, not 8.
    EXPECT_EQ(liczba(QStringLiteral(
                  "SELECT count(*) FROM RV_HISTORIA WHERE IDTypu = 102 AND IDOryginalu = 1 AND TypOperacji = 1")),
              1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA WHERE IDTypu = 8")), 0);
}

TEST_P(Statement, TheBufferNegatesTheFirmAndStillTakesNumbers)
{
    // There are two ways into the buffer: the button, and a user without direct operations. Both
    // must store the same kind of row.
    for (const bool przycisk : {true, false}) {
        const int id = przycisk ? 1 : 2;
        // Two groups have positive sums, 8 % and exempt, so the rate code is "*". The totals are
        // 10.00 + 5.00 = 15.00 net, 0.80 VAT and 15.80 gross.
        faktura(id, QStringLiteral("F/%1").arg(id), {{"N8", 1000}, {"V8", 80}, {"NZW", 500}});
        v::ZestawienieDoZapisu z = nowe(id);
        z.DoBufora = przycisk;
        z.BezOperacjiBezposrednich = !przycisk;
        z.Brutto = true;
        // With the amount not taken from the invoices, the typed 7.77 goes to the book column and
        // to KWOTA_ZAPISU. The net, VAT and gross columns still come from the invoices.
        z.Pobieraj = false;
        z.Kwota = zl(777);
        const v::WynikZapisuZestawienia w = zapisz(z);
        EXPECT_EQ(w.IdFirmy, -Ksiega);
        EXPECT_GT(w.NrWKsiedze, 0);
        EXPECT_GT(w.NrWRejestrze, 0);
        // The numbers are taken from the result, because the second pass runs with the first one's
        // row already saved. NETTOBRUTTO is 1 here, against 2 in the test above, as Brutto is set.
        EXPECT_EQ(wiersz(id, KolumnyKsiegi),
                  oczekiwane({"-1", "10", QString::number(w.NrWKsiedze), QString::number(w.NrWRejestrze), "7", "7.77",
                              "NULL", "NULL", "NULL", "*", "15.00", "0.80", "15.80", "7.77", "NULL", "NULL", "10.00",
                              "0.80", "5.00", "NULL", "0", "1", "1", "1", "1", "Zestawienie faktur sprzedaży",
                              "2024-03-31", "1", "15.80"}))
            << przycisk;
        // The history is where the two ways differ: -1 for the button, 1 for the user without
        // direct operations.
        EXPECT_EQ(liczba(QStringLiteral("SELECT ZapisDoBufora FROM RV_HISTORIA WHERE IDOryginalu = ?"), {id}), przycisk ? -1 : 1);
    }
}

TEST_P(Statement, ALumpSumFirmFillsThePairsInKindOrder)
{
    // The trade invoice is entered first, but its amount lands in the second pair. Kind 1 takes
    // the 200.00 of Uslugi, kind 3 the 1000.00 of Handel, and the pairs fill up without a gap for
    // the kinds that have no amount. The remaining pairs stay NULL.
    faktura(1, QStringLiteral("F/1"), {{"N23", 100000}, {"V23", 23000}, {"Handel", 100000}});
    faktura(1, QStringLiteral("F/2"), {{"N8", 20000}, {"V8", 1600}, {"Uslugi", 20000}});
    v::ZestawienieDoZapisu z = nowe(1, Ryczalt);
    zapisz(z);
    EXPECT_EQ(wiersz(1, {QStringLiteral("KOLUMNA"), QStringLiteral("WARTOSC_KOLUMNY1"), QStringLiteral("KOLUMNA2"),
                         QStringLiteral("WARTOSC_KOLUMNY2"), QStringLiteral("KOLUMNA3"), QStringLiteral("WARTOSC_KOLUMNY3"),
                         QStringLiteral("KOLUMNA6"), QStringLiteral("WARTOSC_KOLUMNY6"), QStringLiteral("KOD_STAWKI"),
                         QStringLiteral("ID_REJESTRU_VAT")}),
              (QStringList{"KOLUMNA=1", "WARTOSC_KOLUMNY1=200.00", "KOLUMNA2=3", "WARTOSC_KOLUMNY2=1000.00",
                           "KOLUMNA3=NULL", "WARTOSC_KOLUMNY3=NULL", "KOLUMNA6=NULL", "WARTOSC_KOLUMNY6=NULL",
                           "KOD_STAWKI=*", "ID_REJESTRU_VAT=20"}));
}

TEST_P(Statement, ACorrectingStatementMovesToTheCorrectingRegisterWithItsBookNumber)
{
    faktura(1, QStringLiteral("F/1"), {{"N23", 1000}, {"V23", 230}});
    faktura(2, QStringLiteral("F/2"), {{"N23", 1000}, {"V23", 230}});
    // Two statements are saved so that the second holds number 2 in both the book and the
    // register. After the move a kept number and a newly drawn one can then be told apart.
    zapisz(nowe(1));
    const v::WynikZapisuZestawienia drugi = zapisz(nowe(2));
    ASSERT_EQ(drugi.NrWKsiedze, 2);
    ASSERT_EQ(drugi.NrWRejestrze, 2);

    // Starts from a fresh object, so the mode, the register it was loaded with and both numbers
    // have to be filled in by hand, as an edit of a stored statement would have them.
    v::ZestawienieDoZapisu z = nowe(2);
    z.Tryb = 2;
    // The register as loaded is kept beside the chosen one. The save draws a new register number
    // when the two differ.
    z.IdRejestruWczytany = Sprzedaz;
    z.NrWKsiedze = drugi.NrWKsiedze;
    z.NrWRejestrze = drugi.NrWRejestrze;
    z.Korekta = true;
    const QList<v::RejestrZestawienia> r = v::RejestryZestawienia(edit(), Ksiega, true, 0);
    ASSERT_EQ(r.size(), 1);
    z.IdRejestru = r.first().Id;
    const v::WynikZapisuZestawienia w = zapisz(z);
    // The book number stays at 2, while the register number becomes 1, the first in the correcting
    // register.
    EXPECT_EQ(w.NrWKsiedze, 2);
    EXPECT_EQ(w.NrWRejestrze, 1);
    EXPECT_EQ(wiersz(2, {QStringLiteral("ID_REJESTRU_VAT"), QStringLiteral("NR_ZAPISU_REJESTRU"),
                         QStringLiteral("NR_ZAPISU_KSIEGI"), QStringLiteral("KOREKTA")}),
              (QStringList{"ID_REJESTRU_VAT=11", "NR_ZAPISU_REJESTRU=1", "NR_ZAPISU_KSIEGI=2", "KOREKTA=1"}));
    // The edit's entry, stored as kind 0 the way every changed record is.
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA WHERE IDTypu = 102 AND TypOperacji = 0")),
              1);
    // The same register again keeps both numbers.
    z.IdRejestruWczytany = Korekty;
    // Now the loaded and the chosen register are both 11, so saving again must not draw number 2.
    z.NrWRejestrze = 1;
    EXPECT_EQ(zapisz(z).NrWRejestrze, 1);
}

TEST_P(Statement, NoRegisterSavesWithRegisterZero)
{
    faktura(1, QStringLiteral("F/1"), {{"N23", 1000}, {"V23", 230}});
    v::ZestawienieDoZapisu z = nowe(1);
    // The statement is not refused for want of a register; the zero is stored as it is.
    z.IdRejestru = 0;
    zapisz(z);
    EXPECT_EQ(wiersz(1, {QStringLiteral("ID_REJESTRU_VAT"), QStringLiteral("ZEST_SPRZED")}),
              (QStringList{"ID_REJESTRU_VAT=0", "ZEST_SPRZED=1"}));
}

TEST_P(Statement, PaidOnReceiptANewStatementIsSettledAnEditedSettledOneIsNot)
{
    faktura(1, QStringLiteral("F/1"), {{"N23", 1000}, {"V23", 230}});
    v::ZestawienieDoZapisu z = nowe(1);
    // With settlement on and a term of 0 days, saving a new statement also adds its settlement,
    // and nothing remains to be paid.
    z.NieRozliczaj = false;
    z.Termin = 0;
    zapisz(z);
    const QString rozrachunki = QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 1");
    EXPECT_EQ(liczba(rozrachunki), 1);
    // A result of 0 also shows that the row exists, as a missing one would give -1.
    EXPECT_EQ(liczba(QStringLiteral("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = 1")), 0);
    // Saves the same statement again as an edit. The count must stay at 1, since a second
    // settlement would pay the same amount twice.
    z.Tryb = 2;
    z.IdRejestruWczytany = Sprzedaz;
    zapisz(z);
    EXPECT_EQ(liczba(rozrachunki), 1);
    // "Usuń" at confirmation removes it, and the whole gross remains.
    z.DecyzjaRozliczenia = 1;
    // The decision and the switch go together: the settlement is removed because the statement is
    // no longer to be settled.
    z.NieRozliczaj = true;
    zapisz(z);
    EXPECT_EQ(liczba(rozrachunki), 0);
}

TEST_P(Statement, ACancelledStatementLeavesNoInvoiceAndAFailedSaveNothing)
{
    // The opener's transaction holds the invoices; cancelling rolls it back.
    edit().begin();
    faktura(1, QStringLiteral("F/1"), {{"N23", 1000}, {"V23", 230}});
    EXPECT_TRUE(v::CzySaFaktury(edit(), 1));
    edit().rollback();
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_FAKTURY")), 0);

    // A save failing after its numbers and row leaves neither.
    edit().begin();
    faktura(1, QStringLiteral("F/1"), {{"N23", 1000}, {"V23", 230}});
    v::ZestawienieDoZapisu z = nowe(1);
    // The hook runs just before the save commits, when the numbers, the row and the history are
    // already written, so the throw tests that all of them are undone.
    z.QX_TEST_PrzedZatwierdzeniem = [] { throw std::runtime_error("przerwany"); };
    EXPECT_THROW(zapisz(z), std::runtime_error);
    // The failed save takes back its own rows only. The invoice, entered earlier in the outer
    // transaction, is still there until that transaction is rolled back.
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_FAKTURY")), 1);
    edit().rollback();
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_FAKTURY")), 0);
    // The numbers were not used up.
    z.QX_TEST_PrzedZatwierdzeniem = {};
    faktura(1, QStringLiteral("F/1"), {{"N23", 1000}, {"V23", 230}});
    // Getting 1 shows that the failed attempt gave its number back.
    EXPECT_EQ(zapisz(z).NrWRejestrze, 1);
}

TEST_P(Statement, AKilledSaveLeavesNothing)
{
    // A child process saves a statement and is killed on the way; an empty string means that this
    // went as planned. It is an ASSERT because the zero counts below would prove nothing if the
    // child had never got as far as the save.
    ASSERT_EQ(qx::test::zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_VAT_STATEMENT_SAVE_CHILD),
                                             QStringLiteral("1")),
              "");
    // The invoices are counted too: they belong to the same transaction as the row, the settlement
    // and the history, so a kill must take them all.
    for (const char* sql : {"SELECT count(*) FROM RV_ZAPIS", "SELECT count(*) FROM RV_FAKTURY",
                            "SELECT count(*) FROM RV_ROZRACHUNEK", "SELECT count(*) FROM RV_HISTORIA"})
        EXPECT_EQ(liczba(QString::fromLatin1(sql)), 0) << sql;
    // Nothing of the dead session holds the register.
    faktura(1, QStringLiteral("F/1"), {{"N23", 1000}, {"V23", 230}});
    // The save has to go through without waiting for the dead session, and number 1 must still be
    // free.
    EXPECT_EQ(zapisz(nowe(1)).NrWRejestrze, 1);
}

TEST_P(Statement, TwoSessionsInsideTheirStatementsDrawDistinctNumbers)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    // Each session has connections of its own, so the two transactions below are open side by
    // side, like two users entering statements at once.
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    auto& ea = a->connection(qx::db::LogicalConnection::Edit);
    auto& eb = b->connection(qx::db::LogicalConnection::Edit);
    ea.begin();
    eb.begin();
    ea.exec(QStringLiteral("INSERT INTO RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (1, 1, 'F/1')"));
    eb.exec(QStringLiteral("INSERT INTO RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (2, 1, 'F/2')"));
    // Drawn on the identifier connections, committed at once.
    const int na = qx::PobierzWartoscLicznika(a->connection(qx::db::LogicalConnection::MaxValues), Ksiega,
                                              v::RodzajNumeracjiZestawien, 2024, 0);
    const int nb = qx::PobierzWartoscLicznika(b->connection(qx::db::LogicalConnection::MaxValues), Ksiega,
                                              v::RodzajNumeracjiZestawien, 2024, 0);
    EXPECT_NE(na, nb);
    ea.rollback();
    eb.rollback();
    // Cancelled statements leave a gap, not a number to hand out again.
    EXPECT_EQ(qx::PobierzWartoscLicznika(edit(), Ksiega, v::RodzajNumeracjiZestawien, 2024, 0), std::max(na, nb) + 1);
    // The invoices, unlike the numbers, go with the rollback of their sessions.
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_FAKTURY")), 0);
}

// Runs each TEST_P of the fixture once per engine. The settlement test is a plain TEST and runs
// once.
INSTANTIATE_TEST_SUITE_P(Db, Statement, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace statement_db_test
