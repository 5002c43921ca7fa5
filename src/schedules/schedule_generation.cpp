// SPDX-License-Identifier: GPL-3.0-or-later
// The generation of task rows from a schedule and the daily extension of
// the schedules without end or for every firm.
#include "schedules/schedule_procedures.h"
#include "schedules/schedule_rules.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include <QMap>
#include <QSet>
#include <algorithm>
#include <tuple>

namespace qx::schedules {

namespace {

TDniWolne dniWolne(qx::db::Connection& c)
{
    TDniWolne w;
    for (auto r = c.exec(QStringLiteral("SELECT DATAWOLNA FROM RV_DNI_WOLNE")); !r.eof(); r.next())
        w.Dodaj(r.value(0).toDate());
    return w;
}

struct Termin {
    QDate Wyznaczony;   // the rule's date, compared with the end
    QDate Planowany;    // moved off the skipped days
};

// One row per planned date, with the earliest of the rule's dates that
// moved onto it.
QList<Termin> terminy(const TRegulaHarmonogramu& regula, const QDate& koniec, int omijaj, const TDniWolne& wolne)
{
    QList<Termin> wynik;
    QSet<QDate> zajete;
    for (const QDate& d : TerminyHarmonogramu(regula, koniec)) {
        const QDate p = PrzesunDzienPominiety(d, omijaj, wolne);
        if (!zajete.contains(p)) {
            zajete.insert(p);
            wynik.append({d, p});
        }
    }
    return wynik;
}

// Rows as multi-row VALUES statements of up to Paczka rows each, the
// values one row after another.
void wstawWiersze(qx::db::Connection& c, const QString& poczatek, const QString& krotka, const QVariantList& v, int naWiersz)
{
    constexpr int Paczka = 200;
    const int wiersze = int(v.size()) / naWiersz;
    for (int i = 0; i < wiersze; i += Paczka) {
        const int n = qMin(Paczka, wiersze - i);
        QStringList k;
        k.reserve(n);
        for (int j = 0; j < n; ++j)
            k << krotka;
        c.exec(poczatek + QStringLiteral(" VALUES ") + k.join(u','),
               qx::db::Params(v.mid(qsizetype(i) * naWiersz, qsizetype(n) * naWiersz)));
    }
}

// The schedules that share a rule, skip and reminder share their dates.
struct KluczTerminow {
    int Tryb;
    int DzienOkresu;
    QDate Poczatek;
    int Omijaj;
    int Wyprzedzenie;
    bool operator<(const KluczTerminow& o) const
    {
        return std::tie(Tryb, DzienOkresu, Poczatek, Omijaj, Wyprzedzenie)
               < std::tie(o.Tryb, o.DzienOkresu, o.Poczatek, o.Omijaj, o.Wyprzedzenie);
    }
};

struct Harmonogram {
    TRegulaHarmonogramu Regula;
    QDate Koniec;
    int Omijaj = 0;
    int Wyprzedzenie = 0;
    bool Firma = false;
};

} // namespace

int GenerujHarmonogramy(qx::db::Connection& c, QList<qlonglong> ids, const QDate& dzis, const QDate& od)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.isEmpty())
        return 0;
    const QString zbior = qx::db::ZbiorIdentyfikatorow(c.engine());
    const qx::db::Params wZbiorze(QVariantList{qx::db::WartoscZbioru(c.engine(), ids)});
    qx::db::Transaction transakcja(c);

    QMap<qlonglong, Harmonogram> harmonogramy;
    for (auto h = c.exec(QStringLiteral("SELECT ID, TRYBURUCHAMIANIA, DZIENOKRESU, DATAPOCZATKOWA, DATAKONCOWA, "
                                        "OMIJAJSBNDWOLNE, WYPRZEDZENIE, CZYFIRMA FROM RV_ZDARZENIE_ZAPLANOWANE "
                                        "WHERE ID IN ")
                             + zbior,
                         wZbiorze);
         !h.eof(); h.next())
        harmonogramy.insert(h.value(0).toLongLong(),
                            {{h.value(1).toInt(), h.value(2).toInt(), h.value(3).toDate()}, h.value(4).toDate(),
                             h.value(5).toInt(), h.value(6).toInt(), h.value(7).toInt() != 0});

    // Each linked firm or owner once, with the working month of its side.
    struct Cel {
        qlonglong Harmonogram;
        qlonglong Firma;
        QDate Koniec;
    };
    QList<Cel> cele;
    QSet<QPair<qlonglong, qlonglong>> polaczone;
    for (auto r = c.exec(QStringLiteral("SELECT h.IDHARMONOGRAMU, h.IDFIRMYUDZIALOWCA, f.RV_MIESIAC_AKTUALNY, "
                                        "u.MIESIAC_AKTUALNY FROM RV_FIRMY_HARMONOGRAMU h "
                                        "JOIN RV_ZDARZENIE_ZAPLANOWANE z ON z.ID = h.IDHARMONOGRAMU "
                                        "LEFT JOIN FIRMA f ON z.CZYFIRMA <> 0 AND f.ID_FIRMY = h.IDFIRMYUDZIALOWCA "
                                        "LEFT JOIN RV_UDZIALOWIEC u ON z.CZYFIRMA = 0 AND u.ID = h.IDFIRMYUDZIALOWCA "
                                        "WHERE h.IDHARMONOGRAMU IN ")
                             + zbior,
                         wZbiorze);
         !r.eof(); r.next()) {
        const qlonglong id = r.value(0).toLongLong();
        const qlonglong firma = r.value(1).toLongLong();
        const auto h = harmonogramy.constFind(id);
        if (h == harmonogramy.cend() || polaczone.contains({id, firma}))
            continue;
        polaczone.insert({id, firma});
        const QDate miesiac = r.value(h->Firma ? 2 : 3).toDate();
        cele.append({id, firma, KoniecGenerowania(h->Koniec, dzis, miesiac.isValid() ? miesiac.year() : 0)});
    }
    if (cele.isEmpty())
        return 0;

    // The dates of each rule up to the latest end of its schedules' firms.
    QMap<KluczTerminow, QDate> doKonca;
    for (const Cel& cel : cele) {
        const Harmonogram& h = harmonogramy[cel.Harmonogram];
        QDate& k = doKonca[{h.Regula.Tryb, h.Regula.DzienOkresu, h.Regula.Poczatek, h.Omijaj, h.Wyprzedzenie}];
        k = qMax(k, cel.Koniec);
    }
    const TDniWolne wolne = dniWolne(c);
    QMap<KluczTerminow, int> grupy;
    QVariantList terminyWierszy;
    for (auto it = doKonca.cbegin(); it != doKonca.cend(); ++it) {
        const KluczTerminow& k = it.key();
        const QList<Termin> t = terminy({k.Tryb, k.DzienOkresu, k.Poczatek}, it.value(), k.Omijaj, wolne);
        if (t.isEmpty())
            continue;
        const int grupa = int(grupy.size()) + 1;
        grupy.insert(k, grupa);
        for (const Termin& d : t)
            terminyWierszy << grupa << d.Wyznaczony << d.Planowany << d.Planowany.addDays(-k.Wyprzedzenie);
    }
    if (grupy.isEmpty())
        return 0;

    // Only schedules that keep rows need the look-up of each new one.
    QSet<qlonglong> zachowane;
    for (auto r = c.exec(QStringLiteral("SELECT DISTINCT IDWIERSZAHARMONOGRAMU FROM RV_HARMONOGRAM "
                                        "WHERE IDWIERSZAHARMONOGRAMU IN ")
                             + zbior,
                         wZbiorze);
         !r.eof(); r.next())
        zachowane.insert(r.value(0).toLongLong());

    QVariantList celeWierszy;
    for (const Cel& cel : cele) {
        const Harmonogram& h = harmonogramy[cel.Harmonogram];
        const int grupa =
            grupy.value({h.Regula.Tryb, h.Regula.DzienOkresu, h.Regula.Poczatek, h.Omijaj, h.Wyprzedzenie});
        if (grupa == 0)
            continue;
        const QDate odDnia = od.isValid() && od > h.Regula.Poczatek ? od : h.Regula.Poczatek;
        celeWierszy << cel.Harmonogram << cel.Firma << grupa << odDnia << cel.Koniec
                    << (zachowane.contains(cel.Harmonogram) ? 1 : 0);
    }

    c.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS QX_TERMINY_HARMONOGRAMOW "
                          "(GRUPA INTEGER, TERMIN DATE, DATAPLANOWANA DATE, DATAPRZYPOMNIENIA DATE)"));
    c.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS QX_CELE_HARMONOGRAMOW (IDHARMONOGRAMU INTEGER, "
                          "IDFIRMYUDZIALOWCA INTEGER, GRUPA INTEGER, OD DATE, KONIEC DATE, ZACHOWANE SMALLINT)"));
    c.exec(QStringLiteral("DELETE FROM QX_TERMINY_HARMONOGRAMOW"));
    c.exec(QStringLiteral("DELETE FROM QX_CELE_HARMONOGRAMOW"));
    wstawWiersze(c, QStringLiteral("INSERT INTO QX_TERMINY_HARMONOGRAMOW (GRUPA, TERMIN, DATAPLANOWANA, DATAPRZYPOMNIENIA)"),
                 QStringLiteral("(?, ?, ?, ?)"), terminyWierszy, 4);
    wstawWiersze(c, QStringLiteral("INSERT INTO QX_CELE_HARMONOGRAMOW (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA, GRUPA, OD, "
                                   "KONIEC, ZACHOWANE)"),
                 QStringLiteral("(?, ?, ?, ?, ?, ?)"), celeWierszy, 6);

    // One statement for the schedules that keep no rows, one for those
    // that do, with the look-up.
    const QString wstaw = QStringLiteral(
        "INSERT INTO RV_HARMONOGRAM (IDWIERSZAHARMONOGRAMU, IDFIRMYUDZIALOWCA, CZYFIRMA, IDZDARZENIAWEWNETRZNEGO, "
        "NAZWAAKCJI, DATAPLANOWANA, DATAPRZYPOMNIENIA, IDWYKONANIA, IDSPRAWDZENIA, IDZATWIERDZENIA, ODRZUCONY, "
        "RECZNIEMODYFIKOWANY) "
        "SELECT g.IDHARMONOGRAMU, g.IDFIRMYUDZIALOWCA, CASE WHEN z.CZYFIRMA <> 0 THEN 1 ELSE 0 END, "
        "z.IDZDARZENIAWEWNETRZNEGO, z.NAZWAAKCJI, t.DATAPLANOWANA, t.DATAPRZYPOMNIENIA, 0, 0, 0, 0, 0 "
        "FROM QX_CELE_HARMONOGRAMOW g JOIN RV_ZDARZENIE_ZAPLANOWANE z ON z.ID = g.IDHARMONOGRAMU "
        "JOIN QX_TERMINY_HARMONOGRAMOW t ON t.GRUPA = g.GRUPA "
        "WHERE t.TERMIN >= g.OD AND t.TERMIN <= g.KONIEC AND g.ZACHOWANE = ");
    int dodane = qMax(0, c.exec(wstaw + QStringLiteral("0")).rowsAffected());
    if (!zachowane.isEmpty())
        dodane += qMax(0, c.exec(wstaw + QStringLiteral("1 AND NOT EXISTS (SELECT 1 FROM RV_HARMONOGRAM k "
                                                        "WHERE k.IDWIERSZAHARMONOGRAMU = g.IDHARMONOGRAMU "
                                                        "AND k.IDFIRMYUDZIALOWCA = g.IDFIRMYUDZIALOWCA "
                                                        "AND k.DATAPLANOWANA = t.DATAPLANOWANA)"))
                              .rowsAffected());
    transakcja.commit();
    return dodane;
}

int GenerujHarmonogram(qx::db::Connection& c, qlonglong id, const QDate& dzis, QDate od)
{
    return GenerujHarmonogramy(c, {id}, dzis, od);
}

bool RozszerzHarmonogramy(qx::db::Connection& c, const QDate& dzis)
{
    auto m = c.exec(QStringLiteral("SELECT MAX(DATAROZSZERZENIA) FROM RV_HARMONOGRAM_ROZSZERZENIE"));
    if (!m.eof() && m.value(0).toDate() == dzis)
        return false;
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO RV_FIRMY_HARMONOGRAMU (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA) "
                          "SELECT z.ID, f.ID_FIRMY FROM RV_ZDARZENIE_ZAPLANOWANE z, FIRMA f "
                          "WHERE z.DLAWSZYSTKICH <> 0 AND z.CZYFIRMA <> 0 AND f.PELTO = 1 AND f.ID_FIRMY <> 0 "
                          "AND NOT EXISTS (SELECT 1 FROM RV_FIRMY_HARMONOGRAMU l "
                          "WHERE l.IDHARMONOGRAMU = z.ID AND l.IDFIRMYUDZIALOWCA = f.ID_FIRMY)"));
    c.exec(QStringLiteral("INSERT INTO RV_FIRMY_HARMONOGRAMU (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA) "
                          "SELECT z.ID, u.ID FROM RV_ZDARZENIE_ZAPLANOWANE z, RV_UDZIALOWIEC u "
                          "WHERE z.DLAWSZYSTKICH <> 0 AND z.CZYFIRMA = 0 AND COALESCE(u.ID_SZEFA, 0) = 0 "
                          "AND NOT EXISTS (SELECT 1 FROM RV_FIRMY_HARMONOGRAMU l "
                          "WHERE l.IDHARMONOGRAMU = z.ID AND l.IDFIRMYUDZIALOWCA = u.ID)"));
    QList<qlonglong> id;
    for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZDARZENIE_ZAPLANOWANE WHERE DLAWSZYSTKICH <> 0 "
                                        "OR DATAKONCOWA IS NULL OR (DATAKONCOWA >= ? AND DATAKONCOWA < ?) ORDER BY ID"),
                         qx::db::Params(QVariantList{QDate(RokKazdegoRoku, 1, 1), QDate(RokKazdegoRoku + 1, 1, 1)}));
         !r.eof(); r.next())
        id.append(r.value(0).toLongLong());
    // What lies before today is not made again: a task removed by hand stays removed.
    GenerujHarmonogramy(c, id, dzis, dzis);
    c.exec(QStringLiteral("DELETE FROM RV_HARMONOGRAM_ROZSZERZENIE"));
    c.exec(QStringLiteral("INSERT INTO RV_HARMONOGRAM_ROZSZERZENIE (DATAROZSZERZENIA) VALUES (?)"),
           qx::db::Params(QVariantList{dzis}));
    t.commit();
    return true;
}

} // namespace qx::schedules
