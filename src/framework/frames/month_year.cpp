// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/month_year.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"

namespace qx {

// Turns a reference date into a list of items with a selected index, and the selection back into
// the first day of a month. UstawDateOdniesienia chooses the mode and rebuilds the items,
// resetting the index, so a date to be selected is set after it. The index is a position among
// three months in list mode and the month number minus one in classic mode.
const QDate WyborMiesiacaRoku::GranicaTrybuListy(2014, 1, 1);

namespace {

QList<WyborMiesiacaRoku::Pozycja> nazwyMiesiecy()
{
    QList<WyborMiesiacaRoku::Pozycja> p;
    // The days stay null because in classic mode the year is held apart, in rok_.
    for (int m = 1; m <= 12; ++m)
        p.append({NazwaMiesiaca(m), QDate()});
    return p;
}

// The null date is the zero date of the stored values.
QDate jakoData(const QDate& d)
{
    return d.isValid() ? d : DataZerowa;
}

} // namespace

WyborMiesiacaRoku::WyborMiesiacaRoku() : pozycje_(nazwyMiesiecy()) {}

void WyborMiesiacaRoku::UstawDateOdniesienia(const QDate& data)
{
    // Null after null is no change, so a new picker stays classic; null after a real date does
    // switch to list mode.
    if (!data.isValid() && !DataOdniesienia.isValid())
        return;
    DataOdniesienia = data;
    TrybListyWlaczony = jakoData(data) < GranicaTrybuListy;
    if (TrybListyWlaczony)
        PrzygotujTrybListy();
    else
        PrzygotujTrybKlasyczny();
}

void WyborMiesiacaRoku::PrzygotujTrybListy()
{
    szerokosc_ = 150;
    pozycje_.clear();
    const QDate d = jakoData(DataOdniesienia);
    // Starting from day 1 keeps addMonths from shortening a day such as the 31st, and makes the
    // items comparable with UstawDate's month.
    const QDate pierwszy(d.year(), d.month(), 1);
    for (int i = 0; i < 3; ++i) {
        const QDate m = pierwszy.addMonths(i);
        pozycje_.append({MiesiacRok(m), m});
    }
    indeks_ = 0;
}

void WyborMiesiacaRoku::PrzygotujTrybKlasyczny()
{
    szerokosc_ = 87;
    pozycje_ = nazwyMiesiecy();
    indeks_ = 0;
    if (DataOdniesienia.isValid()) {
        rok_ = DataOdniesienia.year();
        indeks_ = DataOdniesienia.month() - 1;
    }
}

void WyborMiesiacaRoku::UstawDate(const QDate& data)
{
    if (!data.isValid() && !WybranyMiesiac.isValid())
        return;
    // This holds the full date only until PobierzDate recomputes it. In classic mode 2016-09-30
    // sets index 8 and year 2016 but does not tick the box.
    WybranyMiesiac = data;
    if (!data.isValid()) {
        UstawOkreslony(false);
        return;
    }
    if (TrybListyWlaczony) {
        const QDate pierwszy(data.year(), data.month(), 1);
        for (int i = 0; i < pozycje_.size(); ++i)
            if (pozycje_[i].dzien == pierwszy)
                indeks_ = i;
    } else {
        indeks_ = data.month() - 1;
        rok_ = data.year();
    }
}

QDate WyborMiesiacaRoku::miesiacKlasyczny() const
{
    // An index of -1 or a typed year outside the range gives a null date.
    if (indeks_ < 0 || indeks_ > 11 || rok_ < RokMin || rok_ > RokMax)
        return {};
    return QDate(rok_, indeks_ + 1, 1);
}

void WyborMiesiacaRoku::UstawOkreslony(bool zaznaczony)
{
    okreslony_ = zaznaczony;
    if (!zaznaczony)
        WybranyMiesiac = QDate();
    else if (TrybListyWlaczony)
        WybranyMiesiac = indeks_ >= 0 && indeks_ < pozycje_.size() ? pozycje_[indeks_].dzien : QDate();
    else
        WybranyMiesiac = miesiacKlasyczny();
}

QDate WyborMiesiacaRoku::PobierzDate()
{
    if (TrybListyWlaczony)
        WybranyMiesiac = indeks_ >= 0 && indeks_ < pozycje_.size() ? pozycje_[indeks_].dzien : QDate();
    else if (okreslony_)
        WybranyMiesiac = miesiacKlasyczny();
    else
        WybranyMiesiac = QDate();
    return WybranyMiesiac;
}

} // namespace qx
