// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include "vat/entries/load.h"
#include "vat/entries/model.h"
#include "vat/entries/positions.h"
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace qx::db {
class Connection;
}
namespace qx {
class ObjectTypeRegistry;
class TQXDateEdit;
class TFrHistoriaDokumentu;
class TfrMonthYearCombo;
}
namespace qx::dictionaries_ui {
class TFrKontrahent;
class TFrKlasyfikacje;
}

// The VAT register entry form of object type 102. The rules are the model's
// (qx::vat::FormularzZapisuRejestru): the window builds the controls,
// forwards each edit of the user to the model and shows its state again
// (Pokaz). The texts the model does not keep (number, remarks, service
// name, margin prices, the corrected number, the art. 89a boxes) live in
// their controls.
namespace qx::vat_ui {

class TFrLiniaVat;
class TPoleKwotyVat;

class TFZapisRejestr : public TFFormatkaEdit {
public:
    explicit TFZapisRejestr(QWidget* owner = nullptr);
    ~TFZapisRejestr() override;

    qx::vat::FormularzZapisuRejestru Model;
    // The loaded form's values the model does not keep; the controls hold
    // them while the user edits, the save reads them from here.
    qx::vat::PolaZapisuRejestru Pola;

    QTabWidget* PageControl;
    QWidget *TabPodstawowe, *TabVAT, *TabKlasyfikacje, *TabPlatnosci, *TabHistoria;
    QScrollArea* ScrollBox;

    // "&Podstawowe".
    qx::dictionaries_ui::TFrKontrahent* FrKontrahent;
    QGroupBox *GDaneOpisowe, *GDaty, *GOdliczenie;
    QLineEdit* ENumerDowodu;
    QLabel* LNumer;
    QSpinBox* ENumer;
    QCheckBox* BKorekta;
    QLabel* lbKorekta;
    QLineEdit* ENumerPierwotnego;
    QPushButton* BDokumentPierwotny;
    QCheckBox *CMP, *wfcbFiskalny, *cbMarza;
    TQXDateEdit *EDataWystawienia, *EDataOtrzymania, *EData_Sprzedazy, *EDataNaliczeniaVAT;
    QLabel *LDataWystawienia, *LDataOtrzymania, *LData_Sprzedazy, *LDataPowstania, *L90;
    QPushButton* B90;
    QCheckBox* cbDataNaliczeniaVAT;
    QLabel* LMiesiacOdliczenia;
    qx::TfrMonthYearCombo* CMiesiacOdliczeniaFr;
    QComboBox* COdliczenieVAT;
    QLabel* pnOdliczenieWgRozrach;
    QGroupBox* gbMarza;
    TQXNumEdit *ESprzedazBrutto, *EZakupBrutto;
    QLabel* stMarza;
    QWidget* pnKwotaDoNadrzednego;
    QGroupBox* rgKwotaDoNadrzednego;
    std::array<QRadioButton*, 4> BKwotaDoNadrzednego{};   // "Netto", "Brutto", "Inna", "Nabycie ŚT"
    TQXNumEdit* edKwotaDoNadrzednego;
    QLabel* LTypVAT;
    QComboBox* CTypVAT;
    QCheckBox *CTrojstronna, *CArt28Art100, *CBUslugi;
    QWidget* P0E;
    QLabel* LExp;
    TPoleKwotyVat* EValue0E;
    QCheckBox* CTaxFree;
    QGroupBox* GMainVAT;
    QComboBox* CStawkaVAT;
    TFrLiniaVat* FrMainLiniaVAT;
    QLabel* Panel6;   // "Wszystkie": the main line holds the totals of several rates
    QPushButton* BZaawansowane;
    QLineEdit* EUwagi;
    QPushButton* btUwagi;
    QLabel* lbNazwaUslugi;
    QLineEdit* EOpisUslugi;
    QWidget* pnKwotaDoRozrachunku;
    QGroupBox* rgKwotaRozrachunku;
    std::array<QRadioButton*, 3> BKwotaRozrachunku{};     // "Netto", "Brutto", "Inna"
    TQXNumEdit* EWartoscDokumentu;
    QGroupBox* gbVAT150;
    QLineEdit* edNrZrodlowego;
    QPushButton *btWybierzZrodlowy, *btUsunDokZrodlowy;
    QCheckBox* cbNieDotyczyArt89;

    // "&VAT": the nine lines in the order 23, 22, 12, 8, 7, 5, 5n, 4, 3 and
    // the single amounts 0 %, ZW, NP, SPZ with the totals.
    std::array<TFrLiniaVat*, 9> LinieVAT{};
    QWidget* Panel2;
    TPoleKwotyVat *EValue0, *EValueZW, *EValueNP, *EValueDK;
    QLabel *LValueDK, *LValueDK2;
    TQXNumEdit *ENettoRazem, *EVATRazem, *EBruttoRazem;

    dictionaries_ui::TFrKlasyfikacje* FrKlasyfikacje;

    // "Pł&atności".
    TQXDateEdit *EDataWystawienia2, *EData_Platnosci;
    QSpinBox* ETermin;
    QLabel* PZaplacono;
    QTableWidget* BSet;
    TQXNumEdit* EPozostalo;
    QCheckBox* CNie_Rozliczaj;

    TFrHistoriaDokumentu* FrHistoriaDokumentu1;

    QToolButton* BNotaKorygujaca;
    QLabel* imBuforowana;
    TQXButton* btnDoBufora;
    TQXShortcutLabel* qxslDoBufora;

    // The rate id of LinieVAT[i].
    static int IdLinii(int i);
    // The model shown in the controls.
    void Pokaz();
    // "Zapisz do bufora".
    void btnDoBuforaClick();
    // Enter in the net box of a rate line: the focus to the next shown,
    // enabled net box or single amount in the rate list's order (none:
    // it stays). False when the sender is no rate line's net box.
    bool FrLiniaVATENettoKeyDown(QWidget* nadawca);
    // "Korekta do"'s pick of the corrected entry in the register list.
    void BDokumentPierwotnyClick();
    // The remarks' dictionary (type 115) and the acronyms of "Uwagi" and of
    // the service name.
    void btUwagiClick();
    void EUwagiChange(QLineEdit* pole);
    // The car-purchase split; the form saves after it.
    void BZaawansowaneClick();
    // The art. 89a source: "..." picks it in the register list (the
    // counterparty first), "X" and UstawDokumentZrodlowy(0) clear it;
    // "Zapis nie podlega regulacjom art. 89a ustawy o VAT" is refused while
    // corrections name this entry, and otherwise drops the source.
    void btWybierzZrodlowyClick();
    void UstawDokumentZrodlowy(int id);
    int IdDokumentuZrodlowego() const { return Model.IdVat150; }
    void cbNieDotyczyArt89Click();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    QWidget* PoleNettoStawki(int idStawki) const;
    void zbierzPola();
    void ustawNadrzedny(int idNadrzednego);
    int wybierzRejestr(const QList<qx::vat::TRejestrDoWyboru>& rejestry);
    int kolumnaNadrzednego_ = 0;
    qx::vat::TDaneNadrzednego daneNadrzednego_;
    void zbudujPodstawowe();
    void zbudujVAT();
    void zbudujPlatnosci();
    void polacz();
    void polaczKwoty();
    void pokazKwoty();
    void pokazDaty();
    void pokazPlatnosci();
    void zbierzKontrahenta();
    // Runs an edit of the user, then shows the model; nothing while the
    // form itself writes its controls.
    void edycja(const std::function<void()>& f);
    void wczytajRozliczenia();
    bool pokazuje_ = false;
    int zapisany_ = 0;
};

void registerEntryFormWindow(ObjectTypeRegistry& registry);

} // namespace qx::vat_ui
