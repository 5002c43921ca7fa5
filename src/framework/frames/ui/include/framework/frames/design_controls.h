// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/frames/design_properties.h"
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

// Controls for laying out controls at run time, as a form designer inside
// the program: TDesignControl is a placeholder rectangle showing its name
// that can be focused and multi-selected (Ctrl) and shows its state by its
// outline (black, red when selected, magenta when active); TDesignEdit adds
// a text and its layout. DesignGlobals holds the selection and sets a
// property by name on every selected control. No window of the program
// places them yet.
namespace qx {

class TDesignControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ GetVisible WRITE SetVisible)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ParentFont READ GetParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ClearBeforeCount MEMBER ClearBeforeCount)
    Q_PROPERTY(int ColorID MEMBER ColorID)
    Q_PROPERTY(int AccessType MEMBER AccessType)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    explicit TDesignControl(QWidget* parent = nullptr);
    ~TDesignControl() override;

    // The hatch of a control that is not design-visible.
    static constexpr Qt::BrushStyle InvisibleBrush = Qt::CrossPattern;

    QString Name() const { return objectName(); }
    void SetName(const QString& n)
    {
        setObjectName(n);
        update();
    }
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { move(v, y()); }
    void SetTop(int v) { move(x(), v); }
    void SetWidth(int v) { resize(v, height()); }
    void SetHeight(int v) { resize(width(), v); }
    bool TabStop() const { return focusPolicy() != Qt::NoFocus && focusPolicy() != Qt::ClickFocus; }
    void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }
    QString Text() const { return text_; }
    void SetText(const QString& t) { text_ = t; }
    bool GetVisible() const { return visible_; }
    void SetVisible(bool on);
    bool GetParentFont() const { return !testAttribute(Qt::WA_SetFont); }
    void SetParentFont(bool on);
    TAlignment Alignment() const { return alignment_; }
    virtual void SetAlignment(TAlignment a) { alignment_ = a; }

    // name + " : " + class name + " : (" + left, top, width, height + ")"
    QString GetTextInfo() const;
    virtual QString GetTextProps() const { return {}; }
    virtual void SetTextProps(const QString&) {}
    bool IsInSelectedList() const;
    // The outline this control would be drawn with now.
    QColor KolorObrysu() const;

    bool ClearBeforeCount = true;
    int ColorID = 0;
    int AccessType = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Arrow keys and Tab come to the control instead of moving the focus.
    bool focusNextPrevChild(bool) override { return false; }

private:
    QString text_;
    bool visible_ = true;
    TAlignment alignment_ = taLeftJustify;
    QColor obrys_ = Qt::black;
};

class TDesignEdit : public TDesignControl {
    Q_OBJECT
    Q_PROPERTY(bool WordWrap MEMBER WordWrap)
    Q_PROPERTY(int MaxLength MEMBER MaxLength)
public:
    explicit TDesignEdit(QWidget* parent = nullptr) : TDesignControl(parent) {}
    bool WordWrap = false;
    int MaxLength = 0;
};

enum PropChangeKindType { pckSet = 0, pckAdd = 1 };

namespace DesignGlobals {

using qx::SetAddPropertyValue;
using qx::SetPropertyValue;

// The selected controls, in the order they were selected.
QList<QPointer<TDesignControl>>& SelectedControls();
// True while the selection is being cleared (its controls paint unselected).
extern bool ClearingList;
// The design control that last took the focus, or none.
TDesignControl* ActiveControl();

// Sets (kind 0) or adds to (kind 1) the property on every selected control;
// the first failure stops and reaches the caller. Other kinds do nothing.
void SetSelectedProp(const QString& nazwa, int rodzaj, const QVariant& wartosc);
void ClearSelectedList();
void PaintSelectedList();

} // namespace DesignGlobals

} // namespace qx
