// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// Financial documents (transfers, payments, cash vouchers, compensations)
// of a firm: the row, its kinds and the account texts it shows.
namespace qx::finance {

inline constexpr int TypDokumentuFinansowego = 36;
// Kinds below 100 go out, above 100 come in.
inline constexpr int PrzelewWychodzacy = 1;
inline constexpr int ZaplataWychodzaca = 2;
inline constexpr int DokumentKW = 3;
inline constexpr int PlatnoscWychodzaca = 4;
inline constexpr int Kompensata = 5;
inline constexpr int PrzelewPrzychodzacy = 101;
inline constexpr int ZaplataPrzychodzaca = 102;
inline constexpr int DokumentKP = 103;
inline constexpr int PlatnoscPrzychodzaca = 104;
inline constexpr int KompensataPrzychodzaca = 105;

bool JestKompensata(int idTypu);
// 1 incoming (kinds of 100 and above), 2 outgoing.
int KierunekTypu(int idTypu);
// The kind's caption in the form's list; empty for an unknown kind.
QString NazwaTypu(int idTypu);

// One row of RV_DOKUMENT_FINANSOWY.
struct TDokumentFinansowy {
    int Id = 0;
    int IdFirmy = 0;
    int IdPlatnika = 0;
    QString TypPlatnika;   // "K", "U", "P" or "W"
    QDate Data;
    Currency Kwota;
    QString Opis;
    QString Tytulem;
    int IdRachunku = 0;    // the firm's account; negative: none, minus the firm
    QString NrRachunkuPlatnika;
    QString AdresPlatnika;
    QString NazwaPlatnika;
    std::optional<QString> CiagPodatkowy;   // unset: written as null
    int IdTypu = 0;
    QString Numer;
    Currency Pozostalo;
    Currency PozostaloPr;
    bool Ukryty = false;
};
// The document's row; throws DbError when there is none.
TDokumentFinansowy WczytajDokument(qx::db::Connection& c, int id);
// Writes the document's fields into its reserved row and makes it visible.
void ZapiszDokument(qx::db::Connection& c, const TDokumentFinansowy& d);
// A new reserved (hidden) row of the firm; its identifier.
int DodajDokument(qx::db::Connection& c, int idFirmy);

// The account text of an account of the owner kind ("F" firm, "K", "P",
// "U", "W"): the country code and a space when it has one, then the number.
// Empty for an account not found or another letter.
QString PobierzNumerRachunku(qx::db::Connection& c, int idRachunku, const QString& litera);

// What the document's rows settle: the amount less |sum| of the rows that
// count (MP90 0, NIEDOPOZOSTALODOKFIN 0), for a compensation less half the
// sum of their absolute values.
Currency PozostaloDokumentu(qx::db::Connection& c, int idDokumentu, int idTypu, Currency kwota);
int LiczbaRozrachunkow(qx::db::Connection& c, int idDokumentu);

// The taxpayer's NIP of the tax form, without dashes: for the owners' forms
// (SymbolUdzialowca) the owner holding a share in the firm's latest
// inventory on or before the day, for the others the firm's.
QString NipDlaSymbolu(qx::db::Connection& c, const QString& symbol, int idFirmy, const QDate& dzien);

// The procedures and schema steps of the financial documents.
void registerFinancialDocumentSteps();

} // namespace qx::finance
