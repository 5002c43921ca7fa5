// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QWidget>
#include <vector>

class QAction;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace qx::schedules_ui {

// One row of RV_ListaNaDzis.
struct TDaneAkcji {
    int ID = 0;
    int Tryb = 0;
    int IDWierszaHarmonogramu = 0;
    int IDFirmyUdzialowca = 0;
    bool CzyFirma = true;
    int IDZdarzeniaWewnetrznego = 0;
    int IDWykonania = 0;
    int IDSprawdzenia = 0;
    int IDZatwierdzenia = 0;
    int MiesiaceWstecz = 0;
    QString Nazwa;
    QString NazwaAkcji;
    QDate DataKryterialna;
    QDate DataPlanowana;
    QDate DataPrzypomnienia;
    QDate DataWykonania;
    QDate DataSprawdzenia;
    QDate DataZatwierdzenia;
    QString NazwaSprawdzenia;
    QString NazwaZatwierdzenia;
    bool Odrzucony = false;
};

// The first day of the month `wstecz` months before the planned date.
QDate PoczatekMiesiacaWstecz(const QDate& planowana, int wstecz);

// The task plan: today's tasks grouped by state, then by firm or owner;
// runs a task's action in the task's context and month, and opens the
// task dialog on a double click.
class TTFrHarmonogram : public QWidget {
public:
    explicit TTFrHarmonogram(QWidget* parent = nullptr);

    QTreeWidget* FT;
    QCheckBox* Stany[6];          // groups -1 to -6
    QRadioButton* rbTylkoAktualna;
    QRadioButton* rbTylkoMoje;
    QRadioButton* rbWszystkie;
    QRadioButton* rbOstatnie;
    QRadioButton* rbWszystkieZatwierdzone;
    QSpinBox* seDni;
    QPushButton* BOdswiez;
    QPushButton* BWykonaj;
    QAction* mWykonaj;
    bool WymagaOdswiezenia = false;
    // Runs before the action of "Wykonaj zadanie" (the panel goes in).
    std::function<void()> PrzedWykonaniem;

    void WczytajZadania(const QDate& dzien);
    void Odswiez();
    void UruchomZadanie();
    void WywolajAkcje(int rodzaj);
    void UstawMiesiacZadania(int wstecz, int id, bool firma, const QDate& planowana);
    QList<int> WczytajDostepneFirmy(bool firmy);
    void PokazZListy(const QList<int>& lista, bool firmy);
    void PokazFirmeUdzialowca(int id, bool firma);
    void UkryjWszystkie();
    void PokazWszystkie();
    void FiltrujZatwierdzone(bool wlaczony);
    void ZaznaczZadanie();
    void OtworzZadanie(QTreeWidgetItem* wezel);

    // The record of a node of level 1 or 2; nullptr for a group.
    const TDaneAkcji* Dane(const QTreeWidgetItem* wezel) const;
    QTreeWidgetItem* Grupa(int tag) const;
    // The groups whose state box is checked.
    QList<QTreeWidgetItem*> GrupyZaznaczone() const;
    void UstawDostepnosc();

private:
    void pokazUdzialowcaFirme();
    std::vector<TDaneAkcji> dane_;
    QList<int> firmy_;
    QList<int> udzialowcy_;
    int ostatnieZadanie_ = 0;
    int zapamietanyTag_ = 0;
};

} // namespace qx::schedules_ui
