// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The firm card's work without a screen: its checks before a save in their
// order, the dated VAT settlement modes, the carry-over months, the
// responsible persons and the year's kind of records. Every read and write
// goes on the connection of the card's command, inside its transaction, so
// rows the card wrote are seen and a cancelled card leaves nothing.
namespace qx::firms {

// The hot letters of the card's pages (the letter its node underlines).
namespace Strona {
constexpr char16_t DaneOgolne = u'o';
constexpr char16_t Rejestracyjne = u'r';
constexpr char16_t Adresowe = u'a';
constexpr char16_t Rachunki = u'b';
constexpr char16_t Przeniesienie = u'i';
constexpr char16_t Dokumentacja = u'c';
constexpr char16_t Udzialy = u'U';
constexpr char16_t Remanenty = u'm';
constexpr char16_t Odpowiedzialni = u'P';
constexpr char16_t Historia = u'H';
constexpr char16_t Uwagi = u'g';
constexpr char16_t RodzajDzialalnosci = u'n';
constexpr char16_t UstawieniaEwidencji = u's';
constexpr char16_t Deklaracje = u'D';
constexpr char16_t Elektroniczne = u'l';
constexpr char16_t VAT = u'V';
constexpr char16_t RozliczanieVAT = u'T';
constexpr char16_t VATUE = u'E';
constexpr char16_t StawkiVAT = u'k';
constexpr char16_t ZUS = u'Z';
} // namespace Strona

// What the checks of "Zapisz" read from the card.
struct StanKartyFirmy {
    int IdFirmy = 0;
    QDate DataRozpoczecia;
    int Ksiega2007 = -1;         // -1 grey (undecided), 0 old, 1 new
    int RokAktualny = 0;         // the year typed on "Ustawienia ewidencji"
    QString NazwaKrotka;
    QString NazwaPelna;
    QString NIP;
    bool MaAdres = false;        // the address grid has a row
    int TrybNumeracji = -1;      // 1 monthly, 2 yearly, -1 none chosen
    int RodzajEwidencji = -1;    // the hidden kind: 1 book, 2 rental, 3 lump sum
    bool PlatnikVAT = false;
    bool StawkiWybrane = true;   // the rates page's check
};

// A refusal: the page to show and the control to focus (its object name);
// an empty message stops the save without a message box.
struct OdmowaKarty {
    bool Odmowa = false;
    QString Komunikat;
    char16_t Strona = 0;
    QString Kontrolka;
};

// The checks in the card's order. A start of activity after 15 March 2007
// sets Ksiega2007 to 1 before anything else. The within-a-year question of
// the VAT modes and the NIP question of a VAT payer go through the message
// presenter; a declined question is a refusal without a message.
OdmowaKarty SprawdzKarteFirmy(qx::db::Connection& c, StanKartyFirmy& stan);

// One dated VAT settlement mode (HistoriaMP).
struct TrybRozliczeniaVAT {
    QDate Od;
    bool MalyPodatnik = false;
    bool Kwartalny = false;
};
// The firm's rows by date; a failed read gives none.
std::vector<TrybRozliczeniaVAT> TrybyRozliczeniaVAT(qx::db::Connection& c, int idFirmy);
// The sequence check of the card's step 10, with its question.
OdmowaKarty SprawdzTrybyRozliczeniaVAT(const std::vector<TrybRozliczeniaVAT>& tryby);
// The list's second column: "Mały podatnik" (11), "Kwartalne" (10), else
// "Miesięczne" (code = small taxpayer + 10 × quarterly).
QString OpisTrybuRozliczeniaVAT(int kod);
// The VAT-UE list's second column for the stored flag.
QString OpisTrybuVATUE(const QVariant& miesieczne);

// The firm has a kinds row up to the year.
bool JestRodzajDoRoku(qx::db::Connection& c, int idFirmy, int rok);
// The firm has book entries dated in the year or later (the buffer, kept
// under the negated firm, does not count). A failed read is no entry.
bool SaZapisyOdRoku(qx::db::Connection& c, int idFirmy, int rok);

// The carry-over page: the year and the months that can be typed.
struct MiesiacePrzeniesienia {
    int Rok = 0;
    int Pierwszy = 0;                 // F: the first carry-over month index
    int Wejscie = 0;                  // L: the program-entry month index
    std::array<bool, 12> Dostepny{};  // frame i (month i + 1) takes amounts
    bool Widoczna = false;            // the node and page are shown
};
MiesiacePrzeniesienia UstalMiesiacePrzeniesienia(const QDate& rozpoczecie, const QDate& wejscie);
// The page's heading for the kind of records of its year (-1: none).
QString NaglowekPrzeniesienia(int rok, int rodzaj);
// The column captions over the month frames and their distances from the
// first frame's left edge.
QList<QPair<QString, int>> NaglowkiKolumnPrzeniesienia(int rodzaj);
// "I" ... "XII".
QString MiesiacRzymski(int indeks);
// The start-number label of the kind.
QString EtykietaNumeruStartowego(int rodzaj);

// Responsible persons: scope 1 book, 2 VAT, 3 fixed assets, 4 payroll,
// 5 e-declaration signer, 6 approver.
constexpr int LiczbaZakresow = 6;
struct Odpowiedzialny {
    int IdUzytkownika = 0;
    QString Opis;   // surname, first name and [login]
};
// The user's description; nullopt when there is no such user.
std::optional<QString> OpisUzytkownika(qx::db::Connection& c, int idUzytkownika);
std::array<Odpowiedzialny, LiczbaZakresow> WczytajOdpowiedzialnych(qx::db::Connection& c, int idFirmy);
// Replaces the firm's rows: one per scope with a user (index 0 = scope 1).
void ZapiszOdpowiedzialnych(qx::db::Connection& c, int idFirmy, const std::array<int, LiczbaZakresow>& uzytkownicy);

// The representing owner: the owners holding shares in the firm's latest
// inventory up to the end of the month of the date.
QList<int> WlascicieleDoReprezentacji(qx::db::Connection& c, int idFirmy, const QDate& dzien);
QString NazwaUdzialowca(qx::db::Connection& c, int idUdzialowca);

// The shares grid's inventory while "Pokaż tylko bieżące" is ticked: the
// firm's latest inventory dated up to the first day of the month; 0 none.
int BiezacyRemanent(qx::db::Connection& c, int idFirmy, const QDate& pierwszyDzien);

// Copies the seat address's columns into the firm's documentation places
// made from it (TYP_ADRESU 'R', ID_URZEDU_SKARBOWEGO = minus the seat).
void KopiujAdresSiedzibyDoDokumentacji(qx::db::Connection& c, int idFirmy, int idSiedziby);

// The firm's address filter of the three kind boxes (never documentation
// places): the kinds as bound values.
QStringList TypyAdresow(bool dzialalnosci, bool siedziby, bool korespondencji);

// What the card runs after a save for subsystems built later; unset hooks
// do nothing.
struct TUslugiKartyFirmy {
    // Recomputes the art. 24d amounts and dates of the firm's entries.
    std::function<void(int idFirmy)> AktualizujOperacje24d;
};
extern TUslugiKartyFirmy UslugiKartyFirmy;

// After the save of the edited firm: RV_24D_PREPARE_ForFirma when the art.
// 24d month changed (errors ignored, skipped when no subsystem registers
// it), then the recomputation when the on-the-fly update was switched on.
void PoZapisieFirmy24d(qx::db::Connection& c, int idFirmy, bool miesiacZmieniony, bool wlaczonoNaBiezaco);

// The card's messages.
QString KomunikatKsiegi2007();
QString TekstInformacjiDlaPoczatkujacych();

} // namespace qx::firms
