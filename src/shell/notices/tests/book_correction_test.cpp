// SPDX-License-Identifier: GPL-3.0-or-later
// The 2007 layout notice and the book correction over the book tables.
#include "notices_fixture.h"
#include "shell/notices/book_correction.h"
#include "book/record/book_correction.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace qx::test {
namespace {

class BookCorrectionTest : public NoticesDbTest {
protected:
    void SetUp() override
    {
        NoticesDbTest::SetUp();
    }
    void TearDown() override
    {
        substitute.reset();
        NoticesDbTest::TearDown();
    }
    // Counts the calls of the procedure and answers as the real one does.
    int countCalls()
    {
        substitute.reset();
        substitute = std::make_unique<PodstawionaProcedura>(QStringLiteral("RV_KorektaKsiegi"),
                                                            QStringLiteral("QX_TEST_KorektaKsiegi"));
        qx::db::ProcedureRegistry::instance().add(
            QStringLiteral("QX_TEST_KorektaKsiegi"), [this](qx::db::Connection& c, const QVariantList& a) {
                ++calls;
                return qx::book::RV_KorektaKsiegi(c, a);
            });
        return calls;
    }
    int calls = 0;
    std::unique_ptr<PodstawionaProcedura> substitute;
};

struct CaseOf2007 {
    const char* name;
    int year;
    int kind;
    int layout;      // Ksiega2007: 1 new, 0 old, -1 not chosen
    bool vatPayer;
    bool notice;
    bool correction;
};


TEST_P(BookCorrectionTest, LayoutNoticeAndCorrectionByFirm)
{
    const CaseOf2007 cases[] = {
        {"year 2008", 2008, 1, -1, true, false, false},
        {"lump sum in 2007", 2007, 3, -1, true, false, false},
        {"book, chosen, no VAT", 2007, 1, 1, false, false, false},
        {"book, not chosen, no VAT", 2007, 1, -1, false, true, false},
        {"book, old layout, VAT payer", 2007, 1, 0, true, false, true},
        {"book, not chosen, VAT payer", 2007, 1, -1, true, true, true},
    };
    int firm = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addFirm(++firm, QStringLiteral("Firma"), c.kind, c.vatPayer);
        AktualnaFirma.Ksiega2007 = c.layout;
        calls = 0;
        countCalls();
        RecordingPresenter presenter;
        SprawdzWzorKsiegi2007(c.year);
        ASSERT_EQ(presenter.messages().size(), c.notice ? 1 : 0);
        if (c.notice) {
            EXPECT_EQ(presenter.messages()[0].text, KomunikatWzoruKsiegi2007());
            EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Uwaga !"));
            EXPECT_EQ(presenter.messages()[0].flags, MB_ICONINFORMATION);
        }
        EXPECT_EQ(calls, c.correction ? 1 : 0);
    }
    // No entry of these firms needed correcting: the results window never opened.
    EXPECT_TRUE(results.isEmpty());
}

TEST_P(BookCorrectionTest, EntriesGetTheOneFittingRegisterAndTheRestAreListed)
{
    addFirm(5, QStringLiteral("Firma Pięć"), 1, true);
    AktualnaFirma.Ksiega2007 = 1;
    addRegister(5, {1, QStringLiteral("Zakupy koszty")});
    addRegister(5, {2, QStringLiteral("Zakupy towary"), 2, 3, 2});            // goods only
    addRegister(5, {3, QStringLiteral("Import usług"), 5});
    addRegister(5, {4, QStringLiteral("Import usług B"), 5});                 // a second one for variant 5
    addRegister(5, {5, QStringLiteral("Struktura"), 2, 3, 4, 7, 0, 1});
    addRegister(6, {6, QStringLiteral("Obca firma")});
    addEntry({100, 5, QDate(2007, 3, 5), QStringLiteral("FV 1"), 12});                           // -> 1
    addEntry({101, 5, QDate(2007, 4, 1), QStringLiteral("IU 2"), 14, 13, 2, 6});                // two fit
    addEntry({102, 5, QDate(2007, 2, 1), QStringLiteral("FV 3"), 3, 13, 2, 4, 0, 0, 0, 1, 1});  // margin: none
    addEntry({103, 5, QDate(2008, 1, 5), QStringLiteral("FV 4"), 1});                            // other year
    addEntry({104, -5, QDate(2007, 3, 6), QStringLiteral("FV 5"), 0});                           // buffer
    addEntry({105, 5, QDate(2007, 3, 7), QStringLiteral("FV 6"), 13, 14});                       // column 14
    addEntry({106, 5, QDate(2007, 3, 8), QStringLiteral("FV 7"), 15, 13, 2, 4, 1});              // no VAT
    addEntry({107, 5, QDate(2007, 3, 9), QStringLiteral("FV 8"), 16, 13, 2, 4, 0, 6});           // has one
    addEntry({108, 5, QDate(2007, 3, 10), QStringLiteral("FV 9"), 17, 13, 2, 10});              // many positions

    const auto linie = PokazKorekteKsiegi();

    EXPECT_EQ(registerOf(100), 1);
    for (int id : {101, 102, 103, 104, 105, 106, 108})
        EXPECT_EQ(registerOf(id), 0) << id;
    EXPECT_EQ(registerOf(107), 6);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(resultsCaption, QStringLiteral("UWAGA ! "));
    EXPECT_EQ(results[0], linie);
    EXPECT_EQ(linie, LinieKorektyKsiegi(QStringLiteral("Firma Pięć"), {{QStringLiteral("Zakupy koszty")}},
                                        {{QStringLiteral("3"), QStringLiteral("FV 3"), QDate(2007, 2, 1)},
                                         {QStringLiteral("14"), QStringLiteral("IU 2"), QDate(2007, 4, 1)}}));

    // Corrected once: the next entry lists only what still has no register.
    results.clear();
    const auto ponownie = PokazKorekteKsiegi();
    EXPECT_EQ(ponownie, LinieKorektyKsiegi(QStringLiteral("Firma Pięć"), {},
                                           {{QStringLiteral("3"), QStringLiteral("FV 3"), QDate(2007, 2, 1)},
                                            {QStringLiteral("14"), QStringLiteral("IU 2"), QDate(2007, 4, 1)}}));
}

TEST_P(BookCorrectionTest, CorrectingDocumentsAndDeductionModeChooseTheRegister)
{
    addFirm(5, QStringLiteral("F"), 1, true);
    addRegister(5, {1, QStringLiteral("Pierwotne"), 2, 1, 4, 3});
    addRegister(5, {2, QStringLiteral("Korekty"), 2, 2, 4, 3});
    addRegister(5, {3, QStringLiteral("Bez odliczenia"), 2, 3, 4, 4});
    addEntry({100, 5, QDate(2007, 3, 5), QStringLiteral("K 1"), 1, 13, 2, 4, 0, 0, 1, 1});  // correction, full
    addEntry({101, 5, QDate(2007, 3, 5), QStringLiteral("F 2"), 2, 13, 2, 4, 0, 0, 0, 4});  // no deduction
    PokazKorekteKsiegi();
    EXPECT_EQ(registerOf(100), 2);
    EXPECT_EQ(registerOf(101), 3);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0], LinieKorektyKsiegi(QStringLiteral("F"), {{QStringLiteral("Bez odliczenia")},
                                                                   {QStringLiteral("Korekty")}}, {}));
}

TEST_P(BookCorrectionTest, FailingProcedureShowsNothing)
{
    addFirm(5, QStringLiteral("F"), 1, true);
    addEntry({100, 5, QDate(2007, 3, 5), QStringLiteral("FV 1"), 12});
    PodstawionaProcedura awaria(QStringLiteral("RV_KorektaKsiegi"), QStringLiteral("QX_TEST_KorektaZBledem"));
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_KorektaZBledem"),
                                              [](qx::db::Connection&, const QVariantList&) -> qx::db::Result {
                                                  throw qx::db::DbError(qx::db::ErrorKind::Other,
                                                                        QStringLiteral("awaria"));
                                              });
    EXPECT_TRUE(PokazKorekteKsiegi().isEmpty());
    EXPECT_TRUE(results.isEmpty());
}

TEST_P(BookCorrectionTest, NothingToCorrectShowsNothing)
{
    addFirm(5, QStringLiteral("F"), 1, true);
    addRegister(5, {1, QStringLiteral("Zakupy")});
    addEntry({100, 5, QDate(2007, 3, 5), QStringLiteral("FV 1"), 12, 13, 2, 4, 0, 1});
    EXPECT_TRUE(PokazKorekteKsiegi().isEmpty());
    EXPECT_TRUE(results.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, BookCorrectionTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
