// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/firm_card.h"
#include "firms/firm_rates.h"
#include "framework/forms/formatka_edit.h"
#include <QHash>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qx {
class TFrBrowser;
class TFrHistoriaDokumentu;
class TPBNumEdit;
class SiatkaListy;
namespace dictionaries_ui {
class TFrKonta;
}
} // namespace qx

namespace qx::db {
class Connection;
}

namespace qx::firms_ui {

// One month of the carry-over page. The book's carry-over frames fill the
// page through the factory the book's windows install; without one the page
// shows its months empty and saves nothing.
class RamkaPrzeniesienia : public QWidget {
public:
    using QWidget::QWidget;
    virtual void UstawRodzajEwidencji(int rodzaj) = 0;
    virtual void UstawDostepnosc(bool dostepny) = 0;
    virtual void WczytajPrzeniesienie(qx::db::Connection& c, int rok, int rodzaj, int idFirmy) = 0;
    // On the card's own command, inside its transaction.
    virtual void ZapiszPrzeniesienie(qx::db::Connection& c, int rok, int rodzaj, int idFirmy) = 0;
};
// The frame of a month (1-12).
using FabrykaRamekPrzeniesienia = std::function<RamkaPrzeniesienia*(int miesiac, QWidget* rodzic)>;
void UstawFabrykeRamekPrzeniesienia(FabrykaRamekPrzeniesienia fabryka);

// The firm card (form type 3): one FIRMA row with the firm's dependent data
// on pages reached through a navigation tree. Everything the card writes,
// its lists' records included, goes on the command the opener handed over,
// inside the opener's transaction: a cancelled or failed card leaves the
// database as it was, and a new firm's placeholder row with everything
// added to it goes with the rollback.
class TFFirma : public TFFormatkaEdit {
public:
    explicit TFFirma(QWidget* owner = nullptr);
    ~TFFirma() override;

    // The page of a hot letter; the node of it selected, its page shown.
    void PokazStrone(char16_t litera);
    char16_t BiezacaStrona() const;
    void PokazWezel(char16_t litera, bool widoczny);
    bool WezelWidoczny(char16_t litera) const;

    // The card's state for the checks of "Zapisz".
    qx::firms::StanKartyFirmy Stan() const;
    // 1 monthly, 2 yearly, -1 none.
    int TrybNumeracji() const;
    // The kinds list changed, or the load: the hidden kind of the working
    // year, then the carry-over kind and months.
    void OdswiezRodzaj();
    void UstawMiesiacePrzeniesienia();
    bool SprawdzStawkiVAT() const;
    std::vector<qx::firms::StawkaKarty> StawkiVAT() const;

    QTreeWidget* ftDrzewoOpcji;
    QStackedWidget* PageControl2;
    // "Informacje o zakładaniu firmy dla początkujących", above every page.
    QToolButton* BInfo;
    void BInfoClick();

    // "Dane ogólne" and "Dane rejestracyjne".
    QLineEdit *ENazwaKrotka, *ENip, *ERegon, *EReprezentant, *EOrganRejestracyjny, *ENumerWRejestrze;
    QPlainTextEdit *ENazwaPelna, *EUwagi;
    QComboBox* ENazwaRejestru;
    QCheckBox *COsobaFizyczna, *CAktywna, *cbDzialZakonczona;
    QDateEdit *EDataWPeltoze, *EDataRejestracji, *EDataRozpoczecia, *EDataZakonczenia;
    QToolButton* WFFolderBtn8;

    // Lists.
    QCheckBox *cbDzialalnosci, *cbSiedziby, *cbKorespondencji, *CBiezace;
    TFrBrowser *frAdresy, *frDokumentacja, *frUdzialy, *frRemanenty, *frRodzaje, *frRozliczanieVAT, *frVATUE;
    qx::dictionaries_ui::TFrKonta* FrKonta;
    // "&Historia zmian danych": the firm's own rows (private firm 0), read
    // when the page is first shown.
    TFrHistoriaDokumentu* FrHistoriaDokumentu1;

    // "Rodzaj działalności" and the carry-over page.
    QWidget* pnAkceptacjaHistorii;
    QCheckBox* cbAkceptacjaHistorii;
    QComboBox* CRodzajDzialalnosci;   // hidden
    QCheckBox* cbNajemRyczalt;        // hidden
    QLabel* Label24;
    std::array<QWidget*, 12> frMiesiace{};
    // The months' frames when the book's factory made them, else null.
    std::array<RamkaPrzeniesienia*, 12> RamkiPrzeniesienia{};
    QList<QLabel*> NaglowkiKolumn;

    // "Ustawienia ewidencji".
    QGroupBox* GBNumeracja;
    QRadioButton *BMiesieczna, *BRoczna;
    QLabel* LNumerStartowy;
    TPBNumEdit* ENumerStartowy;
    QComboBox* EMiesiacAktualny;
    QSpinBox* ERokAktualny;
    QCheckBox *CKsiega2007, *cbKredytPodatkowy;
    QComboBox* cbMiesiac24dPDOF;
    QSpinBox* neMiesiac24dPDOF;
    QLabel* lbMonitorujOd;
    QCheckBox *cbNieMonitoruj, *cbAktualizujNaBiezaco24D;
    QLabel* xlInfoRozliczenia;

    // "Deklaracje", "Elektroniczne".
    QCheckBox *CAdresNaVAT, *cbDaneDoNIP2, *CUstawieniaNIPD, *CStawkiZerowe;
    QListWidget* clKonfiguracjaEDeklaracji;
    QRadioButton *rbSerwerTestowy, *rbSerwerMF;
    QCheckBox *cbDrukujUID, *cbZapisaneJakoGotowe, *cbDrukujNaglowekUPO, *cbDrukujUPO;

    // "VAT", "Rozliczanie VAT", "Stawki VAT".
    QCheckBox *CPlatnikVAT, *CVAT_UE, *cbDrukujVATMiesiecznie, *cbUEKdoUEK, *cbZaprzestanieVAT;
    QRadioButton *rbMarzaNetto, *rbMarzaBrutto, *rbObowiazekPodatkowy, *rbDataDokumentu;
    QLabel* lbDnia;
    QDateEdit* dtZaprzestanieVAT;
    QTreeWidget* FTVStawkiVAT;

    // "ZUS".
    QRadioButton *BRCA, *BRNA, *WFRBDaneWlasciciela, *WFRBDaneFirmy, *CZUSdoDW, *CZUSdoPIT5;
    QGroupBox *GBPlatnikZUS, *GBOdliczenieZUS;
    QLineEdit* EKDUPath;
    QCheckBox* cbDrukujFPFGSP;

    // Responsible persons by scope (index 0 = scope 1).
    std::array<QLineEdit*, qx::firms::LiczbaZakresow> eOdpow{};
    std::array<QToolButton*, qx::firms::LiczbaZakresow> bWybierzOdpow{};
    std::array<QToolButton*, qx::firms::LiczbaZakresow> bWyczyscOdpow{};
    void WybierzOdpowiedzialnego(int zakres);
    void WyczyscOdpowiedzialnego(int zakres);
    void UstawOdpowiedzialnego(int zakres, int idUzytkownika);

    int IdReprezentanta = 0;
    void UstawReprezentanta(int idUdzialowca);

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void PoZapisie() override;
    void BOKClick() override;
    void showEvent(QShowEvent* e) override;

private:
    // The carry-over page's year and kind of records, as last set.
    int rokPrzeniesienia_ = 0;
    int rodzajPrzeniesienia_ = -1;
    QWidget* dodajStrone(QTreeWidgetItem* rodzic, const QString& wezel, char16_t litera, const QString& tytul);
    TFrBrowser* lista(QWidget* strona, int typ);
    void zbudujOgolne();
    void zbudujRejestracyjne();
    void zbudujListy();
    void zbudujRodzaj();
    void zbudujUstawienia();
    void zbudujDeklaracje();
    void zbudujVAT();
    void zbudujZUS();
    void zbudujOdpowiedzialnych(QWidget* strona, const std::initializer_list<int>& zakresy);
    void przygotujListy();
    void odswiezUdzialy();
    void odswiezListe(TFrBrowser* f);
    void ustawFiltrAdresow();
    void ustawParametryAdresu(int wariant);
    void ustawParametryRodzaju();
    void platnikVATClick();
    void osobaFizycznaClick(bool klik);
    void numeracjaClick();
    void nieMonitorujClick();
    void wczytajStawkiVAT();
    void zapiszStawkiVAT(qx::db::Connection& c);
    qx::db::Connection& polaczenie();

    QHash<char16_t, QTreeWidgetItem*> wezly_;
    QHash<char16_t, QWidget*> strony_;
    std::unique_ptr<SiatkaListy> siatkaUdzialow_, siatkaRemanentow_, siatkaRodzajow_, siatkaAdresow_;
    int wczytaneAuto24D_ = 0;
    int wczytanyRok24d_ = 0;
    int wczytanyMiesiac24d_ = 0;
    bool miesiac24dZmieniony_ = false;
    bool wlaczonoNaBiezaco_ = false;
};

// Set by the current-firm loader when the user agreed to verify a history
// the program completed by itself; read by the card's load, cleared by its
// save.
extern bool WeryfikacjaHistoriiDzialalnosci;

} // namespace qx::firms_ui
