// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the grid as CSV lines and XML elements for the export of a list.
#include "core/data/dataset.h"
#include "core/settings/ini_options.h"
#include "framework/grid/db_grid.h"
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

QString csvField(const QString& text, QChar list)
{
    if (!text.contains(list) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString t = text;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString xmlText(QString t)
{
    t.replace(u'&', QStringLiteral("&amp;"));
    t.replace(u'<', QStringLiteral("&lt;"));
    t.replace(u'>', QStringLiteral("&gt;"));
    t.replace(u'"', QStringLiteral("&quot;"));
    return t;
}

// Money held in 1/10000 as "-1234,56" (two decimals, no grouping).
QString money(qint64 units, QChar decimal)
{
    const bool negative = units < 0;
    quint64 a = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    const quint64 grosze = (a + 50) / 100;   // half away from zero
    QString text = QString::number(grosze / 100) + decimal + QStringLiteral("%1").arg(grosze % 100, 2, 10, QChar(u'0'));
    return negative && grosze != 0 ? u'-' + text : text;
}

QString valueText(const TField& field, BrowseModel::Kind kind, bool hasKind, const Separators& s)
{
    const QVariant& v = field.Value();
    if (v.isNull())
        return {};
    if (hasKind && kind == BrowseModel::Kind::Money)
        return money(v.toLongLong(), s.decimal);
    if ((hasKind && kind == BrowseModel::Kind::Date) || v.typeId() == QMetaType::QDate) {
        const QDate d = field.AsDate();
        return d.isValid() ? d.toString(QStringLiteral("yyyy%1MM%1dd").arg(s.date)) : v.toString();
    }
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        QString t = QString::number(v.toDouble(), 'g', 15);
        t.replace(u'.', s.decimal);
        return t;
    }
    return v.toString();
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

QString TQXDBGrid::ExportRow(const TDataSet* row, int format, int code) const
{
    if (!model_)
        return {};
    const Separators s = separators();
    const QList<int> columns = exportColumns();
    if (!row) {
        if (format == 0 && code == 0) {
            QStringList captions;
            for (int c : columns)
                captions << csvField(model_->headerData(c, Qt::Horizontal).toString(), s.list);
            return captions.join(s.list);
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
    return exportLine([&](int c) { return TField(values.value(c)); }, format);
}

QString TQXDBGrid::exportLine(const std::function<TField(int column)>& fieldOf, int format) const
{
    const Separators s = separators();
    const QStringList names = model_->ColumnNames();
    QStringList values;
    for (int c : exportColumns()) {
        const TField field = fieldOf(c);
        bool hasKind = false;
        const BrowseModel::Kind kind = model_->KindOf(names.at(c), &hasKind);
        const QString text = valueText(field, kind, hasKind, s);
        if (format == 0)
            values << csvField(text, s.list);
        else
            values << QStringLiteral("<POLE nazwa=\"%1\">%2</POLE>")
                          .arg(xmlText(model_->headerData(c, Qt::Horizontal).toString()), xmlText(text));
    }
    if (format == 0)
        return values.join(s.list);
    return QStringLiteral("<WIERSZ>") + values.join(QString()) + QStringLiteral("</WIERSZ>");
}

} // namespace qx
