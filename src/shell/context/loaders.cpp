// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the current firm and owner into the session records.
#include "shell/context/context_switch.h"
#include "shell/context/context_services.h"
#include "shell/context/working_period.h"

#include "core/data/data_module.h"
#include "core/common/currency.h"
#include "core/data/row_binding.h"
#include "core/lookups/addresses.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "platform/db/error.h"

namespace qx {

namespace {

using qx::db::Params;

TCommand* polecenie()
{
    return DataM ? &DataM->EditCommand : nullptr;
}

// "D" binds NULL as 1900-01-01; the session records keep an unset date null.
QDate bezZera(const QDate& d)
{
    return d == QDate(1900, 1, 1) ? QDate() : d;
}

template <class... T>
bool wczytaj(const QString& sql, const QVariantList& parametry, const QString& litery, T*... zmienne)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return SelectInto(polecenie(), sql, Params(parametry), litery, zmienne...) != nullptr;
    } catch (const qx::db::DbError&) {
        return false;   // a failed read counts as a missing row
    }
}

const QString TekstHistoriiFirmy = QStringLiteral(
    "Program QX-PeLtO uzupełnił automatycznie tabelę zawierającą historię rodzajów "
    "działalności bieżącej firmy. Tabela ta została wypełniona na podstawie informacji istniejących "
    "w bazie, ale BEZWZGLĘDNIE wymaga weryfikacji PRZED modyfikacjami zapisów tak, aby uniknąć "
    "ewentualnych błędów w obliczeniach podatku. \n\nKliknij:\nOK\t-\tżeby przejść do weryfikacji "
    "danych\nAnuluj\t-\tżeby dokonać weryfikacji później");

const QString TekstHistoriiUdzialowca = QStringLiteral(
    " Program QX-PeLtO uzupełnił automatycznie tabelę zawierającą historię sposobów "
    "opodatkowania bieżącego udziałowca. Tabela ta została wypełniona na podstawie informacji "
    "istniejących w bazie, ale BEZWZGLĘDNIE wymaga weryfikacji PRZED modyfikacją zapisów tak, aby "
    "uniknąć ewentualnych błędów w obliczeniach podatku.\n\nKliknij:\nOK\t-\tżeby przejść do "
    "weryfikacji danych\nAnuluj\t-\tżeby dokonać weryfikacji później");

} // namespace

bool HistoriaPotwierdzona(int id, bool firma)
{
    int h = 0;
    if (firma)
        wczytaj(QStringLiteral("SELECT COALESCE(RV_HISTORIA, 0) FROM FIRMA WHERE ID_FIRMY = ?"), {id},
                QStringLiteral("I"), &h);
    else
        wczytaj(QStringLiteral("SELECT COALESCE(HISTORIA, 0) FROM RV_UDZIALOWIEC WHERE ID = ?"), {id},
                QStringLiteral("I"), &h);
    return h != 0;
}

void WczytajStawkiRyczaltu()
{
    // Exact 1/10000 in the table; the working context keeps percents.
    std::array<qint64, 6> s{};
    if (!wczytaj(QStringLiteral("SELECT STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6 "
                                "FROM RV_STAWKA_RYCZALTU WHERE ROK <= ? ORDER BY ROK DESC LIMIT 1"),
                 {int(OkresRoboczy.Rok)}, QStringLiteral("IIIIII"), &s[0], &s[1], &s[2], &s[3], &s[4], &s[5])) {
        PokazKomunikat(QStringLiteral("Nie zdefiniowano stawek ryczałtu dla tego roku !"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
        return;
    }
    for (std::size_t i = 0; i < s.size(); ++i)
        StawkiRyczaltu[i] = Currency::fromRaw(s[i]).toDouble();
}

bool WczytajAktualnaFirme(int n, TKontekstPracy& kontekst, TWidokKontekstu& widok)
{
    QString nazwa, nazwaPelna, katalog, nip;
    QDate miesiac, koniecDzialalnosci;
    int platnik = 0, idRachunku = 0, rca = 0, mp = 0, kwartalny = 0, osoba = 0, ksiega2007 = -1;
    int marza = 0, vatMiesiecznie = 0, auto24d = 0;
    // MP and KWARTALNY_VAT are read and not used.
    if (!wczytaj(QStringLiteral("SELECT NAZWA, NAZWA_PELNA, RV_KDU_PATH, RV_MIESIAC_AKTUALNY, PLATNIK_VAT, "
                                "ID_RACHUNKU, NIP, RV_RCA, MP, KWARTALNY_VAT, RV_OSOBA_FIZYCZNA, RV_KSIEGA_2007, "
                                "RV_DATA_ZAK_DZIAL, RV_SPOSOB_KSIEGOWANIA_MARZY, RV_VAT_DRUKUJ_MIESIECZNIE, "
                                "RV_AUTO24D FROM FIRMA WHERE ID_FIRMY = ?"),
                 {n}, QStringLiteral("AAADIIAIIIINDIII"), &nazwa, &nazwaPelna, &katalog, &miesiac, &platnik,
                 &idRachunku, &nip, &rca, &mp, &kwartalny, &osoba, &ksiega2007, &koniecDzialalnosci, &marza,
                 &vatMiesiecznie, &auto24d))
        return false;
    const int rodzaj = RodzajEwidencji(n, bezZera(miesiac).isValid() ? miesiac.year() : 1900);
    // An unknown firm (0) or no kind of records up to the year (-1).
    if (rodzaj <= 0)
        return false;

    std::array<int, 3> odpowiedzialni{};
    const int zakresy[3] = {6, 1, 2};
    for (int i = 0; i < 3; ++i)
        wczytaj(QStringLiteral("SELECT IDPRACOWNIKA FROM RV_ODPOWIEDZIALNOSC WHERE ZAKRES = ? AND IDFIRMY = ? "
                               "ORDER BY ID"),
                {zakresy[i], n}, QStringLiteral("I"), &odpowiedzialni[i]);

    TAktualnaFirma& f = AktualnaFirma;
    f.Odpowiedzialni = odpowiedzialni;
    f.Nazwa = nazwa;
    f.NazwaPelna = nazwaPelna;
    f.KatalogDokumentow = katalog;
    f.DataZakonczeniaDzialalnosci = bezZera(koniecDzialalnosci);
    UstawOkresRoboczy(miesiac);
    UslugiKontekstu.WczytajAktywnoscVAT.wywolajLubPomin(n);
    f.PlatnikVAT = platnik == 1;
    f.IdRodzaju = rodzaj;
    f.IdRachunku = idRachunku;
    f.NIP = nip;
    f.RCA = rca;
    f.OsobaFizyczna = osoba;
    widok.UstawDostepnosc(QStringLiteral("mFirmyJednoosobowe"), osoba != 0 && f.PlatnikVAT);
    f.Ksiega2007 = ksiega2007;
    f.SposobKsiegowaniaMarzy = marza;
    f.VATDrukujMiesiecznie = vatMiesiecznie;
    f.Auto24D = auto24d;
    f.Id = n;
    PobierzAdresFirmy(OkresRoboczy.KoniecMiesiaca, 0);
    QString bank, numer;
    wczytaj(QStringLiteral("SELECT b.NAZWA, r.NUMER_RACHUNKU FROM RACHUNEK_FIRMY r, BANKI b "
                           "WHERE r.ID_BANKU = b.ID_BANKU AND r.ID_RACHUNKU = ?"),
            {idRachunku}, QStringLiteral("AA"), &bank, &numer);
    f.NazwaBanku = bank;
    f.NumerRachunku = numer;
    if (rodzaj == 3)
        WczytajStawkiRyczaltu();
    int rozliczanie = 0;
    wczytaj(QStringLiteral("SELECT ROZLICZANIE FROM RV_DANE_FIRMY WHERE ID = ?"), {n}, QStringLiteral("I"),
            &rozliczanie);
    f.Rozliczanie = rozliczanie;
    widok.ZaznaczMiesiacIRok(OkresRoboczy.Miesiac, OkresRoboczy.Rok);
    if (!HistoriaPotwierdzona(n, true))
        kontekst.WeryfikujHistorieFirmy =
            PokazKomunikat(TekstHistoriiFirmy, QStringLiteral("Komunikat"), MB_ICONINFORMATION | MB_OKCANCEL) == IDOK;
    AktualnyUzytkownik.OperacjeBezposrednie =
        SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.OperacjeBezposr"), false, 0);
    return true;
}

bool WczytajAktualnegoUdzialowca(int n, TKontekstPracy& kontekst, TWidokKontekstu& widok)
{
    TAktualnyUdzialowiec& u = AktualnyUdzialowiec;
    QDate miesiac;
    int sposob = 0;
    wczytaj(QStringLiteral("SELECT NAZWISKO, IMIE_1, IMIE_2, MIESIAC_AKTUALNY, NIP, RV_KDU_PATH, "
                           "SPOSOB_ROZLICZANIA_PODATKU FROM RV_UDZIALOWIEC WHERE ID = ?"),
            {n}, QStringLiteral("AAADAAI"), &u.Nazwisko, &u.Imie1, &u.Imie2, &miesiac, &u.NIP,
            &u.KatalogDokumentow, &sposob);
    u.Id = n;
    UstawOkresRoboczy(bezZera(miesiac));
    if (sposob == 0)
        return false;
    u.SposobRozliczania = SposobRozliczaniaPodatku(n, OkresRoboczy.Rok);
    widok.ZaznaczMiesiacIRok(OkresRoboczy.Miesiac, OkresRoboczy.Rok);
    if (u.SposobRozliczania == 2)
        WczytajStawkiRyczaltu();
    QString email;
    wczytaj(QStringLiteral("SELECT EMAIL FROM RV_ADRES_UDZIALOWCA WHERE ID_UDZIALOWCA = ? AND EMAIL <> '' "
                           "ORDER BY DATA_OD DESC LIMIT 1"),
            {n}, QStringLiteral("A"), &email);
    u.EMail = email;
    if (!HistoriaPotwierdzona(n, false))
        kontekst.WeryfikujHistorieUdzialowca =
            PokazKomunikat(TekstHistoriiUdzialowca, QStringLiteral("Komunikat"), MB_ICONINFORMATION | MB_OKCANCEL)
            == IDOK;
    return true;
}

} // namespace qx
