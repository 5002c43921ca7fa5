// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/equipment_windows.h"
#include "core/common/currency.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "platform/db/connection.h"
#include "reports/report_registry.h"
#include "reports/table_report.h"
#include <QDate>
#include <QTextDocument>

namespace qx::assets_ui {

namespace {

// Builds the printable equipment register as a table and registers it under the report name
// Wyposazenie. The builder picks headings, SQL text and bound values by position from one
// parameter list, so it depends on the order in which TFWyposazenieNB::ParametryWydruku fills that
// list. No rows are fetched while the table is being described: a stored callback runs the query
// when it is called and passes on one row at a time. The document output and the line output share
// this builder and differ only in how they render its result.
KolumnaTabeli kolumna(const QString& naglowek, int szerokosc, bool kwota = false)
{
    KolumnaTabeli k;
    k.nazwa = naglowek.toUpper();
    // Two heading lines, split at the first space, for the narrow columns.
    const qsizetype spacja = naglowek.indexOf(u' ');
    // "Data nabycia" has 12 characters against a width of 10, so it becomes "Data" over "nabycia";
    // "Nr dokumentu" fits its 16 and stays on one line. A heading without a space is kept whole
    // even when it is too long.
    k.naglowek = naglowek.size() > szerokosc && spacja > 0
                     ? QStringList{naglowek.left(spacja), naglowek.mid(spacja + 1)}
                     : QStringList{naglowek};
    k.szerokosc = szerokosc;
    k.kwota = kwota;
    k.doPrawej = kwota;
    return k;
}

// A null or unreadable date gives an empty cell, so an item still in use prints nothing under its
// disposal date.
QString data(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

TabelaRaportu TabelaWyposazenia(qx::db::Connection& c, const QVariantList& p)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("EWIDENCJA WYPOSAŻENIA");
    t.naglowek = {p.value(3).toString(), p.value(4).toString(), QStringLiteral("NIP: ") + p.value(6).toString(),
                  QStringLiteral("Rok: ") + p.value(1).toString()};
    if (!p.value(8).toString().isEmpty())
        t.naglowek << QStringLiteral("Filtr: ") + p.value(8).toString();
    // The label may be empty for some kinds of firm; the column list then uses a general caption.
    const QString pozycja = EtykietaPozycjiWKsiedze(p.value(5).toInt());
    t.kolumny = {kolumna(QStringLiteral("Lp."), 5),
                 kolumna(QStringLiteral("Data nabycia"), 10),
                 kolumna(QStringLiteral("Nr dokumentu"), 16),
                 kolumna(pozycja.isEmpty() ? QStringLiteral("Pozycja w księdze") : pozycja, 18),
                 kolumna(QStringLiteral("Nazwa"), 30),
                 kolumna(QStringLiteral("Cena"), 14, true),
                 kolumna(QStringLiteral("Użytkownik"), 20),
                 kolumna(QStringLiteral("Data likwidacji"), 11),
                 kolumna(QStringLiteral("Przyczyna likwidacji"), 30)};
    // The list's own statement (program text) with the values it binds.
    const QString sql = p.value(7).toString();
    const QVariantMap wartosci = p.value(9).toMap();
    // The statement and its values are captured by copy because the callback outlives this
    // function. The connection is captured by reference and must still exist when the rows are
    // read.
    t.wiersze = [&c, sql, wartosci](const std::function<void(const WierszTabeli&)>& wiersz) {
        auto r = c.exec(sql, qx::db::Params(wartosci));
        const auto pole = [&r](const char* nazwa) { return r.value(QString::fromLatin1(nazwa)); };
        int lp = 0;
        for (; !r.eof(); r.next()) {
            // Null and 0 both mean that there is no book number, and both print as an empty cell.
            const QVariant pozycjaWKsiedze = pole("NR_ZAPISU_KSIEGI");
            wiersz({QString::number(++lp), data(pole("Data_Nabycia")), pole("NR_DOKUMENTU").toString(),
                    pozycjaWKsiedze.isNull() || pozycjaWKsiedze.toInt() == 0 ? QString() : pozycjaWKsiedze.toString(),
                    pole("Nazwa").toString(), QVariant(qlonglong(Currency::fromStored(pole("Cena")).raw())),
                    pole("UZYTKOWNIK").toString(), data(pole("Data_Likwidacji")),
                    pole("Przyczyna_likwidacji").toString()});
        }
    };
    return t;
}

void registerEquipmentReport()
{
    ReportDefinition r;
    r.name = QStringLiteral("Wyposazenie");
    r.documentWithSettings = [](QTextDocument& d, int, const QVariantList& p, const QVariantList& s) {
        // With no data module the document is left as it was; the line variant below returns an
        // empty result instead.
        if (DataM)
            DokumentTabeli(d, TabelaWyposazenia(DataM->BrowseConnection.Physical(), p), s);
    };
    r.lines = [](int, const QVariantList& p, const QVariantList& s) {
        return DataM ? LinieTabeli(TabelaWyposazenia(DataM->BrowseConnection.Physical(), p), s) : LinieSzerokie{};
    };
    Reports().add(std::move(r));
}

} // namespace qx::assets_ui
