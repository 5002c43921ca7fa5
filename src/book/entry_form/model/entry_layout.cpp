// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/entry_layout.h"
#include "core/lookups/firm_lookups.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "shell/context/working_period.h"

namespace qx::book {


const std::array<const char*, 5> PozycjeOdliczeniaVAT = {
    "Całkowite", "Proporcjonalne", "Bez odliczenia", "Bez odliczenia - paliwo", "Bez odliczenia - pojazdy",
};

namespace {

QString u8(const char* t)
{
    return QString::fromUtf8(t);
}

bool wzor2007(const UstawieniaUkladu& u)
{
    return u.Rodzaj == EwidencjaKPiR && u.NowyWzorKPiR;
}

} // namespace

UstawieniaUkladu UstawieniaUkladuBiezace(bool kosztySamochodu)
{
    UstawieniaUkladu u;
    u.Rodzaj = RodzajEwidencji(AktualnaFirma.Id, OkresRoboczy.Rok);
    u.NowyWzorKPiR = NowyWzorKPiR(OkresRoboczy.Rok);
    u.StawkiRyczaltu = StawkiRyczaltu;
    u.NumerujRecznie = OpcjeIni.NumerujRecznie;
    u.KosztySamochodu = kosztySamochodu;
    u.Dzisiaj = QDate::currentDate();
    return u;
}

QString EtykietaStawkiRyczaltu(double stawka)
{
    return QStringLiteral("Stawka ") + QString::asprintf("%5.2f", stawka) + QStringLiteral(" %");
}

UkladKolumn PrzygotujListyKolumn(const UstawieniaUkladu& u)
{
    UkladKolumn k;
    k.PrzesuniecieKolumn = wzor2007(u) ? -1 : 0;
    k.EK12Dostepne = !wzor2007(u);
    k.ZakupPaliwaWidoczny = u.KosztySamochodu;
    if (u.Rodzaj == EwidencjaKPiR) {
        k.ZakladkaKolumn = QStringLiteral("&Kolumny");
        k.LKolumna = u8("Kolumna księgi");
        k.Kolumny << u8("7   - sprzedaż towarów i usług") << u8("8   - inne przychody") << u8("10 - zakup towarów")
                  << u8("11 - koszty uboczne zakupu");
        if (wzor2007(u))
            k.Kolumny << u8("12 - wynagrodzenia") << u8("13 - pozostałe koszty") << u8("15 - inne");
        else
            k.Kolumny << u8("12 - koszty reprezentacji i reklamy") << u8("13 - wynagrodzenia")
                      << u8("14 - pozostałe koszty") << u8("16 - inne");
        k.Kolumny << u8("Sprzedaż - wiele kolumn") << u8("Zakup - wiele kolumn");
        for (int i = 0; i < 4; ++i)
            k.EtykietyKolumn[std::size_t(i)] = k.Kolumny[i];
        if (wzor2007(u)) {
            k.EtykietyKolumn[4] = QStringLiteral("!12! - ze starego wzoru KPiR");
            k.EtykietyKolumn[5] = k.Kolumny[5];
        } else {
            k.EtykietyKolumn[4] = k.Kolumny[4];
            k.EtykietyKolumn[5] = k.Kolumny[6];
        }
        k.LNumer = QStringLiteral("Nr w KPiR");
        k.GKwota = QStringLiteral(" Kwota w KPiR ");
    } else if (u.Rodzaj == EwidencjaNajmu) {
        k.LKolumna = u8("Rodzaj zapisu");
        k.Kolumny << u8("Przychód") << u8("Rozchód");
        k.LNumer = QStringLiteral("Nr w Ew.");
        k.GKwota = QStringLiteral(" Kwota w Ewidencji najmu ");
    } else if (u.Rodzaj == EwidencjaRyczaltu) {
        k.ZakladkaKolumn = QStringLiteral("&Stawki");
        k.LKolumna = u8("Rodzaj przychodu");
        for (double stawka : u.StawkiRyczaltu)
            k.Kolumny << EtykietaStawkiRyczaltu(stawka);
        k.Kolumny << QStringLiteral("Wiele stawek");
        for (int i = 0; i < 6; ++i)
            k.EtykietyKolumn[std::size_t(i)] = k.Kolumny[i];
        k.ZdarzenieWidoczne = false;
        k.GKwota = u8(" Kwota w Ewidencji Ryczałtowej ");
        k.DataUzyskaniaWidoczna = true;
        k.DataUzyskania = u.Dzisiaj;
        k.LNumer = QStringLiteral("Nr w Ew.");
    } else {
        return k;
    }
    if (u.Rodzaj != EwidencjaRyczaltu)
        k.DataUzyskania = QDate(2000, 1, 1);
    if (u.KosztySamochodu) {
        k.GKwota = u8(" Kwota w Ewidencji kosztów samochodów ");
        k.DataUzyskaniaWidoczna = false;
        k.KolumnaSamochodu = 14;
    }
    if (!u.NumerujRecznie)
        k.LNumer.clear();
    return k;
}

int NumerKolumnyPozycji(const QString& pozycja)
{
    bool ok = false;
    const int n = pozycja.left(3).trimmed().toInt(&ok);
    return ok ? n : 0;
}

int UstawKolumne(const UstawieniaUkladu& u, const UkladKolumn& k, int n, bool* staraKolumna12)
{
    if (staraKolumna12)
        *staraKolumna12 = false;
    if (u.Rodzaj != EwidencjaKPiR) {
        const int i = n - 1;
        return i >= 0 && i < k.Kolumny.size() ? i : -1;
    }
    if (wzor2007(u)) {
        if (n == 12 && staraKolumna12)
            *staraKolumna12 = true;
        if (n > 12)
            n -= 1;
    }
    for (int i = 0; i < k.Kolumny.size(); ++i)
        if (NumerKolumnyPozycji(k.Kolumny[i]) == n)
            return i;
    return -1;
}

int KolumnaZPozycji(const UstawieniaUkladu& u, const UkladKolumn& k, int indeks)
{
    if (indeks < 0 || indeks >= k.Kolumny.size())
        return -1;
    if (u.Rodzaj != EwidencjaKPiR)
        return indeks + 1;
    const int n = NumerKolumnyPozycji(k.Kolumny[indeks]);
    return wzor2007(u) && n > 11 ? n + 1 : n;
}

WieleKolumn RodzajWieluKolumn(const UstawieniaUkladu& u, const UkladKolumn& k, int indeks)
{
    if (indeks < 0)
        return WieleNie;
    if (u.Rodzaj == EwidencjaKPiR) {
        if (indeks == k.PrzesuniecieKolumn + 8)
            return WieleSprzedaz;
        if (indeks == k.PrzesuniecieKolumn + 9)
            return WieleZakup;
    } else if (u.Rodzaj == EwidencjaRyczaltu && indeks == 6) {
        return WieleStawek;
    }
    return WieleNie;
}

int KierunekZKolumny(const UstawieniaUkladu& u, const UkladKolumn& k, int indeks)
{
    if (u.KosztySamochodu)
        return 2;
    const bool wybrana = indeks >= 0 && indeks < k.Kolumny.size();
    switch (u.Rodzaj) {
    case EwidencjaKPiR:
        if (!wybrana)
            return -1;
        if (indeks == k.PrzesuniecieKolumn + 8)
            return 1;
        if (indeks == k.PrzesuniecieKolumn + 9)
            return 2;
        return NumerKolumnyPozycji(k.Kolumny[indeks]) > 9 ? 2 : 1;
    case EwidencjaNajmu:
        if (!wybrana)
            return -1;
        return indeks == 0 ? 1 : 2;
    case EwidencjaRyczaltu:
        return 1;
    default:
        return 0;
    }
}

std::array<bool, 8> DostepneKolumnyKwot(const UstawieniaUkladu& u, const UkladKolumn& k, WieleKolumn w)
{
    switch (w) {
    case WieleStawek:
        return {true, true, true, true, true, false, true, false};
    case WieleSprzedaz:
        return {true, true, false, false, false, false, false, false};
    case WieleZakup:
        // The 2007 layout has no column of the old 12: its box stays closed.
        return {false, false, true, true, k.EK12Dostepne || u.Rodzaj != EwidencjaKPiR, true, true, true};
    default:
        return {};
    }
}


ListaTypowVAT WypelnijTypyVAT(int kierunek, const ListaTypowVAT& dotad)
{
    if (kierunek == 0 && !dotad.Pozycje.isEmpty())
        return dotad;
    ListaTypowVAT l;
    l.Pozycje << NazwaTypuVAT(TypBrak);
    const std::initializer_list<int> sprzedaz = {TypSprzedazKrajowa, TypSprzedazWDT, TypEksport, TypSprzedazPozaKrajem};
    const std::initializer_list<int> zakup = {TypZakupKrajowy, TypZakupWNT, TypImportUslug, TypDostawaC212,
                                              TypImportTowarow};
    for (int kod : kierunek == 1 ? sprzedaz : zakup)
        l.Pozycje << NazwaTypuVAT(kod);
    l.Pozycje << NazwaTypuVAT(TypWielePozycji);
    l.Indeks = dotad.Indeks >= 0 && dotad.Indeks < l.Pozycje.size() ? dotad.Indeks : -1;
    return l;
}


int UstawTypVAT(const QStringList& pozycje, int kod, int kierunek)
{
    if (kod == 0)
        kod = kierunek == 1 ? TypSprzedazKrajowa : TypZakupKrajowy;
    return pozycje.indexOf(NazwaTypuVAT(kod));
}

int WariantVAT7(int kod, int kierunek)
{
    if (kod == TypBrak || kod == TypWielePozycji)
        return 0;
    if (kierunek == 1)
        return 1;
    return kod == TypZakupKrajowy ? 2 : 5;
}

PolaTypuVAT UstawPolaTypuVAT(int c, bool wybrany, const QDate& dataNaliczenia, bool marza, bool trojstronna,
                            bool uslugi)
{
    PolaTypuVAT p;
    p.MarzaDostepna = wybrany && c == TypSprzedazKrajowa;
    // Without a selection the margin mark is left as it was.
    p.Marza = marza && (p.MarzaDostepna || !wybrany);
    p.KwotyMarzyDostepne = p.Marza && p.MarzaDostepna;
    p.TrojstronnaDostepna = c == TypSprzedazWDT || c == TypZakupWNT || c == TypDostawaC212 || c == TypSprzedazPozaKrajem;
    p.Trojstronna = trojstronna && p.TrojstronnaDostepna;
    if ((c == TypSprzedazPozaKrajem || c == TypImportUslug) && dataNaliczenia >= QDate(2010, 1, 1)) {
        p.Art28Art100Widoczny = true;
        p.Art28Art100 = c == TypSprzedazPozaKrajem ? QStringLiteral(" Art. 100 ust.1 pkt 4")
                                                   : QStringLiteral(" Art. 28b ustawy");
    }
    p.UslugiWidoczne = p.Art28Art100Widoczny && c == TypSprzedazPozaKrajem;
    p.OpisUslugiDostepny = p.UslugiWidoczne && uslugi;
    p.TypVATPozycji = wybrany && c == TypWielePozycji;
    p.KwotaRozrachunkuDostepna = c != TypWielePozycji;
    return p;
}

std::optional<bool> KsiegujBruttoPoOdliczeniu(int indeks)
{
    if (indeks == 0)
        return false;
    if (indeks >= 2)
        return true;
    return std::nullopt;
}

} // namespace qx::book
