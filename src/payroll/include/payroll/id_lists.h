// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

namespace qx::payroll {

// "(?, ?, ?)" for an IN list, the identifiers appended to wartosci in
// ascending order: the ids travel as bound values, never in the text.
QString ListaMiejsc(const QSet<qint64>& id, QVariantList& wartosci);

} // namespace qx::payroll
