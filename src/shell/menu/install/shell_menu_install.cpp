// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu/shell_menu_install.h"

#include "shell/closing/closing.h"
#include "shell/closing/closing_dialog.h"
#include "shell/main_window.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_commands.h"
#include "shell/ribbon/ribbon_menu.h"
#include "shell/toolbars/toolbars.h"

#include "core/ui/application_exception.h"
#include "framework/progress/progress_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qx {

namespace {

TPaskiNarzedzi* paskiOkna(TFMain& o)
{
    return static_cast<TPaskiNarzedzi*>(o.findChild<QObject*>(QStringLiteral("PanelTool")));
}

void zbudujMenu(TFMain& o)
{
    TMenuGlowne* menu = ZainstalujMenuGlowne(&o);
    ZainstalujPaskiNarzedzi(&o, menu);
    auto* lista = new TListaOkien(&o, o.ObszarMdi());
    ZainstalujOknoZamykania(&o, [lista] { return lista->Wysokosc(); });
    if (!FProgress)
        new TFProgress(&o);
    TFMain* okno = &o;
    const QString wlasciciel = QStringLiteral("menu_install");
    TUslugiMenu& u = UslugiMenu;
    u.ZmienKontekst.wypelnij(wlasciciel,
                             [okno](int rodzaj, int id, bool zHistoria) { okno->ZmienKontekst(rodzaj, id, zHistoria); });
    u.WybierzFirme.wypelnij(wlasciciel, [okno] { okno->WybierzFirme(); });
    u.WybierzUdzialowca.wypelnij(wlasciciel, [okno] { okno->WybierzUdzialowca(); });
    u.Wstecz.wypelnij(wlasciciel, [okno] { okno->Wstecz(); });
    u.DoPrzodu.wypelnij(wlasciciel, [okno] { okno->DoPrzodu(); });
    u.PrzesunMiesiac.wypelnij(wlasciciel, [okno] { okno->PrzesunMiesiac(); });
    u.PokazMenuMiesiaca.wypelnij(wlasciciel, [okno] { okno->PokazMenuMiesiaca(); });
    u.PonowneWejscie.wypelnij(wlasciciel, [okno] { okno->Przeloguj(); });
    u.Zamknij.wypelnij(wlasciciel, [okno] { okno->close(); });
}

void ustawWidocznoscPrzycisku(TFMain& o, const QString& nazwa)
{
    TPaskiNarzedzi* paski = paskiOkna(o);
    if (!paski)
        return;
    for (int b = 0; b < 4; ++b) {
        const auto& przyciski = paski->Uklad.Paski[b].Przyciski;
        for (int n = 0; n < przyciski.size(); ++n)
            if (przyciski[n].Nazwa == nazwa)
                paski->UstawWidocznoscPrzycisku(b, n);
    }
}

bool zapytanieOZamkniecie(TFMain& o)
{
    TZamykanie& z = Zamykanie();
    z.Polaczono = o.Polaczono;
    z.WymuszoneZamkniecie = o.WymuszoneZamkniecie;
    bool dalej = false;
    try {
        dalej = z.FormCloseQuery();
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
    o.Zamykanie = z.Zamykanie;
    return dalej;
}

void przeloguj(TFMain& o)
{
    if (!o.ModulDanych())
        return;
    TKrokiPonownegoWejscia kroki;
    kroki.ZmienKontekst = [&o](int rodzaj, int id, bool zHistoria) { o.ZmienKontekst(rodzaj, id, zHistoria); };
    kroki.UsunWstazke = [] { shell::UsunRibbon(); };
    kroki.StartSesji = [&o] {
        // A failed login closes the program without the closing question.
        if (!o.BConnectClick()) {
            o.WymuszoneZamkniecie = true;
            o.close();
        }
    };
    PonowneWejscie(*o.ModulDanych(), kroki);
}

} // namespace

void ZainstalujStroneMenuOknaGlownego()
{
    ZainstalujLicznikUprawnien();
    THakiOknaGlownego& h = TFMain::DomyslneHaki();
    const QString menu = QStringLiteral("menu");
    h.ZbudujMenu.dodaj(menu, KolejnoscStronyMenu, zbudujMenu);
    h.ZbudujMenuInnychDzialalnosci.dodaj(menu, KolejnoscStronyMenu, [](TFMain& o) {
        if (TMenuGlowne* m = TMenuGlowne::Okna(o))
            m->ZbudujMenuInnychDzialalnosci();
    });
    h.ZbudujMenuUdzialowcowFirmy.dodaj(menu, KolejnoscStronyMenu, [](TFMain& o) {
        if (TMenuGlowne* m = TMenuGlowne::Okna(o))
            m->ZbudujMenuUdzialowcowFirmy();
    });
    h.UstawWidocznoscPrzycisku.wypelnij(menu, ustawWidocznoscPrzycisku);
    h.UstawWidocznoscPrzyciskowFirmy.wypelnij(menu, [](TFMain& o) {
        if (TPaskiNarzedzi* p = paskiOkna(o))
            for (int n = 0; n < p->Uklad.Paski[ToolCompany].Przyciski.size(); ++n)
                p->UstawWidocznoscPrzycisku(ToolCompany, n);
    });
    h.PoZmianieKontekstu.dodaj(menu, KolejnoscStronyMenu, [](TFMain& o) {
        if (TPaskiNarzedzi* p = paskiOkna(o))
            p->UstawKontekst(o.RodzajKontekstu());
    });
    h.PoOdswiezeniuHistorii.dodaj(menu, KolejnoscStronyMenu, [](TFMain& o) {
        TMenuGlowne* m = TMenuGlowne::Okna(o);
        if (!m)
            return;
        for (int id = 44; id <= 64; ++id)
            m->UstawPolecenie(id, nullptr);
        for (QMenu* historia : {o.BackMenu(), o.ForwardMenu()})
            for (QAction* a : historia->actions()) {
                const QVariant id = a->property("idPolecenia");
                if (id.isValid())
                    m->UstawPolecenie(id.toInt(), a);
            }
    });
    h.ZapytanieOZamkniecie.wypelnij(menu, zapytanieOZamkniecie);
    h.PrzyZamknieciu.wypelnij(menu, [](TFMain&) { Zamykanie().FormClose(); });
    h.Przeloguj.wypelnij(menu, przeloguj);
}

} // namespace qx
