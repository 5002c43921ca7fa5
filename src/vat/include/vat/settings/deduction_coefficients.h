// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// The firm's yearly VAT deduction coefficients (rv_wspolczynnik_odliczenia_vat,
// list and form type 75): the whole percents of input VAT deducted on mixed
// purchases of fixed assets and of other goods, and their proposal from the
// sales of a date range.
namespace qx::vat {

inline constexpr int TypWspolczynnikowOdliczenia = 75;

// The smallest whole percent not below 100 × licznik ÷ mianownik, exactly
// (no floating point: a true 75 stays 75). mianownik must not be 0.
qint64 ProcentWGore(qint64 licznik, qint64 mianownik);

// The proposal of "Oblicz z poprzedniego": the net of the taxed rates (23,
// 22, 12, 8, 7, 5n, 5, 4, 3, 0 and 0E) over the whole net of the firm's
// entries in its sales registers (VAT-7 variant 1) whose VAT date lies in
// the range. Either a percent or a message to show (nothing changes then).
struct ProponowanyWspolczynnik {
    std::optional<int> Procent;
    QString Komunikat;      // shown as "Informacja"
};

// rok names the year in the message of no sales. A percent outside 0-100
// (corrections can give one) is refused with a message. Errors of the read
// reach the caller.
ProponowanyWspolczynnik ObliczWspolczynnikOdliczenia(qx::db::Connection& c, int idFirmy, int rok, const QDate& od,
                                                     const QDate& doDnia);

// "W roku 2010 aktualna firma nie posiadała sprzedaży VAT ! Nie można wyliczyć proporcji."
QString KomunikatBrakuSprzedazyVAT(int rok);

} // namespace qx::vat
