// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/firm_list.h"
#include <QString>

// The operation history list (list type 93) over the view RV_V_HISTORIA:
// its query and its five filter conditions. The view (schema step 860)
// joins RV_HISTORIA with the users (ID and NAZWA only, never the password
// columns) and the object types, and names the operation; its status
// columns are NULL until the declarations and payroll fill them.
namespace qx::book_browse {

inline constexpr int TypHistoriiZapisow = 93;

// "select ID, NAZWA, IDOryginalu, ... from RV_V_HISTORIA": the list's source.
QString ZrodloHistoriiZapisow();
// The order of the list: the newest change first.
QString KolejnoscHistoriiZapisow();

// The operation's text of the view for a TypOperacji code: "Dodanie" (1),
// "Modyfikacja" (0), "Usunięcie" (-1); empty for another code.
QString OpisOperacjiHistorii(int typOperacji);

// A condition of the list: the column equals the value's code, any code
// (also one no longer listed), within the fixed condition when one is
// given; the values are offered as the firms' list condition offers them.
class TFCWartosciHistorii : public firms::TFCFirmaLista {
public:
    TFCWartosciHistorii(TFilterHost* wlasciciel, const QString& nazwa, int id, QString kolumna,
                        QList<Wartosc> wartosci, QString warunekStaly = {});
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    QString WarunekStaly;
};

// "Typ dokumentu" (407): IDTypu equals the code; the code -1 restricts
// nothing.
class TFCTypDokumentu : public TFCWartosciHistorii {
public:
    explicit TFCTypDokumentu(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
};

// "Rodzaj operacji" (408): TypOperacji equals the code (1, 0, -1).
class TFCRodzajOperacji : public TFCWartosciHistorii {
public:
    explicit TFCRodzajOperacji(TFilterHost* wlasciciel);
};

// "Użytkownicy" (409): the program users (NAZWA by ID), read once when the
// condition is made; IDUzytkownika equals the code.
class TFCUzytkownicy : public TFCWartosciHistorii {
public:
    explicit TFCUzytkownicy(TFilterHost* wlasciciel);
};

// "Firmy" (410): the firms by name, read once; the rows of that firm.
class TFCFirmy : public TFCWartosciHistorii {
public:
    explicit TFCFirmy(TFilterHost* wlasciciel);
};

// "Udziałowcy" (411): the owners by surname and first name, read once; the
// rows of that owner.
class TFCUdzialowcy : public TFCWartosciHistorii {
public:
    explicit TFCUdzialowcy(TFilterHost* wlasciciel);
};

// The list's conditions in their order: type, operation, periods (105, on
// DzienModyfikacji, the day of the change), users, firms, owners. The lists
// are read through the data module's reading connection; a database error
// reaches the caller.
void DodajWarunkiHistorii(TFilterHost& filtry);

} // namespace qx::book_browse
