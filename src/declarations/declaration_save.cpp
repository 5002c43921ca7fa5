// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_save.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/settings/system_options.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "declarations/declaration_record.h"
#include "declarations/declaration_services.h"
#include "declarations/edeclaration_statuses.h"
#include "declarations/engine_results.h"
#include "declarations/forms_engine.h"
#include "declarations/predicates.h"
#include "declarations/vat_functions.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "platform/db/connection.h"
#include "core/messages/emess_out.h"
#include <QSet>

namespace qx::declarations {

namespace {

using qx::db::Params;

QVariant dataLubNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QDate dataZTekstu(const QString& t)
{
    for (const char* wzor : {"yyyy-MM-dd", "dd.MM.yyyy", "dd-MM-yyyy"})
        if (const QDate d = QDate::fromString(t.trimmed(), QLatin1String(wzor)); d.isValid())
            return d;
    return {};
}

QString nazwaPracownika(qx::db::Connection& c, int id)
{
    if (id <= 0)
        return {};
    auto r = c.exec(QStringLiteral("SELECT NAZWISKO, IMIE_1 FROM PRACOWNIK WHERE ID_PRACOWNIKA = ?"),
                    Params(QVariantList{id}));
    return r.eof() ? QString() : r.value(0).toString() + u' ' + r.value(1).toString();
}

// The employee an employee declaration's extra id names; 0 when it names
// none (UPL-1 and OPL-1 carry -1 or the group there).
int pracownik(qx::db::Connection& c, int id)
{
    if (id <= 0)
        return 0;
    auto r = c.exec(QStringLiteral("SELECT 1 FROM PRACOWNIK WHERE ID_PRACOWNIKA = ?"), Params(QVariantList{id}));
    return r.eof() ? 0 : id;
}

// A paper template keeps the paper statuses whether e-declarations are on
// or not.
bool szablonPapierowy(qx::db::Connection& c, int idWzorca)
{
    auto r = c.exec(QStringLiteral("SELECT CZYEDEKLARACJA FROM RV_WZORZEC_DEKLARACJI WHERE ID = ?"),
                    Params(QVariantList{idWzorca}));
    return r.eof() || r.value(0).toInt() == 0;
}

// An e-declaration option of the taxpayer's scope, 0 when it has none.
int opcjaEDeklaracji(const QString& nazwa, int idPracownika)
{
    const int zakres = KontekstJestUdzialowiec() ? -1 : idPracownika > 0 ? 2 : 1;
    const int id = KontekstJestUdzialowiec() ? AktualnyUdzialowiec.Id : idPracownika > 0 ? idPracownika : AktualnaFirma.Id;
    OpcjeSystemowe o;
    return PobierzOpcjeSystemowa(*DataM, o, nazwa, 0, 1, zakres, id, 0).toString().toInt();
}

void wykonajJesliJest(qx::db::Connection& c, const QString& procedura, int id)
{
    if (const QString p = ProceduraProgramu(procedura); !p.isEmpty())
        c.exec(QStringLiteral("exec ") + p + QStringLiteral(" ?"), Params(QVariantList{id}));
}

QList<TModulDeklaracji> modulyZPol(const QList<TPoleDeklaracji>& pola)
{
    QList<TModulDeklaracji> moduly;
    for (const auto& p : pola) {
        if (p.IdPola == QStringLiteral("Formularz"))
            moduly.append({p.Wartosc, {}});
        else if (!moduly.isEmpty())
            moduly.back().Pola.append(p);
    }
    return moduly;
}

QDate poczatekOkresu(const TZapisDeklaracji& z)
{
    static const QSet<int> zDniem{16, 17, 18, 19, 20, 40, 41};
    const QDate od = zDniem.contains(z.Typ) ? z.Od : QDate(z.Od.year(), z.Od.month(), 1);
    if (z.Do.isValid() && z.Kwartalnie && (z.Typ == 1 || z.Typ == 9))
        return RV_D_KwartalStartStop(z.Od, 0);
    return od;
}

} // namespace

int ZapiszDeklaracje(qx::db::Connection& c, ISilnikFormularzy& silnik, const TZapisDeklaracji& z)
{
    QList<TPoleDeklaracji> pola;
    QList<TPoleBledu> komunikaty;
    PobierzPolaDeklaracji(silnik, pola);
    const TLiczbyKomunikatow liczby = PobierzKomunikatyDeklaracji(silnik, komunikaty);
    const int idPracownika = pracownik(c, z.IdDodatkowy);
    const int eDeklaracja = szablonPapierowy(c, z.IdWzorca) ? -1 : CzyTworzycEDeklaracje(c, z.IdWzorca, idPracownika);
    const QByteArray xml = eDeklaracja == 1 ? silnik.getXML() : QByteArray();

    auto param = [&](const char* nazwa) { return PobierzWartoscPola(QLatin1String(nazwa), pola, true); };
    QString dataOd, dataDo;
    if (z.Typ == 7) {
        dataOd = param("PDataOd");
        dataDo = param("PDataDo");
    }
    const QString nazwa = param("PNazwa");
    param("PData");
    const QString opis = param("POpis");
    const QString tekstWlasciwa = param("PWlasciwa");
    const QString extra = param("PExtra");
    param("CZapiszJako");
    param("Wlasciwa");
    const QString tylkoNajem = param("PTylkoNajem");
    param("CzyEDeklaracja");
    param("PUID");
    const QString walidowane = param("PCzymWalidowane");
    bool ok = tekstWlasciwa.trimmed().isEmpty();
    const int wlasciwa = ok ? 0 : tekstWlasciwa.trimmed().toInt(&ok);
    if (!ok)
        throw qx::EMessOut(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą.").arg(tekstWlasciwa));
    const int flagi = (tylkoNajem == QStringLiteral("1") ? 1 : 0) | (!walidowane.isEmpty() ? 2 : 0)
                      | (walidowane == QStringLiteral("1") ? 4 : 0);

    const bool udzialowiec = KontekstJestUdzialowiec();
    const int udzialowiecFirma = udzialowiec ? -1 : 1;
    QString podatnik = udzialowiec ? AktualnyUdzialowiec.Nazwisko + u' ' + AktualnyUdzialowiec.Imie1
                                   : nazwaPracownika(c, idPracownika);
    if (!udzialowiec && podatnik.isEmpty())
        podatnik = AktualnaFirma.Nazwa;
    auto w = c.exec(QStringLiteral("SELECT NAZWA_TYPU FROM RV_WZORZEC_DEKLARACJI WHERE TYP = ? ORDER BY ID"),
                    Params(QVariantList{z.Typ}));
    const QString wzorzec = w.eof() ? QString() : w.value(0).toString();

    int kodStatusu = 902;
    QString status = QStringLiteral("Wyłączone");
    QString serwer;
    QVariant podpisujacy{QMetaType(QMetaType::Int)};
    if (eDeklaracja < 0)
        StatusNowejDeklaracjiPapierowej(kodStatusu, status);
    if (eDeklaracja == 1) {
        const bool gotowa = opcjaEDeklaracji(QStringLiteral("ZapisaneJakoGotowe"), idPracownika) != 0;
        kodStatusu = gotowa ? 901 : 900;
        status = gotowa ? QStringLiteral("Gotowa do podpisania") : QStringLiteral("Robocza");
        if (liczby[3] > 0)
            status += QStringLiteral("; w e-deklaracji błędy");
        serwer = opcjaEDeklaracji(QStringLiteral("DokadEDeklaracje"), idPracownika) == 0 ? QStringLiteral("T")
                                                                                         : QStringLiteral("P");
        podpisujacy = PobierzPodpisujacegoDeklaracji(z.IdPodatnika, z.IdWzorca);
    }

    qx::db::Transaction t(c);
    const bool nowa = z.IdDeklaracji <= 0;
    int id = z.IdDeklaracji;
    if (!nowa) {
        c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET NAZWA = ?, KOMENTARZ = ?, WLASCIWA = ?, DATA = ?, EXTRA = ?, "
                              "FLAGI = ?, INFORMACJE = ?, OSTRZEZENIA = ?, BLEDY = ?, BLEDY_ED = ?, PODATNIK = ?, "
                              "WZORZEC = ?, UDZIALOWIECFIRMA = ?, UPO = '', UID = '' WHERE ID = ?"),
               Params(QVariantList{nazwa, opis, wlasciwa, QDate::currentDate(), extra, flagi, liczby[0], liczby[1],
                                   liczby[2], liczby[3], podatnik, wzorzec, udzialowiecFirma, id}));
        if (z.Typ == 7)
            c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET MIESIAC_ROK = ?, DATA_DO = ? WHERE ID = ?"),
                   Params(QVariantList{dataLubNull(dataZTekstu(dataOd)), dataLubNull(dataZTekstu(dataDo)), id}));
        c.exec(QStringLiteral("DELETE FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = ?"), Params(QVariantList{id}));
    } else {
        id = DataM->NewId(30);
        const QDate od = z.Typ == 7 ? dataZTekstu(dataOd) : poczatekOkresu(z);
        const QDate d = z.Typ == 7 ? dataZTekstu(dataDo) : z.Do;
        c.exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, ID_PRACOWNIKA, MIESIAC_ROK, "
                              "DATA_DO, NAZWA, KOMENTARZ, DATA, WLASCIWA, EXTRA, FLAGI, INFORMACJE, OSTRZEZENIA, "
                              "BLEDY, BLEDY_ED, PODATNIK, WZORZEC, UDZIALOWIECFIRMA) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               Params(QVariantList{id, z.IdWzorca, z.IdPodatnika, z.IdDodatkowy, dataLubNull(od), dataLubNull(d), nazwa, opis,
                                   QDate::currentDate(), wlasciwa, extra, flagi, liczby[0], liczby[1], liczby[2],
                                   liczby[3], podatnik, wzorzec, udzialowiecFirma}));
    }
    // An e-declaration keeps its sending date; every other one loses it.
    c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET E_DEKLARACJA = ?, E_DEKLARACJA_SGN = NULL, ID_PODPISUJACEGO = ?, "
                          "NAZWAPODMIOTU = NULL, SKROTDOKUMENTU = NULL, SKROTSTRUKTURY = NULL, NIP = NULL, "
                          "STEMPELCZASOWY = NULL, DATAPRZYJECIA = NULL, NAZWASTRUKTURYLOGICZNEJ = NULL, "
                          "GODZINAPRZYJECIA = NULL, PRZYJETO = NULL, UID = NULL, STATUS_KOD = ?, STATUS = ?, "
                          "SERWER_ED = ? WHERE ID = ?"),
           Params(QVariantList{eDeklaracja == 1 ? QVariant(QString::fromUtf8(xml)) : QVariant(QMetaType(QMetaType::QString)),
                               podpisujacy, kodStatusu, status, serwer, id}));
    if (eDeklaracja != 1)
        c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET DATAWYSLANIA = NULL WHERE ID = ?"), Params(QVariantList{id}));

    bool liczona = true;
    for (const auto& p : pola) {
        if (p.IdPola != QStringLiteral("PTrybAutomatyczny"))
            continue;
        if (p.Wartosc.trimmed() == QStringLiteral("1"))
            liczona = true;
        else if (p.Wartosc.trimmed() == QStringLiteral("0"))
            liczona = false;
    }
    ZapiszPolaDeklaracji(c, id, z.Typ, modulyZPol(pola));
    wykonajJesliJest(c, QStringLiteral("RV_D_GetUPO"), id);
    c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET LICZONA = ? WHERE ID = ?"), Params(QVariantList{liczona ? 1 : 0, id}));
    for (const auto& k : komunikaty)
        c.exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ, Zrodlo, Nazwa, Tekst, Opis, Pole, "
                              "Przycisk, Procedura) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               Params(QVariantList{id, k.Rodzaj, k.Zrodlo, k.Nazwa, k.Tekst, k.Opis, k.Pole, k.Przycisk, k.Procedura}));
    ZapiszKomunikatOdczytu(c, id);
    wykonajJesliJest(c, QStringLiteral("RV_D_Transformuj"), id);
    t.commit();

    TZbiorTypow listy;
    for (int typ : {30, 89, 90, 91, 92, 98, 99})
        listy.Dodaj(typ);
    RefreshBrowsers(listy, true);
    ZapiszHistorieDeklaracji(wzorzec, nazwa, nowa ? 1 : 0, podatnik, z.IdPodatnika, id);
    return nowa ? id : 0;
}

} // namespace qx::declarations
