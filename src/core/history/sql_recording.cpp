// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/sql_recording.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace qx {

namespace {

// Words that mark a statement about passwords, their hashes and salts or
// another secret; compared without regard to case.
constexpr std::array<const char*, 7> Tajemnice{"HASLO", "HASŁO", "PASSWORD", "PASSWD", "PWD", "HASH",
                                               "SECRET"};

bool mentionsSecret(const QString& text)
{
    for (const char* word : Tajemnice)
        if (text.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// The text of a value as it is recorded.
QString valueText(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return QStringLiteral("<%1 B>").arg(v.toByteArray().size());
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return v.toString();
    }
}

// Every text literal ('...', with '' inside) as '***'.
QString maskLiterals(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\'') {
            out += text.at(i);
            continue;
        }
        out += QStringLiteral("'***'");
        for (++i; i < text.size(); ++i) {
            if (text.at(i) == u'\'') {
                if (i + 1 < text.size() && text.at(i + 1) == u'\'') {
                    ++i;
                    continue;
                }
                break;
            }
        }
    }
    return out;
}

// Fills the positional markers from the left, each after the previous
// value, so a "?" inside a value is never taken for a marker.
QString fillPositional(QString text, const QVariantList& values)
{
    qsizetype from = 0;
    for (const QVariant& v : values) {
        const qsizetype at = text.indexOf(u'?', from);
        if (at < 0)
            break;
        const QString value = valueText(v);
        text.replace(at, 1, value);
        from = at + value.size();
    }
    return text;
}

QString fillNamed(const QString& text, const QVariantMap& values)
{
    if (values.isEmpty())
        return text;
    static const QRegularExpression marker(QStringLiteral("(?<!:):([A-Za-z_][A-Za-z0-9_]*)"));
    QString out;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        out += text.mid(from, m.capturedStart() - from);
        out += values.contains(name) ? valueText(values.value(name)) : m.captured(0);
        from = m.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

} // namespace

bool DotyczyTajemnicy(const QString& sql, const qx::db::Params& params)
{
    if (mentionsSecret(sql))
        return true;
    for (auto it = params.named.cbegin(); it != params.named.cend(); ++it)
        if (mentionsSecret(it.key())
            || (it.value().typeId() == QMetaType::QString && mentionsSecret(it.value().toString())))
            return true;
    for (const QVariant& v : params.positional)
        if (v.typeId() == QMetaType::QString && mentionsSecret(v.toString()))
            return true;
    return false;
}

QString TekstNagrania(const QString& sql, const qx::db::Params& params)
{
    QString text = sql;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (DotyczyTajemnicy(sql, params))
        return maskLiterals(text);
    if (params.positional.isEmpty() && params.named.isEmpty())
        return text;
    text += u' ';
    text = fillPositional(std::move(text), params.positional);
    return fillNamed(std::move(text), params.named);
}

QString PodpisSledzeniaSQL(bool wlaczone)
{
    return wlaczone ? QStringLiteral("Śledzenie SQL (włączone)") : QStringLiteral("Śledzenie SQL (wyłączone)");
}

QString TNagrywanieSQL::Przelacz()
{
    wlaczone_ = !wlaczone_;
    return PodpisSledzeniaSQL(wlaczone_);
}

void TNagrywanieSQL::EditConnectionWillExecute(const QString& sql, const qx::db::Params& params)
{
    if (!wlaczone_)
        return;
    nagrane_.push_back({TekstNagrania(sql, params), QDateTime::currentDateTime(), {}});
    biezacy_ = &nagrane_.back();
}

void TNagrywanieSQL::BrowseConnectionExecuteComplete()
{
    if (!wlaczone_ || !biezacy_)
        return;
    biezacy_->EndTime = QDateTime::currentDateTime();
}

void TNagrywanieSQL::FlushSqlRecording(TDataM& dm)
{
    wlaczone_ = false;
    biezacy_ = nullptr;
    const std::vector<TFollowMe> lista = std::move(nagrane_);
    nagrane_.clear();
    if (lista.empty() || !dm.EditCommand.Connection)
        return;
    const QVariant brakCzasu{QMetaType(QMetaType::QDateTime)};
    for (const TFollowMe& f : lista) {
        try {
            TCommand cmd(dm.EditCommand.Connection, 2);
            cmd.CommandText = QStringLiteral("insert into %1 (IDUZytkownika, Command, StartTime,EndTime) "
                                             "values (:IDUZytkownika, :Command, :StartTime, :EndTime)")
                                  .arg(tabela_);
            cmd.AddParameter(QStringLiteral("IDUZytkownika"), AktualnyUzytkownik.Id);
            cmd.AddParameter(QStringLiteral("Command"), f.Command);
            cmd.AddParameter(QStringLiteral("StartTime"),
                             f.StartTime.isValid() ? QVariant(f.StartTime) : brakCzasu);
            cmd.AddParameter(QStringLiteral("EndTime"), f.EndTime.isValid() ? QVariant(f.EndTime) : brakCzasu);
            cmd.Execute();
        } catch (...) {
            // The program end never stops on the recording.
        }
    }
}

TNagrywanieSQL& NagrywanieSQL()
{
    static TNagrywanieSQL nagrywanie;
    return nagrywanie;
}

void PodlaczNagrywanieSQL(TDataM& dm)
{
    TStatementHooks& hooks = StatementHooks();
    hooks.willExecute = [](const QString& sql, const qx::db::Params& params) {
        NagrywanieSQL().EditConnectionWillExecute(sql, params);
    };
    hooks.executeComplete = [] { NagrywanieSQL().BrowseConnectionExecuteComplete(); };
    dm.BeforeDestroy.push_back([](TDataM& module) {
        NagrywanieSQL().FlushSqlRecording(module);
        StatementHooks() = {};
    });
}

} // namespace qx
