// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/command.h"
#include "platform/db/error.h"
#include <QDomDocument>
#include <QList>
#include <QVariantList>

// A command whose result comes back as an XML document instead of rows.
//
// Our engines have no XML result clause, so the document is made from what
// the statement or procedure returns:
//
// - a result of one column named "XML" (or "XML_..." as a server's XML
//   clause names it) holds XML text: the values of its rows, joined in
//   order, are the whole document. A procedure that builds a nested answer
//   returns it this way (XmlResult).
// - any other result gives <ROOT> with one <row> per row, in order, the
//   columns as attributes named after them; a NULL leaves its attribute out,
//   as the XML clause does. Values: texts as they are, numbers with a dot,
//   booleans 1/0, dates yyyy-MM-dd, date-times yyyy-MM-ddTHH:mm:ss, binary
//   data in base64. A column name that is no XML name has its other
//   characters written as _xHHHH_.
// - a statement without rows gives an empty <ROOT/>.
//
// Errors: a database error reaches the caller as EADOError (the layer's
// error with the provider-style text); text that is not well-formed XML as
// EXMLDocError.
namespace qx {

// One error of the connection's error collection.
struct TADOErrorItem {
    qint64 Number = 0;
    QString NativeError;
    QString Description;
    QString SQLState;
    QString Source;
};

// "[" Number "/" NativeError "] " Description, " (" SQLState ")" when there
// is one, " <" Source ">" when there is one, "." — the items one after
// another without a separator.
QString TekstBleduADO(const QList<TADOErrorItem>& errors);

// A database error as the XML command reports it: the layer's error (kind,
// code and constraint kept, so the Polish error translation still works)
// with the text of its error items.
class EADOError : public qx::db::DbError {
public:
    EADOError(const qx::db::DbError& cause, QList<TADOErrorItem> errors);
    const QList<TADOErrorItem>& Errors() const { return errors_; }

private:
    QList<TADOErrorItem> errors_;
};

// The error items of one layer error on the given engine.
QList<TADOErrorItem> BledyADO(const qx::db::DbError& error, qx::db::Engine engine);

// Text that is not well-formed XML.
class EXMLDocError : public std::runtime_error {
public:
    EXMLDocError(const QString& message, int line, int column);
    const QString& message() const { return message_; }
    int Line() const { return line_; }
    int Column() const { return column_; }

private:
    QString message_;
    int line_;
    int column_;
};

// Parses the text into a document; throws EXMLDocError.
QDomDocument ParsujXML(const QString& text);

class TADOCommandXML : public TCommand {
public:
    explicit TADOCommandXML(TConnection* connection = nullptr, int commandTimeout = 30);

    // With the parameters' own values.
    QDomDocument ExecuteXML();
    // Values given in order replace those of the first parameters for this
    // execution only; more values than parameters throw std::invalid_argument.
    QDomDocument ExecuteXML(const QVariantList& parameterValues);
    // recordsAffected: the rows read (-1 for an XML text result), or for a
    // statement without rows what the engine reports.
    QDomDocument ExecuteXML(int& recordsAffected, const QVariantList& parameterValues);
};

// For procedures: the document as the one-column "XML" result that
// TADOCommandXML reads back whole.
qx::db::Result XmlResult(const QDomDocument& document);

// The document of a result as described above; recordsAffected as there.
QDomDocument DokumentWyniku(qx::db::Result& result, int* recordsAffected = nullptr);

} // namespace qx
