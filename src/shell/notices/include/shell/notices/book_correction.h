// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/notices/notice_services.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The firm's first entry into working year 2007: the notice about choosing
// the 2007 book layout, and for a VAT payer the correction of book column
// 13 entries that have no VAT register, shown as a notice to print.
namespace qx {

// The text of the layout notice (caption "Uwaga !", information icon).
QString KomunikatWzoruKsiegi2007();

// TFMain::SprawdzWzorKsiegi2007: nothing unless the year is 2007 and the
// current firm keeps the book in 2007; the notice when the firm has not
// chosen its layout; then, for a VAT payer, PokazKorekteKsiegi. Called by
// the context switch right after the firm is loaded, working year 2007.
void SprawdzWzorKsiegi2007(int rokRoboczy);

// TFMain::PokazKorekteKsiegi: runs RV_KorektaKsiegi for the current firm
// and, when it returns rows, shows the lines through the results window
// (caption "UWAGA ! "). Returns the lines shown (empty: nothing shown).
QList<LiniaWynikow> PokazKorekteKsiegi();

// What the procedure answered.
struct RejestrSkorygowany {
    QString Nazwa;
};
struct ZapisNieprzypisany {
    QString NrZapisuKsiegi;
    QString NrDokumentu;
    QDate DataZapisu;
};

// The report's lines for the two result sets and the firm's full name.
QList<LiniaWynikow> LinieKorektyKsiegi(const QString& nazwaFirmy,
                                       const QList<RejestrSkorygowany>& rejestry,
                                       const QList<ZapisNieprzypisany>& zapisy);
// "  -  " and the three right-aligned fields of widths 15, 20 and 25; a
// longer value is written whole.
QString LiniaZapisuKorekty(const QString& data, const QString& nrDokumentu,
                           const QString& nrZapisu);

// exec RV_KorektaKsiegi firm. Entries of the firm's book (not the buffer)
// dated 2007, cost side, stored book column 13, carrying VAT (not "Brak",
// not "Wiele pozycji VAT") and placed in no VAT register are assigned to
// the one register that fits them as the entry form would place a cost
// (a purchase register of the VAT type's variant, the document kind, the
// deduction mode and the margin flag, taking costs, not the structure
// register). The layer has one result per call, so both result sets come
// in one: column "Zbior" 1 rows carry "Nazwa", one per register that
// received entries (by name); "Zbior" 2 rows carry "NR_ZAPISU_KSIEGI",
// "NR_DOKUMENTU", "DATA_ZAPISU", one per entry with no register or more
// than one that fits (by date and book number). All in one transaction.
qx::db::Result RV_KorektaKsiegi(qx::db::Connection& connection, const QVariantList& args);

// Registers RV_KorektaKsiegi; safe to call again.
void registerNoticeProcedures();

} // namespace qx
