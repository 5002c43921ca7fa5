// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QString>

// What the rights checks, the period locks and the history need from the main
// window and the libraries above. Each is filled once by its owner: the kind
// by the main window when it is made, the counter by the closing library,
// the owners' rule by the program's window registration. Without them the
// program works at program level and counts nothing.
namespace qx {

// The kinds of the working context (TFMain::RodzajKontekstu).
inline constexpr int KontekstProgramu = 2;
inline constexpr int KontekstUdzialowca = 4;
inline constexpr int KontekstFirmy = 8;

struct TUslugiOknaGlownego {
    // The kind of the working context: 2, 4 or 8.
    THak<int()> RodzajKontekstu{"UslugiOknaGlownego.RodzajKontekstu", "shell/ui"};
    // Counts one use of a window right (TFMain::ZliczUzycieUprawnienia).
    THak<void(const QString& kod)> ZliczUzycieUprawnienia{"UslugiOknaGlownego.ZliczUzycieUprawnienia", "shell/closing"};
    // The owner's firm-account rule for financial documents: throws EMessOut
    // when refused.
    THak<void(int idUdzialowca, const QString& przyrostek)> SprawdzUprawnienieDokFinUdzialowca{
        "UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca", "app/registration"};
};

extern TUslugiOknaGlownego UslugiOknaGlownego;

// The installed kind, or program level without a main window.
int RodzajKontekstu();
bool KontekstJestFirma();
bool KontekstJestUdzialowiec();

// The user's firm-access and owner-access conditions: an SQL list in
// parentheses or a subquery, empty when every firm (owner) may be entered.
// Filled by the login from the group rights.
extern QString WarunekDostepuDoFirm;
extern QString WarunekDostepuDoUdzialowcow;

} // namespace qx
