// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/xml/tree_xml_load.h"
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QTimer>
#include <functional>

class QAction;
class QMenu;
class QTextEdit;

namespace qx {
class TFBrowser;
class TMarkupLabel;
} // namespace qx

namespace qx::book_ui {

// The frame's tree columns: A its own 18 (the book and fixed-asset lists),
// B the older 14 (the VAT register list and the operations window).
enum class UkladWyksiegowan { A, B };

// The data of a row of the operations.
class DaneWezlaWyks : public TFlyTreeNodeData {
public:
    int Typ = 0;
    int IdOperacji = 0;
    Currency DoZaksWKoszty;
    QDate Data;
};

// The object-properties window of a document (type 8, 23, 36 and its id),
// shown modally; installed by the document search subsystem. Unset: "Ta
// funkcja nie jest jeszcze dostępna.".
struct TUslugiWlasciwosciObiektu {
    std::function<void(QWidget* wlasciciel, int typ, int id)> PokazWlasciwosciObiektu;
};
extern TUslugiWlasciwosciObiektu UslugiWlasciwosciObiektu;

// The art. 24d operations of one book entry or fixed asset under a list
// window: a tree with a row per operation coloured by its kind, the line
// telling when the operations were last updated, or in their place a
// message when the object is outside the art. 24d rules or not ready for
// them. A fixed asset's status messages -495..-498 follow each load. The
// owners call PokazOperacje whenever their current row changes; the frame
// loads on its timer 250 ms after the last call. GUI thread only; reads
// on the data module's editing connection.
class TFrWyksiegowania : public QFrame {
public:
    explicit TFrWyksiegowania(QWidget* owner = nullptr, UkladWyksiegowan uklad = UkladWyksiegowan::A);
    ~TFrWyksiegowania() override;

    TMarkupLabel* lbDataAktualizacji;
    TFlyTreeView* FTV;
    TMarkupLabel* mlInformacja;
    QTextEdit* mObjasnienia;
    QTimer tmWyksiegowania;
    QMenu* pmWyksiegowania;
    QAction* mPokazPowiazania;
    QAction* mPokazDokument;
    QAction* mZestawieniePomocniczeST;
    QAction* mDrukujZestawienie;
    QAction* mPokazObjasnienia;
    // 1 while the explanations pane is shown.
    int TagPokazObjasnien = 0;
    // The owner's height for the frame without the pane.
    int Tag = 150;

    int KolumnaSortowania = 0;
    bool PierwszeSortowanie = true;
    QString IdObiektu = QStringLiteral("0");
    QString NrDokumentu;
    QString NazwaSrodka;
    QString TytulWydruku;
    QDate DataPlatnosci;
    QDate DataZapisu;
    QDateTime DataAktualizacji;
    TFBrowser* Przegladarka = nullptr;
    int StatusZapisu = 0;
    bool DrukujObjasnienia = false;
    bool CzySrodekTrwaly = false;
    bool TrybZaleglych = false;
    // The loads run so far (each one the timer started).
    int LiczbaWczytan = 0;
    // The header's sort arrow: 0 none, 1 ascending, 2 descending image.
    int ObrazekSortowania = 0;

    UkladWyksiegowan Uklad() const { return uklad_; }
    // True when a load was scheduled.
    bool PokazOperacje(const QString& id, bool srodekTrwaly, bool wymus, bool tryb);
    void UstawKolory(const QColor& staly, const QColor& drugi, const QColor& linie);
    void UstawSortowanie(int wartosc);
    int Sortowanie() const;
    int SortColumn() const { return kolumnaSortu_; }
    Qt::SortOrder SortOrder() const { return porzadek_; }

    void tmWyksiegowaniaTimer();
    void WczytajOperacje();
    void FTVGetNodeAttributes(QTreeWidgetItem* wezel);
    void pmWyksiegowaniaPopup();
    void mPokazPowiazaniaClick();
    void mPokazDokumentClick();
    void mZestawieniePomocniczeSTClick();
    void mDrukujZestawienieClick();
    void mPokazObjasnieniaClick();

    // The printout and the explanations (the printout's own file).
    void DrukujZestawienie();
    void DrukujNaglowek(const QList<int>& szerokosci);
    void DrukujNaglowkiKolumn(const QList<int>& szerokosci);
    void DrukujStopke(const QList<int>& szerokosci);
    static void DopiszObjasnienia(QTextEdit* edit);
    // The printout's lines into the results text, in the print widths of
    // the columns (characters; 0 for a hidden column).
    void WypiszZestawienie(QTextEdit* wyniki, bool zObjasnieniami, const QList<int>& szerokosci);
    // The columns fitted in the fixed-pitch font and their print widths.
    QList<int> SzerokosciWydruku();

    // The row data of a tree row; nullptr for none.
    static DaneWezlaWyks* Dane(QTreeWidgetItem* wezel);

private:
    void pokazKomunikat(const QString& tekst, int styl = 7);
    void pokazMarkup(const QString& markup);
    bool sprawdzSrodek(int id);
    bool sprawdzZapis(int id);
    void wczytajListe(int id);
    QTextEdit* wydruk_ = nullptr;
    UkladWyksiegowan uklad_;
    QDate poczatekKontroli_;
    int kolumnaSortu_ = -1;
    Qt::SortOrder porzadek_ = Qt::AscendingOrder;
};

// Layout B's column count and layout A's.
int LiczbaKolumnWyksiegowan(UkladWyksiegowan uklad);

} // namespace qx::book_ui
