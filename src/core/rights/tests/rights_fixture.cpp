// SPDX-License-Identifier: GPL-3.0-or-later
#include "rights_fixture.h"
#include "core/rights/group_rights_procedure.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"

namespace qx::test {

void RightsDbTest::SetUp()
{
    ProgramDatabaseTest::SetUp();
    dm = std::make_unique<qx::TDataM>();
    dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    qx::UslugiOknaGlownego.RodzajKontekstu.podmien([this] { return contextKind; });
    programLevel();
}

void RightsDbTest::TearDown()
{
    dm.reset();
    qx::UslugiOknaGlownego = {};
    qx::AktualnyUzytkownik = {};
    qx::AktualnaFirma = {};
    qx::AktualnyUdzialowiec = {};
    qx::KontekstOkna = 0;
    DatabaseTest::TearDown();
}

void RightsDbTest::exec(const QString& sql, const QVariantList& params)
{
    edit().exec(sql, qx::db::Params(params));
}

QVariant RightsDbTest::scalar(const QString& sql, const QVariantList& params)
{
    auto r = edit().exec(sql, qx::db::Params(params));
    return r.eof() ? QVariant() : r.value(0);
}

void RightsDbTest::addGroup(int id, bool active)
{
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA WHERE ID = ?"), {id}).toInt() == 0)
        exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA, AKTYWNA) VALUES (?, ?, ?)"),
             {id, QStringLiteral("Grupa %1").arg(id), active ? 1 : 0});
}

void RightsDbTest::addUser(int id, const QList<int>& groups)
{
    exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (?, ?)"),
         {id, QStringLiteral("u%1").arg(id)});
    for (int g : groups) {
        addGroup(g);
        exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (?, ?)"), {g, id});
    }
}

void RightsDbTest::grant(int group, const QString& code, int kind, int id2)
{
    exec(QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID_FIRMY, ID2, ID3, ID4, ID5, RODZAJ_DOSTEPU, "
                        "FLAGA_STANU, STATUS) VALUES (?, ?, 0, ?, 0, 0, 0, ?, '', 0)"),
         {code, group, id2, kind});
}

void RightsDbTest::login(int userId)
{
    qx::AktualnyUzytkownik.Id = userId;
}

void RightsDbTest::enterFirm(int firmId)
{
    contextKind = qx::KontekstFirmy;
    qx::AktualnaFirma.Id = firmId;
    qx::AktualnyUdzialowiec.Id = 0;
}

void RightsDbTest::enterOwner(int ownerId)
{
    contextKind = qx::KontekstUdzialowca;
    qx::AktualnyUdzialowiec.Id = ownerId;
    qx::AktualnaFirma.Id = 0;
}

void RightsDbTest::programLevel()
{
    contextKind = qx::KontekstProgramu;
    qx::AktualnaFirma.Id = 0;
    qx::AktualnyUdzialowiec.Id = 0;
}

ProcedureSpy::ProcedureSpy()
    : substitute_(QStringLiteral("RV_DostepDoAkcjiZGrupami"), QStringLiteral("QX_TEST_DostepDoAkcjiZGrupami"))
{
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_DostepDoAkcjiZGrupami"), [this](qx::db::Connection& c, const QVariantList& args) {
            codes << args.value(0).toString();
            contexts << args.value(1).toInt();
            if (fail)
                throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("awaria"));
            return qx::RV_DostepDoAkcjiZGrupami(c, args);
        });
}


} // namespace qx::test
