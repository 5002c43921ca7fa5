// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/history.h"
#include "core/common/sql_literals.h"
#include "core/common/text_helpers.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/data/scoped.h"
#include "core/settings/program_options.h"

namespace qx {

void DodajHistorie(TDataM& dm, int typObiektu, int rodzaj, int idDokumentu, const QString& nrDokumentu,
                   int idWlasciciela, int zapisDoBufora, const QString& nazwaWlasciciela,
                   const IFormatkaHistorii* formatka)
{
    TWaitCursor wait;
    TCommand cmd(&dm.EditConnection, 2);
    cmd.CommandText = QStringLiteral("exec RV_UpdateHistory;1 :TypOperacji, :RodzajOperacji, :IDDokumentu, "
                                     ":NrDokumentu, :IDWlasciciela, :ZapisDoBufora, :NazwaWlasciciela, "
                                     ":Formatka");
    cmd.AddParameter(QStringLiteral("TypOperacji"), typObiektu, QMetaType::Int);
    cmd.AddParameter(QStringLiteral("RodzajOperacji"), rodzaj == 2 ? 0 : rodzaj, QMetaType::Int);
    cmd.AddParameter(QStringLiteral("IDDokumentu"), idDokumentu, QMetaType::Int);
    // The parameters are sized as the columns are.
    cmd.AddParameter(QStringLiteral("NrDokumentu"), UtnijTekst(nrDokumentu, 50), QMetaType::QString);
    cmd.AddParameter(QStringLiteral("IDWlasciciela"), idWlasciciela, QMetaType::Int);
    cmd.AddParameter(QStringLiteral("ZapisDoBufora"), zapisDoBufora, QMetaType::Short);
    cmd.AddParameter(QStringLiteral("NazwaWlasciciela"), UtnijTekst(nazwaWlasciciela, 500), QMetaType::QString);
    QVariant obraz{QMetaType(QMetaType::QByteArray)};
    if (formatka)
        obraz = formatka->ObrazFormatki();
    cmd.AddParameter(QStringLiteral("Formatka"), obraz, QMetaType::QByteArray);
    cmd.Execute();
}

void DodajHistorie(qx::db::Connection& c, int typObiektu, int rodzaj, int idDokumentu, const QString& nrDokumentu,
                   int idWlasciciela, int zapisDoBufora, const QString& nazwaWlasciciela,
                   const IFormatkaHistorii* formatka)
{
    QVariant obraz{QMetaType(QMetaType::QByteArray)};
    if (formatka)
        obraz = formatka->ObrazFormatki();
    RV_UpdateHistory(c, {typObiektu, rodzaj == 2 ? 0 : rodzaj, idDokumentu, UtnijTekst(nrDokumentu, 50), idWlasciciela,
                         zapisDoBufora, UtnijTekst(nazwaWlasciciela, 500), obraz});
}

int UsunStaraHistorie(TDataM& dm, IPostepUsuwania* postep, int naRaz)
{
    if (!OpcjeProgramu.UsuwajHistorie)
        return 0;
    // Whole days between the entry's day and today, as the days are counted
    // on the calendar: an entry of the day N days ago stays.
    const QDate granica = QDate::currentDate().addDays(-qint64(OpcjeProgramu.PoIluDniachUsunac));
    const qx::db::Params warunek(QVariantMap{{QStringLiteral("granica"), granica.toString(Qt::ISODate)}});
    auto& c = dm.EditConnection;
    const int n = [&] {
        auto r = c.Execute(QStringLiteral("select count(*) from RV_HISTORIA where DataModyfikacji < :granica"),
                           warunek);
        return r.eof() ? 0 : r.value(0).toInt();
    }();
    if (n == 0)
        return 0;
    naRaz = std::max(1, naRaz);
    if (postep) {
        postep->Ukryj();
        postep->UstawOpisDolny(QStringLiteral("Trwa usuwanie ") + QString::number(n)
                               + QStringLiteral(" zapisów z historii "));
        postep->PokazZOpisem(QStringLiteral("Usuwanie zapisów z historii dokumentów."), n, std::min(n, naRaz));
    }
    struct UkryjNaKoniec {
        IPostepUsuwania* p;
        ~UkryjNaKoniec()
        {
            if (p)
                p->Ukryj();
        }
    } ukryj{postep};
    // By the date's index, a batch per statement: a short lock on a server
    // shared by an office, and a step of the progress window per batch.
    qx::db::Params partia = warunek;
    partia.named.insert(QStringLiteral("ile"), naRaz);
    int usuniete = 0;
    for (;;) {
        if (postep)
            postep->KrokZOpisem(QStringLiteral("Postęp : ") + QString::number(std::min(n, usuniete + naRaz))
                                + QStringLiteral(" z ") + QString::number(n));
        const int teraz = c.Execute(QStringLiteral("delete from RV_HISTORIA where ID in (select ID from RV_HISTORIA "
                                                   "where DataModyfikacji < :granica limit :ile)"),
                                    partia)
                              .rowsAffected();
        usuniete += std::max(0, teraz);
        if (teraz < naRaz || usuniete >= n)
            break;
    }
    return usuniete;
}

} // namespace qx
