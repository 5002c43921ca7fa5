// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the modes of the summation window share: the amount pattern of the
// trees, the padding of print-out lines and where a classification hangs.
#include "book_browse_ui/summation/summation_window.h"
#include "framework/tree_grid/tree_grid_rules.h"
#include "platform/db/result.h"

#include <QTreeWidgetItem>

namespace qx::book_browse_ui::sumkk {

inline const QString& WzorKwoty()
{
    static const QString w = QStringLiteral("# ### ### ##0.00");
    return w;
}

inline QString Kwota(Currency c)
{
    return FormatujWgWzorca(c, WzorKwoty());
}

// The label padded to the width; a longer one stays as it is.
inline QString DoSzerokosci(const QString& s, int szer, QChar znak = u' ')
{
    return s.size() >= szer ? s : s + QString(szer - s.size(), znak);
}

inline QString DoPrawej(const QString& s, int szer)
{
    return s.size() >= szer ? s : QString(szer - s.size(), u' ') + s;
}

// A tree row's label for a print-out: blanks per level, padded with "_"
// for levels 0 and 1 and "." deeper.
inline QString EtykietaWydruku(int poziom, const QString& tekst, int wciecie, int szer)
{
    return DoSzerokosci(QString(wciecie * poziom, u' ') + tekst, szer, poziom >= 2 ? u'.' : u'_');
}

// C hangs below the row of the record K: a top classification of K's
// category, or a classification under the classification K.
inline bool PodWezlem(const TDaneWezla& c, int k)
{
    return c.IdKorzenia == 0 ? k == -c.IdGrupyKlasyfikacji : c.IdKorzenia == k;
}

// A procedure row: its identifiers (the id from the column named), the
// name (NAZWA, or the category's when empty) and the first amounts by
// the procedure's column list.
inline std::unique_ptr<TDaneWezla> OdczytajWiersz(const qx::db::Result& r, const QStringList& kolumny, int ile,
                                                  const QString& id = QStringLiteral("ID_KLASYFIKACJI"))
{
    auto d = std::make_unique<TDaneWezla>();
    d->IdKlasyfikacji = r.value(id).toInt();
    d->IdGrupyKlasyfikacji = r.value(QStringLiteral("ID_GRUPY_KLASYFIKACJI")).toInt();
    d->IdKorzenia = r.value(QStringLiteral("ID_KORZENIA")).toInt();
    d->Nazwa = r.value(QStringLiteral("NAZWA")).toString();
    if (d->Nazwa.isEmpty())
        d->Nazwa = r.value(QStringLiteral("GRUPA_KLASYFIKACJI")).toString();
    for (int i = 0; i < ile && i < kolumny.size() && i < int(d->Kwoty.size()); ++i)
        d->Kwoty[size_t(i)] = Currency::fromStored(r.value(kolumny[i]));
    return d;
}

// The first column's caption of a layout-2 tree: the summed range.
inline QString OpisOkresu(const QDate& od, const QDate& doDnia)
{
    return QStringLiteral("Opis. Kwoty za okres od ") + od.toString(QStringLiteral("dd.MM.yyyy"))
           + QStringLiteral(" do ") + doDnia.toString(QStringLiteral("dd.MM.yyyy"));
}

// The tree's columns: the description as wide as given, the amounts after
// it shown and aligned to the right.
inline void UstawKolumnyKwot(QTreeWidget* t, const QStringList& podpisy, int szerokoscOpisu)
{
    t->setColumnCount(int(podpisy.size()));
    t->setHeaderLabels(podpisy);
    t->setColumnWidth(0, szerokoscOpisu);
    for (int i = 1; i < t->columnCount(); ++i) {
        t->setColumnHidden(i, false);
        t->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The procedure's row of the whole range (no classification), if any.
inline TDaneWezla* WierszCalosci(const std::vector<std::unique_ptr<TDaneWezla>>& wiersze)
{
    TDaneWezla* calosc = nullptr;
    for (const auto& d : wiersze) {
        if (d->IdKlasyfikacji == 0)
            calosc = d.get();
    }
    return calosc;
}

inline void UstawKwote(QTreeWidgetItem* w, int kolumna, const QString& tekst)
{
    w->setText(kolumna, tekst);
    w->setTextAlignment(kolumna, Qt::AlignRight | Qt::AlignVCenter);
}

// "Kol", 20 blanks, "Określenie" and the two range captions of a layout-1
// print-out heading.
inline QString NaglowekUkladu1(const QDate& od, const QDate& doDnia)
{
    return DoSzerokosci(QStringLiteral("Kol") + QString(20, u' ') + QStringLiteral("Określenie"), 50)
           + DoPrawej(od.toString(QStringLiteral("dd.MM")) + u'-' + doDnia.toString(QStringLiteral("dd.MM")), 15)
           + DoPrawej(QStringLiteral("01.01 - ") + doDnia.toString(QStringLiteral("dd.MM")), 15);
}

} // namespace qx::book_browse_ui::sumkk
