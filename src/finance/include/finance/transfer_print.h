// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "finance/financial_documents.h"
#include <QStringList>
#include <QVariantList>

// What the transfer and cash-voucher forms print of a document, as the slots
// of the report "Przelew" (variant 1 transfer, 2 cash voucher), and the
// electronic transfer line of the list.
namespace qx::finance {

// An account in the three parts of the transfer form.
struct TCzesciRachunku {
    QString A, B, C;
    friend bool operator==(const TCzesciRachunku&, const TCzesciRachunku&) = default;
};
// Before 2012: a country code and a space may lead, the bank number ends at
// the first dash; without a dash the whole text is C.
TCzesciRachunku PodzielRachunekKreska(const QString& rachunek);
// From 2012: blanks and dashes dropped, 2 + 8 + the rest.
TCzesciRachunku PodzielRachunek2012(const QString& rachunek);
// The payee's account split by the rule of the document's date.
TCzesciRachunku PodzielRachunekPlatnika(const QString& rachunek, const QDate& data);

// The firm's side of a printed document.
struct TStronaFirmy {
    QString Nazwa;
    QString Adres;
    QString Rachunek;   // account text, split by the dash rule
};

inline constexpr int LiczbaSlotowRaportu = 37;
inline constexpr int SlotFolderDanych = 36;
// The report's slots, all unset but the data folder.
QVariantList PustyBlokRaportu(const QString& folderDanych);

// The transfer block (kinds 1, 2, 101, 102): the receiver is the payee of
// an outgoing document and the firm of an incoming one.
QVariantList BlokPrzelewu(const TDokumentFinansowy& d, const TStronaFirmy& firma, const QStringList& linieTytulu,
                          const QString& folderDanych);
// The cash-voucher block (kinds 3 and 103).
QVariantList BlokKasowy(const TDokumentFinansowy& d, const TStronaFirmy& firma, const QString& folderDanych);

// The amount in words, as a cash voucher writes it: "sto dwadzieścia trzy
// złote 45/100"; "minus" before a negative one.
QString KwotaSlownie(Currency kwota);

// The firm's name, address line on the document's date and account text.
TStronaFirmy StronaFirmy(qx::db::Connection& c, int idFirmy, int idRachunku, const QDate& data);

// One electronic transfer line ("110", ..., "51" and CR LF).
struct TDaneElektroniczne {
    QDate Data;
    Currency Kwota;
    QString RachunekFirmy;   // numer_rachunku of the firm's account
    QString RachunekPlatnika;
    QString NazwaFirmy, AdresFirmy;
    QString NazwaPlatnika, AdresPlatnika;
    QString Tytulem;
};
QString LiniaElektroniczna(const TDaneElektroniczne& d);
// The two texts of a block, joined.
QString ZlozBlokTekstu(const QString& pierwszy, const QString& drugi, int szerokosc, int linie);

} // namespace qx::finance
