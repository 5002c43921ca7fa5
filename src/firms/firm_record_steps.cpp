// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/firm_record_steps.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"

namespace qx::firms {

namespace {

constexpr int TypFirmy = 3;
constexpr int TypAdresuFirmy = 15;

} // namespace

void registerFirmRecordSteps()
{
    KrokiRekordu& firma = KrokiTypu(TypFirmy);
    firma.MoznaUsunac = [](TCommand&, const QList<qint64>& id) {
        if (!KontekstJestFirma() || !id.contains(AktualnaFirma.Id))
            return true;
        PokazKomunikat(QStringLiteral("Nie można usunąć firmy będąc w jej kontekście !!!"), QStringLiteral("Uwaga"),
                       MB_ICONINFORMATION | MB_OK);
        return false;
    };
    firma.ZamiastUsuniecia = [](const QList<qint64>& id) {
        return QStringLiteral("update firma set pelto = 2 where id_firmy in ") + ListaIdSQL(id);
    };
    firma.PoUsunieciu = [](TCommand& polecenie, const QList<qint64>& id) {
        auto& c = polecenie.Connection->Physical();
        qx::db::Transaction t(c);
        for (qint64 f : id) {
            const QVariantMap p{{QStringLiteral("id"), f}};
            // Its FIRMA row goes too when no product of the family still
            // serves the firm.
            c.exec(QStringLiteral("exec RV_UsunFirme :id"), p, 60);
        }
        t.commit();
    };
    firma.PoDodaniu = [](bool, TCommand& polecenie, const QString&) { polecenie.CommandTimeout = 30; };
    firma.HistoriaWFirmie = true;
    firma.WierszZastepczy = {QStringLiteral("FIRMA"), QStringLiteral("ID_FIRMY"), [](qx::db::Connection& c, qlonglong n) {
        c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (:n, :nazwa)"),
               QVariantMap{{QStringLiteral("n"), n},
                           {QStringLiteral("nazwa"), QStringLiteral("Nowa firma (") + QString::number(n) + QStringLiteral(") ")}});
    }};

    KrokiTypu(TypAdresuFirmy).PoDodaniu = [](bool zapisano, TCommand& polecenie, const QString& id) {
        if (!zapisano || id.trimmed().isEmpty())
            return;
        try {
            const qx::db::StatementsMayFail mayFail;
            polecenie.Connection->Physical().exec(
                QStringLiteral("update RV_PKD set IDAdresu = :id where IDAdresu = :tymczasowy"),
                QVariantMap{{QStringLiteral("id"), WartoscKlucza(id)},
                            {QStringLiteral("tymczasowy"), -AktualnyUzytkownik.Id}});
        } catch (...) {
            // The codes stay under the temporary key; the address card shows them.
        }
    };
}

} // namespace qx::firms
