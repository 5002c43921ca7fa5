// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_ui/events/event_windows.h"
#include "framework/object_type_registry.h"

namespace qx::book_ui {

// Ties the event type to its two windows, an edit form and a list, each built on request; an owner
// that is not a widget becomes a null parent.
void registerEventsTypes(ObjectTypeRegistry& registry)
{
    const auto widget = [](QObject* o) { return qobject_cast<QWidget*>(o); };
    registry.registerEditForm(book::TypZdarzenia, [widget](QObject* o) -> QObject* { return new TFZdarzenie(widget(o)); });
    registry.registerListWindow(book::TypZdarzenia,
                                [widget](QObject* o) -> QObject* { return new TFZdarzenieB(widget(o)); });
}

} // namespace qx::book_ui
