// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one registration of its service libraries: every procedure,
// SQL function, schema step and ini reader, in subsystem order. main() calls
// it before any database opens, and so do the program-level tests, so a test
// database has exactly the tables and procedures of the running program.
// A second call does nothing.
namespace qx {

void registerProgramServices();

// One module's services' registration (app/program_modules.h) by its
// subsystem's number, run again; for the test that it is idempotent.
void registerModuleServices(int podsystem);

} // namespace qx
