// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/entries/entry_form_controls.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "framework/forms/formatka.h"
#include "framework/forms/widgets.h"
#include "reports/wybierz_wydruk.h"
#include <QBoxLayout>
#include <QTabWidget>

namespace qx::vat_ui {

std::pair<TQXButton*, TQXShortcutLabel*> DodajPrzyciskDoBufora(TFFormatka& okno)
{
    auto* b = new TQXButton(QStringLiteral("Zapisz do bufora"), okno.Panel1);
    b->setObjectName(QStringLiteral("btnDoBufora"));
    auto* l = new TQXShortcutLabel(QStringLiteral("Shift+F10"), 0, b, okno.Panel1);
    l->setObjectName(QStringLiteral("qxslDoBufora"));
    // The labels see the key without its shift: FormKeyDown takes it.
    if (auto* dol = qobject_cast<QBoxLayout*>(okno.Panel1->layout())) {
        const int przed = dol->indexOf(okno.QXLZapisz);
        dol->insertWidget(przed, b);
        dol->insertWidget(przed, l);
    }
    return {b, l};
}

bool KlawiszeFormularzaZapisu(int key, Qt::KeyboardModifiers shift, QAbstractButton* doBufora, QAbstractButton* b90)
{
    if (key == Qt::Key_F10 && (shift & Qt::ShiftModifier)) {
        if (doBufora->isVisible() && doBufora->isEnabled())
            doBufora->click();
        return true;
    }
    if (key == Qt::Key_9 && (shift & Qt::ControlModifier)) {
        if (b90->isVisible())
            b90->click();
        return true;
    }
    return false;
}

int DecyzjaRozliczeniaWOknie(const QString& tytul, const QString& tekst, bool zAktualizacja)
{
    const QString przyciski = zAktualizacja ? QStringLiteral("\n\nTak: Aktualizuj, Nie: Usuń, Anuluj: Anuluj")
                                            : QStringLiteral("\n\nTak: Usuń, Nie: Anuluj");
    const int odp =
        PokazKomunikat(tekst + przyciski, tytul, (zAktualizacja ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONWARNING);
    if (zAktualizacja)
        return odp == IDYES ? 6 : odp == IDNO ? 1 : 2;
    return odp == IDYES ? 1 : 2;
}

int WybierzRejestrWOknie(QWidget* wlasciciel, const QList<std::pair<QString, int>>& rejestry)
{
    TFWybierzWydruk wybor(wlasciciel);
    wybor.TrybDanych = true;
    wybor.PokazObraz(false);
    wybor.PokazNazwy(false);
    wybor.setWindowTitle(QStringLiteral("Wybierz rejestr VAT, do którego ma być przypisany zapis"));
    for (const auto& r : rejestry)
        wybor.DodajWydruk(r.first, r.second);
    return wybor.exec() == QDialog::Accepted ? wybor.Tag.toInt() : 0;
}

void WybierzZakladkeWgTytulu(QTabWidget* strony, const QString& tytul)
{
    for (int i = 0; i < strony->count(); ++i)
        if (strony->tabText(i) == tytul && strony->isTabVisible(i))
            strony->setCurrentIndex(i);
}

} // namespace qx::vat_ui
