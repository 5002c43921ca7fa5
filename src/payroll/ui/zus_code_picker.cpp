// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/zus_code_picker.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "platform/db/connection.h"
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace qx::payroll_ui {

TFWyborKoduZUS::TFWyborKoduZUS(int rodzaj, const QString& biezacy, QWidget* owner) : QDialog(owner), rodzaj_(rodzaj)
{
    setObjectName(QStringLiteral("FWyborKoduZUS"));
    setWindowTitle(QStringLiteral("Kody ZUS"));
    auto* u = new QVBoxLayout(this);
    EFiltr = new QLineEdit(this);
    EFiltr->setText(biezacy);
    Lista = new QListWidget(this);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    u->addWidget(EFiltr);
    u->addWidget(Lista);
    u->addWidget(przyciski);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Lista, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(EFiltr, &QLineEdit::textEdited, this, [this] { filtruj(); });
    filtruj();
}

void TFWyborKoduZUS::filtruj()
{
    Lista->clear();
    const QString wzor = u'%' + EFiltr->text().trimmed().toLower() + u'%';
    auto r = DataM->EditConnection.Physical().exec(
        QStringLiteral("select KOD, COALESCE(OPIS, '') from RV_SLOWNIK_KODOW_ZUS where RODZAJ = ? and "
                       "(LOWER(KOD) like ? or LOWER(COALESCE(OPIS, '')) like ?) order by KOD"),
        qx::db::Params(QVariantList{rodzaj_, wzor, wzor}));
    for (; !r.eof(); r.next()) {
        auto* w = new QListWidgetItem(r.value(0).toString() + QStringLiteral("  ") + r.value(1).toString(), Lista);
        w->setData(Qt::UserRole, r.value(0));
        w->setData(Qt::UserRole + 1, r.value(1));
    }
    if (Lista->count() > 0)
        Lista->setCurrentRow(0);
}

QString TFWyborKoduZUS::Kod() const
{
    const QListWidgetItem* w = Lista->currentItem();
    return w ? w->data(Qt::UserRole).toString() : EFiltr->text().trimmed();
}

QString TFWyborKoduZUS::Opis() const
{
    const QListWidgetItem* w = Lista->currentItem();
    return w ? w->data(Qt::UserRole + 1).toString() : QString();
}

QString WybierzKodZUS(int rodzaj, const QString& biezacy, QString* opis)
{
    TFWyborKoduZUS okno(rodzaj, biezacy);
    if (okno.exec() != QDialog::Accepted)
        return biezacy;
    if (opis)
        *opis = okno.Opis();
    return okno.Kod();
}

} // namespace qx::payroll_ui
