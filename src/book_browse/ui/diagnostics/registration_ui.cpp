// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse_ui/diagnostics/suspicious_records_window.h"
#include "shell/maintenance/maintenance.h"

namespace qx::book_browse_ui {

void registerDiagnosticsTypes(ObjectTypeRegistry&)
{
    shell::UslugiKonserwacji.DiagnostykaZapisow.wypelnij(QStringLiteral("book_browse_ui"), DiagnostykaZapisow);
}

} // namespace qx::book_browse_ui
