// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's move items as the window calls them: the right, the
// warning and information boxes, the refresh of the entry lists and the
// window's own step after the move.
#include "book_browse_ui/book_list/moves_ui.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_list.h"
#include "support/qt_printers.h"
#include "support/window_data_module.h"

namespace moves_ui_db_test {

// An open list window that counts its refreshes.
class Lista final : public qx::OknoListy {
public:
    // The window joins the global list for as long as it lives and leaves it in the destructor, so
    // the move's refresh can reach it and the list keeps no pointer to a dead object.
    explicit Lista(int typ) : typ_(typ) { qx::AddToWindowList(this); }
    ~Lista() override { qx::RemoveFromWindowList(this); }
    int TypObiektuOkna() const override { return typ_; }
    int IdKontekstuOkna() const override { return 0; }
    int IndeksObrazkaOkna() const override { return 0; }
    void UstawIdentyfikacje(int, int) override {}
    // Counts immediate refreshes only. OznaczDoOdswiezenia does nothing, so a mark for a later
    // refresh would leave the count at 0.
    void OdswiezTeraz() override { ++odswiezenia; }
    void OznaczDoOdswiezenia() override {}
    void OtworzJakoOkno(const QStringList*) override {}
    void PoOtwarciu() override {}
    void ZaznaczRekordy(const QStringList&, bool) override {}
    void UstawTytulWyboru() override {}
    QString PokazDoWyboru(const QString&, qx::TCommand*, bool, QStringList*) override { return {}; }
    void PokazOkno() override {}
    int odswiezenia = 0;

private:
    int typ_;
};

class BookListMoves : public qx::test::WindowDataModuleTest {
protected:
    // Entry 1 lies in the book under firm 11; entries 2 to 4 lie in the buffer under -11. Entry 3
    // repeats the number and direction of entry 1, which makes it the one the move into the book
    // must leave behind.
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        qx::AktualnaFirma.Id = 11;
        qx::AktualnaFirma.IdRodzaju = 1;
        qx::AktualnyMiesiac = QDate(2024, 3, 1);
        qx::AktualnyKoniecMiesiaca = QDate(2024, 3, 31);
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (11, 'Alfa')"));
        wpis(1, 11, 1, QStringLiteral("FV/7/2024"));
        wpis(2, -11, 1, QStringLiteral("FV/8/2024"));
        wpis(3, -11, 1, QStringLiteral("FV/7/2024"));
        wpis(4, -11, 2, QStringLiteral("FZ/1"));
    }
    void TearDown() override
    {
        // This date is a global, so it is emptied here to keep March 2024 out of the next test.
        qx::AktualnyKoniecMiesiaca = QDate();
        WindowDataModuleTest::TearDown();
    }
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, qx::db::Params(p)); }
    // The id is also the day of the entry, so entry 4 is dated 4 March 2024. An id must stay
    // between 1 and 31 to give a valid date.
    void wpis(int id, int firma, int kierunek, const QString& numer)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU) "
                            "values (?, ?, ?, ?, ?)"),
             {id, firma, kierunek, numer, QDate(2024, 3, id)});
    }
    // The logged-in user becomes an administrator: every right passes.
    void zUprawnieniami()
    {
        exec(QStringLiteral("insert into RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) values (1, ?)"),
             {qx::AktualnyUzytkownik.Id});
    }
    // The sign of the result tells where the entry lies: 11 is the book, -11 the buffer.
    int firma(int id)
    {
        return edit()
            .exec(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = ?"), qx::db::Params(QVariantList{id}))
            .value(0)
            .toInt();
    }
    // Each box becomes caption|flags|text, so one list comparison checks the number, the order and
    // the content of the boxes.
    static QStringList skrzynki(const qx::RecordingPresenter& p)
    {
        QStringList out;
        for (const auto& m : p.messages())
            out << m.caption + u'|' + QString::number(m.flags) + u'|' + m.text;
        return out;
    }
};

const QString kRenumeracja = QStringLiteral(
    "Informacja|64|Przed wydrukiem księgi i rejestrów VAT konieczna może być renumeracja zapisów");

TEST_P(BookListMoves, IntoTheBookWarnsOfTheTakenNumberAndRefreshesTheEntryLists)
{
    zUprawnieniami();
    // Types 8 and 102 are lists the move has to refresh. Type 4 is the control that must stay
    // untouched.
    Lista ksiega(8), rejestr(102), kontrahenci(4);
    qx::RecordingPresenter boxes;
    int krokOkna = 0;
    // The result counts the entries moved, not those selected: 2 and 4 go, 3 stays, so three ids
    // give 2.
    EXPECT_EQ(qx::book_browse_ui::PrzeniesZaznaczoneDoKsiegi(QStringLiteral("(2,3,4)"), [&] { ++krokOkna; }), 2);
    EXPECT_EQ(firma(2), 11);
    EXPECT_EQ(firma(3), -11);
    EXPECT_EQ(firma(4), 11);
    EXPECT_EQ(skrzynki(boxes),
              QStringList({QStringLiteral("Uwaga|48|Dokumenty o numerach : \r\nFV/7/2024\r\nznajdują się już w "
                                          "ewidencji.\r\nOperacja przeniesienia nie została dla nich wykonana."),
                           kRenumeracja}));
    // One refresh for the whole move, although two entries changed; the window's own step likewise
    // runs once.
    EXPECT_EQ(ksiega.odswiezenia, 1);
    EXPECT_EQ(rejestr.odswiezenia, 1);
    EXPECT_EQ(kontrahenci.odswiezenia, 0);
    EXPECT_EQ(krokOkna, 1);
}

TEST_P(BookListMoves, TheCurrentEntryAloneMovesWithoutAWarning)
{
    zUprawnieniami();
    qx::RecordingPresenter boxes;
    // A bare id works as well as a list in brackets, and the window's step may be left out.
    EXPECT_EQ(qx::book_browse_ui::PrzeniesZaznaczoneDoKsiegi(QStringLiteral("4")), 1);
    EXPECT_EQ(firma(4), 11);
    EXPECT_EQ(skrzynki(boxes), QStringList({kRenumeracja}));

    // The boxes of the first move are dropped, so the later comparison covers the move back alone.
    boxes.clear();
    Lista ksiega(8);
    // Entry 1 started in the book and entry 4 got there by the move above; both turn to -11.
    EXPECT_EQ(qx::book_browse_ui::PrzeniesZaznaczoneDoBufora(QStringLiteral("(1,4)")), 2);
    EXPECT_EQ(firma(1), -11);
    EXPECT_EQ(firma(4), -11);
    EXPECT_EQ(skrzynki(boxes), QStringList({kRenumeracja}));
    EXPECT_EQ(ksiega.odswiezenia, 1);
}

TEST_P(BookListMoves, WithoutTheRightNothingMovesEitherWay)
{
    // zUprawnieniami is not called here, so the user lacks the right and both moves must throw
    // before they touch anything.
    qx::RecordingPresenter boxes;
    Lista ksiega(8);
    int krokOkna = 0;
    EXPECT_THROW(qx::book_browse_ui::PrzeniesZaznaczoneDoKsiegi(QStringLiteral("(2)"), [&] { ++krokOkna; }),
                 qx::EMessOut);
    EXPECT_THROW(qx::book_browse_ui::PrzeniesZaznaczoneDoBufora(QStringLiteral("(1)"), [&] { ++krokOkna; }),
                 qx::EMessOut);
    EXPECT_EQ(firma(2), -11);
    EXPECT_EQ(firma(1), 11);
    // The refusal travels in the exception; the move shows no box itself.
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(ksiega.odswiezenia, 0);
    EXPECT_EQ(krokOkna, 0);
}

// Every test above runs once for each engine that engines() returns.
INSTANTIATE_TEST_SUITE_P(Db, BookListMoves, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace moves_ui_db_test
