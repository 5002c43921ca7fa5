// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "vat/rates.h"
#include "vat/vat_line.h"
#include <QDate>
#include <QString>
#include <QStringList>

// The amounts by rate that the book-entry form and the register entry form
// share: the rate combo (shown while at most one rate is in use), the main
// line beside it kept in step with the per-rate lines and single amounts,
// the totals, and the main line's recompute when the rate changes. Where
// the two forms part, each passes its own rules (RegulyKwotStawek) and
// follows up in the hooks. The model's own writes raise no events; while
// BlokadaZmianVAT is set the per-rate handlers stay idle. GUI thread only.
namespace qx::vat {

// Where the two entry forms' amount rules part.
struct RegulyKwotStawek {
    // The rates whose amount the main line takes, the first one in use in
    // list order: the firm's active rates of the combo (book), or every
    // sale or purchase rate, the export amount too (register).
    enum class StawkiLinii { AktywneZListy, SprzedazyLubZakupu };
    StawkiLinii StawkiLiniiGlownej;
    // A label finds its combo item to the letter (book), or without "%"
    // and blanks as IndeksStawkiWLiscie (register).
    bool OpisDokladny;
    // A rate change with no rate chosen: nothing happens and a rate the
    // list does not know labels the main line 0 (book), or both label it
    // "-1" and the change runs (register).
    enum class BrakStawki { Pomin, MinusJeden };
    BrakStawki BezStawki;
    // On a rate change the main line is recomputed from its net every time
    // (book), or only after WymusPrzeliczenie, from gross in gross mode
    // (register).
    enum class Przeliczenie { ZawszeZNetto, NaZadanie };
    Przeliczenie PrzeliczenieGlownej;
    // Zeroing the per-rate amounts leaves BlokadaZmianVAT clear (book) or
    // as it found it (register).
    bool ZerowanieOddajeBlokade;
    // The combo dropped down: the main line's boxes open while the combo
    // shows ("Licz VAT" too) and the rate applies again (book), or only the
    // three amount boxes open (register).
    enum class Rozwiniecie { OtwieraIStosuje, TylkoOtwiera };
    Rozwiniecie RozwiniecieListy;
};

class KwotyStawekZapisu {
public:
    explicit KwotyStawekZapisu(const RegulyKwotStawek& reguly);
    virtual ~KwotyStawekZapisu();
    KwotyStawekZapisu(const KwotyStawekZapisu&) = delete;
    KwotyStawekZapisu& operator=(const KwotyStawekZapisu&) = delete;

    // The per-rate lines (rate ids 2, 3, 4, 5, 6, 7, 8, 14, 9) and the
    // single amounts (10, 11, 12, 13, 15); null for another id.
    LiniaVatZapisu* Linia(int idStawki) { return stawki_.Linia(idStawki); }
    PoleKwotyZapisu* Pole(int idStawki) { return stawki_.Pole(idStawki); }
    const LiniaVatZapisu* Linia(int idStawki) const { return stawki_.Linia(idStawki); }
    const PoleKwotyZapisu* Pole(int idStawki) const { return stawki_.Pole(idStawki); }
    LiniaVatZapisu Glowna;   // FrMainLiniaVAT

    // CStawkaVAT: shown while at most one rate is in use ("Wszystkie" else).
    bool StawkaWidoczna = true;
    QStringList ListaStawek;
    int IndeksStawki = -1;
    QString TekstStawki() const;

    bool BlokadaZmianVAT = false;
    // Clear while the form moves amounts into the lines itself: the main
    // line does not follow them.
    bool SynchronizujLinieVAT = true;
    bool KwotyZmienione = false;
    bool ZakladkaPodstawowa = true;   // the active tab is "&Podstawowe"
    // Read by the on-demand recompute only; cleared by every rate change.
    bool WymusPrzeliczenie = false;
    Currency NettoRazem, VatRazem, BruttoRazem;

    void PrzeliczSumyVAT();
    // The export amount does not count for the shape.
    int LiczbaNiezerowychStawek() const;
    void WyzerujLinieStawek();
    // The main line into the chosen rate (AktualizujLinieStawki: while one
    // of its boxes is open, then the totals).
    void KopiujLinieGlownaDoStawki();
    void AktualizujLinieStawki();
    // The main line from the rates: the first rate in use with its amounts,
    // the totals under "Wszystkie".
    void UstawLinieGlownaZeStawek();
    // zListy: the combo itself raised the change; the amounts then move
    // into the new rate as they stand.
    void CStawkaVATChange(bool zListy);
    void CStawkaVATDropDown();
    void EValue0Change();
    // The export amount changed.
    virtual void EValue0EChange() = 0;

    // The lines of the direction and date shown, the combo refilled with
    // the rate chosen before; OdnowListeStawek only refills.
    void PokazStawki(const QDate& dataStawek, int kierunek, bool korekta);
    void OdnowListeStawek();

    // The user's edits.
    void WybierzStawke(const QString& opis);   // the combo's item
    void WpiszNettoGlowne(Currency x);
    void WpiszVatGlowny(Currency x);
    void WpiszBruttoGlowne(Currency x);
    void WpiszNettoStawki(int idStawki, Currency x);
    void WpiszVatStawki(int idStawki, Currency x);
    void WpiszBruttoStawki(int idStawki, Currency x);
    void WpiszKwoteStawki(int idStawki, Currency x);   // 10, 11, 12, 13, 15

protected:
    enum class KwotaGlownej { Netto, Vat, Brutto };
    // The form's follow-ups: the totals counted, the main line copied into
    // its rate, an amount of the main line typed.
    virtual void poPrzeliczeniuSum() {}
    virtual void poKopiowaniuDoStawki() {}
    virtual void poWpisaniuGlownej(KwotaGlownej) {}
    // After a net of the main line: its rate follows while the combo shows.
    void poNettoGlownym();
    int indeksOpisu(const QString& opis) const;

    LinieStawekZapisu stawki_;

private:
    bool stawkaLiniiGlownej(const TStawkaVAT& s) const;
    void poKwocieGlownej(KwotaGlownej k);
    RegulyKwotStawek reguly_;
};

} // namespace qx::vat
