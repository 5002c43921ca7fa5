// SPDX-License-Identifier: GPL-3.0-or-later
// The register entry form as the register list opens it, on each engine:
// the captions and controls of the modes and registers, the amounts and
// dates the user types answered by the form's model, the margin, a saved
// entry and a copy with their rows, a cancelled form leaving nothing, the
// art. 89a source, and the screenshots.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/history/form_image.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/browser.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/form_services.h"
#include "framework/frames/month_year_combo.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "rights_windows_fixture.h"
#include "shell/context/working_period.h"
#include "support/amount_text.h"
#include "support/screenshots.h"
#include "../../../entries/tests/entry_amounts_cases.h"
#include "support/when_modal.h"
#include "vat/entries/defaults.h"
#include "vat/entries/model.h"
#include "vat/list/register_entries.h"
#include "vat/rates.h"
#include "vat_ui/entries/entry_form_window.h"
#include "vat_ui/list/register_list_window.h"
#include "vat_ui/vat_line_frame.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <QTest>

namespace qx::test {
namespace form_window_db_test {
namespace {

using qx::test::zl;
using qx::vat_ui::TFZapisRejestr;

// Types as a user would: the old text is selected first, so the first key replaces it, and the key
// events raise the edit signals that a plain setText would not. An empty text sends no key and
// leaves the old content in place.
void wpiszFormularz(QLineEdit* e, const QString& tekst)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, tekst);
}

// Picks by the exact caption, spaces included. A missing caption ends this helper alone, not the
// calling test, and the combo keeps its old choice.
void wybierzFormularz(QComboBox* c, const QString& tekst)
{
    const int i = c->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    c->setCurrentIndex(i);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is raised by hand
    // for handlers that listen to it.
    emit c->activated(i);
}

// "Zapisz" on the form; a form that stays open fails the test and is closed.
void zapiszFormularz(TFZapisRejestr* f)
{
    f->BOK->click();
    if (f->isVisible()) {
        ADD_FAILURE() << "the form stayed open";
        // The qualified call goes straight to QDialog's done and passes by any override in the
        // form, so the modal loop ends without the form's own closing steps and the test can go on
        // to report the failure.
        f->QDialog::done(QDialog::Rejected);
    }
}

// The list's button with every question answered "Nie"; a message shown
// fails the test.
void bezKomunikatow(QAbstractButton* przycisk)
{
    // The presenter has to exist before the click, since the form opens, is filled by the callback
    // registered earlier and closes, all inside that click.
    RecordingPresenter komunikaty({IDNO, IDNO, IDNO});
    przycisk->click();
    for (const auto& m : komunikaty.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// A control is shown when it would be on screen with its window.
bool widoczny(const QWidget* w)
{
    // A control under a hidden parent counts as hidden too. That includes a control on a tab page
    // that isn't current, so a test switches to the page before it asks about the controls there.
    return w->isVisibleTo(w->window());
}

// Puts firm 3 in March 2024 with three registers and drives the real list and form windows. The
// form is modal, so a test first registers with gdyOtwarte what to do in the form, then clicks the
// list's button; the click returns after the form has closed. Values read in the form go to local
// variables and are mostly checked afterwards, together with the rows and the transaction depth.
class RegisterEntryWindow : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        // A fatal failure in the base SetUp leaves just that function, so it has to be checked
        // here before the inserts rely on what the base prepared.
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_MIESIAC_AKTUALNY) values (3, 'Firma 3', ?)"),
             {QDate(2024, 3, 1)});
        // The activity history starts in 2000, so it covers the years the tests move to: 2009,
        // 2010, 2012, 2013 and 2024. Its kind 1 agrees with IdRodzaju set below.
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 2000, 1)"));
        enterFirm(3);
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.Rozliczanie = 63;
        // This right decides whether the form shows the button that saves to the buffer; the first
        // test turns it off for one case.
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        // Year, month, last day of the month and working period describe one month in four places.
        // A test that moves to another month has to change them together, as the 2013 purchase
        // test does.
        AktualnyRok = 2024;
        AktualnyMiesiac = QDate(2024, 3, 1);
        AktualnyKoniecMiesiaca = QDate(2024, 3, 31);
        UstawOkresRoboczy(QDate(2024, 3, 1));
        // Sales of both kinds, purchases of originals, margin sales of corrections.
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                            "TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, MARZA) values (10, 3, 'Sprzedaż', 1, 3, 0, 1, 0), "
                            "(20, 3, 'Zakupy', 2, 1, 7, 6, 0), (30, 3, 'Marża', 1, 2, 0, 1, 1)"));
    }
    void TearDown() override
    {
        // The windows are gathered as QPointers before the first is deleted: if deleting one
        // destroys another, its pointer turns null and deleting null does nothing. Lists remain
        // here when an ASSERT leaves a test before its own delete.
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<vat_ui::TFZapisRejestrB*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        // The current register and the period are globals that outlive a test, so they are cleared
        // for the next one.
        qx::vat::RejestrBiezacy = {};
        AktualnyRok = 0;
        AktualnyMiesiac = QDate();
        AktualnyKoniecMiesiaca = QDate();
        RightsWindowsDbTest::TearDown();
    }
    // Opens the register's list the way the program does and waits up to five seconds for its grid
    // to become active. It returns null when another kind of window or none came back, so callers
    // assert on the result before using it. The caller also deletes the window.
    vat_ui::TFZapisRejestrB* otworz(int rejestr)
    {
        auto* o = dynamic_cast<vat_ui::TFZapisRejestrB*>(OpenBrowser(qx::vat::TypListyRejestru, rejestr, nullptr, 6));
        EXPECT_NE(o, nullptr);
        if (o) {
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        }
        return o;
    }
    // Counts the whole table, whatever the register or firm, so entries saved to the buffer are
    // included.
    qlonglong zapisow() { return scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toLongLong(); }
    // "&Dodaj" of the list, the form filled and closed with the button the
    // filling gives; a form left open or any message fails the test.
    void dodajPrzez(vat_ui::TFZapisRejestrB* lista, const std::function<QPushButton*(TFZapisRejestr*)>& wypelnij)
    {
        // The callback runs while the click below is still waiting in the modal form. It notes
        // whether the chosen button closed the form, and closes a form left open so that the click
        // can return.
        bool otwarte = false;
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            wypelnij(f)->click();
            otwarte = f->isVisible();
            if (otwarte)
                f->QDialog::done(QDialog::Rejected);
        });
        // Lives until the end of the function and so collects messages raised while the form is
        // filled as well as those raised while it saves.
        RecordingPresenter komunikaty({IDNO, IDNO, IDNO});
        lista->BInsert->click();
        EXPECT_FALSE(otwarte) << "the form stayed open";
        for (const auto& m : komunikaty.messages())
            ADD_FAILURE() << m.text.toStdString();
    }
    // The nesting depth on the connection used for editing. Zero after a form has closed means
    // that the transaction opened for it was ended, by commit or by rollback.
    int glebokosc() { return db().connection(qx::db::LogicalConnection::Edit).transactionDepth(); }
};

// What "&Dodaj" of each register's list opens: the caption and header, and
// the controls the register and the user's right decide; "Anuluj" leaves
// no row and no open transaction behind.
TEST_P(RegisterEntryWindow, AddOpensTheFormAsTheRegisterDecides)
{
    struct Przypadek {
        const char* opis;
        int rejestr;
        bool prawo;
        const char* naglowek;
        // Whether the correction box can be seen and whether it is ticked are separate: a register
        // with RODZAJ_DOKUMENTU 3 shows it unticked, 1 hides it unticked, and 2 hides it but keeps
        // it ticked.
        bool sprzedazy, korektaWidoczna, korekta, marza, doBufora;
    };
    // The last case repeats register 10 without the user's right, so the buffer button is the one
    // expected value that differs from the first case.
    const Przypadek przypadki[] = {
        {"sales, both kinds", 10, true, "Sprzedaż", true, true, false, false, true},
        {"purchases of originals", 20, true, "Zakupy", false, false, false, false, true},
        {"margin sales of corrections", 30, true, "Marża", true, false, true, true, true},
        {"sales, user saving to the buffer only", 10, false, "Sprzedaż", true, true, false, false, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        AktualnyUzytkownik.OperacjeBezposrednie = p.prawo;
        vat_ui::TFZapisRejestrB* lista = otworz(p.rejestr);
        ASSERT_NE(lista, nullptr);
        // The expectations inside the callback count for nothing if no form opens, so this flag
        // shows that they ran.
        bool otwarta = false;
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            otwarta = true;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowego zapisu do Rejestru VAT"));
            EXPECT_EQ(f->LabelName->text(), QStringLiteral("Rejestr VAT : ") + QString::fromUtf8(p.naglowek));
            EXPECT_EQ(widoczny(f->EData_Sprzedazy), p.sprzedazy);
            EXPECT_EQ(widoczny(f->wfcbFiskalny), p.sprzedazy);
            EXPECT_EQ(widoczny(f->BKorekta), p.korektaWidoczna);
            EXPECT_EQ(f->BKorekta->isChecked(), p.korekta);
            EXPECT_EQ(widoczny(f->gbMarza), p.marza);
            EXPECT_EQ(f->cbMarza->isChecked(), p.marza);
            EXPECT_EQ(f->CTypVAT->isEnabled(), !p.marza);
            // The margin box follows the register: it is ticked for a margin register and can't be
            // changed by the user in any of the cases.
            EXPECT_FALSE(f->cbMarza->isEnabled());
            EXPECT_EQ(widoczny(f->btnDoBufora), p.doBufora);
            // The buffered mark takes the button's place: a user without the right sees the mark
            // and no button.
            EXPECT_EQ(widoczny(f->imBuforowana), !p.doBufora);
            // A sales entry starts without the service name.
            EXPECT_FALSE(widoczny(f->EOpisUslugi));
            // Every line of a margin register counts from gross.
            EXPECT_EQ(f->Model.Glowna.OdBrutto, p.marza);
            // A new entry dates itself on the working date.
            EXPECT_EQ(f->EDataWystawienia->Data(), QDate(2024, 3, 1));
            EXPECT_EQ(f->EDataWystawienia2->Data(), QDate(2024, 3, 1));
            EXPECT_TRUE(widoczny(f->CStawkaVAT));
            EXPECT_FALSE(widoczny(f->Panel6));
            // The typed number gives the form an unsaved change, which the No queued below drops.
            wpiszFormularz(f->ENumerDowodu, QStringLiteral("FV/1"));
            f->BAnuluj->click();
        });
        RecordingPresenter komunikaty({IDNO});   // "Czy chcesz zapisać zmiany ?"
        lista->BInsert->click();
        EXPECT_TRUE(otwarta);
        EXPECT_EQ(zapisow(), 0);
        EXPECT_EQ(glebokosc(), 0);
        // The next case opens a list of its own, so this one is removed first.
        delete lista;
    }
}

// "Nota korygujaca" hands the notes list the entry's direction: a purchase's
// notes are numbered, a sale's are not.
TEST_P(RegisterEntryWindow, TheNotesButtonHandsTheRegistersDirection)
{
    // podmien hands back the service that was set before, which is kept and put back at the end of
    // the test.
    const auto lista = UslugiFormatek.ListaNotKorygujacych.podmien({});
    struct Przypadek {
        int rejestr;
        int kierunek;
    };
    for (const Przypadek p : {Przypadek{10, 1}, Przypadek{20, 2}}) {
        SCOPED_TRACE(p.rejestr);
        vat_ui::TFZapisRejestrB* okno = otworz(p.rejestr);
        ASSERT_NE(okno, nullptr);
        // Cleared for each register, so a direction seen by the replaced service can't be left
        // over from the round before.
        KierunekBiezacegoZapisu = 0;
        // Minus one is no direction, so it tells a service that was never called from one that was
        // handed 0.
        int kierunek = -1;
        // Stands in for the notes window and reads the global while the button's handler is
        // running, which is when the real list would need it.
        UslugiFormatek.ListaNotKorygujacych.podmien([&kierunek](QWidget*) { kierunek = KierunekBiezacegoZapisu; });
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            wpiszFormularz(f->ENumerDowodu, QStringLiteral("FV/7"));
            f->BNotaKorygujaca->click();
            f->BAnuluj->click();
        });
        RecordingPresenter komunikaty({IDNO});   // "Czy chcesz zapisać zmiany ?"
        okno->BInsert->click();
        EXPECT_EQ(kierunek, p.kierunek);
        delete okno;
    }
    UslugiFormatek.ListaNotKorygujacych.podmien(lista);
    KierunekBiezacegoZapisu = 0;
}

// "&Popraw" on an entry of the list opens the form in edit mode.
TEST_P(RegisterEntryWindow, EditOpensTheEntryInEditMode)
{
    // Amounts are stored as whole numbers with four decimal places: 1000000 is 100.00, 230000 is
    // 23.00 and 1230000 is 123.00.
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                        "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, NR_ZAPISU_REJESTRU, WARTOSC_NETTO, WARTOSC_VAT, "
                        "WARTOSC, IDDokumentuNadrzednego, ID_KONTRAHENTA) values (1, 3, 10, 1, 'FV 1/2024', ?, ?, ?, 1, "
                        "1000000, 230000, 1230000, 0, 0)"),
         {QDate(2024, 3, 2), QDate(2024, 3, 2), QDate(2024, 3, 2)});
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    // The list has to stand on the entry, since the edit button works on the current row.
    ASSERT_TRUE(lista->DBGrid->CurrentId().has_value());
    QString tytul;
    int tryb = 0;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        tytul = f->windowTitle();
        tryb = f->Model.Tryb;
        EXPECT_EQ(f->LabelName->text(), QStringLiteral("Rejestr VAT : Sprzedaż"));
        f->BAnuluj->click();
    });
    RecordingPresenter komunikaty({IDNO});
    lista->BUpdate->click();
    EXPECT_EQ(tytul, QStringLiteral("Edycja zapisu w Rejestrze VAT"));
    // Mode 2 is an edit; the copy test further down sees mode 1 for an entry added from a
    // template.
    EXPECT_EQ(tryb, 2);
    // The edit was cancelled, so the entry is still the only row and no transaction is left.
    EXPECT_EQ(zapisow(), 1);
    EXPECT_EQ(glebokosc(), 0);
    delete lista;
}

// The amounts the user types reach the model, and the controls show what
// it answers: 8 % moves the whole main line into its rate; a second rate
// on "&VAT" hides the combo and the main line shows the totals.
TEST_P(RegisterEntryWindow, TypedAmountsAreAnsweredByTheModel)
{
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    // The flags start at the opposite of what is expected, so a form that never opened fails the
    // checks instead of passing them by chance.
    struct Stan {
        Currency netto8, vat8, vatGlowny, bruttoGlowne;
        bool combo = false, wszystkie = true;
        Currency nettoRazem, vatRazem, bruttoRazem, nettoGlowneDwie;
        bool comboDwie = true, wszystkieDwie = false;
    } s;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        wpiszFormularz(f->ENumerDowodu, QStringLiteral("FV/7"));
        // The caption has two spaces between the digit and the sign, and the lookup needs them
        // both.
        wybierzFormularz(f->CStawkaVAT, QStringLiteral("8  %"));
        wpiszFormularz(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
        s.vatGlowny = f->FrMainLiniaVAT->EVAT->Kwota();
        s.bruttoGlowne = f->FrMainLiniaVAT->EBrutto->Kwota();
        // Index 3 is the 8 % line of this rate list. 1000.00 typed in the main line gives 80.00 of
        // VAT and 1080.00 gross, and the same net and VAT must stand on this line.
        vat_ui::TFrLiniaVat* l8 = f->LinieVAT[3];
        s.netto8 = l8->ENetto->Kwota();
        s.vat8 = l8->EVAT->Kwota();
        // Read before the second rate is typed: with one rate the combo is shown and the panel for
        // several rates is hidden.
        s.combo = widoczny(f->CStawkaVAT);
        s.wszystkie = widoczny(f->Panel6);
        SaveScreenshot(*f, QStringLiteral("vat-zapis-rejestr-jedna-stawka.png"));

        f->PageControl->setCurrentWidget(f->TabVAT);
        wpiszFormularz(f->LinieVAT[0]->ENetto, QStringLiteral("100"));
        SaveScreenshot(*f, QStringLiteral("vat-zapis-rejestr-stawki.png"));
        // The combo and the panel are on the first page, so it has to be current again before
        // their visibility is read.
        f->PageControl->setCurrentWidget(f->TabPodstawowe);
        s.nettoRazem = f->ENettoRazem->Kwota();
        s.vatRazem = f->EVATRazem->Kwota();
        s.bruttoRazem = f->EBruttoRazem->Kwota();
        // With two rates the main line no longer holds one rate's net but the sum, 1100.00.
        s.nettoGlowneDwie = f->FrMainLiniaVAT->ENetto->Kwota();
        s.comboDwie = widoczny(f->CStawkaVAT);
        s.wszystkieDwie = widoczny(f->Panel6);
        SaveScreenshot(*f, QStringLiteral("vat-zapis-rejestr.png"));
        f->BAnuluj->click();
    });
    RecordingPresenter komunikaty({IDNO});
    lista->BInsert->click();
    EXPECT_EQ(s.vatGlowny, zl("80.00"));
    EXPECT_EQ(s.bruttoGlowne, zl("1080.00"));
    EXPECT_EQ(s.netto8, zl("1000.00"));
    EXPECT_EQ(s.vat8, zl("80.00"));
    EXPECT_TRUE(s.combo);
    EXPECT_FALSE(s.wszystkie);
    EXPECT_EQ(s.nettoRazem, zl("1100.00"));
    EXPECT_EQ(s.vatRazem, zl("103.00"));
    EXPECT_EQ(s.bruttoRazem, zl("1203.00"));
    EXPECT_EQ(s.nettoGlowneDwie, zl("1100.00"));
    EXPECT_FALSE(s.comboDwie);
    EXPECT_TRUE(s.wszystkieDwie);
    EXPECT_EQ(zapisow(), 0);
    delete lista;
}

// The VAT type decides the panels: "Eksport poza UE" moves the main
// line's 1 000.00 into the export amount and hides the rate group and the
// "&VAT" tab, "Sprzedaż krajowa" brings it back; a supply abroad shows the
// art. 100 box and "Usługi", which shows the service name.
TEST_P(RegisterEntryWindow, TheVatTypeDecidesThePanels)
{
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    // Each flag starts at the opposite of its expected value, so a step that didn't run shows up
    // as a failure.
    struct {
        bool eksport = false, grupa = true, zakladka = true;
        Currency kwotaEksportu, nettoPowrot;
        bool grupaPowrot = false, eksportPowrot = true;
        bool art100 = false, uslugi = false, opisPrzed = true, opisPo = false;
        QString podpisArt100;
    } s;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        wybierzFormularz(f->CStawkaVAT, QStringLiteral("23 %"));
        wpiszFormularz(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
        wybierzFormularz(f->CTypVAT, QStringLiteral("Eksport poza UE"));
        s.eksport = widoczny(f->P0E);
        s.grupa = widoczny(f->GMainVAT);
        // The tab itself is asked here, because a page that isn't current counts as hidden even
        // when its tab can be chosen.
        s.zakladka = f->PageControl->isTabVisible(f->PageControl->indexOf(f->TabVAT));
        // The export amount takes the net 1000.00, not the gross 1230.00 that the 23 % line gave.
        s.kwotaEksportu = f->EValue0E->Kwota();
        // Going back to a domestic sale must bring back the net as well as the panels, so that
        // trying another type loses no typed amount.
        wybierzFormularz(f->CTypVAT, QStringLiteral("Sprzedaż krajowa"));
        s.grupaPowrot = widoczny(f->GMainVAT);
        s.eksportPowrot = widoczny(f->P0E);
        s.nettoPowrot = f->FrMainLiniaVAT->ENetto->Kwota();
        wybierzFormularz(f->CTypVAT, QStringLiteral("Sprzedaż Poza Terytorium Kraju"));
        s.art100 = widoczny(f->CArt28Art100);
        s.podpisArt100 = f->CArt28Art100->text();
        s.uslugi = widoczny(f->CBUslugi);
        // Read before the click: the service name depends on the services box and not on the
        // supply abroad alone.
        s.opisPrzed = widoczny(f->EOpisUslugi);
        f->CBUslugi->click();
        s.opisPo = widoczny(f->EOpisUslugi) && widoczny(f->lbNazwaUslugi);
        f->BAnuluj->click();
    });
    RecordingPresenter komunikaty({IDNO});
    lista->BInsert->click();
    EXPECT_TRUE(s.eksport);
    EXPECT_FALSE(s.grupa);
    EXPECT_FALSE(s.zakladka);
    EXPECT_EQ(s.kwotaEksportu, zl("1000.00"));
    EXPECT_TRUE(s.grupaPowrot);
    EXPECT_FALSE(s.eksportPowrot);
    EXPECT_EQ(s.nettoPowrot, zl("1000.00"));
    EXPECT_TRUE(s.art100);
    // The caption is trimmed, so spaces around it don't matter to the comparison.
    EXPECT_EQ(s.podpisArt100.trimmed(), QStringLiteral("Art. 100 ust.1 pkt 4"));
    EXPECT_TRUE(s.uslugi);
    EXPECT_FALSE(s.opisPrzed);
    EXPECT_TRUE(s.opisPo);
    delete lista;
}

// A purchase shows its deduction: the kind and the month, "+ 180 dni"
// with its key; a kind without deduction hides the month. Enter in the
// net of a rate line goes to the next shown rate's net, from the last line
// to the first single amount.
TEST_P(RegisterEntryWindow, APurchaseShowsItsDeductionMonth)
{
    vat_ui::TFZapisRejestrB* lista = otworz(20);
    ASSERT_NE(lista, nullptr);
    struct {
        bool odliczenie = false, miesiac = false, b90 = false, miesiacBez = true;
        QString podpisB90;
        QDate odbioru;
        // Addresses of the form's controls. They are compared after the form has closed and must
        // not be dereferenced there.
        QWidget *oczekiwany = nullptr, *po23 = nullptr, *ostatni = nullptr, *poOstatnim = nullptr, *pierwszePole = nullptr;
    } s;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        s.odliczenie = widoczny(f->COdliczenieVAT);
        s.miesiac = widoczny(f->CMiesiacOdliczeniaFr);
        s.b90 = widoczny(f->B90) && widoczny(f->L90);
        s.podpisB90 = f->B90->text();
        // The button moves the date of receipt: 2024-03-01 plus 180 days is 2024-08-28.
        f->B90->click();
        s.odbioru = f->EDataOtrzymania->Data();
        wybierzFormularz(f->CStawkaVAT, QStringLiteral("23 %"));
        wpiszFormularz(f->FrMainLiniaVAT->ENetto, QStringLiteral("200"));
        SaveScreenshot(*f, QStringLiteral("vat-zapis-rejestr-zakup.png"));
        // The page has to be current before the loops below look for shown lines, as on a hidden
        // page every line would count as hidden.
        f->PageControl->setCurrentWidget(f->TabVAT);
        // The lines stand in the rate list's order: the next one that takes the focus.
        for (std::size_t i = 1; i < f->LinieVAT.size() && !s.oczekiwany; ++i)
            if (widoczny(f->LinieVAT[i]) && f->LinieVAT[i]->ENetto->isEnabled())
                s.oczekiwany = f->LinieVAT[i]->ENetto;
        f->LinieVAT[0]->ENetto->setFocus();
        QTest::keyClick(f->LinieVAT[0]->ENetto, Qt::Key_Return);
        // focusWidget gives the child that last took the focus inside the form, so the check
        // doesn't need the form to be the active window.
        s.po23 = f->focusWidget();
        // The last shown line of the list.
        for (vat_ui::TFrLiniaVat* l : f->LinieVAT)
            if (widoczny(l))
                s.ostatni = l->ENetto;
        // The first single amount that is both shown and enabled, in the order the focus follows;
        // the register and the VAT type may hide some of them.
        for (QWidget* w : std::initializer_list<QWidget*>{f->EValue0, f->EValueZW, f->EValueNP, f->EValueDK})
            if (!s.pierwszePole && widoczny(w) && w->isEnabled())
                s.pierwszePole = w;
        // The loop above overwrites its result for each shown line, so this is the last one. At
        // least one line must be shown here, as the pointer is used directly.
        s.ostatni->setFocus();
        QTest::keyClick(s.ostatni, Qt::Key_Return);
        s.poOstatnim = f->focusWidget();
        f->PageControl->setCurrentWidget(f->TabPodstawowe);
        // Chosen last, because a kind without deduction hides the month that was read at the
        // start.
        wybierzFormularz(f->COdliczenieVAT, QStringLiteral("Bez odliczenia"));
        s.miesiacBez = widoczny(f->CMiesiacOdliczeniaFr);
        f->BAnuluj->click();
    });
    RecordingPresenter komunikaty({IDNO});
    lista->BInsert->click();
    EXPECT_TRUE(s.odliczenie);
    EXPECT_TRUE(s.miesiac);
    EXPECT_TRUE(s.b90);
    EXPECT_EQ(s.podpisB90, QStringLiteral("+ 180 dni"));
    EXPECT_EQ(s.odbioru, QDate(2024, 3, 1).addDays(180));
    EXPECT_FALSE(s.miesiacBez);
    // Asserted before the comparison, since two null pointers would be equal and pass without any
    // focus having moved.
    ASSERT_NE(s.oczekiwany, nullptr);
    EXPECT_EQ(s.po23, s.oczekiwany);
    // After the last line come the single amounts of the list.
    EXPECT_EQ(s.poOstatnim, s.pierwszePole);
    delete lista;
}

// Before 2014 the deduction month is picked from a list of three months
// without the box: a purchase stored without a month gets the one chosen.
TEST_P(RegisterEntryWindow, APurchaseBefore2014SavesTheMonthPickedFromTheList)
{
    // Moves the whole period to May 2013: the session's year and month bounds, the working period
    // and the firm's own current month in the database.
    AktualnyRok = 2013;
    AktualnyMiesiac = QDate(2013, 5, 1);
    AktualnyKoniecMiesiaca = QDate(2013, 5, 31);
    UstawOkresRoboczy(QDate(2013, 5, 1));
    exec(QStringLiteral("update FIRMA set RV_MIESIAC_AKTUALNY = ? where ID_FIRMY = 3"), {QDate(2013, 5, 1)});
    // MIESIAC_ODLICZENIA_VAT is left out of the insert, so the month found after the save can only
    // come from the form.
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                        "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, DATA_ODBIORU_FAKTURY, NR_ZAPISU_REJESTRU, "
                        "KOD_STAWKI, N23, V23, WARTOSC_NETTO, WARTOSC_VAT, WARTOSC, TYP_VAT, ODLICZENIE_VAT, "
                        "IDDokumentuNadrzednego, ID_KONTRAHENTA) values (1, 3, 20, 2, 'FZ 1/2013', ?, ?, ?, ?, 1, "
                        "'23', 1000000, 230000, 1000000, 230000, 1230000, 0, 1, 0, 0)"),
         {QDate(2013, 5, 10), QDate(2013, 5, 10), QDate(2013, 5, 10), QDate(2013, 5, 10)});
    vat_ui::TFZapisRejestrB* lista = otworz(20);
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(1));
    bool listaMiesiecy = false;
    QStringList miesiace;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        // Tells the list of months from the other way of choosing a month that the control offers;
        // the number of items is checked as well.
        listaMiesiecy = f->CMiesiacOdliczeniaFr->TrybListy();
        for (int i = 0; i < f->CMiesiacOdliczeniaFr->cbMiesiace->count(); ++i)
            miesiace << f->CMiesiacOdliczeniaFr->cbMiesiace->itemText(i);
        // Index 1 is the second of the three months, which for this entry of May 2013 is June,
        // saved as its first day, 2013-06-01.
        f->CMiesiacOdliczeniaFr->cbMiesiace->setCurrentIndex(1);
        zapiszFormularz(f);
    });
    bezKomunikatow(lista->BUpdate);
    EXPECT_TRUE(listaMiesiecy);
    EXPECT_EQ(miesiace.size(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select MIESIAC_ODLICZENIA_VAT from RV_ZAPIS where ID = 1")).toDate(),
              QDate(2013, 6, 1));
    EXPECT_EQ(glebokosc(), 0);
    delete lista;
}

// "Uwagi" typed as an acronym between stars: with the setting on, an
// unknown one is named in the message and the text stays; a known one is
// replaced by its remark; with the setting off nothing is looked up.
TEST_P(RegisterEntryWindow, RemarksExpandTheirAcronyms)
{
    // The acronym is stored without stars; the stars belong to what the user types.
    exec(QStringLiteral("insert into RV_UWAGI (ID, AKRONIM, TEKST) values (1, 'ZW1', 'Zwolnienie art. 43')"));
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    struct Przypadek {
        int akronimy;
        const char* wpisane;
        const char* tekst;
        const char* komunikat;
    };
    // The last case types the same known acronym as the second with the setting off, so the
    // difference in the result comes from the setting alone.
    const Przypadek przypadki[] = {
        {1, "*ABC*", "*ABC*", "Brak w kartotece uwagi o akronimie 'ABC'"},
        {1, "*ZW1*", "Zwolnienie art. 43", nullptr},
        {0, "*ZW1*", "*ZW1*", nullptr},
    };
    // The options are global, so the earlier value is kept here and restored after the cases.
    const int poprzednie = OpcjeProgramu.Akronimy;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        OpcjeProgramu.Akronimy = p.akronimy;
        QString tekst;
        QStringList komunikaty;
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            // Created inside the callback, so it receives only what is shown while the remark is
            // being typed.
            RecordingPresenter r;
            wpiszFormularz(f->EUwagi, QString::fromLatin1(p.wpisane));
            // Read straight after the last key, with the focus still in the field: the acronym is
            // replaced on typing, not on leaving the field or saving.
            tekst = f->EUwagi->text();
            for (const auto& m : r.messages())
                komunikaty << m.text;
            // Rejected through QDialog directly, so the typed text raises no question about
            // unsaved changes.
            f->QDialog::done(QDialog::Rejected);
        });
        lista->BInsert->click();
        EXPECT_EQ(tekst, QString::fromUtf8(p.tekst));
        EXPECT_EQ(komunikaty, p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList{});
    }
    OpcjeProgramu.Akronimy = poprzednie;
    delete lista;
}

// A "Defaults" record handed to a new entry fills it: the number and the
// counterparty's texts in their controls, the rate amounts on their lines,
// "Nie podlega rozliczaniu" off for a record that settles.
TEST_P(RegisterEntryWindow, ADefaultsRecordFillsTheNewEntry)
{
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    qx::vat::WartosciDomyslneZapisu d;
    d.Kierunek = QStringLiteral("s");
    d.NrDokumentu = QStringLiteral("WZ/5");
    d.KontrahentNazwa = QStringLiteral("Hurtownia Sp. z o.o.");
    d.KontrahentNip = QStringLiteral("5260001246");
    // All four dates get the same day, which differs from the working date 2024-03-01, so the date
    // read in the form must come from the record.
    d.DataWystawienia = d.DataSprzedazy = d.DataOtrzymania = d.DataPlatnosci = QDate(2024, 3, 4);
    d.TypVAT = 1;
    d.Rozliczaj = true;
    d.N23 = zl("100.00");
    d.V23 = zl("23.00");
    struct {
        QString numer, nazwa, nip;
        Currency netto23, vat23;
        // Starts ticked, so the expected unticked state has to be read from the form.
        bool nieRozliczaj = true;
        QDate wystawienia;
    } s;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        s.numer = f->ENumerDowodu->text();
        s.nazwa = f->FrKontrahent->ENazwa->text();
        s.nip = f->FrKontrahent->ENip->text();
        s.netto23 = f->LinieVAT[0]->ENetto->Kwota();
        s.vat23 = f->LinieVAT[0]->EVAT->Kwota();
        s.nieRozliczaj = f->CNie_Rozliczaj->isChecked();
        s.wystawienia = f->EDataWystawienia->Data();
        f->QDialog::done(QDialog::Rejected);
    });
    // The record is handed over by its address under this name, so it has to stay alive until the
    // click below returns. It is added right before the click that opens the form.
    TListaParametrow::DodajObiekt(QStringLiteral("Defaults"), &d);
    RecordingPresenter komunikaty({IDNO});
    lista->BInsert->click();
    EXPECT_EQ(s.numer, QStringLiteral("WZ/5"));
    EXPECT_EQ(s.nazwa, QStringLiteral("Hurtownia Sp. z o.o."));
    EXPECT_EQ(s.nip, QStringLiteral("5260001246"));
    EXPECT_EQ(s.netto23, zl("100.00"));
    EXPECT_EQ(s.vat23, zl("23.00"));
    EXPECT_FALSE(s.nieRozliczaj);
    EXPECT_EQ(s.wystawienia, QDate(2024, 3, 4));
    EXPECT_EQ(zapisow(), 0);
    delete lista;
}

// A sale typed and saved through "Zapisz" reaches RV_ZAPIS inside the
// opener's transaction, numbered in its register; "Zapisz do bufora" saves
// into the buffer without a number; an edit saved again changes the row.
TEST_P(RegisterEntryWindow, ATypedSaleIsSavedThroughOk)
{
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    for (const bool doBufora : {false, true}) {
        SCOPED_TRACE(doBufora ? "to the buffer" : "to the register");
        // The same filling is used for both buttons, so any difference between the two rows comes
        // from the button. The casts give both branches of the choice one pointer type.
        dodajPrzez(lista, [doBufora](TFZapisRejestr* f) {
            wpiszFormularz(f->ENumerDowodu, doBufora ? QStringLiteral("FV/10") : QStringLiteral("FV/9"));
            wybierzFormularz(f->CStawkaVAT, QStringLiteral("23 %"));
            wpiszFormularz(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
            return doBufora ? static_cast<QPushButton*>(f->btnDoBufora) : static_cast<QPushButton*>(f->BOK);
        });
        EXPECT_EQ(glebokosc(), 0);
    }
    ASSERT_EQ(zapisow(), 2);
    // Reads one column of the entry with the given number. The column name is joined into the
    // query, as a name can't be bound as a parameter, and comes from the fixed table below; the
    // number is bound.
    const auto pole = [this](const char* numer, const char* kolumna) {
        return scalar(QStringLiteral("select ") + QString::fromLatin1(kolumna) +
                          QStringLiteral(" from RV_ZAPIS where NR_DOKUMENTU = ?"),
                      {QString::fromLatin1(numer)});
    };
    // One column with its expected value in the register's row and in the buffer's row.
    struct Kolumna {
        const char* nazwa;
        QVariant rejestr, bufor;
    };
    // The rows differ in two columns. The buffer's row carries the firm negated, -3 for firm 3,
    // and number 0; the register's row has firm 3 and number 1. The typed net of 1000.00 is stored
    // as 10000000 and its VAT of 230.00 as 2300000.
    const Kolumna kolumny[] = {
        {"ID_FIRMY", 3, -3},
        {"ID_REJESTRU_VAT", 10, 10},
        {"KIERUNEK", 1, 1},
        {"KOD_STAWKI", QStringLiteral("23"), QStringLiteral("23")},
        {"WARTOSC_NETTO", qlonglong(10000000), qlonglong(10000000)},
        {"WARTOSC_VAT", qlonglong(2300000), qlonglong(2300000)},
        {"N23", qlonglong(10000000), qlonglong(10000000)},
        {"V23", qlonglong(2300000), qlonglong(2300000)},
        {"KOLUMNA", 0, 0},
        {"KWOTA_ZAPISU", qlonglong(0), qlonglong(0)},
        {"NETTOBRUTTO", 0, 0},
        {"BEZ_VAT", 0, 0},
        {"DATA_WYSTAWIENIA_FAKTURY", QDate(2024, 3, 1), QDate(2024, 3, 1)},
        {"NR_ZAPISU_REJESTRU", 1, 0},
    };
    for (const Kolumna& k : kolumny) {
        SCOPED_TRACE(k.nazwa);
        const QVariant r = pole("FV/9", k.nazwa), b = pole("FV/10", k.nazwa);
        // The expected value's type decides how both sides are compared, so the type in which an
        // engine returns the column doesn't matter. Texts are trimmed, since a fixed-width column
        // may come back padded.
        if (k.rejestr.typeId() == QMetaType::QDate) {
            EXPECT_EQ(r.toDate(), k.rejestr.toDate());
            EXPECT_EQ(b.toDate(), k.bufor.toDate());
        } else if (k.rejestr.typeId() == QMetaType::QString) {
            EXPECT_EQ(r.toString().trimmed(), k.rejestr.toString());
            EXPECT_EQ(b.toString().trimmed(), k.bufor.toString());
        } else {
            EXPECT_EQ(r.toLongLong(), k.rejestr.toLongLong());
            EXPECT_EQ(b.toLongLong(), k.bufor.toLongLong());
        }
    }

    // The saved entry edited: its number changed, the row updated in place.
    lista->DBGrid->RefreshIt();
    // The refresh has to finish before the new row can be located in the grid.
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Active(); }, 5000));
    // The id is taken before the edit, because the edit changes the number by which the row was
    // found.
    const int id = pole("FV/9", "ID").toInt();
    ASSERT_TRUE(lista->DBGrid->LocateId(id));
    QString numerWczytany;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        numerWczytany = f->ENumerDowodu->text();
        wpiszFormularz(f->ENumerDowodu, QStringLiteral("FV/9/K"));
        zapiszFormularz(f);
    });
    RecordingPresenter komunikaty({IDNO, IDNO, IDNO});
    lista->BUpdate->click();
    EXPECT_EQ(numerWczytany, QStringLiteral("FV/9"));
    // Still two rows: the edit changed the entry and did not add a new one.
    EXPECT_EQ(zapisow(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select NR_DOKUMENTU from RV_ZAPIS where ID = ?"), {id}).toString().trimmed(),
              QStringLiteral("FV/9/K"));
    EXPECT_EQ(glebokosc(), 0);
    delete lista;
}

// With the history of register entries on, each save leaves an entry that
// keeps the form as the user saved it.
TEST_P(RegisterEntryWindow, EachSaveKeepsTheFormInItsHistoryEntry)
{
    // Monit runs parallel to the list of monitored types, so the position of type 102 is the index
    // of its switch. A type that isn't found gives the size of the list, which the assertion stops
    // before it is used as an index.
    const std::size_t monit = std::size_t(std::find(TypyMonitorowane.begin(), TypyMonitorowane.end(), 102)
                                          - TypyMonitorowane.begin());
    ASSERT_LT(monit, TypyMonitorowane.size());
    OpcjeProgramu.Monit[monit] = 1;
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    // The expected TypOperacji is 1 for the added entry and 0 for the edited one.
    const struct {
        const char* numer;
        bool nowy;
        int operacja;
    } przypadki[] = {{"FV/7", true, 1}, {"FV/7/K", false, 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numer);
        // The second round edits the row saved in the first, so the list must be reloaded to hold
        // it. It is the only row, so nothing has to be located.
        if (!p.nowy) {
            lista->DBGrid->RefreshIt();
            ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Active(); }, 5000));
        }
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            wpiszFormularz(f->ENumerDowodu, QString::fromLatin1(p.numer));
            if (p.nowy) {
                wybierzFormularz(f->CStawkaVAT, QStringLiteral("23 %"));
                wpiszFormularz(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
            }
            zapiszFormularz(f);
        });
        // The callback registered above fills the form for either button, and a message during the
        // save fails the test.
        bezKomunikatow(p.nowy ? lista->BInsert : lista->BUpdate);
    }
    // Sets all options back to their defaults, which turns the history off before its entries are
    // read.
    OpcjeProgramu = TOpcjeProgramu{};
    // Looked up by the second number, since the edit has renamed the entry. Both history entries
    // must point at this one id.
    const int id = scalar(QStringLiteral("select ID from RV_ZAPIS where NR_DOKUMENTU = 'FV/7/K'")).toInt();
    auto r = db().connection(qx::db::LogicalConnection::Edit)
                 .exec(QStringLiteral("select IDTypu, TypOperacji, IDOryginalu, NrDokumentu, Formatka from RV_HISTORIA "
                                      "order by ID"));
    // The rows come in the order of their ids, which is the order of the saves, so they are read
    // in step with the cases.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numer);
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.value(0).toInt(), 102);
        EXPECT_EQ(r.value(1).toInt(), p.operacja);
        EXPECT_EQ(r.value(2).toInt(), id);
        EXPECT_EQ(r.value(3).toString().trimmed(), QString::fromLatin1(p.numer));
        // The image is decoded from the stored bytes; no value means that they couldn't be read as
        // a form image.
        const std::optional<ObrazFormatkiHistorii> obraz = CzytajObrazFormatki(r.value(4).toByteArray());
        ASSERT_TRUE(obraz.has_value());
        EXPECT_EQ(obraz->Nazwa, QStringLiteral("FZapisRejestr"));
        const KontrolkaObrazu* numer = obraz->Kontrolka(QStringLiteral("ENumerDowodu"));
        ASSERT_NE(numer, nullptr);
        // The first history entry still shows FV/7 although the entry itself is now FV/7/K, so
        // each image belongs to its own save.
        EXPECT_EQ(numer->Wartosci.value(QStringLiteral("text")).toString(), QString::fromLatin1(p.numer));
        const KontrolkaObrazu* stawka = obraz->Kontrolka(QStringLiteral("CStawkaVAT"));
        ASSERT_NE(stawka, nullptr);
        // The rate was picked in the first round only. In the second image it shows that the whole
        // form is kept, not just the field that was changed.
        EXPECT_EQ(stawka->Wartosci.value(QStringLiteral("currentText")).toString(), QStringLiteral("23 %"));
        r.next();
    }
    // There must be no third history entry: one save leaves one.
    EXPECT_TRUE(r.eof());
    delete lista;
}

// Typed amounts reach the row in whole grosze, by the rule they were
// typed with.
TEST_P(RegisterEntryWindow, TypedAmountsAreSavedInWholeGrosze)
{
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    int numer = 0;
    // The cases are shared with the tests of the entry's amounts, so the window is held to the
    // same expected values as the model under it.
    for (const auto& c : qx::vat::entry_amounts_cases::kKwotyWpisane) {
        SCOPED_TRACE(std::string(c.stawka) + " " + c.tekst);
        // Each case saves under its own number, FV/G1, FV/G2 and so on, by which its row is found
        // afterwards.
        const QString dowod = QStringLiteral("FV/G%1").arg(++numer);
        QString widac;
        bool liczVat = false;
        dodajPrzez(lista, [&](TFZapisRejestr* f) {
            wpiszFormularz(f->ENumerDowodu, dowod);
            wybierzFormularz(f->CStawkaVAT, QString::fromLatin1(c.stawka));
            // A case types either the gross or the net of the main line, and the other amounts
            // follow from it.
            QLineEdit* e = c.zBrutto ? f->FrMainLiniaVAT->EBrutto : f->FrMainLiniaVAT->ENetto;
            wpiszFormularz(e, QString::fromLatin1(c.tekst));
            // The text is read back after typing, so a case can expect the field to show something
            // other than the keys sent.
            widac = e->text();
            // The line of the case's rate must have its recalculation switched on; it is also
            // checked in the saved row as Przeliczaj.
            liczVat = f->LinieVAT[std::size_t(c.linia)]->CPrzeliczaj->isChecked();
            return static_cast<QPushButton*>(f->BOK);
        });
        EXPECT_EQ(widac, QString::fromLatin1(c.widac));
        EXPECT_TRUE(liczVat);
        const auto pole = [&](const char* kolumna) {
            return scalar(QStringLiteral("select ") + QString::fromLatin1(kolumna)
                              + QStringLiteral(" from RV_ZAPIS where NR_DOKUMENTU = ?"),
                          {dowod})
                .toLongLong();
        };
        EXPECT_EQ(pole("WARTOSC_NETTO"), c.netto);
        EXPECT_EQ(pole("WARTOSC_VAT"), c.vat);
        // With a single rate, the columns of that rate hold the same net and VAT as the entry's
        // totals.
        EXPECT_EQ(pole(c.n), c.netto);
        EXPECT_EQ(pole(c.v), c.vat);
        EXPECT_EQ(pole("Przeliczaj"), 1);
    }
    // One row for each of the shared cases, so a case added to that table changes this number.
    EXPECT_EQ(zapisow(), 4);
    delete lista;
}

// The dates typed into the form's pickers move what follows them: the
// purchase's "+ 90 dni" before 2013 and "+ 180 dni" after it, the term's
// payment date and back, the art. 100 box from 2010 on.
TEST_P(RegisterEntryWindow, TypedDatesMoveWhatFollowsThem)
{
    struct Przypadek {
        const char* opis;
        int rejestr;
        QDate wystawienia;
        const char* podpisB90;
        QDate odbioru;
    };
    // 2012-12-31 plus 90 days is 2013-03-31, and 2013-01-10 plus 180 days is 2013-07-09. The issue
    // date of the entry decides, as the working month stays March 2024 in both cases.
    const Przypadek przypadki[] = {
        {"a purchase of 2012: 90 days to the quarter's end", 20, QDate(2012, 12, 31), "+ 90 dni", QDate(2013, 3, 31)},
        {"a purchase of 2013: 180 days", 20, QDate(2013, 1, 10), "+ 180 dni", QDate(2013, 7, 9)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        vat_ui::TFZapisRejestrB* lista = otworz(p.rejestr);
        ASSERT_NE(lista, nullptr);
        QString podpis;
        QDate odbioru, zapisu;
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            f->EDataWystawienia->setDate(p.wystawienia);
            // The entry's own date has to follow the issue date; it is read from the model.
            zapisu = f->Model.DataZapisu;
            // Both the caption and the step behind the button depend on the issue date, so the
            // caption is read first and then the button is used.
            podpis = f->B90->text();
            f->B90->click();
            odbioru = f->EDataOtrzymania->Data();
            f->QDialog::done(QDialog::Rejected);
        });
        lista->BInsert->click();
        EXPECT_EQ(zapisu, p.wystawienia);
        EXPECT_EQ(podpis, QString::fromUtf8(p.podpisB90));
        EXPECT_EQ(odbioru, p.odbioru);
        delete lista;
    }

    // The term on "Pł&atności": 14 days from 2013-01-25 end on 2013-02-08;
    // a payment date typed before the issue gives a negative term.
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    struct {
        bool zakladka = false, terminDostepny = false;
        QDate wystawienia2, platnosci;
        int termin = 0;
    } t;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        f->EDataWystawienia->setDate(QDate(2013, 1, 25));
        f->PageControl->setCurrentWidget(f->TabPlatnosci);
        t.zakladka = f->PageControl->currentWidget() == f->TabPlatnosci;
        // The payments page has its own field for the issue date, which must show the date set on
        // the first page.
        t.wystawienia2 = f->EDataWystawienia2->Data();
        // The term is typed for an entry that settles.
        if (f->CNie_Rozliczaj->isChecked())
            f->CNie_Rozliczaj->click();
        t.terminDostepny = f->ETermin->isEnabled();
        // A widget has the keyboard focus only in an active window, so the form is activated and
        // waited for before the term is typed.
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->ETermin->setFocus();
        if (!QTest::qWaitFor([f] { return f->ETermin->hasFocus(); }, 2000))
            ADD_FAILURE() << "the term box takes no focus";
        f->ETermin->selectAll();
        QTest::keyClicks(f->ETermin, QStringLiteral("14"));
        // Read with the focus still in the term box: the payment date follows the typed term at
        // once.
        t.platnosci = f->EData_Platnosci->Data();
        // The focus leaves the term before the date is set, so the date is now the value being
        // entered and the term the one that follows.
        f->EData_Platnosci->setFocus();
        // 2013-01-20 is five days before the issue on 2013-01-25, which gives the term -5.
        f->EData_Platnosci->setDate(QDate(2013, 1, 20));
        t.termin = f->ETermin->value();
        f->QDialog::done(QDialog::Rejected);
    });
    lista->BInsert->click();
    EXPECT_TRUE(t.zakladka);
    EXPECT_TRUE(t.terminDostepny);
    EXPECT_EQ(t.wystawienia2, QDate(2013, 1, 25));
    EXPECT_EQ(t.platnosci, QDate(2013, 2, 8));
    EXPECT_EQ(t.termin, -5);

    // A supply abroad taxed on 2009-12-31 has no art. 100 box; on 2010-01-01 it has.
    struct Art100 {
        QDate wystawienia;
        bool widoczny;
    };
    for (const Art100& a : {Art100{QDate(2009, 12, 31), false}, Art100{QDate(2010, 1, 1), true}}) {
        SCOPED_TRACE(a.wystawienia.toString(Qt::ISODate).toStdString());
        // Starts at the opposite of the expected value, so a form that didn't open can't pass.
        bool widocznyArt100 = !a.widoczny;
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            // The date is set before the type, so that the type's controls are decided with the
            // new date.
            f->EDataWystawienia->setDate(a.wystawienia);
            wybierzFormularz(f->CTypVAT, QStringLiteral("Sprzedaż Poza Terytorium Kraju"));
            widocznyArt100 = widoczny(f->CArt28Art100);
            f->QDialog::done(QDialog::Rejected);
        });
        lista->BInsert->click();
        EXPECT_EQ(widocznyArt100, a.widoczny);
    }
    // Each form in this test was rejected, so none of the typed dates may have reached the table.
    EXPECT_EQ(zapisow(), 0);
    delete lista;
}

// A margin register's entry: the sale's and the purchase's gross prices
// typed give the margin, and the main line at 23 % splits it; saved
// through "Zapisz", the row keeps both prices and the split.
TEST_P(RegisterEntryWindow, AMarginEntryIsSplitAndSaved)
{
    // A margin register of originals. Register 30 won't do for a plain sale, because it starts its
    // entries as corrections.
    exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                        "TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, MARZA) values (40, 3, 'Marża krajowa', 1, 1, 0, 1, 1)"));
    vat_ui::TFZapisRejestrB* lista = otworz(40);
    ASSERT_NE(lista, nullptr);
    struct {
        bool grupa = false;
        QString marza;
        Currency brutto, netto, vat;
        bool zamkniety = false;
    } s;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        s.grupa = widoczny(f->gbMarza);
        wpiszFormularz(f->ENumerDowodu, QStringLiteral("VM/1"));
        wybierzFormularz(f->CStawkaVAT, QStringLiteral("23 %"));
        // The margin is 1500.00 - 270.00 = 1230.00. It counts as gross, so at 23 % it splits into
        // 1230 / 1.23 = 1000.00 net and 230.00 VAT.
        wpiszFormularz(f->ESprzedazBrutto, QStringLiteral("1500"));
        wpiszFormularz(f->EZakupBrutto, QStringLiteral("270"));
        s.marza = f->stMarza->text();
        s.brutto = f->FrMainLiniaVAT->EBrutto->Kwota();
        s.netto = f->FrMainLiniaVAT->ENetto->Kwota();
        s.vat = f->FrMainLiniaVAT->EVAT->Kwota();
        f->BOK->click();
        // Noted before the form is closed by force, so a refused save is reported after the click
        // has returned.
        s.zamkniety = !f->isVisible();
        if (!s.zamkniety)
            f->QDialog::done(QDialog::Rejected);
    });
    RecordingPresenter komunikaty({IDNO, IDNO, IDNO});
    lista->BInsert->click();
    for (const auto& m : komunikaty.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_TRUE(s.grupa);
    EXPECT_EQ(s.marza, QStringLiteral("1 230,00"));
    EXPECT_EQ(s.brutto, zl("1230.00"));
    EXPECT_EQ(s.netto, zl("1000.00"));
    EXPECT_EQ(s.vat, zl("230.00"));
    EXPECT_TRUE(s.zamkniety);
    // The queries below have no condition, so they are right only while the table holds this
    // single row.
    ASSERT_EQ(zapisow(), 1);
    struct Kolumna {
        const char* nazwa;
        qlonglong wartosc;
    };
    // The prices are kept as typed, 1500.00 as 15000000 and 270.00 as 2700000, while the net and
    // VAT columns hold the split of the margin and not of the sale price.
    const Kolumna kolumny[] = {
        {"ID_REJESTRU_VAT", 40},          {"Marza", 1},
        {"MarzaSprzedaz", 15000000},      {"MarzaZakup", 2700000},
        {"WARTOSC_NETTO", 10000000},      {"WARTOSC_VAT", 2300000},
        {"N23", 10000000},                {"V23", 2300000},
        {"NR_ZAPISU_REJESTRU", 1},
    };
    for (const Kolumna& k : kolumny)
        EXPECT_EQ(scalar(QStringLiteral("select ") + QString::fromLatin1(k.nazwa) + QStringLiteral(" from RV_ZAPIS"))
                      .toLongLong(),
                  k.wartosc)
            << k.nazwa;
    EXPECT_EQ(glebokosc(), 0);
    delete lista;
}

// The art. 89a source of an entry: without a counterparty the pick is
// refused; the register list offers the counterparty's entries but neither
// this one nor one that names a source itself; the pick shows the number
// and is saved; "Zapis nie podlega..." drops the source, and is refused on
// an invoice that a correction names.
TEST_P(RegisterEntryWindow, TheArt89aSourceIsPickedSavedAndGuarded)
{
    // Entries of one counterparty and register. The id also serves as the number in the register,
    // and the last argument goes to IDVAT150, which names the source entry, with 0 for none.
    const auto zapis = [this](int id, const char* numer, const QDate& data, int zrodlo) {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                            "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, NR_ZAPISU_REJESTRU, WARTOSC_NETTO, "
                            "WARTOSC_VAT, WARTOSC, IDDokumentuNadrzednego, ID_KONTRAHENTA, KONTRAHENT_NIP, "
                            "KONTRAHENT_NAZWA, IDVAT150, KOD_STAWKI, N23, V23) values (?, 3, 10, 1, ?, ?, ?, ?, ?, "
                            "1000000, 230000, 1230000, 0, 5, '5260250274', 'Hurtownia', ?, '23', 1000000, 230000)"),
             {id, QString::fromLatin1(numer), data, data, data, id, zrodlo});
    };
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);

    // A new entry (the list is empty: no template row) has no counterparty yet.
    QStringList bezKontrahenta;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        RecordingPresenter r;
        // Starts from the payments page, so that the refusal can be seen to move the user to the
        // first page.
        f->PageControl->setCurrentWidget(f->TabPlatnosci);
        f->btWybierzZrodlowy->click();
        for (const auto& m : r.messages())
            bezKontrahenta << m.text;
        // The page check is added as text to the list of messages, so one comparison covers both:
        // the expected "1" says that the first page is current.
        bezKontrahenta << QString::number(f->PageControl->currentWidget() == f->TabPodstawowe);
        f->QDialog::done(QDialog::Rejected);
    });
    lista->BInsert->click();
    EXPECT_EQ(bezKontrahenta, (QStringList{QStringLiteral("Przed wyborem dokumentu należy wybrać kontrahenta!"),
                                           QStringLiteral("1")}));

    // Inserted only now, because with entries in the list the first form would have opened as a
    // copy and had a counterparty.
    zapis(1, "FV/1", QDate(2024, 3, 1), 0);
    zapis(2, "KOR/1", QDate(2024, 3, 10), 0);
    // Dated before KOR/1, so its date can't be what keeps it off the list offered to KOR/1.
    zapis(3, "KOR/2", QDate(2024, 3, 5), 1);   // names FV/1 as its source
    lista->DBGrid->RefreshIt();
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Active(); }, 5000));

    // The correction KOR/1 picks FV/1, drops it with the box, picks it again and is saved.
    struct {
        QStringList oferowane;
        QString numer, poPolu;
        int zrodlo = 0, poPoluId = -1;
        bool pole = true;
    } s;
    // Used for both picks, so it clears the numbers gathered before. They are sorted, which keeps
    // the check free of the list's order, and the entry is chosen by its id.
    const auto wybierzFV1 = [&s](vat_ui::TFZapisRejestrB* o) {
        BrowseModel* m = o->DBGrid->Model();
        const int c = m->ColumnIndex(QStringLiteral("NR_DOKUMENTU"));
        s.oferowane.clear();
        for (int r = 0; r < m->rowCount(); ++r)
            s.oferowane << m->data(m->index(r, c), BrowseModel::ValueRole).toString().trimmed();
        s.oferowane.sort();
        EXPECT_TRUE(o->DBGrid->LocateId(1));
        o->BSelect->click();
    };
    ASSERT_TRUE(lista->DBGrid->LocateId(2));
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        // Set inside the form's own callback and before the click, because the list opens as a
        // second modal window on top of the form.
        gdyOtwarte<vat_ui::TFZapisRejestrB>(wybierzFV1, [](vat_ui::TFZapisRejestrB* o) { return o->DBGrid->Active(); });
        f->btWybierzZrodlowy->click();
        s.numer = f->edNrZrodlowego->text();
        s.zrodlo = f->IdDokumentuZrodlowego();
        // A picked source leaves the box off; the click on the next line turns it on, which has to
        // clear both the number and the id.
        s.pole = f->cbNieDotyczyArt89->isChecked();
        f->cbNieDotyczyArt89->click();
        s.poPolu = f->edNrZrodlowego->text();
        s.poPoluId = f->IdDokumentuZrodlowego();
        // The list opens a second time, so its callback is registered again.
        gdyOtwarte<vat_ui::TFZapisRejestrB>(wybierzFV1, [](vat_ui::TFZapisRejestrB* o) { return o->DBGrid->Active(); });
        f->btWybierzZrodlowy->click();
        zapiszFormularz(f);
    });
    bezKomunikatow(lista->BUpdate);
    EXPECT_EQ(s.oferowane, QStringList{QStringLiteral("FV/1")});
    EXPECT_EQ(s.numer, QStringLiteral("FV/1"));
    EXPECT_EQ(s.zrodlo, 1);
    EXPECT_FALSE(s.pole);
    EXPECT_EQ(s.poPolu, QString());
    EXPECT_EQ(s.poPoluId, 0);
    // The second pick is the one that gets saved: the source is FV/1 again, and the box that had
    // been ticked in between is stored as off. COALESCE lets a null count as off.
    EXPECT_EQ(scalar(QStringLiteral("select IDVAT150 from RV_ZAPIS where ID = 2")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select COALESCE(NieDotyczyVAT150, 0) from RV_ZAPIS where ID = 2")).toInt(), 0);

    // FV/1 is named by KOR/1 and KOR/2: the box is refused and stays off.
    lista->DBGrid->RefreshIt();
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Active(); }, 5000));
    ASSERT_TRUE(lista->DBGrid->LocateId(1));
    QStringList odmowa;
    bool poOdmowie = true;
    gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
        RecordingPresenter r;
        f->cbNieDotyczyArt89->click();
        // The box must have gone back to its earlier state by the time the click returns, not just
        // have shown a message.
        poOdmowie = f->cbNieDotyczyArt89->isChecked();
        for (const auto& m : r.messages())
            odmowa << m.text;
        f->QDialog::done(QDialog::Rejected);
    });
    lista->BUpdate->click();
    EXPECT_FALSE(poOdmowie);
    EXPECT_EQ(odmowa, QStringList{QStringLiteral(
                          "Nie można zmienić tego ustawienia, ponieważ w bazie znajdują się zapisy wyrejestrowujące "
                          "kwoty związane z tym dokumentem zgodnie z art 89A ustawy o VAT.\r\nUsuń najpierw te zapisy "
                          "a potem spróbuj ponownie.")});
    delete lista;
}

// "&Dodaj" on a list standing on an entry copies it: the form shows the
// template's number and rate; a cancelled copy leaves neither a row nor a copied
// classification, a saved one carries the template's classifications.
TEST_P(RegisterEntryWindow, ACopyTakesItsTemplatesClassificationsOnlyWhenSaved)
{
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                        "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, NR_ZAPISU_REJESTRU, WARTOSC_NETTO, WARTOSC_VAT, "
                        "WARTOSC, IDDokumentuNadrzednego, ID_KONTRAHENTA, KOD_STAWKI, N23, V23) values (1, 3, 10, 1, "
                        "'FV/1', ?, ?, ?, 1, 1000000, 230000, 1230000, 0, 0, '23', 1000000, 230000)"),
         {QDate(2024, 3, 2), QDate(2024, 3, 2), QDate(2024, 3, 2)});
    // Classification 101 of category 7, with the category's marker row.
    exec(QStringLiteral("insert into RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) values (101, 7, 'Handel')"));
    exec(QStringLiteral("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) values (1, -7), (1, 101)"));
    // Counts the classifications of entries other than the template. Rows left under the id of a
    // copy that was never saved would be counted too.
    const auto klasyfikacjeInnych = [this] {
        return scalar(QStringLiteral("select count(*) from RV_KLASYFIKACJA_ZAPISU where ID <> 1")).toInt();
    };
    vat_ui::TFZapisRejestrB* lista = otworz(10);
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(1));
    // The cancelled copy comes first, so anything it left behind is found before the saved copy
    // adds its own rows.
    for (const bool zapisz : {false, true}) {
        SCOPED_TRACE(zapisz ? "saved" : "cancelled");
        struct {
            int tryb = 0;
            QString numer, stawka;
            bool otwarta = true;
        } s;
        gdyOtwarte<TFZapisRejestr>([&](TFZapisRejestr* f) {
            // Mode 1 is an added entry even though the form is filled from the template; an edit
            // has mode 2.
            s.tryb = f->Model.Tryb;
            s.numer = f->ENumerDowodu->text();
            s.stawka = f->CStawkaVAT->currentText();
            // The copy gets its own number, by which its row is told from the template's.
            wpiszFormularz(f->ENumerDowodu, QStringLiteral("FV/2"));
            wpiszFormularz(f->FrMainLiniaVAT->ENetto, QStringLiteral("500"));
            if (zapisz)
                f->BOK->click();
            else
                f->BAnuluj->click();
            s.otwarta = f->isVisible();
            if (s.otwarta)
                f->QDialog::done(QDialog::Rejected);
        });
        RecordingPresenter komunikaty({IDNO, IDNO, IDNO});   // Cancel: "Czy chcesz zapisać zmiany ?" No
        lista->BInsert->click();
        EXPECT_FALSE(s.otwarta);
        EXPECT_EQ(s.tryb, 1);
        EXPECT_EQ(s.numer, QStringLiteral("FV/1"));
        EXPECT_EQ(s.stawka, QStringLiteral("23 %"));
        EXPECT_EQ(glebokosc(), 0);
        // A cancelled copy may ask about unsaved changes, so its messages aren't checked. For a
        // saved one any message is a failure.
        if (!zapisz) {
            EXPECT_EQ(zapisow(), 1);
            EXPECT_EQ(klasyfikacjeInnych(), 0);
            continue;
        }
        for (const auto& m : komunikaty.messages())
            ADD_FAILURE() << m.text.toStdString();
        ASSERT_EQ(zapisow(), 2);
        const int kopia = scalar(QStringLiteral("select ID from RV_ZAPIS where NR_DOKUMENTU = 'FV/2'")).toInt();
        QList<int> klasyfikacje;
        for (auto r = db().connection(qx::db::LogicalConnection::Edit)
                          .exec(QStringLiteral("select ID_KLASYFIKACJI from RV_KLASYFIKACJA_ZAPISU where ID = ? "
                                               "order by ID_KLASYFIKACJI"),
                                qx::db::Params(QVariantList{kopia}));
             !r.eof(); r.next())
            klasyfikacje << r.value(0).toInt();
        // The marker row -7 of the category is copied along with classification 101, and comes
        // first because the query sorts by the id.
        EXPECT_EQ(klasyfikacje, (QList<int>{-7, 101}));
        // The two rows belong to the saved copy, so nothing came from the cancelled one.
        EXPECT_EQ(klasyfikacjeInnych(), 2);
    }
    delete lista;
}

// Repeats each test of the fixture on each engine and puts the engine's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Db, RegisterEntryWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace form_window_db_test
} // namespace qx::test
