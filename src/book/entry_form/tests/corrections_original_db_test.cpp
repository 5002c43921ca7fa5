// SPDX-License-Identifier: GPL-3.0-or-later
// The corrected entry: the lookup by its typed number (bound as typed), the
// pick in the book list with the moves of its advances and settlements to
// the correction inside the form's transaction, the answers No, and the
// correction notes of an entry.
#include "book/entry_form/corrections/correction_notes.h"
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

constexpr int Korekta = 50;

class OriginalDocument : public qx::test::ProgramDatabaseTest {
protected:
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

TEST_P(OriginalDocument, LookupByTheTypedNumber)
{
    wpis(1, QStringLiteral("FV/1'A"));
    wpis(2, QStringLiteral("FV/2"));
    wpis(3, QStringLiteral("FV/2"), 1, 8);
    wpis(4, QStringLiteral("FZ/4"), 2, 7);
    wpis(5, QStringLiteral("FZ/5"), 2, 8);
    wpis(6, QStringLiteral("FV/6"), 1, 7, QDate(2024, 3, 16));
    wpis(7, QStringLiteral("FV/7"), 1, 7, QDate(2024, 3, 1), -1);
    wpis(8, QStringLiteral("FV/8"), 1, 7, QDate(2024, 3, 15), 2);
    wpis(Korekta, QStringLiteral("KOR/1"), 1, 7, QDate(2024, 3, 15));
    wpis(9, QStringLiteral("' OR '1'='1"));
    struct Przypadek {
        const char* opis;
        bool korekta;
        int kierunek, kontrahent;
        QString numer;
        int wynik;
    } przypadki[] = {
        {"an apostrophe is found as typed", true, 1, 7, QStringLiteral("FV/1'A"), 1},
        {"blanks around the number are trimmed", true, 1, 7, QStringLiteral("  FV/1'A "), 1},
        {"a quoted condition is a number like any", true, 1, 7, QStringLiteral("' OR '1'='1"), 9},
        {"a quoted condition that matches nothing", true, 1, 7, QStringLiteral("x' OR ''='"), -1},
        {"two sales of one number, any contractor", true, 1, 7, QStringLiteral("FV/2"), -2},
        {"a purchase of the contractor", true, 2, 7, QStringLiteral("FZ/4"), 4},
        {"a purchase of another contractor", true, 2, 7, QStringLiteral("FZ/5"), -1},
        {"a sale is no purchase", true, 2, 7, QStringLiteral("FV/2"), -1},
        {"booked after the correction", true, 1, 7, QStringLiteral("FV/6"), -1},
        {"waiting in the buffer", true, 1, 7, QStringLiteral("FV/7"), -1},
        {"of another firm", true, 1, 7, QStringLiteral("FV/8"), -1},
        {"the correction itself", true, 1, 7, QStringLiteral("KOR/1"), -1},
        {"not a correction", false, 1, 7, QStringLiteral("FV/2"), 0},
        {"no number", true, 1, 7, QStringLiteral("   "), 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        StanKorekty s;
        s.UstawKorekte(p.korekta);
        s.UstawNumerPierwotnego(p.numer);
        EXPECT_EQ(ZnajdzDokumentPierwotny(edit(), kontekst(p.kierunek, p.kontrahent), s), p.wynik);
    }
}

TEST_P(OriginalDocument, TheBrowsersConditionLeavesOutTheEntryAndLaterOnes)
{
    wpis(1, QStringLiteral("FV/1"));
    wpis(2, QStringLiteral("FV/2"), 1, 7, QDate(2024, 3, 16));
    wpis(3, QStringLiteral("FV/3"), 1, 8);
    wpis(4, QStringLiteral("FZ/4"), 2);
    wpis(Korekta, QStringLiteral("KOR/1"), 1, 7, QDate(2024, 3, 15));
    const auto ids = [&](const KontekstKorekty& k) {
        return corrections_test::idsWarunku(edit(), WarunekWyboruPierwotnego(k));
    };
    EXPECT_EQ(ids(kontekst()), QList<int>{1});
    KontekstKorekty nowy = kontekst();
    nowy.Edycja = false;
    EXPECT_EQ(ids(nowy), (QList<int>{1, Korekta}));
    EXPECT_EQ(ids(kontekst(2)), QList<int>{4});
}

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
        kroki.Wybierz = [this](const WarunekWyboruZapisu& w, int biezacy) {
            warunki << w.Sql;
            biezace << biezacy;
            return wybrany;
        };
        kroki.Pytaj = [this](const QString& p) {
            pytania << p;
            return tak;
        };
        kroki.Informuj = [this](const QString& i) { informacje << i; };
    }
    KrokiWyboruPierwotnego kroki;
    int wybrany = 1;
    bool tak = true;
    QStringList warunki, pytania, informacje;
    QList<int> biezace;
};

TEST_P(OriginalWithLinks, PickMovesAdvancesAndSettlementsAndCancelLeavesNothing)
{
    const QStringList przed = migawka(edit());
    StanKorekty s;
    s.UstawKorekte(true);
    edit().begin();
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Wybrano);
    EXPECT_EQ(biezace, QList<int>{0});
    EXPECT_EQ(pytania, (QStringList{TekstPierwotnyMaZaliczki(), TekstPierwotnyMaRozrachunki()}));
    EXPECT_TRUE(informacje.isEmpty());
    EXPECT_EQ(s.PobierzIdPierwotnego(), 1);
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("FV/1"));
    EXPECT_FALSE(s.NumerEdytowalny());
    EXPECT_EQ(stanZaliczki(edit(), 2), QStringLiteral("3/50"));
    const QStringList po = migawka(edit());
    EXPECT_TRUE(po.contains(QStringLiteral("R 1 50")));
    EXPECT_TRUE(po.contains(QStringLiteral("Z 1 0 0 1")));    // the corrected one no longer settles
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        auto inna = testDatabase().openSession();
        EXPECT_EQ(migawka(inna->connection(qx::db::LogicalConnection::Edit)), przed);
    }
    edit().rollback();
    EXPECT_EQ(migawka(edit()), przed);
}

TEST_P(OriginalWithLinks, AnsweringNoMovesNothingAndKeepsThePick)
{
    tak = false;
    const QStringList przed = migawka(edit());
    StanKorekty s;
    s.UstawKorekte(true);
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Wybrano);
    EXPECT_EQ(pytania.size(), 2);
    EXPECT_EQ(informacje, (QStringList{QStringLiteral("Odmowa została odnotowana w bazie programu."),
                                       QStringLiteral("Odmowa została odnotowana w bazie programu.")}));
    EXPECT_EQ(s.PobierzIdPierwotnego(), 1);
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("FV/1"));
    EXPECT_EQ(migawka(edit()), przed);
}

TEST_P(OriginalWithLinks, NoContractorNoPickOrAGoneEntryChangeNothing)
{
    StanKorekty s;
    s.UstawKorekte(true);
    s.UstawNumerPierwotnego(QStringLiteral("typed"));
    const QStringList przed = migawka(edit());

    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(1, 0), s, kroki), WynikWyboruPierwotnego::BrakKontrahenta);
    EXPECT_TRUE(warunki.isEmpty());   // the list is not opened
    wybrany = 0;
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Anulowano);
    wybrany = 999;
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::BrakZapisu);
    EXPECT_EQ(s.PobierzIdPierwotnego(), 0);
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("typed"));
    EXPECT_TRUE(s.NumerEdytowalny());
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(migawka(edit()), przed);
    EXPECT_EQ(TekstBrakKontrahentaPierwotnego(),
              QStringLiteral("Przed wyborem dokumentu pierwotnego należy wybrać kontrahenta!"));

    // A corrected entry with nothing linked asks nothing.
    wybrany = 2;
    EXPECT_EQ(WybierzDokumentPierwotny(edit(), kontekst(), s, kroki), WynikWyboruPierwotnego::Wybrano);
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("ZAL/1"));
}

TEST_P(OriginalWithLinks, CorrectionNotesOfAnEntry)
{
    EXPECT_FALSE(CzySaNotyKorygujace(edit(), 1));
    EXPECT_TRUE(NotyKorygujaceZapisu(edit(), 1).isEmpty());
    const auto nota = [&](int id, int zapis, const QString& numer, QDate data) {
        edit().exec(QStringLiteral("INSERT INTO RV_NOTY_KORYGUJACE (ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA)"
                                   " VALUES (?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, zapis, numer, data}));
    };
    nota(1, 1, QStringLiteral("NK/2"), QDate(2024, 4, 2));
    nota(2, 1, QStringLiteral("NK/1"), QDate(2024, 4, 1));
    nota(3, 2, QStringLiteral("NK/3"), QDate(2024, 4, 1));
    EXPECT_TRUE(CzySaNotyKorygujace(edit(), 1));
    EXPECT_FALSE(CzySaNotyKorygujace(edit(), Korekta));
    const QList<NotaKorygujaca> noty = NotyKorygujaceZapisu(edit(), 1);
    ASSERT_EQ(noty.size(), 2);
    EXPECT_EQ(noty.at(0).Numer, QStringLiteral("NK/1"));
    EXPECT_EQ(noty.at(0).DataWystawienia, QDate(2024, 4, 1));
    EXPECT_EQ(noty.at(1).Id, 1);
}

INSTANTIATE_TEST_SUITE_P(Db, OriginalDocument, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Db, OriginalWithLinks, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::corrections_original_test
