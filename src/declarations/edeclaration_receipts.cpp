// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_receipts.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/edeclaration_reports.h"
#include "declarations/edeclaration_statuses.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QXmlStreamReader>

namespace qx::declarations {

namespace {

using qx::db::Params;

// Blanks and control characters off both ends.
QString przytnij(const QString& s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s[a] <= u' ')
        ++a;
    while (b > a && s[b - 1] <= u' ')
        --b;
    return s.mid(a, b - a);
}

// The sixteen receipt columns, in the order of the update.
QVariantList polaUPO(const QByteArray& upo)
{
    auto t = [&](const char* z) { return przytnij(WartoscZnacznikaXML(upo, QString::fromLatin1(z))); };
    const QString stempel = t("StempelCzasu");
    QByteArray dekod = QByteArray::fromBase64(stempel.toLatin1());
    const qsizetype zero = dekod.indexOf('\0');
    if (zero >= 0)
        dekod.truncate(zero);
    const QString wplyniecie = WartoscZnacznikaXML(upo, QStringLiteral("DataWplyniecia"));
    QString podpisano = WartoscZnacznikaXML(upo, QStringLiteral("etsi:SigningTime"));
    if (podpisano.isEmpty())
        podpisano = WartoscZnacznikaXML(upo, QStringLiteral("xades:SigningTime"));
    const QString godzinaPrzyjecia = wplyniecie.mid(11, 11);
    const QString przyjeto = godzinaPrzyjecia.isEmpty()                               ? QString()
                             : WartoscZnacznikaXML(upo, QStringLiteral("Przyjeto")) == u"0" ? QStringLiteral("NIE")
                                                                                          : QStringLiteral("TAK");
    return {t("NazwaPodmiotuPrzyjmujacego"), t("SkrotZlozonejStruktury"), t("NIP1"), t("NIP2"), stempel,
            QString::fromLatin1(dekod).remove(u'('), t("SkrotDokumentu"), wplyniecie.left(10), godzinaPrzyjecia,
            t("NazwaStrukturyLogicznej"), podpisano.left(10), podpisano.mid(11, 11), t("KodUrzedu"),
            t("KodFormularza"), t("NumerIdentyfikacyjnyVAP"), przyjeto};
}

const QString kKolumnyUPO = QStringLiteral(
    "NAZWAPODMIOTU = ?, SKROTSTRUKTURY = ?, NIP = ?, NIP2 = ?, STEMPELCZASOWY = ?, STEMPELCZASOWYZDEKODOWANY = ?, "
    "SKROTDOKUMENTU = ?, DATAPRZYJECIA = ?, GODZINAPRZYJECIA = ?, NAZWASTRUKTURYLOGICZNEJ = ?, DATAWYSTAWIENIA = ?, "
    "GODZINAWYSTAWIENIA = ?, KODURZEDU = ?, KODFORMULARZA = ?, NRIDENTYFIKACYJNYVAP = ?, PRZYJETO = ?");

const QString kZSerweraTestowego = QStringLiteral("serwera testowego");
const QString kZSerweraMF = QStringLiteral("serwera Ministerstwa Finansów (d. \"produkcyjnego\")");

struct DoOdbioru {
    int id;
    QString uid;
    int pracownik;
    int udzialowiecFirma;
    QString podatnik;
    QString wzorzec;
};

// The declarations awaiting their receipt.
const QString kCzekajaNaUPO = QStringLiteral("(STATUS_KOD IN (300, 301, 302, 303, 100, 102, 198) OR "
                                             "(STATUS_KOD IN (950, 951) AND COALESCE(UID, '') <> ''))");

QString literaBramki(Bramka b)
{
    return b == Bramka::Testowa ? QStringLiteral("T") : QStringLiteral("P");
}

// The holder's condition of the working context (none with wszystkie);
// false in a context that has no declarations.
bool warunekPodatnika(bool wszystkie, QString& sql, QVariantList& v)
{
    if (wszystkie)
        return true;
    if (KontekstJestUdzialowiec())
        v << AktualnyUdzialowiec.Id << -1;
    else if (KontekstJestFirma())
        v << AktualnaFirma.Id << 1;
    else
        return false;
    sql += QStringLiteral(" AND ID_UDZIALOWCA = ? AND UDZIALOWIECFIRMA = ?");
    return true;
}

QList<DoOdbioru> wybierzDoOdbioru(qx::db::Connection& c, bool wszystkie, Bramka b)
{
    QString sql = QStringLiteral(
        "SELECT ID, UID, COALESCE(ID_PRACOWNIKA, 0), UDZIALOWIECFIRMA, PODATNIK, WZORZEC FROM RV_DEKLARACJA WHERE ")
        + kCzekajaNaUPO + QStringLiteral(" AND SERWER_ED = ?");
    QVariantList v{literaBramki(b)};
    if (!warunekPodatnika(wszystkie, sql, v))
        return {};
    auto r = c.exec(sql + QStringLiteral(" ORDER BY ID"), Params(v));
    QList<DoOdbioru> w;
    for (; !r.eof(); r.next())
        w.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt(), r.value(3).toInt(),
                  r.value(4).toString(), r.value(5).toString()});
    return w;
}

} // namespace

QString PoprawStatusPrzekroczeniaCzasu(const QString& opis, const QString& status, int tryb)
{
    if (status == u"950" && opis == qx::edeklaracje::kOpisLimituCzasu)
        return tryb == 1 ? QStringLiteral("951") : QStringLiteral("198");
    return status;
}

bool ZapiszOdpowiedzSerwera(qx::db::Connection& c, int id, OdpowiedzBramki o, int tryb)
{
    o.statusOpis.replace(QStringLiteral("pobierz UPO"), QStringLiteral("UPO zostało pobrane"));
    o.status = PoprawStatusPrzekroczeniaCzasu(o.statusOpis, o.status, tryb);
    bool liczba = false;
    const int kod = o.status.toInt(&liczba);
    // No status (or no number): the row stays as it is.
    if (liczba) {
        try {
            qx::db::Transaction t(c);
            if (tryb == 1) {
                c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET DATAWYSLANIA = CURRENT_TIMESTAMP, STATUS_KOD = ?, "
                                      "STATUS = ?, UID = ? WHERE ID = ?"),
                       Params(QVariantList{kod, o.statusOpis, o.refId, id}));
            } else {
                QVariantList v{kod, o.statusOpis, QString::fromUtf8(o.upo)};
                v += polaUPO(o.upo);
                v << id;
                c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = ?, STATUS = ?, UPO = ?, ") + kKolumnyUPO
                           + QStringLiteral(" WHERE ID = ?"),
                       Params(v));
            }
        } catch (const qx::db::DbError& e) {
            PokazKomunikat(PrzetlumaczBladSQL(e), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        }
    }
    UslugiStatusowDeklaracji.DodajHistorieDeklaracji.wywolajLubPomin(id);
    return o.status != u"950" && o.status != u"951";
}

int OdbudujPolaUPO(qx::db::Connection& c)
{
    qx::db::Transaction t(c);
    QList<int> id;
    for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_DEKLARACJA WHERE UPO IS NOT NULL ORDER BY ID")); !r.eof();
         r.next())
        id << r.value(0).toInt();
    int odbudowane = 0;
    // One receipt at a time: each is tens of kilobytes.
    for (int i : id) {
        const QByteArray upo =
            c.exec(QStringLiteral("SELECT UPO FROM RV_DEKLARACJA WHERE ID = ?"), Params(QVariantList{i})).value(0).toString().toUtf8();
        if (przytnij(QString::fromUtf8(upo)).isEmpty())
            continue;
        QVariantList v = polaUPO(upo);
        v << i;
        c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET ") + kKolumnyUPO + QStringLiteral(" WHERE ID = ?"), Params(v));
        ++odbudowane;
    }
    t.commit();
    return odbudowane;
}

// Read with a parser rather than found as text: every character reference
// is decoded (the ministry writes Polish letters as references) and a tag
// carrying attributes gives its value; a receipt that is not well-formed
// gives no field at all rather than guessed ones, and stays whole in UPO.
QString WartoscZnacznikaXML(const QByteArray& xml, const QString& znacznik)
{
    QXmlStreamReader x(xml);
    QString wartosc;
    bool znaleziony = false;
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && !znaleziony && x.qualifiedName() == znacznik) {
            znaleziony = true;
            wartosc = x.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return x.hasError() ? QString() : wartosc;
}

QList<int> PobierzUPOZSerwera(qx::db::Connection& c, bool wszystkie, Bramka bramka, int proby)
{
    const bool testowa = bramka == Bramka::Testowa;
    const int ms = OpcjeProgramu.TimeOutEDeklaracji * 1000;
    QList<int> przetworzone;
    const TKoniecPostepu koniec;
    PokazPostepEDeklaracji(TKrokPostepu::Pasek(QStringLiteral("Pobieranie UPO....")));
    for (int k = 1; k <= proby; ++k) {
        if (!BramkaEDeklaracji().JestPolaczenie()) {
            PokazKomunikat(QStringLiteral("Brak połączenia z internetem, pobranie Urzędowego Poświadczenia Odbioru z ")
                               + (testowa ? kZSerweraTestowego : kZSerweraMF) + QStringLiteral(" nie jest możliwe."),
                           QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
            return {};
        }
        const QList<DoOdbioru> wiersze = wybierzDoOdbioru(c, wszystkie, bramka);
        if (wiersze.isEmpty())
            break;
        PokazPostepEDeklaracji(TKrokPostepu::Pokaz(QStringLiteral("Odbieranie UPO"),
                                                   QStringLiteral("Trwa pobieranie Urzędowego Poświadczenia Odbioru. Próba ")
                                                       + QString::number(k) + QStringLiteral(" z ") + QString::number(proby),
                                                   int(wiersze.size())));
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const DoOdbioru& w = wiersze[i];
            PokazPostepEDeklaracji(TKrokPostepu::Wiersz(OpisWierszaEDeklaracji(
                int(i + 1), int(wiersze.size()), w.pracownik, w.udzialowiecFirma, w.podatnik, w.wzorzec)));
            ZapiszOdpowiedzSerwera(c, w.id, BramkaEDeklaracji().OdbierzUPO(w.uid, bramka, ms), 2);
            przetworzone.append(w.id);
        }
        UslugiStatusowDeklaracji.OdswiezListyDeklaracji.wywolajLubPomin();
        PokazPostepEDeklaracji(TKrokPostepu::Ukryj());
    }
    UslugiStatusowDeklaracji.OdswiezListyDeklaracji.wywolajLubPomin();
    if (OpcjeProgramu.RaportEDeklaracji != 0)
        PokazRaportEDeklaracji(c, RodzajRaportu::Odbior, przetworzone, testowa);
    // A receiving that asked for nothing says why rather than only "0".
    QString powod;
    if (przetworzone.isEmpty()) {
        try {
            powod = QStringLiteral("\n\n") + PowodBrakuDoOdbioru(c, wszystkie, bramka);
        } catch (const qx::db::DbError&) {
        }
    }
    PokazKomunikat(QStringLiteral("Odbieranie Urzędowych Poświadczeń Odbioru z ") + (testowa ? kZSerweraTestowego : kZSerweraMF)
                       + QStringLiteral(" zakończone") + powod,
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    return przetworzone;
}

QString PowodBrakuDoOdbioru(qx::db::Connection& c, bool wszystkie, Bramka bramka)
{
    const bool testowa = bramka == Bramka::Testowa;
    const auto ile = [&](const QString& warunek, const QVariantList& wartosci) {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE ") + warunek;
        QVariantList v = wartosci;
        if (!warunekPodatnika(wszystkie, sql, v))
            return 0;
        auto r = c.exec(sql, Params(v));
        return r.eof() ? 0 : r.value(0).toInt();
    };
    const int naInnym = ile(kCzekajaNaUPO + QStringLiteral(" AND SERWER_ED = ?"),
                            {literaBramki(testowa ? Bramka::Produkcyjna : Bramka::Testowa)});
    const int niewyslane = ile(QStringLiteral("STATUS_KOD IN (900, 901, 903, 101)"), {});
    const int odebrane = ile(QStringLiteral("STATUS_KOD = 200 AND SERWER_ED = ?"), {literaBramki(bramka)});
    QString t = QStringLiteral("Nie pobrano żadnego poświadczenia: żadna deklaracja ")
                + (wszystkie ? QStringLiteral("w bazie") : QStringLiteral("tego podatnika"))
                + QStringLiteral(" nie czeka na UPO z ") + (testowa ? kZSerweraTestowego : kZSerweraMF)
                + QStringLiteral(". UPO pobiera się dla e-deklaracji wysłanych na ten serwer.");
    if (naInnym > 0)
        t += QStringLiteral("\nNa UPO z ") + (testowa ? kZSerweraMF : kZSerweraTestowego) + QStringLiteral(" czeka ")
             + QString::number(naInnym) + QStringLiteral(" deklaracji: wybierz ten serwer.");
    if (niewyslane > 0)
        t += QStringLiteral("\nNiewysłanych e-deklaracji (roboczych, do podpisania, podpisanych lub do ponownego "
                            "wysłania): ")
             + QString::number(niewyslane)
             + QStringLiteral(". Na liście deklaracji przycisk „Operacje deklaracji”: „Podpisz widoczne e-deklaracje”, "
                              "potem „Wyślij widoczne e-deklaracje”; UPO pobierz po wysłaniu.");
    if (odebrane > 0)
        t += QStringLiteral("\nUPO z tego serwera pobrano już dla ") + QString::number(odebrane)
             + QStringLiteral(" deklaracji.");
    if (OpcjeProgramu.UzywajEDeklaracji == 0)
        t += u'\n' + WskazowkaEDeklaracji();
    return t;
}

void PobierzUPO(qx::db::Connection& c, bool zListyEDeklaracji)
{
    const TWybraneBramki b = WybierzBramki(
        QStringLiteral("Pobierz Urzędowe Potwierdzenia Odbioru z serwera"),
        QStringLiteral("(uwaga: dotyczy wszystkich deklaracji bez względu na ustawienie filtra!)"),
        {QStringLiteral("O&bu"), QStringLiteral("&Testowego"), QStringLiteral("Ministerstwa &Finansów")},
        zListyEDeklaracji           ? QStringLiteral("RV.Admin.Edekl.PobierzUPO.ZSerwera")
        : KontekstJestUdzialowiec() ? QStringLiteral("RV.Ud.Op.PrzeglDekl.Edekl.PobierzUPO.ZSerwera")
                                    : QStringLiteral("RV.Fm.Op.PrzeglDekl.Edekl.PobierzUPO.ZSerwera"),
        QStringLiteral("Produkcyjnego"), QStringLiteral("Testowego"));
    if (b.produkcyjna)
        PobierzUPOZSerwera(c, zListyEDeklaracji, Bramka::Produkcyjna, OpcjeProgramu.IleProb);
    if (b.testowa)
        PobierzUPOZSerwera(c, zListyEDeklaracji, Bramka::Testowa, OpcjeProgramu.IleProb);
}

} // namespace qx::declarations
