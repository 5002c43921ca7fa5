// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/positions/advanced_postings.h"
#include "book/entry_form/entry_layout.h"
#include "book/entry_form/positions/vat_positions.h"
#include "book/entry_form/save/entry_save.h"
#include "book/services/dependencies.h"
#include "book/services/entry_services.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include "vat/vat_position.h"

namespace qx::book {
namespace {

using qx::vat::TStrukturaZapisuVAT;

// The counter of RV_ZAPIS identifiers.
constexpr int TabelaZapisuKsiegi = 8;

// What the split divides: the nine rate lines, net and VAT, and the net of
// 0 %, "ZW" and "NP".
const QStringList& kolumnyPodzialu()
{
    static const QStringList k = {
        QStringLiteral("N23"), QStringLiteral("V23"), QStringLiteral("N22"), QStringLiteral("V22"),
        QStringLiteral("N12"), QStringLiteral("V12"), QStringLiteral("N8"),  QStringLiteral("V8"),
        QStringLiteral("N7"),  QStringLiteral("V7"),  QStringLiteral("N5"),  QStringLiteral("V5"),
        QStringLiteral("N5N"), QStringLiteral("V5N"), QStringLiteral("N4"),  QStringLiteral("V4"),
        QStringLiteral("N3"),  QStringLiteral("V3"),  QStringLiteral("N0"),  QStringLiteral("NZW"),
        QStringLiteral("NNP"),
    };
    return k;
}

TStrukturaZapisuVAT strukturaPozycji(const DaneZapisuZaawansowanego& z, const OdpowiedzZaawansowanych& o)
{
    TStrukturaZapisuVAT s;
    s.IdFirmy = z.IdFirmy;
    s.IdKontrahenta = z.IdKontrahenta;
    s.IdPierwotnego = z.IdPierwotnego;
    s.NrDokumentu = z.NrDokumentu;
    s.IdNadrzednego = z.IdZapisu;
    s.Fiskalny = z.Fiskalny;
    s.Korekta = z.Korekta ? 1 : 0;
    s.NrDokumentuPierwotnego = z.NumerPierwotnego;
    s.DataWystawienia = z.DataWystawienia;
    s.DataOtrzymania = z.DataOtrzymania;
    s.DataZapisu = z.DataZapisu;
    s.DataNaliczeniaVAT = z.DataZapisu;
    s.MP = z.FakturaMP;
    s.Marza = z.Marza;
    s.IdRejestru = o.IdRejestruVAT;
    s.MiesiacOdliczenia = o.MiesiacOdliczenia;
    s.KontrahentNip = z.KontrahentNip;
    s.KontrahentNazwa = z.KontrahentNazwa;
    s.KontrahentAdres = z.KontrahentAdres;
    s.TypKontrahenta = QStringLiteral("K");
    s.TypVAT = 4;
    s.Kierunek = z.Kierunek;
    s.IdSamochodu = o.IdSamochodu;
    // What is paid for a car-cost purchase is its gross.
    s.RodzajKwotyRozrach = 1;
    return s;
}

// The writer of the save inserts the row; what it does not take from a
// position is set on the new row at once.
void wstawPozycje(qx::db::Connection& c, const TStrukturaZapisuVAT& s)
{
    WierszZapisu rodzic;
    rodzic.IdFirmy = s.IdFirmy;
    rodzic.IdKontrahenta = s.IdKontrahenta;
    rodzic.DataOdbioruFaktury = s.DataOtrzymania;
    rodzic.DataNaliczeniaVAT = s.DataNaliczeniaVAT;
    rodzic.DataWystawieniaFaktury = s.DataWystawienia;
    rodzic.MiesiacOdliczeniaVAT = s.MiesiacOdliczenia;
    rodzic.DataZapisu = s.DataZapisu;
    rodzic.DataPlatnosci = s.DataPlatnosci;
    rodzic.NrDokumentu = s.NrDokumentu;
    rodzic.Korekta = s.Korekta;
    rodzic.KontrahentNip = s.KontrahentNip;
    rodzic.KontrahentNazwa = s.KontrahentNazwa;
    rodzic.KontrahentAdres = s.KontrahentAdres;
    rodzic.IdSamochodu = s.IdSamochodu;
    rodzic.TaxFree = s.TaxFree;
    rodzic.MP = s.MP;
    rodzic.NieRozliczaj = s.NieRozliczaj;
    rodzic.Trojstronna = s.Trojstronna;
    rodzic.IdPierwotnego = s.IdPierwotnego;
    rodzic.Fiskalny = s.Fiskalny;
    rodzic.ZakupPaliwa = s.ZakupPaliwa;
    rodzic.RodzajKwotyRozrach = s.RodzajKwotyRozrach;

    WynikZapisu zapisany;
    zapisany.Id = s.IdNadrzednego;
    zapisany.IdFirmy = s.IdFirmy;
    zapisany.IdRejestruVAT = s.IdRejestru;
    zapisany.NrRejestru = s.NrRejestru;
    zapisany.Kierunek = s.Kierunek;

    PozycjaVAT p;
    p.Id = s.Id;
    p.KwotyStawek = s.Kwoty;
    p.Kierunek = s.Kierunek;
    p.TypVAT = s.TypVAT;
    p.OdliczenieVAT = s.OdliczenieVAT;
    p.BezOdliczeniaTyp = s.BezOdliczeniaTyp;
    p.Przeliczaj = s.Przeliczaj;
    p.DataNaliczeniaVAT = s.DataNaliczeniaVAT;
    p.MiesiacOdliczeniaVAT = s.MiesiacOdliczenia;
    ZapiszPozycjeVAT(c, rodzic, zapisany, p);

    c.exec(QStringLiteral("UPDATE RV_ZAPIS SET KWOTADONADRZEDNEGO = ?, RODZAJKWOTYDONADRZEDNEGO = ?, MARZA = ?, "
                          "NR_DOKUMENTU_PIERWOTNEGO = ?, TYP_KONTRAHENTA = ? WHERE ID = ?"),
           qx::db::Params(QVariantList{qlonglong(s.KwotaDoNadrzednego.raw()), s.RodzajKwotyDoNadrzednego,
                                       s.Marza ? 1 : 0, s.Korekta ? QVariant(s.NrDokumentuPierwotnego) : QVariant(),
                                       s.TypKontrahenta, s.Id}));
}

PozycjaZaawansowana zapiszStrukture(qx::db::Connection& c, TStrukturaZapisuVAT& s, bool odliczana)
{
    int nrKsiegi = 0;
    int nrRejestru = 0;
    PobierzNumerKsiegowania(c, s.IdFirmy, s.IdRejestru, s.IdSamochodu, s.DataZapisu, s.DataZapisu, s.DataZapisu,
                            s.MiesiacOdliczenia, nrKsiegi, nrRejestru);
    s.NrRejestru = nrRejestru;
    s.SumujNetto();
    s.SumujVAT();
    s.KwotaDoNadrzednego = odliczana ? s.Netto : s.Netto + s.Vat;
    s.Id = int(qx::schema::nextNumberAboveTable(c, TabelaZapisuKsiegi, QStringLiteral("RV_ZAPIS"), QStringLiteral("ID")));
    wstawPozycje(c, s);
    return {s.Id, s.NrRejestru, s.Netto, s.Vat, s.KwotaDoNadrzednego, s.Kwoty};
}

} // namespace

bool CzyZaawansowaneDostepne(qx::db::Connection& c, const WarunkiZaawansowanych& w)
{
    if (w.Kierunek != 2 || !w.PlatnikVAT || w.RodzajEwidencji != 1 || w.TypVATBrak || w.WielePozycji
        || NumerKolumnyPozycji(w.TekstKolumny) == 0)
        return false;
    return SprawdzZaleznoscZapisu(c, ZalSamochodFirmy, w.IdFirmy) != 0;
}

Currency UdzialOdliczenia::Procent() const
{
    return Currency::mulDiv(Licznik, Currency::fromWhole(100), Mianownik);
}

UdzialOdliczenia UdzialZaawansowanych(Currency procent, Currency limit, Currency vatLiniiGlownej)
{
    UdzialOdliczenia u;
    u.Licznik = procent;
    const Currency sto = Currency::fromWhole(100);
    if (limit > Currency() && vatLiniiGlownej != Currency()
        && Currency::mulDiv(vatLiniiGlownej, procent, sto) > limit) {
        u.Licznik = limit;
        u.Mianownik = vatLiniiGlownej;
    }
    return u;
}

void PodzielKwotyZaawansowane(const QMap<QString, Currency>& kwoty, const UdzialOdliczenia& u,
                              QMap<QString, Currency>& d, QMap<QString, Currency>& n)
{
    const Currency grosz = Currency::fromGrosze(1);
    d.clear();
    n.clear();
    for (const QString& k : kolumnyPodzialu()) {
        const Currency a = kwoty.value(k);
        Currency kd = Currency::mulDiv(a, u.Licznik, u.Mianownik, grosz);
        Currency kn = Currency::mulDiv(a, u.Mianownik - u.Licznik, u.Mianownik, grosz);
        const Currency reszta = a - kd - kn;
        if (reszta > Currency())
            kn += reszta;
        else
            kd += reszta;
        d.insert(k, kd);
        n.insert(k, kn);
    }
}

WynikZaawansowanych WykonajZaawansowane(qx::db::Connection& c, const DaneZapisuZaawansowanego& z,
                                        const OdpowiedzZaawansowanych& o)
{
    if (z.IdZapisu == 0 || o.IdRejestruVAT == 0 || o.IdSamochodu == 0)
        throw qx::EMessOut(QStringLiteral("Nie można rozdzielić zapisu: brak zapisu, samochodu lub rejestru VAT."));
    qx::db::Transaction transakcja(c);
    WynikZaawansowanych w;
    w.Udzial = UdzialZaawansowanych(o.Procent, o.Limit, z.VatLiniiGlownej);
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = ?"),
           qx::db::Params(QVariantList{z.IdZapisu}));

    TStrukturaZapisuVAT d = strukturaPozycji(z, o);
    TStrukturaZapisuVAT n = strukturaPozycji(z, o);
    PodzielKwotyZaawansowane(z.KwotyStawek, w.Udzial, d.Kwoty, n.Kwoty);
    d.OdliczenieVAT = 1;
    d.RodzajKwotyDoNadrzednego = 0;
    n.OdliczenieVAT = 4;
    n.BezOdliczeniaTyp = 2;
    n.RodzajKwotyDoNadrzednego = 2;
    w.D = zapiszStrukture(c, d, true);
    w.N = zapiszStrukture(c, n, false);

    w.KwotaZalezna = PrzeliczKwoteZalezna(c, z.IdZapisu, true);
    w.KwotaRozrachunkow = PrzeliczKwoteRozrachunkow(c, z.IdZapisu, true);
    w.GrupaSamochoduWidoczna = SprawdzZaleznoscZapisu(c, ZalSamochodyZapisu, z.IdZapisu) != 0;
    w.IdSamochodu = o.PodlegaArt23 == 0 ? 0 : o.IdSamochodu;
    transakcja.commit();
    return w;
}

} // namespace qx::book
