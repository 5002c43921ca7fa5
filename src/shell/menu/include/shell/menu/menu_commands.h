// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/menu/menu_items.h"
#include "core/messages/hooks.h"

#include <QString>
#include <functional>

// The handlers of the main menu, without widgets. The ribbon, the command
// finder and the schedules run the same handlers by item name or command
// id. A handler checks the item's right first (a refusal throws EMessOut,
// nothing opens), then opens a list window through the data module's list
// opening, an edit form through the record operations, or a function of
// another subsystem registered under the item's name. What is not built
// yet says so in Polish: a type with no window through the dispatcher, a
// function nobody registered with "Ta funkcja nie jest jeszcze dostępna.".
namespace qx {

// What the handlers need of the main window: the window side fills them
// once per window (core/messages/hooks.h). An unfilled one tells the user
// the function is not available yet.
struct TUslugiMenu {
    THak<void(int rodzaj, int id, bool zHistoria)> ZmienKontekst{"UslugiMenu.ZmienKontekst", "shell/menu/install"};
    THak<void()> WybierzFirme{"UslugiMenu.WybierzFirme", "shell/menu/install"};
    THak<void()> WybierzUdzialowca{"UslugiMenu.WybierzUdzialowca", "shell/menu/install"};
    THak<void()> Wstecz{"UslugiMenu.Wstecz", "shell/menu/install"};
    THak<void()> DoPrzodu{"UslugiMenu.DoPrzodu", "shell/menu/install"};
    THak<void()> PrzesunMiesiac{"UslugiMenu.PrzesunMiesiac", "shell/menu/install"};          // the quick month dialog
    THak<void()> PokazMenuMiesiaca{"UslugiMenu.PokazMenuMiesiaca", "shell/menu/install"};    // the month popup menu
    THak<void()> PonowneWejscie{"UslugiMenu.PonowneWejscie", "shell/menu/install"};
    THak<void()> Zamknij{"UslugiMenu.Zamknij", "shell/menu/install"};                        // close the main window
    THak<void(int sposob)> UlozOkna{"UslugiMenu.UlozOkna", "shell/menu/ui"};            // 0 across, 1 down, 2 cascade
    // After the interface configuration: repaint and refresh every child
    // (skipped when unfilled).
    THak<void()> OdswiezOknaPotomne{"UslugiMenu.OdswiezOknaPotomne", "shell/menu/ui"};
    // The caption of an item, by object name (the SQL tracing switch;
    // skipped when unfilled).
    THak<void(const QString& nazwa, const QString& tytul)> UstawTytul{"UslugiMenu.UstawTytul", "shell/menu/ui"};
    // The image index an item has now (the book's follows the kind of
    // records); unfilled: the table's.
    THak<int(const QString& nazwa)> IndeksObrazka{"UslugiMenu.IndeksObrazka", "shell/menu/ui"};
    // Linear income tax for the owner in the year (declarations); unfilled:
    // no.
    THak<bool(int rok, int idUdzialowca)> CzyUdzialowiecLiniowy{"UslugiMenu.CzyUdzialowiecLiniowy", "declarations"};
};

extern TUslugiMenu UslugiMenu;

// The text of a function not available yet.
QString KomunikatFunkcjaNiedostepna();

// Functions of other subsystems, under the item name they serve (the
// user list "mUzytkownicy", the task plan "mPlanZadan", ...) or a shared
// name: "OtworzDeklaracje" (argument: declaration kind), "LinkPulpitu"
// (argument: the desktop's link button), "TFEwidencjaB" (the owner's
// register window). Registering an empty function removes the entry.
using FunkcjaMenu = std::function<void(int argument)>;
void ZarejestrujFunkcjeMenu(const QString& nazwa, FunkcjaMenu funkcja);
// Runs the registered function; true when one ran, else false after the
// not-available message.
bool UruchomFunkcjeMenu(const QString& nazwa, int argument = 0);
void UsunFunkcjeMenu();

// Runs the handler of the entry (nothing for a menu or a separator).
void UruchomPozycje(const TPozycjaMenu& pozycja);
// By object name; false when there is no such item.
bool UruchomPozycjeMenu(const QString& nazwa);

// A booking event the firm has not set ("Zdefiniuj zdarzenie ..."): the
// message, then the firm's booking parameters as the configuration menu
// opens them; true when the caller's read of the event (0: none) finds it
// set afterwards.
bool UstawZdarzenieKsiegowania(const QString& komunikat, const std::function<int()>& zdarzenie);

// The stored date of the last archive (system option
// "DataOstatniejArchiwizacji"); errors reach the caller.
void ZapiszDateArchiwizacji(const QDate& data);

} // namespace qx
