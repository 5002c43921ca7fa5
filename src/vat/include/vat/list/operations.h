// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qx {
class TDataM;
}

// The operations of a VAT register's entries list that need no window: the
// refusals of a delete, the month's turnover of manual entries handed to the
// book, the moves between the buffer and the register, the look-ups of the
// edit. Every selection is a list of integers, every value a bound one.
namespace qx::vat {

// What the book lends the register list: the book links the VAT registers,
// not the other way round, so its registration installs these. Unset, the
// operation that needs one says the function is not yet available.
struct TWynikPrzeniesieniaRejestru {
    QList<int> Przeniesione;       // in the order given
    QStringList OdrzuconeNumery;   // numbers another entry of the register already carries
    QString Komunikat;             // the warning naming them; empty for none
};
struct TUslugiKsiegiRejestru {
    // A dependency of one entry / of a set (the book's numbered kinds).
    std::function<int(qx::db::Connection&, int rodzaj, int id)> SprawdzZaleznoscZapisu;
    std::function<int(qx::db::Connection&, int rodzaj, const QList<int>& ids)> SprawdzZaleznosciZapisow;
    // The listed top-level entries plus the parents of listed VAT positions,
    // as a sub-select usable after "in ".
    std::function<QString(const QList<int>& ids)> DolaczDokumentyNadrzedne;
    // The moves, each one transaction with history.
    std::function<TWynikPrzeniesieniaRejestru(TDataM&, int idFirmy, int rodzajEwidencji, const QList<int>& ids)>
        PrzeniesDoRejestru;
    std::function<QList<int>(TDataM&, int idFirmy, const QList<int>& ids)> PrzeniesDoBufora;
    // A correction takes over its original's advances (kind 1) or
    // settlements (kind 2), on the form's connection in its transaction.
    std::function<void(qx::db::Connection&, int rodzaj, int zZapisu, int naZapis)> PrzeniesPowiazaniaZapisu;
};
TUslugiKsiegiRejestru& UslugiKsiegiRejestru();

// The dependency kinds the register list and the entry form ask about.
inline constexpr int ZaleznoscSrodekTrwaly = 11;
inline constexpr int ZaleznoscDokumentNadrzedny = 20;
inline constexpr int ZaleznoscKorektaArt89a = 24;   // an entry names this one as its art. 89a source

// The refusals of a delete, in the order they are checked.
QString KomunikatZablokowanychOkresow();
QString KomunikatZapisowSrodkaTrwalego();
QString KomunikatDokumentuNadrzednego();

// How many of the entries have their booking month, or (with VAT) their
// tax-point month (sale), deduction or receipt month (purchase), locked for
// the firm. The override right for locked periods does not apply.
int ZapisyWZablokowanychOkresach(qx::db::Connection& c, int idFirmy, const QList<int>& ids);

// The refusal a delete of the entries meets, empty when none: a locked
// month, a fixed-asset link, a parent document. Changes nothing.
QString OdmowaUsunieciaZapisow(qx::db::Connection& c, int idFirmy, const QList<int>& ids);

// The fixed-asset operation (kind 1 acceptance, 2 modernisation) or expense
// (kind 102) an entry belongs to; nullopt when none.
struct TPowiazanieSrodka {
    int Rodzaj = 0;
    int IdOperacji = 0;
    int IdSrodka = 0;
};
std::optional<TPowiazanieSrodka> PowiazanieZeSrodkiemTrwalym(qx::db::Connection& c, int idZapisu);

// The entry's direction (1 sale, 2 purchase; 0 when it is gone).
int KierunekZapisu(qx::db::Connection& c, int idZapisu);

// "Do księgi": the business event of the firm for the register's turnover
// (0 when none is configured).
int ZdarzenieObrotuRejestru(qx::db::Connection& c, int idFirmy);
// The net total of the register's manual entries (no book column, no parent
// document, not in the buffer) dated in the days given, by the tax point
// when `wgObowiazku`, else by the issue date; nullopt when the query gives
// no row.
std::optional<Currency> SumaRecznychWpisow(qx::db::Connection& c, int idFirmy, int idRejestru, const QDate& od,
                                           const QDate& doDnia, bool wgObowiazku);
// "Obrót na podst. rejestru VAT za miesiąc : marzec 2013".
QString OpisObrotuRejestru(const QDate& miesiac);

// The buffer moves through the book's services: from the buffer a sale whose
// number another entry of the register carries stays behind; a database
// error reaches the caller and nothing of the move stays.
TWynikPrzeniesieniaRejestru PrzeniesZBuforaDoRejestru(TDataM& dm, int idFirmy, int rodzajEwidencji,
                                                      const QList<int>& ids);
QList<int> PrzeniesZRejestruDoBufora(TDataM& dm, int idFirmy, const QList<int>& ids);

// The book entries behind the entries (a book column, or the parent of one),
// for the book list limited by a query; the ids are the widened list.
QString ZapytanieZapisowWKsiedze(const QString& widenie);
// The art. 89a corrections naming the entry as their source.
QString ZapytanieKorekt89a(int idZapisu);

} // namespace qx::vat
