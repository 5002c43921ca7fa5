// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/object_type_registry.h"
#include <gtest/gtest.h>

namespace {

TEST(ObjectTypeRegistry, FactoriesAreFoundByTypeAndReplacedByLaterRegistration)
{
    qx::ObjectTypeRegistry registry;
    QObject owner;
    int made = 0;
    registry.registerEditForm(4, [&](QObject* o) { ++made; return new QObject(o); });
    registry.registerListWindow(4, [&](QObject* o) {
        auto* w = new QObject(o);
        w->setObjectName(QStringLiteral("first"));
        return w;
    });
    registry.registerListWindow(4, [&](QObject* o) {
        auto* w = new QObject(o);
        w->setObjectName(QStringLiteral("second"));
        return w;
    });

    ASSERT_NE(registry.editForm(4), nullptr);
    QObject* form = (*registry.editForm(4))(&owner);
    EXPECT_EQ(form->parent(), &owner);
    EXPECT_EQ(made, 1);
    EXPECT_EQ((*registry.listWindow(4))(&owner)->objectName(), QStringLiteral("second"));

    EXPECT_EQ(registry.editForm(5), nullptr);
    EXPECT_EQ(registry.listWindow(908), nullptr);
    EXPECT_EQ(registry.editFormTypes(), QList<int>{4});
}

TEST(ObjectTypeRegistry, EmptyFactoryCountsAsNone)
{
    qx::ObjectTypeRegistry registry;
    registry.registerEditForm(908, {});
    EXPECT_EQ(registry.editForm(908), nullptr);
    registry.registerEditRunner(23, {});
    EXPECT_EQ(registry.editRunner(23), nullptr);
    EXPECT_TRUE(registry.editRunnerTypes().isEmpty());
}

TEST(ObjectTypeRegistry, RunnerTypesAreListedInNumberOrder)
{
    qx::ObjectTypeRegistry registry;
    const auto runner = [](QObject*, int, int, qx::TCommand*, bool, int&, int&) { return QString(); };
    registry.registerEditRunner(103, runner);
    registry.registerEditRunner(8, runner);
    EXPECT_EQ(registry.editRunnerTypes(), (QList<int>{8, 103}));
    EXPECT_TRUE(registry.editFormTypes().isEmpty());
}

} // namespace
