// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_transfer.h"
#include "core/common/tax_periods.h"
#include "finance/document_rules.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/row_lock.h"
#include <initializer_list>

namespace qx::declarations {
namespace {

bool roczna(int typ)
{
    return typ == 22 || typ == 23 || typ == 24;
}

QString cyfry(const QString& nip)
{
    QString n;
    for (QChar z : nip)
        if (z.isDigit())
            n += z;
    return n;
}

QString symbol(int typ, int rok, bool kwartalna)
{
    switch (typ) {
    case 1: return QStringLiteral("PIT5");
    case 3: return kwartalna ? QStringLiteral("VAT7K") : QStringLiteral("VAT7");
    case 4: return QStringLiteral("PIT4");
    case 9: return QStringLiteral("PIT5L");
    case 22: return QStringLiteral("PIT28");
    case 23: return QStringLiteral("PIT36");
    case 24: return QStringLiteral("PIT36L");
    case 37: return rok >= 2007 ? QStringLiteral("PIT8A") : QString();
    default: return {};
    }
}

// The field of an old template: (templates, field) pairs of the type.
struct PoleWzorca {
    std::initializer_list<int> wzorce;
    const char* pole;
};

QString poleStaregoWzorca(int typ, int idWzorca)
{
    const auto szukaj = [idWzorca](std::initializer_list<PoleWzorca> t, const char* inne) {
        for (const PoleWzorca& p : t)
            for (int w : p.wzorce)
                if (w == idWzorca)
                    return QString::fromLatin1(p.pole);
        return inne ? QString::fromLatin1(inne) : QString();
    };
    switch (typ) {
    case 1: return szukaj({{{4}, "63"}, {{11}, "62"}, {{17, 24}, "64"}, {{35, 47}, "62"}}, nullptr);
    case 3: return szukaj({{{3}, "63"}, {{23}, "60"}, {{29}, "50"}, {{38, 44}, "53"}}, nullptr);
    case 4: return szukaj({{{27, 37, 45}, "53"}}, "69");
    case 5:
    case 37: return szukaj({{{7}, "43"}, {{14}, "51"}, {{20}, "53"}}, nullptr);
    case 9: return szukaj({{{25, 36, 48}, "32"}}, nullptr);
    default: return {};
    }
}

} // namespace

QString ZbudujCiagPodatkowy(int typ, int rok, const QDate& okres, const QString& nip, bool kwartalna)
{
    finance::TCiagPodatkowy c;
    c.NIP = cyfry(nip);
    c.Typ = QStringLiteral("N");
    c.Rok = QStringLiteral("%1").arg(rok % 100, 2, 10, QLatin1Char('0'));
    if (roczna(typ)) {
        c.TypOkresu = QStringLiteral("R");
        c.NrOkresu.clear();
    } else if (kwartalna) {
        c.TypOkresu = QStringLiteral("K");
        c.NrOkresu = QString::number(NumerOkresuKwartalnego(okres));
    } else {
        c.TypOkresu = QStringLiteral("M");
        c.NrOkresu = okres.toString(QStringLiteral("MM"));
    }
    c.NrOkresu2.clear();
    c.Symbol = symbol(typ, rok, kwartalna);
    c.Identyfikacja.clear();
    return c.Zbuduj();
}

QString ZbudujTytulPrzelewu(int typ, int rok, const QDate& okres, const QString& nip, bool kwartalna)
{
    const QString n = cyfry(nip);
    const QString q = QString::number(NumerOkresuKwartalnego(okres));
    const QString mm = okres.toString(QStringLiteral("MM/yyyy"));
    const QString rk = okres.toString(QStringLiteral("/yyyy"));
    const QString yyyy = okres.toString(QStringLiteral("yyyy"));
    const QString nipPo = QStringLiteral(" , NIP: ") + n;
    const QString nipBez = QStringLiteral(", NIP: ") + n;
    if (rok < 2007) {
        QString t;
        switch (typ) {
        case 1: t = QStringLiteral("PIT5 za miesiąc ") + mm + nipBez; break;
        case 3:
            t = kwartalna ? QStringLiteral("VAT7K za kwartał ") + q + rk + nipPo : QStringLiteral("VAT7 za miesiąc  ") + mm + nipBez;
            break;
        case 4: t = QStringLiteral("PIT4 za miesiąc  ") + mm + nipBez; break;
        case 9: t = QStringLiteral("PIT5L za miesiąc ") + mm + nipBez; break;
        default: return {};
        }
        return QStringLiteral("Opłata ") + t;
    }
    switch (typ) {
    case 1:
        return kwartalna ? QStringLiteral("Zaliczka na podatek dochodowy za kwartał ") + q + rk + nipPo
                         : QStringLiteral("Zaliczka na podatek dochodowy za miesiąc ") + mm + nipPo;
    case 3:
        return kwartalna ? QStringLiteral("VAT7K za kwartał ") + q + rk + nipPo : QStringLiteral("VAT7 za miesiąc  ") + mm + nipBez;
    case 4: return QStringLiteral("Zaliczka od dokonanych wypłat wynagrodzeń za miesiąc ") + mm + nipPo;
    case 9:
        return kwartalna ? QStringLiteral("Zaliczka na podatek dochodowy wg skali 19% za kwartał ") + q + rk + nipPo
                         : QStringLiteral("Zaliczka na podatek dochodowy wg skali 19% za miesiąc ") + mm + nipPo;
    case 22: return QStringLiteral("Ryczałt od przychodów ewidencjonowanych za rok  ") + yyyy + nipPo;
    case 23: return QStringLiteral("Podatek dochodowy za rok  ") + yyyy + nipPo;
    case 24: return QStringLiteral("Podatek dochodowy za rok  ") + yyyy + QStringLiteral(" wg skali 19%, NIP: ") + n;
    case 37: return QStringLiteral("Podatek od dokonanych wypłat wynagrodzeń umów zryczałtowanych za miesiąc ") + mm + nipPo;
    default: return {};
    }
}

QString PoleKwotyPrzelewu(int typ, int idWzorca, const QString& polePrzelewu)
{
    if (idWzorca > 48 || roczna(typ))
        return polePrzelewu.trimmed();
    return poleStaregoWzorca(typ, idWzorca);
}

Currency PobierzWartoscPolaDeklaracji(qx::db::Connection& c, int idDeklaracji, const QString& pole, int idWzorca)
{
    if (pole.isEmpty())
        return {};
    const QString sql = idWzorca > 48
                            ? QStringLiteral("select WARTOSC from RV_ZAPIS_DEKLARACJI where POLE_ODNOSNIKA = '010' "
                                             "and ID_DEKLARACJI = ? and ID_POLA = ? order by ID")
                            : QStringLiteral("select WARTOSC from RV_ZAPIS_DEKLARACJI where ID_DEKLARACJI = ? and "
                                             "ID_POLA = ? order by ID");
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(sql, qx::db::Params(QVariantList{idDeklaracji, pole}));
        if (r.eof())
            return {};
        // Stored with a dot; a comma would be read as a decimal too.
        const QString t = r.value(0).toString().trimmed();
        if (t.contains(u','))
            return {};
        return Currency::parse(t).value_or(Currency());
    } catch (const qx::db::DbError&) {
        return {};
    }
}

Currency KwotaPrzelewuDeklaracji(int typ, const QDate& okres, Currency wartosc)
{
    if ((typ == 1 || typ == 9) && okres.month() == 11 && okres.year() < 2012)
        return wartosc + wartosc;
    return wartosc;
}

TUstawieniaPrzelewu UstawieniaPrzelewuTypu(int typ)
{
    switch (typ) {
    case 1:
    case 9: return {true, QStringLiteral("-3"), QStringLiteral("PIT"), true};
    case 3: return {false, QStringLiteral("-2"), QStringLiteral("VAT"), false};
    case 4: return {false, QStringLiteral("-3"), QStringLiteral("PIT4"), false};
    case 5:
    case 37: return {false, QStringLiteral("-3"), QStringLiteral("PIT8A"), false};
    case 22:
    case 23:
    case 24: return {true, QStringLiteral("-3"), QStringLiteral("PIT"), false};
    default: return {};
    }
}

Currency KwotaDeklaracjiDoPrzelewu(qx::db::Connection& c, const TPrzelewDeklaracji& d)
{
    return KwotaPrzelewuDeklaracji(
        d.Typ, d.Okres,
        PobierzWartoscPolaDeklaracji(c, d.IdDeklaracji, PoleKwotyPrzelewu(d.Typ, d.IdWzorca, d.PolePrzelewu), d.IdWzorca));
}

finance::TNowyDokumentFinansowy NowyPrzelewDeklaracji(qx::db::Connection& c, const TPrzelewDeklaracji& d,
                                                      bool czwartyKwartal)
{
    finance::TNowyDokumentFinansowy n;
    const TUstawieniaPrzelewu u = UstawieniaPrzelewuTypu(d.Typ);
    if (u.OpisUdzialowca)
        n.Opis = QStringLiteral("Płaci : ") + d.Nazwisko + u' ' + d.Imie;
    n.RachunekUrzedu = u.RodzajKonta;
    n.KontekstWyboru = u.Kontekst;
    n.Kwota = KwotaDeklaracjiDoPrzelewu(c, d);
    n.TypPlatnika = QStringLiteral("U");
    const QDate okres = czwartyKwartal ? QDate(d.Okres.year(), d.Okres.month(), 1).addMonths(3) : d.Okres;
    const bool kwartalna = d.Kwartalna || czwartyKwartal;
    n.CiagPodatkowy = ZbudujCiagPodatkowy(d.Typ, okres.year(), okres, d.NIP, kwartalna);
    n.Tytulem = ZbudujTytulPrzelewu(d.Typ, okres.year(), okres, d.NIP, kwartalna);
    n.IdTypu = 1;
    return n;
}

int KontoPITUdzialowca(qx::db::Connection& c, int idUdzialowca)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select COALESCE(ID_KONTA_FIRMY_DLA_PIT5,0) from RV_UDZIALOWIEC where ID = ?"),
                        qx::db::Params(QVariantList{idUdzialowca}));
        return r.eof() ? 0 : r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

bool CzyRachunekPITAktualny(qx::db::Connection& c, int idUdzialowca, const QDate& dzien)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral(
                            "select 1 from RV_UDZIALY where ID_UDZIALOWCA = ? and ID_REMANENTU = (select ID from RV_REMANENT"
                            " where ID_FIRMY = (select ID_FIRMY from RACHUNEK_FIRMY where ID_RACHUNKU = (select"
                            " ID_KONTA_FIRMY_DLA_PIT5 from RV_UDZIALOWIEC where ID = ?)) and DATA <= ?"
                            " order by DATA desc, ID desc limit 1)"),
                        qx::db::Params(QVariantList{idUdzialowca, idUdzialowca, dzien}));
        return !r.eof();
    } catch (const qx::db::DbError&) {
        return false;
    }
}

int PowiazanyDokumentFinansowy(qx::db::Connection& c, int idDeklaracji, bool czwartyKwartal)
{
    const QString kolumna = czwartyKwartal ? QStringLiteral("ID_DOKUMENTU_FINANSOWEGO4KW")
                                           : QStringLiteral("ID_DOKUMENTU_FINANSOWEGO");
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select d.") + kolumna + QStringLiteral(" from RV_DEKLARACJA d join "
                                                                "RV_DOKUMENT_FINANSOWY f on f.ID_DOKUMENTU_FINANSOWEGO = d.")
                            + kolumna + QStringLiteral(" where d.ID = ?"),
                        qx::db::Params(QVariantList{idDeklaracji}));
        return r.eof() ? 0 : r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

void PowiazDokumentFinansowy(qx::db::Connection& c, int idDeklaracji, int idDokumentu, bool czwartyKwartal)
{
    c.exec(QStringLiteral("update RV_DEKLARACJA set ")
               + (czwartyKwartal ? QStringLiteral("ID_DOKUMENTU_FINANSOWEGO4KW") : QStringLiteral("ID_DOKUMENTU_FINANSOWEGO"))
               + QStringLiteral(" = ? where ID = ?"),
           qx::db::Params(QVariantList{idDokumentu, idDeklaracji}));
}

void ZablokujDeklaracje(qx::db::Connection& c, int idDeklaracji)
{
    c.lockRow(QStringLiteral("RV_DEKLARACJA"), QStringLiteral("ID"), idDeklaracji, qx::db::RowLockWaitSeconds);
}

} // namespace qx::declarations
