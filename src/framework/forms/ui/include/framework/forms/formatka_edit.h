// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "framework/forms/record_edit.h"

#include <memory>
#include <vector>

namespace qx {

// The base of every record edit form: the window of TFFormatka with the
// save loop of RecordEdit. A derived form declares its bindings in its
// constructor (DodajPole with its widgets), fills them in PrepareForm
// (usually WczytajPola(Rekord) in edit mode, WczytajPola(nullptr) when
// adding), writes them in ApplyChanges (usually ZapiszPola) and checks its
// data in BOKClick by throwing EMessOut. Closing without OK after an edit
// asks "Czy chcesz zapisać zmiany ?"; F12/F11 in edit mode close the form
// towards the next/previous record (mrYes/mrNo).
class TFFormatkaEdit : public TFFormatka, public RecordEdit {
public:
    explicit TFFormatkaEdit(QWidget* owner = nullptr);
    ~TFFormatkaEdit() override;

    using RecordEdit::DodajPole;
    // A binding to a widget (see widget_controls.h for the classes taken);
    // the companion is a check box or radio button.
    void DodajPole(const QString& kolumna, QChar rodzaj, QWidget* kontrolka,
                   QWidget* pomocnicza = nullptr);

    void BNastepnyRekordClick() { done(mrYes); }
    void BPoprzedniRekordClick() { done(mrNo); }
    // "RV.Fm.KartotFirm.DokPow", then the e-documents of the record, or
    // with Ctrl the older list of its linked documents.
    void BDokumentyPowiazaneClick(Qt::KeyboardModifiers modyfikatory);

    // The record's own SELECT for the developer tools on the identifier
    // label; empty when the type has no registry row.
    QString SQLRekordu() const;
    // Ctrl+click copies SQLRekordu to the clipboard and paints the label
    // red; Ctrl+double-click shows the record in the record viewer;
    // Alt+double-click opens the SQL interpreter.
    void lbObjectIDClick(Qt::KeyboardModifiers modyfikatory);
    void lbObjectIDDblClick(Qt::KeyboardModifiers modyfikatory);

    void UstawDokumentyPowiazaneDozwolone(bool dozwolone) override { dokumentyDozwolone_ = dozwolone; }
    void UstawZapiszDozwolony(bool dozwolony) override;

    void done(int r) override;

protected:
    int trybEdycji() const override { return Tryb; }
    void ustawTrybEdycji(int tryb) override { Tryb = tryb; }
    int PokazModalnie() override { return exec(); }
    int numerFormatki() const override { return NumerFormatki; }
    void ustawNumerFormatki(int numer) override { NumerFormatki = numer; }
    void UstawPrzyciskiKontekstu(int kontekst) override;
    bool PrzywolajPoDodaniu() const override;
    bool DokumentyPowiazaneWidoczne() const override;
    void ZapamietajZakladki() override;
    void PrzywrocZakladki() override;
    void Zwolnij() override { deleteLater(); }
    void PokazIdObiektu(int id) override;
    void KursorOczekiwania(bool on) override;
    bool PrzyciskBelkiDozwolony(QToolButton* b) const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<std::unique_ptr<FieldControl>> kontrolki_;
    bool bezListy_ = false;
    bool dokumentyDozwolone_ = true;
};

} // namespace qx
