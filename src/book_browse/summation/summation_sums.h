// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the six procedures share: the grouped sums of the selected entries
// as a whole, per classification linked directly and per category (each
// entry once; both from one read of the links), and the rows in the order
// the window reads them.
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <vector>

namespace qx::db {
class Connection;
}

namespace qx::book_browse::summation {

// The lump-sum columns of ST20, ST10, ST85, ST55, ST3, ST2.
inline constexpr int KolumnyStawekRyczaltu[6] = {5, 6, 1, 2, 3, 4};

// The entries to sum: a condition over RV_ZAPIS z (named parameters) and a
// date column; with Narastajaco the entries from 1 January of the start
// year to the end, each told within the range or not.
struct ZapytanieSum {
    QString Warunek;
    QVariantMap Parametry;
    QString Data;
    QDate Od;
    QDate Do;
    bool Narastajaco = false;
    QStringList Grupy;   // further expressions grouped by
    QStringList Sumy;    // BIGINT expressions summed
};

// One group of the sums: 0 the totals, -category, +classification.
struct GrupaSum {
    int Id = 0;
    bool WOkresie = true;
    std::vector<int> Klucz;        // the values of Grupy
    qint64 Ilosc = 0;
    std::vector<Currency> Sumy;    // of Sumy
};

std::vector<GrupaSum> SumujGrupy(qx::db::Connection& c, const ZapytanieSum& z);

// The firm's categories and classifications.
struct Klasyfikacja {
    int Korzen = 0;
    int Grupa = 0;
    QString Nazwa;
};
struct Slownik {
    std::map<int, QString> Kategorie;
    std::map<int, Klasyfikacja> Klasyfikacje;
};
Slownik WczytajSlownik(qx::db::Connection& c, int idFirmy);

// One section's amounts by key (0, -category, +classification).
using KwotySekcji = std::map<int, std::vector<Currency>>;

// A row of a section as the window reads it.
struct WierszSekcji {
    int Id = 0;
    int Grupa = 0;
    int Korzen = 0;
    QString Nazwa;
    QString NazwaGrupy;
    std::vector<Currency> Kwoty;
};

// The section's rows: categories by ascending ID_KLASYFIKACJI, the totals
// (zeros when absent), classifications ascending, with the ancestors of
// every classification; keys unknown to the dictionary are left out.
std::vector<WierszSekcji> WierszeSekcji(const KwotySekcji& k, const Slownik& s, std::size_t liczbaKwot);

// Arguments: an integer, a date.
int ArgumentCalkowity(const QVariantList& args, int i, const char* procedura);
QDate ArgumentDaty(const QVariantList& args, int i, const char* procedura);
[[noreturn]] void ZleArgumenty(const char* procedura);

// Rows of the common head (ID_KLASYFIKACJI, ID_GRUPY_KLASYFIKACJI,
// ID_KORZENIA, NAZWA, GRUPA_KLASYFIKACJI) followed by the amounts.
QStringList KolumnyZwykle(const QStringList& kwoty);
QVariantList WierszZwykly(const WierszSekcji& w);

} // namespace qx::book_browse::summation
