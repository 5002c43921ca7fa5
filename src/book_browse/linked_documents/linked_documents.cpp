// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/linked_documents/linked_documents.h"
#include "core/data/data_module.h"
#include "core/rights/main_window_services.h"
#include "platform/db/sqltext.h"

namespace qx::book_browse {

namespace {

// Builds the SQL texts, conditions and lookups behind the lists of documents linked to a record, a
// firm or an owner. The source texts carry no where clause: a caller appends the join, if there is
// one, and a condition's Filtr, then binds its Parametry by name. RV_FORMS_BROWS is the catalogue
// of record kinds that IDTabeli points to; it names the kind in the list, fills the kind filter
// and supplies the table and key for finding a document's record.
QList<firms::TFCFirmaLista::Wartosc> rodzajeDokumentow()
{
    QList<firms::TFCFirmaLista::Wartosc> w;
    // Without a data module the filter still gets built, just with no kinds to choose from.
    if (!DataM)
        return w;
    for (qx::db::Result r = DataM->BrowseConnection.Execute(
             QStringLiteral("select ID, Opis from RV_FORMS_BROWS where Tabela is not null and ID > 1 order by Opis"));
         !r.eof(); r.next())
        w.push_back({r.value(1).toString(), r.value(0).toInt()});
    return w;
}

} // namespace

QString ZrodloDokumentowZapisu()
{
    return QStringLiteral("select ID, IDTabeli, IDZapisu, IDFirmyUdzialowca, CzyFirma, Sciezka, "
                          "RV_DOKUMENT_POWIAZANY.Opis, DataWprowadzenia FROM RV_DOKUMENT_POWIAZANY");
}

// With idZapisu 0 the list covers the whole owner and rodzaj is ignored. Record 5 of kind 3 for
// user 7 gives IDZapisu in (5, -7) and IDTabeli = 3.
WarunekListy WarunekDokumentowZapisu(int idWlasciciela, bool czyFirma, int idZapisu, int rodzaj, int idUzytkownika)
{
    WarunekListy w;
    w.Filtr = QStringLiteral("IDFirmyUdzialowca = :wlasciciel and CzyFirma = :czyFirma");
    w.Parametry = {{QStringLiteral("wlasciciel"), idWlasciciela}, {QStringLiteral("czyFirma"), czyFirma ? 1 : 0}};
    if (idZapisu != 0) {
        w.Filtr += QStringLiteral(" and IDZapisu in (:zapis, :tymczasowy) and IDTabeli = :rodzaj");
        w.Parametry.insert(QStringLiteral("zapis"), idZapisu);
        // Documents attached before the record has its identifier carry the user's negated number,
        // so user 7 sees rows under -7 but not another user's under -8.
        w.Parametry.insert(QStringLiteral("tymczasowy"), -idUzytkownika);
        w.Parametry.insert(QStringLiteral("rodzaj"), rodzaj);
    }
    return w;
}

QString ZrodloDokumentowPowiazanych()
{
    // ID and Opis exist in both joined tables and must stay qualified. Tabela here is the kind's
    // description, not the catalogue's table name.
    return QStringLiteral("select RV_DOKUMENT_POWIAZANY.ID, IDTabeli, IDZapisu, IDFirmyUdzialowca, CzyFirma, Sciezka, "
                          "RV_DOKUMENT_POWIAZANY.Opis Opis, DataWprowadzenia, CechaDokumentu, "
                          "RV_FORMS_BROWS.Opis Tabela FROM RV_DOKUMENT_POWIAZANY");
}

QString ZlaczenieDokumentowPowiazanych()
{
    // An outer join keeps documents whose kind is not in the catalogue, such as IDTabeli 0; their
    // Tabela is null.
    return QStringLiteral("left outer join RV_FORMS_BROWS on RV_FORMS_BROWS.ID = RV_DOKUMENT_POWIAZANY.IDTabeli");
}

QString KluczDokumentowPowiazanych()
{
    return QStringLiteral("RV_DOKUMENT_POWIAZANY.ID");
}

// Unlike WarunekDokumentowZapisu, a given record matches by its own identifier alone, without
// documents still pending under a negated user number.
WarunekListy WarunekDokumentowPowiazanych(int idWlasciciela, bool czyFirma, int idZapisu, int rodzaj)
{
    // The flag too: a firm and an owner may share a number.
    WarunekListy w;
    w.Filtr = QStringLiteral("IDFirmyUdzialowca = :wlasciciel and CzyFirma = :czyFirma");
    w.Parametry = {{QStringLiteral("wlasciciel"), idWlasciciela}, {QStringLiteral("czyFirma"), czyFirma ? 1 : 0}};
    if (idZapisu != 0) {
        // Identifiers repeat between tables, so record 5 of kind 3 and record 5 of kind 8 differ
        // only by IDTabeli.
        w.Filtr += QStringLiteral(" and IDZapisu = :zapis and IDTabeli = :rodzaj");
        w.Parametry.insert(QStringLiteral("zapis"), idZapisu);
        w.Parametry.insert(QStringLiteral("rodzaj"), rodzaj);
    }
    return w;
}

// With firm 5 and owner 9, the owner context gives {9, false} and the firm context {5, true};
// other contexts return domyslny unchanged.
WlascicielDokumentow WlascicielWgKontekstu(int rodzajKontekstu, int idFirmy, int idUdzialowca,
                                           WlascicielDokumentow domyslny)
{
    if (rodzajKontekstu == KontekstUdzialowca)
        return {idUdzialowca, false};
    if (rodzajKontekstu == KontekstFirmy)
        return {idFirmy, true};
    return domyslny;
}

// Only prepares the query; the caller runs it, and an empty result means the record no longer
// exists. No value comes back when the kind is unknown or lacks a usable table or key name.
std::optional<ZapytanieRekordu> ZapytanieRekorduDokumentu(qx::db::Connection& c, int idTabeli, int idZapisu)
{
    qx::db::Result r = c.exec(QStringLiteral("select Tabela, KolumnaDokumentu, KolumnaID, KolumnaDaty "
                                             "from RV_FORMS_BROWS where ID = :id"),
                              qx::db::Params(QVariantMap{{QStringLiteral("id"), idTabeli}}));
    if (r.eof())
        return std::nullopt;
    const QString tabela = r.value(0).toString().trimmed();
    const QString klucz = r.value(2).toString().trimmed();
    // Names from the catalogue go into the text only as plain identifiers.
    if (!qx::db::sql::isIdentifier(tabela) || !qx::db::sql::isIdentifier(klucz))
        return std::nullopt;
    ZapytanieRekordu z;
    // Table and column names cannot be bound as parameters, so they are joined into the text,
    // while the record's identifier stays bound.
    z.Sql = QStringLiteral("select ") + klucz + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") + klucz
            + QStringLiteral(" = :id");
    z.Parametry = qx::db::Params(QVariantMap{{QStringLiteral("id"), idZapisu}});
    return z;
}

// The kinds are read once, at construction. Choosing code 8 yields the condition IDTabeli = 8.
TFCRodzajDokumentu::TFCRodzajDokumentu(TFilterHost* wlasciciel)
    : TFCFirmaLista(wlasciciel, QStringLiteral("Rodzaj dokumentu"), 121, QStringLiteral("IDTabeli"),
                    rodzajeDokumentow())
{
}

QString TekstBleduOtwarcia(int odpowiedz)
{
    // These are the failure codes of the Windows ShellExecute call. An unlisted code gives an
    // empty text, which by itself does not prove that the file opened.
    switch (odpowiedz) {
    case 0: return QStringLiteral("Zabrakło pamięci i/lub zasobów systemowych.");
    case 2: return QStringLiteral("Plik nie został znaleziony.");
    case 3: return QStringLiteral("Ścieżka nie została odnaleziona.");
    case 5: return QStringLiteral("Dostęp do pliku jest zabroniony.");
    case 8: return QStringLiteral("Zabrakło pamięci.");
    case 11: return QStringLiteral("Plik wykonywalny jest nieprawidłowy.");
    case 26: return QStringLiteral("Nastąpiło naruszenie zasad współużytkowania.");
    case 27: return QStringLiteral("Skojarzenie rozszerzenia jest niekompletne lub nieprawidłowe.");
    case 28: return QStringLiteral("Czas oczekiwania minął przed przetworzeniem zgłoszenia DDE.");
    case 29: return QStringLiteral("Wystąpił błąd DDE.");
    case 30: return QStringLiteral("Zgłoszenie DDE nie mogło zostać przetworzone z powodu zajętości.");
    case 31: return QStringLiteral("To rozszerzenie nie zostało skojarzone z żadną aplikacją");
    case 32: return QStringLiteral("Nie odnaleziono biblioteki DLL.");
    default: return {};
    }
}

} // namespace qx::book_browse
