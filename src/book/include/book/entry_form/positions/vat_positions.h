// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Poz&ycje VAT" tab of the book-entry form as services: the positions
// of an entry (child rows of RV_ZAPIS read through RV_V_DOKUMENTY_PODRZEDNE),
// the amounts the form derives from them, the locks they put on the entry,
// the checks and parameters of "&Dodaj"/"&Popraw", and "Kwota do
// rozrachunków". Every read runs on the caller's connection, so the form
// sees the positions it wrote inside the opener's transaction. Amounts are
// exact; a failed read counts as no positions.
#include "core/common/currency.h"
#include "vat/entries/positions.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::book {

// The grid: nine titles, and the view's column of each title.
const QStringList& TytulyKolumnPozycjiVAT();
const QStringList& KolumnyPozycjiVAT();

// One row of the grid (the view's columns).
struct WierszPozycjiVAT {
    int Id = 0;
    int NrRejestru = 0;          // "Nr w rej.VAT"
    QDate DataVAT;               // "Data VAT"
    QString TypVAT;              // "Typ VAT"
    Currency Netto;              // "Netto"
    Currency Vat;                // "VAT"
    QString Odliczenie;          // "Odliczenie"
    QString RejestrVAT;          // "Rej VAT"
    Currency KwotaDoPD;          // "Kwota do PD"
    Currency DoRozrachunku;      // "Do rozrach" (WARTOSC)
    int KodTypuVAT = 0;
    int IdSamochodu = 0;
};

// The positions of the entry, by ID.
QList<WierszPozycjiVAT> PozycjeVATZapisu(qx::db::Connection& c, int idZapisu);

// The positions' ids joined with commas ("" for none), for the per-rate
// summary frame.
QString IdPozycjiVAT(qx::db::Connection& c, int idZapisu);

// "Kwota do podatku dochodowego": the sum of what the positions carry to
// the entry (it is also the entry's book amount); 0 unless "Wiele pozycji
// VAT".
Currency PrzeliczKwoteZalezna(qx::db::Connection& c, int idZapisu, bool wielePozycji);
// The id of a new entry drawn when its first position is added, so that the
// position can name its parent before the entry is saved; drawn on the
// form's connection inside its transaction, so a cancelled form gives it back.
int ZarezerwujIdZapisu(qx::db::Connection& c);

// "Kwota do rozrachunków": the positions' amounts to settle; 0 unless
// "Wiele pozycji VAT".
Currency PrzeliczKwoteRozrachunkow(qx::db::Connection& c, int idZapisu, bool wielePozycji);

// The settlement kind of the positions: one distinct kind gives it, none
// gives 0, two or more give 2 ("Inna").
int RodzajKwotyRozrachunkuPozycji(qx::db::Connection& c, int idZapisu);

// The column a position is added to.
struct KolumnaZapisuDlaPozycji {
    int RodzajEwidencji = 1;     // 1 book, 2 rental, 3 lump sum
    int IndeksKolumny = -1;      // item index of the column list
    int PrzesuniecieKolumn = 0;
    QString TekstKolumny;
    Currency KwotaK10;           // EK10 of "Zakup - wiele kolumn"
};
int KolumnaDlaPozycji(const KolumnaZapisuDlaPozycji& k);

// What "&Dodaj" refuses with before it opens the register form: the text
// (caption "Informacja"), then "&Podstawowe" shows and the column list gets
// the focus. Lump-sum firms pass.
struct OdmowaPozycji {
    QString Tekst;
    QString Tytul = QStringLiteral("Informacja");
};
std::optional<OdmowaPozycji> SprawdzDodaniePozycji(const KolumnaZapisuDlaPozycji& k);

// The sale (1) or purchase (2) direction the register form reads when it
// opens for a position.
using qx::vat::KierunekPozycjiVAT;
using qx::vat::UstawKierunekPozycjiVAT;

// The parameters handed to the register form (object type 102) for a
// position of this entry, added to the program's parameter list.
struct ParametryPozycjiVAT {
    int IdKontrahenta = 0;
    int IdPierwotnego = 0;
    QString NumerDowodu;
    int IdZapisu = 0;
    int Kolumna = 0;             // KolumnaDlaPozycji
    bool Fiskalny = false;
    bool Korekta = false;
    QString NumerPierwotnego;
    QDate DataWystawienia;
    QDate DataOtrzymania;
    QDate DataSprzedazy;         // the booking date
    bool FakturaMP = false;
    bool Marza = false;
    int PoprzedniTypVAT = 0;     // TypVATPozycji
    bool NieRozliczaj = false;
};
void PrzekazParametryPozycji(const ParametryPozycjiVAT& p);

// What the positions lock on the form (the grid has rows) or unlock.
struct BlokadyPozycjiVAT {
    bool TypVATDostepny = true;
    QString PodpowiedzTypuVAT;
    bool InfoTypVAT = false;
    bool KolumnaDostepna = true;
    QString PodpowiedzKolumny;
    bool InfoKsiega = false;
    bool ZdarzenieDostepne = true;
    bool InfoZdarzenie = false;
    bool Dokument2Dostepny = true;   // GDokument2
    bool PoprawDostepne = false;
    bool UsunDostepne = false;
};
BlokadyPozycjiVAT BlokadyPozycji(bool maWiersze, int rodzajEwidencji);

// The two lines (text, heading) of the three info buttons.
enum class InfoPozycji { TypVAT, Ksiega, Zdarzenie };
QStringList TekstInfoPozycji(InfoPozycji i);

// "Kwota do rozrachunków" on "&Podstawowe": 0 "Netto", 1 "Brutto", 2 "Inna".
struct ZrodlaKwotyRozrachunku {
    Currency NettoRazem;
    Currency BruttoRazem;
    Currency SprzedazBruttoMarzy;
    Currency BruttoLiniiGlownej;
    Currency Kwota2;
    Currency KwotaRozrachunkow;
    bool Marza = false;
    bool ZakladkaVATWidoczna = false;
    bool LiniaGlownaWidoczna = false;
};
struct KwotaRozrachunku {
    Currency Wartosc;            // EWartoscDokumentu
    bool WartoscDostepna = false; // only for "Inna"
};
KwotaRozrachunku WartoscDokumentu(int rodzaj, const ZrodlaKwotyRozrachunku& z);
// The default kind by VAT type: "Netto" for 5 to 7, "Inna" for 10,
// "Brutto" else; applied only when the form is prepared or adds.
int DomyslnyRodzajKwotyRozrachunku(int typVAT);

// The car label of "Samochód": make and registration number, "" for none.
QString OpisSamochodu(qx::db::Connection& c, int idSamochodu);

} // namespace qx::book
