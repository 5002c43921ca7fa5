// SPDX-License-Identifier: GPL-3.0-or-later
// The firm card's work on both engines: its checks in order with their
// messages, the VAT modes' sequence, the NIP question, the carry-over
// months, the responsible persons and the firm's own settings, the art. 24d
// follow-ups, the yearly cards' checks, and on PostgreSQL two sessions
// adding or editing firms at once; a session killed inside a new firm
// leaves nothing.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/program_procedures.h"
#include "core/errors/sql_error_translation.h"
#include "core/lookups/activity_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "firms/firm_card.h"
#include "firms/firm_options.h"
#include "firms/firm_yearly.h"
#include "framework/dispatch/record_services.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "killed_save.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <functional>
#include <mutex>

namespace {

using qx::db::Engine;
using namespace qx::firms;
namespace S = qx::firms::Strona;

class FirmCard : public qx::test::ProgramDatabaseTest {
protected:
    void firma(int id, const QString& nazwa = QStringLiteral("Alfa"))
    {
        edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_MIESIAC_AKTUALNY) values (?, ?, ?)"),
                    QVariantList{id, nazwa, QDate(2024, 3, 1)});
    }
    void rodzaj(int firma, int rok, int r)
    {
        edit().exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (?, ?, ?)"),
                    QVariantList{firma, rok, r});
    }
    qlonglong liczba(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, qx::db::Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    // A card that passes every check.
    StanKartyFirmy dobry()
    {
        StanKartyFirmy s;
        s.IdFirmy = 5;
        s.DataRozpoczecia = QDate(2010, 1, 1);
        s.Ksiega2007 = 0;
        s.RokAktualny = 2024;
        s.NazwaKrotka = QStringLiteral("Alfa");
        s.NazwaPelna = QStringLiteral("Alfa sp. z o.o.");
        s.NIP = QStringLiteral("5261040828");
        s.MaAdres = true;
        s.TrybNumeracji = 2;
        s.RodzajEwidencji = 1;
        s.PlatnikVAT = true;
        return s;
    }
};

TEST_P(FirmCard, ChecksRefuseInTheCardsOrderWithTheirMessages)
{
    firma(5);
    rodzaj(5, 1990, 1);
    const QString ksiega2007 = KomunikatKsiegi2007();
    struct Przypadek {
        const char* opis;
        std::function<void(StanKartyFirmy&)> zmiana;
        QString komunikat;
        char16_t strona;
        const char* kontrolka;
    };
    const std::vector<Przypadek> przypadki{
        {"a year before any kind", [](StanKartyFirmy& s) { s.RokAktualny = 1989; s.NazwaKrotka.clear(); },
         QStringLiteral("Nie określono rodzaju działalności dla roku 1989 !"), S::RodzajDzialalnosci, ""},
        {"no rate for a VAT payer", [](StanKartyFirmy& s) { s.StawkiWybrane = false; s.NazwaKrotka.clear(); },
         QStringLiteral("Nie wybrano ani jednej stawki VAT dla dokumentów pierwotnych lub korygujących !"), S::StawkiVAT, ""},
        {"short name", [](StanKartyFirmy& s) { s.NazwaKrotka = QStringLiteral("  "); s.NazwaPelna.clear(); },
         QStringLiteral("Proszę wpisać nazwę skróconą !"), S::DaneOgolne, "ENazwaKrotka"},
        {"full name", [](StanKartyFirmy& s) { s.NazwaPelna.clear(); s.MaAdres = false; },
         QStringLiteral("Proszę wpisać nazwę pełną !"), S::DaneOgolne, "ENazwaPelna"},
        {"no address", [](StanKartyFirmy& s) { s.MaAdres = false; s.TrybNumeracji = -1; },
         QStringLiteral("Proszę zdefiniować adres firmy !"), S::Adresowe, ""},
        {"no numbering", [](StanKartyFirmy& s) { s.TrybNumeracji = -1; s.RokAktualny = 1994; },
         QStringLiteral("Proszę wybrać Rodzaj Numeracji zapisów !"), S::UstawieniaEwidencji, "GBNumeracja"},
        {"year 1994", [](StanKartyFirmy& s) { s.RokAktualny = 1994; s.Ksiega2007 = -1; },
         QStringLiteral("Proszę wybrać prawidłowy rok aktualny !"), S::UstawieniaEwidencji, "ERokAktualny"},
        {"2007 undecided book", [](StanKartyFirmy& s) { s.RokAktualny = 2007; s.Ksiega2007 = -1; s.DataRozpoczecia = QDate(2007, 3, 15); },
         ksiega2007, S::UstawieniaEwidencji, "CKsiega2007"},
        {"2007 undecided rental", [](StanKartyFirmy& s) { s.RokAktualny = 2007; s.Ksiega2007 = -1; s.RodzajEwidencji = 2; },
         QString(), 0, ""},
        {"2007 undecided, started 16 March", [](StanKartyFirmy& s) { s.RokAktualny = 2007; s.Ksiega2007 = -1; s.DataRozpoczecia = QDate(2007, 3, 16); },
         QString(), 0, ""},
        {"everything in order", [](StanKartyFirmy&) {}, QString(), 0, ""},
        {"not a VAT payer, no rate", [](StanKartyFirmy& s) { s.PlatnikVAT = false; s.NIP = QStringLiteral("1"); },
         QString(), 0, ""},
    };
    qx::RecordingPresenter r;
    for (const Przypadek& p : przypadki) {
        StanKartyFirmy s = dobry();
        p.zmiana(s);
        const OdmowaKarty o = SprawdzKarteFirmy(edit(), s);
        EXPECT_EQ(o.Odmowa, !p.komunikat.isEmpty()) << p.opis;
        EXPECT_EQ(o.Komunikat, p.komunikat) << p.opis;
        EXPECT_EQ(o.Strona, p.strona) << p.opis;
        EXPECT_EQ(o.Kontrolka, QLatin1String(p.kontrolka)) << p.opis;
    }
    EXPECT_TRUE(r.messages().isEmpty());
    // The year 1995 passes the year check; a start after 15 March 2007 sets
    // the new layout on every save, one on that day keeps the choice.
    StanKartyFirmy s = dobry();
    s.RokAktualny = 1995;
    EXPECT_FALSE(SprawdzKarteFirmy(edit(), s).Odmowa);
    for (auto [start, wynik] : {std::pair{QDate(2007, 3, 16), 1}, std::pair{QDate(2007, 3, 15), 0}}) {
        s = dobry();
        s.DataRozpoczecia = start;
        SprawdzKarteFirmy(edit(), s);
        EXPECT_EQ(s.Ksiega2007, wynik) << start.toString(Qt::ISODate).toStdString();
    }
}

TEST_P(FirmCard, TheNipIsAskedAboutForVatPayersOnly)
{
    firma(5);
    rodzaj(5, 2020, 1);
    struct Przypadek {
        bool platnik;
        const char* nip;
        int odpowiedz;
        bool pytanie, odmowa;
    };
    for (const Przypadek& p : {Przypadek{false, "123", 0, false, false}, Przypadek{true, "526-104-08-28", 0, false, false},
                               Przypadek{true, "PL526-104-08-28", 0, false, false}, Przypadek{true, "PL5261040828", qx::IDYES, true, false}, Przypadek{true, "5261040827", qx::IDYES, true, false},
                               Przypadek{true, "5261040827", qx::IDNO, true, true}, Przypadek{true, "", qx::IDNO, true, true}}) {
        qx::RecordingPresenter r({p.odpowiedz});
        StanKartyFirmy s = dobry();
        s.PlatnikVAT = p.platnik;
        s.NIP = QString::fromLatin1(p.nip);
        const OdmowaKarty o = SprawdzKarteFirmy(edit(), s);
        ASSERT_EQ(r.messages().size(), p.pytanie ? 1 : 0) << p.nip;
        if (p.pytanie)
            EXPECT_EQ(r.messages()[0].text, QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?"));
        EXPECT_EQ(o.Odmowa, p.odmowa) << p.nip;
        if (p.odmowa) {
            EXPECT_TRUE(o.Komunikat.isEmpty());
            EXPECT_EQ(o.Strona, S::DaneOgolne);
            EXPECT_EQ(o.Kontrolka, QStringLiteral("ENip"));
        }
    }
}

TEST_P(FirmCard, VatSettlementSequences)
{
    using T = TrybRozliczeniaVAT;
    const QString wRoku = QStringLiteral("Następuje zmiana sposobu rozliczania podatku VAT w obrębie roku! Czy zapisać?");
    struct Przypadek {
        const char* opis;
        std::vector<T> tryby;
        QList<int> odpowiedzi;
        int pytan;
        bool odmowa;
        QString komunikat;
    };
    const std::vector<Przypadek> przypadki{
        {"none", {}, {}, 0, false, {}},
        {"monthly, then quarterly within a year, OK", {{QDate(2003, 1, 1), false, false}, {QDate(2003, 7, 1), false, true}},
         {qx::IDOK}, 1, false, {}},
        {"the same, cancelled", {{QDate(2003, 1, 1), false, false}, {QDate(2003, 7, 1), false, true}}, {qx::IDCANCEL}, 1, true, {}},
        {"a year apart, the same flags", {{QDate(2003, 1, 1), true, true}, {QDate(2004, 1, 1), true, true}}, {}, 0, true,
         QStringLiteral("Typ rozliczenia VAT musi pokazywać zmiany rozliczenia VAT w czasie !")},
        {"a year apart from mid-month", {{QDate(2003, 1, 20), false, true}, {QDate(2004, 1, 1), false, false}}, {}, 0, false, {}},
        {"small taxpayer before October 2002", {{QDate(2002, 9, 1), true, false}}, {}, 0, true,
         QStringLiteral("Podatnik nie może być Małym Podatnikiem przed 1 października 2002 roku !")},
        {"quarterly before October 2002", {{QDate(2002, 9, 30), false, true}}, {}, 0, true,
         QStringLiteral("Podatnik nie może rozliczać się kwartalnie przed 1 października 2002 roku !")},
        {"small taxpayer from October 2002", {{QDate(2002, 10, 1), true, true}}, {}, 0, false, {}},
    };
    for (const Przypadek& p : przypadki) {
        qx::RecordingPresenter r(p.odpowiedzi);
        const OdmowaKarty o = SprawdzTrybyRozliczeniaVAT(p.tryby);
        ASSERT_EQ(r.messages().size(), p.pytan) << p.opis;
        for (const auto& m : r.messages()) {
            EXPECT_EQ(m.text, wRoku);
            EXPECT_EQ(m.caption, QStringLiteral("Uwaga"));
            EXPECT_EQ(m.flags, qx::MB_ICONWARNING | qx::MB_OKCANCEL);
        }
        EXPECT_EQ(o.Odmowa, p.odmowa) << p.opis;
        EXPECT_EQ(o.Komunikat, p.komunikat) << p.opis;
        if (o.Odmowa)
            EXPECT_EQ(o.Strona, S::RozliczanieVAT);
    }
    struct Opis {
        int kod;
        const char* tekst;
    };
    for (const Opis& o : {Opis{11, "Mały podatnik"}, Opis{10, "Kwartalne"}, Opis{1, "Miesięczne"}, Opis{0, "Miesięczne"}})
        EXPECT_EQ(OpisTrybuRozliczeniaVAT(o.kod), QString::fromUtf8(o.tekst)) << o.kod;
    EXPECT_EQ(OpisTrybuVATUE(QStringLiteral("True")), QStringLiteral("miesięczne"));
    EXPECT_EQ(OpisTrybuVATUE(1), QStringLiteral("miesięczne"));
    EXPECT_EQ(OpisTrybuVATUE(QStringLiteral("False")), QStringLiteral("kwartalne"));
    EXPECT_EQ(OpisTrybuVATUE(QVariant()), QStringLiteral("kwartalne"));
}

TEST_P(FirmCard, CarryOverMonthsThatCanBeTyped)
{
    struct Przypadek {
        QDate start, wejscie;
        QList<int> miesiace;   // 1..12 that take amounts
        bool widoczna;
    };
    const std::vector<Przypadek> przypadki{
        {QDate(2010, 3, 10), QDate(2010, 7, 1), {3, 4, 5, 6}, true},
        {QDate(2008, 5, 1), QDate(2010, 4, 1), {1, 2, 3}, true},
        {QDate(2010, 4, 1), QDate(2010, 4, 1), {}, false},
        {QDate(2009, 6, 1), QDate(2010, 1, 1), {}, false},
        {QDate(2010, 5, 1), QDate(2010, 5, 20), {}, false},
        {QDate(2011, 2, 1), QDate(2010, 6, 1), {}, false},
    };
    for (const Przypadek& p : przypadki) {
        const auto m = UstalMiesiacePrzeniesienia(p.start, p.wejscie);
        QList<int> dostepne;
        for (int i = 0; i < 12; ++i)
            if (m.Dostepny[size_t(i)])
                dostepne << i + 1;
        EXPECT_EQ(dostepne, p.miesiace) << p.start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(m.Widoczna, p.widoczna) << p.start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(m.Rok, p.wejscie.year());
    }
    EXPECT_EQ(MiesiacRzymski(0), QStringLiteral("I"));
    EXPECT_EQ(MiesiacRzymski(11), QStringLiteral("XII"));
    const auto ksiega = NaglowkiKolumnPrzeniesienia(1);
    ASSERT_EQ(ksiega.size(), 8);
    EXPECT_EQ(ksiega.front(), (QPair<QString, int>{QStringLiteral("kol.7"), 26}));
    EXPECT_EQ(ksiega.back(), (QPair<QString, int>{QStringLiteral("kol.14"), 511}));
    EXPECT_EQ(NaglowkiKolumnPrzeniesienia(2).size(), 2);
    EXPECT_EQ(NaglowkiKolumnPrzeniesienia(3).at(3), (QPair<QString, int>{QStringLiteral("17.0%"), 224}));
    EXPECT_TRUE(NaglowkiKolumnPrzeniesienia(-1).isEmpty());
}

TEST_P(FirmCard, CarryOverHeadingFollowsTheKindOfItsYear)
{
    firma(5);
    rodzaj(5, 2012, 1);
    rodzaj(5, 2015, 3);
    struct Przypadek {
        int rok, rodzaj;
    };
    for (const Przypadek& p : {Przypadek{2011, -1}, Przypadek{2012, 1}, Przypadek{2014, 1}, Przypadek{2015, 3}})
        EXPECT_EQ(qx::RodzajEwidencjiWRoku(edit(), 5, p.rok), p.rodzaj) << p.rok;
    EXPECT_EQ(qx::RodzajEwidencjiWRoku(edit(), 99, 2015), 0);
    EXPECT_EQ(NaglowekPrzeniesienia(2011, qx::RodzajEwidencjiWRoku(edit(), 5, 2011)),
              QStringLiteral("Pola danych z przeniesienia będą dostępne po wyborze sposobu opodatkowania w roku 2011 na "
                             "zakładce  \"Rodzaj działalności\"."));
    EXPECT_EQ(NaglowekPrzeniesienia(2014, 1), QStringLiteral("Kwoty w poszczególnych miesiącach roku 2014"));
    EXPECT_FALSE(JestRodzajDoRoku(edit(), 5, 2011));
    EXPECT_TRUE(JestRodzajDoRoku(edit(), 5, 2012));
}

TEST_P(FirmCard, ResponsiblePersonsOneRowPerFilledScope)
{
    firma(5);
    edit().exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA, NAZWISKO, IMIE) values (2001, 'jk', 'Kowal', 'Jan'), "
                               "(2002, 'an', 'Nowak', 'Anna')"));
    ZapiszOdpowiedzialnych(edit(), 5, {2001, 2002, 0, 0, 2001, 0});
    auto osoby = WczytajOdpowiedzialnych(edit(), 5);
    EXPECT_EQ(osoby[0].Opis, QStringLiteral("Kowal Jan [jk]"));
    EXPECT_EQ(osoby[1].IdUzytkownika, 2002);
    EXPECT_EQ(osoby[2].IdUzytkownika, 0);
    EXPECT_EQ(osoby[4].IdUzytkownika, 2001);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ODPOWIEDZIALNOSC where IDFIRMY = 5")), 3);
    // Scope 2 cleared again before the save leaves no row of it.
    ZapiszOdpowiedzialnych(edit(), 5, {2001, 0, 0, 0, 0, 0});
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ODPOWIEDZIALNOSC where IDFIRMY = 5")), 1);
    EXPECT_EQ(liczba(QStringLiteral("select ZAKRES from RV_ODPOWIEDZIALNOSC where IDFIRMY = 5")), 1);
    EXPECT_FALSE(OpisUzytkownika(edit(), 0).has_value());
    // One person per firm and scope, whoever writes.
    EXPECT_THROW(edit().exec(QStringLiteral("insert into RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) values (5, 2002, 1)")),
                 qx::db::DbError);
}

TEST_P(FirmCard, ElectronicDeclarationsAreOneRowPerCodeAndOtherSettingsOneRow)
{
    firma(5);
    OpcjeFirmy o;
    o.EDeklaracje = {3, 10};
    o.DokadEDeklaracje = 1;
    o.DrukujUPO = true;
    ZapiszOpcjeFirmy(edit(), 5, o);
    const QString wiersze = QStringLiteral("select count(*) from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'UzywajEDeklaracji' "
                                           "and IDFirmyUdzialowca = 5 and UdzialowiecProgramFirma = 1");
    EXPECT_EQ(liczba(wiersze), 2);
    EXPECT_EQ(liczba(wiersze + QStringLiteral(" and Wartosc in ('3', '10')")), 2);
    auto wczytane = WczytajOpcjeFirmy(edit(), 5);
    EXPECT_EQ(wczytane.EDeklaracje, (QList<int>{3, 10}));
    EXPECT_EQ(wczytane.DokadEDeklaracje, 1);
    EXPECT_TRUE(wczytane.DrukujUPO);
    EXPECT_FALSE(wczytane.DrukujUID);
    o.EDeklaracje = {10};
    o.DrukujUPO = false;
    ZapiszOpcjeFirmy(edit(), 5, o);
    EXPECT_EQ(liczba(wiersze), 1);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'DrukujUPO' "
                                    "and IDFirmyUdzialowca = 5")),
              1);
    EXPECT_FALSE(WczytajOpcjeFirmy(edit(), 5).DrukujUPO);
    // Another firm reads the defaults.
    const auto inna = WczytajOpcjeFirmy(edit(), 6);
    EXPECT_TRUE(inna.EDeklaracje.isEmpty());
    EXPECT_EQ(inna.DokadEDeklaracje, 0);
    EXPECT_EQ(inna.KsiegowanieReczne, 0);
}

TEST_P(FirmCard, Art24dMonthAndItsFollowUpsForTheEditedFirm)
{
    firma(5);
    const QDate dzis(2026, 5, 17);
    EXPECT_EQ(WczytajMiesiac24d(edit(), 5, dzis), (std::pair{2026, 5}));
    struct Tekst {
        const char* wartosc;
        int rok, miesiac;
    };
    for (const Tekst& t : {Tekst{"21000101", 2100, 1}, Tekst{"20150801", 2015, 8}, Tekst{"abcd0301", 2026, 3},
                           Tekst{"2019xx01", 2019, 5}, Tekst{"", 2026, 5}})
        EXPECT_EQ(MiesiacZTekstu24d(QString::fromLatin1(t.wartosc), dzis), (std::pair{t.rok, t.miesiac})) << t.wartosc;
    ZapiszMiesiac24d(edit(), 5, RokBezMonitorowania24d, 1);
    EXPECT_EQ(OpcjaFirmy(edit(), 5, QStringLiteral("Miesiac24dPDOF"), {}), QStringLiteral("21000101"));

    // The preparation runs for the firm given, only when the month changed;
    // the recomputation only when the on-the-fly update was switched on.
    QList<int> przygotowane, przeliczone;
    static QList<int>* wywolania = nullptr;
    wywolania = &przygotowane;
    static std::once_flag raz;
    std::call_once(raz, [] {
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_24D_PREPARE"),
                                                  [](qx::db::Connection&, const QVariantList& a) {
                                                      *wywolania << a.value(0).toInt();
                                                      return qx::db::Result();
                                                  });
    });
    qx::PodstawionaProcedura zastepca(QStringLiteral("RV_24D_PREPARE_ForFirma"), QStringLiteral("QX_TEST_24D_PREPARE"));
    UslugiKartyFirmy.AktualizujOperacje24d = [&](int f) { przeliczone << f; };
    PoZapisieFirmy24d(edit(), 7, false, false);
    PoZapisieFirmy24d(edit(), 7, true, false);
    PoZapisieFirmy24d(edit(), 8, false, true);
    UslugiKartyFirmy.AktualizujOperacje24d = nullptr;
    PoZapisieFirmy24d(edit(), 9, false, true);
    EXPECT_EQ(przygotowane, QList<int>{7});
    EXPECT_EQ(przeliczone, QList<int>{8});
}

TEST_P(FirmCard, KindOfRecordsCardYearsAndTheEntriesQuestion)
{
    firma(5);
    rodzaj(5, 2020, 1);
    const qlonglong id2020 = liczba(QStringLiteral("select ID from RV_HISTORIA_DZIALALNOSCI where Rok = 2020"));
    rodzaj(5, 2022, 3);
    const QString jest = QStringLiteral("Rodzaj działalności w tym roku został już określony");
    struct Przypadek {
        int rok;
        qint64 wiersz;
        QString odmowa;
    };
    for (const Przypadek& p : {Przypadek{2020, 0, jest}, Przypadek{2021, 0, {}}, Przypadek{2020, id2020, {}},
                               Przypadek{2022, id2020, jest}, Przypadek{2100, 0, {}},
                               Przypadek{2101, 0, QStringLiteral("Rok musi być z zakresu 2000-2100 !")},
                               Przypadek{1999, 0, QStringLiteral("Rok musi być z zakresu 2000-2100 !")}})
        EXPECT_EQ(SprawdzRokRodzaju(edit(), 5, p.rok, p.wiersz), p.odmowa) << p.rok << " " << p.wiersz;

    // Entries only before the card's year ask nothing; in it or later, the
    // question, whose No stops.
    edit().exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU) values (1, 5, ?), (2, -5, ?)"),
                QVariantList{QDate(2021, 12, 31), QDate(2030, 1, 1)});
    {
        qx::RecordingPresenter r;
        EXPECT_TRUE(PotwierdzZmianeRodzaju(edit(), 5, 2022));
        EXPECT_TRUE(r.messages().isEmpty());
    }
    for (int odpowiedz : {qx::IDYES, qx::IDNO}) {
        qx::RecordingPresenter r({odpowiedz});
        EXPECT_EQ(PotwierdzZmianeRodzaju(edit(), 5, 2021), odpowiedz == qx::IDYES);
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text,
                  QStringLiteral("W roku 2021 (lub później) zostały już wprowadzone zapisy do ewidencji.\nEwentualna "
                                 "zmiana jej rodzaju może spowodować poważne błędy obliczeń.\nCzy chcesz kontynuować?"));
        EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Ostrzeżenie"));
    }
    qx::RecordingPresenter r({qx::IDNO});
    EXPECT_FALSE(PotwierdzUsuniecieRodzaju(edit(), 5, 2020));
    EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("W roku 2020 (lub później) dokonano wpisów w ewidencji.")));
    EXPECT_FALSE(RyczaltJakoNajem(2, true));
    EXPECT_TRUE(RyczaltJakoNajem(3, true));
}

TEST_P(FirmCard, TaxationCardChecksAndStoredValues)
{
    edit().exec(QStringLiteral("insert into RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) values (7, 2010, 1)"));
    const qlonglong wiersz = liczba(QStringLiteral("select ID from RV_HISTORIA_UDZIALOWCA where IDUdzialowca = 7"));
    const QString jest = QStringLiteral("Rodzaj opodatkowania w tym roku został już określony");
    const QString liniowy = QStringLiteral("Podatek liniowy obowiązuje od roku 2004.");
    struct Przypadek {
        int rok, sposob, zasady;
        qint64 wiersz;
        QString odmowa;
    };
    for (const Przypadek& p : {Przypadek{2010, 0, 0, 0, jest}, Przypadek{2010, 0, 0, wiersz, {}}, Przypadek{2011, 0, 2, 0, {}},
                               Przypadek{2003, 0, 2, 0, liniowy}, Przypadek{2003, 1, 2, 0, liniowy}, Przypadek{2004, 0, 2, 0, {}},
                               Przypadek{2003, 0, 1, 0, {}}, Przypadek{2100, 1, 0, 0, {}}}) {
        Opodatkowanie o;
        o.Rok = p.rok;
        o.Sposob = p.sposob;
        o.ZasadyOgolne = p.zasady;
        EXPECT_EQ(SprawdzOpodatkowanie(edit(), 7, o, p.wiersz), p.odmowa) << p.rok;
    }

    struct Zapis {
        const char* opis;
        Opodatkowanie o;
        WierszOpodatkowania w;
    };
    const std::vector<Zapis> zapisy{
        {"general, no tax-free amount, joint", {2015, 0, 1, true, true, false, 0}, {1, true, false, true, true, 0}},
        {"linear is never joint", {2015, 0, 2, false, true, false, 0}, {1, false, true, false, false, 0}},
        {"lump sum clears the rest", {2015, 1, 2, false, true, true, 500}, {2, false, false, false, false, 500}},
        {"fixed advance before 2014", {2013, 0, 0, false, false, true, 500}, {1, false, false, false, false, 0}},
        {"fixed advance from 2014", {2014, 0, 0, false, false, true, 500}, {1, false, false, false, false, 500}},
        {"box cleared", {2014, 0, 0, false, false, false, 500}, {1, false, false, false, false, 0}},
    };
    for (const Zapis& z : zapisy) {
        const auto w = WierszZOpodatkowania(z.o);
        EXPECT_EQ(w.SposobRozliczania, z.w.SposobRozliczania) << z.opis;
        EXPECT_EQ(w.BrakWolnej, z.w.BrakWolnej) << z.opis;
        EXPECT_EQ(w.Liniowy, z.w.Liniowy) << z.opis;
        EXPECT_EQ(w.PitKwartalny, z.w.PitKwartalny) << z.opis;
        EXPECT_EQ(w.RozliczenieWspolne, z.w.RozliczenieWspolne) << z.opis;
        EXPECT_EQ(w.KwotaPdUpr, z.w.KwotaPdUpr) << z.opis;
    }
    EXPECT_EQ(ZasadyOgolneZWiersza(true, true), 2);
    EXPECT_EQ(ZasadyOgolneZWiersza(true, false), 1);
    EXPECT_EQ(ZasadyOgolneZWiersza(false, false), 0);
}

TEST_P(FirmCard, SeatAddressReachesItsDocumentationCopiesOnly)
{
    firma(5);
    edit().exec(QStringLiteral("insert into ADRESY_FIRMY (ID_ADRESY_FIRMY, ID_FIRMY, TYP_ADRESU, MIEJSCOWOSC, ULICA, "
                               "ID_URZEDU_SKARBOWEGO, RV_DATA_OD) values (1, 5, 'S', 'Kielce', 'Nowa', 0, :d), "
                               "(2, 5, 'R', 'Radom', 'Stara', -1, :d), (3, 5, 'R', 'Radom', 'Stara', 4, :d), "
                               "(4, 5, 'R', 'Radom', 'Stara', 0, :d), (5, 6, 'R', 'Radom', 'Stara', -1, :d)"),
                qx::db::Params(QVariantMap{{QStringLiteral("d"), QDate(2020, 1, 1)}}));
    KopiujAdresSiedzibyDoDokumentacji(edit(), 5, 1);
    auto r = edit().exec(QStringLiteral("select ID_ADRESY_FIRMY, MIEJSCOWOSC, ULICA from ADRESY_FIRMY order by ID_ADRESY_FIRMY"));
    QStringList wiersze;
    for (; !r.eof(); r.next())
        wiersze << r.value(0).toString() + u':' + r.value(1).toString() + u' ' + r.value(2).toString();
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("1:Kielce Nowa"), QStringLiteral("2:Kielce Nowa"), QStringLiteral("3:Radom Stara"),
                                    QStringLiteral("4:Radom Stara"), QStringLiteral("5:Radom Stara")}));
    EXPECT_EQ(TypyAdresow(false, false, false), QStringList{QStringLiteral("0")});
    EXPECT_EQ(TypyAdresow(true, false, true), (QStringList{QStringLiteral("0"), QStringLiteral("D"), QStringLiteral("K")}));
}

TEST_P(FirmCard, SharesOfTheLatestInventoryUpToTheMonth)
{
    firma(5);
    edit().exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (1, 'Kowal', 'Jan'), (2, 'Nowak', 'Anna')"));
    edit().exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, NUMER, DATA) values (10, 5, '1', ?), (11, 5, '2', ?)"),
                QVariantList{QDate(2020, 1, 1), QDate(2021, 3, 15)});
    edit().exec(QStringLiteral("insert into RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (1, 10, 1, 100), "
                               "(2, 11, 1, 50), (3, 11, 2, 50)"));
    EXPECT_EQ(BiezacyRemanent(edit(), 5, QDate(2019, 12, 1)), 0);
    EXPECT_EQ(BiezacyRemanent(edit(), 5, QDate(2021, 3, 1)), 10);
    EXPECT_EQ(BiezacyRemanent(edit(), 5, QDate(2021, 4, 1)), 11);
    // The representative is offered from the latest inventory up to the
    // end of the month.
    EXPECT_EQ(WlascicieleDoReprezentacji(edit(), 5, QDate(2021, 3, 1)), (QList<int>{1, 2}));
    EXPECT_EQ(WlascicieleDoReprezentacji(edit(), 5, QDate(2020, 6, 1)), QList<int>{1});
    EXPECT_TRUE(WlascicieleDoReprezentacji(edit(), 5, QDate(2019, 6, 1)).isEmpty());
    EXPECT_EQ(NazwaUdzialowca(edit(), 2), QStringLiteral("Nowak Anna"));
}

// Two users adding firms at once get distinct ids, each the highest plus
// one at least; a second editor of one firm is told it is locked without
// hanging.
TEST_P(FirmCard, TwoSessionsAddingOrEditingFirms)
{
    if (GetParam() == Engine::SQLite)
        GTEST_SKIP() << "one program holds an embedded database";
    firma(41, QStringLiteral("Stara"));
    struct Sesja {
        explicit Sesja(qx::db::Database& db) : baza(&db, [](qx::db::Database*) {})
        {
            polaczenie.Attach(baza);
            polecenie.Connection = &polaczenie;
        }
        qx::db::Connection& c() { return polaczenie.Physical(); }
        std::shared_ptr<qx::db::Database> baza;
        qx::TConnection polaczenie;
        qx::TCommand polecenie;
    };
    auto drugaBaza = testDatabase().openSession();
    Sesja a(db()), b(*drugaBaza);
    a.c().begin();
    b.c().begin();
    const int na = qx::WstawRekordZastepczy(a.polecenie, 3);
    const int nb = qx::WstawRekordZastepczy(b.polecenie, 3);
    EXPECT_NE(na, nb);
    EXPECT_GT(na, 41);
    EXPECT_GT(nb, 41);
    a.c().commit();
    b.c().commit();
    EXPECT_EQ(liczba(QStringLiteral("select count(distinct ID_FIRMY) from FIRMA")), 3);

    a.c().begin();
    ASSERT_FALSE(a.c().lockRow(QStringLiteral("FIRMA"), QStringLiteral("ID_FIRMY"), 41, 2).eof());
    b.c().begin();
    QElapsedTimer zegar;
    zegar.start();
    try {
        b.c().lockRow(QStringLiteral("FIRMA"), QStringLiteral("ID_FIRMY"), 41, 1);
        ADD_FAILURE() << "the second editor got the firm";
    } catch (const qx::db::DbError& e) {
        // The holder, the test's other session, is named below the message.
        EXPECT_EQ(qx::PrzetlumaczBladSQL(e).section(u'(', 0, 0),
                  QStringLiteral("Rekord jest aktualnie zablokowany\nRekord edytuje: QX-Pelto testy "));
    }
    EXPECT_LT(zegar.elapsed(), 10000);
    b.c().rollback();
    a.c().rollback();
}

// A session killed inside a new firm's card, with its address, kind of
// records, responsible person, settings and an inventory with shares
// written, leaves no row of them.
TEST_P(FirmCard, KilledNewFirmLeavesNoRow)
{
    const qlonglong firmPrzed = liczba(QStringLiteral("select count(*) from FIRMA"));
    ASSERT_EQ(qx::test::ZabijZapisWTrakcie(testDatabase(), QStringLiteral("firma")), "");
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from FIRMA")), firmPrzed);
    for (const char* tabela : {"ADRESY_FIRMY", "RV_HISTORIA_DZIALALNOSCI", "RV_ODPOWIEDZIALNOSC", "RV_USTAWIENIA_SYSTEMOWE where UdzialowiecProgramFirma = 1",
                               "RV_REMANENT", "RV_UDZIALY"})
        EXPECT_EQ(liczba(QStringLiteral("select count(*) from ") + QLatin1String(tabela)), 0) << tabela;
}

INSTANTIATE_TEST_SUITE_P(Db, FirmCard, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
