// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/edocuments.h"
#include <QDialog>
#include <QTemporaryDir>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace qx::db {
class Connection;
}

// The e-documents of one record: the list of its files with "Dodaj plik",
// "Otwórz", "Zapisz jako", "Usuń" and "Zamknij". A file opens as a copy in
// the window's private temporary folder, with the desktop's program.
namespace qx::declarations_ui {

// What the window asks of the desktop; tests put stand-ins in.
struct TUslugiEDokumentow {
    std::function<QString(QWidget*)> WybierzPlik;
    std::function<QString(QWidget*, const QString& nazwa)> WybierzPlikZapisu;
    std::function<bool(const QString& sciezka)> OtworzPlik;
};
TUslugiEDokumentow& UslugiEDokumentow();

class TFEDokumenty : public QDialog {
public:
    TFEDokumenty(QWidget* owner, qx::db::Connection& c, const declarations::TKontekstEDokumentow& k, int idObiektu);

    void Wczytaj();
    void BDodajClick();
    void BOtworzClick();
    void BZapiszJakoClick();
    void BUsunClick();
    // The current row's document id, 0 without one.
    int BiezacyId() const;
    // The copy the last "Otwórz" wrote.
    QString OstatniaKopia;

    QTreeWidget* Lista;
    QPushButton* BDodaj;
    QPushButton* BOtworz;
    QPushButton* BZapiszJako;
    QPushButton* BUsun;

private:
    qx::db::Connection& c_;
    declarations::TKontekstEDokumentow k_;
    int id_;
    QTemporaryDir kopie_;
};

// The hook UslugiFormatek.PokazEDokumentyObiektu: the window of the record.
void PokazEDokumentyObiektu(int typ, int id, int rodzaj);

} // namespace qx::declarations_ui
