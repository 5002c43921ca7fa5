// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dispatch/special_forms.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include <QObject>
#include <functional>
#include <optional>

namespace qx {

TKontekstNowegoDW KontekstNowegoDW;
QString OstatnioDodanyRekord;
int IdSamochoduZapisu = 0;

namespace {

constexpr int TypZestawieniaSprzedazy = 76;

// The posting an internal document hands to the book-entry form it opens.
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

struct Przebieg {
    QObject* wlasciciel;
    int typ;
    int tryb;
    TCommand* polecenie;
    bool przygotuj;
    int& kontekst;
    int& nawigacja;
};

// The general path with the form registered under typFormy: the document
// kind for the form, the linked-documents button, the save button by the
// edit right, the run. po, when given, sees the form after the run, which
// then is freed here instead of by the run.
QString uruchom(const Przebieg& p, int typFormy, std::optional<bool> dokumenty,
                const std::function<void(QObject*)>& przed = {},
                const std::function<void(QObject*, const QString&)>& po = {})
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

// A book entry's form for the car (0: none); the automatic posting taken
// from the pending one goes into it.
QString uruchomZapis(const Przebieg& p, const std::optional<TKsiegowanieAutomatyczne>& ksiegowanie, int samochod)
{
    IdSamochoduZapisu = samochod;
    return uruchom(p, p.typ, true, [&](QObject* formatka) {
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
    const Przebieg p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    const auto ksiegowanie = wezOczekujaceKsiegowanie();
    if (tryb == TrybEdycji) {
        if (zestawienie(tryb, {1, 3}))
            return uruchom(p, TypZestawieniaSprzedazy, std::nullopt);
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
    const Przebieg p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    return uruchomZapis(p, wezOczekujaceKsiegowanie(), KontekstOkna);
}

QString zapisRejestru(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie, bool przygotuj,
                      int& kontekst, int& nawigacja)
{
    const Przebieg p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    return uruchom(p, zestawienie(tryb, {1}) ? TypZestawieniaSprzedazy : typ, std::nullopt);
}

// Posts a saved internal document to the book through a new book entry;
// the entry, the document's booked mark and the form's follow-ups commit
// together.
void zaksieguj(DowodDoKsiegowania& dowod, const QString& id, TCommand* polecenie)
{
    TKsiegowanieAutomatyczne k;
    k.Kolumna = KolumnaKsiegowania(dowod.Kolumna(), NowyWzorKPiR(AktualnyRok));
    const int amortyzacja = TListaParametrow::Pobierz(QStringLiteral("AmortyzacjaST"), 0).toInt();
    const int zrodlo = KontekstNowegoDW.IdZrodla;
    const bool zrodloTypu3 = zrodlo == IdZrodlaDW(3);
    const bool zZrodla = zrodloTypu3 || zrodlo == IdZrodlaDW(10) || zrodlo == IdZrodlaDW(11);
    k.IdZrodla = zZrodla || amortyzacja != 0 ? id.toInt() : 0;
    k.Rodzaj = k.IdZrodla == 0 ? 0 : (zrodloTypu3 || amortyzacja != 0 ? 6 : 4);
    k.IdZdarzenia = KontekstNowegoDW.IdZdarzenia;
    k.Zdarzenie = dowod.Zdarzenie();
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
    const Przebieg p{wlasciciel, typ, tryb, polecenie, przygotuj, kontekst, nawigacja};
    return uruchom(p, typ, true, {}, [&](QObject* formatka, const QString& id) {
        bool liczba = false;
        const qlonglong n = id.toLongLong(&liczba);
        auto* dowod = dynamic_cast<DowodDoKsiegowania*>(formatka);
        if (liczba && n > 0 && dowod && dowod->Ksieguj())
            zaksieguj(*dowod, id, polecenie);
    });
}

} // namespace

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
    registry.registerEditRunner(23, dowodWewnetrzny);
}

} // namespace qx
