// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports_olap/olap_catalogue.h"
#include "core/lookups/activity_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/result.h"
#include <QDate>

namespace qx::reports_olap {
namespace {

using qx::db::Params;

std::unique_ptr<PoleKostki> pole(const QString& widok, const char* nazwa, const char* opis, bool czas = false,
                                 const char* nadrzedne = "", const char* wymiar = "", int funkcja = 0)
{
    return std::make_unique<PoleKostki>(QString::fromLatin1(nazwa), widok, QString::fromLatin1(nadrzedne), true, czas,
                                        QString::fromUtf8(opis), funkcja,
                                        czas ? QStringLiteral("1234") : QString(), QString(),
                                        QString::fromUtf8(wymiar));
}

void dodaj(TKatalogOLAP& k, std::unique_ptr<PoleKostki> p, const char* podpowiedz)
{
    TWpisKatalogu w;
    w.Podpis = p->Opis;
    w.Podpowiedz = QString::fromUtf8(podpowiedz);
    w.Pola.push_back(std::move(p));
    k.Wymiary.push_back(std::move(w));
}

// The date as the time dimension, then its year, quarter and month.
struct TPoleDaty {
    const char* nazwa;
    const char* opis;
    const char* podpowiedz;
};

void dodajDaty(TKatalogOLAP& k, const QString& widok, const TPoleDaty (&daty)[4])
{
    for (const TPoleDaty& d : daty)
        dodaj(k, pole(widok, d.nazwa, d.opis, &d == &daty[0]), d.podpowiedz);
}

TWpisKatalogu grupa(TWpisKatalogu::Rodzaj typ, const char* podpis, const char* podpowiedz)
{
    TWpisKatalogu w;
    w.Typ = typ;
    w.Podpis = QString::fromUtf8(podpis);
    w.Podpowiedz = QString::fromUtf8(podpowiedz);
    return w;
}

// A read that fails gives no rows.
template <typename F>
void czytaj(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci, F&& wiersz)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = c.exec(sql, Params(wartosci)); !r.eof(); r.next())
            wiersz(r);
    } catch (const qx::db::DbError&) {
    }
}

QString listaId(const QString& poczatek, const QList<int>& ids)
{
    QString t = poczatek;
    for (int id : ids)
        t += QLatin1Char(',') + QString::number(id);
    return t + QStringLiteral(" )");
}

// The kind of records of the firm's working year.
int rodzajFirmy(qx::db::Connection& c, int idFirmy, const QDate& miesiac)
{
    return RodzajEwidencjiWRoku(c, idFirmy, miesiac.isValid() ? miesiac.year() : QDate::currentDate().year());
}

} // namespace

QString NazwaWidoku(int jakaEwidencja, bool nowyWzorKPiR)
{
    switch (jakaEwidencja) {
    case 0: return QStringLiteral("RV_V_OLAP_VAT");
    case 1: return nowyWzorKPiR ? QStringLiteral("RV_V_OLAP_KPIR2007") : QStringLiteral("RV_V_OLAP_KPIR");
    case 2: return QStringLiteral("RV_V_OLAP_EPIR");
    default: return QStringLiteral("RV_V_OLAP_RYCZ");
    }
}

QString OpisPrzedmiotu(int jakaEwidencja)
{
    switch (jakaEwidencja) {
    case 0: return QStringLiteral("Operacje VAT");
    case 1: return QStringLiteral("Księga przychodów i rozchodów");
    case 2: return QStringLiteral("Ewidencja przychodów (najem)");
    default: return QStringLiteral("Ryczałt");
    }
}

QString RdzenNazwyPliku(int jakaEwidencja)
{
    switch (jakaEwidencja) {
    case 0: return QStringLiteral("VAT");
    case 1: return QStringLiteral("Ksiega");
    case 2: return QStringLiteral("Ewidencja");
    default: return QStringLiteral("Ryczalt");
    }
}

TKatalogOLAP KatalogPol(int jakaEwidencja, const QString& widok, bool wieleFirm)
{
    TKatalogOLAP k;
    const QString& w = widok;
    if (jakaEwidencja != 0) {
        static const TPoleDaty datyZapisu[] = {
            {"DATA_ZAPISU", "Data zapisu", "Pełna data zapisu księgowego z możliwością wyboru kolejności okresów roku"},
            {"DataZapisu_ROK", "Rok zapisu", "Rok, w którym dokonano zapisu księgowego (tylko rok,bez pełnej daty)"},
            {"DataZapisu_KWARTAL", "Kwartał zapisu",
             "Kwartał, w którym dokonano zapisu księgowego (tylko numer kwartału,bez roku)"},
            {"DataZapisu_MIESIAC", "Miesiąc zapisu",
             "Miesiąc, w którym dokonano zapisu księgowego (tylko miesiąc,bez roku i kwartału)"}};
        dodajDaty(k, w, datyZapisu);
        if (jakaEwidencja == 1) {
            TWpisKatalogu g = grupa(TWpisKatalogu::Grupa, "Grupa Kolumn",
                                    "Grupy kolumn:przychód (kolumny 7 i 8),wydatki (kolumny 13 i 14),zakup "
                                    "(kolumny 10 i 11)");
            g.Pola.push_back(pole(w, "GrupaKolumn", "Grupa Kolumn"));
            g.Pola.push_back(pole(w, "KolumnaKsiegi", "KolumnaKsiegi", false, "GrupaKolumn", "Grupa Kolumn"));
            k.Wymiary.push_back(std::move(g));
        } else if (jakaEwidencja == 2) {
            dodaj(k, pole(w, "KolumnaKsiegi", "Przychód i rozchód"), "Przychód lub rozchód");
        } else {
            dodaj(k, pole(w, "KolumnaKsiegi", "Stawki podatku zrycz"),
                  "Stawki podatku: 3.0%,5.5%,8.5%,10.%,17.0%,20.0% ");
        }
        k.Miary.push_back(pole(w, "WARTOSC", "Suma kwot", false, "", "", 1));
    } else {
        static const TPoleDaty datyVat[] = {
            {"DATA", "Data", "Data wystawienia faktury VAT (dla rej.sprzedaży) lub data odliczenia (dla rej.zakupu)"},
            {"Data_ROK", "Rok", "Rok wystawienia faktury VAT (dla rej.sprzedaży) lub rok odliczenia (dla rej.zakupu)"},
            {"Data_KWARTAL", "Kwartał",
             "Kwartał wystawienia faktury VAT (dla rej.sprzedaży) lub kwartał odliczenia (dla rej.zakupu)"},
            {"Data_MIESIAC", "Miesiąc",
             "Miesiąc wystawienia faktury VAT (dla rej.sprzedaży) lub miesiąc odliczenia (dla rej.zakupu)"}};
        dodajDaty(k, w, datyVat);
        dodaj(k, pole(w, "Stawka_VAT", "Stawka podatku VAT"), "Stawka podatku VAT");
        TWpisKatalogu g = grupa(TWpisKatalogu::Grupa, "Operacje VAT",
                                "Operacje VAT w tym sprzedaż oraz zakupy:środków trwałych i pozostałe");
        g.Pola.push_back(pole(w, "JAKI_KIERUNEK", "Rodzaj", false, "", "Operacje VAT"));
        g.Pola.push_back(pole(w, "JAKI_KIERUNEK_SZCZEGOLY", "Typ rejestru VAT", false, "JAKI_KIERUNEK", "Operacje VAT"));
        g.Pola.push_back(pole(w, wieleFirm ? "REJESTRPELNY" : "REJESTR_VAT", "Nazwa rejestru VAT", false,
                              "JAKI_KIERUNEK", "Operacje VAT"));
        k.Wymiary.push_back(std::move(g));
        k.Miary.push_back(pole(w, "NETTO", "Suma netto", false, "", "", 1));
        k.Miary.push_back(pole(w, "BRUTTO", "Suma brutto", false, "", "", 1));
        k.Miary.push_back(pole(w, "VAT", "Suma VAT", false, "", "", 1));
    }
    dodaj(k, pole(w, "Czy_Korekta", "Rodzaj dokumentu"), "Rodzaj dokumentu: pierwotny lub korygujący");
    if (wieleFirm)
        dodaj(k, pole(w, "NAZWA_FIRMY", "Nazwa firmy"), "Nazwa analizowanej firmy");
    TWpisKatalogu l = grupa(TWpisKatalogu::Lokalizacja, "Lokalizacja",
                            "Lokalizacja kontrahenta: kraj, województwo, miasto, nazwa firmy ");
    l.Pola.push_back(pole(w, "Sym_Kraju", "PAŃSTWO", false, "", "Lokalizacja"));
    l.Pola.push_back(pole(w, "WOJEWODZTWO", "WOJEWÓDZTWO", false, "Sym_Kraju", "Lokalizacja"));
    l.Pola.push_back(pole(w, "MIEJSCOWOSC", "MIEJSCOWOŚĆ", false, "Sym_Kraju", "Lokalizacja"));
    l.Pola.push_back(pole(w, "NAZWA_KONTRAHENTA", "KONTRAHENT", false, "Sym_Kraju", "Lokalizacja"));
    k.Wymiary.push_back(std::move(l));
    return k;
}

QString CyfryOkresow(const QStringList& kolejnosc)
{
    QString cyfry;
    for (const QString& o : kolejnosc) {
        if (o == QStringLiteral("Rok"))
            cyfry += u'1';
        else if (o == QStringLiteral("Kwartał"))
            cyfry += u'2';
        else if (o == QStringLiteral("Miesiąc"))
            cyfry += u'3';
    }
    return cyfry;
}

QString PodpisKategorii(const QString& nazwa)
{
    QString t = nazwa.trimmed();
    for (QChar& ch : t)
        if (QStringLiteral(";!\\/[]:").contains(ch))
            ch = u'_';
    return (QStringLiteral("Kat. ") + t).left(24).trimmed();
}

QString ProponowanaNazwaPliku(int jakaEwidencja, bool jednaFirma, const QString& nazwaFirmy)
{
    QString t = RdzenNazwyPliku(jakaEwidencja) + (jednaFirma ? u'_' + nazwaFirmy : QStringLiteral("_WybraneFirmy"));
    for (QChar& ch : t)
        if (QStringLiteral(".\\/!?* ").contains(ch))
            ch = u'_';
    return t;
}

QList<TKategoriaFirmy> KategorieFirmy(qx::db::Connection& c, int idFirmy)
{
    QList<TKategoriaFirmy> lista;
    czytaj(c,
           QStringLiteral("SELECT k.ID_KATEGORII, k.NazwaKategorii, k.IloscPoziomow,"
                          " (SELECT COUNT(*) FROM RV_V_OLAP_WIELOKROTNOSC_ZAZNACZEN_W_POZIOMACH w"
                          " WHERE w.ID_GRUPY_KLASYFIKACJI = k.ID_KATEGORII)"
                          " FROM RV_V_OLAP_KATEGORIE_ILOSC_POZIOMOW k WHERE k.ID_FIRMY = ? ORDER BY k.NazwaKategorii, k.ID_KATEGORII"),
           {idFirmy}, [&](qx::db::Result& r) {
               lista << TKategoriaFirmy{r.value(0).toInt(), PodpisKategorii(r.value(1).toString()), r.value(2).toInt(),
                                        r.value(3).toInt()};
           });
    return lista;
}

QList<TFirmaOLAP> FirmyPrzedmiotu(qx::db::Connection& c, int jakaEwidencja)
{
    QList<TFirmaOLAP> firmy;
    if (jakaEwidencja == 0) {
        czytaj(c,
               QStringLiteral("SELECT ID_FIRMY, NAZWA FROM FIRMA WHERE PELTO = 1 AND PLATNIK_VAT = 1 ORDER BY NAZWA, ID_FIRMY"),
               {}, [&](qx::db::Result& r) { firmy << TFirmaOLAP{r.value(0).toInt(), r.value(1).toString().trimmed()}; });
        return firmy;
    }
    struct Wiersz {
        TFirmaOLAP firma;
        QDate miesiac;
    };
    QList<Wiersz> wiersze;
    czytaj(c, QStringLiteral("SELECT ID_FIRMY, NAZWA, RV_MIESIAC_AKTUALNY FROM FIRMA WHERE PELTO = 1 ORDER BY NAZWA, ID_FIRMY"),
           {}, [&](qx::db::Result& r) {
               wiersze << Wiersz{{r.value(0).toInt(), r.value(1).toString().trimmed()}, r.value(2).toDate()};
           });
    try {
        const qx::db::StatementsMayFail mayFail;
        for (const Wiersz& w : wiersze)
            if (rodzajFirmy(c, w.firma.Id, w.miesiac) == jakaEwidencja)
                firmy << w.firma;
    } catch (const qx::db::DbError&) {
        firmy.clear();
    }
    return firmy;
}

int IloscFirmRodzaju(qx::db::Connection& c, int rodzaj)
{
    return int(FirmyPrzedmiotu(c, rodzaj).size());
}

int IloscPlatnikowVat(qx::db::Connection& c)
{
    return int(FirmyPrzedmiotu(c, 0).size());
}

QString WarunekKategorii(const QList<int>& kategorie)
{
    return listaId(QStringLiteral(" WHERE ID_GRUPY_KLASYFIKACJI IN (-1"), kategorie);
}

QString WarunekFirm(const QList<int>& firmy)
{
    return listaId(QStringLiteral(" and Z.ID_FIRMY in (-1"), firmy);
}

int IloscWielokrotnychZaznaczen(qx::db::Connection& c, const QList<int>& kategorie)
{
    int n = 0;
    czytaj(c, QStringLiteral("SELECT COUNT(*) FROM RV_V_OLAP_WIELOKROTNOSC_ZAZNACZEN_W_POZIOMACH") + WarunekKategorii(kategorie),
           {}, [&](qx::db::Result& r) { n = r.value(0).toInt(); });
    return n;
}

std::unique_ptr<TBudowaKostki> ZbudujKostke(const TKatalogOLAP& katalog, const TWyborOLAP& wybor,
                                            const QString& widok, const TPolaczenieOLAP& polaczenie,
                                            bool jednaFirma)
{
    auto b = std::make_unique<TBudowaKostki>();
    const auto wez = [&](const PoleKostki& p) {
        b->Pola.push_back(std::make_unique<PoleKostki>(p));
        b->Kostka.Pola << b->Pola.back().get();
    };
    for (std::size_t i = 0; i < katalog.Wymiary.size(); ++i) {
        if (!wybor.Wymiary.value(qsizetype(i)))
            continue;
        const TWpisKatalogu& w = katalog.Wymiary[i];
        if (w.CzyCzas()) {
            const PoleKostki& p = *w.Pola.front();
            wez(PoleKostki(p.Nazwa, p.Tabela, p.Nadrzedne, p.CzyPole, true, QStringLiteral("Data"), 0,
                           CyfryOkresow(wybor.KolejnoscOkresow), p.Alias, QString()));
            continue;
        }
        for (std::size_t j = 0; j < w.Pola.size(); ++j)
            if (w.Typ != TWpisKatalogu::Lokalizacja || wybor.Poziomy.value(qsizetype(j)))
                wez(*w.Pola[j]);
    }
    for (std::size_t i = 0; i < katalog.Miary.size(); ++i)
        if (wybor.Miary.value(qsizetype(i)))
            wez(*katalog.Miary[i]);

    b->Lista.Widok = widok;
    QList<int> ids;
    if (jednaFirma)
        for (const TKategoriaFirmy& k : wybor.Kategorie) {
            b->Kategorie.push_back(std::make_unique<Kategoria>(k.IloscPoziomow, k.Wielokrotne > 0, k.Podpis, widok, k.Id));
            b->Lista.Kategorie << b->Kategorie.back().get();
            ids << k.Id;
        }
    b->Lista.ZbudujFrom();
    b->Lista.DodajPolaDoKostki(b->Kostka);
    b->Kostka.UstawPolaczenie(QStringLiteral("Kostka"), b->Lista.From, polaczenie.WarunekFirm, polaczenie.Zaufane,
                              polaczenie.BazaDanych, polaczenie.Serwer, polaczenie.Login);
    b->Kostka.ZbudujDefinicje();
    if (jednaFirma)
        b->Kostka.ListaKategoriiSQL = WarunekKategorii(ids);
    return b;
}

QString ZapytanieProbneSilnika(const KostkaOLAP& kostka)
{
    return QStringLiteral("SELECT ") + kostka.ListaSelect + kostka.From + kostka.Where + QStringLiteral(" LIMIT 1");
}

} // namespace qx::reports_olap
