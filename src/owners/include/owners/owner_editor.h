// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// What the owner editor (form type 1) reads and writes besides its own row,
// on the connection of the editor's command, so everything joins its
// transaction: the birth date in a PESEL, the e-declaration options and the
// authorised signer, the tax-payment target's text, the companion-row checks.
namespace qx::owners {

// The birth date as the first six digits of a PESEL: two-digit year, month
// with the century offset (1800s +80, 1900s +0, 2000s +20, 2100s +40,
// 2200s +60), day. Empty outside 1800-2299.
QString DataPESEL(const QDate& data);
// The PESEL after a change of the birth date: the date's six digits and the
// former text from its seventh character on.
QString PeselPoZmianieDaty(const QDate& data, const QString& pesel);

// The e-declarations an owner may use: caption and declaration type.
struct RodzajEDeklaracji {
    const char* Nazwa;
    int Typ;
};
const QList<RodzajEDeklaracji>& RodzajeEDeklaracjiUdzialowca();

struct OpcjeEDeklaracjiUdzialowca {
    QList<int> Rodzaje;                // types used, in the list's order
    bool DrukujUID = false;
    bool ZapisaneJakoGotowe = false;
    bool DrukujNaglowekUPO = false;
    bool DrukujUPO = false;
    int DokadEDeklaracje = 0;          // 0 test server, 1 production
};
// An absent option reads as 0; read errors give the defaults.
OpcjeEDeklaracjiUdzialowca WczytajOpcjeEDeklaracji(qx::db::Connection& c, int idUdzialowca);
// The kinds rows one type at a time (scope 1, the owner's id), then the five
// options of scope -1. A failing statement reaches the caller, so the save
// stops with nothing kept.
void ZapiszOpcjeEDeklaracji(qx::db::Connection& c, int idUdzialowca, const OpcjeEDeklaracjiUdzialowca& o);

// The user authorised to sign the owner's e-declarations (RV_ODPOWIEDZIALNOSC
// of -owner, scope 5) and the text shown for him: surname and first name;
// 0 and empty when none or when the user is gone.
struct OsobaUpowazniona {
    int IdUzytkownika = 0;
    QString Opis;
};
OsobaUpowazniona WczytajOsobeUpowazniona(qx::db::Connection& c, int idUdzialowca);
// The surname and first name of a program user; empty when unknown.
QString OpisUzytkownika(qx::db::Connection& c, int idUzytkownika);
// Every row of -owner goes; with a user, his row of scope 5 comes back.
void ZapiszOsobeUpowazniona(qx::db::Connection& c, int idUdzialowca, int idUzytkownika);

// The tax-payment target's text: for an id above 0 the account number of
// the party's account table (F, K, P, U, W), for 0 or below the name of the
// firm of the absolute id; empty when nothing is found.
QString OpisRachunku(qx::db::Connection& c, int id, QChar litera);
// The short name of a firm; empty when unknown.
QString NazwaFirmy(qx::db::Connection& c, int idFirmy);

// The person has health-insurance payer rows; the linked firm's payer row
// (0 when the firm is not among the payers).
bool MaPlatnikowZdrowotnego(qx::db::Connection& c, int idUdzialowca);
int PlatnikFirmyPowiazanej(qx::db::Connection& c, int idUdzialowca, int idFirmy);
// The rows of the payers list.
int LiczbaPlatnikow(qx::db::Connection& c, int idUdzialowca);

// The country names of the codes, in the codes' order, looked up by value.
QStringList NazwyKrajow(qx::db::Connection& c, const QStringList& kody);

} // namespace qx::owners
