// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/group_rights_procedure.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QHash>

namespace qx {

namespace {

constexpr int GrupaAdministratorow = 1;

bool administrator(qx::db::Connection& c, int user)
{
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_grupa_uzytkownik "
                                   "WHERE ID_UZYTKOWNIKA = ? AND ID_GRUPY = ?"),
                    qx::db::Params(QVariantList{user, GrupaAdministratorow}));
    return !r.eof() && r.value(0).toLongLong() > 0;
}

// Conditional access limits the key to firms or owners only when the
// catalogue says which of the two it is.
bool kluczZListaWarunkowa(qx::db::Connection& c, const QString& code)
{
    auto r = c.exec(QStringLiteral("SELECT RODZAJ FROM RV_UPRAWNIENIE WHERE KOD = ?"),
                    qx::db::Params(QVariantList{code}));
    if (r.eof())
        return true;   // not in the catalogue: only a listed firm or owner passes
    const QString kind = r.value(0).toString().toUpper();
    return kind.contains(QLatin1String("FW")) || kind.contains(QLatin1String("UW"));
}

struct GroupRows {
    int mainKind = 0;   // RODZAJ_DOSTEPU of the row with ID2 = 0, 0 for none
    bool all = false;
    bool listed = false;
};

bool granted(qx::db::Connection& c, const QString& code, int context, int user)
{
    if (code.trimmed().isEmpty() || code.startsWith(u'.'))
        return true;
    if (administrator(c, user))
        return true;

    QHash<int, GroupRows> groups;
    for (auto r = c.exec(QStringLiteral("SELECT d.ID_GRUPY, d.ID2, d.RODZAJ_DOSTEPU FROM RV_DOSTEP d "
                                        "JOIN RV_grupa_uzytkownik gu ON gu.ID_GRUPY = d.ID_GRUPY "
                                        "JOIN RV_GRUPA g ON g.ID = d.ID_GRUPY "
                                        "WHERE gu.ID_UZYTKOWNIKA = ? AND g.AKTYWNA <> 0 AND d.KOD = ?"),
                         qx::db::Params(QVariantList{user, code}));
         !r.eof(); r.next()) {
        GroupRows& g = groups[r.value(0).toInt()];
        const int id2 = r.value(1).toInt();
        if (id2 == 0)
            g.mainKind = std::max(g.mainKind, r.value(2).toInt());
        else if (id2 == -1)
            g.all = true;
        else if (context != 0 && id2 == context)
            g.listed = true;
    }

    bool conditionalOnly = false;
    for (const GroupRows& g : std::as_const(groups)) {
        if (g.mainKind == 1)
            return true;
        if (g.mainKind == 2) {
            if (g.all || g.listed)
                return true;
            conditionalOnly = true;
        }
    }
    return conditionalOnly && !kluczZListaWarunkowa(c, code);
}

} // namespace

qx::db::Result RV_DostepDoAkcjiZGrupami(qx::db::Connection& connection, const QVariantList& args)
{
    bool okContext = false;
    bool okUser = false;
    const int context = args.size() == 3 ? args.at(1).toInt(&okContext) : 0;
    const int user = args.size() == 3 ? args.at(2).toInt(&okUser) : 0;
    if (!okContext || !okUser)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_DostepDoAkcjiZGrupami oczekuje kodu uprawnienia, "
                                             "identyfikatora kontekstu i identyfikatora użytkownika."));
    const bool held = granted(connection, args.at(0).toString(), context, user);
    return qx::db::Result::fromRows({QStringLiteral("WYNIK")}, {{held ? 1 : 0}});
}

void registerRightsProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_DostepDoAkcjiZGrupami"),
                                              RV_DostepDoAkcjiZGrupami);
}

} // namespace qx
