// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_menu.h"
#include "shell/ribbon/ribbon_model.h"
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace qx::shell::test {

namespace {
// The position in this array is the tab's number, so "mOsoba" at 6 is the menu of tab 6. kTytuly
// runs parallel to it, and both need an entry for each of the LiczbaZakladek tabs.
const char* const kGlowne[] = {"mProgram", "mFirma", "mPlace", "mZdefiniowaneRejestryVAT", "mKartoteki",
                               "mKonfiguracja", "mOsoba", "mNarzedzia", "mHarmonogramy",
                               "mAdministracja", "mOkna", "mPomoc"};
const char* const kPodmenu[] = {"mInneDzialalnosci", "mUdzialowcyFirmy", "mSzczegolyDeklaracjiFirmy",
                                "mNarzedziaZmianGrupowych"};
const char* const kTytuly[] = {"Program", "Firma", "Płace", "Rejestry VAT", "Kartoteki", "Konfiguracja",
                               "Osoba", "Narzędzia", "Harmonogramy", "Administracja", "Okna", "Pomoc"};
} // namespace

// A temporary model tells which tab each command belongs to. The actions keep a pointer to this
// object for recording, so it must stay where it is while they can still be triggered.
MenuProbne::MenuProbne(QMainWindow& okno) : Okno(okno)
{
    ModelWstazki model;
    model.ZbudujWstazke();
    QMenu* glowne[LiczbaZakladek];
    for (int t = 0; t < LiczbaZakladek; ++t) {
        glowne[t] = okno.menuBar()->addMenu(QString::fromUtf8(kTytuly[t]));
        glowne[t]->setObjectName(QString::fromLatin1(kGlowne[t]));
    }
    // This name already belongs to the menu of tab 3, so it counts as added and gets no plain
    // item.
    QSet<QString> dodane{QStringLiteral("mZdefiniowaneRejestryVAT")};
    for (const char* n : kPodmenu) {
        const QString nazwa = QString::fromLatin1(n);
        const KontrolkaWstazki* k = nullptr;
        // Stops at the lowest id with this name that has a control. If there is none, the submenu
        // goes under tab 0.
        for (int id = 0; id < LiczbaPolecen && !k; ++id)
            if (NazwaPozycjiMenu(id) == nazwa)
                k = model.Kontrolka(id);
        QMenu* m = glowne[k ? model.ZakladkaKontrolki(k) : 0]->addMenu(nazwa);
        m->setObjectName(nazwa);
        dodane.insert(nazwa);
    }
    for (int id = 0; id < LiczbaPolecen; ++id) {
        const QString nazwa = NazwaPozycjiMenu(id);
        // Several ids can share an item, as 6 and 18 share "mDaneFirmy". The first one creates it
        // and settles its caption and tab.
        if (nazwa.isEmpty() || dodane.contains(nazwa))
            continue;
        dodane.insert(nazwa);
        const KontrolkaWstazki* k = model.Kontrolka(id);
        int t = k ? qMax(0, model.ZakladkaKontrolki(k)) : 0;
        if (t == 3)
            t = 0;   // the VAT tab's menu is the register submenu itself
        // The caption is copied because replace() changes the string in place. Non-breaking spaces
        // become plain ones, and an id without a control shows its item name instead.
        QAction* a = glowne[t]->addAction(k ? QString(k->podpis).replace(QChar(0x00A0), u' ') : nazwa);
        a->setObjectName(nazwa);
        QObject::connect(a, &QAction::triggered, a, [this, a, nazwa] {
            Uruchomione.append(nazwa);
            Q_UNUSED(a);
        });
    }
}

// Finds the top-level menus as well as the submenus, and gives null for an unknown name.
QMenu* MenuProbne::Podmenu(const QString& nazwa) const
{
    return Okno.menuBar()->findChild<QMenu*>(nazwa);
}

// A run is recorded as name and tag, for example "mUdzialowcyFirmy:502". The submenu must exist
// already.
void MenuProbne::DodajDoPodmenu(const QString& podmenu, const QString& podpis, int tag)
{
    QMenu* m = Podmenu(podmenu);
    QAction* a = m->addAction(podpis);
    a->setProperty("Tag", tag);   // as the real menu tags its entries
    QObject::connect(a, &QAction::triggered, a, [this, podmenu, tag] {
        Uruchomione.append(podmenu + QLatin1Char(':') + QString::number(tag));
    });
}

} // namespace qx::shell::test
