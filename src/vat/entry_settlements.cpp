// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entry_settlements.h"
#include "platform/db/connection.h"
#include <QVariantList>

namespace qx::vat {

// Sums up an entry's settlements in one aggregate query, using the same join and filter as
// DokumentySplatZapisu, so both must change together to keep the totals matching the list.
// Payments of 400.00 on 5 March and 600.00 on 20 March give Liczba 2, Suma 1 000.00, Pierwsza 5
// March and Ostatnia 20 March.
SplatyZapisu WczytajSplatyZapisu(qx::db::Connection& c, int idZapisu)
{
    SplatyZapisu r;
    if (idZapisu <= 0)
        return r;
    // A null MP90 counts as 0, so such rows stay in; the inner join drops settlements that have no
    // document row.
    auto w = c.exec(QStringLiteral("SELECT COUNT(*), SUM(r.KWOTA), MAX(d.DATA), MIN(d.DATA) FROM RV_ROZRACHUNEK r "
                                   "JOIN RV_DOKUMENT_FINANSOWY d ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO "
                                   "WHERE r.ID_ZAPISU = ? AND COALESCE(r.MP90, 0) = 0"),
                    qx::db::Params(QVariantList{idZapisu}));
    // An aggregate without GROUP BY yields a row even when nothing matches, with SUM and the dates
    // null, so the count has to be tested too.
    if (w.eof() || w.value(0).toInt() == 0)
        return r;
    r.Liczba = w.value(0).toInt();
    r.Suma = Currency::fromStored(w.value(1));
    r.Ostatnia = w.value(2).toDate();
    r.Pierwsza = w.value(3).toDate();
    return r;
}

QList<DokumentSplaty> DokumentySplatZapisu(qx::db::Connection& c, int idZapisu)
{
    QList<DokumentSplaty> lista;
    if (idZapisu <= 0)
        return lista;
    // One line per settlement, so a document settling the entry twice appears twice; r.ID keeps
    // the order stable within a day.
    auto w = c.exec(QStringLiteral("SELECT d.ID_DOKUMENTU_FINANSOWEGO, r.ID, d.NUMER, d.DATA, r.KWOTA FROM RV_ROZRACHUNEK r "
                                   "JOIN RV_DOKUMENT_FINANSOWY d ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO "
                                   "WHERE r.ID_ZAPISU = ? AND COALESCE(r.MP90, 0) = 0 ORDER BY d.DATA, r.ID"),
                    qx::db::Params(QVariantList{idZapisu}));
    for (; !w.eof(); w.next())
        lista.append(DokumentSplaty{w.value(0).toInt(), w.value(1).toInt(), w.value(2).toString(), w.value(3).toDate(),
                                    Currency::fromStored(w.value(4))});
    return lista;
}

} // namespace qx::vat
