// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/sources_windows.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "vehicles/sources.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx::vehicles_ui {

TFZrodloDWB::TFZrodloDWB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FZrodloDWB"));
    setWindowTitle(QStringLiteral("Źródła dowodów wewn."));
    LBig->setText(QStringLiteral("Źródła dowodów wewn."));
    UstawTypObiektu(55);
    BrowseDataSet.SqlSource = QStringLiteral(
        "select id, id_firmy, nazwa, EkstraOpis, case when id_firmy = 0 then 'X' else '' end as Wbudowany "
        "from rv_zrodlo_dw");
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    auto* m = DBGrid->Model();
    m->SetCaption(QStringLiteral("nazwa"), QStringLiteral("Nazwa"));
    m->SetCaption(QStringLiteral("EkstraOpis"), QStringLiteral("Tekst nagłówka"));
    m->SetCaption(QStringLiteral("Wbudowany"), QStringLiteral("Wbudowany"));
    disconnect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    connect(BDel, &QAbstractButton::clicked, this, [this] { BDelClick(); });
}

void TFZrodloDWB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.SqlMainFilter = QStringLiteral("(ID_FIRMY = 0 or ID_FIRMY = :firmaZrodel)");
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaZrodel"), AktualnaFirma.Id);
}

void TFZrodloDWB::BDelClick()
{
    if (!BDel->isEnabled())
        return;
    const QVariant firma = DBGrid->FieldValue(QStringLiteral("id_firmy"));
    if (firma.isValid() && firma.toInt() == 0) {
        qx::vehicles::OdmowUsunieciaZrodlaWbudowanego();
        return;
    }
    TFBrowser::BDelClick();
}

TFZrodloDW::TFZrodloDW(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FZrodloDW"));
    auto* f = new QFormLayout(Klient);
    ENazwa = new QLineEdit(Klient);
    ENazwa->setObjectName(QStringLiteral("ENazwa"));
    ENazwa->setMaxLength(60);
    EEkstraOpis = new QLineEdit(Klient);
    EEkstraOpis->setObjectName(QStringLiteral("EEkstraOpis"));
    EEkstraOpis->setMaxLength(100);
    f->addRow(QStringLiteral("Nazwa"), ENazwa);
    f->addRow(QStringLiteral("Tekst nagłówka"), EEkstraOpis);
    LabelName->setText(QString());
    const auto naglowek = [this] { LName->setText(ENazwa->text()); };
    connect(ENazwa, &QLineEdit::textChanged, this, naglowek);
    connect(EEkstraOpis, &QLineEdit::textChanged, this, naglowek);
    // An own source has no kind (the column takes no NULL).
    InsertCommand = QStringLiteral("insert into rv_zrodlo_dw (id_firmy, Typ, nazwa, szablon, EkstraOpis) "
                                   "values (:id_firmy, 0, :nazwa, '") + QLatin1String(qx::vehicles::SzablonNowegoZrodla)
                    + QStringLiteral("', :EkstraOpis) returning id");
    UpdateCommand = QStringLiteral("update rv_zrodlo_dw set nazwa = :nazwa, EkstraOpis = :EkstraOpis where id = :id");
    IdZZapytania = true;
}

void TFZrodloDW::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja nazwy źródła"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        ENazwa->setText(Rekord->FieldByName(QStringLiteral("NAZWA")).AsString().trimmed());
        EEkstraOpis->setText(Rekord->FieldByName(QStringLiteral("EKSTRAOPIS")).AsString().trimmed());
        // A built-in source keeps its name; its header text may change.
        ENazwa->setEnabled(Rekord->FieldByName(QStringLiteral("ID_FIRMY")).AsInteger() > 0);
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowego źródła"));
        ENazwa->clear();
        EEkstraOpis->clear();
        ENazwa->setEnabled(true);
    }
    LName->setText(ENazwa->text());
}

void TFZrodloDW::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("id")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("id_firmy")).Value = AktualnaFirma.Id;
    p.ParamByName(QStringLiteral("nazwa")).Value = ENazwa->text();
    p.ParamByName(QStringLiteral("EkstraOpis")).Value = EEkstraOpis->text();
}

void registerSourceTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(55, [](QObject* owner) { return new TFZrodloDWB(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(55, [](QObject* owner) { return new TFZrodloDW(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vehicles_ui
