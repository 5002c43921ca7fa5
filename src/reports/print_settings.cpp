// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/print_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/user_files.h"
#include "platform/db/connection.h"

namespace qx {

namespace {

// One table of the keys serves reading, writing and the block.
template <typename F>
void kluczeTekstowe(OpcjeDrukowania& o, F&& f)
{
    f(QStringLiteral("CTypDrukarki"), o.CTypDrukarki);
    f(QStringLiteral("CPaperSize"), o.CPaperSize);
    f(QStringLiteral("CPolish"), o.CPolish);
    f(QStringLiteral("CHorDensity"), o.CHorDensity);
    f(QStringLiteral("CVertDensity"), o.CVertDensity);
    f(QStringLiteral("CMakePages"), o.CMakePages);
    f(QStringLiteral("CApply"), o.CApply);
    f(QStringLiteral("CHideColumns"), o.CHideColumns);
    f(QStringLiteral("CHideBrutto"), o.CHideBrutto);
    f(QStringLiteral("CPDF"), o.CPDF);
    f(QStringLiteral("CNumbers"), o.CNumbers);
    f(QStringLiteral("CTableHeaders"), o.CTableHeaders);
    f(QStringLiteral("CSums"), o.CSums);
    f(QStringLiteral("CSeparateSums"), o.CSeparateSums);
    f(QStringLiteral("COptimizeHeader"), o.COptimizeHeader);
    f(QStringLiteral("ELewy"), o.ELewy);
    f(QStringLiteral("EPrawy"), o.EPrawy);
    f(QStringLiteral("EGorny"), o.EGorny);
    f(QStringLiteral("EDolny"), o.EDolny);
    f(QStringLiteral("rgSzerokosciKolumn"), o.rgSzerokosciKolumn);
}

template <typename F>
void kluczeStale(OpcjeDrukowania& o, F&& f)
{
    f(QStringLiteral("GRodzaj"), o.GRodzaj);
    f(QStringLiteral("cbPodsumowaniaNaKoncu"), o.cbPodsumowaniaNaKoncu);
    f(QStringLiteral("cbWylaczWyszarzaniaWydruku"), o.cbWylaczWyszarzaniaWydruku);
}

struct Czytaj {
    const IniFile& ini;
    const QString& sekcja;
    void operator()(const QString& k, int& v) const { v = ini.ReadInteger(sekcja, k, v); }
    void operator()(const QString& k, bool& v) const { v = ini.ReadBool(sekcja, k, v); }
};

struct Pisz {
    IniFile& ini;
    const QString& sekcja;
    void operator()(const QString& k, int v) const { ini.WriteInteger(sekcja, k, v); }
    void operator()(const QString& k, bool v) const { ini.WriteBool(sekcja, k, v); }
};

} // namespace

QString EmailKorespondencyjny(qx::db::Connection& c, int firma, const QDate& dzien)
{
    auto r = c.exec(QStringLiteral("select E_MAIL from ADRESY_FIRMY where ID_FIRMY = ? and TYP_ADRESU = 'K' and "
                                   "RV_DATA_OD <= ? and (RV_DATA_DO is null or RV_DATA_DO >= ?) "
                                   "order by RV_DATA_OD desc limit 1"),
                    qx::db::Params(QVariantList{firma, dzien, dzien}));
    return r.eof() ? QString() : r.value(0).toString().trimmed();
}

QString PlikKonfiguracjiWydrukow()
{
    // No data folder yet (before the login): no settings file.
    return FolderDanych.isEmpty() ? QString() : FolderDanych + QStringLiteral("/Konfiguracje.ini");
}

OpcjeDrukowania WczytajOpcjeDrukowania(const IniFile& ini, const QString& raport)
{
    OpcjeDrukowania o;
    kluczeTekstowe(o, Czytaj{ini, raport});
    kluczeStale(o, Czytaj{ini, raport});
    return o;
}

void ZapiszOpcjeDrukowania(IniFile& ini, const QString& raport, const OpcjeDrukowania& o, bool tekstowy)
{
    OpcjeDrukowania kopia = o;
    if (tekstowy)
        kluczeTekstowe(kopia, Pisz{ini, raport});
    kluczeStale(kopia, Pisz{ini, raport});
}

QVariantList UstawieniaWydruku(const OpcjeDrukowania& o, const WyjscieWydruku& w)
{
    QVariantList s(LiczbaUstawienWydruku);
    s[UwTypDrukarki] = o.CTypDrukarki;
    s[UwPapier] = o.CPaperSize;
    s[UwPolskieZnaki] = o.CPolish;
    s[UwZageszczenie] = o.CHorDensity;
    s[UwWysokoscLinii] = o.CVertDensity;
    s[UwDzielNaStrony] = o.CMakePages;
    s[UwZatwierdzajStrony] = o.CApply;
    s[UwUkryjKolumny] = o.CHideColumns;
    s[UwNumeryKolumn] = o.CNumbers;
    s[UwNaglowekTabeli] = o.CTableHeaders;
    s[UwSumy] = o.CSums;
    s[UwOddzielajSumy] = o.CSeparateSums;
    s[UwTrybWydruku] = w.Tryb;
    s[UwPlik] = w.Plik;
    s[UwNazwaRaportu] = w.Raport;
    s[UwMarginesLewy] = o.ELewy;
    s[UwMarginesGorny] = o.EGorny;
    s[UwMarginesPrawy] = o.EPrawy;
    s[UwMarginesDolny] = o.EDolny;
    s[UwStronaOd] = w.Od;
    s[UwStronaDo] = w.Do;
    s[UwStronaWybrana] = w.Strona;
    s[UwOptymalizujNaglowek] = o.COptimizeHeader;
    s[UwUkryjBrutto] = o.CHideBrutto;
    s[UwSzerokosciKolumn] = o.rgSzerokosciKolumn;
    s[UwDrukarka] = w.Drukarka;
    return s;
}

OpcjeDrukowania OpcjeZUstawien(const QVariantList& s)
{
    OpcjeDrukowania o;
    const auto i = [&s](int slot, int d) { return slot < s.size() && !s[slot].isNull() ? s[slot].toInt() : d; };
    const auto b = [&s](int slot, bool d) { return slot < s.size() && !s[slot].isNull() ? s[slot].toBool() : d; };
    o.CTypDrukarki = i(UwTypDrukarki, o.CTypDrukarki);
    o.CPaperSize = i(UwPapier, o.CPaperSize);
    o.CPolish = i(UwPolskieZnaki, o.CPolish);
    o.CHorDensity = i(UwZageszczenie, o.CHorDensity);
    o.CVertDensity = i(UwWysokoscLinii, o.CVertDensity);
    o.CMakePages = b(UwDzielNaStrony, o.CMakePages);
    o.CApply = b(UwZatwierdzajStrony, o.CApply);
    o.CHideColumns = b(UwUkryjKolumny, o.CHideColumns);
    o.CNumbers = i(UwNumeryKolumn, o.CNumbers);
    o.CTableHeaders = i(UwNaglowekTabeli, o.CTableHeaders);
    o.CSums = i(UwSumy, o.CSums);
    o.CSeparateSums = b(UwOddzielajSumy, o.CSeparateSums);
    o.ELewy = i(UwMarginesLewy, 0);
    o.EGorny = i(UwMarginesGorny, 0);
    o.EPrawy = i(UwMarginesPrawy, 0);
    o.EDolny = i(UwMarginesDolny, 0);
    o.COptimizeHeader = b(UwOptymalizujNaglowek, o.COptimizeHeader);
    o.CHideBrutto = b(UwUkryjBrutto, o.CHideBrutto);
    o.rgSzerokosciKolumn = i(UwSzerokosciKolumn, 0);
    return o;
}

} // namespace qx
