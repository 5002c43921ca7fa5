// SPDX-License-Identifier: GPL-3.0-or-later
// The properties of a declaration: its data and period, its payment, the
// amounts of its form from RV_D_PRZEGLADARKA, its attachments and the state
// of its electronic version; and the function RV_DataString it reads with.
#include "core/common/formatter.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include "search/object_properties.h"
#include "property_rows.h"
#include <mutex>

namespace qx::search {
namespace {

using R = TRodzajWartosci;

// A correction stores the id of the declaration it corrects as text in one of its form fields.
// This reads the id, looks that declaration up and describes it; an empty string means that there
// is no such field, no number in it or no such declaration.
QString doCzegoKorekta(qx::db::Connection& c, qint64 id)
{
    // The field is matched by its prefix, and only the first match in ID order is used.
    const qx::db::Result pole = ZapytanieWlasciwosci(
        c, QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ? AND ID_POLA LIKE ? ORDER BY ID"),
        {id, QStringLiteral("UEKdoUE%")});
    // ok starts as false and is set only by the conversion, so one test below covers both the
    // missing row and a value that is not a number.
    bool ok = false;
    const qint64 korygowana = pole.eof() ? 0 : pole.value(0).toString().trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    // The query relies on the SQL function RV_DataString, so registerPropertySchemaSteps must have
    // done its work for this database first. The left join keeps the corrected declaration even
    // when its template is gone; the type name is then empty.
    const qx::db::Result k = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT w.NAZWA_TYPU, RV_DataString(d.DATA, ?), d.ID FROM RV_DEKLARACJA d "
                       "LEFT JOIN RV_WZORZEC_DEKLARACJI w ON w.ID = d.ID_WZORCA WHERE d.ID = ?"),
        {QStringLiteral("."), korygowana});
    if (k.eof())
        return {};
    // For declaration 17 dated 5 March 2024 the text is the type name followed by " z
    // dn.05.03.2024 [17]".
    return k.value(0).toString() + QStringLiteral(" z dn.") + k.value(1).toString() + QStringLiteral(" [")
           + k.value(2).toString() + u']';
}

// The query passed in must take one id and return the surname and the first name, in that order. A
// missing person gives a null QVariant, which PokazDeklaracje relies on to leave out the employee
// row.
QVariant nazwisko(qx::db::Connection& c, const QString& sql, qint64 id)
{
    const qx::db::Result r = ZapytanieWlasciwosci(c, sql, {id});
    if (r.eof())
        return {};
    return r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed();
}

// The start comes from MIESIAC_ROK and the end from DATA_DO; an end that is not stored is worked
// out from the start.
void okres(TDrzewoWlasciwosci& d, const qx::db::Result& r, TElementWlasciwosci* rodzic)
{
    TElementWlasciwosci* k = d.DodajKategorie(rodzic, QStringLiteral("Okres deklaracji"), 12);
    const QDate od = DataWlasciwosci(r.value(QStringLiteral("MIESIAC_ROK")));
    // 31 December 1899 is treated as "no date", just like an invalid one, and is replaced by a
    // text instead of being shown as a real day.
    d.DodajWierszTekstu(k, QStringLiteral("Od dnia"), 0,
                        !od.isValid() || od == QDate(1899, 12, 31) ? QStringLiteral("Brak informacji") : FormatujDate(od));
    // Without an end date the period is taken to be the month of the start: a start of 1 February
    // 2024 gives 29 February 2024. daysInMonth takes care of leap years.
    QDate doDnia = DataWlasciwosci(r.value(QStringLiteral("DATA_DO")));
    if (!doDnia.isValid() && od.isValid())
        doDnia = QDate(od.year(), od.month(), od.daysInMonth());
    d.DodajWierszTekstu(k, QStringLiteral("Do dnia"), 0, FormatujDate(doDnia));
}

// Lists each attached form once, with the number of its copies, and puts the total on the
// category.
void zalaczniki(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id)
{
    // Rows with a NULL in POLE_ODNOSNIKA are left out together with '000', because in SQL a
    // comparison with NULL is not true.
    qx::db::Result r = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT WARTOSC, COUNT(*) AS ILOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ? "
                       "AND ID_POLA = 'Formularz' AND POLE_ODNOSNIKA <> '000' "
                       "GROUP BY WARTOSC ORDER BY WARTOSC"),
        {id});
    if (r.eof())
        return;
    TElementWlasciwosci* k = d.DodajKategorieGlowna(QStringLiteral("Załączniki"));
    qint64 suma = 0;
    for (; !r.eof(); r.next()) {
        d.DodajWierszTekstu(k, r.value(0).toString(), 0, r.value(1).toString());
        suma += r.value(1).toLongLong();
    }
    // The sum of copies, not the number of rows: two copies of one form and one of another give 3.
    k->Wartosc = QString::number(suma);
}

// The rows follow the stages of sending. Data on acceptance needs a UID, and data on the UPO also
// needs a stored UPO, so each early return ends the list at the stage reached.
void eDeklaracja(TDrzewoWlasciwosci& d, const qx::db::Result& r)
{
    TElementWlasciwosci* k = d.DodajKategorieGlowna(QStringLiteral("E-deklaracja"));
    // The bit of value 2 says that the structure was verified, and the bit of value 4 by whom.
    // Thus 2 shows "lokalna", 6 shows "przez serwer MF", and 4 alone adds no row.
    const int flagi = r.value(QStringLiteral("FLAGI")).toInt();
    if (flagi & 2)
        d.DodajWierszTekstu(k, QStringLiteral("Weryfikacja struktury"), 0,
                            flagi & 4 ? QStringLiteral("przez serwer MF") : QStringLiteral("lokalna"));
    d.DodajWiersz(k, r, QStringLiteral("E_DEKLARACJA"), R::Tekst, QStringLiteral("E-deklaracja"));
    d.DodajWiersz(k, r, QStringLiteral("DATAWYSLANIA"), R::Tekst, QStringLiteral("Wysłano dn."),
                  QStringLiteral("nie wysłano"));
    // Only "T" marks the test server; every other value, an empty one included, is shown as the
    // ministry's.
    d.DodajWierszTekstu(k, QStringLiteral("Serwer docelowy"), 0,
                        r.value(QStringLiteral("SERWER_ED")).toString().trimmed() == u"T"
                            ? QStringLiteral("testowy")
                            : QStringLiteral("Ministerstwa Finansów"));
    d.DodajWiersz(k, r, QStringLiteral("STATUS"), R::Tekst, QStringLiteral("Status"));
    d.DodajWiersz(k, r, QStringLiteral("STATUS_KOD"), R::Tekst, QStringLiteral("Kod statusu"));
    if (r.value(QStringLiteral("UID")).toString().trimmed().isEmpty())
        return;
    d.DodajWiersz(k, r, QStringLiteral("UID"), R::Tekst, QStringLiteral("UID"), QStringLiteral("BRAK"));
    DodajWiersze(d, k, r,
                 {{"DATAPRZYJECIA", R::Tekst, "Data przyjęcia deklaracji"},
                  {"GODZINAPRZYJECIA", R::Tekst, "Godzina przyjęcia deklaracji"},
                  {"PRZYJETO", R::Tekst, "Deklaracja przyjęta "}});
    if (r.value(QStringLiteral("UPO")).isNull())
        return;
    d.DodajWiersz(k, r, QStringLiteral("UPO"), R::Tekst, QStringLiteral("UPO "));
    d.DodajWiersz(k, r, QStringLiteral("DATAWYSTAWIENIA"), R::Czesc, QStringLiteral("Dzień wystawienia "), {}, 10, 1);
    d.DodajWiersz(k, r, QStringLiteral("GODZINAWYSTAWIENIA"), R::Tekst, QStringLiteral("Godzina wystawienia "));
}

// The C++ side of RV_DataString. Its result for a date must agree with the Postgres definition
// registered below, so a change of format belongs in both places. A NULL date gives NULL, as
// STRICT does there.
QVariant dataString(const QVariantList& a)
{
    if (a.value(0).isNull())
        return {};
    return DataString(DataWlasciwosci(a.value(0)), a.value(1).toString());
}

} // namespace

// Loads the declaration, resolves its owner, employee and corrected declaration into extra
// columns, then adds the sections in display order. The parent applies to the main category only;
// attachments and the electronic version get main categories of their own.
void PokazDeklaracje(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic)
{
    // All of the declaration's columns are taken because okres and eDeklaracja read theirs by name
    // from this same row. The left joins let a declaration without a signer or template still be
    // shown.
    qx::db::Result q = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT d.*, w.NAZWA_TYPU, w.TYP, w.UDZIALOWIECPROGRAMFIRMA, u.NAZWA AS PODPISUJACY "
                       "FROM RV_DEKLARACJA d LEFT JOIN RV_UZYTKOWNIK u ON u.ID = d.ID_PODPISUJACEGO "
                       "LEFT JOIN RV_WZORZEC_DEKLARACJI w ON w.ID = d.ID_WZORCA WHERE d.ID = ?"),
        {id});
    if (q.eof())
        return;
    const int typ = q.value(QStringLiteral("TYP")).toInt();
    // The template decides whose declaration it is, and so what ID_UDZIALOWCA refers to: with -1
    // it is an id in RV_UDZIALOWIEC, otherwise an id in FIRMA. Looking it up in the wrong table
    // could show an unrelated name.
    const bool udzialowca = q.value(QStringLiteral("UDZIALOWIECPROGRAMFIRMA")).toInt() == -1;
    const qint64 wlasciciel = q.value(QStringLiteral("ID_UDZIALOWCA")).toLongLong();
    const qint64 pracownik = q.value(QStringLiteral("ID_PRACOWNIKA")).toLongLong();
    // PRACOWNIK stays null when no employee is set, and no query is run for it; the row further
    // down depends on that null.
    const qx::db::Result r = WierszZDodatkami(
        q,
        {{QStringLiteral("PRACOWNIK"),
          pracownik == 0 ? QVariant()
                         : nazwisko(c, QStringLiteral("SELECT NAZWISKO, IMIE_1 FROM PRACOWNIK WHERE ID_PRACOWNIKA = ?"),
                                    pracownik)},
         {QStringLiteral("Typ_Wlasciciela"), udzialowca ? QStringLiteral("Udziałowca") : QStringLiteral("Firmy")},
         {QStringLiteral("WLASCICIEL"),
          udzialowca ? nazwisko(c, QStringLiteral("SELECT NAZWISKO, IMIE_1 FROM RV_UDZIALOWIEC WHERE ID = ?"), wlasciciel)
                     : ZapytanieWlasciwosci(c, QStringLiteral("SELECT NAZWA_PELNA FROM FIRMA WHERE ID_FIRMY = ?"),
                                            {wlasciciel})
                           .value(0)},
         {QStringLiteral("DO_CZEGO_KOREKTA"), typ == 13 || typ == 10 ? doCzegoKorekta(c, id) : QString()}});

    TElementWlasciwosci* g = d.DodajKategorie(rodzic, QStringLiteral("Deklaracja/formularz [%1]").arg(id), 0);
    DodajWiersze(d, g, r,
                 {{"NAZWA_TYPU", R::Tekst, "Typ deklaracji"},
                  {"Typ_Wlasciciela", R::Tekst, "Deklaracja dotyczy"},
                  {"WLASCICIEL", R::Tekst, " "},
                  {"KOMENTARZ", R::Tekst, "Komentarz"}});
    // The rows of the main category are added in separate calls so that this optional one lands
    // between the comment and the flags.
    if (typ == 13)
        d.DodajWiersz(g, r, QStringLiteral("DO_CZEGO_KOREKTA"), R::Tekst, QStringLiteral("Korygująca do"));
    DodajWiersze(d, g, r, {{"WLASCIWA", R::TakNie, "Właściwa (ostateczna)"}, {"LICZONA", R::TakNie, "Automatycznie liczona"}});
    if (!r.value(QStringLiteral("PRACOWNIK")).isNull())
        d.DodajWiersz(g, r, QStringLiteral("PRACOWNIK"), R::Tekst, QStringLiteral("Pracownik"));
    g->Rozwiniety = true;
    okres(d, r, g);
    // The payment is nested in the declaration's category; a declaration without one skips the
    // step, and the lookup with it.
    if (!r.value(QStringLiteral("ID_DOKUMENTU_FINANSOWEGO")).isNull())
        PokazDokumentFinansowy(d, c, r.value(QStringLiteral("ID_DOKUMENTU_FINANSOWEGO")).toLongLong(), g);
    // The template type goes along because it selects which amounts are listed for this form.
    PokazSzczegolyDeklaracji(d, c, id, typ, g);
    zalaczniki(d, c, id);
    // A status code of 0 or NULL means that there is no electronic version to describe, so neither
    // the section nor the action that shows its XML is offered.
    if (r.value(QStringLiteral("STATUS_KOD")).toInt() != 0) {
        eDeklaracja(d, r);
        d.DodajCzasownik(QStringLiteral("Pokaż e-deklarację w postaci XML"), CzasownikXMLEDeklaracji);
    }
}

// One row of RV_D_PRZEGLADARKA holds the amounts for all kinds of form, and the template type
// picks the columns that make sense for this one. Types that share a set of amounts share a case.
void PokazSzczegolyDeklaracji(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, int typWzorca,
                              TElementWlasciwosci* rodzic)
{
    // The category is created before it is known whether there is anything to put in it, so both
    // empty outcomes below hide it instead of removing it.
    TElementWlasciwosci* k = d.DodajKategorie(rodzic, QStringLiteral("Szczegóły deklaracji"), 20);
    const qx::db::Result r =
        ZapytanieWlasciwosci(c, QStringLiteral("SELECT * FROM RV_D_PRZEGLADARKA WHERE ID = ?"), {id});
    if (r.eof()) {
        k->Ukryty = true;
        return;
    }
    // A new form type needs a case here; until then it falls to the default, adds no rows and its
    // category is hidden.
    switch (typWzorca) {
    case 1:
    case 9:
    case 23:
    case 24:
        DodajWiersze(d, k, r,
                     {{"Przychod", R::Kwota, "Przychód"},
                      {"ZusSpoleczne", R::Kwota, "Ubezp. społ."},
                      {"Koszty", R::Kwota, "Koszty"},
                      {"Dochod", R::Kwota, "Dochód"},
                      {"Strata", R::Kwota, "Strata"},
                      {"PodstawaOpodatkowania", R::Kwota, "Podst. opod."},
                      {"PodatekNalezny", R::Kwota, "Podatek należny"},
                      {"SumaZaliczekNaleznych", R::Kwota, "Zaliczki należne"},
                      {"SumaZaliczekWplaconych", R::Kwota, "Zaliczki wpłacone"},
                      {"Nadplata", R::Kwota, "Nadpłata"},
                      {"DoZaplaty", R::Kwota, "Do zapłaty"}});
        break;
    case 3:
        DodajWiersze(d, k, r,
                     {{"PodstawaOpodatkowania", R::Kwota, "Podstawa opodatk."},
                      {"PodatekNalezny", R::Kwota, "Podatek należny"},
                      {"NadwyzkaZPoprzedniej", R::Kwota, "Nadwyżka z poprz."},
                      {"VATNabyciaST", R::Kwota, "VAT od nabycia ŚT"},
                      {"VATNabyciaPozostale", R::Kwota, "VAT pozostałe zakupy"},
                      {"VATDoOdliczenia", R::Kwota, "VAT do odliczenia"},
                      {"VATDoPrzeniesienia", R::Kwota, "Do przeniesienia"},
                      {"NadwyzkaNaliczonegoNadNaleznym", R::Kwota, "Nadwyżka naliczonego"},
                      {"DoZaplaty", R::Kwota, "Do zapłaty"}});
        break;
    case 4:
        DodajWiersze(d, k, r,
                     {{"PodatekStosunekPracy", R::Kwota, "Zal. ze stos. pracy"},
                      {"PodatekUmowyZlecenia", R::Kwota, "Zal.z umów cyw.-praw."},
                      {"PodatekUmowyZrycz", R::Kwota, "Zal.z umów zrycz."},
                      {"PodatekArt32", R::Kwota, "Zal.z art.32 ust.2"},
                      {"PodatekArt32Pobranie", R::Kwota, "Kwota w zw. z ogr. z art.32 ust.2"},
                      {"PodatekRozliczenieRoku", R::Kwota, "Kwota z rozl. za ub. rok"},
                      {"PodatekZaliczenieNadplaty", R::Kwota, "Kwota z nadpł. za ub. rok"},
                      {"PodatekZwrotNadplaty", R::Kwota, "Zwrot nadpł. za ub. rok"},
                      {"PodatekPFRON", R::Kwota, "Świadczenia FP i FGŚP"},
                      {"PodatekDoUS", R::Kwota, "Wpłata do US"},
                      {"PodatekTerminoweWplacanie", R::Kwota, "Kwota z tyt. termin. wpłat pod. doch."}});
        break;
    case 22: {
        // The total revenue row becomes the parent of the amounts by rate, while the remaining
        // amounts return to the category itself.
        TElementWlasciwosci* p = d.DodajWiersz(k, r, QStringLiteral("Przychod"), R::Kwota, QStringLiteral("Przychód"));
        DodajWiersze(d, p, r,
                     {{"Przychod30", R::Kwota, " w stawce  3.0%"},
                      {"Przychod55", R::Kwota, " w stawce  5.5%"},
                      {"Przychod85", R::Kwota, " w stawce  8.5%"},
                      {"Przychod10", R::Kwota, " w stawce 10.0%"},
                      {"Przychod17", R::Kwota, " w stawce 17.0%"},
                      {"Przychod20", R::Kwota, " w stawce 20.0%"}});
        DodajWiersze(d, k, r,
                     {{"ZusSpoleczne", R::Kwota, "Ubezp. społ."},
                      {"ZUSZdrowotne", R::Kwota, "Ubezp. zdrow."},
                      {"PodstawaOpodatkowania", R::Kwota, "Podst. opod."},
                      {"PodatekNalezny", R::Kwota, "Podatek należny"},
                      {"SumaZaliczekWplaconych", R::Kwota, "Zaliczki wpłacone"},
                      {"Nadplata", R::Kwota, "Nadpłata"},
                      {"DoZaplaty", R::Kwota, "Do zapłaty"}});
        break;
    }
    default: break;
    }
    // A form without amounts of its kind shows no empty category.
    if (k->Dzieci.empty())
        k->Ukryty = true;
}

// Registers the function for queries and adds the schema step that creates it in a Postgres
// database. It has to run before doCzegoKorekta is used.
void registerPropertySchemaSteps()
{
    // Repeated calls, also from several threads, register the function and the step only once.
    static std::once_flag once;
    std::call_once(once, [] {
        // The name and the count of two arguments must match both the SQL text and the way
        // doCzegoKorekta calls it. For 5 March 2024 and "." the Postgres body gives "05.03.2024".
        qx::db::FunctionRegistry::instance().add(
            {QStringLiteral("RV_DataString"), 2, dataString,
             QStringLiteral("CREATE OR REPLACE FUNCTION RV_DataString(d DATE, s TEXT) RETURNS TEXT "
                            "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                            "$$ SELECT to_char(d, 'DD') || s || to_char(d, 'MM') || s || to_char(d, 'YYYY') $$")});
        // The step refers to the function by name only, so the string must be the same as in the
        // registration above, which comes first.
        qx::schema::StepRegistry::instance().add(
            {1650, QStringLiteral("Funkcja RV_DataString"), {}, {}, {}, [](qx::db::Connection& c) {
                 qx::schema::createPostgresFunctions(c, {QStringLiteral("RV_DataString")});
             }});
    });
}

} // namespace qx::search
