// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

// The archives of the connected database as RV_HISTORIA_ARCHIWOW records
// them, whether each file can still be reached and is that archive, and the
// deletion of old ones. A file is the archive of a record when the uuid it
// carries (a zip's comment, an .ape's header) is the record's; only a file
// that carries none is matched by its time, a whole difference below 2 s.
namespace qx {

class TDataM;

namespace archive {

struct TArchiwumHistorii {
    QString Uuid;
    QDateTime Koniec;
    QString Uzytkownik;
    QString Sciezka;          // the file found, or the recorded path without its extension
    bool Dostepne = false;
    bool Zaznaczone = false;  // deletion listing: checked for deletion
};

// The folder of the path can be read.
bool SprawdzDostepnoscDysku(const QString& sciezka);
bool ToArchiwumKopii(const QString& plik, const QString& uuid, const QDateTime& koniec);

// Newest first; unavailable ones only when asked for.
QList<TArchiwumHistorii> WczytajHistorie(TDataM& dm, bool zNiedostepnymi);

struct TArchiwaDoUsuniecia {
    QList<TArchiwumHistorii> Wiersze;   // oldest first, available ones only
    int IloscDoUsuniecia = 0;
};
// Older than N days are checked, then the K newest listed unchecked again.
TArchiwaDoUsuniecia WczytajArchiwaDoUsuniecia(TDataM& dm, int dni, int zostaw);
// With |UsuwajArchiwaN| and |ZostawKopie| of the options.
TArchiwaDoUsuniecia PokazArchiwaDoUsuniecia(TDataM& dm);

// Deletes the file of every checked row that is still reachable and still
// that archive; a row that fails is passed over. The count deleted.
int UsunZaznaczoneArchiwa(const QList<TArchiwumHistorii>& wiersze);
// One row's file: false, with nothing deleted, when it is not available.
bool UsunArchiwum(const TArchiwumHistorii& wiersz);

// Deletion proposals are on and a record of this database is older than
// |UsuwajArchiwaN| days.
bool SprawdzArchiwaDoUsuniecia(TDataM& dm);

} // namespace archive
} // namespace qx
