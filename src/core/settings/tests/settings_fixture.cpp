// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_fixture.h"
#include "core/session/session_records.h"
#include "schema/schema.h"
#include <QDir>
#include <QFile>
#include <map>
#include <set>

namespace qx::test {

void ensureSessionSchema()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    auto& registry = qx::schema::StepRegistry::instance();
    std::set<int> known;
    for (const auto& s : registry.steps())
        known.insert(s.number);
    std::map<int, qx::schema::Step> steps;
    const QDir dir(QStringLiteral(QX_SESSION_SQL_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("0*.sql")}, QDir::Files, QDir::Name)) {
        const int number = name.left(4).toInt();
        if (known.count(number))
            continue;
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + name.toStdString());
        const QString text = QString::fromUtf8(f.readAll());
        qx::schema::Step& step = steps[number];
        step.number = number;
        step.description = name;
        if (name.endsWith(QLatin1String(".sqlite.sql")))
            step.sqliteScript = text;
        else if (name.endsWith(QLatin1String(".pg.sql")))
            step.postgresScript = text;
        else
            step.script = text;
    }
    for (auto& [number, step] : steps)
        registry.add(step);
}

void SettingsTest::SetUp()
{
    ensureSessionSchema();
    DatabaseTest::SetUp();
    dm_ = std::make_unique<qx::TDataM>();
    dm_->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    qx::AktualnyUzytkownik.Id = 2000;
}

void SettingsTest::TearDown()
{
    dm_.reset();
    qx::AktualnyUzytkownik = {};
    DatabaseTest::TearDown();
}

QStringList SettingsTest::rows(const QString& key)
{
    QStringList out;
    for (auto r = edit().exec(QStringLiteral("SELECT UdzialowiecProgramFirma, IDFirmyUdzialowca, "
                                             "IDUzytkownika, Wartosc, IDTypuWartosci "
                                             "FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = ? "
                                             "ORDER BY ID"),
                              qx::db::Params(QVariantList{key}));
         !r.eof(); r.next())
        out << QStringLiteral("%1/%2/%3=%4(%5)")
                   .arg(r.value(0).toInt())
                   .arg(r.value(1).toInt())
                   .arg(r.value(2).toInt())
                   .arg(r.value(3).toString())
                   .arg(r.value(4).toInt());
    return out;
}

} // namespace qx::test
