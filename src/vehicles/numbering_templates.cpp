// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/numbering_templates.h"
#include "core/numbering/numbering.h"
#include "platform/db/connection.h"

namespace qx::vehicles {

using qx::db::Params;

namespace {

struct RodzajStaly {
    int rodzaj;
    const char* nazwa;
    const char* proponowany;
};

const RodzajStaly kStale[] = {
    {-1, "Listy płac", "LP #/$$$$"},
    {-2, "Umowy zlecenie/o dzieło", "#/$$$$"},
    {-7, "Zestawienia sprzedaży", "ZF #/$$$$"},
    {-8, "Pozycje zestawienia sprzedaży", "PF #/$$$$"},
    {-9, "Noty korygujące", "NK #/$$$$"},
};

QString kolumna(const QString& przedrostek, const char* koncowka)
{
    return przedrostek + QLatin1String(koncowka);
}

} // namespace

QString ProponowanySzablon(int rodzajLubTyp)
{
    for (const RodzajStaly& s : kStale)
        if (s.rodzaj == rodzajLubTyp)
            return QString::fromUtf8(s.proponowany);
    switch (rodzajLubTyp) {
    case 1: return QStringLiteral("DW #/$$$$");
    case 2: return QStringLiteral("ZR #/$$$$");
    case 3: return QStringLiteral("ST #/$$$$");
    case 4: return QStringLiteral("ZUS/P/#/$$$$");
    case 5: return QStringLiteral("SP #/$$$$");
    case 6: return QStringLiteral("WK #/$$$$");
    case 10: return QStringLiteral("KK #/$$$$");
    case 11: return QStringLiteral("KR #/$$$$");
    default: return {};
    }
}

QList<SzablonRodzaju> SzablonyFirmy(qx::db::Connection& c, int idFirmy, const QVariantMap* wierszFirmy)
{
    const auto zWiersza = [wierszFirmy](SzablonRodzaju& s, const QString& przedrostek, int typ) {
        if (!wierszFirmy) {
            s.Szablon = ProponowanySzablon(typ);
            return;
        }
        s.Szablon = wierszFirmy->value(kolumna(przedrostek, "_SZABLON")).toString();
        s.Automatyczny = wierszFirmy->value(kolumna(przedrostek, "_AUTO")).toInt() == 1;
    };
    QList<SzablonRodzaju> w;
    for (const RodzajStaly& st : kStale) {
        SzablonRodzaju s;
        s.Rodzaj = st.rodzaj;
        s.Nazwa = QString::fromUtf8(st.nazwa);
        zWiersza(s, PrzedrostekZrodla(st.rodzaj), st.rodzaj);
        w << s;
    }
    auto r = c.exec(QStringLiteral("select ID, NAZWA, SZABLON, AUTO, ID_FIRMY, Typ from RV_ZRODLO_DW "
                                   "where ID_FIRMY = 0 or ID_FIRMY = ? order by ID"),
                    Params(QVariantList{idFirmy}));
    for (; !r.eof(); r.next()) {
        SzablonRodzaju s;
        s.Rodzaj = r.value(0).toInt();
        s.Nazwa = r.value(1).toString();
        s.WlasneZrodlo = r.value(4).toInt() != 0;
        s.TypZrodla = s.WlasneZrodlo ? 0 : r.value(5).toInt();
        if (s.WlasneZrodlo) {
            s.Szablon = r.value(2).toString();
            s.Automatyczny = r.value(3).toInt() == 1;
        } else if (const QString p = PrzedrostekZrodla(s.TypZrodla); !p.isEmpty()) {
            zWiersza(s, p, s.TypZrodla);
        }
        w << s;
    }
    return w;
}

QStringList PrzedrostkiSzablonow()
{
    return {QStringLiteral("UZ"), QStringLiteral("LP"), QStringLiteral("RE"), QStringLiteral("ZE"),
            QStringLiteral("AM"), QStringLiteral("SK"), QStringLiteral("SP"), QStringLiteral("WK"),
            QStringLiteral("ZF"), QStringLiteral("PF"), QStringLiteral("NK"), QStringLiteral("KK"),
            QStringLiteral("KR")};
}

QVariantMap WartosciSzablonow(const QList<SzablonRodzaju>& wiersze)
{
    QVariantMap v;
    // A built-in kind without its source row keeps no template; the flag
    // column takes no NULL, so it stays manual.
    for (const QString& p : PrzedrostkiSzablonow()) {
        v.insert(kolumna(p, "_SZABLON"), QVariant(QMetaType::fromType<QString>()));
        v.insert(kolumna(p, "_AUTO"), 0);
    }
    for (const SzablonRodzaju& s : wiersze) {
        if (s.WlasneZrodlo)
            continue;
        const QString p = PrzedrostekZrodla(s.Rodzaj < 0 ? s.Rodzaj : s.TypZrodla);
        if (p.isEmpty())
            continue;
        v.insert(kolumna(p, "_SZABLON"), s.Szablon);
        v.insert(kolumna(p, "_AUTO"), s.Automatyczny ? 1 : 0);
    }
    return v;
}

void ZapiszSzablonyZrodel(qx::db::Connection& c, const QList<SzablonRodzaju>& wiersze)
{
    for (const SzablonRodzaju& s : wiersze)
        if (s.WlasneZrodlo)
            c.exec(QStringLiteral("update RV_ZRODLO_DW set SZABLON = ?, AUTO = ? where ID = ?"),
                   Params(QVariantList{s.Szablon, s.Automatyczny ? 1 : 0, s.Rodzaj}));
}

bool OkresLicznika::Poprawny() const
{
    return Rok >= 1991 && Rok <= 2100 && (!NaMiesiac || (Miesiac >= 1 && Miesiac <= 12));
}

OkresLicznika ParsujOkres(const QString& tekst, bool naMiesiac)
{
    OkresLicznika o;
    o.NaMiesiac = naMiesiac;
    bool ok = false;
    if (!naMiesiac) {
        o.Rok = tekst.trimmed().toInt(&ok);
        if (!ok)
            o.Rok = 2000;
        return o;
    }
    const qsizetype kreska = tekst.indexOf(u'/');
    o.Miesiac = tekst.left(kreska < 0 ? tekst.size() : kreska).trimmed().toInt(&ok);
    if (!ok)
        o.Miesiac = 0;
    o.Rok = kreska < 0 ? 0 : tekst.mid(kreska + 1).trimmed().toInt(&ok);
    if (kreska < 0 || !ok)
        o.Rok = 2000;
    return o;
}

StanLicznika OdczytajLicznik(qx::db::Connection& c, int idFirmy, const OkresLicznika& okres, int rodzaj)
{
    StanLicznika s;
    auto r = c.exec(QStringLiteral("select NUMER, ID from RV_NUMERACJA where ID_FIRMY = ? and ROK = ? and MIESIAC = ? "
                                   "and TYP = ?"),
                    Params(QVariantList{idFirmy, okres.Rok, okres.NaMiesiac ? okres.Miesiac : 0, rodzaj}));
    if (!r.eof()) {
        s.Numer = r.value(0).toInt();
        s.IdWiersza = r.value(1).toInt();
    }
    return s;
}

void UstawKolejnyNumer(qx::db::Connection& c, int idFirmy, const OkresLicznika& okres, int rodzaj, int numer)
{
    c.exec(QStringLiteral("insert into RV_NUMERACJA (ROK, MIESIAC, NUMER, TYP, ID_FIRMY) values (?, ?, ?, ?, ?) "
                          "on conflict (ID_FIRMY, TYP, ROK, MIESIAC) do update set NUMER = excluded.NUMER"),
           Params(QVariantList{okres.Rok, okres.NaMiesiac ? okres.Miesiac : 0, numer, rodzaj, idFirmy}));
}

} // namespace qx::vehicles
