// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace qx::db {
class Connection;
}

// Business-event templates: the row of RV_ZDARZENIE_GOSPODARCZE, the state
// of its edit form without widgets (the boxes' items, the side and the
// payment rules), the list's source and column texts, the import from
// another firm and the entries written with chosen events.
namespace qx::book {

inline constexpr int TypZdarzenia = 12;

// One event template as stored.
struct ZdarzenieGospodarcze {
    qlonglong Id = 0;
    int IdFirmy = 0;
    QString Opis;
    QString Uwagi;
    int Kolumna = 0;
    QString StawkaVAT;
    int Korekta = 0;
    int OdliczenieVAT = 0;
    int NettoBrutto = 0;
    std::optional<int> TypVAT;   // nullopt: the default of the event's side
    bool NieRozliczaj = false;
    int Termin = 0;
    std::optional<int> IdKontrahenta;
    QString TypKontrahenta;
};

// The form's statements with the fourteen columns as parameters; the update
// leaves ID_FIRMY as it is.
QString DodanieZdarzenia();
QString ZmianaZdarzenia();
// The parameters of both statements.
QVariantMap ParametryZdarzenia(const ZdarzenieGospodarcze& z);
// The stored row; nullopt when there is none.
std::optional<ZdarzenieGospodarcze> WczytajZdarzenie(qx::db::Connection& c, qlonglong id);
// A new identifier of table 12, above every identifier in the table.
qlonglong NowyIdZdarzenia(qx::db::Connection& c);

// A memo's text as stored: every line break one blank, at most 60 characters.
QString TekstZdarzeniaDoZapisu(const QString& tekst);

// ---- The edit form's boxes ----

// The items of the column box for the firm's kind of records (1 book, 2
// rental, 3 lump sum) and layout; its label ("Kolumna księgi", "Rodzaj
// zapisu", empty for a lump-sum firm).
QStringList PozycjeKolumnZdarzenia(int rodzaj, bool nowyWzor);
QString EtykietaKolumnyZdarzenia(int rodzaj);
// The side of an item: 1 revenue/sales, 2 costs; 0 for a lump-sum firm or
// no item.
int KierunekKolumnyZdarzenia(int rodzaj, int indeks);
// The VAT types offered on a side: "Brak", then the side's labels.
QStringList TypyVATZdarzenia(int kierunek);
// The rates offered on a side, as labels of the rate list (only the
// selectable ones); "SPZ" on the sales side only.
QStringList StawkiZdarzenia(int kierunek);
// The rate box's items before a side is chosen.
QStringList StawkiPoczatkoweZdarzenia();
// STAWKA_VAT for the shown rate text: the rate's label without "%",
// trimmed; "?" when no rate has that label.
QString StawkaZdarzeniaDoZapisu(const QString& pokazana);

// "Zapłacono przy odbiorze", the term and "Nie podlega rozliczaniu"; the
// paid mark is not stored, it is a term of 0 days.
struct PlatnosciZdarzenia {
    bool NieRozliczaj = false;
    bool Zaplacono = false;
    bool ZaplaconoDostepne = true;
    int Termin = 0;
    bool TerminDostepny = true;

    void KlikNieRozliczaj(bool zaznaczone);
    // Leaving the term.
    void ZmianaTerminu(int termin);
    void KlikZaplacono(bool zaznaczone);

private:
    void ustawZaplacono(bool zaznaczone);
};

// What TFZdarzenie shows, kept apart from its widgets; the window mirrors
// it and hands each user change to it.
class TZdarzenieStan {
public:
    // The column box filled; both sides 0 (PrepareForm's first step).
    TZdarzenieStan(int rodzaj, bool nowyWzor, bool platnikVAT);

    int Rodzaj;
    bool NowyWzor;
    bool PlatnikVAT;
    QString EtykietaKolumny;
    QStringList Kolumny;
    int IndeksKolumny = 0;
    int Kierunek = 0;
    int PoprzedniKierunek = 0;
    QStringList Stawki;
    QString Stawka;   // the shown rate text; empty when none is selected
    QStringList TypyVAT;
    int IndeksTypu = -1;
    bool TypVATDostepny = true;
    bool Korygujacy = false;
    int Odliczenie = 0;
    bool Brutto = false;
    PlatnosciZdarzenia Platnosci;
    QString Opis;
    QString Uwagi;
    int IdKontrahenta = 0;
    QChar RodzajKontrahenta = u'K';

    // A new event: not settled, full deduction.
    void Dodawanie();
    // Fills from a stored row (an edit, or an add by copy); true when the row
    // holds column 12 of the older layout under the 2007 one (the user is
    // told and picks the column).
    bool Wczytaj(const ZdarzenieGospodarcze& z);
    // The last steps of the preparation: the column's side, the payment rules
    // of a VAT payer or the fixed "Brak" of another firm.
    void Zakoncz();

    void ZmianaKolumny(int indeks);
    void ZmianaTypuVAT(int indeks);
    void ZmianaOdliczenia(int indeks);
    void ZmianaStawki(const QString& tekst) { Stawka = tekst; }
    void UstawTypVAT(int kod);
    int PobierzTypVAT() const;
    bool ZakladkaVATWidoczna() const { return IndeksTypu > 0; }

    // The row to write; idFirmy is written on insert only.
    ZdarzenieGospodarcze DoZapisu(qlonglong id, int idFirmy) const;

private:
    void uzupelnijStawki();
    void uzupelnijTypy();
    void bruttoDlaPaliwa();
};

// ---- The list ----

// The list's source (identifier, description, column, remarks, decoded
// VAT type, deduction and net/gross, the rate), ordered by "Opis".
QString ZrodloListyZdarzen();
// What the list of the firm's kind adds to its firm filter.
QString FiltrKolumnListyZdarzen(int rodzaj);
// The text of the column cell: "Przychód"/"Rozchód" for a rental firm, the
// 2007 layout's number (or "!12!") for a book firm under it, else as stored.
QString TekstKolumnyListyZdarzen(int rodzaj, bool nowyWzor, const QString& zapisana);

// ---- Import from another firm ----

// One call of RV_ResolveImportZdarzenie: the event's id in the target firm
// when it was copied now, nullopt when an equal one existed there (or the
// source was not found).
std::optional<qlonglong> ImportujZdarzenie(qx::db::Connection& c, const QString& baza, qlonglong idZdarzenia,
                                           int idFirmy);
// The information after an import; empty when all were imported.
QString KomunikatImportuZdarzen(int wybranych, int zaimportowanych);

// ---- Entries written with the events ----

struct ZapytanieZParametrami {
    QString Sql;
    QVariantMap Parametry;
};
// The query of the book entries whose event description is one of those of
// the events (ids of the list, numbers only); nullopt when the events have
// no description. Every description is a bound parameter.
std::optional<ZapytanieZParametrami> ZapytanieZapisowZdarzen(qx::db::Connection& c, const QList<qlonglong>& id);

} // namespace qx::book
