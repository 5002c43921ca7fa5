// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "vat/entries/entry_amounts.h"
#include "vat/entry_settlements.h"
#include "vat/vat_line.h"
#include "vat/vat_period.h"
#include "vat/vat_position.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The VAT register entry form (edit form 102) as state without widgets: the
// register it works in, its modes, the amounts kept twice (per rate on
// "&VAT" and in the main line beside the rate combo), the VAT type with the
// fields it shows, the deduction kind, the dates that follow one another,
// the payment term, the remaining amount and "Nie podlega rozliczaniu".
// The window mirrors the members and forwards the user's edits to the
// Wpisz*/Wybierz*/Kliknij* calls; the model's own writes raise no events.
// GUI thread only; one form binds the program's rate list at a time.
namespace qx::vat {

// The register the browser stores before every add or edit.
struct TRejestrBiezacy {
    int Id = 0;
    int TrybOdliczenia = 0;    // bits 1 full, 2 proportional, 4 none
    int WariantVat7 = 0;       // 1 sales register
    int RodzajDokumentu = 3;   // 1 originals, 2 corrections, 3 both
    bool Marza = false;        // margin register
};
extern TRejestrBiezacy RejestrBiezacy;

// 1 sale for variant 1, else 2 purchase.
int KierunekRejestru(int wariantVat7);

// The types the VAT type combo offers: a VAT position by its direction,
// else by the register's variant (2 and 3 "Zakup krajowy", 4 "Zakup WNT" and
// "Dostawa towarów (C2.12)"). koniec: the variant ends the fill early (the
// first item is then selected and the combo's enabled state left alone).
struct TypyVATRejestru {
    QStringList Pozycje;
    bool Koniec = false;
};
TypyVATRejestru TypyVATDoWyboru(bool pozycjaVAT, int kierunek, int wariantVat7);

// Export-like types 2, 3, 8 and the self-assessed purchases 5, 6, 7, 9.
bool CzyTypEksportowy(int kod);
bool CzyOdwrotneObciazenie(int kod);

// UstawPolaDat: what the VAT type does to the date fields; nullopt for code 0.
struct PolaDatRejestru {
    bool DataOtrzymaniaWidoczna = false;
    bool DataOtrzymaniaDostepna = false;
    bool DataSprzedazyWidoczna = false;
    bool DataNaliczeniaWidoczna = false;
    bool B90Widoczny = false;                 // "+ 90 dni" and "Ctrl+9"
    bool FakturaMPDostepna = false;
    std::optional<bool> FakturaMP;            // set for the sale types
    bool LDataPowstaniaWidoczna = false;
    bool CheckNaliczeniaWidoczny = false;     // cbDataNaliczeniaVAT
    bool CheckNaliczeniaZaznacz = false;      // hidden before 2014: checked
};
std::optional<PolaDatRejestru> UstawPolaDat(int kod, bool malyPodatnik, bool fakturaMP, const QDate& dataWystawienia);

// UstawPolaOdliczenia; indeksOdliczenia is the item of COdliczenieVAT.
struct PolaOdliczeniaRejestru {
    bool OdliczenieWidoczne = false;
    bool MiesiacWidoczny = false;             // "M-c odliczenia VAT"
    bool NotaWidoczna = false;                // pnOdliczenieWgRozrach
};
PolaOdliczeniaRejestru UstawPolaOdliczenia(int kod, bool malyPodatnik, bool fakturaMP, int indeksOdliczenia);

// The deduction items in combo order.
extern const std::array<const char*, 5> PozycjeOdliczeniaRejestru;

// "+ 90 dni": 90 days for a sale date before 2013, else 180; the caption.
int DniB90(const QDate& dataSprzedazy);
QString OpisB90(const QDate& dataSprzedazy);

// The art. 100 / art. 28b box of the types 8 and 6 from a tax-point date of
// 2010-01-01; "" when hidden.
QString PodpisArt28Art100(int kod, const QDate& dataNaliczenia);

// The label of the line of code "5": "6 %" from 2008-05-01.
bool StawkaSzescProcent(const QDate& dataWystawienia);

// Caption of the window by mode.
QString PodpisFormularzaRejestru(bool dodawanie);

// The columns of RV_ZAPIS the form writes, in the table's order: the insert
// lists every one, the update (keyed by ID) leaves out ID and the insert-only
// OPIS_ZDARZENIA, KOLUMNA, NR_ZAPISU_KSIEGI, KWOTA_ZAPISU, NETTOBRUTTO,
// Bez_VAT and Zakup_paliwa.
QStringList KolumnyZapisuRejestru(bool wstawianie);

// "Kwota do rozrachunków ".
enum RodzajKwotyRozrachunku { KwotaNetto = 0, KwotaBrutto = 1, KwotaInna = 2, KwotaBrak = -1 };


// What UstawDomyslneRozliczanie is called for.
enum NadawcaRozliczenia { NadawcaInny = 0, NadawcaFakturaMP, NadawcaWybierzKontrahenta };

class FormularzZapisuRejestru : public KwotyStawekZapisu {
public:
    FormularzZapisuRejestru();
    FormularzZapisuRejestru(const FormularzZapisuRejestru&) = delete;
    FormularzZapisuRejestru& operator=(const FormularzZapisuRejestru&) = delete;

    // --- register, modes, window ---
    TRejestrBiezacy Rejestr;
    QString NazwaRejestru;
    int Tryb = 1;                      // 1 add, 2 edit
    bool Kopia = false;                // add from a template row
    int IdDokumentuNadrzednego = 0;    // a VAT position of a book document
    bool OperacjaZPoziomuKsiegi = false;
    bool OperacjeBezposrednie = true;  // the right "RV.Fm.Op.KPiR.OperacjeBezposr"
    int IdFirmyZapisu = 0;             // ID_FIRMY of the stored row; < 0 in the buffer
    int Kierunek = 0;
    bool MalyPodatnik = false;
    bool VatKwartalny = false;
    int Rozliczanie = 0;               // the firm's settlement bits

    QString Podpis;                    // the window caption
    QString NaglowekRejestru;          // "Rejestr VAT :" and the name
    bool DoBuforaWidoczny = false;     // btnDoBufora
    bool ObrazBuforaWidoczny = false;  // imBuforowana
    bool ZapiszDostepny = true;        // BOK
    bool DataZapisuWidoczna = true;    // EData_Sprzedazy "Sprzedaży"
    bool DataZapisuDostepna = true;
    bool FiskalnyWidoczny = true;      // "Paragon fisk."
    bool KorektaWidoczna = true;       // "Korekta do"
    bool Korekta = false;
    bool Fiskalny = false;
    bool FakturaMP = false;
    bool Marza = false;                // "VAT marża"
    bool GrupaMarzyWidoczna = false;
    bool TypVATDostepny = true;
    bool PozycjaVAT() const { return IdDokumentuNadrzednego != 0; }

    // The form's own state that loading fills and saving reads.
    int IdPierwotnego = 0;             // ID_PIERWOTNEGO; -1 not found and saved anyway
    int IdRejestruPozycji = 0;         // register of a VAT position
    bool ZapisDoBufora = false;        // the save began with "Zapisz do bufora"
    int RodzajOperacjiSTPowiazanego = 0, IDOperacjiSTPowiazanego = 0, IDSTPowiazanego = 0;
    int IdSamochodu = 0;
    int DecyzjaRozliczenia = 0;        // 0 none, 6 update, 2 cancel, else remove
    int IdVat150 = 0;                  // art. 89a source
    struct Stan {
        Currency WartoscDokumentu;
        int Termin = 0;
        int Kierunek = 0;
        QChar TypKontrahenta;
        int IdKontrahenta = 0;
        QDate DataPlatnosci, DataNaliczenia, DataOtrzymania, MiesiacOdliczenia;
    } StanPierwotny;                   // an edited entry as loaded
    // The register that numbers the entry: a VAT position's own, else the
    // browser's.
    int IdRejestruDoZapisu() const { return PozycjaVAT() ? IdRejestruPozycji : Rejestr.Id; }
    // A user without the direct right saves to the buffer only.
    bool ZapisWBuforze() const { return ZapisDoBufora || !OperacjeBezposrednie; }
    // ID_FIRMY as written: negative in the buffer.
    int IdFirmyDoZapisu(int idFirmy) const { return ZapisWBuforze() ? -qAbs(idFirmy) : qAbs(idFirmy); }

    // The small-taxpayer status on a date: the current firm's history unless
    // a test or a caller sets another source.
    std::function<StatusMP(const QDate&)> StatusNaDzien;

    // PrepareForm's part of the register and the mode: direction, caption,
    // buffer, document kinds, margin, the VAT types and the rate list.
    void Przygotuj(const TRejestrBiezacy& rejestr, const QString& nazwa, int tryb, bool kopia = false);

    // --- amounts ---
    // The rate combo, the main line and the per-rate lines are the shared
    // KwotyStawekZapisu under the register's rules; the main line does not
    // follow the lines until the first load or rate choice.
    Currency NettoGlowneWczytane;             // the main line's net last copied into its rate

    void EValue0EChange() override;
    void OdswiezListeStawek();
    void PokazLinieStawek();
    void UstawWariantStawki5(bool od2008);
    QDate DataOdniesienia() const;
    void WpiszEksport(Currency x);            // EValue0E

    // A stored row's per-rate columns: kolumna("n23") is the column's
    // amount, nullopt for NULL.
    using KolumnaWiersza = std::function<std::optional<Currency>(const QString& kolumna)>;
    void WczytajKwotyStawek(const KolumnaWiersza& kolumna);
    // KOD_STAWKI: "*" over several rates, "0E" for the export amount, the
    // chosen rate's label without "%", "" for none.
    QString KodStawki() const;
    // The per-rate columns the save writes, by column name ("n23", "v23",
    // "nZW"); a rate without an amount is NULL (nullopt).
    std::vector<std::pair<QString, std::optional<Currency>>> KolumnyStawek() const;

    // --- VAT type and deduction ---
    QStringList TypyVAT;
    int IndeksTypu = -1;
    int IndeksOdliczenia = 0;
    void WypelnijTypyVAT(int poprzedniTypPozycji = 0);
    int KodTypuVAT() const;
    void UstawTypVAT(int kod);
    void WybierzTypVAT(const QString& tekst);   // the user picks an item
    void CTypVATChange();
    int TrybOdliczeniaRejestru() const;
    int BezOdliczeniaTypZapisu() const;
    void UstawOdliczenieVATZSumy(int suma);
    // COdliczenieVATChange: also the amount a VAT position passes to its
    // parent, "Netto" for "Całkowite", "Brutto" for the others.
    void WybierzOdliczenie(int indeks);
    int RodzajKwotyDoNadrzednego = KwotaNetto;

    bool GrupaStawkiWidoczna = true;      // GMainVAT
    bool PanelEksportuWidoczny = false;   // P0E
    bool ZakladkaVATWidoczna = true;
    QString EtykietaEksportu;             // LExp
    bool TaxFreeDostepny = false;
    bool TaxFree = false;
    bool FakturaMPDostepna = true;
    bool TrojstronnaDostepna = false;
    bool Trojstronna = false;
    bool Art28Art100Widoczny = false;
    QString PodpisArt28;
    bool Art28Art100 = false;
    bool UslugiWidoczne = false;
    bool Uslugi = false;
    bool OpisUslugiWidoczny = false;
    QString EtykietaStawki5 = QStringLiteral("6 %");
    bool Linia5nWidoczna = true;
    // The date and deduction fields as the last rules left them.
    PolaDatRejestru PolaDat;
    PolaOdliczeniaRejestru PolaOdliczenia;
    QString PodpisB90 = QStringLiteral("+ 180 dni");
    void UstawPolaDatFormularza();
    void UstawPolaOdliczeniaFormularza();
    void OdswiezPolaDatIOdliczenia();
    void KliknijUslugi(bool zaznaczone);
    // "Faktura MP", "Korekta do", "Paragon fisk." clicked (CMPClick).
    enum class Pole3 { FakturaMP, Korekta, Fiskalny };
    void KliknijZnacznik(Pole3 ktore, bool zaznaczone);
    bool NumerPierwotnegoDostepny = false;    // ENumerPierwotnego, BDokumentPierwotny

    // Where the focus goes once the counterparty frame chose a
    // counterparty from the typed NIP.
    enum class CelFokusu { TypVAT, Stawka, Eksport, ZakladkaVAT };
    CelFokusu FokusPoWyborzeKontrahenta() const;

    // --- dates ---
    QDate DataWystawienia, DataWystawienia2, DataOtrzymania, DataZapisu, DataNaliczenia, DataPlatnosci;
    bool NaliczenieOkreslone = true;          // cbDataNaliczeniaVAT
    QString FormatNaliczenia;                 // "" or "nie określono"
    bool RecznaWystawienia = false, RecznaOtrzymania = false, RecznaNaliczenia = false;
    QDate MiesiacOdniesienia;                 // the deduction picker's reference date
    void WpiszDateWystawienia(const QDate& d);
    void WpiszDateZapisu(const QDate& d);
    void WpiszDateOtrzymania(const QDate& d);
    void WpiszDateNaliczenia(const QDate& d);
    void WpiszDateWystawienia2(const QDate& d);
    void KliknijNaliczenieOkreslone(bool zaznaczone);
    void B90Click();
    // The issue-date handler; zWystawienia / zZapisu: which picker raised it
    // (neither: only the part that runs every time).
    void EDataWystawieniaChange(bool zWystawienia, bool zZapisu);
    void EDataOtrzymaniaChange(bool zPickera);

    // --- payments and settlement ---
    int Termin = 0;
    bool ZaplaconoWidoczne = false;           // PZaplacono
    bool DataPlatnosciWTabulacji = true;      // EData_Platnosci takes part in tabbing
    bool RozliczeniaDostepne = true;          // the controls of PRozliczenia
    bool NieRozliczaj = false;                // CNie_Rozliczaj
    bool RozliczanieUstalone = false;
    bool WartosciDomyslneWczytane = false;
    bool PoPrzygotowaniu = false;
    int RodzajKwotyRozrach = KwotaBrutto;
    bool KwotaRozrachunkuDostepna = false;    // EWartoscDokumentu, only "Inna"
    Currency KwotaRozrachunku;                // EWartoscDokumentu
    Currency Pozostalo;
    std::optional<SplatyZapisu> Splaty;       // BSet's sums; nullopt while closed
    QDate DataOstatniejWplaty{2050, 1, 1};
    QDate DataPierwszejWplaty{2050, 1, 1};
    int IdKontrahenta = 0;
    QChar TypKontrahenta = u'K';

    void WpiszTermin(int dni);
    void WpiszDatePlatnosci(const QDate& d);
    // nullopt: the settlements are not open (BSet closed).
    void PrzeliczPozostalo(const std::optional<SplatyZapisu>& splaty);
    Currency WartoscDokumentu() const;
    void WpiszKwoteRozrachunku(Currency x);   // typed, only with "Inna"
    void KliknijNieRozliczaj(bool zaznaczone);   // the user's click
    void UstawDomyslneRozliczanie(NadawcaRozliczenia nadawca);
    void WybierzKwoteRozrachunku(int rodzaj);   // rgKwotaRozrachunkuClick
    void UstawDomyslnaKwoteRozrachunku();
    // The counterparty frame chose (id 0: none) a kind 'K', 'P' or 'W'.
    void WybranoKontrahenta(int id, QChar typ);
    // One of the frame's kind buttons was pressed.
    void WybranoRodzajKontrahenta(QChar typ);

    // Each part of the form below keeps its own state in a block of its own.
    // --- loading ---
    // --- saving ---
    // --- checks ---
    // --- positions ---
    QStringList PozycjeKwotyNadrzednego;       // rgKwotaDoNadrzednego's items; none for an entry of its own
    Currency KwotaDoNadrzednego;               // edKwotaDoNadrzednego
    bool KwotaDoNadrzednegoDostepna = false;   // typed only with "Inna"
    bool PanelKwotyDoNadrzednegoWidoczny = false;   // pnKwotaDoNadrzednego
    bool ZakladkaPlatnosciWidoczna = true;     // "Pł&atności"
    bool KontrahentDostepny = true;            // every control of the counterparty frame
    // "Paragon fisk.", "Korekta do", the original's number, the issue, sale
    // and receipt dates, "Faktura MP" and "VAT marża": the parent's own.
    bool DaneNadrzednegoDostepne = true;
    bool ZaawansowaneWidoczne = false;         // "PokazZaawansowane"
    bool NieSprawdzajDubli = false;            // "NieSprawdzajDubli"
    bool ZaawansowaneDostepne = false;         // enabled at the end of loading
    bool PozycjeZapisane = false;              // "Zaawansowane" built its positions
    std::vector<TStrukturaZapisuVAT> PozycjeZaawansowane;   // written by the save
    // --- corrections ---
    QString NumerPierwotnego;          // ENumerPierwotnego: the typed number of the corrected document
    // --- margin, remarks, defaults ---
    Currency SprzedazBrutto, ZakupBrutto;      // ESprzedazBrutto, EZakupBrutto
    Currency KwotaMarzy;                       // stMarza
    // The classifications of a "Defaults" record, copied by the save.
    int IdZdarzeniaDomyslnego = 0;
    int IdKlasyfikacjiDomyslnej = 0;

    // The form closes: the rate list is free for the next form and the
    // labels return to the first set.
    void Zamknij();

private:
    void ustawCNieRozliczaj();
    void poTerminie();
    StatusMP status(const QDate& d) const;
    void poKopiowaniuDoStawki() override;
    void poWpisaniuGlownej(KwotaGlownej) override;
    bool blokadaPolDat_ = false;
};

} // namespace qx::vat
