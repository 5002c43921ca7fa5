// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/ui/co_nowego.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "shell/info/program_release.h"
#include "shell/info/whats_new.h"
#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QStyle>
#include <algorithm>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace qx {

TFCoNowego* FCoNowego = nullptr;

namespace {

TFCoNowego::OknoZapisu& oknoZapisu()
{
    static TFCoNowego::OknoZapisu box;
    return box;
}

// Captions with <b> and <u> and line breaks, drawn as rich text and wrapped
// to the column.
QString jakoHtml(const QString& caption)
{
    QString html = caption;
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    html.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

class DelegatNotatek : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString caption = opt.text;
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextDocument doc;
        prepare(doc, caption, opt);
        painter->save();
        painter->translate(opt.rect.topLeft() + QPoint(2, 0));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, (opt.state & QStyle::State_Selected)
                                                     ? opt.palette.color(QPalette::HighlightedText)
                                                     : opt.palette.color(QPalette::Text));
        if (const QVariant fg = index.data(Qt::ForegroundRole); fg.isValid()
            && !(opt.state & QStyle::State_Selected))
            context.palette.setColor(QPalette::Text, fg.value<QBrush>().color());
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QTextDocument doc;
        prepare(doc, opt.text, opt);
        return QSize(int(doc.idealWidth()), std::max(30, int(doc.size().height()) + 4));
    }

private:
    static void prepare(QTextDocument& doc, const QString& caption, const QStyleOptionViewItem& opt)
    {
        doc.setDefaultFont(opt.font);
        doc.setHtml(jakoHtml(caption));
        const int width = opt.widget ? opt.widget->width() - opt.rect.left() - 24 : 400;
        doc.setTextWidth(std::max(100, width));
    }
};

void ustawWyglad(QTreeWidgetItem* item, int level, const QFont& base)
{
    const QColor grey(228, 229, 229);
    QFont font = base;
    QColor colour;
    switch (level) {
    case 0: colour = QColor(0, 0, 128); font.setPointSize(11); break;
    case 1: colour = QColor(128, 0, 128); font.setPointSize(10); break;
    case 2: colour = QColor(0, 0, 128); font.setPointSize(9); break;
    case 3: break;
    case 4: colour = QColor(128, 128, 128); font.setPointSize(9); break;
    default: return;
    }
    if (colour.isValid())
        item->setForeground(0, colour);
    item->setFont(0, font);
    item->setBackground(0, grey);
}

void dodajWezly(QTreeWidgetItem* parent, const WezelNotatki& node, int level, const QFont& base)
{
    for (const WezelNotatki& child : node.dzieci) {
        auto* item = new QTreeWidgetItem(parent, QStringList{child.napis});
        ustawWyglad(item, level, base);
        dodajWezly(item, child, level + 1, base);
    }
}

WezelNotatki zDrzewa(const QTreeWidgetItem* item)
{
    WezelNotatki node{item->text(0), {}};
    for (int i = 0; i < item->childCount(); ++i)
        node.dzieci << zDrzewa(item->child(i));
    return node;
}

} // namespace

TFCoNowego::TFCoNowego(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FCoNowego"));
    setWindowTitle(QStringLiteral("Co nowego w programie QX-PeLtO"));
    resize(680, 457);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(89);
    panel1->setStyleSheet(QStringLiteral("#Panel1 { background: rgb(229, 229, 229); }"));
    auto* header = new QVBoxLayout(panel1);
    label1_ = new QLabel(panel1);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setWordWrap(true);
    QFont bold = label1_->font();
    bold.setBold(true);
    label1_->setFont(bold);
    label1_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    header->addWidget(label1_);
    layout->addWidget(panel1);

    ft_ = new QTreeWidget(this);
    ft_->setObjectName(QStringLiteral("FT"));
    ft_->setColumnCount(1);
    ft_->header()->hide();
    ft_->header()->setSectionResizeMode(QHeaderView::Stretch);
    ft_->setWordWrap(true);
    ft_->setUniformRowHeights(false);
    ft_->setItemDelegate(new DelegatNotatek(ft_));
    ft_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ft_, 1);

    auto* panel2 = new QFrame(this);
    panel2->setFixedHeight(41);
    auto* bottom = new QHBoxLayout(panel2);
    cbNiePokazuj_ = new QCheckBox(
        QStringLiteral("Zapoznałem się z treścią informacji - nie pokazuj tego okienka aż do "
                       "zainstalowania następnej wersji programu"),
        panel2);
    cbNiePokazuj_->setChecked(true);
    ok_ = new QPushButton(QStringLiteral("OK"), panel2);
    // No default button: Enter presses OK only while OK has the focus.
    ok_->setAutoDefault(true);
    ok_->setDefault(false);
    bottom->addWidget(cbNiePokazuj_, 1);
    bottom->addWidget(ok_);
    layout->addWidget(panel2);

    menu_ = new QMenu(this);
    QAction* exportAction = menu_->addAction(QStringLiteral("Eksportuj do pliku tekstowego"));
    exportAction->setObjectName(QStringLiteral("mEksportujWezel"));
    connect(exportAction, &QAction::triggered, this, [this] { mEksportujWezelClick(); });
    connect(ft_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = ft_->itemAt(at))
            ft_->setCurrentItem(item);
        menu_->popup(ft_->viewport()->mapToGlobal(at));
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    label1_->setText(NaglowekCoNowego(PobierzWydanieProgramu()));
    ft_->clear();
    const QFont base = ft_->font();
    for (const WezelNotatki& root : DrzewoNotatek()) {
        auto* item = new QTreeWidgetItem(ft_, QStringList{root.napis});
        ustawWyglad(item, 0, base);
        dodajWezly(item, root, 1, base);
    }
    ft_->expandToDepth(0);
}

TFCoNowego::OknoZapisu TFCoNowego::UstawOknoZapisu(OknoZapisu box)
{
    return std::exchange(oknoZapisu(), std::move(box));
}

void TFCoNowego::mEksportujWezelClick()
{
    if (ft_->topLevelItemCount() == 0)
        return;
    QList<WezelNotatki> roots;
    for (int i = 0; i < ft_->topLevelItemCount(); ++i)
        roots << zDrzewa(ft_->topLevelItem(i));
    const QStringList lines = LinieEksportu(roots);
    const QString file = oknoZapisu()
                             ? oknoZapisu()(this)
                             : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz do pliku"));
    if (file.isEmpty())
        return;
    if (!ZapiszLinieEksportu(file, lines))
        PokazKomunikat(KomunikatBleduEksportu(file), QStringLiteral("Uwaga !"), 16);
}

void TFCoNowego::done(int result)
{
    if (result == QDialog::Accepted && cbNiePokazuj_->isVisibleTo(this) && cbNiePokazuj_->isChecked()) {
        try {
            if (DataM)
                ZapiszPrzeczytaneCoNowego(*DataM);
        } catch (const std::exception& e) {
            // Not stored: the window comes again after the next switch.
            ApplicationException(e);
        }
    }
    QDialog::done(result);
}

void TFCoNowego::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace {

void pokaz(QWidget* owner, bool withBox)
{
    TFCoNowego window(owner);
    FCoNowego = &window;
    window.cbNiePokazuj()->setVisible(withBox);
    window.exec();
    FCoNowego = nullptr;
}

} // namespace

void PokazCoNowego(QWidget* owner)
{
    pokaz(owner, false);
}

bool PokazCoNowegoJesliNieprzeczytane(QWidget* owner)
{
    if (!DataM || !CzyPokazacCoNowego(*DataM))
        return false;
    pokaz(owner, true);
    return true;
}

} // namespace qx
