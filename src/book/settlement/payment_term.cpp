// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/payment_term.h"
#include "book/settlement/settlement.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::book {

// ZapiszTerminPlatnosci only ever sets this to true, so a caller that wants to learn about one
// particular save must clear it beforehand.
bool RozliczonoJednorazowo = false;

QDate DataPlatnosciTerminu(const QDate& wystawienie, int dni)
{
    return wystawienie.isValid() ? wystawienie.addDays(dni) : QDate();
}

// The reverse of DataPlatnosciTerminu. Zero stands for payment on the issue day and also for a
// missing date; a payment date before the issue gives a negative term.
int TerminDoDaty(const QDate& wystawienie, const QDate& platnosc)
{
    if (!wystawienie.isValid() || !platnosc.isValid())
        return 0;
    return int(wystawienie.daysTo(platnosc));
}

TZapisDoTerminu WczytajZapisDoTerminu(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("select ID, NR_DOKUMENTU, WARTOSC, DATA_WYSTAWIENIA_FAKTURY from RV_ZAPIS "
                                   "where ID = :id"),
                    QVariantMap{{QStringLiteral("id"), id}});
    // A missing entry is an error here, so callers never receive a default-filled record.
    if (r.eof())
        throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Nie znaleziono zapisu %1.").arg(id));
    TZapisDoTerminu z;
    z.Id = r.value(0).toInt();
    z.NrDokumentu = r.value(1).toString().trimmed();
    z.Wartosc = r.value(2).toLongLong();
    z.DataWystawienia = r.value(3).toDate();
    return z;
}

void ZapiszTerminPlatnosci(qx::db::Connection& c, int id, const QDate& platnosc, int termin)
{
    // The date is stored before the settlement because the automatic document takes its date from
    // DATA_PLATNOSCI first. An invalid date is written as null.
    c.exec(QStringLiteral("update RV_ZAPIS set DATA_PLATNOSCI = :Data_Platnosci, NIE_ROZLICZAJ = 0 where ID = :ID"),
           QVariantMap{{QStringLiteral("Data_Platnosci"), platnosc.isValid() ? QVariant(platnosc) : QVariant()},
                       {QStringLiteral("ID"), id}});
    if (termin == 0) {
        RozliczZapisAutomatycznie(c, id);
        RozliczonoJednorazowo = true;
    }
    // Runs for every term, so the remainder is brought up to date even when nothing was settled.
    AktualizujPozostalo(c, id);
}

} // namespace qx::book
