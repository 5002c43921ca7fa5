// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"

// Small pieces the book conditions share.
namespace qx::warunki {

inline TFilterNode* Rodzic(TFilterNode* n) { return n ? n->Parent() : nullptr; }
// The node above a value's group: where the tree walk continues.
inline TFilterNode* Dziadek(TFilterNode* n) { return Rodzic(Rodzic(n)); }
inline TFilterNode* Pradziadek(TFilterNode* n) { return Rodzic(Dziadek(n)); }

// A 0/1 flag that is 0 or empty.
inline QString Zero(const QString& kolumna)
{
    return QStringLiteral("coalesce(") + kolumna + QStringLiteral(",0)=0");
}

// The object type of the owner list window (0 without one).
inline int TypOkna(const TFilterComponent& c)
{
    return c.Wlasciciel ? c.Wlasciciel->TypObiektu : 0;
}

} // namespace qx::warunki
