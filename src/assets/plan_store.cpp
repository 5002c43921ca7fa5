// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/depreciation_plan.h"
#include "assets/asset_procedures.h"
#include "assets/records.h"
#include "operation_values.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::assets {

using qx::db::Params;

WynikPlanu GenerujPlanAmortyzacyjny(qx::db::Connection& c, int idSrodka, const QDate& poczatek,
                                    std::optional<Currency> kwotaWLimicie)
{
    DanePlanu d;
    {
        auto r = c.exec(QStringLiteral("SELECT DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI, STATUS, DATA_ZBYCIA, SEZONY,"
                                       " ODPIS_SEZONOWY, ODPIS_SEZONOWY_SPOSOB FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                        Params(QVariantList{idSrodka}));
        if (r.eof())
            throw qx::db::DbError(qx::db::ErrorKind::Other,
                                  QStringLiteral("RV_STGenerujPlanAmortyzacyjny: nie ma środka trwałego %1.").arg(idSrodka));
        d.DataPrzyjecia = r.value(0).toDate();
        d.Sposob = r.value(1).toInt();
        d.Status = r.value(2).toInt();
        d.DataZbycia = r.value(3).toDate();
        d.Sezony = r.value(4).toInt();
        d.OkresOdpisu = r.value(5).toInt();
        d.SezonowoRocznego = r.value(6).toInt() != 0;
    }
    if (DataUstawiona(poczatek))
        d.PoczatekPlanu = QDate(poczatek.year(), poczatek.month(), 1);
    d.KwotaWLimicie = kwotaWLimicie;
    // The planned rows from the start month on give way to the new plan.
    QList<WierszOperacji> wiersze;
    QList<qint64> usuwane;
    for (const WierszOperacji& w : WczytajOperacje(c, idSrodka)) {
        const bool planowana = w.Rodzaj == OperacjaRataPlanowana || w.Rodzaj == OperacjaRataPlanowanaSzara;
        if (planowana && (!d.PoczatekPlanu.isValid() || !w.Data.isValid() || w.Data >= d.PoczatekPlanu))
            usuwane << w.Id;
        else {
            wiersze << w;
            d.Operacje << OperacjaPlanu{int(w.Id), w.Data, w.Rodzaj, w.Wartosc};
        }
    }
    for (auto r = c.exec(QStringLiteral("SELECT OD_DNIA, STAWKA, MNOZNIK FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = ?"),
                         Params(QVariantList{idSrodka}));
         !r.eof(); r.next())
        d.Stawki << StawkaPlanu{r.value(0).toDate(), Currency::fromStored(r.value(1)), Currency::fromStored(r.value(2))};
    d.Parametry = WczytajParametry(c, idSrodka);
    for (int typ : TypyParametrowMetody(d.Sposob)) {
        bool jest = false;
        for (const ParametrPlanu& p : d.Parametry)
            jest = jest || p.Typ == typ;
        if (!jest)
            d.Parametry << ParametrPlanu{DataZerowa, typ, DomyslnyWspolczynnik(typ)};
    }

    // Computed before anything is written: a refused plan leaves the rows.
    const WynikPlanu wynik = ObliczPlanAmortyzacji(d);

    if (d.PoczatekPlanu.isValid())
        c.exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (4, 6)"
                              " AND (DATA_OPERACJI >= ? OR DATA_OPERACJI IS NULL)"),
               Params(QVariantList{idSrodka, d.PoczatekPlanu}));
    else if (!usuwane.isEmpty())
        c.exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (4, 6)"),
               Params(QVariantList{idSrodka}));
    WstawDomyslneMnozniki(c, idSrodka, d.Sposob);
    for (const RataPlanu& r : wynik.Raty) {
        WierszOperacji w;
        w.Data = r.Data;
        w.Rodzaj = OperacjaRataPlanowana;
        w.Wartosc = -r.Kwota;
        w.Metoda = r.Metoda;
        wiersze << w;
    }
    PoliczWartosciOperacji(wiersze, d.Sposob, d.Parametry);
    ZapiszWartosciOperacji(c, idSrodka, wiersze);
    return wynik;
}

} // namespace qx::assets
