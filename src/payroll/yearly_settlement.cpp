// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/yearly_settlement.h"
#include "payroll/payroll_lists.h"
#include "platform/db/connection.h"

namespace qx::payroll {

namespace {

using qx::db::Params;

bool jestWsrod(int w, std::initializer_list<int> wzorce)
{
    for (int x : wzorce)
        if (x == w)
            return true;
    return false;
}

const std::initializer_list<int> Wzorce8B{8, 15, 21};
const std::initializer_list<int> Wzorce11{9, 16, 22, 28, 46};

} // namespace

std::optional<TRozliczanyPracownik> WczytajRozliczanego(qx::db::Connection& c, int idPracownika)
{
    auto r = c.exec(QStringLiteral("select NAZWISKO, IMIE_1, IMIE_2, NIP, PESEL from PRACOWNIK where ID_PRACOWNIKA = ?"),
                    Params(QVariantList{idPracownika}));
    if (r.eof())
        return std::nullopt;
    return TRozliczanyPracownik{idPracownika,          r.value(0).toString(), r.value(1).toString(),
                                r.value(2).toString(), r.value(3).toString(), r.value(4).toString()};
}

QVariantList ParametryRozliczenia(const QDate& miesiac, const TRozliczanyPracownik& p, const QString& adres,
                                  const QString& nipFirmy)
{
    QVariantList w = NaglowekParametrowPlac(miesiac);
    w[6] = p.Id;
    w[7] = p.Nazwisko + u' ' + p.Imie1 + u' ' + p.Imie2;
    w[8] = p.NIP;
    w[9] = adres;
    w[10] = p.PESEL;
    w[11] = nipFirmy;
    return w;
}

QList<TWydrukRozliczenia> WydrukiRozliczenia()
{
    return {{QStringLiteral("Karta pracownika"), QStringLiteral("RV.Rap.Plac.KartaWyn"), QStringLiteral("KartaWynagrodzen")},
            {QStringLiteral("Przychody z umów"), QStringLiteral("RV.Rap.Plac.PrzychZUmZlec"), QStringLiteral("DochodyZUmow")}};
}

int StronaDeklaracji(const QDate& miesiac)
{
    return QDate(miesiac.year(), miesiac.month(), 1) < QDate(2006, 10, 1) ? 4 : 5;
}

QList<TDeklaracjaStara> DeklaracjeStare(qx::db::Connection& c, int idPracownika, int rok)
{
    QList<TDeklaracjaStara> w;
    for (auto r = c.exec(QStringLiteral("select ID, ID_WZORCA, MIESIAC_ROK, DATA_DO from RV_DEKLARACJA where ID_PRACOWNIKA = ? "
                                        "and MIESIAC_ROK >= ? and MIESIAC_ROK < ? and ID_WZORCA < 49 order by ID"),
                         Params(QVariantList{idPracownika, QDate(rok, 1, 1), QDate(rok + 1, 1, 1)}));
         !r.eof(); r.next())
        w << TDeklaracjaStara{r.value(0).toInt(), r.value(1).toInt(), r.value(2).toDate(), r.value(3).toDate()};
    return w;
}

TGrupyDeklaracji PrzydzielDeklaracje(const QList<TDeklaracjaStara>& deklaracje)
{
    TGrupyDeklaracji g;
    for (const TDeklaracjaStara& d : deklaracje) {
        if (jestWsrod(d.Wzorzec, Wzorce8B))
            g.PIT8B = d;
        else if (jestWsrod(d.Wzorzec, Wzorce11)) {
            if (g.PIT11.size() < 3)
                g.PIT11 << d;
        } else if (d.Wzorzec == 10)
            g.PIT40 = d;
    }
    return g;
}

QString ZakresDeklaracji(const TDeklaracjaStara& d)
{
    return QStringLiteral("Zakres : ") + d.Od.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" - ")
           + d.Do.toString(QStringLiteral("yyyy-MM-dd"));
}

QString RaportDeklaracjiStarej(TGrupaDeklaracji grupa, int wzorzec)
{
    switch (grupa) {
    case TGrupaDeklaracji::PIT40: return QStringLiteral("PIT40200101");
    case TGrupaDeklaracji::PIT8B:
        switch (wzorzec) {
        case 8: return QStringLiteral("PIT8B200101");
        case 15: return QStringLiteral("PIT8B200201");
        case 21: return QStringLiteral("PIT8B200301");
        default: return {};
        }
    case TGrupaDeklaracji::PIT11:
        switch (wzorzec) {
        case 9: return QStringLiteral("PIT11200101");
        case 16: return QStringLiteral("PIT11200201");
        case 22: return QStringLiteral("PIT11200301");
        case 28: return QStringLiteral("PIT11200401");
        case 46: return QStringLiteral("PIT11200501");
        default: return {};
        }
    }
    return {};
}

QString PrawoDeklaracji(int typ, const QString& operacja)
{
    QString grupa;
    switch (typ) {
    case 7: grupa = QStringLiteral("DeklPIT8B"); break;
    case 8: grupa = QStringLiteral("DeklPIT40"); break;
    case 20:
    case 41: grupa = QStringLiteral("ZglNIP3"); break;
    default: return {};
    }
    return QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.") + grupa + u'.' + operacja;
}

TZapytanieRozliczenia ZapytanieListPlac()
{
    return {QStringLiteral("select p.ID, l.NUMER, l.DATA_LISTY, p.BRUTTO, p.NALEZNOSC, p.ZALICZKA_NA_PODATEK, p.ZUSU, "
                           "p.ZUSP, l.OKRES_OD, p.UBEZPIECZENIE_ZDROWOTNE_POBRANE from RV_POZYCJA_LISTY_PLAC p"),
            QStringLiteral("join RV_LISTA_PLAC l on l.ID = p.ID_NAGLOWKA"),
            QStringLiteral("p.ID_PRACOWNIKA = :pracownik and p.TYP_NAGLOWKA = 1 and l.DATA_LISTY >= :od and "
                           "l.DATA_LISTY < :do"),
            QStringLiteral("DATA_LISTY"), QStringLiteral("p.ID")};
}

TZapytanieRozliczenia ZapytanieUmow()
{
    return {QStringLiteral("select u.ID, u.NUMER, u.DATA_UMOWY, u.KWOTA from RV_UMOWA u"), QString(),
            QStringLiteral("u.ID_PRACOWNIKA = :pracownik and exists (select 1 from RV_POZYCJA_LISTY_PLAC r where "
                           "r.ID_NAGLOWKA = u.ID and r.TYP_NAGLOWKA = 2 and r.RACHUNEK_DATA >= :od and "
                           "r.RACHUNEK_DATA < :do)"),
            QStringLiteral("DATA_UMOWY"), QStringLiteral("u.ID")};
}

TZapytanieRozliczenia ZapytanieInnychDochodow()
{
    return {QStringLiteral("select ID, DATA, PRZYCHOD, ZALICZKA, ZUS, SKLADKA_POBRANA, SKLADKA_ODLICZONA from "
                           "RV_INNY_DOCHOD"),
            QString(), QStringLiteral("ID_PRACOWNIKA = :pracownik and DATA >= :od and DATA < :do"), QStringLiteral("DATA"),
            QStringLiteral("ID")};
}

TZapytanieRozliczenia ZapytanieZasilkow()
{
    return {QStringLiteral("select ID, DATA, PRZYCHOD, ZALICZKA, SKLADKI_KWOTA, DOCHOD, SKLADKI_POBRANE, "
                           "SKLADKI_ODLICZONE from RV_ZASILEK_CHOROBOWY"),
            QString(), QStringLiteral("ID_PRACOWNIKA = :pracownik and DATA >= :od and DATA < :do"), QStringLiteral("DATA"),
            QStringLiteral("ID")};
}

TZapytanieRozliczenia ZapytanieDeklaracji()
{
    return {QStringLiteral("select d.ID, d.ID_WZORCA, d.MIESIAC_ROK, d.DATA_DO, d.DATA, d.NAZWA, d.KOMENTARZ, "
                           "d.WLASCIWA, w.NAZWA as DEKLARACJA, w.TYP, d.LICZONA from RV_DEKLARACJA d"),
            QStringLiteral("join RV_WZORZEC_DEKLARACJI w on w.ID = d.ID_WZORCA"),
            QStringLiteral("d.ID_PRACOWNIKA = :pracownik and w.TYP in (7, 8, 20, 41)"), QStringLiteral("MIESIAC_ROK"),
            QStringLiteral("d.ID")};
}

} // namespace qx::payroll
