// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/object_properties.h"
#include "property_rows.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include <exception>

namespace qx::search {
namespace {

constexpr int Kasztanowy = 0x800000, JasnoZolty = 0xFFFFDD, Granatowy = 0x000080, JasnyBlekit = 0xE8FFFF;

void ustawKolory(TElementWlasciwosci* e, int tekst, int tlo)
{
    e->KolorPodpisu = e->KolorWartosci = tekst;
    e->TloPodpisu = e->TloWartosci = tlo;
}

void rozwinPrzodkow(TElementWlasciwosci* e)
{
    for (TElementWlasciwosci* p = e->Rodzic; p; p = p->Rodzic)
        p->Rozwiniety = true;
}

void naLiscie(TElementWlasciwosci* e, std::vector<TElementWlasciwosci*>& lista)
{
    lista.push_back(e);
    for (const auto& d : e->Dzieci)
        naLiscie(d.get(), lista);
}

} // namespace

QString TDrzewoWlasciwosci::PobierzStanKategorii() const
{
    QString s;
    for (bool f : Flagi)
        s += f ? u'1' : u'0';
    return s;
}

void TDrzewoWlasciwosci::UstawStanKategorii(const QString& stan)
{
    for (int i = 0; i < stan.size() && i < LiczbaFlag; ++i)
        Flagi[i] = stan.at(i) == u'1';
}

void TDrzewoWlasciwosci::Wyczysc()
{
    Elementy.clear();
    Kategorie.clear();
    Czasowniki.clear();
}

TElementWlasciwosci* TDrzewoWlasciwosci::Dodaj(TElementWlasciwosci* rodzic, const QString& podpis,
                                              const QString& wartosc)
{
    auto e = std::make_unique<TElementWlasciwosci>();
    e->Podpis = podpis;
    e->Wartosc = wartosc;
    e->Rodzic = rodzic;
    TElementWlasciwosci* w = e.get();
    (rodzic ? rodzic->Dzieci : Kategorie).push_back(std::move(e));
    return w;
}

TElementWlasciwosci* TDrzewoWlasciwosci::DodajKategorie(TElementWlasciwosci* rodzic, const QString& tytul, int numer)
{
    TElementWlasciwosci* e = Dodaj(rodzic, rodzic ? tytul : PodpisKategoriiGlownej(tytul));
    e->Numer = numer;
    Koloruj(e);
    Zarejestruj(e, tytul, numer);
    return e;
}

TElementWlasciwosci* TDrzewoWlasciwosci::DodajKategorieGlowna(const QString& tytul)
{
    TElementWlasciwosci* e = Dodaj(nullptr, tytul);
    e->Rozwiniety = true;
    return e;
}

TElementWlasciwosci* TDrzewoWlasciwosci::DodajWiersz(TElementWlasciwosci* rodzic, const qx::db::Result& q,
                                                    const QString& kolumna, TRodzajWartosci rodzaj,
                                                    const QString& podpis, const QString& domyslny, int ile,
                                                    int start, int kolor, int numer)
{
    const QString wartosc = q.value(kolumna).isNull() ? domyslny : FormatujWartosc(q, kolumna, rodzaj, ile, start);
    TElementWlasciwosci* e = Dodaj(rodzic, podpis.isEmpty() ? kolumna : podpis, wartosc);
    if (kolor != 0)
        e->KolorPodpisu = e->KolorWartosci = kolor;
    else if (wartosc == u"NIE")
        e->KolorWartosci = KolorNieaktywny;
    e->Numer = numer;
    Zarejestruj(e, kolumna, numer);
    return e;
}

TElementWlasciwosci* TDrzewoWlasciwosci::DodajWierszTekstu(TElementWlasciwosci* rodzic, const QString& podpis,
                                                          int numer, const QString& wartosc)
{
    TElementWlasciwosci* e = Dodaj(rodzic, podpis, wartosc);
    e->Numer = numer;
    Koloruj(e);
    e->Rozwiniety = false;
    Zarejestruj(e, podpis, numer);
    return e;
}

void TDrzewoWlasciwosci::WyroznijWiersz(TElementWlasciwosci* e, int rodzaj, bool rozwinLancuch)
{
    switch (rodzaj) {
    case 1: e->KolorPodpisu = e->KolorWartosci = KolorCzerwony; break;
    case 2: ustawKolory(e, KolorCzerwony, 0xFFFF00); break;
    case 3: ustawKolory(e, 0x000000, 0x808080); break;
    default: break;
    }
    if (rozwinLancuch) {
        e->Rozwiniety = true;
        rozwinPrzodkow(e);
    }
}

void TDrzewoWlasciwosci::DodajCzasownik(const QString& podpis, int id)
{
    Czasowniki.push_back({podpis, id});
}

void TDrzewoWlasciwosci::Zarejestruj(TElementWlasciwosci* e, const QString& tytul, int numer)
{
    if (numer <= 0 || numer >= LiczbaFlag)
        return;
    e->Rozwiniety = Flagi[numer];
    e->Numer = numer;
    for (const TPozycjaMenuKategorii& m : MenuKategorii)
        if (m.Numer == numer)
            return;
    MenuKategorii.push_back({tytul, numer, e->Rozwiniety});
}

void TDrzewoWlasciwosci::Koloruj(TElementWlasciwosci* e) const
{
    if (e->Numer > 0 && e->Numer < LiczbaFlag) {
        if (Flagi[e->Numer])
            ustawKolory(e, Kasztanowy, JasnoZolty);
        else
            ustawKolory(e, Granatowy, JasnyBlekit);
    } else if (!e->Dzieci.empty()) {
        ustawKolory(e, Granatowy, JasnyBlekit);
    }
}

void TDrzewoWlasciwosci::OdbudujListe()
{
    Elementy.clear();
    for (const auto& k : Kategorie)
        naLiscie(k.get(), Elementy);
}

void TDrzewoWlasciwosci::ZastosujStanKategorii()
{
    for (TElementWlasciwosci* e : Elementy) {
        Koloruj(e);
        if (e->Numer > 0 && e->Numer < LiczbaFlag) {
            e->Rozwiniety = Flagi[e->Numer];
            if (e->Rozwiniety)
                rozwinPrzodkow(e);
        }
    }
}

void TDrzewoWlasciwosci::PrzelaczKategorie(int numer)
{
    for (TPozycjaMenuKategorii& m : MenuKategorii) {
        if (m.Numer != numer)
            continue;
        m.Zaznaczona = !m.Zaznaczona;
        Flagi[numer] = m.Zaznaczona;
        for (TElementWlasciwosci* e : Elementy) {
            Koloruj(e);
            if (e->Numer == numer) {
                e->Rozwiniety = m.Zaznaczona;
                if (e->Rozwiniety)
                    rozwinPrzodkow(e);
            }
        }
        return;
    }
}

QString TekstKwotyWlasciwosci(qint64 surowa)
{
    return FormatujKwote(Currency::fromRaw(surowa)) + u' ';
}

QString FormatujWartosc(const qx::db::Result& q, const QString& kolumna, TRodzajWartosci rodzaj, int ile, int start)
{
    const QVariant v = q.value(kolumna);
    switch (rodzaj) {
    case TRodzajWartosci::Tekst: return v.toString();
    case TRodzajWartosci::Czesc: return v.toString().mid(start - 1, ile);
    case TRodzajWartosci::Data: return FormatujDate(DataWlasciwosci(v));
    case TRodzajWartosci::Kwota: return TekstKwotyWlasciwosci(v.toLongLong());
    case TRodzajWartosci::Procent: return TekstKwotyWlasciwosci(v.toLongLong()) + QStringLiteral(" %");
    case TRodzajWartosci::TakNie:
    case TRodzajWartosci::Flaga: return PrawdaWlasciwosci(v) ? QStringLiteral("TAK") : QStringLiteral("NIE");
    case TRodzajWartosci::OdwroconaFlaga: return PrawdaWlasciwosci(v) ? QStringLiteral("NIE") : QStringLiteral("TAK");
    }
    return {};
}

QDate DataWlasciwosci(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

bool PrawdaWlasciwosci(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == u"1" || s == u"t" || s == u"true";
    }
    return v.toLongLong() != 0;
}

QString PodpisKategoriiGlownej(const QString& tekst)
{
    // Every letter upper-cased, Polish ones too (the ASCII-only rule left
    // "ZAPIS KSIęGOWY").
    return tekst.toUpper();
}

qx::db::Result ZapytanieWlasciwosci(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return c.exec(sql, qx::db::Params(wartosci));
    } catch (const std::exception&) {
        // A procedure's own refusal too: the frame reports nothing.
        return {};
    }
}

QString DataString(const QDate& data, const QString& separator)
{
    if (!data.isValid())
        return {};
    return FormatujDate(data, u"dd") + separator + FormatujDate(data, u"MM") + separator + FormatujDate(data, u"yyyy");
}

void DodajWiersze(TDrzewoWlasciwosci& d, TElementWlasciwosci* rodzic, const qx::db::Result& r,
                  std::initializer_list<TWierszWlasciwosci> wiersze)
{
    for (const TWierszWlasciwosci& w : wiersze)
        d.DodajWiersz(rodzic, r, QString::fromLatin1(w.Kolumna), w.Rodzaj, QString::fromUtf8(w.Podpis));
}

qx::db::Result WierszZDodatkami(const qx::db::Result& r, const QList<QPair<QString, QVariant>>& dodatki)
{
    QStringList kolumny;
    QVariantList wiersz;
    for (const auto& [k, v] : dodatki) {
        kolumny << k;
        wiersz << v;
    }
    for (int i = 0; i < r.columnCount(); ++i) {
        kolumny << r.columnName(i);
        wiersz << r.value(i);
    }
    return qx::db::Result::fromRows(kolumny, {wiersz});
}

void ZbudujWlasciwosci(TDrzewoWlasciwosci& d, qx::db::Connection& c, int typObiektu, qint64 id)
{
    d.Wyczysc();
    switch (typObiektu) {
    case 6:
    case 8: PokazZapis(d, c, id, nullptr); break;
    case 23: PokazDowodWewnetrzny(d, c, id); break;
    case 28: PokazPozycjeEwidencji(d, c, id); break;
    case 30: PokazDeklaracje(d, c, id, nullptr); break;
    case 31: PokazSrodekTrwaly(d, c, id); break;
    case 36: PokazDokumentFinansowy(d, c, id, nullptr); break;
    case 49: PokazUmowe(d, c, id); break;
    case 121: PokazRachunekUmowy(d, c, id); break;
    default: break;
    }
    d.Flagi[9] = true;
    d.OdbudujListe();
    d.ZastosujStanKategorii();
}

} // namespace qx::search
