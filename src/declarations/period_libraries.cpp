// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/period_libraries.h"
#include "core/common/formatter.h"
#include "core/common/tax_periods.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/rights/locked_periods.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/settings/ini_options.h"
#include "declarations/predicates.h"
#include "owners/owner_record.h"
#include "platform/db/error.h"
#include <QHash>

namespace qx::declarations {

namespace {

using qx::db::Params;

QHash<QString, ModulOkresu>& moduly()
{
    static QHash<QString, ModulOkresu> m;
    return m;
}

struct TKluczePrawDeklaracji {
    const char* Oblicz;
    const char* OblZForm;
    const char* ZapIDruk;
    const char* Zap;
    bool Udzialowiec;
};

TKluczePrawDeklaracji kluczePraw(int typ)
{
    switch (typ) {
    case 1:
    case 9:
        return {"RV.Ud.Op.PIT5Mc.OblZKs", "RV.Ud.Op.PIT5Mc.OblZForm", "RV.Ud.Op.PIT5Mc.ZapIDruk", "RV.Ud.Op.PIT5Mc.Zap",
                true};
    case 3:
        return {"RV.Fm.Op.RejVAT.VAT7.OblZRej", nullptr, "RV.Fm.Op.RejVAT.VAT7.ZapIDruk", "RV.Fm.Op.RejVAT.VAT7.Zap",
                false};
    case 6:
    case 7:
        return {"RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.OblZListPlac", nullptr, "RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.ZapIDruk",
                "RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Zap", false};
    case 10:
        return {"RV.Fm.Op.RejVAT.VATUE.OblZRej", nullptr, "RV.Fm.Op.RejVAT.VATUE.ZapIDruk", "RV.Fm.Op.RejVAT.VATUE.Zap",
                false};
    case 13:
        return {"RV.Fm.Op.RejVAT.VATUEK.OblZRej", nullptr, "RV.Fm.Op.RejVAT.VATUEK.ZapIDruk",
                "RV.Fm.Op.RejVAT.VATUEK.Zap", false};
    default:
        return {"RV.Fm.Op.Plac.PIT.Oblicz", nullptr, "RV.Fm.Op.Plac.PIT.ZapIDruk", "RV.Fm.Op.Plac.PIT.Zap", false};
    }
}

bool prawo(const char* klucz)
{
    if (!klucz)
        return false;
    try {
        return SprawdzUprawnienie(QLatin1String(klucz), false, 0);
    } catch (const std::exception&) {
        return false;
    }
}

// Character by character with the program's separators, the decimal one
// tested first; a blank separator drops the no-break blank as well, which
// the grouped numbers show.
QString liczbaSQL(const QString& liczba, bool zostawSeparator)
{
    const QChar dziesietny = SeparatorDziesietny();
    const QChar tysiecy = SeparatorTysiecy();
    const bool odstep = tysiecy == u' ' || tysiecy == QChar(0xA0);
    QString t;
    for (const QChar z : liczba) {
        if (z == dziesietny)
            t += zostawSeparator ? z : QChar(u'.');
        else if (z == tysiecy || (odstep && (z == u' ' || z == QChar(0xA0))))
            continue;
        else
            t += z;
    }
    if (t.isEmpty())
        return QStringLiteral("0");
    if (t == u"-")
        return QStringLiteral("-0");
    return t;
}

qx::db::Result zapytanie(TConnection& polaczenie, const QString& sql, const qx::db::Params& p)
{
    return polaczenie.Physical().exec(sql, p);
}

int wzorzecPIT5(int typ, int rok, int miesiac)
{
    if (typ == 9) {
        if (rok == 2004)
            return 25;
        return rok == 2005 && miesiac <= 11 ? 36 : 48;
    }
    if (rok == 2000 && miesiac >= 4)
        return 1;
    switch (rok) {
    case 2001: return 4;
    case 2002: return 11;
    case 2003: return 17;
    case 2004: return 24;
    case 2005: return miesiac <= 11 ? 35 : 47;
    default: return 47;
    }
}

int wzorzecVAT7(int rok, int miesiac, bool kwartalny, int wzorzec)
{
    const int okres = rok * 100 + miesiac;
    if (okres < 200007)
        return wzorzec;
    if (okres <= 200212)
        return 3;
    if (okres <= 200404)
        return 23;
    if (rok == 2004)
        return 29;
    if (rok == 2005) {
        if (kwartalny)
            return miesiac <= 6 ? 29 : miesiac <= 9 ? 38 : 44;
        return miesiac <= 8 ? 29 : miesiac <= 11 ? 38 : 44;
    }
    return 44;
}

} // namespace

int TypZaliczkiUdzialowca(int typ)
{
    if (!DataM)
        return typ;
    auto& c = DataM->EditConnection.Physical();
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT W.TYP FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W "
                                       "ON D.ID_WZORCA = W.ID WHERE W.TYP IN (1, 9) AND D.MIESIAC_ROK = ? "
                                       "AND D.ID_UDZIALOWCA = ?"),
                        Params(QVariantList{AktualnyMiesiac, AktualnyUdzialowiec.Id}));
        if (!r.eof())
            return r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return typ;
    }
    if (AktualnyRok > 2003 && CzyUdzialowiecLiniowy(c, AktualnyRok, AktualnyUdzialowiec.Id))
        return 9;
    return typ;
}

void ZarejestrujModulOkresu(const QString& nazwaBiblioteki, ModulOkresu modul)
{
    if (modul)
        moduly().insert(nazwaBiblioteki, std::move(modul));
    else
        moduly().remove(nazwaBiblioteki);
}

ModulOkresu ZnajdzModulOkresu(const QString& nazwaBiblioteki)
{
    return moduly().value(nazwaBiblioteki);
}

TDeklaracjaData UtworzDaneDeklaracji(int typ, int miesiac, int rok, int idDodatkowy)
{
    TDeklaracjaData d;
    const TKluczePrawDeklaracji k = kluczePraw(typ);
    d.PrawoOblicz = prawo(k.Oblicz);
    d.PrawoOblZForm = prawo(k.OblZForm);
    d.PrawoZapIDruk = prawo(k.ZapIDruk);
    d.PrawoZap = prawo(k.Zap);
    d.OkresOtwarty = OkresNiezablokowany(k.Udzialowiec ? AktualnyUdzialowiec.Id : AktualnaFirma.Id,
                                         QDate(rok, miesiac, 1));
    if (typ == 1 || typ == 9)
        d.AdresNaPIT5 = OpcjeIni.AdresSiedzibyNaPIT5 ? QStringLiteral("S") : QStringLiteral("D");
    d.Firma = &AktualnaFirma;
    d.Udzialowiec = &AktualnyUdzialowiec;
    d.Uzytkownik = &AktualnyUzytkownik;
    d.Miesiac = miesiac;
    d.Rok = rok;
    d.IdDodatkowy = idDodatkowy;
    d.FormatujLiczbeSQL = liczbaSQL;
    if (DataM) {
        d.Komenda = &DataM->EditCommand;
        d.SelectIntoEdit = [](const QString& sql, const qx::db::Params& p) {
            return zapytanie(DataM->EditConnection, sql, p);
        };
        d.SelectInto = [](const QString& sql, const qx::db::Params& p) {
            return zapytanie(DataM->EditConnection, sql, p);
        };
        d.PobierzNowyId = [](int numer) { return DataM->NewId(numer); };
        d.UtworzNowaKomende = [] { return DataM->CreateCommand(1); };
    }
    return d;
}

int WzorzecBibliotekiOkresu(int typ, int rok, int miesiac, bool kwartalnyVAT, int wzorzec)
{
    const int okres = rok * 100 + miesiac;
    switch (typ) {
    case 1:
    case 9:
        return wzorzecPIT5(typ, rok, miesiac);
    case 3: return wzorzecVAT7(rok, miesiac, kwartalnyVAT, wzorzec);
    case 4:
        return rok <= 2001 ? 6 : rok == 2002 ? 13 : rok == 2003 ? 19 : rok == 2004 ? 27 : okres <= 200511 ? 37 : 45;
    case 5: return rok <= 2001 ? 7 : 14;
    case 6: return rok <= 2001 ? 8 : rok == 2002 ? 15 : 21;
    case 7: return rok <= 2001 ? 9 : rok == 2002 ? 16 : rok == 2003 ? 22 : rok <= 2005 ? 28 : 46;
    case 8: return rok > 2000 ? 10 : wzorzec;
    case 10: return okres < 200510 ? 30 : 39;
    case 13: return okres < 200510 ? 33 : 42;
    default: return wzorzec;
    }
}

TZmienUzytkownika::TZmienUzytkownika(int typ)
    : nazwisko_(AktualnyUzytkownik.Nazwisko), imie_(AktualnyUzytkownik.Imie), telefon_(AktualnyUzytkownik.Telefon)
{
    const int naglowek = KontekstJestFirma() ? AktualnaFirma.Id : AktualnyUdzialowiec.Id;
    Tex q(QStringLiteral("SELECT NAZWISKO, IMIE, TELEFON FROM RV_AUTOR_DEKLARACJI WHERE ID_TYPU_DEKLARACJI = ? "
                         "AND ID_NAGLOWKA = ?"),
          Params(QVariantList{typ, naglowek}));
    if (q.Eof())
        return;
    AktualnyUzytkownik.Nazwisko = q.Field(0).AsString();
    AktualnyUzytkownik.Imie = q.Field(1).AsString();
    AktualnyUzytkownik.Telefon = q.Field(2).AsString();
}

TZmienUzytkownika::~TZmienUzytkownika()
{
    AktualnyUzytkownik.Nazwisko = nazwisko_;
    AktualnyUzytkownik.Imie = imie_;
    AktualnyUzytkownik.Telefon = telefon_;
}

} // namespace qx::declarations
