// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a book entry: the buffer and the right of direct operations, the
// VAT types, the register choice, the settlement at once, the book columns,
// the VAT positions, a failure inside the save and two PostgreSQL users.
#include "book/entry_form/save/entry_save.h"
#include "book/art24d/art24d_state.h"
#include "../../numbering/tests/book_rows.h"
#include "save_rows.h"
#include "../../../vat/entries/tests/entry_amounts_cases.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <QSet>
#include <atomic>
#include <thread>

namespace qx::book::entry_save_test {
namespace {

using qx::book::numbering_test::dodajFirme;
using qx::book::numbering_test::dodajRejestr;
using qx::test::engineName;
using qx::test::engines;

// The tests repeat this id as plain numbers: ID_FIRMY is expected as 1 for a booked entry and -1
// for a buffered one, and the expected document rows begin with "1|". A change here has to be
// carried into those literals.
constexpr int Firma = 1;

// The argument is in grosze, while the amounts read back from the database are in ten-thousandths
// of a zloty, so an expected value is a hundred times the argument: zl(2050) is 20,50 and comes
// back as 205000.
Currency zl(qint64 grosze)
{
    return Currency::fromGrosze(grosze);
}

// A sale of March 2024 into column 7 of a book firm, VAT 23 %.
WierszZapisu sprzedaz(const QString& numer = QStringLiteral("FV/1"))
{
    // Many expected values below rest on this row: net 1000,00 (10000000 in the database), VAT
    // 230,00 (2300000), together 12300000, dated 2024-03-15.
    return save_rows::sprzedaz(Firma, 0, numer);
}

// Common starting point, which each test then bends. The 14-day term keeps an entry open, so
// settlement rows appear only in tests that set TerminDni to 0. The ticked tax-point date lets the
// save draw a register number; without it the number is 0.
OpcjeZapisu opcjeSprzedazy()
{
    OpcjeZapisu o;
    o.IndeksKolumny = 0;
    o.NumerKolumnyZTekstu = 7;
    o.DataNaliczeniaZaznaczona = true;
    o.TerminDni = 14;
    return o;
}

// Each test runs on one engine at a time. The helpers read through the same edit() connection the
// saves use, so they also see rows of a transaction that is still open and will be rolled back.
class EntrySave : public qx::test::ProgramDatabaseTest {
protected:
    // The base SetUp goes first because adding the firm already writes through edit().
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dodajFirme(edit(), Firma, 1, 1, 1, 2024);
    }
    // Variant 1 is a sales register, variant 2 a purchase one. The transfer mode is set by a
    // separate UPDATE after the row is added.
    void rejestr(int id, int wariant, int przeniesienie = 1)
    {
        dodajRejestr(edit(), id, Firma, wariant);
        edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = ? WHERE ID = ?"),
                    qx::db::Params(QVariantList{przeniesienie, id}));
    }
    // One booked sale numbered 4 in the book and 2 in register 10.
    void zapisWczesniejszy()
    {
        // The date lies in the same month as the sale under test, so the next numbers drawn are 5
        // in the book and 3 in the register. Register 10 is added by the callers beforehand.
        numbering_test::Zapis z;
        z.Id = 500;
        z.DataZapisu = QDate(2024, 3, 1);
        z.NrKsiegi = 4;
        z.IdRejestru = 10;
        z.DataNaliczeniaVAT = z.DataZapisu;
        z.NrRejestru = 2;
        numbering_test::dodajZapis(edit(), z);
    }
    // The column name is joined into the SQL because a name cannot be a bound parameter; only the
    // id is bound. A missing row gives a text instead of a null value, so a check with isNull()
    // does not take an absent row for an empty column.
    QVariant pole(int id, const QString& kolumna)
    {
        auto r = edit().exec(QStringLiteral("SELECT ") + kolumna + QStringLiteral(" FROM RV_ZAPIS WHERE ID = ?"),
                             qx::db::Params(QVariantList{id}));
        return r.eof() ? QVariant(QStringLiteral("<brak wiersza>")) : r.value(0);
    }
    // Returns the first column of the first row, used for counts and for single keys. An empty
    // result gives -1, which neither a count nor a drawn key can be.
    qlonglong liczba(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, qx::db::Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

TEST_P(EntrySave, BufferAndTheRightOfDirectOperations)
{
    rejestr(10, 1);
    zapisWczesniejszy();
    // The last four fields are the expected firm, book number, register number and the
    // ZapisDoBufora value in the history. Without the right the firm is negated, yet the numbers 5
    // and 3 and the history value 1 are those of a direct save: only the sign of the firm tells
    // the two rows apart.
    struct Przypadek {
        const char* opis;
        bool doBufora, prawo;
        int wpisany;
        int firma, ksiega, rejestr, historia;
    } przypadki[] = {
        {"direct save draws both numbers", false, true, 0, 1, 5, 3, 1},
        {"a typed book number is kept", false, true, 12, 1, 12, 3, 1},
        {"to the buffer: negated firm, typed number, register 0", true, true, 0, -1, 0, 0, -1},
        {"to the buffer with a typed number", true, true, 9, -1, 9, 0, -1},
        {"no right: buffer, numbered as if booked", false, false, 0, -1, 5, 3, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A transaction per case, rolled back at its end, lets every case reuse key 700 and start
        // again from book number 4 and register number 2.
        edit().begin();
        WierszZapisu w = sprzedaz();
        w.Id = 700;
        OpcjeZapisu o = opcjeSprzedazy();
        o.ZapisDoBufora = p.doBufora;
        o.OperacjeBezposrednie = p.prawo;
        // Zero means that no number was typed: a direct save then draws 5, while the buffer stores
        // the 0 itself. A typed 12 is kept although the next free number is 5.
        o.NumerWpisany = p.wpisany;
        o.Historia = true;
        const WynikZapisu wynik = ZapiszZapis(edit(), w, o);
        EXPECT_EQ(wynik.Id, 700);
        EXPECT_EQ(pole(700, QStringLiteral("ID_FIRMY")).toInt(), p.firma);
        EXPECT_EQ(pole(700, QStringLiteral("NR_ZAPISU_KSIEGI")).toInt(), p.ksiega);
        EXPECT_EQ(pole(700, QStringLiteral("NR_ZAPISU_REJESTRU")).toInt(), p.rejestr);
        // The register itself is stored in the buffer too; only the number within it stays 0
        // there.
        EXPECT_EQ(pole(700, QStringLiteral("ID_REJESTRU_VAT")).toInt(), 10);
        EXPECT_EQ(pole(700, QStringLiteral("KIERUNEK")).toInt(), 1);
        EXPECT_EQ(liczba(QStringLiteral("SELECT ZapisDoBufora FROM RV_HISTORIA WHERE IDOryginalu = 700 "
                                        "AND IDTypu = 8 AND TypOperacji = 1")),
                  p.historia);
        edit().rollback();
    }
    // Nothing is left after the rollbacks, so the save does not commit a transaction its caller
    // has opened.
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 700")), 0);
}

// A money value finer than a grosz is the program's fault: the save says
// so and writes nothing, neither the row nor its settlement nor history.
TEST_P(EntrySave, AnAmountBelowAGroszIsRefusedAndNothingWritten)
{
    rejestr(10, 1);
    // One grosz is 100 raw units, so a raw value not divisible by 100 is too fine: 100050 is
    // 10,0050. The negative case, -5, shows that the sign does not get an amount past the check.
    const struct {
        const char* opis;
        void (*zepsuj)(WierszZapisu& w);
        const char* kwota;   // in the message
    } przypadki[] = {
        {"the net", [](WierszZapisu& w) { w.WartoscNetto = Currency::fromRaw(100050); }, "10,0050"},
        {"a rate's VAT", [](WierszZapisu& w) { w.KwotyStawek[QStringLiteral("V23")] = Currency::fromRaw(2300001); },
         "230,0001"},
        {"the book amount", [](WierszZapisu& w) { w.KwotaZapisu = Currency::fromRaw(-5); }, "-0,0005"},
        {"the margin's sale price", [](WierszZapisu& w) { w.MarzaSprzedaz = Currency::fromRaw(12345); }, "1,2345"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        WierszZapisu w = sprzedaz();
        w.Id = 700;
        // Only one amount is spoiled on an otherwise good row, so the refusal has to come from
        // that field, and the message has to show that amount.
        c.zepsuj(w);
        OpcjeZapisu o = opcjeSprzedazy();
        o.TerminDni = 0;   // settled at once: more rows to leave behind
        o.Historia = true;
        qx::vat::entry_amounts_cases::oczekujOdmowyGroszy([&] { ZapiszZapis(edit(), w, o); }, c.kwota);
        // This test opens no transaction of its own, so depth 0 means the refused save has left
        // none open. The counts can cover whole tables because nothing else is booked here.
        EXPECT_EQ(edit().transactionDepth(), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS")), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK")), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA")), 0);
    }
}

TEST_P(EntrySave, VatTypesDecideRegisterAndPerRateAmounts)
{
    rejestr(10, 1);
    // Index 0 keeps the net and VAT totals but sets BEZ_VAT and drops both the register and the
    // per-rate columns. With many VAT positions the totals of the entry are 0 as well, since the
    // amounts belong to the positions' own rows.
    struct Przypadek {
        const char* opis;
        int indeksTypu;
        bool wiele;
        int rejestr;
        int bezVat;
        qlonglong netto, vat;
        bool stawki;
    } przypadki[] = {
        {"one rate", 1, false, 10, 0, 10000000, 2300000, true},
        {"Brak", 0, false, 0, 1, 10000000, 2300000, false},
        {"Wiele pozycji VAT", 3, true, 0, 0, 0, 0, false},
    };
    // The cases are not rolled back, so each takes a new key and a new document number.
    int id = 800;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszZapisu w = sprzedaz(QStringLiteral("FV/%1").arg(id));
        w.Id = ++id;
        OpcjeZapisu o = opcjeSprzedazy();
        o.IndeksTypuVAT = p.indeksTypu;
        o.WielePozycjiVAT = p.wiele;
        ZapiszZapis(edit(), w, o);
        EXPECT_EQ(pole(id, QStringLiteral("ID_REJESTRU_VAT")).toInt(), p.rejestr);
        EXPECT_EQ(pole(id, QStringLiteral("BEZ_VAT")).toInt(), p.bezVat);
        EXPECT_EQ(pole(id, QStringLiteral("WARTOSC_NETTO")).toLongLong(), p.netto);
        EXPECT_EQ(pole(id, QStringLiteral("WARTOSC_VAT")).toLongLong(), p.vat);
        // NULL and not 0 is required for an entry without per-rate amounts, which is why isNull()
        // is checked before the values.
        EXPECT_EQ(pole(id, QStringLiteral("N23")).isNull(), !p.stawki);
        if (p.stawki) {
            EXPECT_EQ(pole(id, QStringLiteral("N23")).toLongLong(), 10000000);
            EXPECT_EQ(pole(id, QStringLiteral("V23")).toLongLong(), 2300000);
        }
        // Rates the entry does not use stay NULL.
        for (const QString& s : KolumnyStawek())
            if (s != QLatin1String("N23") && s != QLatin1String("V23")) {
                EXPECT_TRUE(pole(id, s).isNull()) << s.toStdString();
            }
    }
}

TEST_P(EntrySave, RegisterChoice)
{
    // The answer -1 stands in cases where the question must not be asked at all. An answer of 0 is
    // a cancelled choice, and 99, which is not on the list, has the same effect. The last field
    // shows that IDDWROZLICZAJACEGO keeps its 77 only when no register is chosen and is written as
    // 0 otherwise.
    struct Przypadek {
        const char* opis;
        QList<int> rejestry;
        int odpowiedz;
        int oczekiwany;
        bool ostrzezenie;
        int dw;   // IDDWROZLICZAJACEGO written
    } przypadki[] = {
        {"one register, no question", {10}, -1, 10, false, 0},
        {"two registers: the chosen one", {10, 11}, 11, 11, false, 0},
        {"two registers: cancelled", {10, 11}, 0, 0, false, 77},
        {"two registers: an answer that is no candidate", {10, 11}, 99, 0, false, 77},
        {"no register: the warning, no register", {}, -1, 0, true, 77},
    };
    int id = 900;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The rollback at the end of the case removes its registers, so the next one can add 10,
        // 11 and 20 again.
        edit().begin();
        for (int r : p.rejestry)
            rejestr(r, 1);
        rejestr(20, 2, 4);       // purchases: never a sale's candidate
        WierszZapisu w = sprzedaz();
        w.Id = ++id;
        w.IdDWRozliczajacego = 77;
        OpcjeZapisu o = opcjeSprzedazy();
        // The register loaded earlier is 11 in every case, yet a single candidate gives 10 and a
        // cancelled choice gives 0: the loaded one is not a fallback.
        o.IdRejestruVATWczytane = 11;
        QList<int> pokazane;
        bool zapytany = false;
        // The callback records what it was offered, so the test can tell whether the question was
        // asked and with which registers.
        o.WybierzRejestr = [&](const QList<RejestrVAT>& lista) {
            zapytany = true;
            for (const RejestrVAT& r : lista)
                pokazane << r.Id;
            return p.odpowiedz;
        };
        QString ostrzezenie;
        o.Ostrzez = [&](const QString& tekst, const QString& tytul) {
            ostrzezenie = tekst;
            EXPECT_EQ(tytul, QStringLiteral("Uwaga!"));
        };
        ZapiszZapis(edit(), w, o);
        EXPECT_EQ(pole(id, QStringLiteral("ID_REJESTRU_VAT")).toInt(), p.oczekiwany);
        EXPECT_EQ(pole(id, QStringLiteral("IDDWROZLICZAJACEGO")).toInt(), p.dw);
        EXPECT_EQ(zapytany, p.rejestry.size() > 1);
        if (zapytany) {
            // The lists are compared with their order, so the candidates have to come as 10, 11,
            // and the purchase register 20 must not be among them.
            EXPECT_EQ(pokazane, p.rejestry);
        }
        // The warning belongs only to the case with no candidate. After a cancelled choice the
        // entry also ends without a register, but the text has to stay empty.
        EXPECT_EQ(ostrzezenie, p.ostrzezenie ? QStringLiteral("Nie zdefiniowano Rejestru do którego mógłby być "
                                                              "przypisany aktualny zapis.")
                                             : QString());
        if (p.oczekiwany == 0) {
            EXPECT_EQ(pole(id, QStringLiteral("NR_ZAPISU_REJESTRU")).toInt(), 0);
        }
        edit().rollback();
    }
}

TEST_P(EntrySave, TermZeroIsSettledAtOnce)
{
    // Settlement at once needs both a term of 0 and an entry subject to settlement. The remainder
    // then falls from 12300000 (1230,00) to 0 and exactly one settlement row appears.
    struct Przypadek {
        const char* opis;
        int termin;
        bool nieRozliczaj;
        qlonglong pozostalo;
        qlonglong rozrachunkow;
    } przypadki[] = {
        {"term 0: settled by the server", 0, false, 0, 1},
        {"term 14: open", 14, false, 12300000, 0},
        {"term 0, not subject to settlement", 0, true, 12300000, 0},
    };
    int id = 1000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszZapisu w = sprzedaz(QStringLiteral("FV/T%1").arg(id));
        w.Id = ++id;
        w.NieRozliczaj = p.nieRozliczaj;
        OpcjeZapisu o = opcjeSprzedazy();
        o.TerminDni = p.termin;
        ZapiszZapis(edit(), w, o);
        // For an entry not subject to settlement only the number of settlement rows is compared,
        // not its remainder.
        if (!p.nieRozliczaj) {
            EXPECT_EQ(pole(id, QStringLiteral("POZOSTALO")).toLongLong(), p.pozostalo);
        }
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = ?"), {id}),
                  p.rozrachunkow);
    }
}

// What a new entry's save writes after its row, in full: the settlement at
// once (its document and settlement row), the remainder, the history entry
// and, in a firm that keeps them by itself, the art. 24d columns as a
// second update would leave them.
TEST_P(EntrySave, ANewEntryWritesItsSettlementHistoryAndArt24dRows)
{
    // The expected text joins the columns of the query below with "|", the document's first and
    // then the settlement's amount, MP90 and AUTO. The document type is 102 for a sale and 2 for a
    // purchase; the two amounts are both the full 12300000.
    struct Przypadek {
        const char* opis;
        bool zakup;
        int termin;
        int auto24d;
        qlonglong pozostalo;
        QString dokument;   // the settling document's row, empty for none
    } przypadki[] = {
        {"a sale paid at once", false, 0, 0, 0,
         QStringLiteral("1|FV/H1|2024-03-15|102|12300000|K|Rozliczenie dokumentu : FV/H1|12300000|0|1")},
        {"a purchase paid at once, art. 24d kept by the firm", true, 0, 1, 0,
         QStringLiteral("1|FV/H2|2024-03-15|2|12300000|K|Rozliczenie dokumentu : FV/H2|12300000|0|1")},
        {"a purchase on a 14-day term, art. 24d kept by the firm", true, 14, 1, 12300000, QString()},
        {"a purchase on a 14-day term", true, 14, 0, 12300000, QString()},
    };
    int id = 2000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        edit().begin();
        // The firm's art. 24d switch is set inside the transaction of the case, so the rollback
        // puts it back before the next one.
        edit().exec(QStringLiteral("UPDATE FIRMA SET RV_AUTO24D = ? WHERE ID_FIRMY = ?"),
                    qx::db::Params(QVariantList{p.auto24d, Firma}));
        // The key starts at 2000, so the first case gets FV/H1 and the second FV/H2, the numbers
        // written in the expected documents. Moving the starting key means changing the 1999 too.
        WierszZapisu w = sprzedaz(QStringLiteral("FV/H%1").arg(id - 1999));
        w.Id = ++id;
        OpcjeZapisu o = save_rows::opcjeSprzedazy();
        o.TerminDni = p.termin;
        // The payment date has to follow the term: 2024-03-15 for term 0 and 2024-03-29 for 14
        // days.
        w.DataPlatnosci = w.DataZapisu.addDays(p.termin);
        // Turns the sale into a purchase: a cost column, no tax-point date, and an invoice
        // received on the booking day.
        if (p.zakup) {
            o.IndeksKolumny = 2;
            o.NumerKolumnyZTekstu = 10;
            o.DataNaliczeniaZaznaczona = false;
            w.DataNaliczeniaVAT = {};
            w.DataOdbioruFaktury = w.DataZapisu;
        }
        ZapiszZapis(edit(), w, o);
        EXPECT_EQ(pole(id, QStringLiteral("POZOSTALO")).toLongLong(), p.pozostalo);
        // All rows found are collected, not just the first, so a second settlement of the same
        // entry would fail the comparison, and so would any row for an entry on a term.
        QStringList dokument;
        for (auto r = edit().exec(QStringLiteral("SELECT d.ID_FIRMY, d.NUMER, d.DATA, d.ID_TYPU, d.KWOTA, d.TYP_PLATNIKA, "
                                                 "d.TYTULEM, r.KWOTA, r.MP90, r.AUTO FROM RV_ROZRACHUNEK r JOIN "
                                                 "RV_DOKUMENT_FINANSOWY d ON d.ID_DOKUMENTU_FINANSOWEGO = "
                                                 "r.ID_DOKUMENTU_FINANSOWEGO WHERE r.ID_ZAPISU = ?"),
                                  qx::db::Params(QVariantList{id}));
             !r.eof(); r.next()) {
            QStringList pola;
            // Field 2 is the document's date. It goes through toDate() so that the text compared
            // does not depend on how the engine's driver returns a date.
            for (int k = 0; k < 10; ++k)
                pola << (k == 2 ? r.value(k).toDate().toString(Qt::ISODate) : r.value(k).toString());
            dokument << pola.join(u'|');
        }
        EXPECT_EQ(dokument, p.dokument.isEmpty() ? QStringList() : QStringList{p.dokument});
        QStringList historia;
        for (auto r = edit().exec(QStringLiteral("SELECT IDTypu, TypOperacji, NrDokumentu, IDWlasciciela, ZapisDoBufora "
                                                 "FROM RV_HISTORIA WHERE IDOryginalu = ?"),
                                  qx::db::Params(QVariantList{id}));
             !r.eof(); r.next())
            historia << QStringLiteral("%1|%2|%3|%4|%5").arg(r.value(0).toInt()).arg(r.value(1).toInt())
                            .arg(r.value(2).toString()).arg(r.value(3).toInt()).arg(r.value(4).toInt());
        // Exactly one history row is expected: type 8, operation 1, the document number, owner 1
        // and ZapisDoBufora 1, the value a direct save leaves.
        EXPECT_EQ(historia, QStringList{QStringLiteral("8|1|%1|1|1").arg(w.NrDokumentu)});
        // Reads the art. 24d state as text: three columns of the entry and the number of its
        // RV_24D rows. The id is bound twice, first for the subquery and then for the entry
        // itself.
        const auto stan24d = [&] {
            auto r = edit().exec(QStringLiteral("SELECT DATAWYKSIEGOWAN, KWOTADOWYKSIEGOWAN, POZOSTALODOWYKSIEGOWAN, "
                                                "(SELECT COUNT(*) FROM RV_24D WHERE ID_ZAPISU = ?) FROM RV_ZAPIS "
                                                "WHERE ID = ?"),
                                 qx::db::Params(QVariantList{id, id}));
            return QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                               r.value(3).toString()};
        };
        const QStringList zapisany = stan24d();
        // A cost of a firm keeping art. 24d has its write-off day at once.
        EXPECT_EQ(!zapisany[0].isEmpty(), p.auto24d == 1 && p.zakup) << zapisany.join(u',').toStdString();
        if (p.auto24d == 1) {
            // Running the update again on the saved entry must change nothing. A difference would
            // mean that the save had left the art. 24d columns or rows unfinished.
            AktualizujOperacje24dZapisu(edit(), id);
            EXPECT_EQ(stan24d(), zapisany);
        }
        edit().rollback();
    }
}

TEST_P(EntrySave, EditedSettledEntryFollowsTheDecision)
{
    // Decision 1 removes the settlement and brings the remainder back to the full 12300000;
    // decision 0 leaves one settlement and a remainder of 0.
    struct Przypadek {
        const char* opis;
        int decyzja;
        qlonglong rozrachunkow;
        qlonglong pozostalo;
    } przypadki[] = {
        {"removed", 1, 0, 12300000},
        {"no decision: kept", 0, 1, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        edit().begin();
        WierszZapisu w = sprzedaz();
        w.Id = 1050;
        OpcjeZapisu o = opcjeSprzedazy();
        o.TerminDni = 0;
        ZapiszZapis(edit(), w, o);
        // The edit has to name the settlement it decides about, so the key written by the first
        // save is read back. The assertion stops the test if there is none, because the query then
        // gives -1.
        const qlonglong rozrachunek =
            liczba(QStringLiteral("SELECT ID FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 1050"));
        ASSERT_GT(rozrachunek, 0);
        // The same row and options are now saved as an edit. TerminDni is still 0, so the count of
        // 0 after a removal also shows that an edit does not settle the entry at once again.
        o.Nowy = false;
        o.MaRozliczenia = true;
        o.DecyzjaRozliczenia = p.decyzja;
        o.IdRozrachunku = int(rozrachunek);
        w.OpisZdarzenia = QStringLiteral("opis zmieniony");
        ZapiszZapis(edit(), w, o);
        EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 1050")),
                  p.rozrachunkow);
        EXPECT_EQ(pole(1050, QStringLiteral("POZOSTALO")).toLongLong(), p.pozostalo);
        // The changed description proves that the entry's row is updated whichever decision is
        // taken.
        EXPECT_EQ(pole(1050, QStringLiteral("OPIS_ZDARZENIA")).toString(), QStringLiteral("opis zmieniony"));
        edit().rollback();
    }
}

TEST_P(EntrySave, ReceiptDateOfTheCashMethod)
{
    // With the box disabled the typed 2024-03-20 is ignored. The date is then booking plus 90
    // days, or the last payment if nothing is left and it came earlier. From 2024-03-15 there are
    // 16 days to the end of March, 30 in April, 31 in May and 13 in June, which gives 2024-06-13.
    struct Przypadek {
        const char* opis;
        bool wylaczona;
        qint64 pozostalo;
        QDate splata;
        QDate oczekiwana;
    } przypadki[] = {
        {"box enabled: as typed", false, 100, QDate(2024, 4, 1), QDate(2024, 3, 20)},
        {"something left: booking + 90 days", true, 100, QDate(2024, 4, 1), QDate(2024, 6, 13)},
        {"paid in full before: the last payment", true, 0, QDate(2024, 4, 1), QDate(2024, 4, 1)},
        {"paid in full later: booking + 90 days", true, 0, QDate(2024, 7, 1), QDate(2024, 6, 13)},
    };
    int id = 1500;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszZapisu w = sprzedaz(QStringLiteral("K/%1").arg(id));
        w.Id = ++id;
        w.DataOdbioruFaktury = QDate(2024, 3, 20);
        OpcjeZapisu o = opcjeSprzedazy();
        o.DataOtrzymaniaWylaczona = p.wylaczona;
        o.PozostaloDoRozliczenia = zl(p.pozostalo);
        o.DataOstatniejSplaty = p.splata;
        ZapiszZapis(edit(), w, o);
        EXPECT_EQ(pole(id, QStringLiteral("DATA_ODBIORU_FAKTURY")).toDate(), p.oczekiwana);
    }
}

TEST_P(EntrySave, BookColumnsAndRatePairs)
{
    // The firm is set to kind 3 for all cases, including those that save with kind 1. The expected
    // columns follow RodzajEwidencji from the options, not the firm's row.
    edit().exec(QStringLiteral("UPDATE FIRMA SET RV_ID_RODZAJU = 3 WHERE ID_FIRMY = ?"),
                qx::db::Params(QVariantList{Firma}));
    // Each field is a column number, an amount and a flag. Only fields with an amount and a true
    // flag are written, packed without gaps: of the first case's six, 1 and 3 stay, while 4 is
    // dropped despite its 9,00 because its flag is false. An advance ignores the split and puts
    // the whole net 1000,00 into one column, here 11, since field 10 is empty.
    struct Przypadek {
        const char* opis;
        int rodzaj, indeks, tekst;
        bool wzor2007;
        QList<PoleKolumny> pola;
        QList<std::pair<int, qlonglong>> pary;
        bool zaliczka;
    } przypadki[] = {
        {"lump sum, many rates: (1, a), (3, b)", 3, 6, 0, false,
         {{1, zl(10001), true}, {2, {}, true}, {3, zl(2050), true}, {4, zl(900), false}, {5, {}, true}, {6, {}, true}},
         {{1, 1000100}, {3, 205000}}, false},
        {"lump sum, one rate: index + 1", 3, 2, 0, false, {}, {{3, 10000000}}, false},
        {"book, 2007 layout: text 13 is column 14", 1, 5, 13, true, {}, {{14, 10000000}}, false},
        {"book, older layout: text 13 stays", 1, 5, 13, false, {}, {{13, 10000000}}, false},
        {"book, purchase in many columns", 1, 9, 0, false,
         {{7, {}, true}, {8, {}, true}, {10, zl(500), true}, {11, {}, true}, {12, zl(700), true}, {13, {}, true},
          {14, {}, true}, {16, zl(100), true}},
         {{10, 50000}, {12, 70000}, {16, 10000}}, false},
        {"book, an advance in many purchase columns: one, 11 without goods", 1, 9, 0, false,
         {{10, {}, true}, {12, zl(700), true}},
         {{11, 10000000}}, true},
        {"book, sale in many columns", 1, 8, 0, false, {{7, zl(300), true}, {8, zl(200), true}},
         {{7, 30000}, {8, 20000}}, false},
    };
    int id = 1100;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszZapisu w = sprzedaz(QStringLiteral("R/%1").arg(id));
        w.Id = ++id;
        OpcjeZapisu o = opcjeSprzedazy();
        o.RodzajEwidencji = p.rodzaj;
        o.IndeksKolumny = p.indeks;
        o.NumerKolumnyZTekstu = p.tekst;
        o.NowyWzorKPiR = p.wzor2007;
        o.Pola = p.pola;
        o.Zaliczka = p.zaliczka;
        ZapiszZapis(edit(), w, o);
        for (int i = 0; i < 6; ++i) {
            // The names are uneven: the first column number is in KOLUMNA, the next in KOLUMNA2 to
            // KOLUMNA6, while the amounts run from WARTOSC_KOLUMNY1 to WARTOSC_KOLUMNY6.
            const QString kolumna = i == 0 ? QStringLiteral("KOLUMNA") : QStringLiteral("KOLUMNA%1").arg(i + 1);
            const QVariant k = pole(id, kolumna);
            const QVariant v = pole(id, QStringLiteral("WARTOSC_KOLUMNY%1").arg(i + 1));
            if (i < p.pary.size()) {
                EXPECT_EQ(k.toInt(), p.pary.at(i).first) << i;
                EXPECT_EQ(v.toLongLong(), p.pary.at(i).second) << i;
            } else {
                // Pairs that are not used have to be NULL in both halves; a 0 would fail.
                EXPECT_TRUE(k.isNull()) << i;
                EXPECT_TRUE(v.isNull()) << i;
            }
        }
    }
}

TEST_P(EntrySave, VehicleCostHasNoBookNumberAndColumnZero)
{
    rejestr(20, 2, 4);
    rejestr(21, 2, 4);
    // Register 20 takes full deduction (1) and partial (2); 21 only partial.
    edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET TRYB_ODLICZENIA = CASE ID WHEN 20 THEN 3 ELSE 2 END"));
    WierszZapisu w = sprzedaz();
    w.Id = 1200;
    // A vehicle id is enough to make the row a cost: the options still describe a sale into column
    // 7, yet the direction becomes 2 and the column 0.
    w.IdSamochodu = 3;
    // Full deduction fits only register 20, so one candidate is left of the two and no question is
    // needed.
    w.OdliczenieVAT = 1;
    OpcjeZapisu o = opcjeSprzedazy();
    o.MiesiacOdliczeniaOkreslony = true;
    o.WariantVAT7 = 1;    // a vehicle cost asks variant 2 whatever the type says
    w.MiesiacOdliczeniaVAT = QDate(2024, 3, 1);
    ZapiszZapis(edit(), w, o);
    EXPECT_EQ(pole(1200, QStringLiteral("KOLUMNA")).toInt(), 0);
    EXPECT_TRUE(pole(1200, QStringLiteral("WARTOSC_KOLUMNY1")).isNull());
    // The book number is NULL here, unlike the 0 of an unnumbered entry in the buffer.
    EXPECT_TRUE(pole(1200, QStringLiteral("NR_ZAPISU_KSIEGI")).isNull());
    EXPECT_EQ(pole(1200, QStringLiteral("KIERUNEK")).toInt(), 2);
    EXPECT_EQ(pole(1200, QStringLiteral("ID_REJESTRU_VAT")).toInt(), 20);
    EXPECT_EQ(pole(1200, QStringLiteral("NR_ZAPISU_REJESTRU")).toInt(), 1);

    // A deduction no register takes: no register, no register number.
    w.Id = 1201;
    // Neither register takes deduction 4. No warning callback is set in these options, and the
    // save still goes through with register 0.
    w.OdliczenieVAT = 4;
    ZapiszZapis(edit(), w, o);
    EXPECT_EQ(pole(1201, QStringLiteral("ID_REJESTRU_VAT")).toInt(), 0);
    EXPECT_EQ(pole(1201, QStringLiteral("NR_ZAPISU_REJESTRU")).toInt(), 0);
}

TEST_P(EntrySave, EditKeepsTheRegisterNumberWhileItsPeriodIsFixed)
{
    rejestr(10, 1);
    zapisWczesniejszy();
    // The loaded number is kept while the tax-point date is ticked. If none was loaded, one is
    // drawn: entry 500 itself still holds 2 in the table, so the draw gives 3. With the box
    // cleared even a loaded 2 becomes 0.
    struct Przypadek {
        const char* opis;
        int wczytany;
        bool ustalony;
        int oczekiwany;
    } przypadki[] = {
        {"kept", 2, true, 2},
        {"none yet: drawn", 0, true, 3},
        {"tax-point box cleared: 0", 2, false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        edit().begin();
        WierszZapisu w = sprzedaz();
        // Key 500 is the entry added by zapisWczesniejszy, so the save has a row to update.
        w.Id = 500;
        OpcjeZapisu o = opcjeSprzedazy();
        o.Nowy = false;
        o.MaRozliczenia = true;
        o.NumerWpisany = 4;
        o.NrZapisuRejestru = p.wczytany;
        o.DataNaliczeniaZaznaczona = p.ustalony;
        ZapiszZapis(edit(), w, o);
        EXPECT_EQ(pole(500, QStringLiteral("NR_ZAPISU_REJESTRU")).toInt(), p.oczekiwany);
        EXPECT_EQ(pole(500, QStringLiteral("NR_ZAPISU_KSIEGI")).toInt(), 4);
        EXPECT_EQ(pole(500, QStringLiteral("NR_DOKUMENTU")).toString(), QStringLiteral("FV/1"));
        edit().rollback();
    }
    // An entry deleted meanwhile is not reported saved.
    WierszZapisu w = sprzedaz();
    w.Id = 4242;
    OpcjeZapisu o = opcjeSprzedazy();
    // No row has key 4242, so the edit finds nothing to update and has to throw instead of
    // returning as if it had saved.
    o.Nowy = false;
    EXPECT_THROW(ZapiszZapis(edit(), w, o), qx::EMessOut);
}

TEST_P(EntrySave, VatPositionsAsChildRowsWithZeroRatesNull)
{
    rejestr(10, 1);
    WierszZapisu w = sprzedaz();
    w.Id = 1300;
    OpcjeZapisu o = opcjeSprzedazy();
    o.IndeksTypuVAT = 3;
    o.WielePozycjiVAT = true;
    PozycjaVAT a;
    a.Id = 1301;
    a.KwotyStawek = {{QStringLiteral("N23"), zl(10000)}, {QStringLiteral("V23"), zl(2300)},
                     {QStringLiteral("N8"), zl(5000)}, {QStringLiteral("V8"), zl(400)}};
    PozycjaVAT b;
    b.Id = 1302;
    // After a position with an amount there, a zero is still NULL.
    b.KwotyStawek = {{QStringLiteral("N23"), {}}, {QStringLiteral("N5"), zl(2000)}, {QStringLiteral("V5"), zl(100)}};
    // The form's own buttons write the positions after the entry is saved.
    const WynikZapisu zapisany = ZapiszZapis(edit(), w, o);
    // The positions take the result of the entry's save, so the entry has to be saved first; its
    // key 1300 becomes their parent key.
    for (const PozycjaVAT& p : {a, b})
        ZapiszPozycjeVAT(edit(), w, zapisany, p);
    // The totals are sums over the rates. Position 1301 has net 100,00 + 50,00 = 150,00, stored as
    // 1500000, and VAT 23,00 + 4,00 = 27,00, stored as 270000.
    struct Oczekiwane {
        int id;
        qlonglong netto, vat;
        QList<std::pair<QString, qlonglong>> stawki;
    } pozycje[] = {
        {1301, 1500000, 270000, {{QStringLiteral("N23"), 1000000}, {QStringLiteral("V23"), 230000},
                                     {QStringLiteral("N8"), 500000}, {QStringLiteral("V8"), 40000}}},
        {1302, 200000, 10000, {{QStringLiteral("N5"), 200000}, {QStringLiteral("V5"), 10000}}},
    };
    for (const auto& p : pozycje) {
        SCOPED_TRACE(p.id);
        EXPECT_EQ(pole(p.id, QStringLiteral("IDDOKUMENTUNADRZEDNEGO")).toInt(), 1300);
        EXPECT_EQ(pole(p.id, QStringLiteral("ID_FIRMY")).toInt(), Firma);
        EXPECT_EQ(pole(p.id, QStringLiteral("KOLUMNA")).toInt(), 0);
        // A position has no book column and no book amount of its own, only its VAT amounts; the
        // document number is taken over from the entry.
        EXPECT_EQ(pole(p.id, QStringLiteral("KWOTA_ZAPISU")).toLongLong(), 0);
        EXPECT_EQ(pole(p.id, QStringLiteral("NR_DOKUMENTU")).toString(), QStringLiteral("FV/1"));
        EXPECT_EQ(pole(p.id, QStringLiteral("WARTOSC_NETTO")).toLongLong(), p.netto);
        EXPECT_EQ(pole(p.id, QStringLiteral("WARTOSC_VAT")).toLongLong(), p.vat);
        EXPECT_EQ(pole(p.id, QStringLiteral("WARTOSC")).toLongLong(), p.netto + p.vat);
        for (const QString& s : KolumnyStawek()) {
            // The value -1 marks a rate not expected for this position. For 1302 that includes
            // N23, which was given as zero and has to be read back as NULL.
            qlonglong oczekiwana = -1;
            for (const auto& st : p.stawki)
                if (st.first == s)
                    oczekiwana = st.second;
            if (oczekiwana < 0) {
                EXPECT_TRUE(pole(p.id, s).isNull()) << s.toStdString();
            } else {
                EXPECT_EQ(pole(p.id, s).toLongLong(), oczekiwana) << s.toStdString();
            }
        }
    }
}

// Texts longer than their columns are cut on a whole character: an emoji
// at the boundary goes whole, a Polish letter stays whole or goes with its
// combining mark.
TEST_P(EntrySave, LongTextsAreCutOnAWholeCharacter)
{
    rejestr(10, 1);
    // The columns take 100 characters, so 99 leave room for exactly one more.
    const QString x99(99, u'x');
    // QString holds this character as two units, so after 99 others it would need places 100 and
    // 101. Cutting at 100 units would leave half of it.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // In the second case the first letter fills place 100 and the next one is dropped. In the
    // third the plain letter would fit alone, but its mark would not, so both go and 99 characters
    // remain.
    struct Przypadek {
        const char* opis;
        QString tekst, zapisany;
    } przypadki[] = {
        {"an emoji across the boundary", x99 + emoji, x99},
        {"a Polish letter at the boundary", x99 + QString::fromUtf8("łą"), x99 + QString::fromUtf8("ł")},
        {"a letter with its combining mark across it", x99 + QStringLiteral("a") + QChar(0x0328), x99},
    };
    int id = 1500;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszZapisu w = sprzedaz();
        w.Id = ++id;
        w.Uwagi = p.tekst;
        w.Uslugi = true;
        w.OpisUslugi = p.tekst;
        ZapiszZapis(edit(), w, opcjeSprzedazy());
        EXPECT_EQ(pole(id, QStringLiteral("UWAGI")).toString(), p.zapisany);
        EXPECT_EQ(pole(id, QStringLiteral("OPISUSLUGI")).toString(), p.zapisany);
    }
}

TEST_P(EntrySave, AFailureInsideTheSaveLeavesNothingOfIt)
{
    rejestr(10, 1);
    // The caller's own transaction holds both saves, which shows whether the failed one can be
    // undone without losing the first.
    edit().begin();
    WierszZapisu pierwszy = sprzedaz(QStringLiteral("FV/A"));
    pierwszy.Id = 1400;
    OpcjeZapisu o = opcjeSprzedazy();
    o.TerminDni = 0;     // settled at once: more rows to leave behind
    o.Historia = true;
    ZapiszZapis(edit(), pierwszy, o);
    // The second save fails after its row, numbers, settlement and history.
    WierszZapisu drugi = sprzedaz(QStringLiteral("FV/B"));
    drugi.Id = 1401;
    OpcjeZapisu zAwaria = o;
    // Called inside the save just before it is confirmed, so the exception arrives when all its
    // rows are already written.
    zAwaria.QX_TEST_PrzedZatwierdzeniem = [] {
        throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("awaria"));
    };
    EXPECT_THROW(ZapiszZapis(edit(), drugi, zAwaria), qx::db::DbError);
    // The failed save has undone its own part and left the caller's transaction open. This is an
    // assertion because the commit below needs that transaction.
    ASSERT_EQ(edit().transactionDepth(), 1);
    edit().commit();
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 1401")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 1401")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA WHERE IDOryginalu = 1401")), 0);
    // The first entry keeps its book number and its settlement, so undoing the second save did not
    // reach beyond it.
    EXPECT_EQ(pole(1400, QStringLiteral("NR_ZAPISU_KSIEGI")).toInt(), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 1400")), 1);

    // The caller's rollback takes the whole save back.
    edit().begin();
    WierszZapisu trzeci = sprzedaz(QStringLiteral("FV/C"));
    trzeci.Id = 1402;
    // This save succeeds, and its rows vanish only because the caller rolls back.
    ZapiszZapis(edit(), trzeci, o);
    edit().rollback();
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 1402")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 1402")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA WHERE IDOryginalu = 1402")), 0);
}

// Each entry in a transaction of its own; from key 0 on each draws its key
// and is settled at once.
void zapiszWiele(qx::db::Database& db, int pierwszyId, int ile, std::atomic<int>& bledy)
{
    // Each thread works on the connection of its own session; the fixture's edit() is not used
    // here.
    auto& c = db.connection(qx::db::LogicalConnection::Edit);
    for (int i = 0; i < ile; ++i) {
        // An exception leaving a thread's function would end the whole program, so failures are
        // counted and judged after the threads have finished.
        try {
            qx::db::Transaction t(c);
            WierszZapisu w = sprzedaz(QStringLiteral("FV/%1").arg(pierwszyId + i));
            // Given keys keep the sessions apart, for example 3000 to 3039 and 4000 to 4039, so
            // that they compete only for numbers. Key 0 makes the save draw the key as well.
            w.Id = pierwszyId == 0 ? 0 : pierwszyId + i;
            // The days run from 1 to 28 and start again, so every entry stays in March 2024 and
            // all of them draw from the same month. The tax-point and income dates follow the
            // booking date.
            w.DataZapisu = QDate(2024, 3, 1 + i % 28);
            w.DataNaliczeniaVAT = w.DataZapisu;
            w.DataUzyskaniaPrzychodu = w.DataZapisu;
            OpcjeZapisu o = opcjeSprzedazy();
            if (pierwszyId == 0)
                o.TerminDni = 0;
            ZapiszZapis(c, w, o);
            t.commit();
        } catch (const std::exception&) {
            ++bledy;
        }
    }
}

// Two sessions saving at the same time; none of their saves fails.
void zapiszRownoczesnie(qx::db::Database& a, qx::db::Database& b, int pierwszyA, int pierwszyB, int ile)
{
    // Atomic because both threads add to it. It is read only after both joins, when no thread can
    // change it any more.
    std::atomic<int> bledy{0};
    std::thread ta([&] { zapiszWiele(a, pierwszyA, ile, bledy); });
    std::thread tb([&] { zapiszWiele(b, pierwszyB, ile, bledy); });
    ta.join();
    tb.join();
    EXPECT_EQ(bledy.load(), 0);
}

TEST_P(EntrySave, TwoUsersSavingIntoOneMonthGetDistinctNumbers)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    rejestr(10, 1);
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    zapiszRownoczesnie(*a, *b, 3000, 4000, 40);
    QSet<int> ksiega;
    QSet<int> rejestr;
    for (auto r = edit().exec(QStringLiteral("SELECT NR_ZAPISU_KSIEGI, NR_ZAPISU_REJESTRU FROM RV_ZAPIS")); !r.eof();
         r.next()) {
        ksiega.insert(r.value(0).toInt());
        rejestr.insert(r.value(1).toInt());
    }
    // Two sessions with 40 entries each make 80. A repeated number would shrink the set and a
    // skipped one would bring in a value above 80, so equality with 1 to 80 rules out both
    // duplicates and gaps.
    QSet<int> oczekiwane;
    for (int i = 1; i <= 80; ++i)
        oczekiwane.insert(i);
    EXPECT_EQ(ksiega, oczekiwane);
    EXPECT_EQ(rejestr, oczekiwane);
}

// Both users' entries settled at once: every entry, document and settlement
// row with a key of its own, and no user waiting on the other for good.
TEST_P(EntrySave, TwoUsersDrawTheKeysOfEntriesSettledAtOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    rejestr(10, 1);
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    // Starting from key 0 makes both sessions draw entry, document and settlement keys at the same
    // time. PostgreSQL ends a deadlock by failing one of the transactions, which would show as a
    // failed save.
    zapiszRownoczesnie(*a, *b, 0, 0, 30);
    // Two sessions with 30 entries each give 60 of everything. The last count also requires a
    // remainder of 0, so every entry has really been settled.
    for (const char* sql : {"SELECT COUNT(DISTINCT ID) FROM RV_ZAPIS", "SELECT COUNT(DISTINCT ID) FROM RV_ROZRACHUNEK",
                            "SELECT COUNT(DISTINCT ID_DOKUMENTU_FINANSOWEGO) FROM RV_DOKUMENT_FINANSOWY",
                            "SELECT COUNT(*) FROM RV_ZAPIS WHERE POZOSTALO = 0"})
        EXPECT_EQ(liczba(QString::fromLatin1(sql)), 60) << sql;
}

// Runs every test of the fixture once for each engine that engines() gives, with engineName
// supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, EntrySave, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::entry_save_test
