// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/summing/summing_period.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"
#include "core/common/tax_periods.h"
#include "vat/summing/register_report.h"

namespace qx::vat {

// Turns a month into the dates a register is summed over and into the text that names them. One
// function picks the month or the VAT quarter, the title prints whatever dates it is handed, and
// the current-period variant makes its own choice without looking at a register id. Both ends
// belong to the span.
OkresSumowania OkresSumowaniaRejestru(const QDate& miesiac, bool kwartalnyVAT, bool drukujMiesiecznie,
                                      int idRejestru)
{
    // An id of zero or below falls through to the calendar month, even with quarterly VAT.
    if (kwartalnyVAT && idRejestru > 0 && !drukujMiesiecznie)
        return {PoczatekOkresuKwartalnego(miesiac.year(), miesiac.month()),
                PoczatekNastepnegoOkresuKwartalnego(miesiac.year(), miesiac.month()).addDays(-1)};
    return {QDate(miesiac.year(), miesiac.month(), 1), OstatniDzienMiesiaca(miesiac)};
}

QString TytulSumowania(const QString& firma, const QString& rejestr, const OkresSumowania& okres)
{
    return QStringLiteral("Firma ") + firma + QStringLiteral(", rejestr ") + rejestr + QStringLiteral(", ")
           + QStringLiteral("okres od ") + FormatujDate(okres.Od, u"dd.MM.yyyy") + QStringLiteral(" do ")
           + FormatujDate(okres.Do, u"dd.MM.yyyy");
}

OkresBiezacy OkresRejestruBiezacego(const QDate& miesiac, bool kwartalnyVAT, bool drukujMiesiecznie)
{
    OkresBiezacy o;
    if (!kwartalnyVAT || drukujMiesiecznie) {
        o.Od = QDate(miesiac.year(), miesiac.month(), 1);
        o.Do = OstatniDzienMiesiaca(miesiac);
    } else {
        o.Od = PoczatekOkresuKwartalnego(miesiac.year(), miesiac.month());
        o.Do = KoniecOkresuKwartalnego(miesiac.year(), miesiac.month());
    }
    o.DniMP = DniMetodyKasowej(miesiac.year());
    static const char* const rzymskie[] = {"I", "II", "III", "IV"};
    // Integer division finds the quarter: March gives 2 / 3 = 0, "I", and October 9 / 3 = 3, "IV".
    // The text names the quarter for monthly spans too.
    o.OpisOkresu = QString::fromLatin1(rzymskie[(miesiac.month() - 1) / 3]) + QStringLiteral(" kwartał roku ")
                   + QString::number(miesiac.year());
    return o;
}

} // namespace qx::vat
