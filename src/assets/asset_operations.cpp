// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/asset_operations.h"
#include "assets/asset_procedures.h"
#include "assets/records.h"
#include "book/services/dependencies.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"

namespace qx::assets {

using qx::db::Params;

namespace {

// Ids are numbers the grid gave: each goes bound.
QString miejsca(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << QStringLiteral("?");
    return t.join(QStringLiteral(", "));
}

QVariantList argumenty(const QList<qint64>& ids)
{
    QVariantList a;
    for (qint64 id : ids)
        a << id;
    return a;
}

} // namespace

std::optional<OdmowaPlanu> SprawdzPlan(Currency stawka, bool limitWidoczny, Currency kwotaWLimicie,
                                       Currency limitRoku, int rokPrzyjecia)
{
    if (stawka == Currency())
        return OdmowaPlanu{QStringLiteral("Nie można utworzyć planu amortyzacji przy stawce amortyzacji równej zero!")};
    if (!limitWidoczny || kwotaWLimicie != Currency())
        return std::nullopt;
    if (limitRoku == Currency()) {
        const bool sto = rokPrzyjecia == 2009 || rokPrzyjecia == 2010;
        return OdmowaPlanu{(sto ? QStringLiteral("Limit 100 000 €") : QStringLiteral("Limit 50 000 €"))
                           + QStringLiteral(" został wyczerpany. Przed utworzeniem planu amortyzacji zmień strategię "
                                            "amortyzacji.")};
    }
    return OdmowaPlanu{QStringLiteral("Kwota do odpisu w ramach tego ŚT musi być większa od zera"), true};
}

std::optional<QString> SprawdzPlanMiesiace(int maska, int ratyRokuPrzyjecia)
{
    if (maska == 0)
        return QStringLiteral("Nie wybrano żadnych miesięcy, w których ma być dokonany odpis.\nPlan amortyzacji nie "
                              "zostanie utworzony");
    if (ratyRokuPrzyjecia != 0)
        return QStringLiteral("W roku przyjęcia do użytkowania znaleziono niedozwolone wpisy typu \"rata amortyzacji\" "
                              "lub \"umorzenie z przeniesienia\" zamiast wpisu typu \"odpis preferencyjny\".Plan "
                              "amortyzacyjny nie zostanie utworzony");
    return std::nullopt;
}

int PoliczRatyRokuPrzyjecia(qx::db::Connection& c, int idSrodka)
{
    auto p = c.exec(QStringLiteral("SELECT MIN(o.DATA_OPERACJI) FROM RV_ST_OPERACJA o JOIN RV_SRODEK_TRWALY s"
                                   " ON s.ID = o.ID_SRODKA WHERE o.ID_SRODKA = ? AND o.RODZAJ = ?"
                                   " AND s.SPOSOB_AMORTYZACJI IN (3, 4)"),
                    Params(QVariantList{idSrodka, OperacjaPrzyjecie}));
    if (p.eof() || p.value(0).isNull())
        return 0;
    const QDate d = p.value(0).toDate();
    // The year as a date range, so the column's index serves.
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (3, 12)"
                                   " AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ?"),
                    Params(QVariantList{idSrodka, QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)}));
    return r.value(0).toInt();
}

WywolaniePlanu WywolanieGenerowaniaPlanu(int idSrodka, Currency kwotaWLimicie)
{
    WywolaniePlanu w{QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny ?, ?"), {idSrodka, QStringLiteral("18991230")}};
    if (kwotaWLimicie > Currency()) {
        // The amount in grosze, rounded half away from zero, exact.
        const Currency grosze = Zaokraglij(kwotaWLimicie * 100, Currency::fromWhole(1));
        w.Sql += QStringLiteral(", ?, ?");
        w.Argumenty << qlonglong(grosze.raw() / Currency::Scale) << 1;
    }
    return w;
}

int GenerujPlanKarty(qx::db::Connection& c, int idSrodka, Currency kwotaWLimicie)
{
    const WywolaniePlanu w = WywolanieGenerowaniaPlanu(idSrodka, kwotaWLimicie);
    auto r = c.exec(w.Sql, Params(w.Argumenty));
    return r.eof() ? 0 : r.value(0).toInt();
}

QString KomunikatPoPlanie(int kod, bool brakowaloMnoznikow, bool brakujeMnoznikow)
{
    QString t;
    if (kod == -1)
        t = QStringLiteral("Kolejna wyliczona rata amortyzacji jest mniejsza niż 1 grosz. Tworzenie planu "
                           "amortyzacyjnego zostało wstrzymane.");
    else if (kod == 0)
        t = QStringLiteral("Tworzenie planu amortyzacji zakończono pomyślnie.");
    if (brakowaloMnoznikow && !brakujeMnoznikow)
        t += QStringLiteral("\nPrzed uruchomieniem tworzenia planu amortyzacji uzupełniono brakujące parametry "
                            "amortyzacji o wartości domyślne.");
    return t;
}

QString KomunikatMalejRaty()
{
    return QStringLiteral("Kolejna wyliczona rata amortyzacji jest mniejsza niż 1 grosz.\nTworzenie planu "
                          "amortyzacyjnego zostało wstrzymane");
}

bool PrzeliczWartosciST(qx::db::Connection& c, int idSrodka)
{
    c.exec(QStringLiteral("exec RV_STObliczWartosci ?"), Params(QVariantList{idSrodka}));
    auto r = c.exec(QStringLiteral("SELECT MIN(SALDO) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"),
                    Params(QVariantList{idSrodka}));
    return !r.eof() && !r.value(0).isNull() && r.value(0).toLongLong() < 0;
}

QString KomunikatUjemnegoSalda()
{
    return QStringLiteral("W wyniku przeprowadzonych operacji powstało ujemne saldo.\nWygeneruj nowy plan "
                          "amortyzacyjny.");
}

DaneST PobierzDaneST(qx::db::Connection& c, int idSrodka)
{
    DaneST d;
    auto r = c.exec(QStringLiteral("exec RV_STPodaj_Dane ?"), Params(QVariantList{idSrodka}));
    if (r.eof())
        return d;
    d.OstatniaZaksiegowana = r.value(0).toDate();
    d.NastepnaRata = Currency::fromStored(r.value(1));
    d.Wartosc = Currency::fromStored(r.value(2));
    d.Koniec = r.value(3).toDate();
    d.RodzajKonca = r.value(4).toInt();
    return d;
}

StanAmortyzacji OpiszStanAmortyzacji(const DaneST& d, bool wykreslony, const QDate& zbycie)
{
    StanAmortyzacji s;
    s.Wartosc = FormatujKwote(d.Wartosc);
    s.Rata = FormatujKwote(d.NastepnaRata);
    if (wykreslony) {
        s.Koniec = QStringLiteral("Wykreślony ") + FormatujDate(zbycie, u"dd.MM.yyyy");
        s.RataWidoczna = d.NastepnaRata != Currency();
        s.EtykietaRaty = s.RataWidoczna;
    } else if (!d.Koniec.isValid() || d.Koniec == QDate(1900, 1, 1)) {
        s.Koniec = QStringLiteral("Brak planu amortyzacyjnego");
    } else if (d.NastepnaRata != Currency()) {
        s.RataWidoczna = true;
        s.EtykietaRaty = true;
        s.Koniec = (d.RodzajKonca == OperacjaZawieszenie ? QStringLiteral("Zawieszenie amortyzacji - ")
                                                         : QStringLiteral("Koniec amortyzacji - "))
                   + MiesiacRok(d.Koniec);
    } else {
        // Only the value goes; its caption stays.
        s.EtykietaRaty = true;
        s.Koniec = QStringLiteral("Amortyzacja zakończona");
    }
    return s;
}

QString FiltrPlanuAmortyzacji()
{
    return QStringLiteral("rodzaj in (6, 4, 3)");
}

bool CzyPrzyjecieWsrod(qx::db::Connection& c, const QList<qint64>& idOperacji)
{
    if (idOperacji.isEmpty())
        return false;
    QVariantList a = argumenty(idOperacji);
    a << OperacjaPrzyjecie;
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID IN (") + miejsca(int(idOperacji.size()))
                        + QStringLiteral(") AND RODZAJ = ?"),
                    Params(a));
    return r.value(0).toInt() > 0;
}

QString ZapisyOperacji(qx::db::Connection& c, const QList<qint64>& idOperacji)
{
    QString lista = QStringLiteral("0");
    if (idOperacji.isEmpty())
        return lista;
    for (auto r = c.exec(QStringLiteral("SELECT DISTINCT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID IN (")
                             + miejsca(int(idOperacji.size())) + QStringLiteral(") ORDER BY ID_ZAPISU"),
                         Params(argumenty(idOperacji)));
         !r.eof(); r.next())
        if (!r.value(0).isNull() && r.value(0).toInt() != 0)
            lista += u',' + QString::number(r.value(0).toInt());
    return lista;
}

QString TytulWydrukuOperacji(bool tylkoPlan, bool niematerialna)
{
    return (tylkoPlan ? QStringLiteral("Plan amortyzacyjny ") : QStringLiteral("Operacje "))
           + (niematerialna ? QStringLiteral("wartości niematerialnej lub prawnej") : QStringLiteral("środka trwałego"));
}

QString OkresWydrukuOperacji(bool tylkoRok, int rok)
{
    return tylkoRok ? QStringLiteral(" (pozycje za rok ") + QString::number(rok) + QStringLiteral(").")
                    : QStringLiteral(" (wszystkie pozycje).");
}

QList<int> RodzajeOperacjiFormy()
{
    return {OperacjaPrzyjecie,       OperacjaModernizacja, OperacjaRataPlanowana,
            OperacjaRata,            OperacjaZmniejszenie, OperacjaZawieszenie,
            OperacjaWznowienie,      OperacjaUmorzenieZPrzeniesienia, OperacjaOdpisPreferencyjny};
}

int RodzajDoZapisu(int rodzaj)
{
    return rodzaj == OperacjaRataPlanowanaSzara ? OperacjaRataPlanowana : rodzaj;
}

bool MaKwoteDW(int rodzaj)
{
    return rodzaj == OperacjaRata || rodzaj == OperacjaUmorzenieZPrzeniesienia || rodzaj == OperacjaOdpisPreferencyjny;
}

bool KwotaZablokowana(int rodzaj)
{
    return rodzaj == OperacjaZawieszenie || rodzaj == OperacjaWznowienie;
}

Currency KwotaOperacjiDoZapisu(int rodzaj, Currency kwota)
{
    if (rodzaj == OperacjaPrzyjecie || rodzaj == OperacjaModernizacja)
        return kwota.abs();
    if (KwotaZablokowana(rodzaj))
        return Currency();
    return -kwota.abs();
}

Currency KwotaDWDoZapisu(int rodzaj, Currency kwota)
{
    return MaKwoteDW(rodzaj) ? kwota.abs() : Currency();
}

std::optional<QString> SprawdzOperacje(const DaneOperacji& o)
{
    if (o.Data < o.DataPrzyjecia)
        return QStringLiteral("Data operacji nie może być wcześniejsza od daty przyjęcia do użytkowania (")
               + FormatujDate(o.DataPrzyjecia, u"dd MMMM yyyy") + u')';
    if (o.Rodzaj == OperacjaPrzyjecie && o.Data != o.DataPrzyjecia)
        return QStringLiteral("Wprowadzona data jest różna od daty przyjęcia w Danych Podstawowych");
    if (o.Rodzaj == OperacjaOdpisPreferencyjny && o.Data.year() != o.DataPrzyjecia.year())
        return QStringLiteral("Odpis preferencyjny musi być dokonany w roku przyjęcia do użytkowania");
    if (o.Niematerialna && o.Rodzaj == OperacjaModernizacja)
        return QStringLiteral("Nie można modernizować wartości niematerialnych lub prawnych");
    return std::nullopt;
}

bool PytajOZmianeRatyPlanowanej(int rodzajWczytany, int rodzaj)
{
    const bool planowana = rodzajWczytany == OperacjaRataPlanowana || rodzajWczytany == OperacjaRataPlanowanaSzara;
    return planowana && RodzajDoZapisu(rodzaj) != OperacjaRataPlanowana;
}

QString PytanieOZmianeRatyPlanowanej()
{
    return QStringLiteral("Zmiana raty planowanej na ratę amortyzacji nie spowoduje automatycznego utworzenia dowodu "
                          "wewnętrznego, co może być źródłem błędów przy rozliczaniu środka trwałego.\r\nCzy "
                          "kontynuować ?");
}

bool CzyOperacjaRodzaju0NiePozniej(qx::db::Connection& c, int idSrodka, const QDate& data)
{
    // The acceptance operation, which the message names (kind 0 has no writer).
    auto r = c.exec(QStringLiteral("SELECT DATA_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = ?"
                                   " ORDER BY ID LIMIT 1"),
                    Params(QVariantList{idSrodka, OperacjaPrzyjecie}));
    if (r.eof())
        return true;
    const QDate d = r.value(0).isNull() ? QDate(2900, 1, 1) : r.value(0).toDate();
    return d <= data;
}

QString ZapytanieDokumentowRozliczajacych()
{
    return QStringLiteral("select f.id_dokumentu_finansowego, r.id, f.numer, f.data, r.kwota from rv_rozrachunek r"
                          " join rv_dokument_finansowy f on r.id_dokumentu_finansowego = f.id_dokumentu_finansowego");
}

bool CzySrodekWTrakcieRozliczania(qx::db::Connection& c, int idSrodka)
{
    return qx::book::SprawdzZaleznoscZapisu(c, qx::book::ZalRozliczenieSrodka, idSrodka) != 0;
}

QString WyjasnienieNiezweryfikowanychDokumentow()
{
    return QStringLiteral(
        "Wyjaśnienie ostrzeżenia|"
        "Program QX-PeLtO po aktualizacji do wersji 7.806 podjął próbę automatycznego przypisania do "
        "operacji przyjęcia środka trwałego dokumentu zakupu oraz dokumentów do operacji modernizacji środka "
        "trwałego, jak też i do dokumentów wydatków na środek trwały.|"
        "Aby rozliczać środek trwały zgodnie z art 24d PDOF, przypisania te należy zweryfikować: dla operacji "
        "przyjęcia na zakładce \"Płatności-rozliczenia\" karty środka trwałego, dla operacji modernizacji i "
        "wydatków przez ich poprawienie.|"
        "Zweryfikowanie polega na wybraniu właściwego dokumentu (powiązanego z rejestrem VAT, rozliczanego bez "
        "takiego powiązania lub nie podlegającego rozliczeniu), zaznaczeniu pola \"Zweryfikowano powiązanie środka "
        "trwałego z dokumentem księgowym\" i zapisaniu.|"
        "Jeśli środek trwały przyjęto bez zaksięgowania dokumentu, a ma on być rozliczany, należy wprowadzić dane "
        "dokumentu zakupu, pozostawiając pole \"Nie podlega rozliczeniu\" niezaznaczone.|"
        "Jeśli środek trwały nie ma być rozliczany, należy zaznaczyć pole \"Nie podlega rozliczeniu\".|"
        "Przed zapisaniem należy potwierdzić weryfikację, zaznaczając pole<LineBreak/><Bold><Span "
        "Foreground=\"Yellow\" Background=\"Red\">Zweryfikowano powiązanie (lub jego brak) operacji z dokumentem "
        "księgowym</Span></Bold>|"
        "Jeśli środek trwały nie podlega art 24d PDOF, a płatności mają być kontrolowane, należy zaznaczyć pole "
        "\"Nie podlega art 24d PDOF\", pozostawiając pole \"Nie podlega rozliczeniu\" niezaznaczone.");
}

} // namespace qx::assets
