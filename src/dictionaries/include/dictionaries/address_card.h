// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The dated addresses of firms, owners, employees and the accounting office,
// as the address card edits them: its variants, the values a caller sets
// before opening it, the multi-row insert and the read-only look-ups of its
// captions. Windows are in dictionaries_ui.
namespace qx {

class TConnection;

inline constexpr int WariantAdresuUdzialowca = 14;
inline constexpr int WariantAdresuFirmy = 15;
inline constexpr int WariantAdresuPracownika = 50;
inline constexpr int WariantAdresuBiura = 86;
inline constexpr int WariantAdresuDokumentacji = 87;

// Set by the caller before it opens the card, read when the card prepares
// and saves.
extern int TypFormatkiAdresu;
extern int IdWlascicielaAdresu;
extern QString NazwaWlascicielaAdresu;
extern QString RodzajAdresuPracownika;

// The object type a variant opens as (87 opens as 15); 0 for no variant.
int TypObiektuWariantuAdresu(int wariant);
// The variant a card opened as the object type takes: the caller's when it
// belongs to that type, else the type's own.
int WariantDlaTypu(int typ, int wariantWywolujacego);

// The day number the shared tables keep beside a first day: counted from
// 28 December 1800 as day 0 (2000-01-01 is 72687).
qint64 DataOdAdresu(const QDate& data);

// What a variant writes: its table, key, owner column and the columns of
// its dates, town, fax, e-mail and tax office.
struct OpisTabeliAdresow {
    QString Tabela;
    QString Klucz;
    QString Wlasciciel;      // empty for the office
    QString DataOd;
    QString DataDo;
    QString Miasto;
    QString Faks;
    QString EMail;
    QString Urzad;           // empty for the office
    QString Zus;             // empty where the table keeps none
    QString Gus;
    QString Kinds;           // kind letters in insert order: "SKD", "MZK"; empty: one row
};
OpisTabeliAdresow TabelaAdresow(int wariant);

// The columns of the variant's insert, in the order its procedure call
// passes them after the variant and the three kind flags.
QStringList KolumnyWstawianiaAdresu(int wariant);
// The card's insert command: "exec RV_WstawAdresy <variant>, :parX, ..."
// whose one row is the identifier of the last row inserted.
QString PolecenieWstawieniaAdresu(int wariant);
// The card's update command, every column of the variant by its key.
QString PolecenieAktualizacjiAdresu(int wariant);

// The procedure RV_WstawAdresy: up to three rows (variants 14, 15, 50, in
// kind order, each kind when its flag is 1) or one (86, 87) in one
// savepoint; answers the identifier of the last row, none when no kind was
// ticked.
void registerAddressProcedures();

// The schema steps of the address tables and typical addresses, the
// procedures of the address card and of typical addresses.
void registerAddressServices();

// The caption of an office: its name, for a tax office or ZUS branch with
// `zKodem` followed by " (" + its code or "brak kodu" + ")". Nothing when
// the office is not found or the read fails.
std::optional<QString> OpisUrzedu(TConnection& c, int idUrzedu, bool zKodem);
// The country's name; nothing when not found.
std::optional<QString> NazwaKraju(TConnection& c, const QString& symbol);

// The parts of an address as the card's fields hold them.
struct CzesciAdresu {
    QString SymKraju, Wojewodztwo, Powiat, Gmina, Miasto, Ulica, Skrytka, NrDomu, NrLokalu,
        KodPocztowy, Poczta, Telefon, Faks, EMail;
};
// The address a documentation link names: above 0 an accounting-office
// address, below 0 minus a firm address; nothing when none is found.
std::optional<CzesciAdresu> AdresWskazany(TConnection& c, int link);

} // namespace qx
