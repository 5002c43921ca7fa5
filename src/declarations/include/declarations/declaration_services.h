// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// What the declaration engine, its callback from the forms engine and a few
// windows ask of the declarations: none of it keeps state, and every read
// swallows its error (a failed read looks empty).
namespace qx::declarations {

// The PIT-or-VAT question of a new firm declaration: 1 PIT, 6 VAT, 2 cancel.
int ZapytajOGrupeDeklaracji();

// The user who signs the declarations of the firm or owner (scope 5 of the
// responsibilities); 0 without one.
int PobierzPodpisujacegoDeklaracji(int idFirmyLubUdzialowca, int idWzorca);

// "(nip,nip1,...)": the given NIP and those of the owners linked to the firm
// of that NIP, dashes and blanks removed, each an SQL text literal, since the
// caller pastes the list into its statement.
QString PobierzListeNIPUdzialowcowFirmy(const QString& nip);

// The history entry of a declaration's save (kind 1 new, 0 changed) when
// the history of type 30 is on; an error of the history reaches the caller.
void ZapiszHistorieDeklaracji(const QString& nazwaWzorca, const QString& nazwaDeklaracji, int rodzaj,
                              const QString& podatnik, int idUdzialowca, int idDeklaracji);
// The same, kind 0, from what the declaration itself holds.
void ZapiszHistorieDeklaracjiWgId(int idDeklaracji);

// The tax of the PIT scale for the base in whole złoty and the year, to the
// grosz, through RV_D_ObliczPodatek for the current owner.
double ObliczPodatekDeklaracji(int podstawa, int rok);
// The callback's arguments: a base that is not a number is 0, a year that
// is not one 2011.
double ObliczPodatekDeklaracji(const QString& podstawa, const QString& rok);

// The validation messages of a form, one box, each line rewritten.
void PokazBledyFormularza(const QString& tekst);
QString OpracujTekstBledu(const QString& linia);

// Sums of the owner's deduction register items deducted in the year of the
// working month, in grosze as decimal text: all, or with the extra
// argument those of that additional feature (inneWyrozniki).
QString PobierzKwoteEwidencji(int idUdzialowca, const QString& kodEwidencji, const QString& dodatkowy);
// The same for the items of that PIT/O position.
QString PobierzKwoteEwidencjiPIT_O(int idUdzialowca, const QString& kodEwidencji, const QString& dodatkowy);

// The text after the first start marker up to the end marker after it;
// empty when either is missing.
QString WytnijTekstMiedzy(const QString& tekst, const QString& poczatek, const QString& koniec);

// The status a paper declaration is saved with (option StatusPapierowych).
void StatusNowejDeklaracjiPapierowej(int& kod, QString& nazwa);
// The name of a paper declaration's status; unknown codes "Nie dotyczy".
QString NazwaStatusuDeklaracjiPapierowej(int kod);

// "Surname Name.TYPE.yyyymmdd-yyyymmdd" (a firm's: "Firm.[Employee.]TYPE...").
QString OpisDeklaracji(int idDeklaracji);

// The start date proposed for a new registration or update form: the day
// after the end of the newest proper declaration of the type before the
// date, else the owner's registration, the employee's employment or the
// firm's activity start; never before 2006-01-07.
QDate DataPoczatkowa(int typ, int idFirmy, const QDate& data, int idPracownika, int idUdzialowca);

} // namespace qx::declarations
