// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolbars/toolbars.h"

#include "core/settings/ini_options.h"
#include "framework/browser/record_list.h"

#include <QDockWidget>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace qx {

namespace {
const char* const kPulpit = "FPanelInformacyjny";

// The list's own height as the dock's first size: the stored one, else two
// rows.
class WidokListyOkien : public QListWidget {
public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override
    {
        return {QListWidget::sizeHint().width(), OpcjeIni.ListaOkienSzerokosc > 0 ? OpcjeIni.ListaOkienSzerokosc : 48};
    }
};
} // namespace

TListaOkien::TListaOkien(QMainWindow* okno, QMdiArea* mdi)
    : QObject(okno), mdi_(mdi), dok_(new QDockWidget(okno)), lista_(new WidokListyOkien(dok_))
{
    setObjectName(QStringLiteral("TListaOkien"));
    dok_->setObjectName(QStringLiteral("Splitter"));
    dok_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dok_->setTitleBarWidget(new QWidget(dok_));
    lista_->setObjectName(QStringLiteral("WindowList"));
    lista_->setMinimumHeight(30);
    lista_->setViewMode(QListView::IconMode);
    lista_->setFlow(QListView::LeftToRight);
    lista_->setIconSize(QSize(16, 16));
    lista_->setMovement(QListView::Static);
    dok_->setWidget(lista_);
    okno->addDockWidget(Qt::BottomDockWidgetArea, dok_);
    if (OpcjeIni.ListaOkienSzerokosc > 0)
        okno->resizeDocks({dok_}, {OpcjeIni.ListaOkienSzerokosc}, Qt::Vertical);
    dok_->setVisible(OpcjeIni.ListaOkienWidoczna);
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* w) { WindowListClick(lista_->row(w)); });
    lista_->installEventFilter(this);
    if (mdi_) {
        connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { Odswiez(); });
        mdi_->viewport()->installEventFilter(this);
    }
}

bool TListaOkien::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The height the user dragged the list to is kept with the settings.
    if (obiekt == lista_ && zdarzenie->type() == QEvent::Resize && lista_->isVisible())
        OpcjeIni.ListaOkienSzerokosc = lista_->height();
    if ((zdarzenie->type() == QEvent::ChildAdded || zdarzenie->type() == QEvent::ChildRemoved) && !zaplanowane_) {
        zaplanowane_ = true;
        QTimer::singleShot(0, this, [this] {
            zaplanowane_ = false;
            Odswiez();
        });
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void TListaOkien::Odswiez()
{
    lista_->clear();
    if (!mdi_)
        return;
    for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        auto* wiersz = new QListWidgetItem(w->windowIcon(), w->windowTitle(), lista_);
        wiersz->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(w)));
        if (w == mdi_->activeSubWindow())
            lista_->setCurrentItem(wiersz);
    }
}

void TListaOkien::WindowListClick(int wiersz)
{
    QListWidgetItem* w = lista_->item(wiersz);
    auto* okno = w ? qobject_cast<QMdiSubWindow*>(w->data(Qt::UserRole).value<QObject*>()) : nullptr;
    if (!okno)
        return;
    okno->show();
    // A list window comes maximised with its grid focused.
    if (dynamic_cast<OknoListy*>(okno->widget())) {
        okno->showMaximized();
        mdi_->setActiveSubWindow(okno);
        okno->widget()->setFocus();
        if (QWidget* siatka = okno->widget()->focusProxy())
            siatka->setFocus();
    } else {
        mdi_->setActiveSubWindow(okno);
        okno->setFocus();
    }
}

int TListaOkien::Wysokosc() const
{
    return lista_->height();
}

void UsunOknaZListyOkien(QMdiArea* mdi)
{
    if (!mdi)
        return;
    for (QMdiSubWindow* w : mdi->subWindowList()) {
        if (!w->widget() || w->widget()->objectName() == QLatin1String(kPulpit))
            continue;
        if (auto* lista = dynamic_cast<OknoListy*>(w->widget()))
            RemoveFromWindowList(lista);
    }
}

} // namespace qx
