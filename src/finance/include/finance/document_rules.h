// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of the financial-document form that need no screen: the preset
// record through which other windows open it filled, its kind list, the
// tax transfer string and the checks of its OK.
namespace qx::finance {

// What a caller hands the form for a new document. A caller fills a fresh
// record (NowyDokumentFinansowy = {} first); the form takes it whole when
// it opens and leaves a fresh one behind, so nothing of one caller reaches
// the next document.
struct TNowyDokumentFinansowy {
    QString TypPlatnika;              // "K", "U", "P" or "W"
    int IdPlatnika = 0;               // -1 for a sales-invoice statement
    QString RachunekUrzedu;           // appended to "U" for an office's default account
    Currency Kwota;
    QString Opis;
    QString Tytulem;
    QDate Data;                       // invalid: today
    QString CiagPodatkowy;
    int IdTypu = 0;                   // 0 none
    QList<int> ZapisyDoRozliczenia;
    bool StalaListaTypow = false;     // keep the list to one direction
    bool ZPoziomuRejestru = false;    // settle at register level
    QString KontekstWyboru;           // "PIT", "PIT4", "PIT28", "Rachunki" or empty
};
extern TNowyDokumentFinansowy NowyDokumentFinansowy;
// The form's take: the record as the caller left it, reset whole.
TNowyDokumentFinansowy WezNowyDokumentFinansowy();

// The print check box: its state when the last document was saved, and its
// remembered states for new and edited documents (user ini, "Inne").
extern bool DF_DrukujPoDodaniu;
extern bool DF_DrukujPoAktualizacji;
// Set by the settlement when its first entry comes from a sales-invoice
// statement; cleared by every save, left by a cancel.
extern bool DF_ZeZestawienia;
bool DF_Drukuj();
void UstawDF_Drukuj(bool drukuj);

// The form's kind list: mode 0 both directions (ten kinds), 1 incoming
// only, 2 outgoing only; Pozycja -1 when no kind is chosen.
struct TListaTypow {
    int Tryb = 0;
    int Pozycja = -1;

    QStringList Podpisy() const;
    // Refills for the mode, keeping the chosen kind's place.
    void UstawListeTypow(int tryb);
    int PobierzTypDokumentu() const;
    void UstawTypDokumentu(int idTypu);
    // The mode a preset kind restricts the list to.
    static int TrybDlaTypu(int idTypu);
};

// The tax transfer fields, 49 characters when built.
struct TCiagPodatkowy {
    QString NIP;
    QString Typ = QStringLiteral("N");
    QString Rok = QStringLiteral("01");
    QString TypOkresu = QStringLiteral("M");
    QString NrOkresu = QStringLiteral("01");
    QString NrOkresu2;
    QString Symbol = QStringLiteral("VAT7");
    QString Identyfikacja;

    // Each field left-aligned in its width, none cut; a NIP, REGON or
    // PESEL by its digits.
    QString Zbuduj() const;
    // A text of exactly 49 characters split at the fields and trimmed;
    // anything else gives the stored defaults.
    static TCiagPodatkowy Wczytaj(const QString& tekst);
    // A new document's fields: the working month's year and month.
    static TCiagPodatkowy NaMiesiac(const QDate& miesiac);
};
// The form symbols whose NIP is the owner's, not the firm's.
bool SymbolUdzialowca(const QString& symbol);

// What the form's OK checks, in its order.
struct TDaneDoSprawdzenia {
    int IdFirmy = 0;
    QDate StaraData;
    QDate Data;
    Currency Kwota;
    QString NazwaPlatnika;
    QString Tytulem;
    int IdTypu = 0;
    int IdRachunku = 0;
    QString RachunekPlatnika;
    bool ZeZestawienia = false;
};
enum class WynikSprawdzenia { Dobrze, Blokada, Kwota, Odbiorca, Tytul, Typ, RachunekFirmy, RachunekOdbiorcy };
// The first check that fails; the locked months (of the old and the new
// date) come first and ask the database.
struct TWynikSprawdzenia {
    WynikSprawdzenia Wynik = WynikSprawdzenia::Dobrze;
    QString Komunikat;
};
TWynikSprawdzenia SprawdzDokument(const TDaneDoSprawdzenia& d);

} // namespace qx::finance
