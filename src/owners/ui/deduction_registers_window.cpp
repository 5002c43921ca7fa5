// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/deduction_registers_window.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/export_browser.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include "owners/deduction_catalogue.h"
#include "owners/deduction_items.h"
#include "owners/owner_record.h"
#include "owners_ui/deduction_item_form.h"
#include "owners_ui/lump_sum_window.h"
#include "reports/print_report.h"
#include "search_ui/properties_frame.h"
#include "shell/context/working_period.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::owners_ui {

// Shows an owner's deduction registers as a tree with the items of the selected register in a grid
// beside it. Pokaz picks and fills the tree; selecting a node sets IdEwidencji in ProTreeChanging,
// and UstawFiltr turns that, the owner and the year button into the grid's condition. The window
// works in two modes: browsing, where this pointer holds the one open window until its destructor
// clears it, and a modal mode limited to one register with the tree hidden. Adding and editing go
// through TFEwidencja, which needs the register's id handed over first.
TFEwidencjaB* FEwidencjaB = nullptr;

namespace {

// Written by przygotujDrzewo on column 0 of the tree. The value is a register's id, or
// GrupaEwidencji for a node that is not a register.
constexpr int RolaIdEwidencji = Qt::UserRole + 1;
// The label's ending drawn in red (empty for none).
constexpr int RolaCzerwonegoZakonczenia = Qt::UserRole + 2;
// The tree wraps its long labels.
constexpr int RolaZawijania = Qt::UserRole + 3;

// A label with its red ending, wrapped to the column's width where the tree
// wraps; a plain label as the style draws it.
class DelegatEtykiety final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& i) const override
    {
        if (!wlasny(i)) {
            QStyledItemDelegate::paint(p, option, i);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, i);
        // With the text removed the style draws only the row's background, selection and focus;
        // the label itself is drawn below by the text document.
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* styl = w ? w->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const QRect r = styl->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
        QTextDocument d;
        przygotuj(d, i, option, r.width());
        QAbstractTextDocumentLayout::PaintContext kontekst;
        kontekst.palette = o.palette;
        // A selected row needs the highlighted text colour to stand out from the selection's
        // background. The red ending keeps its own colour from the HTML.
        kontekst.palette.setColor(QPalette::Text, o.palette.color((o.state & QStyle::State_Selected)
                                                                      ? QPalette::HighlightedText
                                                                      : QPalette::Text));
        p->save();
        // The document draws from (0, 0), so the painter is moved to the text rectangle and the
        // clip is given in the moved coordinates: a rectangle at (40, 20) sized 200 by 36 clips to
        // (0, 0, 200, 36).
        p->translate(r.topLeft());
        p->setClipRect(r.translated(-r.topLeft()));
        d.documentLayout()->draw(p, kontekst);
        p->restore();
    }

    // Works out the height a wrapped label needs. The width comes from szerokosc, as the row has
    // not been laid out yet, and the result is at least the size the style asks for.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& i) const override
    {
        const QSize zwykly = QStyledItemDelegate::sizeHint(option, i);
        if (!wlasny(i))
            return zwykly;
        QTextDocument d;
        przygotuj(d, i, option, szerokosc(option, i));
        return {std::max(zwykly.width(), int(d.idealWidth())), std::max(zwykly.height(), int(d.size().height()))};
    }

private:
    // Tells whether a row is drawn through the text document. paint and sizeHint both ask here, so
    // a row is measured the same way it is drawn.
    static bool wlasny(const QModelIndex& i)
    {
        return i.data(RolaZawijania).toBool() || !i.data(RolaCzerwonegoZakonczenia).toString().isEmpty();
    }
    // The text's room in the column: the viewport less the node's indent.
    static int szerokosc(const QStyleOptionViewItem& option, const QModelIndex& i)
    {
        const auto* drzewo = qobject_cast<const QTreeView*>(option.widget);
        // With -1 no width is known, and przygotuj then leaves the text unwrapped.
        if (!drzewo)
            return -1;
        // A top-level node already counts as one step of indentation. With a viewport of 400 and
        // an indentation of 20, a second-level node gets 400 - 2 * 20 - 8 = 352; a very deep one
        // still gets 80.
        int glebokosc = 1;
        for (QModelIndex r = i.parent(); r.isValid(); r = r.parent())
            ++glebokosc;
        return std::max(80, drzewo->viewport()->width() - glebokosc * drzewo->indentation() - 8);
    }
    static void przygotuj(QTextDocument& d, const QModelIndex& i, const QStyleOptionViewItem& option, int szer)
    {
        const QString tekst = i.data(Qt::DisplayRole).toString();
        const QString koniec = i.data(RolaCzerwonegoZakonczenia).toString();
        // The label already contains its red ending, so that many characters are cut from the end
        // and added again in a red span. Both parts are escaped, as an ampersand or angle bracket
        // in a label would otherwise be read as markup.
        QString html = tekst.left(tekst.size() - koniec.size()).toHtmlEscaped();
        if (!koniec.isEmpty())
            html += QStringLiteral("<span style=\"color:#ff0000\">") + koniec.toHtmlEscaped()
                    + QStringLiteral("</span>");
        d.setDefaultFont(option.font);
        d.setDocumentMargin(1);
        d.setHtml(html);
        if (i.data(RolaZawijania).toBool() && szer > 0)
            d.setTextWidth(szer);
    }
};

// The locked-period check's view of the items grid.
class ZaznaczonePozycje final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczonePozycje(TQXDBGrid* siatka) : siatka_(siatka) {}
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    // Not owned; the grid has to outlive this object.
    TQXDBGrid* siatka_;
};

qx::db::Connection& polaczenieEwidencji()
{
    return DataM->EditConnection.Physical();
}

bool czyLiniowy()
{
    return owners::RV_U_LINIOWY_PD(polaczenieEwidencji(), AktualnyUdzialowiec.Id, OkresRoboczy.Rok) != 0;
}

// The template types (1 PIT-5, 9 PIT-5L) of the owner's declarations of the
// year; a failing read counts as none.
QList<int> typyDeklaracji(int rok)
{
    QList<int> typy;
    try {
        const qx::db::StatementsMayFail mayFail;
        qx::db::Result r = polaczenieEwidencji().exec(
            QStringLiteral("select distinct w.typ from rv_deklaracja d join rv_wzorzec_deklaracji w on w.id = d.id_wzorca"
                           " where w.typ in (1, 9) and d.miesiac_rok between ? and ? and d.id_udzialowca = ?"),
            qx::db::Params(QVariantList{QDate(rok, 1, 1), QDate(rok, 12, 31), AktualnyUdzialowiec.Id}));
        for (; !r.eof(); r.next())
            typy << r.value(0).toInt();
    } catch (const std::exception&) {
        // Rows read before the failure are dropped, so the caller gets either the full list or an
        // empty one.
        typy.clear();
    }
    return typy;
}

// Runs the action of a button or menu entry and shows a thrown EMessOut as a message. Qt does not
// support exceptions leaving a slot, so actions that can refuse by throwing are connected through
// here. Other exception types pass on.
void wykonaj(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EMessOut& e) {
        PokazEMessOut(e);
    }
}

} // namespace

TFEwidencjaB::TFEwidencjaB(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FEwidencjaB"));
    setWindowTitle(QStringLiteral("Ewidencje"));
    setMinimumWidth(650);
    auto* uklad = new QVBoxLayout(this);
    auto* rokPanel = new QHBoxLayout;
    BRokFiltruj = new QToolButton(this);
    BRokFiltruj->setObjectName(QStringLiteral("BRokFiltruj"));
    BRokFiltruj->setCheckable(true);
    BRokFiltruj->setText(QStringLiteral("F9"));
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko aktualny rok (data odliczenia) <F9>"));
    BRokFiltruj->setShortcut(QKeySequence(Qt::Key_F9));
    lbInfo = new QLabel(this);
    lbInfo->setObjectName(QStringLiteral("lbInfo"));
    QFont f = lbInfo->font();
    f.setBold(true);
    lbInfo->setFont(f);
    lbInfo->hide();
    BWlasciwosciObiektu = new QToolButton(this);
    BWlasciwosciObiektu->setObjectName(QStringLiteral("BWlasciwosciObiektu"));
    BWlasciwosciObiektu->setCheckable(true);
    BWlasciwosciObiektu->setText(QStringLiteral("i"));
    BWlasciwosciObiektu->setToolTip(QStringLiteral("Pokaż właściwości dokumentu"));
    rokPanel->addWidget(BRokFiltruj);
    rokPanel->addWidget(BWlasciwosciObiektu);
    rokPanel->addStretch(1);
    rokPanel->addWidget(lbInfo);
    uklad->addLayout(rokPanel);
    auto* splitter = new QSplitter(this);
    Drzewo = new QTreeWidget(splitter);
    Drzewo->setObjectName(QStringLiteral("Drzewo"));
    Drzewo->setHeaderHidden(true);
    Drzewo->setMinimumWidth(400);
    Drzewo->setItemDelegate(new DelegatEtykiety(Drzewo));
    // Wrapped labels take their height from the width: laid out again as it
    // changes.
    Drzewo->setUniformRowHeights(false);
    // The filter sits on the viewport, because the labels wrap to the viewport's width and it is
    // the viewport that gets the matching resize event.
    Drzewo->viewport()->installEventFilter(this);
    DBGrid = new TQXDBGrid(splitter);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    BrowseDataSet.SqlSource =
        QStringLiteral("select id, data, data_odliczenia, opis, kwota, POZYCJA_W_PITO from rv_pozycja_ewidencji");
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = QStringLiteral("data");
    BrowseDataSet.SqlMainFilter = QStringLiteral("id_ewidencji = -1");
    DBGrid->SetDataSet(&BrowseDataSet);
    if (BrowseModel* m = DBGrid->Model()) {
        m->SetCaption(QStringLiteral("data"), QStringLiteral("Data"));
        m->SetCaption(QStringLiteral("data_odliczenia"), QStringLiteral("Rok/Miesiąc odliczenia"));
        m->SetCaption(QStringLiteral("opis"), QStringLiteral("Opis"));
        m->SetCaption(QStringLiteral("kwota"), QStringLiteral("Kwota"));
        m->SetCaption(QStringLiteral("POZYCJA_W_PITO"), QStringLiteral("Powiązanie z PIT/O lub PIT/D"));
        m->SetKind(QStringLiteral("data"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("kwota"), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("POZYCJA_W_PITO"), BrowseModel::Kind::Integer);
    }
    // The deduction column shows the year of an annual item, else year/month.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        BrowseModel* m = DBGrid->Model();
        if (m && i.column() == m->ColumnIndex(QStringLiteral("data_odliczenia")) && !tekst.isEmpty())
            tekst = owners::TekstOkresuOdliczenia(i.data(BrowseModel::ValueRole).toDate());
    };
    lista_ = std::make_unique<SiatkaListy>(DBGrid);
    FrWlasciwosciObiektu = new search_ui::TFrWlasciwosciObiektu(splitter);
    FrWlasciwosciObiektu->Polaczenie = []() -> qx::db::Connection& { return DataM->BrowseConnection.Physical(); };
    FrWlasciwosciObiektu->hide();
    // The three were created as children of the splitter; adding them again in this order fixes
    // their places from left to right.
    splitter->addWidget(Drzewo);
    splitter->addWidget(DBGrid);
    splitter->addWidget(FrWlasciwosciObiektu);
    BrowserMenu = new QMenu(this);
    mKolumny = BrowserMenu->addAction(QStringLiteral("Konfiguracja kolumn"), this,
                                      [this] { wykonaj([this] { mKolumnyClick(); }); });
    EksportujWidok1 = BrowserMenu->addAction(QStringLiteral("Eksportuj Widok"), this,
                                             [this] { wykonaj([this] { EksportujWidok1Click(); }); });
    mDrukuj = BrowserMenu->addAction(QStringLiteral("Drukuj widok"), this,
                                     [this] { wykonaj([this] { mDrukujClick(); }); });
    DBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { BrowserMenu->popup(DBGrid->viewport()->mapToGlobal(p)); });
    uklad->addWidget(splitter, 1);
    LOpis = new QLabel(this);
    LOpis->setObjectName(QStringLiteral("LOpis"));
    LOpis->setWordWrap(true);
    uklad->addWidget(LOpis);
    auto* dol = new QWidget(this);
    auto* przyciski = new QHBoxLayout(dol);
    TQXShortcutLabel* l = nullptr;
    BInsert = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("&Dodaj"), QStringLiteral("Ins"), Qt::Key_Insert, l);
    BUpdate = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("&Popraw"), QStringLiteral("F2"), Qt::Key_F2, l);
    BDel = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("&Usuń"), QStringLiteral("Del"), Qt::Key_Delete, l);
    przyciski->addStretch(1);
    BClose = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("Zamknij"), QStringLiteral("Esc"), Qt::Key_Escape, l);
    BInsert->setObjectName(QStringLiteral("BInsert"));
    BUpdate->setObjectName(QStringLiteral("BUpdate"));
    BDel->setObjectName(QStringLiteral("BDel"));
    BClose->setObjectName(QStringLiteral("BClose"));
    // Off until the grid reports rows through HaveRows, connected below; DontHaveRows turns them
    // off again.
    BUpdate->setEnabled(false);
    BDel->setEnabled(false);
    uklad->addWidget(dol);
    connect(BInsert, &QAbstractButton::clicked, this, [this] { wykonaj([this] { BInsertClick(); }); });
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { wykonaj([this] { BUpdateClick(); }); });
    connect(BDel, &QAbstractButton::clicked, this, [this] { wykonaj([this] { BDelClick(); }); });
    connect(BClose, &QAbstractButton::clicked, this, &QDialog::reject);
    // The year button uses clicked, the properties button below uses toggled. setChecked therefore
    // opens the panel by itself when saved settings are read, while for the year button showEvent
    // has to call UstawFiltr.
    connect(BRokFiltruj, &QToolButton::clicked, this, [this] { UstawFiltr(); });
    connect(BWlasciwosciObiektu, &QToolButton::toggled, this, [this] { wykonaj([this] { BWlasciwosciObiektuClick(); }); });
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { wykonaj([this] { DBGridChangeSelection(); }); });
    connect(Drzewo, &QTreeWidget::currentItemChanged, this, [this] { ProTreeChanging(); });
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (BUpdate->isEnabled())
            wykonaj([this] { BUpdateClick(); });
    });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] {
        BUpdate->setEnabled(true);
        BDel->setEnabled(true);
    });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] {
        BUpdate->setEnabled(false);
        BDel->setEnabled(false);
    });
}

TFEwidencjaB::~TFEwidencjaB()
{
    // A window opened by WywolajEwidencjeOdliczen is not the one in FEwidencjaB, so it must not
    // clear the pointer when it goes.
    if (FEwidencjaB == this)
        FEwidencjaB = nullptr;
}

QString TFEwidencjaB::WybierzDrzewo(int tryb)
{
    const int sposob = AktualnyUdzialowiec.SposobRozliczania;
    const int rok = OkresRoboczy.Rok;
    if (tryb > 0)
        return owners::DrzewoWyboru(sposob, czyLiniowy(), tryb);
    // The conditions come before czyLiniowy so that the database is asked only where the answer
    // counts: not for settlement method 2 and not for years before 2004. The declaration types are
    // read for 2004 alone.
    const bool liniowy = sposob != 2 && rok != 2003 && rok >= 2004 && czyLiniowy();
    return owners::DrzewoPrzegladania(sposob, rok, OkresRoboczy.Miesiac, liniowy,
                                      sposob != 2 && rok == 2004 ? typyDeklaracji(rok) : QList<int>{});
}

bool TFEwidencjaB::eventFilter(QObject* o, QEvent* e)
{
    // The row heights depend on the width, so the tree is laid out again. The event is not
    // consumed here but goes on to the base class.
    if (o == Drzewo->viewport() && e->type() == QEvent::Resize)
        Drzewo->doItemsLayout();
    return QDialog::eventFilter(o, e);
}

// Turns the flat list of nodes, where each has a level, into a tree. Pokaz first makes sure that
// AktywneDrzewo names an existing tree, which this method relies on.
void TFEwidencjaB::przygotujDrzewo()
{
    Drzewo->clear();
    const owners::TDrzewoEwidencji* d = owners::DrzewoEwidencji(AktywneDrzewo);
    // Holds the path to the node added last. For nodes A, B, C, D with levels 0, 1, 1, 0: A gives
    // [A]; B goes under A and gives [A, B]; C also goes under A and takes B's place, giving [A,
    // C]; D is top-level and leaves [D]. The list must therefore have each node after its parent.
    QList<QTreeWidgetItem*> rodzice;
    for (const owners::TWezelEwidencji& w : d->Wezly) {
        auto* element = w.Poziom == 0 || rodzice.isEmpty()
                            ? new QTreeWidgetItem(Drzewo)
                            : new QTreeWidgetItem(rodzice.at(std::min<qsizetype>(w.Poziom, rodzice.size()) - 1));
        element->setText(0, owners::PelnaEtykieta(w));
        element->setData(0, RolaIdEwidencji, w.IdEwidencji);
        if (*w.CzerwoneZakonczenie)
            element->setData(0, RolaCzerwonegoZakonczenia, QString::fromUtf8(w.CzerwoneZakonczenie));
        if (d->ZawijaEtykiety)
            element->setData(0, RolaZawijania, true);
        rodzice.resize(w.Poziom);
        rodzice.append(element);
    }
    Drzewo->expandAll();
}

// Opens the window in one of two ways. A negative tryb shows the browse window without exec; a
// register's id shows just that register and returns when the dialog closes. True means that the
// window was shown, not that data changed; WynikOperacji tells that.
bool TFEwidencjaB::Pokaz(int tryb)
{
    tryb_ = tryb;
    AktywneDrzewo = WybierzDrzewo(tryb);
    if (AktywneDrzewo.isEmpty() || !owners::DrzewoEwidencji(AktywneDrzewo)) {
        PokazKomunikat(QStringLiteral("Brak ewidencji dla tego okresu"), QStringLiteral("Informacja"),
                       MB_ICONWARNING | MB_OK);
        return false;
    }
    const int rok = OkresRoboczy.Rok;
    if (tryb > 0)
        setWindowTitle(QStringLiteral("Składniki deklaracji"));
    else if (AktywneDrzewo == QLatin1String("ProTreeL2004") && (rok == 2005 || rok == 2006))
        setWindowTitle(QStringLiteral("Ewidencje - składniki deklaracji PIT-5L"));
    else if (rok >= 2007 && AktualnyUdzialowiec.SposobRozliczania != 2)
        setWindowTitle(QStringLiteral("Ewidencje - składniki formularza obliczeniowego zaliczki na podatek dochodowy"));
    // The length test tells the plain title from the longer ones set above: "Ewidencje" has 9
    // characters and gets the ending, "Składniki deklaracji" has 20 and stays as it is.
    if (AktualnyUdzialowiec.SposobRozliczania == 1 && windowTitle().size() < 15)
        setWindowTitle(windowTitle() + QStringLiteral(" - składniki deklaracji PIT-5"));
    else if (AktualnyUdzialowiec.SposobRozliczania == 2)
        setWindowTitle(windowTitle() + QStringLiteral(" - odliczenia"));
    przygotujDrzewo();
    if (tryb < 0) {
        Drzewo->setCurrentItem(Drzewo->topLevelItem(0));
        // setCurrentItem emits no change when the item is already the current one, so the grid is
        // brought up to date by a direct call.
        ProTreeChanging();
        PokazWObszarzeOkien(this);
        // Follows the placing of the window, because ramka() can find an MDI frame only once the
        // window has one.
        WczytajPozycje(SekcjaPozycji(0));
        return true;
    }
    for (QTreeWidgetItemIterator i(Drzewo); *i; ++i)
        if ((*i)->data(0, RolaIdEwidencji).toInt() == tryb) {
            Drzewo->setCurrentItem(*i);
            ProTreeChanging();
            Drzewo->hide();
            Drzewo->setEnabled(false);
            WczytajPozycje(SekcjaPozycji(1));
            DBGrid->setFocus();
            exec();
            return true;
        }
    PokazKomunikat(QStringLiteral("Brak takiej ewidencji !"), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    return false;
}

// Switches the grid to the selected node. A register enables the grid and adding, and shows its
// description; a group, or no selection, greys the grid and leaves IdEwidencji at -1, which
// BInsertClick turns away.
void TFEwidencjaB::ProTreeChanging()
{
    if (AktywneDrzewo.isEmpty())
        return;
    IdEwidencji = -1;
    QTreeWidgetItem* w = Drzewo->currentItem();
    const int id = w ? w->data(0, RolaIdEwidencji).toInt() : owners::GrupaEwidencji;
    QPalette p = DBGrid->palette();
    if (id != owners::GrupaEwidencji) {
        p.setColor(QPalette::Base, QColor(255, 255, 239));
        DBGrid->setEnabled(true);
        IdEwidencji = id;
        Tex q(QStringLiteral("select opis from RV_ewidencja where id = ?"), qx::db::Params(QVariantList{id}));
        LOpis->setText(q.Eof() ? QString() : q.Field(0).AsString());
        BInsert->setEnabled(true);
    } else {
        p.setColor(QPalette::Base, QColor(238, 238, 238));
        DBGrid->setEnabled(false);
        LOpis->clear();
        BInsert->setEnabled(false);
    }
    DBGrid->setPalette(p);
    UstawFiltr();
}

void TFEwidencjaB::UstawFiltr()
{
    QString filtr = QStringLiteral("id_udzialowca = :udzialowiecEwidencji and id_ewidencji = :ewidencja");
    // Assigning the whole set drops odRoku and doRoku left from an earlier call with the year
    // button down, so the parameters match the condition being built.
    BrowseDataSet.Parameters = {{QStringLiteral("udzialowiecEwidencji"), AktualnyUdzialowiec.Id},
                                {QStringLiteral("ewidencja"), IdEwidencji}};
    if (BRokFiltruj->isChecked()) {
        filtr += QStringLiteral(" and data_odliczenia between :odRoku and :doRoku");
        BrowseDataSet.Parameters.insert(QStringLiteral("odRoku"), QDate(OkresRoboczy.Rok, 1, 1));
        BrowseDataSet.Parameters.insert(QStringLiteral("doRoku"), QDate(OkresRoboczy.Rok, 12, 31));
        lbInfo->hide();
    } else {
        // Without the year limit the grid can mix years, so the label shows those the procedure
        // returns for this owner and settlement method.
        QList<int> lata;
        Tex q(QStringLiteral("exec RV_LataDanegoOpodatkowania ?, ?"),
              qx::db::Params(QVariantList{AktualnyUdzialowiec.Id, AktualnyUdzialowiec.SposobRozliczania}));
        for (; !q.Eof(); q.Next())
            lata << q.Field(0).AsInteger();
        lbInfo->setText(owners::TekstFiltraLat(lata));
        lbInfo->show();
    }
    BrowseDataSet.SqlMainFilter = filtr;
    if (DBGrid->Active())
        DBGrid->RefreshIt();
    else
        DBGrid->Init();
}

void TFEwidencjaB::BInsertClick()
{
    if (IdEwidencji <= 0)
        return;
    // TFEwidencja::PrepareForm reads the register from here for a new item, so it must be set
    // before AddRecord.
    KontekstOkna = IdEwidencji;
    DBGrid->Tag = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? 0 : 1;
    WynikOperacji = !AddRecord(*DataM, TypPozycjiEwidencji, lista_.get(), nullptr, true, false).isEmpty();
    if (Drzewo->isEnabled())
        Drzewo->setFocus();
    else
        DBGrid->setFocus();
}

void TFEwidencjaB::BUpdateClick()
{
    // An edit does not read KontekstOkna, so the register is handed to the form through this
    // variable before EditRecord.
    IdBiezacejEwidencji = IdEwidencji;
    WynikOperacji = EditRecord(*DataM, TypPozycjiEwidencji, lista_.get(), nullptr, true, QString(), false);
    DBGrid->setFocus();
}

void TFEwidencjaB::BDelClick()
{
    ZaznaczonePozycje zaznaczone(DBGrid);
    // Comes before DeleteRecord, so that a refusal thrown here leaves the rows in place.
    SprawdzBlokadeZaznaczonych(zaznaczone, QStringLiteral("DATA_ODLICZENIA"), QStringLiteral("RV_POZYCJA_EWIDENCJI"),
                               AktualnyUdzialowiec.Id, QStringLiteral("id"), QStringLiteral("id_udzialowca"));
    WynikOperacji = DeleteRecord(*DataM, TypPozycjiEwidencji, lista_.get(), nullptr);
    DBGrid->setFocus();
}

// Keeps the settings of the two modes apart: the section name ends in 0 for browsing and in 1 for
// a single register.
QString TFEwidencjaB::SekcjaPozycji(int trybOkna)
{
    return QStringLiteral("BROW_POS FEwidencjaB ") + QString::number(trybOkna);
}

// Inside an MDI area the sub-window carries the position, size and state, so these have to be read
// and set there and not on the dialog.
QWidget* TFEwidencjaB::ramka()
{
    auto* mdi = qobject_cast<QMdiSubWindow*>(parentWidget());
    return mdi ? static_cast<QWidget*>(mdi) : this;
}

void TFEwidencjaB::WczytajPozycje(const QString& sekcja)
{
    QWidget* r = ramka();
    const int w = UserIni.ReadInteger(sekcja, QStringLiteral("Width"), r->width());
    const int h = UserIni.ReadInteger(sekcja, QStringLiteral("Height"), r->height());
    const int t = UserIni.ReadInteger(sekcja, QStringLiteral("Top"), r->y());
    const int l = UserIni.ReadInteger(sekcja, QStringLiteral("Left"), r->x());
    // Set before the window state, so that a maximised window has these bounds to return to.
    r->setGeometry(l, t, w, h);
    FrWlasciwosciObiektu->UstawStanKategorii(UserIni.ReadString(sekcja, QStringLiteral("ExpandedState"), QStringLiteral("0")));
    // Only a stored 1 acts; checking the button emits toggled, which opens the panel.
    if (UserIni.ReadString(sekcja, QStringLiteral("BWlasciwosciObiektu"), QStringLiteral("0")) == u"1")
        BWlasciwosciObiektu->setChecked(true);
    const int stan = UserIni.ReadInteger(sekcja, QStringLiteral("State"), 0);
    r->setWindowState(stan == 2 ? Qt::WindowMaximized : stan == 1 ? Qt::WindowMinimized : Qt::WindowNoState);
}

void TFEwidencjaB::ZapiszPozycje(const QString& sekcja)
{
    QWidget* r = ramka();
    const int stan = r->isMaximized() ? 2 : r->isMinimized() ? 1 : 0;
    // A maximised window keeps the bounds it had when it was normal.
    if (stan == 0) {
        UserIni.WriteInteger(sekcja, QStringLiteral("Left"), r->x());
        UserIni.WriteInteger(sekcja, QStringLiteral("Top"), r->y());
        UserIni.WriteInteger(sekcja, QStringLiteral("Width"), r->width());
        UserIni.WriteInteger(sekcja, QStringLiteral("Height"), r->height());
    }
    UserIni.WriteInteger(sekcja, QStringLiteral("State"), stan);
    UserIni.WriteString(sekcja, QStringLiteral("BWlasciwosciObiektu"),
                        BWlasciwosciObiektu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    UserIni.WriteString(sekcja, QStringLiteral("ExpandedState"), FrWlasciwosciObiektu->PobierzStanKategorii());
}

void TFEwidencjaB::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Hiding the window and showing it again must not put the saved button states over the user's
    // current ones.
    if (pokazane_)
        return;
    pokazane_ = true;
    // The browse mode's buttons, in either mode; the first list already
    // follows the year button.
    const QString s = SekcjaPozycji(0);
    FrWlasciwosciObiektu->UstawStanKategorii(UserIni.ReadString(s, QStringLiteral("ExpandedState"), QStringLiteral("0")));
    BWlasciwosciObiektu->setChecked(UserIni.ReadString(s, QStringLiteral("BWlasciwosciObiektu"), QStringLiteral("0")) == u"1");
    BRokFiltruj->setChecked(UserIni.ReadInteger(s, QStringLiteral("BRokFiltruj"), 0) != 0);
    wykonaj([this] { UstawFiltr(); });
}

// QDialog's accept and reject both end here. The two buttons go to the browse section in either
// mode, as showEvent reads them from there, while the geometry goes to the mode's own section.
// Saving comes before the base call, which hides the window.
void TFEwidencjaB::done(int r)
{
    const QString s = SekcjaPozycji(0);
    UserIni.WriteString(s, QStringLiteral("BWlasciwosciObiektu"),
                        BWlasciwosciObiektu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    UserIni.WriteString(s, QStringLiteral("BRokFiltruj"), BRokFiltruj->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ZapiszPozycje(SekcjaPozycji(tryb_ > 0 ? 1 : 0));
    QDialog::done(r);
}

void TFEwidencjaB::BWlasciwosciObiektuClick()
{
    if (!BWlasciwosciObiektu->isChecked()) {
        FrWlasciwosciObiektu->hide();
        return;
    }
    DBGrid->SynchronizeDataSet();
    FrWlasciwosciObiektu->show();
    // No current row gives 0, and a negative id is passed without its sign: -15 asks for 15.
    FrWlasciwosciObiektu->PokazObiekt(TypPozycjiEwidencji, std::abs(DBGrid->CurrentId().value_or(0)), false);
}

void TFEwidencjaB::DBGridChangeSelection()
{
    if (BWlasciwosciObiektu->isChecked())
        BWlasciwosciObiektuClick();
}

QString TFEwidencjaB::tytulWidoku() const
{
    return Drzewo->currentItem() ? Drzewo->currentItem()->text(0) : QString();
}

void TFEwidencjaB::mKolumnyClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.PIT5.Konf"));
    ConfigureColumns(*DBGrid);
}

void TFEwidencjaB::EksportujWidok1Click()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.PIT5.DrWid"));
    ExportBrowser(DBGrid, tytulWidoku());
}

// Asks for the same right as the export, so the two are granted together.
void TFEwidencjaB::mDrukujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.PIT5.DrWid"));
    PrintBrowser(DBGrid, tytulWidoku());
}

void PokazEwidencjeOdliczen(qint64 idPozycji)
{
    if (FEwidencjaB) {
        FEwidencjaB->raise();
        FEwidencjaB->activateWindow();
    } else {
        auto* okno = new TFEwidencjaB(nullptr);
        okno->setAttribute(Qt::WA_DeleteOnClose);
        // Stored before Pokaz so that the destructor recognises this window: if Pokaz fails, the
        // delete below also sets FEwidencjaB back to null.
        FEwidencjaB = okno;
        if (!okno->Pokaz(-1)) {
            delete okno;
            return;
        }
    }
    if (idPozycji > 0)
        FEwidencjaB->PokazPozycje(idPozycji);
}

void TFEwidencjaB::PokazPozycje(qint64 idPozycji)
{
    // The owner is part of the condition, so an item of another owner is not found and the window
    // stays as it was.
    Tex q(QStringLiteral("select id_ewidencji from RV_POZYCJA_EWIDENCJI where id = ? and id_udzialowca = ?"),
          qx::db::Params(QVariantList{idPozycji, AktualnyUdzialowiec.Id}));
    if (q.Eof())
        return;
    const int ewidencja = q.Field(0).AsInteger();
    for (QTreeWidgetItemIterator i(Drzewo); *i; ++i)
        if ((*i)->data(0, RolaIdEwidencji).toInt() == ewidencja) {
            Drzewo->setCurrentItem(*i);
            // The grid must show the item's register before LocateId can look for the row. With
            // the year button down, an item deducted in another year is not in that list.
            ProTreeChanging();
            DBGrid->LocateId(idPozycji);
            return;
        }
}

// Opens one register in a modal window and returns WynikOperacji as the last add, edit or delete
// left it. The window is a local object, so idEwidencji has to be positive: for a negative value
// Pokaz does not wait in exec, and the window would be destroyed on return. FEwidencjaB is not
// touched here.
bool WywolajEwidencjeOdliczen(int idEwidencji)
{
    TFEwidencjaB okno(nullptr);
    if (!okno.Pokaz(idEwidencji))
        return false;
    return okno.WynikOperacji;
}

} // namespace qx::owners_ui
