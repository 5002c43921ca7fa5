// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vehicles/internal_document_runner.h"
#include "framework/forms/formatka_edit.h"
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace qx::db {
class Connection;
}
namespace qx {
class ListaRekordow;
class TFrHistoriaDokumentu;
}
namespace qx::dictionaries_ui {
class TFrKontrahent;
}

// The internal-document form (type 23): number (or "<Auto>" drawn at the
// save), date, title, source, business event (picked in the events list;
// the group hidden for a lump-sum firm), both descriptions, kind of items,
// "Kwota slownie" and "Zaksieguj", the counterparty frame, with the items
// listed by their text and summed by the kind (added, copied, edited and
// deleted through the record operations of type 24), and the document's
// history on its own tab. The row is made inside the add's transaction before the form
// opens, so a cancel or a lost process leaves neither header nor items. In
// add mode with the prepare flag it takes KontekstNowegoDW and stores its
// items. A re-booking keeps the old linked entries until the new one is
// saved (PoZaksiegowaniu removes them in the booking's transaction).
namespace qx::vehicles_ui {

class TFDowodWewnetrzny : public TFFormatkaEdit, public qx::vehicles::DowodDoKsiegowania {
public:
    explicit TFDowodWewnetrzny(QWidget* owner = nullptr);

    bool Ksieguj() const override;
    QString Kolumna() const override;
    QString Zdarzenie() const override;
    QDate Data() const override;
    QString Numer() const override;
    Currency Kwota() const override;
    TKontrahentDowodu Kontrahent() const override;
    void PoZaksiegowaniu(const QString& idZapisu) override;

    QTabWidget* PageControl;
    QWidget* TabPozycje;
    QWidget* TabHistoria;
    qx::dictionaries_ui::TFrKontrahent* FrKontrahent;
    qx::TFrHistoriaDokumentu* FrHistoriaDokumentu1;
    QLineEdit* ENumer;
    QDateEdit* EData;
    QLineEdit* ENazwa;
    QComboBox* CZrodlo;
    QGroupBox* GZdarzenie;
    QLineEdit* EZdarzenie;
    QLineEdit* EKolumna;
    QPushButton* BZdarzenie;
    QLineEdit* EOpis1;
    QLineEdit* EOpis2;
    QRadioButton* BIloscCena;
    QRadioButton* BOpisPozycji;
    QCheckBox* BKwotaSlownie;
    QCheckBox* CKsieguj;
    QTableWidget* DBGrid;
    QPushButton* BInsert;
    QPushButton* BUpdate;
    QPushButton* BDel;
    QPushButton* BUsunPozycje;
    QLabel* EKwota;
    QMenu* pmWlasciwosciObiektu;
    QAction* miPokazWlasciwosciDokumentu;

    ~TFDowodWewnetrzny() override;

    void EDataChange();
    void TabHistoriaShow();
    void CZrodloExit();
    void BIloscCenaClick();
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BUsunPozycjeClick();
    // "Wybierz": the business event picked in the events list (type 12).
    void BZdarzenieClick();
    // "Pokaz wlasciwosci zapisu": the book entry of the current item.
    void miPokazWlasciwosciDokumentuClick();
    // The item under the grid's cursor: its identifier and book entry.
    int BiezacaPozycja() const;
    int ZapisBiezacejPozycji() const;
    void BOKClick() override;
    // The entries a re-booking removes once the new one is saved.
    const QList<int>& ZapisyDoUsuniecia() const { return doUsuniecia_; }

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    int PokazModalnie() override;

private:
    qx::db::Connection& polaczenie();
    void wczytajZrodla();
    void wczytajZdarzenie();
    void wczytajRekord(const TDataSet& r, bool edycja);
    void ustawNumeracje();
    void przeliczKwote();
    int rodzaj() const;
    int id_ = 0;
    int zrodloWczytane_ = 0;
    bool zaksiegowany_ = false;
    QDate dataWczytana_;
    QString szablon_;
    Currency kwota_;
    QList<int> doUsuniecia_;
    std::unique_ptr<qx::ListaRekordow> pozycje_;
};

} // namespace qx::vehicles_ui
