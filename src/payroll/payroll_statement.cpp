// SPDX-License-Identifier: GPL-3.0-or-later
// The statement the payer hands the insured person for one payroll line.
#include "core/common/formatter.h"
#include "payroll/payroll_lines.h"
#include "platform/db/connection.h"

namespace qx::payroll {

namespace {

// Builds the statement as a list of text lines, each with a flag that sets headings apart from
// ordinary rows. The payroll line is loaded first and leads to the employee; two further queries
// on the same line id add illness and benefit rows. Lines come out in the order they are appended,
// so moving a call moves the row. Columns are made by padding with spaces, and they line up only
// in a fixed-pitch font; padding never cuts a longer text.
QString n(Currency k, int szerokosc = 12)
{
    return FormatujKwote(k, 2).rightJustified(szerokosc);
}

// Passes a whole count through Currency to share the amount formatting, without decimals. The
// width of 12 equals the default in n, so day counts and amounts end in the same column.
QString n0(int liczba)
{
    return FormatujKwote(Currency::fromWhole(liczba), 0).rightJustified(12);
}

// Stands in for an amount in the contribution table: 11 spaces and 4 dashes make 15 characters,
// the width passed to n there. Change both together.
const QString Brak = QStringLiteral("           ----");

// Trims the code first, since a padded one would miss its key. An unknown code gives an empty
// name, so its row would show an amount without a label; a code added to KodyZasilkow needs an
// entry here too.
QString nazwaZasilku(const QString& kod)
{
    static const QHash<QString, QString> nazwy = {
        {QStringLiteral("311"), QStringLiteral("Zasiłek macierzyński")},
        {QStringLiteral("312"), QStringLiteral("Zasiłek opiekuńczy")},
        {QStringLiteral("313"), QStringLiteral("Zasiłek chorobowy I")},
        {QStringLiteral("314"), QStringLiteral("Zasiłek chorobowy II")},
        {QStringLiteral("319"), QStringLiteral("zasiłek macierzyński z ub. chorob. I")},
        {QStringLiteral("321"), QStringLiteral("Świadczenie rehabilitacyjne I")},
        {QStringLiteral("322"), QStringLiteral("Świadczenie rehabilitacyjne II")},
        {QStringLiteral("323"), QStringLiteral("Wyrównanie świadcz. rehab. I")},
        {QStringLiteral("324"), QStringLiteral("Wyrównanie świadcz. rehab. II")},
        {QStringLiteral("325"), QStringLiteral("zasiłek macierzyński z ub. chorob. II")},
        {QStringLiteral("327"), QStringLiteral("zasiłek macierzyński z ub. chorob. III")},
        {QStringLiteral("350"), QStringLiteral("Inne świadczenia i przerwy")},
    };
    return nazwy.value(kod.trimmed());
}

} // namespace

// The two dates are only printed in the heading and filter nothing: all amounts belong to
// idPozycji. The rca flag adds the rows with benefit sums per code and changes nothing else.
QList<TLiniaZestawienia> ZestawienieDlaUbezpieczonego(qx::db::Connection& c, int idPozycji, const QString& firma,
                                                      bool rca, const QDate& okresOd, const QDate& okresDo)
{
    const TPozycjaListy p = WczytajPozycje(c, idPozycji);
    // Personal data comes from the employee table, not from the payroll line, so a statement made
    // again later shows the name and numbers stored at that time.
    auto o = c.exec(QStringLiteral("select NAZWISKO, IMIE_1, PESEL, NIP from PRACOWNIK where ID_PRACOWNIKA = ?"),
                    qx::db::Params(QVariantList{p.IdPracownika}));
    QString nazwisko, imie, pesel, nip;
    // Without an employee row the four texts stay empty and the statement is still built, with
    // blanks after its labels.
    if (!o.eof()) {
        nazwisko = o.value(0).toString();
        imie = o.value(1).toString();
        pesel = o.value(2).toString();
        nip = o.value(3).toString();
    }
    QList<TLiniaZestawienia> w;
    // Both helpers append to w by reference and differ only in the flag: true for gruba, false for
    // linia.
    auto gruba = [&w](const QString& t) { w.append({t, true}); };
    auto linia = [&w](const QString& t) { w.append({t, false}); };

    gruba(QStringLiteral("  FIRMA : ") + firma);
    gruba(QStringLiteral("  ZESTAWIENIE DLA UBEZPIECZONEGO"));
    gruba(u' ' + QString(65, u'='));
    gruba(QStringLiteral("  Za okres od :") + FormatujDate(okresOd) + QStringLiteral("  do :") + FormatujDate(okresDo));
    gruba(QString());
    gruba(QStringLiteral("  ") + imie + u' ' + nazwisko);
    gruba(QStringLiteral("  PESEL :") + pesel);
    gruba(QStringLiteral("  NIP   :") + nip);
    linia(QString());
    linia(QStringLiteral("  Ilość dni wynikających z obowiązku pracy :") + n0(p.DniObowiazkowe));
    linia(QStringLiteral("  Ilość dni przepracowanych ............... ") + n0(p.DniPrzepracowane));
    linia(QStringLiteral("  Ilość dni na urlopie wypoczynkowym ...... ") + n0(p.UrlopIlosc));
    linia(QStringLiteral("  Płaca zasadnicza ........................ ") + n(p.PlacaZasadnicza));
    linia(QStringLiteral("  Płaca godzinowa ......................... ") + n(p.PracaGodzinowaKwota));
    linia(QStringLiteral("  Premia miesięczna ....................... ") + n(p.PremiaMiesieczna));
    linia(QStringLiteral("  Premia inna       ....................... ") + n(p.PremiaInnaKwota));
    linia(QStringLiteral("  Za urlop wypoczynkowy ................... ") + n(p.UrlopKwota));

    // Illness rows wait in their own list because their total is printed above them, and it is
    // known only after the loop. Rows of 100.00 and 50.00 first give a line with 150.00, then the
    // two details.
    QList<TLiniaZestawienia> choroby;
    Currency sumaChorob;
    // KodyChorobowe is pasted into the SQL as text, so it must stay a constant holding a valid
    // list of codes; the line id is bound. Sorting by ID as well keeps rows with the same start
    // date in a stable order.
    for (auto r = c.exec(QStringLiteral("select KOD_SWIADCZENIA, OKRES_OD, OKRES_DO, KOD_CHOROBY, KWOTA from "
                                        "RV_SWIADCZENIE where KOD_SWIADCZENIA in (")
                             + QString::fromLatin1(KodyChorobowe)
                             + QStringLiteral(") and ID_POZYCJI_LISTY_PLAC = ? order by OKRES_OD, ID"),
                         qx::db::Params(QVariantList{idPozycji}));
         !r.eof(); r.next()) {
        const Currency k = Currency::fromStored(r.value(4));
        sumaChorob += k;
        // The paddings of 9 and 4 and the gaps of three spaces fit the two heading lines appended
        // below; adjust them together.
        choroby.append({QStringLiteral("     ") + r.value(0).toString().leftJustified(9) + FormatujDate(r.value(1).toDate())
                            + QStringLiteral("   ") + FormatujDate(r.value(2).toDate()) + QStringLiteral("   ")
                            + r.value(3).toString().leftJustified(4) + n(k),
                        false});
    }
    // Printed even when the sum is zero, whereas the headings and details appear only if at least
    // one row was found.
    linia(QStringLiteral("  Za okres choroby ........................ ") + n(sumaChorob));
    if (!choroby.isEmpty()) {
        linia(QStringLiteral("  W TYM :"));
        gruba(QStringLiteral("      KOD              OKRES             KOD"));
        gruba(QStringLiteral("  ŚWIADCZENIA     OD           DO      CHOROBY    KWOTA"));
        w += choroby;
        linia(QString());
    }
    // One row per code, not per benefit: two entries of 100.00 and 50.00 under the same code give
    // a single 150.00. Codes without entries get no row.
    if (rca)
        for (auto r = c.exec(QStringLiteral("select KOD_SWIADCZENIA, cast(sum(KWOTA) as bigint) from RV_SWIADCZENIE "
                                            "where KOD_SWIADCZENIA in (")
                                 + QString::fromLatin1(KodyZasilkow)
                                 + QStringLiteral(") and ID_POZYCJI_LISTY_PLAC = ? group by KOD_SWIADCZENIA "
                                                  "order by KOD_SWIADCZENIA"),
                             qx::db::Params(QVariantList{idPozycji}));
             !r.eof(); r.next())
            linia(QStringLiteral("  ") + nazwaZasilku(r.value(0).toString()).leftJustified(31)
                  + QStringLiteral(" ......... ") + n(Currency::fromStored(r.value(1))));
    linia(QStringLiteral("  Podst. ub. emerytalnego/rentowego ....... ") + n(p.PUER));
    linia(QStringLiteral("  Podst. ub. chorobowego/wypadkowego ...... ") + n(p.PUCW));
    linia(QStringLiteral("  Podst. ub. zdrowotnego .................. ") + n(p.PUZD));
    linia(QString());
    gruba(QStringLiteral("  Składki opłacane przez      Płatnika    Ubezpieczonego"));
    // The label takes 26 characters and each column 15, so the table ends at 26 + 15 + 15 = 56,
    // the same edge as the other rows with 44 + 12.
    linia(QStringLiteral("  Emerytalne ...........  ") + n(p.SEP, 15) + n(p.SEU, 15));
    linia(QStringLiteral("  Rentowe ..............  ") + n(p.SRP, 15) + n(p.SRU, 15));
    // Only the insured person has an amount in this row, and only the payer in the next one; Brak
    // fills the other column so that the remaining amount keeps its place.
    linia(QStringLiteral("  Chorobowe ............  ") + Brak + n(p.SCU, 15));
    linia(QStringLiteral("  Wypadkowe ............  ") + n(p.SWP, 15) + Brak);
    // The totals come from methods of the payroll line and are not added up from the rows above,
    // so a new contribution row must also be covered by ZUSP or ZUSU.
    linia(QStringLiteral("  RAZEM ................  ") + n(p.ZUSP(), 15) + n(p.ZUSU(), 15));
    linia(QString());
    linia(QStringLiteral("  Płaca brutto ............................ ") + n(p.Brutto));
    linia(QStringLiteral("  W tym skł. nie objęty ZUS ............... ") + n(p.SkladnikNieObjetyZUS));
    linia(QStringLiteral("  Koszty uzyskania ........................ ") + n(p.KosztUzyskania));
    // Adds the three amounts from the insured person's column of the table above.
    linia(QStringLiteral("  Składki na ubezpieczenie społeczne ...... ") + n(p.SRU + p.SCU + p.SEU));
    linia(QStringLiteral("  Podstawa opodatkowania (po odlicz) ...... ") + n(p.POOP));
    linia(QStringLiteral("  Składka na ub. zdrowotne ................ ") + n(p.ZdrowotnePobrane));
    linia(QStringLiteral("  Odliczenie ulgi ......................... ") + n(p.OdliczenieOdPodatku));
    linia(QStringLiteral("  Zaliczka do zapłaty ..................... ") + n(p.ZaliczkaNaPodatek));
    linia(QStringLiteral("  Zasiłek rodzinny ........................ ") + n(p.ZasilkiRodzinneKwota));
    linia(QStringLiteral("  Zasiłek pielęgnacyjny ................... ") + n(p.ZasilkiPielegnacyjneKwota));
    linia(QStringLiteral("  Zasiłek wychowawczy ..................... ") + n(p.ZasilekWychowawczy));
    linia(QStringLiteral("  Ekwiwalent .............................. ") + n(p.Ekwiwalent));
    linia(QStringLiteral("  Potrącenia .............................. ") + n(p.Potracenia));
    // Cash is whatever part of the amount due does not go to the account. With 3000.00 due and
    // 2000.00 on the account, both rows appear, cash showing 1000.00; with all 3000.00 on the
    // account the cash row is left out. The test is for non-zero, so a negative difference is
    // printed too.
    const Currency gotowka = p.Naleznosc - p.NaKontoOsobiste;
    if (gotowka != Currency())
        linia(QStringLiteral("  Wypłacono gotówką ....................... ") + n(gotowka));
    if (p.NaKontoOsobiste != Currency())
        linia(QStringLiteral("  Na rachunek bankowy ..................... ") + n(p.NaKontoOsobiste));
    return w;
}

} // namespace qx::payroll
