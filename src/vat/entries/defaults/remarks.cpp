// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "vat/entries/defaults.h"

namespace qx::vat {
// Named, not anonymous: the files of the library build in unity batches.
namespace uwagi_detail {

// One text of RV_UWAGI; a failed read counts as no row.
std::optional<QString> tekstUwagi(qx::db::Connection& c, const QString& sql, const QVariant& wartosc)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(sql, qx::db::Params(QVariantList{wartosc}));
        if (r.eof())
            return std::nullopt;
        return r.value(0).toString();
    } catch (const qx::db::DbError&) {
        return std::nullopt;
    }
}

} // namespace uwagi_detail

std::optional<QString> TekstUwagi(qx::db::Connection& c, int idUwagi)
{
    return uwagi_detail::tekstUwagi(c, QStringLiteral("SELECT TEKST FROM RV_UWAGI WHERE ID = ?"), idUwagi);
}

std::optional<QString> AkronimUwagi(const QString& tekst)
{
    if (tekst.size() > 2 && tekst.startsWith(u'*') && tekst.endsWith(u'*'))
        return tekst.mid(1, tekst.size() - 2);
    return std::nullopt;
}

WynikAkronimu RozwinAkronimUwagi(qx::db::Connection& c, const QString& tekst, bool akronimy)
{
    WynikAkronimu w{tekst, {}};
    const auto akronim = akronimy ? AkronimUwagi(tekst) : std::nullopt;
    if (!akronim)
        return w;
    if (const auto t = uwagi_detail::tekstUwagi(c, QStringLiteral("SELECT TEKST FROM RV_UWAGI WHERE AKRONIM = ?"), *akronim))
        w.Tekst = *t;
    else
        w.Komunikat = QStringLiteral("Brak w kartotece uwagi o akronimie '") + *akronim + u'\'';
    return w;
}

} // namespace qx::vat
