// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/row_binding.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include <stdexcept>
#include <string>

namespace qx {

namespace {

[[noreturn]] void wrongVariable(QChar letter, std::size_t index)
{
    throw std::invalid_argument("BindRow: variable " + std::to_string(index + 1)
                                + " does not fit the format letter "
                                + QString(letter).toStdString());
}

template <class Target>
Target* expect(const BindTarget& target, QChar letter, std::size_t index)
{
    if (auto* p = std::get_if<Target*>(&target))
        return *p;
    wrongVariable(letter, index);
}

const QDate kEmptyDate(1900, 1, 1);

} // namespace

void BindRow(const std::vector<BindTarget>& variables, const QString& format,
             const TDataSet& dataSet)
{
    std::size_t next = 0;
    for (qsizetype column = 0; column < format.size(); ++column) {
        const QChar letter = format.at(column).toUpper();
        if (!QStringLiteral("ASBCTDFINV").contains(letter))
            continue;   // an unknown letter skips its column and takes no variable
        if (next >= variables.size())
            throw std::invalid_argument("BindRow: fewer variables than format letters");
        const BindTarget& target = variables[next];
        const TField field = dataSet.Field(static_cast<int>(column));
        switch (letter.unicode()) {
        case 'A':
        case 'S':
            *expect<QString>(target, letter, next) = field.AsString().trimmed();
            break;
        case 'B':
            *expect<bool>(target, letter, next) = field.AsBoolean();
            break;
        case 'C':
        case 'T':
            expect<TextControl>(target, letter, next)->setText(field.AsString().trimmed());
            break;
        case 'D':
            if (auto* d = std::get_if<QDate*>(&target))
                **d = field.IsNull() ? kEmptyDate : field.AsDate();
            else if (auto* dt = std::get_if<QDateTime*>(&target))
                **dt = field.IsNull() ? kEmptyDate.startOfDay() : field.AsDateTime();
            else
                wrongVariable(letter, next);
            break;
        case 'F':
            *expect<double>(target, letter, next) = field.AsFloat();
            break;
        case 'I':
            if (auto* i = std::get_if<int*>(&target))
                **i = field.AsInteger();
            else if (auto* l = std::get_if<qint64*>(&target))
                **l = field.AsLargeInt();
            else
                wrongVariable(letter, next);
            break;
        case 'N':
            *expect<int>(target, letter, next) = field.IsNull() ? -1 : (field.AsBoolean() ? 1 : 0);
            break;
        case 'V':
            expect<NumericControl>(target, letter, next)->setValue(field.AsFloat());
            break;
        }
        ++next;
    }
}

namespace detail {

std::unique_ptr<TDataSet> openForBinding(TCommand* command, const QString& sql,
                                         const qx::db::Params& params, bool forEdit)
{
    if (!DataM)
        throw std::logic_error("the data module does not exist");
    std::optional<TWaitCursor> wait;
    if (forEdit)
        wait.emplace();
    auto ds = std::make_unique<TDataSet>();
    ds->Connection = command ? command->Connection
                             : (forEdit ? DataM->EditCommand.Connection : DataM->EC.Connection);
    ds->CommandText = sql;
    ds->Parameters = params;
    ds->Open();
    if (ds->Eof())
        return nullptr;
    return ds;
}

bool fetchNext(std::unique_ptr<TDataSet>& dataSet, const QString& format,
               const std::vector<BindTarget>& variables)
{
    if (!dataSet)
        return false;
    dataSet->Next();
    if (dataSet->Eof()) {
        dataSet.reset();
        return false;
    }
    BindRow(variables, format, *dataSet);
    return true;
}

} // namespace detail
} // namespace qx
