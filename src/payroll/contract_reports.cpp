// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/contract_reports.h"
#include "core/data/data_module.h"
#include "core/lookups/addresses.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "core/settings/user_files.h"

namespace qx::payroll {

namespace {

// Gives 37 null slots, 0 to 36. The functions below fill them by position, and a slot they do not
// set stays null.
QVariantList parametry()
{
    QVariantList p;
    for (int i = 0; i < 37; ++i)
        p << QVariant();
    return p;
}

} // namespace

QVariantList ParametryRachunku(int idRachunku, const QDate& dataRachunku)
{
    QVariantList p = parametry();
    p[0] = idRachunku;
    p[1] = AktualnaFirma.NazwaPelna;
    // The address is asked for by the bill's date, not today's.
    p[2] = PobierzAdresFirmy(dataRachunku).AdresPelny;
    p[3] = AktualnaFirma.NIP;
    // Falls back to 0 when there is no data module to read the option from.
    p[35] = DataM ? OpcjaDrukujFPFGSP(*DataM, AktualnaFirma.Id) : 0;
    return p;
}

QVariantList ParametryUmowy(int idUmowy, const QDate& dataUmowy)
{
    QVariantList p = parametry();
    p[0] = idUmowy;
    p[1] = AktualnaFirma.NazwaPelna;
    const AdresFirmy a = PobierzAdresFirmy(dataUmowy);
    p[2] = a.AdresPelny;
    p[3] = AktualnaFirma.NIP;
    p[4] = a.Miejscowosc;
    p[36] = FolderDanych;
    return p;
}

// Uses its own layout of the slots: 0 holds the firm and not a document. Any day of the wanted
// month will do for miesiac, as only its year, month and length are used.
QVariantList ParametryZestawieniaRachunkow(const QDate& miesiac, const QString& sql, const QVariantMap& wartosci,
                                           const QString& opisFiltru)
{
    QVariantList p = parametry();
    p[0] = AktualnaFirma.Id;
    p[1] = miesiac.year();
    p[2] = miesiac.month();
    p[3] = AktualnaFirma.NazwaPelna;
    p[4] = PobierzAdresFirmy(QDate(miesiac.year(), miesiac.month(), miesiac.daysInMonth())).AdresPelny;
    // The sort order is added here, so sql must not end with one of its own, and it must supply
    // the columns PRACOWNIK and RACHUNEK_DATA. The values travel beside the text for its
    // placeholders.
    p[5] = QVariantMap{{QStringLiteral("Sql"), sql + QStringLiteral(" order by PRACOWNIK, RACHUNEK_DATA")},
                       {QStringLiteral("Wartosci"), wartosci}};
    p[6] = opisFiltru;
    return p;
}

} // namespace qx::payroll
