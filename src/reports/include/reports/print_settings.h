// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

namespace qx {

class IniFile;

// The e-mail of the firm's correspondence address (kind 'K') valid on the
// day (RV_DATA_DO empty or not before it; the latest RV_DATA_OD wins);
// empty when none is.
QString EmailKorespondencyjny(qx::db::Connection& c, int firma, const QDate& dzien);

// The print dialog's choices kept per report (the report name is the
// section) in Konfiguracje.ini of the data folder; the member names are the
// keys, the initial values the defaults of a missing key.
struct OpcjeDrukowania {
    int CTypDrukarki = 2;      // 0 Epson, 1 IBM (text printers), 2 Windows
    int CPaperSize = 1;
    int CPolish = 0;           // 0 none, 1 Mazovia, 2 Latin 2, 3 emulated
    int CHorDensity = 1;       // 0 17 cpi, 1 20 cpi
    int CVertDensity = 1;      // 0 6 lpi, 1 8 lpi
    bool CMakePages = false;
    bool CApply = false;
    bool CHideColumns = true;
    bool CHideBrutto = true;
    bool CPDF = true;
    int CNumbers = 3;
    int CTableHeaders = 3;
    int CSums = 2;             // 0 none, 1 on the last page, 2 on every page
    bool CSeparateSums = false;
    bool COptimizeHeader = true;
    int ELewy = 0, EPrawy = 0, EGorny = 0, EDolny = 0;
    int rgSzerokosciKolumn = 0;
    bool GRodzaj = false;      // true: "Elastyczny"
    bool cbPodsumowaniaNaKoncu = true;
    bool cbWylaczWyszarzaniaWydruku = true;
    friend bool operator==(const OpcjeDrukowania&, const OpcjeDrukowania&) = default;
};

// Konfiguracje.ini in the data folder; empty before there is one.
QString PlikKonfiguracjiWydrukow();

OpcjeDrukowania WczytajOpcjeDrukowania(const IniFile& ini, const QString& raport);
// Writes the section: the text kind's keys only when `tekstowy`, the kind
// and the two summary options always.
void ZapiszOpcjeDrukowania(IniFile& ini, const QString& raport, const OpcjeDrukowania& o, bool tekstowy);

// The slots of the text-printing settings block (TUstawieniaWydruku): 37
// values, 0-24 filled, and 25 the printer's name, by which the user's
// column widths are kept.
enum SlotUstawienWydruku {
    UwTypDrukarki = 0,
    UwPapier = 1,
    UwPolskieZnaki = 2,
    UwZageszczenie = 3,
    UwWysokoscLinii = 4,
    UwDzielNaStrony = 5,
    UwZatwierdzajStrony = 6,
    UwUkryjKolumny = 7,
    UwNumeryKolumn = 8,
    UwNaglowekTabeli = 9,
    UwSumy = 10,
    UwOddzielajSumy = 11,
    UwTrybWydruku = 12,
    UwPlik = 13,
    UwNazwaRaportu = 14,
    UwMarginesLewy = 15,
    UwMarginesGorny = 16,
    UwMarginesPrawy = 17,
    UwMarginesDolny = 18,
    UwStronaOd = 19,
    UwStronaDo = 20,
    UwStronaWybrana = 21,
    UwOptymalizujNaglowek = 22,
    UwUkryjBrutto = 23,
    UwSzerokosciKolumn = 24,
    UwDrukarka = 25,
    LiczbaUstawienWydruku = 37
};

// What the block holds besides the saved options.
struct WyjscieWydruku {
    int Tryb = 0;
    QString Plik;
    QString Raport;
    int Od = 0, Do = 0;
    QString Strona;
    QString Drukarka;
};
QVariantList UstawieniaWydruku(const OpcjeDrukowania& o, const WyjscieWydruku& w);
// The block read back into the options (the report's side).
OpcjeDrukowania OpcjeZUstawien(const QVariantList& s);

} // namespace qx
