// SPDX-License-Identifier: GPL-3.0-or-later
// The register entry's payments and settlement without a screen: the term
// and the payment date, the remaining amount, the settlement amount kinds,
// "Nie podlega rozliczaniu" from the firm's Rozliczanie bits, and the
// window's modes by register, right and buffer.
#include "model_fixture.h"

namespace qx::vat {
namespace model_payments_test {

using model_fixture::kw;
using model_fixture::rejestr;
using model_fixture::zl;

// Drives the payment side of the form through the calls a user's typing and clicks would make,
// then reads its public fields. Dates and term follow each other, the chosen amount kind gives the
// document's value, and settlements are subtracted from that value. Whether an entry is settled at
// all depends on the global AktualnaFirma.Rozliczanie, which a test sets before it makes or
// changes the form. Two plain tests at the end check the written ids and column lists without the
// fixture.
class RegisterEntryPayments : public model_fixture::RegisterEntryModel {};

TEST_F(RegisterEntryPayments, TermAndPaymentDate)
{
    auto& f = nowy(rejestr(1), QDate(2013, 1, 25));
    // 25 January plus 14 days is 8 February.
    f.WpiszTermin(14);
    EXPECT_EQ(f.DataPlatnosci, QDate(2013, 2, 8));
    EXPECT_FALSE(f.ZaplaconoWidoczne);
    // The link works backwards too: 20 January is five days before the issue date, so a negative
    // term is valid.
    f.WpiszDatePlatnosci(QDate(2013, 1, 20));
    EXPECT_EQ(f.Termin, -5);
    f.WpiszTermin(0);
    EXPECT_EQ(f.DataPlatnosci, QDate(2013, 1, 25));
    EXPECT_TRUE(f.ZaplaconoWidoczne);
    f.KliknijNieRozliczaj(true);
    EXPECT_FALSE(f.ZaplaconoWidoczne);
    EXPECT_FALSE(f.RozliczeniaDostepne);
    // A zero term showed the paid box above, but with settlement switched off typing it again must
    // not bring the box back.
    f.WpiszTermin(0);
    EXPECT_FALSE(f.ZaplaconoWidoczne);
    // The payment tab's issue date moves the issue date and the payment date.
    f.WpiszTermin(10);
    // The term of 10 days is kept and the payment date is worked out again: 1 February + 10 = 11
    // February.
    f.WpiszDateWystawienia2(QDate(2013, 2, 1));
    EXPECT_EQ(f.DataWystawienia, QDate(2013, 2, 1));
    EXPECT_EQ(f.DataNaliczenia, QDate(2013, 2, 1));
    EXPECT_EQ(f.DataPlatnosci, QDate(2013, 2, 11));
    // The term is capped at 1000 days.
    f.WpiszTermin(5000);
    EXPECT_EQ(f.Termin, 1000);
}

TEST_F(RegisterEntryPayments, RemainingAmountAndSettlementKinds)
{
    auto& f = nowy(rejestr(1));
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("1000.00"));
    EXPECT_EQ(f.RodzajKwotyRozrach, int(KwotaBrutto));
    EXPECT_EQ(kw(f.WartoscDokumentu()), "1230.00");

    // No settlements: all of it remains, the dates are 2050-01-01.
    f.PrzeliczPozostalo(SplatyZapisu{});
    EXPECT_EQ(kw(f.Pozostalo), "1230.00");
    EXPECT_EQ(f.DataOstatniejWplaty, QDate(2050, 1, 1));
    EXPECT_EQ(f.DataPierwszejWplaty, QDate(2050, 1, 1));
    // The members are count, sum, last date and first date, in that order. 1230.00 - 1000.01 =
    // 229.99.
    f.PrzeliczPozostalo(SplatyZapisu{2, zl("1000.01"), QDate(2024, 4, 2), QDate(2024, 3, 5)});
    EXPECT_EQ(kw(f.Pozostalo), "229.99");
    EXPECT_EQ(f.DataOstatniejWplaty, QDate(2024, 4, 2));
    EXPECT_EQ(f.DataPierwszejWplaty, QDate(2024, 3, 5));
    // No value at all differs from an empty SplatyZapisu: the remaining amount becomes zero, not
    // the whole gross.
    f.PrzeliczPozostalo(std::nullopt);
    EXPECT_EQ(kw(f.Pozostalo), "0.00");

    f.WybierzKwoteRozrachunku(KwotaNetto);
    EXPECT_EQ(kw(f.WartoscDokumentu()), "1000.00");
    EXPECT_FALSE(f.KwotaRozrachunkuDostepna);
    // The field is closed for the net kind, so the typed 5.00 is ignored and the value stays at
    // the net.
    f.WpiszKwoteRozrachunku(zl("5.00"));
    EXPECT_EQ(kw(f.WartoscDokumentu()), "1000.00");
    // The free amount starts from zero. Neither the net shown before nor the rejected 5.00 carries
    // over.
    f.WybierzKwoteRozrachunku(KwotaInna);
    EXPECT_EQ(kw(f.WartoscDokumentu()), "0.00");
    EXPECT_TRUE(f.KwotaRozrachunkuDostepna);
    f.WpiszKwoteRozrachunku(zl("700.00"));
    EXPECT_EQ(kw(f.WartoscDokumentu()), "700.00");
    f.WybierzKwoteRozrachunku(KwotaBrutto);
    EXPECT_EQ(kw(f.WartoscDokumentu()), "1230.00");
    // The export amount is the gross when the rate group is hidden.
    f.WybierzTypVAT(QStringLiteral("Sprzedaż WDT"));
    EXPECT_EQ(f.RodzajKwotyRozrach, int(KwotaBrutto));
    EXPECT_EQ(kw(f.WartoscDokumentu()), "1000.00");
}

// In the variant 5 register the first three types settle the net, since the VAT is not owed to the
// supplier. The art. 33a import and the domestic purchase stay on gross.
TEST_F(RegisterEntryPayments, SelfAssessedPurchasesSettleTheNet)
{
    struct {
        int wariant;
        const char* typ;
        int rodzaj;
    } przypadki[] = {
        {5, "Zakup WNT", KwotaNetto},
        {5, "Import Usług", KwotaNetto},
        {5, "Dostawa towarów (C2.12)", KwotaNetto},
        {5, "Import towarów (art.33a)", KwotaBrutto},
        {2, "Zakup krajowy", KwotaBrutto},
    };
    for (const auto& p : przypadki) {
        auto& f = nowy(rejestr(p.wariant));
        f.WybierzTypVAT(QString::fromUtf8(p.typ));
        EXPECT_EQ(f.RodzajKwotyRozrach, p.rodzaj) << p.typ;
        // The next nowy() destroys this form, so the reference must not be used past the end of
        // the loop body.
        f.Zamknij();
    }
}

// Bit 2 decides for an ordinary invoice and bit 1 for one marked "Faktura MP"; a cleared bit means
// not settled. With 63 & ~2 = 61 the ordinary invoice is left out while the marked one is settled.
// For a small taxpayer the entry is settled even with no bits set.
TEST_F(RegisterEntryPayments, DefaultNotSettledFromTheFirmsBits)
{
    struct {
        int bity;
        bool mpOd2024;      // small taxpayer
        bool fakturaMP;     // "Faktura MP" clicked to this
        bool nieRozliczaj;  // afterwards
    } przypadki[] = {
        {63 & ~2, false, false, true},
        {63, false, false, false},
        {63 & ~1, false, true, true},
        {63 & ~2, false, true, false},
        {0, true, false, false},
        {0, true, true, false},
    };
    for (const auto& p : przypadki) {
        AktualnaFirma.Rozliczanie = p.bity;
        auto& f = nowy(rejestr(2), QDate(2024, 3, 1), p.mpOd2024 ? QDate(2024, 1, 1) : QDate());
        // The opposite click comes first, so that the second one is a real change of the box.
        f.KliknijZnacznik(FormularzZapisuRejestru::Pole3::FakturaMP, !p.fakturaMP);
        f.KliknijZnacznik(FormularzZapisuRejestru::Pole3::FakturaMP, p.fakturaMP);
        EXPECT_EQ(f.NieRozliczaj, p.nieRozliczaj) << p.bity << " " << p.mpOd2024 << " " << p.fakturaMP;
        EXPECT_EQ(f.RozliczeniaDostepne, !p.nieRozliczaj);
        f.Zamknij();
    }
}

TEST_F(RegisterEntryPayments, CounterpartyKindsAndTheUsersClick)
{
    // Clearing 8 and 32 leaves 23. Bits 1 and 2 stay set, so the results below come from the
    // counterparty and not from the MP rule.
    AktualnaFirma.Rozliczanie = 63 & ~(8 | 32);
    auto& f = nowy(rejestr(1));
    f.WybranoKontrahenta(0, u'K');
    EXPECT_TRUE(f.NieRozliczaj);
    f.WybranoKontrahenta(12, u'W');
    EXPECT_FALSE(f.NieRozliczaj);      // owners are settled
    f.WybranoKontrahenta(12, u'P');
    EXPECT_TRUE(f.NieRozliczaj);
    // The user's click stays against later changes.
    f.KliknijNieRozliczaj(false);
    // This flag records that the user has decided; the counterparty chosen next would otherwise
    // set the field again.
    EXPECT_TRUE(f.RozliczanieUstalone);
    f.WybranoKontrahenta(0, u'P');
    EXPECT_FALSE(f.NieRozliczaj);
    // A kind button alone follows only the MP rule.
    AktualnaFirma.Rozliczanie = 63 & ~(1 | 32);
    // Making a new form destroys the previous one, so f is not valid from here on. The bits are
    // now 30: an ordinary purchase is settled through bit 2, and ticking FakturaMP makes the
    // missing bit 1 count.
    auto& k = nowy(rejestr(2));
    k.WybranoRodzajKontrahenta(u'P');
    EXPECT_FALSE(k.NieRozliczaj);
    k.FakturaMP = true;
    k.WybranoRodzajKontrahenta(u'K');
    EXPECT_TRUE(k.NieRozliczaj);
    // An edited entry keeps what was stored.
    auto& e = nowy(rejestr(1));
    // Mode 2 is editing, set here by hand on a form that was prepared as new.
    e.Tryb = 2;
    e.WybranoKontrahenta(0, u'P');
    EXPECT_FALSE(e.NieRozliczaj);
}

// The buffer button follows the direct right and the buffer image is its opposite. Without that
// right, saving stays possible for a new entry or one whose firm id is negative, but not for
// editing a booked one. Document kind 2 is a correction from the start, and only kind 3 offers the
// box. Booking date and fiscal box belong to variant 1.
TEST_F(RegisterEntryPayments, ModesByRegisterRightAndBuffer)
{
    struct {
        int wariant, rodzaj, tryb, idFirmy;
        bool bezposrednie, kopia;
        const char* podpis;
        bool doBufora, obraz, zapisz, korektaWidoczna, korekta, dataZapisu, fiskalny;
    } przypadki[] = {
        {1, 3, 1, 0, true, false, "Dodawanie nowego zapisu do Rejestru VAT", true, false, true, true, false, true, true},
        {2, 1, 2, 1, true, false, "Edycja zapisu w Rejestrze VAT", true, false, true, false, false, false, false},
        {2, 2, 2, 1, false, false, "Edycja zapisu w Rejestrze VAT", false, true, false, false, true, false, false},
        {1, 3, 2, -1, false, false, "Edycja zapisu w Rejestrze VAT", false, true, true, true, false, true, true},
        {1, 3, 1, 1, false, true, "Dodawanie nowego zapisu do Rejestru VAT", false, true, true, true, false, true, true},
    };
    for (const auto& p : przypadki) {
        // The right and the entry's firm id have to be set before Przygotuj, which works out the
        // modes from them.
        AktualnyUzytkownik.OperacjeBezposrednie = p.bezposrednie;
        FormularzZapisuRejestru f;
        f.StatusNaDzien = [](const QDate&) { return StatusMP{}; };
        f.DataWystawienia = f.DataOtrzymania = f.DataZapisu = f.DataNaliczenia = QDate(2024, 3, 1);
        f.IdFirmyZapisu = p.idFirmy;
        f.Przygotuj(rejestr(p.wariant, p.rodzaj), QStringLiteral("Zakupy"), p.tryb, p.kopia);
        const std::string k = std::to_string(p.wariant) + "/" + std::to_string(p.rodzaj) + "/" + std::to_string(p.tryb);
        EXPECT_EQ(f.Podpis, QString::fromUtf8(p.podpis)) << k;
        EXPECT_EQ(f.NaglowekRejestru, QStringLiteral("Rejestr VAT : Zakupy"));
        EXPECT_EQ(f.DoBuforaWidoczny, p.doBufora) << k;
        EXPECT_EQ(f.ObrazBuforaWidoczny, p.obraz) << k;
        EXPECT_EQ(f.ZapiszDostepny, p.zapisz) << k;
        EXPECT_EQ(f.KorektaWidoczna, p.korektaWidoczna) << k;
        EXPECT_EQ(f.Korekta, p.korekta) << k;
        EXPECT_EQ(f.DataZapisuWidoczna, p.dataZapisu) << k;
        EXPECT_EQ(f.FiskalnyWidoczny, p.fiskalny) << k;
        EXPECT_EQ(f.Pole(15)->Widoczne_, p.wariant == 1) << k;
        f.Zamknij();
    }
}

// With a parent document the position's register is written, here 9; without one the form's own 7,
// even if a position register is given. The firm id is written as positive only with the direct
// right and no buffer; otherwise it is negative.
TEST(RegisterEntryColumns, TheRegisterAndTheFirmAsWritten)
{
    struct {
        int nadrzedny, rejestrPozycji;
        bool bezposrednie, doBufora;
        int rejestr, firma;
    } przypadki[] = {
        {0, 0, true, false, 7, 3},   {0, 9, true, true, 7, -3},  {0, 0, false, false, 7, -3},
        {12, 9, true, false, 9, 3},  {12, 9, false, true, 9, -3},
    };
    for (const auto& p : przypadki) {
        FormularzZapisuRejestru f;
        f.Rejestr = model_fixture::rejestr(1);
        f.IdDokumentuNadrzednego = p.nadrzedny;
        f.IdRejestruPozycji = p.rejestrPozycji;
        f.OperacjeBezposrednie = p.bezposrednie;
        f.ZapisDoBufora = p.doBufora;
        EXPECT_EQ(f.IdRejestruDoZapisu(), p.rejestr) << p.nadrzedny << p.bezposrednie << p.doBufora;
        EXPECT_EQ(f.IdFirmyDoZapisu(3), p.firma) << p.nadrzedny << p.bezposrednie << p.doBufora;
        // The sign of the id passed in does not matter: with the direct right -3 becomes 3, and in
        // the buffer it stays -3 and is not flipped.
        EXPECT_EQ(f.IdFirmyDoZapisu(-3), p.firma);   // a buffered entry leaving the buffer
    }
}

TEST(RegisterEntryColumns, TheUpdateLeavesOutTheInsertOnlyColumns)
{
    const QStringList wstaw = KolumnyZapisuRejestru(true);
    const QStringList popraw = KolumnyZapisuRejestru(false);
    EXPECT_EQ(wstaw.size(), 78);
    QStringList bezPowtorzen = wstaw;
    // removeDuplicates returns how many items it removed, so zero proves the names unique. It
    // works on a copy because the original list is still needed.
    EXPECT_EQ(bezPowtorzen.removeDuplicates(), 0);
    QStringList tylkoWstaw;
    for (const QString& k : wstaw)
        if (!popraw.contains(k))
            tylkoWstaw << k;
    // The lists are compared in order, so moving one of these columns within the insert list also
    // fails here.
    EXPECT_EQ(tylkoWstaw, (QStringList{"ID", "OPIS_ZDARZENIA", "KOLUMNA", "NR_ZAPISU_KSIEGI", "KWOTA_ZAPISU",
                                       "NETTOBRUTTO", "Bez_VAT", "Zakup_paliwa"}));
    for (const QString& k : popraw)
        EXPECT_TRUE(wstaw.contains(k)) << k.toStdString();
    // Every per-rate column of the rate list is written.
    for (const auto& s : StawkiVAT.Stawki()) {
        // A rate used for neither sales nor purchases needs no columns in the table.
        if (!s->Sprzedaz && !s->Zakup)
            continue;
        // Case is ignored because the rate list and the column list may spell a name differently.
        // The VAT column is asked for only where the rate has a VAT amount.
        EXPECT_TRUE(popraw.contains(s->KolumnaNetto(), Qt::CaseInsensitive)) << s->Opis.toStdString();
        if (s->MaKwoteVAT)
            EXPECT_TRUE(popraw.contains(s->KolumnaVat(), Qt::CaseInsensitive)) << s->Opis.toStdString();
    }
}

} // namespace model_payments_test
} // namespace qx::vat
