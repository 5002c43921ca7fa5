// SPDX-License-Identifier: GPL-3.0-or-later
// Link addresses, their parameters and the form POST of the SMS gateway.
#include "core/errors/exception.h"
#include "shell/info/desktop_links.h"
#include "shell/info/web_links.h"
#include <gtest/gtest.h>

namespace {

using namespace qx;

struct ParamCase {
    const char* address;
    const char* key;
    const char* value;
    const char* expected;
};

class AddUrlParamTest : public ::testing::TestWithParam<ParamCase> {};

TEST_P(AddUrlParamTest, AppendsOneEncodedParameter)
{
    const ParamCase& c = GetParam();
    EXPECT_EQ(AddUrlParam(QString::fromUtf8(c.address), QString::fromUtf8(c.key),
                          QString::fromUtf8(c.value)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddUrlParamTest,
    ::testing::Values(
        ParamCase{"http://h/p", "companyName", "Nowa Firma", "http://h/p?companyName=Nowa%20Firma"},
        ParamCase{"http://h/p", "a key", "v", "http://h/p?a+key=v"},
        ParamCase{"http://h/p", "city", "Łódź", "http://h/p?city=%C5%81%C3%B3d%C5%BA"},
        ParamCase{"http://h/p", "n", "ł", "http://h/p?n=%C5%82"},
        ParamCase{"http://h/p", "n", "A+B", "http://h/p?n=A%2BB"},
        ParamCase{"http://h/p", "n", "a b+c", "http://h/p?n=a%20b%2Bc"},
        ParamCase{"http://h/p?", "n", "1", "http://h/p?n=1"},
        ParamCase{"http://h/p?x=1", "n", "1", "http://h/p?x=1&n=1"},
        ParamCase{"http://h/p", "", "1", "http://h/p"},
        ParamCase{"http://h/p", "n", "", "http://h/p?n="},
        ParamCase{"h", "s", "ul. Kwiatowa 5 / 3", "h?s=ul.%20Kwiatowa%205%20%2F%203"},
        ParamCase{"h", "k", "!$'()*-.@_~&=#%", "h?k=!$'()*-.@_%7E%26%3D%23%25"}));

TEST(WebLinksTest, StandardParametersInOrderAndOnlyWhenGiven)
{
    EXPECT_EQ(AddStandardUrlParams(QStringLiteral("http://h/aktualnosci"), QStringLiteral("akt"),
                                   QStringLiteral("8.00.0")),
              QStringLiteral("http://h/aktualnosci?opr=akt&prg=2&nw=8.00.0"));
    EXPECT_EQ(AddStandardUrlParams(QStringLiteral("http://h/a"), QString(), QStringLiteral("8.00.0")),
              QStringLiteral("http://h/a?prg=2&nw=8.00.0"));
    EXPECT_EQ(AddStandardUrlParams(QStringLiteral("http://h/a"), QStringLiteral("sms"), QString()),
              QStringLiteral("http://h/a?opr=sms&prg=2"));
    EXPECT_EQ(AddStandardUrlParams(QStringLiteral("http://h/a"), QStringLiteral("akt")),
              QStringLiteral("http://h/a?opr=akt&prg=2&nw=8.00.0"));
}

TEST(WebLinksTest, CompanyParametersSkipEmptyFieldsButNotTheName)
{
    TAktualnaFirma bare;
    EXPECT_EQ(AddCompanyUrlParams(QStringLiteral("http://h/s?prg=2"), bare),
              QStringLiteral("http://h/s?prg=2&companyName="));

    TAktualnaFirma firm;
    firm.NazwaPelna = QStringLiteral("Biuro \"Ład\" & Syn");
    firm.NIP = QStringLiteral("123-456-32-18");
    firm.Miejscowosc = QStringLiteral("Kraków");
    firm.AdresUlica = QStringLiteral("Długa 5 / 2");
    firm.KodPocztowy = QStringLiteral("31-147");
    EXPECT_EQ(AddCompanyUrlParams(QStringLiteral("http://h/s"), firm),
              QStringLiteral("http://h/s?companyName=Biuro%20%22%C5%81ad%22%20%26%20Syn"
                             "&vatNumber=123-456-32-18&city=Krak%C3%B3w"
                             "&street=D%C5%82uga%205%20%2F%202&zipCode=31-147"));

    TAktualnaFirma noTown = firm;
    noTown.Miejscowosc.clear();
    noTown.NIP.clear();
    EXPECT_EQ(AddCompanyUrlParams(QStringLiteral("x"), noTown),
              QStringLiteral("x?companyName=Biuro%20%22%C5%81ad%22%20%26%20Syn"
                             "&street=D%C5%82uga%205%20%2F%202&zipCode=31-147"));
}

TEST(WebLinksTest, PagesWithoutASessionUseTheDefaultHosts)
{
    EXPECT_EQ(AdresStronyAktualnosci(), QStringLiteral("https://www.tarnel-ortus.pl/aktualnosci"));
    EXPECT_EQ(AdresStronySMS(), QStringLiteral("https://www.tarnel-ortus.pl/ortus/sms"));
    EXPECT_EQ(AdresStronyLogowaniaSMS(), QStringLiteral("https://portal.infobip.com/login"));
}

TEST(WebLinksTest, SignUpPageCarriesEverythingInThePostBodyAndNothingInItsAddress)
{
    const TAktualnaFirma saved = AktualnaFirma;
    AktualnaFirma = {};
    AktualnaFirma.NazwaPelna = QStringLiteral("Nowa Firma");
    AktualnaFirma.NIP = QStringLiteral("5260001246");
    const QString address = AdresStronyRejestracjiSMS();
    AktualnaFirma = saved;
    EXPECT_EQ(address, QStringLiteral("https://www.infobip.com/tarnel/signup?opr=sms&prg=2"
                                      "&nw=8.00.0&companyName=Nowa%20Firma&vatNumber=5260001246"));

    const FormularzPost post = NavigatePost(address);
    EXPECT_EQ(post.adres, QStringLiteral("https://www.infobip.com/tarnel/signup"));
    EXPECT_EQ(post.tresc,
              QByteArray("opr=sms&prg=2&nw=8.00.0&companyName=Nowa%20Firma&vatNumber=5260001246"));
    EXPECT_EQ(post.naglowek, QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"));

    const FormularzPost plain = NavigatePost(QStringLiteral("https://h/login"));
    EXPECT_EQ(plain.adres, QStringLiteral("https://h/login"));
    EXPECT_TRUE(plain.tresc.isEmpty());
}

TEST(WebLinksTest, PostPageHoldsTheDecodedFieldsEscaped)
{
    TAktualnaFirma firm;
    firm.NazwaPelna = QStringLiteral("<Firma> \"A+B\" & 'C'");
    const QString address =
        AddCompanyUrlParams(AddStandardUrlParams(QStringLiteral("https://h/tarnel/signup"),
                                                 QStringLiteral("sms")),
                            firm);
    const QString page = StronaWysylajacaFormularz(NavigatePost(address));
    EXPECT_TRUE(page.contains(QStringLiteral("<form method=\"post\" action=\"https://h/tarnel/signup\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<input type=\"hidden\" name=\"opr\" value=\"sms\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<input type=\"hidden\" name=\"nw\" value=\"8.00.0\">")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "name=\"companyName\" value=\"&lt;Firma&gt; &quot;A+B&quot; &amp; 'C'\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("<Firma>")));
    EXPECT_TRUE(page.contains(QStringLiteral("document.forms[0].submit()")));
}

TEST(WebLinksTest, PostPageRefusesAddressesThatAreNotWebPages)
{
    for (const char* bad : {"file:///etc/passwd?a=1", "javascript:alert(1)?a=1", "nohost?a=1"})
        EXPECT_THROW(StronaWysylajacaFormularz(NavigatePost(QString::fromLatin1(bad))), Exception)
            << bad;
    // Refused or escaped: never markup of its own.
    try {
        const QString page = StronaWysylajacaFormularz(
            NavigatePost(QStringLiteral("https://h/a\"><script>x</script>?a=1")));
        EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    } catch (const Exception&) {
    }
}

TEST(DesktopLinksTest, ButtonsOpenTheNewsPageByTheirCodeAndTheSmsPageWithTheFirm)
{
    QStringList codes;
    for (const PrzyciskPulpitu& b : PrzyciskiPulpitu())
        codes << b.kod;
    EXPECT_EQ(codes, (QStringList{"akt", "wpr", "zde", "zbr", "wib", "wab", "ihd", "sms", ""}));

    EXPECT_EQ(AdresPrzyciskuPulpitu(*PrzyciskPulpituOKodzie(QStringLiteral("zbr"))),
              QStringLiteral("https://www.tarnel-ortus.pl/aktualnosci?opr=zbr&prg=2&nw=8.00.0"));
    const TAktualnaFirma saved = AktualnaFirma;
    AktualnaFirma = {};
    AktualnaFirma.NazwaPelna = QStringLiteral("F");
    EXPECT_EQ(AdresPrzyciskuPulpitu(*PrzyciskPulpituOKodzie(QStringLiteral("sms"))),
              QStringLiteral("https://www.tarnel-ortus.pl/ortus/sms?opr=sms&prg=2&nw=8.00.0"
                             "&companyName=F"));
    AktualnaFirma = saved;
    EXPECT_TRUE(AdresPrzyciskuPulpitu(PrzyciskiPulpitu().last()).isEmpty());
    EXPECT_EQ(PrzyciskPulpituOKodzie(QString()), nullptr);
}

} // namespace

namespace {

using namespace qx;

TEST(AboutLinksTest, TargetsOfTheLinks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"MWersje", "https://www.tarnel-ortus.pl/ortus/ksiega-podatkowa"},
        {"MZasadyAktualizacji", "https://www.tarnel-ortus.pl/ORTUS/pl/146"},
        {"MPorady", "https://www.tarnel-ortus.pl/porady-menadzera"},
        {"LOrtus", "https://www.tarnel-ortus.pl"},
        {"MSerwis", "http://www.signform.pl/index.php?a=showInfo&cont=subscription"},
        {"MTematy", "http://www.signform.pl/index.php?a=showInfo&cont=topic_pack"},
        {"MZamowienia", "http://www.signform.pl/index.php?a=showInfo&cont=custom_docs"},
        {"MPobrania", "http://www.signform.pl/index.php?a=showInfo&cont=pack_access"},
        {"MFormularze", "http://www.signform.pl/index.php?a=showInfo&cont=single_docs"},
        {"MCzytaj", ""},
    };
    for (const auto& [name, target] : cases)
        EXPECT_EQ(AdresOdnosnikaOProgramie(QString::fromLatin1(name)), QString::fromLatin1(target))
            << name;
    const QString variants = AdresOdnosnikaOProgramie(QStringLiteral("MWarianty"));
    EXPECT_TRUE(variants.startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(variants.endsWith(QStringLiteral("/warianty%20pelto.htm"))) << variants.toStdString();
}

} // namespace
