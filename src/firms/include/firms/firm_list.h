// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include "framework/grid/dataset.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The firms list (type 3) without its window: how its mode follows the
// opener's "Kontekst" and "TypDzialalnosci", the SQL parts of its query
// (the kind of records in force in each firm's working year included), the
// product-flag filter, the extra set of firms an opener may hand over, the
// rules of "Przydziel" and "&Wybierz", its filter conditions, and the VAT
// registers of a firm just added.
namespace qx {
class TFilterHost;
namespace db {
class Connection;
}
} // namespace qx

namespace qx::firms {

// The firms an opener limits the next firms list to (the owner card: the
// owner's firms). Taken by the list when it is made and emptied by it, so
// it serves one opening only. Values, never SQL: the list binds them.
struct TDodatkowyFiltrFirm {
    std::optional<QList<int>> IdFirm;
    bool Pusty() const { return !IdFirm.has_value(); }
    void Wyczysc() { IdFirm.reset(); }
};
extern TDodatkowyFiltrFirm DodatkowyFiltrFirm;

// Items of the product-flag list "EObslugaFirm".
enum TObslugaFirm : int {
    ObslugiwanePelto = 0,
    NieObslugiwanePelto = 1,
    Odlaczone = 2,
    Wszystkie = 3,
};

// How the list opens for the opener's parameters.
struct TTrybListyFirm {
    QString Kontekst;                 // "Kontekst", "TylkoPelto", "Verta", "Udzialowiec", "NoButtons", ...
    QStringList PozycjeObslugi;       // the four items' texts
    int Obsluga = ObslugiwanePelto;   // the chosen item
    bool ObslugaDostepna = true;      // the user may change the item
    bool TylkoDoOdczytu = false;
    bool Verta = false;               // reads the warehouse program's FIRMA
    int RodzajZapisany = 0;           // "TypDzialalnosci": the stored kind 1, 2 or 3; 0 any
    bool TrybWyboruDoPracy() const { return Kontekst == QLatin1String("Kontekst"); }
};

TTrybListyFirm TrybListyFirm(const QString& kontekst, const QString& typDzialalnosci);

// The kind of records a firm keeps in the year of a date column (SQL of
// the given column): the row of RV_HISTORIA_DZIALALNOSCI with the latest
// Rok not after that year; NULL when it has none. `firma` names the firm's
// key column.
QString RodzajWRokuSQL(const QString& firma, const QString& data);

// The list's source, join, key and order.
void UstawZrodloListyFirm(TSqlParts& czesci, const TTrybListyFirm& tryb);

// The main filter for a product-flag item (EObslugaFirmChange), with the
// stored kind of "TypDzialalnosci" and the opener's firms bound into
// `parametry` (an empty set lists nothing).
QString FiltrGlownyFirm(int obsluga, const TTrybListyFirm& tryb, const std::optional<QList<int>>& firmy,
                        QVariantMap& parametry);

// "Przydziel" for the current row: the firm is not served here (Pelto not 1).
bool PrzydzielDostepny(const QVariant& pelto);
// "&Wybierz" for the current row: in the main window's firm choice only a
// firm served here; elsewhere any row.
bool WybierzDostepny(const TTrybListyFirm& tryb, const QVariant& pelto);

// The list's filter conditions, in their order: 601 "Płatnik VAT", 602
// "Aktywna", 603 "Typ ewidencji" (the kind of records in the year of each
// firm's own working month), 702 "Zweryfikowano historię".
void DodajWarunkiListyFirm(TFilterHost& filtry);

// A list condition over the firms: the column (or expression) equals the
// code of the chosen value.
class TFCFirmaLista : public TFilterComponent {
public:
    struct Wartosc {
        QString Tekst;
        int Kod;
    };
    TFCFirmaLista(TFilterHost* wlasciciel, const QString& nazwa, int id, QString wyrazenie,
                  QList<Wartosc> wartosci);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
    QString Wyrazenie;
    QList<Wartosc> Wartosci;
};

// After a firm was added, inside the add's transaction on `c`: when a
// library registers RV_DodajRejestry, a VAT payer is asked "Czy utworzyć
// oddzielne rejestry VAT dla dokumentów pierwotnych i korekt ?" and the
// procedure runs with the firm alone for Yes, with the firm and 0
// otherwise (a firm that is no VAT payer is not asked). Without the
// procedure nothing is asked or run. Errors reach the caller.
void DodajRejestryNowejFirmy(qx::db::Connection& c, int idFirmy);

// The question and the call shared with the assignment: asks (always) and
// runs RV_DodajRejestry when it is registered; false when it is not.
bool UtworzRejestryVat(qx::db::Connection& c, int idFirmy, bool pytaj);

extern const QString PytanieORejestryVat;

// The year of a date (RV_YearOf, both engines) and its schema step.
void registerFirmListSchemaSteps();

} // namespace qx::firms
