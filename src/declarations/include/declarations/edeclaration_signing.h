// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include "platform/edeklaracje/signing.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// Signing the declarations a list shows: those ready to be signed (901),
// proper and assigned to the logged-in user are signed with the user's
// certificate into 903; one without XML becomes 902.
namespace qx::declarations {

// The list's current query without its ordering, with the columns ID and
// WZORZEC, and its bound values. The operations wrap it in brackets and
// restrict it with values of their own.
struct TZapytanieListy {
    QString sql;
    QVariantList wartosci;
};

// What signing asks of the user: the PKCS#12 file (a per-user setting,
// chosen at the first signing; empty when cancelled) and its password for
// this run (false when cancelled). Filled by the declarations' windows.
struct TUslugiPodpisu {
    THak<QString()> PlikCertyfikatu{"Deklaracje.PlikCertyfikatu", "declarations/ui"};
    THak<bool(QByteArray& haslo)> HasloCertyfikatu{"Deklaracje.HasloCertyfikatu", "declarations/ui"};
};
extern TUslugiPodpisu UslugiPodpisu;

inline constexpr const char* TekstNicDoPodpisania =
    "Żadna ze wskazanych nie może być podpisana, gdyż \n1. System e-deklaracji ich nie obejmuje - lub \n2. Nie są "
    "to deklaracje właściwe-przeznaczone do wysłania do Urzędu Skarbowego - lub \n3. Zostały już wysłane do Urzędu "
    "Skarbowego - lub \n4. Nie są to deklaracje o statusie \"gotowe do podpisania\" - lub \n5. Deklaracje nie mogą "
    "być podpisane przez aktualnego użytkownika - lub\n6. Nie wskazano użytkownika, który ma podpisać deklaracje.";

// The list's declarations that this user may sign now: 901, proper and
// assigned to the user, with their XML.
struct DoPodpisu {
    int id;
    QByteArray xml;
    QString wzorzec;
};
QList<DoPodpisu> WybierzDoPodpisu(qx::db::Connection& c, const TZapytanieListy& lista);

// The declaration's temporary file name: the id in eight digits + ".xml".
QString NazwaPlikuDeklaracji(int id);

void PodpiszEDeklaracje(qx::db::Connection& c, const TZapytanieListy& lista);

// Stores the files the signing reports signed; returns how many.
int ZapiszPodpisaneEDeklaracje(qx::db::Connection& c, const QString& folder,
                               const qx::edeklaracje::WynikPodpisywania& wynik);

// The signed file of the entry (its first eight characters), read and
// deleted with its unsigned file. Throws when it cannot be read.
QByteArray WczytajPlikPodpisany(const QString& folder, const QString& nazwa);

} // namespace qx::declarations
