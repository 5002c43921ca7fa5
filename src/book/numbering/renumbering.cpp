// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/numbering/renumbering.h"
#include "book/numbering/numbering.h"
#include "core/common/calendar.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "vat/vat_period.h"
#include <algorithm>

namespace qx::book {

namespace {

using qx::db::Params;

// The same-day order after the date; every order ends with ID so that the
// numbers never depend on how the engine reads the rows.
QString porzadekDnia(int kolejnosc)
{
    switch (kolejnosc) {
    case WgKolejnosciWprowadzania:
        return QStringLiteral("ID");
    case SprzedazPotemZakupy:
        return QStringLiteral("CASE WHEN KIERUNEK = 1 THEN 0 ELSE 1 END, "
                              "CASE WHEN KIERUNEK = 1 THEN COALESCE(NR_DOKUMENTU, '') ELSE '' END, ID");
    default:
        return QStringLiteral("COALESCE(NR_DOKUMENTU, ''), ID");
    }
}

// Column names below come from this file only. The firm's locked months of
// the period are read first and left out as date ranges, so the statement
// asks nothing per row.
void numerujOkres(qx::db::Connection& c, const QString& kolumnaNumeru, const QString& wybor, const QString& kolumnaDaty,
                  const QString& porzadekDaty, int kolejnosc, int start, const QVariantMap& wartosci)
{
    QVariantMap p = wartosci;
    p.insert(QStringLiteral("start"), start);
    QString zablokowane;
    int i = 0;
    for (auto r = c.exec(QStringLiteral("SELECT Data FROM RV_BLOKOWANIE_OKRESOW WHERE IDFirmy = :firma AND CzyFirma = 1 "
                                        "AND Data BETWEEN :od AND :do"),
                         Params(QVariantMap{{QStringLiteral("firma"), wartosci.value(QStringLiteral("firma"))},
                                            {QStringLiteral("od"), PierwszyDzienMiesiaca(wartosci.value(QStringLiteral("od")).toDate())},
                                            {QStringLiteral("do"), wartosci.value(QStringLiteral("do"))}}));
         !r.eof(); r.next(), ++i) {
        const QDate miesiac = PierwszyDzienMiesiaca(r.value(0).toDate());
        const QString n = QString::number(i);
        p.insert(QStringLiteral("zo") + n, miesiac);
        p.insert(QStringLiteral("zd") + n, OstatniDzienMiesiaca(miesiac));
        zablokowane += QStringLiteral(" AND NOT (RV_ZAPIS.") + kolumnaDaty + QStringLiteral(" BETWEEN :zo") + n
                       + QStringLiteral(" AND :zd") + n + u')';
    }
    const QString sql =
        QStringLiteral("UPDATE RV_ZAPIS SET ") + kolumnaNumeru + QStringLiteral(" = n.NR FROM (SELECT ID AS ID_N, ")
        + QStringLiteral("ROW_NUMBER() OVER (ORDER BY ") + porzadekDaty + QStringLiteral(", ") + porzadekDnia(kolejnosc)
        + QStringLiteral(") + :start - 1 AS NR FROM RV_ZAPIS WHERE ") + wybor
        + QStringLiteral(") n WHERE RV_ZAPIS.ID = n.ID_N AND COALESCE(RV_ZAPIS.") + kolumnaNumeru
        + QStringLiteral(", -1) <> n.NR") + zablokowane;
    c.exec(sql, Params(p));
}

int liczbaRenumeracji(qx::db::Result r, int brak = 0)
{
    return r.eof() ? brak : r.value(0).toInt();
}

bool jestDubelNumeru(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return !c.exec(sql, Params(wartosci)).eof();
    } catch (const qx::db::DbError&) {
        return false;
    }
}

} // namespace

void RenumerujZapisy(qx::db::Connection& c, int idFirmy, int idRejestru, const QDate& start, int kolejnosc)
{
    if (!start.isValid())
        throw EMessOut(QStringLiteral("Nie podano daty, od której ma być wykonana renumeracja."));
    qx::db::Transaction t(c);
    if (idRejestru == 0) {
        const NumeracjaKsiegiFirmy f = CzytajNumeracjeKsiegi(c, idFirmy, start.year());
        const QString kolumna = f.kolumnaDaty();
        const OkresNumeracji okres = f.okres(start);
        ZablokujNumeracjeKsiegi(c, idFirmy, okres);
        const int numer = f.pierwszyNumer();
        numerujOkres(c, QStringLiteral("NR_ZAPISU_KSIEGI"),
                QStringLiteral("ID_FIRMY = :firma AND KOLUMNA > 0 AND COALESCE(RENUMERUJ, 1) <> 0 AND ") + kolumna
                    + QStringLiteral(" BETWEEN :od AND :do"),
                kolumna, kolumna, kolejnosc, numer,
                {{QStringLiteral("firma"), idFirmy}, {QStringLiteral("od"), okres.Od}, {QStringLiteral("do"), okres.Do}});
    } else {
        const DefinicjaRejestru r = CzytajDefinicjeRejestru(c, idRejestru);
        if (r.IdFirmy != idFirmy)
            throw EMessOut(QStringLiteral("Rejestr VAT nie należy do wybranej firmy."));
        const QString kolumna = r.wedlugDatyNaliczenia() ? QStringLiteral("DATA_NALICZENIA_VAT")
                                                         : QStringLiteral("MIESIAC_ODLICZENIA_VAT");
        const OkresNumeracji okres = OkresNumeracjiRejestru(c, r, start);
        ZablokujNumeracjeRejestru(c, idRejestru, okres);
        numerujOkres(c, QStringLiteral("NR_ZAPISU_REJESTRU"),
                QStringLiteral("ID_FIRMY = :firma AND ID_REJESTRU_VAT = :rejestr AND COALESCE(RENUMERUJ, 1) <> 0 AND ")
                    + kolumna + QStringLiteral(" BETWEEN :od AND :do"),
                kolumna, kolumna + QStringLiteral(", DATA_ZAPISU"), kolejnosc, std::max(1, r.NrStartowy),
                {{QStringLiteral("firma"), idFirmy},
                 {QStringLiteral("rejestr"), idRejestru},
                 {QStringLiteral("od"), okres.Od},
                 {QStringLiteral("do"), okres.Do}});
    }
    t.commit();
}

qx::db::Result RV_RenumerujZapisy(qx::db::Connection& c, const QVariantList& a)
{
    RenumerujZapisy(c, a.value(0).toInt(), a.value(1).toInt(), DataArgumentu(a.value(2)), a.value(3).toInt());
    return {};
}

KolejnosciFirmy CzytajKolejnosci(qx::db::Connection& c, int idFirmy)
{
    KolejnosciFirmy k;
    auto r = c.exec(QStringLiteral("SELECT TYP_NUMERACJI_KSIEGA, TYP_NUMERACJI_ZAKUPY, TYP_NUMERACJI_SPRZEDAZ "
                                   "FROM RV_DANE_FIRMY WHERE ID = ?"),
                    Params(QVariantList{idFirmy}));
    if (r.eof())
        return k;
    const auto jeden = [](const QVariant& v) { return v.toInt() == 0 ? 1 : v.toInt(); };
    k.JestWiersz = true;
    k.Ksiega = jeden(r.value(0));
    k.Zakupy = jeden(r.value(1));
    k.Sprzedaz = jeden(r.value(2));
    return k;
}

QList<RejestrDoRenumeracji> RejestryFirmy(qx::db::Connection& c, int idFirmy)
{
    QList<RejestrDoRenumeracji> lista;
    for (auto r = c.exec(QStringLiteral("SELECT ID, WARIANT_VAT7, NAZWA FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? "
                                        "ORDER BY NAZWA, ID"),
                         Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        lista.append({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString()});
    return lista;
}

bool DublujeNumeryKsiegi(qx::db::Connection& c, int idFirmy, int rok)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        const int tryb = liczbaRenumeracji(c.exec(QStringLiteral("SELECT COALESCE(RV_TRYB_NUMERACJI, 0) FROM FIRMA WHERE ID_FIRMY = ?"),
                                       Params(QVariantList{idFirmy})));
        if (tryb != 2)
            return false;
    } catch (const qx::db::DbError&) {
        return false;
    }
    return jestDubelNumeru(c,
                     QStringLiteral("SELECT NR_ZAPISU_KSIEGI FROM RV_ZAPIS WHERE KOLUMNA > 0 AND NR_ZAPISU_KSIEGI > 0 "
                                    "AND ID_FIRMY = ? AND DATA_ZAPISU BETWEEN ? AND ? "
                                    "GROUP BY NR_ZAPISU_KSIEGI, ID_FIRMY HAVING COUNT(*) > 1 LIMIT 1"),
                     {idFirmy, QDate(rok, 1, 1), QDate(rok, 12, 31)});
}

bool DublujeNumeryRejestru(qx::db::Connection& c, int idFirmy, int idRejestru, const QDate& miesiac)
{
    int tryb = 0;
    int wariant = 0;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT TRYB_NUMERACJI, WARIANT_VAT7 FROM RV_REJESTR_VAT WHERE ID = ?"),
                        Params(QVariantList{idRejestru}));
        if (r.eof())
            return false;
        tryb = r.value(0).toInt();
        wariant = r.value(1).toInt();
    } catch (const qx::db::DbError&) {
        return false;
    }
    QDate od, doDnia;
    if (tryb == 2) {
        od = QDate(miesiac.year(), 1, 1);
        doDnia = QDate(miesiac.year(), 12, 31);
    } else if (qx::vat::PobierzStatusMP(c, idFirmy, miesiac).KwartalnyVAT) {
        const OkresNumeracji k = KwartalVATDaty(miesiac);
        od = k.Od;
        doDnia = k.Do;
    } else {
        return false;
    }
    const QString kolumna = wariant == 1 || wariant == 4 || wariant == 5 ? QStringLiteral("DATA_NALICZENIA_VAT")
                                                                        : QStringLiteral("MIESIAC_ODLICZENIA_VAT");
    return jestDubelNumeru(c,
                     QStringLiteral("SELECT NR_ZAPISU_REJESTRU FROM RV_ZAPIS WHERE NR_ZAPISU_REJESTRU > 0 "
                                    "AND ID_REJESTRU_VAT = ? AND ID_FIRMY = ? AND ")
                         + kolumna
                         + QStringLiteral(" BETWEEN ? AND ? GROUP BY NR_ZAPISU_REJESTRU, ID_FIRMY, ID_REJESTRU_VAT "
                                          "HAVING COUNT(*) > 1 LIMIT 1"),
                     {idRejestru, idFirmy, od, doDnia});
}

QDate PoczatekRenumeracjiRejestrow(qx::db::Connection& c, int idFirmy, const QDate& miesiac)
{
    if (qx::vat::PobierzStatusMP(c, idFirmy, miesiac).KwartalnyVAT)
        return KwartalVATDaty(miesiac).Od;
    return PierwszyDzienMiesiaca(miesiac);
}

int LiczbaKrokowRenumeracji(const ZadanieRenumeracji& z)
{
    return (z.Ksiega ? 1 : 0) + (z.RejestryDostepne ? int(z.Rejestry.size()) : 0);
}

QStringList WykonajRenumeracje(qx::db::Connection& c, const ZadanieRenumeracji& z,
                               const std::function<void(const QString&)>& krok)
{
    struct CzasPolecenia {
        qx::db::Connection& c;
        int byl;
        ~CzasPolecenia() { c.setCommandTimeout(byl); }
    } czas{c, c.commandTimeout()};
    QStringList ostrzezenia;
    if (z.Ksiega) {
        if (krok)
            krok(QStringLiteral("[ KSIĘGA ]"));
        c.setCommandTimeout(60);
        RenumerujZapisy(c, z.IdFirmy, 0, z.Miesiac, z.Kolejnosci.Ksiega);
        c.setCommandTimeout(300);
        if (DublujeNumeryKsiegi(c, z.IdFirmy, z.Miesiac.year()))
            ostrzezenia << KomunikatDublaKsiegi();
    }
    if (!z.RejestryDostepne)
        return ostrzezenia;
    c.setCommandTimeout(300);
    const QDate start = PoczatekRenumeracjiRejestrow(c, z.IdFirmy, z.Miesiac);
    for (const auto& r : z.Rejestry) {
        if (krok)
            krok(QStringLiteral("Rejestr ") + r.Nazwa);
        RenumerujZapisy(c, z.IdFirmy, r.Id, start, r.WariantVAT7 == 1 ? z.Kolejnosci.Sprzedaz : z.Kolejnosci.Zakupy);
        if (DublujeNumeryRejestru(c, z.IdFirmy, r.Id, z.Miesiac))
            ostrzezenia << KomunikatDublaRejestru(r.Nazwa);
    }
    return ostrzezenia;
}

QString KomunikatDublaKsiegi()
{
    return QStringLiteral("Renumeracja spowodowała zdublowanie numerów zapisów w księdze.\n"
                          "Aby poprawnie dokonać renumeracji usuń blokadę miesięcy i uruchom ponownie renumerację");
}

QString KomunikatDublaRejestru(const QString& nazwaRejestru)
{
    return QStringLiteral("Renumeracja spowodowała zdublowanie numerów zapisów w rejestrze VAT ") + nazwaRejestru
           + QStringLiteral("\nAby poprawnie dokonać renumeracji usuń blokadę miesięcy i uruchom ponownie renumerację");
}

} // namespace qx::book
