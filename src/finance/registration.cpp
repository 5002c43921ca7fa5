// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/registration.h"
#include "finance/financial_documents.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/record_services.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::finance {

namespace {

// A document's remaining amount: its amount less what its rows (MP90 0)
// apply; a compensation applies its amount on both sides.
const char* const PozostaloSqlite =
    "CREATE TRIGGER TR_ROZRACHUNEK_DOKUMENT_INS AFTER INSERT ON RV_ROZRACHUNEK BEGIN"
    " UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = KWOTA - (SELECT CASE WHEN RV_DOKUMENT_FINANSOWY.ID_TYPU = 5"
    " THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2 ELSE COALESCE(SUM(ABS(r.KWOTA)), 0) END FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_DOKUMENTU_FINANSOWEGO = RV_DOKUMENT_FINANSOWY.ID_DOKUMENTU_FINANSOWEGO AND r.MP90 = 0)"
    " WHERE ID_DOKUMENTU_FINANSOWEGO = NEW.ID_DOKUMENTU_FINANSOWEGO; END;"
    "CREATE TRIGGER TR_ROZRACHUNEK_DOKUMENT_DEL AFTER DELETE ON RV_ROZRACHUNEK BEGIN"
    " UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = KWOTA - (SELECT CASE WHEN RV_DOKUMENT_FINANSOWY.ID_TYPU = 5"
    " THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2 ELSE COALESCE(SUM(ABS(r.KWOTA)), 0) END FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_DOKUMENTU_FINANSOWEGO = RV_DOKUMENT_FINANSOWY.ID_DOKUMENTU_FINANSOWEGO AND r.MP90 = 0)"
    " WHERE ID_DOKUMENTU_FINANSOWEGO = OLD.ID_DOKUMENTU_FINANSOWEGO; END;"
    "CREATE TRIGGER TR_ROZRACHUNEK_DOKUMENT_UPD AFTER UPDATE ON RV_ROZRACHUNEK BEGIN"
    " UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = KWOTA - (SELECT CASE WHEN RV_DOKUMENT_FINANSOWY.ID_TYPU = 5"
    " THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2 ELSE COALESCE(SUM(ABS(r.KWOTA)), 0) END FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_DOKUMENTU_FINANSOWEGO = RV_DOKUMENT_FINANSOWY.ID_DOKUMENTU_FINANSOWEGO AND r.MP90 = 0)"
    " WHERE ID_DOKUMENTU_FINANSOWEGO IN (OLD.ID_DOKUMENTU_FINANSOWEGO, NEW.ID_DOKUMENTU_FINANSOWEGO); END;"
    "CREATE TRIGGER TR_DOKUMENT_FINANSOWY_POZOSTALO_INS AFTER INSERT ON RV_DOKUMENT_FINANSOWY BEGIN"
    " UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = KWOTA - (SELECT CASE WHEN RV_DOKUMENT_FINANSOWY.ID_TYPU = 5"
    " THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2 ELSE COALESCE(SUM(ABS(r.KWOTA)), 0) END FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_DOKUMENTU_FINANSOWEGO = RV_DOKUMENT_FINANSOWY.ID_DOKUMENTU_FINANSOWEGO AND r.MP90 = 0)"
    " WHERE ID_DOKUMENTU_FINANSOWEGO = NEW.ID_DOKUMENTU_FINANSOWEGO; END;"
    "CREATE TRIGGER TR_DOKUMENT_FINANSOWY_POZOSTALO_UPD AFTER UPDATE OF KWOTA, ID_TYPU ON RV_DOKUMENT_FINANSOWY BEGIN"
    " UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = KWOTA - (SELECT CASE WHEN RV_DOKUMENT_FINANSOWY.ID_TYPU = 5"
    " THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2 ELSE COALESCE(SUM(ABS(r.KWOTA)), 0) END FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_DOKUMENTU_FINANSOWEGO = RV_DOKUMENT_FINANSOWY.ID_DOKUMENTU_FINANSOWEGO AND r.MP90 = 0)"
    " WHERE ID_DOKUMENTU_FINANSOWEGO = NEW.ID_DOKUMENTU_FINANSOWEGO; END";

const char* const PozostaloPostgres =
    "CREATE OR REPLACE FUNCTION RV_POZOSTALO_DOKUMENTU(dok INTEGER) RETURNS BIGINT LANGUAGE sql STABLE AS $$\n"
    "  SELECT d.KWOTA - CAST(CASE WHEN d.ID_TYPU = 5 THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2\n"
    "         ELSE COALESCE(SUM(ABS(r.KWOTA)), 0) END AS BIGINT)\n"
    "  FROM RV_DOKUMENT_FINANSOWY d LEFT JOIN RV_ROZRACHUNEK r\n"
    "    ON r.ID_DOKUMENTU_FINANSOWEGO = d.ID_DOKUMENTU_FINANSOWEGO AND r.MP90 = 0\n"
    "  WHERE d.ID_DOKUMENTU_FINANSOWEGO = dok GROUP BY d.KWOTA, d.ID_TYPU\n"
    "$$;\n"
    "CREATE OR REPLACE FUNCTION RV_TR_ROZRACHUNEK_DOKUMENT() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "BEGIN\n"
    "  IF TG_OP <> 'INSERT' AND OLD.ID_DOKUMENTU_FINANSOWEGO IS NOT NULL THEN\n"
    "    UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = RV_POZOSTALO_DOKUMENTU(OLD.ID_DOKUMENTU_FINANSOWEGO)\n"
    "      WHERE ID_DOKUMENTU_FINANSOWEGO = OLD.ID_DOKUMENTU_FINANSOWEGO;\n"
    "  END IF;\n"
    "  IF TG_OP <> 'DELETE' AND NEW.ID_DOKUMENTU_FINANSOWEGO IS NOT NULL THEN\n"
    "    UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = RV_POZOSTALO_DOKUMENTU(NEW.ID_DOKUMENTU_FINANSOWEGO)\n"
    "      WHERE ID_DOKUMENTU_FINANSOWEGO = NEW.ID_DOKUMENTU_FINANSOWEGO;\n"
    "  END IF;\n"
    "  RETURN NULL;\n"
    "END $$;\n"
    "CREATE TRIGGER TR_ROZRACHUNEK_DOKUMENT AFTER INSERT OR UPDATE OR DELETE ON RV_ROZRACHUNEK\n"
    "  FOR EACH ROW EXECUTE FUNCTION RV_TR_ROZRACHUNEK_DOKUMENT();\n"
    "CREATE OR REPLACE FUNCTION RV_TR_DOKUMENT_FINANSOWY_POZOSTALO() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "BEGIN\n"
    "  NEW.POZOSTALO := NEW.KWOTA - CAST((SELECT CASE WHEN NEW.ID_TYPU = 5 THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2\n"
    "    ELSE COALESCE(SUM(ABS(r.KWOTA)), 0) END FROM RV_ROZRACHUNEK r\n"
    "    WHERE r.ID_DOKUMENTU_FINANSOWEGO = NEW.ID_DOKUMENTU_FINANSOWEGO AND r.MP90 = 0) AS BIGINT);\n"
    "  RETURN NEW;\n"
    "END $$;\n"
    "CREATE TRIGGER TR_DOKUMENT_FINANSOWY_POZOSTALO BEFORE INSERT OR UPDATE OF KWOTA, ID_TYPU ON RV_DOKUMENT_FINANSOWY\n"
    "  FOR EACH ROW EXECUTE FUNCTION RV_TR_DOKUMENT_FINANSOWY_POZOSTALO()";

// A new document is made by its procedure before the form opens; an edit
// holds its row under a lock; a delete of documents with settlements asks
// first; the book and the settlement lists show them too.
void registerFinancialDocumentRecordSteps()
{
    KrokiRekordu& kroki = KrokiTypu(36);
    kroki.NowyRekord = [](TDataM& dm, qx::db::Connection& c, const QVariantMap& argumenty, ListaRekordow* lista) {
        WczytajWzorDodania(dm, c, lista, QStringLiteral("rv_dokument_finansowy"),
                           QStringLiteral("ID_dokumentu_finansowego"));
        auto r = c.exec(QStringLiteral("exec RV_DokumentFinansowyDodaj :firma"),
                        QVariantMap{{QStringLiteral("firma"), argumenty.value(QStringLiteral("firma"))}});
        NoweRekordy.IdDokumentuFinansowego = r.eof() ? 0 : r.value(0).toInt();
    };
    kroki.BlokadaPrzyEdycji = true;
    kroki.MoznaUsunac = [](TCommand& polecenie, const QList<qint64>& id) {
        auto r = polecenie.Connection->Physical().exec(
            QStringLiteral("select count(id) from rv_rozrachunek where id_dokumentu_finansowego in ")
            + ListaIdSQL(id));
        return (r.eof() ? 0 : r.value(0).toInt()) <= 0
               || PokazKomunikat(QStringLiteral("Usuwane dokumenty finansowe są powiązane z rozrachunkami. "
                                                "Usunięcie spowoduje rozłączenie rozrachunków. "
                                                "Czy chcesz usunąć ?"),
                                 QStringLiteral("Uwaga"), MB_YESNO | MB_ICONQUESTION)
                      == IDYES;
    };
    kroki.OdswiezanePoUsunieciu = {8, 102, 112, 113, 83};
    // Until the financial documents install their rule for an owner's
    // documents, the general rule stands for it rather than letting
    // everything through.
    DodajReguleUprawnienFormatki(36, [](const QString& przyrostek, int) {
        if (!KontekstJestUdzialowiec() || !UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca)
            return false;
        UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca.wywolajLubPomin(AktualnyUdzialowiec.Id, przyrostek);
        return true;
    });
}

} // namespace

void registerFinancialDocumentSteps()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // A financial document's number, date, type (1 outgoing transfer,
    // 101 incoming, 5 compensation), amount (1/10000), payer and title.
    steps.add({1400, QStringLiteral("Dokumenty finansowe"),
               QStringLiteral("ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN NUMER VARCHAR(30);"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN DATA DATE;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN ID_TYPU INTEGER NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN TYP_KONTRAHENTA VARCHAR(1);"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN ID_KONTRAHENTA INTEGER;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN TYTULEM VARCHAR(200);"
                              "CREATE INDEX IX_DOKUMENT_FINANSOWY_DATA ON RV_DOKUMENT_FINANSOWY (ID_FIRMY, DATA)"),
               {}, {}, {}});
    steps.add({1401, QStringLiteral("Pozostało do rozliczenia dokumentu finansowego"),
               QStringLiteral("ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN POZOSTALO BIGINT NOT NULL DEFAULT 0"), {},
               {}, {}});
    steps.add({1402, QStringLiteral("Pozostało dokumentu finansowego po każdej zmianie rozrachunków"), {},
               QString::fromUtf8(PozostaloSqlite), QString::fromUtf8(PozostaloPostgres), {}});
}

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerFinancialDocumentSteps();
        registerFinancialDocumentRecordSteps();
    });
}

} // namespace qx::finance
