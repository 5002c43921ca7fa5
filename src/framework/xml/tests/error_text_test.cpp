// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/xml/command_xml.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Checks the two text-related parts of the XML command that need no database: the error text built
// from error items, and the parser's exception. The text cases are table-driven, each pairing a
// list of items with the exact string expected.
struct TextCase {
    const char* name;
    QList<TADOErrorItem> errors;
    const char* text;
};

class ErrorText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorText, IsBuiltFromTheItems)
{
    EXPECT_EQ(TekstBleduADO(GetParam().errors), QString::fromUtf8(GetParam().text));
}

// The initialisers follow the field order of TADOErrorItem: Number, NativeError, Description,
// SQLState, Source.
const TADOErrorItem kFull{-2147217900, QStringLiteral("208"), QStringLiteral("Invalid object name 'X'"),
                          QStringLiteral("42S02"), QStringLiteral("Microsoft OLE DB Provider for SQL Server")};
// State and source are empty, so their brackets must vanish too, leaving "[7/3] Błąd składni."
const TADOErrorItem kBare{7, QStringLiteral("3"), QStringLiteral("Błąd składni"), {}, {}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorText,
    ::testing::Values(
        TextCase{"Full", {kFull},
                 "[-2147217900/208] Invalid object name 'X' (42S02) <Microsoft OLE DB Provider for SQL Server>."},
        TextCase{"NoStateNoSource", {kBare}, "[7/3] Błąd składni."},
        TextCase{"OnlySource", {TADOErrorItem{1, QStringLiteral("2"), QStringLiteral("D"), {}, QStringLiteral("P")}},
                 "[1/2] D <P>."},
        TextCase{"TwoFollowEachOther", {kBare, kFull},
                 "[7/3] Błąd składni.[-2147217900/208] Invalid object name 'X' (42S02) "
                 "<Microsoft OLE DB Provider for SQL Server>."}),
    [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

// The row is still open when </ROOT> comes, a mismatch on the first line. Empty text and a second
// root element are refused as well.
TEST(XmlParse, TextThatIsNotWellFormedThrowsWithItsPlace)
{
    try {
        ParsujXML(QStringLiteral("<ROOT><row a=\"1\"></ROOT>"));
        FAIL() << "no error";
    } catch (const EXMLDocError& e) {
        EXPECT_EQ(e.Line(), 1);
        EXPECT_GT(e.Column(), 0);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Niepoprawny dokument XML")));
    }
    EXPECT_THROW(ParsujXML(QString()), EXMLDocError);
    EXPECT_THROW(ParsujXML(QStringLiteral("<a/><b/>")), EXMLDocError);
}

} // namespace
} // namespace qx
