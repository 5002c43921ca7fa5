// SPDX-License-Identifier: GPL-3.0-or-later
// Templates and flags of the firm, the counters and the duplicate check.
#include "core/data/data_module.h"
#include "core/data/row_binding.h"
#include "core/numbering/numbering.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"

namespace qx {

namespace {

// Where the documents of a kind keep their numbers. Program-defined names
// only: nothing here comes from the user.
struct ZrodloNumerow {
    const char* zrodlo;
    const char* id;
    const char* firma;
    const char* numer;
    const char* data;
};

ZrodloNumerow zrodloNumerow(int rodzaj)
{
    switch (rodzaj) {
    case -1: return {"RV_LISTA_PLAC", "ID", "ID_FIRMY", "NUMER", "DATA_LISTY"};
    case -2: return {"RV_UMOWA", "ID", "ID_FIRMY", "NUMER", "DATA_UMOWY"};
    case -7: return {"RV_ZAPIS", "ID", "ID_FIRMY", "NR_DOKUMENTU", "DATA_ZAPISU"};
    // A statement invoice counts under its statement's firm and booking
    // date (a statement in the buffer, with its negative firm, does not).
    case -8:
        return {"RV_FAKTURY F JOIN RV_ZAPIS Z ON Z.ID = F.ID_ZAPISU", "F.ID", "Z.ID_FIRMY", "F.NR_DOKUMENTU",
                "Z.DATA_ZAPISU"};
    // A correction note belongs to the firm of its book entry.
    case -9:
        return {"RV_NOTY_KORYGUJACE N JOIN RV_ZAPIS Z ON Z.ID = N.ID_ZAPISU", "N.ID", "Z.ID_FIRMY", "N.NUMER",
                "N.DATA_WYSTAWIENIA"};
    // Internal documents of all sources of the firm, sales invoices too.
    default: return {"RV_DOWOD_WEWNETRZNY", "ID", "ID_FIRMY", "NUMER", "DATA"};
    }
}

} // namespace

bool PobierzSzablonNumeracji(TDataM& dm, int rodzaj, QString& szablon, int idZrodla)
{
    const QString p = PrzedrostekZrodla(rodzaj);
    QString sql;
    QVariant klucz;
    if (!p.isEmpty()) {
        sql = QStringLiteral("select ") + p + QStringLiteral("_Auto, ") + p
              + QStringLiteral("_Szablon from RV_DANE_FIRMY where ID = :id");
        klucz = AktualnaFirma.Id;
    } else {
        sql = QStringLiteral("select Auto, Szablon from RV_ZRODLO_DW where ID = :id");
        klucz = idZrodla;
    }
    bool automat = false;
    QString odczytany;
    auto ds = SelectInto(&dm.EditCommand, sql, qx::db::Params(QVariantMap{{QStringLiteral("id"), klucz}}),
                         QStringLiteral("ba"), &automat, &odczytany);
    if (!ds)
        return false;
    szablon = odczytany;
    return automat;
}

int PobierzWartoscLicznika(qx::db::Connection& polaczenie, int idFirmy, int typ, int rok, int miesiac)
{
    qx::db::Transaction t(polaczenie);
    // One statement takes the counter row's lock, creates the row on the
    // first draw and advances it: two sessions drawing the first number at
    // the same time meet on the unique key and the second one advances the
    // row the first one made.
    int wartosc = 0;
    {
        qx::db::Result r = polaczenie.exec(
        QStringLiteral("INSERT INTO RV_NUMERACJA (ROK, MIESIAC, NUMER, TYP, ID_FIRMY) VALUES (?, ?, 2, ?, ?) "
                       "ON CONFLICT (ID_FIRMY, TYP, ROK, MIESIAC) DO UPDATE SET NUMER = RV_NUMERACJA.NUMER + 1 "
                       "RETURNING NUMER - 1"),
        qx::db::Params(QVariantList{rok, miesiac, typ, idFirmy}));
        wartosc = r.value(0).toInt();
    }
    t.commit();
    return wartosc;
}

QString PobierzKolejnyNumer(TDataM& dm, int typLicznika, const QString& szablon, const QDate& dataDokumentu)
{
    const int rok = dataDokumentu.year();
    const int miesiac = szablon.contains(u'@') ? dataDokumentu.month() : 0;
    const int wartosc =
        PobierzWartoscLicznika(dm.MaxValuesConnection.Physical(), AktualnaFirma.Id, typLicznika, rok, miesiac);
    return NumerWgSzablonu(szablon, miesiac, rok, wartosc);
}

bool NumerIstnieje(TDataM& dm, int idRekordu, int rodzaj, const QString& numer, const QDate& data)
{
    const ZrodloNumerow z = zrodloNumerow(rodzaj);
    const QString id = QString::fromLatin1(z.id);
    const QString dataKol = QString::fromLatin1(z.data);
    // The year as a range, so that the date column's index serves and both
    // engines compare their own date values.
    const QString sql = QStringLiteral("SELECT ") + id + QStringLiteral(" FROM ") + QString::fromLatin1(z.zrodlo)
                        + QStringLiteral(" WHERE ") + id + QStringLiteral(" <> :id AND ")
                        + QString::fromLatin1(z.firma) + QStringLiteral(" = :firma AND ")
                        + QString::fromLatin1(z.numer) + QStringLiteral(" = :numer AND ") + dataKol
                        + QStringLiteral(" >= :od AND ") + dataKol + QStringLiteral(" < :do LIMIT 1");
    const int rok = data.year();
    // The empty number of an invalid template is a text like any other, not NULL.
    const QString tekst = numer.isNull() ? QStringLiteral("") : numer;
    qx::db::Result r = dm.MaxValuesConnection.Execute(sql, qx::db::Params(QVariantMap{
                                                               {QStringLiteral("id"), idRekordu},
                                                               {QStringLiteral("firma"), AktualnaFirma.Id},
                                                               {QStringLiteral("numer"), tekst},
                                                               {QStringLiteral("od"), QDate(rok, 1, 1)},
                                                               {QStringLiteral("do"), QDate(rok + 1, 1, 1)},
                                                           }));
    return !r.eof();
}

} // namespace qx
