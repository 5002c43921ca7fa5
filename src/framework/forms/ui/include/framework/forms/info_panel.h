// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>

class QScrollArea;
class QTabWidget;

// The information panel at the bottom of every TFFormatka: the tabs
// "Informacje", "Ostrzezenia" and "Bledy", each a borderless scroll area
// under a one-pixel line. It is empty until a form puts something in; the
// form shows it (and grows by its height) when its info button is pressed.
namespace qx {

class TFrInfoPanel : public QFrame {
public:
    explicit TFrInfoPanel(QWidget* owner = nullptr);

    QTabWidget* PageCInfo;
    QWidget* TabInfos;
    QWidget* TabWarnings;
    QWidget* TabErrors;
    QScrollArea* ScrollInfos;
    QScrollArea* ScrollWarnings;
    QScrollArea* ScrollErrors;
};

} // namespace qx
