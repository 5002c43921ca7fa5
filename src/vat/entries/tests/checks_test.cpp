// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a register entry on OK without a screen: each refusal
// verbatim with the tab and control it points at, the locked-month rules,
// the small-taxpayer "Faktura MP" rules, the questions with what a No
// leaves, the settlement decisions of an edit, and the order of it all:
// the first failing check wins.
#include "core/common/day_numbers.h"
#include "model_fixture.h"
#include "vat/entries/checks.h"
#include "vat/entries/corrections.h"

namespace qx::vat {
namespace checks_test {

using model_fixture::rejestr;
using model_fixture::zl;

const QString Zablokowany = QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego");
const QString Podstawowe = QStringLiteral("&Podstawowe");

// Turns dates into the day numbers that ZablokowaneMiesiace holds. Nothing here moves a date to
// the start of its month, so callers pass the first day. The check does that for the dates it
// tests: a stored receipt of 2024-01-31 is refused by a list that holds just 2024-01-01.
QList<qint64> miesiace(std::initializer_list<QDate> pierwsze)
{
    QList<qint64> l;
    for (const QDate& d : pierwsze)
        l << DniOd1900(d);
    return l;
}

// A test builds a form with sprzedaz() or zakup(), changes the form or d, then calls sprawdz() or
// odmowa(), which check the form behind m together with d. Each builder replaces d, so changes to
// d come after it. The recorded questions and the prepared answers (tak, decyzja, rejestrPozycji)
// outlive a builder call, so a test that builds several forms clears pytania and sets the answers
// itself.
class RegisterEntryChecks : public model_fixture::RegisterEntryModel {
protected:
    // A sale of 2024-03-01 at 23 % that passes every check.
    FormularzZapisuRejestru& sprzedaz(const QDate& malyOd = QDate())
    {
        // malyOd is the day from which the firm counts as a small taxpayer. The default invalid
        // date means it is not one, and a date after 2024-03-01, such as 2024-04-01, leaves this
        // entry outside the small-taxpayer rules.
        auto& f = nowy(rejestr(1), QDate(2024, 3, 1), malyOd);
        f.WybierzStawke(QStringLiteral("23 %"));
        f.WpiszNettoGlowne(zl("100.00"));
        d = bazowe();
        return f;
    }
    // A purchase (by default domestic) received 2024-03-01 with its deduction month March.
    FormularzZapisuRejestru& zakup(const QDate& malyOd = QDate(), int wariant = 2)
    {
        auto& f = nowy(rejestr(wariant), QDate(2024, 3, 1), malyOd);
        f.WybierzStawke(QStringLiteral("23 %"));
        f.WpiszNettoGlowne(zl("100.00"));
        d = bazowe();
        // The deduction month must not come before the month of receipt. March equals the month of
        // receipt here, so a purchase passes that check until a case moves one of the two.
        d.MiesiacOdliczenia = QDate(2024, 3, 1);
        return f;
    }
    // Check data that raises no refusal and no question for the entries built above. The working
    // month is March 2024, the month of their dates, so the booking-month question stays quiet as
    // well.
    static DaneSprawdzenRejestru bazowe()
    {
        DaneSprawdzenRejestru d;
        d.IdZapisu = 40;
        d.IdFirmy = 1;
        d.NrDowodu = QStringLiteral("FV/1/2024");
        d.MiesiacRoboczy = QDate(2024, 3, 1);
        // An empty list and no list differ. Empty means the months are tested and none is locked;
        // an optional without a value means the user may change locked months and the test is
        // skipped. Cases that lock a month put a filled list here.
        d.ZablokowaneMiesiace = QList<qint64>{};
        return d;
    }
    // Runs the real checks with callbacks in place of the dialogs. Each callback notes its
    // question in pytania, in the order asked, and returns the answer prepared in the fixture. The
    // list is not cleared here, so a second call adds to what the first one asked.
    WynikSprawdzenRejestru sprawdz()
    {
        PytaniaSprawdzenRejestru p;
        p.Pytaj = [this](const QString& t) {
            pytania << t;
            return tak;
        };
        // Question with a heading: it is recorded as heading, bar, text, which is the form the
        // expected strings of the fixed-asset test use.
        p.PytajZadanie = [this](const QString& i, const QString& t) {
            pytania << i + u'|' + t;
            return tak;
        };
        // The mark "|A" is added when the dialog also offers to update the settlement. It lets a
        // test tell the two decision dialogs apart by their options and not just by their wording.
        p.Decyzja = [this](const QString& tytul, const QString& t, bool aktualizuj) {
            pytania << tytul + u'|' + t + (aktualizuj ? QStringLiteral("|A") : QString());
            return decyzja;
        };
        p.WybierzRejestrPozycji = [this] {
            pytania << QStringLiteral("rejestr pozycji");
            return rejestrPozycji;
        };
        return SprawdzZapisRejestru(*m, d, p);
    }
    // The refusal as "text|tab|control", "" when the checks pass.
    QString odmowa()
    {
        const WynikSprawdzenRejestru w = sprawdz();
        // A refusal with an empty text, tab and control still comes out as "||", so it cannot be
        // mistaken for a pass, which gives an empty string.
        if (!w.Odmowa)
            return {};
        return w.Odmowa->Tekst + u'|' + w.Odmowa->Zakladka + u'|' + w.Odmowa->Kontrolka;
    }
    // A loaded edit of the entry as it stands: what it was stored with.
    void jakWczytany(FormularzZapisuRejestru& f, int termin, int rozrachunkow)
    {
        f.Tryb = 2;
        // The term goes in before the copying, so that the stored values are those of a form that
        // already has this term.
        f.WpiszTermin(termin);
        f.StanPierwotny.WartoscDokumentu = f.WartoscDokumentu();
        f.StanPierwotny.Termin = termin;
        f.StanPierwotny.Kierunek = f.Kierunek;
        f.StanPierwotny.TypKontrahenta = f.TypKontrahenta;
        f.StanPierwotny.IdKontrahenta = f.IdKontrahenta;
        f.StanPierwotny.DataPlatnosci = f.DataPlatnosci;
        d.Rozrachunkow = rozrachunkow;
    }

    DaneSprawdzenRejestru d;
    QStringList pytania;
    bool tak = true;
    // Answer to the settlement dialog: 1 removes the settlements, 2 cancels the save, 6 updates
    // the settlement. With 2 as the default, a decision that a test did not expect shows up as a
    // refusal.
    int decyzja = 2;
    // Register picked for a position; 0 stands for no choice and makes the checks refuse.
    int rejestrPozycji = 0;
};

// Besides passing, the checks write to the form. Fields are given values here that the checks have
// to replace, so a check that left them alone would fail the test.
TEST_F(RegisterEntryChecks, TheBaseEntriesPassAndSetWhatTheSaveReads)
{
    for (bool kupno : {false, true}) {
        SCOPED_TRACE(kupno ? "purchase" : "sale");
        // The purchase's firm becomes a small taxpayer on 2024-03-01, the very day of the invoice,
        // and is expected to count as one: the first day belongs to the period. The sale has no
        // such date and must end up as not small.
        auto& f = kupno ? zakup(QDate(2024, 3, 1)) : sprzedaz();
        f.MalyPodatnik = !kupno;   // check 1 takes it from the issue date again
        // The entry is no correction, so an id of an original left in the form has to be reset to
        // 0.
        f.IdPierwotnego = 9;
        d.DoBufora = true;
        pytania.clear();
        EXPECT_EQ(odmowa(), QString());
        EXPECT_TRUE(pytania.isEmpty()) << pytania.join(u'/').toStdString();
        EXPECT_EQ(f.MalyPodatnik, kupno);
        EXPECT_TRUE(f.ZapisDoBufora);
        EXPECT_EQ(f.IdPierwotnego, 0);
        EXPECT_EQ(f.DecyzjaRozliczenia, 0);
    }
}

// Each row takes an entry that passes, changes what its description names and gives the expected
// "text|tab|control"; an empty string means the entry must still pass. Many rows come in pairs
// that differ in one condition, which shows that this condition decides. No row may ask a
// question, so a refusal here comes from the rule itself and not from an answer.
TEST_F(RegisterEntryChecks, RefusalsVerbatimWithTheirTabAndControl)
{
    using Zmiana = std::function<void(FormularzZapisuRejestru&, DaneSprawdzenRejestru&)>;
    const QString rozliczony = QStringLiteral("Ten dokument został rozliczony i nie można ");
    struct Przypadek {
        const char* opis;
        int wariant;   // of the register: 1 sales, 2 domestic, 5 reverse-charge purchases
        QDate malyOd;
        Zmiana zmiana;
        QString odmowa;
    } przypadki[] = {
        // Locked months: the new and the stored date of each kind.
        {"sale: tax point in a locked month", 1, {},
         [](auto&, auto& d) { d.ZablokowaneMiesiace = miesiace({QDate(2024, 3, 1)}); }, Zablokowany + QStringLiteral("||")},
        {"sale: moved out of a locked month", 1, {},
         [](auto& f, auto& d) {
             // Just the stored date lies in the locked February; the new one is in March. Testing
             // the new date alone would let an entry be moved out of a closed month.
             f.StanPierwotny.DataNaliczenia = QDate(2024, 2, 10);
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 2, 1)});
         },
         Zablokowany + QStringLiteral("||")},
        {"sale: an undetermined tax point is no date", 1, {},
         [](auto& f, auto& d) {
             f.NaliczenieOkreslone = false;
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 3, 1)});
         },
         QString()},
        {"sale: the right to change locked months", 1, {},
         [](auto&, auto& d) { d.ZablokowaneMiesiace.reset(); }, QString()},
        {"sale: the receipt month does not count", 1, {},
         [](auto& f, auto& d) {
             f.DataOtrzymania = QDate(2024, 2, 1);
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 2, 1)});
         },
         QString()},
        {"purchase: receipt in a locked month", 2, {},
         [](auto& f, auto& d) {
             // The new receipt date is in March and unlocked, so the refusal comes from the stored
             // one. The 31st of January is matched with the lock held under the 1st.
             f.StanPierwotny.DataOtrzymania = QDate(2024, 1, 31);
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 1, 1)});
         },
         Zablokowany + QStringLiteral("||")},
        {"purchase with Faktura MP: the receipt is not tested", 2, {},
         [](auto& f, auto& d) {
             f.FakturaMP = true;
             f.StanPierwotny.DataOtrzymania = QDate(2024, 1, 31);
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 1, 1)});
         },
         QString()},
        {"purchase: deduction month locked", 2, {},
         [](auto& f, auto& d) {
             // "Faktura MP" takes the receipt date out of the test, so this refusal can come only
             // from the deduction month, May.
             f.FakturaMP = true;
             d.MiesiacOdliczenia = QDate(2024, 5, 1);
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 5, 1)});
         },
         Zablokowany + QStringLiteral("||")},
        {"purchase: the stored deduction month locked", 2, {},
         [](auto& f, auto& d) {
             f.StanPierwotny.MiesiacOdliczenia = QDate(2023, 12, 1);
             d.ZablokowaneMiesiace = miesiace({QDate(2023, 12, 1)});
         },
         Zablokowany + QStringLiteral("||")},
        {"purchase: an undetermined deduction month is no date", 2, {},
         [](auto&, auto& d) {
             d.MiesiacOdliczeniaOkreslony = false;
             d.MiesiacOdliczenia = QDate(2024, 5, 1);
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 5, 1)});
         },
         QString()},
        {"purchase of a small taxpayer: the deduction month is not tested", 2, QDate(2024, 1, 1),
         [](auto& f, auto& d) {
             // The same data as in the refused "deduction month locked" case, with a firm that is
             // a small taxpayer from January: that alone turns the refusal into a pass.
             f.FakturaMP = true;
             d.MiesiacOdliczenia = QDate(2024, 5, 1);
             d.ZablokowaneMiesiace = miesiace({QDate(2024, 5, 1)});
         },
         QString()},
        // The rate.
        {"no rate chosen", 1, {}, [](auto& f, auto&) { f.IndeksStawki = -1; },
         u"Musisz wybrać stawkę VAT !|&Podstawowe|CStawkaVAT"_qs},
        {"no rate with the combo hidden (several rates)", 1, {},
         [](auto& f, auto&) {
             f.IndeksStawki = -1;
             // A missing rate is refused only while the rate can be chosen on the form. With
             // several rates the combo is hidden and index -1 is accepted.
             f.StawkaWidoczna = false;
         },
         QString()},
        {"no rate for an export", 1, {},
         [](auto& f, auto&) {
             f.WybierzTypVAT(QStringLiteral("Eksport poza UE"));
             f.IndeksStawki = -1;
             // Both visibility flags are switched on after the type is chosen, so the pass is due
             // to the VAT type and not to a hidden combo as in the case above.
             f.StawkaWidoczna = f.GrupaStawkiWidoczna = true;
         },
         QString()},
        {"no rate for a sale outside the country", 1, {},
         [](auto& f, auto&) {
             f.UstawTypVAT(TypSprzedazPozaKrajem);
             f.IndeksStawki = -1;
             f.StawkaWidoczna = f.GrupaStawkiWidoczna = true;
         },
         QString()},
        {"no rate for an EU supply", 1, {},
         [](auto& f, auto& d) {
             f.UstawTypVAT(TypSprzedazWDT);
             // Without an EU counterparty the later check of EU transactions would refuse this
             // entry and hide what the case is about.
             d.KontrahentUE = true;
             f.IndeksStawki = -1;
             f.StawkaWidoczna = f.GrupaStawkiWidoczna = true;
         },
         QString()},
        // The deduction month against the receipt month.
        {"deducted in February, received in March", 2, {},
         [](auto& f, auto& d) {
             f.DataOtrzymania = QDate(2024, 3, 31);
             d.MiesiacOdliczenia = QDate(2024, 2, 1);
         },
         u"Data odliczenia nie może być wcześniejsza niż data otrzymania dokumentu|&Podstawowe|cbMiesiace"_qs},
        {"deducted in the month of receipt", 2, {},
         [](auto& f, auto& d) {
             f.DataOtrzymania = QDate(2024, 3, 31);
             // As plain dates the 1st of March comes before the receipt on the 31st, yet the entry
             // passes: the deduction is compared with the month of receipt, not with its day.
             d.MiesiacOdliczenia = QDate(2024, 3, 1);
         },
         QString()},
        {"an undetermined deduction month before the receipt", 2, {},
         [](auto&, auto& d) {
             d.MiesiacOdliczeniaOkreslony = false;
             d.MiesiacOdliczenia = QDate(2024, 2, 1);
         },
         QString()},
        {"no VAT type", 1, {}, [](auto& f, auto&) { f.IndeksTypu = -1; },
         u"Nie wybrano typu VAT|&Podstawowe|CTypVAT"_qs},
        // The small-taxpayer rules.
        {"small taxpayer, not settled", 1, QDate(2024, 1, 1),
         [](auto& f, auto&) {
             // "Faktura MP" is on so that the rule requiring it cannot be the reason; what remains
             // is the entry marked as not settled.
             f.FakturaMP = true;
             f.NieRozliczaj = true;
         },
         u"Firma jest małym podatnikiem i dokumenty VAT muszą być rozliczane||"_qs},
        {"small taxpayer, not settled, from the book level", 1, QDate(2024, 1, 1),
         [](auto& f, auto&) {
             f.FakturaMP = true;
             f.NieRozliczaj = true;
             // The one difference from the row above: an operation started from the book level may
             // stay unsettled.
             f.OperacjaZPoziomuKsiegi = true;
         },
         QString()},
        {"small taxpayer, a sale without Faktura MP", 1, QDate(2024, 1, 1),
         [](auto& f, auto&) { f.FakturaMP = false; },
         u"Firma jest małym podatnikiem i dokument musi być fakturą MP||"_qs},
        {"small taxpayer only from April: a March sale with Faktura MP", 1, QDate(2024, 4, 1),
         [](auto& f, auto&) { f.FakturaMP = true; },
         u"Firma nie jest małym podatnikiem i dokument nie może być fakturą MP||"_qs},
        {"small taxpayer, a purchase without Faktura MP", 2, QDate(2024, 1, 1),
         [](auto& f, auto&) { f.FakturaMP = false; }, QString()},
        {"not a small taxpayer, a purchase with Faktura MP", 2, {},
         [](auto& f, auto&) { f.FakturaMP = true; }, QString()},
        // EU transactions.
        {"an EU supply to a counterparty outside the EU", 1, {},
         [](auto& f, auto&) { f.UstawTypVAT(TypSprzedazWDT); },
         u"Kontrahent musi być kontrahentem UE, żeby dokonać transakcji wewnątrzunijnej !|&Podstawowe|FrKontrahent"_qs},
        {"an EU purchase from a counterparty outside the EU", 5, {},
         [](auto& f, auto&) { f.UstawTypVAT(TypZakupWNT); },
         u"Kontrahent musi być kontrahentem UE, żeby dokonać transakcji wewnątrzunijnej !|&Podstawowe|FrKontrahent"_qs},
        {"an import of services needs no EU counterparty", 5, {},
         [](auto& f, auto&) { f.UstawTypVAT(TypImportUslug); }, QString()},
        // A settled edit with a term.
        {"settled, term set to 0", 1, {},
         [this](auto& f, auto&) {
             // The stored term is 14 and there is one settlement, so the document counts as
             // settled. The term drops to 0 only after the copying, which makes it a change
             // against the stored state.
             jakWczytany(f, 14, 1);
             f.WpiszTermin(0);
         },
         rozliczony + QStringLiteral("ustawić terminu płatności na 0 dni||")},
        {"settled, the direction changed", 1, {},
         [this](auto& f, auto&) {
             jakWczytany(f, 14, 2);
             f.StanPierwotny.Kierunek = 2;
         },
         rozliczony + QStringLiteral("zmienić jego charakteru||")},
        {"settled, the amount changed", 1, {},
         [this](auto& f, auto&) {
             jakWczytany(f, 14, 1);
             f.StanPierwotny.WartoscDokumentu = zl("122.99");
         },
         rozliczony + QStringLiteral("zmienić jego wartości||")},
        {"settled, the amount the same to the grosz", 1, {},
         [this](auto& f, auto&) {
             jakWczytany(f, 14, 1);
             // The stored value differs by 40 raw units, less than shows at grosz precision.
             // Comparing the raw values would refuse an entry whose amount the user did not
             // change.
             f.StanPierwotny.WartoscDokumentu = f.WartoscDokumentu() + Currency::fromRaw(40);
         },
         QString()},
        {"settled, another counterparty", 1, {},
         [this](auto& f, auto&) {
             jakWczytany(f, 14, 1);
             f.StanPierwotny.IdKontrahenta = 8;
         },
         rozliczony + QStringLiteral("zmienić kontrahenta||")},
        {"settled, another counterparty kind", 1, {},
         [this](auto& f, auto&) {
             jakWczytany(f, 14, 1);
             f.StanPierwotny.TypKontrahenta = u'P';
         },
         rozliczony + QStringLiteral("zmienić kontrahenta||")},
        {"not settled: a term of 14 may become 0", 1, {},
         [this](auto& f, auto&) {
             jakWczytany(f, 14, 0);
             f.WpiszTermin(0);
         },
         QString()},
        {"a settling document may have a term of 0", 1, {},
         [this](auto& f, auto& d) {
             jakWczytany(f, 0, 0);
             d.DokumentRozliczajacy = true;
         },
         QString()},
        {"a settling document, not settled itself, changed amount", 1, {},
         [this](auto& f, auto& d) {
             // The document has no settlements and a term of 0, but it settles others. That is
             // enough for its amount to be protected, while the term of 0 is accepted as the row
             // above shows.
             jakWczytany(f, 0, 0);
             d.DokumentRozliczajacy = true;
             f.StanPierwotny.WartoscDokumentu = zl("1.00");
         },
         rozliczony + QStringLiteral("zmienić jego wartości||")},
        {"a new entry is no settled edit", 1, {},
         [this](auto& f, auto&) {
             jakWczytany(f, 14, 1);
             // jakWczytany() has set the edit mode 2. Putting it back to 1 leaves stored data that
             // would refuse an edit, and the new entry passes all the same.
             f.Tryb = 1;
             f.WpiszTermin(0);
         },
         QString()},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto& f = p.wariant == 1 ? sprzedaz(p.malyOd) : zakup(p.malyOd, p.wariant);
        // A small taxpayer's documents start as "Faktura MP", others not.
        f.FakturaMP = p.malyOd.isValid() && p.malyOd <= f.DataWystawienia;
        // The change runs after the builder and after the default for "Faktura MP", so a row can
        // override either of them.
        p.zmiana(f, d);
        pytania.clear();
        EXPECT_EQ(odmowa(), p.odmowa);
        EXPECT_TRUE(pytania.isEmpty()) << pytania.join(u'/').toStdString();
    }
}

// Each row causes exactly one question and is run with both answers. Yes lets the save go on. No
// gives a refusal without a text, since the user has just read the question; it carries the tab
// and, where there is one, the control to return to. That is why the expected strings begin with a
// bar.
TEST_F(RegisterEntryChecks, QuestionsVerbatimAndWhatANoLeaves)
{
    using Zmiana = std::function<void(FormularzZapisuRejestru&, DaneSprawdzenRejestru&)>;
    struct Przypadek {
        const char* opis;
        bool zakup;
        Zmiana zmiana;
        QString pytanie;
        QString odmowaNie;
    } przypadki[] = {
        {"zero value", false, [](auto& f, auto&) { f.WpiszNettoGlowne(Currency()); },
         u"Wartość dokumentu zerowa - nie będzie on rozliczany\nCzy na pewno chcesz zapisać ?"_qs,
         u"|&Podstawowe|CStawkaVAT"_qs},
        {"zero value of an export", false,
         [](auto& f, auto&) {
             f.WybierzTypVAT(QStringLiteral("Eksport poza UE"));
             // For an export the zero amount sits in another field, so a No leads to EValue0E and
             // not to the rate.
             f.WpiszEksport(Currency());
         },
         u"Wartość dokumentu zerowa - nie będzie on rozliczany\nCzy na pewno chcesz zapisać ?"_qs,
         u"|&Podstawowe|EValue0E"_qs},
        {"a duplicate number", false, [](auto&, auto& d) { d.DubelNumeru = true; },
         u"Dokument o takim numerze już istnieje w systemie !\nCzy na pewno chcesz zapisać ?"_qs,
         u"|&Podstawowe|ENumerDowodu"_qs},
        {"no service name", false,
         [](auto& f, auto&) {
             f.UslugiWidoczne = true;
             f.Uslugi = true;
         },
         u"Brak nazwy usługi świadczonej poza terytorium kraju.\nCzy na pewno chcesz zapisać?"_qs,
         u"|&Podstawowe|EOpisUslugi"_qs},
        {"booked outside the working month", false, [](auto& f, auto&) { f.DataZapisu = QDate(2024, 4, 1); },
         u"Dokument ma datę księgowania spoza aktualnego miesiąca!\nCzy na pewno chcesz zapisać ?"_qs,
         u"|&Podstawowe|"_qs},
        {"a purchase books on its receipt date", true, [](auto& f, auto&) { f.DataOtrzymania = QDate(2023, 3, 1); },
         u"Dokument ma datę księgowania spoza aktualnego miesiąca!\nCzy na pewno chcesz zapisać ?"_qs,
         u"|&Podstawowe|"_qs},
        {"the original is not found", false,
         [](auto& f, auto& d) {
             f.Korekta = true;
             d.IdPierwotnego = PierwotnyNieZnaleziony;
         },
         u"Nie znaleziono dokumentu pierwotnego o takim numerze!\nCzy na pewno chcesz zapisać ?"_qs,
         u"|&Podstawowe|"_qs},
    };
    for (const Przypadek& p : przypadki) {
        for (bool odpowiedz : {true, false}) {
            SCOPED_TRACE(std::string(p.opis) + (odpowiedz ? " / yes" : " / no"));
            // The form and d are built again for each answer, because a No may itself change the
            // form. In the purchase row the receipt of 2023-03-01 shares the month number with the
            // working month 2024-03 and is still asked about, so the year counts too.
            auto& f = p.zakup ? zakup() : sprzedaz();
            p.zmiana(f, d);
            pytania.clear();
            tak = odpowiedz;
            const WynikSprawdzenRejestru w = sprawdz();
            EXPECT_EQ(pytania, QStringList{p.pytanie});
            ASSERT_EQ(w.Odmowa.has_value(), !odpowiedz);
            if (w.Odmowa) {
                EXPECT_EQ(w.Odmowa->Tekst + u'|' + w.Odmowa->Zakladka + u'|' + w.Odmowa->Kontrolka, p.odmowaNie);
            }
        }
    }
}

TEST_F(RegisterEntryChecks, AnswersThatChangeTheForm)
{
    // A No to the zero value marks the entry not settled; a Yes does not.
    {
        auto& f = sprzedaz();
        f.WpiszNettoGlowne(Currency());
        tak = false;
        sprawdz();
        EXPECT_TRUE(f.NieRozliczaj);
        auto& g = sprzedaz();
        g.WpiszNettoGlowne(Currency());
        tak = true;
        EXPECT_FALSE(sprawdz().Odmowa);
        EXPECT_FALSE(g.NieRozliczaj);
    }
    // A No to the missing service name shows it.
    {
        auto& f = sprzedaz();
        f.UslugiWidoczne = f.Uslugi = true;
        tak = false;
        EXPECT_TRUE(sprawdz().PokazOpisUslugi);
        // The name is now given while the prepared answer is still No. Any question would
        // therefore end in a refusal, and passing shows that none was asked.
        d.OpisUslugi = QStringLiteral("Montaż");
        pytania.clear();
        EXPECT_FALSE(sprawdz().Odmowa);
        EXPECT_TRUE(pytania.isEmpty());
    }
    // Positions written by "Zaawansowane" and VAT positions ask nothing
    // about the number.
    {
        auto& f = sprzedaz();
        d.DubelNumeru = true;
        d.PozycjeZapisane = true;
        // The answer is No for both calls below, so a question about the number would refuse the
        // save instead of passing unnoticed.
        tak = false;
        pytania.clear();
        EXPECT_FALSE(sprawdz().Odmowa);
        d.PozycjeZapisane = false;
        f.IdDokumentuNadrzednego = 30;
        EXPECT_FALSE(sprawdz().Odmowa);
        EXPECT_TRUE(pytania.isEmpty());
    }
    // The original: -1 kept on Yes, -2 and an id stored without a question.
    for (int id : {PierwotnyNieZnaleziony, PierwotnyNiejednoznaczny, 12}) {
        // Three results of the search for the original: none found (-1), several found (-2) and a
        // definite id. Only the first asks, and with a Yes each value reaches the form as it is.
        auto& f = sprzedaz();
        f.Korekta = true;
        d.IdPierwotnego = id;
        tak = true;
        EXPECT_FALSE(sprawdz().Odmowa);
        EXPECT_EQ(f.IdPierwotnego, id);
    }
}

// The question depends on a link (a kind and an operation id other than 0) and on a net that
// differs from the loaded one, as 100.00 against 90.00. A Tak does not change the asset during the
// checks: it returns an order in Srodek with the kind, both ids and the new net, for the save to
// carry out.
TEST_F(RegisterEntryChecks, TheFixedAssetQuestionTravelsToTheSave)
{
    const QString pytanie =
        u"Nastąpiła zmiana wartości dokumentu powiązanego ze środkiem trwałym|Zapisywany dokument powiązany jest ze "
        u"środkiem trwałym \"Koparka JCB\". Zmiana kwoty tego dokumentu powinna zostać uwzględniona w operacjach "
        u"związanych ze środkiem trwałym. \r\n\r\nCzy chcesz tę kwotę zmienić również w operacjach środka trwałego ?"
        u"\r\n\r\nJeśli wybierzesz \"TAK\" - zmieniona wartość zostanie przeniesiona do operacji środka trwałego i "
        u"konieczna będzie jego edycja oraz sprawdzenie, czy nie ma potrzeby utworzenia nowego planu amortyzacji."
        u"\r\n\r\nJeśli wybierzesz \"NIE\" - dokument zostanie zapisany, ale jego zmieniona wartość nie zostanie "
        u"przeniesiona do operacji środka trwałego"_qs;
    struct Przypadek {
        const char* opis;
        int rodzaj, operacja;
        const char* wczytane;
        bool tak, pyta;
    } przypadki[] = {
        {"an expense, Tak", 102, 5, "90.00", true, true},
        {"an operation, Nie", 2, 5, "90.00", false, true},
        {"the net unchanged", 1, 5, "100.00", true, false},
        {"no operation id", 1, 0, "90.00", true, false},
        {"no link", 0, 5, "90.00", true, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto& f = sprzedaz();
        f.NettoGlowneWczytane = zl(p.wczytane);
        f.RodzajOperacjiSTPowiazanego = p.rodzaj;
        f.IDOperacjiSTPowiazanego = p.operacja;
        f.IDSTPowiazanego = 3;
        d.NazwaSrodkaTrwalego = QStringLiteral("Koparka JCB");
        tak = p.tak;
        pytania.clear();
        const WynikSprawdzenRejestru w = sprawdz();
        EXPECT_FALSE(w.Odmowa);
        EXPECT_EQ(pytania, p.pyta ? QStringList{pytanie} : QStringList{});
        // A Nie is no refusal: the entry passes, but without an order for the asset.
        ASSERT_EQ(w.Srodek.has_value(), p.pyta && p.tak);
        if (w.Srodek) {
            EXPECT_EQ(w.Srodek->Rodzaj, p.rodzaj);
            EXPECT_EQ(w.Srodek->IdOperacji, p.operacja);
            EXPECT_EQ(w.Srodek->IdSrodka, 3);
            EXPECT_EQ(model_fixture::kw(w.Srodek->Kwota), "100.00");
        }
    }
    // A Tak followed by a refusal: the save never runs, nothing was written.
    auto& f = sprzedaz(QDate(2024, 1, 1));
    // The prepared answer is still the Tak of the last row. The missing "Faktura MP" at a small
    // taxpayer then refuses the entry after the asset question has been answered.
    f.FakturaMP = false;
    f.NettoGlowneWczytane = zl("90.00");
    f.RodzajOperacjiSTPowiazanego = 1;
    f.IDOperacjiSTPowiazanego = 5;
    EXPECT_TRUE(sprawdz().Odmowa);
}

// When an edit asks what to do with existing settlements. Marking a settled entry as not settled
// offers no update. A document with a term of 0 and exactly one settlement asks when its amount,
// term, payment date or counterparty changes; with two settlements the same change of amount asks
// nothing. The choice is kept in DecyzjaRozliczenia, where 0 means that nothing was decided.
TEST_F(RegisterEntryChecks, SettlementDecisionsOfAnEdit)
{
    const QString nieRozliczaj = u"Użycie opcji 'Nie podlega rozliczaniu'|Ten dokument został rozliczony. Użycie "
                                 u"opcji 'Nie podlega rozliczaniu' spowoduje usunięcie rozrachunków."_qs;
    const QString aktualizacja = u"Aktualizacja rozliczenia|Dokonano zmiany parametrów mających wpływ na rozliczenie "
                                 u"dokumentu. \r\n Można zaktualizować lub usunąć rozliczenie lub anulować "
                                 u"zatwierdzenie tego dokumentu.|A"_qs;
    using Zmiana = std::function<void(FormularzZapisuRejestru&)>;
    struct Przypadek {
        const char* opis;
        int termin, rozrachunkow;
        Zmiana zmiana;
        int odpowiedz;
        QString pytanie;
        bool odmowa;
        int decyzja;
    } przypadki[] = {
        {"settled and now not settled: cancel", 14, 1, [](auto& f) { f.NieRozliczaj = true; }, 2, nieRozliczaj, true, 2},
        {"settled and now not settled: remove", 14, 1, [](auto& f) { f.NieRozliczaj = true; }, 1, nieRozliczaj, false, 1},
        {"paid on receipt, amount changed: update", 0, 1, [](auto& f) { f.StanPierwotny.WartoscDokumentu = zl("1.00"); },
         6, aktualizacja, false, 6},
        {"paid on receipt, amount changed: cancel", 0, 1, [](auto& f) { f.StanPierwotny.WartoscDokumentu = zl("1.00"); },
         2, aktualizacja, true, 2},
        {"paid on receipt, a longer term", 0, 1, [](auto& f) { f.WpiszTermin(7); }, 1, aktualizacja, false, 1},
        {"paid on receipt, another payment date", 0, 1, [](auto& f) { f.StanPierwotny.DataPlatnosci = QDate(2024, 2, 1); },
         6, aktualizacja, false, 6},
        {"paid on receipt, another counterparty", 0, 1, [](auto& f) { f.StanPierwotny.IdKontrahenta = 9; }, 6, aktualizacja,
         false, 6},
        {"paid on receipt, unchanged", 0, 1, [](auto&) {}, 6, QString(), false, 0},
        {"paid on receipt, two settlements, amount changed", 0, 2,
         [](auto& f) { f.StanPierwotny.WartoscDokumentu = zl("1.00"); }, 6, QString(), false, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto& f = sprzedaz();
        jakWczytany(f, p.termin, p.rozrachunkow);
        p.zmiana(f);
        // Set for the rows without a question too: they prepare a 6 and expect 0, which shows that
        // the value comes from an actual answer.
        decyzja = p.odpowiedz;
        pytania.clear();
        const WynikSprawdzenRejestru w = sprawdz();
        EXPECT_EQ(pytania, p.pytanie.isEmpty() ? QStringList{} : QStringList{p.pytanie});
        EXPECT_EQ(w.Odmowa.has_value(), p.odmowa);
        if (w.Odmowa) {
            // Cancelling is the user's own choice, so the save stops without a message.
            EXPECT_EQ(w.Odmowa->Tekst, QString());
        }
        EXPECT_EQ(f.DecyzjaRozliczenia, p.decyzja);
    }
}

TEST_F(RegisterEntryChecks, APositionFromTheBookLevelPicksItsRegisterLast)
{
    auto& f = sprzedaz();
    f.IdDokumentuNadrzednego = 30;
    f.OperacjaZPoziomuKsiegi = true;
    f.FakturaMP = false;
    // Nothing picked: the save stops with no text, tab or control. The position's register is the
    // only thing asked on the way.
    rejestrPozycji = 0;
    EXPECT_EQ(odmowa(), u"||"_qs);
    EXPECT_EQ(pytania, QStringList{QStringLiteral("rejestr pozycji")});
    rejestrPozycji = 5;
    EXPECT_EQ(odmowa(), QString());
    EXPECT_EQ(f.IdRejestruPozycji, 5);
    // A position opened from the register list keeps its register.
    f.OperacjaZPoziomuKsiegi = false;
    // The prepared pick is still 5, so a 6 left in the form shows that the dialog was not used.
    f.IdRejestruPozycji = 6;
    pytania.clear();
    EXPECT_EQ(odmowa(), QString());
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(f.IdRejestruPozycji, 6);
}

TEST_F(RegisterEntryChecks, TheFirstFailingCheckWins)
{
    // Every check fails at once; each round mends the one that refused, so
    // the refusals and questions come out in the checks' order.
    auto& f = sprzedaz(QDate(2024, 1, 1));
    d.ZablokowaneMiesiace = miesiace({QDate(2024, 3, 1)});
    f.IndeksStawki = -1;
    // A deduction month before the entry's date would refuse a purchase. This is a sale, and no
    // round reports it.
    d.MiesiacOdliczenia = QDate(2024, 1, 1);
    f.NettoGlowneWczytane = zl("1.00");
    f.RodzajOperacjiSTPowiazanego = 1;
    f.IDOperacjiSTPowiazanego = 2;
    jakWczytany(f, 14, 1);
    f.StanPierwotny.IdKontrahenta = 8;
    d.DubelNumeru = true;
    f.NieRozliczaj = true;
    f.FakturaMP = false;
    f.UslugiWidoczne = f.Uslugi = true;
    f.DataZapisu = QDate(2024, 4, 1);
    f.Korekta = true;
    d.IdPierwotnego = PierwotnyNieZnaleziony;
    // With 1 the decision on the settlements is answered by removing them, and tak answers the
    // other questions with Yes. A cancel or a No would end a round at a question before the next
    // refusal is reached.
    decyzja = 1;
    tak = true;

    QStringList kolejnosc;
    // The mends stand in the order in which the checks refuse, and each removes just the refusal
    // its round has reported. A check moved to another place would make a round report a different
    // text from the one expected.
    const std::function<void()> napraw[] = {
        [&] { d.ZablokowaneMiesiace = QList<qint64>{}; },
        [&] {
            // Applying a rate takes the net as the loaded one: the asset
            // question stays asked.
            f.WybierzStawke(QStringLiteral("23 %"));
            f.NettoGlowneWczytane = zl("1.00");
        },
        [&] { f.NieRozliczaj = false; },
        [&] { f.StanPierwotny.IdKontrahenta = f.IdKontrahenta; },
        [&] {
            // With "Faktura MP" an EU supply, its stored value as it stands.
            f.FakturaMP = true;
            f.UstawTypVAT(TypSprzedazWDT);
            // The stored value is copied again because the new VAT type can change the document's
            // value. Otherwise the settled entry could be refused for a changed amount before the
            // EU check is reached.
            f.StanPierwotny.WartoscDokumentu = f.WartoscDokumentu();
        },
        [&] { d.KontrahentUE = true; },
    };
    for (const auto& n : napraw) {
        pytania.clear();
        const QString o = odmowa();
        // Keeps the text before the first bar, preceded by the number of questions asked in that
        // round. "[3]" before the EU refusal means that the asset, the number and the service name
        // were asked first, so the booking month and the original are checked after it.
        kolejnosc << (pytania.isEmpty() ? QString() : u'[' + QString::number(pytania.size()) + u']') + o.section(u'|', 0, 0);
        n();
    }
    pytania.clear();
    EXPECT_EQ(odmowa(), QString());
    EXPECT_EQ(kolejnosc,
              (QStringList{Zablokowany, u"Musisz wybrać stawkę VAT !"_qs,
                           // the asset, the decision on the settlements, the number
                           u"[3]Firma jest małym podatnikiem i dokumenty VAT muszą być rozliczane"_qs,
                           u"[1]Ten dokument został rozliczony i nie można zmienić kontrahenta"_qs,
                           u"[2]Firma jest małym podatnikiem i dokument musi być fakturą MP"_qs,
                           u"[3]Kontrahent musi być kontrahentem UE, żeby dokonać transakcji wewnątrzunijnej !"_qs}));
    // The last round asked the rest in order: the asset, the number, the
    // service name, the booking month, the original.
    ASSERT_EQ(pytania.size(), 5);
    EXPECT_TRUE(pytania.at(0).startsWith(u"Nastąpiła zmiana wartości"_qs));
    EXPECT_TRUE(pytania.at(1).startsWith(u"Dokument o takim numerze"_qs));
    EXPECT_TRUE(pytania.at(2).startsWith(u"Brak nazwy usługi"_qs));
    EXPECT_TRUE(pytania.at(3).startsWith(u"Dokument ma datę księgowania"_qs));
    EXPECT_TRUE(pytania.at(4).startsWith(u"Nie znaleziono dokumentu pierwotnego"_qs));
}

} // namespace checks_test
} // namespace qx::vat
