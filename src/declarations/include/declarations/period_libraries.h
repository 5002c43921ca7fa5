// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/result.h"
#include <QString>
#include <functional>
#include <memory>

namespace qx {
class TCommand;
}

// The declarations of periods before October 2006: one period module per
// library template, registered under the library's name, run with the data
// block of the session, the period, the rights and the program's callbacks.
// The program registers none of its own.
namespace qx::declarations {

struct TDeklaracjaData {
    // A query on the editing connection, and one on the data module's shared
    // query connection; a library walks the rows of the result.
    std::function<qx::db::Result(const QString& sql, const qx::db::Params& parametry)> SelectIntoEdit;
    std::function<qx::db::Result(const QString& sql, const qx::db::Params& parametry)> SelectInto;
    std::function<int(int numerTabeli)> PobierzNowyId;
    // A command on a new connection of its own.
    std::function<std::unique_ptr<TCommand>()> UtworzNowaKomende;
    // The owners' deduction registers window for one register: true after a
    // saved change there.
    std::function<bool(int idEwidencji)> WywolajEwidencjeOdliczen;
    // A number text as SQL writes it: the thousands separator dropped, the
    // decimal separator a dot (kept with the flag); "" gives "0", "-" "-0".
    std::function<QString(const QString& liczba, bool zostawSeparator)> FormatujLiczbeSQL;
    const TAktualnaFirma* Firma = nullptr;
    const TAktualnyUdzialowiec* Udzialowiec = nullptr;
    int Miesiac = 0; // the decisive period
    int Rok = 0;
    const TAktualnyUzytkownik* Uzytkownik = nullptr; // the declaration's author during the call
    TCommand* Komenda = nullptr;                     // the data module's edit command
    int IdDodatkowy = 0;
    int TrybDat = 3; // date parameters are whole day numbers
    bool PrawoOblicz = false;
    bool PrawoOblZForm = false;
    bool PrawoZapIDruk = false;
    bool PrawoZap = false;
    bool OkresOtwarty = false;
    QString AdresNaPIT5; // "S" or "D" for types 1 and 9, else empty
};

// Execute(declaration id, block): above 0 the id of the declaration the
// module saved, 0 nothing done, below 0 nothing saved.
using ModulOkresu = std::function<int(int idDeklaracji, TDeklaracjaData& dane)>;
void ZarejestrujModulOkresu(const QString& nazwaBiblioteki, ModulOkresu modul);
// None for a name not registered.
ModulOkresu ZnajdzModulOkresu(const QString& nazwaBiblioteki);

// The block for the type and the decisive month: rights by the type's keys
// (no message), the lock of the month for the holder, the callbacks.
TDeklaracjaData UtworzDaneDeklaracji(int typ, int miesiac, int rok, int idDodatkowy);

// The owner's advance type: that of his advance of the working month, else
// 9 for an owner taxed linearly from 2004, else the type asked.
int TypZaliczkiUdzialowca(int typ);

// The library template the period gives the type; the given template where
// the type has no rule for the period.
int WzorzecBibliotekiOkresu(int typ, int rok, int miesiac, bool kwartalnyVAT, int wzorzec);

// The declaration's author of the type stands in for the user while it
// lives; the user's names come back when it ends.
class TZmienUzytkownika {
public:
    explicit TZmienUzytkownika(int typ);
    ~TZmienUzytkownika();
    TZmienUzytkownika(const TZmienUzytkownika&) = delete;
    TZmienUzytkownika& operator=(const TZmienUzytkownika&) = delete;

private:
    QString nazwisko_, imie_, telefon_;
};

} // namespace qx::declarations
