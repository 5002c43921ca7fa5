// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/asset_dictionaries.h"
#include "assets/records.h"
#include "assets_ui/dictionary_windows.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qx::assets_ui {

// Builds the window and prepares the two SQL commands whose named values ApplyChanges fills in.
// The handlers run inside WykonajZKomunikatem.
TFParametryAmortyzacji::TFParametryAmortyzacji(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FParametryAmortyzacji"));
    LabelName->setText(QString());
    auto* uklad = new QVBoxLayout(Klient);
    auto* s = new QGridLayout;
    QXCBRodzajAmortyzacji = new QComboBox(Klient);
    QXCBRodzajAmortyzacji->setObjectName(QStringLiteral("QXCBRodzajAmortyzacji"));
    QXCBRodzajAmortyzacji->setEditable(false);
    Label4 = new QLabel(QStringLiteral("Współczynnik :"), Klient);
    Label3 = new QLabel(QStringLiteral("Współczynnik porównawczy :"), Klient);
    EWspolczynnik = new TQXNumEdit(Klient);
    EWspolczynnik->setObjectName(QStringLiteral("EWspolczynnik"));
    EWspolczynnik->Decimals = 4;
    EWspolczynnikPorownawczy = new TQXNumEdit(Klient);
    EWspolczynnikPorownawczy->setObjectName(QStringLiteral("EWspolczynnikPorownawczy"));
    EWspolczynnikPorownawczy->Decimals = 4;
    s->addWidget(new QLabel(QStringLiteral("Metoda amortyzacji"), Klient), 0, 0);
    s->addWidget(QXCBRodzajAmortyzacji, 0, 1);
    s->addWidget(Label4, 1, 0);
    s->addWidget(EWspolczynnik, 1, 1);
    s->addWidget(Label3, 2, 0);
    s->addWidget(EWspolczynnikPorownawczy, 2, 1);
    uklad->addLayout(s);
    auto* okres = new QGroupBox(QStringLiteral("Okres obowiązywania"), Klient);
    auto* lo = new QHBoxLayout(okres);
    QXCBOdPoczatku = new QCheckBox(QStringLiteral("Od początku"), okres);
    QXCBOdPoczatku->setObjectName(QStringLiteral("QXCBOdPoczatku"));
    LOdDnia = new QLabel(QStringLiteral("Od dnia"), okres);
    QXDTPObowiazujeOdDnia = new TQXDateEdit(okres);
    QXDTPObowiazujeOdDnia->setObjectName(QStringLiteral("QXDTPObowiazujeOdDnia"));
    // Leaving the date field has no signal connected here; eventFilter catches it instead.
    QXDTPObowiazujeOdDnia->installEventFilter(this);
    lo->addWidget(QXCBOdPoczatku);
    lo->addWidget(LOdDnia);
    lo->addWidget(QXDTPObowiazujeOdDnia);
    uklad->addWidget(okres);
    // currentIndexChanged also fires when the code changes the selection, while clicked on the
    // check box below fires only for the user. That is why QXCBOdPoczatkuClick is called by hand
    // after setChecked.
    connect(QXCBRodzajAmortyzacji, &QComboBox::currentIndexChanged, this,
            [this] { WykonajZKomunikatem([this] { QXCBRodzajAmortyzacjiChange(); }); });
    connect(QXCBOdPoczatku, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { QXCBOdPoczatkuClick(); }); });
    // The insert names ID_SRODKA and the update names ID, so ApplyChanges must set just the one
    // that its mode uses. The "returning ID" clause goes together with IdZZapytania below.
    InsertCommand = QStringLiteral("insert into RV_ST_PARAMETRY_AMORTYZACJI (ID_SRODKA, DATA_OD, ID_TYPU_AMORTYZACJI, "
                                   "WSPOLCZYNNIK, WSPOLCZYNNIK_POROWNAWCZY) values (:ID_SRODKA, :DATA_OD, "
                                   ":ID_TYPU_AMORTYZACJI, :WSPOLCZYNNIK, :WSPOLCZYNNIK_POROWNAWCZY) returning ID");
    UpdateCommand = QStringLiteral("update RV_ST_PARAMETRY_AMORTYZACJI set DATA_OD = :DATA_OD, ID_TYPU_AMORTYZACJI = "
                                   ":ID_TYPU_AMORTYZACJI, WSPOLCZYNNIK = :WSPOLCZYNNIK, WSPOLCZYNNIK_POROWNAWCZY = "
                                   ":WSPOLCZYNNIK_POROWNAWCZY where ID = :ID");
    IdZZapytania = true;
}

// Loads the methods the strategy allows, then either the stored row or the values proposed for a
// new one. The caller must have put ID_SRODKA and ID_STRATEGII in the parameters beforehand.
void TFParametryAmortyzacji::PrepareForm(bool)
{
    idSrodka_ = PobierzParametr(QStringLiteral("ID_SRODKA")).toInt();
    const assets::MetodyParametrow m = assets::MetodyParametrowStrategii(PobierzParametr(QStringLiteral("ID_STRATEGII")).toInt());
    maksimum_ = m.Maksimum;
    {
        // Without the blocker, clearing and filling the box would run the change handler on a
        // half-built list. The block ends before the stored type is selected, so that selection
        // does reach the handler.
        const QSignalBlocker b(QXCBRodzajAmortyzacji);
        QXCBRodzajAmortyzacji->clear();
        QXCBRodzajAmortyzacji->addItems(m.Pozycje);
        // A single method is selected at once. With several, nothing is selected and the user has
        // to choose.
        QXCBRodzajAmortyzacji->setCurrentIndex(m.Pozycje.size() == 1 ? 0 : -1);
    }
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja parametrów amortyzacji"));
        UstawRodzajAmortyzacji(Rekord->FieldByName(QStringLiteral("ID_TYPU_AMORTYZACJI")).AsInteger());
        EWspolczynnik->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("WSPOLCZYNNIK")).Value()));
        EWspolczynnikPorownawczy->UstawKwote(
            Currency::fromStored(Rekord->FieldByName(QStringLiteral("WSPOLCZYNNIK_POROWNAWCZY")).Value()));
        PokazDateObowiazywania(Rekord->FieldByName(QStringLiteral("DATA_OD")).AsDate());
    } else {
        setWindowTitle(QStringLiteral("Wprowadzanie parametrów amortyzacji"));
        EWspolczynnik->UstawKwote(Currency());
        EWspolczynnikPorownawczy->UstawKwote(Currency());
        // A new row proposes the first day of the working month.
        const QDate d = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
        QXCBOdPoczatku->setChecked(false);
        QXDTPObowiazujeOdDnia->UstawDate(QDate(d.year(), d.month(), 1));
        // setChecked does not emit clicked, so the date field's state is set by this direct call.
        QXCBOdPoczatkuClick();
    }
    // For a row valid from the beginning the date is disabled, so the focus goes to the rate.
    if (QXDTPObowiazujeOdDnia->isEnabled())
        QXDTPObowiazujeOdDnia->setFocus();
    else
        EWspolczynnik->setFocus();
}

// Sets the comparative field to suit the method, as the signals were blocked while the list was
// filled. For a method other than "preferencyjna" this also zeroes a comparative rate loaded from
// the row.
void TFParametryAmortyzacji::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    QXCBRodzajAmortyzacjiChange();
}

// The filter sees the event before the date field does, so the date is moved first. The event is
// then passed on and not consumed here.
bool TFParametryAmortyzacji::eventFilter(QObject* o, QEvent* e)
{
    if (o == QXDTPObowiazujeOdDnia && e->type() == QEvent::FocusOut)
        WykonajZKomunikatem([this] { QXDTPObowiazujeOdDniaExit(); });
    return TFFormatkaEdit::eventFilter(o, e);
}

// Hiding the field also zeroes it, because ApplyChanges writes both rates whether they are visible
// or not. The label's text is also handed to the check in BOKClick.
void TFParametryAmortyzacji::PokazWspolczynnikPorownawczy(bool pokaz)
{
    Label3->setVisible(pokaz);
    EWspolczynnikPorownawczy->setVisible(pokaz);
    Label4->setText(pokaz ? QStringLiteral("Współczynnik ") : QStringLiteral("Współczynnik  "));
    if (!pokaz)
        EWspolczynnikPorownawczy->UstawKwote(Currency());
}

void TFParametryAmortyzacji::QXCBRodzajAmortyzacjiChange()
{
    PokazWspolczynnikPorownawczy(QXCBRodzajAmortyzacji->currentText() == QLatin1String("preferencyjna"));
}

// A type the strategy does not offer is not found; findText then gives -1 and nothing is selected.
void TFParametryAmortyzacji::UstawRodzajAmortyzacji(int typ)
{
    QXCBRodzajAmortyzacji->setCurrentIndex(QXCBRodzajAmortyzacji->findText(assets::NazwaTypuAmortyzacji(typ)));
}

int TFParametryAmortyzacji::PobierzRodzajAmortyzacji() const
{
    return assets::TypAmortyzacji(QXCBRodzajAmortyzacji->currentText());
}

// Shows a stored start date, or ticks "Od początku" when there is none.
void TFParametryAmortyzacji::PokazDateObowiazywania(const QDate& od)
{
    const bool jest = assets::DataUstawiona(od);
    QXCBOdPoczatku->setChecked(!jest);
    QXDTPObowiazujeOdDnia->UstawDate(jest ? od : QDate(1900, 1, 1));
    QXDTPObowiazujeOdDnia->setEnabled(jest);
    QXCBOdPoczatkuClick();
    // The call above moves the date to the first of its month, so the stored one is put back: 15
    // May 2020 becomes 1 May and then 15 May again.
    if (jest)
        QXDTPObowiazujeOdDnia->UstawDate(od);
}

// Runs on a click and also directly from the loading code. With the box ticked, the date is hidden
// and filled with 1 January 1900, but ApplyChanges saves DataZerowa in its place.
void TFParametryAmortyzacji::QXCBOdPoczatkuClick()
{
    const bool odPoczatku = QXCBOdPoczatku->isChecked();
    QXDTPObowiazujeOdDnia->setEnabled(!odPoczatku);
    QXDTPObowiazujeOdDnia->setVisible(!odPoczatku);
    LOdDnia->setVisible(!odPoczatku);
    if (odPoczatku) {
        QXDTPObowiazujeOdDnia->UstawDate(QDate(1900, 1, 1));
        return;
    }
    // An invalid or unset date is replaced by today, and the result is cut to the first of the
    // month: 17 June gives 1 June.
    const QDate d = QXDTPObowiazujeOdDnia->Data();
    const QDate dzien = d.isValid() && assets::DataUstawiona(d) ? d : QDate::currentDate();
    QXDTPObowiazujeOdDnia->UstawDate(QDate(dzien.year(), dzien.month(), 1));
}

// Moves a typed date to the first of its month and leaves an unset one alone.
void TFParametryAmortyzacji::QXDTPObowiazujeOdDniaExit()
{
    const QDate d = QXDTPObowiazujeOdDnia->Data();
    if (assets::DataUstawiona(d))
        QXDTPObowiazujeOdDnia->UstawDate(QDate(d.year(), d.month(), 1));
}

// Returning normally means the values are accepted. Otherwise the exception carries the control at
// fault along with the message.
void TFParametryAmortyzacji::BOKClick()
{
    // isVisibleTo(this) asks whether the field is hidden within this window, so the answer does
    // not depend on the window itself being on screen.
    const assets::BladParametru b = assets::SprawdzParametrAmortyzacji(
        QXCBRodzajAmortyzacji->currentText(), maksimum_, EWspolczynnik->Kwota(), Label4->text(),
        EWspolczynnikPorownawczy->isVisibleTo(this), EWspolczynnikPorownawczy->Kwota(), Label3->text());
    switch (b.Pole) {
    case assets::PoleParametru::Brak:
        return;
    case assets::PoleParametru::Metoda:
        throw EMessOut(QXCBRodzajAmortyzacji, nullptr, b.Komunikat, QString(), 0);
    case assets::PoleParametru::Wspolczynnik:
        throw EMessOut(EWspolczynnik, nullptr, b.Komunikat, QString(), 0);
    case assets::PoleParametru::Porownawczy:
        throw EMessOut(EWspolczynnikPorownawczy, nullptr, b.Komunikat, QString(), 0);
    }
}

// Fills the values of whichever command is about to run. Mode 2 must match the test in
// PrepareForm, since it decides between the row's own id and the asset's id.
void TFParametryAmortyzacji::ApplyChanges(TCommand& p)
{
    TParameter& typ = p.ParamByName(QStringLiteral("ID_TYPU_AMORTYZACJI"));
    typ.DataType = QMetaType::Int;
    typ.Value = PobierzRodzajAmortyzacji();
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_SRODKA")).Value = idSrodka_;
    p.ParamByName(QStringLiteral("DATA_OD")).Value =
        QXCBOdPoczatku->isChecked() ? assets::DataZerowa : QXDTPObowiazujeOdDnia->Data();
    // Both rates are sent as the raw integer of Currency, and PrepareForm turns the stored value
    // back with Currency::fromStored. The two have to stay in step, or the rates would change
    // scale.
    for (const auto& [nazwa, pole] : {std::pair{"WSPOLCZYNNIK", EWspolczynnik},
                                      std::pair{"WSPOLCZYNNIK_POROWNAWCZY", EWspolczynnikPorownawczy}}) {
        TParameter& w = p.ParamByName(QString::fromLatin1(nazwa));
        w.DataType = QMetaType::LongLong;
        w.Value = qlonglong(pole->Kwota().raw());
    }
}

} // namespace qx::assets_ui
