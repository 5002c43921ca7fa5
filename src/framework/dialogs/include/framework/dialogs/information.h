// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The information dialog with up to four freely captioned buttons, asked for
// by services and windows alike. Where it goes is replaceable: the window
// library installs the real window (TFInformacja); without it the question
// goes through the message presenter (core/messages).
namespace qx {

struct TPytanieInformacji {
    QString Caption;   // window caption
    QString Title;     // header title
    QString Text;
    QString Text2;
    QString B1;        // "Anuluj" button: IDCANCEL (2); hidden when empty
    QString B2;        // "OK" button: IDOK (1); always shown, "OK" when empty
    QString B3;        // IDYES (6); hidden when empty
    QString B4;        // IDNO (7); hidden when empty
    int Focus = 0;     // 1 to 4: the button to focus; others: the default focus

    // Whether the button (1 to 4) is shown and its answer.
    bool Widoczny(int przycisk) const;
    static int Odpowiedz(int przycisk);
};

class TOknoInformacji {
public:
    virtual ~TOknoInformacji() = default;
    // The answer of the button pressed (2, 1, 6 or 7); closing gives 2.
    virtual int Pokaz(const TPytanieInformacji& pytanie) = 0;
};

// The built-in window: one call of the presenter with the caption, the title
// and both texts, the question icon when there is more than one button, and
// the nearest message-box buttons; an answer that is not one of the shown
// buttons counts as closing the window (2).
class TPresenterOknoInformacji final : public TOknoInformacji {
public:
    int Pokaz(const TPytanieInformacji& pytanie) override;
    static int Flagi(const TPytanieInformacji& pytanie);
    static QString Tekst(const TPytanieInformacji& pytanie);
};

// Shows the information dialog; the answer of the button pressed.
int PokazInformacje(const QString& caption, const QString& title, const QString& text,
                    const QString& text2, const QString& b1, const QString& b2,
                    const QString& b3, const QString& b4, int focus);

// Installs the window (not owned; null restores the built-in one) and
// returns the one it replaces. GUI thread only.
TOknoInformacji* UstawOknoInformacji(TOknoInformacji* okno);

} // namespace qx
