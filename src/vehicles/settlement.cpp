// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/settlement.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include <algorithm>
#include <stdexcept>

namespace qx::vehicles {

using qx::db::Params;

namespace {

const Currency Grosz = Currency::fromGrosze(1);

struct Stawki {
    QDate Data;
    Currency Stawka1, Stawka2, Cena;
};

// The rate rows by date; the newest row dated on or before a day applies.
class TabelaStawek {
public:
    explicit TabelaStawek(qx::db::Connection& c)
    {
        for (auto r = c.exec(QStringLiteral("SELECT DATA, STAWKA1, STAWKA2, CENA_ZA_LITR FROM RV_STAWKA_ZA_KILOMETR "
                                            "ORDER BY DATA, ID"));
             !r.eof(); r.next())
            wiersze_.push_back({r.value(0).toDate(), Currency::fromStored(r.value(1)), Currency::fromStored(r.value(2)),
                                Currency::fromStored(r.value(3))});
    }
    const Stawki* naDzien(const QDate& d) const
    {
        auto i = std::upper_bound(wiersze_.begin(), wiersze_.end(), d,
                                  [](const QDate& dzien, const Stawki& s) { return dzien < s.Data; });
        return i == wiersze_.begin() ? nullptr : &*(i - 1);
    }
    Currency stawka(const QDate& d, int pojemnosc) const
    {
        const Stawki* s = naDzien(d);
        return !s ? Currency() : (pojemnosc <= 900 ? s->Stawka1 : s->Stawka2);
    }

private:
    std::vector<Stawki> wiersze_;
};

struct Samochod {
    int Firma = 0;
    int Pojemnosc = 0;
    Currency Zuzycie;
    bool Pracownika = false;
    Currency ProcentVAT;
};

Samochod samochod(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT ID_FIRMY, POJEMNOSC_SILNIKA, ZUZYCIE_PALIWA, TYP_UZYTKOWNIKA, PROCODLVAT "
                                   "FROM RV_SAMOCHOD WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof())
        return {};
    return {qAbs(r.value(0).toInt()), r.value(1).toInt(), Currency::fromStored(r.value(2)),
            r.value(3).toString().trimmed() == QStringLiteral("P"), Currency::fromStored(r.value(4))};
}

Currency procentKosztow(const Samochod& s, int rok)
{
    if (rok < 2019 || s.Pracownika)
        return {};
    return Currency::fromWhole(s.ProcentVAT >= Currency::fromWhole(100) ? 100 : 20);
}

QDate data(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    const QString t = v.toString().trimmed();
    const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d : QDate::fromString(t.left(10), Qt::ISODate);
}

void argumenty(const QString& nazwa, const QVariantList& a, int ile)
{
    if (a.size() != ile)
        throw std::invalid_argument((nazwa + QStringLiteral(": wrong number of arguments")).toStdString());
}

QString n(Currency v, int szerokosc, int miejsca)
{
    return FormatujKwote(v, miejsca).rightJustified(szerokosc);
}

QString regula()
{
    return QStringLiteral(" ") + QString(86, u'=');
}

} // namespace

QList<MiesiacRozliczenia> RozliczenieKosztow(qx::db::Connection& c, int idSamochodu, const QDate& pierwszyDzien)
{
    const int rok = pierwszyDzien.year();
    const int ostatni = pierwszyDzien.month();
    const QDate od(rok, 1, 1);
    const QDate doDnia = QDate(rok, ostatni, 1).addMonths(1).addDays(-1);
    const Samochod s = samochod(c, idSamochodu);
    const TabelaStawek stawki(c);
    std::vector<Currency> jazdy(13), koszty(13);
    for (auto r = c.exec(QStringLiteral("SELECT DATA, KM FROM RV_PRZEJAZD WHERE ID_SAMOCHODU = ? AND DATA >= ? "
                                        "AND DATA <= ?"),
                         Params(QVariantList{idSamochodu, od, doDnia}));
         !r.eof(); r.next()) {
        const QDate d = r.value(0).toDate();
        jazdy[d.month()] += stawki.stawka(d, s.Pojemnosc) * r.value(1).toLongLong();
    }
    // Booked costs only: a buffered entry has its firm negated.
    for (auto r = c.exec(QStringLiteral("SELECT DATA_ZAPISU, KWOTA_ZAPISU FROM RV_ZAPIS WHERE ID_SAMOCHODU = ? "
                                        "AND ID_FIRMY = ? AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0 "
                                        "AND DATA_ZAPISU >= ? AND DATA_ZAPISU <= ?"),
                         Params(QVariantList{idSamochodu, s.Firma, od, doDnia}));
         !r.eof(); r.next())
        koszty[r.value(0).toDate().month()] += Currency::fromStored(r.value(1));
    const Currency procent = procentKosztow(s, rok);
    QList<MiesiacRozliczenia> w;
    for (int m = 1; m <= ostatni; ++m)
        w.append({m,
                  procent == Currency() ? Zaokraglij(jazdy[m], Grosz)
                                        : Currency::mulDiv(koszty[m], procent, Currency::fromWhole(100), Grosz),
                  koszty[m], procent});
    return w;
}

QList<NarastajacoRozliczenia> Narastajaco(const QList<MiesiacRozliczenia>& miesiace)
{
    QList<NarastajacoRozliczenia> w;
    NarastajacoRozliczenia t;
    for (const MiesiacRozliczenia& m : miesiace) {
        t.JN += m.Jazdy;
        t.KN += m.Koszty;
        const Currency z = t.JN >= t.KN ? t.KN : t.JN;
        t.ZM = z - t.ZN;
        t.ZN += t.ZM;
        w.append(t);
    }
    return w;
}

Currency DoZaksiegowania(const QList<MiesiacRozliczenia>& miesiace)
{
    const auto t = Narastajaco(miesiace);
    return t.isEmpty() ? Currency() : t.last().ZM;
}

QList<Przebieg> ObliczeniePrzebiegow(qx::db::Connection& c, int idSamochodu, const QDate& od, const QDate& do_)
{
    const Samochod s = samochod(c, idSamochodu);
    const TabelaStawek stawki(c);
    QList<Przebieg> w;
    for (auto r = c.exec(QStringLiteral("SELECT DATA_ZAPISU, WARTOSC FROM RV_ZAPIS WHERE ID_SAMOCHODU = ? "
                                        "AND ABS(ID_FIRMY) = ? AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0 "
                                        "AND DATA_ZAPISU >= ? AND DATA_ZAPISU <= ? ORDER BY DATA_ZAPISU, ID"),
                         Params(QVariantList{idSamochodu, s.Firma, od, do_}));
         !r.eof(); r.next()) {
        Przebieg p;
        p.Data = r.value(0).toDate();
        p.Brutto = Currency::fromStored(r.value(1));
        const Stawki* st = stawki.naDzien(p.Data);
        p.Cena = st ? st->Cena : Currency();
        p.Litry = p.Cena == Currency() ? Currency() : Currency::divide(p.Brutto, p.Cena, Grosz);
        if (s.Zuzycie != Currency())
            p.Km = Currency::mulDiv(p.Litry, Currency::fromWhole(100), s.Zuzycie, Currency::fromWhole(1)).raw()
                   / Currency::Scale;
        p.Stawka = stawki.stawka(p.Data, s.Pojemnosc);
        p.Koszt = Zaokraglij(p.Stawka * p.Km, Grosz);
        w.append(p);
    }
    return w;
}

QList<LiniaRaportu> RaportRozliczeniaKosztow(const NaglowekRaportu& n_, const QDate& miesiac,
                                             const QList<MiesiacRozliczenia>& miesiace)
{
    // From 2019 an owner's car has a share of its costs for the limit.
    const Currency procent = miesiace.isEmpty() ? Currency() : miesiace.first().Procent;
    QList<LiniaRaportu> l{
        {QStringLiteral(" ") + n_.Firma, true},
        {QStringLiteral(" ROZLICZENIE KOSZTÓW UŻYWANIA PRYWATNEGO SAMOCHODU"), true},
        {QString(), false},
        {QStringLiteral(" Samochód         : ") + n_.Samochod, true},
        {QStringLiteral(" Użytkownik       : ") + n_.Uzytkownik, true},
        {QStringLiteral(" Miesiąc aktualny : ") + MiesiacRok(miesiac), true},
    };
    if (procent != Currency())
        l.append({QStringLiteral(" Limit kosztów    : ") + FormatujKwote(procent, 0)
                      + (procent >= Currency::fromWhole(100)
                             ? QStringLiteral(" % wydatków (samochód używany wyłącznie w działalności)")
                             : QStringLiteral(" % wydatków (samochód używany także do celów prywatnych)")),
                  true});
    l.append({QString(), false});
    l.append({procent != Currency()
                  ? QStringLiteral("                       Limit                  Koszty              Zaliczono w koszty")
                  : QStringLiteral("                       Jazdy                  Koszty              Zaliczono w koszty"),
              true});
    l.append({QStringLiteral("     mc           za mc  narastająco      za mc  narastająco      za mc  narastająco"), true});
    l.append({regula(), true});
    const auto t = Narastajaco(miesiace);
    for (int i = 0; i < miesiace.size(); ++i) {
        const MiesiacRozliczenia& m = miesiace[i];
        l.append({QStringLiteral("   ") + FormatujDate(QDate(miesiac.year(), m.Miesiac, 1), u"MM/yyyy")
                      + QStringLiteral("  ") + n(m.Jazdy, 12, 2) + n(t[i].JN, 12, 2) + n(m.Koszty, 12, 2)
                      + n(t[i].KN, 12, 2) + n(t[i].ZM, 12, 2) + n(t[i].ZN, 12, 2),
                  false});
    }
    l.append({regula(), true});
    l.append({QStringLiteral("    DO ZAKSIĘGOWANIA : .....................................")
                  + n(DoZaksiegowania(miesiace), 12, 2),
              true});
    l.append({regula(), true});
    return l;
}

QList<LiniaRaportu> RaportPrzebiegow(const NaglowekRaportu& n_, const QDate& od, const QDate& do_,
                                     const QList<Przebieg>& przebiegi)
{
    QList<LiniaRaportu> l{
        {QStringLiteral(" ") + n_.Firma, true},
        {QStringLiteral(" OBLICZENIE PRZEBIEGÓW SAMOCHODU"), true},
        {QStringLiteral(" NA PODSTAWIE ZAKUPÓW PALIWA za okres od ") + FormatujDate(od) + QStringLiteral(" do ")
             + FormatujDate(do_),
         true},
        {QString(), false},
        {QStringLiteral(" Samochód       : ") + n_.Samochod, true},
        {QStringLiteral(" Użytkownik     : ") + n_.Uzytkownik, true},
        {QStringLiteral(" Zużycie paliwa : ") + n(n_.Zuzycie, 0, 1) + QStringLiteral(" l/100 km"), true},
        {QString(), false},
        {QStringLiteral("                    zakup      cena      ilość      przebieg     stawka         koszt"), true},
        {QStringLiteral("    data            brutto     zł/l      litrów        km         zł/km           zł"), true},
        {regula(), true},
    };
    Currency brutto, litry, koszt;
    qint64 km = 0;
    for (const Przebieg& p : przebiegi) {
        l.append({QStringLiteral("   ") + FormatujDate(p.Data) + QStringLiteral("  ") + n(p.Brutto, 12, 2)
                      + n(p.Cena, 8, 2) + n(p.Litry, 12, 2) + n(Currency::fromWhole(p.Km), 12, 0)
                      + n(p.Stawka, 12, 4) + n(p.Koszt, 12, 2),
                  false});
        brutto += p.Brutto;
        litry += p.Litry;
        km += p.Km;
        koszt += p.Koszt;
    }
    l.append({regula(), true});
    l.append({QStringLiteral("      Razem:   ") + n(brutto, 12, 2) + QStringLiteral("     X  ") + n(litry, 12, 2)
                  + n(Currency::fromWhole(km), 12, 0) + QStringLiteral("        X   ") + n(koszt, 12, 2),
              true});
    l.append({regula(), true});
    return l;
}

std::optional<ZdarzenieSamochodu> ZdarzenieKosztowSamochodu(qx::db::Connection& c, int idFirmy)
{
    auto r = c.exec(QStringLiteral("SELECT f.ID_ZDARZENIA_SAMOCHOD, z.OPIS, z.KOLUMNA FROM RV_DANE_FIRMY f "
                                   "JOIN RV_ZDARZENIE_GOSPODARCZE z ON z.ID = f.ID_ZDARZENIA_SAMOCHOD WHERE f.ID = ?"),
                    Params(QVariantList{idFirmy}));
    if (r.eof() || r.value(0).toInt() == 0)
        return std::nullopt;
    return ZdarzenieSamochodu{r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt()};
}

void registerSettlementProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_RozliczenieKosztowSamochodow"), [](qx::db::Connection& c, const QVariantList& a) {
        argumenty(QStringLiteral("RV_RozliczenieKosztowSamochodow"), a, 2);
        std::vector<QVariantList> w;
        for (const auto& m : RozliczenieKosztow(c, a[0].toInt(), data(a[1])))
            w.push_back({m.Miesiac, qlonglong(m.Jazdy.raw()), qlonglong(m.Koszty.raw())});
        return qx::db::Result::fromRows({QStringLiteral("MIESIAC"), QStringLiteral("JAZDY"), QStringLiteral("KOSZTY")},
                                        std::move(w));
    });
    r.add(QStringLiteral("RV_ObliczeniePrzebiegowSamochodow"), [](qx::db::Connection& c, const QVariantList& a) {
        argumenty(QStringLiteral("RV_ObliczeniePrzebiegowSamochodow"), a, 3);
        std::vector<QVariantList> w;
        for (const auto& p : ObliczeniePrzebiegow(c, a[0].toInt(), data(a[1]), data(a[2])))
            w.push_back({p.Data, qlonglong(p.Brutto.raw()), qlonglong(p.Cena.raw()), qlonglong(p.Litry.raw()), p.Km,
                         qlonglong(p.Stawka.raw()), qlonglong(p.Koszt.raw())});
        return qx::db::Result::fromRows({QStringLiteral("DATA"), QStringLiteral("BRUTTO"), QStringLiteral("CENA"),
                                         QStringLiteral("LITRY"), QStringLiteral("KM"), QStringLiteral("STAWKA"),
                                         QStringLiteral("KOSZT")},
                                        std::move(w));
    });
}

} // namespace qx::vehicles
