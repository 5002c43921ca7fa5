// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QVariantMap>

class QWidget;

// The register list's print buttons: "&Drukuj" (tag 1, posted entries) and
// "Drukuj (bufor)" (tag -1, the buffer).
namespace qx::vat_ui {

// What the list hands over: its register, the button's tag, its month (the
// working month when null), its statement (without its order) with the
// values that statement binds (TQXADODataSet::SelectWithoutOrder and
// Parameters), the description of its filter and its caption.
struct TWydrukListyRejestru {
    int IdRejestru = 0;
    int Tag = 1;
    QDate Miesiac;
    QString Sql;
    QVariantMap Wartosci;
    QString OpisFiltru;
    QString Podpis;
};

// Offers the register's prints in the report chooser, checks the chosen
// print's right (a refusal throws EMessOut) and prints it through
// PrintReport. False when nothing was printed (cancelled, or a register of
// no variant before 2014).
bool DrukujRejestrVAT(QWidget* owner, const TWydrukListyRejestru& lista);

// The register reports and transaction lists in the report registry.
void ZarejestrujRaportyRejestrow();

} // namespace qx::vat_ui
