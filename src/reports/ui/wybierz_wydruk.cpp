// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/wybierz_wydruk.h"
#include "core/data/dataset.h"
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
constexpr int RolaDanych = Qt::UserRole + 1;
} // namespace

TFWybierzWydruk::TFWybierzWydruk(QWidget* owner)
    : QDialog(owner), naglowek_(new QLabel(this)), nazwa1_(new QLabel(this)), nazwa2_(new QLabel(this)),
      obraz_(new QLabel(this)), drzewo_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("FWybierzWydruk"));
    setWindowTitle(QStringLiteral("Wybór wydruku"));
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
    auto* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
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

void TFWybierzWydruk::DodajWydruk(const QString& podpis, const QVariant& id)
{
    DodajWydrukZDanymi(podpis, id, id);
}

QTreeWidgetItem* TFWybierzWydruk::DodajWydrukZDanymi(const QString& podpis, const QVariant& id,
                                                     const QVariant& dane)
{
    auto* wezel = new QTreeWidgetItem(drzewo_, QStringList{podpis});
    wezel->setData(0, RolaId, id);
    wezel->setData(0, RolaDanych, dane);
    if (!drzewo_->currentItem())
        drzewo_->setCurrentItem(wezel);
    return wezel;
}

void TFWybierzWydruk::WczytajZDanych(TDataSet& dane, const QString& polePodpisu, const QString& poleId)
{
    for (; !dane.Eof(); dane.Next()) {
        const QVariant id = dane.FieldByName(poleId).Value();
        DodajWydrukZDanymi(dane.FieldByName(polePodpisu).AsString(), id, id);
    }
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
    Tag = TrybDanych ? wezel->data(0, RolaDanych) : QVariant(drzewo_->indexOfTopLevelItem(wezel));
    accept();
}

} // namespace qx
