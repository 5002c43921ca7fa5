// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::reports_olap_ui {
// The menu command "AnalizaOLAP1", which opens the OLAP options dialog.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace qx::reports_olap_ui
