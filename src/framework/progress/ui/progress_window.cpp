// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/progress/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace qx {

TFProgress* FProgress = nullptr;

namespace {
constexpr int kSzerokosc = 366;
constexpr int kWysokoscMala = 50;
constexpr int kWysokoscZOpisem = 104;
constexpr int kWysokoscPanelu = 29;
} // namespace

TFProgress::TFProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      p1_(new QLabel(this)), p2_(new QLabel(this)), bar_(new QProgressBar(this))
{
    setObjectName(QStringLiteral("FProgress"));
    setModal(false);
    setCursor(Qt::WaitCursor);
    setWindowTitle(Postep().Stan().Tytul);
    p1_->setObjectName(QStringLiteral("P1"));
    p2_->setObjectName(QStringLiteral("P2"));
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    for (QLabel* p : {p1_, p2_}) {
        p->setFixedHeight(kWysokoscPanelu);
        p->setAlignment(Qt::AlignCenter);
        p->setFrameShape(QFrame::Panel);
    }
    bar_->setMinimum(0);
    bar_->setTextVisible(false);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->setSpacing(0);
    uklad->addWidget(p1_);
    uklad->addWidget(p2_);
    uklad->addWidget(bar_, 1);
    przepisz(Postep().Stan());
    FProgress = this;
    Postep().UstawWidok(this);
}

TFProgress::~TFProgress()
{
    if (Postep().Widok() == this)
        Postep().UstawWidok(nullptr);
    if (FProgress == this)
        FProgress = nullptr;
}

void TFProgress::przepisz(const StanPostepu& stan)
{
    setWindowTitle(stan.Tytul);
    p1_->setVisible(stan.ZOpisem);
    p2_->setVisible(stan.ZOpisem);
    p1_->setText(stan.Opis1);
    p2_->setText(stan.Opis2);
    bar_->setMaximum(stan.Maksimum);
    bar_->setValue(stan.Pozycja);
    setFixedSize(kSzerokosc, stan.ZOpisem ? kWysokoscZOpisem : kWysokoscMala);
}

void TFProgress::Pokazany(const StanPostepu& stan)
{
    przepisz(stan);
    show();
    raise();
    repaint();
}

void TFProgress::Zmieniony(const StanPostepu& stan)
{
    przepisz(stan);
    if (isVisible())
        repaint();
}

void TFProgress::Ukryty()
{
    hide();
    QCoreApplication::processEvents();
}

void TFProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* ekran = screen() ? screen() : QApplication::primaryScreen()) {
        const QRect pulpit = ekran->availableGeometry();
        move(pulpit.topLeft() + PolozenieOknaPostepu(pulpit.size(), frameGeometry().size()));
    }
}

} // namespace qx
