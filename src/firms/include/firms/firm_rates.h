// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>
#include <vector>

// The VAT rates a firm uses (RV_STAWKI_VAT_AKTYWNOSC), as the firm card's
// rates page shows and saves them: the rates of the program's list that
// carry a VAT percentage, each allowed on primary and on correcting
// documents or not.
namespace qx::firms {

struct StawkaKarty {
    int Id = 0;
    QString Etykieta;
    bool Pierwotne = false;
    bool Korygujace = false;
};

// A new firm: every percentage rate with the list's default for a new
// firm. A stored firm: its stored rows of percentage rates, by rate id
// (rates without a row are not shown).
std::vector<StawkaKarty> StawkiKarty(qx::db::Connection& c, int idFirmy, bool nowaFirma);
// A VAT payer needs one rate ticked for primary and one for correcting
// documents (the same or another); any other firm passes.
bool SprawdzStawkiKarty(bool platnikVAT, const std::vector<StawkaKarty>& stawki);
// Replaces the firm's rows by the rows shown; for the current firm the
// rate list's in-memory activity follows.
void ZapiszStawkiKarty(qx::db::Connection& c, int idFirmy, const std::vector<StawkaKarty>& stawki);

} // namespace qx::firms
