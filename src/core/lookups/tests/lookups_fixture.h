// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/lookups/activity_procedures.h"
#include "rights_fixture.h"

namespace qx::test {

// A data module on a fresh database with the look-up tables and procedures.
class LookupsDbTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        login(2000);
    }
    void addFirm(int id, const QString& name, int kind = 1, const QVariant& month = {})
    {
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU, RV_MIESIAC_AKTUALNY) "
                            "VALUES (?, ?, ?, ?)"),
             {id, name, kind, month.isValid() ? month : QVariant(QMetaType(QMetaType::QDate))});
    }
    void addActivity(int firm, int year, int kind)
    {
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?)"),
             {firm, year, kind});
    }
};

} // namespace qx::test
