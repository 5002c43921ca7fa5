// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace qx::db {
class Connection;
}

// What a register's print reads: the entries of one register in a period
// with their amounts per rate, and their sums per rate split into original
// and correcting documents (and, for input VAT, by deduction). The sales
// side (VAT due) takes the entries by their tax point, leaving out those
// without one; the purchase side by their deduction month.
namespace qx::vat {

struct TZakresRejestru {
    int IdRejestru = 0;
    int IdFirmy = 0;
    bool Bufor = false;      // the firm's buffered entries (ID_FIRMY negated)
    QDate Od, Do;            // both days included
    bool Sprzedaz = true;    // by tax point (VAT due) or by deduction month (input VAT)
};

// One rate column of a print: its list code ("23", "ZW"), label, and
// whether it has a VAT amount.
struct TKolumnaStawki {
    QString Kod;
    QString Opis;
    bool MaVAT = false;
};

struct TKwotyStawki {
    Currency Netto;
    Currency Vat;
};

struct TZapisRejestruVAT {
    qint64 Id = 0;
    int NrZapisu = 0;
    QDate DataWystawienia;
    QDate DataNaliczenia;
    QDate DataOdbioru;
    QDate MiesiacOdliczenia;
    QString NrDokumentu;
    QString Kontrahent;
    QString Adres;
    QString NIP;
    bool Korekta = false;
    int Odliczenie = 0;   // ODLICZENIE_VAT: 1 full, 2 proportional, 4 none
    Currency MarzaSprzedaz;   // a margin document's gross sale and purchase prices
    Currency MarzaZakup;
    std::vector<TKwotyStawki> Kwoty;   // by the columns of the read
    Currency NettoRazem() const;
    Currency VatRazem() const;
};

struct TZapisyRejestru {
    std::vector<TKolumnaStawki> Kolumny;
    std::vector<TZapisRejestruVAT> Zapisy;
};

// The rates a side of the register shows for a period starting on the
// date: 22/7/3 until 2010, 23/8/5 from 2011, 0 % and exempt always.
std::vector<TKolumnaStawki> StawkiOkresu(const QDate& od, bool sprzedaz);

// The entries in number order, with the period's rate columns and every
// other rate of the side that carries an amount in them.
TZapisyRejestru ZapisyRejestruVAT(qx::db::Connection& c, const TZakresRejestru& z);

// exec RV_RP_RejestrSprzedazy firm (negative: the buffer), start, end,
// register, cash method (0/1); exec RV_RP_RejestrZakupu firm, start, end,
// register. Dates as dates or 'yyyymmdd'. The rows are those of set 4 of
// RV_VAT_RejestrRaport for the signed register (the buffer by the negated
// firm), in print order (WierszeDruku), with Zbior 4 first: Zbior, ID,
// ParentID, Stawka, LPStawki, Sumuj, CzyKorekta, TypOdlicz, MaVAT,
// JakDrukowac, then Netto, VAT (sales) or NettoC, VATC, NettoP, VATP,
// NettoB, VATB (purchases) in 1/10000. The cash-method flag is checked as a
// whole number only: the sums go by the tax point either way (VAT due by
// payment is the current-period register's).
qx::db::Result RV_RP_RejestrSprzedazy(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_RP_RejestrZakupu(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::vat
