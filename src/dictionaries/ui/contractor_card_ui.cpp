// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/contractor_card_ui.h"
#include "core/common/voivodeships.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "core/errors/sql_error_translation.h"
#include "core/lookups/addresses.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "dictionaries/address_card.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries/contractor_lookups.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "dictionaries_ui/typical_addresses.h"
#include "dictionaries/typical_addresses.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/record_services.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/results/wyniki.h"
#include "platform/db/connection.h"
#include "core/ui/url_opener.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QTimer>

namespace qx::dictionaries_ui {

using namespace qx::dictionaries;

// Source of the register answer for wfPobierzDaneZGUSClick, which passes the NIP text and parses
// whatever string comes back. It is a replaceable static function, so a different source can be
// put in without touching the card; an empty function counts as an empty answer.
std::function<QString(const QString&)> TFKontrahent::RejestrGUS = [](const QString& nip) { return PobierzDaneGUS(nip); };

QUrl AdresStrony(const QString& tekst)
{
    const QString t = tekst.trimmed();
    const QUrl u = QUrl::fromUserInput(t);
    if (t.contains(QStringLiteral("://")))
        return QUrl(t, QUrl::StrictMode);
    return QUrl(QStringLiteral("http://") + t, QUrl::StrictMode).isValid() ? QUrl(QStringLiteral("http://") + t) : u;
}

QUrl AdresPoczty(const QString& tekst)
{
    // The URL is put together from parts instead of being parsed from one string. setPath takes
    // the text as decoded, so a "?" or "%" typed in the field is escaped and stays part of the
    // address instead of opening a query.
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(tekst.trimmed());
    return u;
}

namespace {

// Builds an editable list, so a stored value missing from it can still be shown with setEditText
// and read back with currentText. Filling an empty combo box selects its first item, which is why
// the index and the text are cleared afterwards.
QComboBox* Wojewodztwa(QWidget* rodzic)
{
    auto* c = new QComboBox(rodzic);
    c->setEditable(true);
    c->addItems(qx::Wojewodztwa());
    c->setMaxVisibleItems(16);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

// The words are more than display text. UstawWartosci stores them in Pokazane, and
// CzyZgodnyZKartoteka compares that map as text with the rows of the query, so a flag matches when
// both sides spell it the same way.
QString TakNie(bool b)
{
    return b ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

// Gives the connection of the card's command, so statements run here see and join the card's open
// transaction. Without a command, or without a connection on it, the shared EditConnection is
// used.
qx::db::Connection& polaczenie(TCommand* p)
{
    return p && p->Connection ? p->Connection->Physical() : DataM->EditConnection.Physical();
}

} // namespace

TFKontrahent::TFKontrahent(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FKontrahent"));
    setWindowTitle(QStringLiteral("Edycja danych kontrahenta"));
    UstawEtykieteNaglowka(this, QStringLiteral("Nazwa kontrahenta"));
    Rozciagliwa = true;
    auto* uklad = new QVBoxLayout(Klient);
    PageControl = new QTabWidget(Klient);
    uklad->addWidget(PageControl);

    TabDaneKontrahenta = new QWidget(PageControl);
    auto* dane = new QGridLayout(TabDaneKontrahenta);
    auto* f = new QFormLayout;
    ENazwaKrotka = PoleTekstowe(TabDaneKontrahenta, 30);
    // BOKClick finds the control to focus by its object name, taken from the validation result.
    // Renaming such a control here without changing the name on the validating side leaves the
    // focus unmoved.
    ENazwaKrotka->setObjectName(QStringLiteral("ENazwaKrotka"));
    ENazwaPelna = new QPlainTextEdit(TabDaneKontrahenta);
    ENazwaPelna->setObjectName(QStringLiteral("ENazwaPelna"));
    ENazwaPelna->setFixedHeight(44);
    // Tab moves on to the next field instead of entering a tab character into the name.
    ENazwaPelna->setTabChangesFocus(true);
    ENazwaPelna->installEventFilter(this);
    ENip = PoleTekstowe(TabDaneKontrahenta, 30);
    ENip->setObjectName(QStringLiteral("ENip"));
    EPESEL = PoleTekstowe(TabDaneKontrahenta, 30);
    ERegon = PoleTekstowe(TabDaneKontrahenta, 13);
    EWyroznik = new QComboBox(TabDaneKontrahenta);
    EWyroznik->setEditable(true);
    EWyroznik->lineEdit()->setMaxLength(50);
    EWyroznik->installEventFilter(this);
    ETelefonFirmowy = PoleTekstowe(TabDaneKontrahenta, 13);
    f->addRow(QStringLiteral("Nazwa krótka"), ENazwaKrotka);
    f->addRow(QStringLiteral("Nazwa pełna"), ENazwaPelna);
    wfPobierzDaneZGUS = new QPushButton(QStringLiteral("Pobierz dane kontrahenta z bazy GUS na podstawie NIP"),
                                        TabDaneKontrahenta);
    f->addRow(QStringLiteral("NIP"), ENip);
    f->addRow(QString(), wfPobierzDaneZGUS);
    f->addRow(QStringLiteral("PESEL"), EPESEL);
    f->addRow(QStringLiteral("Regon"), ERegon);
    f->addRow(QStringLiteral("Wyróżnik"), EWyroznik);
    f->addRow(QStringLiteral("Telefon firmowy"), ETelefonFirmowy);
    dane->addLayout(f, 0, 0);

    auto* flagi = new QVBoxLayout;
    COdbiorca = new QCheckBox(QStringLiteral("Odbiorca"), TabDaneKontrahenta);
    COdbiorca->setObjectName(QStringLiteral("COdbiorca"));
    CDostawca = new QCheckBox(QStringLiteral("Dostawca"), TabDaneKontrahenta);
    CPlatnikVAT = new QCheckBox(QStringLiteral("Podlega ewidencji NIP"), TabDaneKontrahenta);
    cbRV_PlatnikVAT = new QCheckBox(QStringLiteral("Czynny podatnik VAT"), TabDaneKontrahenta);
    CIncydentalny = new QCheckBox(QStringLiteral("Incydentalny"), TabDaneKontrahenta);
    CKontrahent_UE = new QCheckBox(QStringLiteral("Kontrahent UE"), TabDaneKontrahenta);
    cbDostepnyWB2B = new QCheckBox(QStringLiteral("Kontrahent dostępny jest w systemie B2B"), TabDaneKontrahenta);
    // The box is for display: PrepareForm sets it from the record in edit mode and ApplyChanges
    // writes the same state back, with no way for the user to change it.
    cbDostepnyWB2B->setEnabled(false);
    for (QCheckBox* c : {COdbiorca, CDostawca, CPlatnikVAT, cbRV_PlatnikVAT, CIncydentalny, CKontrahent_UE, cbDostepnyWB2B})
        flagi->addWidget(c);
    auto* kraj = new QHBoxLayout;
    LSymKraju = new QLabel(QStringLiteral("Symbol kraju"), TabDaneKontrahenta);
    ESymKraju = new QLineEdit(TabDaneKontrahenta);
    ESymKraju->setReadOnly(true);
    ESymKraju->setMaximumWidth(50);
    kraj->addWidget(LSymKraju);
    kraj->addWidget(ESymKraju);
    kraj->addStretch(1);
    flagi->addLayout(kraj);
    wfKontrahentUE = new QGroupBox(QStringLiteral("Kontrahent UE"), TabDaneKontrahenta);
    auto* ue = new QVBoxLayout(wfKontrahentUE);
    auto* ueData = new QHBoxLayout;
    ueData->addWidget(new QLabel(QStringLiteral("Data sprawdzenia statusu kontrahetna:"), wfKontrahentUE));
    lbDataWeryfikacjiUE = new QLabel(QStringLiteral("(brak danych)"), wfKontrahentUE);
    ueData->addWidget(lbDataWeryfikacjiUE);
    ue->addLayout(ueData);
    Button1 = new QPushButton(QStringLiteral("Sprawdź czy kontrahent jest kontrahentem UE"), wfKontrahentUE);
    ue->addWidget(Button1);
    flagi->addWidget(wfKontrahentUE);
    BWprowadzZmiany = new QPushButton(QStringLiteral("Konfiguracja zmian danych kontrahenta"), TabDaneKontrahenta);
    cbWprowadzZmiany = new QCheckBox(QStringLiteral("Wprowadź zmiany danych tego kontrahenta w innych wybranych firmach"),
                                     TabDaneKontrahenta);
    flagi->addWidget(BWprowadzZmiany);
    flagi->addWidget(cbWprowadzZmiany);
    flagi->addStretch(1);
    // The flags take column 1 across both rows. The form sits at row 0 and the address tabs at row
    // 1 of column 0, so the two together stand beside the flags.
    dane->addLayout(flagi, 0, 1, 2, 1);

    PageControl1 = new QTabWidget(TabDaneKontrahenta);
    // Builds both address pages in one pass. Index 0 is the main address and index 1 the
    // correspondence address, and the same index is used in SymbolKraju and all the paired control
    // arrays. The web and e-mail fields exist on page 0 and the copy button on page 1.
    for (int a = 0; a < 2; ++a) {
        QWidget* strona = new QWidget(PageControl1);
        auto* fa = new QFormLayout(strona);
        EMiasto[a] = PoleTekstowe(strona, 30);
        EUlicaLokal[a] = PoleTekstowe(strona, 50);
        EUlicaLokal[a]->installEventFilter(this);
        EKodPocztowy[a] = PoleTekstowe(strona, 10);
        // "[Wybierz]" also works as a marker for no country: WartosciKarty compares the label with
        // this exact text and then gives an empty symbol. WstawAdresTypowyKontrahenta writes it
        // too, so the three places have to change together.
        EKraj[a] = new QLabel(QStringLiteral("[Wybierz]"), strona);
        BKraj[a] = new QToolButton(strona);
        BKraj[a]->setText(QStringLiteral("..."));
        BKraj[a]->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
        EWojewodztwo[a] = Wojewodztwa(strona);
        fa->addRow(QStringLiteral("Miejscowość"), EMiasto[a]);
        fa->addRow(QStringLiteral("Ulica, lokal"), EUlicaLokal[a]);
        fa->addRow(QStringLiteral("Kod pocztowy"), EKodPocztowy[a]);
        auto* k = new QHBoxLayout;
        k->addWidget(EKraj[a], 1);
        k->addWidget(BKraj[a]);
        fa->addRow(QStringLiteral("Kraj"), k);
        fa->addRow(QStringLiteral("Województwo"), EWojewodztwo[a]);
        if (a == 0) {
            TabAdres = strona;
            EAdresWWW = PoleTekstowe(strona, 30);
            BWWW = new QToolButton(strona);
            BWWW->setText(QStringLiteral("WWW"));
            BWWW->setToolTip(QStringLiteral("Otwórz stronę WWW"));
            EEMail = PoleTekstowe(strona, 30);
            EEMail->setObjectName(QStringLiteral("EEMail"));
            BEmail = new QToolButton(strona);
            BEmail->setText(QStringLiteral("@"));
            BEmail->setToolTip(QStringLiteral("Wyślij wiadomość pocztą elektroniczną"));
            auto* w = new QHBoxLayout;
            w->addWidget(EAdresWWW, 1);
            w->addWidget(BWWW);
            fa->addRow(QStringLiteral("Adres WWW"), w);
            auto* m = new QHBoxLayout;
            m->addWidget(EEMail, 1);
            m->addWidget(BEmail);
            fa->addRow(QStringLiteral("Adres E-mail"), m);
            PageControl1->addTab(strona, QStringLiteral("Adres"));
        } else {
            TabSheet2 = strona;
            BKopiuj = new QPushButton(QStringLiteral("Kopiuj dane z adresu"), strona);
            fa->addRow(BKopiuj);
            PageControl1->addTab(strona, QStringLiteral("Adres do korespondencji"));
        }
    }
    dane->addWidget(PageControl1, 1, 0);
    PageControl->addTab(TabDaneKontrahenta, QStringLiteral("Dane &kontrahenta"));

    FrKonta1 = new TFrKonta(PageControl);
    TabKontaIUdzialy = FrKonta1;
    PageControl->addTab(FrKonta1, QStringLiteral("K&onta"));

    TabUwagi = new QWidget(PageControl);
    auto* inne = new QVBoxLayout(TabUwagi);
    inne->addWidget(new QLabel(QStringLiteral("Uwagi:"), TabUwagi));
    EUwagi = new QPlainTextEdit(TabUwagi);
    inne->addWidget(EUwagi, 1);
    GZdarzenie = new QGroupBox(QStringLiteral(" Domyślne Zdarzenie Gospodarcze"), TabUwagi);
    auto* gz = new QFormLayout(GZdarzenie);
    EZdarzenie = new QPlainTextEdit(GZdarzenie);
    EZdarzenie->setReadOnly(true);
    EZdarzenie->setFixedHeight(44);
    EKolumna = new QLineEdit(GZdarzenie);
    EKolumna->setReadOnly(true);
    BZdarzenie = new QPushButton(QStringLiteral("Wybierz"), GZdarzenie);
    BZdarzenie->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    BWyczysc = new QPushButton(QStringLiteral("Wyczyść"), GZdarzenie);
    gz->addRow(QStringLiteral("Treść"), EZdarzenie);
    gz->addRow(QStringLiteral("Kolumna"), EKolumna);
    auto* gzp = new QHBoxLayout;
    gzp->addWidget(BZdarzenie);
    gzp->addWidget(BWyczysc);
    gz->addRow(gzp);
    inne->addWidget(GZdarzenie);
    PageControl->addTab(TabUwagi, QStringLiteral("&Inne"));

    TabKontakty = new QWidget(PageControl);
    auto* kl = new QVBoxLayout(TabKontakty);
    Kontakty = new TFrBrowser(TabKontakty);
    kl->addWidget(Kontakty, 1);
    BDomyslny = new TQXButton(QStringLiteral("Ustaw jako domyślny"), TabKontakty);
    BDomyslny->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    kl->addWidget(BDomyslny);
    PageControl->addTab(TabKontakty, QStringLiteral("Kontakty"));

    // One command serves both modes. PrepareForm has already inserted a row for a new contractor
    // and holds its id, so saving a new card also means writing values to an existing row.
    UpdateCommand = ZapisKontrahenta();
    InsertCommand = UpdateCommand;

    // Connects a button so that its handler runs inside Wykonaj. The function is copied into the
    // connected lambda and so outlives this constructor.
    const auto klik = [this](QAbstractButton* b, std::function<void()> f) {
        connect(b, &QAbstractButton::clicked, this, [f] { Wykonaj(f); });
    };
    connect(ENazwaKrotka, &QLineEdit::textChanged, this, [this](const QString& t) {
        LName->setText(t);
        LName->adjustSize();
    });
    ENazwaKrotka->installEventFilter(this);
    connect(ENip, &QLineEdit::textChanged, this, [this] { ENipChange(); });
    connect(EPESEL, &QLineEdit::textChanged, this, [this] { ENipChange(); });
    klik(BKraj[0], [this] { BKrajClick(0); });
    klik(BKraj[1], [this] { BKrajClick(1); });
    klik(BKopiuj, [this] { BKopiujClick(); });
    // clicked is emitted for the user's action and not for setChecked. Code that changes the box,
    // such as PrepareForm and Button1Click, therefore calls CKontrahent_UEClick itself.
    connect(CKontrahent_UE, &QCheckBox::clicked, this, [this] { CKontrahent_UEClick(); });
    klik(BWWW, [this] { BWWWClick(); });
    klik(BEmail, [this] { BEmailClick(); });
    klik(BZdarzenie, [this] { BZdarzenieClick(); });
    klik(BWyczysc, [this] { BWyczyscClick(); });
    klik(wfPobierzDaneZGUS, [this] { wfPobierzDaneZGUSClick(); });
    klik(Button1, [this] { Button1Click(); });
    klik(BWprowadzZmiany, [this] { BWprowadzZmianyClick(); });
    // BWprowadzZmianyClick sets this box with setChecked, which does not emit clicked, so the two
    // handlers do not call each other in a loop.
    klik(cbWprowadzZmiany, [this] { cbWprowadzZmianyClick(); });
    klik(BDomyslny, [this] { BDomyslnyClick(); });
    // textEdited reports typing and not setText, so filling the fields from code does not start a
    // search for typical addresses. The street of the main address starts one too, while the
    // correspondence street does not.
    for (int a = 0; a < 2; ++a) {
        for (QLineEdit* e : {EMiasto[a], EKodPocztowy[a]})
            connect(e, &QLineEdit::textEdited, this, [this, a] { PodpowiedzAdres(a); });
        if (a == 0)
            connect(EUlicaLokal[0], &QLineEdit::textEdited, this, [this] { PodpowiedzAdres(0); });
        connect(EWojewodztwo[a], &QComboBox::activated, this, [this, a] { PodpowiedzAdres(a); });
    }
    // Everything connected to the frame's button is dropped first. FrKonta1BDomyslneClick then
    // checks the user's right and calls the frame's own action, which would otherwise also run
    // without the check.
    disconnect(FrKonta1->BDomyslne, nullptr, nullptr, nullptr);
    klik(FrKonta1->BDomyslne, [this] { FrKonta1BDomyslneClick(); });
    // The contact list is loaded when its tab is first shown, so opening a card does not wait for
    // that query.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (PageControl->currentWidget() == TabKontakty)
            pokazTabeleKontaktow();
    });
    // The contact list's add and edit tell the contact card its contractor.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Kontakty->BInsert),
                               static_cast<QAbstractButton*>(Kontakty->BUpdate)}) {
        disconnect(b, nullptr, Kontakty, nullptr);
        // Settled here and captured by value, since the loop variable b is gone by the time the
        // button is clicked.
        const bool dodaj = b == Kontakty->BInsert;
        klik(b, [this, dodaj] {
            // The parameters have to be set before the click is passed on, because
            // TFKontakt::PrepareForm reads them. The contractor's id goes along when adding, as
            // the contact card writes it to the new row; an edit leaves the contact's contractor
            // as it is.
            TListaParametrow::Dodaj(QStringLiteral("NazwaKontrahenta"), ENazwaKrotka->text());
            if (dodaj) {
                TListaParametrow::Dodaj(QStringLiteral("IDKontrahenta"), id_);
                Kontakty->BInsertClick();
            } else {
                Kontakty->BUpdateClick();
            }
        });
    }
    connect(Kontakty->DBGrid, &TQXDBGrid::HaveRows, this, [this] { BDomyslny->setEnabled(true); });
    connect(Kontakty->DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { BDomyslny->setEnabled(false); });
}

TFKontrahent::~TFKontrahent() = default;

// Watches several fields of the card. Apart from the swallowed Enter, each event goes on to the
// base class, so the fields keep their normal behaviour.
bool TFKontrahent::eventFilter(QObject* o, QEvent* e)
{
    if (o == ENazwaPelna && e->type() == QEvent::KeyPress) {
        // Return and Enter are swallowed whatever the modifier keys, so they add no line break to
        // the full name.
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    if (o == ENazwaKrotka && e->type() == QEvent::FocusOut)
        ENazwaKrotkaExit();
    if (o == EWyroznik && e->type() == QEvent::MouseButtonPress)
        EWyroznikDropDown();
    // The flag is set by PrepareForm for a new contractor, whose streets start as "ul. ". It is
    // shared by both street fields, so just the first entry into either of them gets this
    // treatment.
    if (e->type() == QEvent::FocusIn && (o == EUlicaLokal[0] || o == EUlicaLokal[1]) && pierwszeWejscieWUlice_) {
        pierwszeWejscieWUlice_ = false;
        // Focus gained by Tab selects the whole text, and the first key would then replace "ul. ".
        // The selection is removed on the next turn of the event loop, after the focus handling
        // has made it. The field is the timer's context, so nothing runs if it is destroyed before
        // then.
        auto* ulica = static_cast<QLineEdit*>(o);
        // Typing goes on after "ul. ".
        QTimer::singleShot(0, ulica, [ulica] {
            if (ulica->selectedText().size() >= 2) {
                ulica->deselect();
                ulica->setCursorPosition(ulica->text().size());
            }
        });
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

// Sets the symbol that is saved and the country name that is shown. The symbol is stored even if
// it is empty or has no name in the database; in those cases the label keeps its previous text, so
// callers set a starting text there first.
void TFKontrahent::ustawKraj(int adres, const QString& symbol)
{
    SymbolKraju[adres] = symbol;
    if (symbol.isEmpty())
        return;
    if (const std::optional<QString> n = NazwaKraju(Polecenie ? *Polecenie->Connection : DataM->EditConnection, symbol))
        EKraj[adres]->setText(*n);
}

// Fills the card for a new or an existing contractor and settles id_, which the accounts, the
// contacts and the save depend on. WstepneWypelnienie matters in add mode, where it copies the
// names and NIP of the contractor saved last.
void TFKontrahent::PrepareForm(bool WstepneWypelnienie)
{
    // While this is set, PodpowiedzAdres returns at once, so loading the card opens no address
    // suggestions. It is cleared at the very end.
    bezPodpowiedzi_ = true;
    SymbolKraju[0] = SymbolKraju[1] = QStringLiteral("PL");
    EKraj[0]->setText(QStringLiteral("Polska"));
    // Lets BOKClick run the group update again for the newly prepared card.
    zmianaWykonana_ = false;
    if (Tryb == TrybDodawania) {
        pierwszeWejscieWUlice_ = true;
        // The row is inserted before the user has typed anything, because accounts and contacts
        // can be added from the open card and need a contractor id to refer to. ApplyChanges later
        // fills this row through the same id.
        id_ = WstawRekordZastepczy(*Polecenie, TypKontrahenta);
        UstawIdObiektu(id_);
        setWindowTitle(QStringLiteral("Dodawanie nowego kontrahenta"));
        // OstatniKontrahent is written by ApplyChanges, so these are the values of the card saved
        // before this one.
        if (WstepneWypelnienie) {
            ENazwaKrotka->setText(OstatniKontrahent.Nazwa);
            ENazwaPelna->setPlainText(OstatniKontrahent.NazwaPelna);
            ENip->setText(OstatniKontrahent.NIP);
        }
        for (int a = 0; a < 2; ++a) {
            EMiasto[a]->clear();
            EKodPocztowy[a]->clear();
            EUlicaLokal[a]->setText(QStringLiteral("ul. "));
            EWojewodztwo[a]->setEditText(DomyslneWojewodztwo());
            // A box already filled with the default voivodeship is taken out of the Tab order,
            // which shortens the way through the form. An empty one stays reachable, since the
            // user has to fill it.
            EWojewodztwo[a]->setFocusPolicy(EWojewodztwo[a]->currentText().isEmpty() ? Qt::StrongFocus : Qt::NoFocus);
        }
        EUwagi->clear();
        FrKonta1->IdDomyslnegoRachunku = 0;
        IdZdarzenia = 0;
    } else {
        const auto pole = [this](const char* k) { return Rekord->FieldByName(QString::fromLatin1(k)); };
        id_ = Rekord->Field(0).AsInteger();
        UstawIdObiektu(id_);
        setWindowTitle(QStringLiteral("Edycja danych kontrahenta ") + pole("NAZWA").AsString());
        ENazwaKrotka->setText(pole("NAZWA").AsString());
        ENazwaPelna->setPlainText(pole("NAZWA_PELNA").AsString());
        // Trimmed, so that a NIP stored as blanks becomes an empty text. ENipChange would
        // otherwise take it for a number and enable the group change.
        ENip->setText(pole("NIP").AsString().trimmed());
        EPESEL->setText(pole("PESEL").AsString().trimmed());
        ERegon->setText(pole("REGON").AsString());
        EUwagi->setPlainText(pole("UWAGI").AsString().trimmed());
        // Both rows list their columns in the same order, so one loop serves both addresses. The
        // order differs from the table in WartosciKarty, where the voivodeship comes third instead
        // of last, so the index numbers cannot be carried from one to the other.
        const char* kolumny[2][5] = {{"SYM_KRAJU", "KOD_POCZTOWY", "MIEJSCOWOSC", "ULICA_LOKAL", "WOJEWODZTWO"},
                                     {"SYM_KRAJU_KOR", "KOD_POCZTOWY_KOR", "MIEJSCOWOSC_KOR", "ULICA_LOKAL_KOR",
                                      "WOJEWODZTWO_KOR"}};
        for (int a = 0; a < 2; ++a) {
            ustawKraj(a, pole(kolumny[a][0]).AsString().trimmed());
            EKodPocztowy[a]->setText(pole(kolumny[a][1]).AsString());
            EMiasto[a]->setText(pole(kolumny[a][2]).AsString());
            EUlicaLokal[a]->setText(pole(kolumny[a][3]).AsString());
            EWojewodztwo[a]->setEditText(pole(kolumny[a][4]).AsString());
        }
        COdbiorca->setChecked(pole("ODBIORCA").AsInteger() == 1);
        CDostawca->setChecked(pole("DOSTAWCA").AsInteger() == 1);
        CPlatnikVAT->setChecked(pole("PLATNIK_VAT").AsInteger() == 1);
        cbRV_PlatnikVAT->setChecked(pole("RV_PLATNIK_VAT").AsInteger() == 1);
        CIncydentalny->setChecked(pole("INCYDENTALNY").AsInteger() != 0);
        CKontrahent_UE->setChecked(pole("KONTRAHENTUE").AsInteger() != 0);
        cbDostepnyWB2B->setChecked(pole("DOSTEPNY_W_B2B").AsInteger() != 0);
        EWyroznik->setEditText(pole("WYROZNIK").AsString());
        ETelefonFirmowy->setText(pole("TELEFON_FIRMOWY").AsString());
        EAdresWWW->setText(pole("ADRES_WWW").AsString());
        EEMail->setText(pole("ADRES_EMAIL").AsString());
        // A missing date stays invalid and is shown as "(brak danych)". ApplyChanges hands the
        // same value to SetDateParamOrNull.
        DataWeryfikacjiUE = pole("RV_DATAWERYFUE").AsDate();
        lbDataWeryfikacjiUE->setText(DataWeryfikacjiUE.isValid() ? DataWeryfikacjiUE.toString(QStringLiteral("yyyy-MM-dd"))
                                                                 : QStringLiteral("(brak danych)"));
        IdZdarzenia = pole("RV_ID_ZDARZENIA").AsInteger();
        FrKonta1->IdDomyslnegoRachunku = pole("ID_RACHUNKU").AsInteger();
    }
    LName->setText(ENazwaKrotka->text());
    LName->adjustSize();
    // Makes the contact list load again for the new id_. The card then returns to its first tab,
    // so opening the contacts is a real tab change and emits the signal that loads them.
    kontaktyGotowe_ = false;
    BDomyslny->setEnabled(false);
    // The accounts are written on the card's command: kept or dropped with it.
    FrKonta1->Ustaw(TypRachunkuKontrahenta, id_, Polecenie);
    PageControl->setCurrentWidget(TabDaneKontrahenta);
    ENazwaKrotka->setFocus();
    // The calls that follow bring the dependent controls in line by hand. setChecked emits no
    // clicked, and textChanged is silent when the NIP text stays the same, for example empty
    // before and after.
    CKontrahent_UEClick();
    PokazZdarzenie();
    ENipChange();
    bezPodpowiedzi_ = false;
}

void TFKontrahent::pokazTabeleKontaktow()
{
    // PrepareForm clears this flag, so the list is set up once for each prepared card however
    // often the tab is opened.
    if (kontaktyGotowe_)
        return;
    kontaktyGotowe_ = true;
    Kontakty->TypObiektu = TypKontaktu;
    Kontakty->Komenda = Polecenie;
    TQXADODataSet& d = Kontakty->BrowseDataSet;
    // The contacts added in this card's transaction show at once.
    d.Connection = Polecenie ? Polecenie->Connection : nullptr;
    d.SqlSource = QStringLiteral("select id_kontaktu, nazwisko, imie, stanowisko, tel, e_mail, domyslny from KONTAKT");
    d.SqlOrder = QStringLiteral("nazwisko");
    d.SqlMainID = QStringLiteral("ID_KONTAKTU");
    // For a new contractor id_ is the row inserted by PrepareForm, so the list also works before
    // the card is first saved.
    d.SqlMainFilter = QStringLiteral("id_kontrahenta = ") + QString::number(id_);
    // The field names have to match the select list above; the numbers are the column widths.
    UstawKolumnyListy(Kontakty->DBGrid, {{QStringLiteral("nazwisko"), QStringLiteral("Nazwisko"), 85},
                                         {QStringLiteral("imie"), QStringLiteral("Imię"), 60},
                                         {QStringLiteral("stanowisko"), QStringLiteral("Stanowisko"), 60},
                                         {QStringLiteral("tel"), QStringLiteral("Telefon"), 60},
                                         {QStringLiteral("e_mail"), QStringLiteral("E-mail"), 60},
                                         {QStringLiteral("domyslny"), QStringLiteral("Domyślny"), 30}});
    // Comes last, when the connection, query, filter and columns are all in place.
    Kontakty->DBGrid->Init();
}

void TFKontrahent::BDomyslnyClick()
{
    // The right is checked before the grid or the database is touched.
    SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.Kontr.Kontakt.UstDom"));
    // The data set is brought to the row marked in the grid before the id is read. With no current
    // row nothing is changed.
    Kontakty->DBGrid->SynchronizeDataSet();
    const std::optional<qint64> k = Kontakty->DBGrid->CurrentId();
    if (!k)
        return;
    // Runs on the card's connection, so the new default belongs to the same transaction as the
    // rest of the card.
    UstawDomyslnyKontakt(polaczenie(Polecenie), id_, int(*k));
    Kontakty->DBGrid->RefreshIt();
}

// Copies the short name into a full name that is still empty and leaves a typed one alone. It is
// called when the short name loses the focus and again by BOKClick.
void TFKontrahent::ENazwaKrotkaExit()
{
    if (ENazwaPelna->toPlainText().isEmpty())
        ENazwaPelna->setPlainText(ENazwaKrotka->text());
}

// The group change finds the contractor in other firms by the digits of the NIP, so without a NIP
// it is not offered.
void TFKontrahent::ENipChange()
{
    const bool jest = !ENip->text().isEmpty();
    cbWprowadzZmiany->setEnabled(jest);
    BWprowadzZmiany->setEnabled(jest);
}

// "0" and an empty answer both mean that nothing was chosen and leave the country as it was. After
// a choice CKontrahent_UEClick refreshes the symbol shown for the EU check. The address search
// runs in either case.
void TFKontrahent::BKrajClick(int adres)
{
    const QString kod = SelectFromBrowser(39, SymbolKraju[adres], nullptr, true, 0, nullptr);
    if (kod != QLatin1String("0") && !kod.isEmpty()) {
        ustawKraj(adres, kod);
        CKontrahent_UEClick();
    }
    PodpowiedzAdres(adres);
}

void TFKontrahent::BKopiujClick()
{
    bezPodpowiedzi_ = true;
    // The symbol and the label are copied together, because ApplyChanges saves the symbol while
    // WartosciKarty looks at the label to tell whether a country was chosen.
    SymbolKraju[1] = SymbolKraju[0];
    EKraj[1]->setText(EKraj[0]->text());
    EKodPocztowy[1]->setText(EKodPocztowy[0]->text());
    EMiasto[1]->setText(EMiasto[0]->text());
    EUlicaLokal[1]->setText(EUlicaLokal[0]->text());
    EWojewodztwo[1]->setEditText(EWojewodztwo[0]->currentText());
    bezPodpowiedzi_ = false;
}

// The symbol shown is that of the main address, and Button1Click sends this text as the country.
// It is filled in even while hidden, so it is up to date as soon as the box is ticked.
void TFKontrahent::CKontrahent_UEClick()
{
    const bool ue = CKontrahent_UE->isChecked();
    ESymKraju->setText(SymbolKraju[0]);
    ESymKraju->setVisible(ue);
    LSymKraju->setVisible(ue);
    wfKontrahentUE->setEnabled(ue);
}

void TFKontrahent::BWWWClick()
{
    OtworzAdresZewnetrzny(AdresStrony(EAdresWWW->text()));
}

void TFKontrahent::BEmailClick()
{
    OtworzAdresZewnetrzny(AdresPoczty(EEMail->text()));
}

// Loads the values used so far in the current firm when the box is first pressed, so cards where
// nobody opens the list do not run the query.
void TFKontrahent::EWyroznikDropDown()
{
    if (wyroznikiWczytane_)
        return;
    // Set before the query, so a load that fails is not tried again on each press.
    wyroznikiWczytane_ = true;
    // Adding the first item to an empty combo box selects it and replaces the typed text, so the
    // text is kept here and put back at the end.
    const QString biezacy = EWyroznik->currentText();
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = polaczenie(Polecenie).exec(
            QStringLiteral("select distinct WYROZNIK from KONTRAHENT where ID_FIRMY = :f order by WYROZNIK"),
            QVariantMap{{QStringLiteral("f"), AktualnaFirma.Id}});
        for (; !r.eof(); r.next())
            if (!r.value(0).toString().isEmpty())
                EWyroznik->addItem(r.value(0).toString());
    } catch (const std::exception&) {
        // The list stays as it was.
    }
    EWyroznik->setEditText(biezacy);
}

// Shows the event held in IdZdarzenia. The fields are cleared first, so id 0, a missing row and a
// failed query all leave them blank.
void TFKontrahent::PokazZdarzenie()
{
    EZdarzenie->clear();
    EKolumna->clear();
    if (IdZdarzenia == 0)
        return;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = polaczenie(Polecenie).exec(QStringLiteral("select OPIS, KOLUMNA from RV_ZDARZENIE_GOSPODARCZE where ID = :id"),
                                            QVariantMap{{QStringLiteral("id"), IdZdarzenia}});
        if (r.eof()) {
            // The row no longer exists, so the id is dropped and ApplyChanges will not write it
            // back. After a failed query the id is kept, since the row may still be there.
            IdZdarzenia = 0;
            return;
        }
        EZdarzenie->setPlainText(r.value(0).toString());
        // The column number is worked out for the current year, so the same stored value can be
        // shown differently from year to year.
        EKolumna->setText(NumerKolumnyKPiR(r.value(1).toInt(), AktualnyRok));
    } catch (const std::exception&) {
    }
}

void TFKontrahent::BZdarzenieClick()
{
    const QString id = SelectFromBrowser(12, QString::number(IdZdarzenia), nullptr, true, 0, nullptr);
    // An answer of "17" sets event 17. "0", an empty text or anything that is not a number leaves
    // the present event in place; removing it is the job of BWyczyscClick.
    bool ok = false;
    const int n = id.toInt(&ok);
    if (ok && n != 0) {
        IdZdarzenia = n;
        PokazZdarzenie();
    }
}

void TFKontrahent::BWyczyscClick()
{
    IdZdarzenia = 0;
    PokazZdarzenie();
}

void TFKontrahent::FrKonta1BDomyslneClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.Kontr.RachBank.UstDom"));
    FrKonta1->BDomyslneClick();
}

// Opens or refreshes the list of typical addresses that match what has been typed. It does nothing
// while the card is being filled from code, when the option is off, when the card is not visible
// or when the list is stopped.
void TFKontrahent::PodpowiedzAdres(int adres)
{
    if (bezPodpowiedzi_ || OpcjeProgramu.PodpowiedzAdresu == 0)
        return;
    TFAdresTypowyPopup* lista = FAdresTypowyPopup();
    if (!lista || !isVisible() || lista->Zatrzymany)
        return;
    // The list is placed 20 pixels under the card's frame and takes the card's width. With x 100,
    // a frame bottom of 699 and width 800 it starts at (100, 719) and measures 800 by 200.
    lista->setGeometry(x(), frameGeometry().bottom() + 20, width(), 200);
    // The search uses the country, voivodeship, town and postcode. The street is not among the
    // parts, even though typing in the main street starts a search.
    CzesciAdresuTypowego czesci;
    czesci.SymKraju = SymbolKraju[adres];
    czesci.Wojewodztwo = EWojewodztwo[adres]->currentText();
    czesci.Miejscowosc = EMiasto[adres]->text();
    czesci.KodPocztowy = EKodPocztowy[adres]->text();
    // The list reports the chosen id together with the window it was opened for, and the card
    // accepts a choice meant for itself alone. The callback holds a pointer to the card, which is
    // why done releases the list before the card closes.
    lista->Szukaj(czesci, [this](qint64 id, QObject* w) {
        if (w == this)
            WstawAdresTypowyKontrahenta(id);
    }, this);
}

// Fills an address page from the chosen typical address and moves the focus to what is still to be
// typed. An id with no row changes nothing.
void TFKontrahent::WstawAdresTypowyKontrahenta(qint64 id)
{
    auto r = polaczenie(Polecenie).exec(
        QStringLiteral("select MIEJSCOWOSC, KOD_POCZTOWY, SYM_KRAJU, WOJEWODZTWO from RV_ADRES_TYPOWY where ID = :id"),
        QVariantMap{{QStringLiteral("id"), id}});
    if (r.eof())
        return;
    // The callback brings an id and no page number, so the address page now in view is the one
    // filled.
    const int a = PageControl1->currentIndex() == 1 ? 1 : 0;
    bezPodpowiedzi_ = true;
    EMiasto[a]->setText(r.value(0).toString());
    EKodPocztowy[a]->setText(r.value(1).toString());
    // ustawKraj leaves the label alone when the address has no country, so the marker is put there
    // first. Otherwise the name of the previous country would stay visible.
    EKraj[a]->setText(QStringLiteral("[Wybierz]"));
    ustawKraj(a, r.value(2).toString().trimmed());
    EWojewodztwo[a]->setEditText(r.value(3).toString());
    bezPodpowiedzi_ = false;
    // The street is the usual goal, as a typical address does not hold one, but an empty field
    // comes first. The main page looks at postcode, voivodeship, then town; the other at
    // voivodeship, postcode, then town. With postcode and voivodeship both empty, the first stops
    // at the postcode and the second at the voivodeship.
    QWidget* cel = EUlicaLokal[a];
    if (a == 0) {
        if (EKodPocztowy[0]->text().isEmpty())
            cel = EKodPocztowy[0];
        else if (EWojewodztwo[0]->currentText().isEmpty())
            cel = EWojewodztwo[0];
        else if (EMiasto[0]->text().isEmpty())
            cel = EMiasto[0];
    } else {
        if (EWojewodztwo[1]->currentText().isEmpty())
            cel = EWojewodztwo[1];
        else if (EKodPocztowy[1]->text().isEmpty())
            cel = EKodPocztowy[1];
        else if (EMiasto[1]->text().isEmpty())
            cel = EMiasto[1];
    }
    cel->setFocus();
}

// Replaces the names, numbers and main address with the register's data, including what the user
// has typed. The correspondence address and the country are left alone. An answer that cannot be
// read as data is turned into a message, shown if it is not empty.
void TFKontrahent::wfPobierzDaneZGUSClick()
{
    TWaitCursor czekaj;
    const QString odpowiedz = RejestrGUS ? RejestrGUS(ENip->text()) : QString();
    if (const std::optional<DaneZRejestru> d = DaneOdpowiedziRejestru(odpowiedz)) {
        ERegon->setText(d->Regon);
        ENip->setText(d->Nip);
        ENazwaKrotka->setText(d->Nazwa);
        // Read back from the short name field instead of the answer, so both names are equal even
        // if the field has altered or shortened the text.
        ENazwaPelna->setPlainText(ENazwaKrotka->text());
        EWojewodztwo[0]->setEditText(d->Wojewodztwo);
        EMiasto[0]->setText(d->Miasto);
        EUlicaLokal[0]->setText(d->Ulica);
        EKodPocztowy[0]->setText(d->KodPocztowy);
        // Called directly, because setText does not emit textEdited and so starts no search.
        PodpowiedzAdres(0);
        return;
    }
    const QString m = KomunikatOdpowiedziRejestru(odpowiedz);
    if (!m.isEmpty())
        PokazKomunikat(m, QStringLiteral("Błąd"), MB_OK);
}

// Asks a stored procedure whether the contractor is an active EU VAT payer. The first value of the
// row is the verdict and the second the date of the check.
void TFKontrahent::Button1Click()
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = polaczenie(Polecenie).exec(QStringLiteral("exec KS_SprawdzNipKontrahentaVIES :nip, :kraj"),
                                            QVariantMap{{QStringLiteral("nip"), ENip->text()},
                                                        {QStringLiteral("kraj"), ESymKraju->text()}});
        // An answer without a row is handled like a failed query: the throw goes to the catch
        // below, and the flag and the date stay as they were.
        if (r.eof())
            throw std::runtime_error("brak wiersza");
        if (r.value(0).toInt() != 0) {
            // The date may arrive as a date value or as text. In the second case the first ten
            // characters are read as an ISO date and any time after them is ignored.
            DataWeryfikacjiUE = r.value(1).toDateTime().date();
            if (!DataWeryfikacjiUE.isValid())
                DataWeryfikacjiUE = QDate::fromString(r.value(1).toString().left(10), Qt::ISODate);
            lbDataWeryfikacjiUE->setText(DataWeryfikacjiUE.toString(QStringLiteral("yyyy-MM-dd")));
            PokazKomunikat(QStringLiteral("Ten kontrahent jest aktywnym podatnikiem VAT UE"), QStringLiteral("Informacja"),
                           MB_ICONINFORMATION | MB_OK);
        } else {
            PokazKomunikat(QStringLiteral("Ten kontrahent nie jest aktywnym podatnikiem VAT UE"),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            // A contractor who is not active loses both the stored date and the EU mark. The click
            // handler is called by hand, since setChecked does not run it.
            DataWeryfikacjiUE = QDate();
            CKontrahent_UE->setChecked(false);
            CKontrahent_UEClick();
        }
    } catch (const std::exception&) {
        PokazKomunikat(QStringLiteral("Błąd sprawdzania kontrahenta w bazie kontrahentów unijnych"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    }
}

// Gives the card's values under their database column names. UstawWartosci shows them and
// PrzygotujZmianeGrupowa builds the update from them. Flags stay boolean here and become words in
// the window.
QVariantMap TFKontrahent::WartosciKarty() const
{
    QVariantMap w;
    w.insert(QStringLiteral("NAZWA_PELNA"), ENazwaPelna->toPlainText());
    w.insert(QStringLiteral("NAZWA"), ENazwaKrotka->text());
    w.insert(QStringLiteral("NIP"), ENip->text());
    w.insert(QStringLiteral("REGON"), ERegon->text());
    w.insert(QStringLiteral("PESEL"), EPESEL->text());
    w.insert(QStringLiteral("UWAGI"), EUwagi->toPlainText());
    const char* k[2][5] = {{"SYM_KRAJU", "KOD_POCZTOWY", "WOJEWODZTWO", "MIEJSCOWOSC", "ULICA_LOKAL"},
                           {"SYM_KRAJU_KOR", "KOD_POCZTOWY_KOR", "WOJEWODZTWO_KOR", "MIEJSCOWOSC_KOR", "ULICA_LOKAL_KOR"}};
    for (int a = 0; a < 2; ++a) {
        // The label decides and not the symbol: with the marker showing, an empty country is given
        // even if SymbolKraju still holds something.
        w.insert(QString::fromLatin1(k[a][0]), EKraj[a]->text() == QLatin1String("[Wybierz]") ? QString() : SymbolKraju[a]);
        w.insert(QString::fromLatin1(k[a][1]), EKodPocztowy[a]->text());
        w.insert(QString::fromLatin1(k[a][2]), EWojewodztwo[a]->currentText());
        w.insert(QString::fromLatin1(k[a][3]), EMiasto[a]->text());
        w.insert(QString::fromLatin1(k[a][4]), EUlicaLokal[a]->text());
    }
    w.insert(QStringLiteral("ODBIORCA"), COdbiorca->isChecked());
    w.insert(QStringLiteral("DOSTAWCA"), CDostawca->isChecked());
    w.insert(QStringLiteral("INCYDENTALNY"), CIncydentalny->isChecked());
    w.insert(QStringLiteral("PLATNIK_VAT"), CPlatnikVAT->isChecked());
    w.insert(QStringLiteral("KONTRAHENTUE"), CKontrahent_UE->isChecked());
    w.insert(QStringLiteral("ADRES_WWW"), EAdresWWW->text());
    w.insert(QStringLiteral("ADRES_EMAIL"), EEMail->text());
    w.insert(QStringLiteral("WYROZNIK"), EWyroznik->currentText());
    return w;
}

void TFKontrahent::BWprowadzZmianyClick()
{
    // The window is created on first use and then kept, so the ticked fields are still there when
    // it is opened again. Its existence also counts later: SprawdzDublowanieNazw reads its choices
    // and BOKClick reports whether it was opened.
    if (!okno_)
        okno_ = std::make_unique<TFZmianaDanychKontrahenta>(this);
    // Has to come before exec, because showing the window loads the list with the NIP key and
    // compares each row with these values.
    okno_->UstawWartosci(ENip->text(), WartosciKarty());
    const bool ok = okno_->exec() == QDialog::Accepted;
    // The box follows the outcome. Accepting prepares the change from the ticked fields, the
    // values on the card at that moment and the chosen occurrences; cancelling unticks the box and
    // drops a change prepared earlier.
    cbWprowadzZmiany->setChecked(ok);
    if (ok)
        ZmianaWInnychFirmach = PrzygotujZmianeGrupowa(
            okno_->ZaznaczonePola(), WartosciKarty(), ListaWybranychKontrahentow(okno_->Wystapienia(), AktualnaFirma.Id), id_);
    else
        ZmianaWInnychFirmach.reset();
}

// Ticking the box opens the window, and cancelling there unticks it again. Unticking drops the
// prepared change without asking.
void TFKontrahent::cbWprowadzZmianyClick()
{
    if (cbWprowadzZmiany->isChecked())
        BWprowadzZmianyClick();
    else
        ZmianaWInnychFirmach.reset();
}

// Tells whether the save may go on as far as repeated names are concerned. The check is needed
// when the group change would carry the name to other firms, so with no window or with the name
// field unticked the answer is true at once.
bool TFKontrahent::SprawdzDublowanieNazw()
{
    OstatniaListaDublowania.clear();
    if (!okno_ || !okno_->ZaznaczonePola().contains(QStringLiteral("cbNazwa")))
        return true;
    OstatniaListaDublowania = qx::dictionaries::SprawdzDublowanieNazw(
        polaczenie(Polecenie), ListaWybranychKontrahentow(okno_->Wystapienia(), AktualnaFirma.Id), ENip->text(), id_);
    if (OstatniaListaDublowania.isEmpty())
        return true;
    // With duplicates the result is false whichever button is pressed. OK just opens the list of
    // the names found.
    if (PokazKomunikat(KomunikatDublowaniaNazw(), QStringLiteral("Błąd"), MB_OKCANCEL | MB_ICONERROR) == IDOK) {
        TFWyniki wyniki(this);
        wyniki.setWindowTitle(QStringLiteral("Ostrzeżenie"));
        wyniki.FFonts->hide();
        wyniki.Memo->setReadOnly(true);
        wyniki.Memo->clear();
        wyniki.Memo->setFontPointSize(10);
        wyniki.Memo->setPlainText(OstatniaListaDublowania);
        wyniki.Pokaz();
    }
    return false;
}

// Validates the card and then runs the prepared change in other firms. Throwing EMessOut is how it
// stops the save, so the validation has to be complete before the first statement that changes
// data.
void TFKontrahent::BOKClick()
{
    // F10 saves from the short name before it loses the focus: leaving it
    // would have filled the full name first.
    if (focusWidget() == ENazwaKrotka)
        ENazwaKrotkaExit();
    KontrahentDoSprawdzenia k;
    k.NazwaKrotka = ENazwaKrotka->text();
    k.Email = EEMail->text();
    k.NazwaPelna = ENazwaPelna->toPlainText();
    k.Nip = ENip->text();
    k.Kraj = EKraj[0]->text();
    k.PodlegaNip = CPlatnikVAT->isChecked();
    k.CzynnyPodatnikVat = cbRV_PlatnikVAT->isChecked();
    k.Odbiorca = COdbiorca->isChecked();
    k.Dostawca = CDostawca->isChecked();
    k.OknoZmianOtwarte = okno_ != nullptr;
    // The rules get the two steps that need the screen as callbacks: the check for repeated names
    // and the yes or no question. The result is empty when all is well; otherwise it names the
    // tab, the control and the message.
    const auto blad = SprawdzKontrahenta(k, [this] { return SprawdzDublowanieNazw(); },
                                         [](const QString& q) { return ZadajPytanie(q); });
    if (blad) {
        QWidget* zakladka = nullptr;
        // The page with the faulty field is brought up before the focus is set, as a control on a
        // hidden page cannot take the focus at once. DaneAdres needs the inner address tab as
        // well.
        if (blad->Zakladka != ZakladkaKontrahenta::Brak) {
            PageControl->setCurrentWidget(TabDaneKontrahenta);
            zakladka = TabDaneKontrahenta;
        }
        if (blad->Zakladka == ZakladkaKontrahenta::DaneAdres)
            PageControl1->setCurrentWidget(TabAdres);
        QWidget* kontrolka = blad->Kontrolka.isEmpty() ? nullptr : findChild<QWidget*>(blad->Kontrolka);
        if (kontrolka)
            kontrolka->setFocus();
        // An error without a text is thrown with no icon flag; it still stops the save.
        throw EMessOut(kontrolka, zakladka, blad->Komunikat, QString(), blad->Komunikat.isEmpty() ? 0 : MB_ICONWARNING);
    }
    // The other firms' contractors change in the card's transaction; a
    // refused update (a contractor held by another user) stops the save.
    if (ZmianaWInnychFirmach && !ZmianaWInnychFirmach->Sql.isEmpty() && !zmianaWykonana_) {
        try {
            polaczenie(Polecenie).exec(ZmianaWInnychFirmach->Sql, ZmianaWInnychFirmach->Parametry, 5);
            // Set after the statement has succeeded, so pressing OK again on the same card does
            // not repeat the update, while one that was refused can be tried again.
            zmianaWykonana_ = true;
        } catch (const std::exception& e) {
            throw EMessOut(nullptr, nullptr, PrzetlumaczBladSQL(e), QStringLiteral("Błąd"), MB_ICONERROR);
        }
    }
}

// Moves the card into the parameters of ZapisKontrahenta, whose names these strings have to match.
// The row is found by ParID, in add mode too, since PrepareForm has already inserted it.
void TFKontrahent::ApplyChanges(TCommand& p)
{
    const auto ustaw = [&p](const char* nazwa, const QVariant& v) { p.ParamByName(QString::fromLatin1(nazwa)).Value = v; };
    ustaw("ParID", id_);
    ustaw("parNazwa", ENazwaKrotka->text());
    ustaw("parNazwa_Pelna", NazwaPelnaDoZapisu(ENazwaPelna->toPlainText()));
    ustaw("parNip", ENip->text());
    ustaw("parPESEL", EPESEL->text());
    ustaw("parREGON", ERegon->text());
    // Empty remarks are saved as NULL and not as an empty text.
    ustaw("parUwagi", EUwagi->toPlainText().isEmpty() ? QVariant() : QVariant(EUwagi->toPlainText()));
    // The NIP is saved twice: as typed and in the form returned by NipBezKresek.
    ustaw("parNIPL", NipBezKresek(ENip->text()));
    ustaw("parSYM_KRAJU", SymbolKraju[0]);
    ustaw("parKod_Pocztowy", EKodPocztowy[0]->text());
    ustaw("parMIEJSCOWOSC", EMiasto[0]->text());
    ustaw("parUlica_Lokal", EUlicaLokal[0]->text());
    ustaw("Wojewodztwo", EWojewodztwo[0]->currentText());
    ustaw("KontrahentUE", CKontrahent_UE->isChecked() ? 1 : 0);
    ustaw("parODBIORCA", COdbiorca->isChecked() ? 1 : 0);
    ustaw("parDOSTAWCA", CDostawca->isChecked() ? 1 : 0);
    ustaw("parPLATNIK_VAT", CPlatnikVAT->isChecked() ? 1 : 0);
    // One check box feeds both this parameter and the next, so the two columns stay equal.
    ustaw("parRV_PLATNIK_VAT", cbRV_PlatnikVAT->isChecked() ? 1 : 0);
    ustaw("parVAT_CZYNNY", cbRV_PlatnikVAT->isChecked() ? 1 : 0);
    ustaw("parADRES_WWW", EAdresWWW->text());
    ustaw("parAdres_Email", EEMail->text());
    ustaw("parSYM_KRAJU_Kor", SymbolKraju[1]);
    ustaw("parKod_Pocztowy_KOR", EKodPocztowy[1]->text());
    ustaw("parMIEJSCOWOSC_KOR", EMiasto[1]->text());
    ustaw("parUlica_Lokal_KOR", EUlicaLokal[1]->text());
    ustaw("Wojewodztwo_Kor", EWojewodztwo[1]->currentText());
    ustaw("rv_id_zdarzenia", IdZdarzenia);
    ustaw("incydentalny", CIncydentalny->isChecked() ? 1 : 0);
    ustaw("wyroznik", EWyroznik->currentText());
    ustaw("parTelefon_firmowy", ETelefonFirmowy->text());
    ustaw("DOSTEPNY_W_B2B", cbDostepnyWB2B->isChecked() ? 1 : 0);
    // 0 stands for no default account and is saved as NULL.
    ustaw("parID_RACHUNKU", FrKonta1->IdDomyslnegoRachunku == 0 ? QVariant() : QVariant(FrKonta1->IdDomyslnegoRachunku));
    TDataM::SetDateParamOrNull(p.ParamByName(QStringLiteral("RV_DataWeryfUE")), DataWeryfikacjiUE);
    // Remembered for the next new card, which PrepareForm can fill from it. The full name is
    // stored in its saved form. The values are given by position, so they have to follow the order
    // of the record's fields.
    OstatniKontrahent = {ENazwaKrotka->text(), NazwaPelnaDoZapisu(ENazwaPelna->toPlainText()), ENip->text(), id_,
                         EKodPocztowy[0]->text(), EMiasto[0]->text(), EUlicaLokal[0]->text(), CKontrahent_UE->isChecked()};
    OdswiezDokumentyPowiazane();
}

void TFKontrahent::done(int r)
{
    // Runs for saving and cancelling alike. The list is released first, because its callback
    // points to this card.
    ZwolnijFAdresTypowyPopup();
    TFFormatkaEdit::done(r);
}

// ---- The group-change window ----

TFZmianaDanychKontrahenta::TFZmianaDanychKontrahenta(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FZmianaDanychKontrahenta"));
    resize(900, 560);
    auto* uklad = new QVBoxLayout(this);
    auto* zakladki = new QTabWidget(this);
    uklad->addWidget(zakladki, 1);
    auto* pola = new QWidget(zakladki);
    auto* siatka = new QGridLayout(pola);
    const std::vector<PoleZmianyGrupowej>& opis = PolaZmianyGrupowej();
    // Each group takes a run of PolaZmianyGrupowej, given by its start and count: 0 to 5, 6 to 10,
    // 11 to 15 and 16 to 23. The runs follow without gaps, so Pola and wartosci_ keep the order of
    // the list. UstawWartosci relies on this and on the list having 24 entries; a new field means
    // changing these numbers.
    const struct {
        const char* tytul;
        int od, ile;
    } grupy[] = {{"Dane główne", 0, 6}, {"Adres", 6, 5}, {"Adres do korespondencji", 11, 5}, {"Pozostałe", 16, 8}};
    int kolumna = 0;
    for (const auto& g : grupy) {
        auto* box = new QGroupBox(QString::fromUtf8(g.tytul), pola);
        auto* f = new QFormLayout(box);
        for (int i = g.od; i < g.od + g.ile; ++i) {
            auto* c = new QCheckBox(opis[size_t(i)].Podpis, box);
            // ZaznaczonePola returns these object names, and the card looks for "cbNazwa" among
            // them, so the name identifies the field beyond this window.
            c->setObjectName(opis[size_t(i)].Nazwa);
            auto* w = new QLabel(box);
            w->setTextInteractionFlags(Qt::TextSelectableByMouse);
            f->addRow(c, w);
            Pola.push_back(c);
            wartosci_.push_back(w);
            connect(c, &QCheckBox::clicked, this, [this] { EnableOKButton(); });
        }
        // Two groups to a row: 0 and 1 go to row 0, 2 and 3 to row 1. The buttons take row 2
        // across both columns.
        siatka->addWidget(box, kolumna / 2, kolumna % 2);
        ++kolumna;
    }
    auto* przyciskiPol = new QHBoxLayout;
    btnZaznaczWszystko = new QPushButton(QStringLiteral("Zaznacz &wszystko"), pola);
    btnUsunZaznaczone = new QPushButton(QStringLiteral("&Usuń wszystkie zaznaczenia"), pola);
    przyciskiPol->addWidget(btnZaznaczWszystko);
    przyciskiPol->addWidget(btnUsunZaznaczone);
    siatka->addLayout(przyciskiPol, 2, 0, 1, 2);
    zakladki->addTab(pola, QStringLiteral("Zaznacz dane do skorygowania"));
    FT = new QTreeWidget(zakladki);
    // After the name come 19 headings, one for each value of a version. WczytajListe fills them by
    // position, so their order has to follow the query and KolumnyWersji.
    FT->setHeaderLabels({QString(), QStringLiteral("Nazwa skrócona"), QStringLiteral("REGON"), QStringLiteral("PESEL"),
                         QStringLiteral("Kraj"), QStringLiteral("Województwo"), QStringLiteral("Kod"),
                         QStringLiteral("Miejscowość"), QStringLiteral("Lokal"), QStringLiteral("Kraj koresp."),
                         QStringLiteral("Wojew. koresp."), QStringLiteral("Kod koresp."),
                         QStringLiteral("Miejscowość koresp."), QStringLiteral("Ulica i lokal koresp."),
                         QStringLiteral("Kontrahent UE"), QStringLiteral("Odbiorca"), QStringLiteral("Dostawca"),
                         QStringLiteral("Ewid. NIP"), QStringLiteral("WWW"), QStringLiteral("E-mail")});
    FT->installEventFilter(this);
    zakladki->addTab(FT, QStringLiteral("Lista firm, w których występuje kontrahent"));
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setEnabled(false);
    BAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    dol->addWidget(BOK);
    dol->addWidget(BAnuluj);
    uklad->addLayout(dol);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnZaznaczWszystko, &QPushButton::clicked, this, [this] { ZaznaczWszystkiePola(true); });
    connect(btnUsunZaznaczone, &QPushButton::clicked, this, [this] { ZaznaczWszystkiePola(false); });
    // A change of the tick in column 0 is carried through the branch, whether it came from the
    // mouse or from PrzelaczWiersz.
    connect(FT, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* w, int kol) {
        if (kol == 0)
            UstawZaznaczenieGalezi(w);
    });
}

// Prepares the window for one contractor and has to be called before it is shown. The digits of
// the NIP become the key of the query, while the NIP as typed goes to the title. Pokazane keeps
// the shown text of each column for the comparison with the listed versions.
void TFZmianaDanychKontrahenta::UstawWartosci(const QString& nip, const QVariantMap& wartosci)
{
    Nip = nip;
    Klucz = CyfryNip(nip);
    Pokazane.clear();
    const std::vector<PoleZmianyGrupowej>& opis = PolaZmianyGrupowej();
    for (size_t i = 0; i < opis.size(); ++i) {
        QStringList teksty;
        for (const QString& k : opis[i].Kolumny) {
            // The card's map has no NIPL value, so showing it would add just an empty text and a
            // stray space.
            if (k == QLatin1String("NIPL"))
                continue;
            const QVariant v = wartosci.value(k);
            const QString t = opis[i].Flaga ? TakNie(v.toBool()) : v.toString();
            Pokazane.insert(k, t);
            teksty << t;
        }
        // A field that covers several columns shows their values joined by spaces.
        wartosci_[i]->setText(teksty.join(u' '));
    }
}

// The list is read on each showing, so it reflects the present data and the ticks on its rows are
// set anew.
void TFZmianaDanychKontrahenta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    WczytajListe();
}

bool TFZmianaDanychKontrahenta::CzyZgodnyZKartoteka(const QStringList& wersja) const
{
    // wersja: NAZWA_PELNA and the 19 shown values.
    if (wersja.size() != 1 + KolumnyWersji().size())
        return false;
    if (wersja[0] != Pokazane.value(QStringLiteral("NAZWA_PELNA")).toString())
        return false;
    for (int i = 0; i < KolumnyWersji().size(); ++i)
        if (wersja[1 + i] != Pokazane.value(KolumnyWersji()[i]).toString())
            return false;
    return true;
}

// Builds a two-level tree: versions of the contractor's data at the top and the occurrences that
// hold each version below. A version equal to the card comes ticked together with its occurrences.
// If the query fails the tree is emptied, and Wystapienia then returns nothing.
void TFZmianaDanychKontrahenta::WczytajListe()
{
    TWaitCursor czekaj;
    setWindowTitle(QStringLiteral("Grupowa zmiana danych kontrahenta o numerze NIP ") + Nip);
    // Keeps itemChanged silent, so setting the ticks during the load does not run
    // UstawZaznaczenieGalezi.
    const QSignalBlocker blokada(FT);
    FT->clear();
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = DataM->BrowseConnection.Physical().exec(QStringLiteral("exec RV_ListaKontrahentow :nip"),
                                                        QVariantMap{{QStringLiteral("nip"), Klucz}});
        QTreeWidgetItem* wersja = nullptr;
        int szerokosc = 100;
        const QFontMetrics miara(FT->font());
        for (; !r.eof(); r.next()) {
            auto* w = new QTreeWidgetItem;
            const QString nazwa = r.value(3).toString();
            w->setText(0, nazwa);
            // Fits the first column to the longest name plus 40 pixels, but not under 100. A name
            // 250 pixels wide asks for 290, while one of 40 asks for 80 and leaves the width at
            // 100.
            szerokosc = std::max(szerokosc, miara.horizontalAdvance(nazwa) + 40);
            // 0 in the first column marks a version row, and the rows after it are its occurrences
            // until the next 0. The query therefore has to return each version ahead of its
            // occurrences.
            if (r.value(0).toInt() == 0) {
                QStringList opis{nazwa};
                for (int i = 0; i < KolumnyWersji().size(); ++i) {
                    w->setText(1 + i, r.value(4 + i).toString());
                    opis << r.value(4 + i).toString();
                }
                w->setCheckState(0, CzyZgodnyZKartoteka(opis) ? Qt::Checked : Qt::Unchecked);
                FT->addTopLevelItem(w);
                wersja = w;
            } else if (wersja) {
                // An occurrence fills columns 1 to 13, up to the correspondence street. The flags,
                // web address and e-mail are shown on the version row.
                for (int i = 0; i < 13; ++i)
                    w->setText(1 + i, r.value(4 + i).toString());
                // The two ids are kept on the item for Wystapienia, which returns them in the same
                // order.
                w->setData(0, Qt::UserRole, r.value(1).toInt());
                w->setData(0, Qt::UserRole + 1, r.value(2).toInt());
                w->setCheckState(0, wersja->checkState(0));
                wersja->addChild(w);
            } else {
                // An occurrence that comes before any version has no parent. It has not been put
                // in the tree, so nothing else would free it.
                delete w;
            }
        }
        FT->expandAll();
        FT->setColumnWidth(0, szerokosc);
    } catch (const std::exception&) {
        FT->clear();
    }
}

// Switches the tick and moves to the next row on the same level, so repeated presses of Space go
// down the list. A partly ticked version becomes ticked. On the last row there is no next item and
// the current one stays.
void TFZmianaDanychKontrahenta::PrzelaczWiersz(QTreeWidgetItem* w)
{
    if (!w)
        return;
    w->setCheckState(0, w->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // itemChanged carries it through the branch.
    QTreeWidgetItem* rodzic = w->parent();
    const int i = rodzic ? rodzic->indexOfChild(w) : FT->indexOfTopLevelItem(w);
    QTreeWidgetItem* nastepny = rodzic ? rodzic->child(i + 1) : FT->topLevelItem(i + 1);
    if (nastepny)
        FT->setCurrentItem(nastepny);
}

// Keeps versions and occurrences consistent in both directions: a version passes its tick to all
// its occurrences, and an occurrence makes its version count again.
void TFZmianaDanychKontrahenta::UstawZaznaczenieGalezi(QTreeWidgetItem* w)
{
    // The ticks set below would emit itemChanged and call this method again.
    const QSignalBlocker blokada(FT);
    if (!w->parent()) {
        // The partial state sums up the occurrences and is no order to them, so it is not passed
        // down.
        if (w->checkState(0) == Qt::PartiallyChecked)
            return;
        for (int i = 0; i < w->childCount(); ++i)
            w->child(i)->setCheckState(0, w->checkState(0));
        return;
    }
    QTreeWidgetItem* wersja = w->parent();
    int zaznaczone = 0;
    for (int i = 0; i < wersja->childCount(); ++i)
        zaznaczone += wersja->child(i)->checkState(0) == Qt::Checked;
    // With three occurrences, no ticks give an unticked version, one or two a partly ticked one
    // and three a ticked one.
    wersja->setCheckState(0, zaznaczone == 0                         ? Qt::Unchecked
                             : zaznaczone == wersja->childCount() ? Qt::Checked
                                                                  : Qt::PartiallyChecked);
}

bool TFZmianaDanychKontrahenta::eventFilter(QObject* o, QEvent* e)
{
    if (o == FT && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        // Handled here and then swallowed, so the tree does not also react to the key and switch
        // the tick back.
        PrzelaczWiersz(FT->currentItem());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFZmianaDanychKontrahenta::EnableOKButton()
{
    // Without a chosen field there is nothing to change, so OK stays disabled.
    BOK->setEnabled(!ZaznaczonePola().isEmpty());
}

void TFZmianaDanychKontrahenta::ZaznaczWszystkiePola(bool zaznacz)
{
    for (QCheckBox* c : Pola)
        c->setChecked(zaznacz);
    // Needed because setChecked does not emit clicked, the signal that refreshes OK when the user
    // ticks a box.
    EnableOKButton();
}

QStringList TFZmianaDanychKontrahenta::ZaznaczonePola() const
{
    QStringList p;
    for (QCheckBox* c : Pola)
        if (c->isChecked())
            p << c->objectName();
    return p;
}

// Collects the occurrences of all versions, ticked or not, with the tick as the third value;
// choosing among them is left to ListaWybranychKontrahentow. Version rows carry no ids and are
// used here just to reach their children.
std::vector<WystapienieKontrahenta> TFZmianaDanychKontrahenta::Wystapienia() const
{
    std::vector<WystapienieKontrahenta> w;
    for (int i = 0; i < FT->topLevelItemCount(); ++i) {
        QTreeWidgetItem* wersja = FT->topLevelItem(i);
        for (int j = 0; j < wersja->childCount(); ++j) {
            QTreeWidgetItem* o = wersja->child(j);
            w.push_back({o->data(0, Qt::UserRole).toInt(), o->data(0, Qt::UserRole + 1).toInt(),
                         o->checkState(0) == Qt::Checked});
        }
    }
    return w;
}

// ---- The contact card ----

TFKontakt::TFKontakt(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FKontakt"));
    UstawEtykieteNaglowka(this, QStringLiteral("Kontakt kontrahenta"));
    auto* f = new QFormLayout(Klient);
    ENazwisko = PoleTekstowe(Klient, 50);
    EImie = PoleTekstowe(Klient, 20);
    ETytul = PoleTekstowe(Klient, 20);
    EStanowisko = PoleTekstowe(Klient, 50);
    ETelefon = PoleTekstowe(Klient, 50);
    ETelKom = PoleTekstowe(Klient, 50);
    EFax = PoleTekstowe(Klient, 50);
    EEmail = PoleTekstowe(Klient, 50);
    BEmail = new QToolButton(Klient);
    BEmail->setText(QStringLiteral("@"));
    BEmail->setToolTip(QStringLiteral("Wyślij wiadomość pocztą elektroniczną"));
    EUwagi = new QPlainTextEdit(Klient);
    f->addRow(QStringLiteral("Nazwisko"), ENazwisko);
    f->addRow(QStringLiteral("Imię"), EImie);
    f->addRow(QStringLiteral("Tytuł"), ETytul);
    f->addRow(QStringLiteral("Stanowisko"), EStanowisko);
    f->addRow(QStringLiteral("Telefon"), ETelefon);
    f->addRow(QStringLiteral("Tel. kom."), ETelKom);
    f->addRow(QStringLiteral("Fax"), EFax);
    auto* m = new QHBoxLayout;
    m->addWidget(EEmail, 1);
    m->addWidget(BEmail);
    f->addRow(QStringLiteral("E-mail"), m);
    f->addRow(QStringLiteral("Uwagi"), EUwagi);
    // Ties each control to a column name, so WczytajPola and ZapiszPola can load and save them
    // together. The contractor's id and the default mark have no control and are set in
    // ApplyChanges.
    DodajPole(QStringLiteral("Nazwisko"), u'a', ENazwisko);
    DodajPole(QStringLiteral("Imie"), u'a', EImie);
    DodajPole(QStringLiteral("Tytul"), u'a', ETytul);
    DodajPole(QStringLiteral("Stanowisko"), u'a', EStanowisko);
    DodajPole(QStringLiteral("Tel"), u'a', ETelefon);
    DodajPole(QStringLiteral("Tel_kom"), u'a', ETelKom);
    DodajPole(QStringLiteral("Fax"), u'a', EFax);
    DodajPole(QStringLiteral("E_Mail"), u'a', EEmail);
    DodajPole(QStringLiteral("Uwagi"), u'a', EUwagi);
    InsertCommand = DodanieKontaktu();
    UpdateCommand = ZmianaKontaktu();
    IdZZapytania = true;
    connect(BEmail, &QToolButton::clicked, this, [this] { Wykonaj([this] { BEmailClick(); }); });
}

void TFKontakt::BEmailClick()
{
    OtworzAdresZewnetrzny(AdresPoczty(EEmail->text()));
}

void TFKontakt::PrepareForm(bool)
{
    // Both parameters are left by the add and edit buttons of the contractor card just before this
    // card opens. The id is kept in a member, because ApplyChanges needs it later.
    idKontrahenta_ = PobierzParametr(QStringLiteral("IDKontrahenta")).toInt();
    LName->setText(PobierzParametr(QStringLiteral("NazwaKontrahenta")).toString());
    LName->adjustSize();
    if (Tryb == TrybDodawania) {
        setWindowTitle(QStringLiteral("Dodawanie kontaktu"));
        WczytajPola(nullptr);
    } else {
        setWindowTitle(QStringLiteral("Edycja kontaktu"));
        // The first column of the record has to be the contact's id, which ApplyChanges reads back
        // through PobierzIdObiektu.
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        WczytajPola(Rekord);
    }
}

void TFKontakt::ApplyChanges(TCommand& p)
{
    // An edit needs just the id of the row and leaves the contractor and the default mark as they
    // are. A new contact gets its contractor, and is marked as default when CzyPierwszyDomyslny
    // says so; otherwise the mark is NULL.
    if (Tryb == TrybEdycji) {
        p.ParamByName(QStringLiteral("id_kontaktu")).Value = PobierzIdObiektu();
    } else {
        p.ParamByName(QStringLiteral("ID_KONTRAHENTA")).Value = idKontrahenta_;
        // Seen on the card's connection, so contacts added in the open
        // contractor card count.
        p.ParamByName(QStringLiteral("DOMYSLNY")).Value =
            CzyPierwszyDomyslny(polaczenie(Polecenie), idKontrahenta_) ? QVariant(1) : QVariant();
    }
    ZapiszPola(p);
}

} // namespace qx::dictionaries_ui
