// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/settlement.h"
#include "book/settlement/payment_term.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QRegularExpression>
#include <cstdlib>

namespace qx::book {

// Settles the entries a user marked by way of one new financial document.
// RozliczZaznaczoneDokumenty drives the work: it turns the marks into a set of entries, reads one
// row of aggregates over them, stops with a message when they cannot be settled together, and then
// calls the dialog and document steps given by its caller. Those steps share the global
// StanRozliczen with it, so the order in which its fields are set and read matters. The remaining
// functions prepare figures and titles, call the settlement procedures of the database and list
// the documents that already settle given entries.
TStanRozliczen StanRozliczen;
std::function<void(const TDokumentRozliczenia&)> UstawDokumentRozliczenia;
bool DrukujDokumentFinansowyPoDodaniu = false;
std::function<void(int)> DrukujDokumentFinansowy;

namespace {

using qx::db::Connection;
using qx::db::Result;


// The end of the operation after a message that says everything.
struct Przerwij {};

// The entry set after "in ": a sub-select as it is (SQLite would read a
// bracketed one as a single value), a comma list in brackets.
QString zbior(const QString& w)
{
    // A sub-select from DolaczDokumentyNadrzedne starts with a bracket and passes unchanged; the
    // text 0,1,2 of the fixed-asset mode becomes (0,1,2).
    const QString t = w.trimmed();
    return t.startsWith(u'(') ? t : u'(' + ListaSQL(LiczbyListy(t)) + u')';
}

} // namespace

// Splits on commas, brackets and white space and keeps the pieces that are whole numbers, in their
// order and with duplicates: "(1, 2,x,3)" gives 1, 2, 3. Id lists are rebuilt through here and
// ListaSQL before they are joined into a statement.
QList<int> LiczbyListy(const QString& lista)
{
    QList<int> id;
    static const QRegularExpression separator(QStringLiteral("[,()\\s]+"));
    for (const QString& s : lista.split(separator, Qt::SkipEmptyParts)) {
        bool ok = false;
        // A number outside the range of int fails here too and is left out like any other text.
        const int n = s.toInt(&ok);
        if (ok)
            id << n;
    }
    return id;
}

// An empty list gives 0, because standard SQL does not allow empty brackets after "in".
QString ListaSQL(const QList<int>& id)
{
    if (id.isEmpty())
        return QStringLiteral("0");
    QStringList s;
    for (int n : id)
        s << QString::number(n);
    return s.join(u',');
}

// Replaces positions by their parent entries: an entry without a parent stands for itself, one
// with a parent brings in the parent. With entry 2 under entry 1, the lists 2 and 1,2 both select
// entry 1 once, so its amount is not summed twice.
QString DolaczDokumentyNadrzedne(const QString& lista)
{
    const QString l = ListaSQL(LiczbyListy(lista));
    return QStringLiteral("(select ID from RV_ZAPIS where (ID in (") + l
           + QStringLiteral(") and COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0) or ID in "
                            "(select IDDOKUMENTUNADRZEDNEGO from RV_ZAPIS where ID in (")
           + l + QStringLiteral(")))");
}

// Collects the entries linked to the given assets, from operations outside any group and from
// expenses. Contractor 0 means no filter; any other value also limits the entries to the given
// firm.
QString PobierzZapisySrodkowTrwalych(Connection& c, const QString& lista, int kontrahent, int firma)
{
    const QString l = ListaSQL(LiczbyListy(lista));
    QString sql;
    qx::db::Params p;
    if (kontrahent == 0) {
        sql = QStringLiteral("select ID_ZAPISU from RV_ST_OPERACJA where ID_SRODKA in (") + l
              + QStringLiteral(") and COALESCE(ID_ZAPISU, 0) <> 0 and COALESCE(ID_GRUPY_OPERACJI, 0) = 0"
                               " union all select ID_ZAPISU from RV_ST_WYDATEK where ID_SRODKA in (")
              + l + QStringLiteral(") and COALESCE(ID_ZAPISU, 0) <> 0");
    } else {
        // The same condition goes into both halves of the union, so the named values are bound
        // once and serve both.
        const QString zapisFirmy = QStringLiteral(" and ID_ZAPISU in (select ID from RV_ZAPIS where ID_FIRMY = "
                                                  ":firma and ID_KONTRAHENTA = :kontrahent)");
        sql = QStringLiteral("select ID_ZAPISU from RV_ST_OPERACJA where ID_SRODKA in (") + l
              + QStringLiteral(") and COALESCE(ID_ZAPISU, 0) <> 0 and COALESCE(ID_GRUPY_OPERACJI, 0) = 0") + zapisFirmy
              + QStringLiteral(" union all select ID_ZAPISU from RV_ST_WYDATEK where ID_SRODKA in (") + l
              + QStringLiteral(") and COALESCE(ID_ZAPISU, 0) <> 0") + zapisFirmy;
        p.named = {{QStringLiteral("firma"), firma}, {QStringLiteral("kontrahent"), kontrahent}};
    }
    // The leading 0 keeps the list valid when no row comes back. It stays in the text, so a caller
    // that splits the result gets it as an element of its own.
    QString wynik = QStringLiteral("0");
    for (Result r = c.exec(sql, p); !r.eof(); r.next())
        wynik += u',' + QString::number(r.value(0).toLongLong());
    return wynik;
}

// Reads all the checks need in one row. The fixed-asset mode looks at every top-level entry behind
// w, settled ones included; the other mode ignores w and keeps only entries with an amount left.
// An aggregate without grouping returns a row even for an empty set, with counts of 0 and null
// minima.
TSprawdzenieZaznaczonych SprawdzZaznaczone(Connection& c, const QString& l, const QString& w, bool srodkiTrwale)
{
    const QString lista = ListaSQL(LiczbyListy(l));
    // count() over a column skips nulls, so the second figure is the number of entries that have a
    // contractor, not of all entries.
    QString sql = QStringLiteral(
        "select count(distinct id_kontrahenta), count(id_kontrahenta), count(distinct kierunek),"
        " min(abs(pozostalo)), min(pozostalo), max(pozostalo), max(cast(COALESCE(nie_rozliczaj, 0) as integer)),"
        " count(distinct typ_kontrahenta), cast(sum(COALESCE(korekta, 0)) as bigint) from rv_zapis where ");
    if (srodkiTrwale)
        sql += QStringLiteral("id in ") + DolaczDokumentyNadrzedne(w);
    else
        sql += QStringLiteral("(id in (") + lista
               + QStringLiteral(") or id in (select IDDOKUMENTUNADRZEDNEGO from rv_zapis where id in (") + lista
               + QStringLiteral("))) and COALESCE(pozostalo, 0) <> 0 and COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0");
    TSprawdzenieZaznaczonych s;
    Result r = c.exec(sql);
    if (r.eof())
        return s;
    s.Kontrahentow = r.value(0).toInt();
    s.ZKontrahentem = r.value(1).toInt();
    s.Kierunkow = r.value(2).toInt();
    s.MinAbs = Currency::fromStored(r.value(3));
    s.Min = Currency::fromStored(r.value(4));
    s.Max = Currency::fromStored(r.value(5));
    s.NieRozliczaj = r.value(6).toInt();
    s.TypowKontrahenta = r.value(7).toInt();
    s.Korekt = r.value(8).toInt();
    return s;
}

// Entries offset each other when one contractor has at least two of them and they either run in
// both directions or mix corrections with ordinary entries. One correction among two marks passes,
// as 1 lies between 0 and 2; corrections alone have nothing to be set against.
bool CzyKompensata(const TSprawdzenieZaznaczonych& s, int zaznaczonych)
{
    return s.Kontrahentow == 1 && s.ZKontrahentem >= 2
           && (s.Kierunkow > 1 || (s.Korekt > 0 && s.Korekt < zaznaczonych));
}

// Gives the dialog its figures: Pozostalo is the amount left, Rozlicz the amount to propose. The
// two are set equal except in a compensation within a single direction.
TDaneRozliczenia PrzygotujRozliczenie(Connection& c, const QString& zapisy, bool kompensata)
{
    TDaneRozliczenia d;
    const QString w = QStringLiteral(" from rv_zapis where id in ") + zbior(zapisy);
    if (!kompensata) {
        Result r = c.exec(QStringLiteral("select count(id), cast(COALESCE(sum(pozostalo), 0) as bigint)") + w);
        if (r.eof() || r.value(0).toInt() == 0)
            throw EMessOut(QStringLiteral("Brak zapisów !"));
        d.Ilosc = r.value(0).toInt();
        d.Pozostalo = Currency::fromStored(r.value(1));
        d.Rozlicz = d.Pozostalo;
    } else {
        // Sums one direction three ways: all that is left, the positive part, and the corrections.
        // A case without else yields null, which sum skips, and COALESCE turns a sum over nothing
        // into 0.
        const auto strona = [&](int kierunek) {
            Result r = c.exec(QStringLiteral("select count(id), cast(COALESCE(sum(pozostalo), 0) as bigint),"
                                             " cast(COALESCE(sum(case when pozostalo > 0 then pozostalo end), 0)"
                                             " as bigint), cast(COALESCE(sum(case when COALESCE(korekta, 0) = 1"
                                             " then pozostalo end), 0) as bigint)")
                                  + w + QStringLiteral(" and kierunek = :k"),
                              QVariantMap{{QStringLiteral("k"), kierunek}});
            struct Strona {
                int n = 0;
                Currency s, dodatnie, korekty;
            } st;
            if (!r.eof()) {
                st.n = r.value(0).toInt();
                st.s = Currency::fromStored(r.value(1));
                st.dodatnie = Currency::fromStored(r.value(2));
                st.korekty = Currency::fromStored(r.value(3));
            }
            return st;
        };
        const auto a = strona(2);
        const auto b = strona(1);
        if (a.n == 0 && b.n == 0)
            throw EMessOut(QStringLiteral("Brak zapisów kosztowych!"));
        if (a.n > 0 && b.n > 0) {
            d.Ilosc = a.n + b.n;
            // No more can be offset than the smaller side holds: 300 against 120 proposes 120.
            d.Pozostalo = std::min(a.s, b.s);
            d.Rozlicz = d.Pozostalo;
        } else {
            // With one direction only, the corrections are set against the positive amounts, and
            // the smaller of the two is proposed. Entries of 500 and -80 leave 420 but propose 80.
            const auto& x = a.n > 0 ? a : b;
            d.Ilosc = x.n;
            d.Pozostalo = x.s;
            d.Rozlicz = x.korekty.abs() > x.dodatnie ? x.dodatnie : x.korekty.abs();
        }
    }
    // Settled entries are left out of the rows, while Ilosc counts the whole set, so the two can
    // differ.
    for (Result r = c.exec(QStringLiteral("select id, nr_dokumentu, data_wystawienia_faktury, wartosc, pozostalo,"
                                          " kontrahent_nazwa")
                           + w + QStringLiteral(" and COALESCE(pozostalo, 0) <> 0 order by id"));
         !r.eof(); r.next()) {
        TWierszRozliczenia z;
        z.Id = r.value(0).toInt();
        z.NrDokumentu = r.value(1).toString();
        z.DataWystawienia = r.value(2).toDate();
        z.Wartosc = Currency::fromStored(r.value(3));
        z.Pozostalo = Currency::fromStored(r.value(4));
        z.Kontrahent = r.value(5).toString();
        d.Wiersze << z;
    }
    if (!d.Wiersze.isEmpty())
        d.Kontrahent = d.Wiersze.first().Kontrahent;
    return d;
}

// The amount must not be zero and must have the sign of the sum left: with -40 left, 40 is refused
// and -40 accepted.
void SprawdzKwoteRozliczenia(Currency p, Currency r, bool kompensata)
{
    const Currency zero;
    if (r == zero || (p > zero && r < zero) || (p < zero && r > zero))
        throw EMessOut(QStringLiteral("Nieprawidłowa wartość rozliczenia"));
    // Absolute values are compared so that the limit also holds for negative sums. A compensation
    // is exempt from it.
    if (p.abs() < r.abs() && !kompensata)
        throw EMessOut(QStringLiteral("Kwota rozliczana jest większa od sumy wartości dokumentów."));
}

// A compensation and a single document always show their numbers; only the list of an ordinary
// settlement can be replaced by the general title.
QString TytulRozliczenia(const QStringList& numery, bool kompensata)
{
    const QString t = numery.join(QStringLiteral(", "));
    if (kompensata)
        return QStringLiteral("Kompensata dokumentów : ") + t;
    if (numery.size() == 1)
        return QStringLiteral("Rozliczenie dokumentu : ") + t;
    // The limit applies to the joined numbers without the prefix: 36 + 2 + 36 characters make 74
    // and stay, one more gives the general title.
    if (t.size() > 74)
        return QStringLiteral("Zbiorcze rozliczenie dokumentów");
    return QStringLiteral("Rozliczenie dokumentów : ") + t;
}

// The sign can turn the direction round: direction 2 with a positive amount and direction 1 with a
// negative one both give 1, the other combinations 101. A compensation is decided first, so
// direction plays no part in it.
int TypDokumentuRozliczenia(int kierunek, Currency k, bool kompensata)
{
    if (kompensata)
        return 5;
    const Currency zero;
    return (kierunek == 2 && k > zero) || (kierunek == 1 && k < zero) ? 1 : 101;
}

// Letters are compared after trimming and in upper case, so k comes out as K. Only U is exchanged
// for another letter.
QString LiteraPlatnika(const QString& typKontrahenta)
{
    const QString t = typKontrahenta.trimmed().toUpper();
    return t == QLatin1String("U") ? QStringLiteral("W") : t;
}

// Payer, direction and statement flag come from the open entry with the lowest id, the title from
// all open entries. This relies on the caller having checked that they share one contractor. Kwota
// and Zapisy are left for the caller to fill.
TDokumentRozliczenia PrzygotujDokument(Connection& c, const QString& w, Currency k, bool kompensata)
{
    TDokumentRozliczenia d;
    QStringList numery;
    int kierunek = 0;
    bool pierwszy = true;
    for (Result r = c.exec(QStringLiteral("select id, nr_dokumentu, wartosc, pozostalo, kierunek, id_kontrahenta,"
                                          " typ_kontrahenta, ZEST_SPRZED from rv_zapis where id in ")
                           + zbior(w) + QStringLiteral(" and COALESCE(pozostalo, 0) <> 0 order by id"));
         !r.eof(); r.next()) {
        if (pierwszy) {
            pierwszy = false;
            kierunek = r.value(4).toInt();
            d.IdPlatnika = r.value(5).toInt();
            d.TypPlatnika = LiteraPlatnika(r.value(6).toString());
            d.ZestawienieSprzedazy = r.value(7).toInt() != 0;
            // A sales statement replaces the contractor id with -1; the payer letter set above
            // stays.
            if (d.ZestawienieSprzedazy)
                d.IdPlatnika = -1;
        }
        numery << r.value(1).toString().trimmed();
    }
    d.Zapisow = int(numery.size());
    d.Tytul = TytulRozliczenia(numery, kompensata);
    d.IdTypu = TypDokumentuRozliczenia(kierunek, k, kompensata);
    return d;
}

// Returns true only when the document step gave an id above 0. Database errors and refusals end
// here as messages, and odswiez tells the caller that an entry changed although no document came
// of it.
bool RozliczZaznaczoneDokumenty(Connection& c, const QStringList& zaznaczone, const TKrokiRozliczenia& kroki,
                                bool& odswiez)
{
    // Cleared at the start because an early stop never reaches CzyKompensata and would leave the
    // value of the previous run.
    StanRozliczen.TrybKompensaty = false;
    odswiez = false;
    // The marks stay as the grid gave them; the fixed-asset mode works on
    // the assets' entries instead.
    QStringList m = zaznaczone;
    const QString l = ListaSQL(LiczbyListy(m.join(u',')));
    const bool srodki = StanRozliczen.RozliczanieSrodkowTrwalych;
    bool terminZapisany = false;
    int nowy = 0;
    try {
        QString w;
        if (srodki) {
            w = PobierzZapisySrodkowTrwalych(c, l, StanRozliczen.KontrahentRozliczaniaST, AktualnaFirma.Id);
            // From here m holds entry ids instead of asset ids, with the leading 0 as its first
            // element.
            m = w.split(u',');
        } else {
            w = DolaczDokumentyNadrzedne(l);
        }
        const TSprawdzenieZaznaczonych s = SprawdzZaznaczone(c, l, w, srodki);
        const Currency zero;
        // Asked before the zero test, because an empty set would pass that one as well and get its
        // message instead.
        if (srodki && s.Kierunkow == 0) {
            PokazKomunikat(QStringLiteral("Wybrane środki trwałe nie podlegają rozliczeniu"),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            throw Przerwij{};
        }
        // MinAbs is 0 as soon as one entry is settled, so Min and Max are needed to tell that
        // nothing is left in any of them.
        if (s.MinAbs == zero && s.Min == zero && s.Max == zero) {
            PokazKomunikat(QStringLiteral("Zaznaczone zapisy są już rozliczone"), QStringLiteral("Informacja"),
                           MB_ICONINFORMATION | MB_OK);
            throw Przerwij{};
        }
        // Among several marks one such entry ends the action; a single one can go on after a
        // question and the payment term step.
        if (s.NieRozliczaj == 1) {
            if (m.size() >= 2) {
                PokazKomunikat(QStringLiteral("Przynajmniej jeden z wybranych dokumentów nie podlega rozliczaniu"),
                               QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
                throw Przerwij{};
            }
            if (PokazKomunikat(QStringLiteral("Ten dokument nie podlega rozliczaniu. Czy na pewno chcesz go "
                                              "rozliczyć ?"),
                               QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
                != IDYES)
                throw Przerwij{};
            // A step that was not supplied counts as cancelled.
            if (!kroki.TerminPlatnosci || !kroki.TerminPlatnosci(m.value(0).trimmed().toInt()))
                throw Przerwij{};
            // Noted at once, since the entry has been changed even if the action stops further
            // down.
            terminZapisany = true;
            if (RozliczonoJednorazowo) {
                PokazKomunikat(QStringLiteral("Dokument został rozliczony jednorazową płatnością"),
                               QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
                throw Przerwij{};
            }
        }
        if (s.MinAbs == zero && m.size() < 2) {
            PokazKomunikat(QStringLiteral("Ten dokument jest już rozliczony"), QStringLiteral("Uwaga !"),
                           MB_ICONWARNING | MB_OK);
            throw Przerwij{};
        }
        // One contractor id can occur with two kinds, so equal ids alone do not mean the same
        // contractor.
        if (s.Kontrahentow > 1 || s.TypowKontrahenta > 1) {
            PokazKomunikat(QStringLiteral("Wybrano dokumenty dotyczące więcej niż jednego kontrahenta"),
                           QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
            throw Przerwij{};
        }
        // The mode and the set must be in place before the dialog opens, because it prepares its
        // figures from them.
        StanRozliczen.TrybKompensaty = CzyKompensata(s, int(m.size()));
        StanRozliczen.RozliczaneZapisy = w;
        if (!kroki.PokazDialog || !kroki.PokazDialog())
            throw Przerwij{};
        // KwotaRozliczana is read only after the dialog, which sets it. It goes in with its sign,
        // since that selects the type; the document itself then gets the absolute value, so -40
        // becomes 40.
        TDokumentRozliczenia d =
            PrzygotujDokument(c, w, StanRozliczen.KwotaRozliczana, StanRozliczen.TrybKompensaty);
        d.Kwota = StanRozliczen.KwotaRozliczana.abs();
        // These are the ids from m, not the resolved set: a marked position is handed over under
        // its own id though the figures came from its parent.
        d.Zapisy = LiczbyListy(m.join(u','));
        d.ZPoziomuRejestru = kroki.ZPoziomuRejestru && kroki.ZPoziomuRejestru();
        const QString id = kroki.DodajDokument ? kroki.DodajDokument(d) : QString();
        bool ok = false;
        nowy = id.trimmed().toInt(&ok);
        if (!ok)
            nowy = 0;
        // nowy is already set here, so an error while printing is shown but the action still
        // returns true.
        if (nowy > 0 && kroki.DrukujPoDodaniu && kroki.DrukujPoDodaniu() && kroki.Drukuj)
            kroki.Drukuj(nowy);
    } catch (const Przerwij&) {
    } catch (const qx::db::DbError& e) {
        // A lock timeout means another session holds one of the entries, so it gets a plain
        // explanation instead of the database text.
        if (e.kind() == qx::db::ErrorKind::LockTimeout)
            PokazKomunikat(QStringLiteral("Przynajmniej jeden z zapisów jest w trakcie edycji"),
                           QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        else
            PokazKomunikat(e.message(), QStringLiteral("Błąd !"), MB_ICONWARNING | MB_OK);
    } catch (const EMessOut& e) {
        if (!e.message().isEmpty())
            PokazKomunikat(e.message(), QStringLiteral("Błąd !"), MB_ICONWARNING | MB_OK);
    } catch (const std::exception& e) {
        PokazKomunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd !"), MB_ICONWARNING | MB_OK);
    }
    // True when the term step changed the entry and the action then ended without a document, for
    // example after a one-off payment.
    odswiez = terminZapisany && nowy == 0;
    // The fixed-asset mode lasts for one call, whether it succeeds or stops; the caller sets it
    // again for the next.
    StanRozliczen.RozliczanieSrodkowTrwalych = false;
    return nowy > 0;
}

// The procedure creates the document and its row. For an entry with nothing left it adds none, so
// a repeated call changes nothing.
void RozliczZapisAutomatycznie(Connection& c, int idZapisu)
{
    c.exec(QStringLiteral("exec RV_RozliczZapisAuto :id"), QVariantMap{{QStringLiteral("id"), idZapisu}});
}

// The entry gets its full amount back. An automatic document goes when its last row does; one that
// other entries still use stays.
void UsunRozliczeniaZapisu(Connection& c, int idZapisu)
{
    c.exec(QStringLiteral("exec RV_RozliczZapisUsun :id"), QVariantMap{{QStringLiteral("id"), idZapisu}});
}

// Brings the row of this entry to its current value. The document follows only when no other entry
// shares it.
void AktualizujRozliczeniaZapisu(Connection& c, int idZapisu, int idDokumentu)
{
    c.exec(QStringLiteral("exec RV_RozliczZapisAktualizacja :id, :dok"),
           QVariantMap{{QStringLiteral("id"), idZapisu}, {QStringLiteral("dok"), idDokumentu}});
}

// Needed after a change of the entry's value, which does not by itself alter the amount left.
void AktualizujPozostalo(Connection& c, int idZapisu)
{
    c.exec(QStringLiteral("exec RV_AktualizujPozostalo :id"), QVariantMap{{QStringLiteral("id"), idZapisu}});
}

// Sets a column to itself: no data changes, but the update makes the database recompute the amount
// left of the linked entry.
void OdswiezRozrachunek(Connection& c, int idRozrachunku)
{
    c.exec(QStringLiteral("update rv_rozrachunek set mp90 = mp90 where id = :id"),
           QVariantMap{{QStringLiteral("id"), idRozrachunku}});
}

QStringList DokumentyRozliczajace(Connection& c, const QString& lista, bool nadrzedne)
{
    QStringList id;
    const QString w = nadrzedne ? DolaczDokumentyNadrzedne(lista) : u'(' + ListaSQL(LiczbyListy(lista)) + u')';
    // Rows with another mp90 are not settlements by a document and are passed over; distinct lists
    // a document once even when it settles several of the entries.
    for (Result r = c.exec(QStringLiteral("select distinct id_dokumentu_finansowego from rv_rozrachunek where "
                                          "mp90 = 0 and id_dokumentu_finansowego is not null and id_zapisu in ")
                           + w + QStringLiteral(" order by 1"));
         !r.eof(); r.next())
        id << QString::number(r.value(0).toLongLong());
    return id;
}

void PokazDokumentyRozliczajaceListy(Connection& c, const QString& lista,
                                     const std::function<void(const QStringList&)>& otworz, bool nadrzedne)
{
    const QList<int> id = LiczbyListy(lista);
    // ListaSQL writes an empty list as 0, so a lone 0 also means that nothing was chosen. Without
    // this test both would get the message about an unsettled document.
    if (id.isEmpty() || (id.size() == 1 && id.first() == 0)) {
        PokazKomunikat(QStringLiteral("Nie wybrano zapisów"), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return;
    }
    const QStringList dokumenty = DokumentyRozliczajace(c, lista, nadrzedne);
    if (dokumenty.isEmpty()) {
        PokazKomunikat(QStringLiteral("Ten dokument nie jest rozliczony"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    if (otworz)
        otworz(dokumenty);
}

} // namespace qx::book
