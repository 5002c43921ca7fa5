// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_fixture.h"

#include "archive/names.h"
#include "core/session/session_records.h"

#include <QDir>

namespace qx::test {

void ArchiveTest::SetUp()
{
    ProgramDatabaseTest::SetUp();
    opcje = OpcjeProgramu;
    dm = std::make_unique<TDataM>();
    dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    dm->DatabaseName = QStringLiteral("KSIEGI");
    DataM = dm.get();
    AktualnyUzytkownik.Login = QStringLiteral("ADMIN");
    ASSERT_TRUE(folder.isValid());
    katalog = folder.filePath(QStringLiteral("archiwa"));
    QDir().mkpath(katalog);
}

void ArchiveTest::TearDown()
{
    OpcjeProgramu = opcje;
    AktualnyUzytkownik = {};
    DataM = nullptr;
    dm.reset();
    ProgramDatabaseTest::TearDown();
}

archive::TParametryArchiwum ArchiveTest::parametry(int kompresja) const
{
    archive::TParametryArchiwum p;
    p.NIP = QStringLiteral("123-456-32-18");
    p.CzescStala = QStringLiteral("kopia");
    p.Katalog = katalog;
    p.Kompresja = kompresja;
    p.DataICzas = false;
    p.Interaktywnie = false;
    return p;
}

qlonglong ArchiveTest::liczba(const QString& sql)
{
    auto r = edit().exec(sql);
    return r.eof() ? -1 : r.value(0).toLongLong();
}

void ArchiveTest::zapisy(int n, int od)
{
    for (int i = od; i < od + n; ++i)
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, WARTOSC) VALUES (?, 3, ?, 1, ?)"),
                    qx::db::Params(QVariantList{i, QStringLiteral("F/%1").arg(i), i * 1000}));
}

void ArchiveTest::historia(const QString& uuid, const QString& sciezkaApe, const QDateTime& koniec)
{
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_ARCHIWOW (UUID, BAZA, SCIEZKA, DATA_ZAKONCZENIA, UZYTKOWNIK) "
                               "VALUES (?, ?, ?, ?, 'ADMIN')"),
                qx::db::Params(QVariantList{uuid, baza(), sciezkaApe, koniec.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}));
}

QString ArchiveTest::baza() const
{
    return QStringLiteral("KSIEGI");
}

} // namespace qx::test
