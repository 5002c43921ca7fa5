// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/vat_line_frame.h"
#include "core/messages/emess_out.h"
#include "core/ui/application_exception.h"
#include "framework/dialogs/information.h"
#include "vat/vat_line.h"
#include <QHBoxLayout>

namespace qx::vat_ui {

using qx::vat::BruttoZNetto;
using qx::vat::NettoZBrutto;

// Builds one line of a rate label, three amounts and the automatic-VAT box. The signals are
// connected last, so the initial setChecked runs no handler.
TFrLiniaVat::TFrLiniaVat(QWidget* parent) : QFrame(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The label is more than a caption: procent() parses its text to get the rate used in the
    // calculations.
    LStawka = new QLabel(QStringLiteral("22 %"), this);
    LStawka->setMinimumWidth(40);
    l->addWidget(LStawka);
    const auto kwota = [this, l](const char* nazwa) {
        auto* e = new TQXNumEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMinimumWidth(90);
        l->addWidget(e);
        return e;
    };
    ENetto = kwota("ENetto");
    EVAT = kwota("EVAT");
    EBrutto = kwota("EBrutto");
    CPrzeliczaj = new QCheckBox(QStringLiteral("Licz VAT"), this);
    CPrzeliczaj->setChecked(true);
    l->addWidget(CPrzeliczaj);

    // textChanged comes with every assignment, textEdited only from typing.
    const auto obsluz = [](auto fn) { WykonajZKomunikatem(fn); };
    // Typing emits both signals. The call with false returns at once unless WymusPrzeliczenie is
    // set, so normally only the typed path calculates.
    connect(ENetto, &QLineEdit::textChanged, this, [=, this] { obsluz([this] { ENettoChange(false); }); });
    connect(ENetto, &QLineEdit::textEdited, this, [=, this] { obsluz([this] { ENettoChange(true); }); });
    connect(EBrutto, &QLineEdit::textChanged, this, [=, this] { obsluz([this] { EBruttoChange(false); }); });
    connect(EBrutto, &QLineEdit::textEdited, this, [=, this] { obsluz([this] { EBruttoChange(true); }); });
    // VAT listens to typing alone: an amount assigned by code must not switch the automatic
    // calculation off.
    connect(EVAT, &QLineEdit::textEdited, this, [=, this] { obsluz([this] { EVATChange(true); }); });
    // The clicked signal comes from the user only. The setChecked calls in the methods below
    // therefore never open the question in CPrzeliczajClick.
    connect(CPrzeliczaj, &QCheckBox::clicked, this, [=, this] { obsluz([this] { CPrzeliczajClick(true); }); });
}

namespace {

// A heading sized as the amount edit below it, so both layouts share out
// the same width the same way.
class KomorkaNaglowka : public QLabel {
public:
    // Copies the size hints instead of keeping the edit, because the model line is destroyed when
    // the header's constructor ends.
    KomorkaNaglowka(const QString& tekst, const TQXNumEdit& wzor, QWidget* parent)
        : QLabel(tekst, parent), hint_(wzor.sizeHint()), minHint_(wzor.minimumSizeHint())
    {
        setSizePolicy(wzor.sizePolicy());
        setMinimumWidth(wzor.minimumWidth());
        setAlignment(Qt::AlignCenter);
    }
    // The width follows the amount edit while the height stays that of a label, which keeps the
    // header low.
    QSize sizeHint() const override { return {hint_.width(), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {minHint_.width(), QLabel::minimumSizeHint().height()}; }

private:
    QSize hint_;
    QSize minHint_;
};

} // namespace

TFrNaglowekLiniiVat::TFrNaglowekLiniiVat(QWidget* parent) : QFrame(parent)
{
    // A line built aside gives the sizes; its labels and edits go with it.
    TFrLiniaVat wzor;
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* stawka = new QLabel(this);
    stawka->setMinimumWidth(wzor.LStawka->minimumWidth());
    l->addWidget(stawka);
    const auto komorka = [this, l, &wzor](const QString& tekst, const char* nazwa) {
        auto* k = new KomorkaNaglowka(tekst, *wzor.ENetto, this);
        k->setObjectName(QString::fromLatin1(nazwa));
        l->addWidget(k);
        return k;
    };
    LNetto = komorka(QStringLiteral("Netto"), "LNetto");
    LVAT = komorka(QStringLiteral("VAT"), "LVAT");
    LBrutto = komorka(QStringLiteral("Brutto"), "LBrutto");
    // Holds the width of "Licz VAT" without showing it.
    auto* miejsce = new QCheckBox(wzor.CPrzeliczaj->text(), this);
    QSizePolicy p = miejsce->sizePolicy();
    // A layout gives no room to a hidden widget unless its policy asks for it; without this the
    // headings would spread over the box's column.
    p.setRetainSizeWhenHidden(true);
    miejsce->setSizePolicy(p);
    miejsce->hide();
    l->addWidget(miejsce);
}

// Throws when the label holds no rate. The handlers call it before they set liczy_, so the
// exception can't leave them locked.
int TFrLiniaVat::procent() const
{
    const auto p = qx::vat::ProcentZOpisu(LStawka->text());
    if (!p)
        throw EMessOut(QStringLiteral("'%1' nie jest prawidłową liczbą całkowitą").arg(LStawka->text().trimmed().left(2)));
    return *p;
}

// With the box checked, 100,00 net at 23 % gives 123,00 gross, and VAT is the difference, 23,00.
// Taking VAT as a difference makes net plus VAT equal gross whatever the rounding. With the box
// clear, VAT is kept and only the gross amount moves.
void TFrLiniaVat::ENettoChange(bool zFokusem)
{
    if (liczy_ || !(zFokusem || WymusPrzeliczenie) || !ENetto->isEnabled())
        return;
    const int p = procent();
    // The assignments below emit textChanged. This flag stops the other handler from calculating
    // back and overwriting the amount being entered.
    liczy_ = true;
    const Currency n = ENetto->Kwota();
    if (CPrzeliczaj->isChecked()) {
        const Currency g = BruttoZNetto(n, p);
        EBrutto->UstawKwote(g);
        EVAT->UstawKwote(g - n);
    } else {
        EBrutto->UstawKwote(n + EVAT->Kwota());
    }
    liczy_ = false;
}

// The mirror of ENettoChange: 123,00 gross at 23 % gives 100,00 net and 23,00 VAT. Here
// WymusPrzeliczenie also works on a disabled edit, which the net handler refuses.
void TFrLiniaVat::EBruttoChange(bool zFokusem)
{
    if (liczy_ || !((zFokusem && EBrutto->isEnabled()) || WymusPrzeliczenie))
        return;
    const int p = procent();
    liczy_ = true;
    const Currency g = EBrutto->Kwota();
    if (CPrzeliczaj->isChecked()) {
        const Currency n = NettoZBrutto(g, p);
        ENetto->UstawKwote(n);
        EVAT->UstawKwote(g - n);
    } else {
        ENetto->UstawKwote(g - EVAT->Kwota());
    }
    liczy_ = false;
}

// A typed VAT amount overrides the rate, so the box is cleared first. OdBrutto picks the amount
// that stays: with 20,00 typed, 100,00 net gives 120,00 gross, or with OdBrutto 123,00 gross gives
// 103,00 net.
void TFrLiniaVat::EVATChange(bool zFokusem)
{
    if (liczy_ || !zFokusem || !EVAT->isEnabled())
        return;
    liczy_ = true;
    CPrzeliczaj->setChecked(false);
    if (OdBrutto)
        ENetto->UstawKwote(EBrutto->Kwota() - EVAT->Kwota());
    else
        EBrutto->UstawKwote(ENetto->Kwota() + EVAT->Kwota());
    liczy_ = false;
}

void TFrLiniaVat::CPrzeliczajClick(bool zFokusem)
{
    const Currency zero;
    // The question makes sense only when the user has just switched the calculation on and all
    // three amounts are filled; with a zero among them nothing is asked or recalculated.
    if (!zFokusem || !CPrzeliczaj->isChecked() || Netto() == zero || Vat() == zero || Brutto() == zero)
        return;
    // Answer 6 calculates from net and answer 1 from gross. After any other answer the amounts
    // stay, with the box still checked.
    const int odp = PokazInformacje(QStringLiteral("Decyzja"), QStringLiteral("Ustawiono automatyczne liczenie VAT"),
                                    QStringLiteral("Oblicz VAT na podstawie kwoty :"), QString(),
                                    QStringLiteral("Nie &przeliczaj"), QStringLiteral("  &Brutto  "),
                                    QStringLiteral("  &Netto  "), QString(), 0);
    // The chosen amount is typed again, so its handler runs as the user's.
    if (odp == 6) {
        ENetto->setFocus();
        ENettoChange(true);
    } else if (odp == 1) {
        EBrutto->setFocus();
        EBruttoChange(true);
    }
    CPrzeliczaj->setFocus();
}

void TFrLiniaVat::Wyzeruj()
{
    ENetto->UstawKwote(Currency());
    EBrutto->UstawKwote(Currency());
    EVAT->UstawKwote(Currency());
    CPrzeliczaj->setChecked(true);
}

// The amounts are tested against this line's own rate, from the side OdBrutto names; throws like
// procent() when the label has no rate.
bool TFrLiniaVat::CzyKwotyZgodneZeStawka() const
{
    return qx::vat::CzyKwotyZgodne(Netto(), Vat(), Brutto(), procent(), OdBrutto);
}

// Copies the amounts but not the rate label. The box is worked out anew, since amounts that fit
// the other line's rate may not fit this one.
void TFrLiniaVat::KopiujZ(const TFrLiniaVat& inna)
{
    ENetto->UstawKwote(inna.Netto());
    EVAT->UstawKwote(inna.Vat());
    EBrutto->UstawKwote(inna.Brutto());
    CPrzeliczaj->setChecked(CzyKwotyZgodneZeStawka());
}

// Mind the order of the arguments: VAT comes first. The box is cleared before the assignments so
// that a forced recalculation doesn't replace the given VAT with one from the rate.
void TFrLiniaVat::UstawNettoVAT(Currency vat, Currency netto)
{
    CPrzeliczaj->setChecked(false);
    ENetto->UstawKwote(netto);
    EVAT->UstawKwote(vat);
    EBrutto->UstawKwote(netto + vat);
    CPrzeliczaj->setChecked(CzyKwotyZgodneZeStawka());
}

// Takes all three amounts as given, gross first, and afterwards checks the box only if they agree
// with the rate.
void TFrLiniaVat::UstawKwoty(Currency brutto, Currency vat, Currency netto)
{
    CPrzeliczaj->setChecked(false);
    ENetto->UstawKwote(netto);
    EVAT->UstawKwote(vat);
    EBrutto->UstawKwote(brutto);
    CPrzeliczaj->setChecked(CzyKwotyZgodneZeStawka());
}

bool TFrLiniaVat::CzyNiezerowa() const
{
    const Currency zero;
    return Netto() != zero || Vat() != zero || Brutto() != zero;
}

// A line that holds a net or VAT amount is enabled even when wlacz is false, so that its amounts
// can still be changed; only wymus disables it regardless.
void TFrLiniaVat::UstawDostepnosc(bool wlacz, bool wymus)
{
    const Currency zero;
    if (!wymus && (Netto() != zero || Vat() != zero))
        wlacz = true;
    for (QWidget* w : std::initializer_list<QWidget*>{LStawka, ENetto, EVAT, EBrutto, CPrzeliczaj})
        w->setEnabled(wlacz);
}

// Cuts the connections from the four fields to the line itself, so neither assignments nor typing
// calculate anything. They are made only in the constructor, so the line stays that way.
void TylkoPokazLinii(TFrLiniaVat* f)
{
    for (QObject* pole : {static_cast<QObject*>(f->ENetto), static_cast<QObject*>(f->EVAT),
                          static_cast<QObject*>(f->EBrutto), static_cast<QObject*>(f->CPrzeliczaj)})
        QObject::disconnect(pole, nullptr, f, nullptr);
}

// The amounts, the box and the enabled states all come from the entry's line; nothing is
// calculated here.
void PokazLinieZapisu(TFrLiniaVat* f, const qx::vat::LiniaVatZapisu& l)
{
    f->LStawka->setText(l.Etykieta);
    UstawKwoteBezZmiany(f->ENetto, l.Netto());
    UstawKwoteBezZmiany(f->EVAT, l.Vat());
    UstawKwoteBezZmiany(f->EBrutto, l.Brutto());
    f->CPrzeliczaj->setChecked(l.Przeliczaj);
    f->ENetto->setEnabled(l.NettoDostepne);
    f->EVAT->setEnabled(l.VatDostepne);
    f->EBrutto->setEnabled(l.BruttoDostepne);
    f->CPrzeliczaj->setEnabled(l.PrzeliczajDostepne);
}

} // namespace qx::vat_ui
