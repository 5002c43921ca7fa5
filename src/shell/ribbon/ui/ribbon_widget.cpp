// SPDX-License-Identifier: GPL-3.0-or-later
#include "ribbon_widget.h"
#include "shell/ribbon/ribbon_menu.h"
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::shell {

QString PodpisPrzycisku(const QString& podpis)
{
    const QString nbsp(QChar(0x00A0));
    constexpr int kDlugoscJednejLinii = 12;
    QString tekst = podpis;
    if (tekst.size() > kDlugoscJednejLinii) {
        const int srodek = tekst.size() / 2;
        int najlepsze = -1;
        for (int i = 0; i < tekst.size(); ++i)
            if (tekst[i] == u' ' && (najlepsze < 0 || qAbs(i - srodek) < qAbs(najlepsze - srodek)))
                najlepsze = i;
        if (najlepsze >= 0)
            tekst[najlepsze] = u'\n';
    }
    return tekst.replace(nbsp, QStringLiteral(" "));
}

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
        if (p.poczatekBloku && !menuSystemowe->isEmpty())
            menuSystemowe->addSeparator();
        QAction* a = menuSystemowe->addAction(ribbon_.Ikona(p.ikona), QString::fromUtf8(p.podpis));
        const int id = p.id;
        connect(a, &QAction::triggered, this, [this, id] { ribbon_.WykonajPozniej(id); });
    }
    systemowy_->setMenu(menuSystemowe);
    gora->addWidget(systemowy_);

    tabBar_ = new QTabBar(this);
    tabBar_->setObjectName(QStringLiteral("ZakladkiWstazki"));
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->installEventFilter(this);
    gora->addWidget(tabBar_, 1);
    uklad->addLayout(gora);

    strony_ = new QStackedWidget(this);
    strony_->setObjectName(QStringLiteral("StronyWstazki"));
    strony_->setStyleSheet(QStringLiteral("QStackedWidget#StronyWstazki { background: #f5f6f7;"
                                          " border-top: 1px solid #d5d5d5; border-bottom: 1px solid #d5d5d5; }"));
    // Room for a large icon and a two-line caption under it, and for the
    // scroll bar of a page wider than the window.
    strony_->setFixedHeight(92 + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    uklad->addWidget(strony_);
    connect(tabBar_, &QTabBar::currentChanged, strony_, &QStackedWidget::setCurrentIndex);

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
    connect(PasekZamknij, &QToolButton::clicked, PasekKomunikatu, &QWidget::hide);
    connect(PasekPrzycisk, &QPushButton::clicked, this, [this] { ribbon_.WykonajPozniej(PasekPolecenie); });
    PasekKomunikatu->hide();
    uklad->addWidget(PasekKomunikatu);
}

void RibbonWidget::Przebuduj()
{
    while (tabBar_->count() > 0)
        tabBar_->removeTab(0);
    while (strony_->count() > 0) {
        QWidget* w = strony_->widget(0);
        strony_->removeWidget(w);
        delete w;
    }
    przyciski_.clear();
    ramki_.clear();
    separatory_.clear();

    const ModelWstazki& model = ribbon_.Model();
    for (int t = 0; t < LiczbaZakladek; ++t) {
        const ZakladkaWstazki* z = model.Zakladka(t);
        tabBar_->addTab(z ? z->podpis : QString());
        auto* strona = new QWidget;
        auto* uklad = new QHBoxLayout(strona);
        uklad->setContentsMargins(4, 3, 4, 2);
        uklad->setSpacing(2);
        if (z) {
            for (const GrupaWstazki* g : z->grupy) {
                if (uklad->count() > 0) {
                    auto* sep = new QFrame(strona);
                    sep->setFrameShape(QFrame::VLine);
                    sep->setStyleSheet(QStringLiteral("color: #d5d5d5;"));
                    uklad->addWidget(sep);
                    separatory_.insert(g->numer, sep);
                }
                auto* ramka = new QFrame(strona);
                ramka->setObjectName(QStringLiteral("Grupa%1").arg(g->numer));
                auto* pion = new QVBoxLayout(ramka);
                pion->setContentsMargins(2, 0, 2, 0);
                pion->setSpacing(1);
                auto* rzad = new QHBoxLayout;
                rzad->setSpacing(1);
                for (const auto& k : g->kontrolki) {
                    if (k->poczatekBloku && rzad->count() > 0) {
                        auto* blok = new QFrame(ramka);
                        blok->setFrameShape(QFrame::VLine);
                        blok->setStyleSheet(QStringLiteral("color: #e2e2e2;"));
                        rzad->addWidget(blok);
                    }
                    auto* b = new QToolButton(ramka);
                    b->setObjectName(QStringLiteral("Polecenie%1").arg(k->id));
                    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                    b->setAutoRaise(true);
                    b->setIconSize(QSize(32, 32));
                    b->setMinimumWidth(58);
                    b->setMinimumHeight(68);
                    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
                    if (k->typ == PrzyciskZLista || k->typ == PrzyciskDzielony) {
                        b->setMenu(new QMenu(b));
                        b->setPopupMode(k->typ == PrzyciskZLista ? QToolButton::InstantPopup
                                                                 : QToolButton::MenuButtonPopup);
                    }
                    const int id = k->id;
                    const int typ = k->typ;
                    connect(b, &QToolButton::clicked, this, [this, id, typ] {
                        const KontrolkaWstazki* biezaca = ribbon_.Model().Kontrolka(id);
                        ribbon_.WykonajPozniej(PolecenieWstazki{id, typ, biezaca ? biezaca->parametr : QString()});
                    });
                    rzad->addWidget(b);
                    przyciski_.insert(id, b);
                }
                rzad->addStretch();
                pion->addLayout(rzad, 1);
                auto* podpis = new QLabel(QString(g->podpis).remove(u'&'), ramka);
                podpis->setAlignment(Qt::AlignHCenter);
                podpis->setStyleSheet(QStringLiteral("color: #555;"));
                pion->addWidget(podpis);
                uklad->addWidget(ramka);
                ramki_.insert(g->numer, ramka);
            }
        }
        uklad->addStretch();
        // A page wider than the window scrolls instead of widening the
        // window or squeezing its buttons' captions.
        auto* przewijanie = new QScrollArea;
        przewijanie->setObjectName(QStringLiteral("StronaWstazki%1").arg(t));
        przewijanie->setFrameShape(QFrame::NoFrame);
        przewijanie->setWidgetResizable(true);
        przewijanie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        przewijanie->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        przewijanie->setWidget(strona);
        strony_->addWidget(przewijanie);
    }
    Synchronizuj();
}

void RibbonWidget::wypelnijListe(QMenu* menu, const KontrolkaWstazki& popup)
{
    // Deferred: the list may be rebuilt by the handler of one of its items.
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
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

void RibbonWidget::Synchronizuj()
{
    const ModelWstazki& model = ribbon_.Model();
    for (int t = 0; t < LiczbaZakladek && t < tabBar_->count(); ++t) {
        const ZakladkaWstazki* z = model.Zakladka(t);
        tabBar_->setTabText(t, z ? z->podpis : QString());
        tabBar_->setTabVisible(t, z && z->widoczna);
        tabBar_->setTabEnabled(t, z && z->dostepna);
    }
    for (auto it = ramki_.cbegin(); it != ramki_.cend(); ++it) {
        const GrupaWstazki* g = model.Grupa(it.key());
        const bool widoczna = g && g->widoczna;
        it.value()->setVisible(widoczna);
        if (QWidget* sep = separatory_.value(it.key()))
            sep->setVisible(widoczna);
        if (!g)
            continue;
        for (const auto& k : g->kontrolki) {
            QToolButton* b = przyciski_.value(k->id);
            if (!b)
                continue;
            b->setText(PodpisPrzycisku(k->podpis));
            b->setIcon(ribbon_.Ikona(k->ikona));
            // Never narrower than its caption: a page too wide scrolls.
            b->setMinimumWidth(std::max(58, b->sizeHint().width()));
            b->setVisible(k->widoczna);
            b->setEnabled(k->dostepna);
            if (b->menu())
                wypelnijListe(b->menu(), *k);
        }
    }
}

void RibbonWidget::UstawMinimalizacje(bool z)
{
    zminimalizowana_ = z;
    rozwinieta_ = false;
    strony_->setVisible(!z);
}

void RibbonWidget::ZwinStrone()
{
    if (zminimalizowana_ && rozwinieta_) {
        rozwinieta_ = false;
        strony_->hide();
    }
}

bool RibbonWidget::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == tabBar_ && zdarzenie->type() == QEvent::MouseButtonDblClick)
        UstawMinimalizacje(!zminimalizowana_);
    // A click on a tab of the minimised ribbon pops its page open; a click
    // on the open page's tab, or a command run from it, folds it again.
    if (obiekt == tabBar_ && zdarzenie->type() == QEvent::MouseButtonPress && zminimalizowana_) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        const int zakladka = tabBar_->tabAt(mysz->position().toPoint());
        if (mysz->button() == Qt::LeftButton && zakladka >= 0) {
            if (rozwinieta_ && zakladka == tabBar_->currentIndex()) {
                ZwinStrone();
                return true;
            }
            rozwinieta_ = true;
            strony_->show();
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

} // namespace qx::shell
