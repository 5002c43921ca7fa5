// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/ribbon/ribbon_tables.h"
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
// The ribbon as data: the tabs (rbTabs), groups (rbGroups) and controls
// (rbControls) with their captions, icons, flags and parameter texts. The
// builder, the mirroring of the classic menu, the drop-down lists and the
// group visibility work here; the window library only draws this model, and
// the command finder reads it. GUI thread only.
namespace qx::shell {

struct KontrolkaWstazki {
    int id = 0;
    int typ = PrzyciskZwykly;
    QString podpis;
    int ikona = 0;
    bool poczatekBloku = false;
    bool widoczna = true;
    bool dostepna = true;
    QString parametr;
    QString tekstDodatkowy;   // the book control's second text
    int grupa = -1;           // the group number; -1 for a drop-down item
    KontrolkaWstazki* rodzic = nullptr;   // the popup of a drop-down item
    std::vector<std::unique_ptr<KontrolkaWstazki>> lista;   // drop-down items
};

struct GrupaWstazki {
    int numer = 0;
    int zakladka = 0;
    QString podpis;
    bool widoczna = true;
    std::vector<std::unique_ptr<KontrolkaWstazki>> kontrolki;
};

struct ZakladkaWstazki {
    int numer = 0;
    QString podpis;
    int numerKit = 0;   // 216 for tab 1, 701 for tab 6
    bool widoczna = true;
    bool dostepna = true;
    std::vector<GrupaWstazki*> grupy;   // in the order added
};

// An entry of the owners or activities list: caption and identifier.
using PozycjaListy = QPair<QString, int>;

class ModelWstazki {
public:
    ModelWstazki();
    ModelWstazki(const ModelWstazki&) = delete;
    ModelWstazki& operator=(const ModelWstazki&) = delete;

    // Trace switch: every added tab, group and control shows a box.
    bool Sledzenie = false;

    // Empties the model and builds the fixed layout (ZbudujWstazke), with
    // the owners and activities lists filled after their groups.
    void ZbudujWstazke();

    ZakladkaWstazki* InsertTab(int numer, const QString& podpis);
    GrupaWstazki* InsertGroup(int zakladka, const QString& podpis, int numer);
    GrupaWstazki* InsertGroup(const QString& podpis, int numer);   // into TabIndex
    KontrolkaWstazki* InsertItem(int grupa, const QString& podpis, int ikona, bool blok, int id, int typ);
    KontrolkaWstazki* InsertItem(const QString& podpis, int ikona, bool blok, int id, int typ);   // into GroupIndex
    KontrolkaWstazki* InsertSubItem(KontrolkaWstazki* popup, const QString& podpis, int ikona,
                                    bool blok, int id, int typ);
    // Deletes the popup's drop-down items; rbControls entries that pointed at
    // them are cleared.
    void UsunListe(KontrolkaWstazki* popup);

    // History: captions of the positions and the current one (0-based).
    void ZbudujListyHistorii(const QStringList& podpisy, int biezaca);
    void ZbudujListeUdzialowcow();
    void ZbudujListeDzialalnosci();
    QList<PozycjaListy> Udzialowcy;
    QList<PozycjaListy> Dzialalnosci;
    // The VAT registers' drop-down of control 138 (caption, icon by kind,
    // the position in the classic VAT submenu as parameter).
    void ZbudujListeRejestrowVAT(const QList<QPair<QString, int>>& rejestryIkony);

    // The state of a menu item: (visible, enabled); nullopt when the command
    // has no menu item. The tab version also gives the menu's caption.
    struct StanMenu {
        bool widoczna = true;
        bool dostepna = true;
        QString podpis;
    };
    using ZrodloStanu = std::function<std::optional<StanMenu>(int)>;
    // OdswiezZakladkeWstazki for tabs 0..11 (tab menus by tab number).
    void OdswiezZakladke(int zakladka, const ZrodloStanu& menuZakladki);
    // OdswiezKontrolkeWstazki for one id (menu items by command id).
    void OdswiezKontrolke(int id, const ZrodloStanu& pozycjaMenu);
    // A group is shown when one of its own controls' parameters holds "V".
    void UstawWidocznoscGrup();

    // rbTabs, rbGroups, rbControls, rbKeywords.
    ZakladkaWstazki* Zakladka(int numer) const;
    GrupaWstazki* Grupa(int numer) const;
    KontrolkaWstazki* Kontrolka(int id) const;
    QString SlowaKluczowePolecenia(int id) const;
    // The tab of the group that holds the control (a drop-down item: its
    // popup's group); -1 when none.
    int ZakladkaKontrolki(const KontrolkaWstazki* k) const;
    // Tabs in number order, for drawing.
    std::vector<ZakladkaWstazki*> Zakladki() const;

    int TabIndex = 0;
    int GroupIndex = 0;
    int OstatnieId = 0;

private:
    void wyczyscWpisy(const KontrolkaWstazki* k);
    void zbudujListe(int idPopupu, const QList<PozycjaListy>& pozycje, int ikona, int idPolecenia);

    std::array<std::unique_ptr<ZakladkaWstazki>, LiczbaZakladek> zakladki_;
    std::array<std::unique_ptr<GrupaWstazki>, LiczbaGrup> grupy_;
    std::array<KontrolkaWstazki*, LiczbaPolecen> kontrolki_{};
    std::array<QString, LiczbaPolecen> slowa_;
};

} // namespace qx::shell
