// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book/art24d_check/art24d_check.h"
#include "core/data/dataset.h"
#include "framework/forms/formatka.h"
#include "framework/xml/tree_xml_load.h"
#include <QDate>

class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidgetItem;

// "Rozbieżności w zapisach związane z art 24d PDOF": the discrepancies of
// the art. 24d consequence entries and their internal documents on a date,
// per firm and kind with the recommended repair, and the repairs the user
// accepts ("Uruchom"), all in one transaction.
namespace qx::book_ui {

// What a document row of the tree carries.
class DaneRozbieznosci : public TFlyTreeNodeData {
public:
    DaneRozbieznosci(int id, int typPozycji, int punkt, int rodzajNaprawy)
        : ID(id), TypPozycji(typPozycji), Punkt(punkt), RodzajNaprawy(rodzajNaprawy) {}
    int ID;
    int TypPozycji;
    int Punkt;
    int RodzajNaprawy;
};

class TFBledy24PDOF : public TFFormatka {
public:
    explicit TFBledy24PDOF(QWidget* owner = nullptr);

    // The tree's columns; the last, hidden, keeps the check states as the
    // tree helpers read them ("1", "0", "2").
    enum Kolumna { KolFirma, KolRodzaj, KolNumer, KolData, KolRekomendacja, KolAkceptuj, KolStan };

    int IdFirmy = 0;          // 0: all firms
    QDate DataKontroli;
    bool BrakRozbieznosci = false;

    TFlyTreeView* FT2;
    QWidget* pnPrzyciski;
    QPushButton* btUruchom;
    QPushButton* BDrukuj;
    QLabel* lbUruchom;
    QTextEdit* reLegenda;
    TDataSet dsSumowanie;

    // Reruns the check and rebuilds the tree; nothing found: the message,
    // BrakRozbieznosci, and a shown window closes.
    void Odswiez();
    void PobierzDane();
    void ZbudujDrzewo();

    // The kind's text in "Rodzaj błędu": its description and, in red, its
    // recommendation (markup); empty for a kind without one.
    static QString OpisRozbieznosci(int punkt);
    static int RodzajNaprawy(int punkt);

    // The repairs of the accepted document rows, every row of the tree in
    // tree order, whether scrolled into view or not.
    QList<qx::book::Naprawa24d> ZaakceptowaneNaprawy() const;

    void btUruchomClick();
    // After the user ticks or clears a row: its subtree follows and the rows
    // above show all, none or some.
    void FT2MouseUp(QTreeWidgetItem* wezel);
    void BDrukujClick() { Drukuj(); }
    // The tree as fixed-width text in the results window.
    void Drukuj();
    void DrukujNaglowek(int szerokosc);
    void DrukujLegende(int szerokosc);

    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void ustawZaznaczeniaZeStanu();
    bool zmiana_ = false;
};

// As the openers do it: the check of the firm (0 all) on the date, shown
// modally unless nothing is found.
void PokazRozbieznosci24d(QWidget* owner, int idFirmy, const QDate& data);

} // namespace qx::book_ui
