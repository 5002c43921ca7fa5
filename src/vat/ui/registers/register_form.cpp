// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "vat_ui/registers/register_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::vat_ui {

using qx::vat::TDefinicjaRejestruVAT;
using qx::vat::TEdycjaDefinicjiRejestru;

// Builds the edit form for one VAT register definition and moves values between its widgets and
// the model in edycja_. A click on a box or button runs zbierz() to copy the widgets into the
// model, then a model setter where one applies, then pokaz() to draw the model back, so the model
// decides what ends up ticked and enabled. PrepareForm() fills the model from the record or starts
// a new definition, BOKClick() checks it before a save, and ApplyChanges() turns it into command
// parameters. While pokaz() writes to the widgets, pokazywanie_ makes zbierz() return at once.
TFRejestrVAT::TFRejestrVAT(QWidget* owner)
    : TFFormatkaEdit(owner), edycja_(std::make_unique<TEdycjaDefinicjiRejestru>(AktualnaFirma.IdRodzaju))
{
    setWindowTitle(QStringLiteral("Definicja rejestru VAT"));
    LabelName->setText(QStringLiteral("Nazwa rejestru VAT"));
    auto* uklad = new QVBoxLayout(Klient);
    PageControl = new QTabWidget(Klient);
    TabStruktura = new QWidget(PageControl);
    PageControl->addTab(TabStruktura, QStringLiteral("Struktura"));
    uklad->addWidget(PageControl);

    auto* v = new QVBoxLayout(TabStruktura);
    auto* nazwa = new QFormLayout;
    ENazwa = new QLineEdit(TabStruktura);
    ENazwa->setMaxLength(30);
    nazwa->addRow(QStringLiteral("Nazwa"), ENazwa);
    CWariantVAT7 = new QComboBox(TabStruktura);
    CWariantVAT7->setMaxVisibleItems(10);
    nazwa->addRow(QStringLiteral(" Powiązanie z VAT 7 "), CWariantVAT7);
    v->addLayout(nazwa);

    auto* srodek = new QHBoxLayout;
    GBPowiazania = new QGroupBox(QStringLiteral(" Powiązanie z KPiR "), TabStruktura);
    auto* p = new QVBoxLayout(GBPowiazania);
    CBKoszty = new QCheckBox(QStringLiteral("Koszty"), GBPowiazania);
    CBTowary = new QCheckBox(QStringLiteral("Towary"), GBPowiazania);
    CBSprzedaz = new QCheckBox(QStringLiteral("Sprzedaż"), GBPowiazania);
    cbMarza = new QCheckBox(QStringLiteral("VAT marża"), GBPowiazania);
    for (QCheckBox* c : {CBKoszty, CBTowary, CBSprzedaz, cbMarza})
        p->addWidget(c);
    srodek->addWidget(GBPowiazania);

    GBDokumenty = new QGroupBox(QStringLiteral(" Dokumenty "), TabStruktura);
    auto* d = new QVBoxLayout(GBDokumenty);
    CBPierwotne = new QCheckBox(QStringLiteral("Pierwotne"), GBDokumenty);
    CBKorygujace = new QCheckBox(QStringLiteral("Korygujące"), GBDokumenty);
    d->addWidget(CBPierwotne);
    d->addWidget(CBKorygujace);
    d->addStretch(1);
    srodek->addWidget(GBDokumenty);
    v->addLayout(srodek);

    GBNumeracja = new QGroupBox(QStringLiteral(" Numeracja zapisów "), TabStruktura);
    auto* n = new QGridLayout(GBNumeracja);
    BRoczna = new QRadioButton(QStringLiteral("Roczna"), GBNumeracja);
    BMiesieczna = new QRadioButton(QStringLiteral("Miesięczna/Kwartalna"), GBNumeracja);
    // Both clear for a stored mode that is neither.
    BRoczna->setAutoExclusive(false);
    BMiesieczna->setAutoExclusive(false);
    LNumerStartowy = new QLabel(QStringLiteral("Numer Startowy"), GBNumeracja);
    ENumerStartowy = new QSpinBox(GBNumeracja);
    ENumerStartowy->setRange(1, 1000000);
    ENumerStartowy->setValue(1);
    n->addWidget(BRoczna, 0, 0);
    n->addWidget(LNumerStartowy, 0, 1);
    n->addWidget(ENumerStartowy, 0, 2);
    n->addWidget(BMiesieczna, 1, 0);
    v->addWidget(GBNumeracja);

    auto* reczny = new QGroupBox(QStringLiteral("Rejestr ręczny"), TabStruktura);
    CStruktura = new QCheckBox(QStringLiteral("Obliczanie struktury zakupów"), reczny);
    (new QVBoxLayout(reczny))->addWidget(CStruktura);
    v->addWidget(reczny);
    v->addStretch(1);

    CWariantVAT7->addItems(NazwyWariantowVAT7);

    // Ties a check box to one setter of the model. zbierz() has to come first: pokaz() rewrites
    // the name, the document kinds and the start number from the model, so whatever was typed
    // since the last click would be lost without it.
    const auto klik = [this](QCheckBox* c, void (TEdycjaDefinicjiRejestru::*ustaw)(bool)) {
        connect(c, &QCheckBox::clicked, this, [this, ustaw](bool v) {
            zbierz();
            ((*edycja_).*ustaw)(v);
            pokaz();
        });
    };
    klik(CBKoszty, &TEdycjaDefinicjiRejestru::UstawKoszty);
    klik(CBTowary, &TEdycjaDefinicjiRejestru::UstawTowary);
    klik(CBSprzedaz, &TEdycjaDefinicjiRejestru::UstawSprzedaz);
    klik(cbMarza, &TEdycjaDefinicjiRejestru::UstawMarze);
    // No setter is needed for these three, since zbierz() reads their state itself.
    for (QCheckBox* c : {CBPierwotne, CBKorygujace, CStruktura})
        connect(c, &QCheckBox::clicked, this, [this] {
            zbierz();
            pokaz();
        });
    // The two buttons are not auto-exclusive, so a click alone could leave both checked or clear
    // the one clicked. pokaz() settles it from TrybNumeracji: 2 checks BRoczna, 1 checks
    // BMiesieczna.
    connect(BRoczna, &QRadioButton::clicked, this, [this] {
        zbierz();
        edycja_->UstawTrybNumeracji(2);
        pokaz();
    });
    connect(BMiesieczna, &QRadioButton::clicked, this, [this] {
        zbierz();
        edycja_->UstawTrybNumeracji(1);
        pokaz();
    });
    // activated() comes from a choice by the user and not from setCurrentIndex(), so the call in
    // pokaz() does not lead back here. The item index itself is the variant number.
    connect(CWariantVAT7, &QComboBox::activated, this, [this](int i) {
        zbierz();
        edycja_->UstawWariant(i);
        pokaz();
    });
    connect(ENazwa, &QLineEdit::textChanged, this, [this](const QString& t) { LName->setText(t); });

    InsertCommand = qx::vat::InsertDefinicji();
    UpdateCommand = qx::vat::UpdateDefinicji();
    IdZZapytania = true;
}

TFRejestrVAT::~TFRejestrVAT() = default;

// Reads just the fields that have no setter. The variant, the numbering mode and the Koszty,
// Towary, Sprzedaz and Marza boxes reach the model through the setters in the click handlers, so a
// new widget must be added either here or there.
void TFRejestrVAT::zbierz()
{
    if (pokazywanie_)
        return;
    TDefinicjaRejestruVAT& d = edycja_->D;
    d.Nazwa = ENazwa->text();
    d.Pierwotne = CBPierwotne->isChecked();
    d.Korygujace = CBKorygujace->isChecked();
    d.NrStartowy = ENumerStartowy->value();
    // While the box is disabled the model keeps its own value of Struktura.
    if (CStruktura->isEnabled())
        d.Struktura = CStruktura->isChecked();
}

// Draws the whole model. setChecked() does not emit clicked(), so the handlers that call zbierz()
// and pokaz() are not started again from here.
void TFRejestrVAT::pokaz()
{
    pokazywanie_ = true;
    const TEdycjaDefinicjiRejestru& e = *edycja_;
    const TDefinicjaRejestruVAT& d = e.D;
    const auto ustaw = [](QAbstractButton* b, bool zaznaczony, bool dostepny) {
        b->setChecked(zaznaczony);
        b->setEnabled(dostepny);
    };
    ENazwa->setText(d.Nazwa);
    CWariantVAT7->setCurrentIndex(d.Wariant);
    GBPowiazania->setTitle(e.TytulPowiazan());
    ustaw(CBSprzedaz, d.Sprzedaz, e.SprzedazDostepna);
    ustaw(CBTowary, d.Towary, e.TowaryDostepne);
    ustaw(CBKoszty, d.Koszty, e.KosztyDostepne);
    ustaw(cbMarza, d.Marza, e.MarzaDostepna);
    ustaw(CStruktura, d.Struktura, e.StrukturaDostepna);
    CBPierwotne->setChecked(d.Pierwotne);
    CBKorygujace->setChecked(d.Korygujace);
    BRoczna->setChecked(d.TrybNumeracji == 2);
    BMiesieczna->setChecked(d.TrybNumeracji == 1);
    // The spin box clamps to its range of 1 to 1000000. A stored 0 is shown as 1, and the next
    // zbierz() puts that 1 into the model, so it is also what gets saved.
    ENumerStartowy->setValue(d.NrStartowy);
    ENumerStartowy->setEnabled(e.NumerStartowyDostepny());
    LNumerStartowy->setEnabled(e.NumerStartowyDostepny());
    pokazywanie_ = false;
}

// Edit mode is 2 and needs a record; in every other case the form starts a new definition.
void TFRejestrVAT::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        const auto pole = [this](const char* k) { return Rekord->FieldByName(QString::fromLatin1(k)); };
        TDefinicjaRejestruVAT d;
        d.Id = pole("ID").AsInteger();
        d.IdFirmy = pole("ID_FIRMY").AsInteger();
        d.Nazwa = pole("NAZWA").AsString().trimmed();
        // Keeps the combo index within 0 to 5: a stored 9 becomes 5, a stored -1 becomes 0.
        d.Wariant = qBound(0, pole("WARIANT_VAT7").AsInteger(), 5);
        const int rodzaj = pole("RODZAJ_DOKUMENTU").AsInteger();
        // The document kinds are bits of one number: 1 ticks Pierwotne, 2 ticks Korygujace and 3
        // ticks both.
        d.Pierwotne = rodzaj & qx::vat::DokumentyPierwotne;
        d.Korygujace = rodzaj & qx::vat::DokumentyKorygujace;
        const int przeniesienie = pole("PRZENIESIENIE_ZAPISU").AsInteger();
        // Bits again: a stored 6 is 2 for Towary plus 4 for Koszty, with Sprzedaz, the lowest bit,
        // left clear.
        d.Sprzedaz = przeniesienie & qx::vat::PrzeniesienieSprzedaz;
        d.Towary = przeniesienie & qx::vat::PrzeniesienieTowary;
        d.Koszty = przeniesienie & qx::vat::PrzeniesienieKoszty;
        d.TrybNumeracji = pole("TRYB_NUMERACJI").AsInteger();
        d.NrStartowy = pole("NR_STARTOWY").AsInteger();
        d.WydrukPelny = pole("WYDRUK_KONTRAHENTA").AsInteger() == 1;
        d.WydrukPustychStawek = pole("WYDRUK_PUSTYCH_STAWEK_VAT").AsInteger() == 1;
        d.WydrukNumeruZapisu = pole("WYDRUK_NUMERU_ZAPISU").AsInteger() == 1;
        d.SumyBrutto = pole("WYDRUK_SUMY_BRUTTO").AsInteger() == 1;
        d.SumyNetto = pole("WYDRUK_SUMY_NETTO").AsInteger() == 1;
        d.SumyVat = pole("WYDRUK_SUMY_VAT").AsInteger() == 1;
        d.Struktura = pole("STRUKTURA").AsInteger() == 1;
        d.Marza = pole("MARZA").AsInteger() == 1;
        // ApplyChanges() reads this id back to bind the ID parameter of the update.
        UstawIdObiektu(d.Id);
        setWindowTitle(QStringLiteral("Edycja danych rejestru ") + d.Nazwa);
        edycja_->Wczytaj(d, pole("TRYB_ODLICZENIA").AsInteger());
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego rejestru "));
        edycja_->Nowy();
    }
    pokaz();
    // Set directly because textChanged() is not emitted when the text stays the same, as with an
    // empty name put into an empty field.
    LName->setText(edycja_->D.Nazwa);
    PageControl->setCurrentWidget(TabStruktura);
    ENazwa->setFocus();
}

// Without the right the form still opens and shows its data, but cannot be saved. The check runs
// at each show, after the base class has done its part.
void TFRejestrVAT::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    if (!SprawdzUprawnienie(QStringLiteral("RV.Konf.RejVAT"), false))
        BOK->setEnabled(false);
}

// Collects first, so the check sees a name or start number typed after the last click, which no
// click handler has picked up.
void TFRejestrVAT::BOKClick()
{
    zbierz();
    qx::vat::SprawdzZapisDefinicji(edycja_->D);
}

// Works on a copy, so setting the firm leaves the model alone. The firm written is the current one
// and not the IdFirmy read from the record. ID is bound for an update alone; an insert leaves that
// parameter out.
void TFRejestrVAT::ApplyChanges(TCommand& p)
{
    zbierz();
    TDefinicjaRejestruVAT d = edycja_->D;
    d.IdFirmy = AktualnaFirma.Id;
    for (const auto& k : qx::vat::KolumnyDefinicji(d))
        p.ParamByName(k.first).Value = k.second;
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
}

} // namespace qx::vat_ui
