// SPDX-License-Identifier: GPL-3.0-or-later
// The acceptance wizard from its first page to its finish through a real
// VAT-register entry typed in the entry form and a card filled on the
// wizard's command; "Anuluj" on any page leaves nothing.
#include "app/registration_windows.h"
#include "assets/records.h"
#include "assets_ui/acceptance_wizard.h"
#include "assets_ui/asset_card.h"
#include "assets_ui/registration.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/contractor_list_ui.h"
#include "framework/forms/date_edit.h"
#include "framework/grid/db_grid.h"
#include "framework/forms/widgets.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include "vat/entries/model.h"
#include "vat_ui/entries/entry_form_window.h"
#include "vat_ui/vat_line_frame.h"
#include "assets_ui/purchase_frame.h"
#include "asset_window_fixture.h"
#include "register_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwaly;
using assets_ui::TFWizSTPrzyjecie;
using vat_ui::TFZapisRejestr;

void wpisz(QLineEdit* e, const QString& tekst)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, tekst);
}

class AcceptanceEndToEnd : public RegisterWindowTest {
protected:
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        assets_ui::registerObjectTypes(ObjectTypeRegistry::instance());
        qx::registerProgramWindows();
        AktualnaFirma.PlatnikVAT = true;
        // February: the entry is dated on the month's first day.
        AktualnyMiesiac = QDate(2024, 2, 1);
        AktualnyKoniecMiesiaca = QDate(2024, 2, 29);
        exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID, ID_FIRMY, NAZWA_MIEJSCA) VALUES (3, 1, 'Garaż')"));
        exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, KONTRAHENTUE) VALUES (5, 1, 'Auto-Serwis', 0)"));
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (20, 1, 'Zakupy ŚT', 3)"));
    }
    void TearDown() override
    {
        // The contractor list the frame opened stays for the next choice: it
        // goes before the database it reads.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> listy;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<dictionaries_ui::TFKontrahentB*>(w))
                listy << w;
        for (const QPointer<QWidget>& w : listy)
            delete w.data();
        vat::RejestrBiezacy = {};
        AktualnaFirma.PlatnikVAT = false;
        RegisterWindowTest::TearDown();
    }
    qint64 liczba(const QString& sql) { return scalar(sql).toLongLong(); }
    const int miejsce = 3;
    // The value page's initial value, purchase value and deduction.
    std::array<Currency, 3> wartosci{};
    // The purchase of 60 000,00 net + 13 800,00 VAT.
    static void wpiszZakup(TFZapisRejestr* f)
    {
        wpisz(f->ENumerDowodu, QStringLiteral("FV 7/2024"));
        const int stawka = f->CStawkaVAT->findText(QStringLiteral("23 %"));
        ASSERT_GE(stawka, 0);
        f->CStawkaVAT->setCurrentIndex(stawka);
        emit f->CStawkaVAT->activated(stawka);
        wpisz(f->FrMainLiniaVAT->ENetto, QStringLiteral("60000.00"));
        zachowajObraz(f, QStringLiteral("acceptance_wizard_entry.png"));
        f->BOK->click();
    }
    // The car on the card, linear at 20 %.
    static void wypelnijKarte(TFSrodekTrwaly* f, int miejsce)
    {
        f->IdMiejsca = miejsce;
        f->ENazwa->setText(QStringLiteral("Samochód"));
        f->EKRST->setText(QStringLiteral("741"));
        f->EMetodaAmortyzacji->setCurrentIndex(assets::MetodaLiniowa - 1);
        f->EStawka->UstawKwote(Currency::fromWhole(20));
        f->Zatwierdz();
    }
    // Runs the wizard up to the page (6: its finish), taking a picture of
    // each page on the way; false when it finished.
    bool przejdz(int doStrony, QString* blad)
    {
        auto* k = new TFWizSTPrzyjecie;
        QTimer::singleShot(0, [=, this] {
            const auto obraz = [k](const char* nazwa) {
                QApplication::processEvents();
                zachowajObraz(k, QString::fromLatin1(nazwa));
            };
            const auto dalej = [k, blad](QWidget* oczekiwana) {
                k->BNext->click();
                if (k->WizPageControl->currentWidget() != oczekiwana && blad->isEmpty())
                    *blad = QStringLiteral("stayed on page %1").arg(k->WizPageControl->currentIndex());
            };
            obraz("acceptance_wizard_start.png");
            if (doStrony == 0)
                return k->reject();
            gdyOtwarte<TFZapisRejestr>(wpiszZakup);
            dalej(k->TSTWartosc);
            obraz("acceptance_wizard_value.png");
            wartosci = {k->EWartosc->Kwota(), k->EWartoscNabycia->Kwota(), k->EStopienOdliczenia->Kwota()};
            if (doStrony == 1)
                return k->reject();
            dalej(k->TSTRozliczanie);
            k->FrZapisST->UstawSposob(1, false);
            obraz("acceptance_wizard_settlement.png");
            if (doStrony == 2)
                return k->reject();
            // The settled purchase asks for its contractor first.
            gdyOtwarte<dictionaries_ui::TFKontrahentB>([](dictionaries_ui::TFKontrahentB* l) {
                EXPECT_TRUE(QTest::qWaitFor([l] { return l->DBGrid->Active(); }, 5000));
                l->BSelect->click();
            });
            dalej(k->TSTRozliczanie);
            gdyOtwarte<TFSrodekTrwaly>([this](TFSrodekTrwaly* f) { wypelnijKarte(f, miejsce); });
            dalej(k->TSTEwidencja);
            obraz("acceptance_wizard_records.png");
            if (doStrony == 3)
                return k->reject();
            dalej(k->TSTAmortyzacja);
            obraz("acceptance_wizard_depreciation.png");
            if (doStrony == 4)
                return k->reject();
            dalej(k->TSTStop);
            obraz("acceptance_wizard_stop.png");
            if (doStrony == 5)
                return k->reject();
            try {
                k->Zakoncz();
            } catch (const std::exception& e) {
                *blad = QString::fromUtf8(e.what());
                k->reject();
            }
        });
        return k->Uruchom();
    }
};

TEST_P(AcceptanceEndToEnd, TheFinishWritesTheEntryTheAssetItsPlanAndTheLink)
{
    RecordingPresenter presenter({IDYES, IDYES, IDYES});
    QString blad;
    EXPECT_FALSE(przejdz(6, &blad));
    EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
    EXPECT_EQ(wartosci, (std::array<Currency, 3>{Currency::fromWhole(60000), Currency::fromWhole(73800),
                                                 Currency::fromWhole(100)}))
        << "the values from the entry";
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = 20")), 1);
    const qint64 zapis = liczba(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = 20"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT WARTOSC_NETTO FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = 20")), 600000000);
    EXPECT_EQ(liczba(QStringLiteral("SELECT WARTOSC_VAT FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = 20")), 138000000);
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_SRODEK_TRWALY WHERE NAZWA = 'Samochód'")), 1);
    const qint64 srodek = liczba(QStringLiteral("SELECT ID FROM RV_SRODEK_TRWALY WHERE NAZWA = 'Samochód'"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_WPROWADZENIA FROM RV_SRODEK_TRWALY WHERE ID = ?"), {srodek}).toDate(),
              QDate(2024, 2, 1));
    // The acceptance names the entry; the plan is the records' first golden one.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = %1 AND RODZAJ = 1"
                                    " AND WARTOSC_OPERACJI = 600000000 AND ID_ZAPISU = %2")
                         .arg(srodek)
                         .arg(zapis)),
              1);
    EXPECT_EQ(RatyPlanu(edit(), srodek), QStringLiteral("2024-03 60x1000.00"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = %1 AND RODZAJ IN (3, 12, 13)")
                         .arg(srodek)),
              0)
        << "no write-offs before the working month";
}

// The settlement page after the VAT entry: its options are greyed, and a
// note under them (and each option's tooltip) says why; for an entry not to
// be settled the warning about not settling starts with the same reason.
TEST_P(AcceptanceEndToEnd, GreyedSettlementOptionsSayWhy)
{
    for (const bool nieRozliczaj : {false, true}) {
        SCOPED_TRACE(nieRozliczaj);
        RecordingPresenter presenter;
        auto* k = new TFWizSTPrzyjecie;
        bool szare = false, widoczna = false;
        int sposob = -1;
        QString etykieta, podpowiedz, ostrzezenie;
        QTimer::singleShot(0, [&, k] {
            gdyOtwarte<TFZapisRejestr>(wpiszZakup);
            k->BNext->click();
            // A new firm's entry without a contractor is not to be settled
            // by default; the other case is one that is.
            // On the wizard's command: the entry is in its transaction.
            k->Komenda->Connection->Physical().exec(
                QStringLiteral("UPDATE RV_ZAPIS SET NIE_ROZLICZAJ = ? WHERE ID_REJESTRU_VAT = 20"),
                qx::db::Params(QVariantList{nieRozliczaj ? 1 : 0}));
            k->BNext->click();
            EXPECT_EQ(k->WizPageControl->currentWidget(), k->TSTRozliczanie);
            const QList<QAbstractButton*> b = k->FrZapisST->Sposoby->buttons();
            szare = std::none_of(b.cbegin(), b.cend(), [](QAbstractButton* x) { return x->isEnabled(); });
            sposob = k->FrZapisST->Sposob();
            widoczna = k->LPowodRozliczania->isVisibleTo(k);
            etykieta = k->LPowodRozliczania->text();
            podpowiedz = b.value(0) ? b.value(0)->toolTip() : QString();
            if (nieRozliczaj) {
                // Not settling: the warning, answered "Nie", keeps the page.
                k->BNext->click();
                EXPECT_EQ(k->WizPageControl->currentWidget(), k->TSTRozliczanie);
                for (const auto& m : presenter.messages())
                    ostrzezenie += m.text;
            }
            k->reject();
        });
        k->Uruchom();
        EXPECT_TRUE(szare);
        EXPECT_EQ(sposob, nieRozliczaj ? 2 : 0);
        EXPECT_TRUE(widoczna);
        EXPECT_EQ(podpowiedz, etykieta);
        EXPECT_TRUE(etykieta.startsWith(nieRozliczaj
                                            ? QStringLiteral("Zapis rejestru VAT dodany w poprzednim kroku ma "
                                                             "zaznaczone „Nie podlega rozliczaniu”")
                                            : QStringLiteral("Przyjęcie jest rozliczane w powiązaniu z zapisem rejestru "
                                                             "VAT dodanym w poprzednim kroku")))
            << etykieta.toStdString();
        if (nieRozliczaj)
            EXPECT_TRUE(ostrzezenie.contains(etykieta)) << ostrzezenie.toStdString();
        exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
    }
}

TEST_P(AcceptanceEndToEnd, AnulujOnEveryPageLeavesNothing)
{
    for (int strona = 0; strona <= 5; ++strona) {
        SCOPED_TRACE(strona);
        RecordingPresenter presenter({IDYES, IDYES, IDYES});
        QString blad;
        EXPECT_TRUE(przejdz(strona, &blad));
        EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_SRODEK_TRWALY")), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, AcceptanceEndToEnd, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
