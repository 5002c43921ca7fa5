// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "vat/rates.h"
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <utility>

// The arithmetic of one VAT line: exact, rounded once to the grosz, half away
// from zero (negative amounts too). The rate is the whole percent written in
// the line's label.
namespace qx::vat {

// The number in the first two characters of the trimmed label ("23 %" 23,
// "8  %" 8); nullopt when they are not a number.
std::optional<int> ProcentZOpisu(const QString& opis);

// From net: gross = R(net x (100 + p) / 100). From gross the VAT is
// rounded, not the net (art. 106e ust. 7 of the VAT act): VAT =
// R(gross x p / (100 + p)), net = gross - VAT.
Currency BruttoZNetto(Currency netto, int procent);
Currency VatZBrutto(Currency brutto, int procent);
Currency NettoZBrutto(Currency brutto, int procent);

// A money value as a save writes it: whole grosze, or the program is at
// fault and EMessOut says so (the save's transaction then writes nothing).
Currency KwotaWGroszach(Currency kwota);

// The three amounts agree with the rate: from net (or, working from gross,
// from gross) the rate gives exactly the other two, to the grosz.
bool CzyKwotyZgodne(Currency netto, Currency vat, Currency brutto, int procent, bool odBrutto);

// One VAT line as state without widgets: label (its first two characters
// are the percent), net, VAT, gross and "Licz VAT". Wpisz* are the user's
// typing; the rest are the form's own writes. In gross mode (OdBrutto, the
// margin scheme) the amounts agree with the rate when counted from gross,
// and a typed VAT keeps the gross. Otherwise they are tested by the rule
// they were counted with: from gross after the line's own recompute from
// gross, a copy of such a line or UstawKwotyZBrutto, from net else.
class LiniaVatZapisu : public LiniaStawki {
public:
    explicit LiniaVatZapisu(QString etykieta = QString()) : Etykieta(std::move(etykieta)) {}

    QString Etykieta;
    bool Przeliczaj = true;
    bool NettoDostepne = true;
    bool VatDostepne = true;
    bool BruttoDostepne = true;
    bool PrzeliczajDostepne = true;
    bool Widoczna = true;
    bool OdBrutto = false;

    void WpiszNetto(Currency netto);
    void WpiszVat(Currency vat);
    void WpiszBrutto(Currency brutto);
    // The net (gross) handler with the force flag: the other amounts follow
    // while "Licz VAT" is checked.
    void PrzeliczZNetto();
    void PrzeliczZBrutto();

    Currency Netto() const override { return netto_; }
    Currency Vat() const override { return vat_; }
    Currency Brutto() const override { return brutto_; }
    void UstawNettoVAT(Currency vat, Currency netto) override;
    void UstawKwoty(Currency brutto, Currency vat, Currency netto);
    // Amounts the form counted from gross itself (the margin).
    void UstawKwotyZBrutto(Currency brutto, Currency vat, Currency netto);
    void UstawNetto(Currency netto) { netto_ = netto; }
    void KopiujZ(const LiniaVatZapisu& inna);
    void Wyzeruj() override;
    void UstawWidocznosc(bool widoczna) override { Widoczna = widoczna; }
    QObject* PoleNetto() override { return nullptr; }
    bool CzyNiezerowa() const;
    bool CzyKwotyZgodneZeStawka() const;
    // Without force a line holding an amount stays enabled.
    void UstawDostepnosc(bool wlacz, bool wymus);
    int Procent() const;

private:
    void ustawKwoty(Currency brutto, Currency vat, Currency netto, bool zBrutto);
    Currency netto_, vat_, brutto_;
    bool zBrutto_ = false;
};

// One single amount of a rate without VAT (0 %, 0 % export, ZW, NP, SPZ).
class PoleKwotyZapisu : public PoleKwotyStawki {
public:
    Currency Wartosc;
    bool Dostepne = true;
    bool Widoczne_ = true;

    Currency Kwota() const override { return Wartosc; }
    void UstawKwote(Currency kwota) override { Wartosc = kwota; }
    bool Widoczne() const override { return Widoczne_; }
    QObject* Kontrolka() override { return nullptr; }
};

// The position of a rate label in a combo's items, labels compared without
// "%" and trimmed; -1 for none or an empty label.
int IndeksStawkiWLiscie(const QStringList& lista, const QString& opis);

// The nine per-rate lines (rate ids 2, 3, 4, 5, 6, 7, 8, 14, 9) and the five
// single amounts (10 0 %, 11 0 % export, 12 ZW, 13 NP, 15 SPZ) of one entry
// form, in that order, and their binding to the program's rate list. Going
// away, it unbinds the list when the list still holds its lines.
class LinieStawekZapisu {
public:
    LinieStawekZapisu();
    ~LinieStawekZapisu();
    LinieStawekZapisu(const LinieStawekZapisu&) = delete;
    LinieStawekZapisu& operator=(const LinieStawekZapisu&) = delete;

    // Null for another id.
    LiniaVatZapisu* Linia(int idStawki);
    PoleKwotyZapisu* Pole(int idStawki);
    const LiniaVatZapisu* Linia(int idStawki) const;
    const PoleKwotyZapisu* Pole(int idStawki) const;

    // Binds every line and single amount to StawkiVAT, the scrap sale's
    // only for a sale (kierunek 1; else it is hidden).
    void Przypisz(int kierunek);
    // Every line zeroed with "Licz VAT" again, every single amount 0.
    void Wyzeruj();
    // The lines holding an amount and the single amounts but the export
    // amount that are not 0.
    int LiczbaNiezerowych() const;
    // Net and gross count the single amounts too.
    struct Sumy {
        Currency Netto, Vat, Brutto;
    };
    Sumy Policz() const;
    // The main line into the rate: a line copies its three amounts, the
    // single amounts 0 %, ZW, NP and SPZ take its net; the export amount and
    // an id of no rate take nothing.
    void KopiujDoStawki(int idStawki, const LiniaVatZapisu& glowna);

    struct Lin {
        int id;
        std::unique_ptr<LiniaVatZapisu> linia;
    };
    struct Pol {
        int id;
        std::unique_ptr<PoleKwotyZapisu> pole;
    };
    std::array<Lin, 9> linie;
    std::array<Pol, 5> pola;
};

} // namespace qx::vat
