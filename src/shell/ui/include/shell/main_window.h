// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/context/context_services.h"
#include "shell/context/context_switch.h"
#include "shell/context/context_view.h"
#include "core/messages/hooks.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QStringList>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

// The MDI frame of the program. List windows open inside its MDI area; the
// area shows a stretched wallpaper with the logo in its lower right corner.
// The menu bar, the toolbars and the closing sequence are built by the menu
// side of the shell through the hooks below; this class owns the working
// context, the status bar, the history and the working-month commands.
namespace qx {

class TDataM;
class TFBrowser;
class TFMain;

// What the menu side of the shell and the wiring plug into the main window
// (core/messages/hooks.h). The lists take an entry of each side, the menu
// side's first; a single hook is filled by one side. An unfilled hook is
// skipped and recorded: the main window then does its own part only.
inline constexpr int KolejnoscStronyMenu = 100;
inline constexpr int KolejnoscPowiazan = 200;

struct THakiOknaGlownego {
    // Builds the menu bar (QMenu/QAction objects named after the menu
    // items), the toolbars and the window list, then what the wiring puts on
    // them. Called once by the constructor, or by InstalujHaki when
    // installed later.
    TListaHakow<TFMain&> ZbudujMenu{"HakiOknaGlownego.ZbudujMenu", "shell/menu/install, shell/wiring"};
    // The owner's other-activities submenu and the firm's owners submenu,
    // then the ribbon's lists copied from them.
    TListaHakow<TFMain&> ZbudujMenuInnychDzialalnosci{
        "HakiOknaGlownego.ZbudujMenuInnychDzialalnosci", "shell/menu/install, shell/wiring"};
    TListaHakow<TFMain&> ZbudujMenuUdzialowcowFirmy{
        "HakiOknaGlownego.ZbudujMenuUdzialowcowFirmy", "shell/menu/install, shell/wiring"};
    // A toolbar button's visibility by its object name ("BKsiega",
    // "BRejestry", ...), and every button of "ToolCompany".
    THak<void(TFMain&, const QString& przycisk)> UstawWidocznoscPrzycisku{
        "HakiOknaGlownego.UstawWidocznoscPrzycisku", "shell/menu/install"};
    THak<void(TFMain&)> UstawWidocznoscPrzyciskowFirmy{
        "HakiOknaGlownego.UstawWidocznoscPrzyciskowFirmy", "shell/menu/install"};
    // The common tail of every switch: the toolbars' layout, the
    // declaration captions, the ribbon mirror.
    TListaHakow<TFMain&> PoZmianieKontekstu{"HakiOknaGlownego.PoZmianieKontekstu", "shell/menu/install, shell/wiring"};
    // After the history controls were brought up to date (command ids of
    // the history items: the property "idPolecenia" of the actions of
    // BackMenu() and ForwardMenu()), then the ribbon's history lists.
    TListaHakow<TFMain&> PoOdswiezeniuHistorii{
        "HakiOknaGlownego.PoOdswiezeniuHistorii", "shell/menu/install, shell/wiring"};
    // The close query: false keeps the window open. Not asked when the
    // session start failed (forced close); unfilled: the window closes.
    THak<bool(TFMain&)> ZapytanieOZamkniecie{"HakiOknaGlownego.ZapytanieOZamkniecie", "shell/menu/install"};
    // When the window closes for good (the counters, the last firm...).
    THak<void(TFMain&)> PrzyZamknieciu{"HakiOknaGlownego.PrzyZamknieciu", "shell/menu/install"};
    // Re-login (the menu's "Zaloguj ponownie").
    THak<void(TFMain&)> Przeloguj{"HakiOknaGlownego.Przeloguj", "shell/menu/install"};
    // The menu style of the session start (classic menu or ribbon);
    // unfilled: the classic menu.
    THak<void(TFMain&)> UstawStylMenu{"HakiOknaGlownego.UstawStylMenu", "shell/wiring"};
    // Before a context switch or a move in the history.
    THak<void(TFMain&)> PrzedZmianaKontekstu{"HakiOknaGlownego.PrzedZmianaKontekstu", "shell/wiring"};
    // First in the destructor, while the window is still whole: what acts on
    // it when it goes (the ribbon gives the menu bar back) goes before it.
    TListaHakow<TFMain&> PrzedZniszczeniem{"HakiOknaGlownego.PrzedZniszczeniem", "shell/wiring"};
};

class TFMain : public QMainWindow, public TWidokKontekstu {
    Q_OBJECT
public:
    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    // The hooks every main window takes at construction; set them before
    // creating the window, or call InstalujHaki on an existing one.
    static THakiOknaGlownego& DomyslneHaki();
    void InstalujHaki(const THakiOknaGlownego& haki);
    THakiOknaGlownego& Haki() { return haki_; }

    // The data module, created after the main window.
    void UstawModulDanych(TDataM* dm) { dm_ = dm; }
    TDataM* ModulDanych() const { return dm_; }

    // Shown at the geometry it had when last closed (the program's
    // settings); the first time maximised.
    void PokazPrzyStarcie();

    QMdiArea* ObszarMdi() const { return mdi_; }
    // Panel i (0..6) of the status bar: widths 90, 100, 0, 70, 250, 150, 150.
    QLabel* PanelStatusu(int i) const;
    QStringList TekstyPaneliStatusu() const;

    // The session start on the data module (login, connection, user,
    // settings, program level). False when it failed; the window is then
    // closed without the closing question.
    bool BConnectClick();
    // The classic menu, or what the UstawStylMenu hook builds.
    void UstawStylMenu();
    // The 2008 declarations made on the wrong template, in the results
    // window; nothing when there are none.
    void SprawdzDeklaracje2008();
    // Re-login through the menu side's hook (mPonowneWejscieClick).
    void Przeloguj()
    {
        haki_.Przeloguj.wywolajLubPomin(*this);
    }
    bool Polaczono = false;
    bool WymuszoneZamkniecie = false;
    bool Zamykanie = false;
    bool WyborAnulowany = false;

    // The working context: 2 program level, 4 owner, 8 firm.
    int RodzajKontekstu() const { return kontekst_.Rodzaj(); }
    // True when the context was entered.
    bool ZmienKontekst(int rodzaj, int id, bool zHistoria);
    bool ZmianaKontekstuTrwa() const { return kontekst_.Trwa(); }
    TKontekstPracy& Kontekst() { return kontekst_; }
    // Menu items of the context, by object name.
    void UstawMenuKontekstu(bool program, bool firma, bool udzialowiec);

    // The pickers (mWyborFirmyClick, mWyborUdzialowcaClick).
    void WybierzFirme();
    void WybierzUdzialowca();

    // Back/forward history.
    const THistoriaNawigacji& Historia() const { return kontekst_.Historia(); }
    void WyczyscHistorie();
    void DodajDoHistorii(int rodzaj, int id, const QString& nazwa);
    void PrzejdzWHistorii(int n);
    void CofnijWHistorii(int n) { PrzejdzWHistorii(-n); }
    void Wstecz() { CofnijWHistorii(1); }
    void DoPrzodu() { PrzejdzWHistorii(1); }
    QMenu* BackMenu() const { return backMenu_; }
    QMenu* ForwardMenu() const { return forwardMenu_; }

    // Working month: the quick month dialog (mPrzesunMiesiacClick), the
    // month popup at the status bar (Aktualnymiesic1Click), a month or a
    // year chosen in that popup, and the month set from elsewhere.
    void PrzesunMiesiac();
    void PokazMenuMiesiaca();
    QMenu* MenuMiesiaca() const { return menuMiesiaca_; }
    void WybierzMiesiac(int miesiac);
    void WybierzRok(int rok);
    void UstawMiesiacAktualny(int rok, int miesiac);
    void ZaznaczMiesiacIRok();
    // The month popup's items: "mMiesiace" (tags 1..12), "mLata" (tags
    // 2000..2014).
    QMenu* MenuMiesiecy() const { return menuMiesiecy_; }
    QMenu* MenuLat() const { return menuLat_; }

    // The open list windows of the MDI area and their month-change call.
    QList<TFBrowser*> OknaList() const;

    // A menu item by object name: a QMenu's menu action or a QAction.
    QAction* Pozycja(const QString& nazwa) const;

    // TWidokKontekstu: what the switch does on the screen.
    void ZamknijOknaPodrzedne() override;
    void UstawWidocznosc(const QString& nazwa, bool widoczna) override;
    void UstawDostepnosc(const QString& nazwa, bool dostepna) override;
    void UstawOpis(const QString& nazwa, const QString& opis) override;
    void UstawPodpowiedz(const QString& nazwa, const QString& podpowiedz) override;
    void UstawIndeksObrazka(const QString& nazwa, int indeks) override;
    void UstawDomyslna(const QString& nazwa) override;
    void UstawPanel(int panel, const QString& tekst) override;
    QString TekstPanelu(int panel) const override;
    void UstawSzerokoscPanelu(int panel, int szerokosc) override;
    void UstawMenuPaskaStatusu(bool menuMiesiaca) override;
    void UstawZnacznikPaska(const QString& pasek, bool ustawiony) override;
    void ZaznaczMiesiacIRok(int miesiac, int rok) override;
    void ZaznaczPozycjeMenu(const QString& podmenu, int wartosc) override;
    void ZbudujMenuInnychDzialalnosci() override;
    void ZbudujMenuUdzialowcowFirmy() override;
    void UstawWidocznoscPrzycisku(const QString& przycisk) override;
    void UstawWidocznoscPrzyciskowFirmy() override;
    void PoZmianieKontekstu() override;
    void OdswiezHistorie() override;
    bool EdytujRekord(int typObiektu, int id) override;
    void DodajRemanentPoczatkowy(const QDate& data) override;
    void OdswiezOknaListPoZmianieMiesiaca() override;
    // Repaints the wallpaper unless a context switch is running.
    void OdswiezTlo() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZbudujPaskiStatusu();
    void ZbudujMenuMiesiaca();
    void MalujTlo();
    int WybierzZListy(int kontekst, int biezacy);
    void UruchomPoprawke(const QString& opcja, const THak<void(TDataM&)>& poprawka);

    THakiOknaGlownego haki_;
    TDataM* dm_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QList<QLabel*> panele_;
    QMenu* backMenu_ = nullptr;
    QMenu* forwardMenu_ = nullptr;
    QMenu* menuMiesiaca_ = nullptr;
    QMenu* menuMiesiecy_ = nullptr;
    QMenu* menuLat_ = nullptr;
    bool menuPaskaStatusu_ = false;
    QImage tapeta_;
    QImage logo_;
    TKontekstPracy kontekst_;
};

// The program's main window, when one exists.
extern TFMain* FMain;

} // namespace qx
