// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// What a field binding needs of a control, so that loading a record into a
// form and writing the form into a statement can run without a screen. The
// window library adapts its widgets to it; tests use plain objects.
// A control answers only for the capabilities of its kind; the others are
// never called by the binding of that kind.
namespace qx {

enum class TStanZaznaczenia { Niezaznaczony, Zaznaczony, Szary };

class FieldControl {
public:
    virtual ~FieldControl() = default;

    // Edits and memos.
    virtual QString text() const { return {}; }
    virtual void setText(const QString&) {}

    // Check boxes and radio buttons; Szary only for three-state boxes.
    virtual TStanZaznaczenia checkState() const { return TStanZaznaczenia::Niezaznaczony; }
    virtual void setCheckState(TStanZaznaczenia) {}
    bool isChecked() const { return checkState() == TStanZaznaczenia::Zaznaczony; }
    void setChecked(bool on)
    {
        setCheckState(on ? TStanZaznaczenia::Zaznaczony : TStanZaznaczenia::Niezaznaczony);
    }
    // Runs the control's click handler (a companion box enables its picker).
    virtual void click() {}

    // Date pickers.
    virtual QDate date() const { return {}; }
    virtual void setDate(const QDate&) {}
    virtual bool isEnabled() const { return true; }

    // Numeric edits.
    virtual double number() const { return 0.0; }
    virtual void setNumber(double) {}

    // Combo and list boxes: -1 for no item.
    virtual int index() const { return -1; }
    virtual void setIndex(int) {}
};

} // namespace qx
