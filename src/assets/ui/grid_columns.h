// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/grid/browse_model.h"
#include "core/rights/locked_periods.h"
#include "framework/grid/db_grid.h"

#include <initializer_list>

// The fixed-asset windows' grids: captions, widths and kinds by column name,
// in the order of the list's select, and their marked rows.
namespace qx::assets_ui {

struct Kolumna {
    const char* nazwa;
    const char* podpis;
    int szerokosc = 0;
    BrowseModel::Kind rodzaj = BrowseModel::Kind::Text;
};

inline void ustawKolumny(TQXDBGrid* siatka, std::initializer_list<Kolumna> kolumny)
{
    BrowseModel* m = siatka->Model();
    int i = 0;
    for (const Kolumna& k : kolumny) {
        const QString nazwa = QString::fromLatin1(k.nazwa);
        if (m) {
            m->SetCaption(nazwa, QString::fromUtf8(k.podpis));
            if (k.rodzaj != BrowseModel::Kind::Text)
                m->SetKind(nazwa, k.rodzaj);
        }
        if (k.szerokosc)
            siatka->setColumnWidth(i + 1, k.szerokosc);
        ++i;
    }
}

// The marked rows of a grid for the locked-period check.
class ZaznaczoneWiersze final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczoneWiersze(TQXDBGrid* siatka) : siatka_(siatka) {}
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    TQXDBGrid* siatka_;
};

} // namespace qx::assets_ui
