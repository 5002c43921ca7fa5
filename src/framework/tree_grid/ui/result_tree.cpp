// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/tree_grid/result_tree.h"

#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "framework/dialogs/markup_label.h"
#include "framework/tree_grid/tree_grid_helpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace qx {
namespace {

Qt::Alignment wyrownanie(TypPola typ)
{
    return WyrownanieQt(WyrownanieDlaTypu(typ));
}

// A row that orders itself by the frame's comparison.
class WierszWyniku : public TFlyTreeNode {
public:
    explicit WierszWyniku(const TFrHNTree* ramka) : ramka_(ramka) {}
    bool operator<(const QTreeWidgetItem& inny) const override { return ramka_->FTVCompare(this, &inny) < 0; }

private:
    const TFrHNTree* ramka_;
};

} // namespace

TFrHNTree::TFrHNTree(QWidget* owner)
    : QFrame(owner)
{
    setObjectName(QStringLiteral("FrHNTree"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    auto* naglowek = new QHBoxLayout(Panel1);
    naglowek->setContentsMargins(0, 0, 0, 0);
    mlNaglowek = new TMarkupLabel(Panel1);
    mlNaglowek->setObjectName(QStringLiteral("mlNaglowek"));
    naglowek->addWidget(mlNaglowek);
    uklad->addWidget(Panel1);

    stos_ = new QStackedWidget(this);
    FTV = new TFlyTreeView(stos_);
    FTV->setObjectName(QStringLiteral("FTV"));
    FTV->setFrameShape(QFrame::NoFrame);
    FTV->setRootIsDecorated(false);
    FTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTV->setUniformRowHeights(true);
    FTV->setSortingEnabled(false);
    FTV->header()->setSectionsClickable(true);
    FTV->header()->setSortIndicatorShown(false);
    pnWait = new QLabel(QStringLiteral("Czekaj"), stos_);
    pnWait->setObjectName(QStringLiteral("pnWait"));
    pnWait->setAlignment(Qt::AlignCenter);
    pnWait->setAutoFillBackground(true);
    QPalette kolory = pnWait->palette();
    kolory.setColor(QPalette::Window, FTV->palette().color(QPalette::Base));
    pnWait->setPalette(kolory);
    stos_->addWidget(FTV);
    stos_->addWidget(pnWait);
    stos_->setCurrentWidget(FTV);
    uklad->addWidget(stos_, 1);

    connect(FTV->header(), &QHeaderView::sectionClicked, this, [this](int k) { FTVColumnClick(k); });
}

void TFrHNTree::UstawTypPola(const QString& pole, TypPola typ)
{
    typyPol_.insert(pole.toUpper(), typ);
}

bool TFrHNTree::PanelCzekajNaWierzchu() const
{
    return stos_->currentWidget() == pnWait;
}

TypPola TFrHNTree::TypKolumny(int kolumna) const
{
    return typy_.value(kolumna, TypPola::Tekst);
}

void TFrHNTree::WczytajDane(TDataSet* dane)
{
    if (!dane)
        return;
    TWaitCursor klepsydra;
    bool wTrakcie = false;
    try {
        const qx::db::StatementsMayFail mayFail;
        dane_ = dane;
        // In front first, so a dataset that cannot be opened leaves it there.
        stos_->setCurrentWidget(pnWait);
        if (!dane_->Active())
            dane_->Open();
        FTV->BeginUpdate();
        wTrakcie = true;
        repaint();
        UtworzKolumny();
        WczytajWiersze();
        stos_->setCurrentWidget(FTV);
        FTV->EndUpdate();
    } catch (...) {
        // Loading reports nothing: the wait panel stays in front.
        if (wTrakcie)
            FTV->EndUpdate();
    }
}

void TFrHNTree::czytajRekordy()
{
    nazwy_.clear();
    rekordy_.clear();
    for (int i = 0; i < dane_->FieldCount(); ++i)
        nazwy_ << dane_->FieldName(i);
    for (; !dane_->Eof(); dane_->Next()) {
        QVariantList wiersz;
        for (int i = 0; i < nazwy_.size(); ++i)
            wiersz << dane_->Field(i).Value();
        rekordy_ << wiersz;
    }
}

void TFrHNTree::UtworzKolumny()
{
    FTV->clear();
    FTV->setColumnCount(0);
    kolumnaSortowania_ = -1;
    porzadek_ = 0;
    FTV->header()->setSortIndicatorShown(false);
    rekordy_.clear();
    typy_.clear();
    if (!dane_)
        return;
    // The rows are read here already: the layer keeps no column types, so
    // a column's kind may come from its values.
    czytajRekordy();
    auto* naglowek = new QTreeWidgetItem;
    for (int i = 0; i < nazwy_.size(); ++i) {
        std::optional<TypPola> typ;
        if (auto t = typyPol_.constFind(nazwy_[i].toUpper()); t != typyPol_.constEnd())
            typ = *t;
        for (int r = 0; !typ && r < rekordy_.size(); ++r)
            typ = TypWartosci(rekordy_[r].value(i));
        typy_ << typ.value_or(TypPola::Tekst);
        naglowek->setText(i, nazwy_[i]);
        naglowek->setData(i, Qt::TextAlignmentRole, int(wyrownanie(typy_.last())));
    }
    FTV->setColumnCount(int(nazwy_.size()));
    FTV->setHeaderItem(naglowek);
    // As wide as the caption until a cell needs more.
    const QFontMetrics miara(FTV->header()->font());
    for (int i = 0; i < nazwy_.size(); ++i)
        FTV->setColumnWidth(i, miara.horizontalAdvance(nazwy_[i]) + 12);
}

void TFrHNTree::WczytajWiersze()
{
    FTV->setRootIsDecorated(false);
    for (const QVariantList& wiersz : std::as_const(rekordy_)) {
        auto* wezel = new WierszWyniku(this);
        FTV->addTopLevelItem(wezel);
        WypelnijKomorki(wezel, wiersz);
    }
}

void TFrHNTree::WypelnijKomorki(TFlyTreeNode* wezel, const QVariantList& wartosci)
{
    const QFontMetrics miara(FTV->font());
    // Item padding of the view plus a margin and spacing of one pixel.
    const int zapas = 2 * FTV->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FTV) + 4;
    for (int i = 0; i < typy_.size(); ++i) {
        const QString tekst = QStringLiteral(" ") + TekstPola(wartosci.value(i), typy_[i]) + QStringLiteral(" ");
        wezel->setText(i, tekst);
        wezel->setTextAlignment(i, wyrownanie(typy_[i]));
        const int potrzebna = miara.horizontalAdvance(tekst) + zapas;
        if (FTV->columnWidth(i) < potrzebna)
            FTV->setColumnWidth(i, potrzebna);
    }
}

int TFrHNTree::FTVCompare(const QTreeWidgetItem* pierwszy, const QTreeWidgetItem* drugi) const
{
    const int s = kolumnaSortowania_ < 0 ? 0 : kolumnaSortowania_;
    const QString a = pierwszy->text(s);
    const QString b = drugi->text(s);
    return SortowanieLiczbowe(TypKolumny(s)) ? PorownajLiczbowo(a, b) : PorownajTekstowo(a, b);
}

void TFrHNTree::FTVColumnClick(int kolumna)
{
    TWaitCursor klepsydra;
    if (kolumnaSortowania_ >= 0)
        FTV->header()->setSortIndicatorShown(false);
    kolumnaSortowania_ = kolumna;
    porzadek_ = porzadek_ == 1 ? 2 : 1;
    FTV->sortItems(kolumna, porzadek_ == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    FTVChange();
}

void TFrHNTree::FTVChange()
{
    if (kolumnaSortowania_ < 0)
        return;
    FTV->header()->setSortIndicatorShown(true);
    FTV->header()->setSortIndicator(kolumnaSortowania_, porzadek_ == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

TFWynikiGrid::TFWynikiGrid(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FWynikiGrid"));
    setWindowTitle(QStringLiteral("FWynikiGrid"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(922, 585);
    auto* uklad = new QVBoxLayout(this);
    FrHNTree = new TFrHNTree(this);
    uklad->addWidget(FrHNTree, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BOK = new TQXButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->ModalResult = 1;
    BOK->setDefault(true);
    dol->addWidget(BOK);
    uklad->addLayout(dol);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    BOK->setFocus();
}

} // namespace qx
