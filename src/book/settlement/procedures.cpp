// SPDX-License-Identifier: GPL-3.0-or-later
// The server's side of the settlements: the remaining amount of an entry,
// the automatic settlement of an entry paid on receipt, its update after
// the entry changed and its removal.
#include "book/settlement/settlement.h"
#include "core/common/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace qx::book {

namespace {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::ErrorKind;
using qx::db::Result;

// The counter of the settlement rows' keys.
constexpr int TabelaRozrachunkow = 630;
// The counter of the financial documents' keys; rozliczZWiersza draws from it together with the
// one above.
constexpr int TabelaDokumentowFinansowych = 36;

// Takes argument i, counted from 0, after checking that exactly ile were passed; the error message
// counts from 1. Numeric text is accepted, other text raises a syntax error.
qlonglong argument(const QString& nazwa, const QVariantList& a, int i, int ile)
{
    if (a.size() != ile)
        throw DbError(ErrorKind::Syntax, QStringLiteral("Procedura %1 oczekuje %2 argumentów.").arg(nazwa).arg(ile));
    bool ok = false;
    const qlonglong v = a[i].toLongLong(&ok);
    if (!ok)
        throw DbError(ErrorKind::Syntax, QStringLiteral("Procedura %1: argument %2 nie jest liczbą.").arg(nazwa).arg(i + 1));
    return v;
}

QVariantMap id(qlonglong v)
{
    return {{QStringLiteral("id"), v}};
}

void aktualizujPozostalo(Connection& c, qlonglong zapis)
{
    const qx::db::Statement s = PolecenieAktualizacjiPozostalo(zapis);
    c.exec(s.sql, s.params);
}

// Amounts are whole numbers of 1/10000, as in the table. The contractor stays a QVariant so that a
// null goes into the financial document as null and not as 0.
struct Zapis {
    qlonglong firma = 0;
    int kierunek = 0;
    qlonglong wartosc = 0;
    qlonglong pozostalo = 0;
    QDate data;
    QString typKontrahenta;
    QVariant kontrahent;
    QString numer;
};

// Returns the statement unexecuted, so that rozliczAuto can put it in a batch behind the update
// while wczytajZapis runs it alone.
qx::db::Statement odczytZapisu(qlonglong zapis)
{
    return {QStringLiteral("select ") + KolumnyRozliczeniaZapisu() + QStringLiteral(" from RV_ZAPIS where ID = :id"),
            id(zapis)};
}

// Reads by position, so the indexes must follow the order in KolumnyRozliczeniaZapisu. No row
// gives an empty optional, which callers take as nothing to do.
std::optional<Zapis> zapisZWyniku(const Result& r)
{
    if (r.eof())
        return std::nullopt;
    Zapis z;
    // An entry stored under firm -5 gets its document and settlement row under firm 5.
    z.firma = std::abs(r.value(0).toLongLong());
    z.kierunek = r.value(1).toInt();
    z.wartosc = r.value(2).toLongLong();
    z.pozostalo = r.value(3).toLongLong();
    z.data = r.value(4).toDate();
    z.typKontrahenta = r.value(5).toString();
    z.kontrahent = r.value(6);
    z.numer = r.value(7).toString().trimmed();
    return z;
}

std::optional<Zapis> wczytajZapis(Connection& c, qlonglong zapis)
{
    const qx::db::Statement s = odczytZapisu(zapis);
    return zapisZWyniku(c.exec(s.sql, s.params));
}

// Kind 2 pays a purchase, 102 a sale.
int rodzajAutomatyczny(int kierunek)
{
    // Every direction other than 2 counts as a sale, including the 0 that a null direction reads
    // as.
    return kierunek == 2 ? 2 : 102;
}

// The settlement of an entry by the row RozliczZapisAutomatycznie reads.
void rozliczZWiersza(Connection& c, qlonglong zapis, Result odczyt)
{
    // The values are copied out first, because the result they come from is released before the
    // inserts.
    const auto z = zapisZWyniku(odczyt);
    // An insert's own row goes before the next statements run.
    odczyt = {};
    // This also stops a second settlement: the row written below covers the whole remainder, so
    // once that is recalculated to 0 a repeated call adds no document. A negative remainder is
    // settled like a positive one.
    if (!z || z->pozostalo == 0)
        return;
    const std::vector<qlonglong> klucze = qx::schema::nextNumbersAboveTables(
        c, {{TabelaDokumentowFinansowych, QStringLiteral("RV_DOKUMENT_FINANSOWY"), QStringLiteral("ID_DOKUMENTU_FINANSOWEGO")},
            {TabelaRozrachunkow, QStringLiteral("RV_ROZRACHUNEK"), QStringLiteral("ID")}});
    // Keys come back in the order of the tables asked for. The document must be inserted first
    // with its absolute amount, while the settlement row keeps the sign: a remainder of -50.00
    // gives a document of 500000 and a row of -500000, and subtracting that row brings the entry
    // to 0.
    const qlonglong dokument = klucze[0];
    const qlonglong wiersz = klucze[1];
    // The document and its settlement row in one round trip.
    c.execBatch(
        {{QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, "
                         "ID_TYPU, KWOTA, TYP_PLATNIKA, ID_PLATNIKA, TYTULEM) values (:dok, :firma, :numer, "
                         ":data, :typ, :kwota, :typk, :kontrahent, :tytul)"),
          QVariantMap{{QStringLiteral("dok"), dokument},
                      {QStringLiteral("firma"), z->firma},
                      {QStringLiteral("numer"), UtnijTekst(z->numer, 30)},
                      {QStringLiteral("data"), z->data.isValid() ? QVariant(z->data) : QVariant()},
                      {QStringLiteral("typ"), rodzajAutomatyczny(z->kierunek)},
                      {QStringLiteral("kwota"), std::abs(z->pozostalo)},
                      {QStringLiteral("typk"), z->typKontrahenta},
                      {QStringLiteral("kontrahent"), z->kontrahent},
                      {QStringLiteral("tytul"), QStringLiteral("Rozliczenie dokumentu : ") + z->numer}}},
         {QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90, "
                         "AUTO) values (:id, :firma, :dok, :zapis, :kwota, 0, 1)"),
          QVariantMap{{QStringLiteral("id"), wiersz},
                      {QStringLiteral("firma"), z->firma},
                      {QStringLiteral("dok"), dokument},
                      {QStringLiteral("zapis"), zapis},
                      {QStringLiteral("kwota"), z->pozostalo}}}});
}

Result rozliczAuto(Connection& c, const QVariantList& a)
{
    const qlonglong zapis = argument(QStringLiteral("RV_RozliczZapisAuto"), a, 0, 1);
    // Key 0 means no entry, so the call ends quietly without touching the database.
    if (zapis == 0)
        return {};
    // The remainder and the row that reads it go in one round trip.
    std::vector<Result> r = c.execBatch({PolecenieAktualizacjiPozostalo(zapis), odczytZapisu(zapis)});
    // The second result was read after the update, so it carries the fresh remainder. With a value
    // of 123.00 and 23.00 already settled, the new document is for 100.00. The move hands over the
    // result so that rozliczZWiersza can release it.
    rozliczZWiersza(c, zapis, std::move(r[1]));
    return {};
}

Result rozliczAktualizacja(Connection& c, const QVariantList& a)
{
    const QString nazwa = QStringLiteral("RV_RozliczZapisAktualizacja");
    const qlonglong zapis = argument(nazwa, a, 0, 2);
    const qlonglong dokument = argument(nazwa, a, 1, 2);
    if (zapis == 0 || dokument == 0)
        return {};
    const QVariantMap para{{QStringLiteral("zapis"), zapis}, {QStringLiteral("dok"), dokument}};
    // Only a row made automatically is adjusted, and if the pair has several, the one with the
    // lowest ID. Settlements entered by hand are left as they are.
    Result w = c.exec(QStringLiteral("select ID from RV_ROZRACHUNEK where ID_ZAPISU = :zapis and "
                                     "ID_DOKUMENTU_FINANSOWEGO = :dok and AUTO = 1 order by ID"),
                      para);
    if (w.eof())
        return {};
    const qlonglong wiersz = w.value(0).toLongLong();
    // Results are emptied as soon as their values are taken, so none stays open while the next
    // statement runs.
    w = {};
    const auto z = wczytajZapis(c, zapis);
    if (!z)
        return {};
    // Sums the entry's other document settlements, leaving out the row about to change. POZOSTALO
    // can't serve here, because it already has this row's old amount taken off.
    Result inne = c.exec(QStringLiteral("select cast(COALESCE(sum(KWOTA), 0) as bigint) from RV_ROZRACHUNEK where ID_ZAPISU = :zapis "
                                        "and MP90 = 0 and ID <> :w"),
                         QVariantMap{{QStringLiteral("zapis"), zapis}, {QStringLiteral("w"), wiersz}});
    // The automatic row takes up whatever the others leave: a value changed to 150.00 with another
    // payment of 40.00 gives 110.00. The amount may come out as 0 or negative, and the row is kept
    // even then.
    const qlonglong kwota = z->wartosc - (inne.eof() ? 0 : inne.value(0).toLongLong());
    inne = {};
    // A document may also settle other entries, and then its amount and payer can't be derived
    // from this entry alone.
    Result wspolny = c.exec(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_DOKUMENTU_FINANSOWEGO = :dok "
                                           "and ID <> :w"),
                            QVariantMap{{QStringLiteral("dok"), dokument}, {QStringLiteral("w"), wiersz}});
    const bool tylkoTenWiersz = wspolny.eof() || wspolny.value(0).toLongLong() == 0;
    wspolny = {};
    c.exec(QStringLiteral("update RV_ROZRACHUNEK set KWOTA = :kwota where ID = :w"),
           QVariantMap{{QStringLiteral("kwota"), kwota}, {QStringLiteral("w"), wiersz}});
    // With no other row on the document, it follows the entry in amount, date, kind and
    // contractor. Its number and title keep the text they were created with.
    if (tylkoTenWiersz)
        c.exec(QStringLiteral("update RV_DOKUMENT_FINANSOWY set KWOTA = :kwota, DATA = :data, ID_TYPU = :typ, "
                              "TYP_PLATNIKA = :typk, ID_PLATNIKA = :kontrahent where ID_DOKUMENTU_FINANSOWEGO = :dok"),
               QVariantMap{{QStringLiteral("kwota"), std::abs(kwota)},
                           {QStringLiteral("data"), z->data.isValid() ? QVariant(z->data) : QVariant()},
                           {QStringLiteral("typ"), rodzajAutomatyczny(z->kierunek)},
                           {QStringLiteral("typk"), z->typKontrahenta},
                           {QStringLiteral("kontrahent"), z->kontrahent},
                           {QStringLiteral("dok"), dokument}});
    return {};
}

Result rozliczUsun(Connection& c, const QVariantList& a)
{
    const qlonglong zapis = argument(QStringLiteral("RV_RozliczZapisUsun"), a, 0, 1);
    if (zapis == 0)
        return {};
    // The document keys have to be gathered before the delete, since the settlement rows are the
    // only link from the entry to them.
    QList<qlonglong> automatyczne;
    for (Result r = c.exec(QStringLiteral("select distinct ID_DOKUMENTU_FINANSOWEGO from RV_ROZRACHUNEK where "
                                          "ID_ZAPISU = :id and AUTO = 1 and ID_DOKUMENTU_FINANSOWEGO is not null"),
                           id(zapis));
         !r.eof(); r.next())
        automatyczne << r.value(0).toLongLong();
    // Removes every settlement of the entry, manual ones too, though only documents from automatic
    // rows are considered for removal afterwards.
    c.exec(QStringLiteral("delete from RV_ROZRACHUNEK where ID_ZAPISU = :id"), id(zapis));
    // The "not exists" test keeps a document that still settles another entry.
    for (qlonglong d : automatyczne)
        c.exec(QStringLiteral("delete from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :id and not exists "
                              "(select 1 from RV_ROZRACHUNEK r where r.ID_DOKUMENTU_FINANSOWEGO = :id)"),
               id(d));
    return {};
}

} // namespace

// The order is a contract with zapisZWyniku and with whoever passes a row to RozliczNowyZapis. The
// date falls back from payment to issue to record date, so a document gets a date if any of the
// three is set.
QString KolumnyRozliczeniaZapisu()
{
    return QStringLiteral("ID_FIRMY, KIERUNEK, WARTOSC, POZOSTALO, COALESCE(DATA_PLATNOSCI, DATA_WYSTAWIENIA_FAKTURY, "
                          "DATA_ZAPISU), TYP_KONTRAHENTA, ID_KONTRAHENTA, NR_DOKUMENTU");
}

void RozliczNowyZapis(Connection& c, int idZapisu, Result wiersz)
{
    // Unlike RV_RozliczZapisAuto, this doesn't recalculate the remainder first, so the row passed
    // in must already hold the right POZOSTALO.
    if (idZapisu != 0)
        rozliczZWiersza(c, idZapisu, std::move(wiersz));
}

// Recalculates from the rows instead of adjusting the old figure, so running it twice does no
// harm. A value of 100.00 with a row of 30.00 and another of 20.00 whose MP90 is 1 leaves 70.00. A
// null value counts as 0. The triggers on RV_ROZRACHUNEK use the same formula, and the two must
// change together.
qx::db::Statement PolecenieAktualizacjiPozostalo(qlonglong idZapisu)
{
    return {QStringLiteral("update RV_ZAPIS set POZOSTALO = COALESCE(WARTOSC, 0) - (select COALESCE(sum(r.KWOTA), 0) "
                           "from RV_ROZRACHUNEK r where r.ID_ZAPISU = :id and r.MP90 = 0) where ID = :id"),
            id(idZapisu)};
}

void registerSettlementProcedures()
{
    using qx::db::ProcedureRegistry;
    // Each procedure gets an empty result to return, even when it did nothing. The name given to
    // argument only serves the error text and has to be kept equal to the registered one by hand.
    ProcedureRegistry::instance().add(QStringLiteral("RV_AktualizujPozostalo"), [](Connection& c, const QVariantList& a) {
        aktualizujPozostalo(c, argument(QStringLiteral("RV_AktualizujPozostalo"), a, 0, 1));
        return Result{};
    });
    ProcedureRegistry::instance().add(QStringLiteral("RV_RozliczZapisAuto"), rozliczAuto);
    ProcedureRegistry::instance().add(QStringLiteral("RV_RozliczZapisAktualizacja"), rozliczAktualizacja);
    ProcedureRegistry::instance().add(QStringLiteral("RV_RozliczZapisUsun"), rozliczUsun);
}

} // namespace qx::book
