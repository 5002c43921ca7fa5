// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/history.h"
#include "core/common/sql_literals.h"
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
    cmd.AddParameter(QStringLiteral("NrDokumentu"), nrDokumentu.left(50), QMetaType::QString);
    cmd.AddParameter(QStringLiteral("IDWlasciciela"), idWlasciciela, QMetaType::Int);
    cmd.AddParameter(QStringLiteral("ZapisDoBufora"), zapisDoBufora, QMetaType::Short);
    cmd.AddParameter(QStringLiteral("NazwaWlasciciela"), nazwaWlasciciela.left(500), QMetaType::QString);
    QVariant obraz{QMetaType(QMetaType::QByteArray)};
    if (formatka)
        obraz = formatka->ObrazFormatki();
    cmd.AddParameter(QStringLiteral("Formatka"), obraz, QMetaType::QByteArray);
    cmd.Execute();
}

int UsunStaraHistorie(TDataM& dm, IPostepUsuwania* postep)
{
    if (!OpcjeProgramu.UsuwajHistorie)
        return 0;
    // Whole days between the entry's day and today, as the days are counted
    // on the calendar: an entry of the day N days ago stays.
    const QDate granica = QDate::currentDate().addDays(-qint64(OpcjeProgramu.PoIluDniachUsunac));
    QStringList ids;
    {
        Tex q(QStringLiteral(" select ID from RV_HISTORIA where DataModyfikacji < ")
              + TekstSQL(granica.toString(Qt::ISODate)));
        ids = q.ColumnToList().value_or(QStringList{});
    }
    if (ids.isEmpty())
        return 0;
    const int n = int(ids.size());
    if (postep) {
        postep->Ukryj();
        postep->UstawOpisDolny(QStringLiteral("Trwa usuwanie ") + QString::number(n)
                               + QStringLiteral(" zapisów z historii "));
        postep->PokazZOpisem(QStringLiteral("Usuwanie zapisów z historii dokumentów."), n, 1);
    }
    struct UkryjNaKoniec {
        IPostepUsuwania* p;
        ~UkryjNaKoniec()
        {
            if (p)
                p->Ukryj();
        }
    } ukryj{postep};
    int usuniete = 0;
    for (const QString& id : std::as_const(ids)) {
        if (postep)
            postep->KrokZOpisem(QStringLiteral("Postęp : ") + QString::number(usuniete + 1)
                                + QStringLiteral(" z ") + QString::number(n));
        dm.ExecSql(QStringLiteral(" delete from RV_HISTORIA where ID = ") + QString::number(id.toLongLong()));
        ++usuniete;
    }
    return usuniete;
}

} // namespace qx
