// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "finance/document_rules.h"
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The payment transfer of a declaration's tax: the amount read from the
// stored declaration, the tax string and title of the transfer and the
// link of the financial document to the declaration.
namespace qx::declarations {

// The 49-character tax string (the shared builder's fields): the NIP's
// digits, "N", the year, the period kind (R for types 22-24, K quarterly,
// else M), its number and the form symbol of the type.
QString ZbudujCiagPodatkowy(int typ, int rok, const QDate& okres, const QString& nip, bool kwartalna);
// The transfer's title of the type; empty for a type without one.
QString ZbudujTytulPrzelewu(int typ, int rok, const QDate& okres, const QString& nip, bool kwartalna);

// The field holding the amount to pay: for templates up to 48 by the type
// and template, above them (and always for types 22-24) the template's
// transfer field. Empty: none.
QString PoleKwotyPrzelewu(int typ, int idWzorca, const QString& polePrzelewu);
// The stored value of the field (module "010" of an engine template) as a
// decimal with a dot; 0 without a row or a field.
Currency PobierzWartoscPolaDeklaracji(qx::db::Connection& c, int idDeklaracji, const QString& pole, int idWzorca);
// A PIT-5 or PIT-5L of November before 2012 paid December's advance too.
Currency KwotaPrzelewuDeklaracji(int typ, const QDate& okres, Currency wartosc);

// What the type presets of a new transfer.
struct TUstawieniaPrzelewu {
    bool OpisUdzialowca = false;   // "Płaci : " + the owner's name
    QString RodzajKonta;           // "-3" income taxes, "-2" VAT, empty none
    QString Kontekst;              // the tax marker
    bool TestKontaUdzialowca = false;
};
TUstawieniaPrzelewu UstawieniaPrzelewuTypu(int typ);

// The declaration a new transfer is made for.
struct TPrzelewDeklaracji {
    int IdDeklaracji = 0;
    int Typ = 0;
    int IdWzorca = 0;
    QDate Okres;              // the period's start
    bool Kwartalna = false;   // it has a 'to' date
    QString PolePrzelewu;     // the template's transfer field
    QString NIP;              // the firm's or the owner's
    QString Nazwisko;         // the owner's
    QString Imie;
};
// The amount the declaration's stored field and the type give.
Currency KwotaDeklaracjiDoPrzelewu(qx::db::Connection& c, const TPrzelewDeklaracji& d);
// The preset record of the new transfer (of the fourth quarter: the
// period moved to October).
finance::TNowyDokumentFinansowy NowyPrzelewDeklaracji(qx::db::Connection& c, const TPrzelewDeklaracji& d,
                                                      bool czwartyKwartal);

// The owner's PIT transfer account (0 none, negative: the firm itself).
int KontoPITUdzialowca(qx::db::Connection& c, int idUdzialowca);
// The owner holds a share in the latest inventory, up to the day, of the
// firm that owns his PIT transfer account.
bool CzyRachunekPITAktualny(qx::db::Connection& c, int idUdzialowca, const QDate& dzien);

// The linked transfer (of the fourth quarter) when the document still
// exists, else 0.
int PowiazanyDokumentFinansowy(qx::db::Connection& c, int idDeklaracji, bool czwartyKwartal);
void PowiazDokumentFinansowy(qx::db::Connection& c, int idDeklaracji, int idDokumentu, bool czwartyKwartal);
// Locks the declaration's row for the open transaction (another session's
// lock throws at once).
void ZablokujDeklaracje(qx::db::Connection& c, int idDeklaracji);

} // namespace qx::declarations
