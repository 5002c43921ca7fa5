// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/menu/menu_items.h"

// The handlers the table names; each reads only its own entry.
namespace qx::menu {

void Funkcja(const TPozycjaMenu& p);             // the right, then the function of that name
void Deklaracja(const TPozycjaMenu& p);          // the right, then declaration Argument
void UstawieniaFirmy(const TPozycjaMenu& p);     // the firm-settings routine, form type Argument
void RejestrUdzialowca(const TPozycjaMenu& p);
void ParametrILista(const TPozycjaMenu& p);      // the right, Parametr = Argument, list
void Edycja(const TPozycjaMenu& p);              // edit Argument on record 1
void ProgramZewnetrzny(const TPozycjaMenu& p);   // a sibling program

void PulpitInformacyjny(const TPozycjaMenu& p);
void WyborFirmy(const TPozycjaMenu& p);
void WyborUdzialowca(const TPozycjaMenu& p);
void PonowneWejscie(const TPozycjaMenu& p);
void DoPrzodu(const TPozycjaMenu& p);
void Wstecz(const TPozycjaMenu& p);
void KoniecPracy(const TPozycjaMenu& p);
void Wyjscie(const TPozycjaMenu& p);
void PrzesunMiesiac(const TPozycjaMenu& p);
void AktualnyMiesiac(const TPozycjaMenu& p);
void Zapisy(const TPozycjaMenu& p);
void DaneFirmy(const TPozycjaMenu& p);
void DaneOsobowe(const TPozycjaMenu& p);
void VatUE(const TPozycjaMenu& p);
void FirmyJednoosobowe(const TPozycjaMenu& p);
void ZaliczkaNaPodatek(const TPozycjaMenu& p);
void SzczegolyDeklaracjiUdzialowca(const TPozycjaMenu& p);
void BlokowanieOkresow(const TPozycjaMenu& p);
void Edeklaracje(const TPozycjaMenu& p);
void Archiwizacja(const TPozycjaMenu& p);
void KonfiguracjaInterfejsu(const TPozycjaMenu& p);
void ParametryKsiegowania(const TPozycjaMenu& p);
void NagrywanieSQL(const TPozycjaMenu& p);
void Pomoc(const TPozycjaMenu& p);
void LinkPulpitu(const TPozycjaMenu& p);
void Okna(const TPozycjaMenu& p);

} // namespace qx::menu
