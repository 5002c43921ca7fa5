// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The what's-new window "Co nowego w programie": the release notes as a
// tree below a header with the version and the build. Closed with OK while
// its check box is shown and checked, it stores the user's row that stops
// its opening by itself. Esc does nothing.
namespace qx {

class TFCoNowego : public QDialog {
public:
    explicit TFCoNowego(QWidget* owner = nullptr);

    QLabel* Label1() const { return label1_; }
    QTreeWidget* FT() const { return ft_; }
    QCheckBox* cbNiePokazuj() const { return cbNiePokazuj_; }
    QPushButton* OK() const { return ok_; }
    QMenu* pmEksportWezla() const { return menu_; }

    // Writes the whole tree (from its first root) to a file the save box
    // names; a file that cannot be written gives "Nie mogę utworzyć pliku : ".
    void mEksportujWezelClick();

    void done(int result) override;

    // The save box (tests answer it); empty: the file dialog.
    using OknoZapisu = std::function<QString(QWidget* parent)>;
    static OknoZapisu UstawOknoZapisu(OknoZapisu box);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* label1_ = nullptr;
    QTreeWidget* ft_ = nullptr;
    QCheckBox* cbNiePokazuj_ = nullptr;
    QPushButton* ok_ = nullptr;
    QMenu* menu_ = nullptr;
};

// The current window, or nullptr.
extern TFCoNowego* FCoNowego;

// The help menu's "Co nowego w programie": the window without its check
// box, so it stores nothing.
void PokazCoNowego(QWidget* owner);
// After a context switch: the window, with its check box, when the user has
// not read it yet. True when it was shown.
bool PokazCoNowegoJesliNieprzeczytane(QWidget* owner);

} // namespace qx
