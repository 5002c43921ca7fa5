// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "payroll/zus_rates.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qx::db {
class Connection;
}
namespace qx::schema {
class StepRegistry;
}

// The monthly ZUS settlement of a firm or of one owner, computed in the
// program (the family's export library was a DLL of its own: nothing is
// loaded, so its missing-library message never arises). Rates are percents,
// amounts złoty, all Currency; each contribution is rounded once to the
// grosz.
namespace qx::owners {

// In a firm call 0-2 carry the accident, FP and FGŚP rates in; 3-18 come
// back filled (3 Σ SEP, 4 Σ SRP, 5 FP, 6 FGŚP, 7 Σ SWP, 8 0, 9-13 the owners'
// pension, disability, sickness, accident and FP, 14 their health, 15 Σ SEU,
// 16 Σ SRU, 17 Σ SCU, 18 0). An empty element counts as 0.
using KwotyRozliczeniaZUS = std::array<std::optional<Currency>, 20>;
Currency Kwota(const KwotyRozliczeniaZUS& k, int element);

struct TPodstawyZUS {
    Currency Spoleczne;
    Currency Zdrowotne;
    Currency ChoroboweMax;
};

// The insurances an owner or co-worker has ticked, and his health multiple.
struct TUbezpieczeniaUdzialowca {
    bool Emerytalne = false;
    bool Rentowe = false;
    bool Chorobowe = false;
    bool Wypadkowe = false;
    bool Zdrowotne = false;
    bool NieLiczFP = false;
    int Krotnosc = 1;
};

struct TSkladkiUdzialowca {
    Currency Podstawa;   // the social base after the benefit days
    Currency Emerytalne, Rentowe, Chorobowe, Wypadkowe, FP, Zdrowotne;
};

// The contributions of one person on his social base S (his own, else the
// standard one): each benefit day of the month takes a thirtieth off S,
// never the health contribution; FP is not due below the minimum wage.
TSkladkiUdzialowca ObliczSkladkiUdzialowca(Currency podstawa, int dniSwiadczen, const TUbezpieczeniaUdzialowca& u,
                                           const TPodstawyZUS& standardowe, const payroll::TStawkiZUS& stawki,
                                           Currency stopaWypadkowa);

// One insured person of the settlement document.
struct TUbezpieczonyZUS {
    QString Nazwisko, Imie, Pesel, Tytul;
    Currency Podstawa, PodstawaZdrowotna;
    Currency Emerytalne, Rentowe, Chorobowe, Wypadkowe, FP, Zdrowotne;
};

struct TRozliczenieZUS {
    QString Nip, Regon, Nazwa, Nazwisko, Imie;   // the payer
    QDate Miesiac;
    Currency StopaWypadkowa;
    QList<TUbezpieczonyZUS> Ubezpieczeni;
};

// The KEDU document of a settlement: the header, one ZUSDRA of the payer
// and one ZUSRCA per insured; lines ended by "\n". An empty namespace
// writes none.
QString TekstKEDURozliczenia(const TRozliczenieZUS& r, const QString& przestrzen);

// The owner's own contributions in an owner call: his row only, not his
// co-workers' (elements 9-14 hold theirs too). The health contribution's
// deductible part is 7,75 % of its base until 2021 (art. 27b ust. 1 pkt 1
// of the PIT act), the whole contribution from 2022.
struct TSkladkiWlasne {
    bool Jest = false;
    Currency Spoleczne;            // pension, disability, sickness, accident
    Currency Zdrowotna;
    Currency ZdrowotnaDoOdliczenia;
};

// The settlement of the payer (a firm, or an owner with his co-workers) for
// the days od-doDnia, with the rates of payroll::BiezaceStawkiZUS (and, in a
// firm call, elements 0-2). Returns the KEDU text, empty when nobody is
// settled, and fills elements 3-18 (and, in an owner call, wlasne); the
// document's namespace is the setting "ZUS/PrzestrzenKEDU". Database errors
// reach the caller.
QString RozliczenieZUS(qx::db::Connection& c, int idPlatnika, bool firma, const QDate& od, const QDate& doDnia,
                       KwotyRozliczeniaZUS& kwoty, int idUzytkownika, TSkladkiWlasne* wlasne = nullptr);
// The same on the data module's editing connection for the logged-in user.
QString EksportujRozliczenieZUS(int id, bool firma, KwotyRozliczeniaZUS& kwoty, const QDate& od,
                                const QDate& doDnia, TSkladkiWlasne* wlasne = nullptr);

// The lines of the list of insured of the firm for the month starting od.
QStringList WykazUbezpieczonych(qx::db::Connection& c, int idFirmy, const QDate& od, const QDate& doDnia);

// The proposed file name, "Rozl_yyyymmdd".
QString NazwaPlikuRozliczenia(const QDate& od);

void registerZusSettlementSteps(qx::schema::StepRegistry& steps);

} // namespace qx::owners
