// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/dictionary_windows.h"
#include "assets/asset_dictionaries.h"
#include "assets/records.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "grid_columns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qx::assets_ui {

using assets::WartosciST;

namespace {

// Amounts of the named columns with their own number of decimals.
void ustawMiejscaDziesietne(TQXDBGrid* siatka, QHash<QString, int> miejsca)
{
    // The map is captured by value because callers pass a temporary, while the hook lives as long
    // as the grid keeps it. Columns not in the map keep the text they came with.
    siatka->OnDrawCell = [siatka, miejsca](const QModelIndex& index, QPainter*, const QRect&, QString& text) {
        BrowseModel* m = siatka->Model();
        if (!m)
            return;
        // Names are compared in lower case, so the keys of the map must be lower case too:
        // KURS_EUR is found only under kurs_eur.
        const QString nazwa = m->ColumnNames().value(index.column()).toLower();
        // Formats the stored value, not the text already prepared for display, so decimals dropped
        // by the default format are still available.
        if (miejsca.contains(nazwa))
            text = FormatujKwote(Currency::fromStored(index.data(BrowseModel::ValueRole)), miejsca.value(nazwa));
    };
}

// Prefers the connection of the form's command, so that a check sees the same data as the save;
// without a command or connection it falls back to the shared edit connection.
qx::db::Connection& polaczenie(TCommand* polecenie)
{
    return polecenie && polecenie->Connection ? polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

TQXNumEdit* liczba(QWidget* rodzic, int miejsca)
{
    auto* e = new TQXNumEdit(rodzic);
    e->Decimals = miejsca;
    return e;
}

// Binds the amount as its raw 64-bit integer with an explicit type. This is the counterpart of
// Currency::fromStored, with which the forms read the columns back; writing a plain decimal here
// would not match that reading.
void kwota(TCommand& p, const char* nazwa, Currency c)
{
    TParameter& parametr = p.ParamByName(QString::fromLatin1(nazwa));
    parametr.DataType = QMetaType::LongLong;
    parametr.Value = qlonglong(c.raw());
}

} // namespace

// ---- KŚT ----

TFKRSTB::TFKRSTB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FKRSTB"));
    setWindowTitle(QStringLiteral("Klasyfikacje środków trwałych"));
    LBig->setText(QStringLiteral("Klasyfikacje ŚT"));
    // The number ties the list to its edit form: registerDictionaryTypes registers both under 33,
    // and the two places must change together.
    UstawTypObiektu(33);
    BrowseDataSet.SqlSource = QStringLiteral("select id, kod, stawka, nazwa_krst from RV_krst");
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = QStringLiteral("kod");
    ustawKolumny(DBGrid, {{"kod", "Kod"}, {"stawka", "Stawka", 0, BrowseModel::Kind::Money}, {"nazwa_krst", "Nazwa", 200}});
    // The rate has three decimals here, as many as the edit field of TFKRST accepts.
    ustawMiejscaDziesietne(DBGrid, {{QStringLiteral("stawka"), 3}});
}

TFKRST::TFKRST(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FKRST"));
    auto* f = new QFormLayout(Klient);
    EKod = new QLineEdit(Klient);
    EKod->setObjectName(QStringLiteral("EKod"));
    EKod->setMaxLength(4);
    ENazwa = new QLineEdit(Klient);
    ENazwa->setObjectName(QStringLiteral("ENazwa"));
    ENazwa->setMaxLength(60);
    EStawka = liczba(Klient, 3);
    EStawka->setObjectName(QStringLiteral("EStawka"));
    f->addRow(QStringLiteral("Kod"), EKod);
    f->addRow(QStringLiteral("Nazwa"), ENazwa);
    f->addRow(QStringLiteral("Stawka (%)"), EStawka);
    // The caption follows the name as it is typed.
    connect(ENazwa, &QLineEdit::textChanged, LName, &QLabel::setText);
    // The parameter names must match those filled in by ApplyChanges. The returning clause
    // delivers the id of the new row, which goes with the IdZZapytania flag set below.
    InsertCommand = QStringLiteral("insert into RV_krst (kod, nazwa_krst, stawka) values (:parKod, :parNazwa_krst, "
                                   ":parStawka) returning id");
    // By the row's id: a changed code changes this row alone.
    UpdateCommand = QStringLiteral("update RV_krst set kod = :parKod, nazwa_krst = :parNazwa_krst, stawka = :parStawka "
                                   "where id = :parID");
    IdZZapytania = true;
}

// Mode 2 with a record loads that row; every other case prepares an empty form. Texts are trimmed
// on loading, so padding from the database does not use up the length limits of the fields.
void TFKRST::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja klasyfikacji ŚT"));
        EKod->setText(Rekord->FieldByName(QStringLiteral("Kod")).AsString().trimmed());
        ENazwa->setText(Rekord->FieldByName(QStringLiteral("Nazwa_krst")).AsString().trimmed());
        EStawka->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("Stawka")).Value()));
    } else {
        setWindowTitle(QStringLiteral("Nowa klasyfikacja ŚT"));
        EKod->clear();
        ENazwa->clear();
        EStawka->UstawKwote(Currency());
    }
    // Set by hand because a line edit emits textChanged only on a real change: clearing a name
    // that is already empty would leave the old caption standing.
    LName->setText(ENazwa->text());
    EKod->setFocus();
}

// Checks the code and rate before the save. An edited row passes its own id, so it can be told
// apart from other rows with the same code; 0 stands for a row that does not exist yet.
void TFKRST::BOKClick()
{
    assets::SprawdzKlasyfikacje(polaczenie(Polecenie), trybEdycji() == 2 ? PobierzIdObiektu() : 0, EKod->text(),
                                EStawka->Kwota());
}

void TFKRST::ApplyChanges(TCommand& p)
{
    // Only the update statement has :parID, so the parameter is set in edit mode alone. The other
    // parameters occur in both statements.
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("parKod")).Value = EKod->text();
    p.ParamByName(QStringLiteral("parNazwa_krst")).Value = ENazwa->text();
    kwota(p, "parStawka", EStawka->Kwota());
}

// ---- Places ----

TFSTMiejsceB::TFSTMiejsceB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FSTMiejsceB"));
    setWindowTitle(QStringLiteral("Miejsca przechowania ŚT"));
    UstawTypObiektu(35);
    BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa_miejsca from RV_st_miejsce");
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa_miejsca");
    // Limits the list to one firm through a bound parameter whose value is supplied separately,
    // here and on each rebuild of the filter.
    BrowseDataSet.SqlMainFilter = QStringLiteral("id_firmy = :firmaMiejsc");
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaMiejsc"), AktualnaFirma.Id);
    ustawKolumny(DBGrid, {{"nazwa_miejsca", "Nazwa", 200}});
}

// Binds the firm again each time the filter is built, so a list that stays open follows a change
// of the current firm. This comes after the base call, so nothing the base does to the parameters
// can replace the value.
void TFSTMiejsceB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaMiejsc"), AktualnaFirma.Id);
}

TFSTMiejsce::TFSTMiejsce(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FSTMiejsce"));
    LabelName->setText(QStringLiteral("Miejsce"));
    auto* f = new QFormLayout(Klient);
    EMiejsce = new QLineEdit(Klient);
    EMiejsce->setObjectName(QStringLiteral("EMiejsce"));
    EMiejsce->setMaxLength(60);
    f->addRow(QStringLiteral("Miejsce"), EMiejsce);
    connect(EMiejsce, &QLineEdit::textChanged, LName, &QLabel::setText);
    InsertCommand = QStringLiteral("insert into RV_st_miejsce (id_firmy, nazwa_miejsca) values (:parID_Firmy, "
                                   ":parNazwa_Miejsca) returning id");
    // The update writes the firm as well as the name, so ApplyChanges has to supply parID_Firmy in
    // both modes.
    UpdateCommand = QStringLiteral("update RV_st_miejsce set nazwa_miejsca = :parNazwa_Miejsca, ID_Firmy = :parID_Firmy "
                                   "where id = :parID");
    IdZZapytania = true;
}

// Loads the place in mode 2 with a record and otherwise starts empty; the caption is set by hand
// at the end, for the case where the text did not change and no signal came.
void TFSTMiejsce::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja miejsca przechowywania ŚT"));
        EMiejsce->setText(Rekord->FieldByName(QStringLiteral("Nazwa_miejsca")).AsString().trimmed());
    } else {
        setWindowTitle(QStringLiteral("Miejsce przechowywania ŚT"));
        EMiejsce->clear();
    }
    LName->setText(EMiejsce->text());
    EMiejsce->setFocus();
}

void TFSTMiejsce::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("parNazwa_Miejsca")).Value = EMiejsce->text();
    // The firm is the one current at the moment of saving, not the one current when the form was
    // opened.
    p.ParamByName(QStringLiteral("parID_Firmy")).Value = AktualnaFirma.Id;
}

// ---- Rates of an asset ----

TFStawkaAmortyzacyjnaB::TFStawkaAmortyzacyjnaB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FStawkaAmortyzacyjnaB"));
    setWindowTitle(QStringLiteral("Stawki amortyzacyjne ŚT"));
    LBig->setText(QStringLiteral("Stawki amortyzacyjne "));
    UstawTypObiektu(34);
    BrowseDataSet.SqlSource = QStringLiteral("select id, od_dnia, stawka, mnoznik from RV_stawka_amortyzacyjna");
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = QStringLiteral("od_dnia");
    BrowseDataSet.SqlMainFilter = QStringLiteral("id_srodka = :srodekStawek");
    // A starting value only: UstawFiltrSQL replaces it with the asset the list was opened for.
    BrowseDataSet.Parameters.insert(QStringLiteral("srodekStawek"), 0);
    ustawKolumny(DBGrid, {{"od_dnia", "Od dnia", 0, BrowseModel::Kind::Date},
                          {"stawka", "Stawka", 0, BrowseModel::Kind::Money},
                          {"mnoznik", "Mnożnik", 0, BrowseModel::Kind::Money}});
    // The list is for maintaining an asset's rates, not for picking one, so both the select button
    // and its shortcut are removed from view.
    BSelect->hide();
    QXShortcutSel->hide();
}

// Publishes the list's asset in the shared WartosciST once the window is open. The rate form has
// no asset field of its own and takes the id from there when it saves.
void TFStawkaAmortyzacyjnaB::PoOtwarciu()
{
    TFBrowser::PoOtwarciu();
    WartosciST().IdSrodkaDlaStawki = IdKontekstu;
}

// The filter and the shared id are set from the same IdKontekstu, so the asset whose rates are
// listed is also the one that new rates are written for.
void TFStawkaAmortyzacyjnaB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.Parameters.insert(QStringLiteral("srodekStawek"), IdKontekstu);
    WartosciST().IdSrodkaDlaStawki = IdKontekstu;
}

// Sees every event of the window but acts only on activation, and always hands the event on to the
// base class, so normal handling is unaffected.
bool TFStawkaAmortyzacyjnaB::event(QEvent* e)
{
    // A rate form opened from here writes for this list's asset, whatever
    // another window set meanwhile.
    if (e->type() == QEvent::WindowActivate)
        WartosciST().IdSrodkaDlaStawki = IdKontekstu;
    return TFBrowser::event(e);
}

TFStawkaAmortyzacyjna::TFStawkaAmortyzacyjna(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FStawkaAmortyzacyjna"));
    LabelName->setText(QStringLiteral("Stawka amortyzacyjna"));
    // A rate has no name to show, so the caption is hidden and no field is connected to it.
    LName->hide();
    auto* f = new QFormLayout(Klient);
    EOdDnia = new TQXDateEdit(Klient);
    EOdDnia->setObjectName(QStringLiteral("EOdDnia"));
    EStawka = liczba(Klient, 3);
    EStawka->setObjectName(QStringLiteral("EStawka"));
    EMnoznik = liczba(Klient, 3);
    EMnoznik->setObjectName(QStringLiteral("EMnoznik"));
    f->addRow(QStringLiteral("Od dnia"), EOdDnia);
    f->addRow(QStringLiteral("Stawka"), EStawka);
    f->addRow(QStringLiteral("Mnożnik"), EMnoznik);
    InsertCommand = QStringLiteral("insert into RV_stawka_amortyzacyjna (id_srodka, od_dnia, stawka, mnoznik) values "
                                   "(:parIDSrodka, :parOdDnia, :parStawka, :parMnoznik) returning id");
    // The update also writes id_srodka, so an edited rate is assigned to the asset held in
    // WartosciST at that moment. The shared id must therefore be right for edits as well as for
    // new rates.
    UpdateCommand = QStringLiteral("update RV_stawka_amortyzacyjna set od_dnia = :parOdDnia, stawka = :parStawka, "
                                   "mnoznik = :parMnoznik, id_srodka = :parIDSrodka where id = :parID");
    IdZZapytania = true;
}

// Loads the stored rate in mode 2 with a record; otherwise it offers today's date, a zero rate and
// a multiplier of one.
void TFStawkaAmortyzacyjna::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja stawki"));
        EOdDnia->UstawDate(Rekord->FieldByName(QStringLiteral("Od_Dnia")).AsDate());
        EStawka->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("Stawka")).Value()));
        EMnoznik->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("Mnoznik")).Value()));
    } else {
        setWindowTitle(QStringLiteral("Dodanie stawki"));
        EOdDnia->UstawDate(QDate::currentDate());
        EStawka->UstawKwote(Currency());
        // One whole unit, which leaves the rate unchanged when multiplied. It is built with
        // fromWhole because amounts are kept as scaled raw integers.
        EMnoznik->UstawKwote(Currency::fromWhole(1));
    }
    EOdDnia->setFocus();
}

void TFStawkaAmortyzacyjna::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    // Read at the moment of saving; the rates list refreshes this value whenever its window is
    // activated, so that it points to the right asset by then.
    p.ParamByName(QStringLiteral("parIDSrodka")).Value = WartosciST().IdSrodkaDlaStawki;
    p.ParamByName(QStringLiteral("parOdDnia")).Value = EOdDnia->Data();
    kwota(p, "parStawka", EStawka->Kwota());
    // The multiplier is not money but is stored in the same raw form, as its reading through
    // Currency::fromStored in PrepareForm shows.
    kwota(p, "parMnoznik", EMnoznik->Kwota());
}

// ---- Yearly parameters ----

TFWartoscMinSTB::TFWartoscMinSTB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FWartoscMinSTB"));
    setWindowTitle(QStringLiteral("Parametry amortyzacji ŚT"));
    UstawTypObiektu(70);
    // The id stands first because the edit form takes the row's id from Field(0). The other lists
    // here keep the same order.
    BrowseDataSet.SqlSource = QStringLiteral("select ID,ROK,WARTOSC,KURS_EUR,AMORTYZACJA50KE from RV_ST_WARTOSC");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlOrder = QStringLiteral("ROK");
    ustawKolumny(DBGrid, {{"ROK", "Rok", 0, BrowseModel::Kind::Integer},
                          {"WARTOSC", "Wartość", 0, BrowseModel::Kind::Money},
                          {"KURS_EUR", "Kurs EUR", 0, BrowseModel::Kind::Money},
                          {"AMORTYZACJA50KE", "Limit 50 000/100 000 €", 0, BrowseModel::Kind::Money}});
    // The key is in lower case although the column is named in capitals, because the drawing hook
    // lowers the name before looking it up.
    ustawMiejscaDziesietne(DBGrid, {{QStringLiteral("kurs_eur"), 4}});
}

TFWartoscMinST::TFWartoscMinST(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FWartoscMinST"));
    LabelName->hide();
    LName->hide();
    auto* uklad = new QVBoxLayout(Klient);
    auto* f = new QFormLayout;
    ERok = liczba(Klient, 0);
    ERok->setObjectName(QStringLiteral("ERok"));
    // A year below the range can still be present while it is being typed: on the way to 2024 the
    // field holds 2, 20 and 202, and ERokChange runs for each of them.
    ERok->setValidator(new QIntValidator(1899, 3000, ERok));
    EKwota = liczba(Klient, 2);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    f->addRow(QStringLiteral("Obowiązuje w roku"), ERok);
    f->addRow(QStringLiteral("Wartość minimalna środka trwałego (PLN)"), EKwota);
    uklad->addLayout(f);
    GroupBox1 = new QGroupBox(QStringLiteral("Amortyzacja 50 000 €"), Klient);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QFormLayout(GroupBox1);
    eKursEUR = liczba(GroupBox1, 4);
    eKursEUR->setObjectName(QStringLiteral("eKursEUR"));
    // The limit is kept in whole zlotys, while the exchange rate above it takes four decimals.
    eWPLN = liczba(GroupBox1, 0);
    eWPLN->setObjectName(QStringLiteral("eWPLN"));
    g->addRow(QStringLiteral("Kurs EUR w NBP wg Art.22k pkt 12 Ustawy"), eKursEUR);
    g->addRow(QStringLiteral("Kwota w PLN"), eWPLN);
    uklad->addWidget(GroupBox1);
    // textEdited fires for typing only, not for values set by code. With textChanged, loading a
    // record in PrepareForm would recalculate the limit and overwrite the stored one.
    connect(ERok, &QLineEdit::textEdited, this, [this] { WykonajZKomunikatem([this] { ERokChange(); }); });
    connect(eKursEUR, &QLineEdit::textEdited, this, [this] { WykonajZKomunikatem([this] { eKursEURChange(); }); });
    // Here the parameters carry the plain column names without the par prefix used by the other
    // forms, and ApplyChanges must use the same names.
    InsertCommand = QStringLiteral("insert into RV_ST_WARTOSC (ROK, WARTOSC, KURS_EUR, AMORTYZACJA50KE) values "
                                   "(:ROK, :WARTOSC, :KURS_EUR, :AMORTYZACJA50KE) returning ID");
    UpdateCommand = QStringLiteral("update RV_ST_WARTOSC set ROK = :ROK, WARTOSC = :WARTOSC, KURS_EUR = :KURS_EUR, "
                                   "AMORTYZACJA50KE = :AMORTYZACJA50KE where ID = :ID");
    IdZZapytania = true;
}

// Loads the year's row in mode 2 with a record, the limit exactly as stored; otherwise it starts
// with the working year and zero amounts.
void TFWartoscMinST::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja parametrów amortyzacji środków trwałych"));
        ERok->SetValue(Rekord->FieldByName(QStringLiteral("ROK")).AsInteger());
        EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("WARTOSC")).Value()));
        eKursEUR->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("KURS_EUR")).Value()));
        eWPLN->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("AMORTYZACJA50KE")).Value()));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie parametrów amortyzacji środków trwałych"));
        ERok->SetValue(RokRoboczy());
        EKwota->UstawKwote(Currency());
        eKursEUR->UstawKwote(Currency());
        eWPLN->UstawKwote(Currency());
    }
    // Filling the fields from code does not trigger ERokChange, so the caption and the title of
    // the group are set here from the year just loaded.
    const int rok = int(ERok->Value());
    LName->setText(QString::number(rok));
    GroupBox1->setTitle(assets::TytulLimituRocznego(rok));
    EKwota->setFocus();
}

// A new year changes both the group's title and the limit, since each is worked out from the year.
void TFWartoscMinST::ERokChange()
{
    LName->setText(QString::number(int(ERok->Value())));
    GroupBox1->setTitle(assets::TytulLimituRocznego(int(ERok->Value())));
    przeliczLimit();
}

void TFWartoscMinST::eKursEURChange()
{
    przeliczLimit();
}

// Replaces the limit with the one worked out from the year and the rate. It runs after typing in
// either of those fields and also overwrites an amount entered by hand; an amount typed after them
// stays, because the limit field has no handler.
void TFWartoscMinST::przeliczLimit()
{
    eWPLN->UstawKwote(assets::LimitRocznyPLN(int(ERok->Value()), eKursEUR->Kwota()));
}

// Saves the limit as it stands in its field, without recalculating it, so a hand-entered amount is
// kept. The year is bound as a plain integer, the three amounts in raw form.
void TFWartoscMinST::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    TParameter& rok = p.ParamByName(QStringLiteral("ROK"));
    rok.DataType = QMetaType::Int;
    rok.Value = int(ERok->Value());
    kwota(p, "WARTOSC", EKwota->Kwota());
    kwota(p, "KURS_EUR", eKursEUR->Kwota());
    kwota(p, "AMORTYZACJA50KE", eWPLN->Kwota());
}

// Connects each type number with its windows. The number must equal the one the list passes to
// UstawTypObiektu: 33 for classifications, 34 for rates, 35 for places and 70 for yearly
// parameters.
void registerDictionaryTypes(ObjectTypeRegistry& registry)
{
    // Turns a creator for one window class into the common form that takes a QObject and returns a
    // QWidget. The creator is captured by value because the result outlives this function. An
    // owner that is not a widget becomes null in the cast, and the window is then created without
    // a parent.
    const auto okno = [](auto utworz) {
        return [utworz](QObject* owner) -> QWidget* { return utworz(qobject_cast<QWidget*>(owner)); };
    };
    registry.registerListWindow(33, okno([](QWidget* o) { return new TFKRSTB(o); }));
    registry.registerEditForm(33, okno([](QWidget* o) { return new TFKRST(o); }));
    registry.registerListWindow(34, okno([](QWidget* o) { return new TFStawkaAmortyzacyjnaB(o); }));
    registry.registerEditForm(34, okno([](QWidget* o) { return new TFStawkaAmortyzacyjna(o); }));
    registry.registerListWindow(35, okno([](QWidget* o) { return new TFSTMiejsceB(o); }));
    registry.registerEditForm(35, okno([](QWidget* o) { return new TFSTMiejsce(o); }));
    registry.registerListWindow(70, okno([](QWidget* o) { return new TFWartoscMinSTB(o); }));
    registry.registerEditForm(70, okno([](QWidget* o) { return new TFWartoscMinST(o); }));
    // Type 71 is registered with an edit form alone; no list is registered for it here.
    registry.registerEditForm(71, okno([](QWidget* o) { return new TFParametryAmortyzacji(o); }));
}

} // namespace qx::assets_ui
