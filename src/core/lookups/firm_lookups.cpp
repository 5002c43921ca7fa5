// SPDX-License-Identifier: GPL-3.0-or-later
// Look-ups by firm, owner and year; book layouts; shared small services.
#include "core/lookups/firm_lookups.h"
#include "data_module_ref.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/data/row_binding.h"
#include "core/history/history.h"
#include "core/lookups/activity_procedures.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "platform/db/error.h"
#include <QDate>
#include <optional>
#include <stdexcept>

namespace qx {

namespace {

using qx::db::Params;

using lookups::dataModule;

// The first column of the first row on the editing command; nullopt when
// there is no row or the read fails.
std::optional<int> readInt(const QString& sql, const QVariantList& params)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        int value = 0;
        if (SelectInto(&dataModule().EditCommand, sql, Params(params), QStringLiteral("i"), &value))
            return value;
    } catch (const qx::db::DbError&) {
    }
    return std::nullopt;
}

QString readText(const QString& sql, const QVariantList& params)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        QString value;
        SelectInto(&dataModule().EditCommand, sql, Params(params), QStringLiteral("a"), &value);
        return value;
    } catch (const qx::db::DbError&) {
        return {};
    }
}

} // namespace

int RodzajEwidencji(int firmId, int year, const QString& letter)
{
    Q_UNUSED(letter);   // the kind of records of the activity ('D') is the only one kept
    try {
        const qx::db::StatementsMayFail mayFail;
        if (year == 0) {
            auto r = dataModule().EditConnection.Execute(
                QStringLiteral("SELECT RV_MIESIAC_AKTUALNY FROM FIRMA WHERE ID_FIRMY = ?"),
                Params(QVariantList{firmId}));
            if (r.eof())
                return 0;
            year = r.value(0).toDate().year();
        }
        return RodzajEwidencjiWRoku(dataModule().EditConnection.Physical(), firmId, year);
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

int SposobRozliczaniaPodatku(int ownerId, int year)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return SposobRozliczaniaWRoku(dataModule().EditConnection.Physical(), ownerId,
                                      year == 0 ? int(AktualnyRok) : year);
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

int ZmianaDzialalnosci(int firmId, int firstYear, int secondYear)
{
    Tex q(QStringLiteral("exec RV_CzyZmianaDzialalnosci ?, ?, ?"), QVariantList{firmId, firstYear, secondYear});
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("BylaZmiana")).AsInteger();
}

bool SaZapisyDoRoku(int firmId, int year)
{
    return readInt(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID_FIRMY = ? AND DATA_ZAPISU < ? LIMIT 1"),
                   {firmId, QDate(year + 1, 1, 1)})
        .has_value();
}

bool JestHistoriaDzialalnosci(int firmId, int year)
{
    return readInt(QStringLiteral("SELECT ID FROM RV_HISTORIA_DZIALALNOSCI WHERE IDFIRMY = ? AND Rok <= ? "
                                  "ORDER BY Rok DESC LIMIT 1"),
                   {firmId, year})
        .has_value();
}

bool JestHistoriaUdzialowca(int ownerId, int year)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return JestHistoriaUdzialowcaWRoku(dataModule().EditConnection.Physical(), ownerId, year);
    } catch (const qx::db::DbError&) {
        return false;
    }
}

int WariantKPiR(int year)
{
    if (AktualnaFirma.IdRodzaju != 1)
        return 0;
    if (year <= 2006)
        return 1;
    if (year > 2007)
        return 5;
    switch (AktualnaFirma.Ksiega2007) {
    case 1:
        return 2;
    case 0:
        return 4;
    case -1:
        return 3;
    default:
        return 0;
    }
}

bool NowyWzorKPiR(int year)
{
    const int variant = WariantKPiR(year);
    return variant == 2 || variant == 5;
}

QString OpisWzoruKPiR(int kind, int year)
{
    const int variant = WariantKPiR(year);
    QString text = variant == 2 ? QStringLiteral("NOWY") : variant == 4 ? QStringLiteral("STARY") : QString();
    text += QStringLiteral(" wzór");
    if (kind == 1)
        text += QStringLiteral(" KPiR");
    else if (kind == 2)
        text += QStringLiteral(" KPiR (obowiązuje od 15 marca 2007)");
    return text;
}

QString NumerKolumnyKPiR(int column, int year)
{
    if (!NowyWzorKPiR(year))
        return QString::number(column);
    if (column >= 13)
        return QString::number(column - 1);
    if (column == 12)
        return QStringLiteral("!12!");
    return QString::number(column);
}

QString NazwaMonitu(int formType)
{
    return QStringLiteral("Monit ") + QString::number(formType);
}

bool FormatkaMaTabele(int formType)
{
    if (RodzajKontekstu() == KontekstProgramu)
        return false;
    Tex q(QStringLiteral(" select Tabela from RV_FORMS_BROWS where Tabela is not null and ID = ")
          + QString::number(formType));
    return !q.Eof();
}

int IdZdarzeniaAutomatycznego(int postingKind, int firmId)
{
    QString column;
    switch (postingKind) {
    case 2: column = QStringLiteral("ID_ZDARZENIA_RACHUNKI"); break;
    case 3: column = QStringLiteral("ID_ZDARZENIA_AMORTYZACJA"); break;
    case 4: column = QStringLiteral("ID_ZDARZENIA_ZUS"); break;
    case 5: column = QStringLiteral("ID_ZDARZENIA_DETAL"); break;
    case 10: column = QStringLiteral("ID_ZDARZENIA_WKOSZTY"); break;
    case 11: column = QStringLiteral("ID_ZDARZENIA_WPRZYCHODY"); break;
    default: return 0;
    }
    return readInt(QStringLiteral("SELECT ") + column + QStringLiteral(" AS KOL FROM RV_DANE_FIRMY WHERE ID = ?"),
                   {firmId == 0 ? AktualnaFirma.Id : firmId})
        .value_or(0);
}

int IdZrodlaDW(int sourceType)
{
    return readInt(QStringLiteral("SELECT ID FROM RV_ZRODLO_DW WHERE Typ = ?"), {sourceType}).value_or(1);
}

int TypZrodlaDW(int sourceId)
{
    return readInt(QStringLiteral("SELECT Typ FROM RV_ZRODLO_DW WHERE ID = ?"), {sourceId}).value_or(1);
}

bool OstrzezOFirmieNadrzednej(int firmId)
{
    const auto master =
        readInt(QStringLiteral("SELECT ID_FIRMA_MASTER FROM RV_FIRMY_JEDNOOSOBOWE WHERE ID_FIRMY = ?"), {firmId});
    if (!master)
        return true;
    const QString name = readText(QStringLiteral("SELECT NAZWA FROM FIRMA WHERE ID_FIRMY = ?"), {*master});
    PokazKomunikat(QStringLiteral("Zgodnie z aktualną konfiguracją dane deklaracji VAT z tej działalności są "
                                  "umieszczane na deklaracjach z działalności\n\"")
                       + name + QStringLiteral("\"\nZmiana konfiguracji jest możliwa z kontekstu tej działalności."),
                   QStringLiteral("Uwaga!"), 48);
    return false;
}

void OdlozZapisy(const QString& ids, bool intoBook, bool bookEntries)
{
    TDataM& dm = dataModule();
    const int firm = AktualnaFirma.Id;
    QList<int> numbers;
    QStringList numeric;
    const QStringList items = ids.split(u',');
    for (const QString& item : items) {
        bool ok = false;
        const int id = item.trimmed().toInt(&ok);
        numbers << (ok ? id : 0);
        if (ok)
            numeric << QString::number(id);
    }
    // Only numbers reach the statement, written by the program itself.
    if (!numeric.isEmpty())
        dm.ExecSql(QStringLiteral("UPDATE RV_ZAPIS SET ID_FIRMY = ") + QString::number(intoBook ? firm : -firm)
                   + QStringLiteral(" WHERE ID IN (") + numeric.join(u',') + u')');

    const int type = bookEntries ? 8 : 102;
    if (!OpcjeProgramu.Monitorowany(type))
        return;
    for (int id : std::as_const(numbers)) {
        const QString number = readText(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = ?"), {id});
        DodajHistorie(dm, type, 0, id, number, firm, intoBook ? 1 : -1, QString(), nullptr);
    }
}

} // namespace qx
