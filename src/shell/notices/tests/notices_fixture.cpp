// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices_fixture.h"
#include "shell/notices/book_correction.h"
#include "core/history/history.h"
#include "core/lookups/activity_procedures.h"
#include "core/session/session_records.h"
#include "framework/parameter_list.h"
#include "platform/db/error.h"

namespace qx::test {

void NoticesDbTest::SetUp()
{
    RightsDbTest::SetUp();
    addUser(2000, {1});
    login(2000);
    UslugiPowiadomien.TrybWstazki.podmien([this] { return ribbon; });
    UslugiPowiadomien.PokazPasekKomunikatu.podmien([this](const PasekKomunikatu& p) { bars << p; });
    UslugiPowiadomien.PokazCoNowego.podmien([this] { ++whatsNewShown; });
    UslugiPowiadomien.PokazWyniki.podmien([this](const QString& t, const QList<LiniaWynikow>& l) {
        resultsCaption = t;
        results << l;
    });
    UslugiPowiadomien.PokazPrzypomnienie.podmien([this](const Przypomnienie24d& p) { popups << p; });
    UslugiPowiadomien.KrokPostepu.podmien([this] { ++progressSteps; });
}

void NoticesDbTest::TearDown()
{
    UslugiPowiadomien = {};
    TListaParametrow::UsunKontekst(LicznikFormatek + 1);
    AktualnyMiesiac = {};
    RightsDbTest::TearDown();
}

void NoticesDbTest::addFirm(int id, const QString& fullName, int kind, bool vatPayer, int auto24d)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, RV_ID_RODZAJU, PLATNIK_VAT, RV_AUTO24D) "
                        "VALUES (?, ?, ?, ?, ?, ?)"),
         {id, QStringLiteral("F%1").arg(id), fullName, kind, vatPayer ? 1 : 0, auto24d});
    // The kind of records is the firm's from its first year on.
    if (kind > 0)
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, 2000, ?)"), {id, kind});
    enterFirm(id);
    AktualnaFirma.NazwaPelna = fullName;
    AktualnaFirma.IdRodzaju = kind;
    AktualnaFirma.PlatnikVAT = vatPayer;
    AktualnaFirma.Auto24D = auto24d;
}

void NoticesDbTest::addRegister(int firm, const Register& r)
{
    exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, NAZWA, id_firmy, struktura, rodzaj_dokumentu, "
                        "WARIANT_VAT7, PRZENIESIENIE_ZAPISU, TRYB_ODLICZENIA, Marza) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {r.id, r.name, firm, r.structure, r.documents, r.variant, r.transfer, r.deduction, r.margin});
}

void NoticesDbTest::addEntry(const Entry& e)
{
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, NR_ZAPISU_KSIEGI, KOLUMNA, "
                        "Kierunek, typ_vat, Bez_VAT, ID_REJESTRU_VAT, KOREKTA, ODLICZENIE_VAT, Marza) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {e.id, e.firm, e.date, e.document, e.number, e.column, e.direction, e.vatType, e.withoutVat, e.registerId,
          e.correction, e.deduction, e.margin});
}

int NoticesDbTest::registerOf(int entryId)
{
    return scalar(QStringLiteral("SELECT COALESCE(ID_REJESTRU_VAT, 0) FROM RV_ZAPIS WHERE ID = ?"), {entryId}).toInt();
}

} // namespace qx::test
