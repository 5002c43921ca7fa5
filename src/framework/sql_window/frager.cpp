// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sql_window/frager.h"

#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

namespace {

constexpr int kGrupaAdministratorow = 1;
constexpr int kPaczka = 256;   // rows read from the cursor at a time

} // namespace

// The rows of one run, read from the forward-only result as the view asks
// for them, so a large answer does not have to be read before it shows.
class FragerModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Open(qx::db::Result result)
    {
        beginResetModel();
        result_ = std::move(result);
        columns_.clear();
        for (int c = 0; c < result_.columnCount(); ++c)
            columns_ << result_.columnName(c);
        rows_.clear();
        open_ = true;
        endResetModel();
        fetchMore({});
    }
    void Close()
    {
        beginResetModel();
        result_ = qx::db::Result();
        columns_.clear();
        rows_.clear();
        open_ = false;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(columns_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        const QVariant& v = rows_[size_t(index.row())][index.column()];
        return v.isNull() ? QVariant() : QVariant(v.toString());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section < columns_.size() ? QVariant(columns_.at(section)) : QVariant();
        return section + 1;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && open_ && !result_.eof();
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!canFetchMore(parent))
            return;
        std::vector<QVariantList> more;
        for (int i = 0; i < kPaczka && !result_.eof(); ++i, result_.next()) {
            QVariantList row;
            for (int c = 0; c < columns_.size(); ++c)
                row << result_.value(c);
            more.push_back(std::move(row));
        }
        if (more.empty())
            return;
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + more.size()) - 1);
        for (auto& r : more)
            rows_.push_back(std::move(r));
        endInsertRows();
    }

private:
    qx::db::Result result_;
    QStringList columns_;
    std::vector<QVariantList> rows_;
    bool open_ = false;
};

TFFrager::TFFrager(QWidget* owner) : TFFormatka(owner), qFrager_(new FragerModel(this))
{
    setObjectName(QStringLiteral("FFrager"));
    setWindowTitle(QStringLiteral("SQL interpreter"));

    LName->clear();
    QPalette red = LName->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    LName->setPalette(red);

    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, Klient);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);
    uklad->addWidget(splitter);

    Panel2 = new QWidget(splitter);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* gora = new QHBoxLayout(Panel2);
    gora->setContentsMargins(0, 0, 0, 0);
    lbZapytania = new QListWidget(Panel2);
    lbZapytania->setObjectName(QStringLiteral("lbZapytania"));
    lbZapytania->setFixedWidth(121);
    mFrager = new QPlainTextEdit(Panel2);
    mFrager->setObjectName(QStringLiteral("mFrager"));
    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedWidth(113);
    spGo = new QToolButton(Panel3);
    spGo->setObjectName(QStringLiteral("spGo"));
    spGo->setAutoRaise(true);
    spGo->setFixedSize(33, 33);
    spGo->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    spGo->move(8, 8);
    gora->addWidget(lbZapytania);
    gora->addWidget(mFrager, 1);
    gora->addWidget(Panel3);
    splitter->addWidget(Panel2);

    DBGrid1 = new QTableView(splitter);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(qFrager_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setSectionsMovable(false);
    splitter->addWidget(DBGrid1);
    splitter->setSizes({73, 300});
    splitter->setStretchFactor(1, 1);

    resize(1034, 479 + Belka->height() + Panel1->height());
    connect(spGo, &QToolButton::clicked, this, [this] { spGoClick(); });
}

TFFrager::~TFFrager() = default;

void TFFrager::spGoClick()
{
    LName->clear();
    try {
        qFrager_->Close();
        const QString text = mFrager->toPlainText();
        if (text.trimmed().isEmpty())
            throw std::runtime_error("empty text");
        if (!DataM)
            throw std::runtime_error("no data module");
        if (!DataM->BrowseConnection.Connected())
            DataM->BrowseConnection.Open();
        qx::db::Result result = DataM->BrowseConnection.Execute(text);
        if (result.columnCount() == 0)
            throw std::runtime_error("no result set");
        qFrager_->Open(std::move(result));
    } catch (...) {
        qFrager_->Close();
        LName->setText(QStringLiteral("Wystąpił błąd"));
        LName->adjustSize();
    }
}

bool UzytkownikJestAdministratorem()
{
    if (!DataM || AktualnyUzytkownik.Id <= 0)
        return false;
    try {
        if (!DataM->BrowseConnection.Connected())
            return false;
        qx::db::Result r = DataM->BrowseConnection.Execute(
            QStringLiteral("select count(*) from RV_grupa_uzytkownik where id_uzytkownika = :uzytkownik "
                           "and id_grupy = :grupa"),
            qx::db::Params(QVariantMap{{QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id},
                                       {QStringLiteral("grupa"), kGrupaAdministratorow}}));
        return !r.eof() && r.value(0).toInt() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void OtworzFrager(QWidget* parent)
{
    if (!UzytkownikJestAdministratorem()) {
        PokazUwage(QStringLiteral("Interpreter SQL jest dostępny tylko dla członków grupy Administratorzy."));
        return;
    }
    TFFrager okno(parent);
    okno.exec();
}

} // namespace qx
