// SPDX-License-Identifier: GPL-3.0-or-later
// The views the OLAP query files read. Only the spreadsheet's provider reads
// them, so amounts are in złoty: the stored 1/10000 divided by 10000.0
// (NUMERIC on PostgreSQL).
#include "reports_olap/registration.h"
#include "schema/schema.h"
#include <QStringList>
#include <mutex>

namespace qx::reports_olap {
namespace {

struct TSkladnia {
    QString rok, kwartal, miesiac;   // of %1
};

const TSkladnia SkladniaSqlite{QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)"),
                               QStringLiteral("((CAST(strftime('%m', %1) AS INTEGER) + 2) / 3)"),
                               QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)")};
const TSkladnia SkladniaPg{QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS INTEGER)"),
                           QStringLiteral("CAST(EXTRACT(QUARTER FROM %1) AS INTEGER)"),
                           QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)")};

QString okresy(const TSkladnia& s, const QString& data, const QString& przedrostek)
{
    return QStringLiteral(", %1 AS %2_ROK, %3 AS %2_KWARTAL, %4 AS %2_MIESIAC")
        .arg(s.rok.arg(data), przedrostek, s.kwartal.arg(data), s.miesiac.arg(data));
}

// The contractor's country, province, town and name; a party that is not a
// contractor keeps the entry's own name.
const QString Lokalizacja = QStringLiteral(
    ", CASE WHEN k.Korekta <> 0 THEN 'Korygujący' ELSE 'Pierwotny' END AS Czy_Korekta,"
    " f.NAZWA AS NAZWA_FIRMY, COALESCE(kt.SYM_KRAJU, 'PL') AS Sym_Kraju, kt.WOJEWODZTWO AS WOJEWODZTWO,"
    " kt.MIEJSCOWOSC AS MIEJSCOWOSC, COALESCE(kt.NAZWA, k.KontrahentNazwa) AS NAZWA_KONTRAHENTA");

const QString Zlaczenia = QStringLiteral(
    " JOIN FIRMA f ON f.ID_FIRMY = k.ID_FIRMY"
    " LEFT JOIN KONTRAHENT kt ON kt.ID_KONTRAHENTA = k.ID_KONTRAHENTA AND k.TYP_KONTRAHENTA = 'K'");

const QString KolumnyWspolne = QStringLiteral(
    "z.ID, z.ID_FIRMY, z.DATA_ZAPISU, COALESCE(z.KOREKTA, 0) AS Korekta, z.ID_KONTRAHENTA, z.TYP_KONTRAHENTA,"
    " z.KONTRAHENT_NAZWA AS KontrahentNazwa");

// The firm kept the kind of records in the entry's year.
QString rodzajWRoku(const TSkladnia& s, int rodzaj)
{
    return QStringLiteral(" AND (SELECT h.RV_ID_RODZAJU FROM RV_HISTORIA_DZIALALNOSCI h WHERE h.IDFIRMY = k.ID_FIRMY"
                          " AND h.Rok <= %1 ORDER BY h.Rok DESC, h.ID DESC LIMIT 1) = %2")
        .arg(s.rok.arg(QStringLiteral("k.DATA_ZAPISU")))
        .arg(rodzaj);
}

// One row per entry and book column: the six pairs of column and amount.
QString kolumnyZapisow()
{
    const char* const kolumna[] = {"KOLUMNA", "KOLUMNA2", "KOLUMNA3", "KOLUMNA4", "KOLUMNA5", "KOLUMNA6"};
    QStringList czesci;
    for (int i = 0; i < 6; ++i)
        czesci << QStringLiteral("SELECT %1, z.%2 AS Kolumna, z.WARTOSC_KOLUMNY%3 AS Kwota FROM RV_ZAPIS z"
                                 " WHERE z.ID_FIRMY > 0 AND COALESCE(z.IDDOKUMENTUNADRZEDNEGO, 0) = 0"
                                 " AND COALESCE(z.%2, 0) > 0 AND COALESCE(z.WARTOSC_KOLUMNY%3, 0) <> 0")
                      .arg(KolumnyWspolne, QString::fromLatin1(kolumna[i]))
                      .arg(i + 1);
    return czesci.join(QStringLiteral(" UNION ALL "));
}

QString widokKsiegi(const TSkladnia& s, const QString& nazwa, int rodzaj, const QString& kolumnyWlasne)
{
    return QStringLiteral("CREATE VIEW %1 AS SELECT k.ID, k.ID_FIRMY, k.DATA_ZAPISU").arg(nazwa)
           + okresy(s, QStringLiteral("k.DATA_ZAPISU"), QStringLiteral("DataZapisu")) + kolumnyWlasne + Lokalizacja
           + QStringLiteral(", k.Kwota / 10000.0 AS WARTOSC FROM (") + kolumnyZapisow() + QStringLiteral(") k")
           + Zlaczenia + QStringLiteral(" WHERE 1 = 1") + rodzajWRoku(s, rodzaj);
}

const QString GrupaKolumn = QStringLiteral(
    ", CASE WHEN k.Kolumna IN (7, 8) THEN 'przychód' WHEN k.Kolumna IN (10, 11) THEN 'zakup'"
    " WHEN k.Kolumna IN (12, 13, 14) THEN 'wydatki' ELSE 'pozostałe' END AS GrupaKolumn");

// The rates of an entry: net, VAT (none for the rates without tax) and label.
struct TStawka {
    const char* netto;
    const char* vat;
    const char* opis;
};
const TStawka Stawki[] = {
    {"N23", "V23", "23 %"}, {"N22", "V22", "22 %"}, {"N12", "V12", "12 %"}, {"N8", "V8", "8 %"},
    {"N7", "V7", "7 %"},    {"N5", "V5", "6 %"},    {"N5N", "V5N", "5 %"},  {"N4", "V4", "4 %"},
    {"N3", "V3", "3 %"},    {"N0", nullptr, "0 %"}, {"N0E", nullptr, "0E"}, {"NZW", nullptr, "ZW"},
    {"NNP", nullptr, "NP"}, {"NDK", nullptr, "SPZ"},
};

QString stawkiZapisow()
{
    QStringList czesci;
    for (const TStawka& st : Stawki) {
        const QString n = QString::fromLatin1(st.netto);
        const QString v = st.vat ? QStringLiteral("COALESCE(z.%1, 0)").arg(QString::fromLatin1(st.vat))
                                 : QStringLiteral("0");
        czesci << QStringLiteral("SELECT %1, z.ID_REJESTRU_VAT, z.DATA_WYSTAWIENIA_FAKTURY, z.MIESIAC_ODLICZENIA_VAT,"
                                 " z.DATA_NALICZENIA_VAT, '%2' AS Stawka, COALESCE(z.%3, 0) AS Netto, %4 AS Vat"
                                 " FROM RV_ZAPIS z WHERE z.ID_FIRMY > 0 AND COALESCE(z.ID_REJESTRU_VAT, 0) > 0"
                                 " AND (COALESCE(z.%3, 0) <> 0 OR %4 <> 0)")
                      .arg(KolumnyWspolne, QString::fromLatin1(st.opis), n, v);
    }
    return czesci.join(QStringLiteral(" UNION ALL "));
}

// Sales by the invoice's date, purchases by the deduction's.
QString widokVat(const TSkladnia& s)
{
    const QString data = QStringLiteral(
        "CASE WHEN r.WARIANT_VAT7 = 1 THEN COALESCE(k.DATA_WYSTAWIENIA_FAKTURY, k.DATA_ZAPISU)"
        " ELSE COALESCE(k.MIESIAC_ODLICZENIA_VAT, k.DATA_NALICZENIA_VAT, k.DATA_ZAPISU) END");
    return QStringLiteral("CREATE VIEW RV_V_OLAP_VAT AS SELECT k.ID, k.ID_FIRMY, ") + data + QStringLiteral(" AS DATA")
           + okresy(s, data, QStringLiteral("Data"))
           + QStringLiteral(
               ", k.Stawka AS Stawka_VAT,"
               " CASE WHEN r.WARIANT_VAT7 = 1 THEN 'Sprzedaż' ELSE 'Zakup' END AS JAKI_KIERUNEK,"
               " CASE r.WARIANT_VAT7 WHEN 1 THEN 'Dostawa towarów/usług' WHEN 2 THEN 'Nabycie - pozostałe'"
               " WHEN 3 THEN 'Nabycie ŚT - krajowy' WHEN 4 THEN 'Nabycie ŚT - WNT'"
               " WHEN 5 THEN 'Nabycie - odwrotne obciążenie' ELSE 'Brak' END AS JAKI_KIERUNEK_SZCZEGOLY,"
               " r.NAZWA AS REJESTR_VAT, f.NAZWA || ' - ' || r.NAZWA AS REJESTRPELNY")
           + Lokalizacja
           + QStringLiteral(", k.Netto / 10000.0 AS NETTO, k.Vat / 10000.0 AS VAT, (k.Netto + k.Vat) / 10000.0 AS BRUTTO"
                            " FROM (")
           + stawkiZapisow() + QStringLiteral(") k") + Zlaczenia
           + QStringLiteral(" JOIN RV_REJESTR_VAT r ON r.ID = k.ID_REJESTRU_VAT");
}

// A category's depth, and the entries marked with two classifications of one
// level of a category.
const QString WidokiKategorii = QStringLiteral(
    "CREATE VIEW RV_V_OLAP_KATEGORIE_ILOSC_POZIOMOW AS SELECT g.ID AS ID_KATEGORII, g.NAZWA AS NazwaKategorii,"
    " g.ID_FIRMY, COALESCE(MAX(k.POZIOM), 0) AS IloscPoziomow"
    " FROM RV_GRUPA_KLASYFIKACJI g LEFT JOIN RV_KLASYFIKACJA k ON k.ID_GRUPY_KLASYFIKACJI = g.ID"
    " GROUP BY g.ID, g.NAZWA, g.ID_FIRMY;"
    "CREATE VIEW RV_V_OLAP_WIELOKROTNOSC_ZAZNACZEN_W_POZIOMACH AS SELECT k.ID_GRUPY_KLASYFIKACJI, k.POZIOM,"
    " kz.ID, COUNT(*) AS ILOSC FROM RV_KLASYFIKACJA_ZAPISU kz JOIN RV_KLASYFIKACJA k ON k.ID = kz.ID_KLASYFIKACJI"
    " GROUP BY k.ID_GRUPY_KLASYFIKACJI, k.POZIOM, kz.ID HAVING COUNT(*) > 1");

QString skrypt(const TSkladnia& s)
{
    const QString kolumna = QStringLiteral(", 'Kolumna ' || CAST(k.Kolumna AS VARCHAR(3)) AS KolumnaKsiegi");
    // The layout from 2007 has no column 12 and numbers the later ones one lower.
    const QString kolumna2007 = QStringLiteral(
        ", CASE WHEN k.Kolumna = 12 THEN 'Kolumna !12!' WHEN k.Kolumna >= 13"
        " THEN 'Kolumna ' || CAST(k.Kolumna - 1 AS VARCHAR(3)) ELSE 'Kolumna ' || CAST(k.Kolumna AS VARCHAR(3)) END"
        " AS KolumnaKsiegi");
    const QString najem =
        QStringLiteral(", CASE WHEN k.Kolumna IN (7, 8) THEN 'Przychód' ELSE 'Rozchód' END AS KolumnaKsiegi");
    const QString ryczalt = QStringLiteral(", 'Stawka ' || CAST(k.Kolumna AS VARCHAR(3)) AS KolumnaKsiegi");
    return QStringList{widokKsiegi(s, QStringLiteral("RV_V_OLAP_KPIR"), 1, GrupaKolumn + kolumna),
                       widokKsiegi(s, QStringLiteral("RV_V_OLAP_KPIR2007"), 1, GrupaKolumn + kolumna2007),
                       widokKsiegi(s, QStringLiteral("RV_V_OLAP_EPIR"), 2, najem),
                       widokKsiegi(s, QStringLiteral("RV_V_OLAP_RYCZ"), 3, ryczalt), widokVat(s), WidokiKategorii}
        .join(u';');
}

} // namespace

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::StepRegistry::instance().add({1550, QStringLiteral("Widoki wielowymiarowej analizy danych (OLAP)"),
                                                  {}, skrypt(SkladniaSqlite), skrypt(SkladniaPg), {}});
    });
}

} // namespace qx::reports_olap
