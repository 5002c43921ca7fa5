// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>

// What every archiving path shares: the archive's name, the server clock,
// the folder write probe and the structure of a name meant for sending.
namespace qx {

class TDataM;

namespace archive {

// "NIP" + the NIP without "-", the fixed part, the database, the time as
// "yyyyMMdd_hhmm", each only when it applies, joined by "_".
QString UtworzNazweArchiwum(const QString& nip, bool nipWNazwie, const QString& czescStala, bool dataICzas,
                            bool nazwaBazy, const QString& baza, const QDateTime& czas);
// The same with the connected database and the server's time now.
QString UtworzNazweArchiwum(TDataM& dm, const QString& nip, bool nipWNazwie, const QString& czescStala,
                            bool dataICzas, bool nazwaBazy);

// The connected database's name as the names and the history use it.
QString NazwaBazyArchiwum(TDataM& dm);

// now() on PostgreSQL, the workstation's clock on SQLite (to the second).
QDateTime PobierzCzasSerwera(TDataM& dm);

// A test file can be written, read back and deleted in the folder.
bool SprawdzPrawoZapisuWKatalogu(const QString& katalog);

// Characters 1-3 "NIP", 4-8 and 9-12 whole numbers other than 0.
bool SprawdzNazweArchiwumDoWyslania(const QString& sciezka);

// The characters a file name part may not hold (the fixed part's and the
// ticket number's key filter): \ / < > | " : ? * ' and the space.
bool ZnakZabronionyWNazwie(QChar znak);

// The quick send's fixed part: "[" + the ticket number without "-" + "]_"
// before the fixed part (the fixed part alone without a ticket), ASCII
// letters upper-cased.
QString CzescStalaWysylki(const QString& zgloszenie, const QString& czescStala);

} // namespace archive
} // namespace qx
