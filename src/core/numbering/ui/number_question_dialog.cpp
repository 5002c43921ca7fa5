// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbering/ui/number_question_dialog.h"
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx {

namespace {

constexpr int kWyniki[4] = {WynikB1, WynikB2, WynikB3, WynikB4};

} // namespace

TFPytanieNumeru::TFPytanieNumeru(const TPytanieNumeracji& pytanie, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(pytanie.Podpis);
    setModal(true);
    auto* uklad = new QVBoxLayout(this);

    naglowek_ = new QLabel(pytanie.Naglowek, this);
    QFont gruba = naglowek_->font();
    gruba.setBold(true);
    naglowek_->setFont(gruba);
    naglowek_->setTextFormat(Qt::PlainText);
    uklad->addWidget(naglowek_);

    tekst_ = new QLabel(pytanie.Tekst, this);
    tekst_->setTextFormat(Qt::PlainText);
    tekst_->setWordWrap(true);
    uklad->addWidget(tekst_);

    drugiTekst_ = new QLabel(pytanie.DrugiTekst, this);
    drugiTekst_->setTextFormat(Qt::PlainText);
    drugiTekst_->setWordWrap(true);
    drugiTekst_->setVisible(!pytanie.DrugiTekst.isEmpty());
    uklad->addWidget(drugiTekst_);
    uklad->addStretch();

    const QString podpisy[4] = {pytanie.B1, pytanie.B2.isEmpty() ? QStringLiteral("OK") : pytanie.B2, pytanie.B3,
                                pytanie.B4};
    auto* rzad = new QHBoxLayout;
    rzad->addStretch();
    // Laid out left to right as B4, B3, B2, B1.
    for (int i = 3; i >= 0; --i) {
        auto* b = new QPushButton(podpisy[i], this);
        b->setAutoDefault(false);
        QString bezSkrotu = podpisy[i];
        bezSkrotu.remove(u'&');
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(bezSkrotu) + 20);
        b->setVisible(i == 1 || !podpisy[i].isEmpty());
        const int wynik = kWyniki[i];
        connect(b, &QPushButton::clicked, this, [this, wynik] { done(wynik); });
        przyciski_[i] = b;
        rzad->addWidget(b);
    }
    uklad->addLayout(rzad);

    QPushButton* fokus = Przycisk(pytanie.Fokus);
    if (!fokus || fokus->isHidden())
        fokus = przyciski_[1];
    fokus->setDefault(true);
    fokus->setFocus();
}

QPushButton* TFPytanieNumeru::Przycisk(int numer) const
{
    return numer >= 1 && numer <= 4 ? przyciski_[numer - 1] : nullptr;
}

void TFPytanieNumeru::reject()
{
    done(WynikB1);
}

int PokazPytanieNumeru(const TPytanieNumeracji& pytanie)
{
    TFPytanieNumeru okno(pytanie);
    return okno.exec();
}

void ZainstalujPytanieNumeru()
{
    UstawPokazInformacjeNumeracji(PokazPytanieNumeru);
}

} // namespace qx
