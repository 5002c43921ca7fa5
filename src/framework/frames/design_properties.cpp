// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/design_properties.h"
#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>

namespace qx {

// Writes a QObject's property, found by name through Qt's meta-object system. Both setters look
// the property up, sort its type into a Rodzaj and convert the value to suit; the adding one reads
// the current value first. Enumerations and booleans share one path that works on element names.
// Failures are thrown as BladWlasciwosci, whose text is held as UTF-8, the encoding Tekst()
// decodes.
BladWlasciwosci::BladWlasciwosci(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}

namespace {

enum class Rodzaj { Calkowita, Wyliczenie, Logiczna, Zmiennoprzecinkowa, Tekst, Wariant, Inna };

QMetaProperty znajdz(QObject* obiekt, const QString& nazwa)
{
    const QMetaObject* mo = obiekt->metaObject();
    // The most derived class first: its "Visible" before QWidget's "visible".
    for (int i = mo->propertyCount() - 1; i >= 0; --i) {
        const QMetaProperty p = mo->property(i);
        if (QString::fromLatin1(p.name()).compare(nazwa, Qt::CaseInsensitive) == 0)
            return p;
    }
    throw BladWlasciwosci(QStringLiteral("brak właściwości: ") + nazwa + QStringLiteral(" dla obiektu typu :")
                          + QString::fromLatin1(mo->className()));
}

Rodzaj rodzaj(const QMetaProperty& p)
{
    // Enumerations are tested first because the switch below lists only built-in type ids; without
    // this test they would not be told apart by element name.
    if (p.isEnumType())
        return Rodzaj::Wyliczenie;
    switch (p.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return Rodzaj::Calkowita;
    case QMetaType::Bool:
        return Rodzaj::Logiczna;
    case QMetaType::Double:
    case QMetaType::Float:
        return Rodzaj::Zmiennoprzecinkowa;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return Rodzaj::Tekst;
    case QMetaType::QVariant:
        return Rodzaj::Wariant;
    default:
        return Rodzaj::Inna;
    }
}

[[noreturn]] void nieobslugiwany(const QMetaProperty& p)
{
    throw BladWlasciwosci(QStringLiteral("typ właściwości: ") + QString::number(p.metaType().id())
                          + QStringLiteral(" nie jest jeszcze obsłużony"));
}

QString nazwaElementu(QObject* obiekt, const QMetaProperty& p)
{
    const QVariant v = p.read(obiekt);
    // A boolean has no enumerator to ask, so its two names are made here, in the spelling
    // ustawElement accepts.
    if (rodzaj(p) == Rodzaj::Logiczna)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // valueToKey returns null for a number that matches no element, which gives an empty name.
    return QString::fromLatin1(p.enumerator().valueToKey(v.toInt()));
}

void ustawElement(QObject* obiekt, const QMetaProperty& p, const QString& nazwa)
{
    if (rodzaj(p) == Rodzaj::Logiczna) {
        // Booleans accept any letter case, so "true" from a boolean QVariant works; other text,
        // such as "1", throws before anything is written.
        if (nazwa.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            p.write(obiekt, true);
        else if (nazwa.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            p.write(obiekt, false);
        else
            throw BladWlasciwosci(QStringLiteral("niewłaściwa wartość: ") + nazwa);
        return;
    }
    bool ok = false;
    // Element names must match in letter case, unlike property names. The ok flag is needed
    // because the failure result, -1, could also be a real element's value.
    const int wartosc = p.enumerator().keyToValue(nazwa.toLatin1().constData(), &ok);
    if (!ok)
        throw BladWlasciwosci(QStringLiteral("niewłaściwa wartość: ") + nazwa);
    p.write(obiekt, wartosc);
}

} // namespace

void SetPropertyValue(QObject* obiekt, const QString& nazwa, const QVariant& wartosc)
{
    const QMetaProperty p = znajdz(obiekt, nazwa);
    switch (rodzaj(p)) {
    case Rodzaj::Calkowita: p.write(obiekt, wartosc.toLongLong()); break;
    case Rodzaj::Wyliczenie:
    case Rodzaj::Logiczna: ustawElement(obiekt, p, wartosc.toString()); break;
    case Rodzaj::Zmiennoprzecinkowa: p.write(obiekt, wartosc.toDouble()); break;
    case Rodzaj::Tekst: p.write(obiekt, wartosc.toString()); break;
    case Rodzaj::Wariant: break;
    case Rodzaj::Inna: nieobslugiwany(p);
    }
}

void SetAddPropertyValue(QObject* obiekt, const QString& nazwa, const QVariant& wartosc)
{
    const QMetaProperty p = znajdz(obiekt, nazwa);
    const QVariant biezaca = p.read(obiekt);
    switch (rodzaj(p)) {
    // The addend may be negative: 10 with -3 writes 7.
    case Rodzaj::Calkowita: p.write(obiekt, biezaca.toLongLong() + wartosc.toLongLong()); break;
    case Rodzaj::Wyliczenie:
    // The joined name must itself be an element: with elements Left and LeftTop, current Left plus
    // "Top" selects LeftTop. Empty text selects the current element again.
    case Rodzaj::Logiczna: ustawElement(obiekt, p, nazwaElementu(obiekt, p) + wartosc.toString()); break;
    case Rodzaj::Zmiennoprzecinkowa: p.write(obiekt, biezaca.toDouble() + wartosc.toDouble()); break;
    case Rodzaj::Tekst: p.write(obiekt, biezaca.toString() + wartosc.toString()); break;
    case Rodzaj::Wariant: break;
    case Rodzaj::Inna: nieobslugiwany(p);
    }
}

} // namespace qx
