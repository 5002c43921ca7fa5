// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/record_steps.h"
#include "record_keys.h"
#include "core/data/data_module.h"
#include "core/settings/ini_options.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "platform/db/connection.h"
#include <QMap>
#include <QStringList>

namespace qx {

namespace {
// A function-local static is built on the first call, so a registration made while another source
// file's statics are being initialised still finds a constructed map.
QMap<int, KrokiRekordu>& krokiTypow()
{
    static QMap<int, KrokiRekordu> kroki;
    return kroki;
}
} // namespace

KrokiRekordu& KrokiTypu(int typ)
{
    // operator[] adds a default entry for an unknown type, so even a bare call makes
    // ZnajdzKrokiTypu answer non-null for it from then on.
    return krokiTypow()[typ];
}

const KrokiRekordu* ZnajdzKrokiTypu(int typ)
{
    // constFind adds nothing, so asking about a type leaves it unregistered.
    const auto it = krokiTypow().constFind(typ);
    return it == krokiTypow().cend() ? nullptr : &*it;
}

void DodajPrzedUsunieciem(int typ, PrzedUsunieciemRekordow praca)
{
    KrokiTypu(typ).PrzedUsunieciem.append(std::move(praca));
}

bool JestPracaPrzedUsunieciem(int typ)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    return kroki && !kroki->PrzedUsunieciem.isEmpty();
}

void WykonajPrzedUsunieciem(int typ, qx::db::Connection& polaczenie, const QList<qint64>& id)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    if (!kroki)
        return;
    // The loop runs over a copy, so a job that registers another one for this type cannot upset
    // it. An exception from a job passes to the caller and the later jobs do not run.
    const auto prace = kroki->PrzedUsunieciem;
    for (const PrzedUsunieciemRekordow& praca : prace)
        praca(polaczenie, id);
}

void OznaczListyPoZapisie(int typ)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    if (!kroki || kroki->OdswiezanePoZapisie.isEmpty())
        return;
    TZbiorTypow typy;
    for (int t : kroki->OdswiezanePoZapisie)
        typy.Dodaj(t);
    RefreshBrowsers(typy, false);
}

QString ListaIdSQL(const QList<qint64>& id)
{
    QStringList teksty;
    for (qint64 i : id)
        teksty << QString::number(i);
    // {2, 4} gives "(2,4)" and an empty list gives "()". Only numbers go in, so nothing needs
    // quoting.
    return u'(' + teksty.join(u',') + u')';
}

QVariant WartoscKlucza(const QString& id)
{
    return rekordy::wartoscKlucza(id);
}

void WczytajWzorDodania(TDataM& dm, qx::db::Connection& c, ListaRekordow* lista, const QString& tabela,
                        const QString& klucz)
{
    // Closed before the checks, so an early return leaves no row of a previous add behind as the
    // pattern.
    dm.ActiveRecord.Close();
    if (!lista || lista->Tag() != 1 || !OpcjeIni.DodanieKopiuje)
        return;
    const auto id = lista->BiezacyId();
    if (!id)
        return;
    // Table and key names cannot be bound as parameters and are joined into the text; the id is
    // bound.
    dm.ActiveRecord.Attach(c.exec(QStringLiteral("select * from ") + tabela + QStringLiteral(" where ")
                                      + klucz + QStringLiteral(" = :id"),
                                  QVariantMap{{QStringLiteral("id"), *id}}));
}

} // namespace qx
