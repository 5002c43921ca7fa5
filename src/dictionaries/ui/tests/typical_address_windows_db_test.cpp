// SPDX-License-Identifier: GPL-3.0-or-later
// The typical-address quick list, card and list on both engines.
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "dictionaries_ui/registration.h"
#include "dictionaries_ui/typical_addresses.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "rights_fixture.h"
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

namespace {

class TypicalAddressWindows : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        qx::dictionaries_ui::registerObjectTypes(qx::ObjectTypeRegistry::instance());
        popup = qx::UtworzFAdresTypowyPopup();
        qx::ZwolnijFAdresTypowyPopup();
        ASSERT_TRUE(folder.isValid());
        qx::UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        qx::TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        qx::UserIni.SetFileName(QString());
        qx::TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    QTemporaryDir folder;
    qint64 dodaj(const QString& miasto, const QString& kod)
    {
        exec(QStringLiteral("insert into RV_ADRES_TYPOWY (SYM_KRAJU, WOJEWODZTWO, MIEJSCOWOSC, KOD_POCZTOWY, POCZTA) "
                            "values ('PL', 'mazowieckie', ?, ?, ?)"),
             {miasto, kod, miasto});
        return scalar(QStringLiteral("select max(ID) from RV_ADRES_TYPOWY")).toLongLong();
    }
    qx::TFAdresTypowyPopup* popup = nullptr;
};

TEST_P(TypicalAddressWindows, TheOneMatchQuestionHasThreeAnswers)
{
    const qint64 id = dodaj(QStringLiteral("Otwock"), QStringLiteral("05-400"));
    dodaj(QStringLiteral("Radom"), QStringLiteral("26-600"));
    struct Przypadek {
        int odpowiedz;
        bool wybrano, widoczna, zatrzymana;
    };
    const Przypadek przypadki[] = {
        {qx::IDYES, true, false, false},
        {qx::IDNO, false, true, false},
        {qx::IDCANCEL, false, false, true},
    };
    for (const Przypadek& p : przypadki) {
        qx::ZwolnijFAdresTypowyPopup();
        qx::RecordingPresenter boxes({p.odpowiedz});
        qint64 wybrany = 0;
        QObject wywolujacy;
        QObject* oddany = nullptr;
        popup->Szukaj({QStringLiteral("PL"), {}, {}, {}, {}, QStringLiteral("05"), {}},
                      [&](qint64 i, QObject* w) {
                          wybrany = i;
                          oddany = w;
                      },
                      &wywolujacy);
        ASSERT_EQ(boxes.messages().size(), 1) << p.odpowiedz;
        EXPECT_EQ(boxes.messages()[0].text,
                  QStringLiteral("Czy wstawić znaleziony adres:\n05-400 Otwock mazowieckie ?\n- naciśnij TAK, aby wstawić\n"
                                 "- naciśnij NIE, aby kontynuować przeszukiwanie\n- naciśnij ANULUJ, aby nie szukać "
                                 "więcej adresu na liście"));
        EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !!"));
        EXPECT_EQ(wybrany, p.wybrano ? id : 0) << p.odpowiedz;
        EXPECT_EQ(oddany, p.wybrano ? &wywolujacy : nullptr);
        EXPECT_EQ(popup->isVisible(), p.widoczna) << p.odpowiedz;
        EXPECT_EQ(popup->Zatrzymany, p.zatrzymana) << p.odpowiedz;
    }
    // Two matches ask nothing; none hides the list.
    qx::ZwolnijFAdresTypowyPopup();
    qx::RecordingPresenter boxes(QList<int>{});
    popup->Szukaj({QStringLiteral("PL"), {}, {}, {}, {}, {}, {}}, {}, nullptr);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Grid->rowCount(), 2);
    popup->Szukaj({QStringLiteral("DE"), {}, {}, {}, {}, {}, {}}, {}, nullptr);
    EXPECT_FALSE(popup->isVisible());
}

TEST_P(TypicalAddressWindows, CompletionRunTwiceAddsNothingTheSecondTime)
{
    exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, SYM_KRAJU, MIEJSCOWOSC, "
                        "KOD_POCZTOWY) values (1, 'S', ?, 'PL', 'Otwock', '05-400')"),
         {QDate(2024, 1, 1)});
    qx::TFAdresTypowyB lista;
    for (int raz = 0; raz < 2; ++raz) {
        qx::RecordingPresenter boxes({qx::IDOK, qx::IDOK});
        EXPECT_TRUE(lista.BUzupelnijClick());
        ASSERT_EQ(boxes.messages().size(), 2);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Czy uzupełnić listę kodów i miejscowości ?"));
        EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("Lista kodów i miejscowości uzupełniona"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ADRES_TYPOWY")).toInt(), 1);
    }
    // Cancel runs nothing.
    qx::RecordingPresenter boxes({qx::IDCANCEL});
    EXPECT_FALSE(lista.BUzupelnijClick());
    EXPECT_EQ(boxes.messages().size(), 1);
}

TEST_P(TypicalAddressWindows, AFailedCompletionShowsItsErrorNotTheSuccess)
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_AdresyTypoweBlad"),
                                              [](qx::db::Connection&, const QVariantList&) -> qx::db::Result {
                                                  throw qx::db::DbError(qx::db::ErrorKind::Other,
                                                                        QStringLiteral("awaria uzupełniania"));
                                              });
    qx::PodstawionaProcedura p(QStringLiteral("RV_AdresyTypowe"), QStringLiteral("QX_TEST_AdresyTypoweBlad"));
    qx::TFAdresTypowyB lista;
    qx::RecordingPresenter boxes({qx::IDOK, qx::IDOK});
    EXPECT_FALSE(lista.BUzupelnijClick());
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_TRUE(boxes.messages()[1].text.contains(QStringLiteral("awaria uzupełniania")))
        << boxes.messages()[1].text.toStdString();
}

TEST_P(TypicalAddressWindows, TheCardStoresWhatWasTyped)
{
    qx::TFAdresTypowy karta;
    karta.ZwolnijPoUzyciu = false;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(karta.windowTitle(), QStringLiteral("Dodawanie adresu typowego"));
        EXPECT_TRUE(karta.EFiltruj->isChecked());
        karta.EWojewodztwo->setEditText(QStringLiteral("mazowieckie"));
        karta.UstawKraj(QStringLiteral("DE"));
        EXPECT_TRUE(karta.EWojewodztwo->currentText().isEmpty());
        karta.UstawKraj(QStringLiteral("PL"));
        karta.EWojewodztwo->setEditText(QStringLiteral("o'x -- %"));
        karta.EMiejscowosc->setText(QStringLiteral("Wola'"));
        karta.BOK->click();
    });
    auto& c = dm->EditConnection.Physical();
    c.begin();
    int kontekst = -1, nawigacja = 0;
    const QString id = karta.Execute(qx::TrybDodawania, nullptr, &dm->EditCommand, false, kontekst, nawigacja);
    c.commit();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select WOJEWODZTWO from RV_ADRES_TYPOWY where ID = ?"), {id.toLongLong()}).toString(),
              QStringLiteral("o'x -- %"));
    EXPECT_EQ(scalar(QStringLiteral("select DoFiltra from RV_ADRES_TYPOWY where ID = ?"), {id.toLongLong()}).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select SYM_KRAJU from RV_ADRES_TYPOWY where ID = ?"), {id.toLongLong()}).toString(),
              QStringLiteral("PL"));
}

TEST_P(TypicalAddressWindows, CtrlKClearsActiveOnTheMarkedRowsAndInsAddsNothing)
{
    const qint64 a = dodaj(QStringLiteral("A"), QStringLiteral("1"));
    const qint64 b = dodaj(QStringLiteral("B"), QStringLiteral("2"));
    const qint64 d = dodaj(QStringLiteral("D"), QStringLiteral("3"));
    const qint64 e = dodaj(QStringLiteral("E"), QStringLiteral("4"));
    qx::TFAdresTypowyB lista;
    lista.show();
    QTest::qWait(400);
    ASSERT_TRUE(lista.DBGrid->Active());
    // The key is not shown; "Aktywny" is the narrow check column, never
    // narrower than its heading.
    qx::BrowseModel* model = lista.DBGrid->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(lista.DBGrid->isColumnHidden(model->ColumnIndex(QStringLiteral("ID"))));
    const int aktywny = model->ColumnIndex(QStringLiteral("DoFiltra"));
    EXPECT_FALSE(lista.DBGrid->isColumnHidden(aktywny));
    EXPECT_EQ(lista.DBGrid->columnWidth(aktywny),
              qMax(50, lista.DBGrid->horizontalHeader()->sectionSizeHint(aktywny)));
    EXPECT_EQ(model->headerData(aktywny, Qt::Horizontal).toString(), QStringLiteral("Aktywny"));
    lista.DBGrid->SetMarking(true);
    lista.DBGrid->SetMarkedIds({a, b, d});
    QTest::keyClick(lista.DBGrid, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ADRES_TYPOWY where DoFiltra = 0")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select DoFiltra from RV_ADRES_TYPOWY where ID = ?"), {e}).toInt(), 1);
    QTest::keyClick(lista.DBGrid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ADRES_TYPOWY where DoFiltra = 0")).toInt(), 0);
    // A card that opened would be closed here and counted.
    int karty = 0;
    QTimer zamykacz;
    QObject::connect(&zamykacz, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            ++karty;
            m->close();
        }
    });
    zamykacz.start(50);
    QTest::keyClick(lista.DBGrid, Qt::Key_Insert);
    QTest::keyClick(lista.DBGrid, Qt::Key_Return);
    QTest::qWait(150);
    EXPECT_EQ(karty, 0);
    lista.close();
}

INSTANTIATE_TEST_SUITE_P(Engines, TypicalAddressWindows, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
