// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QLabel>
#include <QList>
#include <functional>

class QPushButton;
class QTabWidget;

// The about window "QX-PeLtO - Informacje": the program line
// (version, build and build date), the connection line and three tabs with
// the product information, the maker's contact and the offer of the
// Signform service. The maker's links open in the information desktop, the
// help link in the help, e-mail and Signform links in the desktop's mail
// program and browser. Esc does not close it.
namespace qx {

// A link label: blue and underlined, red while its link is being opened.
class EtykietaOdnosnika : public QLabel {
public:
    EtykietaOdnosnika(const QString& text, QWidget* parent);
    void UstawKolor(const QColor& colour);
    std::function<void(EtykietaOdnosnika*)> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TFAbout : public QDialog {
public:
    explicit TFAbout(QWidget* owner = nullptr);

    QLabel* LName() const { return lName_; }
    QLabel* LParametry() const { return lParametry_; }
    QPushButton* BOk() const { return bOk_; }
    QTabWidget* PageControl1() const { return pages_; }
    // The link of that name ("MCzytaj", "MWersje", "EMSprzedaz", "MSerwis",
    // ...), or nullptr.
    EtykietaOdnosnika* Odnosnik(const QString& name) const;

    void BOrtusWWWCick(EtykietaOdnosnika* label);
    void MailToClick(EtykietaOdnosnika* label);
    void MSerwisClick(EtykietaOdnosnika* label);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    EtykietaOdnosnika* odnosnik(const QString& name, const QString& text, QWidget* parent,
                                void (TFAbout::*handler)(EtykietaOdnosnika*));

    QLabel* lName_ = nullptr;
    QLabel* lParametry_ = nullptr;
    QPushButton* bOk_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QList<EtykietaOdnosnika*> links_;
};

// The help menu's "O programie..": the window, modal, freed when it closes.
void PokazONas(QWidget* owner);

} // namespace qx
