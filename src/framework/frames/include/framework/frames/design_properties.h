// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QVariant>
#include <stdexcept>

class QObject;

// Setting a property of an object by its name at run time, as the run-time
// designer does for its selected controls. Names are found without regard
// to letter case. Integers, floating-point numbers and texts are set from
// the value; an enumeration (booleans included, "False"/"True") by the
// element's name; a QVariant property is left alone. A missing property or
// another kind throws BladWlasciwosci and changes nothing.
namespace qx {

class BladWlasciwosci : public std::runtime_error {
public:
    explicit BladWlasciwosci(const QString& tekst);
    QString Tekst() const { return QString::fromUtf8(what()); }
};

// Kind 0 of SetSelectedProp: sets the value.
void SetPropertyValue(QObject* obiekt, const QString& nazwa, const QVariant& wartosc);
// Kind 1: adds to the current value (numbers), appends (texts) or takes the
// element named by the current name followed by the value's text.
void SetAddPropertyValue(QObject* obiekt, const QString& nazwa, const QVariant& wartosc);

} // namespace qx
