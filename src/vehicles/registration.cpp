// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/registration.h"
#include "vehicles/internal_document_runner.h"
#include "vehicles/settlement.h"
#include "vehicles/sources.h"
#include "vehicles/vehicles.h"
#include "framework/browser/record_services.h"
#include "book_browse/book_list/operations.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::vehicles {

using qx::db::Params;

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // The internal document's number, date and source (the step once
        // lived with the book: older databases hold it under this number).
        steps.add({603, QStringLiteral("Numer, data i źródło dowodu wewnętrznego"),
                   QStringLiteral("ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN ID_ZRODLA INTEGER NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN NUMER VARCHAR(30);"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN DATA DATE"),
                   {}, {}, {}});
        // An internal document's amount (its booked mark came with step
        // 230), and its items: a line of text with its amount (1/10000) and
        // the book entry it comes from, 0 none.
        steps.add({1300, QStringLiteral("Pozycje dowodów wewnętrznych"),
                   QStringLiteral("ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;"
                                  "CREATE TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_DOWODU INTEGER NOT NULL,"
                                  " TEKST VARCHAR(100),"
                                  " KWOTA BIGINT NOT NULL DEFAULT 0,"
                                  " ID_ZAPISU INTEGER NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_POZYCJA_DW_DOWOD ON RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU);"
                                  "CREATE INDEX IX_POZYCJA_DW_ZAPIS ON RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_ZAPISU)"),
                   {}, {}, {}});
        // What the internal-document form writes besides its number, date
        // and source, the sources' names, and the sources the
        // art. 24d corrections are made in (built in: firm 0).
        const QString wspolne = QStringLiteral(
            "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN RODZAJ INTEGER NOT NULL DEFAULT 2;"
            "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN OPIS1 VARCHAR(120);"
            "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN ID_ZDARZENIA INTEGER NOT NULL DEFAULT 0;"
            "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN STATUS INTEGER NOT NULL DEFAULT 0;"
            "CREATE INDEX IX_DOWOD_WEWNETRZNY_DATA ON RV_DOWOD_WEWNETRZNY (ID_FIRMY, DATA);"
            "ALTER TABLE RV_ZRODLO_DW ADD COLUMN NAZWA VARCHAR(60);"
            "ALTER TABLE RV_ZRODLO_DW ADD COLUMN EKSTRAOPIS VARCHAR(100);"
            "INSERT INTO RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA, EKSTRAOPIS, SZABLON) "
            "SELECT 10, 10, 0, 'Korekta kosztów art. 24d PDOF', 'Dowód wewnętrzny', 'KK #/$$$$' "
            "WHERE NOT EXISTS (SELECT 1 FROM RV_ZRODLO_DW WHERE Typ = 10 OR ID = 10);"
            "INSERT INTO RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA, EKSTRAOPIS, SZABLON) "
            "SELECT 11, 11, 0, 'Korekta przychodów art. 24d PDOF', 'Dowód wewnętrzny', 'KR #/$$$$' "
            "WHERE NOT EXISTS (SELECT 1 FROM RV_ZRODLO_DW WHERE Typ = 11 OR ID = 11)");
        // PostgreSQL gives the items their identifiers as SQLite does.
        steps.add({1301, QStringLiteral("Dowody wewnętrzne: nagłówek i źródła korekt art. 24d"), wspolne, {},
                   wspolne + QStringLiteral(";CREATE SEQUENCE RV_POZYCJA_DW_ID_SEQ;"
                                  "SELECT setval('RV_POZYCJA_DW_ID_SEQ', COALESCE((SELECT MAX(ID) FROM "
                                  "RV_POZYCJA_DOWODU_WEWNETRZNEGO), 0) + 1, false);"
                                  "ALTER TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO ALTER COLUMN ID SET DEFAULT "
                                  "nextval('RV_POZYCJA_DW_ID_SEQ')"),
                   {}});
        // The firms' vehicles as far as the book's dependency checks read
        // them.
        steps.add({1302, QStringLiteral("Samochody firm"),
                   QStringLiteral("CREATE TABLE RV_SAMOCHOD ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_FIRMY INTEGER NOT NULL);"
                                  "CREATE INDEX IX_SAMOCHOD_FIRMA ON RV_SAMOCHOD (ID_FIRMY)"),
                   {}, {}, {}});
        // What "Operacje zaawansowane" and the entry's car label show.
        steps.add({1303, QStringLiteral("Marka i numer rejestracyjny samochodu"),
                   QStringLiteral("ALTER TABLE RV_SAMOCHOD ADD COLUMN MARKA VARCHAR(40);"
                                  "ALTER TABLE RV_SAMOCHOD ADD COLUMN NR_REJESTRACYJNY VARCHAR(20)"),
                   {}, {}, {}});
        // The whole document as its form keeps it: title, counterparty,
        // second description, amount in words; the items get the document's
        // full column name, their number within it, a unit and a quantity
        // (1/10000).
        steps.add({1306, QStringLiteral("Dowód wewnętrzny z kontrahentem i pozycje ilość x cena"),
                   QStringLiteral("ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN NAZWA VARCHAR(20);"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN KWOTA_SLOWNIE SMALLINT NOT NULL DEFAULT 1;"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN ID_KONTRAHENTA INTEGER;"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN TYP_KONTRAHENTA VARCHAR(1) NOT NULL DEFAULT 'K';"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN KONTRAHENT_NIP VARCHAR(20);"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN KONTRAHENT_NAZWA VARCHAR(200);"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN KONTRAHENT_ADRES VARCHAR(60);"
                                  "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN OPIS2 VARCHAR(180);"
                                  "ALTER TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO RENAME COLUMN ID_DOWODU TO ID_DOWODU_WEWNETRZNEGO;"
                                  "ALTER TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO ADD COLUMN NR_POZYCJI INTEGER NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO ADD COLUMN JEDNOSTKA_MIARY VARCHAR(10);"
                                  "ALTER TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO ADD COLUMN ILOSC BIGINT NOT NULL DEFAULT 0"),
                   {}, {}, {}});
        // The fixed asset an item is for (the depreciation's reversal takes
        // back the items of its assets).
        steps.add({1307, QStringLiteral("Środek trwały pozycji dowodu wewnętrznego"),
                   QStringLiteral("ALTER TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO ADD COLUMN ID_SRODKA INTEGER NOT NULL DEFAULT 0"),
                   {}, {}, {}});
        // A new item's number is the document's highest plus one: read from
        // the index, not from every item of the document (a depreciation
        // document has one per asset).
        steps.add({1308, QStringLiteral("Indeks numerów pozycji dowodów wewnętrznych"),
                   QStringLiteral("CREATE INDEX IX_POZYCJA_DW_NUMER ON RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                  "(ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI)"),
                   {}, {}, {}});
        DodajTabeleDanychFirmy(QStringLiteral("RV_SAMOCHOD"), QStringLiteral("ID_FIRMY"));
        registerSourceSteps();
        registerVehicleSteps();
        registerSettlementProcedures();
        registerInternalDocumentProcedures();

        // A new internal document is made by its procedure inside the add's
        // transaction before the form opens, which then only updates it, so
        // the document and its items commit at "Zapisz" or not at all; a
        // flag reserves it while edited.
        KrokiRekordu& kroki = KrokiTypu(23);
        kroki.NowyRekord = [](TDataM& dm, qx::db::Connection& c, const QVariantMap& argumenty, ListaRekordow* lista) {
            WczytajWzorDodania(dm, c, lista, QStringLiteral("rv_dowod_wewnetrzny"), QStringLiteral("ID"));
            auto r = c.exec(QStringLiteral("exec RV_DowodWewnetrznyDodaj :firma, :uzytkownik"), argumenty);
            NoweRekordy.IdDowoduWewnetrznego = r.eof() ? 0 : r.value(0).toInt();
            NoweRekordy.DowodWewnetrznyMoznaAnulowac = true;
        };
        kroki.ProceduraRezerwacji = QStringLiteral("RV_DowodWewnetrznyRezerwuj");
        // Deleted documents take their items and the book entries posted
        // from them (with the entries' own consequences) in the delete's
        // transaction, as the list's warning announces.
        DodajPrzedUsunieciem(23, [](qx::db::Connection& c, const QList<qint64>& id) {
            const QString zbior = qx::db::ZbiorIdentyfikatorow(c.engine());
            const QVariant wartosc = qx::db::WartoscZbioru(c.engine(), id);
            QList<int> zapisy;
            for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO IN ") + zbior,
                                 Params(QVariantList{wartosc}));
                 !r.eof(); r.next())
                zapisy << r.value(0).toInt();
            if (!zapisy.isEmpty() && DataM)
                qx::book_browse::UsunZapisyKsiegi(*DataM, AktualnaFirma.Id, zapisy);
            c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO IN ") + zbior,
                   Params(QVariantList{wartosc}));
        });
        kroki.TabelaRezerwacji = QStringLiteral("RV_Dowod_Wewnetrzny");

        // The cars' list shown as the trips of a car asks the trips' right,
        // the firm's cards the cars' right; then the type's own code.
        DodajReguleUprawnienFormatki(19, [](const QString& przyrostek, int kontekst) {
            if (kontekst == 1)
                SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Jazd") + przyrostek, true, 0);
            else if (kontekst == 0)
                SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.Sam") + przyrostek, true, 0);
            return false;
        });
    });
}

} // namespace qx::vehicles
