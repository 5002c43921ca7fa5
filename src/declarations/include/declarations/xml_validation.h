// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/form_modules.h"
#include <QByteArray>
#include <QString>

// Validation of an e-declaration's XML against the schema file the form
// names, with libxml2; nothing is fetched from the network.
namespace qx::declarations {

// The XML is written to the working file (the program's private temporary
// folder; none when empty) and validated; each error becomes a message of kind "V". A
// schema that cannot be read is one such message too.
QList<TKomunikatFormularza> WalidujXml(const QByteArray& xml, const QString& plikSchematu,
                                       const QString& plikRoboczy);

} // namespace qx::declarations
