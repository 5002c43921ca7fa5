// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace qx::db {
class Connection;
}

// The change of the VAT rate in business events of many firms at once (list
// type 134): set in place, or copied with the new rate and the references of
// the contractors, the booking settings and the import settings re-pointed
// to the copies. The whole change is one transaction: any error leaves every
// event and reference as it was and reaches the caller.
namespace qx::vat {

inline constexpr int TypListyZmianyStawekVAT = 134;

struct ZmianaStawkiVAT {
    QString Stawka;                       // the label as the list offers it ("23 %")
    bool UtworzKopie = false;
    bool ZmienWKontrahentach = false;     // KONTRAHENT.RV_ID_ZDARZENIA
    bool ZmienParametryKsiegowania = false;
    bool ZmienParametryImportu = false;
};

// The rate as events store it: every "%" removed, trimmed ("23 %" -> "23").
QString StawkaZdarzenia(const QString& opis);

// The event columns of RV_DANE_FIRMY the copy re-points, in their order.
const QStringList& KolumnyZdarzenKsiegowania();   // 7 booking settings
const QStringList& KolumnyZdarzenImportu();       // 15 import settings

// The identifiers of a comma list ("5,7,9"); a part that is no whole
// number, or 0, is dropped.
QList<qlonglong> IdentyfikatoryZdarzen(const QString& lista);

// Refuses (EMessOut) a change without a rate.
void SprawdzStawkeZmiany(const ZmianaStawkiVAT& zmiana);

// Performs the change on the events, in the list's order. An empty rate is
// refused (EMessOut) before anything is written. In copy mode each copy takes
// the next event identifier and the copies' ids are returned in order; in
// place nothing is returned. poZdarzeniu, when given, is called after each
// event with its position from 1 (the progress window; an exception from it
// undoes the whole change).
QList<qlonglong> ZmienStawkiVATWZdarzeniach(qx::db::Connection& c, const QList<qlonglong>& zdarzenia,
                                            const ZmianaStawkiVAT& zmiana,
                                            const std::function<void(int)>& poZdarzeniu = {});

// The list's source: the events of every firm with the firm's and the
// contractor's names and the VAT type's name as TYP_VAT.
QString ZrodloZdarzenDoZmianyVAT();

// The schema step of the import settings' columns (with the registration).
void registerRateChangeSchemaSteps();

} // namespace qx::vat
