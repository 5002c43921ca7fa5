// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/vat_period.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "shell/context/context_services.h"
#include "shell/context/context_view.h"
#include "vat/rates.h"

namespace qx::vat {
namespace {

using qx::db::Params;

qx::db::Connection* polaczenie()
{
    if (!DataM)
        return nullptr;
    try {
        return &DataM->EditConnection.Physical();
    } catch (const qx::db::DbError&) {
        return nullptr;
    }
}

} // namespace

StatusMP PobierzStatusMP(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    StatusMP s;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT mp, kwartalny_vat FROM HistoriaMP WHERE id_firmy = ? AND rv_data_od <= ? "
                                       "ORDER BY rv_data_od DESC, id_historiamp DESC LIMIT 1"),
                        Params(QVariantList{idFirmy, data}));
        if (!r.eof()) {
            s.MalyPodatnik = r.value(0).toInt() == 1;
            s.KwartalnyVAT = r.value(1).toInt() == 1;
        }
    } catch (const qx::db::DbError&) {
    }
    return s;
}

StatusMP PobierzStatusMP(const QDate& data)
{
    qx::db::Connection* c = polaczenie();
    return c ? PobierzStatusMP(*c, AktualnaFirma.Id, data) : StatusMP{};
}

std::optional<bool> ZapisanyMiesiecznyVATUE(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    auto r = c.exec(QStringLiteral("SELECT KwartalMiesiac FROM RV_D_VATUE WHERE IDFirmy = ? AND DataOd <= ? "
                                   "ORDER BY DataOd DESC, ID DESC LIMIT 1"),
                    Params(QVariantList{idFirmy, data}));
    if (r.eof())
        return std::nullopt;
    return r.value(0).toInt() != 0;
}

int RV_D_CzyVATUEMiesieczny(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    return ZapisanyMiesiecznyVATUE(c, idFirmy, data).value_or(false) ? 1 : 0;
}

namespace {

int vatueMiesieczny(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return RV_D_CzyVATUEMiesieczny(c, idFirmy, data);
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

} // namespace

OkresVAT CzytajOkresVAT(qx::db::Connection& c, int idFirmy, bool platnikVAT, const QDate& miesiac)
{
    OkresVAT o;
    if (!platnikVAT)
        return o;
    o.Szerokosc = 140;
    int mp = 0, kwartalny = 0;
    bool jest = false;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT mp, kwartalny_vat FROM HistoriaMP WHERE id_firmy = ? AND rv_data_od <= ? "
                                       "ORDER BY rv_data_od DESC, id_historiamp DESC LIMIT 1"),
                        Params(QVariantList{idFirmy, miesiac}));
        if (!r.eof()) {
            jest = true;
            mp = r.value(0).toInt();
            kwartalny = r.value(1).toInt();
        }
    } catch (const qx::db::DbError&) {
    }
    QString status = QStringLiteral("Miesięczny");
    if (jest && mp == 1) {
        o.MalyPodatnik = o.KwartalnyVAT = true;
        status = QStringLiteral("Mały podatnik");
    } else if (jest && kwartalny == 1) {
        o.KwartalnyVAT = true;
        status = QStringLiteral("Kwartalny");
    }
    o.PodpisVAT7 = o.KwartalnyVAT ? QStringLiteral("VAT-7 za aktualny kwartał") : QStringLiteral("VAT-7 za aktualny miesiąc");
    o.KwartalnyVATUE = vatueMiesieczny(c, idFirmy, miesiac) == 0;
    o.Tekst = QStringLiteral("VAT - ") + status;
    return o;
}

PodpisyVATUE CzytajPodpisyVATUE(qx::db::Connection& c, int idFirmy, const QDate& miesiac)
{
    if (vatueMiesieczny(c, idFirmy, miesiac) != 0)
        return {QStringLiteral("VAT-UE za aktualny miesiąc"), QStringLiteral("VAT-UEK za aktualny miesiąc")};
    return {QStringLiteral("VAT-UE za aktualny kwartał"), QStringLiteral("VAT-UEK za aktualny kwartał")};
}

QString OpisOkresuVAT(TWidokKontekstu& widok, const QDate& miesiac)
{
    qx::db::Connection* c = polaczenie();
    if (!AktualnaFirma.PlatnikVAT || !c) {
        widok.UstawSzerokoscPanelu(2, 0);
        return {};
    }
    const OkresVAT o = CzytajOkresVAT(*c, AktualnaFirma.Id, true, miesiac);
    widok.UstawSzerokoscPanelu(2, o.Szerokosc);
    widok.UstawOpis(QStringLiteral("mVAT7"), o.PodpisVAT7);
    widok.UstawPodpowiedz(QStringLiteral("mVAT7"), o.PodpisVAT7);
    widok.UstawPodpowiedz(QStringLiteral("BVAT7"), o.PodpisVAT7);
    AktualnaFirma.MalyPodatnik = o.MalyPodatnik ? 1 : 0;
    AktualnaFirma.KwartalnyVAT = o.KwartalnyVAT ? 1 : 0;
    AktualnaFirma.KwartalnyVATUE = o.KwartalnyVATUE ? 1 : 0;
    return o.Tekst;
}

void OpisOkresuVATUE(TWidokKontekstu& widok, const QDate& miesiac)
{
    qx::db::Connection* c = polaczenie();
    if (!c)
        return;
    const PodpisyVATUE p = CzytajPodpisyVATUE(*c, AktualnaFirma.Id, miesiac);
    widok.UstawOpis(QStringLiteral("mVATUEK"), p.VATUEK);
    widok.UstawOpis(QStringLiteral("mVATUE"), p.VATUE);
}

void ZainstalujUslugiKontekstuVAT()
{
    const QString vat = QStringLiteral("vat");
    UslugiKontekstu.WczytajAktywnoscVAT.wypelnij(vat, [](int idFirmy) { WczytajAktywnoscVAT(idFirmy); });
    UslugiKontekstu.OpisOkresuVAT.wypelnij(vat, [](TWidokKontekstu& widok, const QDate& d) {
        return OpisOkresuVAT(widok, d);
    });
    UslugiKontekstu.OpisOkresuVATUE.wypelnij(vat, [](TWidokKontekstu& widok, const QDate& d) {
        OpisOkresuVATUE(widok, d);
    });
}

} // namespace qx::vat
