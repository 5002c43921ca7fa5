// SPDX-License-Identifier: GPL-3.0-or-later
// The internal documents' list: the sum over its condition, the print by
// kind, "Dokumenty księgujące", the warnings of a booked document's edit and
// delete, and the delete taking the items and the linked entries.
#include "core/data/data_module.h"
#include "core/history/history.h"
#include "framework/browser/document_history.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "framework/filters/filter_node.h"
#include "core/settings/user_files.h"
#include "reports/drukowanie.h"
#include "search_ui/properties_frame.h"
#include "shell/notices/art24d.h"
#include "shell/notices/notice_services.h"
#include "support/when_modal.h"
#include "vehicles/internal_documents.h"
#include "vehicles/source_filter.h"
#include "vehicles_ui/internal_document_form.h"
#include "vehicles_ui/internal_documents_list.h"
#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTemporaryDir>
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
    // The node of the path below "Wszystkie", none when missing.
    static TFilterNode* wezel(TFDowodWewnetrznyB* o, const QStringList& sciezka)
    {
        TFilterNode* n = o->Filtry.DrzewoFiltrow.Wszystkie();
        for (const QString& tekst : sciezka) {
            TFilterNode* nastepny = nullptr;
            for (const auto& d : n->Children())
                if (d->Text == tekst)
                    nastepny = d.get();
            if (!(n = nastepny))
                return nullptr;
        }
        return n;
    }
    static void wybierz(TFDowodWewnetrznyB* o, TFilterNode* n)
    {
        o->Filtry.DrzewoFiltrow.SelectOnly(n);
        o->ProTreeChange();
        EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Model()->RowsCounted(); }, 5000));
    }
};

TEST_P(InternalDocumentsList, TheSumFollowsTheFirmAndTheListsCondition)
{
    auto* o = otworz();
    ASSERT_TRUE(o);
    o->BShowSum->setChecked(true);
    EXPECT_TRUE(QTest::qWaitFor([o] { return o->LSuma->text() == QStringLiteral("SUMA KWOT: 155,00"); }, 5000))
        << o->LSuma->text().toStdString();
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
    QStringList raporty;
    for (qint64 id : {21, 22}) {
        exec(QStringLiteral("update RV_DOWOD_WEWNETRZNY set RODZAJ = ? where ID = ?"), {id == 21 ? 1 : 2, id});
        gdyOtwarte<TFDrukowanie>([&](TFDrukowanie* d) {
            raporty << d->NazwaRaportu;
            d->reject();
        });
        ASSERT_TRUE(o->DBGrid->LocateId(id));
        o->BDrukujClick();
    }
    EXPECT_EQ(raporty, (QStringList{QStringLiteral("DowodWewnIC"), QStringLiteral("DowodWewnO")}));
    naWiersz(o, 21);
    o->mPokazClick();
    const QStringList t = teksty(komunikaty);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("spełniających to kryterium"))) << t[0].toStdString();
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

TEST_P(InternalDocumentsList, TheSourceConditionNarrowsTheListAndItsSum)
{
    exec(QStringLiteral("insert into RV_ZRODLO_DW (ID, TYP, ID_FIRMY, NAZWA) values (40, 0, 5, 'Moje źródło'), "
                        "(41, 0, 6, 'Obce źródło')"));
    auto* o = otworz();
    ASSERT_TRUE(o);
    QList<int> komponenty;
    for (const auto& k : o->Filtry.Komponenty)
        komponenty << k->IdKomponentu;
    EXPECT_EQ(komponenty, (QList<int>{103, 105, 108, 202}));
    o->BShowSum->setChecked(true);
    o->Filtry.DrzewoFiltrow.SelectOnly(o->Filtry.DrzewoFiltrow.Wszystkie());
    QAction* zrodlo = nullptr;
    for (QAction* a : o->mAutoFilterPro->actions())
        if (a->text() == QStringLiteral("Źródło"))
            zrodlo = a;
    ASSERT_TRUE(zrodlo);
    zrodlo->trigger();
    TFilterNode* grupa = wezel(o, {QStringLiteral("Źródło")});
    ASSERT_TRUE(grupa);
    QStringList wezly;
    for (const auto& d : grupa->Children())
        wezly << d->Text;
    ASSERT_FALSE(wezly.isEmpty());
    EXPECT_EQ(wezly.first(), QStringLiteral("Wszystkie"));
    EXPECT_TRUE(wezly.contains(QStringLiteral("Moje źródło")));
    EXPECT_TRUE(wezly.contains(QStringLiteral("Amortyzacja środków trwałych")));
    EXPECT_FALSE(wezly.contains(QStringLiteral("Obce źródło")));

    wybierz(o, wezel(o, {QStringLiteral("Źródło"), QStringLiteral("Amortyzacja środków trwałych")}));
    EXPECT_EQ(o->DBGrid->model()->rowCount(), 1);
    EXPECT_EQ(o->DBGrid->CurrentId(), std::optional<qint64>(22));
    EXPECT_TRUE(QTest::qWaitFor([o] { return o->LSuma->text() == QStringLiteral("SUMA KWOT: 30,00"); }, 5000))
        << o->LSuma->text().toStdString();
    wybierz(o, wezel(o, {QStringLiteral("Źródło"), QStringLiteral("Moje źródło")}));
    EXPECT_EQ(o->DBGrid->model()->rowCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([o] { return o->LSuma->text() == QStringLiteral("SUMA KWOT: 0,00"); }, 5000))
        << o->LSuma->text().toStdString();
    wybierz(o, wezel(o, {QStringLiteral("Źródło"), QStringLiteral("Wszystkie")}));
    o->resize(1100, 500);
    zdjecie(o, "vehicles-internal-documents-list.png");
    EXPECT_EQ(o->DBGrid->model()->rowCount(), 2);
    EXPECT_TRUE(QTest::qWaitFor([o] { return o->LSuma->text() == QStringLiteral("SUMA KWOT: 155,00"); }, 5000))
        << o->LSuma->text().toStdString();
    delete o;
}

TEST_P(InternalDocumentsList, APickedSourceIsNamedAndNothingPickedKeepsTheCurrentOne)
{
    TFilterHost host;
    int typ = 0;
    int odpowiedz = 0;
    host.WybierzRekord = [&](int t, int) {
        typ = t;
        return odpowiedz;
    };
    qx::vehicles::TFCZdrdloDW zrodlo(&host);
    EXPECT_EQ(zrodlo.IdKomponentu, 202);
    EXPECT_EQ(zrodlo.Nazwa, QStringLiteral("Źródło"));
    QString opis;
    EXPECT_EQ(zrodlo.WybierzWartosc(1, opis), 1);
    EXPECT_EQ(typ, 55);
    EXPECT_EQ(opis, QStringLiteral("Dowód wewnętrzny"));
    odpowiedz = 3;
    EXPECT_EQ(zrodlo.WybierzWartosc(1, opis), 3);
    EXPECT_EQ(opis, QStringLiteral("Amortyzacja środków trwałych"));
    SQLInfo wszystkie;
    zrodlo.WarunekSQL(nullptr, -1, wszystkie);
    EXPECT_TRUE(wszystkie.Where.isEmpty());
    SQLInfo jedno;
    zrodlo.WarunekSQL(nullptr, 3, jedno);
    EXPECT_EQ(jedno.Where, QStringLiteral("id_zrodla=:w_1"));
    EXPECT_EQ(jedno.Parametry.value(QStringLiteral("w_1")).toInt(), 3);
}

// A cost of January due on 1 February and unpaid: in March it is due for
// the write-off.
TEST_P(InternalDocumentsList, AnEditOrADeleteRemindsOfTheArt24dWriteOffWhenEntriesAreDue)
{
    int przypomnien = 0;
    const auto poprzednia = UslugiPowiadomien.PokazPrzypomnienie.podmien([&](const Przypomnienie24d&) { ++przypomnien; });
    AktualnaFirma.Auto24D = 1;
    AktualnaFirma.Miesiac24d = QDate(2013, 2, 1);
    AktualnyMiesiac = QDate(2013, 3, 1);
    AktualnyKoniecMiesiaca = QDate(2013, 3, 31);
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, KWOTA, RODZAJ) "
                        "values (24, 5, 1, '2024-02-06', 'DW 2', 10000, 2)"));
    auto* o = otworz();
    ASSERT_TRUE(o);
    const auto edytuj = [o](qint64 id) {
        gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([](vehicles_ui::TFDowodWewnetrzny* f) { f->reject(); });
        EXPECT_TRUE(o->DBGrid->LocateId(id));
        o->BUpdateClick();
    };
    const auto usun = [this, o](qint64 id) {
        RecordingPresenter komunikaty({IDYES});
        naWiersz(o, id);
        o->BDelClick();
    };
    edytuj(21);
    usun(21);
    EXPECT_EQ(przypomnien, 0);

    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                        "KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1, KWOTA_ZAPISU, POZOSTALO, RENUMERUJ) "
                        "VALUES (2, 5, '2013-01-15', '2013-02-01', 'FV/2', 2, 10, 10000000, 10000000, 10000000, "
                        "10000000, 1)"));
    if (scalar(QStringLiteral("select count(*) from FIRMA where ID_FIRMY = 5")).toInt() == 0)
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (5, 'F5', 1)"));
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, ROK, RV_ID_RODZAJU) VALUES (5, 2013, 1)"));
    ASSERT_TRUE(CzySaZapisyDoWyksiegowania(5, QDate(2013, 3, 31)));
    o->Odswiez();
    EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Model()->RowsCounted(); }, 5000));
    edytuj(24);
    EXPECT_EQ(przypomnien, 1);
    usun(24);
    EXPECT_EQ(przypomnien, 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY where ID in (21, 24)")).toInt(), 0);
    delete o;
    UslugiPowiadomien.PokazPrzypomnienie.podmien(poprzednia);
}

TEST_P(InternalDocumentsList, ThePropertiesPanelFollowsItsToggleAndIsRememberedWithTheWindow)
{
    QTemporaryDir folder;
    const QString poprzedni = UserIni.FileName();
    UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
    auto* o = otworz();
    ASSERT_TRUE(o);
    o->show();
    EXPECT_FALSE(o->FrWlasciwosciObiektu->isVisible());
    o->BWlasciwosciObiektu->setChecked(true);
    EXPECT_TRUE(o->FrWlasciwosciObiektu->isVisible());
    o->close();
    delete o;
    auto* p = otworz();
    ASSERT_TRUE(p);
    p->show();
    EXPECT_TRUE(p->BWlasciwosciObiektu->isChecked());
    EXPECT_TRUE(p->FrWlasciwosciObiektu->isVisible());
    p->BWlasciwosciObiektu->setChecked(false);
    EXPECT_FALSE(p->FrWlasciwosciObiektu->isVisible());
    p->close();
    delete p;
    UserIni.SetFileName(poprzedni);
}

// "&Historia" (Ctrl+H) shows the audit history of the current document.
TEST_P(InternalDocumentsList, HistoryOfTheCurrentDocument)
{
    DodajHistorie(*dm, 23, 2, 21, QStringLiteral("DW 1"), 5, 0, QStringLiteral("Firma 5"), nullptr);
    auto* o = otworz();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->BHistoria->text(), QStringLiteral("&Historia"));
    EXPECT_EQ(o->BHistoria->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    QList<QPair<int, int>> pokazane;
    for (qint64 id : {21, 22}) {
        ASSERT_TRUE(o->DBGrid->LocateId(id));
        gdyOtwarte<TFHistoriaDokumentu>([&pokazane](TFHistoriaDokumentu* h) {
            pokazane << qMakePair(h->FrHistoriaDokumentu1->TypHistorii(), h->FrHistoriaDokumentu1->Wiersze());
            h->reject();
        });
        o->BHistoria->click();
    }
    EXPECT_EQ(pokazane, (QList<QPair<int, int>>{{23, 1}, {23, 0}}));
    delete o;
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentsList, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
