// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "archive/upload.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The upload frame: sends one file to the support provider's server on a
// thread of its own while the window stays live; "Przerwij" stops it and
// the partial file is deleted on the server.
namespace qx::archive_ui {

class TWysljDoOrtusFr : public QWidget {
public:
    explicit TWysljDoOrtusFr(QWidget* parent = nullptr);

    QString SciezkaPliku;
    QString NazwaPliku;
    QList<QPointer<QWidget>> KontrolkiDoBlokowania;
    bool Wyslano = false;
    int KrokAnimacji = 0;

    QPushButton* btStatus;
    QPushButton* btRozlacz;
    QProgressBar* CG;
    QLabel* lbStatus;
    QLabel* lbTrwa;
    QLabel* lbSciezkaPelna;

    void UstawPlik(const QString& sciezka, const QList<QPointer<QWidget>>& kontrolki);
    void Polacz();
    void Rozlacz();
    void UstawPrzyciski(bool gotowe);
    void WlaczKontrolkiOkna(bool wlacz);
    bool WTrakcie() const { return wTrakcie_; }

private:
    archive::TWysylkaFTP wysylka_;
    bool wTrakcie_ = false;
};

// The ticket number and the user's NIP before the quick archive and send.
class TFWEKQuestion : public QDialog {
public:
    explicit TFWEKQuestion(QWidget* owner = nullptr);
    QLabel* lbKomunikat;
    QLineEdit* ENrZgloszenia;
    QLineEdit* ENIPFirmy;
    QPushButton* BOK;
    void BOKClick();
};

} // namespace qx::archive_ui
