// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the windows that open linked documents hand to them: the record a
// new document is linked to, and whose documents a record's list shows.
// The firm card, the entry forms and the record forms set them; the
// linked-documents windows read and clear them.
namespace qx {

// The record a document added now is linked to: its object type, its
// identifier (-1 while the record has none yet; the editor then stores the
// negated user identifier), and the firm or owner it belongs to (0 = not
// set: the editor takes the working context's).
struct TKontekstDokumentuPowiazanego {
    int IdTabeli = 0;
    int IdZapisu = 0;
    int IdFirmyUdzialowca = 0;
    bool CzyFirma = true;
};
extern TKontekstDokumentuPowiazanego KontekstDokumentuPowiazanego;

// Whose documents a record's list shows: a firm (CzyFirma) or an owner;
// 0 = not set (the list takes the working context's and clears it when it
// closes).
struct TWlascicielDokumentowPowiazanych {
    int Id = 0;
    bool CzyFirma = true;
};
extern TWlascicielDokumentowPowiazanych WlascicielDokumentowPowiazanych;

} // namespace qx
