// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>

// What the three context submenus list, read from the database when a
// context is entered: the current owner's other activities (firms), the
// current firm's owners and its VAT registers. A failed read lists nothing,
// which leaves a submenu with its fixed tail only.
namespace qx {

struct TPozycjaDynamiczna {
    int Id = 0;           // the item's Tag: firm, owner or register id
    QString Tytul;
    int Obrazek = -1;     // registers: the image by VAT-7 variant
    int IkonaWstazki = 0; // registers: the ribbon icon
};

// "RV_DzialalnosciPobierz owner, 'yyyymmdd'" rows in the order returned.
QList<TPozycjaDynamiczna> DzialalnosciUdzialowca(int idUdzialowca, const QDate& pierwszyDzienMiesiaca);

// The distinct owners of the firm's shares in the latest inventory dated up
// to the month's last day and in every inventory dated in the month;
// captions "surname first-name", trimmed.
QList<TPozycjaDynamiczna> UdzialowcyFirmy(int idFirmy, const QDate& pierwszyDzienMiesiaca,
                                          const QDate& ostatniDzienMiesiaca);

// The firm's VAT registers in name order.
QList<TPozycjaDynamiczna> RejestryVatFirmy(int idFirmy);

// Image index and ribbon icon of a register by its VAT-7 variant.
int ObrazekRejestruVat(int wariantVat7);
int IkonaRejestruVatWstazki(int wariantVat7);
// The accelerator of the register at that row number (from 0): "1".."9",
// then "A", "B" and on through the character codes.
QString AkceleratorRejestru(int numer);

// The caption of the register chosen last (read by the register entries
// list window).
extern QString NazwaBiezacegoRejestruVAT;

} // namespace qx
