// SPDX-License-Identifier: GPL-3.0-or-later
#include "summing_buckets.h"
#include "core/common/exact_sum.h"
#include "platform/db/connection.h"
#include "vat/summing/register_report.h"
#include <QStringList>

namespace qx::vat {
namespace {

// The summed columns in their order; the taxed pairs first.
const char* const SumowaneKolumny[] = {"N23", "V23", "N22", "V22", "N12", "V12", "N8", "V8", "N7", "V7",
                                       "N5",  "V5",  "N5N", "V5N", "N4",  "V4",  "N3", "V3", "N0", "N0E",
                                       "NZW", "NNP", "NDK", "WARTOSC_NETTO", "WARTOSC_VAT"};
// Positions in SumowaneKolumny, so the two must change together. Positions 0 to 17, the nine net
// and VAT pairs, are also the slot numbers, which lets Rozloz copy them one to one. From N0 on the
// numbers part: KolN0E is 19 but SlotN0E is 20.
constexpr int KolN0 = 18, KolN0E = 19, KolNZW = 20, KolNNP = 21, KolNDK = 22, KolNetto = 23, KolVat = 24;
constexpr int LiczbaKolumn = 25;

// 1 gives index 0 (C) and 2 gives index 1 (P). Every other value, including the 0 that SumujGrupy
// puts for NULL, counts as no deduction (B).
int Odliczenie(int odliczenieVat)
{
    return odliczenieVat == 1 ? 0 : odliczenieVat == 2 ? 1 : 2;
}

// VAT due by the kind of acquisition: WNT 5, import of services 6, C2.12 7,
// import of goods 9; -1 for any other type.
int RodzajNaleznego(int typVat)
{
    switch (typVat) {
    case 5: return 0;
    case 6: return 1;
    case 7: return 2;
    case 9: return 3;
    default: return -1;
    }
}

// Adds one grouped row to s and never overwrites, because several rows can end in the same slot,
// for example those that differ only in a type which picks no slot of its own.
void Rozloz(SumyRejestru& s, int tryb, int korekta, int typVat, int odliczenieVat, int taxFree, int art28, int liczba,
            const std::array<Currency, LiczbaKolumn>& a)
{
    const int g = korekta == 1 ? 1 : 0;
    if (tryb == TrybNalezny) {
        const int r = RodzajNaleznego(typVat);
        // Leaves before the count is raised, so in this mode Liczba holds only entries of the four
        // acquisition kinds.
        if (r < 0)
            return;
        s.Liczba[g] += liczba;
        // Net at the even place, VAT right after it: type 7 gives r = 2 and so places 4 and 5.
        s.Nalezny[g][2 * r] += a[KolNetto];
        s.Nalezny[g][2 * r + 1] += a[KolVat];
        return;
    }
    s.Liczba[g] += liczba;
    Currency* slot = s.Stawki[g][tryb == TrybNaliczony ? Odliczenie(odliczenieVat) : 0];
    for (int i = 0; i < 18; ++i)
        slot[i] += a[std::size_t(i)];
    // The 0 % base by what the entry is; the rest by its column.
    const int n0 = typVat == 2 ? SlotWDT : typVat == 5 ? SlotWNT : taxFree != 0 ? SlotTF : SlotN0;
    // The order of the tests decides: a tax-free entry of type 2 goes to SlotWDT, not to SlotTF.
    slot[n0] += a[KolN0];
    slot[SlotN0E] += a[KolN0E];
    slot[SlotNZW] += a[KolNZW];
    slot[art28 != 0 ? SlotArt28 : SlotNNP] += a[KolNNP];
    slot[SlotNPT] += a[KolNDK];
}

} // namespace

// The sign of the id shows only in the ID_FIRMY test, so the caller must bind :rejestr to the
// absolute value. For -7 it binds 7 and gets the rows with a negative ID_FIRMY.
QString WarunekRejestru(int idRejestru)
{
    return idRejestru < 0 ? QStringLiteral("z.ID_REJESTRU_VAT = :rejestr AND z.ID_FIRMY < 0")
                          : QStringLiteral("z.ID_REJESTRU_VAT = :rejestr AND z.ID_FIRMY > 0");
}

// Adds to what the target already holds. klucz becomes part of the SQL text and may use the alias
// k; with it perKey must be set, without it total.
void SumujGrupy(qx::db::Connection& c, const WarunekZapisow& w, int tryb, const QString& klucz,
                std::map<int, SumyRejestru>* perKey, SumyRejestru* total)
{
    const QString data = w.Data == DataNaliczenia ? QStringLiteral("z.DATA_NALICZENIA_VAT")
                                                  : QStringLiteral("z.MIESIAC_ODLICZENIA_VAT");
    QStringList pola;
    if (!klucz.isEmpty())
        pola << klucz;
    // COALESCE puts NULL and 0 into one group. These five fields are read back by position below,
    // in this order.
    pola << QStringLiteral("COALESCE(z.KOREKTA, 0)") << QStringLiteral("COALESCE(z.TYP_VAT, 0)")
         << QStringLiteral("COALESCE(z.ODLICZENIE_VAT, 0)") << QStringLiteral("COALESCE(z.TAX_FREE, 0)")
         << QStringLiteral("COALESCE(z.ART28ART100, 0)");
    // GROUP BY names the fields by position, 1 to 5 or 1 to 6 with a key, so the grouping fields
    // must stay ahead of the aggregates in the select list.
    QStringList grupuj;
    for (int i = 1; i <= pola.size(); ++i)
        grupuj << QString::number(i);
    QStringList sumy = pola;
    sumy << QStringLiteral("COUNT(*)");
    for (const char* k : SumowaneKolumny)
        sumy << SumaSQL(QStringLiteral("z.") + QLatin1String(k), c.engine() == qx::db::Engine::SQLite);
    // The register's entries of the period drive the links, never the other
    // way round (SQLite keeps the order of a CROSS JOIN).
    const QString zrodlo = klucz.isEmpty()
                               ? QStringLiteral(" FROM RV_ZAPIS z")
                               : QStringLiteral(" FROM RV_ZAPIS z CROSS JOIN RV_KLASYFIKACJA_ZAPISU k");
    // Both ends of the period are included, and a NULL date fails the comparison, so undated
    // entries drop out. With a key, an entry is summed once for each of its links and not at all
    // without one, so the keys need not add up to the total.
    const QString sql = QStringLiteral("SELECT ") + sumy.join(QStringLiteral(", ")) + zrodlo + QStringLiteral(" WHERE ")
                        + WarunekRejestru(w.IdRejestru)
                        + (w.IdFirmy != 0 ? QStringLiteral(" AND z.ID_FIRMY = :firma") : QString())
                        + (klucz.isEmpty() ? QString() : QStringLiteral(" AND k.ID = z.ID")) + QStringLiteral(" AND ")
                        + data
                        + QStringLiteral(" >= :od AND ") + data + QStringLiteral(" <= :do GROUP BY ")
                        + grupuj.join(QStringLiteral(", "));
    QVariantMap p{{QStringLiteral("rejestr"), qAbs(w.IdRejestru)},
                  {QStringLiteral("od"), w.Od},
                  {QStringLiteral("do"), w.Do}};
    // The firm takes the sign of the register id, whatever sign the caller gave: register -7 and
    // firm 12 bind -12, which agrees with ID_FIRMY < 0.
    if (w.IdFirmy != 0)
        p.insert(QStringLiteral("firma"), w.IdRejestru < 0 ? -qAbs(w.IdFirmy) : qAbs(w.IdFirmy));
    const int przesuniecie = klucz.isEmpty() ? 0 : 1;
    // One row per combination of the grouping: read at once, not through
    // a cursor.
    qx::db::Params parametry(p);
    parametry.bounded = true;
    for (auto r = c.exec(sql, parametry); !r.eof(); r.next()) {
        std::array<Currency, LiczbaKolumn> a;
        for (int i = 0; i < LiczbaKolumn; ++i) {
            // Five grouping fields and the count come first, so the sums start at field 6, or at 7
            // behind a key. Each sum takes KolumnySumy fields.
            const int j = przesuniecie + 6 + KolumnySumy * i;
            a[std::size_t(i)] = SumaZCzesci(r.value(j), r.value(j + 1));
        }
        // The key gets its map entry before Rozloz looks at the row, so a key can be present with
        // nothing summed.
        SumyRejestru& s = klucz.isEmpty() ? *total : (*perKey)[r.value(0).toInt()];
        Rozloz(s, tryb, r.value(przesuniecie).toInt(), r.value(przesuniecie + 1).toInt(),
               r.value(przesuniecie + 2).toInt(), r.value(przesuniecie + 3).toInt(), r.value(przesuniecie + 4).toInt(),
               r.value(przesuniecie + 5).toInt(), a);
    }
}

// Looks at the whole register without period or firm, and at the tax point date only. Any KOREKTA
// other than 1 is added to the first group, as in Rozloz.
std::array<int, 2> ZapisyBezDaty(qx::db::Connection& c, int idRejestru)
{
    std::array<int, 2> wynik{0, 0};
    for (auto r = c.exec(QStringLiteral("SELECT COALESCE(z.KOREKTA, 0), COUNT(*) FROM RV_ZAPIS z WHERE ")
                             + WarunekRejestru(idRejestru)
                             + QStringLiteral(" AND z.DATA_NALICZENIA_VAT IS NULL GROUP BY 1"),
                         qx::db::Params(QVariantMap{{QStringLiteral("rejestr"), qAbs(idRejestru)}}));
         !r.eof(); r.next())
        wynik[r.value(0).toInt() == 1 ? 1 : 0] += r.value(1).toInt();
    return wynik;
}

} // namespace qx::vat
