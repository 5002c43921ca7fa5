// SPDX-License-Identifier: GPL-3.0-or-later
// The business events of the book-entry window: "Wybierz" of the event
// group, a counterparty's default event, the prepared posting of another
// subsystem, the "Defaults" record and a copy's classifications. The rules
// are book/entry_form/events; the window picks, shows and reports.
#include "book/entry_form/events/automatic_posting.h"
#include "book/entry_form/events/business_event.h"
#include "book_ui/entry_form/entry_window.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "dictionaries_ui/classification_windows.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qx::book_ui {

using namespace qx::book;

namespace {

// Flattens the dispatcher's record into the one the event rules take: the nested Kontrahent is
// spread over single fields and the text in Zdarzenie becomes Opis. Both przygotujAutomatyczne and
// poWczytaniuZdarzen convert through here, so a field left out is missing from both steps.
KsiegowanieAutomatyczne zDispatchera(const TKsiegowanieAutomatyczne& a)
{
    KsiegowanieAutomatyczne k;
    k.IdZdarzenia = a.IdZdarzenia;
    k.Opis = a.Zdarzenie;
    k.Kolumna = a.Kolumna;
    k.BezVAT = a.BezVAT;
    k.Kwota = a.Kwota;
    k.NumerDowodu = a.Numer;
    k.DataKsiegowania = a.Data;
    k.IdDowoduWewnetrznego = a.IdZrodla;
    // Rodzaj is the STATUS bit of the posting: 0, 4 (art. 24d) or 6.
    k.BitStatusu = a.Rodzaj;
    k.IdKontrahenta = a.Kontrahent.Id;
    k.RodzajKontrahenta = a.Kontrahent.Rodzaj;
    k.KontrahentNip = a.Kontrahent.NIP;
    k.KontrahentNazwa = a.Kontrahent.Nazwa;
    k.KontrahentAdres = a.Kontrahent.Adres;
    return k;
}

void blad(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Błąd!"), MB_ICONERROR | MB_OK);
}

} // namespace

// Entered in two ways. A plain click finds ZdarzenieKontrahentaDoZastosowania at 0 and opens the
// browser; ZastosujZdarzenieKontrahenta leaves an id there first, and then that event is applied
// without asking.
void TFZapisKPVat::BZdarzenieClick()
{
    int id = 0;
    const bool zKontrahenta = ZdarzenieKontrahentaDoZastosowania != 0;
    if (zKontrahenta) {
        id = ZdarzenieKontrahentaDoZastosowania;
        // Used once: if the id stayed, the next click would apply it again instead of opening the
        // browser.
        ZdarzenieKontrahentaDoZastosowania = 0;
    } else {
        // The browser starts at the entry's present event. An answer that is 0 or not a number
        // leaves the entry untouched.
        id = SelectFromBrowser(12, QString::number(Model.IdZdarzenia), Polecenie, false, 0, nullptr).toInt();
        if (id == 0)
            return;
    }
    if (!Polecenie || !Polecenie->Connection)
        return;
    zbierzKontrahenta();
    auto& c = Polecenie->Connection->Physical();
    const WynikZdarzenia w = ZastosujZdarzenieGospodarcze(c, Model, id, zKontrahenta);
    if (w.Odmowa) {
        blad(*w.Odmowa);
        return;
    }
    if (w.KontrahentZeZdarzenia) {
        // The frame reads the card's NIP, name and address.
        FrKontrahent->WczytajZZapisu(Model.IdKontrahenta, Model.RodzajKontrahenta, QString(), QString(), QString());
        // The frame was given blank details and filled them from the card, so they have to be
        // collected again before Pokaz mirrors the Model.
        zbierzKontrahenta();
    }
    pokazKlasyfikacje();
    Pokaz();
    // A disabled field cannot take the focus, so the counterparty button gets it instead.
    if (FrKontrahent->ENip->isEnabled())
        FrKontrahent->ENip->setFocus();
    else
        FrKontrahent->BKontrahent->setFocus();
}

void TFZapisKPVat::ZastosujZdarzenieKontrahenta()
{
    const int domyslne = FrKontrahent->IdDomyslnegoZdarzenia;
    if (domyslne == 0 || !Polecenie || !Polecenie->Connection)
        return;
    const DomyslneZdarzenieKontrahenta d = OcenDomyslneZdarzenie(
        Polecenie->Connection->Physical(), Model, domyslne, Model.Uklad.ZdarzenieWidoczne, true);
    if (d.Odmowa) {
        // Dropped: neither applied nor kept.
        FrKontrahent->IdDomyslnegoZdarzenia = 0;
        blad(*d.Odmowa);
        return;
    }
    // No refusal and no event: nothing is applied, and the frame keeps its default event for a
    // later call.
    if (d.IdZdarzenia == 0)
        return;
    // The id must be set before BZdarzenieClick runs, since that is how the call is told from a
    // user's click.
    ZdarzenieKontrahentaDoZastosowania = d.IdZdarzenia;
    FrKontrahent->IdDomyslnegoZdarzenia = 0;
    BZdarzenieClick();
}

void TFZapisKPVat::przygotujAutomatyczne(const TKsiegowanieAutomatyczne& a, const KontekstWczytania& k,
                                         StanZapisu& stan)
{
    PrzygotujKsiegowanieAutomatyczne(zDispatchera(a), k.Uklad, stan, *Model.Kwoty);
}

// The order matters: the automatic posting comes first, then a copy's classifications, and
// "Defaults" last, so they act on a Model that already holds the rest. An edited entry gets no
// defaults.
void TFZapisKPVat::poWczytaniuZdarzen(const std::optional<TKsiegowanieAutomatyczne>& a, const StanZapisu& stan)
{
    auto& c = Polecenie->Connection->Physical();
    if (a)
        ZastosujKsiegowanieAutomatyczne(c, zDispatchera(*a), Model);
    if (stan.Tryb == TrybWczytania::Kopia && stan.Wczytany && stan.IdZrodla > 0)
        PrzypiszKlasyfikacje(c, Model, false, stan.IdZrodla);
    if (stan.Tryb != TrybWczytania::Edycja) {
        const QVariant domyslne = PobierzParametr(QStringLiteral("Defaults"));
        if (domyslne.typeId() == QMetaType::QVariantList) {
            ZastosujDomyslne(c, Model, domyslne.toList());
            // A counterparty known by name alone, with id 0, is shown too. The details come from
            // the Model here, not blank as in BZdarzenieClick.
            if (Model.IdKontrahenta != 0 || !Model.KontrahentNazwa.isEmpty())
                FrKontrahent->WczytajZZapisu(Model.IdKontrahenta, Model.RodzajKontrahenta, Model.KontrahentNip,
                                             Model.KontrahentNazwa, Model.KontrahentAdres);
        }
    }
}

void TFZapisKPVat::pokazKlasyfikacje()
{
    const int id = PobierzIdObiektu();
    // The tree is refreshed at once only when the frame already shows this saved entry. Otherwise,
    // as for a new entry with no id, it is only marked for reloading.
    if (id > 0 && FrKlasyfikacje->Polaczenie && FrKlasyfikacje->IdRekordu == id && !FrKlasyfikacje->DoPrzeladowania)
        FrKlasyfikacje->OdswiezDrzewo();
    else
        FrKlasyfikacje->DoPrzeladowania = true;
}

} // namespace qx::book_ui
