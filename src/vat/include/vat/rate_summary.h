// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace qx::db {
class Connection;
}

// The per-rate sums of one entry or of the marked entries, with the entry's
// details and markers: what the per-rate summary frame shows.
namespace qx::vat {

// The ids of a list as the grid writes it ("12", "3,7,9"); blanks around
// items are allowed. Anything that is not a whole number throws EMessOut.
QList<qint64> IdentyfikatoryZapisow(const QString& lista);

// exec RV_StawkiZapisu 'ids'. The three result sets come in one result, told
// apart by the column Zbior:
//  1: Opis, Netto, Vat, Brutto (money, raw 1/10000), MaVAT, Kolejnosc - one
//     row per rate holding an amount, in the rate list's order, summed over
//     the listed entries and their VAT positions (each row once); "Razem"
//     first when two or more rates hold amounts;
//  2: ID_FIRMY, NR_ZAPISU_KSIEGI, Nazwa (register), Typ_VAT, Odliczenie_VAT,
//     Bez_Odliczenia_Typ, DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT - for
//     each listed entry its VAT positions, or the entry itself when it has
//     none;
//  3: lp, Symbol, Hint - the markers of the listed entries and positions:
//     0 margin ("Mar"), 1 MP invoice ("MP"), 2 advance ("Zal"), 3 fiscal
//     receipt ("Fis").
qx::db::Result RV_StawkiZapisu(qx::db::Connection& c, const QVariantList& args);

// The procedure's read of `ile` entries and their positions: the ids bound
// twice, once for each look-up.
QString ZapytanieZapisowIPozycji(int ile);

// The sets read back from the procedure's result.
struct StawkaPodsumowania {
    QString Opis;
    Currency Netto, Vat, Brutto;
    bool MaVAT = false;
    int Kolejnosc = 0;
};
struct PozycjaPodsumowania {
    int IdFirmy = 0;
    QString NrZapisuKsiegi;
    QString Nazwa;
    int TypVat = 0, OdliczenieVat = 0, BezOdliczeniaTyp = 0;
    QDate DataNaliczeniaVat, MiesiacOdliczeniaVat;
};
struct ZnacznikPodsumowania {
    int Lp = 0;
    QString Symbol, Hint;
};
struct PodsumowanieZapisu {
    QList<StawkaPodsumowania> Stawki;
    QList<PozycjaPodsumowania> Pozycje;
    QList<ZnacznikPodsumowania> Znaczniki;
};
PodsumowanieZapisu CzytajPodsumowanie(qx::db::Result& r);

// The frame's texts: the deduction by Odliczenie_VAT + Bez_Odliczenia_Typ
// (nullopt for a sum that leaves the text as it was), and the record's
// caption by the firm's kind of records.
std::optional<QString> OpisOdliczenia(int suma);
QString EtykietaEwidencji(bool pokazNrKsiegi, int rodzajEwidencji);

} // namespace qx::vat
