// SPDX-License-Identifier: GPL-3.0-or-later
// The accounting office's card on both engines: whichever way it is opened
// it shows the office's one row and saves into it.
#include "card_db_test.h"
#include "firms_ui/office_data_window.h"
#include "framework/forms/modal_result.h"
#include "support/captions.h"
#include "support/screenshots.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs the office card modally in add mode and then in edit mode against the same RV_BIURO row,
// and expects the same outcome from both. Each pass resets the row, opens a transaction, lets a
// queued step read and change the card while Execute blocks, then commits and checks the table.
// Values seen on the card are kept in locals and compared after the commit.
class OfficeCard : public qx::test::CardDbTest {};

TEST_P(OfficeCard, AddOrEditShowsAndSavesTheOfficesOneRow)
{
    for (const int tryb : {qx::TrybDodawania, qx::TrybEdycji}) {
        SCOPED_TRACE(tryb);
        // The pass before leaves 'Biuro Beta' in the row, so without this reset the second pass
        // would not find 'Biuro Alfa'.
        edit().exec(QStringLiteral("update RV_BIURO set NIP = '5260001246', NAZWA = 'Biuro Alfa' where ID = 1"));
        qx::firms_ui::TFDaneBiura form;
        form.ZwolnijPoUzyciu = false;
        auto& c = dm->EditConnection.Physical();
        c.begin();
        qx::TDataSet* rekord = nullptr;
        // Only edit mode hands over a locked record; in add mode rekord stays null, and the card
        // must still show the existing row.
        if (tryb == qx::TrybEdycji) {
            dm->ActiveRecord.Attach(c.lockRow(QStringLiteral("RV_BIURO"), QStringLiteral("ID"), 1, 5));
            rekord = &dm->ActiveRecord;
        }
        QString nip, nazwa;
        QStringList uciete;
        QTimer::singleShot(0, [&] {
            nip = form.eNIP->text();
            nazwa = form.eNazwa->text();
            uciete = qx::test::UcieteNapisy(&form);
            qx::test::SaveScreenshot(form, QStringLiteral("office_card.png"));
            form.eNazwa->setText(QStringLiteral("Biuro Beta"));
            form.BOK->click();
        });
        int kontekst = -1, nawigacja = 0;
        form.Execute(tryb, rekord, &dm->EditCommand, false, kontekst, nawigacja);
        c.commit();
        EXPECT_EQ(nip, QStringLiteral("5260001246"));
        EXPECT_EQ(nazwa, QStringLiteral("Biuro Alfa"));
        EXPECT_EQ(uciete, QStringList());
        // Still one row after add mode too: saving there updates ID 1 and inserts nothing.
        EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_BIURO")).value(0).toInt(), 1);
        EXPECT_EQ(edit().exec(QStringLiteral("select NAZWA from RV_BIURO where ID = 1")).value(0).toString(),
                  QStringLiteral("Biuro Beta"));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, OfficeCard, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
