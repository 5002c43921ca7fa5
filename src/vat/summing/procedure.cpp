// SPDX-License-Identifier: GPL-3.0-or-later
// RV_VAT_RejestrRaport as a registered procedure.
#include "platform/db/connection.h"
#include "vat/summing/register_report.h"

namespace qx::vat {
namespace {

// A date argument: a date, or a 'yyyymmdd' / 'yyyy-mm-dd' text.
QDate DataArgumentu(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    const QString t = v.toString().trimmed();
    // The compact form is tried first. Otherwise the first ten characters are read, so a time
    // after the date is ignored: "2024-03-31 00:00:00" gives 2024-03-31. Empty text fits neither
    // form and raises the error.
    QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("RV_VAT_RejestrRaport: niepoprawna data \"%1\".").arg(t));
    return d;
}

} // namespace

// Arguments go by position: register, mode, from, to, kind, user, set. The kind picks the branch,
// and an unknown kind or set raises DbError before anything is summed.
qx::db::Result RV_VAT_RejestrRaport(qx::db::Connection& c, const QVariantList& args)
{
    if (args.size() < 5)
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("RV_VAT_RejestrRaport: za mało argumentów."));
    ArgumentyRaportu a;
    a.IdRejestru = args.value(0).toInt();
    // A null or blank mode stays unset, which lets the report choose it from the register's
    // variant; 0 would be a value that was given.
    if (!args.value(1).isNull() && !args.value(1).toString().trimmed().isEmpty())
        a.Tryb = args.value(1).toInt();
    a.Od = DataArgumentu(args.value(2));
    a.Do = DataArgumentu(args.value(3));
    a.Rodzaj = args.value(4).toInt();
    // The last two may be left out: value() past the end yields an empty QVariant, hence 0, and
    // set 0 means all seven.
    a.IdUzytkownika = args.value(5).toInt();
    a.Zbior = args.value(6).toInt();
    if (a.Rodzaj == RaportPozycjeOkresu) {
        const int n = GenerujPozycjeOkresu(c, a);
        return qx::db::Result::fromRows({QStringLiteral("Wierszy")}, {{n}});
    }
    if (a.Rodzaj != RaportSumowanie)
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("RV_VAT_RejestrRaport: nieznany rodzaj raportu %1.").arg(a.Rodzaj));
    if (a.Zbior < 0 || a.Zbior > 7)
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("RV_VAT_RejestrRaport: nieznany zbiór %1.").arg(a.Zbior));
    const RaportRejestru raport = SumujRejestr(c, a);
    // Every set in one result: the union of their columns after Zbior.
    QStringList kolumny{QStringLiteral("Zbior")};
    std::vector<QVariantList> wiersze;
    for (int z = 1; z < 8; ++z) {
        if (a.Zbior != 0 && z != a.Zbior)
            continue;
        qx::db::Result r = WynikZbioru(raport.Zbiory[std::size_t(z)], z >= 6);
        // Maps the set's column i to its place in the joint list, so a name shared by several
        // sets, such as ID, keeps one column.
        QList<int> gdzie;
        for (int i = 0; i < r.columnCount(); ++i) {
            int k = int(kolumny.indexOf(r.columnName(i)));
            if (k < 0) {
                kolumny << r.columnName(i);
                k = int(kolumny.size()) - 1;
            }
            gdzie << k;
        }
        for (; !r.eof(); r.next()) {
            QVariantList v;
            v << z;
            v.resize(kolumny.size());
            for (int i = 0; i < gdzie.size(); ++i)
                v[gdzie[i]] = r.value(i);
            wiersze.push_back(std::move(v));
        }
    }
    // Earlier rows are shorter when a later set added columns; they are filled with nulls to the
    // final width.
    for (QVariantList& v : wiersze)
        v.resize(kolumny.size());
    return qx::db::Result::fromRows(kolumny, std::move(wiersze));
}

} // namespace qx::vat
