// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <span>

// The deduction registers: eight fixed trees, one per layout of the owner's
// advance form (and one of the lump-sum deductions). A node is a register
// (its identifier: version code (year * 100 + 1) * 10000 plus the number)
// or a group (-1). Nodes stand in pre-order; a node is addressed by its
// index in that order.
namespace qx::owners {

// The registers of the contributions an owner paid: social and health, of
// the general rules and of the lump sum (deducted from revenue).
inline constexpr int SpoleczneZasadOgolnych = 2001010035, ZdrowotneZasadOgolnych = 2001010052;
inline constexpr int SpoleczneRyczaltu = 2001011001, ZdrowotneRyczaltu = 2001011101;


inline constexpr int GrupaEwidencji = -1;

struct TWezelEwidencji {
    int Poziom;                       // 0 the root
    const char* Etykieta;             // UTF-8, as shown
    const char* CzerwoneZakonczenie;  // drawn in red after the label; "" none
    int IdEwidencji;                  // GrupaEwidencji for a group node
};

struct TDrzewoEwidencji {
    const char* Nazwa;                // "ProTree2007", ...
    int Rok;                          // the layout's year, for the newest label
    bool ZawijaEtykiety;
    std::span<const TWezelEwidencji> Wezly;
};

// The eight trees: ProTree200001, ProTree200101, ProTree200301,
// ProTree200501, ProTreeL2004, ProTree2007, ProTreeL2007, ProTreeR200101.
std::span<const TDrzewoEwidencji> DrzewaEwidencji();
// nullptr for an unknown name.
const TDrzewoEwidencji* DrzewoEwidencji(const QString& nazwa);

// The identifiers of the tree's nodes in pre-order.
QList<int> TabelaIdEwidencji(const TDrzewoEwidencji& drzewo);
// The identifier of the node at the pre-order index; -1 for a group node,
// an index outside the tree or an unknown tree.
int PobierzIdEwidencjiWezla(const QString& drzewo, int indeks);

// The label with its red ending, as one text.
QString PelnaEtykieta(const TWezelEwidencji& wezel);
// Every register with the label of the newest tree that holds it (the
// descriptions of RV_EWIDENCJA).
QMap<int, QString> OpisyEwidencji();

} // namespace qx::owners
