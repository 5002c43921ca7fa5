// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book/entry_form/entry_amounts.h"
#include "book/entry_form/entry_dates.h"
#include "book/entry_form/entry_layout.h"
#include "book/entry_form/advances/advances.h"
#include "book/entry_form/corrections/original_document.h"
#include "book/entry_form/load/entry_load.h"
#include "book/entry_form/marks/entry_marks.h"
#include "book/entry_form/marks/margin.h"
#include "book/entry_form/positions/vat_positions.h"
#include "book/entry_form/register_fields.h"
#include "book/entry_form/save/entry_checks.h"
#include "book/entry_form/save/entry_save.h"
#include "framework/frames/month_year.h"
#include "vat/entry_settlements.h"
#include "vat/rate_summary.h"
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

// The whole book-entry form as state without widgets: the layout, the
// amounts and the dates joined by the form's handlers (the column chosen,
// the VAT type chosen, the dates typed, "Nie podlega rozliczaniu", the
// counterparty kind), and what the form hands to the checks and the save.
// The window shows the members after each call and forwards the user's
// edits; nothing here raises events.
namespace qx::book {

// The program-wide values the form sets for the next windows: the entry's
// direction and a contractor's default event for the event picker (the
// direction of a VAT position being added is KierunekPozycjiVAT of
// positions/vat_positions.h).
extern int KierunekEdytowanegoZapisu;
extern int ZdarzenieKontrahentaDoZastosowania;

// What the form knows of the firm on opening.
struct FirmaZapisu {
    int Id = 0;
    bool PlatnikVAT = true;
    int Rozliczanie = 0;        // the settlement rule's bits
    bool MetodaKasowa = false;  // on the issue date
    bool OperacjeBezposrednie = true;   // "RV.Fm.Op.KPiR.OperacjeBezposr"
    bool Historia = false;
    QDate MiesiacRoboczy;       // first day of the working month; null: none
};

// The settling documents of an entry: shared with the VAT register entry.
using qx::vat::SplatyZapisu;
using qx::vat::WczytajSplatyZapisu;
using qx::vat::DokumentSplaty;
using qx::vat::DokumentySplatZapisu;

class FormularzZapisu {
public:
    UstawieniaUkladu Ustawienia;
    UkladKolumn Uklad;
    // Made anew by each Przygotuj (the lines bound to the rate list again).
    std::unique_ptr<KwotyZapisu> Kwoty = std::make_unique<KwotyZapisu>();
    DatyZapisu Daty;
    ListaTypowVAT TypyVAT;
    FirmaZapisu Firma;

    bool Nowy = true;
    int IdSamochodu = 0;
    int IndeksKolumny = -1;
    bool KolumnaDostepna = true;
    bool TypVATDostepny = true;
    PolaTypuVAT PolaTypu;
    PolaDatVAT PolaDat;
    PolaOdliczenia Odliczenie;
    int IndeksOdliczenia = 0;     // COdliczenieVAT, "Calkowite"

    QString NumerDowodu;          // ENumerDowodu, at most 60 characters
    QString Opis;                 // EOpis, at most 60 characters
    QString Uwagi;                // EUwagi, at most 100 characters
    int NumerWpisany = 0;         // ENumer
    bool ZakupPaliwa = false;
    bool MP = false;
    bool Trojstronna = false;     // kept only while the VAT type allows it
    bool TaxFree = false;
    StanZaliczek Zaliczki;
    bool NiePodlega24d = false;
    bool NiePodlega24dWidoczny = false;

    // "Płatności": the box, the hand mark, what the term shows.
    bool NieRozliczaj = false;
    bool NieRozliczajRecznie = false;
    bool Zaplacono = false;       // PZaplacono "Zapłacono przy odbiorze"
    bool PlatnosciDostepne = true;

    // "VAT marża" (its group shown while MarzaWidoczna), "Usługi", the
    // remark kept off printouts and the art. 89a source.
    MarzaZapisu Marza;
    bool MarzaWidoczna = true;
    int DomyslnySposobMarzy = 0;   // the firm's margin booking
    Currency KwotaMarzy;           // stMarza
    UslugiZapisu Uslugi;
    bool NieDrukujUwag = false;
    ZrodloArt89a Art89a;
    // cbMarzaClick; the prices typed (ObliczMarze follows); "Kwotę netto
    // marży" / "Sprzedaż brutto minus VAT marża" selected.
    void cbMarzaClick(bool zaznaczona);
    void WpiszCenyMarzy(Currency sprzedazBrutto, Currency zakupBrutto);
    void WybierzSposobMarzy(int sposob);
    // The margin onto the main VAT line and the book amount.
    void ObliczMarze();
    // "Faktura końcowa do zaliczek" clicked, or its advances changed: the
    // book amount adds sumaZaliczek while ticked.
    void cbKoncowaClick(bool zaznaczona, Currency sumaZaliczek);
    // A Yes to the 4 000 EUR question: the column item and the two rate
    // boxes of the split.
    void UstawPodzial4000EUR(const Podzial4000EUR& p);
    // The loaded final invoice is one no more: its advances are released
    // before the save.
    bool ZwolnicZaliczki() const { return !Nowy && Wczytany.Wiersz.StatusZaliczki == ZaliczkaFakturaKoncowa && !Zaliczki.Koncowa; }

    // "Pierwotny" / "Korygujący do", the corrected document.
    StanKorekty Korekty;

    // "Pł&atności": what settles the edited entry.
    SplatyZapisu Splaty;
    // "Kwota do rozrachunków" on "&Podstawowe": the kind chosen (0 "Netto",
    // 1 "Brutto", 2 "Inna"; -1 the VAT type's default, kept by a new entry
    // until the user or the positions choose), what "Inna" holds
    // (EWartoscDokumentu) and the positions' sum (EKwotaRozrachunkow). A
    // "Wiele pozycji VAT" entry is always "Inna" with the positions' sum.
    int RodzajKwotyRozrachunku = -1;
    Currency WartoscInna;
    Currency KwotaRozrachunkow;
    bool KwotaRozrachunkuWybrana = false;
    int RodzajKwoty() const;
    // The user's click on the group, the amount typed under "Inna".
    void rgKwotaRozrachunkuClick(int rodzaj);
    void WpiszWartoscDokumentu(Currency x);
    // After an operation on the positions: their sums and their kind.
    void PoZmianiePozycji(Currency kwotaZalezna, Currency kwotaRozrachunkow, int rodzaj);
    // The amount to settle and whether it is typed ("Inna"): the stored
    // WARTOSC, the one value the checks compare and the save writes.
    KwotaRozrachunku KwotaDoRozrachunku() const;
    Currency WartoscDoRozliczenia() const;
    // "Pozostało do rozliczenia": the amount to settle less the settled.
    Currency Pozostalo() const;

    // The business event applied (in memory only), the classification links
    // a new entry takes with its save (a saved one has them written at
    // once), and whether the "Defaults" record filled the form.
    int IdZdarzenia = 0;
    QList<int> KlasyfikacjeNowego;
    bool DomyslneZastosowane = false;

    // The counterparty as the frame holds it.
    int IdKontrahenta = 0;
    QChar RodzajKontrahenta = u'K';
    QString KontrahentNip, KontrahentNazwa, KontrahentAdres;

    // What the loader read (the row of an edit, a copy's source, a new
    // entry's defaults); the save starts from its row.
    StanZapisu Wczytany;

    // Takes the loader's state (Kwoty were loaded by it) and derives the
    // fields that follow the VAT type and the dates.
    void Wczytaj(const StanZapisu& s, const KontekstWczytania& k, const FirmaZapisu& f);
    // A new entry without a database: the layout and a blank form on the
    // booking date.
    void Przygotuj(const UstawieniaUkladu& u, const FirmaZapisu& f, const QDate& dataKsiegowania, int idSamochodu);

    // The handlers.
    void CKolumnaChange(int indeks);
    void CTypVATChange(int indeks);
    void COdliczenieVATChange(int indeks);
    void CZakupPaliwaClick(bool zaznaczony);
    void CMPClick(bool zaznaczony);
    void CTrojstronnaClick(bool zaznaczony);
    // "Zaliczka": an advance books nothing and keeps its amount.
    void cbZaliczkaClick(bool zaznaczony);
    // A correction shows the rates of correcting documents.
    void UstawKorekte(bool korekta);
    void WpiszNumerPierwotnego(const QString& numer);
    // What the pick of the corrected document reads.
    KontekstKorekty KontekstWyboruPierwotnego() const;
    void CNie_RozliczajClick(bool zaznaczony, bool przezUzytkownika);
    void UstawRodzajKontrahenta(QChar rodzaj);
    void UstawKontrahenta(int id);
    void WpiszDateKsiegowania(const QDate& d);
    void WpiszDateWystawienia(const QDate& d);
    void WpiszDateOtrzymania(const QDate& d);
    void WpiszDateNaliczenia(const QDate& d);
    void CzyDataNaliczeniaClick(bool zaznaczony);
    void WpiszTermin(int dni);
    void WpiszDatePlatnosci(const QDate& d);
    void B90Click();

    // The code of the chosen VAT type; -1 without a choice.
    int KodTypu() const;
    WieleKolumn RodzajWielu() const { return RodzajWieluKolumn(Ustawienia, Uklad, IndeksKolumny); }

    // What a VAT position added on "Poz&ycje VAT" is handed.
    KolumnaZapisuDlaPozycji KolumnaPozycji() const;
    ParametryPozycjiVAT ParametryPozycji() const;

    // What the checks and the save are given.
    StanSprawdzen Sprawdzenia() const;
    WierszZapisu Wiersz() const;
    OpcjeZapisu Opcje(bool doBufora) const;

    // Deduction month, art. 28/100 and the per-rate summary
    // (entry_form_deduction.cpp). The month picker of "&Rejestr VAT"
    // (CMiesiacOdliczeniaFr) takes the receipt date as its reference: a
    // change of that date rebuilds its months. CArt28Art100 keeps its tick
    // while the VAT type hides it; the save writes it only while shown.
    WyborMiesiacaRoku MiesiacOdliczenia;
    bool Art28Art100 = false;
    // The user's edits of the picker and of the box.
    void cbOkreslonyOdliczeniaClick(bool zaznaczony);
    void WybierzMiesiacOdliczenia(int indeks);
    void WpiszRokOdliczenia(int rok);
    void CArt28Art100Click(bool zaznaczony);
    // MIESIAC_ODLICZENIA_VAT as the save writes it (null: NULL): none for a
    // cash-method firm; the picker's month while it lists months or has its
    // box ticked.
    QDate MiesiacOdliczeniaDoZapisu() const;
    // How many months after the receipt date's month the deduction month
    // lies, for the locked-months check.
    int IndeksMiesiacaOdliczenia() const;

private:
    void wczytajOdliczenie(const StanZapisu& s);
    void przygotujOdliczenie(const QDate& dataKsiegowania);
    void poDacieOtrzymania();
    void poFakturzeMP();

private:
    void ustawNieRozliczaj();
    void poTerminie();
    void poDatach();
};

// The per-rate summary of "Poz&ycje VAT": the ids of the entry's VAT
// positions the frame is given ("" unless "Wiele pozycji VAT"), and their
// sums by rate ("Razem" first for two rates or more), exact.
QString IdentyfikatoryPodsumowaniaStawek(qx::db::Connection& c, int idZapisu, bool wielePozycji);
qx::vat::PodsumowanieZapisu PodsumowanieStawekPozycji(qx::db::Connection& c, int idZapisu, bool wielePozycji);

} // namespace qx::book
