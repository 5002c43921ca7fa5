// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_wizard.h"
#include "core/data/command.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::test {

KreatorTestowy::KreatorTestowy(int stron, QWidget* owner) : TFWizard(owner)
{
    ZwolnijPoZakonczeniu = false;
    LName->setText(QStringLiteral("Kreator testowy"));
    for (int i = 0; i < stron; ++i) {
        auto* s = new QWidget;
        UstawTag(s, i);
        new QLabel(QStringLiteral("Strona %1").arg(i + 1), s);
        WizPageControl->addTab(s, QStringLiteral("Strona %1").arg(i + 1));
        DodajKrok(i, QStringLiteral("Krok %1").arg(i + 1));
    }
}

QWidget* KreatorTestowy::strona(int i) const
{
    return WizPageControl->widget(i);
}

void KreatorTestowy::PokazanoStrone(QWidget* s, bool ponownie)
{
    const int i = WizPageControl->indexOf(s);
    pokazane.append({i, ponownie});
    WyroznijKrok(Tag(s));
    if (zapisujPrzyPokazaniu && !ponownie) {
        Komenda->CommandText = QStringLiteral("insert into qxt_kreator (id) values (:id)");
        Komenda->Parameters.clear();
        Komenda->AddParameter(QStringLiteral("id"), i + 1 + 10 * pokazane.size());
        Komenda->Execute();
    }
    if (oznaczajKroki)
        OznaczKrok(Tag(s));
    if (poPokazaniu)
        poPokazaniu(i);
}

QWidget* KreatorTestowy::NastepnaStrona(QWidget* biezaca)
{
    const int i = WizPageControl->indexOf(biezaca);
    return i + 1 < WizPageControl->count() ? WizPageControl->widget(i + 1) : nullptr;
}

QWidget* KreatorTestowy::PoprzedniaStrona(QWidget* biezaca)
{
    const int i = WizPageControl->indexOf(biezaca);
    return i > 0 ? WizPageControl->widget(i - 1) : nullptr;
}

void KreatorTestowy::Zakoncz()
{
    ++zakonczen;
    if (przyZakonczeniu)
        przyZakonczeniu();
    if (zakonczOk)
        done(mrOk);
}

} // namespace qx::test
