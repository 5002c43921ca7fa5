// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>
#include <QStringList>

// The user card and the password change. Passwords reach the login layer's
// hash only (StorePassword / ReadStoredPassword); no password and no hash is
// ever put into a message, a log or the user's row otherwise.
namespace qx::firms {

struct DaneUzytkownika {
    int Id = 0;
    QString Nazwa, Nazwisko, Imie, Stanowisko, Telefon;
    QString Nip, Pesel;
    int TypEwidencji = 0;   // 0 NIP, 1 PESEL
    QString KrajKod, KodPocztowy, Poczta, Wojewodztwo, Powiat, Gmina, Miejscowosc, Ulica, NrDomu,
        NrLokalu, Fax, EMail;
};

// The row as the card loads it (trimmed where the card trims).
DaneUzytkownika WczytajUzytkownika(qx::db::Connection& c, int id);

// The card's checks in their order; each refusal throws EMessOut.
// nazwaWczytana: the login name when the card opened (empty when adding).
void SprawdzUzytkownika(qx::db::Connection& c, const DaneUzytkownika& d, bool dodawanie,
                        const QString& nazwaWczytana, const QString& haslo, const QString& haslo2);

// Inserts (Id 0) or updates the row and, when zmienHaslo, stores the hash of
// the password, all in one transaction. Returns the user's id.
int ZapiszUzytkownika(qx::db::Connection& c, const DaneUzytkownika& d, bool zmienHaslo,
                      const QString& haslo);

enum class WynikZmianyHasla { Zmienione, NoweRozne, DotychczasoweBledne };
extern const QString KomunikatNoweHaslaRozne;
extern const QString KomunikatDotychczasoweBledne;
// The password dialog: the new passwords compared first, then the old one
// tested against the stored hash; on success the new hash is stored.
WynikZmianyHasla ZmienWlasneHaslo(qx::db::Connection& c, int idUzytkownika, const QString& dotychczasowe,
                                  const QString& nowe, const QString& nowe2);

} // namespace qx::firms
