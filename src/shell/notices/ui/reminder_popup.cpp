// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/notices/ui/reminder_popup.h"
#include "framework/dialogs/markup_label.h"
#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QMouseEvent>

namespace qx {

TPopupPrzypomnienia::TPopupPrzypomnienia(QWidget* glowneOkno) : QFrame(glowneOkno)
{
    setObjectName(QStringLiteral("XPC"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    Pozycja1 = new TMarkupLabel(this);
    Pozycja1->setWordWrap(true);
    Pozycja1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pozycja2 = new QLabel(this);
    Pozycja2->setAlignment(Qt::AlignCenter);
    Pozycja2->setCursor(Qt::PointingHandCursor);
    QFont f = Pozycja2->font();
    f.setUnderline(true);
    Pozycja2->setFont(f);
    Pozycja2->setStyleSheet(QStringLiteral("color: #0000ff;"));
    Pozycja1->installEventFilter(this);
    Pozycja2->installEventFilter(this);
    Zamykanie.setSingleShot(true);
    Zamykanie.setInterval(20000);
    connect(&Zamykanie, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void TPopupPrzypomnienia::Pokaz(const Przypomnienie24d& p)
{
    IdLinku = p.IdLinku;
    resize(p.Szerokosc, p.Wysokosc);
    // The item rectangles are given by their edges.
    Pozycja1->setGeometry(p.Pozycja1.Lewo, p.Pozycja1.Gora, p.Pozycja1.Prawo - p.Pozycja1.Lewo,
                          p.Pozycja1.Dol - p.Pozycja1.Gora);
    Pozycja1->UstawMarkup(p.Markup);
    Pozycja2->setGeometry(p.Pozycja2.Lewo, p.Pozycja2.Gora, p.Pozycja2.Prawo - p.Pozycja2.Lewo,
                          p.Pozycja2.Dol - p.Pozycja2.Gora);
    Pozycja2->setText(p.TekstLinku);
    if (auto* okno = parentWidget())
        move(std::max(0, okno->width() - width() - 4), std::max(0, okno->height() - height() - 4));
    show();
    raise();
    Zamykanie.start();
}

bool TPopupPrzypomnienia::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const bool pozycja = obiekt == Pozycja1 || obiekt == Pozycja2;
    if (pozycja && zdarzenie->type() == QEvent::MouseButtonPress)
        return true;
    if (pozycja && zdarzenie->type() == QEvent::MouseButtonRelease) {
        if (obiekt == Pozycja2) {
            hide();
            emit PozycjaKliknieta(IdLinku);
        } else {
            emit PozycjaKliknieta(0);
        }
        return true;
    }
    return QFrame::eventFilter(obiekt, zdarzenie);
}

void TPopupPrzypomnienia::mousePressEvent(QMouseEvent* zdarzenie)
{
    zdarzenie->accept();
}

void TPopupPrzypomnienia::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    zdarzenie->accept();
    emit PozycjaKliknieta(0);
}

} // namespace qx
