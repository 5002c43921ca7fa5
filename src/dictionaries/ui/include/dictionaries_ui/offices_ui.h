// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka_edit.h"

class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// Tax offices, ZUS and GUS (type 5): the list with its filter tree, the
// card with the accounts tab, the official-code picker; the read-only list
// of tax-office codes (type 97).
namespace qx {
class TFlyTreeView;
}

namespace qx::dictionaries_ui {

class TFrKonta;

class TFUrzad_SkarbowyB : public TFBrowserTree {
    Q_OBJECT
public:
    explicit TFUrzad_SkarbowyB(QWidget* owner = nullptr);
    // "US", "ZUS" or "GUS" when the opener restricted the list ("CoWybrac").
    QString CoWybrac;
    void BDrukujClick();
    // As the banks' pick list: a new office is a placeholder row.
    QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                          QStringList* zaznaczone) override
    {
        return TFBrowserTree::PokazDoWyboru(biezacyId, polecenie, transakcja || !polecenie, zaznaczone);
    }
};

class TFUrzad_Skarbowy : public TFFormatkaEdit {
public:
    explicit TFUrzad_Skarbowy(QWidget* owner = nullptr);

    QTabWidget* Zakladki;
    QPlainTextEdit* ENazwa;
    QLineEdit* EKod;
    QLineEdit* EMiasto;
    QLineEdit* EAdres;
    QLineEdit* ETelefon;
    QLineEdit* EMail;
    QToolButton* BMail;
    QLineEdit* EKodUS;
    QToolButton* BRachunek;
    QButtonGroup* rgTypInstytucji;
    TFrKonta* FrKonta1;

    int IndeksTypu() const;
    void rgTypInstytucjiClick(int indeks);
    void BRachunekClick();
    void BMailClick();
    void FrKonta1BDomyslneClick();
    // The name chosen in the picker differs from the card's: the question
    // "Czy skorygować nazwę na ..." and, on Yes, the chosen name.
    void PotwierdzZmianeNazwy(const QString& nazwa);

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int id_ = 0;
    int typPickera_ = 0;
    bool wczytywanie_ = false;
    bool nazwaWprowadzona_ = true;
    bool adresWprowadzony_ = true;
};

// "Kody urzędów skarbowych": the official offices of the type as a tree;
// "Wybierz" gives KodUrzedu and NazwaUrzedu.
class TfmKodyUS : public QDialog {
public:
    TfmKodyUS(int indeksTypu, qx::db::Connection& polaczenie, QWidget* owner = nullptr);

    TFlyTreeView* ftvUrzedy;
    QPushButton* BOK;
    QPushButton* BAnuluj;
    QString KodUrzedu;
    QString NazwaUrzedu;

    void WczytajKody();
    void ftvUrzedyChange();
    void BOKClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int indeks_;
    qx::db::Connection& c_;
};

class TFUrzad_SkarbowyKodB : public TFBrowser {
    Q_OBJECT
public:
    explicit TFUrzad_SkarbowyKodB(QWidget* owner = nullptr);
    // A pick returns the office's code as written (leading zeros kept).
    QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                          QStringList* zaznaczone) override;
};

} // namespace qx::dictionaries_ui
