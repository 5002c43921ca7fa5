// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_schema.h"
#include "schema/schema.h"
#include <QStringList>

namespace qx::declarations {

namespace {

QString dodajKolumny(const char* tabela, const QStringList& kolumny)
{
    QStringList s;
    for (const QString& k : kolumny)
        s << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QLatin1String(tabela), k);
    return s.join(u';');
}

QString komunikaty(const QString& klucz)
{
    return QStringLiteral("CREATE TABLE RV_D_KOMUNIKATY ("
                          " ID %1,"
                          " IDDeklaracji INTEGER NOT NULL,"
                          " Typ VARCHAR(10),"
                          " Zrodlo VARCHAR(255),"
                          " Nazwa VARCHAR(255),"
                          " Tekst TEXT,"
                          " Opis TEXT,"
                          " Pole VARCHAR(255),"
                          " Przycisk VARCHAR(255),"
                          " Procedura VARCHAR(255));"
                          "CREATE INDEX IX_RV_D_KOMUNIKATY_DEKLARACJA ON RV_D_KOMUNIKATY (IDDeklaracji, Nazwa)")
        .arg(klucz);
}

} // namespace

void registerDeclarationSchemaSteps(qx::schema::StepRegistry& steps)
{
    // The template rows are data of the installation; the program reads them.
    steps.add({1002, QStringLiteral("Kolumny wzorców deklaracji"),
               dodajKolumny("RV_WZORZEC_DEKLARACJI",
                            {QStringLiteral("TYP INTEGER"), QStringLiteral("NAZWA VARCHAR(255)"),
                             QStringLiteral("NAZWA_TYPU VARCHAR(100)"), QStringLiteral("NAZWAWZORCA VARCHAR(100)"),
                             QStringLiteral("NAZWAPROCEDURY VARCHAR(100)"), QStringLiteral("DATAOD DATE"),
                             QStringLiteral("DATADO DATE"), QStringLiteral("NUMERWERSJI INTEGER"),
                             QStringLiteral("UWAGI VARCHAR(500)"),
                             QStringLiteral("CZYEDEKLARACJA SMALLINT NOT NULL DEFAULT 0"),
                             QStringLiteral("UPROBLICZ VARCHAR(100)"), QStringLiteral("UPRDRUKUJ VARCHAR(100)"),
                             QStringLiteral("POLEPRZELEWU VARCHAR(50)")})
                   + QStringLiteral(";CREATE INDEX IX_RV_WZORZEC_DEKLARACJI_TYP ON RV_WZORZEC_DEKLARACJI (TYP, DATAOD)"),
               {}, {}, {}});
    // The saved declaration, its electronic version, its receipt and what
    // the list keeps (planned sending, transfers, who signs and sends).
    steps.add({1003, QStringLiteral("Kolumny deklaracji"),
               dodajKolumny("RV_DEKLARACJA",
                            {QStringLiteral("ID_PRACOWNIKA INTEGER NOT NULL DEFAULT 0"), QStringLiteral("DATA_DO DATE"),
                             QStringLiteral("NAZWA VARCHAR(255)"), QStringLiteral("KOMENTARZ TEXT"),
                             QStringLiteral("DATA DATE"), QStringLiteral("WLASCIWA INTEGER NOT NULL DEFAULT 0"),
                             QStringLiteral("EXTRA TEXT"), QStringLiteral("FLAGI INTEGER NOT NULL DEFAULT 0"),
                             QStringLiteral("INFORMACJE INTEGER NOT NULL DEFAULT 0"),
                             QStringLiteral("OSTRZEZENIA INTEGER NOT NULL DEFAULT 0"),
                             QStringLiteral("BLEDY INTEGER NOT NULL DEFAULT 0"),
                             QStringLiteral("BLEDY_ED INTEGER NOT NULL DEFAULT 0"), QStringLiteral("PODATNIK VARCHAR(255)"),
                             QStringLiteral("WZORZEC VARCHAR(100)"),
                             QStringLiteral("UDZIALOWIECFIRMA INTEGER NOT NULL DEFAULT 0"),
                             QStringLiteral("LICZONA INTEGER NOT NULL DEFAULT 1"), QStringLiteral("UPO TEXT"),
                             QStringLiteral("UID VARCHAR(100)"), QStringLiteral("E_DEKLARACJA_SGN TEXT"),
                             QStringLiteral("STATUS_KOD INTEGER NOT NULL DEFAULT 0"), QStringLiteral("STATUS VARCHAR(255)"),
                             QStringLiteral("SERWER_ED VARCHAR(1)"), QStringLiteral("ID_PODPISUJACEGO INTEGER"),
                             QStringLiteral("ID_WYSYLAJACEGO INTEGER"), QStringLiteral("DATAWYSLANIA TIMESTAMP"),
                             QStringLiteral("NAZWAPODMIOTU VARCHAR(255)"), QStringLiteral("SKROTDOKUMENTU VARCHAR(255)"),
                             QStringLiteral("SKROTSTRUKTURY VARCHAR(255)"), QStringLiteral("NIP VARCHAR(20)"),
                             QStringLiteral("NIP2 VARCHAR(20)"), QStringLiteral("NAZWASTRUKTURYLOGICZNEJ VARCHAR(255)"),
                             QStringLiteral("STEMPELCZASOWY VARCHAR(255)"),
                             QStringLiteral("STEMPELCZASOWYZDEKODOWANY VARCHAR(255)"),
                             QStringLiteral("DATAPRZYJECIA VARCHAR(20)"), QStringLiteral("GODZINAPRZYJECIA VARCHAR(20)"),
                             QStringLiteral("DATAWYSTAWIENIA VARCHAR(20)"), QStringLiteral("GODZINAWYSTAWIENIA VARCHAR(20)"),
                             QStringLiteral("PRZYJETO VARCHAR(255)"), QStringLiteral("KODURZEDU VARCHAR(20)"),
                             QStringLiteral("KODFORMULARZA VARCHAR(50)"), QStringLiteral("NRIDENTYFIKACYJNYVAP VARCHAR(50)"),
                             QStringLiteral("DATAPLANOWEGOWYSLANIA DATE"), QStringLiteral("ID_DOKUMENTU_FINANSOWEGO INTEGER"),
                             QStringLiteral("ID_DOKUMENTU_FINANSOWEGO4KW INTEGER")})
                   + QStringLiteral(";CREATE INDEX IX_RV_DEKLARACJA_UDZIALOWIEC ON RV_DEKLARACJA (ID_UDZIALOWCA, MIESIAC_ROK);"
                                    "CREATE INDEX IX_RV_DEKLARACJA_STATUS ON RV_DEKLARACJA (STATUS_KOD)"),
               {}, {}, {}});
    // A value is kept up to 4999 characters, which a b-tree entry of
    // PostgreSQL cannot hold: the look-up of a correction's reference keeps
    // an index of its own field alone. The save inserts the rows without a
    // key.
    const QString pola = QStringLiteral(
        "ALTER TABLE RV_ZAPIS_DEKLARACJI ADD COLUMN POLE_ODNOSNIKA VARCHAR(3);"
        "DROP INDEX IX_ZAPIS_DEKLARACJI_POLE;"
        "DROP INDEX IX_ZAPIS_DEKLARACJI_DEKLARACJA;"
        "CREATE INDEX IX_ZAPIS_DEKLARACJI_DEKLARACJA ON RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, POLE_ODNOSNIKA);"
        "CREATE INDEX IX_ZAPIS_DEKLARACJI_UEK ON RV_ZAPIS_DEKLARACJI (WARTOSC) WHERE ID_POLA = 'UEKdoUEK'");
    steps.add({1004, QStringLiteral("Długie wartości pól deklaracji"), {}, pola,
               pola
                   + QStringLiteral(";ALTER TABLE RV_ZAPIS_DEKLARACJI ALTER COLUMN WARTOSC TYPE TEXT;"
                                    "ALTER TABLE RV_ZAPIS_DEKLARACJI ALTER COLUMN ID ADD GENERATED BY DEFAULT AS IDENTITY;"
                                    "SELECT setval(pg_get_serial_sequence('rv_zapis_deklaracji', 'id'), "
                                    "COALESCE(MAX(ID), 0) + 1, false) FROM RV_ZAPIS_DEKLARACJI"),
               {}});
    steps.add({1005, QStringLiteral("Komunikaty deklaracji"), {}, komunikaty(QStringLiteral("INTEGER PRIMARY KEY")),
               komunikaty(QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")), {}});
}

} // namespace qx::declarations
