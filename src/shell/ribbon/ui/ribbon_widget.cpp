// SPDX-License-Identifier: GPL-3.0-or-later
#include "ribbon_widget.h"
#include "shell/ribbon/ribbon_menu.h"
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>

namespace qx::shell {

namespace {

// Builds and lays out the ribbon's widgets: the System button, the tab bar, a stack with one page
// per tab, and the message bar. Przebuduj creates pages and groups from the model; Synchronizuj
// later copies captions, icons and states into the same widgets and fits them to the width.
// Fitting works on two levels: the page picks one of three forms for each of its groups, while the
// tab bar narrows its margins and then shortens captions. Clicks travel to
// RibbonMenu::WykonajPozniej and do not act here. When the ribbon is minimised, a click on a tab
// opens the page, and an application-wide event filter folds it once the user goes elsewhere.
const QChar kTwardaSpacja(0x00A0);

// A caption on one line, for a small button or a list entry.
QString podpisWLinii(const QString& podpis)
{
    return QString(podpis).replace(kTwardaSpacja, u' ');
}

} // namespace

// Breaks a caption of more than 12 characters into two lines at the ordinary space nearest its
// middle. "Import bank statement" has 21 characters and its middle at 10; the spaces stand at 6
// and 11, so the break falls at 11: "Import bank" over "statement". A caption without an ordinary
// space stays on one line.
QString PodpisPrzycisku(const QString& podpis)
{
    constexpr int kDlugoscJednejLinii = 12;
    QString tekst = podpis;
    if (tekst.size() > kDlugoscJednejLinii) {
        const int srodek = tekst.size() / 2;
        int najlepsze = -1;
        // The strict comparison keeps the left one of two spaces equally far from the middle.
        for (int i = 0; i < tekst.size(); ++i)
            if (tekst[i] == u' ' && (najlepsze < 0 || qAbs(i - srodek) < qAbs(najlepsze - srodek)))
                najlepsze = i;
        if (najlepsze >= 0)
            tekst[najlepsze] = u'\n';
    }
    // Non-breaking spaces become ordinary ones only after the break is chosen; replaced earlier,
    // they would be candidates for it.
    return tekst.replace(kTwardaSpacja, QStringLiteral(" "));
}

// ---------------------------------------------------------------- tabs

// The application's style with the tabs' margins the bar chose.
class ZakladkiWstazki::Styl : public QProxyStyle {
public:
    // Negative means that the application style's own margin is in force.
    int odstep = -1;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        if (m == PM_TabBarTabHSpace && odstep >= 0)
            return odstep;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    // Names the base class explicitly to get the style's own margin even while odstep overrides
    // it.
    int pelnyOdstep(const QWidget* w) const { return QProxyStyle::pixelMetric(PM_TabBarTabHSpace, nullptr, w); }
};

namespace {
// Below this the caption touches the tab's edge.
constexpr int kNajmniejszyOdstep = 8;
// A shortened caption keeps at least this much of itself.
constexpr int kNajkrotszyPodpis = 80;
} // namespace

ZakladkiWstazki::ZakladkiWstazki(QWidget* parent) : QTabBar(parent)
{
    styl_ = new Styl;
    // setStyle does not take ownership, so the bar is made the parent that deletes the style.
    styl_->setParent(this);
    setStyle(styl_);
    setDrawBase(false);
    setExpanding(false);
    // Without scroll buttons and without Qt's own eliding, fitting the tabs to the width is left
    // to Dopasuj.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

// The tab's data keeps the full caption, while its text may be a shortened copy. After a change
// Dopasuj has to run again, as Synchronizuj does at its end.
void ZakladkiWstazki::UstawPodpis(int zakladka, const QString& podpis)
{
    // Both are compared: a caption that is the same but currently shortened is put back in full,
    // ready for the next fitting.
    if (tabData(zakladka).toString() == podpis && tabText(zakladka) == podpis)
        return;
    setTabData(zakladka, podpis);
    setTabText(zakladka, podpis);
    setTabToolTip(zakladka, QString());
}

QString ZakladkiWstazki::Podpis(int zakladka) const
{
    return tabData(zakladka).toString();
}

int ZakladkiWstazki::Odstep() const
{
    return styl_->odstep >= 0 ? styl_->odstep : styl_->pelnyOdstep(this);
}

QSize ZakladkiWstazki::minimumSizeHint() const
{
    // The bar takes what the window leaves it and fits its tabs into that.
    return {0, QTabBar::minimumSizeHint().height()};
}

// Measures the visible tabs with a trial margin. tabSizeHint reads the margin through the style,
// so the trial value is written there and stays after the call; Dopasuj sets the final one.
int ZakladkiWstazki::potrzeba(int odstep) const
{
    styl_->odstep = odstep;
    int suma = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            suma += tabSizeHint(i).width();
    return suma;
}

// Works in two stages: the margins shrink for all tabs together, and only if that is not enough
// are captions cut, the widest first.
void ZakladkiWstazki::Dopasuj()
{
    // A bar not shown has no width of its own yet: it fits when shown.
    if (dopasowuje_ || count() == 0 || !isVisible())
        return;
    // Changing texts and the elide mode can make the bar lay itself out again and come back here;
    // the flag stops that recursion.
    dopasowuje_ = true;
    const int dostepne = width();
    // Each run starts from the full captions, so a bar that has become wider gets its text back.
    for (int i = 0; i < count(); ++i)
        if (tabText(i) != Podpis(i)) {
            setTabText(i, Podpis(i));
            setTabToolTip(i, QString());
        }
    int odstep = styl_->pelnyOdstep(this);
    // Steps of 2 pixels, clamped at the lower limit: from 13 the margin goes to 11, 9 and then 8.
    while (odstep > kNajmniejszyOdstep && potrzeba(odstep) > dostepne)
        odstep = std::max(kNajmniejszyOdstep, odstep - 2);
    int nadmiar = potrzeba(odstep) - dostepne;
    // Still too wide: the longest captions give up their ends.
    while (nadmiar > 0) {
        int najdluzsza = -1;
        // Starting at the limit means that only captions wider than 80 pixels are candidates. When
        // none is left the loop ends, even if the tabs are still too wide.
        int szerokosc = kNajkrotszyPodpis;
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            const int w = fontMetrics().size(Qt::TextShowMnemonic, tabText(i)).width();
            if (w > szerokosc) {
                szerokosc = w;
                najdluzsza = i;
            }
        }
        if (najdluzsza < 0)
            break;
        // Cuts no more than is needed: a caption of 150 pixels with 30 too many gets 120. With 100
        // too many it stops at 80, and the next pass turns to another caption.
        const int cel = std::max(kNajkrotszyPodpis, szerokosc - nadmiar);
        setTabText(najdluzsza, fontMetrics().elidedText(tabText(najdluzsza), Qt::ElideRight, cel, Qt::TextShowMnemonic));
        // The tooltip gives the full caption, without the mnemonic's ampersand, which a tooltip
        // would show as a character.
        setTabToolTip(najdluzsza, QString(Podpis(najdluzsza)).remove(u'&'));
        nadmiar = potrzeba(odstep) - dostepne;
    }
    styl_->odstep = odstep;
    // Lays the tabs out again with the margins chosen.
    setElideMode(Qt::ElideNone);
    dopasowuje_ = false;
}

void ZakladkiWstazki::resizeEvent(QResizeEvent* zdarzenie)
{
    // Fitted before the base class handles the event, so it works with the new margins and texts.
    Dopasuj();
    QTabBar::resizeEvent(zdarzenie);
}

void ZakladkiWstazki::showEvent(QShowEvent* zdarzenie)
{
    // Makes up for the fittings that Dopasuj skipped while the bar was hidden.
    Dopasuj();
    QTabBar::showEvent(zdarzenie);
}

// ---------------------------------------------------------------- groups

// One group of a page in its three forms; the page chooses the form.
class GrupaWstazkiWidget : public QFrame {
public:
    GrupaWstazkiWidget(RibbonWidget& wstazka, const GrupaWstazki& g, QWidget* rodzic);

    void Synchronizuj(const GrupaWstazki& g);
    // Tells the width the group would take in the given form, without switching to it, so the page
    // can compare forms before choosing.
    int Szerokosc(UkladGrupy u) const;
    // The height the tallest of its forms needs.
    int Wysokosc() const;
    void UstawUklad(UkladGrupy u);
    UkladGrupy Uklad() const { return uklad_; }
    QToolButton* Przycisk(int id) const;
    QToolButton* PrzyciskGrupy() const { return zwinieta_; }

private:
    // The widgets of one command. Both buttons exist from the start and share one list; the
    // group's form decides which of them is seen.
    struct Polecenie {
        int id = 0;
        QToolButton* duzy = nullptr;
        QToolButton* maly = nullptr;
        // The line that stands before a block's first large button; null for other commands and
        // for the group's first.
        QFrame* blok = nullptr;
        QMenu* lista = nullptr;
        bool poczatekBloku = false;
        int ikona = -1;   // the icon number the buttons show
    };
    QToolButton* przycisk(QWidget* rodzic, const KontrolkaWstazki& k, bool duzy, QMenu* lista);
    void ulozMale();
    void zbudujListeGrupy(const GrupaWstazki& g);

    RibbonWidget& wstazka_;
    QWidget* duza_ = nullptr;
    QWidget* mala_ = nullptr;
    QToolButton* zwinieta_ = nullptr;
    QMenu* listaGrupy_ = nullptr;
    QLabel* podpis_ = nullptr;
    std::vector<Polecenie> polecenia_;
    // Starts with a value that no row of visible ids should equal, so the first Synchronizuj lays
    // the small buttons out even when the row is empty.
    QList<int> ulozoneMale_ {-1};
    QString stanListy_;   // what the collapsed group's list was built from
    // Must agree with what the constructor leaves visible, because UstawUklad returns at once when
    // the form is the same.
    UkladGrupy uklad_ = UkladGrupy::Duzy;
};

// Creates the widgets for all three forms and leaves captions, icons and states to Synchronizuj.
GrupaWstazkiWidget::GrupaWstazkiWidget(RibbonWidget& wstazka, const GrupaWstazki& g, QWidget* rodzic)
    : QFrame(rodzic), wstazka_(wstazka)
{
    setObjectName(QStringLiteral("Grupa%1").arg(g.numer));
    // As wide as its form: the page's room left over stays at its end.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(2, 0, 2, 0);
    pion->setSpacing(1);

    duza_ = new QWidget(this);
    auto* rzad = new QHBoxLayout(duza_);
    rzad->setContentsMargins(0, 0, 0, 0);
    rzad->setSpacing(1);
    mala_ = new QWidget(this);
    mala_->hide();
    for (const auto& k : g.kontrolki) {
        Polecenie p;
        p.id = k->id;
        p.poczatekBloku = k->poczatekBloku;
        // The group's first command gets no line, even when it is marked as the start of a block.
        if (k->poczatekBloku && !polecenia_.empty()) {
            p.blok = new QFrame(duza_);
            p.blok->setFrameShape(QFrame::VLine);
            p.blok->setStyleSheet(QStringLiteral("color: #e2e2e2;"));
            rzad->addWidget(p.blok);
        }
        // One list for both forms of the button and the collapsed group.
        if (k->typ == PrzyciskZLista || k->typ == PrzyciskDzielony)
            p.lista = new QMenu(this);
        p.duzy = przycisk(duza_, *k, true, p.lista);
        p.duzy->setObjectName(QStringLiteral("Polecenie%1").arg(k->id));
        rzad->addWidget(p.duzy);
        p.maly = przycisk(mala_, *k, false, p.lista);
        p.maly->setObjectName(QStringLiteral("MalePolecenie%1").arg(k->id));
        polecenia_.push_back(p);
    }

    zwinieta_ = new QToolButton(this);
    zwinieta_->setObjectName(QStringLiteral("ZwinietaGrupa%1").arg(g.numer));
    zwinieta_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    zwinieta_->setAutoRaise(true);
    zwinieta_->setIconSize(QSize(32, 32));
    // The whole button opens the list; a collapsed group has no command of its own.
    zwinieta_->setPopupMode(QToolButton::InstantPopup);
    zwinieta_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    listaGrupy_ = new QMenu(zwinieta_);
    listaGrupy_->setObjectName(QStringLiteral("ListaGrupy%1").arg(g.numer));
    zwinieta_->setMenu(listaGrupy_);
    zwinieta_->hide();

    // The label has no buddy widget, so an ampersand would be shown and not turned into an
    // underline.
    podpis_ = new QLabel(QString(g.podpis).remove(u'&'), this);
    podpis_->setAlignment(Qt::AlignHCenter);
    podpis_->setStyleSheet(QStringLiteral("color: #555;"));
    // The three forms share one column and one at a time is visible, with the caption below them.
    pion->addWidget(duza_, 1);
    pion->addWidget(mala_, 1);
    pion->addWidget(zwinieta_, 1);
    pion->addWidget(podpis_);
}

QToolButton* GrupaWstazkiWidget::przycisk(QWidget* rodzic, const KontrolkaWstazki& k, bool duzy, QMenu* lista)
{
    auto* b = new QToolButton(rodzic);
    b->setAutoRaise(true);
    if (duzy) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(32, 32));
        b->setMinimumWidth(58);
        b->setMinimumHeight(68);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(16, 16));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    if (lista) {
        b->setMenu(lista);
        // A plain list control opens its list from anywhere on the button; a split control keeps
        // its command on the button and opens the list from the arrow.
        b->setPopupMode(k.typ == PrzyciskZLista ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
    }
    const int id = k.id;
    const int typ = k.typ;
    RibbonWidget* w = &wstazka_;
    // The id and type are fixed when the button is made, but the parameter is read from the model
    // at the click, since it may have changed in between. The ribbon widget owns the group, so the
    // captured pointer outlives the button.
    QObject::connect(b, &QToolButton::clicked, b, [w, id, typ] {
        const KontrolkaWstazki* biezaca = w->ribbon_.Model().Kontrolka(id);
        w->ribbon_.WykonajPozniej(PolecenieWstazki{id, typ, biezaca ? biezaca->parametr : QString()});
    });
    return b;
}

// Matches buttons to controls by id. A control that is no longer in the group leaves its buttons
// as they were; controls are not added here, which takes Przebuduj.
void GrupaWstazkiWidget::Synchronizuj(const GrupaWstazki& g)
{
    QList<int> widoczne;
    for (Polecenie& p : polecenia_) {
        const KontrolkaWstazki* k = nullptr;
        for (const auto& c : g.kontrolki)
            if (c->id == p.id)
                k = c.get();
        if (!k)
            continue;
        p.duzy->setText(PodpisPrzycisku(k->podpis));
        p.maly->setText(podpisWLinii(k->podpis));
        // The picture is fetched only when its number changes, which spares a theme lookup on each
        // refresh.
        if (p.ikona != k->ikona) {
            const QIcon ikona = wstazka_.ribbon_.Ikona(k->ikona);
            p.duzy->setIcon(ikona);
            p.maly->setIcon(ikona);
            p.ikona = k->ikona;
        }
        for (QToolButton* b : {p.duzy, p.maly}) {
            b->setVisible(k->widoczna);
            b->setEnabled(k->dostepna);
        }
        // Never narrower than its caption: a page too narrow changes the
        // group's form instead.
        p.duzy->setMinimumWidth(std::max(58, p.duzy->sizeHint().width()));
        if (p.blok)
            p.blok->setVisible(k->widoczna);
        // Refilled before zbudujListeGrupy, which hangs the same menu into the collapsed group's
        // list.
        if (p.lista)
            wstazka_.wypelnijListe(p.lista, *k);
        if (k->widoczna)
            widoczne << p.id;
    }
    // The small buttons' grid depends on which commands are visible, so it is rebuilt only when
    // that set changes.
    if (widoczne != ulozoneMale_) {
        ulozMale();
        ulozoneMale_ = widoczne;
    }
    zbudujListeGrupy(g);
}

// Three small buttons to a column; a block starts a column of its own.
void GrupaWstazkiWidget::ulozMale()
{
    // A widget holds one layout, and a new one is refused while the old is installed. The buttons
    // are children of mala_ and not of the layout, so they survive this.
    delete mala_->layout();
    auto* siatka = new QGridLayout(mala_);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setHorizontalSpacing(2);
    siatka->setVerticalSpacing(0);
    int kolumna = 0;
    int wiersz = 0;
    for (const Polecenie& p : polecenia_) {
        // isHidden reads the button's own flag; isVisible would be false for all of them while the
        // small form is not shown.
        if (p.maly->isHidden())
            continue;
        // With five commands and a block starting at the third, the first two fill column 0 and
        // the other three column 1. The test for a row above 0 keeps a block that already begins a
        // column from leaving an empty one.
        if (wiersz == 3 || (p.poczatekBloku && wiersz > 0)) {
            ++kolumna;
            wiersz = 0;
        }
        siatka->addWidget(p.maly, wiersz++, kolumna, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The collapsed group's list: its commands in order, a drop-down control
// with its own list as a submenu.
void GrupaWstazkiWidget::zbudujListeGrupy(const GrupaWstazki& g)
{
    // A text made of the things the list shows; when it is the same as last time, the list is left
    // alone. For a control's own list its length is enough, since wypelnijListe refills that menu
    // in place.
    QString stan = g.podpis;
    for (const auto& k : g.kontrolki)
        stan += QStringLiteral("|%1%2%3%4%5").arg(k->podpis).arg(k->ikona).arg(int(k->widoczna)).arg(int(k->dostepna))
                    .arg(k->lista.size());
    if (stan == stanListy_)
        return;
    stanListy_ = stan;
    for (QAction* a : listaGrupy_->actions()) {
        listaGrupy_->removeAction(a);
        // Entries added as submenus are represented by the action of their own menu, which must
        // live on. The list's own entries are deleted later, as one of their handlers may still be
        // running.
        if (a->parent() == listaGrupy_)
            a->deleteLater();
    }
    QString tytul = QString(g.podpis).remove(u'&');
    zwinieta_->setText(PodpisPrzycisku(tytul));
    zwinieta_->setToolTip(tytul);
    bool ikona = false;
    for (const auto& k : g.kontrolki) {
        if (!k->widoczna)
            continue;
        const Polecenie* p = nullptr;
        for (const Polecenie& c : polecenia_)
            if (c.id == k->id)
                p = &c;
        // Uses the picture the large button already carries, so Synchronizuj has to set the
        // buttons before this runs.
        const QIcon obraz = p ? p->duzy->icon() : wstazka_.ribbon_.Ikona(k->ikona);
        // The collapsed group wears the picture of its first visible command.
        if (!ikona) {
            zwinieta_->setIcon(obraz);
            ikona = true;
        }
        if (k->poczatekBloku && !listaGrupy_->isEmpty())
            listaGrupy_->addSeparator();
        // A control that only opens a list has no command to offer, so it appears as a submenu. A
        // split control falls through and gets an entry for its command first.
        if (k->typ == PrzyciskZLista && p && p->lista) {
            p->lista->setTitle(podpisWLinii(k->podpis));
            p->lista->setIcon(obraz);
            QAction* a = listaGrupy_->addMenu(p->lista);
            a->setEnabled(k->dostepna);
            continue;
        }
        QAction* a = listaGrupy_->addAction(obraz, podpisWLinii(k->podpis));
        a->setObjectName(QStringLiteral("PozycjaGrupy%1").arg(k->id));
        a->setEnabled(k->dostepna);
        const int id = k->id;
        const int typ = k->typ;
        RibbonWidget* w = &wstazka_;
        QObject::connect(a, &QAction::triggered, listaGrupy_, [w, id, typ] {
            const KontrolkaWstazki* biezaca = w->ribbon_.Model().Kontrolka(id);
            w->ribbon_.WykonajPozniej(PolecenieWstazki{id, typ, biezaca ? biezaca->parametr : QString()});
        });
        // A split control's list follows its command.
        if (k->typ == PrzyciskDzielony && p && p->lista && !k->lista.empty()) {
            p->lista->setTitle(podpisWLinii(k->podpis));
            listaGrupy_->addMenu(p->lista)->setEnabled(k->dostepna);
        }
    }
}

// Works from size hints, which are available for the forms that are hidden too. The collapsed form
// is measured without the caption label, because its button carries the caption itself.
int GrupaWstazkiWidget::Szerokosc(UkladGrupy u) const
{
    const QMargins m = layout()->contentsMargins();
    int w = 0;
    switch (u) {
    case UkladGrupy::Duzy: w = std::max(duza_->sizeHint().width(), podpis_->sizeHint().width()); break;
    case UkladGrupy::Maly: w = std::max(mala_->sizeHint().width(), podpis_->sizeHint().width()); break;
    case UkladGrupy::Zwiniety: w = zwinieta_->sizeHint().width(); break;
    }
    return w + m.left() + m.right();
}

int GrupaWstazkiWidget::Wysokosc() const
{
    // The caption's height is added to all forms at the end, so it is taken off the collapsed one,
    // which shows no label. With heights 80, 72 and 90 and a caption of 15, the content is max(80,
    // 72, 75) = 80, and the result 80 + 1 + 15 = 96.
    const int tresc = std::max({duza_->sizeHint().height(), mala_->sizeHint().height(),
                                zwinieta_->sizeHint().height() - podpis_->sizeHint().height()});
    return tresc + layout()->spacing() + podpis_->sizeHint().height();
}

void GrupaWstazkiWidget::UstawUklad(UkladGrupy u)
{
    if (u == uklad_)
        return;
    uklad_ = u;
    duza_->setVisible(u == UkladGrupy::Duzy);
    mala_->setVisible(u == UkladGrupy::Maly);
    zwinieta_->setVisible(u == UkladGrupy::Zwiniety);
    podpis_->setVisible(u != UkladGrupy::Zwiniety);
}

QToolButton* GrupaWstazkiWidget::Przycisk(int id) const
{
    // The command's own buttons are hidden in this form, so the group's button stands for any id
    // asked for.
    if (uklad_ == UkladGrupy::Zwiniety)
        return zwinieta_;
    for (const Polecenie& p : polecenia_)
        if (p.id == id)
            return uklad_ == UkladGrupy::Duzy ? p.duzy : p.maly;
    return nullptr;
}

// ---------------------------------------------------------------- pages

// A tab's groups side by side. A page narrower than its groups makes the
// groups from the right smaller, then collapses them from the right: it
// never scrolls and never widens the window.
class StronaWstazkiWidget : public QWidget {
public:
    explicit StronaWstazkiWidget(int zakladka)
    {
        setObjectName(QStringLiteral("StronaWstazki%1").arg(zakladka));
        uklad_ = new QHBoxLayout(this);
        uklad_->setContentsMargins(4, 3, 4, 2);
        uklad_->setSpacing(2);
        // Keeps the layout from imposing its minimum size on the page, which would stop the page
        // from getting narrower than its groups.
        uklad_->setSizeConstraint(QLayout::SetNoConstraint);
    }
    // Groups have to be added from left to right, each with the separator on its left, or null for
    // the first.
    void Dodaj(GrupaWstazkiWidget* g, QWidget* separator)
    {
        if (separator)
            uklad_->addWidget(separator);
        uklad_->addWidget(g);
        grupy_.push_back({g, separator});
    }
    // Called after the last group: the stretch takes the room left over, so the groups stay at the
    // left.
    void Zakoncz() { uklad_->addStretch(); }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    // Chooses each group's form for a page of the width.
    void Dopasuj(int szerokosc);

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override
    {
        Dopasuj(width());
        QWidget::resizeEvent(zdarzenie);
    }

private:
    QHBoxLayout* uklad_ = nullptr;
    // Each group with the separator before it, in page order.
    std::vector<std::pair<GrupaWstazkiWidget*, QWidget*>> grupy_;
};

// Take a page of 400, 20 of it fixed, and groups of 200, 150 and 100 large or 150, 100 and 90
// small. The sum 470 drops from the right to 460, 410 and 360, which fits. Then room goes back
// from the left: the first two would each make 410, but the third makes 370 and becomes large
// again.
void StronaWstazkiWidget::Dopasuj(int szerokosc)
{
    const QMargins m = uklad_->contentsMargins();
    // Collects what no choice of form can change: margins, separators and the gaps between
    // elements.
    int stale = m.left() + m.right();
    int elementy = 0;
    std::vector<GrupaWstazkiWidget*> widoczne;
    for (const auto& [g, sep] : grupy_) {
        // isHidden is used because the page itself may not be on the screen while it is fitted.
        if (sep && !sep->isHidden()) {
            stale += sep->sizeHint().width();
            ++elementy;
        }
        if (!g->isHidden()) {
            widoczne.push_back(g);
            ++elementy;
        }
    }
    // Three groups with two separators are five elements with four gaps.
    if (elementy > 1)
        stale += uklad_->spacing() * (elementy - 1);
    const int n = int(widoczne.size());
    constexpr UkladGrupy kUklady[] = {UkladGrupy::Duzy, UkladGrupy::Maly, UkladGrupy::Zwiniety};
    // The widths are measured once per form, so the loops below work on numbers and do not touch
    // widgets.
    std::vector<std::array<int, 3>> szerokosci(n);
    for (int i = 0; i < n; ++i)
        for (int u = 0; u < 3; ++u)
            szerokosci[i][u] = widoczne[i]->Szerokosc(kUklady[u]);
    // Indexes into kUklady; each group starts large, whatever its present form.
    std::vector<int> formy(n, 0);
    int suma = stale;
    for (int i = 0; i < n; ++i)
        suma += szerokosci[i][0];
    // Changes a group's form and the running sum together, so the sum matches the chosen forms at
    // each step.
    const auto zmien = [&](int i, int u) {
        suma += szerokosci[i][u] - szerokosci[i][formy[i]];
        formy[i] = u;
    };
    // As ribbons do: the groups from the right take small buttons, then
    // from the right they collapse, until the page fits; a form is taken
    // only where it is narrower.
    for (int u = 1; u < 3; ++u)
        for (int i = n - 1; i >= 0 && suma > szerokosc; --i)
            if (szerokosci[i][u] < szerokosci[i][formy[i]])
                zmien(i, u);
    // The room the last step left over goes back, from the left: first to
    // collapsed groups, then to small ones.
    for (const int od : {2, 1})
        for (int i = 0; i < n; ++i)
            for (int u = 0; u < od && formy[i] == od; ++u)
                if (suma - szerokosci[i][od] + szerokosci[i][u] <= szerokosc)
                    zmien(i, u);
    // Widgets are switched only after the whole choice is made, so the trial steps cause no
    // flicker or extra layout.
    for (int i = 0; i < n; ++i)
        widoczne[i]->UstawUklad(kUklady[formy[i]]);
}

// ---------------------------------------------------------------- ribbon

RibbonWidget::RibbonWidget(RibbonMenu& ribbon, QWidget* parent) : QWidget(parent), ribbon_(ribbon)
{
    setObjectName(QStringLiteral("Wstazka"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto* gora = new QHBoxLayout;
    gora->setContentsMargins(2, 2, 2, 0);
    systemowy_ = new QToolButton(this);
    systemowy_->setObjectName(QStringLiteral("PrzyciskSystemowy"));
    systemowy_->setText(QStringLiteral("S&ystem"));
    systemowy_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    systemowy_->setPopupMode(QToolButton::InstantPopup);
    systemowy_->setStyleSheet(QStringLiteral(
        "QToolButton { background: #2b579a; color: white; font-weight: bold; padding: 3px 12px;"
        " border: none; border-radius: 2px; } QToolButton::menu-indicator { image: none; }"));
    auto* menuSystemowe = new QMenu(systemowy_);
    menuSystemowe->setObjectName(QStringLiteral("MenuSystemowe"));
    for (const auto& p : MenuSystemowe()) {
        // No separator goes above the first entry.
        if (p.poczatekBloku && !menuSystemowe->isEmpty())
            menuSystemowe->addSeparator();
        QAction* a = menuSystemowe->addAction(ribbon_.Ikona(p.ikona), QString::fromUtf8(p.podpis));
        const int id = p.id;
        connect(a, &QAction::triggered, this, [this, id] { ribbon_.WykonajPozniej(id); });
    }
    systemowy_->setMenu(menuSystemowe);
    gora->addWidget(systemowy_);

    tabBar_ = new ZakladkiWstazki(this);
    tabBar_->setObjectName(QStringLiteral("ZakladkiWstazki"));
    // Lets eventFilter see presses and double clicks on the tabs before the bar itself handles
    // them.
    tabBar_->installEventFilter(this);
    gora->addWidget(tabBar_, 1);
    uklad->addLayout(gora);

    strony_ = new QStackedWidget(this);
    strony_->setObjectName(QStringLiteral("StronyWstazki"));
    strony_->setStyleSheet(QStringLiteral("QStackedWidget#StronyWstazki { background: #f5f6f7;"
                                          " border-top: 1px solid #d5d5d5; border-bottom: 1px solid #d5d5d5; }"));
    uklad->addWidget(strony_);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int i) {
        strony_->setCurrentIndex(i);
        // The signal also comes with -1 when the last tab goes, and during Przebuduj before the
        // new tab's page exists, hence the range test. The ribbon's width is used because a page
        // that was not shown still has an old one.
        if (i >= 0 && i < int(stronyZakladek_.size()))
            stronyZakladek_[i]->Dopasuj(width());
    });

    PasekKomunikatu = new QFrame(this);
    PasekKomunikatu->setObjectName(QStringLiteral("PasekKomunikatu"));
    PasekKomunikatu->setStyleSheet(QStringLiteral("QFrame#PasekKomunikatu { background: #fff4a8;"
                                                  " border-bottom: 1px solid #d9c85a; }"));
    auto* pasek = new QHBoxLayout(PasekKomunikatu);
    pasek->setContentsMargins(6, 3, 3, 3);
    PasekObraz = new QLabel(PasekKomunikatu);
    PasekTytul = new QLabel(PasekKomunikatu);
    PasekTekst = new QLabel(PasekKomunikatu);
    PasekTekst->setWordWrap(true);
    // Set explicitly, since the text arrives already converted to rich text and should not depend
    // on Qt's guess.
    PasekTekst->setTextFormat(Qt::RichText);
    PasekTekst->setMaximumWidth(1000);
    PasekPrzycisk = new QPushButton(PasekKomunikatu);
    PasekZamknij = new QToolButton(PasekKomunikatu);
    PasekZamknij->setText(QStringLiteral("✕"));
    PasekZamknij->setToolTip(QStringLiteral("Zamknij okno"));
    PasekZamknij->setAutoRaise(true);
    pasek->addWidget(PasekObraz);
    pasek->addWidget(PasekTytul);
    pasek->addSpacing(20);
    // The text takes most of the bar's width (up to its own limit), so that
    // it wraps into few lines; the rest stays between it and the button.
    pasek->addWidget(PasekTekst, 4);
    pasek->addStretch(1);
    pasek->addSpacing(20);
    pasek->addWidget(PasekPrzycisk);
    pasek->addWidget(PasekZamknij);
    // Closing only hides the bar; its contents stay until the next notice replaces them.
    connect(PasekZamknij, &QToolButton::clicked, PasekKomunikatu, &QWidget::hide);
    // The command's id is read at the click, so the one connection serves each notice.
    connect(PasekPrzycisk, &QPushButton::clicked, this, [this] { ribbon_.WykonajPozniej(PasekPolecenie); });
    PasekKomunikatu->hide();
    uklad->addWidget(PasekKomunikatu);
}

void RibbonWidget::Przebuduj()
{
    // Tabs go first: removing one can change the current index, and the handler of that signal
    // still reaches into the old pages.
    while (tabBar_->count() > 0)
        tabBar_->removeTab(0);
    while (strony_->count() > 0) {
        QWidget* w = strony_->widget(0);
        // The stack gives up the page without deleting it, so it is deleted explicitly, and its
        // groups and separators go with it.
        strony_->removeWidget(w);
        delete w;
    }
    // These hold pointers to widgets just deleted and have to be emptied before anything reads
    // them.
    stronyZakladek_.clear();
    grupy_.clear();
    separatory_.clear();

    const ModelWstazki& model = ribbon_.Model();
    int wysokosc = 0;
    for (int t = 0; t < LiczbaZakladek; ++t) {
        const ZakladkaWstazki* z = model.Zakladka(t);
        // A number the model has no tab for still gets a tab and a page, so the index in the bar,
        // the index in the stack and the tab's number stay equal. Synchronizuj hides such a tab.
        const int indeks = tabBar_->addTab(QString());
        tabBar_->UstawPodpis(indeks, z ? z->podpis : QString());
        auto* strona = new StronaWstazkiWidget(t);
        if (z) {
            for (const GrupaWstazki* g : z->grupy) {
                QFrame* sep = nullptr;
                if (g != z->grupy.front()) {
                    sep = new QFrame(strona);
                    sep->setFrameShape(QFrame::VLine);
                    sep->setStyleSheet(QStringLiteral("color: #d5d5d5;"));
                    // Filed under the group to its right, so that it is shown and hidden with that
                    // group.
                    separatory_.insert(g->numer, sep);
                }
                auto* ramka = new GrupaWstazkiWidget(*this, *g, strona);
                strona->Dodaj(ramka, sep);
                grupy_.insert(g->numer, ramka);
            }
        }
        strona->Zakoncz();
        stronyZakladek_.push_back(strona);
        strony_->addWidget(strona);
    }
    // Has to run before the heights are taken, because they depend on the captions and icons it
    // sets.
    Synchronizuj();
    // Room for a large icon with a two-line caption under it, or three
    // small buttons, over the group's caption.
    for (const GrupaWstazkiWidget* g : std::as_const(grupy_))
        wysokosc = std::max(wysokosc, g->Wysokosc());
    const QMargins m = stronyZakladek_.empty() ? QMargins() : stronyZakladek_.front()->layout()->contentsMargins();
    // The tallest group of all pages sets one height, so switching tabs does not move the window's
    // contents. A group of 96 with margins of 3 and 2 gives 96 + 3 + 2 + 2 = 103; the result is
    // never below 92.
    strony_->setFixedHeight(std::max(92, wysokosc + m.top() + m.bottom() + 2));
}

void RibbonWidget::wypelnijListe(QMenu* menu, const KontrolkaWstazki& popup)
{
    // Deferred: the list may be rebuilt by the handler of one of its items.
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
        // Only the menu's own actions are deleted; an action owned elsewhere is just taken out.
        if (a->parent() == menu)
            a->deleteLater();
    }
    for (const auto& p : popup.lista) {
        if (p->poczatekBloku && !menu->isEmpty())
            menu->addSeparator();
        QAction* a = menu->addAction(ribbon_.Ikona(p->ikona), p->podpis);
        a->setVisible(p->widoczna);
        a->setEnabled(p->dostepna);
        // By value: executing an item may rebuild the list it came from.
        const PolecenieWstazki polecenie{p->id, p->typ, p->parametr};
        connect(a, &QAction::triggered, this, [this, polecenie] { ribbon_.WykonajPozniej(polecenie); });
    }
}

// Refreshes the existing widgets from the model without creating tabs or groups. The pages and the
// bar are fitted at the end, once all captions and visibilities are known.
void RibbonWidget::Synchronizuj()
{
    const ModelWstazki& model = ribbon_.Model();
    // The second bound covers a call made before Przebuduj has added the tabs.
    for (int t = 0; t < LiczbaZakladek && t < tabBar_->count(); ++t) {
        const ZakladkaWstazki* z = model.Zakladka(t);
        tabBar_->UstawPodpis(t, z ? z->podpis : QString());
        tabBar_->setTabVisible(t, z && z->widoczna);
        tabBar_->setTabEnabled(t, z && z->dostepna);
    }
    for (auto it = grupy_.cbegin(); it != grupy_.cend(); ++it) {
        const GrupaWstazki* g = model.Grupa(it.key());
        // A group that has gone from the model is hidden with its separator but keeps its widget
        // until the next Przebuduj.
        const bool widoczna = g && g->widoczna;
        it.value()->setVisible(widoczna);
        if (QWidget* sep = separatory_.value(it.key()))
            sep->setVisible(widoczna);
        if (g)
            it.value()->Synchronizuj(*g);
    }
    // A page not shown keeps an old width: it is fitted to the ribbon's.
    for (StronaWstazkiWidget* s : stronyZakladek_)
        s->Dopasuj(width());
    tabBar_->Dopasuj();
}

// Goes through the control's group, so the answer is the button of the group's present form. Null
// means an unknown id or a group without a widget.
QToolButton* RibbonWidget::Przycisk(int id) const
{
    const KontrolkaWstazki* k = ribbon_.Model().Kontrolka(id);
    const GrupaWstazkiWidget* g = k ? grupy_.value(k->grupa) : nullptr;
    return g ? g->Przycisk(id) : nullptr;
}

QFrame* RibbonWidget::RamkaGrupy(int numer) const
{
    return grupy_.value(numer);
}

// A number without a widget is answered with the large form.
UkladGrupy RibbonWidget::Uklad(int grupa) const
{
    const GrupaWstazkiWidget* g = grupy_.value(grupa);
    return g ? g->Uklad() : UkladGrupy::Duzy;
}

int RibbonWidget::SzerokoscGrupy(int grupa, UkladGrupy u) const
{
    const GrupaWstazkiWidget* g = grupy_.value(grupa);
    return g ? g->Szerokosc(u) : 0;
}

QToolButton* RibbonWidget::PrzyciskGrupy(int grupa) const
{
    const GrupaWstazkiWidget* g = grupy_.value(grupa);
    return g ? g->PrzyciskGrupy() : nullptr;
}

// The application's events while the page is open.
class RibbonWidget::Straznik : public QObject {
public:
    // Being a child of the ribbon, the guard is deleted along with it.
    explicit Straznik(RibbonWidget& w) : QObject(&w), w_(w) {}
    // Has two states. Normally it folds the page when an event leads the user out of it; after an
    // Esc it waits for the one key press that belongs to that Esc and swallows it.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        const QEvent::Type typ = zdarzenie->type();
        if (zjedzEsc_) {
            // The key press that follows the Esc which folded the page.
            if (typ != QEvent::KeyPress)
                return false;
            // The wait ends with the first key press, whichever key it is; a key other than Esc
            // goes on to its receiver.
            zjedzEsc_ = false;
            qApp->removeEventFilter(this);
            if (static_cast<QKeyEvent*>(zdarzenie)->key() != Qt::Key_Escape)
                return false;
            zdarzenie->accept();
            return true;
        }
        if (!w_.rozwinieta_ || !w_.opuszczona(obiekt, zdarzenie))
            return false;
        // This also takes the filter off the application, which is why the Esc branch below
        // installs it again.
        w_.ZwinStrone();
        // Esc only folds the page: neither its binding (the end of the
        // program) nor the window with the focus sees the key.
        if (typ == QEvent::ShortcutOverride) {
            zjedzEsc_ = true;
            qApp->installEventFilter(this);
        }
        // Accepting a ShortcutOverride tells Qt not to treat the key as a shortcut and to send it
        // as an ordinary press, which the waiting state then catches.
        if (typ == QEvent::ShortcutOverride || typ == QEvent::KeyPress) {
            zdarzenie->accept();
            return true;
        }
        // A mouse press folds the page and still reaches the widget under it, so the user need not
        // click twice.
        return false;
    }

private:
    RibbonWidget& w_;
    bool zjedzEsc_ = false;
};

QSize RibbonWidget::sizeHint() const
{
    QSize s = QWidget::sizeHint();
    // The message bar's wrapped text makes the height depend on the width. A caller that asks only
    // for the hint thus gets the height for the present width.
    if (hasHeightForWidth() && width() > 0)
        s.setHeight(std::max(s.height(), heightForWidth(width())));
    return s;
}

void RibbonWidget::resizeEvent(QResizeEvent* zdarzenie)
{
    QWidget::resizeEvent(zdarzenie);
    // Only a new width can change the wrapping. Reacting to height changes as well would answer
    // the very change this call brings about.
    if (zdarzenie->oldSize().width() != zdarzenie->size().width())
        updateGeometry();
}

RibbonWidget::~RibbonWidget()
{
    ZwinStrone();
    // ZwinStrone does nothing for a page already folded, yet the guard may still be installed,
    // waiting for the key press after an Esc.
    if (straznik_)
        qApp->removeEventFilter(straznik_);
}

void RibbonWidget::UstawMinimalizacje(bool z)
{
    // Folds an open page first, so the application filter and the focus connection are gone before
    // the mode changes.
    ZwinStrone();
    zminimalizowana_ = z;
    strony_->setVisible(!z);
}

// Opens the page of a minimised ribbon without leaving the minimised mode. The guard is created on
// first use and reused afterwards.
void RibbonWidget::rozwinStrone()
{
    if (rozwinieta_)
        return;
    rozwinieta_ = true;
    strony_->show();
    // While the page is open the ribbon watches where the user goes.
    if (!straznik_)
        straznik_ = new Straznik(*this);
    qApp->installEventFilter(straznik_);
    // The connection is kept so that ZwinStrone can remove exactly this one.
    zmianaOkna_ = connect(qApp, &QGuiApplication::focusWindowChanged, this, &RibbonWidget::poZmianieOkna);
}

// Undoes rozwinStrone and does nothing when the page is not open, so callers need not check first.
void RibbonWidget::ZwinStrone()
{
    if (!rozwinieta_)
        return;
    rozwinieta_ = false;
    if (straznik_)
        qApp->removeEventFilter(straznik_);
    disconnect(zmianaOkna_);
    // In the normal mode the page stays visible; hiding belongs to the minimised one.
    if (zminimalizowana_)
        strony_->hide();
}

// Another window taking the focus (a dialog a command opened, another
// program) folds the page; a drop-down list or a tooltip does not.
void RibbonWidget::poZmianieOkna(QWindow* okno)
{
    if (!rozwinieta_ || QApplication::activePopupWidget())
        return;
    // A null window means that the application has lost the focus altogether, and that folds the
    // page too.
    if (okno && (okno == window()->windowHandle() || okno->type() == Qt::Popup || okno->type() == Qt::ToolTip))
        return;
    ZwinStrone();
}

// Whether the event takes the user out of the open page: a press of a
// mouse button outside the ribbon, or Esc in the main window.
bool RibbonWidget::opuszczona(QObject* obiekt, QEvent* zdarzenie)
{
    // The application's filter sees a press first on its way to the native window object and then
    // for the widget. Only the widget's turn is judged.
    auto* w = qobject_cast<QWidget*>(obiekt);
    if (!w)
        return false;
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Lists opened from the ribbon are windows of their own, so a press in one would otherwise
        // count as leaving.
        const QWidget* okno = w->window();
        if (okno->windowType() == Qt::Popup || okno->windowType() == Qt::ToolTip)
            return false;
        if (okno != window())
            return true;
        const QPoint gdzie = static_cast<QMouseEvent*>(zdarzenie)->globalPosition().toPoint();
        // Compared in global coordinates with the whole ribbon, tabs and message bar included. A
        // press on a tab is therefore not leaving; eventFilter deals with it.
        return !QRect(mapToGlobal(QPoint(0, 0)), size()).contains(gdzie);
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // While a list is open, Esc belongs to that list and the page stays.
        return klawisz->key() == Qt::Key_Escape && klawisz->modifiers() == Qt::NoModifier
               && !QApplication::activePopupWidget() && w->window() == window();
    }
    default: return false;
    }
}

bool RibbonWidget::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt != tabBar_)
        return QWidget::eventFilter(obiekt, zdarzenie);
    // On a minimised ribbon the first press of the double click opens the page; the second then
    // arrives here, and UstawMinimalizacje(false) folds it and shows it for good.
    if (zdarzenie->type() == QEvent::MouseButtonDblClick)
        UstawMinimalizacje(!zminimalizowana_);
    // A click on a tab of the minimised ribbon pops its page open; it stays
    // open while the user works in it, and a second click on its tab folds it.
    if (zdarzenie->type() == QEvent::MouseButtonPress && zminimalizowana_) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        // Gives -1 for a press beside the tabs, which leaves the page as it is.
        const int zakladka = tabBar_->tabAt(mysz->position().toPoint());
        if (mysz->button() == Qt::LeftButton && zakladka >= 0) {
            // The filter runs before the bar reacts, so currentIndex is still the tab from before
            // this press. Equal means a second click on the open tab, and the press is consumed.
            if (rozwinieta_ && zakladka == tabBar_->currentIndex()) {
                ZwinStrone();
                return true;
            }
            // The press then goes on to the bar, which selects the tab. When the page is already
            // open this call changes nothing and only the tab switches.
            rozwinStrone();
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

} // namespace qx::shell
