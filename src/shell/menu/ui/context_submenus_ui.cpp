// SPDX-License-Identifier: GPL-3.0-or-later
// The three context submenus: dynamic items before their fixed tail.
#include "shell/menu/main_menu.h"

#include "shell/menu/context_submenus.h"
#include "shell/menu/menu_commands.h"

#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"

#include <QAction>
#include <QMenu>

namespace qx {

namespace {

const char* const kTag = "Tag";

// Removes the items in front of the named one (the fixed tail stays).
void usunPrzed(QMenu* menu, const QString& nazwaOgona)
{
    if (!menu)
        return;
    const QList<QAction*> akcje = menu->actions();
    for (QAction* a : akcje) {
        if (a->objectName() == nazwaOgona)
            break;
        menu->removeAction(a);
        a->deleteLater();
    }
}

QAction* wstaw(QMenu* menu, int indeks, const TPozycjaDynamiczna& p, std::function<void(QAction*)> klik)
{
    auto* a = new QAction(p.Tytul, menu);
    a->setProperty(kTag, p.Id);
    a->setProperty("indeksObrazka", p.Obrazek);
    QObject::connect(a, &QAction::triggered, a, [a, klik] {
        try {
            klik(a);
        } catch (const std::exception& e) {
            ApplicationException(e);
        }
    });
    const QList<QAction*> akcje = menu->actions();
    menu->insertAction(indeks < akcje.size() ? akcje[indeks] : nullptr, a);
    return a;
}

void zmienKontekst(int rodzaj, QAction* a)
{
    UslugiMenu.ZmienKontekst.wywolaj(rodzaj, a->property(kTag).toInt(), true);
}

void rejestrVatClick(QAction* a)
{
    NazwaBiezacegoRejestruVAT = a->text();
    OpenBrowser(102, a->property(kTag).toInt(), nullptr, 6);
}

} // namespace

void TMenuGlowne::ZbudujMenuInnychDzialalnosci()
{
    QMenu* menu = Menu(QStringLiteral("mInneDzialalnosci"));
    usunPrzed(menu, QStringLiteral("fSer"));
    for (const TPozycjaDynamiczna& p : DzialalnosciUdzialowca(AktualnyUdzialowiec.Id, AktualnyMiesiac))
        wstaw(menu, 0, p, [](QAction* a) { zmienKontekst(KontekstFirmy, a); });
    const int sposob = AktualnyUdzialowiec.SposobRozliczania;
    if (sposob != 1 && sposob != 2)
        return;
    const bool ogolne = sposob == 1;
    for (const char* n : {"mSkladnikiFormularzaPIT", "mZaliczkaNaPodatekDochodowy", "N20",
                          "mZestawienieDochodowWMiesiacach"})
        if (QAction* a = Akcja(QString::fromLatin1(n)))
            a->setVisible(ogolne);
    for (const char* n : {"mZaliczkiNaPodatekZryczaltowany", "mOdliczeniaOdRyczaltu", "mObliczenieRyczaltu"})
        if (QAction* a = Akcja(QString::fromLatin1(n)))
            a->setVisible(!ogolne);
    if (PoZmianieMenuOsoby)
        PoZmianieMenuOsoby(sposob);
}

void TMenuGlowne::ZbudujMenuUdzialowcowFirmy()
{
    QMenu* menu = Menu(QStringLiteral("mUdzialowcyFirmy"));
    usunPrzed(menu, QStringLiteral("fSep"));
    for (const TPozycjaDynamiczna& p :
         UdzialowcyFirmy(AktualnaFirma.Id, AktualnyMiesiac, AktualnyKoniecMiesiaca)) {
        QAction* a = wstaw(menu, 0, p, [](QAction* x) { zmienKontekst(KontekstUdzialowca, x); });
        a->setObjectName(QStringLiteral("UdzialowiecFirmy"));
        UstawPolecenie(113, a);
    }
    ZbudujMenuRejestrowVAT();
}

void TMenuGlowne::ZbudujMenuRejestrowVAT()
{
    QMenu* menu = Menu(QStringLiteral("mZdefiniowaneRejestryVAT"));
    usunPrzed(menu, QStringLiteral("vSep"));
    for (QAction* a : rejestry_->actions()) {
        rejestry_->removeAction(a);
        a->deleteLater();
    }
    int n = 0;
    for (const TPozycjaDynamiczna& p : RejestryVatFirmy(AktualnaFirma.Id)) {
        wstaw(menu, n++, p, rejestrVatClick)->setObjectName(QStringLiteral("RejestrVAT"));
        wstaw(rejestry_, static_cast<int>(rejestry_->actions().size()), p, rejestrVatClick);
    }
    if (QAction* vat7 = Akcja(QStringLiteral("mVAT7")))
        vat7->setVisible(AktualnaFirma.PlatnikVAT);
    if (PoZbudowaniuRejestrow)
        PoZbudowaniuRejestrow();
}

} // namespace qx
