// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/xml/command_xml.h"

#include "platform/db/database.h"

#include <QDateTime>
#include <QLocale>
#include <stdexcept>

namespace qx {

namespace {

// Runs a command and returns its result as an XML document, with database errors turned into an
// exception that carries a list of items. ExecuteXML lends the given values to the parameters,
// executes, and hands the result to DokumentWyniku, which either parses XML the query itself
// returned or builds a ROOT element with one row element per record. A DbError on the way becomes
// an EADOError built from BledyADO and TekstBleduADO, while text that does not parse raises
// EXMLDocError. XmlResult goes the other way and wraps a document as a result.
const QString kRoot = QStringLiteral("ROOT");
const QString kRow = QStringLiteral("row");

// The name alone decides: a single column "xml" or "XML_dane" is taken as XML text, "XMLDane" is
// not, and neither is a result with two columns.
bool isXmlColumn(const qx::db::Result& r)
{
    if (r.columnCount() != 1)
        return false;
    const QString name = r.columnName(0);
    return name.compare(QStringLiteral("XML"), Qt::CaseInsensitive) == 0
           || name.startsWith(QStringLiteral("XML_"), Qt::CaseInsensitive);
}

bool nameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u':';
}

bool nameChar(QChar c)
{
    return nameStart(c) || c.isDigit() || c == u'-' || c == u'.' || c.category() == QChar::Mark_NonSpacing;
}

// As the XML clause writes a column name that is no XML name.
QString attributeName(const QString& column)
{
    if (column.isEmpty())
        return QStringLiteral("_");
    QString out;
    // Characters not allowed at their place become _xHHHH_ with the code in four hex digits: "Nr
    // faktury" gives "Nr_x0020_faktury" and "1a" gives "_x0031_a". The colon is escaped too, since
    // it would read as a namespace prefix.
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QChar c = column.at(i);
        const bool ok = (i == 0 ? nameStart(c) : nameChar(c)) && c != u':';
        if (ok)
            out += c;
        else
            out += QStringLiteral("_x") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') + u'_';
    }
    return out;
}

// Formats are fixed here so the text does not depend on the machine's locale. Nulls do not come
// this far; the caller leaves them out.
QString valueText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Milliseconds are written only when there are some: 08:30:00 stays as it is, a quarter of
        // a second more gives 08:30:00.250.
        return dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                            : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double, so 0.1 is written as 0.1.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toBase64());
    default:
        return v.toString();
    }
}

} // namespace

QString TekstBleduADO(const QList<TADOErrorItem>& errors)
{
    QString text;
    for (const TADOErrorItem& e : errors) {
        // An item with all fields reads "[3/23505] text (23505) <PostgreSQL>."; empty SQLState and
        // Source drop out with their brackets. An empty list gives an empty text.
        text += u'[' + QString::number(e.Number) + u'/' + e.NativeError + QStringLiteral("] ") + e.Description;
        if (!e.SQLState.isEmpty())
            text += QStringLiteral(" (") + e.SQLState + u')';
        if (!e.Source.isEmpty())
            text += QStringLiteral(" <") + e.Source + u'>';
        text += u'.';
    }
    return text;
}

// The base is initialised first, so the text is built from errors before the list is moved into
// errors_. Kind, code and constraint are kept for handlers that catch DbError.
EADOError::EADOError(const qx::db::DbError& cause, QList<TADOErrorItem> errors)
    : qx::db::DbError(cause.kind(), TekstBleduADO(errors), cause.nativeCode(), cause.constraint()),
      errors_(std::move(errors))
{
}

QList<TADOErrorItem> BledyADO(const qx::db::DbError& error, qx::db::Engine engine)
{
    TADOErrorItem item;
    item.Number = static_cast<qint64>(error.kind());
    item.NativeError = error.nativeCode().isEmpty() ? QStringLiteral("0") : error.nativeCode();
    item.Description = error.message();
    // SQLSTATE codes have five characters; a native code of another length, or one from SQLite, is
    // not passed off as one.
    if (engine == qx::db::Engine::PostgreSQL && error.nativeCode().size() == 5)
        item.SQLState = error.nativeCode();
    item.Source = engine == qx::db::Engine::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    return {item};
}

EXMLDocError::EXMLDocError(const QString& message, int line, int column)
    : std::runtime_error(message.toStdString()), message_(message), line_(line), column_(column)
{
}

QDomDocument ParsujXML(const QString& text)
{
    QDomDocument doc;
    QString error;
    int line = 0;
    int column = 0;
    // The false leaves namespaces unprocessed, so prefixes stay part of the names. The parser's
    // own text is inserted last, so a percent sign in it is not taken for a place to fill.
    if (!doc.setContent(text, false, &error, &line, &column))
        throw EXMLDocError(QStringLiteral("Niepoprawny dokument XML (wiersz %1, kolumna %2): %3")
                               .arg(line)
                               .arg(column)
                               .arg(error),
                           line, column);
    return doc;
}

QDomDocument DokumentWyniku(qx::db::Result& result, int* recordsAffected)
{
    if (isXmlColumn(result)) {
        QString text;
        // XML may arrive split over several rows; the pieces are joined in order, with nothing
        // between them, before parsing.
        for (; !result.eof(); result.next())
            text += result.value(0).toString();
        // No records are counted for XML text, and -1 says so.
        if (recordsAffected)
            *recordsAffected = -1;
        return ParsujXML(text);
    }
    QDomDocument doc;
    QDomElement root = doc.createElement(kRoot);
    doc.appendChild(root);
    // A statement without columns, such as an update, gives an empty ROOT and the number of rows
    // it changed.
    if (result.columnCount() == 0) {
        if (recordsAffected)
            *recordsAffected = result.rowsAffected();
        return doc;
    }
    QStringList names;
    for (int c = 0; c < result.columnCount(); ++c)
        names << attributeName(result.columnName(c));
    int rows = 0;
    for (; !result.eof(); result.next(), ++rows) {
        QDomElement row = doc.createElement(kRow);
        for (int c = 0; c < names.size(); ++c) {
            const QVariant v = result.value(c);
            // A null leaves its attribute out, which keeps it apart from an empty string.
            if (!v.isNull())
                row.setAttribute(names.at(c), valueText(v));
        }
        root.appendChild(row);
    }
    if (recordsAffected)
        *recordsAffected = rows;
    return doc;
}

qx::db::Result XmlResult(const QDomDocument& document)
{
    // Indent -1 adds no whitespace to the document, and the column name XML lets DokumentWyniku
    // read the result back as a document.
    return qx::db::Result::fromRows({QStringLiteral("XML")}, {{document.toString(-1)}});
}

TADOCommandXML::TADOCommandXML(TConnection* connection, int commandTimeout) : TCommand(connection, commandTimeout)
{
}

QDomDocument TADOCommandXML::ExecuteXML()
{
    int ignored = 0;
    return ExecuteXML(ignored, {});
}

QDomDocument TADOCommandXML::ExecuteXML(const QVariantList& parameterValues)
{
    int ignored = 0;
    return ExecuteXML(ignored, parameterValues);
}

QDomDocument TADOCommandXML::ExecuteXML(int& recordsAffected, const QVariantList& parameterValues)
{
    // Checked before any parameter is touched. Fewer values are allowed: with three parameters and
    // two values, the third keeps its own.
    if (parameterValues.size() > qsizetype(Parameters.size()))
        throw std::invalid_argument("ExecuteXML: more parameter values than parameters");

    // The given values hold for this execution only.
    QVariantList saved;
    for (qsizetype i = 0; i < parameterValues.size(); ++i) {
        saved << Parameters[size_t(i)].Value;
        Parameters[size_t(i)].Value = parameterValues.at(i);
    }
    // Puts the old values back on return and on an exception alike. It is declared after saved,
    // which it refers to, and so is destroyed before it.
    struct Restore {
        std::deque<TParameter>& parameters;
        const QVariantList& saved;
        ~Restore()
        {
            for (qsizetype i = 0; i < saved.size(); ++i)
                parameters[size_t(i)].Value = saved.at(i);
        }
    } restore{Parameters, saved};

    try {
        qx::db::Result result = Execute();
        // Inside the try block, so an error while the rows are being read is converted like one
        // from Execute.
        return DokumentWyniku(result, &recordsAffected);
    } catch (const EADOError&) {
        // EADOError is itself a DbError; without this handler the next one would wrap it a second
        // time.
        throw;
    } catch (const qx::db::DbError& e) {
        // Without a connection or database to ask, the error is described as SQLite's.
        const qx::db::Engine engine = Connection && Connection->Database() ? Connection->Database()->engine()
                                                                          : qx::db::Engine::SQLite;
        throw EADOError(e, BledyADO(e, engine));
    }
}

} // namespace qx
