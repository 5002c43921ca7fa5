// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/predicates.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "declarations/vat_functions.h"
#include "owners/owner_record.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QDateTime>
#include <optional>

namespace qx::declarations {

namespace {

using qx::db::Params;

// The first column of the first row; nullopt without a row or on failure.
std::optional<QVariant> pierwsza(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(sql, Params(wartosci));
        if (!r.eof())
            return r.value(0);
    } catch (const qx::db::DbError&) {
    }
    return std::nullopt;
}

int liczba(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci)
{
    const auto v = pierwsza(c, sql, wartosci);
    return v ? v->toInt() : 0;
}

QDate data(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci)
{
    const auto v = pierwsza(c, sql, wartosci);
    return v ? v->toDate() : QDate();
}

int udzialowiec(int id)
{
    return id != 0 ? id : AktualnyUdzialowiec.Id;
}

template <class F>
auto bezBledu(F f, decltype(f()) domyslna) -> decltype(f())
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return f();
    } catch (const qx::db::DbError&) {
        return domyslna;
    }
}

void uwaga(const char* tekst)
{
    PokazKomunikat(QString::fromUtf8(tekst), QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
}

} // namespace

int CzyVATKwartalny(qx::db::Connection& c, const QDate& d)
{
    return RV_D_CzyVATKwartalny(c, AktualnaFirma.Id, d);
}

int CzyPITKwartalny(qx::db::Connection& c, const QDate& d)
{
    if (!KontekstJestUdzialowiec() || d < QDate(2007, 1, 1))
        return 0;
    return bezBledu([&] { return owners::RV_U_PIT_KWARTALNY(c, AktualnyUdzialowiec.Id, d.year()); }, 0);
}

bool CzyUdzialowiecLiniowy(qx::db::Connection& c, int rok, int idUdzialowca)
{
    return bezBledu([&] { return owners::RV_U_LINIOWY_PD(c, udzialowiec(idUdzialowca), rok); }, 0) != 0;
}

bool CzyUdzialowiecRyczalt(qx::db::Connection& c, int idUdzialowca, int rok)
{
    const int r = rok != 0 ? rok : int(AktualnyRok);
    return bezBledu([&] { return owners::RV_U_sposob_rozliczania_podatku(c, udzialowiec(idUdzialowca), r); }, 0) == 2;
}

bool CzyUdzialowiecMaNajmy(qx::db::Connection& c, int idUdzialowca, const QDate& d)
{
    return bezBledu([&] { return owners::IleNajmowUdzialowca(c, udzialowiec(idUdzialowca), d); }, 0) > 0;
}

int LiczbaUdzialowcowFirmy(qx::db::Connection& c, int idFirmy, const QDate& d)
{
    return liczba(c,
                  QStringLiteral("SELECT COUNT(*) FROM RV_UDZIALY WHERE ID_REMANENTU = (SELECT ID FROM RV_REMANENT "
                                 "WHERE ID_FIRMY = ? AND DATA <= RV_EndOfMonth(?) ORDER BY DATA DESC, ID DESC LIMIT 1)"),
                  {idFirmy, d});
}

QDate DataZakonczeniaDzialalnosci(qx::db::Connection& c)
{
    return data(c, QStringLiteral("SELECT RV_DATA_ZAK_DZIAL FROM FIRMA WHERE ID_FIRMY = ?"), {AktualnaFirma.Id});
}

QDate DataWykresleniaUdzialowca(qx::db::Connection& c)
{
    return data(c, QStringLiteral("SELECT DATA_WYKRESLENIA FROM RV_UDZIALOWIEC WHERE ID = ?"), {AktualnyUdzialowiec.Id});
}

bool CzySaStareDeklaracjePIT(qx::db::Connection& c, int typ)
{
    int id = 0;
    if (typ == 1 || typ == 9)
        id = AktualnyUdzialowiec.Id;
    else if (typ == 4)
        id = AktualnaFirma.Id;
    else
        return true;
    return pierwsza(c,
                    QStringLiteral("SELECT ID FROM RV_DEKLARACJA WHERE ID_WZORCA IN (SELECT ID FROM RV_WZORZEC_DEKLARACJI "
                                   "WHERE TYP = ?) AND ID_WZORCA < 49 AND ID_UDZIALOWCA = ? AND MIESIAC_ROK >= ? LIMIT 1"),
                    {typ, id, QDate(2007, 1, 1)})
        .has_value();
}

QString PobierzNazweFirmyNadrzednej(qx::db::Connection& c)
{
    const auto v = pierwsza(c,
                            QStringLiteral("SELECT f.NAZWA FROM RV_FIRMY_JEDNOOSOBOWE j JOIN FIRMA f "
                                           "ON f.ID_FIRMY = j.ID_FIRMA_MASTER WHERE j.ID_FIRMY = ?"),
                            {AktualnaFirma.Id});
    return v ? v->toString() : QString();
}

void SprawdzPrawoDrukowania(qx::db::Connection& c, int typ)
{
    const auto v = pierwsza(c,
                            QStringLiteral("SELECT UPRDRUKUJ FROM RV_WZORZEC_DEKLARACJI WHERE TYP = ? AND UPRDRUKUJ IS NOT NULL "
                                           "ORDER BY DATAOD DESC LIMIT 1"),
                            {typ});
    SprawdzUprawnienie(v ? v->toString() : QString(), true, 0);
}

int PobierzIdWzorcaDeklaracji(qx::db::Connection& c, int idDeklaracji)
{
    return liczba(c, QStringLiteral("SELECT ID_WZORCA FROM RV_DEKLARACJA WHERE ID = ?"), {idDeklaracji});
}

int PobierzDeklaracjeDoVATUEK(qx::db::Connection& c, int idVATUEK, const QDate& okres)
{
    const int firma = AktualnaFirma.Id;
    QDate p = okres;
    if (!p.isValid()) {
        const QDate miesiac(AktualnyRok, AktualnyMiesiacNr, 1);
        const bool miesieczna =
            AktualnyRok >= 2010 && bezBledu([&] { return RV_D_CzyVATUEMiesieczny(c, firma, miesiac); }, 0) != 0;
        p = miesieczna ? miesiac : RV_D_KwartalStartStop(miesiac, 0);
    }
    const auto tryb = pierwsza(c,
                               QStringLiteral("SELECT COALESCE(Wartosc, '0') FROM RV_USTAWIENIA_SYSTEMOWE "
                                              "WHERE NazwaOpcji = 'UEKdoUEK' AND IDFirmyUdzialowca = ?"),
                               {firma});
    if (tryb && tryb->toString().trimmed() == QLatin1String("1")) {
        if (idVATUEK != 0) {
            const auto v = pierwsza(c,
                                    QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_POLA LIKE ? "
                                                   "AND ID_DEKLARACJI = ?"),
                                    {QStringLiteral("UEKdoUE%"), idVATUEK});
            bool ok = false;
            const qlonglong id = v ? v->toString().trimmed().toLongLong(&ok) : 0;
            if (ok && id != 0)
                return int(id);
        } else if (const int id = liczba(
                       c,
                       QStringLiteral("SELECT ID FROM RV_DEKLARACJA WHERE ID_UDZIALOWCA = ? AND ID_WZORCA IN "
                                      "(SELECT ID FROM RV_WZORZEC_DEKLARACJI WHERE TYP = 13) AND MIESIAC_ROK = ? "
                                      "AND COALESCE(WLASCIWA, 0) = 1 ORDER BY DATAWYSTAWIENIA, ID DESC LIMIT 1"),
                       {firma, p});
                   id != 0) {
            return id;
        }
    }
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT ID_WZORCA, WLASCIWA, ID FROM RV_DEKLARACJA WHERE ID_UDZIALOWCA = ? "
                                       "AND ID_WZORCA IN (SELECT ID FROM RV_WZORZEC_DEKLARACJI WHERE TYP = 10) "
                                       "AND MIESIAC_ROK = ? ORDER BY WLASCIWA DESC, DATA DESC LIMIT 1"),
                        Params(QVariantList{firma, p}));
        if (!r.eof()) {
            if (r.value(0).toInt() <= 48)
                return -2;
            if (r.value(1).toInt() != 0)
                return r.value(2).toInt();
            uwaga(TekstVATUENiezlozona);
            return 0;
        }
    } catch (const qx::db::DbError&) {
    }
    uwaga(TekstBrakVATUE);
    return -1;
}

QString PobierzWartoscPola(const QString& idPola, QList<TPoleDeklaracji>& pola, bool usun)
{
    for (qsizetype i = 0; i < pola.size(); ++i)
        if (pola.at(i).IdPola.compare(idPola, Qt::CaseInsensitive) == 0) {
            const QString w = pola.at(i).Wartosc;
            if (usun)
                pola.removeAt(i);
            return w;
        }
    return {};
}

void ZapiszKomunikatOdczytu(qx::db::Connection& c, int idDeklaracji)
{
    const QDateTime teraz = QDateTime::currentDateTime();
    c.exec(QStringLiteral("DELETE FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = ? AND Nazwa = 'DeklaracjaOdczytana'"),
           Params(QVariantList{idDeklaracji}));
    c.exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ, Zrodlo, Nazwa, Tekst, Opis) "
                          "VALUES (?, 'I', '', 'DeklaracjaOdczytana', ?, ?)"),
           Params(QVariantList{idDeklaracji,
                               QStringLiteral("Odczytaną deklarację utworzono ") + teraz.toString(QStringLiteral("dd.MM.yyyy"))
                                   + QStringLiteral(" o ") + teraz.toString(QStringLiteral("hh:mm"))
                                   + QStringLiteral(" i może ona zawierać nieaktualne dane lub komunikaty."),
                               QStringLiteral("Aby uaktualnić dane w deklaracji uruchom ponowne jej obliczanie "
                                              "naciskając przycisk Oblicz")}));
}

} // namespace qx::declarations
