// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/notices/startup_notices.h"
#include "shell/notices/notice_services.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "framework/parameter_list.h"
#include "platform/db/error.h"

namespace qx {

namespace {

void krok()
{
    UslugiPowiadomien.KrokPostepu.wywolajLubPomin();
}

bool flaga(const QVariant& v)
{
    return v.toInt() != 0 || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

void PokazKomunikatyStartowe(TDataM& dm)
{
    if (!OpcjaUzytkownikaIstnieje(dm, QStringLiteral("PrzeczytaneCoNowego")))
        UslugiPowiadomien.PokazCoNowego.wywolajLubPomin();
    if (!OpcjaUzytkownikaIstnieje(dm, QStringLiteral("MinimalizujWstazke")) && TrybWstazki()) {
        TListaParametrow::Dodaj(QStringLiteral("IdZakladki"), 2);
        PokazPasekKomunikatu(
            {QStringLiteral("Uwaga"), 6000, 29, QStringLiteral("Otwórz konfigurację interfejsu"),
             QStringLiteral("Kliknij, aby otworzyć konfigurację interfejsu"),
             QStringLiteral("Ze względu na oszczędność miejsca wprowadzono możliwość ukrywania menu-wstążki "
                            "podczas pracy programu. \r\nKliknij przycisk \"Otwórz konfigurację interfejsu\" "
                            "<Bold><Run Foreground=\"Red\">(przycisk obok)</Run></Bold>,<LineBreak/>aby "
                            "uruchomić konfigurację wyglądu i działania programu, włącz bądź wyłącz ukrywanie "
                            "menu-wstążki i <Bold><Run Foreground=\"Red\">zapisz koniecznie zmiany</Run></Bold>")});
    }
}

bool SprawdzPotrzebeAlertu(bool tylkoWlasneFirmy, int opcjaUruchamiania)
{
    if (opcjaUruchamiania == 0)
        return true;
    krok();
    const QString procedura = ProceduraProgramu(QStringLiteral("RV_CzyPotrzebnyAlert"));
    const QVariantList args{AktualnyUzytkownik.Id, tylkoWlasneFirmy ? 1 : 0};
    krok();
    // Until the schedules register their procedure there is nothing to alert of.
    if (procedura.isEmpty())
        return false;
    try {
        auto r = DataM->EditConnection.Execute(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?"),
                                               qx::db::Params(args), 12000);
        if (r.eof())
            return false;
        return (flaga(r.value(QStringLiteral("Przypomnienie"))) && opcjaUruchamiania == 1) ||
               (flaga(r.value(QStringLiteral("NaDzis"))) && opcjaUruchamiania == 2) ||
               flaga(r.value(QStringLiteral("Zalegle")));
    } catch (const qx::db::DbError&) {
        return false;
    }
}

} // namespace qx
