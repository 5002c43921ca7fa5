// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book_browse/correction_notes/correction_notes.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka.h"
#include "framework/forms/formatka_edit.h"
#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// The correction notes' windows: the modal list of one entry's notes
// (installed as UslugiFormatek.ListaNotKorygujacych), the note form (types
// 88 and 96) and the list of all notes of the firm (list type 96).
namespace qx::book_browse_ui {

// The report call of "Drukuj" (PrintReport with the print dialog);
// replaceable for tests.
extern std::function<bool(const QString& raport, int wariant, const QVariantList& parametry)> DrukujRaportNoty;

// The entry of the next note added (the per-entry list sets it before its
// add; the form keeps it for the insert).
extern int IdZapisuNowejNoty;

class TFListaNotKorygujacych : public TFFormatka {
public:
    explicit TFListaNotKorygujacych(QWidget* owner = nullptr);
    ~TFListaNotKorygujacych() override;

    void BDodajClick();
    void BPoprawClick();
    void BUsunClick();
    void BDrukujClick();
    // Reads the entry's notes again (on the editing connection while its
    // transaction is open, else on the reading connection).
    void Wczytaj();
    // The current row's note identifier, 0 without rows.
    int BiezacaNota() const;

    QTableWidget* Lista;
    TQXButton* BDodaj;
    TQXButton* BPopraw;
    TQXButton* BUsun;
    TQXButton* BDrukujNote;

    int IdDokumentu = 0;
    QString Kontrahent;
    QString AdresKontrahenta;
    QString NIPKontrahenta;
    QString NumerFaktury;
    QDate DataFaktury;

protected:
    // Enter in the grid runs "Popraw".
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Lista_;
    std::unique_ptr<Lista_> lista_;
};

class TFNotaKorygujaca : public TFFormatkaEdit {
public:
    explicit TFNotaKorygujaca(QWidget* owner = nullptr);

    void CBPotwierdzonaClick();
    void done(int r) override;

    QLineEdit* ENumer;
    QDateEdit* EData;
    QCheckBox* CBPotwierdzona;
    QDateEdit* EDataPotwierdzenia;
    QPlainTextEdit* MBylo;
    QPlainTextEdit* MMaByc;
    QPlainTextEdit* MUwagi;
    // The numbering template of kind NK while the number shows "<Auto>".
    QString SzablonNumeracji;
    // The entry of the note and its direction.
    int IdZapisu = 0;
    int Kierunek = 0;
    // Opened from the list window: no entry form set the direction, the
    // note's entry gives it.
    bool KierunekZZapisu = false;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    bool PrzyciskBelkiDozwolony(QToolButton* b) const override;
};

class TFNotyKorygujaceB : public TFBrowserTree {
public:
    explicit TFNotyKorygujaceB(QWidget* owner = nullptr);

    void BUpdateClick();
    void BDrukujClick();
    void mZapisKorygowanyClick();

    QAction* mZapisKorygowany;
};

// Opens the list of the notes of the entry whose parameters were added.
void PokazListeNotKorygujacych(QWidget* wlasciciel);

// Adds the report "NotaKorygujaca".
void registerCorrectionNotesReport();

} // namespace qx::book_browse_ui
