// SPDX-License-Identifier: GPL-3.0-or-later
// The SMS procedures on each engine against the stand-in gateway: the
// month's liabilities as XML, a message stored and sent, the delivery
// reports by the option and the balance.
#include "core/common/currency.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/xml/command_xml.h"
#include "platform/db/error.h"
#include "sms_stand_in.h"
#include "support/program_database.h"

namespace qx::test {
namespace {

using qx::db::Params;

// Each test starts with two firms, two owners and four declarations, and with a gateway that
// records requests and answers from a script. wyslij() stores and sends a message through a
// procedure, a second procedure fetches its delivery report, and lista() shows the outcome beside
// the liability it came from. The procedures take the user, the account and the status mode from
// the global AktualnyUzytkownik and OpcjeProgramu, so these must be set before a call and are
// reset after each test.
class SmsProceduresDbTest : public ProgramDatabaseTest {
protected:
    const QDate marzec{2024, 3, 1};
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // a gateway.
        ASSERT_TRUE(bramka.gotowa);
        // An administrator sees every firm.
        AktualnyUzytkownik.Id = 41;
        edit().exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA) VALUES (5, 'Biuro')"));
        // User 41 joins group 1, the administrators; user 42 gets group 5 alone and so depends on
        // access rows.
        edit().exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (1, 41), (5, 42)"));
        // The scripted balance is what the last test reads back as 12,50.
        bramka.skrypt(QJsonObject{{QStringLiteral("balance"), 12.5}});
        OpcjeProgramu.SMSLogin = QStringLiteral("biuro");
        // This option holds login and password joined by a colon, and the whole string goes into
        // the Basic authorization header.
        OpcjeProgramu.SMSHaslo = QStringLiteral("biuro:tajne");
        OpcjeProgramu.SMSTimeout = 5;
        // Beta has the lower id but the later name, which shows that the list is ordered by name.
        edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (11, 'Beta', 1), (12, 'Alfa', 1)"));
        edit().exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (21, 'Kowal', 'Jan'), "
                                   "(22, 'Nowak', 'Ewa')"));
        // Beta's older inventory named Nowak; its latest names Kowal alone.
        edit().exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (1, 12, '2024-01-01'), "
                                   "(2, 11, '2023-01-01'), (3, 11, '2024-02-01'), (4, 11, '2024-04-01')"));
        // Shares belong to an inventory, not directly to a firm. For March, Beta's inventory of
        // February counts, which gives Kowal; the one of April, naming Nowak, is later than the
        // month asked for. Alfa belongs to both owners in halves.
        edit().exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES "
                                   "(1, 1, 21, 50), (2, 1, 22, 50), (3, 2, 22, 100), (4, 3, 21, 100), (5, 4, 22, 100)"));
        // Kowal's number is stored with spaces and listed that way, but sent as plain digits with
        // a prefix. Nowak's is empty, which drops the attribute from the list and stops a sending.
        edit().exec(QStringLiteral("INSERT INTO RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, TELEFON) "
                                   "VALUES (1, 21, 'Z', '2020-01-01', '601 234 567'), (2, 22, 'Z', '2020-01-01', '')"));
        // An amount to pay is stored positive here and comes out negative in the list.
        deklaracja(31, 21, -1, marzec, "1234.50");
        deklaracja(32, 21, -1, marzec.addMonths(1), "99.00");    // another month
        deklaracja(33, 21, -1, marzec, "5.00", 0);               // not the proper one
        deklaracja(34, 12, 1, marzec, "300.00");                 // Alfa's own
    }
    // The globals outlive the fixture, so without this reset a later test would run with this
    // one's user and options.
    void TearDown() override
    {
        OpcjeProgramu = TOpcjeProgramu();
        AktualnyUzytkownik = TAktualnyUzytkownik();
        ProgramDatabaseTest::TearDown();
    }
    // The meaning of kto depends on udzialowiecFirma: with -1 it is an owner's id, with 1 a
    // firm's. A declaration with wlasciwa 0 stays out of the list.
    void deklaracja(int id, int kto, int udzialowiecFirma, const QDate& miesiac, const char* kwota, int wlasciwa = 1)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, WLASCIWA, "
                                   "UDZIALOWIECFIRMA) VALUES (?, ?, 101, ?, ?, ?)"),
                    Params(QVariantList{id, kto, miesiac, wlasciwa, udzialowiecFirma}));
        szczegol(id, "DoZaplaty", kwota);
    }
    // The amount is stored as Currency's raw integer, not as a decimal. The text must be one that
    // Currency::parse() accepts, as the result is used without a test.
    void szczegol(int id, const char* kolumna, const char* kwota)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_D_SZCZEGOLY (IDDeklaracji, Kolumna, Kwota) VALUES (?, ?, ?)"),
                    Params(QVariantList{id, QString::fromLatin1(kolumna),
                                        qlonglong(Currency::parse(QString::fromLatin1(kwota))->raw())}));
    }
    // Each row as "depth|attribute=value ..." in the document's order.
    QStringList lista()
    {
        auto r = edit().exec(QStringLiteral("exec RV_SMS_PobierzListeZobowiazan ?"), Params(QVariantList{marzec}));
        const QDomDocument d = DokumentWyniku(r);
        QStringList wiersze;
        // A std::function, because the lambda calls itself by name to go one level deeper.
        std::function<void(const QDomElement&, int)> zbierz = [&](const QDomElement& e, int poziom) {
            for (QDomElement w = e.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
                QStringList a;
                // The attributes are written in this fixed order and absent ones are skipped, so a
                // missing phone or status shows as a gap in the expected text.
                for (const char* n : {"Nazwa", "Firma", "Dokument", "Kwota_Aktualna", "Telefon", "Zrodlo_Tabela",
                                      "Zrodlo_ID", "Status_Wiadomosci", "Status_Doreczenia", "Kwota_Doreczona"})
                    if (w.hasAttribute(QLatin1String(n)))
                        a << QLatin1String(n) + u'=' + w.attribute(QLatin1String(n));
                wiersze << QString::number(poziom) + u'|' + a.join(u' ');
                zbierz(w, poziom + 1);
            }
        };
        zbierz(d.documentElement(), 0);
        return wiersze;
    }
    // The firm is always 12, and the phone number is not passed: the procedure finds it through
    // the owner's address. Source id and amount are stored with the message, so a later list can
    // match it to the declaration.
    void wyslij(int idUdzialowca, int zrodloId, const char* kwota)
    {
        edit().exec(QStringLiteral("exec RV_SMS_ZapiszWyslij ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?"),
                    Params(QVariantList{12, QStringLiteral("0"), QString(), QStringLiteral("Zobowiazanie: Kowal Jan."),
                                        marzec, QStringLiteral("U"), idUdzialowca, 0, 1000001, 0,
                                        QStringLiteral("RV_DEKLARACJA"), zrodloId, QStringLiteral("KWOTA"),
                                        QString::fromLatin1(kwota)}));
    }
    // Turns a refusal into its text; an empty result means the message went out. Other kinds of
    // exception pass through to the test.
    QString bladWyslania(int idUdzialowca)
    {
        try {
            wyslij(idUdzialowca, 31, "-1234.5000");
        } catch (const qx::db::DbError& e) {
            return e.message();
        }
        return QString();
    }
    BramkaSMSTestowa bramka;
};

// Level 0 is a firm, 1 an owner and 2 a document. Declaration 31 belongs to Kowal and shows under
// both of his firms. Number 34 is Alfa's own and shows under each of its owners with the full 300,
// not split by share. Numbers 32 and 33 are missing because of their month and their wlasciwa
// value.
TEST_P(SmsProceduresDbTest, TheMonthsLiabilitiesOfEachFirmsOwners)
{
    const QString kowal = QStringLiteral("Nazwa=Kowal Jan Firma=%1 Dokument=ZPIT-5 Kwota_Aktualna=%2 "
                                         "Telefon=601 234 567 Zrodlo_Tabela=RV_DEKLARACJA Zrodlo_ID=%3");
    // No Telefon here, since Nowak's number is empty.
    const QString nowak = QStringLiteral("Nazwa=Nowak Ewa Firma=Alfa Dokument=ZPIT-5 Kwota_Aktualna=%1 "
                                         "Zrodlo_Tabela=RV_DEKLARACJA Zrodlo_ID=%2");
    EXPECT_EQ(lista(), (QStringList{
                           QStringLiteral("0|Nazwa=Alfa"),
                           QStringLiteral("1|Nazwa=Kowal Jan Firma=Alfa"),
                           QStringLiteral("2|") + kowal.arg(QStringLiteral("Alfa"), QStringLiteral("-1234.5000"), QStringLiteral("31")),
                           QStringLiteral("2|") + kowal.arg(QStringLiteral("Alfa"), QStringLiteral("-300.0000"), QStringLiteral("34")),
                           QStringLiteral("1|Nazwa=Nowak Ewa Firma=Alfa"),
                           QStringLiteral("2|") + nowak.arg(QStringLiteral("-300.0000"), QStringLiteral("34")),
                           QStringLiteral("0|Nazwa=Beta"),
                           QStringLiteral("1|Nazwa=Kowal Jan Firma=Beta"),
                           QStringLiteral("2|") + kowal.arg(QStringLiteral("Beta"), QStringLiteral("-1234.5000"), QStringLiteral("31")),
                       }));
}

// The details view gives the amounts: what is due negative, an overpayment
// positive, a form with neither no row; a user without the administrators'
// group sees only the firms his groups reach.
TEST_P(SmsProceduresDbTest, TheDetailsAmountsAndTheUsersOwnFirms)
{
    // Replaces the amount due of Alfa's declaration by an overpayment, so its sign in the list
    // must turn.
    edit().exec(QStringLiteral("DELETE FROM RV_D_SZCZEGOLY WHERE IDDeklaracji = 34"));
    szczegol(34, "Nadplata", "45.10");
    // A stored zero is still an amount and gives a row, unlike declaration 36 below, which gets no
    // details.
    deklaracja(35, 22, -1, marzec, "0");
    edit().exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, WLASCIWA, "
                               "UDZIALOWIECFIRMA) VALUES (36, 22, 101, ?, 1, -1)"),
                Params(QVariantList{marzec}));
    // Shortens each document line to amount@source/firm. It relies on Zrodlo_ID being the last
    // attribute, which holds while nothing has been sent.
    const auto zrodla = [this] {
        QStringList l;
        for (const QString& w : lista())
            if (w.startsWith(u'2'))
                l << w.section(QStringLiteral("Kwota_Aktualna="), 1).section(u' ', 0, 0) + u'@'
                         + w.section(QStringLiteral("Zrodlo_ID="), 1) + u'/' + w.section(QStringLiteral("Firma="), 1).section(u' ', 0, 0);
        return l;
    };
    // Within an owner his own declarations come before the firm's: for Nowak 35, then 34.
    EXPECT_EQ(zrodla(), (QStringList{"-1234.5000@31/Alfa", "45.1000@34/Alfa", "0.0000@35/Alfa", "45.1000@34/Alfa",
                                     "-1234.5000@31/Beta"}));
    AktualnyUzytkownik.Id = 42;
    // Opens firm 11 to group 5, so user 42 sees Beta and not Alfa.
    edit().exec(QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID2, RODZAJ_DOSTEPU) VALUES ('RV.Fm', 5, 11, 2)"));
    EXPECT_EQ(zrodla(), QStringList{"-1234.5000@31/Beta"});
    // An inactive group gives no access, though the membership and the access row are still there.
    edit().exec(QStringLiteral("UPDATE RV_GRUPA SET AKTYWNA = 0 WHERE ID = 5"));
    EXPECT_EQ(lista(), QStringList());
}

TEST_P(SmsProceduresDbTest, AnOwnerSettledInTheProgramHasHisZusSettlementBesideHisDeclarations)
{
    // Only Nowak is switched to settlement in the program, so the single ZUS row must be hers.
    edit().exec(QStringLiteral("update RV_UDZIALOWIEC set ROZLICZAJ_ZUS = 1, EMERYTALNE = 1, ZDROWOTNE = 1 where ID = 22"));
    const QStringList l = lista();
    const auto zus = std::find_if(l.begin(), l.end(), [](const QString& w) { return w.contains(u"Dokument=ZUS"); });
    // Must hold before the iterator is read below.
    ASSERT_NE(zus, l.end());
    // Start and end are compared apart, which leaves the amount open. The source is the owner's
    // own record, as a settlement has no declaration.
    EXPECT_TRUE(zus->startsWith(QStringLiteral("2|Nazwa=Nowak Ewa Firma=Alfa Dokument=ZUS Kwota_Aktualna=")));
    EXPECT_TRUE(zus->endsWith(QStringLiteral("Zrodlo_Tabela=RV_UDZIALOWIEC Zrodlo_ID=22"))) << zus->toStdString();
}

// Follows one message all the way: request to the gateway, stored row, delivery report, and the
// status shown beside its liability.
TEST_P(SmsProceduresDbTest, AMessageIsStoredSentAndItsDeliveryShownInTheNextList)
{
    wyslij(21, 31, "-1234.5000");
    const QList<QJsonObject> wyslane = bramka.zadania(QStringLiteral("/sms/2/text/advanced"));
    ASSERT_EQ(wyslane.size(), 1);
    // The header is the Base64 form of the password option alone, since that already contains the
    // login.
    EXPECT_EQ(wyslane.at(0).value(QStringLiteral("authorization")).toString(),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("biuro:tajne").toBase64()));
    // The body holds an array of messages, each with a sender, a text and a list of destinations.
    const QJsonObject tresc = QJsonDocument::fromJson(wyslane.at(0).value(QStringLiteral("body")).toString().toUtf8())
                                  .object()
                                  .value(QStringLiteral("messages"))
                                  .toArray()
                                  .at(0)
                                  .toObject();
    EXPECT_EQ(tresc.value(QStringLiteral("from")).toString(), QStringLiteral("QX-PeLtO"));
    EXPECT_EQ(tresc.value(QStringLiteral("text")).toString(), QStringLiteral("Zobowiazanie: Kowal Jan."));
    EXPECT_EQ(tresc.value(QStringLiteral("destinations")).toArray().at(0).toObject().value(QStringLiteral("to")).toString(),
              QStringLiteral("48601234567"));
    auto r = edit().exec(QStringLiteral("SELECT ID_BRAMKI, STATUS_WIADOMOSCI, TELEFON, ZRODLO_WARTOSC, ID_FIRMY "
                                        "FROM RV_SMS_WIADOMOSC"));
    ASSERT_FALSE(r.eof());
    // The gateway's own id for the message, by which the delivery report is matched below.
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("m1"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("Wysłana do operatora"));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("48601234567"));
    // Kept as the text that was passed in; the list later shows it as the delivered amount.
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("-1234.5000"));
    EXPECT_EQ(r.value(4).toInt(), 12);
    // Lets go of the result set, which would otherwise stay open during the calls that follow.
    r = {};

    // Sets the next answer before the procedure asks for it. The id m1 ties the report to the
    // stored row.
    bramka.skrypt(QJsonObject{{QStringLiteral("reports"),
                               QJsonArray{QJsonObject{{QStringLiteral("messageId"), QStringLiteral("m1")},
                                                      {QStringLiteral("group"), QStringLiteral("DELIVERED")},
                                                      {QStringLiteral("description"), QStringLiteral("Doręczona")}}}}});
    // With -1 no message is named: one request fetches the waiting reports, hence the empty query.
    edit().exec(QStringLiteral("exec RV_SMS_Sprawdz_Status_Doreczenia ?"), Params(QVariantList{-1}));
    const QList<QJsonObject> raporty = bramka.zadania(QStringLiteral("/sms/1/reports"));
    ASSERT_EQ(raporty.size(), 1);
    EXPECT_TRUE(raporty.at(0).value(QStringLiteral("query")).toObject().isEmpty());
    // The positions are those of the full list tested above: 2 is declaration 31 under Alfa, 3 the
    // firm's own 34, and 8 is 31 again under Beta.
    const QStringList l = lista();
    ASSERT_GE(l.size(), 3);
    EXPECT_TRUE(l.at(2).endsWith(QStringLiteral("Status_Wiadomosci=Wysłana do operatora Status_Doreczenia=Doręczona "
                                                 "Kwota_Doreczona=-1234.5000")))
        << l.at(2).toStdString();
    // The same source under the other firm shows the same sending; the
    // firm's declaration was not sent.
    EXPECT_TRUE(l.at(8).contains(QStringLiteral("Status_Doreczenia=Doręczona")));
    EXPECT_FALSE(l.at(3).contains(QStringLiteral("Status_")));
}

TEST_P(SmsProceduresDbTest, PerSendingStatusesAskForTheNamedMessageOnly)
{
    // In this mode reports are fetched for one named message only, so a call with -1 must not
    // reach the gateway.
    OpcjeProgramu.SMSCheckStatus = QStringLiteral("Dla konkretnej wysyłki");
    wyslij(21, 31, "-1234.5000");
    // The procedure takes the id of the stored row and turns it into the gateway's id, m1, for the
    // query.
    const int id = edit().exec(QStringLiteral("SELECT ID FROM RV_SMS_WIADOMOSC")).value(0).toInt();
    edit().exec(QStringLiteral("exec RV_SMS_Sprawdz_Status_Doreczenia ?"), Params(QVariantList{-1}));
    EXPECT_TRUE(bramka.zadania(QStringLiteral("/sms/1/reports")).isEmpty());
    edit().exec(QStringLiteral("exec RV_SMS_Sprawdz_Status_Doreczenia ?"), Params(QVariantList{id}));
    const QList<QJsonObject> raporty = bramka.zadania(QStringLiteral("/sms/1/reports"));
    ASSERT_EQ(raporty.size(), 1);
    EXPECT_EQ(raporty.at(0).value(QStringLiteral("query")).toObject().value(QStringLiteral("messageId")).toString(),
              QStringLiteral("m1"));
}

TEST_P(SmsProceduresDbTest, RefusalsAreToldWithoutTheCredentialAndTheMessageStaysStored)
{
    // The login part stays right, so the refusal comes from the password.
    OpcjeProgramu.SMSHaslo = QStringLiteral("biuro:zlehaslo");
    const QString blad = bladWyslania(21);
    EXPECT_EQ(blad, QStringLiteral("Bramka SMS odrzuciła login lub hasło konta."));
    EXPECT_FALSE(blad.contains(QStringLiteral("zlehaslo")));
    // The row is stored before the sending, so it remains after the error, with a status that says
    // it was not sent.
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT STATUS_WIADOMOSCI FROM RV_SMS_WIADOMOSC")).value(0).toString(),
              QStringLiteral("Niewysłana"));
    // No phone: nothing is stored or sent.
    OpcjeProgramu.SMSHaslo = QStringLiteral("biuro:tajne");
    // Owner 22 is refused before the gateway is asked.
    EXPECT_EQ(bladWyslania(22), QStringLiteral("Udziałowiec nie ma numeru telefonu."));
    // The one recorded request is the attempt with the wrong password.
    EXPECT_EQ(bramka.zadania(QStringLiteral("/sms/2/text/advanced")).size(), 1);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_SMS_WIADOMOSC")).value(0).toInt(), 1);
}

// The scripted 12.5 comes back as finished text, with a decimal comma and two places.
TEST_P(SmsProceduresDbTest, TheBalance)
{
    auto r = edit().exec(QStringLiteral("exec RV_SMS_Sprawdz_Stan_Konta"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Stan konta: 12,50 PLN"));
}

// Runs the whole suite once per engine, since the procedures must behave alike on each.
INSTANTIATE_TEST_SUITE_P(Db, SmsProceduresDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
