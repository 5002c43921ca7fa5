// SPDX-License-Identifier: GPL-3.0-or-later
// The owner's year through the program's windows, month by month: the
// firm's month booked, the owner's ZUS settlement, its contributions typed
// into his deduction registers, the advance on the scale run from the menu
// in the forms window and saved, so that the next month reads the advances
// before it as a user's saved declarations; against the hand's figures
// (year_script.h); in December March's advance opened from the
// declarations list and computed again. With QX_SCREENSHOT_DIR set, the
// picture of December's declarations list.
#include "declarations_ui/declarations_list_window.h"
#include "declarations_ui/forms_window.h"
#include "owners/income_by_months.h"
#include "owners/zus_settlement.h"
#include "owners_ui/deduction_item_form.h"
#include "owners_ui/deduction_registers_window.h"
#include "payroll/zus_rates.h"
#include "shell/context/working_period.h"
#include "shell/menu/menu_commands.h"
#include "year_windows.h"
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace qx::test::year {
namespace {

constexpr int EwidencjaSpolecznych = 2001010035, EwidencjaZdrowotnych = 2001010052;

// A box of the forms window or a saved field: its amount in grosze.
std::int64_t kwotaPola(QString tekst)
{
    return grosze(tekst.replace(QChar(0xA0), u' '));
}

class YearOfTheOwner : public YearWindows {
protected:
    void SetUp() override
    {
        YearWindows::SetUp();
        if (HasFatalFailure())
            return;
        DodajSamochod(edit());
        // The registers window and its item form run on private commands
        // of the session's database.
        dm->ConnectionStrings.Set(2, testDatabase().profileText());
        enterOwner(Udzialowiec);
        AktualnyUdzialowiec.Nazwisko = QStringLiteral("Pelto");
        AktualnyUdzialowiec.Imie1 = QStringLiteral("Jan");
        AktualnyUdzialowiec.SposobRozliczania = 1;
    }
    void TearDown() override
    {
        AktualnyUdzialowiec = {};
        YearWindows::TearDown();
    }

    // The month's amount typed into the register as its window adds an
    // item: paid on the 15th, deducted in the month.
    void wpiszDoEwidencji(int ewidencja, int m, Currency kwota, const QString& opis)
    {
        gdyOtwarte<owners_ui::TFEwidencjaB>([&](owners_ui::TFEwidencjaB* w) {
            gdyOtwarte<owners_ui::TFEwidencja>([&](owners_ui::TFEwidencja* f) {
                f->EData->setDate(QDate(Rok, m, 15));
                f->EDataChange();
                f->EOpis->setPlainText(opis);
                f->EKwota->UstawKwote(kwota);
                f->Zatwierdz();
            });
            w->BInsertClick();
            EXPECT_TRUE(w->WynikOperacji);
            w->reject();
        });
        RecordingPresenter komunikaty;
        EXPECT_TRUE(owners_ui::WywolajEwidencjeOdliczen(ewidencja));
        for (const auto& k : komunikaty.messages())
            ADD_FAILURE() << k.text.toStdString();
    }

    // The menu's advance of the working month in the forms window, saved:
    // the window's boxes.
    std::map<QString, std::int64_t> zaliczkaZMenu()
    {
        std::map<QString, std::int64_t> pola;
        bool otwarte = false;
        gdyOtwarte<declarations_ui::TFFormularzDeklaracji>([&](declarations_ui::TFFormularzDeklaracji* okno) {
            otwarte = true;
            for (const char* id : {"Dochod", "SkladkiSpoleczne", "Podstawa", "Podatek", "SkladkaZdrowotna",
                                   "ZaplaconeZaliczki", "KwotaDoZaplaty"})
                if (QLineEdit* p = okno->Pole(0, QLatin1String(id)))
                    pola[QLatin1String(id)] = kwotaPola(p->text());
            for (int r = 0; r < okno->Komunikaty->rowCount(); ++r)
                if (okno->Komunikaty->item(r, 0)->text() != QStringLiteral("I"))
                    ADD_FAILURE() << okno->Komunikaty->item(r, 1)->text().toStdString();
            okno->Zapisz(6);
        });
        RecordingPresenter komunikaty;
        EXPECT_TRUE(UruchomPozycjeMenu(QStringLiteral("mZaliczkaNaPodatekDochodowy")));
        for (const auto& k : komunikaty.messages())
            ADD_FAILURE() << k.text.toStdString();
        EXPECT_TRUE(otwarte);
        return pola;
    }

    qlonglong liczba(const QString& sql, const QVariantList& p)
    {
        auto r = edit().exec(sql, qx::db::Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }

    // The owner's saved advances of the year, by month: the amount to pay.
    std::map<int, std::int64_t> zapisaneZaliczki()
    {
        std::map<int, std::int64_t> w;
        for (auto r = edit().exec(QStringLiteral("SELECT D.MIESIAC_ROK, Z.WARTOSC FROM RV_DEKLARACJA D "
                                                 "JOIN RV_WZORZEC_DEKLARACJI W ON W.ID = D.ID_WZORCA "
                                                 "JOIN RV_ZAPIS_DEKLARACJI Z ON Z.ID_DEKLARACJI = D.ID "
                                                 "AND Z.ID_POLA = W.POLEPRZELEWU WHERE W.TYP = 1 "
                                                 "AND D.ID_UDZIALOWCA = ? AND D.WLASCIWA = 1 ORDER BY D.MIESIAC_ROK"),
                                  qx::db::Params(QVariantList{Udzialowiec}));
             !r.eof(); r.next()) {
            const QDate okres = r.value(0).toDate();
            EXPECT_FALSE(w.count(okres.month())) << okres.month();
            w[okres.month()] = kwotaPola(r.value(1).toString());
        }
        return w;
    }
};

// The owner's month: the income statement by months (art. 24(2): revenue
// less costs, the inventories' difference at the year's end), his ZUS
// settlement (art. 22 of the social insurance act) and the advance on the
// scale the program computes from them in the forms window (art. 44(3):
// the tax of art. 27 on the income from the year's start less the social
// contributions of art. 26(1)(2), less the advances before; the health
// contribution the registers offer reduces no tax since 2022).
TEST_P(YearOfTheOwner, TheOwnersIncomeAndZusOfEveryMonth_Art24Art26Art27Art44Pit)
{
    const Skladki s = Art22SkladkiUdzialowca();
    QList<std::int64_t> reczneDochody;
    std::map<int, std::map<QString, std::int64_t>> okna;
    std::map<int, owners::KwotyRozliczeniaZUS> rozliczenia;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("miesiąc " + std::to_string(m));
        UstawOkresRoboczy(QDate(Rok, m, 1));
        ZaksiegujMiesiac(edit(), m);
        ASSERT_TRUE(payroll::PobierzStawkiZUS(edit(), 0, QDate(Rok, m, 1)));
        owners::KwotyRozliczeniaZUS& k = rozliczenia[m];
        owners::RozliczenieZUS(edit(), Udzialowiec, false, QDate(Rok, m, 1), QDate(Rok, m, 1).addMonths(1).addDays(-1), k,
                               0);
        // The settlement's social contributions and its health contribution,
        // which the registers' tree still offers to deduct during the year.
        const QString miesiac = QDate(Rok, m, 1).toString(QStringLiteral("MM.yyyy"));
        wpiszDoEwidencji(EwidencjaSpolecznych, m,
                         owners::Kwota(k, 9) + owners::Kwota(k, 10) + owners::Kwota(k, 11) + owners::Kwota(k, 12),
                         QStringLiteral("Składki społeczne za ") + miesiac);
        wpiszDoEwidencji(EwidencjaZdrowotnych, m, owners::Kwota(k, 14), QStringLiteral("Składka zdrowotna za ") + miesiac);
        okna[m] = zaliczkaZMenu();
        if (HasFatalFailure())
            return;
    }

    const QList<owners::TMiesiacDochodu> dochody = owners::StrukturaPrzychodu(edit(), QDate(Rok, 12, 31), Udzialowiec);
    ASSERT_EQ(dochody.size(), 13);
    const std::map<int, std::int64_t> zapisane = zapisaneZaliczki();
    std::printf("\nUdziałowiec: dochód, ZUS i zaliczka na podatek (skala)\n");
    std::printf("| mies. | dochód progr. | ręcznie | remanent progr. | ręcznie | społeczne progr. | ręcznie "
                "| FP progr. | ręcznie | zdrowotne progr. | zaliczka progr. | ręcznie |\n");
    std::int64_t rokDochod = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("miesiąc " + std::to_string(m));
        const Miesiac r = Policz(DokumentyMiesiaca(m), m, m);
        const std::int64_t remanent = m == 12 ? RemanentKoncowy - RemanentPoczatkowy : 0;
        const std::int64_t dochod = r.przychod() - r.koszty() + remanent;
        reczneDochody << dochod;
        rokDochod += dochod;
        const owners::TMiesiacDochodu& p = dochody[m - 1];
        EXPECT_EQ(p.Miesiac, QDate(Rok, m, 1));
        EXPECT_EQ(p.Przychod, Gr(r.przychod()));
        EXPECT_EQ(p.RazemKoszty, Gr(r.koszty()));
        EXPECT_EQ(p.RoznicaRemanentow, Gr(remanent));
        EXPECT_EQ(p.Dochod, Gr(dochod));

        const owners::KwotyRozliczeniaZUS& k = rozliczenia[m];
        EXPECT_EQ(owners::Kwota(k, 9), Gr(s.emerytalne));
        EXPECT_EQ(owners::Kwota(k, 10), Gr(s.rentowe));
        EXPECT_EQ(owners::Kwota(k, 11), Gr(s.chorobowe));
        EXPECT_EQ(owners::Kwota(k, 12), Gr(s.wypadkowe));
        EXPECT_EQ(owners::Kwota(k, 13), Gr(s.fp));
        const Currency spoleczne = owners::Kwota(k, 9) + owners::Kwota(k, 10) + owners::Kwota(k, 11) + owners::Kwota(k, 12);
        const std::int64_t zaliczka = Art44Zaliczki(reczneDochody).last();
        const auto z = zapisane.find(m);
        ASSERT_NE(z, zapisane.end());
        EXPECT_EQ(z->second, zaliczka);
        EXPECT_EQ(okna[m][QStringLiteral("KwotaDoZaplaty")], zaliczka);
        std::printf("| %5d | %13.2f | %10.2f | %15.2f | %8.2f | %16.2f | %8.2f | %9.2f | %8.2f | %16.2f | %15.2f | %8.2f |\n",
                    m, p.Dochod.toDouble(), dochod / 100.0, p.RoznicaRemanentow.toDouble(), remanent / 100.0,
                    spoleczne.toDouble(), s.spoleczne() / 100.0, owners::Kwota(k, 13).toDouble(), s.fp / 100.0,
                    owners::Kwota(k, 14).toDouble(), z->second / 100.0, zaliczka / 100.0);
    }
    std::fflush(stdout);
    EXPECT_EQ(dochody[12].Dochod, Gr(rokDochod));
    EXPECT_EQ(zapisane.size(), 12u);

    // The advances as the forms window showed them: the year's income and
    // contributions so far, the base, the scale's tax and the advances
    // before, each against the hand's.
    std::printf("\nZaliczki na podatek wg skali: okno formularza i rachunek ręczny\n");
    std::printf("| mies. | dochód narast. progr. | ręcznie | społeczne narast. progr. | ręcznie | podstawa progr. "
                "| ręcznie | podatek progr. | ręcznie | zdrowotna odl. progr. | wcześniej progr. | ręcznie "
                "| zaliczka progr. | ręcznie | zgodne |\n");
    std::int64_t dochod = 0, skladki = 0, wczesniej = 0;
    const QList<std::int64_t> reczne = Art44Zaliczki(reczneDochody);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("miesiąc " + std::to_string(m));
        dochod += reczneDochody[m - 1];
        skladki += s.spoleczne();
        const std::int64_t podstawa = DoZlotego(qMax<std::int64_t>(0, dochod - skladki));
        const std::int64_t podatek = Art27PodatekWgSkali(podstawa);
        std::map<QString, std::int64_t>& o = okna[m];
        const auto pole = [&o](const char* id) { return o[QLatin1String(id)]; };
        EXPECT_EQ(pole("Dochod"), dochod);
        EXPECT_EQ(pole("SkladkiSpoleczne"), skladki);
        EXPECT_EQ(pole("Podstawa"), podstawa);
        EXPECT_EQ(pole("Podatek"), podatek);
        EXPECT_EQ(pole("SkladkaZdrowotna"), 0);
        EXPECT_EQ(pole("ZaplaconeZaliczki"), wczesniej);
        const bool zgodne = pole("Dochod") == dochod && pole("SkladkiSpoleczne") == skladki
                            && pole("Podstawa") == podstawa && pole("Podatek") == podatek
                            && pole("ZaplaconeZaliczki") == wczesniej && pole("KwotaDoZaplaty") == reczne[m - 1];
        std::printf("| %5d | %21.2f | %10.2f | %24.2f | %8.2f | %15.0f | %8.0f | %14.2f | %8.2f | %21.2f | %16.2f "
                    "| %8.2f | %15.2f | %8.2f | %s |\n",
                    m, pole("Dochod") / 100.0, dochod / 100.0, pole("SkladkiSpoleczne") / 100.0, skladki / 100.0,
                    pole("Podstawa") / 100.0, podstawa / 100.0, pole("Podatek") / 100.0, podatek / 100.0,
                    pole("SkladkaZdrowotna") / 100.0, pole("ZaplaconeZaliczki") / 100.0, wczesniej / 100.0,
                    pole("KwotaDoZaplaty") / 100.0, reczne[m - 1] / 100.0, zgodne ? "tak" : "NIE");
        wczesniej += reczne[m - 1];
    }
    std::fflush(stdout);

    // December's declarations list from the menu: the year's twelve.
    QMainWindow glowne;
    QMdiArea* obszar = pokazGlowne(glowne);
    QTableView* deklaracje = lista(glowne, obszar, [] { UruchomPozycjeMenu(QStringLiteral("mDeklaracjeUdzialowca")); });
    ASSERT_NE(deklaracje, nullptr);
    EXPECT_EQ(deklaracje->model()->rowCount(), 12);
    zachowaj(&glowne, "year_december_declarations_list.png");

    // March's advance opened again from the list in December and computed
    // again: the registers' later months leave it as it was.
    auto* okno = dynamic_cast<declarations_ui::TFDeklaracjaB*>(obszar->subWindowList().front()->widget());
    ASSERT_NE(okno, nullptr);
    const qlonglong marzec = liczba(QStringLiteral("SELECT D.ID FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W "
                                                   "ON W.ID = D.ID_WZORCA WHERE W.TYP = 1 AND D.MIESIAC_ROK = ?"),
                                    {QDate(Rok, 3, 1)});
    ASSERT_TRUE(okno->DBGrid->LocateId(marzec));
    std::map<QString, std::int64_t> ponownie;
    gdyOtwarte<declarations_ui::TFFormularzDeklaracji>([&](declarations_ui::TFFormularzDeklaracji* f) {
        f->BOblicz->click();
        for (const char* id : {"SkladkiSpoleczne", "Podstawa", "ZaplaconeZaliczki", "KwotaDoZaplaty"})
            ponownie[QLatin1String(id)] = kwotaPola(f->Pole(0, QLatin1String(id))->text());
        f->reject();
    });
    {
        RecordingPresenter komunikaty;
        okno->BUpdateClick();
        for (const auto& k : komunikaty.messages())
            ADD_FAILURE() << k.text.toStdString();
    }
    EXPECT_EQ(ponownie, (std::map<QString, std::int64_t>{{QStringLiteral("SkladkiSpoleczne"), 3 * s.spoleczne()},
                                                          {QStringLiteral("Podstawa"), okna[3][QStringLiteral("Podstawa")]},
                                                          {QStringLiteral("ZaplaconeZaliczki"), reczne[1]},
                                                          {QStringLiteral("KwotaDoZaplaty"), reczne[2]}}));
    obszar->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Db, YearOfTheOwner, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test::year
