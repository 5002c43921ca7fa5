// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// What the asset card (type 31) asks of the database and the rules of its
// OK that need no screen; everything runs on the card's connection, inside
// the transaction the card's opener holds.
namespace qx::assets {

// The card's pages, in the order of the navigation tree.
enum StronaKarty {
    StronaPodstawowe = 0,
    StronaAmortyzacja,
    StronaOperacje,
    StronaWydatki,
    StronaKwoty,
    StronaPlatnosci,
    StronaHistoria,
};

// The firm's greatest LICZBA_PORZADKOWA plus 1 (1 for the first asset).
int NastepnaLiczbaPorzadkowa(qx::db::Connection& c, int idFirmy);
// No other asset of the firm has the number.
bool CzyLiczbaPorzadkowaWolna(qx::db::Connection& c, int idFirmy, int lp, int idSrodka);

// The asset's rate in force: its row with the greatest OD_DNIA.
struct StawkaST {
    int Id = 0;
    QDate OdDnia;
    Currency Stawka;
};
std::optional<StawkaST> StawkaObowiazujaca(qx::db::Connection& c, int idSrodka);
// The card's rate on closing: the row in force takes the rate with
// multiplier 1 (its date becomes the acceptance date only when it is the
// asset's only row), the other rows stay; an asset without a row gets one
// from the acceptance date.
void ZapiszStawkeKarty(qx::db::Connection& c, int idSrodka, const QDate& przyjecie, Currency stawka);

// The acceptance operation's entry (ID_ZAPISU of kind 1), 0 none.
int PobierzIdZapisuPrzyjecia(qx::db::Connection& c, int idSrodka);
// The acceptance operation follows the card's acceptance date.
void UstawDateOperacjiPrzyjecia(qx::db::Connection& c, int idSrodka, const QDate& przyjecie);
// The basic page's write when it is left: the status, the write-off
// picker's date (whatever the status) and the acceptance operation's date.
void ZapiszZakladkePodstawowa(qx::db::Connection& c, int idSrodka, int status, const QDate& zbycie,
                              const QDate& przyjecie);
// How the operations list marks a date: before the acceptance (red), or,
// written off, in a month after the write-off's (blue).
bool OperacjaPrzedPrzyjeciem(const QDate& data, const QDate& przyjecie);
bool OperacjaPoWykresleniu(const QDate& data, const QDate& zbycie, bool wykreslony);
// The expenses list marks by day: written off, a date after the write-off
// day is blue (its month's label is shown by the month only).
bool WydatekPoWykresleniu(const QDate& data, const QDate& zbycie, bool wykreslony);
// The operations page's labels: an operation dated before the acceptance
// date, and, written off, one in a month after the write-off's.
struct OstrzezeniaOperacji {
    bool PrzedPrzyjeciem = false;
    bool PoWykresleniu = false;
};
OstrzezeniaOperacji PoliczOperacjePozaOkresem(qx::db::Connection& c, int idSrodka, const QDate& przyjecie,
                                             const QDate& zbycie, bool wykreslony);
// A booked instalment (kinds 3, 12, 13) up to the day.
bool CzySaRatyDoDnia(qx::db::Connection& c, int idSrodka, const QDate& data);
// The planned instalments (kinds 4 and 6) after the write-off date: how
// many, and their removal.
int PoliczRatyPoWykresleniu(qx::db::Connection& c, int idSrodka, const QDate& zbycie);
void UsunRatyPoWykresleniu(qx::db::Connection& c, int idSrodka, const QDate& zbycie);

// The answer of RV_CheckSTParams as the card shows it: the page, the text;
// nothing for a code outside 0-7 (the card may close).
struct WynikTestuDat {
    int Kod = 0;
    int Strona = StronaOperacje;
    QString Komunikat;
};
std::optional<WynikTestuDat> OcenTestDat(const QString& wynik, const QDate& przyjecie, const QDate& zbycie);
// Code 1's question once the planned instalments after the write-off are
// counted.
QString PytanieORatyPoWykresleniu(const QString& komunikat, int ile);

// What the card's OK checks without asking: the first refusal, its page,
// the control to focus (by its object name) and its message.
struct DaneKarty {
    QString Nazwa;
    bool MetodaWybrana = true;
    QDate DataZakupu;
    QDate DataPrzyjecia;
    QDate DataAktualizacji;
    QDate DataZbycia;
    bool DataZbyciaDostepna = false;
    int Status = 1;
    int Lp = 0;
    QString PrzyczynaLikwidacji;
};
struct OdmowaKarty {
    int Strona = StronaPodstawowe;
    QString Kontrolka;
    QString Komunikat;
};
// Steps before the place and the ordinal number's question: name, method,
// the dates and the number's sign.
std::optional<OdmowaKarty> SprawdzDaneKarty(const DaneKarty& k);
// The step after that question: a written-off asset's reason.
std::optional<OdmowaKarty> SprawdzPrzyczyneWykreslenia(const DaneKarty& k);

// The rate saved: 100 for a one-off write-off, else the typed one.
Currency StawkaDoZapisu(int sposob, Currency stawka);

} // namespace qx::assets
