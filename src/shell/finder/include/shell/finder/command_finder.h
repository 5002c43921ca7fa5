// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <vector>
// The menu command finder over the ribbon's command table: its list of
// entries, the filter with its markup and keys, and the running of an entry
// (the working context chosen first when the command needs another one).
// No widgets: the window only shows the nodes. GUI thread only.
namespace qx::shell {

class ModelWstazki;

struct TPozycjaMenu {
    int IkonaId = 0;
    int IdPolecenia = 0;
    QString SlowaKluczowe;
    QString Podpis;         // the plain caption: no "&", no no-break spaces
    int Zakladka = -1;      // the ribbon tab of the command's control
};

struct WezelWyszukiwarki {
    TPozycjaMenu pozycja;
    QString tekst;          // displayed, with the finder's markup tags
    bool widoczny = true;
};

// The entries in command-id order (ZbudujListe's list).
std::vector<TPozycjaMenu> ZbudujPozycjeWyszukiwarki(const ModelWstazki& model);
// The finder's markup ("<b>", "<u>", "<color=clRed>", ...) as Qt rich text,
// everything else escaped.
QString ZnacznikWyszukiwarkiNaHtml(const QString& tekst);

class WyszukiwarkaPolecen {
public:
    struct Uslugi {
        std::function<int()> RodzajKontekstu;              // 2, 4 or 8
        // Runs the owner (4) or firm (8) choice; false when it was cancelled.
        std::function<bool(int kontekst)> WybierzKontekst;
        std::function<bool(int id)> PozycjaWidoczna;       // the command's menu item
        // Empty while the command's item is enabled; else why it is not (its
        // hint, or a plain text when it has none).
        std::function<QString(int id)> PowodNiedostepnosci;
        std::function<void()> UsunOknaZListyOkien;
        std::function<void()> Zamknij;                     // closes the finder window
        std::function<void(int zakladka)> WybierzZakladke;
        std::function<void(int id)> Wykonaj;               // the ribbon dispatch
    };
    Uslugi uslugi;

    // Once per run; later calls do nothing.
    void ZbudujListe(const ModelWstazki& model);
    bool Zbudowano() const { return zbudowano_; }
    const std::vector<WezelWyszukiwarki>& Wezly() const { return wezly_; }

    // The filter (edSzukajChange).
    void Filtruj(const QString& szukane);
    // Every node with its plain caption (PokazWszystkie).
    void PokazWszystkie();
    // The node labelled with the key ("1".."9", "A".."H"), or -1.
    int WezelKlawisza(QChar klawisz) const;
    // Runs a node (UruchomPolecenie); ctrl forces the context choice.
    void UruchomPolecenie(int wezel, bool ctrl);

    bool Uruchomiono = false;

private:
    bool zbudowano_ = false;
    std::vector<WezelWyszukiwarki> wezly_;
};

} // namespace qx::shell
