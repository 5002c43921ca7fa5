// SPDX-License-Identifier: GPL-3.0-or-later
// Kind 2 of RV_VAT_RejestrRaport: the register's sums per rate, deduction
// mode and classification. The entries are summed by the database, grouped
// by what decides their rows (correction, VAT type, deduction, tax free,
// art. 28b/100), and laid out into the sets here.
#include "vat/summing/register_report.h"
#include "core/common/exact_sum.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "summing_buckets.h"
#include "vat/summing/summing_layout.h"
#include <QHash>
#include <map>

namespace qx::vat {
namespace {

using qx::db::Params;

// Sums a VAT register and lays the sums out as seven sets of rows. SumujRejestr settles the mode,
// has SumujGrupy add up the entries into slots, and passes those sums to one builder per layout:
// vertical, horizontal and by category. The layouts share the slot numbering, in which nine rates
// hold a net and a VAT slot each and nine single amounts follow from SlotN0, so the order of the
// name tables below must match it. WynikZbioru turns a set into a query result, ZbiorZWyniku reads
// one back, and WierszeDruku reorders the vertical set for printing.
const char* const KodyStawek[] = {"23", "22", "12", "8", "7", "5", "5n", "4", "3"};
// Entry j belongs to slot SlotN0 + j. PodpisyStawek describes the same slots in one run: its first
// nine texts go with KodyStawek, its last nine with this table.
const char* const PojedynczeNazwy[] = {"N0", "TF", "N0E", "WDT", "WNT", "NZW", "NNP", "NPT", "NArt28Art100"};
const char* const PodpisyStawek[] = {"23%", "22%", "12%", "8%", "7%", "6%", "5%", "4%", "3%",
                                     "0%", "Tax free", "0% eksport", "WDT", "WNT", "Zwolnione",
                                     "Niepodlegające", "Podatnikiem jest nabywca", "Art. 28b i art. 100"};
const char* const NazwyNaleznego[] = {"WNT", "IU", "C210", "IT"};
const char* const PodpisyNaleznego[] = {"WNT", "Import usług", "Dostawa towarów (C2.12)",
                                        "Import towarów (art. 33a)"};
// The index is the deduction: 0 full, 1 proportional, 2 none. The second dimension of
// SumyRejestru::Stawki uses the same order.
const char* const Przyrostki[] = {"C", "P", "B"};

QString L1(const char* s)
{
    return QString::fromUtf8(s);
}

QString NazwaGrupy(int g)
{
    return g == 0 ? QStringLiteral("Dokumenty pierwotne") : QStringLiteral("Dokumenty korygujące");
}

// The rate columns of the horizontal layout in their order, and the slot of
// each; the single amounts as the horizontal layout reads them.
struct KolumnaPozioma {
    QString Nazwa;
    int Slot;
};
QList<KolumnaPozioma> KolumnyPoziome(bool zDK)
{
    QList<KolumnaPozioma> k;
    for (int i = 0; i < 9; ++i) {
        // For i = 2 this gives N12 in slot 4 and V12 in slot 5.
        k.append({QStringLiteral("N") + L1(KodyStawek[i]), 2 * i});
        k.append({QStringLiteral("V") + L1(KodyStawek[i]), 2 * i + 1});
    }
    k.append({QStringLiteral("N0"), SlotN0});
    k.append({QStringLiteral("N0E"), SlotN0E});
    k.append({QStringLiteral("NZW"), SlotNZW});
    k.append({QStringLiteral("NNP"), SlotNNP});
    k.append({QStringLiteral("NTF"), SlotTF});
    // The column is called NDK but reads the NPT slot; purchases do without it.
    if (zDK)
        k.append({QStringLiteral("NDK"), SlotNPT});
    return k;
}

// The names of a category set by mode, each with its slot (and deduction).
struct KolumnaKategorii {
    QString Nazwa;
    int Slot;
    int Odliczenie;   // 0..2 in mode 5, else 0
};
// Gives 8 columns for output tax, 84 for purchases (54 for rates, 27 single, 3 more for tax free)
// and 28 for sales. Sets 6 and 7 share the list, and amounts are matched to it by position.
QList<KolumnaKategorii> KolumnyKategorii(int tryb)
{
    QList<KolumnaKategorii> k;
    if (tryb == TrybNalezny) {
        for (int i = 0; i < 4; ++i) {
            k.append({QStringLiteral("Netto") + L1(NazwyNaleznego[i]), 2 * i, 0});
            k.append({QStringLiteral("VAT") + L1(NazwyNaleznego[i]), 2 * i + 1, 0});
        }
        return k;
    }
    // Outside the purchase mode there is one column per slot, without a suffix and with deduction
    // 0, which the reader of the sums then ignores.
    const int odliczen = tryb == TrybNaliczony ? 3 : 1;
    auto przyrostek = [&](int o) { return tryb == TrybNaliczony ? L1(Przyrostki[o]) : QString(); };
    for (int i = 0; i < 9; ++i)
        for (int o = 0; o < odliczen; ++o) {
            k.append({QStringLiteral("N") + L1(KodyStawek[i]) + przyrostek(o), 2 * i, o});
            k.append({QStringLiteral("V") + L1(KodyStawek[i]) + przyrostek(o), 2 * i + 1, o});
        }
    for (int j = 0; j < 9; ++j)
        for (int o = 0; o < odliczen; ++o)
            k.append({L1(PojedynczeNazwy[j]) + przyrostek(o), SlotN0 + j, o});
    // The tax-free amount thus stands under two names, TFC and NTFC for example, so adding up all
    // columns of a row would count it twice.
    if (tryb == TrybNaliczony) {
        // The horizontal layout reads the tax-free column as NTF + suffix.
        for (int o = 0; o < 3; ++o)
            k.append({QStringLiteral("NTF") + L1(Przyrostki[o]), SlotTF, o});
    } else {
        k.append({QStringLiteral("NDK"), SlotNPT, 0});
    }
    return k;
}

WierszRaportu WierszZbioru(int id, int rodzic, const QString& tekst, int jak)
{
    WierszRaportu w;
    w.Id = id;
    w.Rodzic = rodzic;
    w.Tekst = tekst;
    w.JakDrukowac = jak;
    return w;
}

// Set 4: total, groups, subgroups, rates.
ZbiorRaportu ZbiorPionowy(int tryb, const SumyRejestru& s)
{
    ZbiorRaportu z;
    const bool zakup = tryb == TrybNaliczony;
    // Purchases show a net and VAT pair for each deduction, other modes a single pair. The lambda
    // below returns its amounts in exactly this order.
    if (zakup)
        z.KolumnyKwot = {QStringLiteral("NettoC"), QStringLiteral("VATC"), QStringLiteral("NettoP"),
                         QStringLiteral("VATP"), QStringLiteral("NettoB"), QStringLiteral("VATB")};
    else
        z.KolumnyKwot = {QStringLiteral("Netto"), QStringLiteral("VAT")};
    // The amounts of a row from a slot range (net slot, VAT slot or -1).
    auto kwoty = [&](const QList<int>& grupy, int slotN, int slotV) {
        QList<Currency> k;
        const int odliczen = zakup ? 3 : 1;
        for (int o = 0; o < odliczen; ++o) {
            Currency n, v;
            for (int g : grupy) {
                if (tryb == TrybNalezny) {
                    n += s.Nalezny[g][slotN];
                    if (slotV >= 0)
                        v += s.Nalezny[g][slotV];
                } else {
                    // In the sales mode all three deductions are added together; for purchases
                    // just the one that belongs to the current pair.
                    for (int oo = 0; oo < 3; ++oo) {
                        if (zakup && oo != o)
                            continue;
                        n += s.Stawki[g][oo][slotN];
                        if (slotV >= 0)
                            v += s.Stawki[g][oo][slotV];
                    }
                }
            }
            k << n << v;
        }
        return k;
    };
    auto suma = [](QList<Currency>& a, const QList<Currency>& b) {
        for (int i = 0; i < a.size(); ++i)
            a[i] += b[i];
    };
    // Purchases use their own range of print codes, and WierszeDruku recognises a purchase set by
    // the 103 on its first row.
    const int jakSuma = zakup ? 103 : 4, jakNaglowek = zakup ? 102 : 2, jakPodsuma = zakup ? 103 : 3,
              jakStawka = zakup ? 101 : 1;
    const QString razem = tryb == TrybSprzedaz ? QStringLiteral("Sprzedaż razem")
                          : zakup              ? QStringLiteral("Zakupy razem")
                                               : QStringLiteral("VAT należny razem");
    z.Wiersze.append(WierszZbioru(1, 0, razem, jakSuma));
    // Rows are reached by index and not by reference, because append may move the list's storage
    // while the totals are still being filled.
    const int iSumy = 0;
    z.Wiersze[iSumy].Kwoty = QList<Currency>(z.KolumnyKwot.size());
    z.Wiersze[iSumy].MaVAT = 1;
    for (int g = 0; g < 2; ++g) {
        // Group 0 gets key 1000, its subgroups 1100 and 1190, its rates 1101 to 1118; corrections
        // use the same from 2000. The gaps keep the keys apart, and WierszeDruku takes key + 900
        // for its closing rows.
        const int klucz = (g + 1) * 1000;
        const int iGrupy = int(z.Wiersze.size());
        z.Wiersze.append(WierszZbioru(klucz, 1, NazwaGrupy(g), jakNaglowek));
        z.Wiersze[iGrupy].Kwoty = QList<Currency>(z.KolumnyKwot.size());
        z.Wiersze[iGrupy].CzyKorekta = g;
        z.Wiersze[iGrupy].MaVAT = 1;
        struct Podgrupa {
            int klucz;
            QString tekst;
            int od, doStawki;
        };
        // The bounds od and doStawki count from 1 and are inclusive: 1 to 9 are the taxed rates,
        // 10 to 18 the single amounts without VAT.
        QList<Podgrupa> podgrupy;
        if (tryb == TrybNalezny)
            podgrupy = {{klucz + 100, QStringLiteral("Nabycia z podatkiem należnym"), 1, 4}};
        else
            podgrupy = {{klucz + 100, QStringLiteral("Stawki opodatkowane"), 1, 9},
                        {klucz + 190, QStringLiteral("Stawki 0%, zwolnione i niepodlegające"), 10, 18}};
        for (const Podgrupa& p : podgrupy) {
            const int iPodgrupy = int(z.Wiersze.size());
            z.Wiersze.append(WierszZbioru(p.klucz, klucz, p.tekst, jakPodsuma));
            z.Wiersze[iPodgrupy].Kwoty = QList<Currency>(z.KolumnyKwot.size());
            z.Wiersze[iPodgrupy].CzyKorekta = g;
            z.Wiersze[iPodgrupy].MaVAT = 1;
            for (int i = p.od; i <= p.doStawki; ++i) {
                const bool zVat = tryb == TrybNalezny || i <= 9;
                // Row 3 reads net slot 4 and VAT slot 5. Row 11 reads SlotN0 + 1, and its VAT slot
                // is -1, which leaves the VAT at zero.
                const int slotN = tryb == TrybNalezny ? 2 * (i - 1) : (i <= 9 ? 2 * (i - 1) : SlotN0 + i - 10);
                const int slotV = zVat ? slotN + 1 : -1;
                WierszRaportu w = WierszZbioru(klucz + 100 + i, p.klucz,
                                         tryb == TrybNalezny ? L1(PodpisyNaleznego[i - 1]) : L1(PodpisyStawek[i - 1]),
                                         jakStawka);
                w.LPStawki = i;
                w.Sumuj = 1;
                w.CzyKorekta = g;
                w.MaVAT = zVat ? 1 : 0;
                w.Kwoty = kwoty({g}, slotN, slotV);
                if (zakup) {
                    // The deductions the rate row holds: 1 full, 2 proportional, 4 none.
                    for (int o = 0; o < 3; ++o)
                        if (w.Kwoty[2 * o] != Currency() || w.Kwoty[2 * o + 1] != Currency())
                            w.TypOdlicz |= 1 << o;
                    // The bits are combined upwards: a full deduction in one rate and none in
                    // another give 1 | 4 = 5 on the subgroup, the group and the total.
                    z.Wiersze[iPodgrupy].TypOdlicz |= w.TypOdlicz;
                    z.Wiersze[iGrupy].TypOdlicz |= w.TypOdlicz;
                    z.Wiersze[iSumy].TypOdlicz |= w.TypOdlicz;
                }
                suma(z.Wiersze[iPodgrupy].Kwoty, w.Kwoty);
                z.Wiersze.append(w);
            }
            // Added after the loop over the rates, when the subgroup is complete; the group goes
            // into the grand total in the same way once its subgroups are done.
            suma(z.Wiersze[iGrupy].Kwoty, z.Wiersze[iPodgrupy].Kwoty);
        }
        suma(z.Wiersze[iSumy].Kwoty, z.Wiersze[iGrupy].Kwoty);
    }
    return z;
}

// Set 5: rows by group (and deduction in mode 5), the rates as columns.
ZbiorRaportu ZbiorPoziomy(int tryb, const SumyRejestru& s)
{
    ZbiorRaportu z;
    if (tryb == TrybNalezny) {
        for (int i = 0; i < 4; ++i) {
            const QString n = L1(NazwyNaleznego[i]);
            z.KolumnyKwot << QStringLiteral("N") + n << QStringLiteral("VAT") + n;
        }
        WierszRaportu razem = WierszZbioru(1, 0, QStringLiteral("VAT należny razem"), 4);
        razem.Kwoty = QList<Currency>(8);
        razem.MaVAT = 1;
        // The total goes in first, as row 0, and collects its amounts while the two group rows are
        // built.
        z.Wiersze.append(razem);
        // In this layout the corrections carry key 2100, not the 2000 they have in the vertical
        // set.
        const int klucze[2] = {1000, 2100};
        for (int g = 0; g < 2; ++g) {
            WierszRaportu w = WierszZbioru(klucze[g], 1, NazwaGrupy(g), 4);
            w.CzyKorekta = g;
            w.MaVAT = 1;
            for (int i = 0; i < 8; ++i) {
                w.Kwoty << s.Nalezny[g][i];
                z.Wiersze[0].Kwoty[i] += s.Nalezny[g][i];
            }
            z.Wiersze.append(w);
        }
        return z;
    }
    const bool zakup = tryb == TrybNaliczony;
    const QList<KolumnaPozioma> kolumny = KolumnyPoziome(!zakup);
    for (const KolumnaPozioma& k : kolumny)
        z.KolumnyKwot << k.Nazwa;
    // For sales the argument o has no effect, as the three deductions are summed, so the calls
    // there simply pass 0.
    auto kwoty = [&](int g, int o) {
        QList<Currency> k;
        for (const KolumnaPozioma& kol : kolumny) {
            Currency c;
            for (int oo = 0; oo < 3; ++oo)
                if (!zakup || oo == o)
                    c += s.Stawki[g][oo][kol.Slot];
            k << c;
        }
        return k;
    };
    if (!zakup) {
        WierszRaportu razem = WierszZbioru(1, 0, QStringLiteral("Sprzedaż razem"), 4);
        razem.MaVAT = 1;
        const QList<Currency> a = kwoty(0, 0), b = kwoty(1, 0);
        for (int i = 0; i < a.size(); ++i)
            razem.Kwoty << a[i] + b[i];
        z.Wiersze.append(razem);
        for (int g = 0; g < 2; ++g) {
            WierszRaportu w = WierszZbioru((g + 1) * 1000, 1, NazwaGrupy(g), 4);
            w.CzyKorekta = g;
            w.MaVAT = 1;
            w.Kwoty = g == 0 ? a : b;
            z.Wiersze.append(w);
        }
        return z;
    }
    const char* const odliczenia[] = {"Odliczenie całkowite", "Odliczenie proporcjonalne", "Bez odliczenia"};
    // These are the bits of TypOdlicz from the vertical set and also make the keys: 10000, 20000
    // and 40000, with 11000 and 12000 below the first. The three headings have parent 0, and no
    // row sums them all.
    const int kody[] = {1, 2, 4};
    for (int o = 0; o < 3; ++o) {
        const int klucz = kody[o] * 10000;
        WierszRaportu naglowek = WierszZbioru(klucz, 0, L1(odliczenia[o]), 103);
        naglowek.TypOdlicz = kody[o];
        naglowek.MaVAT = 1;
        const QList<Currency> a = kwoty(0, o), b = kwoty(1, o);
        for (int i = 0; i < a.size(); ++i)
            naglowek.Kwoty << a[i] + b[i];
        z.Wiersze.append(naglowek);
        for (int g = 0; g < 2; ++g) {
            WierszRaportu w = WierszZbioru(klucz + (g + 1) * 1000, klucz, NazwaGrupy(g), 101);
            w.CzyKorekta = g;
            w.TypOdlicz = kody[o];
            w.MaVAT = 1;
            w.Kwoty = g == 0 ? a : b;
            z.Wiersze.append(w);
        }
    }
    return z;
}

// Category and classification keys never meet the rate rows' positive keys.
int KluczKategorii(int id)
{
    // Categories get even and classifications odd negative numbers, so equal ids do not clash: id
    // 7 gives -14 here and -15 below.
    return -2 * id;
}
int KluczKlasyfikacji(int id)
{
    return -2 * id - 1;
}

// Sets 6 and 7.
void ZbioryKategorii(qx::db::Connection& c, const WarunekZapisow& w, int tryb, int idFirmy, ZbiorRaportu& z6,
                     ZbiorRaportu& z7)
{
    const QList<KolumnaKategorii> kolumny = KolumnyKategorii(tryb);
    for (const KolumnaKategorii& k : kolumny) {
        z6.KolumnyKwot << k.Nazwa;
        z7.KolumnyKwot << k.Nazwa;
    }
    // The sums per link: a classification, or the negated category (its
    // marker row, which every entry of the category has).
    std::map<int, SumyRejestru> sumy;
    SumujGrupy(c, w, tryb, QStringLiteral("k.ID_KLASYFIKACJI"), &sumy, nullptr);
    // Without any entries the sets still have their columns, just no rows.
    if (sumy.empty())
        return;
    struct Kategoria {
        int id;
        QString nazwa;
    };
    QList<Kategoria> kategorie;
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_GRUPA_KLASYFIKACJI WHERE ID_FIRMY = ? ORDER BY ID"),
                         Params({idFirmy}));
         !r.eof(); r.next())
        kategorie.append({r.value(0).toInt(), r.value(1).toString()});
    // A korzen of 0 marks a classification at the top of its category.
    struct Klasyfikacja {
        int id, korzen, grupa;
        QString nazwa;
    };
    QList<Klasyfikacja> klasyfikacje;
    // Parents come before children: a lower level first.
    for (auto r = c.exec(QStringLiteral("SELECT k.ID, k.ID_KORZENIA, k.ID_GRUPY_KLASYFIKACJI, k.NAZWA"
                                        " FROM RV_KLASYFIKACJA k JOIN RV_GRUPA_KLASYFIKACJI g"
                                        " ON g.ID = k.ID_GRUPY_KLASYFIKACJI WHERE g.ID_FIRMY = ?"
                                        " ORDER BY k.POZIOM, k.ID"),
                         Params({idFirmy}));
         !r.eof(); r.next())
        klasyfikacje.append({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toString()});

    // A purchase column takes the deduction stored with it; in the sales mode the three are added.
    auto kwoty = [&](const SumyRejestru& s, int g) {
        QList<Currency> k;
        for (const KolumnaKategorii& kol : kolumny) {
            if (tryb == TrybNalezny) {
                k << s.Nalezny[g][kol.Slot];
                continue;
            }
            Currency suma;
            for (int o = 0; o < 3; ++o)
                if (tryb != TrybNaliczony || o == kol.Odliczenie)
                    suma += s.Stawki[g][o][kol.Slot];
            k << suma;
        }
        return k;
    };
    // Set 6 receives the original documents and set 7 the corrections, from the same sums.
    for (int g = 0; g < 2; ++g) {
        ZbiorRaportu& z = g == 0 ? z6 : z7;
        for (const Kategoria& kat : kategorie) {
            const auto it = sumy.find(-kat.id);
            // The test is on the number of entries, not on the amounts, so a category whose
            // amounts cancel out to zero is still listed.
            if (it == sumy.end() || it->second.Liczba[g] == 0)
                continue;
            WierszRaportu w = WierszZbioru(KluczKategorii(kat.id), 0, kat.nazwa, 1);
            w.Kwoty = kwoty(it->second, g);
            z.Wiersze.append(w);
            for (const Klasyfikacja& k : klasyfikacje) {
                if (k.grupa != kat.id)
                    continue;
                const auto jt = sumy.find(k.id);
                if (jt == sumy.end() || jt->second.Liczba[g] == 0)
                    continue;
                // A top-level classification hangs under its category's key, a deeper one under
                // the key of its parent classification.
                WierszRaportu wk = WierszZbioru(KluczKlasyfikacji(k.id),
                                          k.korzen == 0 ? KluczKategorii(kat.id) : KluczKlasyfikacji(k.korzen),
                                          k.nazwa, 1);
                wk.Kwoty = kwoty(jt->second, g);
                z.Wiersze.append(wk);
            }
        }
    }
}

} // namespace

// Variants 4 and 5 cover both sides of the tax, so the flag chooses between them. Variant 1 is
// sales, and any other variant is treated as purchases whatever the flag says.
int TrybSumowania(int wariantVat7, bool naliczony)
{
    if (wariantVat7 == 1)
        return TrybSprzedaz;
    if (wariantVat7 == 4 || wariantVat7 == 5)
        return naliczony ? TrybNaliczony : TrybNalezny;
    return TrybNaliczony;
}

Currency WierszRaportu::Kwota(const QStringList& kolumny, const QString& nazwa) const
{
    // An unknown column, or a row that holds fewer amounts than the set has columns, yields zero
    // instead of an error.
    const int i = int(kolumny.indexOf(nazwa));
    return i >= 0 && i < Kwoty.size() ? Kwoty[i] : Currency();
}

namespace {

RaportRejestru sumujRejestr(qx::db::Connection& c, const ArgumentyRaportu& a)
{
    RaportRejestru raport;
    int idFirmy = 0;
    {
        auto r = c.exec(QStringLiteral("SELECT WARIANT_VAT7, NAZWA, ID_FIRMY FROM RV_REJESTR_VAT WHERE ID = ?"),
                        Params({qAbs(a.IdRejestru)}));
        // A register that is not found raises no error here, unlike in GenerujPozycjeOkresu: the
        // name and variant keep their defaults and the firm stays 0.
        if (!r.eof()) {
            raport.WariantVat7 = r.value(0).toInt();
            raport.NazwaRejestru = r.value(1).toString();
            idFirmy = r.value(2).toInt();
        }
    }
    // TrybSumy goes first, then a Tryb of 1 asks for output tax, and otherwise the variant
    // decides. Passing true makes variants 4 and 5 fall to the purchase side.
    raport.Tryb = a.TrybSumy != 0            ? a.TrybSumy
                  : a.Tryb.value_or(0) == 1 ? TrybNalezny
                                            : TrybSumowania(raport.WariantVat7, true);

    // Purchases are selected by the deduction date, the other modes by the VAT date. The register
    // number keeps its sign.
    WarunekZapisow w{a.IdRejestru, raport.Tryb == TrybNaliczony ? DataOdliczenia : DataNaliczenia, a.Od, a.Do,
                     a.IdFirmy};
    SumyRejestru s;
    SumujGrupy(c, w, raport.Tryb, {}, nullptr, &s);

    ZbiorRaportu& z1 = raport.Zbiory[1];
    WierszRaportu naglowek = WierszZbioru(qAbs(a.IdRejestru), 0, raport.NazwaRejestru, 0);
    // The header row borrows fields meant for rates: LPStawki holds the variant, Sumuj the mode,
    // and CzyKorekta is 1 for a negative register number. In sets 2 and 3 LPStawki holds a count
    // of entries.
    naglowek.LPStawki = raport.WariantVat7;
    naglowek.Sumuj = raport.Tryb;
    naglowek.CzyKorekta = a.IdRejestru < 0 ? 1 : 0;
    z1.Wiersze.append(naglowek);
    for (int g = 0; g < 2; ++g) {
        WierszRaportu l = WierszZbioru(g + 1, 0, NazwaGrupy(g), 0);
        l.LPStawki = s.Liczba[g];
        raport.Zbiory[2].Wiersze.append(l);
    }
    // Sets 1, 2 and 4 are built whichever set was asked for; this test guards the others. In the
    // purchase mode set 3 stays empty.
    auto chciany = [&a](int zbior) { return a.Zbior == 0 || a.Zbior == zbior; };
    if (raport.Tryb != TrybNaliczony && chciany(3)) {
        const std::array<int, 2> bez = ZapisyBezDaty(c, a.IdRejestru);
        for (int g = 0; g < 2; ++g) {
            WierszRaportu l = WierszZbioru(g + 1, 0, NazwaGrupy(g), 0);
            l.LPStawki = bez[std::size_t(g)];
            raport.Zbiory[3].Wiersze.append(l);
        }
    }
    raport.Zbiory[4] = ZbiorPionowy(raport.Tryb, s);
    if (chciany(5))
        raport.Zbiory[5] = ZbiorPoziomy(raport.Tryb, s);
    // One pass fills both sets, so asking for either builds the two of them.
    if (chciany(6) || chciany(7))
        ZbioryKategorii(c, w, raport.Tryb, idFirmy, raport.Zbiory[6], raport.Zbiory[7]);
    return raport;
}

} // namespace

RaportRejestru SumujRejestr(qx::db::Connection& c, const ArgumentyRaportu& a)
{
    return ZSumamiWZakresie([&] { return sumujRejestr(c, a); });
}

// Expects the vertical set, in which each total stands before its parts, and returns print order:
// group heading, its rates, the subgroup total, the group total and finally the grand total.
// Columns and amounts stay as they were; an empty set gives an empty list.
QList<WierszRaportu> WierszeDruku(const ZbiorRaportu& zbior)
{
    QList<WierszRaportu> w;
    if (zbior.Wiersze.isEmpty())
        return w;
    // The pointers lead into zbior.Wiersze, which is not changed here, so they stay valid while
    // the copies are collected in w.
    auto dzieci = [&](int id) {
        QList<const WierszRaportu*> d;
        for (const WierszRaportu& x : zbior.Wiersze)
            if (x.Rodzic == id && x.Id != id)
                d << &x;
        return d;
    };
    const WierszRaportu& razem = zbior.Wiersze.first();
    const bool zakup = razem.JakDrukowac == 103;
    for (const WierszRaportu* grupa : dzieci(razem.Id)) {
        w << *grupa;
        for (const WierszRaportu* podgrupa : dzieci(grupa->Id)) {
            const QList<const WierszRaportu*> stawki = dzieci(podgrupa->Id);
            bool zKwota = false;
            for (const WierszRaportu* s : stawki) {
                w << *s;
                for (const Currency& k : s->Kwoty)
                    zKwota = zKwota || k != Currency();
            }
            // A subgroup without amounts has no total of its own.
            if (zKwota)
                w << *podgrupa;
        }
        // The closing row repeats the heading's amounts under a new key, 1900 for group 1000,
        // which no row of the vertical set uses.
        WierszRaportu suma = *grupa;
        suma.Id = grupa->Id + 900;
        suma.Tekst = grupa->CzyKorekta ? QStringLiteral("Razem korekty") : QStringLiteral("Razem dokumenty pierwotne");
        suma.JakDrukowac = zakup ? 103 : 4;
        w << suma;
    }
    WierszRaportu ogolem = razem;
    ogolem.JakDrukowac = zakup ? 103 : 7;
    w << ogolem;
    return w;
}

// Reads back the long form that WynikZbioru writes, finding columns by name, so their order in the
// result does not matter. A missing one raises DbError before any row is read.
ZbiorRaportu ZbiorZWyniku(qx::db::Result& r, int zbior, const QStringList& kolumnyKwot)
{
    const QStringList klucze{QStringLiteral("ID"),        QStringLiteral("ParentID"), QStringLiteral("Stawka"),
                             QStringLiteral("LPStawki"),  QStringLiteral("Sumuj"),    QStringLiteral("CzyKorekta"),
                             QStringLiteral("TypOdlicz"), QStringLiteral("MaVAT"),    QStringLiteral("JakDrukowac")};
    // The first nine indexes found go to k, in the order of klucze, and the rest to kw, in the
    // order of kolumnyKwot. The reads of k[0] to k[8] below depend on that order.
    QList<int> k, kw;
    for (const QString& n : klucze + kolumnyKwot) {
        const int i = r.indexOf(n);
        if (i < 0)
            throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Brak kolumny %1 w wyniku raportu.").arg(n));
        (k.size() < klucze.size() ? k : kw) << i;
    }
    // A joint result of several sets is filtered by this column. Without it the result is taken as
    // a single set and read whole.
    const int kolumnaZbioru = r.indexOf(QStringLiteral("Zbior"));
    ZbiorRaportu z;
    z.KolumnyKwot = kolumnyKwot;
    for (; !r.eof(); r.next()) {
        if (kolumnaZbioru >= 0 && r.value(kolumnaZbioru).toInt() != zbior)
            continue;
        WierszRaportu w;
        w.Id = r.value(k[0]).toInt();
        w.Rodzic = r.value(k[1]).toInt();
        w.Tekst = r.value(k[2]).toString();
        w.LPStawki = r.value(k[3]).toInt();
        w.Sumuj = r.value(k[4]).toInt();
        w.CzyKorekta = r.value(k[5]).toInt();
        w.TypOdlicz = r.value(k[6]).toInt();
        w.MaVAT = r.value(k[7]).toInt();
        w.JakDrukowac = r.value(k[8]).toInt();
        for (int i : kw)
            w.Kwoty << Currency::fromStored(r.value(i));
        z.Wiersze << w;
    }
    return z;
}

// Sets 6 and 7 use the short form with four key columns, the others the long form with nine. In
// both, the values of a row must be appended in the order of kolumny.
qx::db::Result WynikZbioru(const ZbiorRaportu& zbior, bool kategorie)
{
    QStringList kolumny;
    if (kategorie)
        kolumny = {QStringLiteral("ID"), QStringLiteral("ID_Korzenia"), QStringLiteral("Nazwa"),
                   QStringLiteral("JakDrukowac")};
    else
        kolumny = {QStringLiteral("ID"),        QStringLiteral("ParentID"),   QStringLiteral("Stawka"),
                   QStringLiteral("LPStawki"),  QStringLiteral("Sumuj"),      QStringLiteral("CzyKorekta"),
                   QStringLiteral("TypOdlicz"), QStringLiteral("MaVAT"),      QStringLiteral("JakDrukowac")};
    kolumny << zbior.KolumnyKwot;
    // The empty cells of a layout read a column of their own.
    if (kategorie)
        kolumny << KolumnaPusta;
    std::vector<QVariantList> wiersze;
    wiersze.reserve(std::size_t(zbior.Wiersze.size()));
    for (const WierszRaportu& w : zbior.Wiersze) {
        QVariantList v;
        if (kategorie)
            v << w.Id << w.Rodzic << w.Tekst << w.JakDrukowac;
        else
            v << w.Id << w.Rodzic << w.Tekst << w.LPStawki << w.Sumuj << w.CzyKorekta << w.TypOdlicz << w.MaVAT
              << w.JakDrukowac;
        // Rows without amounts, such as those of sets 1 to 3, or with too few of them, are filled
        // with 0 to the full width. Amounts leave as raw integers, which ZbiorZWyniku turns back
        // with fromStored.
        for (int i = 0; i < zbior.KolumnyKwot.size(); ++i)
            v << qlonglong(i < w.Kwoty.size() ? w.Kwoty[i].raw() : 0);
        // This zero belongs to the KolumnaPusta column added last above.
        if (kategorie)
            v << qlonglong(0);
        wiersze.push_back(std::move(v));
    }
    return qx::db::Result::fromRows(kolumny, std::move(wiersze));
}

} // namespace qx::vat
