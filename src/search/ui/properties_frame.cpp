// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_ui/properties_frame.h"
#include "search/object_properties.h"
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::search_ui {

TFrWlasciwosciObiektu::TFrWlasciwosciObiektu(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrWlasciwosciObiektu"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Drzewo = new QTreeWidget(this);
    Drzewo->setObjectName(QStringLiteral("Drzewo"));
    Drzewo->setColumnCount(2);
    Drzewo->setHeaderLabels({QStringLiteral("Właściwość"), QStringLiteral("Wartość")});
    Drzewo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Drzewo->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    l->addWidget(Drzewo);
    // Every category shown starts expanded; the state keeps room for all
    // the categories of the full property grid, the others closed.
    stan_ = QString(LiczbaKategorii, u'0');
    for (int i = 0; i < int(qx::search::KategorieWlasciwosci().size()) && i < LiczbaKategorii; ++i)
        stan_[i] = u'1';
    for (const QString& k : qx::search::KategorieWlasciwosci()) {
        auto* w = new QTreeWidgetItem(Drzewo, {k});
        w->setExpanded(true);
    }
    connect(Drzewo, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* w) {
        const int i = Drzewo->indexOfTopLevelItem(w);
        if (i >= 0 && i < stan_.size())
            stan_[i] = u'1';
    });
    connect(Drzewo, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* w) {
        const int i = Drzewo->indexOfTopLevelItem(w);
        if (i >= 0 && i < stan_.size())
            stan_[i] = u'0';
    });
}

void TFrWlasciwosciObiektu::PokazObiekt(int typObiektu, qint64 id, bool wymus)
{
    if (!wymus && typObiektu == typ_ && id == id_)
        return;
    if (!Polaczenie)
        return;
    const QList<qx::search::TKategoriaWlasciwosci> k = qx::search::WlasciwosciObiektu(Polaczenie(), typObiektu, id);
    typ_ = typObiektu;
    id_ = id;
    for (int i = 0; i < k.size() && i < Drzewo->topLevelItemCount(); ++i) {
        QTreeWidgetItem* kat = Drzewo->topLevelItem(i);
        qDeleteAll(kat->takeChildren());
        for (const qx::search::TWlasciwosc& w : k[i].Wlasciwosci)
            new QTreeWidgetItem(kat, {w.Nazwa, w.Wartosc});
        // Refilling keeps the category as the user left it.
        kat->setExpanded(stan_.at(i) == u'1');
    }
}

QString TFrWlasciwosciObiektu::PobierzStanKategorii() const
{
    return stan_;
}

void TFrWlasciwosciObiektu::UstawStanKategorii(const QString& stan)
{
    for (int i = 0; i < stan.size() && i < stan_.size(); ++i) {
        if (stan.at(i) != u'0' && stan.at(i) != u'1')
            continue;
        stan_[i] = stan.at(i);
        if (i < Drzewo->topLevelItemCount())
            Drzewo->topLevelItem(i)->setExpanded(stan_.at(i) == u'1');
    }
}

} // namespace qx::search_ui
