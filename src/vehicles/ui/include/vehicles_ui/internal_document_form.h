// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/dispatch/special_forms.h"
#include "framework/forms/formatka_edit.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace qx::db {
class Connection;
}

// The internal-document form (type 23), the least the book's postings need:
// number, date, source, business event, first description, kind of items
// and "Zaksieguj", with the items listed and summed. In add mode with the
// prepare flag it takes KontekstNowegoDW and stores its items at once, and
// the parameter "Data24dPDOF" gives the date. The document row is made
// before the form opens; a cancelled add deletes it again. The runner of
// type 23 books a saved document when "Zaksieguj" is ticked.
namespace qx::vehicles_ui {

class TFDowodWewnetrzny : public TFFormatkaEdit, public DowodDoKsiegowania {
public:
    explicit TFDowodWewnetrzny(QWidget* owner = nullptr);

    bool Ksieguj() const override;
    QString Kolumna() const override;
    QString Zdarzenie() const override;
    QDate Data() const override;
    QString Numer() const override;
    Currency Kwota() const override;
    TKontrahentDowodu Kontrahent() const override { return {}; }

    QLineEdit* ENumer;
    QDateEdit* EData;
    QComboBox* CZrodlo;
    QComboBox* CZdarzenie;
    QLineEdit* EOpis1;
    QRadioButton* RIloscCena;
    QRadioButton* ROpisPozycji;
    QCheckBox* CZaksieguj;
    QTableWidget* GPozycje;
    QLabel* LKwota;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void PoZapisie() override;
    int PokazModalnie() override;

private:
    qx::db::Connection& polaczenie();
    void wczytajSlowniki();
    void wczytajPozycje();
    int id_ = 0;
    Currency kwota_;
};

} // namespace qx::vehicles_ui
