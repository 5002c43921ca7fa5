// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/task_row_form.h"
#include "schedules_ui/schedule_form.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "framework/parameter_list.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace qx::schedules_ui {


// Edits a single RV_HARMONOGRAM row by hand, new or existing. The constructor builds the fields,
// fills the list from the open schedule form and sets the two statements. PrepareForm then loads
// values for the current mode, BOKClick checks them, and ApplyChanges binds them to the matching
// statement. Mode 2 means edit; any other mode inserts. For an insert, the schedule's id, action
// name and description come from the parameter list and wait in members until ApplyChanges, while
// the side and kind are taken from the open form at construction.
TFPozycjaHarmonogramu::TFPozycjaHarmonogramu(QWidget* owner) : TFFormatkaEdit(owner)
{
    auto* f = new QFormLayout(Klient);
    dtDataPlanowana = PoleDaty(Klient, "");
    dtDataPrzypomnienia = PoleDaty(Klient, "");
    cbListaDostepnych = new QComboBox(Klient);
    lbLista = new QLabel(QStringLiteral("Lista firm"), Klient);
    f->addRow(QStringLiteral("Data planowanego wykonania"), dtDataPlanowana);
    f->addRow(QStringLiteral("Data przypomnienia"), dtDataPrzypomnienia);
    f->addRow(lbLista, cbListaDostepnych);
    // The open schedule form's side and list; every entry is offered, linked or not.
    if (const TFHarmonogramUstalanie* h = FHarmonogramUstalanie) {
        // Side and kind are read once, here. Without an open schedule form the list stays empty,
        // so no entry can be chosen and BOKClick refuses the row.
        firmy_ = h->DlaFirm();
        rodzaj_ = (firmy_ ? h->cbRodzajFirmy : h->cbRodzajUdzialowca)->currentData().toInt();
        lbLista->setText(firmy_ ? QStringLiteral("Lista firm") : QStringLiteral("Lista udziałowców"));
        // The text is what the user sees; the id travels as item data, which ZnajdzPozycje
        // searches and ApplyChanges saves.
        const QTreeWidget* t = firmy_ ? h->lvFirmy : h->lvUdzialowcy;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            cbListaDostepnych->addItem(t->topLevelItem(i)->text(0), t->topLevelItem(i)->data(0, RolaIdListy));
    }
    // IDWYKONANIA, IDSPRAWDZENIA and IDZATWIERDZENIA start at 0. The parameter names here must
    // stay in step with those bound in ApplyChanges.
    InsertCommand = QStringLiteral(
        "insert into RV_HARMONOGRAM (IDWIERSZAHARMONOGRAMU, NAZWAAKCJI, DATAPLANOWANA, DATAPRZYPOMNIENIA, OPISAKCJI, "
        "CZYFIRMA, RECZNIEMODYFIKOWANY, IDFIRMYUDZIALOWCA, IDZDARZENIAWEWNETRZNEGO, IDWYKONANIA, IDSPRAWDZENIA, "
        "IDZATWIERDZENIA) values (:parIDWierszaHarmonogramu, :parNazwaAkcji, :parDataPlanowana, :parDataPrzypomnienia, "
        ":parOpisAkcji, :parCzyFirma, :parRecznieModyfikowany, :parIDFirmyUdzialowca, :parIDZdarzeniaWewnetrznego, 0, 0, 0) "
        "returning ID");
    // An edit leaves the action name, description, side and kind as they were saved, so these have
    // no parameters here.
    UpdateCommand = QStringLiteral(
        "update RV_HARMONOGRAM set DATAPLANOWANA = :parDataPlanowana, DATAPRZYPOMNIENIA = :parDataPrzypomnienia, "
        "RECZNIEMODYFIKOWANY = :parRecznieModyfikowany, IDFIRMYUDZIALOWCA = :parIDFirmyUdzialowca where ID = :ID");
    IdZZapytania = true;
}

// Gives -1 when the id is not in the list. Passed to setCurrentIndex, that clears the choice, so
// the user has to pick an entry before the row can be saved.
int TFPozycjaHarmonogramu::ZnajdzPozycje(qint64 id) const
{
    return cbListaDostepnych->findData(id);
}

void TFPozycjaHarmonogramu::PrepareForm(bool)
{
    LName->setText(TListaParametrow::Pobierz(QStringLiteral("NazwaHarmonogramu")).toString());
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja pozycji harmonogramu"));
        // ApplyChanges reads this id back as the key of the update.
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        dtDataPlanowana->setDate(Rekord->FieldByName(QStringLiteral("DATAPLANOWANA")).AsDate());
        dtDataPrzypomnienia->setDate(Rekord->FieldByName(QStringLiteral("DATAPRZYPOMNIENIA")).AsDate());
        cbListaDostepnych->setCurrentIndex(ZnajdzPozycje(Rekord->FieldByName(QStringLiteral("IDFIRMYUDZIALOWCA")).AsInteger()));
    } else {
        setWindowTitle(QStringLiteral("Ręczne wprowadzanie pozycji harmonogramu"));
        idHarmonogramu_ = TListaParametrow::Pobierz(QStringLiteral("IDWierszaHarmonogramu"));
        opis_ = TListaParametrow::Pobierz(QStringLiteral("OpisAkcji")).toString();
        nazwa_ = TListaParametrow::Pobierz(QStringLiteral("NazwaAkcji")).toString();
        // The starting dates already satisfy BOKClick: on 10 May the plan is 11 May and the
        // reminder 10 May. The entry starts unset so that it has to be chosen on purpose.
        dtDataPlanowana->setDate(QDate::currentDate().addDays(1));
        dtDataPrzypomnienia->setDate(QDate::currentDate());
        cbListaDostepnych->setCurrentIndex(-1);
    }
}

// Throwing stops the save. The focus is set first, so the user lands on the field to correct.
void TFPozycjaHarmonogramu::BOKClick()
{
    // Equal dates pass; a reminder is refused only when it is later than the planned day.
    if (dtDataPrzypomnienia->date() > dtDataPlanowana->date()) {
        dtDataPrzypomnienia->setFocus();
        throw EMessOut(QStringLiteral("Data przypomnienia musi poprzedzać datę planowanego wykonania"));
    }
    if (cbListaDostepnych->currentIndex() < 0) {
        cbListaDostepnych->setFocus();
        throw EMessOut(firmy_ ? QStringLiteral("Nie wybrano pozycji z listy firm")
                              : QStringLiteral("Nie wybrano pozycji z listy udziałowców"));
    }
}

void TFPozycjaHarmonogramu::ApplyChanges(TCommand& p)
{
    // The two statements have different parameters, so the mode decides which group is bound; the
    // four below the branch occur in both.
    if (trybEdycji() == 2) {
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    } else {
        p.ParamByName(QStringLiteral("parIDWierszaHarmonogramu")).Value = idHarmonogramu_;
        p.ParamByName(QStringLiteral("parOpisAkcji")).Value = opis_;
        p.ParamByName(QStringLiteral("parNazwaAkcji")).Value = nazwa_;
        p.ParamByName(QStringLiteral("parCzyFirma")).Value = firmy_ ? 1 : 0;
        p.ParamByName(QStringLiteral("parIDZdarzeniaWewnetrznego")).Value = rodzaj_;
    }
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("parDataPlanowana")), dtDataPlanowana->date());
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("parDataPrzypomnienia")), dtDataPrzypomnienia->date());
    // Set on insert and update alike, so a row saved through this form is marked as changed by
    // hand.
    p.ParamByName(QStringLiteral("parRecznieModyfikowany")).Value = 1;
    p.ParamByName(QStringLiteral("parIDFirmyUdzialowca")).Value = cbListaDostepnych->currentData();
}

} // namespace qx::schedules_ui
