// SPDX-License-Identifier: GPL-3.0-or-later
// The renumbering dialog as a window: a firm without its row, a changed
// order declined and then confirmed, the working year 2014, the duplicate
// warning. With QX_SCREENSHOT_DIR set its picture is written as
// book-renumeracja.png.
#include "book_ui/numbering/renumbering_window.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/forms/modal_result.h"
#include "support/screenshots.h"
#include "support/window_data_module.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace qx::book_ui::renumbering_window_test {
namespace {

class RenumberingWindow : public qx::test::WindowDataModuleTest {
protected:
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_TRYB_NUMERACJI) VALUES (7, 'Renum', 2)"));
        edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (7, 7, 2010, 1)"));
        qx::AktualnaFirma.Id = 7;
        ustawMiesiac(QDate(2013, 3, 1));
    }
    static void ustawMiesiac(const QDate& d)
    {
        qx::AktualnyMiesiac = d;
        qx::AktualnyRok = std::uint16_t(d.year());
        qx::AktualnyMiesiacNr = std::uint16_t(d.month());
    }
    // The dialog as the menu opens it: added without the firm's row, else
    // edited under its row lock; committed when it saved.
    QString okno(const std::function<void(TFRenumeracja&)>& naOknie)
    {
        TFRenumeracja form;
        form.ZwolnijPoUzyciu = false;
        auto& c = dm->EditConnection.Physical();
        c.begin();
        const bool jest = !c.exec(QStringLiteral("SELECT 1 FROM RV_DANE_FIRMY WHERE ID = 7")).eof();
        qx::TDataSet* rekord = nullptr;
        if (jest) {
            dm->ActiveRecord.Attach(c.lockRow(QStringLiteral("rv_dane_firmy"), QStringLiteral("id"), 7, 5));
            rekord = &dm->ActiveRecord;
        }
        QTimer::singleShot(0, [&] { naOknie(form); });
        int kontekst = -1, nawigacja = 0;
        const QString wynik = form.Execute(jest ? qx::TrybEdycji : qx::TrybDodawania, rekord, &dm->EditCommand, false,
                                           kontekst, nawigacja);
        wynik.isEmpty() ? c.rollback() : c.commit();
        dm->ActiveRecord.Close();
        return wynik;
    }
    void zapis(int id, const QDate& data, const char* nr, int numer)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, NR_DOKUMENTU, KIERUNEK, "
                                   "NR_ZAPISU_KSIEGI) VALUES (?, 7, ?, 7, ?, 1, ?)"),
                    qx::db::Params(QVariantList{id, data, QString::fromLatin1(nr), numer}));
    }
    QList<int> numery()
    {
        QList<int> l;
        for (auto r = edit().exec(QStringLiteral("SELECT NR_ZAPISU_KSIEGI FROM RV_ZAPIS ORDER BY ID")); !r.eof(); r.next())
            l << r.value(0).toInt();
        return l;
    }
    QList<int> kolejnosci()
    {
        auto r = edit().exec(QStringLiteral("SELECT TYP_NUMERACJI_KSIEGA, TYP_NUMERACJI_ZAKUPY, TYP_NUMERACJI_SPRZEDAZ "
                                            "FROM RV_DANE_FIRMY WHERE ID = 7"));
        if (r.eof())
            return {};
        return {r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt()};
    }
};

TEST_P(RenumberingWindow, AFirmWithoutItsRowStartsAtTheFirstOrdersAndStoresThem)
{
    zapis(1, QDate(2013, 3, 5), "B", 9);
    zapis(2, QDate(2013, 3, 5), "A", 9);
    zapis(3, QDate(2013, 1, 2), "C", 4);
    edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES "
                               "(31, 7, 'Zakupy', 2), (32, 7, 'Sprzedaż', 1), (33, 8, 'Obcy', 1)"));
    qx::RecordingPresenter r;
    const QString wynik = okno([&](TFRenumeracja& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Renumeracja"));
        EXPECT_EQ(TFRenumeracja::ItemIndex(f.bgKsiega), 0);
        EXPECT_EQ(TFRenumeracja::ItemIndex(f.bgRejestryZakupu), 0);
        EXPECT_EQ(TFRenumeracja::ItemIndex(f.bgRejestrySprzedazy), 0);
        EXPECT_EQ(f.CKsiega->text(), QStringLiteral("Księga PiR"));
        ASSERT_EQ(f.PolaRejestrow.size(), 2);
        EXPECT_EQ(f.PolaRejestrow[0]->text(), QStringLiteral("Sprzedaż"));
        EXPECT_EQ(f.PolaRejestrow[1]->text(), QStringLiteral("Zakupy"));
        EXPECT_EQ(f.WariantyRejestrow, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_FALSE(f.BZaznacz->isHidden());
        f.BZaznacz->click();
        EXPECT_TRUE(f.CKsiega->isChecked());
        EXPECT_TRUE(f.PolaRejestrow[1]->isChecked());
        qx::test::SaveScreenshot(f, QStringLiteral("book-renumeracja.png"));
        f.BOK->click();
    });
    EXPECT_FALSE(wynik.isEmpty());
    EXPECT_TRUE(r.messages().isEmpty());
    // The yearly book by document number the same day.
    EXPECT_EQ(numery(), QList<int>({3, 2, 1}));
    EXPECT_EQ(kolejnosci(), QList<int>({1, 1, 1}));
}

TEST_P(RenumberingWindow, AChangedOrderIsAskedForAndDecliningRunsNothing)
{
    edit().exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, TYP_NUMERACJI_KSIEGA, TYP_NUMERACJI_ZAKUPY, "
                               "TYP_NUMERACJI_SPRZEDAZ) VALUES (7, 0, 2, 1)"));
    zapis(1, QDate(2013, 3, 5), "B", 9);
    zapis(2, QDate(2013, 3, 5), "A", 9);
    qx::RecordingPresenter r({qx::IDNO, qx::IDYES});
    const QString wynik = okno([&](TFRenumeracja& f) {
        EXPECT_EQ(TFRenumeracja::ItemIndex(f.bgKsiega), 0) << "a stored 0 reads as the first";
        EXPECT_EQ(TFRenumeracja::ItemIndex(f.bgRejestryZakupu), 1);
        f.CKsiega->setChecked(true);
        TFRenumeracja::UstawItemIndex(f.bgKsiega, 1);
        f.BOK->click();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Uwaga !"));
        EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Zmieniłeś parametry algorytmu renumeracji. \r\n")));
        EXPECT_TRUE(f.isVisible()) << "declined: the dialog stays open";
        EXPECT_EQ(numery(), QList<int>({9, 9}));
        f.BOK->click();
    });
    EXPECT_FALSE(wynik.isEmpty());
    EXPECT_EQ(r.messages().size(), 2);
    EXPECT_EQ(numery(), QList<int>({1, 2}));
    EXPECT_EQ(kolejnosci(), QList<int>({2, 2, 1}));
}

TEST_P(RenumberingWindow, From2014OnlyTheBookAndDuplicatesAreWarnedOf)
{
    ustawMiesiac(QDate(2014, 2, 1));
    edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (31, 7, 'Zakupy', 2)"));
    zapis(1, QDate(2014, 2, 3), "A", 5);
    zapis(2, QDate(2014, 3, 3), "B", 1);   // a locked month keeps its 1
    edit().exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (7, 1, ?)"),
                qx::db::Params(QVariantList{QDate(2014, 3, 1)}));
    qx::RecordingPresenter r;
    okno([&](TFRenumeracja& f) {
        EXPECT_TRUE(f.BZaznacz->isHidden());
        EXPECT_TRUE(f.PolaRejestrow.isEmpty());
        ASSERT_NE(f.LUwaga, nullptr);
        EXPECT_EQ(f.LUwaga->text(), QStringLiteral("Uwaga \r\n\r\nPocząwszy od 2014 roku numeracja zapisów w rejestrach "
                                                   "odbywa się automatycznie podczas tworzenia raportu z rejestru za "
                                                   "bieżący okres"));
        f.CKsiega->setChecked(true);
        f.BOK->click();
    });
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Renumeracja spowodowała zdublowanie numerów zapisów w księdze.\nAby "
                                                   "poprawnie dokonać renumeracji usuń blokadę miesięcy i uruchom "
                                                   "ponownie renumerację"));
    EXPECT_EQ(numery(), QList<int>({1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Db, RenumberingWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_ui::renumbering_window_test
