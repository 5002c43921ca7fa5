// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/forms/formatka_edit.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/dataset.h"
#include "framework/object_type_registry.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace qx::db {
class Connection;
}

namespace qx {
class TFrHistoriaDokumentu;
class TQXButton;
class TQXDBGrid;
class TQXDateEdit;
class TQXNumEdit;
}
namespace qx::assets {
struct ZmianaMetody;
}

// The fixed-asset card (type 31): seven pages beside a navigation tree,
// opened by the edit runner on the opener's command; everything it writes
// lies in the opener's transaction.
namespace qx::assets_ui {

// The card's operations list (type 32) with the plan and print buttons.
class TFrZapisST;

class TFrSTOperacjaB : public TFrBrowser {
public:
    explicit TFrSTOperacjaB(QWidget* owner = nullptr);
    TQXButton* BPlan;
    TQXButton* QXButton1;
};

class TFSrodekTrwaly : public TFFormatkaEdit {
public:
    explicit TFSrodekTrwaly(QWidget* owner = nullptr);

    QTreeWidget* ftDrzewoOpcji;
    QTabWidget* pcSrodekTrwaly;
    QWidget* TSSrodekTrwaly;
    QWidget* TSAmortyzacja;
    QWidget* TSOperacje;
    QWidget* TabWydatki;
    QWidget* tsKwotyNiepodlegajace;
    QWidget* tbPlatnosci;
    QWidget* TabHistoria;

    QLineEdit* ENazwa;
    QLineEdit* ENrInwentarzowy;
    QComboBox* ERodzaj;
    QLineEdit* EKRST;
    QPushButton* BKRST;
    QLineEdit* ELp;
    QLineEdit* EUwagi;
    QLineEdit* ENrFakturyZakupu;
    TQXDateEdit* EDataZakupu;
    TQXDateEdit* EDataWprowadzenia;
    QLineEdit* EDokumentOT;
    QLabel* PMiejsce;
    QPushButton* BMiejsce;
    TQXDateEdit* EDataAktualizacji;
    QComboBox* EStatus;
    QLabel* LabelZbycie;
    TQXDateEdit* EData_Zbycia;
    QComboBox* EPrzyczynaLikwidacji;
    QLineEdit* ENrDowoduZbycia;
    TQXNumEdit* EWartoscNabycia;
    TQXNumEdit* EStopienOdliczenia;
    QCheckBox* cbNiePodlega24D;
    TQXNumEdit* EDotacja;
    QRadioButton* rbProcentowo;
    QRadioButton* rbKwotowo;

    QComboBox* EMetodaAmortyzacji;
    TQXNumEdit* EStawka;
    QLabel* LStawka;
    QGroupBox* GBOkresyOdpisow;
    QRadioButton* QXRMiesieczny;
    QRadioButton* QXRKwartalny;
    QRadioButton* QXRRoczny;
    QGroupBox* GBOdpisSezonowy;
    QRadioButton* QXRKwotaCalkowita;
    QRadioButton* QXRKwotaCzesciowa;
    QGroupBox* GBMiesiaceOdpisow;
    QList<QCheckBox*> Miesiace;
    QPushButton* QXBZaznaczWszystkie;
    QGroupBox* GBParametryAmortyzacji;
    TQXDBGrid* DBGParametryAmortyzacji;
    TQXADODataSet ParametryAmortyzacji;
    QPushButton* BInsert;
    QPushButton* BUpdate;
    QPushButton* BDel;
    QPushButton* BDefault;
    // The operations page.
    TFrSTOperacjaB* FrSTOperacjaB;
    QCheckBox* QXPlan;
    QPushButton* btPokazRozliczajace;
    QLabel* LRataEtykieta;
    QLabel* LRata;
    QLabel* LWartosc;
    // The payments and history pages.
    TFrZapisST* FrZapisST;
    TQXDBGrid* DBGDokumentyRozliczajace;
    TQXADODataSet DokumentyRozliczajace;
    QLineEdit* eDataWyksiegowania;
    TQXNumEdit* EPozostalo;
    TFrHistoriaDokumentu* FrHistoriaDokumentu1;
    QLabel* lbOperacjePRZED;
    QLabel* LOperacjePoWykresleniu;
    QLabel* LWydatkiPoWykresleniu;
    QGroupBox* gbLimitAmortyzacji50kE;
    QLabel* Label22;
    TQXNumEdit* neLimitRoku;
    TQXNumEdit* neLimitDlaTegoST;
    QLabel* Label26;
    TQXNumEdit* neLimitSTDoOdpisu;
    QPushButton* bUzyjMaksimum;
    // The amounts not charged to costs.
    TQXDBGrid* DBGDotacje;
    TQXADODataSet Dotacje;
    QPushButton* BDotacjeInsert;
    QPushButton* BDotacjeUpdate;
    QPushButton* BDotacjeDelete;
    // The improvement expenses.
    TQXDBGrid* DBGWydatkiST;
    TQXADODataSet WydatkiST;
    QLabel* lbWydatki;
    QLabel* lbWydatkiPRZED;
    QPushButton* BWydatkiInsert;
    QPushButton* BWydatkiUpdate;
    QPushButton* BWydatkiUsun;
    QPushButton* BWydatkiDoOperacji;

    int IdMiejsca = -1;
    void BKRSTClick();
    void BMiejsceClick();
    void EStatusChange();
    void EData_ZbyciaChange();
    void EDataWprowadzeniaChange();
    void ZapiszZakladkePodstawowa();
    QLabel* LKoniecAmortyzacji;
    void PokazStrone(int strona);
    // The depreciation page.
    void ZbudujListeMetod(const QDate& przyjecie);
    void EMetodaAmortyzacjiChange();
    void ERodzajChange();
    void PokazMiesiaceOdpisow();
    int PobierzMiesiaceOdpisow() const;
    void UstawDostepnoscMiesiecy();
    void UstawMiesiaceOkresu(int krok);
    int PobierzOkresOdpisow() const;
    void QXRMiesiecznyClick();
    void QXBZaznaczWszystkieClick();
    void GBMiesiaceOdpisowExit();
    void ZapiszZakladkeAmortyzacji();
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BDefaultClick();
    void FiltrujParametryAmortyzacji();
    // The plan, the values and the operations.
    void FrSTOperacjaBBPlanClick();
    void PrzeliczWartosciST();
    void PokazStanAmortyzacji();
    bool UstawDostepnoscPlanu();
    void FrSTOperacjaBBInsertClick();
    void FrSTOperacjaBBUpdateClick();
    void FrSTOperacjaBBDelClick();
    void QXPlanClick();
    void FrSTOperacjaBQXButton1Click();
    // The print's 37 slots; 5 the list's SQL with the values it names in 11.
    QVariantList ParametryWydrukuOperacji(bool tylkoRok);
    void btPokazRozliczajaceClick();
    void tbPlatnosciShow();
    // The purchase frame's load, and its save among the tab saves (an
    // existing asset only).
    void WczytajZapisPrzyjecia();
    void ZapiszZakladkePlatnosci();
    void TabHistoriaShow();
    // The improvement expenses: the year's sum past the threshold (0 when
    // not, or for an asset written off) and the offer to move it.
    Currency PobierzSumeWydatkowDoPrzeniesienia();
    void PrzeniesWydatkiDoOperacji();
    void TabWydatkiShow();
    void TabWydatkiHide();
    void BWydatkiInsertClick();
    void BWydatkiUpdateClick();
    void BWydatkiUsunClick();
    void BWydatkiDoOperacjiClick();
    // The amounts not charged to costs.
    void BDotacjeInsertClick();
    void BDotacjeUpdateClick();
    void BDotacjeDeleteClick();
    // The way the amount counts in the depreciation's document: fixed once
    // the asset has an instalment or a write-off.
    void rbKwotowoClick();
    void rbProcentowoClick();
    // The yearly limit box.
    void neLimitSTDoOdpisuChange();
    void bUzyjMaksimumClick();

protected:
    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;
    void PoZapisie() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void zbudujPodstawowe();
    void zbudujAmortyzacje();
    void zbudujOperacje();
    void zbudujPlatnosciIHistorie();
    void zbudujKwotyNiepodlegajace();
    QList<QPushButton*> zbudujWydatki();
    void przygotujListeWydatkow();
    void przygotujListeDotacji();
    // What the amount and expense forms are handed: the asset, its name and
    // dates.
    void przekazDaneSrodka();
    // A booked write-off after the row's date: asks first; false on No.
    bool pytajORatyPoDacie(const QString& pytanie);
    void podepnijSposobOdliczenia();
    void zmienSposobOdliczenia();
    void przygotujListy();
    // The operations page's labels by the asset's operations outside its life.
    void PokazOstrzezeniaOperacji();
    void generujPlan();
    void przekazDaneOperacji();
    void poZmianieOperacji(void (TFrBrowser::*operacja)());
    void wczytajZapis();
    void pokazWidocznosc(const assets::ZmianaMetody& z);
    QDate dataZbyciaDoZapisu() const;
    qx::db::Connection& polaczenie() const;
    void stop(int strona, QWidget* kontrolka, const QString& komunikat);
    void testDat();

    QDate dataPrzyjeciaWczytana_;
    int idKrst_ = 0;
    QString przyczyna_;
    QString nrDowoduZbycia_;
    QList<QPushButton*> przyciskiOperacji_;
    bool wykreslony_ = false;
    int maska_ = 4095;
    int pozycjaMetody_ = 0;
    bool wczytana_ = false;
    bool wZmianie_ = false;
    int poprzedniaStrona_ = 0;
    Currency limitL_;
    Currency limitO_;
    Currency limitM_;
    Currency limitWczytany_;
    bool limitZmieniony_ = false;
    bool platnosciWczytane_ = false;
    Currency progWydatkow_;
    bool zaproponowano_ = false;
    bool odliczenieKwotowo_ = false;
    bool historiaZapisana_ = false;
};

// What the register asks before it opens a card: the warning about an
// asset being settled (true: stop; deleting always stops) and the
// unverified purchase links (shown; true when there were any).
bool OstrzezORozliczeniuSrodka(int idSrodka, bool usuwanie);
bool PokazNiezweryfikowaneDokumenty(int idSrodka);

void registerAssetCardType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
