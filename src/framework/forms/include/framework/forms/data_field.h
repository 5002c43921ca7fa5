// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/field_control.h"
#include <QChar>
#include <QString>
#include <vector>

namespace qx {

class TCommand;
class TDataSet;

// One binding of an edit form between a column and a control. The column
// name is also the name of the statement's parameter. Kinds (lower case):
//   a text, t long text (trimmed on load), s text variable (load only),
//   b check box, p check box checked for a positive integer,
//   n three-state check box (grayed = NULL), r radio button with its
//   opposite as companion, d date picker with an optional companion check
//   box, e date picker whose enabled state says whether there is a date,
//   f numeric edit, g double variable, i integer variable,
//   l combo or list box (item index + 1).
// Any other letter is skipped by both directions.
struct TDataField {
    QString Kolumna;
    QChar Rodzaj;
    FieldControl* Kontrolka = nullptr;
    FieldControl* KontrolkaPomocnicza = nullptr;
    double* Zmienna = nullptr;       // kind g
    int* ZmiennaInt = nullptr;       // kind i
    QString* ZmiennaTekst = nullptr; // kind s
};

using TPola = std::vector<TDataField>;

// The day a date binding shows when the record has no date.
inline QDate DataBezWartosci() { return QDate(2000, 1, 1); }
// The working year of a new record's date: the year of the working month,
// 2003 while no firm or owner has been chosen.
int RokRoboczy();

// Loads the bindings in order from the current row of the record (fields
// found by the column name in upper case, without regard to case), or puts
// the new-record values when fields is null. A column missing from the
// record throws the dataset's error.
void WczytajPola(const TPola& pola, const TDataSet* fields);

// Writes the bindings in order into the command's parameters of the same
// names. A parameter the statement does not hold throws.
void ZapiszPola(const TPola& pola, TCommand& parametry);

} // namespace qx
