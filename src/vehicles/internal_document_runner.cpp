// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/internal_document_runner.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/browser/record_services.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace qx::vehicles {

namespace {

// Posts a saved internal document to the book through a new book entry;
// the entry, the document's booked mark and the form's follow-ups commit
// together.
void zaksieguj(DowodDoKsiegowania& dowod, const QString& id, TCommand* polecenie)
{
    // A lump-sum firm books into its revenue register, whose columns are the
    // rates: a business event and its book column mean nothing there, so the
    // user picks the rate in the entry.
    const bool ryczalt = AktualnaFirma.IdRodzaju == 3;
    TKsiegowanieAutomatyczne k;
    k.Kolumna = ryczalt ? 0 : KolumnaKsiegowania(dowod.Kolumna(), NowyWzorKPiR(AktualnyRok));
    const int amortyzacja = TListaParametrow::Pobierz(QStringLiteral("AmortyzacjaST"), 0).toInt();
    const int zrodlo = KontekstNowegoDW.IdZrodla;
    const bool zrodloTypu3 = zrodlo == IdZrodlaDW(3);
    const bool zZrodla = zrodloTypu3 || zrodlo == IdZrodlaDW(10) || zrodlo == IdZrodlaDW(11);
    k.IdZrodla = zZrodla || amortyzacja != 0 ? id.toInt() : 0;
    k.Rodzaj = k.IdZrodla == 0 ? 0 : (zrodloTypu3 || amortyzacja != 0 ? 6 : 4);
    k.IdZdarzenia = ryczalt ? 0 : KontekstNowegoDW.IdZdarzenia;
    k.Zdarzenie = ryczalt ? QString() : dowod.Zdarzenie();
    k.Data = dowod.Data();
    k.Numer = dowod.Numer();
    k.Kwota = dowod.Kwota();
    k.BezVAT = true;
    k.Kontrahent = dowod.Kontrahent();
    if (!DataM || !polecenie || !polecenie->Connection)
        return;
    auto& c = polecenie->Connection->Physical();
    qx::db::Transaction t(c);
    const QString wpis = DodajZapisKsiegowany(*DataM, k, polecenie, false);
    if (!wpis.isEmpty()) {
        dowod.PoZaksiegowaniu(wpis);
        c.exec(QStringLiteral("update rv_dowod_wewnetrzny set zaksiegowany = 1 where id = :id"),
               QVariantMap{{QStringLiteral("id"), id.toLongLong()}});
    }
    t.commit();
    OstatnioDodanyRekord = wpis;
}

QString dowodWewnetrzny(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie, bool przygotuj,
                        int& kontekst, int& nawigacja)
{
    OstatnioDodanyRekord.clear();
    const PrzebiegFormatki p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    return UruchomFormatkeTypu(p, typ, true, {}, [&](QObject* formatka, const QString& id) {
        bool liczba = false;
        const qlonglong n = id.toLongLong(&liczba);
        auto* dowod = dynamic_cast<DowodDoKsiegowania*>(formatka);
        if (liczba && n > 0 && dowod && dowod->Ksieguj())
            zaksieguj(*dowod, id, polecenie);
    });
}

} // namespace

int KolumnaKsiegowania(const QString& kolumna, bool nowyWzor)
{
    if (kolumna == QLatin1String("!12!")) {
        PokazKomunikat(QStringLiteral("To zdarzenie gospodarcze jest przypisane do kolumny, która nie "
                                      "istnieje w nowym wzorze KPiR. Wybierz inną kolumnę."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return -1;
    }
    bool liczba = false;
    int n = kolumna.trimmed().toInt(&liczba);
    if (!liczba)
        n = 0;
    if (nowyWzor && n > 11)
        ++n;
    return n;
}

void registerInternalDocumentRunner(ObjectTypeRegistry& registry)
{
    registry.registerEditRunner(23, dowodWewnetrzny);
}

void registerInternalDocumentProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_DowodWewnetrznyDodaj"), [](qx::db::Connection& c, const QVariantList& a) {
        return DodajDokumentZRezerwacja(c, QStringLiteral("RV_DowodWewnetrznyDodaj"),
                                        QStringLiteral("RV_DOWOD_WEWNETRZNY"), 23, a);
    });
    r.add(QStringLiteral("RV_DowodWewnetrznyRezerwuj"), [](qx::db::Connection& c, const QVariantList& a) {
        return RezerwujDokument(c, QStringLiteral("RV_DowodWewnetrznyRezerwuj"),
                                QStringLiteral("RV_DOWOD_WEWNETRZNY"), a);
    });
}

} // namespace qx::vehicles
