// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "finance/document_rules.h"
#include "finance/financial_documents.h"
#include "framework/forms/formatka_edit.h"
#include <array>

// Declares the window in which one financial document is added or edited, with tabs for the main
// data, the tax string, the settlements and the history. Four payee kinds share one set of fields:
// the code in typPlatnika_ selects a slot of sloty_, and Biezacy() hands that slot out. The four
// kind handlers all go through ZaznaczTypPlatnika(). PrepareForm, ApplyChanges, BOKClick and done
// tie the form to the opening, saving and closing done by its base class.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
class TFrHistoriaDokumentu;
}

namespace qx::finance_ui {

// The financial-document form (type 36). Its row exists before it opens (the
// add procedure reserves it, hidden); OK writes the fields into it and shows
// it. In add mode it takes the preset record finance::NowyDokumentFinansowy
// whole; the settlement rows of "Rozrachunki" go in the opener's
// transaction.
class TFDokumentFinansowy : public TFFormatkaEdit {
public:
    explicit TFDokumentFinansowy(QWidget* owner = nullptr);

    void BKontrahentClick() { ZaznaczTypPlatnika(QStringLiteral("K")); }
    void BUrzadClick() { ZaznaczTypPlatnika(QStringLiteral("U")); }
    void BPracownikClick() { ZaznaczTypPlatnika(QStringLiteral("P")); }
    void BWlascicielClick() { ZaznaczTypPlatnika(QStringLiteral("W")); }
    // pokazListe: the button itself (the list opens); else the kind's slot.
    void BPlatnikClick(bool pokazListe = true);
    void BRachunekPlatnikaClick(bool pokazListe = true, int idRachunku = 0);
    void BRachunekClick();
    void ETypOperacjiChange();
    void ESymbolChange();
    // Shows a message instead of a choice when the amount left to settle is zero.
    void BWybierzClick();
    void BDelClick();
    void BUstawClick() { PrzeliczPozostalo(true); }
    void BDrukujClick();

    void UstawListeTypow(int tryb);
    void UstawTypDokumentu(int idTypu);
    int PobierzTypDokumentu() const;
    void WczytajCiagPodatkowy(const QString& tekst);
    QString ZbudujCiagPodatkowy() const;
    void PrzeliczPozostalo(bool ustawKwote);
    void OdswiezRozrachunki();
    void RozliczZapisy(const QList<int>& zapisy);
    Currency Pozostalo() const { return pozostalo_; }

    QTabWidget* PageControl;
    QWidget* TabGlowne;
    QWidget* TabPodatkowy;
    QWidget* TabRozrachunki;
    QWidget* TabHistoria;
    QComboBox* ETypOperacji;
    QLineEdit* ENumer;
    TQXDateEdit* EData;
    TQXNumEdit* EKwota;
    QLineEdit* ERachunek;
    QToolButton* BRachunek;
    QWidget* GTyp;
    // Null until the buttons are created. Its four places match the four payee slots in sloty_.
    std::array<QRadioButton*, 4> BTyp{};
    QLineEdit* EPlatnik;
    QToolButton* BPlatnik;
    QLineEdit* EAdresPlatnika;
    QLineEdit* ERachunekPlatnika;
    QToolButton* BRachunekPlatnika;
    QLineEdit* ETytulem;
    QLineEdit* EOpis;
    QLineEdit* ENIP;
    QLineEdit* ETyp;
    QLineEdit* EOkres1;
    QComboBox* EOkres2;
    QLineEdit* EOkres3;
    QLineEdit* EOkres4;
    QComboBox* ESymbol;
    QLineEdit* EIdentyfikacja;
    QTableWidget* GridRozrachunki;
    QLabel* LPozostalo;
    QPushButton* BWybierz;
    QPushButton* BUsun;
    QPushButton* BUstaw;
    QCheckBox* CDrukuj;
    QPushButton* BDrukuj;
    TFrHistoriaDokumentu* FrHistoria;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& p) override;
    void BOKClick() override;
    // The space bar in a pick field opens its list.
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    void done(int r) override;

private:
    // The payee, address and account chosen for one payee kind. Ids of different kinds come from
    // different tables, so an Id means something only together with its kind.
    struct Slot {
        int Id = 0;
        QString Nazwa, Rachunek, Adres;
        int IdRachunku = 0;
    };
    static int IndeksTypuPlatnika(const QString& typ);
    void ZaznaczTypPlatnika(const QString& typ);
    void PokazTyp();
    void FirmyCBChange();
    void UstawDomyslnyUrzad();
    void WczytajRekord(const finance::TDokumentFinansowy& d, bool edycja, const finance::TNowyDokumentFinansowy& n);
    qx::db::Connection& Polaczenie() const;
    // Returns a reference, so a change goes straight into the array. A negative index is raised to
    // 0, which sends an unrecognised code to the first slot instead of outside the array.
    Slot& Biezacy() { return sloty_[std::max(0, IndeksTypuPlatnika(typPlatnika_))]; }

    std::array<Slot, 4> sloty_{};
    // One of the codes K, U, P and W that the four kind handlers pass; a new form starts with K.
    QString typPlatnika_ = QStringLiteral("K");
    QString rachunekUrzedu_;
    finance::TListaTypow lista_;
    bool stalaLista_ = false;
    bool zPoziomuRejestru_ = false;
    QString trybWyboru_;   // "PIT" or empty
    QString kontekstWyboru_;
    int idFirmy_ = 0;
    QString nazwaFirmy_;
    QString adresFirmy_;
    int idRachunkuFirmy_ = 0;
    QDate staraData_;
    Currency pozostalo_;
    bool maRozrachunki_ = false;
};

} // namespace qx::finance_ui
