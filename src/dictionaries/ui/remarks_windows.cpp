// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/remarks_windows.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/dataset.h"
#include "dictionaries/remarks_checks.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx::dictionaries_ui {

TFUwagiB::TFUwagiB(QWidget* owner) : TFBrowser(owner)
{
    setWindowTitle(QStringLiteral("Uwagi"));
    LBig->setText(QStringLiteral("Uwagi"));
    UstawTypObiektu(115);
    BrowseDataSet.SqlSource = QStringLiteral("select ID,Akronim,Tekst from RV_UWAGI");
    BrowseDataSet.SqlOrder = QStringLiteral("Akronim");
    DBGrid->Model()->SetCaption(QStringLiteral("akronim"), QStringLiteral("Akronim"));
    DBGrid->Model()->SetCaption(QStringLiteral("tekst"), QStringLiteral("Treść"));
    DBGrid->setColumnWidth(1, 150);
    DBGrid->setColumnWidth(2, 150);
    BDrukuj->setEnabled(false);
}

TFUwagi::TFUwagi(QWidget* owner) : TFFormatkaEdit(owner)
{
    auto* f = new QFormLayout(Klient);
    EAkronim = new QLineEdit(Klient);
    EAkronim->setMaxLength(20);
    ETekst = new QLineEdit(Klient);
    ETekst->setMaxLength(100);
    f->addRow(QStringLiteral("Akronim"), EAkronim);
    f->addRow(QStringLiteral("Tekst"), ETekst);
    LabelName->setText(QStringLiteral("Uwaga"));
    LabelName->adjustSize();
    LName->move(LabelName->x() + LabelName->width() + 8, LName->y());
    connect(EAkronim, &QLineEdit::textChanged, LName, [this](const QString& t) {
        LName->setText(t);
        LName->adjustSize();
    });
    DodajPole(QStringLiteral("Akronim"), u'a', EAkronim);
    DodajPole(QStringLiteral("Tekst"), u'a', ETekst);
    InsertCommand = QStringLiteral("insert into RV_UWAGI (Akronim, Tekst) values (:Akronim, :Tekst) returning ID");
    UpdateCommand = QStringLiteral("update RV_UWAGI set Akronim = :Akronim, Tekst = :Tekst where ID = :parID");
    IdZZapytania = true;
}

void TFUwagi::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja Uwagi"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        WczytajPola(Rekord);
        wczytany_ = EAkronim->text();
    } else {
        setWindowTitle(QStringLiteral("Dodawanie Uwagi"));
        WczytajPola(nullptr);
        wczytany_.clear();
    }
    EAkronim->setFocus();
}

void TFUwagi::BOKClick()
{
    qx::dictionaries::SprawdzUwage(Polecenie->Connection->Physical(), EAkronim->text(), ETekst->text(), wczytany_,
                                   trybEdycji() != 2);
}

void TFUwagi::ApplyChanges(TCommand& p)
{
    ZapiszPola(p);
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
}

void registerRemarksTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(115, [](QObject* owner) { return new TFUwagiB(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(115, [](QObject* owner) { return new TFUwagi(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::dictionaries_ui
