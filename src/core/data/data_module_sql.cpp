// SPDX-License-Identifier: GPL-3.0-or-later
// Statements, identifiers, date parameters and the text builders.
#include "core/common/day_numbers.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "platform/db/error.h"
#include <QRegularExpression>
#include <optional>

namespace qx {

void TDataM::ExecSql(const QString& sql, TDataSet* dataSet)
{
    TWaitCursor wait;
    if (!BrowseConnection.Connected())
        BrowseConnection.Open();
    IndependentCommand.CommandText = sql;
    qx::db::Result result = IndependentCommand.Execute();
    if (dataSet)
        dataSet->Attach(std::move(result));
}

int TDataM::NewId(int tableNumber)
{
    TWaitCursor wait;
    if (!newIdDataSet_) {
        newIdDataSet_ = std::make_unique<TDataSet>();
        newIdDataSet_->Connection = &MaxValuesConnection;
    }
    TDataSet& ds = *newIdDataSet_;
    ds.CommandTimeout = MaxValuesConnection.CommandTimeout;
    ds.CommandText = ProceduraNowegoId + QStringLiteral(" :tabela");
    ds.Parameters = QVariantMap{{QStringLiteral("tabela"), tableNumber}};
    ds.Open();
    if (ds.Eof()) {
        ds.Close();
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("Procedura %1 nie zwróciła identyfikatora tabeli %2.")
                                  .arg(ProceduraNowegoId)
                                  .arg(tableNumber));
    }
    const int id = ds.Field(0).AsInteger();
    ds.Close();
    return id;
}

void TDataM::SetDateParam(TParameter& parameter, const QDate& date)
{
    parameter.DataType = QMetaType::QDate;
    parameter.Value = date;
}

void TDataM::SetNullDateParam(TParameter& parameter)
{
    parameter.DataType = QMetaType::QDate;
    parameter.Value = QVariant(QMetaType(QMetaType::QDate));
}

void TDataM::SetDateParamOrNull(TParameter& parameter, const QDate& date)
{
    if (date.isNull())
        SetNullDateParam(parameter);
    else
        SetDateParam(parameter, date);
}

void TDataM::SetCommandParam(TCommand* command, QMetaType::Type dataType, const QString& name,
                             const QVariant& value, TParameterDirection direction)
{
    if (command)
        command->AddParameter(name, value, dataType, direction);
}

qint64 TDataM::DateToDayNumber(const QDate& date)
{
    return DniOd1900(date);
}

namespace {

// The items of a key list split at the commas outside quoted texts.
QStringList elementyListy(const QString& list)
{
    QStringList items;
    QString current;
    bool inQuote = false;
    for (const QChar c : list) {
        if (c == u'\'')
            inQuote = !inQuote;
        if (c == u',' && !inQuote) {
            items.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    items.append(current);
    return items;
}

// The value an item stands for: a number, the text a well-formed SQL text
// literal quotes, else the item's text itself.
QVariant wartoscElementu(const QString& item)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?\d+(\.\d+)?$)"));
    static const QRegularExpression literal(QStringLiteral(R"(^'(?:[^']|'')*'$)"));
    const QString t = item.trimmed();
    if (number.match(t).hasMatch()) {
        bool whole = false;
        const qlonglong n = t.toLongLong(&whole);
        return whole ? QVariant(n) : QVariant(t.toDouble());
    }
    if (literal.match(t).hasMatch())
        return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return t;
}

} // namespace

TDataM::KluczeTypu TDataM::KeySelect(int objectType, const QString& keyList)
{
    const bInfo* info = ZnajdzBInfo(objectType, true);
    if (!info)
        return {};
    KluczeTypu wynik;
    QStringList names;
    for (const QString& item : elementyListy(keyList)) {
        const QString name = QStringLiteral("k") + QString::number(names.size() + 1);
        wynik.Parametry.insert(name, wartoscElementu(item));
        names.append(u':' + name);
    }
    wynik.Sql = QStringLiteral("select ") + info->KolumnaID + QStringLiteral(" from ") + info->Tabela
              + QStringLiteral(" where ") + info->KolumnaID + QStringLiteral(" in ( ") + names.join(u',') + u')';
    return wynik;
}

namespace {

// A date value: a date of the engine (PostgreSQL), or the ISO text an
// embedded database keeps its dates in.
std::optional<QDateTime> jakoData(const TField& field)
{
    if (field.IsDate())
        return field.AsDateTime();
    if (field.Value().metaType().id() != QMetaType::QString)
        return std::nullopt;
    static const QRegularExpression iso(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}( \d{2}:\d{2}(:\d{2}(\.\d+)?)?)?$)"));
    const QString text = field.Value().toString();
    if (!iso.match(text).hasMatch())
        return std::nullopt;
    const QDateTime value = field.AsDateTime();
    return value.isValid() ? std::optional<QDateTime>(value) : std::nullopt;
}

} // namespace

QString TDataM::JoinFieldValues(TDataSet& dataSet, const QString& fieldName, const QString& prefix,
                                const QString& separator, const QString& suffix,
                                const QString& dateFormat)
{
    dataSet.First();
    QString result;
    QString running;
    while (!dataSet.Eof()) {
        const TField field = dataSet.FieldByName(fieldName);
        const QString text = field.AsString();
        if (!text.isEmpty()) {
            if (const auto date = jakoData(field))
                result += running + date->toString(dateFormat);
            else
                result += separator + text;
        }
        running = separator;
        dataSet.Next();
    }
    return prefix + result + suffix;
}

void TDataM::CollectNumbers(TDataSet& dataSet, const QString& fieldName, QStringList& list)
{
    while (!dataSet.Eof()) {
        const QString number = dataSet.FieldByName(fieldName).AsString();
        list.append(number.isEmpty() ? QStringLiteral("[brak numeru]") : number);
        dataSet.Next();
    }
}

} // namespace qx
