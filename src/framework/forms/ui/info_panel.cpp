// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/info_panel.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx {
namespace {

// Builds the panel's three tab pages from one recipe: a one-pixel line above a borderless scroll
// area. The page is returned and its scroll area comes back through the reference parameter, so
// the constructor fills two members with one call. The page has no parent until addTab hands it to
// the tab widget.
QWidget* zakladka(const QString& nazwa, QScrollArea*& przewijanie)
{
    auto* strona = new QWidget;
    strona->setObjectName(nazwa);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* linia = new QFrame(strona);
    linia->setFrameShape(QFrame::HLine);
    linia->setFixedHeight(1);
    uklad->addWidget(linia);
    przewijanie = new QScrollArea(strona);
    przewijanie->setFrameShape(QFrame::NoFrame);
    // A widget later put into the area follows the width of the viewport instead of keeping its
    // own size.
    przewijanie->setWidgetResizable(true);
    uklad->addWidget(przewijanie, 1);
    return strona;
}

} // namespace

TFrInfoPanel::TFrInfoPanel(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("FrInfoPanel"));
    resize(827, 115);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    PageCInfo = new QTabWidget(this);
    PageCInfo->setObjectName(QStringLiteral("PageCInfo"));
    TabInfos = zakladka(QStringLiteral("TabInfos"), ScrollInfos);
    TabWarnings = zakladka(QStringLiteral("TabWarnings"), ScrollWarnings);
    TabErrors = zakladka(QStringLiteral("TabErrors"), ScrollErrors);
    // The names can be set only now: the scroll pointers are unset until the zakladka calls above
    // have filled them.
    ScrollInfos->setObjectName(QStringLiteral("ScrollInfos"));
    ScrollWarnings->setObjectName(QStringLiteral("ScrollWarnings"));
    ScrollErrors->setObjectName(QStringLiteral("ScrollErrors"));
    QStyle* styl = QApplication::style();
    // The icons come from the application's style, so they match its message boxes.
    PageCInfo->addTab(TabInfos, styl->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("Informacje"));
    PageCInfo->addTab(TabWarnings, styl->standardIcon(QStyle::SP_MessageBoxWarning), QStringLiteral("Ostrzeżenia"));
    PageCInfo->addTab(TabErrors, styl->standardIcon(QStyle::SP_MessageBoxCritical), QStringLiteral("Błędy"));
    uklad->addWidget(PageCInfo);
}

} // namespace qx
