// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/controls/control_shot.h"

#include "framework/forms/widgets.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>

namespace qx {
namespace {

// Widgets whose child widgets are their own inner parts.
bool zlozona(const QWidget* w)
{
    // QScrollArea derives from QAbstractScrollArea but holds ordinary controls, so it is excluded
    // here and its content gets recorded. Item views and text edits stay leaves.
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w)
        || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w)
        || qobject_cast<const QCalendarWidget*>(w)
        || (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

} // namespace

TControlProps::TControlProps(QWidget* control)
    : Control(control), Enabled(!control->testAttribute(Qt::WA_Disabled)), Tag(qx::Tag(control)),
      Visible(!control->isHidden())
{
    // A control of another kind keeps the defaults; Przywroc repeats the same casts, so those
    // defaults are not written to it. A check box is no QPushButton, hence its caption is not
    // recorded.
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        ReadOnly = e->isReadOnly();
        Text = e->text();
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        Text = l->text();
    } else if (auto* b = qobject_cast<QPushButton*>(control)) {
        Text = b->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        Text = g->title();
    }
}

void TControlProps::Przywroc() const
{
    QWidget* c = Control.data();
    if (!c)
        return;
    c->setEnabled(Enabled);
    UstawTag(c, Tag);
    if (!c->isWindow())   // a window is shown by its owner, not by a restore
        c->setVisible(Visible);
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setReadOnly(ReadOnly);
        // setText works on a read-only edit too, so it can follow setReadOnly. It emits
        // textChanged when the text differs, so connected slots run in the middle of a restore.
        e->setText(Text);
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setText(Text);
    } else if (auto* b = qobject_cast<QPushButton*>(c)) {
        b->setText(Text);
    } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
        g->setTitle(Text);
    }
}

void TControlShot::Zapamietaj(QWidget* container)
{
    if (!container)
        return;
    // The record is added before the recursion, which is what puts parents ahead of children. A
    // second call appends to the earlier records instead of replacing them.
    snapshots_.emplace_back(container);
    if (zlozona(container))
        return;
    QList<QWidget*> dzieci;
    // Only the content widget is followed; the viewport and scroll bars are the area's own parts.
    if (auto* przewijanie = qobject_cast<QScrollArea*>(container)) {
        if (przewijanie->widget())
            dzieci << przewijanie->widget();
    } else {
        // children() also returns layouts and other plain objects, and dialogs parented to the
        // container; the cast and the isWindow test drop both.
        for (QObject* o : container->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                dzieci << w;
    }
    for (QWidget* w : dzieci)
        Zapamietaj(w);
}

void TControlShot::Przywroc() const
{
    // The records stay in place, so the same state can be restored repeatedly. For a control
    // recorded twice, the later record wins.
    for (const auto& s : snapshots_)
        s.Przywroc();
}

} // namespace qx
