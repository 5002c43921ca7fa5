// SPDX-License-Identifier: GPL-3.0-or-later
// Remarks and units of measure: the remark card's checks in their order, the
// acronym's named unique key, ids from the database never given twice.
#include "core/messages/emess_out.h"
#include "dictionaries/remarks_checks.h"
#include "platform/db/error.h"
#include "support/program_database.h"

namespace qx::test {
namespace {

using qx::db::Params;

class Remarks : public ProgramDatabaseTest {
protected:
    QString sprawdz(const QString& a, const QString& t, const QString& wczytany, bool dodawanie)
    {
        try {
            qx::dictionaries::SprawdzUwage(edit(), a, t, wczytany, dodawanie);
            return {};
        } catch (const qx::EMessOut& e) {
            return e.message();
        }
    }
    int wstaw(const QString& sql, const QVariantList& p)
    {
        auto r = edit().exec(sql, Params(p));
        return r.value(0).toInt();
    }
};

TEST_P(Remarks, CardChecksInTheirOrder)
{
    edit().exec(QStringLiteral("INSERT INTO RV_UWAGI (Akronim, Tekst) VALUES ('fv', 'Faktura VAT')"));
    struct Przypadek {
        QString akronim, tekst, wczytany;
        bool dodawanie;
        QString wynik;
    } przypadki[] = {
        {QString(), QStringLiteral("*x"), QString(), true, QStringLiteral("Podaj akronim uwagi")},
        {QStringLiteral("*a"), QStringLiteral("*x"), QString(), true,
         QStringLiteral("Akronim uwagi nie może zaczynać się od znaku '*'")},
        {QStringLiteral("a"), QStringLiteral("*x"), QString(), true,
         QStringLiteral("Tekst uwagi nie może zaczynać się od znaku '*'")},
        {QStringLiteral("a"), QString(), QString(), true, QString()},   // an empty text passes
        {QStringLiteral("fv"), QStringLiteral("t"), QString(), true,
         QStringLiteral("Uwaga o takim akronimie została już wpisana")},
        {QStringLiteral("fv"), QStringLiteral("t"), QStringLiteral("fv"), false, QString()},   // unchanged: no look-up
        {QStringLiteral("fv"), QStringLiteral("t"), QStringLiteral("kp"), false,
         QStringLiteral("Uwaga o takim akronimie została już wpisana")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(sprawdz(p.akronim, p.tekst, p.wczytany, p.dodawanie), p.wynik) << p.akronim.toStdString();
}

TEST_P(Remarks, AcronymIsUniqueByItsNamedKey)
{
    edit().exec(QStringLiteral("INSERT INTO RV_UWAGI (Akronim, Tekst) VALUES ('fv', 'a')"));
    try {
        edit().exec(QStringLiteral("INSERT INTO RV_UWAGI (Akronim, Tekst) VALUES ('fv', 'b')"));
        ADD_FAILURE() << "drugi akronim przyjęty";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::DuplicateKey);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("AK_RV_UWAGI_AKRONIM"), Qt::CaseInsensitive))
            << e.what();
    }
}

TEST_P(Remarks, InsertsReturnTheirIdsAndADeletedNewestIdStaysUsed)
{
    const int a = wstaw(QStringLiteral("insert into RV_jednostka_miary (nazwa) values (?) returning id"), {QStringLiteral("kg")});
    const int b = wstaw(QStringLiteral("insert into RV_jednostka_miary (nazwa) values (?) returning id"), {QStringLiteral("szt")});
    EXPECT_GT(b, a);
    edit().exec(QStringLiteral("delete from RV_jednostka_miary where id = ?"), Params({b}));
    const int c = wstaw(QStringLiteral("insert into RV_jednostka_miary (nazwa) values (?) returning id"), {QStringLiteral("m")});
    EXPECT_GT(c, b);
    const int u = wstaw(QStringLiteral("insert into RV_UWAGI (Akronim, Tekst) values (?, ?) returning ID"),
                        {QStringLiteral("x"), QString()});
    EXPECT_EQ(edit().exec(QStringLiteral("select Akronim from RV_UWAGI where ID = ?"), Params({u})).value(0).toString(),
              QStringLiteral("x"));
}

INSTANTIATE_TEST_SUITE_P(Db, Remarks, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
