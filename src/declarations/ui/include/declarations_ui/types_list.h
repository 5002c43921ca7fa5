// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDialog>
#include <QVariantList>

class QDateEdit;
class QLabel;
class QTreeWidget;

namespace qx {
class TQXButton;
}

// The month and the declaration types of the list of documents due to one
// tax office, printed as the report "DokumentyDoUS".
namespace qx::declarations_ui {

// The report's 37 slots: the office, the month's first day, the office's
// text and the type list; the rest empty.
QVariantList ParametryDokumentowDoUS(int idUrzedu, const QDate& dzien, const QString& opisUrzedu,
                                     const QString& typy);

class TFListaTypowDeklaracji : public QDialog {
public:
    explicit TFListaTypowDeklaracji(QWidget* owner = nullptr);
    // Esc and the close box answer "Anuluj" (2).
    void reject() override { done(2); }

    // "(0" and each ticked type in row order, then ")".
    QString ListaTypow() const;
    // Prints the report; the window stays open.
    void BOKClick();

    int IdUrzedu = 0;
    QString OpisUrzedu;
    QString Typy;   // set by OK

    QLabel* Label1;
    QDateEdit* dtMiesiacDokumentow;
    QTreeWidget* ftListaDeklaracji;
    TQXButton* BOK;
    TQXButton* BAnuluj;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The offices list's "&Drukuj listę dokumentów".
void DrukujListeDokumentowUrzedu(int idUrzedu, const QString& opisUrzedu);

} // namespace qx::declarations_ui
