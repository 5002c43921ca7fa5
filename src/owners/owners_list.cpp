// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/owners_list.h"
#include "owners/owner_record.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/id_set.h"

namespace qx::owners {

QString ZrodloListyUdzialowcow()
{
    return QStringLiteral(
        "select ID, NAZWISKO, IMIE_1, IMIE_2, IMIE_OJCA, IMIE_MATKI, DATA_URODZENIA, MIEJSCE_URODZENIA, "
        "TRIM(PESEL) as PESEL, NIP, DOWOD, PASZPORT, ID_KONTA_DOMYSLNEGO, MIESIAC_AKTUALNY, ROZNICA_REMANENTOW, "
        "ID_KONTA_FIRMY_DLA_PIT5, SPOSOB_ROZLICZANIA_PODATKU, BRAK_WOLNEJ, ID_SZEFA, ROZLICZAJ_ZUS, ID_FIRMY_POWIAZANEJ, "
        "TYTUL_UBEZPIECZENIA_KOD, TYP_DOKUMENTU_TOZSAMOSCI, EMERYTALNE, RENTOWE, CHOROBOWE, WYPADKOWE, ZDROWOTNE, "
        "RODZAJ_PLATNIKA, KROTNOSC_ZDROWOTNEGO, WIECEJ_PLATNIKOW, SPOSOB_ROZLICZANIA_ZUS, NAZWA_SKROCONA, REGON, "
        "LINIOWY_PD, RV_KDU_PATH, NAZWA, NAZWISKO_PANIENSKIE, PLEC, NIELICZFP, PIT_KWARTALNY, ORGAN_REJESTRACYJNY, "
        "NAZWA_EWIDENCJI, DATA_REJESTRACJI, NR_W_EWIDENCJI, PKD, RODZAJ_DZIALALN, DATA_ROZP_DZIALALN, OBYWATELSTWO, "
        "DATA_WYKRESLENIA, MNAZWISKO, MIMIE, MDATAURODZENIA, MPESEL, MWOJEWODZTWO, MPOWIAT, MGMINA, MULICA, MNRDOMU, "
        "MNRLOKALU, MMIEJSCOWOSC, MKOD, MPOCZTA, MNIP, ADRESUDZIALOWCA, ROZLICZENIEWSPOLNE, DATA_AKTUALIZACJI_NIP, "
        "MKRAJ, PASZPORT_PL, KARTA_POBYTU, TYP_DOKUMENTU_DO_NIP, KOD_OBYWATELSTWA, MKRAJ_KOD, HISTORIA "
        "from RV_UDZIALOWIEC");
}

QString FiltrZbioruUdzialowcow(qx::db::Engine engine, const QList<int>& id, bool tylkoUdzialowcy, const QString& nazwa,
                               QVariantMap& parametry)
{
    parametry.insert(nazwa, qx::db::WartoscZbioru(engine, id));
    const QString zbior = QStringLiteral("ID in ") + qx::db::ZbiorIdentyfikatorow(engine, u':' + nazwa);
    return tylkoUdzialowcy ? QLatin1String(WarunekUdzialowcow) + QStringLiteral(" and ") + zbior : zbior;
}

QList<int> UdzialowcyAktualnejFirmy(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    QList<int> id;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select ID from RV_REMANENT where ID_FIRMY = ? and DATA <= ? "
                                       "order by DATA desc, ID desc limit 1"),
                        qx::db::Params(QVariantList{idFirmy, dzien}));
        if (r.eof())
            return id;
        auto u = c.exec(QStringLiteral("select distinct ID_UDZIALOWCA from RV_UDZIALY where ID_REMANENTU = ? "
                                       "order by ID_UDZIALOWCA"),
                        qx::db::Params(QVariantList{r.value(0)}));
        for (; !u.eof(); u.next())
            id << u.value(0).toInt();
    } catch (const qx::db::DbError&) {
        id.clear();
    }
    return id;
}

} // namespace qx::owners
