// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_statuses.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::declarations {

TUslugiStatusowDeklaracji UslugiStatusowDeklaracji;

namespace {

using qx::db::Params;

// The columns a reset clears: the receipt, the signature and the reference.
const QString kWyczysc = QStringLiteral("UPO = '', E_DEKLARACJA_SGN = '', UID = '', DATAWYSLANIA = NULL");

QVariantList wartosci(const QList<int>& a, const QList<int>& b = {})
{
    QVariantList v;
    for (int x : a)
        v.append(x);
    for (int x : b)
        v.append(x);
    return v;
}

bool brakZaznaczenia(const QList<int>& ids)
{
    if (!ids.isEmpty())
        return false;
    PokazKomunikat(QStringLiteral("Nie zaznaczono żadnej deklaracji"), QStringLiteral("Uwaga"),
                   MB_ICONWARNING | MB_OK);
    return true;
}

void informacja(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

bool pytanie(const QString& tekst)
{
    return PokazKomunikat(tekst, QStringLiteral("Ostrzeżenie"), MB_ICONWARNING | MB_YESNO) == IDYES;
}

// History entries and the refreshed lists after a change.
void poZmianie(const QList<int>& ids)
{
    for (int id : ids)
        UslugiStatusowDeklaracji.DodajHistorieDeklaracji.wywolajLubPomin(id);
    UslugiStatusowDeklaracji.OdswiezListyDeklaracji.wywolajLubPomin();
}

int zmien(qx::db::Connection& c, const QString& sql, const QVariantList& v)
{
    qx::db::Transaction t(c);
    return c.exec(sql, Params(v)).rowsAffected();
}

bool istnieje(qx::db::Connection& c, const QList<int>& ids, const QString& warunek, const QList<int>& kody = {})
{
    if (ids.isEmpty())
        return false;
    const QString sql = QStringLiteral("SELECT 1 FROM RV_DEKLARACJA WHERE ID IN ") + Znaki(ids.size())
                        + QStringLiteral(" AND ") + warunek + QStringLiteral(" LIMIT 1");
    try {
        const qx::db::StatementsMayFail mayFail;
        return !c.exec(sql, Params(wartosci(ids, kody))).eof();
    } catch (const qx::db::DbError&) {
        return false;
    }
}

} // namespace

QString Znaki(qsizetype n)
{
    QString s = QStringLiteral("(");
    for (qsizetype i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s + u')';
}

int CzyTworzycEDeklaracje(qx::db::Connection& c, int idWzorca, int idDodatkowy)
{
    if (OpcjeProgramu.UzywajEDeklaracji == 0)
        return 0;
    int typ = 0;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT CZYEDEKLARACJA, TYP FROM RV_WZORZEC_DEKLARACJI WHERE ID = ?"),
                        Params(QVariantList{idWzorca}));
        if (r.eof() || r.value(0).toInt() == 0)
            return -1;
        typ = r.value(1).toInt();
    } catch (const qx::db::DbError&) {
        return -1;
    }
    const int id = idDodatkowy != 0            ? idDodatkowy
                   : KontekstJestUdzialowiec() ? AktualnyUdzialowiec.Id
                                               : AktualnaFirma.Id;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = "
                                       "'UzywajEDeklaracji' AND IDFirmyUdzialowca = ? AND Wartosc = ?"),
                        Params(QVariantList{id, QString::number(typ)}));
        if (r.eof() || r.value(0).toInt() == 0)
            return 0;
    } catch (const qx::db::DbError&) {
        return 0;
    }
    return 1;
}

int ZmienStatusZaznaczonychDeklaracji(qx::db::Connection& c, const QList<int>& ids, const QList<int>& kodyZ,
                                      int kodNa)
{
    if (brakZaznaczenia(ids))
        return 0;
    const QString tekst = UslugiStatusowDeklaracji.NazwaStatusuTradycyjnego.wywolajLubPomin(kodNa);
    const QString sql = QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = ?, STATUS = ?, ") + kWyczysc
                        + QStringLiteral(" WHERE ID IN ") + Znaki(ids.size()) + QStringLiteral(" AND STATUS_KOD IN ")
                        + Znaki(kodyZ.size()) + (kodNa == 801 ? QStringLiteral(" AND WLASCIWA = 1") : QString());
    QVariantList v{kodNa, tekst};
    v += wartosci(ids, kodyZ);
    const int n = zmien(c, sql, v);
    informacja(QStringLiteral("Ilość deklaracji o zmienionych statusach : ") + QString::number(n));
    poZmianie(ids);
    return n;
}

void UstawGotoweDoPodpisania(qx::db::Connection& c, const QList<int>& ids)
{
    if (brakZaznaczenia(ids))
        return;
    if (!pytanie(QStringLiteral("Z zaznaczonych elektronicznych deklaracji zostanie usunięte Urzędowe Poświadczenie "
                                "Odbioru oraz ich identyfikator (o ile posiadają)!\nCzy kontynuować?")))
        return;
    const QString pozaSystemem = QStringLiteral("STATUS_KOD IN (0, 902)");
    if (istnieje(c, ids, pozaSystemem))
        informacja(QStringLiteral("Wśród zaznaczonych deklaracji są takie, które nie są objęte systemem e-deklaracji, "
                                  "\ndotyczą okresu sprzed października 2009 bądź nie mają utworzonej deklaracji w "
                                  "formie elektronicznej.\nStatus tych deklaracji nie zostanie zmieniony."));
    zmien(c,
          QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = 901, STATUS = 'Gotowa do podpisania', ") + kWyczysc
              + QStringLiteral(" WHERE ID IN ") + Znaki(ids.size())
              + QStringLiteral(" AND STATUS_KOD NOT IN (0, 902) AND STATUS_KOD NOT BETWEEN 800 AND 899"),
          wartosci(ids));
    poZmianie(ids);
}

void WykluczZEDeklaracji(qx::db::Connection& c, const QList<int>& ids)
{
    if (brakZaznaczenia(ids))
        return;
    if (!pytanie(QStringLiteral("Z zaznaczonych deklaracji zostanie usunięta ich wersja elektroniczna wraz z "
                                "podpisem (o ile go posiadają).\nOperacji nie będzie można cofnąć! \nCzy kontynuować?")))
        return;
    zmien(c,
          QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = 0, STATUS = 'Nie dotyczy', E_DEKLARACJA = '', ")
              + kWyczysc + QStringLiteral(" WHERE ID IN ") + Znaki(ids.size()),
          wartosci(ids));
    poZmianie(ids);
}

void ZmienSerwerDocelowy(qx::db::Connection& c, const QList<int>& ids, QChar serwer)
{
    if (brakZaznaczenia(ids))
        return;
    if (istnieje(c, ids, QStringLiteral("STATUS_KOD NOT IN (101, 901, 903)")))
        informacja(QStringLiteral("Wśród zaznaczonych deklaracji są takie, które nie mają statusu gotowych do "
                                  "podpisania lub podpisanych.\nSerwer docelowy nie zostanie dla nich zmieniony."));
    QVariantList v{QString(serwer)};
    v += wartosci(ids);
    zmien(c,
          QStringLiteral("UPDATE RV_DEKLARACJA SET SERWER_ED = ? WHERE ID IN ") + Znaki(ids.size())
              + QStringLiteral(" AND STATUS_KOD IN (101, 901, 903) AND SERWER_ED IN ('T', 'P')"),
          v);
    poZmianie(ids);
}

bool CzySaWyslaneWsrodZaznaczonych(qx::db::Connection& c, const QList<int>& ids)
{
    return istnieje(c, ids, QStringLiteral("STATUS_KOD IN ") + Znaki(KodyWyslane.size()), KodyWyslane);
}

bool CzyElektroniczne(qx::db::Connection& c, const QList<int>& ids)
{
    return istnieje(c, ids, QStringLiteral("STATUS_KOD NOT IN ") + Znaki(KodyPapierowe.size()), KodyPapierowe);
}

bool CzyDeklaracjaElektroniczna(qx::db::Connection& c, int id)
{
    return CzyElektroniczne(c, {id});
}

bool CzyDeklaracjaWyslana(qx::db::Connection& c, int id)
{
    return istnieje(c, {id}, QStringLiteral("STATUS_KOD IN ") + Znaki(KodyWyslaneElektronicznie.size()),
                    KodyWyslaneElektronicznie);
}

bool CzyDeklaracjaWTrakcieWysylania(qx::db::Connection& c, int id)
{
    return istnieje(c, {id}, QStringLiteral("STATUS_KOD = 904"));
}

} // namespace qx::declarations
