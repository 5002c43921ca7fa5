// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>

class QWidget;

namespace qx::book_ui {

// The VAT register of an entry (book/services/entry_services.h): with two
// or more candidates and the ask flag, the report chooser on the owner in
// its data mode, "Wybierz rejestr VAT, do którego ma być przypisany zapis",
// one node per register; cancel gives 0.
int WybierzRejestrVAT(QWidget* owner, qx::db::Connection& c, int idFirmy, int rodzajEwidencji,
                      const QString& wariantyVAT7, int rodzajDokumentu, int kolumna, int marza, bool pytaj);

} // namespace qx::book_ui
