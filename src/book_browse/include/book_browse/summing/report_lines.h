// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of the summing reports, as the results window takes them: a text
// with its style, appended as the new last line or put in place of the last
// one. The fixed-width fields of the reports are built here.
#include "core/common/currency.h"
#include <QList>
#include <QString>
#include <array>

namespace qx::book_browse {

struct LiniaRaportu {
    QString Tekst;
    bool Pogrubiona = false;
    bool ZastepujeOstatnia = false;   // replaces the last line of the text

    static LiniaRaportu Zwykla(const QString& t) { return {t, false, false}; }
    static LiniaRaportu Gruba(const QString& t) { return {t, true, false}; }

    friend bool operator==(const LiniaRaportu&, const LiniaRaportu&) = default;
};

// The amount with two decimals, grouped, right-aligned in the width ("%13.2n");
// a longer text is never cut.
QString KwotaPola(Currency kwota, int szerokosc, int miejsc = 2);

// The lines of one row of a register summing by its layout code
// (JakDrukowac): the label (Stawka), the three nets and the three VAT
// amounts (purchases: full, proportional and no deduction; sales: the first
// of each), and MaVAT, which drops the VAT columns of the per-rate lines.
// Codes without a layout give no lines.
QList<LiniaRaportu> LinieWiersza(const QString& stawka, const std::array<Currency, 3>& netto,
                                 const std::array<Currency, 3>& vat, int maVat, int jakDrukowac);

} // namespace qx::book_browse
