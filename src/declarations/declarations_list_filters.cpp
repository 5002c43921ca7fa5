// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declarations_list_filters.h"
#include "core/data/data_module.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/predicates.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/own_filter.h"
#include "framework/filters/typed_conditions.h"
#include "owners/owner_record.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QHash>

namespace qx::declarations {
namespace {

TFilterNode* dziadek(TFilterNode* n)
{
    return n && n->Parent() ? n->Parent()->Parent() : nullptr;
}

QString kod(const QString& kolumna, int wartosc, SQLInfo& wynik)
{
    return u'(' + kolumna + QStringLiteral(" = ") + wynik.Wartosc(wartosc) + u')';
}

// The e-declaration status tree: caption, code and the parent's code (-1:
// directly under the group).
struct WezelStatusu {
    const char* podpis;
    int kod;
    int rodzic;
};

const QList<WezelStatusu>& drzewoStatusow()
{
    static const QList<WezelStatusu> w = [] {
        QList<WezelStatusu> l{{"Nie dotyczy", 0, -1},
                              {"E-deklaracje", 1, -1},
                              {"Robocze", 900, 1},
                              {"Gotowa do podpisania", 901, 1},
                              {"Nie utworzono", 902, 1},
                              {"Podpisana,gotowa do wysyłania", 903, 1},
                              {"Problemy z połączeniem", 950, 1},
                              {"Problemy przy wysyłaniu deklaracji", 951, 950},
                              {"Problemy przy pobieraniu UPO", 952, 950},
                              {"Wysłane", 999, 1},
                              {"Błędy serwera", 199, 999},
                              {"Niepoprawny komunikat SOAP", 100, 199},
                              {"Wyślij powtórnie dokument", 101, 199},
                              {"Pobierz powtórnie UPO", 102, 199},
                              {"Upłynął limit czasu pobierania UPO", 198, 199},
                              {"Poprawne i przyjęte", 299, 999},
                              {"Przetwarzanie zakończone", 200, 299},
                              {"W trakcie przetwarzania", 399, 999},
                              {"Brak dokumentu", 300, 399},
                              {"Przetwarzane", 301, 399},
                              {"Wstępnie przetworzone", 302, 399},
                              {"Weryfikacja podpisu", 303, 399},
                              {"Odrzucone", 499, 999}};
        static const char* const odrzucenia[] = {
            "Przetwarzanie zakończone błędem", "Niezgodne ze schematem",
            "Dokument wystawiony przez nieupoważniony podmiot", "Niepoprawny podpis", "Niepoprawny certyfikat",
            "Odwołany certyfikat", "Dokument z certyfikatem z nieobsługiwanym dostawcą",
            "Dokument z certyfikatem z nieprawidłową ścieżką", "Niemożliwe do przetworzenia",
            "Błędna ilość elementów", "Korekta bez podpisu", "Dokument z takim NIP już złożony",
            "Niezgodność danych informacyjnych", "Brak atrybutów certyfikatu", "Błąd danych indentyfikacyjnych",
            "Zawartość załącznika niezgodna z deklarowaną listą plików", "Załącznik binarny nie jest dozwolony",
            "Wniosek VAT-REF niekompletny", "Wymagany podpis kwalifikowany",
            "Brak zaznaczenia lub uzasadnienia korekty",
            "Podpis DaneAutoryzująceVAP dozwolony tylko dla VAP-1",
            "VAP-1 można złożyć tylko z podpisem DaneAutoryzująceVAP",
            "Dokument z użyciem danych autoryzujących może złożyć tylko osoba fizyczna",
            "Dokument może złożyć wyłącznie osoba fizyczna, niebędąca pełnomocnikiem",
            "Nie podano numeru VAT dostawcy lub numeru faktury, a nie jest to faktura uproszczona",
            "Kod państwa członkowskiego identyfikacji dostawcy jest niezgodny z kodem państwa, do którego kierowany "
            "jest wniosek"};
        int k = 400;
        for (const char* o : odrzucenia)
            l.append({o, k++, 499});
        return l;
    }();
    return w;
}

const WezelStatusu* wezelStatusu(int kod)
{
    for (const WezelStatusu& w : drzewoStatusow())
        if (w.kod == kod)
            return &w;
    return nullptr;
}

} // namespace

QString WyrazenieOkresuDeklaracji()
{
    return OpcjeProgramu.FiltrPoDacieDo != 0 ? QStringLiteral(" case when Data_do is null then Miesiac_rok else Data_do end ")
                                             : QStringLiteral("miesiac_rok");
}

QList<TWartoscFiltru> TypyDeklaracjiFiltru(const TKontekstTypow& k, bool drzewo)
{
    QList<TWartoscFiltru> w;
    const int y = k.Rok;
    if (k.Firma) {
        if (y >= 2010)
            w.append({QStringLiteral("UPL-1"), 39});
        if (drzewo ? y >= 2010 : y >= 2012)
            w.append({QStringLiteral("OPL-1"), 43});
        if (k.ListaPracownikow) {
            w.append(y < 2012 ? TWartoscFiltru{QStringLiteral("NIP-3"), 20} : TWartoscFiltru{QStringLiteral("ZAP-3"), 41});
            w.append({QStringLiteral("PIT-11"), 7});
            w.append({QStringLiteral("PIT-40"), 8});
            return w;
        }
        w.append({QStringLiteral("VAT-7"), 3});
        if (y < 2007) {
            w.append({QStringLiteral("PIT-4"), 4});
        } else {
            w.append({QStringLiteral("ZPIT-4"), 4});
            if (!drzewo || k.Miesiac >= QDate(2010, 5, 1))
                w.append({QStringLiteral("ZPIT-8A"), 37});
        }
        if (drzewo && !k.OknoListy)
            return w;
        w += QList<TWartoscFiltru>{{QStringLiteral("VAT-UE"), 10}, {QStringLiteral("VAT-UEK"), 13},
                                   {QStringLiteral("NIP-1"), 16},  {QStringLiteral("NIP-2"), 17},
                                   {QStringLiteral("VAT-R"), 15},  {QStringLiteral("VAT-Z"), 36},
                                   {QStringLiteral("PIT-4R"), 21}, {QStringLiteral("PIT-8AR"), 25},
                                   {QStringLiteral("EDG-1"), 40}};
        return w;
    }
    if (y >= 2010)
        w.append({QStringLiteral("UPL-1"), 38});
    if (drzewo ? y >= 2012 : y >= 2010) {
        w.append({QStringLiteral("OPL-1"), 42});
        w.append({QStringLiteral("ZAP-3"), 41});
    }
    if (!drzewo || k.OknoListy)
        w.append({QStringLiteral("NIP-3"), 19});
    if (y < (drzewo ? 2004 : 2007)) {
        w.append({QStringLiteral("PIT-5"), 1});
    } else if (k.SposobRozliczania != 1) {
        w.append({QStringLiteral("PIT-28"), 22});
    } else if (k.Liniowy) {
        w.append({QStringLiteral("ZPIT-5L"), 9});
        w.append({QStringLiteral("PIT-36L"), 24});
    } else {
        w.append({QStringLiteral("ZPIT-5"), 1});
        w.append({QStringLiteral("PIT-36"), 23});
    }
    return w;
}

TFCDETypDeklaracji::TFCDETypDeklaracji(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Typ deklaracji");
    IdKomponentu = 401;
    Rodzaj = WarunekLista;
}

TKontekstTypow TFCDETypDeklaracji::Kontekst() const
{
    TKontekstTypow k;
    k.Firma = RodzajKontekstu() == KontekstFirmy;
    k.ListaPracownikow = Wlasciciel && Wlasciciel->TypObiektu == 99;
    k.OknoListy = Wlasciciel && Wlasciciel->NazwaKomponentu == NazwaOknaListyDeklaracji;
    k.Rok = AktualnyRok;
    k.Miesiac = AktualnyMiesiac;
    if (!k.Firma && DataM) {
        auto& c = DataM->EditConnection.Physical();
        try {
            const qx::db::StatementsMayFail mayFail;
            k.SposobRozliczania = owners::RV_U_sposob_rozliczania_podatku(c, AktualnyUdzialowiec.Id, k.Rok);
        } catch (const qx::db::DbError&) {
            k.SposobRozliczania = 0;
        }
        k.Liniowy = CzyUdzialowiecLiniowy(c, k.Rok);
    }
    return k;
}

TFilterNode* TFCDETypDeklaracji::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    wynik.Where = u'(' + QStringLiteral("Typ=") + wynik.Wartosc(wartosc) + u')';
    return dziadek(wezel);
}

void TFCDETypDeklaracji::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const TWartoscFiltru& w : TypyDeklaracjiFiltru(Kontekst(), true))
        DodajWezel(grupa, w.Podpis, w.Kod, 0);
}

void TFCDETypDeklaracji::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const TWartoscFiltru& w : TypyDeklaracjiFiltru(Kontekst(), false))
        dialog.DodajWartosc(linia, w.Podpis, w.Kod);
}

TFCListaDeklaracji::TFCListaDeklaracji(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu,
                                       FunkcjaWartosci wartosci, FunkcjaWarunku warunek)
    : TFilterComponent(wlasciciel), Wartosci(wartosci), warunek_(warunek)
{
    Nazwa = nazwa;
    IdKomponentu = idKomponentu;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCListaDeklaracji::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    warunek_(wartosc, wynik);
    return dziadek(wezel);
}

void TFCListaDeklaracji::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const TWartoscFiltru& w : Wartosci(true))
        DodajWezel(grupa, w.Podpis, w.Kod, 0);
}

void TFCListaDeklaracji::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const TWartoscFiltru& w : Wartosci(false))
        dialog.DodajWartosc(linia, w.Podpis, w.Kod);
}

static QList<TWartoscFiltru> wartosciTFCStanWzgledemUS(bool)
{
    return {{QStringLiteral("Wszystkie"), -1},
            {QStringLiteral("Do wysłania do US"), 1},
            {QStringLiteral("Pozostałe"), 0}};
}

static void warunekTFCStanWzgledemUS(int wartosc, SQLInfo& wynik)
{
    if (wartosc == -1)
        wynik.Where.clear();
    else if (wartosc == 0 || wartosc == 1)
        wynik.Where = kod(QStringLiteral("COALESCE(WLASCIWA,0)"), wartosc, wynik);
}

TFCStanWzgledemUS::TFCStanWzgledemUS(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Stan deklaracji"), 402, wartosciTFCStanWzgledemUS, warunekTFCStanWzgledemUS)
{
}

static QList<TWartoscFiltru> wartosciTFCDEDeklaracja(bool)
{
    QList<TWartoscFiltru> w{{QStringLiteral("Nie dotyczy"), 0},
                            {QStringLiteral("Robocze"), 900},
                            {QStringLiteral("Gotowe do podpisania"), 901},
                            {QStringLiteral("Nie utworzono"), 902},
                            {QStringLiteral("Gotowa do wysyłania"), 903},
                            {QStringLiteral("Problemy z połączeniem"), 950},
                            {QStringLiteral("Problemy przy wysyłaniu deklaracji"), 951},
                            {QStringLiteral("Problemy przy pobieraniu UPO"), 952},
                            {QStringLiteral("Wysłane"), 999}};
    for (const WezelStatusu& s : drzewoStatusow())
        if (s.kod >= 100 && s.kod < 900 && s.kod % 100 != 99)
            w.append({QString::fromUtf8(s.podpis), s.kod});
    return w;
}

void TFCDEDeklaracja::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    QHash<int, TFilterNode*> wezly;
    for (const WezelStatusu& s : drzewoStatusow())
        wezly.insert(s.kod, DodajWezel(s.rodzic < 0 ? grupa : wezly.value(s.rodzic), QString::fromUtf8(s.podpis),
                                       s.kod, 0));
}

static void warunekTFCDEDeklaracja(int wartosc, SQLInfo& wynik)
{
    if (!wezelStatusu(wartosc))
        return;
    const QString s = QStringLiteral("COALESCE(Status_KOD,0)");
    const auto miedzy = [&](int od, int do_) {
        return u'(' + s + QStringLiteral(" between ") + wynik.Wartosc(od) + QStringLiteral(" and ")
               + wynik.Wartosc(do_) + u')';
    };
    switch (wartosc) {
    case 1: wynik.Where = u'(' + s + QStringLiteral(" >= ") + wynik.Wartosc(100) + u')'; break;
    case 950: wynik.Where = miedzy(950, 960); break;
    case 951:
    case 952:
        wynik.Where = u'(' + s + QStringLiteral(" in (951,950) and COALESCE(UID,'') ")
                      + (wartosc == 951 ? QStringLiteral("= ''") : QStringLiteral("<> ''")) + u')';
        break;
    case 999: wynik.Where = miedzy(100, 899); break;
    case 199:
    case 299:
    case 399:
    case 499: wynik.Where = miedzy(wartosc - 99, wartosc); break;
    default: wynik.Where = kod(s, wartosc, wynik); break;
    }
}

TFCDEDeklaracja::TFCDEDeklaracja(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Status e-deklaracji"), 403, wartosciTFCDEDeklaracja, warunekTFCDEDeklaracja)
{
}

static QList<TWartoscFiltru> wartosciTFCDEDSerwerDocelowy(bool)
{
    return {{QStringLiteral("Testowy"), 1}, {QStringLiteral("Ministerstwa Finansów (d. \"produkcyjny\")"), 2}};
}

static void warunekTFCDEDSerwerDocelowy(int wartosc, SQLInfo& wynik)
{
    if (wartosc == 1 || wartosc == 2)
        wynik.Where = QStringLiteral("(Serwer_ED = ") + wynik.Wartosc(wartosc == 1 ? QStringLiteral("T") : QStringLiteral("P"))
                      + u')';
}

TFCDEDSerwerDocelowy::TFCDEDSerwerDocelowy(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Serwer docelowy e-deklaracji"), 408, wartosciTFCDEDSerwerDocelowy, warunekTFCDEDSerwerDocelowy)
{
}

static QList<TWartoscFiltru> wartosciTFCDTerminEDeklaracji(bool drzewo)
{
    return {{QStringLiteral("Bez wskazanej daty"), 0},
            {drzewo ? QStringLiteral("Zaległe ") : QStringLiteral("Zaległe"), 1},
            {QStringLiteral("Na dziś"), 2},
            {QStringLiteral("Przyszłe"), 3}};
}

static void warunekTFCDTerminEDeklaracji(int wartosc, SQLInfo& wynik)
{
    if (wartosc < 0 || wartosc > 3)
        return;
    const QString d = QStringLiteral("DataPlanowegoWyslania");
    const QString gotowe = QStringLiteral(" and Status_Kod in (901,903))");
    // The database's day zero, 1900-01-01, is stored by older versions for
    // "no date".
    const auto zero = [&] { return wynik.Wartosc(QDate(1900, 1, 1)); };
    switch (wartosc) {
    case 0: wynik.Where = QStringLiteral("((") + d + QStringLiteral(" is null or ") + d + QStringLiteral(" <= ") + zero() + u')' + gotowe; break;
    case 1:
        wynik.Where = u'(' + d + QStringLiteral(" < ") + wynik.Wartosc(DzisiajWarunkow()) + QStringLiteral(" and ") + d
                      + QStringLiteral(" > ") + zero() + gotowe;
        break;
    case 2: wynik.Where = u'(' + d + QStringLiteral(" = ") + wynik.Wartosc(DzisiajWarunkow()) + gotowe; break;
    default: wynik.Where = u'(' + d + QStringLiteral(" > ") + wynik.Wartosc(DzisiajWarunkow()) + gotowe; break;
    }
}

TFCDTerminEDeklaracji::TFCDTerminEDeklaracji(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Gotowe, z terminem wysłania : "), 409, wartosciTFCDTerminEDeklaracji, warunekTFCDTerminEDeklaracji)
{
}

static QList<TWartoscFiltru> wartosciTFCPodpisujacy(bool)
{
    QList<TWartoscFiltru> w;
    if (!DataM)
        return w;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = DataM->EditConnection.Physical().exec(QStringLiteral(
            "select 0 AS ID, 'nie przypisano' AS Nazwa union all select ID, Nazwa from RV_UZYTKOWNIK where ID in "
            "(select distinct COALESCE(ID_PODPISUJACEGO,0) from RV_DEKLARACJA) order by 1"));
        for (; !r.eof(); r.next())
            w.append({r.value(1).toString(), r.value(0).toInt()});
    } catch (const qx::db::DbError&) {
        w.clear();
    }
    return w;
}

static void warunekTFCPodpisujacy(int wartosc, SQLInfo& wynik)
{
    wynik.Where = kod(QStringLiteral("COALESCE(ID_Podpisujacego,0)"), wartosc, wynik);
}

TFCPodpisujacy::TFCPodpisujacy(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Osoba podpisująca"), 412, wartosciTFCPodpisujacy, warunekTFCPodpisujacy)
{
}

static QList<TWartoscFiltru> wartosciTFTrybDeklaracji(bool)
{
    return {{QStringLiteral("Tradycyjna"), 1}, {QStringLiteral("Elektroniczna"), 2}};
}

static void warunekTFTrybDeklaracji(int wartosc, SQLInfo& wynik)
{
    if (wartosc == 1)
        wynik.Where = QStringLiteral("(Status_KOD in (0,800,801,803,899))");
    else if (wartosc == 2)
        wynik.Where = QStringLiteral("(Status_KOD not in (0,800,801,803,899))");
}

TFTrybDeklaracji::TFTrybDeklaracji(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Tryb deklaracji"), 712, wartosciTFTrybDeklaracji, warunekTFTrybDeklaracji)
{
}

static QList<TWartoscFiltru> wartosciTFCDTDeklaracja(bool drzewo)
{
    return {{QStringLiteral("Nie dotyczy"), 0},
            {QStringLiteral("Robocze"), 800},
            {drzewo ? QStringLiteral("Gotowa do zatwierdzenia") : QStringLiteral("Gotowe do zatwierdzenia"), 801},
            {QStringLiteral("Zatwierdzona"), 803},
            {QStringLiteral("Wysłana"), 899}};
}

static void warunekTFCDTDeklaracja(int wartosc, SQLInfo& wynik)
{
    if (wartosc == 0 || wartosc == 800 || wartosc == 801 || wartosc == 803 || wartosc == 899)
        wynik.Where = kod(QStringLiteral("COALESCE(Status_KOD,0)"), wartosc, wynik);
}

TFCDTDeklaracja::TFCDTDeklaracja(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Status deklaracji tradycyjnej"), 713, wartosciTFCDTDeklaracja, warunekTFCDTDeklaracja)
{
}

static QList<TWartoscFiltru> wartosciTFGotoweNaPortalKlienta(bool)
{
    return {{QStringLiteral("Możliwe"), 1}, {QStringLiteral("Niemożliwe"), 2}};
}

static void warunekTFGotoweNaPortalKlienta(int wartosc, SQLInfo& wynik)
{
    // Bracketed whole: its "or" must not reach the list's main filter.
    if (wartosc == 1)
        wynik.Where = QStringLiteral("(Status_KOD in (200,803,899,901,903,999) and COALESCE(Wlasciwa,0) = 1)");
    else if (wartosc == 2)
        wynik.Where = QStringLiteral("(Status_KOD not in (200,803,899,901,903,999) or COALESCE(Wlasciwa,0) = 0)");
}

TFGotoweNaPortalKlienta::TFGotoweNaPortalKlienta(TFilterHost* wlasciciel)
    : TFCListaDeklaracji(wlasciciel, QStringLiteral("Udostępnienie w Portalu Klienta"), 714, wartosciTFGotoweNaPortalKlienta, warunekTFGotoweNaPortalKlienta)
{
}

TFCDEDataDeklaracji::TFCDEDataDeklaracji(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Data");
    IdKomponentu = 108;
    Rodzaj = WarunekData;
    MaWartosci = false;
}

void TFCDEDataDeklaracji::WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik)
{
    const QDate d = KonwertujTekstNaDate(wartosc);
    wynik.Where = u'(' + WyrazenieOkresuDeklaracji().trimmed() + u' ' + Porownanie(operatorSQL) + u' '
                  + wynik.Wartosc(d.isValid() ? QVariant(d) : QVariant()) + u')';
}

} // namespace qx::declarations
