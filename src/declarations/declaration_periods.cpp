// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_periods.h"
#include "core/common/calendar.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "declarations/declaration_services.h"
#include "declarations/predicates.h"
#include "declarations/vat_functions.h"
#include "core/lookups/firm_shareholder.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::declarations {

namespace {

using qx::db::Params;

QDate poczatekMiesiaca()
{
    return AktualnyMiesiac;
}

QDate poczatekKwartalu()
{
    return PoczatekKwartalu(AktualnyMiesiac.year(), AktualnyMiesiac.month());
}

QDate koniecKwartalu()
{
    return KoniecKwartalu(AktualnyMiesiac.year(), AktualnyMiesiac.month(), true);
}

// The firm's end of VAT liability; 1899-12-31 when it has none.
QDate koniecVAT(qx::db::Connection& c)
{
    try {
        auto r = c.exec(QStringLiteral("SELECT RV_DATA_KONCA_VAT FROM FIRMA WHERE ID_FIRMY = ?"),
                        Params(QVariantList{AktualnaFirma.Id}));
        if (!r.eof() && r.value(0).toDate().isValid())
            return r.value(0).toDate();
    } catch (const qx::db::DbError&) {
    }
    return QDate(1899, 12, 31);
}

int podatnikKontekstu()
{
    return KontekstJestUdzialowiec() ? AktualnyUdzialowiec.Id : AktualnaFirma.Id;
}

bool vatUEMiesieczny(qx::db::Connection& c)
{
    try {
        return RV_D_CzyVATUEMiesieczny(c, AktualnaFirma.Id, poczatekMiesiaca()) != 0;
    } catch (const qx::db::DbError&) {
        return false;
    }
}

} // namespace

int DzienSilnika(const QDate& d)
{
    return d.isValid() ? int(QDate(1899, 12, 30).daysTo(d)) : 0;
}

std::optional<TOkresDeklaracji> OkresNowejDeklaracji(qx::db::Connection& c, int typ, bool kwartalnyPIT,
                                                     int idDodatkowy, const TPytaniaOkresu& pytania, int& wynik)
{
    wynik = 0;
    const int rok = AktualnyMiesiac.year();
    const QDate styczen(rok, 1, 1), grudzien(rok, 12, 31);
    TOkresDeklaracji o{poczatekMiesiaca(), {}, AktualnaFirma.Id, idDodatkowy};
    switch (typ) {
    case 1:
    case 9:
        o.IdPodatnika = AktualnyUdzialowiec.Id;
        if (kwartalnyPIT)
            o = {poczatekKwartalu(), koniecKwartalu(), AktualnyUdzialowiec.Id, idDodatkowy};
        return o;
    case 3:
        if (CzyVATKwartalny(c, poczatekMiesiaca()) != 0) {
            o.Od = poczatekKwartalu();
            o.Do = koniecKwartalu();
        }
        return o;
    case 7: {
        const auto zakres = pytania.ZakresPracownika ? pytania.ZakresPracownika(idDodatkowy) : std::nullopt;
        if (!zakres)
            return std::nullopt;
        o.Od = zakres->first;
        o.Do = zakres->second;
        return o;
    }
    case 8:
    case 21:
    case 25:
        o.Od = styczen;
        o.Do = grudzien;
        return o;
    case 10:
    case 13:
        if (rok < 2010 || !vatUEMiesieczny(c)) {
            o.Od = poczatekKwartalu();
            o.Do = koniecKwartalu();
        }
        if (rok >= 2010 && o.Do.isValid() && o.Do >= QDate::currentDate()
            && !(pytania.PrzedKoncemKwartalu && pytania.PrzedKoncemKwartalu()))
            return std::nullopt;
        return o;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 40:
    case 41: {
        const bool udzialowiec = KontekstJestUdzialowiec();
        const int idUdzialowca = udzialowiec ? AktualnyUdzialowiec.Id : 0;
        const int idFirmy = udzialowiec ? 0 : AktualnaFirma.Id;
        const auto daty =
            pytania.DatyZgloszenia ? pytania.DatyZgloszenia(idDodatkowy, typ, idUdzialowca, idFirmy) : std::nullopt;
        if (!daty)
            return std::nullopt;
        o.Od = daty->first;
        o.Do = daty->second;
        if (udzialowiec) {
            o.IdPodatnika = AktualnyUdzialowiec.Id;
            if (typ == 41)
                o.IdDodatkowy = 0;
        } else if (typ == 18 || typ == 41) {
            try {
                o.IdPodatnika = PobierzUdzialowcaFirmy(c, AktualnaFirma.Id, AktualnyKoniecMiesiaca);
            } catch (const qx::db::DbError&) {
                o.IdPodatnika = 0;
            }
        }
        return o;
    }
    case 22:
    case 23:
    case 24:
        return TOkresDeklaracji{styczen, grudzien, AktualnyUdzialowiec.Id, idDodatkowy};
    case 36:
        o.Od = koniecVAT(c);
        return o;
    case 38:
    case 42:
        return TOkresDeklaracji{poczatekMiesiaca(), {}, AktualnyUdzialowiec.Id, -1};
    case 39:
    case 43:
        o.IdDodatkowy = 1;
        if (AktualnaFirma.OsobaFizyczna != 0) {
            const int grupa = ZapytajOGrupeDeklaracji();
            if (grupa != 1 && grupa != 6) {
                wynik = -1;
                return std::nullopt;
            }
            o.IdDodatkowy = grupa;
        }
        return o;
    default:
        o.IdPodatnika = podatnikKontekstu();
        return o;
    }
}

TOkresDeklaracji OkresOtwartejDeklaracji(qx::db::Connection& c, int typ, int idDeklaracji, bool drukuj,
                                         int& idKorygowanej)
{
    TOkresDeklaracji o;
    QDate doDaty;
    try {
        auto r = c.exec(QStringLiteral("SELECT MIESIAC_ROK, DATA_DO, ID_UDZIALOWCA, ID_PRACOWNIKA FROM RV_DEKLARACJA "
                                       "WHERE ID = ?"),
                        Params(QVariantList{idDeklaracji}));
        if (!r.eof()) {
            o.Od = r.value(0).toDate();
            doDaty = r.value(1).toDate();
            o.IdPodatnika = r.value(2).toInt();
            o.IdDodatkowy = r.value(3).toInt();
        }
    } catch (const qx::db::DbError&) {
    }
    const int rok = AktualnyMiesiac.year();
    switch (typ) {
    case 1:
    case 9:
    case 7:
    case 10:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
    case 24:
    case 40:
    case 41:
        o.Do = doDaty;
        break;
    case 3:
        if (CzyVATKwartalny(c, o.Od) != 0)
            o.Do = doDaty;
        break;
    case 8:
        o.Od = QDate(rok, 1, 1);
        o.Do = QDate(rok, 12, 31);
        break;
    case 13:
        o.Do = doDaty;
        if (!drukuj)
            idKorygowanej = PobierzDeklaracjeDoVATUEK(c, idDeklaracji, o.Od);
        break;
    case 21:
    case 25:
        o.Od = QDate(o.Od.year(), 1, 1);
        o.Do = QDate(o.Od.year(), 12, 31);
        break;
    case 36:
        o.Od = koniecVAT(c);
        break;
    default:
        break;
    }
    return o;
}

std::optional<TKontekstSilnikaDeklaracji> KontekstSilnikaDeklaracji(qx::db::Connection& c, int typ,
                                                                    const TOkresDeklaracji& o, int idKorygowanej)
{
    switch (typ) {
    case 1:
    case 9:
        return TKontekstSilnikaDeklaracji{OpcjeIni.AdresSiedzibyNaPIT5 ? 1 : 0, QDate(o.Od.year(), 1, 1), o.Od, {}};
    case 3:
    case 7:
    case 8:
    case 10:
    case 15:
    case 22:
    case 23:
    case 24:
    case 36:
        return TKontekstSilnikaDeklaracji{typ == 7 || typ == 8 ? o.IdDodatkowy : 0, o.Od, o.Do, {}};
    case 13:
        return TKontekstSilnikaDeklaracji{idKorygowanej, o.Od, o.Do, {}};
    case 4:
    case 5:
    case 21:
    case 25:
    case 37:
        return TKontekstSilnikaDeklaracji{0, o.Od, {}, {}};
    case 16:
    case 17:
    case 40:
        return TKontekstSilnikaDeklaracji{0, o.Do, o.Od, {}};
    case 18:
        return TKontekstSilnikaDeklaracji{0, o.Do, o.Od, DataZakonczeniaDzialalnosci(c)};
    case 19:
        return TKontekstSilnikaDeklaracji{0, o.Do, o.Od, DataWykresleniaUdzialowca(c)};
    case 20:
    case 41:
        return TKontekstSilnikaDeklaracji{o.IdDodatkowy, o.Do, o.Od, AktualnaFirma.DataZakonczeniaDzialalnosci};
    case 38:
    case 42:
        return TKontekstSilnikaDeklaracji{-1, o.Od, {}, {}};
    case 39:
    case 43:
        return TKontekstSilnikaDeklaracji{o.IdDodatkowy, o.Od, {}, {}};
    default:
        return std::nullopt;
    }
}

} // namespace qx::declarations
