// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections on both engines: the corrected document found by its typed
// number under the book's rule (booked on or before) and the register's
// (sales issued, purchases received on or before, purchases of the
// counterparty only), bound as typed; the pick in the register list with the
// moves of advances and settlements inside the form's transaction; the
// correction notes of an entry.
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/program_database.h"
#include "vat/entries/corrections.h"
#include "vat/entries/model.h"

namespace qx::vat {
namespace corrections_db_test {
namespace {

using qx::db::Params;

// Id of the correction's own entry. It goes into the criteria as the entry to leave out, and into
// the pick as the entry that takes over advances and settlements, so no other inserted row may use
// it.
constexpr int Korekta = 50;

// A row for RV_ZAPIS whose defaults describe a sale to counterparty 7 in firm 1, dated a fortnight
// before the 15 March limit set in kryteria(). The tests fill it by position, as in {1, "FV/1", 1,
// 8, ...}, so reordering fields of the same type would compile and quietly swap their values.
struct WpisKorekty {
    int Id = 0;
    QString Numer;
    // 1 is a sale, 2 a purchase; the direction decides whether the counterparty limits the lookup
    // and which date the register's rule compares.
    int Kierunek = 1;
    int IdKontrahenta = 7;
    // The booking date, the only one the book's rule looks at; the next two serve the register's
    // rule, issue for sales and receipt for purchases.
    QDate Zapisu = QDate(2024, 3, 1);
    QDate Wystawienia = QDate(2024, 3, 1);
    QDate Odbioru = QDate(2024, 3, 1);
    // Kept last so that rows of firm 1 can omit it. The lookup test passes -1 for an entry still
    // in the buffer and 2 for another firm.
    int IdFirmy = 1;
};

class RegisterCorrections : public qx::test::ProgramDatabaseTest {
protected:
    // Inserts one entry through bound parameters, so numbers containing apostrophes are stored
    // exactly as given. The register id is fixed at 3.
    void wpis(const WpisKorekty& w)
    {
        // The columns put the firm second and the number third, unlike the struct, where the firm
        // is last. The value list follows the columns, so a change to either list has to be made
        // in both.
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, ID_KONTRAHENTA,"
                                   " DATA_ZAPISU, DATA_WYSTAWIENIA_FAKTURY, DATA_ODBIORU_FAKTURY, ID_REJESTRU_VAT)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, 3)"),
                    Params(QVariantList{w.Id, w.IdFirmy, w.Numer, w.Kierunek, w.IdKontrahenta, w.Zapisu, w.Wystawienia,
                                        w.Odbioru}));
    }
    // Builds lookup criteria for a correction of firm 1 dated 15 March 2024. The defaults describe
    // a real correction for counterparty 7, and a case overrides only what it is about.
    static KryteriaPierwotnego kryteria(DataPierwotnego rodzaj, int kierunek, const QString& numer,
                                        int kontrahent = 7, bool korekta = true)
    {
        KryteriaPierwotnego k;
        k.Korekta = korekta;
        k.Numer = numer;
        // The correction must not find itself: KOR/1 is dated 15 March and meets every other
        // condition, yet its case expects -1.
        k.IdZapisu = Korekta;
        k.IdFirmy = 1;
        k.Kierunek = kierunek;
        k.RodzajDaty = rodzaj;
        k.Data = QDate(2024, 3, 15);
        k.IdKontrahenta = kontrahent;
        return k;
    }
};

// Each case expects either the id of the one matching entry or a code: -1 when nothing matches, -2
// when several entries share the number, 0 when there is nothing to look up because the entry is
// no correction or its number is blank.
TEST_P(RegisterCorrections, LookupByTheTypedNumberUnderBothRules)
{
    const auto w = [this](int id, const char* numer, int kierunek, int kontrahent, QDate zapisu, QDate wystawienia,
                          QDate odbioru, int firma = 1) {
        wpis({id, QString::fromUtf8(numer), kierunek, kontrahent, zapisu, wystawienia, odbioru, firma});
    };
    // The criteria are dated m15, so m1 lies within the limit and m16 is the first day beyond it.
    const QDate m1(2024, 3, 1), m15(2024, 3, 15), m16(2024, 3, 16);
    w(1, "FV/1'A", 1, 7, m1, m1, m1);
    // This row and the next share a number but not a counterparty. Sales ignore the counterparty,
    // so FV/2 is ambiguous (-2) even when the register case asks for counterparty 9, who has no
    // entry at all.
    w(2, "FV/2", 1, 7, m1, m1, m1);
    w(3, "FV/2", 1, 8, m1, m1, m1);
    w(4, "FZ/4", 2, 7, m1, m1, m1);
    // Same dates as FZ/4 but counterparty 8, so only the counterparty condition on purchases can
    // keep it out of a search for 7.
    w(5, "FZ/5", 2, 8, m1, m1, m1);
    w(6, "FV/6", 1, 7, m16, m16, m16);
    w(7, "FV/7", 1, 7, m1, m1, m1, -1);
    w(8, "FV/8", 1, 7, m1, m1, m1, 2);
    w(Korekta, "KOR/1", 1, 7, m15, m15, m15);
    // Pasted into the SQL text, this number would make the condition true for every row. Bound as
    // a value it equals one stored number, so the lookup must return 9 and not -2.
    w(9, "' OR '1'='1", 1, 7, m1, m1, m1);
    // Booked late but issued early, and the other way round.
    w(10, "FV/10", 1, 8, m16, m1, m16);
    // Entries 10 and 11 have opposite booking and issue dates, so each is found under exactly one
    // rule: 10 by the register's, 11 by the book's. A rule reading the wrong date would swap the
    // results.
    w(11, "FV/11", 1, 8, m1, m16, m1);
    // A purchase received late but issued early, and the other way round.
    w(12, "FZ/12", 2, 7, m1, m1, m16);
    // Issued on the 16th but received on the 1st, so the register's rule finds it; FZ/12 is the
    // reverse and is not found. Purchases are therefore judged by receipt alone.
    w(13, "FZ/13", 2, 7, m16, m16, m1);
    // K selects the book's rule by booking date, R the register's rule by the document's dates.
    const DataPierwotnego K = DataPierwotnego::Zapisu, R = DataPierwotnego::Dokumentu;
    struct Przypadek {
        const char* opis;
        DataPierwotnego rodzaj;
        bool korekta;
        int kierunek, kontrahent;
        QString numer;
        int wynik;
    } przypadki[] = {
        {"an apostrophe is found as typed", K, true, 1, 7, QStringLiteral("FV/1'A"), 1},
        {"blanks around the number are trimmed", R, true, 1, 7, QStringLiteral("  FV/1'A "), 1},
        {"a quoted condition is a number like any", K, true, 1, 7, QStringLiteral("' OR '1'='1"), 9},
        {"a quoted condition that matches nothing", R, true, 1, 7, QStringLiteral("x' OR ''='"), -1},
        {"two sales of one number, any counterparty", K, true, 1, 7, QStringLiteral("FV/2"), -2},
        {"two sales of one number in a register too", R, true, 1, 9, QStringLiteral("FV/2"), -2},
        {"a purchase of the counterparty", R, true, 2, 7, QStringLiteral("FZ/4"), 4},
        {"a purchase of another counterparty", R, true, 2, 7, QStringLiteral("FZ/5"), -1},
        {"a sale is no purchase", K, true, 2, 7, QStringLiteral("FV/2"), -1},
        {"dated after the correction", K, true, 1, 7, QStringLiteral("FV/6"), -1},
        {"issued after the correction", R, true, 1, 7, QStringLiteral("FV/6"), -1},
        {"waiting in the buffer", R, true, 1, 7, QStringLiteral("FV/7"), -1},
        {"of another firm", K, true, 1, 7, QStringLiteral("FV/8"), -1},
        {"the correction itself", R, true, 1, 7, QStringLiteral("KOR/1"), -1},
        {"not a correction", R, false, 1, 7, QStringLiteral("FV/2"), 0},
        {"no number", K, true, 1, 7, QStringLiteral("   "), 0},
        {"book: booked after, issued before", K, true, 1, 7, QStringLiteral("FV/10"), -1},
        {"register: issued before, booked after", R, true, 1, 7, QStringLiteral("FV/10"), 10},
        {"book: booked before, issued after", K, true, 1, 7, QStringLiteral("FV/11"), 11},
        {"register: issued after, booked before", R, true, 1, 7, QStringLiteral("FV/11"), -1},
        {"register purchase: received after", R, true, 2, 7, QStringLiteral("FZ/12"), -1},
        {"register purchase: received before, issued after", R, true, 2, 7, QStringLiteral("FZ/13"), 13},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(ZnajdzDokumentPierwotny(edit(), kryteria(p.rodzaj, p.kierunek, p.numer, p.kontrahent, p.korekta)),
                  p.wynik);
    }
}

// Shows which form date becomes the limit: the issue date for a sale, the receipt date for a
// purchase. The other date is set so that using it by mistake would turn the expected result
// round.
TEST_P(RegisterCorrections, TheFormLooksUpByItsIssueOrReceiptDate)
{
    // Belongs to counterparty 8 while the form holds 7; it is still found, because sales are not
    // limited to the counterparty.
    wpis({1, QStringLiteral("FV/1"), 1, 8, QDate(2024, 3, 1), QDate(2024, 3, 10), QDate(2024, 3, 1)});
    wpis({2, QStringLiteral("FZ/2"), 2, 7, QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2024, 3, 10)});
    FormularzZapisuRejestru f;
    f.Korekta = true;
    f.IdKontrahenta = 7;
    // Works on the shared form by reference, so whatever it does not set, such as Korekta, carries
    // over from one call to the next.
    const auto znajdz = [&](int kierunek, const char* numer, QDate wystawienia, QDate otrzymania) {
        f.Kierunek = kierunek;
        f.NumerPierwotnego = QString::fromUtf8(numer);
        f.DataWystawienia = wystawienia;
        f.DataOtrzymania = otrzymania;
        // A buffered entry's firm id is negative; the lookup takes the firm's.
        return ZnajdzDokumentPierwotny(edit(), KryteriaPierwotnegoRejestru(f, Korekta, -1));
    };
    // Issued on 10 March with a limit of 10 March: the limit day itself counts. The receipt date
    // of 1 January would have excluded the entry.
    EXPECT_EQ(znajdz(1, "FV/1", QDate(2024, 3, 10), QDate(2024, 1, 1)), 1);
    // One day earlier the entry falls outside, although the receipt date in December would have
    // let it in.
    EXPECT_EQ(znajdz(1, "FV/1", QDate(2024, 3, 9), QDate(2024, 12, 1)), -1);
    EXPECT_EQ(znajdz(2, "FZ/2", QDate(2024, 1, 1), QDate(2024, 3, 10)), 2);
    EXPECT_EQ(znajdz(2, "FZ/2", QDate(2024, 12, 1), QDate(2024, 3, 9)), -1);
    // The same arguments found entry 2 above; without the correction flag the answer is 0, not -1.
    f.Korekta = false;
    EXPECT_EQ(znajdz(2, "FZ/2", QDate(2024, 1, 1), QDate(2024, 3, 10)), 0);
}

// The corrected invoice settles an advance and has a payment.
class RegisterCorrectionPick : public RegisterCorrections {
protected:
    void SetUp() override
    {
        RegisterCorrections::SetUp();
        wpis({1, QStringLiteral("FV/1")});
        wpis({2, QStringLiteral("FV/2")});
        wpis({Korekta, QStringLiteral("KOR/1"), 1, 7, QDate(2024, 3, 15), QDate(2024, 3, 15), QDate(2024, 3, 15)});
        // Advance 3 points to invoice 1 through IDFRYKONCOWEJ. That link is what an accepted pick
        // moves to the correction.
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, ID_KONTRAHENTA,"
                                   " STATUS_ZALICZKI, IDFRYKONCOWEJ) VALUES (3, 1, 'ZAL/1', 1, 7, 3, 1)"));
        edit().exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (1, 1, 1, 500000)"));
        f.Rejestr.Id = 4;
        f.Kierunek = 1;
        f.Korekta = true;
        f.IdKontrahenta = 7;
        // One day before the date stored for the correction, so the test can tell that the list
        // receives the form's date and not the one in the database.
        f.DataWystawienia = QDate(2024, 3, 14);
        // The three steps stand in for the list, the question and the message. They record what
        // they are given and read wybrany and tak at call time, so a test can change the answers
        // between two picks.
        kroki.Wybierz = [this](const ParametryWyboruPierwotnego& p, int biezacy) {
            parametry << p;
            biezace << biezacy;
            return wybrany;
        };
        kroki.Pytaj = [this](const QString& p) {
            pytania << p;
            return tak;
        };
        kroki.Informuj = [this](const QString& i) { informacje << i; };
    }
    // Writes the links as text, "Z id status final-invoice" for entries and "R id entry" for
    // settlements. Both queries are ordered by id, so two snapshots are equal when no link has
    // changed.
    QStringList migawka()
    {
        QStringList w;
        for (auto r = edit().exec(QStringLiteral("SELECT ID, STATUS_ZALICZKI, IDFRYKONCOWEJ FROM RV_ZAPIS ORDER BY ID"));
             !r.eof(); r.next())
            w << QStringLiteral("Z %1 %2 %3").arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toInt());
        for (auto r = edit().exec(QStringLiteral("SELECT ID, ID_ZAPISU FROM RV_ROZRACHUNEK ORDER BY ID")); !r.eof();
             r.next())
            w << QStringLiteral("R %1 %2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
        return w;
    }
    FormularzZapisuRejestru f;
    KrokiWyboruPierwotnegoRejestru kroki;
    // What the list returns: an entry's id, 0 for closing it without a choice, or an id that is
    // not in the table, such as 999.
    int wybrany = 1;
    bool tak = true;
    QList<ParametryWyboruPierwotnego> parametry;
    QList<int> biezace;
    QStringList pytania, informacje;
};

// The moves are written on the caller's transaction and not committed by the pick; otherwise the
// rollback at the end could not bring back the first snapshot.
TEST_P(RegisterCorrectionPick, PickMovesAdvancesAndSettlementsInsideTheTransaction)
{
    const QStringList przed = migawka();
    edit().begin();
    EXPECT_EQ(WybierzDokumentPierwotnyRejestru(edit(), f, Korekta, QStringLiteral("5260250274"), kroki),
              WynikWyboruPierwotnegoRejestru::Wybrano);
    ASSERT_EQ(parametry.size(), 1);
    EXPECT_EQ(parametry.at(0).NrRejestruVAT, 4);
    EXPECT_EQ(parametry.at(0).DataDokumentuKorygujacego, QDate(2024, 3, 14));
    EXPECT_EQ(parametry.at(0).NIPKontrahenta, QStringLiteral("5260250274"));
    EXPECT_EQ(parametry.at(0).IDBiezacegoZapisu, Korekta);
    // The list opens on the original the form held before the pick: 0 here, -1 in the test that
    // sets IdPierwotnego to -1.
    EXPECT_EQ(biezace, QList<int>{0});
    // Advances are asked about first, settlements second, each with its own question.
    EXPECT_EQ(pytania, (QStringList{TekstPierwotnyMaZaliczki(), TekstPierwotnyMaRozrachunki()}));
    EXPECT_TRUE(informacje.isEmpty());
    EXPECT_EQ(f.IdPierwotnego, 1);
    EXPECT_EQ(f.NumerPierwotnego, QStringLiteral("FV/1"));
    const QStringList po = migawka();
    // Advance 3 keeps its status 3 and only its final invoice changes, from 1 to 50; settlement 1
    // likewise goes from entry 1 to 50.
    EXPECT_TRUE(po.contains(QStringLiteral("Z 3 3 50"))) << po.join(u',').toStdString();
    EXPECT_TRUE(po.contains(QStringLiteral("R 1 50"))) << po.join(u',').toStdString();
    edit().rollback();
    EXPECT_EQ(migawka(), przed);
}

// A refusal does not cancel the pick: the form still takes original 1 and the result is Wybrano.
// Only the links stay where they were, with one message for each refused question.
TEST_P(RegisterCorrectionPick, DecliningBothKeepsTheLinksAndSaysSoTwice)
{
    tak = false;
    const QStringList przed = migawka();
    EXPECT_EQ(WybierzDokumentPierwotnyRejestru(edit(), f, Korekta, QString(), kroki),
              WynikWyboruPierwotnegoRejestru::Wybrano);
    EXPECT_EQ(pytania.size(), 2);
    EXPECT_EQ(informacje, (QStringList{QStringLiteral("Odmowa została odnotowana w bazie programu."),
                                       QStringLiteral("Odmowa została odnotowana w bazie programu.")}));
    EXPECT_EQ(f.IdPierwotnego, 1);
    EXPECT_EQ(migawka(), przed);
}

TEST_P(RegisterCorrectionPick, NoCounterpartyNoPickOrAGoneEntryChangeNothing)
{
    // Marker values that a pick would overwrite; finding them intact after three failed attempts
    // shows that the form was left alone.
    f.NumerPierwotnego = QStringLiteral("typed");
    f.IdPierwotnego = -1;
    const QStringList przed = migawka();
    f.IdKontrahenta = 0;
    EXPECT_EQ(WybierzDokumentPierwotnyRejestru(edit(), f, Korekta, QString(), kroki),
              WynikWyboruPierwotnegoRejestru::BrakKontrahenta);
    EXPECT_TRUE(parametry.isEmpty());   // the list is not opened
    f.IdKontrahenta = 7;
    wybrany = 0;
    EXPECT_EQ(WybierzDokumentPierwotnyRejestru(edit(), f, Korekta, QString(), kroki),
              WynikWyboruPierwotnegoRejestru::Anulowano);
    // No entry has this id, as when the chosen row was deleted while the list was open.
    wybrany = 999;
    EXPECT_EQ(WybierzDokumentPierwotnyRejestru(edit(), f, Korekta, QString(), kroki),
              WynikWyboruPierwotnegoRejestru::BrakZapisu);
    // Two openings for three attempts: the one without a counterparty stopped before the list.
    EXPECT_EQ(biezace, (QList<int>{-1, -1}));
    EXPECT_EQ(f.IdPierwotnego, -1);
    EXPECT_EQ(f.NumerPierwotnego, QStringLiteral("typed"));
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(migawka(), przed);
    EXPECT_EQ(TekstBrakKontrahentaPierwotnego(),
              QStringLiteral("Przed wyborem dokumentu pierwotnego należy wybrać kontrahenta!"));

    // An original with nothing linked asks nothing.
    wybrany = 2;
    EXPECT_EQ(WybierzDokumentPierwotnyRejestru(edit(), f, Korekta, QString(), kroki),
              WynikWyboruPierwotnegoRejestru::Wybrano);
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(f.NumerPierwotnego, QStringLiteral("FV/2"));
}

// For a position with a parent document the list gets the position's own register, 6, instead of
// the form's register, 4. Closing the list with 0 is enough, since only its parameters are
// examined.
TEST_P(RegisterCorrectionPick, AVatPositionPicksInItsOwnRegister)
{
    f.IdDokumentuNadrzednego = 30;
    f.IdRejestruPozycji = 6;
    wybrany = 0;
    WybierzDokumentPierwotnyRejestru(edit(), f, Korekta, QString(), kroki);
    ASSERT_EQ(parametry.size(), 1);
    EXPECT_EQ(parametry.at(0).NrRejestruVAT, 6);
}

TEST_P(RegisterCorrections, CorrectionNotesOfAnEntry)
{
    EXPECT_EQ(CzyMaNotyKorygujace(edit(), 1), 0);
    EXPECT_TRUE(NotyKorygujaceZapisu(edit(), 1).isEmpty());
    const auto nota = [&](int id, int zapis, const QString& numer, QDate data) {
        edit().exec(QStringLiteral("INSERT INTO RV_NOTY_KORYGUJACE (ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA)"
                                   " VALUES (?, ?, ?, ?)"),
                    Params(QVariantList{id, zapis, numer, data}));
    };
    // The notes are inserted with the later one first, so the expected order, NK/1 before NK/2,
    // cannot come from the ids.
    nota(1, 1, QStringLiteral("NK/2"), QDate(2024, 4, 2));
    nota(2, 1, QStringLiteral("NK/1"), QDate(2024, 4, 1));
    // A note of entry 2, which must not appear in the list of entry 1.
    nota(3, 2, QStringLiteral("NK/3"), QDate(2024, 4, 1));
    // Entry 1 has two notes, yet the answer is 1: a flag, not a count.
    EXPECT_EQ(CzyMaNotyKorygujace(edit(), 1), 1);
    EXPECT_EQ(CzyMaNotyKorygujace(edit(), Korekta), 0);
    const QList<NotaKorygujaca> noty = NotyKorygujaceZapisu(edit(), 1);
    ASSERT_EQ(noty.size(), 2);
    EXPECT_EQ(noty.at(0).Numer, QStringLiteral("NK/1"));
    EXPECT_EQ(noty.at(0).DataWystawienia, QDate(2024, 4, 1));
    EXPECT_EQ(noty.at(1).Id, 1);
}

INSTANTIATE_TEST_SUITE_P(Db, RegisterCorrections, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
// The derived fixture is a suite of its own in GoogleTest and does not inherit the instantiation
// above; without this line its tests would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Db, RegisterCorrectionPick, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace corrections_db_test
} // namespace qx::vat
