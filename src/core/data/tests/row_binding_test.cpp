// SPDX-License-Identifier: GPL-3.0-or-later
// Row binding over rows made by hand: the letters, NULLs and skipped columns.
#include "core/data/row_binding.h"
#include <gtest/gtest.h>

namespace {

using qx::db::Result;

struct Label : qx::TextControl {
    QString text = QStringLiteral("untouched");
    void setText(const QString& t) override { text = t; }
};

struct NumberEdit : qx::NumericControl {
    double value = -99.0;
    void setValue(double v) override { value = v; }
};

// One variable of every kind per letter of the format; after binding each is
// read back as a QVariant so a case compares a plain list.
struct Holders {
    std::deque<bool> boolStore;
    std::deque<int> ints;
    std::deque<double> doubles;
    std::deque<QDate> dates;
    std::deque<Label> labels;
    std::deque<NumberEdit> edits;
    std::deque<QString> textStore;
    std::vector<qx::BindTarget> targets;
    std::vector<std::function<QVariant()>> readers;

    explicit Holders(const QString& format)
    {
        for (const QChar c : format) {
            switch (c.toUpper().unicode()) {
            case 'A':
            case 'S': {
                QString& s = textStore.emplace_back(QStringLiteral("untouched"));
                targets.emplace_back(&s);
                readers.emplace_back([&s] { return QVariant(s); });
                break;
            }
            case 'B': {
                bool& b = boolStore.emplace_back(true);
                targets.emplace_back(&b);
                readers.emplace_back([&b] { return QVariant(b); });
                break;
            }
            case 'I':
            case 'N': {
                int& i = ints.emplace_back(12345);
                targets.emplace_back(&i);
                readers.emplace_back([&i] { return QVariant(i); });
                break;
            }
            case 'F': {
                double& d = doubles.emplace_back(-1.5);
                targets.emplace_back(&d);
                readers.emplace_back([&d] { return QVariant(d); });
                break;
            }
            case 'D': {
                QDate& d = dates.emplace_back(2000, 2, 2);
                targets.emplace_back(&d);
                readers.emplace_back([&d] { return QVariant(d); });
                break;
            }
            case 'C':
            case 'T': {
                Label& l = labels.emplace_back();
                targets.emplace_back(static_cast<qx::TextControl*>(&l));
                readers.emplace_back([&l] { return QVariant(l.text); });
                break;
            }
            case 'V': {
                NumberEdit& e = edits.emplace_back();
                targets.emplace_back(static_cast<qx::NumericControl*>(&e));
                readers.emplace_back([&e] { return QVariant(e.value); });
                break;
            }
            default:
                break;   // no variable for a skipped column
            }
        }
    }

    QVariantList values() const
    {
        QVariantList out;
        for (const auto& r : readers)
            out.append(r());
        return out;
    }
};

struct BindCase {
    const char* name;
    QVariantList row;
    QString format;
    QVariantList expected;
};

class RowBinding : public ::testing::TestWithParam<BindCase> {};

TEST_P(RowBinding, WritesTheLettersValues)
{
    const BindCase& c = GetParam();
    QStringList columns;
    for (int i = 0; i < c.row.size(); ++i)
        columns.append(QStringLiteral("c%1").arg(i));
    qx::TDataSet ds;
    ds.Attach(Result::fromRows(columns, {c.row}));

    Holders h(c.format);
    qx::BindRow(h.targets, c.format, ds);
    EXPECT_EQ(h.values(), c.expected);
}

const QVariant kNull;

INSTANTIATE_TEST_SUITE_P(
    Letters, RowBinding,
    ::testing::Values(
        BindCase{"IntSkipText", {7, QStringLiteral("skipped"), QStringLiteral("  abc  ")},
                 QStringLiteral("I-A"), {7, QStringLiteral("abc")}},
        BindCase{"NullsGiveEmptyValues",
                 {kNull, kNull, kNull, kNull, kNull, kNull, kNull},
                 QStringLiteral("ASBDFIN"),
                 {QString(), QString(), false, QDate(1900, 1, 1), 0.0, 0, -1}},
        BindCase{"TriStateAndBool", {1, 0, 1, 0}, QStringLiteral("NNBB"), {1, 0, true, false}},
        BindCase{"PostgresBooleans", {true, false}, QStringLiteral("NB"), {1, false}},
        BindCase{"LowerCaseIsTheSame", {QStringLiteral(" x "), 3, 2.25},
                 QStringLiteral("sif"), {QStringLiteral("x"), 3, 2.25}},
        BindCase{"DateFromIsoTextAndFromDate",
                 {QStringLiteral("2024-01-31"), QDate(2013, 3, 1)},
                 QStringLiteral("DD"), {QDate(2024, 1, 31), QDate(2013, 3, 1)}},
        BindCase{"ControlsTakeTrimmedTextAndValue",
                 {QStringLiteral("  Firma  "), kNull, 12.5, kNull},
                 QStringLiteral("CTVV"), {QStringLiteral("Firma"), QString(), 12.5, 0.0}},
        BindCase{"SkippedColumnsTakeNoVariable", {1, 2, 3, 4, 5},
                 QStringLiteral("?Ix I"), {2, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowBindingFaults, VariableOfTheWrongKindIsRefused)
{
    qx::TDataSet ds;
    ds.Attach(Result::fromRows({QStringLiteral("a")}, {{5}}));
    QString text;
    EXPECT_THROW(qx::BindRow(ds, QStringLiteral("I"), &text), std::invalid_argument);
}

TEST(RowBindingFaults, TooFewVariablesAreRefused)
{
    qx::TDataSet ds;
    ds.Attach(Result::fromRows({QStringLiteral("a"), QStringLiteral("b")}, {{5, 6}}));
    int a = 0;
    EXPECT_THROW(qx::BindRow(ds, QStringLiteral("II"), &a), std::invalid_argument);
}

TEST(RowBindingVariadic, TypedPointersAndDateTime)
{
    qx::TDataSet ds;
    ds.Attach(Result::fromRows({QStringLiteral("id"), QStringLiteral("kiedy"), QStringLiteral("n")},
                               {{qint64(5000000000), kNull, QStringLiteral("1")}}));
    qint64 id = 0;
    QDateTime kiedy;
    int n = 7;
    qx::BindRow(ds, QStringLiteral("idn"), &id, &kiedy, &n);
    EXPECT_EQ(id, 5000000000);
    EXPECT_EQ(kiedy, QDate(1900, 1, 1).startOfDay());
    EXPECT_EQ(n, 1);
}

} // namespace
