// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Odtwarzanie archiwum bazy danych": an archive of this program, its
// password and the new database it is restored into (a new SQLite file, or
// a new database on the session's PostgreSQL server), never an existing
// one; the restore runs under the progress window.
namespace qx::archive_ui {

class TFOdtworzenieArchiwum : public QDialog {
public:
    explicit TFOdtworzenieArchiwum(QWidget* owner = nullptr);
    ~TFOdtworzenieArchiwum() override;

    QLineEdit* edPlikArchiwum;
    QPushButton* btWybierzArchiwum;
    QLabel* lbRodzajArchiwum;
    QLineEdit* edHasloArchiwum;
    QLineEdit* edPlikBazy;
    QPushButton* btWybierzPlikBazy;
    QLabel* lbSerwer;
    QLineEdit* edNazwaBazy;
    QPushButton* btOdtworz;
    QPushButton* btAnuluj;

    // The archive chosen, the kind it holds shown and the new database's
    // name proposed from the file's.
    void UstawArchiwum(const QString& sciezka);
    // Restores; the window closes accepted when it is done.
    void btOdtworzClick();
    // The new database as the success message named it.
    QString OdtworzonaBaza;
};

} // namespace qx::archive_ui
