// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/ui/application_exception.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "vat_ui/registers/register_windows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::vat_ui {

using qx::vat::TWezelRejestrow;

namespace {

// Shows the firm's VAT registers as a tree in a window of its own. FormShow() reads the registers,
// builds the nodes into drzewo_ and has dodaj() copy them recursively into the widget; it can be
// called again to reload. PokazDrzewoRejestrow() opens the window, inside the MDI area if there is
// one, and does the first load. Closing tells the list through Lista to forget the window, which
// then deletes itself. In dodaj() ZnacznikWielokrotny is tested before ZnacznikBrak, so a node
// with both gets the green background.
void dodaj(QTreeWidgetItem* rodzic, QTreeWidget* drzewo, const TWezelRejestrow& w)
{
    auto* el = rodzic ? new QTreeWidgetItem(rodzic, {w.Tekst}) : new QTreeWidgetItem(drzewo, {w.Tekst});
    el->setData(0, Qt::UserRole, w.IdRejestru);
    QFont f = el->font(0);
    f.setBold(w.Znaczniki & qx::vat::ZnacznikPogrubiony);
    el->setFont(0, f);
    const QColor tlo = (w.Znaczniki & qx::vat::ZnacznikWielokrotny) ? QColor(0, 255, 0)
                       : (w.Znaczniki & qx::vat::ZnacznikBrak)      ? QColor(0, 255, 255)
                                                                    : QColor(255, 255, 239);
    el->setBackground(0, tlo);
    const QStyle* s = drzewo->style();
    el->setIcon(0, s->standardIcon(w.Obrazek == qx::vat::ObrazekWezla    ? QStyle::SP_DirIcon
                                   : w.Obrazek == qx::vat::ObrazekBraku ? QStyle::SP_MessageBoxWarning
                                                                        : QStyle::SP_FileIcon));
    for (const TWezelRejestrow& d : w.Dzieci)
        dodaj(el, drzewo, d);
}

} // namespace

TFRejestryTree::TFRejestryTree(QWidget* owner) : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FRejestryTree"));
    setWindowTitle(QStringLiteral("Drzewo Rejestrów"));
    resize(557, 371);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FT = new QTreeWidget(this);
    FT->setObjectName(QStringLiteral("FT"));
    FT->setHeaderHidden(true);
    FT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette tlo = FT->palette();
    tlo.setColor(QPalette::Base, TQXDBGrid::KolorWindows(OpcjeIni.DrzewkoTlo));
    FT->setPalette(tlo);
    v->addWidget(FT, 1);
    auto* dol = new QWidget(this);
    dol->setFixedHeight(43);
    auto* h = new QHBoxLayout(dol);
    h->addStretch(1);
    TQXShortcutLabel* esc = nullptr;
    TQXButton* zamknij = DodajPrzyciskZeSkrotem(dol, h, QStringLiteral("Zamknij"), QStringLiteral("Esc"), Qt::Key_Escape, esc);
    zamknij->setObjectName(QStringLiteral("BClose"));
    connect(zamknij, &QAbstractButton::clicked, this, [this] { close(); });
    v->addWidget(dol);
}

TFRejestryTree::~TFRejestryTree() = default;

// Both the widget and drzewo_ are emptied before the read. If the read fails, the loop below finds
// no nodes and the window stays blank instead of showing old data.
void TFRejestryTree::FormShow()
{
    FT->clear();
    drzewo_.clear();
    if (!DataM)
        return;
    WykonajZKomunikatem([this] {
        auto& c = DataM->EditConnection.Physical();
        const int rodzaj = RodzajEwidencji(AktualnaFirma.Id, 0);
        drzewo_ = qx::vat::ZbudujDrzewoRejestrow(qx::vat::WczytajRejestryDrzewa(c, AktualnaFirma.Id), rodzaj);
    });
    for (const TWezelRejestrow& w : drzewo_)
        dodaj(nullptr, FT, w);
    // Fresh items start collapsed, so each reload has to expand them again.
    FT->expandAll();
}

// Lista is null when the list was destroyed first, as its destructor clears it.
void TFRejestryTree::closeEvent(QCloseEvent* e)
{
    if (Lista)
        Lista->ZapomnijDrzewo();
    QDialog::closeEvent(e);
}

// Buttons with a shortcut get the key first, so Escape presses the close button and goes through
// close() and closeEvent(). QDialog's own handling of Escape calls reject() instead.
void TFRejestryTree::keyPressEvent(QKeyEvent* e)
{
    int klawisz = e->key();
    if (TQXShortcutLabel::ScanButtons(this, klawisz, e->modifiers()))
        return;
    QDialog::keyPressEvent(e);
}

TFRejestryTree* PokazDrzewoRejestrow(QWidget* wlasciciel)
{
    // No parent is given when an MDI area exists, because addSubWindow() puts the dialog into a
    // subwindow that then owns it.
    auto* okno = new TFRejestryTree(TFBrowser::ObszarOkien ? nullptr : wlasciciel);
    if (TFBrowser::ObszarOkien) {
        QMdiSubWindow* pod = TFBrowser::ObszarOkien->addSubWindow(okno);
        pod->setAttribute(Qt::WA_DeleteOnClose);
        pod->resize(557, 371);
        pod->show();
    } else {
        okno->show();
    }
    okno->FormShow();
    return okno;
}

} // namespace qx::vat_ui
