// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/data_field.h"
#include "framework/forms/modal_result.h"
#include <QString>
#include <memory>

namespace qx {

class TCommand;
class TDataSet;

// Sets the command's text and gives it one empty parameter for every named
// placeholder of the text (":Nazwisko" ...), as a command prepares its
// parameters from its text; bindings then fail for names the text lacks.
void UstawTekstPolecenia(TCommand& polecenie, const QString& tekst);

// The part of an edit form that does not need a screen: its bindings, its
// identifier and result, and the save loop of Execute. The window derives
// from it and supplies the modal show and the form's own steps; a test
// derives from it with a scripted show.
//
// The transaction belongs to the opener: the statement runs on the command
// it hands over, inside its transaction. A failed statement (run where it
// may fail: on PostgreSQL rolled back to the statement's savepoint by the
// layer, so the transaction and its row lock stay) is shown and the form is
// shown again with the data the user typed; OK saves again, anything else
// gives an empty result.
class RecordEdit {
public:
    RecordEdit();
    virtual ~RecordEdit();
    RecordEdit(const RecordEdit&) = delete;
    RecordEdit& operator=(const RecordEdit&) = delete;

    // Runs one edit: mode 1 add or 2 edit. context: -1 when the opener has
    // no list window, positive when the form is a repeat of a chain (it
    // takes over that number); navigation: 0, or 1/2 when the form replaces
    // the previous one after next/previous. Both are set to 0 during the
    // show and come back as the opener's next step: context = this form's
    // number to add again (Przywołaj po dodaniu) or to move, navigation 1
    // next or 2 previous. The result is the saved identifier as text (or
    // Wynik), empty when nothing was saved.
    QString Execute(int tryb, TDataSet* rekord, TCommand* polecenie, bool flaga, int& kontekst,
                    int& nawigacja);

    // Bindings.
    void DodajPole(const QString& kolumna, QChar rodzaj, FieldControl* kontrolka,
                   FieldControl* pomocnicza = nullptr);
    void DodajPole(const QString& kolumna, double* zmienna);        // kind g
    void DodajPole(const QString& kolumna, int* zmienna);           // kind i
    void DodajPole(const QString& kolumna, QString* zmienna);       // kind s
    void WczytajPola(const TDataSet* fields) const;
    void ZapiszPola(TCommand& parametry) const;
    const TPola& Pola() const { return pola_; }

    void UstawIdObiektu(int id);
    int PobierzIdObiektu() const { return idObiektu_; }

    // The statement texts with parameters named after the columns.
    QString InsertCommand;
    QString UpdateCommand;

    TDataSet* Rekord = nullptr;
    TCommand* Polecenie = nullptr;
    bool WykonajPolecenie = true;
    QString Wynik;
    bool IdZZapytania = false;
    bool ZwolnijPoUzyciu = true;
    int RodzajDokumentu = 0;

    // The opener's verdicts, given before Execute: whether the linked
    // documents button may show (the type has a table and a firm or owner
    // is the working context), and in edit mode whether the user may save.
    virtual void UstawDokumentyPowiazaneDozwolone(bool) {}
    virtual void UstawZapiszDozwolony(bool) {}

    // The edit's mode: 1 add, 2 edit.
    virtual int trybEdycji() const { return tryb_; }
    virtual void ustawTrybEdycji(int tryb) { tryb_ = tryb; }

protected:
    // The derived form's steps.
    virtual void PrepareForm(bool flaga) = 0;
    virtual void ApplyChanges(TCommand& parametry) = 0;
    virtual void PoZapisie() {}

    // The window's part.
    // Shows the form modally; returns the modal result.
    virtual int PokazModalnie() = 0;
    // The window's number (context of its parameters) and its replacement.
    virtual int numerFormatki() const = 0;
    virtual void ustawNumerFormatki(int numer) = 0;
    // Called with Execute's context before the show: -1 hides the repeat and
    // navigation buttons, a positive number in add mode presses the repeat.
    virtual void UstawPrzyciskiKontekstu(int kontekst) {}
    // The repeat toggle is shown and pressed.
    virtual bool PrzywolajPoDodaniu() const { return false; }
    // The linked-documents button is shown.
    virtual bool DokumentyPowiazaneWidoczne() const { return false; }
    virtual void ZapamietajZakladki() {}
    virtual void PrzywrocZakladki() {}
    // The form is to be freed once Execute has returned.
    virtual void Zwolnij() {}
    // A new identifier for the label.
    virtual void PokazIdObiektu(int id) {}
    // Shows a database error the way the data module's handler does.
    virtual void PokazBlad(const std::exception& e);
    // The hourglass around the save.
    virtual void KursorOczekiwania(bool on) {}

    // The save: the statement of the mode, filled by ApplyChanges, run on
    // Polecenie; see the class comment for failures.
    void ZapiszZmiany();
    // Re-keys the linked documents stored under the user's negated id.
    void PrzypiszDokumentyPowiazane();
    // An add given up: the documents attached during it go, unless the
    // opener's transaction takes them back.
    void UsunDokumentyDodawania();

private:
    TPola pola_;
    int idObiektu_ = 0;
    int tryb_ = 0;
};

} // namespace qx
