// SPDX-License-Identifier: GPL-3.0-or-later
// The correction-notes list opened from the entry form: it reads what the
// form handed it and lists that entry's notes, by date, and only them.
#include "vat_ui/entries/correction_notes_window.h"
#include "framework/parameter_list.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace qx::vat_ui::corrections_notes_window_test {
namespace {

class CorrectionNotesWindow : public qx::test::WindowDataModuleTest {
protected:
    void nota(int id, int zapis, const QString& numer, const QDate& data)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_NOTY_KORYGUJACE (ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA)"
                                   " VALUES (?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, zapis, numer, data}));
    }
};

TEST_P(CorrectionNotesWindow, ListsTheNotesOfTheEntryItWasGiven)
{
    nota(1, 10, QStringLiteral("NK/2/2024"), QDate(2024, 4, 9));
    nota(2, 10, QStringLiteral("NK/1/2024"), QDate(2024, 4, 2));
    nota(3, 11, QStringLiteral("NK/9/2024"), QDate(2024, 4, 1));
    vat::ParametryNotKorygujacych p;
    p.IdDokumentu = 10;
    p.Kontrahent = QStringLiteral("Hurtownia Żuraw sp. z o.o.");
    p.NIPKontrahenta = QStringLiteral("5260250274");
    p.AdresKontrahenta = QStringLiteral("ul. Długa 5, 00-001 Warszawa");
    p.NumerFaktury = QStringLiteral("FV/12/2024");
    p.DataFaktury = QDate(2024, 3, 28);
    DodajParametryNotKorygujacych(p);

    QStringList wiersze, etykiety;
    qx::test::gdyOtwarte<QDialog>([&](QDialog* okno) {
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Noty korygujące"));
        for (const char* nazwa : {"LNumerFaktury", "LDataFaktury", "LKontrahent", "LNIPKontrahenta", "LAdresKontrahenta"})
            if (auto* l = okno->findChild<QLabel*>(QString::fromLatin1(nazwa)))
                etykiety << l->text();
        auto* lista = okno->findChild<QTableWidget*>(QStringLiteral("dbListaNot"));
        if (lista)
            for (int i = 0; i < lista->rowCount(); ++i)
                wiersze << lista->item(i, 0)->text() + u' ' + lista->item(i, 1)->text();
        if (QDir(QStringLiteral("/work/shots")).exists())
            okno->grab().save(QStringLiteral("/work/shots/entrycorr-notes.png"));
        okno->findChild<QPushButton*>(QStringLiteral("BZamknij"))->click();
    });
    PokazListeNotKorygujacych(nullptr);
    EXPECT_EQ(etykiety, (QStringList{QStringLiteral("FV/12/2024"), QStringLiteral("2024-03-28"),
                                     QStringLiteral("Hurtownia Żuraw sp. z o.o."), QStringLiteral("5260250274"),
                                     QStringLiteral("ul. Długa 5, 00-001 Warszawa")}));
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("NK/1/2024 2024-04-02"), QStringLiteral("NK/2/2024 2024-04-09")}));
    // The parameters went with the window.
    EXPECT_FALSE(TListaParametrow::Pobierz(QStringLiteral("IDDokumentu"), LicznikFormatek + 1).isValid());
}

INSTANTIATE_TEST_SUITE_P(Db, CorrectionNotesWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat_ui::corrections_notes_window_test
