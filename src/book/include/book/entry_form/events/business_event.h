// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Applying a business event (RV_ZDARZENIE_GOSPODARCZE) to the book-entry
// form's state, and the copying of classification links to an entry. No
// widgets: the window picks the event, calls these and shows the model. The
// links of a saved entry are written at once on the caller's connection
// (the opener's transaction); a new entry has no id yet, so the model keeps
// the links and the save writes them with the row.
#include "book/events/events.h"
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::book {

class FormularzZapisu;

// The event template is read by book/events (WczytajZdarzenie).

// The counterparty kind letter of a stored kind: K contractor, P employee,
// W owner (any other letter); empty reads as K.
QChar RodzajKontrahentaZdarzenia(const QString& typ);

// The classification links an entry takes from an event (zeZdarzenia) or
// from another entry: the category markers (negative ids) and the
// classifications of active groups, in the source's order.
QList<int> KlasyfikacjeDoSkopiowania(qx::db::Connection& c, bool zeZdarzenia, int idZrodla);

// Writes those links under the entry's id. From an event the entry's links
// are replaced; from another entry they are added to what it has.
void KopiujKlasyfikacjeDoZapisu(qx::db::Connection& c, int idZapisu, bool zeZdarzenia, int idZrodla);

// The links of an entry as a list of classification ids, replaced or
// extended the way KopiujKlasyfikacjeDoZapisu does for a saved one: for a
// new entry on the model, for a saved one on c at once.
void PrzypiszKlasyfikacje(qx::db::Connection& c, FormularzZapisu& f, bool zeZdarzenia, int idZrodla);

// The texts of the event button and of a contractor's default event.
QString TekstStawkiZdarzeniaNieaktywnej();          // the event button
QString TekstStawkiZdarzeniaKontrahentaNieaktywnej(); // "Wybierz" of the counterparty

// What applying an event did, for the window: the refusal (the event's
// rate is not active in the firm; nothing changed), and whether the
// counterparty was taken from the event (the frame then reads its card).
struct WynikZdarzenia {
    std::optional<QString> Odmowa;
    bool KontrahentZeZdarzenia = false;
};

// BZdarzenieClick after the choice: reads the event on c, checks its rate
// for the firm, then sets description, rate (unless the amounts were
// typed), column, VAT type (a new entry, or "Brak" for an event without
// one), correction, deduction, net/gross, "Nie podlega rozliczaniu", the
// term and the classifications; an event the user chose fills the
// counterparty when the entry has none. zKontrahenta: the counterparty's
// default event.
WynikZdarzenia ZastosujZdarzenieGospodarcze(qx::db::Connection& c, FormularzZapisu& f, int idZdarzenia,
                                            bool zKontrahenta);

// The same on an event already read (no rate check, no classifications).
void ZastosujZdarzenie(FormularzZapisu& f, const ZdarzenieGospodarcze& z, bool zKontrahenta,
                       bool* kontrahentZeZdarzenia = nullptr);

// A counterparty's default event when it is picked: nothing while the
// event group is hidden, the description is typed or the counterparty has
// no event; the refusal text for a rate not active in the firm; otherwise
// the event to apply.
struct DomyslneZdarzenieKontrahenta {
    int IdZdarzenia = 0;             // 0: nothing to apply
    std::optional<QString> Odmowa;
};
DomyslneZdarzenieKontrahenta OcenDomyslneZdarzenie(qx::db::Connection& c, const FormularzZapisu& f,
                                                   int idZdarzenia, bool grupaWidoczna, bool zWyboru);

} // namespace qx::book
