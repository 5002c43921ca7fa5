// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/errors/exception.h"

class QObject;

// The record services the shared cards' edit forms and the data module call
// beside the generic add, edit and delete: the placeholder row that gives a
// new card its number, the print options of the user's settings file and
// the class test of the window list.
namespace qx {

class TCommand;
class IniFile;

// Ends an operation without a further message: the application's handler
// shows nothing for it.
class EAbort : public Exception {
public:
    EAbort();
};

// Inserts the placeholder row of a new shared card (bank, firm, contractor,
// office, employee: the row its owner registered in the type's record steps)
// and returns its number; a type without one: std::invalid_argument. The edit form's save
// then updates that row. The row belongs to the add's open transaction on
// the command's connection: saving commits it, cancelling rolls it back,
// and a session that dies leaves nothing behind. The number comes from the
// identifier counter of the type (drawn and committed at once, so two
// sessions never get the same one), kept above every number already in
// the table. After five failed attempts "Nie można dodać " + the genitive
// noun is shown and EAbort thrown. Without an open transaction nothing is
// inserted (std::logic_error): the row would outlive a cancelled add.
int WstawRekordZastepczy(TCommand& polecenie, int typ);

// The print-after-save and OLAP options of section "Inne".
struct TOpcjeDrukowania {
    bool DrukujPoDodaniu = false;        // "DF_DrukujPoDodaniu"
    bool DrukujPoAktualizacji = false;   // "DF_DrukujPoAktualizacji"
    bool OtworzOLAP = true;              // "OLAPOtworz"
};
extern TOpcjeDrukowania OpcjeDrukowania;

// A missing key keeps the value held (OLAPOtworz reads as true).
void WczytajOpcjeDrukowania(IniFile& ini);
// Errors of the file are ignored.
void ZapiszOpcjeDrukowania(IniFile& ini);

// The deduction-register list window.
bool JestEwidencjaB(const QObject* okno);

// The schema step of the placeholder columns (230); main() and the tests
// call it before opening a database. Safe to call again.
void registerDispatchSchemaSteps();

// Hooks the print options into the settings file's read and write.
void registerDispatchIniReaders();

} // namespace qx
