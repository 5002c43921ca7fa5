// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <array>
#include <functional>

// The layout of the main window's four toolbars as data: where the panel
// sits, which bars the user shows, and each bar's buttons in display order
// with the menu item each stands for. Read from and written to the section
// "Kolory" of the user's settings file as letter strings ("PasekNarzedzi",
// "PasekNawigacji", "PasekFirmy", "PasekUdzialowca", "PasekZawsze").
namespace qx {

class IniFile;

enum class PolozeniePanelu { Gora, Dol, Lewo, Prawo };

// The bars by index.
inline constexpr int ToolNav = 0;
inline constexpr int ToolCompany = 1;
inline constexpr int ToolPerson = 2;
inline constexpr int ToolAlways = 3;

struct TPrzyciskPaska {
    QString Nazwa;        // the button's own name (BKsiega), fixed with its design index
    QString Pozycja;      // the menu item it stands for; empty for none
    QString MenuRozwijane;
    int Tag = 0;          // design index, + 1000 when the user hides it

    int IndeksProjektu() const { return Tag % 1000; }
    bool UkrytyPrzezUzytkownika() const { return Tag > 999; }
};

struct TPasekNarzedzi {
    QString Nazwa;
    QString Klucz;        // its key of "Kolory"
    QString Domyslny;     // the key's default
    int Tag = 0;          // bit 0: belongs to the context; bit 1: shown by the user
    QList<TPrzyciskPaska> Przyciski;   // display order

    bool Widoczny() const { return Tag == 3; }
};

class TUkladPaskow {
public:
    // The bars as designed: every button in design order, bar Tags 1 0 0 1.
    TUkladPaskow();

    PolozeniePanelu Panel = PolozeniePanelu::Gora;
    std::array<TPasekNarzedzi, 4> Paski;

    // Remembered positions (display index on their bar).
    int PozycjaKsiegi = 1;
    int PozycjaRejestrow = 2;
    int PozycjaZdarzen = 3;
    int PozycjaSamochodow = 6;
    int PozycjaVAT7 = 10;
    int PozycjaPit5 = 1;
    int PozycjaWstecz = 0;
    int PozycjaDoPrzodu = 1;

    // TFMain::WczytajPaskiNarzedzi: works on the bars as they stand, so a
    // second read rearranges what the first one left.
    void Wczytaj(const IniFile& ini);
    // TFMain::ZapiszPaskiNarzedzi.
    void Zapisz(IniFile& ini) const;

    // The panel is shown when the user shows any bar.
    bool PanelWidoczny() const;
    // Bit 0 of the Tags by the context kind (2, 4 or 8): the person bar in
    // the owner context, the firm bar in the firm context.
    void UstawKontekst(int rodzajKontekstu);

    // TFMain::UstawWidocznoscPrzycisku: a button with an item (not the
    // back, forward and owner buttons of the navigation bar) follows its
    // item's state; the others only the user's choice.
    using StanPozycji = std::function<bool(const QString& pozycja)>;   // visible and enabled
    bool PrzyciskWidoczny(int pasek, int n, const StanPozycji& stan) const;
    bool PrzyciskSledziPozycje(int pasek, int n) const;

    // The letter of the panel position and the letters of a bar as stored.
    QString TekstPaskow() const;
    QString TekstPrzyciskow(int pasek) const;
};

// Where the pattern tile is drawn across a bar: x = 0, w, 2w, ... below the
// bar's width.
QList<int> PozycjeWzorku(int szerokoscPaska, int szerokoscKafla);

} // namespace qx
