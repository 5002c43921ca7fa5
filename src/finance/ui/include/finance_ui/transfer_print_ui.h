// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "finance/transfer_print.h"
#include <QRectF>

class QAbstractButton;
class QKeySequence;
class QPainter;
class QWidget;

// Printing a financial document on the transfer form (report "Przelew",
// variant 1) or the cash voucher (variant 2), drawn with QPainter on the
// printer or a PDF page.
namespace qx::finance_ui {

// Prints the document's row by its kind; kinds with no print say so.
void DrukujPrzelew(const finance::TDokumentFinansowy& d);
// Reads the document and prints it, when the user has the transfer print's
// right ("RV.Rap.DokFin.Przel").
void DrukujDokumentFinansowy(int idDokumentu);
// The edit form's "&Drukuj": the values on the screen, the payee always the
// receiver; pozycjaListy is the kind list's position.
void DrukujZFormularza(const finance::TDokumentFinansowy& d, const finance::TStronaFirmy& firma, int pozycjaListy,
                       QWidget* okno);

// One page of the report "Przelew" with its slots.
void RysujPrzelew(QPainter& p, const QRectF& strona, int wariant, const QVariantList& sloty);
// The page as a PDF file; false when it could not be written.
bool ZapiszPrzelewPdf(const QString& plik, int wariant, const QVariantList& sloty);

// The keys of a print button the window keeps hidden (the form's "&Drukuj",
// the list's "Elekt&roniczny"): a hidden button takes no shortcut, so the
// window takes the keys and presses the button while it is enabled.
void SkrotUkrytegoPrzycisku(QWidget* okno, QAbstractButton* przycisk, const QKeySequence& klawisze);

// Registers "Przelew", "RejestrPlatnosci" and "DokumentyRozliczane".
void registerFinancialDocumentReports();

} // namespace qx::finance_ui
