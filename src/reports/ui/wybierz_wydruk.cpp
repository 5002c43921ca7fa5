// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/wybierz_wydruk.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx {

namespace {
constexpr int RolaId = Qt::UserRole;
constexpr int RolaRekordu = Qt::UserRole + 1;
constexpr int RolaWskaznika = Qt::UserRole + 2;
} // namespace

TFWybierzWydruk::TFWybierzWydruk(QWidget* owner)
    : QDialog(owner), naglowek_(new QLabel(this)), nazwa1_(new QLabel(this)), nazwa2_(new QLabel(this)),
      obraz_(new QLabel(this)), drzewo_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("FWybierzWydruk"));
    setWindowTitle(QStringLiteral("Wybierz wydruk"));
    naglowek_->setObjectName(QStringLiteral("LNaglowek"));
    naglowek_->setWordWrap(true);
    naglowek_->hide();
    nazwa1_->setObjectName(QStringLiteral("LNazwa1"));
    nazwa2_->setObjectName(QStringLiteral("LNazwa2"));
    obraz_->setObjectName(QStringLiteral("IObraz"));
    obraz_->hide();
    drzewo_->setObjectName(QStringLiteral("TVWydruki"));
    drzewo_->setHeaderHidden(true);
    drzewo_->setRootIsDecorated(false);
    drzewo_->setColumnCount(1);

    auto* nazwy = new QVBoxLayout;
    nazwy->addWidget(nazwa1_);
    nazwy->addWidget(nazwa2_);
    auto* gora = new QHBoxLayout;
    gora->addWidget(obraz_);
    gora->addLayout(nazwy, 1);

    auto* przyciski = new QDialogButtonBox(this);
    auto* ok = przyciski->addButton(QStringLiteral("Wybierz"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    ok->setEnabled(false);
    ok_ = ok;
    connect(drzewo_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* wezel) { ok_->setEnabled(wezel != nullptr); });
    auto* anuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    anuluj->setObjectName(QStringLiteral("BAnuluj"));
    connect(ok, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(drzewo_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* wezel) {
        drzewo_->setCurrentItem(wezel);
        BOKClick();
    });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek_);
    uklad->addLayout(gora);
    uklad->addWidget(drzewo_, 1);
    uklad->addWidget(przyciski);
    resize(420, 360);
}

TFWybierzWydruk::TFWybierzWydruk(QWidget* owner, const QString&, const QString&, const QString& sql,
                                 const QVariantList& wartosci)
    : TFWybierzWydruk(owner)
{
    WezlyZIdentyfikatorem = true;
    if (!DataM)
        return;
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = DataM->BrowseConnection.Physical().exec(sql, qx::db::Params(wartosci)); !r.eof(); r.next())
            DodajWydruk(r.value(1).toString(), r.value(0).toInt());
    } catch (const qx::db::DbError&) {
        // A failing query leaves the list empty.
        drzewo_->clear();
    }
    if (drzewo_->topLevelItemCount() > 0) {
        obraz_->hide();
        nazwa1_->hide();
        nazwa2_->hide();
    }
}

namespace {
QTreeWidgetItem* nowyWezel(QTreeWidget* drzewo, const QString& podpis)
{
    auto* wezel = new QTreeWidgetItem(drzewo, QStringList{podpis});
    if (!drzewo->currentItem())
        drzewo->setCurrentItem(wezel);
    return wezel;
}
} // namespace

void TFWybierzWydruk::DodajWydruk(const QString& podpis, const QVariant& id)
{
    QTreeWidgetItem* wezel = nowyWezel(drzewo_, podpis);
    wezel->setData(0, RolaId, id);
}

QTreeWidgetItem* TFWybierzWydruk::DodajWydrukZDanymi(const QString& podpis, int id, void* dane)
{
    rekordy_.push_back(std::make_unique<RekordWydruku>(RekordWydruku{id, dane}));
    QTreeWidgetItem* wezel = nowyWezel(drzewo_, podpis);
    wezel->setData(0, RolaId, id);
    wezel->setData(0, RolaRekordu, QVariant::fromValue(reinterpret_cast<quintptr>(rekordy_.back().get())));
    return wezel;
}

QTreeWidgetItem* TFWybierzWydruk::DodajWydrukZWskaznikiem(const QString& podpis, const int* wskaznik)
{
    QTreeWidgetItem* wezel = nowyWezel(drzewo_, podpis);
    wezel->setData(0, RolaWskaznika, QVariant::fromValue(reinterpret_cast<quintptr>(wskaznik)));
    return wezel;
}

const TFWybierzWydruk::RekordWydruku* TFWybierzWydruk::Rekord(const QTreeWidgetItem* wezel)
{
    return wezel ? reinterpret_cast<const RekordWydruku*>(wezel->data(0, RolaRekordu).value<quintptr>()) : nullptr;
}

void TFWybierzWydruk::WczytajZDanych(TDataSet& dane, const QString& polePodpisu, const QString& poleId)
{
    drzewo_->clear();
    for (; !dane.Eof(); dane.Next())
        DodajWydruk(dane.FieldByName(polePodpisu).AsString(), dane.FieldByName(poleId).Value());
}

void TFWybierzWydruk::UstawNaglowek(const QString& tekst)
{
    naglowek_->setText(tekst);
    naglowek_->setVisible(!tekst.isEmpty());
}

void TFWybierzWydruk::UstawNazwy(const QString& pierwsza, const QString& druga)
{
    nazwa1_->setText(pierwsza);
    nazwa2_->setText(druga);
}

void TFWybierzWydruk::PokazNazwy(bool pokaz)
{
    nazwa1_->setVisible(pokaz);
    nazwa2_->setVisible(pokaz);
}

void TFWybierzWydruk::UstawObraz(const QPixmap& obraz)
{
    obraz_->setPixmap(obraz);
    obraz_->setVisible(!obraz.isNull());
}

void TFWybierzWydruk::PokazObraz(bool pokaz)
{
    obraz_->setVisible(pokaz);
}

// Without a chosen node the dialog stays open.
void TFWybierzWydruk::BOKClick()
{
    QTreeWidgetItem* wezel = drzewo_->currentItem();
    if (!wezel)
        return;
    if (WezlyZRekordem) {
        const RekordWydruku* r = Rekord(wezel);
        Tag = r ? r->Id : 0;
    } else if (WezlyZWskaznikiem) {
        const auto* w = reinterpret_cast<const int*>(wezel->data(0, RolaWskaznika).value<quintptr>());
        Tag = w ? *w : 0;
    } else if (WezlyZIdentyfikatorem) {
        Tag = wezel->data(0, RolaId);
    } else {
        Tag = drzewo_->indexOfTopLevelItem(wezel);
    }
    accept();
}

} // namespace qx
