// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/opening_inventory.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/settings/system_options.h"
#include "shell/context/context_services.h"
#include <QDate>

namespace qx::firms {

namespace {

// True when the read found a row; a failed read finds none.
bool znajduje(const QString& sql, const QVariantList& wartosci)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return !DataM->EditConnection.Execute(sql, qx::db::Params(wartosci)).eof();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

QString PytanieORemanentPoczatkowy(int rok, bool odRozpoczecia)
{
    return (odRozpoczecia ? QStringLiteral("Nie znaleziono remanentu początkowego na dzień rozpoczęcia działalności ")
                          : QStringLiteral("Nie znaleziono remanentu początkowego na dzień 1 stycznia "))
           + QString::number(rok)
           + QStringLiteral(".\nBrak tego remanentu uniemożliwia prawidłowe rozliczenie deklaracji podatkowych.")
           + QStringLiteral("\n\nKliknij :\n TAK \t- aby dodać remanent teraz\n NIE \t- aby dodać remanent "
                            "później\n ANULUJ \t- aby nie przypominać o dodaniu remanentu dla tej firmy");
}

bool SprawdzRemanentPoczatkowy(int rok, int idFirmy)
{
    if (!DataM)
        return false;
    const QDate styczen(rok, 1, 1);
    QDate start;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = DataM->EditConnection.Execute(QStringLiteral("select RV_DATA_ROZP_DZIAL from FIRMA where ID_FIRMY = ?"),
                                               qx::db::Params(QVariantList{idFirmy}));
        if (!r.eof())
            start = r.value(0).toDate();
    } catch (const std::exception&) {
        // An unknown start counts as before the year.
    }
    const bool odRozpoczecia = start.isValid() && start > styczen;
    const QDate dzien = odRozpoczecia ? start : styczen;
    if (znajduje(QStringLiteral("select ID from RV_REMANENT where ID_FIRMY = ? and DATA = ? and ID <> 0"),
                 {idFirmy, dzien}))
        return false;
    if (znajduje(QStringLiteral("select ID from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'RemanentPrzyZmianieRoku' "
                                "and IDFirmyUdzialowca = ? and Wartosc = ?"),
                 {idFirmy, QString::number(rok)}))
        return false;
    const int odpowiedz = PokazKomunikat(PytanieORemanentPoczatkowy(rok, odRozpoczecia), QStringLiteral("Uwaga!"),
                                         MB_YESNOCANCEL | MB_ICONWARNING);
    if (odpowiedz == IDCANCEL)
        InsertSystemOption(*DataM, QStringLiteral("RemanentPrzyZmianieRoku"), QString::number(rok), 1, 1, idFirmy);
    return odpowiedz == IDYES;
}

void registerOpeningInventoryCheck()
{
    UslugiKontekstu.SprawdzRemanentPoczatkowy.wypelnij(QStringLiteral("firms"), [](int rok, int idFirmy) {
        return SprawdzRemanentPoczatkowy(rok, idFirmy);
    });
}

} // namespace qx::firms
