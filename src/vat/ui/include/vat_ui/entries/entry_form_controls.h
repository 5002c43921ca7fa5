// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <Qt>
#include <utility>

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace qx {
class TFFormatka;
class TQXButton;
class TQXShortcutLabel;
}

// What the two entry forms that write RV_ZAPIS (the book's and the VAT
// register's) show alike: "Zapisz do bufora" with its key, the settlement
// decision of their checks, the choice of a VAT register and the tab of a
// refusal.
namespace qx::vat_ui {

// "Zapisz do bufora" with its "Shift+F10" label, put before "Zapisz".
std::pair<TQXButton*, TQXShortcutLabel*> DodajPrzyciskDoBufora(TFFormatka& okno);

// Shift+F10 presses "Zapisz do bufora" and Ctrl+9 "+ 90 dni" when shown;
// true (the key taken) for either key.
bool KlawiszeFormularzaZapisu(int key, Qt::KeyboardModifiers shift, QAbstractButton* doBufora, QAbstractButton* b90);

// The settlement decision as a three-way box: with zAktualizacja Yes 6
// updates, No 1 removes, Cancel 2; without it Yes 1 removes, No 2 cancels.
int DecyzjaRozliczeniaWOknie(const QString& tytul, const QString& tekst, bool zAktualizacja);

// "Wybierz rejestr VAT, do którego ma być przypisany zapis": the chosen
// register's id, 0 when cancelled.
int WybierzRejestrWOknie(QWidget* wlasciciel, const QList<std::pair<QString, int>>& rejestry);

// The visible tab of that caption becomes the current one.
void WybierzZakladkeWgTytulu(QTabWidget* strony, const QString& tytul);

} // namespace qx::vat_ui
