// SPDX-License-Identifier: GPL-3.0-or-later
// The document search as the menu opens it: the memo's conditions filter
// the list after the pause, quotes are refused, the rebuild dialog fills
// the base and reports the end.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "shell/context/working_period.h"
#include "shell/menu/menu_commands.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "rights_windows_fixture.h"
#include "owners_ui/deduction_registers_window.h"
#include "search/search_base.h"
#include "search_ui/properties_frame.h"
#include "search_ui/search_window.h"
#include "core/rights/main_window_services.h"
#include "support/program_main_window.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace {

using qx::TFHistoriaDokumentu;
using qx::search_ui::TFAktualizacjaBazyWyszukiwania;
using qx::search_ui::TFSzukanieZaginionychB;

class SearchWindow : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Łódzka')"));
        for (const auto& [id, numer, kontrahent] : {std::tuple{21, "FV/1", "Kowalski"}, std::tuple{22, "FV/2", "Nowak"},
                                                    std::tuple{23, "RA 3", "Wiśniewski"}})
            exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KOLUMNA, DATA_ZAPISU, NR_DOKUMENTU, KONTRAHENT_NAZWA,"
                                " WARTOSC_NETTO, WARTOSC_VAT, KWOTA_ZAPISU) values (?, 3, 7, ?, ?, ?, 1000000, 0, 0)"),
                 {id, QDate(2024, 2, 1), QString::fromLatin1(numer), QString::fromUtf8(kontrahent)});
    }

    static QList<qint64> wiersze(TFSzukanieZaginionychB* okno)
    {
        QList<qint64> w;
        BrowseModel* m = okno->DBGrid->Model();
        const int k = m->ColumnIndex(QStringLiteral("IDOryginalu"));
        for (int i = 0; i < m->rowCount(); ++i)
            w << m->index(i, k).data().toLongLong();
        std::sort(w.begin(), w.end());
        return w;
    }
};

// A kind whose rows the database refuses: the rebuild reports its error and
// the waiting panel goes, the kind shown as not done.
TEST_P(SearchWindow, AFailingKindTakesTheWaitingPanelAwayAndSaysWhy)
{
    if (GetParam() == qx::db::Engine::SQLite) {
        exec(QStringLiteral("create trigger qx_test_odmowa before insert on RV_HISTORIA_2 when NEW.IDTypu = 8 "
                            "begin select raise(abort, 'odmowa zapisu'); end"));
    } else {
        exec(QStringLiteral("create function qx_test_odmowa() returns trigger language plpgsql as "
                            "'begin if NEW.IDTypu = 8 then raise exception ''odmowa zapisu''; end if; return NEW; end'"));
        exec(QStringLiteral("create trigger qx_test_odmowa before insert on RV_HISTORIA_2 for each row "
                            "execute function qx_test_odmowa()"));
    }
    TFAktualizacjaBazyWyszukiwania dialog;
    dialog.show();
    auto& ksiega = dialog.Wiersze[0];
    ASSERT_EQ(ksiega.IDTypu, 8);
    ksiega.Rodzaj->click();
    // The panel shows while the indexes come back, then goes.
    struct Pokazania : QObject {
        int ile = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            ile += e->type() == QEvent::Show;
            return false;
        }
    } pokazania;
    dialog.PanelIndeksow->installEventFilter(&pokazania);
    RecordingPresenter komunikaty;
    dialog.BUruchom->click();
    EXPECT_EQ(pokazania.ile, 1);
    EXPECT_FALSE(dialog.PanelIndeksow->isVisible());
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("odmowa zapisu")))
        << komunikaty.messages()[0].text.toStdString();
    EXPECT_NE(komunikaty.messages()[0].text, QStringLiteral("Aktualizacja zakończona"));
    EXPECT_EQ(ksiega.Status->text(), QStringLiteral("tworzenie nowych wpisów"));
}

TEST_P(SearchWindow, TheRebuildFillsTheBaseAndTheMemoFiltersIt)
{
    exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA) values (601, 'Kowalska')"));
    for (const auto& [id, kiedy] : {std::pair{1, QDateTime(QDate(2024, 2, 1), QTime(9, 0))},
                                    std::pair{2, QDateTime(QDate(2024, 2, 3), QTime(9, 0))}})
        exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, NrDokumentu, IDWlasciciela,"
                            " TypWlasciciela, NazwaWlasciciela, IDUzytkownika, IDPrivFirmy, DataModyfikacji)"
                            " values (?, 8, ?, 21, 'FV/1', 3, 1, 'Łódzka', 601, 3, ?)"),
             {id, id == 1 ? 1 : 2, kiedy});
    {
        TFAktualizacjaBazyWyszukiwania dialog;
        ASSERT_EQ(dialog.Wiersze.size(), 9);
        auto& ksiega = dialog.Wiersze[0];
        EXPECT_EQ(ksiega.IDTypu, 8);
        EXPECT_FALSE(ksiega.Wszystkie->isEnabled());
        ksiega.Rodzaj->click();
        EXPECT_TRUE(ksiega.Wszystkie->isEnabled());
        EXPECT_FALSE(ksiega.OdDnia->isEnabled());
        ksiega.Wszystkie->click();
        EXPECT_TRUE(ksiega.OdDnia->isEnabled());
        EXPECT_EQ(ksiega.OdDnia->date(), QDate::currentDate());
        ksiega.Wszystkie->click();
        EXPECT_EQ(ksiega.OdDnia->date(), QDate(1900, 1, 1));
        RecordingPresenter komunikaty;
        dialog.BUruchom->click();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Aktualizacja zakończona"));
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Komunikat"));
        EXPECT_EQ(ksiega.Status->text(), QStringLiteral("wykonano"));
        EXPECT_EQ(dialog.Wiersze[1].Status->text(), QStringLiteral("nie wykonano"));
    }

    auto* okno = dynamic_cast<TFSzukanieZaginionychB*>(OpenBrowser(138, 0, nullptr, 0));
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Wyszukiwanie dokumentów"));
    EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
    // An empty memo lists nothing.
    EXPECT_EQ(wiersze(okno), QList<qint64>{});
    EXPECT_TRUE(okno->FrWlasciwosciObiektu->isVisibleTo(okno));
    EXPECT_FALSE(okno->BWlasciwosciObiektu->isEnabled());

    okno->MWarunki->setFocus();
    okno->MWarunki->setPlainText(QStringLiteral("łódzka"));
    okno->MWarunki->moveCursor(QTextCursor::End);
    QTest::keyClicks(okno->MWarunki, QStringLiteral(" #f'v\""));
    EXPECT_EQ(okno->MWarunki->toPlainText(), QStringLiteral("łódzka #fv"));
    EXPECT_TRUE(okno->TimerWarunkow.isActive());
    EXPECT_EQ(okno->TimerWarunkow.interval(), 750);
    EXPECT_TRUE(QTest::qWaitFor([okno] { return !okno->TimerWarunkow.isActive(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([okno] { return wiersze(okno).size() == 2; }, 3000));
    EXPECT_EQ(wiersze(okno), (QList<qint64>{21, 22}));

    // A second line adds its rows; a pasted quote is bound.
    okno->MWarunki->setPlainText(QStringLiteral("#fv/1\nwiśniew\nO'Hara"));
    okno->TimerWarunkowTimer();
    EXPECT_EQ(wiersze(okno), (QList<qint64>{21, 23}));
    // The current row's properties: an entry's fields.
    okno->DBGrid->LocateId(okno->DBGrid->Model()->index(0, 0).data().toLongLong());
    okno->PokazBiezacyObiekt();
    EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->FrWlasciwosciObiektu->Drzewo->topLevelItemCount() > 0
                                                && okno->FrWlasciwosciObiektu->Drzewo->topLevelItem(0)->childCount() > 0; },
                                3000));
    if (!ScreenshotFolder().isEmpty()) {
        okno->resize(1100, 600);
        SaveScreenshot(*okno, QStringLiteral("search_window.png"));
    }

    // The grid menu's document history: the row's object and kind.
    ASSERT_TRUE(okno->DBGrid->LocateId(scalar(QStringLiteral("select ID from RV_HISTORIA_2 where IDOryginalu = 21")).toLongLong()));
    int wierszyHistorii = -1, typHistorii = -1;
    QString naglowek;
    gdyOtwarte<TFHistoriaDokumentu>([&](TFHistoriaDokumentu* h) {
        wierszyHistorii = h->FrHistoriaDokumentu1->Wiersze();
        typHistorii = h->FrHistoriaDokumentu1->TypHistorii();
        naglowek = h->LName->text();
        h->reject();
    });
    okno->mHistoriaDokumentu->trigger();
    EXPECT_EQ(wierszyHistorii, 2);
    EXPECT_EQ(typHistorii, 8);
    EXPECT_EQ(naglowek, QStringLiteral("Zapis księgowy FV/1 (Łódzka)"));

    // The assistant's line replaces the caret's line.
    okno->MWarunki->setPlainText(QStringLiteral("pierwsza\ndruga"));
    okno->MWarunki->moveCursor(QTextCursor::End);
    gdyOtwarte<qx::search_ui::TFAsystenWyszukiwania>([](qx::search_ui::TFAsystenWyszukiwania* a) {
        EXPECT_EQ(a->windowTitle(), QStringLiteral("Asystent wyszukiwania"));
        a->Numer->setText(QStringLiteral("FV/1"));
        a->Rodzaj->setCurrentIndex(5);
        emit a->Rodzaj->activated(5);
        EXPECT_FALSE(a->Numer->isEnabled());
        a->Wartosc->setText(QStringLiteral("100"));
        a->accept();
    });
    okno->BDodajLinieClick();
    EXPECT_EQ(okno->MWarunki->toPlainText(), QStringLiteral("pierwsza\n(ST) Z100 "));
    okno->close();
}

// "Pokaż dokument" over a row of the base, in the program's own main
// window: the firm's own month asks nothing, another month the month
// question (Yes sets it there), a deleted entry both messages, another firm
// the move (Yes switches the window there, and the list opens in it).
TEST_P(SearchWindow, ShowDocumentMovesToTheRowsFirmAndMonth)
{
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (4, 'Beta')"));
    // What the context switch needs of a firm: its kind of records.
    exec(QStringLiteral("update FIRMA set NAZWA_PELNA = NAZWA, RV_HISTORIA = 1, RV_MIESIAC_AKTUALNY = '2024-02-01'"));
    for (int firma : {3, 4})
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (?, 2000, 1)"),
             {firma});
    for (const auto& [id, oryginal, firma, data] : {std::tuple{1, 21, 3, QDate(2024, 2, 1)}, std::tuple{2, 21, 3, QDate(2024, 5, 9)},
                                                    std::tuple{3, 21, 4, QDate(2024, 6, 9)}, std::tuple{4, 99, 3, QDate(2024, 2, 1)}})
        exec(QStringLiteral("insert into RV_HISTORIA_2 (ID, IDOryginalu, IDTypu, Dotyczy, Numer, DataOd, NazwaWlasciciela,"
                            " IDWlasciciela, TypWlasciciela, Metryka, Metryka_SZ, Numer_SZ) values (?, ?, 8, 'Zapis księgowy',"
                            " ?, ?, ?, ?, 1, 'x', 'x', ?)"),
             {id, oryginal, QStringLiteral("N%1").arg(id), data, firma == 3 ? QStringLiteral("Łódzka") : QStringLiteral("Beta"),
              firma, QStringLiteral("n%1").arg(id)});
    OknoGlowneProgramu glowne(*dm);
    glowne->show();
    {
        RecordingPresenter komunikaty;
        ASSERT_TRUE(glowne->ZmienKontekst(KontekstFirmy, 3, false));
    }
    ASSERT_EQ(AktualnaFirma.Id, 3);
    ASSERT_EQ(AktualnyMiesiacNr, 2);
    auto* okno = dynamic_cast<TFSzukanieZaginionychB*>(OpenBrowser(138, 0, nullptr, 0));
    ASSERT_TRUE(okno);
    const auto pokaz = [&](const char* numer, QList<int> odpowiedzi) {
        okno->MWarunki->setPlainText(QStringLiteral("#") + QString::fromLatin1(numer));
        okno->TimerWarunkowTimer();
        EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Model()->rowCount() == 1; }, 5000)) << numer;
        okno->DBGrid->LocateId(okno->DBGrid->Model()->index(0, 0).data().toLongLong());
        auto komunikaty = std::make_unique<RecordingPresenter>(odpowiedzi);
        okno->PokazDokument();
        QStringList teksty;
        for (const auto& m : komunikaty->messages())
            teksty << m.caption + QStringLiteral(": ") + m.text;
        return teksty;
    };
    const auto miesiac = [&](int firma) {
        return DataM->EditConnection.Execute(QStringLiteral("select RV_MIESIAC_AKTUALNY from FIRMA where ID_FIRMY = ?"),
                                             qx::db::Params(QVariantList{firma}))
            .value(0)
            .toDate();
    };
    EXPECT_EQ(pokaz("N1", {}), QStringList{});
    EXPECT_EQ(pokaz("N4", {}), (QStringList{"Informacja: Ten dokument został już usunięty",
                                             "Informacja: Ten zapis został usunięty z bazy"}));
    EXPECT_EQ(pokaz("N2", {IDNO}), QStringList{"Uwaga: Uwaga, aktualna data w firmie zostanie zmieniona na maj 2024. Kontynuować?"});
    EXPECT_EQ(miesiac(3), QDate(2024, 2, 1));
    EXPECT_EQ(pokaz("N2", {IDYES}).size(), 1);
    // The main window's own month setting: the firm's record and the month.
    EXPECT_EQ(miesiac(3), QDate(2024, 5, 1));
    EXPECT_EQ(AktualnyMiesiacNr, 5);
    // The move: the program's own switch takes the window to Beta (with the
    // notices a switch shows), so the list opens there without a second
    // question; the search window stays.
    const QString przeniesienie = QStringLiteral("Uwaga: Nastąpi przeniesienie do firmy Beta. Czy kontynuować ?");
    const QStringList poPrzeniesieniu = pokaz("N3", {IDYES});
    EXPECT_EQ(poPrzeniesieniu.value(0), przeniesienie);
    EXPECT_EQ(poPrzeniesieniu.count(przeniesienie), 1) << poPrzeniesieniu.join(u'|').toStdString();
    EXPECT_EQ(glowne->RodzajKontekstu(), KontekstFirmy);
    EXPECT_EQ(AktualnaFirma.Id, 4);
    EXPECT_EQ(miesiac(4), QDate(2024, 6, 1));
    EXPECT_EQ(AktualnyMiesiacNr, 6);
    EXPECT_FALSE(okno->isHidden());
    // The memo's code menu puts the code at the caret line's start.
    okno->MWarunki->setPlainText(QStringLiteral("abc\ndef"));
    okno->MWarunki->moveCursor(QTextCursor::End);
    okno->MenuKodow->actions().at(2)->trigger();
    EXPECT_EQ(okno->MWarunki->toPlainText(), QStringLiteral("abc\n(DW) def"));
    EXPECT_EQ(okno->MenuKodow->actions().size(), 8);
    okno->close();
}

// "Pokaż dokument" of an owner's PIT item: the owner's deduction registers
// on the item's register and row.
TEST_P(SearchWindow, AnOwnersPitItemOpensTheRegistersWindowOnTheItem)
{
    dm->ConnectionStrings.Set(2, testDatabase().profileText());
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (5, 'Nowak', 'Anna')"));
    exec(QStringLiteral("insert into RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS,"
                        " KWOTA) values (701, 2013010056, 5, '2013-03-01', '2013-03-01', 'Składka', 10000),"
                        " (702, 2013010056, 5, '2013-03-02', '2013-03-02', 'Składka', 20000)"));
    exec(QStringLiteral("insert into RV_HISTORIA_2 (ID, IDOryginalu, IDTypu, Dotyczy, DataOd, NazwaWlasciciela,"
                        " IDWlasciciela, TypWlasciciela, Metryka, Metryka_SZ) values (1, 702, 28, 'Pozycja ewidencji PIT',"
                        " ?, 'Nowak Anna', 5, -1, 'Składka', 'składka')"),
         {QDate(2013, 3, 2)});
    // SQLite's trigram table holds what its rebuild read.
    search::OdbudujIndeksyWyszukiwania(dm->EditConnection.Physical());
    enterOwner(5);
    AktualnyUdzialowiec.SposobRozliczania = 1;
    UstawOkresRoboczy(QDate(2013, 3, 1));
    AktualnyRok = 2013;
    AktualnyMiesiacNr = 3;
    auto* okno = dynamic_cast<TFSzukanieZaginionychB*>(OpenBrowser(138, 0, nullptr, 0));
    ASSERT_TRUE(okno);
    okno->MWarunki->setPlainText(QStringLiteral("(PE) składka"));
    okno->TimerWarunkowTimer();
    ASSERT_TRUE(okno->DBGrid->LocateId(1));
    RecordingPresenter komunikaty;
    okno->PokazDokument();
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    ASSERT_TRUE(owners_ui::FEwidencjaB);
    EXPECT_EQ(owners_ui::FEwidencjaB->IdEwidencji, 2013010056);
    EXPECT_EQ(owners_ui::FEwidencjaB->DBGrid->CurrentId(), std::optional<qint64>(702));
    owners_ui::FEwidencjaB->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    okno->close();
    AktualnyUdzialowiec = {};
    UstawOkresRoboczy(QDate());
}

INSTANTIATE_TEST_SUITE_P(Db, SearchWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
