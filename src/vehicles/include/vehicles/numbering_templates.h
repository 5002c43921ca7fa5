// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qx::db {
class Connection;
}

// The firm's numbering templates (object type 61): the fixed kinds and every
// source of internal documents, each automatic or manual with its template,
// and the period counters of RV_NUMERACJA the template editor sets.
namespace qx::vehicles {

// One row of the templates window. Rodzaj is the counter kind (negative
// for the fixed kinds, the source's identifier for a source).
struct SzablonRodzaju {
    int Rodzaj = 0;
    QString Nazwa;
    bool Automatyczny = false;
    QString Szablon;
    int TypZrodla = 0;       // the built-in source's kind, 0 for an own one
    bool WlasneZrodlo = false;
};

// The template a kind without the firm's settings row is offered: the fixed
// kinds by their number, the built-in sources by their kind.
QString ProponowanySzablon(int rodzajLubTyp);

// The five fixed rows and the sources of the firm (built-in and own), as
// the firm's settings row (row, or none: the proposed templates, manual)
// and the own sources' rows give them.
QList<SzablonRodzaju> SzablonyFirmy(qx::db::Connection& c, int idFirmy, const QVariantMap* wierszFirmy);

// The columns of the firm's settings row the window writes, prefix by
// prefix ("LP", ..., "KR"), and the values of a save: the template and flag
// of every fixed kind and built-in kind with a row; the rest stay NULL and
// manual.
QStringList PrzedrostkiSzablonow();
QVariantMap WartosciSzablonow(const QList<SzablonRodzaju>& wiersze);

// Writes the own sources' templates and flags into their rows.
void ZapiszSzablonyZrodel(qx::db::Connection& c, const QList<SzablonRodzaju>& wiersze);

// The period of a counter as the editor types it: a year, or month "/"
// year. A year that is not a number reads as 2000, a month as 0.
struct OkresLicznika {
    bool NaMiesiac = false;
    int Rok = 0;
    int Miesiac = 0;
    bool Poprawny() const;
};
OkresLicznika ParsujOkres(const QString& tekst, bool naMiesiac);

// The counter's next number for the period (1 without a row) and its row.
struct StanLicznika {
    int Numer = 1;
    std::optional<int> IdWiersza;
};
StanLicznika OdczytajLicznik(qx::db::Connection& c, int idFirmy, const OkresLicznika& okres, int rodzaj);

// Sets the next number of the period's counter, making the row when there is
// none (one row per firm, kind, year and month whatever is pressed).
void UstawKolejnyNumer(qx::db::Connection& c, int idFirmy, const OkresLicznika& okres, int rodzaj, int numer);

} // namespace qx::vehicles
