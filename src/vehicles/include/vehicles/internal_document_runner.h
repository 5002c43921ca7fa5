// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/dispatch/special_forms.h"
#include <QDate>
#include <QString>

// The run of the internal-document form (type 23): the form, then the
// posting of the saved document to the book through a new book entry, and
// the procedures that make a document before its form opens and reserve it
// while it is edited.
namespace qx {
class ObjectTypeRegistry;
}

namespace qx::vehicles {

// What the internal-document form offers for the posting; its window
// implements it beside RecordEdit.
class DowodDoKsiegowania {
public:
    virtual ~DowodDoKsiegowania() = default;
    virtual bool Ksieguj() const = 0;            // "book the document" ticked
    virtual QString Kolumna() const = 0;         // the book column as typed, "!12!" for a lost one
    virtual QString Zdarzenie() const = 0;
    virtual QDate Data() const = 0;
    virtual QString Numer() const = 0;
    virtual Currency Kwota() const = 0;
    virtual TKontrahentDowodu Kontrahent() const = 0;
    // Runs in the booking's transaction once the new entry (its
    // identifier) is saved: the form's own follow-ups, such as the removal
    // of the entries a re-booking replaces.
    virtual void PoZaksiegowaniu(const QString& /*idZapisu*/) {}
};

// The book column of an internal document's posting: "!12!" (a column the
// new book layout lacks) warns and gives -1; with the layout in force from
// 15 March 2007 the columns above 11 move one on; not a number gives 0.
int KolumnaKsiegowania(const QString& kolumna, bool nowyWzor);

// The runner of type 23: OstatnioDodanyRekord is emptied, the form runs, and
// a saved document whose form asks for it is posted; the entry, the
// document's booked mark and the form's follow-ups commit together, and
// OstatnioDodanyRekord then holds the entry.
void registerInternalDocumentRunner(ObjectTypeRegistry& registry);

// RV_DowodWewnetrznyDodaj (firm, user) and RV_DowodWewnetrznyRezerwuj
// (document, user).
void registerInternalDocumentProcedures();

} // namespace qx::vehicles
