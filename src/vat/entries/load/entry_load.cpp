// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/load.h"
#include "core/lookups/firm_lookups.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "vat/entries/positions.h"
#include "vat/entry_settlements.h"
#include "vat/rates.h"
#include "vat/vat_types.h"
#include <stdexcept>

namespace qx::vat {
namespace entry_load {

// The stored row's values; a column the row lacks reads as NULL.
class Wiersz {
public:
    explicit Wiersz(const qx::db::Result& r) : r_(r) {}
    QVariant v(const char* kolumna) const
    {
        const int i = r_.indexOf(QString::fromLatin1(kolumna));
        return i < 0 ? QVariant() : r_.value(i);
    }
    int i(const char* kolumna) const { return v(kolumna).toInt(); }
    bool b(const char* kolumna) const { return v(kolumna).toInt() != 0; }
    QString t(const char* kolumna) const { return v(kolumna).toString(); }
    Currency k(const char* kolumna) const { return Currency::fromStored(v(kolumna)); }
    // NULL and the zero day both read as no date.
    QDate d(const char* kolumna) const
    {
        const QVariant x = v(kolumna);
        if (x.isNull())
            return {};
        const QDate data = x.typeId() == QMetaType::QDate ? x.toDate()
                                                          : QDate::fromString(x.toString().left(10), Qt::ISODate);
        return data.isValid() && data > QDate(1900, 1, 1) ? data : QDate();
    }
    std::optional<Currency> kolumnaKwoty(const QString& nazwa) const
    {
        const int i = r_.indexOf(nazwa);
        if (i < 0 || r_.value(i).isNull())
            return std::nullopt;
        return Currency::fromStored(r_.value(i));
    }

private:
    const qx::db::Result& r_;
};

QDate pierwszyDzien(const QDate& d)
{
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

// The parent link of a VAT position; a new parent gives the types of a
// position (or of the register again), its counterparty and its number.
void ustawDokumentNadrzedny(FormularzZapisuRejestru& m, PolaZapisuRejestru& pola, const ParametryFormularzaRejestru& p,
                            int id)
{
    const TPoUstawieniuNadrzednego w =
        UstawDokumentNadrzedny(m, id, TDaneNadrzednego{p.IDKontrahentaZKsiegi, p.NumerDowoduKsiegowego}, pola.NrDowodu);
    if (!w.Zmieniono)
        return;
    m.TypyVAT.clear();
    if (w.IdKontrahenta)
        m.IdKontrahenta = *w.IdKontrahenta;
    if (w.NrDokumentu)
        pola.NrDowodu = *w.NrDokumentu;
}

// The record's document number and counterparty texts, which the model
// does not keep.
void tekstyDomyslne(PolaZapisuRejestru& pola, const WartosciDomyslneZapisu& d)
{
    pola.NrDowodu = d.NrDokumentu;
    pola.KontrahentNip = d.KontrahentNip;
    pola.KontrahentNazwa = d.KontrahentNazwa;
    pola.KontrahentAdres = d.KontrahentAdres;
}

// The rate of a copied template without a code: its first net column that
// holds a value, 23 % when none does.
QString stawkaZKolumn(const Wiersz& w)
{
    static const char* const kolumny[][2] = {{"N23", "23"}, {"N22", "22"}, {"N12", "12"}, {"N8", "8"},
                                             {"N7", "7"},   {"N5", "5"},   {"N5N", "5n"}, {"N4", "4"},
                                             {"N3", "3"},   {"N0", "0"},   {"NZW", "ZW"}, {"NNP", "NP"}};
    for (const auto& k : kolumny)
        if (!w.v(k[0]).isNull())
            return StawkiVAT.OpisStawki(StawkiVAT.IdStawki(QString::fromLatin1(k[1]), true));
    return QStringLiteral("23 %");
}

// The code of the row names a rate by its label without "%"; the stored
// code "5n" names the 5 % line.
QString opisStawkiKodu(const QString& kod)
{
    for (const auto& s : StawkiVAT.Stawki())
        if (s->Kod.compare(kod, Qt::CaseInsensitive) == 0)
            return s->Opis;
    return kod;
}

void kwotyEdytowanego(FormularzZapisuRejestru& m, const Wiersz& w)
{
    const QString kod = w.t("KOD_STAWKI").trimmed();
    if (kod.toUpper() == QLatin1String("0E")) {
        m.Pole(11)->Wartosc = w.k("WARTOSC_NETTO");
    } else if (kod != QLatin1String("*") && !kod.isEmpty()) {
        const QString opis = opisStawkiKodu(kod);
        m.BlokadaZmianVAT = true;
        m.Glowna.Etykieta = QString::number(StawkiVAT.WartoscStawki(opis, true));
        StawkiVAT.UstawKwotyStawki(opis, w.k("WARTOSC_NETTO"), w.k("WARTOSC_VAT"));
        StawkiVAT.UstawWidocznoscLinii(m.DataOdniesienia(), m.Kierunek, m.Korekta);
        m.ListaStawek = StawkiVAT.OpisyDoWyboru(true);
        m.IndeksStawki = IndeksStawkiWLiscie(m.ListaStawek, opis);
        m.Glowna.UstawNettoVAT(w.k("WARTOSC_VAT"), w.k("WARTOSC_NETTO"));
        m.BlokadaZmianVAT = false;
        m.StawkaWidoczna = true;
        m.IndeksStawki = IndeksStawkiWLiscie(m.ListaStawek, opis);
        m.CStawkaVATChange(true);
    } else {
        m.StawkaWidoczna = false;
        m.WczytajKwotyStawek([&w](const QString& kolumna) { return w.kolumnaKwoty(kolumna); });
        m.EValue0Change();
    }
    m.PrzeliczSumyVAT();
}

void stawkaKopii(FormularzZapisuRejestru& m, const Wiersz& w)
{
    m.WyzerujLinieStawek();
    m.Glowna.Wyzeruj();
    m.Pole(11)->Wartosc = Currency();
    m.StawkaWidoczna = true;
    const QString kod = w.t("KOD_STAWKI").trimmed();
    const QString opis = kod != QLatin1String("*") && !kod.isEmpty() ? opisStawkiKodu(kod) : stawkaZKolumn(w);
    m.IndeksStawki = IndeksStawkiWLiscie(m.ListaStawek, opis);
    m.CStawkaVATChange(true);
    m.PrzeliczSumyVAT();
}

bool kontrahentUE(qx::db::Connection& c, int id, bool dotad)
{
    // An unknown contractor or a failed read keeps the frame's flag.
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT KONTRAHENTUE FROM KONTRAHENT WHERE ID_KONTRAHENTA = ?"),
                        qx::db::Params(QVariantList{id}));
        return r.eof() ? dotad : r.value(0).toInt() != 0;
    } catch (const qx::db::DbError&) {
        return dotad;
    }
}

} // namespace entry_load

KontekstWczytaniaRejestru KontekstWczytaniaRejestruBiezacy()
{
    KontekstWczytaniaRejestru k;
    k.IdFirmy = AktualnaFirma.Id;
    k.DataRobocza = AktualnyMiesiac;
    k.NumerujRecznie = OpcjeIni.NumerujRecznie;
    k.KorelacjaDatWZapisie = OpcjeIni.KorelacjaDatWZapisie;
    k.DodanieKopiujeDaty = OpcjeIni.DodanieKopiujeDaty;
    k.NieUzywajMarzy = OpcjeProgramu.NieUzywajMarzy != 0;
    k.RodzajEwidencji = RodzajEwidencji(AktualnaFirma.Id, AktualnyRok);
    return k;
}

void WczytajZapisRejestru(qx::db::Connection& c, TrybWczytaniaRejestru tryb, const qx::db::Result* wiersz,
                          int idZapisu, const TRejestrBiezacy& rejestr, const ParametryFormularzaRejestru& p,
                          const KontekstWczytaniaRejestru& k, FormularzZapisuRejestru& m, PolaZapisuRejestru& pola)
{
    using entry_load::pierwszyDzien;
    const bool zWiersza = tryb != TrybWczytaniaRejestru::Nowy;
    if (zWiersza && (!wiersz || wiersz->eof()))
        throw std::invalid_argument("WczytajZapisRejestru: a copy or an edit needs its row");
    const bool edycja = tryb == TrybWczytaniaRejestru::Edycja;
    const bool kopia = tryb == TrybWczytaniaRejestru::Kopia;
    const bool zKsiegi = p.OperacjaZPoziomuKsiegi;
    const qx::db::Result pusty;
    const entry_load::Wiersz w(zWiersza ? *wiersz : pusty);

    pola = PolaZapisuRejestru{};
    pola.IdZapisu = idZapisu;

    // The dates come first: the register's rules read the issue date.
    m.OperacjaZPoziomuKsiegi = zKsiegi;
    m.IdFirmyZapisu = edycja ? w.i("ID_FIRMY") : 0;
    m.DataWystawienia = m.DataWystawienia2 = m.DataZapisu = m.DataOtrzymania = m.DataPlatnosci = k.DataRobocza;
    if (zKsiegi) {
        m.DataWystawienia = m.DataWystawienia2 = p.DataWystawieniaDoPodrzednych;
        m.DataOtrzymania = p.DataOtrzymaniaDoPodrzednych;
        m.DataZapisu = p.DataSprzedazyDoPodrzednych;
    }
    m.DataNaliczenia = k.DataRobocza;
    if (edycja && !zKsiegi)
        m.DataWystawienia = w.d("DATA_WYSTAWIENIA_FAKTURY");
    m.Przygotuj(rejestr, p.NazwaRejestru, edycja ? 2 : 1, kopia);

    // Common start.
    m.PoPrzygotowaniu = false;
    m.ZapisDoBufora = false;
    m.KwotaRozrachunku = Currency();
    pola.MarzaWidoczna = !k.NieUzywajMarzy;
    m.RodzajOperacjiSTPowiazanego = p.RodzajOperacjiSTPowiazanego;
    m.IDOperacjiSTPowiazanego = p.IDOperacjiSTPowiazanego;
    m.IDSTPowiazanego = p.IDSTPowiazanego;
    if (zKsiegi) {
        m.IdPierwotnego = p.IdDokumentuPierwotnego;
        m.Fiskalny = p.FiskalnyDoPodrzednych;
        m.Korekta = p.KorygujacyDoPodrzednych;
        m.NumerPierwotnego = p.NumerPierwotnegoDoPodrzednych;
        m.FakturaMP = p.FakturaMPDoPodrzednych;
        m.Marza = p.MarzaDoPodrzednych;
        m.IdKontrahenta = p.IDKontrahentaZKsiegi;
    } else {
        m.FakturaMP = false;
    }
    pola.NrWRejestrzeWidoczny = k.NumerujRecznie;
    const bool reczne = k.KorelacjaDatWZapisie && edycja;
    m.RecznaWystawienia = m.RecznaOtrzymania = m.RecznaNaliczenia = reczne;
    m.UstawWariantStawki5(StawkaSzescProcent(m.DataWystawienia));
    m.SynchronizujLinieVAT = true;
    m.BlokadaZmianVAT = false;
    m.KwotyZmienione = false;
    if (!zKsiegi)
        m.IdKontrahenta = 0;
    m.TypKontrahenta = u'K';
    m.WyzerujLinieStawek();
    m.Glowna.Wyzeruj();
    m.Pole(11)->Dostepne = true;
    m.TaxFreeDostepny = false;
    m.IndeksStawki = -1;
    m.StawkaWidoczna = true;
    m.IndeksOdliczenia = 0;
    m.Linia(7)->UstawDostepnosc(true, true);
    m.ZaawansowaneWidoczne = p.PokazZaawansowane;
    m.NieSprawdzajDubli = p.NieSprawdzajDubli;
    m.ZaawansowaneDostepne = false;

    if (!edycja) {
        m.DataZapisuDostepna = true;
        m.TaxFree = m.Art28Art100 = m.Uslugi = false;
        m.NieRozliczaj = true;
        if (!zKsiegi)
            m.Korekta = false;
        m.NaliczenieOkreslone = true;
        m.FormatNaliczenia.clear();
        m.EDataOtrzymaniaChange(false);
        pola.MiesiacOdliczenia = pierwszyDzien(m.DataOtrzymania);
        m.IndeksTypu = m.TypyVAT.isEmpty() ? -1 : 0;
        if (!kopia && p.Defaults) {
            WczytajWartosciDomyslne(m, *p.Defaults, k.RodzajEwidencji);
            entry_load::tekstyDomyslne(pola, *p.Defaults);
        }
        entry_load::ustawDokumentNadrzedny(m, pola, p, p.IdDokumentuNadrzednego);
        m.IdRejestruPozycji = 0;
        m.WypelnijTypyVAT();
        WypelnijKwotyDoNadrzednego(m);
        if (m.PozycjaVAT())
            m.CTypVATChange();
        m.IdVat150 = 0;
    }

    if (zWiersza) {
        m.DataZapisuDostepna = true;
        if (edycja) {
            entry_load::ustawDokumentNadrzedny(m, pola, p, w.i("IDDOKUMENTUNADRZEDNEGO"));
            m.WypelnijTypyVAT();
            m.KwotyZmienione = true;
        }
        m.NieRozliczaj = w.b("NIE_ROZLICZAJ");
        m.IdSamochodu = w.i("ID_SAMOCHODU");
        m.RodzajKwotyRozrach = w.v("RODZAJKWOTYROZRACH").isNull() ? KwotaNetto : w.i("RODZAJKWOTYROZRACH");
        m.KwotaRozrachunku = w.k("WARTOSC");
        m.RozliczanieUstalone = true;
        m.IdVat150 = w.i("IDVAT150");
        pola.NieDotyczyVAT150 = w.b("NIEDOTYCZYVAT150");
        if (kopia) {
            pola.NrWRejestrze = 0;
        } else {
            m.SprzedazBrutto = rejestr.Marza ? w.k("MARZASPRZEDAZ") : Currency();
            m.ZakupBrutto = rejestr.Marza ? w.k("MARZAZAKUP") : Currency();
            pola.NrWRejestrze = w.i("NR_ZAPISU_REJESTRU");
            pola.Kolumna = w.i("KOLUMNA");
            if (pola.Kolumna != 0)
                m.DataZapisuDostepna = false;
            pola.IdZapisu = w.i("ID");
        }
        pola.IdRejestruWczytany = edycja ? w.i("ID_REJESTRU_VAT") : 0;
        if (edycja || k.DodanieKopiujeDaty) {
            if (!zKsiegi) {
                m.DataZapisu = w.d("DATA_ZAPISU");
                m.DataWystawienia = m.DataWystawienia2 = w.d("DATA_WYSTAWIENIA_FAKTURY");
                m.FakturaMP = w.b("MP");
            }
            const QDate naliczenie = w.d("DATA_NALICZENIA_VAT");
            if (naliczenie.isValid()) {
                m.DataNaliczenia = naliczenie;
                if (naliczenie != m.DataWystawienia)
                    m.RecznaNaliczenia = true;
            } else {
                m.DataNaliczenia = m.DataWystawienia;
            }
            // Before 2014 the tax point is always written: the box is
            // hidden and checked.
            m.NaliczenieOkreslone = m.DataWystawienia < QDate(2014, 1, 1) || naliczenie.isValid();
            m.FormatNaliczenia = m.NaliczenieOkreslone ? QString() : QStringLiteral("nie określono");
            const QDate platnosc = w.d("DATA_PLATNOSCI");
            if (platnosc.isValid())
                m.DataPlatnosci = platnosc;
            m.WpiszDatePlatnosci(m.DataPlatnosci);
            if (!zKsiegi) {
                m.DataOtrzymania = w.d("DATA_ODBIORU_FAKTURY");
                m.EDataOtrzymaniaChange(false);
            }
            m.MiesiacOdniesienia = w.d("DATA_ODBIORU_FAKTURY");
            pola.MiesiacOdliczenia = pierwszyDzien(w.d("MIESIAC_ODLICZENIA_VAT"));
            pola.MiesiacOkreslony = pola.MiesiacOdliczenia.isValid();
        }
        if (kopia) {
            pola.IdWzoru = w.i("ID");
            m.IdVat150 = 0;
        }
        m.UstawTypVAT(w.i("TYP_VAT"));
        m.Trojstronna = w.b("TROJSTRONNA");
        m.TaxFree = w.i("TAX_FREE") == 1;
        m.Art28Art100 = w.b("ART28ART100");
        m.Uslugi = w.b("USLUGI");
        if (!zKsiegi) {
            m.Korekta = w.b("KOREKTA");
            m.IdPierwotnego = w.i("ID_PIERWOTNEGO");
            m.Fiskalny = w.b("FISKALNY");
            m.NumerPierwotnego = w.t("NR_DOKUMENTU_PIERWOTNEGO").trimmed();
        }
        pola.NrDowodu = w.t("NR_DOKUMENTU").trimmed();
        pola.Uwagi = w.t("UWAGI");
        pola.OpisUslugi = w.t("OPISUSLUGI");
        m.IdRejestruPozycji = m.PozycjaVAT() ? w.i("ID_REJESTRU_VAT") : 0;
        WypelnijKwotyDoNadrzednego(m);
        m.RodzajKwotyDoNadrzednego = w.v("RODZAJKWOTYDONADRZEDNEGO").isNull() ? NadrzednyBrak
                                                                               : w.i("RODZAJKWOTYDONADRZEDNEGO");
        m.KwotaDoNadrzednego = w.k("KWOTADONADRZEDNEGO");
        m.UstawOdliczenieVATZSumy(w.i("ODLICZENIE_VAT") + w.i("BEZ_ODLICZENIA_TYP"));
        if (!zKsiegi) {
            m.IdKontrahenta = w.i("ID_KONTRAHENTA");
            const QString typ = w.t("TYP_KONTRAHENTA").trimmed();
            m.TypKontrahenta = typ.isEmpty() ? QChar(u'K') : typ.at(0);
            pola.KontrahentNip = w.t("KONTRAHENT_NIP").trimmed();
            pola.KontrahentNazwa = w.t("KONTRAHENT_NAZWA");
            pola.KontrahentAdres = w.t("KONTRAHENT_ADRES");
        }
    }

    // Common end.
    m.DataZapisuWidoczna = m.Kierunek == 1;
    if (!zKsiegi) {
        m.KorektaWidoczna = rejestr.RodzajDokumentu == 3;
        if (!m.KorektaWidoczna)
            m.Korekta = rejestr.RodzajDokumentu == 2;
    }
    if (rejestr.RodzajDokumentu == 1 && m.NumerPierwotnego.isEmpty()) {
        pola.NumerPierwotnegoWidoczny = false;
    } else {
        pola.NumerPierwotnegoWidoczny = true;
        if (!zKsiegi)
            m.NumerPierwotnegoDostepny = m.Korekta;
    }
    m.OdswiezPolaDatIOdliczenia();
    m.OdswiezListeStawek();
    if (edycja)
        entry_load::kwotyEdytowanego(m, w);
    if (kopia) {
        entry_load::stawkaKopii(m, w);
        m.RodzajKwotyRozrach = KwotaNetto;
        m.KwotaRozrachunku = Currency();
    }
    m.NettoGlowneWczytane = m.Glowna.Netto();
    m.Splaty = WczytajSplatyZapisu(c, pola.IdZapisu);
    m.PrzeliczPozostalo(m.Splaty);
    if (edycja) {
        auto& s = m.StanPierwotny;
        s.Termin = m.Termin;
        s.Kierunek = m.Kierunek;
        s.WartoscDokumentu = m.WartoscDokumentu();
        s.TypKontrahenta = m.TypKontrahenta;
        s.IdKontrahenta = m.IdKontrahenta;
        s.DataPlatnosci = m.DataPlatnosci;
        s.DataNaliczenia = m.NaliczenieOkreslone ? m.DataNaliczenia : QDate();
        s.DataOtrzymania = m.DataOtrzymania;
        s.MiesiacOdliczenia = pola.MiesiacOdliczenia;
    }
    m.EDataWystawieniaChange(false, false);
    m.KliknijZnacznik(FormularzZapisuRejestru::Pole3::Korekta, m.Korekta);
    m.CTypVATChange();
    if (zWiersza && m.TypKontrahenta == u'K' && m.IdKontrahenta != 0)
        pola.KontrahentUE = entry_load::kontrahentUE(c, m.IdKontrahenta, pola.KontrahentUE);
    m.FiskalnyWidoczny = m.Kierunek == 1;
    if (!m.FiskalnyWidoczny)
        m.Fiskalny = false;
    m.GrupaMarzyWidoczna = rejestr.Marza;
    m.Marza = rejestr.Marza;
    if (!rejestr.Marza)
        m.SprzedazBrutto = m.ZakupBrutto = Currency();
    m.KwotaMarzy = m.SprzedazBrutto > m.ZakupBrutto ? m.SprzedazBrutto - m.ZakupBrutto : Currency();
    m.PodpisB90 = OpisB90(m.DataZapisu);
    m.PanelKwotyDoNadrzednegoWidoczny = m.PozycjaVAT();
    if (!m.PozycjaVAT()) {
        m.RodzajKwotyDoNadrzednego = NadrzednyBrak;
        m.KwotaDoNadrzednego = Currency();
    }
    m.PoPrzygotowaniu = true;
    m.ZaawansowaneDostepne = true;
}

} // namespace qx::vat
