// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/events/event_windows.h"
#include "core/common/text_helpers.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/classification_windows.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "platform/db/connection.h"
#include "vat/rates.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::book_ui {

using book::TZdarzenieStan;
using dictionaries_ui::Wykonaj;

namespace {

// A memo of at most 60 characters.
void ograniczDlugosc(QPlainTextEdit* e)
{
    // Pasting 75 characters leaves 60. This slot is connected before the form's own textChanged
    // slots, and Qt calls slots in connection order, so those already read the shortened text.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
        const QString t = e->toPlainText();
        if (t.size() <= 60)
            return;
        // Without the block, setPlainText would emit textChanged again from inside its own
        // handler. It also moves the cursor to the start, hence the move to the end.
        const QSignalBlocker b(e);
        e->setPlainText(UtnijTekst(t, 60));
        e->moveCursor(QTextCursor::End);
    });
}

// Brings a combo in line with the state without reporting a change, since currentIndexChanged
// would lead back to pokaz. The list is rebuilt only if its texts differ; the index is set in both
// cases because clearing and refilling alter it. An index of -1 leaves nothing selected.
void ustawPozycje(QComboBox* c, const QStringList& pozycje, int indeks)
{
    const QSignalBlocker b(c);
    QStringList dotad;
    for (int i = 0; i < c->count(); ++i)
        dotad << c->itemText(i);
    if (dotad != pozycje) {
        c->clear();
        c->addItems(pozycje);
    }
    c->setCurrentIndex(indeks);
}

} // namespace

// Builds the tabs and ties the inputs to stan_, the object that holds the event's values and
// rules. A change by the user is written to stan_, and pokaz then shows what the rules made of it.
// PrepareForm creates and fills stan_, and ApplyChanges turns it into command parameters. Signals
// are connected after the controls are built, so filling the fixed lists here triggers no handler.
TFZdarzenie::TFZdarzenie(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FZdarzenie"));
    dictionaries_ui::UstawEtykieteNaglowka(this, QStringLiteral("Zdarzenie gospodarcze"));
    auto* uklad = new QVBoxLayout(Klient);
    PageControl = new QTabWidget(Klient);
    uklad->addWidget(PageControl);

    TabPodstawowe = new QWidget(PageControl);
    auto* f = new QFormLayout(TabPodstawowe);
    EOpis = new QPlainTextEdit(TabPodstawowe);
    EOpis->setObjectName(QStringLiteral("EOpis"));
    EOpis->setFixedHeight(48);
    EOpis->installEventFilter(this);
    ograniczDlugosc(EOpis);
    LKolumna = new QLabel(QStringLiteral("Kolumna księgi"), TabPodstawowe);
    CKolumna = new QComboBox(TabPodstawowe);
    CKolumna->setObjectName(QStringLiteral("CKolumna"));
    CTypVAT = new QComboBox(TabPodstawowe);
    CTypVAT->setObjectName(QStringLiteral("CTypVAT"));
    EUwagi = new QPlainTextEdit(TabPodstawowe);
    EUwagi->setObjectName(QStringLiteral("EUwagi"));
    EUwagi->setFixedHeight(48);
    ograniczDlugosc(EUwagi);
    f->addRow(QStringLiteral("Opis"), EOpis);
    f->addRow(LKolumna, CKolumna);
    f->addRow(QStringLiteral("Typ VAT"), CTypVAT);
    f->addRow(QStringLiteral("Własne uwagi"), EUwagi);
    PageControl->addTab(TabPodstawowe, QStringLiteral("&Podstawowe"));

    TabVAT = new QWidget(PageControl);
    auto* v = new QFormLayout(TabVAT);
    CStawkaVAT = new QComboBox(TabVAT);
    CStawkaVAT->setObjectName(QStringLiteral("CStawkaVAT"));
    v->addRow(QStringLiteral("Stawka VAT"), CStawkaVAT);
    auto* dokument = new QGroupBox(QStringLiteral(" Dokument "), TabVAT);
    auto* d = new QHBoxLayout(dokument);
    BPierwotny = new QRadioButton(QStringLiteral("Pierwotny"), dokument);
    BKorygujacy = new QRadioButton(QStringLiteral("Korygujący"), dokument);
    d->addWidget(BPierwotny);
    d->addWidget(BKorygujacy);
    v->addRow(dokument);
    COdliczenieVAT = new QComboBox(TabVAT);
    COdliczenieVAT->setObjectName(QStringLiteral("COdliczenieVAT"));
    // The position on this list is the stored value: ZmianaOdliczenia receives the index and pokaz
    // selects by s.Odliczenie. "Bez odliczenia" is 2, so new items belong at the end.
    COdliczenieVAT->addItems({QStringLiteral("Całkowite"), QStringLiteral("Proporcjonalne"),
                              QStringLiteral("Bez odliczenia"), QStringLiteral("Bez odliczenia - paliwo"),
                              QStringLiteral("Bez odliczenia - pojazdy")});
    v->addRow(QStringLiteral("Odliczenie VAT"), COdliczenieVAT);
    auto* kwota = new QGroupBox(QStringLiteral(" Kwota w KPiR "), TabVAT);
    auto* k = new QHBoxLayout(kwota);
    BNetto = new QRadioButton(QStringLiteral("Netto"), kwota);
    BBrutto = new QRadioButton(QStringLiteral("Brutto"), kwota);
    k->addWidget(BNetto);
    k->addWidget(BBrutto);
    v->addRow(kwota);
    PageControl->addTab(TabVAT, QStringLiteral("&VAT"));

    TabKlasyfikacje = new QWidget(PageControl);
    auto* kl = new QVBoxLayout(TabKlasyfikacje);
    FrKlasyfikacje = new dictionaries_ui::TFrKlasyfikacje(TabKlasyfikacje);
    FrKlasyfikacje->setObjectName(QStringLiteral("FrKlasyfikacje"));
    // Lets eventFilter catch Enter in the list before the list handles it.
    FrKlasyfikacje->Kategorie->installEventFilter(this);
    kl->addWidget(FrKlasyfikacje);
    PageControl->addTab(TabKlasyfikacje, QStringLiteral("&Klasyfikacje"));

    TabPlatnosci = new QWidget(PageControl);
    auto* p = new QVBoxLayout(TabPlatnosci);
    CNie_Rozliczaj = new QCheckBox(QStringLiteral("Nie podlega rozliczaniu"), TabPlatnosci);
    CNie_Rozliczaj->setObjectName(QStringLiteral("CNie_Rozliczaj"));
    CZaplacono = new QCheckBox(QStringLiteral("Zapłacono przy odbiorze"), TabPlatnosci);
    CZaplacono->setObjectName(QStringLiteral("CZaplacono"));
    auto* termin = new QHBoxLayout;
    ETermin = new QSpinBox(TabPlatnosci);
    ETermin->setObjectName(QStringLiteral("ETermin"));
    // A spin box ends at 99 by default, so a term of 120 days would be shown and then saved as 99.
    ETermin->setRange(0, 9999);
    termin->addWidget(new QLabel(QStringLiteral("Termin Płatności"), TabPlatnosci));
    termin->addWidget(ETermin);
    termin->addWidget(new QLabel(QStringLiteral("dni"), TabPlatnosci));
    termin->addStretch(1);
    p->addWidget(CNie_Rozliczaj);
    p->addWidget(CZaplacono);
    p->addLayout(termin);
    p->addStretch(1);
    PageControl->addTab(TabPlatnosci, QStringLiteral("&Płatności"));

    TabKontrahent = new QWidget(PageControl);
    auto* kt = new QVBoxLayout(TabKontrahent);
    auto* grupa = new QGroupBox(QStringLiteral(" Domyślny Kontrahent "), TabKontrahent);
    auto* g = new QVBoxLayout(grupa);
    FrKontrahent = new dictionaries_ui::TFrKontrahent(grupa);
    FrKontrahent->setObjectName(QStringLiteral("FrKontrahent"));
    g->addWidget(FrKontrahent);
    kt->addWidget(grupa);
    kt->addStretch(1);
    PageControl->addTab(TabKontrahent, QStringLiteral("Kontrahent"));
    // Picked only: NIP, name and address are never typed here.
    FrKontrahent->EdycjaPol = false;
    FrKontrahent->UstawEdycjePol(false);

    // ApplyChanges fills whichever of the two commands it is given, matching parameters by name.
    InsertCommand = book::DodanieZdarzenia();
    UpdateCommand = book::ZmianaZdarzenia();

    // Wraps a change: the work goes first and pokaz follows, so locks and lists that depend on the
    // new value are refreshed at once. Before PrepareForm there is no state and the signal is
    // ignored.
    const auto zmiana = [this](const std::function<void()>& praca) {
        Wykonaj([this, praca] {
            if (!stan_)
                return;
            praca();
            pokaz();
        });
    };
    connect(EOpis, &QPlainTextEdit::textChanged, this, [this, zmiana] { zmiana([this] { EOpisChange(true); }); });
    connect(EUwagi, &QPlainTextEdit::textChanged, this,
            [this, zmiana] { zmiana([this] { stan_->Uwagi = EUwagi->toPlainText(); }); });
    connect(CKolumna, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, zmiana] { zmiana([this] { CKolumnaChange(); }); });
    connect(CTypVAT, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, zmiana] { zmiana([this] { CTypVATChange(); }); });
    connect(CStawkaVAT, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, zmiana] { zmiana([this] { stan_->ZmianaStawki(CStawkaVAT->currentText()); }); });
    connect(COdliczenieVAT, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, zmiana] { zmiana([this] { COdliczenieVATChange(); }); });
    // One button of the pair is enough, because choosing "Pierwotny" unchecks this one and toggled
    // fires then too. The same holds for BBrutto below.
    connect(BKorygujacy, &QRadioButton::toggled, this,
            [this, zmiana] { zmiana([this] { stan_->Korygujacy = BKorygujacy->isChecked(); }); });
    connect(BBrutto, &QRadioButton::toggled, this,
            [this, zmiana] { zmiana([this] { stan_->Brutto = BBrutto->isChecked(); }); });
    connect(CNie_Rozliczaj, &QCheckBox::clicked, this, [this, zmiana] { zmiana([this] { CNie_RozliczajClick(); }); });
    connect(CZaplacono, &QCheckBox::clicked, this, [this, zmiana] { zmiana([this] { CZaplaconoClick(); }); });
    // Stores the number during typing without applying rules or refreshing. Typing 14 stores 1 and
    // then 14; ZmianaTerminu is left to editingFinished and sees just the finished value.
    connect(ETermin, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int dni) {
                if (stan_)
                    stan_->Platnosci.Termin = dni;
            });
    connect(ETermin, &QSpinBox::editingFinished, this, [this, zmiana] { zmiana([this] { ETerminChange(); }); });
}

TFZdarzenie::~TFZdarzenie() = default;

// Starts from a fresh state, loads the record into it, and only then fills the controls. The id
// has to be set before the classifications are read, because they are loaded for
// PobierzIdObiektu().
void TFZdarzenie::PrepareForm(bool)
{
    const int rodzaj = AktualnaFirma.IdRodzaju;
    // Replaces any state left from an earlier use of the window, so no value carries over to the
    // next event.
    stan_ = std::make_unique<TZdarzenieStan>(rodzaj, NowyWzorKPiR(AktualnyRok), AktualnaFirma.PlatnikVAT);
    PageControl->setCurrentWidget(TabPodstawowe);
    EOpis->setFocus();
    bool kolumna12 = false;
    if (Tryb == TrybDodawania) {
        UstawIdObiektu(int(book::NowyIdZdarzenia(polaczenie())));
        setWindowTitle(QStringLiteral("Dodawanie nowego zdarzenia"));
        stan_->Dodawanie();
    } else {
        setWindowTitle(QStringLiteral("Edycja danych zdarzenia"));
        // An edit needs an open record, with the event's id in its first field; unlike the block
        // below, this line does not test Rekord.
        UstawIdObiektu(Rekord->Field(0).AsInteger());
    }
    // An add by copy starts from the list's current row; its id is not taken.
    if (Rekord && Rekord->Active() && !Rekord->Eof()) {
        book::ZdarzenieGospodarcze z;
        const auto pole = [this](const char* nazwa) { return Rekord->FieldByName(QString::fromLatin1(nazwa)); };
        z.Opis = pole("OPIS").AsString();
        z.Uwagi = pole("UWAGI").AsString();
        z.Kolumna = pole("KOLUMNA").AsInteger();
        z.StawkaVAT = pole("STAWKA_VAT").AsString();
        z.Korekta = pole("KOREKTA").AsInteger();
        z.OdliczenieVAT = pole("ODLICZENIE_VAT").AsInteger();
        z.NettoBrutto = pole("NETTOBRUTTO").AsInteger();
        // A NULL leaves TypVAT as the structure initialises it, so a missing type is not turned
        // into a number. ID_KONTRAHENTA is treated the same way.
        if (!pole("TYP_VAT").IsNull())
            z.TypVAT = pole("TYP_VAT").AsInteger();
        z.NieRozliczaj = pole("NIE_ROZLICZAJ").AsInteger() != 0;
        z.Termin = pole("TERMIN").AsInteger();
        if (!pole("ID_KONTRAHENTA").IsNull())
            z.IdKontrahenta = pole("ID_KONTRAHENTA").AsInteger();
        z.TypKontrahenta = pole("TYP_KONTRAHENTA").AsString();
        kolumna12 = stan_->Wczytaj(z);
    }
    if (kolumna12)
        PokazKomunikat(QStringLiteral("To zdarzenie gospodarcze posiada wpis w kolumnie numer 12 ze starego wzoru KPiR.\n"
                                      "Wybierz kolumnę do której chcesz przypisać ten wpis w nowym wzorze KPiR."),
                       QStringLiteral("Uwaga"), MB_ICONINFORMATION | MB_OK);
    // Runs with or without a loaded record, and before the controls take their values from the
    // state.
    stan_->Zakoncz();
    {
        // With signals blocked the loaded text is not handled as the user's edit. The limit of 60
        // characters hangs on the same signal, so a longer stored text appears whole until it is
        // first changed.
        const QSignalBlocker b(EOpis);
        const QSignalBlocker u(EUwagi);
        EOpis->setPlainText(stan_->Opis);
        EUwagi->setPlainText(stan_->Uwagi);
    }
    FrKontrahent->Wyczysc(false);
    // Id 0 means no default counterparty, and the frame stays as cleared above.
    if (stan_->IdKontrahenta != 0)
        FrKontrahent->WczytajZZapisu(stan_->IdKontrahenta, stan_->RodzajKontrahenta, QString(), QString(), QString());
    // The links belong to the edit's transaction.
    FrKlasyfikacje->Wczytaj([this]() -> qx::db::Connection& { return polaczenie(); },
                            QStringLiteral("RV_klasyfikacja_zdarzenia"), 0, PobierzIdObiektu());
    // The blocked signals also skipped the heading, so it is set here; false leaves the
    // description in the state alone.
    EOpisChange(false);
    qx::vat::UstawEtykietyStawekVAT(0);
    pokaz();
}

// Uses the connection of the form's command when there is one, so the new id and the links are
// handled in its transaction. Otherwise DataM must exist.
qx::db::Connection& TFZdarzenie::polaczenie() const
{
    return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

// Copies the state to the controls and needs stan_ to be set. The two memos are left out, so a
// refresh after a keystroke does not move the cursor in them.
void TFZdarzenie::pokaz()
{
    const TZdarzenieStan& s = *stan_;
    LKolumna->setText(s.EtykietaKolumny);
    ustawPozycje(CKolumna, s.Kolumny, s.IndeksKolumny);
    ustawPozycje(CTypVAT, s.TypyVAT, s.IndeksTypu);
    CTypVAT->setEnabled(s.TypVATDostepny);
    // The rate is kept as text and looked up on the current list; if it is not there, indexOf
    // gives -1 and the combo shows no choice.
    ustawPozycje(CStawkaVAT, s.Stawki, int(s.Stawki.indexOf(s.Stawka)));
    {
        const QSignalBlocker b(COdliczenieVAT);
        COdliczenieVAT->setCurrentIndex(s.Odliczenie);
    }
    // The block covers just the button being set. Checking BPierwotny unchecks BKorygujacy, whose
    // handler may then run, but it writes the false that the state already holds.
    for (QRadioButton* r : {BPierwotny, BKorygujacy, BNetto, BBrutto}) {
        const QSignalBlocker b(r);
        r->setChecked(r == BPierwotny ? !s.Korygujacy
                      : r == BKorygujacy ? s.Korygujacy
                      : r == BNetto      ? !s.Brutto
                                         : s.Brutto);
    }
    const int vat = PageControl->indexOf(TabVAT);
    PageControl->setTabEnabled(vat, s.ZakladkaVATWidoczna());
    PageControl->setTabVisible(vat, s.ZakladkaVATWidoczna());
    const QSignalBlocker b1(CNie_Rozliczaj);
    const QSignalBlocker b2(CZaplacono);
    // Without this block setValue would emit valueChanged and write the displayed number, limited
    // to 0-9999, back to the state.
    const QSignalBlocker b3(ETermin);
    CNie_Rozliczaj->setChecked(s.Platnosci.NieRozliczaj);
    CZaplacono->setChecked(s.Platnosci.Zaplacono);
    CZaplacono->setEnabled(s.Platnosci.ZaplaconoDostepne);
    ETermin->setValue(s.Platnosci.Termin);
    ETermin->setEnabled(s.Platnosci.TerminDostepny);
}

// Keeps the form's heading equal to the description's first line: "Zakup paliwa" followed by a
// second line shows "Zakup paliwa". Typed Enter is swallowed by eventFilter, but pasted text can
// still bring line breaks. The flag tells a user's change from a mere refresh of the heading.
void TFZdarzenie::EOpisChange(bool zmiana)
{
    if (zmiana)
        stan_->Opis = EOpis->toPlainText();
    const QStringList linie = EOpis->toPlainText().split(u'\n');
    LName->setText(linie.isEmpty() ? QString() : linie.first());
    LName->adjustSize();
}

// The index is valid for the state because pokaz fills the combo from s.Kolumny in the same order.
// CTypVATChange relies on s.TypyVAT in the same way.
void TFZdarzenie::CKolumnaChange()
{
    stan_->ZmianaKolumny(CKolumna->currentIndex());
}

void TFZdarzenie::CTypVATChange()
{
    stan_->ZmianaTypuVAT(CTypVAT->currentIndex());
}

void TFZdarzenie::COdliczenieVATChange()
{
    stan_->ZmianaOdliczenia(COdliczenieVAT->currentIndex());
}

// clicked comes after the box has changed, so isChecked() is the new value. The effect on the
// other payment fields is decided in Platnosci and shown by the pokaz that follows.
void TFZdarzenie::CNie_RozliczajClick()
{
    stan_->Platnosci.KlikNieRozliczaj(CNie_Rozliczaj->isChecked());
}

void TFZdarzenie::CZaplaconoClick()
{
    stan_->Platnosci.KlikZaplacono(CZaplacono->isChecked());
}

// Called when editing ends; the number itself is already in the state from valueChanged.
void TFZdarzenie::ETerminChange()
{
    stan_->Platnosci.ZmianaTerminu(ETermin->value());
}

// Takes the last values from the controls, builds the record and puts it in the command's
// parameters.
void TFZdarzenie::ApplyChanges(TCommand& p)
{
    stan_->Opis = EOpis->toPlainText();
    stan_->Uwagi = EUwagi->toPlainText();
    stan_->Platnosci.Termin = ETermin->value();
    // The counterparty frame has no change handler in this form, so its choice reaches the state
    // here.
    stan_->IdKontrahenta = FrKontrahent->IdKontrahenta();
    stan_->RodzajKontrahenta = FrKontrahent->RodzajKontrahenta;
    const book::ZdarzenieGospodarcze z = stan_->DoZapisu(PobierzIdObiektu(), AktualnaFirma.Id);
    const QVariantMap wartosci = book::ParametryZdarzenia(z);
    // A name the command does not have is skipped, which lets one map serve both the insert and
    // the update.
    for (auto i = wartosci.begin(); i != wartosci.end(); ++i)
        if (TParameter* par = p.FindParam(i.key()))
            par->Value = i.value();
    TZbiorTypow powiazane;
    powiazane.Dodaj(83);
    RefreshBrowsers(powiazane, false);
}

// The firm is passed on at each showing, so the classifications follow the firm that is current at
// that time.
void TFZdarzenie::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    FrKlasyfikacje->UstawFirme(AktualnaFirma.Id);
}

// Returning true stops the key from reaching the control. Both the main Enter and the one on the
// numeric keypad count; other keys and objects go on to the base form.
bool TFZdarzenie::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
        // The description takes no typed line breaks.
        if (o == EOpis && enter)
            return true;
        // Enter on the classifications goes on to saving.
        if (o == FrKlasyfikacje->Kategorie && enter) {
            // Moves the focus to the button without pressing it, so saving still takes a separate
            // action.
            BOK->setFocus();
            return true;
        }
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

} // namespace qx::book_ui
