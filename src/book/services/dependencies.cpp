// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/services/dependencies.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include <QStringList>
#include <stdexcept>

namespace qx::book {

using qx::db::Params;

namespace {

// The kinds' queries; :id is the id asked about.
QString zapytanieZaleznosci(int rodzaj)
{
    switch (rodzaj) {
    case ZalFakturaKoncowaZaliczki:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDFRYKONCOWEJ <> 0 AND IDFRYKONCOWEJ = :id LIMIT 1");
    case ZalRozliczenieDokumentem:
        return QStringLiteral("SELECT ID FROM RV_ROZRACHUNEK WHERE ID_ZAPISU <> 0 AND MP90 = 0 AND ID_ZAPISU = :id"
                              " LIMIT 1");
    case ZalJestKorekta:
        return QStringLiteral("SELECT A.ID FROM RV_ZAPIS A JOIN RV_ZAPIS B ON A.ID_PIERWOTNEGO = B.ID"
                              " WHERE A.ID <> 0 AND A.ID = :id LIMIT 1");
    case ZalMaKorekte:
        return QStringLiteral("SELECT A.ID FROM RV_ZAPIS A JOIN RV_ZAPIS B ON A.ID_PIERWOTNEGO = B.ID"
                              " WHERE COALESCE(A.KOREKTA, 0) = 1 AND B.ID <> 0 AND B.ID = :id ORDER BY A.ID LIMIT 1");
    case ZalKorektaWczesniejsza:
    case ZalKorektaPozniejsza:
        return QStringLiteral("SELECT A.ID FROM RV_ZAPIS A JOIN RV_ZAPIS B ON A.ID_PIERWOTNEGO = B.ID_PIERWOTNEGO"
                              " WHERE A.ID <> 0 AND A.DATA_ZAPISU ")
               + (rodzaj == ZalKorektaWczesniejsza ? QStringLiteral(">=") : QStringLiteral("<="))
               + QStringLiteral(" B.DATA_ZAPISU AND A.ID <> B.ID AND COALESCE(B.KOREKTA, 0) = 1"
                                " AND COALESCE(A.KOREKTA, 0) = 1 AND A.ID = :id LIMIT 1");
    case ZalSrodekNiezweryfikowany:
        return QStringLiteral("SELECT 1 AS ID FROM RV_SRODEK_TRWALY WHERE ID_ZAPISU_ZWERYFIKOWANE = 0 AND ID <> 0"
                              " AND ID = :id");
    case ZalRozliczenieSrodka:
        return QStringLiteral("SELECT ID FROM RV_ROZRACHUNEK WHERE ID_ZAPISU <> 0 AND ID_ZAPISU IN"
                              " (SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA = :id"
                              " UNION ALL SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA = :id) LIMIT 1");
    case ZalKorekta24d:
        return QStringLiteral("SELECT ID FROM RV_24D WHERE TYP = 23 AND ID_ZAPISU = :id LIMIT 1");
    case ZalNumerKsiegi:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE COALESCE(NR_ZAPISU_KSIEGI, 0) > 0 AND ID = :id");
    case ZalZapisSrodka:
        // Some entry's id once the asset tables name the id, as the callers
        // expect: they test it for non-zero only.
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE EXISTS (SELECT 1 FROM RV_ST_OPERACJA o"
                              " WHERE o.ID_ZAPISU = :id OR o.ID_ZAPISU_NODL = :id)"
                              " OR EXISTS (SELECT 1 FROM RV_ST_WYDATEK w WHERE w.ID_ZAPISU = :id) LIMIT 1");
    case ZalRejestrSrodka:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID IN (SELECT ID_ZAPISU FROM RV_ST_OPERACJA"
                              " WHERE ID_SRODKA = :id UNION SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA = :id)"
                              " AND COALESCE(ID_REJESTRU_VAT, 0) > 0 LIMIT 1");
    case ZalBit6Statusu:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID = :id AND RV_GetBit(STATUS, 6) = 1");
    case ZalTypVATZdarzenia:
        return QStringLiteral("SELECT ID FROM RV_ZDARZENIE_GOSPODARCZE WHERE ID = :id AND TYP_VAT > 0");
    case ZalAmortyzacjaSrodka:
        return QStringLiteral("SELECT ID FROM RV_ST_OPERACJA WHERE RODZAJ = 3 AND ID_SRODKA = :id LIMIT 1");
    case ZalPodlegaRozliczeniu:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE COALESCE(NIE_ROZLICZAJ, 0) = 0 AND ID = :id");
    case ZalWBuforze:
        return QStringLiteral("SELECT ID_FIRMY AS ID FROM RV_ZAPIS WHERE ID_FIRMY < 0 AND ID = :id");
    case ZalKorektaUEK:
        // The field keeps the referred declaration's id as text.
        return QStringLiteral("SELECT ID_DEKLARACJI AS ID FROM RV_ZAPIS_DEKLARACJI WHERE ID_POLA = 'UEKdoUEK'"
                              " AND WARTOSC = :tekst LIMIT 1");
    case ZalPodzapisy:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = :id LIMIT 1");
    case ZalRodzic:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID = (SELECT IDDOKUMENTUNADRZEDNEGO FROM RV_ZAPIS"
                              " WHERE ID = :id)");
    case ZalDokumentRozliczajacy:
        // The settlements of the entry, or of its parent for a VAT position
        // (parent 0 reads as none); the earliest first, an undated document
        // before the dated ones.
        return QStringLiteral("SELECT f.ID_DOKUMENTU_FINANSOWEGO AS ID FROM RV_ZAPIS z"
                              " JOIN RV_ZAPIS k ON k.ID = COALESCE(NULLIF(z.IDDOKUMENTUNADRZEDNEGO, 0), z.ID)"
                              " JOIN RV_ROZRACHUNEK r ON r.ID_ZAPISU = k.ID"
                              " JOIN RV_DOKUMENT_FINANSOWY f ON r.ID_DOKUMENTU_FINANSOWEGO = f.ID_DOKUMENTU_FINANSOWEGO"
                              " WHERE z.ID = :id AND (r.MP90 = 0 OR r.MP90 IS NULL)"
                              " ORDER BY CASE WHEN f.DATA IS NULL THEN 0 ELSE 1 END, f.DATA,"
                              " f.ID_DOKUMENTU_FINANSOWEGO LIMIT 1");
    case ZalSamochodFirmy:
        return QStringLiteral("SELECT ID FROM RV_SAMOCHOD WHERE ID_FIRMY = :id LIMIT 1");
    case ZalSamochodyZapisu:
        return QStringLiteral("SELECT (CASE WHEN EXISTS (SELECT 1 FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = :id"
                              " AND ID_SAMOCHODU > 0) THEN 1 ELSE 0 END)"
                              " + (CASE WHEN EXISTS (SELECT 1 FROM RV_ZAPIS WHERE ID = :id AND ID_SAMOCHODU > 0)"
                              " THEN 1 ELSE 0 END) AS ID");
    case ZalKorekta89a:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDVAT150 <> 0 AND IDVAT150 = :id LIMIT 1");
    default:
        return {};
    }
}


QString zapytanieZaleznosciZbioru(int rodzaj, const QString& L)
{
    switch (rodzaj) {
    case ZalRozliczenieDokumentem:
        return QStringLiteral("SELECT ID FROM RV_ROZRACHUNEK WHERE ID_ZAPISU <> 0 AND MP90 = 0 AND ID_ZAPISU IN ")
               + L + QStringLiteral(" LIMIT 1");
    case ZalRozliczenieSrodka:
        return QStringLiteral("SELECT ID FROM RV_ROZRACHUNEK WHERE ID_ZAPISU <> 0 AND ID_ZAPISU IN"
                              " (SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA IN ")
               + L + QStringLiteral(" UNION ALL SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA IN ") + L
               + QStringLiteral(") LIMIT 1");
    case ZalZapisSrodka:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE EXISTS (SELECT 1 FROM RV_ST_OPERACJA o"
                              " WHERE o.ID_ZAPISU IN ")
               + L + QStringLiteral(" OR o.ID_ZAPISU_NODL IN ") + L
               + QStringLiteral(") OR EXISTS (SELECT 1 FROM RV_ST_WYDATEK w WHERE w.ID_ZAPISU IN ") + L
               + QStringLiteral(") LIMIT 1");
    case ZalRejestrSrodka:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID IN (SELECT ID_ZAPISU FROM RV_ST_OPERACJA"
                              " WHERE ID_SRODKA IN ")
               + L + QStringLiteral(" UNION SELECT ID_ZAPISU_NODL FROM RV_ST_OPERACJA WHERE ID_SRODKA IN ") + L
               + QStringLiteral(" UNION SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA IN ") + L
               + QStringLiteral(") AND COALESCE(ID_REJESTRU_VAT, 0) > 0 LIMIT 1");
    case ZalBit6Statusu:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID IN ") + L
               + QStringLiteral(" AND RV_GetBit(STATUS, 6) = 1 LIMIT 1");
    case ZalPodzapisy:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO IN ") + L
               + QStringLiteral(" LIMIT 1");
    case ZalRodzic:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID IN (SELECT IDDOKUMENTUNADRZEDNEGO FROM RV_ZAPIS"
                              " WHERE ID IN ")
               + L + QStringLiteral(") LIMIT 1");
    case ZalKorekta89a:
        return QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDVAT150 <> 0 AND IDVAT150 IN ") + L
               + QStringLiteral(" LIMIT 1");
    default:
        return {};
    }
}

// One row at most: read in one piece, not through a server cursor, and
// planned for the entry asked about (a plan kept for any entry walks the
// book's key to the first match: "has a correction" took 0.2 s for 0.15 ms).
int pierwszeId(qx::db::Connection& c, const QString& sql, const QVariantMap& wartosci)
{
    Params p(wartosci);
    p.bounded = true;
    p.valuesChoosePlan = true;
    auto r = c.exec(sql, p);
    return r.eof() ? 0 : r.value(0).toInt();
}

} // namespace

int SprawdzZaleznoscZapisu(qx::db::Connection& c, int rodzaj, int id)
{
    const QString sql = zapytanieZaleznosci(rodzaj);
    if (sql.isEmpty())
        return 0;
    const QVariantMap p = rodzaj == ZalKorektaUEK ? QVariantMap{{QStringLiteral("tekst"), QString::number(id)}}
                                                  : QVariantMap{{QStringLiteral("id"), id}};
    return pierwszeId(c, sql, p);
}

int SprawdzZaleznosciZapisow(qx::db::Connection& c, int rodzaj, const QList<int>& ids)
{
    const QString sql = zapytanieZaleznosciZbioru(rodzaj, qx::db::ZbiorIdentyfikatorow(c.engine(), QStringLiteral(":zbior")));
    if (sql.isEmpty() || ids.isEmpty())
        return 0;
    return pierwszeId(c, sql, {{QStringLiteral("zbior"), qx::db::WartoscZbioru(c.engine(), ids)}});
}

void PrzeniesPowiazaniaZapisu(qx::db::Connection& c, int rodzaj, int z, int na)
{
    const QVariantMap p{{QStringLiteral("z"), z}, {QStringLiteral("na"), na}};
    if (rodzaj == 1) {
        c.exec(QStringLiteral("UPDATE RV_ZAPIS SET IDFRYKONCOWEJ = :na WHERE IDFRYKONCOWEJ = :z"), Params(p));
        return;
    }
    if (rodzaj != 2)
        throw std::invalid_argument("unknown kind of link transfer");
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("UPDATE RV_ROZRACHUNEK SET ID_ZAPISU = :na WHERE ID_ZAPISU = :z"), Params(p));
    c.exec(QStringLiteral("UPDATE RV_ZAPIS SET NIE_ROZLICZAJ = 1 WHERE ID = :z"), Params(p));
    c.exec(QStringLiteral("UPDATE RV_ZAPIS SET NIE_ROZLICZAJ = 0 WHERE ID = :na"), Params(p));
    t.commit();
}

} // namespace qx::book
