// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/declaration_conditions.h"
#include "core/data/data_module.h"
#include "framework/filters/filter_host.h"
#include "platform/db/connection.h"
#include <functional>
#include <stdexcept>

namespace qx {
namespace {

// Each served and active firm by name: (caption, code).
void PrzejdzFirmy(const std::function<void(const QString&, int)>& dodaj)
{
    // Tested on every read, not when the condition is constructed, so a condition can be created
    // before the data module exists and the exception appears only when its values are asked for.
    if (!DataM)
        throw std::logic_error("filter condition read without a data module");
    // ID_FIRMY as the second sort key keeps firms with the same name in a fixed order between
    // reads.
    auto r = DataM->EditConnection.Physical().exec(
        QStringLiteral("select NAZWA, ID_FIRMY from FIRMA where PELTO = 1 and RV_AKTYWNA = 1 order by NAZWA, ID_FIRMY"));
    for (; !r.eof(); r.next())
        dodaj(r.value(0).toString(), r.value(1).toInt());
}

} // namespace

TFCDFirmy::TFCDFirmy(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Firmy");
    IdKomponentu = 407;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCDFirmy::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    const QString firma = wynik.Wartosc(wartosc);
    // Without an owner the test falls through to the shareholder form. That form joins two
    // comparisons, so it is bracketed to hold together when combined with other conditions.
    if (Wlasciciel && Wlasciciel->TypObiektu == TypListyZdarzenDoZmianyVAT)
        wynik.Where = QStringLiteral("RV_ZDARZENIE_GOSPODARCZE.ID_Firmy = ") + firma;
    else
        wynik.Where = QStringLiteral("(UdzialowiecFirma = 1 and ID_Udzialowca = ") + firma + u')';
    // Called only for the node it returns: the base version leaves wynik alone, so the Where set
    // above survives.
    return TFilterComponent::WarunekSQL(wezel, wartosc, wynik);
}

void TFCDFirmy::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    // The firm's id becomes the node's value, the same code WarunekSQL later receives as wartosc.
    PrzejdzFirmy([&](const QString& nazwa, int id) { DodajWezel(grupa, nazwa, id, 0); });
}

void TFCDFirmy::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    PrzejdzFirmy([&](const QString& nazwa, int id) { dialog.DodajWartosc(linia, nazwa, id); });
}

} // namespace qx
