// SPDX-License-Identifier: GPL-3.0-or-later
// The properties of a book or register entry: its data, its VAT data, its
// settlement state with the settlements and their financial documents, and
// the entry a correction corrects.
#include "core/common/formatter.h"
#include "search/object_properties.h"
#include <QSet>

namespace qx::search {
namespace {

using R = TRodzajWartosci;

QString takNie(bool b)
{
    return b ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

// |P| / W as a whole percentage, half away from zero.
QString procent(qint64 p, qint64 w)
{
    const __int128 licznik = __int128(p < 0 ? -p : p) * 200;
    const __int128 mianownik = __int128(w < 0 ? -w : w);
    return QString::number(qint64((licznik / mianownik + 1) / 2)) + u'%';
}

bool maRozliczenie(qx::db::Connection& c, qint64 idZapisu)
{
    return !ZapytanieWlasciwosci(c,
                                 QStringLiteral("SELECT ID FROM RV_ROZRACHUNEK WHERE ID_ZAPISU <> 0 "
                                                "AND COALESCE(MP90, 0) = 0 AND ID_ZAPISU = ? LIMIT 1"),
                                 {idZapisu})
                .eof();
}

void rozliczenie(TDrzewoWlasciwosci& d, qx::db::Connection& c, const qx::db::Result& z, qint64 id,
                 TElementWlasciwosci* kategoria)
{
    if (PrawdaWlasciwosci(z.value(QStringLiteral("NIE_ROZLICZAJ")))) {
        const qint64 nadrzedny = z.value(QStringLiteral("IDDOKUMENTUNADRZEDNEGO")).toLongLong();
        if (nadrzedny != 0 && maRozliczenie(c, nadrzedny)) {
            kategoria->Wartosc = QStringLiteral("Z dokumentem nadrzędnym w księdze");
            PokazRozrachunki(d, c, kategoria, nadrzedny);
        } else {
            kategoria->Wartosc = QStringLiteral("Nie podlega");
        }
        return;
    }
    const qint64 w = z.value(QStringLiteral("WARTOSC")).toLongLong();
    const qint64 p = z.value(QStringLiteral("POZOSTALO")).toLongLong();
    kategoria->Wartosc = TekstKwotyWlasciwosci(p) + QStringLiteral("z") + TekstKwotyWlasciwosci(w);
    const QString nazwa = p >= 0 ? QStringLiteral("Do rozliczenia") : QStringLiteral("Nadpłata");
    // Nothing to take a share of: the caption without a percentage.
    kategoria->Podpis = w == 0 ? nazwa : nazwa + u' ' + procent(p, w);
    d.DodajWierszTekstu(kategoria, QStringLiteral("Całość kwoty"), 0, TekstKwotyWlasciwosci(w));
    if (p >= 0)
        d.DodajWierszTekstu(kategoria, QStringLiteral("Pozostała kwota"), 0, TekstKwotyWlasciwosci(p));
    else
        d.DodajWierszTekstu(kategoria, QStringLiteral("Nadpłacono"), 0, TekstKwotyWlasciwosci(-p));
    const QDate platnosc = DataWlasciwosci(z.value(QStringLiteral("DATA_PLATNOSCI")));
    TElementWlasciwosci* wiersz = d.DodajWierszTekstu(kategoria, QStringLiteral("Data płatności"), 0,
                                                      FormatujDate(platnosc));
    if (z.value(QStringLiteral("KIERUNEK")).toInt() == 2) {
        const QDate wyks = DataWlasciwosci(z.value(QStringLiteral("DATAWYKSIEGOWAN")));
        d.DodajWierszTekstu(kategoria, QStringLiteral("Data wyksięgow. (24d PDOF)"), 0,
                            !wyks.isValid() || wyks <= QDate(1900, 1, 1) ? QStringLiteral("--") : FormatujDate(wyks));
    }
    if (p > 0 && platnosc.isValid()) {
        const QDate koniecMiesiaca(d.Dzis.year(), d.Dzis.month(), d.Dzis.daysInMonth());
        const QDate koniecPlatnosci(platnosc.year(), platnosc.month(), platnosc.daysInMonth());
        if (platnosc <= d.Dzis)
            d.WyroznijWiersz(wiersz, 2, true);
        else if (koniecPlatnosci == koniecMiesiaca)
            d.WyroznijWiersz(wiersz, 1, true);
        if (platnosc < d.Dzis)
            d.DodajWierszTekstu(kategoria, QStringLiteral("Dni po terminie"), 0,
                                QString::number(platnosc.daysTo(d.Dzis)));
        else
            d.DodajWierszTekstu(kategoria, QStringLiteral("Dni na zapłatę"), 0,
                                QString::number(d.Dzis.daysTo(platnosc)));
    }
    PokazRozrachunki(d, c, kategoria, id);
}

void pozostale(TDrzewoWlasciwosci& d, qx::db::Connection& c, const qx::db::Result& z, qint64 id,
               const QList<qint64>& zalezne, TElementWlasciwosci* glowna)
{
    TElementWlasciwosci* poz = d.DodajKategorie(glowna, QStringLiteral("Pozostałe"), 0);
    const int status = z.value(QStringLiteral("STATUS")).toInt();
    const struct {
        int bit;
        const char* podpis;
        const char* wartosc;
    } importy[] = {{2, "Zapis importowany", "z VERTA DOS"},
                   {4, "Zapis importowany", "z VERTA WIN"},
                   {8, "Zapis importowany", "z pliku tekst."},
                   {16, "Zapis wynika z ", " art 24d PDOF "}};
    for (const auto& i : importy)
        if (status & i.bit)
            d.DodajWierszTekstu(poz, QString::fromUtf8(i.podpis), 0, QString::fromUtf8(i.wartosc));
    if (PrawdaWlasciwosci(z.value(QStringLiteral("NIEPODLEGA24D"))))
        d.DodajWierszTekstu(poz, QStringLiteral("Rozliczenie wg 24d PDOF"), 0, QStringLiteral("NIE"));
    if (z.value(QStringLiteral("ID_REJESTRU_VAT")).toLongLong() != 0)
        PokazDaneVAT(d, c, id, poz);
    for (qint64 zal : zalezne)
        PokazDaneVAT(d, c, zal, poz);
    TElementWlasciwosci* kontrahent = d.DodajKategorie(poz, QStringLiteral("Kontrahent"), 0);
    d.DodajWierszTekstu(kontrahent, QStringLiteral("Nazwa"), 0, z.value(QStringLiteral("KONTRAHENT_NAZWA")).toString());
    d.DodajWierszTekstu(kontrahent, QStringLiteral("Nr IP"), 0, z.value(QStringLiteral("KONTRAHENT_NIP")).toString());
    d.DodajWierszTekstu(kontrahent, QStringLiteral("Adres"), 0, z.value(QStringLiteral("KONTRAHENT_ADRES")).toString());
    rozliczenie(d, c, z, id, d.DodajKategorie(poz, QStringLiteral("Rozliczenie"), 17));
}

void pokazZapis(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic,
                QSet<qint64>& pokazane)
{
    pokazane.insert(id);
    const qx::db::Result z = ZapytanieWlasciwosci(c, QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = ?"), {id});
    if (z.eof()) {
        d.DodajWierszTekstu(d.DodajKategorie(rodzic, QStringLiteral("Zapis księgowy"), 0), QStringLiteral("Zapis"), 0,
                            QStringLiteral("USUNIĘTY"));
        return;
    }
    const qx::db::Result firma = ZapytanieWlasciwosci(c, QStringLiteral("SELECT NAZWA_PELNA FROM FIRMA WHERE ID_FIRMY = ?"),
                                                      {qAbs(z.value(QStringLiteral("ID_FIRMY")).toLongLong())});
    QList<qint64> zalezne;
    for (qx::db::Result r = ZapytanieWlasciwosci(
             c, QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = ? ORDER BY ID"), {id});
         !r.eof(); r.next())
        zalezne << r.value(0).toLongLong();

    const bool korekta = z.value(QStringLiteral("KOREKTA")).toInt() != 0;
    const QString pierwotny = z.value(QStringLiteral("NR_DOKUMENTU_PIERWOTNEGO")).toString();
    TElementWlasciwosci* g = d.DodajKategorie(
        rodzic,
        korekta ? QStringLiteral("Zapis korygujący [%1] do %2").arg(id).arg(pierwotny)
                : QStringLiteral("Zapis pierwotny [%1]").arg(id),
        9);
    const auto tekst = [&](const char* kolumna) { return z.value(QString::fromLatin1(kolumna)).toString(); };
    d.DodajWierszTekstu(g, QStringLiteral("Dokument"), 0,
                        z.value(QStringLiteral("KIERUNEK")).toInt() == 1 ? QStringLiteral("SPRZEDAŻY")
                                                                         : QStringLiteral("ZAKUPU"));
    d.DodajWierszTekstu(g, QStringLiteral("Nr dok."), 0, tekst("NR_DOKUMENTU"));
    if (korekta)
        d.DodajWierszTekstu(g, QStringLiteral("Nr dok. pierw."), 0, pierwotny);
    if (tekst("NR_ZAPISU_KSIEGI").trimmed().toInt() != 0) {
        d.DodajWierszTekstu(g, QStringLiteral("Nr w księdze"), 0, tekst("NR_ZAPISU_KSIEGI"));
        d.DodajWierszTekstu(g, QStringLiteral("Nr w rejestrze"), 0, tekst("NR_ZAPISU_REJESTRU"));
        d.DodajWierszTekstu(g, QStringLiteral("Data księgowania"), 0,
                            FormatujDate(DataWlasciwosci(z.value(QStringLiteral("DATA_ZAPISU")))));
        d.DodajWierszTekstu(g, QStringLiteral("Kwota zapisu"), 0,
                            TekstKwotyWlasciwosci(z.value(QStringLiteral("KWOTA_ZAPISU")).toLongLong()));
    }
    d.DodajWierszTekstu(g, QStringLiteral("Zest. sprzed."), 0, takNie(PrawdaWlasciwosci(z.value(QStringLiteral("ZEST_SPRZED")))));
    d.DodajWierszTekstu(g, QStringLiteral("Firma"), 0,
                        firma.eof() ? QStringLiteral(" USUNIĘTA ") : firma.value(0).toString());
    d.DodajWierszTekstu(g, QStringLiteral("Uwagi"), 0, tekst("UWAGI"));
    d.DodajWierszTekstu(g, QStringLiteral("Opis"), 0, tekst("OPIS_ZDARZENIA"))->DlugiTekst = true;
    d.DodajWierszTekstu(g, QStringLiteral("Marża"), 0, takNie(PrawdaWlasciwosci(z.value(QStringLiteral("MARZA")))));
    if (z.value(QStringLiteral("ZALICZKA")).toLongLong() != 0)
        d.DodajWiersz(g, z, QStringLiteral("ZALICZKA"), R::Kwota, QStringLiteral("Zaliczka"));
    d.DodajWierszTekstu(g, QStringLiteral("Dokument VAT"), 0,
                        takNie(z.value(QStringLiteral("ID_REJESTRU_VAT")).toLongLong() != 0 || !zalezne.isEmpty()));
    d.DodajWierszTekstu(g, QStringLiteral("Dokument zależny"), 0,
                        takNie(z.value(QStringLiteral("IDDOKUMENTUNADRZEDNEGO")).toLongLong() != 0));
    pozostale(d, c, z, id, zalezne, g);

    // A correction of a correction ends where an entry would come again.
    const qint64 korygowany = qAbs(z.value(QStringLiteral("ID_PIERWOTNEGO")).toLongLong());
    if (korygowany != 0 && !pokazane.contains(korygowany))
        pokazZapis(d, c, korygowany, nullptr, pokazane);
}

QString opisOdliczenia(int suma)
{
    switch (suma) {
    case 1: return QStringLiteral("Całkowite");
    case 2: return QStringLiteral("Proporcjonalne");
    case 3: return QStringLiteral("Bez odliczenia");
    case 4: return QStringLiteral("Paliwo bez odliczenia");
    case 5: return QStringLiteral("Śr. trw. bez odlicz");
    default: return {};
    }
}

} // namespace

void PokazZapis(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic)
{
    QSet<qint64> pokazane;
    pokazZapis(d, c, id, rodzic, pokazane);
}

void PokazRozrachunki(TDrzewoWlasciwosci& d, qx::db::Connection& c, TElementWlasciwosci* rodzic, qint64 idZapisu)
{
    for (qx::db::Result r = ZapytanieWlasciwosci(
             c,
             QStringLiteral("SELECT r.ID, r.ID_ZAPISU, r.ID_DOKUMENTU_FINANSOWEGO, f.NUMER AS NumerDF, "
                            "r.NUMER AS NumerRZ, f.DATA, r.KWOTA AS KwotaDF, r.KWOTA AS KwotaRZ "
                            "FROM RV_ROZRACHUNEK r JOIN RV_DOKUMENT_FINANSOWY f "
                            "ON f.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO "
                            "WHERE r.ID_ZAPISU = ? AND COALESCE(r.MP90, 0) = 0 ORDER BY f.DATA, r.ID"),
             {idZapisu});
         !r.eof(); r.next()) {
        TElementWlasciwosci* k = d.DodajKategorie(rodzic, QStringLiteral("Rozrachunek"), 0);
        d.DodajWiersz(k, r, QStringLiteral("NumerDF"), R::Tekst, QStringLiteral("Nr dok. fin."));
        d.DodajWiersz(k, r, QStringLiteral("NumerRZ"), R::Tekst, QStringLiteral("Nr rozr."));
        d.DodajWiersz(k, r, QStringLiteral("DATA"), R::Data, QStringLiteral("Data rozr."));
        k->Wartosc = d.DodajWiersz(k, r, QStringLiteral("KwotaDF"), R::Kwota, QStringLiteral("Kwota dok."))->Wartosc;
        d.DodajWiersz(k, r, QStringLiteral("KwotaRZ"), R::Kwota, QStringLiteral("Kwota rozl."));
        const qint64 dokument = r.value(QStringLiteral("ID_DOKUMENTU_FINANSOWEGO")).toLongLong();
        if (dokument != 0)
            PokazDokumentFinansowy(d, c, dokument, k);
    }
}

void PokazDaneVAT(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 idZapisu, TElementWlasciwosci* rodzic)
{
    if (idZapisu == 0)
        return;
    struct Kwoty {
        QString Opis;
        qint64 Netto, Vat, Brutto;
        bool MaVAT;
    };
    QList<Kwoty> kwoty;
    QVariantList rejestr;
    for (qx::db::Result r = ZapytanieWlasciwosci(c, QStringLiteral("exec RV_StawkiZapisu ?"),
                                                 {QString::number(idZapisu)});
         !r.eof(); r.next()) {
        const int zbior = r.value(QStringLiteral("Zbior")).toInt();
        if (zbior == 1)
            kwoty << Kwoty{r.value(QStringLiteral("Opis")).toString(), r.value(QStringLiteral("Netto")).toLongLong(),
                           r.value(QStringLiteral("Vat")).toLongLong(), r.value(QStringLiteral("Brutto")).toLongLong(),
                           r.value(QStringLiteral("MaVAT")).toLongLong() != 0};
        else if (zbior == 2 && rejestr.isEmpty())
            for (const char* k : {"Nazwa", "DATA_NALICZENIA_VAT", "MIESIAC_ODLICZENIA_VAT", "Odliczenie_VAT",
                                  "Bez_Odliczenia_Typ"})
                rejestr << r.value(QString::fromLatin1(k));
    }
    if (rejestr.isEmpty())
        rejestr = QVariantList(5);
    TElementWlasciwosci* ew = d.DodajKategorie(rodzic, QStringLiteral("Ewidencja VAT"), 3);
    d.DodajWierszTekstu(ew, QStringLiteral("Rejestr VAT"), 0, rejestr[0].toString());
    if (!rejestr[1].isNull())
        d.DodajWierszTekstu(ew, QStringLiteral("Data nalicz. VAT"), 0, FormatujDate(DataWlasciwosci(rejestr[1])));
    if (!rejestr[2].isNull())
        d.DodajWierszTekstu(ew, QStringLiteral("M-c odl. VAT"), 0, MiesiacRok(DataWlasciwosci(rejestr[2])));
    if (!rejestr[3].isNull() || !rejestr[4].isNull()) {
        const QString odliczenie = opisOdliczenia(rejestr[3].toInt() + rejestr[4].toInt());
        if (!odliczenie.isEmpty())
            d.DodajWierszTekstu(ew, QStringLiteral("Odliczenie VAT"), 0, odliczenie);
    }
    TElementWlasciwosci* kw = d.DodajKategorie(ew, QStringLiteral("Kwoty VAT"), 10);
    if (kwoty.isEmpty())
        return;
    d.DodajWierszTekstu(kw, QStringLiteral("Brutto"), 0, TekstKwotyWlasciwosci(kwoty[0].Brutto));
    TElementWlasciwosci* netto = d.DodajWierszTekstu(kw, QStringLiteral("Netto"), 0, TekstKwotyWlasciwosci(kwoty[0].Netto));
    TElementWlasciwosci* vat = d.DodajWierszTekstu(kw, QStringLiteral("VAT"), 0, TekstKwotyWlasciwosci(kwoty[0].Vat));
    for (int i = 1; i < kwoty.size(); ++i) {
        d.DodajWierszTekstu(netto, kwoty[i].Opis, 0, TekstKwotyWlasciwosci(kwoty[i].Netto));
        if (kwoty[i].MaVAT)
            d.DodajWierszTekstu(vat, kwoty[i].Opis, 0, TekstKwotyWlasciwosci(kwoty[i].Vat));
    }
}

} // namespace qx::search
