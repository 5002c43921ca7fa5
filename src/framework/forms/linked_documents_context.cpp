// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/linked_documents_context.h"

namespace qx {

TKontekstDokumentuPowiazanego KontekstDokumentuPowiazanego;
TWlascicielDokumentowPowiazanych WlascicielDokumentowPowiazanych;

} // namespace qx
