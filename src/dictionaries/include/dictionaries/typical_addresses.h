// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <vector>

// Typical addresses: stems of addresses (country to post office) with the
// tax office that serves them, offered while an address is typed.
namespace qx {

class TConnection;

inline constexpr int TypAdresuTypowego = 130;

// The seven parts typed so far; an empty part matches every entry.
struct CzesciAdresuTypowego {
    QString SymKraju, Wojewodztwo, Powiat, Gmina, Miejscowosc, KodPocztowy, Poczta;
};

struct AdresTypowy {
    qint64 Id = 0;
    CzesciAdresuTypowego Czesci;
    int IdUrzeduSkarbowego = 0;
};

// The active entries each of whose parts begins with the part given (the
// text as typed: %, _ and quotes are plain characters), counted up to
// `limit`: the quick list only tells none, one and more.
int PoliczAdresyTypowe(TConnection& c, const CzesciAdresuTypowego& wzorzec, int limit = 2);
// The first `limit` of them, in no particular order: the read stops at
// the limit instead of sorting every match.
std::vector<AdresTypowy> ZnajdzAdresyTypowe(TConnection& c, const CzesciAdresuTypowego& wzorzec,
                                            int limit = 100);
// One entry; Id 0 when there is none.
AdresTypowy PobierzAdresTypowy(TConnection& c, qint64 id);

// "DoFiltra" of the given entries set to 1 or 0.
void UstawAktywnoscAdresowTypowych(TConnection& c, const QList<qint64>& id, bool aktywne);

// RV_AdresyTypowe: the stems of the firm, owner, employee and office
// addresses that the table lacks (parts compared with NULL as empty), added
// active, in one transaction, each with the tax office its addresses name
// (0 when none or several). Stems with nothing but a country are left out.
void registerTypicalAddressProcedures();

} // namespace qx
