// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/list/register_entries.h"
#include "core/common/exact_sum.h"
#include "platform/db/result.h"

namespace qx::vat {

// Every number other than 1, 4 and 5 falls to the purchase class, also one outside 0-5.
// KolumnyRejestru therefore has to check the range itself.
KlasaRejestru KlasaWariantu(int wariant)
{
    switch (wariant) {
    case 1:
        return KlasaRejestru::Sprzedaz;
    case 4:
    case 5:
        return KlasaRejestru::Naliczenie;
    default:
        return KlasaRejestru::Zakup;
    }
}

// Reads the settings of the register, or nullopt when no row is found. With wybor set it takes the
// firm's register with the lowest ID among those of the same variant, so the answer may describe
// another register than the one asked for.
std::optional<TDaneRejestru> WczytajDaneRejestru(qx::db::Connection& c, int firma, int rejestr, bool wybor)
{
    const QString kolumny = QStringLiteral(
        "SELECT NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, PRZENIESIENIE_ZAPISU, TRYB_ODLICZENIA, MARZA FROM RV_REJESTR_VAT ");
    auto r = wybor ? c.exec(kolumny + QStringLiteral("WHERE ID_FIRMY = :firma AND WARIANT_VAT7 = (SELECT WARIANT_VAT7 "
                                                     "FROM RV_REJESTR_VAT WHERE ID = :rejestr) ORDER BY ID"),
                            qx::db::Params(QVariantMap{{QStringLiteral("firma"), firma},
                                                       {QStringLiteral("rejestr"), rejestr}}))
                   : c.exec(kolumny + QStringLiteral("WHERE ID = :rejestr"),
                            qx::db::Params(QVariantMap{{QStringLiteral("rejestr"), rejestr}}));
    if (r.eof())
        return std::nullopt;
    TDaneRejestru d;
    d.Nazwa = r.value(0).toString();
    d.Wariant_Vat7 = r.value(1).toInt();
    d.Rodzaj_Dokumentu = r.value(2).toInt();
    d.Przeniesienie_zapisu = r.value(3).toInt();
    d.Tryb_Odliczenia = r.value(4).toInt();
    d.Marza = r.value(5).toInt() != 0;
    return d;
}

QString KomunikatUsunietegoRejestru()
{
    return QStringLiteral("Ten rejestr został usunięty !!!");
}

// Chooses the date expression of the current-year filter and the settings that go with it.
// Variants 1, 4 and 5 go by the tax point, 0, 2 and 3 by the deduction month; any other variant
// gets no year column.
TUstawieniaWariantu UstawieniaWariantu(int wariant, int rok, bool wybor)
{
    TUstawieniaWariantu u;
    const QString styczen = QStringLiteral(":styczen_roku");
    // An entry without the date is treated as dated 1 January of the year, so for 2024 it counts
    // as 2024-01-01 and is not lost from that year.
    const QString naliczenie = QStringLiteral("COALESCE(DATA_NALICZENIA_VAT, ") + styczen + u')';
    const QString podpowiedzNaliczenia =
        QStringLiteral("Pokaż tylko aktualny rok (Data powstania obowiązku podatkowego)  <F9>");
    const QString odliczenie = QStringLiteral("COALESCE(MIESIAC_ODLICZENIA_VAT, ") + styczen + u')';
    const QString podpowiedzOdliczenia = QStringLiteral("Pokaż tylko aktualny rok (Data odliczenia VAT)  <F9>");
    switch (wariant) {
    case 1:
        u = {naliczenie, podpowiedzNaliczenia, !wybor, true, 0};
        break;
    case 4:
    case 5:
        u = {naliczenie, podpowiedzNaliczenia, false, true, 1};
        break;
    case 2:
    case 3:
        u = {odliczenie, podpowiedzOdliczenia, false, true, 1};
        break;
    case 0:
        u = {odliczenie, podpowiedzOdliczenia, false, false, 1};
        break;
    default:
        u.Kasowy = true;
        break;
    }
    // This must follow the switch: the brace assignments there replace the whole of u, so a value
    // inserted earlier would be gone. Without a year column there is no placeholder to bind.
    if (!u.KolumnaRoku.isEmpty())
        u.WartosciKolumnyRoku.insert(QStringLiteral("styczen_roku"), QDate(rok, 1, 1));
    return u;
}

namespace {

TKolumnaRejestru zwykla(const char* naglowek, int pozycja)
{
    return {QString::fromUtf8(naglowek), pozycja, RodzajKolumny::Zwykla, 0, {}, 0};
}
TKolumnaRejestru kwota(const char* naglowek, int pozycja)
{
    return {QString::fromUtf8(naglowek), pozycja, RodzajKolumny::Kwota, 0, {}, 0};
}

} // namespace

// The columns of the list in display order. The numbers are positions in the view (KolumnyWidoku),
// not places in the grid. The class decides the leading columns, after which the rates and the
// trailing columns are added for every variant.
QList<TKolumnaRejestru> KolumnyRejestru(int wariant, bool marza)
{
    const TKolumnaRejestru numer = zwykla("Numer zapisu", 7);
    const TKolumnaRejestru dokument = zwykla("Dokument", 1);
    const TKolumnaRejestru obowiazek = zwykla("Data powstania obowiązku", 14);
    const TKolumnaRejestru data = zwykla("Data dokumentu", 2);
    const TKolumnaRejestru odbior = zwykla("Data odbioru dokumentu", 8);
    // Position 3 is KOLUMNA. Style 2 ticks the mark when the value is 0 or NULL, so an entry
    // without a book column shows as manual.
    const TKolumnaRejestru r{QStringLiteral("R"), 3, RodzajKolumny::Znacznik, 10, QStringLiteral("Zapis ręczny"), 2};
    const TKolumnaRejestru kontrahent = zwykla("Kontrahent", 5);
    const QList<TKolumnaRejestru> kwoty{kwota("Netto", 6), kwota("Wartość", 10), kwota("Pozostało", 11)};
    const TKolumnaRejestru platnosc = zwykla("Data płatności", 12);
    const TKolumnaRejestru n{QStringLiteral("N"), 13, RodzajKolumny::Znacznik, 20,
                             QStringLiteral("Nie podlega rozliczeniu"), 1};
    const TKolumnaRejestru uwagi = zwykla("Uwagi", 15);

    QList<TKolumnaRejestru> k;
    switch (KlasaWariantu(wariant)) {
    case KlasaRejestru::Sprzedaz:
        k << numer << dokument << obowiazek << data << r << kontrahent << kwoty << platnosc << n << uwagi;
        // The margin columns appear only in a sales register; for the other classes marza has no
        // effect.
        if (marza)
            k << kwota("Zakup brutto", 30) << kwota("Sprzedaż brutto", 29);
        break;
    case KlasaRejestru::Zakup:
        k << numer << dokument << data << odbior << r << kontrahent << kwoty << platnosc << n << uwagi;
        break;
    case KlasaRejestru::Naliczenie:
        k << numer << dokument << data << obowiazek << odbior << r << kontrahent << kwoty << platnosc << n << uwagi;
        break;
    }
    if (wariant < 0 || wariant > 5)
        k.clear();   // a variant the list does not know gets only the trailing columns

    // The 5% pair reads positions 36 and 37, V5N and N5N, and not the V5 and N5 that stand near
    // the end of the view. The last four items have no VAT amount and so only one column each.
    const struct {
        const char* naglowek;
        int pozycja;
    } stawki[] = {{"V 23%", 32}, {"N 23%", 33}, {"V 22%", 16}, {"N 22%", 17}, {"V 12%", 18}, {"N 12%", 19},
                  {"V 8%", 34},  {"N 8%", 35},  {"V 7%", 20},  {"N 7%", 21},  {"V 5%", 36},  {"N 5%", 37},
                  {"V 4%", 38},  {"N 4%", 39},  {"V 3%", 22},  {"N 3%", 23},  {"N 0%", 24},  {"0 Exp", 25},
                  {"ZW", 26},    {"NP", 27}};
    for (const auto& s : stawki)
        k << kwota(s.naglowek, s.pozycja);
    if (wariant == 1)
        k << kwota("SPZ", 40);
    k << TKolumnaRejestru{QStringLiteral("Noty kor."), 31, RodzajKolumny::Znacznik, 10, QStringLiteral("Noty korygujące"), 1};
    // Position 41 is the signed ID_FIRMY, whose negative sign tells that the entry is in the
    // buffer.
    k << TKolumnaRejestru{QStringLiteral("Bufor"), 41, RodzajKolumny::Tekst, 40, {}, 0};
    k << zwykla("Nr IP", 43);
    return k;
}

// Style 2 turns the mark round. A value of 7 is ticked in style 1 and not in style 2; 0 and NULL
// are ticked in style 2 only.
bool ZnacznikZaznaczony(int styl, const QVariant& wartosc)
{
    const bool zero = wartosc.isNull() || wartosc.toLongLong() == 0;
    return styl == 2 ? zero : !zero;
}

// ID is always selected first, so the column at index i of the list is result column i + 1. A
// position outside the view would give an empty name and with it a broken SELECT.
QString ZrodloRejestru(const QList<TKolumnaRejestru>& kolumny)
{
    const QStringList widok = KolumnyWidokuRejestru();
    QStringList wybrane{QStringLiteral("ID")};
    for (const TKolumnaRejestru& k : kolumny)
        wybrane << widok.value(k.Pozycja);
    return QStringLiteral("select ") + wybrane.join(QStringLiteral(", ")) + QStringLiteral(" from RV_V_REJESTR_VAT");
}

// Compares ID_firmy_ABS because ID_FIRMY is negative in the buffer and would leave the buffered
// entries out.
TFiltrGlowny FiltrGlownyRejestru(int firma, int rejestr)
{
    return {QStringLiteral("ID_firmy_ABS = :firma and ID_Rejestru_VAT = :rejestr"),
            {{QStringLiteral("firma"), firma}, {QStringLiteral("rejestr"), rejestr}}};
}

// The entries offered for choice: those with the given tax number, booked no later than
// dataKorekty, from any register of the firm with the same variant as rejestr. The current entry
// is excluded so that it cannot be chosen for itself. The name :firma occurs twice but is bound
// once.
TFiltrGlowny FiltrWyboruRejestru(int firma, int rejestr, const QDate& dataKorekty, const QString& nip,
                                 qint64 biezacyZapis)
{
    return {QStringLiteral("ID_firmy_ABS = :firma and Data_zapisu <= :data_korekty and KONTRAHENT_NIP = :nip"
                           " and ID <> :biezacy and ID_Rejestru_VAT in (select ID from RV_REJESTR_VAT where"
                           " ID_FIRMY = :firma and WARIANT_VAT7 = (select WARIANT_VAT7 from RV_REJESTR_VAT"
                           " where ID = :rejestr))"),
            {{QStringLiteral("firma"), firma},
             {QStringLiteral("rejestr"), rejestr},
             {QStringLiteral("data_korekty"), dataKorekty},
             {QStringLiteral("nip"), nip},
             {QStringLiteral("biezacy"), biezacyZapis}}};
}

// Totals of the entries the filters leave. The sums read RV_ZAPIS and not the view, so the
// conditions must name columns of that table or of the join, and parametry must hold the values of
// all their placeholders.
TSumyRejestru SumyRejestru(qx::db::Connection& c, const QString& filtrGlowny, const QString& join,
                           const QString& filtrDrzewa, const QVariantMap& parametry)
{
    QStringList warunki;
    // Each filter gets its own parentheses, so an "or" inside one cannot reach past the "and" that
    // joins them. Blank filters are skipped, and with both blank there is no WHERE at all.
    for (const QString& w : {filtrGlowny, filtrDrzewa})
        if (!w.trimmed().isEmpty())
            warunki << u'(' + w.trimmed() + u')';
    const bool sqlite = c.engine() == qx::db::Engine::SQLite;
    // Each sum takes two result columns: 0 and 1 belong to the net, 2 and 3 to the VAT.
    QString sql = QStringLiteral("select ") + SumaSQL(QStringLiteral("wartosc_netto"), sqlite) + QStringLiteral(", ")
                  + SumaSQL(QStringLiteral("wartosc_vat"), sqlite) + QStringLiteral(" from RV_ZAPIS ");
    if (!join.trimmed().isEmpty())
        sql += join + u' ';
    if (!warunki.isEmpty())
        sql += QStringLiteral("where ") + warunki.join(QStringLiteral(" and "));
    auto r = c.exec(sql, qx::db::Params(parametry));
    return ZSumamiWZakresie([&] {
        TSumyRejestru s;
        if (!r.eof()) {
            s.Netto = SumaZCzesci(r.value(0), r.value(1));
            s.Vat = SumaZCzesci(r.value(2), r.value(3));
        }
        // The gross is the sum of the two totals, not a third sum over the WARTOSC column.
        s.Brutto = s.Netto + s.Vat;
        return s;
    });
}

int KluczDrzewRejestru(int wariant)
{
    return KlasaWariantu(wariant) == KlasaRejestru::Zakup ? TypListyRejestru : KluczDrzewRejestrowSprzedazy;
}

QString SekcjaUkladuRejestru(const QString& nazwa)
{
    return QStringLiteral("BROW_POS RV_RV ") + nazwa;
}

// The first and last day of the working month or, with kwartalnyVat, of its calendar quarter. The
// day of miesiacRoboczy does not matter.
TOkresBufora OkresBuforaRejestru(const QDate& miesiacRoboczy, bool kwartalnyVat)
{
    const QDate m(miesiacRoboczy.year(), miesiacRoboczy.month(), 1);
    // Stepping to the next first day and one day back finds the month's end whatever its length:
    // February 2024 gives 1 to 29.
    if (!kwartalnyVat)
        return {m, m.addMonths(1).addDays(-1)};
    // The integer division drops the month within the quarter: May gives (5 - 1) / 3 * 3 + 1 = 4,
    // so the period is 1 April to 30 June.
    const QDate od(m.year(), (m.month() - 1) / 3 * 3 + 1, 1);
    return {od, od.addMonths(3).addDays(-1)};
}

} // namespace qx::vat
