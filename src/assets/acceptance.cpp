// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/acceptance.h"
#include "assets/asset_procedures.h"
#include "assets/asset_services.h"
#include "assets/records.h"
#include "book/settlement/settlement.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "vat/vat_line.h"

namespace qx::assets {

using qx::db::Params;

int& IdPrzyjetegoSrodka()
{
    static int id = -1;
    return id;
}

WartosciZakupu WartosciZZapisow(qx::db::Connection& c, int e1, int e2)
{
    const auto kwoty = [&c](int id) -> std::pair<Currency, Currency> {
        auto r = c.exec(QStringLiteral("SELECT COALESCE(WARTOSC_NETTO, 0), COALESCE(WARTOSC_VAT, 0) FROM RV_ZAPIS WHERE ID = ?"),
                        Params(QVariantList{id}));
        if (r.eof())
            return {};
        return {Currency::fromStored(r.value(0)), Currency::fromStored(r.value(1))};
    };
    const auto [n1, v1] = kwoty(e1);
    const auto [n2, v2] = e2 != 0 ? kwoty(e2) : std::pair<Currency, Currency>{};
    WartosciZakupu w;
    w.Poczatkowa = n1 + n2 + v2;
    w.Nabycia = n1 + n2 + v1 + v2;
    const std::int64_t vat = v1.raw() + v2.raw();
    if (vat == 0) {
        w.StopienOdliczenia = Currency::fromWhole(100);
    } else {
        // Percent to the grosz, half away from zero.
        const __int128 licznik = __int128(v1.raw()) * 100 * 100;
        __int128 grosze = (licznik * 2 + (licznik >= 0 ? vat : -vat)) / (2 * __int128(vat));
        w.StopienOdliczenia = Currency::fromGrosze(std::int64_t(grosze));
    }
    return w;
}

QString OkresOdpisu::Etykieta() const
{
    return QStringLiteral("Od ") + Od.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" do ")
           + Do.toString(QStringLiteral("dd.MM.yyyy"));
}

OkresyOdpisow UstalDotychczasoweOdpisy(const QDate& a, const QDate& l, int m)
{
    const int d = l.year() - a.year();
    const QDate ea(a.year(), 12, 31);
    const QDate na = ea.addDays(1);
    const QDate sl(l.year(), 1, 1);
    const QDate pl = sl.addDays(-1);
    OkresyOdpisow o;
    const auto okres = [](int rodzaj, int metoda, const QDate& data, const QDate& od, const QDate& do_) {
        return OkresOdpisu{rodzaj, metoda, data, od, do_};
    };
    const bool preferencyjna = m == MetodaPreferencyjnaLiniowa || m == MetodaPreferencyjnaDegresywna;
    if (m == MetodaJednorazowa) {
        o[0] = okres(d >= 2 ? OperacjaUmorzenieZPrzeniesienia : OperacjaRata, m, l, a, l);
    } else if (d == 0) {
        o[0] = okres(preferencyjna ? OperacjaOdpisPreferencyjny : OperacjaRata, preferencyjna ? 3 : m, l, a, l);
    } else if (m == MetodaLiniowa) {
        o[0] = okres(OperacjaUmorzenieZPrzeniesienia, m, l, a, l);
    } else if (m == MetodaDegresywna) {
        o[0] = okres(OperacjaUmorzenieZPrzeniesienia, m, ea, a, d == 1 ? ea : pl);
        o[1] = okres(OperacjaRata, m, l, d == 1 ? na : sl, l);
    } else if (preferencyjna) {
        o[0] = okres(OperacjaOdpisPreferencyjny, 3, ea, a, ea);
        if (d == 1) {
            o[1] = okres(OperacjaRata, m - 2, l, na, l);
        } else if (m == MetodaPreferencyjnaLiniowa) {
            o[1] = okres(OperacjaUmorzenieZPrzeniesienia, 1, l, sl, l);
        } else {
            o[1] = okres(OperacjaUmorzenieZPrzeniesienia, 2, pl, na, pl);
            o[2] = okres(OperacjaRata, 2, l, sl, l);
        }
    }
    return o;
}

QString OpisRodzajuOdpisu(int rodzaj, const QDate& przyjecie)
{
    switch (rodzaj) {
    case OperacjaRata:
        return QStringLiteral("suma odpisów bieżącego roku");
    case OperacjaUmorzenieZPrzeniesienia:
        return QStringLiteral("umorzenie z przeniesienia");
    case OperacjaOdpisPreferencyjny:
        return przyjecie >= QDate(2007, 1, 1) ? QStringLiteral("odpis z limitu 50 000 EUR")
                                              : QStringLiteral("odpis preferencyjny");
    default:
        return {};
    }
}

QVariantList ArgumentyPlanu(int idSrodka, Currency kwotaWLimicie)
{
    QVariantList a{idSrodka, QStringLiteral("18991230")};
    if (kwotaWLimicie > Currency()) {
        // Hundredths of the amount, to the nearest whole.
        const std::int64_t raw = kwotaWLimicie.raw();
        a << qlonglong((raw + 50) / 100) << 1;
    }
    return a;
}

void ZapiszPrzyjecie(qx::db::Connection& c, const DanePrzyjecia& d)
{
    // Every amount in whole grosze before anything is written.
    qx::vat::KwotaWGroszach(d.Wartosc);
    for (std::size_t i = 0; i < d.Okresy.size(); ++i)
        if (d.Okresy[i].Rodzaj != -1) {
            qx::vat::KwotaWGroszach(d.Kwoty[i]);
            qx::vat::KwotaWGroszach(d.KwotyDW[i]);
        }
    c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, NR_DOWODU, WARTOSC_OPERACJI, OPIS,"
                          " ID_ZAPISU_ZWERYFIKOWANE, ID_ZAPISU) VALUES (?, ?, 1, ?, ?, '', 1, ?)"),
           Params(QVariantList{d.IdSrodka, d.Data, d.NrDowodu, qlonglong(d.Wartosc.raw()), d.IdZapisu}));
    for (std::size_t i = 0; i < d.Okresy.size(); ++i) {
        const OkresOdpisu& o = d.Okresy[i];
        if (o.Rodzaj == -1)
            continue;
        c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI,"
                              " ID_METODY_AMORTYZACJI, KWOTA_DW, ID_ZAPISU_ZWERYFIKOWANE) VALUES (?, ?, ?, ?, ?, ?, 1)"),
               Params(QVariantList{d.IdSrodka, o.Data, o.Rodzaj, qlonglong(-std::abs(d.Kwoty[i].raw())), o.Metoda,
                                   qlonglong(std::abs(d.KwotyDW[i].raw()))}));
    }
    ObliczWartosciST(c, d.IdSrodka);
    if (d.Plan) {
        const auto* plan = qx::db::ProcedureRegistry::instance().find(QStringLiteral("RV_STGenerujPlanAmortyzacyjny"));
        if (plan)
            (*plan)(c, ArgumentyPlanu(d.IdSrodka, d.KwotaWLimicie));
    }
    if (d.UsunZapisy && d.IdZapisu > 0) {
        c.exec(QStringLiteral("DELETE FROM RV_DOKUMENT_FINANSOWY WHERE ID_DOKUMENTU_FINANSOWEGO IN"
                              " (SELECT ID_DOKUMENTU_FINANSOWEGO FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = ?)"),
               Params(QVariantList{d.IdZapisu}));
        c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID_REJESTRU_VAT > 0 AND ID IN (?, ?)"),
               Params(QVariantList{d.IdZapisu, d.IdZapisuNODL}));
    }
}

int ZapiszPowiazanieZakupu(qx::db::Connection& c, PowiazanieZakupu& p, const std::function<int()>& noweId)
{
    if (p.IdOperacji == 0 && p.Tryb == 1)
        p.IdOperacji = PobierzIdOperacjiPrzyjecia(c, p.IdSrodka);
    const int sposob = p.Tryb == 1 || p.Tryb == 2 ? p.Sposob : 2;
    if (p.IdZapisuPierwotnego > 0 && p.IdZapisuPierwotnego != p.IdZapisu) {
        // Only the frame's own entry goes, with its settlements.
        const QString wlasny = QStringLiteral(" WHERE COALESCE(NR_ZAPISU_REJESTRU, 0) = 0 AND RV_GetBit(STATUS, 7) = 1 AND ID = ?");
        c.exec(QStringLiteral("DELETE FROM RV_ROZRACHUNEK WHERE ID_ZAPISU IN (SELECT ID FROM RV_ZAPIS") + wlasny + u')',
               Params(QVariantList{p.IdZapisuPierwotnego}));
        c.exec(QStringLiteral("DELETE FROM RV_ZAPIS") + wlasny, Params(QVariantList{p.IdZapisuPierwotnego}));
    }
    const auto powiaz = [&](bool zNodl) {
        if (p.IdWydatku != 0)
            c.exec(QStringLiteral("UPDATE RV_ST_WYDATEK SET ID_ZAPISU = ?, ID_ZAPISU_ZWERYFIKOWANE = ? WHERE ID = ?"),
                   Params(QVariantList{p.IdZapisu, p.Zweryfikowane, p.IdWydatku}));
        else if (zNodl)
            c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = ?, ID_ZAPISU_ZWERYFIKOWANE = ?,"
                                  " ID_ZAPISU_NODL = ? WHERE ID = ?"),
                   Params(QVariantList{p.IdZapisu, p.Zweryfikowane, p.IdZapisuNODL, p.IdOperacji}));
        else
            c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = ?, ID_ZAPISU_ZWERYFIKOWANE = ? WHERE ID = ?"),
                   Params(QVariantList{p.IdZapisu, p.Zweryfikowane, p.IdOperacji}));
    };
    const auto maRozliczenia = [&] {
        return !c.exec(QStringLiteral("SELECT 1 FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = ? AND COALESCE(MP90, 0) = 0"),
                       Params(QVariantList{p.IdZapisu}))
                    .eof();
    };
    switch (sposob) {
    case 0:
        powiaz(true);
        break;
    case 1: {
        const bool nowy = p.IdZapisu == 0 || p.IdZapisu == -1;
        if (nowy)
            p.IdZapisu = noweId();
        auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(r.KWOTA), 0) FROM RV_ROZRACHUNEK r JOIN RV_DOKUMENT_FINANSOWY d"
                                       " ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO WHERE r.ID_ZAPISU = ?"
                                       " AND COALESCE(r.MP90, 0) = 0"),
                        Params(QVariantList{p.IdZapisu}));
        const Currency pozostalo = p.Wartosc - (r.eof() ? Currency() : Currency::fromStored(r.value(0)));
        const QVariantList w{qlonglong(p.Wartosc.raw()), qlonglong(pozostalo.raw()), p.IdFirmy, p.IdKontrahenta, p.Adres,
                             p.Nazwa, p.Nip, p.NrDokumentu, p.NiePodlega24D ? 1 : 0, p.Opis, p.DataZakupu,
                             p.DataZakupu.addDays(p.TerminDni), p.IdZapisu};
        if (nowy)
            c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (WARTOSC, POZOSTALO, ID_FIRMY, STATUS, TYP_KONTRAHENTA, NIE_ROZLICZAJ,"
                                  " KIERUNEK, ID_KONTRAHENTA, KONTRAHENT_ADRES, KONTRAHENT_NAZWA, KONTRAHENT_NIP, NR_DOKUMENTU,"
                                  " NiePodlega24D, OPIS_ZDARZENIA, DATA_ZAPISU, DATA_PLATNOSCI, ID)"
                                  " VALUES (?, ?, ?, 128, 'K', 0, 2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   Params(w));
        else
            c.exec(QStringLiteral("UPDATE RV_ZAPIS SET WARTOSC = ?, POZOSTALO = ?, ID_FIRMY = ?, STATUS = 128,"
                                  " TYP_KONTRAHENTA = 'K', NIE_ROZLICZAJ = 0, KIERUNEK = 2, ID_KONTRAHENTA = ?,"
                                  " KONTRAHENT_ADRES = ?, KONTRAHENT_NAZWA = ?, KONTRAHENT_NIP = ?, NR_DOKUMENTU = ?,"
                                  " NiePodlega24D = ?, OPIS_ZDARZENIA = ?, DATA_ZAPISU = ?, DATA_PLATNOSCI = ? WHERE ID = ?"),
                   Params(w));
        powiaz(false);
        break;
    }
    case 2:
        p.IdZapisu = 0;
        powiaz(false);
        break;
    default:
        break;
    }
    if (p.IdSrodka > 0)
        AktualizujWeryfikacjeSrodka(c, p.IdSrodka);
    if (p.IdZapisu > 0 && (p.WymusRozliczenie || (p.TerminDni == 0 && sposob == 1 && !maRozliczenia())))
        qx::book::RozliczZapisAutomatycznie(c, p.IdZapisu);
    return p.IdZapisu;
}

} // namespace qx::assets
