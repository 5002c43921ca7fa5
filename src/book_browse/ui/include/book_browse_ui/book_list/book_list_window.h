// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "shell/notices/art24d.h"
#include <array>

class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;

namespace qx::book_ui {
class TFIleWBuforzeFr;
class TFrWyksiegowania;
} // namespace qx::book_ui
namespace qx::vat_ui {
class TFrPodsumowaniaWStawkach;
}
namespace qx::dictionaries_ui {
class TFrKlasyfikacjeTree;
}
namespace qx::search_ui {
class TFrWlasciwosciObiektu;
}

// The list window of book entries (type 8): the current firm's entries of
// the working year's records, booked and buffered together, with the filter
// tree, the sum of the filter, the per-rate summary and the art. 24d
// operations of the current entry under the grid, its properties and
// classifications beside it. The kind of records (book, income records,
// lump sum) is read once when the window is made and fixes its columns,
// query and caption. Opened for picking with the form parameter
// "ParametrWyboruZapisu" (a condition beginning with " and ", whose values
// come bound in "ParametryWyboruZapisu") it narrows the list and shows only
// "&Wybierz" of its editing buttons. The toggles' states are kept in the
// user's settings under the window's "BROW_POS" section.
namespace qx::book_browse_ui {

class TFZapisKPVatB : public TFBrowserTree, public KomendaWyksiegowania24d {
    Q_OBJECT
public:
    explicit TFZapisKPVatB(QWidget* owner = nullptr);
    ~TFZapisKPVatB() override;

    int RodzajEwidencji() const { return rodzaj_; }
    bool TrybWyboruZapisu() const { return !parametrWyboru_.isEmpty(); }

    // OknoListy / TFBrowser.
    void PoOdswiezeniu(bool wymus) override;
    void PoZmianieMiesiaca() override;

    // Grid events.
    // The shown text of a cell (query column `kolumna`); true when the buffer
    // picture stands in its place.
    bool DBGridDrawCell(int kolumna, QString& tekst) const;
    void DBGridReload();
    void DBGridChangeSelection();

    // Toggles.
    void BShowSumClick();
    void BPeepClick();
    void BCategoryClick();
    void BWlasciwosciObiektuClick();
    void BWyksiegowaniaClick();
    void spSzczegolyGridMoved();

    // The sum of the filter now; when its query fails the error is shown and
    // the panel stays empty. A long list is summed off the window's thread,
    // the panel filled when the sum arrives.
    void PokazSume();
    // The sum now when its panel is in view, otherwise when it comes into view.
    void SumaGdyWidoczna();
    void OdswiezIleWBuforze();
    void UlozPanelSzczegolow();
    void UstawSzerokoscInfo();

    // The operations on the entries (prints, chart, delete, settle, views,
    // statement, summing, classifications, e-documents, edit).
    void BDrukujClick(int tag);
    void BGrafikaClick(int tag);
    void BDelClick();
    void BRozliczClick();
    void BZestawienieFakturClick();
    void BSumowanieClick();
    void Sumowaniezwyke1Click();
    void Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1Click();
    void BKlasyfikacjeClick();
    void BHistoriaClick();
    void BUpdateClick();
    void EdokumentyClick();
    void mPokazClick(QAction* pozycja);
    void mDowodWewnetrznyClick();
    void mDowodywewnetrzne24PDOFClick();
    void BrowserMenuPopup();
    bool CzyZestawienieSprzedazy();
    bool CzyWpisyWKolumnie12();
    bool CzyBezRozliczonychZaliczek();
    // The selection: the marked ids, else the current one.
    QList<int> Zaznaczenie() const;

    // Art. 24d and art. 89a.
    void WykonajOperacje24d();
    void mWyksieguj24dPDOFClick() override;
    void mSkontrolujZapisy24dPDOFClick();
    void mAktualizuj24DClick();
    void mAktualizujoperacje24DClick();
    void mDokumentywyrejestrowujcenapodstart89aVAT1Click();

    // Components.
    TQXButton* Button1;
    TQXButton* Button2;
    TQXButton* BKlasyfikacje;
    TQXShortcutLabel* QXShortcutDrukujBufor;
    TQXShortcutLabel* QXShortcutGrafikaBufor;
    TQXShortcutLabel* QXShortcutKlasyfikacje;
    QMenu* SumowaniaMenu;
    QAction* Sumowaniezwyke1;
    QAction* Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1;
    QAction* mPokazDR;
    QAction* mWRejestrze;
    QAction* mDowodWewnetrzny;
    QAction* mDowodywewnetrzne24PDOF;
    QAction* mWyksieguj24dPDOF;
    QAction* mSkontrolujZapisy24dPDOF;
    QAction* mAktualizuj24D;
    QAction* mAktualizujoperacje24D;
    QAction* mDokumentywyrejestrowujcenapodstart89aVAT1;
    QToolButton* BShowSum;
    QToolButton* BPeep;
    QToolButton* BCategory;
    QToolButton* BWyksiegowania;
    book_ui::TFIleWBuforzeFr* IleWBuforze;
    QWidget* PanelListy;
    QWidget* PSum;
    QLabel* LSumTytul;
    QLineEdit* LSum;
    QSplitter* spSzczegolyGrid;
    QSplitter* Splitter3;
    QWidget* pnInfos;
    QSplitter* Splitter5;
    QWidget* pnSzczegoly;
    vat_ui::TFrPodsumowaniaWStawkach* PPeep;
    book_ui::TFrWyksiegowania* FrWyksiegowania;
    dictionaries_ui::TFrKlasyfikacjeTree* FrKlasyfikacjeTree;
    search_ui::TFrWlasciwosciObiektu* FrWlasciwosciObiektu;
    TQXButton* BSumowanie;
    TQXButton* BRozlicz;
    TQXButton* BZestawienieFaktur;
    TQXButton* BGrafika;
    TQXButton* BHistoria;
    TQXButton* btOperacje;
    TQXShortcutLabel* QXShortcutDrukuj;
    TQXShortcutLabel* QXShortcutSumowanie;
    TQXShortcutLabel* QXShortcutRozlicz;
    TQXShortcutLabel* QXShortcutZestawienie;
    TQXShortcutLabel* QXShortcutGrafika;
    TQXShortcutLabel* QXShortcutHistoria;
    TQXShortcutLabel* QXShortcutOperacje;
    QMenu* OperacjeMenu;
    QAction* mDoKsiegi;
    QAction* mDoBufora;
    QAction* mHistoriaDokumentu;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zbudujPanele();
    void zbudujPrzyciski();
    void ustawKolumny();
    void ustawSiatke();
    void przywrocOpcje();
    void zapiszOpcje();
    void przeniesienie(bool doKsiegi);
    void zbudujOperacje();
    void pokazOperacje24d(bool trybListy);
    QString klucz(const QString& nazwa, const QString& domyslna) const;
    int biezacyId() const;
    bool wyksiegowaniaDostepne() const;

    int rodzaj_ = 0;
    int idFirmy_ = 0;
    int rok_ = 0;
    bool nowyWzor_ = false;
    std::array<double, 6> stawki_{};
    QString parametrWyboru_;
    bool pokazany_ = false;
    bool wZmianieWiersza_ = false;
    bool sumaNieaktualna_ = false;   // the list changed while its sum was out of sight
    quint64 odczytSumy_ = 0;         // the sum read last asked: an older one that arrives is dropped
};

} // namespace qx::book_browse_ui
