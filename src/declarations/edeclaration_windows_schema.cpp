// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_windows_schema.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace qx::declarations {

namespace {

QString edokumenty(const char* klucz, const char* tresc)
{
    return QStringLiteral("CREATE TABLE RV_EDOKUMENT ("
                          " ID %1,"
                          " RODZAJ_OBIEKTU INTEGER NOT NULL,"
                          " TABELA VARCHAR(64) NOT NULL,"
                          " ID_OBIEKTU INTEGER NOT NULL,"
                          " ID_FIRMY INTEGER NOT NULL DEFAULT 0,"
                          " NAZWA_PLIKU VARCHAR(255) NOT NULL,"
                          " OPIS VARCHAR(1000),"
                          " DATA_DODANIA TIMESTAMP NOT NULL,"
                          " ID_UZYTKOWNIKA INTEGER NOT NULL DEFAULT 0,"
                          " ROZMIAR BIGINT NOT NULL DEFAULT 0,"
                          " TRESC %2 NOT NULL);"
                          "CREATE INDEX IX_RV_EDOKUMENT_OBIEKT ON RV_EDOKUMENT (TABELA, ID_OBIEKTU)")
        .arg(QLatin1String(klucz), QLatin1String(tresc));
}

// The amount columns of the details lists, in the order the view offers
// them after its keys.
const char* const kKolumnySzczegolow[] = {
    "Przychod", "ZusSpoleczne", "ZUSZdrowotne", "PodstawaOpodatkowania", "PodatekNalezny",
    "SumaZaliczekNaleznych", "SumaZaliczekWplaconych", "Nadplata", "DoZaplaty", "Koszty", "Dochod", "Strata",
    "PrzychodM", "KosztyM", "DochodM", "ZusSpoleczneM", "ZusZdrowotneM", "SumaZaliczekNaleznychM",
    "NadwyzkaZPoprzedniej", "VATNabyciaST", "VATNabyciaPozostale", "VATDoOdliczenia", "VATDoPrzeniesienia",
    "NadwyzkaNaliczonegoNadNaleznym", "PodatekStosunekPracy", "PodatekUmowyZlecenia", "PodatekUmowyZrycz",
    "PodatekArt32", "PodatekArt32Pobranie", "PodatekRozliczenieRoku", "PodatekZaliczenieNadplaty",
    "PodatekZwrotNadplaty", "PodatekPFRON", "PodatekDoUS", "PodatekTerminoweWplacanie", "Przychod30",
    "Przychod55", "Przychod85", "Przychod10", "Przychod17", "Przychod20"};

// One row per declaration, each amount column pivoted from the details
// rows (1/10000); a declaration without rows shows empty amounts.
QString widokPrzegladarki(const QString& dodatkowe)
{
    QString s = QStringLiteral(
        "CREATE VIEW RV_D_PRZEGLADARKA AS SELECT d.ID AS ID, d.ID_WZORCA AS IDWzorca, w.NAZWA AS NazwaWzorca,"
        " w.TYP AS Typ, d.WLASCIWA AS Wlasciwa, d.ID_UDZIALOWCA AS IDWlasciciela, d.MIESIAC_ROK AS Miesiac_Rok,"
        " d.DATA_DO AS DataDo")
        + dodatkowe + QStringLiteral(", COALESCE(d.NAZWA, w.NAZWA) AS nazwa");
    for (const char* k : kKolumnySzczegolow)
        s += QStringLiteral(", (SELECT s.Kwota FROM RV_D_SZCZEGOLY s WHERE s.IDDeklaracji = d.ID AND s.Kolumna = '%1')"
                            " AS %1")
                 .arg(QLatin1String(k));
    return s + QStringLiteral(" FROM RV_DEKLARACJA d JOIN RV_WZORZEC_DEKLARACJI w ON w.ID = d.ID_WZORCA");
}

QString przegladarka()
{
    return QStringLiteral("CREATE TABLE RV_D_SZCZEGOLY ("
                          " IDDeklaracji INTEGER NOT NULL,"
                          " Kolumna VARCHAR(50) NOT NULL,"
                          " Kwota BIGINT NOT NULL,"
                          " PRIMARY KEY (IDDeklaracji, Kolumna));")
           + widokPrzegladarki(QString());
}

QString komunikaty(const char* typ)
{
    return QStringLiteral("(SELECT COUNT(*) FROM RV_D_KOMUNIKATY k WHERE k.IDDeklaracji = d.ID AND k.Typ = '%1')")
        .arg(QLatin1String(typ));
}

// The message kinds the list counts, each with the column the
// declaration keeps its count in.
const std::pair<const char*, const char*> kRodzajeKomunikatow[] = {
    {"I", "KOMUNIKATY_I"}, {"W", "KOMUNIKATY_W"}, {"E", "KOMUNIKATY_E"}, {"V", "KOMUNIKATY_V"}};

const char* const kPodpisujacy = "TRIM(COALESCE(u.NAZWISKO, '') || ' ' || COALESCE(u.IMIE, ''))";

// The grid binds the shown columns by position: 1-15, 33 and 35.
QString zestawienie(const char* wzorzec, const char* warunek, const char* dalej,
                    const std::function<QString(const char*, const char*)>& liczba,
                    const char* podpisujacy = kPodpisujacy)
{
    QStringList liczby;
    for (const auto& [typ, kolumna] : kRodzajeKomunikatow)
        liczby << liczba(typ, kolumna);
    return QStringLiteral(
               "CREATE VIEW RV_V_ZESTAWIENIE_EDEKLARACJI AS SELECT"
               " d.ID AS id, d.PODATNIK AS Podatnik, d.MIESIAC_ROK AS Miesiac_rok, d.DATA_DO AS Data_do,"
               " %5 AS Wzorzec, d.NAZWA AS NAZWA, d.DATA AS Data, d.WLASCIWA AS Wlasciwa, d.STATUS AS Status,"
               " %1 AS Inf, %2 AS Ostrz, %3 AS Bledy, %4 AS BledyED,"
               " d.SERWER_ED AS Serwer_ED, d.DATAPLANOWEGOWYSLANIA AS DataPlanowegoWyslania,"
               " d.DATAWYSLANIA AS dataWyslania, d.ID_WZORCA AS id_wzorca, w.TYP AS typ, d.STATUS_KOD AS Status_kod,"
               " d.UDZIALOWIECFIRMA AS UdzialowiecFirma, d.ID_UDZIALOWCA AS ID_Udzialowca,"
               " d.ID_PODPISUJACEGO AS ID_Podpisujacego, d.UID AS UID, d.NIP AS NIP, d.KODFORMULARZA AS KodFormularza,"
               " d.KODURZEDU AS KodUrzedu, d.NAZWAPODMIOTU AS NazwaPodmiotu, d.DATAPRZYJECIA AS DataPrzyjecia,"
               " d.GODZINAPRZYJECIA AS GodzinaPrzyjecia, d.PRZYJETO AS Przyjeto,"
               " d.NRIDENTYFIKACYJNYVAP AS NrIdentyfikacyjnyVAP, d.STEMPELCZASOWYZDEKODOWANY AS StempelCzasowy,"
               " d.ID_WYSYLAJACEGO AS ID_Wysylajacego, u.NAZWA AS LoginPodpisujacego, w.NAZWA_TYPU AS NazwaTypu,"
               " %8 AS Podpisujacy%6"
               " FROM RV_DEKLARACJA d JOIN RV_WZORZEC_DEKLARACJI w ON w.ID = d.ID_WZORCA"
               " LEFT JOIN RV_UZYTKOWNIK u ON u.ID = d.ID_PODPISUJACEGO"
               " WHERE %7")
        .arg(liczby[0], liczby[1], liczby[2], liczby[3], QLatin1String(wzorzec), QLatin1String(dalej),
             QLatin1String(warunek), QLatin1String(podpisujacy));
}

QString zestawienie(const char* wzorzec, const char* warunek, const char* dalej)
{
    return zestawienie(wzorzec, warunek, dalej, [](const char* typ, const char*) { return komunikaty(typ); });
}

// The list orders by the taxpayer and the template's name: the declaration
// keeps the template's name and e-declaration mark itself, so one index
// serves the list's order and a page is a range of it, not a sort of all.
const char* const kKluczeListy =
    "ALTER TABLE RV_DEKLARACJA ADD COLUMN WZORZEC_LISTY VARCHAR(255);"
    "ALTER TABLE RV_DEKLARACJA ADD COLUMN WZORZEC_E SMALLINT NOT NULL DEFAULT 0;"
    "UPDATE RV_DEKLARACJA SET"
    " WZORZEC_LISTY = (SELECT w.NAZWA FROM RV_WZORZEC_DEKLARACJI w WHERE w.ID = RV_DEKLARACJA.ID_WZORCA),"
    " WZORZEC_E = COALESCE((SELECT w.CZYEDEKLARACJA FROM RV_WZORZEC_DEKLARACJI w"
    " WHERE w.ID = RV_DEKLARACJA.ID_WZORCA), 0);"
    "CREATE INDEX IX_RV_DEKLARACJA_LISTA_E ON RV_DEKLARACJA (WZORZEC_E, PODATNIK, WZORZEC_LISTY, ID);"
    "DROP VIEW RV_V_ZESTAWIENIE_EDEKLARACJI;";

const char* const kKluczeListySqlite =
    "CREATE TRIGGER TR_DEKLARACJA_WZORZEC_INS AFTER INSERT ON RV_DEKLARACJA BEGIN"
    " UPDATE RV_DEKLARACJA SET"
    " WZORZEC_LISTY = (SELECT w.NAZWA FROM RV_WZORZEC_DEKLARACJI w WHERE w.ID = NEW.ID_WZORCA),"
    " WZORZEC_E = COALESCE((SELECT w.CZYEDEKLARACJA FROM RV_WZORZEC_DEKLARACJI w WHERE w.ID = NEW.ID_WZORCA), 0)"
    " WHERE ID = NEW.ID; END;"
    "CREATE TRIGGER TR_DEKLARACJA_WZORZEC_UPD AFTER UPDATE OF ID_WZORCA ON RV_DEKLARACJA BEGIN"
    " UPDATE RV_DEKLARACJA SET"
    " WZORZEC_LISTY = (SELECT w.NAZWA FROM RV_WZORZEC_DEKLARACJI w WHERE w.ID = NEW.ID_WZORCA),"
    " WZORZEC_E = COALESCE((SELECT w.CZYEDEKLARACJA FROM RV_WZORZEC_DEKLARACJI w WHERE w.ID = NEW.ID_WZORCA), 0)"
    " WHERE ID = NEW.ID; END;"
    "CREATE TRIGGER TR_WZORZEC_DEKLARACJI_LISTA_INS AFTER INSERT ON RV_WZORZEC_DEKLARACJI BEGIN"
    " UPDATE RV_DEKLARACJA SET WZORZEC_LISTY = NEW.NAZWA, WZORZEC_E = NEW.CZYEDEKLARACJA"
    " WHERE ID_WZORCA = NEW.ID; END;"
    "CREATE TRIGGER TR_WZORZEC_DEKLARACJI_LISTA_UPD AFTER UPDATE OF ID, NAZWA, CZYEDEKLARACJA"
    " ON RV_WZORZEC_DEKLARACJI BEGIN"
    " UPDATE RV_DEKLARACJA SET WZORZEC_LISTY = NULL, WZORZEC_E = 0 WHERE ID_WZORCA = OLD.ID AND OLD.ID <> NEW.ID;"
    " UPDATE RV_DEKLARACJA SET WZORZEC_LISTY = NEW.NAZWA, WZORZEC_E = NEW.CZYEDEKLARACJA"
    " WHERE ID_WZORCA = NEW.ID; END;"
    "CREATE TRIGGER TR_WZORZEC_DEKLARACJI_LISTA_DEL AFTER DELETE ON RV_WZORZEC_DEKLARACJI BEGIN"
    " UPDATE RV_DEKLARACJA SET WZORZEC_LISTY = NULL, WZORZEC_E = 0 WHERE ID_WZORCA = OLD.ID; END";

const char* const kKluczeListyPostgres =
    "CREATE OR REPLACE FUNCTION RV_TR_DEKLARACJA_WZORZEC() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "BEGIN\n"
    "  SELECT w.NAZWA, w.CZYEDEKLARACJA INTO NEW.WZORZEC_LISTY, NEW.WZORZEC_E\n"
    "    FROM RV_WZORZEC_DEKLARACJI w WHERE w.ID = NEW.ID_WZORCA;\n"
    "  IF NOT FOUND THEN\n"
    "    NEW.WZORZEC_LISTY := NULL;\n"
    "    NEW.WZORZEC_E := 0;\n"
    "  END IF;\n"
    "  RETURN NEW;\n"
    "END $$;\n"
    "CREATE TRIGGER TR_DEKLARACJA_WZORZEC BEFORE INSERT OR UPDATE OF ID_WZORCA ON RV_DEKLARACJA\n"
    "  FOR EACH ROW EXECUTE FUNCTION RV_TR_DEKLARACJA_WZORZEC();\n"
    "CREATE OR REPLACE FUNCTION RV_TR_WZORZEC_DEKLARACJI_LISTA() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "BEGIN\n"
    "  IF TG_OP = 'DELETE' OR (TG_OP = 'UPDATE' AND OLD.ID <> NEW.ID) THEN\n"
    "    UPDATE RV_DEKLARACJA SET WZORZEC_LISTY = NULL, WZORZEC_E = 0 WHERE ID_WZORCA = OLD.ID;\n"
    "  END IF;\n"
    "  IF TG_OP <> 'DELETE' THEN\n"
    "    UPDATE RV_DEKLARACJA SET WZORZEC_LISTY = NEW.NAZWA, WZORZEC_E = NEW.CZYEDEKLARACJA\n"
    "      WHERE ID_WZORCA = NEW.ID;\n"
    "  END IF;\n"
    "  RETURN NULL;\n"
    "END $$;\n"
    "CREATE TRIGGER TR_WZORZEC_DEKLARACJI_LISTA AFTER INSERT OR DELETE OR UPDATE OF ID, NAZWA, CZYEDEKLARACJA\n"
    "  ON RV_WZORZEC_DEKLARACJI FOR EACH ROW EXECUTE FUNCTION RV_TR_WZORZEC_DEKLARACJI_LISTA()";

// The columns SQLite reads a row's shown values past unless they stand
// last: a value before them in the record spills into overflow pages
// that every read of a later column walks. Columns added afterwards land
// behind these again; a later step can move them the same way.
const char* const kDuzeKolumny[] = {"KOMENTARZ", "EXTRA", "UPO", "E_DEKLARACJA", "E_DEKLARACJA_SGN"};

// SQLite cannot reorder columns: the table is made again with the large
// ones last, its rows, indexes and triggers kept. Views name it by name
// and stay as they are.
void duzeKolumnyNaKoniec(qx::db::Connection& c)
{
    if (c.engine() != qx::db::Engine::SQLite)
        return;
    QStringList definicje, nazwy;
    QHash<QString, QString> duze;
    for (auto r = c.exec(QStringLiteral("PRAGMA table_info(RV_DEKLARACJA)")); !r.eof(); r.next()) {
        const QString nazwa = r.value(1).toString();
        QString definicja = nazwa + u' ' + r.value(2).toString();
        if (r.value(3).toInt() != 0)
            definicja += QStringLiteral(" NOT NULL");
        if (!r.value(4).isNull())
            definicja += QStringLiteral(" DEFAULT ") + r.value(4).toString();
        if (r.value(5).toInt() != 0)
            definicja += QStringLiteral(" PRIMARY KEY");
        const bool duza = std::any_of(std::begin(kDuzeKolumny), std::end(kDuzeKolumny), [&](const char* k) {
            return nazwa.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
        });
        if (duza)
            duze.insert(nazwa.toUpper(), definicja);
        else
            definicje << definicja;
        nazwy << nazwa;
    }
    for (const char* k : kDuzeKolumny) {
        if (duze.contains(QLatin1String(k)))
            definicje << duze.value(QLatin1String(k));
    }
    QStringList obiekty;
    for (auto r = c.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = 'RV_DEKLARACJA' COLLATE NOCASE"
                                        " AND type IN ('index', 'trigger') AND sql IS NOT NULL ORDER BY rowid"));
         !r.eof(); r.next())
        obiekty << r.value(0).toString();
    const QString kolumny = nazwy.join(QStringLiteral(", "));
    c.exec(QStringLiteral("CREATE TEMP TABLE QX_DEKLARACJA_KOPIA AS SELECT * FROM RV_DEKLARACJA"));
    c.exec(QStringLiteral("DROP TABLE RV_DEKLARACJA"));
    c.exec(QStringLiteral("CREATE TABLE RV_DEKLARACJA (") + definicje.join(QStringLiteral(", ")) + u')');
    c.exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (") + kolumny + QStringLiteral(") SELECT ") + kolumny
           + QStringLiteral(" FROM temp.QX_DEKLARACJA_KOPIA"));
    c.exec(QStringLiteral("DROP TABLE temp.QX_DEKLARACJA_KOPIA"));
    for (const QString& o : obiekty)
        c.exec(o);
}

// The declaration keeps its messages' counts by kind, so the list reads
// four columns of its own row instead of four index ranges per row.
QString liczbyOdNowa(const char* id)
{
    QStringList s;
    for (const auto& [typ, kolumna] : kRodzajeKomunikatow)
        s << QStringLiteral("%1 = (SELECT COUNT(*) FROM RV_D_KOMUNIKATY k WHERE k.IDDeklaracji = %2 AND k.Typ = '%3')")
                 .arg(QLatin1String(kolumna), QLatin1String(id), QLatin1String(typ));
    return s.join(QStringLiteral(", "));
}

// The counts moved by one message of `wiersz` (NEW or OLD) coming or going.
QString liczbyZmienione(const char* wiersz, char znak, const char* rzut)
{
    QStringList s;
    for (const auto& [typ, kolumna] : kRodzajeKomunikatow)
        s << QStringLiteral("%1 = %1 %2 (%3.Typ = '%4')%5")
                 .arg(QLatin1String(kolumna), QChar::fromLatin1(znak), QLatin1String(wiersz), QLatin1String(typ),
                      QLatin1String(rzut));
    return s.join(QStringLiteral(", "));
}

QString liczbyKomunikatow(const QString& widok)
{
    QString s;
    for (const auto& k : kRodzajeKomunikatow)
        s += QStringLiteral("ALTER TABLE RV_DEKLARACJA ADD COLUMN %1 INTEGER NOT NULL DEFAULT 0;")
                 .arg(QLatin1String(k.second));
    return s
           + QStringLiteral("UPDATE RV_DEKLARACJA SET %1 WHERE ID IN (SELECT IDDeklaracji FROM RV_D_KOMUNIKATY);"
                            "DROP VIEW RV_V_ZESTAWIENIE_EDEKLARACJI;")
                 .arg(liczbyOdNowa("RV_DEKLARACJA.ID"))
           + widok + u';';
}

const char* const kLiczone = "('I', 'W', 'E', 'V')";

QString liczbyKomunikatowSqlite(const QString& widok)
{
    return liczbyKomunikatow(widok)
           + QStringLiteral(
                 "CREATE TRIGGER TR_D_KOMUNIKATY_LICZBY_INS AFTER INSERT ON RV_D_KOMUNIKATY WHEN NEW.Typ IN %1 BEGIN"
                 " UPDATE RV_DEKLARACJA SET %2 WHERE ID = NEW.IDDeklaracji; END;"
                 "CREATE TRIGGER TR_D_KOMUNIKATY_LICZBY_DEL AFTER DELETE ON RV_D_KOMUNIKATY WHEN OLD.Typ IN %1 BEGIN"
                 " UPDATE RV_DEKLARACJA SET %3 WHERE ID = OLD.IDDeklaracji; END;"
                 "CREATE TRIGGER TR_D_KOMUNIKATY_LICZBY_UPD AFTER UPDATE OF Typ, IDDeklaracji ON RV_D_KOMUNIKATY"
                 " WHEN OLD.Typ IS NOT NEW.Typ OR OLD.IDDeklaracji IS NOT NEW.IDDeklaracji BEGIN"
                 " UPDATE RV_DEKLARACJA SET %3 WHERE ID = OLD.IDDeklaracji AND OLD.Typ IN %1;"
                 " UPDATE RV_DEKLARACJA SET %2 WHERE ID = NEW.IDDeklaracji AND NEW.Typ IN %1; END;"
                 // Messages written before their declaration count once it comes.
                 "CREATE TRIGGER TR_DEKLARACJA_KOMUNIKATY_INS AFTER INSERT ON RV_DEKLARACJA"
                 " WHEN EXISTS (SELECT 1 FROM RV_D_KOMUNIKATY k WHERE k.IDDeklaracji = NEW.ID) BEGIN"
                 " UPDATE RV_DEKLARACJA SET %4 WHERE ID = NEW.ID; END")
                 .arg(QLatin1String(kLiczone), liczbyZmienione("NEW", '+', ""), liczbyZmienione("OLD", '-', ""),
                      liczbyOdNowa("NEW.ID"));
}

QString liczbyKomunikatowPostgres(const QString& widok)
{
    QStringList kolumny, filtry;
    for (const auto& [typ, kolumna] : kRodzajeKomunikatow) {
        kolumny << QStringLiteral("NEW.") + QLatin1String(kolumna);
        filtry << QStringLiteral("COUNT(*) FILTER (WHERE k.Typ = '%1')").arg(QLatin1String(typ));
    }
    return liczbyKomunikatow(widok)
           + QStringLiteral(
                 "CREATE OR REPLACE FUNCTION RV_TR_D_KOMUNIKATY_LICZBY() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                 "BEGIN\n"
                 "  IF TG_OP = 'UPDATE' AND OLD.Typ IS NOT DISTINCT FROM NEW.Typ\n"
                 "      AND OLD.IDDeklaracji = NEW.IDDeklaracji THEN\n"
                 "    RETURN NULL;\n"
                 "  END IF;\n"
                 "  IF TG_OP <> 'INSERT' AND OLD.Typ IN %1 THEN\n"
                 "    UPDATE RV_DEKLARACJA SET %3 WHERE ID = OLD.IDDeklaracji;\n"
                 "  END IF;\n"
                 "  IF TG_OP <> 'DELETE' AND NEW.Typ IN %1 THEN\n"
                 "    UPDATE RV_DEKLARACJA SET %2 WHERE ID = NEW.IDDeklaracji;\n"
                 "  END IF;\n"
                 "  RETURN NULL;\n"
                 "END $$;\n"
                 "CREATE TRIGGER TR_D_KOMUNIKATY_LICZBY AFTER INSERT OR DELETE OR UPDATE OF Typ, IDDeklaracji\n"
                 "  ON RV_D_KOMUNIKATY FOR EACH ROW EXECUTE FUNCTION RV_TR_D_KOMUNIKATY_LICZBY();\n"
                 // Messages written before their declaration count once it comes.
                 "CREATE OR REPLACE FUNCTION RV_TR_DEKLARACJA_KOMUNIKATY() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                 "BEGIN\n"
                 "  SELECT %4 INTO %5 FROM RV_D_KOMUNIKATY k WHERE k.IDDeklaracji = NEW.ID;\n"
                 "  RETURN NEW;\n"
                 "END $$;\n"
                 "CREATE TRIGGER TR_DEKLARACJA_KOMUNIKATY BEFORE INSERT ON RV_DEKLARACJA\n"
                 "  FOR EACH ROW EXECUTE FUNCTION RV_TR_DEKLARACJA_KOMUNIKATY()")
                 .arg(QLatin1String(kLiczone), liczbyZmienione("NEW", '+', "::int"),
                      liczbyZmienione("OLD", '-', "::int"), filtry.join(QStringLiteral(", ")),
                      kolumny.join(QStringLiteral(", ")));
}

} // namespace

void registerEDeclarationWindowSteps(qx::schema::StepRegistry& steps)
{
    steps.add({1070, QStringLiteral("E-dokumenty obiektów"), {},
               edokumenty("INTEGER PRIMARY KEY", "BLOB"),
               edokumenty("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY", "BYTEA"), {}});
    steps.add({1071, QStringLiteral("Szczegóły deklaracji"), przegladarka(), {}, {}, {}});
    steps.add({1072, QStringLiteral("Zestawienie e-deklaracji"),
               zestawienie("w.NAZWA", "w.CZYEDEKLARACJA = 1", ", d.E_DEKLARACJA AS E_DEKLARACJA"), {}, {}, {}});
    // The declarations' period expression of the filters names Data_do.
    steps.add({1073, QStringLiteral("Szczegóły deklaracji: okres do"),
               QStringLiteral("DROP VIEW RV_D_PRZEGLADARKA;") + widokPrzegladarki(QStringLiteral(", d.DATA_DO AS Data_do")),
               {}, {}, {}});
    const QString widok = zestawienie("d.WZORZEC_LISTY", "d.WZORZEC_E = 1", "");
    steps.add({1074, QStringLiteral("Zestawienie e-deklaracji: porządek z indeksu"), {},
               QLatin1String(kKluczeListy) + widok + u';' + QLatin1String(kKluczeListySqlite),
               QLatin1String(kKluczeListy) + widok + u';' + QLatin1String(kKluczeListyPostgres), duzeKolumnyNaKoniec});
    // The list counts every shown declaration's messages of each kind: by
    // this index a count reads its own entries, not each message's row.
    steps.add({1075, QStringLiteral("Zestawienie e-deklaracji: komunikaty według rodzaju"),
               QStringLiteral("CREATE INDEX IX_RV_D_KOMUNIKATY_TYP ON RV_D_KOMUNIKATY (IDDeklaracji, Typ)"), {}, {},
               {}});
    // SQLite puts the count columns, added last, before the large ones again.
    const auto zKolumny = [](const char*, const char* kolumna) { return QStringLiteral("d.") + QLatin1String(kolumna); };
    const QString liczby = zestawienie("d.WZORZEC_LISTY", "d.WZORZEC_E = 1", "", zKolumny);
    steps.add({1076, QStringLiteral("Zestawienie e-deklaracji: liczby komunikatów w deklaracji"), {},
               liczbyKomunikatowSqlite(liczby), liczbyKomunikatowPostgres(liczby), duzeKolumnyNaKoniec});
    // The signer's name built only where there is a signer (the same empty
    // text otherwise): built for every unsigned row it was a seventh of a
    // page's statement on SQLite.
    steps.add({1077, QStringLiteral("Zestawienie e-deklaracji: podpisujący podpisanych"),
               QStringLiteral("DROP VIEW RV_V_ZESTAWIENIE_EDEKLARACJI;")
                   + zestawienie("d.WZORZEC_LISTY", "d.WZORZEC_E = 1", "", zKolumny,
                                 "CASE WHEN u.ID IS NULL THEN '' ELSE TRIM(COALESCE(u.NAZWISKO, '') || ' ' || "
                                 "COALESCE(u.IMIE, '')) END"),
               {}, {}, {}});
}

} // namespace qx::declarations
