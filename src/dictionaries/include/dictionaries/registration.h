// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::dictionaries {
// Schema steps, procedures and functions of this subsystem; called once by
// the program's registration.
void registerServices();
// The firm's rows of the dictionaries' tables, for the firm delete.
void registerFirmDataTables();
} // namespace qx::dictionaries
