// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing one option of RV_USTAWIENIA_SYSTEMOWE.
#include "core/settings/system_options.h"
#include "core/common/formatter.h"
#include "core/common/sql_literals.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/data/row_binding.h"
#include "core/data/scoped.h"
#include "core/errors/exception.h"
#include "core/session/session_records.h"
#include <QRegularExpression>

namespace qx {

namespace {

// A null QString is bound as NULL; the store keeps "" for an empty value.
QString notNull(QString text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The command's parameters are dropped after use: values such as the SMS
// credential must not linger in a shared command.
struct ClearParameters {
    TCommand& command;
    ~ClearParameters() { command.Parameters.clear(); }
};

int currentUser(int userId)
{
    return userId == 0 ? AktualnyUzytkownik.Id : userId;
}

qx::db::Params rowParams(const QString& key, const QString& value, int typeCode, int scope,
                         int ownerId, int userId)
{
    return qx::db::Params(QVariantMap{
        {QStringLiteral("NazwaOpcji"), notNull(key)},
        {QStringLiteral("Wartosc"), notNull(value)},
        {QStringLiteral("IDTypuWartosci"), typeCode},
        {QStringLiteral("IDFirmyUdzialowca"), ownerId},
        {QStringLiteral("IDUzytkownika"), userId},
        {QStringLiteral("UdzialowiecProgramFirma"), scope},
    });
}

void loadParams(TCommand& command, const qx::db::Params& params)
{
    command.Parameters.clear();
    for (auto it = params.named.cbegin(); it != params.named.cend(); ++it)
        command.AddParameter(it.key(), it.value());
}

const QString kInsert = QStringLiteral(
    "INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, "
    "IDFirmyUdzialowca, IDUzytkownika, UdzialowiecProgramFirma, OpisOpcji) "
    "VALUES (:NazwaOpcji, :Wartosc, :IDTypuWartosci, :IDFirmyUdzialowca, :IDUzytkownika, "
    ":UdzialowiecProgramFirma, NULL) "
    "ON CONFLICT (NazwaOpcji, UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika) "
    // A firm's e-declarations are one row per code (their own unique index).
    "WHERE NOT (NazwaOpcji = 'UzywajEDeklaracji' AND UdzialowiecProgramFirma = 1) ");

} // namespace

QString TekstOpcji(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid() ? DataRRRRMMDD(value.toDate()) : QString();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? DataRRRRMMDD(value.toDateTime().date())
                                            : QString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        QString text = QString::number(value.toDouble(), 'g', 15);
        text.replace(u'.', SeparatorDziesietny());
        return text;
    }
    default:
        return value.isNull() ? QString() : value.toString();
    }
}

QVariant WartoscOpcji(const QString& text, int typeCode)
{
    switch (static_cast<TypWartosci>(typeCode)) {
    case TypWartosci::Calkowita: {
        static const QRegularExpression whole(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
        bool ok = false;
        const int value = whole.match(text).hasMatch() ? text.trimmed().toInt(&ok) : 0;
        return ok ? value : 0;
    }
    case TypWartosci::Rzeczywista: {
        if (const auto number = ParsujLiczbe(text))
            return *number;
        // Exponent forms ("1e+20") as the store writes very large numbers.
        bool ok = false;
        QString dotted = text.trimmed();
        dotted.replace(SeparatorDziesietny(), u'.');
        const double value = dotted.toDouble(&ok);
        if (!ok)
            throw Exception(u'\'' + text + QStringLiteral("' nie jest poprawną liczbą"));
        return value;
    }
    case TypWartosci::Data: {
        static const QRegularExpression eightDigits(QStringLiteral(R"(^\d{8}$)"));
        QDate date;
        if (eightDigits.match(text).hasMatch())
            date = QDate(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
        if (!date.isValid())
            throw Exception(u'\'' + text + QStringLiteral("' nie jest poprawną datą"));
        return date;
    }
    case TypWartosci::Tekst:
    default:
        return text;
    }
}

QVariant PobierzOpcjeSystemowa(TDataM& dm, OpcjeSystemowe& option, const QString& key,
                               const QVariant& defaultValue, int typeCode, int scope,
                               int ownerId, int userId)
{
    option.Wartosc = TekstOpcji(defaultValue);
    int id = option.ID;
    int storedType = option.IDTypuWartosci;
    QString text;
    QString description = option.OpisOpcji;
    const auto found = SelectInto(
        &dm.EditCommand,
        QStringLiteral("SELECT ID, Wartosc, IDTypuWartosci, OpisOpcji FROM RV_USTAWIENIA_SYSTEMOWE "
                       "WHERE NazwaOpcji = :NazwaOpcji AND UdzialowiecProgramFirma = :Zakres "
                       "AND IDFirmyUdzialowca = :IDFirmyUdzialowca "
                       "AND IDUzytkownika = :IDUzytkownika ORDER BY ID"),
        qx::db::Params(QVariantMap{{QStringLiteral("NazwaOpcji"), notNull(key)},
                                   {QStringLiteral("Zakres"), scope},
                                   {QStringLiteral("IDFirmyUdzialowca"), ownerId},
                                   {QStringLiteral("IDUzytkownika"), userId}}),
        QStringLiteral("iaia"), &id, &text, &storedType, &description);
    if (found) {
        option.ID = id;
        option.Wartosc = text;
        option.OpisOpcji = description;
        option.NazwaOpcji = key;
        option.UdzialowiecProgramFirma = scope;
        option.IDFirmyUdzialowca = ownerId;
        option.IDUzytkownika = userId;
    }
    option.IDTypuWartosci = typeCode;
    option.Value = WartoscOpcji(option.Wartosc, typeCode);
    return option.Value;
}

void ZapiszOpcjeSystemowa(TDataM& dm, OpcjeSystemowe& option, const QString& key,
                          const QVariant& value, int typeCode, int scope, int ownerId,
                          int userId, bool throughQuery)
{
    option.Wartosc = TekstOpcji(value);
    const QString sql = kInsert + QStringLiteral("DO UPDATE SET Wartosc = excluded.Wartosc");
    const qx::db::Params params = rowParams(key, option.Wartosc, typeCode, scope, ownerId, userId);
    TCommand& command = throughQuery ? dm.EC : dm.EditCommand;
    ClearParameters clear{command};
    command.CommandText = sql;
    loadParams(command, params);
    if (throughQuery) {
        Tex query(command);
    } else {
        command.Execute();
    }
}

void SaveSystemOption(TDataM& dm, const QString& key, const QString& value)
{
    OpcjeSystemowe option;
    ZapiszOpcjeSystemowa(dm, option, key, value, 1, 0, 0, 0);
}

void InsertSystemOption(TDataM& dm, const QString& key, const QString& value, int typeCode,
                        int scope, int ownerId)
{
    TWaitCursor wait;
    if (!dm.BrowseConnection.Connected())
        dm.BrowseConnection.Open();
    dm.BrowseConnection.Execute(kInsert + QStringLiteral("DO NOTHING"),
                                rowParams(key, value, typeCode, scope, ownerId,
                                          AktualnyUzytkownik.Id),
                                dm.IndependentCommand.CommandTimeout);
}

bool OpcjaUzytkownikaIstnieje(TDataM& dm, const QString& key, int userId)
{
    Tex query(QStringLiteral("SELECT 1 FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = :opcja AND IDUzytkownika = :uzytkownik"),
              QVariantMap{{QStringLiteral("opcja"), key}, {QStringLiteral("uzytkownik"), currentUser(userId)}});
    return !query.Eof();
}

void UstawOpcjeUzytkownika(TDataM& dm, const QString& key, bool deleteFirst, int userId)
{
    const int user = currentUser(userId);
    if (deleteFirst) {
        Tex query(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = :opcja AND IDUzytkownika = :uzytkownik"),
                  QVariantMap{{QStringLiteral("opcja"), key}, {QStringLiteral("uzytkownik"), user}});
    }
    OpcjeSystemowe option;
    ZapiszOpcjeSystemowa(dm, option, key, 1, 1, 0, 0, user);
}

int OpcjaDrukujFPFGSP(TDataM& dm, int firmId)
{
    OpcjeSystemowe option;
    return PobierzOpcjeSystemowa(dm, option, QStringLiteral("DrukujFPFGSP"), 0, 1,
                                 static_cast<int>(ZakresOpcji::Firma), firmId, 0)
        .toInt();
}

bool CzySerwerSQL2000(TDataM&)
{
    return false;
}

bool IsMakerServer(const TDataM&)
{
    return false;
}

} // namespace qx
