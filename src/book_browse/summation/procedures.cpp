// SPDX-License-Identifier: GPL-3.0-or-later
// The six procedures of the summation by categories: each picks its
// entries, spreads the grouped sums to its columns and lays the rows out by
// section.
#include "book_browse/summation/procedures.h"
#include "book/entry_form/save/entry_save.h"
#include "core/common/exact_sum.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "summation_sums.h"
#include <cstdlib>

namespace qx::book_browse {

namespace {

using summation::GrupaSum;
using summation::KwotySekcji;
using summation::WierszSekcji;
using summation::ZapytanieSum;

// The firm (first) and the range's two dates (from `pierwszaData`) of a
// procedure that takes `liczba` arguments.
struct Zakres {
    int firma = 0;
    QDate od, doDnia;
};

Zakres zakres(const QVariantList& args, int liczba, int pierwszaData, const char* nazwa)
{
    if (args.size() != liczba)
        summation::ZleArgumenty(nazwa);
    return {summation::ArgumentCalkowity(args, 0, nazwa), summation::ArgumentDaty(args, pierwszaData, nazwa),
            summation::ArgumentDaty(args, pierwszaData + 1, nazwa)};
}

// The six column slots of an entry, grouped, and their amounts summed.
void slotyZapisu(ZapytanieSum& z)
{
    z.Grupy = {QStringLiteral("z.KOLUMNA"),  QStringLiteral("z.KOLUMNA2"), QStringLiteral("z.KOLUMNA3"),
               QStringLiteral("z.KOLUMNA4"), QStringLiteral("z.KOLUMNA5"), QStringLiteral("z.KOLUMNA6")};
    z.Sumy.clear();
    for (int k = 1; k <= 6; ++k)
        z.Sumy << QStringLiteral("z.WARTOSC_KOLUMNY%1").arg(k);
}

// The firm's entries with a column, as RV_KsiegaSumowanie selects them.
ZapytanieSum zapisyKsiegi(int firma, const QDate& od, const QDate& doDnia, const QString& data)
{
    ZapytanieSum z;
    z.Warunek = QStringLiteral("z.ID_FIRMY = :firma AND z.KOLUMNA <> 0");
    z.Parametry = {{QStringLiteral("firma"), firma}};
    z.Data = data;
    z.Od = od;
    z.Do = doDnia;
    z.Narastajaco = true;
    slotyZapisu(z);
    return z;
}

// The entries of a register of the signed firm.
ZapytanieSum zapisyRejestru(int firma, int rejestr, const QDate& od, const QDate& doDnia, const QString& data)
{
    ZapytanieSum z;
    z.Warunek = QStringLiteral("z.ID_REJESTRU_VAT = :rejestr AND z.ID_FIRMY = :firma");
    z.Parametry = {{QStringLiteral("firma"), firma}, {QStringLiteral("rejestr"), rejestr}};
    z.Data = data;
    z.Od = od;
    z.Do = doDnia;
    return z;
}

// Per key, the amounts of the range at even places and of the year at odd
// ones, for the book columns given (their index in Kwoty / 2).
KwotySekcji rozlozSloty(const std::vector<GrupaSum>& grupy, const std::map<int, int>& miejsca, std::size_t n,
                        int miejsceIlosci)
{
    KwotySekcji k;
    for (const GrupaSum& g : grupy) {
        auto& kw = k[g.Id];
        kw.resize(n);
        if (miejsceIlosci >= 0) {
            kw[std::size_t(2 * miejsceIlosci + 1)] += Currency::fromRaw(g.Ilosc);
            if (g.WOkresie)
                kw[std::size_t(2 * miejsceIlosci)] += Currency::fromRaw(g.Ilosc);
        }
        for (std::size_t s = 0; s < 6; ++s) {
            const auto it = miejsca.find(g.Klucz[s]);
            if (it == miejsca.end())
                continue;
            kw[std::size_t(2 * it->second + 1)] += g.Sumy[s];
            if (g.WOkresie)
                kw[std::size_t(2 * it->second)] += g.Sumy[s];
        }
    }
    return k;
}

// The sections' rows of the firm's categories, one amount per column.
qx::db::Result wynikZwykly(qx::db::Connection& c, int firma, const QStringList& kwoty, const KwotySekcji& k)
{
    const std::vector<WierszSekcji> wiersze =
        summation::WierszeSekcji(k, summation::WczytajSlownik(c, std::abs(firma)), std::size_t(kwoty.size()));
    std::vector<QVariantList> w;
    w.reserve(wiersze.size());
    for (const WierszSekcji& x : wiersze)
        w.push_back(summation::WierszZwykly(x));
    return qx::db::Result::fromRows(summation::KolumnyZwykle(kwoty), std::move(w));
}

// Book places: K7 0, K8 1, K9 2, K10 3, K11 4, K12 5, K13 6, K14 7, K15 8,
// K16 9, Ilosc 10.
const std::map<int, int> MiejscaKsiegi{{7, 0}, {8, 1}, {10, 3}, {11, 4}, {12, 5}, {13, 6}, {14, 7}, {16, 9}};

} // namespace

const QStringList& KolumnyKsiegiKK()
{
    static const QStringList k{QStringLiteral("K7"),   QStringLiteral("K7a"),   QStringLiteral("K8"),
                               QStringLiteral("K8a"),  QStringLiteral("K9"),    QStringLiteral("K9a"),
                               QStringLiteral("K10"),  QStringLiteral("K10a"),  QStringLiteral("K11"),
                               QStringLiteral("K11a"), QStringLiteral("K12"),   QStringLiteral("K12a"),
                               QStringLiteral("K13"),  QStringLiteral("K13a"),  QStringLiteral("K14"),
                               QStringLiteral("K14a"), QStringLiteral("K15"),   QStringLiteral("K15a"),
                               QStringLiteral("K16"),  QStringLiteral("K16a"),  QStringLiteral("Ilosc"),
                               QStringLiteral("Ilosca")};
    return k;
}

const QStringList& KolumnyRyczaltuKK()
{
    static const QStringList k{QStringLiteral("ST20"),  QStringLiteral("ST10"),  QStringLiteral("ST85"),
                               QStringLiteral("ST55"),  QStringLiteral("ST3"),   QStringLiteral("ST2"),
                               QStringLiteral("ST20n"), QStringLiteral("ST10n"), QStringLiteral("ST85n"),
                               QStringLiteral("ST55n"), QStringLiteral("ST3n"),  QStringLiteral("ST2n")};
    return k;
}

const QStringList& KolumnyNajmuKK()
{
    static const QStringList k{QStringLiteral("Przychod"), QStringLiteral("Rozchod"), QStringLiteral("PrzychodN"),
                               QStringLiteral("RozchodN")};
    return k;
}

const QStringList& KolumnyRejestruSprzedazyKK(bool taxFree)
{
    static const QStringList starsze{
        QStringLiteral("N23"), QStringLiteral("V23"),   QStringLiteral("N22"),    QStringLiteral("V22"),
        QStringLiteral("N12"), QStringLiteral("V12"),   QStringLiteral("N8"),     QStringLiteral("V8"),
        QStringLiteral("N7"),  QStringLiteral("V7"),    QStringLiteral("N5"),     QStringLiteral("V5"),
        QStringLiteral("N5n"), QStringLiteral("V5n"),   QStringLiteral("N4"),     QStringLiteral("V4"),
        QStringLiteral("N3"),  QStringLiteral("V3"),    QStringLiteral("N0"),     QStringLiteral("N0E"),
        QStringLiteral("N0ETF"), QStringLiteral("N0EWDT"), QStringLiteral("NZW"), QStringLiteral("NNP")};
    static const QStringList nowsze = starsze + QStringList{QStringLiteral("NSP")};
    return taxFree ? nowsze : starsze;
}

const QStringList& KolumnyVATNaleznyKK()
{
    static const QStringList k{QStringLiteral("nwnt"),  QStringLiteral("vwnt"),  QStringLiteral("nimp"),
                               QStringLiteral("vimp"),  QStringLiteral("nc210"), QStringLiteral("vc210"),
                               QStringLiteral("nimpt"), QStringLiteral("vimpt")};
    return k;
}

const QStringList& KolumnyVATNaliczonyKK()
{
    static const QStringList k{QStringLiteral("N22"), QStringLiteral("V22"), QStringLiteral("N12"),
                               QStringLiteral("V12"), QStringLiteral("N7"),  QStringLiteral("V7"),
                               QStringLiteral("N5"),  QStringLiteral("V5"),  QStringLiteral("N3"),
                               QStringLiteral("V3"),  QStringLiteral("N0"),  QStringLiteral("N0E"),
                               QStringLiteral("NZW"), QStringLiteral("NNP"), QStringLiteral("N23"),
                               QStringLiteral("V23"), QStringLiteral("N8"),  QStringLiteral("V8"),
                               QStringLiteral("N5n"), QStringLiteral("V5n"), QStringLiteral("N4"),
                               QStringLiteral("V4")};
    return k;
}

qx::db::Result RV_SumowanieKsiegiKK(qx::db::Connection& c, const QVariantList& args)
{
    const char* nazwa = "RV_SumowanieKsiegiKK";
    const auto [firma, od, doDnia] = zakres(args, 4, 1, nazwa);
    const bool nowyWzor = summation::ArgumentCalkowity(args, 3, nazwa) != 0;
    const std::size_t n = std::size_t(KolumnyKsiegiKK().size());
    KwotySekcji k = rozlozSloty(summation::SumujGrupy(c, zapisyKsiegi(firma, od, doDnia, QStringLiteral("z.DATA_ZAPISU"))),
                                MiejscaKsiegi, n, 10);
    for (auto& para : k) {
        auto& kw = para.second;
        for (std::size_t a = 0; a < 2; ++a) {
            kw[4 + a] = kw[0 + a] + kw[2 + a];
            kw[16 + a] = kw[12 + a] + kw[14 + a] + (nowyWzor ? Currency() : kw[10 + a]);
        }
    }
    return wynikZwykly(c, firma, KolumnyKsiegiKK(), k);
}

qx::db::Result RV_SumowanieRyczaltuKK(qx::db::Connection& c, const QVariantList& args)
{
    const char* nazwa = "RV_SumowanieRyczaltuKK";
    const auto [firma, od, doDnia] = zakres(args, 3, 1, nazwa);
    std::map<int, int> miejsca;
    for (int i = 0; i < 6; ++i)
        miejsca[summation::KolumnyStawekRyczaltu[i]] = i;
    KwotySekcji pary = rozlozSloty(
        summation::SumujGrupy(c, zapisyKsiegi(firma, od, doDnia, QStringLiteral("z.DATA_UZYSKANIA_PRZYCHODU"))), miejsca,
        12, -1);
    // Pairs (range, year) per rate become the six range columns and then the
    // six cumulative ones.
    KwotySekcji k;
    for (const auto& para : pary) {
        std::vector<Currency> kw(12);
        for (std::size_t i = 0; i < 6; ++i) {
            kw[i] = para.second[2 * i];
            kw[6 + i] = para.second[2 * i + 1];
        }
        k[para.first] = std::move(kw);
    }
    return wynikZwykly(c, firma, KolumnyRyczaltuKK(), k);
}

qx::db::Result RV_SumowanieNajmuKK(qx::db::Connection& c, const QVariantList& args)
{
    const char* nazwa = "RV_SumowanieNajmuKK";
    const auto [firma, od, doDnia] = zakres(args, 3, 1, nazwa);
    KwotySekcji pary = rozlozSloty(
        summation::SumujGrupy(c, zapisyKsiegi(firma, od, doDnia, QStringLiteral("z.DATA_ZAPISU"))), {{1, 0}, {2, 1}}, 4, -1);
    // (income, income of the year, expense, expense of the year) become
    // Przychod, Rozchod, PrzychodN, RozchodN.
    KwotySekcji k;
    for (const auto& para : pary)
        k[para.first] = {para.second[0], para.second[2], para.second[1], para.second[3]};
    return wynikZwykly(c, firma, KolumnyNajmuKK(), k);
}

namespace {

// The sales register: sections by the correction flag, the 0 % base by what
// the entry is.
qx::db::Result sprzedaz(qx::db::Connection& c, const QVariantList& args, bool taxFree)
{
    const char* nazwa = taxFree ? "RV_SumowanieRejestruSprzedazyKK_TaxFree" : "RV_SumowanieRejestruSprzedazyKK";
    const auto [firma, od, doDnia] = zakres(args, 4, 2, nazwa);
    const int rejestr = summation::ArgumentCalkowity(args, 1, nazwa);
    ZapytanieSum z = zapisyRejestru(firma, rejestr, od, doDnia, QStringLiteral("z.DATA_NALICZENIA_VAT"));
    z.Grupy = {QStringLiteral("z.KOREKTA"), QStringLiteral("z.TYP_VAT"), QStringLiteral("z.TAX_FREE")};
    // The entry's rate columns: the pairs N23 ... V3, then N0, N0E, NZW, NNP,
    // NDK.
    for (const QString& k : qx::book::KolumnyStawek())
        z.Sumy << QStringLiteral("z.") + k;
    const QStringList& kolumny = KolumnyRejestruSprzedazyKK(taxFree);
    const std::size_t n = std::size_t(kolumny.size());
    constexpr std::size_t N0 = 18, N0E = 19, N0ETF = 20, N0EWDT = 21, NZW = 22, NNP = 23, NSP = 24;
    // The kind of documents the register keeps (originals 1, corrections
    // 2, both 3), whatever the range holds.
    auto def = c.exec(QStringLiteral("SELECT RODZAJ_DOKUMENTU FROM RV_REJESTR_VAT WHERE ID = ? AND ID_FIRMY = ?"),
                      qx::db::Params(QVariantList{rejestr, std::abs(firma)}));
    if (def.eof())
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("Firma nie ma rejestru VAT o identyfikatorze %1.").arg(rejestr));
    const int rodzajDokumentu = def.value(0).toInt();
    KwotySekcji sekcje[2];
    for (const GrupaSum& g : summation::SumujGrupy(c, z)) {
        const int s = g.Klucz[0] == 1 ? 1 : 0;
        auto& kw = sekcje[s][g.Id];
        kw.resize(n);
        for (std::size_t i = 0; i < 18; ++i)
            kw[i] += g.Sumy[i];
        const bool wdt = g.Klucz[1] == 2;
        kw[wdt ? N0EWDT : g.Klucz[2] != 0 ? N0ETF : N0] += g.Sumy[18];
        kw[N0E] += g.Sumy[19];
        kw[NZW] += g.Sumy[20];
        kw[NNP] += g.Sumy[21];
        kw[taxFree ? NSP : NNP] += g.Sumy[22];
    }
    const summation::Slownik slownik = summation::WczytajSlownik(c, std::abs(firma));
    QStringList naglowek{QStringLiteral("Zbior"),       QStringLiteral("ID"),   QStringLiteral("KOREKTA"),
                         QStringLiteral("ID_KORZENIA"), QStringLiteral("ID_GRUPY_KLASYFIKACJI"),
                         QStringLiteral("NAZWA"),       QStringLiteral("GRUPA_KLASYFIKACJI")};
    std::vector<QVariantList> w;
    for (int s = 0; s < 2; ++s)
        for (const WierszSekcji& x : summation::WierszeSekcji(sekcje[s], slownik, n)) {
            QVariantList v{1, x.Id, s, x.Korzen, x.Grupa, x.Nazwa, x.NazwaGrupy};
            for (Currency a : x.Kwoty)
                v << qlonglong(a.raw());
            v << QVariant();
            w.push_back(std::move(v));
        }
    QVariantList rodzaj{2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    for (std::size_t i = 0; i < n; ++i)
        rodzaj << QVariant();
    rodzaj << rodzajDokumentu;
    w.push_back(std::move(rodzaj));
    return qx::db::Result::fromRows(naglowek + kolumny + QStringList{QStringLiteral("RODZAJ_DOKUMENTU")}, std::move(w));
}

} // namespace

qx::db::Result RV_SumowanieRejestruSprzedazyKK(qx::db::Connection& c, const QVariantList& args)
{
    return sprzedaz(c, args, false);
}

qx::db::Result RV_SumowanieRejestruSprzedazyKK_TaxFree(qx::db::Connection& c, const QVariantList& args)
{
    return sprzedaz(c, args, true);
}

qx::db::Result RV_SumowanieVATNaleznyKK(qx::db::Connection& c, const QVariantList& args)
{
    const char* nazwa = "RV_SumowanieVATNaleznyKK";
    const auto [firma, od, doDnia] = zakres(args, 4, 2, nazwa);
    const int rejestr = summation::ArgumentCalkowity(args, 1, nazwa);
    ZapytanieSum z = zapisyRejestru(firma, rejestr, od, doDnia, QStringLiteral("z.DATA_NALICZENIA_VAT"));
    z.Warunek += QStringLiteral(" AND z.TYP_VAT IN (5, 6, 7, 9)");
    z.Grupy = {QStringLiteral("z.TYP_VAT")};
    z.Sumy = {QStringLiteral("z.WARTOSC_NETTO"), QStringLiteral("z.WARTOSC_VAT")};
    KwotySekcji k;
    for (const GrupaSum& g : summation::SumujGrupy(c, z)) {
        const std::size_t rodzaj = g.Klucz[0] == 5 ? 0 : g.Klucz[0] == 6 ? 1 : g.Klucz[0] == 7 ? 2 : 3;
        auto& kw = k[g.Id];
        kw.resize(8);
        kw[2 * rodzaj] += g.Sumy[0];
        kw[2 * rodzaj + 1] += g.Sumy[1];
    }
    std::vector<QVariantList> w;
    for (const WierszSekcji& x : summation::WierszeSekcji(k, summation::WczytajSlownik(c, std::abs(firma)), 8)) {
        QVariantList v{x.Id, x.Grupa, x.Korzen, x.Nazwa, x.NazwaGrupy, 0};
        for (Currency a : x.Kwoty)
            v << qlonglong(a.raw());
        w.push_back(std::move(v));
    }
    QStringList naglowek = summation::KolumnyZwykle({});
    naglowek << QStringLiteral("TYP_VAT");
    return qx::db::Result::fromRows(naglowek + KolumnyVATNaleznyKK(), std::move(w));
}

qx::db::Result RV_SumowanieVATNaliczonyKK(qx::db::Connection& c, const QVariantList& args)
{
    const char* nazwa = "RV_SumowanieVATNaliczonyKK";
    const auto [firma, od, doDnia] = zakres(args, 5, 1, nazwa);
    const int rejestr = summation::ArgumentCalkowity(args, 3, nazwa);
    summation::ArgumentCalkowity(args, 4, nazwa);
    ZapytanieSum z = zapisyRejestru(firma, rejestr, od, doDnia, QStringLiteral("z.MIESIAC_ODLICZENIA_VAT"));
    z.Grupy = {QStringLiteral("z.KOREKTA"), QStringLiteral("z.ODLICZENIE_VAT")};
    // Each column of the result is the entry's column of that name.
    for (const QString& k : KolumnyVATNaliczonyKK())
        z.Sumy << QStringLiteral("z.") + k.toUpper();
    const std::size_t n = std::size_t(KolumnyVATNaliczonyKK().size());
    // Blocks per correction flag: 0 every entry, then by the deduction.
    const int bloki[4] = {0, 1, 2, 4};
    KwotySekcji sekcje[2][4];
    for (const GrupaSum& g : summation::SumujGrupy(c, z)) {
        const int s = g.Klucz[0] == 1 ? 1 : 0;
        for (int b = 0; b < 4; ++b) {
            if (b != 0 && g.Klucz[1] != bloki[b])
                continue;
            auto& kw = sekcje[s][b][g.Id];
            kw.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                kw[i] += g.Sumy[i];
        }
    }
    const summation::Slownik slownik = summation::WczytajSlownik(c, std::abs(firma));
    std::vector<QVariantList> w;
    for (int s = 0; s < 2; ++s)
        for (int b = 0; b < 4; ++b)
            for (const WierszSekcji& x : summation::WierszeSekcji(sekcje[s][b], slownik, n)) {
                QVariantList v{x.Id, s, bloki[b], x.Grupa, x.Korzen, x.Nazwa, x.NazwaGrupy};
                for (Currency a : x.Kwoty)
                    v << qlonglong(a.raw());
                w.push_back(std::move(v));
            }
    QStringList naglowek{QStringLiteral("ID_KLASYFIKACJI"),       QStringLiteral("KOREKTA"),
                         QStringLiteral("Odliczenie_VAT"),        QStringLiteral("ID_GRUPY_KLASYFIKACJI"),
                         QStringLiteral("ID_KORZENIA"),           QStringLiteral("NAZWA"),
                         QStringLiteral("GRUPA_KLASYFIKACJI")};
    return qx::db::Result::fromRows(naglowek + KolumnyVATNaliczonyKK(), std::move(w));
}

void registerSummationProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_SumowanieKsiegiKK"), WZakresieSum(RV_SumowanieKsiegiKK));
    r.add(QStringLiteral("RV_SumowanieRejestruSprzedazyKK"), WZakresieSum(RV_SumowanieRejestruSprzedazyKK));
    r.add(QStringLiteral("RV_SumowanieRejestruSprzedazyKK_TaxFree"), WZakresieSum(RV_SumowanieRejestruSprzedazyKK_TaxFree));
    r.add(QStringLiteral("RV_SumowanieRyczaltuKK"), WZakresieSum(RV_SumowanieRyczaltuKK));
    r.add(QStringLiteral("RV_SumowanieNajmuKK"), WZakresieSum(RV_SumowanieNajmuKK));
    r.add(QStringLiteral("RV_SumowanieVATNaleznyKK"), WZakresieSum(RV_SumowanieVATNaleznyKK));
    r.add(QStringLiteral("RV_SumowanieVATNaliczonyKK"), WZakresieSum(RV_SumowanieVATNaliczonyKK));
}

} // namespace qx::book_browse
