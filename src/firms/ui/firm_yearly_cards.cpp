// SPDX-License-Identifier: GPL-3.0-or-later
// The yearly kind-of-records (131) and taxation (132) cards.
#include "firms_ui/firm_yearly_cards.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/common/currency.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "firms/firm_yearly.h"
#include "framework/forms/data_field.h"
#include "framework/forms/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::firms_ui {

namespace {

// Builds the year field shared by both cards, so they accept the same span of years. QSpinBox
// clamps any value set outside the range to its nearest end. The range is set before either card
// connects to valueChanged, so it cannot start a handler on a half-built form.
QSpinBox* rokKarty(QWidget* rodzic)
{
    auto* r = new QSpinBox(rodzic);
    r->setObjectName(QStringLiteral("ERok"));
    r->setRange(qx::firms::PierwszyRokKarty, qx::firms::OstatniRokKarty);
    return r;
}

// Picks the connection the checks of "Zapisz" read from. The command's own connection comes first,
// so that the checks also see rows written earlier in the same uncommitted transaction. The shared
// edit connection is used when the command is null or has no connection, and without a data module
// the method throws instead of returning.
qx::db::Connection& polaczenieKarty(TCommand* polecenie)
{
    if (polecenie && polecenie->Connection)
        return polecenie->Connection->Physical();
    if (!DataM)
        throw EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
    return DataM->EditConnection.Physical();
}

// Binds one integer parameter with an explicit type. The name is the placeholder of the SQL text
// without its colon, so renaming one in a statement means renaming it in ApplyChanges too.
void ustawInt(TCommand& p, const char* nazwa, int wartosc)
{
    TParameter& k = p.ParamByName(QLatin1String(nazwa));
    k.DataType = QMetaType::Int;
    k.Value = wartosc;
}

} // namespace

TFParametryDzialalnosci::TFParametryDzialalnosci(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("TFParametryDzialalnosci"));
    setWindowTitle(QStringLiteral("Rodzaj ewidencji"));
    LabelName->setText(QStringLiteral("Rok"));
    BDokumentyPowiazane->hide();
    // Serves a new row only: in edit mode PrepareForm replaces it with the firm stored in the
    // record.
    IdFirmy = PobierzParametr(QStringLiteral("IDFirmy")).toInt();
    auto* f = new QFormLayout(Klient);
    ERok = rokKarty(Klient);
    CRodzajDzialalnosci = new QComboBox(Klient);
    CRodzajDzialalnosci->setObjectName(QStringLiteral("CRodzajDzialalnosci"));
    // The order of the items matters: an item's index plus one is the kind's number in the
    // database, so index 2 stands for kind 3.
    CRodzajDzialalnosci->addItems(qx::firms::RodzajeEwidencji());
    cbNajemRyczalt = new QCheckBox(QStringLiteral("Najem w formie ryczałtu"), Klient);
    cbNajemRyczalt->setObjectName(QStringLiteral("cbNajemRyczalt"));
    cbNajemRyczalt->hide();
    f->addRow(QStringLiteral("Rok"), ERok);
    f->addRow(QStringLiteral("Rodzaj ewidencji"), CRodzajDzialalnosci);
    f->addRow(cbNajemRyczalt);
    // The rental box belongs to index 2 alone. Hiding it does not untick it, which is why
    // ApplyChanges passes the kind along with the tick when it works out the stored flag.
    connect(CRodzajDzialalnosci, &QComboBox::currentIndexChanged, this,
            [this](int i) { cbNajemRyczalt->setVisible(i == 2); });
    connect(ERok, &QSpinBox::valueChanged, this, [this](int rok) { LName->setText(QString::number(rok)); });
    InsertCommand = QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFirmy, Rok, RV_ID_Rodzaju, RV_RYCZALT_JAKO_NAJEM) "
                                   "values (:parIDFirmy, :parRok, :parRV_ID_Rodzaju, :parRV_RYCZALT_JAKO_NAJEM) returning ID");
    UpdateCommand = QStringLiteral("update RV_HISTORIA_DZIALALNOSCI set IDFirmy = :parIDFirmy, Rok = :parRok, "
                                   "RV_ID_Rodzaju = :parRV_ID_Rodzaju, RV_RYCZALT_JAKO_NAJEM = :parRV_RYCZALT_JAKO_NAJEM "
                                   "where ID = :ParId");
    IdZZapytania = true;
}

// Fills the card either with defaults for a new row or from the opener's record. A missing record
// is treated as adding, whatever the mode says.
void TFParametryDzialalnosci::PrepareForm(bool)
{
    if (Tryb == TrybDodawania || !Rekord) {
        // The current year wins here, and the opener's parameter is asked only when that year is
        // zero.
        const int rok = AktualnyRok ? int(AktualnyRok) : PobierzParametr(QStringLiteral("RokAktualny")).toInt();
        ERok->setValue(rok);
        CRodzajDzialalnosci->setCurrentIndex(0);
    } else {
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        IdFirmy = Rekord->FieldByName(QStringLiteral("IDFIRMY")).AsInteger();
        ERok->setValue(Rekord->FieldByName(QStringLiteral("ROK")).AsInteger());
        // Turns the stored 1-based kind into a list index and keeps it within the three entries: 3
        // gives 2, while 0 gives 0 and 5 gives 2. A clamped kind is written back as the clamped
        // one on save.
        CRodzajDzialalnosci->setCurrentIndex(qBound(0, Rekord->FieldByName(QStringLiteral("RV_ID_RODZAJU")).AsInteger() - 1, 2));
        cbNajemRyczalt->setChecked(Rekord->FieldByName(QStringLiteral("RV_RYCZALT_JAKO_NAJEM")).AsBoolean());
    }
    // Set by hand because Qt sends no change signal when a value stays the same, as when index 0
    // is set on a list already at 0. The year label below is filled for the same reason.
    cbNajemRyczalt->setVisible(CRodzajDzialalnosci->currentIndex() == 2);
    LName->setText(QString::number(ERok->value()));
}

// Lets the save go on by returning and stops it by throwing. The year is checked first, so the
// user is asked to confirm a change only for a year that was accepted.
void TFParametryDzialalnosci::BOKClick()
{
    qx::db::Connection& c = polaczenieKarty(Polecenie);
    // When editing, the row's own ID goes to the check; 0 stands for a row that does not exist
    // yet.
    const qint64 wiersz = Tryb == TrybEdycji ? PobierzIdObiektu() : 0;
    const QString odmowa = qx::firms::SprawdzRokRodzaju(c, IdFirmy, ERok->value(), wiersz);
    if (!odmowa.isEmpty())
        throw EMessOut(odmowa);
    // A declined confirmation also leaves by exception, but with an empty text, since the user has
    // just made the choice.
    if (!qx::firms::PotwierdzZmianeRodzaju(c, IdFirmy, ERok->value()))
        throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
}

void TFParametryDzialalnosci::ApplyChanges(TCommand& p)
{
    // Only the update has this placeholder; the insert gets its key from "returning ID".
    if (Tryb == TrybEdycji)
        ustawInt(p, "ParId", PobierzIdObiektu());
    ustawInt(p, "parIDFirmy", IdFirmy);
    ustawInt(p, "parRok", ERok->value());
    ustawInt(p, "parRV_ID_Rodzaju", CRodzajDzialalnosci->currentIndex() + 1);
    ustawInt(p, "parRV_RYCZALT_JAKO_NAJEM",
             qx::firms::RyczaltJakoNajem(CRodzajDzialalnosci->currentIndex() + 1, cbNajemRyczalt->isChecked()) ? 1 : 0);
}

TFParametryOpodatkowania::TFParametryOpodatkowania(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("TFParametryOpodatkowania"));
    setWindowTitle(QStringLiteral("Sposób opodatkowania"));
    LabelName->setText(QStringLiteral("Rok"));
    BDokumentyPowiazane->hide();
    IdUdzialowca = PobierzParametr(QStringLiteral("IDUdzialowca")).toInt();
    auto* v = new QVBoxLayout(Klient);
    auto* hr = new QHBoxLayout;
    ERok = rokKarty(Klient);
    hr->addWidget(new QLabel(QStringLiteral("Rok"), Klient));
    hr->addWidget(ERok);
    hr->addStretch();
    v->addLayout(hr);
    rgRozliczeniePodatku = new QGroupBox(QStringLiteral("Rozliczanie podatku"), Klient);
    auto* hs = new QHBoxLayout(rgRozliczeniePodatku);
    // Each set of radio buttons has its own group box as parent, which makes Qt keep the two
    // choices independent: ticking a button here does not clear one among the general rules.
    rbSposob[0] = new QRadioButton(QStringLiteral("Zasady ogólne"), rgRozliczeniePodatku);
    rbSposob[1] = new QRadioButton(QStringLiteral("Podatek zryczałtowany"), rgRozliczeniePodatku);
    hs->addWidget(rbSposob[0]);
    hs->addWidget(rbSposob[1]);
    v->addWidget(rgRozliczeniePodatku);
    rgZasadyOgolne = new QGroupBox(QStringLiteral(" Podatek dochodowy - zasady ogólne"), Klient);
    auto* vz = new QVBoxLayout(rgZasadyOgolne);
    const QString zasady[3] = {QStringLiteral("Standardowe stawki podatkowe"),
                               QStringLiteral("Standardowe stawki podatkowe bez uwzględniania kwoty wolnej od podatku"),
                               QStringLiteral("Podatek liniowy bez kwoty wolnej od podatku ")};
    for (int i = 0; i < 3; ++i) {
        rbZasady[i] = new QRadioButton(zasady[i], rgZasadyOgolne);
        vz->addWidget(rbZasady[i]);
        // The handler touches check boxes created further down, so no button may be ticked before
        // the constructor has made them all. The first tick comes in PrepareForm.
        connect(rbZasady[i], &QRadioButton::toggled, this, [this] { odswiez(); });
    }
    v->addWidget(rgZasadyOgolne);
    cbZaliczkiKwartalne = new QCheckBox(QStringLiteral("Zaliczki na podatek płacone kwartalnie"), Klient);
    cbRozliczajZeWspolmalzonkiem = new QCheckBox(QStringLiteral("Rozliczenie roczne razem ze współmałżonkiem"), Klient);
    cbZaliczkiStale = new QCheckBox(QStringLiteral("Zaliczki na podatek w stałej kwocie (metoda uproszczona)"), Klient);
    EZaliczkiStale = new TPBNumEdit(Klient);
    EZaliczkiStale->Decimals = 0;
    EZaliczkiStale->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cbZaliczkiKwartalne, cbRozliczajZeWspolmalzonkiem, cbZaliczkiStale,
                                                      EZaliczkiStale})
        v->addWidget(w);
    // A switch between the two buttons fires toggled for both, so this runs twice. That does no
    // harm, as odswiez derives everything from the present state.
    for (QRadioButton* r : rbSposob)
        connect(r, &QRadioButton::toggled, this, [this] {
            if (rbSposob[1]->isChecked())
                cbRozliczajZeWspolmalzonkiem->setChecked(false);
            odswiez();
        });
    connect(ERok, &QSpinBox::valueChanged, this, [this] { odswiez(); });
    connect(cbZaliczkiStale, &QCheckBox::toggled, this, [this] { odswiez(); });
    InsertCommand = QStringLiteral(
        "insert into RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, liniowy_PD, Brak_wolnej, "
        "PIT_kwartalny, rozliczenieWspolne, KWOTA_PD_UPR) values (:parIDUdzialowca, :parRok, :parSposob_rozliczania_podatku, "
        ":parliniowy_PD, :parBrak_wolnej, :parPIT_kwartalny, :parrozliczenieWspolne, :parKWOTA_PD_UPR) returning ID");
    UpdateCommand = QStringLiteral(
        "update RV_HISTORIA_UDZIALOWCA set Rok = :parRok, Sposob_rozliczania_podatku = :parSposob_rozliczania_podatku, "
        "liniowy_PD = :parliniowy_PD, Brak_wolnej = :parBrak_wolnej, PIT_kwartalny = :parPIT_kwartalny, "
        "rozliczenieWspolne = :parrozliczenieWspolne, KWOTA_PD_UPR = :parKWOTA_PD_UPR where ID = :parID");
    IdZZapytania = true;
}

// Gives 0 for general rules and 1 for the flat-rate tax. It is also 0 while neither button is
// ticked, as before PrepareForm.
int TFParametryOpodatkowania::Sposob() const
{
    return rbSposob[1]->isChecked() ? 1 : 0;
}

int TFParametryOpodatkowania::ZasadyOgolne() const
{
    return rbZasady[2]->isChecked() ? 2 : rbZasady[1]->isChecked() ? 1 : 0;
}

// Brings the dependent controls in line with the year, the two choices and the fixed-advance tick.
// Joint settlement is open only under general rules without the linear tax, and choosing the
// linear tax also clears its tick. The disabled general-rules group keeps its selection, so
// returning to general rules brings the earlier choice back.
void TFParametryOpodatkowania::odswiez()
{
    const bool ogolne = Sposob() == 0;
    const bool liniowy = ZasadyOgolne() == 2;
    rgZasadyOgolne->setEnabled(ogolne);
    if (liniowy)
        cbRozliczajZeWspolmalzonkiem->setChecked(false);
    cbRozliczajZeWspolmalzonkiem->setEnabled(ogolne && !liniowy);
    // Whether fixed advances are offered depends on the year. Hiding the two controls changes
    // neither the tick nor the amount.
    const bool stala = qx::firms::JestStalaZaliczka(ERok->value());
    cbZaliczkiStale->setVisible(stala);
    EZaliczkiStale->setVisible(stala);
    EZaliczkiStale->setEnabled(cbZaliczkiStale->isChecked());
    LName->setText(QString::number(ERok->value()));
}

void TFParametryOpodatkowania::PrepareForm(bool)
{
    if (Tryb == TrybDodawania || !Rekord) {
        const int rok = PobierzParametr(QStringLiteral("RokAktualny")).toInt();
        // Here the opener's year comes first and the current year is the fallback, the reverse of
        // the kind-of-records card.
        ERok->setValue(rok ? rok : int(AktualnyRok));
        rbSposob[0]->setChecked(true);
        rbZasady[0]->setChecked(true);
    } else {
        const TDataSet& w = *Rekord;
        UstawIdObiektu(w.FieldByName(QStringLiteral("ID")).AsInteger());
        IdUdzialowca = w.FieldByName(QStringLiteral("IDUDZIALOWCA")).AsInteger();
        ERok->setValue(w.FieldByName(QStringLiteral("ROK")).AsInteger());
        // The stored number is 1-based and is clamped to the two buttons: 2 picks the second, 1 or
        // 0 the first.
        rbSposob[qBound(0, w.FieldByName(QStringLiteral("SPOSOB_ROZLICZANIA_PODATKU")).AsInteger() - 1, 1)]->setChecked(true);
        rbZasady[qx::firms::ZasadyOgolneZWiersza(w.FieldByName(QStringLiteral("BRAK_WOLNEJ")).AsBoolean(),
                                                  w.FieldByName(QStringLiteral("LINIOWY_PD")).AsBoolean())]
            ->setChecked(true);
        cbZaliczkiKwartalne->setChecked(w.FieldByName(QStringLiteral("PIT_KWARTALNY")).AsBoolean());
        cbRozliczajZeWspolmalzonkiem->setChecked(w.FieldByName(QStringLiteral("ROZLICZENIEWSPOLNE")).AsBoolean());
        // Stored as money (1/10000), shown in whole złoty.
        const qint64 kwota = w.FieldByName(QStringLiteral("KWOTA_PD_UPR")).AsLargeInt() / Currency::Scale;
        EZaliczkiStale->setText(QString::number(kwota));
        // There is no separate flag for fixed advances, so an amount above zero is what ticks the
        // box.
        cbZaliczkiStale->setChecked(kwota > 0);
    }
    // Needed even after the setters above, because those that changed nothing sent no signal.
    odswiez();
}

void TFParametryOpodatkowania::BOKClick()
{
    qx::firms::Opodatkowanie o;
    o.Rok = ERok->value();
    o.ZasadyOgolne = ZasadyOgolne();
    o.Sposob = Sposob();
    const QString odmowa = qx::firms::SprawdzOpodatkowanie(polaczenieKarty(Polecenie), IdUdzialowca, o,
                                                           Tryb == TrybEdycji ? PobierzIdObiektu() : 0);
    if (odmowa.isEmpty())
        return;
    // A refusal about the year puts the cursor in the year field. Refusals about the linear tax
    // are told apart by the opening words of their text alone, so rewording that message in the
    // check changes where the focus goes.
    if (!odmowa.startsWith(QStringLiteral("Podatek liniowy")))
        ERok->setFocus();
    throw EMessOut(odmowa);
}

void TFParametryOpodatkowania::ApplyChanges(TCommand& p)
{
    qx::firms::Opodatkowanie o;
    o.Rok = ERok->value();
    o.Sposob = Sposob();
    o.ZasadyOgolne = ZasadyOgolne();
    o.Kwartalnie = cbZaliczkiKwartalne->isChecked();
    o.Wspolnie = cbRozliczajZeWspolmalzonkiem->isChecked();
    o.StalaKwota = cbZaliczkiStale->isChecked();
    // Spaces and non-breaking spaces are removed before parsing, so "1 500" is read as 1500. Text
    // that cannot be parsed counts as 0.
    const auto kwota = Currency::parse(EZaliczkiStale->text().remove(u' ').remove(QChar(0xA0)));
    o.Kwota = kwota ? Currency::multiply(*kwota, Currency::fromWhole(1), Currency::fromWhole(1)).raw() / Currency::Scale : 0;
    const auto w = qx::firms::WierszZOpodatkowania(o);
    // The update leaves the owner alone and needs only the row's ID, while the insert has the
    // owner and no ID; each branch binds the placeholder its statement has.
    if (Tryb == TrybEdycji)
        ustawInt(p, "parID", PobierzIdObiektu());
    else
        ustawInt(p, "parIDUdzialowca", IdUdzialowca);
    ustawInt(p, "parRok", o.Rok);
    ustawInt(p, "parSposob_rozliczania_podatku", w.SposobRozliczania);
    ustawInt(p, "parBrak_wolnej", w.BrakWolnej ? 1 : 0);
    ustawInt(p, "parliniowy_PD", w.Liniowy ? 1 : 0);
    ustawInt(p, "parPIT_kwartalny", w.PitKwartalny ? 1 : 0);
    ustawInt(p, "parrozliczenieWspolne", w.RozliczenieWspolne ? 1 : 0);
    TParameter& k = p.ParamByName(QStringLiteral("parKWOTA_PD_UPR"));
    // Goes back from whole złoty to the stored 1/10000 units, so 1500 is written as 15000000. A
    // 32-bit integer would overflow from 214749 złoty up, hence the 64-bit type in place of
    // ustawInt.
    k.DataType = QMetaType::LongLong;
    k.Value = qlonglong(Currency::fromWhole(w.KwotaPdUpr).raw());
}

} // namespace qx::firms_ui
