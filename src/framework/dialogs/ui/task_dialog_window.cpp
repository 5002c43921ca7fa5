// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/task_dialog_window.h"

#include "core/messages/message_box_flags.h"
#include "framework/dialogs/markup_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

TTaskDialogWindow::TTaskDialogWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SDialog"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

TTaskDialogWindow::~TTaskDialogWindow()
{
    if (&GlownyTaskDialog() == static_cast<TXTaskDialog*>(this))
        UstawGlownyTaskDialog(nullptr);
}

void TTaskDialogWindow::reject()
{
    for (const TTaskDialogButton& b : Buttons)
        if (b.Id == IDCANCEL) {
            done(IDCANCEL);
            return;
        }
    done(0);
}

int TTaskDialogWindow::ShowDialog()
{
    uloz();
    const int wynik = exec();
    return wynik;
}

void TTaskDialogWindow::uloz()
{
    delete zawartosc_;
    przyciski_.clear();
    przelacznik_ = nullptr;
    szczegoly_ = nullptr;

    setWindowTitle(WindowTitle);
    zawartosc_ = new QWidget(this);
    layout()->addWidget(zawartosc_);
    auto* pion = new QVBoxLayout(zawartosc_);
    pion->setSpacing(0);
    pion->setContentsMargins(0, 0, 0, 0);

    // The white upper part: icon, instruction, content.
    auto* gora = new QWidget(zawartosc_);
    gora->setObjectName(QStringLiteral("Gora"));
    gora->setAutoFillBackground(true);
    QPalette paleta = gora->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    gora->setPalette(paleta);
    auto* wiersz = new QHBoxLayout(gora);
    wiersz->setContentsMargins(12, 12, 12, 12);
    wiersz->setSpacing(10);
    QStyle::StandardPixmap znak = QStyle::SP_CustomBase;
    switch (MainIcon) {
    case TD_IKONA_BLAD: znak = QStyle::SP_MessageBoxCritical; break;
    case TD_IKONA_PYTANIE: znak = QStyle::SP_MessageBoxQuestion; break;
    case TD_IKONA_OSTRZEZENIE: znak = QStyle::SP_MessageBoxWarning; break;
    case TD_IKONA_INFORMACJA: znak = QStyle::SP_MessageBoxInformation; break;
    default: break;
    }
    if (znak != QStyle::SP_CustomBase) {
        auto* ikona = new QLabel(gora);
        ikona->setObjectName(QStringLiteral("Ikona"));
        ikona->setPixmap(style()->standardIcon(znak).pixmap(32, 32));
        ikona->setAlignment(Qt::AlignTop);
        wiersz->addWidget(ikona, 0, Qt::AlignTop);
    }
    auto* teksty = new QVBoxLayout;
    teksty->setSpacing(8);
    instrukcja_ = new TMarkupLabel(gora);
    instrukcja_->setObjectName(QStringLiteral("MainInstruction"));
    instrukcja_->UstawMarkup(MainInstructionText);
    tresc_ = new TMarkupLabel(gora);
    tresc_->setObjectName(QStringLiteral("Content"));
    tresc_->UstawMarkup(ContentText);
    tresc_->setVisible(!ContentText.isEmpty());
    const int szerokosc = DialogWidth > 0 ? DialogWidth : 380;
    instrukcja_->setFixedWidth(szerokosc);
    tresc_->setFixedWidth(szerokosc);
    teksty->addWidget(instrukcja_);
    teksty->addWidget(tresc_);
    teksty->addStretch(1);
    wiersz->addLayout(teksty, 1);
    pion->addWidget(gora);

    // Details: the switch at the left of the buttons, the text below them
    // (in the footer) or above them.
    const bool saSzczegoly = !ExpandedInformationText.isEmpty();
    if (saSzczegoly) {
        szczegoly_ = new TMarkupLabel(zawartosc_);
        szczegoly_->setObjectName(QStringLiteral("ExpandedInformation"));
        szczegoly_->UstawMarkup(ExpandedInformationText);
        szczegoly_->setContentsMargins(12, 8, 12, 12);
        szczegoly_->setFixedWidth(szerokosc + 66);
        szczegoly_->hide();
    }
    if (saSzczegoly && !ExpandFooterArea)
        pion->addWidget(szczegoly_);

    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(12, 10, 12, 10);
    if (saSzczegoly) {
        przelacznik_ = new QToolButton(zawartosc_);
        przelacznik_->setObjectName(QStringLiteral("ExpandedControl"));
        przelacznik_->setText(ExpandedControlText.isEmpty() ? QStringLiteral("Pokaż szczegóły")
                                                            : ExpandedControlText);
        przelacznik_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        przelacznik_->setArrowType(Qt::RightArrow);
        przelacznik_->setAutoRaise(true);
        przelacznik_->setCheckable(true);
        connect(przelacznik_, &QToolButton::toggled, this, [this](bool otwarte) {
            przelacznik_->setArrowType(otwarte ? Qt::DownArrow : Qt::RightArrow);
            szczegoly_->setVisible(otwarte);
        });
        dol->addWidget(przelacznik_);
    }
    dol->addStretch(1);
    for (const TTaskDialogButton& b : Buttons) {
        auto* p = new QPushButton(b.Caption, zawartosc_);
        p->setObjectName(QStringLiteral("Przycisk%1").arg(przyciski_.size() + 1));
        p->setMinimumWidth(75);
        const int id = b.Id;
        connect(p, &QPushButton::clicked, this, [this, id] { done(id); });
        dol->addWidget(p);
        przyciski_.append(p);
    }
    if (!przyciski_.isEmpty()) {
        przyciski_.first()->setDefault(true);
        przyciski_.first()->setFocus();
    }
    pion->addLayout(dol);
    if (saSzczegoly && ExpandFooterArea)
        pion->addWidget(szczegoly_);
}

} // namespace qx
