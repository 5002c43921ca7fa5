// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_keys.h"
#include "platform/db/procedures.h"
#include <mutex>

namespace qx::grid {

// Turns a list's sort order into SQL text: the "order by" terms and the conditions that select the
// rows past a given row. Terms address result columns by index; a column and the value compared
// with it are both written plain or both wrapped in the case-blind key. The two forms of the row
// condition share beyondWith and differ in whether values are bound parameters or SQL expressions.
// Order and conditions must agree on direction, NULL placement and the final key, or pages would
// skip or repeat rows.
QString CaseBlindKey(bool sqlite, const QString& expression)
{
    // On a text column PostgreSQL drops the cast, so an index on coalesce(lower(name), '') collate
    // "C" still matches.
    return sqlite ? QStringLiteral("RV_Lower(") + expression + u')'
                  : QStringLiteral("coalesce(lower(cast(") + expression + QStringLiteral(" as text)), '') collate \"C\"");
}

void RegisterCaseBlindKey()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::db::FunctionRegistry::instance().add(
            {QStringLiteral("RV_Lower"), 1,
             [](const QVariantList& args) -> QVariant {
                 // Indexes store this result: a change in the folding would put their existing
                 // entries at odds with newly computed keys.
                 return args.value(0).toString().toLower();
             },
             {}});
    });
}

// SQLite puts NULLs low; PostgreSQL, the other engine, high.
OrderKeys::OrderKeys(QList<SortTerm> terms, int keyColumn, bool nullsLow, bool hintRange)
    : key_(keyColumn), sqlite_(nullsLow), nullsLow_(nullsLow), hintRange_(hintRange)
{
    for (const SortTerm& t : terms) {
        if (t.column != keyColumn)
            terms_ << t;
    }
    // beyondWith takes the last term for the key, so it is added here once, after any term on that
    // column was left out above.
    terms_ << SortTerm{keyColumn, false};
}

QString lastName(const QString& expression)
{
    QString e = expression.trimmed();
    const int dot = e.lastIndexOf(u'.');
    if (dot >= 0)
        e = e.mid(dot + 1);
    e = e.trimmed();
    // Only the opening quote is tested; the last character goes with it: k.[Nazwa] gives Nazwa.
    if (e.size() >= 2 && (e.front() == u'"' || e.front() == u'[' || e.front() == u'`'))
        e = e.mid(1, e.size() - 2);
    return e;
}

QString quotedColumn(const QString& name)
{
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return QStringLiteral("qx_l.\"") + n + u'"';
}

QString OrderKeys::expression(const QStringList& cols, const SortTerm& term) const
{
    return term.caseBlind ? CaseBlindKey(sqlite_, cols.at(term.column)) : cols.at(term.column);
}

QString OrderKeys::valueOf(const SortTerm& term, const QString& value) const
{
    return term.caseBlind ? CaseBlindKey(sqlite_, value) : value;
}

QString OrderKeys::orderBy(const QStringList& cols, bool reversed) const
{
    QStringList parts;
    for (const SortTerm& t : terms_) {
        const bool desc = t.descending != reversed;
        // Reversing flips the key too: "name asc, id asc" becomes "name desc, id desc". The
        // engine's default NULL placement flips along, so no "nulls first" is needed.
        parts << expression(cols, t) + (desc ? QStringLiteral(" desc") : QStringLiteral(" asc"));
    }
    return parts.join(QStringLiteral(", "));
}

QString OrderKeys::beyond(const QStringList& cols, const QVariantList& row, bool before,
                          QVariantMap& params, int& counter, bool inclusive, bool firstNotNull) const
{
    return beyondWith(
        cols, before, inclusive, firstNotNull, [&](int column) { return row.value(column).isNull(); },
        [&](int column) {
            // beyondWith asks anew at each use of a value, so one column may be bound under
            // several names; the caller's counter keeps them distinct across conditions of one
            // statement.
            const QString name = QStringLiteral("qx_k%1").arg(counter++);
            params.insert(name, row.value(column));
            return u':' + name;
        });
}

QString OrderKeys::beyondExpressions(const QStringList& cols, const QStringList& values, bool before,
                                     bool inclusive, bool firstNotNull) const
{
    return beyondWith(
        cols, before, inclusive, firstNotNull, [](int) { return false; },
        [&](int column) { return values.at(column); });
}

// Writes one alternative per term: equal on all earlier terms, beyond on this one. After the row
// ('b', 7) in name, id order: (name > 'b') or (name = 'b' and id > 7).
QString OrderKeys::beyondWith(const QStringList& cols, bool before, bool inclusive, bool firstNotNull,
                              const std::function<bool(int)>& nullAt, const std::function<QString(int)>& value) const
{
    QStringList alternatives;
    QStringList equalSoFar;
    for (int i = 0; i < terms_.size(); ++i) {
        const SortTerm& t = terms_.at(i);
        const QString c = expression(cols, t);
        // A case-blind key is never NULL, whatever the row holds.
        const bool isNull = !t.caseBlind && nullAt(t.column);
        const auto bind = [&](int column) { return valueOf(t, value(column)); };
        // Greater in the ascending sense (NULL the lowest or the highest value)?
        const bool greater = t.descending == before;
        QString step;
        if (i == terms_.size() - 1 && !isNull) {
            // The key is never NULL: a plain range, which its index serves
            // (an "is null or" would make the engine scan).
            const QString op = inclusive ? (greater ? QStringLiteral(" >= ") : QStringLiteral(" <= "))
                                         : (greater ? QStringLiteral(" > ") : QStringLiteral(" < "));
            step = c + op + bind(t.column);
        } else if (greater == nullsLow_ || t.caseBlind) {
            // Towards the side away from the NULLs: every value beyond v, and
            // all values when v is NULL.
            step = isNull ? c + QStringLiteral(" is not null")
                          : c + (greater ? QStringLiteral(" > ") : QStringLiteral(" < ")) + bind(t.column);
        } else if (!isNull && i == 0 && firstNotNull) {
            step = c + (greater ? QStringLiteral(" > ") : QStringLiteral(" < ")) + bind(t.column);
        } else if (!isNull) {
            // Towards the NULLs: the values beyond v and the NULLs.
            step = u'(' + c + QStringLiteral(" is null or ") + c + (greater ? QStringLiteral(" > ") : QStringLiteral(" < ")) +
                   bind(t.column) + u')';
        }
        // Empty when the row's value is NULL and the direction leads towards the NULLs: nothing
        // lies beyond it in this term, but later terms still separate the NULL rows.
        if (!step.isEmpty()) {
            QStringList all = equalSoFar;
            all << step;
            alternatives << u'(' + all.join(QStringLiteral(" and ")) + u')';
        }
        // "= NULL" would match no row, hence "is null".
        equalSoFar << (isNull ? c + QStringLiteral(" is null") : c + QStringLiteral(" = ") + bind(t.column));
    }
    // Also covers an order without terms, before first() below needs one.
    if (alternatives.isEmpty())
        return QStringLiteral("1=0");
    QString condition = u'(' + alternatives.join(QStringLiteral(" or ")) + u')';
    // A plain range on the first term as well, so an index on it serves the
    // scan and the engine stops after the page instead of sorting the rest.
    const SortTerm& first = terms_.first();
    // Skipped for a NULL first value, since comparing with NULL would reject every row.
    if (terms_.size() > 1 && (first.caseBlind || !nullAt(first.column))) {
        const QString c = expression(cols, first);
        const auto bind = [&](int column) { return valueOf(first, value(column)); };
        const bool greater = first.descending == before;
        // Ties on the first term may still qualify by later terms, so the bound includes equality
        // even when the condition is strict.
        const QString op = greater ? QStringLiteral(" >= ") : QStringLiteral(" <= ");
        QString bound;
        // Towards the NULLs the bound must admit them too, or it would cut off rows the condition
        // selects. likelihood() only informs SQLite's planner and leaves the result unchanged.
        if (greater != nullsLow_ && !firstNotNull && !first.caseBlind)
            bound = u'(' + c + QStringLiteral(" is null or ") + c + op + bind(first.column) + u')';
        else if (hintRange_)
            bound = QStringLiteral("likelihood(") + c + op + bind(first.column) + QStringLiteral(", 0.001)");
        else
            bound = c + op + bind(first.column);
        condition = bound + QStringLiteral(" and ") + condition;
    }
    return condition;
}

} // namespace qx::grid
