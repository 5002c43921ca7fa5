// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/firm_list.h"
#include "core/data/program_procedures.h"
#include "core/messages/messages.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "framework/filters/filter_schema.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <QDate>
#include <mutex>

namespace qx::firms {

TDodatkowyFiltrFirm DodatkowyFiltrFirm;

const QString PytanieORejestryVat =
    QStringLiteral("Czy utworzyć oddzielne rejestry VAT dla dokumentów pierwotnych i korekt ?");

namespace {

// The year of a date as SQLite hands it over. The list asks it for every
// row it reads, so the stored form "yyyy-MM-dd" is read by hand; any other
// form goes through the general parse.
QVariant RokDaty(const QVariantList& a)
{
    const QVariant& v = a.value(0);
    if (v.typeId() == QMetaType::QString) {
        const QString tekst = v.toString();
        const QStringView t = QStringView(tekst).trimmed();
        const auto cyfry = [&t](int od, int ile) {
            int n = 0;
            for (int i = od; i < od + ile; ++i) {
                const char16_t ch = t[i].unicode();
                if (ch < u'0' || ch > u'9')
                    return -1;
                n = n * 10 + (ch - u'0');
            }
            return n;
        };
        if (t.size() >= 10 && t[4] == u'-' && t[7] == u'-') {
            const int rok = cyfry(0, 4), miesiac = cyfry(5, 2), dzien = cyfry(8, 2);
            if (rok >= 0 && miesiac >= 0 && dzien >= 0) {
                const QDate d(rok, miesiac, dzien);
                return d.isValid() ? QVariant(qlonglong(rok)) : QVariant();
            }
        }
    }
    const QDate d = DataArgumentuFunkcji(v);
    return d.isValid() ? QVariant(qlonglong(d.year())) : QVariant();
}

TFilterNode* dziadek(TFilterNode* w)
{
    TFilterNode* p = w ? w->Parent() : nullptr;
    return p ? p->Parent() : nullptr;
}

} // namespace

TTrybListyFirm TrybListyFirm(const QString& kontekst, const QString& typDzialalnosci)
{
    TTrybListyFirm t;
    t.Kontekst = kontekst;
    t.PozycjeObslugi = {QStringLiteral("Obsługiwane przez QX-PeLtO"), QStringLiteral("Nie obsługiwane przez QX-PeLtO"),
                        QStringLiteral("Odłączone"), QStringLiteral("Wszystkie")};
    if (kontekst == QLatin1String("TylkoPelto")) {
        t.ObslugaDostepna = false;
        t.TylkoDoOdczytu = true;
    } else if (kontekst == QLatin1String("Verta")) {
        t.ObslugaDostepna = false;
        t.PozycjeObslugi[Wszystkie] = QStringLiteral("Obsługiwane przez QX-Verta");
        t.Obsluga = Wszystkie;
        t.Verta = true;
        t.TylkoDoOdczytu = true;
    } else if (kontekst == QLatin1String("Udzialowiec")) {
        t.PozycjeObslugi[ObslugiwanePelto] = QStringLiteral("Firmy udziałowca");
        t.ObslugaDostepna = false;
    } else if (kontekst == QLatin1String("NoButtons")) {
        t.Obsluga = Wszystkie;
        t.ObslugaDostepna = false;
        t.TylkoDoOdczytu = true;
    }
    static const QStringList rodzaje = {QStringLiteral("TylkoKsiega"), QStringLiteral("TylkoNajem"),
                                        QStringLiteral("TylkoRyczalt")};
    if (const int i = static_cast<int>(rodzaje.indexOf(typDzialalnosci)); i >= 0) {
        t.RodzajZapisany = i + 1;
        t.Obsluga = ObslugiwanePelto;
        t.ObslugaDostepna = false;
    }
    return t;
}

QString RodzajWRokuSQL(const QString& firma, const QString& data)
{
    // The index (IDFIRMY, Rok) answers it with one probe per firm.
    return QStringLiteral("(select h.RV_ID_RODZAJU from RV_HISTORIA_DZIALALNOSCI h where h.IDFIRMY = ") + firma
           + QStringLiteral(" and h.Rok <= RV_YearOf(") + data
           + QStringLiteral(") order by h.Rok desc, h.ID desc limit 1)");
}

void UstawZrodloListyFirm(TSqlParts& czesci, const TTrybListyFirm& tryb)
{
    czesci.SqlMainID = QStringLiteral("f.ID_FIRMY");
    czesci.SqlOrder = QStringLiteral("f.NAZWA");
    if (tryb.Verta) {
        // No warehouse program shares this database: its firms are the rows
        // it marks as its own.
        czesci.SqlSource = QStringLiteral(
            "select f.ID_FIRMY, f.NAZWA, f.NAZWA_PELNA, f.NIP, f.PLATNIK_VAT, ' ' as NAZWA_DZIALALNOSCI, "
            "f.RV_MIESIAC_AKTUALNY, f.PELTO, f.ZEMBO, f.VERTA from FIRMA f");
        czesci.SqlMainJoin.clear();
        return;
    }
    czesci.SqlSource = QStringLiteral(
        "select f.ID_FIRMY, f.NAZWA, f.NAZWA_PELNA, f.NIP, f.PLATNIK_VAT, r.NAZWA_DZIALALNOSCI, "
        "f.RV_MIESIAC_AKTUALNY, f.PELTO, f.ZEMBO, f.VERTA from FIRMA f");
    czesci.SqlMainJoin = QStringLiteral("left join RV_RODZAJ_DZIALALNOSCI r on r.ID = ")
                         + RodzajWRokuSQL(QStringLiteral("f.ID_FIRMY"), QStringLiteral("f.RV_MIESIAC_AKTUALNY"));
}

QString FiltrGlownyFirm(int obsluga, const TTrybListyFirm& tryb, const std::optional<QList<int>>& firmy,
                        QVariantMap& parametry)
{
    if (tryb.Verta)
        return QStringLiteral("f.VERTA = 1 and f.ID_FIRMY <> 0");
    QString f = QStringLiteral("f.ID_FIRMY <> 0");
    switch (obsluga) {
    case ObslugiwanePelto:
        f += QStringLiteral(" and f.PELTO = 1");
        break;
    case NieObslugiwanePelto:
        f += QStringLiteral(" and f.PELTO = 0");
        break;
    case Odlaczone:
        f += QStringLiteral(" and f.PELTO = 2");
        break;
    default:
        break;
    }
    if (tryb.RodzajZapisany > 0) {
        f += QStringLiteral(" and f.RV_ID_RODZAJU = :rodzajZapisany");
        parametry.insert(QStringLiteral("rodzajZapisany"), tryb.RodzajZapisany);
    }
    if (firmy) {
        if (firmy->isEmpty())
            return f + QStringLiteral(" and 1 = 0");
        QStringList nazwy;
        for (int i = 0; i < firmy->size(); ++i) {
            const QString n = QStringLiteral("firma%1").arg(i);
            nazwy << u':' + n;
            parametry.insert(n, firmy->at(i));
        }
        f += QStringLiteral(" and f.ID_FIRMY in (") + nazwy.join(u',') + u')';
    }
    return f;
}

bool PrzydzielDostepny(const QVariant& pelto)
{
    return pelto.isNull() || pelto.toInt() != 1;
}

bool WybierzDostepny(const TTrybListyFirm& tryb, const QVariant& pelto)
{
    return !tryb.TrybWyboruDoPracy() || (!pelto.isNull() && pelto.toInt() == 1);
}

TFCFirmaLista::TFCFirmaLista(TFilterHost* wlasciciel, const QString& nazwa, int id, QString wyrazenie,
                             QList<Wartosc> wartosci)
    : TFilterComponent(wlasciciel), Wyrazenie(std::move(wyrazenie)), Wartosci(std::move(wartosci))
{
    Nazwa = nazwa;
    IdKomponentu = id;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCFirmaLista::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // A code outside the list (a tree saved by hand) selects nothing.
    const bool znany = std::any_of(Wartosci.begin(), Wartosci.end(), [&](const Wartosc& w) { return w.Kod == wartosc; });
    wynik.Where = znany ? Wyrazenie + QStringLiteral(" = ") + QString::number(wartosc) : QStringLiteral("1 = 0");
    return dziadek(wezel);
}

void TFCFirmaLista::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const auto& w : Wartosci)
        DodajWezel(grupa, w.Tekst, w.Kod, 0);
}

void TFCFirmaLista::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const auto& w : Wartosci)
        dialog.DodajWartosc(linia, w.Tekst, w.Kod);
}

void DodajWarunkiListyFirm(TFilterHost& filtry)
{
    const QList<TFCFirmaLista::Wartosc> takNie{{QStringLiteral("Tak"), 1}, {QStringLiteral("Nie"), 0}};
    filtry.DodajKomponent<TFCFirmaLista>(QStringLiteral("Płatnik VAT"), 601, QStringLiteral("f.PLATNIK_VAT"), takNie);
    filtry.DodajKomponent<TFCFirmaLista>(QStringLiteral("Aktywna"), 602, QStringLiteral("f.RV_AKTYWNA"), takNie);
    filtry.DodajKomponent<TFCFirmaLista>(
        QStringLiteral("Typ ewidencji"), 603,
        RodzajWRokuSQL(QStringLiteral("f.ID_FIRMY"), QStringLiteral("f.RV_MIESIAC_AKTUALNY")),
        QList<TFCFirmaLista::Wartosc>{{QStringLiteral("Księga Przychodów i Rozchodów"), 1},
                                      {QStringLiteral("Najem"), 2},
                                      {QStringLiteral("Ryczałt"), 3}});
    filtry.DodajKomponent<TFCBool>(QStringLiteral("f.RV_HISTORIA"), QStringLiteral("Zweryfikowano historię"), 702, 1);
}

bool UtworzRejestryVat(qx::db::Connection& c, int idFirmy, bool pytaj)
{
    const QString procedura = ProceduraProgramu(QStringLiteral("RV_DodajRejestry"));
    if (procedura.isEmpty())
        return false;
    const bool oddzielne = pytaj
                           && PokazKomunikat(PytanieORejestryVat, QStringLiteral("Pytanie"),
                                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                                  == IDYES;
    c.exec(QStringLiteral("exec ") + procedura + (oddzielne ? QStringLiteral(" :firma") : QStringLiteral(" :firma, 0")),
           QVariantMap{{QStringLiteral("firma"), idFirmy}});
    return true;
}

void DodajRejestryNowejFirmy(qx::db::Connection& c, int idFirmy)
{
    if (ProceduraProgramu(QStringLiteral("RV_DodajRejestry")).isEmpty())
        return;
    bool platnik = false;
    {
        auto r = c.exec(QStringLiteral("select PLATNIK_VAT from FIRMA where ID_FIRMY = :firma"),
                        QVariantMap{{QStringLiteral("firma"), idFirmy}});
        platnik = !r.eof() && r.value(0).toInt() != 0;
    }
    UtworzRejestryVat(c, idFirmy, platnik);
}

void registerFirmListSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::db::FunctionRegistry::instance().add(
            {QStringLiteral("RV_YearOf"), 1, RokDaty,
             QStringLiteral("CREATE OR REPLACE FUNCTION RV_YearOf(d DATE) RETURNS INTEGER "
                            "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                            "$$ SELECT CAST(EXTRACT(YEAR FROM d) AS INTEGER) $$")});
        qx::schema::StepRegistry::instance().add(
            {430, QStringLiteral("Funkcja RV_YearOf"), {}, {}, {}, [](qx::db::Connection& c) {
                 qx::schema::createPostgresFunctions(c, {QStringLiteral("RV_YearOf")});
             }});
        // The kind in force in a year is the firm's latest row up to it: an
        // index in that order holding the kind answers it from the index
        // alone, with no sort; the older (firm, year) index is its prefix.
        qx::schema::StepRegistry::instance().add(
            {433, QStringLiteral("Indeks rodzajów działalności firmy według lat"),
             QStringLiteral("CREATE INDEX IX_HISTORIA_DZIALALNOSCI_FIRMA_ROK ON RV_HISTORIA_DZIALALNOSCI "
                            "(IDFIRMY, Rok, ID, RV_ID_RODZAJU);"
                            "DROP INDEX IX_HISTORIA_DZIALALNOSCI_FIRMA"),
             {}, {}, {}});
        // The list's first screen in its name order read from one index:
        // the listed columns ride in it, so no firm's row is visited.
        qx::schema::StepRegistry::instance().add(
            {434, QStringLiteral("Indeks listy firm według nazwy"), {},
             QStringLiteral("CREATE INDEX IX_FIRMA_LISTA ON FIRMA (NAZWA, ID_FIRMY, NAZWA_PELNA, NIP, PLATNIK_VAT, "
                            "RV_MIESIAC_AKTUALNY, PELTO, ZEMBO, VERTA)"),
             QStringLiteral("CREATE INDEX IX_FIRMA_LISTA ON FIRMA (NAZWA, ID_FIRMY) INCLUDE (NAZWA_PELNA, NIP, "
                            "PLATNIK_VAT, RV_MIESIAC_AKTUALNY, PELTO, ZEMBO, VERTA)"),
             {}});
    });
}

} // namespace qx::firms
