// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/linked_documents/linked_documents_windows.h"
#include "book_browse/linked_documents/linked_documents.h"
#include "core/common/text_helpers.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/query_browser.h"
#include "framework/forms/form_services.h"
#include "framework/forms/linked_documents_context.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "core/ui/url_opener.h"
#include <QAction>
#include <QBoxLayout>
#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace qx::book_browse_ui {

namespace {

using book_browse::WlascicielDokumentow;

// A button with its shortcut label put into a bottom bar just before the
// bar's stretch (after the standard buttons).
TQXButton* przyciskOtworz(QWidget* pasek, TQXShortcutLabel*& etykieta, int pozycja)
{
    // The bar has to be laid out by a QBoxLayout, because inserting at an index is not part of the
    // QLayout base class.
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    TQXButton* b = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("O&twórz"), QStringLiteral("Enter"),
                                          Qt::Key_Return, etykieta);
    // The helper has already put both widgets into the layout, so they are taken out and inserted
    // again at the wanted place. removeWidget only detaches them from the layout; the bar stays
    // their parent. With pozycja 5 the label lands at 5 and the button at 6.
    uklad->removeWidget(etykieta);
    uklad->removeWidget(b);
    uklad->insertWidget(pozycja, etykieta);
    uklad->insertWidget(pozycja + 1, b);
    return b;
}

// Gives the index just behind a widget of the bar. indexOf answers -1 for a widget that is not in
// the layout, so the result is then 0, the start of the bar.
int pozycjaZa(QWidget* pasek, QWidget* przycisk)
{
    return pasek->layout()->indexOf(przycisk) + 1;
}

// Whose documents: the working context's owner or firm, else `domyslny`.
WlascicielDokumentow wlascicielKontekstu(WlascicielDokumentow domyslny)
{
    return book_browse::WlascicielWgKontekstu(RodzajKontekstu(), AktualnaFirma.Id, AktualnyUdzialowiec.Id, domyslny);
}

} // namespace

// Returns true once the file has been handed over to the desktop. A failed opening is reported to
// the user here, so callers need not show anything when they get false.
bool OtworzDokumentPowiazany(const QString& sciezka)
{
    // The check comes before any contact with the file: for a user without this right it throws
    // EMessOut, and the opener is not called.
    SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.DokPow.OtwDokPow"));
    const int odpowiedz = OtworzPlik(sciezka);
    // Results above 32 mean success, the convention of the Windows ShellExecute call. So 33
    // returns true, while 32 and below are turned into a message text.
    if (odpowiedz > 32)
        return true;
    PokazKomunikat(book_browse::TekstBleduOtwarcia(odpowiedz), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    return false;
}

// ---------------------------------------------------------------------------
// One record's list.

TFListaDokumentowPowiazanych::TFListaDokumentowPowiazanych(QWidget* owner) : TFFormatka(owner)
{
    // Construction follows a fixed order: the record is read from the parameters, its owner is
    // settled, the list gets its command and condition, the buttons are connected, and the data is
    // loaded last.
    setObjectName(QStringLiteral("FListaDokumentowPowiazanych"));
    setWindowTitle(QStringLiteral("Lista dokumentów powiązanych"));
    LName->setText(QStringLiteral("Lista dokumentów powiązanych"));
    // The list itself has nothing to save, since each document is written by its own editor. Only
    // the cancel button stays, relabelled as closing.
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    for (QToolButton* b : PrzyciskiBelki)
        UstawTag(b, 0);
    Rozciagliwa = true;
    resize(640, 400);

    // The caller has to put both parameters into the parameter list before creating the window. A
    // missing one reads as 0; an IDDokumentu of -1 stands for a record still being added.
    IdDokumentu = PobierzParametr(QStringLiteral("IDDokumentu")).toInt();
    IdRodzajuDokumentu = PobierzParametr(QStringLiteral("IDRodzajuDokumentu")).toInt();
    // The document editor gets no arguments from this list. It reads the table and the record from
    // this shared context when it saves.
    KontekstDokumentuPowiazanego.IdTabeli = IdRodzajuDokumentu;
    KontekstDokumentuPowiazanego.IdZapisu = IdDokumentu;

    // A caller's owner (the firm card's) stays and is the record the list
    // filters on; otherwise the working context's.
    int idZapisu = IdDokumentu;
    // An Id of 0 means that no caller named an owner. If the firm card left {5, true} while owner
    // 9 is the working context, the list still shows the documents of firm 5, with 5 as the record
    // as well.
    if (WlascicielDokumentowPowiazanych.Id != 0) {
        idZapisu = WlascicielDokumentowPowiazanych.Id;
    } else {
        const WlascicielDokumentow w =
            wlascicielKontekstu({0, WlascicielDokumentowPowiazanych.CzyFirma});
        // Written back to the shared variable, not kept locally, because both the condition below
        // and BInsertClick read the owner from there.
        WlascicielDokumentowPowiazanych.Id = w.Id;
        WlascicielDokumentowPowiazanych.CzyFirma = w.CzyFirma;
    }

    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    Lista = new TFrBrowser(Klient);
    uklad->addWidget(Lista);
    Lista->TypObiektu = book_browse::TypDokumentowPowiazanychZapisu;
    // The record form's command when it names one, so the documents and
    // the reads belong to its transaction whatever its connection; else the
    // editing command.
    auto* polecenie =
        static_cast<TCommand*>(TListaParametrow::PobierzObiekt(QStringLiteral("PolecenieRekordu"), NumerFormatki));
    Lista->Komenda = polecenie ? polecenie : DataM ? &DataM->EditCommand : nullptr;
    // Documents are written through Komenda and read through BrowseDataSet. With a record form's
    // command both have to use one connection, or rows not yet committed would be missing from the
    // list.
    if (polecenie)
        Lista->BrowseDataSet.Connection = polecenie->Connection;
    // The user's id takes part because documents of an unsaved record are stored under its
    // negative. For user 7 and record 5 of table 3, the list shows the rows with IDZapisu 5 and
    // those with -7.
    const book_browse::WarunekListy warunek = book_browse::WarunekDokumentowZapisu(
        WlascicielDokumentowPowiazanych.Id, WlascicielDokumentowPowiazanych.CzyFirma, idZapisu, IdRodzajuDokumentu,
        AktualnyUzytkownik.Id);
    Lista->BrowseDataSet.SqlSource = book_browse::ZrodloDokumentowZapisu();
    // The filter text and its parameters come from the same condition and have to be replaced
    // together.
    Lista->BrowseDataSet.SqlMainFilter = warunek.Filtr;
    Lista->BrowseDataSet.Parameters = warunek.Parametry;
    Lista->BrowseDataSet.SqlMainID = QStringLiteral("ID");
    Lista->BrowseDataSet.SqlOrder = QStringLiteral("ID");
    dictionaries_ui::UstawKolumnyListy(Lista->DBGrid, {{QStringLiteral("Sciezka"), QStringLiteral("Ścieżka"), 260},
                                                       {QStringLiteral("Opis"), QStringLiteral("Opis"), 220},
                                                       {QStringLiteral("DataWprowadzenia"), QStringLiteral("Data "), 80}});

    BOtworz = przyciskOtworz(Lista->PanelDn, QXShortcutOtworz, pozycjaZa(Lista->PanelDn, Lista->BDel));
    // The button starts disabled and then follows the grid's HaveRows and DontHaveRows signals, so
    // it is available only while there is a row to open.
    BOtworz->setEnabled(false);
    Lista->BUpdate->setEnabled(false);
    Lista->BDel->setEnabled(false);
    // Adding sets the new document's owner first.
    disconnect(Lista->BInsert, &QAbstractButton::clicked, Lista, nullptr);
    // With the frame's own connection removed above, a click runs only this handler; otherwise the
    // frame would also start an insert of its own. Handlers may throw EMessOut, which must not
    // pass through Qt's signal delivery, so they run inside WykonajZKomunikatem.
    connect(Lista->BInsert, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BInsertClick(); }); });
    connect(BOtworz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BOtworzClick(); }); });
    connect(Lista->DBGrid, &TQXDBGrid::HaveRows, this, [this] { BOtworz->setEnabled(true); });
    connect(Lista->DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { BOtworz->setEnabled(false); });
    // Init has to stay last: it loads the rows with the source, filter and columns set above, and
    // its first HaveRows or DontHaveRows must already find the handlers connected.
    Lista->DBGrid->Init();
}

TFListaDokumentowPowiazanych::~TFListaDokumentowPowiazanych() = default;

// The owner is copied before each add, not once, because the editor sets IdFirmyUdzialowca back to
// 0 after a save or a cancel. Without the copy, a second document added from the card of firm 5
// would go to whatever the working context holds.
void TFListaDokumentowPowiazanych::BInsertClick()
{
    KontekstDokumentuPowiazanego.IdFirmyUdzialowca = WlascicielDokumentowPowiazanych.Id;
    KontekstDokumentuPowiazanego.CzyFirma = WlascicielDokumentowPowiazanych.CzyFirma;
    Lista->BInsertClick();
}

void TFListaDokumentowPowiazanych::BOtworzClick()
{
    // Without a current row there is no path to read, so the call ends quietly.
    if (!BOtworz->isEnabled() || !Lista->DBGrid->CurrentId())
        return;
    OtworzDokumentPowiazany(Lista->DBGrid->FieldValue(QStringLiteral("Sciezka")).toString());
}

// Accepting and rejecting both end here. The Id has to return to 0, because the next list takes
// any other value as an owner named by its caller and would show this owner's documents.
void TFListaDokumentowPowiazanych::done(int r)
{
    WlascicielDokumentowPowiazanych.Id = 0;
    TFFormatka::done(r);
}

// Gives the framework a way to open the list without knowing its class. The caller sets the
// parameters and, if needed, the owner first, since the constructor reads them. exec returns when
// the list is closed, and the unique_ptr then deletes it.
void ZainstalujListeDokumentowPowiazanych()
{
    UslugiFormatek.ListaDokumentowPowiazanych.wypelnij(QStringLiteral("book_browse_ui"), [](QWidget* wlasciciel) {
        std::unique_ptr<TFListaDokumentowPowiazanych> lista(new TFListaDokumentowPowiazanych(wlasciciel));
        lista->exec();
    });
}

// ---------------------------------------------------------------------------
// The firm's or owner's list.

TFDokumentyPowiazaneB::TFDokumentyPowiazaneB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FDokumentyPowiazaneB"));
    setWindowTitle(QStringLiteral("Dokumenty powiązane"));
    LBig->setText(QStringLiteral("Dokumenty powiązane"));
    UstawTypObiektu(book_browse::TypDokumentowPowiazanych);

    // Opened from the menu, the window has no parameters and both values are 0, so a document
    // added here is stored with IDTabeli 0 and IDZapisu 0, attached to no record.
    IdDokumentu = PobierzParametr(QStringLiteral("IDDokumentu")).toInt();
    IdRodzajuDokumentu = PobierzParametr(QStringLiteral("IDRodzajuDokumentu")).toInt();
    KontekstDokumentuPowiazanego.IdTabeli = IdRodzajuDokumentu;
    KontekstDokumentuPowiazanego.IdZapisu = IdDokumentu;

    // Any context other than the firm's is treated as the owner's. The choice is made once, so the
    // window keeps its condition even if the working context changes later. CzyFirma is part of it
    // because firm 5 and owner 5 share the same number.
    const bool firma = RodzajKontekstu() == KontekstFirmy;
    const book_browse::WarunekListy warunek = book_browse::WarunekDokumentowPowiazanych(
        firma ? AktualnaFirma.Id : AktualnyUdzialowiec.Id, firma, IdDokumentu, IdRodzajuDokumentu);
    BrowseDataSet.SqlSource = book_browse::ZrodloDokumentowPowiazanych();
    BrowseDataSet.SqlMainJoin = book_browse::ZlaczenieDokumentowPowiazanych();
    BrowseDataSet.SqlMainID = book_browse::KluczDokumentowPowiazanych();
    BrowseDataSet.SqlMainFilter = warunek.Filtr;
    BrowseDataSet.Parameters = warunek.Parametry;
    BrowseDataSet.SqlOrder = QStringLiteral("ID");
    if (firma)
        Filtry.DodajKomponent<book_browse::TFCRodzajDokumentu>();

    // The year filter works on this column. The editor sets it to the current date at each save,
    // so editing an older document moves it to the year of the edit.
    KolumnaRoku = QStringLiteral("DataWprowadzenia");
    BRokFiltruj->setVisible(true);
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko użytkowane w aktualnm roku   <F9>"));
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("Sciezka"), QStringLiteral("Ścieżka"), 220},
                                                {QStringLiteral("Opis"), QStringLiteral("Opis"), 180},
                                                {QStringLiteral("Tabela"), QStringLiteral("Powiązanie z "), 120},
                                                {QStringLiteral("CechaDokumentu"), QStringLiteral("Nr dokumentu"), 100},
                                                {QStringLiteral("DataWprowadzenia"),
                                                 QStringLiteral("Data dokumentu QX-PeLtO"), 190}});

    BInsert->setText(QStringLiteral("Dodaj"));
    BSelect->hide();
    QXShortcutSel->hide();
    // Here the bar is found through one of its buttons. BDel has to be in the same layout, because
    // the new button is placed right behind it.
    QWidget* pasek = BInsert->parentWidget();
    BOtworz = przyciskOtworz(pasek, QXShortcutOtworz, pozycjaZa(pasek, BDel));
    BOtworz->setEnabled(false);
    connect(BOtworz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BOtworzClick(); }); });
    // This constructor does not load the grid itself, so the handlers are in place before the
    // first rows arrive.
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { BOtworz->setEnabled(true); });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { BOtworz->setEnabled(false); });

    // The window owns the menu as its parent; setMenu does not take ownership.
    auto* pokaz = new QMenu(this);
    mPozycjaWProgramie = pokaz->addAction(QStringLiteral("pozycję w programie"));
    mPokaz->setMenu(pokaz);
    mPokaz->setVisible(true);
    connect(mPozycjaWProgramie, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { mPokazPozycjeClick(); }); });
}

void TFDokumentyPowiazaneB::BOtworzClick()
{
    if (!BOtworz->isEnabled() || !DBGrid->CurrentId())
        return;
    OtworzDokumentPowiazany(DBGrid->FieldValue(QStringLiteral("Sciezka")).toString());
}

// Jumps from a document to the record it is attached to. The row's table and record ids are turned
// into a query, which the general opener runs in that type's own list.
void TFDokumentyPowiazaneB::mPokazPozycjeClick()
{
    if (!DBGrid->Active() || !DBGrid->CurrentId() || !DataM)
        return;
    DBGrid->SynchronizeDataSet();
    const int idTabeli = DBGrid->FieldValue(QStringLiteral("IDTabeli")).toInt();
    const int idZapisu = DBGrid->FieldValue(QStringLiteral("IDZapisu")).toInt();
    // The result is empty when the table id has no catalogue row. A deleted record is a different
    // case: there is a query, but it finds nothing.
    const auto zapytanie =
        book_browse::ZapytanieRekorduDokumentu(DataM->BrowseConnection.Physical(), idTabeli, idZapisu);
    // Without a catalogue row there is nothing to ask: the "no such
    // records" message of the opener.
    if (zapytanie)
        OtworzBrowserWgZapytania(idTabeli, 0, zapytanie->Sql, zapytanie->Parametry);
    else
        OtworzBrowserWgZapytania(idTabeli, 0, QString());
}

// ---------------------------------------------------------------------------
// One document.

std::function<QString(QWidget*, const QString&)> TFDokumentPowiazany::WyborPliku;

// Builds the editor of one document, for adding and for changing. The two fields are bound to
// columns here, while the remaining values of a new row come from the shared context in
// ApplyChanges.
TFDokumentPowiazany::TFDokumentPowiazany(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FDokumentPowiazany"));
    auto* f = new QFormLayout(Klient);
    auto* wiersz = new QHBoxLayout;
    ESciezka = new QLineEdit(Klient);
    ESciezka->setObjectName(QStringLiteral("ESciezka"));
    BKatalog = new QToolButton(Klient);
    BKatalog->setObjectName(QStringLiteral("BKatalog"));
    BKatalog->setText(QStringLiteral("..."));
    BKatalog->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    wiersz->addWidget(ESciezka, 1);
    wiersz->addWidget(BKatalog);
    f->addRow(QStringLiteral("Ścieżka"), wiersz);
    MOpis = new QPlainTextEdit(Klient);
    MOpis->setObjectName(QStringLiteral("MOpis"));
    MOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MOpis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MOpis->setLineWrapMode(QPlainTextEdit::NoWrap);
    f->addRow(QStringLiteral("Opis"), MOpis);
    // At most 499 characters, whatever is typed or pasted.
    connect(MOpis, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = MOpis->toPlainText();
        if (t.size() > 499) {
            // setPlainText would emit textChanged again and re-enter this handler, so the signals
            // are held back. A pasted text of 600 characters is cut to 499 in one pass.
            const QSignalBlocker b(MOpis);
            MOpis->setPlainText(UtnijTekst(t, 499));
            // setPlainText puts the cursor at the start; without this move, further typing would
            // go in front of the text.
            MOpis->moveCursor(QTextCursor::End);
        }
    });
    resize(520, 300);

    for (QToolButton* b : {BDokumentyPowiazane, BPrzywolajFormatke, BPoprzedniRekord, BNastepnyRekord})
        UstawTag(b, 0);
    // The names given here have to match the :Sciezka and :Opis parameters of both commands below.
    DodajPole(QStringLiteral("Sciezka"), u'a', ESciezka);
    DodajPole(QStringLiteral("Opis"), u'a', MOpis);
    InsertCommand = QStringLiteral(
        "insert into RV_DOKUMENT_POWIAZANY (IDTabeli, IDZapisu, IDFirmyUdzialowca, Sciezka, Opis, CzyFirma, "
        "DataWprowadzenia) values (:IDTabeli, :IDZapisu, :IDFirmyUdzialowca, :Sciezka, :Opis, :CzyFirma, "
        ":DataWprowadzenia) returning ID");
    // An update leaves the table, record and owner columns alone, so a document cannot move to
    // another record through an edit.
    UpdateCommand = QStringLiteral("update RV_DOKUMENT_POWIAZANY set Sciezka = :Sciezka, Opis = :Opis, "
                                   "DataWprowadzenia = :DataWprowadzenia where ID = :ID");
    // The id of a new row comes from the insert's "returning ID".
    IdZZapytania = true;
    connect(BKatalog, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKatalogClick(); }); });

    // The record's list fills the owner before it opens the editor, and that value is kept. The
    // window opened from the menu leaves 0, so the owner is taken from the context here.
    if (KontekstDokumentuPowiazanego.IdFirmyUdzialowca == 0) {
        // The editor's rule: the owner in the owner context, else the firm.
        const WlascicielDokumentow w =
            RodzajKontekstu() == KontekstUdzialowca ? WlascicielDokumentow{AktualnyUdzialowiec.Id, false}
                                                    : WlascicielDokumentow{AktualnaFirma.Id, true};
        KontekstDokumentuPowiazanego.IdFirmyUdzialowca = w.Id;
        KontekstDokumentuPowiazanego.CzyFirma = w.CzyFirma;
    }
}

void TFDokumentPowiazany::PrepareForm(bool)
{
    // Both the mode and a record are needed for an edit; otherwise the form opens empty, as for a
    // new document.
    if (trybEdycji() == TrybEdycji && Rekord) {
        setWindowTitle(QStringLiteral("Zmiana danych dokumentu powiązanego "));
        // The first column of the list's record has to be the document's ID, because this value
        // becomes :ID in the update.
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        WczytajPola(Rekord);
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego dokumentu powiązanego "));
        WczytajPola(nullptr);
    }
    LName->setText(windowTitle().trimmed());
    ESciezka->setFocus();
}

// Only checks the input. The exception stops the save and leaves the editor open with the path
// field named as the culprit. Whether the file exists is not checked, and the description may stay
// empty.
void TFDokumentPowiazany::BOKClick()
{
    if (ESciezka->text().isEmpty())
        throw EMessOut(ESciezka, nullptr, QStringLiteral("Wkaż lokalizację dokumentu powiązanego"), QStringLiteral("Uwaga !"), 0);
}

void TFDokumentPowiazany::ApplyChanges(TCommand& p)
{
    // A reference, so the changes below outlive this save. For user 7 a record id of -1 becomes -7
    // and stays so for the next documents of the same list.
    TKontekstDokumentuPowiazanego& k = KontekstDokumentuPowiazanego;
    // A record still being added: its documents wait under the user.
    if (k.IdZapisu == -1)
        k.IdZapisu = -AktualnyUzytkownik.Id;
    ZapiszPola(p);
    // These four parameters exist only in the insert and ID only in the update, so each mode sets
    // just its own.
    if (trybEdycji() == TrybDodawania) {
        p.ParamByName(QStringLiteral("IDFirmyUdzialowca")).Value = k.IdFirmyUdzialowca;
        p.ParamByName(QStringLiteral("IDTabeli")).Value = k.IdTabeli;
        p.ParamByName(QStringLiteral("IDZapisu")).Value = k.IdZapisu;
        p.ParamByName(QStringLiteral("CzyFirma")).Value = k.CzyFirma ? 1 : 0;
    } else {
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    }
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("DataWprowadzenia")), QDate::currentDate());
    // Only the owner is cleared. The table and record stay, so the list can add more documents to
    // the same record.
    k.IdFirmyUdzialowca = 0;
}

void TFDokumentPowiazany::done(int r)
{
    // After OK the owner has been cleared by ApplyChanges; every other way of closing clears it
    // below. Calling TFFormatka directly then skips the edit form's own closing step.
    if (r == mrOk) {
        TFFormatkaEdit::done(r);
        return;
    }
    // No question about unsaved changes; the next editor takes its owner
    // afresh.
    KontekstDokumentuPowiazanego.IdFirmyUdzialowca = 0;
    TFFormatka::done(r);
}

void TFDokumentPowiazany::BKatalogClick()
{
    // WyborPliku, when set, replaces the system dialog, which lets tests answer without one.
    // Either way the choice starts from the path already in the field.
    const QString wybrany =
        WyborPliku ? WyborPliku(this, ESciezka->text())
                   : QFileDialog::getOpenFileName(this, QString(), ESciezka->text(),
                                                  QStringLiteral("Wszystkie pliki (*.*)"));
    // An empty answer means the choice was cancelled, and the field keeps its text.
    if (!wybrany.isEmpty())
        ESciezka->setText(wybrany);
}

} // namespace qx::book_browse_ui
