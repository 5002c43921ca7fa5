// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/voivodeships.h"

namespace qx {

const QStringList& Wojewodztwa()
{
    static const QStringList lista = {
        QStringLiteral("dolnośląskie"),   QStringLiteral("kujawsko-pomorskie"), QStringLiteral("lubelskie"),
        QStringLiteral("lubuskie"),       QStringLiteral("łódzkie"),            QStringLiteral("małopolskie"),
        QStringLiteral("mazowieckie"),    QStringLiteral("opolskie"),           QStringLiteral("podkarpackie"),
        QStringLiteral("podlaskie"),      QStringLiteral("pomorskie"),          QStringLiteral("śląskie"),
        QStringLiteral("świętokrzyskie"), QStringLiteral("warmińsko-mazurskie"), QStringLiteral("wielkopolskie"),
        QStringLiteral("zachodniopomorskie")};
    return lista;
}

} // namespace qx
