// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_base.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/db/result.h"
#include <QStringList>

namespace qx::search {
namespace {

using qx::db::Params;

// What a kind's query gives, one object a row, in this column order:
// IDOryginalu, Numer, DataOd, DataDo, IDWlasciciela, TypWlasciciela,
// NazwaWlasciciela, KwotaN, KwotaV, KwotaZ, then the texts of the digest.
struct TZrodloRodzaju {
    QString zapytanie;     // :od binds the first date
    QList<int> typyHistorii;
    int teksty;            // the digest's texts after the fixed columns
};

const QString KolumnyZapisu = QStringLiteral(
    "SELECT z.ID, z.NR_DOKUMENTU, z.DATA_ZAPISU, z.DATA_WYSTAWIENIA_FAKTURY, z.ID_FIRMY, 1, f.NAZWA,"
    " COALESCE(z.WARTOSC_NETTO, 0), COALESCE(z.WARTOSC_VAT, 0),"
    " CASE WHEN COALESCE(z.KWOTA_ZAPISU, 0) <> 0 THEN z.KWOTA_ZAPISU"
    " ELSE COALESCE(z.WARTOSC_NETTO, 0) + COALESCE(z.WARTOSC_VAT, 0) END,"
    " z.KONTRAHENT_NAZWA, z.KONTRAHENT_NIP, z.KONTRAHENT_ADRES, z.OPIS_ZDARZENIA, z.OPISUSLUGI, z.UWAGI,"
    " z.NR_DOKUMENTU_PIERWOTNEGO, r.NAZWA"
    " FROM RV_ZAPIS z JOIN FIRMA f ON f.ID_FIRMY = z.ID_FIRMY"
    " LEFT JOIN RV_REJESTR_VAT r ON r.ID = z.ID_REJESTRU_VAT"
    " WHERE z.ID_FIRMY > 0 AND z.DATA_ZAPISU >= :od AND COALESCE(z.IDDOKUMENTUNADRZEDNEGO, 0) = 0 AND ");

// An unknown kind gives nothing.
const TZrodloRodzaju* zrodlo(int idTypu)
{
    static const TZrodloRodzaju ksiega{KolumnyZapisu + QStringLiteral("COALESCE(z.KOLUMNA, 0) > 0"), {6, 8}, 8};
    static const TZrodloRodzaju rejestr{
        KolumnyZapisu + QStringLiteral("COALESCE(z.KOLUMNA, 0) = 0 AND COALESCE(z.ID_REJESTRU_VAT, 0) > 0"), {6, 8}, 8};
    static const TZrodloRodzaju finansowe{
        QStringLiteral("SELECT d.ID_DOKUMENTU_FINANSOWEGO, d.NUMER, d.DATA, CAST(NULL AS DATE), d.ID_FIRMY, 1, f.NAZWA,"
                       " 0, 0, d.KWOTA, d.TYTULEM"
                       " FROM RV_DOKUMENT_FINANSOWY d JOIN FIRMA f ON f.ID_FIRMY = d.ID_FIRMY"
                       " WHERE d.ID_FIRMY > 0 AND d.UKRYTY = 0 AND d.DATA >= :od"),
        {36},
        1};
    static const TZrodloRodzaju dowody{
        QStringLiteral("SELECT d.ID, d.NUMER, d.DATA, CAST(NULL AS DATE), d.ID_FIRMY, 1, f.NAZWA, 0, 0, d.KWOTA,"
                       " d.NAZWA, d.KONTRAHENT_NAZWA, d.KONTRAHENT_NIP, d.KONTRAHENT_ADRES, d.OPIS1, d.OPIS2, zr.NAZWA"
                       " FROM RV_DOWOD_WEWNETRZNY d JOIN FIRMA f ON f.ID_FIRMY = d.ID_FIRMY"
                       " LEFT JOIN RV_ZRODLO_DW zr ON zr.ID = d.ID_ZRODLA"
                       " WHERE d.ID_FIRMY > 0 AND COALESCE(d.DATA, :od) >= :od"),
        {23},
        7};
    // An owner's items: the owner stands for the firm.
    static const TZrodloRodzaju pozycjePit{
        QStringLiteral("SELECT p.ID, CAST(NULL AS TEXT), p.DATA, p.DATA_ODLICZENIA, p.ID_UDZIALOWCA, -1,"
                       " COALESCE(u.NAZWISKO, '') || ' ' || COALESCE(u.IMIE_1, ''), 0, 0, p.KWOTA, e.OPIS, p.OPIS"
                       " FROM RV_POZYCJA_EWIDENCJI p JOIN RV_UDZIALOWIEC u ON u.ID = p.ID_UDZIALOWCA"
                       " LEFT JOIN RV_EWIDENCJA e ON e.ID = p.ID_EWIDENCJI"
                       " WHERE COALESCE(p.DATA, :od) >= :od"),
        {28},
        2};
    // UDZIALOWIECFIRMA -1: an owner's declaration, ID_UDZIALOWCA the owner.
    static const TZrodloRodzaju deklaracje{
        QStringLiteral("SELECT d.ID, w.NAZWA_TYPU, d.MIESIAC_ROK, d.DATA_DO, d.ID_UDZIALOWCA,"
                       " CASE WHEN d.UDZIALOWIECFIRMA = -1 THEN -1 ELSE 1 END,"
                       " CASE WHEN d.UDZIALOWIECFIRMA = -1 THEN COALESCE(u.NAZWISKO, '') || ' ' || COALESCE(u.IMIE_1, '')"
                       " ELSE f.NAZWA END, 0, 0, 0, d.NAZWA, d.PODATNIK, d.NIP, d.KOMENTARZ, d.STATUS"
                       " FROM RV_DEKLARACJA d LEFT JOIN RV_WZORZEC_DEKLARACJI w ON w.ID = d.ID_WZORCA"
                       " LEFT JOIN RV_UDZIALOWIEC u ON u.ID = d.ID_UDZIALOWCA AND d.UDZIALOWIECFIRMA = -1"
                       " LEFT JOIN FIRMA f ON f.ID_FIRMY = d.ID_UDZIALOWCA AND d.UDZIALOWIECFIRMA <> -1"
                       " WHERE d.ID_UDZIALOWCA > 0 AND COALESCE(d.MIESIAC_ROK, :od) >= :od"
                       " AND (d.UDZIALOWIECFIRMA = -1 AND u.ID IS NOT NULL OR f.ID_FIRMY IS NOT NULL)"),
        {30},
        5};
    static const TZrodloRodzaju srodki{
        QStringLiteral("SELECT s.ID, s.NR_INWENTARZOWY, COALESCE(s.DATA_WPROWADZENIA, s.DATA_ZAKUPU), s.DATA_ZBYCIA,"
                       " s.ID_FIRMY, 1, f.NAZWA, 0, 0, s.WARTOSC_PRZYJECIA, s.NAZWA, s.KOD_KST, s.NR_FAKTURY_ZAKUPU,"
                       " s.NR_DOKUMENTU_OT, s.UWAGI"
                       " FROM RV_SRODEK_TRWALY s JOIN FIRMA f ON f.ID_FIRMY = s.ID_FIRMY"
                       " WHERE s.ID_FIRMY > 0 AND COALESCE(s.DATA_WPROWADZENIA, s.DATA_ZAKUPU, :od) >= :od"),
        {31},
        5};
    static const TZrodloRodzaju umowy{
        QStringLiteral("SELECT u.ID, u.NUMER, u.DATA_UMOWY, u.OKRES_DO, u.ID_FIRMY, 1, f.NAZWA, 0, 0, u.KWOTA,"
                       " pr.NAZWISKO, pr.IMIE_1, u.TRESC, u.REPREZENTANT"
                       " FROM RV_UMOWA u JOIN FIRMA f ON f.ID_FIRMY = u.ID_FIRMY"
                       " LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA"
                       " WHERE u.ID_FIRMY > 0 AND COALESCE(u.DATA_UMOWY, :od) >= :od"),
        {49},
        4};
    // A bill is a payroll line of a contract (TYP_NAGLOWKA 2).
    static const TZrodloRodzaju rachunki{
        QStringLiteral("SELECT p.ID, p.RACHUNEK_NUMER, p.RACHUNEK_DATA, CAST(NULL AS DATE), u.ID_FIRMY, 1, f.NAZWA, 0, 0, p.BRUTTO,"
                       " u.NUMER, pr.NAZWISKO, pr.IMIE_1"
                       " FROM RV_POZYCJA_LISTY_PLAC p JOIN RV_UMOWA u ON u.ID = p.ID_NAGLOWKA"
                       " JOIN FIRMA f ON f.ID_FIRMY = u.ID_FIRMY"
                       " LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = p.ID_PRACOWNIKA"
                       " WHERE p.TYP_NAGLOWKA = 2 AND u.ID_FIRMY > 0 AND COALESCE(p.RACHUNEK_DATA, :od) >= :od"),
        {121},
        3};
    switch (idTypu) {
    case 8: return &ksiega;
    case 6: return &rejestr;
    case 23: return &dowody;
    case 28: return &pozycjePit;
    case 30: return &deklaracje;
    case 31: return &srodki;
    case 36: return &finansowe;
    case 49: return &umowy;
    case 121: return &rachunki;
    default: return nullptr;
    }
}

constexpr int KolumnyStale = 10;

using qx::db::Engine;

// The rebuild's column expressions for each engine. SQLite folds through
// the program's own function (registered below), so the texts are folded as
// the query language folds its patterns.
struct TWyrazenia {
    Engine silnik;

    QString zloz(const QString& x) const
    {
        // A server in the C locale lowers only ASCII letters.
        return silnik == Engine::SQLite
                   ? QStringLiteral("RV_ZlozTekst(%1)").arg(x)
                   : QStringLiteral("translate(lower(%1), 'ĄĆĘŁŃÓŚŹŻ', 'ąćęłńóśźż')").arg(x);
    }
    // Grosze rounded half away from zero, then two decimals.
    QString kwota(const QString& x) const
    {
        const QString grosze = QStringLiteral("(CASE WHEN %1 < 0 THEN -((50 - %1) / 100) ELSE (%1 + 50) / 100 END)").arg(x);
        if (silnik == Engine::SQLite)
            return QStringLiteral("printf('%s%d.%02d', CASE WHEN ") + grosze + QStringLiteral(" < 0 THEN '-' ELSE '' END, abs(")
                   + grosze + QStringLiteral(") / 100, abs(") + grosze + QStringLiteral(") % 100)");
        return QStringLiteral("CAST(CAST(%1 / 100.0 AS NUMERIC(20, 2)) AS TEXT)").arg(grosze);
    }
    QString data(const QString& x) const
    {
        return silnik == Engine::SQLite ? QStringLiteral("date(%1)").arg(x) : QStringLiteral("CAST(%1 AS DATE)").arg(x);
    }
    QString dzien(const QString& x) const   // yyyymmdd
    {
        return silnik == Engine::SQLite ? QStringLiteral("strftime('%Y%m%d', %1)").arg(x)
                                        : QStringLiteral("to_char(%1, 'YYYYMMDD')").arg(x);
    }
    QString dataTekst(const QString& x) const   // yyyy-mm-dd
    {
        return silnik == Engine::SQLite ? QStringLiteral("date(%1)").arg(x)
                                        : QStringLiteral("to_char(%1, 'YYYY-MM-DD')").arg(x);
    }
    QString chwila(const QString& x) const
    {
        return silnik == Engine::SQLite ? x : QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(x);
    }
};

// Texts joined by blanks, the empty ones left out.
QString polaczone(const QStringList& teksty)
{
    QStringList czesci;
    for (const QString& t : teksty)
        czesci << QStringLiteral("COALESCE(' ' || NULLIF(%1, ''), '')").arg(t);
    return QStringLiteral("substr(") + czesci.join(QStringLiteral(" || ")) + QStringLiteral(", 2)");
}

QString listaTypow(const QList<int>& typy)
{
    QStringList t;
    for (int n : typy)
        t << QString::number(n);
    return t.join(u',');
}

QVariant zlozTekst(const QVariantList& a)
{
    return a.value(0).isNull() ? QVariant() : QVariant(ZlozTekst(a.value(0).toString()));
}

} // namespace

const QList<TRodzajObiektuWyszukiwania>& RodzajeObiektowWyszukiwania()
{
    static const QList<TRodzajObiektuWyszukiwania> r{
        {8, QStringLiteral("Zapisy w księdze lub księdze i rejestrach VAT"), QStringLiteral("Zapis księgowy")},
        {6, QStringLiteral("Zapisy tylko w rejestrach VAT"), QStringLiteral("Zapis w rejestrze VAT")},
        {23, QStringLiteral("Dowody wewnętrzne"), QStringLiteral("Dowód wewnętrzny")},
        {28, QStringLiteral("Pozycje ewidencji PIT"), QStringLiteral("Pozycja ewidencji PIT")},
        {31, QStringLiteral("Środki trwałe"), QStringLiteral("Środek trwały")},
        {30, QStringLiteral("Deklaracje podatkowe"), QStringLiteral("Deklaracja podatkowa")},
        {36, QStringLiteral("Dokumenty finansowe"), QStringLiteral("Dokument finansowy")},
        {49, QStringLiteral("Umowy zlecenia i o dzieło"), QStringLiteral("Umowa cywilnoprawna")},
        {121, QStringLiteral("Rachunki umów zlecenia i o dzieło"), QStringLiteral("Rachunek do umowy")},
    };
    return r;
}

QString ZlozTekst(const QString& tekst)
{
    return tekst.toLower();
}

void RV_MetrykaObiektow(qx::db::Connection& c, int idTypu, const QString& odDnia)
{
    const TZrodloRodzaju* z = zrodlo(idTypu);
    if (!z)
        return;
    QDate od = QDate::fromString(odDnia, QStringLiteral("yyyyMMdd"));
    if (!od.isValid())
        od = QDate(1900, 1, 1);
    QString dotyczy;
    for (const auto& r : RodzajeObiektowWyszukiwania())
        if (r.IDTypu == idTypu)
            dotyczy = r.Dotyczy;

    // One statement for the kind: the digest is made by the database, and
    // the user and date come from each object's newest history row.
    const TWyrazenia w{c.engine()};
    QStringList kolumny;
    for (int i = 0; i < KolumnyStale + z->teksty; ++i)
        kolumny << QStringLiteral("c%1").arg(i);
    QStringList teksty{QStringLiteral("CAST(q.c1 AS TEXT)")};
    for (int i = KolumnyStale; i < KolumnyStale + z->teksty; ++i)
        teksty << QStringLiteral("CAST(q.c%1 AS TEXT)").arg(i);
    teksty << QStringLiteral("CAST(q.c6 AS TEXT)") << w.kwota(QStringLiteral("q.c7")) << w.kwota(QStringLiteral("q.c8"))
           << w.kwota(QStringLiteral("q.c9")) << w.dataTekst(QStringLiteral("q.c2"))
           << w.dataTekst(QStringLiteral("q.c3"));
    const QString metryka = polaczone(teksty);
    // Joined, not formatted: the expressions hold printf patterns.
    const QStringList wartosci{QStringLiteral("q.c0"), QString::number(idTypu), QStringLiteral(":dotyczy"),
                               QStringLiteral("h.NAZWA"), QStringLiteral("h.IDUzytkownika"),
                               QStringLiteral("CAST(q.c1 AS TEXT)"), w.data(QStringLiteral("q.c2")),
                               w.dzien(QStringLiteral("q.c2")), w.data(QStringLiteral("q.c3")),
                               QStringLiteral("CAST(q.c6 AS TEXT)"), QStringLiteral("q.c4"), QStringLiteral("q.c5"),
                               QStringLiteral("q.c7"), QStringLiteral("q.c8"), QStringLiteral("q.c9"),
                               w.kwota(QStringLiteral("q.c7")), w.kwota(QStringLiteral("q.c8")),
                               w.kwota(QStringLiteral("q.c9")), metryka,
                               QStringLiteral("CASE WHEN h.IDOryginalu IS NULL THEN ") + w.chwila(QStringLiteral(":teraz"))
                                   + QStringLiteral(" ELSE h.DataModyfikacji END"),
                               w.zloz(metryka), w.zloz(QStringLiteral("CAST(q.c1 AS TEXT)")),
                               w.zloz(QStringLiteral("h.NAZWA"))};
    const QString sql =
        QStringLiteral("WITH q(") + kolumny.join(QStringLiteral(", ")) + QStringLiteral(") AS (") + z->zapytanie
        + QStringLiteral("), h AS (SELECT r.IDOryginalu, r.IDUzytkownika, u.NAZWA, r.DataModyfikacji,"
                         " ROW_NUMBER() OVER (PARTITION BY r.IDOryginalu"
                         " ORDER BY r.DataModyfikacji DESC, r.ID DESC) AS n"
                         " FROM RV_HISTORIA r LEFT JOIN RV_UZYTKOWNIK u ON u.ID = r.IDUzytkownika"
                         " WHERE r.IDTypu IN (")
        + listaTypow(z->typyHistorii)
        + QStringLiteral("))"
                         " INSERT INTO RV_HISTORIA_2 (IDOryginalu, IDTypu, Dotyczy, Uzytkownik, IDUzytkownika, Numer,"
                         " DataOd, DataOd_Txt, DataDo, NazwaWlasciciela, IDWlasciciela, TypWlasciciela, KwotaN, KwotaV,"
                         " KwotaZ, KwotaN_Txt, KwotaV_Txt, KwotaZ_Txt, Metryka, DataModyfikacji, Metryka_SZ, Numer_SZ,"
                         " Uzytkownik_SZ) SELECT ")
        + wartosci.join(QStringLiteral(", ")) + QStringLiteral(" FROM q LEFT JOIN h ON h.IDOryginalu = q.c0 AND h.n = 1");
    c.exec(sql,
           Params(QVariantMap{{QStringLiteral("od"), od},
                              {QStringLiteral("dotyczy"), dotyczy},
                              {QStringLiteral("teraz"), QDateTime::currentDateTime()}}),
           600);
}

void registerSearchBaseFunctions()
{
    auto& f = qx::db::FunctionRegistry::instance();
    f.add({QStringLiteral("RV_ZlozTekst"), 1, zlozTekst, {}});
}

} // namespace qx::search
