// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/wizard/wizard.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
}
namespace qx::db {
class Connection;
}

// The steps the fixed-asset wizards share: their pages, and around the
// purchase document.
namespace qx::assets_ui {

class TFrZapisST;

// A page of the wizard whose tag is its step, with a column layout.
QWidget* DodajStroneKreatora(QTabWidget* karty, int tag);
// That page's column layout.
QVBoxLayout* UkladStrony(QWidget* strona);
// The page after or before the given one in the wizard's order; none at
// the ends.
QWidget* NastepnaWKolejnosci(const QList<QWidget*>& strony, QWidget* biezaca);
QWidget* PoprzedniaWKolejnosci(const QList<QWidget*>& strony, QWidget* biezaca);

// An amount field of the page with its places, read-only when asked.
TQXNumEdit* PoleKwoty(QWidget* rodzic, const QString& nazwa, int miejsca, bool tylkoOdczyt = false);
// A caption and its control in a row of the page's grid.
void WierszSiatki(QGridLayout* s, int w, int k, const QString& opis, QWidget* pole);
// The wizards' warning ("Uwaga!").
void UwagaKreatora(const QString& tekst);

// The firm's register of fixed-asset purchases (variants 3 and 4) the new
// entry goes to: the only one, or the one chosen among several (-1 none
// chosen); nullopt, after its message, when the firm has none. Sets the
// register-entry context and "Rejestr_Nazwa".
std::optional<int> WybierzRejestrZakupowST(QWidget* owner, qx::db::Connection& c);

// "Dalej" on the settlement page: a VAT entry to point at, a counterparty,
// a purchase value; false (after the message and the picker) when one is
// missing.
bool SprawdzRozliczenieZakupu(TFrZapisST& ramka);

// The base of the wizards around a purchase document, the acceptance of an
// asset and its modernisation: the pages they share (the start, the value
// with its entry in a VAT register of fixed-asset purchases, the
// settlement, the plan and the finish), the order of the pages as they are
// added, the switch between the registered entry and a value typed in, and
// the entry's document. A wizard builds its pages with the helpers below
// in its own constructor, in the order its widgets are made.
class TFWizSTZakup : public TFWizard {
public:
    explicit TFWizSTZakup(QWidget* owner = nullptr);
    ~TFWizSTZakup() override;

    QWidget* TSTStart = nullptr;
    QWidget* TSTWartosc = nullptr;
    QWidget* TSTRozliczanie = nullptr;
    QWidget* TSTAmortyzacja = nullptr;
    QWidget* TSTStop = nullptr;

    QLabel* LWartoscOpis = nullptr;
    TQXNumEdit* EWartosc = nullptr;
    QLineEdit* ENrDokumentu = nullptr;
    TQXDateEdit* EData = nullptr;
    QPushButton* BRejVATAgain = nullptr;
    QCheckBox* BNieKsieguj = nullptr;
    TFrZapisST* FrZapisST = nullptr;
    QCheckBox* CBPlan = nullptr;
    QLabel* LStop = nullptr;
    // The step 1 label of the left panel.
    QLabel* EtykietaKroku1 = nullptr;

    // The switch "Nie księguj": the value typed in, not registered.
    virtual void BNieKsiegujClick() = 0;
    // "Powtórz": the current page shown again.
    void BAgainClick();
    // "Dalej": the page's checks, then the next page; false when a check
    // stopped it.
    bool Dalej();

protected:
    QWidget* NastepnaStrona(QWidget* biezaca) override;
    QWidget* PoprzedniaStrona(QWidget* biezaca) override;
    qx::db::Connection& polaczenie() const;
    // "Dalej"'s checks on the page being left; false when one stopped it.
    virtual bool MoznaDalej(QWidget* strona) = 0;

    // The construction's parts.
    // The steps on the left panel, the label of step 1, then a page for
    // each step, in the wizard's order.
    void DodajKroki(std::span<const char* const> kroki, std::initializer_list<QWidget**> strony);
    // The start page with its text.
    void UtworzWstep(const QString& tekst);
    // The value page's caption, value, document number, date, "Powtórz"
    // and the switch, in this order; the page lays them out.
    void UtworzPolaWartosci(const QString& opis, const QString& nieKsieguj);
    // The settlement page: the frame, without its verification box.
    void UtworzRozliczanie();
    // The plan page's text (returned) and "Generuj plan amortyzacyjny",
    // laid out on the page.
    QLabel* UtworzPlan(const QString& opis);
    // The finish page's label.
    void UtworzZakonczenie();
    // The switch as the firm pays VAT or not, the frame for the wizard,
    // then the switch's handler.
    void UstawKsiegowanie();
    // "Dalej", the switch and "Powtórz" with their errors' messages; the
    // document number copied to the frame.
    void PolaczPrzyciski();
    // The handler with its error's message.
    static std::function<void()> Chronione(std::function<void()> f);

    // The switch's fields: "Powtórz" for the registered entry, the given
    // fields for a value typed in; whether the value is typed in.
    bool PrzelaczPolaWartosci(std::initializer_list<QWidget*> pola);
    // The value page's caption and the label of step 1.
    void OpiszWartosc(const QString& opis, const QString& krok);
    // The finish page: its step done, the text as the steps are all done
    // or not ("... związane z <wykonane>", "... związanych z <niewykonane>").
    void PokazZakonczenie(int krok, const QString& wykonane, const QString& niewykonane);

    // The register of the new entry (-1 none chosen); none after the
    // wizard's cancel when the firm has no register.
    std::optional<int> WybierzRejestr();
    // The register-entry form for a new entry, on the wizard's command; its
    // id, empty when none was made.
    QString DodajZapisRejestru();
    // The register-entry form for the entry.
    void PoprawZapisRejestru(const QString& id);
    // The entry's net value, invoice date and number; none without the
    // entry.
    struct DokumentZapisu {
        Currency Netto;
        QDate Data;
        QString NrDokumentu;
    };
    std::optional<DokumentZapisu> CzytajDokumentZapisu(int id) const;

private:
    QList<QWidget*> strony_;
};

} // namespace qx::assets_ui
