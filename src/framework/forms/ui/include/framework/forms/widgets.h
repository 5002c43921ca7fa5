// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class QAbstractButton;
class QCheckBox;
class QDate;
class QDateEdit;
class QEvent;
class QGroupBox;
class QRadioButton;
class QKeyEvent;
class QBoxLayout;
class QToolButton;

// The small widgets the windows share: the shortcut label that clicks its
// button, the flat button of the bottom bar, the named controls of the cards,
// the numeric edit, the tag every control may carry, and the edit tracking of
// a window.
namespace qx {

// A window that sees the application's keys before its controls do while
// it is shown (its eventFilter decides); on once however often it is asked.
class TPodgladKlawiszy {
public:
    explicit TPodgladKlawiszy(QObject* okno) : okno_(okno) {}
    ~TPodgladKlawiszy() { Wylacz(); }
    TPodgladKlawiszy(const TPodgladKlawiszy&) = delete;
    TPodgladKlawiszy& operator=(const TPodgladKlawiszy&) = delete;
    void Wlacz();
    void Wylacz();

    // The key pressed in one of the window's own widgets, null for any other
    // event. A window put into an MDI area keeps its widgets' keys as a
    // top-level window does.
    QKeyEvent* Klawisz(QObject* o, QEvent* e) const;

private:
    QObject* okno_;
    bool wlaczony_ = false;
};

// Qt widgets have no Tag: it is kept as the property "Tag" (0 when unset).
int Tag(const QObject* o);
void UstawTag(QObject* o, int tag);

// A label showing a key ("F10") that clicks FocusControl when the key is
// pressed in its window (through ScanButtons).
class TQXShortcutLabel : public QLabel {
public:
    TQXShortcutLabel(const QString& caption, int shortcut, QAbstractButton* focusControl,
                     QWidget* parent = nullptr);
    int Shortcut;
    QPointer<QAbstractButton> FocusControl;

    // Offers the key to the labels of the window: the first label whose key
    // matches and whose button is enabled clicks it; the key becomes 0.
    // A key of 0 matches nothing. True when a button was clicked.
    static bool ScanButtons(QWidget* window, int& key, Qt::KeyboardModifiers shift);
};

// A button of the bottom bar; it takes no tab stop.
class TQXButton : public QPushButton {
public:
    explicit TQXButton(const QString& caption, QWidget* parent = nullptr);
    int ModalResult = 0;
};

// A button of a bottom bar with its shortcut label before it, both children
// of the bar and appended to its layout; the label goes to etykieta.
TQXButton* DodajPrzyciskZeSkrotem(QWidget* pasek, QBoxLayout* uklad, const QString& tekst,
                                  const QString& skrot, int klawisz, TQXShortcutLabel*& etykieta);

// A checkable tool button of a window's bar by its name, text and hint;
// bezFokusu: it takes no focus (the bar's toggles leave it to the grid).
QToolButton* Przelacznik(QWidget* rodzic, const QString& nazwa, const QString& tekst, const QString& podpowiedz,
                         bool bezFokusu = false);

// The controls a window builds by name (its code and the program walk look
// them up so), each made with its parent and its objectName.
QLineEdit* LiniaEdycji(QWidget* rodzic, const char* nazwa, int dlugosc);
QCheckBox* PoleWyboru(QWidget* rodzic, const char* nazwa, const QString& tekst);
QRadioButton* Opcja(QWidget* rodzic, const char* nazwa, const QString& tekst);
// The button next to a field that opens its picker; the space key presses it.
QToolButton* PrzyciskWyboru(QWidget* rodzic, const char* nazwa, const QString& tekst);
// A date typed as yyyy-MM-dd or picked from the calendar, between od and doDnia.
QDateEdit* PoleKalendarza(QWidget* rodzic, const char* nazwa, const QDate& od, const QDate& doDnia);
// Two radio buttons side by side in their group, which gets the row's layout.
void ParaOpcji(QGroupBox* grupa, QRadioButton*& pierwsza, const char* nazwa1, const QString& tekst1,
               QRadioButton*& druga, const char* nazwa2, const QString& tekst2);

// The numeric edit: a double typed with a comma (a dot is taken too) and
// shown with Decimals places.
class TPBNumEdit : public QLineEdit {
public:
    explicit TPBNumEdit(QWidget* parent = nullptr);
    double Value() const;
    void SetValue(double value);
    int Decimals = 2;
};

// The numeric edit of amounts: holds a Currency exactly, never through a
// double. The text is read with the program's separators (an unreadable
// text reads as 0) and shown grouped with Decimals places; it takes no more
// decimals than that (a money box whole grosze), typed or read, and no
// typed amount past NajwiekszaKwota (what a year of entries still sums). Setting a
// value raises textChanged as typing does, textEdited only comes from typing.
class TQXNumEdit : public TPBNumEdit {
public:
    explicit TQXNumEdit(QWidget* parent = nullptr);
    Currency Kwota() const;
    void UstawKwote(Currency kwota);
};

// Sets a box's amount unless it already reads so (the user's cursor stays
// where it is while typing).
void UstawKwoteBezZmiany(TQXNumEdit* e, Currency c);

// Whether the user edited a control of the window since the last call with
// check false (which starts tracking every editor the window holds then).
class TQXIntegrator {
public:
    static bool isTouched(QWidget* window, bool check);
};

} // namespace qx
