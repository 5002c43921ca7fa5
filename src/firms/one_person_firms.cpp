// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/one_person_firms.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <algorithm>
#include <mutex>
#include <vector>

namespace qx::firms {

// Works out which firms can be declared for VAT together with the current one, and stores the
// chosen grouping in RV_FIRMY_JEDNOOSOBOWE. FirmyJednoosobowe computes the candidates and their
// statuses; it is published as a named procedure, through which TOpcjeFirmJednoosobowych::Wczytaj
// reads them, so the registration has to run first. Wczytaj fills the state, Zaznacz changes the
// ticks, and Zapisz writes the ticked firms using the firm and owner that Wczytaj left behind. The
// status set at reading decides the initial tick, whether the tick can be cleared and whether the
// save is refused.
const QString KomunikatFirmyWykluczone = QStringLiteral(
    "Na liście zaznaczono firmy,które powinny być wykluczone z listy (zaznaczone kolorem czerwonym).");

namespace {

using qx::db::Connection;

// The owners holding shares in the firm's latest inventory up to the date.
QList<int> udzialowcyRemanentu(Connection& c, int firma, const QDate& data)
{
    // With inventories dated in January and March, a date in February reads January's; of two on
    // the same day the higher id wins. Without an inventory the subselect is null, nothing matches
    // and the list is empty. An owner with several share rows counts once.
    QList<int> wynik;
    for (auto r = c.exec(QStringLiteral("select distinct s.ID_UDZIALOWCA from RV_UDZIALY s where s.ID_REMANENTU = "
                                        "(select r.ID from RV_REMANENT r where r.ID_FIRMY = :firma and r.DATA <= :data "
                                        "order by r.DATA desc, r.ID desc limit 1) order by s.ID_UDZIALOWCA"),
                         QVariantMap{{QStringLiteral("firma"), firma}, {QStringLiteral("data"), data}});
         !r.eof(); r.next())
        wynik << r.value(0).toInt();
    return wynik;
}

} // namespace

QList<TFirmaJednoosobowa> FirmyJednoosobowe(Connection& c, const QDate& data, int idFirmy)
{
    QList<TFirmaJednoosobowa> wynik;
    TFirmaJednoosobowa biezaca;
    biezaca.IdFirmy = idFirmy;
    bool osobaFizyczna = false;
    {
        auto r = c.exec(QStringLiteral("select NAZWA, RV_OSOBA_FIZYCZNA from FIRMA where ID_FIRMY = :firma"),
                        QVariantMap{{QStringLiteral("firma"), idFirmy}});
        // An unknown firm gives no rows at all, not even a stop status.
        if (r.eof())
            return wynik;
        biezaca.Nazwa = r.value(0).toString();
        osobaFizyczna = r.value(1).toInt() != 0;
    }
    const QList<int> wlasciciele = udzialowcyRemanentu(c, idFirmy, data);
    // A stop status is the only row returned, with owner 0. Not being a natural person is reported
    // first: such a firm with two owners gives -2, not -3.
    if (!osobaFizyczna || wlasciciele.size() != 1) {
        biezaca.Status = osobaFizyczna ? -3 : -2;
        wynik << biezaca;
        return wynik;
    }
    const int udzialowiec = wlasciciele.front();
    biezaca.Status = -1;
    biezaca.IdUdzialowca = udzialowiec;
    wynik << biezaca;

    // The subselects fetch the firm's own master, null when it has none, and the number of firms
    // grouped under it. Owner queries run on the same connection while this result is being read.
    for (auto r = c.exec(
             QStringLiteral(
                 "select f.ID_FIRMY, f.NAZWA, "
                 " (select j.ID_FIRMA_MASTER from RV_FIRMY_JEDNOOSOBOWE j where j.ID_FIRMY = f.ID_FIRMY), "
                 " (select count(*) from RV_FIRMY_JEDNOOSOBOWE m where m.ID_FIRMA_MASTER = f.ID_FIRMY) "
                 "from FIRMA f where f.PELTO = 1 and f.RV_OSOBA_FIZYCZNA <> 0 and f.ID_FIRMY <> 0 "
                 "and f.ID_FIRMY <> :firma order by f.NAZWA, f.ID_FIRMY"),
             QVariantMap{{QStringLiteral("firma"), idFirmy}});
         !r.eof(); r.next()) {
        const int firma = r.value(0).toInt();
        // Comparing whole lists drops firms with no inventory, with another owner, or with further
        // owners beside this one.
        if (udzialowcyRemanentu(c, firma, data) != QList<int>{udzialowiec})
            continue;
        TFirmaJednoosobowa f;
        f.IdFirmy = firma;
        f.Nazwa = r.value(1).toString();
        f.IdUdzialowca = udzialowiec;
        const QVariant master = r.value(2);
        // With current firm 5: a firm under master 5 gets 1, a firm under master 6 gets 0, firm 6
        // itself gets 0 because others are grouped under it, and a firm with neither gets 2. The
        // first test wins even if the firm has firms of its own.
        if (!master.isNull() && master.toInt() == idFirmy)
            f.Status = 1;
        else if (!master.isNull() || r.value(3).toInt() > 0)
            f.Status = 0;
        else
            f.Status = 2;
        wynik << f;
    }
    return wynik;
}

void TOpcjeFirmJednoosobowych::Wczytaj(Connection& c, const QDate& miesiac, int idFirmy)
{
    IdFirmy = idFirmy;
    Pozycje.clear();
    Komunikat.clear();
    Zatrzymany = false;
    bool nieOsoba = false;
    bool nieJeden = false;
    // Goes through the procedure by name; the columns are read by position, so their order must
    // stay the one set in registerOnePersonFirmProcedures.
    auto r = c.exec(QStringLiteral("exec RV_FirmyJednoosobowe :data, :firma"),
                    QVariantMap{{QStringLiteral("data"), miesiac}, {QStringLiteral("firma"), idFirmy}});
    for (; !r.eof(); r.next()) {
        TFirmaJednoosobowa f{r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString(), r.value(3).toInt()};
        // Each row of one call carries the same owner, so it does not matter which row sets it
        // last.
        IdUdzialowca = f.IdUdzialowca;
        // A firm stopped with -3 is not listed, while one stopped with -2 is listed unticked.
        if (f.Status == -3) {
            nieJeden = true;
            continue;
        }
        nieOsoba = nieOsoba || f.Status == -2;
        // Ticks start from what is stored: the current firm and those already grouped under it.
        Pozycje << Pozycja{f, f.Status == -1 || f.Status == 1};
    }
    if (nieOsoba || nieJeden) {
        Zatrzymany = true;
        if (nieOsoba)
            Komunikat += QStringLiteral("Firma nie jest osobą fizyczną!\n");
        if (nieJeden)
            Komunikat += QStringLiteral(
                "Firma posiada obecnie więcej niż jednego udziałowca lub brak jest aktualnego remanentu!\n");
        Komunikat += QStringLiteral("Proszę sprawdzić ustawienia firmy.");
    }
}

void TOpcjeFirmJednoosobowych::Zaznacz(int pozycja, bool zaznaczona)
{
    // A position outside the list, such as -1 for no selection, is ignored.
    if (pozycja < 0 || pozycja >= Pozycje.size())
        return;
    Pozycja& p = Pozycje[pozycja];
    // A firm of status 0 can be ticked here; the refusal comes in Zapisz.
    p.Zaznaczona = p.Firma.Status == -1 ? true : zaznaczona;
}

bool TOpcjeFirmJednoosobowych::Zapisz(Connection& c)
{
    Komunikat.clear();
    // Checked before the transaction opens, so a refusal leaves the stored grouping untouched.
    if (std::any_of(Pozycje.begin(), Pozycje.end(),
                    [](const Pozycja& p) { return p.Zaznaczona && p.Firma.Status == 0; })) {
        Komunikat = KomunikatFirmyWykluczone;
        return false;
    }
    qx::db::Transaction t(c);
    // Clearing the whole group first removes firms whose tick was cleared and keeps those still
    // ticked from getting a second row. If 8 was grouped under 5 and now only 10 is ticked, 8's
    // row goes and 10's is written.
    c.exec(QStringLiteral("delete from RV_FIRMY_JEDNOOSOBOWE where ID_FIRMA_MASTER = :master"),
           QVariantMap{{QStringLiteral("master"), IdFirmy}});
    for (const Pozycja& p : Pozycje) {
        // The master gets no row of its own; with nothing else ticked the group ceases to exist.
        if (!p.Zaznaczona || p.Firma.Status == -1)
            continue;
        c.exec(QStringLiteral("insert into RV_FIRMY_JEDNOOSOBOWE (ID_UDZIALOWCA, ID_FIRMY, ID_FIRMA_MASTER) "
                              "values (:udzialowiec, :firma, :master)"),
               QVariantMap{{QStringLiteral("udzialowiec"), IdUdzialowca},
                           {QStringLiteral("firma"), p.Firma.IdFirmy},
                           {QStringLiteral("master"), IdFirmy}});
    }
    t.commit();
    return true;
}

void registerOnePersonFirmProcedures()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& procedury = qx::db::ProcedureRegistry::instance();
        procedury.add(QStringLiteral("RV_FirmyJednoosobowe"), [](Connection& c, const QVariantList& a) {
                // ok guards the list access, so a wrong number of arguments ends in the DbError
                // below. The same flag then takes the result of converting the firm's number.
                bool ok = a.size() == 2;
                QDate data = ok ? a.at(0).toDate() : QDate();
                // A date given as text with more after it is cut to its first ten characters, the
                // ISO date.
                if (ok && !data.isValid())
                    data = QDate::fromString(a.at(0).toString().left(10), Qt::ISODate);
                const int firma = ok ? a.at(1).toInt(&ok) : 0;
                if (!ok || !data.isValid())
                    throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                                          QStringLiteral("Procedura RV_FirmyJednoosobowe oczekuje daty i firmy."));
                std::vector<QVariantList> wiersze;
                for (const auto& f : FirmyJednoosobowe(c, data, firma))
                    wiersze.push_back(QVariantList{f.IdFirmy, f.Status, f.Nazwa, f.IdUdzialowca});
                return qx::db::Result::fromRows({QStringLiteral("ID_FIRMY"), QStringLiteral("STATUS"),
                                                 QStringLiteral("NAZWA"), QStringLiteral("ID_UDZIALOWCA")},
                                                wiersze);
            });
        // Adds the owner column that Zapisz fills. The default gives rows already in the table a
        // value, which a NOT NULL column needs.
        qx::schema::StepRegistry::instance().add(
            {432, QStringLiteral("Udziałowiec firm jednoosobowych"),
             QStringLiteral("ALTER TABLE RV_FIRMY_JEDNOOSOBOWE ADD COLUMN ID_UDZIALOWCA INTEGER NOT NULL DEFAULT 0"), {},
             {}, {}});
    });
}

} // namespace qx::firms
