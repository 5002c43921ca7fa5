// SPDX-License-Identifier: GPL-3.0-or-later
// The correction windows of an entry form: the pick of the original goes
// through the register list in select mode, which offers the counterparty's
// earlier entries and answers the chosen one. (The notes list of an entry is
// the book list's: its tests are there.)
#include "core/rights/main_window_services.h"
#include "framework/grid/db_grid.h"
#include "vat/entries/model.h"
#include "vat_ui/entries/corrections.h"
#include "vat_ui/list/register_list_window.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"

namespace qx::vat_ui::corrections_notes_window_test {
namespace {

// Runs on a real database for each engine given to the suite at the end. The list window reads its
// rows through the fixture's data module, so the entries below must be in the tables before the
// pick starts.
class CorrectionNotesWindow : public qx::test::WindowDataModuleTest {
};

TEST_P(CorrectionNotesWindow, ThePickOfTheOriginalGoesThroughTheRegisterList)
{
    // The window services are global state, so the kind of context is replaced here for this test
    // and the whole set is put back to its defaults on the last line.
    qx::UslugiOknaGlownego.RodzajKontekstu.podmien([] { return qx::KontekstFirmy; });
    qx::AktualnaFirma.Id = 1;
    qx::AktualnaFirma.IdRodzaju = 1;
    qx::AktualnyRok = 2024;
    qx::AktualnyMiesiac = QDate(2024, 3, 1);
    // The logged-in user is in the administrators' group.
    edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (?, 'admin')"),
                qx::db::Params(QVariantList{qx::AktualnyUzytkownik.Id}));
    // The group row may be there already, and a second insert with ID 1 would collide with it, so
    // it is added just when the count is zero.
    if (edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA WHERE ID = 1")).value(0).toInt() == 0)
        edit().exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA, AKTYWNA) VALUES (1, 'Administratorzy', 1)"));
    edit().exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (1, ?)"),
                qx::db::Params(QVariantList{qx::AktualnyUzytkownik.Id}));
    edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU,"
                               " TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, MARZA) VALUES (4, 1, 'Sprzedaż', 1, 3, 0, 1, 0)"));
    // Entries differ in id, number, tax number and date alone. Firm 1, register 4, direction 1 and
    // counterparty 7 are the same for all, so what the list leaves out can't be due to those.
    const auto zapis = [&](int id, const QString& numer, const QString& nip, const QDate& data) {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, NR_DOKUMENTU, DATA_ZAPISU,"
                                   " DATA_WYSTAWIENIA_FAKTURY, KONTRAHENT_NIP, KIERUNEK, ID_KONTRAHENTA)"
                                   " VALUES (?, 1, 4, ?, ?, ?, ?, 1, 7)"),
                    qx::db::Params(QVariantList{id, numer, data, data, nip}));
    };
    // The apostrophe would end an SQL literal early, so a tax number pasted unescaped into the
    // list's condition would break the query.
    zapis(1, QStringLiteral("FV/1"), QStringLiteral("526'1"), QDate(2024, 3, 2));
    zapis(2, QStringLiteral("FV/2"), QStringLiteral("999"), QDate(2024, 3, 2));
    // Same counterparty as FV/1, but dated after the correction's 2024-03-20, so it must not be
    // offered.
    zapis(3, QStringLiteral("FV/3"), QStringLiteral("526'1"), QDate(2024, 4, 2));
    zapis(50, QStringLiteral("KOR/1"), QStringLiteral("526'1"), QDate(2024, 3, 20));

    vat::FormularzZapisuRejestru f;
    f.Rejestr.Id = 4;
    f.Kierunek = 1;
    f.Korekta = true;
    f.IdKontrahenta = 7;
    f.DataWystawienia = QDate(2024, 3, 20);
    vat::KrokiWyboruPierwotnegoRejestru kroki;
    // The choosing step is passed in as a function; this one opens the real list window over the
    // test's own connection.
    kroki.Wybierz = [this](const vat::ParametryWyboruPierwotnego& p, int biezacy) {
        return WybierzPierwotnyZListyRejestru(&dm->EditCommand, p, biezacy);
    };
    QStringList oferowane;
    // Registered before the call that opens the window, because that call doesn't return until the
    // window closes. The second function holds the first back until the grid is active and has its
    // rows.
    qx::test::gdyOtwarte<TFZapisRejestrB>(
        [&](TFZapisRejestrB* o) {
            BrowseModel* m = o->DBGrid->Model();
            const int c = m->ColumnIndex(QStringLiteral("NR_DOKUMENTU"));
            for (int r = 0; r < m->rowCount(); ++r)
                oferowane << m->data(m->index(r, c), BrowseModel::ValueRole).toString();
            o->BSelect->click();
        },
        [](TFZapisRejestrB* o) { return o->DBGrid->Active(); });
    // Id 50 is the correction itself, which matches the counterparty and the date and still has to
    // be left out.
    EXPECT_EQ(vat::WybierzDokumentPierwotnyRejestru(edit(), f, 50, QStringLiteral("526'1"), kroki),
              vat::WynikWyboruPierwotnegoRejestru::Wybrano);
    // Neither the other counterparty, nor a later entry, nor the correction.
    EXPECT_EQ(oferowane, QStringList{QStringLiteral("FV/1")});
    EXPECT_EQ(f.IdPierwotnego, 1);
    EXPECT_EQ(f.NumerPierwotnego, QStringLiteral("FV/1"));
    qx::UslugiOknaGlownego = {};
}

INSTANTIATE_TEST_SUITE_P(Db, CorrectionNotesWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat_ui::corrections_notes_window_test
