// SPDX-License-Identifier: GPL-3.0-or-later
#include "art24d_fixture.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"

namespace qx::test::art24d {

Currency zl(const char* tekst)
{
    return *Currency::parse(QString::fromLatin1(tekst));
}

namespace {
qlonglong surowa(const char* tekst)
{
    return zl(tekst).raw();
}
} // namespace

void Art24dDbTest::SetUp()
{
    RightsDbTest::SetUp();
    addUser(1, {1});
    login(1);
    firma(1);
}

void Art24dDbTest::TearDown()
{
    AktualnaFirma = {};
    RightsDbTest::TearDown();
}

void Art24dDbTest::firma(int id, int auto24d, const QString& start)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU, RV_AUTO24D) VALUES (?, ?, 1, ?)"),
         {id, QStringLiteral("F%1").arg(id), auto24d});
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, 2000, 1)"),
         {nowyId(), id});
    if (!start.isEmpty())
        exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, "
                            "IDFirmyUdzialowca, IDUzytkownika, UdzialowiecProgramFirma) VALUES "
                            "('Miesiac24dPDOF', ?, 1, ?, 0, 1)"),
             {start, id});
    enterFirm(id);
    AktualnaFirma.IdRodzaju = 1;
    AktualnaFirma.Auto24D = auto24d;
}

void Art24dDbTest::koszt(const Koszt& k, int firma)
{
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                        "KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1, KWOTA_ZAPISU, POZOSTALO) VALUES (?, ?, ?, ?, ?, 2, 10, ?, ?, ?, ?)"),
         {k.id, firma, k.data, k.platnosc, QStringLiteral("FV/%1").arg(k.id), surowa(k.wartosc), surowa(k.kolumna10),
          surowa(k.kolumna10), surowa(k.wartosc)});
}

void Art24dDbTest::zaplata(int idZapisu, const QDate& data, const char* kwota, int mp90)
{
    const int dokument = nowyId();
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, ID_TYPU, "
                        "KWOTA) VALUES (?, ?, ?, ?, 1, ?)"),
         {dokument, AktualnaFirma.Id, QStringLiteral("WB/%1").arg(dokument), data, surowa(kwota)});
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                        "VALUES (?, ?, ?, ?, ?, ?)"),
         {nowyId(), AktualnaFirma.Id, dokument, idZapisu, surowa(kwota), mp90});
}

int Art24dDbTest::korekta(int typZrodla, const QDate& data, const QList<QPair<int, const char*>>& pozycje,
                          bool zaksiegowany, int firma)
{
    const int dokument = nowyId();
    qlonglong suma = 0;
    for (const auto& p : pozycje)
        suma += surowa(p.second);
    exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, ZAKSIEGOWANY) "
                        "SELECT ?, ?, ?, ?, ID, ?, ? FROM RV_ZRODLO_DW WHERE Typ = ?"),
         {dokument, firma, QStringLiteral("KK/%1").arg(dokument), data, suma, zaksiegowany ? 1 : 0, typZrodla});
    for (const auto& p : pozycje)
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {nowyId(), dokument, QStringLiteral("dok: FV/%1").arg(p.first), surowa(p.second), p.first});
    return dokument;
}

QList<QPair<int, Currency>> Art24dDbTest::doWyksiegowania(const QDate& dzien, int firma)
{
    QList<QPair<int, Currency>> wynik;
    auto r = edit().exec(QStringLiteral("exec RV_CzySaZapisyDoWyksiegowania ?, ?, 2"),
                         qx::db::Params(QVariantList{firma, dzien}));
    for (; !r.eof(); r.next())
        wynik << qMakePair(r.value(QStringLiteral("ID_ZAPISU")).toInt(),
                           Currency::fromRaw(r.value(QStringLiteral("KorektaBiezaca")).toLongLong()));
    return wynik;
}

} // namespace qx::test::art24d
