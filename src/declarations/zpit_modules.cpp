// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/zpit_modules.h"
#include "declarations/advance_scale.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "declarations/predicates.h"
#include "declarations/register_sums.h"
#include "owners/income_by_months.h"
#include "owners/tax_year_values.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "schema/schema.h"
#include <QLocale>

namespace qx::declarations {

namespace {

using qx::db::Params;

// The deduction registers the advance reads.
constexpr const char* EwidencjaStrat = "2004010032";
constexpr const char* EwidencjaSpolecznych = "2001010035";
constexpr const char* EwidencjaZwiekszajacych = "2001010049";
constexpr const char* EwidencjaZdrowotnych = "2001010052";

const Currency Zloty = Currency::fromWhole(1);
const Currency Grosz = Currency::fromGrosze(1);

TPoleFormularza pole(const char* id, const char* etykieta, const char* sekcja, const char* numer, RodzajPola rodzaj,
                     bool wyliczane, const char* szczegoly = "")
{
    TPoleFormularza p;
    p.Id = QLatin1String(id);
    p.Etykieta = QString::fromUtf8(etykieta);
    p.Sekcja = QString::fromUtf8(sekcja);
    p.Numer = QLatin1String(numer);
    p.Rodzaj = rodzaj;
    p.Wyliczane = wyliczane;
    p.Szczegoly = QString::fromUtf8(szczegoly);
    return p;
}

QString kwota(Currency k, int miejsca = 2)
{
    return FormatujKwote(k, miejsca);
}

// The register's items of the year deducted up to the period's end: the
// callback's sum runs to the working year's end, so an advance computed
// again later would take the later months' items too.
Currency zEwidencji(qx::db::Connection& c, int idUdzialowca, const char* kod, const QDate& koniec)
{
    return Currency::fromGrosze(
        RV_D_SumaEwidencji(c, idUdzialowca, QLatin1String(kod), QDate(koniec.year(), 1, 1), koniec));
}

// The office of the owner's advance: the one "Konfiguracje deklaracji"
// assigns to the type, else the one his address names on the day (his
// residence first); empty when none.
QString urzadSkarbowy(qx::db::Connection& c, int idUdzialowca, int typ, const QDate& dzien)
{
    auto r = c.exec(QStringLiteral("SELECT U.NAZWA FROM RV_URZAD_DEKLARACJI R JOIN URZEDY U ON U.ID_URZEDU = R.ID_URZEDU "
                                   "WHERE R.ID_NAGLOWKA = ? AND R.ID_TYPU_DEKLARACJI = ? AND COALESCE(U.NAZWA, '') <> ''"),
                    Params(QVariantList{idUdzialowca, typ}));
    if (!r.eof())
        return r.value(0).toString().trimmed();
    r = c.exec(QStringLiteral("SELECT U.NAZWA FROM RV_ADRES_UDZIALOWCA A JOIN URZEDY U ON U.ID_URZEDU = A.ID_URZEDU_SKARBOWEGO "
                              "WHERE A.ID_UDZIALOWCA = ? AND A.DATA_OD <= ? AND COALESCE(U.NAZWA, '') <> '' "
                              "ORDER BY CASE WHEN A.TYP_ADRESU = 'M' THEN 0 ELSE 1 END, A.DATA_OD DESC LIMIT 1"),
               Params(QVariantList{idUdzialowca, dzien}));
    return r.eof() ? QString() : r.value(0).toString().trimmed();
}

// The scale's tax through the callback: the tax times 100 as a number text.
Currency zeSkali(const TKontekstFormularza& k, Currency podstawa, int rok)
{
    const QString t = k.Polecenie(QStringLiteral("ObliczPodatek"), QString::number(podstawa.raw() / Currency::Scale),
                                  QString::number(rok));
    bool ok = false;
    double grosze = QLocale().toDouble(t, &ok);
    if (!ok)
        grosze = QLocale::c().toDouble(t, &ok);
    return ok ? Currency::fromGrosze(qRound64(grosze)) : Currency();
}

class ModulZaliczki final : public ModulFormularza {
public:
    explicit ModulZaliczki(bool liniowy) : liniowy_(liniowy) {}

    QList<TPoleFormularza> Pola() const override
    {
        const char* a = "A. Okres i podatnik";
        const char* b = "B. Dochód od początku roku";
        const char* c = "C. Podstawa obliczenia zaliczki";
        const char* d = "D. Obliczenie zaliczki";
        QList<TPoleFormularza> p{
            pole("Okres", "Okres", a, "1", RodzajPola::Tekst, true),
            pole("Podatnik", "Podatnik", a, "2", RodzajPola::Tekst, true),
            pole("UrzadSkarbowy", "Urząd skarbowy", a, "3", RodzajPola::Tekst, false),
            pole("Przychod", "Przychód", b, "4", RodzajPola::Kwota, true),
            pole("Koszty", "Koszty uzyskania przychodu", b, "5", RodzajPola::Kwota, true),
            pole("Dochod", "Dochód", b, "6", RodzajPola::Kwota, true),
            pole("Straty", "Straty z lat ubiegłych", c, "7", RodzajPola::Kwota, true, "Ewidencja 2004010032"),
            pole("SkladkiSpoleczne", "Składki na ubezpieczenia społeczne", c, "8", RodzajPola::Kwota, true,
                 "Ewidencja 2001010035"),
            pole("KwotyZwiekszajace", "Kwoty zwiększające podstawę opodatkowania", c, "9", RodzajPola::Kwota, true,
                 "Ewidencja 2001010049"),
            pole("ZdrowotnaOdDochodu", "Składki na ubezpieczenie zdrowotne odliczone od dochodu", c, "9a",
                 RodzajPola::Kwota, true, "Ewidencja 2001010052"),
            pole("Podstawa", "Podstawa obliczenia podatku (po zaokrągleniu)", c, "10", RodzajPola::Kwota, true),
            pole("Podatek", liniowy_ ? "Podatek według stawki 19 %" : "Podatek według skali", d, "11",
                 RodzajPola::Kwota, true),
            pole("SkladkaZdrowotna", "Składka na ubezpieczenie zdrowotne do odliczenia", d, "12", RodzajPola::Kwota,
                 true, "Ewidencja 2001010052"),
            pole("PodatekPoOdliczeniu", "Podatek po odliczeniu składki zdrowotnej", d, "13", RodzajPola::Kwota, true),
            pole("ZaplaconeZaliczki", "Zaliczki należne za poprzednie okresy roku", d, "14", RodzajPola::Kwota, true),
            pole("KwotaDoZaplaty", "Zaliczka do zapłaty", d, "15", RodzajPola::Kwota, true),
        };
        p[2].Zapamietywane = true;
        // Only the linear rate takes the health contribution off the income.
        if (!liniowy_)
            p.removeIf([](const TPoleFormularza& f) { return f.Id == QLatin1String("ZdrowotnaOdDochodu"); });
        p += PolaParametrowDeklaracji();
        return p;
    }

    void Oblicz(const TKontekstFormularza& k, TWartosciFormularza& w, QList<TKomunikatFormularza>& komunikaty) const override
    {
        if (!DataM || !k.Data2.isValid())
            return;
        auto& c = k.Polaczenie ? *k.Polaczenie : DataM->EditConnection.Physical();
        const QDate od = k.Data2;
        const bool kwartalnie = CzyPITKwartalny(c, od) != 0;
        const QDate koniec = kwartalnie ? KoniecKwartalu(od.year(), od.month(), true)
                                        : QDate(od.year(), od.month(), od.daysInMonth());
        owners::TMiesiacDochodu suma;
        try {
            const qx::db::StatementsMayFail mayFail;
            const auto wiersze = owners::StrukturaPrzychodu(c, koniec, k.IdPodatnika);
            if (!wiersze.isEmpty())
                suma = wiersze.back();
        } catch (const qx::db::DbError&) {
            komunikaty.append({QStringLiteral("Księga"), QStringLiteral("E"), QStringLiteral("BrakDochodu"),
                               QStringLiteral("Nie udało się odczytać dochodu z księgi."), {}, {}, {}, {}});
        }
        // Until 2021 the health contribution comes off the tax (art. 27b of
        // the PIT act, for the linear rate too). From 2022 the scale's tax
        // keeps it; the linear rate takes what was paid off the income up to
        // the year's limit (art. 30c ust. 2 pkt 3), in 2022 from the advance
        // for June on (the act of 9 June 2022).
        const int rok = od.year();
        const bool zdrowotnaOdPodatku = rok < 2022;
        const bool zdrowotnaOdDochodu = liniowy_ && rok >= 2022 && koniec >= QDate(2022, 6, 1);
        Currency straty, spoleczne, zwiekszajace, zdrowotna, zdrowotnaOdDochodowej;
        try {
            const qx::db::StatementsMayFail mayFail;
            straty = zEwidencji(c, k.IdPodatnika, EwidencjaStrat, koniec);
            spoleczne = zEwidencji(c, k.IdPodatnika, EwidencjaSpolecznych, koniec);
            zwiekszajace = zEwidencji(c, k.IdPodatnika, EwidencjaZwiekszajacych, koniec);
            if (zdrowotnaOdPodatku)
                zdrowotna = zEwidencji(c, k.IdPodatnika, EwidencjaZdrowotnych, koniec);
            if (zdrowotnaOdDochodu) {
                zdrowotnaOdDochodowej = zEwidencji(c, k.IdPodatnika, EwidencjaZdrowotnych, koniec);
                const auto rokowe = owners::ParametryRokuUdzialowcow(c, rok);
                if (!rokowe)
                    komunikaty.append({QStringLiteral("Limit"), QStringLiteral("E"), QStringLiteral("BrakLimitu"),
                                       QStringLiteral("Brak limitu odliczenia składki zdrowotnej dla roku ")
                                           + QString::number(rok) + u'.',
                                       {}, {}, {}, {}});
                zdrowotnaOdDochodowej = std::min(zdrowotnaOdDochodowej,
                                                 rokowe ? rokowe->LimitZdrowotnejLiniowej : Currency());
            }
        } catch (const qx::db::DbError&) {
            komunikaty.append({QStringLiteral("Ewidencje"), QStringLiteral("E"), QStringLiteral("BrakEwidencji"),
                               QStringLiteral("Nie udało się odczytać ewidencji odliczeń."), {}, {}, {}, {}});
        }
        Currency podstawa =
            Zaokraglij(suma.Dochod - straty - spoleczne - zdrowotnaOdDochodowej + zwiekszajace, Zloty);
        if (podstawa < Currency())
            podstawa = Currency();
        Currency podatek;
        if (liniowy_) {
            podatek = Currency::multiply(podstawa, Currency::fromRaw(1900), Grosz);
        } else if (const auto skala = SkalaZaliczki(c, koniec)) {
            podatek = PodatekZaliczki(*skala, podstawa);
        } else {
            // Before the advances' own scale: the year's, whose reducing
            // amount was then one for the year and the advances alike.
            podatek = zeSkali(k, podstawa, rok);
        }
        const Currency poZdrowotnej = std::max(Currency(), podatek - zdrowotna);
        const Currency zaplacone = ZaplaconeZaliczki(c, liniowy_ ? 9 : 1, k.IdPodatnika, kwartalnie
                                                                                      ? PoczatekKwartalu(od.year(), od.month())
                                                                                      : od);
        const Currency doZaplaty = std::max(Currency(), Zaokraglij(poZdrowotnej - zaplacone, Zloty));

        const QString okres = kwartalnie ? EtykietaKwartalu(od, {}, QStringLiteral("kwartał ") + QString::number(od.year()))
                                         : MiesiacRok(od);
        w[QStringLiteral("Okres")] = okres;
        w[QStringLiteral("Podatnik")] = AktualnyUdzialowiec.Nazwisko + u' ' + AktualnyUdzialowiec.Imie1;
        w[QStringLiteral("Przychod")] = kwota(suma.Przychod);
        w[QStringLiteral("Koszty")] = kwota(suma.RazemKoszty - suma.RoznicaRemanentow);
        w[QStringLiteral("Dochod")] = kwota(suma.Dochod);
        w[QStringLiteral("Straty")] = kwota(straty);
        w[QStringLiteral("SkladkiSpoleczne")] = kwota(spoleczne);
        w[QStringLiteral("KwotyZwiekszajace")] = kwota(zwiekszajace);
        if (liniowy_)
            w[QStringLiteral("ZdrowotnaOdDochodu")] = kwota(zdrowotnaOdDochodowej);
        w[QStringLiteral("Podstawa")] = kwota(podstawa, 0);
        w[QStringLiteral("Podatek")] = kwota(podatek);
        w[QStringLiteral("SkladkaZdrowotna")] = kwota(zdrowotna);
        w[QStringLiteral("PodatekPoOdliczeniu")] = kwota(poZdrowotnej);
        w[QStringLiteral("ZaplaconeZaliczki")] = kwota(zaplacone);
        w[QStringLiteral("KwotaDoZaplaty")] = kwota(doZaplaty, 0);
        const QString forma = liniowy_ ? QStringLiteral("ZPIT-5L") : QStringLiteral("ZPIT-5");
        if (w.value(QStringLiteral("PNazwa")).trimmed().isEmpty())
            w[QStringLiteral("PNazwa")] = forma + u' ' + okres;
        if (w.value(QStringLiteral("PWlasciwa")).trimmed().isEmpty())
            w[QStringLiteral("PWlasciwa")] = QStringLiteral("1");
        if (w.value(QStringLiteral("PTrybAutomatyczny")).trimmed().isEmpty())
            w[QStringLiteral("PTrybAutomatyczny")] = QStringLiteral("1");
        komunikaty.append({forma, QStringLiteral("I"), QStringLiteral("OkresObliczenia"),
                           QStringLiteral("Dochód obliczono z zapisów księgi od ") + FormatujDate(QDate(od.year(), 1, 1), u"dd.MM.yyyy")
                               + QStringLiteral(" do ") + FormatujDate(koniec, u"dd.MM.yyyy") + u'.',
                           {}, {}, {}, {}});
        // The office typed in (and kept for the next form) stays.
        if (w.value(QStringLiteral("UrzadSkarbowy")).trimmed().isEmpty()) {
            bool odczytano = true;
            try {
                w[QStringLiteral("UrzadSkarbowy")] = urzadSkarbowy(c, k.IdPodatnika, liniowy_ ? 9 : 1, koniec);
            } catch (const qx::db::DbError&) {
                odczytano = false;
                komunikaty.append({QStringLiteral("Urząd"), QStringLiteral("E"), QStringLiteral("BrakUrzedu"),
                                   QStringLiteral("Nie udało się odczytać urzędu skarbowego z adresu podatnika."), {}, {},
                                   {}, {}});
            }
            if (odczytano && w.value(QStringLiteral("UrzadSkarbowy")).isEmpty())
                komunikaty.append({liniowy_ ? QStringLiteral("ZPIT-5L") : QStringLiteral("ZPIT-5"), QStringLiteral("I"),
                                   QStringLiteral("BrakUrzedu"),
                                   QStringLiteral("Brak urzędu skarbowego: wskaż go w adresie udziałowca (karta "
                                                  "udziałowca, „Dane adresowe”) albo w „Konfiguracje deklaracji”."),
                                   {}, {}, {}, {}});
        }
    }

private:
    bool liniowy_;
};

} // namespace

QList<TPoleFormularza> PolaParametrowDeklaracji()
{
    const char* s = "Parametry deklaracji";
    return {pole("PNazwa", "Nazwa deklaracji", s, "", RodzajPola::Tekst, false),
            pole("POpis", "Opis", s, "", RodzajPola::Tekst, false),
            pole("PWlasciwa", "Deklaracja właściwa dla okresu (1 tak, 0 nie)", s, "", RodzajPola::Liczba, false),
            pole("PTrybAutomatyczny", "Obliczana automatycznie (1 tak, 0 nie)", s, "", RodzajPola::Liczba, false)};
}

Currency ZaplaconeZaliczki(qx::db::Connection& c, int typ, int idUdzialowca, const QDate& od)
{
    Currency suma;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT Z.WARTOSC FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W "
                                       "ON W.ID = D.ID_WZORCA JOIN RV_ZAPIS_DEKLARACJI Z ON Z.ID_DEKLARACJI = D.ID "
                                       "AND Z.ID_POLA = W.POLEPRZELEWU AND Z.POLE_ODNOSNIKA = '010' "
                                       "WHERE W.TYP = ? AND W.ID >= 49 AND D.ID_UDZIALOWCA = ? AND D.UDZIALOWIECFIRMA = -1 "
                                       "AND D.WLASCIWA = 1 AND D.MIESIAC_ROK >= ? AND D.MIESIAC_ROK < ?"),
                        Params(QVariantList{typ, idUdzialowca, QDate(od.year(), 1, 1), od}));
        for (; !r.eof(); r.next())
            if (const auto k = ParsujKwote(r.value(0).toString()))
                suma += *k;
    } catch (const qx::db::DbError&) {
        return {};
    }
    return suma;
}

void registerAdvanceModules()
{
    registerAdvanceScaleSteps();
    ZarejestrujModulFormularza(QStringLiteral("ZPIT-5L"), [] { return std::make_unique<ModulZaliczki>(true); });
    ZarejestrujModulFormularza(QStringLiteral("ZPIT-5"), [] { return std::make_unique<ModulZaliczki>(false); });
    qx::schema::StepRegistry::instance().add(
        {1007, QStringLiteral("Wzorce zaliczek ZPIT-5 i ZPIT-5L"),
         QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, NAZWAWZORCA, NAZWAPROCEDURY, "
                        "DATAOD, NUMERWERSJI, UWAGI, CZYEDEKLARACJA, UDZIALOWIECPROGRAMFIRMA, POLEPRZELEWU) VALUES "
                        "(101, 1, 'ZPIT-5 (1)', 'ZPIT-5', 'ZPIT-5', 'RV_D_DeklaracjaOblicz', '2007-01-01', 1, "
                        "'Zaliczka na podatek dochodowy według skali', 0, -1, 'KwotaDoZaplaty'), "
                        "(109, 9, 'ZPIT-5L (1)', 'ZPIT-5L', 'ZPIT-5L', 'RV_D_DeklaracjaOblicz', '2007-01-01', 1, "
                        "'Zaliczka na podatek dochodowy liniowy', 0, -1, 'KwotaDoZaplaty')"),
         {}, {}, {}});
}

} // namespace qx::declarations
