// SPDX-License-Identifier: GPL-3.0-or-later
// The checks before a save: each refusal with its text, tab and control,
// each question with its No, their order, and an error that is no refusal.
#include "book/entry_form/save/entry_checks.h"
#include "save_rows.h"
#include "core/messages/emess_out.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace qx::book::entry_checks_test {
namespace {

Currency zl(qint64 grosze)
{
    return Currency::fromGrosze(grosze);
}

// A sale of March 2024 that passes every check.
StanSprawdzen poprawny()
{
    StanSprawdzen s;
    s.IdKontrahenta = 5;
    s.IdKontrahentaWczytane = 5;
    s.DataZapisu = QDate(2024, 3, 15);
    s.DataZapisuWczytana = s.DataZapisu;
    s.DataNaliczeniaVAT = s.DataZapisu;
    s.DataOtrzymania = s.DataZapisu;
    s.RokRoboczy = 2024;
    s.MiesiacRoboczy = 3;
    s.NrDokumentu = QStringLiteral("FV/1");
    s.WartoscDoRozliczenia = zl(12300);
    s.KwotaDoKsiegi = zl(10000);
    s.SumaKolumn = zl(10000);
    return s;
}

struct Przypadek {
    const char* opis;
    std::function<void(StanSprawdzen&)> zmien;
    QString tekst;
    QString zakladka;
    QString kontrolka;
};

// Each case changes the state and is refused with its text, tab and control.
template <std::size_t N>
void oczekujOdmow(const StanSprawdzen& baza, const Przypadek (&przypadki)[N])
{
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        StanSprawdzen s = baza;
        p.zmien(s);
        const WynikSprawdzen w = SprawdzPrzedZapisem(s, {});
        ASSERT_TRUE(w.Odmowa.has_value());
        EXPECT_EQ(w.Odmowa->Tekst, p.tekst);
        EXPECT_EQ(w.Odmowa->Zakladka, p.zakladka);
        EXPECT_EQ(w.Odmowa->Kontrolka, p.kontrolka);
    }
}

TEST(EntryChecks, RefusalsWithTheirTextTabAndControl)
{
    const QString P = ZakladkaPodstawowe;
    const Przypadek przypadki[] = {
        {"another kind of records in the booking year", [](StanSprawdzen& s) { s.RodzajEwidencjiRokuZapisu = 3; },
         QStringLiteral("Data zapisu znajduje się w okresie,w którym obowiązywała inna forma działalności firmy. "
                        "Taki zapis może być wprowadzony do bazy wyłącznie po zmianie roku aktualnego na 2024."),
         {}, {}},
        {"an advance of a lump-sum firm at many rates",
         [](StanSprawdzen& s) {
             s.RodzajEwidencji = 3;
             s.RodzajEwidencjiRokuZapisu = 3;
             s.IndeksKolumny = 6;
             s.Zaliczka = true;
         },
         QStringLiteral("W tej wersji programu w zaliczkach i dokumentach końcowych zapisy mogą być tylko w "
                        "pojedynczej stawce."),
         {}, {}},
        {"a final invoice over many sales columns, before the contractor's check",
         [](StanSprawdzen& s) {
             s.IndeksKolumny = 8;
             s.FakturaKoncowa = true;
             s.IdKontrahenta = 0;
         },
         QStringLiteral("W tej wersji programu w zaliczkach i dokumentach końcowych zapisy mogą być tylko w "
                        "pojedynczej kolumnie"),
         {}, {}},
        {"an advance over many purchase columns of the 2007 layout",
         [](StanSprawdzen& s) {
             s.PrzesuniecieKolumn = -1;
             s.IndeksKolumny = 8;
             s.Zaliczka = true;
         },
         QStringLiteral("W tej wersji programu w zaliczkach i dokumentach końcowych zapisy mogą być tylko w "
                        "pojedynczej kolumnie"),
         {}, {}},
        {"advance without a contractor",
         [](StanSprawdzen& s) {
             s.Zaliczka = true;
             s.IdKontrahenta = 0;
         },
         QStringLiteral("Faktury zaliczkowe i końcowe muszą mieć przypisanych kontrahentów z kartoteki kontrahentów"),
         {}, {}},
        {"booking date in a locked month", [](StanSprawdzen& s) { s.ZablokowaneMiesiace = {QDate(2024, 3, 1)}; },
         QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"), {}, {}},
        {"moved out of a locked month",
         [](StanSprawdzen& s) {
             s.ZablokowaneMiesiace = {QDate(2024, 2, 1)};
             s.DataZapisuWczytana = QDate(2024, 2, 10);
         },
         QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"), {}, {}},
        {"purchase: deduction month two months on is locked",
         [](StanSprawdzen& s) {
             s.Kierunek = 2;
             s.ZablokowaneMiesiace = {QDate(2024, 5, 1)};
             s.IndeksMiesiacaOdliczenia = 2;
         },
         QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"), {}, {}},
        {"no column of a lump-sum firm",
         [](StanSprawdzen& s) {
             s.RodzajEwidencji = 3;
             s.RodzajEwidencjiRokuZapisu = 3;
             s.KolumnaWybrana = false;
         },
         QStringLiteral("Musisz wybrać rodzaj przychodu !"), P, QStringLiteral("CKolumna")},
        {"no column of a book firm", [](StanSprawdzen& s) { s.KolumnaWybrana = false; },
         QStringLiteral("Musisz wybrać kolumnę !"), P, QStringLiteral("CKolumna")},
        {"no rate", [](StanSprawdzen& s) { s.StawkaWybrana = false; }, QStringLiteral("Musisz wybrać stawkę VAT !"), P,
         QStringLiteral("CStawkaVAT")},
        {"rates not summing up",
         [](StanSprawdzen& s) {
             s.Pobieraj = true;
             s.KolumnyWidoczne = true;
             s.PozostaloDoRozdzielenia = zl(1);
         },
         QStringLiteral("Wartość zapisu nie jest równa sumie wartości kwot dla stawek VAT."), {}, {}},
        {"zero columns",
         [](StanSprawdzen& s) {
             s.KolumnyWidoczne = true;
             s.SumaKolumn = {};
         },
         QStringLiteral("Wartość zapisu nie może być zerowa."), {}, {}},
        {"goods and costs without a register for both",
         [](StanSprawdzen& s) {
             s.IndeksKolumny = 9;
             s.EK10 = zl(100);
             s.EK12 = zl(100);
             s.JestRejestrTowarowIKosztow = false;
         },
         QStringLiteral("W obecnej wersji programu nie można w jednym zapisie księgować zakupu towarów i innych "
                        "zakupów jeżeli firma posiada rejestry VAT oddzielne dla towarów i kosztów."),
         {}, {}},
        {"small taxpayer, not settled", [](StanSprawdzen& s) {
             s.MetodaKasowa = true;
             s.NieRozliczaj = true;
             s.MP = true;
         },
         QStringLiteral("Firma jest małym podatnikiem i dokumenty VAT muszą być rozliczane"), P, {}},
        {"small taxpayer, no MP", [](StanSprawdzen& s) { s.MetodaKasowa = true; },
         QStringLiteral("Firma jest małym podatnikiem i dokument musi być fakturą MP"), P, QStringLiteral("CMP")},
        {"MP of a firm that is no small taxpayer", [](StanSprawdzen& s) { s.MP = true; },
         QStringLiteral("Firma nie jest małym podatnikiem i dokument nie może być fakturą MP"), P, QStringLiteral("CMP")},
        {"intra-EU without an EU contractor", [](StanSprawdzen& s) { s.KodTypuVAT = 2; },
         QStringLiteral("Kontrahent musi być kontrahentem UE, żeby dokonać transakcji wewnątrzunijnej !"), P,
         QStringLiteral("FrKontrahent")},
    };
    oczekujOdmow(poprawny(), przypadki);
    EXPECT_FALSE(SprawdzPrzedZapisem(poprawny(), {}).Odmowa.has_value());
    // One column of an advance passes; a rental firm's advance is not looked at.
    for (const auto& [rodzaj, indeks] : {std::pair{1, 7}, std::pair{2, 1}, std::pair{3, 4}}) {
        StanSprawdzen a = poprawny();
        a.RodzajEwidencji = rodzaj;
        a.RodzajEwidencjiRokuZapisu = rodzaj;
        a.IndeksKolumny = indeks;
        a.Zaliczka = true;
        EXPECT_FALSE(SprawdzPrzedZapisem(a, {}).Odmowa.has_value()) << rodzaj << " " << indeks;
    }
    // With the right of locked months the list stays empty: nothing refused.
    StanSprawdzen s = poprawny();
    s.DataZapisuWczytana = QDate(2024, 2, 1);
    EXPECT_FALSE(SprawdzPrzedZapisem(s, {}).Odmowa.has_value());
}

TEST(EntryChecks, QuestionsAndTheirNo)
{
    const QString P = ZakladkaPodstawowe;
    struct Pytanie {
        const char* opis;
        std::function<void(StanSprawdzen&)> zmien;
        QString pytanie;
        QString zakladka;
        QString kontrolka;
    } przypadki[] = {
        {"purchase of 2013 without a card contractor",
         [](StanSprawdzen& s) {
             s.Kierunek = 2;
             s.IdKontrahenta = 0;
             s.IdKontrahentaWczytane = 0;
         },
         QStringLiteral("Nie wybrano kontrahenta z kartoteki kontrahentów !"), P, QStringLiteral("FrKontrahent")},
        {"zero value of a single column, VAT", [](StanSprawdzen& s) { s.WartoscDoRozliczenia = {}; },
         QStringLiteral("Wartość dokumentu zerowa - nie będzie on rozliczany\n Czy na pewno chcesz zapisać ?"),
         ZakladkaRejestrVAT, QStringLiteral("EKwota")},
        {"zero value of many columns",
         [](StanSprawdzen& s) {
             s.WartoscDoRozliczenia = {};
             s.IndeksKolumny = 8;
         },
         QStringLiteral("Wartość dokumentu zerowa - nie będzie on rozliczany\n Czy na pewno chcesz zapisać ?"),
         ZakladkaKolumny, {}},
        {"booking outside the working month", [](StanSprawdzen& s) { s.MiesiacRoboczy = 4; },
         QStringLiteral("Dokument ma datę księgowania spoza aktualnego miesiąca!\nCzy na pewno chcesz zapisać ?"), P,
         {}},
        {"no document number", [](StanSprawdzen& s) { s.NrDokumentu.clear(); },
         QStringLiteral("Brak numeru dokumentu.\nCzy na pewno chcesz zapisać?"), P, QStringLiteral("ENumerDowodu")},
        {"service without a name", [](StanSprawdzen& s) { s.UslugiZaznaczone = true; },
         QStringLiteral("Brak nazwy usługi świadczonej poza terytorium kraju.\nCzy na pewno chcesz zapisać?"), P,
         QStringLiteral("EOpisUslugi")},
        {"duplicate number", [](StanSprawdzen& s) { s.Dubel = std::make_pair(7, QDate(2024, 3, 2)); },
         QStringLiteral("Dokument o takim numerze już istnieje w systemie !\nCzy na pewno chcesz zapisać ?"), P,
         QStringLiteral("ENumerDowodu")},
        {"duplicate only on a sales statement", [](StanSprawdzen& s) { s.Dubel = std::make_pair(-9, QDate(2024, 3, 2)); },
         QStringLiteral("Dokument o takim numerze już istnieje w systemie w zestawieniu faktur sprzedaży z dnia "
                        "2024.03.02!\nCzy na pewno chcesz zapisać ?"),
         P, QStringLiteral("ENumerDowodu")},
        {"zero book amount", [](StanSprawdzen& s) { s.KwotaDoKsiegi = {}; },
         QStringLiteral("Zerowa kwota księgowania !\nCzy na pewno chcesz zapisać ?"), P, QStringLiteral("CStawkaVAT")},
        {"art. 24d consequence with another amount", [](StanSprawdzen& s) { s.KwotaRoznaOdDowoduWewnetrznego = true; },
         QStringLiteral("Kwoty dokumentu wyksięgowującego zaległe należności, który zaksięgowany został w związku z "
                        "obowiązywaniem art 24d. ustawy PDOF nie powinno się zmieniać !<LineBreak/>Czy na pewno chcesz "
                        "zapisać ?"),
         {}, {}},
        {"corrected document not found", [](StanSprawdzen& s) { s.IdPierwotnego = -1; },
         QStringLiteral("Nie znaleziono dokumentu pierwotnego o takim numerze!\nCzy na pewno chcesz zapisać ?"),
         ZakladkaRejestrVAT, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        StanSprawdzen s = poprawny();
        p.zmien(s);
        QStringList zadane;
        const PytaniaSprawdzen nie = save_rows::odpowiadaj(zadane, false);
        const WynikSprawdzen w = SprawdzPrzedZapisem(s, nie);
        ASSERT_TRUE(w.Odmowa.has_value());
        EXPECT_EQ(zadane, QStringList{p.pytanie});
        EXPECT_TRUE(w.Odmowa->Tekst.isEmpty());
        EXPECT_EQ(w.Odmowa->Zakladka, p.zakladka);
        EXPECT_EQ(w.Odmowa->Kontrolka, p.kontrolka);

        PytaniaSprawdzen tak;
        tak.Pytaj = [](const QString&) { return true; };
        const WynikSprawdzen t = SprawdzPrzedZapisem(s, tak);
        EXPECT_FALSE(t.Odmowa.has_value()) << (t.Odmowa ? t.Odmowa->Tekst.toStdString() : std::string());
    }
    // Yes to the zero value ticks "Nie podlega rozliczaniu", kept though a
    // later question refuses.
    StanSprawdzen s = poprawny();
    s.WartoscDoRozliczenia = {};
    s.NrDokumentu.clear();
    PytaniaSprawdzen p;
    p.Pytaj = [](const QString& t) { return t.startsWith(QStringLiteral("Wartość dokumentu zerowa")); };
    const WynikSprawdzen w = SprawdzPrzedZapisem(s, p);
    EXPECT_TRUE(w.NieRozliczaj);
    ASSERT_TRUE(w.Odmowa.has_value());
    EXPECT_EQ(w.Odmowa->Kontrolka, QStringLiteral("ENumerDowodu"));
    // 2012 purchases are not asked about.
    s = poprawny();
    s.Kierunek = 2;
    s.IdKontrahenta = 0;
    s.IdKontrahentaWczytane = 0;
    s.DataZapisu = QDate(2012, 12, 31);
    s.DataZapisuWczytana = s.DataZapisu;
    s.RokRoboczy = 2012;
    s.MiesiacRoboczy = 12;
    EXPECT_FALSE(SprawdzPrzedZapisem(s, {}).Odmowa.has_value());
}

// A new lump-sum entry of 2009 over the 4 000 EUR limit.
StanSprawdzen ryczaltPonadLimit(qint64 limit, qint64 suma)
{
    StanSprawdzen s = poprawny();
    s.RodzajEwidencji = 3;
    s.RodzajEwidencjiRokuZapisu = 3;
    s.DataZapisu = QDate(2009, 3, 15);
    s.DataZapisuWczytana = s.DataZapisu;
    s.RokRoboczy = 2009;
    s.KwotaDoKsiegi = zl(100000);
    s.PiataStawkaRyczaltu = 20;
    s.Przekroczono4000EUR = Limit4000EUR{true, zl(limit), zl(suma)};
    // "&Stawki" shown with nothing in it yet: refused unless the split fills it.
    s.KolumnyWidoczne = true;
    s.SumaKolumn = {};
    return s;
}

TEST(EntryChecks, LumpSumOverTheLimitSplitByTheAnswer)
{
    const QString pytanie = QStringLiteral("Suma przychodów przekroczyła w tym roku równowartość 4 000 EUR.\nCzy "
                                           "nadwyżkę przychodu ponad równowartość 4 000 EUR opodatkować stawką 20% ?");
    QStringList zadane;
    const PytaniaSprawdzen tak = save_rows::odpowiadaj(zadane, true);
    // The year already past the limit: all of it at the free-profession rate.
    WynikSprawdzen w = SprawdzPrzedZapisem(ryczaltPonadLimit(1600000, 1600000), tak);
    EXPECT_EQ(zadane, QStringList{pytanie});
    EXPECT_FALSE(w.Odmowa.has_value()) << (w.Odmowa ? w.Odmowa->Tekst.toStdString() : std::string());
    ASSERT_TRUE(w.Podzial.has_value());
    EXPECT_EQ(w.Podzial->IndeksKolumny, 4);
    EXPECT_EQ(w.Podzial->Kolumna, QStringLiteral("Stawka 20.00 %"));
    EXPECT_FALSE(w.Podzial->KolumnyWidoczne);
    EXPECT_FALSE(w.Podzial->EK7.has_value());

    // 600.00 left below the limit: 600.00 at the first rate, 400.00 at the fifth.
    zadane.clear();
    w = SprawdzPrzedZapisem(ryczaltPonadLimit(1600000, 1540000), tak);
    EXPECT_EQ(zadane, QStringList{pytanie});
    EXPECT_FALSE(w.Odmowa.has_value()) << (w.Odmowa ? w.Odmowa->Tekst.toStdString() : std::string());
    ASSERT_TRUE(w.Podzial.has_value());
    EXPECT_EQ(w.Podzial->IndeksKolumny, 6);
    EXPECT_EQ(w.Podzial->Kolumna, QStringLiteral("Wiele stawek"));
    EXPECT_TRUE(w.Podzial->KolumnyWidoczne);
    EXPECT_EQ(w.Podzial->EK7, zl(60000));
    EXPECT_EQ(w.Podzial->EK12, zl(40000));

    // No: nothing changes and the checks go on (here to the empty rates).
    PytaniaSprawdzen nie;
    nie.Pytaj = [](const QString& t) { return !t.startsWith(QStringLiteral("Suma przychodów")); };
    w = SprawdzPrzedZapisem(ryczaltPonadLimit(1600000, 1540000), nie);
    EXPECT_FALSE(w.Podzial.has_value());
    ASSERT_TRUE(w.Odmowa.has_value());
    EXPECT_EQ(w.Odmowa->Tekst, QStringLiteral("Wartość zapisu nie może być zerowa."));

    // Not asked: from 2010 on, when editing, for a book firm.
    const std::function<void(StanSprawdzen&)> bez[] = {
        [](StanSprawdzen& s) { s.RokRoboczy = 2010; },
        [](StanSprawdzen& s) { s.Nowy = false; },
        [](StanSprawdzen& s) {
            s.RodzajEwidencji = 1;
            s.RodzajEwidencjiRokuZapisu = 1;
        },
        [](StanSprawdzen& s) { s.Przekroczono4000EUR.Przekroczono = false; },
    };
    for (const auto& zmien : bez) {
        StanSprawdzen s = ryczaltPonadLimit(1600000, 1540000);
        zmien(s);
        PytaniaSprawdzen p;
        p.Pytaj = [](const QString& t) {
            EXPECT_FALSE(t.startsWith(QStringLiteral("Suma przychodów")));
            return true;
        };
        EXPECT_FALSE(SprawdzPrzedZapisem(s, p).Podzial.has_value());
    }
}

TEST(EntryChecks, NoVatTypeIsNoCorrection)
{
    // Code 0: the correction is cleared and no corrected document asked for.
    StanSprawdzen s = poprawny();
    s.KodTypuVAT = 0;
    s.IdPierwotnego = -1;
    WynikSprawdzen w = SprawdzPrzedZapisem(s, {});
    EXPECT_FALSE(w.Odmowa.has_value());
    EXPECT_TRUE(w.KasujKorekte);
    EXPECT_FALSE(w.IdPierwotnego.has_value());
    // Another code keeps the correction and gives the form what was found.
    s.KodTypuVAT = 1;
    s.IdPierwotnego = 2101;
    w = SprawdzPrzedZapisem(s, {});
    EXPECT_FALSE(w.Odmowa.has_value());
    EXPECT_FALSE(w.KasujKorekte);
    EXPECT_EQ(w.IdPierwotnego, 2101);
    // A refusal before check 31 leaves the correction alone.
    s.KodTypuVAT = 0;
    s.NrDokumentu.clear();
    w = SprawdzPrzedZapisem(s, {});
    EXPECT_TRUE(w.Odmowa.has_value());
    EXPECT_FALSE(w.KasujKorekte);
}

TEST(EntryChecks, SettledEntryBeingEdited)
{
    // Settled with a payment term of 14 days.
    const auto rozliczony = [] {
        StanSprawdzen s = poprawny();
        s.Nowy = false;
        s.Rozrachunkow = 1;
        s.TerminPlatnosci = 14;
        s.TerminPlatnosciWczytany = 14;
        s.WartoscWczytana = s.WartoscDoRozliczenia;
        s.WartoscDokumentuWczytana = s.WartoscDoRozliczenia;
        return s;
    };
    const QString R = QStringLiteral("Ten dokument został rozliczony i nie można ");
    const Przypadek przypadki[] = {
        {"term set to 0", [](StanSprawdzen& s) { s.TerminPlatnosci = 0; }, R + QStringLiteral("ustawić terminu płatności na 0 dni"),
         ZakladkaPodstawowe, QStringLiteral("ETermin")},
        {"direction changed", [](StanSprawdzen& s) { s.Kierunek = 2; }, R + QStringLiteral("zmienić jego charakteru"),
         ZakladkaPodstawowe, {}},
        {"amount changed", [](StanSprawdzen& s) { s.WartoscDoRozliczenia = zl(12301); },
         R + QStringLiteral("zmieniać jego kwot"), ZakladkaPodstawowe, {}},
        {"document value changed", [](StanSprawdzen& s) { s.WartoscDokumentuWczytana = zl(1); },
         R + QStringLiteral("zmienić jego wartości"), {}, {}},
        {"contractor changed", [](StanSprawdzen& s) { s.IdKontrahenta = 6; }, R + QStringLiteral("zmienić kontrahenta"),
         {}, {}},
        {"art. 24d link and another value",
         [](StanSprawdzen& s) {
             s.Powiazanie24d = true;
             s.WartoscDokumentuWczytana = zl(1);
         },
         QStringLiteral("Do tego dokumentu utworzono zapisy usuwające z kosztów niezapłaconą jego część, bądź też jest "
                        "on powiązany ze środkiem trwałym, posiadającym już zaksięgowane raty amortyzacyjne wobec "
                        "czego nie można zmieniać jego wartości. "),
         ZakladkaPodstawowe, {}},
    };
    oczekujOdmow(rozliczony(), przypadki);
    // Only the description changed: passes; the amount within a grosz's
    // rounding too.
    StanSprawdzen s = rozliczony();
    s.WartoscDoRozliczenia = Currency::fromRaw(s.WartoscDoRozliczenia.raw() + 49);
    EXPECT_FALSE(SprawdzPrzedZapisem(s, {}).Odmowa.has_value());

    // Settled at once (term 0): a changed amount asks; the answer is the
    // decision the save acts on.
    struct Decyzja {
        int odpowiedz;
        bool odmowa;
    } decyzje[] = {{6, false}, {1, false}, {2, true}};
    for (const auto& d : decyzje) {
        SCOPED_TRACE(d.odpowiedz);
        StanSprawdzen t = rozliczony();
        t.TerminPlatnosci = 0;
        t.TerminPlatnosciWczytany = 0;
        t.WartoscDoRozliczenia = zl(20000);
        QString tytul;
        bool zAktualizacja = false;
        PytaniaSprawdzen p;
        p.Decyzja = [&](const QString& ty, const QString&, bool a) {
            tytul = ty;
            zAktualizacja = a;
            return d.odpowiedz;
        };
        const WynikSprawdzen w = SprawdzPrzedZapisem(t, p);
        EXPECT_EQ(tytul, QStringLiteral("Aktualizacja rozliczenia"));
        EXPECT_TRUE(zAktualizacja);
        EXPECT_EQ(w.Odmowa.has_value(), d.odmowa);
        if (!d.odmowa) {
            EXPECT_EQ(w.DecyzjaRozliczenia, d.odpowiedz);
        }
    }
    // Unchanged: no question.
    StanSprawdzen u = rozliczony();
    u.TerminPlatnosci = 0;
    u.TerminPlatnosciWczytany = 0;
    PytaniaSprawdzen bez;
    bez.Decyzja = [](const QString&, const QString&, bool) {
        ADD_FAILURE() << "asked";
        return 2;
    };
    EXPECT_FALSE(SprawdzPrzedZapisem(u, bez).Odmowa.has_value());
}

TEST(EntryChecks, AnErrorThatIsNoRefusalSavesNothing)
{
    struct Przypadek {
        const char* opis;
        std::function<WynikSprawdzen()> sprawdz;
        bool zapisane;
        bool pokazane;
        bool blad;
    } przypadki[] = {
        {"passes", [] { return WynikSprawdzen{}; }, true, false, false},
        {"refused", [] {
             WynikSprawdzen w;
             w.Odmowa = OdmowaZapisu{QStringLiteral("x"), {}, {}};
             return w;
         },
         false, true, false},
        {"EMessOut", []() -> WynikSprawdzen { throw qx::EMessOut(QStringLiteral("y")); }, false, true, false},
        {"another error", []() -> WynikSprawdzen { throw std::runtime_error("db"); }, false, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        bool zapisane = false;
        bool pokazane = false;
        bool blad = false;
        const bool wynik = SprawdzIZapisz(
            p.sprawdz, [&](const WynikSprawdzen&) { zapisane = true; }, [&](const OdmowaZapisu&) { pokazane = true; },
            [&](std::exception_ptr) { blad = true; });
        EXPECT_EQ(wynik, p.zapisane);
        EXPECT_EQ(zapisane, p.zapisane);
        EXPECT_EQ(pokazane, p.pokazane);
        EXPECT_EQ(blad, p.blad);
    }
    EXPECT_THROW(SprawdzIZapisz([]() -> WynikSprawdzen { throw std::runtime_error("db"); },
                                [](const WynikSprawdzen&) { ADD_FAILURE() << "saved"; }, {}, {}),
                 std::runtime_error);
}

} // namespace
} // namespace qx::book::entry_checks_test
