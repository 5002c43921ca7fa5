// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qx::db { class Connection; }
namespace qx { class TConnection; }

// Contractors of a firm (KONTRAHENT, object type 4) and their contact
// persons (KONTAKT, type 78): what the card saves, the save checks, the
// change of the same contractor in other firms and the import from other
// firms. No widgets here.
namespace qx::dictionaries {

inline constexpr int TypKontrahenta = 4;
inline constexpr int TypKontaktu = 78;

// The contractor last saved on a contractor card, for the whole run. The
// picker frame prefills its first three fields before a new card opens and
// reads the whole record back after the save.
struct TOstatniKontrahent {
    QString Nazwa;
    QString NazwaPelna;
    QString NIP;
    int Id = 0;
    QString KodPocztowy;
    QString Miejscowosc;
    QString Ulica;
    bool KontrahentUE = false;
};
extern TOstatniKontrahent OstatniKontrahent;

// The card's save: one update of the row, which exists already (the
// placeholder of a new card or the edited contractor).
QString ZapisKontrahenta();
// NIPL: the tax number with every hyphen removed (a country prefix stays).
QString NipBezKresek(const QString& nip);
// The digits of a tax number alone: the key of the same contractor in
// other firms.
QString CyfryNip(const QString& nip);
// The full name as saved: every line break one blank.
QString NazwaPelnaDoZapisu(const QString& nazwa);
// "N:" before a tax number of a contractor identified by NIP, "P:" before
// a PESEL; empty without a number.
QString NipZRodzajem(bool podlegaNip, const QString& numer);
// The one-line address of pickers: postal code, town, street.
QString AdresJednymWierszem(const QString& kod, const QString& miejscowosc, const QString& ulica);

// The card's values the save button checks.
struct KontrahentDoSprawdzenia {
    QString NazwaKrotka;
    QString Email;
    QString NazwaPelna;
    QString Nip;
    QString Kraj;          // the country panel's text
    bool PodlegaNip = false;
    bool CzynnyPodatnikVat = false;   // an active VAT payer's NIP is checked too
    bool Odbiorca = false;
    bool Dostawca = false;
    bool OknoZmianOtwarte = false;
};

// The tab a failed check shows.
enum class ZakladkaKontrahenta { Brak, Dane, DaneAdres };

struct NiezgodnoscKontrahenta {
    int Numer = 0;
    ZakladkaKontrahenta Zakladka = ZakladkaKontrahenta::Brak;
    QString Kontrolka;     // the control's object name, empty for none
    QString Komunikat;     // empty when the check showed its own window
};

// The duplicate-name failure's question.
QString KomunikatDublowaniaNazw();
// The question of an invalid NIP of a Polish contractor.
QString PytanieNiepoprawnyNip();

// The seven checks in order; the first failure stops. dublowanieOk runs
// the duplicate-name check (only when the group-change window was opened),
// zapisacMimoNip asks whether to save an invalid NIP (true for Yes).
std::optional<NiezgodnoscKontrahenta> SprawdzKontrahenta(const KontrahentDoSprawdzenia& k,
                                                         const std::function<bool()>& dublowanieOk,
                                                         const std::function<bool(const QString&)>& zapisacMimoNip);

// ---- The register look-up answer ----

// The text between <tag> and </tag>; empty when either is missing.
QString WartoscZnacznika(const QString& odpowiedz, const QString& znacznik);
// What the look-up fills: present when the answer holds <REGON>.
struct DaneZRejestru {
    QString Regon, Nip, Nazwa, Wojewodztwo, Miasto, Ulica, KodPocztowy;
};
std::optional<DaneZRejestru> DaneOdpowiedziRejestru(const QString& odpowiedz);
// The message to show for an answer without <REGON>: empty for "EXIT" in
// any case (the user gave up).
QString KomunikatOdpowiedziRejestru(const QString& odpowiedz);

// ---- Same contractor in other firms ----

// A field box of the group-change window: its caption's object name and
// the columns it changes, in the order the update writes them.
struct PoleZmianyGrupowej {
    QString Nazwa;         // cbNazwaPelna ...
    QString Podpis;
    QStringList Kolumny;
    bool Flaga = false;    // a check box of the card: 1 or 0
};
const std::vector<PoleZmianyGrupowej>& PolaZmianyGrupowej();

// The prepared update of other firms' contractors: the columns of the
// ticked fields with the card's values at the confirmation, for the
// chosen contractor ids except the card's own. Values by column name.
struct ZmianaWInnychFirmach {
    QString Sql;
    QVariantMap Parametry;
};
ZmianaWInnychFirmach PrzygotujZmianeGrupowa(const QStringList& zaznaczonePola, const QVariantMap& wartosci,
                                            const QList<int>& idKontrahentow, int idWlasny);

// One row of RV_ListaKontrahentow: TYP 0 a version (a distinct set of the
// shown values), any other an occurrence (firm and contractor) under it.
// Columns: TYP, ID_FIRMY, ID_KONTRAHENTA, NAZWA_PELNA and the 19 values of
// KolumnyWersji.
const QStringList& KolumnyWersji();
void registerContractorProcedures();

// RV_ResolveImportKontrahent on given values (the columns of an import, by
// name; a new contractor takes the defaults of those missing): the target
// firm's contractor of the same NIP digits (or, without a NIP, of the same
// name), else a new one made of the values; true when it was made now.
std::pair<qlonglong, bool> RozwiazKontrahentaImportu(qx::db::Connection& c, const QVariantMap& wartosci,
                                                     qlonglong firma);

// The contractors of the chosen occurrences (ticked, not of the current
// firm); -1 always, so an empty choice matches no row.
struct WystapienieKontrahenta {
    int IdFirmy = 0;
    int IdKontrahenta = 0;
    bool Zaznaczone = false;
};
QList<int> ListaWybranychKontrahentow(const std::vector<WystapienieKontrahenta>& wystapienia, int idAktualnejFirmy);

// The duplicate-name check: the chosen contractors whose firm holds two or
// more of them with this NIP (by digits), not the card's own; empty when
// the save may go on, else the warning's text.
QString SprawdzDublowanieNazw(qx::db::Connection& c, const QList<int>& wybrani, const QString& nipKarty,
                              int idWlasny);

// ---- Import from other firms ----

// The information after an import; empty when all were imported.
QString KomunikatImportu(int wybranych, int zaimportowanych);

// ---- Contact persons ----

// The contact card's commands; the insert answers the new key.
QString DodanieKontaktu();
QString ZmianaKontaktu();
// A new contact becomes the default when the contractor has none.
bool CzyPierwszyDomyslny(qx::db::Connection& c, int idKontrahenta);
// Marks the contact as the contractor's one default.
void UstawDomyslnyKontakt(qx::db::Connection& c, int idKontrahenta, int idKontaktu);

// Steps 500 (the full name) and 510-515: the contractors' columns, contacts,
// view and indexes, with the contractors' procedures.
void registerContractorSchemaSteps();

} // namespace qx::dictionaries

namespace qx::dictionaries {

// One import call: the id of the contractor in the target firm when the
// procedure made it now, nothing when it existed there (or was not found).
std::optional<qlonglong> ImportujKontrahenta(qx::db::Connection& c, const QString& baza, qlonglong idKontrahenta,
                                             int idFirmy);
// A bracketed, comma-separated list of whole numbers ("(0,5,7)"); empty
// when the text is anything else.
QString ListaLiczb(const QString& tekst);

} // namespace qx::dictionaries

namespace qx::dictionaries {

// The source of the contractors list (ordered by "nazwa") and of the
// quick-pick list (ordered by "NAZWA_PELNA" or "RV_NIPL"); both of one
// firm through the parameter :firma.
QString ZrodloListyKontrahentow();
QString ZrodloSzybkiegoWyboru();
// The quick-pick list's no-match test: whether a contractor of the firm
// begins with the key in the column (NIP or full name). Asked on the
// connection the list reads through, with its time limit.
bool JestKontrahentNaPoczatek(qx::TConnection& c, int idFirmy, bool poNip, const QString& klucz);

} // namespace qx::dictionaries
