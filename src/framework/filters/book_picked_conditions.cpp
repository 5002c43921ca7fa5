// SPDX-License-Identifier: GPL-3.0-or-later
// The picked conditions of the book lists: the contractor and the
// classification, and the typed amount and description of an entry.
#include "book_conditions_common.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/parameter_list.h"
#include "platform/db/error.h"
#include <functional>
#include <stdexcept>

namespace qx {

using namespace warunki;

namespace {

qx::db::Connection& Polaczenie()
{
    if (!DataM)
        throw std::logic_error("filter condition read without a data module");
    return DataM->EditConnection.Physical();
}

// The first column of the first row, or nothing.
std::optional<QString> PierwszyTekst(const QString& sql, const QVariantMap& params)
{
    auto r = Polaczenie().exec(sql, params);
    if (r.eof())
        return std::nullopt;
    return r.value(0).toString().trimmed();
}

int Wybierz(TFilterComponent& c, int typ, int biezacy)
{
    if (!c.Wlasciciel || !c.Wlasciciel->WybierzRekord)
        return 0;
    return c.Wlasciciel->WybierzRekord(typ, biezacy);
}

} // namespace

// ---- TFCZapisKontrahent ----

TFCZapisKontrahent::TFCZapisKontrahent(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Kontrahent");
    IdKomponentu = 103;
    Rodzaj = WarunekWybor;
    TypObiektu = TypListyKontrahentow;
    MaWartosci = false;
}

TFilterNode* TFCZapisKontrahent::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // The kind letter is stored upper case ("K"); compared without regard to
    // case, as the letter may come either way.
    if (wartosc != -1) {
        const QString id = wynik.Wartosc(wartosc);
        if (TypOkna(*this) == TypListyDokumentowFinansowych)
            wynik.Where = QStringLiteral("(upper(typ_platnika) = 'K' and df.id_platnika=") + id + u')';
        else
            wynik.Where = QStringLiteral("(upper(typ_kontrahenta) = 'K' and id_kontrahenta=") + id + u')';
    }
    return Dziadek(wezel);
}

void TFCZapisKontrahent::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Wszyscy"), -1, 0);
    auto r = Polaczenie().exec(QStringLiteral("select id_kontrahenta, nazwa_pelna from kontrahent "
                                              "where id_firmy = :firma order by nazwa_pelna, id_kontrahenta"),
                               QVariantMap{{QStringLiteral("firma"), AktualnaFirma.Id}});
    for (; !r.eof(); r.next())
        DodajWezel(grupa, r.value(1).toString(), r.value(0).toInt(), 0);
}

int TFCZapisKontrahent::WybierzWartosc(int biezacy, QString& opis)
{
    const int wybrany = Wybierz(*this, TypListyKontrahentow, biezacy);
    const int kod = wybrany != 0 ? wybrany : biezacy;
    if (auto nazwa = PierwszyTekst(QStringLiteral("select nazwa_pelna from kontrahent where ID_kontrahenta = :id"),
                                   {{QStringLiteral("id"), kod}}))
        opis = *nazwa;
    return kod;
}

// ---- TFCZapisKlasyfikacja ----

TFCZapisKlasyfikacja::TFCZapisKlasyfikacja(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Kategoria");
    IdKomponentu = 104;
    Rodzaj = WarunekWybor;
    TypObiektu = TypListyKategorii;
    MaMenu = true;
}

TFilterNode* TFCZapisKlasyfikacja::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    const bool ryczalt = AktualnaFirma.IdRodzaju == 3 && Wlasciciel
                         && Wlasciciel->NazwaKomponentu == QStringLiteral("FZapisKPVatB");
    wynik.Where = (ryczalt ? QStringLiteral("rv_v_zapis_ryczalt.id") : QStringLiteral("id"))
                  + QStringLiteral(" in (select id from rv_klasyfikacja_zapisu where id_klasyfikacji = ")
                  + wynik.Wartosc(wartosc) + u')';
    // Classifications nest: the walk goes on above the category's node.
    for (TFilterNode* n = wezel; n; n = n->Parent())
        if (n->Data() && n->Data()->JestGrupa())
            return n->Parent();
    return nullptr;
}

void TFCZapisKlasyfikacja::DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag)
{
    const int g = tag < 0 ? -tag : tag;
    try {
        const qx::db::StatementsMayFail mayFail;
        const QString nazwa = PierwszyTekst(QStringLiteral("select nazwa from RV_grupa_klasyfikacji where id = :g "
                                                           "and coalesce(aktywna,0) = 1"),
                                            {{QStringLiteral("g"), g}})
                                  .value_or(QString());
        grupa->Text = QStringLiteral("Kategoria ") + nazwa;
        grupa->Data()->Nazwa = grupa->Text;
        grupa->Data()->Wartosc = -g;
        grupa->Data()->Rodzaj = WezelGrupyZWartoscia;

        // The parent is looked for among the category's own nodes only; a
        // parent not read yet leaves the classification at the top level.
        const std::function<TFilterNode*(TFilterNode*, int)> znajdz = [&](TFilterNode* n, int kod) -> TFilterNode* {
            for (const auto& c : n->Children()) {
                if (c->Data() && c->Data()->Komponent == this && c->Data()->Wartosc == kod)
                    return c.get();
                if (TFilterNode* hit = znajdz(c.get(), kod))
                    return hit;
            }
            return nullptr;
        };
        auto r = Polaczenie().exec(QStringLiteral("select id, id_korzenia, nazwa from RV_klasyfikacja "
                                                  "where RV_klasyfikacja.id_grupy_klasyfikacji = :g order by id"),
                                   QVariantMap{{QStringLiteral("g"), g}});
        for (; !r.eof(); r.next()) {
            const int korzen = r.value(1).toInt();
            TFilterNode* rodzic = korzen == 0 ? grupa : znajdz(grupa, korzen);
            if (!rodzic)
                rodzic = okno.DrzewoFiltrow.Wszystkie();
            DodajWezel(rodzic, r.value(2).toString().trimmed(), r.value(0).toInt(), 0);
        }
    } catch (const std::exception&) {
        // A category half read stays as far as it was read.
    }
    const std::function<void(TFilterNode*)> rozwin = [&](TFilterNode* n) {
        n->Expanded = true;
        for (const auto& c : n->Children())
            rozwin(c.get());
    };
    rozwin(grupa);
}

void TFCZapisKlasyfikacja::WypelnijMenu(TFilterMenuSink& menu)
{
    auto r = Polaczenie().exec(QStringLiteral("select id, nazwa from RV_grupa_klasyfikacji "
                                              "where coalesce(aktywna,0) = 1 and id_firmy = :firma order by nazwa, id"),
                               QVariantMap{{QStringLiteral("firma"), AktualnaFirma.Id}});
    for (; !r.eof(); r.next())
        menu.DodajPozycjeFiltruAutomatycznego(r.value(1).toString().trimmed(), r.value(0).toInt());
}

int TFCZapisKlasyfikacja::WybierzWartosc(int biezacy, QString& opis)
{
    if (!Wlasciciel || !Wlasciciel->WybierzRekord)
        return biezacy;
    TListaParametrow::Dodaj(QStringLiteral("TylkoAktywne"), 1);
    const int kod = Wlasciciel->WybierzRekord(TypListyKategorii, biezacy);
    if (kod == 0) {
        opis.clear();
    } else if (kod < 0) {
        if (auto nazwa = PierwszyTekst(QStringLiteral("select RV_grupa_klasyfikacji.nazwa from RV_grupa_klasyfikacji "
                                                      "where RV_grupa_klasyfikacji.id = :g"),
                                       {{QStringLiteral("g"), -kod}}))
            opis = *nazwa;
    } else {
        auto r = Polaczenie().exec(
            QStringLiteral("select RV_grupa_klasyfikacji.nazwa, RV_klasyfikacja.nazwa from RV_klasyfikacja, "
                           "RV_grupa_klasyfikacji where RV_klasyfikacja.ID = :id and RV_grupa_klasyfikacji.id = "
                           "RV_klasyfikacja.id_grupy_klasyfikacji and coalesce(RV_grupa_klasyfikacji.AKTYWNA,0) = 1"),
            QVariantMap{{QStringLiteral("id"), kod}});
        if (!r.eof())
            opis = r.value(0).toString().trimmed() + QStringLiteral(": ") + r.value(1).toString().trimmed();
    }
    return kod;
}

// ---- TFCZapisKwota, TFCZapisOpis ----

TFCZapisKwota::TFCZapisKwota(TFilterHost* wlasciciel)
    : TFCKwota(wlasciciel, QStringLiteral("kwota_zapisu"), QStringLiteral("Kwota zapisu"), 106)
{
}

int TFCZapisOpis::WybierzWartosc(int biezacy, QString& opis)
{
    const int wybrany = Wybierz(*this, TypListyZdarzen, biezacy);
    if (wybrany == 0)
        return biezacy;
    if (auto tekst = PierwszyTekst(QStringLiteral("select Opis from RV_zdarzenie_gospodarcze where ID = :id"),
                                   {{QStringLiteral("id"), wybrany}}))
        opis = *tekst;
    return wybrany;
}

} // namespace qx
