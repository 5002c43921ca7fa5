// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "framework/browser/record_steps.h"
#include "framework/filters/tree_filter.h"
#include "schema/schema.h"

namespace qx::book_browse {

namespace {

// The view of the audit history. A row written without a private-firm
// identifier (the writer gives none) is the firm's own: 0. The time of the
// change and its day come
// per engine: SQLite keeps the ISO text, PostgreSQL a timestamp (a day as a
// DATE lets the period conditions compare and take the month of it).
QString widokHistorii(const QString& czas, const QString& dzien)
{
    return QStringLiteral(
               "CREATE VIEW RV_V_HISTORIA AS SELECT h.ID AS ID, u.NAZWA AS NAZWA, h.IDOryginalu AS IDOryginalu, "
               "h.IDTypu AS IDTypu, t.Opis AS Dotyczy, h.TypOperacji AS TypOperacji, "
               "TRIM(COALESCE(u.NAZWISKO, '') || ' ' || COALESCE(u.IMIE, '')) AS NazwiskoImie, "
               "h.IDUzytkownika AS IDUzytkownika, h.NrDokumentu AS NrDokumentu, "
               "h.DataModyfikacji AS DataModyfikacji, ")
           + czas + QStringLiteral(" AS CzasModyfikacji, ") + dzien
           + QStringLiteral(
               " AS DzienModyfikacji, h.IDWlasciciela AS IDWlasciciela, "
               "CASE h.TypOperacji WHEN 1 THEN 'Dodanie' WHEN 0 THEN 'Modyfikacja' WHEN -1 THEN 'Usunięcie' END "
               "AS TypOpis, h.NazwaWlasciciela AS NazwaWlasciciela, h.TypWlasciciela AS TypWlasciciela, "
               "h.ZapisDoBufora AS ZapisDoBufora, COALESCE(h.IDPrivFirmy, 0) AS IDPrivFirmy, "
               "CAST(NULL AS VARCHAR(20)) AS StatusEDeklaracji, CAST(NULL AS VARCHAR(20)) AS StatusDokumentu "
               "FROM RV_HISTORIA h "
               "LEFT JOIN RV_UZYTKOWNIK u ON u.ID = h.IDUzytkownika "
               "LEFT JOIN RV_FORMS_BROWS t ON t.ID = h.IDTypu");
}

} // namespace

void registerHistory()
{
    qx::schema::StepRegistry::instance().add(
        {860, QStringLiteral("Widok historii zapisów RV_V_HISTORIA"), {},
         widokHistorii(QStringLiteral("strftime('%H:%M:%S', h.DataModyfikacji)"),
                       QStringLiteral("substr(h.DataModyfikacji, 1, 10)")),
         widokHistorii(QStringLiteral("to_char(h.DataModyfikacji, 'HH24:MI:SS')"),
                       QStringLiteral("CAST(h.DataModyfikacji AS DATE)")),
         {}});
    // The bills of contracts have no subsystem of their own yet; the history
    // that lists them shows whether one is booked.
    KrokiTypu(121).Historia = RodzajHistorii::Ksiegowanie;
    // The history list's year button: changes made this calendar year.
    UstawRokListyTypu(93, {TRokListyTypu::Biezacy, QStringLiteral("DataModyfikacji"), {}});
}

} // namespace qx::book_browse
