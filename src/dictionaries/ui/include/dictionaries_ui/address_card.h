// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// The address card: one dated address of a firm (15, and its documentation
// address 87), an owner (14), an employee (50) or the accounting office
// (86). The caller sets TypFormatkiAdresu, IdWlascicielaAdresu,
// NazwaWlascicielaAdresu (and RodzajAdresuPracownika) before it opens the
// card through the record operations with its own command, so the address
// is written inside the caller's transaction.
namespace qx {

class ObjectTypeRegistry;
class TFrBrowser;

// Three radio buttons in a titled box, read by index.
class TRadioGroup {
public:
    TRadioGroup(QWidget* parent, const QString& tytul, const QStringList& pozycje);
    QGroupBox* Box;
    QList<QRadioButton*> Pozycje;
    int ItemIndex() const;
    void SetItemIndex(int i);
};

class TFAdres : public TFFormatkaEdit {
public:
    // typ: the object type the card is opened as.
    explicit TFAdres(QWidget* owner = nullptr, int typ = 15);
    ~TFAdres() override;

    int Wariant() const { return wariant_; }
    int IdUrzedu() const { return idUrzedu_; }
    int IdZus() const { return idZus_; }
    int IdGus() const { return idGus_; }
    QString SymKraju() const { return symKraju_; }

    // Handlers.
    void gbRodzajAdresuClick();
    void wfcbDzialalnoscClick();
    void cbDataDoClick();
    void BPoczatekClick();
    void EnableControls(bool wlacz);
    // 1 tax office, 2 ZUS branch, 3 statistical office.
    void BUrzadClick(int rodzaj);
    // The office picked for the kind: its caption, and its identifier
    // when it is found.
    void UstawUrzad(int rodzaj, int id);
    void BKrajClick();
    void BMailClick();
    void EUlicaEnter();
    void rgAdresyDokumentacjiClick();
    // The documentation link the radio's pick gave: above 0 an office
    // address, below 0 minus a seat row of the firm (copied, fields
    // disabled), 0 on "Inny" an address of the firm's own.
    void UstawLinkDokumentacji(int link);
    void EKodPocztowyChange();
    void bDodajPKDClick();
    void bPoprawPKDClick();
    void bUsunPKDClick();
    void WczytajAdresWskazany(int link);
    void UstawZUSiGUS(bool wlacz);
    void PrzygotujListePKD();
    void PodpowiedzAdres();
    // The chosen typical address into the parts.
    void WstawAdresTypowy(qint64 id);

    QDateEdit* dtDataOd;
    QCheckBox* cbDataDo;
    QDateEdit* dtDataDo;
    QPushButton* BPoczatekRoku;
    TRadioGroup rgAdresyDokumentacji;
    TRadioGroup gbRodzajAdresu;
    QGroupBox* gbRodzajAdresuAll;
    QCheckBox* wfcbSiedziba;
    QCheckBox* wfcbDzialalnosc;
    QCheckBox* wfcbKorespondencja;
    QTabWidget* PageControl;
    QWidget* tbsDaneGlowne;
    QWidget* tbsPKD;
    QGroupBox* gbDodDzialalnosci;
    QCheckBox* cbAdresGlowny;
    QLineEdit* eOpisAdresu;
    QLineEdit* eSubREGON;
    QLineEdit* eNazwaLokalna;
    QWidget* pnUrzedy;
    QLabel* lbZUS;
    QLabel* lbGUS;
    QLabel* EUrzad;
    QToolButton* BUrzad;
    QLabel* EZUS;
    QToolButton* BZUS;
    QLabel* EGUS;
    QToolButton* BGUS;
    QComboBox* EWojewodztwo;
    QLineEdit* EPowiat;
    QLineEdit* EGmina;
    QLineEdit* EMiasto;
    QLabel* EKraj;
    QToolButton* BKraj;
    QLineEdit* EKodPocztowy;
    QLineEdit* EPoczta;
    QLineEdit* EUlica;
    QLineEdit* ENrDomu;
    QLineEdit* ENrLokalu;
    QLineEdit* ESkrytka;
    QLineEdit* ETelefon;
    QLineEdit* EFax;
    QLineEdit* EMail;
    QPushButton* BMail;
    TFrBrowser* dbgPKD;
    QPushButton* bDodajPKD;
    QPushButton* bPoprawPKD;
    QPushButton* bUsunPKD;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString opisUrzedu(int id, bool zKodem) const;
    void ustawParametryPKD();
    void pokazKraj();

    int typ_;
    int wariant_ = 15;
    int idUrzedu_ = 0;
    int idZus_ = 0;
    int idGus_ = 0;
    QString symKraju_ = QStringLiteral("PL");
    bool wstawianieTypowego_ = false;
    bool ulicaNieWprowadzona_ = false;
    bool sluchajDokumentacji_ = false;
};

namespace dictionaries_ui {
// The address card under the types 14, 15, 50 and 86.
void registerAddressCard(ObjectTypeRegistry& registry);
} // namespace dictionaries_ui

} // namespace qx
