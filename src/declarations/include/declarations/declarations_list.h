// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/declarations_list_filters.h"
#include "framework/filters/book_conditions.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// What the declarations list of a firm, its employees or an owner needs
// without a screen: its query parts, the new-declaration chooser's entries,
// the planned send date, the signer, the declarations that may be published
// and the clean-up of a delete. The marked rows always reach SQL as one
// bound id set.
namespace qx::declarations {

// The list types: a firm's or an owner's declarations (TypListyDeklaracji),
// the employees'.
inline constexpr int TypListyDeklaracjiPracownikow = 99;


// The query's head (the employees' list names its taxpayer column
// "Podatnik" the employee), its join, key and order; the main filter binds
// ":udzialowiec" (the firm or the owner).
QString ZrodloListyDeklaracji(bool pracownicy);
inline const QString ZlaczenieListyDeklaracji =
    QStringLiteral(" left outer join RV_WZORZEC_DEKLARACJI w on p.ID_WZORCA = w.ID"
                   " left outer join RV_UZYTKOWNIK u on u.ID = p.ID_PODPISUJACEGO");
QString FiltrGlownyListyDeklaracji(bool firma, bool pracownicy);

// The grid's columns: result column, caption, width and header hint.
struct TKolumnaListyDeklaracji {
    QString Kolumna;
    QString Podpis;
    int Szerokosc = 0;
    QString Podpowiedz;
};
QList<TKolumnaListyDeklaracji> KolumnyListyDeklaracji(bool eDeklaracje, bool pracownicy);

// The new-declaration chooser of the working period.
struct TKontekstWyboru {
    bool Firma = false;
    bool Pracownicy = false;
    int Rok = 0;
    QDate Miesiac;   // its first day
    bool PlatnikVAT = false;
    bool VATKwartalny = false;
    bool MalyPodatnik = false;   // RV_D_CzyMP
    bool KoniecVAT = false;      // the firm's VAT registration has ended
    int RodzajEwidencji = 0;     // 2: rental
    int Udzialowcow = 0;
    bool Ryczalt = false;
    bool Najmy = false;
    bool Liniowy = false;
    bool SerwerProducenta = false;
};
QList<TWartoscFiltru> WpisyWyboruDeklaracji(const TKontekstWyboru& k);
// The session's context, its answers read on the connection.
TKontekstWyboru KontekstWyboruDeklaracji(qx::db::Connection& c, bool pracownicy);

// The rights key of the type's computation (empty without a template).
QString PobierzUprawnienieObliczania(qx::db::Connection& c, int typ);

// Of the ids, those with one of the status codes.
QList<int> DeklaracjeOStatusach(qx::db::Connection& c, const QList<int>& ids, const QList<int>& kody);
// Some of them is being sent (904).
bool CzySaWTrakcieWysylania(qx::db::Connection& c, const QList<int>& ids);

// The planned send date of drafts and ready-to-sign ones (900, 901); none
// removes it. The rows changed.
int UstawDatePlanowanegoWyslania(qx::db::Connection& c, const QList<int>& ids, const std::optional<QDate>& data);

// The user authorised to sign for the firm (or the owner, under his id
// negated); 0 none.
int UpowaznionyDoPodpisu(qx::db::Connection& c, bool firma, int id);
// The signer written to the ready-to-sign ones (901); the rows changed.
int PrzypiszPodpisujacego(qx::db::Connection& c, const QList<int>& ids, int idUzytkownika);

// The ones that may be published in the client portal.
inline const QList<int> KodyDoUdostepnienia{803, 899, 903, 999, 200};
// The declaration's description as a file name: no path separators or
// characters a file system refuses.
QString NazwaPlikuDoUdostepnienia(const QString& opis);

// A declaration's field values, messages, details rows and e-documents go
// with it, in the delete's transaction (the delete's step of every list).
void UsunDaneDeklaracji(qx::db::Connection& c, const QList<qint64>& ids);

} // namespace qx::declarations
