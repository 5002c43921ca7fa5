// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/date_question.h"
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "declarations/declaration_services.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qx::declarations_ui {

namespace {

QDateEdit* pole(QWidget* rodzic)
{
    auto* d = new QDateEdit(rodzic);
    d->setCalendarPopup(true);
    d->setDisplayFormat(FormatPolaDaty);
    d->setMinimumDate(QDate(1900, 1, 1));
    return d;
}

} // namespace

TFDateQuestion::TFDateQuestion(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Wybierz zakres dat"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* uklad = new QVBoxLayout(this);

    // The panels cover the range when shown.
    auto* zakres = zakres_ = new QWidget(this);
    auto* z = new QGridLayout(zakres);
    Label2 = new QLabel(QStringLiteral("Od"), zakres);
    wfdtDataOd = pole(zakres);
    Label3 = new QLabel(QStringLiteral("Do"), zakres);
    wfdtDataDo = pole(zakres);
    z->addWidget(Label2, 0, 0);
    z->addWidget(wfdtDataOd, 0, 1);
    z->addWidget(Label3, 1, 0);
    z->addWidget(wfdtDataDo, 1, 1);
    uklad->addWidget(zakres);

    pnNaDzien = new QWidget(this);
    auto* n = new QGridLayout(pnNaDzien);
    Label1 = new QLabel(QStringLiteral("Stan danych na dzień :"), pnNaDzien);
    wfdtNaDzien = pole(pnNaDzien);
    lbPoprzednia = new QLabel(pnNaDzien);
    wfdtPoprzednia = pole(pnNaDzien);
    n->addWidget(Label1, 0, 0);
    n->addWidget(wfdtNaDzien, 0, 1);
    n->addWidget(lbPoprzednia, 1, 0);
    n->addWidget(wfdtPoprzednia, 1, 1);
    lbPoprzednia->hide();
    wfdtPoprzednia->hide();
    pnNaDzien->hide();
    uklad->addWidget(pnNaDzien);

    pnJednaData = new QWidget(this);
    auto* j = new QHBoxLayout(pnJednaData);
    lbOpisDaty = new QLabel(QStringLiteral("Wybierz datę"), pnJednaData);
    dtPojedynczaData = pole(pnJednaData);
    j->addWidget(lbOpisDaty);
    j->addWidget(dtPojedynczaData);
    pnJednaData->hide();
    uklad->addWidget(pnJednaData);

    auto* przyciski = new QHBoxLayout;
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setToolTip(QStringLiteral("Enter"));
    BOK->setDefault(true);
    BAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BAnuluj->setToolTip(QStringLiteral("Esc"));
    przyciski->addStretch();
    przyciski->addWidget(BOK);
    przyciski->addWidget(BAnuluj);
    uklad->addLayout(przyciski);
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BAnuluj, &QPushButton::clicked, this, [this] { done(2); });
}

void TFDateQuestion::Przygotuj(int idPracownika, int typ, int idUdzialowca, int idFirmy)
{
    const QDate dzis = QDate::currentDate();
    if (typ != 0) {
        zakres_->hide();
        pnNaDzien->show();
        wfdtPoprzednia->show();
        lbPoprzednia->show();
        wfdtPoprzednia->setDate(declarations::DataPoczatkowa(typ, idFirmy, dzis, idPracownika, idUdzialowca));
        wfdtNaDzien->setDate(dzis);
        lbPoprzednia->setText(QStringLiteral("Od dnia : "));
        return;
    }
    if (idPracownika == 0) {
        zakres_->hide();
        pnNaDzien->show();
        wfdtNaDzien->setDate(dzis);
    }
    const int rok = AktualnyMiesiac.isValid() ? AktualnyMiesiac.year() : dzis.year();
    wfdtDataOd->setDate(QDate(rok, 1, 1));
    wfdtDataDo->setDate(std::min(QDate(rok, 12, 31), dzis));
}

void TFDateQuestion::PokazJednaDate(const QString& opis)
{
    zakres_->hide();
    pnJednaData->show();
    lbOpisDaty->setText(opis);
    dtPojedynczaData->setDate(QDate::currentDate());
}

QDate ZapytajODate(QWidget* owner, const QString& opis)
{
    TFDateQuestion okno(owner);
    okno.PokazJednaDate(opis);
    return okno.exec() == 1 ? okno.dtPojedynczaData->date() : QDate(1900, 1, 1);
}

} // namespace qx::declarations_ui
