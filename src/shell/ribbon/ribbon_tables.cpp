// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ribbon/ribbon_tables.h"
#include <array>

namespace qx::shell {

namespace {

#include "ribbon_layout.inc"

// Holds the ribbon's fixed data and answers lookups by command id or tab number. The tables in the
// unnamed namespace are constant; the functions below either copy a table once into a vector that
// lives as long as the program, or read one entry and return it as a QString or a number. The text
// lookups answer an unknown number with an empty string, so callers need no range check. In this
// table the position is the command id, so an entry inserted or dropped in the middle shifts every
// later id. An id without a fixed menu item keeps its "" as a placeholder.
const char* const kPozycjeMenu[LiczbaPolecen] = {
    "", "mArchiwizacjaDanych", "mTarnelORTUS", "mBank", "mBlokowanieOkresow",
    "mCoNowego", "mDaneFirmy", "mDaneOsobowe", "mBiuroRachunkowe", "mDeklaracjaB2",
    "mDeklaracjePracownikow", "mDeklaracjeUdzialowca", "mDiagnostykaZapisow", "mPrzelewy", "mDokumentyPowiazane",
    "mDoPrzodu1", "mDowodyWewnetrzne", "mEdeklaracje", "mDaneFirmy", "",
    "mHistoriaZapisow", "mImport2", "mImportZapisow", "", "mInneDzialalnosci",
    "", "mKlasyfikacje", "mKojarzenieZapisow", "mFirmyJednoosobowe", "mKonfiguracjaInterfejs",
    "mKonfiguracjaRejestrowVAT", "mKonfiguracjeDeklaracji", "mKoniecPracyZProgramem", "mKontrahenci", "mKontrola24dPDOF",
    "mKontrolaST24dPDOF", "mZapisy", "mKsiegowanieDetalu", "mListaDniWolnych", "mListaHarmonogramow",
    "mListyPlac", "mNagrywanieSQL", "mNarzedziaZmianGrupowych", "mNotyKorygujce", "",
    "", "", "", "", "",
    "", "", "", "", "",
    "", "", "", "", "",
    "", "", "", "", "",
    "mObliczenieRyczaltu", "mOdliczeniaOdRyczaltu", "mOknaKaskada", "mOknaWPionie", "mOknaWPoziomie",
    "mOProgramie", "", "mParametryAmortyzacjiST", "mParametryKsiegowania", "mZaliczkaNaPodatekOdDokonanychWyplat",
    "mPit4Szczegoly", "mPit8A", "", "mPlanZadan", "mPodstawyZUSUdzialowca",
    "mPodstawyZUSstandardowe", "mPonowneWejscie", "mPracownicy", "mPrzydzielanieFirm", "mPulpitInformacyjny",
    "mRachunkiUmowyZlecenia", "mZdefiniowaneRejestryVAT", "", "mRenumeracja", "mRozliczenieJazd",
    "mRozliczenieZUSFirmy", "mRozliczenieZUSUdzialowca", "mSamochody", "mSkladnikiZestawienSprzedazy", "mSkladnikiFormularzaPIT",
    "mSrodkiTrwale", "mQXPelto", "mStawkiPodatkuDochodowego", "mStawkiZaKilometr", "mStawkiZUSWspolne",
    "mStawkiZUSIndywidualne", "mSwiadczeniaUdzialowca", "", "mSzablonyNumeracjiDokumentow", "mSzczegolyDeklaracjiFirmy",
    "mVAT7Szczegoly", "mPit4Szczegoly", "mSzczegolyDeklaracjiUdzialowca", "mSzukanieDokumentow", "mSzukanieMenu",
    "mUbezpieczeni", "", "mUdzialowcyFirmy", "", "mUlgaNaZleDlugi",
    "mUmowy", "mUrzedy", "mUzytkownicy", "mUzywaneStawkiVAT", "mVAT7",
    "mVAT7Szczegoly", "mVATUE", "mVATUEK", "mQXPeltoPomoc", "mWpisyDoPolaUwag",
    "mWspolczynnikiOdliczeniaVAT", "mWstecz", "mWyborFirmy", "mWyborUdzialowca", "mWyjscie1",
    "mWyjscie2", "mWyposazenie", "mWysylanieSMS", "mZaliczkaNaPodatekDochodowy", "mZaliczkaNaPodatekOdDokonanychWyplat",
    "mZaliczkiNaPodatekZryczaltowany", "mZapisyRozliczenia", "mZdarzeniaGospodarcze", "mZdefiniowaneRejestryVAT", "mZestawienieDochodowWMiesiacach",
    "mZmianaHasla", "mPrzesunMiesiac", "mZmianyZdarzenGospodarczych", "mZnajdzBiuroRachunkowe", "mZrodlaDowodowWewnetrznych",
    "mImportZapisowZXMLa", "mZaksiegowanieZapisowZXMLa",
};

// Indexed by tab number, like the captions below. Tabs 0, 10 and 11 have no classic menu of their
// own, so NazwaMenuZakladki returns an empty string for them.
const char* const kMenuZakladek[LiczbaZakladek] = {
    "", "mFirma", "mPlace", "mZdefiniowaneRejestryVAT", "mKartoteki", "mKonfiguracja",
    "mOsoba", "mNarzedzia", "mHarmonogramy", "mAdministracja", "", "",
};

// The character after & is the tab's access key. The texts hold Polish letters, so this file has
// to stay UTF-8 for PodpisZakladki to decode them properly.
const char* const kPodpisyZakladek[LiczbaZakladek] = {
    "&Start", "&Działalność", "&Płace", "&VAT", "Kar&toteki", "Konfi&guracja",
    "&Osoba", "&Narzędzia", "&Harmonogramy", "&Administracja", "Układ &okien", "Pomo&c",
};

struct Slowa {
    int id;
    const char* slowa;
};

// A sparse list searched by id, so the row order is free. Were an id listed twice, only its first
// row would be found, so further words belong in the existing string, separated by spaces.
const Slowa kSlowaKluczowe[] = {
    {6, "ustawienia firma konfiguracja"},
    {7, "ustawienia udziałowiec konfiguracja"},
    {9, "VAT7 ZPIT4 ZPIT8A VATUE VATUEK NIP1 NIP2 VATR VATZ PIT4R PIT8AR OPL1 NIP3 UPL1"},
    {10, "PIT11 PIT40 ZAP3 NIP3"},
    {11, "PIT28 PIT5 ZPIT5L PIT36 PIT36L UPL1 OPL1 NIP3"},
    {29, "ustawienia konfiguracja monitoring"},
    {36, "faktura faktura VAT"},
    {89, "samochód samochody"},
    {103, "renumeracja"},
    {136, "rozrachunki"},
    {138, "rejestr faktura VAT"},
};

// The three lists sort command ids by context for KontekstPolecenia. No id stands in two of them,
// which keeps the result independent of the order in which they are searched.
const int kProgramu[] = {0,  1,  2,  5,   8,   12,  15,  17,  20,  29,  32,  34,
                         35, 42, 67, 68,  69,  70,  78,  81,  83,  84,  96,  97,
                         102, 108, 109, 111, 117, 123, 126, 127, 128, 140, 141, 143};
const int kUdzialowca[] = {7, 11, 23, 24, 65, 66, 71, 79, 80, 91, 94, 101, 107, 133, 135, 139};
// These ids must be listed although their context is 0: an id found in none of the lists gets 8,
// not 0.
const int kBezKontekstu[] = {41, 105, 106, 114, 129, 130, 132, 146};

// Taking the array by reference lets the compiler deduce N, so a list can grow without a separate
// length to maintain. The search is linear and does not rely on the ids being sorted.
template <typename T, std::size_t N>
bool zawiera(const T (&tab)[N], int id)
{
    for (int v : tab)
        if (v == id)
            return true;
    return false;
}

} // namespace

const std::vector<OpisGrupy>& GrupyWstazki()
{
    // Copied on the first call only; initialisation of a local static is thread-safe. Later calls
    // return the same vector, so references to it and its elements stay valid while the program
    // runs.
    static const std::vector<OpisGrupy> grupy(std::begin(kGrupy), std::end(kGrupy));
    return grupy;
}

const std::vector<OpisKontrolki>& KontrolkiWstazki()
{
    static const std::vector<OpisKontrolki> kontrolki(std::begin(kKontrolki), std::end(kKontrolki));
    return kontrolki;
}

const std::vector<OpisPozycjiSystemowej>& MenuSystemowe()
{
    // The vector keeps the order written here. Command 109 appears in this menu but has no control
    // in the layout, so looking it up in the model gives null.
    static const std::vector<OpisPozycjiSystemowej> menu{
        {127, "Wybierz &firmę", 104, false},
        {128, "Wybierz &udziałowca", 103, false},
        {140, "&Zmiana hasła", 108, true},
        {109, "Wyszukiwarka &poleceń", 110, false},
        {84, "&Pulpit informacyjny", 109, true},
        {81, "Ponowne &wejście", 2002, false},
        {32, "&Koniec pracy z programem", 2001, true},
    };
    return menu;
}

QString PodpisZakladki(int zakladka)
{
    if (zakladka < 0 || zakladka >= LiczbaZakladek)
        return {};
    return QString::fromUtf8(kPodpisyZakladek[zakladka]);
}

// For 138 this gives "rejestr faktura VAT"; for an id without a row, such as 0, the loop runs out
// and the result is empty.
QString SlowaKluczowe(int id)
{
    for (const auto& s : kSlowaKluczowe)
        if (s.id == id)
            return QString::fromUtf8(s.slowa);
    return {};
}

const std::vector<OpisSkrotu>& SkrotyDomyslne()
{
    // Each row is command id, caption, Windows key code and modifier flags. Key code 0 lists a
    // command without giving it a key. One command may have several rows: 141 is bound with Shift
    // and again with Ctrl.
    static const std::vector<OpisSkrotu> skroty{
        {123, {}, 112, 0},
        {141, {}, 119, ModShift},
        {126, {}, 122, ModShift},
        {15, {}, 123, ModShift},
        {141, {}, 91, ModCtrl},
        {108, {}, 70, ModCtrl | ModShift},
        {109, {}, 32, ModCtrl},
        {127, {}, 0, 0},
        {128, {}, 0, 0},
        {140, {}, 0, 0},
        {81, {}, 0, 0},
        // No Esc: in a list window it closes the list, and Esc, Enter must
        // never end the program.
        {32, QStringLiteral("&Koniec pracy z programem"), 0, 0},
    };
    return skroty;
}

// An empty result means either an id outside the table or one whose entry is "", such as 23;
// isEmpty() covers both cases. The names are plain ASCII, so Latin-1 decoding is enough.
QString NazwaPozycjiMenu(int id)
{
    if (id < 0 || id >= LiczbaPolecen)
        return {};
    return QString::fromLatin1(kPozycjeMenu[id]);
}

QString NazwaMenuZakladki(int zakladka)
{
    if (zakladka < 0 || zakladka >= LiczbaZakladek)
        return {};
    return QString::fromLatin1(kMenuZakladek[zakladka]);
}

// There is no range check: an id outside the table is in none of the lists and gets 8, just like
// an ordinary unlisted command such as 36.
int KontekstPolecenia(int id)
{
    if (zawiera(kProgramu, id))
        return 2;
    if (zawiera(kUdzialowca, id))
        return 4;
    if (zawiera(kBezKontekstu, id))
        return 0;
    return 8;
}

QString ParametrStanu(bool widoczna, bool dostepna)
{
    // Visibility comes first, then availability: hidden but enabled gives "HE", visible but
    // disabled "VD". The order matters to whoever reads the parameter by position.
    return QString(widoczna ? u'V' : u'H') + QString(dostepna ? u'E' : u'D');
}

QString ZnacznikPaskaKomunikatu(const QString& tytul, const QString& tekst, int obraz)
{
    // The image goes in as its decimal number, so 6000 becomes Source="6000". Title and text are
    // inserted unchanged, which lets a message carry its own markup such as Bold. The uneven
    // spacing around the equals signs is part of the string that the tests compare exactly.
    return QStringLiteral("<StackPanel Background = \"Yellow\" Orientation=\"Horizontal\"> <Image Source=\"")
        + QString::number(obraz)
        + QStringLiteral("\"/> <TextBlock Padding=\"3, 0, 0, 0\" VerticalAlignment=\"Center\"><Bold>") + tytul
        + QStringLiteral("</Bold></TextBlock> <TextBlock Padding=\"20, 0, 50, 0\" VerticalAlignment=\"Center\" "
                         "TextWrapping = \"Wrap\" MaxWidth = \"1000\">")
        + tekst + QStringLiteral("</TextBlock></StackPanel>");
}

} // namespace qx::shell
