// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/object_type_registry.h"

namespace qx::firms_ui {

// The users list (form type 18) other cards pick a user from: no add, edit
// or delete here, users are kept in the users window.
class TFUzytkownikB : public TFBrowser {
public:
    explicit TFUzytkownikB(QWidget* owner = nullptr);
};

void registerUsersListType(ObjectTypeRegistry& registry);

} // namespace qx::firms_ui
