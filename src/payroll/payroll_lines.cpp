// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/payroll_lines.h"
#include "payroll/id_lists.h"
#include "platform/db/connection.h"
#include "vat/vat_line.h"
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace qx::payroll {

TKontekstListyPlac KontekstListyPlac;
bool TylkoPodglad = false;
TKontekstSwiadczenia KontekstSwiadczenia;

const char* const KodyChorobowe = "'331','332','333','334','335','336','337','338'";
const char* const KodyZasilkow = "'311','312','313','314','321','322','323','324','350','319','325','327'";

namespace {

QVariant naKolumneKwoty(Currency k)
{
    return qlonglong(qx::vat::KwotaWGroszach(k).raw());
}

QVariant naKolumneDaty(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// One column of the line: its name, how it is written and read.
struct Kolumna {
    const char* nazwa;
    QVariant (*pobierz)(const TPozycjaListy&);
    void (*ustaw)(TPozycjaListy&, const QVariant&);
    // The element type of the column's array when many lines go to
    // PostgreSQL at once.
    const char* typTablicy = "bigint";
};

#define QX_KWOTA(N, M)                                                                                                 \
    Kolumna{N, [](const TPozycjaListy& p) { return naKolumneKwoty(p.M); },                                                      \
            [](TPozycjaListy& p, const QVariant& v) { p.M = Currency::fromStored(v); }}
#define QX_LICZBA(N, M)                                                                                                \
    Kolumna{N, [](const TPozycjaListy& p) { return QVariant(p.M); },                                                   \
            [](TPozycjaListy& p, const QVariant& v) { p.M = v.toInt(); }}
#define QX_FLAGA(N, M)                                                                                                 \
    Kolumna{N, [](const TPozycjaListy& p) { return QVariant(int(p.M)); },                                              \
            [](TPozycjaListy& p, const QVariant& v) { p.M = v.toInt() != 0; }}
#define QX_DATA(N, M)                                                                                                  \
    Kolumna{N, [](const TPozycjaListy& p) { return naKolumneDaty(p.M); },                                                       \
            [](TPozycjaListy& p, const QVariant& v) { p.M = v.toDate(); }, "date"}

// Every column the form writes besides the key, the header and KOREKTA.
const QList<Kolumna>& kolumny()
{
    static const QList<Kolumna> k = {
        QX_LICZBA("ID_PRACOWNIKA", IdPracownika),
        QX_KWOTA("PLACA_ZASADNICZA", PlacaZasadnicza),
        QX_KWOTA("PREMIA_MIESIECZNA", PremiaMiesieczna),
        QX_KWOTA("PREMIA_INNA_KWOTA", PremiaInnaKwota),
        Kolumna{"PREMIA_INNA_KOD",
                [](const TPozycjaListy& p) {
                    return QVariant(p.PremiaInnaKod.isEmpty() ? QStringLiteral("0") : p.PremiaInnaKod.left(2));
                },
                [](TPozycjaListy& p, const QVariant& v) { p.PremiaInnaKod = v.toString(); }, "text"},
        QX_DATA("PREMIA_INNA_OD", PremiaInnaOd),
        QX_DATA("PREMIA_INNA_DO", PremiaInnaDo),
        QX_KWOTA("PRACA_GODZINOWA_STAWKA", PracaGodzinowaStawka),
        QX_LICZBA("PRACA_GODZINOWA_ILOSC", PracaGodzinowaIlosc),
        QX_KWOTA("PRACA_GODZINOWA_KWOTA", PracaGodzinowaKwota),
        QX_KWOTA("URLOP_WYPOCZYNKOWY_KWOTA", UrlopKwota),
        QX_LICZBA("URLOP_WYPOCZYNKOWY_ILOSC", UrlopIlosc),
        QX_LICZBA("DNI_OBOWIAZKOWE", DniObowiazkowe),
        QX_LICZBA("DNI_PRZEPRACOWANE", DniPrzepracowane),
        QX_KWOTA("SKLADNIK_NIE_OBJETY_ZUS", SkladnikNieObjetyZUS),
        QX_KWOTA("ZASILKI_RODZINNE_KWOTA", ZasilkiRodzinneKwota),
        QX_LICZBA("ZASILKI_RODZINNE_ILOSC", ZasilkiRodzinneIlosc),
        QX_KWOTA("ZASILKI_PIELEGNACYJNE_KWOTA", ZasilkiPielegnacyjneKwota),
        QX_LICZBA("ZASILKI_PIELEGNACYJNE_ILOSC", ZasilkiPielegnacyjneIlosc),
        QX_KWOTA("ZASILEK_WYCHOWAWCZY", ZasilekWychowawczy),
        QX_FLAGA("OBNIZENIE_PODSTAWY_ZASTOSUJ", ObnizeniePodstawy),
        QX_LICZBA("OBNIZENIE_PODSTAWY_PRZEKAZAL", ObnizeniePrzekazal),
        QX_KWOTA("OBNIZENIE_PODSTAWY_KWOTA", ObnizenieKwota),
        QX_KWOTA("KOSZT_UZYSKANIA", KosztUzyskania),
        QX_KWOTA("ODLICZENIE_OD_PODATKU", OdliczenieOdPodatku),
        QX_KWOTA("ZALICZKA_NA_PODATEK", ZaliczkaNaPodatek),
        QX_KWOTA("UBEZPIECZENIE_ZDROWOTNE_POBRANE", ZdrowotnePobrane),
        QX_KWOTA("UBEZPIECZENIE_ZDROWOTNE_ODLICZONE", ZdrowotneOdliczone),
        QX_KWOTA("EKWIWALENT", Ekwiwalent),
        QX_KWOTA("POTRACENIA", Potracenia),
        QX_KWOTA("NA_KONTO_OSOBISTE", NaKontoOsobiste),
        QX_FLAGA("NA_KONTO_WSZYSTKO", NaKontoWszystko),
        QX_KWOTA("PIT4_KWOTA1", PIT4[0]),
        QX_KWOTA("PIT4_KWOTA2", PIT4[1]),
        QX_KWOTA("PIT4_KWOTA3", PIT4[2]),
        QX_KWOTA("PIT4_KWOTA4", PIT4[3]),
        QX_KWOTA("PIT4_KWOTA5", PIT4[4]),
        QX_KWOTA("SEP", SEP),
        QX_KWOTA("SEU", SEU),
        QX_KWOTA("SRP", SRP),
        QX_KWOTA("SRU", SRU),
        QX_KWOTA("SCU", SCU),
        QX_KWOTA("SWP", SWP),
        Kolumna{"ZUSU", [](const TPozycjaListy& p) { return naKolumneKwoty(p.ZUSU()); }, [](TPozycjaListy&, const QVariant&) {}},
        Kolumna{"ZUSP", [](const TPozycjaListy& p) { return naKolumneKwoty(p.ZUSP()); }, [](TPozycjaListy&, const QVariant&) {}},
        QX_KWOTA("BRUTTO", Brutto),
        QX_KWOTA("NALEZNOSC", Naleznosc),
        QX_FLAGA("OBLICZAJ_AUTOMATYCZNIE", ObliczajAutomatycznie),
        QX_FLAGA("BRAK_FP", BrakFP),
        QX_FLAGA("BRAK_FGSP", BrakFGSP),
        QX_KWOTA("PUCW", PUCW),
        QX_KWOTA("PUER", PUER),
        QX_KWOTA("POOP", POOP),
        QX_KWOTA("PUZD", PUZD),
        QX_KWOTA("PODSTAWA_FUNDUSZY", PodstawaFunduszy),
        QX_FLAGA("OEMERYTALNE", OEmerytalne),
        QX_FLAGA("ORENTOWE", ORentowe),
        QX_FLAGA("OCHOROBOWE", OChorobowe),
        QX_FLAGA("OWYPADKOWE", OWypadkowe),
        QX_FLAGA("OZDROWOTNE", OZdrowotne),
        QX_KWOTA("STAWKA_PODATKU", StawkaPodatku),
        QX_FLAGA("STAWKA_WYMUSZONA", StawkaWymuszona),
    };
    return k;
}

#undef QX_KWOTA
#undef QX_LICZBA
#undef QX_FLAGA
#undef QX_DATA

QString nazwy()
{
    QStringList n;
    for (const Kolumna& k : kolumny())
        n << QLatin1String(k.nazwa);
    return n.join(QStringLiteral(", "));
}

// A statement of one row or of a few hundred: prepared once on PostgreSQL
// and run by its name after, as a list's lines run the same texts again and
// again.
qx::db::Params ograniczone(QVariantList wartosci)
{
    qx::db::Params p(std::move(wartosci));
    p.bounded = true;
    return p;
}

Currency suma(qx::db::Connection& c, const QString& kody, int idPozycji)
{
    auto r = c.exec(QStringLiteral("select cast(sum(KWOTA) as bigint) from RV_SWIADCZENIE where KOD_SWIADCZENIA in (")
                        + kody + QStringLiteral(") and ID_POZYCJI_LISTY_PLAC = ?"),
                    ograniczone(QVariantList{idPozycji}));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

// The distinct identifiers in groups of at most 500, each group's
// placeholders and values: a read of a group stays under every engine's
// limit of bound values.
struct Grupa {
    QString miejsca;   // "?, ?, ..."
    QVariantList wartosci;
};
QList<Grupa> grupy(const QList<int>& id)
{
    QList<int> rozne = id;
    std::sort(rozne.begin(), rozne.end());
    rozne.erase(std::unique(rozne.begin(), rozne.end()), rozne.end());
    constexpr qsizetype kWGrupie = 500;
    QList<Grupa> g;
    for (qsizetype i = 0; i < rozne.size(); i += kWGrupie) {
        Grupa n;
        QStringList m;
        for (qsizetype k = i; k < std::min(rozne.size(), i + kWGrupie); ++k) {
            m << QStringLiteral("?");
            n.wartosci << rozne[k];
        }
        n.miejsca = m.join(QStringLiteral(", "));
        g << n;
    }
    return g;
}

// The list's date's rules: from 2020 the month that crosses a bracket is
// taxed in parts (art. 32 ust. 1 of the income-tax act in its wording from
// then on) and every earlier list of the year counts, before that only the
// lists before the list month.
bool progresja(const QDate& dataListy)
{
    return dataListy >= QDate(2020, 1, 1);
}

QDate granicaStawki(const QDate& dataListy)
{
    return progresja(dataListy) ? dataListy.addDays(1) : QDate(dataListy.year(), dataListy.month(), 1);
}

// The earlier lines' sums at `od` in r, then `od + 3`.
void sumyWczesniejszych(TStawkaPodatku& w, const qx::db::Result& r, int od)
{
    w.Brutto = Currency::fromStored(r.value(od));
    w.Skladki = Currency::fromStored(r.value(od + 1));
    w.Koszty = Currency::fromStored(r.value(od + 2));
    w.PodstawaEmerytalna = Currency::fromStored(r.value(od + 3));
}

// The rate from the earlier lines' sums in w and the list date's scale.
TStawkaPodatku stawkaZSum(TStawkaPodatku w, const QDate& dataListy, const TSkalaPodatku& skala)
{
    w.Progresja = progresja(dataListy);
    w.Podstawa = w.Brutto - w.Skladki - w.Koszty;
    w.Skala = skala;
    if (w.Skala.Progi.isEmpty()) {
        w.BrakSkali = true;
        w.Progresja = false;
        return w;
    }
    // The bracket of the base cut to whole złoty towards zero; below every
    // bracket the lowest.
    const Currency zlote = Currency::fromRaw(w.Podstawa.raw() / 10000 * 10000);
    w.Stawka = w.Skala.Progi.first().Stawka;
    for (const TProgPodatku& p : std::as_const(w.Skala.Progi))
        if (p.Od <= zlote)
            w.Stawka = p.Stawka;
    return w;
}

QString tytulyUbezpieczen(const QString& pracownicy)
{
    return QStringLiteral("select ID_PRACOWNIKA, OEMERYTALNE, OCHOROBOWE, ORENTOWE, OWYPADKOWE, OZDROWOTNE_DATA, "
                          "TYTUL_UBEZPIECZENIA_KOD from RV_DANE_PRACOWNIKA where ")
           + pracownicy;
}

TTytulyUbezpieczen tytulyZWiersza(const qx::db::Result& r, const QDate& naDzien)
{
    TTytulyUbezpieczen t;
    t.Ubezpieczenia.Emerytalne = r.value(1).toInt() != 0;
    t.Ubezpieczenia.Chorobowe = r.value(2).toInt() != 0;
    t.Ubezpieczenia.Rentowe = r.value(3).toInt() != 0;
    t.Ubezpieczenia.Wypadkowe = r.value(4).toInt() != 0;
    const QDate zdrowotne = r.value(5).toDate();
    t.Ubezpieczenia.Zdrowotne = zdrowotne.isValid() && zdrowotne > QDate(1900, 1, 1) && zdrowotne <= naDzien;
    t.KodTytulu = r.value(6).toString();
    return t;
}

} // namespace

QString ZapytanieWczesniejszychPozycji()
{
    return QStringLiteral("select cast(sum(case when l.DATA_LISTY < ? then p.BRUTTO else 0 end) as bigint), "
                          "cast(sum(case when l.DATA_LISTY < ? then p.SEU + p.SRU + p.SCU else 0 end) as bigint), "
                          "cast(sum(case when l.DATA_LISTY < ? then p.KOSZT_UZYSKANIA else 0 end) as bigint), "
                          "cast(sum(p.PUER) as bigint) from RV_POZYCJA_LISTY_PLAC p "
                          "join RV_LISTA_PLAC l on l.ID = p.ID_NAGLOWKA where p.ID_PRACOWNIKA = ? and "
                          "p.TYP_NAGLOWKA = 1 and l.ID <> ? and l.DATA_LISTY >= ? and "
                          "(l.DATA_LISTY < ? or (l.DATA_LISTY = ? and l.ID < ?))");
}

TStawkaPodatku UstalStawkePodatku(qx::db::Connection& c, int idPracownika, int idListy, const QDate& dataListy)
{
    TStawkaPodatku w;
    const int rok = dataListy.year();
    const QDate granica = granicaStawki(dataListy);
    auto r = c.exec(ZapytanieWczesniejszychPozycji(),
                    ograniczone(QVariantList{granica, granica, granica, idPracownika, idListy, QDate(rok, 1, 1),
                                             dataListy, dataListy, idListy}));
    if (!r.eof())
        sumyWczesniejszych(w, r, 0);
    return stawkaZSum(w, dataListy, SkalaPodatku(c, dataListy));
}

QHash<int, TStawkaPodatku> UstalStawkiPodatku(qx::db::Connection& c, const QList<int>& idPracownikow, int idListy,
                                              const QDate& dataListy)
{
    const int rok = dataListy.year();
    const QDate granica = granicaStawki(dataListy);
    // The lines of the earlier lists, found by the lists' identifiers rather
    // than joined to each: the dates are the lists' alone. From 2020 every
    // earlier list lies before the bound, so one read gives all four sums;
    // before, the tax's sums take the lists before the bound only.
    const bool wszystkie = progresja(dataListy);
    QHash<int, TStawkaPodatku> sumy;
    // The tax's sums (and from 2020 the pension base too), then before 2020
    // the pension base of every earlier list.
    for (const bool podatek : {true, false}) {
        if (!podatek && wszystkie)
            break;
        for (const Grupa& g : grupy(idPracownikow)) {
            QVariantList w = g.wartosci;
            w << QVariantList{idListy, QDate(rok, 1, 1), dataListy, dataListy, idListy};
            const bool przedGranica = podatek && !wszystkie;
            if (przedGranica)
                w << granica;
            for (auto r = c.exec(QStringLiteral("select p.ID_PRACOWNIKA, cast(sum(p.BRUTTO) as bigint), "
                                                "cast(sum(p.SEU + p.SRU + p.SCU) as bigint), "
                                                "cast(sum(p.KOSZT_UZYSKANIA) as bigint), cast(sum(p.PUER) as bigint) "
                                                "from RV_POZYCJA_LISTY_PLAC p where p.ID_PRACOWNIKA in (")
                                     + g.miejsca
                                     + QStringLiteral(") and p.TYP_NAGLOWKA = 1 and p.ID_NAGLOWKA in (select l.ID "
                                                      "from RV_LISTA_PLAC l where l.ID <> ? and l.DATA_LISTY >= ? and "
                                                      "(l.DATA_LISTY < ? or (l.DATA_LISTY = ? and l.ID < ?))")
                                     + (przedGranica ? QStringLiteral(" and l.DATA_LISTY < ?") : QString())
                                     + QStringLiteral(") group by p.ID_PRACOWNIKA"),
                                 ograniczone(w));
                 !r.eof(); r.next()) {
                TStawkaPodatku& s = sumy[r.value(0).toInt()];
                if (podatek) {
                    sumyWczesniejszych(s, r, 1);
                    if (przedGranica)
                        s.PodstawaEmerytalna = Currency();
                } else {
                    s.PodstawaEmerytalna = Currency::fromStored(r.value(4));
                }
            }
        }
    }
    const TSkalaPodatku skala = SkalaPodatku(c, dataListy);
    QHash<int, TStawkaPodatku> stawki;
    for (int id : idPracownikow)
        if (!stawki.contains(id))
            stawki.insert(id, stawkaZSum(sumy.value(id), dataListy, skala));
    return stawki;
}

std::optional<TTytulyUbezpieczen> TytulyUbezpieczen(qx::db::Connection& c, int idPracownika, const QDate& naDzien)
{
    auto r = c.exec(tytulyUbezpieczen(QStringLiteral("ID_PRACOWNIKA = ?")), ograniczone(QVariantList{idPracownika}));
    if (r.eof())
        return std::nullopt;
    return tytulyZWiersza(r, naDzien);
}

QHash<int, TTytulyUbezpieczen> TytulyUbezpieczen(qx::db::Connection& c, const QList<int>& idPracownikow,
                                                 const QDate& naDzien)
{
    QHash<int, TTytulyUbezpieczen> t;
    for (const Grupa& g : grupy(idPracownikow))
        for (auto r = c.exec(tytulyUbezpieczen(QStringLiteral("ID_PRACOWNIKA in (") + g.miejsca + u')'),
                             ograniczone(g.wartosci));
             !r.eof(); r.next())
            t.insert(r.value(0).toInt(), tytulyZWiersza(r, naDzien));
    return t;
}

TSumySwiadczen SumujSwiadczenia(qx::db::Connection& c, int idPozycji, bool rca)
{
    TSumySwiadczen s;
    s.Chorobowe = suma(c, QString::fromLatin1(KodyChorobowe), idPozycji);
    if (rca)
        s.Zasilki = suma(c, QString::fromLatin1(KodyZasilkow), idPozycji);
    return s;
}

QHash<int, TSumySwiadczen> SumujSwiadczenia(qx::db::Connection& c, const QList<int>& idPozycji, bool rca)
{
    const QString kody = QString::fromLatin1(KodyChorobowe) + (rca ? u',' + QString::fromLatin1(KodyZasilkow) : QString());
    QHash<int, TSumySwiadczen> s;
    for (const Grupa& g : grupy(idPozycji))
        for (auto r = c.exec(QStringLiteral("select ID_POZYCJI_LISTY_PLAC, cast(sum(case when KOD_SWIADCZENIA in (")
                                 + QString::fromLatin1(KodyChorobowe)
                                 + QStringLiteral(") then KWOTA end) as bigint), cast(sum(case when KOD_SWIADCZENIA "
                                                  "in (")
                                 + QString::fromLatin1(KodyZasilkow)
                                 + QStringLiteral(") then KWOTA end) as bigint) from RV_SWIADCZENIE where "
                                                  "KOD_SWIADCZENIA in (")
                                 + kody + QStringLiteral(") and ID_POZYCJI_LISTY_PLAC in (") + g.miejsca
                                 + QStringLiteral(") group by ID_POZYCJI_LISTY_PLAC"),
                             ograniczone(g.wartosci));
             !r.eof(); r.next()) {
            TSumySwiadczen& n = s[r.value(0).toInt()];
            n.Chorobowe = Currency::fromStored(r.value(1));
            if (rca)
                n.Zasilki = Currency::fromStored(r.value(2));
        }
    return s;
}

Currency ObliczBrutto(const TPozycjaListy& p, const TSumySwiadczen& s)
{
    return p.PlacaZasadnicza + p.PremiaMiesieczna + p.PremiaInnaKwota + p.PracaGodzinowaKwota + p.UrlopKwota
           + p.SkladnikNieObjetyZUS + s.Chorobowe + s.Zasilki;
}

TSkladnikiZUS ObliczPozycje(TPozycjaListy& p, const TSumySwiadczen& sumy, const TStawkiZUS& stawki,
                            const QDate& dataListy, const TStawkaPodatku& rok)
{
    p.Brutto = ObliczBrutto(p, sumy);
    TSkladnikiZUS s;
    s.OEmerytalne = p.OEmerytalne;
    s.ORentowe = p.ORentowe;
    s.OChorobowe = p.OChorobowe;
    s.OWypadkowe = p.OWypadkowe;
    s.OZdrowotne = p.OZdrowotne;
    s.KosztyProcentowe = true;
    s.Brutto = p.Brutto;
    s.Skladnik_Nie_Objety_Zus = p.SkladnikNieObjetyZUS;
    s.SumaWynagrodzenChorobowych = sumy.Chorobowe;
    s.SumaZasilkow = sumy.Zasilki;
    s.PodstawaEmerytalnaRentowa = p.ObnizeniePodstawy ? p.ObnizenieKwota : KodPodstawyWyliczanej;
    s.Koszt_Uzyskania = p.KosztUzyskania;
    s.Odliczenie_Od_Podatku = p.OdliczenieOdPodatku;
    s.Stawka_Podatku = p.StawkaPodatku;
    s.Ekwiwalent = p.Ekwiwalent;
    s.Potracenia = p.Potracenia;
    s.SumaZasilkowRodzinnych = p.ZasilkiRodzinneKwota + p.ZasilkiPielegnacyjneKwota + p.ZasilekWychowawczy;
    s.DataObliczenia = dataListy;
    s.Na_Konto_Wszystko = p.NaKontoWszystko;
    // Art. 19 ust. 1 of the social-insurance system act: one year's base.
    if (stawki.Roczny_Limit_Podstawy > Currency())
        s.PozostalyLimitPodstawy = stawki.Roczny_Limit_Podstawy - rok.PodstawaEmerytalna;
    const bool progi = rok.Progresja && !p.StawkaWymuszona && !rok.Skala.Progi.isEmpty();
    if (progi) {
        s.Progi = rok.Skala.Progi;
        s.DochodWczesniejszy = rok.Podstawa;
    }
    ObliczSkladkiZUS(s, stawki);
    if (progi)
        p.StawkaPodatku = s.Stawka_Podatku;
    p.PodstawaFunduszy = s.PodstawaFunduszy;
    p.SEP = s.SEP;
    p.SEU = s.SEU;
    p.SRP = s.SRP;
    p.SRU = s.SRU;
    p.SCU = s.SCU;
    p.SWP = s.SWP;
    p.PUCW = s.PUCW;
    p.PUER = s.PUER;
    p.POOP = s.POOP;
    p.PUZD = s.PUZD;
    return s;
}

void WstawPozycje(qx::db::Connection& c, const TPozycjaListy& p, bool kopia)
{
    QVariantList w{p.Id, p.IdNaglowka, 1, int(kopia)};
    QStringList miejsca(4, QStringLiteral("?"));
    for (const Kolumna& k : kolumny()) {
        w << k.pobierz(p);
        miejsca << QStringLiteral("?");
    }
    c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, KOREKTA, ") + nazwy()
               + QStringLiteral(") values (") + miejsca.join(u',') + u')',
           ograniczone(w));
}

namespace {

// One element of a PostgreSQL array literal.
void dopiszElement(QString& t, const QVariant& v)
{
    if (!t.endsWith(u'{'))
        t += u',';
    if (v.isNull() || (v.typeId() == QMetaType::QDate && !v.toDate().isValid())) {
        t += QLatin1String("NULL");
        return;
    }
    QString s = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
    s.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    t += u'"' + s + u'"';
}

// All the lines in one statement: a column's values as one array, unnested
// into rows, so the server plans and runs one statement for the whole list.
void WstawPozycjeTablicami(qx::db::Connection& c, const QList<TPozycjaListy>& pozycje, bool kopia)
{
    const QList<Kolumna>& k = kolumny();
    QList<QString> tablice(4 + k.size(), QStringLiteral("{"));
    for (const TPozycjaListy& p : pozycje) {
        dopiszElement(tablice[0], p.Id);
        dopiszElement(tablice[1], p.IdNaglowka);
        dopiszElement(tablice[2], 1);
        dopiszElement(tablice[3], int(kopia));
        for (qsizetype i = 0; i < k.size(); ++i)
            dopiszElement(tablice[4 + i], k[i].pobierz(p));
    }
    QStringList argumenty{QStringLiteral("?::bigint[]"), QStringLiteral("?::bigint[]"), QStringLiteral("?::bigint[]"),
                          QStringLiteral("?::bigint[]")};
    for (const Kolumna& kol : k)
        argumenty << QStringLiteral("?::") + QLatin1String(kol.typTablicy) + QStringLiteral("[]");
    QVariantList w;
    w.reserve(tablice.size());
    for (QString& t : tablice)
        w << (t + u'}');
    c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, KOREKTA, ") + nazwy()
               + QStringLiteral(") select * from unnest(") + argumenty.join(u',') + u')',
           ograniczone(std::move(w)));
}

} // namespace

void WstawPozycje(qx::db::Connection& c, const QList<TPozycjaListy>& pozycje, bool kopia)
{
    if (pozycje.isEmpty())
        return;
    if (c.engine() == qx::db::Engine::PostgreSQL) {
        WstawPozycjeTablicami(c, pozycje, kopia);
        return;
    }
    const qsizetype kolumn = 4 + kolumny().size();
    // Under the smallest limit of bound values of the engines (999).
    const qsizetype wStatemencie = std::max<qsizetype>(1, 990 / kolumn);
    QStringList m(kolumn, QStringLiteral("?"));
    const QString wiersz = u'(' + m.join(u',') + u')';
    const QString poczatek = QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, KOREKTA, ")
                             + nazwy() + QStringLiteral(") values ");
    for (qsizetype i = 0; i < pozycje.size(); i += wStatemencie) {
        const qsizetype ile = std::min(wStatemencie, pozycje.size() - i);
        QVariantList w;
        w.reserve(ile * kolumn);
        for (qsizetype k = i; k < i + ile; ++k) {
            const TPozycjaListy& p = pozycje[k];
            w << p.Id << p.IdNaglowka << 1 << int(kopia);
            for (const Kolumna& kol : kolumny())
                w << kol.pobierz(p);
        }
        // Each statement's result goes at once: on SQLite a result kept
        // keeps its prepared statement from the next run of the same text.
        c.exec(poczatek + QStringList(ile, wiersz).join(u','), ograniczone(std::move(w)));
    }
}

void ZapiszPozycje(qx::db::Connection& c, const TPozycjaListy& p)
{
    QStringList zmiany;
    QVariantList w;
    for (const Kolumna& k : kolumny()) {
        zmiany << QLatin1String(k.nazwa) + QStringLiteral(" = ?");
        w << k.pobierz(p);
    }
    w << p.Id;
    c.exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set ") + zmiany.join(QStringLiteral(", "))
               + QStringLiteral(", KOREKTA = 0 where ID = ? and TYP_NAGLOWKA = 1"),
           ograniczone(w));
}

TPozycjaListy WczytajPozycje(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("select ID, ID_NAGLOWKA, KOREKTA, PRZELEW, ") + nazwy()
                        + QStringLiteral(" from RV_POZYCJA_LISTY_PLAC where ID = ? and TYP_NAGLOWKA = 1"),
                    ograniczone(QVariantList{id}));
    if (r.eof())
        throw std::runtime_error("no such payroll line");
    TPozycjaListy p;
    p.Id = r.value(0).toInt();
    p.IdNaglowka = r.value(1).toInt();
    p.Korekta = r.value(2).toInt() != 0;
    p.Przelew = r.value(3).toInt() != 0;
    int i = 4;
    for (const Kolumna& k : kolumny())
        k.ustaw(p, r.value(i++));
    // A code stored as the number 0 means none.
    if (p.PremiaInnaKod == u"0")
        p.PremiaInnaKod.clear();
    return p;
}

int KopiujPozycjeListy(qx::db::Connection& c, int zrodlo, int nowa, const QDate& okresOd, const QDate& okresDo,
                       const std::function<int()>& noweId, const QDate& dataNowej)
{
    // The full monthly reducing amount follows the scale of the new date.
    Currency stara, nowaKwota;
    if (dataNowej.isValid()) {
        auto d = c.exec(QStringLiteral("select DATA_LISTY from RV_LISTA_PLAC where ID = ?"),
                        qx::db::Params(QVariantList{zrodlo}));
        const QDate dataZrodla = d.eof() ? QDate() : d.value(0).toDate();
        if (dataZrodla.isValid()) {
            stara = SkalaPodatku(c, dataZrodla).KwotaZmniejszajaca;
            const TSkalaPodatku n = SkalaPodatku(c, dataNowej);
            nowaKwota = n.Progi.isEmpty() ? stara : n.KwotaZmniejszajaca;
        }
    }
    QList<int> id;
    for (auto r = c.exec(QStringLiteral("select ID from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1 and ID_NAGLOWKA = ? "
                                        "order by ID"),
                         qx::db::Params(QVariantList{zrodlo}));
         !r.eof(); r.next())
        id << r.value(0).toInt();
    QList<TPozycjaListy> kopie;
    kopie.reserve(id.size());
    for (int z : id) {
        TPozycjaListy p = WczytajPozycje(c, z);
        p.Id = noweId();
        p.IdNaglowka = nowa;
        p.PremiaInnaOd = okresOd;
        p.PremiaInnaDo = okresDo;
        for (Currency& k : p.PIT4)
            k = Currency();
        if (stara > Currency() && p.OdliczenieOdPodatku == stara)
            p.OdliczenieOdPodatku = nowaKwota;
        kopie << p;
    }
    WstawPozycje(c, kopie, true);
    return int(id.size());
}

TSumyListy SumyListy(qx::db::Connection& c, int idListy)
{
    auto r = c.exec(QStringLiteral("select count(ID), cast(sum(BRUTTO) as bigint), cast(sum(ZALICZKA_NA_PODATEK) as bigint), "
                                   "cast(sum(NALEZNOSC) as bigint), "
                                   "cast(sum(ZUSU + ZUSP + UBEZPIECZENIE_ZDROWOTNE_ODLICZONE) as bigint) "
                                   "from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1 and ID_NAGLOWKA = ?"),
                    qx::db::Params(QVariantList{idListy}));
    TSumyListy s;
    if (r.eof())
        return s;
    s.Ilosc = r.value(0).toInt();
    s.Brutto = Currency::fromStored(r.value(1));
    s.Podatek = Currency::fromStored(r.value(2));
    s.Wyplata = Currency::fromStored(r.value(3));
    s.ZUS = Currency::fromStored(r.value(4));
    return s;
}

int NiezatwierdzoneKopie(qx::db::Connection& c, int idListy)
{
    auto r = c.exec(QStringLiteral("select count(ID) from RV_POZYCJA_LISTY_PLAC where KOREKTA = 1 and TYP_NAGLOWKA = 1 "
                                   "and ID_NAGLOWKA = ?"),
                    qx::db::Params(QVariantList{idListy}));
    return r.eof() ? 0 : r.value(0).toInt();
}

void UsunSwiadczeniaPozycji(qx::db::Connection& c, const QList<qint64>& id)
{
    if (id.isEmpty())
        return;
    QVariantList w;
    const QString lista = ListaMiejsc(QSet<qint64>(id.begin(), id.end()), w);
    c.exec(QStringLiteral("delete from RV_SWIADCZENIE where ID_POZYCJI_LISTY_PLAC in ") + lista, qx::db::Params(w));
}

// ---- benefits ----

int WstawSwiadczenie(qx::db::Connection& c, const TSwiadczenie& s)
{
    auto r = c.exec(QStringLiteral("insert into RV_SWIADCZENIE (ID_POZYCJI_LISTY_PLAC, KOD_SWIADCZENIA, OKRES_OD, "
                                   "OKRES_DO, ILOSC_DNI, KOD_CHOROBY, KWOTA) values (?, ?, ?, ?, ?, ?, ?) returning ID"),
                    qx::db::Params(QVariantList{s.IdPozycji, s.Kod.left(3), naKolumneDaty(s.Od), naKolumneDaty(s.Do), s.IloscDni,
                                                s.KodChoroby.left(3), naKolumneKwoty(s.Kwota)}));
    return r.eof() ? 0 : r.value(0).toInt();
}

void ZapiszSwiadczenie(qx::db::Connection& c, const TSwiadczenie& s)
{
    c.exec(QStringLiteral("update RV_SWIADCZENIE set KOD_SWIADCZENIA = ?, OKRES_OD = ?, OKRES_DO = ?, ILOSC_DNI = ?, "
                          "KOD_CHOROBY = ?, KWOTA = ? where ID = ?"),
           qx::db::Params(QVariantList{s.Kod.left(3), naKolumneDaty(s.Od), naKolumneDaty(s.Do), s.IloscDni, s.KodChoroby.left(3),
                                       naKolumneKwoty(s.Kwota), s.Id}));
}

TSwiadczenie WczytajSwiadczenie(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("select ID, ID_POZYCJI_LISTY_PLAC, KOD_SWIADCZENIA, OKRES_OD, OKRES_DO, ILOSC_DNI, "
                                   "KOD_CHOROBY, KWOTA from RV_SWIADCZENIE where ID = ?"),
                    qx::db::Params(QVariantList{id}));
    if (r.eof())
        throw std::runtime_error("no such benefit");
    return {r.value(0).toInt(),  r.value(1).toInt(),    r.value(2).toString(),
            r.value(3).toDate(), r.value(4).toDate(),   r.value(5).toInt(),
            r.value(6).toString(), Currency::fromStored(r.value(7))};
}

int DniSwiadczenia(const QDate& od, const QDate& do_)
{
    return int(od.daysTo(do_)) + 1;
}

QDate KoniecSwiadczenia(const QDate& od, int dni)
{
    return od.addDays(dni - 1);
}

} // namespace qx::payroll
