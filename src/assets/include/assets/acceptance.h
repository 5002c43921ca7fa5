// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>

namespace qx::db {
class Connection;
}

// The acceptance wizard's computations and writes without a screen, on the
// wizard's connection (inside its one transaction).
namespace qx::assets {

// The asset the last acceptance made (-1 none); the register reads it.
int& IdPrzyjetegoSrodka();

// The values of the purchase entry (e1) and its extra entry (e2).
struct WartosciZakupu {
    Currency Poczatkowa;          // the nets of both + the extra entry's VAT
    Currency Nabycia;             // the nets and VATs of both
    Currency StopienOdliczenia;   // the entry's share of the VAT in percent
};
WartosciZakupu WartosciZZapisow(qx::db::Connection& c, int e1, int e2);

// One period of depreciation before the asset came into the program.
struct OkresOdpisu {
    int Rodzaj = -1;   // 3, 12, 13; -1 not used
    int Metoda = 0;
    QDate Data;
    QDate Od;
    QDate Do;
    QString Etykieta() const;   // "Od dd.mm.yyyy do dd.mm.yyyy"
};
using OkresyOdpisow = std::array<OkresOdpisu, 3>;
// The periods by the acceptance, the last depreciation and the method.
OkresyOdpisow UstalDotychczasoweOdpisy(const QDate& przyjecie, const QDate& ostatnia, int metoda);
QString OpisRodzajuOdpisu(int rodzaj, const QDate& przyjecie);

// What the finish writes.
struct DanePrzyjecia {
    int IdSrodka = 0;
    QDate Data;
    QString NrDowodu;
    Currency Wartosc;
    int IdZapisu = -1;
    OkresyOdpisow Okresy;
    std::array<Currency, 3> Kwoty;
    std::array<Currency, 3> KwotyDW;
    bool Plan = true;
    Currency KwotaWLimicie;
    // The registration box ticked after an entry was added, with a mode
    // other than the VAT register's: the wizard's entries go.
    bool UsunZapisy = false;
    int IdZapisuNODL = 0;
};
// The plan call's arguments: the asset, '18991230', and with an amount
// within the limit that amount in grosze and 1.
QVariantList ArgumentyPlanu(int idSrodka, Currency kwotaWLimicie);
// Steps 1-5 of the finish: the acceptance operation, the earlier rows, the
// values, the plan and the removal of the wizard's entries.
void ZapiszPrzyjecie(qx::db::Connection& c, const DanePrzyjecia& d);

// The purchase-document link of an operation or expense as the frame saves
// it: 0 an entry of a VAT register, 1 the frame's own entry outside them
// (STATUS bit 7), 2 not settled.
struct PowiazanieZakupu {
    int IdSrodka = 0;
    int IdOperacji = 0;
    int IdWydatku = 0;
    int Tryb = 1;
    int Sposob = 2;
    int IdZapisu = 0;
    int IdZapisuPierwotnego = 0;
    int IdZapisuNODL = 0;
    int Zweryfikowane = 1;
    int IdFirmy = 0;
    int IdKontrahenta = 0;
    QString Nazwa, Adres, Nip, NrDokumentu, Opis;
    QDate DataZakupu;
    int TerminDni = 0;
    Currency Wartosc;
    bool NiePodlega24D = false;
    bool WymusRozliczenie = false;
};
// Writes the link; a new own entry takes noweId(). Returns the entry id.
int ZapiszPowiazanieZakupu(qx::db::Connection& c, PowiazanieZakupu& p, const std::function<int()>& noweId);

} // namespace qx::assets
