// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/units_windows.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx::dictionaries_ui {

TFJednostkaMiaryB::TFJednostkaMiaryB(QWidget* owner) : TFBrowser(owner)
{
    setWindowTitle(QStringLiteral("Jednostki Miary"));
    LBig->setText(QStringLiteral("Jednostki"));
    UstawTypObiektu(17);
    setMinimumWidth(346);
    BrowseDataSet.SqlSource = QStringLiteral("select id,nazwa from RV_jednostka_miary");
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    DBGrid->Model()->SetCaption(QStringLiteral("nazwa"), QStringLiteral("Nazwa"));
    DBGrid->setColumnWidth(1, 200);
}

TFJednostkaMiary::TFJednostkaMiary(QWidget* owner) : TFFormatkaEdit(owner)
{
    auto* f = new QFormLayout(Klient);
    ENazwa = new QLineEdit(Klient);
    ENazwa->setMaxLength(10);
    f->addRow(QStringLiteral("Nazwa"), ENazwa);
    LabelName->setText(QString());
    connect(ENazwa, &QLineEdit::textChanged, LName, &QLabel::setText);
    InsertCommand = QStringLiteral("insert into RV_jednostka_miary (nazwa) values (:parNazwa) returning id");
    UpdateCommand = QStringLiteral("update RV_jednostka_miary set nazwa = :parNazwa where id = :parID");
    IdZZapytania = true;
}

void TFJednostkaMiary::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja jednostki miary"));
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        ENazwa->setText(Rekord->Field(1).AsString().trimmed());
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowej jednostki miary"));
        ENazwa->clear();
    }
    LName->setText(ENazwa->text());
    ENazwa->setFocus();
}

void TFJednostkaMiary::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("parNazwa")).Value = ENazwa->text();
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
}

void registerUnitsTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(17, [](QObject* owner) { return new TFJednostkaMiaryB(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(17, [](QObject* owner) { return new TFJednostkaMiary(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::dictionaries_ui
