// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace qx { class TCommand; }
namespace qx::db { class Connection; }

// Bank accounts of firms (41), contractors (42), owners (43), offices (44)
// and employees (46): one table per kind of owner with the same core
// columns, one card and one list for all of them.
namespace qx {

// The owner of the account the card adds or edits: set by the accounts
// frame and list just before every add or edit.
extern int TypWlascicielaRachunku;
extern int IdWlascicielaRachunku;
// What the opener of an accounts list hands it: the owner's letter and id
// ("F12"), or "F(3,7,12)" for the accounts of several firms.
extern QString ParametrListy;

} // namespace qx

namespace qx::dictionaries {

inline constexpr int TypRachunkuFirmy = 41;
inline constexpr int TypRachunkuKontrahenta = 42;
inline constexpr int TypRachunkuUdzialowca = 43;
inline constexpr int TypRachunkuUrzedu = 44;
inline constexpr int TypRachunkuPracownika = 46;

struct RodzajRachunku {
    int typ;
    char litera;
    const char* tabela;
    const char* kluczWlasciciela;
    const char* tytul;
    const char* dataOd;        // nullptr: the table keeps no dates
    const char* dataDo;
    const char* zwrot;         // the tax-refund flag's column
    bool wspolwlasciciel;
    bool kodRachunku;
};

// nullptr for any other type or letter.
const RodzajRachunku* ZnajdzRodzajRachunku(int typ);
const RodzajRachunku* RodzajRachunkuLitery(QChar litera);

// A stored number: the sort-code part before its first hyphen, the rest
// after it; without a hyphen all of it is the rest.
struct NumerRachunku {
    QString czescBanku;
    QString reszta;
};
NumerRachunku RozbijNumerRachunku(const QString& zapisany);
QString ZlozNumerRachunku(const QString& czescBanku, const QString& reszta);
// The characters '0' to '9' of the text, in order.
QString TylkoCyfry(const QString& tekst);

// A bank found by its sort code or id.
struct Bank {
    int id = 0;
    QString nazwa;
    QString numer;
};
std::optional<Bank> BankPoNumerze(qx::db::Connection& c, const QString& numer);
std::optional<Bank> BankPoId(qx::db::Connection& c, int id);
// "PLN" when that currency exists, else empty: a new account's currency.
QString DomyslnaWalutaRachunku(qx::db::Connection& c);

// What the account card saves.
struct DaneRachunku {
    int typ = TypRachunkuFirmy;
    int idWlasciciela = 0;
    int idBanku = 0;
    QString lk;
    QString czescBanku;
    QString reszta;
    QString waluta;
    QString opis;
    QDate od;
    bool zDataDo = false;
    QDate doDnia;
    QString wspolwlasciciel;
    bool zwrot = false;
};

// The save checks in their order; empty when the account may be saved.
// An empty description takes the rest of the number.
struct BladRachunku {
    enum Pole { DoDnia, CzescBanku, Reszta, Waluta };
    Pole pole;
    QString komunikat;
};
std::optional<BladRachunku> SprawdzRachunek(DaneRachunku& d);

// The card's commands for the kind; the insert returns the new id.
QString WstawienieRachunku(const RodzajRachunku& r);
QString ZmianaRachunku(const RodzajRachunku& r);
// Fills the command whose text is one of the two above.
void UstawParametryRachunku(TCommand& p, const RodzajRachunku& r, const DaneRachunku& d, bool edycja,
                            int idRachunku);

// The deleted account's references that this kind clears: a firm account
// from every owner's PIT-5 choice, an owner account from every owner's
// default.
void WyczyscOdwolaniaRachunku(qx::db::Connection& c, int typ, qint64 idRachunku);
// The delete (which returns the deleted ids, none when it did not run) and
// its clean-ups as one transaction on the connection.
QList<qint64> UsunRachunki(qx::db::Connection& c, int typ, const std::function<QList<qint64>()>& usun);

// The accounts list of an opener's ParametrListy, context value and
// "DataDokumentu" (a date, or the text 'yyyymmdd' with or without
// apostrophes); values bound as parameters.
struct ListaRachunkow {
    const RodzajRachunku* rodzaj = nullptr;
    bool wieleFirm = false;
    int idWlasciciela = 0;
    QString zrodlo;
    QString zlaczenie;
    QString filtr;
    QString kolejnosc;
    QString kluczGlowny;
    QVariantMap parametry;
};
// Throws qx::Exception with a Polish message for a parameter that is not a
// letter with a whole number (or a parenthesised list of them), or a date
// that is not one.
ListaRachunkow ZbudujListeRachunkow(const QString& parametrListy, int kontekst, const QVariant& dataDokumentu,
                                    const QDate& pierwszyDzienMiesiaca);
// "DataDokumentu" as a date; invalid when the value is not a date.
QDate DataDokumentuListy(const QVariant& wartosc);

} // namespace qx::dictionaries
