// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include <QDialog>
#include <QTimer>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QMenu;
class QAction;

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::search_ui {

class TFrWlasciwosciObiektu;

// The rebuild of the search base: a row per object kind with its date and
// status.
class TFAktualizacjaBazyWyszukiwania : public QDialog {
public:
    explicit TFAktualizacjaBazyWyszukiwania(QWidget* owner = nullptr);

    struct Wiersz {
        int IDTypu = 0;
        QCheckBox* Rodzaj = nullptr;
        QCheckBox* Wszystkie = nullptr;
        QDateEdit* OdDnia = nullptr;
        QLabel* Status = nullptr;
    };
    QList<Wiersz> Wiersze;
    QPushButton* BUruchom;
    QPushButton* BZamknij;
    QLabel* PanelIndeksow;

    void RodzajClick(Wiersz& w);
    void WszystkieClick(Wiersz& w);
    void BUruchomClick();
};

// Builds one condition line of the search from fields.
class TFAsystenWyszukiwania : public QDialog {
public:
    explicit TFAsystenWyszukiwania(QWidget* owner = nullptr);

    QComboBox* Rodzaj;
    QLineEdit *Netto, *VAT, *Wartosc, *Data, *Numer, *Uzytkownik;
    QPlainTextEdit* InneCechy;
    QLineEdit* Linia;   // what the caller takes after OK

    void Przebuduj();

private:
    bool wybrany_ = false;
};

// The document search (type 138): the rows of the search base that match
// the memo's conditions, with the current row's properties beside them.
class TFSzukanieZaginionychB : public TFBrowserTree {
public:
    explicit TFSzukanieZaginionychB(QWidget* owner = nullptr);

    static constexpr int OpoznienieWarunkowMs = 750;
    static constexpr int OpoznienieStartuMs = 350;

    QPlainTextEdit* MWarunki;
    QPushButton* BAktualizacja;
    QPushButton* BDodajLinie;
    TFrWlasciwosciObiektu* FrWlasciwosciObiektu;
    QTimer TimerWarunkow;

    // The memo's conditions become the list's main filter.
    void TimerWarunkowTimer();
    void BAktualizacjaClick();
    // The assistant's line replaces the memo line holding the caret.
    void BDodajLinieClick();
    void PokazBiezacyObiekt();
    // Moves the main window to the row's firm or owner and month, then
    // opens the document in its own list.
    void PokazDokument();
    // The memo's code menu: the code and a blank at the caret line's start.
    void WstawKod(const QString& kod);
    void BDrukujClick();
    QMenu* MenuKodow;
    QAction* mPokazDokument;
    QAction* mHistoriaDokumentu;
    // The main window's working month; filled by the program's windows.
    static std::function<void(int rok, int miesiac)> UstawMiesiacPracy;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

void registerObjectTypes(ObjectTypeRegistry& registry);

} // namespace qx::search_ui
