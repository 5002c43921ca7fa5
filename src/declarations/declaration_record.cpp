// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_record.h"
#include "platform/db/connection.h"

namespace qx::declarations {

namespace {

using qx::db::Params;

// Rows go in by statements of this many: one round trip each instead of
// one a field, under every engine's limit of bound values.
constexpr int WierszyWInstrukcji = 200;

class TWstawianiePol {
public:
    TWstawianiePol(qx::db::Connection& c, int idDeklaracji) : c_(c), idDeklaracji_(idDeklaracji) {}
    void dodaj(const QString& idPola, const QString& wartosc, const QString& odnosnik)
    {
        wartosci_ << idDeklaracji_ << idPola << wartosc.left(NajdluzszaWartoscPola) << odnosnik;
        if (wartosci_.size() == 4 * WierszyWInstrukcji)
            wyslij();
    }
    void wyslij()
    {
        if (wartosci_.isEmpty())
            return;
        const QStringList wiersze(int(wartosci_.size() / 4), QStringLiteral("(?, ?, ?, ?)"));
        c_.exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) "
                               "VALUES ")
                    + wiersze.join(u','),
                Params(wartosci_));
        wartosci_.clear();
    }

private:
    qx::db::Connection& c_;
    const int idDeklaracji_;
    QVariantList wartosci_;
};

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
    TWstawianiePol wstaw(c, idDeklaracji);
    for (int n = 1; n <= moduly.size(); ++n) {
        const TModulDeklaracji& m = moduly.at(n - 1);
        wstaw.dodaj(QStringLiteral("Formularz"), m.Nazwa, PoleOdnosnika(n, true));
        for (const TPoleDeklaracji& p : m.Pola)
            if (!p.Wartosc.trimmed().isEmpty() && !PoleParametru(p.IdPola, typ))
                wstaw.dodaj(p.IdPola, p.Wartosc, PoleOdnosnika(n, false));
    }
    wstaw.wyslij();
}

} // namespace qx::declarations
