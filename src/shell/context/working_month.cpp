// SPDX-License-Identifier: GPL-3.0-or-later
// The working month and year of the current firm or owner.
#include "shell/context/context_switch.h"
#include "shell/context/context_services.h"
#include "shell/context/working_period.h"

#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"

namespace qx {

// Changes the working month or year of the firm or owner that is currently entered. A choice is
// checked first, then stored in the row of that firm or owner by ZapiszMiesiac, and then either
// shown by PokazMiesiac or, for another year, followed by entering the context again through
// ZmienKontekst. The methods share rodzaj_, the records of the current firm and owner, and the
// global OkresRoboczy. Months are passed on as the first day of the month.
void TKontekstPracy::ZapiszMiesiac(const QDate& d)
{
    if (!DataM)
        return;
    if (rodzaj_ == KontekstUdzialowca)
        DataM->EditConnection.Execute(QStringLiteral("UPDATE RV_UDZIALOWIEC SET MIESIAC_AKTUALNY = ? WHERE ID = ?"),
                                      qx::db::Params(QVariantList{d, AktualnyUdzialowiec.Id}));
    else if (rodzaj_ == KontekstFirmy)
        DataM->EditConnection.Execute(QStringLiteral("UPDATE FIRMA SET RV_MIESIAC_AKTUALNY = ? WHERE ID_FIRMY = ?"),
                                      qx::db::Params(QVariantList{d, AktualnaFirma.Id}));
}

// Brings the status bar, the working period and the open lists to the month of d without writing
// to the database; callers store it first.
void TKontekstPracy::PokazMiesiac(const QDate& d)
{
    widok_.UstawPanel(1, OpisMiesiaca(d));
    // Has to come before UstawPanelVAT, which is given no date, and before the list windows
    // refresh, so that they find the new month.
    UstawOkresRoboczy(d);
    if (rodzaj_ == KontekstFirmy) {
        UstawPanelVAT();
        UslugiKontekstu.OpisOkresuVATUE.wywolajLubPomin(widok_, d);
    }
    widok_.OdswiezOknaListPoZmianieMiesiaca();
    if (rodzaj_ == KontekstFirmy)
        widok_.ZbudujMenuUdzialowcowFirmy();
}

void TKontekstPracy::WybierzMiesiac(int m)
{
    if (rodzaj_ != KontekstFirmy && rodzaj_ != KontekstUdzialowca)
        return;
    // Keeps the working year and replaces the month: with October 2011 current, 3 gives
    // 2011-03-01. m must be 1 to 12, or the date is invalid.
    const QDate d(OkresRoboczy.Rok, m, 1);
    ZapiszMiesiac(d);   // a failure leaves the month and the status bar as they were
    widok_.ZaznaczPozycjeMenu(QStringLiteral("mMiesiace"), m);
    PokazMiesiac(d);
}

// Tells whether the current firm or owner has a history record that covers the year, and shows the
// error itself, so callers just stop on false. At other levels it returns true; both callers turn
// those away beforehand.
bool TKontekstPracy::RokDozwolony(int rok)
{
    if (rodzaj_ == KontekstFirmy && !JestHistoriaDzialalnosci(AktualnaFirma.Id, rok)) {
        PokazKomunikat(QStringLiteral("Nie określono rodzaju działalności dla tej firmy na rok ") + QString::number(rok)
                           + QStringLiteral(".\nUzupełnij rodzaj działalności w danych firmy a następnie dokonaj "
                                            "zmiany roku."),
                       QStringLiteral("Błąd"), MB_ICONERROR);
        return false;
    }
    if (rodzaj_ == KontekstUdzialowca && !JestHistoriaUdzialowca(AktualnyUdzialowiec.Id, rok)) {
        PokazKomunikat(QStringLiteral("Nie określono rodzaju sposobu opodatkowania dla tego udziałowca na rok ")
                           + QString::number(rok)
                           + QStringLiteral(".\nUzupełnij informacje w danych udziałowca a następnie dokonaj "
                                            "zmiany roku."),
                       QStringLiteral("Błąd"), MB_ICONERROR);
        return false;
    }
    return true;
}

bool TKontekstPracy::WybierzRok(int rok)
{
    // The click has ticked the year; a refused one gives the tick back to
    // the working year.
    const auto odmowa = [this] {
        widok_.ZaznaczPozycjeMenu(QStringLiteral("mLata"), OkresRoboczy.Rok);
        return false;
    };
    if (rodzaj_ != KontekstFirmy && rodzaj_ != KontekstUdzialowca)
        return odmowa();
    // The working month is kept, so April 2013 with the year 2014 gives 2014-04-01.
    const QDate d(rok, OkresRoboczy.Miesiac, 1);
    if (!RokDozwolony(rok))
        return odmowa();
    // Stored before the context is entered again, because entering depends on the month kept in
    // the row.
    ZapiszMiesiac(d);
    UstawOkresRoboczy(d);
    const int id = rodzaj_ == KontekstFirmy ? AktualnaFirma.Id : AktualnyUdzialowiec.Id;
    if (ZmienKontekst(rodzaj_, id, false))
        return true;
    return odmowa();
}

// Checks neither the level nor the year; PoWyborzeSzybkimMiesiacem does both before it calls this.
void TKontekstPracy::UstawMiesiacAktualny(int rok, int m)
{
    const QDate d(rok, m, 1);
    ZapiszMiesiac(d);
    PokazMiesiac(d);
    if (rodzaj_ == KontekstFirmy) {
        const TUslugiKontekstu& u = UslugiKontekstu;
        // PokazMiesiac has already moved the working period, so this asks about the end of the new
        // month: for October 2011 that is 2011-10-31. The reminder follows if the answer is true.
        if (u.CzySaZapisyDoWyksiegowania.wywolajLubPomin(AktualnaFirma.Id, OkresRoboczy.KoniecMiesiaca))
            u.PokazPrzypomnienie24dPDOF.wywolajLubPomin();
    }
    widok_.ZaznaczPozycjeMenu(QStringLiteral("mMiesiace"), m);
    widok_.ZaznaczPozycjeMenu(QStringLiteral("mLata"), rok);
}

// Takes over a month picked in the quick dialog. The caller says through zmianaRoku whether the
// year differs; that flag decides both the check of the history and the reload.
bool TKontekstPracy::PoWyborzeSzybkimMiesiacem(int rok, int m, bool zmianaRoku)
{
    if (rodzaj_ != KontekstFirmy && rodzaj_ != KontekstUdzialowca)
        return false;
    // Stored without this check, a year without records would lock the
    // firm or owner out: it could not be entered again.
    if (zmianaRoku && !RokDozwolony(rok))
        return false;
    const int id = rodzaj_ == KontekstFirmy ? AktualnaFirma.Id : AktualnyUdzialowiec.Id;
    UstawMiesiacAktualny(rok, m);
    // Within the same year the refresh done by PokazMiesiac is enough; another year means entering
    // the firm or owner again.
    if (zmianaRoku)
        ZmienKontekst(rodzaj_, id, false);
    if (rodzaj_ == KontekstFirmy)
        UstawPanelVAT();
    return true;
}

} // namespace qx
