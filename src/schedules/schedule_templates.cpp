// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/schedule_templates.h"
#include "schedules/schedule_definition.h"
#include "schedules/schedule_rules.h"
#include "platform/db/connection.h"

namespace qx::schedules {

namespace {

TSzablonHarmonogramu s(const char* ramka, const char* podpis, const char* opis, const char* nazwa, bool firma,
                       int rodzaj, int tryb, int dzien, int wstecz, int wyprzedzenie,
                       StartSzablonu start = StartSzablonu::Dzis)
{
    return {QString::fromLatin1(ramka), QString::fromUtf8(podpis), QString::fromUtf8(opis), QString::fromUtf8(nazwa),
            firma, rodzaj, tryb, dzien, wstecz, wyprzedzenie, start};
}

const char* const Co25 = "Uruchamianie 25 dnia każdego miesiąca za miesiąc poprzedni";
const char* const Kwartal = "Uruchamianie 25 dnia każdego pierwszego miesiąca kwartału za kwartał poprzedni";
const char* const Ostatni = "Uruchamianie ostatniego dnia każdego miesiąca za miesiąc bieżący";
const char* const Co20 = "Uruchamianie 20 dnia każdego miesiąca za miesiąc poprzedni";
const char* const OstatniZus = "Uruchamianie ostatniego dnia każego miesiąca za miesiąc bieżący";
const char* const OpisRoczny = "Uruchamianie ostatniego dnia każdego roku kalendarzowego";

bool flaga(const QVariant& v)
{
    return v.toInt() != 0 || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QVariant pole(const QVariantMap& w, const char* nazwa)
{
    for (auto it = w.cbegin(); it != w.cend(); ++it)
        if (it.key().compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

} // namespace

const QList<TSzablonHarmonogramu>& SzablonyHarmonogramow()
{
    static const QList<TSzablonHarmonogramu> l{
        s("frRHVAT7", "VAT 7", Co25, "Deklaracja VAT-7 (Auto)", true, 1, 3, 25, 1, 5),
        s("frRHVAT7K", "VAT 7 K", Kwartal, "Deklaracja VAT-7 K (Auto)", true, 2, 4, 125, 1, 5),
        s("frRHVATUE", "VAT UE", Kwartal, "Deklaracja VAT-UE (Auto)", true, 3, 4, 125, 1, 5),
        s("frRHVATUEK", "VAT UEK", Kwartal, "Deklaracja VAT-UEK (Auto)", true, 4, 4, 125, 1, 5),
        s("frAmortyzacjaST", "Amortyzacja ST", Ostatni, "Amortyzacja środków trwałych (Auto)", true, 5, 3, -1, 0, 5),
        s("frRozliczenieSamochodu", "Koszty samochodu", Ostatni, "Rozliczenie kosztów samochodu (Auto)", true, 6, 3, -1, 1, 5),
        s("frWydrukKsiegi", "Wydruk księgi", Co20, "Wydruk księgi (Auto)", true, 7, 3, -1, 1, 5),
        s("frWydrukRejestrow", "Wydruk rejestrów VAT", Co20, "Wydruk rejestrów VAT (Auto)", true, 8, 3, -1, 1, 5),
        s("frZUSFirmy", "Rozliczenie ZUS", OstatniZus, "Rozliczenie ZUS firmy (Auto)", true, 9, 3, -1, 1, 5),
        s("frListaPlac", "Lista płac", OstatniZus, "Lista płac (Auto)", true, 10, 3, -1, 1, 5),
        s("frPIT4", "Deklaracja PIT4", Co20, "Deklaracja PIT4 (Auto)", true, 11, 3, 20, 1, 5),
        s("frKartaSrodkaTrw", "Karta środka trwałego", OpisRoczny, "Karta środka trwałego (Auto)", true, 13, 5, -10, 0, 10,
          StartSzablonu::KoniecRoku),
        s("frDowodyWewnetrzne", "Wydruk dowodów wewn.", OstatniZus, "Dowody wewnętrzne (Auto)", true, 12, 3, -1, 1, 5),
        s("frWprowadzenieRemanentu", "Wprowadzenie remanentu", OpisRoczny, "Wprowadzenie remanentu  (Auto)", true, 16, 5, 1, 1,
          10, StartSzablonu::PoczatekNastepnegoRoku),
        s("frWydrukUmowZlecen", "Wydruk umów-zleceń", "Uruchamianie ostatniego dnia każdego miesiąca",
          "Wydruk umów-zleceń  (Auto)", true, 15, 3, -1, 1, 5),
        s("frDeklaracjaPIT118B", "Deklaracja PIT11/8B", "Uruchamiane 15 marca każdego roku za rok poprzedni",
          "Deklaracja PIT11/8B  (Auto)", true, 14, 5, -1, 3, 45, StartSzablonu::PolowaMarca),
        s("frImportZWFMAG", "Import z QX-VERTA/QX-Nimbo", OpisRoczny, "Import z QX-VERTA/QX-Nimbo  (Auto)", true, 17, 3, -1, 0, 5),
        s("frPIT5", "Deklaracja PIT 5", Co20, "Deklaracja PIT5 (Auto)", false, 1, 3, 20, 1, 5),
        s("frZUSUdzialowca", "Rozliczenie ZUS", OstatniZus, "ZUS Udziałowca (Auto)", false, 3, 3, 25, 1, 5),
        s("frPIT5L", "Deklaracja PIT 5L", Co20, "Deklaracja PIT5L (Auto)", false, 2, 3, 20, 1, 5),
    };
    return l;
}

QDate DataStartuSzablonu(StartSzablonu start, const QDate& dzis)
{
    switch (start) {
    case StartSzablonu::KoniecRoku:
        return QDate(dzis.year(), 12, 31);
    case StartSzablonu::PoczatekNastepnegoRoku:
        return QDate(dzis.year() + 1, 1, 1);
    case StartSzablonu::PolowaMarca: {
        const QDate d(dzis.year(), 3, 15);
        return d < dzis ? d.addYears(1) : d;
    }
    default:
        return dzis;
    }
}

const QList<TWezelZadania>& WezlyZadan(bool firmy)
{
    static const QList<TWezelZadania> f{
        {QStringLiteral("   Wszystkie zadania firm"), 0}, {QStringLiteral("Amortyzacja ST"), 5},
        {QStringLiteral("Deklaracja PIT11/8B"), 14}, {QStringLiteral("Formularz podatku od dokonanych wypłat"), 11},
        {QStringLiteral("Deklaracja VAT-7 *"), 1}, {QStringLiteral("Deklaracja VAT-7K *"), 2},
        {QStringLiteral("Deklaracja VAT-UE *"), 3}, {QStringLiteral("Deklaracja VAT-UEK *"), 4},
        {QStringLiteral("Dowody wewnętrzne"), 12}, {QStringLiteral("Import danych z QX-VERTA"), 17},
        {QStringLiteral("Karta środka trwałego"), 13}, {QStringLiteral("Lista płac"), 10},
        {QStringLiteral("Rozliczenie kosztów samochodu"), 6}, {QStringLiteral("Rozliczenie ZUS firmy"), 9},
        {QStringLiteral("Wprowadzenie remanentu"), 16}, {QStringLiteral("Wydruk księgi"), 7},
        {QStringLiteral("Wydruk rejestrów"), 8}, {QStringLiteral("Wydruk umów-zleceń"), 15},
    };
    static const QList<TWezelZadania> u{
        {QStringLiteral("   Wszystkie zadania udziałowców"), 0}, {QStringLiteral("Formularz zaliczki na pdof *"), 1},
        {QStringLiteral("Formularz zaliczki na pdof w stawki 19% *"), 2}, {QStringLiteral("Rozliczenie ZUS udziałowca *"), 3},
    };
    return firmy ? f : u;
}

bool CzyZadanieDotyczy(int rodzaj, bool firma, const QVariantMap& w)
{
    if (firma) {
        const bool vat = pole(w, "PLATNIK_VAT").toInt() != 0;
        const bool kwartalny = pole(w, "KWARTALNY_VAT").toInt() != 0;
        switch (rodzaj) {
        case 1: return vat && !kwartalny;
        case 2: return vat && kwartalny;
        case 3:
        case 4: return vat;
        default: return true;
        }
    }
    switch (rodzaj) {
    case 1: return !flaga(pole(w, "Liniowy_PD"));
    case 2: return flaga(pole(w, "Liniowy_PD"));
    case 3: return flaga(pole(w, "ROZLICZAJ_ZUS")) && pole(w, "SPOSOB_ROZLICZANIA_ZUS").toInt() == 1;
    default: return true;
    }
}

bool JestDuplikat(qx::db::Connection& c, qint64 idFirmy, int rodzaj, bool firma)
{
    // The side counts too: an owner and a firm may share a number.
    return c.exec(QStringLiteral("select count(*) from RV_FIRMY_HARMONOGRAMU f join RV_ZDARZENIE_ZAPLANOWANE z "
                                 "on z.ID = f.IDHARMONOGRAMU where f.IDFIRMYUDZIALOWCA = ? and z.IDZDARZENIAWEWNETRZNEGO = ? "
                                 "and z.CZYFIRMA = ?"),
                  qx::db::Params(QVariantList{idFirmy, rodzaj, firma ? 1 : 0}), 180)
               .value(0)
               .toInt()
           > 0;
}

bool SaHarmonogramy(qx::db::Connection& c)
{
    return c.exec(QStringLiteral("select count(*) from RV_ZDARZENIE_ZAPLANOWANE")).value(0).toInt() > 0;
}

qlonglong WprowadzHarmonogram(qx::db::Connection& c, const TNowyHarmonogram& h, const QList<qint64>& firmy)
{
    qx::db::Transaction t(c);
    const qlonglong id =
        c.exec(QStringLiteral("insert into RV_ZDARZENIE_ZAPLANOWANE (NAZWAAKCJI, DATAPOCZATKOWA, DATAKONCOWA, "
                              "TRYBURUCHAMIANIA, DZIENOKRESU, OMIJAJSBNDWOLNE, WYPRZEDZENIE, CZYFIRMA, OPIS, "
                              "IDZDARZENIAWEWNETRZNEGO, DLAWSZYSTKICH, MIESIACEWSTECZ) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?) returning ID"),
               qx::db::Params(QVariantList{h.Nazwa, h.Od, h.BezOgraniczen ? QDate(RokKazdegoRoku, 1, 1) : h.Do, h.Tryb,
                                           h.DzienOkresu, h.Omijaj, h.Wyprzedzenie, h.Firma ? 1 : 0, h.Nazwa, h.Rodzaj,
                                           h.DlaWszystkich ? 1 : 0, h.MiesiaceWstecz}))
            .value(0)
            .toLongLong();
    ZapiszFirmyHarmonogramu(c, id, firmy);
    c.exec(QStringLiteral("exec RV_HarmonogramWgWiersza ?"), qx::db::Params(QVariantList{id}), 12000);
    t.commit();
    return id;
}

} // namespace qx::schedules
