// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include "vat/list/register_entries.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// Bad-debt relief of art. 89a (the seller may reduce VAT due) and art. 89b
// (the buyer must reduce the input VAT he deducted): the invoices of a firm
// still unpaid once the days after their payment date have passed by the
// end of the settlement period, with what corrections naming them in
// IDVAT150 already took and what is left to correct.
namespace qx::vat {

inline constexpr int StronaNalezny = 1;    // sales registers (variant 1)
inline constexpr int StronaNaliczony = 2;  // purchase registers (variants 0, 2, 3)

struct ArgumentyArt89a {
    int IdFirmy = 0;
    QDate DataOkresu;          // a day of the settlement period
    int NaleznyNaliczony = StronaNalezny;
    int OkresVAT150 = 150;     // days after the payment date
};

// The firm's settlement period around the date: its calendar quarter when
// the firm settles VAT quarterly on that date, else its month.
struct OkresArt89a {
    QDate BeginData, EndData;
};
OkresArt89a OkresRozliczeniaArt89a(qx::db::Connection& c, int idFirmy, const QDate& data);

// One invoice. NR_DOKUMENTU carries ZnacznikOkresuPoczatek/Koniec round it
// when its day (DATA_UZD) falls in the period (JakDrukowac 2, else 1).
struct PozycjaArt89a {
    int Id = 0;
    QString NrDokumentu;
    QString KontrahentNazwa;
    QString NazwaRejestru;
    int NrZapisuRejestru = 0;
    QDate DataZapisu, DataPlatnosci, DataUzd;
    Currency Wartosc, Pozostalo;
    Currency WyrN, WyrV;       // already corrected (the corrections' amounts negated)
    Currency DoWyrN, DoWyrV;   // the unpaid share less that; negative once paid after a correction
    int JakDrukowac = 1;
};

struct PozycjeArt89a {
    QList<PozycjaArt89a> Wiersze;
    OkresArt89a Okres;
};

// Posted invoices of the side's registers with POZOSTALO above 0, a payment
// date at least the days before the period's end, not marked
// NieDotyczyVAT150, neither corrections (KOREKTA) nor art. 89a corrections
// (IDVAT150 set); ordered by day, number and id. The unpaid share is
// POZOSTALO / WARTOSC of net and VAT, each rounded once to the grosz; when
// WARTOSC is net + VAT the net is the unpaid gross less the VAT share, so
// the two add up to it exactly.
PozycjeArt89a PozycjeUlgiNaZleDlugi(qx::db::Connection& c, const ArgumentyArt89a& a);

// The markup of the period's rows, and the text without it.
inline const QString ZnacznikOkresuPoczatek = QStringLiteral("<color=clRed><u>");
inline const QString ZnacznikOkresuKoniec = QStringLiteral("</u></color>");
QString BezZnacznikaOkresu(const QString& tekst);

// The two record sets as one result: the rows (Zbior 1) in the columns of
// KolumnyPozycjiArt89a (money in 1/10000; ParentID 0, every row at the
// top), then one row (Zbior 2) with
// BeginData and EndData.
QStringList KolumnyPozycjiArt89a();
qx::db::Result WynikPozycjiArt89a(const PozycjeArt89a& p);
// The rows alone, for a dataset.
qx::db::Result WierszePozycjiArt89a(const PozycjeArt89a& p);

// exec RV_VAT_UZD_POZYCJE firm, date, side (1 or 2), days.
qx::db::Result RV_VAT_UZD_POZYCJE(qx::db::Connection& c, const QVariantList& args);

// The register list's picker of an art. 89a source: the correction picker's
// filter, and never an entry that names a source itself.
inline const QString ParametrWyboruArt89a = QStringLiteral("WyborArt89a");
TFiltrGlowny FiltrWyboruArt89a(int firma, int rejestr, const QDate& dataKorekty, const QString& nip,
                               qint64 biezacyZapis);

} // namespace qx::vat
