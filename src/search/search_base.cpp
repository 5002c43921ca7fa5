// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_base.h"
#include "platform/db/connection.h"
#include "platform/db/result.h"
#include <QHash>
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
    static const TZrodloRodzaju ksiega{KolumnyZapisu + QStringLiteral("COALESCE(z.KOLUMNA, 0) > 0"), {6, 8}};
    static const TZrodloRodzaju rejestr{
        KolumnyZapisu + QStringLiteral("COALESCE(z.KOLUMNA, 0) = 0 AND COALESCE(z.ID_REJESTRU_VAT, 0) > 0"), {6, 8}};
    static const TZrodloRodzaju finansowe{
        QStringLiteral("SELECT d.ID_DOKUMENTU_FINANSOWEGO, d.NUMER, d.DATA, NULL, d.ID_FIRMY, 1, f.NAZWA,"
                       " 0, 0, d.KWOTA, d.TYTULEM"
                       " FROM RV_DOKUMENT_FINANSOWY d JOIN FIRMA f ON f.ID_FIRMY = d.ID_FIRMY"
                       " WHERE d.ID_FIRMY > 0 AND d.UKRYTY = 0 AND d.DATA >= :od"),
        {36}};
    static const TZrodloRodzaju dowody{
        QStringLiteral("SELECT d.ID, d.NUMER, d.DATA, NULL, d.ID_FIRMY, 1, f.NAZWA, 0, 0, d.KWOTA,"
                       " d.NAZWA, d.KONTRAHENT_NAZWA, d.KONTRAHENT_NIP, d.KONTRAHENT_ADRES, d.OPIS1, d.OPIS2, zr.NAZWA"
                       " FROM RV_DOWOD_WEWNETRZNY d JOIN FIRMA f ON f.ID_FIRMY = d.ID_FIRMY"
                       " LEFT JOIN RV_ZRODLO_DW zr ON zr.ID = d.ID_ZRODLA"
                       " WHERE d.ID_FIRMY > 0 AND COALESCE(d.DATA, :od) >= :od"),
        {23}};
    // An owner's items: the owner stands for the firm.
    static const TZrodloRodzaju pozycjePit{
        QStringLiteral("SELECT p.ID, NULL, p.DATA, p.DATA_ODLICZENIA, p.ID_UDZIALOWCA, -1,"
                       " COALESCE(u.NAZWISKO, '') || ' ' || COALESCE(u.IMIE_1, ''), 0, 0, p.KWOTA, e.OPIS, p.OPIS"
                       " FROM RV_POZYCJA_EWIDENCJI p JOIN RV_UDZIALOWIEC u ON u.ID = p.ID_UDZIALOWCA"
                       " LEFT JOIN RV_EWIDENCJA e ON e.ID = p.ID_EWIDENCJI"
                       " WHERE COALESCE(p.DATA, :od) >= :od"),
        {28}};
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
        {30}};
    static const TZrodloRodzaju srodki{
        QStringLiteral("SELECT s.ID, s.NR_INWENTARZOWY, COALESCE(s.DATA_WPROWADZENIA, s.DATA_ZAKUPU), s.DATA_ZBYCIA,"
                       " s.ID_FIRMY, 1, f.NAZWA, 0, 0, s.WARTOSC_PRZYJECIA, s.NAZWA, s.KOD_KST, s.NR_FAKTURY_ZAKUPU,"
                       " s.NR_DOKUMENTU_OT, s.UWAGI"
                       " FROM RV_SRODEK_TRWALY s JOIN FIRMA f ON f.ID_FIRMY = s.ID_FIRMY"
                       " WHERE s.ID_FIRMY > 0 AND COALESCE(s.DATA_WPROWADZENIA, s.DATA_ZAKUPU, :od) >= :od"),
        {31}};
    static const TZrodloRodzaju umowy{
        QStringLiteral("SELECT u.ID, u.NUMER, u.DATA_UMOWY, u.OKRES_DO, u.ID_FIRMY, 1, f.NAZWA, 0, 0, u.KWOTA,"
                       " pr.NAZWISKO, pr.IMIE_1, u.TRESC, u.REPREZENTANT"
                       " FROM RV_UMOWA u JOIN FIRMA f ON f.ID_FIRMY = u.ID_FIRMY"
                       " LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA"
                       " WHERE u.ID_FIRMY > 0 AND COALESCE(u.DATA_UMOWY, :od) >= :od"),
        {49}};
    // A bill is a payroll line of a contract (TYP_NAGLOWKA 2).
    static const TZrodloRodzaju rachunki{
        QStringLiteral("SELECT p.ID, p.RACHUNEK_NUMER, p.RACHUNEK_DATA, NULL, u.ID_FIRMY, 1, f.NAZWA, 0, 0, p.BRUTTO,"
                       " u.NUMER, pr.NAZWISKO, pr.IMIE_1"
                       " FROM RV_POZYCJA_LISTY_PLAC p JOIN RV_UMOWA u ON u.ID = p.ID_NAGLOWKA"
                       " JOIN FIRMA f ON f.ID_FIRMY = u.ID_FIRMY"
                       " LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = p.ID_PRACOWNIKA"
                       " WHERE p.TYP_NAGLOWKA = 2 AND u.ID_FIRMY > 0 AND COALESCE(p.RACHUNEK_DATA, :od) >= :od"),
        {121}};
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

QString dataTekst(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString listaTypow(const QList<int>& typy)
{
    QStringList t;
    for (int n : typy)
        t << QString::number(n);
    return t.join(u',');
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

QString TekstKwotyWyszukiwania(Currency kwota)
{
    const Currency g = Zaokraglij(kwota, Currency::fromRaw(100));
    const std::int64_t grosze = g.raw() / 100;
    const std::int64_t m = grosze < 0 ? -grosze : grosze;
    return QStringLiteral("%1%2.%3")
        .arg(grosze < 0 ? QStringLiteral("-") : QString())
        .arg(m / 100)
        .arg(int(m % 100), 2, 10, QLatin1Char('0'));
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

    // The user and the date of each object's newest history row, read once.
    struct THistoria {
        QVariant idUzytkownika{QMetaType(QMetaType::Int)};
        QString uzytkownik;
        QVariant zmiana;
    };
    QHash<qint64, THistoria> historia;
    for (auto h = c.exec(QStringLiteral("SELECT h.IDOryginalu, h.IDUzytkownika, u.NAZWA, h.DataModyfikacji FROM RV_HISTORIA h"
                                        " LEFT JOIN RV_UZYTKOWNIK u ON u.ID = h.IDUzytkownika WHERE h.IDTypu IN (%1)"
                                        " ORDER BY h.IDOryginalu, h.DataModyfikacji DESC, h.ID DESC")
                             .arg(listaTypow(z->typyHistorii)));
         !h.eof(); h.next()) {
        const qint64 id = h.value(0).toLongLong();
        if (!historia.contains(id))
            historia.insert(id, {h.value(1), h.value(2).toString(), h.value(3)});
    }
    std::vector<QVariantList> obiekty;
    for (auto r = c.exec(z->zapytanie, Params(QVariantMap{{QStringLiteral("od"), od}})); !r.eof(); r.next()) {
        QVariantList v;
        for (int i = 0; i < r.columnCount(); ++i)
            v << r.value(i);
        obiekty.push_back(std::move(v));
    }

    // Many rows to a statement: a kind may hold hundreds of thousands.
    const QString kolumny = QStringLiteral(
        "INSERT INTO RV_HISTORIA_2 (IDOryginalu, IDTypu, Dotyczy, Uzytkownik, IDUzytkownika, Numer, DataOd,"
        " DataOd_Txt, DataDo, NazwaWlasciciela, IDWlasciciela, TypWlasciciela, KwotaN, KwotaV, KwotaZ,"
        " KwotaN_Txt, KwotaV_Txt, KwotaZ_Txt, Metryka, DataModyfikacji, Metryka_SZ, Numer_SZ, Uzytkownik_SZ) VALUES ");
    constexpr int WierszyNaPolecenie = 200;
    const QString krotka = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QDateTime teraz = QDateTime::currentDateTime();
    QVariantList wartosci;
    int wierszy = 0;
    const auto wstaw = [&] {
        if (wierszy == 0)
            return;
        QStringList krotki;
        for (int i = 0; i < wierszy; ++i)
            krotki << krotka;
        c.exec(kolumny + krotki.join(u','), Params(wartosci));
        wartosci.clear();
        wierszy = 0;
    };
    for (const QVariantList& v : obiekty) {
        const THistoria h = historia.value(v[0].toLongLong(), THistoria{QVariant(QMetaType(QMetaType::Int)), {}, teraz});
        const QDate dataOd = v[2].toDate(), dataDo = v[3].toDate();
        const Currency kn = Currency::fromStored(v[7]), kv = Currency::fromStored(v[8]), kz = Currency::fromStored(v[9]);
        QStringList m;
        m << v[1].toString();
        for (int i = KolumnyStale; i < v.size(); ++i)
            m << v[i].toString();
        const QString knt = TekstKwotyWyszukiwania(kn), kvt = TekstKwotyWyszukiwania(kv), kzt = TekstKwotyWyszukiwania(kz);
        m << v[6].toString() << knt << kvt << kzt << dataTekst(dataOd) << dataTekst(dataDo);
        m.removeAll(QString());
        const QString metryka = m.join(u' ');
        wartosci << v[0] << idTypu << dotyczy << h.uzytkownik << h.idUzytkownika << v[1].toString()
                 << (dataOd.isValid() ? QVariant(dataOd) : QVariant())
                 << (dataOd.isValid() ? dataOd.toString(QStringLiteral("yyyyMMdd")) : QString())
                 << (dataDo.isValid() ? QVariant(dataDo) : QVariant()) << v[6].toString() << v[4] << v[5]
                 << qlonglong(kn.raw()) << qlonglong(kv.raw()) << qlonglong(kz.raw()) << knt << kvt << kzt << metryka
                 << h.zmiana << ZlozTekst(metryka)
                 << ZlozTekst(v[1].toString()) << ZlozTekst(h.uzytkownik);
        if (++wierszy == WierszyNaPolecenie)
            wstaw();
    }
    wstaw();
}

} // namespace qx::search
