// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "assets/asset_procedures.h"
#include "assets/records.h"
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace qx::db {
class Connection;
}

// The card's operations page without a screen: the plan's checks and call,
// the labels of where the asset stands, the operations' rules, the payments
// page's reads and the register's two checks before a card opens. All run
// on the card's connection.
namespace qx::assets {

// --- The plan ("Nowy &plan amortyzacji").

// A refusal before the plan: its text, and whether the card then shows the
// depreciation page with the amount focused.
struct OdmowaPlanu {
    QString Komunikat;
    bool DoKwotyWLimicie = false;
};
// The rate and the amount within the limit (the limit box visible).
std::optional<OdmowaPlanu> SprawdzPlan(Currency stawka, bool limitWidoczny, Currency kwotaWLimicie,
                                       Currency limitRoku, int rokPrzyjecia);
// The months and the booked instalments of the acceptance year.
std::optional<QString> SprawdzPlanMiesiace(int maska, int ratyRokuPrzyjecia);
// Instalments (3) and carried-over write-offs (12) in the year of the first
// acceptance operation of an asset of method 3 or 4.
int PoliczRatyRokuPrzyjecia(qx::db::Connection& c, int idSrodka);

// The call of RV_STGenerujPlanAmortyzacyjny: the asset, the zero date, and
// for an amount within the limit the amount in grosze and 1.
struct WywolaniePlanu {
    QString Sql;
    QVariantList Argumenty;
};
WywolaniePlanu WywolanieGenerowaniaPlanu(int idSrodka, Currency kwotaWLimicie);
// Runs it; COLUMN1 of the answer (0 done, -1 stopped at a small instalment).
int GenerujPlanKarty(qx::db::Connection& c, int idSrodka, Currency kwotaWLimicie);
// The information shown after the plan.
QString KomunikatPoPlanie(int kod, bool brakowaloMnoznikow, bool brakujeMnoznikow);
// The warning that answers an error holding "MALA_RATA".
QString KomunikatMalejRaty();

// RV_STObliczWartosci on the card's command; true when an operation's
// balance came out below zero.
bool PrzeliczWartosciST(qx::db::Connection& c, int idSrodka);
QString KomunikatUjemnegoSalda();
// RV_STPodaj_Dane as the card reads it.
DaneST PobierzDaneST(qx::db::Connection& c, int idSrodka);

// The operations page's labels.
struct StanAmortyzacji {
    QString Koniec;
    bool RataWidoczna = false;   // "Kwota następnej raty:" and its value
    bool EtykietaRaty = false;   // the caption alone
    QString Rata;
    QString Wartosc;
};
StanAmortyzacji OpiszStanAmortyzacji(const DaneST& d, bool wykreslony, const QDate& zbycie);

// --- The operations list.

// "Pokaż tylko plan amortyzacji": planned and booked instalments.
QString FiltrPlanuAmortyzacji();
// The acceptance operation among the ids.
bool CzyPrzyjecieWsrod(qx::db::Connection& c, const QList<qint64>& idOperacji);
// The marked operations' purchase entries: "0" then "," and each one.
QString ZapisyOperacji(qx::db::Connection& c, const QList<qint64>& idOperacji);
// The print's title before its period ("Plan amortyzacyjny środka
// trwałego" ...), and its period's ending.
QString TytulWydrukuOperacji(bool tylkoPlan, bool niematerialna);
QString OkresWydrukuOperacji(bool tylkoRok, int rok);

// --- The operation form (type 32).

// The kinds of the form's list, in its order.
QList<int> RodzajeOperacjiFormy();
// A kind as saved (6 as 4), its amount and its internal-document amount.
int RodzajDoZapisu(int rodzaj);
Currency KwotaOperacjiDoZapisu(int rodzaj, Currency kwota);
Currency KwotaDWDoZapisu(int rodzaj, Currency kwota);
bool MaKwoteDW(int rodzaj);
// Kinds 10 and 11 carry no amount.
bool KwotaZablokowana(int rodzaj);

struct DaneOperacji {
    QDate Data;
    int Rodzaj = OperacjaRataPlanowana;
    QDate DataPrzyjecia;
    bool Niematerialna = false;
};
// OK's refusals after the locked period, in order.
std::optional<QString> SprawdzOperacje(const DaneOperacji& o);
// A loaded planned instalment turned into another kind asks first.
bool PytajOZmianeRatyPlanowanej(int rodzajWczytany, int rodzaj);
QString PytanieOZmianeRatyPlanowanej();
// The acceptance operation is on or before the date (none: true).
bool CzyOperacjaRodzaju0NiePozniej(qx::db::Connection& c, int idSrodka, const QDate& data);

// --- The payments page and the register's checks.

// The settling documents of an entry: numer, data, kwota.
QString ZapytanieDokumentowRozliczajacych();
// The asset is settled or being settled (dependency kind 8).
bool CzySrodekWTrakcieRozliczania(qx::db::Connection& c, int idSrodka);
// The unverified-links dialog's explanation ("|" between its parts).
QString WyjasnienieNiezweryfikowanychDokumentow();

} // namespace qx::assets
