// SPDX-License-Identifier: GPL-3.0-or-later
// The select/clear object frame over the test type's table on both
// engines: the description read by a bound key, the candidates of the
// working firm, the pick in the type's list window and the clear button.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_list.h"
#include "framework/frames/select_clear_frame.h"
#include "framework/object_type_registry.h"
#include "platform/db/error.h"
#include "rights_fixture.h"
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// Classification categories: a table of firms' rows (ID_FIRMY), key "id".
constexpr int Typ = 11;

// The list window the pick opens: remembers where it was started and
// answers with the id it is given.
struct Wybieranie {
    QString start = QStringLiteral("nie otwarto");
    QString odpowiedz = QStringLiteral("0");
};
Wybieranie& wybieranie()
{
    static Wybieranie w;
    return w;
}

class Wybierak final : public QObject, public OknoListy {
public:
    int TypObiektuOkna() const override { return Typ; }
    int IdKontekstuOkna() const override { return 0; }
    int IndeksObrazkaOkna() const override { return 0; }
    void UstawIdentyfikacje(int, int) override {}
    void OdswiezTeraz() override {}
    void OznaczDoOdswiezenia() override {}
    void OtworzJakoOkno(const QStringList*) override {}
    void PoOtwarciu() override {}
    void ZaznaczRekordy(const QStringList&, bool) override {}
    void UstawTytulWyboru() override {}
    QString PokazDoWyboru(const QString& biezacy, TCommand*, bool, QStringList*) override
    {
        wybieranie().start = biezacy;
        return wybieranie().odpowiedz;
    }
    void PokazOkno() override {}
};

class SelectClearFrame : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        // The rows of an owner-bound list, each of one firm.
        const struct { int id; const char* nazwa; int firma; } wiersze[] = {
            {1, "Fiat", 7}, {2, "Opel", 7}, {3, "Skoda", 8}, {4, "Audi", 9}, {5, "Audi 2", 9}};
        for (const auto& w : wiersze)
            exec(QStringLiteral("insert into RV_grupa_klasyfikacji (id, nazwa, ID_FIRMY) values (?, ?, ?)"),
                 {w.id, QString::fromLatin1(w.nazwa), w.firma});
        wybieranie() = {};
        ObjectTypeRegistry::instance().registerListWindow(Typ, [](QObject*) { return new Wybierak(); });
        enterFirm(7);
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        RightsDbTest::TearDown();
    }
    std::unique_ptr<TFrWybierzUsun> ramka()
    {
        auto r = std::make_unique<TFrWybierzUsun>();
        r->OpisSQL = QStringLiteral("nazwa || ' (' || ID_FIRMY || ')'");
        r->UstawTypObiektu(Typ);
        return r;
    }
};

TEST_P(SelectClearFrame, TakesTheWorkingContextWhenCreated)
{
    auto r = ramka();
    EXPECT_EQ(r->KolumnaWlasciciela, QStringLiteral("ID_FIRMY"));
    EXPECT_EQ(r->IdWlasciciela, 7);
    enterOwner(3);
    TFrWybierzUsun u;
    EXPECT_EQ(u.KolumnaWlasciciela, QStringLiteral("ID_UDZIALOWCA"));
    EXPECT_EQ(u.IdWlasciciela, 3);
    programLevel();
    TFrWybierzUsun p;
    EXPECT_EQ(p.KolumnaWlasciciela, QString());
    EXPECT_EQ(p.IdWlasciciela, 0);
    EXPECT_EQ(p.EOpisObiektu->text(), QStringLiteral("[ Kliknij obok, aby wybrać ]"));
}

TEST_P(SelectClearFrame, IdShowsTheDescriptionAndTheSameIdIsNotReadAgain)
{
    auto r = ramka();
    r->UstawId(QStringLiteral("3"));
    EXPECT_EQ(r->EOpisObiektu->text(), QStringLiteral("Skoda (8)"));
    EXPECT_EQ(r->Wybor().OdczytyOpisu(), 1);
    r->UstawId(QStringLiteral("3"));
    EXPECT_EQ(r->Wybor().OdczytyOpisu(), 1);
    // No such row: an empty description; not a number: nothing is read.
    r->UstawId(QStringLiteral("42"));
    EXPECT_EQ(r->EOpisObiektu->text(), QString());
    r->UstawId(QStringLiteral("3 or 1=1"));
    EXPECT_EQ(r->EOpisObiektu->text(), QStringLiteral("[ Kliknij obok, aby wybrać ]"));
    EXPECT_EQ(r->Wybor().OdczytyOpisu(), 2);
}

TEST_P(SelectClearFrame, ClearGivesAnEmptyIdAndThePrompt)
{
    auto r = ramka();
    r->UstawId(QStringLiteral("1"));
    r->BDelete->click();
    EXPECT_EQ(r->PobierzId(), QString());
    EXPECT_EQ(r->EOpisObiektu->text(), QStringLiteral("[ Kliknij obok, aby wybrać ]"));
}

TEST_P(SelectClearFrame, FailedDescriptionReadShowsAnEmptyText)
{
    auto r = std::make_unique<TFrWybierzUsun>();
    r->OpisSQL = QStringLiteral("brak_kolumny");
    r->UstawTypObiektu(Typ);
    RecordingPresenter komunikaty;
    r->UstawId(QStringLiteral("1"));
    EXPECT_EQ(r->EOpisObiektu->text(), QString());
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

struct Kandydaci {
    const char* nazwa;
    int firma;
    QString warunek;
    QString id;
    bool przyciski;
};

TEST_P(SelectClearFrame, CandidatesChooseTheOnlyOneOrNone)
{
    const Kandydaci przypadki[] = {
        {"jeden", 8, QString(), QStringLiteral("3"), false},
        {"kilka", 7, QString(), QStringLiteral("0"), true},
        {"zaden", 11, QString(), QStringLiteral("0"), false},
        {"warunek", 9, QStringLiteral(" and nazwa = 'Audi 2'"), QStringLiteral("5"), false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto r = ramka();
        r->IdWlasciciela = p.firma;
        r->UstawKandydatow(QString(), p.warunek, false);
        EXPECT_EQ(r->PobierzId(), p.id);
        EXPECT_EQ(r->BSelect->isEnabled(), p.przyciski);
        EXPECT_EQ(r->BDelete->isEnabled(), p.przyciski);
        if (p.id == QLatin1String("0")) {
            EXPECT_EQ(r->EOpisObiektu->text(), QStringLiteral("[ Kliknij obok, aby wybrać ]"));
        }
    }
}

TEST_P(SelectClearFrame, CandidatesByAWholeQueryOrAnotherLinkColumn)
{
    auto r = ramka();
    r->UstawKandydatow(QString(), QStringLiteral("select id from RV_grupa_klasyfikacji where nazwa = 'Opel'"), true);
    EXPECT_EQ(r->PobierzId(), QStringLiteral("2"));
    EXPECT_EQ(r->EOpisObiektu->text(), QStringLiteral("Opel (7)"));
    r->IdWlasciciela = 1;
    r->UstawKandydatow(QStringLiteral("id"), QString(), false);
    EXPECT_EQ(r->KolumnaWlasciciela, QStringLiteral("id"));
    EXPECT_EQ(r->PobierzId(), QStringLiteral("1"));
}

TEST_P(SelectClearFrame, CandidateQueryErrorReachesTheOwnerAndChangesNothing)
{
    auto r = ramka();
    r->UstawId(QStringLiteral("1"));
    r->IdWlasciciela = 7;
    r->UstawKandydatow(QString(), QString(), false);   // two: buttons on
    EXPECT_THROW(r->UstawKandydatow(QString(), QStringLiteral(" and brak = 1"), false), qx::db::DbError);
    EXPECT_EQ(r->PobierzId(), QStringLiteral("0"));
    EXPECT_TRUE(r->BSelect->isEnabled());
}

// At program level there is no owner column: only the caller's condition
// narrows the candidates.
TEST_P(SelectClearFrame, ProgramLevelCandidatesTakeOnlyTheCallersCondition)
{
    programLevel();
    auto r = ramka();
    r->UstawKandydatow(QString(), QStringLiteral(" and nazwa like 'Sk%'"), false);
    EXPECT_EQ(r->PobierzId(), QStringLiteral("3"));
    r->UstawKandydatow(QString(), QString(), false);
    EXPECT_EQ(r->PobierzId(), QStringLiteral("0"));
    EXPECT_TRUE(r->BSelect->isEnabled());
}

TEST_P(SelectClearFrame, UnknownTypeIsReportedAndReadsNothing)
{
    RecordingPresenter komunikaty;
    TFrWybierzUsun r;
    r.UstawTypObiektu(9999);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Brak browsera ID = 9999"));
    r.UstawId(QStringLiteral("1"));
    EXPECT_EQ(r.EOpisObiektu->text(), QString());
    EXPECT_EQ(r.Wybor().OdczytyOpisu(), 0);
}

TEST_P(SelectClearFrame, SelectStartsTheListOnNoRecordAndTakesTheChoice)
{
    auto r = ramka();
    r->UstawId(QStringLiteral("2"));
    wybieranie().odpowiedz = QStringLiteral("4");
    r->BSelect->click();
    EXPECT_EQ(wybieranie().start, QStringLiteral("0"));
    EXPECT_EQ(r->PobierzId(), QStringLiteral("4"));
    EXPECT_EQ(r->EOpisObiektu->text(), QStringLiteral("Audi (9)"));
    // Cancelled: the choice stays.
    wybieranie().odpowiedz = QStringLiteral("0");
    r->BSelect->click();
    EXPECT_EQ(r->PobierzId(), QStringLiteral("4"));
}

TEST_P(SelectClearFrame, SelectWithoutATypeSaysSo)
{
    TFrWybierzUsun r;
    r.BSelect->click();
    EXPECT_EQ(r.EOpisObiektu->text(), QStringLiteral("Nie podano typu obiektu"));
    EXPECT_EQ(wybieranie().start, QStringLiteral("nie otwarto"));
}

INSTANTIATE_TEST_SUITE_P(Db, SelectClearFrame, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
