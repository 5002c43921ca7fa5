// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Zaawansowane": a car-cost purchase split into a deductible (D) and a
// non-deductible (N) VAT position by the percent of the "Operacje
// zaawansowane" dialog. The old positions are deleted and the two new ones
// inserted on the caller's connection inside its transaction (a savepoint
// of it), so cancelling the form afterwards removes them with the entry.
// Every share is exact: each line rounded once to the grosz, the odd grosz
// to N when positive, else to D, so D + N is always the line.
#include "core/common/currency.h"
#include <QDate>
#include <QMap>
#include <QString>

namespace qx::db {
class Connection;
}

namespace qx::book {

// When "Zaawansowane" is offered: a purchase of a VAT payer keeping the
// book, the firm has a car (dependency kind 22), the VAT type is neither
// "Brak" nor "Wiele pozycji VAT", and the column text begins with a number
// other than 0.
struct WarunkiZaawansowanych {
    int IdFirmy = 0;
    int Kierunek = 0;
    bool PlatnikVAT = false;
    int RodzajEwidencji = 1;
    bool TypVATBrak = false;
    bool WielePozycji = false;
    QString TekstKolumny;
};
bool CzyZaawansowaneDostepne(qx::db::Connection& c, const WarunkiZaawansowanych& w);

// The share of VAT to deduct as an exact fraction: p / 100, or, when the
// limit L is above 0 and VAT x p / 100 exceeds it, L / VAT.
struct UdzialOdliczenia {
    Currency Licznik = Currency::fromWhole(100);
    Currency Mianownik = Currency::fromWhole(100);
    Currency Procent() const;    // the percent it stands for, to 1/10000
};
UdzialOdliczenia UdzialZaawansowanych(Currency procent, Currency limit, Currency vatLiniiGlownej);

// Splits each amount of the entry (by column name: N23, V23, ..., N0,
// NZW, NNP) into D and N; D + N equals the amount, column by column.
void PodzielKwotyZaawansowane(const QMap<QString, Currency>& kwoty, const UdzialOdliczenia& u,
                              QMap<QString, Currency>& d, QMap<QString, Currency>& n);

// What the form hands over: its document data and its per-rate amounts.
struct DaneZapisuZaawansowanego {
    int IdZapisu = 0;
    int IdFirmy = 0;
    int IdKontrahenta = 0;
    QString KontrahentNip;
    QString KontrahentNazwa;
    QString KontrahentAdres;
    int IdPierwotnego = 0;
    QString NrDokumentu;
    QString NumerPierwotnego;
    bool Fiskalny = false;
    bool Korekta = false;
    QDate DataWystawienia;       // of GDokument2
    QDate DataOtrzymania;
    QDate DataZapisu;
    bool FakturaMP = false;
    bool Marza = false;
    int Kierunek = 2;
    QMap<QString, Currency> KwotyStawek;  // N23, V23, ..., N0, NZW, NNP
    Currency VatLiniiGlownej;
};

// What the "Operacje zaawansowane" dialog opens with on its car-cost page.
struct UstawieniaKosztowSamochodu {
    int IdFirmy = 0;
    int RodzajEwidencji = 1;
    int IdSamochodu = 0;         // the entry's car: chosen, art. 23 "Tak"
    int IdRejestru = 0;
    QDate DataZapisu;            // month of VAT deduction
    bool Marza = false;
    int Kolumna = 0;
    int RodzajDokumentu = 1;     // 2 correcting, 1 original
    QString Strona = QStringLiteral("2");  // "2": the car-cost page
};

// The dialog's answers.
struct OdpowiedzZaawansowanych {
    int IdSamochodu = 0;
    int IdRejestruVAT = 0;
    QDate MiesiacOdliczenia;
    int PodlegaArt23 = 0;        // 0 "Nie", 1 "Tak"
    Currency Procent;
    Currency Limit;
};

struct PozycjaZaawansowana {
    int Id = 0;
    int NrRejestru = 0;
    Currency Netto;
    Currency Vat;
    Currency KwotaDoNadrzednego;
    QMap<QString, Currency> KwotyStawek;
};

struct WynikZaawansowanych {
    PozycjaZaawansowana D;
    PozycjaZaawansowana N;
    UdzialOdliczenia Udzial;
    int IdSamochodu = 0;         // the entry's car afterwards (0 after "Nie")
    Currency KwotaZalezna;       // EKwotaZalezne and EKwota2
    Currency KwotaRozrachunkow;
    bool GrupaSamochoduWidoczna = false;  // dependency kind 23
};

// Deletes the entry's positions and writes D and N (register numbers from
// the numbering, VAT type 4, car on both). Database errors and EMessOut
// reach the caller with nothing of the operation left.
WynikZaawansowanych WykonajZaawansowane(qx::db::Connection& c, const DaneZapisuZaawansowanego& z,
                                        const OdpowiedzZaawansowanych& o);

} // namespace qx::book
