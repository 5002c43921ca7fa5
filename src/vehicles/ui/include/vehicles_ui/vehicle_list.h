// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"

namespace qx::vehicles_ui {

// A list of one vehicle's rows (its trips, its costs), the vehicle being the
// opening context: the caption names it, add and edit hand it on to the
// form, a delete first checks the locked months of the rows' dates (the
// table or view gives the rows their firm) and printing runs Drukuj.
class TFListaSamochodu : public TFBrowser {
public:
    TFListaSamochodu(QWidget* owner, int typ, const QString& naglowek, const QString& tabelaBlokady,
                     const QString& kolumnaDaty);
    int IdSamochodu() const { return idSamochodu_; }
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();

protected:
    virtual void Drukuj() = 0;
    int idSamochodu_ = 0;

private:
    QString tabelaBlokady_;
    QString kolumnaDaty_;
};

} // namespace qx::vehicles_ui
