// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_ui/financial_document_form.h"
#include "book/settlement/browsers.h"
#include "book/settlement/settlement.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/history/form_image.h"
#include "core/history/history.h"
#include "core/lookups/addresses.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries/bank_accounts.h"
#include "finance/document_settlement.h"
#include "finance/financial_documents.h"
#include "finance/payees.h"
#include "finance_ui/transfer_print_ui.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "framework/browser/type_set.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace qx::finance_ui {

using namespace qx::finance;

namespace {

// Runs the entry form for a financial document: it builds the tabs for main data, tax form,
// settlements and history, loads a new, copied or existing document into them, and checks, saves
// or prints what they hold. PrepareForm comes first and fills the fields and the per-type payee
// slots, and PokazTyp then shows the slot chosen by typPlatnika_. Settlement rows go to the
// database as soon as they are picked, under the id the document already has, so the grid, the
// remaining amount and the locked controls are refreshed after each change. BOKClick validates and
// throws on a bad field, ApplyChanges writes the record, and done removes the rows of a new
// document that is given up.
const QString Wybierz = QStringLiteral("[Wybierz]");
// The position of a letter here is also the index into sloty_, BTyp and the captions in the
// constructor, so the order of all four must stay the same: K is 0, U is 1, P is 2 and W is 3.
const QString Litery = QStringLiteral("KUPW");
// How long a settlement waits for an entry another user holds.
constexpr int LimitBlokadySekund = 5;
// Bound on the size of a typed amount, applied to both signs by the EKwota handler in the
// constructor.
const Currency NajwiekszaKwota = Currency::fromWhole(10000000);

// Makes a named edit box. A dlugosc of 0 leaves Qt's own length limit in place; a positive one
// also cuts longer text that code sets, not just typed text.
QLineEdit* pole(QWidget* rodzic, const char* nazwa, int dlugosc, bool tylkoOdczyt = false)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    if (dlugosc > 0)
        e->setMaxLength(dlugosc);
    e->setReadOnly(tylkoOdczyt);
    return e;
}

// The tooltip tells the user to press Space, which works from the neighbouring read-only box too,
// through eventFilter.
QToolButton* przyciskWyboru(QWidget* rodzic, const char* nazwa)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    return b;
}

// Puts a field and its button in one widget, so that both fit in a single form row. The stretch of
// 1 gives the spare width to the field, and the zero margins keep the row in line with plain ones.
QWidget* zPrzyciskiem(QWidget* rodzic, QWidget* pole, QToolButton* przycisk)
{
    auto* w = new QWidget(rodzic);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(pole, 1);
    l->addWidget(przycisk);
    return w;
}

// Shows the placeholder for an empty value. Whatever is read back for saving or printing has to
// pass through bezWyboru, or the placeholder would be stored as a name or an account number.
QString pokazWybor(const QString& t)
{
    return t.isEmpty() ? Wybierz : t;
}

// Undoes pokazWybor: the placeholder becomes an empty string and other text is returned unchanged.
QString bezWyboru(const QString& t)
{
    return t == Wybierz ? QString() : t;
}

} // namespace

// Builds the controls first and connects the signals at the end, so filling the combo boxes here
// runs no handler. No document is read at this stage; PrepareForm does that.
TFDokumentFinansowy::TFDokumentFinansowy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FDokumentFinansowy"));
    setWindowTitle(QStringLiteral("Przelew"));
    LabelName->setText(QStringLiteral("Tytułem"));
    auto* uklad = new QVBoxLayout(Klient);
    PageControl = new QTabWidget(Klient);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    uklad->addWidget(PageControl);

    TabGlowne = new QWidget(PageControl);
    auto* g = new QFormLayout(TabGlowne);
    ETypOperacji = new QComboBox(TabGlowne);
    ETypOperacji->setObjectName(QStringLiteral("ETypOperacji"));
    ENumer = pole(TabGlowne, "ENumer", 30);
    EData = new TQXDateEdit(TabGlowne);
    EData->setObjectName(QStringLiteral("EData"));
    EKwota = new TQXNumEdit(TabGlowne);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    // Read-only, because the number shown must match idRachunkuFirmy_, which BRachunekClick sets
    // together with it.
    ERachunek = pole(TabGlowne, "ERachunek", 0, true);
    BRachunek = przyciskWyboru(TabGlowne, "BRachunek");
    g->addRow(QStringLiteral("Rodzaj"), ETypOperacji);
    g->addRow(QStringLiteral("Numer"), ENumer);
    g->addRow(QStringLiteral("Data operacji"), EData);
    g->addRow(QStringLiteral("Kwota operacji"), EKwota);
    g->addRow(QStringLiteral("Rachunek"), zPrzyciskiem(TabGlowne, ERachunek, BRachunek));
    auto* odbiorca = new QGroupBox(QStringLiteral(" Odbiorca "), TabGlowne);
    auto* o = new QFormLayout(odbiorca);
    auto* typ = new QGroupBox(QStringLiteral("Typ"), odbiorca);
    // Kept as a member so that OdswiezRozrachunki can disable the whole group once settlements
    // exist.
    GTyp = typ;
    auto* t = new QHBoxLayout(typ);
    const char* podpisy[] = {"Kontrahent", "Urząd", "Pracownik", "Właściciel"};
    const char* nazwy[] = {"BKontrahent", "BUrzad", "BPracownik", "BWlasciciel"};
    // Each button passes on its letter from Litery by index, so the captions and names above must
    // follow the same order.
    for (int i = 0; i < 4; ++i) {
        BTyp[i] = new QRadioButton(QString::fromUtf8(podpisy[i]), typ);
        BTyp[i]->setObjectName(QString::fromLatin1(nazwy[i]));
        t->addWidget(BTyp[i]);
        connect(BTyp[i], &QRadioButton::clicked, this,
                [this, i] { WykonajZKomunikatem([this, i] { ZaznaczTypPlatnika(Litery.at(i)); }); });
    }
    o->addRow(typ);
    EPlatnik = pole(odbiorca, "EPlatnik", 0, true);
    BPlatnik = przyciskWyboru(odbiorca, "BPlatnik");
    EAdresPlatnika = pole(odbiorca, "EAdresPlatnika", 0, true);
    ERachunekPlatnika = pole(odbiorca, "ERachunekPlatnika", 0, true);
    BRachunekPlatnika = przyciskWyboru(odbiorca, "BRachunekPlatnika");
    o->addRow(QStringLiteral("Nazwa"), zPrzyciskiem(odbiorca, EPlatnik, BPlatnik));
    o->addRow(QStringLiteral("Adres"), EAdresPlatnika);
    o->addRow(QStringLiteral("Rachunek"), zPrzyciskiem(odbiorca, ERachunekPlatnika, BRachunekPlatnika));
    g->addRow(odbiorca);
    ETytulem = pole(TabGlowne, "ETytulem", 100);
    EOpis = pole(TabGlowne, "EOpis", 100);
    g->addRow(QStringLiteral("Tytułem"), ETytulem);
    g->addRow(QStringLiteral("Opis operacji"), EOpis);
    PageControl->addTab(TabGlowne, QStringLiteral("&Główne"));

    TabPodatkowy = new QWidget(PageControl);
    auto* p = new QFormLayout(TabPodatkowy);
    ENIP = pole(TabPodatkowy, "ENIP", 14);
    ETyp = pole(TabPodatkowy, "ETyp", 1);
    EOkres1 = pole(TabPodatkowy, "EOkres1", 2);
    EOkres2 = new QComboBox(TabPodatkowy);
    EOkres2->setObjectName(QStringLiteral("EOkres2"));
    EOkres2->addItems({QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("K"), QStringLiteral("M"),
                       QStringLiteral("D"), QStringLiteral("J")});
    EOkres3 = pole(TabPodatkowy, "EOkres3", 2);
    EOkres4 = pole(TabPodatkowy, "EOkres4", 2);
    ESymbol = new QComboBox(TabPodatkowy);
    ESymbol->setObjectName(QStringLiteral("ESymbol"));
    // The list only offers common symbols; others can be typed in, up to the 6 characters set
    // below, which is the length of the longest entries such as ZPIT5L.
    ESymbol->setEditable(true);
    ESymbol->addItems({QStringLiteral("VAT7"), QStringLiteral("PIT5"), QStringLiteral("PIT5L"), QStringLiteral("ZPIT5"),
                       QStringLiteral("ZPIT5L"), QStringLiteral("PIT4"), QStringLiteral("ZPIT4"), QStringLiteral("PIT8A"),
                       QStringLiteral("PIT28"), QStringLiteral("PIT36"), QStringLiteral("PIT36L"), QStringLiteral("PPE"),
                       QStringLiteral("PCC"), QStringLiteral("OS"), QStringLiteral("PN"), QStringLiteral("AKC"),
                       QStringLiteral("INNE")});
    ESymbol->lineEdit()->setMaxLength(6);
    EIdentyfikacja = pole(TabPodatkowy, "EIdentyfikacja", 21);
    p->addRow(QStringLiteral("NIP zobowiązanego (bez kresek)"), ENIP);
    p->addRow(QStringLiteral("Typ identyfikatora"), ETyp);
    auto* okres = new QWidget(TabPodatkowy);
    auto* ok = new QHBoxLayout(okres);
    ok->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(EOkres1), static_cast<QWidget*>(EOkres2), static_cast<QWidget*>(EOkres3),
                       static_cast<QWidget*>(EOkres4)})
        ok->addWidget(w);
    p->addRow(QStringLiteral("Okres"), okres);
    p->addRow(QStringLiteral("Symbol formularza"), ESymbol);
    p->addRow(QStringLiteral("Identyfikacja zobowiązania"), EIdentyfikacja);
    PageControl->addTab(TabPodatkowy, QStringLiteral("&Formularz podatkowy"));

    TabRozrachunki = new QWidget(PageControl);
    auto* r = new QVBoxLayout(TabRozrachunki);
    GridRozrachunki = new QTableWidget(0, 5, TabRozrachunki);
    GridRozrachunki->setObjectName(QStringLiteral("GridRozrachunki"));
    GridRozrachunki->setHorizontalHeaderLabels({QStringLiteral("Nr dokumentu"), QStringLiteral("Data wyst."),
                                                QStringLiteral("Wartość"), QStringLiteral("Pozostało"),
                                                QStringLiteral("Kwota")});
    GridRozrachunki->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are changed only through the buttons below, because each one mirrors a database record.
    GridRozrachunki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    r->addWidget(GridRozrachunki);
    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("Pozostało do rozliczenia"), TabRozrachunki));
    LPozostalo = new QLabel(TabRozrachunki);
    LPozostalo->setObjectName(QStringLiteral("LPozostalo"));
    dol->addWidget(LPozostalo, 1);
    BWybierz = new QPushButton(QStringLiteral("Wybierz"), TabRozrachunki);
    BWybierz->setObjectName(QStringLiteral("BWybierz"));
    BWybierz->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    BUsun = new QPushButton(QStringLiteral("&Usuń"), TabRozrachunki);
    BUsun->setObjectName(QStringLiteral("BUsun"));
    // Del deletes the settlement row (an edit box takes its own Del first).
    BUsun->setShortcut(QKeySequence(Qt::Key_Delete));
    BUstaw = new QPushButton(QStringLiteral("Ustaw sumę jako kwotę operacji"), TabRozrachunki);
    BUstaw->setObjectName(QStringLiteral("BUstaw"));
    dol->addWidget(BWybierz);
    dol->addWidget(BUsun);
    dol->addWidget(BUstaw);
    r->addLayout(dol);
    PageControl->addTab(TabRozrachunki, QStringLiteral("Rozrachunki"));

    TabHistoria = new QWidget(PageControl);
    auto* h = new QVBoxLayout(TabHistoria);
    FrHistoria = new TFrHistoriaDokumentu(TabHistoria);
    h->addWidget(FrHistoria);
    PageControl->addTab(TabHistoria, QStringLiteral("&Historia dokumentu"));

    CDrukuj = new QCheckBox(QStringLiteral("Wydrukuj po dodaniu"), Panel1);
    CDrukuj->setObjectName(QStringLiteral("CDrukuj"));
    BDrukuj = new QPushButton(QStringLiteral("&Drukuj"), Panel1);
    BDrukuj->setObjectName(QStringLiteral("BDrukuj"));
    BDrukuj->hide();
    // Qt does not fire a button's own shortcut while the button is hidden, so the key is
    // registered on the form instead.
    SkrotUkrytegoPrzycisku(this, BDrukuj, QKeySequence(QStringLiteral("Ctrl+D")));
    // The check box joins the button bar only if the panel has a box layout; it is placed first,
    // before the existing buttons.
    if (auto* pasek = qobject_cast<QBoxLayout*>(Panel1->layout()))
        pasek->insertWidget(0, CDrukuj);

    // Wraps a member function without parameters as a slot that runs inside WykonajZKomunikatem.
    // Handlers that take arguments, such as BPlatnikClick, need their own lambda below.
    auto wykonaj = [this](auto f) { return [this, f] { WykonajZKomunikatem([this, f] { (this->*f)(); }); }; };
    connect(BRachunek, &QToolButton::clicked, this, wykonaj(&TFDokumentFinansowy::BRachunekClick));
    connect(BPlatnik, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BPlatnikClick(true); }); });
    connect(BRachunekPlatnika, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BRachunekPlatnikaClick(true); }); });
    connect(BWybierz, &QPushButton::clicked, this, wykonaj(&TFDokumentFinansowy::BWybierzClick));
    connect(BUsun, &QPushButton::clicked, this, wykonaj(&TFDokumentFinansowy::BDelClick));
    connect(BUstaw, &QPushButton::clicked, this, wykonaj(&TFDokumentFinansowy::BUstawClick));
    connect(BDrukuj, &QPushButton::clicked, this, wykonaj(&TFDokumentFinansowy::BDrukujClick));
    // lista_.Pozycja must be updated before ETypOperacjiChange, which reads the type back from
    // lista_ and not from the combo box.
    connect(ETypOperacji, &QComboBox::currentIndexChanged, this, [this](int i) {
        lista_.Pozycja = i;
        ETypOperacjiChange();
    });
    connect(ESymbol, &QComboBox::currentTextChanged, this, wykonaj(&TFDokumentFinansowy::ESymbolChange));
    connect(ETytulem, &QLineEdit::textChanged, this, [this](const QString& s) { LName->setText(s); });
    // Limits the amount while the user types and keeps its sign: 12000000 becomes 10000000, and
    // -12000000 becomes -10000000. textEdited is not emitted when code sets the text, so loaded
    // amounts do not pass through here.
    connect(EKwota, &QLineEdit::textEdited, this, [this] {
        if (EKwota->Kwota().abs() > NajwiekszaKwota)
            EKwota->UstawKwote(EKwota->Kwota() < Currency() ? -NajwiekszaKwota : NajwiekszaKwota);
    });
    // These are the three read-only boxes that have a pick button; eventFilter gives them the
    // Space key.
    for (QLineEdit* e : {ERachunek, EPlatnik, ERachunekPlatnika})
        e->installEventFilter(this);
    // The remaining amount depends on the amount and type from the main tab, so it is worked out
    // again when the settlements tab is opened. History is read only on demand, and only for a
    // document with a positive id.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
        WykonajZKomunikatem([this] {
            if (PageControl->currentWidget() == TabRozrachunki)
                PrzeliczPozostalo(false);
            else if (PageControl->currentWidget() == TabHistoria && PobierzIdObiektu() > 0)
                FrHistoria->WczytajHistorie(PobierzIdObiektu(), TypDokumentuFinansowego, std::nullopt);
        });
    });
}

// Turns Space in a read-only box into a click on its button. The key is consumed only if the
// button is enabled; with a disabled button, or in another control, it takes the normal path
// through the base class.
bool TFDokumentFinansowy::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        QToolButton* przycisk = o == ERachunek ? BRachunek : o == EPlatnik ? BPlatnik
                                : o == ERachunekPlatnika ? BRachunekPlatnika : nullptr;
        if (przycisk && przycisk->isEnabled()) {
            przycisk->click();
            return true;
        }
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

// Picks the connection of the form's command if it has one, otherwise the shared edit connection.
// Lookups, settlement rows and the saved record all go through here, so they work on one
// connection and see each other's changes.
qx::db::Connection& TFDokumentFinansowy::Polaczenie() const
{
    return (Polecenie && Polecenie->Connection ? Polecenie->Connection : &DataM->EditConnection)->Physical();
}

// Gives the slot index for a payee letter, for example 1 for "U", and -1 for anything else. The
// length test matters: an empty string would be found at position 0 and taken for K, and "UP"
// would match at 1.
int TFDokumentFinansowy::IndeksTypuPlatnika(const QString& typ)
{
    return typ.size() == 1 ? int(Litery.indexOf(typ)) : -1;
}

void TFDokumentFinansowy::UstawListeTypow(int tryb)
{
    lista_.UstawListeTypow(tryb);
    const QSignalBlocker b(ETypOperacji);
    ETypOperacji->clear();
    ETypOperacji->addItems(lista_.Podpisy());
    ETypOperacji->setCurrentIndex(lista_.Pozycja);
    ETypOperacjiChange();
}

// Selects a type within the current list, so the list for the right mode has to be set first with
// UstawListeTypow. As there, the signal is blocked and its handler is called directly.
void TFDokumentFinansowy::UstawTypDokumentu(int idTypu)
{
    lista_.UstawTypDokumentu(idTypu);
    const QSignalBlocker b(ETypOperacji);
    ETypOperacji->setCurrentIndex(lista_.Pozycja);
    ETypOperacjiChange();
}

int TFDokumentFinansowy::PobierzTypDokumentu() const
{
    return lista_.PobierzTypDokumentu();
}

// The firm's account can be picked only for the two transfer types. The account already chosen is
// left as it is when the type changes.
void TFDokumentFinansowy::ETypOperacjiChange()
{
    const int t = PobierzTypDokumentu();
    BRachunek->setEnabled(t == PrzelewWychodzacy || t == PrzelewPrzychodzacy);
}

// Splits the stored tax string into the fields of the tax tab; ZbudujCiagPodatkowy is the reverse.
void TFDokumentFinansowy::WczytajCiagPodatkowy(const QString& tekst)
{
    const TCiagPodatkowy c = TCiagPodatkowy::Wczytaj(tekst);
    ENIP->setText(c.NIP);
    ETyp->setText(c.Typ);
    EOkres1->setText(c.Rok);
    EOkres2->setCurrentText(c.TypOkresu);
    EOkres3->setText(c.NrOkresu);
    EOkres4->setText(c.NrOkresu2);
    // Without the block, setting the symbol would run ESymbolChange, which would replace the NIP
    // just loaded with the one looked up for that symbol.
    const QSignalBlocker b(ESymbol);
    ESymbol->setCurrentText(c.Symbol);
    EIdentyfikacja->setText(c.Identyfikacja);
}

// Joins the tax fields back into one string. It reads the controls as they are, whether or not the
// tax tab is visible, so the caller decides if the result is wanted.
QString TFDokumentFinansowy::ZbudujCiagPodatkowy() const
{
    TCiagPodatkowy c;
    c.NIP = ENIP->text();
    c.Typ = ETyp->text();
    c.Rok = EOkres1->text();
    c.TypOkresu = EOkres2->currentText();
    c.NrOkresu = EOkres3->text();
    c.NrOkresu2 = EOkres4->text();
    c.Symbol = ESymbol->currentText();
    c.Identyfikacja = EIdentyfikacja->text();
    return c.Zbuduj();
}

// Fills in the NIP that belongs to the chosen symbol, replacing what was typed. It also runs on
// each edit of the symbol's text, since the box is editable.
void TFDokumentFinansowy::ESymbolChange()
{
    // Polaczenie falls back on DataM, so nothing can be looked up without it.
    if (!DataM)
        return;
    // First day of the current working month, or of today's month when no working month is set.
    const QDate miesiac(AktualnyMiesiac.isValid() ? AktualnyMiesiac.year() : QDate::currentDate().year(),
                        AktualnyMiesiac.isValid() ? AktualnyMiesiac.month() : QDate::currentDate().month(), 1);
    ENIP->setText(NipDlaSymbolu(Polaczenie(), ESymbol->currentText(), AktualnaFirma.Id, miesiac));
}

// Changes only the active letter. The slots stay filled, so going from K to U and back to K brings
// the earlier K payee and account back.
void TFDokumentFinansowy::ZaznaczTypPlatnika(const QString& typ)
{
    typPlatnika_ = typ;
    PokazTyp();
}

// Redraws the payee part from the active slot. It has to be called after any change to
// typPlatnika_ or to the active slot, because ApplyChanges and BDrukujClick later read the name,
// address and account from these controls and not from the slot.
void TFDokumentFinansowy::PokazTyp()
{
    const int i = IndeksTypuPlatnika(typPlatnika_);
    for (int k = 0; k < 4; ++k)
        BTyp[k]->setChecked(k == i);
    // With no valid type an empty slot is shown, so name and account display the placeholder.
    const Slot& s = i >= 0 ? sloty_[i] : Slot{};
    EPlatnik->setText(pokazWybor(s.Nazwa));
    ERachunekPlatnika->setText(pokazWybor(s.Rachunek));
    EAdresPlatnika->setText(s.Adres);
    // The tax tab exists only for payee type U. ApplyChanges relies on this: it stores the tax
    // string only while the tab is visible.
    PageControl->setTabVisible(PageControl->indexOf(TabPodatkowy), typPlatnika_ == u"U");
    PageControl->setTabEnabled(PageControl->indexOf(TabPodatkowy), typPlatnika_ == u"U");
    BPlatnik->setProperty("Wymagany", s.Nazwa.isEmpty());
    BRachunekPlatnika->setProperty("Wymagany", s.Rachunek.isEmpty());
}

// Sets the payee of the active type. With pokazListe the user picks from a browser; without it the
// id already in the slot is loaded again, which fills in the name and address when only the id is
// known. EData must be set before the call, as the payee is read for that date.
void TFDokumentFinansowy::BPlatnikClick(bool pokazListe)
{
    const int i = IndeksTypuPlatnika(typPlatnika_);
    if (i < 0)
        return;
    Slot& s = sloty_[i];
    int id = s.Id;
    if (pokazListe)
        id = SelectFromBrowser(TypListyPlatnikow(typPlatnika_), QString::number(s.Id), Polecenie, true, 0, nullptr).toInt();
    // With no id or an unknown payee the slot keeps its previous content.
    if (id <= 0)
        return;
    const TPlatnikDokumentu p = WczytajPlatnika(Polaczenie(), typPlatnika_, id, EData->date());
    if (!p.Znaleziony)
        return;
    s.Id = id;
    s.Nazwa = p.Nazwa;
    s.Adres = p.Adres;
    PokazTyp();
    // For type U the kind of account is the letter followed by rachunekUrzedu_; the other types
    // use the letter alone.
    const QString rodzaj = typPlatnika_ == u"U" ? typPlatnika_ + rachunekUrzedu_ : typPlatnika_;
    // A change of payee always replaces the account with the default one of the new payee, and an
    // id below 1 clears it. Callers that want to keep an account must not reload the payee.
    BRachunekPlatnikaClick(false, IdRachunkuStrony(id, rodzaj, false, QDate()));
}

// Sets the payee's account in the active slot, from a browser or from idRachunku. A result below 1
// empties the account, unlike BRachunekClick, which then keeps the current one.
void TFDokumentFinansowy::BRachunekPlatnikaClick(bool pokazListe, int idRachunku)
{
    const int i = IndeksTypuPlatnika(typPlatnika_);
    if (i < 0)
        return;
    Slot& s = sloty_[i];
    int id = idRachunku;
    if (pokazListe) {
        // Type letter and payee id in one string, such as K15 for payee 15 of type K. It is set
        // just before the browser opens, to go with that call.
        ParametrListy = typPlatnika_ + QString::number(s.Id);
        id = SelectFromBrowser(TypListyRachunkow(typPlatnika_), QString::number(s.IdRachunku), Polecenie, true, 1, nullptr)
                 .toInt();
    }
    if (id < 1) {
        s.IdRachunku = 0;
        s.Rachunek.clear();
    } else {
        s.IdRachunku = id;
        s.Rachunek = PobierzNumerRachunku(Polaczenie(), id, typPlatnika_);
    }
    PokazTyp();
}

// Lets the user choose the firm's own account. In PIT mode with no account shown it only tells the
// user where the account is set, and opens no list.
void TFDokumentFinansowy::BRachunekClick()
{
    if (ERachunek->text().isEmpty() && trybWyboru_ == u"PIT") {
        PokazKomunikat(QStringLiteral("Musisz wybrać rachunek do rozliczania podatku dochodowego z poziomu edycji danych "
                                      "udziałowca."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    // idFirmy_ can be negative, because WczytajRekord keeps a negated firm, so the absolute value
    // is used: -3 gives F3.
    ParametrListy = QStringLiteral("F") + QString::number(std::abs(idFirmy_));
    // The apostrophes are part of the parameter's value.
    TListaParametrow::Dodaj(QStringLiteral("DataDokumentu"),
                            u'\'' + EData->date().toString(QStringLiteral("yyyyMMdd")) + u'\'');
    const int id = SelectFromBrowser(TypListyRachunkow(QStringLiteral("F")), QString::number(idRachunkuFirmy_), Polecenie,
                                     true, 1, nullptr)
                       .toInt();
    // Without a valid pick both the id and the shown number stay unchanged, so the two cannot
    // drift apart.
    if (id > 0) {
        idRachunkuFirmy_ = id;
        ERachunek->setText(PobierzNumerRachunku(Polaczenie(), id, QStringLiteral("F")));
    }
}

// Refreshes the address and account after idFirmy_ is set. Only an account id of 0 asks for the
// firm's default; a negative id skips that search and leaves the box empty, which PrepareForm uses
// in PIT mode.
void TFDokumentFinansowy::FirmyCBChange()
{
    const QDate miesiac = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    adresFirmy_ = AdresSiedzibyFirmy(Polaczenie(), idFirmy_, miesiac);
    if (idRachunkuFirmy_ == 0)
        idRachunkuFirmy_ = IdRachunkuStrony(idFirmy_, QStringLiteral("F"), false, QDate());
    ERachunek->setText(idRachunkuFirmy_ > 0 ? PobierzNumerRachunku(Polaczenie(), idRachunkuFirmy_, QStringLiteral("F"))
                                            : QString());
}

// Completes the payee slots after loading. Slot 1, type U, gets a default office even when another
// type is active, so it is ready if the user switches to it. It must run after the document is
// read, because it fills only what is still missing.
void TFDokumentFinansowy::UstawDomyslnyUrzad()
{
    Slot& urzad = sloty_[1];
    if (urzad.Id == 0) {
        const QDate miesiac = AktualnyMiesiac.isValid() ? QDate(AktualnyMiesiac.year(), AktualnyMiesiac.month(), 1)
                                                        : QDate::currentDate();
        const TUrzadDomyslny u = DomyslnyUrzad(Polaczenie(), kontekstWyboru_, idFirmy_, AktualnaFirma.OsobaFizyczna != 0,
                                               AktualnyUdzialowiec.Id, miesiac);
        urzad.Id = u.Id;
        urzad.Nazwa = u.Nazwa;
    }
    // K is the type used when neither the caller nor the document gave one.
    if (typPlatnika_.isEmpty())
        typPlatnika_ = QStringLiteral("K");
    // BPlatnikClick works on the active type, so U is made active for the call and the real type
    // is put back afterwards. The PokazTyp at the end then redraws the form for the real type.
    const QString typ = typPlatnika_;
    if ((typ == u"K" || typ == u"U") && urzad.Id > 0 && urzad.Rachunek.isEmpty()) {
        // The office's default account is taken as a pick of the office; an
        // account the document already holds stays.
        typPlatnika_ = QStringLiteral("U");
        BPlatnikClick(false);
        typPlatnika_ = typ;
    }
    // Covers a payee known only by its id. One that already has a name is not reloaded, since that
    // would replace its account with the default.
    if (typ != u"U" && typ != u"W" && Biezacy().Id > 0 && Biezacy().Nazwa.isEmpty())
        BPlatnikClick(false);
    PokazTyp();
}

// Copies a stored document into the form, either for editing or as the pattern for a new one. In a
// copy, the date is taken over only if the option says so, and the description and title are not
// copied at all.
void TFDokumentFinansowy::WczytajRekord(const TDokumentFinansowy& d, bool edycja, const TNowyDokumentFinansowy& n)
{
    if (edycja || OpcjeIni.DodanieKopiujeDaty)
        EData->setDate(d.Data.isValid() ? d.Data : QDate::currentDate());
    lista_.Tryb = 0;
    typPlatnika_ = d.TypPlatnika.trimmed();
    // With an unknown payee type the firm and account set earlier by PrepareForm remain in force.
    const int i = IndeksTypuPlatnika(typPlatnika_);
    if (i >= 0) {
        Slot& s = sloty_[i];
        s.Id = d.IdPlatnika;
        // A buffer's document keeps its negated firm.
        idFirmy_ = d.IdFirmy;
        // A negative account id carries a firm instead of an account: -7 means firm 7 with no
        // account chosen.
        if (d.IdRachunku < 0) {
            idFirmy_ = -d.IdRachunku;
            idRachunkuFirmy_ = 0;
        } else {
            idRachunkuFirmy_ = d.IdRachunku;
        }
        s.Rachunek = d.NrRachunkuPlatnika;
        s.Adres = d.AdresPlatnika;
        // The payee's name is taken from the current data for the document's date; the name stored
        // in the document serves only when the payee is not found.
        const TPlatnikDokumentu p = WczytajPlatnika(Polaczenie(), typPlatnika_, d.IdPlatnika, d.Data);
        s.Nazwa = p.Znaleziony ? p.Nazwa : d.NazwaPlatnika;
    }
    WczytajCiagPodatkowy(d.CiagPodatkowy.value_or(QString()));
    ENumer->setText(d.Numer);
    // An amount handed over by the caller wins over that of the copied document. When editing, n
    // is empty, so the document's own amount is used.
    EKwota->UstawKwote(n.Kwota != Currency() ? n.Kwota : d.Kwota);
    if (n.Kwota == Currency())
        rachunekUrzedu_.clear();
    // The value in memory is the fallback for a missing setting. Only "1" switches printing on.
    if (edycja) {
        DF_DrukujPoAktualizacji = UserIni.ReadString(QStringLiteral("Inne"), QStringLiteral("DF_DrukujPoAktualizacji"),
                                                     DF_DrukujPoAktualizacji ? QStringLiteral("1") : QStringLiteral("0"))
                                      .trimmed() == u"1";
        CDrukuj->setChecked(DF_DrukujPoAktualizacji);
        CDrukuj->setText(QStringLiteral("Drukuj po aktualizacji"));
        EOpis->setText(d.Opis);
        ETytulem->setText(d.Tytulem);
    }
    ERachunek->setText(idRachunkuFirmy_ > 0 ? PobierzNumerRachunku(Polaczenie(), idRachunkuFirmy_, QStringLiteral("F"))
                                            : QString());
    nazwaFirmy_ = AktualnaFirma.NazwaPelna;
    // The address is the one valid on the document's date, so an older document keeps the address
    // of its time.
    adresFirmy_ = AdresFirmyNaDzien(d.Data, AktualnaFirma.Id).AdresPelny;
    // The list is rebuilt in mode 0 first, as the type can be selected only from a list that is
    // already filled.
    UstawListeTypow(0);
    UstawTypDokumentu(d.IdTypu);
    PokazTyp();
}

// Loads the whole state of the form for adding, copying or editing. The order matters: the firm,
// date and payee id come first, because the account and payee lookups use them; then the fields;
// then the default office; and last the settlements, which need the amount and type.
void TFDokumentFinansowy::PrepareForm(bool)
{
    // The caller's prepared values are fetched only when adding. In edit mode an empty structure
    // is used, so its zero amount and empty lists change nothing.
    const TNowyDokumentFinansowy n = trybEdycji() == TrybDodawania ? WezNowyDokumentFinansowy() : TNowyDokumentFinansowy{};
    stalaLista_ = n.StalaListaTypow;
    kontekstWyboru_ = n.KontekstWyboru;
    // Holds either PIT or nothing, while kontekstWyboru_ keeps the caller's full value for the
    // default office.
    trybWyboru_ = n.KontekstWyboru == u"PIT" ? n.KontekstWyboru : QString();
    zPoziomuRejestru_ = n.ZPoziomuRejestru || PobierzParametr(QStringLiteral("RozliczanieZPoziomuRejestru")).toBool();
    // Clears what an earlier document left in the slots and type list.
    sloty_ = {};
    lista_ = {};
    auto& c = Polaczenie();
    // Zero means there is no current row. When adding, a positive id means the new document is a
    // copy of that row.
    const int idRekordu = Rekord && !Rekord->Eof() ? Rekord->Field(0).AsInteger() : 0;
    if (trybEdycji() == TrybDodawania) {
        setWindowTitle(QStringLiteral("Nowy dokument finansowy"));
        // The id is known before anything is saved, so settlement rows can already point to the
        // new document. That is also why done has to remove them when the form is cancelled.
        UstawIdObiektu(NoweRekordy.IdDokumentuFinansowego);
        typPlatnika_ = n.TypPlatnika;
        if (const int i = IndeksTypuPlatnika(typPlatnika_); i >= 0)
            sloty_[i].Id = n.IdPlatnika;
        ENumer->clear();
        EData->setDate(n.Data.isValid() ? n.Data : QDate::currentDate());
        idFirmy_ = AktualnaFirma.Id;
        // Depending on the option, the account is chosen by the document's date or without one.
        // EData has to be set above for this.
        idRachunkuFirmy_ = OpcjeIni.KontoFirmyWgDaty != 0 ? RachunekFirmyNaDzien(idFirmy_, true, EData->date())
                                                         : RachunekFirmyNaDzien(idFirmy_, false, QDate());
        nazwaFirmy_ = AktualnaFirma.NazwaPelna;
        // In PIT mode the account comes from the current partner's record and not from the firm. A
        // positive id is an account, and its owner becomes the document's firm.
        if (trybWyboru_ == u"PIT") {
            auto r = c.exec(QStringLiteral("select COALESCE(ID_KONTA_FIRMY_DLA_PIT5, 0) from RV_UDZIALOWIEC where ID = :id"),
                            QVariantMap{{QStringLiteral("id"), AktualnyUdzialowiec.Id}});
            idRachunkuFirmy_ = r.eof() ? 0 : r.value(0).toInt();
            r = {};
            if (idRachunkuFirmy_ > 0) {
                r = c.exec(QStringLiteral("select f.ID_FIRMY, f.NAZWA_PELNA from RACHUNEK_FIRMY r join FIRMA f on "
                                          "f.ID_FIRMY = r.ID_FIRMY where r.ID_RACHUNKU = :id"),
                           QVariantMap{{QStringLiteral("id"), idRachunkuFirmy_}});
                if (!r.eof()) {
                    idFirmy_ = r.value(0).toInt();
                    nazwaFirmy_ = r.value(1).toString();
                }
            } else {
                // A negative id stands for a firm, so -7 selects firm 7, while 0 keeps the current
                // firm. The account then becomes -1 to stop FirmyCBChange from putting in the
                // firm's default account.
                idFirmy_ = std::abs(idRachunkuFirmy_) > 0 ? std::abs(idRachunkuFirmy_) : idFirmy_;
                idRachunkuFirmy_ = -1;
            }
        }
        FirmyCBChange();
        // The -1 has done its work in FirmyCBChange. From here on 0 means that no account is
        // chosen.
        if (idRachunkuFirmy_ < 0) {
            idRachunkuFirmy_ = 0;
            ERachunek->clear();
        }
        EKwota->UstawKwote(n.Kwota);
        EOpis->setText(n.Opis);
        ETytulem->setText(n.Tytulem);
        rachunekUrzedu_ = n.RachunekUrzedu;
        // A tax string from the caller has priority; otherwise the fields are preset for the
        // working month, or for today when none is set.
        if (!n.CiagPodatkowy.isEmpty()) {
            WczytajCiagPodatkowy(n.CiagPodatkowy);
        } else {
            const TCiagPodatkowy d = TCiagPodatkowy::NaMiesiac(AktualnyMiesiac.isValid() ? AktualnyMiesiac
                                                                                          : QDate::currentDate());
            WczytajCiagPodatkowy(d.Zbuduj());
        }
        // The mode is derived from the requested type so that the list contains it before it is
        // selected.
        UstawListeTypow(n.IdTypu != 0 ? TListaTypow::TrybDlaTypu(n.IdTypu) : 0);
        if (n.IdTypu != 0)
            UstawTypDokumentu(n.IdTypu);
        if (typPlatnika_.isEmpty())
            typPlatnika_ = QStringLiteral("K");
        // A new document starts with its full amount unsettled. RozliczZapisy below passes this
        // value on before PrzeliczPozostalo has run.
        pozostalo_ = n.Kwota;
        DF_DrukujPoDodaniu = UserIni.ReadString(QStringLiteral("Inne"), QStringLiteral("DF_DrukujPoDodaniu"),
                                                DF_DrukujPoDodaniu ? QStringLiteral("1") : QStringLiteral("0"))
                                 .trimmed() == u"1";
        CDrukuj->setChecked(DF_DrukujPoDodaniu);
        // The caller gives only the payee's id; this reads its name, address and default account.
        if (!typPlatnika_.isEmpty() && Biezacy().Id != 0)
            BPlatnikClick(false);
        if (idRekordu > 0) {
            // Adding by copying the current row: its fields but neither its
            // description nor its title.
            const TDokumentFinansowy wzor = WczytajDokument(c, idRekordu);
            WczytajRekord(wzor, false, n);
        }
    } else {
        setWindowTitle(QStringLiteral("Zmiana danych na dokumencie finansowym"));
        UstawIdObiektu(idRekordu);
        idFirmy_ = AktualnaFirma.Id;
        // Starts with no account; WczytajRekord then sets the document's own.
        idRachunkuFirmy_ = 0;
        const TDokumentFinansowy d = WczytajDokument(c, idRekordu);
        WczytajRekord(d, true, n);
        // Kept so that BOKClick can check the date before the edit as well as the new one.
        staraData_ = d.Data;
    }
    UstawDomyslnyUrzad();
    PageControl->setCurrentWidget(TabGlowne);
    if (trybEdycji() == TrybDodawania)
        ETypOperacji->setFocus();
    else
        EData->setFocus();
    // Entries handed over by the caller are settled before the refresh, so the grid and the locked
    // controls already take them into account.
    if (trybEdycji() == TrybDodawania && !n.ZapisyDoRozliczenia.isEmpty())
        RozliczZapisy(n.ZapisyDoRozliczenia);
    OdswiezRozrachunki();
    PrzeliczPozostalo(false);
}

// Recomputes what is left to settle and shows it. With ustawKwote the amount is first set to the
// sum of the settlements: rows of 120.00 and 80.00 give 200.00. The sign is dropped, so a sum of
// -200.00 also gives 200.00, and no rows give zero.
void TFDokumentFinansowy::PrzeliczPozostalo(bool ustawKwote)
{
    auto& c = Polaczenie();
    if (ustawKwote) {
        auto r = c.exec(QStringLiteral("select cast(COALESCE(sum(KWOTA), 0) as bigint) from RV_ROZRACHUNEK where "
                                       "ID_DOKUMENTU_FINANSOWEGO = :id"),
                        QVariantMap{{QStringLiteral("id"), PobierzIdObiektu()}});
        EKwota->UstawKwote(Currency::fromRaw(r.eof() ? 0 : r.value(0).toLongLong()).abs());
    }
    pozostalo_ = PozostaloDokumentu(c, PobierzIdObiektu(), PobierzTypDokumentu(), EKwota->Kwota());
    LPozostalo->setText(FormatujKwote(pozostalo_));
}

// Rebuilds the grid from the database, then adjusts the type list and locks or frees the controls.
// It has to follow every insert or delete of settlement rows, since the grid is the only thing
// that sets maRozrachunki_.
void TFDokumentFinansowy::OdswiezRozrachunki()
{
    // An earlier refresh may have disabled both buttons, so they are freed before the new rows are
    // checked.
    BWybierz->setEnabled(true);
    BUsun->setEnabled(true);
    GridRozrachunki->setRowCount(0);
    auto r = Polaczenie().exec(QStringLiteral("select r.ID, z.ID, z.NR_DOKUMENTU, z.DATA_WYSTAWIENIA_FAKTURY, z.WARTOSC, "
                                              "z.POZOSTALO, r.KWOTA, r.AUTO from RV_ROZRACHUNEK r join RV_ZAPIS z on z.ID = "
                                              "r.ID_ZAPISU where r.ID_DOKUMENTU_FINANSOWEGO = :id order by r.ID"),
                               QVariantMap{{QStringLiteral("id"), PobierzIdObiektu()}});
    for (; !r.eof(); r.next()) {
        const int w = GridRozrachunki->rowCount();
        GridRozrachunki->insertRow(w);
        auto* pierwsza = new QTableWidgetItem(r.value(2).toString());
        // The first cell carries the settlement id, which BDelClick uses for deleting, and next to
        // it the AUTO flag tested at the end.
        pierwsza->setData(Qt::UserRole, r.value(0));
        pierwsza->setData(Qt::UserRole + 1, r.value(7).toInt() != 0);
        GridRozrachunki->setItem(w, 0, pierwsza);
        GridRozrachunki->setItem(w, 1, new QTableWidgetItem(r.value(3).toDate().toString(QStringLiteral("yyyy-MM-dd"))));
        // Query columns 4, 5 and 6 go to grid columns 2, 3 and 4, in the order of the headers.
        for (int k : {4, 5, 6})
            GridRozrachunki->setItem(w, k - 2, new QTableWidgetItem(FormatujKwote(Currency::fromStored(r.value(k)))));
    }
    maRozrachunki_ = GridRozrachunki->rowCount() > 0;
    // Without settlements the full list of mode 0 returns, unless the caller fixed the list or the
    // tax tab is visible. With settlements the list narrows to one group: type 102 gives mode 1
    // and type 83 gives mode 2. A mode that is already narrowed is left alone.
    if (!maRozrachunki_) {
        if (lista_.Tryb != 0 && !PageControl->isTabVisible(PageControl->indexOf(TabPodatkowy)) && !stalaLista_)
            UstawListeTypow(0);
    } else if (lista_.Tryb == 0) {
        UstawListeTypow(PobierzTypDokumentu() > 99 ? 1 : 2);
    }
    // The existing settlements were made for this payee, amount and type, so these cannot be
    // changed until the last row is deleted.
    for (QWidget* w : {static_cast<QWidget*>(BPlatnik), static_cast<QWidget*>(EKwota), GTyp,
                       static_cast<QWidget*>(ETypOperacji)})
        w->setEnabled(!maRozrachunki_);
    for (QRadioButton* b : BTyp)
        b->setEnabled(!maRozrachunki_);
    if (maRozrachunki_) {
        GridRozrachunki->setCurrentCell(0, 0);
        // The flag of the first row, the one with the lowest id, decides for the whole document:
        // if it is set, rows can be neither added nor deleted by hand.
        if (GridRozrachunki->item(0, 0)->data(Qt::UserRole + 1).toBool()) {
            BWybierz->setEnabled(false);
            BUsun->setEnabled(false);
        }
    }
}

// Settles the given entries against the document as it stands on screen, since a new one is not
// saved yet. pozostalo_ must be up to date, so BWybierzClick recalculates it first.
void TFDokumentFinansowy::RozliczZapisy(const QList<int>& zapisy)
{
    TRozliczenieDokumentu d;
    d.IdDokumentu = PobierzIdObiektu();
    d.IdFirmy = idFirmy_;
    d.IdTypu = PobierzTypDokumentu();
    d.Numer = ENumer->text();
    d.Kwota = EKwota->Kwota();
    d.Pozostalo = pozostalo_;
    // The finance prefix is required: this method has the same name and would hide the function.
    finance::RozliczZapisy(Polaczenie(), d, zapisy, zPoziomuRejestru_, LimitBlokadySekund);
}

// Lets the user pick open entries and settles them at once. The remaining amount is recalculated
// first, because the amount may have been edited since the last time.
void TFDokumentFinansowy::BWybierzClick()
{
    PrzeliczPozostalo(false);
    if (pozostalo_ == Currency()) {
        PokazKomunikat(QStringLiteral("Kwota 'pozostało do rozliczenia' jest równa zero"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    // The browser gets its conditions through this shared object, so all three values must be set
    // before it opens. The direction is the list's mode, or is derived from the type when the mode
    // is 0.
    book::WyborRozrachunkow.KwotaDoRozliczenia = pozostalo_;
    book::WyborRozrachunkow.KierunekRozliczenia = lista_.Tryb != 0 ? lista_.Tryb : KierunekTypu(PobierzTypDokumentu());
    book::WyborRozrachunkow.TypKontrahentaRozliczenia = typPlatnika_;
    QStringList wybrane;
    const QString jeden = SelectFromBrowser(book::TypWyboruRozrachunkow, QStringLiteral("0"), Polecenie, true,
                                            Biezacy().Id, &wybrane);
    // Several marked rows come back in wybrane and a single pick only as the return value. Both
    // "0" and an empty string mean that nothing was picked.
    if (wybrane.isEmpty() && jeden != QLatin1String("0") && !jeden.isEmpty())
        wybrane << jeden;
    // Settling needs at least one entry and a remainder above zero.
    if (wybrane.isEmpty() || pozostalo_ <= Currency())
        return;
    RozliczZapisy(book::LiczbyListy(wybrane.join(u',')));
    OdswiezRozrachunki();
    PrzeliczPozostalo(false);
}

// Deletes the selected settlement in the database straight away, not on saving. The refresh
// afterwards unlocks the payee, amount and type if it was the last row.
void TFDokumentFinansowy::BDelClick()
{
    // The current row is -1 when the grid is empty.
    const int w = GridRozrachunki->currentRow();
    if (w < 0)
        return;
    Polaczenie().exec(QStringLiteral("delete from RV_ROZRACHUNEK where ID = :id"),
                      QVariantMap{{QStringLiteral("id"), GridRozrachunki->item(w, 0)->data(Qt::UserRole)}});
    OdswiezRozrachunki();
    PrzeliczPozostalo(false);
}

// Prints what is on screen, including changes not yet saved. Name and account go through
// bezWyboru, so the placeholder is not printed.
void TFDokumentFinansowy::BDrukujClick()
{
    TDokumentFinansowy d;
    d.NazwaPlatnika = bezWyboru(EPlatnik->text());
    d.AdresPlatnika = EAdresPlatnika->text();
    d.NrRachunkuPlatnika = bezWyboru(ERachunekPlatnika->text());
    d.Kwota = EKwota->Kwota();
    d.Tytulem = ETytulem->text();
    d.TypPlatnika = typPlatnika_;
    d.Data = EData->date();
    // Only the trailing blanks go: an empty NIP's leading ones keep every
    // field in its box.
    QString ciag = ZbudujCiagPodatkowy();
    while (ciag.endsWith(u' '))
        ciag.chop(1);
    d.CiagPodatkowy = ciag;
    DrukujZFormularza(d, {nazwaFirmy_, adresFirmy_, ERachunek->text()}, lista_.Pozycja, this);
}

// Checks the document before it is saved. Returning normally means it is accepted; a problem is
// reported by an exception that carries the message and the control to blame.
void TFDokumentFinansowy::BOKClick()
{
    TDaneDoSprawdzenia d;
    d.IdFirmy = AktualnaFirma.Id;
    // A new document has no earlier date, so its own date is used for both.
    d.StaraData = trybEdycji() == TrybEdycji ? staraData_ : EData->date();
    d.Data = EData->date();
    d.Kwota = EKwota->Kwota();
    d.NazwaPlatnika = EPlatnik->text();
    d.Tytulem = ETytulem->text();
    d.IdTypu = PobierzTypDokumentu();
    d.IdRachunku = idRachunkuFirmy_;
    d.RachunekPlatnika = ERachunekPlatnika->text();
    d.ZeZestawienia = DF_ZeZestawienia;
    // Each result is matched to the control the user has to correct. For the read-only fields that
    // is the pick button, since the box itself cannot be edited.
    const TWynikSprawdzenia w = SprawdzDokument(d);
    QWidget* gdzie = nullptr;
    switch (w.Wynik) {
    case WynikSprawdzenia::Dobrze: return;
    case WynikSprawdzenia::Blokada: gdzie = EData; break;
    case WynikSprawdzenia::Kwota: gdzie = EKwota; break;
    case WynikSprawdzenia::Odbiorca: gdzie = BPlatnik; break;
    case WynikSprawdzenia::Tytul: gdzie = ETytulem; break;
    case WynikSprawdzenia::Typ: gdzie = ETypOperacji; break;
    case WynikSprawdzenia::RachunekFirmy: gdzie = BRachunek; break;
    case WynikSprawdzenia::RachunekOdbiorcy: gdzie = BRachunekPlatnika; break;
    }
    throw EMessOut(gdzie, TabGlowne, w.Komunikat, QString(), 0);
}

// Collects the fields into a record and saves it, then refreshes the open browsers, remembers the
// print choice and writes history. The command passed in is not used, because ZapiszDokument does
// the writing.
void TFDokumentFinansowy::ApplyChanges(TCommand&)
{
    auto& c = Polaczenie();
    TDokumentFinansowy d;
    d.Id = PobierzIdObiektu();
    d.IdFirmy = idFirmy_;
    d.IdPlatnika = Biezacy().Id;
    d.TypPlatnika = typPlatnika_;
    d.Data = EData->date();
    d.IdRachunku = idRachunkuFirmy_;
    d.NrRachunkuPlatnika = bezWyboru(ERachunekPlatnika->text());
    d.Kwota = EKwota->Kwota();
    d.Opis = EOpis->text();
    d.Tytulem = ETytulem->text();
    d.AdresPlatnika = EAdresPlatnika->text();
    d.NazwaPlatnika = bezWyboru(EPlatnik->text());
    d.IdTypu = PobierzTypDokumentu();
    d.Numer = ENumer->text();
    // For payees other than type U the tab is hidden and the value stays unset, even though the
    // tax fields may hold preset text.
    if (PageControl->isTabVisible(PageControl->indexOf(TabPodatkowy)))
        d.CiagPodatkowy = ZbudujCiagPodatkowy();
    ZapiszDokument(c, d);
    // Switched off once the record has been written by ZapiszDokument.
    WykonajPolecenie = false;
    TZbiorTypow typy;
    for (int t : {8, 102, 112, 113, 83, 93})
        typy.Dodaj(t);
    RefreshBrowsers(typy, false);
    (trybEdycji() == TrybDodawania ? DF_DrukujPoDodaniu : DF_DrukujPoAktualizacji) = CDrukuj->isChecked();
    // The choice is kept both in memory and in the user's settings, with separate keys for adding
    // and editing, so each mode remembers its own. PrepareForm and WczytajRekord read them back.
    UserIni.WriteString(QStringLiteral("Inne"),
                        trybEdycji() == TrybDodawania ? QStringLiteral("DF_DrukujPoDodaniu")
                                                      : QStringLiteral("DF_DrukujPoAktualizacji"),
                        CDrukuj->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    UstawDF_Drukuj(CDrukuj->isChecked());
    if (OpcjeProgramu.Monitorowany(TypDokumentuFinansowego)) {
        // The image is taken from the form itself, so it must be made while the controls still
        // hold the saved values.
        const TObrazFormatki obraz(*this);
        DodajHistorie(*DataM, TypDokumentuFinansowego, trybEdycji(), d.Id, d.Numer, AktualnaFirma.Id, 0,
                      AktualnaFirma.Nazwa, &obraz);
    }
    // BOKClick passes this flag to the check, so it is reset after saving and does not carry over
    // to the next document.
    DF_ZeZestawienia = false;
}

void TFDokumentFinansowy::done(int r)
{
    // A new document given up leaves neither its reserved row nor its
    // settlement rows behind, even outside a transaction.
    if (r != mrOk && trybEdycji() == TrybDodawania && PobierzIdObiektu() > 0 && isVisible())
        WykonajZKomunikatem([this] {
            const QVariantMap id{{QStringLiteral("id"), PobierzIdObiektu()}};
            // Settlement rows go first, because they refer to the document's row by its id.
            Polaczenie().exec(QStringLiteral("delete from RV_ROZRACHUNEK where ID_DOKUMENTU_FINANSOWEGO = :id"), id);
            Polaczenie().exec(QStringLiteral("delete from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :id"), id);
        });
    // The base class closes the form last, since the test above needs it to be still visible.
    TFFormatkaEdit::done(r);
}

} // namespace qx::finance_ui
