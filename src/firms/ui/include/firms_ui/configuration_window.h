// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/toolbar_copies.h"
#include "framework/forms/formatka.h"
#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;

namespace qx {
class TPaskiNarzedzi;
}

namespace qx::firms_ui {

// The archiving pages' frames of the archiving subsystem, by page (10 hints
// and the wizard, 11 the settings, 12 the history). Unset, or nullptr for a
// page, the page says the function is not available yet; the save asks the
// settings frame to store its settings.
struct TRamkiArchiwizacji {
    std::function<QWidget*(int strona, QWidget* rodzic)> Utworz;
    std::function<void(QWidget* ramka)> Zapisz;
};
extern TRamkiArchiwizacji RamkiArchiwizacji;

// The configuration window: fourteen pages reached through the options
// tree, bound to the user's settings file and the system settings; nothing
// is written before "Zapisz".
class TFKonfiguracja : public TFFormatka {
public:
    // idZakladki -1: the opener's parameter "IdZakladki" (absent: 0).
    explicit TFKonfiguracja(QWidget* owner = nullptr, int idZakladki = -1);

    QTreeWidget* ftDrzewoOpcji;
    QStackedWidget* Strony;
    // Page 0.
    QCheckBox *cbJednoOkno, *cbListaOkien, *cbIkonyListy, *cbNumerujRecznie, *cbManifest, *cbTapeta, *cbPulpit;
    // Page 1: the swatches' colours (Windows 0x00BBGGRR).
    std::vector<QPushButton*> Probki;
    std::vector<int> Kolory;
    // Page 2.
    QButtonGroup* rgRodzajIkon;
    QCheckBox* cbMinimalizujWstazke;
    QWidget* PanelPaskow;
    std::array<QListWidget*, 4> KopiePaskow{};
    std::array<QCheckBox*, 4> WidocznePaski{};
    QButtonGroup* rgPolozenie;
    // Page 3 to 9.
    QButtonGroup* rgRolka;
    QCheckBox *cbMarza, *cbAkronimy, *cbWartoscZakupu, *cbKontoWgDaty, *cbInformuj;
    QCheckBox *cbKopiuj, *cbKopiujDaty, *cbKorelacja, *cbPodpowiedzAdresu, *cbWojewodztwo, *cbVatZKsiegowymi;
    QLineEdit *eSeparatorListy, *eSeparatorDziesietny, *eSeparatorDaty;
    std::array<QCheckBox*, 11> Monit{};
    QCheckBox* cbUsuwajHistorie;
    QSpinBox* sePoIluDniach;
    QLineEdit* eKatalogZrzutow;
    QPushButton* bbKatalogZrzutow;   // "..."
    // Asks for a folder (title, starting folder); empty when cancelled.
    std::function<QString(QWidget* rodzic, const QString& tytul, const QString& start)> WybierzFolder;
    QCheckBox* cbAdresSiedziby;   // shown only for working years before 2007
    QComboBox* cbStatusPapierowych;
    QCheckBox *cbSeparatorStron, *cbFiltrPoDacieDo, *cbWyborDeklaracji;
    QSpinBox* seDokladnosc;
    QCheckBox *cbUzywajEDeklaracji, *cbOstrzegaj, *cbRaport;
    QSpinBox *seTimeOut, *seIleProb;
    QButtonGroup* rgWaliduj;
    QPushButton* btWymusTworzeniePlikow;
    QButtonGroup* rgAlert;
    QCheckBox *cbTylkoWlasne, *cbWylaczSprawdzanie, *cbUsuwajZadania;
    QSpinBox* seDniZadan;
    // Page 13.
    QLineEdit *eSMSLogin, *eSMSHaslo, *eSMSNadawca;
    QSpinBox* seSMSTimeout;
    QButtonGroup* rgSMSWeryfikacja;
    QPushButton *btnZalogujSieDoInfoBIP, *btnZarejestrujSieWInfoBIP;
    // Pages 10 to 12: the archiving frames, or their "not available" text.
    std::array<QWidget*, 3> RamkiStron{};

    void PokazStrone(int tag);
    void BBKDUPathClick();
    void btWymusTworzeniePlikowClick();
    void cbMinimalizujWstazkeClick();
    void btnZalogujSieDoInfoBIPClick();
    void btnZarejestrujSieWInfoBIPClick();

protected:
    void BOKClick() override;

private:
    void wczytaj();
    void wypelnijKopie();
    void zastosujKopie();
    void cbUzywajEDeklaracjiClick();
    TPaskiNarzedzi* paski_ = nullptr;
    TUkladPaskow ukladLokalny_;
    TUkladPaskow& uklad();
    int stylMenu_ = 2;
    bool wylaczonoSprawdzanie_ = false;
};

void OtworzKonfiguracje(QWidget* owner);

} // namespace qx::firms_ui
