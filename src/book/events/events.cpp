// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/events/events.h"
#include "book/entry_form/entry_layout.h"
#include "core/common/text_helpers.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include "vat/rates.h"

namespace qx::book {

namespace {

using qx::db::Params;
using qx::db::Result;

// Builds the SQL that reads and writes event templates and keeps the state of their edit form
// apart from any widget. One column list feeds the insert, the update and the select. A
// TZdarzenieStan is constructed, filled by Dodawanie for a new event or Wczytaj for a stored one,
// and settled by Zakoncz; after that the Zmiana methods follow the user's edits and DoZapisu turns
// the state back into a row. The chosen column gives a side, 1 for sales or 2 for costs, and the
// side decides which rates and VAT types are offered.
const QStringList& kolumnyZapisu()
{
    // The order is fixed by WczytajZdarzenie, which reads the values by position 0 to 13. The
    // names also serve as placeholders, so each one needs an entry in ParametryZdarzenia.
    static const QStringList k{
        QStringLiteral("ID"),           QStringLiteral("ID_FIRMY"),      QStringLiteral("OPIS"),
        QStringLiteral("UWAGI"),        QStringLiteral("KOLUMNA"),       QStringLiteral("STAWKA_VAT"),
        QStringLiteral("KOREKTA"),      QStringLiteral("ODLICZENIE_VAT"), QStringLiteral("NETTOBRUTTO"),
        QStringLiteral("TYP_VAT"),      QStringLiteral("NIE_ROZLICZAJ"), QStringLiteral("TERMIN"),
        QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("TYP_KONTRAHENTA")};
    return k;
}

QVariant liczbaLubNull(const std::optional<int>& v)
{
    // An absent value is bound as a typed integer null, so it stays different from a stored 0.
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

std::optional<int> opcjonalna(const QVariant& v)
{
    // The null test comes first because toInt would turn NULL into 0, and a VAT type of 0 means
    // something else than no type at all.
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

QString bezProcentu(QString t)
{
    // Lets labels with different spacing match each other and the stored form: "8  %" and "  8 %"
    // both become "8".
    t.remove(u'%');
    return t.trimmed();
}

} // namespace

QString DodanieZdarzenia()
{
    QStringList miejsca;
    for (const QString& k : kolumnyZapisu())
        miejsca << u':' + k;
    return QStringLiteral("insert into rv_zdarzenie_gospodarcze (") + kolumnyZapisu().join(QStringLiteral(", "))
           + QStringLiteral(") values (") + miejsca.join(QStringLiteral(", ")) + u')';
}

QString ZmianaZdarzenia()
{
    QStringList pary;
    // The key and the firm are left out of the set list, so saving a change cannot move an event
    // to another firm.
    for (const QString& k : kolumnyZapisu())
        if (k != QLatin1String("ID") && k != QLatin1String("ID_FIRMY"))
            pary << k + QStringLiteral(" = :") + k;
    return QStringLiteral("update rv_zdarzenie_gospodarcze set ") + pary.join(QStringLiteral(", "))
           + QStringLiteral(" where id = :ID");
}

QVariantMap ParametryZdarzenia(const ZdarzenieGospodarcze& z)
{
    return {{QStringLiteral("ID"), z.Id},
            {QStringLiteral("ID_FIRMY"), z.IdFirmy},
            {QStringLiteral("OPIS"), z.Opis},
            {QStringLiteral("UWAGI"), z.Uwagi},
            {QStringLiteral("KOLUMNA"), z.Kolumna},
            {QStringLiteral("STAWKA_VAT"), z.StawkaVAT},
            {QStringLiteral("KOREKTA"), z.Korekta},
            {QStringLiteral("ODLICZENIE_VAT"), z.OdliczenieVAT},
            {QStringLiteral("NETTOBRUTTO"), z.NettoBrutto},
            {QStringLiteral("TYP_VAT"), liczbaLubNull(z.TypVAT)},
            {QStringLiteral("NIE_ROZLICZAJ"), z.NieRozliczaj ? 1 : 0},
            {QStringLiteral("TERMIN"), z.Termin},
            {QStringLiteral("ID_KONTRAHENTA"), liczbaLubNull(z.IdKontrahenta)},
            {QStringLiteral("TYP_KONTRAHENTA"), z.TypKontrahenta}};
}

std::optional<ZdarzenieGospodarcze> WczytajZdarzenie(qx::db::Connection& c, qlonglong id)
{
    Params p(QVariantList{id});
    p.bounded = true;
    Result r = c.exec(QStringLiteral("select ") + kolumnyZapisu().join(QStringLiteral(", "))
                          + QStringLiteral(" from RV_ZDARZENIE_GOSPODARCZE where ID = ?"),
                      p);
    // An unknown ID gives nullopt; the import answers it with an empty result.
    if (r.eof())
        return std::nullopt;
    ZdarzenieGospodarcze z;
    z.Id = r.value(0).toLongLong();
    z.IdFirmy = r.value(1).toInt();
    z.Opis = r.value(2).toString();
    z.Uwagi = r.value(3).toString();
    z.Kolumna = r.value(4).toInt();
    z.StawkaVAT = r.value(5).toString();
    z.Korekta = r.value(6).toInt();
    z.OdliczenieVAT = r.value(7).toInt();
    z.NettoBrutto = r.value(8).toInt();
    z.TypVAT = opcjonalna(r.value(9));
    z.NieRozliczaj = r.value(10).toInt() != 0;
    z.Termin = r.value(11).toInt();
    z.IdKontrahenta = opcjonalna(r.value(12));
    z.TypKontrahenta = r.value(13).toString();
    return z;
}

qlonglong NowyIdZdarzenia(qx::db::Connection& c)
{
    return qx::schema::nextNumberAboveTable(c, TypZdarzenia, QStringLiteral("RV_ZDARZENIE_GOSPODARCZE"),
                                            QStringLiteral("ID"));
}

QString TekstZdarzeniaDoZapisu(const QString& tekst)
{
    QString t = tekst;
    // The pair goes first so that it becomes one blank; replaced singly it would leave two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\n', u' ');
    t.replace(u'\r', u' ');
    // Cut after the replacements, so a former line-break pair counts as one character of the 60.
    // UWAGI is created as VARCHAR(60).
    return UtnijTekst(t, 60);
}

// ---- The edit form's boxes ----

QStringList PozycjeKolumnZdarzenia(int rodzaj, bool nowyWzor)
{
    if (rodzaj == EwidencjaNajmu)
        return {QStringLiteral("Przychód"), QStringLiteral("Rozchód")};
    // Other kinds of records have no column to choose; the empty list makes the constructor set
    // the index to -1.
    if (rodzaj != EwidencjaKPiR)
        return {};
    QStringList k{QStringLiteral("7   - sprzedaż towarów i usług"), QStringLiteral("8   - inne przychody"),
                  QStringLiteral("10 - zakup towarów"), QStringLiteral("11 - koszty uboczne zakupu")};
    // The new layout has no advertising column, so the later ones stand one lower: older 13 is
    // shown as 12, 14 as 13 and 16 as 15. Wczytaj and DoZapisu convert between the two.
    if (nowyWzor)
        k << QStringLiteral("12 - wynagrodzenia") << QStringLiteral("13 - pozostałe koszty")
          << QStringLiteral("15 - inne");
    else
        k << QStringLiteral("12 - koszty reprezentacji i reklamy") << QStringLiteral("13 - wynagrodzenia")
          << QStringLiteral("14 - pozostałe koszty") << QStringLiteral("16 - inne");
    return k;
}

QString EtykietaKolumnyZdarzenia(int rodzaj)
{
    if (rodzaj == EwidencjaKPiR)
        return QStringLiteral("Kolumna księgi");
    if (rodzaj == EwidencjaNajmu)
        return QStringLiteral("Rodzaj zapisu");
    return {};
}

int KierunekKolumnyZdarzenia(int rodzaj, int indeks)
{
    // Side 0 means no side: no column is chosen or the kind has none.
    if (indeks < 0 || (rodzaj != EwidencjaKPiR && rodzaj != EwidencjaNajmu))
        return 0;
    // Positions 0 and 1 are columns 7 and 8, the income ones; from position 2, column 10, all are
    // costs. In rental records only position 0 is income.
    if (rodzaj == EwidencjaKPiR)
        return indeks <= 1 ? 1 : 2;
    return indeks == 0 ? 1 : 2;
}

QStringList TypyVATZdarzenia(int kierunek)
{
    // "Brak" stays at position 0 on both sides; Zakoncz picks it by that index for a firm that
    // pays no VAT.
    QStringList t{NazwaTypuVAT(TypBrak)};
    // The order of both arrays matters, because uzupelnijTypy keeps the position when the side
    // changes. The domestic sale and the domestic purchase share position 1.
    static const int sprzedaz[] = {TypSprzedazKrajowa, TypSprzedazWDT, TypEksport, TypSprzedazPozaKrajem};
    static const int zakup[] = {TypZakupKrajowy, TypZakupWNT, TypImportUslug, TypDostawaC212, TypImportTowarow};
    if (kierunek == 1)
        for (int k : sprzedaz)
            t << NazwaTypuVAT(k);
    else if (kierunek == 2)
        for (int k : zakup)
            t << NazwaTypuVAT(k);
    return t;
}

QStringList StawkiZdarzenia(int kierunek)
{
    // 11 (0 % export) is never offered; 15 (SPZ) on the sales side only.
    QList<int> id{2, 3, 4, 5, 6, 7, 8, 14, 9, 10, 12, 13};
    if (kierunek == 1)
        id << 15;
    QStringList t;
    // An ID without a table entry, or one not marked as selectable, is skipped.
    for (int i : id)
        if (const auto* s = qx::vat::StawkiVAT.ZnajdzPoId(i); s && s->DoWyboru)
            t << s->Opis;
    return t;
}

QStringList StawkiPoczatkoweZdarzenia()
{
    // Shown until a side is known. These spellings differ from the rate table's, so "23%" has to
    // be matched to "23 %" by uzupelnijStawki before it can be saved as a rate.
    return {QStringLiteral("23%"),   QStringLiteral("22 %"),  QStringLiteral("12 %"),  QStringLiteral("  8 %"),
            QStringLiteral("  7 %"), QStringLiteral("  5 %"), QStringLiteral("  3 %"), QStringLiteral("  0 %")};
}

QString StawkaZdarzeniaDoZapisu(const QString& pokazana)
{
    // The labels of the shared rate table are set first, because the next line looks the rate up
    // by its label.
    qx::vat::UstawEtykietyStawekVAT(0);
    // The label must match exactly: "8  %" gives "8", while an empty or unknown text gives "?".
    return qx::vat::StawkiVAT.OpisStawki(qx::vat::StawkiVAT.IdStawki(pokazana), true);
}

// ---- Payments ----

void PlatnosciZdarzenia::KlikNieRozliczaj(bool zaznaczone)
{
    NieRozliczaj = zaznaczone;
    if (zaznaczone) {
        // Not settled: no term and no paid mark, neither to be changed.
        Termin = 0;
        Zaplacono = false;
        ZaplaconoDostepne = false;
        TerminDostepny = false;
    } else {
        ZaplaconoDostepne = true;
        // Derives the paid mark and the term's availability again. Ticking the box had cleared the
        // term to 0, so unticking it shows the event as paid.
        ZmianaTerminu(Termin);
    }
}

void PlatnosciZdarzenia::ZmianaTerminu(int termin)
{
    // The new term is in place before the paid mark is cleared, so going from 0 to 30 keeps 30;
    // KlikZaplacono puts in 7 days only when it finds 0.
    Termin = termin;
    if (termin != 0) {
        ustawZaplacono(false);
        // Needed even when the paid mark was already clear, since ustawZaplacono then runs no
        // click and would leave the term locked.
        TerminDostepny = true;
    } else {
        ustawZaplacono(true);
    }
}

void PlatnosciZdarzenia::KlikZaplacono(bool zaznaczone)
{
    Zaplacono = zaznaczone;
    if (zaznaczone) {
        Termin = 0;
        TerminDostepny = false;
    } else {
        // An unpaid event cannot keep a 0-day term, because ZmianaTerminu reads 0 as paid. A term
        // already entered is kept.
        if (Termin == 0)
            Termin = 7;
        TerminDostepny = true;
    }
}

// Setting the box runs its click when its state changes.
void PlatnosciZdarzenia::ustawZaplacono(bool zaznaczone)
{
    if (Zaplacono != zaznaczone)
        KlikZaplacono(zaznaczone);
}

// ---- The form's state ----

TZdarzenieStan::TZdarzenieStan(int rodzaj, bool nowyWzor, bool platnikVAT)
    : Rodzaj(rodzaj), NowyWzor(nowyWzor), PlatnikVAT(platnikVAT)
{
    EtykietaKolumny = EtykietaKolumnyZdarzenia(rodzaj);
    Kolumny = PozycjeKolumnZdarzenia(rodzaj, nowyWzor);
    // The first position is preselected, but the side is not worked out here; that happens in the
    // first ZmianaKolumny, reached through Wczytaj or Zakoncz.
    IndeksKolumny = Kolumny.isEmpty() ? -1 : 0;
    Stawki = StawkiPoczatkoweZdarzenia();
    Stawka = Stawki.value(0);
}

void TZdarzenieStan::Dodawanie()
{
    // A new event starts as not settled, which also clears its term and paid mark.
    if (!Platnosci.NieRozliczaj)
        Platnosci.KlikNieRozliczaj(true);
    Odliczenie = 0;
}

// Fills the form from a stored row and needs Zakoncz after it to settle the payment boxes and the
// VAT type. Returns true when the new layout meets a stored column 12, which it cannot show.
bool TZdarzenieStan::Wczytaj(const ZdarzenieGospodarcze& z)
{
    Opis = z.Opis.trimmed();
    Uwagi = z.Uwagi.trimmed();
    bool kolumna12 = false;
    // A column that matches no position falls back to the first one, so a stored 99 opens as
    // column 7.
    int indeks = Kolumny.isEmpty() ? -1 : 0;
    if (Rodzaj == EwidencjaKPiR) {
        int n = z.Kolumna;
        if (NowyWzor) {
            kolumna12 = n == 12;
            // Stored 13 is looked up as 12 and 16 as 15. A stored 12 is not lowered and so lands
            // on the same position as 13, which is why it is reported separately.
            if (n > 12)
                --n;
        }
        for (int i = 0; i < Kolumny.size(); ++i)
            if (NumerKolumnyPozycji(Kolumny[i]) == n) {
                indeks = i;
                break;
            }
    } else if (Rodzaj == EwidencjaNajmu && z.Kolumna >= 1 && z.Kolumna <= Kolumny.size()) {
        indeks = z.Kolumna - 1;
    }
    // The side must be set before the rate and the type, as both are searched in lists that depend
    // on it.
    ZmianaKolumny(indeks);
    // A stored rate that this side does not offer leaves the box empty.
    Stawka.clear();
    for (const QString& s : Stawki)
        if (bezProcentu(s) == bezProcentu(z.StawkaVAT)) {
            Stawka = s;
            break;
        }
    Korygujacy = z.Korekta != 0;
    // A value outside 0 to 4 becomes no selection, which DoZapisu writes as 0.
    Odliczenie = z.OdliczenieVAT >= 0 && z.OdliczenieVAT <= 4 ? z.OdliczenieVAT : -1;
    Brutto = z.NettoBrutto != 0;
    // A NULL type is passed as -1 and opens as the domestic type of the side.
    UstawTypVAT(z.TypVAT.value_or(-1));
    if (Platnosci.NieRozliczaj != z.NieRozliczaj)
        Platnosci.KlikNieRozliczaj(z.NieRozliczaj);
    // Set after the click, which may change the term itself. The paid mark does not follow yet;
    // Zakoncz brings it into line.
    Platnosci.Termin = z.Termin;
    IdKontrahenta = z.IdKontrahenta.value_or(0);
    const QString rodzaj = z.TypKontrahenta.trimmed().toUpper();
    RodzajKontrahenta = rodzaj.isEmpty() ? QChar(u'K') : rodzaj.at(0);
    return kolumna12;
}

void TZdarzenieStan::Zakoncz()
{
    // For a new event this sets the side and fills the lists for the first time. For a loaded one
    // the side is unchanged, so the choices made by Wczytaj stay.
    ZmianaKolumny(IndeksKolumny);
    // The paid mark follows the loaded term for every firm, so a term of
    // 0 days always shows as paid on delivery.
    Platnosci.KlikNieRozliczaj(Platnosci.NieRozliczaj);
    if (!PlatnikVAT) {
        IndeksTypu = TypyVAT.isEmpty() ? -1 : 0;
        TypVATDostepny = false;
    }
    // Runs last so that the gross rule sees the final type, including "Brak" forced just above.
    ZmianaTypuVAT(IndeksTypu);
}

void TZdarzenieStan::ZmianaKolumny(int indeks)
{
    IndeksKolumny = indeks;
    // The old side is kept before the new one is worked out, because the list methods compare the
    // two.
    PoprzedniKierunek = Kierunek;
    Kierunek = KierunekKolumnyZdarzenia(Rodzaj, indeks);
    uzupelnijStawki();
    bruttoDlaPaliwa();
}

void TZdarzenieStan::ZmianaTypuVAT(int indeks)
{
    IndeksTypu = indeks >= 0 && indeks < TypyVAT.size() ? indeks : -1;
    bruttoDlaPaliwa();
}

void TZdarzenieStan::ZmianaOdliczenia(int indeks)
{
    Odliczenie = indeks;
    bruttoDlaPaliwa();
}

void TZdarzenieStan::UstawTypVAT(int kod)
{
    // Any side other than sales, also 0, takes the domestic purchase.
    if (kod == -1)
        kod = Kierunek == 1 ? TypSprzedazKrajowa : TypZakupKrajowy;
    const QString nazwa = NazwaTypuVAT(kod);
    // A type of the other side is not in the list and gives -1. The gross rule is not run here;
    // ZmianaTypuVAT does that.
    IndeksTypu = nazwa.isEmpty() ? -1 : int(TypyVAT.indexOf(nazwa));
}

int TZdarzenieStan::PobierzTypVAT() const
{
    return IndeksTypu >= 0 && IndeksTypu < TypyVAT.size() ? KodTypuVAT(TypyVAT[IndeksTypu]) : 0;
}

void TZdarzenieStan::uzupelnijStawki()
{
    // On the same side the lists and the choices stay, so moving from column 10 to 11 loses
    // nothing. With side 0 throughout, the starting rates remain and the types stay empty.
    if (Kierunek == PoprzedniKierunek)
        return;
    const QString dotad = Stawka;
    Stawki = StawkiZdarzenia(Kierunek);
    Stawka.clear();
    // The rate is carried over by its bare text. SPZ has no match on the cost side, so the box is
    // then left empty.
    if (!dotad.isEmpty())
        for (const QString& s : Stawki)
            if (bezProcentu(s) == bezProcentu(dotad)) {
                Stawka = s;
                break;
            }
    uzupelnijTypy();
}

void TZdarzenieStan::uzupelnijTypy()
{
    if (Kierunek == PoprzedniKierunek && !TypyVAT.isEmpty())
        return;
    // The position survives: a sales type becomes the cost type in its place.
    const int pozycja = IndeksTypu;
    TypyVAT = TypyVATZdarzenia(Kierunek);
    // Position 5 exists only among the cost types, so on the sales side it becomes no selection.
    IndeksTypu = pozycja >= 0 && pozycja < TypyVAT.size() ? pozycja : -1;
}

void TZdarzenieStan::bruttoDlaPaliwa()
{
    if (Rodzaj != EwidencjaKPiR || IndeksKolumny < 0 || IndeksKolumny >= Kolumny.size())
        return;
    // Only the older layout has a label with "14" in it; the new one shows the same column as 13,
    // so the rule does not apply there. Deduction 3 is the fuel one. The rule only switches gross
    // on.
    if (Kolumny[IndeksKolumny].contains(QStringLiteral("14")) && PobierzTypVAT() == TypZakupKrajowy
        && Odliczenie == 3)
        Brutto = true;
}

ZdarzenieGospodarcze TZdarzenieStan::DoZapisu(qlonglong id, int idFirmy) const
{
    ZdarzenieGospodarcze z;
    z.Id = id;
    z.IdFirmy = idFirmy;
    z.Opis = TekstZdarzeniaDoZapisu(Opis);
    z.Uwagi = TekstZdarzeniaDoZapisu(Uwagi);
    if (Rodzaj == EwidencjaKPiR) {
        int n = IndeksKolumny >= 0 && IndeksKolumny < Kolumny.size() ? NumerKolumnyPozycji(Kolumny[IndeksKolumny]) : 0;
        // Reverses the shift made by Wczytaj: shown 12 is written as 13 and 15 as 16, while 11 and
        // lower stay as they are.
        if (NowyWzor && n > 11)
            ++n;
        z.Kolumna = n;
    } else if (Rodzaj == EwidencjaNajmu) {
        z.Kolumna = IndeksKolumny + 1;
    }
    z.StawkaVAT = StawkaZdarzeniaDoZapisu(Stawka);
    z.Korekta = Korygujacy ? 1 : 0;
    z.OdliczenieVAT = Odliczenie < 0 ? 0 : Odliczenie;
    z.NettoBrutto = Brutto ? 1 : 0;
    // A firm that pays no VAT writes 0 whatever the box holds.
    z.TypVAT = PlatnikVAT ? PobierzTypVAT() : 0;
    z.NieRozliczaj = Platnosci.NieRozliczaj;
    z.Termin = Platnosci.Termin;
    // In the form 0 stands for no counterparty; leaving the field unset stores NULL.
    if (IdKontrahenta != 0)
        z.IdKontrahenta = IdKontrahenta;
    z.TypKontrahenta = RodzajKontrahenta.isNull() ? QStringLiteral("K") : QString(RodzajKontrahenta);
    return z;
}

// ---- The list ----

QString ZrodloListyZdarzen()
{
    QString typy = QStringLiteral("case TYP_VAT");
    // The names come from NazwaTypuVAT, so the list and the form use the same words. A code
    // outside 0 to 9 gives NULL.
    for (int k = 0; k <= 9; ++k)
        typy += QStringLiteral(" when %1 then '%2'").arg(k).arg(NazwaTypuVAT(k));
    typy += QStringLiteral(" end");
    // Type 0 blanks both the deduction and the rate. A NULL type is not equal to 0 in SQL, so such
    // a row still shows them.
    return QStringLiteral("select ID, OPIS, KOLUMNA, UWAGI, ") + typy
           + QStringLiteral(" as TYP_VAT_OPIS,"
                            " case when TYP_VAT = 0 then '' when ODLICZENIE_VAT = 0 then 'Całkowite'"
                            " when ODLICZENIE_VAT = 1 then 'Proporcjonalne' when ODLICZENIE_VAT = 2 then 'Bez odliczenia'"
                            " when ODLICZENIE_VAT = 3 then 'Bez odliczenia-paliwo'"
                            " when ODLICZENIE_VAT = 4 then 'Bez odliczenia-pojazdy' else '' end as ODLICZENIE_OPIS,"
                            " case when NETTOBRUTTO = 0 then 'netto' else 'brutto' end as NETTOBRUTTO_OPIS,"
                            " case when TYP_VAT = 0 then '' else STAWKA_VAT end as STAWKA_OPIS"
                            " from RV_ZDARZENIE_GOSPODARCZE");
}

QString FiltrKolumnListyZdarzen(int rodzaj)
{
    // Begins with "and", so the query it is added to must already have a where clause.
    return rodzaj == EwidencjaKPiR ? QStringLiteral(" and KOLUMNA >= 7") : QStringLiteral(" and KOLUMNA in (1, 2)");
}

QString TekstKolumnyListyZdarzen(int rodzaj, bool nowyWzor, const QString& zapisana)
{
    if (rodzaj == EwidencjaNajmu)
        return zapisana.trimmed() == QLatin1String("1") ? QStringLiteral("Przychód") : QStringLiteral("Rozchód");
    if (rodzaj == EwidencjaKPiR && nowyWzor) {
        bool ok = false;
        int n = zapisana.trimmed().toInt(&ok);
        // -2 passes neither test below, so a text that is no number is returned unchanged.
        if (!ok)
            n = -2;
        if (n == 12)
            return QStringLiteral("!12!");
        if (n > 12)
            return QString::number(n - 1);
    }
    return zapisana;
}

// ---- Entries written with the events ----

std::optional<ZapytanieZParametrami> ZapytanieZapisowZdarzen(qx::db::Connection& c, const QList<qlonglong>& id)
{
    // Without IDs the list in the query would be empty, which is not valid SQL; nullopt tells the
    // caller there is nothing to search for.
    if (id.isEmpty())
        return std::nullopt;
    QStringList liczby;
    for (qlonglong i : id)
        liczby << QString::number(i);
    // Events that share a description give one parameter, and those without one are left out.
    Result r = c.exec(QStringLiteral("select distinct OPIS from RV_ZDARZENIE_GOSPODARCZE where ID in (")
                      + liczby.join(u',') + QStringLiteral(") and OPIS is not null order by OPIS"));
    ZapytanieZParametrami z;
    QStringList miejsca;
    for (; !r.eof(); r.next()) {
        // Numbered by the placeholders made so far: opis0, opis1 and so on.
        const QString nazwa = QStringLiteral("opis%1").arg(miejsca.size());
        miejsca << u':' + nazwa;
        z.Parametry.insert(nazwa, r.value(0).toString());
    }
    if (miejsca.isEmpty())
        return std::nullopt;
    // The query is only built here, not run. Entries are found by the text of the description, not
    // by the event's ID.
    z.Sql = QStringLiteral("select distinct ID from RV_ZAPIS where OPIS_ZDARZENIA in (") + miejsca.join(QStringLiteral(", "))
            + QStringLiteral(") order by ID");
    return z;
}

} // namespace qx::book
