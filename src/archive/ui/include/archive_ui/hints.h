// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTextEdit;

// The ten archiving hints, read-only: the frame fills itself, the small
// window shows it on its own.
namespace qx::archive_ui {

// The 21 lines: a line of one space before each hint and after the last.
QStringList LinieWskazowekArchiwizacji();

class TWskazowkiArchiwizacjiFr : public QWidget {
public:
    explicit TWskazowkiArchiwizacjiFr(QWidget* parent = nullptr);
    QLabel* Label1;
    QTextEdit* reObjasnienia;
    void WypelnijWskazowki();
};

class TfmWskazowkiArchiwizacji : public QDialog {
public:
    explicit TfmWskazowkiArchiwizacji(QWidget* owner = nullptr);
    TWskazowkiArchiwizacjiFr* Wskazowki;
};

} // namespace qx::archive_ui
