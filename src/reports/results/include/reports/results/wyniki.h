// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/widgets.h"

#include <QDialog>
#include <QRect>
#include <functional>

class QFontComboBox;
class QSpinBox;
class QTextEdit;
class QToolButton;

// The program's one window for a text result (TFWyniki): callers fill Memo,
// set the caption (the print title and the file name), show it modally with
// Pokaz or UstawUprawnieniaIPokaz; the user reads the text in a fixed-pitch
// font and can print it (F3), save it as RTF or text (Ctrl+P) or mail it as
// an RTF attachment (Ctrl+M). Hiding clears the text and puts the window
// back as it was, so it holds nothing between uses. The font follows the
// user in the settings file (section "FWyniki": "FNazwa", "FRozmiar").
namespace qx {

class TFWyniki : public QDialog {
    Q_OBJECT
public:
    explicit TFWyniki(QWidget* parent = nullptr);

    QTextEdit* Memo;
    QWidget* FFonts;
    QSpinBox* HeightSpin;
    QFontComboBox* FontBox;
    QToolButton* BBold;
    QToolButton* BItalic;
    QToolButton* BUnderline;
    QWidget* Panel1;
    TQXButton* BSend;
    TQXButton* BSave;
    TQXButton* BDrukuj;
    TQXButton* BOK;
    TQXShortcutLabel* LSend;
    TQXShortcutLabel* LSave;
    TQXShortcutLabel* LDrukuj;
    TQXShortcutLabel* LOK;

    // 1: print landscape; cleared after every print and when the window hides.
    int OrientacjaWydruku = 0;

    // The save box: the chosen file for the proposed name, empty when
    // cancelled. Unset: the file dialog "Zapisz wyniki".
    std::function<QString(QWidget* parent, const QString& proposed)> WybierzPlik;

    // Sizeable and modal.
    int Pokaz();
    // Shows each of "Wyślij", "Do pliku" and "Drukuj" only when its right is
    // granted in the working context (asked without a message), then Pokaz.
    int UstawUprawnieniaIPokaz(const QString& kluczWyslij, const QString& kluczZapisz,
                               const QString& kluczDrukuj);

    // At the program's start, once the user's settings file is read: the
    // font controls from the settings, then the results text takes that font.
    void PrzygotujPrzyStarcie();

    // 1 whole-text mode, 0 selection mode.
    int TrybCzcionki() const;

    // The window's place on a screen for the lines in that font.
    static QRect Rozmiar(const QStringList& lines, const QFont& font, const QRect& screen,
                         int scrollBarWidth);
    // The names saved as RTF: at least 5 characters ending in "rtf".
    static bool NazwaRtf(const QString& fileName);

    void BDrukujClick();
    void BSaveClick();
    void BSendClick();
    // Writes the text to the file, RTF or plain by NazwaRtf.
    void ZapiszDoPliku(const QString& fileName);
    void AttChange(QObject* sender);
    void MemoSelectionChange();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormShow();
    void FormHide();
    void przywrocPrzyciski();
    QFont czcionkaKontrolek() const;
};

// The window of the whole run; Wyniki() creates it on first use.
extern TFWyniki* FWyniki;
TFWyniki& Wyniki();

} // namespace qx
