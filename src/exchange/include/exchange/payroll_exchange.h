// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QList>
#include <QString>
#include <array>

// The payroll program's exchange list (RULEN_PELTO in its database): what
// this program shows of an item and the only two columns it writes there.
namespace qx::db {
class Connection;
}

namespace qx::exchange {

inline const char* const ZrodloListyRulena =
    "select RULEN_PELTO.ID as ID, KO.Opis O1, TypWlasciciela, NazwaWlasciciela, IDWlasciciela, NazwaObiektu, "
    "NazwaZleceniobiorcy, Kwota, DataOkresu, DataWyplaty, RULEN_PELTO.Opis O2, SK.Opis St_Pelto, SG.Opis St_Rulen, "
    "IDZapisuPelto, IDZapisuRulen, DataStatusuPelto, DataStatusuRulen, UwagiPelto, UwagiRulen, HostName, "
    "OstatniaZmiana, IDZapisuRulen2, Konfiguracja from RULEN_PELTO "
    "left join RULEN_PELTO_STATUSY SK on SK.IDStatusu = COALESCE(StatusPelto, 0) "
    "left join RULEN_PELTO_STATUSY SG on SG.IDStatusu = COALESCE(StatusRulen, 0) "
    "left join RULEN_PELTO_OBIEKTY KO on KO.TypObiektu = COALESCE(RULEN_PELTO.TypObiektu, '')";

// The composition one component a line: " + " and " - " begin new lines,
// empty lines dropped.
QString SkladnikiPozycji(const QString& konfiguracja);

struct TKodStatusu {
    int Id = 0;
    QString Opis;
    bool Rulen = false;
    bool Pelto = false;
    QString Tekst() const { return QString::number(Id) + QStringLiteral(" - ") + Opis; }
};
// The status codes of this program's database, in code order.
QList<TKodStatusu> KodyStatusow(qx::db::Connection& c);

// The picker's tree of this side's codes: a code of another hundred than
// the group before starts a group, one of the same hundred goes under it.
struct TGrupaKodow {
    TKodStatusu Kod;
    QList<TKodStatusu> Podrzedne;
};
QList<TGrupaKodow> GrupyKodow(const QList<TKodStatusu>& kody);

// This program's name of the item's owner (a firm by "F", else an owner)
// found by the NIP without dashes; empty when there is none.
QString NazwaWlasciciela(qx::db::Connection& c, bool firma, const QString& nip);
// The description of the item's object type; empty when unknown.
QString NazwaObiektu(qx::db::Connection& c, const QString& typObiektu);

// Writes this program's remarks and status of the item, under its row lock
// on the payroll connection; nothing else of the row changes.
void ZapiszPozycjeRulena(qx::db::Connection& rulen, int id, const QString& uwagi, int status);

// The import tree's branches: "Listy płac", "Lista umów" and "Rachunki
// umów-zleceń" (under "Wynagrodzenia"), and "Rozliczenie ZUS", taking the
// items of object types LP, LU, RU and ZUS.
inline constexpr std::array<const char*, 4> GalezieImportuRulena{"Listy płac", "Lista umów", "Rachunki umów-zleceń",
                                                                 "Rozliczenie ZUS"};
struct TPozycjaImportuRulena {
    int Id = 0;
    QString Opis;
    Currency Kwota;
    bool DoZaksiegowania = false;   // this program has set no status yet
};
using TDrzewoImportuRulena = std::array<QList<TPozycjaImportuRulena>, 4>;
// The items of the firm (owner kind "F", its NIP matched without dashes) by
// branch, in the order of their identifiers.
TDrzewoImportuRulena DrzewoImportuRulena(qx::db::Connection& rulen, const QString& nipFirmy);

} // namespace qx::exchange
