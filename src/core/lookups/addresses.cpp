// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses and bank accounts valid on a date.
#include "core/lookups/addresses.h"
#include "data_module_ref.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/data/row_binding.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include <QCollator>
#include <QLocale>
#include <QMap>
#include <stdexcept>

namespace qx {

namespace {

using qx::db::Params;

using lookups::dataModule;

QString column(const TDataSet& row, const QString& name)
{
    const int index = row.Result().indexOf(name);
    return index < 0 ? QString() : row.Field(index).AsString();
}

bool hasColumn(const TDataSet& row, const QString& name)
{
    return row.Result().indexOf(name) >= 0;
}

// The text into the command, the result into the dataset, which then holds
// the rows of this query only.
void attach(TDataSet& dataSet, TCommand& command, const QString& sql, const QVariantList& params)
{
    if (!command.Connection)
        throw std::logic_error("the editing command has no connection");
    command.CommandText = sql;
    dataSet.Close();
    dataSet.Attach(command.Connection->Execute(sql, Params(params), command.CommandTimeout));
}

// The first column of the first row as an int; no row: 0.
int firstInt(TCommand& command, const QString& sql, const QVariantList& params)
{
    int value = 0;
    SelectInto(&command, sql, Params(params), QStringLiteral("i"), &value);
    return value;
}

} // namespace

AdresFirmy AdresFirmyNaDzien(const QDate& date, int firmId)
{
    const int firm = firmId == 0 ? AktualnaFirma.Id : firmId;
    QString u, d, l, k, p, m, e;
    AdresFirmy a;
    a.Znaleziony = SelectInto(nullptr,
                              QStringLiteral("SELECT ULICA, NR_DOMU, NR_LOKALU, KOD_POCZTOWY, POCZTA, MIEJSCOWOSC, "
                                             "E_MAIL FROM ADRESY_FIRMY WHERE ID_FIRMY = ? AND RV_DATA_OD <= ? "
                                             "AND TYP_ADRESU = 'S' ORDER BY RV_DATA_OD DESC LIMIT 1"),
                              Params(QVariantList{firm, date}), QStringLiteral("AAAAAAA"), &u, &d, &l, &k, &p,
                              &m, &e) != nullptr;
    if (!a.Znaleziony)
        return a;

    QString full = (!m.isEmpty() && !p.isEmpty() && m != p) ? m : QString();
    if (full.isEmpty())
        full = u;
    else if (!u.isEmpty())
        full += u' ' + u;
    full += u' ' + d;
    if (!l.isEmpty())
        full += QStringLiteral(" / ") + l;
    full += QStringLiteral(", ") + k + u' ' + (p.isEmpty() ? m : p);
    a.AdresPelny = full;

    QString street = !u.isEmpty() ? u : (!m.isEmpty() ? m : p);
    if (!d.isEmpty()) {
        if (!street.isEmpty())
            street += u' ';
        street += d;
        if (!l.isEmpty())
            street += QStringLiteral(" / ") + l;
    }
    a.AdresUlica = street;
    a.Miejscowosc = m;
    a.KodPocztowy = k;
    a.EMail = e;
    return a;
}

void UstawAdresFirmy(TAktualnaFirma& firma, const AdresFirmy& adres)
{
    firma.AdresPelny = adres.AdresPelny;
    firma.AdresUlica = adres.AdresUlica;
    firma.Miejscowosc = adres.Miejscowosc;
    firma.KodPocztowy = adres.KodPocztowy;
    firma.EMail = adres.EMail;
    if (!adres.Znaleziony) {
        firma.NazwaBanku.clear();
        firma.NumerRachunku.clear();
    }
}

AdresFirmy PobierzAdresFirmy(const QDate& date, int firmId)
{
    const AdresFirmy adres = AdresFirmyNaDzien(date, firmId);
    if (firmId == 0 || firmId == AktualnaFirma.Id)
        UstawAdresFirmy(AktualnaFirma, adres);
    return adres;
}

std::unique_ptr<TDataSet> PobierzAdresOsoby(int personId, QChar kind, const QDate& date, QString& adres,
                                            const QString& addressType)
{
    TDataM& dm = dataModule();
    auto ds = std::make_unique<TDataSet>();
    ds->Connection = dm.EditCommand.Connection;
    if (kind == u'P') {
        const QString sql = QStringLiteral(
            "SELECT RV_ID_URZEDU_SKARBOWEGO, ULICA, NR_DOMU, NR_LOKALU, KOD_POCZTOWY, POCZTA, MIEJSCOWOSC, "
            "SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA FROM ADRESY_PRACOWNIKA WHERE TYP_ADRESU = ? "
            "AND ID_PRACOWNIKA = ? AND RV_DATA_OD <= ? ORDER BY RV_DATA_OD DESC LIMIT 1");
        attach(*ds, dm.EditCommand, sql, {QStringLiteral("M"), personId, date});
        const bool found = !ds->Eof();
        if (found)
            adres = FormatujAdres(*ds);
        if (!found || ds->Field(0).AsInteger() == 0) {
            attach(*ds, dm.EditCommand, sql, {QStringLiteral("Z"), personId, date});
            if (!ds->Eof())
                adres = FormatujAdres(*ds);
        }
    } else if (kind == u'W') {
        QString sql = QStringLiteral(
            "SELECT ID_URZEDU_SKARBOWEGO, ULICA, NR_DOMU, NR_LOKALU, KOD_POCZTOWY, POCZTA, MIASTO, SYM_KRAJU, "
            "WOJEWODZTWO, POWIAT, GMINA, TELEFON FROM RV_ADRES_UDZIALOWCA WHERE ID_UDZIALOWCA = ? "
            "AND DATA_OD <= ?");
        QVariantList params{personId, date};
        if (!addressType.isEmpty()) {
            sql += QStringLiteral(" AND TYP_ADRESU = ?");
            params << addressType;
        }
        sql += QStringLiteral(" ORDER BY DATA_OD DESC LIMIT 1");
        attach(*ds, dm.EditCommand, sql, params);
        if (!ds->Eof())
            adres = FormatujAdres(*ds);
    }
    return ds;
}

QString FormatujAdres(const TDataSet& row)
{
    if (hasColumn(row, QStringLiteral("ULICA_LOKAL"))) {
        QString text = column(row, QStringLiteral("KOD_POCZTOWY")) + u' ' + column(row, QStringLiteral("MIEJSCOWOSC"));
        const QString local = column(row, QStringLiteral("ULICA_LOKAL"));
        if (!local.isEmpty())
            text += QStringLiteral(", ") + local;
        return text;
    }
    const QString town = column(row, hasColumn(row, QStringLiteral("Miasto")) ? QStringLiteral("Miasto")
                                                                               : QStringLiteral("Miejscowosc"));
    const QString street = column(row, QStringLiteral("ULICA"));
    const QString post = column(row, QStringLiteral("POCZTA"));
    QString text = street.isEmpty() ? town : street;
    text += u' ' + column(row, QStringLiteral("NR_DOMU"));
    const QString flat = column(row, QStringLiteral("NR_LOKALU"));
    if (!flat.isEmpty())
        text += QStringLiteral(" / ") + flat;
    if (!town.isEmpty() && !street.trimmed().isEmpty() && town != post)
        text += u' ' + town;
    text += QStringLiteral(", ") + column(row, QStringLiteral("KOD_POCZTOWY")) + u' ' + post;
    return text;
}

int RachunekFirmyNaDzien(int firmId, bool onDate, const QDate& date)
{
    TCommand& command = dataModule().EditCommand;
    if (onDate) {
        const int id = firstInt(command,
                                QStringLiteral("SELECT COALESCE(ID_RACHUNKU, 0) FROM RACHUNEK_FIRMY WHERE ID_FIRMY = ? "
                                               "AND (RV_DATA_DO >= ? OR RV_DATA_DO IS NULL) AND RV_DATA_OD <= ? "
                                               "ORDER BY RV_DATA_OD DESC LIMIT 1"),
                                {firmId, date, date});
        if (id != 0)
            return id;
    }
    const int main = firstInt(command, QStringLiteral("SELECT COALESCE(ID_RACHUNKU, 0) FROM FIRMA WHERE ID_FIRMY = ?"),
                              {firmId});
    if (main != 0)
        return main;
    return firstInt(command, QStringLiteral("SELECT ID_RACHUNKU FROM RACHUNEK_FIRMY WHERE ID_FIRMY = ? ORDER BY ID_RACHUNKU LIMIT 1"),
                    {firmId});
}

int IdRachunkuStrony(int partyId, const QString& kind, bool onDate, const QDate& date)
{
    TCommand& command = dataModule().EditCommand;
    const QChar letter = kind.isEmpty() ? QChar() : kind.at(0).toUpper();
    int result = 0;
    auto mainThenAny = [&](const QString& mainSql, const QString& anySql) {
        result = firstInt(command, mainSql, {partyId});
        if (result == 0)
            result = firstInt(command, anySql, {partyId});
    };
    if (letter == u'F') {
        result = RachunekFirmyNaDzien(partyId, onDate, date);
    } else if (letter == u'K') {
        mainThenAny(QStringLiteral("SELECT COALESCE(ID_RACHUNKU, 0) FROM KONTRAHENT WHERE ID_KONTRAHENTA = ?"),
                    QStringLiteral("SELECT ID_RACHUNKU FROM RACHUNEK_KONTRAHENTA WHERE ID_KONTRAHENTA = ? ORDER BY ID_RACHUNKU LIMIT 1"));
    } else if (letter == u'P') {
        mainThenAny(QStringLiteral("SELECT COALESCE(ID_RACHUNKU, 0) FROM PRACOWNIK WHERE ID_PRACOWNIKA = ?"),
                    QStringLiteral("SELECT ID_RACHUNKU FROM RACHUNEK_PRACOWNIKA WHERE ID_PRACOWNIKA = ? ORDER BY ID_RACHUNKU LIMIT 1"));
    } else if (letter == u'W') {
        mainThenAny(QStringLiteral("SELECT COALESCE(ID_KONTA_DOMYSLNEGO, 0) FROM RV_UDZIALOWIEC WHERE ID = ?"),
                    QStringLiteral("SELECT ID_RACHUNKU FROM RV_RACHUNEK_UDZIALOWCA WHERE ID_UDZIALOWCA = ? ORDER BY ID_RACHUNKU LIMIT 1"));
    } else if (letter == u'U') {
        // In the order of the keys, so that both engines give the same
        // fallback account.
        const QString accounts = QStringLiteral(
            "SELECT ID_RACHUNKU, NUMER_RACHUNKU FROM RACHUNEK_URZEDU WHERE ID_URZEDU = ? ORDER BY ID_RACHUNKU");
        if (kind.size() < 3) {
            result = firstInt(command, QStringLiteral("SELECT COALESCE(ID_RACHUNKU, 0) FROM URZEDY WHERE ID_URZEDU = ?"),
                              {partyId});
            if (result == 0)
                result = firstInt(command, accounts, {partyId});
        } else {
            // The declarations pass the tax's code after the U; the office's
            // account for it ends in the code (or in the code and six zeros).
            const QString code = kind.mid(1, 2);
            const QChar y = code.at(1);
            QString number;
            auto ds = SelectInto(&command, accounts, Params(QVariantList{partyId}), QStringLiteral("ia"), &result,
                                 &number);
            while (ds) {
                const bool matches =
                    number.size() >= 2
                    && (number.endsWith(code)
                        || (number.size() >= 7 && number.endsWith(QStringLiteral("000000"))
                            && number.at(number.size() - 7) == y));
                if (matches)
                    break;
                if (!FetchNext(ds, QStringLiteral("ia"), &result, &number))
                    break;
            }
        }
    }
    return result < 0 ? 0 : result;
}

QString DomyslneWojewodztwo()
{
    if (OpcjeProgramu.UzupelniajWojewodztwo == 0)
        return {};
    // Lower case in the program: SQLite's LOWER knows no Polish letters.
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    {
        Tex q(QStringLiteral("SELECT WOJEWODZTWO FROM RV_ADRES_BIURA WHERE DATA_OD <= :dzis ORDER BY DATA_OD DESC LIMIT 1"),
              QVariantMap{{QStringLiteral("dzis"), QDate::currentDate()}});
        if (!q.Eof()) {
            const QString value = polish.toLower(q.Field(0).AsString());
            if (!value.isEmpty())
                return value;
        }
    }
    QMap<QString, int> counts;
    for (Tex q(QStringLiteral("SELECT WOJEWODZTWO FROM RV_ADRES_TYPOWY")); !q.Eof(); q.Next())
        ++counts[polish.toLower(q.Field(0).AsString())];
    QCollator collator(polish);
    QString best;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount || (it.value() == bestCount && collator.compare(it.key(), best) < 0)) {
            best = it.key();
            bestCount = it.value();
        }
    return best;
}

} // namespace qx
