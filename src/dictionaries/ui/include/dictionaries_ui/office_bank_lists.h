// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <vector>

// What the dictionary windows of offices, banks, accounts, currencies and
// countries share.
class QLineEdit;
class QWidget;

namespace qx {

class TQXDBGrid;
class TFBrowser;
class TFFormatka;

namespace dictionaries_ui {

// A shown column of a list: the result column, its caption and width (0:
// automatic). The grid shows these in this order and hides the rest (the
// key among them).
struct KolumnaListy {
    QString kolumna;
    QString podpis;
    int szerokosc = 0;
};
void UstawKolumnyListy(TQXDBGrid* siatka, const std::vector<KolumnaListy>& kolumny);

// A list window's name, caption, SQL parts and columns.
struct OpisListy {
    QString obiekt;
    QString tytul;
    QString zrodlo;
    QString kolejnosc;
    QString klucz;
    std::vector<KolumnaListy> kolumny;
};
void UstawListe(TFBrowser& okno, const OpisListy& opis);
// A list that only shows and picks: no add, edit or delete.
void UkryjEdycje(TFBrowser& okno);

// Runs a click's work the way every handler does: a refusal is shown, any
// other exception goes to the application's handler.
void Wykonaj(const std::function<void()>& praca);

inline constexpr int TypBanku = 2;

// The header's label of a card, with the shown value placed after it.
void UstawEtykieteNaglowka(TFFormatka* karta, const QString& tekst);

// A one-line text field of the given length.
QLineEdit* PoleTekstowe(QWidget* rodzic, int dlugosc);

// The open lists of linked documents read again when next shown.
void OdswiezDokumentyPowiazane();

} // namespace dictionaries_ui
} // namespace qx
