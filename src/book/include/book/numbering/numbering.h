// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/profile.h"
#include "platform/db/result.h"
#include <QDate>
#include <QVariantList>
#include <optional>

namespace qx::db {
class Connection;
struct Statement;
}

// Numbers of the book (NR_ZAPISU_KSIEGI) and of the VAT registers
// (NR_ZAPISU_REJESTRU) of RV_ZAPIS: the periods they run over and the draw
// of the next one. A draw inside a transaction holds, on PostgreSQL, a lock
// of (firm book, period) and of (register, period) until the transaction
// ends, so two sessions saving in one period never draw the same number;
// renumbering takes the same locks. On SQLite the session is the only
// writer already.
namespace qx::book {

// First and last day of a numbering period.
struct OkresNumeracji {
    QDate Od;
    QDate Do;
    bool zawiera(const QDate& d) const { return d.isValid() && Od <= d && d <= Do; }
};

// The VAT quarter holding the date (in 2004 the second one starts on 1 May).
OkresNumeracji KwartalVATDaty(const QDate& data);

// What the book's numbering reads of the firm for a year, in one query.
struct NumeracjaKsiegiFirmy {
    bool Roczna = false;               // FIRMA.RV_TRYB_NUMERACJI 2
    int NumerStartowy = 1;             // of a yearly numbering
    bool WedlugDatyPrzychodu = false;  // the lump-sum register that year
    bool Auto24d = false;              // FIRMA.RV_AUTO24D 1, read along
    // The year for a yearly numbering, else the month.
    OkresNumeracji okres(const QDate& data) const;
    int pierwszyNumer() const { return Roczna && NumerStartowy > 1 ? NumerStartowy : 1; }
    // The book's date column.
    QString kolumnaDaty() const;
};
NumeracjaKsiegiFirmy CzytajNumeracjeKsiegi(qx::db::Connection& c, int idFirmy, int rok);

// What the register's numbering needs of its definition.
struct DefinicjaRejestru {
    int Id = 0;
    int IdFirmy = 0;
    int WariantVAT7 = 0;
    int TrybNumeracji = 1;
    int NrStartowy = 1;
    // DATA_NALICZENIA_VAT for kinds 1, 4 and 5, else MIESIAC_ODLICZENIA_VAT.
    bool wedlugDatyNaliczenia() const { return WariantVAT7 == 1 || WariantVAT7 == 4 || WariantVAT7 == 5; }
};
// Throws EMessOut when there is no such register.
DefinicjaRejestru CzytajDefinicjeRejestru(qx::db::Connection& c, int idRejestru);

// The register's period of a VAT date: the year when its TRYB_NUMERACJI is
// 2, else the VAT quarter for a firm settling VAT quarterly on that date,
// else the month.
OkresNumeracji OkresNumeracjiRejestru(qx::db::Connection& c, const DefinicjaRejestru& r, const QDate& data);

// Held until the transaction ends (PostgreSQL; nothing to do on SQLite or
// outside a transaction). A lock held elsewhere longer than the connection's
// command timeout throws DbError(LockTimeout).
void ZablokujNumeracjeKsiegi(qx::db::Connection& c, int idFirmy, const OkresNumeracji& okres);
void ZablokujNumeracjeRejestru(qx::db::Connection& c, int idRejestru, const OkresNumeracji& okres);

struct DaneNumeracji {
    int IdFirmy = 0;
    int IdRejestru = 0;
    int IdSamochodu = 0;           // passed along by the save; the numbers do not depend on it
    QDate DataZapisu;
    QDate DataNaliczeniaVAT;       // tax point; invalid when none
    QDate DataUzyskaniaPrzychodu;
    QDate MiesiacOdliczeniaVAT;    // invalid when none
    // The register's definition as the caller read it in this transaction;
    // read by IdRejestru when absent.
    std::optional<DefinicjaRejestru> Rejestr;
};

struct NumeryKsiegowania {
    int Ksiega = 0;     // B: the next book number
    int Rejestr = 0;    // R: the next register number; 0 without a register or VAT date
    // The firm's art. 24d switch as the book's numbering read it; none
    // without a booking date.
    std::optional<bool> Auto24d;
};

// The highest book number of the firm's booked entries in the period, and
// the highest register number of the register's rows of the firm (0 when
// there is none): one indexed read per month of the period.
qx::db::Statement NajwyzszyNumerKsiegi(qx::db::Engine engine, const NumeracjaKsiegiFirmy& f, int idFirmy,
                                       const OkresNumeracji& okres);
qx::db::Statement NajwyzszyNumerRejestru(qx::db::Engine engine, const DefinicjaRejestru& r, int idFirmy,
                                         const OkresNumeracji& okres);

// The next book number: one more than the highest of the firm's booked book
// entries in the period (a yearly period starts at RV_NUMER_STARTOWY); the
// next register number likewise over the register's booked rows of the VAT
// date's period, from its NR_STARTOWY. Takes the period locks first.
NumeryKsiegowania NrKsiegowaniaPobierz(qx::db::Connection& c, const DaneNumeracji& d);

// RV_NrKsiegowaniaPobierz firm, register, vehicle, booking date, tax point,
// revenue date, deduction month: one row, columns NR_KSIEGI and NR_REJESTRU.
qx::db::Result RV_NrKsiegowaniaPobierz(qx::db::Connection& c, const QVariantList& args);

// The numbering indexes' key of a date column, its year and month as one
// number (yyyymm): the same text in the index and in the draw, so that
// the engine reads a period's highest number by seeks of its months.
QString KluczMiesiacaNumeracji(qx::db::Engine engine, const QString& kolumna);

// A date argument of a procedure: a date, 'yyyymmdd' or 'yyyy-mm-dd';
// invalid for NULL, an empty text and the zero date.
QDate DataArgumentu(const QVariant& v);

} // namespace qx::book
