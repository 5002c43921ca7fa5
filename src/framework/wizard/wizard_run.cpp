// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/wizard/wizard_run.h"
#include "core/data/data_module.h"

namespace qx {

TransakcjaKreatora::TransakcjaKreatora(TDataM& dm) : komenda_(dm.CreateCommand(0))
{
    auto& c = komenda_->Connection->Physical();
    c.begin();
    poziom_ = c.transactionDepth();
}

TransakcjaKreatora::~TransakcjaKreatora()
{
    try {
        Zakoncz(false);
    } catch (const std::exception&) {
        // The connection goes with the command; the server ends what is open.
    }
}

bool TransakcjaKreatora::WTransakcji() const
{
    return poziom_ > 0 && komenda_->Connection->Connected()
        && komenda_->Connection->Physical().transactionDepth() >= poziom_;
}

void TransakcjaKreatora::Zakoncz(bool ukonczony)
{
    if (!WTransakcji()) {
        poziom_ = 0;
        return;
    }
    auto& c = komenda_->Connection->Physical();
    try {
        // Levels left open inside the run belong to it and end with it.
        while (c.transactionDepth() > poziom_)
            ukonczony ? c.commit() : c.rollback();
        ukonczony ? c.commit() : c.rollback();
    } catch (...) {
        // A commit refused at the end (a deferred check) may leave the run
        // open on the connection: nothing of it may stay behind.
        try {
            while (c.transactionDepth() >= poziom_)
                c.rollback();
        } catch (const std::exception&) {
        }
        poziom_ = 0;
        throw;
    }
    poziom_ = 0;
}

void KrokiKreatora::Oznacz(int krok)
{
    if (krok >= 0 && krok < LiczbaKrokow)
        flagi_[static_cast<std::size_t>(krok)] = true;
}

bool KrokiKreatora::Wykonany(int krok) const
{
    return krok >= 0 && krok < LiczbaKrokow && flagi_[static_cast<std::size_t>(krok)];
}

bool KrokiKreatora::WszystkieWykonane(int obrazkow) const
{
    for (int k = 0; k <= obrazkow - 2; ++k)
        if (!Wykonany(k))
            return false;
    return true;
}

} // namespace qx
