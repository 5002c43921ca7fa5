// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the record operations need to know about an object type; the answers
// come from the object-type table (core/session/object_registry.h) through
// framework/dispatch/object_types.h.
namespace qx {

// Read for editing without a row lock; add, edit and delete run without a
// transaction (39, 40, 41, 42, 43, 44, 46, 121).
bool CzyTypBezBlokady(int type);

// A new record may start from the list's current row
// (8, 12, 21, 24, 28, 36, 47, 49, 53, 102, 103).
bool CzyTypDodajeNaWzor(int type);

// Cards shared with the sibling products: the family-wide semaphore is asked
// before editing or deleting (2, 3, 4, 5, 45, 137).
bool CzyTypZSemaforem(int type);

// The table names an edit form (a list window) for the type, whether or not
// its subsystem has registered it yet; false for an unknown number.
bool TypMaFormatke(int type);
bool TypMaBrowser(int type);

} // namespace qx
