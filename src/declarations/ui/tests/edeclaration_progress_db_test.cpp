// SPDX-License-Identifier: GPL-3.0-or-later
// What signing, sending and fetching receipts show, on each engine, in the
// program's own windows: the progress window (caption, both lines, the bar)
// seen while the stand-in gateway is asked and while the certificate's
// password is asked, the main window's status panel during the run and its
// text again afterwards, and the open declarations lists read again after
// a status change.
#include "core/messages/recording_presenter.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "declarations/edeclaration_receipts.h"
#include "declarations/edeclaration_sending.h"
#include "declarations/edeclaration_signing.h"
#include "declarations/edeclaration_statuses.h"
#include "declarations_ui/declarations_list_window.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "framework/progress/progress_window.h"
#include "platform/db/connection.h"
#include "rights_windows_fixture.h"
#include "shell/main_window.h"
#include "stand_in_gateway.h"
#include "support/when_modal.h"
#include "test_certificates.h"
#include <QInputDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace qx::test {
namespace edeclaration_progress_db_test {
namespace {

using namespace qx::declarations;

// What the program's windows showed at one moment.
struct Widok {
    bool widoczne = false;
    QString tytul, p1, p2;
    int pozycja = -1, maksimum = -1;
    QString pasek;
    bool operator==(const Widok&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Widok& w)
{
    return o << (w.widoczne ? "shown " : "hidden ") << w.tytul.toStdString() << " | " << w.p1.toStdString() << " | "
             << w.p2.toStdString() << " | " << w.pozycja << "/" << w.maksimum << " | " << w.pasek.toStdString();
}

class EDeclarationProgress : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        zapamietane = OpcjeProgramu;
        OpcjeProgramu.UzywajEDeklaracji = 1;
        OpcjeProgramu.RaportEDeklaracji = 0;
        OpcjeProgramu.TimeOutEDeklaracji = 5;
        glowne = std::make_unique<TFMain>();
        // The context is the fixture's, as the tests enter it.
        UslugiOknaGlownego.RodzajKontekstu.podmien([this] { return contextKind; });
        glowne->UstawPanel(4, QStringLiteral("Alfa"));
        ustawienia.adresTestowy = bramka.address();
        ustawienia.plikCA = pki.caFile();
        UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("AdresTestowy"), bramka.address());
        UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("PlikCA"), pki.caFile());
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, CZYEDEKLARACJA) VALUES "
                            "(60, 3, 'VAT-7(14)', 'VAT-7', 1), (62, 7, 'PIT-11(20)', 'PIT-11', 1)"));
        bramka.onRequest = [this] { widziane << teraz(); };
    }
    void TearDown() override
    {
        bramka.onRequest = {};
        glowne.reset();
        OpcjeProgramu = zapamietane;
        RightsWindowsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void deklaracja(int id, int kod, int wzorzec = 60, const char* uid = "")
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, "
                            "NAZWA, PODATNIK, WZORZEC, WLASCIWA, STATUS_KOD, STATUS, SERWER_ED, UID, "
                            "E_DEKLARACJA, E_DEKLARACJA_SGN, ID_PODPISUJACEGO) VALUES (?, ?, 3, 1, '2015-02-01', "
                            "'dekl', 'Alfa', ?, 1, ?, 'stan', 'T', ?, '<Deklaracja/>', '<D/>', 1000001)"),
             {id, wzorzec, wzorzec == 60 ? QStringLiteral("VAT-7") : QStringLiteral("PIT-11"), kod,
              QLatin1String(uid)});
    }
    Widok teraz() const
    {
        Widok w;
        if (FProgress) {
            w.widoczne = FProgress->isVisible();
            w.tytul = FProgress->windowTitle();
            w.p1 = FProgress->P1()->text();
            w.p2 = FProgress->P2()->text();
            w.pozycja = FProgress->ProgressBar()->value();
            w.maksimum = FProgress->ProgressBar()->maximum();
        }
        w.pasek = glowne->PanelStatusu(4)->text();
        return w;
    }
    TZapytanieListy lista{QStringLiteral("SELECT ID, WZORZEC FROM RV_DEKLARACJA WHERE ID_UDZIALOWCA = ?"), {3}};
    TestPki pki;
    StandInGateway bramka{pki};
    qx::edeklaracje::UstawieniaBramek ustawienia;
    std::unique_ptr<TFMain> glowne;
    QList<Widok> widziane;
    TOpcjeProgramu zapamietane;
};

TEST_P(EDeclarationProgress, SendingShowsEachAttemptAndRowThenGivesTheStatusBarBack)
{
    ASSERT_TRUE(FProgress) << "the main window makes the program's progress window";
    deklaracja(1, 903);
    for (int i = 0; i < 3; ++i)
        bramka.script(StandInGateway::scripted(StandInGateway::Answer::Silence));
    RecordingPresenter komunikaty;
    WyslijEDeklaracjeNaSerwer(c(), Bramka::Testowa, 300, 3, lista);
    ASSERT_EQ(widziane.size(), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(widziane[k - 1],
                  (Widok{true, QStringLiteral("Wysyłanie deklaracji"), QStringLiteral("1 z 1. Firma: Alfa, deklaracja VAT-7"),
                         QStringLiteral("Trwa wysyłanie deklaracji na serwer testowy. Próba %1 z 3").arg(k), 1, 1,
                         QStringLiteral("Wysyłanie deklaracji....")}))
            << k;
    EXPECT_FALSE(FProgress->isVisible());
    EXPECT_EQ(teraz().pasek, QStringLiteral("Alfa"));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral(" Wysyłanie deklaracji na serwer testowy zakończone"));
}

TEST_P(EDeclarationProgress, AReceiptShowsItsRowAndTheStatusBarComesBack)
{
    deklaracja(2, 303, 62, "R-9");
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET ID_PRACOWNIKA = 7 WHERE ID = 2"));
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, {}, QStringLiteral("200"),
                                           QStringLiteral("Przetwarzanie zakończone"), "<Potwierdzenie/>"));
    BramkaEDeklaracji().JestPolaczenie = [] { return true; };
    RecordingPresenter komunikaty;
    PobierzUPOZSerwera(c(), true, Bramka::Testowa, 1);
    BramkaEDeklaracji() = {};
    ASSERT_EQ(widziane.size(), 1);
    EXPECT_EQ(widziane[0], (Widok{true, QStringLiteral("Odbieranie UPO"), QStringLiteral("1 z 1. Pracownik: Alfa, deklaracja PIT-11"),
                                  QStringLiteral("Trwa pobieranie Urzędowego Poświadczenia Odbioru. Próba 1 z 1"), 1, 1,
                                  QStringLiteral("Pobieranie UPO....")}));
    EXPECT_FALSE(FProgress->isVisible());
    EXPECT_EQ(teraz().pasek, QStringLiteral("Alfa"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = 2")).toInt(), 200);
}

// The rows are queued under the progress window, which is gone when the
// certificate's password is asked; the status bar names the last file.
TEST_P(EDeclarationProgress, SigningQueuesUnderTheProgressWindowAndHidesItForThePassword)
{
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("PlikCertyfikatu"),
                        pki.signerP12(QStringLiteral("jan"), "tajne"));
    deklaracja(1, 901);
    deklaracja(2, 901);
    Widok przyHasle;
    gdyOtwarte<QInputDialog>([&](QInputDialog* d) {
        przyHasle = teraz();
        d->setTextValue(QStringLiteral("tajne"));
        d->accept();
    });
    RecordingPresenter komunikaty;
    PodpiszEDeklaracje(c(), lista);
    EXPECT_TRUE(komunikaty.messages().isEmpty()) << komunikaty.messages().value(0).text.toStdString();
    EXPECT_EQ(przyHasle, (Widok{false, QStringLiteral("Podpisywanie deklaracji"), QStringLiteral("2 z 2, deklaracja VAT-7"),
                                QStringLiteral("Trwa dodawanie deklaracji do kolejki podpisów..."), 2, 2,
                                QStringLiteral("Dodawanie do kolejki pliku : 00000002.xml")}));
    EXPECT_EQ(teraz().pasek, QStringLiteral("Alfa"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE STATUS_KOD = 903")).toInt(), 2);
}

// A status change made anywhere reads the open lists of the firm's (30) and
// of its employees' declarations (99) again.
TEST_P(EDeclarationProgress, AStatusChangeReadsBothOpenListsAgain)
{
    deklaracja(1, 903);
    deklaracja(4, 903, 62);
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET ID_PRACOWNIKA = 7 WHERE ID = 4"));
    enterFirm(3);
    AktualnyMiesiac = QDate(2015, 3, 1);
    AktualnyRok = 2015;
    // The lists open in the main window's area.
    glowne->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(glowne.get()));
    const auto otworz = [](int typ) {
        auto* okno = dynamic_cast<declarations_ui::TFDeklaracjaB*>(OpenBrowser(typ, 0, nullptr, 0));
        if (okno)
            EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
        return okno;
    };
    const auto status = [](declarations_ui::TFDeklaracjaB* okno, qint64 id) {
        okno->DBGrid->LocateId(id);
        return okno->DBGrid->FieldValue(QStringLiteral("Status_ex")).toString();
    };
    declarations_ui::TFDeklaracjaB* firmy = otworz(30);
    ASSERT_TRUE(firmy);
    TListaParametrow::Dodaj(QStringLiteral("DeklaracjePracownikow"), 1);
    declarations_ui::TFDeklaracjaB* pracownicy = otworz(99);
    ASSERT_TRUE(pracownicy);
    EXPECT_EQ(status(firmy, 1), QStringLiteral("E:stan"));
    EXPECT_EQ(status(pracownicy, 4), QStringLiteral("E:stan"));
    RecordingPresenter odpowiedzi({IDYES});
    UstawGotoweDoPodpisania(c(), {1, 4});
    EXPECT_EQ(status(firmy, 1), QStringLiteral("E:Gotowa do podpisania"));
    EXPECT_EQ(status(pracownicy, 4), QStringLiteral("E:Gotowa do podpisania"));
    for (auto* okno : {firmy, pracownicy}) {
        okno->close();
        delete okno;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationProgress, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace edeclaration_progress_db_test
} // namespace qx::test
