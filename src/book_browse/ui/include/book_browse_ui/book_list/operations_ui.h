// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class QWidget;

// What the book list's operations hand to other parts of the program, as
// replaceable calls: the report and the chart by name (the report
// libraries' PrintReport and ShowChart unless replaced) and the category
// summing window (PokazSumowanieKK; unset, the item says the function is
// not yet available); and the art. 24d recompute the firm card runs for
// its firm.
namespace qx::book_browse_ui {

struct TUslugiListyKsiegi {
    std::function<bool(const QString& raport, int wariant, const QVariantList& parametry)> Drukuj;
    std::function<void(const QString& biblioteka, const QVariant& dane)> PokazWykres;
    // TFZapisyKonfiguracjaSumKK::ShowMe (owner, caption, register id, mode).
    std::function<void(QWidget* wlasciciel, const QString& tytul, int idRejestru, int tryb)> SumowanieKategorii;
};
TUslugiListyKsiegi& UslugiListyKsiegi();

// AktualizujOperacje24d for the firm with its progress window; the numbers
// of entries that failed are shown at the end. The firm card's save calls it.
void AktualizujOperacje24dFirmy(int idFirmy);

} // namespace qx::book_browse_ui
