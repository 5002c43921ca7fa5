// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include <QHash>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace qx {
class SiatkaListy;
class TFrBrowser;
class TFrHistoriaDokumentu;
class TPBNumEdit;
namespace dictionaries_ui {
class TFrKonta;
}
} // namespace qx

namespace qx::db {
class Connection;
}

namespace qx::owners_ui {

// The owner editor (form type 1): one RV_UDZIALOWIEC row, an owner or, with
// the form parameter "Wspolpracownik", a co-worker of the owner
// IdSzefaWspolpracownika names. Pages by hot letter through the options
// tree. Everything it writes, its lists' records included (addresses,
// accounts, co-workers, payers, benefits, bases, taxation rows, options and
// the signer), goes on the command the opener handed over, inside its
// transaction: a cancelled, failed or killed editor leaves nothing. The
// nested co-worker editor works inside the same transaction.
class TFUdzialowiec : public TFFormatkaEdit {
public:
    explicit TFUdzialowiec(QWidget* owner = nullptr);
    ~TFUdzialowiec() override;

    // The owner a co-worker editor about to open works for.
    static int IdSzefaWspolpracownika;

    bool TrybWspolpracownika() const { return wspolpracownik_; }
    // The page of a hot letter shown and its node selected; a letter's node
    // and page shown or hidden together.
    void PokazStrone(QChar litera);
    QChar BiezacaStrona() const;
    void PokazZakladke(QChar litera, bool widoczna);
    bool ZakladkaWidoczna(QChar litera) const;

    // Handlers (public so that tests press them as the user does).
    void CRozliczajZUSClick(bool klik);
    void COWiecejPlatnikowClick();
    void BFirmaPowiazanaClick();
    void BRachunekClick();
    void btnObywatelstwoClick();
    void BKrajClick();
    void WybierzOsobeUpowazniona();
    void UsunOsobeUpowazniona();
    void BOswiadczenieClick();
    void EDataUrodzeniaChange();
    void PokazInformacjeONajmie();
    // The number of share firms the linked firm may be chosen from (1 while
    // ZUS is not settled).
    int IloscFirmDoPowiazania(int idFirmy) const;
    QDate PierwszyDzienMiesiaca() const;
    int IdFirmyPowiazanej() const { return idFirmyPowiazanej_; }
    int IdKontaPit() const { return idKontaPit_; }
    int IdOsobyUpowaznionej() const { return idUpowaznionej_; }

    QTreeWidget* ftDrzewoOpcji;
    QTabWidget* PageControl;

    // "Dane ogólne".
    QLineEdit *ENazwisko, *ENazwiskoPanienskie, *EImie1, *EImie2, *EImieOjca, *EImieMatki, *EMiejsceUrodzenia;
    QLineEdit *EPesel, *ENip, *EObywatelstwo, *EKodObywatelstwa;
    QDateEdit* EDataUrodzenia;
    QRadioButton *BMezczyzna, *BKobieta, *rbNIP, *rbPESEL;
    QToolButton *btnObywatelstwo, *WFFolderBtn4;
    // "Dane rejestracyjne".
    QDateEdit *dtDataRejestracji, *dtDataAktualizacjiNIP, *dtDataWykreslenia;
    QComboBox* eNazwaEwidencji;
    QLineEdit *eNazwaOrganu, *eNrWEwidencji, *EDowod, *EPaszport, *EPaszportPolski, *EKartaStalegoPobytu;
    QCheckBox* cbDzialZakonczona;
    QRadioButton* GTypDokumentuDoNIP[4];
    // Lists.
    TFrBrowser *frAdresy, *frUdzialy, *frOsoby, *frPlatnicy, *frSwiadczenia, *frPodstawy, *frSposob;
    qx::dictionaries_ui::TFrKonta* FrKonta;
    TFrHistoriaDokumentu* FrHistoria;
    TQXButton* BOswiadczenie;
    QPlainTextEdit* EUwagi;
    // "Ustawienia".
    QComboBox* EMiesiacAktualny;
    QSpinBox* ERokAktualny;
    QLabel *Label10, *LMiesiac, *pnInformacja;
    QLineEdit* ERachunek;
    QToolButton *BRachunek, *WFFolderBtn1;
    QCheckBox *CRozliczajZUS, *cbRozliczajZeWspolmalzonkiem;
    QWidget* pnAkceptacjaHistorii;
    QCheckBox* cbAkceptacjaHistorii;
    // "ZUS".
    QGroupBox *GroupBox3, *gbDaneUzupelniajaceDoPlatnika, *GroupBox4;
    QLineEdit *ETytul_Ubezpieczenia_Kod, *ENazwa_Skrocona, *ERegon, *EKDUPath, *pFirmaPowiazana;
    QCheckBox *COEmerytalne, *CORentowe, *COChorobowe, *COWypadkowe, *COZdrowotne, *CBrakFP,
        *COWiecejPlatnikowUbezpieczenia;
    QComboBox* ERodzaj_Dokumentu;
    QRadioButton *BRozliczajTylkoUdzialowca, *BRozliczajUdzialowcaZFirma;
    QToolButton *BFirmaPowiazana, *BBKDUPath;
    QLabel *LFirmaPowiazana, *LKrotnosc, *LKDUPath;
    TPBNumEdit* EKrotnosc;
    // "E - deklaracje".
    QListWidget* clEDeklaracje;
    QLineEdit* eOdpowUPL;
    QToolButton *wffWybierzUzytkownika, *wffUsunUzytkownika;
    QCheckBox *cbDrukujUID, *cbZapisaneJakoGotowe, *cbDrukujNaglowekUPO, *cbDrukujUPO;
    QRadioButton *rbSerwerTestowy, *rbSerwerMF;
    // "Współmałżonek".
    QLineEdit *EMNazwisko, *EMImie, *EMPesel, *EMNIP, *EMKrajKod, *EMKraj, *EMPowiat, *EMGmina, *EMUlica, *EMNrDomu,
        *EMNrLokalu, *EMMiejscowosc, *EMKod, *EMPoczta;
    QComboBox* EMWojewodztwo;
    QDateEdit* EMDataUrodzenia;
    QRadioButton *rbMNIP, *rbMPESEL;
    QCheckBox* cbAdresUdzialowca;
    QToolButton* BKraj;
    QList<QWidget*> AdresWspolmalzonka;
    // The page never shown.
    QRadioButton *CBrakWolnejPIT5, *CStandardPIT5, *CLiniowyPIT5, *BZasadyOgolne, *BPodatekZryczaltowany, *RPrzychody,
        *RKoszty;
    QCheckBox* cbZaliczkiKwartalne;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* dodajStrone(const char* nazwa, const QString& tytul, QChar litera);
    void zbudujOgolne();
    void zbudujRejestracyjne();
    void zbudujListy();
    void zbudujUstawienia();
    void zbudujZUS();
    void zbudujEDeklaracje();
    void zbudujWspolmalzonka();
    void zbudujUkryta();
    void ustawTrybUdzialowca();
    void ustawTrybWspolpracownika();
    void przygotujListy();
    void odswiezListe(TFrBrowser* f);
    void poZmianiePlatnikow();
    void wybierzFirmePowiazana(const QDate& dzien);
    // "Dodawanie nowego remanentu" of the current firm (else of a firm
    // picked from the list) on the editor's command, its new share
    // proposing this person; true when a firm was chosen.
    bool dodajRemanentZUdzialem();
    void ustawFirmePowiazana(int id);
    void wariantPodatkuClick();
    void wczytajEDeklaracje();
    void zapiszEDeklaracje();
    void ustawDostepnoscZUS();
    QString nazwaNaglowka() const;
    qx::db::Connection& polaczenie() const;

    QHash<QChar, QWidget*> strony_;
    bool wspolpracownik_ = false;
    int idSzefa_ = 0;
    int idFirmyPowiazanej_ = 0;
    int idKontaPit_ = 0;
    int idKontaDomyslnego_ = 0;
    int idUpowaznionej_ = 0;
    bool peselPierwszeWejscie_ = false;
    bool zusPodlaczony_ = false;
    bool miesiacPodlaczony_ = false;
    std::unique_ptr<SiatkaListy> siatkaOsob_;
};

} // namespace qx::owners_ui
