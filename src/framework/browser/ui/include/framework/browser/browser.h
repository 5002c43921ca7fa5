// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/record_list.h"
#include "framework/forms/widgets.h"
#include "framework/browser/grid_list.h"
#include "framework/grid/dataset.h"
#include <QDialog>
#include <QTimer>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QToolButton;

// The list window of an object type: a grid over the type's rows with
// "&Dodaj", "&Popraw", "&Usuń", "&Wybierz" and "&Zamknij", the locator and
// the marking, year and intuitive-search toggles. Opened by the record
// operations as a window for browsing (mode 4) or shown modally to pick a
// record (mode 3). Add, edit and delete are the record operations'; the
// buttons hand them the grid, the window's command and its transaction flag.
namespace qx {

class TCommand;
class TQXDBGrid;
class TQXShortcutLabel;
class TQXButton;
class TUkladPrzyciskow;

class TFBrowser : public QDialog, public OknoListy {
    Q_OBJECT
public:
    explicit TFBrowser(QWidget* owner = nullptr);
    ~TFBrowser() override;

    // Where browse windows become sub-windows; without one they show as
    // top-level windows.
    static QMdiArea* ObszarOkien;
    // The number of existing list windows.
    static int LiczbaBrowserow;

    void UstawTypObiektu(int typ) { TypObiektu = typ; }
    static int PobierzTypObiektu(const QWidget* okno);

    // OknoListy
    int TypObiektuOkna() const override { return TypObiektu; }
    int IdKontekstuOkna() const override { return IdKontekstu; }
    int IndeksObrazkaOkna() const override { return IndeksObrazka; }
    void UstawIdentyfikacje(int idKontekstu, int indeksObrazka) override;
    void OdswiezTeraz() override;
    void OznaczDoOdswiezenia() override { DoOdswiezenia = true; }
    void PoOdswiezeniu(bool) override {}
    void OtworzJakoOkno(const QStringList* zaznacz) override;
    void PoOtwarciu() override;
    void ZaznaczRekordy(const QStringList& id, bool odswiez) override;
    void UstawTytulWyboru() override;
    QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                          QStringList* zaznaczone) override;
    void PokazOkno() override;

    virtual void Odswiez();
    virtual void UstawFiltrSQL(bool reset);
    virtual void PoZmianieMiesiaca() {}

    void PokazModalnie(TCommand* polecenie);
    void UstawTylkoDoOdczytu();
    QVariant PobierzParametr(const QString& nazwa) const;

    // "BROW_POS " + the class name without its first letter + " " + mode +
    // the context text.
    QString SekcjaPozycjiOkna() const;
    // The section of the grid's column layout: "DBGrid " + the class name
    // without its first letter + " " + the object type + the context text.
    QString SekcjaSiatki() const;
    void WczytajPozycje();
    void ZapiszPozycje();

    // Handlers.
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BSelectClick();
    void BCloseClick();
    void DBGridDblClick();
    void DBGridHaveRows();
    void DBGridDontHaveRows();
    void DBGridChangeCheckState();
    void BZaznaczonyClick(QToolButton* nadawca);
    void BInstynktClick();
    void BRokFiltrujClick();
    // The context menu: each checks its right first (".DrWid" for export
    // and print, ".Konf" for the columns).
    void EksportujWidok1Click();
    void mDrukujClick();
    void mKolumnyClick();
    // The window's picture into the snapshot folder; the file written.
    // A missing folder fails with the file error.
    QString mZdjecieClick();
    void EdokumentyClick();
    // The deferred start of the grid.
    void InitTimerTimer();
    // True when the key was used.
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);

    // Fields.
    int TypObiektu = 0;
    int Tryb = 0;
    QString WybranyId = QStringLiteral("0");
    TCommand* Polecenie = nullptr;
    bool Transakcja = false;
    bool TrybUproszczony = false;
    bool TylkoDoOdczytu = false;
    bool DrukWymagaWierszy = false;
    bool PierwszeWiersze = true;
    bool UsunDozwolony = true;
    QString WynikOperacji;
    int IdKontekstu = 0;
    int IndeksObrazka = 0;
    QString WarunekZaznaczonych;
    bool DoOdswiezenia = false;
    QString KolumnaRoku;
    int NumerFormatki = 0;
    int IdInnejFirmy = 0;
    QString TekstKontekstu;

    // Components.
    QLabel* LBig;
    QLabel* lbInfo;
    QLineEdit* ELocate;
    QToolButton* BZaznaczonyA;
    QToolButton* BZaznaczonyB;
    QToolButton* BInstynkt;
    QToolButton* BRokFiltruj;
    TQXButton* BSelect;
    TQXButton* BInsert;
    TQXButton* BUpdate;
    TQXButton* BDel;
    TQXButton* BDrukuj;
    TQXButton* BEDokumenty;
    TQXButton* BClose;
    TQXShortcutLabel* QXShortcutSel;
    TQXShortcutLabel* QXShortcutIns;
    TQXShortcutLabel* QXShortcutUpd;
    TQXShortcutLabel* QXShortcutDel;
    TQXShortcutLabel* QXShortcutEsc;
    TQXDBGrid* DBGrid;
    TQXADODataSet BrowseDataSet;
    QMenu* BrowserMenu;
    QAction* mDodaj;
    QAction* mPopraw;
    QAction* mUsun;
    QAction* EksportujWidok1;
    QAction* mDrukuj;
    QAction* mKolumny;
    QAction* mPokaz;
    QAction* mPokazDalej;
    QAction* mZdjecie;
    QAction* mEDokumenty;
    // Starts the grid of a maximized window 200 ms after the show.
    QTimer InitTimer;
    // The pause in typing after which the grid locates what was typed.
    static constexpr int kLocatePauseMs = 250;
    QTimer LocateTimer;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The class name without its namespace and first letter.
    QString nazwaOkna() const;
    void uruchomSiatke();
    bool odroczycStart() const;
    bool wypelniaObszar() const;
    void dopasujDoObszaru();
    void wykonaj(const std::function<void()>& operacja);
    void zbudujWarunekZaznaczonych();
    // The refresh a mark left waiting, once the window comes forward.
    void odswiezOczekujace();

    std::unique_ptr<SiatkaListy> siatka_;
    TUkladPrzyciskow* wierszPrzyciskow_ = nullptr;
    // No size stored yet: the first open gives the list a useful height.
    bool bezZapisanegoRozmiaru_ = false;
    TPodgladKlawiszy filtrKlawiszy_{this};
    bool wOknie_ = false;
    Qt::KeyboardModifiers modyfikatoryKlawisza_ = Qt::NoModifier;
};

} // namespace qx
