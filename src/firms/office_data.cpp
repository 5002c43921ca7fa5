// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/office_data.h"
#include "dictionaries/address_card.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::firms {

// Keeps the copies of an office address that firms hold in ADRESY_FIRMY in step with their source
// row in RV_ADRES_BIURA, and supplies the SQL texts for the office card and the address picking
// list. One column table, KolumnyKopii, drives the copying: WartosciKopii reads the source row
// through it into a map of bind values, and the update and the insert build their column lists
// from the same table. A copy is recognised by TYP_ADRESU 'R' together with the source id in
// ID_URZEDU_SKARBOWEGO. No function here opens a transaction, so several calls stand or fall
// together only inside the caller's.
const QString ZrodloAdresowBiura = QStringLiteral(
    "select ID, DATA_OD, DATA_DO, MIASTO, ULICA, NR_DOMU, NR_LOKALU, SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA "
    "from RV_ADRES_BIURA");

// Touches row 1 alone, which the schema step below inserts; without that row it would change
// nothing and raise no error.
const QString AktualizacjaDanychBiura =
    QStringLiteral("update RV_BIURO set NIP = :NIP, NAZWA = :Nazwa where ID = 1");

namespace {

// The columns a copy takes from the office address: (ADRESY_FIRMY column,
// RV_ADRES_BIURA column).
const QList<QPair<QString, QString>>& KolumnyKopii()
{
    // Order matters at the end: WartosciKopii takes the start date from the last entry but one, so
    // a new pair belongs above the two date pairs.
    static const QList<QPair<QString, QString>> k{
        {QStringLiteral("SYM_KRAJU"), QStringLiteral("SYM_KRAJU")},
        {QStringLiteral("WOJEWODZTWO"), QStringLiteral("WOJEWODZTWO")},
        {QStringLiteral("POWIAT"), QStringLiteral("POWIAT")},
        {QStringLiteral("GMINA"), QStringLiteral("GMINA")},
        {QStringLiteral("MIEJSCOWOSC"), QStringLiteral("MIASTO")},
        {QStringLiteral("KOD_POCZTOWY"), QStringLiteral("KOD_POCZTOWY")},
        {QStringLiteral("POCZTA"), QStringLiteral("POCZTA")},
        {QStringLiteral("ULICA"), QStringLiteral("ULICA")},
        {QStringLiteral("NR_DOMU"), QStringLiteral("NR_DOMU")},
        {QStringLiteral("NR_LOKALU"), QStringLiteral("NR_LOKALU")},
        {QStringLiteral("TELEFON"), QStringLiteral("TELEFON")},
        {QStringLiteral("FAKS"), QStringLiteral("FAX")},
        {QStringLiteral("E_MAIL"), QStringLiteral("EMAIL")},
        {QStringLiteral("RV_DATA_OD"), QStringLiteral("DATA_OD")},
        {QStringLiteral("RV_DATA_DO"), QStringLiteral("DATA_DO")},
    };
    return k;
}

// The office address's values under the copy's parameter names; none when
// the address does not exist.
std::optional<QVariantMap> WartosciKopii(qx::db::Connection& c, int idAdresu)
{
    QStringList kolumny;
    for (const auto& k : KolumnyKopii())
        kolumny << k.second;
    auto r = c.exec(QStringLiteral("select ") + kolumny.join(QStringLiteral(", "))
                        + QStringLiteral(" from RV_ADRES_BIURA where ID = :adres"),
                    QVariantMap{{QStringLiteral("adres"), idAdresu}});
    if (r.eof())
        return std::nullopt;
    // Values are read by position and stored under the copy's column name: i = 4 puts MIASTO under
    // MIEJSCOWOSC.
    QVariantMap w;
    for (int i = 0; i < KolumnyKopii().size(); ++i)
        w.insert(KolumnyKopii()[i].first, r.value(i));
    // With 15 pairs this is result column 13, the office address's DATA_OD.
    const QDate od = r.value(static_cast<int>(KolumnyKopii().size()) - 2).toDate();
    // The copy has a DATA_OD of its own beside RV_DATA_OD. It gets what DataOdAdresu makes of the
    // start date, or null when there is no valid one.
    w.insert(QStringLiteral("DATA_OD"), od.isValid() ? QVariant(DataOdAdresu(od)) : QVariant());
    w.insert(QStringLiteral("adres"), idAdresu);
    return w;
}

} // namespace

int AktualizujKopieAdresuBiura(qx::db::Connection& c, int idAdresu)
{
    const auto w = WartosciKopii(c, idAdresu);
    if (!w)
        return 0;
    QStringList ustaw;
    for (const auto& k : KolumnyKopii())
        ustaw << k.first + QStringLiteral(" = :") + k.first;
    // Added by hand because DATA_OD is not among the pairs of KolumnyKopii.
    ustaw << QStringLiteral("DATA_OD = :DATA_OD");
    // The type condition keeps out addresses of other kinds whose ID_URZEDU_SKARBOWEGO happens to
    // hold the same number.
    return static_cast<int>(
        c.exec(QStringLiteral("update ADRESY_FIRMY set ") + ustaw.join(QStringLiteral(", "))
                   + QStringLiteral(" where TYP_ADRESU = 'R' and ID_URZEDU_SKARBOWEGO = :adres"),
               *w)
            .rowsAffected());
}

// Needs only the id and never reads the office row, so it also works once that row is gone, when
// AktualizujKopieAdresuBiura would return 0.
int UsunKopieAdresuBiura(qx::db::Connection& c, int idAdresu)
{
    return static_cast<int>(c.exec(QStringLiteral("delete from ADRESY_FIRMY where TYP_ADRESU = 'R' "
                                                  "and ID_URZEDU_SKARBOWEGO = :adres"),
                                   QVariantMap{{QStringLiteral("adres"), idAdresu}})
                                .rowsAffected());
}

int DodajAdresBiuraDoFirm(qx::db::Connection& c, int idAdresu, const QList<int>& firmy)
{
    auto w = WartosciKopii(c, idAdresu);
    if (!w || firmy.isEmpty())
        return 0;
    QStringList kolumny{QStringLiteral("ID_FIRMY"), QStringLiteral("DATA_OD")};
    for (const auto& k : KolumnyKopii())
        kolumny << k.first;
    // Placeholders come from the same list as the columns, so both stay in the same order and
    // match the keys of the value map.
    QStringList wartosci;
    for (const QString& k : kolumny)
        wartosci << u':' + k;
    const QString wstaw = QStringLiteral("insert into ADRESY_FIRMY (") + kolumny.join(QStringLiteral(", "))
                          + QStringLiteral(", TYP_ADRESU, ID_URZEDU_SKARBOWEGO) values (")
                          + wartosci.join(QStringLiteral(", ")) + QStringLiteral(", 'R', :adres)");
    int dodane = 0;
    // The check runs anew before each insert, so a firm listed twice still gets one copy: for
    // firms 4, 7, 4 with 7 already holding one, the result is 1.
    for (int firma : firmy) {
        const bool ma = !c.exec(QStringLiteral("select 1 from ADRESY_FIRMY where ID_FIRMY = :firma "
                                               "and TYP_ADRESU = 'R' and ID_URZEDU_SKARBOWEGO = :adres"),
                                QVariantMap{{QStringLiteral("firma"), firma}, {QStringLiteral("adres"), idAdresu}})
                             .eof();
        if (ma)
            continue;
        // Replaces the previous firm's id in the map; the other values are shared by all the
        // copies.
        w->insert(QStringLiteral("ID_FIRMY"), firma);
        c.exec(wstaw, *w);
        ++dodane;
    }
    return dodane;
}

QString ZrodloWyboruAdresuBiura(int rodzajAdresu)
{
    // The aliases give both variants the same column names in the same order, so one grid can show
    // either.
    if (rodzajAdresu == -1)
        return QStringLiteral("select ID_ADRESY_FIRMY as ID, RV_DATA_OD as DATA_OD, RV_DATA_DO as DATA_DO, "
                              "WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC as MIASTO, ULICA, NR_DOMU, NR_LOKALU, "
                              "KOD_POCZTOWY from ADRESY_FIRMY");
    return QStringLiteral("select ID, DATA_OD, DATA_DO, WOJEWODZTWO, POWIAT, GMINA, MIASTO, ULICA, NR_DOMU, "
                          "NR_LOKALU, KOD_POCZTOWY from RV_ADRES_BIURA");
}

QString FiltrWyboruAdresuBiura(int rodzajAdresu)
{
    // A bare condition without "where"; it fits only the source text returned for the same
    // rodzajAdresu, and :firma occurs in the -1 case alone.
    return rodzajAdresu == -1 ? QStringLiteral("ID_FIRMY = :firma and TYP_ADRESU = 'S'") : QString();
}

void registerOfficeDataSchemaSteps()
{
    // A repeated call adds no second step 431.
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::StepRegistry::instance().add(
            {431, QStringLiteral("Dane biura rachunkowego"),
             QStringLiteral("CREATE TABLE RV_BIURO ("
                            " ID INTEGER PRIMARY KEY,"
                            " NIP VARCHAR(20),"
                            " NAZWA VARCHAR(200));"
                            "INSERT INTO RV_BIURO (ID, NIP, NAZWA) VALUES (1, '', '');"
                            "CREATE INDEX IX_ADRESY_FIRMY_KOPIA ON ADRESY_FIRMY (ID_URZEDU_SKARBOWEGO, TYP_ADRESU)"),
             {}, {}, {}});
    });
}

} // namespace qx::firms
