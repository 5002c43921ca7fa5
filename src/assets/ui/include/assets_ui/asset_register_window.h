// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "framework/filters/filter_component.h"
#include "framework/object_type_registry.h"

#include <QList>

class QAction;
class QMenu;
class QSplitter;

namespace qx::book_ui {
class TFrWyksiegowania;
}

// The fixed-asset register (type 31): the firm's assets with their values
// at the end of the working month, the four conditions, the art. 24d panel
// and the entry points of the asset operations.
namespace qx::assets_ui {

// A condition whose value is picked in a list window: the picked id (none
// keeps the current one) and its text.
class TFCSTWybierany : public TFilterComponent {
public:
    TFCSTWybierany(TFilterHost* wlasciciel, const QString& nazwa, int id, int typ);
    int WybierzWartosc(int biezacy, QString& opis) override;

protected:
    // The text of the picked id; empty leaves the description as it was.
    virtual QString OpisWartosci(int id) = 0;
};

// "Klasyfikacje ŚT" (104): the codes it has shown or picked, by id.
class TFCSTKRST : public TFCSTWybierany {
public:
    explicit TFCSTKRST(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;

    struct TKRSTStruct {
        int Id = 0;
        QString Kod;
    };
    QList<TKRSTStruct> Klasyfikacje;

protected:
    QString OpisWartosci(int id) override;
};

// "Miejsce" (103).
class TFCSTMiejsce : public TFCSTWybierany {
public:
    explicit TFCSTMiejsce(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;

protected:
    QString OpisWartosci(int id) override;
};

// "Status" (101) and "Rodzaj" (102): fixed lists.
class TFCSTLista : public TFilterComponent {
public:
    TFCSTLista(TFilterHost* wlasciciel, const QString& nazwa, int id, const QString& kolumna,
               QList<std::pair<QString, int>> wartosciDrzewa, QList<std::pair<QString, int>> wartosciDialogu);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;

private:
    QString kolumna_;
    QList<std::pair<QString, int>> drzewo_;
    QList<std::pair<QString, int>> dialog_;
};

class TFSrodekTrwalyB : public TFBrowserTree {
public:
    explicit TFSrodekTrwalyB(QWidget* owner = nullptr);

    void UstawFiltrSQL(bool reset) override;
    void PoZmianieMiesiaca() override;

    // The SQL and the year expression for the working month.
    void ZbudujZapytanie();
    void UlozPanelWyksiegowan();
    // The art. 24d frame shows the current asset.
    void PokazWyksiegowania(bool wymus, bool tryb = false);

    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BHistoriaClick();
    void BWyksiegowaniaClick();
    void mAktualizujOperacje24DClick();
    void BRozliczClick();
    void mPokazDRClick(bool wRejestrzeVAT);
    void BDrukujClick();
    void BGrafikaClick();
    void BOperacjeClick();
    void mAmortyzacjaClick();
    void mCofniecieAmortyzacjiClick();
    void mRenumeracjaLPClick();
    void mModernizacjaClick();
    void mWykreslenieClick();
    void mDiagnostykaClick();
    void UruchomModernizacje();
    void UruchomWykreslenie();
    void RenumerujLiczbePorzadkowa();
    // Booked instalments of the working month to take back.
    bool CzyMoznaCofnacAmortyzacje() const;
    // What every operation of "Dzi&ałania" ends with: the grid, the art. 24d
    // frame and, when entries are due, the main window's reminder.
    void PoOperacji();
    void DBGridChangeSelection();

    // The chosen assets: the marked rows, else the current one.
    QList<int> WybraneSrodki() const;

    book_ui::TFrWyksiegowania* FrWyksiegowania;
    QToolButton* BWyksiegowania;
    QWidget* Panel3;
    QSplitter* Splitter2;
    TQXButton* BOperacje;
    TQXButton* BGrafika;
    TQXButton* BHistoria;
    TQXButton* BRozlicz;
    QAction* mPokazDR;
    QAction* mWRejestrzeVAT;
    QAction* mAktualizujOperacje24D;
    QMenu* OperacjeMenu;
    QAction* mAmortyzacja;
    QAction* mCofniecieAmortyzacji;
    QAction* mRenumeracjaLP;
    QAction* mModernizacja;
    QAction* mWykreslenie;
    QAction* mDiagnostyka;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QVariantMap parametry_;
    bool pokazany_ = false;
};

void registerAssetRegisterType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
