// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"

class QListWidget;
class QPlainTextEdit;
class QTableView;
class QToolButton;

// The SQL interpreter window: any SQL text run on the reading connection,
// its rows shown read-only. It opens from an edit form (Alt+double-click on
// the record-identifier label) and only for members of the administrators'
// group: the text goes to the server unchanged.
namespace qx {

class FragerModel;

class TFFrager : public TFFormatka {
public:
    explicit TFFrager(QWidget* owner = nullptr);
    ~TFFrager() override;

    QWidget* Panel2;
    QListWidget* lbZapytania;
    QPlainTextEdit* mFrager;
    QWidget* Panel3;
    QToolButton* spGo;
    QTableView* DBGrid1;

    // Runs the text of mFrager; any failure shows only "Wystąpił błąd" in
    // red in the header line and leaves the grid empty.
    void spGoClick();

private:
    FragerModel* qFrager_;
};

// Whether the logged-in user belongs to the administrators' group (group 1),
// read from the database now; a failed read counts as no.
bool UzytkownikJestAdministratorem();

// The opener's entry: for an administrator the window is created with the
// parent as owner, shown modally and freed; anyone else is refused with a
// message and nothing opens.
void OtworzFrager(QWidget* parent);

} // namespace qx
