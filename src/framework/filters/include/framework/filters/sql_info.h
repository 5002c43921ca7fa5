// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace qx {

// What a filter condition contributes to a list's query: the condition to
// AND or OR into the filter (no leading "and"), the joins it needs in the
// FROM part and the values both name. Both texts empty when the condition
// restricts nothing. A value never goes into the text: Wartosc names it.
struct SQLInfo {
    QString Where;
    QString Join;
    // Named values (without the colon), bound with every statement of the list.
    QVariantMap Parametry;
    // Every name this condition makes begins with it; the tree gives each
    // node a prefix of its own, so conditions of one statement never clash.
    QString Prefiks = QStringLiteral("w");

    SQLInfo() = default;
    explicit SQLInfo(QString prefiks) : Prefiks(std::move(prefiks)) {}

    // The placeholder (":w_1") of a new parameter holding the value.
    QString Wartosc(const QVariant& value);
    // An empty part whose names begin with this prefix and the part's
    // number: "w" gives "wx3" for part 3, never one of "w"'s own names.
    SQLInfo Czesc(int numer) const;
    // Takes over the part's parameters (names made by Czesc). A name taken
    // twice for two values is a fault of the program: std::logic_error.
    void DolaczParametry(const SQLInfo& part);

private:
    int licznik_ = 0;
};

} // namespace qx
