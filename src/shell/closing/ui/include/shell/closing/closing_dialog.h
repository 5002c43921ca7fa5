// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <functional>

class QCheckBox;
class QFrame;
class QMainWindow;
class QPushButton;

// The closing question "Czy zakończyć pracę z systemem QX-PeLtO ?".
// "Tak" keeps the last firm and owner in the user's row and the
// settings, then ends with OK. There is no local SQL Server to stop here:
// the check box stays hidden and "Autostop" is written as false.
namespace qx {

class TFClosing : public QDialog {
public:
    // The window list's height written at "Tak"; read when the dialog is
    // made.
    TFClosing(QWidget* owner, int wysokoscListyOkien);

    QPushButton* BYes() const { return yes_; }
    QPushButton* BNo() const { return no_; }
    QCheckBox* CZatrzymaj() const { return stop_; }

    void BYesClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* yes_;
    QPushButton* no_;
    QCheckBox* stop_;
    QFrame* starting_;
    int wysokoscListy_;
};

// Puts the close question on the screen (TFClosing over the window) and the
// child-window closing of its MDI area into the close sequence.
void ZainstalujOknoZamykania(QMainWindow* okno, std::function<int()> wysokoscListyOkien);

} // namespace qx
