// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/templates.h"

// The version dialog of a new declaration: the report chooser with one node
// per valid engine template, newest first.
namespace qx::declarations_ui {

// The chosen template's id, or -1 on cancel.
int WybierzWersjeDeklaracji(const QList<declarations::TWersjaDeklaracji>& wersje, const QString& wariant);

} // namespace qx::declarations_ui
