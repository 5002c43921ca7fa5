// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The fixed-asset procedures the card and the register call, on the
// caller's connection (inside its transaction). Each is also registered by
// its name ("exec RV_STObliczWartosci 5").
namespace qx::assets {

// RV_STObliczWartosci: the running WARTOSC_POCZATKOWA, WARTOSC_UMORZENIA,
// SALDO and AKTUALNY_WSPOLCZYNNIK of the asset's operations, in the order of
// date, kind (1, 2, 9, 12, 13, 3, 4, 6, 10, 11) and id; the asset's
// WARTOSC_PRZYJECIA from its acceptance.
void ObliczWartosciST(qx::db::Connection& c, int idSrodka);

// RV_STPodaj_Dane.
struct DaneST {
    QDate OstatniaZaksiegowana;   // the latest booked instalment (3, 12, 13); 1900-01-01 none
    Currency NastepnaRata;        // the first planned instalment, positive; 0 none
    Currency Wartosc;             // the value after all operations
    QDate Koniec;                 // the last instalment, or an unresumed suspension; 1900-01-01 none
    int RodzajKonca = 0;          // 10 suspended, else the last instalment's kind
};
DaneST PodajDaneST(qx::db::Connection& c, int idSrodka);

// RV_STWstawDomyslneMnozniki: the parameter rows the method needs and the
// asset lacks, "od początku" with the default coefficients; how many.
int WstawDomyslneMnozniki(qx::db::Connection& c, int idSrodka, int sposob);
// RV_SprawdzCzySaMnozniki: how many of them are missing.
int SprawdzCzySaMnozniki(qx::db::Connection& c, int idSrodka, int sposob);

// RV_CheckSTParams: "CC;N", the first of the codes 00-07 that holds (a
// count for 00-03, a day serial from 30.12.1899 for 04-07), else "99;0".
QString SprawdzParametryST(qx::db::Connection& c, int idSrodka, const QDate& przyjecie, const QDate& zbycie,
                           int status);

// RV_STRenumeracjaLiczbyPorzadkowej: LICZBA_PORZADKOWA 1..n over the firm's
// assets by acceptance date, old number and id.
void RenumerujLiczbePorzadkowa(qx::db::Connection& c, int idFirmy);

// RV_NiezweryfikowaneDokumentyST: the asset's operations of kinds 1 and 2
// without a group and its expenses whose purchase link is not verified, by
// date: "Rodzaj", "Data", "Nr dokumentu", "Kwota" (1/10000).
qx::db::Result NiezweryfikowaneDokumentyST(qx::db::Connection& c, int idSrodka);

// The asset's ID_ZAPISU_ZWERYFIKOWANE: 1 exactly when its operations of
// kinds 1 and 2 without a group and its expenses are all verified.
void AktualizujWeryfikacjeSrodka(qx::db::Connection& c, int idSrodka);

} // namespace qx::assets
