// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters_ui/filter_tree_update.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "framework/object_type_registry.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qx {

namespace {
// Longest name, in characters, that the box accepts.
constexpr int DlugoscNazwy = 30;
}

TFFilterTreeUpdate::TFFilterTreeUpdate(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FFilterTreeUpdate"));
    setWindowTitle(QStringLiteral("Zmień nazwę"));
    LName->setText(QStringLiteral("Nazwa drzewa filtrów"));
    LName->adjustSize();
    auto* uklad = new QVBoxLayout(Klient);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(QStringLiteral("Nazwa"), Klient));
    ENazwa = new QLineEdit(Klient);
    ENazwa->setMaxLength(DlugoscNazwy);
    wiersz->addWidget(ENazwa, 1);
    uklad->addLayout(wiersz);
    uklad->addStretch(1);
    BOK->setText(QStringLiteral("Zmień"));
    // The names parNazwa and parID must match those ApplyChanges fills in, or the update would run
    // without its values.
    UpdateCommand = QStringLiteral("update rv_drzewo_filtrow\nset nazwa = :parNazwa\nwhere ID = :parID");
    // Shows the name being typed as the heading. The label is resized with each change to fit its
    // new text.
    connect(ENazwa, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        LName->setText(tekst);
        LName->adjustSize();
    });
}

void TFFilterTreeUpdate::PrepareForm(bool)
{
    // Outside edit mode, or without a current row, the identifier and the box stay as they are and
    // only the focus is set.
    if (Tryb == TrybEdycji && Rekord && !Rekord->Eof()) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        ENazwa->setText(Rekord->FieldByName(QStringLiteral("Nazwa")).AsString().trimmed());
    }
    ENazwa->setFocus();
}

void TFFilterTreeUpdate::ApplyChanges(TCommand& parametry)
{
    // The identifier is the one PrepareForm took from the row, so the form has to be prepared
    // before its changes are applied.
    parametry.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    parametry.ParamByName(QStringLiteral("parNazwa")).Value = ENazwa->text();
}

void TFFilterTreeUpdate::BOKClick()
{
    // The trim makes a name of spaces count as missing. The exception refuses the click and
    // carries ENazwa, the box concerned.
    if (ENazwa->text().trimmed().isEmpty())
        throw EMessOut(ENazwa, nullptr, QStringLiteral("Nie podano nazwy   "), QString(), 0);
}

namespace filters_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    // An owner that is null or not a widget makes qobject_cast return null, and the form is then
    // created without a parent.
    registry.registerEditForm(TypDrzewaFiltrow, [](QObject* owner) -> QObject* {
        return new TFFilterTreeUpdate(qobject_cast<QWidget*>(owner));
    });
}

} // namespace filters_ui

} // namespace qx
