// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse_ui/correction_notes/correction_notes_windows.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "framework/forms/form_services.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include "reports/report_registry.h"
#include "reports/text_table.h"
#include <QTextCursor>
#include <QTextDocument>

namespace qx::book_browse_ui {

namespace {

// The note with the invoice it corrects, from the report's slots.
void notaKorygujaca(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    WstawTytul(c, QStringLiteral("Nota korygująca"));
    if (!DataM)
        return;
    qx::db::Result r = DataM->BrowseConnection.Execute(
        QStringLiteral("select NUMER, DATA_WYSTAWIENIA, BYLO, MA_BYC, UWAGI from RV_NOTY_KORYGUJACE where ID = ?"),
        qx::db::Params(QVariantList{p.value(0)}));
    if (r.eof())
        return;
    const auto linia = [&c](const QString& opis, const QString& tekst) {
        c.insertText(opis + QStringLiteral(": ") + tekst + u'\n');
    };
    linia(QStringLiteral("Numer"), r.value(0).toString());
    linia(QStringLiteral("Data wystawienia"), FormatujDate(r.value(1).toDate()));
    linia(p.value(7).toInt() == 2 ? QStringLiteral("Wystawca") : QStringLiteral("Odbiorca"), p.value(2).toString());
    linia(QStringLiteral("Adres"), p.value(3).toString());
    linia(QStringLiteral("NIP"), p.value(4).toString());
    linia(QStringLiteral("Faktura"), p.value(5).toString() + QStringLiteral(" z dnia ") + FormatujDate(p.value(6).toDate()));
    linia(QStringLiteral("Treść korygowana"), r.value(2).toString());
    linia(QStringLiteral("Treść prawidłowa"), r.value(3).toString());
    linia(QStringLiteral("Uwagi"), r.value(4).toString());
}

} // namespace

void registerCorrectionNotesReport()
{
    ReportDefinition d;
    d.name = QStringLiteral("NotaKorygujaca");
    d.caption = QStringLiteral("Nota korygująca");
    d.document = notaKorygujaca;
    Reports().add(std::move(d));
}

void registerCorrectionNotesTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(book_browse::TypListyNotKorygujacych, [](QObject* o) -> QObject* {
        return new TFNotyKorygujaceB(qobject_cast<QWidget*>(o));
    });
    registry.registerEditForm(book_browse::TypNotyKorygujacej, [](QObject* o) -> QObject* {
        return new TFNotaKorygujaca(qobject_cast<QWidget*>(o));
    });
    registry.registerEditForm(book_browse::TypListyNotKorygujacych, [](QObject* o) -> QObject* {
        auto* f = new TFNotaKorygujaca(qobject_cast<QWidget*>(o));
        f->KierunekZZapisu = true;
        return f;
    });
    UslugiFormatek.ListaNotKorygujacych.wypelnij(QStringLiteral("book_browse_ui"), PokazListeNotKorygujacych);
    registerCorrectionNotesReport();
}

} // namespace qx::book_browse_ui
