// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_windows_schema.h"
#include "schema/schema.h"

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

// The grid binds the shown columns by position: 1-15, 33 and 35.
QString zestawienie()
{
    return QStringLiteral(
               "CREATE VIEW RV_V_ZESTAWIENIE_EDEKLARACJI AS SELECT"
               " d.ID AS id, d.PODATNIK AS Podatnik, d.MIESIAC_ROK AS Miesiac_rok, d.DATA_DO AS Data_do,"
               " w.NAZWA AS Wzorzec, d.NAZWA AS NAZWA, d.DATA AS Data, d.WLASCIWA AS Wlasciwa, d.STATUS AS Status,"
               " %1 AS Inf, %2 AS Ostrz, %3 AS Bledy, %4 AS BledyED,"
               " d.SERWER_ED AS Serwer_ED, d.DATAPLANOWEGOWYSLANIA AS DataPlanowegoWyslania,"
               " d.DATAWYSLANIA AS dataWyslania, d.ID_WZORCA AS id_wzorca, w.TYP AS typ, d.STATUS_KOD AS Status_kod,"
               " d.UDZIALOWIECFIRMA AS UdzialowiecFirma, d.ID_UDZIALOWCA AS ID_Udzialowca,"
               " d.ID_PODPISUJACEGO AS ID_Podpisujacego, d.UID AS UID, d.NIP AS NIP, d.KODFORMULARZA AS KodFormularza,"
               " d.KODURZEDU AS KodUrzedu, d.NAZWAPODMIOTU AS NazwaPodmiotu, d.DATAPRZYJECIA AS DataPrzyjecia,"
               " d.GODZINAPRZYJECIA AS GodzinaPrzyjecia, d.PRZYJETO AS Przyjeto,"
               " d.NRIDENTYFIKACYJNYVAP AS NrIdentyfikacyjnyVAP, d.STEMPELCZASOWYZDEKODOWANY AS StempelCzasowy,"
               " d.ID_WYSYLAJACEGO AS ID_Wysylajacego, u.NAZWA AS LoginPodpisujacego, w.NAZWA_TYPU AS NazwaTypu,"
               " TRIM(COALESCE(u.NAZWISKO, '') || ' ' || COALESCE(u.IMIE, '')) AS Podpisujacy,"
               " d.E_DEKLARACJA AS E_DEKLARACJA"
               " FROM RV_DEKLARACJA d JOIN RV_WZORZEC_DEKLARACJI w ON w.ID = d.ID_WZORCA"
               " LEFT JOIN RV_UZYTKOWNIK u ON u.ID = d.ID_PODPISUJACEGO"
               " WHERE w.CZYEDEKLARACJA = 1")
        .arg(komunikaty("I"), komunikaty("W"), komunikaty("E"), komunikaty("V"));
}

} // namespace

void registerEDeclarationWindowSteps(qx::schema::StepRegistry& steps)
{
    steps.add({1070, QStringLiteral("E-dokumenty obiektów"), {},
               edokumenty("INTEGER PRIMARY KEY", "BLOB"),
               edokumenty("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY", "BYTEA"), {}});
    steps.add({1071, QStringLiteral("Szczegóły deklaracji"), przegladarka(), {}, {}, {}});
    steps.add({1072, QStringLiteral("Zestawienie e-deklaracji"), zestawienie(), {}, {}, {}});
    // The declarations' period expression of the filters names Data_do.
    steps.add({1073, QStringLiteral("Szczegóły deklaracji: okres do"),
               QStringLiteral("DROP VIEW RV_D_PRZEGLADARKA;") + widokPrzegladarki(QStringLiteral(", d.DATA_DO AS Data_do")),
               {}, {}, {}});
}

} // namespace qx::declarations
