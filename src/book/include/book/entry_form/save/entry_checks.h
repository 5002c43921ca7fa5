// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks an entry passes before it is saved, over the values the form
// shows, without widgets: the first refusal in their fixed order, with the
// tab and control the form activates. Questions go to the caller; a No
// refuses with an empty text. What the checks read of the database (the
// kind of records of the booking year, a duplicate number, a register for
// goods and costs, the corrected document) comes in with the values;
// WczytajDaneSprawdzen (entry_check_reads.h) reads it.
#include "book/entry_form/marks/entry_marks.h"
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace qx::book {

inline const QString ZakladkaPodstawowe = QStringLiteral("&Podstawowe");
inline const QString ZakladkaKolumny = QStringLiteral("&Kolumny");
inline const QString ZakladkaRejestrVAT = QStringLiteral("&Rejestr VAT");

struct StanSprawdzen {
    bool Nowy = true;
    int RodzajEwidencji = 1;           // of the working year: 1 book, 2 rental, 3 lump sum
    int RodzajEwidencjiRokuZapisu = 1; // of the booking date's year
    int Kierunek = 1;
    bool MetodaKasowa = false;
    int IdKontrahenta = 0;             // from the card index; 0: none
    bool KontrahentUE = false;
    QString TypKontrahenta = QStringLiteral("K");
    bool NieRozliczaj = false;
    int IdFakturyKoncowej = 0;
    bool Zaliczka = false;
    bool FakturaKoncowa = false;
    // An art. 24d consequence entry whose amount no longer matches its
    // posted internal document.
    bool KwotaRoznaOdDowoduWewnetrznego = false;
    // A lump-sum firm's revenue of the year with this entry against the
    // 4 000 EUR limit (CzyPrzekroczono4000EUR): L, the year's sum S.
    Limit4000EUR Przekroczono4000EUR;
    double PiataStawkaRyczaltu = 0;    // of the firm, in percent

    QDate DataZapisu, DataZapisuWczytana;
    QDate DataNaliczeniaVAT, DataNaliczeniaVATWczytana;
    QDate DataOtrzymania, DataOtrzymaniaWczytana;
    int IndeksMiesiacaOdliczenia = 0;  // months after the receipt date's month
    QDate MiesiacOdliczeniaWczytany;
    // First days of the locked months; empty with "RV.Narz.EdyOkrZablok".
    QList<QDate> ZablokowaneMiesiace;

    int IndeksTypuVAT = 1;             // 0 "Brak"
    int KodTypuVAT = 1;
    bool ListaKolumnWidoczna = true;
    bool KolumnaWybrana = true;
    bool StawkaWidoczna = true;
    bool StawkaWybrana = true;
    int IndeksKolumny = 0;
    int PrzesuniecieKolumn = 0;
    bool KolumnyWidoczne = false;      // the tab "&Kolumny"
    bool Pobieraj = false;
    Currency PozostaloDoRozdzielenia;
    Currency SumaKolumn;
    Currency WartoscDoRozliczenia;
    Currency KwotaDoKsiegi;
    bool Panel0EWidoczny = false;
    bool KwotaGlownaWlaczona = true;   // EKwota2

    // Purchase of goods and costs in one entry.
    bool PlatnikVAT = true;
    Currency EK10, EK11, EK12, EK14;
    bool JestRejestrTowarowIKosztow = true;

    // Settlements of an edited entry.
    int Rozrachunkow = 0;
    bool Powiazanie24d = false;
    int TerminPlatnosci = 0, TerminPlatnosciWczytany = 0;
    int KierunekWczytany = 1, TypVATWczytany = 1;
    Currency WartoscWczytana, WartoscDokumentuWczytana;
    QString TypKontrahentaWczytany = QStringLiteral("K");
    int IdKontrahentaWczytane = 0;
    QDate DataPlatnosci, DataPlatnosciWczytana;

    int RokRoboczy = 0, MiesiacRoboczy = 0;
    QString NrDokumentu;
    bool UslugiZaznaczone = false;     // visible and ticked
    QString OpisUslugi;
    // Another booked entry with the number: its id (negative: a sales
    // statement) and booking date.
    std::optional<std::pair<int, QDate>> Dubel;
    bool NieSprawdzajDubli = false;
    bool MP = false;
    // The corrected document found by its number: 0 none looked for, -1 a
    // typed number found nothing, -2 two or more.
    int IdPierwotnego = 0;
};

struct OdmowaZapisu {
    QString Tekst;                     // empty: the answer No
    QString Zakladka;
    QString Kontrolka;
};

struct PytaniaSprawdzen {
    // Yes/No; unset answers No.
    std::function<bool(const QString& tekst)> Pytaj;
    // A settlement decision box (titles as given): 2 " &Anuluj ", 1 "  &Usuń  ",
    // 6 " A&ktualizuj "; unset answers 2.
    std::function<int(const QString& tytul, const QString& tekst, bool zAktualizacja)> Decyzja;
};

// The lump-sum split a Yes to the 4 000 EUR question makes: the item the
// column list selects, the rates tab, and the two rate boxes when the year
// had not reached the limit yet.
struct Podzial4000EUR {
    int IndeksKolumny = 0;
    QString Kolumna;
    bool KolumnyWidoczne = false;
    std::optional<Currency> EK7, EK12;
};

struct WynikSprawdzen {
    std::optional<OdmowaZapisu> Odmowa;   // none: the form closes and saves
    int DecyzjaRozliczenia = 0;
    bool NieRozliczaj = false;            // check 16 may tick it
    bool Zaliczka = false;                // check 7's No ticks it again
    std::optional<Podzial4000EUR> Podzial;
    bool KasujKorekte = false;            // no VAT: no correction, no corrected number
    std::optional<int> IdPierwotnego;     // what the form stores after the lookup
};

// Runs the checks in order; stops at the first refusal.
WynikSprawdzen SprawdzPrzedZapisem(const StanSprawdzen& s, const PytaniaSprawdzen& p);

// The save button: the checks, then the save when they pass. A refusal
// keeps the form open (false); an error other than a refusal keeps it open
// too and saves nothing, handed to the error handler (or rethrown without
// one).
bool SprawdzIZapisz(const std::function<WynikSprawdzen()>& sprawdz, const std::function<void(const WynikSprawdzen&)>& zapisz,
                    const std::function<void(const OdmowaZapisu&)>& pokaz,
                    const std::function<void(std::exception_ptr)>& obsluzBlad);

} // namespace qx::book
