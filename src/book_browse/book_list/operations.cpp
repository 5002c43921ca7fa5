// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/book_list/operations.h"
#include "book/services/asset_services.h"
#include "book/art24d/art24d_state.h"
#include "book/services/dependencies.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/history/history.h"
#include "core/settings/program_options.h"
#include "framework/browser/record_services.h"
#include "framework/progress/progress.h"
#include "platform/db/error.h"
#include "vat/list/operations.h"
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qx::book_browse {

namespace {

using qx::db::Connection;
using qx::db::Params;

// Supplies the ledger list with its prints and chart, its guarded delete, the queries behind
// related-object views, and the art. 24d operations. Methods that take a selection of entries
// either bind the ids in batches or write them as numbers into the text of a query that another
// list will open. Text results double as verdicts: an empty refusal or obstacle means the
// operation may go on. Deleting is split in two, so a caller asks for the refusal first and only
// then removes the entries. As elsewhere in the ledger, a negative company number stands for the
// buffer.
constexpr int kTypZapisuOperacji = 8;
// One statement serves this many ids.
constexpr int kPaczkaOperacji = 500;
// STATUS bit 6: a depreciation posting.
constexpr int kBitAmortyzacji = 64;

QString miejscaOperacji(qsizetype n)
{
    // Three ids give "(?,?,?)". The batch runner below never asks for zero, which would give
    // brackets SQL does not accept.
    QStringList m;
    m.fill(QStringLiteral("?"), n);
    return u'(' + m.join(u',') + u')';
}

// Runs the statement part for each batch of ids: the batch's placeholders
// and values.
void wPaczkachOperacji(const QList<int>& ids, const std::function<void(const QString&, const QVariantList&)>& f)
{
    // With 1200 ids the callback runs three times, for 500, 500 and 200; with none it does not
    // run. A DISTINCT, ORDER BY or LIMIT inside the callback holds for one batch only, so callers
    // merge the results themselves. The loop cannot be stopped early from within, hence the flags
    // that make later calls return at once.
    for (qsizetype od = 0; od < ids.size(); od += kPaczkaOperacji) {
        const QList<int> paczka = ids.mid(od, kPaczkaOperacji);
        QVariantList w;
        for (int id : paczka)
            w << id;
        f(miejscaOperacji(paczka.size()), w);
    }
}

// The ids as the program's own numbers, for the limits of opened lists.
QString listaLiczbOperacji(const QList<int>& ids)
{
    QStringList t;
    for (int id : ids)
        t << QString::number(id);
    return t.join(u',');
}

// Reduces a date to its month, so that comparisons ignore the day.
QDate poczatekMiesiacaOperacji(const QDate& d)
{
    return QDate(d.year(), d.month(), 1);
}

} // namespace

// ---- Prints and the chart ----

QString NaglowekWydrukuKsiegi(int tag)
{
    // The leading space separates this text from the full stop of the title it is appended to. A
    // tag of zero counts as posted.
    return tag < 0 ? QStringLiteral(" Dokumenty niezaksięgowane") : QStringLiteral(" Dokumenty zaksięgowane");
}

QString TytulWyboruWydrukuKsiegi(int rodzaj, int tag)
{
    if (rodzaj == 1)
        return QStringLiteral("Wydruki księgi.") + NaglowekWydrukuKsiegi(tag);
    if (rodzaj == 3)
        return QStringLiteral("Wydruki ryczałtu.") + NaglowekWydrukuKsiegi(tag);
    return {};
}

QString RaportZestawieniaFVAT(const QDate& dataWystawienia)
{
    // An invalid date, as for an entry without an issue date, selects the older layout.
    return dataWystawienia.isValid() && dataWystawienia >= QDate(2011, 1, 1)
               ? QStringLiteral("ZestawienieFVATSprzedazy_201101")
               : QStringLiteral("ZestawienieFVATSprzedazy");
}

// Kind 2 has a single print and returns before the statement print is considered. For kind 1 the
// buffer, marked by a negative tag, gets only the main ledger print, while the yearly and
// simplified ones need posted entries.
QList<TWydrukKsiegi> WydrukiListyKsiegi(int rodzaj, int tag, const QString& nrZestawienia,
                                       const QDate& dataWystawieniaZestawienia)
{
    QList<TWydrukKsiegi> w;
    if (rodzaj == 2)
        return {{QString(), QStringLiteral("RV.Rap.EP"), QStringLiteral("EwidencjaPiR"), false}};
    if (rodzaj == 1) {
        w << TWydrukKsiegi{QStringLiteral("Księga Przychodów i Rozchodów"), QStringLiteral("RV.Rap.Ksieg.KPiR"),
                           QStringLiteral("Ksiega"), false};
        if (tag >= 0) {
            w << TWydrukKsiegi{QStringLiteral("Rozliczenie księgi - dawne Zestawienie Roczne"),
                               QStringLiteral("RV.Rap.Ksieg.ZestRoczne"), QStringLiteral("KsiegaRok"), false};
            w << TWydrukKsiegi{QStringLiteral("Księga uproszczona - przychody i rozchody (w bieżącym filtrze)"),
                               QStringLiteral("RV.Rap.Ksieg.ListTranPiR"), QStringLiteral("ListaTransakcjiPR"), false};
            w << TWydrukKsiegi{QStringLiteral("Księga uproszczona - kwota (w bieżącym filtrze) "),
                               QStringLiteral("RV.Rap.Ksieg.ListTranKwot"), QStringLiteral("ListaTransakcji"), false};
            w << TWydrukKsiegi{QStringLiteral("Księga uproszczona - kwota z uwzględnieniem klasyfikacji i kategorii "
                                              "(w bieżącym filtrze)"),
                               QStringLiteral("RV.Rap.Ksieg.ListTranKwotKK"), QStringLiteral("ListaTransakcjiKK"),
                               false};
        }
    } else if (rodzaj == 3) {
        w << TWydrukKsiegi{QStringLiteral("Ewidencja przychodów"), QStringLiteral("RV.Rap.EPiR"),
                           QStringLiteral("EwidencjaPrzychodow"), false};
        w << TWydrukKsiegi{QStringLiteral("Ewidencja przychodów w rozbiciu na miesiące"), QStringLiteral("RV.Rap.EPiR"),
                           QStringLiteral("EwidencjaPrzychodowRok"), false};
    } else {
        return {};
    }
    // The test is for a null string, not an empty one: a caller without a sales statement must
    // pass a null QString, because an empty but non-null number would still add the print. The
    // final true flag sets this print apart from the others.
    if (!nrZestawienia.isNull())
        w << TWydrukKsiegi{QStringLiteral("Zestawienie faktur sprzedaży VAT numer ") + nrZestawienia,
                           QStringLiteral("RV.Rap.Ksieg.ZestFVAT"), RaportZestawieniaFVAT(dataWystawieniaZestawienia),
                           true};
    return w;
}

// Builds the positional parameter array a report reads by index. Slots left alone stay as invalid
// variants, and LiczbaParametrowRaportu must exceed 36, the highest index written here. Some slots
// change meaning with the kind, so a report has to be matched with the rodzaj its parameters were
// built for.
QVariantList ParametryWydrukuKsiegi(int rodzaj, const TDaneWydrukuKsiegi& d, bool zestawienie)
{
    QVariantList p;
    for (int i = 0; i < LiczbaParametrowRaportu; ++i)
        p << QVariant();
    // The sign chooses the side of the ledger: company 7 with tag -1 becomes -7, the value
    // buffered entries carry.
    p[0] = d.IdFirmy * (d.Tag < 0 ? -1 : 1);
    p[1] = d.Rok;
    p[2] = d.Miesiac;
    p[3] = d.NazwaPelna;
    p[4] = d.Adres;
    if (rodzaj == 1) {
        // The same slot carries either the statement's entry id or the list's query text,
        // depending on which print was chosen.
        p[5] = zestawienie ? QVariant(d.IdZestawienia) : QVariant(d.ZapytanieListy);
        p[6] = d.OpisFiltru;
        p[15] = d.Nip;
        p[16] = d.NowyWzor;
        p[17] = d.IdUzytkownika;
        // A statement without bound values leaves the slot unset.
        if (!d.Wartosci.isEmpty())
            p[36] = d.Wartosci;
    } else if (rodzaj == 2) {
        p[7] = d.Nip;
    } else if (rodzaj == 3) {
        // For kind 3 the statement id displaces Nip from slot 5, so Nip is then passed in slot 15,
        // where kind 1 has it as well.
        p[5] = zestawienie ? QVariant(d.IdZestawienia) : QVariant(d.Nip);
        if (zestawienie)
            p[15] = d.Nip;
    }
    // Kind 2 is excluded because its slot 7 already holds Nip, which the statement number would
    // overwrite.
    if (zestawienie && rodzaj != 2) {
        p[7] = d.NrZestawienia;
        p[8] = d.DataZestawienia;
    }
    return p;
}

QString ZapytanieWydrukuKsiegi(const QString& zapytanieListy)
{
    // The list query must come without an ORDER BY of its own, since this clause is simply
    // appended.
    return zapytanieListy + QStringLiteral(" order by data_zapisu,nr_zapisu_ksiegi");
}

QString ZrodloWydrukuKsiegi()
{
    return QStringLiteral("select id, nr_zapisu_ksiegi, data_zapisu, nr_dokumentu, kontrahent_nazwa, kontrahent_adres, "
                          "opis_zdarzenia, uwagi, kolumna, kolumna2, kolumna3, kolumna4, kolumna5, kolumna6, "
                          "wartosc_kolumny1, wartosc_kolumny2, wartosc_kolumny3, wartosc_kolumny4, wartosc_kolumny5, "
                          "wartosc_kolumny6, kwota_zapisu from rv_zapis ");
}

bool WydrukNumerujeZapisy(const QString& raport)
{
    // The yearly variant "EwidencjaPrzychodowRok" does not match, because names are compared
    // whole.
    return raport == QLatin1String("Ksiega") || raport == QLatin1String("EwidencjaPiR")
           || raport == QLatin1String("EwidencjaPrzychodow");
}

// Checks one month of posted entries: the positive company number leaves out the buffer, and the
// range runs from the first day up to, but not including, the first day of the next month. Kind 3
// is ordered by the date the revenue was obtained instead of the entry date. A month without
// matching entries passes.
bool NumeryZgodneZDatami(Connection& c, int idFirmy, int rodzaj, int rok, int miesiac)
{
    const QDate od(rok, miesiac, 1);
    // The column name is the program's own.
    const QString data = rodzaj == 3 ? QStringLiteral("DATA_UZYSKANIA_PRZYCHODU") : QStringLiteral("DATA_ZAPISU");
    auto r = c.exec(QStringLiteral("select NR_ZAPISU_KSIEGI from RV_ZAPIS where ID_FIRMY = ? and KOLUMNA > 0 "
                                   "and COALESCE(RENUMERUJ, 1) <> 0 and ")
                        + data + QStringLiteral(" >= ? and ") + data + QStringLiteral(" < ? order by ") + data
                        + QStringLiteral(", NR_ZAPISU_KSIEGI, ID"),
                    Params(QVariantList{idFirmy, od, od.addMonths(1)}));
    // Rows come by date and then by number, so numbers must rise strictly along the dates. The
    // sequence 5, 7, 8 passes; 5, 7, 7 and 5, 8, 7 fail. Starting from 0 also makes a missing or
    // zero number fail, as null reads as 0.
    qint64 poprzedni = 0;
    for (; !r.eof(); r.next()) {
        const qint64 nr = r.value(0).toLongLong();
        if (nr <= poprzedni)
            return false;
        poprzedni = nr;
    }
    return true;
}

bool PytanieOKolumnie12(bool nowyWzor, const TWydrukKsiegi& wydruk, bool wpisyWKolumnie12)
{
    return nowyWzor && wydruk.Raport != QLatin1String("KsiegaRok") && wpisyWKolumnie12;
}

bool CzyWpisyWKolumnie12(Connection& c, int idFirmy, int rok, int miesiac)
{
    const QDate od(rok, miesiac, 1);
    QStringList kolumny;
    // The first column's name has no digit, so the conditions run KOLUMNA, KOLUMNA2 and on to
    // KOLUMNA6.
    for (int k = 1; k <= 6; ++k)
        kolumny << (k == 1 ? QStringLiteral("KOLUMNA = 12") : QStringLiteral("KOLUMNA%1 = 12").arg(k));
    // Callers may pass the company with either sign; both sides are counted, so buffered entries
    // matter here too.
    const int firma = std::abs(idFirmy);
    auto r = c.exec(QStringLiteral("select count(*) from RV_ZAPIS where ID_FIRMY in (?, ?) and DATA_ZAPISU >= ? "
                                   "and DATA_ZAPISU < ? and (")
                        + kolumny.join(QStringLiteral(" or ")) + u')',
                    Params(QVariantList{firma, -firma, od, od.addMonths(1)}));
    return !r.eof() && r.value(0).toInt() > 0;
}

bool CzyZestawienieSprzedazy(Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("select 1 from RV_ZAPIS where COALESCE(ZEST_SPRZED, 0) = 1 and ID = ?"),
                    Params(QVariantList{idZapisu}));
    return !r.eof();
}

TZapisZestawienia DaneZestawienia(Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("select NR_DOKUMENTU, DATA_WYSTAWIENIA_FAKTURY, DATA_ZAPISU from RV_ZAPIS "
                                   "where ID = ?"),
                    Params(QVariantList{idZapisu}));
    // An entry that no longer exists gives a default record with a null number, which
    // WydrukiListyKsiegi treats as no statement.
    if (r.eof())
        return {};
    return {r.value(0).toString(), r.value(1).toDate(), r.value(2).toDate()};
}

QString NaglowekWykresuKsiegi(int tag)
{
    return tag < 0 ? QStringLiteral(" Dokumenty niezaksięgowane (w buforze)") : QStringLiteral(" Dokumenty zaksięgowane");
}

// The chart query is built as text. The sign sits directly before the company number, so company 7
// in the buffer for 2024 yields arguments beginning "-7,2024". Only kind 1 signs the separate
// company value as well; kind 3 passes it unsigned. Other kinds have no chart and get an empty
// list.
QVariantList ParametryWykresuKsiegi(int rodzaj, int tag, int rok, int idFirmy, int idUzytkownika, int miesiace,
                                    const QString& nazwaFirmy)
{
    if (rodzaj != 1 && rodzaj != 3)
        return {};
    const QString znak = tag < 0 ? QStringLiteral("-") : QString();
    const QString wywolanie = QString::number(idFirmy) + u',' + QString::number(rok) + u',' + QString::number(miesiace);
    if (rodzaj == 1)
        return {rok, idFirmy * (tag < 0 ? -1 : 1), idUzytkownika, QStringLiteral("KsiegaRok"),
                QStringLiteral(" exec RV_XW_RozliczenieRoczne ") + znak + wywolanie,
                nazwaFirmy + QStringLiteral("\r\nKsięga - zestawienie za wybrane miesiące roku  ") + QString::number(rok)
                    + QStringLiteral(". ") + NaglowekWykresuKsiegi(tag)};
    return {rok, idFirmy, idUzytkownika, QStringLiteral("RyczaltRok"),
            QStringLiteral(" exec RV_RW_RyczaltRok ") + znak + wywolanie,
            nazwaFirmy + QStringLiteral("\r\nRyczałt - zestawienie za wybrane miesiące roku ") + QString::number(rok)
                + QStringLiteral(". ") + NaglowekWykresuKsiegi(tag)};
}

// ---- Delete ----

QString KomunikatRozliczonychZapisow()
{
    return QStringLiteral(
        "Co najmniej jeden z kasowanych dokumentów jest rozliczony.\r\nNie można kasować takich zapisów dopóki nie "
        "usunie się ich rozrachunków.\r\n\r\nJeśli chcesz usunąć rozrachunki kasowanych dokumentów, użyj prawego "
        "klawisza myszy i przejdź do rozrachunków używając z menu podręcznego polecenia \"Pokaż\\Dokumenty "
        "rozliczające\"");
}

QString KomunikatOperacjiBezposrednich()
{
    return QStringLiteral(
        "Nie można usuwać zapisów z księgi nie posiadając uprawnień do operacji bezpośrednich.");
}

QString KomunikatRozliczonychZaliczek()
{
    return QStringLiteral("Nie można kasować dokumentów, które są rozliczonymi zaliczkami.\nNajpierw należy usunąć "
                          "dokument końcowy lub usunąć jego powiązanie z zaliczką.");
}

QString KomunikatNieudanejKontroli(const QString& powod)
{
    return QStringLiteral("Nie udało się sprawdzić, czy zapisy można usunąć. Zapisy nie zostały usunięte.\r\n\r\n")
           + powod;
}

bool CzyBezRozliczonychZaliczek(Connection& c, const QList<int>& ids)
{
    // Stays true for an empty list. Once a batch finds a settled advance, the remaining batches
    // skip their query.
    bool brak = true;
    wPaczkachOperacji(ids, [&](const QString& miejsca, const QVariantList& w) {
        if (!brak)
            return;
        auto r = c.exec(QStringLiteral("select ID from RV_ZAPIS where STATUS_ZALICZKI = 3 and ID in ") + miejsca
                            + QStringLiteral(" limit 1"),
                        Params(w));
        brak = r.eof();
    });
    return brak;
}

// Returns the reason the entries may not be deleted, or a null string when nothing stands in the
// way. The checks run in a fixed order and the first hit decides the message, so an entry that is
// both settled and in a locked period is reported as settled. The two rights in prawa each switch
// off one check; settlements and settled advances are examined regardless of rights.
QString OdmowaUsunieciaZapisowKsiegi(Connection& c, int idFirmy, const QList<int>& ids, const TPrawaUsuwania& prawa)
{
    if (ids.isEmpty())
        return {};
    try {
        const qx::db::StatementsMayFail mayFail;
        if (qx::book::SprawdzZaleznosciZapisow(c, qx::book::ZalRozliczenieDokumentem, ids) != 0)
            return KomunikatRozliczonychZapisow();
        if (!prawa.OkresyZablokowane && qx::vat::ZapisyWZablokowanychOkresach(c, idFirmy, ids) > 0)
            return qx::vat::KomunikatZablokowanychOkresow();
        if (!prawa.OperacjeBezposrednie) {
            bool zKsiegi = false;
            wPaczkachOperacji(ids, [&](const QString& miejsca, const QVariantList& w) {
                if (zKsiegi)
                    return;
                // The company is bound with its positive number, so only posted entries need the
                // right to direct operations. A buffered entry carries the negative number and
                // does not match.
                QVariantList p = w;
                p << idFirmy;
                auto r = c.exec(QStringLiteral("select 1 from RV_ZAPIS where ID in ") + miejsca
                                    + QStringLiteral(" and ID_FIRMY = ? limit 1"),
                                Params(p));
                zKsiegi = !r.eof();
            });
            if (zKsiegi)
                return KomunikatOperacjiBezposrednich();
        }
        if (!CzyBezRozliczonychZaliczek(c, ids))
            return KomunikatRozliczonychZaliczek();
    } catch (const qx::db::DbError& e) {
        // A check that cannot read must not let the entries go.
        return KomunikatNieudanejKontroli(QString::fromUtf8(e.what()));
    }
    return {};
}

QList<QDate> DatyOdpisowAmortyzacji(Connection& c, const QList<int>& ids)
{
    QList<QDate> daty;
    wPaczkachOperacji(ids, [&](const QString& miejsca, const QVariantList& w) {
        QVariantList p = w;
        // The mask is bound twice, after the ids, because both of its placeholders follow the IN
        // list. A STATUS of 65 passes, since 65 & 64 is 64; a STATUS of 3 gives 0 and is left out.
        p << kBitAmortyzacji << kBitAmortyzacji;
        for (auto r = c.exec(QStringLiteral("select distinct DATA_ZAPISU from RV_ZAPIS where ID in ") + miejsca
                                 + QStringLiteral(" and (COALESCE(STATUS, 0) & ?) = ? and DATA_ZAPISU is not null"),
                             Params(p));
             !r.eof(); r.next())
            daty << r.value(0).toDate();
    });
    // DISTINCT works within one batch, so a date met in two batches would appear twice.
    // std::unique removes only neighbours, which is why the sort has to come first.
    std::sort(daty.begin(), daty.end());
    daty.erase(std::unique(daty.begin(), daty.end()), daty.end());
    return daty;
}

// Deletes what it is given without asking whether it may, so OdmowaUsunieciaZapisowKsiegi belongs
// before it. The order of steps matters: whatever depends on the entries' contents is read or run
// first, then the rows go, and only then is depreciation reversed.
void UsunZapisyKsiegi(Connection& c, int idFirmy, const QList<int>& ids)
{
    if (ids.isEmpty())
        return;
    qx::db::Transaction t(c);
    // The postings' months are read while the rows still exist.
    const QList<QDate> odpisy = DatyOdpisowAmortyzacji(c, ids);
    // The pre-delete work takes 64-bit ids, so the list is widened once here.
    QList<qint64> dlugie;
    for (int id : ids)
        dlugie << id;
    if (JestPracaPrzedUsunieciem(kTypZapisuOperacji))
        WykonajPrzedUsunieciem(kTypZapisuOperacji, c, dlugie);
    if (OpcjeProgramu.Monitorowany(kTypZapisuOperacji)) {
        // Document numbers are collected before the delete because the history rows name them and
        // they cannot be read afterwards. Writing starts only when the reading is finished, so no
        // history row is added while a result is still being walked.
        QList<std::pair<int, QString>> numery;
        wPaczkachOperacji(ids, [&](const QString& miejsca, const QVariantList& w) {
            for (auto r = c.exec(QStringLiteral("select ID, NR_DOKUMENTU, ID_FIRMY from RV_ZAPIS where ID in ")
                                     + miejsca + QStringLiteral(" order by ID"),
                                 Params(w));
                 !r.eof(); r.next())
                numery.push_back(std::make_pair(r.value(0).toInt(), r.value(1).toString()));
        });
        for (const auto& n : numery)
            DodajHistorie(c, kTypZapisuOperacji, -1, n.first, n.second, idFirmy, 0, QString(), nullptr);
    }
    wPaczkachOperacji(ids, [&](const QString& miejsca, const QVariantList& w) {
        // The type goes first to match IDTabeli. Without it, links of other record kinds that
        // happen to share an id would be deleted too.
        QVariantList p;
        p << kTypZapisuOperacji;
        p << w;
        c.exec(QStringLiteral("delete from RV_DOKUMENT_POWIAZANY where IDTabeli = ? and IDZapisu in ") + miejsca,
               Params(p));
        c.exec(QStringLiteral("delete from RV_ZAPIS where ID in ") + miejsca, Params(w));
    });
    // Runs after the rows are gone, from the dates saved at the start, once for each distinct
    // date.
    for (const QDate& d : odpisy)
        qx::book::CofnijAmortyzacjeMiesiaca(c, idFirmy, true, d);
    t.commit();
}

// Lets a caller add its own work to the delete. The callback, which may be empty, runs after the
// entries are removed but before this method commits; if it throws, that commit is not reached.
void UsunZapisyKsiegi(TDataM& dm, int idFirmy, const QList<int>& ids, const std::function<void()>& wTrakcie)
{
    if (ids.isEmpty())
        return;
    Connection& c = dm.EditConnection.Physical();
    qx::db::Transaction t(c);
    UsunZapisyKsiegi(c, idFirmy, ids);
    if (wTrakcie)
        wTrakcie();
    t.commit();
}

// ---- Summing ----

QString TytulSumowaniaKsiegi(int rodzaj)
{
    switch (rodzaj) {
    case 1:
        return QStringLiteral("Sumowanie miesięczne Księgi");
    case 2:
        return QStringLiteral("Sumowanie miesięczne Ewidencji PiR");
    case 3:
        return QStringLiteral("Sumowanie miesięczne Ewidencji Przychodów");
    default:
        return {};
    }
}

// The numbering crosses over: kind 2 uses mode 3 and kind 3 uses mode 2, so the kind cannot be
// passed on as the mode.
int TrybSumowaniaKategorii(int rodzaj)
{
    switch (rodzaj) {
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 0;
    }
}

// ---- Related-object views ----

QList<TRejestrZapisow> RejestryZapisow(Connection& c, const QList<int>& ids)
{
    QList<TRejestrZapisow> wynik;
    // The entries' own registers, then those their VAT positions name.
    for (const char* kolumna : {"z.ID", "z.IDDOKUMENTUNADRZEDNEGO"}) {
        wPaczkachOperacji(ids, [&](const QString& miejsca, const QVariantList& w) {
            for (auto r = c.exec(QStringLiteral("select distinct z.ID_REJESTRU_VAT, r.NAZWA from RV_ZAPIS z "
                                                "left outer join RV_REJESTR_VAT r on r.ID = z.ID_REJESTRU_VAT "
                                                "where ")
                                     + QLatin1String(kolumna) + QStringLiteral(" in ") + miejsca
                                     + QStringLiteral(" and COALESCE(z.ID_REJESTRU_VAT, 0) > 0"),
                                 Params(w));
                 !r.eof(); r.next()) {
                const int id = r.value(0).toInt();
                // A register can turn up in both passes and in several batches, so it is added
                // only once. The outer join keeps a register whose own row is missing; it is then
                // listed with an empty name.
                if (std::none_of(wynik.cbegin(), wynik.cend(), [id](const TRejestrZapisow& x) { return x.Id == id; }))
                    wynik << TRejestrZapisow{id, r.value(1).toString()};
            }
        });
    }
    std::sort(wynik.begin(), wynik.end(), [](const TRejestrZapisow& a, const TRejestrZapisow& b) { return a.Id < b.Id; });
    return wynik;
}

QString ZapytanieZapisowWRejestrze(const QList<int>& ids)
{
    // The list is used twice, for the entries and for their subordinate rows. Ids 4 and 9 give
    // "4,9" in both places.
    const QString l = listaLiczbOperacji(ids);
    return QStringLiteral("select id from rv_zapis z where (id in (") + l
           + QStringLiteral(") or id in (select ID from RV_ZAPIS where IDDokumentuNadrzednego in (") + l
           + QStringLiteral("))) and COALESCE(id_rejestru_vat, 0) > 0");
}

QString ZapytanieHistoriiZapisow(const QList<int>& ids)
{
    // Type 8 is the one under which deletions are recorded above, so the history of a removed
    // entry can still be found by its original id.
    return QStringLiteral("select id from rv_historia z where IDOryginalu in (") + listaLiczbOperacji(ids)
           + QStringLiteral(") and IDTypu in (6,8) order by DataModyfikacji desc");
}

QString ZapytanieDowoduPodstawy(const QList<int>& ids)
{
    // Follows the link stored on the entry itself, whereas the art. 24d query below goes the other
    // way, through the positions of the internal documents, and accepts only posted ones.
    return QStringLiteral("select id from RV_DOWOD_WEWNETRZNY where ID in (select IDDWRozliczajacego from RV_ZAPIS "
                          "where ID in (")
           + listaLiczbOperacji(ids) + QStringLiteral(")) order by Data desc");
}

QString ZapytanieDowodow24d(const QList<int>& ids)
{
    return QStringLiteral("select id from RV_DOWOD_WEWNETRZNY where ID in (select p.ID_DOWODU_WEWNETRZNEGO from "
                          "RV_POZYCJA_DOWODU_WEWNETRZNEGO p where p.ID_ZAPISU in (")
           + listaLiczbOperacji(ids) + QStringLiteral(")) and ZAKSIEGOWANY = 1 order by Data desc");
}

QString ZapytanieDokumentow89a(int idZapisu)
{
    return QStringLiteral("select id from rv_zapis z where IDVAT150 = ") + QString::number(idZapisu);
}

int RejestrZapisu(Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("select ID_REJESTRU_VAT from RV_ZAPIS where ID = ?"), Params(QVariantList{idZapisu}));
    // Zero covers both a missing entry and one without a register, since a null reads as 0.
    // Callers cannot tell the two apart.
    return r.eof() ? 0 : r.value(0).toInt();
}

int DowodPodstawyZapisu(Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("select COALESCE(IDDWROZLICZAJACEGO, 0) from RV_ZAPIS where ID = ?"),
                    Params(QVariantList{idZapisu}));
    return r.eof() ? 0 : r.value(0).toInt();
}

int KierunekZapisuKsiegi(Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("select KIERUNEK from RV_ZAPIS where ID = ?"), Params(QVariantList{idZapisu}));
    // Here too 0 stands for an entry that was not found, as well as for an empty direction.
    return r.eof() ? 0 : r.value(0).toInt();
}

// ---- Art. 24d ----

QString KomunikatOperacji24dOd2013()
{
    return QStringLiteral("Operacje związane z art. 24d PDOF możliwe są do wykonania od stycznia 2013 roku.");
}

QString KomunikatWylaczonejKontroli24d()
{
    return QStringLiteral(
        "Automatyczna kontrola operacji związanych z art. 24d PDOF ustawiony została wyłączona, wobec czego stan "
        "zapisów i rozliczeń nie jest pod tym kątem kontrolowany i nie można automatycznie zaksięgować operacji "
        "związanych z tym przepisem.\r\n\r\nWłączenia automatycznej kontroli wraz z ustawienie początkowego jej "
        "miesiąca można zmienić w danych firmy w \"Ewidencje księgowe\\Ustawienia ewidencji\".");
}

QString KomunikatPoczatkuKontroli24d(const QDate& start)
{
    return QStringLiteral("Początek automatycznej kontroli operacji związanych z art. 24d PDOF ustawiony został na ")
           + MiesiacRok(start)
           + QStringLiteral(", wobec czego w aktualnym miesiącu stan zapisów i rozliczeń nie jest pod tym kątem "
                            "kontrolowany i nie można automatycznie zaksięgować operacji związanych z tym przepisem."
                            "\r\n\r\nUstawienie początkowego miesiąca kontroli można zmienić w danych firmy w "
                            "\"Ewidencje księgowe\\Ustawienia ewidencji\".");
}

QString PrzeszkodaRoku24d(const QDate& miesiacRoboczy)
{
    // December 2012 is refused and January 2013 passes. An invalid date has year 0 in Qt and is
    // refused as well.
    return miesiacRoboczy.year() < 2013 ? KomunikatOperacji24dOd2013() : QString();
}

// Tells why automatic control does not cover the working month, or returns a null string when it
// does. The year limit is a separate question, answered by PrzeszkodaRoku24d.
QString PrzeszkodaKontroli24d(const QDate& miesiacRoboczy, const QDate& startKontroli)
{
    // January 2100 serves as the mark for control switched off: an invalid start date is turned
    // into it, and a stored date from then on means the same.
    const QDate start = startKontroli.isValid() ? poczatekMiesiacaOperacji(startKontroli) : QDate(2100, 1, 1);
    if (start >= QDate(2100, 1, 1))
        return KomunikatWylaczonejKontroli24d();
    // Both sides are cut to the first of the month. A start on 15 March covers work dated 2 March,
    // while a working date in February gets the message.
    if (start > poczatekMiesiacaOperacji(miesiacRoboczy))
        return KomunikatPoczatkuKontroli24d(start);
    return {};
}

QList<TBladSrodka24d> BledySrodkow24d(Connection& c, int idFirmy)
{
    QList<TBladSrodka24d> w;
    // The join gives one line for each matching RV_24D row, so an asset may appear several times,
    // and assets without such a row are left out. Both ends of the TYP range are included.
    for (auto r = c.exec(QStringLiteral("select s.NAZWA, d.OPISTYPU from RV_SRODEK_TRWALY s join RV_24D d "
                                        "on d.ID_ST = s.ID where s.ID_FIRMY = ? and d.TYP between -499 and -400 "
                                        "order by s.NAZWA, d.ID"),
                         Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        w << TBladSrodka24d{r.value(0).toString(), r.value(1).toString()};
    return w;
}

// Runs praca with the company's RV_AUTO24D switch turned on for its duration, provided wlacz is
// set; otherwise the switch is not touched. At the end the switch is written as 0 rather than put
// back to an earlier value, so wlacz is meant for a company whose switch is off.
void WykonajZKontrola24d(Connection& c, int idFirmy, bool wlacz, const std::function<void()>& praca)
{
    const auto ustaw = [&c, idFirmy](int wartosc) {
        c.exec(QStringLiteral("update FIRMA set RV_AUTO24D = ? where ID_FIRMY = ?"),
               Params(QVariantList{wartosc, idFirmy}));
    };
    // Stands outside the try, so a failed start reaches the caller without any attempt to reset
    // the switch or commit.
    c.begin();
    try {
        if (wlacz)
            ustaw(1);
        praca();
        if (wlacz)
            ustaw(0);
        c.commit();
    } catch (...) {
        // What the run kept of its own stands; the switch never commits on.
        try {
            // The switch is cleared in the same transaction before the commit, so partial results
            // are kept but the value 1 is not. If clearing or committing fails, the rollback takes
            // back the switch together with the work.
            if (wlacz)
                ustaw(0);
            c.commit();
        } catch (...) {
            if (c.inTransaction())
                c.rollback();
        }
        // The inner handler has ended by now, so this passes on the error from praca and not one
        // raised during the clean-up.
        throw;
    }
}

// Recalculates posted entries from 2013 on that have something in KOLUMNY, oldest first. The list
// is read in full before the work starts, so changes made along the way do not affect which
// entries are visited.
TWynikAktualizacji24d AktualizujOperacje24d(Connection& c, int idFirmy, const QString& folderDiagnostyki)
{
    QList<std::pair<int, QString>> zapisy;
    for (auto r = c.exec(QStringLiteral("select ID, NR_DOKUMENTU from RV_ZAPIS where DATA_ZAPISU >= ? "
                                        "and trim(COALESCE(KOLUMNY, '')) <> '' and ID_FIRMY = ? "
                                        "order by DATA_ZAPISU, ID"),
                         Params(QVariantList{QDate(2013, 1, 1), idFirmy}));
         !r.eof(); r.next())
        zapisy.push_back(std::make_pair(r.value(0).toInt(), r.value(1).toString()));
    TWynikAktualizacji24d w;
    w.Zapisow = int(zapisy.size());
    TPostep& postep = Postep();
    postep.Ukryj();
    postep.UstawOpis2(QStringLiteral("Trwa aktualizacja operacji...."));
    postep.PokazZOpisem(QStringLiteral("...aktualizacja"), w.Zapisow, 1);
    try {
        for (const auto& z : zapisy) {
            postep.UstawOpis1(z.second);
            postep.Krok();
            try {
                // Each entry has its own transaction, so a failure undoes one document and not
                // those finished before it. Only database errors are absorbed here; others end the
                // run.
                qx::db::Transaction t(c);
                qx::book::AktualizujOperacje24dZapisu(c, z.first);
                t.commit();
            } catch (const qx::db::DbError&) {
                // The entry stays as it was; the others go on.
                w.Nieudane << z.second;
            }
        }
    } catch (...) {
        // The progress window must not stay on screen when another kind of error leaves the
        // method.
        postep.Ukryj();
        throw;
    }
    postep.Ukryj();
    // The list file is optional: an empty or non-existent folder skips it, and a file that cannot
    // be opened is no error. Plik is filled in only after a successful open, so it tells the
    // caller whether there is a file to show. The file names the entries that were visited,
    // including those that failed.
    if (!folderDiagnostyki.isEmpty() && QDir(folderDiagnostyki).exists()) {
        const QString plik = QDir(folderDiagnostyki).filePath(NazwaPlikuDiagnostyki24d(QDateTime::currentDateTime()));
        QFile f(plik);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream s(&f);
            for (const auto& z : zapisy)
                s << z.second << '\n';
            w.Plik = plik;
        }
    }
    return w;
}

QString KomunikatNieudanych24d(const QStringList& numery)
{
    if (numery.isEmpty())
        return {};
    return QStringLiteral("Nie udało się zaktualizować operacji art. 24d PDOF dla dokumentów o numerach :\r\n")
           + numery.join(QStringLiteral("\r\n"));
}

QString FolderDiagnostyki24d()
{
    // A missing setting gives an empty text, which makes the update skip its list file. Trimming
    // lets a value of spaces count as missing too.
    return QSettings().value(QStringLiteral("Diagnostyka/Folder24d")).toString().trimmed();
}

QString NazwaPlikuDiagnostyki24d(const QDateTime& kiedy)
{
    // The time is written from year down to second, so file names sort in the order of the runs;
    // 14:07:09 ends the name with 140709. Two runs within one second share a name, and the later
    // one replaces the file.
    return QStringLiteral("Lista24D_") + kiedy.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".txt");
}

} // namespace qx::book_browse
