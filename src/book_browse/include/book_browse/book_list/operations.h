// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace qx {
class TDataM;
}

// The book list's operations that need no window: the prints' choices and
// slots, the chart's values, the refusals of a delete and the delete itself,
// the queries of the related-object views, the summing captions, and the
// art. 24d runs of a firm. A selection is a list of integers; values reach
// SQL bound or as the program's own numbers.
namespace qx::book_browse {

// ---- Prints and the chart ----

// One item of the print chooser: its caption, the right it needs and the
// report it prints. The statement item prints the sales-invoice statement.
struct TWydrukKsiegi {
    QString Podpis;
    QString Prawo;
    QString Raport;
    bool Zestawienie = false;
};

// " Dokumenty zaksięgowane" (tag 1) or " Dokumenty niezaksięgowane" (-1).
QString NaglowekWydrukuKsiegi(int tag);
// "Wydruki księgi." / "Wydruki ryczałtu." + the header; empty for kind 2,
// which prints at once.
QString TytulWyboruWydrukuKsiegi(int rodzaj, int tag);
// The chooser's items in their order for the kind and tag; the statement
// item (when nrZestawienia is not null) names its number and prints the
// report of its issue date. Kind 2: the one record print.
QList<TWydrukKsiegi> WydrukiListyKsiegi(int rodzaj, int tag, const QString& nrZestawienia,
                                       const QDate& dataWystawieniaZestawienia);
// "ZestawienieFVATSprzedazy_201101" from 2011-01-01, else
// "ZestawienieFVATSprzedazy".
QString RaportZestawieniaFVAT(const QDate& dataWystawienia);

// What a print hands its report: the 37 slots filled by the kind.
inline constexpr int LiczbaParametrowRaportu = 37;
struct TDaneWydrukuKsiegi {
    int IdFirmy = 0;
    int Tag = 1;
    int Rok = 0;
    int Miesiac = 0;
    QString NazwaPelna;
    QString Adres;
    QString Nip;
    QString ZapytanieListy;   // the list's SQL with its order
    QString OpisFiltru;
    QVariantMap Wartosci;     // the values the list's SQL binds
    bool NowyWzor = false;
    int IdUzytkownika = 0;
    // The sales-invoice statement, when it is the one printed.
    int IdZestawienia = 0;
    QString NrZestawienia;
    QDate DataZestawienia;
};
QVariantList ParametryWydrukuKsiegi(int rodzaj, const TDaneWydrukuKsiegi& d, bool zestawienie);
// The list's SQL of a print: the dataset's text + " order by data_zapisu,nr_zapisu_ksiegi".
QString ZapytanieWydrukuKsiegi(const QString& zapytanieListy);
// The head of the book's prints in place of the list's own (the same table,
// the columns the printouts read: the address and all six column slots), so
// the list's conditions and values stand as they are.
QString ZrodloWydrukuKsiegi();
// Whether the printed report numbers its entries (Lp.) by the book's
// numbers: the book, the rental and the lump-sum registers.
bool WydrukNumerujeZapisy(const QString& raport);
// Whether the booked entries of the month (the carry-over rows aside) stand
// in the order of their book numbers when printed by date (the lump-sum
// register by the date of the revenue): false when a number is missing or a
// later date has a smaller or the same number, when the book's renumbering
// is offered.
bool NumeryZgodneZDatami(qx::db::Connection& c, int idFirmy, int rodzaj, int rok, int miesiac);
inline const QString& PytanieORenumeracje()
{
    static const QString t = QStringLiteral(
        "Numery zapisów w miesiącu nie odpowiadają kolejności ich dat, więc liczby porządkowe na wydruku nie będą "
        "kolejne.\nCzy przed wydrukiem wykonać renumerację zapisów (Administracja / Renumeracja)?");
    return t;
}

// Whether the 2007-layout question is asked before the report.
bool PytanieOKolumnie12(bool nowyWzor, const TWydrukKsiegi& wydruk, bool wpisyWKolumnie12);
inline const QString& PytanieKolumny12()
{
    static const QString t = QStringLiteral("W księdze znaleziono wpisy w kolumnie 12 wg wzoru obowiązującego przed "
                                            "15 marca 2007. Czy kontynuować?");
    return t;
}

// Whether any of the firm's entries (booked or buffered) of the month has
// 12 in one of its book columns KOLUMNA..KOLUMNA6.
bool CzyWpisyWKolumnie12(qx::db::Connection& c, int idFirmy, int rok, int miesiac);
// Whether the entry is a sales-invoice statement (ZEST_SPRZED 1).
bool CzyZestawienieSprzedazy(qx::db::Connection& c, int idZapisu);
// The entry's number, issue and booking dates.
struct TZapisZestawienia {
    QString Numer;
    QDate DataWystawienia;
    QDate DataZapisu;
};
TZapisZestawienia DaneZestawienia(qx::db::Connection& c, int idZapisu);

// The chart: " Dokumenty zaksięgowane" / " Dokumenty niezaksięgowane (w buforze)".
QString NaglowekWykresuKsiegi(int tag);
// The six chart values (year, firm, user, kind name, procedure call, title)
// for kinds 1 and 3; empty for kind 2, which has no chart. miesiace: bit i
// for month i + 1.
QVariantList ParametryWykresuKsiegi(int rodzaj, int tag, int rok, int idFirmy, int idUzytkownika, int miesiace,
                                    const QString& nazwaFirmy);

// ---- Delete ----

QString KomunikatRozliczonychZapisow();
QString KomunikatOperacjiBezposrednich();
QString KomunikatRozliczonychZaliczek();
// A check that could not read refuses with this text and the reason.
QString KomunikatNieudanejKontroli(const QString& powod);

// The user's rights the checks read (asked before, without a message).
struct TPrawaUsuwania {
    bool OkresyZablokowane = false;     // "RV.Narz.EdyOkrZablok"
    bool OperacjeBezposrednie = false;  // the direct-operations right
};
// The first refusal of the four checks in order (settled, locked month,
// booked entry without direct operations, settled advance), empty when the
// entries may go. A failing read refuses.
QString OdmowaUsunieciaZapisowKsiegi(qx::db::Connection& c, int idFirmy, const QList<int>& ids,
                                    const TPrawaUsuwania& prawa);
// True when none of the entries is a settled advance (Status_zaliczki 3).
bool CzyBezRozliczonychZaliczek(qx::db::Connection& c, const QList<int>& ids);
// The distinct booking dates of the depreciation postings (STATUS bit 6)
// among the entries, in date order.
QList<QDate> DatyOdpisowAmortyzacji(qx::db::Connection& c, const QList<int>& ids);

// Deletes the entries in one transaction on the editing connection: the
// type's own work before a delete, a deletion row of history per entry
// (when the book is monitored), their linked documents, the rows, and the
// depreciation of the months of the deleted postings undone (their dates
// read first). wTrakcie runs just before the commit (a test's hook). Any
// error undoes all of it and reaches the caller.
void UsunZapisyKsiegi(TDataM& dm, int idFirmy, const QList<int>& ids, const std::function<void()>& wTrakcie = {});
// The same on the given connection, inside the caller's transaction (a
// savepoint): what the book's delete hook runs.
void UsunZapisyKsiegi(qx::db::Connection& c, int idFirmy, const QList<int>& ids);

// ---- Summing ----

// "Sumowanie miesięczne Księgi" / "… Ewidencji PiR" / "… Ewidencji
// Przychodów"; empty for another kind.
QString TytulSumowaniaKsiegi(int rodzaj);
// The category summing's mode: 0 book, 3 rental, 2 lump sum, else 0.
int TrybSumowaniaKategorii(int rodzaj);

// ---- Related-object views ----

// The distinct VAT registers of the entries: id and name.
struct TRejestrZapisow {
    int Id = 0;
    QString Nazwa;
};
QList<TRejestrZapisow> RejestryZapisow(qx::db::Connection& c, const QList<int>& ids);
// Limits of the opened lists; ids are the program's numbers.
QString ZapytanieZapisowWRejestrze(const QList<int>& ids);
QString ZapytanieHistoriiZapisow(const QList<int>& ids);
QString ZapytanieDowoduPodstawy(const QList<int>& ids);
QString ZapytanieDowodow24d(const QList<int>& ids);
QString ZapytanieDokumentow89a(int idZapisu);
// The entry's VAT register (0 none), the entry's internal document behind
// it (0 none), its direction.
int RejestrZapisu(qx::db::Connection& c, int idZapisu);
int DowodPodstawyZapisu(qx::db::Connection& c, int idZapisu);
int KierunekZapisuKsiegi(qx::db::Connection& c, int idZapisu);

// ---- Art. 24d ----

QString KomunikatOperacji24dOd2013();
QString KomunikatWylaczonejKontroli24d();
// Names the start month as "mmmm yyyy" ("marzec 2014").
QString KomunikatPoczatkuKontroli24d(const QDate& start);
// The stops of the month's write-out, empty when it may go on: a working
// month before 2013; the firm's control start (null: none) on or after
// 2100-01-01, or after the working month.
QString PrzeszkodaRoku24d(const QDate& miesiacRoboczy);
QString PrzeszkodaKontroli24d(const QDate& miesiacRoboczy, const QDate& startKontroli);

// The firm's fixed assets with art. 24d data errors (RV_24D TYP -499..-400).
struct TBladSrodka24d {
    QString Srodek;
    QString Opis;
};
QList<TBladSrodka24d> BledySrodkow24d(qx::db::Connection& c, int idFirmy);

// Runs praca with the firm's RV_Auto24D on as the run's connection sees it,
// inside one transaction that switches it back before it commits: no other
// session ever reads it on, and a run that ends by an error or a killed
// program leaves it as it was. wlacz false: praca alone in the transaction.
void WykonajZKontrola24d(qx::db::Connection& c, int idFirmy, bool wlacz, const std::function<void()>& praca);

// AktualizujOperacje24d: the firm's booked entries from 2013 with book
// columns, each recomputed in a savepoint of its own (a failing entry is
// undone alone and named), with the shared progress window; the numbers
// read are saved in the diagnostics folder when one is set up.
struct TWynikAktualizacji24d {
    int Zapisow = 0;
    QStringList Nieudane;   // the numbers of the entries that failed
    QString Plik;           // the diagnostics file written, or empty
};
TWynikAktualizacji24d AktualizujOperacje24d(qx::db::Connection& c, int idFirmy,
                                           const QString& folderDiagnostyki);
// The report of failing entries ("" when none).
QString KomunikatNieudanych24d(const QStringList& numery);
// The installation setting of the diagnostics folder ("Diagnostyka/Folder24d");
// empty: nothing is written.
QString FolderDiagnostyki24d();
// "Lista24D_" + yyyyMMddhhmmss + ".txt".
QString NazwaPlikuDiagnostyki24d(const QDateTime& kiedy);

} // namespace qx::book_browse
