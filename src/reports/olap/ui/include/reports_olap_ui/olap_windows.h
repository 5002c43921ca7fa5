// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "reports_olap/olap_catalogue.h"
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QToolButton;

// The OLAP analysis: the subject and context dialog, then the parameters
// form that writes the query file and may open it.
namespace qx::reports_olap_ui {

class TFOpcjeOLAP : public TFFormatka {
public:
    explicit TFOpcjeOLAP(QWidget* owner = nullptr);

    QRadioButton *rbKPIR, *rbEPIR, *rbRyczalt, *rbVAT;
    QRadioButton *rbTylkoAktualnaFirma, *rbWszystkieFirmy;

    // Which subjects may be chosen for several firms: VAT, book, rental,
    // lump sum.
    static bool WieleFirm[4];

    static int IloscFirmRodzaju(int rodzaj);
    void UstawPrzedmiot(int rodzaj);
    void rbTylkoAktualnaFirmaClick();
    void rbWszystkieFirmyClick();
    int Przedmiot() const;

protected:
    void BOKClick() override;
};

class TFEwidencjaOLAP : public TFFormatka {
public:
    explicit TFEwidencjaOLAP(QWidget* owner = nullptr);

    int IDFirmy = 0;
    int JakaEwidencja = 0;
    QString NazwaFirmy;
    QString NazwaWidoku;
    QString WarunekFirm;
    QString PlatformaSerwera;

    QLabel* LNaglowek;
    QListWidget* clbListaPol;
    QLabel* HintLabel;
    QLabel* lbKolejnosc;
    QListWidget* lbDataZapisu;
    QToolButton *sbWGore, *sbWDol;
    QListWidget* clbLokalizacja;
    QListWidget* clbPolaAnalizy;
    QGroupBox* gbKategorie;
    QLabel* lbKategorie;
    QListWidget* clbKategorie;
    QCheckBox* cbWszystkieFirmy;
    QListWidget* clbFirmy;
    QCheckBox* cbUruchamiajAnalize;
    QCheckBox* cbZaufanePolaczenie;

    void ZbudujKatalogPol();
    bool SprawdzWybor();
    bool UstawBezpieczenstwoOLAP();
    void WybierzPole();
    void Przesun(bool wGore);

    // The save box: the proposed name in, the chosen path out (empty:
    // cancelled). Replaceable, so tests need no dialog.
    using OknoZapisu = std::function<QString(QWidget* parent, const QString& proponowana)>;
    static OknoZapisu UstawOknoZapisu(OknoZapisu okno);

protected:
    void BOKClick() override;
    void done(int r) override;

private:
    void zaznaczWszystkieFirmy(bool tak);
    void rysujWybrane();
    reports_olap::TWyborOLAP wybor() const;
    void zapisz();
    reports_olap::TKatalogOLAP katalog_;
    QList<reports_olap::TKategoriaFirmy> kategorie_;
    bool obslugaZaznaczen_ = false;
};

// The options dialog over the active window, modal (the menu command
// "AnalizaOLAP1").
void PokazOpcjeOLAP();

} // namespace qx::reports_olap_ui
