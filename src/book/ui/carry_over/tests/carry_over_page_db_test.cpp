// SPDX-License-Identifier: GPL-3.0-or-later
// The firm card's carry-over page with the book's month frames: the sums,
// a save, the load, and a firm save rolled back taking its carry-over
// writes with it.
#include "book/carry_over/carry_over.h"
#include "book_ui/carry_over/month_frame.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "firms_ui/firm_card.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "support/window_data_module.h"
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace qx::book_ui::carry_over_page_test {
namespace {

using qx::firms_ui::TFFirma;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class CarryOverPage : public qx::test::WindowDataModuleTest {
protected:
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        // Activity from 10 March 2010, in the program from July: March to
        // June take amounts.
        edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, RV_MIESIAC_AKTUALNY, RV_TRYB_NUMERACJI, "
                                   "PELTO, RV_DATA_ROZP_DZIAL, RV_OD_KIEDY_W_PELTOZE) values (5, 'Alfa', 'Alfa pełna', ?, 2, 1, ?, ?)"),
                    QVariantList{QDate(2024, 3, 1), QDate(2010, 3, 10), QDate(2010, 7, 1)});
        edit().exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (5, 2010, 1)"));
        edit().exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, MIEJSCOWOSC) values (5, 'S', ?, 'Kielce')"),
                    QVariantList{QDate(2010, 1, 1)});
    }
    // The card in edit mode inside the opener's transaction, which is
    // committed only when asked and the card saved.
    QString karta(bool zatwierdz, const std::function<void(TFFirma&)>& naKarcie)
    {
        TFFirma form;
        form.ZwolnijPoUzyciu = false;
        auto& c = dm->EditConnection.Physical();
        c.begin();
        dm->ActiveRecord.Attach(c.lockRow(QStringLiteral("FIRMA"), QStringLiteral("ID_FIRMY"), 5, 5));
        QTimer::singleShot(0, [&] { naKarcie(form); });
        int kontekst = -1, nawigacja = 0;
        const QString wynik = form.Execute(qx::TrybEdycji, &dm->ActiveRecord, &dm->EditCommand, false, kontekst, nawigacja);
        (zatwierdz && !wynik.isEmpty()) ? c.commit() : c.rollback();
        dm->ActiveRecord.Close();
        return wynik;
    }
    static TfrMiesiaceKsiega* ramka(TFFirma& f, int miesiac)
    {
        return dynamic_cast<TfrMiesiaceKsiega*>(f.RamkiPrzeniesienia[size_t(miesiac - 1)]);
    }
    int wiersze()
    {
        return edit().exec(QStringLiteral("select count(*) from RV_ZAPIS where ID_FIRMY_ABS = 5")).value(0).toInt();
    }
};

TEST_P(CarryOverPage, AMonthTypedIsSavedWithTheCardAndLoadedAgain)
{
    qx::RecordingPresenter r;
    const QString wynik = karta(true, [&](TFFirma& f) {
        TfrMiesiaceKsiega* marzec = ramka(f, 3);
        TfrMiesiaceKsiega* styczen = ramka(f, 1);
        ASSERT_NE(marzec, nullptr);
        ASSERT_NE(styczen, nullptr);
        EXPECT_TRUE(marzec->isEnabled());
        EXPECT_FALSE(styczen->isEnabled());
        EXPECT_FALSE(marzec->pnKsiega->isHidden());
        EXPECT_TRUE(marzec->pnRyczalt->isHidden());
        marzec->neKol7->setText(QStringLiteral("12,50"));
        EXPECT_EQ(marzec->neKol9->Kwota(), zl("12.50"));
        // Column 14 sums 12 and 13 only.
        marzec->neKol10->setText(QStringLiteral("1,00"));
        marzec->neKol11->setText(QStringLiteral("4"));
        marzec->neKol12->setText(QStringLiteral("2"));
        marzec->neKol13->setText(QStringLiteral("3"));
        EXPECT_EQ(marzec->neKol14->Kwota(), zl("5"));
        for (auto* e : {marzec->neKol10, marzec->neKol11, marzec->neKol12, marzec->neKol13})
            e->setText(QString());
        styczen->neKol7->setText(QStringLiteral("7"));   // a month not editable saves as empty
        f.BOK->click();
    });
    ASSERT_FALSE(wynik.isEmpty()) << (r.messages().isEmpty() ? std::string() : r.messages().last().text.toStdString());
    qx::book::KwotyMiesiaca oczekiwane;
    oczekiwane.Kol7 = zl("12.50");
    EXPECT_EQ(qx::book::WczytajPrzeniesienie(edit(), 2010, 3, 1, 5), oczekiwane);
    EXPECT_EQ(wiersze(), 1) << "the cost side with its four zeros is empty";
    karta(false, [&](TFFirma& f) {
        EXPECT_EQ(ramka(f, 3)->neKol7->Kwota(), zl("12.50"));
        EXPECT_EQ(ramka(f, 3)->neKol9->Kwota(), zl("12.50"));
        EXPECT_EQ(ramka(f, 4)->neKol7->Kwota(), Currency());
        f.BAnuluj->click();
    });
}

TEST_P(CarryOverPage, ARolledBackFirmSaveLeavesTheCarryOverAsItWas)
{
    qx::book::KwotyMiesiaca kwiecien;
    kwiecien.Kol7 = zl("12.50");
    qx::book::ZapiszPrzeniesienie(edit(), 2010, 4, 5, qx::book::WywolaniaPrzeniesienia(1, kwiecien, true));
    qx::RecordingPresenter r;
    const QString wynik = karta(false, [&](TFFirma& f) {
        EXPECT_EQ(ramka(f, 4)->neKol7->Kwota(), zl("12.50"));
        ramka(f, 4)->neKol7->setText(QStringLiteral("20"));
        ramka(f, 5)->neKol13->setText(QStringLiteral("3"));
        f.BOK->click();
    });
    ASSERT_FALSE(wynik.isEmpty()) << "the card saved; its opener rolled back";
    EXPECT_EQ(qx::book::WczytajPrzeniesienie(edit(), 2010, 4, 1, 5).Kol7, zl("12.50"));
    EXPECT_EQ(qx::book::WczytajPrzeniesienie(edit(), 2010, 5, 1, 5), qx::book::KwotyMiesiaca{});
    EXPECT_EQ(wiersze(), 1);
}

TEST_P(CarryOverPage, TheKindOfRecordsLaysTheFrameOut)
{
    struct Przypadek {
        int rodzaj;
        bool ksiega, ryczalt, sumy;
    } przypadki[] = {
        {1, true, false, true},
        {2, true, false, false},   // rental: columns 7 and 8 only
        {3, false, true, false},
        {-1, false, false, false},
    };
    for (const auto& p : przypadki) {
        QWidget rodzic;
        TfrMiesiaceKsiega r(4, &rodzic);
        r.UstawRodzajEwidencji(p.rodzaj);
        EXPECT_EQ(!r.pnKsiega->isHidden(), p.ksiega) << p.rodzaj;
        EXPECT_EQ(!r.pnRyczalt->isHidden(), p.ryczalt) << p.rodzaj;
        EXPECT_FALSE(r.neKol7->isHidden()) << p.rodzaj;
        EXPECT_FALSE(r.neKol8->isHidden()) << p.rodzaj;
        for (auto* e : {r.neKol9, r.neKol10, r.neKol11, r.neKol12, r.neKol13, r.neKol14})
            EXPECT_EQ(!e->isHidden(), p.sumy) << p.rodzaj << " " << e->objectName().toStdString();
    }
    // A frame not editable keeps its sums disabled and saves its month empty.
    QWidget rodzic;
    TfrMiesiaceKsiega r(4, &rodzic);
    r.UstawDostepnosc(true);
    EXPECT_FALSE(r.neKol9->isEnabled());
    EXPECT_FALSE(r.neKol14->isEnabled());
    EXPECT_TRUE(r.neStawka[5]->isEnabled());
    r.neKol7->setText(QStringLiteral("5"));
    r.ZapiszPrzeniesienie(edit(), 2010, 1, 5);
    EXPECT_EQ(qx::book::WczytajPrzeniesienie(edit(), 2010, 4, 1, 5).Kol7, zl("5"));
    r.UstawDostepnosc(false);
    EXPECT_FALSE(r.neStawka[0]->isEnabled());
    r.ZapiszPrzeniesienie(edit(), 2010, 1, 5);
    EXPECT_EQ(qx::book::WczytajPrzeniesienie(edit(), 2010, 4, 1, 5), qx::book::KwotyMiesiaca{});
}

INSTANTIATE_TEST_SUITE_P(Db, CarryOverPage, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_ui::carry_over_page_test
