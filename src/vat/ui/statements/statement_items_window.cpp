// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/statements/statement_items_window.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/query_browser.h"
#include "framework/filters/book_conditions.h"
#include "framework/grid/browse_model.h"
#include "framework/browser/document_history.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"
#include "vat/statements/statement_items.h"
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace qx::vat_ui {

// Lists the invoices of the statements for the current firm in a browser without editing, and
// opens the parent statement of the selected row. The constructor does nearly all the work: it
// sets up the query, the columns, the filters and the menu, then leaves running to the base
// browser. Two callbacks come back later, DBGridDrawCell while cells are painted and mPokazClick
// from the menu. The global pointer refers to the window created last and is null once that window
// is destroyed.
TFPozycjeZestawieniaB* FPozycjeZestawieniaB = nullptr;

namespace {

constexpr int TypListyKsiegi = 8;
constexpr int ObrazekBufora = 30;

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The constructor goes through it twice, once to find money columns and once to lay out the
// grid. ID_FIRMY appears under the caption "Bufor" because DBGridDrawCell paints a mark there.
const std::vector<dictionaries_ui::KolumnaListy>& kolumnySiatki()
{
    using K = dictionaries_ui::KolumnaListy;
    static const std::vector<K> k{
        K{QStringLiteral("DATA_ZAPISU"), QStringLiteral("Data"), 0},
        K{QStringLiteral("NR_DOKUMENTU"), QStringLiteral("Nr zestawienia"), 0},
        K{QStringLiteral("KONTRAHENT_NIP"), QStringLiteral("Nr IP kontrahenta"), 0},
        K{QStringLiteral("NR_POZYCJI_ZESTAWIENIA"), QStringLiteral("Nr dokumentu"), 0},
        K{QStringLiteral("ID_FIRMY"), QStringLiteral("Bufor"), 40},
        K{QStringLiteral("V22"), QStringLiteral("V 22%"), 0},
        K{QStringLiteral("N22"), QStringLiteral("N 22%"), 0},
        K{QStringLiteral("V12"), QStringLiteral("V 12%"), 0},
        K{QStringLiteral("N12"), QStringLiteral("N 12%"), 0},
        K{QStringLiteral("N7"), QStringLiteral("N 7%"), 0},
        K{QStringLiteral("V7"), QStringLiteral("V 7%"), 0},
        K{QStringLiteral("N3"), QStringLiteral("N 3%"), 0},
        K{QStringLiteral("V3"), QStringLiteral("V 3%"), 0},
        K{QStringLiteral("N0"), QStringLiteral("N 0%"), 0},
        K{QStringLiteral("N0E"), QStringLiteral("0 Exp"), 0},
        K{QStringLiteral("NZW"), QStringLiteral("ZW"), 0},
        K{QStringLiteral("NNP"), QStringLiteral("NP"), 0},
        K{QStringLiteral("WARTOSC_NETTO"), QStringLiteral("Netto"), 0},
        K{QStringLiteral("WARTOSC_VAT"), QStringLiteral("VAT"), 0},
        K{QStringLiteral("WARTOSC_BRUTTO"), QStringLiteral("Brutto"), 0},
        K{QStringLiteral("N23"), QStringLiteral("N 23%"), 0},
        K{QStringLiteral("V23"), QStringLiteral("V 23%"), 0},
        K{QStringLiteral("N8"), QStringLiteral("N 8%"), 0},
        K{QStringLiteral("V8"), QStringLiteral("V 8%"), 0},
        K{QStringLiteral("N5N"), QStringLiteral("N 5%"), 0},
        K{QStringLiteral("V5N"), QStringLiteral("V 5%"), 0},
    };
    return k;
}

} // namespace

// The firm's id goes into the query parameters here, so a window already open keeps listing the
// firm it was created for.
TFPozycjeZestawieniaB::TFPozycjeZestawieniaB(QWidget* owner) : TFBrowserTree(owner)
{
    FPozycjeZestawieniaB = this;
    setObjectName(QStringLiteral("FPozycjeZestawieniaB"));
    setWindowTitle(QStringLiteral("Pozycje zestawień f-r"));
    LBig->setText(QStringLiteral("Pozycje zestawień f-r"));
    UstawTypObiektu(qx::vat::TypPozycjiZestawienia);
    KolumnaRoku = QStringLiteral("data_zapisu");
    BRokFiltruj->setVisible(true);

    BrowseDataSet.SqlSource = qx::vat::ZrodloPozycjiZestawienia();
    BrowseDataSet.SqlMainFilter = qx::vat::FiltrPozycjiZestawienia();
    const QVariantMap p = qx::vat::ParametryPozycjiZestawienia(AktualnaFirma.Id);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        BrowseDataSet.Parameters.insert(it.key(), it.value());
    BrowseDataSet.SqlOrder = QString::fromLatin1(qx::vat::PorzadekPozycjiZestawienia);
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    if (BrowseModel* m = DBGrid->Model()) {
        // Columns starting with N are net amounts, except the two document numbers, which would
        // otherwise be formatted as money. N22, NZW and N0E pass the test; NR_DOKUMENTU does not.
        // A new net column added to the list is therefore covered without a change here.
        for (const auto& k : kolumnySiatki())
            if (k.kolumna.startsWith(u'N') && k.kolumna != QLatin1String("NR_DOKUMENTU")
                && k.kolumna != QLatin1String("NR_POZYCJI_ZESTAWIENIA"))
                m->SetKind(k.kolumna, BrowseModel::Kind::Money);
        // The VAT and total columns are named one by one, so a new VAT rate has to be added here
        // as well as in kolumnySiatki().
        for (const char* k : {"V22", "V12", "V7", "V3", "V23", "V8", "V5N", "WARTOSC_NETTO", "WARTOSC_VAT",
                              "WARTOSC_BRUTTO"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
    }
    dictionaries_ui::UstawKolumnyListy(DBGrid, kolumnySiatki());
    // The callback captures this window, so the grid must not call it after the window is gone.
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        DBGridDrawCell(index, painter, rect, text);
    };

    // The first and third filters work on the same date column: one offers periods, the other a
    // date.
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCText>(QStringLiteral("nr_dokumentu"), QStringLiteral("Numer dokumentu"), 107);
    Filtry.DodajKomponent<TFCData>(QStringLiteral("data_zapisu"), QStringLiteral("Data zapisu"), 108);

    // Read only: of the buttons only "&Zamknij" stays.
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BUpdate, BDel, BSelect, QXShortcutIns, QXShortcutUpd,
                                                       QXShortcutDel, QXShortcutSel})
        w->hide();
    // Hiding the buttons is not enough, as the same commands exist as actions; a disabled QAction
    // cannot be triggered from a menu or by its shortcut.
    for (QAction* a : {mDodaj, mPopraw, mUsun})
        a->setEnabled(false);

    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mZestawienieSprzedazy = pokaz->addAction(QStringLiteral("Zestawienie sprzedaży "));
    mZestawienieSprzedazy->setObjectName(QStringLiteral("mZestawienieSprzedazy"));
    mPokaz->setMenu(pokaz);
    mPokaz->setVisible(true);
    // The action is passed along as the sender because mPokazClick checks which menu entry it
    // serves.
    connect(mZestawienieSprzedazy, &QAction::triggered, this,
            [this] { dictionaries_ui::Wykonaj([this] { mPokazClick(mZestawienieSprzedazy); }); });
}

// A newer window may have taken over the global pointer; clearing it without the test would lose
// that one.
TFPozycjeZestawieniaB::~TFPozycjeZestawieniaB()
{
    if (FPozycjeZestawieniaB == this)
        FPozycjeZestawieniaB = nullptr;
}

// Does nothing for another sender, an inactive grid or a grid without a current row, so the field
// read below has a row to work on.
void TFPozycjeZestawieniaB::mPokazClick(QObject* sender)
{
    if (sender != mZestawienieSprzedazy || !DBGrid->Active() || !DBGrid->CurrentId())
        return;
    // Brings the data set to the selected row first; otherwise the id could be read from a
    // different row.
    DBGrid->SynchronizeDataSet();
    // ID_ZAPISU holds the id of the statement that owns the invoice, not of the invoice itself,
    // and it becomes the query's "id" parameter.
    const int idZapisu = DBGrid->FieldValue(QStringLiteral("ID_ZAPISU")).toInt();
    OtworzBrowserWgZapytania(TypListyKsiegi, 0, qx::vat::ZapytanieZestawieniaPozycji(),
                             qx::db::Params(QVariantMap{{QStringLiteral("id"), idZapisu}}));
}

// Runs for cells of any column and leaves those outside ID_FIRMY untouched, so they keep their
// normal drawing.
void TFPozycjeZestawieniaB::DBGridDrawCell(const QModelIndex& index, QPainter* painter, const QRect& rect,
                                           QString& text)
{
    const BrowseModel* m = DBGrid->Model();
    if (!m)
        return;
    // The column is looked up by name, so reordering the list in kolumnySiatki() does not move the
    // mark to a wrong column. The value handed to the icon drawing is a minus sign and the current
    // firm's id: firm 7 gives "-7".
    if (index.column() != m->ColumnIndex(QStringLiteral("ID_FIRMY")))
        return;
    // The buffer mark of the history's pictures: the grid's own list has
    // no picture of that number.
    DrawCellIcon(index.column(), true, QStringLiteral("-") + QString::number(AktualnaFirma.Id),
                 ObrazekHistorii(ObrazekBufora), index.column(), painter, rect, text);
}

} // namespace qx::vat_ui
