// SPDX-License-Identifier: GPL-3.0-or-later
// The generation of task rows from a schedule and the daily extension of
// the schedules without end or for every firm.
#include "schedules/schedule_procedures.h"
#include "schedules/schedule_rules.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"
#include <QMap>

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

void zapiszTerminy(qx::db::Connection& c, const QList<Termin>& t, int wyprzedzenie)
{
    c.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS QX_TERMINY_HARMONOGRAMU "
                          "(TERMIN DATE, DATAPLANOWANA DATE, DATAPRZYPOMNIENIA DATE)"));
    c.exec(QStringLiteral("DELETE FROM QX_TERMINY_HARMONOGRAMU"));
    constexpr int Paczka = 100;
    for (int i = 0; i < t.size(); i += Paczka) {
        QString sql = QStringLiteral("INSERT INTO QX_TERMINY_HARMONOGRAMU (TERMIN, DATAPLANOWANA, DATAPRZYPOMNIENIA) VALUES ");
        QVariantList v;
        for (int j = i; j < qMin(i + Paczka, int(t.size())); ++j) {
            sql += j == i ? QStringLiteral("(?, ?, ?)") : QStringLiteral(", (?, ?, ?)");
            v << t[j].Wyznaczony << t[j].Planowany << t[j].Planowany.addDays(-wyprzedzenie);
        }
        c.exec(sql, qx::db::Params(v));
    }
}

} // namespace

int GenerujHarmonogram(qx::db::Connection& c, qlonglong id, const QDate& dzis, QDate od)
{
    auto h = c.exec(QStringLiteral("SELECT TRYBURUCHAMIANIA, DZIENOKRESU, DATAPOCZATKOWA, DATAKONCOWA, "
                                   "OMIJAJSBNDWOLNE, WYPRZEDZENIE, CZYFIRMA, IDZDARZENIAWEWNETRZNEGO, NAZWAAKCJI "
                                   "FROM RV_ZDARZENIE_ZAPLANOWANE WHERE ID = ?"),
                    qx::db::Params(QVariantList{id}));
    if (h.eof())
        return 0;
    TRegulaHarmonogramu regula{h.value(0).toInt(), h.value(1).toInt(), h.value(2).toDate()};
    const QDate koniecHarmonogramu = h.value(3).toDate();
    const int omijaj = h.value(4).toInt();
    const int wyprzedzenie = h.value(5).toInt();
    const bool firma = h.value(6).toInt() != 0;
    const QVariant rodzaj = h.value(7);
    const QVariant nazwa = h.value(8);
    if (!od.isValid() || od < regula.Poczatek)
        od = regula.Poczatek;

    // Firms and owners grouped by their end of generation.
    QMap<QDate, QList<qint64>> koniec;
    const QString zRokiem = firma
        ? QStringLiteral("SELECT DISTINCT h.IDFIRMYUDZIALOWCA, f.RV_MIESIAC_AKTUALNY FROM RV_FIRMY_HARMONOGRAMU h "
                         "LEFT JOIN FIRMA f ON f.ID_FIRMY = h.IDFIRMYUDZIALOWCA WHERE h.IDHARMONOGRAMU = ?")
        : QStringLiteral("SELECT DISTINCT h.IDFIRMYUDZIALOWCA, u.MIESIAC_AKTUALNY FROM RV_FIRMY_HARMONOGRAMU h "
                         "LEFT JOIN RV_UDZIALOWIEC u ON u.ID = h.IDFIRMYUDZIALOWCA WHERE h.IDHARMONOGRAMU = ?");
    for (auto r = c.exec(zRokiem, qx::db::Params(QVariantList{id})); !r.eof(); r.next()) {
        const QDate miesiac = r.value(1).toDate();
        koniec[KoniecGenerowania(koniecHarmonogramu, dzis, miesiac.isValid() ? miesiac.year() : 0)].append(
            r.value(0).toLongLong());
    }
    if (koniec.isEmpty())
        return 0;
    const QList<Termin> t = terminy(regula, koniec.lastKey(), omijaj, dniWolne(c));
    if (t.isEmpty())
        return 0;
    zapiszTerminy(c, t, wyprzedzenie);

    // Only rows the schedule keeps need the look-up of each new one.
    const bool zachowane = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_HARMONOGRAM WHERE IDWIERSZAHARMONOGRAMU = ?"),
                                  qx::db::Params(QVariantList{id}))
                               .value(0)
                               .toLongLong()
                           > 0;
    const QString bezPowtorzen =
        zachowane ? QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM RV_HARMONOGRAM k WHERE k.IDWIERSZAHARMONOGRAMU = :id "
                                   "AND k.IDFIRMYUDZIALOWCA = f.IDFIRMYUDZIALOWCA AND k.DATAPLANOWANA = t.DATAPLANOWANA)")
                  : QString();
    int dodane = 0;
    for (auto it = koniec.cbegin(); it != koniec.cend(); ++it) {
        // The ids are the program's own numbers (ListaIdSQL writes digits only).
        const QString tylkoTe = koniec.size() > 1
                                    ? QStringLiteral(" AND f.IDFIRMYUDZIALOWCA IN ") + ListaIdSQL(it.value())
                                    : QString();
        auto r = c.exec(
            QStringLiteral("INSERT INTO RV_HARMONOGRAM (IDWIERSZAHARMONOGRAMU, IDFIRMYUDZIALOWCA, CZYFIRMA, "
                           "IDZDARZENIAWEWNETRZNEGO, NAZWAAKCJI, DATAPLANOWANA, DATAPRZYPOMNIENIA, IDWYKONANIA, "
                           "IDSPRAWDZENIA, IDZATWIERDZENIA, ODRZUCONY, RECZNIEMODYFIKOWANY) "
                           "SELECT :id, f.IDFIRMYUDZIALOWCA, :czyFirma, :rodzaj, :nazwa, t.DATAPLANOWANA, "
                           "t.DATAPRZYPOMNIENIA, 0, 0, 0, 0, 0 "
                           "FROM (SELECT DISTINCT IDFIRMYUDZIALOWCA FROM RV_FIRMY_HARMONOGRAMU "
                           "WHERE IDHARMONOGRAMU = :id) f, QX_TERMINY_HARMONOGRAMU t "
                           "WHERE t.TERMIN >= :od AND t.TERMIN <= :koniec")
                + tylkoTe + bezPowtorzen,
            qx::db::Params(QVariantMap{{QStringLiteral("id"), id},
                                       {QStringLiteral("czyFirma"), firma ? 1 : 0},
                                       {QStringLiteral("rodzaj"), rodzaj.toInt()},
                                       {QStringLiteral("nazwa"), nazwa},
                                       {QStringLiteral("od"), od},
                                       {QStringLiteral("koniec"), it.key()}}));
        dodane += qMax(0, r.rowsAffected());
    }
    return dodane;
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
    for (qlonglong h : id)
        GenerujHarmonogram(c, h, dzis, dzis);
    c.exec(QStringLiteral("DELETE FROM RV_HARMONOGRAM_ROZSZERZENIE"));
    c.exec(QStringLiteral("INSERT INTO RV_HARMONOGRAM_ROZSZERZENIE (DATAROZSZERZENIA) VALUES (?)"),
           qx::db::Params(QVariantList{dzis}));
    t.commit();
    return true;
}

} // namespace qx::schedules
