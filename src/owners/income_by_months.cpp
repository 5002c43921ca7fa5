// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/income_by_months.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"
#include "owners/owner_record.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace qx::owners {

namespace {

using qx::db::Params;

const Currency JedenGrosz = Currency::fromGrosze(1);
const Currency StoProcent = Currency::fromWhole(100);

// The stored column of a printed KPiR column: the layout from 2007 prints
// stored 13 and 14 as 12 and 13.
int kolumnaZapisu(int drukowana, int rok)
{
    return rok >= 2007 && drukowana >= 12 ? drukowana + 1 : drukowana;
}

using SumyKolumn = std::array<Currency, 6>;

// One firm's printed columns 7, 8, 10, 11, 12, 13 by day between two days,
// in one statement grouped by the day and the entries' column slots: the
// slots are summed as they stand and sorted into the printed columns here,
// so the server adds plain columns (a sum per printed column would weigh
// every slot of every entry six times over).
std::map<QDate, SumyKolumn> sumyDni(qx::db::Connection& c, int firma, const QDate& od, const QDate& doDnia)
{
    static constexpr std::array<int, 6> drukowane = {7, 8, 10, 11, 12, 13};
    std::array<int, 6> zapisu{};
    for (size_t i = 0; i < drukowane.size(); ++i)
        zapisu[i] = kolumnaZapisu(drukowane[i], od.year());
    static const QString sql = QStringLiteral(
        "SELECT DATA_ZAPISU, KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6, "
        "SUM(COALESCE(WARTOSC_KOLUMNY1, 0)), SUM(COALESCE(WARTOSC_KOLUMNY2, 0)), SUM(COALESCE(WARTOSC_KOLUMNY3, 0)), "
        "SUM(COALESCE(WARTOSC_KOLUMNY4, 0)), SUM(COALESCE(WARTOSC_KOLUMNY5, 0)), SUM(COALESCE(WARTOSC_KOLUMNY6, 0)) "
        "FROM RV_ZAPIS WHERE ID_FIRMY = ? AND DATA_ZAPISU BETWEEN ? AND ? "
        "GROUP BY DATA_ZAPISU, KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6");
    std::map<QDate, SumyKolumn> dni;
    for (qx::db::Result r = c.exec(sql, Params(QVariantList{firma, od, doDnia})); !r.eof(); r.next()) {
        SumyKolumn& dzien = dni[r.value(0).toDate()];
        for (int k = 0; k < 6; ++k) {
            const int kolumna = r.value(1 + k).toInt();
            for (size_t i = 0; i < zapisu.size(); ++i)
                if (kolumna == zapisu[i])
                    dzien[i] += Currency::fromStored(r.value(7 + k));
        }
    }
    return dni;
}

// The days' sums from one day to another.
SumyKolumn sumyOkresu(const std::map<QDate, SumyKolumn>& dni, const QDate& od, const QDate& doDnia)
{
    SumyKolumn w{};
    for (auto it = dni.lower_bound(od); it != dni.end() && it->first <= doDnia; ++it)
        for (size_t i = 0; i < w.size(); ++i)
            w[i] += it->second[i];
    return w;
}

// The last inventory of the firm in the month less the one before it; 0
// in a month without one, and for the firm's first inventory, which opens
// the records (an opening inventory is no income of its month).
Currency roznicaRemanentow(qx::db::Connection& c, int firma, const QDate& od, const QDate& doDnia)
{
    qx::db::Result r = c.exec(QStringLiteral("SELECT KWOTA, DATA FROM RV_REMANENT WHERE ID_FIRMY = ? AND DATA <= ?"
                                             " ORDER BY DATA DESC, ID DESC"),
                              Params(QVariantList{firma, doDnia}));
    if (r.eof() || r.value(1).toDate() < od)
        return {};
    const Currency biezacy = Currency::fromStored(r.value(0));
    r.next();
    return r.eof() ? Currency() : biezacy - Currency::fromStored(r.value(0));
}

QString liczba(Currency v)
{
    return FormatujKwote(v, 2).remove(SeparatorTysiecy()).rightJustified(14);
}

qx::db::Result procedura(qx::db::Connection& c, const QVariantList& a)
{
    const QDate d = a.size() == 2 ? (a.at(0).typeId() == QMetaType::QDate
                                         ? a.at(0).toDate()
                                         : QDate::fromString(a.at(0).toString().trimmed(), QStringLiteral("yyyyMMdd")))
                                  : QDate();
    bool ok = false;
    const int udzialowiec = a.size() == 2 ? a.at(1).toInt(&ok) : 0;
    if (!d.isValid() || !ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_StrukturaPrzychodu oczekuje daty i identyfikatora udziałowca."));
    std::vector<QVariantList> wiersze;
    for (const TMiesiacDochodu& m : StrukturaPrzychodu(c, d, udzialowiec))
        wiersze.push_back({m.Miesiac, qlonglong(m.Sprzedaz.raw()), qlonglong(m.Pozostale.raw()), qlonglong(m.Przychod.raw()), qlonglong(m.RazemKoszty.raw()),
                           qlonglong(m.RoznicaRemanentow.raw()), qlonglong(m.Dochod.raw())});
    return qx::db::Result::fromRows({QStringLiteral("Miesiac"), QStringLiteral("Sprzedaz"),
                                     QStringLiteral("Pozostale"), QStringLiteral("Przychod"),
                                     QStringLiteral("RazemKoszty"), QStringLiteral("RoznicaRemanentow"),
                                     QStringLiteral("Dochod")},
                                    std::move(wiersze));
}

} // namespace

QList<TMiesiacDochodu> StrukturaPrzychodu(qx::db::Connection& c, const QDate& ostatniDzien, int idUdzialowca)
{
    QList<TMiesiacDochodu> wynik;
    TMiesiacDochodu razem;
    razem.Miesiac = ostatniDzien;
    const int rok = ostatniDzien.year();
    // Each month's activities first, then each firm's book of those months
    // read once.
    struct Udzial {
        TOkresDzialalnosci f;
        QDate od, doDnia;
    };
    std::vector<std::vector<Udzial>> miesiace;
    std::map<int, std::pair<QDate, QDate>> zakresy;
    for (int m = 1; m <= ostatniDzien.month(); ++m) {
        const QDate poczatek(rok, m, 1);
        const QDate koniec = OstatniDzienMiesiaca(rok, m);
        std::vector<Udzial>& udzialy = miesiace.emplace_back();
        for (const TOkresDzialalnosci& f : DzialalnosciZDatami(c, idUdzialowca, 1, poczatek)) {
            const QDate od = std::max(f.Od, poczatek);
            const QDate doDnia = std::min(f.Do, koniec);
            if (od > doDnia)
                continue;
            udzialy.push_back({f, od, doDnia});
            auto [z, nowy] = zakresy.try_emplace(f.IdFirmy, od, doDnia);
            if (!nowy)
                z->second = {std::min(z->second.first, od), std::max(z->second.second, doDnia)};
        }
    }
    std::map<int, std::map<QDate, SumyKolumn>> ksiegi;
    for (const auto& [firma, zakres] : zakresy)
        ksiegi[firma] = sumyDni(c, firma, zakres.first, zakres.second);
    for (int m = 1; m <= ostatniDzien.month(); ++m) {
        TMiesiacDochodu w;
        w.Miesiac = QDate(rok, m, 1);
        for (const Udzial& u : miesiace[size_t(m - 1)]) {
            const auto udzial = [&](Currency v) { return Currency::mulDiv(v, u.f.Procent, StoProcent, JedenGrosz); };
            const SumyKolumn s = sumyOkresu(ksiegi[u.f.IdFirmy], u.od, u.doDnia);
            w.Sprzedaz += udzial(s[0]);
            w.Pozostale += udzial(s[1]);
            w.RazemKoszty += udzial(s[2]) + udzial(s[3]) + udzial(s[4]) + udzial(s[5]);
            w.RoznicaRemanentow += udzial(roznicaRemanentow(c, u.f.IdFirmy, u.od, u.doDnia));
        }
        w.Przychod = w.Sprzedaz + w.Pozostale;
        w.Dochod = w.Przychod - w.RazemKoszty + w.RoznicaRemanentow;
        razem.Sprzedaz += w.Sprzedaz;
        razem.Pozostale += w.Pozostale;
        razem.Przychod += w.Przychod;
        razem.RazemKoszty += w.RazemKoszty;
        razem.RoznicaRemanentow += w.RoznicaRemanentow;
        razem.Dochod += w.Dochod;
        wynik.append(w);
    }
    wynik.append(razem);
    return wynik;
}

QList<TLiniaWyniku> RaportDochodowWMiesiacach(const QList<TMiesiacDochodu>& wiersze, const QString& udzialowiec,
                                              int rok)
{
    QList<TLiniaWyniku> l;
    if (wiersze.isEmpty())
        return l;
    const auto wiersz = [](const QString& m, const TMiesiacDochodu& w) {
        return m.leftJustified(5) + liczba(w.Sprzedaz) + liczba(w.Pozostale) + liczba(w.Przychod)
               + liczba(w.RazemKoszty) + liczba(w.RoznicaRemanentow) + liczba(w.Dochod);
    };
    l.append({QStringLiteral("ZESTAWIENIE DOCHODU W MIESIĄCACH"), true});
    l.append({QStringLiteral("Udziałowiec ") + udzialowiec, false});
    l.append({QStringLiteral("Za rok : ") + QString::number(rok), false});
    QString naglowek = QStringLiteral("M-c").leftJustified(5);
    for (const char* t : {"Sprzedaż", "Pozostałe", "Przychód", "Koszty", "Różn. reman.", "Dochód"})
        naglowek += QString::fromUtf8(t).rightJustified(14);
    l.append({naglowek, false});
    l.append({QString(100, u'='), false});
    for (qsizetype i = 0; i + 1 < wiersze.size(); ++i)
        l.append({wiersz(FormatujDate(wiersze.at(i).Miesiac, u"MM"), wiersze.at(i)), false});
    l.append({QString(100, u'='), false});
    l.append({wiersz(QStringLiteral("RAZEM"), wiersze.last()), false});
    return l;
}

void registerIncomeProcedure()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_StrukturaPrzychodu"), procedura);
}

} // namespace qx::owners
