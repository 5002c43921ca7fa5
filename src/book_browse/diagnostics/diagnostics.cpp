// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/diagnostics/diagnostics.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "core/common/formatter.h"
#include "schema/schema.h"
#include <QDateTime>
#include <vector>

namespace qx::book_browse {

namespace {

// Runs numbered consistency checks on the books and prepares their findings for print.
// WywolanieSprawdzenia turns a check's number into an exec text, and the procedure named there is
// a C++ function that registerDiagnosticsProcedures has to register beforehand. Confirmations
// written by ZapiszPotwierdzenia feed back into check 4, which leaves confirmed entries out.
// LinieWydrukuKontroli lays rows out as fixed-width text.
int firmaArgumentu(const QVariantList& args)
{
    bool ok = false;
    // value(0) on an empty list gives an invalid variant, so a missing argument ends with ok false
    // instead of an out-of-range access.
    const int firma = args.value(0).toInt(&ok);
    if (args.size() != 1 || !ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura kontroli oczekuje identyfikatora firmy."));
    return firma;
}

// Accepts the time as a date-time or as text. Text is cut to 19 characters, which drops fractions:
// "2024-03-05 10:15:30.123" becomes "2024-03-05 10:15:30". A space and a T are both accepted
// before the hour; other text gives an invalid time.
QDateTime czasHistorii(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    QDateTime t = QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    return t;
}

// Deletions ordered by user, owner and time; a run of at least five within
// one minute marks every row of it.
qx::db::Result RV_ListaSeryjnychUsuniecZapisow(qx::db::Connection& c, const QVariantList&)
{
    // The scan below needs this order: rows of one group adjacent and their times ascending.
    // COALESCE puts a missing owner into group 0 in the sort and in the key alike.
    qx::db::Result r = c.exec(QStringLiteral(
        "select ID, NazwaWlasciciela, Dotyczy, NrDokumentu, DataModyfikacji, IDUzytkownika, "
        "COALESCE(TypWlasciciela, 0), COALESCE(IDWlasciciela, 0) from RV_V_HISTORIA where TypOperacji = -1 "
        "order by IDUzytkownika, COALESCE(TypWlasciciela, 0), COALESCE(IDWlasciciela, 0), DataModyfikacji, ID"));
    struct Wiersz {
        QVariantList dane;
        QDateTime czas;
        QString grupa;
        bool seria = false;
    };
    std::vector<Wiersz> w;
    for (; !r.eof(); r.next()) {
        const QDateTime czas = czasHistorii(r.value(4));
        // The first part holds the five output columns in the order of the names given to
        // fromRows. The slashes in the group key keep 1/23 and 12/3 apart.
        w.push_back({{r.value(0), r.value(1), r.value(2), r.value(3), czas.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                     czas,
                     r.value(5).toString() + u'/' + r.value(6).toString() + u'/' + r.value(7).toString()});
    }
    std::size_t od = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Moves the window's start forward until it shares row i's group and lies within the time
        // limit. It stops at i at the latest, where the group is equal and the difference is 0.
        while (w[od].grupa != w[i].grupa || w[od].czas.secsTo(w[i].czas) > SekundySerii)
            ++od;
        // With a limit of five rows in 60 seconds, deletions at 0, 10, 20, 30 and 40 s mark rows 0
        // to 4. One at 70 s moves the start to the row at 10 s, exactly 60 s away, so rows 1 to 5
        // count and the sixth is marked too.
        if (i - od + 1 >= std::size_t(UsunieciaSerii))
            for (std::size_t k = od; k <= i; ++k)
                w[k].seria = true;
    }
    // Rows are collected after the scan, because a row may be marked only when a later one
    // completes its run.
    std::vector<QVariantList> wiersze;
    for (const Wiersz& x : w)
        if (x.seria)
            wiersze.push_back(x.dane);
    return qx::db::Result::fromRows({QStringLiteral("ID"), QStringLiteral("NazwaWlasciciela"), QStringLiteral("Dotyczy"),
                                     QStringLiteral("NrDokumentu"), QStringLiteral("DataCzasModyfikacji")},
                                    std::move(wiersze));
}

// Lists internal documents that have no items. The argument is ignored, and the left join keeps a
// document whose firm is not found, with an empty name.
qx::db::Result RV_PrzywracaniaPozycjiDWAAmortyzacji(qx::db::Connection& c, const QVariantList&)
{
    return c.exec(QStringLiteral(
        "select d.ID AS ID, f.NAZWA_PELNA AS Nazwa_Pelna, d.NUMER AS Numer, d.DATA AS Data "
        "from RV_DOWOD_WEWNETRZNY d left join FIRMA f on f.ID_FIRMY = d.ID_FIRMY "
        "where not exists (select 1 from RV_POZYCJA_DOWODU_WEWNETRZNEGO p where p.ID_DOWODU_WEWNETRZNEGO = d.ID) "
        "order by f.NAZWA_PELNA, d.DATA, d.ID"));
}

qx::db::Result RV_ListaBlednychRozrachunkowWNT(qx::db::Connection& c, const QVariantList& args)
{
    // The paid amount is derived as value minus remainder: 1230 with 230 remaining gives 1000.
    // Nulls count as 0.
    return c.exec(QStringLiteral(
                      "select ID, DATA_ZAPISU AS Data_Zapisu, 'Zakup WNT' AS TYP_VAT_TXT, NR_DOKUMENTU, "
                      "COALESCE(WARTOSC, 0) AS WARTOSC, COALESCE(WARTOSC_NETTO, 0) AS WARTOSC_NETTO, "
                      "COALESCE(POZOSTALO, 0) AS POZOSTALO, COALESCE(WARTOSC, 0) - COALESCE(POZOSTALO, 0) AS ZAPLACONO "
                      "from RV_ZAPIS where ID_FIRMY = ? and TYP_VAT = 5 and RODZAJKWOTYROZRACH = 1 "
                      "order by DATA_ZAPISU, ID"),
                  qx::db::Params(QVariantList{firmaArgumentu(args)}));
}

qx::db::Result RV_ListaZmodyfikowanychImportem(qx::db::Connection& c, const QVariantList& args)
{
    // The pair 8 and 4 must match what ZapiszPotwierdzenia writes, or confirmed entries would stay
    // on the list.
    return c.exec(QStringLiteral(
                      "select z.ID AS ID, z.DATA_ZAPISU AS Data_Zapisu, z.NR_DOKUMENTU AS NR_DOKUMENTU, "
                      "COALESCE(z.WARTOSC_NETTO, 0) AS WARTOSC_NETTO "
                      "from RV_ZAPIS_ZMIENIONY_IMPORTEM i join RV_ZAPIS z on z.ID = i.ID_ZAPISU "
                      "where z.ID_FIRMY = ? and not exists (select 1 from RV_POTWIERDZ_POPRAWN p "
                      "where p.IDTypuObiektu = 8 and p.IDTypuBledu = 4 and p.IDObiektu = z.ID) "
                      "order by z.DATA_ZAPISU, z.ID"),
                  qx::db::Params(QVariantList{firmaArgumentu(args)}));
}

qx::db::Result RV_ListaSTC212WRejestrzeSprzedazy(qx::db::Connection& c, const QVariantList& args)
{
    // The inner join leaves out entries that have no matching VAT register.
    return c.exec(QStringLiteral(
                      "select z.ID AS ID, z.NR_DOKUMENTU AS Nr_Dokumentu, z.KONTRAHENT_NAZWA AS Kontrahent_Nazwa, "
                      "z.DATA_ZAPISU AS DATA_ZAPISU, r.NAZWA AS Nazwa, COALESCE(z.WARTOSC_NETTO, 0) AS WARTOSC_NETTO "
                      "from RV_ZAPIS z join RV_REJESTR_VAT r on r.ID = z.ID_REJESTRU_VAT "
                      "where z.ID_FIRMY = ? and z.KIERUNEK = 1 and z.TYP_VAT = 7 "
                      "order by z.DATA_ZAPISU, z.ID"),
                  qx::db::Params(QVariantList{firmaArgumentu(args)}));
}

} // namespace

// Checks 3 to 5 get the firm's number appended, while 1 and 2 cover all firms. An unknown number
// gives a null string.
QString WywolanieSprawdzenia(int numer, int idFirmy)
{
    const QString firma = QString::number(idFirmy);
    switch (numer) {
    case 1: return QStringLiteral(" exec RV_ListaSeryjnychUsuniecZapisow ");
    case 2: return QStringLiteral("exec RV_PrzywracaniaPozycjiDWAAmortyzacji 0");
    case 3: return QStringLiteral(" exec RV_ListaBlednychRozrachunkowWNT ") + firma;
    case 4: return QStringLiteral(" exec RV_ListaZmodyfikowanychImportem ") + firma;
    case 5: return QStringLiteral(" exec RV_ListaSTC212WRejestrzeSprzedazy ") + firma;
    default: return {};
    }
}

QString ListaPotwierdzen(const QList<qint64>& identyfikatory)
{
    // The leading 0 keeps the SQL list valid when there are no identifiers: an empty list gives
    // (0), and 5 and 9 give (0,5,9).
    QString s = QStringLiteral("(0");
    for (const qint64 id : identyfikatory)
        s += u',' + QString::number(id);
    return s + u')';
}

void ZapiszPotwierdzenia(qx::db::Connection& c, const QList<qint64>& identyfikatory)
{
    // Whole numbers only reach the text.
    const QString lista = ListaPotwierdzen(identyfikatory);
    // Both statements share a transaction, and the commit is reached only if neither throws.
    qx::db::Transaction t(c);
    // Old confirmations go first, so confirming an entry again does not add a second row.
    c.exec(QStringLiteral("delete from RV_POTWIERDZ_POPRAWN where IDTypuObiektu = 8 and IDTypuBledu = 4 and "
                          "IDObiektu in ")
           + lista);
    // Selecting from RV_ZAPIS means an identifier without an entry adds nothing, and one listed
    // twice adds a single row.
    c.exec(QStringLiteral("insert into RV_POTWIERDZ_POPRAWN (IDTypuObiektu, IDTypuBledu, IDObiektu, Flaga) "
                          "select 8, 4, ID, 1 from RV_ZAPIS where ID in ")
           + lista);
    t.commit();
}

QStringList LinieWydrukuKontroli(const QString& tytul, const QString& firma, const QDate& dzien,
                                 const QList<KolumnaWydrukuKontroli>& kolumny, int szerokosc,
                                 const QList<QStringList>& wiersze)
{
    QStringList l;
    const QString rama(szerokosc, u'=');
    l << rama << tytul;
    // Only a null name drops this line; an empty but non-null one still prints the label.
    if (!firma.isNull())
        l << QStringLiteral("Firma :") + firma;
    l << QStringLiteral("Na dzień    :\t") + FormatujDate(dzien, u"dd MMMM yyyy") << rama << QString();
    // Pads to n characters but does not cut, so longer text pushes the rest of the line to the
    // right. With n = 4, "AB" gets two spaces after it, or before it when aligned right.
    const auto komorka = [](const QString& t, int n, bool doPrawej) {
        return doPrawej ? t.rightJustified(n, u' ') : t.leftJustified(n, u' ');
    };
    QString naglowki;
    for (const KolumnaWydrukuKontroli& k : kolumny)
        naglowki += komorka(k.Naglowek, k.Znaki, k.NaglowekDoPrawej);
    l << naglowki << QString(szerokosc, u'-');
    for (const QStringList& w : wiersze) {
        QString linia;
        // The columns drive the loop: a row with too few values gets blank cells, and surplus
        // values are not printed.
        for (int i = 0; i < kolumny.size(); ++i)
            linia += komorka(w.value(i), kolumny[i].Znaki, kolumny[i].WartosciDoPrawej);
        l << linia;
    }
    return l;
}

QString TytulWydrukuKontroli(int numer)
{
    switch (numer) {
    case 1: return QStringLiteral("Zestawienie prawdopodobnie nieprawidłowych operacji usunięcia dokumentów ");
    case 2: return QStringLiteral("Zestawienie dowodów wewnętrznych nie posiadających pozycji ");
    case 3: return QStringLiteral("Zestawienie rozliczeń dokumentów w kwotach brutto zamiast netto");
    case 4:
    case 5: return QStringLiteral("Zestawienie dokumentów koniecznych do zweryfikowania");
    default: return {};
    }
}

void registerDiagnosticsProcedures()
{
    // These names must match those in WywolanieSprawdzenia, since the name is the link between the
    // exec text and the function.
    auto& p = qx::db::ProcedureRegistry::instance();
    p.add(QStringLiteral("RV_ListaSeryjnychUsuniecZapisow"), RV_ListaSeryjnychUsuniecZapisow);
    p.add(QStringLiteral("RV_PrzywracaniaPozycjiDWAAmortyzacji"), RV_PrzywracaniaPozycjiDWAAmortyzacji);
    p.add(QStringLiteral("RV_ListaBlednychRozrachunkowWNT"), RV_ListaBlednychRozrachunkowWNT);
    p.add(QStringLiteral("RV_ListaZmodyfikowanychImportem"), RV_ListaZmodyfikowanychImportem);
    p.add(QStringLiteral("RV_ListaSTC212WRejestrzeSprzedazy"), RV_ListaSTC212WRejestrzeSprzedazy);
}

} // namespace qx::book_browse
