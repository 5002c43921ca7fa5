// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks a register entry passes on "Zapisz" and "Zapisz do bufora",
// over the form's model and what the window shows beyond it, without
// widgets: the first refusal in their fixed order, with the tab and control
// the window activates; questions go to the caller, and a No refuses with
// an empty text (the form stays open and shows nothing). Nothing is written:
// the fixed-asset change a Tak accepts travels in the result, and the save
// applies it inside its own transaction, so a later refusal or a failed save
// leaves the asset as it was.
#include "core/common/currency.h"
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

inline const QString ZakladkaPodstawoweRejestru = QStringLiteral("&Podstawowe");

// What the checks look at beyond the model: the window's own controls and
// what WczytajDaneSprawdzenRejestru reads.
struct DaneSprawdzenRejestru {
    bool DoBufora = false;                  // the button was "Zapisz do bufora"
    int IdZapisu = 0;                       // the entry's id (a new one has it already)
    int IdFirmy = 0;                        // the current firm, positive
    QString NrDowodu;                       // ENumerDowodu
    bool KontrahentUE = false;              // the counterparty frame's EU flag
    QString OpisUslugi;                     // EOpisUslugi
    bool MiesiacOdliczeniaOkreslony = true; // the deduction picker's cbOkreslony
    QDate MiesiacOdliczenia;                // the picker's first day; invalid when undetermined
    int Rozrachunkow = 0;                   // rows of the payment tab's settlements
    bool DokumentRozliczajacy = false;      // the entry is a settling document (dependency 21)
    QDate MiesiacRoboczy;                   // the working month (any day of it)
    bool PozycjeZapisane = false;           // "Zaawansowane" wrote the VAT positions

    // Read from the database.
    // First days of the firm's locked months (day numbers since 1900, as
    // PobierzZablokowaneMiesiace gives them); nullopt when the user holds
    // "RV.Narz.EdyOkrZablok" and nothing is tested.
    std::optional<QList<qint64>> ZablokowaneMiesiace;
    bool DubelNumeru = false;               // check 9's match
    QString NazwaSrodkaTrwalego;            // the linked asset, for check 6's question
    int IdPierwotnego = 0;                  // ZnajdzDokumentPierwotny: 0, -1, -2 or the id
};

// Fills the read part of `d` for the model on `c` (the form's connection):
// the locked months unless the user may change them, the duplicate number,
// the linked asset's name when check 6 will ask, and the original document
// (an original picked in the list stays when the number is ambiguous).
// A failed duplicate or asset read counts as none; a failed lookup of the
// original as -1 (not found), so the user is asked rather than misled.
void WczytajDaneSprawdzenRejestru(qx::db::Connection& c, const FormularzZapisuRejestru& f, DaneSprawdzenRejestru& d);

// Another entry of the firm (positive firm id, no parent document, not
// `idZapisu`) with the number: a purchase (kierunek 2) of the same
// counterparty issued in the year of `dataWystawienia`; a sale booked in
// that year in a register (ID_REJESTRU_VAT not 0).
bool SprawdzDublNumeruRejestru(qx::db::Connection& c, int idZapisu, int idFirmy, int kierunek,
                               const QString& nrDowodu, int idKontrahenta, const QDate& dataWystawienia);

struct PytaniaSprawdzenRejestru {
    // "Uwaga !", warning icon, Yes/No; unset answers No.
    std::function<bool(const QString& tekst)> Pytaj;
    // The task dialog with the question icon and Tak/Nie; unset answers Nie.
    std::function<bool(const QString& instrukcja, const QString& tresc)> PytajZadanie;
    // The information dialog captioned "Decyzja": zAktualizacja adds
    // " A&ktualizuj ". Answers 2 " &Anuluj ", 6 " A&ktualizuj ", another
    // value "  &Usuń  "; unset answers 2.
    std::function<int(const QString& tytul, const QString& tekst, bool zAktualizacja)> Decyzja;
    // WybierzRejestrPozycji of a VAT position opened from the book level:
    // the register, 0 when none was chosen; unset answers 0.
    std::function<int()> WybierzRejestrPozycji;
};

struct OdmowaZapisuRejestru {
    QString Tekst;                          // empty: a No, nothing shown
    QString Zakladka;                       // the tab to show first, or empty
    QString Kontrolka;                      // the control to focus, or empty
};

// Check 6's Tak: the change of the linked fixed-asset operation or expense
// that the save runs in its transaction, with the main line's net.
struct ZmianaSrodkaTrwalego {
    int Rodzaj = 0;                         // 1 acceptance, 2 operation, 102 expense
    int IdOperacji = 0;                     // IDOperacjiSTPowiazanego
    int IdSrodka = 0;                       // IDSTPowiazanego
    Currency Kwota;
};

struct WynikSprawdzenRejestru {
    std::optional<OdmowaZapisuRejestru> Odmowa;   // none: the form closes and saves
    std::optional<ZmianaSrodkaTrwalego> Srodek;
    bool PokazOpisUslugi = false;           // check 13's No shows the name and its label
};

// The checks in order, stopping at the first refusal. They set on the model
// what the save reads: MalyPodatnik, VatKwartalny, ZapisDoBufora (check 1),
// NieRozliczaj (a No to the zero-value question), DecyzjaRozliczenia,
// IdPierwotnego and IdRejestruPozycji.
WynikSprawdzenRejestru SprawdzZapisRejestru(FormularzZapisuRejestru& f, const DaneSprawdzenRejestru& d,
                                            const PytaniaSprawdzenRejestru& p);

// The texts of check 6's task dialog.
QString InstrukcjaZmianySrodkaTrwalego();
QString TrescZmianySrodkaTrwalego(const QString& nazwaSrodka);

} // namespace qx::vat
