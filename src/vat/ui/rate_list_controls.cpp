// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/rate_list_controls.h"
#include "vat/rates.h"
#include "vat_ui/vat_line_frame.h"
#include <QBoxLayout>
#include <QComboBox>

namespace qx::vat_ui {

using qx::vat::StawkiVAT;

void DodajDoListy(QComboBox* lista, int id)
{
    const auto* s = StawkiVAT.ZnajdzPoId(id);
    if (lista && s && s->DoWyboru)
        lista->addItem(s->Opis);
}

void WypelnijListe(QComboBox* lista, bool tylkoWidoczne)
{
    if (!lista)
        return;
    const QString tekst = lista->currentText();
    lista->clear();
    lista->addItems(StawkiVAT.OpisyDoWyboru(tylkoWidoczne));
    if (!tekst.isEmpty())
        WybierzWLiscie(lista, tekst);
}

void WybierzWLiscie(QComboBox* lista, const QString& opis, bool bezProcent)
{
    if (!lista)
        return;
    lista->setCurrentIndex(-1);
    const auto bez = [bezProcent](QString t) {
        if (bezProcent)
            t.remove(u'%');
        return t.trimmed();
    };
    for (int i = 0; i < lista->count(); ++i)
        if (bez(lista->itemText(i)) == bez(opis)) {
            lista->setCurrentIndex(i);
            return;
        }
}

void UporzadkujLinie(QWidget* panel)
{
    // The lines share their parent's vertical layout: bound lines first, in
    // list order, then the panel.
    QWidget* rodzic = nullptr;
    for (const auto& s : StawkiVAT.Stawki())
        if (auto* l = dynamic_cast<TFrLiniaVat*>(s->Linia)) {
            rodzic = l->parentWidget();
            break;
        }
    auto* uklad = rodzic ? qobject_cast<QBoxLayout*>(rodzic->layout()) : nullptr;
    if (!uklad)
        return;
    int pozycja = 0;
    for (const auto& s : StawkiVAT.Stawki())
        if (auto* l = dynamic_cast<TFrLiniaVat*>(s->Linia); l && l->parentWidget() == rodzic) {
            uklad->removeWidget(l);
            uklad->insertWidget(pozycja++, l);
        }
    if (panel && panel->parentWidget() == rodzic) {
        uklad->removeWidget(panel);
        uklad->insertWidget(pozycja, panel);
    }
}

} // namespace qx::vat_ui
