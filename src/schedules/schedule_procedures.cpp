// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/schedule_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace qx::schedules {

namespace {

constexpr int GrupaAdministratorow = 1;

int liczba(const QVariantList& args, int i, const char* procedura)
{
    bool ok = false;
    const int v = i < args.size() ? args.at(i).toInt(&ok) : 0;
    if (!ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1 oczekuje liczby jako argumentu %2.")
                                  .arg(QString::fromLatin1(procedura))
                                  .arg(i + 1));
    return v;
}

// Own firms: those the user's groups list by name (or all of them, ID2 -1);
// an administrator owns every one.
QString wlasne(const QString& kolumna)
{
    return QStringLiteral(" AND (EXISTS (SELECT 1 FROM RV_grupa_uzytkownik ga WHERE ga.ID_UZYTKOWNIKA = :uzytkownik "
                          "AND ga.ID_GRUPY = %1) OR EXISTS (SELECT 1 FROM RV_DOSTEP d JOIN RV_grupa_uzytkownik gu "
                          "ON gu.ID_GRUPY = d.ID_GRUPY JOIN RV_GRUPA g ON g.ID = d.ID_GRUPY "
                          "WHERE gu.ID_UZYTKOWNIKA = :uzytkownik AND g.AKTYWNA <> 0 AND (d.ID2 = %2 OR d.ID2 = -1)))")
        .arg(GrupaAdministratorow)
        .arg(kolumna);
}

// The days a completed task stays in the plan; 0 for all of them (the
// option switched off is stored negative).
int dniZakonczonych(qx::db::Connection& c)
{
    auto r = c.exec(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE "
                                   "WHERE NazwaOpcji = 'UsuwajZadaniaZatwierdzonePoNDniach' AND IDUzytkownika = 0"));
    bool ok = false;
    const int n = r.eof() ? 365 : r.value(0).toString().trimmed().toInt(&ok);
    return r.eof() ? 365 : (ok && n > 0 ? n : 0);
}

QString zadania(bool firma)
{
    const QString tryb = QStringLiteral(
        "CASE WHEN h.IDWYKONANIA = 0 THEN CASE WHEN h.DATAPLANOWANA < :dzis THEN 3 "
        "WHEN h.DATAPLANOWANA = :dzis THEN 2 ELSE 1 END "
        "WHEN h.IDSPRAWDZENIA = 0 THEN 4 WHEN h.IDZATWIERDZENIA = 0 THEN 5 ELSE 6 END");
    const QString nazwa = firma ? QStringLiteral("f.NAZWA") : QStringLiteral("u.NAZWISKO || ' ' || u.IMIE_1");
    const QString zrodlo = firma
        ? QStringLiteral("RV_HARMONOGRAM h JOIN FIRMA f ON f.ID_FIRMY = h.IDFIRMYUDZIALOWCA")
        : QStringLiteral("RV_HARMONOGRAM h JOIN RV_UDZIALOWIEC u ON u.ID = h.IDFIRMYUDZIALOWCA");
    return QStringLiteral("SELECT ") + tryb + QStringLiteral(
               " AS Tryb, h.ID AS ID, h.IDWIERSZAHARMONOGRAMU AS IDWierszaHarmonogramu, "
               "h.IDFIRMYUDZIALOWCA AS IDFirmyUdzialowca, h.CZYFIRMA AS CzyFirma, "
               "h.IDZDARZENIAWEWNETRZNEGO AS IDZdarzeniaWewnetrznego, h.IDWYKONANIA AS IDWykonania, "
               "h.IDSPRAWDZENIA AS IDSprawdzenia, h.IDZATWIERDZENIA AS IDZatwierdzenia, "
               "COALESCE(z.MIESIACEWSTECZ, 0) AS MiesiaceWstecz, ")
           + nazwa + QStringLiteral(
               " AS Nazwa, h.NAZWAAKCJI AS NazwaAkcji, h.DATAPLANOWANA AS DataKryterialna, "
               "h.DATAPLANOWANA AS DataPlanowana, h.DATAPRZYPOMNIENIA AS DataPrzypomnienia, "
               "h.DATAWYKONANIA AS DataWykonania, h.DATASPRAWDZENIA AS DataSprawdzenia, "
               "h.DATAZATWIERDZENIA AS DataZatwierdzenia, us.NAZWA AS NazwaSprawdzenia, "
               "uz.NAZWA AS NazwaZatwierdzenia, h.ODRZUCONY AS Odrzucony FROM ")
           + zrodlo + QStringLiteral(
               " LEFT JOIN RV_ZDARZENIE_ZAPLANOWANE z ON z.ID = h.IDWIERSZAHARMONOGRAMU "
               "LEFT JOIN RV_UZYTKOWNIK us ON us.ID = h.IDSPRAWDZENIA "
               "LEFT JOIN RV_UZYTKOWNIK uz ON uz.ID = h.IDZATWIERDZENIA "
               "WHERE h.CZYFIRMA ")
           + (firma ? QStringLiteral("<> 0") : QStringLiteral("= 0")) + QStringLiteral(" AND ")
           + (firma ? WarunekDostepnychFirm(false) : WarunekDostepnychUdzialowcow(false))
           + QStringLiteral(" AND (h.IDWYKONANIA <> 0 OR h.DATAPLANOWANA <= :dzis OR h.DATAPRZYPOMNIENIA <= :dzis) "
                            "AND (h.IDZATWIERDZENIA = 0 OR h.DATAZATWIERDZENIA >= :granica)");
}

qx::db::Result alert(qx::db::Connection& c, int uzytkownik, bool tylkoWlasne, const QDate& dzis)
{
    bool przypomnienie = false, naDzis = false, zalegle = false;
    for (bool firma : {true, false}) {
        const QString sql =
            QStringLiteral("SELECT MAX(CASE WHEN h.DATAPRZYPOMNIENIA <= :dzis AND h.DATAPLANOWANA > :dzis THEN 1 ELSE 0 END), "
                           "MAX(CASE WHEN h.DATAPLANOWANA = :dzis THEN 1 ELSE 0 END), "
                           "MAX(CASE WHEN h.DATAPLANOWANA < :dzis THEN 1 ELSE 0 END) FROM RV_HARMONOGRAM h ")
            + (firma ? QStringLiteral("JOIN FIRMA f ON f.ID_FIRMY = h.IDFIRMYUDZIALOWCA WHERE h.CZYFIRMA <> 0 AND ")
                           + WarunekDostepnychFirm(tylkoWlasne)
                     : QStringLiteral("JOIN RV_UDZIALOWIEC u ON u.ID = h.IDFIRMYUDZIALOWCA WHERE h.CZYFIRMA = 0 AND ")
                           + WarunekDostepnychUdzialowcow(tylkoWlasne))
            + QStringLiteral(" AND h.IDWYKONANIA = 0");
        auto r = c.exec(sql, qx::db::Params(QVariantMap{{QStringLiteral("dzis"), dzis},
                                                        {QStringLiteral("uzytkownik"), uzytkownik}}));
        if (r.eof())
            continue;
        przypomnienie = przypomnienie || r.value(0).toInt() != 0;
        naDzis = naDzis || r.value(1).toInt() != 0;
        zalegle = zalegle || r.value(2).toInt() != 0;
    }
    return qx::db::Result::fromRows({QStringLiteral("Przypomnienie"), QStringLiteral("NaDzis"), QStringLiteral("Zalegle")},
                                    {{przypomnienie ? 1 : 0, naDzis ? 1 : 0, zalegle ? 1 : 0}});
}

} // namespace

QString WarunekDostepnychFirm(bool tylkoWlasne)
{
    const QString w = QStringLiteral("f.PELTO = 1 AND f.ID_FIRMY <> 0");
    return tylkoWlasne ? w + wlasne(QStringLiteral("f.ID_FIRMY")) : w;
}

QString WarunekDostepnychUdzialowcow(bool tylkoWlasne)
{
    const QString w = QStringLiteral("COALESCE(u.ID_SZEFA, 0) = 0");
    return tylkoWlasne ? w + wlasne(QStringLiteral("u.ID")) : w;
}

qx::db::Result RV_HarmonogramWgWiersza(qx::db::Connection& c, const QVariantList& args)
{
    const int id = liczba(args, 0, "RV_HarmonogramWgWiersza");
    GenerujHarmonogram(c, id, QDate::currentDate());
    return {};
}

qx::db::Result RV_DostepUzytkownikaDoFirmUdzialowcow(qx::db::Connection& c, const QVariantList& args)
{
    const int uzytkownik = liczba(args, 0, "RV_DostepUzytkownikaDoFirmUdzialowcow");
    const bool firmy = liczba(args, 1, "RV_DostepUzytkownikaDoFirmUdzialowcow") != 0;
    // Without the setting (the task plan's "Tylko moje") the user's own.
    const bool tylkoWlasne = args.size() <= 2 || liczba(args, 2, "RV_DostepUzytkownikaDoFirmUdzialowcow") != 0;
    const QString sql =
        firmy ? QStringLiteral("SELECT f.ID_FIRMY AS Firma, f.NAZWA AS NAZWA, f.PLATNIK_VAT AS PLATNIK_VAT, "
                               "f.KWARTALNY_VAT AS KWARTALNY_VAT, f.RV_MIESIAC_AKTUALNY AS MIESIAC_AKTUALNY "
                               "FROM FIRMA f WHERE ")
                    + WarunekDostepnychFirm(tylkoWlasne) + QStringLiteral(" ORDER BY f.NAZWA, f.ID_FIRMY")
              : QStringLiteral("SELECT u.ID AS Firma, u.NAZWISKO || ' ' || u.IMIE_1 AS NAZWA, "
                               "u.ROZLICZAJ_ZUS AS ROZLICZAJ_ZUS, u.SPOSOB_ROZLICZANIA_ZUS AS SPOSOB_ROZLICZANIA_ZUS, "
                               "u.LINIOWY_PD AS Liniowy_PD, u.MIESIAC_AKTUALNY AS MIESIAC_AKTUALNY "
                               "FROM RV_UDZIALOWIEC u WHERE ")
                    + WarunekDostepnychUdzialowcow(tylkoWlasne)
                    + QStringLiteral(" ORDER BY u.NAZWISKO, u.IMIE_1, u.ID");
    QVariantMap p;
    if (tylkoWlasne)
        p.insert(QStringLiteral("uzytkownik"), uzytkownik);
    return c.exec(sql, qx::db::Params(p));
}

qx::db::Result RV_ListaNaDzis(qx::db::Connection& c, const QVariantList& args)
{
    const QDate dzis = args.value(0).toDate();
    if (!dzis.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_ListaNaDzis oczekuje daty jako argumentu."));
    RozszerzHarmonogramy(c, dzis);
    const int dni = dniZakonczonych(c);
    // Switched off: every completed task, from before any approval date.
    const QDate granica = dni > 0 ? dzis.addDays(-dni) : QDate(1, 1, 1);
    return c.exec(zadania(true) + QStringLiteral(" UNION ALL ") + zadania(false)
                      + QStringLiteral(" ORDER BY Tryb, Nazwa, DataPlanowana, ID"),
                  qx::db::Params(QVariantMap{{QStringLiteral("dzis"), dzis}, {QStringLiteral("granica"), granica}}));
}

qx::db::Result RV_CzyPotrzebnyAlert(qx::db::Connection& c, const QVariantList& args)
{
    const int uzytkownik = liczba(args, 0, "RV_CzyPotrzebnyAlert");
    const bool tylkoWlasne = args.size() > 1 && liczba(args, 1, "RV_CzyPotrzebnyAlert") != 0;
    return alert(c, uzytkownik, tylkoWlasne, QDate::currentDate());
}

void registerScheduleProcedures()
{
    auto& p = qx::db::ProcedureRegistry::instance();
    p.add(QStringLiteral("RV_HarmonogramWgWiersza"), RV_HarmonogramWgWiersza);
    p.add(QStringLiteral("RV_DostepUzytkownikaDoFirmUdzialowcow"), RV_DostepUzytkownikaDoFirmUdzialowcow);
    p.add(QStringLiteral("RV_ListaNaDzis"), RV_ListaNaDzis);
    p.add(QStringLiteral("RV_CzyPotrzebnyAlert"), RV_CzyPotrzebnyAlert);
}

} // namespace qx::schedules
