// SPDX-License-Identifier: GPL-3.0-or-later
// The sources' form, the templates window and the template editor through
// the record operations.
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "window_fixture.h"
#include "vehicles_ui/numbering_templates_windows.h"
#include "vehicles_ui/registration.h"
#include "vehicles_ui/sources_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace qx::test {
namespace {

class SourcesTemplatesWindows : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        AktualnyMiesiac = QDate(2024, 3, 1);
    }
};

TEST_P(SourcesTemplatesWindows, NewSourceBelongsToTheFirmWithManualNumbering)
{
    nastepnaFormatka<vehicles_ui::TFZrodloDW>([](vehicles_ui::TFZrodloDW& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie nowego źródła"));
        f.ENazwa->setText(QStringLiteral("Spis z natury"));
        f.EEkstraOpis->setText(QStringLiteral("Protokół"));
        EXPECT_EQ(f.LName->text(), QStringLiteral("Spis z natury"));
        f.Zatwierdz();
    });
    const QString id = AddRecord(*dm, 55, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select ID_FIRMY, Typ, NAZWA, EKSTRAOPIS, SZABLON, AUTO from RV_ZRODLO_DW where ID = ?"),
        qx::db::Params(QVariantList{id.toInt()}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 5);
    EXPECT_EQ(r.value(1).toInt(), 0);
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("Spis z natury"));
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("Protokół"));
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("#/$$$$"));
    EXPECT_EQ(r.value(5).toInt(), 0);
}

TEST_P(SourcesTemplatesWindows, BuiltInSourceKeepsItsNameButNotItsHeader)
{
    nastepnaFormatka<vehicles_ui::TFZrodloDW>([](vehicles_ui::TFZrodloDW& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Edycja nazwy źródła"));
        EXPECT_FALSE(f.ENazwa->isEnabled());
        EXPECT_EQ(f.ENazwa->text(), QStringLiteral("Amortyzacja środków trwałych"));
        f.EEkstraOpis->setText(QStringLiteral("Dowód amortyzacji"));
        f.Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 55, nullptr, &dm->EditCommand, true, QStringLiteral("3"), true));
    EXPECT_EQ(scalar(QStringLiteral("select EKSTRAOPIS from RV_ZRODLO_DW where ID = 3")).toString(),
              QStringLiteral("Dowód amortyzacji"));
    EXPECT_EQ(scalar(QStringLiteral("select NAZWA from RV_ZRODLO_DW where ID = 3")).toString(),
              QStringLiteral("Amortyzacja środków trwałych"));
}

TEST_P(SourcesTemplatesWindows, EditorPreviewFollowsTemplatePeriodAndNumber)
{
    RecordingPresenter komunikaty;
    vehicles_ui::TFSzablon e(dm->EditConnection.Physical(), 5, -1);
    e.CAutomatycznaNumeracja->setChecked(true);
    e.EFormat->setText(QStringLiteral("LP ###/$$$$"));
    e.show();
    zdjecie(&e, "vehicles-numbering-template-editor.png");
    EXPECT_EQ(e.LOkres->text(), QStringLiteral("Za rok"));
    EXPECT_EQ(e.EOkres->text(), QStringLiteral("2024"));
    EXPECT_EQ(e.ENumber->text(), QStringLiteral("1"));
    const struct {
        const char* szablon;
        const char* numer;
        const char* wynik;
        const char* okres;
    } przypadki[] = {{"LP ###/$$$$", "7", "LP 007/2024", "Za rok"},
                     {"LP ###/$$$$", "1234", "LP 1234/2024", "Za rok"},
                     {"#/@@/$$", "5", "5/03/24", "Za miesiąc"},
                     {"#/@/$$$$", "5", "5/3/2024", "Za miesiąc"},
                     {"#/$$$$", "5", "5/2024", "Za rok"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.szablon);
        e.EFormat->setText(QString::fromLatin1(p.szablon));
        e.EFormatChange();
        e.ENumber->setText(QString::fromLatin1(p.numer));
        e.ENumberChange();
        EXPECT_EQ(e.EWynik->text(), QString::fromUtf8(p.wynik));
        EXPECT_EQ(e.LOkres->text(), QString::fromUtf8(p.okres));
    }
    // The next-number controls show for the periods a counter may have.
    for (const auto& [okres, widoczne] : {std::pair{"2020", true}, {"2100", true}, {"1991", true}, {"2101", false},
                                          {"1990", false}}) {
        SCOPED_TRACE(okres);
        e.EOkres->setText(QString::fromLatin1(okres));
        e.EOkresChange();
        EXPECT_EQ(e.ENumberSave->isVisibleTo(&e), widoczne);
        EXPECT_EQ(e.ENumber->isVisibleTo(&e), widoczne);
    }
    EXPECT_TRUE(komunikaty.messages().isEmpty()) << teksty(komunikaty).join(u'|').toStdString();
}

TEST_P(SourcesTemplatesWindows, EditorRefusesInvalidTemplatesInTheEnginesOrder)
{
    RecordingPresenter komunikaty;
    vehicles_ui::TFSzablon e(dm->EditConnection.Physical(), 5, -1);
    e.CAutomatycznaNumeracja->setChecked(true);
    for (const char* s : {"LP #/#/$$$$", "LP ###", "$$$$", "   "}) {
        e.EFormat->setText(QString::fromLatin1(s));
        e.setResult(0);
        e.Zatwierdz();
        EXPECT_NE(e.result(), int(mrOk)) << s;
    }
    EXPECT_EQ(teksty(komunikaty), (QStringList{QStringLiteral("Numer jest niespójny!"),
                                               QStringLiteral("Brak składowej dla roku!"),
                                               QStringLiteral("Brak składowej dla numeru!"),
                                               QStringLiteral("Nieprawidłowy szablon")}));
    // Manual numbering checks nothing.
    e.CAutomatycznaNumeracja->setChecked(false);
    e.Zatwierdz();
    EXPECT_EQ(e.result(), int(mrOk));
}

TEST_P(SourcesTemplatesWindows, TemplatesWindowSavesFirmRowSourcesAndCounter)
{
    exec(QStringLiteral("insert into RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA, SZABLON) values (40, 0, 5, 'Własne', '#/$$$$')"));
    RecordingPresenter komunikaty;
    nastepnaFormatka<vehicles_ui::TFSzablony>([this](vehicles_ui::TFSzablony& f) {
        zdjecie(&f, "vehicles-numbering-templates.png");
        EXPECT_EQ(f.TekstSzablonu(-1), QStringLiteral("Numeracja ręczna"));
        EXPECT_EQ(f.TekstSzablonu(40), QStringLiteral("Numeracja ręczna"));
        EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("Bu40")));
        f.PrzedPokazaniemEdytora = [](vehicles_ui::TFSzablon& e) {
            QTimer::singleShot(0, [&e] {
                e.CAutomatycznaNumeracja->setChecked(true);
                e.EFormat->setText(QStringLiteral("LP ###/$$$$"));
                e.EFormatChange();
                e.ENumber->setText(QStringLiteral("7"));
                e.ENumberChange();
                e.ENumberSaveClick();
                e.ENumber->setText(QStringLiteral("9"));
                e.ENumberSaveClick();
                e.Zatwierdz();
            });
        };
        f.BKonfigurujClick(-1);
        EXPECT_EQ(f.TekstSzablonu(-1), QStringLiteral("Szablon : LP ###/$$$$"));
        f.PrzedPokazaniemEdytora = [](vehicles_ui::TFSzablon& e) {
            EXPECT_EQ(e.LName->text(), QStringLiteral("Dowód wewnętrzny - Własne"));
            QTimer::singleShot(0, [&e] {
                EXPECT_EQ(e.EFormat->text(), QStringLiteral("#/$$$$"));
                e.CAutomatycznaNumeracja->setChecked(true);
                e.Zatwierdz();
            });
        };
        f.BKonfigurujClick(40);
        EXPECT_EQ(f.TekstSzablonu(40), QStringLiteral("Szablon : #/$$$$"));
        f.Zatwierdz();
    });
    AddRecord(*dm, 61, nullptr, &dm->EditCommand, true, true);
    EXPECT_TRUE(komunikaty.messages().isEmpty()) << teksty(komunikaty).join(u'|').toStdString();
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select LP_SZABLON, LP_AUTO, AM_SZABLON, AM_AUTO from RV_DANE_FIRMY where ID = 5"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("LP ###/$$$$"));
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("ST #/$$$$"));
    EXPECT_EQ(r.value(3).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select AUTO from RV_ZRODLO_DW where ID = 40")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_NUMERACJA where ID_FIRMY = 5")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select NUMER from RV_NUMERACJA where ID_FIRMY = 5 and TYP = -1 and ROK = 2024 "
                                    "and MIESIAC = 0")).toInt(),
              9);

    // The second time the window edits the row it made.
    nastepnaFormatka<vehicles_ui::TFSzablony>([](vehicles_ui::TFSzablony& f) {
        EXPECT_EQ(f.TekstSzablonu(-1), QStringLiteral("Szablon : LP ###/$$$$"));
        EXPECT_EQ(f.TekstSzablonu(3), QStringLiteral("Numeracja ręczna"));
        f.reject();
    });
    EditRecord(*dm, 61, nullptr, &dm->EditCommand, true, QStringLiteral("5"), true);
}

INSTANTIATE_TEST_SUITE_P(Db, SourcesTemplatesWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
