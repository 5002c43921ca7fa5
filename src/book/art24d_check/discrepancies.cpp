// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d discrepancies: what RV_ListaBlednych24dPDOF finds and the
// repairs of the window.
#include "book/art24d/art24d_delete.h"
#include "book/numbering/numbering.h"
#include "book/art24d/art24d_state.h"
#include "book/art24d_check/art24d_check.h"
#include "book/entry_form/marks/entry_marks.h"
#include "core/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QSet>
#include <algorithm>
#include <vector>

namespace qx::book {

namespace {

using qx::db::Connection;
using qx::db::Params;

// These three values become the fifth column of the queries below and reach the caller as
// TypPozycji. They tell which table a row's ID belongs to: an entry, an internal document or an
// item of one.
constexpr int TypZapisu = 8;
constexpr int TypDowodu = 23;
constexpr int TypPozycjiDowodu = 24;
// Passed to lockRow when an item is deleted; no other step in these repairs takes a lock
// explicitly.
constexpr int CzasBlokady = 5;   // seconds

// Consequence entries of the firm (all firms without :f) dated up to :d;
// the partial index of step 660 holds exactly these.
QString wyksiegowujace(bool jednaFirma)
{
    // The integer division and remainder test the bit of value 16 in STATUS: 17 / 16 = 1 is odd
    // and matches, 65 / 16 = 4 is even and does not. The firm is compared through ID_FIRMY_ABS
    // because an entry in the buffer has a negative ID_FIRMY and would otherwise be missed. The
    // text ends inside the WHERE clause, so callers add further conditions with AND.
    return QStringLiteral(" FROM RV_ZAPIS z WHERE (COALESCE(z.STATUS, 0) / 16) % 2 = 1 AND z.DATA_ZAPISU <= :d")
           + (jednaFirma ? QStringLiteral(" AND z.ID_FIRMY_ABS = :f") : QString());
}

// The internal documents of the art. 24d sources, of the firm, made up to :d.
QString dowody24d(bool jednaFirma, const QString& zPozycjami = {})
{
    // zPozycjami is a ready JOIN clause with its own leading space, placed between FROM and WHERE.
    // :f appears in the text just when jednaFirma is true, and the caller must bind it under the
    // same condition.
    return QStringLiteral(" FROM RV_DOWOD_WEWNETRZNY dw") + zPozycjami + QStringLiteral(" WHERE dw.DATA <= :d"
                          " AND dw.ID_ZRODLA IN (SELECT zr.ID FROM RV_ZRODLO_DW zr WHERE zr.Typ IN (10, 11))")
           + (jednaFirma ? QStringLiteral(" AND dw.ID_FIRMY = :f") : QString());
}

// Expects the item table under the alias p. An item with a null, zero or negative ID_ZAPISU names
// no entry and is not reported as pointing to a missing one.
const QString PozycjaBezZapisuWarunek = QStringLiteral(
    "p.ID_ZAPISU > 0 AND NOT EXISTS (SELECT 1 FROM RV_ZAPIS x WHERE x.ID = p.ID_ZAPISU)");

// One query per kind: ID, firm, date, number, TypPozycji.
QString zapytanieRodzaju(int punkt, bool jednaFirma)
{
    // The columns are read by position in RV_ListaBlednych24dPDOF, so the SELECT lists of all
    // kinds must keep this order.
    const QString zapis = QStringLiteral("SELECT z.ID, z.ID_FIRMY_ABS, z.DATA_ZAPISU, z.NR_DOKUMENTU, %1").arg(TypZapisu);
    // The %1 is filled by the case with its condition on dw. An entry whose document does not
    // exist never passes this EXISTS; that is the BrakDowodu kind.
    const QString dokument = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM RV_DOWOD_WEWNETRZNY dw WHERE dw.ID = z.IDDWROZLICZAJACEGO AND %1)");
    switch (punkt) {
    // A link above zero with no document behind it. A null, zero or negative link belongs to
    // BezDowodu, so one entry cannot fall under both kinds.
    case BrakDowodu:
        return zapis + wyksiegowujace(jednaFirma)
               + QStringLiteral(" AND z.ID_FIRMY > 0 AND COALESCE(z.IDDWROZLICZAJACEGO, 0) > 0"
                                " AND NOT EXISTS (SELECT 1 FROM RV_DOWOD_WEWNETRZNY dw"
                                " WHERE dw.ID = z.IDDWROZLICZAJACEGO)");
    // A null ZAKSIEGOWANY counts as not booked here, while the kinds that need a booked document
    // ask for exactly 1.
    case DowodNiezaksiegowany:
        return zapis + wyksiegowujace(jednaFirma) + QStringLiteral(" AND z.ID_FIRMY > 0")
               + dokument.arg(QStringLiteral("COALESCE(dw.ZAKSIEGOWANY, 0) = 0"));
    case BezDowodu:
        return zapis + wyksiegowujace(jednaFirma)
               + QStringLiteral(" AND z.ID_FIRMY > 0 AND COALESCE(z.IDDWROZLICZAJACEGO, 0) <= 0");
    // One item without its entry is enough to report the entry booked from the document, even if
    // the other items are in order. The same items are also listed on their own under
    // PozycjaBezZapisu when the document's source and date fit.
    case DowodZPozycjamiBezZapisow:
        return zapis + wyksiegowujace(jednaFirma) + QStringLiteral(" AND z.ID_FIRMY > 0")
               + dokument.arg(QStringLiteral("dw.ZAKSIEGOWANY = 1 AND EXISTS (SELECT 1 FROM "
                                             "RV_POZYCJA_DOWODU_WEWNETRZNEGO p WHERE p.ID_DOWODU_WEWNETRZNEGO = dw.ID AND ")
                              + PozycjaBezZapisuWarunek + QStringLiteral(")"));
    // Entries in the buffer come up under this kind alone: the other entry kinds all ask for
    // ID_FIRMY > 0.
    case ZapisWBuforze:
        return zapis + wyksiegowujace(jednaFirma) + QStringLiteral(" AND z.ID_FIRMY < 0");
    // The join to RV_ZAPIS asks for at least one item whose entry exists, so an unbooked document
    // that is empty or names just missing entries is not listed.
    case NiezaksiegowanyDowod24d:
        return QStringLiteral("SELECT dw.ID, dw.ID_FIRMY, dw.DATA, dw.NUMER, %1").arg(TypDowodu) + dowody24d(jednaFirma)
               + QStringLiteral(" AND COALESCE(dw.ZAKSIEGOWANY, 0) = 0 AND EXISTS (SELECT 1 FROM "
                                "RV_POZYCJA_DOWODU_WEWNETRZNEGO p JOIN RV_ZAPIS x ON x.ID = p.ID_ZAPISU"
                                " WHERE p.ID_DOWODU_WEWNETRZNEGO = dw.ID)");
    // Gives one row per item, with the item's ID but the document's date and number. A document
    // with three such items therefore appears three times under the same number.
    case PozycjaBezZapisu:
        return QStringLiteral("SELECT p.ID, dw.ID_FIRMY, dw.DATA, dw.NUMER, %1").arg(TypPozycjiDowodu)
               + dowody24d(jednaFirma, QStringLiteral(" JOIN RV_POZYCJA_DOWODU_WEWNETRZNEGO p ON p.ID_DOWODU_WEWNETRZNEGO = dw.ID"))
               + QStringLiteral(" AND dw.ZAKSIEGOWANY = 1 AND ") + PozycjaBezZapisuWarunek;
    // A null KWOTA_ZAPISU is compared as zero, so it differs from any document amount other than
    // zero. The entry may also be listed under DowodZPozycjamiBezZapisow, as neither condition
    // excludes the other.
    case KwotaNiezgodna:
        return zapis + wyksiegowujace(jednaFirma) + QStringLiteral(" AND z.ID_FIRMY > 0")
               + dokument.arg(QStringLiteral("dw.ZAKSIEGOWANY = 1 AND dw.KWOTA <> COALESCE(z.KWOTA_ZAPISU, 0)"));
    default:
        return {};
    }
}

// A kind missing from this table is never queried, whatever the mask says. The order here does not
// matter for the answer, since the rows are sorted afterwards.
const int Rodzaje[] = {BrakDowodu,        DowodNiezaksiegowany,    BezDowodu,        DowodZPozycjamiBezZapisow,
                       ZapisWBuforze,     NiezaksiegowanyDowod24d, PozycjaBezZapisu, KwotaNiezgodna};

// Filled by position in RV_ListaBlednych24dPDOF, so a change in the order of the fields must be
// made there too.
struct Wiersz {
    int Firma;
    int Punkt;
    QDate Data;
    int Id;
    int Typ;
    QString Numer;
};

// Reads the first column to the end before returning, so callers can loop over the IDs while
// changing the very tables they came from. No rows give an empty list.
QList<int> liczby(qx::db::Result r)
{
    QList<int> wynik;
    for (; !r.eof(); r.next())
        wynik << r.value(0).toInt();
    return wynik;
}

// The link to the document is read before the deletion, because it is gone with the row. An entry
// that no longer exists ends the repair quietly. With two entries booked from one document,
// deleting the first leaves the document booked, and deleting the second clears its flag.
void usunZapis(Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(IDDWROZLICZAJACEGO, 0) FROM RV_ZAPIS WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof())
        return;
    const int dowod = r.value(0).toInt();
    c.exec(QStringLiteral("DELETE FROM RV_24D WHERE ID_ZAPISU = ?"), Params(QVariantList{id}));
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = ?"), Params(QVariantList{id}));
    if (dowod <= 0)
        return;
    // A document no entry is booked from any more is not booked: its items
    // stop counting as corrections made, and the entries they name follow.
    if (!c.exec(QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO = ? LIMIT 1"),
                Params(QVariantList{dowod}))
             .eof())
        return;
    auto z = c.exec(QStringLiteral("SELECT ZAKSIEGOWANY FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"),
                    Params(QVariantList{dowod}));
    if (z.eof() || z.value(0).toInt() == 0)
        return;
    // The flag must be cleared before the loop below, so that the entries are recalculated with
    // this document's items already out of account. The join leaves out items whose entry is
    // missing, and DISTINCT recalculates an entry named by several items once.
    c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET ZAKSIEGOWANY = 0 WHERE ID = ?"), Params(QVariantList{dowod}));
    const QList<int> korygowane = liczby(c.exec(
        QStringLiteral("SELECT DISTINCT p.ID_ZAPISU FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO p"
                       " JOIN RV_ZAPIS x ON x.ID = p.ID_ZAPISU WHERE p.ID_DOWODU_WEWNETRZNEGO = ?"),
        Params(QVariantList{dowod})));
    for (int zapis : korygowane)
        PoZmianieZapisu24d(c, zapis);
}

// The booked entries of the document take its amount and columns.
void ustawZapisyDowodu(Connection& c, int dowod)
{
    // An unbooked or missing document changes nothing. The amount is read again here, so
    // usunPozycje must store the new sum before calling this.
    auto d = c.exec(QStringLiteral("SELECT KWOTA, ZAKSIEGOWANY FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"),
                    Params(QVariantList{dowod}));
    if (d.eof() || d.value(1).toInt() == 0)
        return;
    const Currency kwota = Currency::fromStored(d.value(0));
    const std::array<Currency, 7> kolumny = KolumnyWyksiegowania(c, dowod);
    for (int zapis : liczby(c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO = ? AND "
                                                  "(COALESCE(STATUS, 0) / 16) % 2 = 1 ORDER BY ID"),
                                   Params(QVariantList{dowod}))))
        UstawKwoteZapisuDowodu(c, zapis, kwota, kolumny);
}

// The order is lock, delete, sum, store, then pass the amount on to the booked entries. With items
// of -500.00 and -10.00, deleting the second leaves the document and its entries at -500.00.
// Deleting the last item leaves the document in place with an amount of zero.
void usunPozycje(Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT ID_DOWODU_WEWNETRZNEGO FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof())
        return;
    const int dowod = r.value(0).toInt();
    // The document's amount is the sum of its items: another session's
    // change of its items waits for this one.
    c.lockRow(QStringLiteral("RV_DOWOD_WEWNETRZNY"), QStringLiteral("ID"), dowod, CzasBlokady);
    c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID = ?"), Params(QVariantList{id}));
    auto s = c.exec(QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
                    Params(QVariantList{dowod}));
    const qlonglong suma = s.eof() ? 0 : s.value(0).toLongLong();
    c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET KWOTA = ? WHERE ID = ?"), Params(QVariantList{suma, dowod}));
    ustawZapisyDowodu(c, dowod);
}

// The list offers this repair for unbooked documents, whose items do not count as corrections
// made, so no entry is recalculated here.
void usunDowod(Connection& c, int id)
{
    c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"), Params(QVariantList{id}));
    c.exec(QStringLiteral("DELETE FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), Params(QVariantList{id}));
}

// Takes the document's amount as it is at the time of the repair, not as it was when the list was
// made. The join gives no row if the entry or its document is gone, and then nothing changes.
void ustawKwoteZapisu(Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT dw.ID, dw.KWOTA FROM RV_ZAPIS z JOIN RV_DOWOD_WEWNETRZNY dw"
                                   " ON dw.ID = z.IDDWROZLICZAJACEGO WHERE z.ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof())
        return;
    const int dowod = r.value(0).toInt();
    UstawKwoteZapisuDowodu(c, id, Currency::fromStored(r.value(1)), KolumnyWyksiegowania(c, dowod));
}

} // namespace

// An unknown number, including the 0 of a firm's heading row, gives a null string.
QString OpisPunktu24d(int punkt)
{
    switch (punkt) {
    case BrakDowodu:
        return QStringLiteral("zapisy wyksięgowujące powiązane z nieistniejącymi DW; ");
    case DowodNiezaksiegowany:
        return QStringLiteral("zapisy wyksięgowujące powiązane z niezaksięgowanymi DW; ");
    case BezDowodu:
        return QStringLiteral("zapisy wyksięgowujące niepowiązane z żadnym DW; ");
    case DowodZPozycjamiBezZapisow:
        return QStringLiteral("zapisy wyksięgowujące powiązane z DW zawierającym kwoty \n"
                              "dotyczące nieistniejących zapisów wyksięgowywanych; ");
    case ZapisWBuforze:
        return QStringLiteral("zapisy wyksięgowujące w buforze; ");
    case NiezaksiegowanyDowod24d:
        return QStringLiteral("DW niezaksięgowane zawierające kwoty dotyczące istniejących zapisów wyksięgowywanych; ");
    case PozycjaBezZapisu:
        return QStringLiteral("DW zaksięgowane zawierające pozycje dotyczące nieistniejących zapisów wyksięgowywanych; ");
    case KwotaNiezgodna:
        return QStringLiteral("Kwota DW niezgodna z kwotą zaksięgowanego zapisu wyksięgowującego; ");
    default:
        return {};
    }
}

// The grouping follows RodzajNaprawyPunktu24d and must change together with it, or the window
// would announce a different repair from the one carried out.
QString RekomendacjaPunktu24d(int punkt)
{
    switch (punkt) {
    case BrakDowodu:
    case DowodNiezaksiegowany:
    case BezDowodu:
    case ZapisWBuforze:
        return QStringLiteral("usunięcie zapisu");
    case DowodZPozycjamiBezZapisow:
        return QStringLiteral("usunięcie zapisów wyksięgowujących");
    case NiezaksiegowanyDowod24d:
        return QStringLiteral("usunięcie DW");
    case PozycjaBezZapisu:
        return QStringLiteral("usunięcie pozycji DW");
    case KwotaNiezgodna:
        return QStringLiteral("zmiana kwoty zapisu");
    default:
        return {};
    }
}

// The repair must act on the table the kind's query takes its ID from. PozycjaBezZapisu selects
// p.ID, for example, so it has to lead to UsunPozycjeDowodu, which looks that ID up among the
// items.
int RodzajNaprawyPunktu24d(int punkt)
{
    switch (punkt) {
    case BrakDowodu:
    case DowodNiezaksiegowany:
    case BezDowodu:
    case DowodZPozycjamiBezZapisow:
    case ZapisWBuforze:
        return UsunZapis;
    case NiezaksiegowanyDowod24d:
        return UsunDowod;
    case PozycjaBezZapisu:
        return UsunPozycjeDowodu;
    case KwotaNiezgodna:
        return UstawKwoteZapisu;
    default:
        return BezNaprawy;
    }
}

// All repairs share one transaction, and an unknown kind throws before the commit. A pair of kind
// and ID is carried out once, but one entry may get two different repairs: if UsunZapis comes
// first, UstawKwoteZapisu then finds no row and does nothing.
void WykonajNaprawy24d(Connection& c, const QList<Naprawa24d>& naprawy)
{
    qx::db::Transaction t(c);
    QSet<QPair<int, int>> wykonane;
    for (const Naprawa24d& n : naprawy) {
        if (n.Rodzaj == BezNaprawy || n.Id == 0 || wykonane.contains({n.Rodzaj, n.Id}))
            continue;
        wykonane.insert({n.Rodzaj, n.Id});
        switch (n.Rodzaj) {
        case UsunZapis:
            usunZapis(c, n.Id);
            break;
        case UsunPozycjeDowodu:
            usunPozycje(c, n.Id);
            break;
        case UsunDowod:
            usunDowod(c, n.Id);
            break;
        case UstawKwoteZapisu:
            ustawKwoteZapisu(c, n.Id);
            break;
        default:
            throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                                  QStringLiteral("Nieznany rodzaj naprawy: %1.").arg(n.Rodzaj));
        }
    }
    t.commit();
}

// Arguments are the firm, the last day and a mask of kinds. Firm 0 means all firms, and a negative
// number is taken by its absolute value.
qx::db::Result RV_ListaBlednych24dPDOF(Connection& c, const QVariantList& args)
{
    if (args.size() != 3)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_ListaBlednych24dPDOF oczekuje 3 argumentów."));
    const int firma = args.value(0).toInt();
    const QDate dzien = DataArgumentu(args.value(1));
    const int maska = args.value(2).toInt();
    if (!dzien.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_ListaBlednych24dPDOF: nieprawidłowa data."));
    const bool jednaFirma = firma != 0;
    // :f is bound under the same condition that puts it into the SQL text, so the values always
    // match the query's placeholders.
    QVariantMap wartosci{{QStringLiteral("d"), dzien}};
    if (jednaFirma)
        wartosci.insert(QStringLiteral("f"), std::abs(firma));

    std::vector<Wiersz> wiersze;
    for (int punkt : Rodzaje) {
        // Kind n is chosen by bit n - 1: a mask of 5 (binary 101) asks for kinds 1 and 3, and a
        // mask of 0 runs no query and gives an empty answer.
        if ((maska & (1 << (punkt - 1))) == 0)
            continue;
        for (auto r = c.exec(zapytanieRodzaju(punkt, jednaFirma), Params(wartosci)); !r.eof(); r.next())
            wiersze.push_back({r.value(1).toInt(), punkt, qx::TField(r.value(2)).AsDate(), r.value(0).toInt(),
                               r.value(4).toInt(), r.value(3).toString()});
    }
    // Firm has to come first, because the loop below starts a new heading whenever the firm
    // changes; unsorted rows would repeat headings. IDs of different tables are never compared, as
    // the kind is settled before them.
    std::sort(wiersze.begin(), wiersze.end(), [](const Wiersz& a, const Wiersz& b) {
        return std::tie(a.Firma, a.Punkt, a.Data, a.Id) < std::tie(b.Firma, b.Punkt, b.Data, b.Id);
    });

    std::vector<QVariantList> wynik;
    int poprzednia = 0;
    bool pierwszy = true;
    for (const Wiersz& w : wiersze) {
        // pierwszy is needed because poprzednia starts at 0, and a first row of firm 0 would
        // otherwise get no heading.
        if (pierwszy || w.Firma != poprzednia) {
            auto n = c.exec(QStringLiteral("SELECT NAZWA FROM FIRMA WHERE ID_FIRMY = ?"), Params(QVariantList{w.Firma}));
            const QString nazwa = n.eof() ? QString() : n.value(0).toString();
            // The heading row carries the firm's number as its ID, with Punkt and TypPozycji 0 and
            // no date. Two findings of one firm thus give three rows. A firm missing from FIRMA
            // still gets its heading, with an empty name.
            wynik.push_back({w.Firma, 0, 0, QVariant(), QString(), nazwa, w.Firma});
            poprzednia = w.Firma;
            pierwszy = false;
        }
        wynik.push_back({w.Id, w.Punkt, w.Typ, w.Data.isValid() ? QVariant(w.Data) : QVariant(), w.Numer, QString(),
                         w.Firma});
    }
    // The names are matched to the values by position, so they must keep the order used in both
    // push_back calls above.
    return qx::db::Result::fromRows({QStringLiteral("ID"), QStringLiteral("Punkt"), QStringLiteral("TypPozycji"),
                                     QStringLiteral("Data"), QStringLiteral("Numer"), QStringLiteral("Nazwa"),
                                     QStringLiteral("ID_FIRMY")},
                                    std::move(wynik));
}

} // namespace qx::book
