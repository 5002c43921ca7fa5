// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/context_pickers.h"

#include "core/data/data_module.h"
#include "core/rights/main_window_services.h"

namespace qx {

QList<TPozycjaWyboru> PozycjeWyboruKontekstu(int kontekst)
{
    QList<TPozycjaWyboru> l;
    if (!DataM)
        return l;
    QString sql;
    if (kontekst == KontekstFirmy) {
        sql = QStringLiteral("SELECT ID_FIRMY, NAZWA, NIP FROM FIRMA");
        // The condition comes from the user's group rights, never from input.
        if (!WarunekDostepuDoFirm.isEmpty())
            sql += QStringLiteral(" WHERE ID_FIRMY IN ") + WarunekDostepuDoFirm;
        sql += QStringLiteral(" ORDER BY NAZWA, ID_FIRMY");
    } else if (kontekst == KontekstUdzialowca) {
        sql = QStringLiteral("SELECT ID, NAZWISKO || ' ' || IMIE_1, NIP FROM RV_UDZIALOWIEC "
                             "WHERE COALESCE(ID_SZEFA, 0) = 0");
        if (!WarunekDostepuDoUdzialowcow.isEmpty())
            sql += QStringLiteral(" AND ID IN ") + WarunekDostepuDoUdzialowcow;
        sql += QStringLiteral(" ORDER BY NAZWISKO, IMIE_1, ID");
    } else {
        return l;
    }
    auto r = DataM->BrowseConnection.Execute(sql, {});
    while (!r.eof()) {
        l.append({r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed()});
        r.next();
    }
    return l;
}

} // namespace qx
