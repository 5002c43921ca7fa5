// SPDX-License-Identifier: GPL-3.0-or-later
// The forms engine is made once at the first run, initialised before every
// run and finished at the close only when it was made.
#include "app/registration.h"
#include "declarations/forms_engine.h"
#include "shell/closing/closing.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace forms_engine_test {
namespace {

using namespace qx::declarations;

struct Liczniki {
    int utworzone = 0, init = 0, finish = 0;
    quintptr okno = 0;
};

class SilnikTestowy final : public ISilnikFormularzy {
public:
    explicit SilnikTestowy(Liczniki& l) : l_(l) {}
    void formsInit(quintptr oknoGlowne, quintptr) override { ++l_.init, l_.okno = oknoGlowne; }
    void formsFinish() override { ++l_.finish; }
    void formsAddModule(const QByteArray&) override {}
    void formsAddValue(const QByteArray&, const QByteArray&) override {}
    void formsSetConnectionType(int, const QByteArray&) override {}
    void formsSetCountProcedureName(const QByteArray&) override {}
    void formsSetStoreConfigProcedureName(const QByteArray&) override {}
    int formsRunForms() override { return 0; }
    int formsGetValue(QByteArray&, QByteArray&) override { return 4; }
    void formsRunPrint(int, const QByteArray&) override {}
    QByteArray getXML() override { return {}; }
    void formsAddMessage(const QByteArray (&)[8]) override {}
    int formsGetMessage(QByteArray (&)[8]) override { return 4; }
    void formsSetContext(int, int, int, int, int, int) override {}
    void formsSetProjectsPath(const QByteArray&) override {}
    void formsSetConfigPath(const QByteArray&) override {}
    void formsSetBCBExternalProcedure(WywolanieSilnika) override {}

private:
    Liczniki& l_;
};

class FormsEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        qx::registerProgramServices();
        UstawFabrykeSilnika([this] {
            ++l.utworzone;
            return std::make_unique<SilnikTestowy>(l);
        });
    }
    void TearDown() override
    {
        ZwolnijSilnikFormularzy();
        UstawFabrykeSilnika({});
    }
    Liczniki l;
};

TEST_F(FormsEngine, TwoRunsMakeItOnceAndInitialiseTwice)
{
    ZaladujSilnikFormularzy(7);
    ZaladujSilnikFormularzy(7);
    EXPECT_EQ(l.utworzone, 1);
    EXPECT_EQ(l.init, 2);
    EXPECT_EQ(l.okno, 7u);
    EXPECT_NE(AktywnySilnikFormularzy(), nullptr);
    Zamykanie().Kroki.ZwolnijSilnikFormularzy.wywolajLubPomin();
    EXPECT_EQ(l.finish, 1);
    EXPECT_EQ(AktywnySilnikFormularzy(), nullptr);
}

TEST_F(FormsEngine, CloseWithoutARunFinishesNothing)
{
    Zamykanie().Kroki.ZwolnijSilnikFormularzy.wywolajLubPomin();
    EXPECT_EQ(l.utworzone, 0);
    EXPECT_EQ(l.finish, 0);
}

TEST(FormsEngineMissing, NothingIsCalled)
{
    UstawFabrykeSilnika([] { return std::unique_ptr<ISilnikFormularzy>(); });
    ZaladujSilnikFormularzy(1);
    EXPECT_EQ(AktywnySilnikFormularzy(), nullptr);
    ZwolnijSilnikFormularzy();
    UstawFabrykeSilnika({});
}

} // namespace
} // namespace forms_engine_test
} // namespace qx::test
