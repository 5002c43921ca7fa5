// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The stored field values of a declaration (RV_ZAPIS_DEKLARACJI): one row
// per form module naming it ("Formularz"), then the module's fields. The
// module reference (POLE_ODNOSNIKA) orders them back as the engine wants
// them: the first module's row "000" and its fields "010", the n-th
// module's row 10(n-1)+9 and its fields 10n, in at least three digits.
namespace qx::declarations {

inline constexpr int NajdluzszaWartoscPola = 4999;

// A field value; "Formularz" as the id names a form module. Read from the
// engine it also carries its module's reference (POLE_ODNOSNIKA).
struct TPoleDeklaracji {
    QString IdPola;
    QString Wartosc;
    QString Odnosnik;
};

struct TModulDeklaracji {
    QString Nazwa;
    QList<TPoleDeklaracji> Pola;
};

// The module's reference (n from 1): of its own row, or of its fields.
QString PoleOdnosnika(int modul, bool wlasnyWiersz);

// The engine's parameter fields, which go into the declaration's columns
// and are not stored as rows (for type 7 also its period dates).
bool PoleParametru(const QString& idPola, int typ);

// Replaces the declaration's stored fields: fields blank after trimming
// and parameter fields are left out, a value is cut to its first 4999
// characters. Errors reach the caller.
void ZapiszPolaDeklaracji(qx::db::Connection& c, int idDeklaracji, int typ, const QList<TModulDeklaracji>& moduly);

} // namespace qx::declarations
