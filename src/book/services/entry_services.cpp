// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/services/entry_services.h"
#include "book/services/entry_delete.h"
#include "core/data/program_procedures.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "platform/db/error.h"
#include <QStringList>
#include <stdexcept>

namespace qx::book {

using qx::db::Params;

namespace {

// The reads here give a row or a few: in one piece, not through a server
// cursor.
Params ograniczone(Params p)
{
    p.bounded = true;
    return p;
}

bool maWiersz(qx::db::Connection& c, const QString& sql, const QVariantMap& p)
{
    return !c.exec(sql, ograniczone(Params(p))).eof();
}

// The rows of one document share its key: the parent, or the entry itself
// when it has none.
int kluczDokumentu(qx::db::Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) FROM RV_ZAPIS WHERE ID = ?"),
                    ograniczone(Params(QVariantList{idZapisu})));
    const int rodzic = r.eof() ? 0 : r.value(0).toInt();
    return rodzic != 0 ? rodzic : idZapisu;
}

} // namespace

bool SprawdzDublNumeruDokumentu(qx::db::Connection& c, int tryb, int idZapisu, int idFirmy, int,
                                const QString& nrDokumentu, int idKontrahenta, const QDate& data,
                                int kierunek)
{
    // The year as a date range, so the firm's date index serves.
    const QDate od(data.year(), 1, 1);
    QVariantMap p{{QStringLiteral("firma"), idFirmy},
                  {QStringLiteral("nr"), nrDokumentu},
                  {QStringLiteral("od"), od},
                  {QStringLiteral("do"), od.addYears(1)}};
    if (tryb == 0) {
        p.insert(QStringLiteral("id"), idZapisu);
        if (kierunek == 2) {
            p.insert(QStringLiteral("kontrahent"), idKontrahenta);
            return maWiersz(c,
                            QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE ID_FIRMY = :firma AND NR_DOKUMENTU = :nr"
                                           " AND ID_KONTRAHENTA = :kontrahent AND DATA_ZAPISU >= :od"
                                           " AND DATA_ZAPISU < :do AND ID <> :id LIMIT 1"),
                            p);
        }
        return maWiersz(c,
                        QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE ID_FIRMY = :firma AND NR_DOKUMENTU = :nr"
                                       " AND DATA_ZAPISU >= :od AND DATA_ZAPISU < :do AND ID <> :id"
                                       " AND KIERUNEK = 1 LIMIT 1"),
                        p)
               || maWiersz(c,
                           QStringLiteral("SELECT 1 FROM RV_FAKTURY f JOIN RV_ZAPIS z ON z.ID = f.ID_ZAPISU"
                                          " WHERE f.NR_DOKUMENTU = :nr AND z.ID_FIRMY = :firma"
                                          " AND z.DATA_ZAPISU >= :od AND z.DATA_ZAPISU < :do LIMIT 1"),
                           p);
    }
    // A row without a parent is compared as parent 0: it is not the key's
    // VAT position, so it may be a duplicate.
    p.insert(QStringLiteral("klucz"), kluczDokumentu(c, idZapisu));
    if (kierunek == 2) {
        p.insert(QStringLiteral("kontrahent"), idKontrahenta);
        return maWiersz(c,
                        QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE ID_FIRMY_ABS = :firma AND NR_DOKUMENTU = :nr"
                                       " AND ID_KONTRAHENTA = :kontrahent AND DATA_WYSTAWIENIA_FAKTURY >= :od"
                                       " AND DATA_WYSTAWIENIA_FAKTURY < :do AND ID <> :klucz"
                                       " AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) <> :klucz LIMIT 1"),
                        p);
    }
    return maWiersz(c,
                    QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE ID_FIRMY = :firma AND NR_DOKUMENTU = :nr"
                                   " AND KIERUNEK = 1 AND DATA_ZAPISU >= :od AND DATA_ZAPISU < :do"
                                   " AND ID <> :klucz AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) <> :klucz LIMIT 1"),
                    p);
}

int WartoscPrzeniesieniaZapisu(int rodzajEwidencji, int kolumna)
{
    switch (rodzajEwidencji) {
    case 1:
        if (kolumna == 7 || kolumna == 8)
            return 1;
        if (kolumna == 10)
            return 2;
        return kolumna >= 11 && kolumna <= 14 ? 4 : 0;
    case 2:
        return kolumna == 1 ? 1 : 4;
    case 3:
        return 1;
    default:
        return 0;
    }
}

ZapytanieSQL SqlRejestrowVATDlaZapisu(int idFirmy, int rodzajEwidencji, const QString& wariantyVAT7,
                                      int rodzajDokumentu, int kolumna, int przeniesienie, int marza)
{
    if (przeniesienie == 0)
        przeniesienie = WartoscPrzeniesieniaZapisu(rodzajEwidencji, kolumna);
    ZapytanieSQL z;
    QVariantList& v = z.Parametry.positional;
    v << idFirmy << rodzajDokumentu << marza;
    QStringList miejsca;
    for (const QString& czesc : wariantyVAT7.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int wariant = czesc.trimmed().toInt(&ok);
        if (!ok)
            throw std::invalid_argument("VAT-7 variants must be a comma list of numbers");
        v << wariant;
        miejsca << QStringLiteral("?");
    }
    z.Tekst = QStringLiteral("SELECT * FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND (RODZAJ_DOKUMENTU & ?) > 0"
                             " AND COALESCE(MARZA, 0) = ? AND ")
              + (miejsca.isEmpty() ? QStringLiteral("1 = 0")
                                   : QStringLiteral("COALESCE(WARIANT_VAT7, 0) IN (") + miejsca.join(u',')
                                         + u')')
              + QStringLiteral(" AND STRUKTURA <> 1");
    // Goods and costs may go to any register of the firm; only sales ask
    // for the register's transfer bit.
    if (przeniesienie != 0 && przeniesienie < 2) {
        z.Tekst += QStringLiteral(" AND (PRZENIESIENIE_ZAPISU & ?) > 0");
        v << przeniesienie;
    }
    z.Tekst += QStringLiteral(" ORDER BY ID");
    return z;
}

QList<RejestrVAT> RejestryVATDlaZapisu(qx::db::Connection& c, int idFirmy, int rodzajEwidencji,
                                       const QString& wariantyVAT7, int rodzajDokumentu, int kolumna,
                                       int marza)
{
    const ZapytanieSQL z = SqlRejestrowVATDlaZapisu(idFirmy, rodzajEwidencji, wariantyVAT7, rodzajDokumentu,
                                                    kolumna, 0, marza);
    QList<RejestrVAT> out;
    try {
        const qx::db::StatementsMayFail mayFail;
        // A firm has a handful of registers.
        for (auto r = c.exec(z.Tekst, ograniczone(z.Parametry)); !r.eof(); r.next())
            out.append({r.value(QStringLiteral("ID")).toInt(), r.value(QStringLiteral("NAZWA")).toString()});
    } catch (const qx::db::DbError&) {
        return {};
    }
    return out;
}

int WybierzRejestrVAT(qx::db::Connection& c, int idFirmy, int rodzajEwidencji, const QString& wariantyVAT7,
                      int rodzajDokumentu, int kolumna, int marza, bool pytaj, const WyborRejestruVAT& wybierz)
{
    const QList<RejestrVAT> kandydaci =
        RejestryVATDlaZapisu(c, idFirmy, rodzajEwidencji, wariantyVAT7, rodzajDokumentu, kolumna, marza);
    if (kandydaci.size() < 2)
        return kandydaci.isEmpty() ? 0 : kandydaci.first().Id;
    return pytaj && wybierz ? wybierz(kandydaci) : 0;
}

void PobierzNumerKsiegowania(qx::db::Connection& c, int idFirmy, int idRejestru, int idSamochodu,
                             const QDate& dataKsiegowania, const QDate& dataNaliczeniaVAT,
                             const QDate& dataUzyskaniaPrzychodu, const QDate& miesiacOdliczeniaVAT,
                             int& nrKsiegi, int& nrRejestru)
{
    const QString procedura = ProceduraProgramu(QStringLiteral("RV_NrKsiegowaniaPobierz"));
    if (procedura.isEmpty())
        throw qx::EMessOut(NiedostepnaFunkcja);
    const auto data = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    auto r = c.exec(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?, ?, ?, ?, ?, ?"),
                    Params(QVariantList{idFirmy, idRejestru, idSamochodu, data(dataKsiegowania),
                                        data(dataNaliczeniaVAT), data(dataUzyskaniaPrzychodu),
                                        data(miesiacOdliczeniaVAT)}));
    if (r.eof())
        return;
    nrKsiegi = r.value(0).toInt();
    nrRejestru = r.value(1).toInt();
}

int PobierzSamochodPodzapisu(qx::db::Connection& c, int idZapisu)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT ID_SAMOCHODU FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = ?"
                                       " ORDER BY ID LIMIT 1"),
                        ograniczone(Params(QVariantList{idZapisu})));
        return r.eof() ? 0 : r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

TUslugiUsuwaniaZapisow& UslugiUsuwaniaZapisow()
{
    static TUslugiUsuwaniaZapisow u;
    return u;
}

} // namespace qx::book
