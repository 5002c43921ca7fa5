// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/declaration_record.h"
#include <QList>
#include <QString>
#include <array>

// What a forms-engine run leaves: its field values and its messages, read
// out in the engine's order.
namespace qx::declarations {

class ISilnikFormularzy;

// One message; Rodzaj is its kind ("I", "W", "E", "V" ...).
struct TPoleBledu {
    QString Rodzaj;
    QString Zrodlo, Nazwa, Tekst, Opis, Pole, Przycisk, Procedura;
};

// The numbers of messages of the kinds beginning with I, W, E and V.
using TLiczbyKomunikatow = std::array<int, 4>;

// The values, each module's "Formularz" entry before its fields: the first
// module's entry "000" and its fields "010", the n-th module's entry
// 10(n-1)+9 and its fields 10n. The number of entries.
int PobierzPolaDeklaracji(ISilnikFormularzy& silnik, QList<TPoleDeklaracji>& pola);

// The messages, apostrophes in the text and the description made blanks.
TLiczbyKomunikatow PobierzKomunikatyDeklaracji(ISilnikFormularzy& silnik, QList<TPoleBledu>& komunikaty);

} // namespace qx::declarations
