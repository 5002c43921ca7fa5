// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor card's seven save checks in their order, the register's
// tagged answer, the saved forms of the tax number and full name, and the
// comma series of ids the lists and the group change build.
#include "dictionaries/contractor_card.h"
#include <gtest/gtest.h>

namespace {

using namespace qx::dictionaries;
using Z = ZakladkaKontrahenta;

KontrahentDoSprawdzenia poprawny()
{
    KontrahentDoSprawdzenia k;
    k.NazwaKrotka = QStringLiteral("ABC");
    k.NazwaPelna = QStringLiteral("ABC sp. z o.o.");
    k.Nip = QStringLiteral("526-025-09-95");
    k.Kraj = QStringLiteral("Polska");
    k.PodlegaNip = true;
    k.Odbiorca = true;
    return k;
}

TEST(ContractorChecks, SevenChecksInOrderWithTheirTabsAndMessages)
{
    struct Przypadek {
        const char* opis;
        std::function<void(KontrahentDoSprawdzenia&)> zmiana;
        bool dublowanieOk;
        bool odpowiedzTak;
        int numer;
        Z zakladka;
        const char* kontrolka;
        const char* komunikat;
    };
    const std::vector<Przypadek> przypadki{
        {"wszystko dobrze", [](auto&) {}, true, false, 0, Z::Brak, "", ""},
        {"pusta nazwa krótka, też pusty e-mail błędny",
         [](auto& k) { k.NazwaKrotka.clear(); k.Email = QStringLiteral("zly"); }, true, false, 1, Z::Dane,
         "ENazwaKrotka", "Proszę wpisać nazwę skróconą !"},
        {"nazwa ze spacji przechodzi", [](auto& k) { k.NazwaKrotka = QStringLiteral("  "); }, true, false, 0, Z::Brak,
         "", ""},
        {"e-mail bez kropki po małpie", [](auto& k) { k.Email = QStringLiteral("a@b"); }, true, false, 2, Z::DaneAdres,
         "EEMail", "Niepoprawny adres e-mail!"},
        {"dublowanie nazw przed pustą pełną nazwą",
         [](auto& k) { k.OknoZmianOtwarte = true; k.NazwaPelna.clear(); }, false, false, 3, Z::Brak, "", ""},
        {"dublowanie nie liczy się bez okna", [](auto& k) { k.NazwaPelna.clear(); }, false, false, 4, Z::Dane,
         "ENazwaPelna", "Proszę wpisać nazwę pełną !"},
        {"pusty NIP płatnika", [](auto& k) { k.Nip.clear(); }, true, false, 5, Z::Dane, "ENip",
         "Proszę wpisać numer NIP !"},
        {"pusty NIP bez ewidencji", [](auto& k) { k.Nip.clear(); k.PodlegaNip = false; }, true, false, 0, Z::Brak, "", ""},
        {"ani odbiorca, ani dostawca", [](auto& k) { k.Odbiorca = false; }, true, false, 6, Z::Dane, "COdbiorca",
         "Kontrahent musi być odbiorcą lub dostawcą !"},
        {"sam dostawca", [](auto& k) { k.Odbiorca = false; k.Dostawca = true; }, true, false, 0, Z::Brak, "", ""},
        {"zły NIP, odpowiedź Nie", [](auto& k) { k.Nip = QStringLiteral("1234567890"); }, true, false, 7, Z::Dane,
         "ENip", ""},
        {"zły NIP, odpowiedź Tak", [](auto& k) { k.Nip = QStringLiteral("1234567890"); }, true, true, 0, Z::Brak, "", ""},
        {"zły NIP, kraj POLSKA", [](auto& k) { k.Nip = QStringLiteral("1"); k.Kraj = QStringLiteral("POLSKA"); }, true,
         false, 7, Z::Dane, "ENip", ""},
        {"zły NIP kontrahenta z Niemiec", [](auto& k) { k.Nip = QStringLiteral("DE1"); k.Kraj = QStringLiteral("Niemcy"); },
         true, false, 0, Z::Brak, "", ""},
        {"zły NIP bez ewidencji", [](auto& k) { k.Nip = QStringLiteral("x"); k.PodlegaNip = false; }, true, false, 0,
         Z::Brak, "", ""},
        {"zły NIP czynnego podatnika VAT bez ewidencji",
         [](auto& k) { k.Nip = QStringLiteral("x"); k.PodlegaNip = false; k.CzynnyPodatnikVat = true; }, true, false, 7,
         Z::Dane, "ENip", ""},
        {"dobry NIP czynnego podatnika VAT bez ewidencji",
         [](auto& k) { k.PodlegaNip = false; k.CzynnyPodatnikVat = true; }, true, false, 0, Z::Brak, "", ""},
        {"NIP z prefiksem PL i kreskami", [](auto& k) { k.Nip = QStringLiteral("PL526-025-09-95"); }, true, false, 0,
         Z::Brak, "", ""},
    };
    for (const Przypadek& p : przypadki) {
        KontrahentDoSprawdzenia k = poprawny();
        p.zmiana(k);
        QStringList pytania;
        const auto wynik = SprawdzKontrahenta(k, [&] { return p.dublowanieOk; },
                                              [&](const QString& q) {
                                                  pytania << q;
                                                  return p.odpowiedzTak;
                                              });
        SCOPED_TRACE(p.opis);
        ASSERT_EQ(wynik.has_value(), p.numer != 0);
        if (p.numer == 7 || QString::fromUtf8(p.opis).startsWith(QStringLiteral("zły NIP, odpowiedź")))
            EXPECT_EQ(pytania, QStringList{QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?")});
        else
            EXPECT_TRUE(pytania.isEmpty());
        if (!wynik)
            continue;
        EXPECT_EQ(wynik->Numer, p.numer);
        EXPECT_EQ(wynik->Zakladka, p.zakladka);
        EXPECT_EQ(wynik->Kontrolka, QString::fromLatin1(p.kontrolka));
        EXPECT_EQ(wynik->Komunikat, QString::fromUtf8(p.komunikat));
    }
}

TEST(ContractorChecks, RegisterAnswerFillsOrTellsWhy)
{
    const QString pelna = QStringLiteral("<REGON>012345678</REGON><NIP>5260250995</NIP><NAZWA>ABC S.A.</NAZWA>"
                                         "<WOJEWODZTWO>mazowieckie</WOJEWODZTWO><MIASTO>Warszawa</MIASTO>"
                                         "<ULICA>ul. Prosta 1</ULICA><KOD_POCZTOWY>00-001</KOD_POCZTOWY>");
    const auto d = DaneOdpowiedziRejestru(pelna);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Regon, QStringLiteral("012345678"));
    EXPECT_EQ(d->Nip, QStringLiteral("5260250995"));
    EXPECT_EQ(d->Nazwa, QStringLiteral("ABC S.A."));
    EXPECT_EQ(d->Wojewodztwo, QStringLiteral("mazowieckie"));
    EXPECT_EQ(d->Miasto, QStringLiteral("Warszawa"));
    EXPECT_EQ(d->Ulica, QStringLiteral("ul. Prosta 1"));
    EXPECT_EQ(d->KodPocztowy, QStringLiteral("00-001"));
    // A tag missing leaves its field empty.
    const auto bezUlicy = DaneOdpowiedziRejestru(QStringLiteral("<REGON>1</REGON><NAZWA>X</NAZWA>"));
    ASSERT_TRUE(bezUlicy);
    EXPECT_TRUE(bezUlicy->Ulica.isEmpty());
    EXPECT_FALSE(DaneOdpowiedziRejestru(QStringLiteral("<KOMUNIKAT>Nie znaleziono</KOMUNIKAT>")));
    const struct {
        const char* odpowiedz;
        const char* komunikat;
    } komunikaty[] = {{"<KOMUNIKAT>Nie znaleziono podmiotu</KOMUNIKAT>", "Nie znaleziono podmiotu"},
                      {"<KOMUNIKAT>exit</KOMUNIKAT>", ""},
                      {"<KOMUNIKAT>EXIT</KOMUNIKAT>", ""},
                      {"<KOMUNIKAT>Brak", ""},
                      {"", ""}};
    for (const auto& k : komunikaty)
        EXPECT_EQ(KomunikatOdpowiedziRejestru(QString::fromUtf8(k.odpowiedz)), QString::fromUtf8(k.komunikat))
            << k.odpowiedz;
}

TEST(ContractorChecks, SavedFormsOfNumbersAndNames)
{
    const struct {
        const char* nip;
        const char* bezKresek;
        const char* cyfry;
    } nipy[] = {{"123-456-78-90", "1234567890", "1234567890"},
                {"PL123-456-78-90", "PL1234567890", "1234567890"},
                {"DE 123", "DE 123", "123"},
                {"", "", ""}};
    for (const auto& n : nipy) {
        EXPECT_EQ(NipBezKresek(QString::fromLatin1(n.nip)), QString::fromLatin1(n.bezKresek)) << n.nip;
        EXPECT_EQ(CyfryNip(QString::fromLatin1(n.nip)), QString::fromLatin1(n.cyfry)) << n.nip;
    }
    EXPECT_EQ(NazwaPelnaDoZapisu(QStringLiteral("ABC\r\nspółka\nz o.o.")), QStringLiteral("ABC spółka z o.o."));
    EXPECT_EQ(NipZRodzajem(true, QStringLiteral("123")), QStringLiteral("N:123"));
    EXPECT_EQ(NipZRodzajem(false, QStringLiteral("801")), QStringLiteral("P:801"));
    EXPECT_EQ(NipZRodzajem(true, QStringLiteral(" ")), QString());
}

TEST(ContractorChecks, CommaSeriesOfIds)
{
    const struct {
        const char* tekst;
        const char* lista;
    } listy[] = {{"(0,5,7)", "(0,5,7)"},   {" (0, 5 ,7) ", "(0,5,7)"}, {"(0)", "(0)"},
                 {"(0,5) or 1=1", ""},     {"(0,x)", ""},              {"0,5", ""},
                 {"()", ""},               {"(0,,5)", ""},             {"(1);drop table KONTRAHENT", ""}};
    for (const auto& l : listy)
        EXPECT_EQ(ListaLiczb(QString::fromLatin1(l.tekst)), QString::fromLatin1(l.lista)) << l.tekst;
    // The chosen occurrences: ticked, not of the current firm, -1 always.
    const std::vector<WystapienieKontrahenta> w{{1, 10, true}, {2, 20, true}, {3, 30, false}, {2, 21, true}};
    EXPECT_EQ(ListaWybranychKontrahentow(w, 1), (QList<int>{-1, 20, 21}));
    EXPECT_EQ(ListaWybranychKontrahentow({}, 1), QList<int>{-1});
    const ZmianaWInnychFirmach z = PrzygotujZmianeGrupowa({QStringLiteral("cbNIP"), QStringLiteral("cbOdbiorca")},
                                                          {{QStringLiteral("NIP"), QStringLiteral("PL 526-025-09-95")},
                                                           {QStringLiteral("ODBIORCA"), true}},
                                                          {-1, 20, 21}, 10);
    EXPECT_EQ(z.Sql, QStringLiteral("update KONTRAHENT set NIP = :z_NIP, NIPL = :z_NIPL, ODBIORCA = :z_ODBIORCA where "
                                    "ID_KONTRAHENTA in (-1,-1,20,21) and ID_KONTRAHENTA <> :z_wlasny"));
    EXPECT_EQ(z.Parametry.value(QStringLiteral("z_NIPL")).toString(), QStringLiteral("5260250995"));
    EXPECT_EQ(z.Parametry.value(QStringLiteral("z_ODBIORCA")).toInt(), 1);
    EXPECT_TRUE(PrzygotujZmianeGrupowa({}, {}, {-1}, 10).Sql.isEmpty());
}

TEST(ContractorChecks, ImportInformation)
{
    EXPECT_EQ(KomunikatImportu(5, 3), QStringLiteral("Liczba kontrahentów zaimportowanych : 3\nReszta nie została "
                                                     "zaimportowana, bo już istnieją w tej firmie"));
    EXPECT_EQ(KomunikatImportu(1, 0), QStringLiteral("Ten kontrahent już istnieje w tej firmie !"));
    EXPECT_EQ(KomunikatImportu(4, 0), QStringLiteral("Wszyscy wybrani kontrahenci już istnieją w tej firmie !"));
    EXPECT_EQ(KomunikatImportu(2, 2), QString());
}

} // namespace
