// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/employees.h"
#include "payroll/id_lists.h"
#include "core/common/validators.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/settings/system_options.h"
#include "framework/grid/dataset.h"
#include "platform/db/connection.h"
#include <algorithm>

namespace qx::payroll {

namespace {

const char* const RodzajeEDeklaracji[] = {"20", "7", "8"};

} // namespace

QString ProponowanyNumerEwidencyjny(qx::db::Connection& c, int idFirmy, int idPracownika)
{
    qlonglong najwiekszy = 0;
    auto r = c.exec(QStringLiteral("select NR_EWIDENCYJNY from PRACOWNIK where ID_PRACOWNIKA <> ? and ID_FIRMY = ?"),
                    qx::db::Params(QVariantList{idPracownika, idFirmy}));
    for (; !r.eof(); r.next()) {
        if (r.value(0).isNull())
            continue;
        const QString nr = r.value(0).toString().trimmed();
        bool liczba = nr.isEmpty();
        const qlonglong n = liczba ? 0 : nr.toLongLong(&liczba);
        // As the cast of the database would fail on it.
        if (!liczba)
            return QStringLiteral("1");
        najwiekszy = std::max(najwiekszy, n);
    }
    return QString::number(najwiekszy + 1);
}

QString PeselZDaty(const QString& pesel, const QDate& urodzenie)
{
    const int rok = urodzenie.year();
    const int przesuniecie = rok < 1900 ? 80 : rok < 2000 ? 0 : rok < 2100 ? 20 : rok < 2200 ? 40 : 60;
    const QString data = QStringLiteral("%1%2%3")
                             .arg(rok % 100, 2, 10, QLatin1Char('0'))
                             .arg(urodzenie.month() + przesuniecie, 2, 10, QLatin1Char('0'))
                             .arg(urodzenie.day(), 2, 10, QLatin1Char('0'));
    return pesel.size() > 6 ? data + pesel.mid(6) : data;
}

PolePracownika SprawdzPracownika(const TDaneDoSprawdzenia& d, QString& komunikat)
{
    if (d.Nazwisko.isEmpty()) {
        komunikat = QStringLiteral("Proszę wpisać nazwisko");
        return PolePracownika::Nazwisko;
    }
    if (d.NrEwidencyjny.isEmpty()) {
        komunikat = QStringLiteral("Proszę wpisać numer ewidenycjny");
        return PolePracownika::NrEwidencyjny;
    }
    if (d.Imie.isEmpty()) {
        komunikat = QStringLiteral("Proszę wpisać imię");
        return PolePracownika::Imie;
    }
    if (d.Pesel.isEmpty() && d.Paszport.isEmpty()) {
        komunikat = QStringLiteral("Proszę wpisać nr PESEL lub nr Paszportu");
        return PolePracownika::Pesel;
    }
    komunikat.clear();
    PolePracownika wynik = PolePracownika::Brak;
    if (!d.Nip.isEmpty() && !SprawdzNIP(d.Nip)
        && PokazKomunikat(QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?"), QStringLiteral("Pytanie"),
                          MB_YESNO | MB_ICONQUESTION)
               != IDYES)
        wynik = PolePracownika::Nip;
    if (!d.Pesel.isEmpty()) {
        QString blad;
        if (SprawdzPESEL(d.Pesel, d.Mezczyzna ? 1 : 0, blad) && d.DataUrodzenia.isValid()
            && DataUrodzeniaZPESEL(d.Pesel) != d.DataUrodzenia)
            blad = QStringLiteral("Data urodzenia niezgodna z numerem PESEL");
        if (!blad.isEmpty()
            && PokazKomunikat(blad + QStringLiteral("\nCzy zapisać?"), QStringLiteral("Pytanie"),
                              MB_YESNO | MB_ICONQUESTION)
                   != IDYES)
            wynik = PolePracownika::Pesel;
    }
    return wynik;
}

TKonfiguracjaEDeklaracji WczytajKonfiguracjeEDeklaracji(TDataM& dm, int idPracownika)
{
    TKonfiguracjaEDeklaracji k;
    bool* rodzaje[] = {&k.NIP3, &k.PIT11, &k.PIT40};
    auto& c = dm.EditConnection.Physical();
    for (int i = 0; i < 3; ++i)
        *rodzaje[i] = !c.exec(QStringLiteral("select 1 from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'UzywajEDeklaracji' "
                                             "and UdzialowiecProgramFirma = 2 and IDFirmyUdzialowca = ? and Wartosc = ?"),
                              qx::db::Params(QVariantList{idPracownika, QString::fromLatin1(RodzajeEDeklaracji[i])}))
                           .eof();
    auto opcja = [&](const char* nazwa) {
        OpcjeSystemowe o;
        return PobierzOpcjeSystemowa(dm, o, QString::fromLatin1(nazwa), 0, 1, 2, idPracownika, 0).toString().toInt();
    };
    k.DrukujUID = opcja("DrukujUID") != 0;
    k.ZapisaneJakoGotowe = opcja("ZapisaneJakoGotowe") != 0;
    k.DrukujNaglowekUPO = opcja("DrukujNaglowekUPO") != 0;
    k.DrukujUPO = opcja("DrukujUPO") != 0;
    k.DokadEDeklaracje = opcja("DokadEDeklaracje");
    return k;
}

void ZapiszKonfiguracjeEDeklaracji(TDataM& dm, int idPracownika, const TKonfiguracjaEDeklaracji& k)
{
    const bool rodzaje[] = {k.NIP3, k.PIT11, k.PIT40};
    auto& c = dm.EditConnection.Physical();
    for (int i = 0; i < 3; ++i) {
        const QString rodzaj = QString::fromLatin1(RodzajeEDeklaracji[i]);
        c.exec(QStringLiteral("delete from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'UzywajEDeklaracji' and "
                              "UdzialowiecProgramFirma = 2 and IDFirmyUdzialowca = ? and Wartosc = ?"),
               qx::db::Params(QVariantList{idPracownika, rodzaj}));
        if (rodzaje[i])
            c.exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, IDUzytkownika, IDTypuWartosci, "
                                  "Wartosc, IDFirmyUdzialowca, UdzialowiecProgramFirma) "
                                  "values ('UzywajEDeklaracji', 0, 1, ?, ?, 2)"),
                   qx::db::Params(QVariantList{rodzaj, idPracownika}));
    }
    // On the connection itself: the card's command is the save's own.
    auto zapisz = [&](const char* nazwa, int wartosc) {
        const QVariantList klucz{QString::fromLatin1(nazwa), idPracownika};
        const bool jest = !c.exec(QStringLiteral("select 1 from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = ? and "
                                                 "UdzialowiecProgramFirma = 2 and IDFirmyUdzialowca = ? and IDUzytkownika = 0"),
                                  qx::db::Params(klucz))
                               .eof();
        QVariantList w{QString::number(wartosc)};
        w.append(klucz);
        if (jest)
            c.exec(QStringLiteral("update RV_USTAWIENIA_SYSTEMOWE set Wartosc = ? where NazwaOpcji = ? and "
                                  "UdzialowiecProgramFirma = 2 and IDFirmyUdzialowca = ? and IDUzytkownika = 0"),
                   qx::db::Params(w));
        else
            c.exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (Wartosc, NazwaOpcji, IDFirmyUdzialowca, "
                                  "UdzialowiecProgramFirma, IDUzytkownika, IDTypuWartosci) values (?, ?, ?, 2, 0, 1)"),
                   qx::db::Params(w));
    };
    zapisz("DrukujUID", k.DrukujUID);
    zapisz("DrukujNaglowekUPO", k.DrukujNaglowekUPO);
    zapisz("DrukujUPO", k.DrukujUPO);
    zapisz("ZapisaneJakoGotowe", k.ZapisaneJakoGotowe);
    zapisz("DokadEDeklaracje", k.DokadEDeklaracje);
}

void UstawListePracownikow(TQXADODataSet& ds, int idFirmy)
{
    ds.SqlSource = QStringLiteral(
        "select p.ID_PRACOWNIKA, NR_EWIDENCYJNY, NAZWISKO, IMIE_1, RV_DATA_URODZENIA, PESEL, NIP, ZWOLNIENIE_DATA, "
        "ZATRUDNIENIE_DATA from PRACOWNIK p left join RV_DANE_PRACOWNIKA d on d.ID_PRACOWNIKA = p.ID_PRACOWNIKA");
    ds.SqlMainID = QStringLiteral("p.ID_PRACOWNIKA");
    ds.SqlMainFilter = QStringLiteral("p.ID_FIRMY = :firma");
    ds.Parameters = {{QStringLiteral("firma"), idFirmy}};
    ds.SqlOrder = QStringLiteral("NR_EWIDENCYJNY");
}

void DodajDomyslneDaneZUS(qx::db::Connection& c, int idPracownika, int rok)
{
    const QDate styczen(rok, 1, 1);
    c.exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, TYTUL_UBEZPIECZENIA_KOD, WYMIAR_1, WYMIAR_2, "
                          "OSPOLECZNE_DATA, OEMERYTALNE, OCHOROBOWE, ORENTOWE, OWYPADKOWE, OZDROWOTNE_DATA, OBYWATELSTWO, "
                          "ZUA_DATA, NIEZDOLNOSC_KOD, KASA_DATA, WYREJESTROWANIE_TYP) "
                          "select ?, '011000', 1, 1, ?, 1, 1, 1, 1, ?, 'POLSKIE', ?, '01', ?, 0 "
                          "where not exists (select 1 from RV_DANE_PRACOWNIKA where ID_PRACOWNIKA = ?)"),
           qx::db::Params(QVariantList{idPracownika, styczen, styczen, styczen, styczen, idPracownika}));
}

bool MoznaUsunacPracownikow(qx::db::Connection& c, const QList<qint64>& id)
{
    if (id.isEmpty())
        return true;
    QVariantList w;
    const QString lista = ListaMiejsc(QSet<qint64>(id.begin(), id.end()), w);
    QVariantList w2 = w;
    const bool naLiscie =
        !c.exec(QStringLiteral("select 1 from RV_POZYCJA_LISTY_PLAC where ID_PRACOWNIKA in ") + lista, qx::db::Params(w))
             .eof()
        || !c.exec(QStringLiteral("select 1 from RV_UMOWA where ID_PRACOWNIKA in ") + lista, qx::db::Params(w2)).eof();
    if (!naLiscie)
        return true;
    PokazKomunikat(TekstPracownikNaLiscie, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
    return false;
}

void UsunDanePracownikow(qx::db::Connection& c, const QList<qint64>& id)
{
    if (id.isEmpty())
        return;
    QVariantList w;
    const QString lista = ListaMiejsc(QSet<qint64>(id.begin(), id.end()), w);
    for (const char* tabela :
         {"RV_DANE_PRACOWNIKA where ID_PRACOWNIKA", "ADRESY_PRACOWNIKA where ID_PRACOWNIKA",
          "RACHUNEK_PRACOWNIKA where ID_PRACOWNIKA", "RV_PRACOWNIK_NOTATKI where IDPRACOWNIKA",
          "RV_USTAWIENIA_SYSTEMOWE where UdzialowiecProgramFirma = 2 and IDFirmyUdzialowca"})
        c.exec(QStringLiteral("delete from ") + QLatin1String(tabela) + QStringLiteral(" in ") + lista, qx::db::Params(w));
}

} // namespace qx::payroll
