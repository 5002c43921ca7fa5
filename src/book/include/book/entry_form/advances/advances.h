// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Advance invoices and the final invoice that settles them: the state of the
// two boxes of the form, the links written when "&Dodaj" and "&Usun" are
// pressed, the list of linked advances, their sum and the remarks' texts.
// The links run on the form's connection inside the opener's transaction:
// a cancelled form leaves nothing of them.
#include "book/entry_form/corrections/original_document.h"
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::book {

// STATUS_ZALICZKI.
enum StatusZaliczki : int {
    ZaliczkaBrak = 0,          // neither
    ZaliczkaFakturaKoncowa = 1, // a final invoice to advances
    ZaliczkaOtwarta = 2,       // an advance not yet settled
    ZaliczkaRozliczona = 3,    // an advance settled by a final invoice
};

// The group "Zaliczka, faktura końcowa do zaliczek" and the tab "Lista
// powiązanych zaliczek" as the form shows them; the window mirrors it.
struct StanZaliczek {
    int Status = ZaliczkaBrak;          // StatusZaliczki
    int IdFakturyKoncowej = 0;          // IDFryKoncowej of the entry
    bool Zaliczka = false;              // cbZaliczka
    bool Koncowa = false;               // cbKoncowa
    QString OpisZaliczki = QStringLiteral("Zaliczka");  // cbZaliczka's caption
    bool ZakladkaWidoczna = false;      // tsZaliczka shown and enabled
    bool KwotaDostepna = false;         // "Kwota" and EZaliczka enabled
    Currency KwotaZaliczki;             // EZaliczka
    bool Pobieraj = true;               // CPobieraj
    QString Uwagi;                      // EUwagi

    // Loading a row (numerKoncowej: the final invoice's number, for state
    // 3; kwota: ZALICZKA of the row, shown for an advance).
    void Wczytaj(int status, int idKoncowej, const QString& numerKoncowej, Currency kwota = Currency());
    // "Zaliczka" clicked; netto: the entry's net the amount takes (the main
    // line's, the export box's or EKwota2, as the form chooses).
    void KliknijZaliczka(bool zaznaczona, Currency netto);
    // "Faktura końcowa do zaliczek" clicked; the window then refreshes the
    // list and writes OpisFakturyKoncowej into the remarks.
    void KliknijKoncowa(bool zaznaczona);
    // EZaliczka changed (typed, or set by the amounts): the remarks follow
    // the amount of a ticked advance and are emptied otherwise.
    void ZmienKwoteZaliczki(Currency kwota);
    // The status the save writes when the form closes with OK.
    int StatusDoZapisu() const;
};

// "Zaliczka : " and the amount "# ### ##0.00".
QString UwagiZaliczki(Currency kwota);

// The advance and the final invoice have one column (book) or one rate
// (lump sum): the refusal's text, or nullopt. rodzajEwidencji 1 book, 2
// rental, 3 lump sum; indeksKolumny the column list's index.
std::optional<QString> SprawdzZaliczkeWJednejKolumnie(const StanZaliczek& s, int rodzajEwidencji,
                                                      int indeksKolumny, int przesuniecieKolumn);

// The condition of "&Dodaj" for the book list (type 8): the final
// invoice's direction and contractor, booked on or before it, advances still
// open, not the entry itself.
WarunekWyboruZapisu WarunekWyboruZaliczek(const KontekstKorekty& k);

// The outcome of linking the advances picked in the book list.
struct WynikDolaczeniaZaliczek {
    QList<int> Dolaczone;      // now settled by this final invoice
    QList<int> Zajete;         // no longer open (another final invoice took them meanwhile, or gone)
    QString Komunikat;         // the Polish message naming the taken ones; empty when none
};

// Links the picked advances to the final invoice: each row is locked and
// taken only while it is still an open advance (state 2) other than the
// final invoice itself; the rest is reported by number. Runs on `c` inside
// the caller's transaction; a database error reaches the caller and links
// nothing (its own savepoint).
WynikDolaczeniaZaliczek DolaczZaliczki(qx::db::Connection& c, int idKoncowej, const QList<int>& wybrane);

// "&Usun": the advance becomes open again. When the row is not an advance
// of this final invoice any more, another user holds it, or the update
// fails, it throws EMessOut saying so and changes nothing.
void OdlaczZaliczke(qx::db::Connection& c, int idKoncowej, int idZaliczki);

// One row of "Lista powiązanych zaliczek".
struct ZaliczkaFaktury {
    int Id = 0;
    QDate Data;
    QString Numer;
    Currency Kwota;
};
// The advances settled by the final invoice (state 3), by number.
QList<ZaliczkaFaktury> ListaZaliczek(qx::db::Connection& c, int idKoncowej);

// The sum of ZALICZKA of the advances naming the entry; 0 for none.
Currency SumaZaliczek(qx::db::Connection& c, int idKoncowej);

// The final invoice's own amount a loaded row shows: its book amount minus
// the advances' sum (the save adds the sum back).
Currency KwotaWlasnaFakturyKoncowej(Currency kwotaZapisu, Currency sumaZaliczek);

// "Faktura końcowa dla " and the advances' numbers, by number, joined by
// ", "; empty when none.
QString OpisFakturyKoncowej(qx::db::Connection& c, int idKoncowej);

// The final invoice's number for the caption of a settled advance; empty
// when it is not there.
QString NumerFakturyKoncowej(qx::db::Connection& c, int idKoncowej);

// The save of an entry that is no longer a final invoice: its advances are
// open again and name no final invoice.
void ZwolnijZaliczki(qx::db::Connection& c, int idZapisu);

} // namespace qx::book
