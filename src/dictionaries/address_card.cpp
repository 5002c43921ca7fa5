// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/address_card.h"
#include "core/common/day_numbers.h"
#include "core/data/connection.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "dictionaries/typical_addresses.h"
#include "schema/schema.h"

namespace qx {

int TypFormatkiAdresu = WariantAdresuFirmy;
int IdWlascicielaAdresu = 0;
QString NazwaWlascicielaAdresu;
QString RodzajAdresuPracownika;

namespace {

// Days from 28 December 1800 to 1 January 1900.
constexpr qint64 PrzesuniecieDataOd = 36163;

const QStringList& KolumnyAdresu(int wariant)
{
    static const QStringList firmy = {
        QStringLiteral("ID_FIRMY"),     QStringLiteral("RV_DATA_OD"),       QStringLiteral("RV_DATA_DO"),
        QStringLiteral("DATA_OD"),      QStringLiteral("SYM_KRAJU"),        QStringLiteral("WOJEWODZTWO"),
        QStringLiteral("POWIAT"),       QStringLiteral("GMINA"),            QStringLiteral("MIEJSCOWOSC"),
        QStringLiteral("ULICA"),        QStringLiteral("NR_DOMU"),          QStringLiteral("NR_LOKALU"),
        QStringLiteral("KOD_POCZTOWY"), QStringLiteral("POCZTA"),           QStringLiteral("SKRYTKA"),
        QStringLiteral("TELEFON"),      QStringLiteral("FAKS"),             QStringLiteral("E_MAIL"),
        QStringLiteral("ID_URZEDU_SKARBOWEGO"), QStringLiteral("RV_ID_ZUS"), QStringLiteral("RV_ID_GUS"),
        QStringLiteral("RV_ZNACZNIK"),  QStringLiteral("RV_OPIS_NIETYPOWY"), QStringLiteral("RV_SUBREGON"),
        QStringLiteral("RV_NAZWALOKALNA")};
    static const QStringList dokumentacji = {
        QStringLiteral("ID_FIRMY"),     QStringLiteral("TYP_ADRESU"),  QStringLiteral("RV_DATA_OD"),
        QStringLiteral("RV_DATA_DO"),   QStringLiteral("DATA_OD"),     QStringLiteral("SYM_KRAJU"),
        QStringLiteral("WOJEWODZTWO"),  QStringLiteral("POWIAT"),      QStringLiteral("GMINA"),
        QStringLiteral("MIEJSCOWOSC"),  QStringLiteral("ULICA"),       QStringLiteral("NR_DOMU"),
        QStringLiteral("NR_LOKALU"),    QStringLiteral("KOD_POCZTOWY"), QStringLiteral("POCZTA"),
        QStringLiteral("SKRYTKA"),      QStringLiteral("TELEFON"),     QStringLiteral("FAKS"),
        QStringLiteral("E_MAIL"),       QStringLiteral("ID_URZEDU_SKARBOWEGO"), QStringLiteral("RV_ZNACZNIK")};
    static const QStringList udzialowca = {
        QStringLiteral("ID_UDZIALOWCA"), QStringLiteral("DATA_OD"),  QStringLiteral("DATA_DO"),
        QStringLiteral("SYM_KRAJU"),     QStringLiteral("WOJEWODZTWO"), QStringLiteral("POWIAT"),
        QStringLiteral("GMINA"),         QStringLiteral("MIASTO"),   QStringLiteral("ULICA"),
        QStringLiteral("SKRYTKA"),       QStringLiteral("NR_DOMU"),  QStringLiteral("NR_LOKALU"),
        QStringLiteral("KOD_POCZTOWY"),  QStringLiteral("POCZTA"),   QStringLiteral("TELEFON"),
        QStringLiteral("FAX"),           QStringLiteral("EMAIL"),    QStringLiteral("ID_URZEDU_SKARBOWEGO"),
        QStringLiteral("ID_ZUS"),        QStringLiteral("ID_GUS")};
    static const QStringList pracownika = {
        QStringLiteral("ID_PRACOWNIKA"), QStringLiteral("RV_DATA_OD"), QStringLiteral("RV_DATA_DO"),
        QStringLiteral("DATA_OD"),       QStringLiteral("SYM_KRAJU"),  QStringLiteral("WOJEWODZTWO"),
        QStringLiteral("POWIAT"),        QStringLiteral("GMINA"),      QStringLiteral("MIEJSCOWOSC"),
        QStringLiteral("ULICA"),         QStringLiteral("SKRYTKA"),    QStringLiteral("NR_DOMU"),
        QStringLiteral("NR_LOKALU"),     QStringLiteral("KOD_POCZTOWY"), QStringLiteral("POCZTA"),
        QStringLiteral("TELEFON"),       QStringLiteral("FAKS"),       QStringLiteral("E_MAIL"),
        QStringLiteral("RV_ID_URZEDU_SKARBOWEGO")};
    static const QStringList biura = {
        QStringLiteral("DATA_OD"),      QStringLiteral("DATA_DO"),    QStringLiteral("SYM_KRAJU"),
        QStringLiteral("WOJEWODZTWO"),  QStringLiteral("POWIAT"),     QStringLiteral("GMINA"),
        QStringLiteral("ULICA"),        QStringLiteral("NR_DOMU"),    QStringLiteral("NR_LOKALU"),
        QStringLiteral("KOD_POCZTOWY"), QStringLiteral("MIASTO"),     QStringLiteral("POCZTA"),
        QStringLiteral("TELEFON"),      QStringLiteral("FAX"),        QStringLiteral("EMAIL"),
        QStringLiteral("SKRYTKA")};
    static const QStringList brak;
    switch (wariant) {
    case WariantAdresuFirmy: return firmy;
    case WariantAdresuDokumentacji: return dokumentacji;
    case WariantAdresuUdzialowca: return udzialowca;
    case WariantAdresuPracownika: return pracownika;
    case WariantAdresuBiura: return biura;
    default: return brak;
    }
}

// Whether a row of the kind writes the column: ZUS and GUS only on the
// first kind of owners and on the seat and activity rows of firms, the
// EDG-1 details only on the activity row, the box only on an employee's
// correspondence row.
bool RodzajPiszeKolumne(int wariant, QChar rodzaj, const QString& kolumna)
{
    static const QStringList edg = {QStringLiteral("RV_ZNACZNIK"), QStringLiteral("RV_OPIS_NIETYPOWY"),
                                    QStringLiteral("RV_SUBREGON"), QStringLiteral("RV_NAZWALOKALNA")};
    switch (wariant) {
    case WariantAdresuFirmy:
        if (edg.contains(kolumna))
            return rodzaj == u'D';
        if (kolumna == QStringLiteral("RV_ID_ZUS") || kolumna == QStringLiteral("RV_ID_GUS"))
            return rodzaj != u'K';
        return true;
    case WariantAdresuUdzialowca:
        if (kolumna == QStringLiteral("ID_ZUS") || kolumna == QStringLiteral("ID_GUS"))
            return rodzaj == u'M';
        return true;
    case WariantAdresuPracownika:
        return kolumna != QStringLiteral("SKRYTKA") || rodzaj == u'K';
    default:
        return true;
    }
}

// The kind flags' parameter names of a variant, in insert order.
QStringList FlagiRodzajow(int wariant)
{
    switch (wariant) {
    case WariantAdresuFirmy: return {QStringLiteral("parS"), QStringLiteral("parK"), QStringLiteral("parD")};
    case WariantAdresuUdzialowca: return {QStringLiteral("parS"), QStringLiteral("parZ"), QStringLiteral("parK")};
    case WariantAdresuPracownika: return {QStringLiteral("parM"), QStringLiteral("parZ"), QStringLiteral("parK")};
    default: return {};
    }
}

bool Zaznaczona(const QVariant& flaga)
{
    return !flaga.isNull() && flaga.toInt() != 0;
}

qx::db::Result RV_WstawAdresy(qx::db::Connection& c, const QVariantList& args)
{
    if (args.size() < 4)
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("RV_WstawAdresy: za mało argumentów"));
    const int wariant = args[0].toInt();
    const QStringList& kolumny = KolumnyAdresu(wariant);
    if (kolumny.isEmpty() || args.size() != 4 + kolumny.size())
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("RV_WstawAdresy: niepoprawne argumenty"));
    const OpisTabeliAdresow opis = TabelaAdresow(wariant);
    QVariantMap wartosci;
    for (int i = 0; i < kolumny.size(); ++i)
        wartosci.insert(kolumny[i], args[4 + i]);

    // One row per ticked kind, or the one row of a variant without kinds.
    QList<QChar> rodzaje;
    if (opis.Kinds.isEmpty())
        rodzaje.append(QChar());
    else
        for (int i = 0; i < opis.Kinds.size(); ++i)
            if (Zaznaczona(args[1 + i]))
                rodzaje.append(opis.Kinds[i]);

    qx::db::Transaction t(c);
    QVariant ostatni;
    for (QChar rodzaj : rodzaje) {
        QStringList nazwy;
        QStringList miejsca;
        QVariantMap p;
        if (!rodzaj.isNull()) {
            nazwy << QStringLiteral("TYP_ADRESU");
            miejsca << QStringLiteral(":qTYP");
            p.insert(QStringLiteral("qTYP"), QString(rodzaj));
        }
        for (const QString& k : kolumny) {
            if (!rodzaj.isNull() && !RodzajPiszeKolumne(wariant, rodzaj, k))
                continue;
            nazwy << k;
            miejsca << u':' + k;
            p.insert(k, wartosci.value(k));
        }
        qx::db::Result r = c.exec(QStringLiteral("insert into ") + opis.Tabela + QStringLiteral(" (")
                                      + nazwy.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                                      + miejsca.join(QStringLiteral(", ")) + QStringLiteral(") returning ")
                                      + opis.Klucz,
                                  p);
        if (!r.eof())
            ostatni = r.value(0);
    }
    t.commit();
    if (!ostatni.isValid())
        return qx::db::Result::fromRows({opis.Klucz}, {});
    return qx::db::Result::fromRows({opis.Klucz}, {{ostatni}});
}

} // namespace

int TypObiektuWariantuAdresu(int wariant)
{
    switch (wariant) {
    case WariantAdresuUdzialowca:
    case WariantAdresuFirmy:
    case WariantAdresuPracownika:
    case WariantAdresuBiura:
        return wariant;
    case WariantAdresuDokumentacji:
        return WariantAdresuFirmy;
    default:
        return 0;
    }
}

int WariantDlaTypu(int typ, int wariantWywolujacego)
{
    return TypObiektuWariantuAdresu(wariantWywolujacego) == typ ? wariantWywolujacego : typ;
}

qint64 DataOdAdresu(const QDate& data)
{
    return DniOd1900(data) + PrzesuniecieDataOd;
}

OpisTabeliAdresow TabelaAdresow(int wariant)
{
    switch (wariant) {
    case WariantAdresuFirmy:
    case WariantAdresuDokumentacji:
        return {QStringLiteral("ADRESY_FIRMY"), QStringLiteral("ID_ADRESY_FIRMY"), QStringLiteral("ID_FIRMY"),
                QStringLiteral("RV_DATA_OD"), QStringLiteral("RV_DATA_DO"), QStringLiteral("MIEJSCOWOSC"),
                QStringLiteral("FAKS"), QStringLiteral("E_MAIL"), QStringLiteral("ID_URZEDU_SKARBOWEGO"),
                QStringLiteral("RV_ID_ZUS"), QStringLiteral("RV_ID_GUS"),
                wariant == WariantAdresuFirmy ? QStringLiteral("SKD") : QString()};
    case WariantAdresuUdzialowca:
        return {QStringLiteral("RV_ADRES_UDZIALOWCA"), QStringLiteral("ID"), QStringLiteral("ID_UDZIALOWCA"),
                QStringLiteral("DATA_OD"), QStringLiteral("DATA_DO"), QStringLiteral("MIASTO"),
                QStringLiteral("FAX"), QStringLiteral("EMAIL"), QStringLiteral("ID_URZEDU_SKARBOWEGO"),
                QStringLiteral("ID_ZUS"), QStringLiteral("ID_GUS"), QStringLiteral("MZK")};
    case WariantAdresuPracownika:
        return {QStringLiteral("ADRESY_PRACOWNIKA"), QStringLiteral("ID_ADRESY_PRAC"),
                QStringLiteral("ID_PRACOWNIKA"), QStringLiteral("RV_DATA_OD"), QStringLiteral("RV_DATA_DO"),
                QStringLiteral("MIEJSCOWOSC"), QStringLiteral("FAKS"), QStringLiteral("E_MAIL"),
                QStringLiteral("RV_ID_URZEDU_SKARBOWEGO"), QString(), QString(), QStringLiteral("MZK")};
    case WariantAdresuBiura:
        return {QStringLiteral("RV_ADRES_BIURA"), QStringLiteral("ID"), QString(), QStringLiteral("DATA_OD"),
                QStringLiteral("DATA_DO"), QStringLiteral("MIASTO"), QStringLiteral("FAX"),
                QStringLiteral("EMAIL"), QString(), QString(), QString(), QString()};
    default:
        return {};
    }
}

QStringList KolumnyWstawianiaAdresu(int wariant)
{
    return KolumnyAdresu(wariant);
}

QString PolecenieWstawieniaAdresu(int wariant)
{
    QStringList argumenty{QString::number(wariant)};
    const QStringList flagi = FlagiRodzajow(wariant);
    for (int i = 0; i < 3; ++i)
        argumenty << (flagi.isEmpty() ? QStringLiteral("1") : u':' + flagi[i]);
    for (const QString& k : KolumnyAdresu(wariant))
        argumenty << QStringLiteral(":par") + k;
    return QStringLiteral("exec RV_WstawAdresy ") + argumenty.join(QStringLiteral(", "));
}

QString PolecenieAktualizacjiAdresu(int wariant)
{
    // The documentation address is updated as any firm address: the columns
    // it does not fill are written empty.
    const int w = wariant == WariantAdresuDokumentacji ? WariantAdresuFirmy : wariant;
    const OpisTabeliAdresow opis = TabelaAdresow(w);
    QStringList przypisania;
    if (!opis.Kinds.isEmpty())
        przypisania << QStringLiteral("TYP_ADRESU = :parTYP_ADRESU");
    for (const QString& k : KolumnyAdresu(w))
        if (k != opis.Wlasciciel)
            przypisania << k + QStringLiteral(" = :par") + k;
    return QStringLiteral("update ") + opis.Tabela + QStringLiteral(" set ")
           + przypisania.join(QStringLiteral(", ")) + QStringLiteral(" where ") + opis.Klucz
           + QStringLiteral(" = :parID");
}

void registerAddressProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_WstawAdresy"), RV_WstawAdresy);
}

void registerAddressServices()
{
    auto& registry = qx::schema::StepRegistry::instance();
    registry.add({540, QStringLiteral("Adresy typowe: pełny adres, aktywność i urząd skarbowy"), {},
                  QStringLiteral(":/qx/dictionaries/sql/0540_typical_addresses.sqlite.sql"),
                  QStringLiteral(":/qx/dictionaries/sql/0540_typical_addresses.pg.sql"), {}});
    registry.add({541, QStringLiteral("Widok adresów typowych"),
                  QStringLiteral(":/qx/dictionaries/sql/0541_typical_address_view.sql"), {}, {}, {}});
    registerAddressProcedures();
    registerTypicalAddressProcedures();
}

std::optional<QString> OpisUrzedu(TConnection& c, int idUrzedu, bool zKodem)
{
    if (idUrzedu == 0)
        return std::nullopt;
    try {
        const qx::db::StatementsMayFail mayFail;
        const QVariantMap p{{QStringLiteral("id"), idUrzedu}};
        if (!zKodem) {
            qx::db::Result r = c.Execute(QStringLiteral("select NAZWA from URZEDY where ID_URZEDU = :id"), p);
            if (r.eof())
                return std::nullopt;
            return r.value(0).toString();
        }
        qx::db::Result r =
            c.Execute(QStringLiteral("select NAZWA, KOD_US from URZEDY where ID_URZEDU = :id"), p);
        if (r.eof())
            return std::nullopt;
        const QString kod = r.value(1).toString().trimmed();
        return r.value(0).toString() + QStringLiteral(" (")
               + (kod.isEmpty() ? QStringLiteral("brak kodu") : kod) + u')';
    } catch (const std::exception&) {
        // Reads swallow their errors: as not found.
        return std::nullopt;
    }
}

std::optional<QString> NazwaKraju(TConnection& c, const QString& symbol)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        qx::db::Result r = c.Execute(QStringLiteral("select NAZWA from KRAJE where SYM_KRAJU = :s"),
                                     QVariantMap{{QStringLiteral("s"), symbol.trimmed()}});
        if (r.eof())
            return std::nullopt;
        return r.value(0).toString();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<CzesciAdresu> AdresWskazany(TConnection& c, int link)
{
    if (link == 0)
        return std::nullopt;
    const bool biura = link > 0;
    const QString sql =
        biura ? QStringLiteral("select SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIASTO, ULICA, SKRYTKA, NR_DOMU, "
                               "NR_LOKALU, KOD_POCZTOWY, POCZTA, TELEFON, FAX, EMAIL from RV_ADRES_BIURA "
                               "where ID = :id")
              : QStringLiteral("select SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, ULICA, SKRYTKA, "
                               "NR_DOMU, NR_LOKALU, KOD_POCZTOWY, POCZTA, TELEFON, FAKS, E_MAIL "
                               "from ADRESY_FIRMY where ID_ADRESY_FIRMY = :id");
    try {
        const qx::db::StatementsMayFail mayFail;
        qx::db::Result r = c.Execute(sql, QVariantMap{{QStringLiteral("id"), biura ? link : -link}});
        if (r.eof())
            return std::nullopt;
        auto s = [&](int i) { return r.value(i).toString(); };
        return CzesciAdresu{s(0).trimmed(), s(1), s(2), s(3),  s(4),  s(5),  s(6),
                            s(7),           s(8), s(9), s(10), s(11), s(12), s(13)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace qx
