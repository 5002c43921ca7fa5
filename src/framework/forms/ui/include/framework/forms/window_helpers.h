// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <variant>

class QComboBox;
class QListWidget;
class QObject;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QWidget;

// Work the windows share on their own controls. GUI thread only.
namespace qx {

// The control and all its children, children first: every one whose Tag
// (the "Tag" property) equals tag gets enabled = on.
void UstawDostepnoscWgTagu(QWidget* control, int tag, bool on);

// A combo showing a state its owner keeps: the items replaced only when
// they differ, the item selected (none past the end).
void UstawListeBezZmiany(QComboBox* lista, const QStringList& pozycje, int indeks);
// A tab shown and enabled, or hidden and disabled.
void UstawZakladkeWidoczna(QTabWidget* strony, QWidget* zakladka, bool widoczna);

// Every direct child widget of the container not named in the exceptions
// (names separated by ";") gets enabled = on, and so, recursively and
// without exceptions, do its children; a named child is left alone with
// everything in it.
void UstawDostepnoscKontrolek(QWidget* container, bool on, const QString& wyjatki = {});

// One setting on every control of the list: 0 visible, 1 enabled (bool),
// 2 left, 3 top, 4 width, 5 height (int), 6 the tab of a page visible
// (bool; the control is a page of a QTabWidget), 7 text (QString). An
// unknown operation or a value of the wrong type changes nothing.
using TWartoscKontrolki = std::variant<bool, int, QString>;
void UstawKontrolki(int operacja, const TWartoscKontrolki& wartosc,
                    std::initializer_list<QObject*> kontrolki);

// Checks or unchecks every entry of a QListWidget or QTreeWidget (every
// node); any other control throws qx::Exception("Nieznany typ obiektu w
// procedurze CheckItemsOnList").
void CheckItemsOnList(QWidget* control, bool checked);

// The frame width a window needs to show its title whole in a title bar
// as the window's style lays one out.
int SzerokoscDlaTytulu(const QWidget* okno, const QString& tytul);

// A scroll area holding a page taller than a short screen: it scrolls the
// page up and down, never sideways (at least as wide as the page's minimum
// with the vertical scroll bar beside it), and asks for the page's whole
// height, which the window gets where the screen has room.
QScrollArea* PrzewijanaPionowo(QWidget* strona, QWidget* rodzic = nullptr);

// Moves the selected entry one place up or down and keeps it selected.
void PrzesunPozycjeListy(QListWidget* lista, bool wGore);

// For every object the window owns (children in order, recursively): a
// grid saves its layout and stops. A grid is any object with the
// invokable methods "Save" and "Stop".
void ZapiszUstawieniaSiatek(QObject* wlasciciel);

// Rich-text lines.
enum class TNumeracja { Brak, Punktor };
struct TStylCzcionki {
    bool Pogrubiona = false;
    bool Kursywa = false;
    bool Podkreslona = false;
    bool Przekreslona = false;
};
// Sets alignment, colour, style, first indent and numbering, then appends
// the text as the new last line.
void DodajLinieRichEdit(QTextEdit* edit, const QString& tekst, const QColor& kolor,
                        TStylCzcionki styl, int wciecie, TNumeracja numeracja,
                        Qt::Alignment wyrownanie);
// Replaces line count - n (with n = 1 the last one); for n above the count
// nothing is deleted or added, the attributes are still set.
void ZamienLinieRichEdit(QTextEdit* edit, int n, const QString& tekst, const QColor& kolor,
                         TStylCzcionki styl, int wciecie, TNumeracja numeracja,
                         Qt::Alignment wyrownanie);
void UstawRozmiarCzcionki(QTextEdit* edit, int rozmiar);

// Tab pages and a navigation tree by a shared hot letter: node texts carry
// "<u>" before the letter, tab captions "&" before it. sender says which of
// the two changed.
void AktywujZakladkeWgLitery(QTreeWidget* drzewo, QTabWidget* strony, QObject* sender);
void PokazZakladkeWgLitery(const QString& litera, QTreeWidget* drzewo, QTabWidget* strony,
                           bool widoczna);

} // namespace qx
