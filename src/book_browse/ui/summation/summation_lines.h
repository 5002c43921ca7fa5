// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the modes of the summation window share: the amount pattern of the
// trees, the padding of print-out lines and where a classification hangs.
#include "book_browse_ui/summation/summation_window.h"
#include "core/data/data_module.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "framework/tree_grid/tree_grid_rules.h"
#include "platform/db/connection.h"
#include "platform/db/result.h"

#include <QTextEdit>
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

// The period's and the cumulative amount of a layout-1 row.
inline void UstawKwotyOkresu(QTreeWidgetItem* w, Currency okres, Currency narast)
{
    UstawKwote(w, 1, Kwota(okres));
    UstawKwote(w, 2, Kwota(narast));
}

// The description ("Kol", 20 blanks, "Określenie" unless given) and the two
// range captions of a layout-1 print-out heading.
inline QString NaglowekUkladu1(const QDate& od, const QDate& doDnia,
                               const QString& opis = QStringLiteral("Kol") + QString(20, u' ')
                                                     + QStringLiteral("Określenie"))
{
    return DoSzerokosci(opis, 50)
           + DoPrawej(od.toString(QStringLiteral("dd.MM")) + u'-' + doDnia.toString(QStringLiteral("dd.MM")), 15)
           + DoPrawej(QStringLiteral("01.01 - ") + doDnia.toString(QStringLiteral("dd.MM")), 15);
}

// "POZYCJA" and the amount columns' captions of a layout-2 print-out heading.
inline QString NaglowekUkladu2(const QStringList& podpisy)
{
    QString n = DoSzerokosci(QStringLiteral("POZYCJA"), 30);
    for (const QString& p : podpisy)
        n += DoPrawej(p, 12);
    return n;
}

// Layout 1's column captions in the tree: the range and its cumulative
// from 1 January, the dates in full.
inline QStringList PodpisyUkladu1(const QString& opis, const QDate& od, const QDate& doDnia)
{
    return {opis,
            od.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
                + doDnia.toString(QStringLiteral("dd.MM.yyyy")),
            QStringLiteral("01.01.") + od.toString(QStringLiteral("yyyy")) + QStringLiteral(" - ")
                + doDnia.toString(QStringLiteral("dd.MM.yyyy"))};
}

// A summation procedure's rows into the list, each with its first amounts
// by the column list.
inline void PobierzWiersze(const QString& polecenie, const QVariantList& parametry, const QStringList& kolumny,
                           int ile, std::vector<std::unique_ptr<TDaneWezla>>& lista)
{
    auto r = DataM->BrowseConnection.Physical().exec(polecenie, qx::db::Params(parametry));
    for (; !r.eof(); r.next())
        lista.push_back(OdczytajWiersz(r, kolumny, ile));
}

// A print-out's start: the results window emptied, the firm and the range,
// then the title.
inline TFWyniki& ZacznijWydruk(const TFZapisyKonfiguracjaSumKK& okno, const QString& tytul)
{
    TFWyniki& wyniki = Wyniki();
    wyniki.Memo->clear();
    okno.DrukujNaglowek(wyniki.Memo);
    okno.Drukuj(wyniki.Memo, tytul);
    return wyniki;
}

// A print-out table's head between its frames; the rental's layout 1 has
// a shorter frame above.
inline void DrukujGlowke(const TFZapisyKonfiguracjaSumKK& okno, QTextEdit* m, const QString& gorna,
                         const QString& naglowek, const QString& dolna)
{
    okno.Drukuj(m, gorna);
    okno.Drukuj(m, QString());
    okno.Drukuj(m, naglowek, true);
    okno.Drukuj(m, dolna);
}

inline void DrukujGlowke(const TFZapisyKonfiguracjaSumKK& okno, QTextEdit* m, const QString& rama,
                         const QString& naglowek)
{
    DrukujGlowke(okno, m, rama, naglowek, rama);
}

// Layout 1's rows: the description and both amounts, a top row after an
// empty line, bold and underlined; the book without categories prints its
// top rows plain, one after another.
inline void DrukujWierszeUkladu1(const TFZapisyKonfiguracjaSumKK& okno, QTextEdit* m, bool bezKategorii = false)
{
    for (QTreeWidgetItem* w : okno.WierszeWydruku(okno.FT)) {
        const int poziom = PoziomWezla(w);
        const QString linia = EtykietaWydruku(poziom, w->text(0), 4, 50) + DoPrawej(w->text(1), 15)
                              + DoPrawej(w->text(2), 15);
        if (poziom == 0 && bezKategorii) {
            okno.Drukuj(m, linia);
            continue;
        }
        if (poziom == 0)
            okno.Drukuj(m, QString());
        okno.Drukuj(m, linia, poziom <= 1, poziom == 0);
    }
}

// Layout 2's line: the description and the amounts of the columns 1 to
// ostatnia, the one left out (the new book has no column 12) skipped.
inline QString LiniaUkladu2(const QTreeWidgetItem* w, int poziom, int ostatnia, int pominieta = -1)
{
    QString linia = EtykietaWydruku(poziom, w->text(0), 3, 30);
    for (int i = 1; i <= ostatnia; ++i) {
        if (i != pominieta)
            linia += DoPrawej(w->text(i), 12);
    }
    return linia;
}

// Layout 2's rows of the lump sum and the rental: a top row after an empty
// line, bold, underlined where the mode wants it.
inline void DrukujWierszeUkladu2(const TFZapisyKonfiguracjaSumKK& okno, QTextEdit* m, int kolumny,
                                 bool podkreslone)
{
    for (QTreeWidgetItem* w : okno.WierszeWydruku(okno.FT1)) {
        const int poziom = PoziomWezla(w);
        if (poziom == 0)
            okno.Drukuj(m, QString());
        okno.Drukuj(m, LiniaUkladu2(w, poziom, kolumny), poziom <= 1, podkreslone && poziom == 0);
    }
}

} // namespace qx::book_browse_ui::sumkk
