// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Schema steps of the firms' own tables (block 400).
namespace qx::firms {

void registerFirmSchemaSteps();

} // namespace qx::firms
