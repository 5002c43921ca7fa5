// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/period_locks.h"
#include "platform/db/procedures.h"
#include <QDate>

namespace qx::firms {

using qx::db::Params;

const QString TakTekst = QStringLiteral("True");
const QString NieTekst = QStringLiteral("False");
const QString CzesciowoTekst = QStringLiteral("Grayed");

namespace {

QString pierwszyDzien(int rok)
{
    return QDate(rok, 1, 1).toString(Qt::ISODate);
}
QString ostatniDzien(int rok)
{
    return QDate(rok, 12, 31).toString(Qt::ISODate);
}

QString stan(int ile, int wszystkich)
{
    if (ile == 0)
        return NieTekst;
    return ile == wszystkich ? TakTekst : CzesciowoTekst;
}

} // namespace

QString NazwaPodsumowaniaBlokad(bool czyFirma)
{
    return czyFirma ? QStringLiteral("Wszystkie firmy") : QStringLiteral("Wszyscy udziałowcy");
}

qx::db::Result RV_BlokowanieOkresow(qx::db::Connection& c, const QVariantList& args)
{
    const bool czyFirma = args.value(0).toInt() != 0;
    const int rok = args.value(1).toInt();
    const QString od = pierwszyDzien(rok), doDnia = ostatniDzien(rok);
    const QString podmioty =
        czyFirma ? QStringLiteral("SELECT ID_FIRMY AS ID, NAZWA FROM FIRMA WHERE PELTO = 1 AND ID_FIRMY > 0")
                 : QStringLiteral("SELECT ID, TRIM(COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE_1, '')) AS NAZWA "
                                  "FROM RV_UDZIALOWIEC WHERE COALESCE(ID_SZEFA, 0) = 0");
    const QString nazwy = czyFirma ? QStringLiteral("SELECT NAZWA FROM FIRMA WHERE ID_FIRMY = b.IDFirmy")
                                   : QStringLiteral("SELECT TRIM(COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE_1, '')) "
                                                    "FROM RV_UDZIALOWIEC WHERE ID = b.IDFirmy");
    // Entities: the served ones and the lock holders of the year.
    auto r = c.exec(QStringLiteral("SELECT ID, MIN(NAZWA) FROM (") + podmioty
                        + QStringLiteral(" UNION ALL SELECT DISTINCT b.IDFirmy, COALESCE((") + nazwy
                        + QStringLiteral("), '') FROM RV_BLOKOWANIE_OKRESOW b WHERE b.CzyFirma = ? AND b.Data >= ? "
                                         "AND b.Data <= ?) p GROUP BY ID ORDER BY 2, 1"),
                    Params(QVariantList{czyFirma ? 1 : 0, od, doDnia}));
    std::vector<std::pair<int, QString>> lista;
    for (; !r.eof(); r.next())
        lista.emplace_back(r.value(0).toInt(), r.value(1).toString());
    std::map<int, std::vector<int>> blokady;
    for (auto b = c.exec(QStringLiteral("SELECT IDFirmy, Data FROM RV_BLOKOWANIE_OKRESOW WHERE CzyFirma = ? "
                                        "AND Data >= ? AND Data <= ? ORDER BY IDFirmy, Data"),
                         Params(QVariantList{czyFirma ? 1 : 0, od, doDnia}));
         !b.eof(); b.next())
        blokady[b.value(0).toInt()].push_back(b.value(1).toDate().month());
    std::vector<QVariantList> wiersze;
    wiersze.push_back({IdPodsumowaniaBlokad, NazwaPodsumowaniaBlokad(czyFirma), 0});
    for (const auto& [id, nazwa] : lista) {
        const auto& m = blokady[id];
        wiersze.push_back({id, nazwa.isEmpty() ? QString::number(id) : nazwa, -int(m.size())});
        for (int miesiac : m)
            wiersze.push_back({id, nazwa, miesiac});
    }
    return qx::db::Result::fromRows({QStringLiteral("ID_FIRMY"), QStringLiteral("Nazwa"), QStringLiteral("MIESIAC")},
                                    std::move(wiersze));
}

void registerPeriodLockProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_BlokowanieOkresow"), RV_BlokowanieOkresow);
}

void SiatkaBlokad::Wczytaj(qx::db::Connection& c, bool czyFirma, int rok, int biezacy)
{
    CzyFirma = czyFirma;
    Rok = rok;
    Wiersze.clear();
    WierszBiezacy = 0;
    auto r = c.exec(QStringLiteral("exec RV_BlokowanieOkresow %1, %2").arg(czyFirma ? 1 : 0).arg(rok));
    int poprzedni = 0;
    bool pierwszy = true;
    for (; !r.eof(); r.next()) {
        const int id = r.value(0).toInt();
        if (pierwszy || id != poprzedni) {
            WierszBlokad w;
            w.Id = id;
            w.Nazwa = r.value(1).toString();
            w.Licznik = -r.value(2).toInt();
            Wiersze.push_back(w);
            if (!pierwszy)
                Wiersze[0].Licznik += w.Licznik;
            if (id == biezacy && WierszBiezacy == 0 && Wiersze.size() > 1)
                WierszBiezacy = int(Wiersze.size()) - 1;
            poprzedni = id;
            pierwszy = false;
            continue;
        }
        const int m = r.value(2).toInt();
        if (m >= 1 && m <= 12) {
            Wiersze.back().Miesiace[size_t(m - 1)] = 1;
            Wiersze[0].Miesiace[size_t(m - 1)] += 1;
        }
    }
}

QString SiatkaBlokad::podsumowanie(int m) const
{
    return stan(Wiersze[0].Miesiace[size_t(m)], Podmiotow());
}

QString SiatkaBlokad::Komorka(int wiersz, int kolumna) const
{
    if (wiersz < 0 || wiersz >= int(Wiersze.size()) || kolumna < 0 || kolumna > 12)
        return {};
    const auto& w = Wiersze[size_t(wiersz)];
    if (kolumna == 0) {
        if (wiersz == 0)
            return {};
        return stan(w.Licznik, 12);
    }
    if (wiersz == 0)
        return podsumowanie(kolumna - 1);
    return w.Miesiace[size_t(kolumna - 1)] ? TakTekst : NieTekst;
}

void SiatkaBlokad::Edytuj(int wiersz, int kolumna, const QString& tekst)
{
    if (wiersz < 0 || wiersz >= int(Wiersze.size()) || kolumna < 0 || kolumna > 12)
        return;
    const int nowy = tekst == TakTekst ? 1 : 0;
    auto ustaw = [&](WierszBlokad& w, int m) {
        if (w.Miesiace[size_t(m)] == nowy)
            return;
        w.Miesiace[size_t(m)] = nowy;
        w.Licznik += nowy ? 1 : -1;
        Wiersze[0].Miesiace[size_t(m)] += nowy ? 1 : -1;
    };
    if (wiersz == 0) {
        if (kolumna == 0)
            return;   // the summary's year cannot be set
        for (size_t i = 1; i < Wiersze.size(); ++i)
            ustaw(Wiersze[i], kolumna - 1);
        return;
    }
    auto& w = Wiersze[size_t(wiersz)];
    if (kolumna == 0) {
        for (int m = 0; m < 12; ++m)
            ustaw(w, m);
        return;
    }
    ustaw(w, kolumna - 1);
}

void SiatkaBlokad::Zapisz(qx::db::Connection& c, const std::function<void()>& postep) const
{
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM RV_BLOKOWANIE_OKRESOW WHERE CzyFirma = ? AND Data >= ? AND Data <= ?"),
           Params(QVariantList{CzyFirma ? 1 : 0, pierwszyDzien(Rok), ostatniDzien(Rok)}));
    for (size_t i = 1; i < Wiersze.size(); ++i) {
        const auto& w = Wiersze[i];
        if (w.Licznik == 0)
            continue;
        for (int m = 0; m < 12; ++m)
            if (w.Miesiace[size_t(m)])
                c.exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (CzyFirma, IDFirmy, Data) VALUES (?, ?, ?)"),
                       Params(QVariantList{CzyFirma ? 1 : 0, w.Id, QDate(Rok, m + 1, 1).toString(Qt::ISODate)}));
        if (postep)
            postep();
    }
    t.commit();
}

} // namespace qx::firms
