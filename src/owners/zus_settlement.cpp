// SPDX-License-Identifier: GPL-3.0-or-later
// The owners' contributions (art. 18 ust. 8, 16 and 20 ust. 3 of the
// social-insurance act, art. 79 and 81 of the health-care act: until
// January 2022 on the base of the ZUS data, from February 2022 the owner's
// own by his form of taxation, owners/health_contribution.h; FP by art. 104
// of the employment-promotion act) and the gathering of a firm's or an
// owner's settlement.
#include "owners/zus_settlement.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "owners/health_contribution.h"
#include "platform/db/connection.h"
#include <QSettings>
#include <algorithm>

namespace qx::owners {

namespace {

const Currency StoZUS = Currency::fromWhole(100);
const Currency GroszZUS = Currency::fromGrosze(1);

Currency procent(Currency stawka, Currency podstawa)
{
    return Currency::mulDiv(stawka, podstawa, StoZUS, GroszZUS);
}

qx::db::Params parametry(const QVariantList& w)
{
    return qx::db::Params(w);
}

std::optional<TPodstawyZUS> podstawy(qx::db::Connection& c, int idUdzialowca, const QDate& od)
{
    auto r = c.exec(QStringLiteral("select SPOLECZNE, ZDROWOTNE, CHOROBOWE_MAX from RV_PODSTAWA_ZUS_UDZIALOWCA "
                                   "where ID_UDZIALOWCA = ? and DATA_OD <= ? order by DATA_OD desc"),
                    parametry({idUdzialowca, od}));
    if (r.eof())
        return std::nullopt;
    return TPodstawyZUS{Currency::fromStored(r.value(0)), Currency::fromStored(r.value(1)),
                        Currency::fromStored(r.value(2))};
}

// Days of the person's benefit periods inside the month, 30 at most.
int dniSwiadczen(qx::db::Connection& c, int idUdzialowca, const QDate& od, const QDate& doDnia)
{
    auto r = c.exec(QStringLiteral("select OKRES_OD, OKRES_DO from RV_SWIADCZENIE_UDZIALOWCA "
                                   "where ID_UDZIALOWCA = ? and OKRES_OD <= ? and OKRES_DO >= ?"),
                    parametry({idUdzialowca, doDnia, od}));
    qint64 dni = 0;
    for (; !r.eof(); r.next()) {
        const QDate p = std::max(r.value(0).toDate(), od);
        const QDate k = std::min(r.value(1).toDate(), doDnia);
        if (p.isValid() && k.isValid() && p <= k)
            dni += p.daysTo(k) + 1;
    }
    return int(std::min<qint64>(dni, 30));
}

void dodaj(KwotyRozliczeniaZUS& k, int element, Currency kwota)
{
    k[element] = Kwota(k, element) + kwota;
}

struct Platnik {
    QString nip, regon, nazwa, nazwisko, imie;
};

Platnik platnik(qx::db::Connection& c, int id, bool firma)
{
    Platnik p;
    auto r = firma ? c.exec(QStringLiteral("select COALESCE(NIP, ''), COALESCE(REGON, ''), COALESCE(NAZWA, '') "
                                           "from FIRMA where ID_FIRMY = ?"),
                            parametry({id}))
                   : c.exec(QStringLiteral("select COALESCE(NIP, ''), COALESCE(REGON, ''), COALESCE(NAZWISKO, ''), "
                                           "COALESCE(IMIE_1, '') from RV_UDZIALOWIEC where ID = ?"),
                            parametry({id}));
    if (!r.eof()) {
        p.nip = r.value(0).toString().remove(u'-').remove(u' ');
        p.regon = r.value(1).toString();
        if (firma) {
            p.nazwa = r.value(2).toString();
        } else {
            p.nazwisko = r.value(2).toString();
            p.imie = r.value(3).toString();
        }
    }
    return p;
}

// The firm's insured employees of the month with their sums.
void pracownicy(qx::db::Connection& c, int idFirmy, const QDate& od, const QDate& doDnia, KwotyRozliczeniaZUS& k,
                QList<TUbezpieczonyZUS>& lista)
{
    // The lists' items (from the month's lists) and the bills (on their
    // date index) apart, each with only the columns summed; the sums are
    // grouped before the employees' names are joined, so only the grouped
    // rows are sorted by name.
    const QString ubezpieczony = QStringLiteral(
        "(i.OEMERYTALNE = 1 or i.ORENTOWE = 1 or i.OZDROWOTNE = 1 or i.OWYPADKOWE = 1 or i.OCHOROBOWE = 1)");
    // FP and FGŚP take the base before the year's cap (a line's
    // PODSTAWA_FUNDUSZY; a bill is never capped).
    const QString kolumny = QStringLiteral("select i.ID_PRACOWNIKA, i.PUER, i.SEP, i.SEU, i.SRP, i.SRU, i.SCU, i.SWP, ");
    const QString sql =
        QStringLiteral("select p.NAZWISKO, p.IMIE_1, p.PESEL, s.PUER, s.SEP, s.SEU, s.SRP, s.SRU, s.SCU, s.SWP, s.FUNDUSZE "
                       "from (select i.ID_PRACOWNIKA, CAST(SUM(i.PUER) AS BIGINT) PUER, CAST(SUM(i.SEP) AS BIGINT) SEP, "
                       "CAST(SUM(i.SEU) AS BIGINT) SEU, CAST(SUM(i.SRP) AS BIGINT) SRP, CAST(SUM(i.SRU) AS BIGINT) SRU, "
                       "CAST(SUM(i.SCU) AS BIGINT) SCU, CAST(SUM(i.SWP) AS BIGINT) SWP, "
                       "CAST(SUM(i.FUNDUSZE) AS BIGINT) FUNDUSZE from (")
        + kolumny
        + QStringLiteral("i.PODSTAWA_FUNDUSZY FUNDUSZE from RV_LISTA_PLAC l cross join RV_POZYCJA_LISTY_PLAC i "
                         "where l.DATA_LISTY between ? and ? and i.TYP_NAGLOWKA = 1 and i.ID_NAGLOWKA = l.ID and ")
        + ubezpieczony + QStringLiteral(" union all ") + kolumny
        + QStringLiteral("i.PUER FUNDUSZE from RV_POZYCJA_LISTY_PLAC i where i.TYP_NAGLOWKA = 2 and "
                         "i.RACHUNEK_DATA between ? and ? and ")
        + ubezpieczony
        + QStringLiteral(") i group by i.ID_PRACOWNIKA) s join PRACOWNIK p on p.ID_PRACOWNIKA = s.ID_PRACOWNIKA "
                         "where p.ID_FIRMY = ? order by p.NAZWISKO, p.IMIE_1, p.ID_PRACOWNIKA");
    const payroll::TStawkiZUS& st = payroll::BiezaceStawkiZUS;
    const Currency fp = Kwota(k, 1), fgsp = Kwota(k, 2);
    Currency puerFP, fundusze;
    c.forEachRow(sql, parametry({od, doDnia, od, doDnia, idFirmy}), [&](const qx::db::RowView& r) {
        auto v = [&r](int i) { return Currency::fromRaw(r.integer(i)); };
        TUbezpieczonyZUS u{r.text(0), r.text(1), r.text(2), QStringLiteral("0110"), v(3), {}, v(4) + v(5),
                           v(6) + v(7), v(8), v(9), {}, {}};
        dodaj(k, 3, v(4));
        dodaj(k, 15, v(5));
        dodaj(k, 4, v(6));
        dodaj(k, 16, v(7));
        dodaj(k, 17, v(8));
        dodaj(k, 7, v(9));
        const Currency podstawaFunduszy = v(10);
        fundusze += podstawaFunduszy;
        if (podstawaFunduszy >= st.Placa_Minimalna) {
            puerFP += podstawaFunduszy;
            u.FP = procent(fp, podstawaFunduszy);
        }
        lista << std::move(u);
    });
    dodaj(k, 5, procent(fp, puerFP));
    dodaj(k, 6, procent(fgsp, fundusze));
}

} // namespace

Currency Kwota(const KwotyRozliczeniaZUS& k, int element)
{
    return k[element].value_or(Currency());
}

TSkladkiUdzialowca ObliczSkladkiUdzialowca(Currency podstawa, int dniSwiadczen, const TUbezpieczeniaUdzialowca& u,
                                           const TPodstawyZUS& standardowe, const payroll::TStawkiZUS& st,
                                           Currency stopaWypadkowa)
{
    TSkladkiUdzialowca s;
    const int dni = std::clamp(dniSwiadczen, 0, 30);
    s.Podstawa = Currency::mulDiv(podstawa, Currency::fromWhole(30 - dni), Currency::fromWhole(30), GroszZUS);
    if (u.Emerytalne)
        s.Emerytalne = procent(st.Emerytalne, s.Podstawa);
    if (u.Rentowe)
        s.Rentowe = procent(st.Rentowe_Platnik + st.Rentowe_Ubezp, s.Podstawa);
    if (u.Chorobowe)
        s.Chorobowe = procent(st.Chorobowe, std::min(s.Podstawa, standardowe.ChoroboweMax));
    if (u.Wypadkowe)
        s.Wypadkowe = procent(stopaWypadkowa, s.Podstawa);
    if (!u.NieLiczFP && podstawa >= st.Placa_Minimalna)
        s.FP = procent(st.FP, s.Podstawa);
    if (u.Zdrowotne)
        s.Zdrowotne = procent(st.Zdrowotne_P, standardowe.Zdrowotne * std::int64_t(std::max(u.Krotnosc, 0)));
    return s;
}

QString RozliczenieZUS(qx::db::Connection& c, int idPlatnika, bool firma, const QDate& od, const QDate& doDnia,
                       KwotyRozliczeniaZUS& kwoty, int, TSkladkiWlasne* wlasne)
{
    for (int e = 3; e <= 18; ++e)
        kwoty[e] = Currency();
    if (wlasne)
        *wlasne = {};
    TRozliczenieZUS rozl;
    const Platnik p = platnik(c, idPlatnika, firma);
    rozl = {p.nip, p.regon, p.nazwa, p.nazwisko, p.imie, od, {}, {}};
    rozl.StopaWypadkowa = firma ? Kwota(kwoty, 0) : payroll::BiezaceStawkiZUS.Wypadkowe;
    if (firma)
        pracownicy(c, idPlatnika, od, doDnia, kwoty, rozl.Ubezpieczeni);

    auto r = firma ? c.exec(QStringLiteral("select v.ID_UDZIALOWCA, v.ZRODLO, v.KROTNOSC_ZDROWOTNEGO, ")
                                + QStringLiteral(
                                    "u.NAZWISKO, u.IMIE_1, COALESCE(u.PESEL, ''), COALESCE(u.TYTUL_UBEZPIECZENIA_KOD, ''), "
                                    "u.EMERYTALNE, u.RENTOWE, u.CHOROBOWE, u.WYPADKOWE, u.ZDROWOTNE, u.NIELICZFP "
                                    "from RV_V_ROZLICZENIE_ZUS v join RV_UDZIALOWIEC u on u.ID = v.ID_UDZIALOWCA "
                                    "where v.ID_FIRMY_POWIAZANEJ = ? and v.ROZLICZAJ_ZUS = 1 "
                                    "and (v.SPOSOB_ROZLICZANIA_ZUS = 2 or v.ZRODLO = 'Z') "
                                    "order by v.ZRODLO, u.NAZWISKO, u.IMIE_1, u.ID"),
                            parametry({idPlatnika}))
                   : c.exec(QStringLiteral(
                                "select u.ID, case when u.ID = ? then 'U' else 'W' end, "
                                "COALESCE(u.KROTNOSC_ZDROWOTNEGO, 1), u.NAZWISKO, u.IMIE_1, COALESCE(u.PESEL, ''), "
                                "COALESCE(u.TYTUL_UBEZPIECZENIA_KOD, ''), u.EMERYTALNE, u.RENTOWE, u.CHOROBOWE, "
                                "u.WYPADKOWE, u.ZDROWOTNE, u.NIELICZFP from RV_UDZIALOWIEC u "
                                "where u.ID = ? or (u.ID_SZEFA = ? and u.ROZLICZAJ_ZUS = 1) "
                                "order by 2, u.NAZWISKO, u.IMIE_1, u.ID"),
                            parametry({idPlatnika, idPlatnika, idPlatnika}));
    struct Osoba {
        int id;
        bool tylkoZdrowotne;
        bool wspolpracujacy;
        TUbezpieczeniaUdzialowca u;
        TUbezpieczonyZUS dane;
    };
    QList<Osoba> osoby;
    for (; !r.eof(); r.next()) {
        Osoba o{r.value(0).toInt(), r.value(1).toString().startsWith(u'Z'), r.value(1).toString().startsWith(u'W'),
                {}, {}};
        o.u = {r.value(7).toInt() != 0, r.value(8).toInt() != 0, r.value(9).toInt() != 0, r.value(10).toInt() != 0,
               r.value(11).toInt() != 0, r.value(12).toInt() != 0, r.value(2).isNull() ? 1 : r.value(2).toInt()};
        if (o.tylkoZdrowotne)
            o.u = {false, false, false, false, true, true, o.u.Krotnosc};
        o.dane.Nazwisko = r.value(3).toString();
        o.dane.Imie = r.value(4).toString();
        o.dane.Pesel = r.value(5).toString();
        o.dane.Tytul = r.value(6).toString();
        osoby << o;
    }
    if (!osoby.isEmpty()) {
        const TPodstawyZUS standard = podstawy(c, 0, od).value_or(TPodstawyZUS{});
        for (Osoba& o : osoby) {
            const Currency s = o.tylkoZdrowotne ? Currency()
                                                : podstawy(c, o.id, od).value_or(standard).Spoleczne;
            const int dni = o.tylkoZdrowotne ? 0 : dniSwiadczen(c, o.id, od, doDnia);
            TSkladkiUdzialowca sk =
                ObliczSkladkiUdzialowca(s, dni, o.u, standard, payroll::BiezaceStawkiZUS, rozl.StopaWypadkowa);
            Currency podstawaZdrowotna = standard.Zdrowotne * std::int64_t(std::max(o.u.Krotnosc, 0));
            // The owner's own health contribution from his taxation; a
            // co-worker's stays on the base of the ZUS data.
            if (o.u.Zdrowotne && !o.wspolpracujacy)
                if (const auto z = SkladkaZdrowotnaUdzialowca(c, o.id, od, payroll::BiezaceStawkiZUS.Zdrowotne_P)) {
                    sk.Zdrowotne = z->Skladka;
                    podstawaZdrowotna = z->Podstawa;
                }
            dodaj(kwoty, 9, sk.Emerytalne);
            dodaj(kwoty, 10, sk.Rentowe);
            dodaj(kwoty, 11, sk.Chorobowe);
            dodaj(kwoty, 12, sk.Wypadkowe);
            dodaj(kwoty, 13, sk.FP);
            dodaj(kwoty, 14, sk.Zdrowotne);
            o.dane.Podstawa = sk.Podstawa;
            if (o.u.Zdrowotne)
                o.dane.PodstawaZdrowotna = podstawaZdrowotna;
            o.dane.Emerytalne = sk.Emerytalne;
            o.dane.Rentowe = sk.Rentowe;
            o.dane.Chorobowe = sk.Chorobowe;
            o.dane.Wypadkowe = sk.Wypadkowe;
            o.dane.FP = sk.FP;
            o.dane.Zdrowotne = sk.Zdrowotne;
            if (wlasne && !firma && o.id == idPlatnika && !o.wspolpracujacy) {
                wlasne->Jest = true;
                wlasne->Spoleczne = sk.Emerytalne + sk.Rentowe + sk.Chorobowe + sk.Wypadkowe;
                wlasne->Zdrowotna = sk.Zdrowotne;
                wlasne->ZdrowotnaDoOdliczenia =
                    od.year() >= 2022 ? sk.Zdrowotne
                                      : std::min(sk.Zdrowotne, o.u.Zdrowotne ? procent(payroll::BiezaceStawkiZUS.Zdrowotne_O,
                                                                                       podstawaZdrowotna)
                                                                             : Currency());
            }
            rozl.Ubezpieczeni << o.dane;
        }
    }
    if (rozl.Ubezpieczeni.isEmpty())
        return {};
    return TekstKEDURozliczenia(rozl, QSettings().value(QStringLiteral("ZUS/PrzestrzenKEDU")).toString());
}

QString EksportujRozliczenieZUS(int id, bool firma, KwotyRozliczeniaZUS& kwoty, const QDate& od,
                                const QDate& doDnia, TSkladkiWlasne* wlasne)
{
    return RozliczenieZUS(DataM->EditConnection.Physical(), id, firma, od, doDnia, kwoty, AktualnyUzytkownik.Id,
                          wlasne);
}

QString NazwaPlikuRozliczenia(const QDate& od)
{
    return QStringLiteral("Rozl_") + od.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace qx::owners
