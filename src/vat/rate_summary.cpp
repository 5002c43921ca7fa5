// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/rate_summary.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "vat/rates.h"
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace qx::vat {
namespace {

using qx::db::Params;

// The ids go to the engine in slices, each value bound.
constexpr int kPlasterId = 500;

// Order matters here: czytajWiersze reads these columns by position, ID at 0 up to FISKALNY at 12,
// so a column added or moved shifts every index there.
const char* const kKolumnySumy[] = {"ID", "IDDOKUMENTUNADRZEDNEGO", "ID_FIRMY", "NR_ZAPISU_KSIEGI", "TYP_VAT",
                                    "ODLICZENIE_VAT", "BEZ_ODLICZENIA_TYP", "DATA_NALICZENIA_VAT",
                                    "MIESIAC_ODLICZENIA_VAT", "MARZA", "MP", "STATUS_ZALICZKI", "FISKALNY"};

// One row of RV_ZAPIS held in memory, either a listed entry or a position whose parent is one. A
// nadrzedny of 0 means the row has no parent, and idRejestru is kept only until the register's
// name is looked up.
struct WierszZapisu {
    qint64 id = 0, nadrzedny = 0;
    // Eight values that go unchanged into result columns 7 to 14. The third is an empty place for
    // the name, which ends up in column 9.
    QVariantList szczegoly;   // set 2, Nazwa filled later
    int idRejestru = 0;
    bool marza = false, mp = false, zaliczka = false, fiskalny = false;
    std::vector<qint64> kwoty;   // raw amounts, in the order of KolumnyKwot::nazwy
};

qint64 liczba(const QVariant& v)
{
    return v.isNull() ? 0 : v.toLongLong();
}

// Accepts a date, a date with time, or text. For text only the first ten characters count, so a
// time after the date is dropped. Null and unreadable text both give an invalid QDate, not an
// error.
QDate data(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

// The amount columns of the rates, and where each rate's net and VAT stand
// among them. The rate list is fixed for the life of the program.
struct KolumnyKwot {
    struct Stawka {
        const TStawkaVAT* stawka;
        // Indexes into nazwy, and so also into WierszZapisu::kwoty. If the first rate has VAT and
        // the second has none, the first gets 0 and 1, the second 2 and -1, and a third starts at
        // 3.
        int netto, vat;   // vat -1: the rate has no VAT amount
    };
    QStringList nazwy;
    std::vector<Stawka> stawki;
};

const KolumnyKwot& kolumnyKwot()
{
    // Built on the first call and then shared. The rate pointers are borrowed from StawkiVAT,
    // which has to keep those objects alive.
    static const KolumnyKwot k = [] {
        KolumnyKwot w;
        for (const auto& s : StawkiVAT.Stawki()) {
            // A rate without a code gets no column in the query and no row in the summary.
            if (s->Kod.isEmpty())
                continue;
            // The size of nazwy before the append is the index the net column is about to take, so
            // this must come before the name is added.
            KolumnyKwot::Stawka st{s.get(), int(w.nazwy.size()), -1};
            w.nazwy << s->KolumnaNetto().toUpper();
            if (s->MaKwoteVAT) {
                st.vat = int(w.nazwy.size());
                w.nazwy << s->KolumnaVat().toUpper();
            }
            w.stawki.push_back(st);
        }
        return w;
    }();
    return k;
}

// "SELECT <the columns read> FROM RV_ZAPIS WHERE ", built once.
const QString& wyborWierszy()
{
    static const QString wybor = [] {
        QStringList kolumny;
        for (const char* k : kKolumnySumy)
            kolumny << QString::fromLatin1(k);
        // These continue the numbering of kKolumnySumy: ID_REJESTRU_VAT is 13, ZALICZKA is 14 and
        // the amounts start at 15.
        kolumny << QStringLiteral("ID_REJESTRU_VAT") << QStringLiteral("ZALICZKA") << kolumnyKwot().nazwy;
        return QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", ")) + QStringLiteral(" FROM RV_ZAPIS WHERE ");
    }();
    return wybor;
}

} // namespace

// Builds the query for ile ids. The placeholder list appears twice, so the caller must bind 2 *
// ile values, the whole list followed by the same list again. For ile = 3 each list is "?,?,?" and
// six values are bound.
QString ZapytanieZapisowIPozycji(int ile)
{
    QString znaki = QStringLiteral("?");
    for (int i = 1; i < ile; ++i)
        znaki += QStringLiteral(",?");
    const QString& wybor = wyborWierszy();
    // Two look-ups instead of an OR of the columns, which scans the table. The
    // positions' own index holds only rows with a parent: in a book of few
    // positions the engine's statistics of a full index weigh its one common
    // value and choose a scan.
    return wybor + QStringLiteral("ID IN (") + znaki + QStringLiteral(") UNION ALL ") + wybor
           + QStringLiteral("IDDOKUMENTUNADRZEDNEGO IN (") + znaki + QStringLiteral(") AND IDDOKUMENTUNADRZEDNEGO <> 0");
}

namespace {

// Rows of RV_ZAPIS whose id or parent is one of the ids, each once (a row
// found by both look-ups comes twice). Stepped in place: a panel reads this
// for every entry the list stands on.
std::map<qint64, WierszZapisu> czytajWiersze(qx::db::Connection& c, const QList<qint64>& ids)
{
    const int kwoty = int(kolumnyKwot().nazwy.size());
    std::map<qint64, WierszZapisu> wiersze;
    // With 1200 ids this runs three queries, for 500, 500 and 200 ids. With no ids it runs none
    // and the map stays empty.
    for (int od = 0; od < ids.size(); od += kPlasterId) {
        const QList<qint64> plaster = ids.mid(od, kPlasterId);
        QVariantList p;
        for (qint64 id : plaster)
            p << id;
        // The ids are doubled because the query has two look-ups, each with its own placeholders.
        Params wartosci(p + p);
        wartosci.bounded = true;   // a slice of entries and their few positions
        c.forEachRow(ZapytanieZapisowIPozycji(int(plaster.size())), wartosci, [&](const qx::db::RowView& r) {
            const qint64 id = r.integer(0);
            // The map spans all slices, so this also drops a position found through its parent in
            // one slice and by its own id in another. Without it nothing else would be lost, but
            // the row would be decoded again for no gain.
            if (wiersze.count(id))
                return;
            WierszZapisu z;
            z.id = id;
            z.nadrzedny = r.integer(1);
            z.szczegoly = {int(r.integer(2)), QString::number(r.integer(3)), QString(), int(r.integer(4)),
                           int(r.integer(5)), int(r.integer(6)), r.date(7), r.date(8)};
            z.marza = r.integer(9) != 0;
            z.mp = r.integer(10) != 0;
            // Either column being nonzero marks the row as an advance.
            z.zaliczka = r.integer(11) != 0 || r.integer(14) != 0;
            z.fiskalny = r.integer(12) != 0;
            z.idRejestru = int(r.integer(13));
            z.kwoty.resize(std::size_t(kwoty));
            for (int i = 0; i < kwoty; ++i)
                z.kwoty[std::size_t(i)] = r.integer(15 + i);
            wiersze.emplace(id, std::move(z));
        });
    }
    return wiersze;
}

// Looks up a register's name and remembers it in znane, so positions sharing a register cost one
// query. A register that isn't found is remembered too, as an empty name. An id of zero or less
// gives an empty name without a query.
QString nazwaRejestru(qx::db::Connection& c, int id, std::map<int, QString>& znane)
{
    if (id <= 0)
        return {};
    auto it = znane.find(id);
    if (it != znane.end())
        return it->second;
    auto r = c.exec(QStringLiteral("SELECT NAZWA FROM RV_REJESTR_VAT WHERE ID = ?"), Params(QVariantList{id}));
    const QString n = r.eof() ? QString() : r.value(0).toString().trimmed();
    znane[id] = n;
    return n;
}

// The column layout shared by all three sets of rows. RV_StawkiZapisu writes and
// CzytajPodsumowanie reads by these positions, so all three must change together: 0 is the set
// number, 1 to 6 belong to set 1, 7 to 14 to set 2 and 15 to 17 to set 3.
const QStringList& kolumnyWyniku()
{
    static const QStringList k = {
        QStringLiteral("Zbior"),           QStringLiteral("Opis"),
        QStringLiteral("Netto"),           QStringLiteral("Vat"),
        QStringLiteral("Brutto"),          QStringLiteral("MaVAT"),
        QStringLiteral("Kolejnosc"),       QStringLiteral("ID_FIRMY"),
        QStringLiteral("NR_ZAPISU_KSIEGI"), QStringLiteral("Nazwa"),
        QStringLiteral("Typ_VAT"),         QStringLiteral("Odliczenie_VAT"),
        QStringLiteral("Bez_Odliczenia_Typ"), QStringLiteral("DATA_NALICZENIA_VAT"),
        QStringLiteral("MIESIAC_ODLICZENIA_VAT"), QStringLiteral("lp"),
        QStringLiteral("Symbol"),          QStringLiteral("Hint"),
    };
    return k;
}

// Gives a row of the full width with only the set number filled; columns belonging to the other
// sets stay null.
QVariantList pusty(int zbior)
{
    QVariantList w;
    for (int i = 0; i < kolumnyWyniku().size(); ++i)
        w << QVariant();
    w[0] = zbior;
    return w;
}

} // namespace

// Keeps the order and any duplicates. Spaces around a number are accepted, but one bad piece
// rejects the whole list: "12,,15" throws on the empty middle piece, and so does an empty list.
QList<qint64> IdentyfikatoryZapisow(const QString& lista)
{
    QList<qint64> ids;
    for (const QString& czesc : lista.split(u',')) {
        bool ok = false;
        const qint64 id = czesc.trimmed().toLongLong(&ok);
        if (!ok)
            throw EMessOut(QStringLiteral("Niepoprawna lista zapisów: „%1” nie jest numerem zapisu.").arg(czesc.trimmed()));
        ids << id;
    }
    return ids;
}

// Returns one result carrying three kinds of row, told apart by column 0: rate sums, then
// positions, then markers. A missing argument reads as an empty list and therefore throws.
qx::db::Result RV_StawkiZapisu(qx::db::Connection& c, const QVariantList& args)
{
    const QList<qint64> ids = IdentyfikatoryZapisow(args.value(0).toString());
    const std::map<qint64, WierszZapisu> wiersze = czytajWiersze(c, ids);
    std::vector<QVariantList> wynik;

    // 1: the rates holding amounts.
    std::vector<QVariantList> stawki;
    // Sums stay in raw integer units, so no rounding occurs; CzytajPodsumowanie turns them into
    // Currency.
    qint64 razemN = 0, razemV = 0;
    for (const KolumnyKwot::Stawka& k : kolumnyKwot().stawki) {
        const TStawkaVAT* s = k.stawka;
        qint64 n = 0, v = 0;
        for (const auto& [id, z] : wiersze) {
            n += z.kwoty[std::size_t(k.netto)];
            if (k.vat >= 0)
                v += z.kwoty[std::size_t(k.vat)];
        }
        // The test is on the sums, so a rate whose rows cancel out, such as 100 and -100 net with
        // no VAT, is left out. A rate with zero net but some VAT stays.
        if (n == 0 && v == 0)
            continue;
        QVariantList w = pusty(1);
        w[1] = s->Opis;
        w[2] = n;
        w[3] = v;
        w[4] = n + v;
        w[5] = s->MaKwoteVAT ? 1 : 0;
        // Numbers only the rates kept, from 1 without gaps; 0 is left for the total.
        w[6] = int(stawki.size()) + 1;
        stawki.push_back(w);
        razemN += n;
        razemV += v;
    }
    // With a single rate the total would merely repeat it, so it appears from two rates up. It is
    // put into wynik before the rates and so comes first.
    if (stawki.size() >= 2) {
        QVariantList w = pusty(1);
        w[1] = QStringLiteral("Razem");
        w[2] = razemN;
        w[3] = razemV;
        w[4] = razemN + razemV;
        w[5] = 1;
        w[6] = 0;
        wynik.push_back(w);
    }
    wynik.insert(wynik.end(), stawki.begin(), stawki.end());

    // 2: each listed entry's positions, or the entry itself.
    std::map<int, QString> rejestry;
    std::set<qint64> pokazane;
    const auto dodajPozycje = [&](const WierszZapisu& z) {
        // Shows each row once even if ids repeat or a position is listed along with its parent.
        if (!pokazane.insert(z.id).second)
            return;
        QVariantList w = pusty(2);
        for (int i = 0; i < z.szczegoly.size(); ++i)
            w[7 + i] = z.szczegoly[i];
        // Must follow the copy above, which puts the empty placeholder into column 9.
        w[9] = nazwaRejestru(c, z.idRejestru, rejestry);
        wynik.push_back(w);
    };
    // Say ids are 10 and 12, and rows 11 and 12 have parent 10. Entry 10 yields 11 and 12 but not
    // itself; entry 12 has no positions, so it is tried itself and skipped as already shown.
    // Positions of one entry come in ascending id, the order of the map.
    for (qint64 id : ids) {
        bool maPozycje = false;
        for (const auto& [pid, z] : wiersze)
            if (z.nadrzedny == id && pid != id) {
                maPozycje = true;
                dodajPozycje(z);
            }
        if (!maPozycje) {
            auto it = wiersze.find(id);
            // An id with no row in the table adds nothing and raises no error.
            if (it != wiersze.end())
                dodajPozycje(it->second);
        }
    }

    // 3: the markers.
    bool marza = false, mp = false, zaliczka = false, fiskalny = false;
    // One flagged row among the entries and their positions is enough to raise a marker for the
    // whole summary.
    for (const auto& [id, z] : wiersze) {
        marza |= z.marza;
        mp |= z.mp;
        zaliczka |= z.zaliczka;
        fiskalny |= z.fiskalny;
    }
    const struct {
        bool jest;
        int lp;
        const char* symbol;
        QString hint;
    } znaczniki[] = {
        {marza, 0, "Mar", QStringLiteral("Procedura marży")},
        {mp, 1, "MP", QStringLiteral("Faktura MP (metoda kasowa)")},
        {zaliczka, 2, "Zal", QStringLiteral("Faktura zaliczkowa")},
        {fiskalny, 3, "Fis", QStringLiteral("Sprzedaż zarejestrowana na kasie fiskalnej")},
    };
    for (const auto& m : znaczniki) {
        if (!m.jest)
            continue;
        QVariantList w = pusty(3);
        w[15] = m.lp;
        w[16] = QString::fromLatin1(m.symbol);
        w[17] = m.hint;
        wynik.push_back(w);
    }
    return qx::db::Result::fromRows(kolumnyWyniku(), std::move(wynik));
}

// The reverse of RV_StawkiZapisu. It starts at the current row and moves r to its end, so the
// result is used up afterwards. Rows with an unknown set number are ignored.
PodsumowanieZapisu CzytajPodsumowanie(qx::db::Result& r)
{
    PodsumowanieZapisu p;
    for (; !r.eof(); r.next()) {
        switch (r.value(0).toInt()) {
        case 1:
            p.Stawki << StawkaPodsumowania{r.value(1).toString(), Currency::fromRaw(liczba(r.value(2))),
                                           Currency::fromRaw(liczba(r.value(3))), Currency::fromRaw(liczba(r.value(4))),
                                           liczba(r.value(5)) != 0, int(liczba(r.value(6)))};
            break;
        case 2:
            p.Pozycje << PozycjaPodsumowania{int(liczba(r.value(7))), r.value(8).toString(), r.value(9).toString(),
                                             int(liczba(r.value(10))), int(liczba(r.value(11))),
                                             int(liczba(r.value(12))), data(r.value(13)), data(r.value(14))};
            break;
        case 3:
            p.Znaczniki << ZnacznikPodsumowania{int(liczba(r.value(15))), r.value(16).toString(), r.value(17).toString()};
            break;
        default:
            break;
        }
    }
    return p;
}

// Two kinds of "nothing" differ here: 0 is a known value with an empty description, while a value
// outside the list, such as 3, gives nullopt so that the caller can tell it apart.
std::optional<QString> OpisOdliczenia(int suma)
{
    switch (suma) {
    case 0: return QString();
    case 1: return QStringLiteral("Całkowite");
    case 2: return QStringLiteral("Proporcjonalne");
    case 4: return QStringLiteral("Bez odliczenia");
    case 5: return QStringLiteral("Bez odliczenia - paliwo");
    case 6: return QStringLiteral("Bez odliczenia - pojazdy");
    default: return std::nullopt;
    }
}

// rodzajEwidencji matters only when pokazNrKsiegi is true. A kind other than 1, 2 or 3 then gives
// an empty label.
QString EtykietaEwidencji(bool pokazNrKsiegi, int rodzajEwidencji)
{
    if (!pokazNrKsiegi)
        return QStringLiteral(" Rejestr VAT: ");
    switch (rodzajEwidencji) {
    case 1: return QStringLiteral(" Nr w KPiR: ");
    case 2: return QStringLiteral(" Nr w EPiR: ");
    case 3: return QStringLiteral(" Nr w EP: ");
    default: return QString();
    }
}

} // namespace qx::vat
