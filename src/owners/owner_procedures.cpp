// SPDX-License-Identifier: GPL-3.0-or-later
// The owners' database procedures, in C++ under their names.
#include "owners/owner_record.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <algorithm>
#include <utility>

namespace qx::owners {

namespace {

using qx::db::Connection;
using qx::db::Result;

[[noreturn]] void bladArgumentow(const char* procedura, const char* oczekuje)
{
    throw qx::db::DbError(qx::db::ErrorKind::Syntax, QStringLiteral("Procedura %1 oczekuje %2.")
                                                         .arg(QLatin1String(procedura), QString::fromUtf8(oczekuje)));
}

int liczba(const QVariantList& a, int i, bool& ok)
{
    bool jest = false;
    const int v = i < a.size() ? a.at(i).toInt(&jest) : 0;
    ok = ok && jest;
    return v;
}

QDate data(const QVariantList& a, int i, bool& ok)
{
    QDate d;
    if (i < a.size()) {
        const QVariant& v = a.at(i);
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            d = v.toDate();
        else {
            const QString t = v.toString().trimmed();
            d = t.size() == 8 ? QDate::fromString(t, QStringLiteral("yyyyMMdd"))
                              : QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        }
    }
    ok = ok && d.isValid();
    return d;
}

Result jedna(const QString& kolumna, const QVariant& v)
{
    return Result::fromRows({kolumna}, {{v}});
}

// (owner, year) -> one value of his taxation row.
template <int (*F)(Connection&, int, int)>
Result zHistorii(Connection& c, const QVariantList& a, const char* nazwa)
{
    bool ok = a.size() == 2;
    const int udzialowiec = liczba(a, 0, ok);
    const int rok = liczba(a, 1, ok);
    if (!ok)
        bladArgumentow(nazwa, "identyfikatora udziałowca i roku");
    return jedna(QLatin1String(nazwa), F(c, udzialowiec, rok));
}

// (owner, date), the arguments of most of them.
std::pair<int, QDate> udzialowiecIData(const QVariantList& a, const char* procedura)
{
    bool ok = a.size() == 2;
    const int udzialowiec = liczba(a, 0, ok);
    const QDate d = data(a, 1, ok);
    if (!ok)
        bladArgumentow(procedura, "identyfikatora udziałowca i daty");
    return {udzialowiec, d};
}

Result samRozliczaZdrowotne(Connection& c, const QVariantList& a)
{
    bool ok = a.size() == 1;
    const int udzialowiec = liczba(a, 0, ok);
    if (!ok)
        bladArgumentow("RV_CzySamRozliczaZdrowotne", "identyfikatora udziałowca");
    return jedna(QStringLiteral("SamRozlicza"), CzySamRozliczaZdrowotne(c, udzialowiec) ? 1 : 0);
}

Result dzialalnosciPobierz(Connection& c, const QVariantList& a)
{
    const auto [udzialowiec, d] = udzialowiecIData(a, "RV_DzialalnosciPobierz");
    QList<TFirmaUdzialowca> firmy = FirmyUdzialowca(c, udzialowiec, d);
    std::stable_sort(firmy.begin(), firmy.end(),
                     [](const TFirmaUdzialowca& x, const TFirmaUdzialowca& y) { return x.Nazwa < y.Nazwa; });
    std::vector<QVariantList> wiersze;
    for (const TFirmaUdzialowca& f : firmy)
        wiersze.push_back({f.Id, f.Nazwa});
    return Result::fromRows({QStringLiteral("ID"), QStringLiteral("Nazwa")}, std::move(wiersze));
}

Result dzialalnosciZDatami(Connection& c, const QVariantList& a)
{
    bool ok = a.size() == 3;
    const int udzialowiec = liczba(a, 0, ok);
    const int rodzaj = liczba(a, 1, ok);
    const QDate d = data(a, 2, ok);
    if (!ok)
        bladArgumentow("RV_DzialalnosciZDatami", "identyfikatora udziałowca, rodzaju ewidencji i daty");
    std::vector<QVariantList> wiersze;
    for (const TOkresDzialalnosci& o : DzialalnosciZDatami(c, udzialowiec, rodzaj, d))
        wiersze.push_back({o.IdFirmy, o.Od, o.Do, o.Procent.toPlainString()});
    return Result::fromRows({QStringLiteral("ID_FIRMY"), QStringLiteral("DATA_OD"), QStringLiteral("DATA_DO"),
                             QStringLiteral("PROCENT")},
                            std::move(wiersze));
}

Result maNajmy(Connection& c, const QVariantList& a)
{
    const auto [udzialowiec, d] = udzialowiecIData(a, "RV_D_CzyUdzialowiecMaNajmy");
    return jedna(QStringLiteral("ILE_NAJMOW"), IleNajmowUdzialowca(c, udzialowiec, d));
}

} // namespace

void registerOwnerProcedures()
{
    auto& p = qx::db::ProcedureRegistry::instance();
    p.add(QStringLiteral("RV_U_sposob_rozliczania_podatku"), [](Connection& c, const QVariantList& a) {
        return zHistorii<RV_U_sposob_rozliczania_podatku>(c, a, "RV_U_sposob_rozliczania_podatku");
    });
    p.add(QStringLiteral("RV_U_LINIOWY_PD"),
          [](Connection& c, const QVariantList& a) { return zHistorii<RV_U_LINIOWY_PD>(c, a, "RV_U_LINIOWY_PD"); });
    p.add(QStringLiteral("RV_U_PIT_KWARTALNY"), [](Connection& c, const QVariantList& a) {
        return zHistorii<RV_U_PIT_KWARTALNY>(c, a, "RV_U_PIT_KWARTALNY");
    });
    p.add(QStringLiteral("RV_CzySamRozliczaZdrowotne"), samRozliczaZdrowotne);
    p.add(QStringLiteral("RV_DzialalnosciPobierz"), dzialalnosciPobierz);
    p.add(QStringLiteral("RV_DzialalnosciZDatami"), dzialalnosciZDatami);
    p.add(QStringLiteral("RV_D_CzyUdzialowiecMaNajmy"), maNajmy);
}

} // namespace qx::owners
