// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/formatter.h"
#include "vat/entries/defaults.h"
#include "vat/vat_line.h"

namespace qx::vat {

WynikMarzy ObliczMarze(Currency sprzedazBrutto, Currency zakupBrutto, const QString& etykietaStawki,
                       UjemnaMarza ujemna)
{
    WynikMarzy m;
    m.KwotaMarzy = sprzedazBrutto - zakupBrutto;
    if (m.KwotaMarzy < Currency()
        && (ujemna == UjemnaMarza::Zero || (sprzedazBrutto > Currency() && zakupBrutto > Currency())))
        m.KwotaMarzy = Currency();
    m.Brutto = m.KwotaMarzy;
    bool liczba = false;
    const int r = etykietaStawki.left(2).trimmed().toInt(&liczba);
    // A rate that is no number ("ZW", "NP") carries no VAT.
    if (!liczba || r <= -100) {
        m.Netto = m.Brutto;
        return m;
    }
    m.Vat = VatZBrutto(m.Brutto, r);
    m.Netto = m.Brutto - m.Vat;
    return m;
}

QString TekstMarzy(Currency kwotaMarzy)
{
    return FormatujKwote(kwotaMarzy, 2);
}

void ObliczMarzeFormularza(FormularzZapisuRejestru& f)
{
    const WynikMarzy m = ObliczMarze(f.SprzedazBrutto, f.ZakupBrutto, f.Glowna.Etykieta);
    f.KwotaMarzy = m.KwotaMarzy;
    // The three edits of the main line are written as if typed: the rate's
    // line and the settlement amount follow them.
    f.Glowna.UstawKwotyZBrutto(m.Brutto, m.Vat, m.Netto);
    if (f.IndeksStawki >= 0 && f.ZakladkaPodstawowa)
        f.AktualizujLinieStawki();
    f.KwotyZmienione = true;
    f.UstawDomyslnaKwoteRozrachunku();
}

void WpiszCenyMarzy(FormularzZapisuRejestru& f, Currency sprzedazBrutto, Currency zakupBrutto)
{
    f.SprzedazBrutto = sprzedazBrutto;
    f.ZakupBrutto = zakupBrutto;
    ObliczMarzeFormularza(f);
}

} // namespace qx::vat
