// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include "framework/filters/filter_host.h"
#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The filter dialog "Podaj filtr": a named own filter of up to eight lines,
// each a condition of the window, an operator and a value, joined by "lub"
// or "i". The node's data changes only on OK. The SQL of an own filter is the
// service's (WarunekWlasnegoFiltra).
namespace qx {

class TFFilter : public QDialog, public TFilterValueSink {
public:
    explicit TFFilter(QWidget* parent = nullptr);
    ~TFFilter() override;

    // Shows the dialog for the own filter of the node; true when the user
    // confirmed and the node was updated.
    bool EdytujWlasnyFiltr(TFilterHost* okno, TFilterNode* wezel);
    // A new own filter "..." under the node, opened at once; removed again
    // when the dialog is not confirmed. Nothing without a node.
    void DodajWlasnyFiltr(TFilterHost* okno, TFilterNode* wezel);
    // Deletes a node of level 1 or deeper; false for none or a root node.
    static bool UsunFiltr(TFilterHost* okno, TFilterNode* wezel);
    static void WarunekWlasnegoFiltra(const TFilterHost* okno, const TFilterNode* wezel, SQLInfo& wynik);

    void DodajWartosc(int linia, const QString& caption, int code) override;

    // The steps of EdytujWlasnyFiltr, for the window and for tests: build the
    // lines of the node; the OK check with the write-back (false keeps the
    // dialog open); remove the lines.
    void Otworz(TFilterHost* okno, TFilterNode* wezel);
    bool Zatwierdz();
    void UsunLinie();

    // The dialog's widgets (tests drive them).
    QLineEdit* EFilterName = nullptr;
    QLabel* LHeader = nullptr;
    QPushButton* BAdd = nullptr;
    QPushButton* BDelete = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BCancel = nullptr;
    QLabel* IRow = nullptr;   // the current line's marker

    struct Linia {
        QComboBox* Log = nullptr;
        QComboBox* Kolumna = nullptr;
        QComboBox* Operator = nullptr;
        QWidget* Wartosc = nullptr;
        QStringList Kody;           // list kind: the code of each choice
        QPushButton* Wybierz = nullptr;
        int IdRekordu = 0;
    };
    const std::vector<Linia>& Linie() const { return linie_; }
    int BiezacaLinia() const { return biezaca_; }
    void UstawBiezacaLinie(int linia);
    // The line the marker IRow sits on; -1 when it is not shown.
    int LiniaZnacznika() const;

    void BAddClick();
    void BDeleteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DodajLinie(const FilterData* zapis);
    void UstawLinie(int linia, const FilterData* zapis);
    void WybierzClick(int linia);
    void RozmiescLinie();
    void PokazZnacznik();
    TFilterComponent* KomponentLinii(int linia) const;
    bool CzytajLinie(int linia, FilterData& out) const;
    int IndeksLinii(QObject* widget) const;

    TFilterHost* okno_ = nullptr;
    TFilterNode* wezel_ = nullptr;
    QWidget* lines_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<Linia> linie_;
    int biezaca_ = 0;
};

} // namespace qx
