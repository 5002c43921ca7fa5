// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "exchange/verta_connection.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka.h"
#include "support/when_modal.h"
#include "exchange_ui/registration.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "warehouse_tables.h"
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::exchange;

// The common choice: the warehouse program's version table stands in the
// program's own database, as it would when both share it.
class VertaConnectionFormDbTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, PELTO, VERTA) "
                            "values (3, 'Alfa', 'Alfa sp. z o.o.', 1, 1)"));
        exec(QStringLiteral("create table ortusdbstate (prgkod INTEGER, prgwer VARCHAR(20), dbwer NUMERIC(6,2))"));
        exec(QStringLiteral("insert into ortusdbstate values (3, '6.10.1', 8.61)"));
        enterFirm(3);
        exchange_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    }
    // Opens the form as the menu does and presses "Połącz" in it, after the
    // step; the messages shown meanwhile.
    QStringList polacz(const std::function<void(QWidget*)>& krok, bool zamknij)
    {
        // The closing question of a changed form is answered No.
        RecordingPresenter komunikaty({IDOK, IDNO});
        QStringList t;
        gdyOtwarte<TFFormatka>([&](TFFormatka* f) {
            krok(f);
            f->BOK->click();
            for (const auto& m : komunikaty.messages())
                t << m.text;
            if (zamknij && f->isVisible())
                f->reject();
        });
        AddRecord(*dm, 62, nullptr, &dm->EditCommand, false, true);
        return t;
    }
};

TEST_P(VertaConnectionFormDbTest, AVersionRowWithoutTheWarehousesTablesIsRefusedBeforeTheList)
{
    EXPECT_EQ(polacz([](QWidget*) {}, true),
              QStringList{QStringLiteral("W tej bazie danych brak tabel programu QX-Verta: dokument_handlowy, "
                                         "typ_dokumentu_handlowego, magazyn, pozycja_dokumentu_magazynowego, artykul, "
                                         "inter_dokh_vat_v, wartosc_zakupu_dokumentu_handlowego, b1_pozycja !")});
}

TEST_P(VertaConnectionFormDbTest, TheCommonChoiceUsesTheOwnConnectionAndAServedFirm)
{
    TabeleMagazynu([this](const QString& sql) { exec(sql); });
    EXPECT_EQ(polacz([](QWidget*) {}, true), QStringList());
    EXPECT_EQ(Verta().PolaczenieVerta, &dm->BrowseConnection);
    EXPECT_FALSE(Verta().InnaBazaVerta);
    EXPECT_EQ(Verta().IdFirmyVerta, 3);
    auto r = edit().exec(QStringLiteral("select BAZA, ID_FIRMY from RV_DANE_FIRMY where ID = 3"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 0);
    EXPECT_EQ(r.value(1).toInt(), 3);

    edit().exec(QStringLiteral("update FIRMA set VERTA = 0 where ID_FIRMY = 3"));
    edit().exec(QStringLiteral("delete from RV_DANE_FIRMY"));
    EXPECT_EQ(polacz([](QWidget*) {}, true),
              QStringList{QStringLiteral("Ta firma nie jest obsługiwana przez program QX-Verta dla Windows !")});
}

TEST_P(VertaConnectionFormDbTest, AnotherDatabaseNeedsItsFirmChosen)
{
    const QStringList t = polacz(
        [](QWidget* f) {
            f->findChild<QRadioButton*>(QStringLiteral("CInna"))->click();
            f->findChild<QComboBox*>(QStringLiteral("ENazwaBazy"))->setEditText(QStringLiteral("magazyn"));
        },
        true);
    EXPECT_EQ(t, QStringList{QStringLiteral("Wybierz firmę !")});
}

INSTANTIATE_TEST_SUITE_P(Db, VertaConnectionFormDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
