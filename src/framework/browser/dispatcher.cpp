// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/dispatcher.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/lookups/firm_lookups.h"
#include "core/rights/rights.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_steps.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include <QObject>

namespace qx {

QString KomunikatBrakuFunkcji(int typ)
{
    return QStringLiteral("Ta funkcja nie jest jeszcze dostępna (typ obiektu ") + QString::number(typ)
           + QStringLiteral(").");
}

namespace {

void pokazBrak(int typ)
{
    PokazKomunikat(KomunikatBrakuFunkcji(typ), QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

} // namespace

bool DokumentyPowiazaneDozwolone(int typ)
{
    if (!DataM)
        return false;
    try {
        return FormatkaMaTabele(typ);
    } catch (...) {
        return false;
    }
}

namespace {

QString uruchomFormatke(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie, bool przygotuj,
                        int& kontekst, int& nawigacja)
{
    // Types with a path of their own (book and register entries, internal
    // documents) choose their form and what follows its run.
    if (const auto* wlasna = ObjectTypeRegistry::instance().editRunner(typ))
        return (*wlasna)(wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja);
    const auto* fabryka = ObjectTypeRegistry::instance().editForm(typ);
    if (!fabryka || !*fabryka) {
        pokazBrak(typ);
        kontekst = 0;
        nawigacja = 0;
        return {};
    }
    TListaParametrow::Dodaj(QStringLiteral("IDRodzajuDokumentu"), typ);
    QObject* obiekt = (*fabryka)(wlasciciel);
    auto* formatka = dynamic_cast<RecordEdit*>(obiekt);
    if (!formatka) {
        // A factory that made something else is a registration fault; the
        // user sees the same as for a missing form.
        delete obiekt;
        pokazBrak(typ);
        kontekst = 0;
        nawigacja = 0;
        return {};
    }
    // Linked documents need a table of the type and a firm or owner to
    // work in.
    formatka->UstawDokumentyPowiazaneDozwolone(DokumentyPowiazaneDozwolone(typ));
    if (tryb == TrybEdycji)
        formatka->UstawZapiszDozwolony(MoznaEdytowac(typ));
    TDataSet* rekord = DataM ? &DataM->ActiveRecord : nullptr;
    try {
        return formatka->Execute(tryb, rekord, polecenie, przygotuj, kontekst, nawigacja);
    } catch (...) {
        // The save loop frees the form only on its normal way out.
        obiekt->deleteLater();
        throw;
    }
}

} // namespace

QString OtworzFormatkeObiektu(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie,
                              bool przygotuj, int& kontekst, int& nawigacja)
{
    const QString id = uruchomFormatke(wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja);
    // Every way a form of the type saves passes here, whoever opened it.
    if (!id.isEmpty())
        OznaczListyPoZapisie(typ);
    return id;
}

OknoListy* UtworzBrowserObiektu(QObject* wlasciciel, int typ)
{
    const auto* fabryka = ObjectTypeRegistry::instance().listWindow(typ);
    if (!fabryka || !*fabryka) {
        pokazBrak(typ);
        return nullptr;
    }
    QObject* obiekt = (*fabryka)(wlasciciel);
    auto* okno = dynamic_cast<OknoListy*>(obiekt);
    if (!okno) {
        delete obiekt;
        pokazBrak(typ);
        return nullptr;
    }
    return okno;
}

} // namespace qx

namespace qx {
QObject* WlascicielOkienList = nullptr;
}
