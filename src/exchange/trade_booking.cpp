// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/trade_booking.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "platform/db/database.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "dictionaries/contractor_card.h"
#include "exchange/verta_connection.h"
#include "framework/progress/progress.h"
#include "platform/db/error.h"
#include "schema/schema.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace qx::exchange {

namespace {

using qx::db::Params;

constexpr int TabelaZapisow = 8;
constexpr int TabelaKlasyfikacji = 10;
constexpr int TabelaGrupKlasyfikacji = 11;
// Entry identifiers drawn in one go at most.
constexpr int BlokIdentyfikatorow = 100;
// The booking's advisory locks: its kind in the top bits.
constexpr qint64 RodzajBlokady = qint64(0x5645) << 48;

// A statement of a few rows at most, run again for every document:
// prepared on the server once, not planned for each document.
Params jedenWiersz(QVariantList wartosci)
{
    Params p(std::move(wartosci));
    p.bounded = true;
    return p;
}

QString tekst(const TWierszDokumentu& d, const char* k)
{
    return d.value(QString::fromLatin1(k)).toString().trimmed();
}
int liczba(const TWierszDokumentu& d, const char* k)
{
    return d.value(QString::fromLatin1(k)).toInt();
}
Currency kwota(const TWierszDokumentu& d, const char* k)
{
    return KwotaVerta(d.value(QString::fromLatin1(k)));
}
QDate data(const TWierszDokumentu& d, const char* k)
{
    const QVariant v = d.value(QString::fromLatin1(k));
    return v.isNull() ? QDate() : v.toDate();
}
QVariant dzien(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}
QVariant surowa(Currency c)
{
    return qlonglong(Zaokraglij(c, Currency::fromGrosze(1)).raw());
}

int slotRodzaju(const QString& typ, const QString& sygnatura, bool& nieznany)
{
    nieznany = false;
    if (typ == QLatin1String("s")) {
        static const QHash<QString, int> s{{QStringLiteral("FV"), 2},  {QStringLiteral("DRS"), 6}, {QStringLiteral("FW"), 3},
                                           {QStringLiteral("FVk"), 4}, {QStringLiteral("PRk"), 5}, {QStringLiteral("RZ"), 1},
                                           {QStringLiteral("PR"), 0},  {QStringLiteral("N"), 7},   {QStringLiteral("FUE"), 9}};
        return s.value(sygnatura, 8);
    }
    if (typ == QLatin1String("z")) {
        static const QHash<QString, int> z{{QStringLiteral("FZ"), 20}, {QStringLiteral("FZk"), 22},
                                           {QStringLiteral("FR"), 21}, {QStringLiteral("FZUE"), 24}};
        return z.value(sygnatura, 23);
    }
    nieznany = true;
    return 0;
}

bool paragonLubNota(const TWierszDokumentu& d)
{
    const QString s = tekst(d, "sygnatura");
    return s == QLatin1String("RZ") || s == QLatin1String("N");
}

// The key of the lock of one warehouse document.
qint64 kluczBlokady(const QString& baza, int dokument)
{
    return RodzajBlokady | (qint64(qHash(baza.toLower()) & 0xFFFF) << 32) | quint32(dokument);
}

// The columns of RV_ZAPIS the booking writes, by name, in order.
class Wstawienie {
public:
    void ustaw(const char* kolumna, const QVariant& v)
    {
        kolumny_ << QString::fromLatin1(kolumna);
        wartosci_ << v;
    }
    void wykonaj(qx::db::Connection& c) const
    {
        c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + kolumny_.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                   + QStringList(kolumny_.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')',
               jedenWiersz(wartosci_));
    }

private:
    QStringList kolumny_;
    QVariantList wartosci_;
};

int noweId(qx::db::Connection& c, int tabela)
{
    auto r = c.exec(QStringLiteral("exec rv_max ?"), Params(QVariantList{tabela}));
    if (r.eof())
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("Procedura rv_max nie zwróciła identyfikatora tabeli %1.").arg(tabela));
    return r.value(0).toInt();
}

// Every amount of a document the booking reads.
constexpr const char* KolumnyKwot[] = {
    "wartosc_netto", "wartosc_brutto", "wartosc_vat", "bruttozakupu", "bruttosprzedazy", "n0", "n0e", "n22", "v22",
    "n12", "v12", "n7", "v7", "n5", "v5", "n3", "v3", "nzw", "nnp", "ndk", "n23", "v23", "n8", "v8", "n5n", "v5n",
    "n4", "v4", "uslugi_netto", "produkcja_netto", "handel_netto", "uslugi_brutto", "produkcja_brutto",
    "handel_brutto"};

bool kwotaCzytelna(const QVariant& v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return true;
    try {
        return Currency::parse(v.toString().trimmed()).has_value();
    } catch (const std::exception&) {
        return false;   // beyond the range of amounts
    }
}

QString sciezkaKanoniczna(const QString& plik)
{
    const QFileInfo f(plik);
    const QString c = f.canonicalFilePath();
    return c.isEmpty() ? f.absoluteFilePath() : c;
}

} // namespace

Currency KwotaVerta(const QVariant& v)
{
    if (v.isNull())
        return {};
    return Currency::parse(v.toString().trimmed()).value_or(Currency());
}

QString BladDanychDokumentu(const TWierszDokumentu& d)
{
    const QDate najwczesniejsza(1900, 1, 1);
    QString powod;
    for (const char* k : KolumnyKwot) {
        const QVariant v = d.value(QString::fromLatin1(k));
        if (!kwotaCzytelna(v)) {
            powod = QStringLiteral("kwota '%1' w polu %2 nie jest liczbą").arg(v.toString().trimmed(), QLatin1String(k));
            break;
        }
    }
    for (const auto& [k, wymagana] : {std::pair{"data_wystawienia", true}, std::pair{"data_sprzedazy", true},
                                      std::pair{"data_platnosci", false}}) {
        if (!powod.isEmpty())
            break;
        const QVariant v = d.value(QString::fromLatin1(k));
        const QDate data = v.isNull() ? QDate() : v.toDate();
        if (v.isNull() || v.toString().trimmed().isEmpty()) {
            if (wymagana)
                powod = QStringLiteral("brak daty w polu %1").arg(QLatin1String(k));
        } else if (!data.isValid())
            powod = QStringLiteral("data '%1' w polu %2 nie jest poprawna").arg(v.toString().trimmed(), QLatin1String(k));
        else if (data < najwczesniejsza)
            powod = QStringLiteral("data %1 w polu %2 jest wcześniejsza niż %3")
                        .arg(FormatujDate(data), QLatin1String(k), FormatujDate(najwczesniejsza));
    }
    if (powod.isEmpty())
        return {};
    return QStringLiteral("Dokument nr '%1' nie został zaimportowany: %2.").arg(tekst(d, "numer"), powod);
}

QString KluczBazyVerta(const TPolaczenieVerta& v)
{
    if (!v.InnaBazaVerta || !v.PolaczenieVerta || !v.PolaczenieVerta->Database())
        return QStringLiteral("");
    const qx::db::ConnectionProfile& p = v.PolaczenieVerta->Database()->profile();
    const qx::db::Database* sesja = v.Modul ? v.Modul->SessionDatabase() : nullptr;
    const bool wlasna = sesja && sesja->profile().engine == p.engine
                        && (p.engine == qx::db::Engine::SQLite
                                ? sciezkaKanoniczna(sesja->profile().sqlitePath) == sciezkaKanoniczna(p.sqlitePath)
                                : sesja->profile().host == p.host && sesja->profile().port == p.port
                                      && sesja->profile().database == p.database);
    if (wlasna)
        return QStringLiteral("");
    return p.engine == qx::db::Engine::SQLite ? sciezkaKanoniczna(p.sqlitePath) : p.database;
}

TPochodneDokumentu PoliczPochodne(const TWierszDokumentu& d)
{
    TPochodneDokumentu p;
    const QString typ = tekst(d, "typ_dokumentu");
    p.Kierunek = typ == QLatin1String("s") ? 1 : 2;
    const QDate wplyw = data(d, "data_wplywu");
    p.DataOdbioru = wplyw.isValid() && wplyw >= QDate(1900, 1, 1) ? wplyw : data(d, "data_sprzedazy");
    p.Netto = kwota(d, "wartosc_netto");
    p.Brutto = kwota(d, "wartosc_brutto");
    if (liczba(d, "marzowy") != 0) {
        p.Netto -= kwota(d, "bruttozakupu");
        p.Brutto -= kwota(d, "bruttozakupu");
    }
    const bool wewnetrzny = liczba(d, "wewnetrzny") != 0;
    p.Trojstronny = wewnetrzny ? 0 : liczba(d, "trojstronny_ue");
    p.KodRodzaju = liczba(d, "korekta") != 0 ? tekst(d, "oryg_sygnatura") : tekst(d, "sygnatura");
    p.N0 = kwota(d, "n0");
    p.N0E = kwota(d, "n0e");
    const QString& k = p.KodRodzaju;
    if (k == QLatin1String("FV") || k == QLatin1String("FM") || k == QLatin1String("RZ") || k == QLatin1String("PR")
        || k == QLatin1String("N") || k == QLatin1String("DRS"))
        p.TypVat = 1;
    else if (k == QLatin1String("FZ"))
        p.TypVat = wewnetrzny ? 7 : 4;
    else if (k == QLatin1String("FW"))
        p.TypVat = 3;
    else if (k == QLatin1String("FR"))
        p.TypVat = 4;
    else if (k == QLatin1String("FZUE")) {
        p.TypVat = 5;
        p.N0 += p.N0E;
        p.N0E = Currency();
    } else if (k == QLatin1String("FUE"))
        p.TypVat = liczba(d, "potwierdzony_ue") != 0 ? 2 : 1;
    if (p.TypVat == 1 && p.N0E != Currency())
        p.TypVat = 3;
    switch (p.TypVat) {
    case 1:
    case 3:
        p.WariantVat7 = 1;
        break;
    case 4:
        p.WariantVat7 = 2;
        break;
    case 5:
    case 7:
        p.WariantVat7 = 5;
        break;
    default:
        p.WariantVat7 = p.Kierunek == 1 ? 1 : 2;
    }
    p.Slot = slotRodzaju(typ, tekst(d, "sygnatura"), p.NieznanyTyp);
    return p;
}

QString KodStawki(const TWierszDokumentu& d, const TPochodneDokumentu& p)
{
    const Currency zero;
    const auto jest = [&](const char* n, const char* v) {
        return kwota(d, n) != zero || (v && kwota(d, v) != zero);
    };
    const std::pair<bool, const char*> grupy[] = {
        {jest("n22", "v22"), "22"}, {jest("n12", "v12"), "12"}, {jest("n7", "v7"), "7"},   {jest("n5", "v5"), "5"},
        {jest("n3", "v3"), "3"},    {p.N0 != zero, "0"},        {p.N0E != zero, "0E"},     {jest("nzw", nullptr), "ZW"},
        {jest("nnp", nullptr), "NP"}, {jest("n23", "v23"), "23"}, {jest("n8", "v8"), "8"}, {jest("n5n", "v5n"), "5"},
        {jest("n4", "v4"), "4"},    {jest("ndk", nullptr), "SPZ"}};
    QString kod;
    int ile = 0;
    for (const auto& [obecna, nazwa] : grupy)
        if (obecna && ile++ == 0)
            kod = QString::fromLatin1(nazwa);
    return ile > 1 ? QStringLiteral("*") : kod;
}

TKwotyZapisu PoliczKwoty(const TWierszDokumentu& d, const TPochodneDokumentu& p, const TKonfiguracjaImportu& k,
                         bool ryczalt, int sposobMarzy)
{
    TKwotyZapisu w;
    const bool brutto = paragonLubNota(d);
    w.Kwota = brutto ? p.Brutto : p.Netto;
    w.BezVat = brutto;
    w.NettoBrutto = brutto ? 3 : 2;
    const bool sprzedaz = tekst(d, "typ_dokumentu") == QLatin1String("s");
    if (!k.SprzedazNieDoKsiegi || tekst(d, "typ_dokumentu") == QLatin1String("z")) {
        if (!ryczalt) {
            w.Kolumna[0] = k.Kolumna.at(size_t(p.Slot));
            w.Wartosc[0] = w.Kwota;
            w.Kolumn = 1;
        } else if (sprzedaz) {
            const char* const netto[] = {"uslugi_netto", "produkcja_netto", "handel_netto"};
            const char* const zBrutto[] = {"uslugi_brutto", "produkcja_brutto", "handel_brutto"};
            std::array<Currency, 3> v;
            Currency suma;
            for (int i = 0; i < 3; ++i)
                suma += v[size_t(i)] = kwota(d, brutto ? zBrutto[i] : netto[i]);
            if (suma > w.Kwota) {
                Currency poSkali;
                for (Currency& x : v)
                    poSkali += x = Currency::mulDiv(x, w.Kwota, suma, Currency::fromGrosze(1));
                if (poSkali != w.Kwota) {
                    size_t i = 0;
                    while (i < 3 && v[i] == Currency())
                        ++i;
                    v[i < 3 ? i : 0] += w.Kwota - poSkali;
                }
            }
            Currency zapisane;
            for (int i = 0; i < 3; ++i)
                if (v[size_t(i)] != Currency()) {
                    w.Kolumna[size_t(w.Kolumn)] = i + 1;
                    w.Wartosc[size_t(w.Kolumn)] = v[size_t(i)];
                    zapisane += v[size_t(i)];
                    ++w.Kolumn;
                }
            if (zapisane != w.Kwota) {
                w.Kwota = zapisane;
                w.NettoBrutto = brutto ? 1 : 0;
            }
        }
    }
    if (liczba(d, "marzowy") != 0 && sposobMarzy == 2) {
        w.Kwota = kwota(d, "bruttosprzedazy") - kwota(d, "wartosc_vat");
        w.Wartosc[0] = w.Kwota;
    }
    return w;
}

TKsiegowanieVerta::TKsiegowanieVerta(qx::db::Connection& program, TPolaczenieVerta& verta,
                                     TKonfiguracjaImportu& konfiguracja, TUstawieniaKsiegowania ustawienia)
    : c_(program), v_(verta), k_(konfiguracja), u_(std::move(ustawienia)), baza_(KluczBazyVerta(verta))
{
}

void TKsiegowanieVerta::UtworzKlasyfikacje()
{
    if (k_.IdGrupy == 0) {
        const int id = noweId(c_, TabelaGrupKlasyfikacji);
        c_.exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) VALUES (?, 'Zapisy importowane', ?)"),
                Params(QVariantList{id, u_.IdFirmy}));
        k_.IdGrupy = id;
    }
    if (k_.IdKlasyfikacji == 0 && !k_.Klasyfikacja.isEmpty()) {
        const int id = noweId(c_, TabelaKlasyfikacji);
        c_.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA) "
                               "VALUES (?, 0, ?, ?)"),
                Params(QVariantList{id, k_.IdGrupy, k_.Klasyfikacja}));
        k_.IdKlasyfikacji = id;
    }
}

int TKsiegowanieVerta::RejestrVAT(const TWierszDokumentu& d, TPochodneDokumentu& p, bool& jest)
{
    jest = false;
    if (!u_.PlatnikVAT)
        return 0;
    const bool korekta = liczba(d, "korekta") != 0;
    if (p.Kierunek == 1 && k_.SprzedazNieDoKsiegi && k_.SprzedazDoRejestrow) {
        if (p.TypVat != 1 && p.TypVat != 2 && p.TypVat != 3)
            p.TypVat = 1;
        jest = true;
        return k_.Rejestr[korekta ? RejestrSprzedazyKorygujace : RejestrSprzedazyPierwotne];
    }
    if (p.Kierunek == 2 && k_.ZakupyDoRejestrow && p.TypVat == 4) {
        jest = true;
        return k_.Rejestr[korekta ? RejestrZakupuKorygujace : RejestrZakupuPierwotne];
    }
    auto r = c_.exec(QStringLiteral("SELECT ID FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND WARIANT_VAT7 = ? "
                                    "AND (PRZENIESIENIE_ZAPISU & ?) > 0 AND (RODZAJ_DOKUMENTU & ?) > 0 "
                                    "AND COALESCE(MARZA, 0) = ? ORDER BY ID"),
                     jedenWiersz(QVariantList{u_.IdFirmy, p.WariantVat7, p.Kierunek == 1 ? 1 : 4, korekta ? 2 : 1,
                                         liczba(d, "marzowy")}));
    QList<int> rejestry;
    for (; !r.eof(); r.next())
        rejestry << r.value(0).toInt();
    if (rejestry.size() == 1) {
        jest = true;
        return rejestry.first();
    }
    const QString numer = tekst(d, "numer");
    const QString pytanie =
        rejestry.isEmpty()
            ? QStringLiteral("Nie znaleziono rejestru VAT, do którego mógłby zostać przypisany dokument nr '") + numer
                  + (u_.Ryczalt ? QStringLiteral("'\n\nDokument ten nie zostanie zaimportowany.\n\nJeśli jest to dokument "
                                                 "zakupu, to należy wybrać 'Import zakupów do wybranych rejestrów VAT w "
                                                 "Konfiguracji importu'.\nCzy kontynuować import następnych dokumentów ?")
                                : QStringLiteral("'\n\nDokument ten nie zostanie zaimportowany.\n\nCzy kontynuować import "
                                                 "następnych dokumentów ?"))
            : QStringLiteral("Isnieje więcej niż jeden rejestr VAT, do którego mógłby zostać przypisany dokument nr ")
                  + numer
                  + QStringLiteral("\n\nDokument ten nie zostanie zaimportowany.\n\nCzy kontynuować import następnych "
                                   "dokumentów ?");
    return PokazKomunikat(pytanie, QStringLiteral("Pytanie !"), MB_YESNO | MB_ICONQUESTION) == IDYES ? -2 : -1;
}

int TKsiegowanieVerta::ZaksiegujDokument(const TWierszDokumentu& d, bool wiele, TWynikImportu& w,
                                         QList<int>& doOznaczenia)
{
    const QString blad = BladDanychDokumentu(d);
    if (!blad.isEmpty()) {
        w.Odrzucone << blad;
        return Odrzucony;
    }
    TPochodneDokumentu p = PoliczPochodne(d);
    const int dokument = liczba(d, "id");
    if (!u_.EdycjaZablokowanych
        && MiesiacZablokowany(u_.Zablokowane, p.Kierunek == 1 ? data(d, "data_wystawienia") : p.DataOdbioru))
        return Zablokowany;
    bool jestRejestr = false;
    const int rejestr = RejestrVAT(d, p, jestRejestr);
    if (rejestr == -1)
        return Przerwij;
    if (rejestr == -2)
        return Pominiety;
    if (p.NieznanyTyp)
        PokazKomunikat(QStringLiteral("Nieznany typ dokumentu ! : ") + tekst(d, "typ_dokumentu"), QStringLiteral("Uwaga !"),
                       MB_ICONINFORMATION);
    const int sposobMarzy =
        c_.exec(QStringLiteral("SELECT RV_SPOSOB_KSIEGOWANIA_MARZY FROM FIRMA WHERE ID_FIRMY = ?"), jedenWiersz(QVariantList{u_.IdFirmy}))
            .value(0)
            .toInt();
    const TKwotyZapisu kw = PoliczKwoty(d, p, k_, u_.Ryczalt, sposobMarzy);

    ZapasIdentyfikatorow();
    qx::db::Transaction t(c_);
    if (c_.engine() == qx::db::Engine::PostgreSQL)
        c_.exec(QStringLiteral("SELECT pg_advisory_xact_lock(?)"),
                jedenWiersz(QVariantList{kluczBlokady(baza_, dokument)}));
    // Booked by another session, or by a run that ended before the
    // warehouse heard of it: only marked.
    if (!c_.exec(QStringLiteral("SELECT 1 FROM RV_VERTA_ZAKSIEGOWANE WHERE BAZA = ? AND ID_DOKUMENTU = ?"),
                 jedenWiersz(QVariantList{baza_, dokument}))
             .eof()) {
        oznacz(dokument, doOznaczenia);
        t.commit();
        return Pominiety;
    }

    qlonglong kontrahent = liczba(d, "id_kontrahenta");
    if (v_.InnaBazaVerta) {
        auto r = v_.PolaczenieVerta->Physical().exec(
            QStringLiteral("SELECT nazwa, nazwa_pelna, nip, kod_pocztowy, miejscowosc, ulica_lokal FROM kontrahent "
                           "WHERE id_kontrahenta = ?"),
            Params(QVariantList{kontrahent}));
        if (r.eof()) {
            PokazKomunikat(QStringLiteral("Wystąpił Problem ... procerura RV_ResolveImportKontrahent zwróciła pusty zbiór."),
                           QStringLiteral("Uwaga !"), MB_ICONWARNING);
        } else {
            const QVariantMap pola{{QStringLiteral("NAZWA"), r.value(0)},        {QStringLiteral("NAZWA_PELNA"), r.value(1)},
                                   {QStringLiteral("NIP"), r.value(2)},          {QStringLiteral("NIPL"), r.value(2)},
                                   {QStringLiteral("KOD_POCZTOWY"), r.value(3)}, {QStringLiteral("MIEJSCOWOSC"), r.value(4)},
                                   {QStringLiteral("ULICA_LOKAL"), r.value(5)}};
            r = {};
            kontrahent = dictionaries::RozwiazKontrahentaImportu(c_, pola, u_.IdFirmy).first;
        }
    }
    auto kr = c_.exec(QStringLiteral("SELECT PLATNIK_VAT, PESEL FROM KONTRAHENT WHERE ID_KONTRAHENTA = ?"),
                      jedenWiersz(QVariantList{kontrahent}));
    const bool platnik = !kr.eof() && kr.value(0).toInt() == 1;
    const QString pesel = kr.eof() ? QString() : kr.value(1).toString();
    kr = {};

    const int id = IdZapisu();
    const QDate sprzedaz = data(d, "data_sprzedazy");
    const QDate wystawienie = data(d, "data_wystawienia");
    int nrKsiegi = 1, nrRejestru = jestRejestr && rejestr > 0 ? 1 : 0;
    if (!wiele) {
        auto n = c_.exec(QStringLiteral("exec RV_NrKsiegowaniaPobierz ?, ?, 0, ?, ?, ?, ?"),
                         Params(QVariantList{u_.IdFirmy, rejestr, dzien(sprzedaz), dzien(wystawienie), dzien(sprzedaz),
                                             dzien(p.DataOdbioru)}));
        nrKsiegi = n.value(0).toInt();
        nrRejestru = n.value(1).toInt();
    }
    const bool bufor = !u_.OperacjeBezposrednie || k_.FormatkaWiele;
    const bool marza = liczba(d, "marzowy") != 0;
    Wstawienie z;
    z.ustaw("ID", id);
    z.ustaw("ID_FIRMY", bufor ? -u_.IdFirmy : u_.IdFirmy);
    if (!u_.Ryczalt)
        z.ustaw("OPIS_ZDARZENIA", k_.Opis.at(size_t(p.Slot)));
    z.ustaw("ID_REJESTRU_VAT", rejestr);
    z.ustaw("DATA_ZAPISU", dzien(sprzedaz));
    z.ustaw("DATA_UZYSKANIA_PRZYCHODU", dzien(sprzedaz));
    z.ustaw("DATA_WYSTAWIENIA_FAKTURY", dzien(wystawienie));
    z.ustaw("DATA_NALICZENIA_VAT", dzien(wystawienie));
    z.ustaw("DATA_ODBIORU_FAKTURY", dzien(p.DataOdbioru));
    z.ustaw("MIESIAC_ODLICZENIA_VAT", liczba(d, "mp") != 0 ? dzien({}) : dzien(p.DataOdbioru));
    z.ustaw("DATA_PLATNOSCI", dzien(data(d, "data_platnosci")));
    z.ustaw("NR_DOKUMENTU", tekst(d, "numer"));
    z.ustaw("NR_ZAPISU_KSIEGI", nrKsiegi);
    z.ustaw("NR_ZAPISU_REJESTRU", nrRejestru);
    z.ustaw("KOD_STAWKI", KodStawki(d, p));
    z.ustaw("WARTOSC_NETTO", surowa(p.Netto));
    z.ustaw("WARTOSC_VAT", surowa(kwota(d, "wartosc_vat")));
    z.ustaw("WARTOSC", surowa(p.Brutto));
    z.ustaw("POZOSTALO", surowa(p.Brutto));
    z.ustaw("KWOTA_ZAPISU", surowa(kw.Kwota));
    z.ustaw("NETTOBRUTTO", kw.NettoBrutto);
    z.ustaw("BEZ_VAT", kw.BezVat ? 1 : 0);
    const char* const kolumny[] = {"KOLUMNA", "KOLUMNA2", "KOLUMNA3"};
    const char* const wartosci[] = {"WARTOSC_KOLUMNY1", "WARTOSC_KOLUMNY2", "WARTOSC_KOLUMNY3"};
    z.ustaw("KOLUMNA", kw.Kolumna[0]);
    for (int i = 0; i < std::max(kw.Kolumn, 1); ++i) {
        if (i > 0)
            z.ustaw(kolumny[i], kw.Kolumna[size_t(i)]);
        if (i < kw.Kolumn || kw.Wartosc[0] != Currency())
            z.ustaw(wartosci[i], surowa(kw.Wartosc[size_t(i)]));
    }
    for (const char* k : {"PRZELICZAJ", "ID_SAMOCHODU", "ZAKUP_PALIWA", "TAX_FREE"})
        z.ustaw(k, 0);
    z.ustaw("ID_KONTRAHENTA", kontrahent);
    z.ustaw("TYP_KONTRAHENTA", QStringLiteral("K"));
    z.ustaw("KONTRAHENT_NIP", platnik ? QStringLiteral("N:") + tekst(d, "kontrahent_nip").remove(u'-')
                                      : QStringLiteral("P:") + pesel);
    z.ustaw("KONTRAHENT_NAZWA", tekst(d, "kontrahent_nazwa"));
    z.ustaw("KONTRAHENT_ADRES", tekst(d, "kontrahent_adres"));
    z.ustaw("UWAGI", QString());
    z.ustaw("KIERUNEK", p.Kierunek);
    z.ustaw("TROJSTRONNA", p.Trojstronny);
    z.ustaw("TYP_VAT", p.TypVat);
    z.ustaw("MP", liczba(d, "mp"));
    z.ustaw("KOREKTA", liczba(d, "korekta") != 0 ? 1 : 0);
    if (p.Kierunek == 2 && tekst(d, "typ_dokumentu") == QLatin1String("z")) {
        const int odliczenie = k_.Odliczenie.at(size_t(p.Slot));
        z.ustaw("ODLICZENIE_VAT", u_.Ryczalt ? 1 : (odliczenie == 1 ? 2 : (odliczenie == 2 ? 4 : 1)));
    }
    for (const char* n : {"n22", "v22", "n12", "v12", "n7", "v7", "n5", "v5", "n3", "v3", "nzw", "nnp", "ndk", "n23",
                          "v23", "n8", "v8", "n5n", "v5n", "n4", "v4"})
        if (kwota(d, n) != Currency())
            z.ustaw(n, surowa(kwota(d, n)));
    if (p.N0 != Currency())
        z.ustaw("N0", surowa(p.N0));
    if (p.N0E != Currency())
        z.ustaw("N0E", surowa(p.N0E));
    z.ustaw("NIE_ROZLICZAJ", k_.RozliczeniePodlegaja ? 0 : 1);
    z.ustaw("MARZA", liczba(d, "marzowy"));
    z.ustaw("MARZASPRZEDAZ", marza ? surowa(kwota(d, "bruttosprzedazy")) : QVariant(0));
    z.ustaw("MARZAZAKUP", marza ? surowa(kwota(d, "bruttozakupu")) : QVariant(0));
    z.ustaw("SPOSOB_KSIEGOWANIA_MARZY", marza ? sposobMarzy : 0);
    z.wykonaj(c_);

    if (k_.RozliczeniePodlegaja && data(d, "data_platnosci").isValid()
        && data(d, "data_platnosci") == wystawienie) {
        c_.exec(QStringLiteral("exec RV_RozliczZapisAuto ?"), Params(QVariantList{id}));
        c_.exec(QStringLiteral("exec RV_AktualizujPozostalo ?"), Params(QVariantList{id}));
    }
    if (!u_.Ryczalt)
        c_.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) SELECT ?, ID_KLASYFIKACJI "
                               "FROM RV_KLASYFIKACJA_ZDARZENIA WHERE ID = ?"),
                jedenWiersz(QVariantList{id, k_.Zdarzenie.at(size_t(p.Slot))}));
    for (const int k : {k_.IdGrupy != 0 ? -k_.IdGrupy : 0, k_.IdKlasyfikacji})
        if (k != 0)
            c_.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
                    jedenWiersz(QVariantList{id, k}));
    c_.exec(QStringLiteral("INSERT INTO RV_VERTA_ZAKSIEGOWANE (BAZA, ID_DOKUMENTU, ID_ZAPISU) VALUES (?, ?, ?)"),
            jedenWiersz(QVariantList{baza_, dokument, id}));
    oznacz(dokument, doOznaczenia);
    t.commit();
    w.Zapisy << id;
    return Zaksiegowany;
}

// Identifiers for the documents still to come, drawn in one commit of their
// own instead of one each (no other session can draw them). Only where the
// draw commits apart from the booking: a block drawn inside a transaction
// that rolls back would be drawn again by others.
void TKsiegowanieVerta::ZapasIdentyfikatorow()
{
    if (nastepneId_ < koniecId_ || pozostalo_ < 2
        || (c_.engine() == qx::db::Engine::SQLite && c_.inTransaction()))
        return;
    const int ile = std::min(pozostalo_, BlokIdentyfikatorow);
    nastepneId_ = qx::schema::reserveIdentifiers(c_, TabelaZapisow, ile);
    koniecId_ = nastepneId_ + ile;
}

int TKsiegowanieVerta::IdZapisu()
{
    return nastepneId_ < koniecId_ ? int(nastepneId_++) : noweId(c_, TabelaZapisow);
}

void TKsiegowanieVerta::oznacz(int dokument, QList<int>& doOznaczenia)
{
    // A warehouse sharing the database is marked in the document's own
    // transaction; a peer right after it commits.
    if (v_.InnaBazaVerta)
        doOznaczenia << dokument;
    else
        c_.exec(QStringLiteral("UPDATE dokument_handlowy SET dok_zaksiegowany = 1 WHERE id_dokumentu_handlowego = ?"),
                jedenWiersz(QVariantList{dokument}));
}

void TKsiegowanieVerta::OznaczZaksiegowane(const QList<int>& id)
{
    if (id.isEmpty() || !v_.InnaBazaVerta)
        return;
    QStringList lista;
    for (int i : id)
        lista << QString::number(i);
    v_.PolaczenieVerta->Physical().exec(QStringLiteral("UPDATE dokument_handlowy SET dok_zaksiegowany = 1 "
                                                       "WHERE id_dokumentu_handlowego IN (")
                                        + lista.join(u',') + u')');
}

TWynikImportu TKsiegowanieVerta::ImportujDokumenty(int tryb, const QString& zapytanieListy,
                                                   const qx::db::Params& parametry, int biezacy,
                                                   const QList<int>& zaznaczone)
{
    TWynikImportu w;
    qx::db::Connection& verta = v_.PolaczenieVerta->Physical();
    // The list's own statement chooses the documents; only numbers are
    // added to it.
    QString warunek = QStringLiteral("d1.id IN (SELECT qx_l.id FROM (") + zapytanieListy + QStringLiteral(") qx_l)");
    if (tryb == 1)
        warunek += QStringLiteral(" AND d1.id = ") + QString::number(biezacy);
    else if (tryb == 2) {
        QStringList l{QStringLiteral("0")};
        for (int i : zaznaczone)
            l << QString::number(i);
        warunek += QStringLiteral(" AND d1.id IN (") + l.join(u',') + u')';
    }
    const int juz = verta.exec(QStringLiteral("SELECT COUNT(d1.id) FROM rv_v_dokumenty_handlowe d1 WHERE ") + warunek
                                   + QStringLiteral(" AND d1.zaksiegowany = 1"),
                               parametry)
                        .value(0)
                        .toInt();
    bool tylkoNowe = false;
    if (juz > 0) {
        const QString pytanie = tryb == 1
            ? QStringLiteral("Ten dokument jest już zaksięgowany. Czy chcesz go zaimportować ponownie ?")
            : QStringLiteral("Wśród importowanych dokumentów wykryto ilość dokumentów już zaksięgowanych : ")
                  + QString::number(juz) + QStringLiteral("\nCzy chcesz je zaimportować ponownie ?");
        tylkoNowe = PokazKomunikat(pytanie, QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION) != IDYES;
    }
    PobierzZablokowaneMiesiace(u_.IdFirmy, u_.Zablokowane);
    QList<TWierszDokumentu> dokumenty;
    {
        auto r = verta.exec(QStringLiteral("SELECT * FROM rv_v_dokumenty_handlowe d1 LEFT JOIN rv_v_dokumenty_handlowe_agreg d2 "
                                           "ON d1.id = d2.id WHERE ")
                                + warunek + (tylkoNowe ? QStringLiteral(" AND d1.zaksiegowany = 0") : QString())
                                + QStringLiteral(" ORDER BY d1.data_wystawienia, d1.id"),
                            parametry, 900);
        for (; !r.eof(); r.next()) {
            TWierszDokumentu d;
            for (int i = 0; i < r.columnCount(); ++i) {
                const QString n = r.columnName(i).toLower();
                if (!d.contains(n))
                    d.insert(n, r.value(i));
            }
            dokumenty << d;
        }
    }
    w.Dokumentow = int(dokumenty.size());
    if (dokumenty.isEmpty()) {
        if (tryb != 1)
            PokazKomunikat(QStringLiteral("Brak dokumentów do importu"), QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return w;
    }
    UtworzKlasyfikacje();
    const bool wiele = dokumenty.size() > 20;
    if (tryb != 1)
        Postep().PokazZOpisem(k_.FormatkaWiele ? QString() : QStringLiteral("Proszę czekać..."), w.Dokumentow, 1);
    QList<int> doOznaczenia;
    try {
        for (int i = 0; i < dokumenty.size(); ++i) {
            pozostalo_ = int(dokumenty.size()) - i;
            if (PrzedDokumentem)
                PrzedDokumentem(i);
            const int wynik = ZaksiegujDokument(dokumenty.at(i), wiele, w, doOznaczenia);
            if (wynik == Przerwij) {
                w.Przerwany = true;
                break;
            }
            if (wynik == Zablokowany)
                ++w.Zablokowanych;
            else if (wynik == Zaksiegowany)
                ++w.Zaksiegowanych;
            if (tryb != 1)
                Postep().KrokZOpisem(QStringLiteral("Postęp : %1 z %2").arg(i + 1).arg(w.Dokumentow));
        }
    } catch (...) {
        Postep().Ukryj();
        OznaczZaksiegowane(doOznaczenia);
        throw;
    }
    Postep().Ukryj();
    OznaczZaksiegowane(doOznaczenia);
    if (w.Przerwany)
        PokazKomunikat(QStringLiteral("Import został przerwany"), QStringLiteral("Uwaga !"), MB_ICONWARNING);
    if (tryb != 1) {
        QString t = QStringLiteral("Liczba zaimportowanych dokumentów : %1 z %2").arg(w.Zaksiegowanych).arg(w.Dokumentow);
        if (w.Zablokowanych > 0)
            t += QStringLiteral("\n\nCzęść dokumentów (%1) należała do zablokowanych okresów i nie została "
                                "zaimportowana\n")
                     .arg(w.Zablokowanych);
        if (!w.Odrzucone.isEmpty()) {
            // A long list is cut short: the message stays on the screen.
            constexpr qsizetype Najwiecej = 20;
            t += QStringLiteral("\n\n") + w.Odrzucone.mid(0, Najwiecej).join(u'\n');
            if (w.Odrzucone.size() > Najwiecej)
                t += QStringLiteral("\n... oraz %1 innych dokumentów z błędnymi danymi.").arg(w.Odrzucone.size() - Najwiecej);
        }
        if (wiele)
            t += QStringLiteral("\n\nPo zakończonym imporcie należy dokonać renumeracji dokumentów !");
        PokazKomunikat(t, QStringLiteral("Informacja"), MB_ICONINFORMATION);
    } else if (!w.Odrzucone.isEmpty()) {
        PokazKomunikat(w.Odrzucone.first(), QStringLiteral("Uwaga !"), MB_ICONWARNING);
    } else if (w.Zablokowanych > 0) {
        PokazKomunikat(QStringLiteral("Dokument nie został zaimportowany, gdyż należy do zablokowanego okresu."),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
    }
    return w;
}

} // namespace qx::exchange
