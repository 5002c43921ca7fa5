// SPDX-License-Identifier: GPL-3.0-or-later
// The share form (type 7) on each engine: the header with the firm's full
// name, the owner picked in the owners list, the proposal of 100 minus the
// sum handed over, the three checks in their order word for word with the
// form kept open, the insert returning a new identity each time and the
// update of the owner and the percent by the row's identifier.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "owners/shares.h"
#include "owners_ui/owners_list.h"
#include "owners_ui/share_form.h"
#include "rights_fixture.h"
#include "support/when_modal.h"
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace qx::test {
namespace share_form_db_test {
namespace {

using owners_ui::TFUdzial;
using owners_ui::TFUdzialowiecB;

class ShareForm : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (5, 'Nowak', 'Anna'), "
                            "(7, 'Kowalski', 'Jan')"));
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_SZEFA) values (8, 'Kowalska', 'Ewa', 7)"));
        exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA) values (10, 3, '2024-01-01')"));
        AktualnaFirma.NazwaPelna = QStringLiteral("Przedsiębiorstwo Handlowe Alfa Sp. z o.o.");
    }
    // Adds a share through the form with the sum text handed over; the
    // step runs on the open form.
    QString dodaj(const QString& suma, const std::function<void(TFUdzial*)>& krok)
    {
        TListaParametrow::Dodaj(QStringLiteral("IdRemanentu"), 10);
        TListaParametrow::Dodaj(QStringLiteral("SumaUdzialow"), suma);
        gdyOtwarte<TFUdzial>(krok);
        return AddRecord(*dm, 7, nullptr, &dm->EditCommand, false, false);
    }
    // Picks the owner in the owners list the button opens; the step sees
    // the list before the pick (a co-worker is no owner there).
    static void wybierz(TFUdzial* f, int id, const std::function<void(TFUdzialowiecB*)>& krok = {})
    {
        gdyOtwarte<TFUdzialowiecB>(
            [&](TFUdzialowiecB* l) {
                if (krok)
                    krok(l);
                ASSERT_TRUE(l->DBGrid->LocateId(id));
                l->BSelect->click();
            },
            [](TFUdzialowiecB* l) { return l->DBGrid->Active(); });
        QTest::keyClick(f->BUdzialowiec, Qt::Key_Space);
    }
};

TEST_P(ShareForm, ProposesTheRestOfOneHundred)
{
    struct Przypadek {
        const char *suma, *propozycja;
    };
    // Shares above 100 % propose the negative rest: the user corrects them.
    for (const Przypadek& c : {Przypadek{"", "100"}, Przypadek{"0", "100"}, Przypadek{"62.5", "37.5"}, Przypadek{"75.5", "24.5"},
                               Przypadek{"33.3333", "66.6667"}, Przypadek{"100", "0"}, Przypadek{"120", "-20"},
                               Przypadek{"100.0001", "-0.0001"}, Przypadek{"abc", "100"}}) {
        QString propozycja, naglowek, tytul, udzialowiec;
        bool fokus = false;
        const QString id = dodaj(QString::fromLatin1(c.suma), [&](TFUdzial* f) {
            propozycja = f->EProcent->text();
            naglowek = f->LabelName->text() + u' ' + f->LName->text();
            tytul = f->windowTitle();
            udzialowiec = f->EUdzialowiec->text();
            fokus = f->focusWidget() == f->BUdzialowiec;
            EXPECT_EQ(f->IdUdzialowca, 0);
            EXPECT_TRUE(f->BUdzialowiec->isVisibleTo(f));
            EXPECT_EQ(f->BUdzialowiec->toolTip(), QStringLiteral("Wciśnij spację żeby wybrać"));
            f->done(mrCancel);
        });
        EXPECT_TRUE(id.isEmpty());
        EXPECT_EQ(propozycja, QString::fromLatin1(c.propozycja)) << c.suma;
        EXPECT_EQ(naglowek, QStringLiteral("Udział firmy Przedsiębiorstwo Handlowe Alfa Sp. z o.o."));
        EXPECT_EQ(tytul, QStringLiteral("Dodawanie nowego udziału"));
        EXPECT_EQ(udzialowiec, QStringLiteral("[Wybierz]"));
        EXPECT_TRUE(fokus);
    }
}

// The owner first, then more than zero, then at most 100; each refusal
// keeps the form open.
TEST_P(ShareForm, ChecksInOrderThenInsertsAndUpdates)
{
    RecordingPresenter p;
    const QString id = dodaj(QStringLiteral("0"), [&](TFUdzial* f) {
        f->EProcent->setText(QStringLiteral("0"));
        f->Zatwierdz();
        wybierz(f, 7, [](TFUdzialowiecB* l) { EXPECT_FALSE(l->DBGrid->LocateId(8)); });
        EXPECT_EQ(f->IdUdzialowca, 7);
        EXPECT_EQ(f->EUdzialowiec->text(), QStringLiteral("Kowalski Jan"));
        EXPECT_EQ(f->focusWidget(), f->EProcent);
        f->Zatwierdz();
        f->EProcent->setText(QStringLiteral("100,0001"));
        f->Zatwierdz();
        f->EProcent->setText(QStringLiteral("-1"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EProcent->setText(QStringLiteral("33,3333"));
        f->Zatwierdz();
    });
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    EXPECT_EQ(t, (QStringList{owners::TekstWybierzUdzialowca, owners::TekstUdzialWiekszyOdZera, owners::TekstUdzialDo100,
                              owners::TekstUdzialWiekszyOdZera}));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select ID_REMANENTU * 100 + ID_UDZIALOWCA from RV_UDZIALY where ID = ?"), {id.toInt()})
                  .toInt(),
              1007);
    EXPECT_EQ(Currency::parse(scalar(QStringLiteral("select PROCENT from RV_UDZIALY where ID = ?"), {id.toInt()}).toString()),
              Currency::parse(u"33.3333"));

    // One hundred exactly passes; a second insert takes a new identity.
    const QString drugi = dodaj(QStringLiteral("33.3333"), [&](TFUdzial* f) {
        wybierz(f, 5);
        f->EProcent->setText(QStringLiteral("100"));
        f->Zatwierdz();
    });
    ASSERT_FALSE(drugi.isEmpty());
    EXPECT_NE(drugi, id);

    // The update: owner and percent of the row, by its identifier; the list
    // closed without a choice changes nothing.
    bool widziany = false;
    gdyOtwarte<TFUdzial>([&](TFUdzial* f) {
        widziany = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zmiana danych udziału"));
        EXPECT_EQ(f->IdUdzialowca, 7);
        EXPECT_EQ(f->EUdzialowiec->text(), QStringLiteral("Kowalski Jan"));
        EXPECT_EQ(f->EProcent->text(), QStringLiteral("33.3333"));
        gdyOtwarte<TFUdzialowiecB>([](TFUdzialowiecB* l) { l->close(); });
        f->BUdzialowiecClick();
        EXPECT_EQ(f->IdUdzialowca, 7);
        EXPECT_EQ(f->EUdzialowiec->text(), QStringLiteral("Kowalski Jan"));
        wybierz(f, 5);
        EXPECT_EQ(f->EUdzialowiec->text(), QStringLiteral("Nowak Anna"));
        f->EProcent->setText(QStringLiteral("12,5"));
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 7, nullptr, &dm->EditCommand, false, id, false));
    EXPECT_TRUE(widziany);
    EXPECT_EQ(scalar(QStringLiteral("select ID_UDZIALOWCA * 100 + ID_REMANENTU from RV_UDZIALY where ID = ?"), {id.toInt()})
                  .toInt(),
              510);
    EXPECT_EQ(Currency::parse(scalar(QStringLiteral("select PROCENT from RV_UDZIALY where ID = ?"), {id.toInt()}).toString()),
              Currency::parse(u"12.5"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_UDZIALY where ID_REMANENTU = 10")).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, ShareForm, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace share_form_db_test
} // namespace qx::test
