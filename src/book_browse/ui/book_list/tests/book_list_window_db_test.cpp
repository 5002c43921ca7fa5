// SPDX-License-Identifier: GPL-3.0-or-later
// The book list window over the program's database: opened from the menu
// with the book's columns and rows, the sum following the rows shown, the
// buffer picture, picking an advance, the toggles kept in the settings and
// the other kinds' captions and columns.
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/filter_tree.h"
#include "book_browse/book_list/moves.h"
#include "book_browse_ui/book_list/book_list_window.h"
#include "app/registration_windows.h"
#include "book/entry_form/advances/advances.h"
#include "book_ui/buffer/buffer_frame.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/background_reader.h"
#include "reports/grid_text.h"
#include "rights_windows_fixture.h"
#include "search_ui/properties_frame.h"
#include "shell/context/working_period.h"
#include "shell/menu/menu_commands.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat_ui/rate_summary_frame.h"
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::book_browse_ui::book_list_window_test {
namespace {

using qx::test::engineName;
using qx::test::engines;
using qx::test::gdyOtwarte;

class BookListWindow : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        for (int f : {1, 2})
            exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (?, ?)"), {f, QStringLiteral("Firma %1").arg(f)});
        // The book's years: the list shows the years of the firm's kind.
        for (int rok : {2012, 2013})
            exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (1, ?, 1)"),
                 {rok});
        enterFirm(1);
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.PlatnikVAT = true;
        UstawOkresRoboczy(QDate(2013, 3, 1));
        zapis(1, 1, 7, 10000, QDate(2013, 3, 5));
        zapis(2, -1, 13, 2550, QDate(2013, 3, 6));
        zapis(3, 1, 10, 1, QDate(2013, 3, 7), 2);
        zapis(4, 2, 7, 77700, QDate(2013, 3, 7));
        zapis(5, 1, 0, 55500, QDate(2013, 3, 8));
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFZapisKPVatB*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        AktualnaFirma = {};
        AktualnyUzytkownik.OperacjeBezposrednie = false;
        UstawOkresRoboczy(QDate());
        StawkiRyczaltu = {};
        RightsWindowsDbTest::TearDown();
    }
    void zapis(int id, int firma, int kolumna, qint64 grosze, const QDate& data, int zaliczka = 0)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, KOLUMNA, "
                            "KWOTA_ZAPISU, STATUS_ZALICZKI, NR_DOKUMENTU, KOLUMNY) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, firma, data, data, kolumna, grosze * 100, zaliczka, QStringLiteral("FV/%1").arg(id),
              QString::number(kolumna)});
    }
    static TFZapisKPVatB* otwarte()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = qobject_cast<TFZapisKPVatB*>(w); o && o->isVisible())
                return o;
        return nullptr;
    }
    // The identifiers of the rows in the grid's order.
    static QList<int> wiersze(TFZapisKPVatB& okno)
    {
        QList<int> id;
        BrowseModel* m = okno.DBGrid->Model();
        const int klucz = m->ColumnIndex(QStringLiteral("id"));
        for (int r = 0; r < m->rowCount(); ++r)
            id << m->index(r, klucz).data(BrowseModel::ValueRole).toInt();
        return id;
    }
    // The captions of the shown columns, left to right.
    static QStringList naglowki(TFZapisKPVatB& okno)
    {
        QStringList w;
        QHeaderView* h = okno.DBGrid->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!okno.DBGrid->isColumnHidden(c))
                w << okno.DBGrid->model()->headerData(c, Qt::Horizontal).toString();
        }
        return w;
    }
    // The text a cell shows (and whether the buffer picture stands there).
    static std::pair<QString, bool> komorka(TFZapisKPVatB& okno, int id, const QString& kolumna)
    {
        BrowseModel* m = okno.DBGrid->Model();
        const int k = m->ColumnIndex(kolumna);
        const int r = int(wiersze(okno).indexOf(id));
        QString t = m->index(r, k).data().toString();
        const bool ikona = okno.DBGridDrawCell(k, t);
        return {t, ikona};
    }
    static QStringList podpisy(int rodzaj)
    {
        QStringList w;
        for (const auto& k : book_browse::KolumnyListyKsiegi(rodzaj, StawkiRyczaltu))
            w << k.Podpis;
        return w;
    }
    static QList<int> warunki(const TFilterHost& h)
    {
        QList<int> w;
        for (const auto& k : h.Komponenty)
            w << k->IdKomponentu;
        return w;
    }
};

TEST_P(BookListWindow, TheMenuOpensTheBookWithItsColumnsBufferAndSum)
{
    RecordingPresenter boxes;
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("mZapisy")));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    TFZapisKPVatB* okno = otwarte();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Księga PiR"));
    EXPECT_EQ(okno->TypObiektu, 8);
    EXPECT_EQ(okno->Tryb, 4);
    // The firm's booked and buffered entries with a column, in date order.
    EXPECT_EQ(wiersze(*okno), (QList<int>{1, 2, 3}));
    EXPECT_EQ(naglowki(*okno), podpisy(1));
    // The 2013 layout numbers the stored column 13 as 12.
    EXPECT_EQ(komorka(*okno, 2, QStringLiteral("kolumna")).first, QStringLiteral("12"));
    EXPECT_EQ(komorka(*okno, 2, QStringLiteral("ID_Firmy")), std::make_pair(QString(), true));
    EXPECT_EQ(komorka(*okno, 1, QStringLiteral("ID_Firmy")), std::make_pair(QString(), false));
    EXPECT_EQ(okno->BRokFiltruj->toolTip(), QStringLiteral("Pokaż tylko aktualny rok (data zapisu)  <F9>"));
    // The buffer counter of the working month.
    EXPECT_TRUE(okno->IleWBuforze->isVisibleTo(okno));
    EXPECT_EQ(okno->IleWBuforze->sbBufor->text(), QStringLiteral("1 od 01.03.2013 do 31.03.2013"));

    // The sum panel: the rows shown, buffer included.
    EXPECT_FALSE(okno->PSum->isVisibleTo(okno));
    okno->BShowSum->click();
    EXPECT_TRUE(okno->PSum->isVisibleTo(okno));
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("125,51"));
    // The buffer alone: the sum follows the list on its reload.
    okno->IleWBuforze->sbBufor->click();
    EXPECT_EQ(wiersze(*okno), (QList<int>{2}));
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("25,50"));
    okno->IleWBuforze->sbBufor->click();
    EXPECT_EQ(wiersze(*okno), (QList<int>{1, 2, 3}));
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("125,51"));

    // The details and information panels of the current entry.
    okno->BPeep->click();
    EXPECT_TRUE(okno->pnSzczegoly->isVisibleTo(okno));
    EXPECT_TRUE(okno->PPeep->isVisibleTo(okno));
    okno->BWlasciwosciObiektu->click();
    EXPECT_TRUE(okno->pnInfos->isVisibleTo(okno));
    // The properties show the current entry's own fields.
    {
        const qint64 id = okno->DBGrid->CurrentId().value_or(0);
        ASSERT_NE(id, 0);
        auto r = edit().exec(QStringLiteral("select NR_DOKUMENTU from RV_ZAPIS where ID = ?"),
                             qx::db::Params(QVariantList{id}));
        const QString numer = r.eof() ? QString() : r.value(0).toString();
        QString pokazany = QStringLiteral("<brak>");
        (void)QTest::qWaitFor([&] {
            const auto w = okno->FrWlasciwosciObiektu->Drzewo->findItems(QStringLiteral("Nr dok."),
                                                                         Qt::MatchRecursive | Qt::MatchExactly);
            if (!w.isEmpty())
                pokazany = w.first()->text(1);
            return !w.isEmpty();
        }, 3000);
        EXPECT_FALSE(numer.isEmpty());
        EXPECT_EQ(pokazany, numer);
    }
    okno->BCategory->click();
    if (!qx::test::ScreenshotFolder().isEmpty()) {
        exec(QStringLiteral("update RV_ZAPIS set OPIS_ZDARZENIA = 'Sprzedaż towarów', KONTRAHENT_NAZWA = 'Alfa sp. z o.o.', "
                            "N23 = 1000000, V23 = 230000, WARTOSC_KOLUMNY1 = KWOTA_ZAPISU"));
        okno->resize(1400, 600);
        okno->DBGrid->RefreshIt();
        // The summary and the classifications load on their timers.
        QEventLoop petla;
        QTimer::singleShot(900, &petla, &QEventLoop::quit);
        petla.exec();
        qx::test::SaveScreenshot(*okno, QStringLiteral("book-list.png"));
    }
    okno->BWlasciwosciObiektu->click();
    okno->BCategory->click();
    EXPECT_FALSE(okno->pnInfos->isVisibleTo(okno));
}

TEST_P(BookListWindow, ThePrintViewShowsEveryCellAsTheGridShowsIt)
{
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("mZapisy")));
    TFZapisKPVatB* okno = otwarte();
    ASSERT_NE(okno, nullptr);
    const QStringList linie = TekstSiatki(*okno->DBGrid, okno->windowTitle()).split(u'\n');
    // The rule under the captions marks where each column stands.
    ASSERT_GT(linie.size(), 4);
    const QString regula = linie[3];
    QList<std::pair<int, int>> kolumny;
    for (int i = 0; i < regula.size();) {
        const int koniec = regula.indexOf(u' ', i) < 0 ? int(regula.size()) : int(regula.indexOf(u' ', i));
        kolumny.append({i, koniec - i});
        i = koniec;
        while (i < regula.size() && regula[i] == u' ')
            ++i;
    }
    QList<int> pokazane;
    QHeaderView* h = okno->DBGrid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v)
        if (!okno->DBGrid->isColumnHidden(h->logicalIndex(v)))
            pokazane << h->logicalIndex(v);
    ASSERT_EQ(kolumny.size(), pokazane.size()) << regula.toStdString();
    BrowseModel* m = okno->DBGrid->Model();
    QImage obraz(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter malarz(&obraz);
    bool kolumnaPrzeniesiona = false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int i = 0; i < pokazane.size(); ++i) {
            // What the grid's delegate paints: the model's text as the window leaves it.
            const QModelIndex komorka = m->index(r, pokazane[i]);
            QString tekst = komorka.data().toString();
            okno->DBGrid->OnDrawCell(komorka, &malarz, obraz.rect(), tekst);
            EXPECT_EQ(linie.value(4 + r).mid(kolumny[i].first, kolumny[i].second).trimmed(), tekst)
                << "row " << r << ", " << m->ColumnNames().at(pokazane[i]).toStdString();
            kolumnaPrzeniesiona = kolumnaPrzeniesiona || tekst != komorka.data().toString();
        }
    // The book's 2013 layout shows its stored column 13 as 12: the case that printed wrong.
    EXPECT_TRUE(kolumnaPrzeniesiona);
}

TEST_P(BookListWindow, AHiddenSumPanelReadsWhenItComesIntoView)
{
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("mZapisy")));
    TFZapisKPVatB* okno = otwarte();
    ASSERT_NE(okno, nullptr);
    okno->BShowSum->click();
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("125,51"));
    // The window out of sight: its reload leaves the sum unread.
    okno->hide();
    okno->IleWBuforze->sbBufor->click();
    EXPECT_EQ(wiersze(*okno), (QList<int>{2}));
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("125,51"));
    // Back in view, the panel reads the list as it is now.
    okno->show();
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("25,50"));
    // Shown again with nothing changed: no read, the text stays.
    okno->LSum->setText(QStringLiteral("x"));
    okno->hide();
    okno->show();
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("x"));
}

// A long list's sum is read on the session's background reader: held at its
// gate the panel waits empty, saying it is counting, while the window goes
// on; a newer read supersedes the one before, and the sum lands once the
// gate opens.
TEST_P(BookListWindow, ALongListsSumArrivesFromTheBackgroundReader)
{
    {
        qx::db::Transaction t(edit());
        for (int i = 0; i < 850; ++i)
            zapis(100 + i, 1, 7, 1, QDate(2013, 3, 10));
        t.commit();
    }
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("mZapisy")));
    TFZapisKPVatB* okno = otwarte();
    ASSERT_NE(okno, nullptr);
    struct Brama {
        QSemaphore s;
        ~Brama() { s.release(); }
    } brama;
    db().backgroundReader()->post([&brama](qx::db::Connection*) { brama.s.acquire(); });
    okno->BShowSum->click();
    okno->PokazSume();
    QCoreApplication::processEvents();
    EXPECT_EQ(okno->LSum->text(), QString());
    EXPECT_EQ(okno->LSum->placeholderText(), QStringLiteral("Trwa liczenie ..."));
    EXPECT_GT(okno->DBGrid->Model()->IdAt(0).value_or(0), 0);   // the list reads meanwhile
    brama.s.release();
    for (int i = 0; i < 1000 && okno->LSum->text().isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("134,01"));
    EXPECT_EQ(okno->LSum->placeholderText(), QString());
}

TEST_P(BookListWindow, TheSumPanelShowsTheErrorOfItsReadNotZero)
{
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("mZapisy")));
    TFZapisKPVatB* okno = otwarte();
    ASSERT_NE(okno, nullptr);
    // The list's reading connection gone (a server that went away).
    TConnection zerwane(qx::db::LogicalConnection::Browse);
    okno->BrowseDataSet.Connection = &zerwane;
    {
        RecordingPresenter boxes;
        okno->BShowSum->click();
        EXPECT_TRUE(okno->PSum->isVisibleTo(okno));
        EXPECT_EQ(okno->LSum->text(), QString());
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_FALSE(boxes.messages()[0].text.isEmpty());
    }
    okno->BrowseDataSet.Connection = nullptr;
    RecordingPresenter boxes;
    okno->DBGrid->RefreshIt();
    EXPECT_EQ(okno->LSum->text(), QStringLiteral("125,51"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_P(BookListWindow, APickingCallerNarrowsTheListAndKeepsOnlySelect)
{
    TListaParametrow::Dodaj(QStringLiteral("ParametrWyboruZapisu"), QStringLiteral(" and STATUS_ZALICZKI = 2 "));
    QList<int> pokazane;
    bool ukryte = false;
    gdyOtwarte<TFZapisKPVatB>(
        [&](TFZapisKPVatB* o) {
            pokazane = wiersze(*o);
            ukryte = true;
            for (QWidget* w : std::initializer_list<QWidget*>{o->BInsert, o->BUpdate, o->BDel, o->BDrukuj, o->BSumowanie,
                                                              o->BRozlicz, o->BZestawienieFaktur, o->BGrafika,
                                                              o->QXShortcutIns, o->QXShortcutGrafika})
                ukryte = ukryte && !w->isVisibleTo(o);
            EXPECT_TRUE(o->BSelect->isEnabled());
            EXPECT_TRUE(o->BHistoria->isVisibleTo(o));
            EXPECT_EQ(o->Tryb, 3);
            o->BSelectClick();
        },
        [](TFZapisKPVatB* o) { return o->DBGrid->Active(); });
    EXPECT_EQ(SelectFromBrowser(8, QStringLiteral("0"), &dm->EditCommand, false, 0, nullptr), QStringLiteral("3"));
    EXPECT_EQ(pokazane, (QList<int>{3}));
    EXPECT_TRUE(ukryte);
}

// What the entry form hands over when it picks a contractor's advances:
// the condition with its values bound, never pasted into the text.
TEST_P(BookListWindow, TheEntryFormsAdvancePickBindsItsValues)
{
    exec(QStringLiteral("update RV_ZAPIS set KIERUNEK = 1, ID_KONTRAHENTA = 7"));
    zapis(6, 1, 7, 500, QDate(2013, 3, 20), 2);   // after the entry's date
    zapis(8, 1, 7, 700, QDate(2013, 3, 2), 2);
    exec(QStringLiteral("update RV_ZAPIS set KIERUNEK = 1, ID_KONTRAHENTA = 7 where ID in (6, 8)"));
    zapis(9, 1, 7, 900, QDate(2013, 3, 2), 2);    // another contractor
    exec(QStringLiteral("update RV_ZAPIS set KIERUNEK = 1, ID_KONTRAHENTA = 8 where ID = 9"));
    book::KontekstKorekty k;
    k.IdZapisu = 8;
    k.Edycja = true;
    k.IdFirmy = 1;
    k.Kierunek = 1;
    k.DataZapisu = QDate(2013, 3, 15);
    k.IdKontrahenta = 7;
    const book::WarunekWyboruZapisu w = book::WarunekWyboruZaliczek(k);
    EXPECT_FALSE(w.Sql.contains(QStringLiteral("2013")));
    TListaParametrow::Dodaj(QStringLiteral("ParametrWyboruZapisu"), w.Sql);
    TListaParametrow::Dodaj(QStringLiteral("ParametryWyboruZapisu"), w.Parametry);
    QList<int> pokazane;
    gdyOtwarte<TFZapisKPVatB>(
        [&](TFZapisKPVatB* o) {
            pokazane = wiersze(*o);
            o->BCloseClick();
        },
        [](TFZapisKPVatB* o) { return o->DBGrid->Active(); });
    EXPECT_EQ(SelectFromBrowser(8, QStringLiteral("0"), &dm->EditCommand, false, 0, nullptr), QStringLiteral("0"));
    EXPECT_EQ(pokazane, (QList<int>{3}));
}

TEST_P(BookListWindow, TheTreeHoldsTheKindsConditionsAndTheMovesFlipTheBuffer)
{
    AktualnyUzytkownik.OperacjeBezposrednie = true;
    auto* okno = new TFZapisKPVatB;
    okno->OtworzJakoOkno(nullptr);
    okno->PoOtwarciu();   // in the window list, as the dispatcher leaves it
    TFilterHost ksiega;
    book_browse::DodajWarunkiKsiegi(ksiega, 1);
    EXPECT_FALSE(ksiega.Komponenty.empty());
    EXPECT_EQ(warunki(okno->Filtry), warunki(ksiega));
    EXPECT_TRUE(okno->btOperacje->isVisibleTo(okno));
    EXPECT_EQ(okno->mDoKsiegi->text(), book_browse::TytulPrzeniesieniaDoKsiegi(1));
    EXPECT_EQ(okno->mDoBufora->text(), book_browse::TytulPrzeniesieniaDoBufora(1));

    // The current entry, none marked: the buffered FV/2 goes into the book.
    ASSERT_TRUE(okno->DBGrid->LocateId(2) >= 0);
    okno->DBGrid->setCurrentIndex(okno->DBGrid->model()->index(okno->DBGrid->LocateId(2), 1));
    {
        RecordingPresenter boxes({IDOK, IDOK, IDOK});
        okno->mDoKsiegi->trigger();
        for (const auto& m : boxes.messages())
            EXPECT_EQ(m.caption, QStringLiteral("Informacja")) << m.text.toStdString();
    }
    EXPECT_EQ(scalar(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = 2")).toInt(), 1);
    EXPECT_EQ(komorka(*okno, 2, QStringLiteral("ID_Firmy")), std::make_pair(QString(), false));
    // Marked entries go back to the buffer.
    okno->DBGrid->SetMarkedIds({1, 2});
    {
        RecordingPresenter boxes({IDOK, IDOK, IDOK});
        okno->mDoBufora->trigger();
    }
    EXPECT_EQ(scalar(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = 1")).toInt(), -1);
    EXPECT_EQ(scalar(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = 2")).toInt(), -1);
    EXPECT_EQ(scalar(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = 3")).toInt(), 1);
    EXPECT_TRUE(komorka(*okno, 1, QStringLiteral("ID_Firmy")).second);
    okno->close();

    // The income records' tree is theirs.
    AktualnaFirma.IdRodzaju = 2;
    exec(QStringLiteral("update RV_HISTORIA_DZIALALNOSCI set RV_ID_RODZAJU = 2"));
    auto* ewidencja = new TFZapisKPVatB;
    TFilterHost najem;
    book_browse::DodajWarunkiKsiegi(najem, 2);
    EXPECT_EQ(warunki(ewidencja->Filtry), warunki(najem));
    EXPECT_NE(warunki(najem), warunki(ksiega));
    EXPECT_EQ(ewidencja->mDoKsiegi->text(), book_browse::TytulPrzeniesieniaDoKsiegi(2));
    delete ewidencja;
}

TEST_P(BookListWindow, TheTogglesComeBackAsTheyWereLeft)
{
    AktualnaFirma.Miesiac24d = QDate(2013, 1, 1);
    const QString sekcja = QStringLiteral("BROW_POS FZapisKPVatB 4");
    WriteIni(sekcja, QStringLiteral("SumButton"), QStringLiteral("1"));
    WriteIni(sekcja, QStringLiteral("PeepButton"), QStringLiteral("1"));
    WriteIni(sekcja, QStringLiteral("BWyksiegowania"), QStringLiteral("1"));
    WriteIni(sekcja, QStringLiteral("ExpandedState"), QStringLiteral("101"));
    {
        auto* okno = new TFZapisKPVatB;
        okno->OtworzJakoOkno(nullptr);
        EXPECT_EQ(okno->SekcjaPozycjiOkna(), sekcja);
        EXPECT_TRUE(okno->BShowSum->isChecked());
        EXPECT_TRUE(okno->PSum->isVisibleTo(okno));
        EXPECT_EQ(okno->LSum->text(), QStringLiteral("125,51"));
        EXPECT_TRUE(okno->BPeep->isChecked());
        EXPECT_TRUE(okno->BWyksiegowania->isVisibleTo(okno));
        EXPECT_TRUE(okno->BWyksiegowania->isChecked());
        EXPECT_TRUE(okno->pnSzczegoly->isVisibleTo(okno));
        EXPECT_FALSE(okno->BCategory->isChecked());
        EXPECT_EQ(okno->FrWlasciwosciObiektu->PobierzStanKategorii(), QStringLiteral("101") + QString(18, u'0'));
        okno->BShowSum->click();
        okno->close();
    }
    QString w;
    EXPECT_EQ(ReadIni(sekcja, QStringLiteral("SumButton"), w, QString()), QStringLiteral("0"));
    EXPECT_EQ(ReadIni(sekcja, QStringLiteral("PeepButton"), w, QString()), QStringLiteral("1"));
    EXPECT_EQ(ReadIni(sekcja, QStringLiteral("BWyksHeight"), w, QString()), QStringLiteral("190"));

    // 2012: the art. 24d button is hidden and its keys are left alone.
    UstawOkresRoboczy(QDate(2012, 3, 1));
    WriteIni(sekcja, QStringLiteral("BWyksiegowania"), QStringLiteral("7"));
    {
        auto* okno = new TFZapisKPVatB;
        okno->OtworzJakoOkno(nullptr);
        EXPECT_FALSE(okno->BWyksiegowania->isVisibleTo(okno));
        EXPECT_FALSE(okno->BWyksiegowania->isChecked());
        okno->close();
    }
    EXPECT_EQ(ReadIni(sekcja, QStringLiteral("BWyksiegowania"), w, QString()), QStringLiteral("7"));

    // 2013 without the firm's art. 24d control: shown, disabled, released.
    UstawOkresRoboczy(QDate(2013, 3, 1));
    WriteIni(sekcja, QStringLiteral("BWyksiegowania"), QStringLiteral("1"));
    AktualnaFirma.Miesiac24d = QDate(2100, 1, 1);
    {
        auto* okno = new TFZapisKPVatB;
        okno->OtworzJakoOkno(nullptr);
        EXPECT_TRUE(okno->BWyksiegowania->isVisibleTo(okno));
        EXPECT_FALSE(okno->BWyksiegowania->isEnabled());
        EXPECT_FALSE(okno->BWyksiegowania->isChecked());
        okno->close();
    }
}

TEST_P(BookListWindow, EachKindHasItsCaptionColumnsAndButtons)
{
    StawkiRyczaltu = {8.5, 5.5, 3, 17, 15, 10};
    struct Przypadek {
        int rodzaj;
        const char* tytul;
        bool zestawienie;
        bool grafika;
    } przypadki[] = {
        {2, "Ewidencja PiR", false, false},
        {3, "Ewidencja przychodów", true, true},
    };
    for (const auto& p : przypadki) {
        AktualnaFirma.IdRodzaju = p.rodzaj;
        exec(QStringLiteral("update RV_HISTORIA_DZIALALNOSCI set RV_ID_RODZAJU = ?"), {p.rodzaj});
        auto* okno = new TFZapisKPVatB;
        okno->OtworzJakoOkno(nullptr);
        EXPECT_EQ(okno->windowTitle(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(naglowki(*okno), podpisy(p.rodzaj)) << p.rodzaj;
        EXPECT_EQ(wiersze(*okno), (QList<int>{1, 2, 3})) << p.rodzaj;
        EXPECT_EQ(okno->BZestawienieFaktur->isVisibleTo(okno), p.zestawienie) << p.rodzaj;
        EXPECT_EQ(okno->BGrafika->isEnabled(), p.grafika) << p.rodzaj;
        EXPECT_EQ(komorka(*okno, 2, QStringLiteral("ID_Firmy")).second, true) << p.rodzaj;
        if (p.rodzaj == 3) {
            EXPECT_EQ(komorka(*okno, 2, QStringLiteral("kolumny")).first, QStringLiteral(" 8,50 % 3,00 %"));
            EXPECT_EQ(okno->BRokFiltruj->toolTip(),
                      QStringLiteral("Pokaż tylko aktualny rok (data uzyskania przychodu)  <F9>"));
        } else {
            EXPECT_EQ(komorka(*okno, 3, QStringLiteral("kolumna")).first, QStringLiteral("Przychód"));
        }
        okno->BShowSum->click();
        EXPECT_EQ(okno->LSum->text(), QStringLiteral("125,51")) << p.rodzaj;
        okno->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(BookListWindow, WithoutAKindOfRecordsTheListIsEmptyAndKeepsItsCaption)
{
    AktualnaFirma.IdRodzaju = 0;
    auto* okno = new TFZapisKPVatB;
    const QString tytul = okno->windowTitle();
    RecordingPresenter boxes;
    okno->OtworzJakoOkno(nullptr);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(okno->windowTitle(), tytul);
    EXPECT_TRUE(okno->DBGrid->Active());
    EXPECT_EQ(okno->DBGrid->model()->rowCount(), 0);
    okno->close();
}

INSTANTIATE_TEST_SUITE_P(Db, BookListWindow, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book_browse_ui::book_list_window_test
