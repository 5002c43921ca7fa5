// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/payroll_summary.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"
#include <QVariantMap>
#include <vector>

namespace qx::payroll {

namespace {

using qx::db::Params;

QString k12(Currency k)
{
    return FormatujKwote(k, 2).rightJustified(12);
}

QString s5(Currency s)
{
    return FormatujKwote(s, 2).rightJustified(5);
}

// A fund's share of its base: base x rate %, to the 1/10000.
Currency skladkaFunduszu(Currency podstawa, Currency stawka)
{
    return Currency::mulDiv(podstawa, stawka, Currency::fromWhole(100));
}

const QString Kreska = QStringLiteral("   ------   ");

} // namespace

std::optional<TSumyZestawieniaListy> WczytajSumyZestawienia(qx::db::Connection& c, int idListy)
{
    auto l = c.exec(QStringLiteral("select DATA_LISTY, ID_FIRMY from RV_LISTA_PLAC where ID = ?"),
                    Params(QVariantList{idListy}));
    if (l.eof())
        return std::nullopt;
    const QDate data = l.value(0).toDate();
    const QDate od = data.isValid() ? QDate(data.year(), data.month(), 1) : QDate();
    const QDate doDnia = data.isValid() ? od.addMonths(1).addDays(-1) : QDate();
    // FP is due for an employee whose month's base is at least the minimum
    // wage (art. 104 ust. 1 of the employment-promotion act); it and FGŚP
    // (art. 29 ust. 1 of the act on employees' claims) take the base
    // without the year's cap.
    const Currency placaMinimalna = data.isValid() ? PlacaMinimalna(c, data) : Currency();
    auto r = c.exec(
        QStringLiteral(
            "select count(p.ID), sum(p.PUER), sum(p.PUCW), sum(p.PUZD), sum(p.SEU), sum(p.SRU), sum(p.SCU), sum(p.SEP), "
            "sum(p.SRP), sum(p.SWP), sum(p.ZUSU), sum(p.ZUSP), sum(p.UBEZPIECZENIE_ZDROWOTNE_POBRANE), sum(p.BRUTTO), "
            "sum(p.SKLADNIK_NIE_OBJETY_ZUS), sum(p.ZALICZKA_NA_PODATEK), sum(p.ZASILKI_RODZINNE_KWOTA), "
            "sum(p.ZASILKI_PIELEGNACYJNE_KWOTA), sum(p.ZASILEK_WYCHOWAWCZY), "
            "sum(case when p.BRAK_FP = 0 and coalesce(m.PODSTAWA, 0) >= ? then p.PODSTAWA_FUNDUSZY else 0 end), "
            "sum(case when p.BRAK_FGSP = 0 then p.PODSTAWA_FUNDUSZY else 0 end) "
            "from RV_LISTA_PLAC l left join RV_POZYCJA_LISTY_PLAC p on p.ID_NAGLOWKA = l.ID and p.TYP_NAGLOWKA = 1 "
            "left join (select q.ID_PRACOWNIKA, sum(q.PODSTAWA_FUNDUSZY) PODSTAWA from RV_POZYCJA_LISTY_PLAC q "
            "join RV_LISTA_PLAC k on k.ID = q.ID_NAGLOWKA where q.TYP_NAGLOWKA = 1 and k.ID_FIRMY = ? "
            "and k.DATA_LISTY >= ? and k.DATA_LISTY <= ? and q.ID_PRACOWNIKA in (select e.ID_PRACOWNIKA from "
            "RV_POZYCJA_LISTY_PLAC e where e.ID_NAGLOWKA = ? and e.TYP_NAGLOWKA = 1) group by q.ID_PRACOWNIKA) m "
            "on m.ID_PRACOWNIKA = p.ID_PRACOWNIKA "
            "where l.ID = ? group by l.ID"),
        Params(QVariantList{qlonglong(placaMinimalna.raw()), l.value(1), od, doDnia, idListy, idListy}));
    if (r.eof())
        return std::nullopt;
    TSumyZestawieniaListy s;
    s.LP = r.value(0).toLongLong();
    Currency* kwoty[] = {&s.PUER, &s.PUCW, &s.PUZD, &s.SEU, &s.SRU, &s.SCU, &s.SEP, &s.SRP, &s.SWP, &s.ZUSU,
                         &s.ZUSP, &s.UZP, &s.Brutto, &s.SNOZ, &s.ZNP, &s.ZRK, &s.ZPK, &s.ZWK, &s.FP, &s.FGSP};
    int i = 1;
    for (Currency* k : kwoty)
        *k = Currency::fromStored(r.value(i++));
    return s;
}

QList<TLiniaZestawienia> LinieZestawieniaListy(const QString& nazwaFirmy, const QString& numerListy,
                                               const TStawkiZUS& st, const TSumyZestawieniaListy& s)
{
    const QString rowna = u' ' + QString(84, u'=');
    const Currency fp = skladkaFunduszu(s.FP, st.FP);
    const Currency fgsp = skladkaFunduszu(s.FGSP, st.FGSP);
    return {
        {QStringLiteral("  FIRMA : ") + nazwaFirmy, true},
        {QStringLiteral("  ZESTAWIENIE DO LISTY PŁAC NR ") + numerListy, true},
        {rowna, true},
        {QString(), false},
        {QStringLiteral("  Podst. ub. emerytalnego/rentowego ......  ") + k12(s.PUER), false},
        {QStringLiteral("  Podst. ub. chorobowego/wypadkowego ...... ") + k12(s.PUCW), false},
        {QStringLiteral("  Podst. ub. zdrowotnego .................. ") + k12(s.PUZD), false},
        {QString(), false},
        {QStringLiteral(" Stawki obliczenia składek ubezpieczenia:"), true},
        {QStringLiteral("  Emerytalnego ") + s5(st.Emerytalne), false},
        {QStringLiteral("  Rent. płatn. ") + s5(st.Rentowe_Platnik) + QStringLiteral("  ubezpiecz :  ")
             + s5(st.Rentowe_Ubezp),
         false},
        {QStringLiteral("  Chorobowego  ") + s5(st.Chorobowe) + QStringLiteral("  Wypadkowego  ") + s5(st.Wypadkowe),
         false},
        {QStringLiteral("  Zdrowotnego  ") + s5(st.Zdrowotne_P), false},
        {QStringLiteral("       ----------------------------"), false},
        {QStringLiteral("  FP           ") + s5(st.FP) + QStringLiteral("  FGŚP         ") + s5(st.FGSP), false},
        {QString(), false},
        {QStringLiteral(" Składki opłacane przez:  Płatnika   Ubezpieczonych"), true},
        {QStringLiteral("  Emerytalne        ") + k12(s.SEP) + k12(s.SEU), false},
        {QStringLiteral("  Rentowe           ") + k12(s.SRP) + k12(s.SRU), false},
        {QStringLiteral("  Chorobowe         ") + Kreska + k12(s.SCU), false},
        {QStringLiteral("  Wypadkowe         ") + k12(s.SWP) + Kreska, false},
        {QStringLiteral("  RAZEM             ") + k12(s.ZUSP) + k12(s.ZUSU), false},
        {QString(), false},
        {QStringLiteral("  Zdrowotne         ") + Kreska + k12(s.UZP), false},
        {QStringLiteral("  FP                ") + k12(fp) + Kreska, false},
        {QStringLiteral("  FGŚP              ") + k12(fgsp) + Kreska, false},
        {QString(), false},
        {QStringLiteral("  Liczba pracowników .......................")
             + FormatujLiczbe(double(s.LP), 0).rightJustified(12),
         false},
        {QStringLiteral("  Płaca brutto ............................ ") + k12(s.Brutto), false},
        {QStringLiteral("  W tym składnik nie objęty ZUS ........... ") + k12(s.SNOZ), false},
        {QStringLiteral("  Zaliczka do zapłaty (PIT-4) ............. ") + k12(s.ZNP), false},
        {QString(), false},
        {QStringLiteral("  Zasiłek rodzinny ........................ ") + k12(s.ZRK), false},
        {QStringLiteral("  Zasiłek pielęgnacyjny ................... ") + k12(s.ZPK), false},
        {QStringLiteral("  Zasiłek wychowawczy ..................... ") + k12(s.ZWK), false},
        {rowna, true},
    };
}

qx::db::Result ListyPlacWMiesiacach(qx::db::Connection& c, int idFirmy, int rok, int maska)
{
    struct Sumy {
        qint64 brutto = 0, zus = 0, podatek = 0, wyplata = 0;
    };
    std::vector<Sumy> m(12);
    c.forEachRow(QStringLiteral("select DATA_LISTY, BRUTTO, ZUS, PODATEK, WYPLATA from RV_LISTA_PLAC where ID_FIRMY = ? "
                                "and DATA_LISTY >= ? and DATA_LISTY < ?"),
                 Params(QVariantList{idFirmy, QDate(rok, 1, 1), QDate(rok + 1, 1, 1)}),
                 [&m](const qx::db::RowView& r) {
                     Sumy& s = m[std::size_t(r.date(0).month() - 1)];
                     s.brutto += r.integer(1);
                     s.zus += r.integer(2);
                     s.podatek += r.integer(3);
                     s.wyplata += r.integer(4);
                 });
    std::vector<QVariantList> wiersze;
    for (int i = 0; i < 12; ++i)
        if (maska & (1 << i)) {
            const Sumy& s = m[std::size_t(i)];
            wiersze.push_back({i + 1, qlonglong(s.brutto), qlonglong(s.zus), qlonglong(s.podatek), qlonglong(s.wyplata)});
        }
    return qx::db::Result::fromRows({QStringLiteral("MIESIAC"), QStringLiteral("BRUTTO"), QStringLiteral("ZUS"),
                                     QStringLiteral("PODATEK"), QStringLiteral("WYPLATA")},
                                    std::move(wiersze));
}

QVariantList DaneWykresuListPlac(int rok, int idFirmy, int idUzytkownika, int maska, const QString& nazwaFirmy)
{
    const QVariantMap wartosci{{QStringLiteral("firma"), idFirmy}, {QStringLiteral("rok"), rok},
                               {QStringLiteral("maska"), maska}};
    return {rok,
            idFirmy,
            idUzytkownika,
            QStringLiteral("ListyPlac"),
            QVariantMap{{QStringLiteral("Sql"), QStringLiteral("exec RV_Lista_Plac_W :firma, :rok, :maska")},
                        {QStringLiteral("Wartosci"), wartosci}},
            nazwaFirmy + QStringLiteral("\r\nZestawienie list płac za rok ") + QString::number(rok)};
}

} // namespace qx::payroll
