// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QDate>
#include <QString>
#include <memory>

// Addresses and bank accounts are kept with the day they apply from, so a
// document of an earlier day still prints the address it was made with.
namespace qx {

class TDataSet;
struct TAktualnaFirma;

// The address texts of a firm's seat on a day, as TAktualnaFirma holds them.
struct AdresFirmy {
    bool Znaleziony = false;
    QString AdresPelny;    // one line: [town] street house / flat, postcode post office
    QString AdresUlica;    // street (or town, or post office), house / flat
    QString Miejscowosc;
    QString KodPocztowy;
    QString EMail;
};

// The seat address of the firm (0: the current one) valid on the date.
// Errors of the database reach the caller.
AdresFirmy AdresFirmyNaDzien(const QDate& date, int firmId);

// Writes the address into the record; without a seat address the texts and
// the bank's name and account number become empty.
void UstawAdresFirmy(TAktualnaFirma& firma, const AdresFirmy& adres);

// The seat address valid on the date into the current firm's texts. Asked
// for another firm it gives that firm's address and leaves the current
// firm's texts as they are.
AdresFirmy PobierzAdresFirmy(const QDate& date, int firmId = 0);

// The address of an employee (kind 'P': residence, or the registered
// address when the residence has none or no tax office) or of an owner
// ('W': of the given type, or of any type when empty) valid on the date.
// The dataset's first column is the tax office; it holds no row when none
// is found, and is closed for any other kind. Each row found is written
// into adres as one line. Errors of the database reach the caller.
std::unique_ptr<TDataSet> PobierzAdresOsoby(int personId, QChar kind, const QDate& date, QString& adres,
                                            const QString& addressType);

// The current row's address columns (names compared without regard to
// case) as one line.
QString FormatujAdres(const TDataSet& row);

// The bank account for a party of a payment by the first letter of kind
// (F firm, K contractor, P employee, U tax office, W owner); for "U" plus
// two characters the office account whose number ends in them. 0 when none.
int IdRachunkuStrony(int partyId, const QString& kind, bool onDate, const QDate& date);

// The firm's account valid on the date (with onDate), else its main
// account, else any of its accounts; 0 when none.
int RachunekFirmyNaDzien(int firmId, bool onDate, const QDate& date);

// The voivodeship proposed for a new address, in lower case; empty unless
// the option "UzupelniajWojewodztwo" is on.
QString DomyslneWojewodztwo();

} // namespace qx
