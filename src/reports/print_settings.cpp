// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/print_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/user_files.h"
#include "platform/db/connection.h"
#include <type_traits>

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

namespace {

// The options' slots of the settings block, one table both ways.
template <typename F>
void slotyOpcji(OpcjeDrukowania& o, F&& f)
{
    f(UwTypDrukarki, o.CTypDrukarki);
    f(UwPapier, o.CPaperSize);
    f(UwPolskieZnaki, o.CPolish);
    f(UwZageszczenie, o.CHorDensity);
    f(UwWysokoscLinii, o.CVertDensity);
    f(UwDzielNaStrony, o.CMakePages);
    f(UwZatwierdzajStrony, o.CApply);
    f(UwUkryjKolumny, o.CHideColumns);
    f(UwNumeryKolumn, o.CNumbers);
    f(UwNaglowekTabeli, o.CTableHeaders);
    f(UwSumy, o.CSums);
    f(UwOddzielajSumy, o.CSeparateSums);
    f(UwMarginesLewy, o.ELewy);
    f(UwMarginesGorny, o.EGorny);
    f(UwMarginesPrawy, o.EPrawy);
    f(UwMarginesDolny, o.EDolny);
    f(UwOptymalizujNaglowek, o.COptimizeHeader);
    f(UwUkryjBrutto, o.CHideBrutto);
    f(UwSzerokosciKolumn, o.rgSzerokosciKolumn);
}

} // namespace

QVariantList UstawieniaWydruku(const OpcjeDrukowania& o, const WyjscieWydruku& w)
{
    QVariantList s(LiczbaUstawienWydruku);
    OpcjeDrukowania kopia = o;
    slotyOpcji(kopia, [&s](int slot, const auto& v) { s[slot] = v; });
    s[UwTrybWydruku] = w.Tryb;
    s[UwPlik] = w.Plik;
    s[UwNazwaRaportu] = w.Raport;
    s[UwStronaOd] = w.Od;
    s[UwStronaDo] = w.Do;
    s[UwStronaWybrana] = w.Strona;
    s[UwDrukarka] = w.Drukarka;
    return s;
}

OpcjeDrukowania OpcjeZUstawien(const QVariantList& s)
{
    OpcjeDrukowania o;
    slotyOpcji(o, [&s](int slot, auto& v) {
        if (slot < s.size() && !s[slot].isNull())
            v = s[slot].value<std::decay_t<decltype(v)>>();
    });
    return o;
}

} // namespace qx
