// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

// "Archiwizacja bazy i wysyłanie do TARNEL ORTUS": quick archives from the
// saved settings, the settings frame with its own archive action, the
// history, the restore of an archive into a new database and the sending
// of a chosen file.
namespace qx::archive_ui {

class TFrKonfiguracjaArchiwizacji;
class TFHistoriaArchiwizacjiFr;
class TWskazowkiArchiwizacjiFr;
class TWysljDoOrtusFr;

class TFArchiwizacjaWysylanie : public QDialog {
public:
    explicit TFArchiwizacjaWysylanie(QWidget* owner = nullptr);

    QString SciezkaArchiwum;
    QList<QPointer<QWidget>> KontrolkiDoBlokowania;

    QTabWidget* pcMain;
    QPushButton* btSzybkieArchiwum;
    QPushButton* btSzybkieArchiwumIWysylka;
    QPushButton* bbPrzejdzDoKonfiguracji;
    QPushButton* btUsunArchiwa;
    QPushButton* btOdtworzArchiwum;
    TWysljDoOrtusFr* WysljDoOrtusFr2;
    QGroupBox* gbWysylanie;
    TWysljDoOrtusFr* WysljDoOrtusFr1;
    QTabWidget* pcArchiwizacja;
    QWidget* tbParametry;
    QWidget* tsArchiwa;
    TFrKonfiguracjaArchiwizacji* KonfiguracjaArchiwizacji;
    QPushButton* btArchiwizuj;
    QLabel* lFullPath;
    TWskazowkiArchiwizacjiFr* Wskazowki;
    TFHistoriaArchiwizacjiFr* HistoriaArchiwizacji;
    QLabel* pnInnyPlik;
    QPushButton* btZamknij;

    void btSzybkieArchiwumClick();
    void btSzybkieArchiwumIWysylkaClick();
    void btArchiwizujClick();
    void btUsunArchiwaClick();
    void bbPrzejdzDoKonfiguracjiClick();
    void WyslijPlik();
    void WybierzPlik(const QString& sciezka);
    void WyczyscPlik();
    void HistoriaDwuklik();
    void WyslijZHistorii();
    // The restore window, with the file when one is given.
    void OdtworzArchiwum(const QString& sciezka);
    void OdtworzZHistorii();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool bledyUstawien(const QString& bledy);
    // Both lists of the window after an archive was made.
    void odswiezListy();
    bool pokazany_ = false;
};

} // namespace qx::archive_ui
