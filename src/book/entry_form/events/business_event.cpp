// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/events/business_event.h"
#include "book/entry_form/entry_form_state.h"
#include "core/common/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "vat/rates.h"

namespace qx::book {

namespace zdarzenie_zapisu {

int liczba(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QString bezProcentu(const QString& s)
{
    return QString(s).remove(u'%').trimmed();
}

// The rate item whose label without "%" reads as the event's; -1 none.
int indeksStawki(const QStringList& lista, const QString& stawka)
{
    const QString szukana = bezProcentu(stawka);
    if (szukana.isEmpty())
        return -1;
    for (int i = 0; i < lista.size(); ++i)
        if (bezProcentu(lista[i]).compare(szukana, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Category markers and classifications of active groups only.
const QString kAktywne = QStringLiteral(
    " AND (ID_KLASYFIKACJI < 0 OR ID_KLASYFIKACJI IN (SELECT k.ID FROM RV_KLASYFIKACJA k"
    " JOIN RV_GRUPA_KLASYFIKACJI g ON g.ID = k.ID_GRUPY_KLASYFIKACJI WHERE g.AKTYWNA = 1))");

} // namespace zdarzenie_zapisu


QChar RodzajKontrahentaZdarzenia(const QString& typ)
{
    if (typ.isEmpty())
        return u'K';
    const QChar l = typ.at(0).toUpper();
    return l == u'K' || l == u'P' ? l : QChar(u'W');
}

QList<int> KlasyfikacjeDoSkopiowania(qx::db::Connection& c, bool zeZdarzenia, int idZrodla)
{
    QList<int> lista;
    if (idZrodla <= 0)
        return lista;
    const QString tabela = zeZdarzenia ? QStringLiteral("RV_KLASYFIKACJA_ZDARZENIA")
                                       : QStringLiteral("RV_KLASYFIKACJA_ZAPISU");
    auto r = c.exec(QStringLiteral("SELECT ID_KLASYFIKACJI FROM ") + tabela + QStringLiteral(" WHERE ID = ?") + zdarzenie_zapisu::kAktywne
                        + QStringLiteral(" ORDER BY ID_KLASYFIKACJI"),
                    qx::db::Params(QVariantList{idZrodla}));
    for (; !r.eof(); r.next())
        lista << r.value(0).toInt();
    return lista;
}

void KopiujKlasyfikacjeDoZapisu(qx::db::Connection& c, int idZapisu, bool zeZdarzenia, int idZrodla)
{
    if (idZapisu <= 0)
        throw std::invalid_argument("KopiujKlasyfikacjeDoZapisu: the entry needs its id");
    if (zeZdarzenia)
        c.exec(QStringLiteral("DELETE FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = ?"),
               qx::db::Params(QVariantList{idZapisu}));
    const QString tabela = zeZdarzenia ? QStringLiteral("RV_KLASYFIKACJA_ZDARZENIA")
                                       : QStringLiteral("RV_KLASYFIKACJA_ZAPISU");
    // One statement for the whole batch.
    c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) SELECT ?, ID_KLASYFIKACJI FROM ")
               + tabela + QStringLiteral(" WHERE ID = ?") + zdarzenie_zapisu::kAktywne,
           qx::db::Params(QVariantList{idZapisu, idZrodla}));
}

void PrzypiszKlasyfikacje(qx::db::Connection& c, FormularzZapisu& f, bool zeZdarzenia, int idZrodla)
{
    if (!f.Nowy && f.Wczytany.IdZapisu > 0) {
        KopiujKlasyfikacjeDoZapisu(c, f.Wczytany.IdZapisu, zeZdarzenia, idZrodla);
        return;
    }
    const QList<int> nowe = KlasyfikacjeDoSkopiowania(c, zeZdarzenia, idZrodla);
    if (zeZdarzenia)
        f.KlasyfikacjeNowego.clear();
    for (int k : nowe)
        if (!f.KlasyfikacjeNowego.contains(k))
            f.KlasyfikacjeNowego << k;
}

QString TekstStawkiZdarzeniaNieaktywnej()
{
    return QStringLiteral("Wybrane zdarzenie gospodarcze dotyczy stawki VAT, która nie jest w tej firmie aktywna");
}

QString TekstStawkiZdarzeniaKontrahentaNieaktywnej()
{
    return QStringLiteral(
        "Domyślne zdarzenie gospodarcze tego kontrahenta zawiera stawkę VAT, która nie jest w tej firmie aktywna");
}

void ZastosujZdarzenie(FormularzZapisu& f, const ZdarzenieGospodarcze& z, bool zKontrahenta,
                       bool* kontrahentZeZdarzenia)
{
    KwotyZapisu& k = *f.Kwoty;
    if (kontrahentZeZdarzenia)
        *kontrahentZeZdarzenia = false;
    // The amounts typed by the user, and the rate they were typed with, stay.
    const bool kwotyWpisane = k.KwotyZmienione;
    k.CStawkaVATDropDown();
    f.IdZdarzenia = int(z.Id);
    f.Opis = UtnijTekst(z.Opis.trimmed(), 60);
    const auto wybierzStawke = [&] {
        if (kwotyWpisane)
            return;
        k.IndeksStawki = zdarzenie_zapisu::indeksStawki(k.ListaStawek, z.StawkaVAT);
        k.CStawkaVATChange(true);
    };
    wybierzStawke();

    if (f.KolumnaDostepna) {
        const int indeks = UstawKolumne(f.Ustawienia, f.Uklad, z.Kolumna);
        if (indeks >= 0)
            f.CKolumnaChange(indeks);
    }
    const int odliczenie = qBound(0, z.OdliczenieVAT, int(PozycjeOdliczeniaVAT.size()) - 1);
    if (f.Nowy) {
        // NULL is the domestic type of the side, which UstawTypVAT gives for 0.
        if (f.TypVATDostepny && z.TypVAT.value_or(1) >= 1) {
            const int indeks = UstawTypVAT(f.TypyVAT.Pozycje, z.TypVAT.value_or(0), k.Kierunek);
            if (indeks >= 0)
                f.CTypVATChange(indeks);
        }
        f.UstawKorekte(z.Korekta == 1);
        f.COdliczenieVATChange(odliczenie);
    }
    if (z.TypVAT && *z.TypVAT < 1) {
        f.CTypVATChange(0);
    } else {
        // The rate list follows the column's side: the event's rate anew.
        wybierzStawke();
        f.UstawKorekte(z.Korekta == 1);
        f.COdliczenieVATChange(odliczenie);
        if (z.NettoBrutto == 0 || z.NettoBrutto == 1)
            k.WybierzNettoBrutto(z.NettoBrutto == 1);
    }
    // The counterparty before the settlement flag: the firm's rule that
    // follows a new counterparty must not undo the event's flag.
    if (!zKontrahenta && f.IdKontrahenta == 0 && z.IdKontrahenta.value_or(0) != 0) {
        f.UstawRodzajKontrahenta(RodzajKontrahentaZdarzenia(z.TypKontrahenta));
        f.UstawKontrahenta(*z.IdKontrahenta);
        f.KontrahentNip.clear();
        f.KontrahentNazwa.clear();
        f.KontrahentAdres.clear();
        if (kontrahentZeZdarzenia)
            *kontrahentZeZdarzenia = true;
    }
    f.CNie_RozliczajClick(z.NieRozliczaj, false);
    f.WpiszTermin(z.Termin);
}

WynikZdarzenia ZastosujZdarzenieGospodarcze(qx::db::Connection& c, FormularzZapisu& f, int idZdarzenia,
                                            bool zKontrahenta)
{
    WynikZdarzenia w;
    if (idZdarzenia == 0)
        return w;
    if (!qx::vat::StawkiVAT.CzyStawkaZdarzeniaAktywna(c, idZdarzenia, f.Firma.Id)) {
        w.Odmowa = TekstStawkiZdarzeniaNieaktywnej();
        return w;
    }
    // A template deleted meanwhile applies as an empty one.
    ZdarzenieGospodarcze z = WczytajZdarzenie(c, idZdarzenia).value_or(ZdarzenieGospodarcze{});
    z.Id = idZdarzenia;
    ZastosujZdarzenie(f, z, zKontrahenta, &w.KontrahentZeZdarzenia);
    PrzypiszKlasyfikacje(c, f, true, idZdarzenia);
    return w;
}

DomyslneZdarzenieKontrahenta OcenDomyslneZdarzenie(qx::db::Connection& c, const FormularzZapisu& f,
                                                   int idZdarzenia, bool grupaWidoczna, bool zWyboru)
{
    DomyslneZdarzenieKontrahenta d;
    if (idZdarzenia == 0 || !grupaWidoczna || !f.Opis.isEmpty())
        return d;
    if (!qx::vat::StawkiVAT.CzyStawkaZdarzeniaAktywna(c, idZdarzenia, f.Firma.Id)) {
        d.Odmowa = zWyboru ? TekstStawkiZdarzeniaKontrahentaNieaktywnej() : TekstStawkiZdarzeniaNieaktywnej();
        return d;
    }
    d.IdZdarzenia = idZdarzenia;
    return d;
}

} // namespace qx::book
