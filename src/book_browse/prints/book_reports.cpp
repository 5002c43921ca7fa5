// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/prints/book_reports.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse/summing/book_summing.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"
#include <QVariantMap>
#include <cstdlib>
#include <array>
#include <memory>

namespace qx::book_browse {

namespace {

using qx::db::Params;

QString tekst(const QVariantList& p, int i)
{
    return i < p.size() ? p[i].toString() : QString();
}

QStringList naglowekFirmy(const QVariantList& p, int slotNip, const QString& okres)
{
    QStringList l{tekst(p, 3), tekst(p, 4), QStringLiteral("NIP: ") + tekst(p, slotNip), okres};
    if (!tekst(p, 6).isEmpty())
        l << QStringLiteral("Filtr: ") + tekst(p, 6);
    if (p.value(0).toInt() < 0)
        l << QStringLiteral("Dokumenty niezaksięgowane (w buforze)");
    return l;
}

QString okresMiesiaca(const QVariantList& p)
{
    return QStringLiteral("Miesiąc: ") + MiesiacRok(p.value(1).toInt(), p.value(2).toInt());
}

KolumnaTabeli kolumna(const char* nazwa, const char* numer, std::initializer_list<const char*> naglowek, int w,
                      bool kwota = false, bool doPrawej = false)
{
    KolumnaTabeli k;
    k.nazwa = QString::fromUtf8(nazwa);
    k.numer = QString::fromUtf8(numer);
    for (const char* l : naglowek)
        k.naglowek << QString::fromUtf8(l);
    k.szerokosc = w;
    k.kwota = kwota;
    k.doPrawej = doPrawej;
    return k;
}

// A column of the printed model: its group and heading on the sheet.
KolumnaTabeli wzoru(KolumnaTabeli k, const char* grupa, const char* opis, bool wCalosci = false)
{
    k.grupa = QString::fromUtf8(grupa);
    k.opis = QString::fromUtf8(opis);
    k.wCalosci = wCalosci;
    return k;
}

QVariant kwota(Currency c, bool jest)
{
    return jest ? QVariant(qlonglong(c.raw())) : QVariant();
}

// The book's amount columns in stored numbers (the older model's) and where
// each stands in the printed row; a sum column adds the stored ones, and
// one without any (the research and development costs) stays blank.
struct KolumnaKsiegi {
    std::vector<int> zapisane;
};

std::vector<KolumnaKsiegi> kwotyKsiegi(WzorKsiegi wzor)
{
    // Stored 12 (advertising, before 2007) has no column in the new model.
    switch (wzor) {
    case WzorKsiegi2016:
        return {{{7}}, {{8}}, {{7, 8}}, {{10}}, {{11}}, {{13}}, {{14}}, {{13, 14}}, {{16}}, {{}}};
    case WzorKsiegi2007:
        return {{{7}}, {{8}}, {{7, 8}}, {{10}}, {{11}}, {{13}}, {{14}}, {{13, 14}}, {{16}}};
    default:
        return {{{7}}, {{8}}, {{7, 8}}, {{10}}, {{11}}, {{12}}, {{13}}, {{14}}, {{12, 13, 14}}, {{16}}};
    }
}

// Where the amount columns stand in a row of the columns.
std::vector<size_t> pozycjeKwot(const std::vector<KolumnaTabeli>& k)
{
    std::vector<size_t> p;
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i].kwota)
            p.push_back(i);
    return p;
}

} // namespace

WzorKsiegi WzorKsiegiRoku(bool nowyWzor, int rok)
{
    if (!nowyWzor)
        return WzorKsiegi2003;
    return rok >= 2016 ? WzorKsiegi2016 : WzorKsiegi2007;
}

std::vector<KolumnaTabeli> KolumnyWydrukuKsiegi(WzorKsiegi wzor)
{
    const char* kontrahent = "Kontrahent";
    const char* przychod = "Przychód";
    const char* wydatki = "Wydatki (koszty)";
    std::vector<KolumnaTabeli> k{
        wzoru(kolumna("LP", "1", {"Lp."}, 5), "", "Lp.", true),
        wzoru(kolumna("DATA", "2", {"Data", "zdarzenia", "gospod."}, 10), "", "Data zdarzenia gospodarczego", true),
        wzoru(kolumna("DOWOD", "3", {"Nr dowodu", "księgowego"}, 14), "", "Nr dowodu księgowego"),
        wzoru(kolumna("KONTRAHENT", "4", {"Kontrahent", "imię i nazwisko", "(firma)"}, 22), kontrahent,
              "imię i nazwisko (firma)"),
        wzoru(kolumna("ADRES", "5", {"Kontrahent", "adres"}, 22), kontrahent, "adres"),
        wzoru(kolumna("OPIS", "6", {"Opis", "zdarzenia", "gospodarczego"}, 22), "", "Opis zdarzenia gospodarczego"),
        wzoru(kolumna("K7", "7", {"Przychód", "wart. sprzed.", "tow. i usług"}, 13, true), przychod,
              "wartość sprzedanych towarów i usług"),
        wzoru(kolumna("K8", "8", {"Przychód", "pozostałe", "przychody"}, 13, true), przychod, "pozostałe przychody"),
        wzoru(kolumna("K9", "9", {"Przychód", "razem", "(7+8)"}, 13, true), przychod, "razem przychód (7+8)"),
        wzoru(kolumna("K10", "10", {"Zakup tow.", "handlowych", "i materiałów"}, 13, true), "",
              "Zakup towarów handlowych i materiałów według cen zakupu"),
        wzoru(kolumna("K11", "11", {"Koszty", "uboczne", "zakupu"}, 13, true), "", "Koszty uboczne zakupu"),
    };
    if (wzor != WzorKsiegi2003) {
        k.push_back(wzoru(kolumna("K12", "12", {"Wydatki", "wynagrodz.", "w got. i nat."}, 13, true), wydatki,
                          "wynagrodzenia w gotówce i w naturze"));
        k.push_back(wzoru(kolumna("K13", "13", {"Wydatki", "pozostałe", "wydatki"}, 13, true), wydatki,
                          "pozostałe wydatki"));
        k.push_back(wzoru(kolumna("K14", "14", {"Wydatki", "razem", "(12+13)"}, 13, true), wydatki,
                          "razem wydatki (12+13)"));
        k.push_back(wzoru(kolumna("K15", "15", {"", "", ""}, 13, true), "", ""));
        if (wzor == WzorKsiegi2016) {
            const char* br = "Koszty działalności badawczo-rozwojowej, o których mowa w art. 26e ustawy o podatku "
                             "dochodowym";
            k.push_back(wzoru(kolumna("BR_OPIS", "16", {"Koszty B+R", "opis", "kosztu"}, 16), br, "opis kosztu"));
            k.push_back(wzoru(kolumna("BR", "16", {"Koszty B+R", "wartość"}, 13, true), br, "wartość"));
            k.push_back(wzoru(kolumna("UWAGI", "17", {"Uwagi"}, 16), "", "Uwagi"));
        } else {
            k.push_back(wzoru(kolumna("UWAGI", "16", {"Uwagi"}, 16), "", "Uwagi"));
        }
    } else {
        k.push_back(wzoru(kolumna("K12", "12", {"Koszty", "reprezent.", "i reklamy"}, 13, true), "",
                          "Koszty reprezentacji i reklamy (limitowane)"));
        k.push_back(wzoru(kolumna("K13", "13", {"Wydatki", "wynagrodz.", "w got. i nat."}, 13, true), wydatki,
                          "wynagrodzenia w gotówce i w naturze"));
        k.push_back(wzoru(kolumna("K14", "14", {"Wydatki", "pozostałe", "wydatki"}, 13, true), wydatki,
                          "pozostałe wydatki"));
        k.push_back(wzoru(kolumna("K15", "15", {"Wydatki", "razem", "(12+13+14)"}, 13, true), wydatki,
                          "razem wydatki (12+13+14)"));
        k.push_back(wzoru(kolumna("K16", "16", {"", "", ""}, 13, true), "", ""));
        k.push_back(wzoru(kolumna("UWAGI", "17", {"Uwagi"}, 16), "", "Uwagi"));
    }
    return k;
}

namespace {

// The amounts of an entry by stored column number (1-19).
struct KwotyZapisu {
    std::array<Currency, 20> kwota{};
    std::array<bool, 20> jest{};
    void clear() { jest.fill(false), kwota.fill(Currency()); }
    void dodaj(int kolumna, Currency k)
    {
        if (kolumna <= 0 || kolumna >= 20)
            return;
        kwota[size_t(kolumna)] += k;
        jest[size_t(kolumna)] = true;
    }
};

// The printed amounts of one entry's stored columns, at the amount
// columns' places.
void rozlozKwoty(const KwotyZapisu& zapisane, const std::vector<KolumnaKsiegi>& uklad, WierszTabeli& wiersz,
                 const std::vector<size_t>& pozycje)
{
    for (size_t i = 0; i < uklad.size() && i < pozycje.size(); ++i) {
        Currency s;
        bool jest = false;
        for (int z : uklad[i].zapisane) {
            if (zapisane.jest[size_t(z)]) {
                s += zapisane.kwota[size_t(z)];
                jest = true;
            }
        }
        wiersz[pozycje[i]] = kwota(s, jest);
    }
}

QString data(const QVariant& v)
{
    return FormatujDate(v.toDate(), u"yyyy-MM-dd");
}

// The rows come in date order: a day's text is made once.
class DataWiersza {
public:
    const QString& operator()(const QVariant& v)
    {
        const QDate d = v.toDate();
        if (d != dzien_ || tekst_.isNull()) {
            dzien_ = d;
            tekst_ = FormatujDate(d, u"yyyy-MM-dd");
        }
        return tekst_;
    }

private:
    QDate dzien_;
    QString tekst_;
};

// Where the print's columns (ZrodloWydrukuKsiegi) stand in a result; a
// missing one reads as empty.
struct Kolumny {
    explicit Kolumny(const qx::db::Result& r)
        : nr(r.indexOf(QStringLiteral("nr_zapisu_ksiegi"))), data(r.indexOf(QStringLiteral("data_zapisu"))),
          dokument(r.indexOf(QStringLiteral("nr_dokumentu"))), kontrahent(r.indexOf(QStringLiteral("kontrahent_nazwa"))),
          adres(r.indexOf(QStringLiteral("kontrahent_adres"))), opis(r.indexOf(QStringLiteral("opis_zdarzenia"))),
          uwagi(r.indexOf(QStringLiteral("uwagi"))), kwota(r.indexOf(QStringLiteral("kwota_zapisu")))
    {
        for (int i = 0; i < 6; ++i) {
            kolumna[i] = r.indexOf(i == 0 ? QStringLiteral("kolumna") : QStringLiteral("kolumna%1").arg(i + 1));
            wartosc[i] = r.indexOf(QStringLiteral("wartosc_kolumny%1").arg(i + 1));
        }
    }
    int nr, data, dokument, kontrahent, adres, opis, uwagi, kwota;
    int kolumna[6], wartosc[6];
};

} // namespace

TabelaRaportu TabelaKsiegi(qx::db::Connection& c, const QVariantList& p)
{
    const int rok = p.value(1).toInt();
    const int miesiac = p.value(2).toInt();
    const WzorKsiegi wzor = WzorKsiegiRoku(p.value(16).toBool(), rok);
    TabelaRaportu t;
    t.tytul = QStringLiteral("PODATKOWA KSIĘGA PRZYCHODÓW I ROZCHODÓW");
    t.naglowek = naglowekFirmy(p, 15, okresMiesiaca(p));
    t.kolumny = KolumnyWydrukuKsiegi(wzor);
    t.narastajaco = true;
    t.sumyKsiegi = true;
    t.poziomo = true;
    const auto uklad = kwotyKsiegi(wzor);
    const std::vector<size_t> pozycje = pozycjeKwot(t.kolumny);
    // The earlier months of the year, as the monthly summing counts them.
    KwotyZapisu przed;
    if (miesiac > 1) {
        for (auto r = c.exec(QStringLiteral("exec RV_KsiegaSumowanie ?, ?, ?"),
                             Params(QVariantList{p.value(0).toInt(), QDate(rok, 1, 1), QDate(rok, miesiac, 1)}));
             !r.eof(); r.next())
            przed.dodaj(r.value(0).toInt(), Currency::fromStored(r.value(1)));
    }
    WierszTabeli sumy(t.kolumny.size());
    rozlozKwoty(przed, uklad, sumy, pozycje);
    for (size_t i : pozycje)
        t.przedOkresem.push_back(Currency::fromRaw(sumy[i].toLongLong()));

    const QString sql = tekst(p, 5);
    const QVariantMap wartosci = p.value(36).toMap();
    const size_t n = t.kolumny.size();
    t.wiersze = [&c, sql, wartosci, uklad, pozycje, n](const std::function<void(const WierszTabeli&)>& wiersz) {
        WierszTabeli w(n);
        KwotyZapisu kwoty;
        auto r = c.exec(sql, Params(wartosci));
        const Kolumny k(r);
        DataWiersza dataWiersza;
        for (; !r.eof(); r.next()) {
            w[0] = r.value(k.nr).toString();
            w[1] = dataWiersza(r.value(k.data));
            w[2] = r.value(k.dokument).toString();
            w[3] = r.value(k.kontrahent).toString();
            w[4] = r.value(k.adres).toString();
            w[5] = r.value(k.opis).toString();
            kwoty.clear();
            for (int i = 0; i < 6; ++i) {
                const int kol = r.value(k.kolumna[i]).toInt();
                if (kol != 0)
                    kwoty.dodaj(kol, Currency::fromStored(r.value(k.wartosc[i])));
            }
            rozlozKwoty(kwoty, uklad, w, pozycje);
            w[n - 1] = r.value(k.uwagi).toString();
            wiersz(w);
        }
    };
    return t;
}

TabelaRaportu TabelaKsiegiRok(qx::db::Connection& c, const QVariantList& p)
{
    const int rok = p.value(1).toInt();
    // The year's settlement has no research and development costs.
    WzorKsiegi wzor = WzorKsiegiRoku(p.value(16).toBool(), rok);
    if (wzor == WzorKsiegi2016)
        wzor = WzorKsiegi2007;
    TabelaRaportu t;
    t.tytul = QStringLiteral("ROZLICZENIE KSIĘGI PRZYCHODÓW I ROZCHODÓW");
    t.naglowek = naglowekFirmy(p, 15, QStringLiteral("Rok: ") + QString::number(rok));
    t.kolumny = {kolumna("MIESIAC", "1", {"Miesiąc"}, 20)};
    for (const KolumnaTabeli& k : KolumnyWydrukuKsiegi(wzor))
        if (k.kwota)
            t.kolumny.push_back(k);
    const auto uklad = kwotyKsiegi(wzor);
    const std::vector<size_t> pozycje = pozycjeKwot(t.kolumny);
    const int firma = p.value(0).toInt();
    const size_t n = t.kolumny.size();
    t.wiersze = [&c, firma, rok, uklad, pozycje, n](const std::function<void(const WierszTabeli&)>& wiersz) {
        auto r = c.exec(QStringLiteral("exec RV_XW_RozliczenieRoczne ?, ?, ?"), Params(QVariantList{firma, rok, 4095}));
        const int kolumn[] = {7, 8, 10, 11, 12, 13, 14, 16};
        for (; !r.eof(); r.next()) {
            WierszTabeli w(n);
            w[0] = FormatujDate(QDate(rok, r.value(0).toInt(), 1), u"MMMM");
            KwotyZapisu kwoty;
            for (int i = 0; i < 8; ++i)
                kwoty.dodaj(kolumn[i], Currency::fromStored(r.value(1 + i)));
            rozlozKwoty(kwoty, uklad, w, pozycje);
            wiersz(w);
        }
    };
    return t;
}

TabelaRaportu TabelaListyTransakcji(qx::db::Connection& c, const QVariantList& p, int rodzaj)
{
    TabelaRaportu t;
    t.tytul = rodzaj == ListaPR  ? QStringLiteral("KSIĘGA UPROSZCZONA - PRZYCHODY I ROZCHODY")
              : rodzaj == ListaKK ? QStringLiteral("KSIĘGA UPROSZCZONA - KWOTA Z UWZGLĘDNIENIEM KLASYFIKACJI I KATEGORII")
                                  : QStringLiteral("KSIĘGA UPROSZCZONA - KWOTA");
    t.naglowek = naglowekFirmy(p, 15, okresMiesiaca(p));
    t.kolumny = {kolumna("LP", "1", {"Lp."}, 5), kolumna("DATA", "2", {"Data"}, 10),
                 kolumna("DOWOD", "3", {"Nr dowodu"}, 14), kolumna("KONTRAHENT", "4", {"Kontrahent"}, 26),
                 kolumna("OPIS", "5", {"Opis zdarzenia"}, 26)};
    if (rodzaj == ListaKK)
        t.kolumny.insert(t.kolumny.begin(), kolumna("KATEGORIA", "", {"Kategoria / klasyfikacja"}, 40));
    if (rodzaj == ListaPR) {
        t.kolumny.push_back(kolumna("PRZYCHOD", "6", {"Przychód"}, 13, true));
        t.kolumny.push_back(kolumna("ROZCHOD", "7", {"Rozchód"}, 13, true));
    } else {
        t.kolumny.push_back(kolumna("KWOTA", "6", {"Kwota"}, 13, true));
    }
    // By category the list's rows are joined to their classification.
    const QString sql =
        rodzaj == ListaKK
            ? QStringLiteral("select Z.*, COALESCE(g.NAZWA, 'Bez kategorii') || ' / ' || "
                             "COALESCE(k.NAZWA, 'Bez klasyfikacji') kategoria from (")
                  + tekst(p, 5)
                  + QStringLiteral(") Z left join RV_KLASYFIKACJA_ZAPISU kz on kz.ID = Z.id and kz.ID_KLASYFIKACJI > 0 "
                                   "left join RV_KLASYFIKACJA k on k.ID = kz.ID_KLASYFIKACJI "
                                   "left join RV_GRUPA_KLASYFIKACJI g on g.ID = k.ID_GRUPY_KLASYFIKACJI "
                                   "order by kategoria, Z.data_zapisu, Z.nr_zapisu_ksiegi, Z.id")
            : tekst(p, 5);
    const QVariantMap wartosci = p.value(36).toMap();
    const size_t n = t.kolumny.size();
    t.wiersze = [&c, sql, wartosci, n, rodzaj](const std::function<void(const WierszTabeli&)>& wiersz) {
        const size_t o = rodzaj == ListaKK ? 1 : 0;
        auto r = c.exec(sql, Params(wartosci));
        const Kolumny k(r);
        const int kategoria = r.indexOf(QStringLiteral("kategoria"));
        for (; !r.eof(); r.next()) {
            WierszTabeli w(n);
            if (o)
                w[0] = r.value(kategoria).toString();
            w[o] = r.value(k.nr).toString();
            w[o + 1] = data(r.value(k.data));
            w[o + 2] = r.value(k.dokument).toString();
            w[o + 3] = r.value(k.kontrahent).toString();
            w[o + 4] = r.value(k.opis).toString();
            const Currency kwota = Currency::fromStored(r.value(k.kwota));
            // Revenue are the columns up to 9, the rest expense.
            if (rodzaj == ListaPR)
                w[r.value(k.kolumna[0]).toInt() <= 9 ? n - 2 : n - 1] = qlonglong(kwota.raw());
            else
                w[n - 1] = qlonglong(kwota.raw());
            wiersz(w);
        }
    };
    return t;
}

TabelaRaportu TabelaEwidencjiPiR(qx::db::Connection& c, const QVariantList& p)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("EWIDENCJA PRZYCHODÓW I ROZCHODÓW");
    t.naglowek = naglowekFirmy(p, 7, okresMiesiaca(p));
    t.kolumny = {kolumna("LP", "1", {"Lp."}, 5),
                 kolumna("DATA", "2", {"Data"}, 10),
                 kolumna("DOWOD", "3", {"Nr dowodu"}, 14),
                 kolumna("KONTRAHENT", "4", {"Kontrahent"}, 26),
                 kolumna("OPIS", "5", {"Opis zdarzenia"}, 26),
                 kolumna("PRZYCHOD", "6", {"Przychód"}, 13, true),
                 kolumna("ROZCHOD", "7", {"Rozchód"}, 13, true),
                 kolumna("UWAGI", "8", {"Uwagi"}, 16)};
    const QDate od(p.value(1).toInt(), std::max(1, p.value(2).toInt()), 1);
    const int firma = p.value(0).toInt();
    t.wiersze = [&c, od, firma](const std::function<void(const WierszTabeli&)>& wiersz) {
        for (auto r = c.exec(QStringLiteral("select NR_ZAPISU_KSIEGI, DATA_ZAPISU, NR_DOKUMENTU, KONTRAHENT_NAZWA, "
                                            "OPIS_ZDARZENIA, KOLUMNA, WARTOSC_KOLUMNY1, UWAGI from RV_ZAPIS "
                                            "where ID_FIRMY = ? and DATA_ZAPISU >= ? and DATA_ZAPISU < ? and KOLUMNA <> 0 "
                                            "order by DATA_ZAPISU, NR_ZAPISU_KSIEGI, ID"),
                             Params(QVariantList{firma, od, od.addMonths(1)}));
             !r.eof(); r.next()) {
            WierszTabeli w(8);
            w[0] = r.value(0).toString();
            w[1] = data(r.value(1));
            for (int i = 2; i <= 4; ++i)
                w[size_t(i)] = r.value(i).toString();
            w[r.value(5).toInt() == 1 ? 5 : 6] = qlonglong(Currency::fromStored(r.value(6)).raw());
            w[7] = r.value(7).toString();
            wiersz(w);
        }
    };
    return t;
}

TabelaRaportu TabelaEwidencjiPrzychodow(qx::db::Connection& c, const QVariantList& p, bool rok)
{
    TabelaRaportu t;
    const int r0 = p.value(1).toInt();
    t.tytul = rok ? QStringLiteral("EWIDENCJA PRZYCHODÓW W ROZBICIU NA MIESIĄCE") : QStringLiteral("EWIDENCJA PRZYCHODÓW");
    t.naglowek = naglowekFirmy(p, 5, rok ? QStringLiteral("Rok: ") + QString::number(r0) : okresMiesiaca(p));
    const auto stawki = StawkiRyczaltuRoku(c, r0).value_or(std::array<Currency, 6>{});
    if (rok) {
        t.kolumny = {kolumna("MIESIAC", "1", {"Miesiąc"}, 20)};
    } else {
        t.kolumny = {wzoru(kolumna("LP", "1", {"Lp."}, 5), "", "Lp.", true),
                     wzoru(kolumna("DATA_WPISU", "2", {"Data", "wpisu"}, 10), "", "Data wpisu", true),
                     wzoru(kolumna("DATA", "3", {"Data uzysk.", "przychodu"}, 10), "", "Data uzyskania przychodu", true),
                     wzoru(kolumna("DOWOD", "4", {"Nr dowodu"}, 14), "",
                           "Nr dowodu, na podstawie którego dokonano wpisu")};
        // The register's model, printed across the page with each page's sums.
        t.sumyKsiegi = true;
        t.poziomo = true;
    }
    // The rates in the model's order: the highest first.
    const int kolejnosc[] = {5, 4, 1, 2, 3, 6};
    int nr = int(t.kolumny.size()) + 1;
    const int pierwszaStawka = nr;
    for (int s : kolejnosc) {
        const QString nazwa = QStringLiteral("ST%1").arg(s);
        KolumnaTabeli k = kolumna("", "", {"Przychód wg", ""}, 13, true);
        k.nazwa = nazwa;
        k.numer = QString::number(nr++);
        k.naglowek[1] = QStringLiteral("stawki ") + PodpisStawki(stawki[size_t(s - 1)].toDouble());
        k.grupa = QStringLiteral("Kwota przychodu opodatkowana według stawki");
        k.opis = PodpisStawki(stawki[size_t(s - 1)].toDouble());
        t.kolumny.push_back(k);
    }
    KolumnaTabeli ogolem = kolumna("OGOLEM", "", {"Ogółem", "przychód"}, 13, true);
    ogolem.numer = QString::number(nr++);
    ogolem.opis = QStringLiteral("Ogółem przychód (%1-%2)").arg(pierwszaStawka).arg(nr - 2);
    t.kolumny.push_back(ogolem);
    if (!rok) {
        KolumnaTabeli uwagi = kolumna("UWAGI", "", {"Uwagi"}, 16);
        uwagi.numer = QString::number(nr);
        t.kolumny.push_back(uwagi);
    }
    const int firma = p.value(0).toInt();
    const QDate od = rok ? QDate(r0, 1, 1) : QDate(r0, std::max(1, p.value(2).toInt()), 1);
    const size_t n = t.kolumny.size();
    // The months of the year before the month, carried onto its first page.
    if (!rok) {
        auto r = c.exec(QStringLiteral("select sum(st1), sum(st2), sum(st3), sum(st4), sum(st5), sum(st6) "
                                       "from rv_v_zapis_ryczalt where ID_FIRMY = ? and DATA_UZYSKANIA_PRZYCHODU >= ? "
                                       "and DATA_UZYSKANIA_PRZYCHODU < ? and KOLUMNA <> 0"),
                        Params(QVariantList{firma, QDate(r0, 1, 1), od}));
        Currency suma;
        for (int s : kolejnosc) {
            const Currency k = r.eof() ? Currency() : Currency::fromStored(r.value(s - 1));
            t.przedOkresem.push_back(k);
            suma += k;
        }
        t.przedOkresem.push_back(suma);
    }
    t.wiersze = [&c, firma, od, rok, n, kolejnosc](const std::function<void(const WierszTabeli&)>& wiersz) {
        const size_t o = rok ? 1 : 4;
        const auto kwoty = [&](const qx::db::Result& r, int pierwsza, WierszTabeli& w) {
            Currency suma;
            for (size_t i = 0; i < 6; ++i) {
                const Currency k = Currency::fromStored(r.value(pierwsza + kolejnosc[i] - 1));
                suma += k;
                w[o + i] = k == Currency() ? QVariant() : QVariant(qlonglong(k.raw()));
            }
            w[o + 6] = qlonglong(suma.raw());
        };
        if (rok) {
            auto r = c.exec(QStringLiteral("exec RV_RW_RyczaltRok ?, ?, ?"), Params(QVariantList{firma, od.year(), 4095}));
            for (; !r.eof(); r.next()) {
                WierszTabeli w(n);
                w[0] = FormatujDate(QDate(od.year(), r.value(0).toInt(), 1), u"MMMM");
                // RV_RW_RyczaltRok gives the rates in the model's order.
                Currency suma;
                for (size_t i = 0; i < 6; ++i) {
                    const Currency k = Currency::fromStored(r.value(int(i) + 1));
                    suma += k;
                    w[1 + i] = qlonglong(k.raw());
                }
                w[7] = qlonglong(suma.raw());
                wiersz(w);
            }
            return;
        }
        for (auto r = c.exec(QStringLiteral("select NR_ZAPISU_KSIEGI, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, NR_DOKUMENTU, "
                                            "UWAGI, st1, st2, st3, st4, st5, st6 from rv_v_zapis_ryczalt "
                                            "where ID_FIRMY = ? and DATA_UZYSKANIA_PRZYCHODU >= ? and "
                                            "DATA_UZYSKANIA_PRZYCHODU < ? and KOLUMNA <> 0 "
                                            "order by DATA_UZYSKANIA_PRZYCHODU, NR_ZAPISU_KSIEGI, ID"),
                             Params(QVariantList{firma, od, od.addMonths(1)}));
             !r.eof(); r.next()) {
            WierszTabeli w(n);
            w[0] = r.value(0).toString();
            w[1] = data(r.value(1));
            w[2] = data(r.value(2));
            w[3] = r.value(3).toString();
            kwoty(r, 5, w);
            w[n - 1] = r.value(4).toString();
            wiersz(w);
        }
    };
    return t;
}

TabelaRaportu TabelaZestawieniaFVAT(qx::db::Connection& c, const QVariantList& p, bool od2011)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("ZESTAWIENIE FAKTUR SPRZEDAŻY VAT NR ") + tekst(p, 7);
    t.naglowek = naglowekFirmy(p, 15, QStringLiteral("Data: ") + data(p.value(8)));
    t.kolumny = {kolumna("LP", "1", {"Lp."}, 5),
                 kolumna("DOWOD", "2", {"Nr faktury"}, 18),
                 kolumna("DATA", "3", {od2011 ? "Data wystawienia" : "Data"}, 10),
                 kolumna("KONTRAHENT", "4", {"Kontrahent"}, 30),
                 kolumna("NIP", "5", {"NIP"}, 14),
                 kolumna("KWOTA", "6", {"Wartość"}, 13, true)};
    const int id = p.value(5).toInt();
    t.wiersze = [&c, id](const std::function<void(const WierszTabeli&)>& wiersz) {
        int lp = 0;
        for (auto r = c.exec(QStringLiteral("select NR_DOKUMENTU, DATA_WYSTAWIENIA_FAKTURY, KONTRAHENT_NAZWA, "
                                            "KONTRAHENT_NIP, KWOTA_ZAPISU from RV_ZAPIS where ID = ? or "
                                            "IDDOKUMENTUNADRZEDNEGO = ? order by case when ID = ? then 0 else 1 end, ID"),
                             Params(QVariantList{id, id, id}));
             !r.eof(); r.next())
            wiersz({QString::number(++lp), r.value(0).toString(), data(r.value(1)), r.value(2).toString(),
                    r.value(3).toString(), qlonglong(Currency::fromStored(r.value(4)).raw())});
    };
    return t;
}

TabelaRaportu TabelaSpisuZNatury(qx::db::Connection& c, const QVariantList& p)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("SPIS Z NATURY");
    t.naglowek = {tekst(p, 3), tekst(p, 4), QStringLiteral("NIP: ") + tekst(p, 15),
                  QStringLiteral("Sporządzony na dzień ") + tekst(p, 1)};
    t.kolumny = {kolumna("LP", "1", {"Lp."}, 5),
                 kolumna("ARTYKUL", "2", {"Szczegółowe określenie", "towaru"}, 30),
                 kolumna("JM", "3", {"Jedn.", "miary"}, 6),
                 kolumna("ILOSC", "4", {"Ilość"}, 12, false, true),
                 kolumna("CENA", "5", {"Cena", "jednostkowa"}, 13, false, true),
                 kolumna("WARTOSC", "6", {"Wartość", "(4 x 5)"}, 14, true),
                 kolumna("UWAGI", "7", {"Uwagi"}, 16)};
    const int id = tekst(p, 7).toInt();
    t.wiersze = [&c, id](const std::function<void(const WierszTabeli&)>& wiersz) {
        for (auto r = c.exec(QStringLiteral("select NR_POZYCJI, ARTYKUL, JEDNOSTKA_MIARY, ILOSC, CENA, WARTOSCZAKUPU, UWAGI "
                                            "from RV_POZYCJA_REMANENTU where ID_REMANENTU = ? order by NR_POZYCJI, ID"),
                             Params(QVariantList{id}));
             !r.eof(); r.next())
            wiersz({r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                    FormatujKwote(Currency::fromStored(r.value(3)), 3), FormatujKwote(Currency::fromStored(r.value(4))),
                    qlonglong(Currency::fromStored(r.value(5)).raw()), r.value(6).toString()});
    };
    return t;
}

QList<MiesiacWykresu> DaneWykresuKsiegi(qx::db::Connection& c, const QVariantList& dane)
{
    QList<MiesiacWykresu> w;
    // A call with bound values comes as {"Sql", "Wartosci"}; the payroll
    // lists' rows draw their gross (column 1) as the revenue.
    const QVariantMap zWartosciami = dane.value(4).toMap();
    auto r = zWartosciami.isEmpty()
                 ? c.exec(dane.value(4).toString().trimmed())
                 : c.exec(zWartosciami.value(QStringLiteral("Sql")).toString(),
                          qx::db::Params(zWartosciami.value(QStringLiteral("Wartosci")).toMap()));
    const int przychod = r.indexOf(QStringLiteral("PRZYCHOD")) < 0 ? 1 : r.indexOf(QStringLiteral("PRZYCHOD"));
    const int koszty = r.indexOf(QStringLiteral("KOSZTY"));
    for (; !r.eof(); r.next())
        w << MiesiacWykresu{r.value(0).toInt(), Currency::fromStored(r.value(przychod)),
                            koszty < 0 ? Currency() : Currency::fromStored(r.value(koszty))};
    return w;
}

} // namespace qx::book_browse
