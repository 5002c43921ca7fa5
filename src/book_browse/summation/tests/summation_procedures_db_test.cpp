// SPDX-License-Identifier: GPL-3.0-or-later
// The summation procedures on both engines over one fixture: three firms
// (book with a VAT register, lump sum, rental) with categories, two-level
// classifications, an entry carrying two classifications of one category
// and the category's marker link, buffer entries, entries before the range
// (cumulative only), after it and of the year before, and another firm's.
#include "book_browse/summation/procedures.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <map>

namespace qx::book_browse::summation_procedures_db_test {
namespace {

using qx::db::Params;

constexpr int Ksiega = 7;     // book firm with the VAT register 50
constexpr int Ryczalt = 9;    // lump-sum firm
constexpr int Najem = 11;     // rental firm
constexpr int Rejestr = 50;
constexpr int RejestrNaleznego = 51;

// Amounts in 1/10000 from złoty with grosze.
qint64 zl(double kwota)
{
    return Currency::fromDouble(kwota).raw();
}

class SummationProcedures : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }

    void kategoria(int id, int firma, const QString& nazwa)
    {
        exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (?, ?, ?, 1)"),
             {id, nazwa, firma});
    }
    void klasyfikacja(int id, int kategoria, int korzen, const QString& nazwa)
    {
        exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {id, korzen, kategoria, nazwa, korzen == 0 ? 1 : 2});
    }
    // An entry: its columns by name (money in złoty for the slots, the VAT
    // columns and the values), and its links.
    void zapis(int id, const QVariantMap& kolumny, const QList<int>& linki = {})
    {
        QStringList nazwy{QStringLiteral("ID")};
        QStringList znaki{QStringLiteral("?")};
        QVariantList p{id};
        for (auto it = kolumny.begin(); it != kolumny.end(); ++it) {
            nazwy << it.key();
            znaki << QStringLiteral("?");
            const bool kwota = it.value().typeId() == QMetaType::Double;
            p << (kwota ? QVariant(zl(it.value().toDouble())) : it.value());
        }
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (%1) VALUES (%2)").arg(nazwy.join(u','), znaki.join(u',')), p);
        for (int l : linki)
            exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, ?)"), {id, l});
    }
    // A book entry with its slots (column, amount) on a booking date.
    static QVariantMap sloty(int firma, const QDate& data, const QList<QPair<int, double>>& s, const QDate& przychod = {})
    {
        QVariantMap m{{QStringLiteral("ID_FIRMY"), firma}, {QStringLiteral("DATA_ZAPISU"), data}};
        if (przychod.isValid())
            m.insert(QStringLiteral("DATA_UZYSKANIA_PRZYCHODU"), przychod);
        for (int i = 0; i < s.size(); ++i) {
            m.insert(i == 0 ? QStringLiteral("KOLUMNA") : QStringLiteral("KOLUMNA%1").arg(i + 1), s[i].first);
            m.insert(QStringLiteral("WARTOSC_KOLUMNY%1").arg(i + 1), s[i].second);
        }
        return m;
    }
    static QVariantMap vat(QVariantMap m, const QDate& data, const QVariantMap& kolumny)
    {
        m.insert(QStringLiteral("ID_REJESTRU_VAT"), Rejestr);
        m.insert(QStringLiteral("DATA_NALICZENIA_VAT"), data);
        m.insert(QStringLiteral("MIESIAC_ODLICZENIA_VAT"), QDate(data.year(), data.month(), 1));
        for (auto it = kolumny.begin(); it != kolumny.end(); ++it)
            m.insert(it.key(), it.value());
        return m;
    }

    void SetUp() override
    {
        qx::test::ProgramDatabaseTest::SetUp();
        // The book firm: category 1 with a two-level classification (11
        // under 10) and 12, category 2 with 20 and an unused 21, category
        // 3 unused; another firm's category 4.
        kategoria(1, Ksiega, QStringLiteral("Koszty"));
        kategoria(2, Ksiega, QStringLiteral("Projekty"));
        kategoria(3, Ksiega, QStringLiteral("Pusta"));
        kategoria(4, 8, QStringLiteral("Obca"));
        klasyfikacja(10, 1, 0, QStringLiteral("Biuro"));
        klasyfikacja(11, 1, 10, QStringLiteral("Papier"));
        klasyfikacja(12, 1, 0, QStringLiteral("Paliwo"));
        klasyfikacja(20, 2, 0, QStringLiteral("Projekt A"));
        klasyfikacja(21, 2, 0, QStringLiteral("Projekt B"));
        klasyfikacja(40, 4, 0, QStringLiteral("Obca klasyfikacja"));
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                            "VALUES (?, ?, ?, 1, 3)"),
             {Rejestr, Ksiega, QStringLiteral("Sprzedaż")});
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                            "VALUES (?, ?, ?, 2, 3)"),
             {RejestrNaleznego, Ksiega, QStringLiteral("Zakupy")});
        const QDate m5(2014, 3, 5), m20(2014, 3, 20), m31(2014, 3, 31), m10(2014, 3, 10), f10(2014, 2, 10);
        using M = QVariantMap;
        // Two classifications of category 1 (10 and its child 11), the
        // category's marker and 20.
        zapis(101,
              vat(sloty(Ksiega, m5, {{7, 1000.0}, {12, 300.0}}), m5,
                  M{{"N23", 1000.0}, {"V23", 230.0}, {"N0", 50.0}, {"ODLICZENIE_VAT", 1}, {"N22", 10.0}, {"V22", 2.2}}),
              {10, 11, -1, 20});
        zapis(102,
              vat(sloty(Ksiega, m20, {{8, 200.0}, {13, 50.0}}), m20,
                  M{{"KOREKTA", 1}, {"N8", -100.0}, {"V8", -8.0}, {"N0", 40.0}, {"TYP_VAT", 2}, {"ODLICZENIE_VAT", 2},
                    {"NNP", 3.0}}),
              {12});
        // Before the range: cumulative amounts only; no VAT in the range.
        zapis(103, vat(sloty(Ksiega, f10, {{7, 500.0}, {14, 70.0}}), f10, M{{"N23", 77.0}, {"V23", 17.71}}), {11});
        // The buffer.
        zapis(104, vat(sloty(-Ksiega, m10, {{7, 9000.0}}), m10, M{{"N22", 100.0}, {"V22", 22.0}}), {10});
        // Without classifications, on the last day.
        zapis(105,
              vat(sloty(Ksiega, m31, {{10, 40.0}, {16, 6.0}}), m31,
                  M{{"TAX_FREE", 1}, {"N0", 15.0}, {"N0E", 4.0}, {"NDK", 7.0}, {"NZW", 9.0}, {"NNP", 11.0},
                    {"ODLICZENIE_VAT", 4}, {"N5N", 20.0}, {"V5N", 1.0}}));
        zapis(106, sloty(Ksiega, {2014, 4, 1}, {{7, 80000.0}}), {10});      // the day after
        zapis(107, sloty(Ksiega, {2013, 12, 31}, {{7, 90000.0}}), {10});    // the year before
        zapis(108, sloty(8, m5, {{7, 60000.0}}), {40, 10});                 // another firm
        zapis(109, sloty(Ksiega, m5, {{0, 500.0}}), {10});                  // no book column
        // VAT due: acquisitions by type, in a register of their own; a type
        // of no acquisition.
        zapis(114, vat(M{{"ID_FIRMY", Ksiega}}, m20,
                       M{{"ID_REJESTRU_VAT", RejestrNaleznego}, {"TYP_VAT", 1}, {"WARTOSC_NETTO", 999.0}}),
              {10, 20});
        zapis(110, vat(M{{"ID_FIRMY", Ksiega}}, m5, M{{"ID_REJESTRU_VAT", RejestrNaleznego}, {"TYP_VAT", 5}, {"WARTOSC_NETTO", 1000.0}, {"WARTOSC_VAT", 230.0}}),
              {10, 11});
        zapis(111, vat(M{{"ID_FIRMY", Ksiega}}, m20, M{{"ID_REJESTRU_VAT", RejestrNaleznego}, {"TYP_VAT", 9}, {"WARTOSC_NETTO", 50.0}, {"WARTOSC_VAT", 4.0}}),
              {20});
        zapis(112, vat(M{{"ID_FIRMY", Ksiega}}, m20, M{{"ID_REJESTRU_VAT", RejestrNaleznego}, {"TYP_VAT", 6}, {"WARTOSC_NETTO", 10.0}, {"WARTOSC_VAT", 2.3}}));
        zapis(113, vat(M{{"ID_FIRMY", Ksiega}}, m20, M{{"ID_REJESTRU_VAT", RejestrNaleznego}, {"TYP_VAT", 7}, {"WARTOSC_NETTO", 5.0}, {"WARTOSC_VAT", 1.15}}),
              {12});

        // The lump-sum firm: category 5 with 50 and its child 51.
        kategoria(5, Ryczalt, QStringLiteral("Usługi"));
        klasyfikacja(50, 5, 0, QStringLiteral("Szkolenia"));
        klasyfikacja(51, 5, 50, QStringLiteral("Online"));
        // Revenue by its date, whatever the booking date.
        zapis(201, sloty(Ryczalt, {2014, 2, 25}, {{4, 1234.56}, {5, 100.0}}, {2014, 3, 2}), {50, 51});
        zapis(202, sloty(Ryczalt, {2014, 3, 2}, {{1, 300.0}}, {2014, 1, 15}), {51});
        zapis(203, sloty(Ryczalt, {2014, 3, 2}, {{6, 10.0}, {2, 20.0}, {3, 30.0}}, {2014, 3, 31}));

        // The rental firm: category 6 with 60.
        kategoria(6, Najem, QStringLiteral("Lokale"));
        klasyfikacja(60, 6, 0, QStringLiteral("Lokal 1"));
        zapis(301, sloty(Najem, m5, {{1, 2000.0}, {2, 150.0}}), {60});
        zapis(302, sloty(Najem, f10, {{2, 3000.0}}), {60});
        zapis(303, sloty(Najem, m20, {{1, 100.0}}));
    }

    // The rows as "id group root name|category: column value/value ...",
    // amounts not zero only; pairs name the range and the cumulative column.
    std::vector<QString> wiersze(const QString& sql, const QVariantList& p,
                                 const QList<QPair<QString, QString>>& kolumny, const QStringList& klucze = {})
    {
        std::vector<QString> w;
        for (auto r = edit().exec(sql, Params(p)); !r.eof(); r.next()) {
            QString t;
            for (const QString& k : klucze)
                t += r.value(k).toString() + u' ';
            const QString id = r.indexOf(QStringLiteral("ID_KLASYFIKACJI")) >= 0 ? QStringLiteral("ID_KLASYFIKACJI")
                                                                                   : QStringLiteral("ID");
            t += QStringLiteral("%1 %2 %3 %4|%5:")
                     .arg(r.value(id).toInt())
                     .arg(r.value(QStringLiteral("ID_GRUPY_KLASYFIKACJI")).toInt())
                     .arg(r.value(QStringLiteral("ID_KORZENIA")).toInt())
                     .arg(r.value(QStringLiteral("NAZWA")).toString(), r.value(QStringLiteral("GRUPA_KLASYFIKACJI")).toString());
            for (const auto& [a, b] : kolumny) {
                const int ia = r.indexOf(a);
                const int ib = b.isEmpty() ? -1 : r.indexOf(b);
                EXPECT_GE(ia, 0) << a.toStdString();
                const qint64 va = r.value(ia).toLongLong();
                const qint64 vb = ib < 0 ? 0 : r.value(ib).toLongLong();
                if (va == 0 && vb == 0)
                    continue;
                const bool ilosc = a.startsWith(QLatin1String("Ilosc"));
                auto kw = [ilosc](qint64 v) {
                    return ilosc ? QString::number(v) : Currency::fromRaw(v).toPlainString().chopped(2);
                };
                t += u' ' + a + u' ' + kw(va) + (b.isEmpty() ? QString() : u'/' + kw(vb));
            }
            w.push_back(t);
        }
        return w;
    }

    static QList<QPair<QString, QString>> paryKsiegi()
    {
        QList<QPair<QString, QString>> p;
        for (int k = 7; k <= 16; ++k)
            p.append({QStringLiteral("K%1").arg(k), QStringLiteral("K%1a").arg(k)});
        p.append({QStringLiteral("Ilosc"), QStringLiteral("Ilosca")});
        return p;
    }
    static QList<QPair<QString, QString>> pojedyncze(const QStringList& k)
    {
        QList<QPair<QString, QString>> p;
        for (const QString& n : k)
            p.append({n, QString()});
        return p;
    }
};

const QDate Od(2014, 3, 1);
const QDate Do(2014, 3, 31);

// Categories before the totals, classifications after them; a category
// counts entry 101 once although it carries 10 and 11; 10 does not hold
// its child 11's entry 103; the unused 21 and 3 and the other firm's 4 do
// not come; K9 = K7 + K8 and K15 = K13 + K14 (+ K12 in the older layout).
TEST_P(SummationProcedures, BookByCategoriesAndClassifications)
{
    const QString sql = QStringLiteral("exec RV_SumowanieKsiegiKK ?, ?, ?, ?");
    const std::vector<QString> nowy{
        QStringLiteral("-2 2 0 Projekty|Projekty: K7 1000.00/1000.00 K9 1000.00/1000.00 K12 300.00/300.00 Ilosc 1/1"),
        QStringLiteral("-1 1 0 Koszty|Koszty: K7 1000.00/1500.00 K8 200.00/200.00 K9 1200.00/1700.00 K12 300.00/300.00 "
                       "K13 50.00/50.00 K14 0.00/70.00 K15 50.00/120.00 Ilosc 2/3"),
        QStringLiteral("0 0 0 |: K7 1000.00/1500.00 K8 200.00/200.00 K9 1200.00/1700.00 K10 40.00/40.00 "
                       "K12 300.00/300.00 K13 50.00/50.00 K14 0.00/70.00 K15 50.00/120.00 K16 6.00/6.00 Ilosc 3/4"),
        QStringLiteral("10 1 0 Biuro|Koszty: K7 1000.00/1000.00 K9 1000.00/1000.00 K12 300.00/300.00 Ilosc 1/1"),
        QStringLiteral("11 1 10 Papier|Koszty: K7 1000.00/1500.00 K9 1000.00/1500.00 K12 300.00/300.00 K14 0.00/70.00 "
                       "K15 0.00/70.00 Ilosc 1/2"),
        QStringLiteral("12 1 0 Paliwo|Koszty: K8 200.00/200.00 K9 200.00/200.00 K13 50.00/50.00 K15 50.00/50.00 Ilosc 1/1"),
        QStringLiteral("20 2 0 Projekt A|Projekty: K7 1000.00/1000.00 K9 1000.00/1000.00 K12 300.00/300.00 Ilosc 1/1"),
    };
    EXPECT_EQ(wiersze(sql, {Ksiega, Od, Do, 1}, paryKsiegi()), nowy);
    // The older layout adds K12 into K15.
    const std::vector<QString> stary = wiersze(sql, {Ksiega, Od, Do, 0}, {{QStringLiteral("K15"), QStringLiteral("K15a")}});
    EXPECT_EQ(stary, (std::vector<QString>{
                         QStringLiteral("-2 2 0 Projekty|Projekty: K15 300.00/300.00"),
                         QStringLiteral("-1 1 0 Koszty|Koszty: K15 350.00/420.00"),
                         QStringLiteral("0 0 0 |: K15 350.00/420.00"),
                         QStringLiteral("10 1 0 Biuro|Koszty: K15 300.00/300.00"),
                         QStringLiteral("11 1 10 Papier|Koszty: K15 300.00/370.00"),
                         QStringLiteral("12 1 0 Paliwo|Koszty: K15 50.00/50.00"),
                         QStringLiteral("20 2 0 Projekt A|Projekty: K15 300.00/300.00"),
                     }));
}

// The buffer by the negated firm; the texts of a typed call; the range's
// last day counts, the day after does not; a range of one day in January
// has equal period and cumulative amounts.
TEST_P(SummationProcedures, BookBufferTypedDatesAndRangeEnds)
{
    const QList<QPair<QString, QString>> k7{{QStringLiteral("K7"), QStringLiteral("K7a")},
                                             {QStringLiteral("K16"), QStringLiteral("K16a")}};
    EXPECT_EQ(wiersze(QStringLiteral("exec RV_SumowanieKsiegiKK ?, ?, ?, ?"), {-Ksiega, Od, Do, 1}, k7),
              (std::vector<QString>{QStringLiteral("-1 1 0 Koszty|Koszty: K7 9000.00/9000.00"),
                                    QStringLiteral("0 0 0 |: K7 9000.00/9000.00"),
                                    QStringLiteral("10 1 0 Biuro|Koszty: K7 9000.00/9000.00")}));
    const std::vector<QString> typed =
        wiersze(QStringLiteral("exec RV_SumowanieKsiegiKK 7, '20140331', '20140331', 1"), {}, k7);
    EXPECT_EQ(typed, (std::vector<QString>{QStringLiteral("-2 2 0 Projekty|Projekty: K7 0.00/1000.00"),
                                           QStringLiteral("-1 1 0 Koszty|Koszty: K7 0.00/1500.00"),
                                           QStringLiteral("0 0 0 |: K7 0.00/1500.00 K16 6.00/6.00"),
                                           QStringLiteral("10 1 0 Biuro|Koszty: K7 0.00/1000.00"),
                                           QStringLiteral("11 1 10 Papier|Koszty: K7 0.00/1500.00"),
                                           QStringLiteral("12 1 0 Paliwo|Koszty:"),
                                           QStringLiteral("20 2 0 Projekt A|Projekty: K7 0.00/1000.00")}));
    // Only the totals row, of zeros, where nothing is summed.
    EXPECT_EQ(wiersze(QStringLiteral("exec RV_SumowanieKsiegiKK ?, ?, ?, ?"), {Ksiega, QDate(2015, 1, 1),
                                                                               QDate(2015, 1, 31), 1},
                      paryKsiegi()),
              (std::vector<QString>{QStringLiteral("0 0 0 |:")}));
}

TEST_P(SummationProcedures, BadArgumentsAreRefused)
{
    for (const char* sql : {"exec RV_SumowanieKsiegiKK 7, '20140301', '20140331'",
                            "exec RV_SumowanieKsiegiKK 7, 'marzec', '20140331', 1",
                            "exec RV_SumowanieRyczaltuKK 9, '20140301'",
                            "exec RV_SumowanieNajmuKK x, '20140301', '20140331'",
                            "exec RV_SumowanieRejestruSprzedazyKK 7, 50, '20140301'",
                            "exec RV_SumowanieRejestruSprzedazyKK_TaxFree 7, 50, '20140301', NULL",
                            "exec RV_SumowanieVATNaleznyKK 7, '20140301', '20140331'",
                            "exec RV_SumowanieVATNaliczonyKK 7, '20140301', '20140331', 50"}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(edit().exec(QString::fromLatin1(sql)), qx::db::DbError);
    }
}

// ST20 ... ST2 are the columns 5, 6, 1, 2, 3, 4, by the revenue date; the
// entry with 50 and its child 51 counts once in the category.
TEST_P(SummationProcedures, LumpSumByRevenueDate)
{
    QList<QPair<QString, QString>> p;
    for (const char* s : {"ST20", "ST10", "ST85", "ST55", "ST3", "ST2"})
        p.append({QString::fromLatin1(s), QString::fromLatin1(s) + u'n'});
    EXPECT_EQ(wiersze(QStringLiteral("exec RV_SumowanieRyczaltuKK ?, ?, ?"), {Ryczalt, Od, Do}, p),
              (std::vector<QString>{
                  QStringLiteral("-5 5 0 Usługi|Usługi: ST20 100.00/100.00 ST85 0.00/300.00 ST2 1234.56/1234.56"),
                  QStringLiteral("0 0 0 |: ST20 100.00/100.00 ST10 10.00/10.00 ST85 0.00/300.00 ST55 20.00/20.00 "
                                 "ST3 30.00/30.00 ST2 1234.56/1234.56"),
                  QStringLiteral("50 5 0 Szkolenia|Usługi: ST20 100.00/100.00 ST2 1234.56/1234.56"),
                  QStringLiteral("51 5 50 Online|Usługi: ST20 100.00/100.00 ST85 0.00/300.00 ST2 1234.56/1234.56"),
              }));
}

TEST_P(SummationProcedures, RentalIncomeAndExpense)
{
    const QList<QPair<QString, QString>> p{{QStringLiteral("Przychod"), QStringLiteral("PrzychodN")},
                                            {QStringLiteral("Rozchod"), QStringLiteral("RozchodN")}};
    EXPECT_EQ(wiersze(QStringLiteral("exec RV_SumowanieNajmuKK ?, ?, ?"), {Najem, Od, Do}, p),
              (std::vector<QString>{
                  QStringLiteral("-6 6 0 Lokale|Lokale: Przychod 2000.00/2000.00 Rozchod 150.00/3150.00"),
                  QStringLiteral("0 0 0 |: Przychod 2100.00/2100.00 Rozchod 150.00/3150.00"),
                  QStringLiteral("60 6 0 Lokal 1|Lokale: Przychod 2000.00/2000.00 Rozchod 150.00/3150.00"),
              }));
}

// Sections by the correction flag, each with its totals row; the 0 % base
// by what the entry is (WDT, Tax Free, else N0); NDK to PT in the newer
// procedure, to NP in the older; the kind of documents in the second set.
TEST_P(SummationProcedures, SalesRegisterSectionsAndKinds)
{
    const QList<QPair<QString, QString>> p = pojedyncze(KolumnyRejestruSprzedazyKK(true));
    const std::vector<QString> nowsze{
        QStringLiteral("1 0 -2 2 0 Projekty|Projekty: N23 1000.00 V23 230.00 N22 10.00 V22 2.20 N0 50.00"),
        QStringLiteral("1 0 -1 1 0 Koszty|Koszty: N23 1000.00 V23 230.00 N22 10.00 V22 2.20 N0 50.00"),
        QStringLiteral("1 0 0 0 0 |: N23 1000.00 V23 230.00 N22 10.00 V22 2.20 N5n 20.00 V5n 1.00 N0 50.00 N0E 4.00 "
                       "N0ETF 15.00 NZW 9.00 NNP 11.00 NSP 7.00"),
        QStringLiteral("1 0 10 1 0 Biuro|Koszty: N23 1000.00 V23 230.00 N22 10.00 V22 2.20 N0 50.00"),
        QStringLiteral("1 0 11 1 10 Papier|Koszty: N23 1000.00 V23 230.00 N22 10.00 V22 2.20 N0 50.00"),
        QStringLiteral("1 0 20 2 0 Projekt A|Projekty: N23 1000.00 V23 230.00 N22 10.00 V22 2.20 N0 50.00"),
        QStringLiteral("1 1 -1 1 0 Koszty|Koszty: N8 -100.00 V8 -8.00 N0EWDT 40.00 NNP 3.00"),
        QStringLiteral("1 1 0 0 0 |: N8 -100.00 V8 -8.00 N0EWDT 40.00 NNP 3.00"),
        QStringLiteral("1 1 12 1 0 Paliwo|Koszty: N8 -100.00 V8 -8.00 N0EWDT 40.00 NNP 3.00"),
        QStringLiteral("2  0 0 0 |:"),
    };
    const QStringList klucze{QStringLiteral("Zbior"), QStringLiteral("KOREKTA")};
    const QString taxFree = QStringLiteral("exec RV_SumowanieRejestruSprzedazyKK_TaxFree ?, ?, ?, ?");
    EXPECT_EQ(wiersze(taxFree, {Ksiega, Rejestr, Od, Do}, p, klucze), nowsze);
    auto rodzaj = [&](const QString& sql, const QVariantList& a) {
        auto r = edit().exec(sql, Params(a));
        int w = -1;
        for (; !r.eof(); r.next())
            if (r.value(QStringLiteral("Zbior")).toInt() == 2)
                w = r.value(QStringLiteral("RODZAJ_DOKUMENTU")).toInt();
        return w;
    };
    // The kind is the register's definition, not what the range holds:
    // a range of corrections only still gives the register's 1.
    for (int zdefinicji : {1, 2, 3}) {
        exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET RODZAJ_DOKUMENTU = ? WHERE ID = ?"), {zdefinicji, Rejestr});
        for (const QString& sql : {taxFree, QStringLiteral("exec RV_SumowanieRejestruSprzedazyKK ?, ?, ?, ?")}) {
            EXPECT_EQ(rodzaj(sql, {Ksiega, Rejestr, Od, Do}), zdefinicji);
            EXPECT_EQ(rodzaj(sql, {-Ksiega, Rejestr, QDate(2014, 3, 20), QDate(2014, 3, 20)}), zdefinicji);
            EXPECT_EQ(rodzaj(sql, {Ksiega, Rejestr, QDate(2015, 1, 1), QDate(2015, 1, 2)}), zdefinicji);
        }
    }
    // Another firm's register, or none, is refused rather than summed.
    EXPECT_THROW(rodzaj(taxFree, {Ryczalt, Rejestr, Od, Do}), qx::db::DbError);
    EXPECT_THROW(rodzaj(taxFree, {Ksiega, 999, Od, Do}), qx::db::DbError);
    // The older procedure: no NSP column, NDK in NNP.
    const QString starsza = QStringLiteral("exec RV_SumowanieRejestruSprzedazyKK ?, ?, ?, ?");
    auto r = edit().exec(starsza, Params({Ksiega, Rejestr, Od, Do}));
    EXPECT_EQ(r.indexOf(QStringLiteral("NSP")), -1);
    const std::vector<QString> sumy = wiersze(starsza, {Ksiega, Rejestr, Od, Do},
                                              {{QStringLiteral("NNP"), {}}, {QStringLiteral("N0EWDT"), {}}}, klucze);
    ASSERT_EQ(sumy.size(), nowsze.size());
    EXPECT_EQ(sumy[2], QStringLiteral("1 0 0 0 0 |: NNP 18.00"));
    // The buffer's entry only under the negated firm.
    EXPECT_EQ(wiersze(taxFree, {-Ksiega, Rejestr, Od, Do}, {{QStringLiteral("N22"), {}}}, klucze)[1],
              QStringLiteral("1 0 0 0 0 |: N22 100.00"));
}

// VAT due by the type of acquisition; other types and entries without a
// type are left out.
TEST_P(SummationProcedures, VatDueByKind)
{
    EXPECT_EQ(wiersze(QStringLiteral("exec RV_SumowanieVATNaleznyKK ?, ?, ?, ?"), {Ksiega, RejestrNaleznego, Od, Do},
                      pojedyncze(KolumnyVATNaleznyKK())),
              (std::vector<QString>{
                  QStringLiteral("-2 2 0 Projekty|Projekty: nimpt 50.00 vimpt 4.00"),
                  QStringLiteral("-1 1 0 Koszty|Koszty: nwnt 1000.00 vwnt 230.00 nc210 5.00 vc210 1.15"),
                  QStringLiteral("0 0 0 |: nwnt 1000.00 vwnt 230.00 nimp 10.00 vimp 2.30 nc210 5.00 vc210 1.15 "
                                 "nimpt 50.00 vimpt 4.00"),
                  QStringLiteral("10 1 0 Biuro|Koszty: nwnt 1000.00 vwnt 230.00"),
                  QStringLiteral("11 1 10 Papier|Koszty: nwnt 1000.00 vwnt 230.00"),
                  QStringLiteral("12 1 0 Paliwo|Koszty: nc210 5.00 vc210 1.15"),
                  QStringLiteral("20 2 0 Projekt A|Projekty: nimpt 50.00 vimpt 4.00"),
              }));
}

// Per correction flag the block 0 (every entry) first, then the blocks of
// the deductions 1, 2, 4, each with its totals row; the rates from 2011 in
// columns of their own.
TEST_P(SummationProcedures, VatInputBlocks)
{
    const QStringList klucze{QStringLiteral("KOREKTA"), QStringLiteral("Odliczenie_VAT")};
    const std::vector<QString> w =
        wiersze(QStringLiteral("exec RV_SumowanieVATNaliczonyKK ?, ?, ?, ?, ?"), {Ksiega, Od, Do, Rejestr, 0},
                pojedyncze(KolumnyVATNaliczonyKK()), klucze);
    const std::vector<QString> oczekiwane{
        QStringLiteral("0 0 -2 2 0 Projekty|Projekty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 0 -1 1 0 Koszty|Koszty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 0 0 0 0 |: N22 10.00 V22 2.20 N0 65.00 N0E 4.00 NZW 9.00 NNP 11.00 N23 1000.00 V23 230.00 "
                       "N5n 20.00 V5n 1.00"),
        QStringLiteral("0 0 10 1 0 Biuro|Koszty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 0 11 1 10 Papier|Koszty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 0 20 2 0 Projekt A|Projekty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 1 -2 2 0 Projekty|Projekty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 1 -1 1 0 Koszty|Koszty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 1 0 0 0 |: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 1 10 1 0 Biuro|Koszty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 1 11 1 10 Papier|Koszty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 1 20 2 0 Projekt A|Projekty: N22 10.00 V22 2.20 N0 50.00 N23 1000.00 V23 230.00"),
        QStringLiteral("0 2 0 0 0 |:"),
        QStringLiteral("0 4 0 0 0 |: N0 15.00 N0E 4.00 NZW 9.00 NNP 11.00 N5n 20.00 V5n 1.00"),
        QStringLiteral("1 0 -1 1 0 Koszty|Koszty: N0 40.00 NNP 3.00 N8 -100.00 V8 -8.00"),
        QStringLiteral("1 0 0 0 0 |: N0 40.00 NNP 3.00 N8 -100.00 V8 -8.00"),
        QStringLiteral("1 0 12 1 0 Paliwo|Koszty: N0 40.00 NNP 3.00 N8 -100.00 V8 -8.00"),
        QStringLiteral("1 1 0 0 0 |:"),
        QStringLiteral("1 2 -1 1 0 Koszty|Koszty: N0 40.00 NNP 3.00 N8 -100.00 V8 -8.00"),
        QStringLiteral("1 2 0 0 0 |: N0 40.00 NNP 3.00 N8 -100.00 V8 -8.00"),
        QStringLiteral("1 2 12 1 0 Paliwo|Koszty: N0 40.00 NNP 3.00 N8 -100.00 V8 -8.00"),
        QStringLiteral("1 4 0 0 0 |:"),
    };
    EXPECT_EQ(w, oczekiwane);
}

// The money the window derives, exact and rounded once.
TEST(SummationAmounts, LimitAndLumpSumTaxes)
{
    const auto k = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    struct Przypadek {
        const char* k9;
        const char* k12;
        const char* limit;
        const char* przekroczenie;
        const char* niewykorzystanie;
    };
    for (const Przypadek& p : {Przypadek{"100000.00", "300.00", "250.00", "50.00", "0.00"},
                               Przypadek{"100000.00", "200.00", "250.00", "0.00", "50.00"},
                               Przypadek{"100000.00", "250.00", "250.00", "0.00", "0.00"},
                               // 250.000025: the excess over the exact limit
                               Przypadek{"100000.01", "250.00", "250.00", "0.00", "0.00"},
                               Przypadek{"100000.01", "250.01", "250.00", "0.01", "0.00"},
                               // 0.25 % of 2.00 is 0.005: half away from zero
                               Przypadek{"2.00", "0.00", "0.01", "0.00", "0.01"},
                               Przypadek{"-2.00", "0.00", "-0.01", "0.01", "0.00"}}) {
        SCOPED_TRACE(p.k9);
        EXPECT_EQ(LimitReklamyKK(k(p.k9)).Zaokraglona(), k(p.limit));
        EXPECT_EQ(PrzekroczenieLimituKK(k(p.k12), k(p.k9)).Zaokraglona(), k(p.przekroczenie));
        EXPECT_EQ(NiewykorzystanieLimituKK(k(p.k12), k(p.k9)).Zaokraglona(), k(p.niewykorzystanie));
    }
    // The exact excess of 100 000.01 against 250.00 is below zero, so not
    // used: 0.000025 rounds to 0.00 but it is not an excess.
    EXPECT_LT(KwotaDokladna::Z(k("250.00")), LimitReklamyKK(k("100000.01")));
    EXPECT_EQ(KwotaDokladna::Procent(k("1234.56"), k("17")).Zaokraglona(), k("209.88"));
    // Three taxes of 0.005 each: 0.01 apiece when rounded, 0.02 together
    // when their exact sum is rounded.
    KwotaDokladna suma;
    Currency zaokraglone;
    for (int i = 0; i < 3; ++i) {
        const KwotaDokladna t = KwotaDokladna::Procent(k("0.10"), k("5"));
        suma += t;
        zaokraglone += t.Zaokraglona();
    }
    EXPECT_EQ(suma.Zaokraglona(), k("0.02"));
    EXPECT_EQ(zaokraglone, k("0.03"));
}

TEST(SummationAmounts, RateTexts)
{
    for (const auto& [stawka, tekst] : {std::pair{"20", "20.0"}, std::pair{"8.5", " 8.5"}, std::pair{"3", " 3.0"},
                                        std::pair{"12", "12.0"}, std::pair{"14", "14.0"}, std::pair{"2", " 2.0"}})
        EXPECT_EQ(TekstStawkiRyczaltuKK(*Currency::parse(QString::fromLatin1(stawka))), QString::fromLatin1(tekst));
}

// The rates of the start year in the procedure's order (columns 5, 6, 1,
// 2, 3, 4); a 2022 firm gets its own (12, 14, 15 % ...), an earlier year
// the historical ones.
TEST_P(SummationProcedures, LumpSumRatesOfTheYear)
{
    exec(QStringLiteral("INSERT INTO RV_STAWKA_RYCZALTU (ID, ROK, STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6) "
                        "VALUES (1, 2003, 85000, 55000, 30000, 170000, 200000, 100000), (2, 2022, 85000, 55000, 30000, 120000, 140000, 150000)"));
    auto teksty = [&](int rok) {
        QStringList t;
        const auto s = StawkiRyczaltuKK(edit(), rok);
        if (!s)
            return t;
        for (const Currency& x : *s)
            t << TekstStawkiRyczaltuKK(x);
        return t;
    };
    EXPECT_EQ(teksty(2021), (QStringList{"20.0", "10.0", " 8.5", " 5.5", " 3.0", "17.0"}));
    EXPECT_EQ(teksty(2022), (QStringList{"14.0", "15.0", " 8.5", " 5.5", " 3.0", "12.0"}));
    EXPECT_TRUE(teksty(2002).isEmpty());
    // Revenue of 1 234.56 in column 4 at the 2022 rate of 12 %: 148.1472.
    const auto s = StawkiRyczaltuKK(edit(), 2022);
    ASSERT_TRUE(s);
    EXPECT_EQ(KwotaDokladna::Procent(*Currency::parse(u"1234.56"), (*s)[5]).Zaokraglona(), *Currency::parse(u"148.15"));
}

INSTANTIATE_TEST_SUITE_P(Db, SummationProcedures, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::summation_procedures_db_test
