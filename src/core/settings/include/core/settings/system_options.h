// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariant>

// The system settings store: named options in RV_USTAWIENIA_SYSTEMOWE, seen
// by every workstation of the installation. A value is identified by its key,
// scope code and the two owner ids; each combination has at most one row (a
// unique index), so concurrent first saves of an option cannot duplicate it.
namespace qx {

class TDataM;

// Scope codes (UdzialowiecProgramFirma). A per-user value has scope Program
// with the user's id.
enum class ZakresOpcji : int {
    Program = 0,      // whole program, or one user
    Firma = 1,        // IDFirmyUdzialowca = ID_FIRMY
    Udzialowiec = -1, // IDFirmyUdzialowca = the owner's id
    Pracownik = 2,    // IDFirmyUdzialowca = the employee's id
};

// Value type codes (IDTypuWartosci). The stored code is descriptive only: a
// reader converts by the code it asks for.
enum class TypWartosci : int {
    Calkowita = 1,      // decimal digits, optional minus
    Rzeczywista = 2,    // digits with the current decimal separator
    Tekst = 3,          // as is
    Data = 4,           // "yyyymmdd"
};

// The text form a value is stored in: a date (QDate or QDateTime) as
// "yyyymmdd", a flag as "1" or "0", a floating-point number with the current
// decimal separator, anything else its ordinary text; null is "".
QString TekstOpcji(const QVariant& value);

// The text read back by the type code asked for (an unknown code reads as
// text):
//   1: a whole number; any other text gives 0;
//   2: a double; a text that is not a number throws qx::Exception;
//   3: the text;
//   4: a QDate from characters 1-4, 5-6, 7-8; anything but a valid date in
//      eight digits throws qx::Exception.
QVariant WartoscOpcji(const QString& text, int typeCode);

// One option as last read or written. A new object has empty texts and all
// numbers 0; each read overwrites its fields.
class OpcjeSystemowe {
public:
    int ID = 0;
    QString NazwaOpcji;
    QString Wartosc;
    QVariant Value = 0;
    int IDTypuWartosci = 0;
    int IDFirmyUdzialowca = 0;
    int IDUzytkownika = 0;
    int UdzialowiecProgramFirma = 0;
    QString OpisOpcji;
};

// Reads one option on the editing connection (so it sees the edit
// transaction's uncommitted rows). Without a row the default's text is
// converted. Database errors and the conversion errors of types 2 and 4
// reach the caller.
QVariant PobierzOpcjeSystemowa(TDataM& dm, OpcjeSystemowe& option, const QString& key,
                               const QVariant& defaultValue, int typeCode, int scope,
                               int ownerId, int userId);

// Writes one option: updates Wartosc of the row of the combination (its type
// and description stay), or inserts the row (OpisOpcji NULL). Without the
// flag on the data module's EditCommand, with it through the query object on
// EC; errors reach the caller either way.
void ZapiszOpcjeSystemowa(TDataM& dm, OpcjeSystemowe& option, const QString& key,
                          const QVariant& value, int typeCode, int scope, int ownerId,
                          int userId, bool throughQuery = false);

// ZapiszOpcjeSystemowa of a program-wide value with type 1.
void SaveSystemOption(TDataM& dm, const QString& key, const QString& value);

// A new row for the logged-in user through the ExecSql connection. When the
// row of that combination exists already it is left as it is (readers took
// the older row anyway). Errors reach the caller.
void InsertSystemOption(TDataM& dm, const QString& key, const QString& value, int typeCode,
                        int scope, int ownerId);

// Whether a row of the key exists for the user (0: the logged-in user), in
// any scope. A failed read is false.
bool OpcjaUzytkownikaIstnieje(TDataM& dm, const QString& key, int userId = 0);

// Marks the user (0: the logged-in user) with the key: optionally deletes
// every row of the key and user first, then writes the integer 1 (type 1,
// scope 0, owner 0).
void UstawOpcjeUzytkownika(TDataM& dm, const QString& key, bool deleteFirst, int userId = 0);

// The firm's "DrukujFPFGSP" (default 0).
int OpcjaDrukujFPFGSP(TDataM& dm, int firmId);

// The servers here are SQLite and PostgreSQL: never SQL Server 2000.
bool CzySerwerSQL2000(TDataM& dm);

// The developer workstation list is empty in this program: always false.
bool IsMakerServer(const TDataM& dm);

} // namespace qx
