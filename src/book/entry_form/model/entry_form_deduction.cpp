// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction month of "&Rejestr VAT", the art. 28b / art. 100 box of
// "&Podstawowe" and what the per-rate summary of "Poz&ycje VAT" sums.
#include "book/entry_form/entry_form_state.h"
#include "book/entry_form/positions/vat_positions.h"
#include "vat/rate_summary.h"

namespace qx::book {

void FormularzZapisu::wczytajOdliczenie(const StanZapisu& s)
{
    // As the loader sets the frame: the box, then the receipt date as the
    // reference (which rebuilds the months), then the stored month.
    MiesiacOdliczenia = WyborMiesiacaRoku();
    MiesiacOdliczenia.UstawOkreslony(s.MiesiacOdliczeniaOkreslony);
    MiesiacOdliczenia.UstawDateOdniesienia(s.DataOdniesieniaMiesiaca);
    MiesiacOdliczenia.UstawDate(s.MiesiacOdliczenia);
    Art28Art100 = s.Wiersz.Art28Art100;
}

void FormularzZapisu::przygotujOdliczenie(const QDate& dataKsiegowania)
{
    StanZapisu s;
    s.MiesiacOdliczeniaOkreslony = true;
    s.DataOdniesieniaMiesiaca = s.MiesiacOdliczenia = dataKsiegowania;
    wczytajOdliczenie(s);
}

void FormularzZapisu::poDacieOtrzymania()
{
    // Only a change of the receipt date rebuilds the picker (and drops the
    // month chosen before).
    if (Daty.Otrzymania != MiesiacOdliczenia.DataOdniesienia)
        MiesiacOdliczenia.UstawDateOdniesienia(Daty.Otrzymania);
}

void FormularzZapisu::poFakturzeMP()
{
    poDacieOtrzymania();
    Odliczenie = UstawPolaOdliczenia(qMax(0, KodTypu()), Firma.MetodaKasowa, MP, IndeksOdliczenia);
}

void FormularzZapisu::cbOkreslonyOdliczeniaClick(bool zaznaczony)
{
    MiesiacOdliczenia.UstawOkreslony(zaznaczony);
}

void FormularzZapisu::WybierzMiesiacOdliczenia(int indeks)
{
    if (indeks < 0 || indeks >= MiesiacOdliczenia.Pozycje().size())
        return;
    MiesiacOdliczenia.UstawIndeks(indeks);
}

void FormularzZapisu::WpiszRokOdliczenia(int rok)
{
    MiesiacOdliczenia.UstawRok(qBound(WyborMiesiacaRoku::RokMin, rok, WyborMiesiacaRoku::RokMax));
}

void FormularzZapisu::CArt28Art100Click(bool zaznaczony)
{
    if (PolaTypu.Art28Art100Widoczny)
        Art28Art100 = zaznaczony;
}

QDate FormularzZapisu::MiesiacOdliczeniaDoZapisu() const
{
    if (Firma.MetodaKasowa)
        return {};
    WyborMiesiacaRoku m = MiesiacOdliczenia;
    if (!m.Okreslony() && !m.TrybListy())
        return {};
    return m.PobierzDate();
}

int FormularzZapisu::IndeksMiesiacaOdliczenia() const
{
    const WyborMiesiacaRoku& m = MiesiacOdliczenia;
    if (m.TrybListy())
        return qMax(0, m.Indeks());
    // The month list of the classic mode names a month of the chosen year:
    // the distance is counted from the receipt month.
    const QDate d = MiesiacOdliczeniaDoZapisu();
    const QDate o = Daty.Otrzymania;
    if (!d.isValid() || !o.isValid())
        return 0;
    return (d.year() - o.year()) * 12 + d.month() - o.month();
}

QString IdentyfikatoryPodsumowaniaStawek(qx::db::Connection& c, int idZapisu, bool wielePozycji)
{
    if (!wielePozycji || idZapisu <= 0)
        return {};
    return IdPozycjiVAT(c, idZapisu);
}

qx::vat::PodsumowanieZapisu PodsumowanieStawekPozycji(qx::db::Connection& c, int idZapisu, bool wielePozycji)
{
    const QString ids = IdentyfikatoryPodsumowaniaStawek(c, idZapisu, wielePozycji);
    if (ids.isEmpty())
        return {};
    auto r = qx::vat::RV_StawkiZapisu(c, {ids});
    return qx::vat::CzytajPodsumowanie(r);
}

} // namespace qx::book
