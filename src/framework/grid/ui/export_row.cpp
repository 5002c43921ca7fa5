// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the grid as CSV lines and XML elements for the export of a list.
#include "core/common/text_helpers.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/settings/ini_options.h"
#include "framework/grid/db_grid.h"
#include "framework/grid/export_lines.h"
#include <QHeaderView>

namespace qx {

namespace {

struct Separators {
    QChar list;
    QChar decimal;
    QChar date;
};

Separators separators()
{
    return {OpcjeIni.CSVListSeparator.isNull() ? SystemowySeparatorListy() : OpcjeIni.CSVListSeparator,
            OpcjeIni.CSVDecimalSeparator.isNull() ? SystemowySeparatorDziesietny() : OpcjeIni.CSVDecimalSeparator,
            OpcjeIni.CSVDateSeparator.isNull() ? SystemowySeparatorDaty() : OpcjeIni.CSVDateSeparator};
}

QString xmlText(QString t)
{
    t.replace(u'&', QStringLiteral("&amp;"));
    t.replace(u'<', QStringLiteral("&lt;"));
    t.replace(u'>', QStringLiteral("&gt;"));
    t.replace(u'"', QStringLiteral("&quot;"));
    return t;
}

// Digits straight into the line: no text per number.
void appendDigits(QString& out, quint64 n, int atLeast = 1)
{
    char16_t digits[24];
    int i = 0;
    do {
        digits[i++] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (; i < atLeast; ++i)
        digits[i] = u'0';
    while (i > 0)
        out.append(QChar(digits[--i]));
}

void appendNumber(QString& out, qint64 n)
{
    if (n < 0)
        out.append(u'-');
    appendDigits(out, n < 0 ? quint64(-(n + 1)) + 1 : quint64(n));
}

// Money held in 1/10000 as "-1234,56" (two decimals, no grouping).
void appendMoney(QString& out, qint64 units, QChar decimal)
{
    const bool negative = units < 0;
    const quint64 a = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    const quint64 grosze = (a + 50) / 100;   // half away from zero
    if (negative && grosze != 0)
        out.append(u'-');
    appendDigits(out, grosze / 100);
    out.append(decimal);
    appendDigits(out, grosze % 100, 2);
}

// The value's text as the export writes it, appended.
void appendValue(QString& out, const QVariant& v, BrowseModel::Kind kind, bool hasKind, const Separators& s)
{
    if (v.isNull())
        return;
    const int type = v.typeId();
    if (hasKind && kind == BrowseModel::Kind::Money) {
        appendMoney(out, v.toLongLong(), s.decimal);
        return;
    }
    if ((hasKind && kind == BrowseModel::Kind::Date) || type == QMetaType::QDate) {
        const QDate d = type == QMetaType::QDate ? v.toDate() : TField(v).AsDate();
        if (!d.isValid()) {
            out.append(v.toString());
        } else if (d.year() < 0 || d.year() > 9999) {
            out.append(d.toString(QStringLiteral("yyyy%1MM%1dd").arg(s.date)));
        } else {
            appendDigits(out, quint64(d.year()), 4);
            out.append(s.date);
            appendDigits(out, quint64(d.month()), 2);
            out.append(s.date);
            appendDigits(out, quint64(d.day()), 2);
        }
        return;
    }
    switch (type) {
    case QMetaType::QString:
        out.append(*static_cast<const QString*>(v.constData()));
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        appendNumber(out, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float: {
        QString t = QString::number(v.toDouble(), 'g', 15);
        t.replace(u'.', s.decimal);
        out.append(t);
        return;
    }
    default:
        out.append(v.toString());
    }
}

bool needsQuotes(QStringView text, QChar list)
{
    for (const QChar c : text)
        if (c == list || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

QString csvField(const QString& text, QChar list)
{
    if (!needsQuotes(text, list))
        return text;
    QString t = text;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

const char* const kStylesheet =
    "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\n"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
    "<xsl:template match=\"/\">\n"
    "<html><body><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"
    "<tr><xsl:for-each select=\"ROOT/WIERSZ[1]/POLE\"><th><xsl:value-of select=\"@nazwa\"/></th></xsl:for-each></tr>\n"
    "<xsl:for-each select=\"ROOT/WIERSZ\">\n"
    "<tr><xsl:for-each select=\"POLE\"><td><xsl:value-of select=\".\"/></td></xsl:for-each></tr>\n"
    "</xsl:for-each>\n"
    "</table></body></html>\n"
    "</xsl:template>\n"
    "</xsl:stylesheet>";

} // namespace

// The logical columns shown, in their order.
QList<int> TQXDBGrid::exportColumns() const
{
    const QHeaderView* h = horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical >= 0 && !h->isSectionHidden(logical))
            columns << logical;
    }
    return columns;
}

ExportLines::ExportLines(const TQXDBGrid& grid, int format) : format_(format)
{
    const Separators s = separators();
    list_ = s.list;
    decimal_ = s.decimal;
    date_ = s.date;
    const BrowseModel* model = grid.Model();
    if (!model)
        return;
    const QStringList names = model->ColumnNames();
    for (int c : grid.exportColumns()) {
        Column column{c, BrowseModel::Kind::Text, false, {}};
        column.kind = model->KindOf(names.at(c), &column.hasKind);
        if (format == 1) {
            column.name = model->headerData(c, Qt::Horizontal).toString();
            column.caption = xmlText(column.name);
        }
        columns_.push_back(std::move(column));
    }
}

template <class ValueOf>
void ExportLines::AppendOf(QString& out, const ValueOf& valueOf, qint64 row) const
{
    const Separators s{list_, decimal_, date_};
    if (format_ != 0)
        out.append(u"<WIERSZ>");
    bool first = true;
    for (const Column& c : columns_) {
        if (format_ != 0) {
            QString text;
            appendValue(text, valueOf(c.logical), c.kind, c.hasKind, s);
            // A character XML does not allow makes no file a reader takes.
            if (const qsizetype i = PierwszyNiedozwolonyWXml(text); i >= 0)
                throw EMessOut(QStringLiteral("Nie można zapisać pliku XML: pole „%1”%2 zawiera znak %3, którego nie "
                                              "dopuszcza format XML.")
                                   .arg(c.name, row > 0 ? QStringLiteral(" w wierszu %1").arg(row) : QString(),
                                        KodZnaku(text, i)));
            out.append(u"<POLE nazwa=\"").append(c.caption).append(u"\">").append(xmlText(text)).append(u"</POLE>");
            continue;
        }
        if (!first)
            out.append(list_);
        first = false;
        // Written in place; quoted afterwards in the rare cell that needs it.
        const qsizetype from = out.size();
        appendValue(out, valueOf(c.logical), c.kind, c.hasKind, s);
        if (needsQuotes(QStringView(out).mid(from), list_)) {
            const QString text = csvField(out.mid(from), list_);
            out.truncate(from);
            out.append(text);
        }
    }
    if (format_ != 0)
        out.append(u"</WIERSZ>");
}

void ExportLines::Append(QString& out, const QVariantList& values, qint64 row) const
{
    static const QVariant none;
    AppendOf(out, [&values](int c) -> const QVariant& { return c < values.size() ? values.at(c) : none; }, row);
}

QString TQXDBGrid::ExportRow(const TDataSet* row, int format, int code) const
{
    if (!model_)
        return {};
    if (!row) {
        if (format == 0 && code == 0) {
            const QChar list = separators().list;
            QStringList captions;
            for (int c : exportColumns())
                captions << csvField(model_->headerData(c, Qt::Horizontal).toString(), list);
            return captions.join(list);
        }
        if (format == 1 && code == 1)
            return QString::fromUtf8(kStylesheet);
        return {};
    }
    const QStringList names = model_->ColumnNames();
    return exportLine([&](int c) { return row->FieldByName(names.at(c)); }, format);
}

QString TQXDBGrid::ExportValues(const QVariantList& values, int format) const
{
    if (!model_)
        return {};
    QString line;
    ExportLines(*this, format).Append(line, values);
    return line;
}

QString TQXDBGrid::exportLine(const std::function<TField(int column)>& fieldOf, int format) const
{
    QString line;
    ExportLines(*this, format).AppendOf(line, [&fieldOf](int c) { return fieldOf(c).Value(); });
    return line;
}

} // namespace qx
