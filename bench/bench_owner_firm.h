// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The owner fixture of the lump-sum benchmarks: owner 5 holding the whole
// of the firm of the given kind (1 book, 3 lump sum) from the start of the
// year computed (a share is found in that year's inventories).
#include "platform/db/connection.h"
#include <QDate>
#include <QString>
#include <QVariantList>

namespace qx::bench {

inline constexpr int kOwner = 5;

inline void UdzialowiecFirmy(qx::db::Connection& c, int firma, int rodzaj, int rok)
{
    c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, REGON, RV_ID_RODZAJU) values "
                          "(?, 'Zeta', 'Zeta Handel', '111-222-33-44', '123456789', ?)"),
           qx::db::Params(QVariantList{firma, rodzaj}));
    c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (?, ?, ?)"),
           qx::db::Params(QVariantList{firma, rok, rodzaj}));
    c.exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (?, 'Nowak', 'Anna')"),
           qx::db::Params(QVariantList{kOwner}));
    c.exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) values (1, ?, ?, 0)"),
           qx::db::Params(QVariantList{firma, QDate(rok, 1, 1)}));
    c.exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (1, ?, 100)"),
           qx::db::Params(QVariantList{kOwner}));
}

} // namespace qx::bench
