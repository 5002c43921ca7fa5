// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/booking_parameters.h"
#include "firms/users_groups.h"
#include "core/lookups/firm_lookups.h"
#include <QStringList>

namespace qx::firms {

using qx::db::Params;

namespace {

const QString ZakladkaZdarzen = QStringLiteral(" Zdarzenia gospodarcze ");
const QString Art24d = QStringLiteral(" art 24d PDOF ");

int numerKolumny(qx::db::Connection& c, int idZdarzenia, int rok)
{
    const auto z = WczytajZdarzenieKsiegowania(c, idZdarzenia);
    if (!z.Jest)
        return 0;
    bool ok = false;
    const int n = qx::NumerKolumnyKPiR(z.Kolumna, rok).trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

const std::array<QString, LiczbaGrupZdarzen>& KolumnyZdarzen()
{
    static const std::array<QString, LiczbaGrupZdarzen> k = {
        QStringLiteral("ID_ZDARZENIA_LISTA"),      QStringLiteral("ID_ZDARZENIA_RACHUNKI"),
        QStringLiteral("ID_ZDARZENIA_ZUS"),        QStringLiteral("ID_ZDARZENIA_AMORTYZACJA"),
        QStringLiteral("ID_ZDARZENIA_SAMOCHOD"),   QStringLiteral("ID_ZDARZENIA_DETAL"),
        QStringLiteral("ID_ZDARZENIA_REJESTR"),    QStringLiteral("ID_ZDARZENIA_WKOSZTY"),
        QStringLiteral("ID_ZDARZENIA_WPRZYCHODY")};
    return k;
}

bool WczytajParametryKsiegowania(qx::db::Connection& c, int idFirmy, ParametryKsiegowania& p)
{
    auto r = c.exec(QStringLiteral("SELECT ") + QStringList(KolumnyZdarzen().begin(), KolumnyZdarzen().end()).join(u',')
                        + QStringLiteral(", ROZLICZANIE, TYP_KSIEGOWANIA_PLAC FROM RV_DANE_FIRMY WHERE ID = ?"),
                    Params(QVariantList{idFirmy}));
    p = {};
    if (r.eof())
        return false;
    for (int i = 0; i < LiczbaGrupZdarzen; ++i)
        p.Zdarzenia[size_t(i)] = r.value(i).toInt();
    p.Rozliczanie = r.value(LiczbaGrupZdarzen).toInt();
    p.TypKsiegowaniaPlac = r.value(LiczbaGrupZdarzen + 1).toInt();
    return true;
}

void ZapiszParametryKsiegowania(qx::db::Connection& c, int idFirmy, const ParametryKsiegowania& p)
{
    QVariantList wartosci;
    QStringList przypisania;
    for (int i = 0; i < LiczbaGrupZdarzen; ++i) {
        wartosci << p.Zdarzenia[size_t(i)];
        przypisania << KolumnyZdarzen()[size_t(i)] + QStringLiteral(" = ?");
    }
    wartosci << p.Rozliczanie << p.TypKsiegowaniaPlac << idFirmy;
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM RV_DANE_FIRMY "
                          "WHERE ID = ?)"),
           Params(QVariantList{idFirmy, idFirmy}));
    c.exec(QStringLiteral("UPDATE RV_DANE_FIRMY SET ") + przypisania.join(QStringLiteral(", "))
               + QStringLiteral(", ROZLICZANIE = ?, TYP_KSIEGOWANIA_PLAC = ? WHERE ID = ?"),
           Params(wartosci));
    t.commit();
}

ZdarzenieKsiegowania WczytajZdarzenieKsiegowania(qx::db::Connection& c, int id)
{
    ZdarzenieKsiegowania z;
    if (id == 0)
        return z;
    auto r = c.exec(QStringLiteral("SELECT KOLUMNA, OPIS, TYP_VAT FROM RV_ZDARZENIE_GOSPODARCZE WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof())
        return z;
    z.Jest = true;
    z.Kolumna = r.value(0).toInt();
    z.Opis = r.value(1).toString();
    z.TypVat = r.value(2).toInt();
    return z;
}

bool FirmaMonitoruje24d(qx::db::Connection& c, int idFirmy)
{
    auto r = c.exec(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'Miesiac24dPDOF' "
                                   "AND UdzialowiecProgramFirma = 1 AND IDFirmyUdzialowca = ? AND IDUzytkownika = 0"),
                    Params(QVariantList{idFirmy}));
    // Without the row the default is this month, which is watched.
    return r.eof() || r.value(0).toString().left(4) != QStringLiteral("2100");
}

OdmowaParametrow SprawdzParametryKsiegowania(qx::db::Connection& c, const ParametryKsiegowania& p,
                                             const WarunkiParametrow& w)
{
    const bool ryczalt = w.RodzajEwidencji == 3;
    const bool ksiega = w.RodzajEwidencji == 1;
    if (!ryczalt && p.TypKsiegowaniaPlac != 1 && p.TypKsiegowaniaPlac != 2)
        return {QStringLiteral("Proszę wybrać sposób księgowania płac !"), QStringLiteral("Płace")};
    if (ksiega && !w.Monitoruje24d) {
        if (numerKolumny(c, p.Zdarzenia[ZdWKoszty], w.Rok) < 10)
            return {QStringLiteral("Dla wyksięgowania/księgowania w koszty na podst") + Art24d
                        + QStringLiteral("wybierz zdarzenie gospodarcze z kolumną przewidzianą dla księgowania "
                                         "kosztów"),
                    ZakladkaZdarzen};
        const int przychody = numerKolumny(c, p.Zdarzenia[ZdWPrzychody], w.Rok);
        if (przychody != 7 && przychody != 8)
            return {QStringLiteral("Dla księgowania w przychody na podst") + Art24d
                        + QStringLiteral("wybierz zdarzenie gospodarcze z kolumną 7 lub 8"),
                    ZakladkaZdarzen};
    }
    if (ksiega)
        for (int g : {int(ZdWKoszty), int(ZdWPrzychody)})
            if (WczytajZdarzenieKsiegowania(c, p.Zdarzenia[size_t(g)]).TypVat > 0)
                return {QStringLiteral("Dla księgowania w przychody lub koszty na podst") + Art24d
                            + QStringLiteral("(\"Wyksięgowanie/księgowanie w koszty na podst art.24d PDOF\" i "
                                             "\"Księgowanie w przychody na podst art.24d PDOF\")")
                            + QStringLiteral(" wybierz zdarzenie gospodarcze bez VAT"),
                        ZakladkaZdarzen};
    return {};
}

} // namespace qx::firms
