// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/rights/locked_periods.h"
#include "framework/browser/browser.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/grid/db_grid.h"

namespace qx::vehicles_ui {

// The marked rows of a grid (or its current one) for the locked-month check.
class ZaznaczoneWiersze final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczoneWiersze(TQXDBGrid* siatka) : siatka_(siatka) {}
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    TQXDBGrid* siatka_;
};


// A list of one vehicle's rows (its trips, its costs), the vehicle being the
// opening context: the caption names it, add and edit hand it on to the
// form, a delete first checks the locked months of the rows' dates (the
// table or view gives the rows their firm) and printing runs Drukuj. On a
// plain list window (the trips) or on one with a filter tree (the costs).
template <class Okno>
class TFListaSamochoduNa : public Okno {
public:
    TFListaSamochoduNa(QWidget* owner, int typ, const QString& naglowek, const QString& tabelaBlokady,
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

using TFListaSamochodu = TFListaSamochoduNa<TFBrowser>;
using TFListaSamochoduZDrzewem = TFListaSamochoduNa<TFBrowserTree>;

} // namespace qx::vehicles_ui
