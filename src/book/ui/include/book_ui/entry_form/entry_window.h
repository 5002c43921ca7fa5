// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vat/statements/retail_split.h"
#include "book/entry_form/entry_form_state.h"
#include "framework/dispatch/special_forms.h"
#include "book/entry_form/positions/position_operations.h"
#include "framework/forms/formatka_edit.h"
#include <optional>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace qx {
class ObjectTypeRegistry;
class TQXDateEdit;
class TFrHistoriaDokumentu;
class TfrMonthYearCombo;
}
namespace qx::vat_ui {
class TFrLiniaVat;
class TFrNaglowekLiniiVat;
class TPoleKwotyVat;
class TFrPodsumowaniaWStawkach;
}
namespace qx::dictionaries_ui {
class TFrKontrahent;
class TFrKlasyfikacje;
}

// The book-entry form of object types 8 and 103. The window holds no rule:
// FormularzZapisu (book/entry_form/entry_form_state.h) keeps the state, the
// window forwards each edit of the user to it and shows it again (Pokaz).
// "Zapisz" and "Zapisz do bufora" run the checks and then the save on the
// opener's editing connection, inside its transaction; a refusal or an
// error keeps the form open with what was typed.
namespace qx::book_ui {

class TFZapisKPVat : public TFFormatkaEdit, public ZapisAutomatyczny {
public:
    explicit TFZapisKPVat(QWidget* owner = nullptr);
    ~TFZapisKPVat() override;

    qx::book::FormularzZapisu Model;
    int IdSamochodu = 0;
    bool ZapisDoBufora = false;

    QTabWidget* PageControl;
    QWidget *TabPodstawowe, *tsZaliczka, *TabVAT, *TabRejestrVAT, *TabPozycjeVAT, *TabKolumny, *TabKlasyfikacje,
        *TabPlatnosci, *TabHistoria;

    // "&Podstawowe".
    QGroupBox *GroupBox1, *GZdarzenie, *GMainVAT, *gbRozliczenia, *GroupBox5;
    QLabel *LDataUzyskaniaPrzychodu, *LKolumna, *LNumer, *LKwota2;
    TQXDateEdit *EDataUzyskaniaPrzychodu, *EDataKsiegowania;
    QLineEdit *ENumerDowodu, *EOpis, *EUwagi;
    QComboBox *CKolumna, *CTypVAT, *CStawkaVAT;
    QCheckBox *CZakupPaliwa, *CMP, *cbNiePodlega24d, *CTrojstronna, *CNie_Rozliczaj, *cbZaliczka, *cbKoncowa;
    QSpinBox *ENumer, *ETermin;
    QPushButton *BZdarzenie, *BZaawansowane;
    qx::vat_ui::TFrLiniaVat* FrMainLiniaVAT;
    // " Netto", " VAT", " Brutto" over the main line's amounts.
    qx::vat_ui::TFrNaglowekLiniiVat* NaglowekMainVAT = nullptr;
    QWidget* P0E;
    QLabel* LExp;
    qx::vat_ui::TPoleKwotyVat* EValue0E;
    QCheckBox* CTaxFree;
    TQXNumEdit* EKwota2;
    TQXDateEdit* EData_Platnosci;
    QLabel* PZaplacono;
    qx::dictionaries_ui::TFrKontrahent* FrKontrahent;

    // "Kwoty w &VAT": the nine lines in the order 23, 22, 12, 8, 7, 5, 5n,
    // 4, 3 and the amounts 0 %, ZW, NP, SPZ.
    std::array<qx::vat_ui::TFrLiniaVat*, 9> LinieVAT{};
    qx::vat_ui::TFrNaglowekLiniiVat* NaglowekVAT = nullptr;
    qx::vat_ui::TPoleKwotyVat *EValue0, *EValueZW, *EValueNP, *EValueDK;
    QLabel* LValueDK;
    TQXNumEdit *ENettoRazem, *EVATRazem, *EBruttoRazem;

    // "&Rejestr VAT".
    QComboBox* COdliczenieVAT;
    TQXDateEdit *EDataWystawienia, *EDataOtrzymania, *EDataNaliczeniaVAT;
    QCheckBox* cbDataNaliczeniaVAT;
    QPushButton* B90;
    QGroupBox* GKwota;
    QRadioButton *BNetto, *BBrutto;
    QCheckBox* CPobieraj;
    TQXNumEdit *EKwota, *ENettoRazem1, *EVATRazem1, *EBruttoRazem1;
    QRadioButton *BPierwotny, *BKorygujacy;
    QLineEdit* ENumerPierwotnego;
    QPushButton *BDokumentPierwotny, *BDokumentPierwotnyCancel;

    // "Poz&ycje VAT".
    QPushButton *btDodajVAT, *btPoprawVAT, *btUsunVAT;
    qx::vat_ui::TFrPodsumowaniaWStawkach* FrPodsumowanieWStawkach;

    // "&Kolumny" / "&Stawki": EK7, EK8, EK10, EK11, EK12, EK13, EK14, EK16.
    std::array<TQXNumEdit*, 8> EK{};
    std::array<QLabel*, 8> LK{};
    TQXNumEdit *EKwotySuma, *EPozostalo2, *EWartoscZVAT;
    QLabel *LPozostalo2, *LWartoscZVAT;

    qx::dictionaries_ui::TFrKlasyfikacje* FrKlasyfikacje;
    TQXNumEdit* EPozostalo;

    // "&Historia zapisu", read when the tab is shown.
    TFrHistoriaDokumentu* FrHistoriaDokumentu1;

    QToolButton* BNotaKorygujaca;   // "Nota korygujaca": the entry's correction notes

    TQXButton* btnDoBufora;
    TQXShortcutLabel* qxslDoBufora;
    QLabel* imBuforowana;

    // The model shown in the controls.
    void Pokaz();
    // "Zapisz do bufora".
    void btnDoBuforaClick();
    // A posting of another subsystem (an internal document): its date,
    // number, description, column, amount and counterparty fill the new
    // entry; without VAT it is "Brak".
    void UstawKsiegowanieAutomatyczne(const TKsiegowanieAutomatyczne& dane) override;
    // "&Dodaj" of "Poz&ycje VAT": the register form of type 102.
    void btDodajVATClick();
    // The pick of the corrected document through the book list.
    void BDokumentPierwotnyClick();
    // The line's rate id of LinieVAT[i].
    static int IdLinii(int i);

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void zbudujPodstawowe();
    void zbudujVAT();
    void zbudujRejestr();
    void zbudujPozycje();
    void zbudujKolumny();
    void polacz();
    void zbierzKontrahenta();
    void pokazKwoty();
    // Runs an edit of the user, then shows the model; nothing while the
    // form itself writes its controls.
    void edycja(const std::function<void()>& f);
    void wybierzZakladke(const QString& tytul);
    bool pokazuje_ = false;
    int zapisany_ = 0;
    std::optional<TKsiegowanieAutomatyczne> automatyczne_;

    // "Poz&ycje VAT" and "Zaawansowane"
public:
    // The positions' grid (the nine titles over RV_V_DOKUMENTY_PODRZEDNE),
    // their amounts, and "Kwota do rozrachunków" on "&Podstawowe".
    QTableWidget* dbgPozycjeVAT = nullptr;
    TQXNumEdit *EKwotaZalezne = nullptr, *EKwotaRozrachunkow = nullptr;
    QGroupBox* rgKwotaRozrachunku = nullptr;
    std::array<QRadioButton*, 3> BKwotaRozrachunku{};   // "Netto", "Brutto", "Inna"
    TQXNumEdit* EWartoscDokumentu = nullptr;
    // Why the VAT type, the column and the event are locked by positions.
    QToolButton *BInfoTypVAT = nullptr, *BInfoKsiega = nullptr, *BInfoZdarzenie = nullptr;
    // "Samochód": the car of the positions.
    QGroupBox* gbKosztySamochodu = nullptr;
    QLabel* lbOpisSamochodu = nullptr;
    void btPoprawVATClick();
    void btUsunVATClick();
    // The car-cost split into D and N on the form's connection.
    void BZaawansowaneClick();
    // The grid read again on the form's command.
    void PrzygotujPozycjeVAT();

private:
    class ListaPozycji;
    void zbudujKwoteRozrachunku();
    void zbudujInfo();
    void polaczPozycje();
    void pokazPozycje();
    void operacjaPozycji(qx::book::OperacjaPozycji op);
    qx::db::Connection& polaczeniePozycji();
    std::shared_ptr<ListaPozycji> listaPozycji_;
    void ustawSamochodPozycji(int idSamochodu, bool grupa);
    int wczytanePozycje_ = -1;          // the entry whose grid is shown
    int samochodPozycji_ = 0;
    bool zaawansowaneWykonane_ = false;
    std::optional<bool> zaawansowaneDostepne_;
    QString warunkiZaawansowanych_;
    // Margin, services, art. 89a, advances and payments
public:
    QGroupBox *gbMarza, *gbUslugi, *gbArt89a;
    QCheckBox *cbMarza, *CBUslugi, *cbNieDrukujUwagi, *cbNieDotyczyArt89;
    TQXNumEdit *ESprzedazBrutto, *EZakupBrutto;
    QRadioButton *cbMarzaNetto, *cbMarzaZBrutto;
    QLabel *stMarza, *lbNazwaUslugi, *lbDataWyksiegowania;
    QLineEdit *EOpisUslugi, *edNrZrodlowego, *eDataWyksiegowania;
    QPushButton *btPrzepiszOpis, *btUwagi, *btWybierzZrodlowy, *btUsunDokZrodlowy;
    // "Lista powiązanych zaliczek" and the settling documents of "Pł&atności".
    QTableWidget *lvZaliczki, *BSet;
    QPushButton *btDodajZaliczke, *btUsunZaliczke;
    void btUwagiClick();
    void EUwagiChange();
    void btWybierzZrodlowyClick();
    void cbNieDotyczyArt89Click(bool zaznaczony);
    void btDodajZaliczkeClick();
    void btUsunZaliczkeClick();

private:
    void zbudujZnaczniki();
    void polaczZnaczniki();
    void pokazZnaczniki();
    // After loading: the source's number, the advances and the settlements.
    void wczytajZnaczniki();
    void wczytajZaliczki();
    void wczytajPlatnosci();
    // Before the save: the split of the checks and the released advances.
    void przedZapisem(const qx::book::WynikSprawdzen& w);

public:
    // Sets an amount box unless it already reads so (the cursor stays
    // where it is while typing).
    static void ustawKwoteZnacznika(TQXNumEdit* e, Currency c);

    // Deduction month, art. 28/100 and the per-rate summary
public:
    // " Odliczenie VAT ": "M-c odliczenia VAT" and the note that replaces it
    // for an MP invoice; "&Podstawowe": the art. 28b / art. 100 box.
    QLabel* LMiesiacOdliczenia = nullptr;
    qx::TfrMonthYearCombo* CMiesiacOdliczeniaFr = nullptr;
    QLabel* pnOdliczenieWgRozrach = nullptr;
    QCheckBox* CArt28Art100 = nullptr;
    // The summary of "Poz&ycje VAT" told the positions' ids again.
    void PrzeliczPodsumowanieStawek();

private:
    void zbudujMiesiacOdliczenia(QGroupBox* grupa);
    QCheckBox* zbudujArt28Art100(QWidget* rodzic);
    void polaczOdliczenie();
    void pokazOdliczenie();
    void przygotujPodsumowanie();

    // Business events and automatic postings
public:
    // "Wybierz" of " Opis zdarzenia gospodarczego " (Ctrl+W): the event list
    // of type 12 to choose from, or, when ZdarzenieKontrahentaDoZastosowania
    // is set, that counterparty's default event (taken and cleared).
    void BZdarzenieClick();
    // After the counterparty's "Wybierz": its default event, unless the
    // description is typed or its rate is not active in the firm.
    void ZastosujZdarzenieKontrahenta();

private:
    // The prepared posting handed to the loader, then, after the load, the
    // rest of it, the "Defaults" record of a new entry and a copy's
    // classifications.
    void przygotujAutomatyczne(const TKsiegowanieAutomatyczne& a, const qx::book::KontekstWczytania& k,
                               qx::book::StanZapisu& stan);
    void poWczytaniuZdarzen(const std::optional<TKsiegowanieAutomatyczne>& a, const qx::book::StanZapisu& stan);
    void pokazKlasyfikacje();

    // A new entry from the retail split, when one is waiting.
    void zastosujDetal();
};

void registerEntryWindow(ObjectTypeRegistry& registry);
// Lends the retail split of the VAT registers its booking into a new entry.
void registerRetailBooking();

} // namespace qx::book_ui
