// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/xml/command_xml.h"

#include "core/data/data_module.h"
#include "platform/db/procedures.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace qx::test {
namespace {

// A procedure of the kind the SMS list calls: a nested answer built in C++
// and returned as XML text, one level per owner with its liabilities.
qx::db::Result nestedProcedure(qx::db::Connection& c, const QVariantList& args)
{
    // The document is built as a DOM tree, so the special characters in the names are escaped when
    // it is serialised and need no care here.
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("ROOT"));
    doc.appendChild(root);
    QDomElement owner;
    // No owner in the fixture has the number -1, so the first row read always opens a new U
    // element.
    qint64 last = -1;
    // Grouping relies on the order by wlasciciel: a U is opened whenever the owner differs from
    // the row before, so unsorted rows would give one owner several U elements. args.value(0)
    // yields an invalid QVariant when no argument was passed, where args[0] would go out of
    // bounds.
    for (auto r = c.exec(QStringLiteral("select wlasciciel, nazwa, kwota from xml_rows where kwota >= :od "
                                        "order by wlasciciel, id"),
                         QVariantMap{{QStringLiteral("od"), args.value(0)}});
         !r.eof(); r.next()) {
        // With the fixture's owners 10, 10, 20 this is true for the first and third row; the
        // second row hangs its Z under the U already open.
        if (r.value(0).toLongLong() != last) {
            last = r.value(0).toLongLong();
            owner = doc.createElement(QStringLiteral("U"));
            owner.setAttribute(QStringLiteral("Nazwa"), QStringLiteral("Właściciel %1").arg(last));
            // A QDomElement is a handle to a shared node, so the Z elements appended to owner
            // later still land in the document.
            root.appendChild(owner);
        }
        QDomElement z = doc.createElement(QStringLiteral("Z"));
        // A NULL nazwa becomes an empty string here, so the attribute is written as empty rather
        // than left out.
        z.setAttribute(QStringLiteral("Nazwa"), r.value(1).toString());
        z.setAttribute(QStringLiteral("Kwota_Aktualna"), r.value(2).toString());
        owner.appendChild(z);
    }
    return XmlResult(doc);
}

// The document with each element's attributes in name order (the DOM keeps
// no order of attributes).
QString canonical(const QDomElement& e)
{
    // Turns the tree into comparable text by recursion over elements and attributes. Text nodes
    // and comments are ignored, and values are written unescaped, which is why the expected
    // strings contain a bare <&>.
    QStringList attributes;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr a = map.item(i).toAttr();
        attributes << a.name() + QStringLiteral("=") + a.value();
    }
    // The sort goes by character code, so capitals come first: Ilość_x0020_sztuk stands before
    // data.
    attributes.sort();
    // The space after the tag name is written even without attributes, hence "<ROOT >" in the
    // expected texts.
    QString text = u'<' + e.tagName() + u' ' + attributes.join(u'|') + u'>';
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        text += canonical(c);
    return text + QStringLiteral("</>");
}
QString canonical(const QDomDocument& d)
{
    return canonical(d.documentElement());
}

// Gives every test a data module attached to the test database and a table of three rows. The rows
// are written through edit(), while the commands under test read through BrowseConnection.
class CommandXmlTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because db() and edit() used below come from it.
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        // The deleter does nothing because the database belongs to the base fixture; with the
        // default one the last shared_ptr would delete an object it does not own.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_XmlZobowiazania"), nestedProcedure);
        // The last column has a space and Polish letters in its name, so it needs quotes in SQL
        // and an escape in the XML attribute name.
        edit().exec(QStringLiteral("create table xml_rows (id integer primary key, wlasciciel integer, "
                                   "nazwa varchar(40), kwota bigint, data date, \"Ilość sztuk\" integer)"));
        insert(1, 10, QStringLiteral("Zażółć <&> \"gęślą\""), 1500, QDate(2013, 3, 5), 4);
        // This row has NULL in nazwa, data and the quantity column, to show which attributes
        // disappear.
        insert(2, 10, QVariant(), -200, QVariant(), QVariant());
        insert(3, 20, QStringLiteral("Trzeci"), 0, QDate(2020, 1, 31), 1);
    }
    void TearDown() override
    {
        // The module holds a non-owning pointer to the database, so it must go before the base
        // tears the database down.
        dm.reset();
        DatabaseTest::TearDown();
    }
    // An untyped null QVariant passed by a test is replaced with a null of the column's own type,
    // so that the bound parameter still tells the engine what it is.
    void insert(int id, int owner, const QVariant& nazwa, qint64 kwota, const QVariant& data, const QVariant& ile)
    {
        edit().exec(QStringLiteral("insert into xml_rows (id, wlasciciel, nazwa, kwota, data, \"Ilość sztuk\") "
                                   "values (:id, :w, :n, :k, :d, :i)"),
                    QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("w"), owner},
                                {QStringLiteral("n"), nazwa.isNull() ? QVariant(QMetaType(QMetaType::QString)) : nazwa},
                                {QStringLiteral("k"), kwota},
                                {QStringLiteral("d"), data.isNull() ? QVariant(QMetaType(QMetaType::QDate)) : data},
                                {QStringLiteral("i"), ile.isNull() ? QVariant(QMetaType(QMetaType::Int)) : ile}});
    }
    std::unique_ptr<TDataM> dm;
};

// The bound 2 lets rows 1 and 2 through, which is also the expected count. Row 2 keeps just id and
// kwota, as its other columns are NULL. In the quantity column's name the space turns into
// _x0020_, while ś and ć stay, being legal in XML names.
TEST_P(CommandXmlTest, RowsBecomeElementsWithTheColumnsAsAttributes)
{
    TADOCommandXML command(&dm->BrowseConnection);
    command.CommandText = QStringLiteral("select id, nazwa, kwota, data, \"Ilość sztuk\" from xml_rows "
                                         "where id <= :do order by id");
    command.AddParameter(QStringLiteral("do"), 2, QMetaType::Int);
    int affected = 0;
    const QDomDocument doc = command.ExecuteXML(affected, {});
    EXPECT_EQ(affected, 2);
    EXPECT_EQ(canonical(doc), QStringLiteral("<ROOT >"
                                             "<row Ilość_x0020_sztuk=4|data=2013-03-05|id=1|kwota=1500|"
                                             "nazwa=Zażółć <&> \"gęślą\"></>"
                                             "<row id=2|kwota=-200></>"
                                             "</>"));
    // Serialised and parsed again it is the same document.
    EXPECT_EQ(canonical(ParsujXML(doc.toString())), canonical(doc));
    // Executing must leave the command bound to the connection it was given.
    EXPECT_EQ(command.Connection, &dm->BrowseConnection);
}

TEST_P(CommandXmlTest, GivenValuesHoldForOneExecutionOnly)
{
    TADOCommandXML command(&dm->BrowseConnection);
    command.CommandText = QStringLiteral("select id from xml_rows where id >= :od and id <= :do order by id");
    // The stored values 1 and 3 cover the whole table, so a leftover value from an earlier call
    // would shorten the result of the call without values.
    command.AddParameter(QStringLiteral("od"), 1, QMetaType::Int);
    command.AddParameter(QStringLiteral("do"), 3, QMetaType::Int);
    // Joins the id attributes in document order, for example "2,3", so one comparison checks both
    // the rows and their sequence.
    auto ids = [](const QDomDocument& d) {
        QStringList out;
        for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            out << e.attribute(QStringLiteral("id"));
        return out.join(u',');
    };
    // One value replaces just the first parameter: :od becomes 2 and :do keeps its 3, which leaves
    // rows 2 and 3.
    EXPECT_EQ(ids(command.ExecuteXML({2})), QStringLiteral("2,3"));
    EXPECT_EQ(ids(command.ExecuteXML({3, 3})), QStringLiteral("3"));
    EXPECT_EQ(ids(command.ExecuteXML()), QStringLiteral("1,2,3"));
    // Three values for two parameters are refused instead of the surplus being dropped.
    EXPECT_THROW(command.ExecuteXML({1, 2, 3}), std::invalid_argument);
}

TEST_P(CommandXmlTest, AProcedureReturningXmlTextGivesItsNestedDocument)
{
    TADOCommandXML command(&dm->BrowseConnection);
    command.CommandText = QStringLiteral("exec QX_TEST_XmlZobowiazania :Od");
    // -1000 lies below the smallest kwota, -200, so all three rows reach the procedure's answer.
    command.AddParameter(QStringLiteral("Od"), -1000, QMetaType::LongLong);
    int affected = 0;
    const QDomDocument doc = command.ExecuteXML(affected, {});
    // The answer is XML text, so there is no meaningful row count and -1 is reported.
    EXPECT_EQ(affected, -1);
    // Unlike in the attribute form of plain rows, the NULL name shows up as an empty Nazwa,
    // because the procedure itself wrote the attribute.
    EXPECT_EQ(canonical(doc), QStringLiteral("<ROOT ><U Nazwa=Właściciel 10>"
                                             "<Z Kwota_Aktualna=1500|Nazwa=Zażółć <&> \"gęślą\"></>"
                                             "<Z Kwota_Aktualna=-200|Nazwa=></></>"
                                             "<U Nazwa=Właściciel 20><Z Kwota_Aktualna=0|Nazwa=Trzeci></></></>"));
}

TEST_P(CommandXmlTest, XmlTextInPiecesIsJoinedAndBadTextIsAnXmlError)
{
    TADOCommandXML command(&dm->BrowseConnection);
    edit().exec(QStringLiteral("create table xml_parts (id integer primary key, piece varchar(40))"));
    // The first cut falls inside a row tag, so the pieces parse only when they are joined in id
    // order with nothing put between them.
    edit().exec(QStringLiteral("insert into xml_parts (id, piece) values (1, '<ROOT><row a=\"1\"'), (2, '/><row a=\"2\"/>'), "
                               "(3, '</ROOT>')"));
    // The alias is not quoted, so PostgreSQL folds it to lower case; the XML prefix has to be
    // recognised in that form as well.
    command.CommandText = QStringLiteral("select piece as XML_F52E2B61 from xml_parts order by id");
    EXPECT_EQ(canonical(command.ExecuteXML()), QStringLiteral("<ROOT ><row a=1></><row a=2></></>"));
    // Without the third piece the closing </ROOT> is missing. The query itself succeeds, so the
    // failure must come as the parse error and not as a database error.
    command.CommandText = QStringLiteral("select piece as XML_F52E2B61 from xml_parts where id < 3 order by id");
    EXPECT_THROW(command.ExecuteXML(), EXMLDocError);
}

TEST_P(CommandXmlTest, AStatementWithoutRowsGivesAnEmptyRoot)
{
    TADOCommandXML command(&dm->BrowseConnection);
    // No row has id 99, so the update changes nothing and returns no columns; the select below has
    // a column but no rows. Both must give the same empty root.
    command.CommandText = QStringLiteral("update xml_rows set kwota = kwota where id = 99");
    // An indent of -1 makes Qt add no whitespace, which allows an exact comparison.
    EXPECT_EQ(command.ExecuteXML().toString(-1), QStringLiteral("<ROOT/>"));
    command.CommandText = QStringLiteral("select id from xml_rows where id = 99");
    // -5 is neither a row count nor the -1 of an XML text result, so finding 0 afterwards proves
    // that the command wrote it.
    int affected = -5;
    EXPECT_EQ(command.ExecuteXML(affected, {}).toString(-1), QStringLiteral("<ROOT/>"));
    EXPECT_EQ(affected, 0);
}

TEST_P(CommandXmlTest, ADatabaseErrorArrivesAsEadoErrorWithTheEngineText)
{
    TADOCommandXML command(&dm->BrowseConnection);
    command.CommandText = QStringLiteral("select * from no_such_table");
    try {
        command.ExecuteXML();
        // Reached only if no exception came; FAIL returns from the test, so the rest does not run
        // on a false premise.
        FAIL() << "no error";
    } catch (const EADOError& e) {
        // An ASSERT, because at(0) below needs an item to exist.
        ASSERT_EQ(e.Errors().size(), 1);
        const TADOErrorItem& item = e.Errors().at(0);
        EXPECT_TRUE(item.Description.contains(QStringLiteral("no_such_table"))) << item.Description.toStdString();
        const bool pg = GetParam() == qx::db::Engine::PostgreSQL;
        EXPECT_EQ(item.Source, pg ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
        // 42P01 is PostgreSQL's code for an undefined table; the state is checked for that engine
        // alone.
        if (pg) {
            EXPECT_EQ(item.SQLState, QStringLiteral("42P01"));
        }
        // The exception's message must be exactly the text built from its own items, so the two
        // cannot drift apart.
        EXPECT_EQ(e.message(), TekstBleduADO(e.Errors()));
        EXPECT_TRUE(e.message().endsWith(u'.'));
    }
    // The layer's kind is kept: the Polish translation still tells a
    // duplicate key.
    command.CommandText = QStringLiteral("insert into xml_rows (id, wlasciciel, kwota) values (1, 1, 1)");
    // Id 1 is already in the table from SetUp, so this insert breaks the primary key.
    try {
        command.ExecuteXML();
        FAIL() << "no error";
    } catch (const qx::db::DbError& e) {
        // Caught as the base type on purpose: handlers written for DbError must keep working, and
        // the cast confirms that the object is still the derived error.
        EXPECT_NE(dynamic_cast<const EADOError*>(&e), nullptr);
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::DuplicateKey);
    }
}

// Runs each test above once per engine, with engineName supplying the suffix that tells the runs
// apart.
INSTANTIATE_TEST_SUITE_P(Engines, CommandXmlTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
