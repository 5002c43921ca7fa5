// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QDate>
#include <QString>

// What entering a firm or owner asks of subsystems that plug in later (VAT
// registers, the book, art. 24d, declarations, the task plan, the notices).
// Each is filled once, at its subsystem's registration; one nobody filled is
// skipped and recorded (core/messages/hooks.h): the switch then does only
// its own part.
namespace qx {

class TDataM;
class TWidokKontekstu;

struct TUslugiKontekstu {
    // The firm's VAT-rate activity (TStawkiVAT::WczytajAktywnosc).
    THak<void(int idFirmy)> WczytajAktywnoscVAT{"UslugiKontekstu.WczytajAktywnoscVAT", "vat"};
    // The VAT status text of the month for status panel 2; the width is 0
    // for a firm that is not a VAT payer, else 140. It also sets the VAT-7
    // captions of the view.
    THak<QString(TWidokKontekstu& widok, const QDate& miesiac)> OpisOkresuVAT{"UslugiKontekstu.OpisOkresuVAT", "vat"};
    // The VAT-UE captions of the menu for the month.
    THak<void(TWidokKontekstu& widok, const QDate& miesiac)> OpisOkresuVATUE{"UslugiKontekstu.OpisOkresuVATUE", "vat"};
    // The 2007 book-layout check.
    THak<void()> SprawdzWzorKsiegi2007{"UslugiKontekstu.SprawdzWzorKsiegi2007", "shell/wiring"};
    // The art. 24d start month, its option check and its reminder.
    THak<void()> UstawMiesiac24dPDOF{"UslugiKontekstu.UstawMiesiac24dPDOF", "shell/wiring"};
    THak<void(int auto24d)> SprawdzAuto24dPDOF{"UslugiKontekstu.SprawdzAuto24dPDOF", "shell/wiring"};
    THak<bool(int idFirmy, const QDate& koniecMiesiaca)> CzySaZapisyDoWyksiegowania{
        "UslugiKontekstu.CzySaZapisyDoWyksiegowania", "shell/wiring"};
    THak<void()> PokazPrzypomnienie24dPDOF{"UslugiKontekstu.PokazPrzypomnienie24dPDOF", "shell/wiring"};
    // True when the firm needs an opening inventory in the year.
    THak<bool(int rok, int idFirmy)> SprawdzRemanentPoczatkowy{"UslugiKontekstu.SprawdzRemanentPoczatkowy", "firms"};
    // The checks of entering a firm, after the art. 24d reminder; each
    // subsystem adds its own (today the maintenance library's four:
    // SprawdzMP2013, OdswiezListeSTC212, PrzeliczTrybKasowy,
    // AktualizujRozrachunkiWielokrotne, in that order).
    TListaHakow<TDataM&> KontroleFirmy{"UslugiKontekstu.KontroleFirmy", "shell/maintenance"};
    // The e-declaration schemas, before the menus are set.
    THak<void()> PrzygotujWzorceEDeklaracji{"UslugiKontekstu.PrzygotujWzorceEDeklaracji", "declarations/ui"};
    // The common tail: the desktop, the start-up notices, the task plan.
    THak<void()> PokazPulpitPoZmianieKontekstu{"UslugiKontekstu.PokazPulpitPoZmianieKontekstu", "shell/wiring"};
    THak<void()> PokazKomunikatyStartowe{"UslugiKontekstu.PokazKomunikatyStartowe", "shell/wiring"};
    THak<void()> SprawdzPlanZadan{"UslugiKontekstu.SprawdzPlanZadan", "schedules/ui"};
    // When the outermost switch's steps are over, ended or failed: the
    // background work they left starts (the art. 24d preparation), so that
    // none of their writes waits on the lock it takes.
    THak<void()> PoKrokachKontekstu{"UslugiKontekstu.PoKrokachKontekstu", "shell/wiring"};
};

extern TUslugiKontekstu UslugiKontekstu;

// The session start's one-time data fixes, owned by the declarations
// subsystem; each runs while its system option reads 0 and sets it to 1
// afterwards. Unset: skipped, the option stays 0.
struct TPoprawkiJednorazowe {
    THak<void(TDataM&)> TriggerDeklaracji{"PoprawkiJednorazowe.TriggerDeklaracji", "declarations"};
    THak<void(TDataM&)> RebuiltUPOS{"PoprawkiJednorazowe.RebuiltUPOS", "declarations"};
};
extern TPoprawkiJednorazowe PoprawkiJednorazowe;

// The title as the shell's texts hold it: "QX-PeLtO".
extern const QString& TytulProgramu;

} // namespace qx
