// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entries of firm 3 for the settlement tests, on each engine; the remaining
// amounts are set by the program's own procedure.
#include "book/settlement/settlement.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include <QDate>

namespace qx::test::settlement {

struct Wpis {
    int id = 0;
    int kierunek = 2;
    qlonglong wartosc = 0;     // 1/10000
    int kontrahent = 0;        // 0: none
    QString typ = QStringLiteral("K");
    QString numer;
    int nieRozliczaj = 0;
    int korekta = 0;
    int nadrzedny = 0;
    int zestawienie = 0;
    QDate wystawienie = QDate(2024, 1, 15);
    QDate platnosc;
    int kolumna = 10;
    int rejestr = 0;
};

class SettlementFixture : public ProgramDatabaseTest {
protected:
    static constexpr int Firma = 3;

    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        zapamietanaFirma_ = AktualnaFirma;
        AktualnaFirma.Id = Firma;
        AktualnaFirma.IdRodzaju = 1;
        qx::book::StanRozliczen = {};
    }
    void TearDown() override
    {
        AktualnaFirma = zapamietanaFirma_;
        ProgramDatabaseTest::TearDown();
    }

    qx::db::Result exec(const QString& sql, const QVariantMap& p = {}) { return edit().exec(sql, qx::db::Params(p)); }
    qlonglong liczba(const QString& sql, const QVariantMap& p = {})
    {
        auto r = exec(sql, p);
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    qlonglong pozostalo(int id)
    {
        return liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = :id"), {{QStringLiteral("id"), id}});
    }

    void zapis(const Wpis& w)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, WARTOSC, "
                            "ID_KONTRAHENTA, TYP_KONTRAHENTA, NIE_ROZLICZAJ, KOREKTA, IDDOKUMENTUNADRZEDNEGO, "
                            "ZEST_SPRZED, DATA_WYSTAWIENIA_FAKTURY, DATA_PLATNOSCI, KOLUMNA, ID_REJESTRU_VAT, "
                            "KONTRAHENT_NAZWA) values (:id, :firma, :data, :nr, :k, :w, :kontr, :typ, :nie, :kor, "
                            ":nad, :zest, :wyst, :plat, :kol, :rej, :nazwa)"),
             {{QStringLiteral("id"), w.id},
              {QStringLiteral("firma"), Firma},
              {QStringLiteral("data"), w.wystawienie},
              {QStringLiteral("nr"), w.numer.isEmpty() ? QStringLiteral("F/%1").arg(w.id) : w.numer},
              {QStringLiteral("k"), w.kierunek},
              {QStringLiteral("w"), w.wartosc},
              {QStringLiteral("kontr"), w.kontrahent ? QVariant(w.kontrahent) : QVariant()},
              {QStringLiteral("typ"), w.typ},
              {QStringLiteral("nie"), w.nieRozliczaj},
              {QStringLiteral("kor"), w.korekta},
              {QStringLiteral("nad"), w.nadrzedny ? QVariant(w.nadrzedny) : QVariant()},
              {QStringLiteral("zest"), w.zestawienie},
              {QStringLiteral("wyst"), w.wystawienie},
              {QStringLiteral("plat"), w.platnosc.isValid() ? QVariant(w.platnosc) : QVariant()},
              {QStringLiteral("kol"), w.kolumna},
              {QStringLiteral("rej"), w.rejestr},
              {QStringLiteral("nazwa"), QStringLiteral("Kontrahent %1").arg(w.kontrahent)}});
        qx::book::AktualizujPozostalo(edit(), w.id);
    }

    void dokument(int id, int typ, qlonglong kwota)
    {
        exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, ID_TYPU, KWOTA, "
                            "NUMER, DATA) values (:id, :f, :t, :k, :n, :d)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("f"), Firma},
              {QStringLiteral("t"), typ},
              {QStringLiteral("k"), kwota},
              {QStringLiteral("n"), QStringLiteral("DF/%1").arg(id)},
              {QStringLiteral("d"), QDate(2024, 2, 1)}});
    }
    void rozrachunek(int id, int dok, int zapisId, qlonglong kwota, int mp90 = 0, int automatyczny = 0)
    {
        exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90, "
                            "AUTO) values (:id, :f, :d, :z, :k, :m, :a)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("f"), Firma},
              {QStringLiteral("d"), dok},
              {QStringLiteral("z"), zapisId},
              {QStringLiteral("k"), kwota},
              {QStringLiteral("m"), mp90},
              {QStringLiteral("a"), automatyczny}});
    }

private:
    TAktualnaFirma zapamietanaFirma_;
};

} // namespace qx::test::settlement
