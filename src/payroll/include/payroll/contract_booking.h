// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "payroll/zus_rates.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// Booking the contract bills of a month into the book: what is booked, the
// bills that may not be, the month's counts and sums and the marks.
namespace qx::payroll {

// Brutto + Ekwiwalent, less the insured person's contributions when the
// firm books payroll as gross less them (booking type 2).
Currency KwotaKsiegowaniaRachunku(Currency brutto, Currency ekwiwalent, Currency zusu, int typKsiegowaniaPlac);

// The bills of the firm dated in the month.
struct TMiesiacRachunkow {
    int IdFirmy = 0;
    int Rok = 0;
    int Miesiac = 0;
};

// Which bills of the month a booking takes.
enum class TZbiorRachunkow { Niezaksiegowane, Zaksiegowane, Wszystkie };

// The numbers of the month's unbooked bills (or the one bill) saved with
// rates other than these; compared exactly.
QStringList RachunkiZInnymiStawkami(qx::db::Connection& c, const TMiesiacRachunkow& m, const TStawkiZUS& stawki,
                                    int idRachunku = 0);
// "Rachunki o numerach :" and the numbers, ten to a line.
QString KomunikatRachunkowZInnymiStawkami(const QStringList& numery);
QString KomunikatRachunkuZInnymiStawkami(const QString& numer);

int PoliczRachunki(qx::db::Connection& c, const TMiesiacRachunkow& m, bool zaksiegowane);
Currency SumujRachunki(qx::db::Connection& c, const TMiesiacRachunkow& m, bool zaksiegowane);
// "Wartość rachunków zaksięgowanych + niezaksięgowanych : " and the sums.
QString PodsumowanieRachunkow(Currency zaksiegowane, Currency niezaksiegowane);

struct TRachunekKsiegowany {
    int Id = 0;
    QString Numer;
    QDate Data;
    Currency Kwota;   // what the booking books
    int IdPracownika = 0;
    int IdUmowy = 0;
    QString NumerUmowy;
    bool Zaksiegowany = false;
};

QList<TRachunekKsiegowany> RachunkiDoKsiegowania(qx::db::Connection& c, const TMiesiacRachunkow& m, TZbiorRachunkow zbior,
                                                 int typKsiegowaniaPlac);
// Locks the bill's row in the open transaction (a moment's wait, then the
// lock message) and reads it; nothing when there is no such bill.
std::optional<TRachunekKsiegowany> ZablokujRachunek(qx::db::Connection& c, int id, int typKsiegowaniaPlac);
void OznaczZaksiegowane(qx::db::Connection& c, const QList<int>& id);

// "Rachunki do umów cywilnoprawnych, miesiąc: " and the month.
QString OpisDowoduRachunkow(int rok, int miesiac);

} // namespace qx::payroll
