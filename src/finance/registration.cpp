// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/registration.h"
#include "finance/financial_documents.h"
#include "finance/document_rules.h"
#include "book/settlement/settlement.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/record_services.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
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

// What the rows settle, by the rule of finance::PozostaloDokumentu, and the
// remaining amount as a percentage of the amount (exact, half away from
// zero to 0.01; 100 for a document without an amount).
QString PozostaloDokumentuSql(const QString& dokument, const QString& typ)
{
    return QStringLiteral("(SELECT CASE WHEN ") + typ
           + QStringLiteral(" IN (5, 105) THEN COALESCE(SUM(ABS(r.KWOTA)), 0) / 2 ELSE ABS(COALESCE(SUM(r.KWOTA), 0)) END"
                            " FROM RV_ROZRACHUNEK r WHERE r.ID_DOKUMENTU_FINANSOWEGO = ")
           + dokument + QStringLiteral(" AND r.MP90 = 0 AND r.NIEDOPOZOSTALODOKFIN = 0)");
}

QString ProcentSql(const QString& pozostalo, const QString& kwota)
{
    return QStringLiteral("CASE WHEN ") + kwota + QStringLiteral(" = 0 THEN 1000000 ELSE (CASE WHEN (") + pozostalo
           + QStringLiteral(" < 0) <> (") + kwota + QStringLiteral(" < 0) THEN -1 ELSE 1 END) * ((ABS(") + pozostalo
           + QStringLiteral(") * 20000 / ABS(") + kwota + QStringLiteral(") + 1) / 2) * 100 END");
}

// The same percentage without the product |remaining| x 20000, which
// overflows 64 bits above about 46 billion zl: the whole part of
// |p| / |k| apart, and the rest's 20000-fold quotient exact for every
// 64-bit |k|. Above 2^63 / 20000 |k| / 20000 = g rest h, and that quotient
// is t0 = rest / (g + 1) or t0 + 1, the larger when
// (t0 + 1) x |k| <= 20000 x rest, i.e. 20000 u + (t0 + 1) h <= 0 with
// u = (t0 + 1) g - rest; every product stays below |k|.
QString ProcentDokladnySql(const QString& pozostalo, const QString& kwota)
{
    const QString p = QStringLiteral("ABS(") + pozostalo + u')';
    const QString k = QStringLiteral("ABS(") + kwota + u')';
    const QString reszta = u'(' + p + QStringLiteral(" % ") + k + u')';
    const QString g = u'(' + k + QStringLiteral(" / 20000)");
    const QString t0 = u'(' + reszta + QStringLiteral(" / (") + g + QStringLiteral(" + 1))");
    const QString u = QStringLiteral("((") + t0 + QStringLiteral(" + 1) * ") + g + QStringLiteral(" - ") + reszta + u')';
    const QString t = QStringLiteral("(CASE WHEN ") + k + QStringLiteral(" <= 461168601842738 THEN ") + reszta
                      + QStringLiteral(" * 20000 / ") + k + QStringLiteral(" ELSE ") + t0 + QStringLiteral(" + CASE WHEN ((")
                      + t0 + QStringLiteral(" + 1) * (") + k + QStringLiteral(" % 20000) + 19999) / 20000 <= -") + u
                      + QStringLiteral(" THEN 1 ELSE 0 END END)");
    return QStringLiteral("CASE WHEN ") + kwota + QStringLiteral(" = 0 THEN 1000000 ELSE (CASE WHEN (") + pozostalo
           + QStringLiteral(" < 0) <> (") + kwota + QStringLiteral(" < 0) THEN -1 ELSE 1 END) * (((") + p + QStringLiteral(" / ")
           + k + QStringLiteral(") * 20000 + ") + t + QStringLiteral(" + 1) / 2) * 100 END");
}

// The documents whose percentage the product overflowed.
const char PrzepelnionyProcent[] = "ABS(POZOSTALO) > 461168601842738";

QString PozostaloSqliteMended(QString (*procentSql)(const QString&, const QString&) = ProcentSql,
                              const QString& ktoreOdnowic = {})
{
    const QString ustaw = QStringLiteral(" UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = KWOTA - ")
                          + PozostaloDokumentuSql(QStringLiteral("RV_DOKUMENT_FINANSOWY.ID_DOKUMENTU_FINANSOWEGO"),
                                                  QStringLiteral("RV_DOKUMENT_FINANSOWY.ID_TYPU"))
                          + QStringLiteral(" WHERE ID_DOKUMENTU_FINANSOWEGO ");
    const QString procent = QStringLiteral(" UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALOPR = ")
                            + procentSql(QStringLiteral("POZOSTALO"), QStringLiteral("KWOTA"))
                            + QStringLiteral(" WHERE ID_DOKUMENTU_FINANSOWEGO ");
    auto trigger = [&](const QString& nazwa, const QString& zdarzenie, const QString& ktore) {
        return QStringLiteral("CREATE TRIGGER ") + nazwa + u' ' + zdarzenie + QStringLiteral(" BEGIN") + ustaw + ktore
               + u';' + procent + ktore + QStringLiteral("; END;");
    };
    return QStringLiteral("DROP TRIGGER TR_ROZRACHUNEK_DOKUMENT_INS; DROP TRIGGER TR_ROZRACHUNEK_DOKUMENT_DEL;"
                          "DROP TRIGGER TR_ROZRACHUNEK_DOKUMENT_UPD; DROP TRIGGER TR_DOKUMENT_FINANSOWY_POZOSTALO_INS;"
                          "DROP TRIGGER TR_DOKUMENT_FINANSOWY_POZOSTALO_UPD;")
           + trigger(QStringLiteral("TR_ROZRACHUNEK_DOKUMENT_INS"), QStringLiteral("AFTER INSERT ON RV_ROZRACHUNEK"),
                     QStringLiteral("= NEW.ID_DOKUMENTU_FINANSOWEGO"))
           + trigger(QStringLiteral("TR_ROZRACHUNEK_DOKUMENT_DEL"), QStringLiteral("AFTER DELETE ON RV_ROZRACHUNEK"),
                     QStringLiteral("= OLD.ID_DOKUMENTU_FINANSOWEGO"))
           + trigger(QStringLiteral("TR_ROZRACHUNEK_DOKUMENT_UPD"), QStringLiteral("AFTER UPDATE ON RV_ROZRACHUNEK"),
                     QStringLiteral("IN (OLD.ID_DOKUMENTU_FINANSOWEGO, NEW.ID_DOKUMENTU_FINANSOWEGO)"))
           + trigger(QStringLiteral("TR_DOKUMENT_FINANSOWY_POZOSTALO_INS"),
                     QStringLiteral("AFTER INSERT ON RV_DOKUMENT_FINANSOWY"), QStringLiteral("= NEW.ID_DOKUMENTU_FINANSOWEGO"))
           + trigger(QStringLiteral("TR_DOKUMENT_FINANSOWY_POZOSTALO_UPD"),
                     QStringLiteral("AFTER UPDATE OF KWOTA, ID_TYPU ON RV_DOKUMENT_FINANSOWY"),
                     QStringLiteral("= NEW.ID_DOKUMENTU_FINANSOWEGO"))
           + QStringLiteral("UPDATE RV_DOKUMENT_FINANSOWY SET KWOTA = KWOTA") + ktoreOdnowic;
}

QString ProcentPostgres(QString (*procentSql)(const QString&, const QString&))
{
    return QStringLiteral("CREATE OR REPLACE FUNCTION RV_POZOSTALO_PR(p BIGINT, k BIGINT) RETURNS BIGINT LANGUAGE sql "
                          "IMMUTABLE AS $$ SELECT CAST(")
           + procentSql(QStringLiteral("p"), QStringLiteral("k")) + QStringLiteral(" AS BIGINT) $$;\n");
}

QString PozostaloPostgresMended()
{
    return QStringLiteral("CREATE OR REPLACE FUNCTION RV_POZOSTALO_DOKUMENTU(dok INTEGER) RETURNS BIGINT LANGUAGE sql STABLE AS $$\n"
                          "  SELECT d.KWOTA - CAST(")
           + PozostaloDokumentuSql(QStringLiteral("d.ID_DOKUMENTU_FINANSOWEGO"), QStringLiteral("d.ID_TYPU"))
           + QStringLiteral(" AS BIGINT) FROM RV_DOKUMENT_FINANSOWY d WHERE d.ID_DOKUMENTU_FINANSOWEGO = dok\n$$;\n"
                            "CREATE OR REPLACE FUNCTION RV_POZOSTALO_PR(p BIGINT, k BIGINT) RETURNS BIGINT LANGUAGE sql "
                            "IMMUTABLE AS $$ SELECT CAST(")
           + ProcentSql(QStringLiteral("p"), QStringLiteral("k"))
           + QStringLiteral(" AS BIGINT) $$;\n"
                            "CREATE OR REPLACE FUNCTION RV_TR_ROZRACHUNEK_DOKUMENT() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                            "BEGIN\n"
                            "  IF TG_OP <> 'INSERT' AND OLD.ID_DOKUMENTU_FINANSOWEGO IS NOT NULL THEN\n"
                            "    UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = RV_POZOSTALO_DOKUMENTU(OLD.ID_DOKUMENTU_FINANSOWEGO),\n"
                            "      POZOSTALOPR = RV_POZOSTALO_PR(RV_POZOSTALO_DOKUMENTU(OLD.ID_DOKUMENTU_FINANSOWEGO), KWOTA)\n"
                            "      WHERE ID_DOKUMENTU_FINANSOWEGO = OLD.ID_DOKUMENTU_FINANSOWEGO;\n"
                            "  END IF;\n"
                            "  IF TG_OP <> 'DELETE' AND NEW.ID_DOKUMENTU_FINANSOWEGO IS NOT NULL THEN\n"
                            "    UPDATE RV_DOKUMENT_FINANSOWY SET POZOSTALO = RV_POZOSTALO_DOKUMENTU(NEW.ID_DOKUMENTU_FINANSOWEGO),\n"
                            "      POZOSTALOPR = RV_POZOSTALO_PR(RV_POZOSTALO_DOKUMENTU(NEW.ID_DOKUMENTU_FINANSOWEGO), KWOTA)\n"
                            "      WHERE ID_DOKUMENTU_FINANSOWEGO = NEW.ID_DOKUMENTU_FINANSOWEGO;\n"
                            "  END IF;\n"
                            "  RETURN NULL;\n"
                            "END $$;\n"
                            "CREATE OR REPLACE FUNCTION RV_TR_DOKUMENT_FINANSOWY_POZOSTALO() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                            "BEGIN\n"
                            "  NEW.POZOSTALO := NEW.KWOTA - CAST(")
           + PozostaloDokumentuSql(QStringLiteral("NEW.ID_DOKUMENTU_FINANSOWEGO"), QStringLiteral("NEW.ID_TYPU"))
           + QStringLiteral(" AS BIGINT);\n"
                            "  NEW.POZOSTALOPR := RV_POZOSTALO_PR(NEW.POZOSTALO, NEW.KWOTA);\n"
                            "  RETURN NEW;\n"
                            "END $$;\n"
                            "UPDATE RV_DOKUMENT_FINANSOWY SET KWOTA = KWOTA");
}

// The reserved row of a new document stays hidden until its form saves it.
qx::db::Result dodajDokument(qx::db::Connection& c, const QVariantList& a)
{
    if (a.size() != 1)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_DokumentFinansowyDodaj oczekuje 1 argumentów."));
    bool ok = false;
    const qlonglong firma = a[0].toLongLong(&ok);
    if (!ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_DokumentFinansowyDodaj: argument 1 nie jest liczbą."));
    qx::db::Result n = c.exec(QStringLiteral("exec rv_max :n"), QVariantMap{{QStringLiteral("n"), TypDokumentuFinansowego}});
    const qlonglong id = n.value(0).toLongLong();
    n = {};
    c.exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, UKRYTY) values (:id, "
                          ":firma, 1)"),
           QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("firma"), firma}});
    return qx::db::Result::fromRows({QStringLiteral("ID")}, {{id}});
}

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
    // The payee's columns, the accounts, the tax string, the reservation
    // flag and the remaining percentage; the list reads a firm's visible
    // documents, its buffer's (negated firm) among them, in the order of
    // their dates straight from the index.
    steps.add({1403, QStringLiteral("Płatnik, rachunki i ciąg podatkowy dokumentu finansowego"),
               QStringLiteral("ALTER TABLE RV_DOKUMENT_FINANSOWY RENAME COLUMN TYP_KONTRAHENTA TO TYP_PLATNIKA;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY RENAME COLUMN ID_KONTRAHENTA TO ID_PLATNIKA;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN OPIS VARCHAR(100);"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN ID_RACHUNKU INTEGER NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN NR_RACHUNKU_PLATNIKA VARCHAR(60);"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN ADRES_PLATNIKA VARCHAR(200);"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN NAZWA_PLATNIKA VARCHAR(200);"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN CIAG_PODATKOWY VARCHAR(60);"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN UKRYTY SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN POZOSTALOPR BIGINT NOT NULL DEFAULT 1000000;"
                              "CREATE INDEX IX_DOKUMENT_FINANSOWY_LISTA ON RV_DOKUMENT_FINANSOWY "
                              "(ABS(ID_FIRMY), UKRYTY, DATA, ID_DOKUMENTU_FINANSOWEGO)"),
               {}, {}, {}});
    // A payment applies |sum| of its rows, a compensation of either
    // direction half of their absolute values; rows marked not to count
    // (NIEDOPOZOSTALODOKFIN) apply nothing.
    steps.add({1404, QStringLiteral("Pozostało dokumentu finansowego: zapłaty, kompensaty i procent"), {},
               PozostaloSqliteMended(), PozostaloPostgresMended(), {}});
    // The percentage without the overflowing product; the documents it
    // overflowed get theirs again.
    const QString odnow = QStringLiteral(" WHERE ") + QLatin1String(PrzepelnionyProcent);
    steps.add({1405, QStringLiteral("Procent pozostały dokumentu finansowego bez przepełnienia"), {},
               PozostaloSqliteMended(ProcentDokladnySql, odnow),
               ProcentPostgres(ProcentDokladnySql) + QStringLiteral("UPDATE RV_DOKUMENT_FINANSOWY SET KWOTA = KWOTA") + odnow,
               {}});
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_DokumentFinansowyDodaj"), dodajDokument);
}

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerFinancialDocumentSteps();
        registerFinancialDocumentRecordSteps();
        // The settlement of chosen entries opens the form through a fresh
        // preset record.
        qx::book::UstawDokumentRozliczenia = [](const qx::book::TDokumentRozliczenia& d) {
            NowyDokumentFinansowy = {};
            NowyDokumentFinansowy.Tytulem = d.Tytul;
            NowyDokumentFinansowy.Kwota = d.Kwota;
            NowyDokumentFinansowy.TypPlatnika = d.TypPlatnika;
            NowyDokumentFinansowy.IdPlatnika = d.IdPlatnika;
            NowyDokumentFinansowy.IdTypu = d.IdTypu;
            NowyDokumentFinansowy.ZapisyDoRozliczenia = d.Zapisy;
            NowyDokumentFinansowy.ZPoziomuRejestru = d.ZPoziomuRejestru;
            DF_ZeZestawienia = d.ZestawienieSprzedazy;
        };
    });
}

} // namespace qx::finance
