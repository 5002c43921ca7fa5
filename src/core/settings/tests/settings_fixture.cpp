// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_fixture.h"
#include "core/session/session_records.h"
#include "schema/schema.h"

namespace qx::test {

// Gives each settings test a data module on the test database and a logged-in user, and reads back
// the rows of a key as text for comparison.
void SettingsTest::SetUp()
{
    ProgramDatabaseTest::SetUp();
    dm_ = std::make_unique<qx::TDataM>();
    // The empty deleter matters: the base fixture owns the database, so this shared_ptr must not
    // delete it.
    dm_->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    qx::AktualnyUzytkownik.Id = 2000;
}

void SettingsTest::TearDown()
{
    // The data module goes first, because it still holds a pointer to the database the base
    // fixture takes down.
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
