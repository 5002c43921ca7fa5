// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <functional>

// What entering a firm or owner asks of subsystems that plug in later (VAT
// registers, the book, art. 24d, declarations, the task plan, the notices).
// An unset hook is skipped: the switch then does only its own part.
namespace qx {

class TWidokKontekstu;

struct TUslugiKontekstu {
    // The firm's VAT-rate activity (TStawkiVAT::WczytajAktywnosc).
    std::function<void(int idFirmy)> WczytajAktywnoscVAT;
    // The VAT status text of the month for status panel 2; the width is 0
    // for a firm that is not a VAT payer, else 140. It also sets the VAT-7
    // captions of the view.
    std::function<QString(TWidokKontekstu& widok, const QDate& miesiac)> OpisOkresuVAT;
    // The VAT-UE captions of the menu for the month.
    std::function<void(TWidokKontekstu& widok, const QDate& miesiac)> OpisOkresuVATUE;
    // The 2007 book-layout check.
    std::function<void()> SprawdzWzorKsiegi2007;
    // The art. 24d start month, its option check and its reminder.
    std::function<void()> UstawMiesiac24dPDOF;
    std::function<void(int auto24d)> SprawdzAuto24dPDOF;
    std::function<bool(int idFirmy, const QDate& koniecMiesiaca)> CzySaZapisyDoWyksiegowania;
    std::function<void()> PokazPrzypomnienie24dPDOF;
    // True when the firm needs an opening inventory in the year.
    std::function<bool(int rok, int idFirmy)> SprawdzRemanentPoczatkowy;
    // The checks of entering a firm: SprawdzMP2013, OdswiezListeSTC212,
    // PrzeliczTrybKasowy, AktualizujRozrachunkiWielokrotne.
    std::function<void()> KontroleFirmy;
    // The e-declaration schemas, before the menus are set.
    std::function<void()> PrzygotujWzorceEDeklaracji;
    // The common tail: the desktop, the start-up notices, the task plan.
    std::function<void()> PokazPulpitPoZmianieKontekstu;
    std::function<void()> PokazKomunikatyStartowe;
    std::function<void()> SprawdzPlanZadan;
};

extern TUslugiKontekstu UslugiKontekstu;

// The title as the shell's texts hold it: "QX-PeLtO".
extern const QString& TytulProgramu;

} // namespace qx
