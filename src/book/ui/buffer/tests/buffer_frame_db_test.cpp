// SPDX-License-Identifier: GPL-3.0-or-later
// The buffer counter frame over a list window: shown with its count,
// the button narrowing the list and back, and a recount of 0 with the
// button down taking the narrowing away.
#include "book/buffer/buffer_counter.h"
#include "book_ui/buffer/buffer_frame.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/browser/browser.h"
#include "support/window_data_module.h"
#include <QToolButton>

namespace qx::book_ui::buffer_frame_test {
namespace {

class BufferFrame : public qx::test::WindowDataModuleTest {
protected:
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        qx::AktualnaFirma.Id = 4;
    }
    void zapis(int id, int firma, const QDate& data)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA) VALUES (?, ?, ?, 7)"),
                    qx::db::Params(QVariantList{id, firma, data}));
    }
};

TEST_P(BufferFrame, CountsNarrowsAndLetsGoWhenNothingIsLeft)
{
    const QDate od(2013, 3, 1);
    const QDate doDnia(2013, 3, 31);
    for (int i = 1; i <= 3; ++i)
        zapis(i, -4, QDate(2013, 3, 10 * i));
    zapis(4, 4, QDate(2013, 3, 5));
    TFBrowser lista;
    const QString filtr = QStringLiteral("ID_FIRMY_ABS = :firma");
    // The list reads again on every toggle, so the filter it is left with
    // must be one the engine takes.
    lista.BrowseDataSet.SqlSource = QStringLiteral("select ID, ID_FIRMY, DATA_ZAPISU from RV_ZAPIS");
    lista.BrowseDataSet.SqlMainID = QStringLiteral("ID");
    lista.BrowseDataSet.Parameters.insert(QStringLiteral("firma"), 4);
    lista.BrowseDataSet.SqlMainFilter = filtr;
    TFIleWBuforzeFr ramka(&lista);
    ramka.sbBufor->setText(QStringLiteral(" -- --"));

    ramka.Odswiez(QStringLiteral("DATA_ZAPISU"), 0, od, doDnia);
    EXPECT_FALSE(ramka.isHidden());
    EXPECT_EQ(ramka.sbBufor->text(), QStringLiteral("3 od 01.03.2013 do 31.03.2013"));
    EXPECT_EQ(ramka.DataOd, od);
    EXPECT_EQ(ramka.KolumnaDaty, QStringLiteral("DATA_ZAPISU"));

    ramka.sbBufor->click();
    EXPECT_TRUE(ramka.sbBufor->isChecked());
    EXPECT_EQ(lista.BrowseDataSet.SqlMainFilter, filtr + QStringLiteral(" and ID_FIRMY < 0"));
    ramka.sbBufor->click();
    EXPECT_EQ(lista.BrowseDataSet.SqlMainFilter, filtr);

    // Down, then everything is posted: the list shows all again.
    ramka.sbBufor->click();
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_FIRMY = 4"));
    ramka.Odswiez(QStringLiteral("DATA_ZAPISU"), 0, od, doDnia);
    EXPECT_TRUE(ramka.isHidden());
    EXPECT_FALSE(ramka.sbBufor->isChecked());
    EXPECT_EQ(ramka.sbBufor->text(), QStringLiteral("0 od 01.03.2013 do 31.03.2013"));
    EXPECT_EQ(lista.BrowseDataSet.SqlMainFilter, filtr);

    // Up and empty: the owner's own filter is never touched.
    lista.BrowseDataSet.SqlMainFilter = QStringLiteral("KOLUMNA > 0");
    ramka.Odswiez(QStringLiteral("DATA_ZAPISU"), 0, od, doDnia);
    EXPECT_EQ(lista.BrowseDataSet.SqlMainFilter, QStringLiteral("KOLUMNA > 0"));
}

INSTANTIATE_TEST_SUITE_P(Db, BufferFrame, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_ui::buffer_frame_test
