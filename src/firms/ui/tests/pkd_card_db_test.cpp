// SPDX-License-Identifier: GPL-3.0-or-later
// The PKD card on both engines, on the address card's command and inside its
// transaction.
#include "card_db_test.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "firms_ui/pkd_card.h"
#include "framework/parameter_list.h"
#include "support/program_database.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace {

// Opens the PKD card modally in a transaction of its own and checks its dates, limits and stored
// row. A test passes run the mode, the address values and a step; run shares the values through
// the parameter list, executes the card and ends the transaction by the result. The returned row
// ID then goes to pole, which reads single columns back from RV_PKD. The step runs while the card
// is open, and it has to close the card with BOK or BAnuluj, or Execute would not return.
class PkdCard : public qx::test::CardDbTest {
protected:
    // The address card's three values, then the card in the mode on the
    // row (edit) or without one (add).
    QString run(int tryb, int idAdresu, const QDate& min, const QDate& max, const std::function<void(qx::TFPKD&)>& naKarcie,
                qint64 id = 0)
    {
        qx::TListaParametrow::Dodaj(QStringLiteral("IDAdresu"), idAdresu);
        qx::TListaParametrow::Dodaj(QStringLiteral("MinData"), min);
        qx::TListaParametrow::Dodaj(QStringLiteral("MaxData"), max);
        qx::TFPKD form;
        form.ZwolnijPoUzyciu = false;
        auto& c = dm->EditConnection.Physical();
        c.begin();
        qx::TDataSet* rekord = nullptr;
        // Edit mode locks the row inside the transaction just begun, so the lock lasts until the
        // commit or rollback below; add mode passes a null record.
        if (tryb == qx::TrybEdycji) {
            dm->ActiveRecord.Attach(c.lockRow(QStringLiteral("RV_PKD"), QStringLiteral("ID"), id, 5));
            rekord = &dm->ActiveRecord;
        }
        // Queued before Execute because Execute blocks: the zero timer fires once the card's own
        // event loop is running.
        QTimer::singleShot(0, [&] { naKarcie(form); });
        int kontekst = -1, nawigacja = 0;
        const QString wynik = form.Execute(tryb, rekord, &dm->EditCommand, false, kontekst, nawigacja);
        // An empty result means nothing was saved and rolls back; otherwise the commit makes the
        // row there for pole to read.
        wynik.isEmpty() ? c.rollback() : c.commit();
        return wynik;
    }
    // A column name can't be a bound parameter, so it is joined into the text and must be a
    // literal from the test; the ID is bound.
    QVariant pole(const QString& kolumna, qint64 id)
    {
        return edit().exec(QStringLiteral("select ") + kolumna + QStringLiteral(" from RV_PKD where ID = ?"), QVariantList{id}).value(0);
    }
};

TEST_P(PkdCard, ANewCodeStartsTodayOrOnTheAddressFirstDay)
{
    const QDate dzis = QDate::currentDate();
    struct Przypadek {
        QDate min, oczekiwany;
    };
    // The start date is the later of today and the address's first day: a minimum 30 days back
    // gives today, one 10 days ahead gives that day.
    for (const Przypadek& p : {Przypadek{dzis.addDays(-30), dzis}, Przypadek{dzis, dzis}, Przypadek{dzis.addDays(10), dzis.addDays(10)}}) {
        run(qx::TrybDodawania, 5, p.min, QDate(), [&](qx::TFPKD& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie PKD"));
            EXPECT_EQ(f.dtOdDnia->date(), p.oczekiwany);
            EXPECT_FALSE(f.cbDoDnia->isChecked());
            EXPECT_FALSE(f.dtDoDnia->isVisible());
            f.BAnuluj->click();
        });
    }
}

TEST_P(PkdCard, ACodeOfANewAddressIsKeptUnderTheNegatedUser)
{
    // Exactly as long as the field allows, so the 'X' added below makes 61 characters and is cut
    // off by the line edit.
    const QString kod(60, u'9');
    const QString id = run(qx::TrybDodawania, -1, QDate(2024, 1, 1), QDate(2024, 12, 31), [&](qx::TFPKD& f) {
        EXPECT_EQ(f.ENrPKD->maxLength(), 60);
        EXPECT_EQ(f.dtDoDnia->maximumDate(), QDate(2024, 12, 31));
        EXPECT_EQ(f.dtOdDnia->minimumDate(), QDate(2024, 1, 1));
        f.ENrPKD->setText(kod + u'X');
        EXPECT_EQ(f.ENrPKD->text(), kod);
        EXPECT_EQ(f.LName->text(), kod);
        // The quote, semicolon and dashes would break a statement built by joining text; the
        // description must come back unchanged.
        f.mOpisPKD->setText(QStringLiteral("Działalność 'O'; --"));
        f.cbPrzewazajacy->setChecked(true);
        f.BOK->click();
    });
    ASSERT_FALSE(id.isEmpty());
    // The address was passed as -1, but the row carries the negated user number instead.
    EXPECT_EQ(pole(QStringLiteral("IDAdresu"), id.toLongLong()).toInt(), -1000003);
    EXPECT_EQ(pole(QStringLiteral("PKD"), id.toLongLong()).toString(), kod);
    EXPECT_EQ(pole(QStringLiteral("OpisPKD"), id.toLongLong()).toString(), QStringLiteral("Działalność 'O'; --"));
    EXPECT_EQ(pole(QStringLiteral("Przewazajacy"), id.toLongLong()).toInt(), 1);
    // The end date was left unticked, so the address's last day only limits the choice and is not
    // stored as the code's end.
    EXPECT_TRUE(pole(QStringLiteral("DataDo"), id.toLongLong()).isNull());
}

TEST_P(PkdCard, AnEndDateOpensTickedAndClearingItStoresNull)
{
    edit().exec(QStringLiteral("insert into RV_PKD (IDAdresu, PKD, Przewazajacy, DataOd, DataDo) values (5, '62.01.Z', 1, ?, ?)"),
                QVariantList{QDate(2024, 1, 1), QDate(2024, 6, 30)});
    // The insert names no ID, so the highest one is taken as the row just added.
    const qint64 id = edit().exec(QStringLiteral("select max(ID) from RV_PKD")).value(0).toLongLong();
    const QString wynik = run(
        qx::TrybEdycji, 5, QDate(2024, 1, 1), QDate(),
        [&](qx::TFPKD& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Edycja PKD"));
            EXPECT_TRUE(f.cbDoDnia->isChecked());
            EXPECT_EQ(f.dtDoDnia->date(), QDate(2024, 6, 30));
            EXPECT_TRUE(f.cbPrzewazajacy->isChecked());
            // Each click toggles the box: off, on, and off again before BOK, so the card is saved
            // without an end date.
            f.cbDoDnia->click();
            EXPECT_FALSE(f.dtDoDnia->isVisible());
            f.cbDoDnia->click();
            // A child widget counts as visible only while its window is shown, so this has to be
            // checked inside the step.
            EXPECT_TRUE(f.dtDoDnia->isVisible());
            // Ticking again offers today, not the 30 June 2024 that was loaded from the row.
            EXPECT_EQ(f.dtDoDnia->date(), QDate::currentDate());
            f.cbDoDnia->click();
            f.BOK->click();
        },
        id);
    EXPECT_EQ(wynik, QString::number(id));
    EXPECT_TRUE(pole(QStringLiteral("DataDo"), id).isNull());
    // Clearing the end date must leave the start date as it was.
    EXPECT_EQ(pole(QStringLiteral("DataOd"), id).toDate(), QDate(2024, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Engines, PkdCard, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
