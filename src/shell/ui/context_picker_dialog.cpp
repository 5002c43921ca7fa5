// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_picker_dialog.h"

#include "core/rights/main_window_services.h"
#include "shell/context/context_pickers.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qx {

TFWyborKontekstu::TFWyborKontekstu(int kontekst, int biezacy, QWidget* parent)
    : QDialog(parent), tabela_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("FWyborKontekstu"));
    const bool firmy = kontekst == KontekstFirmy;
    setWindowTitle(firmy ? QStringLiteral("Wybierz firmę") : QStringLiteral("Wybierz udziałowca"));
    tabela_->setObjectName(QStringLiteral("Tabela"));
    tabela_->setColumnCount(3);
    tabela_->setHorizontalHeaderLabels({QStringLiteral("Id"),
                                        firmy ? QStringLiteral("Nazwa") : QStringLiteral("Nazwisko i imię"),
                                        QStringLiteral("NIP")});
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->verticalHeader()->hide();
    tabela_->horizontalHeader()->setStretchLastSection(true);
    const QList<TPozycjaWyboru> pozycje = PozycjeWyboruKontekstu(kontekst);
    tabela_->setRowCount(int(pozycje.size()));
    int wiersz = 0;
    for (int i = 0; i < pozycje.size(); ++i) {
        const TPozycjaWyboru& p = pozycje.at(i);
        auto* id = new QTableWidgetItem(QString::number(p.Id));
        id->setData(Qt::UserRole, p.Id);
        tabela_->setItem(i, 0, id);
        tabela_->setItem(i, 1, new QTableWidgetItem(p.Nazwa));
        tabela_->setItem(i, 2, new QTableWidgetItem(p.NIP));
        if (p.Id == biezacy)
            wiersz = i;
    }
    tabela_->setColumnWidth(1, 260);
    if (!pozycje.isEmpty())
        tabela_->selectRow(wiersz);
    auto* przyciski = new QDialogButtonBox(this);
    QPushButton* wybierz = przyciski->addButton(QStringLiteral("&Wybierz"), QDialogButtonBox::AcceptRole);
    wybierz->setObjectName(QStringLiteral("BSelect"));
    wybierz->setEnabled(!pozycje.isEmpty());
    przyciski->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BClose"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tabela_, &QTableWidget::activated, this, &QDialog::accept);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tabela_);
    uklad->addWidget(przyciski);
    resize(520, 420);
}

int TFWyborKontekstu::WybranyId() const
{
    const int w = tabela_->currentRow();
    if (w < 0 || !tabela_->item(w, 0))
        return 0;
    return tabela_->item(w, 0)->data(Qt::UserRole).toInt();
}

} // namespace qx
