// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/maintenance/maintenance.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/history/sql_recording.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "core/status/status.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"
#include "shell/context/context_services.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace qx::shell {

namespace {

// The owner of the hooks this library fills itself.
const QString kKonserwacja = QStringLiteral("maintenance");

QString sqlLogin(TDataM& dm)
{
    QString login, haslo;
    ExternalCredentials(dm, login, haslo);
    return login;
}

qx::db::Connection* polaczenie(TDataM& dm)
{
    if (!dm.SessionDatabase() || !dm.EditCommand.Connection)
        return nullptr;
    return &dm.EditCommand.Connection->Physical();
}

// Runs a firm-entry procedure; its failure is no concern of the entry.
void wykonajCicho(TDataM& dm, const QString& sql, const QVariantMap& argumenty,
                  const std::function<void(qx::db::Result&)>& czytaj = {})
{
    qx::db::Connection* c = polaczenie(dm);
    if (!c)
        return;
    try {
        const qx::db::StatementsMayFail mayFail;
        qx::db::Result r = c->exec(sql, argumenty, 0);
        if (czytaj)
            czytaj(r);
    } catch (const std::exception&) {
    }
}

// A firm-entry procedure of a later subsystem: skipped until a library
// registers it, as its failures are not reported either.
void wykonajProcedureCicho(TDataM& dm, const QString& procedura, const QString& argumentySql,
                           const QVariantMap& argumenty, const std::function<void(qx::db::Result&)>& czytaj = {})
{
    const QString nazwa = ProceduraProgramu(procedura);
    if (!nazwa.isEmpty())
        wykonajCicho(dm, QStringLiteral("exec ") + nazwa + u' ' + argumentySql, argumenty, czytaj);
}

QString znajdzProgram(const PolecenieProgramu& p)
{
    const QString zUstawien = QSettings().value(p.klucz).toString().trimmed();
    const QString sciezka = !zUstawien.isEmpty() ? zUstawien : QDir(TDataM::ProgramDir()).filePath(p.program);
    const QFileInfo plik(sciezka);
    return plik.isFile() && plik.isExecutable() ? plik.absoluteFilePath() : QString();
}

void edytujDaneFirmy(TDataM& dm, bool dodaj, int firma)
{
    if (dodaj)
        AddRecord(dm, 58, nullptr, &dm.EditCommand, true, true);
    else
        EditRecord(dm, 58, nullptr, &dm.EditCommand, true, QString::number(firma), true);
}

void pokazWynikiKontroli(const QStringList& kolumny, const QList<QStringList>& wiersze)
{
    QStringList linie{kolumny.join(QStringLiteral(" | "))};
    for (const QStringList& w : wiersze)
        linie << w.join(QStringLiteral(" | "));
    PokazKomunikat(linie.join(u'\n'), QStringLiteral("Informacja"), MB_ICONINFORMATION);
}

} // namespace

PolecenieProgramu LiniaImportuZapisow(int firma, const QString& polaczenie)
{
    QString tekst = polaczenie;
    tekst.replace(u'"', u'\'');
    return {QStringLiteral("Zolvar.exe"), QStringLiteral("ProgramySiostrzane/Zolvar"),
            {QString::number(firma), QStringLiteral("0"), tekst}};
}

PolecenieProgramu LiniaKojarzeniaZapisow(const QString& serwer, const QString& baza, const QString& login,
                                         const QString& tytul, int firma, int uzytkownik)
{
    // server,database,login,password;APP=title with the password's field empty.
    return {QStringLiteral("Morvel.exe"), QStringLiteral("ProgramySiostrzane/Morvel"),
            {QStringLiteral("PELTO"), serwer + u',' + baza + u',' + login + QStringLiteral(",;APP=") + tytul,
             QString::number(firma), QString::number(uzytkownik)}};
}

PolecenieProgramu LiniaImportuXML(const QString& serwer, const QString& baza, const QString& login, int firma,
                                  int uzytkownik)
{
    return {QStringLiteral("Dovrask/Krenio.exe"), QStringLiteral("ProgramySiostrzane/Krenio"),
            {serwer, baza, login, QString(), QString::number(firma), QString::number(uzytkownik)}};
}

PolecenieProgramu LiniaKsiegowaniaXML(int firma, int uzytkownik, const QString& serwer, const QString& baza,
                                      const QString& login)
{
    return {QStringLiteral("Dovrask/Dovrask.exe"), QStringLiteral("ProgramySiostrzane/Dovrask"),
            {QString::number(firma), QString::number(uzytkownik), serwer, baza, login, QString(), QStringLiteral("0")}};
}

TUslugiKonserwacji UslugiKonserwacji;

bool UruchomProgramSiostrzany(const PolecenieProgramu& polecenie)
{
    const QString nazwa = QFileInfo(polecenie.program).fileName();
    const QString sciezka = UslugiKonserwacji.ZnajdzProgram.wywolajLub(QString(), polecenie);
    if (sciezka.isEmpty()) {
        PokazKomunikat(QStringLiteral("Program ") + nazwa
                           + QStringLiteral(" nie jest zainstalowany na tym komputerze.\nŚcieżkę do niego podaje "
                                            "ustawienie instalacji \"")
                           + polecenie.klucz + QStringLiteral("\"."),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return false;
    }
    if (!UslugiKonserwacji.UruchomProgram.wywolajLub(false, sciezka, polecenie.argumenty)) {
        PokazKomunikat(QStringLiteral("Nie udało się uruchomić programu ") + sciezka + u'.', QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
        return false;
    }
    return true;
}

void mImportZapisowClick(TDataM& dm)
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.ImpZapisPlik"));
    UruchomProgramSiostrzany(LiniaImportuZapisow(AktualnaFirma.Id, dm.ConnectionStrings[1]));
}

void mKojarzenieZapisowClick(TDataM& dm)
{
    const PolecenieProgramu p = LiniaKojarzeniaZapisow(dm.ServerName, dm.DatabaseName, sqlLogin(dm), ProgramTitle,
                                                       AktualnaFirma.Id, AktualnyUzytkownik.Id);
    SprawdzUprawnienie(QStringLiteral("RV.Admin.KojarzZapis"));
    UruchomProgramSiostrzany(p);
}

void mImportZapisowZXMLaClick(TDataM& dm)
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.ImpZapisPlik"));
    UruchomProgramSiostrzany(
        LiniaImportuXML(dm.ServerName, dm.DatabaseName, sqlLogin(dm), AktualnaFirma.Id, AktualnyUzytkownik.Id));
}

void mZaksiegowanieZapisowZXMLaClick(TDataM& dm)
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.ImpZapisPlik"));
    UruchomProgramSiostrzany(
        LiniaKsiegowaniaXML(AktualnaFirma.Id, AktualnyUzytkownik.Id, dm.ServerName, dm.DatabaseName, sqlLogin(dm)));
}

void mParametryKsiegowaniaClick(TDataM& dm)
{
    SprawdzUprawnienie(QStringLiteral("RV.Konf.ParKs"));
    const int firma = AktualnaFirma.Id;
    bool jest = false;
    wykonajCicho(dm, QStringLiteral("select id from rv_dane_firmy where id = :firma"), {{QStringLiteral("firma"), firma}},
                 [&](qx::db::Result& r) { jest = !r.eof(); });
    UslugiKonserwacji.EdytujDaneFirmy.wywolaj(dm, !jest, firma);
    int rozliczanie = 0;
    wykonajCicho(dm, QStringLiteral("select Rozliczanie from rv_dane_firmy where id = :firma"),
                 {{QStringLiteral("firma"), firma}}, [&](qx::db::Result& r) {
                     if (!r.eof())
                         rozliczanie = r.value(0).toInt();
                 });
    AktualnaFirma.Rozliczanie = rozliczanie;
}

void SprawdzMP2013(TDataM& dm)
{
    QStringList kolumny;
    QList<QStringList> wiersze;
    wykonajProcedureCicho(dm, QStringLiteral("RV_MP_Kontrola2013"), QStringLiteral(":firma, 1, 0"),
                          {{QStringLiteral("firma"), AktualnaFirma.Id}}, [&](qx::db::Result& r) {
                     for (int i = 0; i < r.columnCount(); ++i)
                         kolumny << r.columnName(i);
                     for (; !r.eof(); r.next()) {
                         QStringList w;
                         for (int i = 0; i < kolumny.size(); ++i)
                             w << r.value(i).toString();
                         wiersze << w;
                     }
                 });
    if (!wiersze.isEmpty())
        UslugiKonserwacji.PokazWynikiKontroli.wywolajLubPomin(kolumny, wiersze);
}

void OdswiezListeSTC212(TDataM& dm)
{
    wykonajProcedureCicho(dm, QStringLiteral("RV_ListaSTC212WRejestrzeSprzedazy"), QStringLiteral(":firma"),
                          {{QStringLiteral("firma"), AktualnaFirma.Id}});
}

void PrzeliczTrybKasowy(TDataM& dm, int liczba, const QDate& od, const QDate& doDnia)
{
    wykonajProcedureCicho(dm, QStringLiteral("RV_PrzeliczTrybKasowy"), QStringLiteral(":firma, :od, :do, :liczba"),
                          {{QStringLiteral("firma"), AktualnaFirma.Id}, {QStringLiteral("od"), od},
                           {QStringLiteral("do"), doDnia}, {QStringLiteral("liczba"), liczba}});
}

void AktualizujRozrachunkiWielokrotne(TDataM& dm, int liczba, const QDate& od, const QDate& doDnia)
{
    wykonajProcedureCicho(dm, QStringLiteral("RV_AktualizujRozrachunkiWielokrotne"),
                          QStringLiteral(":firma, :od, :do, :liczba"),
                          {{QStringLiteral("firma"), AktualnaFirma.Id}, {QStringLiteral("od"), od},
                           {QStringLiteral("do"), doDnia}, {QStringLiteral("liczba"), liczba}});
}

void registerFirmEntryChecks()
{
    const QDate od(1899, 1, 1), doDnia(2099, 12, 31);
    TListaHakow<TDataM&>& k = UslugiKontekstu.KontroleFirmy;
    k.dodaj(QStringLiteral("SprawdzMP2013"), 100, [](TDataM& dm) { SprawdzMP2013(dm); });
    k.dodaj(QStringLiteral("OdswiezListeSTC212"), 200, [](TDataM& dm) { OdswiezListeSTC212(dm); });
    k.dodaj(QStringLiteral("PrzeliczTrybKasowy"), 300,
            [od, doDnia](TDataM& dm) { PrzeliczTrybKasowy(dm, 0, od, doDnia); });
    k.dodaj(QStringLiteral("AktualizujRozrachunkiWielokrotne"), 400,
            [od, doDnia](TDataM& dm) { AktualizujRozrachunkiWielokrotne(dm, 0, od, doDnia); });
}

QString PrzelaczSledzenieSQL()
{
    return NagrywanieSQL().Przelacz();
}

void registerMaintenanceServices()
{
    TUslugiKonserwacji& u = UslugiKonserwacji;
    u.ZnajdzProgram.wypelnij(kKonserwacja, znajdzProgram);
    u.UruchomProgram.wypelnij(kKonserwacja, [](const QString& sciezka, const QStringList& argumenty) {
        return QProcess::startDetached(sciezka, argumenty);
    });
    u.EdytujDaneFirmy.wypelnij(kKonserwacja, edytujDaneFirmy);
    u.PokazWynikiKontroli.wypelnij(kKonserwacja, pokazWynikiKontroli);
    // The import of the sibling program Rulen's records (type 136) has no
    // subsystem built yet; the sibling programs' library, the lowest that
    // deals with them, says its list edits on Rulen's connection.
    KrokiTypu(136).PolaczenieProgramuSiostrzanego = true;
    registerFirmEntryChecks();
}

void mDiagnostykaZapisowClick()
{
    UslugiKonserwacji.DiagnostykaZapisow.wywolaj();
}

void mWysylanieSMSClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.WyslijSMS"));
    UslugiKonserwacji.WysylanieSMS.wywolaj();
}

QString mGenerujSkryptSrcKomunikatowClick()
{
    return GenerujSkryptKomunikatow();
}

} // namespace qx::shell
