// SPDX-License-Identifier: GPL-3.0-or-later
// The owner editor's reads and writes beside its own row.
#include "owners/owner_editor.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::owners {

namespace {

using qx::db::Params;

const QString kRodzaje = QStringLiteral("UzywajEDeklaracji");
constexpr int ZakresPodpisujacego = 5;

QString opcja(qx::db::Connection& c, int idUdzialowca, const QString& nazwa)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select Wartosc from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = ? and "
                                       "UdzialowiecProgramFirma = -1 and IDFirmyUdzialowca = ? and IDUzytkownika = 0"),
                        Params(QVariantList{nazwa, idUdzialowca}));
        return r.eof() ? QString() : r.value(0).toString().trimmed();
    } catch (const qx::db::DbError&) {
        return {};
    }
}

void ustawOpcje(qx::db::Connection& c, int idUdzialowca, const QString& nazwa, const QString& wartosc)
{
    auto r = c.exec(QStringLiteral("update RV_USTAWIENIA_SYSTEMOWE set Wartosc = ? where NazwaOpcji = ? and "
                                   "UdzialowiecProgramFirma = -1 and IDFirmyUdzialowca = ? and IDUzytkownika = 0"),
                    Params(QVariantList{wartosc, nazwa, idUdzialowca}));
    if (r.rowsAffected() == 0)
        c.exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, IDUzytkownika, IDTypuWartosci, Wartosc, "
                              "IDFirmyUdzialowca, UdzialowiecProgramFirma) values (?, 0, 1, ?, ?, -1)"),
               Params(QVariantList{nazwa, wartosc, idUdzialowca}));
}

QString jedynka(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString DataPESEL(const QDate& data)
{
    if (!data.isValid() || data.year() < 1800 || data.year() > 2299)
        return {};
    static const int przesuniecia[] = {80, 0, 20, 40, 60};
    const int miesiac = data.month() + przesuniecia[data.year() / 100 - 18];
    return QStringLiteral("%1%2%3")
        .arg(data.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(miesiac, 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'));
}

QString PeselPoZmianieDaty(const QDate& data, const QString& pesel)
{
    return DataPESEL(data) + pesel.mid(6);
}

const QList<RodzajEDeklaracji>& RodzajeEDeklaracjiUdzialowca()
{
    static const QList<RodzajEDeklaracji> r{{"NIP-3", 19}, {"PIT-28", 22}, {"PIT-36L", 24}, {"PIT-36", 23}};
    return r;
}

OpcjeEDeklaracjiUdzialowca WczytajOpcjeEDeklaracji(qx::db::Connection& c, int idUdzialowca)
{
    OpcjeEDeklaracjiUdzialowca o;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select Wartosc from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = ? and "
                                       "UdzialowiecProgramFirma = 1 and IDFirmyUdzialowca = ?"),
                        Params(QVariantList{kRodzaje, idUdzialowca}));
        QList<int> zapisane;
        for (; !r.eof(); r.next())
            zapisane << r.value(0).toString().trimmed().toInt();
        for (const RodzajEDeklaracji& t : RodzajeEDeklaracjiUdzialowca())
            if (zapisane.contains(t.Typ))
                o.Rodzaje << t.Typ;
    } catch (const qx::db::DbError&) {
        o.Rodzaje.clear();
    }
    o.DrukujUID = opcja(c, idUdzialowca, QStringLiteral("DrukujUID")).toInt() != 0;
    o.ZapisaneJakoGotowe = opcja(c, idUdzialowca, QStringLiteral("ZapisaneJakoGotowe")).toInt() != 0;
    o.DrukujNaglowekUPO = opcja(c, idUdzialowca, QStringLiteral("DrukujNaglowekUPO")).toInt() != 0;
    o.DrukujUPO = opcja(c, idUdzialowca, QStringLiteral("DrukujUPO")).toInt() != 0;
    o.DokadEDeklaracje = opcja(c, idUdzialowca, QStringLiteral("DokadEDeklaracje")).toInt() == 1 ? 1 : 0;
    return o;
}

void ZapiszOpcjeEDeklaracji(qx::db::Connection& c, int idUdzialowca, const OpcjeEDeklaracjiUdzialowca& o)
{
    for (const RodzajEDeklaracji& t : RodzajeEDeklaracjiUdzialowca()) {
        const QString typ = QString::number(t.Typ);
        c.exec(QStringLiteral("delete from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = ? and UdzialowiecProgramFirma = 1 "
                              "and IDFirmyUdzialowca = ? and Wartosc = ?"),
               Params(QVariantList{kRodzaje, idUdzialowca, typ}));
        if (o.Rodzaje.contains(t.Typ))
            c.exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, IDUzytkownika, IDTypuWartosci, Wartosc, "
                                  "IDFirmyUdzialowca, UdzialowiecProgramFirma) values (?, 0, 1, ?, ?, 1)"),
                   Params(QVariantList{kRodzaje, typ, idUdzialowca}));
    }
    ustawOpcje(c, idUdzialowca, QStringLiteral("DrukujUID"), jedynka(o.DrukujUID));
    ustawOpcje(c, idUdzialowca, QStringLiteral("ZapisaneJakoGotowe"), jedynka(o.ZapisaneJakoGotowe));
    ustawOpcje(c, idUdzialowca, QStringLiteral("DrukujNaglowekUPO"), jedynka(o.DrukujNaglowekUPO));
    ustawOpcje(c, idUdzialowca, QStringLiteral("DrukujUPO"), jedynka(o.DrukujUPO));
    ustawOpcje(c, idUdzialowca, QStringLiteral("DokadEDeklaracje"), QString::number(o.DokadEDeklaracje));
}

OsobaUpowazniona WczytajOsobeUpowazniona(qx::db::Connection& c, int idUdzialowca)
{
    OsobaUpowazniona o;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select u.ID, u.NAZWISKO, u.IMIE from RV_ODPOWIEDZIALNOSC o join RV_UZYTKOWNIK u on "
                                       "u.ID = o.IDPRACOWNIKA where o.IDFIRMY = ? and o.ZAKRES = ?"),
                        Params(QVariantList{-idUdzialowca, ZakresPodpisujacego}));
        if (!r.eof()) {
            o.IdUzytkownika = r.value(0).toInt();
            o.Opis = r.value(1).toString() + u' ' + r.value(2).toString();
        }
    } catch (const qx::db::DbError&) {
        o = {};
    }
    return o;
}

QString OpisUzytkownika(qx::db::Connection& c, int idUzytkownika)
{
    auto r = c.exec(QStringLiteral("select NAZWISKO, IMIE from RV_UZYTKOWNIK where ID = ?"),
                    Params(QVariantList{idUzytkownika}));
    return r.eof() ? QString() : r.value(0).toString() + u' ' + r.value(1).toString();
}

void ZapiszOsobeUpowazniona(qx::db::Connection& c, int idUdzialowca, int idUzytkownika)
{
    c.exec(QStringLiteral("delete from RV_ODPOWIEDZIALNOSC where IDFIRMY = ?"), Params(QVariantList{-idUdzialowca}));
    if (idUzytkownika != 0)
        c.exec(QStringLiteral("insert into RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) values (?, ?, ?)"),
               Params(QVariantList{-idUdzialowca, idUzytkownika, ZakresPodpisujacego}));
}

QString OpisRachunku(qx::db::Connection& c, int id, QChar litera)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        if (id <= 0)
            return NazwaFirmy(c, -id);
        QString tabela;
        switch (litera.unicode()) {
        case u'F': tabela = QStringLiteral("RACHUNEK_FIRMY"); break;
        case u'K': tabela = QStringLiteral("RACHUNEK_KONTRAHENTA"); break;
        case u'P': tabela = QStringLiteral("RACHUNEK_PRACOWNIKA"); break;
        case u'U': tabela = QStringLiteral("RACHUNEK_URZEDU"); break;
        case u'W': tabela = QStringLiteral("RV_RACHUNEK_UDZIALOWCA"); break;
        default: return {};
        }
        auto r = c.exec(QStringLiteral("select NUMER_RACHUNKU from ") + tabela + QStringLiteral(" where ID_RACHUNKU = ?"),
                        Params(QVariantList{id}));
        return r.eof() ? QString() : r.value(0).toString();
    } catch (const qx::db::DbError&) {
        return {};
    }
}

QString NazwaFirmy(qx::db::Connection& c, int idFirmy)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select NAZWA from FIRMA where ID_FIRMY = ?"), Params(QVariantList{idFirmy}));
        return r.eof() ? QString() : r.value(0).toString();
    } catch (const qx::db::DbError&) {
        return {};
    }
}

bool MaPlatnikowZdrowotnego(qx::db::Connection& c, int idUdzialowca)
{
    return LiczbaPlatnikow(c, idUdzialowca) > 0;
}

int PlatnikFirmyPowiazanej(qx::db::Connection& c, int idUdzialowca, int idFirmy)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select ID from RV_PLATNIK_ZDROWOTNEGO where ID_UDZIALOWCA = ? and ID_FIRMY = ?"),
                        Params(QVariantList{idUdzialowca, idFirmy}));
        return r.eof() ? 0 : r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

int LiczbaPlatnikow(qx::db::Connection& c, int idUdzialowca)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select count(*) from RV_PLATNIK_ZDROWOTNEGO where ID_UDZIALOWCA = ?"),
                        Params(QVariantList{idUdzialowca}));
        return r.eof() ? 0 : r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

QStringList NazwyKrajow(qx::db::Connection& c, const QStringList& kody)
{
    QStringList nazwy;
    for (const QString& k : kody) {
        auto r = c.exec(QStringLiteral("select NAZWA from KRAJE where SYM_KRAJU = ?"), Params(QVariantList{k}));
        if (!r.eof())
            nazwy << r.value(0).toString();
    }
    return nazwy;
}

} // namespace qx::owners
