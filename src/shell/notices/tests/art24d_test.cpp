// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d start month, option notice, due check and the popup's link.
#include "notices_fixture.h"
#include "shell/notices/art24d.h"
#include "core/data/program_procedures.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QCoreApplication>
#include <QObject>
#include <QSemaphore>
#include <QTest>
#include <QThread>

namespace qx::test {
namespace {

class Art24dTest : public NoticesDbTest {
protected:
    void SetUp() override
    {
        NoticesDbTest::SetUp();
        auto& registry = qx::db::ProcedureRegistry::instance();
        registry.add(QStringLiteral("QX_TEST_24D_PREPARE_ForFirma"), [this](qx::db::Connection&, const QVariantList& a) {
            if (zatrzymaj)
                brama.acquire();
            prepared << a.value(0).toInt();
            watekPrzygotowania = QThread::currentThread();
            return qx::db::Result();
        });
        registry.add(QStringLiteral("QX_TEST_CzySaZapisyDoWyksiegowania"),
                     [this](qx::db::Connection&, const QVariantList& a) {
                         dueAsked << a;
                         if (dueFails)
                             throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("awaria"));
                         return due ? qx::db::Result::fromRows({QStringLiteral("ID")}, {{1}}) : qx::db::Result();
                     });
        podstaw();
        addFirm(7, QStringLiteral("Firma Siedem"), 1, true);
        AktualnyMiesiac = QDate(2024, 3, 1);
    }
    void TearDown() override
    {
        zatrzymaj = false;
        brama.release(2);
        czekaj();
        zastepcy.clear();
        NoticesDbTest::TearDown();
    }
    // The book's procedures run as the doubles above; without it, as the
    // program has them now: not at all.
    void podstaw()
    {
        zastepcy.push_back(std::make_unique<PodstawionaProcedura>(QStringLiteral("RV_24D_PREPARE_ForFirma"),
                                                                  QStringLiteral("QX_TEST_24D_PREPARE_ForFirma")));
        zastepcy.push_back(std::make_unique<PodstawionaProcedura>(
            QStringLiteral("RV_CzySaZapisyDoWyksiegowania"), QStringLiteral("QX_TEST_CzySaZapisyDoWyksiegowania")));
    }
    std::vector<std::unique_ptr<PodstawionaProcedura>> zastepcy;
    QString storedMonth()
    {
        return scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'Miesiac24dPDOF' "
                                     "AND UdzialowiecProgramFirma = 1 AND IDFirmyUdzialowca = 7 AND IDUzytkownika = 0"))
            .toString();
    }
    void storeMonth(const QString& text)
    {
        exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, "
                            "IDFirmyUdzialowca, IDUzytkownika, UdzialowiecProgramFirma) VALUES "
                            "('Miesiac24dPDOF', ?, 1, 7, 0, 1)"),
             {text});
    }
    // Until the background preparation has ended.
    static void czekaj()
    {
        // A loaded test machine can take its time; a real hang still ends.
        for (int i = 0; i < 6000 && Przygotowanie24dTrwa(); ++i)
            QTest::qWait(10);
        QCoreApplication::processEvents();
    }
    QList<int> prepared;
    QThread* watekPrzygotowania = nullptr;
    bool zatrzymaj = false;   // the preparation waits at the gate
    QSemaphore brama;
    QList<QVariantList> dueAsked;
    bool due = true;
    bool dueFails = false;
};

TEST_P(Art24dTest, FirstEntryStoresTodaysMonthShowsTheBarAndPreparesOnce)
{
    ribbon = true;
    UstawMiesiac24dPDOF(*dm, QDate(2024, 3, 15));
    EXPECT_EQ(AktualnaFirma.Miesiac24d, QDate(2024, 3, 1));
    EXPECT_EQ(storedMonth(), QStringLiteral("20240301"));
    czekaj();
    EXPECT_EQ(prepared, QList<int>{7});
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].Tekst, PasekMiesiaca24d(QDate(2024, 3, 1)).Tekst);
    EXPECT_TRUE(bars[0].Tekst.contains(QStringLiteral("marzec 2024")));
    EXPECT_EQ(TListaParametrow::Pobierz(QStringLiteral("KeyToPressOnFirma"), LicznikFormatek + 1),
              QVariant(QStringLiteral("s")));

    // The next entry, months later, reads the stored month and says nothing.
    AktualnaFirma.Miesiac24d = {};
    UstawMiesiac24dPDOF(*dm, QDate(2024, 6, 2));
    EXPECT_EQ(AktualnaFirma.Miesiac24d, QDate(2024, 3, 1));
    EXPECT_EQ(storedMonth(), QStringLiteral("20240301"));
    EXPECT_EQ(prepared.size(), 1);
    EXPECT_EQ(bars.size(), 1);
}

// The first entry returns at once: the preparation runs on the session's
// worker, the due check waits for it, and its end brings the reminder for
// the working month of the firm still open. Another firm by then gets none.
TEST_P(Art24dTest, FirstEntryPreparesOffTheWindowsThreadAndTheReminderFollows)
{
    AktualnaFirma.Auto24D = 1;
    zatrzymaj = true;
    UstawMiesiac24dPDOF(*dm, QDate(2024, 3, 15));
    EXPECT_TRUE(Przygotowanie24dTrwa());
    EXPECT_FALSE(CzySaZapisyDoWyksiegowania(7, QDate(2024, 3, 31)));
    EXPECT_TRUE(dueAsked.isEmpty());
    EXPECT_TRUE(popups.isEmpty());
    brama.release();
    czekaj();
    EXPECT_FALSE(Przygotowanie24dTrwa());
    EXPECT_EQ(prepared, QList<int>{7});
    ASSERT_NE(watekPrzygotowania, nullptr);
    EXPECT_NE(watekPrzygotowania, QThread::currentThread());
    ASSERT_EQ(dueAsked.size(), 1);
    EXPECT_EQ(dueAsked[0], (QVariantList{7, QDate(2024, 3, 31), 6}));
    EXPECT_EQ(popups.size(), 1);

    exec(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'Miesiac24dPDOF'"));
    UstawMiesiac24dPDOF(*dm, QDate(2024, 3, 15));
    AktualnaFirma.Id = 8;
    brama.release();
    czekaj();
    EXPECT_EQ(prepared, (QList<int>{7, 7}));
    EXPECT_EQ(dueAsked.size(), 1);
    EXPECT_EQ(popups.size(), 1);
    AktualnaFirma.Id = 7;
}

TEST_P(Art24dTest, ClassicMenuStoresTheMonthWithoutBarOrParameter)
{
    UstawMiesiac24dPDOF(*dm, QDate(2024, 3, 15));
    EXPECT_EQ(storedMonth(), QStringLiteral("20240301"));
    czekaj();
    EXPECT_EQ(prepared.size(), 1);
    EXPECT_TRUE(bars.isEmpty());
    EXPECT_FALSE(TListaParametrow::Pobierz(QStringLiteral("KeyToPressOnFirma"), LicznikFormatek + 1).isValid());
}

TEST_P(Art24dTest, StoredTextsGiveTheStartMonth)
{
    storeMonth(QStringLiteral("abcdef"));
    UstawMiesiac24dPDOF(*dm, QDate(2024, 3, 15));
    EXPECT_EQ(AktualnaFirma.Miesiac24d, QDate(2013, 1, 1));
    EXPECT_TRUE(prepared.isEmpty());
    EXPECT_EQ(storedMonth(), QStringLiteral("abcdef"));
}

TEST_P(Art24dTest, FirmWithoutTheBookKeepsItsRecordAndStoresNothing)
{
    AktualnaFirma.IdRodzaju = 3;
    AktualnaFirma.Miesiac24d = QDate(2020, 1, 1);
    UstawMiesiac24dPDOF(*dm, QDate(2024, 3, 15));
    EXPECT_EQ(AktualnaFirma.Miesiac24d, QDate(2020, 1, 1));
    EXPECT_TRUE(storedMonth().isEmpty());
    EXPECT_TRUE(prepared.isEmpty());
}

TEST_P(Art24dTest, UndecidedAutomaticSettingIsOffForTheStayOnly)
{
    exec(QStringLiteral("UPDATE FIRMA SET RV_AUTO24D = -1 WHERE ID_FIRMY = 7"));
    AktualnaFirma.Auto24D = -1;
    SprawdzAuto24dPDOF(-1);
    EXPECT_EQ(AktualnaFirma.Auto24D, 0);
    EXPECT_TRUE(bars.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT RV_AUTO24D FROM FIRMA WHERE ID_FIRMY = 7")).toInt(), -1);
    AktualnaFirma.Miesiac24d = QDate(2024, 1, 1);
    EXPECT_FALSE(SprawdzPrzypomnienie24dPDOF(7, QDate(2024, 3, 31)));
    EXPECT_TRUE(popups.isEmpty());

    ribbon = true;
    AktualnaFirma.Auto24D = -1;
    SprawdzAuto24dPDOF(-1);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].Tekst, PasekAuto24d().Tekst);
    SprawdzAuto24dPDOF(1);
    EXPECT_EQ(bars.size(), 1);
}

TEST_P(Art24dTest, ReminderOnlyWhenEntriesAreDueAndTheControlIsOn)
{
    AktualnaFirma.Miesiac24d = QDate(2013, 2, 1);
    EXPECT_TRUE(SprawdzPrzypomnienie24dPDOF(7, QDate(2024, 3, 31)));
    ASSERT_EQ(dueAsked.size(), 1);
    EXPECT_EQ(dueAsked[0], (QVariantList{7, QDate(2024, 3, 31), 6}));
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].Wysokosc, 210);

    due = false;
    EXPECT_FALSE(SprawdzPrzypomnienie24dPDOF(7, QDate(2024, 3, 31)));
    dueFails = true;
    EXPECT_FALSE(CzySaZapisyDoWyksiegowania(7, QDate(2024, 3, 31)));
    due = true;
    dueFails = false;
    AktualnaFirma.Miesiac24d = QDate(2100, 1, 1);
    EXPECT_FALSE(SprawdzPrzypomnienie24dPDOF(7, QDate(2024, 3, 31)));
    EXPECT_EQ(popups.size(), 1);
}

// With the book's own procedures the preparation runs and the reminder
// follows the firm's entries: an unpaid cost past its deadline, then paid.
TEST_P(Art24dTest, WithTheBooksProceduresTheReminderFollowsTheEntries)
{
    zastepcy.clear();
    ASSERT_FALSE(ProceduraProgramu(QStringLiteral("RV_24D_PREPARE_ForFirma")).isEmpty());
    ASSERT_FALSE(ProceduraProgramu(QStringLiteral("RV_CzySaZapisyDoWyksiegowania")).isEmpty());
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                        "KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1) VALUES (70, 7, '2024-01-10', '2024-01-24', 'FV/70', 2, 10, "
                        "12300000, 10000000)"));
    RecordingPresenter rec;
    UstawMiesiac24dPDOF(*dm, QDate(2024, 1, 15));
    EXPECT_EQ(storedMonth(), QStringLiteral("20240101"));
    czekaj();
    // Its end checked the working month, March: the cost is due by then.
    EXPECT_EQ(popups.size(), 1);
    popups.clear();
    // The preparation stored the entry's deadline.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATAWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 70")).toDate(), QDate(2024, 2, 29));
    AktualnaFirma.Auto24D = 1;
    EXPECT_FALSE(SprawdzPrzypomnienie24dPDOF(7, QDate(2024, 1, 31)));
    EXPECT_TRUE(SprawdzPrzypomnienie24dPDOF(7, QDate(2024, 2, 29)));
    ASSERT_EQ(popups.size(), 1);
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA, KWOTA) "
                        "VALUES (71, 7, '2024-02-20', 12300000)"));
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA) "
                        "VALUES (72, 7, 71, 70, 12300000)"));
    EXPECT_FALSE(SprawdzPrzypomnienie24dPDOF(7, QDate(2024, 2, 29)));
    EXPECT_EQ(popups.size(), 1);
    EXPECT_TRUE(rec.messages().isEmpty());
}

// A book list window with the write-off command.
class BookList final : public QObject, public OknoListy, public KomendaWyksiegowania24d {
public:
    static inline int created = 0;
    static inline int shownForward = 0;
    static inline QList<BookList*> runs;
    BookList() { ++created; }
    ~BookList() override { RemoveFromWindowList(this); }
    int TypObiektuOkna() const override { return 8; }
    int IdKontekstuOkna() const override { return kontekst; }
    int IndeksObrazkaOkna() const override { return obrazek; }
    void UstawIdentyfikacje(int k, int o) override
    {
        kontekst = k;
        obrazek = o;
    }
    void OdswiezTeraz() override {}
    void OznaczDoOdswiezenia() override {}
    void OtworzJakoOkno(const QStringList*) override {}
    void PoOtwarciu() override { AddToWindowList(this); }
    void ZaznaczRekordy(const QStringList&, bool) override {}
    void UstawTytulWyboru() override {}
    QString PokazDoWyboru(const QString&, TCommand*, bool, QStringList*) override { return {}; }
    void PokazOkno() override { ++shownForward; }
    void mWyksieguj24dPDOFClick() override { runs << this; }
    int kontekst = -1;
    int obrazek = -1;
};

TEST_P(Art24dTest, LinkOpensTheBookListOnceAndRunsTheWriteOffInIt)
{
    QObject owner;
    WlascicielOkienList = &owner;
    OpcjeIni.JednoOknoWatku = true;
    BookList::created = BookList::shownForward = 0;
    BookList::runs.clear();
    ObjectTypeRegistry::instance().registerListWindow(8, [](QObject* o) {
        auto* w = new BookList;
        w->setParent(o);
        return static_cast<QObject*>(w);
    });

    XPCItemClick(1);
    EXPECT_EQ(BookList::created, 0);
    XPCItemClick(1000);
    ASSERT_EQ(BookList::created, 1);
    ASSERT_EQ(BookList::runs.size(), 1);
    EXPECT_EQ(BookList::runs[0]->IdKontekstuOkna(), 0);
    EXPECT_EQ(BookList::runs[0]->IndeksObrazkaOkna(), 3);
    XPCItemClick(1000);
    EXPECT_EQ(BookList::created, 1);
    EXPECT_EQ(BookList::shownForward, 1);
    ASSERT_EQ(BookList::runs.size(), 2);
    EXPECT_EQ(BookList::runs[1], BookList::runs[0]);

    ObjectTypeRegistry::instance().clear();
    WlascicielOkienList = nullptr;
}

TEST_P(Art24dTest, DeveloperDialogTest)
{
    RecordingPresenter presenter;
    mSDialogClick();
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_TRUE(presenter.messages()[0].text.contains(QStringLiteral("Uważaj co robisz")));
}

INSTANTIATE_TEST_SUITE_P(Db, Art24dTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
