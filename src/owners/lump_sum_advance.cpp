// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/lump_sum_advance.h"
#include "core/rights/locked_periods.h"
#include "owners/lump_sum_periods.h"
#include "platform/db/connection.h"
#include "vat/vat_line.h"

namespace qx::owners {

namespace {

constexpr int CzasBlokadyWiersza = 30;

const char* const Kwartaly[] = {"pierwszy", "drugi", "trzeci", "czwarty"};

} // namespace

QString TekstOkresuPrzelewu(QChar rodzaj, const QDate& miesiac)
{
    const int m = miesiac.month();
    const QString rok = miesiac.toString(QStringLiteral("yyyy"));
    switch (rodzaj.unicode()) {
    case 'M': return miesiac.toString(QStringLiteral("MM/yyyy"));
    case 'K': return QString::fromLatin1(Kwartaly[(m - 1) / 3]) + QStringLiteral(" kwartał roku ") + rok;
    case 'P': return (m <= 6 ? QStringLiteral("pierwsze") : QStringLiteral("drugie")) + QStringLiteral(" półrocze roku ") + rok;
    default: return QStringLiteral("rok ") + rok;
    }
}

QString NumerOkresuPrzelewu(QChar rodzaj, const QDate& miesiac)
{
    if (rodzaj == u'R')
        return {};
    return QStringLiteral("%1").arg(NumerOkresu(rodzaj, miesiac.month()), 2, 10, QLatin1Char('0'));
}

QString TytulPrzelewu(QChar rodzaj, const QDate& miesiac, const QString& nip)
{
    return QStringLiteral("Opłata podatku ryczałtowego za ") + TekstOkresuPrzelewu(rodzaj, miesiac)
           + QStringLiteral(", NIP: ") + nip;
}

TZapisZaliczki ZapiszZaliczke(qx::db::Connection& c, int idUdzialowca, QChar rodzaj, const QDate& miesiac,
                              Currency kwota, const std::function<bool(Currency zapisana)>& zastapic)
{
    const qlonglong wGroszach = qlonglong(qx::vat::KwotaWGroszach(kwota).raw());
    const TGraniceOkresu g = GraniceOkresu(rodzaj, miesiac.year(), miesiac.month());
    SprawdzBlokadeOkresow(idUdzialowca, g.Od, g.Do);
    const int numer = NumerOkresu(rodzaj, miesiac.month());
    const QString nazwa = NazwaOkresu(rodzaj, numer - 1);
    qx::db::Transaction t(c);
    c.lockRow(QStringLiteral("RV_UDZIALOWIEC"), QStringLiteral("ID"), idUdzialowca, CzasBlokadyWiersza);
    qx::db::Result r = c.exec(QStringLiteral("SELECT ID, KWOTA FROM RV_ZALICZKA_RYCZALT WHERE ID_UDZIALOWCA = ?"
                                             " AND OKRES_OD = ? AND OKRES_DO = ? ORDER BY ID"),
                              qx::db::Params(QVariantList{idUdzialowca, g.Od, g.Do}));
    if (!r.eof()) {
        const QVariant id = r.value(0);
        const Currency zapisana = Currency::fromStored(r.value(1));
        r = {};
        if (!zastapic(zapisana)) {
            t.rollback();
            return TZapisZaliczki::Pominieta;
        }
        c.exec(QStringLiteral("UPDATE RV_ZALICZKA_RYCZALT SET KWOTA = ?, WPLATA = ? WHERE ID = ?"),
               qx::db::Params(QVariantList{wGroszach, wGroszach, id}));
    } else {
        r = {};
        c.exec(QStringLiteral("INSERT INTO RV_ZALICZKA_RYCZALT (ID_UDZIALOWCA, OKRES_OD, OKRES_DO, TYP_OKRESU,"
                              " ID_OKRESU, NAZWA_OKRESU, KWOTA, WPLATA, ROK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               qx::db::Params(QVariantList{idUdzialowca, g.Od, g.Do, QString(rodzaj), numer, nazwa, wGroszach,
                                           wGroszach, miesiac.year()}));
    }
    t.commit();
    return TZapisZaliczki::Zapisana;
}

} // namespace qx::owners
