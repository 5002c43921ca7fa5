// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/verta_connection.h"
#include "core/common/currency.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/profile.h"
#include <QFileInfo>
#include <QStringList>

namespace qx::exchange {

using qx::db::Engine;

TPolaczenieVerta& Verta()
{
    static TPolaczenieVerta stan;
    return stan;
}

int PorownajWersje(const QString& a, const QString& b)
{
    const QStringList x = a.trimmed().split(u'.');
    const QStringList y = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const qlonglong p = i < x.size() ? x[i].trimmed().toLongLong() : 0;
        const qlonglong q = i < y.size() ? y[i].trimmed().toLongLong() : 0;
        if (p != q)
            return p < q ? -1 : 1;
    }
    return 0;
}

namespace {

// Whether the database holds the table or view (of the warehouse program).
bool MaTabele(qx::db::Connection& c, const QString& tabela)
{
    const QString sql = c.engine() == Engine::PostgreSQL
                            ? QStringLiteral("select 1 from information_schema.tables where table_schema = "
                                             "current_schema() and table_name = :tabela")
                            : QStringLiteral("select 1 from sqlite_master where type in ('table', 'view') "
                                             "and lower(name) = :tabela");
    return !c.exec(sql, qx::db::Params(QVariantMap{{QStringLiteral("tabela"), tabela}})).eof();
}

// A database without the warehouse program has no version table: as good as
// no version row.
bool JestTabelaWersji(TConnection& polaczenie)
{
    return MaTabele(polaczenie.Physical(), QStringLiteral("ortusdbstate"));
}

// The warehouse's tables the views, the list and the booking read, that the
// database lacks (tables or views of the warehouse program).
QStringList BrakujaceTabele(TConnection& polaczenie)
{
    QStringList brak;
    for (const char* t : {"firma", "dokument_handlowy", "kontrahent", "typ_dokumentu_handlowego", "magazyn",
                          "pozycja_dokumentu_magazynowego", "artykul", "inter_dokh_vat_v",
                          "wartosc_zakupu_dokumentu_handlowego", "b1_pozycja"})
        if (!MaTabele(polaczenie.Physical(), QString::fromLatin1(t)))
            brak << QString::fromLatin1(t);
    return brak;
}

} // namespace

QString SprawdzWersjeProgramu(TConnection& polaczenie)
{
    if (!JestTabelaWersji(polaczenie))
        return QStringLiteral("Ta baza danych nie jest bazą programu QX-Verta");
    auto r = polaczenie.Execute(QStringLiteral("select prgwer from ortusdbstate where prgkod = 3"));
    if (r.eof())
        return QStringLiteral("Ta baza danych nie jest bazą programu QX-Verta");
    const QString wersja = r.value(0).toString();
    if (PorownajWersje(wersja, QStringLiteral("6.04.0")) < 0)
        return QStringLiteral("Na tej bazie danych pracuje program QX-Verta w wersji ") + wersja
               + QStringLiteral("\nMinimalną wersją, z której można dokonać importu dokumentów jest wersja 6.04.0 !"
                                "\nProszę dokonać aktualizacji");
    return {};
}

QString SprawdzBazeIFirme(TConnection& polaczenie, int idFirmy)
{
    if (!JestTabelaWersji(polaczenie))
        return QStringLiteral("Brak informacji o numerze wersji bazy danych !");
    auto r = polaczenie.Execute(QStringLiteral("select dbwer, prgwer from ortusdbstate where prgkod = 3"));
    if (r.eof())
        return QStringLiteral("Brak informacji o numerze wersji bazy danych !");
    // The structure version is a decimal: compared exactly, not in binary.
    const auto dbwer = Currency::parse(r.value(0).toString().trimmed());
    if (!dbwer || *dbwer < Currency::fromRaw(86100))
        return QStringLiteral("Ta baza danych posiada struktury programu QX-Verta dla Windows w wersji ")
               + r.value(1).toString() + QStringLiteral(" !\n Musisz ją zaktualizować do wersji minimum 6.10.1 !");
    r = {};
    const QStringList brak = BrakujaceTabele(polaczenie);
    if (!brak.isEmpty())
        return QStringLiteral("W tej bazie danych brak tabel programu QX-Verta: ") + brak.join(QStringLiteral(", "))
               + QStringLiteral(" !");
    auto f = polaczenie.Execute(QStringLiteral("select verta from firma where id_firmy = :id"),
                                qx::db::Params(QVariantMap{{QStringLiteral("id"), idFirmy}}));
    if (f.eof())
        return QStringLiteral("Brak takiej firmy w tej bazie danych !");
    if (f.value(0).toInt() != 1)
        return QStringLiteral("Ta firma nie jest obsługiwana przez program QX-Verta dla Windows !");
    return {};
}

bool DodajKolumneAktywnosci(TConnection& polaczenie)
{
    qx::db::Connection& c = polaczenie.Physical();
    qx::db::Transaction t(c);
    const QVariantMap nazwy{{QStringLiteral("tabela"), QStringLiteral("firma")},
                            {QStringLiteral("kolumna"), QStringLiteral("rv_aktywna")}};
    const QString katalog =
        c.engine() == Engine::PostgreSQL
            ? QStringLiteral("select count(*) from information_schema.columns where table_schema = current_schema() "
                             "and table_name = :tabela and column_name = :kolumna")
            : QStringLiteral("select count(*) from pragma_table_info(:tabela) where lower(name) = :kolumna");
    auto r = c.exec(katalog, qx::db::Params(nazwy));
    if (!r.eof() && r.value(0).toInt() > 0) {
        t.commit();
        return false;
    }
    c.exec(QStringLiteral("alter table firma add column rv_aktywna INTEGER DEFAULT 1"));
    c.exec(QStringLiteral("update firma set rv_aktywna = 1"));
    t.commit();
    return true;
}

QString NazwaFirmyVerta(TConnection& polaczenie, int& idFirmy)
{
    if (idFirmy <= 0)
        return {};
    auto r = polaczenie.Execute(QStringLiteral("select nazwa_pelna from firma where id_firmy = :id"),
                                qx::db::Params(QVariantMap{{QStringLiteral("id"), idFirmy}}));
    if (!r.eof())
        return r.value(0).toString();
    idFirmy = -1;
    return QStringLiteral("[Błędna firma. Proszę wybrać jeszcze raz]");
}

namespace {

std::unique_ptr<TConnection> OtworzBaze(TDataM& dm, const QString& nazwaBazy, bool drugiUzytkownik)
{
    auto polaczenie = std::make_unique<TConnection>(qx::db::LogicalConnection::Browse, 300);
    dm.BuildConnectionString(dm.ServerName, nazwaBazy, polaczenie->ConnectionString, drugiUzytkownik,
                             dm.ConnectionType);
    const auto profil = qx::db::ConnectionProfile::parse(polaczenie->ConnectionString);
    polaczenie->Options = dm.OptionsFor(profil);
    qx::db::Database* sesja = dm.SessionDatabase();
    // One writer on SQLite: the session's own file is shared, never reopened.
    if (sesja && sesja->engine() == Engine::SQLite && profil.engine == Engine::SQLite
        && QFileInfo(profil.sqlitePath).canonicalFilePath()
               == QFileInfo(sesja->profile().sqlitePath).canonicalFilePath())
        polaczenie->Attach(dm.BrowseConnection.SharedDatabase());
    else
        polaczenie->Open();
    return polaczenie;
}

} // namespace

namespace {

// The connection lives no longer than the data module it stands on.
void ZwiazZModulem(TDataM& dm)
{
    TPolaczenieVerta& v = Verta();
    if (v.Modul == &dm)
        return;
    v.Modul = &dm;
    dm.BeforeDestroy.push_back([](TDataM& konczacy) {
        TPolaczenieVerta& stan = Verta();
        if (stan.Modul != &konczacy)
            return;
        stan.PolaczenieVerta = nullptr;
        stan.Wlasne.reset();
        stan.InnaBazaVerta = false;
        stan.IdFirmyVerta = -1;
        stan.Modul = nullptr;
    });
}

} // namespace

bool Polacz(TDataM& dm, bool innaBaza, const QString& nazwaBazy, bool cichy)
{
    TWaitCursor kursor;
    TPolaczenieVerta& v = Verta();
    ZwiazZModulem(dm);
    if (!innaBaza) {
        v.Wlasne.reset();
        v.PolaczenieVerta = &dm.BrowseConnection;
        v.InnaBazaVerta = false;
        v.BazaVerta = nazwaBazy;
        return true;
    }
    std::unique_ptr<TConnection> nowe;
    try {
        try {
            nowe = OtworzBaze(dm, nazwaBazy, false);
        } catch (const qx::db::DbError& e) {
            if (e.kind() != qx::db::ErrorKind::ConnectionFailed || dm.CredentialUserB.isEmpty()
                || dm.CredentialUserB == dm.CredentialUserA)
                throw;
            nowe = OtworzBaze(dm, nazwaBazy, true);
        }
    } catch (...) {
        if (cichy)
            return false;
        throw;
    }
    if (!cichy) {
        const QString blad = SprawdzWersjeProgramu(*nowe);
        if (!blad.isEmpty()) {
            PokazKomunikat(blad, QStringLiteral("Uwaga !"), MB_ICONINFORMATION);
            return false;
        }
    }
    v.PolaczenieVerta = nowe.get();
    v.Wlasne = std::move(nowe);
    v.InnaBazaVerta = true;
    v.BazaVerta = nazwaBazy;
    return true;
}

} // namespace qx::exchange
