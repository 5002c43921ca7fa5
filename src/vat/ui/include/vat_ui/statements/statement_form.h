// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "core/messages/emess_out.h"
#include "framework/forms/formatka_edit.h"
#include "framework/grid/dataset.h"
#include "vat/statements/statement.h"
#include <QColor>
#include <QDate>
#include <QSet>
#include <optional>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace qx {
class SiatkaListy;
class TQXDBGrid;
class TFrHistoriaDokumentu;
namespace dictionaries_ui {
class TFrKlasyfikacje;
}
} // namespace qx

// "Zestawienie faktur sprzedaży" (edit form type 76; also types 8 and 102
// for an entry made from a statement): one RV_ZAPIS row whose amounts are
// the sums of its invoices (type 77, RV_FAKTURY), added, changed and
// deleted on the form's own command inside the edit's transaction, so a
// cancelled statement keeps none of them.
namespace qx::vat_ui {

// How the grid draws the first/last mark: "-1" a red "P", "1" a blue "O",
// anything else nothing in the window-text colour.
std::pair<QString, QColor> ZnakFakturyWSiatce(const QString& wartosc);

class TFZestawienieSprzedazy : public TFFormatkaEdit {
public:
    explicit TFZestawienieSprzedazy(QWidget* owner = nullptr);
    ~TFZestawienieSprzedazy() override;

    QTabWidget* PageControl1;
    QWidget* TabPodstawowe;
    QWidget* TabPozycje;
    QWidget* TabRejestr;
    QWidget* TabKlasyfikacje;
    QWidget* TabKwotyVAT;
    QWidget* TabPlatnosci;
    QWidget* TabHistoria;

    QDateEdit* EDataKsiegowania;
    QLineEdit* ENumerDowodu;
    QLabel* LKolumna;
    QComboBox* CKolumna;
    QLabel* LNumer;
    QLineEdit* ENumer;
    QCheckBox* CMP;
    QLineEdit* EOpis;
    QComboBox* CTypVAT;
    QLineEdit* EUwagi;
    QPushButton* BZdarzenie;
    QPushButton* BGeneruj;
    QLabel* imBuforowana;
    TQXButton* btnDoBufora;
    TQXShortcutLabel* QXLDoBufora;

    TQXDBGrid* DBGFaktury;
    TQXADODataSet DSFaktury;
    QPushButton* BFakturyInsert;
    QPushButton* BFakturyUpdate;
    QPushButton* BFakturyUsun;
    QPushButton* BPierwsza;
    QPushButton* BOstatnia;
    QPushButton* BDowolna;

    QRadioButton* BPierwotny;
    QRadioButton* BKorygujacy;
    QDateEdit* EDataWystawienia;
    QDateEdit* EDataOtrzymania;
    QDateEdit* EDataNaliczeniaVAT;
    QCheckBox* cbOkreslony;
    QDateEdit* CMiesiacOdliczeniaFr;
    QRadioButton* BNetto;
    QRadioButton* BBrutto;
    TQXNumEdit* EKwota;
    QCheckBox* CPobieraj;
    TQXNumEdit* ENettoRazem1;
    TQXNumEdit* EVATRazem1;
    TQXNumEdit* EBruttoRazem1;

    dictionaries_ui::TFrKlasyfikacje* FrKlasyfikacje;

    // "Kwoty VAT": the rows by rate code ("23" ... "3") and the singles.
    QWidget* pnVAT2011;
    QWidget* pnVAT2010;
    std::array<TQXNumEdit*, qx::vat::LiczbaStawekZestawienia> EN{};
    std::array<TQXNumEdit*, qx::vat::LiczbaStawekZestawienia> EV{};
    std::array<TQXNumEdit*, qx::vat::LiczbaStawekZestawienia> EB{};
    TQXNumEdit* EN0;
    TQXNumEdit* EZW;
    TQXNumEdit* ENP;
    TQXNumEdit* ENettoRazem;
    TQXNumEdit* EVATRazem;
    TQXNumEdit* EBruttoRazem;

    QWidget* PRozliczenia;
    QDateEdit* EDataWystawienia2;
    QLineEdit* ETermin;
    QDateEdit* EData_Platnosci;
    TQXDBGrid* DBGrid;
    TQXADODataSet DSRozliczenia;
    TQXNumEdit* EPozostalo;
    QWidget* PZaplacono;
    QCheckBox* CNie_Rozliczaj;

    TFrHistoriaDokumentu* FrHistoriaDokumentu1;

    // Form state.
    int IdRejestru = 0;
    int NrWKsiedze = 0;
    int NrWRejestrze = 0;
    bool ZapisDoBufora = false;
    int DecyzjaRozliczenia = 0;
    bool DoPrzeliczenia = true;
    struct {
        QDate DataKsiegowania;
        int Termin = 0;
        Currency Brutto;
        QDate DataPlatnosci;
    } StanPierwotny;
    std::array<Currency, 6> KwotyRodzajowPrzychodu{};
    bool MalyPodatnik = false;
    bool VatKwartalny = false;
    int IdZdarzenia = 0;
    QString SzablonNumeru;
    qx::vat::SumyZestawienia Sumy;


    // The handlers.
    void ENumerDowoduChange();
    void CKolumnaChange();
    void BZdarzenieClick();
    // The chosen business event's description, document kind, amount kind,
    // settlement flag and term.
    void UstawZdarzenie(int id);
    void EDataKsiegowaniaChange();
    void EDataWystawieniaChange();
    void EDataNaliczeniaVATChange(bool zPickera);
    void EDataOtrzymaniaChange();
    void ETerminChange();
    void EData_PlatnosciChange();
    void CNie_RozliczajClick();
    void BNettoClick();
    void EKwotaChange();
    void BFakturyInsertClick();
    void BFakturyUpdateClick();
    void BFakturyUsunClick();
    void BPierwszaClick() { OznaczFakture(-1, 0); }
    void BOstatniaClick() { OznaczFakture(1, 0); }
    void BDowolnaClick();
    void BGenerujClick();
    void TabShow(QWidget* zakladka);

    void OznaczFakture(int znak, int idFaktury);
    void ZsumujFaktury();
    QString UstalKodStawki() const { return qx::vat::UstalKodStawki(Sumy); }
    bool CzySaFaktury();
    int WybierzRejestr();
    int LiczbaKolumnFaktur() const;
    void PoliczPozostalo();

    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    qx::db::Connection& polaczenie();
    void ustawKolumnyFaktur(const QDate& dataWystawienia);
    void pobierzKwote();
    bool wlasna(QDateEdit* d) const { return wlasne_.contains(d); }
    void ustawWlasna(QDateEdit* d, bool on);
    void ustawDate(QDateEdit* d, const QDate& data);
    void pokazStawkiWgDaty();
    void pokazSumy();
    void zakladka(QWidget* z);
    EMessOut odmowa(QWidget* kontrolka, QWidget* z, const QString& tekst);
    int biezacaFaktura();
    qx::vat::ZestawienieDoZapisu doZapisu() const;
    std::unique_ptr<SiatkaListy> faktury_;
    QSet<QDateEdit*> wlasne_;
    bool wczytywanie_ = false;
    bool przyciskBufora_ = false;
    int idRejestruWczytany_ = 0;
};

} // namespace qx::vat_ui
