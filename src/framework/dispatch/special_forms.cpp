// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dispatch/special_forms.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include <QObject>
#include <functional>
#include <optional>

namespace qx {

TKontekstNowegoDW KontekstNowegoDW;
QString OstatnioDodanyRekord;
int IdSamochoduZapisu = 0;

namespace {

constexpr int TypZestawieniaSprzedazy = 76;

// The posting DodajZapisKsiegowany hands to the book-entry form it opens.
std::optional<TKsiegowanieAutomatyczne> oczekujaceKsiegowanie;

TDataSet* biezacyRekord()
{
    return DataM ? &DataM->ActiveRecord : nullptr;
}

bool maKolumne(const TDataSet& r, const QString& nazwa)
{
    for (int i = 0; i < r.FieldCount(); ++i)
        if (r.FieldName(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool zestawienie(int tryb, std::initializer_list<int> rodzaje)
{
    const TDataSet* r = biezacyRekord();
    if (tryb != TrybEdycji || !r || r->Eof())
        return false;
    for (int rodzaj : rodzaje)
        if (AktualnaFirma.IdRodzaju == rodzaj)
            return JestZestawieniemSprzedazy(*r);
    return false;
}

// A book entry's form for the car (0: none); the automatic posting taken
// from the pending one goes into it.
QString uruchomZapis(const PrzebiegFormatki& p, const std::optional<TKsiegowanieAutomatyczne>& ksiegowanie, int samochod)
{
    IdSamochoduZapisu = samochod;
    return UruchomFormatkeTypu(p, p.typ, true, [&](QObject* formatka) {
        if (!ksiegowanie)
            return;
        if (auto* z = dynamic_cast<ZapisAutomatyczny*>(formatka))
            z->UstawKsiegowanieAutomatyczne(*ksiegowanie);
    });
}

std::optional<TKsiegowanieAutomatyczne> wezOczekujaceKsiegowanie()
{
    std::optional<TKsiegowanieAutomatyczne> ksiegowanie;
    std::swap(ksiegowanie, oczekujaceKsiegowanie);
    return ksiegowanie;
}

QString zapisKsiegowy(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie, bool przygotuj,
                      int& kontekst, int& nawigacja)
{
    const PrzebiegFormatki p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    const auto ksiegowanie = wezOczekujaceKsiegowanie();
    if (tryb == TrybEdycji) {
        if (zestawienie(tryb, {1, 3}))
            return UruchomFormatkeTypu(p, TypZestawieniaSprzedazy, std::nullopt);
        const TDataSet* r = biezacyRekord();
        if (r && !r->Eof() && maKolumne(*r, QStringLiteral("RENUMERUJ"))
            && !r->FieldByName(QStringLiteral("RENUMERUJ")).AsBoolean()) {
            PokazKomunikat(QStringLiteral("Dokument zawiera sumaryczne kwoty obejmujące okres przed "
                                          "wprowadzeniem firmy do programu.\nZmiana ich wartości możliwa "
                                          "jest jedynie w danych firmy na zakładce dane z przeniesienia"),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            kontekst = 0;
            nawigacja = 0;
            return {};
        }
    }
    return uruchomZapis(p, ksiegowanie, 0);
}

// The car costs' list: the entry belongs to the car whose list is open.
QString zapisKosztowSamochodu(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie, bool przygotuj,
                              int& kontekst, int& nawigacja)
{
    const PrzebiegFormatki p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    return uruchomZapis(p, wezOczekujaceKsiegowanie(), KontekstOkna);
}

QString zapisRejestru(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie, bool przygotuj,
                      int& kontekst, int& nawigacja)
{
    const PrzebiegFormatki p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    return UruchomFormatkeTypu(p, zestawienie(tryb, {1}) ? TypZestawieniaSprzedazy : typ, std::nullopt);
}

} // namespace

QString UruchomFormatkeTypu(const PrzebiegFormatki& p, int typFormy, std::optional<bool> dokumenty,
                            const std::function<void(QObject*)>& przed,
                            const std::function<void(QObject*, const QString&)>& po)
{
    const auto* fabryka = ObjectTypeRegistry::instance().editForm(typFormy);
    if (!fabryka) {
        PokazKomunikat(KomunikatBrakuFunkcji(typFormy), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        p.kontekst = 0;
        p.nawigacja = 0;
        return {};
    }
    TListaParametrow::Dodaj(QStringLiteral("IDRodzajuDokumentu"), p.typ);
    QObject* obiekt = (*fabryka)(p.wlasciciel);
    auto* formatka = dynamic_cast<RecordEdit*>(obiekt);
    if (!formatka) {
        delete obiekt;
        PokazKomunikat(KomunikatBrakuFunkcji(typFormy), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        p.kontekst = 0;
        p.nawigacja = 0;
        return {};
    }
    formatka->UstawDokumentyPowiazaneDozwolone(dokumenty.value_or(DokumentyPowiazaneDozwolone(p.typ)));
    if (p.tryb == TrybEdycji)
        formatka->UstawZapiszDozwolony(MoznaEdytowac(p.typ));
    if (przed)
        przed(obiekt);
    if (po)
        formatka->ZwolnijPoUzyciu = false;
    QString wynik;
    try {
        wynik = formatka->Execute(p.tryb, biezacyRekord(), p.polecenie, p.przygotuj, p.kontekst, p.nawigacja);
    } catch (...) {
        obiekt->deleteLater();
        throw;
    }
    if (po) {
        try {
            po(obiekt, wynik);
        } catch (...) {
            obiekt->deleteLater();
            throw;
        }
        obiekt->deleteLater();
    }
    return wynik;
}

QString DodajZapisKsiegowany(TDataM& dm, const TKsiegowanieAutomatyczne& k, TCommand* polecenie, bool transakcja)
{
    oczekujaceKsiegowanie = k;
    QString wpis;
    try {
        wpis = AddRecord(dm, 8, nullptr, polecenie, transakcja, true);
    } catch (...) {
        oczekujaceKsiegowanie.reset();
        throw;
    }
    oczekujaceKsiegowanie.reset();
    return wpis;
}

bool EdytujZapisZNowaKwota(TDataM& dm, const QString& id, Currency kwota, TCommand* polecenie)
{
    TKsiegowanieAutomatyczne k;
    k.Kwota = kwota;
    k.TylkoKwota = true;
    oczekujaceKsiegowanie = k;
    bool zapisano = false;
    try {
        zapisano = EditRecord(dm, 8, nullptr, polecenie, false, id, true);
    } catch (...) {
        oczekujaceKsiegowanie.reset();
        throw;
    }
    oczekujaceKsiegowanie.reset();
    return zapisano;
}

bool JestZestawieniemSprzedazy(const TDataSet& rekord)
{
    return maKolumne(rekord, QStringLiteral("ZEST_SPRZED"))
           && rekord.FieldByName(QStringLiteral("ZEST_SPRZED")).AsBoolean();
}

void registerDispatchRunners(ObjectTypeRegistry& registry)
{
    registry.registerEditRunner(8, zapisKsiegowy);
    registry.registerEditRunner(103, zapisKosztowSamochodu);
    registry.registerEditRunner(102, zapisRejestru);
}

} // namespace qx
