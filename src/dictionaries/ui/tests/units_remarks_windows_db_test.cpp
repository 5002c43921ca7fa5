// SPDX-License-Identifier: GPL-3.0-or-later
// The units and remarks cards through the record operations, the pick list.
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "dictionaries_ui/pick_list_window.h"
#include "dictionaries_ui/remarks_windows.h"
#include "dictionaries_ui/units_windows.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace qx::test {
namespace {

class UnitsRemarksWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        dictionaries_ui::registerUnitsTypes(ObjectTypeRegistry::instance());
        dictionaries_ui::registerRemarksTypes(ObjectTypeRegistry::instance());
    }
    // Fills the form that opens next and presses OK (or closes it).
    void nastepnaFormatka(const std::function<void(QWidget*)>& wypelnij)
    {
        QTimer::singleShot(0, [wypelnij] {
            auto* w = QApplication::activeModalWidget();
            ASSERT_TRUE(w);
            wypelnij(w);
        });
    }
};

TEST_P(UnitsRemarksWindows, NewUnitGetsTheIdItsInsertReturns)
{
    nastepnaFormatka([](QWidget* w) {
        auto* f = dynamic_cast<dictionaries_ui::TFJednostkaMiary*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowej jednostki miary"));
        f->ENazwa->setText(QStringLiteral("kg"));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 17, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select nazwa from RV_jednostka_miary where id = ?"), {id.toInt()}).toString(),
              QStringLiteral("kg"));
}

TEST_P(UnitsRemarksWindows, DuplicateRemarkIsRefusedAndTheCardStaysOpen)
{
    exec(QStringLiteral("insert into RV_UWAGI (Akronim, Tekst) values ('fv', 'Faktura')"));
    RecordingPresenter presenter;
    nastepnaFormatka([](QWidget* w) {
        auto* f = dynamic_cast<dictionaries_ui::TFUwagi*>(w);
        ASSERT_TRUE(f);
        f->EAkronim->setText(QStringLiteral("fv"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EAkronim->setText(QStringLiteral("kp"));
        f->ETekst->setText(QStringLiteral("Kasa przyjmie"));
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 115, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select Tekst from RV_UWAGI where ID = ?"), {id.toInt()}).toString(),
              QStringLiteral("Kasa przyjmie"));
    QStringList teksty;
    for (const auto& m : presenter.messages())
        teksty << m.text;
    EXPECT_TRUE(teksty.contains(QStringLiteral("Uwaga o takim akronimie została już wpisana"))) << teksty.join(u'|').toStdString();
}

TEST_P(UnitsRemarksWindows, PickListOpensOnTheFirstItemAndEnterTakesIt)
{
    dictionaries_ui::TFListaWyboru lista;
    lista.RodzajListy = 1001;
    QTimer::singleShot(0, [&lista] {
        EXPECT_EQ(lista.lbPozycje->count(), 4);
        lista.accept();
    });
    EXPECT_EQ(lista.exec(), QDialog::Accepted);
    EXPECT_EQ(lista.WybranaPozycja, QStringLiteral("Dowód osobisty"));
}

INSTANTIATE_TEST_SUITE_P(Db, UnitsRemarksWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
