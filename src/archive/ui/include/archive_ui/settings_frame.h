// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "archive/settings.h"

#include <QValidator>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

// The archiving settings frame of the configuration window, the
// archive-and-send window and the wizard's finish; it changes the settings
// in memory only through ZapiszUstawienia (and the reminder box at once).
namespace qx::archive_ui {

class TFHistoriaArchiwizacjiFr;

// Days and book entries left until the next archive.
class TFrIloscOperacjiDoArchiwizacji : public QWidget {
public:
    explicit TFrIloscOperacjiDoArchiwizacji(QWidget* parent = nullptr);
    QLabel* lbOperacjeDoArchiwizacji;
    QLabel* lbDniDoArchiwizacji;
    void PokazPozostalo();
};

class TFrKonfiguracjaArchiwizacji : public QWidget {
public:
    explicit TFrKonfiguracjaArchiwizacji(QWidget* parent = nullptr);

    QCheckBox* cbUruchomArchiwizator;
    QSpinBox* csArchiwumN;
    QSpinBox* csArchiwum;
    TFrIloscOperacjiDoArchiwizacji* FrIloscOperacjiDoArchiwizacji1;
    QPushButton* btPrzywrocZalecane;
    QPushButton* btZapiszUstawienia;
    QTabWidget* PageControl1;
    QLineEdit* edKatalogArchiwum;
    QPushButton* BBKDUPath;
    QLabel* lbKompresja;
    QSlider* csKompresja;
    QGroupBox* rgUwierzytelnianieNaSerwerze;
    QButtonGroup* grupaUwierzytelniania;
    QLineEdit* edServerLogin;
    QGroupBox* gbNazwaArchiwum;
    QLineEdit* edCzescStalaArchiwum;
    QCheckBox* cbNazwaBazyWArchiwum;
    QCheckBox* cbDataICzasWNazwieArchiwum;
    QCheckBox* cbNIPWNazwieArchiwum;
    QLineEdit* edNIPFirmy;
    QLineEdit* edHasloArchiwum;
    QCheckBox* cbUsuwajArchiwa;
    QSpinBox* csUsuwajArchiwaN;
    QSpinBox* csZostawKopie;
    TFHistoriaArchiwizacjiFr* HistoriaArchiwizacji;
    QCheckBox* cbAutoUsuwaj;
    QCheckBox* cbAutoArchiwum;

    void WczytajUstawienia();
    void ZapiszUstawienia();
    void ZapiszUstawieniaWBazie();
    void UstawZalecane();
    void OdswiezPozostalo();

    // The frame's values, intervals as shown; and into the controls.
    archive::TUstawieniaArchiwizacji Wartosci() const;
    void UstawWartosci(const archive::TUstawieniaArchiwizacji& u);

    void edCzescStalaArchiwumChange();
    void cbUruchomArchiwizatorClick();
    void cbUsuwajArchiwaClick();
    void rgUwierzytelnianieNaSerwerzeClick();
    void csKompresjaChange();
    void BBKDUPathClick();
    void csUsuwajArchiwaNChange();

private:
    bool ladowanie_ = false;
};

// A typed character a file name part may not hold has no effect.
class TFiltrNazwyPliku : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int& pozycja) const override;
};

// A folder dialog titled for archives into the field; a folder without the
// write right is refused in a box, and the field keeps its text.
void WybierzKatalogArchiwum(QWidget* parent, QLineEdit* pole);

// "Stopień kompresji : N" and "Nazwa archiwum : NAME.zip" (always .zip).
QString TekstKompresji(int stopien);
QString TytulNazwyArchiwum(const QString& nazwa);

} // namespace qx::archive_ui
