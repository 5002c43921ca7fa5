// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/source_filter.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "platform/db/connection.h"
#include <stdexcept>

namespace qx::vehicles {

namespace {

constexpr int TypListyZrodel = 55;

qx::db::Connection& polaczenie()
{
    if (!DataM)
        throw std::logic_error("filter condition read without a data module");
    return DataM->EditConnection.Physical();
}

TFilterNode* dziadek(TFilterNode* n)
{
    n = n ? n->Parent() : nullptr;
    return n ? n->Parent() : nullptr;
}

} // namespace

TFCZdrdloDW::TFCZdrdloDW(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Źródło");
    IdKomponentu = 202;
    Rodzaj = WarunekWybor;
    TypObiektu = TypListyZrodel;
}

TFilterNode* TFCZdrdloDW::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (wartosc != -1)
        wynik.Where = QStringLiteral("id_zrodla=") + wynik.Wartosc(wartosc);
    return dziadek(wezel);
}

void TFCZdrdloDW::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
    for (auto r = polaczenie().exec(QStringLiteral("select id, nazwa from RV_ZRODLO_DW where id_firmy in (0, :firma) "
                                                   "order by nazwa, id"),
                                    QVariantMap{{QStringLiteral("firma"), AktualnaFirma.Id}});
         !r.eof(); r.next())
        DodajWezel(grupa, r.value(1).toString(), r.value(0).toInt(), 0);
}

int TFCZdrdloDW::WybierzWartosc(int biezacy, QString& opis)
{
    const int wybrany = Wlasciciel && Wlasciciel->WybierzRekord ? Wlasciciel->WybierzRekord(TypListyZrodel, biezacy) : 0;
    const int kod = wybrany != 0 ? wybrany : biezacy;
    auto r = polaczenie().exec(QStringLiteral("select nazwa from RV_ZRODLO_DW where ID = :id"),
                               QVariantMap{{QStringLiteral("id"), kod}});
    if (!r.eof())
        opis = r.value(0).toString().trimmed();
    return kod;
}

} // namespace qx::vehicles
