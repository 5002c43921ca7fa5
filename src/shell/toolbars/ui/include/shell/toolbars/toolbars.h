// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/toolbars/toolbar_layout.h"

#include <QObject>
#include <QToolBar>
#include <array>

class QListWidget;
class QMainWindow;
class QMdiArea;
class QToolButton;
class QDockWidget;

// The main window's four toolbars, their buttons bound to the menu's items,
// laid out as the user's layout says, and the window list at the bottom.
namespace qx {

class TMenuGlowne;

// A toolbar that can draw the pattern tile under its buttons.
class TPasekZWzorkiem : public QToolBar {
public:
    explicit TPasekZWzorkiem(const QString& nazwa, QWidget* parent);
    // Where the last paint put the tile.
    QList<int> OstatnieKafle;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TPaskiNarzedzi : public QObject {
public:
    TPaskiNarzedzi(QMainWindow* okno, TMenuGlowne* menu);

    TUkladPaskow Uklad;

    QToolBar* Pasek(int pasek) const { return paski_[pasek]; }
    // The button at display position n of the bar.
    QToolButton* Przycisk(int pasek, int n) const;
    bool PrzyciskWidoczny(int pasek, int n) const;

    void WczytajPaskiNarzedzi(const IniFile& ini);
    void ZapiszPaskiNarzedzi(IniFile& ini) const;
    // Places the bars at the panel's side (nothing in ribbon mode).
    void UlozPaskiNarzedzi(PolozeniePanelu polozenie);
    void UstawWidocznoscPrzycisku(int pasek, int n);
    // Bit 0 of the bars by the context, then lays them out again and
    // applies every button's visibility.
    void UstawKontekst(int rodzajKontekstu);
    void OdswiezPrzyciski();
    // The income-tax button follows the owner's way of settling.
    void PrzypiszPit5(int sposobRozliczania);

    bool TrybWstazki = false;
    // Ribbon mode hides the four bars; classic mode lays them out again.
    void UstawTrybWstazki(bool wstazka);

private:
    void zbudujPasek(int pasek);
    QMainWindow* okno_;
    TMenuGlowne* menu_;
    std::array<TPasekZWzorkiem*, 4> paski_{};
    std::array<QList<QAction*>, 4> akcje_;   // the buttons' places, display order
};

// The window list: one row per MDI child (caption and icon); a click
// brings the child forward.
class TListaOkien : public QObject {
public:
    TListaOkien(QMainWindow* okno, QMdiArea* mdi);
    QListWidget* Lista() const { return lista_; }
    QDockWidget* Dok() const { return dok_; }
    void Odswiez();
    void WindowListClick(int wiersz);
    int Wysokosc() const;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QMdiArea* mdi_;
    QDockWidget* dok_;
    QListWidget* lista_;
    bool zaplanowane_ = false;
};

// The list windows of the MDI area leave the data module's window list
// (the information desktop stays); the windows stay open.
void UsunOknaZListyOkien(QMdiArea* mdi);

// Builds the bars and the window list into the window and lets the user
// settings read and write the layout with the other "Kolory" keys.
TPaskiNarzedzi* ZainstalujPaskiNarzedzi(QMainWindow* okno, TMenuGlowne* menu);

} // namespace qx
