// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading the book-entry form: the defaults of a new entry, a copy of a
// source row (what is taken and what starts afresh) and an edited row read
// back into the form's state. No widgets: the window calls WczytajZapis from
// its PrepareForm and mirrors the state. The row of an edit comes from the
// opener, who read it under the row lock inside its transaction; the loader
// takes no lock and opens no transaction of its own, so declining the
// art. 24d question and the opener's rollback leave the row free.
#include "book/entry_form/entry_amounts.h"
#include "book/entry_form/entry_dates.h"
#include "book/entry_form/entry_layout.h"
#include "book/entry_form/save/entry_save.h"
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <functional>

namespace qx::db {
class Connection;
class Result;
} // namespace qx::db

namespace qx::book {

enum class TrybWczytania { Nowy, Kopia, Edycja };

// What loading reads of the session and the user's options; filled from the
// program's state by KontekstWczytaniaBiezacy, set by hand in tests.
struct KontekstWczytania {
    UstawieniaUkladu Uklad;           // kind of records, 2007 layout, lump-sum rates, NumerujRecznie, car
    int IdFirmy = 0;                  // the current firm, positive
    bool PlatnikVAT = true;
    int SposobKsiegowaniaMarzy = 0;   // the firm's margin booking way
    bool OperacjeBezposrednie = true; // the right "RV.Fm.Op.KPiR.OperacjeBezposr"
    bool EdycjaDozwolona = true;      // the dispatcher left "Zapisz" of type 8 shown
    QDate DataRobocza;                // the working date
    int RokRoboczy = 0;
    QString OpisWzoru;                // the 2007 caption suffix (OpisWzoruKPiR); empty otherwise
    bool DodanieKopiujeDaty = false;
    bool KorelacjaDatWZapisie = false;
    bool NieUzywajMarzy = false;
    int IdSamochodu = 0;              // 0 for type 8, the car for type 103
    QDate Dzisiaj;                    // the art. 24d remark's date
    bool ZachowajWartosci = false;    // an automatic posting filled the form before
};

// The session's values; idSamochodu as the dispatcher set it.
KontekstWczytania KontekstWczytaniaBiezacy(int idSamochodu, bool zachowajWartosci);

// The form after loading, apart from the amounts (KwotyZapisu, which binds
// the program's rate list). Wiersz holds the row's document data, marks,
// counterparty and remarks as the form shows them; its amounts are those of
// the row for an edit and zero for a new entry or a copy.
struct StanZapisu {
    TrybWczytania Tryb = TrybWczytania::Nowy;
    int IdZapisu = 0;                 // the row's id; a new entry or a copy: the id handed in
    int IdZrodla = 0;                 // a copy: the source row
    QString Tytul;                    // "Dodawanie nowego zapisu" / "Edycja zapisu" [+ " - " layout]
    bool Wczytany = false;            // false: RENUMERUJ was false and nothing of the row was read

    WierszZapisu Wiersz;
    DatyZapisu Daty;

    // Column list.
    UkladKolumn Kolumny;
    int IndeksKolumny = -1;           // CKolumna, -1 no selection
    bool KolumnaDostepna = true;

    // VAT type and deduction.
    ListaTypowVAT TypyVAT;
    bool TypVATDostepny = true;
    int IndeksOdliczenia = 0;         // COdliczenieVAT: 0 "Calkowite"
    bool MiesiacOdliczeniaOkreslony = true;
    QDate MiesiacOdliczenia;          // CMiesiacOdliczeniaFr
    QDate DataOdniesieniaMiesiaca;
    QString KodStawki;                // the rate code after the "5" → "6" rule

    // The form's marks and enabled states.
    bool Buforowana = false;          // imBuforowana
    bool DoBuforaWidoczny = false;    // btnDoBufora
    bool ZapiszDostepny = true;       // BOK
    bool NumerWidoczny = false;       // LNumer, ENumer
    bool NiePodlega24dWidoczny = false;
    bool MarzaWidoczna = true;
    bool ZdarzenieDostepne = true;    // BZdarzenie
    bool DokumentDostepny = true;     // the controls of GDokument2
    bool MaPozycje = false;           // the entry has VAT positions
    bool KosztySamochoduWidoczne = false;   // gbKosztySamochodu
    bool ZrodloDostepne = true;       // edNrZrodlowego and its buttons
    bool KontrahentUE = false;        // the counterparty card's intra-community flag
    bool NieRozliczajRecznie = false;
    int NumerWpisany = 0;             // ENumer
    int NrZapisuRejestru = 0;
    int IdRejestruVATWczytane = 0;
    int IdSamochoduWczytane = 0;
    int IdSamochoduPozycji = 0;

    // What the save compares with (an edit; zero otherwise).
    QDate DataKsiegowaniaWczytana, DataNaliczeniaVATWczytana, DataOtrzymaniaWczytana, MiesiacOdliczeniaWczytany;
    int TerminPlatnosciWczytany = 0;
    int KierunekWczytany = 0;
    Currency WartoscWczytana;
    int TypVATWczytany = 0;
    Currency WartoscDokumentuWczytana;
    QString TypKontrahentaWczytany;
    int IdKontrahentaWczytane = 0;
    QDate DataPlatnosciWczytana;
};

// The art. 24d warning's parts: title, main instruction, content and the
// "Powiedz mi więcej" text (heading and paragraphs separated by "|").
struct OstrzezenieEdycji24d {
    QString Tytul;
    QString Instrukcja;
    QString Tresc;
    QString Objasnienie;
};
const OstrzezenieEdycji24d& TekstyOstrzezenia24d();

// Asks the art. 24d question; true "Tak", false "Nie". Unset answers "Nie".
using PytanieEdycji24d = std::function<bool(const OstrzezenieEdycji24d&)>;

// Loads the form. wiersz: for an edit the locked row, for a copy the source
// row (ignored for a new entry). idZapisu: the id a new entry or a copy
// takes (the data module's NewId for table 8, plus 1). Reads on c the
// advances' sum, the VAT positions, the counterparty card and the car of the
// positions, every id bound. Throws EMessOut("Zaniechano edycji") when the
// art. 24d question is answered "Nie"; the caller then rolls back its
// transaction, which frees the row.
void WczytajZapis(qx::db::Connection& c, TrybWczytania tryb, const qx::db::Result* wiersz, int idZapisu,
                  const KontekstWczytania& k, StanZapisu& stan, KwotyZapisu& kwoty,
                  const PytanieEdycji24d& pytaj24d = {});

} // namespace qx::book
