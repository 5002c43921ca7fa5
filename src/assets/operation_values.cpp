// SPDX-License-Identifier: GPL-3.0-or-later
#include "operation_values.h"
#include "assets/records.h"
#include "platform/db/connection.h"
#include <algorithm>

namespace qx::assets {

using qx::db::Params;

namespace {

int kolejnoscRodzaju(int rodzaj)
{
    static constexpr int kolejnosc[] = {1, 2, 9, 12, 13, 3, 4, 6, 10, 11};
    const auto* it = std::find(std::begin(kolejnosc), std::end(kolejnosc), rodzaj);
    return int(it - std::begin(kolejnosc));
}

// The parameter type a row's coefficient is read from: the method it was
// written under, else the asset's own method's.
int typWspolczynnika(int metodaWiersza, int sposob)
{
    switch (metodaWiersza) {
    case MetodaLiniowa:
        return TypLiniowa;
    case MetodaDegresywna:
        return TypDegresywna;
    case 3:
        return TypPreferencyjna;
    case MetodaJednorazowa:
        return 0;
    default:
        break;
    }
    switch (sposob) {
    case MetodaLiniowa:
    case MetodaPreferencyjnaLiniowa:
        return TypLiniowa;
    case MetodaDegresywna:
    case MetodaPreferencyjnaDegresywna:
        return TypDegresywna;
    default:
        return 0;
    }
}

Currency wspolczynnikNaDzien(const QList<ParametrPlanu>& parametry, int typ, const QDate& dzien)
{
    if (typ == 0)
        return {};
    const ParametrPlanu* wynik = nullptr;
    QDate odWyniku;
    for (const ParametrPlanu& p : parametry) {
        const QDate od = DataUstawiona(p.DataOd) ? p.DataOd : QDate(1, 1, 1);
        if (p.Typ == typ && (!dzien.isValid() || od <= dzien) && (!wynik || od >= odWyniku)) {
            wynik = &p;
            odWyniku = od;
        }
    }
    return wynik ? wynik->Wspolczynnik : DomyslnyWspolczynnik(typ);
}

} // namespace

void PoliczWartosciOperacji(QList<WierszOperacji>& wiersze, int sposob, const QList<ParametrPlanu>& parametry)
{
    std::stable_sort(wiersze.begin(), wiersze.end(), [](const WierszOperacji& a, const WierszOperacji& b) {
        if (a.Data != b.Data)
            return a.Data < b.Data;
        const int ka = kolejnoscRodzaju(a.Rodzaj), kb = kolejnoscRodzaju(b.Rodzaj);
        if (ka != kb)
            return ka < kb;
        if ((a.Id == 0) != (b.Id == 0))
            return b.Id == 0;
        return a.Id < b.Id;
    });
    Currency poczatkowa, umorzenie;
    for (WierszOperacji& w : wiersze) {
        if (ZmieniaWartosc(w.Rodzaj))
            poczatkowa += w.Wartosc;
        else if (JestRata(w.Rodzaj))
            umorzenie -= w.Wartosc;
        const Currency wsp = wspolczynnikNaDzien(parametry, typWspolczynnika(w.Metoda, sposob), w.Data);
        const Currency saldo = poczatkowa - umorzenie;
        w.Zmieniony = w.Id == 0 || w.WartoscPoczatkowa != poczatkowa || w.WartoscUmorzenia != umorzenie
                      || w.Saldo != saldo || w.Wspolczynnik != wsp;
        w.WartoscPoczatkowa = poczatkowa;
        w.WartoscUmorzenia = umorzenie;
        w.Saldo = saldo;
        w.Wspolczynnik = wsp;
    }
}

QList<WierszOperacji> WczytajOperacje(qx::db::Connection& c, int idSrodka)
{
    QList<WierszOperacji> wynik;
    c.forEachRow(QStringLiteral("SELECT ID, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, ID_METODY_AMORTYZACJI,"
                                " WARTOSC_POCZATKOWA, WARTOSC_UMORZENIA, SALDO, AKTUALNY_WSPOLCZYNNIK"
                                " FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"),
                 Params(QVariantList{idSrodka}), [&wynik](const qx::db::RowView& r) {
                     WierszOperacji w;
                     w.Id = r.integer(0);
                     w.Data = r.date(1);
                     w.Rodzaj = int(r.integer(2));
                     w.Wartosc = Currency::fromRaw(r.integer(3));
                     w.Metoda = int(r.integer(4));
                     w.WartoscPoczatkowa = Currency::fromRaw(r.integer(5));
                     w.WartoscUmorzenia = Currency::fromRaw(r.integer(6));
                     w.Saldo = Currency::fromRaw(r.integer(7));
                     w.Wspolczynnik = Currency::fromRaw(r.integer(8));
                     wynik << w;
                 });
    return wynik;
}

QList<ParametrPlanu> WczytajParametry(qx::db::Connection& c, int idSrodka)
{
    QList<ParametrPlanu> wynik;
    for (auto r = c.exec(QStringLiteral("SELECT DATA_OD, ID_TYPU_AMORTYZACJI, WSPOLCZYNNIK FROM RV_ST_PARAMETRY_AMORTYZACJI"
                                        " WHERE ID_SRODKA = ?"),
                         Params(QVariantList{idSrodka}));
         !r.eof(); r.next())
        wynik << ParametrPlanu{r.value(0).toDate(), r.value(1).toInt(), Currency::fromStored(r.value(2))};
    return wynik;
}

void ZapiszWartosciOperacji(qx::db::Connection& c, int idSrodka, const QList<WierszOperacji>& wiersze)
{
    // The new rows go in a few statements of many rows each.
    constexpr int wPaczce = 20;
    QList<const WierszOperacji*> nowe;
    Currency przyjecie;
    for (const WierszOperacji& w : wiersze) {
        if (w.Rodzaj == OperacjaPrzyjecie)
            przyjecie += w.Wartosc;
        if (w.Id == 0)
            nowe << &w;
        else if (w.Zmieniony)
            c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET WARTOSC_POCZATKOWA = ?, WARTOSC_UMORZENIA = ?, SALDO = ?,"
                                  " AKTUALNY_WSPOLCZYNNIK = ? WHERE ID = ?"),
                   Params(QVariantList{qlonglong(w.WartoscPoczatkowa.raw()), qlonglong(w.WartoscUmorzenia.raw()),
                                       qlonglong(w.Saldo.raw()), qlonglong(w.Wspolczynnik.raw()), w.Id}));
    }
    for (qsizetype i = 0; i < nowe.size(); i += wPaczce) {
        QString sql = QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI,"
                                     " ID_METODY_AMORTYZACJI, WARTOSC_POCZATKOWA, WARTOSC_UMORZENIA, SALDO,"
                                     " AKTUALNY_WSPOLCZYNNIK) VALUES ");
        QVariantList p;
        for (qsizetype j = i; j < std::min(nowe.size(), i + wPaczce); ++j) {
            const WierszOperacji& w = *nowe[j];
            if (j > i)
                sql += u',';
            sql += QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)");
            p << idSrodka << w.Data << w.Rodzaj << qlonglong(w.Wartosc.raw()) << w.Metoda
              << qlonglong(w.WartoscPoczatkowa.raw()) << qlonglong(w.WartoscUmorzenia.raw()) << qlonglong(w.Saldo.raw())
              << qlonglong(w.Wspolczynnik.raw());
        }
        c.exec(sql, Params(p));
    }
    c.exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET WARTOSC_PRZYJECIA = ? WHERE ID = ? AND WARTOSC_PRZYJECIA <> ?"),
           Params(QVariantList{qlonglong(przyjecie.raw()), idSrodka, qlonglong(przyjecie.raw())}));
}

} // namespace qx::assets
