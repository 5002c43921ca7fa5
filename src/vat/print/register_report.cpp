// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/print/register_report.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"
#include "vat/print/register_print.h"
#include <algorithm>
#include <map>
#include <tuple>

namespace qx::vat {

namespace {

using qx::db::Params;

QString tekstKwoty(Currency c)
{
    return FormatujKwote(c);
}

QString tekstDaty(const QDate& d)
{
    return FormatujDate(d, u"yyyy-MM-dd");
}

QString odliczenie(int o)
{
    switch (o) {
    case 1: return QStringLiteral("pełne");
    case 2: return QStringLiteral("częściowe");
    case 4: return QStringLiteral("brak");
    default: return QString();
    }
}

bool od2014(const QString& raport)
{
    return raport.endsWith(QStringLiteral("_201401"), Qt::CaseInsensitive);
}

QString tekstNaglowkaOkresu(const QDate& od, const QDate& doDnia)
{
    return QStringLiteral("Okres: ") + tekstDaty(od) + QStringLiteral(" - ") + tekstDaty(doDnia);
}

} // namespace

QString TekstTabeli(const TTabelaRaportu& t)
{
    const int n = int(t.Kolumny.size());
    std::vector<int> szer(std::size_t(n), 0);
    const auto mierz = [&](const QStringList& w) {
        for (int i = 0; i < n && i < w.size(); ++i)
            szer[std::size_t(i)] = std::max(szer[std::size_t(i)], int(w[i].size()));
    };
    mierz(t.Kolumny);
    for (const auto& w : t.Wiersze)
        mierz(w);
    for (const auto& w : t.Sumy)
        mierz(w);
    int calosc = n > 0 ? n - 1 : 0;
    for (int s : szer)
        calosc += s;
    const auto linia = [&](const QStringList& w) {
        QStringList pola;
        for (int i = 0; i < n; ++i) {
            const QString p = w.value(i);
            const int s = szer[std::size_t(i)];
            pola << (t.DoPrawej[std::size_t(i)] ? p.rightJustified(s) : p.leftJustified(s));
        }
        QString l = pola.join(u' ');
        while (l.endsWith(u' '))
            l.chop(1);
        return l;
    };
    QStringList linie = t.Naglowek;
    linie << QString() << linia(t.Kolumny) << QString(calosc, u'-');
    for (const auto& w : t.Wiersze)
        linie << linia(w);
    if (!t.Sumy.empty()) {
        linie << QString(calosc, u'-');
        for (const auto& w : t.Sumy)
            linie << linia(w);
    }
    if (!t.Stopka.isEmpty())
        linie << QString() << t.Stopka;
    return linie.join(u'\n') + u'\n';
}

void DodajKolumne(TTabelaRaportu& t, const QString& kolumna, bool doPrawej, const QString& podpis, const QString& grupa,
                  bool daty)
{
    t.Kolumny << kolumna;
    t.DoPrawej.push_back(doPrawej);
    t.Podpisy << podpis;
    t.Grupy << grupa;
    t.Daty.push_back(daty);
}

TParametryRaportuRejestru ParametryRaportuRejestru(const QString& raport, const QVariantList& p)
{
    TParametryRaportuRejestru w;
    auto& z = w.Zakres;
    bool nalezny = false;
    if (od2014(raport)) {
        const int rejestr = p.value(9).toInt();
        z.IdRejestru = rejestr < 0 ? -rejestr : rejestr;
        z.Bufor = rejestr < 0;
        z.IdFirmy = p.value(1).toInt();
        z.Od = DataZWydruku(p.value(12));
        z.Do = DataZWydruku(p.value(10));
        z.Sprzedaz = raport.startsWith(QStringLiteral("RejestrSprzedazy"), Qt::CaseInsensitive);
        nalezny = z.Sprzedaz && p.value(22).toString() == QLatin1String("1");
        w.Adres = p.value(0).toString();
        w.Firma = p.value(2).toString();
        w.NIP = p.value(3).toString();
        w.NazwaRejestru = p.value(20).toString();
        w.Okres = tekstNaglowkaOkresu(z.Od, z.Do);
    } else {
        const int firma = p.value(1).toInt();
        z.IdRejestru = p.value(0).toInt();
        z.IdFirmy = firma < 0 ? -firma : firma;
        z.Bufor = firma < 0;
        // A quarterly print names its period (the 2004 periods are not
        // calendar quarters); a monthly one its month's first and last day.
        if (p.value(2).typeId() == QMetaType::QDate) {
            z.Od = p.value(2).toDate();
            z.Do = p.value(3).toDate().addDays(-1);
        } else {
            z.Od = DataZWydruku(p.value(11));
            z.Do = DataZWydruku(p.value(12));
        }
        z.Sprzedaz = p.value(10).toString().compare(QStringLiteral("RV_RP_RejestrZakupu"), Qt::CaseInsensitive) != 0;
        nalezny = p.value(18).toString() == QLatin1String("1");
        w.Firma = p.value(4).toString();
        w.Adres = p.value(5).toString();
        w.NIP = p.value(7).toString();
        w.NazwaRejestru = p.value(13).toString();
        w.Okres = tekstNaglowkaOkresu(z.Od, z.Do);
        if (!p.value(6).toString().isEmpty())
            w.Okres += QStringLiteral(" (") + p.value(6).toString() + u')';
    }
    w.Marza = z.Sprzedaz && !nalezny && p.value(15).toBool();
    w.Tytul = nalezny ? QStringLiteral("Rejestr VAT należny")
              : z.Sprzedaz ? QStringLiteral("Rejestr sprzedaży VAT")
                           : QStringLiteral("Rejestr zakupu VAT");
    return w;
}

TTabelaRaportu TabelaRejestruVAT(const TParametryRaportuRejestru& p, const TZapisyRejestru& z)
{
    const bool sprzedaz = p.Zakres.Sprzedaz;
    TTabelaRaportu t;
    t.Naglowek << p.Tytul + QStringLiteral(" - ") + p.NazwaRejestru << p.Okres
               << p.Firma + QStringLiteral(", ") + p.Adres << QStringLiteral("NIP: ") + p.NIP;
    if (p.Zakres.Bufor)
        t.Naglowek << QStringLiteral("Dokumenty niezaksięgowane (w buforze)");
    DodajKolumne(t, QStringLiteral("Lp."), true);
    DodajKolumne(t, QStringLiteral("Nr"), true, QStringLiteral("Nr zapisu"));
    DodajKolumne(t, QStringLiteral("Data wyst."), false, QStringLiteral("Data wystawienia"), {}, true);
    if (sprzedaz)
        DodajKolumne(t, QStringLiteral("Obow. pod."), false, QStringLiteral("Data powstania obowiązku podatkowego"), {},
                     true);
    else
        DodajKolumne(t, QStringLiteral("Data wpływu"), false, {}, {}, true);
    DodajKolumne(t, QStringLiteral("Dokument"), false, QStringLiteral("Nr dokumentu"));
    DodajKolumne(t, QStringLiteral("Kontrahent"), false, QStringLiteral("Kontrahent (nazwa, adres)"));
    DodajKolumne(t, QStringLiteral("NIP"), false);
    // A margin register shows what its taxable margin comes from.
    if (p.Marza) {
        DodajKolumne(t, QStringLiteral("Sprzedaż brutto"), true, QStringLiteral("sprzedaż brutto"),
                     QStringLiteral("Marża"));
        DodajKolumne(t, QStringLiteral("Zakup brutto"), true, QStringLiteral("zakup brutto"), QStringLiteral("Marża"));
    }
    for (const auto& k : z.Kolumny) {
        DodajKolumne(t, QStringLiteral("Netto ") + k.Opis, true, QStringLiteral("netto"), k.Opis);
        if (k.MaVAT)
            DodajKolumne(t, QStringLiteral("VAT ") + k.Opis, true, QStringLiteral("VAT"), k.Opis);
    }
    DodajKolumne(t, QStringLiteral("Netto razem"), true, QStringLiteral("netto"), QStringLiteral("Razem"));
    DodajKolumne(t, QStringLiteral("VAT razem"), true, QStringLiteral("VAT"), QStringLiteral("Razem"));
    if (!sprzedaz)
        DodajKolumne(t, QStringLiteral("Odliczenie"), false);

    const std::size_t ile = z.Kolumny.size();
    std::vector<TKwotyStawki> razem(ile), korekty(ile);
    Currency nRazem, vRazem, nKorekty, vKorekty, mSprzedaz, mZakup, mSprzedazKorekty, mZakupKorekty;
    bool saKorekty = false;
    int lp = 0;
    for (const auto& e : z.Zapisy) {
        QStringList w;
        w << QString::number(++lp) << QString::number(e.NrZapisu) << tekstDaty(e.DataWystawienia)
          << tekstDaty(sprzedaz ? e.DataNaliczenia : e.DataOdbioru)
          << (e.Korekta ? e.NrDokumentu + QStringLiteral(" (korekta)") : e.NrDokumentu)
          << (e.Adres.isEmpty() ? e.Kontrahent : e.Kontrahent + QStringLiteral(", ") + e.Adres) << e.NIP;
        if (p.Marza) {
            w << tekstKwoty(e.MarzaSprzedaz) << tekstKwoty(e.MarzaZakup);
            mSprzedaz += e.MarzaSprzedaz;
            mZakup += e.MarzaZakup;
            if (e.Korekta) {
                mSprzedazKorekty += e.MarzaSprzedaz;
                mZakupKorekty += e.MarzaZakup;
            }
        }
        for (std::size_t i = 0; i < ile; ++i) {
            w << tekstKwoty(e.Kwoty[i].Netto);
            if (z.Kolumny[i].MaVAT)
                w << tekstKwoty(e.Kwoty[i].Vat);
            razem[i].Netto += e.Kwoty[i].Netto;
            razem[i].Vat += e.Kwoty[i].Vat;
            if (e.Korekta) {
                korekty[i].Netto += e.Kwoty[i].Netto;
                korekty[i].Vat += e.Kwoty[i].Vat;
            }
        }
        w << tekstKwoty(e.NettoRazem()) << tekstKwoty(e.VatRazem());
        if (!sprzedaz)
            w << odliczenie(e.Odliczenie);
        nRazem += e.NettoRazem();
        vRazem += e.VatRazem();
        if (e.Korekta) {
            saKorekty = true;
            nKorekty += e.NettoRazem();
            vKorekty += e.VatRazem();
        }
        t.Wiersze.push_back(w);
    }
    const auto suma = [&](const QString& podpis, const std::vector<TKwotyStawki>& k, Currency n, Currency v,
                          Currency ms, Currency mz) {
        QStringList w{QString(), QString(), podpis, QString(), QString(), QString(), QString()};
        if (p.Marza)
            w << tekstKwoty(ms) << tekstKwoty(mz);
        for (std::size_t i = 0; i < ile; ++i) {
            w << tekstKwoty(k[i].Netto);
            if (z.Kolumny[i].MaVAT)
                w << tekstKwoty(k[i].Vat);
        }
        w << tekstKwoty(n) << tekstKwoty(v);
        return w;
    };
    t.Sumy.push_back(suma(QStringLiteral("Razem"), razem, nRazem, vRazem, mSprzedaz, mZakup));
    if (saKorekty)
        t.Sumy.push_back(
            suma(QStringLiteral("w tym korekty"), korekty, nKorekty, vKorekty, mSprzedazKorekty, mZakupKorekty));
    t.Stopka << QStringLiteral("Liczba dokumentów: ") + QString::number(lp);
    return t;
}

TTabelaRaportu RaportRejestruVAT(qx::db::Connection& c, const QString& raport, const QVariantList& p)
{
    const TParametryRaportuRejestru parametry = ParametryRaportuRejestru(raport, p);
    return TabelaRejestruVAT(parametry, ZapisyRejestruVAT(c, parametry.Zakres));
}

TTabelaRaportu RaportListyTransakcji(qx::db::Connection& c, const QVariantList& p, bool kk)
{
    const bool sprzedaz = p.value(7).toInt() == 1;
    TTabelaRaportu t;
    QStringList firma;
    for (const QString& s : {p.value(3).toString(), p.value(4).toString()})
        if (!s.isEmpty())
            firma << s;
    t.Naglowek << (kk ? QStringLiteral("Lista transakcji VAT według kategorii i klasyfikacji")
                      : QStringLiteral("Lista transakcji VAT"))
               << p.value(8).toString() << firma.join(QStringLiteral(", "))
               << QStringLiteral("NIP: ") + p.value(9).toString();
    if (p.value(0).toInt() < 0)
        t.Naglowek << QStringLiteral("Dokumenty niezaksięgowane (w buforze)");
    if (!p.value(6).toString().isEmpty())
        t.Naglowek << QStringLiteral("Filtr: ") + p.value(6).toString();
    if (kk) {
        DodajKolumne(t, QStringLiteral("Kategoria"), false);
        DodajKolumne(t, QStringLiteral("Klasyfikacja"), false);
    }
    DodajKolumne(t, QStringLiteral("Nr"), true, QStringLiteral("Nr zapisu"));
    DodajKolumne(t, QStringLiteral("Data wyst."), false, QStringLiteral("Data wystawienia"), {}, true);
    if (sprzedaz)
        DodajKolumne(t, QStringLiteral("Obow. pod."), false, QStringLiteral("Data powstania obowiązku podatkowego"), {},
                     true);
    else
        DodajKolumne(t, QStringLiteral("Data wpływu"), false, {}, {}, true);
    DodajKolumne(t, QStringLiteral("Dokument"), false, QStringLiteral("Nr dokumentu"));
    DodajKolumne(t, QStringLiteral("Kontrahent"), false);
    DodajKolumne(t, QStringLiteral("NIP"), false);
    DodajKolumne(t, QStringLiteral("Netto"), true);
    DodajKolumne(t, QStringLiteral("VAT"), true);
    DodajKolumne(t, QStringLiteral("Brutto"), true);

    // The list's own statement with its own values, in its own order.
    const QString zdanie = p.value(5).toString();
    const qx::db::Params wartosci(p.value(36).toMap());
    struct Wiersz {
        qint64 id = 0;
        QStringList pola;
        Currency netto, vat;
    };
    std::vector<Wiersz> wiersze;
    {
        auto r = c.exec(zdanie, wartosci);
        const auto pole = [&r](const char* nazwa) {
            const int i = r.indexOf(QString::fromLatin1(nazwa));
            return i < 0 ? QVariant() : r.value(i);
        };
        for (; !r.eof(); r.next()) {
            Wiersz w;
            w.id = pole("ID").toLongLong();
            w.netto = Currency::fromRaw(pole("WARTOSC_NETTO").toLongLong());
            w.vat = Currency::fromRaw(pole("WARTOSC_VAT").toLongLong());
            w.pola << pole("NR_ZAPISU_REJESTRU").toString() << tekstDaty(pole("DATA_WYSTAWIENIA_FAKTURY").toDate())
                   << tekstDaty((sprzedaz ? pole("DATA_NALICZENIA_VAT") : pole("DATA_ODBIORU_FAKTURY")).toDate())
                   << pole("NR_DOKUMENTU").toString() << pole("KONTRAHENT_NAZWA").toString()
                   << pole("KONTRAHENT_NIP").toString() << tekstKwoty(w.netto) << tekstKwoty(w.vat) << tekstKwoty(w.netto + w.vat);
            wiersze.push_back(std::move(w));
        }
    }
    Currency n, v;
    for (const auto& w : wiersze) {
        n += w.netto;
        v += w.vat;
    }
    const auto sumaWiersza = [&t](const QString& a, const QString& b, Currency netto, Currency vat) {
        QStringList s{a, b};
        while (s.size() < t.Kolumny.size() - 3)
            s << QString();
        s << tekstKwoty(netto) << tekstKwoty(vat) << tekstKwoty(netto + vat);
        return s;
    };

    if (!kk) {
        for (const auto& w : wiersze)
            t.Wiersze.push_back(w.pola);
    } else {
        // The classifications of the listed entries; an entry stands under
        // each of its classifications, once under "Bez kategorii" without
        // any; each classification closes with its own sum.
        std::map<qint64, std::vector<std::pair<QString, QString>>> klasyfikacje;
        auto r = c.exec(QStringLiteral("SELECT kz.ID, g.NAZWA, k.NAZWA FROM RV_KLASYFIKACJA_ZAPISU kz"
                                       " JOIN RV_KLASYFIKACJA k ON k.ID = kz.ID_KLASYFIKACJI"
                                       " JOIN RV_GRUPA_KLASYFIKACJI g ON g.ID = k.ID_GRUPY_KLASYFIKACJI"
                                       " WHERE kz.ID IN (SELECT QX_L.ID FROM (")
                            + zdanie + QStringLiteral(") QX_L)"),
                        wartosci);
        for (; !r.eof(); r.next())
            klasyfikacje[r.value(0).toLongLong()].emplace_back(r.value(1).toString(), r.value(2).toString());
        // Categories and classifications by name, those without at the end;
        // within each the list's order.
        using Klucz = std::tuple<bool, QString, QString>;
        std::map<Klucz, std::vector<const Wiersz*>> grupy;
        for (const auto& w : wiersze) {
            const auto it = klasyfikacje.find(w.id);
            if (it == klasyfikacje.end()) {
                grupy[Klucz{true, QStringLiteral("Bez kategorii"), QStringLiteral("Bez klasyfikacji")}].push_back(&w);
                continue;
            }
            auto pary = it->second;
            std::sort(pary.begin(), pary.end());
            pary.erase(std::unique(pary.begin(), pary.end()), pary.end());
            for (const auto& [kategoria, klasyfikacja] : pary)
                grupy[Klucz{false, kategoria, klasyfikacja}].push_back(&w);
        }
        for (const auto& [klucz, lista] : grupy) {
            Currency gn, gv;
            for (const Wiersz* w : lista) {
                t.Wiersze.push_back(QStringList{std::get<1>(klucz), std::get<2>(klucz)} + w->pola);
                gn += w->netto;
                gv += w->vat;
            }
            t.Wiersze.push_back(sumaWiersza(QStringLiteral("Razem"), std::get<2>(klucz), gn, gv));
        }
    }
    // Each entry once, however many classifications it has.
    t.Sumy.push_back(sumaWiersza(QStringLiteral("Razem"), QString(), n, v));
    t.Stopka << QStringLiteral("Liczba dokumentów: ") + QString::number(wiersze.size());
    return t;
}

QStringList RaportyRejestruSprzedazy()
{
    return {QStringLiteral("RejestrSprzedazyVAT1"),
            QStringLiteral("RejestrSprzedazyVAT"),
            QStringLiteral("RejestrSprzedazyVAT2"),
            QStringLiteral("RejestrSprzedazyVAT201001"),
            QStringLiteral("RejestrSprzedazyVAT_201101"),
            QStringLiteral("RejestrSprzedazyVAT_201301"),
            QStringLiteral("RejestrSprzedazyVAT_201401"),
            QStringLiteral("RejestrSprzedazyVATMarza"),
            QStringLiteral("RejestrSprzedazyVATMarza201001"),
            QStringLiteral("RejestrTransakcjiPozostalychVAT"),
            QStringLiteral("RejestrTransakcjiPozostalychVAT200812"),
            QStringLiteral("RejestrTransakcjiPozostalychVAT201001")};
}

QStringList RaportyRejestruZakupu()
{
    return {QStringLiteral("RejestrZakupuVAT1"), QStringLiteral("RejestrZakupuVAT"),
            QStringLiteral("RejestrZakupuVAT_201101"), QStringLiteral("RejestrZakupuVAT_201401")};
}

QString PodpisRaportuRejestru(const QString& raport)
{
    const auto jest = [&raport](const char* poczatek) {
        return raport.startsWith(QLatin1String(poczatek), Qt::CaseInsensitive);
    };
    if (jest("ListaTransakcjiVATKK"))
        return QStringLiteral("Lista transakcji VAT według kategorii i klasyfikacji");
    if (jest("ListaTransakcjiVAT"))
        return QStringLiteral("Lista transakcji VAT");
    if (jest("RejestrSprzedazyVATMarza"))
        return QStringLiteral("Rejestr sprzedaży VAT - procedura marży");
    if (jest("RejestrSprzedazyVAT"))
        return QStringLiteral("Rejestr sprzedaży VAT");
    if (jest("RejestrTransakcjiPozostalychVAT"))
        return QStringLiteral("Rejestr transakcji pozostałych VAT");
    if (jest("RejestrZakupuVAT"))
        return QStringLiteral("Rejestr zakupu VAT");
    return {};
}

} // namespace qx::vat
