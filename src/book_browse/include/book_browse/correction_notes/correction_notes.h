// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// Correction notes of book and register entries: the notes of one entry
// (form type 88, table RV_NOTY_KORYGUJACE) and the list of all notes of the
// firm joined with their entries (list type 96, view RV_V_NOTYKORYGUJACE).
// The table's extra columns, its identity on PostgreSQL and the view are
// schema steps 840 and 841.
namespace qx::book_browse {

inline constexpr int TypNotyKorygujacej = 88;
inline constexpr int TypListyNotKorygujacych = 96;
// The numbering kind NK.
inline constexpr int RodzajNumeracjiNot = -9;
// The longest text of a note's memo.
inline constexpr int DlugoscTresciNoty = 500;

// The notes of one entry, read by the per-entry list (filtered on ID_ZAPISU).
QString ZrodloNotZapisu();
// The list window's source over the view.
QString ZrodloListyNot();
// The note form's statements, parameters named after the columns; the
// update is for ":parID" and leaves ID_Zapisu as it is.
QString DodanieNoty();
QString ZmianaNoty();

// The entry's KIERUNEK (1 sale or income, 2 purchase or cost), 0 when the
// entry is gone.
int KierunekZapisu(qx::db::Connection& c, int idZapisu);

// The numbering rules apply to purchase entries only.
inline bool NumeracjaDlaKierunku(int kierunek) { return kierunek == 2; }

// The eight slots of the report "NotaKorygujaca".
struct DaneWydrukuNoty {
    int IdNoty = 0;
    int IdFirmy = 0;
    QString Kontrahent;
    QString Adres;
    QString Nip;
    QString NumerFaktury;
    QDate DataFaktury;
    int Kierunek = 0;
};
QVariantList SlotyWydrukuNoty(const DaneWydrukuNoty& d);

// For the list window: the note's entry gives its date and direction.
// Without the entry both stay empty (0 for the direction).
DaneWydrukuNoty DaneWydrukuZListy(qx::db::Connection& c, int idNoty, int idFirmy, int idZapisu,
                                  const QString& kontrahent, const QString& adres, const QString& nip,
                                  const QString& numer);

} // namespace qx::book_browse
