// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <bitset>

namespace qx {

// A set of object type numbers 0..400, handed to RefreshBrowsers after a
// save or delete. Numbers outside the range are never members.
class TZbiorTypow {
public:
    static constexpr int Najwiekszy = 400;

    TZbiorTypow() = default;
    void Dodaj(int typ)
    {
        if (typ >= 0 && typ <= Najwiekszy)
            bity_.set(static_cast<std::size_t>(typ));
    }
    bool Zawiera(int typ) const
    {
        return typ >= 0 && typ <= Najwiekszy && bity_.test(static_cast<std::size_t>(typ));
    }
    void Wyczysc() { bity_.reset(); }
    bool Pusty() const { return bity_.none(); }

private:
    std::bitset<Najwiekszy + 1> bity_;
};

} // namespace qx
