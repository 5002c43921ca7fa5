// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/payees.h"
#include "core/lookups/addresses.h"
#include "core/data/dataset.h"
#include "core/lookups/firm_shareholder.h"
#include "platform/db/connection.h"

namespace qx::finance {

namespace {

using qx::db::Connection;
using qx::db::Result;

QString osoba(const Result& r)
{
    QStringList czesci;
    for (int i = 0; i < 3; ++i) {
        const QString t = r.value(i).toString().trimmed();
        if (!t.isEmpty())
            czesci << t;
    }
    return czesci.join(u' ');
}

TUrzadDomyslny urzad(Connection& c, const QString& sql, const QVariantMap& p)
{
    Result r = c.exec(sql, p);
    if (r.eof() || r.value(0).toInt() <= 0)
        return {};
    return {r.value(0).toInt(), r.value(1).toString()};
}

TUrzadDomyslny urzadUdzialowca(Connection& c, int idUdzialowca, const QDate& dzien)
{
    return urzad(c,
                 QStringLiteral("select a.ID_URZEDU_SKARBOWEGO, u.NAZWA from RV_ADRES_UDZIALOWCA a join URZEDY u on "
                                "u.ID_URZEDU = a.ID_URZEDU_SKARBOWEGO where a.ID_UDZIALOWCA = :id and a.TYP_ADRESU = 'M' "
                                "and a.DATA_OD <= :dzien order by a.DATA_OD desc limit 1"),
                 {{QStringLiteral("id"), idUdzialowca}, {QStringLiteral("dzien"), dzien}});
}

} // namespace

TPlatnikDokumentu WczytajPlatnika(Connection& c, const QString& typ, int id, const QDate& data)
{
    TPlatnikDokumentu p;
    const QVariantMap a{{QStringLiteral("id"), id}};
    if (typ == u"K" || typ == u"U") {
        Result r = c.exec(typ == u"K" ? QStringLiteral("select NAZWA_PELNA, KOD_POCZTOWY, MIEJSCOWOSC, ULICA_LOKAL from "
                                                       "KONTRAHENT where ID_KONTRAHENTA = :id")
                                      : QStringLiteral("select NAZWA, KOD_POCZTOWY, MIEJSCOWOSC, ULICA_LOKAL from URZEDY "
                                                       "where ID_URZEDU = :id"),
                          a);
        if (r.eof())
            return p;
        p.Znaleziony = true;
        p.Nazwa = r.value(0).toString();
        p.Adres = r.value(1).toString() + u' ' + r.value(2).toString();
        if (!r.value(3).toString().isEmpty())
            p.Adres += QStringLiteral(", ") + r.value(3).toString();
        return p;
    }
    if (typ != u"P" && typ != u"W")
        return p;
    Result r = c.exec(typ == u"P" ? QStringLiteral("select NAZWISKO, IMIE_1, IMIE_2 from PRACOWNIK where ID_PRACOWNIKA = :id")
                                  : QStringLiteral("select NAZWISKO, IMIE_1, IMIE_2 from RV_UDZIALOWIEC where ID = :id"),
                      a);
    if (r.eof())
        return p;
    p.Znaleziony = true;
    p.Nazwa = osoba(r);
    r = {};
    PobierzAdresOsoby(id, typ.at(0), data, p.Adres, QString());
    return p;
}

int TypListyPlatnikow(const QString& typ)
{
    if (typ == u"K")
        return 4;
    if (typ == u"U")
        return 5;
    if (typ == u"P")
        return 45;
    return typ == u"W" ? 1 : 0;
}

int TypListyRachunkow(const QString& typ)
{
    if (typ == u"K")
        return 42;
    if (typ == u"U")
        return 44;
    if (typ == u"P")
        return 46;
    if (typ == u"W")
        return 43;
    return typ == u"F" ? 41 : 0;
}

QString AdresSiedzibyFirmy(Connection& c, int idFirmy, const QDate& dzien)
{
    Result r = c.exec(QStringLiteral("select ULICA, NR_DOMU, NR_LOKALU, KOD_POCZTOWY, POCZTA from ADRESY_FIRMY where "
                                     "ID_FIRMY = :firma and TYP_ADRESU = 'S' and RV_DATA_OD <= :dzien order by RV_DATA_OD "
                                     "desc limit 1"),
                      QVariantMap{{QStringLiteral("firma"), idFirmy}, {QStringLiteral("dzien"), dzien}});
    if (r.eof())
        return {};
    QString a = r.value(0).toString() + u' ' + r.value(1).toString();
    if (!r.value(2).toString().isEmpty())
        a += QStringLiteral(" / ") + r.value(2).toString();
    return a + QStringLiteral(", ") + r.value(3).toString() + u' ' + r.value(4).toString();
}

TUrzadDomyslny DomyslnyUrzad(Connection& c, const QString& trybWyboru, int idFirmy, bool osobaFizyczna,
                             int idUdzialowca, const QDate& dzien)
{
    if (trybWyboru == u"PIT4" && osobaFizyczna)
        return urzadUdzialowca(c, qx::PobierzUdzialowcaFirmy(c, idFirmy, dzien), dzien);
    if (trybWyboru == u"PIT" || trybWyboru == u"PIT28")
        return urzadUdzialowca(c, idUdzialowca, dzien);
    return urzad(c,
                 QStringLiteral("select a.ID_URZEDU_SKARBOWEGO, u.NAZWA from ADRESY_FIRMY a join URZEDY u on "
                                "u.ID_URZEDU = a.ID_URZEDU_SKARBOWEGO where a.ID_FIRMY = :firma and a.TYP_ADRESU = 'S' "
                                "and a.RV_DATA_OD <= :dzien order by a.RV_DATA_OD desc limit 1"),
                 {{QStringLiteral("firma"), idFirmy}, {QStringLiteral("dzien"), dzien}});
}

} // namespace qx::finance
