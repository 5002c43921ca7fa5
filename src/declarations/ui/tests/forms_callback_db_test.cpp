// SPDX-License-Identifier: GPL-3.0-or-later
// The forms engine's set-up order and the program's answers to the forms'
// commands, on each engine.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "declarations/forms_engine.h"
#include "declarations_ui/forms_callback.h"
#include "rights_fixture.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace forms_callback_db_test {
namespace {

using namespace qx::declarations;
using namespace qx::declarations_ui;

// Records the set-up calls; keeps the callback it is given.
class SilnikNagrywajacy final : public ISilnikFormularzy {
public:
    explicit SilnikNagrywajacy(QStringList& z, WywolanieSilnika& w) : z_(z), w_(w) {}
    void formsInit(quintptr, quintptr) override { z_ << QStringLiteral("formsInit"); }
    void formsFinish() override {}
    void formsAddModule(const QByteArray&) override {}
    void formsAddValue(const QByteArray&, const QByteArray&) override {}
    void formsSetConnectionType(int r, const QByteArray& p) override
    {
        z_ << QStringLiteral("formsSetConnectionType %1 [%2]").arg(r).arg(QString::fromUtf8(p));
    }
    void formsSetCountProcedureName(const QByteArray& n) override { z_ << QString::fromUtf8(n); }
    void formsSetStoreConfigProcedureName(const QByteArray& n) override { z_ << QString::fromUtf8(n); }
    int formsRunForms() override { return 0; }
    int formsGetValue(QByteArray&, QByteArray&) override { return 4; }
    void formsRunPrint(int, const QByteArray&) override {}
    QByteArray getXML() override { return QByteArrayLiteral("<Deklaracja/>"); }
    void formsAddMessage(const QByteArray (&)[8]) override {}
    int formsGetMessage(QByteArray (&)[8]) override { return 4; }
    void formsSetContext(int, int, int, int, int, int) override {}
    void formsSetProjectsPath(const QByteArray& f) override { z_ << QStringLiteral("projects ") + QString::fromUtf8(f); }
    void formsSetConfigPath(const QByteArray& f) override { z_ << QStringLiteral("config ") + QString::fromUtf8(f); }
    void formsSetBCBExternalProcedure(WywolanieSilnika w) override
    {
        z_ << QStringLiteral("callback");
        w_ = std::move(w);
    }

private:
    QStringList& z_;
    WywolanieSilnika& w_;
};

QString odpowiedz(const QString& polecenie, const QString& a1 = {}, const QString& a2 = {})
{
    QByteArray bufor = QByteArrayLiteral("stara odpowiedź");
    ObsluzPolecenieFormularza(polecenie, a1, a2, bufor);
    return QString::fromUtf8(bufor);
}

class FormsCallback : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        qx::registerProgramWindows();
        zapamietanyMiesiac = AktualnyMiesiac;
        zapamietanyUdzialowiec = AktualnyUdzialowiec;
    }
    void TearDown() override
    {
        AktualnyMiesiac = zapamietanyMiesiac;
        AktualnyUdzialowiec = zapamietanyUdzialowiec;
        RightsDbTest::TearDown();
    }
    QDate zapamietanyMiesiac;
    TAktualnyUdzialowiec zapamietanyUdzialowiec;
};

TEST_P(FormsCallback, SetUpRunsInTheEnginesOrderAndHandsOverTheCallback)
{
    QStringList zapis;
    WywolanieSilnika wywolanie;
    ZwolnijSilnikFormularzy();
    UstawFabrykeSilnika([&] { return std::make_unique<SilnikNagrywajacy>(zapis, wywolanie); });
    InicjujSilnikFormularzy(0);
    const QString folder = QDir(TDataM::ProgramDir()).filePath(QStringLiteral("Formularze")) + u'/';
    EXPECT_EQ(zapis, (QStringList{QStringLiteral("formsInit"), QStringLiteral("projects ") + folder,
                                  QStringLiteral("config ") + folder, QStringLiteral("formsSetConnectionType 1 []"),
                                  QStringLiteral("RV_D_DeklaracjaOblicz"), QStringLiteral("rv_set_parametr_deklaracji"),
                                  QStringLiteral("callback")}));
    ASSERT_TRUE(wywolanie);
    QByteArray bufor;
    wywolanie(QStringLiteral("DecimalString"), QStringLiteral("1,5"), {}, bufor);
    EXPECT_EQ(bufor, QByteArrayLiteral("1.5"));
    QString xml;
    EXPECT_EQ(PobierzXMLFormularza(xml), 13);
    EXPECT_EQ(xml, QStringLiteral("<Deklaracja/>"));
    ZwolnijSilnikFormularzy();
    UstawFabrykeSilnika({});
}

TEST_P(FormsCallback, TextCommands)
{
    struct Przypadek {
        const char* polecenie;
        const char* a1;
        const char* a2;
        const char* wynik;
    };
    const Przypadek przypadki[] = {
        {"UsunZnakZLancucha", "123-456-78-90", "-", "1234567890"},
        {"UsunZnakZLancucha", "abc", "", "abc"},
        {"DecimalString", "12,50", "", "12.50"},
        {"DecimalString", "1250", "", "1250"},
        {"ToUpperCase", "zażółć gęślą", "", "ZAŻÓŁĆ GĘŚLĄ"},
        {"touppercase", "abc", "", ""},
        {"DECIMALSTRING", "1,5", "", ""},
        {"NieznanePolecenie", "a", "b", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(odpowiedz(QString::fromUtf8(p.polecenie), QString::fromUtf8(p.a1), QString::fromUtf8(p.a2)),
                  QString::fromUtf8(p.wynik))
            << p.polecenie << " " << p.a1;
}

TEST_P(FormsCallback, AnAnswerIsCutTo4095Characters)
{
    const QString dlugi(5000, u'x');
    EXPECT_EQ(odpowiedz(QStringLiteral("DecimalString"), dlugi).size(), 4095);
    EXPECT_EQ(odpowiedz(QStringLiteral("DecimalString"), QString(4095, u'y')).size(), 4095);
}

TEST_P(FormsCallback, FoldersEndWithASeparator)
{
    EXPECT_EQ(odpowiedz(QStringLiteral("GetAppPath")),
              QDir(TDataM::ProgramDir()).filePath(QStringLiteral("XSD")) + u'/');
    EXPECT_EQ(odpowiedz(QStringLiteral("GetTempPath")), dm->TempDir());
}

TEST_P(FormsCallback, TaxTakesBaseZeroAndYear2011ForWhatIsNotANumber)
{
    EXPECT_EQ(odpowiedz(QStringLiteral("ObliczPodatek"), QStringLiteral("50000"), QString()),
              odpowiedz(QStringLiteral("ObliczPodatek"), QStringLiteral("50000"), QStringLiteral("2011")));
    EXPECT_NE(odpowiedz(QStringLiteral("ObliczPodatek"), QStringLiteral("50000"), QStringLiteral("2011")),
              odpowiedz(QStringLiteral("ObliczPodatek"), QStringLiteral("x"), QStringLiteral("2011")));
    EXPECT_EQ(odpowiedz(QStringLiteral("ObliczPodatek"), QStringLiteral("x"), QStringLiteral("2011")),
              odpowiedz(QStringLiteral("ObliczPodatek"), QStringLiteral("0"), QStringLiteral("2011")));
}

TEST_P(FormsCallback, RegisterAmountWithAndWithoutTheExtraCode)
{
    if (!dm->EditConnection.Physical().qt().tables().contains(QStringLiteral("RV_POZYCJA_EWIDENCJI"),
                                                               Qt::CaseInsensitive))
        GTEST_SKIP() << "RV_POZYCJA_EWIDENCJI comes with the owners' registers";
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, "
                        "OPIS, KWOTA, POZYCJA_W_PITO, INNEWYROZNIKI) VALUES "
                        "(1, 2001011001, 3, '2011-01-05', '2011-01-01', 'a', 10005000, 0, 0), "
                        "(2, 2001011001, 3, '2011-06-05', '2011-12-31', 'b', 2340600, 4, 1)"));
    AktualnyMiesiac = QDate(2011, 5, 1);
    AktualnyUdzialowiec.Id = 3;
    EXPECT_EQ(odpowiedz(QStringLiteral("KwotaEwidencji"), QStringLiteral("2001011001")), QStringLiteral("123456"));
    EXPECT_EQ(odpowiedz(QStringLiteral("KwotaEwidencji"), QStringLiteral("2001011001"), QStringLiteral("1")),
              QStringLiteral("23406"));
    EXPECT_EQ(odpowiedz(QStringLiteral("KwotaEwidencjiPIT_O"), QStringLiteral("2001011001"), QStringLiteral("4")),
              QStringLiteral("23406"));
}

INSTANTIATE_TEST_SUITE_P(Engines, FormsCallback, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace forms_callback_db_test
} // namespace qx::test
