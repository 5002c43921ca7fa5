// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/trade_documents.h"
#include <QStringList>

namespace qx::exchange {

using qx::db::Engine;

namespace {

// The warehouse keeps days counted so that 36163 is 1900-01-01.
QString Dzien(Engine silnik, const QString& kolumna)
{
    // Day numbers become offsets from 36163, so 36164 gives 1900-01-02 and 36162 gives 1899-12-31.
    // In SQLite the offset is glued into a modifier such as '1 days'; || binds tighter than minus
    // there, so the inner parentheses are needed. A NULL column stays NULL.
    return silnik == Engine::PostgreSQL ? QStringLiteral("(DATE '1900-01-01' + (%1 - 36163))").arg(kolumna)
                                        : QStringLiteral("date('1900-01-01', (%1 - 36163) || ' days')").arg(kolumna);
}

// The sum over the document's positions of articles of those kinds, each
// at its price with the discount, rounded to grosze, times quantity and
// conversion.
QString SumaPozycji(const QString& cena, const QString& rodzaje)
{
    // The unit price is rounded before it is multiplied, and the product is not rounded again:
    // 9.99 without a discount, ilosc 3 and przelicznik 1 adds 29.97. The subquery refers to the
    // outer alias d, so it works only inside a SELECT that names dokument_handlowy d. The outer
    // COALESCE gives 0 for a document with no matching positions. rodzaje must arrive as a ready
    // list of quoted SQL literals.
    return QStringLiteral(
               "(SELECT COALESCE(SUM(ROUND(p.%1 * (1 + ROUND(COALESCE(p.rabat, 0) + COALESCE(p.rabat2, 0)"
               " + (COALESCE(p.rabat, 0) + COALESCE(p.rabat2, 0)) / 100.0, 2) / 100.0), 2) * p.ilosc * p.przelicznik), 0)"
               " FROM pozycja_dokumentu_magazynowego p JOIN artykul a ON a.id_artykulu = p.id_artykulu"
               " WHERE p.id_dok_handlowego = d.id_dokumentu_handlowego AND a.rodzaj IN (%2))")
        .arg(cena, rodzaje);
}

// Unlike SumaPozycji, this has no COALESCE, so a document without rows for the given code yields
// NULL and not 0. warunek is pasted right after the code comparison, so it has to begin with " AND
// ". All three arguments enter the SQL text unescaped; the callers here pass literals.
QString Stawka(const QString& kolumna, const QString& kod, const QString& warunek = {})
{
    return QStringLiteral("(SELECT SUM(s.%1) FROM inter_dokh_vat_v s WHERE s.id_dokumentu_handlowego = "
                          "d.id_dokumentu_handlowego AND s.KOD_VAT = '%2'%3)")
        .arg(kolumna, kod, warunek);
}

// The split cuts at every semicolon, even one inside a quoted literal, so pass only scripts whose
// literals contain none. Blank pieces, such as whitespace after a final semicolon, are skipped.
void Wykonaj(qx::db::Connection& c, const QString& skrypt)
{
    for (const QString& s : skrypt.split(u';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            c.exec(s);
}

} // namespace

// The LEFT JOINs keep a document whose contractor, type or warehouse is missing. A document that
// names itself as its original gets no dor row, so oryg_sygnatura and wewnetrzny, both reached
// through dor, are NULL for it. COALESCE around trybrejestracji matters because NULL NOT IN (...)
// is not true and would drop the row.
QString SkryptWidokuDokumentow(Engine silnik)
{
    // A data_wplywu of 0 is turned into NULL, because Dzien would make it a day in 1800. The
    // four-argument arg call fills %1 to %4 in a single pass, in the order of the date columns
    // below.
    return QStringLiteral(
               "CREATE VIEW rv_v_dokumenty_handlowe AS SELECT d.id_dokumentu_handlowego AS id, d.id_firmy, "
               "d.id_magazynu, d.id_kontrahenta, d.id_typu, m.nazwa AS magazyn_nazwa, k.nazwa AS "
               "kontrahent_nazwa_krotka, k.nazwa_pelna AS kontrahent_nazwa, "
               "COALESCE(k.kod_pocztowy, '') || ' ' || COALESCE(k.miejscowosc, '') || ' ' || COALESCE(k.ulica_lokal, '')"
               " AS kontrahent_adres, k.nip AS kontrahent_nip, d.typ_dokumentu, t.sygnatura, t2.sygnatura AS "
               "oryg_sygnatura, t.nazwa AS nazwa_typu, CASE WHEN COALESCE(d.dok_korekty, 0) <> 0 THEN 1 ELSE 0 END AS "
               "korekta, d.numer, d.Forma_platnosci, d.rodzaj_plat, d.obliczanie_wg_cen, d.wartosc_netto, "
               "d.wartosc_brutto, d.uwagi, d.mp, CASE WHEN d.data_wplywu = 0 THEN NULL ELSE %1 END AS data_wplywu, "
               "%2 AS data_wystawienia, %3 AS data_sprzedazy, %4 AS data_platnosci, "
               "d.wartosc_brutto - d.wartosc_netto AS wartosc_vat, d.dok_zaksiegowany AS zaksiegowany, "
               "d.dok_zablokowany AS zablokowany, d.fiskalny_ok, d.trojstronny_ue, d.potwierdzony_ue, "
               "d.trybrejestracji AS tryb_rejestracji, dor.wewnetrzny "
               "FROM dokument_handlowy d "
               "LEFT JOIN dokument_handlowy dor ON dor.id_dokumentu_handlowego = d.id_dok_oryginalnego "
               "AND d.id_dok_oryginalnego <> d.id_dokumentu_handlowego "
               "LEFT JOIN kontrahent k ON k.id_kontrahenta = d.id_kontrahenta "
               "LEFT JOIN typ_dokumentu_handlowego t ON t.id_typu = d.id_typu "
               "LEFT JOIN typ_dokumentu_handlowego t2 ON t2.id_typu = dor.id_typu "
               "LEFT JOIN magazyn m ON m.id_magazynu = d.id_magazynu "
               "WHERE d.dok_handlowy = 1 AND COALESCE(d.trybrejestracji, 0) NOT IN (1, 2, 10)")
        .arg(Dzien(silnik, QStringLiteral("d.data_wplywu")), Dzien(silnik, QStringLiteral("d.data_wystawienia")),
             Dzien(silnik, QStringLiteral("d.data_sprzedazy")), Dzien(silnik, QStringLiteral("d.termin_plat")));
}

// The engine is ignored because no date is converted here. The filter is looser than in
// SkryptWidokuDokumentow: trybrejestracji is not tested, so this view can hold ids that the other
// one leaves out.
QString SkryptWidokuAgregatu(Engine)
{
    // Each list entry is one complete output column. The sums are correlated subqueries, so the
    // view has one row per document and needs no GROUP BY.
    QStringList k{QStringLiteral("d.id_dokumentu_handlowego AS id")};
    const QString towary = QStringLiteral("'Towar', 'Opakowanie', 'Materiał'");
    // Yields Handel_netto, Handel_brutto, Uslugi_netto and so on. An article whose rodzaj appears
    // in none of the three lists is counted in no column.
    for (const auto& [nazwa, rodzaje] : {std::pair{QStringLiteral("Handel"), towary},
                                         std::pair{QStringLiteral("Uslugi"), QStringLiteral("'Usługa'")},
                                         std::pair{QStringLiteral("Produkcja"), QStringLiteral("'Produkt'")}}) {
        k << SumaPozycji(QStringLiteral("cena_netto"), rodzaje) + QStringLiteral(" AS ") + nazwa + QStringLiteral("_netto");
        k << SumaPozycji(QStringLiteral("cena_brutto"), rodzaje) + QStringLiteral(" AS ") + nazwa
                 + QStringLiteral("_brutto");
    }
    // For these codes the column name is the code itself: '22' gives n22 and v22.
    for (const char* s : {"22", "12", "7", "3", "4", "8", "23"}) {
        const QString kod = QString::fromLatin1(s);
        k << Stawka(QStringLiteral("netto"), kod) + QStringLiteral(" AS n") + kod;
        k << Stawka(QStringLiteral("vat"), kod) + QStringLiteral(" AS v") + kod;
    }
    // These names do not follow the code, so they cannot join the loop above: code '6' feeds n5
    // and v5, while code '5' feeds n5n and v5n. Code '0' is split by dok_wal into n0 and n0E.
    k << Stawka(QStringLiteral("netto"), QStringLiteral("6")) + QStringLiteral(" AS n5")
      << Stawka(QStringLiteral("vat"), QStringLiteral("6")) + QStringLiteral(" AS v5")
      << Stawka(QStringLiteral("netto"), QStringLiteral("5")) + QStringLiteral(" AS n5n")
      << Stawka(QStringLiteral("vat"), QStringLiteral("5")) + QStringLiteral(" AS v5n")
      << Stawka(QStringLiteral("netto"), QStringLiteral("0"), QStringLiteral(" AND d.dok_wal = 0"))
             + QStringLiteral(" AS n0")
      << Stawka(QStringLiteral("netto"), QStringLiteral("0"), QStringLiteral(" AND d.dok_wal = 1"))
             + QStringLiteral(" AS n0E")
      << Stawka(QStringLiteral("netto"), QStringLiteral("ZW")) + QStringLiteral(" AS nZW")
      << Stawka(QStringLiteral("netto"), QStringLiteral("NP")) + QStringLiteral(" AS nNP")
      << Stawka(QStringLiteral("netto"), QStringLiteral("--")) + QStringLiteral(" AS nDK")
      << QStringLiteral("1 AS wersja") << QStringLiteral("d.marzowy") << QStringLiteral("d.wewnetrzny")
      << QStringLiteral("(SELECT SUM(w.wartosc_zakupu_Brutto) FROM wartosc_zakupu_dokumentu_handlowego w"
                        " WHERE w.id_dokumentu_handlowego = d.id_dokumentu_handlowego) AS BruttoZakupu")
      << QStringLiteral("CASE WHEN d.marzowy = 1 THEN (SELECT COALESCE(SUM(COALESCE(b.wartosc_brutto, 0)), 0)"
                        " FROM b1_pozycja b WHERE b.ID_DOK_HANDLOWEGO = d.id_dokumentu_handlowego) ELSE 0 END"
                        " AS BruttoSprzedazy");
    return QStringLiteral("CREATE VIEW rv_v_dokumenty_handlowe_agreg AS SELECT ") + k.join(QStringLiteral(", "))
           + QStringLiteral(" FROM dokument_handlowy d WHERE d.dok_handlowy = 1");
}

// A view that does not exist has no columns and so also gives false, which lets UaktualnijWidoki
// treat a missing view and an outdated one alike. Only the column name is compared without regard
// to case; widok must be spelled as stored.
bool WidokMaKolumne(qx::db::Connection& c, const QString& widok, const QString& kolumna)
{
    const QVariantMap nazwy{{QStringLiteral("widok"), widok}, {QStringLiteral("kolumna"), kolumna.toLower()}};
    const QString sql =
        c.engine() == Engine::PostgreSQL
            ? QStringLiteral("select 1 from information_schema.columns where table_schema = current_schema() "
                             "and table_name = :widok and lower(column_name) = :kolumna")
            : QStringLiteral("select 1 from pragma_table_info(:widok) where lower(name) = :kolumna");
    return !c.exec(sql, qx::db::Params(nazwy)).eof();
}

bool SaDokumentyHandlowe(qx::db::Connection& c)
{
    // Only the current schema counts on PostgreSQL, so a table of the same name in another schema
    // is not found.
    const QString sql = c.engine() == Engine::PostgreSQL
                            ? QStringLiteral("select 1 from information_schema.tables where table_schema = "
                                             "current_schema() and table_name = :tabela")
                            : QStringLiteral("select 1 from sqlite_master where type = 'table' and lower(name) = :tabela");
    return !c.exec(sql, qx::db::Params(QVariantMap{{QStringLiteral("tabela"), QStringLiteral("dokument_handlowy")}}))
                .eof();
}

// A marker column serves as the version of each view. Changing a view's text alone never reaches a
// database that already has the marker; the column tested here has to change as well.
void UaktualnijWidoki(qx::db::Connection& c)
{
    const QString dokumenty = QStringLiteral("rv_v_dokumenty_handlowe");
    const QString agregat = QStringLiteral("rv_v_dokumenty_handlowe_agreg");
    // An outdated documents view causes both views to be rebuilt, so the separate aggregate test
    // below is not needed on this path.
    if (!WidokMaKolumne(c, dokumenty, QStringLiteral("tryb_rejestracji"))) {
        Wykonaj(c, QStringLiteral("DROP VIEW IF EXISTS rv_v_dokumenty_handlowe;"
                                  "DROP VIEW IF EXISTS rv_v_dokumenty_handlowe_agreg"));
        c.exec(SkryptWidokuDokumentow(c.engine()));
        c.exec(SkryptWidokuAgregatu(c.engine()));
        return;
    }
    // Reached only when the documents view is current. The DROP must come first, since CREATE VIEW
    // fails on an existing name.
    if (!WidokMaKolumne(c, agregat, QStringLiteral("wewnetrzny"))) {
        c.exec(QStringLiteral("DROP VIEW IF EXISTS rv_v_dokumenty_handlowe_agreg"));
        c.exec(SkryptWidokuAgregatu(c.engine()));
    }
}

QString PrzyrostekPodpisu(const QString& bazaVerta, const QString& wlasnaBaza)
{
    // The comparison is exact, so names differing only in case count as two databases.
    return bazaVerta != wlasnaBaza ? QStringLiteral(" - baza danych : ") + bazaVerta
                                   : QStringLiteral(" - wspólna baza danych");
}

// Returns a bare condition on columns of rv_v_dokumenty_handlowe, without WHERE or AND. An empty
// string means no restriction, and callers must leave it out when joining conditions.
QString WarunekDokumentow(int komponent, int wartosc)
{
    const QString n = QString::number(wartosc);
    switch (komponent) {
    // -1 selects all warehouses, while 7 gives id_magazynu=7.
    case 503:
        return wartosc == -1 ? QString() : QStringLiteral("id_magazynu=") + n;
    case 504:
        return QStringLiteral("korekta=") + n;
    // Any value other than 1 selects the second pair.
    case 505:
        return QStringLiteral("typ_dokumentu in ") + (wartosc == 1 ? QStringLiteral("('s','ks')")
                                                                    : QStringLiteral("('z','kz')"));
    case 506:
        return QStringLiteral("id_typu = ") + n;
    // A NULL flag counts as 0 here, as it does for fiskalny_ok below.
    case 507:
        return QStringLiteral("COALESCE(zaksiegowany,0) = ") + n;
    case 5011:
        return wartosc == 1 ? QStringLiteral("COALESCE(fiskalny_ok,0)=1") : QStringLiteral("COALESCE(fiskalny_ok,0)=0");
    default:
        return {};
    }
}

} // namespace qx::exchange
