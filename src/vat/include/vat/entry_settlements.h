// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The financial documents settling an entry of RV_ZAPIS, as the book-entry
// form and the VAT register entry show them under "Pł&atności".
namespace qx::vat {

// The firm's settlement rule (RV_DANE_FIRMY.Rozliczanie): a set bit means
// documents of that kind are settled by default.
enum BitRozliczania {
    RozliczajZVatMP = 1,
    RozliczajZVatBezMP = 2,
    RozliczajBezVat = 4,
    RozliczajBezKontrahenta = 8,
    RozliczajWlasciciela = 16,
    RozliczajPracownika = 32,
};

// The settlements linked to financial documents (not the art. 24d
// write-backs, mp90 0 or NULL): how many, their sum, the latest and earliest
// document date (2050-01-01 when none).
struct SplatyZapisu {
    int Liczba = 0;
    Currency Suma;
    QDate Ostatnia = QDate(2050, 1, 1);
    QDate Pierwsza = QDate(2050, 1, 1);
};
// Read on c with the id bound; an entry without an id has none.
SplatyZapisu WczytajSplatyZapisu(qx::db::Connection& c, int idZapisu);

// The settling documents themselves ("Pł&atności"), by date.
struct DokumentSplaty {
    int IdDokumentu = 0;
    int IdRozrachunku = 0;
    QString Numer;
    QDate Data;
    Currency Kwota;
};
QList<DokumentSplaty> DokumentySplatZapisu(qx::db::Connection& c, int idZapisu);

} // namespace qx::vat
