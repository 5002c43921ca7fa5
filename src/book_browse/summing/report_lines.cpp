// SPDX-License-Identifier: GPL-3.0-or-later
// The register summings' rows by layout code: the sales grid of 70
// characters (net ends in column 55, VAT in 70) and the purchase grid of 96
// (label to 26, dots 27-36, six amounts of ten).
#include "book_browse/summing/report_lines.h"
#include "core/common/formatter.h"

namespace qx::book_browse {

namespace {

// Lays out one row of a register summing as no, one or two lines of fixed-width text. LinieWiersza
// picks the layout by code, codes up to 8 for the sales grid and those from 101 for the purchase
// grid, and joins padded labels, dots and amount fields from the small helpers. Columns line up
// only because the widths of the pieces add up, so a change to one piece must be balanced by
// another in the same line.
QString kropki(qsizetype n)
{
    return QString(std::max<qsizetype>(n, 0), u'.');
}

QString odstep(int n)
{
    return QString(n, u' ');
}

// Codes 4, 5 and the second line of 7: the label and its dots as one
// 30-character block ending in column 40. A longer label takes no dots.
QString liniaSumy(const QString& s, Currency n1, Currency v1)
{
    // A label of 12 characters gets 18 dots and 10 spaces in front. One of 31 to 40 still fits the
    // block; a longer one pushes the amounts right.
    return (s + kropki(30 - s.size())).rightJustified(40) + KwotaPola(n1, 15) + KwotaPola(v1, 15);
}

QString glowaZakupu(const QString& s)
{
    return s.rightJustified(26) + kropki(10);
}

} // namespace

// Pads but does not cut: an amount wider than the field keeps all its digits and shifts the rest
// of the line.
QString KwotaPola(Currency kwota, int szerokosc, int miejsc)
{
    return FormatujKwote(kwota, miejsc).rightJustified(szerokosc);
}

// maVat matters to codes 1 and 101 alone; the others have a fixed set of amounts. An unknown code
// gives no lines, the same result as a skipped zero row.
QList<LiniaRaportu> LinieWiersza(const QString& s, const std::array<Currency, 3>& n,
                                 const std::array<Currency, 3>& v, int maVat, int jakDrukowac)
{
    const Currency zero;
    const LiniaRaportu pusta = LiniaRaportu::Zwykla(QString());
    switch (jakDrukowac) {
    case 1:
        // The VAT is tested even when it is not printed, so a row with zero net and some VAT still
        // appears.
        if (n[0] == zero && v[0] == zero)
            return {};
        return {LiniaRaportu::Zwykla(odstep(5) + s.rightJustified(15) + odstep(5) + kropki(15) + KwotaPola(n[0], 15)
                       + (maVat != 0 ? KwotaPola(v[0], 15) : QString()))};
    case 2:
    case 102:
        return {LiniaRaportu::Gruba((odstep(5) + s).leftJustified(45))};
    case 3:
        // The label with its dots fills 25 characters after 5 spaces, then the block is pushed to
        // end in column 40.
        return {LiniaRaportu::Gruba((odstep(5) + s + kropki(25 - s.size())).rightJustified(40) + KwotaPola(n[0], 15)
                      + KwotaPola(v[0], 15)),
                pusta};
    case 4:
    case 5:
        return {LiniaRaportu::Gruba(liniaSumy(s, n[0], v[0]))};
    case 6:
        return {LiniaRaportu::Zwykla(s.leftJustified(65)), LiniaRaportu::Zwykla(odstep(25) + kropki(15) + KwotaPola(n[0], 15))};
    case 7:
        return {LiniaRaportu::Zwykla(QString(60, u'=')), LiniaRaportu::Gruba(liniaSumy(s, n[0], v[0]))};
    case 8:
        return {LiniaRaportu::Zwykla(odstep(5) + (QStringLiteral("w tym ") + s).rightJustified(25) + odstep(5) + kropki(5)
                       + KwotaPola(n[0], 15))};
    case 101: {
        bool same0 = true;
        // All six amounts must be zero to drop the row; a correction that cancels out in one pair
        // alone keeps it.
        for (int i = 0; i < 3; ++i)
            same0 = same0 && n[i] == zero && v[i] == zero;
        if (same0)
            return {};
        QString t = glowaZakupu(s);
        if (maVat != 0) {
            for (int i = 0; i < 3; ++i)
                t += KwotaPola(n[i], 10) + KwotaPola(v[i], 10);
        } else {
            // A width of 20 spans the place of the absent VAT, so the net amounts end in columns
            // 46, 66 and 86 as they do with VAT.
            t += KwotaPola(n[0], 10) + KwotaPola(n[1], 20) + KwotaPola(n[2], 20);
        }
        return {LiniaRaportu::Zwykla(t)};
    }
    case 103: {
        QString t = glowaZakupu(s);
        // A total is printed even when it is all zeros, and with the VAT whatever maVat says.
        for (int i = 0; i < 3; ++i)
            t += KwotaPola(n[i], 10) + KwotaPola(v[i], 10);
        return {LiniaRaportu::Gruba(t), pusta};
    }
    case 105:
        // Net amounts stand as in code 108, but spaces fill the VAT places, the last one too, so
        // the line reaches the full 96 characters.
        return {{glowaZakupu(s) + KwotaPola(n[0], 10) + odstep(10) + KwotaPola(n[1], 10) + odstep(10)
                     + KwotaPola(n[2], 10) + odstep(10),
                 true, true},
                pusta};
    case 108:
        return {{glowaZakupu(s) + KwotaPola(n[0], 10) + KwotaPola(n[1], 20) + KwotaPola(n[2], 20), true, true},
                pusta};
    case 110:
        return {LiniaRaportu::Gruba(glowaZakupu(s) + KwotaPola(n[0], 10)), pusta};
    default:
        return {};
    }
}

} // namespace qx::book_browse
