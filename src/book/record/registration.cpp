// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/record/book_correction.h"
#include "book/record/record_schema.h"
#include "framework/browser/record_services.h"
#include "parts.h"
#include "platform/db/procedures.h"

namespace qx::book {

void registerRecord()
{
    registerRecordSchemaSteps();
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_KorektaKsiegi"), RV_KorektaKsiegi);
    // The firm's entries themselves go with the firm's own tables (firms).
    DodajTabeleDanychFirmy(QStringLiteral("RV_24D"), QStringLiteral("ID_FIRMY"));
    // The financial documents, register and settlement lists show the
    // entries too; the history marks an entry saved to the buffer.
    KrokiRekordu& kroki = KrokiTypu(8);
    kroki.OdswiezanePoUsunieciu = {36, 102, 112, 113, 83};
    kroki.Historia = RodzajHistorii::ZBuforem;
    // A saved entry shows in the book, the registers, the settlements, the
    // linked documents and the history; the car costs' entries are saved
    // by the same form.
    kroki.OdswiezanePoZapisie = {8, 36, 102, 112, 113, 83, 93};
    KrokiTypu(103).OdswiezanePoZapisie = kroki.OdswiezanePoZapisie;
}

} // namespace qx::book
