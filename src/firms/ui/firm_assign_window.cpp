// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/firm_assign_window.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace qx::firms_ui {

using namespace qx::firms;

// Starts from the generic browser: the query and columns come first, then the editing and
// selection controls are hidden, and then three view buttons and the assign button join the
// toolbar. The view buttons decide the filter, and the current row decides whether assigning is
// enabled.
TFFirmaBAdmin::TFFirmaBAdmin(QWidget* owner) : TFBrowser(owner)
{
    dictionaries_ui::UstawListe(
        *this, {QStringLiteral("FFirmaBAdmin"), QStringLiteral("Przydzielanie firm do programu"),
                QStringLiteral("select ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, PLATNIK_VAT from FIRMA"),
                QStringLiteral("NAZWA"), QStringLiteral("ID_FIRMY"),
                {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa skrócona")},
                 {QStringLiteral("NAZWA_PELNA"), QStringLiteral("Nazwa")},
                 {QStringLiteral("NIP"), QStringLiteral("NIP")},
                 {QStringLiteral("PLATNIK_VAT"), QStringLiteral("VAT"), 30}}});
    UstawTypObiektu(104);
    LBig->setText(QStringLiteral("Przydzielanie firm"));
    dictionaries_ui::UkryjEdycje(*this);
    BSelect->hide();
    QXShortcutSel->hide();
    disconnect(DBGrid, &QAbstractItemView::doubleClicked, this, &TFBrowser::DBGridDblClick);
    // PLATNIK_VAT is stored as a number: non-zero is drawn as a tick, zero or unreadable text as
    // an empty cell.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("PLATNIK_VAT")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };

    auto* pasek = BInsert->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    auto* grupa = new QButtonGroup(this);
    // The view number is used twice: as the group id that idClicked hands to SPrzydzieloneClick,
    // and as the button's position in the toolbar layout.
    const auto przycisk = [&](const QString& tekst, int widok) {
        auto* b = new QToolButton(pasek);
        b->setText(tekst);
        b->setCheckable(true);
        grupa->addButton(b, widok);
        uklad->insertWidget(widok, b);
        return b;
    };
    SPrzydzielone = przycisk(QStringLiteral("Przydzielone"), Przydzielone);
    SNiePrzydzielone = przycisk(QStringLiteral("Nie przydzielone"), NiePrzydzielone);
    SSkasowane = przycisk(QStringLiteral("Skasowane"), Skasowane);
    SNiePrzydzielone->setChecked(true);
    TQXShortcutLabel* l = nullptr;
    BPrzydziel = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Przydziel"), QStringLiteral("Ctrl+P"), 0, l);
    // Taking the close button out and adding it again moves it to the end of the toolbar.
    uklad->removeWidget(BClose);
    uklad->addWidget(BClose);
    // setChecked does not emit idClicked, so the filter of the starting view is set here by hand.
    BrowseDataSet.SqlMainFilter = FiltrPrzydzielania(Widok);
    BPrzydziel->setEnabled(false);

    connect(grupa, &QButtonGroup::idClicked, this, &TFFirmaBAdmin::SPrzydzieloneClick);
    connect(BPrzydziel, &QAbstractButton::clicked, this, &TFFirmaBAdmin::BPrzydzielClick);
    connect(DBGrid, &TQXDBGrid::HaveRows, this, &TFFirmaBAdmin::UstawPrzydziel);
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, &TFFirmaBAdmin::UstawPrzydziel);
}

void TFFirmaBAdmin::UstawPrzydziel()
{
    BPrzydziel->setEnabled(PrzydzielanieDostepne(Widok, DBGrid->CurrentId().has_value()));
}

void TFFirmaBAdmin::SPrzydzieloneClick(int widok)
{
    // The filter must be in place before the refresh, and the button is updated last because it
    // depends on the current row of the refreshed list.
    Widok = widok;
    BrowseDataSet.SqlMainFilter = FiltrPrzydzielania(Widok);
    Odswiez();
    UstawPrzydziel();
}

bool PrzydzielBiezacaFirme(TFBrowser& lista, const QString& prawo)
{
    // The right is checked before the row is read or written. Without a current row or a data
    // module the result is false and no firm is assigned.
    SprawdzUprawnienie(prawo, true, 0);
    lista.DBGrid->SynchronizeDataSet();
    const auto id = lista.DBGrid->CurrentId();
    if (!id || !DataM)
        return false;
    PrzydzielFirme(DataM->EditConnection.Physical(), static_cast<int>(*id));
    lista.DBGrid->RefreshIt();
    return true;
}

void TFFirmaBAdmin::BPrzydzielClick()
{
    dictionaries_ui::Wykonaj([this] {
        if (PrzydzielBiezacaFirme(*this, QStringLiteral("RV.Admin.PrzydzFirm.Przydz")))
            UstawPrzydziel();
    });
}

bool TFFirmaBAdmin::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::KeyPress && w && w->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The modifiers are compared for equality, so Ctrl+Shift+P is not taken. Ctrl+P is
        // consumed even while the button is disabled.
        if (k->modifiers() == Qt::ControlModifier && k->key() == Qt::Key_P) {
            if (BPrzydziel->isEnabled())
                BPrzydziel->click();
            return true;
        }
        // Insert, Delete and F2 stop here whatever the modifiers, so the base filter does not get
        // them.
        if (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete || k->key() == Qt::Key_F2)
            return true;
    }
    return TFBrowser::eventFilter(o, e);
}

void registerFirmAssignWindow(ObjectTypeRegistry& registry)
{
    // The number must match the one given to UstawTypObiektu in the constructor.
    registry.registerListWindow(104, [](QObject* owner) -> QObject* {
        return new TFFirmaBAdmin(qobject_cast<QWidget*>(owner));
    });
}

} // namespace qx::firms_ui
