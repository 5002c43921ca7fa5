// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/history/history.h"
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class QWidget;

// The image of an edit form as the user saved it, kept with its history
// entry: a header naming the form, then every named control of it, parents
// before children, with its class, its own enabled and visible flags and
// the values it shows (text, caption, tick, choice, number, date). The
// inner parts of compound controls are left out. GUI thread only.
namespace qx {

class TObrazFormatki : public IFormatkaHistorii {
public:
    // The form is read when the image is asked for, not before.
    explicit TObrazFormatki(const QWidget& formatka) : formatka_(formatka) {}
    QByteArray ObrazFormatki() const override;

private:
    const QWidget& formatka_;
};

// One control of an image.
struct KontrolkaObrazu {
    QString Klasa;
    QString Nazwa;
    QString Rodzic;     // the nearest named parent; the form's name at the top
    bool Wlaczona = true;
    bool Widoczna = true;
    QVariantMap Wartosci;   // by property name: "text", "checked", "currentText", ...
};

struct ObrazFormatkiHistorii {
    QString Nazwa;   // the form's object name
    QList<KontrolkaObrazu> Kontrolki;
    // The control of that name; nullptr when the image has none.
    const KontrolkaObrazu* Kontrolka(const QString& nazwa) const;
};

// Reads an image back; nullopt for bytes that are not one.
std::optional<ObrazFormatkiHistorii> CzytajObrazFormatki(const QByteArray& obraz);

} // namespace qx
