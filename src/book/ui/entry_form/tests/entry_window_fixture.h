// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry window's database tests: the program's windows registered, a
// logged-in user, the grid and user files in a folder of the test, and a
// firm with a sales register (10) and a purchase register (11).
#include "app/registration_windows.h"
#include "book_ui/entry_form/entry_window.h"
#include "../../../numbering/tests/book_rows.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "rights_windows_fixture.h"
#include "shell/context/working_period.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace qx::test::entry_window_fixture {

// What the user does in the form: types into a box (its text replaced),
// picks a list item by its text, presses "Zapisz" (a form left open fails
// the test and is closed, so that no refusal leaves the test waiting).
inline void wpiszTekst(QLineEdit* e, const QString& tekst)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, tekst);
}

inline void wybierzTekst(QComboBox* c, const QString& tekst)
{
    const int i = c->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline void zapiszFormularz(qx::book_ui::TFZapisKPVat* f)
{
    f->BOK->click();
    if (f->isVisible()) {
        ADD_FAILURE() << "the form stayed open";
        f->QDialog::done(QDialog::Rejected);
    }
}

class OknoZapisuDbTest : public qx::test::RightsWindowsDbTest {
protected:
    static constexpr int FirmaOkna = 3;

    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        KontekstOkna = 0;
    }
    void TearDown() override
    {
        AktualnaFirma = {};
        KontekstOkna = 0;
        RightsWindowsDbTest::TearDown();
    }
    // A firm of the kind of records in the month's year, working in that
    // month; sales go to 10, goods and costs to 11.
    void przygotujFirme(int rodzaj, const QDate& miesiac, bool platnikVAT = true)
    {
        auto& c = db().connection(qx::db::LogicalConnection::Edit);
        qx::book::numbering_test::dodajFirme(c, FirmaOkna, 1, 1, rodzaj, miesiac.year());
        qx::book::numbering_test::dodajRejestr(c, 10, FirmaOkna, 1);
        qx::book::numbering_test::dodajRejestr(c, 11, FirmaOkna, 2);
        exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = ? WHERE ID = ?"), {1, 10});
        exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = ?, TRYB_ODLICZENIA = ? WHERE ID = ?"),
             {6, 7, 11});
        StawkiRyczaltu = {8.5, 5.5, 3, 17, 15, 10};
        AktualnaFirma.Id = FirmaOkna;
        AktualnaFirma.IdRodzaju = rodzaj;
        AktualnaFirma.PlatnikVAT = platnikVAT;
        AktualnaFirma.Rozliczanie = 63;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        UstawOkresRoboczy(miesiac);
    }
};

} // namespace qx::test::entry_window_fixture
