// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The structure of a firm's VAT registers as a tree: variant, document
// kind, deduction mode and book link, with the leaf "Uzupełnij !!" wherever
// a combination has no register. Read-only; the window only shows it, and
// the declarations' check of the registers can ask whether it is complete.
namespace qx::vat {

// One register as the tree sees it.
struct TRejestr {
    int Id = 0;
    QString Nazwa;              // trimmed
    int Wariant = 0;            // NULL reads as 0
    int RodzajDokumentu = 0;    // 1 original, 2 correcting
    int Przeniesienie = 0;      // 1 sales, 2 goods, 4 costs
    int TrybOdliczenia = 0;     // 1 full, 2 proportional, 4 none
};

// Marks of a node (bits 0, 1, 2): bold, a combination held by more than one
// register (lime), a missing register (aqua).
inline constexpr int ZnacznikPogrubiony = 1;
inline constexpr int ZnacznikWielokrotny = 2;
inline constexpr int ZnacznikBrak = 4;
// Images: a register leaf, a variant or split node, a missing register.
inline constexpr int ObrazekRejestru = 0;
inline constexpr int ObrazekWezla = 1;
inline constexpr int ObrazekBraku = 2;

struct TWezelRejestrow {
    QString Tekst;
    int Znaczniki = 0;
    int Obrazek = ObrazekWezla;
    int IdRejestru = 0;   // register leaves only
    QList<TWezelRejestrow> Dzieci;
};

inline const QString TekstBrakujacegoRejestru = QStringLiteral("Uzupełnij !!");

// The firm's registers in the order of their identifiers.
QList<TRejestr> WczytajRejestryDrzewa(qx::db::Connection& polaczenie, int idFirmy);

// The five variant nodes (1-5) with their subtrees; registers of another
// variant are not shown. rodzajEwidencji: the firm's kind of records in the
// year of its working month (1 book, 2 rental, 3 lump sum) decides the goods
// and costs splits of variants 2 and 5.
QList<TWezelRejestrow> ZbudujDrzewoRejestrow(const QList<TRejestr>& rejestry, int rodzajEwidencji);

// No "Uzupełnij !!" anywhere.
bool DrzewoRejestrowKompletne(const QList<TWezelRejestrow>& drzewo);

// One line per node, two blanks of indent per level, the text, then " #"
// and the image, then the marks in braces ("b" bold, "w" lime, "u" aqua)
// when there are any.
QString ZrzutDrzewaRejestrow(const QList<TWezelRejestrow>& drzewo);

} // namespace qx::vat
