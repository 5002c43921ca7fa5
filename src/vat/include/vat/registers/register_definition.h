// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// A VAT register's definition (one row of RV_REJESTR_VAT) as its edit form
// holds it, the columns it saves with their texts, the checks before a save,
// and the rules by which the form's boxes follow one another. No widgets:
// the form mirrors TEdycjaDefinicjiRejestru after every user action.
namespace qx::vat {

// WARIANT_VAT7: 1 is the sales register, 2-5 purchase registers.
inline constexpr int WariantBrak = 0;
inline constexpr int WariantSprzedaz = 1;
inline constexpr int WariantNabyciePozostale = 2;
inline constexpr int WariantNabycieSTKrajowe = 3;
inline constexpr int WariantNabycieSTWNT = 4;
inline constexpr int WariantOdwrotneObciazenie = 5;

// RODZAJ_DOKUMENTU bits, PRZENIESIENIE_ZAPISU bits, TRYB_ODLICZENIA bits.
inline constexpr int DokumentyPierwotne = 1;
inline constexpr int DokumentyKorygujace = 2;
inline constexpr int PrzeniesienieSprzedaz = 1;
inline constexpr int PrzeniesienieTowary = 2;
inline constexpr int PrzeniesienieKoszty = 4;
inline constexpr int OdliczenieCalkowite = 1;
inline constexpr int OdliczenieProporcjonalne = 2;
inline constexpr int OdliczenieBrak = 4;

struct TDefinicjaRejestruVAT {
    int Id = 0;
    int IdFirmy = 0;
    QString Nazwa;
    int Wariant = WariantSprzedaz;
    bool Pierwotne = true;
    bool Korygujace = true;
    bool Sprzedaz = false;
    bool Towary = false;
    bool Koszty = false;
    // 1 monthly or quarterly, 2 yearly, -1 when neither is chosen.
    int TrybNumeracji = 2;
    int NrStartowy = 1;
    bool WydrukPelny = true;
    bool WydrukPustychStawek = false;
    bool WydrukNumeruZapisu = false;
    bool SumyBrutto = true;
    bool SumyNetto = false;
    bool SumyVat = false;
    bool Struktura = false;
    bool Marza = false;
};

// The variant's caption ("Brak" ... "Nabycie - odwrotne obciążenie"); empty
// outside 0-5.
QString TekstWariantuVAT7(int wariant);
int RodzajDokumentu(const TDefinicjaRejestruVAT& d);
// "pierwotne", "korygujące", both joined with " i ".
QString TekstRodzajuDokumentu(int rodzaj);
int PrzeniesienieZapisu(const TDefinicjaRejestruVAT& d);
// "sprzedaż", "towary", "koszty" in that order joined with " i "; empty for 0.
QString TekstPrzeniesienia(int przeniesienie);
// What the register accepts: nothing for the sales variant, every kind else.
int TrybOdliczenia(int wariant);

// The columns a save writes, in the order of the statements, with their
// values (ID_FIRMY the definition's firm, NR_KONCOWY NULL).
QList<QPair<QString, QVariant>> KolumnyDefinicji(const TDefinicjaRejestruVAT& d);
// The insert (returning the new ID) and the update (by :ID) over those
// columns, each value a parameter named after its column.
QString InsertDefinicji();
QString UpdateDefinicji();

// The question asked before every save.
QString PytanieOZmianieKonfiguracji();
// Before a save: "Podaj rodzaj dokumentów" without a document kind, then the
// question (caption "Ostrzeżenie"); "Nie" throws an empty EMessOut, which
// keeps the form open without a message.
void SprawdzZapisDefinicji(const TDefinicjaRejestruVAT& d);

// The boxes of the definition form: their values are the definition's, and
// beside them whether each may be changed. Every setter acts as the user's
// click on the box: the boxes it changes run their own rules in turn.
class TEdycjaDefinicjiRejestru {
public:
    // rodzajEwidencji: the current firm's kind of records (1 book, 2 rental,
    // 3 lump sum).
    explicit TEdycjaDefinicjiRejestru(int rodzajEwidencji);

    TDefinicjaRejestruVAT D;
    bool SprzedazDostepna = true;
    bool TowaryDostepne = true;
    bool KosztyDostepne = true;
    bool MarzaDostepna = true;
    bool StrukturaDostepna = true;
    bool OdliczeniaDostepne = true;
    // The hidden deduction boxes; the save takes TRYB_ODLICZENIA from the
    // variant alone.
    bool Calkowite = true;
    bool Proporcjonalne = true;
    bool BezOdliczenia = true;
    // False while "Numer zapisu w KPiR" has neither been loaded nor set by
    // the user: checking a book link then checks it too.
    bool NumerZapisuUstalony = false;

    // The caption of the book-link group for the kind of records.
    QString TytulPowiazan() const;
    bool NumerStartowyDostepny() const { return D.TrybNumeracji == 2; }

    // A new register's defaults, then the variant's rules.
    void Nowy();
    // A stored register (its TRYB_ODLICZENIA for the hidden boxes), then the
    // variant's rules. A start number of 0 becomes 1; a numbering mode other
    // than 1 or 2 stays as stored and is saved as -1.
    void Wczytaj(const TDefinicjaRejestruVAT& d, int trybOdliczenia);

    void UstawWariant(int wariant);
    void UstawSprzedaz(bool v);
    void UstawTowary(bool v);
    void UstawKoszty(bool v);
    void UstawMarze(bool v);
    void UstawNumerZapisu(bool v);
    void UstawTrybNumeracji(int tryb) { D.TrybNumeracji = tryb; }

private:
    void zmianaWariantu();
    void zmianaPowiazania();
    void ustawPowiazanie(bool& pole, bool v);
    int rodzajEwidencji_;
};

} // namespace qx::vat
