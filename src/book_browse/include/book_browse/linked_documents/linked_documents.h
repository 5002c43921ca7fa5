// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/firm_list.h"
#include "platform/db/connection.h"
#include <QString>
#include <QVariantMap>
#include <optional>

// Files linked to records (RV_DOKUMENT_POWIAZANY): what the per-record list
// (type 84), the firm's or owner's list (type 83) and the editor read and
// write. Every value reaches SQL as a bound parameter.
namespace qx::book_browse {

inline constexpr int TypDokumentowPowiazanych = 83;
inline constexpr int TypDokumentowPowiazanychZapisu = 84;

// A list's filter: the text with named parameters and their values.
struct WarunekListy {
    QString Filtr;
    QVariantMap Parametry;
};

// The per-record list's source.
QString ZrodloDokumentowZapisu();
// The documents of a firm (czyFirma) or owner; with a record (idZapisu not
// 0) only that record's of the kind, and those the user attached while such
// a record was being added (IDZapisu = minus the user).
WarunekListy WarunekDokumentowZapisu(int idWlasciciela, bool czyFirma, int idZapisu, int rodzaj,
                                     int idUzytkownika);

// The firm's or owner's list: source with the kind's name as "Tabela", the
// join of RV_FORMS_BROWS, the main key.
QString ZrodloDokumentowPowiazanych();
QString ZlaczenieDokumentowPowiazanych();
QString KluczDokumentowPowiazanych();
// The documents of the firm or owner; with a record only that record's.
WarunekListy WarunekDokumentowPowiazanych(int idWlasciciela, bool czyFirma, int idZapisu, int rodzaj);

// Whose documents the lists show when the caller named none: the current
// owner (flag 0) in the owner context, the current firm (flag 1) in the
// firm's; at program level `domyslny` (the editor's rule is "the firm in
// any other context", the per-record list's "nobody, the flag as it was").
struct WlascicielDokumentow {
    int Id = 0;
    bool CzyFirma = true;
};
WlascicielDokumentow WlascicielWgKontekstu(int rodzajKontekstu, int idFirmy, int idUdzialowca,
                                           WlascicielDokumentow domyslny);

// The query of the record a document is linked to, for the jump to it: the
// kind's table and key from RV_FORMS_BROWS (plain identifiers only) and the
// record's identifier bound. None when the kind has no catalogue row or a
// name that is not a plain identifier.
struct ZapytanieRekordu {
    QString Sql;
    qx::db::Params Parametry;
};
std::optional<ZapytanieRekordu> ZapytanieRekorduDokumentu(qx::db::Connection& c, int idTabeli, int idZapisu);

// "Rodzaj dokumentu" (121): the record kinds of RV_FORMS_BROWS with a table
// (ID > 1, by name), read once when the condition is made; "IDTabeli = "
// the kind.
class TFCRodzajDokumentu : public firms::TFCFirmaLista {
public:
    explicit TFCRodzajDokumentu(TFilterHost* wlasciciel);
};

// The list window's text for a shell's answer to an open (0 to 32; empty
// for any other).
QString TekstBleduOtwarcia(int odpowiedz);

} // namespace qx::book_browse
