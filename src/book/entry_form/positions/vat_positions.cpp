// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/positions/vat_positions.h"
#include "book/entry_form/entry_layout.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "schema/schema.h"
#include <QSet>

namespace qx::book {
namespace {

qx::db::Params jedenId(int id)
{
    return qx::db::Params(QVariantList{id});
}

Currency kwota(const QVariant& v)
{
    return Currency::fromStored(v);
}

} // namespace

const QStringList& TytulyKolumnPozycjiVAT()
{
    static const QStringList t = {QStringLiteral("Nr w rej.VAT"), QStringLiteral("Data VAT"),
                                  QStringLiteral("Typ VAT"),      QStringLiteral("Netto"),
                                  QStringLiteral("VAT"),          QStringLiteral("Odliczenie"),
                                  QStringLiteral("Rej VAT"),      QStringLiteral("Kwota do PD"),
                                  QStringLiteral("Do rozrach")};
    return t;
}

const QStringList& KolumnyPozycjiVAT()
{
    static const QStringList k = {QStringLiteral("NR_ZAPISU_REJESTRU"), QStringLiteral("DATA_VAT"),
                                  QStringLiteral("TYP_VAT_OPIS"),       QStringLiteral("WARTOSC_NETTO"),
                                  QStringLiteral("WARTOSC_VAT"),        QStringLiteral("ODLICZENIE_OPIS"),
                                  QStringLiteral("REJESTR_VAT"),        QStringLiteral("KWOTADONADRZEDNEGO"),
                                  QStringLiteral("WARTOSC")};
    return k;
}

QList<WierszPozycjiVAT> PozycjeVATZapisu(qx::db::Connection& c, int idZapisu)
{
    QList<WierszPozycjiVAT> wynik;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT ID, NR_ZAPISU_REJESTRU, DATA_VAT, TYP_VAT_OPIS, WARTOSC_NETTO, "
                                       "WARTOSC_VAT, ODLICZENIE_OPIS, REJESTR_VAT, KWOTADONADRZEDNEGO, WARTOSC, "
                                       "TYP_VAT, ID_SAMOCHODU FROM RV_V_DOKUMENTY_PODRZEDNE "
                                       "WHERE IDDOKUMENTUNADRZEDNEGO = ? ORDER BY ID"),
                        jedenId(idZapisu));
        for (; !r.eof(); r.next()) {
            WierszPozycjiVAT w;
            w.Id = r.value(0).toInt();
            w.NrRejestru = r.value(1).toInt();
            w.DataVAT = r.value(2).toDate();
            w.TypVAT = r.value(3).toString();
            w.Netto = kwota(r.value(4));
            w.Vat = kwota(r.value(5));
            w.Odliczenie = r.value(6).toString();
            w.RejestrVAT = r.value(7).toString();
            w.KwotaDoPD = kwota(r.value(8));
            w.DoRozrachunku = kwota(r.value(9));
            w.KodTypuVAT = r.value(10).toInt();
            w.IdSamochodu = r.value(11).toInt();
            wynik << w;
        }
    } catch (const qx::db::DbError&) {
        return {};
    }
    return wynik;
}

QString IdPozycjiVAT(qx::db::Connection& c, int idZapisu)
{
    QStringList ids;
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = ? ORDER BY ID"),
                             jedenId(idZapisu));
             !r.eof(); r.next())
            ids << QString::number(r.value(0).toLongLong());
    } catch (const qx::db::DbError&) {
        return {};
    }
    return ids.join(u',');
}

namespace {

Currency suma(qx::db::Connection& c, const QString& sql, int idZapisu)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(sql, qx::db::Params(QVariantList{idZapisu}));
        return r.eof() ? Currency() : kwota(r.value(0));
    } catch (const qx::db::DbError&) {
        return {};
    }
}

} // namespace

Currency PrzeliczKwoteZalezna(qx::db::Connection& c, int idZapisu, bool wielePozycji)
{
    if (!wielePozycji)
        return {};
    return suma(c, QStringLiteral("SELECT SUM(KWOTADONADRZEDNEGO) FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = ?"),
                idZapisu);
}

int ZarezerwujIdZapisu(qx::db::Connection& c)
{
    // Table 8 numbers the book's entries, as the save draws them.
    return int(qx::schema::nextNumberAboveTable(c, 8, QStringLiteral("RV_ZAPIS"), QStringLiteral("ID")));
}

Currency PrzeliczKwoteRozrachunkow(qx::db::Connection& c, int idZapisu, bool wielePozycji)
{
    if (!wielePozycji)
        return {};
    return suma(c,
                QStringLiteral("SELECT SUM(COALESCE(WARTOSC, 0)) FROM RV_V_DOKUMENTY_PODRZEDNE "
                               "WHERE IDDOKUMENTUNADRZEDNEGO = ?"),
                idZapisu);
}

int RodzajKwotyRozrachunkuPozycji(qx::db::Connection& c, int idZapisu)
{
    QSet<int> rodzaje;
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = c.exec(QStringLiteral("SELECT DISTINCT RODZAJKWOTYROZRACH FROM RV_ZAPIS "
                                            "WHERE IDDOKUMENTUNADRZEDNEGO = ?"),
                             jedenId(idZapisu));
             !r.eof(); r.next())
            rodzaje << r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return 0;
    }
    if (rodzaje.size() >= 2)
        return 2;
    return rodzaje.isEmpty() ? 0 : *rodzaje.cbegin();
}

int KolumnaDlaPozycji(const KolumnaZapisuDlaPozycji& k)
{
    if (k.RodzajEwidencji != 1)
        return k.IndeksKolumny + 1;
    if (k.IndeksKolumny == k.PrzesuniecieKolumn + 8)
        return 7;
    if (k.IndeksKolumny == k.PrzesuniecieKolumn + 9)
        return k.KwotaK10 != Currency() ? 10 : 11;
    return NumerKolumnyPozycji(k.TekstKolumny);
}

std::optional<OdmowaPozycji> SprawdzDodaniePozycji(const KolumnaZapisuDlaPozycji& k)
{
    if (k.RodzajEwidencji == 1 && (k.TekstKolumny.isEmpty() || KolumnaDlaPozycji(k) == 0))
        return OdmowaPozycji{QStringLiteral("Nie wybrano kolumny zapisu")};
    if (k.RodzajEwidencji == 2 && k.TekstKolumny.isEmpty())
        return OdmowaPozycji{QStringLiteral("Wybierz przychód lub rozchód")};
    return std::nullopt;
}

void PrzekazParametryPozycji(const ParametryPozycjiVAT& p)
{
    using qx::TListaParametrow;
    TListaParametrow::Dodaj(QStringLiteral("OperacjaZPoziomuKsiegi"), 1);
    TListaParametrow::Dodaj(QStringLiteral("IDKontrahentaZKsiegi"), p.IdKontrahenta);
    TListaParametrow::Dodaj(QStringLiteral("IDDokumentuPierwotnego"), p.IdPierwotnego);
    TListaParametrow::Dodaj(QStringLiteral("NumerDowoduKsiegowego"), p.NumerDowodu);
    TListaParametrow::Dodaj(QStringLiteral("IDDokumentuNadrzednego"), p.IdZapisu);
    TListaParametrow::Dodaj(QStringLiteral("KolumnaDokumentuNadrzednego"), p.Kolumna);
    TListaParametrow::Dodaj(QStringLiteral("FiskalnyDoPodrzednych"), p.Fiskalny);
    TListaParametrow::Dodaj(QStringLiteral("PierwotnyDoPodrzednych"), !p.Korekta);
    TListaParametrow::Dodaj(QStringLiteral("KorygujacyDoPodrzednych"), p.Korekta ? 1 : 0);
    TListaParametrow::Dodaj(QStringLiteral("NumerPierwotnegoDoPodrzednych"), p.NumerPierwotnego);
    TListaParametrow::Dodaj(QStringLiteral("DataWystawieniaDoPodrzednych"), p.DataWystawienia);
    TListaParametrow::Dodaj(QStringLiteral("DataOtrzymaniaDoPodrzednych"), p.DataOtrzymania);
    TListaParametrow::Dodaj(QStringLiteral("DataSprzedazyDoPodrzednych"), p.DataSprzedazy);
    TListaParametrow::Dodaj(QStringLiteral("FakturaMPDoPodrzednych"), p.FakturaMP);
    TListaParametrow::Dodaj(QStringLiteral("MarzaDoPodrzednych"), p.Marza);
    TListaParametrow::Dodaj(QStringLiteral("PoprzedniTypVATPodrzednego"), p.PoprzedniTypVAT);
    TListaParametrow::Dodaj(QStringLiteral("NieRozliczaj"), p.NieRozliczaj);
}

BlokadyPozycjiVAT BlokadyPozycji(bool maWiersze, int rodzajEwidencji)
{
    BlokadyPozycjiVAT b;
    if (!maWiersze)
        return b;
    b.TypVATDostepny = false;
    b.PodpowiedzTypuVAT = QStringLiteral("Zmiana typu VAT jest możliwa tylko przed wprowadzeniem pozycji VAT");
    b.InfoTypVAT = true;
    if (rodzajEwidencji != 3) {
        b.KolumnaDostepna = false;
        b.PodpowiedzKolumny = QStringLiteral("Zmiana kolumny jest możliwa tylko przed wprowadzeniem pozycji VAT");
        b.InfoKsiega = true;
    }
    b.ZdarzenieDostepne = false;
    b.InfoZdarzenie = true;
    b.Dokument2Dostepny = false;
    b.PoprawDostepne = true;
    b.UsunDostepne = true;
    return b;
}

QStringList TekstInfoPozycji(InfoPozycji i)
{
    switch (i) {
    case InfoPozycji::TypVAT:
        return {QStringLiteral("Aby móc zmienić typ VAT należy najpierw usunąć wszystkie pozycje z zakładki Pozycje VAT"),
                QStringLiteral("Zmiana typu VAT jest zablokowana")};
    case InfoPozycji::Ksiega:
        return {QStringLiteral("Aby móc zmienić kolumnę księgi lub typ przychodu należy najpierw usunąć wszystkie "
                               "pozycje z zakładki Pozycje VAT"),
                QStringLiteral("Zmiana kolumny księgi lub typ przychodu jest zablokowana")};
    case InfoPozycji::Zdarzenie:
        return {QStringLiteral("Aby móc wybrać zdarzenie gospodarcze należy najpierw usunąć wszystkie pozycje z "
                               "zakładki Pozycje VAT"),
                QStringLiteral("Wybór zdarzenia gospodarczego jest zablokowany")};
    }
    return {};
}

KwotaRozrachunku WartoscDokumentu(int rodzaj, const ZrodlaKwotyRozrachunku& z)
{
    KwotaRozrachunku k;
    switch (rodzaj) {
    case 0:
        k.Wartosc = z.NettoRazem;
        break;
    case 1:
        if (z.Marza)
            k.Wartosc = z.SprzedazBruttoMarzy;
        else if (z.ZakladkaVATWidoczna)
            k.Wartosc = z.BruttoRazem;
        else if (z.LiniaGlownaWidoczna)
            k.Wartosc = z.BruttoLiniiGlownej;
        else
            k.Wartosc = z.Kwota2;
        break;
    case 2:
        k.Wartosc = z.KwotaRozrachunkow;
        k.WartoscDostepna = true;
        break;
    default:
        break;
    }
    return k;
}

int DomyslnyRodzajKwotyRozrachunku(int typVAT)
{
    if (typVAT >= 5 && typVAT <= 7)
        return 0;
    return typVAT == 10 ? 2 : 1;
}

QString OpisSamochodu(qx::db::Connection& c, int idSamochodu)
{
    if (idSamochodu == 0)
        return {};
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT COALESCE(MARKA, '') || ' ' || COALESCE(NR_REJESTRACYJNY, '') "
                                       "FROM RV_SAMOCHOD WHERE ID = ?"),
                        jedenId(idSamochodu));
        return r.eof() ? QString() : r.value(0).toString().trimmed();
    } catch (const qx::db::DbError&) {
        return {};
    }
}

} // namespace qx::book
