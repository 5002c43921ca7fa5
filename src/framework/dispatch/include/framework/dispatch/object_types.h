// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/session/object_registry.h"
#include <QString>

// The dispatch's look-ups in the object-type table (core/session/
// object_registry.h): the sets of a type and the classes of its edit form and
// list window (the subsystem that owns a class registers its factory under
// the type in ObjectTypeRegistry).
namespace qx {

bool TypWZbiorze(int typ, ZbiorTypow zbior);

// The class names; empty when the type has none (or is unknown).
QString KlasaFormatki(int typ);
QString KlasaBrowsera(int typ);

} // namespace qx
