// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/notices/notice_services.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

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

// TFMain::PokazKorekteKsiegi: runs the book's RV_KorektaKsiegi for the current firm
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

} // namespace qx
