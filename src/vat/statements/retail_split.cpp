// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/statements/retail_split.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"

namespace qx::vat {

namespace {

// Splits undocumented retail sales among the VAT rate groups in the proportions of the firm's
// purchases. CzytajZakupyDetalu sums the purchases of the period by group, PodzielDetal shares out
// the gross amount and derives the nets, WynikDetalu lays both out as print lines, and
// KsiegowanieDetalu gathers the result for booking. Group numbers 0-6 index the sums, divisors and
// labels alike, so their order must stay the same everywhere. The shares use 128-bit integers,
// because a product of two amounts in 1/10000 can exceed 64 bits.
__extension__ typedef __int128 int128;

// The floor of n / d for any signs (d non-zero).
int128 podzielWDol(int128 n, int128 d)
{
    // Moves the sign to the numerator, so the correction below has to look at n alone.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    int128 q = n / d;
    // Integer division cuts toward zero, which is one too high for a negative inexact result: -7 /
    // 2 gives -3, while the floor is -4.
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

// Half away from zero of n / d (d positive).
int128 zaokraglijPol(int128 n, int128 d)
{
    const int128 q = n / d;
    const int128 r = n % d;
    // The remainder has the sign of n, so its size is compared: 5 / 2 gives 3 and -5 / 2 gives -3.
    if (2 * (r < 0 ? -r : r) >= d)
        return n < 0 ? q - 1 : q + 1;
    return q;
}

// The divisors in hundredths, by group.
constexpr int DzielnikiDo2010[LiczbaGrupDetalu] = {122, 112, 107, 103, 100, 100, 100};
// Gross divided by 1.23 is the net of group 0. The last three groups carry no VAT, so 100 leaves
// their net equal to the gross.
constexpr int DzielnikiOd2011[LiczbaGrupDetalu] = {123, 112, 108, 105, 100, 100, 100};

// All labels are four characters wide, which keeps the columns of the printout in line.
const char* const EtykietyDo2010[LiczbaGrupDetalu] = {"22 %", "12 %", " 7 %", " 3 %", " 0 %", "ZW  ", "NP  "};
const char* const EtykietyOd2011[LiczbaGrupDetalu] = {"23 %", "12 %", " 8 %", " 5 %", " 0 %", "ZW  ", "NP  "};

QString pole(Currency kwota)
{
    // Pads to 12 characters but does not cut: a longer amount pushes the columns after it to the
    // right.
    return FormatujKwote(kwota, 2).rightJustified(12);
}

// A share kept in millionths as a "%12.6n" field: the exact value reaches
// the formatter, which only prints it.
QString poleUdzialu(qint64 milionowe)
{
    return FormatujLiczbe(double(milionowe) / 1e6, 6).rightJustified(12);
}

QString separator()
{
    return QStringLiteral(" ") + QString(56, u'=');
}

LiniaWydruku zwykla(const QString& t)
{
    return {t, false, 0};
}

LiniaWydruku gruba(const QString& t)
{
    return {t, true, 0};
}

} // namespace

TOkresDetalu OkresDetalu(const QDate& miesiacRoboczy, bool kwartalny)
{
    const int rok = miesiacRoboczy.year();
    const int miesiac = miesiacRoboczy.month();
    if (kwartalny)
        return {PoczatekKwartalu(rok, miesiac), KoniecKwartalu(rok, miesiac, true), true};
    return {QDate(rok, miesiac, 1), OstatniDzienMiesiaca(rok, miesiac), false};
}

QList<int> RejestryStrukturyZakupow(qx::db::Connection& c, int idFirmy)
{
    QList<int> ids;
    qx::db::Result r = c.exec(QStringLiteral("SELECT ID FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? "
                                             "AND (PRZENIESIENIE_ZAPISU = 2 OR STRUKTURA = 1) ORDER BY ID"),
                              qx::db::Params(QVariantList{idFirmy}));
    for (; !r.eof(); r.next())
        ids << r.value(0).toInt();
    return ids;
}

QString KomunikatBrakuRejestruStruktury(bool ryczalt)
{
    return ryczalt ? QStringLiteral("Firma musi mieć zdefiniowany rejestr VAT do obliczania struktury zakupów !")
                   : QStringLiteral("Firma musi mieć zdefiniowany rejestr VAT przenoszący tylko towary !");
}

TZakupyDetalu CzytajZakupyDetalu(qx::db::Connection& c, int idFirmy, bool zKsiegi, const QList<int>& rejestry,
                                 const TOkresDetalu& okres)
{
    TZakupyDetalu z;
    // An IN list without items is not valid standard SQL, so without registers the purchases stay
    // at their initial values and no query is run.
    if (!zKsiegi && rejestry.isEmpty())
        return z;
    // Parameters bind by position: the firm, the two dates, then the register ids, in the order of
    // the question marks in the finished statement.
    QVariantList p{idFirmy, okres.Od, okres.Do};
    QString warunek;
    if (zKsiegi) {
        warunek = QStringLiteral("KOLUMNA = 10 AND DATA_ZAPISU >= ? AND DATA_ZAPISU <= ?");
    } else {
        QStringList znaki;
        for (int id : rejestry) {
            znaki << QStringLiteral("?");
            p << id;
        }
        warunek = QStringLiteral("DATA_ODBIORU_FAKTURY >= ? AND DATA_ODBIORU_FAKTURY <= ? AND ID_REJESTRU_VAT IN (")
                  + znaki.join(QStringLiteral(", ")) + u')';
    }
    // The order of the sums is a contract with the loops below: net and VAT in turn for groups
    // 0-3, then only the net of groups 4-6. COALESCE is needed because one null column would make
    // the whole sum of a row null.
    qx::db::Result r = c.exec(
        QStringLiteral("SELECT SUM(COALESCE(N22, 0) + COALESCE(N23, 0)), SUM(COALESCE(V22, 0) + COALESCE(V23, 0)),"
                       " SUM(COALESCE(N12, 0)), SUM(COALESCE(V12, 0)),"
                       " SUM(COALESCE(N7, 0) + COALESCE(N8, 0)), SUM(COALESCE(V7, 0) + COALESCE(V8, 0)),"
                       " SUM(COALESCE(N3, 0) + COALESCE(N5, 0) + COALESCE(N5N, 0)),"
                       " SUM(COALESCE(V3, 0) + COALESCE(V5, 0) + COALESCE(V5N, 0)),"
                       " SUM(COALESCE(N0, 0)), SUM(COALESCE(NZW, 0)), SUM(COALESCE(NNP, 0))"
                       " FROM RV_ZAPIS WHERE ID_FIRMY = ? AND COALESCE(BEZ_VAT, 0) = 0 AND ")
            + warunek,
        qx::db::Params(p));
    if (r.eof())
        return z;
    // Group 2, for example, reads its net from column 4 and its VAT from column 5.
    for (int i = 0; i < 4; ++i) {
        z.Netto[i] = Currency::fromStored(r.value(2 * i));
        z.Vat[i] = Currency::fromStored(r.value(2 * i + 1));
    }
    // Groups 4, 5 and 6 read columns 8, 9 and 10.
    for (int i = 4; i < LiczbaGrupDetalu; ++i)
        z.Netto[i] = Currency::fromStored(r.value(i + 4));
    return z;
}

TPodzialDetalu PodzielDetal(Currency kwota, const TZakupyDetalu& zakupy, bool od2011)
{
    TPodzialDetalu p;
    int128 tn = 0;
    int128 tv = 0;
    for (int i = 0; i < LiczbaGrupDetalu; ++i) {
        tn += zakupy.Netto[i].raw();
        tv += zakupy.Vat[i].raw();
    }
    // One złoty keeps the divisor off zero when there are no net purchases.
    const int128 d = tn + tv + (tn == 0 ? Currency::Scale : 0);
    const int128 k = kwota.raw();
    std::int64_t suma = 0;
    for (int i = 0; i < LiczbaGrupDetalu; ++i) {
        const int128 g = int128(zakupy.Netto[i].raw()) + zakupy.Vat[i].raw();
        // Corrections can make net and VAT cancel out, such as 100 and -100; there is then no
        // proportion to compute.
        if (d == 0)
            continue;
        // K in 1/10000 × g / D is the gross in 1/10000; in grosze plus 0.49, floored.
        const std::int64_t grosze = std::int64_t(podzielWDol(k * g + 49 * d, 100 * d));
        // With 100,00 and a group holding a third of the purchases, 3333.33 + 0.49 is floored to
        // 3333 grosze; for two thirds, 6666.67 + 0.49 gives 6667. An exact half grosz goes down.
        p.Brutto[i] = Currency::fromGrosze(grosze);
        suma += grosze;
        // Percent in millionths: a third becomes 33333333, printed as 33,333333.
        const int128 n = g * 100 * 1'000'000;
        // Both signs are turned for a negative divisor, because zaokraglijPol takes only a
        // positive one.
        p.UdzialProcent[i] = qint64(d < 0 ? zaokraglijPol(-n, -d) : zaokraglijPol(n, d));
    }
    const Currency s = Currency::fromGrosze(suma);
    // Groups are rounded one by one, so their sum can miss the amount. The difference goes to the
    // first group with a positive gross: three equal shares of 100,00 give 99,99, and the first
    // becomes 33,34. This must come before the nets, which are derived from the corrected gross.
    if (kwota != s) {
        for (int i = 0; i < LiczbaGrupDetalu; ++i) {
            if (p.Brutto[i] > Currency()) {
                p.Brutto[i] = kwota + p.Brutto[i] - s;
                break;
            }
        }
    }
    const int* dzielniki = od2011 ? DzielnikiOd2011 : DzielnikiDo2010;
    for (int i = 0; i < LiczbaGrupDetalu; ++i) {
        // Gross in 1/10000 over divisor/100 is the net in 1/10000; in grosze plus 0.49, floored.
        const int128 b = p.Brutto[i].raw();
        // For 123,00 and divisor 123 this is (123000000 + 6027) / 12300 = 10000.49, floored to
        // 10000 grosze, so 100,00 net.
        p.Netto[i] = Currency::fromGrosze(std::int64_t(podzielWDol(b * 100 + 49 * dzielniki[i], 100 * dzielniki[i])));
    }
    return p;
}

QString EtykietaGrupyDetalu(int grupa, bool od2011)
{
    // A group outside the arrays gives an empty label instead of a read past their end.
    if (grupa < 0 || grupa >= LiczbaGrupDetalu)
        return {};
    return QString::fromUtf8(od2011 ? EtykietyOd2011[grupa] : EtykietyDo2010[grupa]);
}

QList<LiniaWydruku> WynikDetalu(const QString& nazwaFirmy, const QDate& miesiacRoboczy, const TOkresDetalu& okres,
                                const TZakupyDetalu& zakupy, const TPodzialDetalu& podzial)
{
    // Chooses the labels by the working month. The split must have been made with the same flag,
    // or its nets would belong to other rates than those printed.
    const bool od2011 = miesiacRoboczy.year() > 2010;
    QList<LiniaWydruku> l;
    l << gruba(QStringLiteral(" ") + nazwaFirmy);
    l << gruba(QStringLiteral(" ")
               + (okres.Kwartalny ? QString::number(NumerKwartalu(miesiacRoboczy)) + QStringLiteral(" kw.")
                                        + FormatujDate(miesiacRoboczy, u" yyyy")
                                  : MiesiacRok(miesiacRoboczy)));
    l << zwykla(QString()) << zwykla(QStringLiteral(" KSIĘGOWANIE SPRZEDAŻY DETALICZNEJ VAT"))
      << zwykla(QStringLiteral(" NA PODSTAWIE ZAKUPÓW")) << zwykla(QString());

    l << gruba(QStringLiteral(" ZAKUPY"))
      << zwykla(QStringLiteral(" stawka    udział %    brutto       netto    VAT naliczony")) << gruba(separator());
    Currency tn;
    Currency tv;
    for (int i = 0; i < LiczbaGrupDetalu; ++i) {
        tn += zakupy.Netto[i];
        tv += zakupy.Vat[i];
        l << zwykla(QStringLiteral("  ") + EtykietaGrupyDetalu(i, od2011) + QStringLiteral("  ")
                    + poleUdzialu(podzial.UdzialProcent[i]) + pole(zakupy.Netto[i] + zakupy.Vat[i])
                    + pole(zakupy.Netto[i]) + pole(zakupy.Vat[i]));
    }
    l << gruba(separator()) << zwykla(QStringLiteral("             RAZEM :") + pole(tn + tv) + pole(tn) + pole(tv))
      << gruba(separator()) << zwykla(QString());

    l << gruba(QStringLiteral(" SPRZEDAŻ"))
      << zwykla(QStringLiteral(" stawka    udział %    brutto       netto    VAT należny")) << gruba(separator());
    // The sales rows repeat the percentages of the purchases, since the sales were shared out in
    // just those proportions.
    Currency sb;
    Currency sn;
    for (int i = 0; i < LiczbaGrupDetalu; ++i) {
        sb += podzial.Brutto[i];
        sn += podzial.Netto[i];
        l << zwykla(QStringLiteral("  ") + EtykietaGrupyDetalu(i, od2011) + QStringLiteral("  ")
                    + poleUdzialu(podzial.UdzialProcent[i]) + pole(podzial.Brutto[i]) + pole(podzial.Netto[i])
                    + pole(podzial.Vat(i)));
    }
    l << gruba(separator()) << zwykla(QStringLiteral("             RAZEM :") + pole(sb) + pole(sn) + pole(sb - sn))
      << gruba(separator());

    const QDate pierwszy(miesiacRoboczy.year(), miesiacRoboczy.month(), 1);
    // The latest date is tested first, because a month of 2011 would also pass the test for May
    // 2008.
    if (pierwszy >= QDate(2011, 1, 1)) {
        for (const char* t : {"", "Uwagi:", "1. Stawki 3% i 6% uwzględniono łącznie",
                              "2. W przypadku korekt w stawkach sprzed 1 stycznia 2011 ",
                              "   dokonano następującego pogrupowania stawek:", "   - 22% .... ujęto w stawce 23%",
                              "   -  7% .... ujęto w stawce  8%", "   -  3% .... ujęto w stawce  5%"})
            l << gruba(QString::fromUtf8(t));
    } else if (pierwszy >= QDate(2008, 5, 1)) {
        l << gruba(QStringLiteral(" Uwaga: stawki 3% i 6% uwzględniono łącznie"));
    } else {
        l << gruba(QStringLiteral(" Uwaga: stawki 3% i 5% uwzględniono łącznie"));
    }
    return l;
}

QString OpisDetalu(const QDate& miesiacRoboczy)
{
    return QStringLiteral("Sprzedaż nieudokumentowana za ") + MiesiacRok(miesiacRoboczy);
}

} // namespace qx::vat

namespace qx::vat {

TKsiegowanieDetalu KsiegowanieDetalu(const TPodzialDetalu& podzial, const QDate& miesiacRoboczy)
{
    TKsiegowanieDetalu k;
    k.Podzial = podzial;
    k.Od2011 = miesiacRoboczy.year() > 2010;
    // The last day of the working month, also when the purchases were read for a whole quarter.
    k.DataKsiegowania = OstatniDzienMiesiaca(miesiacRoboczy);
    k.Opis = OpisDetalu(miesiacRoboczy);
    return k;
}

TUslugiKsiegiDetalu& UslugiKsiegiDetalu()
{
    // One object for the whole program, built on the first call. The reference is modifiable, so
    // what one caller sets is seen by the later ones.
    static TUslugiKsiegiDetalu u;
    return u;
}

} // namespace qx::vat
