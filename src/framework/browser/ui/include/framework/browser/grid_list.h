// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/record_list.h"

namespace qx {

class TQXDBGrid;

// The record operations' view of a list window's grid.
class SiatkaListy final : public ListaRekordow {
public:
    explicit SiatkaListy(TQXDBGrid* siatka) : siatka_(siatka) {}
    int Tag() const override;
    std::optional<qint64> BiezacyId() override;
    QList<qint64> Zaznaczone() const override;
    void OdznaczWszystko() override;
    void OdswiezNaId(qint64 id) override;
    void Odswiez() override;
    void WierszNizej() override;
    void WierszWyzej() override;
    void UstawFokus() override;

private:
    TQXDBGrid* siatka_;
};

} // namespace qx
