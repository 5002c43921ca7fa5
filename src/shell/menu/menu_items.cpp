// SPDX-License-Identifier: GPL-3.0-or-later
// The menu tree: top menus in bar order, then their items in menu order.
#include "shell/menu/menu_items.h"

#include "handlers.h"
#include "shell/ribbon/ribbon_tables.h"

#include <QHash>
#include <cstring>

namespace qx {

namespace {

using P = TPozycjaMenu;
namespace h = qx::menu;

P menu(const char* nazwa, const char* tytul, const char* rodzic = "")
{
    P p;
    p.RodzajPozycji = P::Menu;
    p.Nazwa = nazwa;
    p.Tytul = tytul;
    p.Rodzic = rodzic;
    return p;
}

P sep(const char* nazwa, const char* rodzic)
{
    P p;
    p.RodzajPozycji = P::Separator;
    p.Nazwa = nazwa;
    p.Rodzic = rodzic;
    return p;
}

// "list N": the type's base right is checked by the list opening itself.
P lista(const char* nazwa, const char* tytul, const char* rodzic, int typ, const char* prawo = "",
        int kontekst = 0)
{
    P p;
    p.Nazwa = nazwa;
    p.Tytul = tytul;
    p.Rodzic = rodzic;
    p.Lista = typ;
    p.Prawo = prawo;
    p.Kontekst = kontekst;
    return p;
}

P akcja(const char* nazwa, const char* tytul, const char* rodzic, ObslugaPozycji obsluga,
        const char* prawo = "", int argument = 0)
{
    P p;
    p.Nazwa = nazwa;
    p.Tytul = tytul;
    p.Rodzic = rodzic;
    p.Obsluga = obsluga;
    p.Prawo = prawo;
    p.Argument = argument;
    return p;
}

P zParametrem(P p, const char* parametr)
{
    p.Parametr = parametr;
    return p;
}

P zLista(P p, int typ)
{
    p.Lista = typ;
    return p;
}

P zObsluga(P p, const char* nazwaObslugi)
{
    p.NazwaObslugi = nazwaObslugi;
    return p;
}

std::vector<P> zbuduj()
{
    std::vector<P> m = {
        menu("mQXPelto", "QX-PeLtO"),
        menu("mFirma", "Działalność"),
        menu("mUdzialowcyFirmy", "Udziałowcy"),
        menu("mPlace", "Płace"),
        menu("mZdefiniowaneRejestryVAT", "VAT"),
        menu("mKartoteki", "Kartoteki"),
        menu("mKonfiguracja", "Konfiguracja"),
        menu("mOsoba", "Osoba"),
        menu("mInneDzialalnosci", "Inne działalności"),
        menu("mAdministracja", "Administracja"),
        menu("mNarzedzia", "Narzędzia"),
        menu("mHarmonogramy", "Harmonogramy"),
        menu("mOkna", "Okno"),
        menu("mPomoc", "Pomoc"),
        menu("mHN", "HN"),

        akcja("mPulpitInformacyjny", "Pulpit informacyjny", "mQXPelto", h::PulpitInformacyjny),
        akcja("mWyborFirmy", "Wybierz &firmę..", "mQXPelto", h::WyborFirmy),
        akcja("mWyborUdzialowca", "Wybierz &udziałowca..", "mQXPelto", h::WyborUdzialowca),
        akcja("mZmianaHasla", "Zmiana &hasła", "mQXPelto", h::Funkcja),
        akcja("mPonowneWejscie", "&Ponowne wejście", "mQXPelto", h::PonowneWejscie),
        akcja("mSzukanieMenu", "Wyszukiwarka poleceń", "mQXPelto", h::Funkcja),
        zObsluga(akcja("mDoPrzodu3", "-> Do przodu", "mQXPelto", h::DoPrzodu), "mDoPrzodu1Click"),
        akcja("mKoniecPracyZProgramem", "&Koniec pracy z programem", "mQXPelto", h::KoniecPracy),

        akcja("mZapisy", "Księga", "mFirma", h::Zapisy),
        lista("mSkladnikiZestawienSprzedazy", "Składniki zestawień sprzedaży", "mFirma", 95),
        lista("mNotyKorygujce", "Noty korygujące", "mFirma", 96),
        akcja("mKsiegowanieDetalu", "Księgowanie detalu", "mFirma", h::Funkcja, "RV.Fm.Op.KsDet"),
        lista("mZapisyRozliczenia", "Zapisy - rozliczenia", "mFirma", 112),
        lista("mDowodyWewnetrzne", "Dowody wewnętrzne", "mFirma", 23),
        lista("mRemanenty", "Remanenty", "mFirma", 9),
        lista("mSrodkiTrwale", "Ewidencja środków trwałych", "mFirma", 31),
        lista("mWyposazenie", "Wyposażenie", "mFirma", 59),
        lista("mRozliczenieJazd", "Rozliczenie jazd", "mFirma", 19, "", 1),
        lista("mPrzelewy", "Dokumenty finansowe", "mFirma", 36),
        zObsluga(lista("mDeklaracjaB2", "Deklaracje, formularze, zgłoszenia NIP", "mFirma", 30),
                 "mDeklaracjeUdzialowcaClick"),
        menu("mSzczegolyDeklaracjiFirmy", "Przegląd szczegółów deklaracji", "mFirma"),
        zLista(zParametrem(akcja("mVAT7Szczegoly", "VAT-7, VAT-7K", "mSzczegolyDeklaracjiFirmy",
                                 h::ParametrILista, "RV.Fm.Op.RejVAT.VAT7", 3),
                           "TypDeklaracji"),
               92),
        zLista(zParametrem(akcja("mPit4Szczegoly", "ZPIT-4", "mSzczegolyDeklaracjiFirmy", h::ParametrILista,
                                 "RV.Fm.Op.Plac.PIT", 4),
                           "TypDeklaracji"),
               90),
        akcja("mDaneFirmy", "Dane firmy", "mFirma", h::DaneFirmy),
        akcja("mZmianaFirmy", "Zmiana firmy...", "mFirma", h::WyborFirmy),
        akcja("mPrzesunMiesiac", "&Przesuń miesiąc", "mFirma", h::PrzesunMiesiac),
        akcja("Aktualnymiesic1", "Aktualny miesiąc", "mFirma", h::AktualnyMiesiac),
        akcja("mWstecz", "<- Wstecz", "mFirma", h::Wstecz),
        akcja("mDoPrzodu1", "-> Do przodu", "mFirma", h::DoPrzodu),
        akcja("mWyjscie1", "Wyjście", "mFirma", h::Wyjscie),

        sep("fSep", "mUdzialowcyFirmy"),
        zObsluga(akcja("fWybierz2", "Wybierz..", "mUdzialowcyFirmy", h::WyborUdzialowca),
                 "mWyborUdzialowcaClick"),

        lista("mPracownicy", "Pracownicy", "mPlace", 45),
        lista("mListyPlac", "Listy płac", "mPlace", 47),
        lista("mUmowy", "Umowy zlecenia i o dzieło", "mPlace", 49),
        lista("mRachunkiUmowyZlecenia", "Przegląd rachunków umów zlecenia i o dzieło", "mPlace", 121),
        zLista(zParametrem(akcja("mDeklaracjePracownikow", "Przegląd deklaracji pracowników", "mPlace",
                                 h::ParametrILista, "", 1),
                           "DeklaracjePracownikow"),
               99),
        akcja("mZaliczkaNaPodatekOdDokonanychWyplat", "Zaliczka na podatek od dokonanych wypłat",
              "mPlace", h::Deklaracja, "RV.Fm.Op.Plac.PIT", 4),
        akcja("mPit8A", "PIT-8A za aktualny miesiąc", "mPlace", h::Deklaracja, "RV.Fm.Op.Plac.PIT", 5),
        akcja("mRozliczenieZUSFirmy", "Rozliczenie ZUS", "mPlace", h::Funkcja),
        akcja("mUbezpieczeni", "Ubezpieczeni", "mPlace", h::Funkcja, "RV.Fm.Op.Plac.Ubezp"),

        sep("vSep", "mZdefiniowaneRejestryVAT"),
        akcja("mVAT7", "VAT-7 za aktualny miesiąc", "mZdefiniowaneRejestryVAT", h::Deklaracja,
              "RV.Fm.Op.RejVAT.VAT7", 3),
        akcja("mVATUE", "VAT-UE za aktualny kwartał", "mZdefiniowaneRejestryVAT", h::VatUE,
              "RV.Fm.Op.RejVAT.VATUE", 10),
        akcja("mVATUEK", "VAT-UEK za aktualny kwartał", "mZdefiniowaneRejestryVAT", h::VatUE,
              "RV.Fm.Op.RejVAT.VATUEK", 13),
        lista("mWspolczynnikiOdliczeniaVAT", "Współczynniki odliczenia VAT", "mZdefiniowaneRejestryVAT", 75),
        akcja("mFirmyJednoosobowe", "Konfiguracja: wiele działalności na jednej deklaracji VAT",
              "mZdefiniowaneRejestryVAT", h::FirmyJednoosobowe, "RV.Fm.Op.RejVAT.FmJednoOs"),
        akcja("mUlgaNaZleDlugi", "Korekta rejestrów ze względu na art 89a ustawy o VAT",
              "mZdefiniowaneRejestryVAT", h::Funkcja),

        lista("mKlasyfikacje", "Klasyfikacje", "mKartoteki", 11),
        lista("mZdarzeniaGospodarcze", "Zdarzenia &gospodarcze", "mKartoteki", 12),
        lista("mZrodlaDowodowWewnetrznych", "Źródła dowodów wewnętrznych", "mKartoteki", 55),
        lista("mWpisyDoPolaUwag", "Predefiniowane wpisy do pól uwag", "mKartoteki", 115),
        lista("mKontrahenci", "&Kontrahenci", "mKartoteki", 4),
        lista("mSamochody", "&Samochody", "mKartoteki", 19),
        lista("mDokumentyPowiazane", "Dokumenty powiązane", "mKartoteki", 83),
        lista("mAdresytypowe", "Adresy typowe", "mKartoteki", 130),
        lista("miPrzejazdyTypowe", "Przejazdy typowe", "mKartoteki", 22),
        lista("mStawkiZaKilometr", "Stawki za kilometr", "mKartoteki", 20),
        lista("mStawkiPodatkuDochodowego", "Stawki podatku dochodowego", "mKartoteki", 105),
        lista("mStawkiZUSWspolne", "Stawki ZUS (wspólne)", "mKartoteki", 53),
        lista("mStawkiZUSIndywidualne", "Stawki ubezp. wypadkowego (dla tej firmy)", "mKartoteki", 65),
        lista("mUrzedy", "Urzędy skarbowe, ZUS, GUS", "mKartoteki", 5, "RV.KartotOg.US"),
        lista("mBank", "&Banki", "mKartoteki", 2),
        lista("mKraj", "Kraje", "mKartoteki", 39),
        lista("mWaluta", "&Waluty", "mKartoteki", 40),
        lista("mParametryAmortyzacjiST", "Parametry amortyzacji środków trwałych", "mKartoteki", 70),
        akcja("mBiuroRachunkowe", "Dane biura rachunkowego", "mKartoteki", h::Edycja, "", 85),

        lista("mKonfiguracjaRejestrowVAT", "Rejestry VAT", "mKonfiguracja", 6),
        akcja("mKonfiguracjaInterfejs", "Interfejs", "mKonfiguracja", h::KonfiguracjaInterfejsu,
              "RV.Konf.Inter"),
        akcja("mParametryKsiegowania", "Parametry księgowania", "mKonfiguracja", h::ParametryKsiegowania,
              "RV.Konf.ParKs", 58),
        akcja("mSzablonyNumeracjiDokumentow", "Szablony numeracji dokumentów", "mKonfiguracja",
              h::UstawieniaFirmy, "RV.Konf.SzablNumDok", 61),
        akcja("mKonfiguracjeDeklaracji", "Konfiguracje deklaracji", "mKonfiguracja", h::Funkcja,
              "RV.Konf.KonfDekl"),
        akcja("mAutorzyDeklaracji", "Autorzy deklaracji", "mKonfiguracja", h::Funkcja, "RV.Konf.KonfDekl"),

        akcja("mSkladnikiFormularzaPIT", "Składniki formularza zaliczki na podatek dochodowy", "mOsoba",
              h::RejestrUdzialowca, "RV.Ud.Op.PIT5"),
        akcja("mZaliczkaNaPodatekDochodowy", "Zaliczka na podatek dochodowy wg zasad ogólnych", "mOsoba",
              h::ZaliczkaNaPodatek, "RV.Ud.Op.PIT5Mc"),
        lista("mDeklaracjeUdzialowca", "Deklaracje, formularze, zgłoszenia NIP", "mOsoba", 30),
        akcja("mSzczegolyDeklaracjiUdzialowca", "Szczegóły deklaracji podatku dochodowego", "mOsoba",
              h::SzczegolyDeklaracjiUdzialowca, "RV.Ud.Op.PIT5Mc"),
        lista("mPodstawyZUSstandardowe", "Podstawy ZUS (standardowe)", "mOsoba", 66, "RV.Ud.Op.ZUSStd"),
        lista("mPodstawyZUSUdzialowca", "Podstawy ZUS (tylko tego udziałowca)", "mOsoba", 66,
              "RV.Ud.Op.PodstZUSUd", KontekstBiezacegoUdzialowca),
        lista("mSwiadczeniaUdzialowca", "Świadczenia", "mOsoba", 67, "", KontekstBiezacegoUdzialowca),
        akcja("mRozliczenieZUSUdzialowca", "Rozliczenie ZUS", "mOsoba", h::Funkcja),
        lista("mUDokumentypowiazane", "Dokumenty powiązane", "mOsoba", 83),
        akcja("mOdliczeniaOdRyczaltu", "Odliczenia od podatku zryczałtowanego", "mOsoba",
              h::RejestrUdzialowca, "RV.Ud.Op.PIT5"),
        akcja("mObliczenieRyczaltu", "Obliczenie podatku zryczałtowanego", "mOsoba", h::Funkcja,
              "RV.Ud.Op.ObliczPodZrycz"),
        lista("mZaliczkiNaPodatekZryczaltowany", "Zaliczki na podatek dochodowy wg ryczałtu", "mOsoba", 74),
        sep("N20", "mOsoba"),
        akcja("mZestawienieDochodowWMiesiacach", "Zestawienie dochodów w miesiącach", "mOsoba", h::Funkcja,
              "RV.Ud.Op.RoczStrPrzych"),
        akcja("mDaneOsobowe", "Dane osobowe", "mOsoba", h::DaneOsobowe),
        zObsluga(akcja("Zmianaosoby1", "Zmiana osoby..", "mOsoba", h::WyborUdzialowca),
                 "mWyborUdzialowcaClick"),
        zObsluga(akcja("Przesumiesic1", "&Przesuń miesiąc", "mOsoba", h::PrzesunMiesiac),
                 "mPrzesunMiesiacClick"),
        zObsluga(akcja("Aktualnymiesic2", "Aktualny miesiąc", "mOsoba", h::AktualnyMiesiac),
                 "Aktualnymiesic1Click"),
        zObsluga(akcja("mDoTylu2", "<- Wstecz", "mOsoba", h::Wstecz), "mWsteczClick"),
        zObsluga(akcja("mDoPrzodu2", "-> Do przodu", "mOsoba", h::DoPrzodu), "mDoPrzodu1Click"),
        akcja("mWyjscie2", "Wyjście", "mOsoba", h::Wyjscie),

        sep("fSer", "mInneDzialalnosci"),
        zObsluga(akcja("oWybierz1", "Wybierz...", "mInneDzialalnosci", h::WyborFirmy), "mWyborFirmyClick"),

        akcja("mRenumeracja", "Renumeracja", "mAdministracja", h::UstawieniaFirmy, "RV.Admin.Renum", 908),
        akcja("mBlokowanieOkresow", "Blokowanie okresów", "mAdministracja", h::BlokowanieOkresow,
              "RV.Narz.BlokOkres"),
        lista("mHistoriaZapisow", "Historia zapisów", "mAdministracja", 93, "RV.Admin.HistZapis"),
        lista("mSzukanieDokumentow", "Wyszukiwanie dokumentów", "mAdministracja", 138, "RV.Admin.HistZapis"),
        akcja("mUzytkownicy", "Użytkownicy", "mAdministracja", h::Funkcja),
        lista("mPrzydzielanieFirm", "Przydzielanie firm", "mAdministracja", 104, "RV.Fm.Przydz"),
        zParametrem(akcja("mImportZapisow", "Import zapisów z pliku", "mAdministracja", h::ProgramZewnetrzny,
                          "RV.Admin.ImpZapisPlik"),
                    "Zolvar.exe"),
        akcja("mImport2", "Import zapisów online", "mAdministracja", h::UstawieniaFirmy,
              "RV.Admin.ImpZapisOnLine", 62),
        akcja("ImportzapiswzQXRulen1", "Import zapisów z QX-Rulen", "mAdministracja", h::Funkcja),
        zParametrem(akcja("mKojarzenieZapisow", "Kojarzenie zapisów...", "mAdministracja",
                          h::ProgramZewnetrzny, "RV.Admin.KojarzZapis"),
                    "Morvel.exe"),
        akcja("mEdeklaracje", "E-deklaracje", "mAdministracja", h::Edeklaracje, "RV.Admin.Edekl"),
        akcja("mWysylanieSMS", "Wysyłanie SMS", "mAdministracja", h::Funkcja, "RV.Admin.WyslijSMS"),
        zParametrem(akcja("mImportZapisowZXMLa", "Import zapisów z pliku XML", "mAdministracja",
                          h::ProgramZewnetrzny, "RV.Admin.ImpZapisPlik"),
                    "Dovrask/Krenio.exe"),
        zParametrem(akcja("mZaksiegowanieZapisowZXMLa", "Zaksięgowanie danych z pliku XML", "mAdministracja",
                          h::ProgramZewnetrzny, "RV.Admin.ImpZapisPlik"),
                    "Dovrask/Dovrask.exe"),

        akcja("mArchiwizacjaDanych", "Archiwizacja danych, zarządzanie archiwami i przesyłanie baz",
              "mNarzedzia", h::Archiwizacja, "RV.Narz.Archiw"),
        menu("mNarzedziaZmianGrupowych", "Narzędzia zmian grupowych", "mNarzedzia"),
        lista("mZmianyZdarzenGospodarczych", "Zdarzenia gospodarcze", "mNarzedziaZmianGrupowych", 134,
              "RV.Narz.ZmianaStVATWZdarz"),
        akcja("mKontrola24dPDOF", "Kontrola zapisów z uwagi na art. 24d PDOF (wszystkie firmy)",
              "mNarzedziaZmianGrupowych", h::Funkcja),
        akcja("mKontrolaST24dPDOF", "Diagnostyka środków trwałych z uwagi na art. 24d PDOF",
              "mNarzedziaZmianGrupowych", h::Funkcja),
        akcja("mDiagnostykaZapisow", "Diagnostyka zapisów", "mNarzedzia", h::Funkcja),
        akcja("mNagrywanieSQL", "Śledzenie SQL", "mNarzedzia", h::NagrywanieSQL),
        akcja("AnalizaOLAP1", "Wielowymiarowa Analiza Danych (OLAP) - tworzenie pliku", "mNarzedzia", h::Funkcja,
              "RV.Narz.OLAP"),

        lista("mListaHarmonogramow", "Lista harmonogramów", "mHarmonogramy", 80),
        lista("mListaDniWolnych", "Dni wolne", "mHarmonogramy", 79),
        akcja("mPlanZadan", "Plan zadań", "mHarmonogramy", h::Funkcja),
        akcja("Szablony1", "Szablony", "mHarmonogramy", h::Funkcja, "RV.Konf.KonfDekl"),

        akcja("mOknaWPoziomie", "Sąsiadująco w poziomie", "mOkna", h::Okna, "", 0),
        akcja("mOknaWPionie", "Sąsiadująco w pionie", "mOkna", h::Okna, "", 1),
        akcja("mOknaKaskada", "Kaskada", "mOkna", h::Okna, "", 2),

        akcja("mQXPeltoPomoc", "QX-PeLtO - Pomoc", "mPomoc", h::Pomoc),
        akcja("mCoNowego", "Co nowego w programie", "mPomoc", h::Funkcja),
        zObsluga(akcja("Pulpitinformacyjny1", "Pulpit informacyjny", "mPomoc", h::PulpitInformacyjny),
                 "mPulpitInformacyjnyClick"),
        akcja("mOProgramie", "O programie..", "mPomoc", h::Funkcja),
        akcja("mZnajdzBiuroRachunkowe", "Znajdź biuro rachunkowe", "mPomoc", h::LinkPulpitu, "", 3),
        akcja("mTarnelORTUS", "TARNEL Ortus", "mPomoc", h::LinkPulpitu, "", 2),

        akcja("Unzip1", "Unzip", "mHN", h::Funkcja),
        akcja("mSDialog", "Dialog", "mHN", h::Funkcja),
        akcja("mGenerujSkryptSrcKomunikatow", "Skrypt źródła komunikatów", "mHN", h::Funkcja),
    };

    struct Obrazek {
        const char* nazwa;
        int indeks;
    };
    static constexpr Obrazek obrazki[] = {
        {"mZapisy", 3}, {"mZapisyRozliczenia", 28}, {"mDowodyWewnetrzne", 16}, {"mSrodkiTrwale", 17},
        {"mWyposazenie", 17}, {"mRozliczenieJazd", 15}, {"mPrzelewy", 23}, {"mDeklaracjaB2", 29},
        {"mDaneFirmy", 9}, {"mZmianaFirmy", 10}, {"mWstecz", 0}, {"mDoPrzodu1", 1}, {"fWybierz2", 11},
        {"mPracownicy", 25}, {"mListyPlac", 27}, {"mUmowy", 26}, {"mZdefiniowaneRejestryVAT", 6},
        {"mVAT7", 22}, {"mKlasyfikacje", 14}, {"mZdarzeniaGospodarcze", 13}, {"mKontrahenci", 4},
        {"mSamochody", 15}, {"mStawkiZaKilometr", 16}, {"mUrzedy", 12}, {"mKonfiguracjaRejestrowVAT", 6},
        {"mZaliczkaNaPodatekDochodowy", 19}, {"mObliczenieRyczaltu", 25}, {"mDaneOsobowe", 21},
        {"Zmianaosoby1", 10}, {"oWybierz1", 11}, {"mTarnelORTUS", 26},
    };
    struct Skrot {
        const char* nazwa;
        const char* klawisze;
    };
    static constexpr Skrot skroty[] = {
        {"Aktualnymiesic1", "Shift+F8"}, {"Aktualnymiesic2", "Shift+F8"}, {"mWstecz", "Shift+F11"},
        {"mDoTylu2", "Shift+F11"}, {"mDoPrzodu1", "Shift+F12"}, {"mDoPrzodu2", "Shift+F12"},
        {"mDoPrzodu3", "Shift+F12"}, {"mPrzesunMiesiac", "Ctrl+Super_L"}, {"mQXPeltoPomoc", "F1"},
    };
    QHash<QString, P*> poNazwie;
    for (P& p : m)
        poNazwie.insert(p.NazwaQ(), &p);
    for (const Obrazek& o : obrazki)
        poNazwie.value(QString::fromLatin1(o.nazwa))->Obrazek = o.indeks;
    for (const Skrot& s : skroty)
        poNazwie.value(QString::fromLatin1(s.nazwa))->Skrot = s.klawisze;
    for (int id = LiczbaPolecen - 1; id >= 0; --id)
        if (const QString nazwa = shell::NazwaPozycjiMenu(id); !nazwa.isEmpty())
            if (P* p = poNazwie.value(nazwa))
                p->IdPolecenia = id;
    return m;
}

} // namespace

QString TPozycjaMenu::Handler() const
{
    return NazwaObslugi[0] != '\0' ? QString::fromLatin1(NazwaObslugi)
                                   : NazwaQ() + QStringLiteral("Click");
}

const std::vector<TPozycjaMenu>& PozycjeMenu()
{
    static const std::vector<TPozycjaMenu> pozycje = zbuduj();
    return pozycje;
}

const TPozycjaMenu* ZnajdzPozycjeMenu(const QString& nazwa)
{
    for (const TPozycjaMenu& p : PozycjeMenu())
        if (nazwa == QLatin1String(p.Nazwa))
            return &p;
    return nullptr;
}

} // namespace qx
