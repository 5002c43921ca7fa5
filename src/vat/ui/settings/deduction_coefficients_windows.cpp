// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/settings/deduction_coefficients_windows.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "vat/settings/deduction_coefficients.h"
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace qx::vat_ui {
namespace {

// Lets the user keep yearly VAT deduction percentages per firm: one window lists the rows of
// rv_wspolczynnik_odliczenia_vat and a dialog adds or edits one of them. The dialog binds its
// three number edits to named SQL parameters, so field names, statements and ApplyChanges must
// agree on the names. It can also work the percentage out from the previous year, over a date
// range asked for through a callback that has to be installed with UstawWyborZakresuDat
// beforehand. That callback is held in one function-local static, created on first use and shared
// by all dialogs.
TWyborZakresuDat& wyborZakresuDat()
{
    static TWyborZakresuDat w;
    return w;
}

// Builds a whole-number edit limited to od..doLiczby and cyfry characters. The validator is a
// child of the edit, so Qt deletes both together. A validator still lets unfinished input stand
// while typing, such as 20 for the range 2004 to 2050, which is why BOKClick checks the year
// again.
TQXNumEdit* poleLiczby(QWidget* rodzic, int od, int doLiczby, int cyfry)
{
    auto* e = new TQXNumEdit(rodzic);
    e->Decimals = 0;
    e->setMaxLength(cyfry);
    e->setValidator(new QIntValidator(od, doLiczby, e));
    return e;
}

// The conversion to int cuts a fraction off instead of rounding; the edits made by poleLiczby have
// Decimals set to 0.
int liczba(const TQXNumEdit* e)
{
    return int(e->Value());
}

// Prefers the connection of the form's own command, so that the calculation reads through the same
// connection as the command. With no command, or a command without a connection, it falls back to
// the edit connection of DataM.
qx::db::Connection& polaczenieFormy(TCommand* polecenie)
{
    return polecenie && polecenie->Connection ? polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

} // namespace

// Replaces the callback set before. An empty one makes BObliczClick report the function as
// unavailable.
void UstawWyborZakresuDat(TWyborZakresuDat wybor)
{
    wyborZakresuDat() = std::move(wybor);
}

TFWspolczynnikOdliczeniaVAT::TFWspolczynnikOdliczeniaVAT(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FWspolczynnikOdliczeniaVAT"));
    setWindowTitle(QStringLiteral("Współczynnik odliczenia VAT"));
    LabelName->setText(QString());
    LName->setText(QStringLiteral("Podaj lub oblicz współczynniki odliczenia VAT dla VAT-7"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* siatka = new QGridLayout;
    ERok = poleLiczby(Klient, 2004, 2050, 4);
    ERok->SetValue(2004);
    EStawka_ST = poleLiczby(Klient, 0, 100, 3);
    EStawka_POZ = poleLiczby(Klient, 0, 100, 3);
    ERok->setObjectName(QStringLiteral("ERok"));
    EStawka_ST->setObjectName(QStringLiteral("EStawka_ST"));
    EStawka_POZ->setObjectName(QStringLiteral("EStawka_POZ"));
    siatka->addWidget(new QLabel(QStringLiteral("Rok obowiązywania"), Klient), 0, 0);
    siatka->addWidget(ERok, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Odliczenie zakupów środków trwałych (%)"), Klient), 1, 0);
    siatka->addWidget(EStawka_ST, 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Odliczenie zakupów pozostałych (%)"), Klient), 2, 0);
    siatka->addWidget(EStawka_POZ, 2, 1);
    uklad->addLayout(siatka);
    BOblicz = new TQXButton(QStringLiteral("Oblicz z poprzedniego"), Klient);
    BOblicz->setObjectName(QStringLiteral("BOblicz"));
    uklad->addWidget(BOblicz, 0, Qt::AlignRight);
    connect(BOblicz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BObliczClick(); }); });

    // The names given here are also the parameter names in both statements below and in the loop
    // of ApplyChanges; renaming one means changing all of them.
    DodajPole(QStringLiteral("Rok"), u'f', ERok);
    DodajPole(QStringLiteral("Stawka_ST"), u'f', EStawka_ST);
    DodajPole(QStringLiteral("Stawka_POZ"), u'f', EStawka_POZ);
    InsertCommand = QStringLiteral("insert into rv_wspolczynnik_odliczenia_vat (id_firmy, rok, stawka_st, stawka_poz) "
                                   "values (:ID_Firmy, :Rok, :Stawka_ST, :Stawka_POZ) returning id");
    // The firm is not among the updated columns, so an edited row stays with the firm it was added
    // for.
    UpdateCommand = QStringLiteral("update rv_wspolczynnik_odliczenia_vat set rok = :Rok, stawka_st = :Stawka_ST, "
                                   "stawka_poz = :Stawka_POZ where id = :ID");
    // Goes with the "returning id" clause of the insert: the new row's id comes from the query
    // itself.
    IdZZapytania = true;
}

// Mode 2 with a record at hand means editing: the row's id is remembered for ApplyChanges to bind
// as :ID. Otherwise the form is set up for a new row.
void TFWspolczynnikOdliczeniaVAT::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("id")).AsInteger());
        setWindowTitle(QStringLiteral("Aktualizacja współczynników odliczenia VAT"));
        WczytajPola(Rekord);
    } else {
        setWindowTitle(QStringLiteral("Dodawanie współczynników odliczenia VAT"));
        WczytajPola(nullptr);
        // Set after WczytajPola, so that the current year is what finally stands in the field of a
        // new row.
        ERok->SetValue(AktualnyRok);
    }
}

void TFWspolczynnikOdliczeniaVAT::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    ERok->setFocus();
}

// Stops a year outside 2004 to 2050 by throwing with ERok as the control concerned; both limits
// are accepted. Keep the limits equal to those given to poleLiczby in the constructor.
void TFWspolczynnikOdliczeniaVAT::BOKClick()
{
    const int rok = liczba(ERok);
    if (rok < 2004 || rok > 2050)
        throw EMessOut(ERok, nullptr, QStringLiteral("Podaj rok z zakresu 2004 - 2050."), QString(), 0);
}

void TFWspolczynnikOdliczeniaVAT::ApplyChanges(TCommand& p)
{
    // Each statement has one parameter the other lacks: the update finds its row by :ID, the
    // insert needs :ID_Firmy. Only the one that exists in the chosen statement is bound.
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_Firmy")).Value = AktualnaFirma.Id;
    // Runs before the loop below, so that the integer type and value set there are the last ones
    // written to the three parameters.
    ZapiszPola(p);
    // The columns are whole numbers: the edits' values go as integers.
    for (const auto& [nazwa, pole] : {std::pair{QStringLiteral("Rok"), ERok}, std::pair{QStringLiteral("Stawka_ST"), EStawka_ST},
                                      std::pair{QStringLiteral("Stawka_POZ"), EStawka_POZ}}) {
        TParameter& parametr = p.ParamByName(nazwa);
        parametr.DataType = QMetaType::Int;
        parametr.Value = liczba(pole);
    }
}

// Proposes percentages from the year before the one entered: with 2024 in ERok the range starts as
// 2023-01-01 to 2023-12-31 and the calculation is asked for 2023. It only fills the edits; nothing
// is stored until the form's changes are applied.
void TFWspolczynnikOdliczeniaVAT::BObliczClick()
{
    const int rok = liczba(ERok) - 1;
    QDate od(rok, 1, 1);
    QDate doDnia(rok, 12, 31);
    const TWyborZakresuDat& wybor = wyborZakresuDat();
    if (!wybor) {
        PokazNiedostepnaFunkcje();
        return;
    }
    // Any answer but mrOk leaves both percentages as they were.
    if (wybor(this, QStringLiteral("Wybierz Zakres dat do obliczenia współczynników"), od, doDnia) != mrOk)
        return;
    const auto w = qx::vat::ObliczWspolczynnikOdliczenia(polaczenieFormy(Polecenie), AktualnaFirma.Id, rok, od, doDnia);
    // Without a result there is no percentage to read, so the explanation that came with it is
    // shown and the edits keep their values.
    if (!w.Procent) {
        PokazKomunikat(w.Komunikat, QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    // One computed percentage serves both kinds of purchases; the user can still change either
    // field before confirming.
    EStawka_ST->SetValue(*w.Procent);
    EStawka_POZ->SetValue(*w.Procent);
}

TFWspolczynnikOdliczeniaVATB::TFWspolczynnikOdliczeniaVATB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FWspolczynnikOdliczeniaVATB"));
    setWindowTitle(QStringLiteral("Współczynniki częściowego odliczenia VAT"));
    LBig->setText(QStringLiteral("Współczyniki odliczenia VAT"));
    UstawTypObiektu(qx::vat::TypWspolczynnikowOdliczenia);
    BrowseDataSet.SqlSource = QStringLiteral("select id,rok,stawka_st, stawka_poz from rv_wspolczynnik_odliczenia_vat");
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = QStringLiteral("rok");
    // The parameter name must match the key used in the insert below and in UstawFiltrSQL, or the
    // list is not tied to the current firm.
    BrowseDataSet.SqlMainFilter = QStringLiteral("id_firmy = :firmaWspolczynnikow");
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaWspolczynnikow"), AktualnaFirma.Id);
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("rok"), QStringLiteral("Rok"), 100},
                                                {QStringLiteral("stawka_st"), QStringLiteral("Środki Trwałe"), 100},
                                                {QStringLiteral("stawka_poz"), QStringLiteral("Zakupy Pozostałe"), 100}});
    // The column settings apply only when the grid already has a model. The names repeat the keys
    // given to UstawKolumnyListy above.
    if (BrowseModel* m = DBGrid->Model()) {
        m->SetKind(QStringLiteral("stawka_st"), BrowseModel::Kind::Integer);
        m->SetKind(QStringLiteral("stawka_poz"), BrowseModel::Kind::Integer);
        m->SetHint(QStringLiteral("stawka_st"), QStringLiteral("Współczynnik procentowy odliczenia środków trwałych"));
        m->SetHint(QStringLiteral("stawka_poz"), QStringLiteral("Współczynnik procentowy odliczenia zakupów pozostałych"));
    }
}

// The constructor binds the firm once; this binds it again each time the filter is set.
void TFWspolczynnikOdliczeniaVATB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    // The firm of the moment, should the window outlive a firm change.
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaWspolczynnikow"), AktualnaFirma.Id);
}

} // namespace qx::vat_ui
