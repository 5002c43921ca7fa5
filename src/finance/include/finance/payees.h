// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The payees of financial documents by their kind letter: contractors (K),
// tax offices (U), employees (P) and owners (W).
namespace qx::finance {

struct TPlatnikDokumentu {
    bool Znaleziony = false;
    QString Nazwa;
    QString Adres;   // one line
};
// The payee's name (people: surname and first names) and its address line
// (contractors and offices their own, people the one valid on the date).
// Employees' and owners' addresses go through the data module.
TPlatnikDokumentu WczytajPlatnika(qx::db::Connection& c, const QString& typ, int id, const QDate& data);

// The pick list (form type) and the account list of a payee kind; 0 for an
// unknown letter.
int TypListyPlatnikow(const QString& typ);
int TypListyRachunkow(const QString& typ);

// The firm's seat address line valid on the day (street, house / flat,
// postcode post office), as the form shows its firm.
QString AdresSiedzibyFirmy(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// The default tax office of a new document, valid on the day: by the mode
// word ("PIT4": the owner of the natural person's latest inventory; "PIT"
// or "PIT28": the given owner), else the firm's seat. 0 when none.
struct TUrzadDomyslny {
    int Id = 0;
    QString Nazwa;
};
TUrzadDomyslny DomyslnyUrzad(qx::db::Connection& c, const QString& trybWyboru, int idFirmy, bool osobaFizyczna,
                             int idUdzialowca, const QDate& dzien);

} // namespace qx::finance
