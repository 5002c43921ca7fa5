// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session services' steps after 100-105, whose scripts are beside
// theirs in session/, and the schema's service to the login. Each adds its
// steps unless the schema already holds them; the program's registration
// calls them before the first database is opened.
namespace qx::schema {

// The history's database-assigned entry IDs (110).
void registerHistorySchemaSteps();
// The look-up tables (120, 121).
void registerLookupSchemaSteps();
// The numbering's counters (130) and the templates of the firms and
// internal-document sources (131); the documents it numbers are made by
// the steps of their subsystems.
void registerNumberingSchemaSteps();
// The status messages' dictionary with its rows, the attachments and the
// view (140, 141).
void registerStatusSchemaSteps();

// Fills the login's database opener (UslugiLogowania.OtworzBaze) with
// openDatabase; safe to call again.
void registerSchemaServices();

} // namespace qx::schema
