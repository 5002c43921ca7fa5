// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The opening inventory of a firm's working year, asked for on entering
// the firm: the inventory dated on the start of activity when that start
// lies after 1 January of the year, else the one dated 1 January.
namespace qx::firms {

// True when the user chose to add the missing opening inventory now; false
// when it exists, when the user asked not to be reminded for this firm and
// year ("RemanentPrzyZmianieRoku", written on Cancel), or declined. Reads
// that fail lead to the question.
bool SprawdzRemanentPoczatkowy(int rok, int idFirmy);

// The question's text for the year, of the start-of-activity case or the
// 1-January case.
QString PytanieORemanentPoczatkowy(int rok, bool odRozpoczecia);

// Plugs the check into the context switch's entry into a firm.
void registerOpeningInventoryCheck();

} // namespace qx::firms
