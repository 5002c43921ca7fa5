// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/vat_settings.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"

namespace qx::vat {
namespace {

using qx::db::Params;

struct Metoda {
    bool jest = false;
    int mp = 0, kwartalny = 0;
};

Metoda czytaj(qx::db::Connection& c, const QString& warunek, const QString& porzadek, int idFirmy, const QDate& od)
{
    auto r = c.exec(QStringLiteral("SELECT mp, kwartalny_vat FROM HistoriaMP WHERE id_firmy = ? AND rv_data_od ") + warunek
                        + QStringLiteral(" ? ORDER BY ") + porzadek + QStringLiteral(" LIMIT 1"),
                    Params(QVariantList{idFirmy, od}));
    if (r.eof())
        return {};
    return {true, r.value(0).toInt(), r.value(1).toInt()};
}

} // namespace

QDate PoczatekKwartaluVAT(int rok, int kwartal)
{
    static const int miesiace[] = {1, 4, 7, 10};
    int m = miesiace[qBound(1, kwartal, 4) - 1];
    if (kwartal == 2 && rok == 2004)
        m = 5;
    return QDate(rok, m, 1);
}

int KwartalVAT(const QDate& d)
{
    if (d.month() <= 3 || (d.year() == 2004 && d.month() == 4))
        return 1;
    if (d.month() <= 6)
        return 2;
    if (d.month() <= 9)
        return 3;
    return 4;
}

int FlagaMP(int sposob)
{
    return sposob == RozliczenieKasowe ? 1 : 0;
}

int FlagaKwartalnyVAT(int sposob)
{
    return sposob == RozliczenieKwartalne || sposob == RozliczenieKasowe ? 1 : 0;
}

void SprawdzNowyWpisHistoriiMP(qx::db::Connection& c, int idFirmy, const QDate& od, int mp, int kwartalnyVat)
{
    if (czytaj(c, QStringLiteral("="), QStringLiteral("id_historiamp DESC"), idFirmy, od).jest)
        throw EMessOut(QStringLiteral("Istnieje już wpis ustalający typ rozliczenia na ten okres !"));
    const Metoda wczesniej = czytaj(c, QStringLiteral("<"), QStringLiteral("rv_data_od DESC, id_historiamp DESC"), idFirmy, od);
    if (wczesniej.jest && wczesniej.mp == mp && wczesniej.kwartalny == kwartalnyVat)
        throw EMessOut(QStringLiteral("Istnieje już wcześniejszy wpis ustalający ten typ rozliczenia VAT !"));
    const Metoda pozniej = czytaj(c, QStringLiteral(">"), QStringLiteral("rv_data_od, id_historiamp DESC"), idFirmy, od);
    if (pozniej.jest && pozniej.mp == mp && pozniej.kwartalny == kwartalnyVat)
        throw EMessOut(QStringLiteral("Istnieje już późniejszy wpis ustalający ten typ rozliczenia VAT !"));
}

void SprawdzNowyWpisRytmuVATUE(qx::db::Connection& c, int idFirmy, const QDate& od)
{
    auto r = c.exec(QStringLiteral("SELECT ID FROM RV_D_VATUE WHERE IDFirmy = ? AND DataOd = ? LIMIT 1"),
                    Params(QVariantList{idFirmy, od}));
    if (!r.eof())
        throw EMessOut(QStringLiteral("Istnieje już wpis ustalający typ składania informacji na ten okres !"));
}

QString MiesiacWDopelniaczu(int miesiac)
{
    static const char* const nazwy[] = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
                                        "sierpnia", "września", "października", "listopada", "grudnia"};
    if (miesiac < 1 || miesiac > 12)
        return {};
    return QString::fromUtf8(nazwy[miesiac - 1]);
}

} // namespace qx::vat
