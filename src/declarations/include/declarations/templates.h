// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// Declaration templates (RV_WZORZEC_DEKLARACJI). The id alone tells which
// runner a template needs, so no column has to say so.
namespace qx::declarations {

// The base name of a library template's file; empty for every other id.
QString NazwaBibliotekiDeklaracji(int idWzorca);

// One engine template as the version dialog shows it.
struct TWersjaDeklaracji {
    int Id = 0;
    QString Nazwa;
    QDate DataOd;      // null: from 1900-01-01
    QDate DataDo;      // null: open-ended
    int NumerWersji = 0;
    QString Uwagi;
};
// The node's first column: " " form name " w wersji " version, then the
// validity; for the variant "VAT7K" the form name gets a "K" and the
// version is the template's minus 6.
QString TekstWersjiDeklaracji(const TWersjaDeklaracji& w, const QString& wariant);
// The second column: the remark and the id in brackets.
QString UwagiWersjiDeklaracji(const TWersjaDeklaracji& w);

struct TUslugiDeklaracji {
    // The version dialog: the chosen template's id, or -1 on cancel.
    THak<int(const QList<TWersjaDeklaracji>& wersje, const QString& wariant)> WybierzWersje{
        "UslugiDeklaracji.WybierzWersje", "declarations/ui"};
    // Runs a declaration through the forms engine, or prints stored ones;
    // the declaration windows fill it.
    THak<int(int typ, int idDeklaracji, int idWzorca, int idDodatkowy, bool drukuj, bool zUPO,
             const QString& listaDeklaracji, int trybWydruku, const QString& opisWydruku)>
        UruchomFormularzDeklaracji{"UslugiDeklaracji.UruchomFormularzDeklaracji", "declarations/ui"};
};
extern TUslugiDeklaracji UslugiDeklaracji;

// Chooses the engine template of a new declaration of the type for the
// period. With the program option WyborDeklaracji off: the newest template
// of the type starting on or before the period (its end and id range not
// looked at). On: the engine templates valid on the period, newest first;
// one is taken at once, several go to the version dialog. The outputs stay
// as they were when nothing is chosen; a failed read chooses nothing.
void WybierzWzorzecDeklaracji(qx::db::Connection& c, int typ, const QDate& okres, const QString& wariant,
                              int& idWzorca, QString& nazwaWzorca, QString& nazwaProcedury);

} // namespace qx::declarations
