// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Copying records of another firm into the current one from a list window
// (contractors, business events): the source firm picked in the firms
// list, the records picked in the type's list of that firm, one service
// call per record, the summary and the marks of the new rows.
namespace qx {

class TFBrowser;

// The right, then the firms list (type 3, the given context, the last
// source preselected), then the type's list of the chosen firm ("InnaFirma")
// for picking with marks. The picked identifier ("" when the user stopped,
// or chose the current firm after "Musisz wybrać inną firmę niż aktualna !");
// ostatniaFirma becomes the chosen firm.
QString WybierzZInnejFirmy(const QString& prawo, const QString& kontekstFirm, int typ, int& ostatniaFirma,
                           QStringList& zaznaczone);

struct OpisImportu {
    int Typ = 0;              // the noun of the question
    QString OpisPostepu;      // the progress window's upper line
    // The id made in the current firm, nullopt when an equal one existed.
    std::function<std::optional<qlonglong>(qlonglong id)> Importuj;
    // The summary; empty when nothing is to be said.
    std::function<QString(int wybranych, int zaimportowanych)> Komunikat;
};

// "Zaznaczono (n) ..." when rows were marked (anything but Yes stops, with
// nothing imported), else the picked one alone; the progress window for
// more than one; identifiers that are no numbers are skipped. An error of
// a call ends the import there and reaches the caller (the progress hidden,
// the records before it kept). The new ids are marked in the list and
// returned.
QStringList ImportujZInnejFirmy(TFBrowser& lista, const QString& wybrany, const QStringList& zaznaczone,
                                const OpisImportu& opis);

} // namespace qx
