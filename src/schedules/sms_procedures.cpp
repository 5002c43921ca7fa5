// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/sms_procedures.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/xml/command_xml.h"
#include "owners/zus_settlement.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schedules/schedule_procedures.h"
#include "schedules/sms_gateway.h"
#include "schema/schema.h"

#include <QDateTime>
#include <QDomDocument>
#include <mutex>
#include <optional>

namespace qx::schedules {

namespace {

using qx::db::Params;

// Implements the named procedures for texting owners about their monthly liabilities, and
// registers them together with the schema steps for RV_SMS_WIADOMOSC. The list procedure collects
// declarations and ZUS totals per owner and adds what that table knows of earlier sendings. The
// sending procedure writes a row, calls the gateway and updates the row; the status procedure
// later finds rows by the gateway's id. Source table, source id and the first day of the month tie
// a listed liability to its sendings, so both sides must form them alike. Gateway exceptions leave
// here as DbError.
constexpr int DlugoscWiadomosci = 1120;

// Being noreturn, it lets a function such as stanKonta end in a catch block without returning a
// value.
[[noreturn]] void blad(const QString& tekst)
{
    throw qx::db::DbError(qx::db::ErrorKind::Other, tekst);
}

// Any day of the month is accepted and moved to the first, so 2024-05-17 becomes 2024-05-01.
// Sendings are stored and searched by this value with plain equality. A missing argument gives an
// invalid date and is refused.
QDate pierwszyDzien(const QVariantList& a, int i)
{
    const QDate d = a.value(i).toDate();
    if (!d.isValid())
        blad(QStringLiteral("Procedura oczekuje daty okresu."));
    return QDate(d.year(), d.month(), 1);
}

// A missing or non-numeric argument becomes -1 instead of an error, while a real 0 stays 0;
// callers that need an id must check for both.
int liczba(const QVariantList& a, int i)
{
    bool ok = false;
    const int v = a.value(i).toInt(&ok);
    return ok ? v : -1;
}

// The owner's phone of the month: his address valid in it that has one,
// the latest first.
QString telefonUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& od, const QDate& doDnia)
{
    // Valid means overlapping the month: the start is compared with its last day and the end with
    // its first, which is why doDnia is bound before od. An address starting on 20 May therefore
    // counts for May.
    auto r = c.exec(QStringLiteral("SELECT TELEFON FROM RV_ADRES_UDZIALOWCA WHERE ID_UDZIALOWCA = ? AND DATA_OD <= ? "
                                   "AND (DATA_DO IS NULL OR DATA_DO >= ?) AND TELEFON IS NOT NULL AND TELEFON <> '' "
                                   "ORDER BY DATA_OD DESC, ID DESC"),
                    Params(QVariantList{idUdzialowca, doDnia, od}));
    return r.eof() ? QString() : r.value(0).toString().trimmed();
}

// One amount to report, with kwota negative when due and positive when overpaid. The pair tabela
// and id names the source record and serves as the key for finding its earlier sendings.
struct Zobowiazanie {
    QString dokument;
    Currency kwota;
    QString tabela;
    int id = 0;
};

// The proper declarations of the month of an owner (-1) or a firm (1) with
// their amounts of the details view: what is due negative, an overpayment
// positive; a form with neither amount is no liability.
void deklaracje(qx::db::Connection& c, int id, int udzialowiecFirma, const QDate& od, const QDate& doDnia,
                QList<Zobowiazanie>& lista)
{
    auto r = c.exec(QStringLiteral("SELECT D.ID, COALESCE(W.NAZWA_TYPU, D.WZORZEC), P.DoZaplaty, P.Nadplata "
                                   "FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W ON W.ID = D.ID_WZORCA "
                                   "JOIN RV_D_PRZEGLADARKA P ON P.ID = D.ID "
                                   "WHERE D.ID_UDZIALOWCA = ? AND D.UDZIALOWIECFIRMA = ? AND D.WLASCIWA <> 0 "
                                   "AND D.MIESIAC_ROK >= ? AND D.MIESIAC_ROK <= ? "
                                   "AND (P.DoZaplaty IS NOT NULL OR P.Nadplata IS NOT NULL) ORDER BY D.MIESIAC_ROK, D.ID"),
                    Params(QVariantList{id, udzialowiecFirma, od, doDnia}));
    for (; !r.eof(); r.next()) {
        const Currency doZaplaty = Currency::fromStored(r.value(2)), nadplata = Currency::fromStored(r.value(3));
        // A non-zero amount due wins and changes sign: 250 due becomes -250, while 0 due with 40
        // overpaid stays 40.
        const Currency kwota = doZaplaty != Currency() ? -doZaplaty : nadplata;
        lista.append({r.value(1).toString(), kwota, QStringLiteral("RV_DEKLARACJA"), r.value(0).toInt()});
    }
}

// The owner's own ZUS settlement of the month, minus its total.
void rozliczenieZUS(qx::db::Connection& c, int idUdzialowca, const QDate& od, const QDate& doDnia,
                    QList<Zobowiazanie>& lista)
{
    // Only an owner who settles ZUS and has no ID_SZEFA gets this entry; COALESCE makes NULL count
    // as 0.
    auto r = c.exec(QStringLiteral("SELECT 1 FROM RV_UDZIALOWIEC WHERE ID = ? AND ROZLICZAJ_ZUS = 1 "
                                   "AND COALESCE(ID_SZEFA, 0) = 0"),
                    Params(QVariantList{idUdzialowca}));
    if (r.eof())
        return;
    qx::owners::KwotyRozliczeniaZUS k{};
    // An empty settlement adds no entry at all, rather than one with a zero amount.
    if (qx::owners::RozliczenieZUS(c, idUdzialowca, false, od, doDnia, k, 0).isEmpty())
        return;
    Currency suma;
    // Both ends are included, so six items are added up. The total is negated below to follow the
    // sign rule for amounts due.
    for (int e = 9; e <= 14; ++e)
        suma += qx::owners::Kwota(k, e);
    // The settlement has no record of its own here, so the owner's id stands as its source; the
    // month in the search keeps one month's sendings from another's.
    lista.append({QStringLiteral("ZUS"), -suma, QStringLiteral("RV_UDZIALOWIEC"), idUdzialowca});
}

// The last sending of the liability to the owner for the month, and the
// amount of the last one delivered.
void ostatniaWysylka(qx::db::Connection& c, int idUdzialowca, const Zobowiazanie& z, const QDate& od,
                     QDomElement& e)
{
    // The same condition and parameters serve both queries below, so the question marks in warunek
    // must keep this order.
    const Params p(QVariantList{idUdzialowca, z.tabela, z.id, od});
    const QString warunek = QStringLiteral(" FROM RV_SMS_WIADOMOSC WHERE RODZAJ_KONTAKTU = 'U' AND ID_KONTAKTU = ? "
                                           "AND ZRODLO_TABELA = ? AND ZRODLO_ID = ? AND DOTYCZY_OKRESU = ?");
    auto r = c.exec(QStringLiteral("SELECT ID, WYSLANO, STATUS_WIADOMOSCI, STATUS_DORECZENIA") + warunek
                        + QStringLiteral(" ORDER BY ID DESC LIMIT 1"),
                    p);
    // A liability never sent gets none of these attributes, which sets it apart from one sent with
    // an empty status.
    if (r.eof())
        return;
    e.setAttribute(QStringLiteral("ID_Wysylki"), r.value(0).toInt());
    e.setAttribute(QStringLiteral("Wyslano"), r.value(1).toString());
    e.setAttribute(QStringLiteral("Status_Wiadomosci"), r.value(2).toString());
    e.setAttribute(QStringLiteral("Status_Doreczenia"), r.value(3).toString());
    // A second query is needed because the newest sending may not be the delivered one. If row 5
    // was delivered with 100.00 and row 7 with 120.00 was not, ID_Wysylki is 7 and Kwota_Doreczona
    // is 100.00.
    auto d = c.exec(QStringLiteral("SELECT ZRODLO_WARTOSC") + warunek
                        + QStringLiteral(" AND DORECZONA = 1 ORDER BY ID DESC LIMIT 1"),
                    p);
    // A message stored without an amount leaves the attribute out.
    if (!d.eof() && !d.value(0).toString().isEmpty())
        e.setAttribute(QStringLiteral("Kwota_Doreczona"), d.value(0).toString());
}

// The session user's firms with their owners (the shares of each firm's
// latest inventory up to the month's end), each owner with the month's
// liabilities.
qx::db::Result pobierzListeZobowiazan(qx::db::Connection& c, const QVariantList& a)
{
    const QDate od = pierwszyDzien(a, 0);
    // Going one month on and one day back finds the last day for any month length: 2024-02-01
    // gives 2024-02-29.
    const QDate doDnia = od.addMonths(1).addDays(-1);
    // Named parameters let :koniec appear twice with one value. The uzytkownik value is for the
    // condition that WarunekDostepnychFirm adds, as the text here does not use it. DISTINCT folds
    // repeated share rows of one owner.
    auto r = c.exec(QStringLiteral("SELECT DISTINCT f.ID_FIRMY, f.NAZWA, u.ID, u.NAZWISKO, u.IMIE_1 FROM FIRMA f "
                                   "JOIN RV_REMANENT m ON m.ID_FIRMY = f.ID_FIRMY "
                                   "JOIN RV_UDZIALY s ON s.ID_REMANENTU = m.ID "
                                   "JOIN RV_UDZIALOWIEC u ON u.ID = s.ID_UDZIALOWCA "
                                   "WHERE s.PROCENT > 0 AND m.DATA <= :koniec AND m.DATA = (SELECT MAX(p.DATA) "
                                   "FROM RV_REMANENT p WHERE p.ID_FIRMY = m.ID_FIRMY AND p.DATA <= :koniec) AND ")
                        + WarunekDostepnychFirm(true)
                        + QStringLiteral(" ORDER BY f.NAZWA, f.ID_FIRMY, u.NAZWISKO, u.IMIE_1, u.ID"),
                    Params(QVariantMap{{QStringLiteral("koniec"), doDnia},
                                       {QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id}}));
    struct Wiersz {
        int firma;
        QString nazwaFirmy;
        int udzialowiec;
        QString osoba;
    };
    // All rows are read out first, because the loop below runs several more queries per owner on
    // the same connection.
    QList<Wiersz> wiersze;
    for (; !r.eof(); r.next())
        wiersze.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt(),
                        (r.value(3).toString() + u' ' + r.value(4).toString()).trimmed()});
    QDomDocument doc;
    QDomElement korzen = doc.createElement(QStringLiteral("ROOT"));
    doc.appendChild(korzen);
    QDomElement firma;
    int biezaca = 0;
    for (const Wiersz& w : wiersze) {
        // A new firm element starts when the id changes, which works only because the query sorts
        // by name and then id. Two firms sharing a name stay apart thanks to the id; isNull covers
        // the first row.
        if (firma.isNull() || w.firma != biezaca) {
            biezaca = w.firma;
            firma = doc.createElement(QStringLiteral("Firma"));
            firma.setAttribute(QStringLiteral("Nazwa"), w.nazwaFirmy);
            korzen.appendChild(firma);
        }
        QDomElement osoba = doc.createElement(QStringLiteral("Udzialowiec"));
        osoba.setAttribute(QStringLiteral("Nazwa"), w.osoba);
        osoba.setAttribute(QStringLiteral("Firma"), w.nazwaFirmy);
        firma.appendChild(osoba);
        const QString telefon = telefonUdzialowca(c, w.udzialowiec, od, doDnia);
        QList<Zobowiazanie> lista;
        deklaracje(c, w.udzialowiec, -1, od, doDnia, lista);
        // The firm's declarations are repeated under each of its owners. With two owners, one
        // declaration appears twice, each time with that owner's phone and sending history.
        deklaracje(c, w.firma, 1, od, doDnia, lista);
        rozliczenieZUS(c, w.udzialowiec, od, doDnia, lista);
        for (const Zobowiazanie& z : lista) {
            QDomElement e = doc.createElement(QStringLiteral("Zobowiazanie"));
            e.setAttribute(QStringLiteral("Nazwa"), w.osoba);
            e.setAttribute(QStringLiteral("Firma"), w.nazwaFirmy);
            e.setAttribute(QStringLiteral("Dokument"), z.dokument);
            // The same plain form is stored in ZRODLO_WARTOSC on sending, so current and delivered
            // amounts can be compared.
            e.setAttribute(QStringLiteral("Kwota_Aktualna"), z.kwota.toPlainString());
            // The missing attribute marks an owner who cannot be texted for this month.
            if (!telefon.isEmpty())
                e.setAttribute(QStringLiteral("Telefon"), telefon);
            e.setAttribute(QStringLiteral("ID_Udzialowca"), w.udzialowiec);
            e.setAttribute(QStringLiteral("Zrodlo_Tabela"), z.tabela);
            e.setAttribute(QStringLiteral("Zrodlo_ID"), z.id);
            ostatniaWysylka(c, w.udzialowiec, z, od, e);
            osoba.appendChild(e);
        }
    }
    return XmlResult(doc);
}

// Stores the message, sends it and stores the gateway's answer; each step
// commits on its own, so a sent message stays recorded.
qx::db::Result zapiszWyslij(qx::db::Connection& c, const QVariantList& a)
{
    // Arguments are read by position: 3 is the text, 4 the period, 5 the contact kind, 6 the
    // owner, 10 and 11 the source record and 13 the amount. The checks up to the INSERT throw, so
    // a refused message leaves no row.
    if (a.size() != 14)
        blad(QStringLiteral("Procedura RV_SMS_ZapiszWyslij oczekuje 14 argumentów."));
    const QString tresc = a.at(3).toString();
    // The limit equals the width of TRESC in the table definition below, so the two have to change
    // together.
    if (tresc.isEmpty() || tresc.size() > DlugoscWiadomosci)
        blad(QStringLiteral("Treść wiadomości SMS jest pusta albo dłuższa niż %1 znaków.").arg(DlugoscWiadomosci));
    const QDate okres = pierwszyDzien(a, 4);
    const QString rodzaj = a.at(5).toString();
    const int kontakt = liczba(a, 6);
    if (rodzaj != QLatin1String("U"))
        blad(QStringLiteral("Wiadomości SMS można wysyłać tylko do udziałowców."));
    // The phone is looked up again for the period instead of being passed in, using the same month
    // range as the list.
    const QString numer = NumerTelefonuSMS(telefonUdzialowca(c, kontakt, okres, okres.addMonths(1).addDays(-1)));
    if (numer.isEmpty())
        blad(QStringLiteral("Udziałowiec nie ma numeru telefonu."));
    // A null argument means no amount, and NULL is stored. The decimal comma is turned into a dot
    // before parsing, so "-12,50" is read as "-12.50".
    const std::optional<Currency> kwota =
        a.at(13).isNull() ? std::nullopt : Currency::parse(a.at(13).toString().replace(u',', u'.'));
    // The row is written before the gateway is called. If the program stops during the request, it
    // remains with the status 'Wysyłanie'. The returned ID is what the updates below use to find
    // it.
    auto r = c.exec(
        QStringLiteral("INSERT INTO RV_SMS_WIADOMOSC (ID_FIRMY, KONTEKST, NAZWA, TRESC, DOTYCZY_OKRESU, RODZAJ_KONTAKTU, "
                       "ID_KONTAKTU, ID_SZABLONU, ID_UZYTKOWNIKA, SPERSONALIZOWANA, ZRODLO_TABELA, ZRODLO_ID, ZRODLO_POLE, "
                       "ZRODLO_WARTOSC, TELEFON, STATUS_WIADOMOSCI) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Wysyłanie') RETURNING ID"),
        Params(QVariantList{liczba(a, 0), a.at(1).toString(), a.at(2).toString(), tresc, okres, rodzaj, kontakt,
                            liczba(a, 7), liczba(a, 8), liczba(a, 9), a.at(10).toString(), liczba(a, 11),
                            a.at(12).toString(), kwota ? QVariant(kwota->toPlainString()) : QVariant(), numer}));
    const int id = r.value(0).toInt();
    // Lets go of the INSERT's result before a request that may wait for the whole timeout, and
    // before the next statements on this connection.
    r = {};
    const TUstawieniaBramySMS u = UstawieniaBramySMS();
    try {
        const TWyslanySMS w = WyslijSMS(u, OpcjeProgramu.SMSSender, numer, tresc);
        // ID_BRAMKI has to be kept, because delivery reports are matched to rows by it alone.
        c.exec(QStringLiteral("UPDATE RV_SMS_WIADOMOSC SET ID_BRAMKI = ?, STATUS_WIADOMOSCI = ?, WYSLANO = ? WHERE ID = ?"),
               Params(QVariantList{w.IdBramki, w.Status,
                                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), id}));
    } catch (const EBramkaSMS& e) {
        // Only gateway exceptions come here; a database error in the update above passes through
        // and does not mark a sent message as unsent. The row keeps its failed status even though
        // the caller receives an error.
        c.exec(QStringLiteral("UPDATE RV_SMS_WIADOMOSC SET STATUS_WIADOMOSCI = 'Niewysłana' WHERE ID = ?"),
               Params(QVariantList{id}));
        blad(e.tekst());
    }
    return {};
}

void zapiszRaporty(qx::db::Connection& c, const QList<TRaportSMS>& raporty)
{
    // A report whose id matches no stored row changes nothing. For a known id, the newer report
    // replaces both the status and the delivered flag.
    for (const TRaportSMS& r : raporty)
        c.exec(QStringLiteral("UPDATE RV_SMS_WIADOMOSC SET STATUS_DORECZENIA = ?, DORECZONA = ? WHERE ID_BRAMKI = ?"),
               Params(QVariantList{r.Status, r.Doreczony ? 1 : 0, r.IdBramki}));
}

// Per sending only when the option says so and the sending is named;
// otherwise every report since the last check.
qx::db::Result sprawdzStatus(qx::db::Connection& c, const QVariantList& a)
{
    const int id = liczba(a, 0);
    const TUstawieniaBramySMS u = UstawieniaBramySMS();
    try {
        // The option is compared as exact text, so any other value, including an empty one, takes
        // the branch that asks for all reports.
        if (OpcjeProgramu.SMSCheckStatus == QStringLiteral("Dla konkretnej wysyłki")) {
            if (id <= 0)
                return {};
            auto r = c.exec(QStringLiteral("SELECT ID_BRAMKI FROM RV_SMS_WIADOMOSC WHERE ID = ?"), Params(QVariantList{id}));
            // A message the gateway did not accept has no gateway id, so there is nothing to ask
            // about. Going on with an empty id would request every report instead.
            if (r.eof() || r.value(0).toString().isEmpty())
                return {};
            const QString idBramki = r.value(0).toString();
            r = {};
            zapiszRaporty(c, RaportyDoreczenSMS(u, idBramki));
        } else {
            zapiszRaporty(c, RaportyDoreczenSMS(u, QString()));
        }
    } catch (const EBramkaSMS& e) {
        blad(e.tekst());
    }
    return {};
}

qx::db::Result stanKonta(qx::db::Connection&, const QVariantList&)
{
    try {
        // Returns a single row with one text column. The connection is not used, but the parameter
        // stays so that the signature matches the other registered procedures.
        return qx::db::Result::fromRows({QStringLiteral("StanKonta")}, {{StanKontaSMS(UstawieniaBramySMS())}});
    } catch (const EBramkaSMS& e) {
        blad(e.tekst());
    }
}

} // namespace

void registerSmsSchemaSteps()
{
    // Repeated calls must not add the same numbered steps again.
    static std::once_flag once;
    std::call_once(once, [] {
        // One row per message stored and sent; ID_BRAMKI is the gateway's
        // id, DORECZONA set by its delivery report. Amounts as exact text.
        qx::schema::StepRegistry::instance().add(
            {1750, QStringLiteral("Wiadomości SMS"),
             QStringLiteral("CREATE TABLE RV_SMS_WIADOMOSC ("
                            " ID INTEGER NOT NULL PRIMARY KEY,"
                            " ID_FIRMY INTEGER NOT NULL DEFAULT 0,"
                            " KONTEKST VARCHAR(50),"
                            " NAZWA VARCHAR(50),"
                            " TRESC VARCHAR(1120) NOT NULL,"
                            " DOTYCZY_OKRESU DATE,"
                            " RODZAJ_KONTAKTU VARCHAR(1) NOT NULL,"
                            " ID_KONTAKTU INTEGER NOT NULL,"
                            " ID_SZABLONU INTEGER NOT NULL DEFAULT 0,"
                            " ID_UZYTKOWNIKA INTEGER NOT NULL DEFAULT 0,"
                            " SPERSONALIZOWANA INTEGER NOT NULL DEFAULT 0,"
                            " ZRODLO_TABELA VARCHAR(50),"
                            " ZRODLO_ID INTEGER,"
                            " ZRODLO_POLE VARCHAR(50),"
                            " ZRODLO_WARTOSC VARCHAR(30),"
                            " TELEFON VARCHAR(30),"
                            " WYSLANO VARCHAR(19),"
                            " ID_BRAMKI VARCHAR(100),"
                            " STATUS_WIADOMOSCI VARCHAR(255),"
                            " STATUS_DORECZENIA VARCHAR(255),"
                            " DORECZONA SMALLINT NOT NULL DEFAULT 0);"
                            "CREATE INDEX IX_SMS_WIADOMOSC_ZRODLO ON RV_SMS_WIADOMOSC (ZRODLO_TABELA, ZRODLO_ID, ID_KONTAKTU);"
                            "CREATE INDEX IX_SMS_WIADOMOSC_BRAMKA ON RV_SMS_WIADOMOSC (ID_BRAMKI)"),
             {}, {}, {}});
        // The INSERT in zapiszWyslij gives no ID, so a database that does not number an INTEGER
        // PRIMARY KEY by itself needs this identity. BY DEFAULT still allows rows with an explicit
        // ID. It alters the table made by step 1750, so it has to come after it.
        qx::schema::StepRegistry::instance().add(
            {1751, QStringLiteral("Identyfikatory wiadomości SMS"), {}, {},
             QStringLiteral("ALTER TABLE RV_SMS_WIADOMOSC ALTER COLUMN ID ADD GENERATED BY DEFAULT AS IDENTITY"), {}});
    });
}

void registerSmsProcedures()
{
    auto& p = qx::db::ProcedureRegistry::instance();
    // Callers reach the handlers by these names and pass arguments by position, so a changed name
    // or argument order must be matched on their side.
    p.add(QStringLiteral("RV_SMS_PobierzListeZobowiazan"), pobierzListeZobowiazan);
    p.add(QStringLiteral("RV_SMS_ZapiszWyslij"), zapiszWyslij);
    p.add(QStringLiteral("RV_SMS_Sprawdz_Status_Doreczenia"), sprawdzStatus);
    p.add(QStringLiteral("RV_SMS_Sprawdz_Stan_Konta"), stanKonta);
}

} // namespace qx::schedules
