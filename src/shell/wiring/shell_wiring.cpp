// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wiring/shell_wiring.h"

#include "core/rights/main_window_services.h"
#include "shell/context/context_services.h"
#include "shell/context/working_period.h"
#include "shell/finder/command_finder.h"
#include "shell/finder/szukanie_menu.h"
#include "shell/info/desktop_links.h"
#include "shell/info/ui/co_nowego.h"
#include "shell/info/ui/o_programie.h"
#include "shell/info/ui/panel_informacyjny.h"
#include "shell/main_window.h"
#include "shell/maintenance/maintenance.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_commands.h"
#include "shell/notices/art24d.h"
#include "shell/notices/book_correction.h"
#include "shell/notices/declaration_captions.h"
#include "shell/notices/notice_services.h"
#include "shell/notices/startup_notices.h"
#include "shell/ribbon/ribbon_menu.h"
#include "shell/toolbars/toolbars.h"

#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/filters/book_conditions.h"
#include "framework/progress/progress.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace qx {

namespace {

// The owner of the hooks this file fills.
const QString kPowiazania = QStringLiteral("shell_wiring");

// The desktop's link codes by the argument of the menu's and the toolbar's
// link items.
QString kodOdnosnika(int argument)
{
    switch (argument) {
    case 2:
        return QStringLiteral("wpr");
    case 3:
        return QStringLiteral("zbr");
    default:
        return QStringLiteral("akt");
    }
}

void ustawOpisyDeklaracji(TFMain& o)
{
    const OpisyDeklaracji d = UstawOpisyDeklaracji(OkresRoboczy.Rok);
    o.UstawOpis(QStringLiteral("mSkladnikiFormularzaPIT"), d.SkladnikiFormularzaPIT);
    o.UstawOpis(QStringLiteral("mZaliczkaNaPodatekDochodowy"), d.ZaliczkaNaPodatekDochodowy);
    o.UstawOpis(QStringLiteral("mZaliczkaNaPodatekOdDokonanychWyplat"), d.ZaliczkaNaPodatekOdDokonanychWyplat);
    o.UstawOpis(QStringLiteral("mDeklaracjeUdzialowca"), d.DeklaracjeUdzialowca);
    o.UstawOpis(QStringLiteral("mDeklaracjaB2"), d.DeklaracjaB2);
    for (QToolButton* b : o.findChildren<QToolButton*>(QStringLiteral("BPit5")))
        b->setToolTip(d.PodpowiedzBPit5);
}

// The ribbon's drop-down lists copy the classic submenus just built: their
// entries carry the id in the "Tag" property.
QList<shell::PozycjaListy> wpisyPodmenu(TFMain& o, const char* podmenu, const char* nazwaWpisu = nullptr)
{
    QList<shell::PozycjaListy> wpisy;
    if (QAction* m = o.Pozycja(QString::fromLatin1(podmenu)))
        if (QMenu* menu = m->menu())
            for (QAction* a : menu->actions()) {
                const QVariant tag = a->property("Tag");
                if (a->isSeparator() || !tag.isValid())
                    continue;
                if (nazwaWpisu && a->objectName() != QLatin1String(nazwaWpisu))
                    continue;
                wpisy.append({a->text(), tag.toInt()});
            }
    return wpisy;
}

void zbudujListeRejestrowVAT(TFMain& o, shell::RibbonMenu& r)
{
    QList<QPair<QString, int>> rejestry;
    if (QAction* m = o.Pozycja(QStringLiteral("mZdefiniowaneRejestryVAT")))
        if (QMenu* menu = m->menu())
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String("RejestrVAT"))
                    rejestry.append({QStringLiteral("&%1. %2").arg(rejestry.size() + 1).arg(a->text()),
                                     a->property("indeksObrazka").toInt()});
    r.ZbudujListeRejestrowVAT(rejestry);
}

// The ribbon reads the classic menu's command table, so the entries the
// list builders and the history set are the ones it runs.
void zbudujRibbon(TFMain& o)
{
    shell::RibbonMenu* r = shell::ZbudujRibbon(o, OpcjeProgramu.MinimalizujWstazke != 0);
    if (!r)
        return;
    TFMain* okno = &o;
    r->ZrodloPozycji = [okno](int id) -> QAction* {
        TMenuGlowne* m = TMenuGlowne::Okna(*okno);
        return m ? m->Polecenie(id) : nullptr;
    };
}

void ustawUslugiOkna(TFMain& o)
{
    TFMain* okno = &o;
    UstawObszarPulpitu(o.ObszarMdi());

    TUslugiPowiadomien& p = UslugiPowiadomien;
    p.TrybWstazki.wypelnij(kPowiazania, [] { return shell::BiezacyRibbon() != nullptr; });
    p.PokazPasekKomunikatu.wypelnij(kPowiazania, [](const PasekKomunikatu& pasek) {
        if (shell::RibbonMenu* r = shell::BiezacyRibbon())
            r->PokazPasekKomunikatu(pasek.Tytul, pasek.Tekst, pasek.Obrazek, pasek.IdPolecenia, pasek.TekstPrzycisku,
                                    pasek.PodpowiedzPrzycisku);
    });
    // The start-up notices decide on the unread what's new; the window
    // checks the user's option again, so it never shows twice in a switch.
    // Each new main window fills it again for itself.
    p.PokazCoNowego.wypelnij(kPowiazania, [okno] { PokazCoNowegoJesliNieprzeczytane(okno); });
    p.KrokPostepu.wypelnij(kPowiazania, [] { Postep().Krok(); });
    // The art. 24d run that finds an earlier month missing: the working
    // month goes there and the book list runs that month's write-out.
    p.WykonajOperacje24dWMiesiacu.wypelnij(kPowiazania, [okno](const QDate& m) {
        okno->UstawMiesiacAktualny(m.year(), m.month());
        XPCItemClick(NumerPozycjiPrzypomnienia24d);
    });

    ZarejestrujFunkcjeMenu(QStringLiteral("mPulpitInformacyjny"), [](int) { PokazPulpitInformacyjny(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("LinkPulpitu"),
                           [](int argument) { OtworzOdnosnikPulpitu(kodOdnosnika(argument)); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mCoNowego"), [okno](int) { PokazCoNowego(okno); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mOProgramie"), [okno](int) { PokazONas(okno); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mSzukanieMenu"), [okno](int) {
        // Classic mode has no finder.
        if (shell::RibbonMenu* r = shell::BiezacyRibbon())
            // The finder reads the choice's cancel from the window's own flag.
            shell::PokazWyszukiwarkePolecen(okno, r, [okno] { UsunOknaZListyOkien(okno->ObszarMdi()); },
                                            &okno->WyborAnulowany);
    });
    const auto zModulem = [](void (*f)(TDataM&)) {
        return [f](int) {
            if (DataM)
                f(*DataM);
        };
    };
    ZarejestrujFunkcjeMenu(QStringLiteral("mImportZapisow"), zModulem(shell::mImportZapisowClick));
    ZarejestrujFunkcjeMenu(QStringLiteral("mKojarzenieZapisow"), zModulem(shell::mKojarzenieZapisowClick));
    ZarejestrujFunkcjeMenu(QStringLiteral("mImportZapisowZXMLa"), zModulem(shell::mImportZapisowZXMLaClick));
    ZarejestrujFunkcjeMenu(QStringLiteral("mZaksiegowanieZapisowZXMLa"), zModulem(shell::mZaksiegowanieZapisowZXMLaClick));
    ZarejestrujFunkcjeMenu(QStringLiteral("mDiagnostykaZapisow"), [](int) { shell::mDiagnostykaZapisowClick(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mWysylanieSMS"), [](int) { shell::mWysylanieSMSClick(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mGenerujSkryptSrcKomunikatow"),
                           [](int) { shell::mGenerujSkryptSrcKomunikatowClick(); });
}

} // namespace

void ZainstalujPowiazaniaOknaGlownego()
{
    THakiOknaGlownego& h = TFMain::DomyslneHaki();

    h.ZbudujMenu.dodaj(kPowiazania, KolejnoscPowiazan, ustawUslugiOkna);
    h.UstawStylMenu.wypelnij(kPowiazania, [](TFMain& o) {
        shell::UsunRibbon();
        const bool wstazka = OpcjeProgramu.NoweIkony == 2;
        if (wstazka)
            zbudujRibbon(o);
        else
            o.menuBar()->show();
        // The tool panel is hidden in ribbon mode.
        if (QObject* panel = o.findChild<QObject*>(QStringLiteral("PanelTool")))
            static_cast<TPaskiNarzedzi*>(panel)->UstawTrybWstazki(wstazka);
    });
    h.PrzedZmianaKontekstu.wypelnij(kPowiazania, [](TFMain&) { shell::WstrzymajRibbon(); });
    // Its destructor gives the menu bar back, which a window half gone no
    // longer has: first of what goes with the window.
    h.PrzedZniszczeniem.dodaj(kPowiazania, KolejnoscStronyMenu - 1, [](TFMain& o) {
        if (shell::RibbonMenu* r = shell::BiezacyRibbon(); r && &r->Okno() == &o)
            shell::UsunRibbon();
    });

    // The ribbon's lists copy the menus the menu side has just built.
    h.ZbudujMenuInnychDzialalnosci.dodaj(kPowiazania, KolejnoscPowiazan, [](TFMain& o) {
        if (shell::RibbonMenu* r = shell::BiezacyRibbon())
            r->ZbudujListeDzialalnosci(wpisyPodmenu(o, "mInneDzialalnosci"));
    });
    h.ZbudujMenuUdzialowcowFirmy.dodaj(kPowiazania, KolejnoscPowiazan, [](TFMain& o) {
        if (shell::RibbonMenu* r = shell::BiezacyRibbon()) {
            r->ZbudujListeUdzialowcow(wpisyPodmenu(o, "mUdzialowcyFirmy", "UdzialowiecFirmy"));
            zbudujListeRejestrowVAT(o, *r);
        }
    });
    h.PoOdswiezeniuHistorii.dodaj(kPowiazania, KolejnoscPowiazan, [](TFMain& o) {
        if (shell::RibbonMenu* r = shell::BiezacyRibbon())
            r->ZbudujListyHistorii(o.Historia().Opisy(), o.Historia().Pozycja());
    });
    h.PoZmianieKontekstu.dodaj(kPowiazania, KolejnoscPowiazan, [](TFMain& o) {
        ustawOpisyDeklaracji(o);
        if (shell::RibbonMenu* r = shell::BiezacyRibbon()) {
            // The book control shows the firm's kind of records.
            if (o.RodzajKontekstu() == KontekstFirmy)
                if (QAction* zapisy = o.Pozycja(QStringLiteral("mZapisy")))
                    r->UstawPodpisKontrolki(36, zapisy->text(), zapisy->property("indeksObrazka").toInt());
        }
        shell::OdswiezStanRibbonu();
    });

    // The notices' and the desktop's steps of the context switch.
    TUslugiKontekstu& k = UslugiKontekstu;
    k.SprawdzWzorKsiegi2007.wypelnij(kPowiazania, [] { SprawdzWzorKsiegi2007(OkresRoboczy.Rok); });
    k.UstawMiesiac24dPDOF.wypelnij(kPowiazania, [] {
        if (DataM)
            UstawMiesiac24dPDOF(*DataM);
    });
    k.SprawdzAuto24dPDOF.wypelnij(kPowiazania, [](int auto24d) { SprawdzAuto24dPDOF(auto24d); });
    k.CzySaZapisyDoWyksiegowania.wypelnij(kPowiazania,
                                          [](int firma, const QDate& d) { return CzySaZapisyDoWyksiegowania(firma, d); });
    k.PokazPrzypomnienie24dPDOF.wypelnij(kPowiazania, [] { PokazPrzypomnienie24dPDOF(); });
    k.PokazPulpitPoZmianieKontekstu.wypelnij(kPowiazania, [] { PokazPulpitPoZmianieKontekstu(); });
    k.PokazKomunikatyStartowe.wypelnij(kPowiazania, [] {
        if (DataM)
            PokazKomunikatyStartowe(*DataM);
    });

    UstawZrodloStawekRyczaltu([] { return StawkiRyczaltu; });
}

void UsunPowiazaniaOknaGlownego()
{
    shell::UsunRibbon();
    UslugiKontekstu = {};
    UslugiPowiadomien = {};
    UstawZrodloStawekRyczaltu({});
}

} // namespace qx
