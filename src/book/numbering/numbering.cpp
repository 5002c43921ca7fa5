// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/numbering/numbering.h"
#include "core/common/calendar.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "vat/vat_period.h"
#include "vat/vat_settings.h"
#include <QStringList>
#include <algorithm>
#include <vector>

namespace qx::book {

namespace {

using qx::db::Params;

// One row at most: read in one piece, never through a server cursor.
Params jedenWiersz(QVariantList wartosci)
{
    Params p(std::move(wartosci));
    p.bounded = true;
    return p;
}

// Advisory lock keys: kind in the top bits, the book's firm or the register
// in the middle, the period's first month (year * 12 + month) at the bottom.
constexpr qlonglong kBlokadaKsiegi = 0x51;
constexpr qlonglong kBlokadaRejestru = 0x52;

qlonglong kluczBlokady(qlonglong rodzaj, int id, const QDate& od)
{
    const qlonglong miesiac = qlonglong(od.year()) * 12 + od.month();
    return (rodzaj << 48) | ((qlonglong(quint32(id))) << 16) | (miesiac & 0xFFFF);
}

bool blokowac(qx::db::Connection& c)
{
    return c.engine() == qx::db::Engine::PostgreSQL && c.inTransaction();
}

qx::db::Statement sprobujZablokowac(qlonglong klucz)
{
    return {QStringLiteral("SELECT pg_try_advisory_xact_lock(?)"), jedenWiersz(QVariantList{klucz})};
}

// Waits for a lock another save holds.
void czekajNaBlokade(qx::db::Connection& c, qlonglong klucz)
{
    // Held by another save: the wait is bounded like a row lock's, so a
    // holder that never ends gives the lock message instead of a hang.
    const int sekundy = c.commandTimeout() > 0 ? c.commandTimeout() : 30;
    c.exec(QStringLiteral("SET LOCAL lock_timeout = ") + QString::number(sekundy * 1000));
    try {
        const qx::db::StatementsMayFail mayFail;
        // The statement's own limit lies beyond the lock's, so a wait ends
        // with the lock's kind.
        c.exec(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), jedenWiersz(QVariantList{klucz}), sekundy + 30);
    } catch (const qx::db::DbError& e) {
        if (e.kind() != qx::db::ErrorKind::ConnectionLost)
            c.exec(QStringLiteral("SET LOCAL lock_timeout = DEFAULT"));
        throw;
    }
    c.exec(QStringLiteral("SET LOCAL lock_timeout = DEFAULT"));
}

void zablokuj(qx::db::Connection& c, qlonglong klucz)
{
    if (!blokowac(c))
        return;
    // Free at once: one round trip.
    const qx::db::Statement proba = sprobujZablokowac(klucz);
    if (!c.exec(proba.sql, proba.params).value(0).toBool())
        czekajNaBlokade(c, klucz);
}

int liczbaNumeracji(qx::db::Result r)
{
    return r.eof() ? 0 : r.value(0).toInt();
}

// The highest number of the period under its lock. A free lock and the
// read go together in one round trip; the read stays a statement of its
// own after the lock, so it sees every number committed before the lock
// was taken. A lock another save held is waited for, and the read made again.
int najwyzszyPodBlokada(qx::db::Connection& c, qlonglong klucz, const QString& najwyzszy, const Params& wartosci)
{
    if (!blokowac(c))
        return liczbaNumeracji(c.exec(najwyzszy, wartosci));
    std::vector<qx::db::Result> r = c.execBatch({sprobujZablokowac(klucz), {najwyzszy, wartosci}});
    if (r.at(0).value(0).toBool())
        return liczbaNumeracji(std::move(r.at(1)));
    r.clear();
    czekajNaBlokade(c, klucz);
    return liczbaNumeracji(c.exec(najwyzszy, wartosci));
}

// The months of a period; every period (month, VAT quarter, year) is made
// of whole months.
std::vector<int> kluczeMiesiecy(const OkresNumeracji& okres)
{
    std::vector<int> klucze;
    for (QDate m(okres.Od.year(), okres.Od.month(), 1); m <= okres.Do; m = m.addMonths(1))
        klucze.push_back(m.year() * 100 + m.month());
    return klucze;
}

// A period's highest number as the highest of its months' maxima: each is
// one seek of the month's numbering index, where a MAX over a date range
// read every entry of the period.
QString najwyzszyWOkresie(const QString& najwyzszyMiesiaca, const std::vector<int>& klucze)
{
    const QStringList miesiace(qsizetype(klucze.size()),
                               QStringLiteral("SELECT (") + najwyzszyMiesiaca + QStringLiteral(") AS NR"));
    return QStringLiteral("SELECT COALESCE(MAX(NR), 0) FROM (") + miesiace.join(QStringLiteral(" UNION ALL "))
           + QStringLiteral(") m");
}

// For each month: the statement's leading values, then the month's key.
Params wartosciMiesiecy(const QVariantList& przed, const std::vector<int>& klucze)
{
    QVariantList wartosci;
    for (const int klucz : klucze)
        wartosci << przed << klucz;
    return jedenWiersz(std::move(wartosci));
}

int argumentCalkowity(const QVariantList& a, int i)
{
    return i < a.size() ? a.at(i).toInt() : 0;
}

} // namespace

QDate DataArgumentu(const QVariant& v)
{
    if (v.isNull())
        return {};
    QDate d;
    if (v.typeId() == QMetaType::QDate)
        d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime)
        d = v.toDateTime().date();
    else {
        const QString t = v.toString().trimmed();
        d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            d = QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
    }
    return d.isValid() && d != DataZerowa ? d : QDate();
}

QString KluczMiesiacaNumeracji(qx::db::Engine engine, const QString& kolumna)
{
    // SQLite keeps dates as ISO texts.
    if (engine == qx::db::Engine::SQLite)
        return QStringLiteral("(CAST(substr(%1, 1, 4) AS INTEGER) * 100 + CAST(substr(%1, 6, 2) AS INTEGER))").arg(kolumna);
    return QStringLiteral("(CAST(EXTRACT(YEAR FROM %1) AS INTEGER) * 100 + CAST(EXTRACT(MONTH FROM %1) AS INTEGER))")
        .arg(kolumna);
}

OkresNumeracji KwartalVATDaty(const QDate& data)
{
    const int kwartal = qx::vat::KwartalVAT(data);
    const QDate od = qx::vat::PoczatekKwartaluVAT(data.year(), kwartal);
    const QDate nastepny = kwartal == 4 ? qx::vat::PoczatekKwartaluVAT(data.year() + 1, 1)
                                        : qx::vat::PoczatekKwartaluVAT(data.year(), kwartal + 1);
    return {od, nastepny.addDays(-1)};
}

OkresNumeracji NumeracjaKsiegiFirmy::okres(const QDate& data) const
{
    if (Roczna)
        return {PoczatekRoku(data), KoniecRoku(data)};
    return {PierwszyDzienMiesiaca(data), OstatniDzienMiesiaca(data)};
}

QString NumeracjaKsiegiFirmy::kolumnaDaty() const
{
    return WedlugDatyPrzychodu ? QStringLiteral("DATA_UZYSKANIA_PRZYCHODU") : QStringLiteral("DATA_ZAPISU");
}

NumeracjaKsiegiFirmy CzytajNumeracjeKsiegi(qx::db::Connection& c, int idFirmy, int rok)
{
    // The kind of records in force: the firm's latest history row up to the year.
    auto r = c.exec(QStringLiteral("SELECT COALESCE(f.RV_TRYB_NUMERACJI, 0), COALESCE(f.RV_NUMER_STARTOWY, 1), "
                                   "(SELECT h.RV_ID_RODZAJU FROM RV_HISTORIA_DZIALALNOSCI h WHERE h.IDFIRMY = f.ID_FIRMY "
                                   "AND h.Rok <= ? ORDER BY h.Rok DESC, h.ID DESC LIMIT 1), f.RV_AUTO24D "
                                   "FROM FIRMA f WHERE f.ID_FIRMY = ?"),
                    jedenWiersz(QVariantList{rok, idFirmy}));
    NumeracjaKsiegiFirmy n;
    if (r.eof())
        return n;
    n.Roczna = r.value(0).toInt() == 2;
    n.NumerStartowy = r.value(1).toInt();
    n.WedlugDatyPrzychodu = r.value(2).toInt() == 3;
    n.Auto24d = r.value(3).toInt() == 1;
    return n;
}

DefinicjaRejestru CzytajDefinicjeRejestru(qx::db::Connection& c, int idRejestru)
{
    auto r = c.exec(QStringLiteral("SELECT ID_FIRMY, WARIANT_VAT7, TRYB_NUMERACJI, NR_STARTOWY FROM RV_REJESTR_VAT "
                                   "WHERE ID = ?"),
                    jedenWiersz(QVariantList{idRejestru}));
    if (r.eof())
        throw EMessOut(QStringLiteral("Nie znaleziono rejestru VAT o identyfikatorze ") + QString::number(idRejestru));
    DefinicjaRejestru d;
    d.Id = idRejestru;
    d.IdFirmy = r.value(0).toInt();
    d.WariantVAT7 = r.value(1).toInt();
    d.TrybNumeracji = r.value(2).toInt();
    d.NrStartowy = r.value(3).toInt();
    return d;
}

OkresNumeracji OkresNumeracjiRejestru(qx::db::Connection& c, const DefinicjaRejestru& r, const QDate& data)
{
    if (r.TrybNumeracji == 2)
        return {PoczatekRoku(data), KoniecRoku(data)};
    if (qx::vat::PobierzStatusMP(c, r.IdFirmy, data).KwartalnyVAT)
        return KwartalVATDaty(data);
    return {PierwszyDzienMiesiaca(data), OstatniDzienMiesiaca(data)};
}

void ZablokujNumeracjeKsiegi(qx::db::Connection& c, int idFirmy, const OkresNumeracji& okres)
{
    zablokuj(c, kluczBlokady(kBlokadaKsiegi, idFirmy, okres.Od));
}

void ZablokujNumeracjeRejestru(qx::db::Connection& c, int idRejestru, const OkresNumeracji& okres)
{
    zablokuj(c, kluczBlokady(kBlokadaRejestru, idRejestru, okres.Od));
}

qx::db::Statement NajwyzszyNumerKsiegi(qx::db::Engine engine, const NumeracjaKsiegiFirmy& f, int idFirmy,
                                       const OkresNumeracji& okres)
{
    const std::vector<int> miesiace = kluczeMiesiecy(okres);
    const QString miesiaca = QStringLiteral("SELECT MAX(NR_ZAPISU_KSIEGI) FROM RV_ZAPIS WHERE ID_FIRMY = ? AND ")
                             + KluczMiesiacaNumeracji(engine, f.kolumnaDaty()) + QStringLiteral(" = ? AND KOLUMNA > 0");
    return {najwyzszyWOkresie(miesiaca, miesiace), wartosciMiesiecy({idFirmy}, miesiace)};
}

qx::db::Statement NajwyzszyNumerRejestru(qx::db::Engine engine, const DefinicjaRejestru& r, int idFirmy,
                                         const OkresNumeracji& okres)
{
    const std::vector<int> miesiace = kluczeMiesiecy(okres);
    const QString kolumna = r.wedlugDatyNaliczenia() ? QStringLiteral("DATA_NALICZENIA_VAT")
                                                     : QStringLiteral("MIESIAC_ODLICZENIA_VAT");
    const QString miesiaca =
        QStringLiteral("SELECT MAX(NR_ZAPISU_REJESTRU) FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = ? AND ID_FIRMY = ? AND ")
        + KluczMiesiacaNumeracji(engine, kolumna) + QStringLiteral(" = ?");
    return {najwyzszyWOkresie(miesiaca, miesiace), wartosciMiesiecy({r.Id, idFirmy}, miesiace)};
}

NumeryKsiegowania NrKsiegowaniaPobierz(qx::db::Connection& c, const DaneNumeracji& d)
{
    NumeryKsiegowania n;
    if (d.DataZapisu.isValid()) {
        const NumeracjaKsiegiFirmy f = CzytajNumeracjeKsiegi(c, d.IdFirmy, d.DataZapisu.year());
        n.Auto24d = f.Auto24d;
        const QDate data = f.WedlugDatyPrzychodu ? d.DataUzyskaniaPrzychodu : d.DataZapisu;
        if (data.isValid()) {
            const OkresNumeracji okres = f.okres(data);
            const qx::db::Statement najwyzszy = NajwyzszyNumerKsiegi(c.engine(), f, d.IdFirmy, okres);
            n.Ksiega = std::max(najwyzszyPodBlokada(c, kluczBlokady(kBlokadaKsiegi, d.IdFirmy, okres.Od),
                                                    najwyzszy.sql, najwyzszy.params) + 1,
                                f.pierwszyNumer());
        }
    }
    if (d.IdRejestru > 0) {
        const DefinicjaRejestru r = d.Rejestr && d.Rejestr->Id == d.IdRejestru ? *d.Rejestr
                                                                               : CzytajDefinicjeRejestru(c, d.IdRejestru);
        const QDate dataVat = r.wedlugDatyNaliczenia() ? d.DataNaliczeniaVAT : d.MiesiacOdliczeniaVAT;
        if (dataVat.isValid()) {
            const OkresNumeracji okres = OkresNumeracjiRejestru(c, r, dataVat);
            const qx::db::Statement najwyzszy = NajwyzszyNumerRejestru(c.engine(), r, d.IdFirmy, okres);
            n.Rejestr = std::max(najwyzszyPodBlokada(c, kluczBlokady(kBlokadaRejestru, r.Id, okres.Od),
                                                     najwyzszy.sql, najwyzszy.params) + 1,
                                 std::max(1, r.NrStartowy));
        }
    }
    return n;
}

qx::db::Result RV_NrKsiegowaniaPobierz(qx::db::Connection& c, const QVariantList& a)
{
    DaneNumeracji d;
    d.IdFirmy = argumentCalkowity(a, 0);
    d.IdRejestru = argumentCalkowity(a, 1);
    d.IdSamochodu = argumentCalkowity(a, 2);
    d.DataZapisu = DataArgumentu(a.value(3));
    d.DataNaliczeniaVAT = DataArgumentu(a.value(4));
    d.DataUzyskaniaPrzychodu = DataArgumentu(a.value(5));
    d.MiesiacOdliczeniaVAT = DataArgumentu(a.value(6));
    const NumeryKsiegowania n = NrKsiegowaniaPobierz(c, d);
    return qx::db::Result::fromRows({QStringLiteral("NR_KSIEGI"), QStringLiteral("NR_REJESTRU")},
                                    {{QVariant(n.Ksiega), QVariant(n.Rejestr)}});
}

} // namespace qx::book
