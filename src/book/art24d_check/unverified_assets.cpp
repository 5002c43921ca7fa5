// SPDX-License-Identifier: GPL-3.0-or-later
// RV_24D_PRZYPISANIE_ST_DO_ZAPISOW: the fixed assets and the verification
// of their purchase documents, per firm, as the tree filler takes them.
#include "book/art24d_check/art24d_check.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <vector>

namespace qx::book {

namespace {

// Lists fixed assets under a heading row for each firm, with the state of their verification. One
// query reads the assets, the rows are gathered into firms, and a second pass flattens them into
// the result. Two passes are needed because a heading comes before its assets but depends on all
// of them. Firm names go into markup, so escapujZnaczniki escapes them, with "&" first: otherwise
// the "&" of a new "&lt;" would be escaped again.
QString escapujZnaczniki(QString tekst)
{
    tekst.replace(u'&', QStringLiteral("&amp;"));
    tekst.replace(u'<', QStringLiteral("&lt;"));
    tekst.replace(u'>', QStringLiteral("&gt;"));
    return tekst;
}

} // namespace

// Firm 0 means all firms. The query starts from the assets, so a firm that has none does not
// appear.
qx::db::Result RV_24D_PRZYPISANIE_ST_DO_ZAPISOW(qx::db::Connection& c, const QVariantList& args)
{
    if (args.size() != 1)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_24D_PRZYPISANIE_ST_DO_ZAPISOW oczekuje 1 argumentu."));
    const int firma = args.value(0).toInt();
    // The entry of the asset's first acceptance operation (RODZAJ 1).
    QString sql = QStringLiteral(
        "SELECT st.ID_FIRMY, f.NAZWA, st.ID, st.NAZWA, st.ID_ZAPISU_ZWERYFIKOWANE,"
        " (SELECT z.NR_DOKUMENTU FROM RV_ST_OPERACJA o JOIN RV_ZAPIS z ON z.ID = o.ID_ZAPISU"
        "  WHERE o.ID_SRODKA = st.ID AND o.RODZAJ = 1 ORDER BY o.ID LIMIT 1)"
        " FROM RV_SRODEK_TRWALY st LEFT JOIN FIRMA f ON f.ID_FIRMY = st.ID_FIRMY");
    qx::db::Params p;
    if (firma != 0) {
        sql += QStringLiteral(" WHERE st.ID_FIRMY = ?");
        p = qx::db::Params(QVariantList{firma});
    }
    // The grouping below relies on ID_FIRMY being the first sort key.
    sql += QStringLiteral(" ORDER BY st.ID_FIRMY, st.NAZWA, st.ID");

    struct Srodek {
        int Id;
        QString Nazwa;
        bool Zweryfikowany;
        QString Dokument;
    };
    struct Firma {
        int Id;
        QString Nazwa;
        std::vector<Srodek> Srodki;
        bool DoWeryfikacji = false;
    };
    std::vector<Firma> firmy;
    for (auto r = c.exec(sql, p); !r.eof(); r.next()) {
        const int idFirmy = r.value(0).toInt();
        // Only the last firm is compared. If the rows of a firm were not adjacent, it would get a
        // second heading.
        if (firmy.empty() || firmy.back().Id != idFirmy)
            firmy.push_back({idFirmy, r.value(1).toString(), {}});
        const bool zweryfikowany = r.value(4).toInt() != 0;
        // A missing acceptance document is shown as "brak".
        firmy.back().Srodki.push_back({r.value(2).toInt(), r.value(3).toString(), zweryfikowany,
                                       r.value(5).isNull() ? QStringLiteral("brak") : r.value(5).toString()});
        // One unverified asset marks the whole firm, and later verified ones do not clear the
        // mark.
        firmy.back().DoWeryfikacji = firmy.back().DoWeryfikacji || !zweryfikowany;
    }

    std::vector<QVariantList> wiersze;
    for (const Firma& f : firmy) {
        // A heading has empty verification and document texts and 0 as ID_ST, while asset rows
        // carry their own ID there.
        wiersze.push_back({f.Id,
                           QStringLiteral("<color=clRed><u>") + escapujZnaczniki(f.Nazwa) + QStringLiteral("</u></color>"),
                           f.Nazwa, f.DoWeryfikacji ? 1 : 0, QString(), QString(), 0});
        for (const Srodek& s : f.Srodki)
            wiersze.push_back({f.Id, s.Nazwa, f.Nazwa, s.Zweryfikowany ? 0 : 1,
                               s.Zweryfikowany ? QStringLiteral("Tak") : QStringLiteral("Nie"), s.Dokument, s.Id});
    }
    // The names must match the order of the seven values in both kinds of row. ID holds the firm's
    // number, and ID_FIRMY the text to show: the marked-up firm name or the asset's name.
    return qx::db::Result::fromRows({QStringLiteral("ID"), QStringLiteral("ID_FIRMY"), QStringLiteral("NAZWA_PELNA"),
                                     QStringLiteral("JakDrukowac"), QStringLiteral("ZWERYFIKOWANE"),
                                     QStringLiteral("DOKUMENT_PRZYPISANY"), QStringLiteral("ID_ST")},
                                    std::move(wiersze));
}

} // namespace qx::book
