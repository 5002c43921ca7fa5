// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace qx::db {
class Connection;
}

// Settling book and register entries against financial documents: the
// checks of the "Rozlicz" action, the amounts of its dialog, the document it
// prepares, and the small services the saves and lists call.
namespace qx::book {

// The state of one settlement, from the check to the new document.
struct TStanRozliczen {
    // The entry set the dialog shows and sums: a comma list of ids or the
    // sub-select of DolaczDokumentyNadrzedne.
    QString RozliczaneZapisy;
    bool TrybKompensaty = false;
    Currency KwotaRozliczana;
    // Set by the fixed-asset list just before it calls the settlement: the
    // marked ids are assets; cleared on every exit.
    bool RozliczanieSrodkowTrwalych = false;
    int KontrahentRozliczaniaST = 0;
};
extern TStanRozliczen StanRozliczen;

// The financial-document form's print check box as the last save left it,
// and its printout, set by the form's library.
extern bool DrukujDokumentFinansowyPoDodaniu;
extern std::function<void(int idDokumentu)> DrukujDokumentFinansowy;

// The whole numbers of a comma list (brackets and blanks ignored); anything
// else in it is dropped, so what comes back can only ever be numbers.
QList<int> LiczbyListy(const QString& lista);
// "1,2,3"; "0" for none.
QString ListaSQL(const QList<int>& id);

// The listed top-level entries plus the parents of listed VAT-position
// rows, as a sub-select usable after "in ".
QString DolaczDokumentyNadrzedne(const QString& lista);

// The entries of the assets' operations (outside operation groups) and
// expenses: "0" followed by ",id" for each; restricted to the firm and the
// contractor when one is given.
QString PobierzZapisySrodkowTrwalych(qx::db::Connection& c, const QString& lista, int kontrahent, int firma);

// What the "Rozlicz" checks ask of the marked entries, read in one query so
// that a long selection costs one round trip.
struct TSprawdzenieZaznaczonych {
    int Kontrahentow = 0;          // distinct contractors
    int ZKontrahentem = 0;         // rows with a contractor
    int Kierunkow = 0;             // distinct directions
    Currency MinAbs, Min, Max;     // of the remaining amounts
    int NieRozliczaj = 0;          // rows excluded from settlement
    int TypowKontrahenta = 0;      // distinct kinds of counterparty
    int Korekt = 0;                // corrections
};
// A VAT position is settled through its entry, so a marked position counts
// as its parent; the fixed-asset list hands its assets' entries in w.
TSprawdzenieZaznaczonych SprawdzZaznaczone(qx::db::Connection& c, const QString& l, const QString& w,
                                            bool srodkiTrwale);
bool CzyKompensata(const TSprawdzenieZaznaczonych& s, int zaznaczonych);

// The settlement dialog's rows and amounts.
struct TWierszRozliczenia {
    int Id = 0;
    QString NrDokumentu;
    QDate DataWystawienia;
    Currency Wartosc;
    Currency Pozostalo;
    QString Kontrahent;
};
struct TDaneRozliczenia {
    int Ilosc = 0;
    Currency Pozostalo;
    Currency Rozlicz;
    QString Kontrahent;
    QList<TWierszRozliczenia> Wiersze;
};
// Throws EMessOut "Brak zapisów !" (compensation: "Brak zapisów
// kosztowych!" / "Brak zapisów przychodowych!"); a failed read reaches the
// caller as its database error.
TDaneRozliczenia PrzygotujRozliczenie(qx::db::Connection& c, const QString& zapisy, bool kompensata);
// The dialog's OK: throws EMessOut "Nieprawidłowa wartość rozliczenia" or
// "Kwota rozliczana jest większa od sumy wartości dokumentów.".
void SprawdzKwoteRozliczenia(Currency pozostalo, Currency rozlicz, bool kompensata);

// The title, type and payer of the document a settlement prepares, from
// the rows of w with a remaining amount.
struct TDokumentRozliczenia {
    QString Tytul;
    int IdTypu = 0;
    QString TypPlatnika;
    int IdPlatnika = 0;            // -1 for a sales statement
    bool ZestawienieSprzedazy = false;
    int Zapisow = 0;
    // Filled by the "Rozlicz" action for the document it asks for.
    Currency Kwota;                // absolute
    QList<int> Zapisy;             // entries to settle
    bool ZPoziomuRejestru = false; // settle at register level (parents of positions)
};
// Fills the financial-document form's presets for the document a settlement
// asks for; set by the financial documents' library.
extern std::function<void(const TDokumentRozliczenia&)> UstawDokumentRozliczenia;
TDokumentRozliczenia PrzygotujDokument(qx::db::Connection& c, const QString& w, Currency kwota, bool kompensata);
// The title of the numbers T joined with ", " for R rows.
QString TytulRozliczenia(const QStringList& numery, bool kompensata);
int TypDokumentuRozliczenia(int kierunek, Currency kwota, bool kompensata);
QString LiteraPlatnika(const QString& typKontrahenta);

// What the windows do for the settlement: each step the caller's own.
struct TKrokiRozliczenia {
    std::function<bool()> PokazDialog;                 // TFRozlicz; true for OK
    std::function<bool(int idZapisu)> TerminPlatnosci; // type 140; true when saved
    std::function<QString(const TDokumentRozliczenia&)> DodajDokument;   // type 36; the new id as text
    std::function<bool()> DrukujPoDodaniu;
    std::function<void(int idDokumentu)> Drukuj;
    std::function<bool()> ZPoziomuRejestru;            // the form parameter of the caller
};
// The "Rozlicz" action over the marked ids (the grid keeps its marks).
// odswiez: the payment-term dialog changed an entry and no document was
// made. True when a financial document was created.
bool RozliczZaznaczoneDokumenty(qx::db::Connection& c, const QStringList& zaznaczone, const TKrokiRozliczenia& kroki,
                                bool& odswiez);

// The server's procedures, on the caller's connection and transaction.
void RozliczZapisAutomatycznie(qx::db::Connection& c, int idZapisu);
void UsunRozliczeniaZapisu(qx::db::Connection& c, int idZapisu);
void AktualizujRozliczeniaZapisu(qx::db::Connection& c, int idZapisu, int idDokumentu);
void AktualizujPozostalo(qx::db::Connection& c, int idZapisu);
// What RozliczZapisAutomatycznie reads of the entry, in this order: a save
// that writes a new entry has its insert return them, and settles it by
// that row (RozliczNowyZapis) with no read of its own. The entry's
// remainder in the row is the one it was written with.
QString KolumnyRozliczeniaZapisu();
void RozliczNowyZapis(qx::db::Connection& c, int idZapisu, qx::db::Result wiersz);
// The update RV_AktualizujPozostalo runs, for a save that sends it together
// with its other statements (Connection::execBatch).
qx::db::Statement PolecenieAktualizacjiPozostalo(qlonglong idZapisu);
// A no-change update of one settlement row: the amounts that depend on it
// are recomputed.
void OdswiezRozrachunek(qx::db::Connection& c, int idRozrachunku);

// The financial documents that settle the entries (rows with MP90 0);
// nadrzedne: the list widened by DolaczDokumentyNadrzedne first.
QStringList DokumentyRozliczajace(qx::db::Connection& c, const QString& lista, bool nadrzedne = false);
// Warns "Nie wybrano zapisów" / "Ten dokument nie jest rozliczony", or hands
// the documents to otworz. A failed read reaches the caller.
void PokazDokumentyRozliczajaceListy(qx::db::Connection& c, const QString& lista,
                                     const std::function<void(const QStringList&)>& otworz,
                                     bool nadrzedne = false);

// The procedures and schema steps of the settlements.
void registerSettlementProcedures();

} // namespace qx::book
