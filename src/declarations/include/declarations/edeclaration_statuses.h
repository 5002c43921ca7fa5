// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// E-declaration status codes, the target gateway and the status operations
// of the declarations list over the ids it hands (the marked rows). Each
// change runs in a transaction of its own; a failing update reaches the
// caller, which shows the data module's message.
namespace qx::declarations {

// One thing a running signing, sending or receipt shows the user: the
// progress window with its caption, second line and number of rows; a
// row's first line and one step; the window hidden; or the main window's
// status-bar text (empty: the text it had before the operation).
struct TKrokPostepu {
    enum class Rodzaj { Pokaz, Wiersz, Ukryj, Pasek };
    Rodzaj Co = Rodzaj::Ukryj;
    QString Tekst;
    QString Tytul;
    int Maksimum = 0;

    static TKrokPostepu Pokaz(const QString& tytul, const QString& opis, int wierszy)
    {
        return {Rodzaj::Pokaz, opis, tytul, wierszy};
    }
    static TKrokPostepu Wiersz(const QString& tekst) { return {Rodzaj::Wiersz, tekst, {}, 0}; }
    static TKrokPostepu Ukryj() { return {}; }
    static TKrokPostepu Pasek(const QString& tekst) { return {Rodzaj::Pasek, tekst, {}, 0}; }
};

// What these operations need of the declaration services. Unfilled, the
// history entry is skipped and a paper status keeps an empty text.
struct TUslugiStatusowDeklaracji {
    THak<void(int idDeklaracji)> DodajHistorieDeklaracji{"Deklaracje.DodajHistorieDeklaracji", "declarations"};
    THak<QString(int kod)> NazwaStatusuTradycyjnego{"Deklaracje.NazwaStatusuTradycyjnego", "declarations"};
    // TDataM::RefreshBrowsers of the list windows of types 30, 98 and 99.
    THak<void()> OdswiezListyDeklaracji{"Deklaracje.OdswiezListyDeklaracji", "declarations/ui"};
    // The progress window and the status bar (filled by the windows).
    THak<void(const TKrokPostepu& krok)> PokazPostep{"Deklaracje.PokazPostep", "declarations/ui"};
};
extern TUslugiStatusowDeklaracji UslugiStatusowDeklaracji;

// Shows one step of the running operation (skipped without the windows).
inline void PokazPostepEDeklaracji(const TKrokPostepu& krok)
{
    UslugiStatusowDeklaracji.PokazPostep.wywolajLubPomin(krok);
}

// Hides the progress window and gives the status bar its text back when
// the operation's scope ends, also through an exception.
class TKoniecPostepu {
public:
    TKoniecPostepu() = default;
    TKoniecPostepu(const TKoniecPostepu&) = delete;
    TKoniecPostepu& operator=(const TKoniecPostepu&) = delete;
    ~TKoniecPostepu()
    {
        try {
            PokazPostepEDeklaracji(TKrokPostepu::Ukryj());
            PokazPostepEDeklaracji(TKrokPostepu::Pasek({}));
        } catch (...) {
        }
    }
};

// Code sets.
inline const QList<int> KodyPapierowe{0, 800, 801, 803, 899};
inline const QList<int> KodyWyslane{200, 300, 301, 302, 303, 899};
inline const QList<int> KodyWyslaneElektronicznie{200, 300, 301, 302, 303};

// 1 electronic version, -1 not an e-declaration template, 0 off for it.
int CzyTworzycEDeklaracje(qx::db::Connection& c, int idWzorca, int idDodatkowy);

// The paper transitions; returns the number of rows changed (also shown).
int ZmienStatusZaznaczonychDeklaracji(qx::db::Connection& c, const QList<int>& ids, const QList<int>& kodyZ,
                                      int kodNa);
void UstawGotoweDoPodpisania(qx::db::Connection& c, const QList<int>& ids);
void WykluczZEDeklaracji(qx::db::Connection& c, const QList<int>& ids);
void ZmienSerwerDocelowy(qx::db::Connection& c, const QList<int>& ids, QChar serwer);

bool CzySaWyslaneWsrodZaznaczonych(qx::db::Connection& c, const QList<int>& ids);
bool CzyElektroniczne(qx::db::Connection& c, const QList<int>& ids);
bool CzyDeklaracjaElektroniczna(qx::db::Connection& c, int id);
bool CzyDeklaracjaWyslana(qx::db::Connection& c, int id);
bool CzyDeklaracjaWTrakcieWysylania(qx::db::Connection& c, int id);

// Binds the ids and the codes of a query: "(?,?,?)" for n values.
QString Znaki(qsizetype n);

} // namespace qx::declarations
