// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/sql_info.h"
#include <QList>
#include <QString>

// The list's filter made from the selection in its filter tree: selected
// siblings OR-ed inside one pair of brackets, every value above them on the
// path to "Wszystkie" AND-ed; "Zaznaczone" = the marked identifiers;
// "Wszystkie" = no tree condition. Every part is parenthesised, so no
// condition can widen its neighbours.
namespace qx {

class TFilterHost;

// The tree condition, the tree joins and their values of the current selection and focus
// of the window's tree. markedIds: the ids marked in the grid (for
// "Zaznaczone"); sqlMainId: the dataset's main id column.
// markedSet: when not empty, the condition "the key is marked" that joins the
// list's set of marks; "Zaznaczone" then takes it instead of the keys.
SQLInfo WarunekDrzewa(const TFilterHost& okno, const QString& sqlMainId, const QList<qint64>& markedIds,
                      const QString& markedSet = {});

// The year condition of the list's current-year button for a window of that
// object type on its date column (empty column: none): by default the date
// column in the working year; a type registered with UstawRokListyTypu as
// its rule says.
struct TRokFiltra {
    int TypObiektu = 0;
    QString Kolumna;
    int RokRoboczy = 0;        // the year of the working month
    int RokBiezacy = 0;        // the year of today's date
    int RokEDeklaracji = 0;    // "RokFiltraEDeklaracji"
};
// Its values are named "rok_n", apart from the tree's.
SQLInfo WarunekBiezacegoRoku(const TRokFiltra& rok);

// A type's own current-year rule, registered by the subsystem that owns the
// type with its services.
struct TRokListyTypu {
    enum Rok { Roboczy, Biezacy, EDeklaracji };
    Rok Ktory = Roboczy;
    // The date column in place of the list's; empty: the list's.
    QString Kolumna;
    // Not empty: Kolumna begins and this column ends a period (either may be
    // null) that lasts into the year, instead of a date in the year.
    QString KolumnaKonca;
};
// Registering a type again replaces its rule.
void UstawRokListyTypu(int typ, const TRokListyTypu& rok);
// The type's rule; null when none is registered.
const TRokListyTypu* ZnajdzRokListyTypu(int typ);

// The book's years of activity: the date column in one of the years; none
// selects no rows. Its values are named as the year condition's.
SQLInfo WarunekLatDzialalnosci(const QString& kolumna, const QList<int>& lata);

// The dataset's filter and joins: the tree condition, the window's
// marked-records condition and the year condition, each in brackets, joined
// with " and ", and the values they name (TQXADODataSet::UstawFiltr).
struct TFiltrListy {
    QString SqlFilter;
    QString SqlJoin;
    QVariantMap Parametry;
};
TFiltrListy ZbudujFiltrListy(const TFilterHost& okno, const QString& sqlMainId,
                             const QList<qint64>& markedIds, const QString& warunekZaznaczonych,
                             const SQLInfo& warunekRoku, const QString& markedSet = {});

// The description of the active filter for report headers (lines ended by
// CR LF). zaznaczoneWlaczone: the marked-records button is down;
// szukanie: the list carries a search text.
QString PobierzOpisFiltru(const TFilterHost& okno, bool zaznaczoneWlaczone, bool szukanie);

} // namespace qx
