// SPDX-License-Identifier: GPL-3.0-or-later
// The corrected entry: the pick in the book list with the moves of its
// advances and settlements to the correction inside the form's transaction,
// and the answers No. The lookup by number and the notes are the register
// entry form's too (src/vat/entries/tests/corrections_db_test.cpp).
#include "book/entry_form/corrections/original_document.h"
#include "corrections_rows.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/program_database.h"

namespace qx::book::corrections_original_test {
namespace {

using qx::book::corrections_test::dodajRozrachunek;
using qx::book::corrections_test::dodajWpis;
using qx::book::corrections_test::migawka;
using qx::book::corrections_test::stanZaliczki;
using qx::book::corrections_test::Wpis;
using qx::test::engineName;
using qx::test::engines;

// The id of the correcting entry. It turns up again in the expected snapshots, as in "R 1 50" and
// "3/50", wherever a link has moved to the correction.
constexpr int Korekta = 50;

class OriginalDocument : public qx::test::ProgramDatabaseTest {
protected:
    // The defaults describe an entry that may be corrected: same firm, direction and contractor as
    // in kontekst(), dated two weeks before the correction. A test changes one argument to make an
    // entry fail one condition.
    void wpis(int id, const QString& numer, int kierunek = 1, int kontrahent = 7, QDate data = QDate(2024, 3, 1),
              int firma = 1)
    {
        Wpis w;
        w.Id = id;
        w.Numer = numer;
        w.Kierunek = kierunek;
        w.IdKontrahenta = kontrahent;
        w.Data = data;
        w.IdFirmy = firma;
        dodajWpis(edit(), w);
    }
    // The context of entry 50 opened for editing. The direction and contractor given here must
    // match those of the rows a test expects to find.
    static KontekstKorekty kontekst(int kierunek = 1, int kontrahent = 7)
    {
        KontekstKorekty k;
        k.IdZapisu = Korekta;
        k.Edycja = true;
        k.IdFirmy = 1;
        k.Kierunek = kierunek;
        k.DataZapisu = QDate(2024, 3, 15);
        k.IdKontrahenta = kontrahent;
        return k;
    }
};

// Each unsuitable row differs from the suitable entry 1 in one point: entry 2 is dated a day after
// the correction, 3 has another contractor and 4 the other direction.
TEST_P(OriginalDocument, TheBrowsersConditionLeavesOutTheEntryAndLaterOnes)
{
    wpis(1, QStringLiteral("FV/1"));
    wpis(2, QStringLiteral("FV/2"), 1, 7, QDate(2024, 3, 16));
    wpis(3, QStringLiteral("FV/3"), 1, 8);
    wpis(4, QStringLiteral("FZ/4"), 2);
    wpis(Korekta, QStringLiteral("KOR/1"), 1, 7, QDate(2024, 3, 15));
    // Runs the generated condition against the real table, so its SQL and its parameters are
    // checked together on both engines.
    const auto ids = [&](const KontekstKorekty& k) {
        return corrections_test::idsWarunku(edit(), WarunekWyboruPierwotnego(k));
    };
    EXPECT_EQ(ids(kontekst()), QList<int>{1});
    KontekstKorekty nowy = kontekst();
    nowy.Edycja = false;
    // For a new entry there is no own id to leave out, so row 50 passes. It carries the same date
    // as the context, which shows that the date limit includes the day itself.
    EXPECT_EQ(ids(nowy), (QList<int>{1, Korekta}));
    // With direction 2 the sales drop out and the purchase, entry 4, is the one left.
    EXPECT_EQ(ids(kontekst(2)), QList<int>{4});
}

// Adds to the corrected entry 1 the two kinds of links a pick can move: advance 2, which names it
// as its final invoice, and settlement 1. The dialogs are replaced by functions that record their
// input and return preset answers.
class OriginalWithLinks : public OriginalDocument {
protected:
    void SetUp() override
    {
        OriginalDocument::SetUp();
        wpis(1, QStringLiteral("FV/1"));
        wpis(Korekta, QStringLiteral("KOR/1"), 1, 7, QDate(2024, 3, 15));
        // The corrected invoice settles an advance and has a payment.
        Wpis z;
        z.Id = 2;
        z.Numer = QStringLiteral("ZAL/1");
        z.Status = 3;
        z.IdKoncowej = 1;
        dodajWpis(edit(), z);
        dodajRozrachunek(edit(), 1, 1, 500000);
        // Stands in for the book list. It keeps the condition and the current id it was called
        // with, so a test can also prove that the list was not opened.
        kroki.Wybierz = [this](const WarunekWyboruZapisu& w, int biezacy) {
            warunki << w.Sql;
            biezace << biezacy;
            return wybrany;
        };
        // Gives the same answer to every question, so a test accepts both moves or refuses both.
        kroki.Pytaj = [this](const QString& p) {
            pytania << p;
            return tak;
        };
        kroki.Informuj = [this](const QString& i) { informacje << i; };
    }
    KrokiWyboruPierwotnego kroki;
    // The id the list returns: 0 means closed without a choice, and 999 is used for an entry that
    // is not in the table.
    int wybrany = 1;
    bool tak = true;
    QStringList warunki, pytania, informacje;
    QList<int> biezace;
};

// Follows an accepted pick through the form's transaction: the links move at once, stay invisible
// to others and return when the form is cancelled.
TEST_P(OriginalWithLinks, PickMovesAdvancesAndSettlementsAndCancelLeavesNothing)
{
    // Taken before the transaction starts, so it serves as the expected state for the other
    // session as well as after the rollback.
    const QStringList przed = migawka(edit());
    StanKorekty s;
    s.UstawKorekte(true);
    // The caller opens the transaction. The moves must run inside it and must not commit, or the
    // rollback at the end could not undo them.
    edit().begin();
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Wybrano);
    // The state had no corrected entry yet, so the list is opened with 0 as its current id.
    EXPECT_EQ(biezace, QList<int>{0});
    EXPECT_EQ(pytania, (QStringList{TekstPierwotnyMaZaliczki(), TekstPierwotnyMaRozrachunki()}));
    EXPECT_TRUE(informacje.isEmpty());
    EXPECT_EQ(s.PobierzIdPierwotnego(), 1);
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("FV/1"));
    EXPECT_FALSE(s.NumerEdytowalny());
    // The advance keeps status 3, settled; only its final invoice changes, from 1 to 50.
    EXPECT_EQ(stanZaliczki(edit(), 2), QStringLiteral("3/50"));
    const QStringList po = migawka(edit());
    // Settlement 1 belonged to entry 1 and now belongs to the correction.
    EXPECT_TRUE(po.contains(QStringLiteral("R 1 50")));
    EXPECT_TRUE(po.contains(QStringLiteral("Z 1 0 0 1")));    // the corrected one no longer settles
    // A second session reads while the first still holds its changes open. In PostgreSQL such a
    // reader does not wait and sees the last committed rows, so it must find the old snapshot.
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        auto inna = testDatabase().openSession();
        EXPECT_EQ(migawka(inna->connection(qx::db::LogicalConnection::Edit)), przed);
    }
    edit().rollback();
    EXPECT_EQ(migawka(edit()), przed);
}

// A refusal concerns the links, not the choice: the result is still Wybrano, with the id and
// number set.
TEST_P(OriginalWithLinks, AnsweringNoMovesNothingAndKeepsThePick)
{
    tak = false;
    const QStringList przed = migawka(edit());
    StanKorekty s;
    s.UstawKorekte(true);
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Wybrano);
    // A No to the advances does not skip the question about the settlements, and each refusal
    // gives its own notice.
    EXPECT_EQ(pytania.size(), 2);
    EXPECT_EQ(informacje, (QStringList{QStringLiteral("Odmowa została odnotowana w bazie programu."),
                                       QStringLiteral("Odmowa została odnotowana w bazie programu.")}));
    EXPECT_EQ(s.PobierzIdPierwotnego(), 1);
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("FV/1"));
    EXPECT_EQ(migawka(edit()), przed);
}

// Goes through the three ways a pick can end without an entry, on one state object, so that a
// change made by one of them would show in the checks after all three.
TEST_P(OriginalWithLinks, NoContractorNoPickOrAGoneEntryChangeNothing)
{
    StanKorekty s;
    s.UstawKorekte(true);
    s.UstawNumerPierwotnego(QStringLiteral("typed"));
    const QStringList przed = migawka(edit());

    // Contractor 0 means none is chosen. This is tested before the list opens, which the empty
    // list of recorded conditions confirms.
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(1, 0), s, kroki), WynikWyboruPierwotnego::BrakKontrahenta);
    EXPECT_TRUE(warunki.isEmpty());   // the list is not opened
    wybrany = 0;
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Anulowano);
    wybrany = 999;
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::BrakZapisu);
    // The number typed by hand must survive and stay editable, as no entry has taken its place.
    EXPECT_EQ(s.PobierzIdPierwotnego(), 0);
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("typed"));
    EXPECT_TRUE(s.NumerEdytowalny());
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(migawka(edit()), przed);
    EXPECT_EQ(TekstBrakKontrahentaPierwotnego(),
              QStringLiteral("Przed wyborem dokumentu pierwotnego należy wybrać kontrahenta!"));

    // A corrected entry with nothing linked asks nothing.
    wybrany = 2;
    // Entry 2 points to a final invoice itself, but no advance or settlement points to it, so
    // there is nothing to move and nothing to ask. The pick now replaces the typed number.
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Wybrano);
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("ZAL/1"));
}

// Parameterised tests run only for a suite that is instantiated, so the derived fixture needs its
// own line below.
INSTANTIATE_TEST_SUITE_P(Db, OriginalDocument, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Db, OriginalWithLinks, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::corrections_original_test
