// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

// The book list's "&Operacje" moves of the current firm's entries between
// its buffer and its book (TFZapisKPVatB::PrzeniesDoKsiegiClick,
// PrzeniesDoBuforaClick). The window passes its selection: the marked ids
// as a comma list in parentheses, or the current entry's id when none is
// marked. A missing right "RV.Fm.Op.KPiR.Edy" throws EMessOut before
// anything moves; a database error (another session holding the firm's book
// too long included) reaches the caller and nothing of the move stays.
namespace qx::book_browse_ui {

// Moves in the entries the number check lets through, warns of the refused
// numbers, refreshes the open lists of types 8 and 102, reminds of the
// renumbering, calls poPrzeniesieniu (the window reloads its art. 24d frame)
// and shows the art. 24d reminder when entries are due by the end of the
// working month. Returns the number of entries moved.
int PrzeniesZaznaczoneDoKsiegi(const QString& zaznaczenie, const std::function<void()>& poPrzeniesieniu = {});

// The same towards the buffer, without a number check.
int PrzeniesZaznaczoneDoBufora(const QString& zaznaczenie, const std::function<void()>& poPrzeniesieniu = {});

} // namespace qx::book_browse_ui
