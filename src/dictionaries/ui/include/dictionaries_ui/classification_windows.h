// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dictionaries/classifications.h"
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::dictionaries_ui {

// The tree of classifications: one category, all active categories of the
// firm with check boxes, or one record's classifications. Reads and writes
// on the connection Polaczenie gives (the host's transaction when it has
// one); nodes stay sorted by their text.
class TFrKlasyfikacjeTree : public QWidget {
public:
    explicit TFrKlasyfikacjeTree(QWidget* parent = nullptr);

    QTreeWidget* ProTree;
    QLabel* stCzekaj;
    QTimer tmKlasyfikacje;
    int IdKategorii = 0;
    QString NazwaTabeliPowiazan;
    int IdRekordu = 0;
    std::function<qx::db::Connection&()> Polaczenie;
    QPushButton* PrzyciskPopraw = nullptr;
    QPushButton* PrzyciskUsun = nullptr;
    // The states behind the check boxes (trees with check boxes only).
    qx::dictionaries::StanyKlasyfikacji Stany;
    // After a state changed by the user: the node whose state changed.
    std::function<void(int id)> PoZmianieStanu;

    void WczytajKategorie();
    // The same with check boxes (the select dialog), every box clear.
    void WczytajKategorieZPolami();
    void NowaKategoria();
    void DodajKlasyfikacje(const QString& nazwa);
    void DodajKlasyfikacjeSeria(const QString& tekst);
    void EdytujNazwe();
    void UsunKlasyfikacje();
    QTreeWidgetItem* ZnajdzWezel(int id) const;
    void WczytajWszystkieKategorie(int idFirmy);
    void PokazDlaRekordu(const QString& tabela, int idRekordu);
    void WczytajDlaRekordu();
    // The node's classification id; 0 for a category node or none.
    int IdKlasyfikacji(const QTreeWidgetItem* w) const;
    QTreeWidgetItem* Wybrany() const;
    // Sets every box from Stany.
    void PokazStany();
    // Space on a node (Shift: move up): toggles a classification and moves on.
    void Spacja(bool wstecz);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void wczytajKategorie(bool pola);
    QTreeWidgetItem* dodajKategorie(int id, const QString& nazwa, bool aktywna);
    void dodajKlasyfikacje(QTreeWidgetItem* kategoria, int idKategorii, const QList<qx::dictionaries::Klasyfikacja>& k,
                           bool aktywna, bool pola);
    void zmianaWyboru();
    void koniecEdycji(QTreeWidgetItem* w);
    qx::db::Connection& polaczenie();
    bool zPolami_ = false;
    bool wypelnianie_ = false;
    int edytowany_ = 0;
};

// The category list (type 11) with the preview of the current category's
// tree, activity switch, delete with the links and import from another firm.
class TFGrupaKlasyfikacjiB : public TFBrowser {
public:
    explicit TFGrupaKlasyfikacjiB(QWidget* owner = nullptr);
    TFrKlasyfikacjeTree* FrPodglad;
    QPushButton* BImportuj;
    QAction *mWlacz, *mWylacz;
    bool TrybInnejFirmy() const { return IdInnejFirmy != 0; }

    QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                          QStringList* zaznaczone) override;
    void UstawFiltrSQL(bool reset) override;
    void PokazPodglad();
    // The id the picker answers: the preview's classification, else the
    // negated category.
    QString WynikWyboru() const;
    // Starts on the picker's current value (0, -category, classification).
    void UstawNaWartosc(int wartosc);
    void ZmienAktywnosc(bool aktywna);
    void BDelClick();
    void BImportujClick();
    // The source firm of the last import of this run.
    static int FirmaImportu;

private:
    qx::db::Connection& polaczenie();
    QList<qint64> wybrane() const;
    int wartoscStartowa_ = 0;
    QObject* wybor_ = nullptr;   // the grid's selection model the preview follows
};

// The category card (edit form 11) with its tree editor.
class TFGrupaKlasyfikacji : public TFFormatkaEdit {
public:
    explicit TFGrupaKlasyfikacji(QWidget* owner = nullptr);
    QLineEdit* ENazwa;
    QCheckBox* cbAktywna;
    TFrKlasyfikacjeTree* FrDrzewo;
    QPushButton *BDodaj, *BPopraw, *BUsun;
    // The names dialog, replaceable for tests: the typed text or empty.
    std::function<QString()> PobierzNazwy;
    void BInsertClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& p) override;
    void BOKClick() override;
    void showEvent(QShowEvent* e) override;
};

// "Dodaj klasyfikacje": one edit for a comma-separated series.
class TFKlasyfikacja : public TFFormatka {
public:
    explicit TFKlasyfikacja(QWidget* owner = nullptr);
    QLineEdit* ENazwy;
    static QString PobierzNazwy(QWidget* owner);
};

// "Wybierz klasyfikacje": one record's classifications of one category.
class TFKlasyfikacjeSelect : public TFFormatka {
public:
    explicit TFKlasyfikacjeSelect(QWidget* owner = nullptr);
    TFrKlasyfikacjeTree* FrDrzewo;
    // Loads the tree and ticks the record's links.
    void Przygotuj(const QString& tabela, const std::function<qx::db::Connection&()>& polaczenie, int preselekcja,
                   int idRekordu, int idKategorii);
    // Writes the ticked links: one category's links of the record replaced.
    void Zapisz();
    // 1 saved, 2 cancelled.
    static int WybierzKlasyfikacje(QWidget* owner, const QString& tabela,
                                   const std::function<qx::db::Connection&()>& polaczenie, int preselekcja,
                                   int idRekordu, int idKategorii);

protected:
    void BOKClick() override;

private:
    QString tabela_;
    int rekord_ = 0, kategoria_ = 0;
};

// The classifications frame of entry forms: the firm's active categories,
// the record's classifications, "Wybierz" for one category.
class TFrKlasyfikacje : public QWidget {
public:
    explicit TFrKlasyfikacje(QWidget* parent = nullptr);
    QTreeWidget* Kategorie;   // the firm's active categories
    TFrKlasyfikacjeTree* FrKlasyfikacjeTree;
    QPushButton *BKlasyfikacje, *BKWybierz, *BPobierzZNadrzednego;
    QLabel* LBPobierzZNadrzednego;
    std::function<qx::db::Connection&()> Polaczenie;
    QString NazwaTabeliPowiazan;
    int IdRekordu = 0;
    int IdNadrzednego = 0;
    int IdFirmy = 0;
    bool DoPrzeladowania = true;
    // The select dialog, replaceable for tests.
    std::function<int(int idKategorii)> Wybierz;

    void Wczytaj(const std::function<qx::db::Connection&()>& polaczenie, const QString& tabela, int idNadrzednego,
                 int idRekordu);
    void OdswiezDrzewo();
    void UstawFirme(int idFirmy);
    void PokazPobierzZNadrzednego(bool pokaz);
    void BKlasyfikacjeClick();
    void BKWybierzClick();
    void BPobierzZNadrzednegoClick();
    void KopiujZNadrzednego(int idNadrzednego);

private:
    void odswiezKategorie();
    int firma_ = -1;
};

// "Przypisanie kategorii i klasyfikacji" for many entries.
class TFKategorieZapisow : public TFFormatka {
public:
    explicit TFKategorieZapisow(QWidget* owner = nullptr, int idFirmy = 0);
    TFrKlasyfikacjeTree* FrDrzewoKlasyfikacji;
    QTreeWidget* Zapisy;   // the chosen entries, "Przypisane " for the selected node
    QPushButton *BPrzywroc, *BKategorie;
    std::function<qx::db::Connection&()> Polaczenie;
    void WczytajDlaZapisow(const QList<qint64>& zapisy);
    void PokazZapisy();
    void BPrzywrocStatusClick();
    void WFButton1Click();

protected:
    void BOKClick() override;

private:
    QList<qint64> zapisy_;
    int firma_ = 0;
};

void registerClassificationTypes(ObjectTypeRegistry& registry);

} // namespace qx::dictionaries_ui
