// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>

// The warehouse program's trade documents as this program reads them: two
// views made in the warehouse database (the documents, and their amounts by
// article kind and VAT rate), the list's statement and its conditions.
namespace qx {
class TConnection;
}

namespace qx::exchange {

QString SkryptWidokuDokumentow(qx::db::Engine silnik);
QString SkryptWidokuAgregatu(qx::db::Engine silnik);

// The view of that name has the column (the engine's catalogue, bound
// names); false when the view is missing.
bool WidokMaKolumne(qx::db::Connection& c, const QString& widok, const QString& kolumna);

// The database holds the warehouse program's trade documents.
bool SaDokumentyHandlowe(qx::db::Connection& c);

// Brings the views up to date: both made again when the document view lacks
// tryb_rejestracji, the aggregate alone when it lacks wewnetrzny; current
// views are left as they are.
void UaktualnijWidoki(qx::db::Connection& c);

// The list's caption after the window's own.
QString PrzyrostekPodpisu(const QString& bazaVerta, const QString& wlasnaBaza);

inline const char* const ZrodloListyDokumentow =
    "select id, magazyn_nazwa, kontrahent_nazwa_krotka, sygnatura, korekta, numer, data_wplywu, data_wystawienia, "
    "data_sprzedazy, wartosc_netto, wartosc_vat, wartosc_brutto, uwagi, zaksiegowany, data_platnosci, fiskalny_ok, "
    "id_firmy, id_magazynu, id_typu, typ_dokumentu from rv_v_dokumenty_handlowe";

// The condition of one of the window's own filter components for the value
// (503 warehouse, 504 correction, 505 direction, 506 document type, 507
// booked, 5011 fiscalised); empty for the warehouse -1.
QString WarunekDokumentow(int komponent, int wartosc);

} // namespace qx::exchange
