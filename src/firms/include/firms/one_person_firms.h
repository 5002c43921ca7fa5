// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>

// One natural person's several firms declared for VAT as one: the current
// firm becomes the master of the firms ticked in the dialog. The procedure
// RV_FirmyJednoosobowe gives the candidates; the dialog's state and save
// live here, the window only shows them.
namespace qx::db {
class Connection;
}

namespace qx::firms {

// One row of RV_FirmyJednoosobowe (date, firm).
//  -1 the current firm, a natural person with exactly one owner in its
//     latest inventory up to the date;
//  -2 the current firm is no natural person; -3 it has not exactly one
//     owner there (or no inventory);
//   1 another served natural-person firm of that one owner grouped under
//     this master; 0 grouped under another master or itself a master;
//   2 such a firm not grouped.
struct TFirmaJednoosobowa {
    int IdFirmy = 0;
    int Status = 0;
    QString Nazwa;
    int IdUdzialowca = 0;
};

// The procedure's rows: the current firm first, then the others by name.
QList<TFirmaJednoosobowa> FirmyJednoosobowe(qx::db::Connection& c, const QDate& data, int idFirmy);

inline constexpr auto PrawoFirmJednoosobowych = "RV.Fm.Op.RejVAT.FmJednoOs";
inline constexpr auto PrawoEdycjiFirmJednoosobowych = "RV.Fm.Op.RejVAT.FmJednoOs.Edy";

// The dialog's state.
class TOpcjeFirmJednoosobowych {
public:
    struct Pozycja {
        TFirmaJednoosobowa Firma;
        bool Zaznaczona = false;
    };

    // Reads the candidates for the first day of the month and the firm. A
    // stop status leaves Komunikat set (the dialog shows it and closes).
    void Wczytaj(qx::db::Connection& c, const QDate& miesiac, int idFirmy);

    // The user ticked or cleared an item; the current firm stays ticked.
    void Zaznacz(int pozycja, bool zaznaczona);

    // Replaces the grouping of the current firm in one transaction. False
    // with Komunikat set when a red (status 0) firm is ticked; database
    // errors reach the caller with nothing changed.
    bool Zapisz(qx::db::Connection& c);

    // Green for the statuses -3 to -1, red for 0, none otherwise.
    static bool Zielona(int status) { return status >= -3 && status <= -1; }
    static bool Czerwona(int status) { return status == 0; }

    QList<Pozycja> Pozycje;
    int IdFirmy = 0;
    int IdUdzialowca = 0;
    bool Zatrzymany = false;   // a stop status was read
    QString Komunikat;
};

extern const QString KomunikatFirmyWykluczone;

void registerOnePersonFirmProcedures();

} // namespace qx::firms
