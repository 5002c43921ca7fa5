// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/advanced_postings.h"
#include "platform/db/connection.h"

namespace qx::vehicles {

QList<SamochodFirmy> SamochodyFirmy(qx::db::Connection& c, int idFirmy)
{
    QList<SamochodFirmy> s;
    for (auto r = c.exec(QStringLiteral("SELECT ID, COALESCE(MARKA, '') || ' ' || COALESCE(NR_REJESTRACYJNY, '') "
                                        "FROM RV_SAMOCHOD WHERE ID_FIRMY = ? "
                                        "ORDER BY COALESCE(MARKA, ''), COALESCE(NR_REJESTRACYJNY, ''), ID"),
                         qx::db::Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        s.append({r.value(0).toInt(), r.value(1).toString().trimmed()});
    return s;
}

QList<RejestrKosztowSamochodu> RejestryKosztowSamochodu(qx::db::Connection& c, int idFirmy, int rodzajDokumentu,
                                                       bool marza)
{
    QList<RejestrKosztowSamochodu> w;
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND STRUKTURA <> 1 "
                                        "AND (RODZAJ_DOKUMENTU & ?) <> 0 AND MARZA = ? ORDER BY NAZWA, ID"),
                         qx::db::Params(QVariantList{idFirmy, rodzajDokumentu == 2 ? 2 : 1, marza ? 1 : 0}));
         !r.eof(); r.next())
        w.append({r.value(0).toInt(), r.value(1).toString()});
    return w;
}

OdpowiedzKosztowSamochodu DomyslnaOdpowiedz(const UstawieniaKosztowSamochodu& u)
{
    OdpowiedzKosztowSamochodu o;
    o.IdSamochodu = u.IdSamochodu;
    o.IdRejestruVAT = u.IdRejestru;
    o.MiesiacOdliczenia = u.DataZapisu.isValid() ? QDate(u.DataZapisu.year(), u.DataZapisu.month(), 1) : QDate();
    // A car already on the entry is a car whose costs fall under art. 23.
    o.PodlegaArt23 = u.IdSamochodu != 0 ? 1 : 0;
    return o;
}

std::optional<QString> SprawdzKosztySamochodu(const OdpowiedzKosztowSamochodu& o)
{
    if (o.IdSamochodu == 0)
        return QStringLiteral("Nie dokonano wyboru samochodu");
    if (o.IdRejestruVAT == 0)
        return QStringLiteral("Nie wskazano rejestru VAT, w którym mają być zarejestrowane zapisy");
    if (o.Procent < Currency() || o.Procent > Currency::fromWhole(100))
        return QStringLiteral("Procent VAT do odliczenia musi mieścić się w przedziale od 0 do 100.");
    return std::nullopt;
}

} // namespace qx::vehicles
