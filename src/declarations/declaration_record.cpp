// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_record.h"
#include "platform/db/connection.h"

namespace qx::declarations {

namespace {

using qx::db::Params;

void wstaw(qx::db::Connection& c, int idDeklaracji, const QString& idPola, const QString& wartosc,
           const QString& odnosnik)
{
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) "
                          "VALUES (?, ?, ?, ?)"),
           Params(QVariantList{idDeklaracji, idPola, wartosc.left(NajdluzszaWartoscPola), odnosnik}));
}

} // namespace

QString PoleOdnosnika(int modul, bool wlasnyWiersz)
{
    const int n = wlasnyWiersz ? (modul == 1 ? 0 : 10 * (modul - 1) + 9) : 10 * modul;
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

bool PoleParametru(const QString& idPola, int typ)
{
    static const QStringList parametry{
        QStringLiteral("PNazwa"),      QStringLiteral("PData"),          QStringLiteral("POpis"),
        QStringLiteral("PWlasciwa"),   QStringLiteral("PExtra"),         QStringLiteral("CZapiszJako"),
        QStringLiteral("Wlasciwa"),    QStringLiteral("PTylkoNajem"),    QStringLiteral("CzyEDeklaracja"),
        QStringLiteral("PUID"),        QStringLiteral("PCzymWalidowane")};
    if (parametry.contains(idPola))
        return true;
    return typ == 7 && (idPola == QLatin1String("PDataOd") || idPola == QLatin1String("PDataDo"));
}

void ZapiszPolaDeklaracji(qx::db::Connection& c, int idDeklaracji, int typ, const QList<TModulDeklaracji>& moduly)
{
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ?"), Params(QVariantList{idDeklaracji}));
    for (int n = 1; n <= moduly.size(); ++n) {
        const TModulDeklaracji& m = moduly.at(n - 1);
        wstaw(c, idDeklaracji, QStringLiteral("Formularz"), m.Nazwa, PoleOdnosnika(n, true));
        for (const TPoleDeklaracji& p : m.Pola)
            if (!p.Wartosc.trimmed().isEmpty() && !PoleParametru(p.IdPola, typ))
                wstaw(c, idDeklaracji, p.IdPola, p.Wartosc, PoleOdnosnika(n, false));
    }
}

} // namespace qx::declarations
