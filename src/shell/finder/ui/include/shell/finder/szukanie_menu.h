// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/finder/command_finder.h"
#include <QDialog>
#include <functional>
class QLabel;
class QLineEdit;
class QTreeWidget;
// The finder window "Wyszukiwarka menu": the search edit over the list of
// commands, narrowed at every keystroke; Enter, a double click or Alt/Ctrl
// with an entry's key runs it. It shows what WyszukiwarkaPolecen computes.
namespace qx::shell {

class RibbonMenu;

class TFSzukanieMenu : public QDialog {
public:
    explicit TFSzukanieMenu(QWidget* parent = nullptr);

    WyszukiwarkaPolecen Wyszukiwarka;
    QLabel* StaticText1;
    QLineEdit* edSzukaj;
    QTreeWidget* FTV;

    // Builds the list once per run from the model.
    void ZbudujListe(const ModelWstazki& model);
    // Redraws the tree from the finder's nodes.
    void Odswiez();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void uruchom(int wezel, bool ctrl);
    bool klawiszSkrotu(QKeyEvent* k);
};

// The command "Wyszukiwarka poleceń" (mSzukanieMenuClick) in ribbon mode:
// the one finder window of the run, wired to the ribbon, shown modally; the
// search text emptied afterwards. usunOkna: TFMain::UsunOknaZListyOkien.
// wyborAnulowany: the flag the firm and owner choice commands set when the
// user cancels (TFMain::WyborAnulowany); the finder clears it before it
// runs a choice. Without it a choice counts as made.
// Does nothing without a ribbon.
void PokazWyszukiwarkePolecen(QWidget* wlasciciel, RibbonMenu* ribbon, std::function<void()> usunOkna = {},
                              bool* wyborAnulowany = nullptr);
// The window, created on first use (for tests and the pictures).
TFSzukanieMenu& OknoWyszukiwarki(QWidget* wlasciciel = nullptr);

} // namespace qx::shell
