// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/save/entry_save.h"
#include "book/art24d/art24d_state.h"
#include "book/numbering/numbering.h"
#include "book/services/entry_services.h"
#include "book/settlement/settlement.h"
#include "core/common/text_helpers.h"
#include "core/history/history.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "schema/schema.h"
#include "vat/vat_line.h"
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>

namespace qx::book {
namespace {

// The counter of RV_ZAPIS identifiers.
constexpr int TabelaZapisow = 8;

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}
QVariant kwota(Currency c)
{
    return QVariant(qlonglong(qx::vat::KwotaWGroszach(c).raw()));
}
QVariant flaga(bool b)
{
    return b ? 1 : 0;
}

// Column name and value, in the order of the insert.
using Kolumny = QList<std::pair<QString, QVariant>>;

void sprawdzKolumnyStawek(const QMap<QString, Currency>& kwoty)
{
    for (auto it = kwoty.cbegin(); it != kwoty.cend(); ++it)
        if (!KolumnyStawek().contains(it.key()))
            throw std::invalid_argument("unknown per-rate column");
}

struct Wstawienie {
    QStringList nazwy;
    QStringList miejsca;
    QVariantList wartosci;
    QString tekst(const QString& dalej = {}) const
    {
        return QStringLiteral("INSERT INTO RV_ZAPIS (") + nazwy.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
               + miejsca.join(QStringLiteral(", ")) + u')' + dalej;
    }
};

Wstawienie wstawienie(const Kolumny& k)
{
    Wstawienie w;
    for (const auto& [nazwa, wartosc] : k) {
        w.nazwy << nazwa;
        w.miejsca << QStringLiteral("?");
        w.wartosci << wartosc;
    }
    return w;
}

// The insert of a new entry returns what its settlement reads; its
// remainder is its value less the rows already naming its key.
qx::db::Result wstawNowy(qx::db::Connection& c, const Kolumny& k, const QVariant& wartosc)
{
    Wstawienie w = wstawienie(k);
    w.nazwy << QStringLiteral("POZOSTALO");
    w.miejsca << QStringLiteral("CAST(? AS BIGINT) - (SELECT COALESCE(SUM(r.KWOTA), 0) FROM RV_ROZRACHUNEK r "
                                "WHERE r.ID_ZAPISU = ? AND r.MP90 = 0)");
    w.wartosci << wartosc << k.first().second;
    return c.exec(w.tekst(QStringLiteral(" RETURNING ") + KolumnyRozliczeniaZapisu()), qx::db::Params(w.wartosci));
}

bool wieleKolumnSprzedazy(const OpcjeZapisu& o)
{
    return o.RodzajEwidencji == 1 && o.IndeksKolumny == o.PrzesuniecieKolumn + 8;
}
bool wieleKolumnZakupu(const OpcjeZapisu& o)
{
    return o.RodzajEwidencji == 1 && o.IndeksKolumny == o.PrzesuniecieKolumn + 9;
}

// The book column of a one-column entry of a book firm: the number in the
// item's text, one more above 11 in the 2007 layout.
int kolumnaZTekstu(const OpcjeZapisu& o)
{
    return o.NowyWzorKPiR && o.NumerKolumnyZTekstu > 11 ? o.NumerKolumnyZTekstu + 1 : o.NumerKolumnyZTekstu;
}

Currency kwotaPola(const OpcjeZapisu& o, int numer)
{
    for (const PoleKolumny& p : o.Pola)
        if (p.Numer == numer)
            return p.Kwota;
    return {};
}

// The firm changed its kind of records since its latest earlier VAT year.
bool zmianaOdOstatniegoRokuVAT(qx::db::Connection& c, int idFirmy, const QDate& naliczenie)
{
    if (!naliczenie.isValid())
        return false;
    // A failing read counts as no earlier year.
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT DATA_NALICZENIA_VAT FROM RV_ZAPIS WHERE ID_FIRMY = ? "
                                       "AND DATA_NALICZENIA_VAT < ? ORDER BY DATA_NALICZENIA_VAT DESC LIMIT 1"),
                        qx::db::Params(QVariantList{idFirmy, QDate(naliczenie.year(), 1, 1)}));
        if (r.eof())
            return false;
        const int rok = r.value(0).toDate().year();
        auto z = c.exec(QStringLiteral("exec RV_CzyZmianaDzialalnosci ?, ?, ?"),
                        qx::db::Params(QVariantList{idFirmy, naliczenie.year(), rok}));
        return !z.eof() && z.value(0).toInt() == 1;
    } catch (const qx::db::DbError&) {
        return false;
    }
}

// The entry's register and what its numbering needs of it.
struct WybranyRejestr {
    int Id = 0;
    std::optional<DefinicjaRejestru> Definicja;
};

// A register candidate with its definition, read once for the choice and
// for the numbering.
struct Kandydat {
    RejestrVAT Rejestr;
    DefinicjaRejestru Definicja;
    int TrybOdliczenia = 0;
};

// The candidates as RejestryVATDlaZapisu gives them; a failed read is no
// candidate.
QList<Kandydat> kandydaciRejestru(qx::db::Connection& c, const WierszZapisu& w, int rodzaj, const WymaganiaRejestru& wym)
{
    ZapytanieSQL z = SqlRejestrowVATDlaZapisu(w.IdFirmy, rodzaj, QString::number(wym.Wariant), w.Korekta ? 2 : 1,
                                              wym.Kolumna, 0, w.Marza ? 1 : 0);
    z.Parametry.bounded = true;
    QList<Kandydat> out;
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = c.exec(z.Tekst, z.Parametry); !r.eof(); r.next()) {
            Kandydat k;
            k.Rejestr = {r.value(QStringLiteral("ID")).toInt(), r.value(QStringLiteral("NAZWA")).toString()};
            k.Definicja.Id = k.Rejestr.Id;
            k.Definicja.IdFirmy = r.value(QStringLiteral("ID_FIRMY")).toInt();
            k.Definicja.WariantVAT7 = r.value(QStringLiteral("WARIANT_VAT7")).toInt();
            k.Definicja.TrybNumeracji = r.value(QStringLiteral("TRYB_NUMERACJI")).toInt();
            k.Definicja.NrStartowy = r.value(QStringLiteral("NR_STARTOWY")).toInt();
            k.TrybOdliczenia = r.value(QStringLiteral("TRYB_ODLICZENIA")).toInt();
            out << k;
        }
    } catch (const qx::db::DbError&) {
        return {};
    }
    return out;
}

WybranyRejestr wybierzRejestr(qx::db::Connection& c, const WierszZapisu& w, const OpcjeZapisu& o)
{
    const WymaganiaRejestru wym = WymaganiaRejestruZapisu(o, w.IdSamochodu);
    if (o.IndeksTypuVAT == 0 || wym.Wariant == 0 || o.WielePozycjiVAT)
        return {};
    // The kind of records and the column give the transfer bit the register
    // needs; a vehicle cost of a lump-sum firm asks none.
    int rodzaj = o.RodzajEwidencji;
    if (w.IdSamochodu >= 1 && o.RodzajEwidencji == 3)
        rodzaj = 0;
    QList<Kandydat> kandydaci = kandydaciRejestru(c, w, rodzaj, wym);
    // Purchases go only to registers whose deduction modes take the entry's.
    if (wym.Wariant != 1)
        kandydaci.removeIf([&w](const Kandydat& k) { return (k.TrybOdliczenia & w.OdliczenieVAT) <= 0; });
    if (kandydaci.isEmpty()) {
        if (o.Ostrzez)
            o.Ostrzez(KomunikatBrakuRejestru(zmianaOdOstatniegoRokuVAT(c, w.IdFirmy, w.DataNaliczeniaVAT)),
                      QStringLiteral("Uwaga!"));
        return {};
    }
    if (kandydaci.size() == 1)
        return {kandydaci.first().Rejestr.Id, kandydaci.first().Definicja};
    if (!o.WybierzRejestr)
        return {};
    // The chooser may only answer one of the candidates.
    QList<RejestrVAT> lista;
    for (const Kandydat& k : kandydaci)
        lista << k.Rejestr;
    const int wybrany = o.WybierzRejestr(lista);
    for (const Kandydat& k : kandydaci)
        if (k.Rejestr.Id == wybrany)
            return {wybrany, k.Definicja};
    return {};
}

QDate dataOtrzymania(const WierszZapisu& w, const OpcjeZapisu& o)
{
    if (!o.DataOtrzymaniaWylaczona)
        return w.DataOdbioruFaktury;
    const QDate granica = w.DataZapisu.addDays(90);
    if (o.PozostaloDoRozliczenia != Currency() || !o.DataOstatniejSplaty.isValid()
        || o.DataOstatniejSplaty > granica)
        return granica;
    return o.DataOstatniejSplaty;
}

} // namespace

const QStringList& KolumnyStawek()
{
    static const QStringList k{
        QStringLiteral("N23"), QStringLiteral("V23"), QStringLiteral("N22"), QStringLiteral("V22"),
        QStringLiteral("N12"), QStringLiteral("V12"), QStringLiteral("N8"),  QStringLiteral("V8"),
        QStringLiteral("N7"),  QStringLiteral("V7"),  QStringLiteral("N5"),  QStringLiteral("V5"),
        QStringLiteral("N5N"), QStringLiteral("V5N"), QStringLiteral("N4"),  QStringLiteral("V4"),
        QStringLiteral("N3"),  QStringLiteral("V3"),  QStringLiteral("N0"),  QStringLiteral("N0E"),
        QStringLiteral("NZW"), QStringLiteral("NNP"), QStringLiteral("NDK")};
    return k;
}

int KierunekZapisu(const OpcjeZapisu& o, int idSamochodu)
{
    if (idSamochodu != 0)
        return 2;
    switch (o.RodzajEwidencji) {
    case 1:
        return o.IndeksKolumny < 2 || wieleKolumnSprzedazy(o) ? 1 : 2;
    case 2:
        return o.IndeksKolumny == 0 ? 1 : 2;
    case 3:
        return 1;
    default:
        return 2;
    }
}

WymaganiaRejestru WymaganiaRejestruZapisu(const OpcjeZapisu& o, int idSamochodu)
{
    if (idSamochodu >= 1)
        return {2, 11};
    switch (o.RodzajEwidencji) {
    case 1: {
        int k = kolumnaZTekstu(o);
        if (wieleKolumnSprzedazy(o))
            k = 7;
        else if (wieleKolumnZakupu(o))
            k = kwotaPola(o, 10) != Currency() ? 10 : 11;
        if (k == 7 || k == 8)
            return {1, k};
        if (k == 10 || k == 11 || k == 12 || k == 14)
            return {o.WariantVAT7, k};
        return {0, k};
    }
    case 2:
        if (o.IndeksKolumny == 0 || o.IndeksKolumny == 1)
            return {o.WariantVAT7, o.IndeksKolumny + 1};
        return {0, o.IndeksKolumny + 1};
    case 3:
        return {o.WariantVAT7, o.IndeksKolumny + 1};
    default:
        return {0, 0};
    }
}

QList<PoleKolumny> KolumnyZapisu(const OpcjeZapisu& o, int idSamochodu, Currency kwotaDoKsiegi, bool zaliczka)
{
    if (idSamochodu != 0)
        return {PoleKolumny{0, {}, false}};
    const bool wiele = wieleKolumnSprzedazy(o) || wieleKolumnZakupu(o);
    const bool wieleStawek = o.RodzajEwidencji == 3 && o.IndeksKolumny == 6;
    if ((o.RodzajEwidencji != 1 || zaliczka || !wiele) && !wieleStawek)
        return {PoleKolumny{o.RodzajEwidencji == 1 ? WymaganiaRejestruZapisu(o, 0).Kolumna : o.IndeksKolumny + 1,
                            kwotaDoKsiegi, true}};
    QList<PoleKolumny> pary;
    for (const PoleKolumny& p : o.Pola) {
        if (!p.Wlaczone || p.Kwota == Currency())
            continue;
        if (pary.size() == 6)
            throw qx::EMessOut(QStringLiteral("Zapis może mieć najwyżej sześć kolumn z kwotą."));
        pary.append(p);
    }
    return pary;
}

QString KomunikatBrakuRejestru(bool zmianaDzialalnosci)
{
    QString t = QStringLiteral("Nie zdefiniowano Rejestru do którego mógłby być przypisany aktualny zapis.");
    if (zmianaDzialalnosci)
        t += QStringLiteral("Prawdopodobnie nastąpiła zmiana rodzaju działalności i nie dokonano weryfikacji "
                            "struktury rejestrów VAT w nowym roku");
    return t;
}

WynikZapisu ZapiszZapis(qx::db::Connection& c, const WierszZapisu& w, const OpcjeZapisu& o)
{
    if (w.IdFirmy <= 0)
        throw std::invalid_argument("the entry's firm must be positive");
    sprawdzKolumnyStawek(w.KwotyStawek);

    qx::db::Transaction transakcja(c);
    WynikZapisu wynik;
    wynik.Id = w.Id;
    if (wynik.Id == 0) {
        if (!o.Nowy)
            throw std::invalid_argument("an edited entry needs its id");
        wynik.Id = int(qx::schema::nextNumberAboveTable(c, TabelaZapisow, QStringLiteral("RV_ZAPIS"),
                                                         QStringLiteral("ID")));
    }
    // An edited row held by another user gives the lock message in time,
    // before any number is drawn; the opener's own hold passes at once.
    if (!o.Nowy && c.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), wynik.Id, o.LimitBlokadySekund).eof())
        throw qx::EMessOut(QStringLiteral("Zapis został usunięty przez innego użytkownika."));
    const bool doBufora = o.ZapisDoBufora || !o.OperacjeBezposrednie;
    wynik.IdFirmy = doBufora ? -w.IdFirmy : w.IdFirmy;
    wynik.Kierunek = KierunekZapisu(o, w.IdSamochodu);

    const WybranyRejestr rejestr = wybierzRejestr(c, w, o);
    wynik.IdRejestruVAT = rejestr.Id;
    // An entry placed in a VAT register loses its settling internal document.
    const int idDW = wynik.IdRejestruVAT > 0 ? 0 : w.IdDWRozliczajacego;

    DaneNumeracji dn;
    dn.IdFirmy = w.IdFirmy;
    dn.IdRejestru = wynik.IdRejestruVAT;
    dn.IdSamochodu = w.IdSamochodu;
    dn.DataZapisu = w.DataZapisu;
    dn.DataNaliczeniaVAT = w.DataNaliczeniaVAT;
    dn.DataUzyskaniaPrzychodu = w.DataUzyskaniaPrzychodu;
    dn.MiesiacOdliczeniaVAT = w.MiesiacOdliczeniaVAT;
    dn.Rejestr = rejestr.Definicja;
    const NumeryKsiegowania pobrane = NrKsiegowaniaPobierz(c, dn);
    const bool okresUstalony = (o.DataNaliczeniaZaznaczona && wynik.Kierunek == 1)
                               || (o.MiesiacOdliczeniaOkreslony && wynik.Kierunek == 2);
    wynik.NrRejestru = o.NrZapisuRejestru;
    if (o.Nowy && !o.ZapisDoBufora) {
        wynik.NrKsiegi = o.NumerWpisany != 0 ? o.NumerWpisany : pobrane.Ksiega;
        wynik.NrRejestru = okresUstalony ? pobrane.Rejestr : 0;
    } else {
        wynik.NrKsiegi = o.NumerWpisany;
        if (!o.Nowy)
            wynik.NrRejestru = okresUstalony ? (o.NrZapisuRejestru != 0 ? o.NrZapisuRejestru : pobrane.Rejestr) : 0;
    }
    if (wynik.IdRejestruVAT == 0)
        wynik.NrRejestru = 0;

    const bool brakVAT = o.IndeksTypuVAT == 0;
    const QList<PoleKolumny> kolumny = KolumnyZapisu(o, w.IdSamochodu, w.KwotaZapisu, o.Zaliczka);

    Kolumny k;
    const auto dodaj = [&k](const char* nazwa, QVariant v) { k.append({QString::fromLatin1(nazwa), std::move(v)}); };
    dodaj("ID", wynik.Id);
    dodaj("ID_FIRMY", wynik.IdFirmy);
    dodaj("ID_KONTRAHENTA", w.IdKontrahenta != 0 ? QVariant(w.IdKontrahenta) : QVariant());
    dodaj("TYP_KONTRAHENTA", w.TypKontrahenta.isEmpty() ? QStringLiteral("K") : w.TypKontrahenta);
    dodaj("OPIS_ZDARZENIA", w.OpisZdarzenia);
    dodaj("ID_REJESTRU_VAT", wynik.IdRejestruVAT);
    dodaj("DATA_ODBIORU_FAKTURY", data(dataOtrzymania(w, o)));
    dodaj("DATA_NALICZENIA_VAT", data(w.DataNaliczeniaVAT));
    dodaj("DATA_WYSTAWIENIA_FAKTURY", data(w.DataWystawieniaFaktury));
    dodaj("NR_DOKUMENTU_PIERWOTNEGO", w.Korekta ? w.NrDokumentuPierwotnego : QString());
    dodaj("MIESIAC_ODLICZENIA_VAT", data(w.MiesiacOdliczeniaVAT));
    dodaj("KOLUMNA", kolumny.isEmpty() ? QVariant() : QVariant(kolumny.first().Numer));
    // A vehicle cost never has a book number.
    dodaj("NR_ZAPISU_KSIEGI", w.IdSamochodu == 0 ? QVariant(wynik.NrKsiegi) : QVariant());
    dodaj("NR_ZAPISU_REJESTRU", wynik.NrRejestru);
    dodaj("KOD_STAWKI", w.KodStawki);
    dodaj("WARTOSC_NETTO", kwota(o.WielePozycjiVAT ? Currency() : w.WartoscNetto));
    dodaj("WARTOSC_VAT", kwota(o.WielePozycjiVAT ? Currency() : w.WartoscVAT));
    dodaj("PRZELICZAJ", w.Przeliczaj);
    dodaj("KWOTA_ZAPISU", kwota(w.KwotaZapisu));
    dodaj("KOREKTA", w.Korekta ? 1 : 0);
    dodaj("ODLICZENIE_VAT", w.OdliczenieVAT);
    dodaj("BEZ_ODLICZENIA_TYP", w.BezOdliczeniaTyp);
    dodaj("NETTOBRUTTO", w.NettoBrutto);
    dodaj("UWAGI", UtnijTekst(w.Uwagi, 100));
    dodaj("KONTRAHENT_NIP", w.KontrahentNip);
    dodaj("KONTRAHENT_NAZWA", w.KontrahentNazwa);
    dodaj("KONTRAHENT_ADRES", w.KontrahentAdres);
    dodaj("ID_SAMOCHODU", w.IdSamochodu);
    dodaj("BEZ_VAT", flaga(brakVAT));
    dodaj("DATA_ZAPISU", data(w.DataZapisu));
    dodaj("NR_DOKUMENTU", w.NrDokumentu.trimmed());
    dodaj("DATA_UZYSKANIA_PRZYCHODU", data(w.DataUzyskaniaPrzychodu));
    dodaj("ZAKUP_PALIWA", w.ZakupPaliwa);
    dodaj("TAX_FREE", w.TaxFree);
    dodaj("KIERUNEK", wynik.Kierunek);
    dodaj("WARTOSC", kwota(w.Wartosc));
    dodaj("MP", flaga(w.MP));
    const bool stawki = !brakVAT && !o.WielePozycjiVAT;
    for (const QString& s : KolumnyStawek()) {
        const auto it = w.KwotyStawek.constFind(s);
        k.append({s, stawki && it != w.KwotyStawek.cend() ? kwota(*it) : QVariant()});
    }
    dodaj("DATA_PLATNOSCI", data(w.DataPlatnosci));
    dodaj("NIE_ROZLICZAJ", flaga(w.NieRozliczaj));
    for (int i = 0; i < 6; ++i) {
        const bool jest = i < kolumny.size() && kolumny.at(i).Wlaczone;
        if (i > 0)
            k.append({QStringLiteral("KOLUMNA%1").arg(i + 1), i < kolumny.size() ? QVariant(kolumny.at(i).Numer)
                                                                                   : QVariant()});
        k.append({QStringLiteral("WARTOSC_KOLUMNY%1").arg(i + 1), jest ? kwota(kolumny.at(i).Kwota) : QVariant()});
    }
    dodaj("TYP_VAT", w.TypVAT);
    dodaj("TROJSTRONNA", flaga(w.Trojstronna));
    dodaj("ID_PIERWOTNEGO", w.IdPierwotnego);
    dodaj("FISKALNY", flaga(wynik.Kierunek == 1 && w.Fiskalny));
    dodaj("ZALICZKA", kwota(o.Zaliczka ? w.Zaliczka : Currency()));
    dodaj("STATUS_ZALICZKI", w.StatusZaliczki);
    dodaj("IDFRYKONCOWEJ", w.IdFryKoncowej);
    dodaj("MARZA", flaga(w.Marza));
    dodaj("MARZAZAKUP", kwota(w.MarzaZakup));
    dodaj("MARZASPRZEDAZ", kwota(w.MarzaSprzedaz));
    dodaj("CZYNOTA", w.CzyNota);
    dodaj("ART28ART100", flaga(w.Art28Art100));
    dodaj("USLUGI", flaga(w.Uslugi));
    dodaj("OPISUSLUGI", w.Uslugi ? UtnijTekst(w.OpisUslugi, 100) : QString());
    dodaj("NIEDRUKUJUWAG", flaga(w.NieDrukujUwag));
    dodaj("SPOSOB_KSIEGOWANIA_MARZY", w.Marza ? w.SposobKsiegowaniaMarzy : 0);
    dodaj("IDDWROZLICZAJACEGO", idDW);
    dodaj("STATUS", w.Status);
    dodaj("NIEPODLEGA24D", flaga(o.RodzajEwidencji == 1 && w.NiePodlega24d));
    dodaj("RODZAJKWOTYROZRACH", w.RodzajKwotyRozrach);
    dodaj("IDVAT150", w.IdVAT150);
    dodaj("NIEDOTYCZYVAT150", flaga(w.NieDotyczyVAT150));

    qx::db::Result wstawiony;
    if (o.Nowy) {
        wstawiony = wstawNowy(c, k, kwota(w.Wartosc));
    } else {
        QStringList ustaw;
        QVariantList wartosci;
        for (const auto& [nazwa, wartosc] : k) {
            if (nazwa == QLatin1String("ID"))
                continue;
            ustaw << nazwa + QStringLiteral(" = ?");
            wartosci << wartosc;
        }
        wartosci << wynik.Id;
        const auto r = c.exec(QStringLiteral("UPDATE RV_ZAPIS SET ") + ustaw.join(QStringLiteral(", "))
                                  + QStringLiteral(" WHERE ID = ?"),
                              qx::db::Params(wartosci));
        // A row deleted meanwhile is no saved entry.
        if (r.rowsAffected() != 1)
            throw qx::EMessOut(QStringLiteral("Zapis został usunięty przez innego użytkownika."));
    }

    if (o.Nowy)
        for (int klasyfikacja : o.Klasyfikacje)
            c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
                   qx::db::Params(QVariantList{wynik.Id, klasyfikacja}));

    // An edit whose form listed no settlements takes them from the row it
    // holds locked, so an entry settled at once is not settled twice.
    RozrachunkiZapisu rozrachunki{o.MaRozliczenia ? 1 : 0, o.IdRozrachunku, o.IdDokumentuRozliczenia};
    if (!o.Nowy && !o.MaRozliczenia)
        rozrachunki = RozrachunkiZapisuZBazy(c, wynik.Id);
    if (o.Nowy && o.TerminDni == 0 && !w.NieRozliczaj) {
        RozliczNowyZapis(c, wynik.Id, std::move(wstawiony));
    } else if (rozrachunki.Liczba == 0 && o.TerminDni == 0 && !w.NieRozliczaj) {
        RozliczZapisAutomatycznie(c, wynik.Id);
    } else if (o.DecyzjaRozliczenia == 6) {
        AktualizujRozliczeniaZapisu(c, wynik.Id, rozrachunki.IdDokumentu);
    } else if (o.DecyzjaRozliczenia != 0) {
        UsunRozliczeniaZapisu(c, wynik.Id);
    } else if (!w.NieRozliczaj && rozrachunki.IdRozrachunku != 0) {
        OdswiezRozrachunek(c, rozrachunki.IdRozrachunku);
    }
    wstawiony = {};
    // The remainder of an edited entry (a new one has it from its insert
    // and its settlement rows' triggers), the firm's art. 24d switch and the
    // history entry in one round trip; the art. 24d rows, when the firm
    // keeps them, after. The switch is the numbering's read of the firm
    // when it made one; a buffer entry (a negated firm) names no firm.
    const bool odczyt24d = !pobrane.Auto24d && wynik.IdFirmy > 0;
    std::vector<qx::db::Statement> koniec;
    if (odczyt24d)
        koniec.push_back(OdczytAutomatu24d(wynik.Id));
    if (!o.Nowy)
        koniec.push_back(PolecenieAktualizacjiPozostalo(wynik.Id));
    if (o.Historia)
        koniec.push_back(qx::WpisHistorii({8, o.Nowy ? 1 : 0, wynik.Id, UtnijTekst(w.NrDokumentu, 50), w.IdFirmy,
                                           o.ZapisDoBufora ? -1 : 1, QString(), QVariant()}));
    const std::vector<qx::db::Result> wyniki = koniec.empty() ? std::vector<qx::db::Result>{} : c.execBatch(koniec);
    if (odczyt24d)
        PoOdczycieAutomatu24d(c, wynik.Id, wyniki[0]);
    else if (wynik.IdFirmy > 0 && *pobrane.Auto24d)
        AktualizujOperacje24dZapisu(c, wynik.Id);
    if (o.QX_TEST_PrzedZatwierdzeniem)
        o.QX_TEST_PrzedZatwierdzeniem();
    transakcja.commit();
    return wynik;
}

RozrachunkiZapisu RozrachunkiZapisuZBazy(qx::db::Connection& c, int idZapisu)
{
    RozrachunkiZapisu r;
    if (idZapisu <= 0)
        return r;
    auto w = c.exec(QStringLiteral("SELECT ID, ID_DOKUMENTU_FINANSOWEGO FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = ?"
                                   " ORDER BY ID"),
                    qx::db::Params(QVariantList{idZapisu}));
    for (; !w.eof(); w.next()) {
        if (r.Liczba++ == 0) {
            r.IdRozrachunku = w.value(0).toInt();
            r.IdDokumentu = w.value(1).toInt();
        }
    }
    return r;
}

void ZapiszPozycjeVAT(qx::db::Connection& c, const WierszZapisu& rodzic, const WynikZapisu& zapisany,
                      const PozycjaVAT& p)
{
    sprawdzKolumnyStawek(p.KwotyStawek);
    const int id = p.Id != 0 ? p.Id
                             : int(qx::schema::nextNumberAboveTable(c, TabelaZapisow, QStringLiteral("RV_ZAPIS"),
                                                                    QStringLiteral("ID")));
    Currency netto;
    Currency vat;
    Kolumny k;
    const auto dodaj = [&k](const char* nazwa, QVariant v) { k.append({QString::fromLatin1(nazwa), std::move(v)}); };
    dodaj("ID", id);
    dodaj("ID_FIRMY", zapisany.IdFirmy);
    dodaj("ID_KONTRAHENTA", rodzic.IdKontrahenta != 0 ? QVariant(rodzic.IdKontrahenta) : QVariant());
    dodaj("ID_REJESTRU_VAT", zapisany.IdRejestruVAT);
    dodaj("DATA_ODBIORU_FAKTURY", data(rodzic.DataOdbioruFaktury));
    dodaj("DATA_NALICZENIA_VAT", data(p.DataNaliczeniaVAT.isValid() ? p.DataNaliczeniaVAT : rodzic.DataNaliczeniaVAT));
    dodaj("DATA_WYSTAWIENIA_FAKTURY", data(rodzic.DataWystawieniaFaktury));
    dodaj("MIESIAC_ODLICZENIA_VAT",
          data(p.MiesiacOdliczeniaVAT.isValid() ? p.MiesiacOdliczeniaVAT : rodzic.MiesiacOdliczeniaVAT));
    dodaj("DATA_ZAPISU", data(rodzic.DataZapisu));
    dodaj("DATA_PLATNOSCI", data(rodzic.DataPlatnosci));
    dodaj("KOLUMNA", 0);
    dodaj("KWOTA_ZAPISU", 0);
    dodaj("NETTOBRUTTO", 0);
    dodaj("BEZ_VAT", 0);
    dodaj("NR_ZAPISU_KSIEGI", 0);
    dodaj("NR_ZAPISU_REJESTRU", zapisany.NrRejestru);
    dodaj("NR_DOKUMENTU", rodzic.NrDokumentu.trimmed());
    dodaj("KOD_STAWKI", p.KodStawki);
    dodaj("PRZELICZAJ", p.Przeliczaj);
    dodaj("KOREKTA", rodzic.Korekta ? 1 : 0);
    dodaj("ODLICZENIE_VAT", p.OdliczenieVAT);
    dodaj("BEZ_ODLICZENIA_TYP", p.BezOdliczeniaTyp);
    dodaj("KONTRAHENT_NIP", rodzic.KontrahentNip);
    dodaj("KONTRAHENT_NAZWA", rodzic.KontrahentNazwa);
    dodaj("KONTRAHENT_ADRES", rodzic.KontrahentAdres);
    dodaj("ID_SAMOCHODU", rodzic.IdSamochodu);
    dodaj("TAX_FREE", rodzic.TaxFree);
    dodaj("KIERUNEK", p.Kierunek != 0 ? p.Kierunek : zapisany.Kierunek);
    dodaj("MP", flaga(rodzic.MP));
    for (const QString& s : KolumnyStawek()) {
        const Currency a = p.KwotyStawek.value(s);
        // A zero amount is no amount of that rate.
        k.append({s, a != Currency() ? kwota(a) : QVariant()});
        (s.startsWith(u'V') ? vat : netto) += a;
    }
    dodaj("WARTOSC_NETTO", kwota(netto));
    dodaj("WARTOSC_VAT", kwota(vat));
    dodaj("WARTOSC", kwota(netto + vat));
    dodaj("NIE_ROZLICZAJ", flaga(rodzic.NieRozliczaj));
    dodaj("TYP_VAT", p.TypVAT);
    dodaj("TROJSTRONNA", flaga(rodzic.Trojstronna));
    dodaj("ID_PIERWOTNEGO", rodzic.IdPierwotnego);
    dodaj("FISKALNY", flaga(rodzic.Fiskalny));
    dodaj("IDDOKUMENTUNADRZEDNEGO", zapisany.Id);
    dodaj("KWOTADONADRZEDNEGO", kwota(netto + vat));
    dodaj("RODZAJKWOTYDONADRZEDNEGO", 0);
    dodaj("ZAKUP_PALIWA", rodzic.ZakupPaliwa);
    dodaj("RODZAJKWOTYROZRACH", rodzic.RodzajKwotyRozrach);
    const Wstawienie x = wstawienie(k);
    c.exec(x.tekst(), qx::db::Params(x.wartosci));
}

} // namespace qx::book
