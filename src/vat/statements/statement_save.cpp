// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/connection.h"
#include "core/common/text_helpers.h"
#include "vat/statements/statement.h"
#include <optional>
#include <stdexcept>

namespace qx::vat {

namespace {

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}
QVariant kwota(Currency c)
{
    return QVariant(qlonglong(c.raw()));
}
// Only an amount that is not 0 is written; the rest stays NULL.
QVariant kwotaNiezerowa(Currency c)
{
    return c != Currency() ? kwota(c) : QVariant(QMetaType(QMetaType::LongLong));
}
QVariant brak()
{
    return QVariant(QMetaType(QMetaType::Int));
}
QVariant tekst(const QString& t)
{
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

// RV_NrKsiegowaniaPobierz for the register: the book and register numbers,
// nullopt when it gives no row.
std::optional<std::pair<int, int>> numery(qx::db::Connection& c, const ZestawienieDoZapisu& z, int idRejestru)
{
    auto n = c.exec(QStringLiteral("exec RV_NrKsiegowaniaPobierz ?, ?, ?, ?, ?, ?, ?"),
                    qx::db::Params(QVariantList{z.IdFirmy, idRejestru, 0, data(z.DataKsiegowania),
                                                data(z.DataNaliczenia), data(z.DataKsiegowania), data(QDate())}));
    if (n.eof())
        return std::nullopt;
    return std::make_pair(n.value(0).toInt(), n.value(1).toInt());
}

} // namespace

KolumnyWiersza WartosciZestawienia(const ZestawienieDoZapisu& z, const SumyZestawienia& s,
                                   const std::array<Currency, 6>& rodzaje, bool wstawianie)
{
    KolumnyWiersza k;
    const auto dodaj = [&k](const char* nazwa, QVariant v) { k.append({QString::fromLatin1(nazwa), std::move(v)}); };
    if (wstawianie)
        dodaj("ID", z.Id);
    dodaj("ID_KONTRAHENTA", 0);
    dodaj("Typ_Kontrahenta", QStringLiteral("K"));
    dodaj("ID_FIRMY", z.WBuforze() ? -z.IdFirmy : z.IdFirmy);
    dodaj("OPIS_ZDARZENIA", tekst(z.Opis));
    dodaj("ID_REJESTRU_VAT", z.IdRejestru);
    dodaj("DATA_ZAPISU", data(z.DataKsiegowania));
    dodaj("DATA_ODBIORU_FAKTURY", data(z.DataOtrzymania));
    dodaj("DATA_NALICZENIA_VAT", data(z.DataNaliczenia));
    dodaj("DATA_WYSTAWIENIA_FAKTURY", data(z.DataWystawienia));
    dodaj("NR_DOKUMENTU", tekst(z.Numer));
    dodaj("MIESIAC_ODLICZENIA_VAT",
          data(z.MiesiacOdliczenia.isValid() ? QDate(z.MiesiacOdliczenia.year(), z.MiesiacOdliczenia.month(), 1)
                                             : QDate()));

    // The book columns: a book firm's column with the book amount, any
    // other firm's non-zero income kinds in kind order, pair by pair.
    std::array<QVariant, 6> kolumny;
    std::array<QVariant, 6> wartosci;
    kolumny.fill(brak());
    wartosci.fill(QVariant(QMetaType(QMetaType::LongLong)));
    if (z.Ksiega) {
        kolumny[0] = z.IndeksKolumny == 1 ? 10 : 7;
        wartosci[0] = kwotaNiezerowa(z.Kwota);
    } else {
        size_t para = 0;
        for (int rodzaj = 0; rodzaj < 6; ++rodzaj)
            if (rodzaje[size_t(rodzaj)] != Currency()) {
                kolumny[para] = rodzaj + 1;
                wartosci[para] = kwota(rodzaje[size_t(rodzaj)]);
                ++para;
            }
    }
    dodaj("KOLUMNA", kolumny[0]);
    dodaj("NR_ZAPISU_KSIEGI", z.NrWKsiedze);
    dodaj("NR_ZAPISU_REJESTRU", z.NrWRejestrze);
    dodaj("KOD_STAWKI", UstalKodStawki(s));
    dodaj("WARTOSC_NETTO", kwota(s.NettoRazem));
    dodaj("WARTOSC_VAT", kwota(s.VatRazem));
    dodaj("Przeliczaj", 1);
    dodaj("KWOTA_ZAPISU", kwota(z.Kwota));
    dodaj("KOREKTA", z.Korekta ? 1 : 0);
    dodaj("ODLICZENIE_VAT", 0);
    dodaj("bez_odliczenia_typ", 0);
    dodaj("NETTOBRUTTO", (z.Brutto ? 1 : 0) + (z.Pobieraj ? 2 : 0));
    dodaj("UWAGI", tekst(z.Uwagi));
    dodaj("Kontrahent_Nip", QStringLiteral(""));
    dodaj("Kontrahent_Nazwa", QStringLiteral("Zestawienie faktur sprzedaży"));
    dodaj("Kontrahent_Adres", QStringLiteral(""));
    dodaj("ID_Samochodu", 0);
    dodaj("Bez_VAT", 0);
    dodaj("Zakup_Paliwa", 0);
    dodaj("Tax_Free", 0);
    dodaj("Data_Uzyskania_Przychodu", data(z.DataKsiegowania));
    dodaj("Kierunek", 1);
    dodaj("Wartosc", kwota(s.BruttoRazem));
    dodaj("Pozostalo", 0);
    dodaj("MP", z.MP ? 1 : 0);
    for (int i = 0; i < LiczbaStawekZestawienia; ++i) {
        const QString kod = QString::fromLatin1(KodyStawekZestawienia()[size_t(i)]);
        k.append({u'n' + kod, kwotaNiezerowa(s.Netto[size_t(i)])});
        k.append({u'v' + kod, kwotaNiezerowa(s.Vat[size_t(i)])});
    }
    dodaj("n0", kwotaNiezerowa(s.N0));
    dodaj("nzw", kwotaNiezerowa(s.NZW));
    dodaj("nnp", kwotaNiezerowa(s.NNP));
    dodaj("n0e", QVariant(QMetaType(QMetaType::LongLong)));
    dodaj("data_platnosci", data(z.DataPlatnosci));
    dodaj("nie_rozliczaj", z.NieRozliczaj ? 1 : 0);
    dodaj("wartosc_kolumny1", wartosci[0]);
    for (int i = 1; i < 6; ++i) {
        k.append({QStringLiteral("kolumna%1").arg(i + 1), kolumny[size_t(i)]});
        k.append({QStringLiteral("wartosc_kolumny%1").arg(i + 1), wartosci[size_t(i)]});
    }
    dodaj("typ_vat", 1);
    dodaj("trojstronna", 0);
    dodaj("zest_sprzed", 1);
    dodaj("zaplacono", 0);
    return k;
}

WynikZapisuZestawienia ZapiszZestawienie(qx::db::Connection& c, const ZestawienieDoZapisu& z)
{
    if (z.IdFirmy <= 0)
        throw std::invalid_argument("the statement's firm must be positive");
    if (z.Id <= 0)
        throw std::invalid_argument("the statement needs its id");
    const bool nowy = z.Tryb == 1;
    qx::db::Transaction transakcja(c);

    ZestawienieDoZapisu w = z;
    if (nowy) {
        // The buffer takes its numbers too.
        if (const auto n = numery(c, z, z.IdRejestru)) {
            w.NrWKsiedze = n->first;
            w.NrWRejestrze = n->second;
        }
    } else if (z.IdRejestru != z.IdRejestruWczytany) {
        // A new register renumbers the register only; the book number stays.
        if (const auto n = numery(c, z, z.IdRejestru))
            w.NrWRejestrze = n->second;
    }
    if (z.NrRecznie >= 0 && (!nowy || z.NrRecznie > 0))
        w.NrWKsiedze = z.NrRecznie;

    const SumyZestawienia s = ZsumujFaktury(c, z.Id);
    const std::array<Currency, 6> rodzaje = z.Ksiega ? std::array<Currency, 6>{} : ZsumujRodzajePrzychodu(c, z.Id);
    const KolumnyWiersza k = WartosciZestawienia(w, s, rodzaje, nowy);
    if (nowy)
        WstawWierszZapisu(c, k);
    else
        ZmienWierszZapisu(c, k, z.Id);

    RozliczenieZapisu r;
    r.Nowy = nowy;
    r.Termin = z.Termin;
    r.NieRozliczaj = z.NieRozliczaj;
    r.Decyzja = z.DecyzjaRozliczenia;
    RozliczZapis(c, z.Id, r);

    if (z.Historia)
        // As the history stores every save: an edit as kind 0.
        c.exec(QStringLiteral("exec RV_UpdateHistory ?, ?, ?, ?, ?, ?, ?, ?"),
               qx::db::Params(QVariantList{102, nowy ? 1 : 0, z.Id, UtnijTekst(z.Numer, 50), z.IdFirmy, z.DoBufora ? -1 : 1,
                                           z.NazwaFirmy, QVariant(QMetaType(QMetaType::QByteArray))}));
    if (z.QX_TEST_PrzedZatwierdzeniem)
        z.QX_TEST_PrzedZatwierdzeniem();
    transakcja.commit();

    WynikZapisuZestawienia wynik;
    wynik.IdFirmy = z.WBuforze() ? -z.IdFirmy : z.IdFirmy;
    wynik.NrWKsiedze = w.NrWKsiedze;
    wynik.NrWRejestrze = w.NrWRejestrze;
    return wynik;
}

} // namespace qx::vat
