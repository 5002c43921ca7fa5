// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register entry forms the load and save tests fill: firm 1 with its
// sales register 10, purchase register 20 and reverse-charge register 30, a
// new entry prepared as the
// window prepares it, then typed into as a user would.
#include "platform/db/connection.h"
#include "vat/entries/load.h"
#include "vat/entries/save.h"
#include "vat/entries/model.h"
#include "vat/vat_period.h"
#include <QDate>

namespace qx::vat::save_form {

constexpr int Firma = 1;
constexpr int Sprzedaz = 10;
constexpr int Zakupy = 20;
constexpr int Odwrotne = 30;   // reverse-charge purchases

inline TRejestrBiezacy rejestr(int id)
{
    TRejestrBiezacy r;
    r.Id = id;
    r.WariantVat7 = id == Sprzedaz ? 1 : id == Zakupy ? 2 : 5;
    r.TrybOdliczenia = id == Sprzedaz ? 0 : 7;
    r.RodzajDokumentu = 3;
    return r;
}

inline KontekstWczytaniaRejestru kontekst(const QDate& d)
{
    KontekstWczytaniaRejestru k;
    k.IdFirmy = Firma;
    k.DataRobocza = d;
    return k;
}

// The firm's settlement-method history of the database decides the
// small-taxpayer rules.
inline void zHistorii(qx::db::Connection& c, FormularzZapisuRejestru& m)
{
    m.StatusNaDzien = [&c](const QDate& d) { return PobierzStatusMP(c, Firma, d); };
}

inline void wczytaj(qx::db::Connection& c, TrybWczytaniaRejestru tryb, const qx::db::Result* wiersz, int id,
                    int idRejestru, const KontekstWczytaniaRejestru& k, FormularzZapisuRejestru& m,
                    PolaZapisuRejestru& p, ParametryFormularzaRejestru par = {})
{
    zHistorii(c, m);
    par.NazwaRejestru = idRejestru == Sprzedaz ? QStringLiteral("Sprzedaż") : QStringLiteral("Zakupy");
    WczytajZapisRejestru(c, tryb, wiersz, id, rejestr(idRejestru), par, k, m, p);
}

// A sale issued on d: "FV/1/2024" to contractor 5, 23 % on 1 000.00, paid
// in 14 days, settled.
inline void sprzedaz(qx::db::Connection& c, FormularzZapisuRejestru& m, PolaZapisuRejestru& p, int id,
                     const QDate& d = QDate(2024, 3, 15))
{
    wczytaj(c, TrybWczytaniaRejestru::Nowy, nullptr, id, Sprzedaz, kontekst(d), m, p);
    p.NrDowodu = QStringLiteral("FV/1/2024");
    m.WybranoKontrahenta(5, u'K');
    p.KontrahentNip = QStringLiteral("5260250995");
    p.KontrahentNazwa = QStringLiteral("Hurtownia \"Pod Lipą\" Sp. z o.o.");
    p.KontrahentAdres = QStringLiteral("ul. Lipowa 1, 00-001 Warszawa");
    m.WybierzStawke(QStringLiteral("23 %"));
    m.WpiszNettoGlowne(Currency::fromGrosze(100000));
    m.WpiszTermin(14);
    m.KliknijNieRozliczaj(false);
}

} // namespace qx::vat::save_form
