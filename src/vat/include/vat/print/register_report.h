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
// as a table: fixed-pitch text, or the printed sheet of its columns.
namespace qx::vat {

struct TTabelaRaportu {
    QStringList Naglowek;          // title and header lines
    QStringList Kolumny;
    std::vector<bool> DoPrawej;    // amounts
    // The printed sheet's heading of each column (empty: its caption), the
    // group over it (a rate's net and VAT), and whether it holds dates.
    QStringList Podpisy;
    QStringList Grupy;
    std::vector<bool> Daty;
    std::vector<QStringList> Wiersze;
    std::vector<QStringList> Sumy; // under a rule
    QStringList Stopka;
};

// Columns as wide as their widest text, one blank apart; a rule of "-"
// under the captions and above the sums.
QString TekstTabeli(const TTabelaRaportu& t);
// A column at the end of the table: its caption, the sheet's heading and
// group, to the right (an amount), holding dates.
void DodajKolumne(TTabelaRaportu& t, const QString& kolumna, bool doPrawej, const QString& podpis = {},
                  const QString& grupa = {}, bool daty = false);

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
// The caption of a register report or of a transaction list by its name.
QString PodpisRaportuRejestru(const QString& raport);

} // namespace qx::vat
