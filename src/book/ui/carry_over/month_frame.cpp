// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/carry_over/month_frame.h"
#include "firms/firm_card.h"
#include "framework/forms/widgets.h"
#include <QHBoxLayout>
#include <QLabel>

namespace qx::book_ui {

namespace {

TQXNumEdit* poleKwoty(QWidget* rodzic, QHBoxLayout* uklad, const QString& nazwa, bool suma = false)
{
    auto* e = new TQXNumEdit(rodzic);
    e->setObjectName(nazwa);
    e->Decimals = 2;
    e->setMinimumWidth(70);
    e->UstawKwote(Currency());
    if (suma)
        e->setEnabled(false);
    uklad->addWidget(e);
    return e;
}

} // namespace

TfrMiesiaceKsiega::TfrMiesiaceKsiega(int miesiac, QWidget* parent) : RamkaPrzeniesienia(parent), Tag(miesiac)
{
    setObjectName(QStringLiteral("frMiesiaceKsiega") + QString::number(miesiac));
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    pnKsiega = new QWidget(this);
    pnKsiega->setObjectName(QStringLiteral("pnKsiega"));
    auto* k = new QHBoxLayout(pnKsiega);
    k->setContentsMargins(0, 0, 0, 0);
    lbMiesiac = new QLabel(qx::firms::MiesiacRzymski(miesiac - 1), pnKsiega);
    lbMiesiac->setObjectName(QStringLiteral("lbMiesiac"));
    lbMiesiac->hide();   // the card labels its months itself
    k->addWidget(lbMiesiac);
    neKol7 = poleKwoty(pnKsiega, k, QStringLiteral("neKol7"));
    neKol8 = poleKwoty(pnKsiega, k, QStringLiteral("neKol8"));
    neKol9 = poleKwoty(pnKsiega, k, QStringLiteral("neKol9"), true);
    neKol10 = poleKwoty(pnKsiega, k, QStringLiteral("neKol10"));
    neKol11 = poleKwoty(pnKsiega, k, QStringLiteral("neKol11"));
    neKol12 = poleKwoty(pnKsiega, k, QStringLiteral("neKol12"));
    neKol13 = poleKwoty(pnKsiega, k, QStringLiteral("neKol13"));
    neKol14 = poleKwoty(pnKsiega, k, QStringLiteral("neKol14"), true);
    uklad->addWidget(pnKsiega);
    pnRyczalt = new QWidget(this);
    pnRyczalt->setObjectName(QStringLiteral("pnRyczalt"));
    auto* r = new QHBoxLayout(pnRyczalt);
    r->setContentsMargins(0, 0, 0, 0);
    lbMiesiacRyczalt = new QLabel(qx::firms::MiesiacRzymski(miesiac - 1), pnRyczalt);
    lbMiesiacRyczalt->hide();
    r->addWidget(lbMiesiacRyczalt);
    for (size_t i = 0; i < neStawka.size(); ++i)
        neStawka[i] = poleKwoty(pnRyczalt, r, QStringLiteral("neStawka") + QString::number(i + 1));
    uklad->addWidget(pnRyczalt);
    pnRyczalt->hide();
    for (auto* e : {neKol7, neKol8})
        connect(e, &QLineEdit::textChanged, this, [this] { CalcSumaSprzedazy(); });
    for (auto* e : {neKol10, neKol11, neKol12, neKol13})
        connect(e, &QLineEdit::textChanged, this, [this] { CalcSumaWydatkow(); });
}

void TfrMiesiaceKsiega::CalcSumaSprzedazy()
{
    neKol9->UstawKwote(neKol7->Kwota() + neKol8->Kwota());
}

void TfrMiesiaceKsiega::CalcSumaWydatkow()
{
    // The book's sum of wages and other costs.
    neKol14->UstawKwote(neKol12->Kwota() + neKol13->Kwota());
}

void TfrMiesiaceKsiega::UstawRodzajEwidencji(int rodzaj)
{
    pnKsiega->setVisible(rodzaj == 1 || rodzaj == 2);
    pnRyczalt->setVisible(rodzaj == 3);
    if (rodzaj == 3)
        pnRyczalt->raise();
    else if (rodzaj == 1 || rodzaj == 2)
        pnKsiega->raise();
    for (auto* e : {neKol9, neKol10, neKol11, neKol12, neKol13, neKol14})
        e->setVisible(rodzaj == 1);
}

void TfrMiesiaceKsiega::UstawDostepnosc(bool dostepny)
{
    setEnabled(dostepny);
    for (QWidget* w : std::initializer_list<QWidget*>{lbMiesiac, neKol7, neKol8, neKol10, neKol11, neKol12, neKol13})
        w->setEnabled(dostepny);
    for (auto* e : neStawka)
        e->setEnabled(dostepny);
}

qx::book::KwotyMiesiaca TfrMiesiaceKsiega::Kwoty() const
{
    qx::book::KwotyMiesiaca k;
    k.Kol7 = neKol7->Kwota();
    k.Kol8 = neKol8->Kwota();
    k.Kol10 = neKol10->Kwota();
    k.Kol11 = neKol11->Kwota();
    k.Kol12 = neKol12->Kwota();
    k.Kol13 = neKol13->Kwota();
    for (size_t i = 0; i < neStawka.size(); ++i)
        k.Stawki[i] = neStawka[i]->Kwota();
    return k;
}

void TfrMiesiaceKsiega::UstawKwoty(const qx::book::KwotyMiesiaca& k)
{
    neKol7->UstawKwote(k.Kol7);
    neKol8->UstawKwote(k.Kol8);
    neKol10->UstawKwote(k.Kol10);
    neKol11->UstawKwote(k.Kol11);
    neKol12->UstawKwote(k.Kol12);
    neKol13->UstawKwote(k.Kol13);
    for (size_t i = 0; i < neStawka.size(); ++i)
        neStawka[i]->UstawKwote(k.Stawki[i]);
}

void TfrMiesiaceKsiega::WczytajPrzeniesienie(qx::db::Connection& c, int rok, int rodzaj, int idFirmy)
{
    UstawKwoty(qx::book::WczytajPrzeniesienie(c, rok, Tag, rodzaj, idFirmy));
}

std::vector<qx::book::WywolaniePrzeniesienia> TfrMiesiaceKsiega::wywolania(int rodzaj) const
{
    // A frame disabled by itself or with its page saves its month as empty.
    return qx::book::WywolaniaPrzeniesienia(rodzaj, Kwoty(), isEnabled());
}

void TfrMiesiaceKsiega::ZapiszPrzeniesienie(qx::db::Connection& c, int rok, int rodzaj, int idFirmy)
{
    ZapiszPrzeniesienieSprzedazy(c, rok, rodzaj, idFirmy);
    ZapiszPrzeniesienieKosztow(c, rok, rodzaj, idFirmy);
}

void TfrMiesiaceKsiega::ZapiszPrzeniesienieSprzedazy(qx::db::Connection& c, int rok, int rodzaj, int idFirmy)
{
    auto w = wywolania(rodzaj);
    if (!w.empty())
        qx::book::ZapiszPrzeniesienie(c, rok, Tag, idFirmy, {w.front()});
}

void TfrMiesiaceKsiega::ZapiszPrzeniesienieKosztow(qx::db::Connection& c, int rok, int rodzaj, int idFirmy)
{
    auto w = wywolania(rodzaj);
    if (w.size() > 1)
        qx::book::ZapiszPrzeniesienie(c, rok, Tag, idFirmy, {w.back()});
}

void ZainstalujRamkiPrzeniesienia()
{
    qx::firms_ui::UstawFabrykeRamekPrzeniesienia(
        [](int miesiac, QWidget* rodzic) -> qx::firms_ui::RamkaPrzeniesienia* { return new TfrMiesiaceKsiega(miesiac, rodzic); });
}

} // namespace qx::book_ui
