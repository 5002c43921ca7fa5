// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ribbon/ribbon_menu.h"
#include "shell/ribbon/ribbon_icons.h"
#include "framework/dialogs/markup_rich_text.h"
#include "core/messages/messages.h"
#include "ribbon_widget.h"
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace qx::shell {

namespace {

// Ties the ribbon to the window's classic menu, whose actions hold the handlers and the state that
// the ribbon mirrors. Buttons, list entries and key bindings call WykonajPozniej, which queues the
// command; WykonajPolecenieWstazki then finds the matching action through PozycjaMenu and triggers
// it. The other way round, OdswiezStan copies the actions' text, visibility and enabled state into
// the model, and Odswiez makes the widget follow the model. WstrzymajPolecenia blocks commands
// until the next OdswiezStan, so the two calls bracket a context switch. The pointer below holds
// the current ribbon, created by ZbudujRibbon and destroyed by UsunRibbon.
RibbonMenu* gRibbon = nullptr;

// Whether anything listens to the action's triggered signal (the menu item
// has an OnClick handler). isSignalConnected is protected; it is named
// through a derived class, which the language allows.
struct OdbiorcyAkcji : QAction {
    static bool podlaczona(const QAction* a)
    {
        using Metoda = bool (QObject::*)(const QMetaMethod&) const;
        // The member is declared in QObject, so the expression has the type of a QObject member
        // pointer even though it is named through the derived class. It can therefore be applied
        // to a plain QAction without a cast.
        const Metoda m = &OdbiorcyAkcji::isSignalConnected;
        return (a->*m)(QMetaMethod::fromSignal(&QAction::triggered));
    }
};

// A submenu entry's tag: its data, or its "Tag" property.
QVariant znacznik(const QAction* a)
{
    // A valid data() wins even when its value is 0. With neither source set the result is an
    // invalid QVariant, which is how PozycjaMenu tells fixed items from list entries.
    return a->data().isValid() ? a->data() : a->property("Tag");
}

// The drawn badge of an icon number: a colour per hundred, the number's
// last two digits.
QIcon ikonaDomyslna(int numer)
{
    static const QColor kolory[] = {QColor("#2b579a"), QColor("#217346"), QColor("#b7472a"),
                                    QColor("#7719aa"), QColor("#0078d4"), QColor("#986f0b"),
                                    QColor("#c239b3"), QColor("#5c2e91"), QColor("#038387"),
                                    QColor("#4a5459"), QColor("#8764b8"), QColor("#ca5010")};
    QPixmap p(32, 32);
    // A new pixmap has undefined contents; the fill keeps the corners around the rounded square
    // transparent.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The remainder keeps the index inside the twelve colours. Number 405 gives 4, 1101 gives 11,
    // and 2001 gives 20 % 12 = 8.
    const int grupa = (numer >= 1000 ? numer / 100 % 12 : numer / 100) % 12;
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    g.fillPath(ksztalt, kolory[grupa]);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(11);
    f.setBold(true);
    g.setFont(f);
    // No leading zero is written: 2001 shows "1" and 6000 shows "0". Numbers 105 and 205 show the
    // same digit and differ by colour.
    g.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QString::number(numer % 100));
    return QIcon(p);
}

// Windows virtual-key codes to Qt keys, for the codes the program binds.
int klawiszQt(int vk)
{
    // Both code sets number F1 to F12 without gaps, so an offset is enough: 116 becomes Key_F1 +
    // 4, which is F5.
    if (vk >= 112 && vk <= 123)
        return Qt::Key_F1 + (vk - 112);
    // Digits and capital letters have their ASCII values in both code sets and pass through
    // unchanged.
    if ((vk >= 48 && vk <= 57) || (vk >= 65 && vk <= 90))
        return vk;
    switch (vk) {
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 13: return Qt::Key_Return;
    case 91: return Qt::Key_Meta;
    default: return 0;
    }
}

// Qt keeps the key in the low bits and the modifiers in high bits of one number. Code 83 with
// ModCtrl becomes Key_S with Qt::CTRL, that is Ctrl+S.
QKeySequence sekwencja(int klawisz, int modyfikatory)
{
    int kombinacja = klawiszQt(klawisz);
    if (modyfikatory & ModShift)
        kombinacja |= Qt::SHIFT;
    if (modyfikatory & ModCtrl)
        kombinacja |= Qt::CTRL;
    if (modyfikatory & ModAlt)
        kombinacja |= Qt::ALT;
    return QKeySequence(kombinacja);
}

} // namespace

// The order matters: the Ikona function must be set before RibbonWidget is created, whose
// constructor already asks for the System menu's pictures, and the model must be built before
// Przebuduj reads it.
RibbonMenu::RibbonMenu(QMainWindow& okno, bool minimalizuj) : okno_(okno)
{
    // The desktop theme's picture; the numbered badge where none fits.
    Ikona = [](int numer) {
        const QIcon z = IkonaZMotywu(numer);
        return z.isNull() ? ikonaDomyslna(numer) : z;
    };
    // Deferred, because showMenu does not return until the list is closed. The button is the
    // timer's context, so nothing is called if the button is destroyed first.
    PokazListe = [](QToolButton* b) {
        QTimer::singleShot(0, b, [b] { b->showMenu(); });
    };
    model_.ZbudujWstazke();

    // The toolbar and the key bindings belong to the window; the ribbon only
    // watches them, so whichever of the two goes first, nothing is freed twice.
    pasek_ = new QToolBar(QStringLiteral("Wstążka"), &okno);
    pasek_->setObjectName(QStringLiteral("PasekWstazki"));
    pasek_->setMovable(false);
    pasek_->setFloatable(false);
    // With this action disabled the user cannot switch the ribbon off from the window's toolbar
    // context menu.
    pasek_->toggleViewAction()->setEnabled(false);
    // The selector uses the object name set above, so other toolbars keep their own look.
    pasek_->setStyleSheet(QStringLiteral("QToolBar#PasekWstazki { border: none; padding: 0; spacing: 0; }"));
    widget_ = new RibbonWidget(*this, pasek_);
    pasek_->addWidget(widget_);
    okno.addToolBar(Qt::TopToolBarArea, pasek_);
    // The menu bar is hidden, not removed: its actions stay the source of each control's state and
    // handler, and the destructor shows it again.
    okno.menuBar()->hide();

    widget_->Przebuduj();
    widget_->UstawMinimalizacje(minimalizuj);
    UstawSkrotyDomyslne();
}

RibbonMenu::~RibbonMenu()
{
    // A ribbon that is not the current one leaves the global pointer alone.
    if (gRibbon == this)
        gRibbon = nullptr;
    // The pointer reads null for a shortcut the window has already destroyed, and deleting null
    // does nothing.
    for (auto& s : skroty_)
        delete s.second.data();
    skroty_.clear();
    // Gone with the window already: nothing of it is touched.
    if (pasek_) {
        // okno_ is a plain reference and cannot tell whether the window still lives; the toolbar,
        // a child of the window, answers that. Deleting the toolbar takes the ribbon widget with
        // it.
        okno_.removeToolBar(pasek_);
        delete pasek_.data();
        okno_.menuBar()->show();
    }
}

void RibbonMenu::WykonajPozniej(const PolecenieWstazki& p)
{
    // The command may take this ribbon away (a re-login), together with the
    // button or menu whose handler is still running: it runs once the event
    // that asked for it is over, and not at all when the ribbon went first.
    QTimer::singleShot(0, qApp, [ribbon = QPointer<RibbonMenu>(this), p] {
        if (ribbon)
            ribbon->WykonajPolecenieWstazki(p);
    });
}

// Takes the type and parameter from the model at once, not when the command runs. An id the ribbon
// has no control for is sent as a plain button, so the System menu and the message bar can name
// such ids too.
void RibbonMenu::WykonajPozniej(int id)
{
    const KontrolkaWstazki* k = model_.Kontrolka(id);
    WykonajPozniej(k ? PolecenieWstazki{id, k->typ, k->parametr} : PolecenieWstazki{id, PrzyciskZwykly, {}});
}

QWidget* RibbonMenu::Widget() const
{
    return widget_;
}

// The widget copies the model only when it is told to, so changes made to the model have to end
// with this call to become visible.
void RibbonMenu::Odswiez()
{
    if (widget_)
        widget_->Synchronizuj();
}

// Binding a combination again replaces its command and keeps the existing QShortcut. Two shortcuts
// on one sequence would be ambiguous to Qt, and neither would fire activated.
void RibbonMenu::UstawSkrot(int id, const QString& podpis, int klawisz, int modyfikatory)
{
    Q_UNUSED(podpis);
    if (klawisz == 0)
        return;   // an action without a key: the command runs from its control
    const auto klucz = std::make_pair(klawisz, modyfikatory);
    poleceniaSkrotow_[klucz] = id;
    auto& skrot = skroty_[klucz];
    if (!skrot) {
        skrot = new QShortcut(sekwencja(klawisz, modyfikatory), &okno_);
        skrot->setContext(Qt::WindowShortcut);
        // The command is looked up when the key is pressed, not captured here, so a later
        // rebinding takes effect without a new connection.
        connect(skrot.data(), &QShortcut::activated, this, [this, klucz] {
            const auto it = poleceniaSkrotow_.find(klucz);
            if (it != poleceniaSkrotow_.end())
                WykonajPozniej(it->second);
        });
    }
}

// Removes the key object and its command together; a combination that was not bound is ignored.
void RibbonMenu::UsunSkrot(int klawisz, int modyfikatory)
{
    const auto klucz = std::make_pair(klawisz, modyfikatory);
    if (const auto it = skroty_.find(klucz); it != skroty_.end()) {
        delete it->second.data();
        skroty_.erase(it);
    }
    poleceniaSkrotow_.erase(klucz);
}

void RibbonMenu::UstawSkrotyDomyslne()
{
    for (const auto& s : SkrotyDomyslne())
        UstawSkrot(s.id, s.podpis, s.klawisz, s.modyfikatory);
}

// Gives -1 for a combination without a command.
int RibbonMenu::PolecenieSkrotu(int klawisz, int modyfikatory) const
{
    const auto it = poleceniaSkrotow_.find(std::make_pair(klawisz, modyfikatory));
    return it == poleceniaSkrotow_.end() ? -1 : it->second;
}

void RibbonMenu::ZbudujListyHistorii(const QStringList& podpisy, int biezaca)
{
    model_.ZbudujListyHistorii(podpisy, biezaca);
    Odswiez();
}

void RibbonMenu::ZbudujListeUdzialowcow(const QList<PozycjaListy>& udzialowcy)
{
    // The builder takes no argument and works from this field, so the list has to be stored first.
    model_.Udzialowcy = udzialowcy;
    model_.ZbudujListeUdzialowcow();
    Odswiez();
}

void RibbonMenu::ZbudujListeDzialalnosci(const QList<PozycjaListy>& dzialalnosci)
{
    model_.Dzialalnosci = dzialalnosci;
    model_.ZbudujListeDzialalnosci();
    Odswiez();
}

void RibbonMenu::ZbudujListeRejestrowVAT(const QList<QPair<QString, int>>& rejestry)
{
    model_.ZbudujListeRejestrowVAT(rejestry);
    Odswiez();
}

// A negative icon number keeps the current picture, and an id without a control is ignored.
void RibbonMenu::UstawPodpisKontrolki(int id, const QString& podpis, int ikona)
{
    if (KontrolkaWstazki* k = model_.Kontrolka(id)) {
        k->podpis = podpis;
        if (ikona >= 0)
            k->ikona = ikona;
        Odswiez();
    }
}

void RibbonMenu::WstrzymajPolecenia()
{
    wlaczone_ = false;
}

// Groups are settled after the controls, whose visibility has just been read. sledzZmiany comes
// last because a context switch may have brought new actions that nobody watches yet.
void RibbonMenu::OdswiezStan()
{
    for (int t = 0; t < LiczbaZakladek; ++t)
        OdswiezZakladkeWstazki(t);
    for (int id = 0; id < LiczbaPolecen; ++id)
        OdswiezKontrolkeWstazki(id);
    wlaczone_ = true;
    UstawWidocznoscGrup();
    sledzZmiany();
}

// An item enabled or hidden outside a context switch (a panel that disables
// its own command while it is open) reaches its control at once.
void RibbonMenu::sledzZmiany()
{
    for (int id = 0; id < LiczbaPolecen; ++id) {
        // For these three ids PozycjaMenu returns an entry of a list that gets rebuilt, not a
        // fixed item.
        if (id == 23 || id == 87 || id == 113)
            continue;
        QAction* a = PozycjaMenu(id);
        // OdswiezStan calls this repeatedly; the test keeps an action from being connected twice.
        if (!a || sledzone_.contains(a))
            continue;
        sledzone_.insert(a, id);
        // The pointer serves as a key here and is not dereferenced. Without the removal, a new
        // action allocated at the same address would pass for one already watched.
        connect(a, &QObject::destroyed, this, [this, a] { sledzone_.remove(a); });
        connect(a, &QAction::changed, this, [this, id] {
            if (!wlaczone_)
                return;
            // The first change starts one timer and later ones only add their ids, so five actions
            // changed in one handler cost one pass. The test must stay ahead of the insert below.
            if (zmienione_.isEmpty())
                QTimer::singleShot(0, this, [this] {
                    // The set is emptied before the work, so a change made during the pass starts
                    // a new one.
                    const QSet<int> ids = std::exchange(zmienione_, {});
                    // A context switch may have begun since the timer was started; the OdswiezStan
                    // that ends it refreshes all ids anyway.
                    if (!wlaczone_)
                        return;
                    for (int i : ids)
                        OdswiezKontrolkeWstazki(i);
                    UstawWidocznoscGrup();
                });
            zmienione_.insert(id);
        });
    }
}

void RibbonMenu::OdswiezZakladkeWstazki(int zakladka)
{
    model_.OdswiezZakladke(zakladka, [this](int t) -> std::optional<ModelWstazki::StanMenu> {
        // No menu for the tab is reported as nullopt, which leaves the decision to the model.
        QMenu* m = MenuZakladki(t);
        if (!m)
            return std::nullopt;
        return ModelWstazki::StanMenu{m->menuAction()->isVisible(), m->menuAction()->isEnabled(),
                                      m->menuAction()->text()};
    });
    Odswiez();
}

void RibbonMenu::OdswiezKontrolkeWstazki(int id)
{
    model_.OdswiezKontrolke(id, [this](int i) -> std::optional<ModelWstazki::StanMenu> {
        QAction* a = PozycjaMenu(i);
        if (!a)
            return std::nullopt;
        return ModelWstazki::StanMenu{a->isVisible(), a->isEnabled(), a->text()};
    });
    // Repainting after each id would repeat the whole widget pass for each step of the loop in
    // OdswiezStan. The other ids only change the model; both callers here finish with
    // UstawWidocznoscGrup, which repaints.
    if (id == LiczbaPolecen - 1 || id == 126 || id == 15)
        Odswiez();
}

void RibbonMenu::UstawWidocznoscGrup()
{
    model_.UstawWidocznoscGrup();
    Odswiez();
}

QMenu* RibbonMenu::podmenu(const char* nazwa) const
{
    return okno_.menuBar()->findChild<QMenu*>(QString::fromLatin1(nazwa));
}

// The sources are asked in order: the ZrodloPozycji callback, an action set with UstawPozycjeMenu,
// the three list submenus, and last an action or submenu found by object name. Null means that
// none of them knows the id.
QAction* RibbonMenu::PozycjaMenu(int id) const
{
    if (id < 0 || id >= LiczbaPolecen)
        return nullptr;
    if (ZrodloPozycji)
        if (QAction* a = ZrodloPozycji(id))
            return a;
    // An entry whose action reads null counts as not set, and the search goes on.
    if (const auto it = pozycjeUstawione_.constFind(id); it != pozycjeUstawione_.cend() && it.value())
        return it.value();
    const char* lista = id == 23 ? "mInneDzialalnosci" : id == 87 ? "mZdefiniowaneRejestryVAT"
                                                    : id == 113 ? "mUdzialowcyFirmy" : nullptr;
    if (lista) {
        // The list's entries carry a tag (or stand first, before the fixed items).
        QMenu* m = podmenu(lista);
        if (!m)
            return nullptr;
        QAction* pierwsza = nullptr;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            // The first tagged entry wins; without one, the first entry that is not a separator
            // stands in. A list of separators alone gives null.
            if (znacznik(a).isValid())
                return a;
            if (!pierwsza)
                pierwsza = a;
        }
        return pierwsza;
    }
    const QString nazwa = NazwaPozycjiMenu(id);
    if (nazwa.isEmpty())
        return nullptr;
    QMenuBar* pasek = okno_.menuBar();
    if (auto* a = pasek->findChild<QAction*>(nazwa))
        return a;
    // An item that opens a submenu is a QMenu under that name; its menuAction carries the text and
    // state.
    if (auto* m = pasek->findChild<QMenu*>(nazwa))
        return m->menuAction();
    return nullptr;
}

// Null removes the override, and the id is looked up in the menu again.
void RibbonMenu::UstawPozycjeMenu(int id, QAction* pozycja)
{
    if (pozycja)
        pozycjeUstawione_.insert(id, pozycja);
    else
        pozycjeUstawione_.remove(id);
}

QMenu* RibbonMenu::MenuZakladki(int zakladka) const
{
    const QString nazwa = NazwaMenuZakladki(zakladka);
    return nazwa.isEmpty() ? nullptr : okno_.menuBar()->findChild<QMenu*>(nazwa);
}

QToolButton* RibbonMenu::przyciskKontrolki(int id) const
{
    return widget_ ? widget_->Przycisk(id) : nullptr;
}

// The tab's number doubles as its index in the bar, because Przebuduj adds one tab per number, in
// order.
void RibbonMenu::WybierzZakladke(int zakladka)
{
    if (widget_ && model_.Zakladka(zakladka))
        widget_->Zakladki()->setCurrentIndex(zakladka);
}

int RibbonMenu::WybranaZakladka() const
{
    return widget_ ? widget_->Zakladki()->currentIndex() : -1;
}

void RibbonMenu::UstawMinimalizacje(bool zminimalizowana)
{
    if (widget_)
        widget_->UstawMinimalizacje(zminimalizowana);
}

bool RibbonMenu::Zminimalizowana() const
{
    return widget_ && widget_->Zminimalizowana();
}

bool RibbonMenu::StronaRozwinieta() const
{
    return widget_ && widget_->StronaRozwinieta();
}

// Runs the command before returning, unlike WykonajPozniej. The command may remove this ribbon, so
// the caller must not rely on it afterwards.
void RibbonMenu::Wykonaj(int id)
{
    const KontrolkaWstazki* k = model_.Kontrolka(id);
    WykonajPolecenieWstazki(k ? PolecenieWstazki{id, k->typ, k->parametr} : PolecenieWstazki{id, PrzyciskZwykly, {}});
}

void RibbonMenu::WykonajPolecenieWstazki(const PolecenieWstazki& p)
{
    if (!wlaczone_)
        return;   // a context switch is under way
    if (p.typ != PrzyciskZwykly && p.typ != PrzyciskZLista && p.typ != PrzyciskDzielony)
        return;
    // The tab is switched first so that the button is on the page shown when its list opens. In a
    // collapsed group the button found is the group's own.
    const auto pokazListe = [this](int zakladka, int id) {
        WybierzZakladke(zakladka);
        if (QToolButton* b = przyciskKontrolki(id); b && PokazListe)
            PokazListe(b);
    };
    // These ids open a list in the ribbon and return before any menu action is looked up.
    switch (p.id) {
    case 138: pokazListe(3, 138); return;
    case 24: pokazListe(6, 24); return;
    case 112:
    case 104:
    case 42: pokazListe(1, p.id); return;
    default: break;
    }
    QAction* pozycja = PozycjaMenu(p.id);
    if (!pozycja) {
        PokazKomunikat(QStringLiteral("menuItems[Control->Id] is null"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION);
        return;
    }
    // Submenu entries (87, 23, 113) have their handler on the entry chosen.
    const bool lista = p.id == 87 || p.id == 23 || p.id == 113;
    if (!lista && !OdbiorcyAkcji::podlaczona(pozycja)) {
        PokazKomunikat(QStringLiteral("Brak podpiętego zdarzenia"), QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    if (!pozycja->isEnabled())
        return;
    const int liczba = p.parametr.trimmed().toInt();   // not a number: 0
    if (p.id == 87) {
        // Here the parameter is a position in the submenu, separators included. A position outside
        // the list yields null and nothing happens.
        if (QMenu* m = podmenu("mZdefiniowaneRejestryVAT"))
            if (QAction* a = m->actions().value(liczba))
                a->trigger();
        return;
    }
    if (p.id == 23 || p.id == 113) {
        QMenu* m = podmenu(p.id == 23 ? "mInneDzialalnosci" : "mUdzialowcyFirmy");
        // The entry's handler may rebuild the submenu and delete the entry, so it is held by a
        // guarded pointer and tested again after the trigger.
        QPointer<QAction> wybrana;
        if (m)
            for (QAction* a : m->actions())
                if (!a->isSeparator() && znacznik(a).isValid() && znacznik(a).toInt() == liczba) {
                    // Here the parameter is a tag: "7" picks the first entry tagged 7, wherever it
                    // stands.
                    wybrana = a;
                    break;
                }
        if (!wybrana)
            return;
        wybrana->trigger();
        WybierzZakladke(p.id == 23 ? 1 : 6);
        // The chosen owner leaves the submenu until the firm's is rebuilt.
        if (p.id == 113 && wybrana)
            wybrana->deleteLater();
        return;
    }
    pozycja->trigger();
}

// One bar serves all notices, so a new one replaces the text, picture and command of the one
// before.
void RibbonMenu::PokazPasekKomunikatu(const QString& tytul, const QString& tekst, int obraz, int id,
                                      const QString& podpisPrzycisku, const QString& podpowiedz)
{
    // Recorded before the widget is tested, so the text is kept even when there is nothing to show
    // it in.
    tekstPaska_ = ZnacznikPaskaKomunikatu(tytul, tekst, obraz);
    if (!widget_)
        return;
    widget_->PasekObraz->setPixmap(Ikona(obraz).pixmap(24, 24));
    // The title is plain text inside a tag, so it is escaped: "A<B" appears as written.
    widget_->PasekTytul->setText(QStringLiteral("<b>") + tytul.toHtmlEscaped() + QStringLiteral("</b>"));
    // The notices write the message markup; it is converted, never shown raw.
    widget_->PasekTekst->setText(MarkupNaRichText(tekst));
    widget_->PasekPrzycisk->setText(podpisPrzycisku);
    widget_->PasekPrzycisk->setToolTip(podpowiedz);
    // The button's handler reads this id when clicked, so setting it here is enough to redirect
    // the button.
    widget_->PasekPolecenie = id;
    widget_->PasekKomunikatu->show();
}

void RibbonMenu::UkryjPasekKomunikatu()
{
    if (widget_)
        widget_->PasekKomunikatu->hide();
}

// isHidden asks about the bar's own flag, so a bar that was shown counts even while its window is
// not on the screen.
bool RibbonMenu::PasekKomunikatuWidoczny() const
{
    return widget_ && !widget_->PasekKomunikatu->isHidden();
}

RibbonMenu* ZbudujRibbon(QMainWindow& okno, bool minimalizuj)
{
    // The old ribbon has to go before the new one is built: its destructor shows the menu bar,
    // which the new constructor then hides. In the opposite order the menu bar would stay visible.
    delete gRibbon;
    gRibbon = new RibbonMenu(okno, minimalizuj);
    return gRibbon;
}

void UsunRibbon()
{
    delete gRibbon;
    gRibbon = nullptr;
}

RibbonMenu* BiezacyRibbon()
{
    return gRibbon;
}

// Paired with OdswiezStanRibbonu, which lets commands through again; both do nothing without a
// ribbon.
void WstrzymajRibbon()
{
    if (gRibbon)
        gRibbon->WstrzymajPolecenia();
}

void OdswiezStanRibbonu()
{
    if (gRibbon)
        gRibbon->OdswiezStan();
}

} // namespace qx::shell
