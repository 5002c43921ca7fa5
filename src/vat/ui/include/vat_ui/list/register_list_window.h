// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "vat/list/register_entries.h"
#include <QDate>
#include <QHash>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QToolButton;

namespace qx {
class ObjectTypeRegistry;
class TRamkaWlasciwosciObiektu;
}
namespace qx::dictionaries_ui {
class TFrKlasyfikacjeTree;
}

// "Rejestr " + name: the entries of one VAT register of the current firm
// (list type 102), one window per register (the opening context is the
// register's id). With the list parameter "NrRejestruVAT" it is a read-only
// picker of the entries of that counterparty up to a date ("NIPKontrahenta",
// "DataDokumentuKorygujacego", "IDBiezacegoZapisu"). The rules are in
// vat/list; the window mirrors them.
namespace qx::vat_ui {

class TFrPodsumowaniaWStawkach;

// The book's buffer counter frame as this window hosts it. The book's
// windows install the maker; without one the window shows no counter.
struct TRamkaBuforaRejestru {
    QWidget* Ramka = nullptr;
    std::function<void(const QString& kolumnaDaty, const QVariantMap& wartosciKolumny, int idRejestru, const QDate& od,
                       const QDate& doDnia)>
        Odswiez;
    std::function<void()> PrzyciskBufora;
};
void UstawFabrykeRamkiBuforaRejestru(std::function<TRamkaBuforaRejestru(TFBrowser* wlasciciel)> fabryka);

// The book's art. 24d write-off frame under the grid, showing the current
// entry's operations; installed by the book's windows like the counter.
struct TRamkaWyksiegowanRejestru {
    QWidget* Ramka = nullptr;
    std::function<void(qint64 idZapisu)> Pokaz;
};
void UstawFabrykeRamkiWyksiegowanRejestru(std::function<TRamkaWyksiegowanRejestru(TFBrowser* wlasciciel)> fabryka);

class TFZapisRejestrB : public TFBrowserTree {
public:
    explicit TFZapisRejestrB(QWidget* owner = nullptr);

    void UstawFiltrSQL(bool reset) override;
    void PoZmianieMiesiaca() override;

    // Handlers.
    void DBGridReload();
    void DBGridChangeSelection();
    void BShowSumClick();
    void BPeepClick();
    void BWyksiegowaniaClick();
    // The side panel as wide as the filter tree (classifications shown) plus
    // the properties frame (properties shown).
    void UstawSzerokoscInfo();
    void BWlasciwosciObiektuClick();
    void BCategoryClick();
    void SumujZapisy();
    void IleWBuforzesbBuforClick();
    // "&Drukuj" (tag 1, posted entries) and "Drukuj (bufor)" (tag -1): the
    // register's prints for the list as filtered.
    void BDrukujClick(int tag);
    // "Ta funkcja nie jest jeszcze dostępna."
    void NiedostepneClick();
    // The marker style of a grid column (0: not a marker column).
    int StylZnacznika(int kolumna) const;
    // A button of the bottom bar with its shortcut label.
    void PokazPrzycisk(QAbstractButton* b, bool widoczny);
    TQXShortcutLabel* Etykieta(QAbstractButton* b) const { return Etykiety_.value(b); }

    int IdRejestru = 0;
    bool Wybor = false;          // picker mode
    bool Usuniety = false;       // the register was not found
    qx::vat::TDaneRejestru Rejestr;
    qx::vat::TUstawieniaWariantu Ustawienia;
    qx::vat::TFiltrGlowny FiltrGlowny;
    QList<qx::vat::TKolumnaRejestru> Kolumny;

    QToolButton* BPeep = nullptr;
    QToolButton* BShowSum = nullptr;
    QToolButton* BWyksiegowania = nullptr;
    QToolButton* BCategory = nullptr;
    TQXButton* BSumowanie = nullptr;
    TQXButton* BDoKsiegi = nullptr;
    TQXButton* BRozlicz = nullptr;
    TQXButton* BKasowy = nullptr;
    TQXButton* BKlasyfikacje = nullptr;
    TQXButton* btOperacje = nullptr;
    TQXButton* BDrukujBufor = nullptr;
    TQXButton* BHistoria = nullptr;
    QWidget* PSum = nullptr;
    QLineEdit* LSumNetto = nullptr;
    QLineEdit* LSumVAT = nullptr;
    QLineEdit* LSumBrutto = nullptr;
    TFrPodsumowaniaWStawkach* PPeep = nullptr;
    // The side panel with the classifications and the properties of the
    // current entry.
    QWidget* pnInfos = nullptr;
    qx::dictionaries_ui::TFrKlasyfikacjeTree* FrKlasyfikacjeTree = nullptr;
    qx::TRamkaWlasciwosciObiektu* FrWlasciwosciObiektu = nullptr;
    TRamkaBuforaRejestru IleWBuforze;
    TRamkaWyksiegowanRejestru Wyksiegowania;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ustawKolumny();
    void ustawPrzyciski();
    void odswiezBufor();
    void pokazKlasyfikacje();
    void wczytajUklad();
    void zapiszUklad();
    bool ukladWczytany_ = false;
    QHash<QAbstractButton*, TQXShortcutLabel*> Etykiety_;
};

void registerRegisterListTypes(ObjectTypeRegistry& registry);

} // namespace qx::vat_ui
