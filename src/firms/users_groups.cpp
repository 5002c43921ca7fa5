// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/users_groups.h"
#include "core/messages/emess_out.h"
#include "platform/db/error.h"
#include "core/login/user_accounts.h"
#include "schema/schema.h"
#include <QRegularExpression>
#include <mutex>

namespace qx::firms {

using qx::db::Params;

const QString KomunikatNaStale = QStringLiteral("Ten użytkownik jest przypisany do tej grupy na stałe.");
const QString KomunikatUsuwanieAdministratora = QStringLiteral("Nie możesz usunąć administratora programu.");
const QString KomunikatUsuwanieGrupyAdministratorow =
    QStringLiteral("Nie możesz usunąć grupy administratorów programu.");
const QString KomunikatTylkoDlaAdministratora =
    QStringLiteral("Użytkowników i grupy może definiować wyłącznie administrator programu.");
const QString KomunikatPodajNazweGrupy = QStringLiteral("Podaj nazwę grupy użytkowników.");

namespace {

int liczba(qx::db::Connection& c, const QString& sql, const QVariantList& p)
{
    auto r = c.exec(sql, Params(p));
    return r.eof() ? 0 : r.value(0).toInt();
}

QList<int> identyfikatory(qx::db::Connection& c, const QString& sql, int id)
{
    QList<int> out;
    for (auto r = c.exec(sql, Params(QVariantList{id})); !r.eof(); r.next())
        out.append(r.value(0).toInt());
    return out;
}

// SQLite gives an INTEGER PRIMARY KEY the highest id plus one, so the id of
// a deleted newest row comes back; AUTOINCREMENT keeps it used. The table is
// made again from its own definition, whatever columns earlier steps gave it.
void bezPonownychIdentyfikatorow(qx::db::Connection& c, const QString& tabela)
{
    QString ddl;
    {
        auto r = c.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
                        Params(QVariantList{tabela}));
        if (r.eof())
            return;
        ddl = r.value(0).toString();
    }
    if (ddl.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive))
        return;
    static const QRegularExpression klucz(QStringLiteral("(\\bID\\s+INTEGER\\s+PRIMARY\\s+KEY)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nazwa(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+\"?\\w+\"?"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString tymczasowa = tabela + QStringLiteral("_NOWA");
    QString nowa = ddl;
    nowa.replace(klucz, QStringLiteral("\\1 AUTOINCREMENT"));
    nowa.replace(nazwa, QStringLiteral("CREATE TABLE ") + tymczasowa);
    QStringList indeksy;
    for (auto r = c.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                        "AND sql IS NOT NULL"),
                         Params(QVariantList{tabela}));
         !r.eof(); r.next())
        indeksy.append(r.value(0).toString());
    c.exec(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    c.exec(nowa);
    c.exec(QStringLiteral("INSERT INTO ") + tymczasowa + QStringLiteral(" SELECT * FROM ") + tabela);
    c.exec(QStringLiteral("DROP TABLE ") + tabela);
    c.exec(QStringLiteral("ALTER TABLE ") + tymczasowa + QStringLiteral(" RENAME TO ") + tabela);
    c.exec(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    for (const QString& i : indeksy)
        c.exec(i);
}

} // namespace

bool KolumnaIstnieje(qx::db::Connection& c, const QString& tabela, const QString& kolumna)
{
    if (c.engine() == qx::db::Engine::SQLite) {
        for (auto r = c.exec(QStringLiteral("SELECT name FROM pragma_table_info(?)"), Params(QVariantList{tabela}));
             !r.eof(); r.next())
            if (r.value(0).toString().compare(kolumna, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    return liczba(c,
                  QStringLiteral("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema = current_schema() "
                                 "AND lower(table_name) = lower(?) AND lower(column_name) = lower(?)"),
                  {tabela, kolumna})
           > 0;
}

void PrzygotujIdentyfikator(qx::db::Connection& c, const QString& tabela)
{
    if (c.engine() != qx::db::Engine::PostgreSQL)
        return;   // AUTOINCREMENT continues after the highest id ever used
    c.exec(QStringLiteral("SELECT setval(q.s, GREATEST(COALESCE((SELECT MAX(ID) FROM ") + tabela
               + QStringLiteral("), 1), COALESCE(pg_sequence_last_value(q.s), 1))) FROM "
                                "(SELECT pg_get_serial_sequence(?, 'id')::regclass AS s) q"),
           Params(QVariantList{tabela.toLower()}));
}

bool CzyAdministrator(qx::db::Connection& c, int idUzytkownika)
{
    return liczba(c,
                  QStringLiteral("SELECT COUNT(*) FROM RV_grupa_uzytkownik WHERE ID_GRUPY = ? AND ID_UZYTKOWNIKA = ?"),
                  {qx::AdministratorsGroup, idUzytkownika})
           > 0;
}

void SprawdzDostepDoUzytkownikow(qx::db::Connection& c, int idUzytkownika)
{
    if (!CzyAdministrator(c, idUzytkownika))
        throw EMessOut(KomunikatTylkoDlaAdministratora);
}

void PrzydzielDoGrupy(qx::db::Connection& c, int idGrupy, int idUzytkownika)
{
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) SELECT ?, ? WHERE NOT EXISTS "
                          "(SELECT 1 FROM RV_grupa_uzytkownik WHERE ID_GRUPY = ? AND ID_UZYTKOWNIKA = ?)"),
           Params(QVariantList{idGrupy, idUzytkownika, idGrupy, idUzytkownika}));
    t.commit();
}

bool UsunZGrupy(qx::db::Connection& c, int idGrupy, int idUzytkownika)
{
    if (idGrupy == qx::AdministratorsGroup && idUzytkownika == qx::FirstAdministratorId)
        return false;
    c.exec(QStringLiteral("DELETE FROM RV_grupa_uzytkownik WHERE ID_GRUPY = ? AND ID_UZYTKOWNIKA = ?"),
           Params(QVariantList{idGrupy, idUzytkownika}));
    return true;
}

bool UsunUzytkownika(qx::db::Connection& c, int idUzytkownika)
{
    if (idUzytkownika == qx::FirstAdministratorId)
        return false;
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM RV_grupa_uzytkownik WHERE ID_UZYTKOWNIKA = ?"),
           Params(QVariantList{idUzytkownika}));
    c.exec(QStringLiteral("DELETE FROM RV_UZYTKOWNIK WHERE ID = ?"), Params(QVariantList{idUzytkownika}));
    t.commit();
    return true;
}

bool UsunGrupe(qx::db::Connection& c, int idGrupy)
{
    if (idGrupy == qx::AdministratorsGroup)
        return false;
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM RV_grupa_uzytkownik WHERE ID_GRUPY = ?"), Params(QVariantList{idGrupy}));
    c.exec(QStringLiteral("DELETE FROM RV_DOSTEP WHERE ID_GRUPY = ?"), Params(QVariantList{idGrupy}));
    c.exec(QStringLiteral("DELETE FROM RV_GRUPA WHERE ID = ?"), Params(QVariantList{idGrupy}));
    t.commit();
    return true;
}

QList<QPair<int, QString>> WzorceGrup(qx::db::Connection& c)
{
    QList<QPair<int, QString>> out{{0, QStringLiteral("Nowa grupa")}};
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_GRUPA ORDER BY ID")); !r.eof(); r.next())
        out.append({r.value(0).toInt(), r.value(1).toString()});
    return out;
}

int DodajGrupe(qx::db::Connection& c, const QString& nazwa, const QString& opis, int idWzorca)
{
    if (nazwa.trimmed().isEmpty())
        throw EMessOut(KomunikatPodajNazweGrupy);
    qx::db::Transaction t(c);
    int id = 0;
    PrzygotujIdentyfikator(c, QStringLiteral("RV_GRUPA"));
    {
        auto r = c.exec(QStringLiteral("INSERT INTO RV_GRUPA (NAZWA, OPIS, AKTYWNA) VALUES (?, ?, 1) RETURNING ID"),
                        Params(QVariantList{nazwa, opis}));
        id = r.value(0).toInt();
    }
    if (idWzorca != 0)
        c.exec(QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID_FIRMY, ID2, ID3, ID4, ID5, RODZAJ_DOSTEPU, "
                              "FLAGA_STANU, STATUS) SELECT KOD, ?, ID_FIRMY, ID2, ID3, ID4, ID5, RODZAJ_DOSTEPU, "
                              "FLAGA_STANU, STATUS FROM RV_DOSTEP WHERE ID_GRUPY = ?"),
               Params(QVariantList{id, idWzorca}));
    t.commit();
    return id;
}

void ZmienGrupe(qx::db::Connection& c, int idGrupy, const QString& nazwa, const QString& opis)
{
    if (nazwa.trimmed().isEmpty())
        throw EMessOut(KomunikatPodajNazweGrupy);
    c.exec(QStringLiteral("UPDATE RV_GRUPA SET NAZWA = ?, OPIS = ? WHERE ID = ?"),
           Params(QVariantList{nazwa, opis, idGrupy}));
}

QList<int> GrupyUzytkownika(qx::db::Connection& c, int idUzytkownika)
{
    return identyfikatory(
        c, QStringLiteral("SELECT ID_GRUPY FROM RV_grupa_uzytkownik WHERE ID_UZYTKOWNIKA = ? ORDER BY ID_GRUPY"),
        idUzytkownika);
}

QList<int> CzlonkowieGrupy(qx::db::Connection& c, int idGrupy)
{
    return identyfikatory(
        c, QStringLiteral("SELECT ID_UZYTKOWNIKA FROM RV_grupa_uzytkownik WHERE ID_GRUPY = ? ORDER BY ID_UZYTKOWNIKA"),
        idGrupy);
}

void registerUsersSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        steps.add({401, QStringLiteral("Identyfikatory użytkowników i grup nie wracają po usunięciu"), {}, {}, {},
                   [](qx::db::Connection& c) {
                       if (c.engine() != qx::db::Engine::SQLite)
                           return;   // identity columns never repeat
                       bezPonownychIdentyfikatorow(c, QStringLiteral("RV_UZYTKOWNIK"));
                       bezPonownychIdentyfikatorow(c, QStringLiteral("RV_GRUPA"));
                   }});
        // Databases made while the payroll type came from an earlier step
        // have the column already.
        steps.add({402, QStringLiteral("Parametry księgowania firmy"), {}, {}, {}, [](qx::db::Connection& c) {
                       const QString tabela = QStringLiteral("RV_DANE_FIRMY");
                       for (const char* kolumna : {"ID_ZDARZENIA_LISTA", "ID_ZDARZENIA_SAMOCHOD", "ID_ZDARZENIA_REJESTR",
                                                   "TYP_KSIEGOWANIA_PLAC"}) {
                           const QString k = QString::fromLatin1(kolumna);
                           if (!KolumnaIstnieje(c, tabela, k))
                               c.exec(QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN ") + k
                                      + QStringLiteral(" INTEGER NOT NULL DEFAULT 0"));
                       }
                   }});
    });
}

} // namespace qx::firms
