// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving one book entry (a row of RV_ZAPIS) as the entry form writes it:
// the VAT register it goes to, its book and register numbers, the buffer,
// the row itself, its settlements, its remaining amount, the art. 24d state,
// the history and its VAT positions. Everything runs on the caller's
// connection inside one transaction (a savepoint when the caller already has
// one open), so a failure anywhere leaves nothing of the save.
#include "book/services/entry_services.h"
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

namespace qx::db {
class Connection;
}

namespace qx::book {

// The columns of RV_ZAPIS the form fills, in the order of the insert. The
// save decides ID_FIRMY (buffer), ID_REJESTRU_VAT, the numbers, KIERUNEK,
// the book columns and, without per-rate amounts, leaves N../V.. NULL.
struct WierszZapisu {
    int Id = 0;                      // 0 on a new entry: the save draws one
    int IdFirmy = 0;                 // the firm, positive
    int IdKontrahenta = 0;           // 0: NULL
    QString TypKontrahenta = QStringLiteral("K");
    QString OpisZdarzenia;
    QDate DataOdbioruFaktury;
    QDate DataNaliczeniaVAT;
    QDate DataWystawieniaFaktury;
    QString NrDokumentuPierwotnego;
    QDate MiesiacOdliczeniaVAT;
    QString KodStawki;
    Currency WartoscNetto;
    Currency WartoscVAT;
    int Przeliczaj = 0;
    Currency KwotaZapisu;
    int Korekta = 0;
    int OdliczenieVAT = 0;
    int BezOdliczeniaTyp = 0;
    int NettoBrutto = 0;
    QString Uwagi;
    QString KontrahentNip;
    QString KontrahentNazwa;
    QString KontrahentAdres;
    int IdSamochodu = 0;
    QDate DataZapisu;
    QString NrDokumentu;
    QDate DataUzyskaniaPrzychodu;
    int ZakupPaliwa = 0;
    int TaxFree = 0;
    Currency Wartosc;
    bool MP = false;
    // Per-rate amounts by column name (N23, V23, ... NDK); a rate not
    // listed is NULL. Used only when the VAT type is neither "Brak" nor
    // "Wiele pozycji VAT".
    QMap<QString, Currency> KwotyStawek;
    QDate DataPlatnosci;
    bool NieRozliczaj = false;
    int TypVAT = 0;
    bool Trojstronna = false;
    int IdPierwotnego = 0;
    bool Fiskalny = false;
    Currency Zaliczka;
    int StatusZaliczki = 0;
    int IdFryKoncowej = 0;
    bool Marza = false;
    Currency MarzaZakup;
    Currency MarzaSprzedaz;
    int CzyNota = 0;
    bool Art28Art100 = false;
    bool Uslugi = false;
    QString OpisUslugi;
    bool NieDrukujUwag = false;
    int SposobKsiegowaniaMarzy = 0;
    int IdDWRozliczajacego = 0;
    int Status = 0;
    bool NiePodlega24d = false;
    int RodzajKwotyRozrach = 0;
    int IdVAT150 = 0;
    bool NieDotyczyVAT150 = false;
};

// One amount box of the book columns (a book column number, or a lump-sum
// rate 1 to 6) as the form shows it.
struct PoleKolumny {
    int Numer = 0;
    Currency Kwota;
    bool Wlaczone = true;
};

// One VAT position, a child row of the entry.
struct PozycjaVAT {
    int Id = 0;                      // 0: the save draws one
    QString KodStawki;
    QMap<QString, Currency> KwotyStawek;   // N23, V23, ...; zero amounts are NULL
    int Kierunek = 0;
    int TypVAT = 0;
    int OdliczenieVAT = 0;
    int BezOdliczeniaTyp = 0;
    int Przeliczaj = 0;
    QDate DataNaliczeniaVAT;         // invalid: the entry's
    QDate MiesiacOdliczeniaVAT;      // invalid: the entry's
};

struct OpcjeZapisu {
    bool Nowy = true;                // adding (else editing)
    bool ZapisDoBufora = false;      // "Zapisz do bufora"
    bool OperacjeBezposrednie = true; // the right "RV.Fm.Op.KPiR.OperacjeBezposr"
    bool Historia = false;           // the history option of book entries
    int RodzajEwidencji = 1;         // 1 book, 2 rental, 3 lump sum
    bool NowyWzorKPiR = false;       // the 2007 layout in the working year

    // The column list: its index, the layout's shift, the number in the
    // item's text (book), and the amount boxes in the form's order.
    int IndeksKolumny = 0;
    int PrzesuniecieKolumn = 0;
    int NumerKolumnyZTekstu = 0;
    QList<PoleKolumny> Pola;
    bool Zaliczka = false;           // "Zaliczka" ticked: one column

    // VAT type: list index 0 is "Brak".
    int IndeksTypuVAT = 1;
    bool WielePozycjiVAT = false;
    int WariantVAT7 = 1;             // of the VAT type and deduction
    int IdRejestruVATWczytane = 0;
    int NrZapisuRejestru = 0;        // the register number loaded
    int NumerWpisany = 0;            // ENumer
    bool DataNaliczeniaZaznaczona = false; // cbDataNaliczeniaVAT
    bool MiesiacOdliczeniaOkreslony = false; // cbOkreslony

    // The receipt date of the cash method, set by the save when its box is
    // disabled.
    bool DataOtrzymaniaWylaczona = false;
    Currency PozostaloDoRozliczenia;
    QDate DataOstatniejSplaty;

    // Settlements.
    int TerminDni = 0;
    bool MaRozliczenia = false;      // the entry's settlements list is not empty
    int DecyzjaRozliczenia = 0;
    int IdDokumentuRozliczenia = 0;  // of the list's current row
    int IdRozrachunku = 0;           // 0: the list is at its end

    // A new entry's classification links (RV_KLASYFIKACJA_ZAPISU), written
    // with its row.
    QList<int> Klasyfikacje;

    // Two or more registers: the user's choice (0: none). Unset: none.
    WyborRejestruVAT WybierzRejestr;
    // A warning to show (no register matches); unset: not shown.
    std::function<void(const QString& tekst, const QString& tytul)> Ostrzez;

    // An edited row another user holds: the lock message after this long.
    int LimitBlokadySekund = 5;

    // For tests only: runs once every write of the save is done, before its
    // commit (a test kills the program there).
    std::function<void()> QX_TEST_PrzedZatwierdzeniem;
};

struct WynikZapisu {
    int Id = 0;
    int IdFirmy = 0;
    int IdRejestruVAT = 0;
    int NrKsiegi = 0;
    int NrRejestru = 0;
    int Kierunek = 0;
};

// The direction written and tested by the numbering.
int KierunekZapisu(const OpcjeZapisu& o, int idSamochodu);

// The variant (v) and the column the register is looked for with; v 0: no
// register.
struct WymaganiaRejestru {
    int Wariant = 0;
    int Kolumna = 0;
};
WymaganiaRejestru WymaganiaRejestruZapisu(const OpcjeZapisu& o, int idSamochodu);

// The book columns: (column or rate, amount) pairs, at most six.
QList<PoleKolumny> KolumnyZapisu(const OpcjeZapisu& o, int idSamochodu, Currency kwotaDoKsiegi, bool zaliczka);

// The message when no register matches, with its suffix after a change of
// the kind of records.
QString KomunikatBrakuRejestru(bool zmianaDzialalnosci);

// Saves the entry. Database errors and EMessOut reach the caller, the
// savepoint rolled back.
WynikZapisu ZapiszZapis(qx::db::Connection& c, const WierszZapisu& wiersz, const OpcjeZapisu& opcje);

// The settlements list of an entry as the form shows it: how many rows, and
// the first row with its financial document.
struct RozrachunkiZapisu {
    int Liczba = 0;
    int IdRozrachunku = 0;
    int IdDokumentu = 0;
};
RozrachunkiZapisu RozrachunkiZapisuZBazy(qx::db::Connection& c, int idZapisu);

// Inserts one VAT position of the entry (its parent's document data copied).
void ZapiszPozycjeVAT(qx::db::Connection& c, const WierszZapisu& rodzic, const WynikZapisu& zapisany,
                      const PozycjaVAT& p);

// The per-rate columns of RV_ZAPIS.
const QStringList& KolumnyStawek();

} // namespace qx::book
