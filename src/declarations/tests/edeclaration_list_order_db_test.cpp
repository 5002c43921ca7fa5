// SPDX-License-Identifier: GPL-3.0-or-later
// The e-declarations list's order served by an index, on each engine: the
// order by taxpayer and template as the list showed it, the template's name
// and mark the declaration keeps following every change, a page that never
// reads the XML and needs no sort and reads no message to count them,
// and an older database's declarations keeping their XML and receipt
// through the upgrade.
#include "core/data/data_module.h"
#include "declaration_upgrade.h"
#include "declarations/edeclaration_list.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "schema/schema.h"

namespace qx::test {
namespace edeclaration_list_order_db_test {
namespace {

using qx::db::Engine;
using qx::db::Params;

const char* const kWzorce = "INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, CZYEDEKLARACJA) VALUES "
                            "(60, 3, 'VAT-7(14)', 1), (62, 41, 'ZAP-3', 1), (61, 1, 'PIT-5', 0)";

QString deklaracja(int id, int wzorzec, const char* podatnik)
{
    return QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, PODATNIK, "
                          "NAZWA, STATUS_KOD, E_DEKLARACJA, UPO) VALUES (%1, %2, 5, 1, '%3', 'opis', 901, "
                          "'<Deklaracja nr=\"%1\"/>', '<UPO nr=\"%1\"/>')")
        .arg(id)
        .arg(wzorzec)
        .arg(QLatin1String(podatnik));
}

class EDeclarationListOrder : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        exec(QLatin1String(kWzorce));
        // Owners renamed after saving: the list shows the name the
        // declaration was saved with, so the renames move nothing.
        const std::tuple<int, int, const char*> wiersze[] = {
            {1, 60, "Nowak Anna"}, {2, 62, "Kowalski Jan"}, {3, 60, "Kowalski Jan"}, {4, 61, "Adamski Piotr"},
            {5, 62, "Nowak Anna"}, {6, 60, "Nowak Anna"},   {7, 62, "Baran Ewa"},    {8, 60, "Baran Ewa"}};
        for (const auto& [id, wzorzec, podatnik] : wiersze)
            exec(deklaracja(id, wzorzec, podatnik));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Zięba', 'Anna')"));
        exec(QStringLiteral("UPDATE RV_UDZIALOWIEC SET NAZWISKO = 'Abacki' WHERE ID = 5"));
    }
    void przygotuj(qx::TQXADODataSet& ds)
    {
        ds.Connection = &dm->BrowseConnection;
        ds.SqlSource = qx::declarations::ZrodloListyEDeklaracji();
        ds.SqlMainID = QStringLiteral("id");
        ds.SqlOrder = QStringLiteral("Podatnik, Wzorzec");
    }
    // The list's rows "id template" as the grid pages them, two at a time.
    QStringList lista()
    {
        qx::TQXADODataSet ds;
        przygotuj(ds);
        qx::BrowseModel m(ds, nullptr, 2, 2);
        m.Open();
        m.CountRows();
        const int id = m.ColumnIndex(QStringLiteral("id"));
        const int wzorzec = m.ColumnIndex(QStringLiteral("Wzorzec"));
        QStringList w;
        for (int i = 0; i < m.rowCount(); ++i) {
            const QVariantList v = m.RowValues(i);
            w << v.value(id).toString() + u' ' + v.value(wzorzec).toString();
        }
        return w;
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    // The plan of the list's first page. PostgreSQL is told sorting and
    // whole-table scans are dear, so a small table shows what the indexes
    // can serve rather than what is cheapest for eight rows.
    QString planStrony(const qx::BrowseModel& m)
    {
        const bool sqlite = c().engine() == Engine::SQLite;
        if (!sqlite)
            for (const char* s : {"SET enable_sort = off", "SET enable_seqscan = off"})
                c().exec(QLatin1String(s));
        Params parametry = m.CurrentParams();
        parametry.bounded = true;
        QStringList plan;
        for (auto r = c().exec((sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN "))
                                   + m.CurrentSQL() + QStringLiteral(" limit 101"),
                               parametry);
             !r.eof(); r.next())
            plan << r.value(sqlite ? 3 : 0).toString();
        if (!sqlite)
            for (const char* s : {"RESET enable_sort", "RESET enable_seqscan"})
                c().exec(QLatin1String(s));
        return plan.join(u'\n');
    }
};

TEST_P(EDeclarationListOrder, PagesFollowTaxpayerThenTemplateThroughRenames)
{
    EXPECT_EQ(lista(), (QStringList{"8 VAT-7(14)", "7 ZAP-3", "3 VAT-7(14)", "2 ZAP-3", "1 VAT-7(14)",
                                    "6 VAT-7(14)", "5 ZAP-3"}));
    // The template renamed: its declarations take the new name and place.
    exec(QStringLiteral("UPDATE RV_WZORZEC_DEKLARACJI SET NAZWA = 'ZZ VAT-7' WHERE ID = 60"));
    EXPECT_EQ(lista(), (QStringList{"7 ZAP-3", "8 ZZ VAT-7", "2 ZAP-3", "3 ZZ VAT-7", "5 ZAP-3", "1 ZZ VAT-7",
                                    "6 ZZ VAT-7"}));
}

struct Zmiana {
    const char* nazwa;
    const char* sql;
    const char* oczekiwane;   // "id template" of declarations 1, 2, 3 and 9 in the list, by id
};

TEST_P(EDeclarationListOrder, KeptTemplateFollowsEveryChange)
{
    const Zmiana zmiany[] = {
        {"a new declaration", "", "1 VAT-7(14)|2 ZAP-3|3 VAT-7(14)"},
        {"its template changed", "UPDATE RV_DEKLARACJA SET ID_WZORCA = 62 WHERE ID = 1", "1 ZAP-3|2 ZAP-3|3 VAT-7(14)"},
        {"moved to a paper template", "UPDATE RV_DEKLARACJA SET ID_WZORCA = 61 WHERE ID = 1", "2 ZAP-3|3 VAT-7(14)"},
        {"the template made electronic", "UPDATE RV_WZORZEC_DEKLARACJI SET CZYEDEKLARACJA = 1 WHERE ID = 61",
         "1 PIT-5|2 ZAP-3|3 VAT-7(14)"},
        {"the template made paper", "UPDATE RV_WZORZEC_DEKLARACJI SET CZYEDEKLARACJA = 0 WHERE ID = 62",
         "1 PIT-5|3 VAT-7(14)"},
        {"the template's number changed", "UPDATE RV_WZORZEC_DEKLARACJI SET ID = 64 WHERE ID = 61", "3 VAT-7(14)"},
        {"the template deleted", "DELETE FROM RV_WZORZEC_DEKLARACJI WHERE ID = 60", ""},
        {"a declaration before its template", "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, PODATNIK) VALUES (9, 66, 'X')",
         ""},
        {"the template added", "INSERT INTO RV_WZORZEC_DEKLARACJI (ID, NAZWA, CZYEDEKLARACJA) VALUES (66, 'NIP-3', 1)",
         "9 NIP-3"},
    };
    for (const Zmiana& z : zmiany) {
        if (*z.sql != '\0')
            exec(QString::fromUtf8(z.sql));
        QStringList w;
        for (auto r = c().exec(QStringLiteral("SELECT id, Wzorzec FROM RV_V_ZESTAWIENIE_EDEKLARACJI WHERE id IN "
                                              "(1, 2, 3, 9) ORDER BY id"));
             !r.eof(); r.next())
            w << r.value(0).toString() + u' ' + r.value(1).toString();
        EXPECT_EQ(w.join(u'|'), QString::fromUtf8(z.oczekiwane)) << z.nazwa;
    }
}

TEST_P(EDeclarationListOrder, PageNeedsNoSortAndNeverReadsTheXml)
{
    qx::TQXADODataSet ds;
    przygotuj(ds);
    qx::BrowseModel m(ds);
    m.Open();
    const QString sql = m.CurrentSQL() + QStringLiteral(" limit 101");
    const bool sqlite = c().engine() == Engine::SQLite;
    const QString widok = scalar(sqlite ? QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                                         "'RV_V_ZESTAWIENIE_EDEKLARACJI'")
                                        : QStringLiteral("SELECT pg_get_viewdef('rv_v_zestawienie_edeklaracji')"))
                              .toString();
    ASSERT_FALSE(widok.isEmpty());
    for (const QString& tekst : {sql, widok}) {
        EXPECT_FALSE(tekst.contains(QStringLiteral("E_DEKLARACJA"), Qt::CaseInsensitive)) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("UPO"), Qt::CaseInsensitive)) << tekst.toStdString();
    }
    // The plan: the list's index gives the order, nothing sorts the rows.
    const QString tekst = planStrony(m);
    EXPECT_TRUE(tekst.contains(QStringLiteral("IX_RV_DEKLARACJA_LISTA_E"), Qt::CaseInsensitive)) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("TEMP B-TREE"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Sort"))) << tekst.toStdString();
}

TEST_P(EDeclarationListOrder, MessageCountsReadNoMessages)
{
    exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ, Nazwa) VALUES (8, 'W', 'A'), (8, 'E', 'B'), "
                        "(8, 'W', 'C'), (7, 'V', 'A'), (3, 'I', 'A')"));
    qx::TQXADODataSet ds;
    przygotuj(ds);
    qx::BrowseModel m(ds);
    m.Open();
    // The declaration keeps its four counts: the page reads them from its
    // own row and never the messages, by any index.
    const QString tekst = planStrony(m);
    EXPECT_TRUE(tekst.contains(QStringLiteral("IX_RV_DEKLARACJA_LISTA_E"), Qt::CaseInsensitive)) << tekst.toStdString();
    for (const char* slowo : {"KOMUNIKATY", "SUBQUERY", "SubPlan"})
        EXPECT_FALSE(tekst.contains(QLatin1String(slowo), Qt::CaseInsensitive)) << tekst.toStdString();
    QStringList liczby;
    for (int i = 0; i < 3; ++i) {
        const QVariantList v = m.RowValues(i);
        QString w = v.value(m.ColumnIndex(QStringLiteral("id"))).toString() + u':';
        for (const char* k : {"Inf", "Ostrz", "Bledy", "BledyED"})
            w += u' ' + v.value(m.ColumnIndex(QLatin1String(k))).toString();
        liczby << w;
    }
    EXPECT_EQ(liczby, (QStringList{"8: 0 2 1 0", "7: 0 0 0 1", "3: 1 0 0 0"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationListOrder, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

// A database of the steps before the list's keys: its declarations keep
// every value through the upgrade, and the rebuilt table its indexes and
// what the list needs.
class EDeclarationListUpgrade : public DeclarationUpgradeTest {
protected:
    void SetUp() override { database_ = createProgramDatabase(GetParam(), 1073); }
};

TEST_P(EDeclarationListUpgrade, DeclarationsKeepTheirXmlAndReceipt)
{
    const QString xml = QStringLiteral("<Deklaracja>") + QString(30000, u'ż') + QStringLiteral("</Deklaracja>");
    edit().exec(QLatin1String(kWzorce));
    edit().exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, PODATNIK, KOMENTARZ, EXTRA, UPO, "
                               "E_DEKLARACJA, E_DEKLARACJA_SGN, STATUS_KOD, MIESIAC_ROK) VALUES "
                               "(1, 60, 'Nowak Anna', 'k', 'e', '<UPO/>', ?, 'podpis', 200, '2024-01-01'), "
                               "(2, 61, 'Baran Ewa', NULL, NULL, NULL, NULL, NULL, 901, '2024-02-01')"),
                Params(QVariantList{xml}));
    const QStringList przed = indeksy();
    qx::schema::upgrade(db());

    auto r = edit().exec(QStringLiteral("SELECT E_DEKLARACJA, UPO, E_DEKLARACJA_SGN, KOMENTARZ, EXTRA, PODATNIK, "
                                        "STATUS_KOD, MIESIAC_ROK, WZORZEC_LISTY FROM RV_DEKLARACJA WHERE ID = 1"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), xml);
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("<UPO/>"));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("podpis"));
    EXPECT_EQ(r.value(3).toString() + r.value(4).toString(), QStringLiteral("ke"));
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("Nowak Anna"));
    EXPECT_EQ(r.value(6).toInt(), 200);
    EXPECT_EQ(r.value(7).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(r.value(8).toString(), QStringLiteral("VAT-7(14)"));
    EXPECT_EQ(nazwy(QStringLiteral("SELECT id FROM RV_V_ZESTAWIENIE_EDEKLARACJI")), QStringList{"1"});
    // The other view over the table reads it as before.
    EXPECT_EQ(nazwy(QStringLiteral("SELECT ID FROM RV_D_PRZEGLADARKA ORDER BY ID")), (QStringList{"1", "2"}));

    QStringList po = indeksy();
    EXPECT_TRUE(po.removeOne(QStringLiteral("IX_RV_DEKLARACJA_LISTA_E")));
    EXPECT_EQ(po, przed);
    if (edit().engine() == Engine::SQLite) {
        // The large columns stand last; the triggers came back with the table.
        const QStringList kolumny = nazwy(QStringLiteral("SELECT name FROM pragma_table_info('RV_DEKLARACJA')"));
        EXPECT_EQ(kolumny.mid(kolumny.size() - 5),
                  (QStringList{"KOMENTARZ", "EXTRA", "UPO", "E_DEKLARACJA", "E_DEKLARACJA_SGN"}));
        EXPECT_EQ(nazwy(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = "
                                       "'RV_DEKLARACJA' ORDER BY name")),
                  (QStringList{"TR_DEKLARACJA_KOMUNIKATY_INS", "TR_DEKLARACJA_WZORZEC_INS",
                               "TR_DEKLARACJA_WZORZEC_UPD"}));
    }
    edit().exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA) VALUES (3, 62)"));
    EXPECT_EQ(nazwy(QStringLiteral("SELECT Wzorzec FROM RV_V_ZESTAWIENIE_EDEKLARACJI WHERE id = 3")),
              QStringList{"ZAP-3"});
}

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationListUpgrade, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace edeclaration_list_order_db_test
} // namespace qx::test
