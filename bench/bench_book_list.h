// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book list as its window opens it.
#include "book_browse/book_list/book_list.h"
#include "framework/filters/tree_filter.h"
#include "framework/grid/dataset.h"

namespace qx::bench {

// The kind's query and filters: firm 1 by its absolute identifier, the
// working year as the year button sets it, the list's own order; a
// further condition of the window's filter with its values where given.
inline void ListaKsiegi(qx::TQXADODataSet& ds, int rodzaj, int rok, const QString& warunek = {},
                        const QVariantMap& wartosci = {})
{
    const qx::book_browse::ZapytanieListyKsiegi z = qx::book_browse::ZapytanieListyKsiegiRodzaju(rodzaj);
    ds.SqlSource = z.Zrodlo;
    ds.SqlMainID = QStringLiteral("id");
    ds.SqlOrder = z.Kolejnosc;
    ds.SqlMainFilter = z.FiltrGlowny;
    ds.IndexedColumns = z.KolumnyZIndeksem;
    ds.CaseBlindColumns = z.TekstyZIndeksem;
    ds.Parameters.insert(QStringLiteral("firma"), 1);
    const qx::SQLInfo lata = qx::WarunekLatDzialalnosci(z.KolumnaRoku, {rok});
    QVariantMap wszystkie = lata.Parametry;
    wszystkie.insert(wartosci);
    ds.UstawFiltr(warunek.isEmpty() ? lata.Where : u'(' + lata.Where + QStringLiteral(") and ") + warunek, lata.Join,
                  wszystkie);
}

} // namespace qx::bench
