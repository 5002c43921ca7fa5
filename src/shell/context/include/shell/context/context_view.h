// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// What the context switch and the month commands ask of the main window.
// Menu items, submenus and toolbars are addressed by their object names, so
// the menu can be built by whoever builds it; a name that is not there is
// passed over. Every operation has an empty default: a test view records
// only what it looks at.
namespace qx {

class TWidokKontekstu {
public:
    virtual ~TWidokKontekstu() = default;

    // Asks every MDI child to close but the document search list (type 138).
    virtual void ZamknijOknaPodrzedne() {}

    // Menu items (QAction or QMenu) by object name.
    virtual void UstawWidocznosc(const QString& nazwa, bool widoczna) {}
    virtual void UstawDostepnosc(const QString& nazwa, bool dostepna) {}
    virtual void UstawOpis(const QString& nazwa, const QString& opis) {}
    virtual void UstawPodpowiedz(const QString& nazwa, const QString& podpowiedz) {}
    virtual void UstawIndeksObrazka(const QString& nazwa, int indeks) {}
    // The menu bar's default (highlighted) top menu.
    virtual void UstawDomyslna(const QString& nazwa) {}

    // Status bar panels 0..6 and the month popup attached to the bar.
    virtual void UstawPanel(int panel, const QString& tekst) {}
    virtual QString TekstPanelu(int panel) const { return {}; }
    virtual void UstawSzerokoscPanelu(int panel, int szerokosc) {}
    virtual void UstawMenuPaskaStatusu(bool menuMiesiaca) {}
    // Bit 0 of a toolbar's tag ("ToolPerson", "ToolCompany").
    virtual void UstawZnacznikPaska(const QString& pasek, bool ustawiony) {}

    // The working month's items of the month popup.
    virtual void ZaznaczMiesiacIRok(int miesiac, int rok) {}
    // Every item of the submenu ("mMiesiace", "mLata") checked exactly
    // when its tag is the value.
    virtual void ZaznaczPozycjeMenu(const QString& podmenu, int wartosc) {}

    // What the menu side of the shell does at the steps of a switch.
    virtual void ZbudujMenuInnychDzialalnosci() {}
    virtual void ZbudujMenuUdzialowcowFirmy() {}
    virtual void UstawWidocznoscPrzycisku(const QString& przycisk) {}
    virtual void UstawWidocznoscPrzyciskowFirmy() {}
    virtual void PoZmianieKontekstu() {}
    virtual void OdswiezHistorie() {}

    // The edit form of the firm (3) or owner (1) for the history check;
    // true when saved.
    virtual bool EdytujRekord(int typObiektu, int id) { return false; }
    // The opening inventory (type 9) of a firm starting the working year.
    virtual void DodajRemanentPoczatkowy(const QDate& data) {}
    // Every open list window's month-change operation.
    virtual void OdswiezOknaListPoZmianieMiesiaca() {}
    // The wallpaper, once the switch has ended.
    virtual void OdswiezTlo() {}
};

} // namespace qx
