// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace qx::db {
class Connection;
}

// The object-properties frame beside a list, as the lists of a layer below
// the document search hold it: the search's windows fill the hook with their
// frame (TFrWlasciwosciObiektu) when they register; without it the frame is
// empty and shows nothing.
namespace qx {

class TRamkaWlasciwosciObiektu : public QWidget {
public:
    explicit TRamkaWlasciwosciObiektu(QWidget* owner = nullptr) : QWidget(owner) {}

    // The connection the frame reads through (the owner list's).
    std::function<qx::db::Connection&()> Polaczenie;

    // Shows the object's properties; wymus rebuilds at once.
    virtual void PokazObiekt(int typObiektu, qint64 id, bool wymus) {}
    // The categories' flags, as the owner window keeps them under
    // "ExpandedState".
    virtual QString PobierzStanKategorii() const { return {}; }
    virtual void UstawStanKategorii(const QString& stan) {}
};

struct TUslugiRamek {
    // A new properties frame over the owner.
    THak<TRamkaWlasciwosciObiektu*(QWidget* wlasciciel)> RamkaWlasciwosciObiektu{"UslugiRamek.RamkaWlasciwosciObiektu", "search/ui"};
};
extern TUslugiRamek UslugiRamek;

// The hook's frame over the owner, or an empty one while it is unfilled.
TRamkaWlasciwosciObiektu* NowaRamkaWlasciwosciObiektu(QWidget* wlasciciel);

} // namespace qx
