// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Corrections of an entry ("Korekta do"): the corrected (original) document
// found by its typed number, for the register entry form and the book-entry
// form alike; the pick of it in the register entries list with the moves of
// its advances and settlements to the correction; and the correction notes
// of an entry. Everything runs on the form's connection inside the opener's
// transaction, so a cancelled form leaves nothing of the moves. Every value
// reaches SQL bound.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::vat {

class FormularzZapisuRejestru;

// IdPierwotnego beyond a real id.
inline constexpr int PierwotnyBrak = 0;             // none chosen or looked for
inline constexpr int PierwotnyNieZnaleziony = -1;   // a number typed, no entry matched
inline constexpr int PierwotnyNiejednoznaczny = -2; // more than one entry matched

// Which date bounds the documents a correction may correct.
enum class DataPierwotnego {
    Zapisu,     // the book: entries booked (DATA_ZAPISU) on or before the date
    Dokumentu,  // a register: sales issued, purchases received on or before it
};

struct KryteriaPierwotnego {
    bool Korekta = false;      // "Korekta do" checked
    QString Numer;             // the typed number; trimmed by the lookup
    int IdZapisu = 0;          // the correction itself never matches
    int IdFirmy = 0;           // the working firm (positive: the buffer never matches)
    int Kierunek = 1;          // 1 sale; else purchase, of IdKontrahenta only
    DataPierwotnego RodzajDaty = DataPierwotnego::Dokumentu;
    QDate Data;                // the correction's booking, issue (sale) or receipt (purchase) date
    int IdKontrahenta = 0;
};

// 0 when not a correction or the trimmed number is empty; else -1 no entry,
// -2 more than one, or the one ID. A failing read raises its DbError.
int ZnajdzDokumentPierwotny(qx::db::Connection& c, const KryteriaPierwotnego& k);

// The register entry form's criteria: its correction box, typed number,
// direction, issue or receipt date and counterparty.
KryteriaPierwotnego KryteriaPierwotnegoRejestru(const FormularzZapisuRejestru& f, int idZapisu, int idFirmy);

// What the form hands the register entries list (type 102) when picking:
// "NrRejestruVAT", "DataDokumentuKorygujacego", "NIPKontrahenta",
// "IDBiezacegoZapisu". The list offers the counterparty's entries of
// registers of that variant up to the date (no term about art. 89a sources).
struct ParametryWyboruPierwotnego {
    int NrRejestruVAT = 0;     // the browser's register, or a VAT position's own
    QDate DataDokumentuKorygujacego;
    QString NIPKontrahenta;
    int IDBiezacegoZapisu = 0;
};
ParametryWyboruPierwotnego ParametryWyboruPierwotnegoRejestru(const FormularzZapisuRejestru& f, int idZapisu,
                                                              const QString& nipKontrahenta);

// The texts of the pick.
QString TekstBrakKontrahentaPierwotnego();   // "Przed wyborem dokumentu pierwotnego należy wybrać kontrahenta!"
QString TekstPierwotnyMaZaliczki();
QString TekstPierwotnyMaRozrachunki();
QString TekstOdmowaOdnotowana();             // "Odmowa została odnotowana w bazie programu."
QString TekstBrakPierwotnegoZapisz();        // check 16's question

// What the window supplies to the pick: the list in select mode (answers the
// chosen id or 0), the Yes/No question under "Uwaga!" and the information
// under "Informacja".
struct KrokiWyboruPierwotnegoRejestru {
    std::function<int(const ParametryWyboruPierwotnego& p, int biezacyId)> Wybierz;
    std::function<bool(const QString& pytanie)> Pytaj;
    std::function<void(const QString& informacja)> Informuj;
};

enum class WynikWyboruPierwotnegoRejestru {
    BrakKontrahenta,   // show the error ("Błąd!"), "&Podstawowe" and the counterparty picker
    Anulowano,         // the list gave 0
    BrakZapisu,        // the chosen entry's number could not be read: the box stays
    Wybrano,           // IdPierwotnego and NumerPierwotnego set; the moves asked and done
};

// NR_DOKUMENTU of the entry; nullopt when there is no such entry.
std::optional<QString> NumerDokumentuZapisu(qx::db::Connection& c, int idZapisu);

// After the pick of an original: offers to move its advances (kind 1) and
// then its settlements (kind 2) to the entry, each only when it has them and
// on its own Yes; a No is answered with TekstOdmowaOdnotowana. `sprawdz` and
// `przenies` are the book's dependency check and move.
void ZaproponujPrzeniesieniaPierwotnego(
    qx::db::Connection& c, int idPierwotnego, int idZapisu,
    const std::function<int(qx::db::Connection&, int rodzaj, int id)>& sprawdz,
    const std::function<void(qx::db::Connection&, int rodzaj, int zZapisu, int naZapis)>& przenies,
    const std::function<bool(const QString& pytanie)>& pytaj, const std::function<void(const QString& informacja)>& informuj);

// BDokumentPierwotnyClick without widgets: sets the model's IdPierwotnego and
// NumerPierwotnego from the chosen entry, then offers to move its advances
// (kind 1) and its settlements (kind 2) to the entry, each on its own Yes,
// through the dependency services the book lends the registers (unset:
// "Ta funkcja nie jest jeszcze dostępna.").
WynikWyboruPierwotnegoRejestru WybierzDokumentPierwotnyRejestru(qx::db::Connection& c, FormularzZapisuRejestru& f,
                                                                int idZapisu, const QString& nipKontrahenta,
                                                                const KrokiWyboruPierwotnegoRejestru& kroki);

// CzyMaNotyKorygujace: 1 when a row of RV_NOTY_KORYGUJACE names the entry,
// else 0 (CzyNota of the save).
int CzyMaNotyKorygujace(qx::db::Connection& c, int idZapisu);

struct NotaKorygujaca {
    int Id = 0;
    QString Numer;
    QDate DataWystawienia;
};

// The notes of the entry by issue date and id.
QList<NotaKorygujaca> NotyKorygujaceZapisu(qx::db::Connection& c, int idZapisu);

// What an entry form hands the notes list ("IDDokumentu",
// "AdresKontrahenta", "NIPKontrahenta", "Kontrahent", "NumerFaktury",
// "DataFaktury": the register form's issue date, the book's booking date).
struct ParametryNotKorygujacych {
    int IdDokumentu = 0;
    QString AdresKontrahenta;
    QString NIPKontrahenta;
    QString Kontrahent;
    QString NumerFaktury;
    QDate DataFaktury;
};

} // namespace qx::vat
