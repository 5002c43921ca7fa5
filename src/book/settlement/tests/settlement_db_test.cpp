// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/payment_term.h"
#include "book/settlement/settlement.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "platform/db/error.h"
#include "settlement_fixture.h"
#include <QElapsedTimer>

namespace qx::test::settlement {
namespace {

using namespace qx::book;

constexpr qlonglong zl(qlonglong z) { return z * 10000; }

class SettlementDbTest : public SettlementFixture {};

// Follows the amount left on both sides of a settlement row, the entry and the document, through
// insert, update, move and delete. The steps build on each other, so a changed amount early on
// shifts the later expectations.
TEST_P(SettlementDbTest, RemainingAmountFollowsEveryChangeOfTheRows)
{
    zapis({.id = 1, .kierunek = 2, .wartosc = zl(1230), .kontrahent = 5});
    zapis({.id = 2, .kierunek = 2, .wartosc = zl(100), .kontrahent = 5});
    EXPECT_EQ(pozostalo(1), zl(1230));
    dokument(10, 1, zl(700));
    rozrachunek(100, 10, 1, zl(615));
    // 1230 less 615.
    EXPECT_EQ(pozostalo(1), zl(615));
    // A server-made row is no settlement by a document.
    rozrachunek(101, 10, 1, zl(100), 1);
    // The fifth argument makes the difference: with 1 there, the 100 is not taken off and 615
    // stays.
    EXPECT_EQ(pozostalo(1), zl(615));
    exec(QStringLiteral("update RV_ROZRACHUNEK set KWOTA = :k where ID = 100"), {{QStringLiteral("k"), zl(1000)}});
    // 1230 less 1000, so the new amount replaces the old 615 and is not added to it.
    EXPECT_EQ(pozostalo(1), zl(230));
    // Moved to another entry: both are recomputed.
    exec(QStringLiteral("update RV_ROZRACHUNEK set ID_ZAPISU = 2, KWOTA = :k where ID = 100"),
         {{QStringLiteral("k"), zl(40)}});
    // Entry 1 gets its whole value back, and entry 2 drops from 100 to 60.
    EXPECT_EQ(pozostalo(1), zl(1230));
    EXPECT_EQ(pozostalo(2), zl(60));
    // The document has 700 less 40 left. The 100 of row 101 hangs on it as well and is not counted
    // here either.
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = 10")),
              zl(660));
    exec(QStringLiteral("delete from RV_ROZRACHUNEK where ID = 100"));
    EXPECT_EQ(pozostalo(2), zl(100));
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = 10")),
              zl(700));
    // A changed value shows after the touch of a row or the procedure.
    rozrachunek(102, 10, 2, zl(30));
    exec(QStringLiteral("update RV_ZAPIS set WARTOSC = :w where ID = 2"), {{QStringLiteral("w"), zl(50)}});
    // Still 100 less 30, although the value is now 50: changing the entry alone recomputes
    // nothing.
    EXPECT_EQ(pozostalo(2), zl(70));
    OdswiezRozrachunek(edit(), 102);
    // The touch brings in the new value: 50 less 30.
    EXPECT_EQ(pozostalo(2), zl(20));
    exec(QStringLiteral("update RV_DOKUMENT_FINANSOWY set KWOTA = :k where ID_DOKUMENTU_FINANSOWEGO = 10"),
         {{QStringLiteral("k"), zl(500)}});
    // For a document the new amount shows at once, without a touch: 500 less 30.
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = 10")),
              zl(470));
}

// Takes two entries through the automatic settlement, one for each direction, then changes and
// removes them. Entry 1 ends up on a document shared with entry 3, while entry 2 keeps one of its
// own, so both outcomes of a removal can be seen.
TEST_P(SettlementDbTest, AutomaticSettlementItsUpdateAndRemoval)
{
    zapis({.id = 1, .kierunek = 2, .wartosc = zl(200), .kontrahent = 5, .platnosc = QDate(2024, 2, 14)});
    zapis({.id = 2, .kierunek = 1, .wartosc = zl(300), .kontrahent = 6, .typ = QStringLiteral("P")});
    RozliczZapisAutomatycznie(edit(), 1);
    RozliczZapisAutomatycznie(edit(), 2);
    EXPECT_EQ(pozostalo(1), 0);
    EXPECT_EQ(pozostalo(2), 0);
    auto r = exec(QStringLiteral("select d.ID_TYPU, d.KWOTA, d.DATA, d.ID_PLATNIKA, r.KWOTA, r.AUTO, r.MP90, "
                                 "d.ID_DOKUMENTU_FINANSOWEGO from RV_ROZRACHUNEK r join RV_DOKUMENT_FINANSOWY d on "
                                 "d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO where r.ID_ZAPISU = 1"));
    ASSERT_FALSE(r.eof());
    // Direction 2 gives type 2 here, and entry 2 with direction 1 gives 102 further down.
    EXPECT_EQ(r.value(0).toInt(), 2);
    EXPECT_EQ(r.value(1).toLongLong(), zl(200));
    // The document takes the payment date of the entry as its date.
    EXPECT_EQ(r.value(2).toDate(), QDate(2024, 2, 14));
    EXPECT_EQ(r.value(3).toInt(), 5);
    EXPECT_EQ(r.value(4).toLongLong(), zl(200));
    // The row is marked as automatic, but its MP90 is 0, so it counts as a settlement by a
    // document.
    EXPECT_EQ(r.value(5).toInt(), 1);
    EXPECT_EQ(r.value(6).toInt(), 0);
    // Kept for the later steps, which change, share and finally look for this same document.
    const int dok = r.value(7).toInt();
    // Lets go of the open result before further statements run on the connection.
    r = {};
    EXPECT_EQ(liczba(QStringLiteral("select ID_TYPU from RV_DOKUMENT_FINANSOWY d join RV_ROZRACHUNEK r on "
                                    "d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO where r.ID_ZAPISU = 2")),
              102);
    // Nothing left: a second call makes nothing.
    RozliczZapisAutomatycznie(edit(), 1);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_ZAPISU = 1")), 1);

    // The entry changed: the document follows its value, date and payee.
    exec(QStringLiteral("update RV_ZAPIS set WARTOSC = :w, DATA_PLATNOSCI = :d, ID_KONTRAHENTA = 8 where ID = 1"),
         {{QStringLiteral("w"), zl(250)}, {QStringLiteral("d"), QDate(2024, 3, 1)}});
    AktualizujRozliczeniaZapisu(edit(), 1, dok);
    // The row must have grown from 200 to 250 along with the value, otherwise 50 would be left.
    EXPECT_EQ(pozostalo(1), 0);
    EXPECT_EQ(liczba(QStringLiteral("select KWOTA from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                     {{QStringLiteral("d"), dok}}),
              zl(250));
    EXPECT_EQ(liczba(QStringLiteral("select ID_PLATNIKA from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                     {{QStringLiteral("d"), dok}}),
              8);
    // A shared document: only this entry's row changes.
    zapis({.id = 3, .kierunek = 2, .wartosc = zl(50), .kontrahent = 8});
    // From here the document carries rows of two entries, which the next update has to notice.
    rozrachunek(900, dok, 3, zl(50));
    exec(QStringLiteral("update RV_ZAPIS set WARTOSC = :w where ID = 1"), {{QStringLiteral("w"), zl(260)}});
    AktualizujRozliczeniaZapisu(edit(), 1, dok);
    EXPECT_EQ(pozostalo(1), 0);
    // The row of entry 1 went to 260, as nothing is left of it, yet the shared document keeps its
    // 250.
    EXPECT_EQ(liczba(QStringLiteral("select KWOTA from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                     {{QStringLiteral("d"), dok}}),
              zl(250));

    // Removal: the rows go; the automatic document left empty goes too.
    UsunRozliczeniaZapisu(edit(), 2);
    EXPECT_EQ(pozostalo(2), zl(300));
    // Entry 2 was alone on its document, so removing its row removed the document as well.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY where ID_TYPU = 102")), 0);
    UsunRozliczeniaZapisu(edit(), 1);
    EXPECT_EQ(pozostalo(1), zl(260));
    // Entry 3 still has its row here, so the document outlives the removal of entry 1 and entry 3
    // stays settled.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                     {{QStringLiteral("d"), dok}}),
              1);
    EXPECT_EQ(pozostalo(3), 0);
}

// What the action did: the messages, whether the dialog opened, and the
// document it prepared.
struct Przebieg {
    QList<RecordedMessage> komunikaty;
    bool dialog = false;
    bool dodano = false;
    bool wynik = false;
    bool odswiez = false;
    // Joins the messages into one line, so that a failed run shows in the test output why the
    // action stopped.
    QString teksty() const
    {
        QStringList t;
        for (const auto& m : komunikaty)
            t << m.text;
        return t.join(QStringLiteral(" | "));
    }
};

class SettleActionDbTest : public SettlementFixture {
protected:
    // The dialog is accepted with its proposal (or with kwota when given).
    Przebieg rozlicz(QStringList zaznaczone, std::optional<qlonglong> kwota = std::nullopt, QList<int> odpowiedzi = {},
                     std::function<bool(int)> termin = {}, std::function<QString()> dodaj = {})
    {
        // Takes the place of the message boxes while it lives: it records each one and answers the
        // questions from the given list. It has to exist before the action starts and until the
        // messages are copied.
        RecordingPresenter p(odpowiedzi);
        Przebieg b;
        TKrokiRozliczenia k;
        // Does what the real dialog has to do with the shared state: prepare the figures from the
        // set and mode the action stored, put the amount into KwotaRozliczana and check it. A
        // refused amount throws through the action, which shows it as a message and never reaches
        // the document step.
        k.PokazDialog = [&] {
            b.dialog = true;
            const TDaneRozliczenia d =
                PrzygotujRozliczenie(edit(), StanRozliczen.RozliczaneZapisy, StanRozliczen.TrybKompensaty);
            proponowano = d.Rozlicz;
            pozostaloDialogu = d.Pozostalo;
            StanRozliczen.KwotaRozliczana = kwota ? Currency::fromRaw(*kwota) : d.Rozlicz;
            SprawdzKwoteRozliczenia(d.Pozostalo, StanRozliczen.KwotaRozliczana, StanRozliczen.TrybKompensaty);
            return true;
        };
        k.TerminPlatnosci = termin;
        // Writes nothing to the database. The text 77 is a positive number, so the action reports
        // success; a test that wants a failure passes its own function, which can throw.
        k.DodajDokument = [&](const TDokumentRozliczenia& d) {
            if (dodaj)
                return dodaj();
            b.dodano = true;
            NowyDokument = d;
            return QStringLiteral("77");
        };
        b.wynik = RozliczZaznaczoneDokumenty(edit(), zaznaczone, k, b.odswiez);
        b.komunikaty = p.messages();
        return b;
    }
    // Both hold the figures of the last dialog. A run that stops earlier leaves them as they were,
    // so they mean something only when the dialog opened.
    Currency proponowano;
    Currency pozostaloDialogu;
    // The document the last action asked for.
    TDokumentRozliczenia NowyDokument;
};

// One run of the action on a fresh set of entries; the marks are ids of those entries as the grid
// would give them.
struct CheckCase {
    const char* name;
    std::vector<Wpis> wpisy;
    QStringList zaznaczone;
    const char* komunikat;   // nullptr: the dialog opens
};

// Goes through the refusals that come before the dialog, plus one accepted pair to show that the
// checks also let entries pass. A refusal must give exactly one message. The entry of value 0
// drops out of the aggregate query, so this case also covers an empty set, with its null minima
// read as zero.
TEST_P(SettleActionDbTest, ChecksStopWithTheirMessages)
{
    const std::vector<CheckCase> cases = {
        {"already settled", {{.id = 1, .wartosc = 0, .kontrahent = 5}}, {"1"}, "Zaznaczone zapisy są już rozliczone"},
        {"one not subject of two",
         {{.id = 1, .wartosc = zl(10), .kontrahent = 5, .nieRozliczaj = 1}, {.id = 2, .wartosc = zl(10), .kontrahent = 5}},
         {"1", "2"},
         "Przynajmniej jeden z wybranych dokumentów nie podlega rozliczaniu"},
        {"two contractors",
         {{.id = 1, .wartosc = zl(10), .kontrahent = 5}, {.id = 2, .wartosc = zl(10), .kontrahent = 6}},
         {"1", "2"},
         "Wybrano dokumenty dotyczące więcej niż jednego kontrahenta"},
        {"one id, two kinds",
         {{.id = 1, .wartosc = zl(10), .kontrahent = 5}, {.id = 2, .wartosc = zl(10), .kontrahent = 5, .typ = QStringLiteral("P")}},
         {"1", "2"},
         "Wybrano dokumenty dotyczące więcej niż jednego kontrahenta"},
        {"two open purchases", {{.id = 1, .wartosc = zl(10), .kontrahent = 5}, {.id = 2, .wartosc = zl(10), .kontrahent = 5}},
         {"1", "2"}, nullptr},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use the same ids again, so the entries of the previous one have to go first.
        exec(QStringLiteral("delete from RV_ZAPIS"));
        for (const Wpis& w : c.wpisy)
            zapis(w);
        const Przebieg b = rozlicz(c.zaznaczone);
        if (c.komunikat) {
            // Stops the test on a wrong count, because the next line reads the first message.
            ASSERT_EQ(b.komunikaty.size(), 1);
            EXPECT_EQ(b.komunikaty[0].text, QString::fromUtf8(c.komunikat));
            EXPECT_FALSE(b.dialog);
            EXPECT_FALSE(b.wynik);
        } else {
            EXPECT_TRUE(b.komunikaty.isEmpty());
            EXPECT_TRUE(b.dialog);
            EXPECT_TRUE(b.wynik);
        }
    }
}

// Both directions occur for one contractor, so the pair is a compensation without any correction
// in it. The sides are 300 and 120, and 120 is all that can be offset.
TEST_P(SettleActionDbTest, CompensationOfASaleAndAPurchaseProposesTheSmallerSum)
{
    zapis({.id = 1, .kierunek = 1, .wartosc = zl(300), .kontrahent = 5, .numer = QStringLiteral("FS/1")});
    zapis({.id = 2, .kierunek = 2, .wartosc = zl(120), .kontrahent = 5, .numer = QStringLiteral("FZ/9")});
    const Przebieg b = rozlicz({"1", "2"});
    ASSERT_TRUE(b.wynik) << b.teksty().toStdString();
    // The action clears this at its start, not at its end, so the mode of the finished run can
    // still be read.
    EXPECT_TRUE(StanRozliczen.TrybKompensaty);
    EXPECT_EQ(proponowano, Currency::fromRaw(zl(120)));
    EXPECT_EQ(NowyDokument.IdTypu, 5);
    // The numbers follow the ids of the entries, not the order of the marks.
    EXPECT_EQ(NowyDokument.Tytul, QStringLiteral("Kompensata dokumentów : FS/1, FZ/9"));
    EXPECT_EQ(NowyDokument.Kwota, Currency::fromRaw(zl(120)));
    EXPECT_EQ(NowyDokument.Zapisy, (QList<int>{1, 2}));
}

// Both entries have the same direction, so only the correction flag makes this a compensation: one
// correction among two marks.
TEST_P(SettleActionDbTest, InvoiceWithItsCorrectionIsACompensation)
{
    zapis({.id = 1, .kierunek = 2, .wartosc = zl(500), .kontrahent = 5});
    zapis({.id = 2, .kierunek = 2, .wartosc = -zl(80), .kontrahent = 5, .korekta = 1});
    const Przebieg b = rozlicz({"1", "2"});
    ASSERT_TRUE(b.wynik) << b.teksty().toStdString();
    EXPECT_TRUE(StanRozliczen.TrybKompensaty);
    // The correction limits the proposal to 80, while the amount left is the plain sum, 500 - 80 =
    // 420.
    EXPECT_EQ(proponowano, Currency::fromRaw(zl(80)));
    EXPECT_EQ(pozostaloDialogu, Currency::fromRaw(zl(420)));
    EXPECT_EQ(NowyDokument.IdTypu, 5);
}

// Pairs each direction with an amount typed into the dialog. Accepted amounts show the resulting
// type, refused ones the message; there the type is 0 and is not compared.
TEST_P(SettleActionDbTest, DirectionAndSignChooseTheTransfer)
{
    struct Case {
        int kierunek;
        qlonglong wartosc, kwota;
        int typ;
        const char* komunikat;
    };
    const Case cases[] = {
        {2, zl(100), zl(60), 1, nullptr},
        {1, zl(100), zl(100), 101, nullptr},
        {1, -zl(40), -zl(40), 1, nullptr},     // a sales correction paid back
        {1, -zl(40), zl(40), 0, "Nieprawidłowa wartość rozliczenia"},
        {2, zl(100), zl(101), 0, "Kwota rozliczana jest większa od sumy wartości dokumentów."},
        {2, zl(100), 0, 0, "Nieprawidłowa wartość rozliczenia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kwota);
        exec(QStringLiteral("delete from RV_ZAPIS"));
        zapis({.id = 1, .kierunek = c.kierunek, .wartosc = c.wartosc, .kontrahent = 5});
        // Emptied so that no case can pass on the document of the one before.
        NowyDokument = {};
        const Przebieg b = rozlicz({"1"}, c.kwota);
        if (c.komunikat) {
            ASSERT_EQ(b.komunikaty.size(), 1);
            EXPECT_EQ(b.komunikaty[0].text, QString::fromUtf8(c.komunikat));
            // The amount is refused inside the dialog step, so the document step must not have
            // run.
            EXPECT_FALSE(b.dodano);
        } else {
            EXPECT_TRUE(b.wynik);
            EXPECT_EQ(NowyDokument.IdTypu, c.typ);
            // The document carries the amount without its sign; the type alone keeps the
            // direction.
            EXPECT_EQ(NowyDokument.Kwota, Currency::fromRaw(c.kwota < 0 ? -c.kwota : c.kwota));
            EXPECT_EQ(NowyDokument.Tytul, QStringLiteral("Rozliczenie dokumentu : F/1"));
        }
    }
}

// Runs the same two entries three times with changed data: a title that just fits, one that is a
// character too long, and a sales statement.
TEST_P(SettleActionDbTest, TitlesPayerKindAndSalesStatement)
{
    // Two numbers of 36 characters joined with ", ": 74; one more: 75.
    const QString a36 = QString(36, u'A');
    const QString b36 = QString(36, u'B');
    const QString b37 = QString(37, u'B');
    zapis({.id = 1, .wartosc = zl(10), .kontrahent = 5, .typ = QStringLiteral("U"), .numer = a36});
    zapis({.id = 2, .wartosc = zl(10), .kontrahent = 5, .typ = QStringLiteral("U"), .numer = b36});
    rozlicz({"1", "2"});
    EXPECT_EQ(NowyDokument.Tytul, QStringLiteral("Rozliczenie dokumentów : ") + a36 + QStringLiteral(", ") + b36);
    // The entries hold U, and the document gets W.
    EXPECT_EQ(NowyDokument.TypPlatnika, QStringLiteral("W"));
    EXPECT_EQ(NowyDokument.IdPlatnika, 5);
    // Makes the joined numbers 75 characters long and flags only the second entry as a statement.
    exec(QStringLiteral("update RV_ZAPIS set NR_DOKUMENTU = :n, TYP_KONTRAHENTA = 'k', ZEST_SPRZED = 1 where ID = 2"),
         {{QStringLiteral("n"), b37}});
    // Entry 1 must get the same kind, otherwise the pair would be refused as two contractors.
    exec(QStringLiteral("update RV_ZAPIS set TYP_KONTRAHENTA = 'k'"));
    NowyDokument = {};
    const Przebieg b = rozlicz({"1", "2"});
    ASSERT_TRUE(b.wynik) << b.teksty().toStdString();
    EXPECT_EQ(NowyDokument.Tytul, QStringLiteral("Zbiorcze rozliczenie dokumentów"));
    // The lower-case k of the entries comes out as a capital.
    EXPECT_EQ(NowyDokument.TypPlatnika, QStringLiteral("K"));
    // The first row's statement flag: entry 1 is none.
    EXPECT_EQ(NowyDokument.IdPlatnika, 5);
    exec(QStringLiteral("update RV_ZAPIS set ZEST_SPRZED = 1"));
    rozlicz({"1", "2"});
    // Now the first entry has the flag too, and it is the one that decides, so the contractor id
    // gives way to -1.
    EXPECT_EQ(NowyDokument.IdPlatnika, -1);
    EXPECT_TRUE(NowyDokument.ZestawienieSprzedazy);
}

// Entry 2 is a position of 40 under entry 1, which holds 100. Marking the position alone settles
// the parent's 100, and marking both must not make 140 of it.
TEST_P(SettleActionDbTest, AMarkedVatPositionSettlesItsParentOnce)
{
    zapis({.id = 1, .wartosc = zl(100), .kontrahent = 5, .numer = QStringLiteral("FZ/1")});
    zapis({.id = 2, .wartosc = zl(40), .kontrahent = 5, .nadrzedny = 1});
    Przebieg b = rozlicz({"2"});
    ASSERT_TRUE(b.wynik) << b.teksty().toStdString();
    EXPECT_EQ(pozostaloDialogu, Currency::fromRaw(zl(100)));
    EXPECT_EQ(NowyDokument.Tytul, QStringLiteral("Rozliczenie dokumentu : FZ/1"));
    b = rozlicz({"1", "2"});
    ASSERT_TRUE(b.wynik) << b.teksty().toStdString();
    EXPECT_EQ(pozostaloDialogu, Currency::fromRaw(zl(100)));
    // Two marks, but one entry after the parents are resolved, so there is nothing to offset.
    EXPECT_FALSE(StanRozliczen.TrybKompensaty);
}

// Three answers to the same question: refusal, a term of 0, and a term of 30 days. The function
// passed as the term step stands for the term dialog and saves through the real function.
TEST_P(SettleActionDbTest, NotSubjectToSettlementAsksForThePaymentTerm)
{
    zapis({.id = 1, .wartosc = zl(100), .kontrahent = 5, .nieRozliczaj = 1});
    // No: nothing happens.
    Przebieg b = rozlicz({"1"}, std::nullopt, {IDNO}, [](int) {
        // The question was answered with No, so reaching this step is itself the failure.
        ADD_FAILURE() << "the term dialog opened";
        return false;
    });
    ASSERT_EQ(b.komunikaty.size(), 1);
    EXPECT_EQ(b.komunikaty[0].text, QStringLiteral("Ten dokument nie podlega rozliczaniu. Czy na pewno chcesz go rozliczyć ?"));
    // Term 0 in the dialog: paid on receipt, no document.
    b = rozlicz({"1"}, std::nullopt, {IDYES}, [this](int id) {
        EXPECT_EQ(id, 1);
        // Cleared before the save, so that a value from an earlier run cannot pass for the result
        // of this one.
        RozliczonoJednorazowo = false;
        ZapiszTerminPlatnosci(edit(), id, QDate(2024, 1, 15), 0);
        return true;
    });
    ASSERT_EQ(b.komunikaty.size(), 2);
    EXPECT_EQ(b.komunikaty[1].text, QStringLiteral("Dokument został rozliczony jednorazową płatnością"));
    EXPECT_FALSE(b.dialog);
    EXPECT_FALSE(b.wynik);
    // The entry was changed and no document came of it, so the caller has to reload it.
    EXPECT_TRUE(b.odswiez);
    EXPECT_EQ(pozostalo(1), 0);
    // Saving the term also takes away the flag that led to the question.
    EXPECT_EQ(liczba(QStringLiteral("select NIE_ROZLICZAJ from RV_ZAPIS where ID = 1")), 0);
    // A term above 0 goes on to the settlement dialog.
    zapis({.id = 2, .wartosc = zl(100), .kontrahent = 5, .nieRozliczaj = 1});
    b = rozlicz({"2"}, std::nullopt, {IDYES}, [this](int id) {
        RozliczonoJednorazowo = false;
        ZapiszTerminPlatnosci(edit(), id, QDate(2024, 2, 14), 30);
        return true;
    });
    EXPECT_TRUE(b.dialog);
    EXPECT_TRUE(b.wynik);
    // The term was saved here as well, but a document followed, and then the action does not ask
    // for a reload.
    EXPECT_FALSE(b.odswiez);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_ZAPISU = 2")), 0);
}

// Two errors thrown from the document step, after all checks and the dialog have passed.
TEST_P(SettleActionDbTest, ErrorsOfTheDocumentAreShownByTheirKind)
{
    zapis({.id = 1, .wartosc = zl(100), .kontrahent = 5});
    Przebieg b = rozlicz({"1"}, std::nullopt, {}, {}, []() -> QString {
        throw qx::db::DbError(qx::db::ErrorKind::LockTimeout, QStringLiteral("Upłynął limit czasu"));
    });
    ASSERT_EQ(b.komunikaty.size(), 1);
    EXPECT_EQ(b.komunikaty[0].text, QStringLiteral("Przynajmniej jeden z zapisów jest w trakcie edycji"));
    EXPECT_EQ(b.komunikaty[0].caption, QStringLiteral("Uwaga !"));
    // The text speaks of a timeout but the kind is Other: the message has to be chosen by the
    // kind, not by the wording, so this text is shown as it is.
    b = rozlicz({"1"}, std::nullopt, {}, {}, []() -> QString {
        throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("timeout expired"));
    });
    ASSERT_EQ(b.komunikaty.size(), 1);
    EXPECT_EQ(b.komunikaty[0].text, QStringLiteral("timeout expired"));
    EXPECT_EQ(b.komunikaty[0].caption, QStringLiteral("Błąd !"));
    EXPECT_FALSE(b.wynik);
}

// Entry 2 is a position of entry 1. Document 10 settles entry 1 through an ordinary row, document
// 11 hangs on it through a row with MP90 of 2, which must not count.
TEST_P(SettleActionDbTest, SettlingDocumentsOfTheEntries)
{
    zapis({.id = 1, .wartosc = zl(100), .kontrahent = 5});
    zapis({.id = 2, .wartosc = zl(100), .kontrahent = 5, .nadrzedny = 1});
    dokument(10, 1, zl(50));
    dokument(11, 1, zl(50));
    rozrachunek(100, 10, 1, zl(50));
    rozrachunek(101, 11, 1, zl(10), 2);
    QStringList otwarte;
    RecordingPresenter p;
    PokazDokumentyRozliczajaceListy(edit(), QStringLiteral("0"), [&](const QStringList& d) { otwarte = d; });
    // Entry 2 has no rows of its own; with the last argument true the search goes to its parent
    // and finds document 10.
    PokazDokumentyRozliczajaceListy(edit(), QStringLiteral("2"), [&](const QStringList& d) { otwarte = d; }, true);
    EXPECT_EQ(otwarte, QStringList{QStringLiteral("10")});
    exec(QStringLiteral("delete from RV_ROZRACHUNEK where ID = 100"));
    // Emptied so that the next check proves that the function was not called again.
    otwarte.clear();
    PokazDokumentyRozliczajaceListy(edit(), QStringLiteral("1"), [&](const QStringList& d) { otwarte = d; });
    EXPECT_TRUE(otwarte.isEmpty());
    // The call that found a document adds no message, so two remain, from the first call and the
    // last.
    ASSERT_EQ(p.messages().size(), 2);
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Nie wybrano zapisów"));
    EXPECT_EQ(p.messages()[1].text, QStringLiteral("Ten dokument nie jest rozliczony"));
}

// Asset 40 has an operation with entry 1, a grouped operation with entry 3 and an expense with
// entry 2; asset 41 has an operation without an entry. The list function is checked first, then
// the action in its fixed-asset mode.
TEST_P(SettleActionDbTest, FixedAssetsSettleTheEntriesOfTheirOperationsAndExpenses)
{
    zapis({.id = 1, .wartosc = zl(1000), .kontrahent = 5, .numer = QStringLiteral("FZ/ST")});
    zapis({.id = 2, .wartosc = zl(200), .kontrahent = 5, .numer = QStringLiteral("FZ/WYD")});
    zapis({.id = 3, .wartosc = zl(300), .kontrahent = 6});
    exec(QStringLiteral("insert into RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU, ID_GRUPY_OPERACJI) values "
                        "(1, 40, 1, 1, 0), (2, 40, 3, 3, 7), (3, 41, 1, 0, 0)"));
    exec(QStringLiteral("insert into RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) values (1, 40, 2)"));
    // The grouped operation's entry is left out, the asset without one gives nothing.
    EXPECT_EQ(PobierzZapisySrodkowTrwalych(edit(), QStringLiteral("40,41"), 0, Firma), QStringLiteral("0,1,2"));
    // Entries 1 and 2 belong to contractor 5. Entry 3 is of contractor 6 but comes from the
    // grouped operation, so only the leading 0 is left.
    EXPECT_EQ(PobierzZapisySrodkowTrwalych(edit(), QStringLiteral("40"), 6, Firma), QStringLiteral("0"));
    StanRozliczen.RozliczanieSrodkowTrwalych = true;
    Przebieg b = rozlicz({"41"});
    ASSERT_EQ(b.komunikaty.size(), 1);
    EXPECT_EQ(b.komunikaty[0].text, QStringLiteral("Wybrane środki trwałe nie podlegają rozliczeniu"));
    // The stop with a message also ends the mode, which is why it is set again for the second run.
    EXPECT_FALSE(StanRozliczen.RozliczanieSrodkowTrwalych);
    StanRozliczen.RozliczanieSrodkowTrwalych = true;
    b = rozlicz({"40"});
    ASSERT_TRUE(b.wynik) << b.teksty().toStdString();
    // The leading 0 of the list travels on into the document.
    EXPECT_EQ(NowyDokument.Zapisy, (QList<int>{0, 1, 2}));
    EXPECT_EQ(NowyDokument.Tytul, QStringLiteral("Rozliczenie dokumentów : FZ/ST, FZ/WYD"));
    // The entries of the operation and the expense are settled together: 1000 + 200.
    EXPECT_EQ(proponowano, Currency::fromRaw(zl(1200)));
    EXPECT_FALSE(StanRozliczen.RozliczanieSrodkowTrwalych);
}

// From 15 January, 30 days are 16 to the end of the month and 14 more, so 14 February. The two
// functions are inverse to each other, and a payment date before the document gives a negative
// term.
TEST(SettlementPaymentTermTest, TermAndDateAgree)
{
    EXPECT_EQ(DataPlatnosciTerminu(QDate(2024, 1, 15), 30), QDate(2024, 2, 14));
    EXPECT_EQ(TerminDoDaty(QDate(2024, 1, 15), QDate(2024, 2, 20)), 36);
    EXPECT_EQ(DataPlatnosciTerminu(QDate(2024, 1, 15), 0), QDate(2024, 1, 15));
    EXPECT_EQ(TerminDoDaty(QDate(2024, 2, 20), QDate(2024, 1, 15)), -36);
}

// Words and stray signs are dropped and the numbers around them kept, so nothing but ids gets into
// a statement. The empty list and the exact text of the parent sub-select are fixed here too.
TEST(SettlementListsTest, IdListsHoldOnlyNumbers)
{
    EXPECT_EQ(LiczbyListy(QStringLiteral("(1, 2,x,3); drop table RV_ZAPIS")), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ListaSQL({}), QStringLiteral("0"));
    EXPECT_EQ(DolaczDokumentyNadrzedne(QStringLiteral("4,5")),
              QStringLiteral("(select ID from RV_ZAPIS where (ID in (4,5) and COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0) "
                             "or ID in (select IDDOKUMENTUNADRZEDNEGO from RV_ZAPIS where ID in (4,5)))"));
}

// Without these two lines the TEST_P cases above would not run at all; each is repeated for every
// engine in the list, and the engine's name becomes part of the test name.
INSTANTIATE_TEST_SUITE_P(Db, SettlementDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, SettleActionDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test::settlement
