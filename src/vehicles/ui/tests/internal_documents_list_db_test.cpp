// SPDX-License-Identifier: GPL-3.0-or-later
// The internal documents' list: the sum over its condition, the print by
// kind, "Dokumenty księgujące", the warnings of a booked document's edit and
// delete, and the delete taking the items and the linked entries.
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "vehicles/internal_documents.h"
#include "vehicles_ui/internal_documents_list.h"
#include "window_fixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace qx::test {
namespace {

using vehicles_ui::TFDowodWewnetrznyB;

class InternalDocumentsList : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        AktualnyMiesiac = QDate(2024, 2, 1);
        AktualnyKoniecMiesiaca = QDate(2024, 2, 29);
        exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, KWOTA, RODZAJ, "
                            "ZAKSIEGOWANY, STATUS) values (21, 5, 1, '2024-02-05', 'DW 1', 1250000, 2, 0, 0), "
                            "(22, 5, 3, '2024-02-29', 'AM 1', 300000, 2, 1, 4), "
                            "(23, 6, 1, '2024-02-05', 'DW 9', 990000, 2, 0, 0)"));
        exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA) "
                            "values (22, 'Amortyzacja', 300000)"));
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KWOTA_ZAPISU, "
                            "IDDWROZLICZAJACEGO) values (80, 5, '2024-02-29', 'AM 1', 300000, 22)"));
    }
    TFDowodWewnetrznyB* otworz()
    {
        auto* o = dynamic_cast<TFDowodWewnetrznyB*>(OpenBrowser(23, 0, nullptr, 0));
        EXPECT_NE(o, nullptr);
        if (o)
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active() && o->DBGrid->CurrentId(); }, 5000));
        return o;
    }
    void naWiersz(TFDowodWewnetrznyB* o, qint64 id)
    {
        o->DBGrid->SetMarkedIds({id});
    }
};

TEST_P(InternalDocumentsList, TheSumFollowsTheFirmAndTheListsCondition)
{
    auto* o = otworz();
    ASSERT_TRUE(o);
    o->BShowSum->setChecked(true);
    EXPECT_EQ(o->LSuma->text(), QStringLiteral("SUMA KWOT: 155,00"));
    EXPECT_EQ(qx::vehicles::SumaDowodow(DataM->EditConnection.Physical(), QString(), {}),
              Currency::fromWhole(254));
    EXPECT_EQ(qx::vehicles::SumaDowodow(DataM->EditConnection.Physical(), QStringLiteral("RV_ZRODLO_DW.Typ = :t"),
                                        {{QStringLiteral("t"), 3}}),
              Currency::fromWhole(30));
    delete o;
}

TEST_P(InternalDocumentsList, PrintByKindAndBookEntriesOfANeverBookedDocument)
{
    auto* o = otworz();
    ASSERT_TRUE(o);
    RecordingPresenter komunikaty;
    o->BDrukujClick();
    naWiersz(o, 21);
    o->mPokazClick();
    const QStringList t = teksty(komunikaty);
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].endsWith(QStringLiteral("Raport: DowodWewnO"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("spełniających to kryterium"))) << t[1].toStdString();
    delete o;
}

TEST_P(InternalDocumentsList, WarningsNameTheLinkedEntryAndTheDepreciation)
{
    EXPECT_EQ(vehicles_ui::TrescOstrzezeniaEdycjiDW(QStringLiteral("AM 1")),
              QStringLiteral("Ten dowód wewnętrzny jest zaksięgowany i powiązany z zapisem nr AM 1 . Nieprzemyślane w "
                             "nim zmiany mogą spowodować poważne rozbieżności w zapisach księgowych, które potem może "
                             "być trudno odnaleźć i skorygować."));
    EXPECT_FALSE(vehicles_ui::TrescOstrzezeniaUsunieciaDW(false).contains(QStringLiteral("amortyzac")));
    EXPECT_TRUE(vehicles_ui::TrescOstrzezeniaUsunieciaDW(true).endsWith(
        QStringLiteral("\r\n Usunięcie dowodów wewnętrznych będących podstawą do księgowania rat amortyzacyjnych "
                       "spowoduje usunięcie tych zapisów z księgi oraz cofnięcie amortyzacji w odpowiednich "
                       "miesiącach.")));
    auto& c = DataM->EditConnection.Physical();
    EXPECT_TRUE(qx::vehicles::JestDowodAmortyzacji(c, {21, 22}));
    EXPECT_FALSE(qx::vehicles::JestDowodAmortyzacji(c, {21}));
    EXPECT_EQ(qx::vehicles::NumeryZapisowDowodow(c, {21, 22}), QStringList{QStringLiteral("AM 1")});
}

TEST_P(InternalDocumentsList, CancelledWarningsChangeNothingAndTheDeleteTakesItemsAndEntries)
{
    auto* o = otworz();
    ASSERT_TRUE(o);
    naWiersz(o, 22);
    {
        RecordingPresenter komunikaty({IDCANCEL});
        o->BDelClick();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(komunikaty.messages()[0].text.contains(
            QStringLiteral("Ta operacja spowoduje usunięcie niektórych zapisów w księdze.")));
        EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("cofnięcie amortyzacji")));
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS where ID = 80")).toInt(), 1);
    {
        RecordingPresenter komunikaty({IDOK, IDYES});
        o->BDelClick();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY where ID = 22")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_POZYCJA_DOWODU_WEWNETRZNEGO")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS where ID = 80")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY")).toInt(), 2);
    delete o;
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentsList, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
