// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The two registers a contractor card asks: the statistical office's
// company register (GUS, by NIP) and the EU VAT system (VIES). Both are
// reached over HTTP(S) at addresses of the installation's settings
// ("RejestrGUS/Adres", "RejestrGUS/Klucz", "RejestrGUS/CzasOczekiwania",
// "VIES/Adres", "VIES/CzasOczekiwania"); the access key is kept protected
// (the settings store's secret form), never in the clear.
//
// GUS: GET <address>?nip=<digits>, the key in the header "X-Klucz"; the
// answer's body is the tagged text (<REGON>...</REGON> ... or
// <KOMUNIKAT>...</KOMUNIKAT>).
// VIES: GET <address>?kraj=<code>&nip=<as typed>; the body holds the lines
// "CzyAktywny=0|1" and "DataZadania=<ISO date and time>".
namespace qx::dictionaries {

struct UstawieniaRejestrow {
    QString AdresGUS;
    QString KluczGUS;      // plain, as read
    int CzasGUS = 15;
    QString AdresVIES;
    int CzasVIES = 15;
};
UstawieniaRejestrow WczytajUstawieniaRejestrow();
// Writes the settings, the key in its protected form.
void ZapiszUstawieniaRejestrow(const UstawieniaRejestrow& u);

// The register's tagged answer for the NIP; a service that cannot be
// reached answers <KOMUNIKAT> with the reason in Polish.
QString PobierzDaneGUS(const QString& nip);

// The C++ procedure KS_SprawdzNipKontrahentaVIES (NIP as typed, country
// code): one row CzyAktywny, DataZadania; a service that cannot be reached
// fails with the reason in Polish.
void registerContractorLookupProcedures();

} // namespace qx::dictionaries
