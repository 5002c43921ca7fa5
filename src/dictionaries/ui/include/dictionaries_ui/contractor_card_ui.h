// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dictionaries/contractor_card.h"
#include "framework/forms/formatka_edit.h"
#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The contractor card (type 4) with its checks, register look-ups, group
// change of the same contractor in other firms and contact persons; the
// contact card (type 78).
namespace qx {
class TFrBrowser;
}

namespace qx::dictionaries_ui {

class TFrKonta;
class TFZmianaDanychKontrahenta;

class TFKontrahent : public TFFormatkaEdit {
public:
    explicit TFKontrahent(QWidget* owner = nullptr);
    ~TFKontrahent() override;

    QTabWidget* PageControl;
    QWidget* TabDaneKontrahenta;
    QWidget* TabKontaIUdzialy;
    QWidget* TabUwagi;
    QWidget* TabKontakty;
    QLineEdit* ENazwaKrotka;
    QPlainTextEdit* ENazwaPelna;
    QLineEdit* ENip;
    QLineEdit* EPESEL;
    QLineEdit* ERegon;
    QComboBox* EWyroznik;
    QLineEdit* ETelefonFirmowy;
    QCheckBox* COdbiorca;
    QCheckBox* CDostawca;
    QCheckBox* CPlatnikVAT;
    QCheckBox* cbRV_PlatnikVAT;
    QCheckBox* CIncydentalny;
    QCheckBox* CKontrahent_UE;
    QCheckBox* cbDostepnyWB2B;
    QPushButton* wfPobierzDaneZGUS;
    QGroupBox* wfKontrahentUE;
    QLabel* lbDataWeryfikacjiUE;
    QPushButton* Button1;
    QLabel* LSymKraju;
    QLineEdit* ESymKraju;
    QPushButton* BWprowadzZmiany;
    QCheckBox* cbWprowadzZmiany;
    QTabWidget* PageControl1;
    QWidget* TabAdres;
    QWidget* TabSheet2;
    // The address's boxes; [1] the correspondence address.
    QLineEdit* EMiasto[2];
    QLineEdit* EUlicaLokal[2];
    QLineEdit* EKodPocztowy[2];
    QLabel* EKraj[2];
    QToolButton* BKraj[2];
    QComboBox* EWojewodztwo[2];
    QLineEdit* EAdresWWW;
    QToolButton* BWWW;
    QLineEdit* EEMail;
    QToolButton* BEmail;
    QPushButton* BKopiuj;
    QPlainTextEdit* EUwagi;
    QGroupBox* GZdarzenie;
    QPlainTextEdit* EZdarzenie;
    QLineEdit* EKolumna;
    QPushButton* BZdarzenie;
    QPushButton* BWyczysc;
    TFrKonta* FrKonta1;
    TFrBrowser* Kontakty;
    TQXButton* BDomyslny;

    QString SymbolKraju[2];
    QDate DataWeryfikacjiUE;
    int IdZdarzenia = 0;
    int IdRekordu() const { return id_; }

    // Handlers.
    void ENazwaKrotkaExit();
    void BKrajClick(int adres);
    void BKopiujClick();
    void CKontrahent_UEClick();
    void BWWWClick();
    void BEmailClick();
    void EWyroznikDropDown();
    void PokazZdarzenie();
    void BZdarzenieClick();
    void BWyczyscClick();
    void FrKonta1BDomyslneClick();
    void ENipChange();
    void PodpowiedzAdres(int adres);
    void WstawAdresTypowyKontrahenta(qint64 id);
    void wfPobierzDaneZGUSClick();
    void Button1Click();
    void BWprowadzZmianyClick();
    void cbWprowadzZmianyClick();
    void BDomyslnyClick();
    // The duplicate-name check of the group change; true when the save may
    // go on. The list it found stays in OstatniaListaDublowania.
    bool SprawdzDublowanieNazw();
    QString OstatniaListaDublowania;
    // The group change prepared at the confirmation, if any.
    std::optional<qx::dictionaries::ZmianaWInnychFirmach> ZmianaWInnychFirmach;
    TFZmianaDanychKontrahenta* OknoZmian() const { return okno_.get(); }
    // The card's values by column, as the group change carries them.
    QVariantMap WartosciKarty() const;

    // The register look-up (tests put a stand-in of their own).
    static std::function<QString(const QString& nip)> RejestrGUS;

protected:
    void PrepareForm(bool WstepneWypelnienie) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ustawKraj(int adres, const QString& symbol);
    void pokazTabeleKontaktow();
    int id_ = 0;
    bool pierwszeWejscieWUlice_ = false;
    bool bezPodpowiedzi_ = false;
    bool wyroznikiWczytane_ = false;
    bool zmianaWykonana_ = false;
    bool kontaktyGotowe_ = false;
    std::unique_ptr<TFZmianaDanychKontrahenta> okno_;
};

// "Grupowa zmiana danych kontrahenta": the fields to carry over and the
// versions of this contractor in other firms with their occurrences.
class TFZmianaDanychKontrahenta : public QDialog {
public:
    explicit TFZmianaDanychKontrahenta(QWidget* owner = nullptr);

    // The key of the search: the card's NIP reduced to digits.
    QString Klucz;
    QString Nip;
    // The card's values shown beside the boxes (flags as "TAK"/"NIE"), by
    // the columns of the group change.
    QVariantMap Pokazane;
    std::vector<QCheckBox*> Pola;
    QTreeWidget* FT;
    QPushButton* BOK;
    QPushButton* BAnuluj;
    QPushButton* btnZaznaczWszystko;
    QPushButton* btnUsunZaznaczone;

    void UstawWartosci(const QString& nip, const QVariantMap& wartosci);
    void WczytajListe();
    bool CzyZgodnyZKartoteka(const QStringList& wersja) const;
    // Space on a row: its tick toggles and is carried through the branch.
    void PrzelaczWiersz(QTreeWidgetItem* w);
    void UstawZaznaczenieGalezi(QTreeWidgetItem* w);
    void EnableOKButton();
    void ZaznaczWszystkiePola(bool zaznacz);
    QStringList ZaznaczonePola() const;
    std::vector<qx::dictionaries::WystapienieKontrahenta> Wystapienia() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<QLabel*> wartosci_;
};

class TFKontakt : public TFFormatkaEdit {
public:
    explicit TFKontakt(QWidget* owner = nullptr);

    QLineEdit* ENazwisko;
    QLineEdit* EImie;
    QLineEdit* ETytul;
    QLineEdit* EStanowisko;
    QLineEdit* ETelefon;
    QLineEdit* ETelKom;
    QLineEdit* EFax;
    QLineEdit* EEmail;
    QToolButton* BEmail;
    QPlainTextEdit* EUwagi;
    void BEmailClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    int idKontrahenta_ = 0;
};

// Opens an address given as text: "http://" in front unless it has a
// scheme; a mail address as a mailto: URL.
QUrl AdresStrony(const QString& tekst);
QUrl AdresPoczty(const QString& tekst);

} // namespace qx::dictionaries_ui
