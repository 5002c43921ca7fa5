// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d wrappers, the monthly run and its write-off documents.
#include "book/art24d/art24d_run.h"
#include "book/art24d/art24d_state.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/dispatch/special_forms.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "shell/notices/notice_services.h"
#include <algorithm>

namespace qx::book {

namespace {

using qx::db::Connection;
using qx::db::Params;

// Runs the monthly art. 24d write-off and holds the queries and questions around it.
// WykonajWyksiegowania24d leads: it stops at an overdue other month, offers to drop the month's
// existing consequence entries, compares the amount to write off with the month's costs and has
// UtworzDowodWyksiegowania add the documents. The amounts come from one stored procedure, called
// through tryb. The document form reads its data from the shared KontekstNowegoDW, which must be
// filled before the form opens and emptied afterwards. The Potwierdz functions stop a deletion by
// throwing.
const QString kArt = QStringLiteral(" art 24d PDOF ");

// The command's own connection is preferred, so that the run and the form it opens through the
// same command work on one connection. Without a command, or with one that has no connection, the
// edit connection serves.
Connection& polaczenie(TCommand* polecenie)
{
    if (polecenie && polecenie->Connection)
        return polecenie->Connection->Physical();
    return DataM->EditConnection.Physical();
}

Connection& edycja()
{
    return DataM->EditConnection.Physical();
}

QDate poczatek(const QDate& d)
{
    return QDate(d.year(), d.month(), 1);
}

// Builds one placeholder per id, so three ids give (?, ?, ?), and wartosci must supply the same
// list in the same order. An empty list would give (), which is not valid in an IN condition, so
// the callers here return before that.
QString lista(const QList<int>& ids)
{
    QStringList czesci;
    czesci.fill(QStringLiteral("?"), ids.size());
    return u'(' + czesci.join(QStringLiteral(", ")) + u')';
}

QVariantList wartosci(const QList<int>& ids)
{
    QVariantList v;
    for (int id : ids)
        v << id;
    return v;
}

// The column names of the query become the headings, which is why the queries shown to the user
// carry readable aliases. Columns beyond the end of typy are shown as text.
TDaneMarkup daneMarkup(qx::db::Result r, const QList<TypPolaMarkup>& typy)
{
    TDaneMarkup dane;
    for (int i = 0; i < r.columnCount(); ++i)
        dane.Pola << TPoleMarkup{r.columnName(i), typy.value(i, TypPolaMarkup::Tekst)};
    for (; !r.eof(); r.next()) {
        QVariantList rekord;
        for (int i = 0; i < r.columnCount(); ++i)
            rekord << r.value(i);
        dane.Rekordy << rekord;
    }
    return dane;
}

// Rows are filtered by side only when the result has a STRONA column; without one, all rows are
// taken and strona has no effect. The other columns are looked up by name, so their order in the
// procedure's result does not matter.
QList<Pozycja24d> pozycjeWyniku(qx::db::Result r, int strona)
{
    QList<Pozycja24d> p;
    const int kolumnaStrony = r.indexOf(QStringLiteral("STRONA"));
    for (; !r.eof(); r.next()) {
        if (kolumnaStrony >= 0 && r.value(kolumnaStrony).toInt() != strona)
            continue;
        p << Pozycja24d{r.value(QStringLiteral("ID_ZAPISU")).toInt(), r.value(QStringLiteral("NR_DOKUMENTU")).toString(),
                        Currency::fromRaw(r.value(QStringLiteral("KorektaBiezaca")).toLongLong())};
    }
    return p;
}

// The last argument selects what the procedure returns: 0 gives the two counts, 1 the overdue
// month, 2 the single items and 3 the total to write off. Each caller must read the column names
// that belong to its mode.
qx::db::Result tryb(Connection& c, int idFirmy, const QDate& data, int n)
{
    return c.exec(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_CzySaZapisyDoWyksiegowania"))
                      + QStringLiteral(" ?, ?, ?"),
                  Params(QVariantList{idFirmy, data, n}));
}

// The earlier consequence entries of the month: asked, and deleted with
// their documents when the user says so.
void usunWczesniejsze(Connection& c, const QDate& data)
{
    // This list belongs to the firm in AktualnaFirma and is also empty after a failed read, in
    // which case no question is asked.
    const QList<int> l = ListaZapisow24dMiesiaca(data);
    if (l.isEmpty())
        return;
    const QString instrukcja = QStringLiteral("W bieżącym miesiącu znaleziono zaksięgowane zapisy związane z ") + kArt
                               + QStringLiteral(".<LineBreak/>Czy usunąć je przed utworzeniem nowych ? ");
    const QString tresc =
        QStringLiteral("<TextBlock TextWrapping=\"Wrap\">W bieżącym miesiącu (") + MiesiacRok(data)
        + QStringLiteral(") znaleziono zaksięgowane zapisy związane z ") + kArt
        + QStringLiteral(", które prawdopodobnie zostały utworzone podczas poprzedniej operacji usuwania z kosztów "
                         "nierozliczonych zakupów. Można je pozostawić, program uwzględni wtedy ich obecność przy "
                         "tworzeniu nowych zapisów wyksięgujących, ale zasadniczo dokument tego rodzaju powinien być "
                         "w miesiącu tylko jeden (lub dwa, kiedy część usuwanych kosztów trzeba zaksięgować po "
                         "stronie przychodów.<LineBreak/><LineBreak/><Bold><Run Foreground=\"Red\">Ważna uwaga: "
                         "jeśli dokumenty wyksięgowujące zostały wprowadzone (w tym bądź którymkolwiek innym) "
                         "miesiącu ręcznie bez korzystania z mechanizmów programu, użytkownik musi je odnaleźć i "
                         "samodzielnie koniecznie usunąć, gdyż program nie może ich samodzielnie odnaleźć. Ich "
                         "pozostawienie spowoduje, iż kwoty wyksięgowania mogą być ujęte w księdze wielokrotnie!"
                         "</Run></Bold></TextBlock>");
    const TDaneMarkup dane = daneMarkup(
        c.exec(QStringLiteral("SELECT NR_DOKUMENTU AS \"Nr dokumentu\", DATA_ZAPISU AS \"Data\", WARTOSC AS \"Kwota\" "
                              "FROM RV_ZAPIS WHERE ID IN ")
                   + lista(l) + QStringLiteral(" ORDER BY DATA_ZAPISU, ID"),
               Params(wartosci(l))),
        {TypPolaMarkup::Tekst, TypPolaMarkup::Data, TypPolaMarkup::Kwota});
    const int odpowiedz = PokazTaskDialog(GlownyTaskDialog(), MB_ICONQUESTION, TD_TAK | TD_NIE, tresc,
                                          QStringLiteral("Pytanie"), instrukcja,
                                          QStringLiteral("Pokaż usuwane dokumenty"), UtworzTabeleMarkupZDanych(dane));
    // Any answer other than yes keeps the earlier entries, and the run goes on with them in place.
    if (odpowiedz == IDYES)
        UsunZapisy24dZDowodami(c, l);
}

// The current firm's booking parameters (type 58), as the configuration menu
// opens them: a firm without its row yet gets one, and the settlement options
// the form may change are read again.
void otworzParametryKsiegowania()
{
    SprawdzUprawnienie(QStringLiteral("RV.Konf.ParKs"));
    const int firma = AktualnaFirma.Id;
    const QString sql = QStringLiteral("SELECT ROZLICZANIE FROM RV_DANE_FIRMY WHERE ID = ?");
    // The presence of the row decides between adding and editing, so a firm never gets a second
    // parameter row from here.
    if (edycja().exec(sql, Params(QVariantList{firma})).eof())
        AddRecord(*DataM, 58, nullptr, &DataM->EditCommand, true, true);
    else
        EditRecord(*DataM, 58, nullptr, &DataM->EditCommand, true, QString::number(firma), true);
    // Read again whatever the form did, since AktualnaFirma is a copy held in memory and would
    // otherwise keep the old option.
    auto r = edycja().exec(sql, Params(QVariantList{firma}));
    AktualnaFirma.Rozliczanie = r.eof() ? 0 : r.value(0).toInt();
}

} // namespace

// A deadline stored with the entry wins over the one computed from its dates. The result is an
// invalid date when the entry is missing, has no date of its own or cannot be read, so callers
// must test isValid().
QDate DataWyksiegowaniaZapisu(int idZapisu)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = edycja().exec(QStringLiteral("SELECT DATA_ZAPISU, DATA_PLATNOSCI, DATAWYKSIEGOWAN FROM RV_ZAPIS "
                                              "WHERE ID = ?"),
                               Params(QVariantList{idZapisu}));
        if (r.eof())
            return {};
        if (!r.value(2).isNull())
            return r.value(2).toDate();
        Zapis24d z;
        z.DataZapisu = r.value(0).toDate();
        z.DataPlatnosci = r.value(1).toDate();
        return z.DataZapisu.isValid() ? z.TerminZDat() : QDate();
    } catch (const qx::db::DbError&) {
        return {};
    }
}

// Unlike the wrappers below, this one lets a database error through, so two zeros mean that the
// procedure found nothing and not that it failed.
void LiczbaDokumentowDoWyksiegowania(int idFirmy, int& biezace, int& przeterminowane, const QDate& data)
{
    auto r = tryb(edycja(), idFirmy, data, 0);
    biezace = r.eof() ? 0 : r.value(QStringLiteral("Biezace")).toInt();
    przeterminowane = r.eof() ? 0 : r.value(QStringLiteral("Przeterminowane")).toInt();
}

// An invalid date stands both for no overdue month and for a failed read.
QDate MiesiacZaleglychWyksiegowan(int idFirmy, const QDate& data)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = tryb(edycja(), idFirmy, data, 1);
        return r.eof() ? QDate() : r.value(QStringLiteral("MIESIAC")).toDate();
    } catch (const qx::db::DbError&) {
        return {};
    }
}

// A failed read gives an empty list here. The monthly run therefore calls tryb directly for its
// items, so that an error ends the run instead of looking like a month with nothing to write off.
QList<Pozycja24d> PozycjeDoWyksiegowania(int idFirmy, const QDate& data)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return pozycjeWyniku(tryb(edycja(), idFirmy, data, 2), 0);
    } catch (const qx::db::DbError&) {
        return {};
    }
}

// The total is negative when costs have to go down, which is how the run compares it with the
// month's costs. Zero also covers a failed read.
Currency KwotaDoWyksiegowania(int idFirmy, const QDate& data)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = tryb(edycja(), idFirmy, data, 3);
        return r.eof() ? Currency() : Currency::fromRaw(r.value(QStringLiteral("DO_WYKSIEGOWANIA")).toLongLong());
    } catch (const qx::db::DbError&) {
        return {};
    }
}

// Both results are cleared first, so they stay at zero when the procedure fails or returns no row.
// The period runs from start to the last day of the month of data, whatever day data is.
void ObliczPIT5Miesiaca(int idFirmy, Currency& przychody, Currency& koszty, const QDate& start, const QDate& data)
{
    przychody = {};
    koszty = {};
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = edycja().exec(QStringLiteral("exec RV_PIT5Oblicz ?, ?, ?"),
                               Params(QVariantList{idFirmy, start, KoniecMiesiaca24d(data)}));
        if (r.eof())
            return;
        przychody = Currency::fromRaw(r.value(0).toLongLong());
        koszty = Currency::fromRaw(r.value(1).toLongLong());
    } catch (const qx::db::DbError&) {
    }
}

QList<int> ListaZapisow24dMiesiaca(const QDate& data)
{
    QList<int> ids;
    try {
        const qx::db::StatementsMayFail mayFail;
        // The division and remainder test a single bit of STATUS with plain arithmetic. For the
        // bit worth 16, a status of 80 gives 80 / 16 = 5, which is odd, so it is set; 64 gives 4,
        // so it is not. A null status counts as 0.
        auto r = edycja().exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID_FIRMY = ? AND DATA_ZAPISU >= ? "
                                              "AND DATA_ZAPISU <= ? AND (COALESCE(STATUS, 0) / 16) % 2 = 1 "
                                              "ORDER BY ID"),
                               Params(QVariantList{AktualnaFirma.Id, poczatek(data), KoniecMiesiaca24d(data)}));
        for (; !r.eof(); r.next())
            ids << r.value(0).toInt();
    } catch (const qx::db::DbError&) {
    }
    return ids;
}

// The unit is 1 for years, 2 for months and 3 for weeks; any other value means days. Year and
// month steps stay inside the target month, so 31 January 2023 plus one month is 28 February.
QDate DodajDoDaty(int jednostka, int ile, const QDate& data)
{
    switch (jednostka) {
    case 1: return data.addYears(ile);
    case 2: return data.addMonths(ile);
    case 3: return data.addDays(7 * qint64(ile));
    default: return data.addDays(ile);
    }
}

// On the cost side the wording follows the sign of the total: zero or more is described as booked
// into costs, a negative total as taken out of them. On the income side the sign is not looked at.
QString OpisDowoduWyksiegowania(bool stronaKosztow, const Currency& suma, const QDate& data)
{
    QString poczatekOpisu;
    if (!stronaKosztow)
        poczatekOpisu = QStringLiteral("Zaksięgowanie w przychody na podst");
    else if (suma >= Currency())
        poczatekOpisu = QStringLiteral("Zaksięgowanie w kosztach na podst ");
    else
        poczatekOpisu = QStringLiteral("Wyksięgowanie z kosztów na podst ");
    return poczatekOpisu + kArt + QStringLiteral(" za miesiąc ") + MiesiacRok(data);
}

// Hands the items to the new document form through KontekstNowegoDW instead of arguments. The
// context is global, so it is cleared on entry and on each way out; anything left in it would turn
// up in the next internal document.
void UtworzDowodWyksiegowania(const QList<Pozycja24d>& pozycje, bool stronaKosztow, TCommand* polecenie,
                              const QDate& data)
{
    KontekstNowegoDW.Wyczysc();
    Currency suma;
    Currency sumaBezwzgledna;
    Connection& c = polaczenie(polecenie);
    for (const Pozycja24d& p : pozycje) {
        QString tekst = QStringLiteral("dok: ") + p.NrDokumentu;
        // The document of a fixed asset's operation is shown by the asset.
        auto st = c.exec(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_24D WHERE TYP = 1 AND COALESCE(ID_ST, 0) > 0 "
                                        "AND ID_ZAPISU = ?"),
                         Params(QVariantList{p.IdZapisu}));
        if (!st.eof())
            tekst = QStringLiteral("ST: ") + st.value(0).toString();
        // Two totals are kept because corrections can cancel out. Items of 300 and -300 sum to 0
        // but still need a document, and only the sum of absolute values, 600 here, shows that.
        suma += p.KorektaBiezaca;
        sumaBezwzgledna += p.KorektaBiezaca.abs();
        // Items of zero are not listed, yet they do not stop the others from being booked.
        if (p.KorektaBiezaca != Currency())
            KontekstNowegoDW.MyCreator.ListaOpisow << TPozycjeOpis{tekst, p.KorektaBiezaca, p.IdZapisu};
    }
    if (sumaBezwzgledna == Currency()) {
        KontekstNowegoDW.Wyczysc();
        return;
    }
    // The same kinds, 10 for costs and 11 for income, are the ones SprawdzZdarzenieAutomatu
    // describes, so the numbers have to stay in step.
    const int rodzaj = stronaKosztow ? 10 : 11;
    KontekstNowegoDW.IdZrodla = IdZrodlaDW(rodzaj);
    KontekstNowegoDW.IdZdarzenia = IdZdarzeniaAutomatycznego(rodzaj, AktualnaFirma.Id);
    KontekstNowegoDW.OpisPozycji = true;
    KontekstNowegoDW.Zaksieguj = true;
    KontekstNowegoDW.Opis1 = OpisDowoduWyksiegowania(stronaKosztow, suma, data);
    // Set only after the check for an empty document has passed, and before the form opens, so the
    // parameter is not left behind when no form is shown.
    TListaParametrow::Dodaj(QStringLiteral("Data24dPDOF"), TDataM::DateToDayNumber(data));
    try {
        AddRecordSimple(*DataM, 23, nullptr, polecenie, true, 0, true);
    } catch (...) {
        // The exception goes on to the caller unchanged; only the shared context is cleaned up
        // first.
        KontekstNowegoDW.Wyczysc();
        throw;
    }
    // A cancelled form leaves its items unread.
    KontekstNowegoDW.Wyczysc();
}

// The order of the steps matters. The overdue month is checked first, then whether there is
// anything to do, and only then are earlier entries offered for deletion. The amounts are read
// after that deletion, because removing earlier corrections changes what is still to be written
// off.
void WykonajWyksiegowania24d(TCommand* polecenie, const QDate& dzien)
{
    const int firma = AktualnaFirma.Id;
    const QDate m = MiesiacZaleglychWyksiegowan(firma, dzien);
    // Both dates are reduced to the first of their month, so an overdue item within the month
    // being run does not block it.
    if (m.isValid() && poczatek(m) != poczatek(dzien)) {
        const QString tekst = QStringLiteral("Wykryto brak operacji związanych z ") + kArt
                              + QStringLiteral("w poprzednim okresie.\n\nNależy zmienić miesiąc na  ") + MiesiacRok(m)
                              + QStringLiteral(" i dokonać w nim operacji księgowania zapisów związanych z art 24d "
                                               "PDOF lub - jeśli w tym miesiącu operacje te wykonywane były ręcznie "
                                               "- ustawić w danych firmy miesiąc, od którego program ma "
                                               "automatycznie kontrolować konieczność wykonywania tych operacji."
                                               "\n\nCzy cofnąć miesiąc aktualny na ")
                              + MiesiacRok(m) + QStringLiteral(" teraz ?");
        // Either answer ends this run. On yes the hook receives the overdue month; nothing is
        // posted for the month that was asked for.
        if (PokazKomunikat(tekst, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_YESNO) == IDYES) {
            UslugiPowiadomien.WykonajOperacje24dWMiesiacu.wywolaj(m);
        }
        return;
    }
    int biezace = 0;
    int przeterminowane = 0;
    LiczbaDokumentowDoWyksiegowania(firma, biezace, przeterminowane, dzien);
    if (biezace == 0 && przeterminowane == 0) {
        PokazKomunikat(QStringLiteral("Brak dokumentów do wyksięgowania"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    Connection& c = polaczenie(polecenie);
    {
        qx::db::Transaction t(c);
        usunWczesniejsze(c, dzien);
        // Inside the run a failing read ends it and takes the deletion back.
        auto pit = c.exec(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_PIT5Oblicz"))
                              + QStringLiteral(" ?, ?, ?"),
                          Params(QVariantList{firma, poczatek(dzien), KoniecMiesiaca24d(dzien)}));
        // The second column holds the costs, as in ObliczPIT5Miesiaca; a missing row counts as no
        // costs.
        const Currency k = pit.eof() ? Currency() : Currency::fromRaw(pit.value(1).toLongLong());
        auto suma = tryb(c, firma, dzien, 3);
        const Currency a =
            suma.eof() ? Currency() : Currency::fromRaw(suma.value(QStringLiteral("DO_WYKSIEGOWANIA")).toLongLong());
        QList<int> zapisy;
        // The total is negative for a write-off, so its sign is turned for the comparison. A total
        // of -1500 against costs of 1000 is over the limit and is split; -800, or any positive
        // total, goes to the cost side alone.
        if (-a > k) {
            PokazKomunikat(QStringLiteral("Ponieważ kwota do wyksięgowania (") + FormatujKwote(a)
                               + QStringLiteral(") przewyższa kwotę kosztów (") + FormatujKwote(k)
                               + QStringLiteral(") nadwyżka zostanie zaksięgowana jako przychód"),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            // Rounding comes before the integer division, which would otherwise cut off a fraction
            // of a grosz instead of rounding it.
            const qint64 g = Zaokraglij(k, Currency::fromGrosze(1)).raw() / 100;
            auto r = c.exec(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_RozlozNaWyksZaks"))
                                + QStringLiteral(" ?, ?, ?"),
                            Params(QVariantList{firma, dzien, qlonglong(g)}));
            // The rows are copied so that both sides are picked from one run of the procedure.
            // Calling it a second time, after the first document exists, could give a different
            // split.
            std::vector<QVariantList> kopia;
            QStringList kolumny;
            for (int i = 0; i < r.columnCount(); ++i)
                kolumny << r.columnName(i);
            for (; !r.eof(); r.next()) {
                QVariantList w;
                for (int i = 0; i < r.columnCount(); ++i)
                    w << r.value(i);
                kopia.push_back(w);
            }
            const QList<Pozycja24d> koszty = pozycjeWyniku(qx::db::Result::fromRows(kolumny, kopia), 1);
            const QList<Pozycja24d> przychody = pozycjeWyniku(qx::db::Result::fromRows(kolumny, kopia), 2);
            // Each side gets its own document, and a side without amounts gets none, since
            // UtworzDowodWyksiegowania returns early for it.
            UtworzDowodWyksiegowania(koszty, true, polecenie, dzien);
            UtworzDowodWyksiegowania(przychody, false, polecenie, dzien);
            for (const Pozycja24d& p : koszty + przychody)
                zapisy << p.IdZapisu;
        } else {
            const QList<Pozycja24d> pozycje = pozycjeWyniku(tryb(c, firma, dzien, 2), 0);
            UtworzDowodWyksiegowania(pozycje, true, polecenie, dzien);
            for (const Pozycja24d& p : pozycje)
                zapisy << p.IdZapisu;
        }
        // The operations of the corrected entries follow their documents.
        std::sort(zapisy.begin(), zapisy.end());
        // An entry split between costs and income is in both lists. Sorting puts equal ids next to
        // each other, which std::unique needs, so each entry is refreshed once.
        zapisy.erase(std::unique(zapisy.begin(), zapisy.end()), zapisy.end());
        for (int id : zapisy)
            PoZmianieZapisu24d(c, id);
    }
    // The browsers are refreshed after the block of the transaction has ended.
    TZbiorTypow typy;
    typy.Dodaj(8);
    RefreshBrowsers(typy, true);
}

// Deletes the entries together with the internal documents they were posted from. Several entries
// may share one document, hence the DISTINCT; an entry without a document is simply deleted.
void UsunZapisy24dZDowodami(Connection& c, const QList<int>& idZapisow)
{
    if (idZapisow.isEmpty())
        return;
    qx::db::Transaction t(c);
    QList<int> dowody;
    // The document ids must be read before the entries are deleted, because the entries are what
    // points to them.
    auto r = c.exec(QStringLiteral("SELECT DISTINCT IDDWROZLICZAJACEGO FROM RV_ZAPIS WHERE ID IN ") + lista(idZapisow)
                        + QStringLiteral(" AND COALESCE(IDDWROZLICZAJACEGO, 0) > 0"),
                    Params(wartosci(idZapisow)));
    for (; !r.eof(); r.next())
        dowody << r.value(0).toInt();
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID IN ") + lista(idZapisow), Params(wartosci(idZapisow)));
    if (dowody.isEmpty())
        return;
    // The items go before their documents, so that no item is left pointing to a missing document
    // in between.
    c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO IN ") + lista(dowody),
           Params(wartosci(dowody)));
    c.exec(QStringLiteral("DELETE FROM RV_DOWOD_WEWNETRZNY WHERE ID IN ") + lista(dowody), Params(wartosci(dowody)));
}

// Asks before a deletion that will change other documents. Returning normally means go on, either
// because the user agreed or because nothing needs correcting; cancelling throws EMessOut, so the
// caller has to call this before it deletes anything.
void PotwierdzKorekty24dPrzedUsunieciem(const QList<int>& idZapisow)
{
    QStringList teksty;
    for (int id : idZapisow)
        teksty << QString::number(id);
    // The ids are sorted as text, so 10 comes before 9. This sets only the order of the rows
    // shown.
    teksty.sort();
    TDaneMarkup dane;
    for (const QString& id : teksty) {
        // The error is caught for each id separately, so one that cannot be checked is left out
        // and the others are still listed.
        try {
            const qx::db::StatementsMayFail mayFail;
            TDaneMarkup czesc = daneMarkup(edycja().exec(QStringLiteral("exec RV_ListaObiektowDoSkorygowania24dPDOF ?"),
                                                         Params(QVariantList{id.toInt()})),
                                           {TypPolaMarkup::Tekst, TypPolaMarkup::Data, TypPolaMarkup::Tekst,
                                            TypPolaMarkup::Rzeczywiste, TypPolaMarkup::Tekst});
            if (czesc.Rekordy.isEmpty())
                continue;
            // The headings come from the first result that has rows. The later ones are appended
            // under them, which works because each result comes from the same procedure.
            if (dane.Pola.isEmpty())
                dane.Pola = czesc.Pola;
            dane.Rekordy << czesc.Rekordy;
        } catch (const qx::db::DbError&) {
        }
    }
    if (dane.Rekordy.isEmpty())
        return;
    int licznik = 0;
    const QString komorki = UtworzKomorkiMarkupZDanych(dane, licznik);
    const QString tabela = UtworzRamkeZPrzewijaniem(
        OpakujWStroneMarkup(UtworzSiatkeMarkup(dane.RecordCount(), 5, komorki, QStringLiteral("Center"),
                                               QStringLiteral("Center")),
                            QStringLiteral("Center"), QStringLiteral("Center")),
        QStringLiteral("2, 2, 2, 2"), QStringLiteral("white"), QStringLiteral("#16538c"), QStringLiteral("2"),
        QStringLiteral("4,4,4,4"));
    const QString tresc =
        QStringLiteral("Ta operacja spowoduje automatyczną korektę niektórych dowodów wewnętrznych oraz zapisów "
                       "księgowych. \nKorekta dowodów wewnętrznych polegać będzie na usunięciu z listy ich pozycji "
                       "tych, które wynikają z operacji rozliczania usuwanego dokumentu.\nOperacja ta będzie "
                       "dotyczyć pozycji dowodów wewnętrznych bez względu na to, czy są one zaksięgowane czy też "
                       "nie. \nZmiany te pociągną za sobą również zmianę kwoty dowodu wewnętrznego - a jeśli jest on "
                       "zaksięgowany - również i kwoty zapisu księgowego, którego podstawą jest korygowany dowód "
                       "wewnętrzny.\nCzy kontynuować ?");
    const int odpowiedz = PokazTaskDialog(GlownyTaskDialog(), MB_ICONWARNING, TD_OK | TD_ANULUJ, tresc,
                                          QStringLiteral("Ostrzeżenie"),
                                          QStringLiteral("Usunięcie zapisu spowoduje zmiany w wartościach innych "
                                                         "dokumentów."),
                                          QStringLiteral("Pokaż korygowane dokumenty"), tabela);
    if (odpowiedz == IDCANCEL)
        throw EMessOut(QStringLiteral("Anulowano operację"));
}

// Warns that deleting the entries takes their internal documents along. Without such documents, or
// when they cannot be read, it returns without asking; cancelling throws, as in
// PotwierdzKorekty24dPrzedUsunieciem.
void PotwierdzUsuniecieDokumentowPowiazanych(const QList<int>& idZapisow)
{
    if (idZapisow.isEmpty())
        return;
    TDaneMarkup dane;
    bool amortyzacja = false;
    QStringList miesiace;
    try {
        const qx::db::StatementsMayFail mayFail;
        dane = daneMarkup(edycja().exec(QStringLiteral("SELECT NUMER, DATA, KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID IN "
                                                       "(SELECT IDDWROZLICZAJACEGO FROM RV_ZAPIS WHERE ID IN ")
                                            + lista(idZapisow) + QStringLiteral(") ORDER BY DATA, ID"),
                                        Params(wartosci(idZapisow))),
                          {TypPolaMarkup::Tekst, TypPolaMarkup::Data, TypPolaMarkup::Kwota});
        if (dane.Rekordy.isEmpty())
            return;
        auto a = edycja().exec(QStringLiteral("SELECT DISTINCT DATA_ZAPISU FROM RV_ZAPIS WHERE ID IN ")
                                   + lista(idZapisow) + QStringLiteral(" AND (COALESCE(STATUS, 0) / 64) % 2 = 1"),
                               Params(wartosci(idZapisow)));
        QList<QDate> dni;
        // Dates are cut to the first of the month, so entries of 5 and 20 March give one month in
        // the message. Sorting the dates before they become text keeps the months in calendar
        // order.
        for (; !a.eof(); a.next())
            dni << poczatek(a.value(0).toDate());
        std::sort(dni.begin(), dni.end());
        dni.erase(std::unique(dni.begin(), dni.end()), dni.end());
        for (const QDate& d : dni)
            miesiace << MiesiacRok(d);
        amortyzacja = !dni.isEmpty();
    } catch (const qx::db::DbError&) {
        return;
    }
    QString tresc = QStringLiteral("Aby zachować spójność danych usunięciu dokumentu wyksięgowującego towarzyszyć "
                                   "musi usunięcie zaksięgowanych dowodów wewnętrznych, które są podstawą tego "
                                   "księgowania.");
    QString glowny = QStringLiteral("Niektóre dowody wewnętrzne zostaną usunięte.");
    // The depreciation warning is added only if at least one of the entries has the status bit
    // worth 64.
    if (amortyzacja) {
        tresc += QStringLiteral("\n\nCo najmniej jeden zapis jest też księgowaniem amortyzacji środków trwałych. Jego "
                                "usunięcie spowoduje cofnięcie amortyzacji w niektórych miesiącach (")
                 + miesiace.join(u',')
                 + QStringLiteral(") oraz usunięcie z dowodów wewnętrznych pozycji odpowiadających poszczególnym "
                                  "amortyzowanym środkom trwałym.\nUsunięcie tego zapisu spowoduje konieczność "
                                  "ponownego naliczenia podatku dochodowego udziałowców tej firmy, oraz konieczność "
                                  "wykonania wszelkich innych czynności związanych z rozliczeniem tych miesięcy");
        glowny += QStringLiteral("<LineBreak/>Cofnięta zostanie również amortyzacja za bieżący miesiąc.");
    }
    glowny += QStringLiteral("<LineBreak/>Czy kontynuować?");
    const int odpowiedz = PokazTaskDialog(
        GlownyTaskDialog(), MB_ICONWARNING, TD_OK | TD_ANULUJ, tresc, QStringLiteral("Ostrzeżenie"), glowny,
        QStringLiteral("Pokaż dowody wewnętrzne, które zostaną usunięte"),
        UtworzTabeleMarkupZTytulem(dane, QStringLiteral("Lista dowodów wewnętrznych,<LineBreak/>które zostaną usunięte")));
    if (odpowiedz == IDCANCEL)
        throw EMessOut(QStringLiteral("Operacja anulowana"));
}

// Nothing is looked up here, so it is meant to be called once it is known that no event is
// assigned for rodzaj. It names the missing assignment and, on yes, opens the booking parameters
// where it can be made. An unknown kind is shown by its number.
void SprawdzZdarzenieAutomatu(int rodzaj)
{
    QString tekst;
    switch (rodzaj) {
    case 2: tekst = QStringLiteral("rachunków umowy zlecenia i o dzieło"); break;
    case 3: tekst = QStringLiteral("amortyzacji środków trwałych"); break;
    case 4: tekst = QStringLiteral("składek ZUS"); break;
    case 5: tekst = QStringLiteral("sprzedaży zbiorczej z rejestru VAT"); break;
    case 10: tekst = QStringLiteral("w koszty zapisów związanych z art 24d PDOF"); break;
    case 11: tekst = QStringLiteral("w przychody zapisów związanych z art 24d PDOF."); break;
    default: tekst = QStringLiteral("nieznanego zdarzenia o identyfikatorze nr ") + QString::number(rodzaj); break;
    }
    const QString pomoc = UtworzMarkupKomunikatu(
        QStringLiteral("Konfiguracja parametrów księgowania|W programie wykorzystywane są automaty księgujące niektóre "
                       "zdarzenia gospodarcze. Do ich prawidłowego działania muszą być przypisane rodzaje zdarzeń "
                       "gospodarczych z kartoteki. Takiego przypisania dokonuje się w oknie \"Edycja parametrów "
                       "księgowania\", które otwiera się z opcji „Konfiguracja\\Parametry księgowania”.|Dla księgi "
                       "przychodów i rozchodów dostępna jest konfiguracja wszystkich rodzajów automatycznych "
                       "księgowań tj.: lista płac, rachunki do umów cywilno – prawnych, składki ZUS, amortyzacja "
                       ",koszty samochodu, księgowanie detalu|Przypisania rodzajów zdarzeń gospodarczych do "
                       "poszczególnych księgowań dokonuje się przez naciśnięcie przycisku [Wybierz] lub użycie "
                       "kombinacji klawiszy {Ctrl+ numer opcji} i wybranie odpowiedniego odpowiedniej pozycji z "
                       "kartoteki rodzajów zdarzeń gospodarczych."),
        4);
    const int odpowiedz = PokazTaskDialogGlowny(
        MB_ICONINFORMATION, TD_TAK | TD_NIE,
        QStringLiteral("Zdefiniowanie zdarzeń gospodarczych dla najczęstszych operacji jest konieczne, aby móc sprawnie "
                       "wprowadzać dokumenty do bazy danych programu"),
        QStringLiteral("Uwaga"),
        QStringLiteral("Nie zdefiniowano zdarzenia gospodarczego dla księgowania ") + tekst
            + QStringLiteral(".<LineBreak/>Czy chcesz zdefiniować to zdarzenie teraz ?"),
        QStringLiteral("Powiedz mi więcej"), pomoc);
    if (odpowiedz == IDYES)
        otworzParametryKsiegowania();
}

} // namespace qx::book
