// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/book_years.h"
#include "core/common/text_helpers.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "framework/filters/tree_filter.h"
#include "platform/db/error.h"
#include <QStringList>

namespace qx {

namespace {

QList<int> Lata(qx::db::Result r)
{
    QList<int> lata;
    const int kolumna = r.indexOf(QStringLiteral("Rok"));
    for (; !r.eof(); r.next())
        lata << r.value(kolumna < 0 ? 0 : kolumna).toInt();
    return lata;
}

} // namespace

TLataDzialalnosciKsiegi LataDzialalnosciKsiegi(TDataM& dm, const QString& kolumna, int idFirmy,
                                               int idRodzaju)
{
    qx::db::Connection& c = dm.EditConnection.Physical();
    const QVariantMap params{{QStringLiteral("firma"), idFirmy}, {QStringLiteral("rodzaj"), idRodzaju}};
    TLataDzialalnosciKsiegi wynik;
    try {
        const qx::db::StatementsMayFail mayFail;
        wynik.Lata = Lata(c.exec(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_LataDanejDzialalnosci"))
                                     + QStringLiteral(" :firma, :rodzaj"),
                                 params));
    } catch (const qx::db::DbError&) {
        // Read as the query object reads: a failed call is an empty result.
        wynik.Lata.clear();
    }
    wynik.Opis = QStringLiteral("Filtr obejmuje lata: ") + ListaLat(wynik.Lata);

    // Without years from the procedure, the years of the history itself; as
    // date ranges, which both engines compare the same way.
    const QList<int> lata = !wynik.Lata.isEmpty()
                                ? wynik.Lata
                                : Lata(c.exec(QStringLiteral("select Rok from RV_HISTORIA_DZIALALNOSCI "
                                                             "where IDFIRMY = :firma and RV_ID_RODZAJU = :rodzaj "
                                                             "order by Rok"),
                                              params));
    wynik.Warunek = WarunekLatDzialalnosci(kolumna, lata);
    return wynik;
}

} // namespace qx
