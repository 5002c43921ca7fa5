// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// Messages in a task dialog: a title, a main instruction in large blue type,
// a content text, expandable details (often message markup) and a row of
// Polish buttons chosen by flags. Callers pass a message-box icon code (16
// error, 32 question, 48 warning, 64 information) and get back a message-box
// answer (IDOK, IDYES, IDNO, IDCANCEL, IDRETRY; -1 for anything else), so the
// functions stand in for message boxes anywhere.
namespace qx {

// Button flags, added in this order.
inline constexpr int TD_OK = 1;         // "&OK", IDOK
inline constexpr int TD_TAK = 2;        // "&Tak", IDYES
inline constexpr int TD_NIE = 4;        // "&Nie", IDNO
inline constexpr int TD_ANULUJ = 8;     // "&Anuluj", IDCANCEL
inline constexpr int TD_POWTORZ = 16;   // "&Powtórz", IDRETRY
inline constexpr int TD_ZAMKNIJ = 32;   // "&Zamknij", IDCANCEL

// MainIcon values of the control.
inline constexpr int TD_IKONA_BRAK = 0;
inline constexpr int TD_IKONA_OSTRZEZENIE = 1;
inline constexpr int TD_IKONA_BLAD = 2;
inline constexpr int TD_IKONA_INFORMACJA = 3;
inline constexpr int TD_IKONA_PYTANIE = 5;

struct TTaskDialogButton {
    QString Caption;
    int Id = 0;
};

// What the messages need of a task dialog control: its properties and one
// modal showing. The window library has the one on the screen; the built-in
// one goes through the message presenter (core/messages), so services and
// tests answer it like any message box.
class TXTaskDialog {
public:
    virtual ~TXTaskDialog() = default;

    QString WindowTitle;
    QString MainInstructionText;      // markup
    QString ContentText;              // plain text, or markup when it begins with "<"
    QString ExpandedControlText;      // the caption of the details switch
    QString ExpandedInformationText;  // plain text or markup
    bool ExpandFooterArea = false;    // details below the buttons
    bool MessageBoxStyle = false;
    int CommonButtons = 0;
    int MainIcon = TD_IKONA_BRAK;
    int DialogWidth = 0;              // pixels; 0: the dialog's own
    QList<TTaskDialogButton> Buttons;

    // Everything back to the defaults above.
    void Reset();
    void AddButton(const QString& caption, int id);

    // Shows the dialog modally; the identifier of the button pressed, or 0
    // when it was closed without one.
    virtual int ShowDialog() = 0;
};

// The built-in control: one call of the installed MessagePresenter with the
// title, the plain text of the instruction, content and details, the icon as
// the message-box icon and the buttons as the nearest message-box buttons.
// An answer that names none of the dialog's buttons counts as a close
// without a button, except that a dialog of one button takes any answer.
class TPresenterTaskDialog final : public TXTaskDialog {
public:
    int ShowDialog() override;
    // The message-box flags the presenter gets for the current properties.
    int FlagiKomunikatu() const;
    QString TekstKomunikatu() const;
};

// The window title of an icon code ("Błąd", "Pytanie", "Ostrzeżenie",
// "Informacja"; empty for any other code).
QString TytulIkonyTaskDialog(int ikona);

// No common buttons, the icon of the code, one button per flag.
void UstawIkoneIPrzyciskiTaskDialog(TXTaskDialog& dialog, int ikona, int przyciski);

// Shows the message in the dialog and returns the answer of the button.
int PokazTaskDialog(TXTaskDialog& dialog, int ikona, int przyciski, const QString& tresc,
                    const QString& tytul, const QString& instrukcja,
                    const QString& tekstRozwiniecia, const QString& informacjaRozwinieta,
                    int szerokosc = 0);

// PokazTaskDialog on the main window's dialog with its own width.
int PokazTaskDialogGlowny(int ikona, int przyciski, const QString& tresc, const QString& tytul,
                          const QString& instrukcja, const QString& tekstRozwiniecia,
                          const QString& informacjaRozwinieta);

// The buttons and title of the icon code: 16 and 64 OK, 32 Yes and No, 48
// OK and Cancel.
int PokazKomunikatTaskDialog(int ikona, const QString& tresc, const QString& instrukcja,
                             const QString& tekstRozwiniecia = {},
                             const QString& informacjaRozwinieta = {});

// The main window's dialog (SDialog): the installed one, else the built-in
// presenter one. Installing returns the one it replaces; null restores the
// built-in one. GUI thread only; not owned.
TXTaskDialog& GlownyTaskDialog();
TXTaskDialog* UstawGlownyTaskDialog(TXTaskDialog* dialog);

} // namespace qx
