// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace qx::db {
class Connection;
}

// An employee's yearly settlement: who is settled, the prints of the year,
// the older declarations' groups and the rights of the declarations.
namespace qx::payroll {

struct TRozliczanyPracownik {
    int Id = 0;
    QString Nazwisko, Imie1, Imie2, NIP, PESEL;
};
std::optional<TRozliczanyPracownik> WczytajRozliczanego(qx::db::Connection& c, int idPracownika);

// Slots 0-5 the common header of the working month, 6 the employee, 7 the
// names, 8 NIP, 9 the address given, 10 PESEL, 11 the firm's NIP.
QVariantList ParametryRozliczenia(const QDate& miesiac, const TRozliczanyPracownik& p, const QString& adres,
                                  const QString& nipFirmy);

struct TWydrukRozliczenia {
    QString Nazwa;
    QString Prawo;
    QString Raport;
};
// "Karta pracownika" and "Przychody z umów".
QList<TWydrukRozliczenia> WydrukiRozliczenia();

// From October 2006 the declarations engine's page (5), before it the older
// libraries' page (4).
int StronaDeklaracji(const QDate& miesiac);

// A declaration made with an older library.
struct TDeklaracjaStara {
    int Id = 0;
    int Wzorzec = 0;
    QDate Od;
    QDate Do;
};
QList<TDeklaracjaStara> DeklaracjeStare(qx::db::Connection& c, int idPracownika, int rok);

// Which group shows which declaration: PIT-8B, three PIT-11 (a fourth and
// later left out) and PIT-40, in the order read.
struct TGrupyDeklaracji {
    std::optional<TDeklaracjaStara> PIT8B;
    QList<TDeklaracjaStara> PIT11;
    std::optional<TDeklaracjaStara> PIT40;
};
TGrupyDeklaracji PrzydzielDeklaracje(const QList<TDeklaracjaStara>& deklaracje);
// "Zakres : 2005-01-01 - 2005-12-31".
QString ZakresDeklaracji(const TDeklaracjaStara& d);

// The report of an older declaration's print: 8B by its template, PIT-40,
// PIT-11 by its template; empty for a template without one.
enum class TGrupaDeklaracji { PIT8B, PIT11, PIT40 };
QString RaportDeklaracjiStarej(TGrupaDeklaracji grupa, int wzorzec);

// The right of an operation ("Gener", "Usu", "Druk") on a declaration of
// the template type (7 PIT-11, 8 PIT-40, 20 NIP-3, 41 ZAP-3); empty for
// other types, which need none.
QString PrawoDeklaracji(int typ, const QString& operacja);

// The grids' statements, each with the employee and the year bound.
struct TZapytanieRozliczenia {
    QString Zrodlo;
    QString Polaczenie;
    QString Filtr;
    QString Kolejnosc;
    QString Klucz;
};
TZapytanieRozliczenia ZapytanieListPlac();
TZapytanieRozliczenia ZapytanieUmow();
TZapytanieRozliczenia ZapytanieInnychDochodow();
TZapytanieRozliczenia ZapytanieZasilkow();
TZapytanieRozliczenia ZapytanieDeklaracji();

} // namespace qx::payroll
