// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/dataset.h"
#include "framework/forms/formatka.h"
#include <QList>

class QTabWidget;
class QTreeWidgetItem;

namespace qx {
class TFlyTreeView;
class TMarkupLabel;
} // namespace qx

// "Lista zapisów, których wartości prawdopodobnie uległy niepożądanej
// zmianie": the rows of one consistency check, printed on "Drukuj"; after
// check 4 "Zapisz" (F10) stores the ticked rows as confirmed. The main
// window's "Diagnostyka zapisów" runs check 5 for the current firm.
namespace qx::book_browse_ui {

class TFPodejrzaneUsuniecia : public TFFormatka {
public:
    explicit TFPodejrzaneUsuniecia(QWidget* owner = nullptr);

    // Runs the check (1-5) into its list under the wait cursor and makes its
    // page active; the number of rows found, 0 for another number.
    int Sprawdz(int idFirmy, int numer);
    int SprawdzSeryjneUsuniecia();
    int SprawdzDowodyBezPozycji();
    int SprawdzRozrachunkiWNT(int idFirmy);
    int SprawdzZmienioneImportem(int idFirmy);
    int SprawdzSTC212WRejestrzeSprzedazy(int idFirmy);

    void ZapiszPotwierdzenia();
    void btDrukujClick();

    // The list of a check (1-5).
    TFlyTreeView* Lista(int numer) const { return listy_.value(numer - 1); }
    // The box column of a check's list; -1 for check 5.
    static int KolumnaPola(int numer);
    bool Zaznaczony(const QTreeWidgetItem* wiersz, int numer) const;

    QTabWidget* pcTabs;
    TQXButton* btDrukuj;
    TMarkupLabel* xlInformacja;
    TDataSet dsSumowanie;
    qint8 NumerSprawdzenia = 0;
    int SzerokoscWydruku = 0;

protected:
    void BOKClick() override;

private:
    int wypelnij(int numer, const QString& wywolanie);
    QList<TFlyTreeView*> listy_;
};

// The main window's "Diagnostyka zapisów": check 5 for the current firm;
// its rows in the window, or "Nie wykryto podejrzanych zapisów w bazie
// danych".
void DiagnostykaZapisow();

} // namespace qx::book_browse_ui
