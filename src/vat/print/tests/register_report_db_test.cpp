// SPDX-License-Identifier: GPL-3.0-or-later
// The register reports on each engine: the entries of the register and
// period only (tax point for VAT due, deduction month for input VAT; no tax
// point, another register, another month, the buffer left out), the rate
// columns of the period with any other rate that carries an amount, the
// report's text as golden, the summary rows of the report procedures to the
// grosz, and the transaction list run on the list's own statement and
// bound values.
#include "core/common/formatter.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include "vat/print/register_print.h"
#include "vat/print/register_report.h"
#include "vat/print/register_source.h"
#include "vat/list/register_entries.h"
#include <QStringList>

namespace qx::vat {
namespace register_report_db_test {

using qx::db::Params;

class VatRegisterReport : public qx::test::ProgramDatabaseTest {
protected:
    void rejestr(int id, const QString& nazwa, int wariant)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) "
                                   "VALUES (?, 1, ?, ?, 3)"),
                    Params(QVariantList{id, nazwa, wariant}));
    }
    struct Zapis {
        int id;
        int firma;
        int rejestr;
        int nr;
        QString dokument;
        QDate naliczenie;   // tax point; null for none
        QDate odliczenie;   // deduction month
        int korekta;
        int odliczenieVat;
        QStringList kwoty;  // "N23=1000.00", amounts in zł
    };
    void zapis(const Zapis& z)
    {
        QStringList kolumny{QStringLiteral("ID"), QStringLiteral("ID_FIRMY"), QStringLiteral("ID_REJESTRU_VAT"),
                            QStringLiteral("NR_ZAPISU_REJESTRU"), QStringLiteral("NR_DOKUMENTU"),
                            QStringLiteral("DATA_ZAPISU"), QStringLiteral("DATA_WYSTAWIENIA_FAKTURY"),
                            QStringLiteral("DATA_NALICZENIA_VAT"), QStringLiteral("DATA_ODBIORU_FAKTURY"),
                            QStringLiteral("MIESIAC_ODLICZENIA_VAT"), QStringLiteral("KONTRAHENT_NAZWA"),
                            QStringLiteral("KONTRAHENT_ADRES"), QStringLiteral("KONTRAHENT_NIP"), QStringLiteral("KOREKTA"),
                            QStringLiteral("ODLICZENIE_VAT"), QStringLiteral("WARTOSC_NETTO"), QStringLiteral("WARTOSC_VAT")};
        const QDate wyst = z.naliczenie.isValid() ? z.naliczenie.addDays(-1) : QDate(2014, 3, 10);
        QVariantList wartosci{z.id, z.firma, z.rejestr, z.nr, z.dokument, wyst, wyst,
                              z.naliczenie.isValid() ? QVariant(z.naliczenie) : QVariant(QMetaType(QMetaType::QDate)),
                              wyst.addDays(2), z.odliczenie.isValid() ? QVariant(z.odliczenie) : QVariant(QMetaType(QMetaType::QDate)),
                              QStringLiteral("Kontrahent ") + QString::number(z.id), QStringLiteral("Polna ") + QString::number(z.id),
                              QStringLiteral("525-000-00-0") + QString::number(z.id % 10), z.korekta, z.odliczenieVat};
        qint64 netto = 0, vat = 0;
        for (const QString& k : z.kwoty) {
            const QString kolumna = k.section(u'=', 0, 0);
            const qint64 surowa = qRound64(k.section(u'=', 1).toDouble() * 10000);
            (kolumna.startsWith(u'N') ? netto : vat) += surowa;
            kolumny << kolumna;
            wartosci << surowa;
        }
        wartosci.insert(15, netto);
        wartosci.insert(16, vat);
        QStringList znaki;
        for (int i = 0; i < kolumny.size(); ++i)
            znaki << QStringLiteral("?");
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + kolumny.join(u',') + QStringLiteral(") VALUES (")
                        + znaki.join(u',') + u')',
                    Params(wartosci));
    }
    void sprzedaz()
    {
        rejestr(7, QStringLiteral("Sprzedaż"), 1);
        rejestr(8, QStringLiteral("Inny"), 1);
        const QDate m(2014, 3, 5);
        zapis({1, 1, 7, 1, QStringLiteral("FV/1/2014"), m, {}, 0, 0,
               {QStringLiteral("N23=1000.00"), QStringLiteral("V23=230.00"), QStringLiteral("N8=100.00"),
                QStringLiteral("V8=8.00")}});
        zapis({2, 1, 7, 2, QStringLiteral("FV/2/2014"), QDate(2014, 3, 31), {}, 0, 0, {QStringLiteral("NZW=500.00")}});
        zapis({3, 1, 7, 3, QStringLiteral("FK/1/2014"), QDate(2014, 3, 20), {}, 1, 0,
               {QStringLiteral("N23=-100.01"), QStringLiteral("V23=-23.00")}});
        // A rate outside the period's own, with an amount: its column is shown.
        zapis({4, 1, 7, 4, QStringLiteral("FV/4/2014"), QDate(2014, 3, 1), {}, 0, 0,
               {QStringLiteral("N4=50.00"), QStringLiteral("V4=2.00")}});
        // Left out: no tax point, April, another register, the buffer.
        zapis({5, 1, 7, 5, QStringLiteral("FV/5/2014"), {}, {}, 0, 0, {QStringLiteral("N23=1.00")}});
        zapis({6, 1, 7, 6, QStringLiteral("FV/6/2014"), QDate(2014, 4, 1), {}, 0, 0, {QStringLiteral("N23=2.00")}});
        zapis({7, 1, 8, 1, QStringLiteral("FV/7/2014"), m, {}, 0, 0, {QStringLiteral("N23=3.00")}});
        zapis({8, -1, 7, 0, QStringLiteral("FV/8/2014"), m, {}, 0, 0,
               {QStringLiteral("N23=10.00"), QStringLiteral("V23=2.30")}});
        zapis({9, 2, 7, 1, QStringLiteral("FV/9/2014"), m, {}, 0, 0, {QStringLiteral("N23=4.00")}});
    }
    static TKontekstWydrukuRejestru kontekst(int rejestr, int wariant, const QDate& miesiac, int tag)
    {
        TKontekstWydrukuRejestru k;
        k.IdRejestru = rejestr;
        k.Wariant = wariant;
        k.Nazwa = wariant == 1 ? QStringLiteral("Sprzedaż") : QStringLiteral("Zakupy");
        k.Tag = tag;
        k.Miesiac = miesiac;
        k.IdFirmy = 1;
        k.NazwaPelna = QStringLiteral("Firma Sp. z o.o.");
        k.AdresFirmy = QStringLiteral("00-001 Warszawa, Polna 1");
        k.NIP = QStringLiteral("123-456-78-90");
        return k;
    }
    QString raport(const TKontekstWydrukuRejestru& k, int wybor)
    {
        const auto w = WydrukRejestru(k, wybor);
        EXPECT_TRUE(w);
        return w ? TekstTabeli(RaportRejestruVAT(edit(), w->Raport, w->Parametry)) : QString();
    }
    QString wiersze(qx::db::Result r)
    {
        QStringList t;
        for (; !r.eof(); r.next()) {
            QStringList w;
            for (int i = 0; i < r.columnCount(); ++i)
                w << r.value(i).toString();
            t << w.join(u'|');
        }
        return t.join(u'\n');
    }
    // The rows without the rate rows (codes 1 and 101) whose amounts are all 0.
    static QString zKwotami(const QString& wiersze)
    {
        QStringList t;
        for (const QString& w : wiersze.split(u'\n')) {
            const QStringList pola = w.split(u'|');
            bool zero = true;
            for (int i = 10; i < pola.size(); ++i)
                zero = zero && pola[i] == QLatin1String("0");
            if (!(zero && (pola.value(9) == QLatin1String("1") || pola.value(9) == QLatin1String("101"))))
                t << w;
        }
        return t.join(u'\n');
    }
};

TEST_P(VatRegisterReport, SalesRegister2014TextIsGolden)
{
    sprzedaz();
    const QString oczekiwany = QStringLiteral(
        "Rejestr sprzedaży VAT - Sprzedaż\n"
        "Okres: 2014-03-01 - 2014-03-31\n"
        "Firma Sp. z o.o., 00-001 Warszawa, Polna 1\n"
        "NIP: 123-456-78-90\n"
        "\n"
        "Lp. Nr Data wyst.    Obow. pod. Dokument            Kontrahent            NIP           Netto 23 % VAT 23 % Netto 8  % VAT 8  % Netto 5  % VAT 5  % Netto 4  % VAT 4  % Netto 0  % Netto ZW Netto razem VAT razem\n"
        "-----------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
        "  1  1 2014-03-04    2014-03-05 FV/1/2014           Kontrahent 1, Polna 1 525-000-00-01   1 000,00   230,00     100,00     8,00       0,00     0,00       0,00     0,00       0,00     0,00    1 100,00    238,00\n"
        "  2  2 2014-03-30    2014-03-31 FV/2/2014           Kontrahent 2, Polna 2 525-000-00-02       0,00     0,00       0,00     0,00       0,00     0,00       0,00     0,00       0,00   500,00      500,00      0,00\n"
        "  3  3 2014-03-19    2014-03-20 FK/1/2014 (korekta) Kontrahent 3, Polna 3 525-000-00-03    -100,01   -23,00       0,00     0,00       0,00     0,00       0,00     0,00       0,00     0,00     -100,01    -23,00\n"
        "  4  4 2014-02-28    2014-03-01 FV/4/2014           Kontrahent 4, Polna 4 525-000-00-04       0,00     0,00       0,00     0,00       0,00     0,00      50,00     2,00       0,00     0,00       50,00      2,00\n"
        "-----------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
        "       Razem                                                                                899,99   207,00     100,00     8,00       0,00     0,00      50,00     2,00       0,00   500,00    1 549,99    217,00\n"
        "       w tym korekty                                                                       -100,01   -23,00       0,00     0,00       0,00     0,00       0,00     0,00       0,00     0,00     -100,01    -23,00\n"
        "\n"
        "Liczba dokumentów: 4\n");
    EXPECT_EQ(raport(kontekst(7, 1, QDate(2014, 3, 1), 1), WydrukNalezny), oczekiwany);
}

TEST_P(VatRegisterReport, MarginRegisterShowsTheGrossSaleAndPurchasePrices)
{
    rejestr(5, QStringLiteral("Marża"), 1);
    const QDate d(2014, 3, 10);
    zapis({1, 1, 5, 1, QStringLiteral("VM/1"), d, {}, 0, 0, {QStringLiteral("N23=186.99"), QStringLiteral("V23=43.01")}});
    zapis({2, 1, 5, 2, QStringLiteral("VM/2"), d, {}, 1, 0, {QStringLiteral("N23=-8.13"), QStringLiteral("V23=-1.87")}});
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET MARZASPRZEDAZ = ?, MARZAZAKUP = ? WHERE ID = 1"),
                Params(QVariantList{qint64(12300000), qint64(10000000)}));
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET MARZASPRZEDAZ = ?, MARZAZAKUP = ? WHERE ID = 2"),
                Params(QVariantList{qint64(-100000), qint64(0)}));
    auto k = kontekst(5, 1, QDate(2014, 3, 1), 1);
    k.Marza = true;
    const QStringList linie = raport(k, WydrukNalezny).split(u'\n');
    ASSERT_GT(linie.size(), 12);
    EXPECT_TRUE(linie[5].contains(QStringLiteral(" NIP           Sprzedaż brutto Zakup brutto Netto 23 % VAT 23 % ")))
        << linie[5].toStdString();
    EXPECT_TRUE(linie[7].contains(QStringLiteral("525-000-00-01        1 230,00     1 000,00     186,99    43,01")))
        << linie[7].toStdString();
    EXPECT_TRUE(linie[8].contains(QStringLiteral("525-000-00-02          -10,00         0,00      -8,13    -1,87")))
        << linie[8].toStdString();
    EXPECT_TRUE(linie[10].contains(QStringLiteral("       1 220,00     1 000,00     178,86    41,14"))) << linie[10].toStdString();
    EXPECT_TRUE(linie[11].contains(QStringLiteral("         -10,00         0,00      -8,13    -1,87"))) << linie[11].toStdString();
    // The same register printed without the margin flag keeps its usual columns.
    k.Marza = false;
    EXPECT_FALSE(raport(k, WydrukNalezny).contains(QStringLiteral("Sprzedaż brutto")));
}

TEST_P(VatRegisterReport, BufferPrintShowsOnlyTheBufferedEntries)
{
    sprzedaz();
    const QString t = raport(kontekst(7, 1, QDate(2014, 3, 1), -1), WydrukNalezny);
    EXPECT_TRUE(t.contains(QStringLiteral("Dokumenty niezaksięgowane (w buforze)")));
    EXPECT_TRUE(t.contains(QStringLiteral("FV/8/2014")));
    EXPECT_FALSE(t.contains(QStringLiteral("FV/1/2014")));
    EXPECT_TRUE(t.contains(QStringLiteral("Liczba dokumentów: 1\n")));
}

TEST_P(VatRegisterReport, SalesProcedureSumsPerRateToTheGrosz)
{
    sprzedaz();
    // Every rate row of the register's set comes; those with amounts, the
    // headings and the totals, in print order, another firm's entry left out.
    const QString posted = wiersze(edit().exec(QStringLiteral("exec RV_RP_RejestrSprzedazy 1, '20140301', '20140331', 7, 0")));
    EXPECT_EQ(posted.count(u'\n') + 1, 44);
    EXPECT_EQ(zKwotami(posted), QStringLiteral("4|1000|1|Dokumenty pierwotne|0|0|0|0|1|2|16500000|2400000\n"
                                               "4|1101|1100|23%|1|1|0|0|1|1|10000000|2300000\n"
                                               "4|1104|1100|8%|4|1|0|0|1|1|1000000|80000\n"
                                               "4|1108|1100|4%|8|1|0|0|1|1|500000|20000\n"
                                               "4|1100|1000|Stawki opodatkowane|0|0|0|0|1|3|11500000|2400000\n"
                                               "4|1115|1190|Zwolnione|15|1|0|0|0|1|5000000|0\n"
                                               "4|1190|1000|Stawki 0%, zwolnione i niepodlegające|0|0|0|0|1|3|5000000|0\n"
                                               "4|1900|1|Razem dokumenty pierwotne|0|0|0|0|1|4|16500000|2400000\n"
                                               "4|2000|1|Dokumenty korygujące|0|0|1|0|1|2|-1000100|-230000\n"
                                               "4|2101|2100|23%|1|1|1|0|1|1|-1000100|-230000\n"
                                               "4|2100|2000|Stawki opodatkowane|0|0|1|0|1|3|-1000100|-230000\n"
                                               "4|2900|1|Razem korekty|0|0|1|0|1|4|-1000100|-230000\n"
                                               "4|1|0|Sprzedaż razem|0|0|0|0|1|7|15499900|2170000"))
        << posted.toStdString();
    // The buffer by the negated firm; dates as dates.
    const QString bufor = wiersze(RV_RP_RejestrSprzedazy(edit(), {-1, QDate(2014, 3, 1), QDate(2014, 3, 31), 7, 1}));
    EXPECT_TRUE(bufor.endsWith(QStringLiteral("4|1|0|Sprzedaż razem|0|0|0|0|1|7|100000|23000"))) << bufor.toStdString();
}

TEST_P(VatRegisterReport, PurchaseRegisterByDeductionMonthSplitsTheDeduction)
{
    rejestr(9, QStringLiteral("Zakupy"), 2);
    const QDate maj(2012, 5, 1);
    // Received in April, deducted in May: it is May's.
    zapis({1, 1, 9, 1, QStringLiteral("Z/1"), QDate(2012, 4, 28), maj, 0, 1,
           {QStringLiteral("N23=200.00"), QStringLiteral("V23=46.00")}});
    zapis({2, 1, 9, 2, QStringLiteral("Z/2"), QDate(2012, 5, 3), maj, 0, 2,
           {QStringLiteral("N23=100.00"), QStringLiteral("V23=23.00"), QStringLiteral("N8=10.00"), QStringLiteral("V8=0.80")}});
    zapis({3, 1, 9, 3, QStringLiteral("Z/3"), QDate(2012, 5, 4), maj, 0, 4, {QStringLiteral("N23=0.01"), QStringLiteral("V23=0.01")}});
    zapis({4, 1, 9, 4, QStringLiteral("Z/4"), QDate(2012, 5, 4), maj, 1, 1, {QStringLiteral("N23=-50.00"), QStringLiteral("V23=-11.50")}});
    zapis({5, 1, 9, 5, QStringLiteral("Z/5"), QDate(2012, 5, 4), QDate(2012, 6, 1), 0, 1, {QStringLiteral("N23=9.00")}});
    const QString sumy = wiersze(edit().exec(QStringLiteral("exec RV_RP_RejestrZakupu 1, '20120501', '20120531', 9")));
    EXPECT_EQ(zKwotami(sumy), QStringLiteral("4|1000|1|Dokumenty pierwotne|0|0|0|7|1|102|2000000|460000|1100000|238000|100|100\n"
                                             "4|1101|1100|23%|1|1|0|7|1|101|2000000|460000|1000000|230000|100|100\n"
                                             "4|1104|1100|8%|4|1|0|2|1|101|0|0|100000|8000|0|0\n"
                                             "4|1100|1000|Stawki opodatkowane|0|0|0|7|1|103|2000000|460000|1100000|238000|100|100\n"
                                             "4|1900|1|Razem dokumenty pierwotne|0|0|0|7|1|103|2000000|460000|1100000|238000|100|100\n"
                                             "4|2000|1|Dokumenty korygujące|0|0|1|1|1|102|-500000|-115000|0|0|0|0\n"
                                             "4|2101|2100|23%|1|1|1|1|1|101|-500000|-115000|0|0|0|0\n"
                                             "4|2100|2000|Stawki opodatkowane|0|0|1|1|1|103|-500000|-115000|0|0|0|0\n"
                                             "4|2900|1|Razem korekty|0|0|1|1|1|103|-500000|-115000|0|0|0|0\n"
                                             "4|1|0|Zakupy razem|0|0|0|7|1|103|1500000|345000|1100000|238000|100|100"))
        << sumy.toStdString();

    // Before 2014 the purchase print reads its period from the slots: the
    // quarter April-June holds all five.
    auto k = kontekst(9, 2, QDate(2012, 5, 1), 1);
    k.KwartalnyVAT = true;
    const QString t = raport(k, PrzedRejestr);
    EXPECT_TRUE(t.startsWith(QStringLiteral("Rejestr zakupu VAT - Zakupy\nOkres: 2012-04-01 - 2012-06-30 (II kwartał roku 2012)\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Liczba dokumentów: 5\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(" częściowe\n")));
    // The period's rates of 2012: 23/8/5 and 0, exempt; no 22 %.
    EXPECT_TRUE(t.contains(QStringLiteral("Netto 23 %")));
    EXPECT_FALSE(t.contains(QStringLiteral("Netto 22 %")));
}

TEST_P(VatRegisterReport, ProcedureArgumentsAreTyped)
{
    const auto blad = [this](const QString& sql) {
        try {
            edit().exec(sql);
        } catch (const qx::db::DbError& e) {
            return e.kind() == qx::db::ErrorKind::Syntax;
        }
        return false;
    };
    EXPECT_TRUE(blad(QStringLiteral("exec RV_RP_RejestrSprzedazy 1, '20140301', '20140331', 7")));
    EXPECT_TRUE(blad(QStringLiteral("exec RV_RP_RejestrSprzedazy 1, 'marzec', '20140331', 7, 0")));
    EXPECT_TRUE(blad(QStringLiteral("exec RV_RP_RejestrZakupu 1.5, '20140301', '20140331', 7")));
    EXPECT_FALSE(blad(QStringLiteral("exec RV_RP_RejestrZakupu 1, '2014-03-01', '20140331', 7")));
}

TEST_P(VatRegisterReport, TransactionListRunsTheListsStatementWithItsValues)
{
    sprzedaz();
    // A value the list binds, apostrophe and all, is never part of the text.
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET KONTRAHENT_NIP = ? WHERE ID = 2"), Params(QVariantList{QStringLiteral("52'5")}));
    auto k = kontekst(7, 1, QDate(2014, 3, 1), 1);
    k.SqlListy = QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = :rejestr AND KONTRAHENT_NIP IN (:nip, :inny)");
    k.WartosciListy = QVariantMap{{QStringLiteral("rejestr"), 7}, {QStringLiteral("nip"), QStringLiteral("52'5")},
                                  {QStringLiteral("inny"), QStringLiteral("525-000-00-01")}};
    k.OpisFiltru = QStringLiteral("NIP");
    k.Podpis = QStringLiteral("Rejestr VAT - Sprzedaż");
    const auto w = WydrukRejestru(k, WydrukListaTransakcji);
    ASSERT_TRUE(w);
    const QString t = TekstTabeli(RaportListyTransakcji(edit(), w->Parametry, false));
    EXPECT_EQ(t, QStringLiteral("Lista transakcji VAT\n"
                                "Rejestr VAT - Sprzedaż\n"
                                "Firma Sp. z o.o.\n"
                                "NIP: 123-456-78-90\n"
                                "Filtr: NIP\n"
                                "\n"
                                "   Nr Data wyst. Obow. pod. Dokument  Kontrahent   NIP              Netto    VAT   Brutto\n"
                                "-----------------------------------------------------------------------------------------\n"
                                "    1 2014-03-04 2014-03-05 FV/1/2014 Kontrahent 1 525-000-00-01 1 100,00 238,00 1 338,00\n"
                                "    2 2014-03-30 2014-03-31 FV/2/2014 Kontrahent 2 52'5            500,00   0,00   500,00\n"
                                "-----------------------------------------------------------------------------------------\n"
                                "Razem                                                            1 600,00 238,00 1 838,00\n"
                                "\n"
                                "Liczba dokumentów: 2\n"))
        << t.toStdString();
    // With categories: every row once under "Bez kategorii" when none is assigned.
    const QString kk = TekstTabeli(RaportListyTransakcji(edit(), w->Parametry, true));
    EXPECT_EQ(kk.count(QStringLiteral("Bez kategorii")), 2) << kk.toStdString();
}

TEST_P(VatRegisterReport, TransactionListByCategoriesCountsEachEntryOnceInItsTotal)
{
    sprzedaz();
    edit().exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES "
                               "(1, 'Region', 1, 1), (2, 'Branża', 1, 1)"));
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) VALUES "
                               "(10, 1, 'Mazowsze'), (20, 2, 'Usługi'), (21, 2, 'Handel')"));
    // Entry 1 in two classifications of one category and one of another,
    // with the categories' marker rows; entry 3 (not listed) classified too.
    edit().exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES "
                               "(1, 20), (1, 21), (1, 10), (1, -1), (1, -2), (3, 10)"));
    auto k = kontekst(7, 1, QDate(2014, 3, 1), 1);
    k.SqlListy = QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = :rejestr AND ID IN (1, 2) AND ID_FIRMY = :firma");
    k.WartosciListy = QVariantMap{{QStringLiteral("rejestr"), 7}, {QStringLiteral("firma"), 1}};
    const auto w = WydrukRejestru(k, WydrukListaTransakcjiKK);
    ASSERT_TRUE(w);
    const QString t = TekstTabeli(RaportListyTransakcji(edit(), w->Parametry, true));
    EXPECT_EQ(t, QStringLiteral(
                     "Lista transakcji VAT według kategorii i klasyfikacji\n"
                     "\n"
                     "Firma Sp. z o.o.\n"
                     "NIP: 123-456-78-90\n"
                     "\n"
                     "Kategoria     Klasyfikacja     Nr Data wyst. Obow. pod. Dokument  Kontrahent   NIP              Netto    VAT   Brutto\n"
                     "---------------------------------------------------------------------------------------------------------------------\n"
                     "Branża        Handel            1 2014-03-04 2014-03-05 FV/1/2014 Kontrahent 1 525-000-00-01 1 100,00 238,00 1 338,00\n"
                     "Razem         Handel                                                                         1 100,00 238,00 1 338,00\n"
                     "Branża        Usługi            1 2014-03-04 2014-03-05 FV/1/2014 Kontrahent 1 525-000-00-01 1 100,00 238,00 1 338,00\n"
                     "Razem         Usługi                                                                         1 100,00 238,00 1 338,00\n"
                     "Region        Mazowsze          1 2014-03-04 2014-03-05 FV/1/2014 Kontrahent 1 525-000-00-01 1 100,00 238,00 1 338,00\n"
                     "Razem         Mazowsze                                                                       1 100,00 238,00 1 338,00\n"
                     "Bez kategorii Bez klasyfikacji  2 2014-03-30 2014-03-31 FV/2/2014 Kontrahent 2 525-000-00-02   500,00   0,00   500,00\n"
                     "Razem         Bez klasyfikacji                                                                 500,00   0,00   500,00\n"
                     "---------------------------------------------------------------------------------------------------------------------\n"
                     "Razem                                                                                        1 600,00 238,00 1 838,00\n"
                     "\n"
                     "Liczba dokumentów: 2\n"))
        << t.toStdString();
}

// The register list's own statement selects only the grid's columns, none of
// them the VAT: both transaction lists still show the register's VAT and gross.
TEST_P(VatRegisterReport, TransactionListsOnTheRegisterListsStatementShowTheRegistersSums)
{
    sprzedaz();
    const TFiltrGlowny filtr = FiltrGlownyRejestru(1, 7);
    const QString lista = ZrodloRejestru(KolumnyRejestru(1, false)) + QStringLiteral(" where ") + filtr.Sql
                          + QStringLiteral(" and DATA_NALICZENIA_VAT between :od and :do");
    QVariantMap wartosci = filtr.Parametry;
    wartosci.insert(QStringLiteral("od"), QDate(2014, 3, 1));
    wartosci.insert(QStringLiteral("do"), QDate(2014, 3, 31));
    const TSumyRejestru sumy = SumyRejestru(edit(), filtr.Sql + QStringLiteral(" and DATA_NALICZENIA_VAT between :od and :do"),
                                            {}, {}, wartosci);
    ASSERT_NE(sumy.Vat, Currency());
    auto k = kontekst(7, 1, QDate(2014, 3, 1), 1);
    k.SqlListy = lista;
    k.WartosciListy = wartosci;
    for (const int wybor : {WydrukListaTransakcji, WydrukListaTransakcjiKK}) {
        const auto w = WydrukRejestru(k, wybor);
        ASSERT_TRUE(w);
        const QString t = TekstTabeli(RaportListyTransakcji(edit(), w->Parametry, wybor == WydrukListaTransakcjiKK));
        const QString razem = t.section(u'\n', -4, -4);
        EXPECT_TRUE(razem.startsWith(QStringLiteral("Razem"))) << t.toStdString();
        EXPECT_TRUE(razem.endsWith(FormatujKwote(sumy.Netto) + u' ' + FormatujKwote(sumy.Vat) + u' '
                                   + FormatujKwote(sumy.Brutto)))
            << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Db, VatRegisterReport, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace register_report_db_test
} // namespace qx::vat
