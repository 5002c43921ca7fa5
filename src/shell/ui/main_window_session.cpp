// SPDX-License-Identifier: GPL-3.0-or-later
// The session start once the main window is on the screen.
#include "shell/main_window.h"

#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/errors/sql_error_translation.h"
#include "core/history/history.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/settings/system_options.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_services.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "shell/context/declarations_2008.h"

#include <QApplication>
#include <QTextEdit>
#include <QMenuBar>

namespace qx {

bool TFMain::BConnectClick()
{
    const auto niepowodzenie = [this] {
        WymuszoneZamkniecie = true;
        close();
        return false;
    };
    if (!dm_)
        return niepowodzenie();
    if (!OpenLoginModule(*dm_, this))
        return niepowodzenie();
    if (!ConnectToServer(*dm_))
        return niepowodzenie();
    // The SQL Server 2000 warning has no meaning on our engines.
    if (!LoginUser(*dm_, dm_->LoginName))
        return niepowodzenie();
    // Reservations a killed program left would keep everybody else out of
    // those records for good. The lock this takes on the identifier
    // connection tells the other programs that this one is running; without
    // it they could take over what this session reserves.
    try {
        ZwolnijPorzuconeRezerwacje(dm_->MaxValuesConnection, AktualnyUzytkownik.Id);
    } catch (const std::exception& e) {
        PokazKomunikat(PrzetlumaczBladSQL(e), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return niepowodzenie();
    }
    RestoreUserIniFiles(*dm_);
    ReadIniOptions();
    // The results window takes the user's font once his settings are read.
    Wyniki().PrzygotujPrzyStarcie();
    ReadSystemOptions(*dm_);
    UsunStaraHistorie(*dm_);
    UstawStylMenu();
    // The firm-access rebuild is optional: skipped until the firms'
    // subsystem registers it, its errors ignored.
    if (const QString p = ProceduraProgramu(QStringLiteral("RV_OdbudujDostepDoFirm")); !p.isEmpty()) {
        try {
            dm_->ExecSql(QStringLiteral("exec ") + p + u' ' + QString::number(AktualnyUzytkownik.Id));
        } catch (...) {
        }
    }
    ZmienKontekst(KontekstProgramu, 0, false);
    SprawdzDeklaracje2008();
    UruchomPoprawke(QStringLiteral("TriggerDeklaracji"), PoprawkiJednorazowe.TriggerDeklaracji);
    UruchomPoprawke(QStringLiteral("RebuiltUPOS"), PoprawkiJednorazowe.RebuiltUPOS);
    Polaczono = true;
    return true;
}

void TFMain::SprawdzDeklaracje2008()
{
    const QList<TLiniaKomunikatu> linie = KomunikatDeklaracji2008();
    if (linie.isEmpty())
        return;
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    w.setWindowTitle(QStringLiteral("UWAGA ! "));
    const QColor tekst = w.palette().color(QPalette::WindowText);
    for (const TLiniaKomunikatu& l : linie)
        DodajLinieRichEdit(w.Memo, l.Tekst, l.Czerwona ? QColor(Qt::red) : tekst,
                           TStylCzcionki{l.Pogrubiona, false, l.Podkreslona, false}, 0, TNumeracja::Brak,
                           Qt::AlignLeft);
    w.Pokaz();
}

void TFMain::UstawStylMenu()
{
    // The ribbon ("NoweIkony" 2) is built by the hook.
    if (haki_.UstawStylMenu)
        haki_.UstawStylMenu.wywolaj(*this);
    else
        menuBar()->show();
}

void TFMain::UruchomPoprawke(const QString& opcja, const THak<void(TDataM&)>& poprawka)
{
    // Without the subsystem that owns the data the option stays 0, so the
    // fix runs once that subsystem is there.
    if (!dm_ || !poprawka.dostepny())
        return;
    OpcjeSystemowe o;
    if (PobierzOpcjeSystemowa(*dm_, o, opcja, 0, int(TypWartosci::Calkowita), 0, 0, 0).toInt() != 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Kursor {
        ~Kursor() { QApplication::restoreOverrideCursor(); }
    } kursor;
    poprawka.wywolaj(*dm_);
    ZapiszOpcjeSystemowa(*dm_, o, opcja, 1, int(TypWartosci::Calkowita), 0, 0, 0);
}

} // namespace qx
