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
    THak<void(int idFirmy)> WczytajAktywnoscVAT{"UslugiKontekstu.WczytajAktywnoscVAT"};
    // The VAT status text of the month for status panel 2; the width is 0
    // for a firm that is not a VAT payer, else 140. It also sets the VAT-7
    // captions of the view.
    THak<QString(TWidokKontekstu& widok, const QDate& miesiac)> OpisOkresuVAT{"UslugiKontekstu.OpisOkresuVAT"};
    // The VAT-UE captions of the menu for the month.
    THak<void(TWidokKontekstu& widok, const QDate& miesiac)> OpisOkresuVATUE{"UslugiKontekstu.OpisOkresuVATUE"};
    // The 2007 book-layout check.
    THak<void()> SprawdzWzorKsiegi2007{"UslugiKontekstu.SprawdzWzorKsiegi2007"};
    // The art. 24d start month, its option check and its reminder.
    THak<void()> UstawMiesiac24dPDOF{"UslugiKontekstu.UstawMiesiac24dPDOF"};
    THak<void(int auto24d)> SprawdzAuto24dPDOF{"UslugiKontekstu.SprawdzAuto24dPDOF"};
    THak<bool(int idFirmy, const QDate& koniecMiesiaca)> CzySaZapisyDoWyksiegowania{
        "UslugiKontekstu.CzySaZapisyDoWyksiegowania"};
    THak<void()> PokazPrzypomnienie24dPDOF{"UslugiKontekstu.PokazPrzypomnienie24dPDOF"};
    // True when the firm needs an opening inventory in the year.
    THak<bool(int rok, int idFirmy)> SprawdzRemanentPoczatkowy{"UslugiKontekstu.SprawdzRemanentPoczatkowy"};
    // The checks of entering a firm, after the art. 24d reminder; each
    // subsystem adds its own (today the maintenance library's four:
    // SprawdzMP2013, OdswiezListeSTC212, PrzeliczTrybKasowy,
    // AktualizujRozrachunkiWielokrotne, in that order).
    TListaHakow<TDataM&> KontroleFirmy{"UslugiKontekstu.KontroleFirmy"};
    // The e-declaration schemas, before the menus are set.
    THak<void()> PrzygotujWzorceEDeklaracji{"UslugiKontekstu.PrzygotujWzorceEDeklaracji"};
    // The common tail: the desktop, the start-up notices, the task plan.
    THak<void()> PokazPulpitPoZmianieKontekstu{"UslugiKontekstu.PokazPulpitPoZmianieKontekstu"};
    THak<void()> PokazKomunikatyStartowe{"UslugiKontekstu.PokazKomunikatyStartowe"};
    THak<void()> SprawdzPlanZadan{"UslugiKontekstu.SprawdzPlanZadan"};
    // When the outermost switch's steps are over, ended or failed: the
    // background work they left starts (the art. 24d preparation), so that
    // none of their writes waits on the lock it takes.
    THak<void()> PoKrokachKontekstu{"UslugiKontekstu.PoKrokachKontekstu"};
};

extern TUslugiKontekstu UslugiKontekstu;

// The session start's one-time data fixes, owned by the declarations
// subsystem; each runs while its system option reads 0 and sets it to 1
// afterwards. Unset: skipped, the option stays 0.
struct TPoprawkiJednorazowe {
    THak<void(TDataM&)> TriggerDeklaracji{"PoprawkiJednorazowe.TriggerDeklaracji"};
    THak<void(TDataM&)> RebuiltUPOS{"PoprawkiJednorazowe.RebuiltUPOS"};
};
extern TPoprawkiJednorazowe PoprawkiJednorazowe;

// The title as the shell's texts hold it: "QX-PeLtO".
extern const QString& TytulProgramu;

} // namespace qx
