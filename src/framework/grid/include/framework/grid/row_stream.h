// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>
#include <QVariantList>
#include <functional>

namespace qx {

class TConnection;

// The rows of a long read for print and export, handed to `row` on the
// window's thread with the event loop turning between batches, so the
// window paints and a progress window answers meanwhile. The statement runs
// on the database's background reader (committed rows), which reads ahead
// a few batches at most and waits for room: the whole result is never
// held. Inside an edit transaction, or without a reader, it runs on the
// connection itself, a batch at a time. `cancelled`, asked between batches,
// stops the read; so does `row` returning false. Returns false when stopped.
// Errors of the statement reach the caller as thrown.
bool StreamRows(TConnection& connection, const QString& sql, const qx::db::Params& params,
                const std::function<bool(const QVariantList& values)>& row,
                const std::function<bool()>& cancelled = {});

} // namespace qx
