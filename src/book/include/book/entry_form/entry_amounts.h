// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "vat/entries/entry_amounts.h"
#include "vat/rates.h"
#include "vat/vat_line.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <memory>

// The amount side of the book-entry form as state without widgets: the main
// VAT line with its rate choice, the per-rate lines and single amounts bound
// to the program's rate list, their totals, the book amount with
// "Netto"/"Brutto" and "Pobieraj", the column amounts of "&Kolumny", and
// the amount moves of a change of the VAT type. The rate combo, the main
// line and the per-rate lines are the VAT library's KwotyStawekZapisu under
// the book's rules. The window mirrors the members and forwards the user's
// edits to the Wpisz*/Wybierz* calls; the model's own writes raise no
// events, and while BlokadaZmianVAT is set the per-rate handlers stay idle.
// GUI thread only; one model binds the rate list at a time.
namespace qx::book {

// The VAT line and the single amount as state: shared with the VAT register
// entry.
using qx::vat::LiniaVatZapisu;
using qx::vat::PoleKwotyZapisu;

class KwotyZapisu : public qx::vat::KwotyStawekZapisu {
public:
    KwotyZapisu();
    ~KwotyZapisu() override;

    // Direction (1 sale, 2 purchase, 0 none), correction mark, VAT type.
    int Kierunek = 1;
    int PoprzedniKierunek = 0;
    bool Korekta = false;
    int TypVAT = 0;              // code, meaningful while TypVATWybrany
    bool TypVATWybrany = false;

    // " Kwota w KPiR ": BBrutto checked, its enabled state, "Pobieraj", the
    // amount (EKwota) and its first-tab mirror (EKwota2).
    bool NaBrutto = false;
    bool BruttoDostepne = true;
    bool Pobieraj = true;
    Currency Kwota;
    Currency Kwota2;
    bool Kwota2Widoczna = false;
    bool KwotaDostepna = true;

    // Advances and the VAT positions' amount that the book amount reads.
    bool Zaliczka = false;
    bool FakturaKoncowa = false;
    Currency SumaZaliczek;
    Currency KwotaZaliczki;      // EZaliczka, the advance's amount
    Currency KwotaZalezne;       // EKwotaZalezne

    // "&Kolumny": EK7, EK8, EK10, EK11, EK12, EK13, EK14, EK16.
    bool ZakladkaKolumnWidoczna = false;
    std::array<Currency, 8> KwotyKolumn{};
    std::array<bool, 8> KolumnyDostepne{};
    Currency KwotySuma, Pozostalo2, WartoscZVAT;
    bool PanelZVATWidoczny = false;

    // What the VAT type shows.
    bool LiniaGlownaWidoczna = false;   // GMainVAT
    bool PanelExportuWidoczny = false;  // P0E
    QString EtykietaExportu;            // LExp
    bool TaxFreeDostepny = false;
    bool ZakladkaVATWidoczna = false;   // "Kwoty w &VAT"
    bool ZakladkaRejestruWidoczna = false;
    bool ZakladkaPozycjiWidoczna = false;
    bool DKWidoczne = true;             // EValueDK, "SPZ", "Sprzedaż złomu"

    // Rate lines (binding of the rate list, which lines show, label of the
    // rate of code "5").
    void PrzypiszLinieVAT(const QDate& dataWystawienia, const QDate& dataOtrzymania);
    void PokazLinieVAT(const QDate& dataWystawienia, const QDate& dataOtrzymania);
    void UstawEtykieteStawki5(bool poZmianie);
    void DostosujStawkiDoKierunku(bool wymus, const QDate& dataWystawienia, const QDate& dataStawek);
    static QDate DataStawek(int kierunek, const QDate& dataKsiegowania, const QDate& dataOtrzymania);

    // The form's own operations.
    void WyczyscKwotyVAT();
    void EValue0EChange() override;
    Currency KwotaDoKsiegi() const;
    void UstawKwoteKsiegi(Currency x);
    void UstawNettoBrutto(int nettoBrutto);
    int NettoBrutto() const;

    // The per-rate amounts of a row: kolumna("n23") is the column's amount,
    // nullopt for NULL. Loading shows the lines of the direction and date
    // and keeps the rate chosen before; the save gives the non-zero amounts
    // of the rates shown, by parameter name ("n23", "v23", "nZW").
    using KolumnaWiersza = std::function<std::optional<Currency>(const QString& kolumna)>;
    void WczytajKwotyStawek(const KolumnaWiersza& kolumna, const QDate& dataStawek);
    void WybierzStawkeZZapisu(const KolumnaWiersza& kolumna);
    std::vector<std::pair<QString, Currency>> ZapiszKwotyStawek() const;

    // The user's edits (the amounts' own are KwotyStawekZapisu's).
    void WybierzNettoBrutto(bool brutto);              // BNetto / BBrutto clicked
    void ZmienPobieraj(bool pobieraj);
    void WpiszKwote(Currency x);                       // EKwota typed
    void WpiszKwote2(Currency x);                      // EKwota2 typed
    void WpiszKwoteKolumny(int pole, Currency x);      // index into KwotyKolumn
    void PokazZakladkeKolumn();                        // the user switched to "&Kolumny"

    // The chosen column's direction (CKolumnaChange, steps 3, 4 and 7) and
    // the multi-column split (step 8): dostepne as DostepneKolumnyKwot.
    void ZmienKierunek(int kierunek, const QDate& dataWystawienia, const QDate& dataStawek);
    void UstawWieleKolumn(bool wiele, const std::array<bool, 8>& dostepne);

    // The VAT type chosen (CTypVATChange's layout and amount moves); -1 no
    // selection. wieleKolumn: the column list stands on a multi-column item.
    void ZmienTypVAT(int kod, bool wieleKolumn);

    // The form closes: the rate list is free for the next form and the rate
    // labels return to the first set.
    void Zamknij();

private:
    void poPrzeliczeniuSum() override;
    void poWpisaniuGlownej(KwotaGlownej k) override;
    void ustawKwoteZaliczki(Currency x);   // EZaliczka: the amount while "Zaliczka" is ticked, else 0
};

} // namespace qx::book
