// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/lump_sum_tax.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"
#include "owners/lump_sum_periods.h"
#include "owners/owner_record.h"
#include "platform/db/connection.h"
#include <algorithm>

namespace qx::owners {

namespace {

using qx::db::Params;

// The report's order of the rates: index into st1..st6 (0 for st1). Each
// row is labelled with the rate typed for its column in the year.
constexpr std::array<int, 6> Pozycje = {4, 3, 0, 1, 2, 5};

const Currency Grosz = Currency::fromGrosze(1);
const Currency Sto = Currency::fromWhole(100);

QString n(Currency v, int szerokosc)
{
    return FormatujKwote(v, 2).rightJustified(szerokosc);
}

class TRaport {
public:
    explicit TRaport(const std::array<Currency, 6>& stawki)
    {
        for (size_t i = 0; i < Pozycje.size(); ++i)
            Etykiety[i] = EtykietaStawki(stawki[static_cast<size_t>(Pozycje[i])]);
    }
    void zwykla(const QString& t) { Linie.append({t, false}); }
    void gruba(const QString& t) { Linie.append({t, true}); }
    void pusta() { zwykla(QString()); }
    // "                       20.0 %     " and the value, one per position.
    void stawki(const std::array<Currency, 6>& wartosci)
    {
        for (size_t i = 0; i < Pozycje.size(); ++i)
            zwykla(Etykiety[i].rightJustified(29) + QStringLiteral("     ") + n(wartosci[i], 13));
    }
    std::array<QString, 6> Etykiety;
    QList<TLiniaWyniku> Linie;
};

Currency suma(const std::array<Currency, 6>& a)
{
    Currency s;
    for (Currency v : a)
        s += v;
    return s;
}

QString naglowekOkresu(const TZadanieRyczaltu& z)
{
    const int m = z.MiesiacRoboczy.month();
    const QString rok = QString::number(z.MiesiacRoboczy.year());
    switch (z.Rodzaj.unicode()) {
    case 'M': return QStringLiteral(" Za miesiąc ") + FormatujDate(z.MiesiacRoboczy, u"MMMM yyyy");
    case 'K': {
        static const char* const k[] = {"pierwszy", "drugi", "trzeci", "czwarty"};
        return QStringLiteral(" Za ") + QString::fromLatin1(k[(m - 1) / 3]) + QStringLiteral(" kwartał roku ") + rok;
    }
    case 'P':
        return (m >= 7 ? QStringLiteral(" Za Drugie półrocze roku ") : QStringLiteral(" Za Pierwsze półrocze roku "))
               + rok;
    default: return QStringLiteral(" Za rok ") + rok;
    }
}

Currency jednaKwota(qx::db::Connection& c, const QString& sql, const QVariantList& p)
{
    qx::db::Result r = c.exec(sql, Params(p));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

Currency odliczenia(qx::db::Connection& c, int pierwsza, int druga, int udzialowiec, const TOkresObliczenia& o)
{
    return jednaKwota(c,
                      QStringLiteral("select coalesce(sum(kwota), 0) from rv_pozycja_ewidencji"
                                     " where id_ewidencji in (?, ?) and id_udzialowca = ?"
                                     " and data_odliczenia >= ? and coalesce(pozycja_w_pito, 0) = 0"
                                     " and data_odliczenia <= ?"),
                      {pierwsza, druga, udzialowiec, o.Od, o.Do});
}

// The firm's lump-sum revenue by rate column between two days.
std::array<Currency, 6> sumyStawek(qx::db::Connection& c, int idFirmy, const QDate& a, const QDate& b)
{
    std::array<Currency, 6> sumy{};
    qx::db::Result s = c.exec(
        QStringLiteral("select sum(coalesce(st1, 0)), sum(coalesce(st2, 0)), sum(coalesce(st3, 0)),"
                       " sum(coalesce(st4, 0)), sum(coalesce(st5, 0)), sum(coalesce(st6, 0))"
                       " from rv_v_zapis_ryczalt where id_firmy = ? and data_zapisu between ? and ?"),
        Params(QVariantList{idFirmy, a, b}));
    if (!s.eof())
        for (int k = 0; k < 6; ++k)
            sumy[static_cast<size_t>(k)] = Currency::fromStored(s.value(k));
    return sumy;
}

} // namespace

QString EtykietaStawki(Currency stawka)
{
    const int miejsca = stawka.raw() % (Currency::Scale / 10) == 0 ? 1 : 2;
    return QString::number(stawka.toDouble(), 'f', miejsca) + QStringLiteral(" %");
}

Currency PrzychodRyczaltowy(qx::db::Connection& c, int idUdzialowca, const QDate& od, const QDate& doDnia)
{
    Currency suma;
    for (const TOkresDzialalnosci& d :
         DzialalnosciZDatami(c, idUdzialowca, 3, QDate(doDnia.year(), doDnia.month(), 1))) {
        const QDate a = std::max(d.Od, od);
        const QDate b = std::min(d.Do, doDnia);
        if (a > b)
            continue;
        Currency firma;
        for (Currency v : sumyStawek(c, d.IdFirmy, a, b))
            firma += v;
        suma += Currency::mulDiv(firma, d.Procent, Sto, Grosz);
    }
    return suma;
}

TOkresObliczenia OkresObliczenia(const TZadanieRyczaltu& z)
{
    const int y = z.MiesiacRoboczy.year();
    const int m = z.MiesiacRoboczy.month();
    QDate od;
    QDate koniec;
    switch (z.Rodzaj.unicode()) {
    case 'M':
        od = QDate(y, m, 1);
        koniec = od.addMonths(1);
        break;
    case 'P':
        od = QDate(y, m >= 7 ? 7 : 1, 1);
        koniec = m >= 7 ? QDate(y + 1, 1, 1) : QDate(y, 7, 1);
        break;
    case 'K':
        od = PoczatekKwartalu(y, m);
        koniec = KoniecKwartalu(y, m, false);
        break;
    default:
        od = QDate(y, 1, 1);
        koniec = QDate(y + 1, 1, 1);
        break;
    }
    if (z.Narastajaco || z.Rodzaj == u'R')
        od = QDate(y, 1, 1);
    return {od, koniec.addDays(-1)};
}

TWynikRyczaltu ObliczRyczalt(qx::db::Connection& c, const TZadanieRyczaltu& z)
{
    const bool narastajaco = z.Narastajaco || z.Rodzaj == u'R';
    const TOkresObliczenia okres = OkresObliczenia(z);
    const int y = z.MiesiacRoboczy.year();
    TRaport r(z.Stawki);
    r.gruba(narastajaco ? QStringLiteral(" NARASTAJĄCE OBLICZENIE PODATKU ZRYCZAŁTOWANEGO")
                        : QStringLiteral(" ZALICZKOWE OBLICZENIE PODATKU ZRYCZAŁTOWANEGO"));
    r.gruba(naglowekOkresu(z));
    r.gruba(QStringLiteral(" ") + z.Nazwisko + QStringLiteral(" ") + z.Imie1 + QStringLiteral(" ") + z.Imie2);
    r.gruba(QStringLiteral(" ") + QString(51, u'='));
    r.gruba(QStringLiteral("            PRZYCHODY PODATNIKA OBJĘTE"));
    r.gruba(QStringLiteral("       ZRYCZAŁTOWANYM PODATKIEM DOCHODOWYM"));
    r.gruba(QString());

    const int miejsca = std::clamp(z.DokladnoscUdzialow, 0, 4);
    std::int64_t krokUdzialu = 1;
    for (int i = miejsca; i < 4; ++i)
        krokUdzialu *= 10;
    const QDate koniecOtwarty(2200, 1, 1);

    std::array<Currency, 6> R{};
    const QList<TOkresDzialalnosci> dzialalnosci =
        DzialalnosciZDatami(c, z.IdUdzialowca, 3, QDate(okres.Do.year(), okres.Do.month(), 1));
    for (qsizetype l = 0; l < dzialalnosci.size(); ++l) {
        const TOkresDzialalnosci& d = dzialalnosci.at(l);
        const Currency udzial = Zaokraglij(d.Procent, Currency::fromRaw(krokUdzialu));
        if (d.Do < okres.Od || d.Od > okres.Do)
            continue;
        if (l != 0)
            r.zwykla(QStringLiteral(" ") + QString(51, u'-'));
        QString nazwa, nip, regon;
        {
            qx::db::Result f = c.exec(QStringLiteral("select nazwa_pelna, nip, regon from firma where id_firmy = ?"),
                                      Params(QVariantList{d.IdFirmy}));
            if (!f.eof()) {
                nazwa = f.value(0).toString();
                nip = f.value(1).toString();
                regon = f.value(2).toString();
            }
        }
        QString linia = QStringLiteral("    FIRMA: ") + nazwa.trimmed() + QStringLiteral(" (od ") + FormatujDate(d.Od);
        if (d.Do < koniecOtwarty)
            linia += QStringLiteral(" do ") + FormatujDate(d.Do);
        r.zwykla(linia + QStringLiteral(")"));
        r.zwykla(QStringLiteral("      NIP: ") + nip);
        r.zwykla(QStringLiteral("    REGON: ") + regon);
        r.zwykla(QStringLiteral("  Udziały: ") + FormatujKwote(udzial, miejsca).rightJustified(8)
                 + QStringLiteral(" %"));
        r.pusta();
        const QDate a = std::max(d.Od, okres.Od);
        const QDate b = std::min(d.Do, okres.Do);
        const std::array<Currency, 6> sumy = sumyStawek(c, d.IdFirmy, a, b);
        std::array<Currency, 6> wartosci{};
        for (size_t i = 0; i < Pozycje.size(); ++i)
            wartosci[i] = Currency::mulDiv(sumy[static_cast<size_t>(Pozycje[i])], udzial, Sto, Grosz);
        r.zwykla(QStringLiteral("  Przychód w stawkach podatkowych ") + n(suma(wartosci), 13));
        r.stawki(wartosci);
        r.pusta();
        for (size_t i = 0; i < R.size(); ++i)
            R[i] += wartosci[i];
    }

    const Currency S = suma(R);
    Currency D = odliczenia(c, 2001011001, 2001011002, z.IdUdzialowca, okres);
    Currency E;
    if (y >= 2022) {
        // The health contributions paid: half off the revenue, none off the tax.
        D += Currency::mulDiv(odliczenia(c, 2001011101, 2001011101, z.IdUdzialowca, okres), Currency::fromWhole(1),
                              Currency::fromWhole(2), Grosz);
        E = odliczenia(c, 2001011102, 2001011102, z.IdUdzialowca, okres);
    } else {
        E = odliczenia(c, 2001011101, 2001011102, z.IdUdzialowca, okres);
    }
    const Currency krokPrzychodu = y >= 2006 ? Currency::fromWhole(1) : Grosz;
    const Currency krokPodatku = y >= 2006 ? Currency::fromWhole(1) : Currency::fromGrosze(10);
    std::array<Currency, 6> U{}, O{}, P{}, T{};
    Currency N;
    if (S > Currency()) {
        // Each rate's share of the deduction is the rounded share of the
        // revenue up to it less the one before it, so the shares add up to D.
        Currency narastajaco, przydzielone;
        for (size_t i = 0; i < R.size(); ++i) {
            U[i] = Currency::mulDiv(R[i], Sto, S);
            narastajaco += R[i];
            O[i] = Currency::mulDiv(D, narastajaco, S, Grosz) - przydzielone;
            przydzielone += O[i];
            P[i] = Zaokraglij(R[i] - O[i], krokPrzychodu);
            T[i] = Currency::mulDiv(P[i], z.Stawki[static_cast<size_t>(Pozycje[i])], Sto, Grosz);
        }
        N = std::max(Zaokraglij(suma(T) - E, krokPodatku), Currency());
    }

    r.zwykla(QStringLiteral(" ") + QString(51, u'='));
    r.pusta();
    r.pusta();
    r.gruba(QStringLiteral("       SUMA PRZYCHODÓW PODATNIKA OBJĘTYCH"));
    r.gruba(QStringLiteral("       ZRYCZAŁTOWANYM PODATKIEM DOCHODOWYM"));
    r.pusta();
    r.zwykla(QStringLiteral("  Przychód w stawkach podatkowych ") + n(S, 13));
    r.stawki(R);
    r.pusta();
    r.gruba(QStringLiteral("            ODLICZENIA OD PRZYCHODÓW"));
    r.pusta();
    r.zwykla(QStringLiteral("    Kwota odliczenia") + n(D, 13));
    r.pusta();
    r.gruba(QStringLiteral(" KALKULACJA ODLICZEŃ (NIE ZAWARTA W DEKLARACJI) "));
    r.pusta();
    r.zwykla(QStringLiteral(" STAWKI     PRZYCHODY    UDZIAŁY     ODLICZENIA"));
    const QString kreski = QStringLiteral(" ------     ---------    -------     ----------");
    r.zwykla(kreski);
    for (size_t i = 0; i < Pozycje.size(); ++i)
        r.zwykla(QStringLiteral(" ") + r.Etykiety[i].rightJustified(6)
                 + QStringLiteral("   ") + n(R[i], 13) + n(Zaokraglij(U[i], Grosz), 8) + QStringLiteral(" % ")
                 + n(O[i], 13));
    r.zwykla(kreski);
    r.zwykla(QStringLiteral("  Razem : ") + n(S, 13) + n(Zaokraglij(suma(U), Grosz), 8) + QStringLiteral("   ")
             + n(suma(O), 13));
    r.pusta();
    r.gruba(QStringLiteral("     PRZYCHÓD PODLEGAJĄCY OPODATKOWANIU"));
    r.pusta();
    r.zwykla(QStringLiteral("  Przychód po odliczeniach        ") + n(suma(P), 13));
    r.stawki(P);
    r.pusta();
    r.gruba(QStringLiteral(" KALKULACJA PODATKU (NIE ZAWARTA W DEKLARACJI)"));
    r.pusta();
    r.zwykla(QStringLiteral("  Obliczony podatek               ") + n(suma(T), 13));
    r.stawki(T);
    r.pusta();
    r.gruba(QStringLiteral("               ODLICZENIA OD PODATKU"));
    r.pusta();
    r.zwykla(QStringLiteral("    Kwota odliczenia              ") + n(E, 13));
    r.pusta();
    r.gruba(QStringLiteral("              PODATEK PO ODLICZENIACH"));
    r.pusta();
    r.zwykla(QStringLiteral("    Podatek należny po odliczeniach") + n(N, 12));

    TWynikRyczaltu w;
    w.ObliczonaKwota = N;
    if (narastajaco) {
        const QDate granica(y, OstatniMiesiacOkresu(z.Rodzaj, z.MiesiacRoboczy.month()), 1);
        const QVariantList p{z.IdUdzialowca, y, granica};
        const QString warunek = QStringLiteral(" where id_udzialowca = ? and rok = ? and okres_od < ?");
        const Currency W = jednaKwota(c, QStringLiteral("select coalesce(sum(kwota), 0) from rv_zaliczka_ryczalt") + warunek, p);
        r.pusta();
        r.zwykla(QStringLiteral("           Kwota wpłaconego podatku") + n(W, 12));
        if (W != Currency()) {
            r.pusta();
            qx::db::Result z2 = c.exec(QStringLiteral("select nazwa_okresu, kwota from rv_zaliczka_ryczalt") + warunek
                                           + QStringLiteral(" order by okres_od"),
                                       Params(p));
            for (; !z2.eof(); z2.next())
                r.zwykla(z2.value(0).toString().rightJustified(35) + n(Currency::fromStored(z2.value(1)), 12));
        }
        w.ObliczonaKwota = std::max(N - W, Currency());
        r.pusta();
        r.zwykla(QStringLiteral("                   Kwota do zapłaty") + n(w.ObliczonaKwota, 12));
    }
    w.Linie = std::move(r.Linie);
    return w;
}

} // namespace qx::owners
