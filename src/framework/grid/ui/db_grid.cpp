// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/db_grid.h"
#include "core/settings/ini_options.h"
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>

namespace qx {

QString TQXDBGrid::IniFileName;

namespace {

// Lines in the class-wide colours: odd and even lines each a gradient from
// the top left to the bottom right, the selection in the colour of a focused
// or an unfocused grid.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool odd = index.row() % 2 == 0;   // the first line is line 1
        QLinearGradient gradient(opt.rect.topLeft(), opt.rect.bottomRight());
        gradient.setColorAt(0, TQXDBGrid::KolorWindows(odd ? OpcjeIni.BrowserLiniaNieparzysta
                                                           : OpcjeIni.BrowserLiniaParzysta));
        gradient.setColorAt(1, TQXDBGrid::KolorWindows(odd ? OpcjeIni.BrowserLiniaNieparzysta2
                                                           : OpcjeIni.BrowserLiniaParzysta2));
        opt.backgroundBrush = QBrush(gradient);
        const QColor active = TQXDBGrid::KolorWindows(OpcjeIni.BrowserAktywneZaznaczenie);
        const QColor inactive = TQXDBGrid::KolorWindows(OpcjeIni.BrowserNieaktywneZaznaczenie);
        opt.palette.setColor(QPalette::Active, QPalette::Highlight, active);
        opt.palette.setColor(QPalette::Inactive, QPalette::Highlight, inactive);
        const QColor& h = (opt.state & QStyle::State_Active) ? active : inactive;
        opt.palette.setColor(QPalette::HighlightedText, h.lightness() < 128 ? Qt::white : Qt::black);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        const auto* grid = qobject_cast<const TQXDBGrid*>(widget);
        if (style && grid && grid->OnDrawCell) {
            // The background first, then the window's picture, then the text
            // the window left.
            QString text = opt.text;
            opt.text.clear();
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            grid->OnDrawCell(index, painter, opt.rect, text);
            if (!text.isEmpty()) {
                opt.text = text;
                const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
                painter->save();
                painter->setPen(opt.palette.color((opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                       : QPalette::Text));
                painter->setFont(opt.font);
                painter->drawText(textRect.adjusted(2, 0, -2, 0), int(opt.displayAlignment),
                                  opt.fontMetrics.elidedText(text, opt.textElideMode, textRect.width() - 4));
                painter->restore();
            }
        } else if (style) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
    }
};

// One row of a list's values as a model of its own, so that the cell hook
// sees a cell of a row read for print as it sees a painted one: its text and
// its raw value (ValueRole).
class ShownRow final : public QAbstractTableModel {
public:
    explicit ShownRow(const BrowseModel& list) : list_(list) {}
    void SetValues(const QVariantList* values) { values_ = values; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : list_.columnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = values_ ? values_->value(index.column()) : QVariant();
        if (role == BrowseModel::ValueRole)
            return value;
        return role == Qt::DisplayRole ? QVariant(list_.DisplayText(index.column(), value)) : QVariant();
    }

private:
    const BrowseModel& list_;
    const QVariantList* values_ = nullptr;
};

} // namespace

QString TQXDBGrid::ShownText(int column, const QVariantList& values) const
{
    if (!model_)
        return {};
    QString text = model_->DisplayText(column, values.value(column));
    if (!OnDrawCell)
        return text;
    if (!shownRow_)
        shownRow_ = std::make_unique<ShownRow>(*model_);
    auto& row = static_cast<ShownRow&>(*shownRow_);
    row.SetValues(&values);
    // Only the text is asked: no painter, nothing drawn.
    OnDrawCell(row.index(0, column), nullptr, QRect(), text);
    row.SetValues(nullptr);
    return text;
}

QColor TQXDBGrid::KolorWindows(int colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TQXDBGrid::TQXDBGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new LineDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    horizontalHeader()->setFixedHeight(18);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                if (!model_ || !model_->IsOpen())
                    return;
                clearLocator();
                if (model_->SortLater(column, order)) {
                    arrivalId_.reset();
                    topId_.reset();
                    topRow_.reset();
                    showBusy();
                    return;
                }
                const auto id = CurrentId();
                model_->sort(column, order);
                goToRow(id ? model_->MoveToId(*id) : 0);
                rowsEvent();
                model_->CountRowsLater();
            });
    applyColours();
}

TQXDBGrid::~TQXDBGrid() = default;

void TQXDBGrid::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, KolorWindows(OpcjeIni.BrowserTlo));
    setPalette(p);
}

void TQXDBGrid::SetDataSet(TQXADODataSet* dataSet)
{
    dataSet_ = dataSet;
    auto* old = model_;
    shownRow_.reset();
    model_ = dataSet ? new BrowseModel(*dataSet, this) : nullptr;
    setModel(model_);
    delete old;
    layoutLoaded_ = false;
    if (model_) {
        model_->SetSearch(intuitive_, {});
        connect(model_, &BrowseModel::MarksChanged, this, &TQXDBGrid::ChangeCheckState);
        // A reopened list gets its header back at the default widths.
        connect(model_, &QAbstractItemModel::modelReset, this, [this] { PoszerzDoNaglowkow(); });
        connect(model_, &BrowseModel::RowsSettled, this, &TQXDBGrid::RowsCounted);
        connect(model_, &BrowseModel::SortTopArrived, this, [this] {
            // The first screen of the new order at once, on the record the
            // click was on when it is among it.
            const auto id = arrivalId_ ? arrivalId_ : CurrentId();
            if (const auto row = model_->TakeArrivedTop(id)) {
                topId_ = id;
                topRow_ = *row;
                goToRow(*row);
                rowsEvent();
            }
            showBusy();
        });
        connect(model_, &BrowseModel::SortArrived, this, [this] {
            // The record asked for, else the one current now, stays current
            // in the order read; gone, the row that stands where it stood.
            // After the first screen the record the click was on, unless the
            // user moved since.
            const int before = currentIndex().isValid() ? currentIndex().row() : 0;
            const bool unmoved = topRow_ && currentIndex().isValid() && before == *topRow_;
            const bool byId = arrivalId_.has_value();
            const auto id = byId ? arrivalId_ : unmoved ? topId_ : CurrentId();
            if (model_->TakeArrivedSort()) {
                arrivalId_.reset();
                topId_.reset();
                topRow_.reset();
                int row = id ? model_->MoveToId(*id) : 0;
                if (row < 0)
                    row = byId ? 0 : std::min(before, model_->rowCount() - 1);
                goToRow(row);
                rowsEvent();
                model_->CountRowsLater();
            }
            showBusy();
        });
        connect(model_, &BrowseModel::TextArrived, this, [this] {
            if (const auto row = model_->TakeArrivedText()) {
                goToRow(*row);
                model_->CountRowsLater();
            }
            showBusy();
        });
    }
    showBusy();
}

QString TQXDBGrid::LayoutName() const
{
    return layoutName_.isEmpty() ? objectName() : layoutName_;
}

void TQXDBGrid::goToRow(int row)
{
    if (!model_ || model_->rowCount() == 0 || row < 0) {
        if (model_ && model_->rowCount() > 0 && !currentIndex().isValid())
            row = 0;
        else
            return;
    }
    int column = currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndex(0);
    if (column < 0)
        column = 0;
    const QModelIndex index = model_->index(row, column);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void TQXDBGrid::rowsEvent()
{
    if (model_ && model_->rowCount() > 0)
        emit HaveRows();
    else
        emit DontHaveRows();
}

void TQXDBGrid::Init(qint64 id)
{
    if (!model_)
        return;
    model_->Open();
    if (!layoutLoaded_) {
        PoszerzDoNaglowkow();
        Load();
        layoutLoaded_ = true;
    }
    goToRow(id != 0 ? model_->MoveToId(id) : 0);
    rowsEvent();
    // The first screen first; the scroll bar gets the whole list when the
    // count comes back from the background.
    model_->CountRowsLater();
}

void TQXDBGrid::RefreshIt()
{
    if (!model_)
        return;
    if (!model_->IsOpen()) {
        Init();
        return;
    }
    if (model_->RefreshLater()) {
        arrivalId_.reset();
        showBusy();
        return;
    }
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    goToRow(model_->RefreshAt(current));
    rowsEvent();
    model_->CountRowsLater();
}

void TQXDBGrid::RefreshOnID(qint64 id)
{
    if (!model_)
        return;
    if (model_->IsOpen() && model_->RefreshLater()) {
        arrivalId_ = id;
        showBusy();
        return;
    }
    goToRow(model_->RefreshAtId(id));
    rowsEvent();
    model_->CountRowsLater();
}

void TQXDBGrid::Stop()
{
    if (model_)
        model_->Close();
    showBusy();   // a sort or locate on its way went with the list
}

bool TQXDBGrid::Locate(const QString& text)
{
    if (!model_ || !model_->IsOpen())
        return false;
    if (intuitive_) {
        model_->SetSearch(true, text);
        RefreshIt();
        return model_->rowCount() > 0;
    }
    const int row = model_->MoveToText(text);
    goToRow(row);
    model_->CountRowsLater();
    return row >= 0;
}

void TQXDBGrid::LocateLater(const QString& text)
{
    if (!model_ || !model_->IsOpen())
        return;
    if (intuitive_ || !model_->MoveToTextLater(text))
        Locate(text);
    showBusy();
}

bool TQXDBGrid::Busy() const
{
    return model_ && model_->Busy();
}

void TQXDBGrid::showBusy()
{
    const bool busy = Busy();
    if (!busy) {
        if (busyBar_)
            busyBar_->hide();
        viewport()->unsetCursor();
        return;
    }
    if (!busyBar_) {
        busyBar_ = new QProgressBar(this);
        busyBar_->setRange(0, 0);   // no measure: it only shows the list is working
        busyBar_->setTextVisible(false);
    }
    const QRect area = viewport()->geometry();
    const int width = std::min(120, area.width());
    busyBar_->setGeometry(area.right() - width, area.bottom() - 12, width, 12);
    busyBar_->show();
    busyBar_->raise();
    viewport()->setCursor(Qt::BusyCursor);
}

bool TQXDBGrid::LocateId(qint64 id)
{
    if (!model_ || !model_->IsOpen())
        return false;
    const int row = model_->MoveToId(id);
    if (row >= 0)
        goToRow(row);
    model_->CountRowsLater();
    return row >= 0;
}

void TQXDBGrid::SetIntuitiveSearch(bool on)
{
    intuitive_ = on;
    if (model_)
        model_->SetSearch(on, on && locator_ ? locator_->text() : QString());
}

void TQXDBGrid::SynchronizeDataSet()
{
    if (model_ && model_->IsOpen() && !currentIndex().isValid() && model_->rowCount() > 0)
        goToRow(0);
}

std::optional<qint64> TQXDBGrid::CurrentId() const
{
    if (!model_ || !currentIndex().isValid())
        return std::nullopt;
    return model_->IdAt(currentIndex().row());
}

QVariant TQXDBGrid::FieldValue(const QString& column) const
{
    if (!model_ || !currentIndex().isValid())
        return {};
    return model_->RowValues(currentIndex().row()).value(model_->ColumnIndex(column));
}

void TQXDBGrid::SetMarking(bool on)
{
    if (model_)
        model_->SetMarking(on);
    viewport()->update();
}

QSet<qint64> TQXDBGrid::MarkedIds() const
{
    return model_ ? model_->MarkedIds() : QSet<qint64>{};
}

void TQXDBGrid::SetMarkedIds(const QSet<qint64>& ids)
{
    if (model_)
        model_->SetMarkedIds(ids);
}

int TQXDBGrid::MarkedCount() const
{
    return model_ ? int(model_->MarkedCount()) : 0;
}

void TQXDBGrid::SelectRecords(int mode, const QString& keyColumn)
{
    if (model_)
        model_->SelectRecords(mode, keyColumn);
}

QString TQXDBGrid::MarkedCondition(const QString& keyExpression) const
{
    return model_ ? model_->MarkedCondition(keyExpression) : QStringLiteral("1=0");
}

QString TQXDBGrid::MarkedInList() const
{
    return model_ ? model_->MarkedInList() : QStringLiteral("0");
}

QString TQXDBGrid::CheckedString() const
{
    return model_ ? model_->CheckedString() : QStringLiteral("(0)");
}

int TQXDBGrid::Position() const
{
    if (!model_ || !model_->RowsCounted() || !currentIndex().isValid())
        return 0;
    return currentIndex().row() + 1;
}

int TQXDBGrid::Total() const
{
    return model_ && model_->IsOpen() && model_->RowsCounted() ? model_->rowCount() : -1;
}

void TQXDBGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_End && (event->modifiers() & Qt::ControlModifier) && model_ && model_->IsOpen()) {
        // The last page by the reverse order, not by counting down to it.
        goToRow(model_->MoveToLast());
        model_->CountRowsLater();
        event->accept();
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (event->key() == Qt::Key_Space && plain && model_ && model_->Marking()) {
        if (const auto id = CurrentId())
            model_->ToggleMark(*id);
        event->accept();
        return;
    }
    if (locator_ && plain) {
        if (event->key() == Qt::Key_Backspace) {
            QString t = locator_->text();
            t.chop(1);
            locator_->setText(t);
            event->accept();
            return;
        }
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            locator_->setText(locator_->text() + text);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TQXDBGrid::mousePressEvent(QMouseEvent* event)
{
    clearLocator();
    QTableView::mousePressEvent(event);
}

void TQXDBGrid::clearLocator()
{
    if (!locator_ || locator_->text().isEmpty())
        return;
    // Cleared without a search: the row the user chose stays current.
    const QSignalBlocker cisza(locator_);
    locator_->clear();
}

void TQXDBGrid::wheelEvent(QWheelEvent* event)
{
    // "Wheel" 2: the wheel moves one record.
    if (OpcjeIni.Wheel == 2 && model_ && model_->rowCount() > 0) {
        const int step = event->angleDelta().y() > 0 ? -1 : 1;
        const int row = currentIndex().isValid() ? currentIndex().row() : 0;
        goToRow(std::clamp(row + step, 0, model_->rowCount() - 1));
        event->accept();
        return;
    }
    QTableView::wheelEvent(event);
}

void TQXDBGrid::focusInEvent(QFocusEvent* event)
{
    applyColours();
    QTableView::focusInEvent(event);
    viewport()->update();
}

void TQXDBGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

} // namespace qx
