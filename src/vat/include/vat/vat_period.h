// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}
namespace qx {
class TWidokKontekstu;
}

// The firm's VAT settlement method by date (HistoriaMP) and its EU
// summary-return rhythm (RV_D_VATUE): the row in force on a date is the one
// with the latest start on or before it, ties going to the highest id. A
// read that fails counts as no row: monthly, not a small taxpayer.
namespace qx::vat {

struct StatusMP {
    bool MalyPodatnik = false;
    bool KwartalnyVAT = false;
};

// The two columns of the row in force, as stored.
StatusMP PobierzStatusMP(qx::db::Connection& c, int idFirmy, const QDate& data);
// For the current firm, on the data module's editing connection.
StatusMP PobierzStatusMP(const QDate& data);

// The EU summary returns' rhythm the firm has recorded for the date: true
// for monthly; nothing when no row of the rhythm form reaches the date.
std::optional<bool> ZapisanyMiesiecznyVATUE(qx::db::Connection& c, int idFirmy, const QDate& data);

// 1 when the EU summary returns of the firm are monthly on the date, else 0
// (also with no row: quarterly, the rhythm form's default).
int RV_D_CzyVATUEMiesieczny(qx::db::Connection& c, int idFirmy, const QDate& data);

// What the status bar and the menu show for the working month.
struct OkresVAT {
    QString Tekst;        // "VAT - Kwartalny"; "" for a firm that is not a VAT payer
    int Szerokosc = 0;    // of status panel 2: 140, or 0
    QString PodpisVAT7;   // caption and hint of mVAT7, hint of BVAT7; "" when not a payer
    bool MalyPodatnik = false;
    bool KwartalnyVAT = false;
    bool KwartalnyVATUE = false;
};
OkresVAT CzytajOkresVAT(qx::db::Connection& c, int idFirmy, bool platnikVAT, const QDate& miesiac);

// The captions of mVATUE and mVATUEK.
struct PodpisyVATUE {
    QString VATUE;
    QString VATUEK;
};
PodpisyVATUE CzytajPodpisyVATUE(qx::db::Connection& c, int idFirmy, const QDate& miesiac);

// The main window's calls for the current firm: OpisOkresuVAT sets the
// panel's width, the VAT-7 captions and the firm's three flags and returns
// the status text; OpisOkresuVATUE sets the two VAT-UE captions.
QString OpisOkresuVAT(TWidokKontekstu& widok, const QDate& miesiac);
void OpisOkresuVATUE(TWidokKontekstu& widok, const QDate& miesiac);

// Fills the context switch's hooks: the rate activity, OpisOkresuVAT and
// OpisOkresuVATUE.
void ZainstalujUslugiKontekstuVAT();

} // namespace qx::vat
