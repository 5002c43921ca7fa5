// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a declaration's delete takes along: one field value, message,
// details row and e-document of a declaration, and how many of them and of
// the declaration itself are left.
#include "declarations/edocuments.h"
#include "platform/db/connection.h"
#include <QString>

namespace qx::test {

inline void dodajRekordyDeklaracji(qx::db::Connection& c, int id, const QString& plik)
{
    const qx::db::Params p(QVariantList{id});
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (?, 'K10', '1')"), p);
    c.exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ) VALUES (?, 'E')"), p);
    c.exec(QStringLiteral("INSERT INTO RV_D_SZCZEGOLY (IDDeklaracji, Kolumna, Kwota) VALUES (?, 'DoZaplaty', 1)"), p);
    qx::declarations::ImportujPlikDoEDokumentow(98, id, plik, -1);
}

inline int pozostaleRekordyDeklaracji(qx::db::Connection& c, int id)
{
    int n = 0;
    for (const char* sql : {"SELECT COUNT(*) FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ?",
                            "SELECT COUNT(*) FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = ?",
                            "SELECT COUNT(*) FROM RV_D_SZCZEGOLY WHERE IDDeklaracji = ?",
                            "SELECT COUNT(*) FROM RV_EDOKUMENT WHERE ID_OBIEKTU = ?",
                            "SELECT COUNT(*) FROM RV_DEKLARACJA WHERE ID = ?"})
        n += c.exec(QLatin1String(sql), qx::db::Params(QVariantList{id})).value(0).toInt();
    return n;
}

} // namespace qx::test
