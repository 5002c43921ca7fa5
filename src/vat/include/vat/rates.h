// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qx::db {
class Connection;
}

// The program's fixed list of VAT rates: one list for the whole program,
// built before any firm is loaded, holding each rate's column code and the
// current firm's activity for original and correcting documents. Entry
// forms bind their VAT lines and single amounts to it and walk it to load
// and save per-rate amounts ("n" + Kod, "v" + Kod). GUI thread only.
namespace qx::vat {

// What the list asks of a VAT line bound to a rate (the window library's
// TFrLiniaVat).
class LiniaStawki {
public:
    virtual ~LiniaStawki() = default;
    virtual Currency Netto() const = 0;
    virtual Currency Vat() const = 0;
    virtual Currency Brutto() const = 0;
    virtual void UstawNettoVAT(Currency vat, Currency netto) = 0;
    virtual void Wyzeruj() = 0;
    virtual void UstawWidocznosc(bool widoczna) = 0;
    // The net edit, where Enter moves the focus along the form.
    virtual QObject* PoleNetto() = 0;
};

// What the list asks of a single amount edit bound to a rate without a VAT
// amount.
class PoleKwotyStawki {
public:
    virtual ~PoleKwotyStawki() = default;
    virtual Currency Kwota() const = 0;
    virtual void UstawKwote(Currency kwota) = 0;
    virtual bool Widoczne() const = 0;
    virtual QObject* Kontrolka() = 0;
};

struct TStawkaVAT {
    bool Widoczna = false;
    bool AktywnaPierwotne = false;
    bool DoWyboru = false;
    bool Konfigurowalna = false;
    bool MaKwoteVAT = false;
    bool Preferowana = false;
    bool DomyslnieAktywna = false;
    QString Opis;       // "23 %", "8  %", "ZW "
    QString Kod;        // column suffix: "23", "5n", "ZW"
    int Wartosc = 0;    // whole percent; every rate of the list is a whole number
    bool Sprzedaz = false;
    bool Zakup = false;
    bool AktywnaKorygujace = false;
    int Id = 0;
    LiniaStawki* Linia = nullptr;     // not owned; bound by the open entry form
    PoleKwotyStawki* Pole = nullptr;  // not owned

    QString KolumnaNetto() const { return QStringLiteral("n") + Kod; }
    QString KolumnaVat() const { return QStringLiteral("v") + Kod; }
};

// Document direction of UstawWidocznoscLinii.
enum KierunekDokumentu { KierunekBrak = 0, KierunekSprzedaz = 1, KierunekZakup = 2 };

class TStawkiVAT {
public:
    TStawkiVAT();

    // The rates in list order; the list owns them for the life of the program.
    const std::vector<std::unique_ptr<TStawkaVAT>>& Stawki() const { return stawki_; }
    int Count() const { return int(stawki_.size()); }
    TStawkaVAT* operator[](int i) const { return stawki_[std::size_t(i)].get(); }

    bool LiniePrzypisane = false;

    // Texts compare trimmed; bezProcent removes every "%" from both texts
    // before trimming.
    QString OpisStawki(int id, bool bezProcent = false) const;              // "?" when none
    int IdStawki(const QString& opis, bool bezProcent = false) const;       // case ignored; -1 when none
    int WartoscStawki(const QString& opis, bool bezProcent = false) const;  // case kept; -1 when none
    // Case kept; no match gives the closing "?" rate, an empty text null.
    TStawkaVAT* ZnajdzPoOpisie(const QString& opis, bool bezProcent = false) const;
    TStawkaVAT* ZnajdzPoId(int id) const;
    // The first visible preferred rate; else the closing "?" rate.
    TStawkaVAT* DomyslnaStawka() const;
    // The labels a rate combo offers: every DoWyboru rate, or only the
    // visible ones.
    QStringList OpisyDoWyboru(bool tylkoWidoczne) const;

    // Binding of the open entry form's controls; an id naming no rate
    // binds nothing.
    void PrzypiszKontrolke(int id, LiniaStawki* linia, PoleKwotyStawki* pole);
    void OdwiazKontrolki();
    // Which lines the document shows (the date is not used).
    void UstawWidocznoscLinii(const QDate& dataDokumentu, int kierunek, bool korekta);
    // Sets the bound line of the labelled rate (without "%") with
    // UstawNettoVAT; nothing for a rate without a line.
    void UstawKwotyStawki(const QString& opis, Currency netto, Currency vat);
    // The net edits of the visible bound lines and single amounts, in list
    // order; nothing for null.
    void ZbierzPolaNetto(QList<QObject*>* pola) const;

    // The firm's activity from RV_STAWKI_VAT_AKTYWNOSC. Rates the firm has no
    // row for take their flags at start; a failed read changes nothing.
    void WczytajAktywnosc(qx::db::Connection& c, int idFirmy);
    // True when the business event may be used in the firm: no VAT, a rate
    // the firm does not configure, or the firm's row allows the event's
    // document kind. A failed read of the row answers false.
    bool CzyStawkaZdarzeniaAktywna(qx::db::Connection& c, int idZdarzenia, int idFirmy) const;

    // The flags every rate has before a firm is loaded.
    void PrzywrocAktywnoscPoczatkowa();

private:
    std::vector<std::unique_ptr<TStawkaVAT>> stawki_;
};

extern TStawkiVAT StawkiVAT;

// The label sets of the rate of code "5" (the farmers' flat rate): set 1,
// for documents issued before 2008-05-01, names it "5  %" at 5 percent;
// any other set gives the list's own "6  %" at 6 percent.
void UstawEtykietyStawekVAT(int zestaw);

// The program's calls on the data module's editing connection (the firm
// loader's hook); a failed read changes nothing.
void WczytajAktywnoscVAT(int idFirmy);
bool CzyStawkaZdarzeniaAktywna(int idZdarzenia, int idFirmy);

// exec RV_UzupelnijStawkiVAT firm: adds, for each configurable rate the firm
// has no row for, a row with both flags from DomyslnieAktywna; existing rows
// stay. One row: the number of rows added.
qx::db::Result RV_UzupelnijStawkiVAT(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::vat
