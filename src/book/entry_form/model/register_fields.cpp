// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/register_fields.h"
#include "code_sets.h"

namespace qx::book {

using entry_model::JedenZ;

namespace {

const QDate kOd2014(2014, 1, 1);

} // namespace

std::optional<PolaDatVAT> UstawPolaDatVAT(int t, bool m, bool fakturaMP, const QDate& dataWystawienia)
{
    if (t == 0)
        return std::nullopt;
    PolaDatVAT p;
    if (JedenZ(t, {1, 2, 3, 8, 10})) {
        p.DataNaliczeniaWidoczna = !(m && (t == 1 || t == 10));
        p.FakturaMPDostepna = false;
        if (t == 1 && m) {
            p.NieRozliczajWyczysc = true;
            p.NieRozliczajDostepne = false;
        }
    } else if (t == 4) {
        p.DataOtrzymaniaWidoczna = true;
        p.B90Widoczny = true;
        p.FakturaMPDostepna = true;
    } else {
        p.DataOtrzymaniaWidoczna = true;
        p.DataNaliczeniaWidoczna = true;
        p.FakturaMPDostepna = true;
    }
    p.DataOtrzymaniaDostepna = p.DataOtrzymaniaWidoczna || m || !fakturaMP;
    p.CheckNaliczeniaWidoczny = p.DataNaliczeniaWidoczna && dataWystawienia >= kOd2014;
    p.CheckNaliczeniaZaznacz = dataWystawienia < kOd2014;
    p.LDataPowstaniaWidoczna = p.DataNaliczeniaWidoczna || m || fakturaMP;
    return p;
}

PolaOdliczenia UstawPolaOdliczenia(int t, bool m, bool fakturaMP, int indeks)
{
    PolaOdliczenia p;
    const bool zOdliczeniem = indeks < 2;
    if (JedenZ(t, {5, 6, 7, 9})) {
        p.OdliczenieWidoczne = true;
        p.MiesiacWidoczny = zOdliczeniem;
    } else if (t == 4) {
        p.OdliczenieWidoczne = true;
        if (m || fakturaMP)
            p.PanelWgRozrachunkuWidoczny = zOdliczeniem;
        else
            p.MiesiacWidoczny = zOdliczeniem;
    }
    return p;
}

DataNaliczenia UstawDateNaliczenia(bool zaznaczony, const QDate& data, const QDate& dataWystawienia)
{
    DataNaliczenia d;
    d.Format = zaznaczony ? QString() : QStringLiteral("nie określono");
    d.Data = zaznaczony && !data.isValid() ? dataWystawienia : data;
    return d;
}

bool StawkaRolnaPoZmianie(const QDate& dataWystawienia)
{
    return dataWystawienia >= QDate(2008, 5, 1);
}

QDate DataPlatnosci(const QDate& dataWystawienia, int termin)
{
    return dataWystawienia.addDays(termin);
}

int TerminPlatnosci(const QDate& dataWystawienia, const QDate& dataPlatnosci)
{
    return int(dataWystawienia.daysTo(dataPlatnosci));
}

QDate DataOtrzymaniaPlus90(const QDate& dataKsiegowania)
{
    return dataKsiegowania.addDays(90);
}

std::optional<bool> UstawNieRozliczaj(const StanRozliczenia& s)
{
    if (!s.NowyZapis || s.DomyslneZastosowane || s.NieRozliczajRecznie)
        return std::nullopt;
    if (s.MetodaKasowa && !s.TypBrak)
        return false;
    const auto bez = [&s](int bit) { return (s.Rozliczanie & bit) == 0; };
    bool v;
    if (s.TypBrak)
        v = bez(RozliczajBezVat);
    else
        v = s.FakturaMP ? bez(RozliczajZVatMP) : bez(RozliczajZVatBezMP);
    if (s.IdKontrahenta == 0)
        v = bez(RozliczajBezKontrahenta);
    if (s.RodzajKontrahenta == u'P')
        v = bez(RozliczajPracownika);
    if (s.RodzajKontrahenta == u'W')
        v = bez(RozliczajWlasciciela);
    if (s.Status & ((1 << 6) | (1 << 7)))
        v = true;
    return v;
}

} // namespace qx::book
