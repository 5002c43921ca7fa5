// SPDX-License-Identifier: GPL-3.0-or-later
// RV_KorektaKsiegi: book column 13 entries of 2007 that carry VAT but were
// saved without a VAT register get the register a cost entry would get.
#include "book/record/book_correction.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QDate>
#include <QMap>
#include <vector>

namespace qx::book {

namespace {

using qx::db::Params;

struct ZapisBezRejestru {
    QVariant id;
    QVariant nrZapisu;
    QString nrDokumentu;
    QDate data;
    int typVat = 0;
    int korekta = 0;
    int odliczenie = 0;
    int marza = 0;
};

// The register variant a purchase of the VAT type goes to: domestic
// purchases to "other purchases", the reverse-charge types to variant 5.
int wariantVat7(int typVat)
{
    switch (typVat) {
    case 4:
        return 2;
    case 5:
    case 6:
    case 7:
    case 9:
        return 5;
    default:
        return 0;
    }
}

std::vector<ZapisBezRejestru> zapisyBezRejestru(qx::db::Connection& c, int firma)
{
    std::vector<ZapisBezRejestru> zapisy;
    auto r = c.exec(QStringLiteral("SELECT ID, NR_ZAPISU_KSIEGI, NR_DOKUMENTU, DATA_ZAPISU, COALESCE(typ_vat, 0), "
                                   "COALESCE(KOREKTA, 0), COALESCE(ODLICZENIE_VAT, 0), COALESCE(Marza, 0) "
                                   "FROM RV_ZAPIS WHERE ID_FIRMY = ? AND KOLUMNA = 13 AND Kierunek = 2 "
                                   "AND DATA_ZAPISU >= ? AND DATA_ZAPISU <= ? "
                                   "AND COALESCE(ID_REJESTRU_VAT, 0) = 0 AND COALESCE(Bez_VAT, 0) = 0 "
                                   "AND COALESCE(typ_vat, 0) NOT IN (0, 10) "
                                   "ORDER BY DATA_ZAPISU, NR_ZAPISU_KSIEGI, ID"),
                    Params(QVariantList{firma, QDate(2007, 1, 1), QDate(2007, 12, 31)}));
    for (; !r.eof(); r.next())
        zapisy.push_back({r.value(0), r.value(1), r.value(2).toString(), r.value(3).toDate(), r.value(4).toInt(),
                          r.value(5).toInt(), r.value(6).toInt(), r.value(7).toInt()});
    return zapisy;
}

// The registers that fit the entry: (ID, NAZWA) in ID order.
QList<QPair<QVariant, QString>> rejestryDlaZapisu(qx::db::Connection& c, int firma, const ZapisBezRejestru& z)
{
    QList<QPair<QVariant, QString>> rejestry;
    const int wariant = wariantVat7(z.typVat);
    if (wariant == 0 || z.odliczenie <= 0)
        return rejestry;
    auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_REJESTR_VAT WHERE id_firmy = ? "
                                   "AND COALESCE(struktura, 0) <> 1 AND (COALESCE(rodzaj_dokumentu, 0) & ?) > 0 "
                                   "AND WARIANT_VAT7 = ? AND (COALESCE(PRZENIESIENIE_ZAPISU, 0) & 4) > 0 "
                                   "AND (COALESCE(TRYB_ODLICZENIA, 0) & ?) > 0 AND COALESCE(Marza, 0) = ? "
                                   "ORDER BY ID"),
                    Params(QVariantList{firma, z.korekta != 0 ? 2 : 1, wariant, z.odliczenie,
                                        z.marza != 0 ? 1 : 0}));
    for (; !r.eof(); r.next())
        rejestry.append({r.value(0), r.value(1).toString().trimmed()});
    return rejestry;
}

} // namespace

qx::db::Result RV_KorektaKsiegi(qx::db::Connection& connection, const QVariantList& args)
{
    bool ok = args.size() == 1;
    const int firma = ok ? args.at(0).toInt(&ok) : 0;
    if (!ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_KorektaKsiegi oczekuje identyfikatora firmy."));

    QMap<QString, bool> skorygowane;   // by name
    std::vector<QVariantList> nieprzypisane;
    {
        qx::db::Transaction tx(connection);
        for (const auto& z : zapisyBezRejestru(connection, firma)) {
            const auto rejestry = rejestryDlaZapisu(connection, firma, z);
            if (rejestry.size() == 1) {
                connection.exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_REJESTRU_VAT = ? WHERE ID = ?"),
                                Params(QVariantList{rejestry.front().first, z.id}));
                skorygowane.insert(rejestry.front().second, true);
            } else {
                nieprzypisane.push_back({2, QVariant(), z.nrZapisu.toString(), z.nrDokumentu, z.data});
            }
        }
    }

    std::vector<QVariantList> rows;
    for (auto it = skorygowane.cbegin(); it != skorygowane.cend(); ++it)
        rows.push_back({1, it.key(), QVariant(), QVariant(), QVariant()});
    for (auto& row : nieprzypisane)
        rows.push_back(std::move(row));
    return qx::db::Result::fromRows({QStringLiteral("Zbior"), QStringLiteral("Nazwa"),
                                     QStringLiteral("NR_ZAPISU_KSIEGI"), QStringLiteral("NR_DOKUMENTU"),
                                     QStringLiteral("DATA_ZAPISU")},
                                    std::move(rows));
}

} // namespace qx::book
