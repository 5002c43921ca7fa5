// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vat/print/register_source.h"
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace qx::db {
class Connection;
}

// The program's VAT register reports: what art. 109 ust. 3 of the VAT act
// asks of a register (number, dates, document, counterparty with NIP, net
// and VAT per rate, totals) with the rate columns of the period, and the
// transaction lists of the register list's filter. Each report is laid out
// as a table written as fixed-pitch text.
namespace qx::vat {

struct TTabelaRaportu {
    QStringList Naglowek;          // title and header lines
    QStringList Kolumny;
    std::vector<bool> DoPrawej;    // amounts
    std::vector<QStringList> Wiersze;
    std::vector<QStringList> Sumy; // under a rule
    QStringList Stopka;
};

// Columns as wide as their widest text, one blank apart; a rule of "-"
// under the captions and above the sums.
QString TekstTabeli(const TTabelaRaportu& t);

// What a register report reads of its slots (both eras: the 2014 reports
// by their slots 0-3, 9, 10, 12, 20, 22; the earlier ones by 0-7, 10-13,
// 18).
struct TParametryRaportuRejestru {
    TZakresRejestru Zakres;
    QString Tytul;
    QString NazwaRejestru;
    QString Firma;
    QString Adres;
    QString NIP;
    QString Okres;
    bool Marza = false;   // slot 15: the margin's gross sale and purchase prices are shown
};
TParametryRaportuRejestru ParametryRaportuRejestru(const QString& raport, const QVariantList& p);

TTabelaRaportu TabelaRejestruVAT(const TParametryRaportuRejestru& p, const TZapisyRejestru& z);
TTabelaRaportu RaportRejestruVAT(qx::db::Connection& c, const QString& raport, const QVariantList& p);

// The transaction list: the list's statement (slot 5) run with the values
// it binds (slot 36), never re-read as a text, in its own order; with kk
// each entry stands under each of its classifications (categories and
// classifications by name, those without last), every classification with
// its sum, and the total counts each entry once.
TTabelaRaportu RaportListyTransakcji(qx::db::Connection& c, const QVariantList& p, bool kk);

// The names of the register reports of either side (both eras).
QStringList RaportyRejestruSprzedazy();
QStringList RaportyRejestruZakupu();

} // namespace qx::vat
