// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QDate>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// Feeding stored declarations into the forms engine.
namespace qx::declarations {

class ISilnikFormularzy;

// The procedure RV_D_DeklaracjaOdczyt(id, user, zUPO, print): one set whose
// column Zestaw tells the rows apart: 1 the field rows (NazwaPola,
// WartoscPola) by module reference, each module's "Formularz" row first,
// then 2 the stored messages (Zrodlo, Typ, Nazwa, Tekst, Opis, Pole,
// Przycisk, Procedura).
// With zUPO 1 a module "UPO" follows, its fields the receipt's columns.
qx::db::Result RV_D_DeklaracjaOdczyt(qx::db::Connection& c, const QVariantList& argumenty);
// The module "UPO" that prints a receipt.
void registerReceiptModule();

// The declaration (or, with a list "12,15", those in the list's order)
// handed to the engine: modules and values, then messages. The template id
// of the declaration; 0 when it is not stored. A failed read loads nothing.
int OdczytajDeklaracje(qx::db::Connection& c, ISilnikFormularzy& silnik, int idDeklaracji, bool zUPO, bool drukuj,
                       const QString& listaDeklaracji = {});

// The stored declarations a new one's chooser offers: of the type, the
// taxpayer and the period (for types 8, 20 and 41 also of the employee), the
// proper one first, then the newest; columns ID, Data, Nazwa, Komentarz,
// Wlasciwa.
struct TZapytanieDeklaracji {
    QString sql;
    QVariantList wartosci;
};
TZapytanieDeklaracji ZapytanieIstniejacychDeklaracji(int typ, int idPodatnika, int idDodatkowy, const QDate& od);

} // namespace qx::declarations
