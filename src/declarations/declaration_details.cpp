// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_details.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace qx::declarations {

using qx::db::Params;

namespace {

QMap<QString, QMap<QString, QString>>& mapowania()
{
    static QMap<QString, QMap<QString, QString>> m;
    return m;
}

TKolumnaSzczegolow k(const char* podpis, const char* kolumna, const char* podpowiedz = "")
{
    return {QString::fromUtf8(podpis), QString::fromLatin1(kolumna), QString::fromUtf8(podpowiedz)};
}

QStringList lista(const char* s)
{
    return QString::fromLatin1(s).split(u',');
}

const QList<TRodzajSzczegolow>& rodzaje()
{
    static const QList<TRodzajSzczegolow> r{
        {1, 89, {1, 9, 23, 24}, true,
         lista("ID,IDWzorca,NazwaWzorca,Typ,Wlasciwa,IDWlasciciela,Miesiac_Rok,DataDo,Przychod,ZusSpoleczne,"
               "ZUSZdrowotne,PodstawaOpodatkowania,PodatekNalezny,SumaZaliczekNaleznych,SumaZaliczekWplaconych,"
               "Nadplata,DoZaplaty,Koszty,Dochod,Strata,PrzychodM,KosztyM,DochodM,ZusSpoleczneM,ZusZdrowotneM,"
               "SumaZaliczekNaleznychM"),
         {k("Przychód", "Przychod"), k("Przychód małżonka", "PrzychodM"), k("Koszty", "Koszty"),
          k("Koszty małżonka", "KosztyM"), k("Dochód", "Dochod"), k("Dochód małżonka", "DochodM"),
          k("Ubezp. społ", "ZusSpoleczne", "Składka na ubezpieczenie społeczne"),
          k("Ubezp. społ. małż.", "ZusSpoleczneM", "Składka na ubezpieczenie społeczne małżonka"),
          k("Podst. opod.", "PodstawaOpodatkowania", "Podstawa opodatkowania"), k("Podatek", "PodatekNalezny"),
          k("Ubezp. zdrow.", "ZUSZdrowotne", "Składka na ubezpieczenie zdrowotne"),
          k("Ubezp. zdr. małż.", "ZusZdrowotneM", "Składka na ubezpieczenie zdrowotne małżonka"),
          k("Suma zaliczek", "SumaZaliczekWplaconych", "Suma wpłaconych do tej pory zaliczek"),
          k("Zaliczka należna", "SumaZaliczekNaleznych"),
          k("Zaliczka należna małż.", "SumaZaliczekNaleznychM"), k("Do zapłaty", "DoZaplaty"),
          k("Nadpłata", "Nadplata")},
         true},
        {3, 92, {3}, false,
         lista("ID,Typ,NazwaWzorca,Wlasciwa,IDWlasciciela,Miesiac_Rok,DataDo,PodstawaOpodatkowania,PodatekNalezny,"
               "NadwyzkaZPoprzedniej,VATNabyciaST,VATNabyciaPozostale,VATDoOdliczenia,VATDoPrzeniesienia,"
               "NadwyzkaNaliczonegoNadNaleznym,DoZaplaty,IDWzorca"),
         {k("Podst. opod.", "PodstawaOpodatkowania", "Podstawa opodatkowania"),
          k("Pod. nal.", "PodatekNalezny", "Podatek należny"),
          k("Z poprzedniej", "NadwyzkaZPoprzedniej", "Kwota nadwyżki z poprzedniej deklaracji"),
          k("Środki trwałe", "VATNabyciaST", "Nabycie towarów i usług zaliczane u podatnika do środków trwałych"),
          k("Pozost. zakupy", "VATNabyciaPozostale", "Pozostałe zakupy"),
          k("Do odlicz.", "VATDoOdliczenia", "Kwota podatku naliczonego do odliczenia"),
          k("Do przenies.", "VATDoPrzeniesienia", "Kwota do przeniesienia na następny okres rozliczeniowy"),
          k("Nadwyżka", "NadwyzkaNaliczonegoNadNaleznym", "Nadwyżka podatku naliczonego nad należnym"),
          k("Do zapłaty", "DoZaplaty", "Kwota podlegająca wpłacie do urzędu skarbowego")},
         true},
        {4, 90, {4}, false,
         lista("ID,Typ,NazwaWzorca,Wlasciwa,IDWlasciciela,Miesiac_Rok,DataDo,PodatekStosunekPracy,"
               "PodatekUmowyZlecenia,PodatekUmowyZrycz,PodatekArt32,PodatekArt32Pobranie,PodatekRozliczenieRoku,"
               "PodatekZaliczenieNadplaty,PodatekZwrotNadplaty,PodatekPFRON,PodatekDoUS,"
               "PodatekTerminoweWplacanie,IDWzorca"),
         {k("Zal. stos.pr", "PodatekStosunekPracy",
            "Należna zaliczka z wynagrodzenia ze stosunku pracy, pracy nakładczej, zasiłki pieniężne z "
            "ubezpieczenia społecznego wypłacone przez zakład pracy"),
          k("Zal. um.-zlec.", "PodatekUmowyZlecenia",
            "Kwota pobranych zaliczek na podatek dochodowy od wypłat należności z tytułu umów cywilno-prawnych"),
          k("Zal. um. rycz.", "PodatekUmowyZrycz", "Kwota pobranych zaliczek z tytułu umów zryczałtowanych"),
          k("Zal. Art32", "PodatekArt32",
            "Kwota zaliczek, których pobór został ograniczony na podstawie art.32 ust 2 ustawy"),
          k("Zal. Art32 pobr.", "PodatekArt32Pobranie",
            "Kwota przypadająca do pobrania w związku z ograniczeniem poboru zaliczek w poprzednich miesiącach "
            "dokonanym na podstawie art.32 ust.2 ustawy"),
          k("Zal. rozl. roku", "PodatekRozliczenieRoku",
            "Kwota dodatkowo pobranego podatku wynikającego z rozliczenia za rok ubiegły"),
          k("Zaliczenie nadpł.", "PodatekZaliczenieNadplaty",
            "Zaliczenie nadpłaty wynikającej z rozliczenia za rok ubiegły"),
          k("Zwrot nadpł.", "PodatekZwrotNadplaty",
            "Zwrot nadpłaty w gotówce, wynikające z rozliczenia za rok ubiegły"),
          k("PFRON", "PodatekPFRON",
            "Świadczenia wypłacone z Funduszu Pracy oraz z Funduszu Gwarantowanych Świadczeń Pracowniczych"),
          k("Podatek do US", "PodatekDoUS", "Kwota do wpłaty do urzędu skarbowego"),
          k("Podatek termin. wpł.", "PodatekTerminoweWplacanie",
            "Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku dochodowego")},
         false},
        {22, 91, {22}, true,
         lista("ID,Typ,NazwaWzorca,Wlasciwa,IDWlasciciela,Miesiac_Rok,DataDo,Przychod30,Przychod55,Przychod85,"
               "Przychod10,Przychod17,Przychod20,Przychod,ZusSpoleczne,ZUSZdrowotne,PodstawaOpodatkowania,"
               "PodatekNalezny,SumaZaliczekWplaconych,Nadplata,DoZaplaty,IDWzorca"),
         {k("Przychód 3,0%", "Przychod30"), k("Przychód 5,5%", "Przychod55"), k("Przychód 8,5%", "Przychod85"),
          k("Przychód 10,0%", "Przychod10"), k("Przychód 17,0%", "Przychod17"), k("Przychód 20,0%", "Przychod20"),
          k("Przychód razem", "Przychod"),
          k("Ubezp. społ.", "ZusSpoleczne", "Składka na ubezpieczenie społeczne"),
          k("Ubezp. zdrow.", "ZUSZdrowotne", "Składka na ubezpieczenie zdrowotne"),
          k("Podstawa opod.", "PodstawaOpodatkowania", "Podstawa opodatkowania"),
          k("Pod. należny", "PodatekNalezny", "Podatek należny"),
          k("Zaliczki wpłacone", "SumaZaliczekWplaconych", "Suma wpłaconych zaliczek"),
          k("Nadpłata", "Nadplata"), k("Do zapłaty", "DoZaplaty")},
         true},
    };
    return r;
}

void wpiszWiersze(qx::db::Connection& c, int id, const QMap<QString, QString>& mapa)
{
    c.exec(QStringLiteral("DELETE FROM RV_D_SZCZEGOLY WHERE IDDeklaracji = ?"), Params(QVariantList{id}));
    if (mapa.isEmpty())
        return;
    auto r = c.exec(QStringLiteral("SELECT ID_POLA, WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ?"),
                    Params(QVariantList{id}));
    QMap<QString, qint64> kwoty;
    for (; !r.eof(); r.next()) {
        const auto kolumna = mapa.constFind(r.value(0).toString());
        if (kolumna == mapa.cend())
            continue;
        // Stored as the form shows it, in the formatter's separators.
        if (const auto kwota = ParsujKwote(r.value(1).toString().trimmed()))
            kwoty[*kolumna] = kwota->raw();
    }
    for (auto i = kwoty.cbegin(); i != kwoty.cend(); ++i)
        c.exec(QStringLiteral("INSERT INTO RV_D_SZCZEGOLY (IDDeklaracji, Kolumna, Kwota) VALUES (?, ?, ?)"),
               Params(QVariantList{id, i.key(), i.value()}));
}

QString nazwaWzorcaDeklaracji(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT w.NAZWAWZORCA FROM RV_DEKLARACJA d JOIN RV_WZORZEC_DEKLARACJI w "
                                   "ON w.ID = d.ID_WZORCA WHERE d.ID = ?"),
                    Params(QVariantList{id}));
    return r.eof() ? QString() : r.value(0).toString();
}

} // namespace

void ZarejestrujKolumnySzczegolow(const QString& nazwaWzorca, QMap<QString, QString> poleKolumna)
{
    mapowania().insert(nazwaWzorca, std::move(poleKolumna));
}

QMap<QString, QString> KolumnySzczegolow(const QString& nazwaWzorca)
{
    return mapowania().value(nazwaWzorca);
}

void TransformujDeklaracje(qx::db::Connection& c, int idDeklaracji)
{
    wpiszWiersze(c, idDeklaracji, KolumnySzczegolow(nazwaWzorcaDeklaracji(c, idDeklaracji)));
}

void TransformujWszystkie(qx::db::Connection& c, int typ, int idWlasciciela)
{
    auto r = c.exec(QStringLiteral("SELECT d.ID, w.NAZWAWZORCA FROM RV_DEKLARACJA d JOIN RV_WZORZEC_DEKLARACJI w "
                                   "ON w.ID = d.ID_WZORCA WHERE w.TYP = ? AND d.ID_UDZIALOWCA = ? ORDER BY d.ID"),
                    Params(QVariantList{typ, idWlasciciela}));
    QList<std::pair<int, QString>> deklaracje;
    for (; !r.eof(); r.next())
        deklaracje.append({r.value(0).toInt(), r.value(1).toString()});
    for (const auto& [id, wzorzec] : deklaracje)
        wpiszWiersze(c, id, KolumnySzczegolow(wzorzec));
}

const TRodzajSzczegolow* RodzajSzczegolow(int rodzaj)
{
    for (const TRodzajSzczegolow& r : rodzaje())
        if (r.Rodzaj == rodzaj)
            return &r;
    return nullptr;
}

bool TransformujDeklaracjeWlasciciela(qx::db::Connection& c, bool firma, int idWlasciciela)
{
    const int zakres = firma ? 1 : -1;
    const Params znacznik(QVariantList{idWlasciciela, zakres});
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = "
                                   "'TransformacjaDeklaracji' AND IDFirmyUdzialowca = ? AND UdzialowiecProgramFirma = ?"),
                    znacznik);
    if (!r.eof() && r.value(0).toInt() > 0)
        return false;
    qx::db::Transaction t(c);
    const QList<int> typy = firma ? QList<int>{3, 4, 22, 23, 24} : QList<int>{1, 9};
    for (int typ : typy)
        c.exec(QStringLiteral("exec RV_D_TransformAll ?, ?"), Params(QVariantList{typ, idWlasciciela}));
    c.exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, "
                          "IDTypuWartosci, UdzialowiecProgramFirma, IDUzytkownika) "
                          "VALUES ('TransformacjaDeklaracji', '1', ?, 1, ?, 0)"),
           znacznik);
    t.commit();
    return true;
}

void registerDetailsProcedures()
{
    // The advance modules the program ships, into the income-tax details:
    // the year's amounts from its beginning as the form computes them.
    const QMap<QString, QString> zaliczka{
        {QStringLiteral("Przychod"), QStringLiteral("Przychod")},
        {QStringLiteral("Koszty"), QStringLiteral("Koszty")},
        {QStringLiteral("Dochod"), QStringLiteral("Dochod")},
        {QStringLiteral("Straty"), QStringLiteral("Strata")},
        {QStringLiteral("SkladkiSpoleczne"), QStringLiteral("ZusSpoleczne")},
        {QStringLiteral("SkladkaZdrowotna"), QStringLiteral("ZUSZdrowotne")},
        {QStringLiteral("Podstawa"), QStringLiteral("PodstawaOpodatkowania")},
        {QStringLiteral("Podatek"), QStringLiteral("PodatekNalezny")},
        {QStringLiteral("PodatekPoOdliczeniu"), QStringLiteral("SumaZaliczekNaleznych")},
        {QStringLiteral("ZaplaconeZaliczki"), QStringLiteral("SumaZaliczekWplaconych")},
        {QStringLiteral("KwotaDoZaplaty"), QStringLiteral("DoZaplaty")}};
    for (const char* wzorzec : {"ZPIT-5", "ZPIT-5L"})
        ZarejestrujKolumnySzczegolow(QString::fromLatin1(wzorzec), zaliczka);
    auto& p = qx::db::ProcedureRegistry::instance();
    p.add(QStringLiteral("RV_D_Transformuj"), [](qx::db::Connection& c, const QVariantList& a) {
        TransformujDeklaracje(c, a.value(0).toInt());
        return qx::db::Result::fromRows({}, {});
    });
    p.add(QStringLiteral("RV_D_TransformAll"), [](qx::db::Connection& c, const QVariantList& a) {
        TransformujWszystkie(c, a.value(0).toInt(), a.value(1).toInt());
        return qx::db::Result::fromRows({}, {});
    });
}

} // namespace qx::declarations
