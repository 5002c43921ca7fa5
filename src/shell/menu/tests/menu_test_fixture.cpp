// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_test_fixture.h"

#include "framework/browser/dispatcher.h"
#include "framework/browser/record_services.h"
#include "framework/object_type_registry.h"

namespace qx::test {

void ShellDbTest::SetUp()
{
    RightsDbTest::SetUp();
    qx::WlascicielOkienList = &owner;
}

void ShellDbTest::TearDown()
{
    qx::ObjectTypeRegistry::instance().clear();
    qx::WlascicielOkienList = nullptr;
    qDeleteAll(owner.children());
    RightsDbTest::TearDown();
}

void ShellDbTest::fakeLists(const QList<int>& types)
{
    for (int t : types)
        qx::ObjectTypeRegistry::instance().registerListWindow(
            t, [this, t](QObject* o) -> QObject* {
                auto* w = new FakeList(t, &log);
                w->setParent(o);
                return w;
            });
}

} // namespace qx::test
