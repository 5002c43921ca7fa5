// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"

#include <QList>
#include <QString>
#include <QVariant>

// The rules of the result trees that need no widget: the column kinds, the
// float-format patterns of amount columns, the zero test of a cell, the
// fixed-width print line of a tree row and the check-column states.
namespace qx {

enum class WyrownanieKolumny { Lewo = 0, Prawo = 1, Srodek = 2 };

struct FormatKolumny {
    WyrownanieKolumny Wyrownanie = WyrownanieKolumny::Lewo;
    int MinimalnaSzerokosc = 0;   // pixels
    bool TylkoDoOdczytu = true;
};

// Column kind codes: 0 text, 1 amount, 2 date, 3 text, 4 yes/no mark,
// 5 whole number. A code outside 0-5 reads as text.
enum KodKolumny { KolumnaTekst = 0, KolumnaKwota = 1, KolumnaData = 2, KolumnaTekst2 = 3,
                  KolumnaZnacznik = 4, KolumnaLiczba = 5 };
const FormatKolumny& FormatyKolumn(int kod);

// A float-format pattern such as "# ##0.00", "# ### ##0.00" or "0": as many
// decimals as placeholders after the ".", digits grouped by three with the
// program's thousands separator when the whole part holds a blank or ",".
// Amounts are exact; a pattern asking for more than 4 decimals gives 4.
QString FormatujWgWzorca(Currency wartosc, const QString& wzorzec);
QString FormatujWgWzorca(double wartosc, const QString& wzorzec);

// An amount column's value as the program keeps money: whole units of
// 1/10000 (an integer, or a number text of one); NULL is 0.
Currency KwotaZWartosci(const QVariant& wartosc);

// Zero under the pattern, trimmed ("0,00" for "# ##0.00").
QString TekstZera(const QString& wzorzec);
// The trimmed cell is empty or the zero text of the pattern.
bool KomorkaPustaLubZerowa(const QString& komorka, const QString& wzorzec);

// One cell of a print line: its text and its width in characters: right
// aligned in the width, left aligned for a negative width, left out for 0.
struct KomorkaLinii {
    QString Tekst;
    int Szerokosc = 0;
};
// The cells side by side; a text longer than its width is never cut.
QString LiniaStalejSzerokosci(const QList<KomorkaLinii>& komorki);

// A check column's cell: "1"/"True" checked, "0"/"False"/"" unchecked,
// "2" mixed, anything else none of these.
enum class StanZaznaczenia { Zaznaczony, Niezaznaczony, Mieszany, Inny };
StanZaznaczenia StanKomorki(const QString& tekst);

} // namespace qx
