// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// The periods the summing window and the current-period register start
// with, from the working month and the firm's VAT flags.
namespace qx::vat {

struct OkresSumowania {
    QDate Od, Do;
};
// The summing: the quarterly period (the 2004 rule) for a quarterly firm
// without monthly printing and a posted register (id above 0), else the
// working month.
OkresSumowania OkresSumowaniaRejestru(const QDate& miesiac, bool kwartalnyVAT, bool drukujMiesiecznie,
                                      int idRejestru);
// "Firma <full name>, rejestr <name>, okres od dd.mm.yyyy do dd.mm.yyyy".
QString TytulSumowania(const QString& firma, const QString& rejestr, const OkresSumowania& okres);

struct OkresBiezacy {
    QDate Od, Do;
    int DniMP = 90;
    QString OpisOkresu;   // "I kwartał roku 2013", the quarter named also for a month
};
OkresBiezacy OkresRejestruBiezacego(const QDate& miesiac, bool kwartalnyVAT, bool drukujMiesiecznie);

} // namespace qx::vat
