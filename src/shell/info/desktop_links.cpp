// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/desktop_links.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/session/session_records.h"
#include "shell/info/web_links.h"
#include <QStandardPaths>

namespace qx {

bool PokazujPulpit = true;

namespace {

int uzytkownik(int userId)
{
    return userId == 0 ? AktualnyUzytkownik.Id : userId;
}

qx::db::Params parametry(int userId)
{
    return qx::db::Params(QVariantMap{{QStringLiteral("NazwaOpcji"), OpcjaNiePokazujPulpitu},
                                      {QStringLiteral("IDUzytkownika"), uzytkownik(userId)}});
}

TConnection& polaczenieExecSql(TDataM& dm)
{
    if (!dm.BrowseConnection.Connected())
        dm.BrowseConnection.Open();
    return dm.BrowseConnection;
}

} // namespace

const QList<PrzyciskPulpitu>& PrzyciskiPulpitu()
{
    using S = StronaPulpitu;
    static const QList<PrzyciskPulpitu> buttons{
        {QStringLiteral("SpeedButton1"), QStringLiteral("Aktualności Tarnel ORTUS"),
         QStringLiteral("Aktualności Tarnel Ortus"), QStringLiteral("akt"), S::Aktualnosci},
        {QStringLiteral("SpeedButton2"), QStringLiteral("Strona Tarnel ORTUS"),
         QStringLiteral("Strona producenta programu."), QStringLiteral("wpr"), S::Aktualnosci},
        {QStringLiteral("SpeedButton12"), QStringLiteral("Znajdź partnera Tarnel ORTUS"),
         QStringLiteral("Znajdź firmę, która zajmuje się (wdraża, serwisuje, sprzedaje) "
                        "oprogramowaniem Tarnel ORTUS."),
         QStringLiteral("zde"), S::Aktualnosci},
        {QStringLiteral("SpeedButton3"), QStringLiteral("Serwis dla biur rachunkowych"),
         QStringLiteral("Znajdź biuro rachunkowe pracujące na oprogramowaniu Tarnel ORTUS."),
         QStringLiteral("zbr"), S::Aktualnosci},
        {QStringLiteral("SpeedButton10"), QStringLiteral("Firma w telefonie"),
         QStringLiteral("Strona informacyjna o usłudze Fenvo ORTUS."), QStringLiteral("wib"),
         S::Aktualnosci},
        {QStringLiteral("SpeedButton9"), QStringLiteral("Sklep internetowy Kramo ORTUS"),
         QStringLiteral("Strona informacyjna o platformie sklepów internetowych Kramo."),
         QStringLiteral("wab"), S::Aktualnosci},
        {QStringLiteral("SpeedButton13"), QStringLiteral("Internetowy System Zgłoszeń"),
         QStringLiteral("Internetowy System Zgłoszeń umożliwia rejestrację oraz podgląd "
                        "bieżącego statusu zapytań i uwag do programów Tarnel ORTUS."),
         QStringLiteral("ihd"), S::Aktualnosci},
        {QStringLiteral("SpeedButton15"), QStringLiteral("Usługa SMS"),
         QStringLiteral("Usługa SMS umożliwia wysyłanie infromacji z programu w postaci SMS-ów"),
         QStringLiteral("sms"), S::UslugaSMS},
        {QStringLiteral("SpeedButton7"), QStringLiteral("Zamknij pulpit informacyjny"),
         QStringLiteral("Zamknij pulpit."), QString(), S::Zamknij},
    };
    return buttons;
}

const PrzyciskPulpitu* PrzyciskPulpituOKodzie(const QString& code)
{
    for (const PrzyciskPulpitu& b : PrzyciskiPulpitu())
        if (!b.kod.isEmpty() && b.kod == code)
            return &b;
    return nullptr;
}

QString AdresPrzyciskuPulpitu(const PrzyciskPulpitu& button, TDataM* dm)
{
    switch (button.strona) {
    case StronaPulpitu::Aktualnosci:
        return AddStandardUrlParams(AdresStronyAktualnosci(dm), button.kod);
    case StronaPulpitu::UslugaSMS:
        return AddCompanyUrlParams(AddStandardUrlParams(AdresStronySMS(dm), button.kod));
    case StronaPulpitu::Zamknij:
        break;
    }
    return {};
}

bool CzyPulpitWylaczonyNaStarcie(TDataM& dm, int userId)
{
    try {
        TWaitCursor wait;
        auto r = dm.EditConnection.Execute(
            QStringLiteral("SELECT 1 FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = :NazwaOpcji "
                           "AND Wartosc = '1' AND IDUzytkownika = :IDUzytkownika"),
            parametry(userId));
        return !r.eof();
    } catch (const std::exception&) {
        return false;
    }
}

void ZapiszUruchamianiePulpitu(TDataM& dm, bool openAtStart, int userId)
{
    TWaitCursor wait;
    TConnection& c = polaczenieExecSql(dm);
    const QString value = openAtStart ? QStringLiteral("0") : QStringLiteral("1");
    qx::db::Params params = parametry(userId);
    const bool exists = !c.Execute(QStringLiteral("SELECT 1 FROM RV_USTAWIENIA_SYSTEMOWE "
                                                  "WHERE NazwaOpcji = :NazwaOpcji "
                                                  "AND IDUzytkownika = :IDUzytkownika"),
                                   params)
                             .eof();
    params.named.insert(QStringLiteral("Wartosc"), value);
    if (exists)
        c.Execute(QStringLiteral("UPDATE RV_USTAWIENIA_SYSTEMOWE SET Wartosc = :Wartosc "
                                 "WHERE NazwaOpcji = :NazwaOpcji AND IDUzytkownika = :IDUzytkownika"),
                  params);
    else
        c.Execute(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, "
                                 "IDTypuWartosci, IDFirmyUdzialowca, IDUzytkownika, "
                                 "UdzialowiecProgramFirma, OpisOpcji) VALUES (:NazwaOpcji, "
                                 ":Wartosc, 1, 0, :IDUzytkownika, 0, NULL)"),
                  params);
}

bool CzyPokazacPulpitPoZmianieKontekstu(TDataM& dm)
{
    return PokazujPulpit && !CzyPulpitWylaczonyNaStarcie(dm);
}

QString LokalnaStronaZastepcza(bool newsPage)
{
    const QString name = newsPage ? QStringLiteral("OR-Tus/aktualnosci/aktualnosci.html")
                                  : QStringLiteral("OR-Tus/aktualnosci/offline.html");
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
}

} // namespace qx
