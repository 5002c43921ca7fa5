// SPDX-License-Identifier: GPL-3.0-or-later
// Signing the declarations a list shows, on each engine: only the list's
// proper 901 declarations of the signing user, 902 without XML, the
// signature verifies and keeps the declaration's bytes, a wrong password
// signs nothing.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "declarations/edeclaration_signing.h"
#include "declarations/edeclaration_statuses.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "stand_in_gateway.h"
#include "test_certificates.h"

namespace qx::test {
namespace edeclaration_signing_db_test {
namespace {

using namespace qx::declarations;

const QString kXml = QStringLiteral("<Deklaracja><Podmiot>O'Brien &amp; Syn ż</Podmiot></Deklaracja>");

class EDeclarationSigning : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        AktualnyUzytkownik.Id = 7;
        plik = UslugiPodpisu.PlikCertyfikatu.podmien([this] { return p12; });
        haslo = UslugiPodpisu.HasloCertyfikatu.podmien([this](QByteArray& h) {
            h = podaneHaslo;
            return true;
        });
        p12 = pki.signerP12(QStringLiteral("jan"), "tajne");
    }
    void TearDown() override
    {
        UslugiPodpisu.PlikCertyfikatu.podmien(plik);
        UslugiPodpisu.HasloCertyfikatu.podmien(haslo);
        AktualnyUzytkownik.Id = 0;
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void deklaracja(int id, int firma, int kod, int wlasciwa, const QVariant& podpisujacy, const QString& xml = kXml)
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, STATUS_KOD, WLASCIWA, "
                            "ID_PODPISUJACEGO, E_DEKLARACJA, WZORZEC, SERWER_ED) VALUES (?, ?, 60, ?, ?, ?, ?, 'VAT-7', 'T')"),
             {id, firma, kod, wlasciwa, podpisujacy, xml});
    }
    int kod(int id) { return scalar(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toInt(); }
    QByteArray podpis(int id)
    {
        return scalar(QStringLiteral("SELECT E_DEKLARACJA_SGN FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toString().toUtf8();
    }
    TZapytanieListy listaFirmy(int firma)
    {
        return {QStringLiteral("SELECT ID, WZORZEC FROM RV_DEKLARACJA WHERE ID_UDZIALOWCA = ?"), {firma}};
    }
    TestPki pki;
    QString p12;
    QByteArray podaneHaslo = "tajne";
    std::function<QString()> plik;
    std::function<bool(QByteArray&)> haslo;
};

TEST_P(EDeclarationSigning, SignsOnlyTheListsProperReadyDeclarationsOfTheUser)
{
    deklaracja(1, 3, 901, 1, 7);
    deklaracja(2, 4, 901, 1, 7);    // another firm
    deklaracja(3, 3, 901, 0, 7);    // improper
    deklaracja(4, 3, 901, 1, 8);    // another signer
    deklaracja(5, 3, 903, 1, 7);    // signed already
    deklaracja(6, 3, 901, 1, 7, QString());
    RecordingPresenter komunikaty;
    PodpiszEDeklaracje(c(), listaFirmy(3));
    EXPECT_TRUE(komunikaty.messages().isEmpty()) << komunikaty.messages().value(0).text.toStdString();
    EXPECT_EQ(kod(1), 903);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS FROM RV_DEKLARACJA WHERE ID = 1")).toString(),
              QStringLiteral("Podpisana, gotowa do wysłania"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_WYSYLAJACEGO FROM RV_DEKLARACJA WHERE ID = 1")).toInt(), 7);
    for (int id : {2, 3, 4})
        EXPECT_EQ(kod(id), 901) << id;
    EXPECT_EQ(kod(6), 902);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS FROM RV_DEKLARACJA WHERE ID = 6")).toString(),
              QStringLiteral("Nie utworzono e-deklaracji"));
    const QByteArray s = podpis(1);
    EXPECT_TRUE(signatureVerifies(s, pki.caPem()));
    EXPECT_TRUE(s.contains("<Podmiot>O'Brien &amp; Syn ż</Podmiot>"));
}

TEST_P(EDeclarationSigning, NothingQualifyingGivesTheSixPointMessage)
{
    deklaracja(1, 3, 901, 1, 8);
    RecordingPresenter komunikaty;
    PodpiszEDeklaracje(c(), listaFirmy(3));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QString::fromUtf8(TekstNicDoPodpisania));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(kod(1), 901);
}

TEST_P(EDeclarationSigning, AWrongPasswordSignsNothingButEmptyXmlIsStill902)
{
    deklaracja(1, 3, 901, 1, 7);
    deklaracja(2, 3, 901, 1, 7, QString());
    podaneHaslo = "zle";
    RecordingPresenter komunikaty;
    PodpiszEDeklaracje(c(), listaFirmy(3));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Nieprawidłowe hasło certyfikatu."));
    EXPECT_EQ(kod(1), 901);
    EXPECT_TRUE(podpis(1).isEmpty());
    EXPECT_EQ(kod(2), 902);
}

TEST_P(EDeclarationSigning, TheListsValuesStayBound)
{
    deklaracja(1, 3, 901, 1, 7);
    RecordingPresenter komunikaty;
    PodpiszEDeklaracje(c(), {QStringLiteral("SELECT ID, WZORZEC FROM RV_DEKLARACJA WHERE WZORZEC = ?"),
                             {QStringLiteral("x' OR '1'='1")}});
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(kod(1), 901);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationSigning, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace edeclaration_signing_db_test
} // namespace qx::test
