// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

// The SQL recording ("Śledzenie SQL"): while it is on, every statement run
// on the data module's four connections is kept in memory with its parameter
// values filled in and its start and end times; when the program ends the
// list is written into RV_FOLLOW_ME under the user's identifier.
//
// A statement that touches a password, a hash or another secret (its text,
// a parameter's name or a text parameter mentions one) is kept with its text
// literals masked and without its parameter values, so no secret reaches
// RV_FOLLOW_ME.
namespace qx {

class TDataM;

// One recorded statement; times null until set.
struct TFollowMe {
    QString Command;
    QDateTime StartTime;
    QDateTime EndTime;
};

class TNagrywanieSQL {
public:
    // The table the flush writes into; a test names a table of its own.
    explicit TNagrywanieSQL(QString tabela = QStringLiteral("RV_FOLLOW_ME")) : tabela_(std::move(tabela)) {}

    bool Wlaczone() const { return wlaczone_; }
    void Wlacz(bool on) { wlaczone_ = on; }
    // The menu item: inverts the flag and answers its new caption.
    QString Przelacz();

    // Before a statement runs on one of the four connections.
    void EditConnectionWillExecute(const QString& sql, const qx::db::Params& params = {});
    // After it ran (also after a failure).
    void BrowseConnectionExecuteComplete();

    const std::vector<TFollowMe>& Nagrane() const { return nagrane_; }

    // Switches recording off and writes the list into RV_FOLLOW_ME on the
    // connection of the data module's EditCommand, one insert per statement;
    // an insert that fails is skipped. The list is emptied afterwards.
    void FlushSqlRecording(TDataM& dm);

private:
    QString tabela_;
    bool wlaczone_ = false;
    std::vector<TFollowMe> nagrane_;
    TFollowMe* biezacy_ = nullptr;
};

// The program's recording, owned with the data module's lifetime in mind:
// the data module calls it from its connections and flushes it first when
// it is destroyed.
TNagrywanieSQL& NagrywanieSQL();

// Puts the program's recorder around every statement of the data module's
// main connections and writes what it recorded when the data module goes.
void PodlaczNagrywanieSQL(TDataM& dm);

// "Śledzenie SQL (włączone)" / "Śledzenie SQL (wyłączone)".
QString PodpisSledzeniaSQL(bool wlaczone);

// The text a statement is recorded with: CR LF pairs as single blanks; with
// parameters a blank and the values in place of the markers ("NULL" for
// null); masked when it touches a secret.
QString TekstNagrania(const QString& sql, const qx::db::Params& params);
bool DotyczyTajemnicy(const QString& sql, const qx::db::Params& params);

} // namespace qx
