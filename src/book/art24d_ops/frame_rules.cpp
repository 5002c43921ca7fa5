// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/art24d_ops/frame_rules.h"
#include "book/art24d/art24d_run.h"
#include "book/art24d_ops/operations_list.h"
#include "core/common/formatter.h"

namespace qx::book {

namespace {

// Opens a TextBlock that it does not close; LiniaAktualizacji adds the closing tag after its own
// text.
const QString Ostrzezenie = QStringLiteral(
    "<TextBlock><Run FontWeight=\"Bold\" Foreground=\"Red\" Background=\"lightyellow\"> Uwaga: Automatyczna "
    "aktualizacja operacji jest wyłączona.</Run>  ");

// Turns a date into the number yyyymmdd, so 2013-03-15 gives 20130315. Differences equal days only
// within one month.
int liczbaDnia(const QDate& d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

QString dzien(const QDate& d)
{
    return FormatujDate(d, u"dd.MM.yyyy");
}

} // namespace

// The trailing blank is part of the displayed text.
QString FormatKwoty24d(Currency kwota)
{
    return FormatujKwote(kwota, 2) + u' ';
}

// Rounds to the grosz before comparing, so 0.005 is highlighted and 0.004 is not. The sign does
// not matter.
bool KwotaWyrozniona24d(Currency kwota)
{
    return Zaokraglij(kwota, Currency::fromGrosze(1)) != Currency();
}

// The leading blank and the bold run are part of the subject; TekstAktualizacji joins it to its
// sentence as it stands.
QString PrzedmiotAktualizacji(bool srodekTrwaly, const QString& nazwa)
{
    return (srodekTrwaly ? QStringLiteral(" środka trwałego <Run FontWeight=\"Bold\">")
                         : QStringLiteral(" dokumentu <Run FontWeight=\"Bold\">"))
           + nazwa + QStringLiteral("</Run>");
}

QString TekstAktualizacji(const QDateTime& wykonanie, const QDate& dzisiaj, const QString& przedmiot)
{
    // From 2013-02-28 to 2013-03-01 this is 20130301 - 20130228 = 73, not 1, so an update on the
    // eve of a new month is shown by its full date.
    const int d = liczbaDnia(dzisiaj) - liczbaDnia(wykonanie.date());
    const QString czas = wykonanie.time().toString(QStringLiteral("HH:mm:ss"));
    const QString poczatek = QStringLiteral("Operacje ") + przedmiot;
    switch (d) {
    case 0: return poczatek + QStringLiteral(" aktualizowano <Run FontWeight=\"Bold\"> dzisiaj o ") + czas + QStringLiteral("</Run>");
    case 1: return poczatek + QStringLiteral(" aktualizowano <Run FontWeight=\"Bold\"> wczoraj o ") + czas + QStringLiteral("</Run>");
    case 2:
        return poczatek + QStringLiteral(" aktualizowano <Run FontWeight=\"Bold\"> przedwczoraj o ") + czas
               + QStringLiteral("</Run>");
    // Also taken for an update dated after dzisiaj, where d is negative. The subject is left out
    // here.
    default: return wykonanie.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
}

// With automatic updates on, a missing date gives plain text without a TextBlock; the other three
// cases give a complete TextBlock element.
QString LiniaAktualizacji(const QString& tekst, bool automatycznaAktualizacja)
{
    if (tekst.isEmpty())
        return automatycznaAktualizacja
                   ? QStringLiteral(" Brak danych o dacie ostatniej aktualizacji")
                   : Ostrzezenie + QStringLiteral("Brak danych o dacie ostatniej aktualizacji. </TextBlock>");
    return (automatycznaAktualizacja ? QStringLiteral("<TextBlock>") : Ostrzezenie) + tekst + QStringLiteral(" </TextBlock>");
}

// Returns one remark per row, at the row's own index. Rows are taken in the order given, without
// sorting.
QStringList UwagiOperacji24d(const QList<WierszUwagi24d>& wiersze, qint64 terminPlatnosci, const QDate& poczatekKontroli)
{
    QStringList uwagi;
    // -1 stands for a row not met yet.
    int wierszTerminu = -1;
    int wiersz90 = -1;
    int ostatniZerowy = -1;
    bool bylKoszt = false;
    QDate d30;
    QDate d90;
    for (int i = 0; i < wiersze.size(); ++i) {
        const WierszUwagi24d& w = wiersze[i];
        uwagi << w.Uwagi;
        switch (w.Typ) {
        // A control start at or beyond KoniecOperacji24d means control is off, which is tested
        // first because every earlier date would also be before the start. Otherwise a row on or
        // after the start keeps its own remark.
        case TypTerminu24d:
            if (poczatekKontroli >= KoniecOperacji24d)
                uwagi[i] = QStringLiteral("Kontrola zapisów pod kątem art 24d PDOF wyłączona");
            else if (w.Data < poczatekKontroli)
                uwagi[i] = QStringLiteral("Operacja przed datą kontroli art 24d PDOF");
            break;
        case TypTerminuPlatnosci:
            wierszTerminu = i;
            // A payment term of 2013-03-11 gives 2013-04-10.
            d30 = DodajDoDaty(4, 30, w.Data);
            uwagi[i] = QStringLiteral("30 dni od terminu płatn.upływa ") + dzien(d30);
            // Rewrites the remark of the nearest kind 0 row above this one; kind 0 rows further
            // down are not touched.
            if (ostatniZerowy >= 0)
                uwagi[ostatniZerowy] = QStringLiteral("Termin płatności upływa po %1 dniach (%2)")
                                           .arg(terminPlatnosci)
                                           .arg(dzien(w.Data));
            break;
        case TypPoczatkuKontroli:
            uwagi[i] = QStringLiteral("Początek automat. kontroli oper. art 24d PDOF");
            break;
        case 0:
            ostatniZerowy = i;
            break;
        default:
            break;
        }
        // A cost booking takes the 90 days, and a row of kind 22 does so only when neither kind
        // came before it. For a term of 60 days or less d90 stays invalid, so the comparison after
        // the loop is skipped and no remark is dropped.
        if (w.Typ == TypKsiegowaniaKosztu || (w.Typ == 22 && !bylKoszt)) {
            wiersz90 = i;
            if (terminPlatnosci > 60) {
                d90 = DodajDoDaty(4, 90, w.Data);
                uwagi[i] = QStringLiteral("Okres 90 dni od zaliczenia w koszty upływa dn.") + dzien(d90);
            }
        }
        if (w.Typ == TypKsiegowaniaKosztu || w.Typ == 22)
            bylKoszt = true;
    }
    // Only the earlier deadline keeps its remark; equal dates keep the 90 days.
    if (d30.isValid() && d90.isValid()) {
        // Both dates being valid implies that both row indices were set, so neither is -1 here.
        if (d90 <= d30)
            uwagi[wierszTerminu] = QString();
        else
            uwagi[wiersz90] = QString();
    }
    return uwagi;
}

} // namespace qx::book
