// SPDX-License-Identifier: GPL-3.0-or-later
// Sending and receipts on each engine against the stand-in gateway: the
// attempts, the rows that qualify, the answers stored, the receipt's fields
// and the reports as golden text.
#include "core/messages/recording_presenter.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/emess_out.h"
#include "framework/dialogs/information.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/edeclaration_receipts.h"
#include "declarations/edeclaration_reports.h"
#include "declarations/declaration_save.h"
#include "declarations/edeclaration_sending.h"
#include "declarations/edeclaration_signing.h"
#include "declarations/own_forms_engine.h"
#include "declarations/edeclaration_statuses.h"
#include "platform/db/connection.h"
#include "platform/db/profile.h"
#include "rights_fixture.h"
#include "stand_in_gateway.h"
#include "test_certificates.h"
#include <QFile>
#include <QTemporaryDir>

namespace qx::test {
namespace edeclaration_gateway_db_test {
namespace {

using namespace qx::declarations;
using qx::test::StandInGateway;

// A receipt with what the old parser broke: apostrophes, CR LF, "|", a
// character reference and a tag with attributes.
const QByteArray kUPO =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Potwierdzenie xmlns:xades=\"http://uri.etsi.org/01903/v1.3.2#\">\r\n"
    "<NazwaPodmiotuPrzyjmujacego> Ministerstwo Finans&#xF3;w 'MF' </NazwaPodmiotuPrzyjmujacego>\r\n"
    "<NIP1>1234563218</NIP1><SkrotDokumentu>ab|cd</SkrotDokumentu>\r\n"
    "<KodFormularza kodSystemowy=\"VAT-7 (14)\" wersjaSchemy=\"1-0E\">VAT-7</KodFormularza>\r\n"
    "<StempelCzasu>KEFCQwBYWVo=</StempelCzasu>\r\n"
    "<xades:SigningTime>2013-02-21T08:01:02.456</xades:SigningTime>\r\n"
    "<Przyjeto>0</Przyjeto>\r\n"
    "</Potwierdzenie>\r\n";

class EDeclarationGateway : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        ustawienia.adresTestowy = bramka.address();
        ustawienia.adresProdukcyjny = produkcja.address();
        ustawienia.plikCA = pki.caFile();
        zapisana = BramkaEDeklaracji();
        BramkaEDeklaracji().WyslijPlik = [this](const QString& plik, Bramka b, int ms) {
            return qx::edeklaracje::WyslijPlik(plik, b, ms, ustawienia);
        };
        BramkaEDeklaracji().OdbierzUPO = [this](const QString& refId, Bramka b, int ms) {
            return qx::edeklaracje::OdbierzUPO(refId, b, ms, ustawienia);
        };
        BramkaEDeklaracji().JestPolaczenie = [this] { return polaczenie; };
        historia = UslugiStatusowDeklaracji.DodajHistorieDeklaracji.podmien([this](int id) { historie.append(id); });
        raport = UslugiRaportu.PokazRaport.podmien(
            [this](const QString&, const QList<TLiniaRaportu>& l) { raporty.append(l); });
        OpcjeProgramu.TimeOutEDeklaracji = 1;
    }
    void TearDown() override
    {
        BramkaEDeklaracji() = zapisana;
        UslugiStatusowDeklaracji.DodajHistorieDeklaracji.podmien(historia);
        UslugiRaportu.PokazRaport.podmien(raport);
        OpcjeProgramu = TOpcjeProgramu();
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void deklaracja(int id, int firma, int kod, int wlasciwa = 1, const char* serwer = "T", const char* uid = "",
                    int udzialowiecFirma = 1)
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, STATUS_KOD, STATUS, WLASCIWA, "
                            "SERWER_ED, UID, E_DEKLARACJA_SGN, PODATNIK, WZORZEC, UDZIALOWIECFIRMA) VALUES (?, ?, 60, "
                            "?, 'stary', ?, ?, ?, '<D>''x''</D>', 'Alfa', 'VAT-7', ?)"),
             {id, firma, kod, wlasciwa, QLatin1String(serwer), QLatin1String(uid), udzialowiecFirma});
    }
    QString pole(int id, const char* kolumna)
    {
        return scalar(QStringLiteral("SELECT ") + QLatin1String(kolumna) + QStringLiteral(" FROM RV_DEKLARACJA WHERE ID = ?"),
                      {id})
            .toString();
    }
    TZapytanieListy lista{QStringLiteral("SELECT ID, WZORZEC FROM RV_DEKLARACJA WHERE ID_UDZIALOWCA = ?"), {3}};
    TestPki pki;
    StandInGateway bramka{pki};
    StandInGateway produkcja{pki};
    qx::edeklaracje::UstawieniaBramek ustawienia;
    TBramkaEDeklaracji zapisana;
    bool polaczenie = true;
    QList<int> historie;
    QList<QList<TLiniaRaportu>> raporty;
    std::function<void(int)> historia;
    std::function<void(const QString&, const QList<TLiniaRaportu>&)> raport;
};

TEST_P(EDeclarationGateway, ATimeOutEveryTimeIsSentInEachAttemptAndReportedOnce)
{
    deklaracja(1, 3, 903);
    for (int i = 0; i < 3; ++i)
        bramka.script(StandInGateway::scripted(StandInGateway::Answer::Silence));
    RecordingPresenter komunikaty;
    const QList<int> ids = WyslijEDeklaracjeNaSerwer(c(), Bramka::Testowa, 300, 3, lista);
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), 3);
    EXPECT_EQ(ids, (QList<int>{1, 1, 1}));
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("951"));
    EXPECT_EQ(pole(1, "STATUS"), QStringLiteral("Upłynął limit czasu operacji"));
    ASSERT_EQ(raporty.size(), 1);
    const QString kod951 = QStringLiteral("Kod 951: Upłynął limit czasu operacji").leftJustified(80)
                           + QStringLiteral("1").rightJustified(20);
    EXPECT_TRUE(raporty[0].contains(TLiniaRaportu{kod951}));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral(" Wysyłanie deklaracji na serwer testowy zakończone"));
}

TEST_P(EDeclarationGateway, OnlyTheChosenGatewaysProperDeclarationsAreSent)
{
    deklaracja(1, 3, 903, 1, "T");
    deklaracja(2, 3, 903, 1, "P");
    deklaracja(3, 3, 903, 0, "P");
    deklaracja(4, 3, 901, 1, "P");
    deklaracja(5, 4, 903, 1, "P");   // not on the list
    deklaracja(6, 3, 950, 1, "P", "ref9");   // awaits its receipt
    produkcja.script(StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("R-2"), QStringLiteral("303"),
                               QStringLiteral("Weryfikacja podpisu, pobierz UPO później")));
    RecordingPresenter komunikaty;
    EXPECT_EQ(WyslijEDeklaracjeNaSerwer(c(), Bramka::Produkcyjna, 5000, 1, lista), QList<int>{2});
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), 0);
    ASSERT_EQ(produkcja.count(QStringLiteral("sendDocument")), 1);
    EXPECT_TRUE(produkcja.requests()[0].document == "<D>'x'</D>");
    EXPECT_EQ(pole(2, "STATUS_KOD"), QStringLiteral("303"));
    EXPECT_EQ(pole(2, "UID"), QStringLiteral("R-2"));
    EXPECT_EQ(pole(2, "STATUS"), QStringLiteral("Weryfikacja podpisu, UPO zostało pobrane później"));
    EXPECT_FALSE(pole(2, "DATAWYSLANIA").isEmpty());
    for (int id : {1, 3, 4, 5, 6})
        EXPECT_EQ(pole(id, "STATUS"), QStringLiteral("stary")) << id;
}

TEST_P(EDeclarationGateway, TwoSessionsSendingTheSameDeclarationsFileEachOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "an SQLite file serves one program at a time";
    for (int id = 1; id <= 20; ++id)
        deklaracja(id, 3, 903);
    // Left by a killed program: claimed, no reference number, nobody holds it.
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = 904 WHERE ID = 20"));
    auto drugaSesja = testDatabase().openSession();
    QList<int> drugie;
    bool wDrugiej = false;
    // While the first session waits for its third answer, the second sends.
    bramka.onRequest = [&] {
        if (wDrugiej || bramka.requests().size() != 2)
            return;
        wDrugiej = true;
        drugie = WyslijEDeklaracjeNaSerwer(drugaSesja->connection(qx::db::LogicalConnection::Edit), Bramka::Testowa,
                                           5000, 1, lista);
    };
    RecordingPresenter komunikaty;
    // The first waits for its answer while the second sends all the rest.
    const QList<int> pierwsze = WyslijEDeklaracjeNaSerwer(c(), Bramka::Testowa, 120000, 1, lista);
    bramka.onRequest = nullptr;
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), 20);
    EXPECT_EQ(pierwsze.size() + drugie.size(), 20);
    EXPECT_FALSE(drugie.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT UID) FROM RV_DEKLARACJA WHERE STATUS_KOD = 303")).toInt(), 20);
}

class OknoBramki final : public TOknoInformacji {
public:
    explicit OknoBramki(int odpowiedz) : odpowiedz_(odpowiedz) { poprzednie_ = UstawOknoInformacji(this); }
    ~OknoBramki() override { UstawOknoInformacji(poprzednie_); }
    int Pokaz(const TPytanieInformacji& p) override
    {
        pytania.append(p.Text);
        return odpowiedz_;
    }
    QStringList pytania;

private:
    int odpowiedz_;
    TOknoInformacji* poprzednie_ = nullptr;
};

TEST_P(EDeclarationGateway, ARefusedRightSendsNothing)
{
    deklaracja(1, 3, 903, 1, "T");
    deklaracja(2, 3, 903, 1, "P");
    addUser(2000, {5});
    login(2000);
    enterFirm(3);
    grant(5, QStringLiteral("RV.Fm.Op.PrzeglDekl.Edekl.WyslijDekl.NaSerwTest"), 1);
    RecordingPresenter komunikaty;
    {
        OknoBramki okno(IDOK);
        EXPECT_THROW(WyslijEDeklaracje(c(), lista, false), EMessOut);
    }
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")) + produkcja.count(QStringLiteral("sendDocument")), 0);
    {
        OknoBramki okno(IDYES);
        WyslijEDeklaracje(c(), lista, false);
        EXPECT_EQ(okno.pytania.size(), 1);
    }
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), 1);
    EXPECT_EQ(produkcja.count(QStringLiteral("sendDocument")), 0);
    {
        OknoBramki okno(IDCANCEL);
        WyslijEDeklaracje(c(), lista, false);
    }
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), 1);
}

TEST_P(EDeclarationGateway, BothGatewaysReceiveProductionFirst)
{
    deklaracja(1, 3, 302, 1, "T", "R-T");
    deklaracja(2, 3, 302, 1, "P", "R-P");
    addUser(2000, {5});
    login(2000);
    enterFirm(3);
    grant(5, QStringLiteral("RV.Fm.Op.PrzeglDekl.Edekl.PobierzUPO.ZSerweraProdukcyjnego"), 1);
    grant(5, QStringLiteral("RV.Fm.Op.PrzeglDekl.Edekl.PobierzUPO.ZSerweraTestowego"), 1);
    QStringList kolejnosc;
    produkcja.onRequest = [&] { kolejnosc.append(QStringLiteral("P")); };
    bramka.onRequest = [&] { kolejnosc.append(QStringLiteral("T")); };
    RecordingPresenter komunikaty;
    OknoBramki okno(IDOK);
    PobierzUPO(c(), false);
    produkcja.onRequest = nullptr;
    bramka.onRequest = nullptr;
    EXPECT_EQ(kolejnosc, (QStringList{QStringLiteral("P"), QStringLiteral("T")}));
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("Ministerstwa Finansów")));
    EXPECT_TRUE(komunikaty.messages()[1].text.contains(QStringLiteral("testowego")));
    ASSERT_EQ(raporty.size(), 2);
    EXPECT_TRUE(raporty[0][0].Tekst.endsWith(QStringLiteral("(d. \"produkcyjny\")")));
    EXPECT_TRUE(raporty[1][0].Tekst.endsWith(QStringLiteral(" (serwer testowy)")));
}

TEST_P(EDeclarationGateway, AnAnswerWithoutRefIdOrStatus)
{
    deklaracja(1, 3, 903);
    deklaracja(2, 3, 101);
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, QString(), QStringLiteral("401"),
                            QStringLiteral("Niezgodne ze schematem")));
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("R-3"), QString(), QString()));
    RecordingPresenter komunikaty;
    WyslijEDeklaracjeNaSerwer(c(), Bramka::Testowa, 5000, 1, lista);
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("401"));
    EXPECT_EQ(pole(1, "UID"), QString());
    // No status: a connection problem that says so; the reference number
    // kept, so the receipt is asked for and nothing is sent twice.
    EXPECT_EQ(pole(2, "STATUS_KOD"), QStringLiteral("950"));
    EXPECT_EQ(pole(2, "STATUS"),
              QStringLiteral("Odpowiedź serwera %1 nie zawiera statusu dokumentu.").arg(bramka.address()));
    EXPECT_EQ(pole(2, "UID"), QStringLiteral("R-3"));
    EXPECT_EQ(historie, (QList<int>{1, 2}));
    EXPECT_EQ(komunikaty.messages().size(), 1);
}

// A server answering with an error page instead of SOAP: the declaration is
// not taken for sent; it stays to be sent, and the status tells the server
// and the HTTP code. A receipt asked of it stays awaited.
TEST_P(EDeclarationGateway, AnHttpErrorPageLeavesTheDeclarationToBeSentAndSaysWhy)
{
    deklaracja(1, 3, 903);
    deklaracja(2, 3, 303, 1, "T", "R-2");
    enterFirm(3);
    bramka.script(StandInGateway::raw("500 Internal Server Error", "<html><body>Awaria</body></html>"));
    bramka.script(StandInGateway::raw("503 Service Unavailable", "<html/>"));
    RecordingPresenter komunikaty;
    EXPECT_EQ(WyslijEDeklaracjeNaSerwer(c(), Bramka::Testowa, 5000, 1, lista), QList<int>{1});
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("950"));
    EXPECT_EQ(pole(1, "STATUS"), QStringLiteral("Serwer %1 odpowiedział kodem HTTP 500.").arg(bramka.address()));
    EXPECT_EQ(pole(1, "UID"), QString());
    EXPECT_FALSE(CzyDeklaracjaWyslana(c(), 1));
    EXPECT_EQ(PobierzUPOZSerwera(c(), false, Bramka::Testowa, 1), QList<int>{2});
    EXPECT_EQ(pole(2, "STATUS_KOD"), QStringLiteral("950"));
    EXPECT_EQ(pole(2, "STATUS"), QStringLiteral("Serwer %1 odpowiedział kodem HTTP 503.").arg(bramka.address()));
    EXPECT_EQ(pole(2, "UID"), QStringLiteral("R-2"));
    // The next send takes the first again; the next receipt asks for the second.
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("R-1"), QStringLiteral("303"),
                                           QStringLiteral("Weryfikacja podpisu")));
    EXPECT_EQ(WyslijEDeklaracjeNaSerwer(c(), Bramka::Testowa, 5000, 1, lista), QList<int>{1});
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("303"));
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), 2);
}

TEST_P(EDeclarationGateway, ReceiptsOfTheFirmAreStoredByteForByte)
{
    deklaracja(1, 3, 303, 1, "T", "R-1");
    deklaracja(2, 4, 303, 1, "T", "R-2");   // another firm
    deklaracja(3, 3, 101, 1, "T", "R-3");   // to be sent again
    deklaracja(4, 3, 303, 1, "T", "R-4", -1);   // an owner's
    enterFirm(3);
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, {}, QStringLiteral("200"),
                            QStringLiteral("Przetwarzanie zakończone"), kUPO));
    RecordingPresenter komunikaty;
    EXPECT_EQ(PobierzUPOZSerwera(c(), false, Bramka::Testowa, 1), QList<int>{1});
    ASSERT_EQ(bramka.count(QStringLiteral("requestUPO")), 1);
    EXPECT_EQ(bramka.requests()[0].refId, QStringLiteral("R-1"));
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("200"));
    EXPECT_EQ(pole(1, "UPO").toUtf8(), kUPO);
    EXPECT_EQ(pole(1, "NAZWAPODMIOTU"), QStringLiteral("Ministerstwo Finansów 'MF'"));
    EXPECT_EQ(pole(1, "SKROTDOKUMENTU"), QStringLiteral("ab|cd"));
    EXPECT_EQ(pole(1, "KODFORMULARZA"), QStringLiteral("VAT-7"));
    EXPECT_EQ(pole(1, "STEMPELCZASOWYZDEKODOWANY"), QStringLiteral("ABC"));
    EXPECT_EQ(pole(1, "DATAWYSTAWIENIA"), QStringLiteral("2013-02-21"));
    EXPECT_EQ(pole(1, "GODZINAWYSTAWIENIA"), QStringLiteral("08:01:02.45"));
    EXPECT_EQ(pole(1, "PRZYJETO"), QString());
    EXPECT_EQ(pole(1, "UID"), QStringLiteral("R-1"));
    for (int id : {2, 3, 4})
        EXPECT_EQ(pole(id, "STATUS"), QStringLiteral("stary")) << id;
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Odbieranie Urzędowych Poświadczeń Odbioru z serwera testowego zakończone"));
}

// A receiving from the test gateway that finds nothing to ask for: its
// report counts 0 and the closing message says why and what to do, by
// what the firm's declarations are waiting for.
TEST_P(EDeclarationGateway, AReceivingWithNothingToAskForSaysWhy)
{
    enterFirm(3);
    const QString koniec = QStringLiteral("Odbieranie Urzędowych Poświadczeń Odbioru z serwera testowego zakończone\n\n"
                                          "Nie pobrano żadnego poświadczenia: żadna deklaracja tego podatnika nie czeka "
                                          "na UPO z serwera testowego. UPO pobiera się dla e-deklaracji wysłanych na "
                                          "ten serwer.");
    struct Przypadek {
        const char* opis;
        std::function<void()> dane;
        int uzywaj;
        QString dalej;
    };
    const Przypadek przypadki[] = {
        {"nothing at all, e-declarations off", [] {}, 0, u'\n' + WskazowkaEDeklaracji()},
        {"another firm's declaration waits", [this] { deklaracja(1, 4, 303, 1, "T", "R-1"); }, 1, QString()},
        {"one waits on the production gateway", [this] { deklaracja(2, 3, 303, 1, "P", "R-2"); }, 1,
         QStringLiteral("\nNa UPO z serwera Ministerstwa Finansów (d. \"produkcyjnego\") czeka 1 deklaracji: wybierz "
                        "ten serwer.")},
        {"signed, not sent; one received", [this] {
             exec(QStringLiteral("DELETE FROM RV_DEKLARACJA WHERE ID = 2"));
             deklaracja(3, 3, 903);
             deklaracja(4, 3, 200, 1, "T", "R-4");
         }, 1,
         QStringLiteral("\nNiewysłanych e-deklaracji (roboczych, do podpisania, podpisanych lub do ponownego wysłania): "
                        "1. Na liście deklaracji przycisk „Operacje deklaracji”: „Podpisz widoczne e-deklaracje”, potem "
                        "„Wyślij widoczne e-deklaracje”; UPO pobierz po wysłaniu.\nUPO z tego serwera pobrano już dla 1 "
                        "deklaracji.")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.dane();
        OpcjeProgramu.UzywajEDeklaracji = p.uzywaj;
        raporty.clear();
        RecordingPresenter komunikaty;
        EXPECT_TRUE(PobierzUPOZSerwera(c(), false, Bramka::Testowa, 1).isEmpty());
        EXPECT_EQ(bramka.count(QStringLiteral("requestUPO")), 0);
        ASSERT_EQ(raporty.size(), 1);
        EXPECT_EQ(raporty[0].back().Tekst,
                  QStringLiteral("Łączna ilość dokumentów : ").leftJustified(60) + QStringLiteral("0").rightJustified(20));
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, koniec + p.dalej);
    }
}

TEST_P(EDeclarationGateway, ReceiptFields)
{
    struct Przypadek {
        const char* xml;
        const char* tag;
        const char* wartosc;
    };
    const Przypadek przypadki[] = {
        {"<a><etsi:SigningTime xmlns:etsi='e'>x</etsi:SigningTime></a>", "etsi:SigningTime", "x"},
        {"<a><xades:SigningTime xmlns:xades='e'>y</xades:SigningTime></a>", "etsi:SigningTime", ""},
        {"<a><K v='1'>VAT</K></a>", "K", "VAT"},
        {"<a><N>Finans&#xF3;w &#x105;</N></a>", "N", "Finansów ą"},
        {"<a><N>x</N>", "N", ""},
        {"<a><N></N><N>2</N></a>", "N", ""},
        {"<a><M>1</M></a>", "N", ""},
        {"<a><NN>1</NN><N>2</N></a>", "N", "2"},
        {"<a><N>A &amp; B &lt;C&gt;</N></a>", "N", "A & B <C>"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(WartoscZnacznikaXML(p.xml, QString::fromLatin1(p.tag)), QString::fromUtf8(p.wartosc)) << p.xml;
}

TEST_P(EDeclarationGateway, AReceiptTimeOutAndANotWellFormedReceipt)
{
    deklaracja(1, 3, 303, 1, "T", "R-1");
    OdpowiedzBramki o;
    o.status = QStringLiteral("950");
    o.statusOpis = QStringLiteral("Upłynął limit czasu operacji");
    EXPECT_FALSE(ZapiszOdpowiedzSerwera(c(), 1, o, 1));
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("951"));
    EXPECT_TRUE(ZapiszOdpowiedzSerwera(c(), 1, o, 2));
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("198"));
    o.status = QStringLiteral("200");
    o.statusOpis = QStringLiteral("ok");
    o.upo = "<UPO><DataWplyniecia>2013-02-20T10:15:30.123</DataWplyniecia><Przyjeto>1";
    EXPECT_TRUE(ZapiszOdpowiedzSerwera(c(), 1, o, 2));
    EXPECT_EQ(pole(1, "STATUS_KOD"), QStringLiteral("200"));
    EXPECT_EQ(pole(1, "UPO").toUtf8(), o.upo);
    EXPECT_EQ(pole(1, "DATAPRZYJECIA"), QString());
    o.upo = "<UPO><DataWplyniecia>2013-02-20T10:15:30.123</DataWplyniecia><Przyjeto>1</Przyjeto></UPO>";
    ZapiszOdpowiedzSerwera(c(), 1, o, 2);
    EXPECT_EQ(pole(1, "DATAPRZYJECIA"), QStringLiteral("2013-02-20"));
    EXPECT_EQ(pole(1, "GODZINAPRZYJECIA"), QStringLiteral("10:15:30.12"));
    EXPECT_EQ(pole(1, "PRZYJETO"), QStringLiteral("TAK"));
}

TEST_P(EDeclarationGateway, NoConnectionGivesTheMessageAndNoReport)
{
    deklaracja(1, 3, 303, 1, "P", "R-1");
    enterFirm(3);
    polaczenie = false;
    RecordingPresenter komunikaty;
    EXPECT_TRUE(PobierzUPOZSerwera(c(), false, Bramka::Produkcyjna, 1).isEmpty());
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Brak połączenia z internetem, pobranie Urzędowego Poświadczenia Odbioru z serwera "
                             "Ministerstwa Finansów (d. \"produkcyjnego\") nie jest możliwe."));
    EXPECT_TRUE(raporty.isEmpty());
    EXPECT_EQ(produkcja.count(QStringLiteral("requestUPO")), 0);
}

TEST_P(EDeclarationGateway, TheReportAsGoldenText)
{
    AktualnyUzytkownik.Imie = QStringLiteral("Jan");
    AktualnyUzytkownik.Nazwisko = QStringLiteral("Kowalski");
    const QDateTime kiedy(QDate(2013, 3, 5), QTime(9, 7));
    QList<TLiniaRaportu> pusty = LinieRaportuEDeklaracji(c(), RodzajRaportu::Odbior, {}, true, kiedy);
    const QList<TLiniaRaportu> oczekiwany{
        {QStringLiteral("RAPORT Z POBIERANIA URZĘDOWEGO POŚWIADCZENIA ODBIORU  (serwer testowy)"), true},
        {QString(80, u' ')},
        {QStringLiteral("Data operacji: 05 marzec 2013 godz.: 09:07"), true},
        {QStringLiteral("Osoba odbierająca UPO: Jan Kowalski"), true},
        {QString(100, u' ')},
        {QStringLiteral("Łączna ilość dokumentów : ").leftJustified(60) + QStringLiteral("0").rightJustified(20), true}};
    EXPECT_EQ(pusty, oczekiwany);

    deklaracja(1, 3, 402);
    deklaracja(2, 3, 950);
    deklaracja(3, 3, 950);
    deklaracja(4, 3, 200);
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS = 'Błąd połączenia' WHERE ID = 3"));
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS = 'Przetwarzanie zakończone, dań' WHERE ID = 4"));
    const QList<TLiniaRaportu> l = LinieRaportuEDeklaracji(c(), RodzajRaportu::Wysylanie, {1, 2, 3, 4, 1}, false, kiedy);
    auto w = [](const char* a, int n) {
        return TLiniaRaportu{QString::fromUtf8(a).leftJustified(80) + QString::number(n).rightJustified(20)};
    };
    auto k = [](const char* a, int n) {
        return TLiniaRaportu{QString::fromUtf8(a).leftJustified(60) + QString::number(n).rightJustified(20)};
    };
    const QList<TLiniaRaportu> oczekiwane{
        {QStringLiteral("RAPORT Z WYSYŁANIA E-DEKLARACJI (serwer Ministerstwa Finansów (d. \"produkcyjny\")"), true},
        {QString(80, u' ')},
        {QStringLiteral("Data operacji: 05 marzec 2013 godz.: 09:07"), true},
        {QStringLiteral("Osoba wysyłająca deklaracje: Jan Kowalski"), true},
        {QString(100, u' ')},
        {QStringLiteral("Kod i opis").leftJustified(80) + QStringLiteral("Ilość dokumentów").rightJustified(20)},
        {QString(100, u'=')},
        w("Kod 200: Przetwarzanie zakonczone, dan", 1),
        w("Kod 402: stary", 1),
        w("Kod 950: Błąd połączenia", 1),
        w("Kod 950: stary", 1),
        {QString(100, u'=')},
        {QString(100, u' ')},
        {QStringLiteral("Łączna ilość dokumentów : ").leftJustified(60) + QStringLiteral("4").rightJustified(20), true},
        {QStringLiteral(" w tym: ")},
        k("ilość dokumentów poprawnych :", 1),
        k("ilość dokumentów błędnych : ", 1),
        k("ilość dokumentów, przy których wystąpiły błędy połączenia : ", 2)};
    EXPECT_EQ(l, oczekiwane);
    AktualnyUzytkownik = TAktualnyUzytkownik();
}

// A form of the test's own with its XML and schema: the amount must be a
// number, so "abc" makes one V message.
class ModulEDeklaracji final : public ModulFormularza {
public:
    explicit ModulEDeklaracji(QString schemat) : schemat_(std::move(schemat)) {}
    QList<TPoleFormularza> Pola() const override { return {}; }
    void Oblicz(const TKontekstFormularza&, TWartosciFormularza& w, QList<TKomunikatFormularza>&) const override
    {
        w[QStringLiteral("PWlasciwa")] = QStringLiteral("1");
    }
    QByteArray Xml(const TKontekstFormularza&, const TWartosciFormularza& w) const override
    {
        return "<Deklaracja xmlns=\"urn:qx:test\"><Kwota>" + w.value(QStringLiteral("Kwota")).toUtf8()
               + "</Kwota></Deklaracja>";
    }
    QString PlikSchematu() const override { return schemat_; }

private:
    QString schemat_;
};

TEST_P(EDeclarationGateway, AComputedEDeclarationIsSavedSignedSentAndReceipted)
{
    QTemporaryDir katalog;
    const QString xsd = katalog.filePath(QStringLiteral("qx_test.xsd"));
    {
        QFile f(xsd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:qx:test\" "
                "elementFormDefault=\"qualified\"><xs:element name=\"Deklaracja\"><xs:complexType><xs:sequence>"
                "<xs:element name=\"Kwota\" type=\"xs:decimal\"/></xs:sequence></xs:complexType></xs:element>"
                "</xs:schema>");
    }
    ZarejestrujModulFormularza(QStringLiteral("QX_TEST_EDeklaracja"),
                               [xsd] { return std::make_unique<ModulEDeklaracji>(xsd); });
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Alfa')"));
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU, CZYEDEKLARACJA, UDZIALOWIECPROGRAMFIRMA) "
                        "VALUES (60, 3, 'VAT-7', 1, 1)"));
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, "
                        "UdzialowiecProgramFirma, IDUzytkownika) VALUES ('UzywajEDeklaracji', '3', 3, 1, 0), "
                        "('ZapisaneJakoGotowe', '1', 3, 1, 0)"));
    exec(QStringLiteral("INSERT INTO RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) VALUES (3, 7, 5)"));
    OpcjeProgramu.UzywajEDeklaracji = 1;
    enterFirm(3);
    AktualnaFirma.Nazwa = QStringLiteral("Alfa");

    SilnikFormularzy s;
    s.formsSetBCBExternalProcedure([&](const QString& p, const QString&, const QString&, QByteArray& o) {
        o = p == QStringLiteral("GetAppPath") ? katalog.path().toUtf8() : QByteArray();
    });
    s.formsInit(0, 0);
    s.formsAddModule("QX_TEST_EDeklaracja");
    s.formsAddValue("Kwota", "abc");
    s.Oblicz();
    const int id = ZapiszDeklaracje(c(), s, {3, 3, -1, QDate(2015, 3, 1), 60, 0, {}, false});
    ASSERT_GT(id, 0);
    EXPECT_TRUE(pole(id, "E_DEKLARACJA").contains(QStringLiteral("<Kwota>abc</Kwota>")));
    EXPECT_EQ(pole(id, "STATUS_KOD"), QStringLiteral("901"));
    EXPECT_EQ(pole(id, "STATUS"), QStringLiteral("Gotowa do podpisania; w e-deklaracji błędy"));
    EXPECT_EQ(pole(id, "BLEDY_ED"), QStringLiteral("1"));
    EXPECT_EQ(pole(id, "SERWER_ED"), QStringLiteral("T"));
    EXPECT_EQ(pole(id, "ID_PODPISUJACEGO"), QStringLiteral("7"));
    EXPECT_EQ(pole(id, "FLAGI"), QStringLiteral("6"));

    AktualnyUzytkownik.Id = 7;
    auto plik = UslugiPodpisu.PlikCertyfikatu.podmien([&] { return pki.signerP12(QStringLiteral("jan"), "tajne"); });
    auto haslo = UslugiPodpisu.HasloCertyfikatu.podmien([](QByteArray& h) {
        h = "tajne";
        return true;
    });
    RecordingPresenter komunikaty;
    PodpiszEDeklaracje(c(), lista);
    UslugiPodpisu.PlikCertyfikatu.podmien(plik);
    UslugiPodpisu.HasloCertyfikatu.podmien(haslo);
    AktualnyUzytkownik.Id = 0;
    EXPECT_EQ(pole(id, "STATUS_KOD"), QStringLiteral("903"));

    EXPECT_EQ(WyslijEDeklaracjeNaSerwer(c(), Bramka::Testowa, 5000, 1, lista), QList<int>{id});
    ASSERT_EQ(bramka.count(QStringLiteral("sendDocument")), 1);
    EXPECT_TRUE(bramka.requests()[0].signatureValid);
    EXPECT_FALSE(pole(id, "UID").isEmpty());
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, {}, QStringLiteral("200"),
                                           QStringLiteral("Przetwarzanie zakończone"), kUPO));
    EXPECT_EQ(PobierzUPOZSerwera(c(), false, Bramka::Testowa, 1), QList<int>{id});
    EXPECT_EQ(pole(id, "STATUS_KOD"), QStringLiteral("200"));
    EXPECT_EQ(pole(id, "NAZWAPODMIOTU"), QStringLiteral("Ministerstwo Finansów 'MF'"));
    EXPECT_EQ(pole(id, "SKROTDOKUMENTU"), QStringLiteral("ab|cd"));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationGateway, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace edeclaration_gateway_db_test
} // namespace qx::test
