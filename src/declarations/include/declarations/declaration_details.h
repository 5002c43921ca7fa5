// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

namespace qx::db {
class Connection;
}

// The amounts of the declaration details lists (types 89-92): the rows of
// RV_D_SZCZEGOLY (declaration, column, amount in 1/10000), filled from a
// declaration's field values through the mapping its form module gives
// (field -> column of the view RV_D_PRZEGLADARKA), which pivots them.
namespace qx::declarations {

// The mapping of a template's name (NAZWAWZORCA); the program registers one
// for each form module it ships (registerDetailsProcedures).
void ZarejestrujKolumnySzczegolow(const QString& nazwaWzorca, QMap<QString, QString> poleKolumna);
QMap<QString, QString> KolumnySzczegolow(const QString& nazwaWzorca);

// The rows of one declaration anew (the procedure RV_D_Transformuj that
// the save runs). A value that is not an amount as the formatter writes it
// is left out.
void TransformujDeklaracje(qx::db::Connection& c, int idDeklaracji);

// The procedure RV_D_TransformAll (type, owner): every declaration of a
// template of the type and of the owner or firm.
void TransformujWszystkie(qx::db::Connection& c, int typ, int idWlasciciela);

// The details list's kind (1, 3, 4, 22): its declaration types, its object
// type, whether its owner is the current owner (not the firm), its select
// list and its column set (caption, column, hint; the three common columns
// first).
struct TKolumnaSzczegolow {
    QString Podpis;
    QString Kolumna;
    QString Podpowiedz;
};
struct TRodzajSzczegolow {
    int Rodzaj = 0;
    int TypObiektu = 0;
    QList<int> Typy;
    bool Udzialowca = false;
    QStringList Wybor;
    QList<TKolumnaSzczegolow> Kolumny;
    bool ZOkresemDo = true;
};
// Nullptr for an unknown kind.
const TRodzajSzczegolow* RodzajSzczegolow(int rodzaj);

// The one-time transformation of a firm (firma true; types 3, 4, 22, 23,
// 24) or an owner (1, 9) with its mark row, in one transaction; nothing
// when the mark exists. True when it ran.
bool TransformujDeklaracjeWlasciciela(qx::db::Connection& c, bool firma, int idWlasciciela);

void registerDetailsProcedures();

} // namespace qx::declarations
