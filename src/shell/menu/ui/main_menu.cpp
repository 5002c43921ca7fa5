// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu/main_menu.h"

#include "shell/menu/menu_commands.h"

#include "core/ui/application_exception.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace qx {

namespace {

const char* const kObrazek = "indeksObrazka";
const char* const kOknoPotomne = "QxOknoPotomne";

// Ctrl with the Windows key: shown as "Ctrl+Meta" (Qt's name of that key
// as a modifier, which the menu can write), and bound to the key itself as
// well, which is what X11 reports for the left Windows key.
QList<QKeySequence> skroty(const char* tekst)
{
    if (qstrcmp(tekst, "Ctrl+Super_L") == 0)
        return {QKeySequence(Qt::CTRL | Qt::Key_Meta), QKeySequence(Qt::CTRL | Qt::Key_Super_L)};
    return {QKeySequence(QString::fromLatin1(tekst), QKeySequence::PortableText)};
}

} // namespace

void UruchomZMenu(const TPozycjaMenu& pozycja)
{
    try {
        UruchomPozycje(pozycja);
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
}

int IndeksObrazkaAkcji(const QAction* akcja)
{
    const QVariant v = akcja ? akcja->property(kObrazek) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

namespace {
const QString kNazwaObiektu = QStringLiteral("TMenuGlowne");
} // namespace

TMenuGlowne* TMenuGlowne::Okna(const QObject& okno)
{
    return static_cast<TMenuGlowne*>(okno.findChild<QObject*>(kNazwaObiektu));
}

TMenuGlowne::TMenuGlowne(QMainWindow* okno) : QObject(okno), okno_(okno), rejestry_(new QMenu(okno))
{
    setObjectName(kNazwaObiektu);
    rejestry_->setObjectName(QStringLiteral("RejestryMenu"));
    QMenuBar* pasek = okno->menuBar();
    QHash<QString, QMenu*> menu;
    for (const TPozycjaMenu& p : PozycjeMenu()) {
        QMenu* rodzic = menu.value(p.RodzicQ());
        QAction* akcja = nullptr;
        if (p.RodzajPozycji == TPozycjaMenu::Menu) {
            auto* m = new QMenu(p.TytulQ(), rodzic ? static_cast<QWidget*>(rodzic) : pasek);
            m->setObjectName(p.NazwaQ());
            akcja = rodzic ? rodzic->addMenu(m) : pasek->addMenu(m);
            menu.insert(p.NazwaQ(), m);
        } else if (p.RodzajPozycji == TPozycjaMenu::Separator) {
            akcja = rodzic->addSeparator();
        } else {
            akcja = rodzic->addAction(p.TytulQ());
            if (p.Skrot[0] != '\0')
                akcja->setShortcuts(skroty(p.Skrot));
            const TPozycjaMenu* wpis = &p;
            connect(akcja, &QAction::triggered, this, [wpis] { UruchomZMenu(*wpis); });
        }
        akcja->setObjectName(p.NazwaQ());
        akcja->setProperty(kObrazek, p.Obrazek);
    }
    if (QAction* hn = Akcja(QStringLiteral("mHN")))
        hn->setVisible(false);   // the developer menu: only with the developer folder
    for (int id = 0; id < LiczbaPolecen; ++id)
        if (const QString nazwa = shell::NazwaPozycjiMenu(id); !nazwa.isEmpty())
            polecenia_[id] = Akcja(nazwa);
    if (QMenu* okna = Menu(QStringLiteral("mOkna")))
        connect(okna, &QMenu::aboutToShow, this, [this] { wypelnijMenuOkien(); });
}

QAction* TMenuGlowne::Akcja(const QString& nazwa) const
{
    if (QMenu* m = Menu(nazwa))
        return m->menuAction();
    return okno_->menuBar()->findChild<QAction*>(nazwa);
}

QMenu* TMenuGlowne::Menu(const QString& nazwa) const
{
    return okno_->menuBar()->findChild<QMenu*>(nazwa);
}

QAction* TMenuGlowne::Polecenie(int id) const
{
    return id >= 0 && id < LiczbaPolecen ? polecenia_[id] : nullptr;
}

void TMenuGlowne::UstawPolecenie(int id, QAction* akcja)
{
    if (id >= 0 && id < LiczbaPolecen)
        polecenia_[id] = akcja;
}

QMdiArea* TMenuGlowne::mdi() const
{
    return qobject_cast<QMdiArea*>(okno_->centralWidget());
}

void TMenuGlowne::UlozOkna(int sposob)
{
    QMdiArea* obszar = mdi();
    if (!obszar)
        return;
    if (sposob == 2) {
        obszar->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow*> okna;
    for (QMdiSubWindow* w : obszar->subWindowList())
        if (w->isVisible() && !w->isMinimized())
            okna << w;
    if (okna.isEmpty())
        return;
    const QRect r = obszar->viewport()->rect();
    const int n = static_cast<int>(okna.size());
    for (int i = 0; i < n; ++i) {
        okna[i]->showNormal();
        if (sposob == 0)
            okna[i]->setGeometry(0, r.height() * i / n, r.width(), r.height() * (i + 1) / n - r.height() * i / n);
        else
            okna[i]->setGeometry(r.width() * i / n, 0, r.width() * (i + 1) / n - r.width() * i / n, r.height());
    }
}

void TMenuGlowne::wypelnijMenuOkien()
{
    QMenu* okna = Menu(QStringLiteral("mOkna"));
    for (QAction* a : okna->actions())
        if (a->property(kOknoPotomne).toBool())
            okna->removeAction(a), a->deleteLater();
    QMdiArea* obszar = mdi();
    if (!obszar || obszar->subWindowList().isEmpty())
        return;
    okna->addSeparator()->setProperty(kOknoPotomne, true);
    int i = 0;
    for (QMdiSubWindow* w : obszar->subWindowList()) {
        QAction* a = okna->addAction(QStringLiteral("&%1 %2").arg(++i).arg(w->windowTitle()));
        a->setProperty(kOknoPotomne, true);
        a->setCheckable(true);
        a->setChecked(w == obszar->activeSubWindow());
        connect(a, &QAction::triggered, obszar, [obszar, w] { obszar->setActiveSubWindow(w); });
    }
}

TMenuGlowne* ZainstalujMenuGlowne(QMainWindow* okno)
{
    auto* menu = new TMenuGlowne(okno);
    const QString wlasciciel = QStringLiteral("menu_ui");
    UslugiMenu.UlozOkna.wypelnij(wlasciciel, [menu](int sposob) { menu->UlozOkna(sposob); });
    UslugiMenu.UstawTytul.wypelnij(wlasciciel, [menu](const QString& nazwa, const QString& tytul) {
        if (QAction* a = menu->Akcja(nazwa))
            a->setText(tytul);
    });
    UslugiMenu.IndeksObrazka.wypelnij(wlasciciel,
                                      [menu](const QString& nazwa) { return IndeksObrazkaAkcji(menu->Akcja(nazwa)); });
    UslugiMenu.OdswiezOknaPotomne.wypelnij(wlasciciel, [menu] {
        if (auto* obszar = qobject_cast<QMdiArea*>(static_cast<QMainWindow*>(menu->parent())->centralWidget()))
            for (QMdiSubWindow* w : obszar->subWindowList()) {
                w->update();
                if (w->widget())
                    w->widget()->update();
            }
    });
    return menu;
}

} // namespace qx
