// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/save/entry_checks.h"
#include "book/entry_form/advances/advances.h"
#include "book/entry_form/entry_layout.h"
#include "core/messages/emess_out.h"

namespace qx::book {
namespace {

const QString TekstZablokowany = QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego");

bool wZablokowanym(const QList<QDate>& miesiace, const QDate& d)
{
    if (!d.isValid())
        return false;
    const QDate pierwszy(d.year(), d.month(), 1);
    return miesiace.contains(pierwszy);
}

Currency grosze(Currency c)
{
    return Zaokraglij(c, Currency::fromGrosze(1));
}

// The deduction month k months after the receipt date's month; k 0: the
// receipt date itself.
QDate miesiacOdliczenia(const QDate& otrzymanie, int k)
{
    if (k == 0 || !otrzymanie.isValid())
        return otrzymanie;
    return QDate(otrzymanie.year(), otrzymanie.month(), 1).addMonths(k);
}

} // namespace

WynikSprawdzen SprawdzPrzedZapisem(const StanSprawdzen& stan, const PytaniaSprawdzen& p)
{
    // Check 11 changes the column list and the rate boxes the later checks see.
    StanSprawdzen s = stan;
    WynikSprawdzen w;
    w.NieRozliczaj = s.NieRozliczaj;
    w.Zaliczka = s.Zaliczka;
    const auto pytaj = [&p](const QString& t) { return p.Pytaj && p.Pytaj(t); };
    const auto odmow = [&w](const QString& tekst, const QString& zakladka = {}, const QString& kontrolka = {}) {
        w.Odmowa = OdmowaZapisu{tekst, zakladka, kontrolka};
        return w;
    };

    // 5
    if (s.IdKontrahenta == 0 && !s.NieRozliczaj && s.Kierunek == 2 && s.DataZapisu.year() > 2012
        && !pytaj(QStringLiteral("Nie wybrano kontrahenta z kartoteki kontrahentów !")))
        return odmow({}, ZakladkaPodstawowe, QStringLiteral("FrKontrahent"));
    // 6
    if (s.RodzajEwidencjiRokuZapisu != s.RodzajEwidencji)
        return odmow(QStringLiteral("Data zapisu znajduje się w okresie,w którym obowiązywała inna forma "
                                    "działalności firmy. Taki zapis może być wprowadzony do bazy wyłącznie po "
                                    "zmianie roku aktualnego na ")
                     + QString::number(s.DataZapisu.year()) + QStringLiteral("."));
    // 7
    if (s.IdFakturyKoncowej != 0 && !s.Zaliczka
        && !pytaj(QStringLiteral("Zapis był zaliczką rozliczoną. Usunięcie znacznika zaliczki spowoduje "
                                 "konieczność powtórnej edycji i zapisania dokumentu końcowego, celem uaktualnienia "
                                 "jego kwot.\nCzy kontynować?"))) {
        w.Zaliczka = true;
        return odmow({});
    }
    // 8
    {
        StanZaliczek z;
        z.Zaliczka = w.Zaliczka;
        z.Koncowa = s.FakturaKoncowa;
        if (const auto tekst = SprawdzZaliczkeWJednejKolumnie(z, s.RodzajEwidencji, s.IndeksKolumny, s.PrzesuniecieKolumn))
            return odmow(*tekst);
    }
    // 9
    if (s.KwotaRoznaOdDowoduWewnetrznego
        && !pytaj(QStringLiteral("Kwoty dokumentu wyksięgowującego zaległe należności, który zaksięgowany został w "
                                 "związku z obowiązywaniem art 24d. ustawy PDOF nie powinno się zmieniać !"
                                 "<LineBreak/>Czy na pewno chcesz zapisać ?")))
        return odmow({});
    // 10
    if ((w.Zaliczka || s.FakturaKoncowa) && s.IdKontrahenta == 0)
        return odmow(QStringLiteral("Faktury zaliczkowe i końcowe muszą mieć przypisanych kontrahentów z kartoteki "
                                    "kontrahentów"));
    // 11: a No changes nothing and the checks go on.
    if (s.RodzajEwidencji == 3 && s.Nowy && s.Przekroczono4000EUR.Przekroczono && s.RokRoboczy < 2010
        && pytaj(QStringLiteral("Suma przychodów przekroczyła w tym roku równowartość 4 000 EUR.\nCzy nadwyżkę "
                                "przychodu ponad równowartość 4 000 EUR opodatkować stawką 20% ?"))) {
        const Currency limit = s.Przekroczono4000EUR.Limit;
        const Currency suma = s.Przekroczono4000EUR.SumaRoku;
        Podzial4000EUR podzial;
        if (suma >= limit) {
            // The whole entry at the free-profession rate.
            podzial.IndeksKolumny = 4;
            podzial.Kolumna = EtykietaStawkiRyczaltu(s.PiataStawkaRyczaltu);
            s.KolumnyWidoczne = false;
        } else {
            // The part up to the limit at the first rate, the rest at the fifth.
            podzial.IndeksKolumny = 6;
            podzial.Kolumna = QStringLiteral("Wiele stawek");
            podzial.KolumnyWidoczne = true;
            podzial.EK7 = limit - suma;
            podzial.EK12 = s.KwotaDoKsiegi - *podzial.EK7;
            s.KolumnyWidoczne = true;
            s.SumaKolumn = s.KwotaDoKsiegi;
            s.PozostaloDoRozdzielenia = Currency();
        }
        s.IndeksKolumny = podzial.IndeksKolumny;
        s.KolumnaWybrana = true;
        w.Podzial = podzial;
    }
    // 12
    if (!s.ZablokowaneMiesiace.isEmpty()) {
        const auto para = [&s](const QDate& a, const QDate& b) {
            return wZablokowanym(s.ZablokowaneMiesiace, a) || wZablokowanym(s.ZablokowaneMiesiace, b);
        };
        bool zablokowany = para(s.DataZapisu, s.DataZapisuWczytana);
        if (!zablokowany && s.IndeksTypuVAT != 0) {
            if (s.Kierunek == 1)
                zablokowany = para(s.DataNaliczeniaVAT, s.DataNaliczeniaVATWczytana);
            else if (s.Kierunek == 2)
                zablokowany = para(s.DataOtrzymania, s.DataOtrzymaniaWczytana)
                              || (!s.MetodaKasowa
                                  && para(miesiacOdliczenia(s.DataOtrzymania, s.IndeksMiesiacaOdliczenia),
                                          s.MiesiacOdliczeniaWczytany));
        }
        if (zablokowany)
            return odmow(TekstZablokowany);
    }
    // 13
    if (s.ListaKolumnWidoczna && !s.KolumnaWybrana)
        return odmow(QStringLiteral("Musisz wybrać ")
                         + (s.RodzajEwidencji == 1   ? QStringLiteral("kolumnę")
                            : s.RodzajEwidencji == 2 ? QStringLiteral("rodzaj zapisu")
                                                     : QStringLiteral("rodzaj przychodu"))
                         + QStringLiteral(" !"),
                     ZakladkaPodstawowe, QStringLiteral("CKolumna"));
    // 14
    if (s.StawkaWidoczna && !s.StawkaWybrana)
        return odmow(QStringLiteral("Musisz wybrać stawkę VAT !"), ZakladkaPodstawowe, QStringLiteral("CStawkaVAT"));
    // 15, 16
    w.DecyzjaRozliczenia = 0;
    if (s.WartoscDoRozliczenia == Currency() && !w.NieRozliczaj) {
        if (pytaj(QStringLiteral("Wartość dokumentu zerowa - nie będzie on rozliczany\n Czy na pewno chcesz zapisać ?")))
            w.NieRozliczaj = true;
        else if (s.IndeksKolumny < s.PrzesuniecieKolumn + 8)
            return s.IndeksTypuVAT == 0 ? odmow({}, ZakladkaPodstawowe, QStringLiteral("EKwota2"))
                                        : odmow({}, ZakladkaRejestrVAT, QStringLiteral("EKwota"));
        else
            return odmow({}, ZakladkaKolumny);
    }
    // 17, 18
    if (s.Pobieraj && s.KolumnyWidoczne && s.PozostaloDoRozdzielenia != Currency() && s.IndeksTypuVAT != 0)
        return odmow(QStringLiteral("Wartość zapisu nie jest równa sumie wartości kwot dla stawek VAT."));
    if (!s.Pobieraj && s.KolumnyWidoczne && s.SumaKolumn == Currency())
        return odmow(QStringLiteral("Wartość zapisu nie może być zerowa."));
    // 19
    if (s.RodzajEwidencji == 1 && s.IndeksKolumny == s.PrzesuniecieKolumn + 9 && s.PlatnikVAT && s.KodTypuVAT != 0
        && s.KodTypuVAT != 10 && s.EK10 != Currency()
        && (s.EK11 != Currency() || s.EK12 != Currency() || s.EK14 != Currency()) && !s.JestRejestrTowarowIKosztow)
        return odmow(QStringLiteral("W obecnej wersji programu nie można w jednym zapisie księgować zakupu towarów i "
                                    "innych zakupów jeżeli firma posiada rejestry VAT oddzielne dla towarów i "
                                    "kosztów."));
    // 20
    if (!s.Nowy) {
        const auto decyzja = [&p](const QString& tytul, const QString& tekst, bool aktualizuj) {
            return p.Decyzja ? p.Decyzja(tytul, tekst, aktualizuj) : 2;
        };
        if (s.Rozrachunkow > 0 && w.NieRozliczaj) {
            w.DecyzjaRozliczenia = decyzja(QStringLiteral("Użycie opcji 'Nie podlega rozliczaniu'"),
                                           QStringLiteral("Ten dokument został rozliczony. Użycie opcji 'Nie "
                                                          "podlega rozliczaniu' spowoduje usunięcie rozrachunków."),
                                           false);
            if (w.DecyzjaRozliczenia == 2)
                return odmow({});
        }
        const Currency doRozliczenia = grosze(s.WartoscDoRozliczenia);
        if (s.Powiazanie24d && grosze(s.WartoscDokumentuWczytana) != doRozliczenia)
            return odmow(QStringLiteral("Do tego dokumentu utworzono zapisy usuwające z kosztów niezapłaconą jego "
                                        "część, bądź też jest on powiązany ze środkiem trwałym, posiadającym już "
                                        "zaksięgowane raty amortyzacyjne wobec czego nie można zmieniać jego "
                                        "wartości. "),
                         ZakladkaPodstawowe);
        if (!w.NieRozliczaj) {
            bool krok5 = true;
            if (s.TerminPlatnosciWczytany == 0 && s.Rozrachunkow == 1) {
                const bool bezZmian = s.TerminPlatnosci == 0 && s.Kierunek == s.KierunekWczytany
                                      && s.KodTypuVAT == s.TypVATWczytany
                                      && doRozliczenia == grosze(s.WartoscDokumentuWczytana)
                                      && s.TypKontrahenta == s.TypKontrahentaWczytany
                                      && s.IdKontrahenta == s.IdKontrahentaWczytane
                                      && s.DataPlatnosci == s.DataPlatnosciWczytana;
                if (!bezZmian) {
                    w.DecyzjaRozliczenia = decyzja(
                        QStringLiteral("Aktualizacja rozliczenia"),
                        QStringLiteral("Dokonano zmiany parametrów mających wpływ na rozliczenie dokumentu. \r\n "
                                       "Można zaktualizować lub usunąć rozliczenie lub anulować zatwierdzenie tego "
                                       "dokumentu."),
                        true);
                    if (w.DecyzjaRozliczenia == 2)
                        return odmow({});
                    krok5 = false;
                }
            }
            if (krok5 && s.Rozrachunkow > 0 && s.TerminPlatnosciWczytany != 0) {
                const QString rozliczony = QStringLiteral("Ten dokument został rozliczony i nie można ");
                if (s.TerminPlatnosci == 0)
                    return odmow(rozliczony + QStringLiteral("ustawić terminu płatności na 0 dni"), ZakladkaPodstawowe,
                                 QStringLiteral("ETermin"));
                if (s.Kierunek != s.KierunekWczytany || s.KodTypuVAT != s.TypVATWczytany)
                    return odmow(rozliczony + QStringLiteral("zmienić jego charakteru"), ZakladkaPodstawowe);
                if (grosze(s.WartoscWczytana) != doRozliczenia)
                    return odmow(rozliczony + QStringLiteral("zmieniać jego kwot"), ZakladkaPodstawowe);
                if (grosze(s.WartoscDokumentuWczytana) != doRozliczenia)
                    return odmow(rozliczony + QStringLiteral("zmienić jego wartości"));
                if (s.TypKontrahenta != s.TypKontrahentaWczytany || s.IdKontrahenta != s.IdKontrahentaWczytane)
                    return odmow(rozliczony + QStringLiteral("zmienić kontrahenta"));
            }
        }
    }
    // 21
    if (s.DataZapisu.year() != s.RokRoboczy || s.DataZapisu.month() != s.MiesiacRoboczy) {
        if (!pytaj(QStringLiteral("Dokument ma datę księgowania spoza aktualnego miesiąca!\nCzy na pewno chcesz zapisać ?")))
            return odmow({}, ZakladkaPodstawowe);
    }
    // 22
    if (s.NrDokumentu.isEmpty() && !pytaj(QStringLiteral("Brak numeru dokumentu.\nCzy na pewno chcesz zapisać?")))
        return odmow({}, ZakladkaPodstawowe, QStringLiteral("ENumerDowodu"));
    // 23
    if (s.UslugiZaznaczone && s.OpisUslugi.isEmpty()
        && !pytaj(QStringLiteral("Brak nazwy usługi świadczonej poza terytorium kraju.\nCzy na pewno chcesz zapisać?")))
        return odmow({}, ZakladkaPodstawowe, QStringLiteral("EOpisUslugi"));
    // 24
    if (s.Dubel && !s.NieSprawdzajDubli) {
        const QString pytanie =
            s.Dubel->first > 0
                ? QStringLiteral("Dokument o takim numerze już istnieje w systemie !\nCzy na pewno chcesz zapisać ?")
                : QStringLiteral("Dokument o takim numerze już istnieje w systemie w zestawieniu faktur sprzedaży z "
                                 "dnia ")
                      + s.Dubel->second.toString(QStringLiteral("yyyy.MM.dd"))
                      + QStringLiteral("!\nCzy na pewno chcesz zapisać ?");
        if (!pytaj(pytanie))
            return odmow({}, ZakladkaPodstawowe, QStringLiteral("ENumerDowodu"));
    }
    // 25
    if (s.KwotaDoKsiegi == Currency() && !s.Zaliczka
        && !pytaj(QStringLiteral("Zerowa kwota księgowania !\nCzy na pewno chcesz zapisać ?")))
        return odmow({}, ZakladkaPodstawowe,
                     s.Panel0EWidoczny       ? QStringLiteral("EValue0E")
                     : s.StawkaWidoczna      ? QStringLiteral("CStawkaVAT")
                     : s.KwotaGlownaWlaczona ? QStringLiteral("EKwota2")
                                             : QString());
    // 26
    if (s.WartoscDoRozliczenia == Currency()
        && !pytaj(QStringLiteral("Zerowa kwota rozliczania !\nCzy na pewno chcesz zapisać ?")))
        return odmow({}, ZakladkaPodstawowe, QStringLiteral("rgKwotaRozrachunku"));
    // 27 - 29
    if (s.MetodaKasowa && w.NieRozliczaj && s.IndeksTypuVAT != 0)
        return odmow(QStringLiteral("Firma jest małym podatnikiem i dokumenty VAT muszą być rozliczane"),
                     ZakladkaPodstawowe);
    if (s.MetodaKasowa && s.Kierunek == 1 && !s.MP && s.IndeksTypuVAT != 0)
        return odmow(QStringLiteral("Firma jest małym podatnikiem i dokument musi być fakturą MP"), ZakladkaPodstawowe,
                     QStringLiteral("CMP"));
    if (!s.MetodaKasowa && s.Kierunek == 1 && s.MP && s.IndeksTypuVAT != 0)
        return odmow(QStringLiteral("Firma nie jest małym podatnikiem i dokument nie może być fakturą MP"),
                     ZakladkaPodstawowe, QStringLiteral("CMP"));
    // 30
    if ((s.KodTypuVAT == 2 || s.KodTypuVAT == 5) && !s.KontrahentUE)
        return odmow(QStringLiteral("Kontrahent musi być kontrahentem UE, żeby dokonać transakcji wewnątrzunijnej !"),
                     ZakladkaPodstawowe, QStringLiteral("FrKontrahent"));
    // 31
    if (s.KodTypuVAT == 0)
        w.KasujKorekte = true;
    // 32
    if (s.KodTypuVAT != 0) {
        w.IdPierwotnego = s.IdPierwotnego;
        if (s.IdPierwotnego == -1
            && !pytaj(QStringLiteral("Nie znaleziono dokumentu pierwotnego o takim numerze!\nCzy na pewno chcesz "
                                     "zapisać ?")))
            return odmow({}, ZakladkaRejestrVAT);
    }
    return w;
}

bool SprawdzIZapisz(const std::function<WynikSprawdzen()>& sprawdz, const std::function<void(const WynikSprawdzen&)>& zapisz,
                    const std::function<void(const OdmowaZapisu&)>& pokaz,
                    const std::function<void(std::exception_ptr)>& obsluzBlad)
{
    WynikSprawdzen wynik;
    try {
        wynik = sprawdz();
    } catch (const qx::EMessOut& e) {
        if (pokaz)
            pokaz(OdmowaZapisu{e.message(), {}, {}});
        return false;
    } catch (...) {
        // A check that did not run is no check passed: nothing is saved.
        if (!obsluzBlad)
            throw;
        obsluzBlad(std::current_exception());
        return false;
    }
    if (wynik.Odmowa) {
        if (pokaz)
            pokaz(*wynik.Odmowa);
        return false;
    }
    zapisz(wynik);
    return true;
}

} // namespace qx::book
