// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/design_controls.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace qx {

namespace DesignGlobals {

bool ClearingList = false;

namespace {
QPointer<TDesignControl> aktywny;
}

QList<QPointer<TDesignControl>>& SelectedControls()
{
    static QList<QPointer<TDesignControl>> lista;
    return lista;
}

TDesignControl* ActiveControl()
{
    return aktywny;
}

void UstawAktywny(TDesignControl* c)
{
    aktywny = c;
}

void SetSelectedProp(const QString& nazwa, int rodzaj, const QVariant& wartosc)
{
    if (rodzaj != pckSet && rodzaj != pckAdd)
        return;
    const auto lista = SelectedControls();
    for (const auto& c : lista) {
        if (!c)
            continue;
        if (rodzaj == pckSet)
            SetPropertyValue(c, nazwa, wartosc);
        else
            SetAddPropertyValue(c, nazwa, wartosc);
    }
}

void ClearSelectedList()
{
    ClearingList = true;
    // Drawn unselected now, not when the event loop gets to it.
    for (const auto& c : SelectedControls())
        if (c)
            c->repaint();
    ClearingList = false;
    SelectedControls().clear();
}

void PaintSelectedList()
{
    for (const auto& c : SelectedControls())
        if (c)
            c->update();
}

} // namespace DesignGlobals

TDesignControl::TDesignControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TDesignControl::~TDesignControl()
{
    auto& lista = DesignGlobals::SelectedControls();
    lista.removeIf([this](const QPointer<TDesignControl>& c) { return c.isNull() || c.data() == this; });
    if (DesignGlobals::ActiveControl() == this)
        DesignGlobals::UstawAktywny(nullptr);
}

void TDesignControl::SetVisible(bool on)
{
    if (on == visible_)
        return;
    visible_ = on;
    update();
}

void TDesignControl::SetParentFont(bool on)
{
    if (on)
        setFont(QFont());
    setAttribute(Qt::WA_SetFont, !on);
}

QString TDesignControl::GetTextInfo() const
{
    return objectName() + QStringLiteral(" : ") + QString::fromLatin1(metaObject()->className()).section(u':', -1)
         + QStringLiteral(" : (") + QString::number(x()) + QStringLiteral(", ") + QString::number(y())
         + QStringLiteral(", ") + QString::number(width()) + QStringLiteral(", ") + QString::number(height())
         + u')';
}

bool TDesignControl::IsInSelectedList() const
{
    for (const auto& c : DesignGlobals::SelectedControls())
        if (c.data() == this)
            return true;
    return false;
}

QColor TDesignControl::KolorObrysu() const
{
    QColor kolor = IsInSelectedList() && !DesignGlobals::ClearingList ? QColor(Qt::red) : QColor(Qt::black);
    if (DesignGlobals::ActiveControl() == this && obrys_ == QColor(255, 0, 255) && !DesignGlobals::ClearingList)
        kolor = QColor(255, 0, 255);
    return kolor;
}

void TDesignControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!visible_)
        p.fillRect(rect(), QBrush(palette().color(QPalette::WindowText), InvisibleBrush));
    const QColor kolor = KolorObrysu();
    p.setPen(kolor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (kolor != QColor(Qt::black))
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(2, 2, width() - 4, height() - 4), Qt::AlignLeft | Qt::AlignTop, objectName());
}

void TDesignControl::focusInEvent(QFocusEvent* e)
{
    obrys_ = QColor(255, 0, 255);
    TDesignControl* poprzedni = DesignGlobals::ActiveControl();
    DesignGlobals::UstawAktywny(this);
    if (poprzedni && poprzedni != this)
        poprzedni->update();
    if (!QApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        DesignGlobals::ClearSelectedList();
    if (!IsInSelectedList())
        DesignGlobals::SelectedControls().append(this);
    update();
    QWidget::focusInEvent(e);
}

void TDesignControl::focusOutEvent(QFocusEvent* e)
{
    obrys_ = Qt::black;
    update();
    QWidget::focusOutEvent(e);
}

void TDesignControl::mousePressEvent(QMouseEvent* e)
{
    if (!IsInSelectedList()) {
        const QPoint przed = mapToGlobal(QPoint(0, 0));
        setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        // The control may have moved while the focus change ran.
        const QPoint przesuniecie = mapToGlobal(QPoint(0, 0)) - przed;
        if (!przesuniecie.isNull()) {
            QMouseEvent poprawione(e->type(), e->position() - QPointF(przesuniecie), e->globalPosition(),
                                   e->button(), e->buttons(), e->modifiers());
            QWidget::mousePressEvent(&poprawione);
            return;
        }
    }
    QWidget::mousePressEvent(e);
}

void TDesignControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    QWidget::mouseDoubleClickEvent(e);
    if (!e->modifiers().testFlag(Qt::ControlModifier) || !parentWidget())
        return;
    DesignGlobals::ClearSelectedList();
    const QString klasa = QString::fromLatin1(metaObject()->className());
    for (QObject* o : parentWidget()->children()) {
        auto* c = qobject_cast<TDesignControl*>(o);
        if (c && QString::fromLatin1(c->metaObject()->className()) == klasa)
            DesignGlobals::SelectedControls().append(c);
    }
    DesignGlobals::PaintSelectedList();
}

} // namespace qx
