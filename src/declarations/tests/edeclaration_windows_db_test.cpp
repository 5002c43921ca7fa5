// SPDX-License-Identifier: GPL-3.0-or-later
// What the e-declaration windows read and write, on each engine: the
// e-documents store and its import, the e-declarations list's view and
// filter conditions, a declaration's delete with what it takes along, the
// e-documents going with the records they belong to, and the declaration
// details (the transformation, the view's pivot).
#include "book/services/entry_delete.h"
#include "core/errors/exception.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "declarations/declaration_details.h"
#include "declarations/edeclaration_list.h"
#include "declarations/edocuments.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_steps.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "platform/db/connection.h"
#include "declaration_records.h"
#include "rights_fixture.h"
#include "support/child_kill.h"
#include <QFile>
#include <QTemporaryDir>

namespace qx::test {
namespace edeclaration_windows_db_test {
namespace {

using namespace qx::declarations;

class EDeclarationWindowsData : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWAWZORCA, CZYEDEKLARACJA) VALUES "
                            "(60, 3, 'VAT-7(14)', 'TEST-SZCZEGOLY-VAT', 1), (61, 1, 'PIT-5', 'TEST-PAPIER', 0), "
                            "(62, 41, 'ZAP-3', 'TEST-ZAP', 1)"));
        exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA, NAZWISKO, IMIE) VALUES (77, 'jkow', 'Kowalski', "
                            "'Jan')"));
        AktualnyUzytkownik.Id = 77;
        AktualnaFirma.Id = 5;
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
    }
    void TearDown() override
    {
        AktualnaFirma.Id = 0;
        UserIni.SetFileName(QString());
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void deklaracja(int id, int wzorzec, int udzialowiecFirma, int holder, int kod = 901)
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, "
                            "DATA_DO, NAZWA, PODATNIK, WLASCIWA, STATUS_KOD, STATUS, SERWER_ED, ID_PODPISUJACEGO, "
                            "E_DEKLARACJA) VALUES (?, ?, ?, ?, '2014-03-01', '2014-03-31', 'opis', 'Firma A', 1, ?, "
                            "'Gotowa', 'T', 77, '<D/>')"),
             {id, wzorzec, holder, udzialowiecFirma, kod});
    }
    QString plik(const QByteArray& tresc, const QString& nazwa = QStringLiteral("wydruk.pdf"))
    {
        const QString p = folder.filePath(nazwa);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return p;
    }
    int ile(const QString& sql, const QVariantList& p = {}) { return scalar(sql, p).toInt(); }
    QTemporaryDir folder;
};

struct Kontekst {
    int typ;
    int rodzaj;
    const char* tabela;
    const char* klucz;
    int oczekiwany;
};

TEST_P(EDeclarationWindowsData, ContextOfEDocumentsComesFromTheRegistry)
{
    const Kontekst przypadki[] = {{31, 255, "RV_srodek_trwaly", "id", 17},
                                  {98, 255, "RV_Deklaracja", "id", 1},
                                  {98, -1, "RV_Deklaracja", "id", 1},
                                  {89, 255, "RV_D_PRZEGLADARKA", "id", -1},
                                  {102, 3, "rv_zapis", "id", 3}};
    for (const Kontekst& k : przypadki) {
        const auto wynik = PobierzKontekstEDokumentow(k.typ, k.rodzaj, false);
        ASSERT_TRUE(wynik.has_value()) << k.typ;
        EXPECT_EQ(wynik->Tabela, QLatin1String(k.tabela)) << k.typ;
        EXPECT_EQ(wynik->KolumnaID, QLatin1String(k.klucz)) << k.typ;
        EXPECT_EQ(wynik->Rodzaj, k.oczekiwany) << k.typ;
    }
    EXPECT_FALSE(PobierzKontekstEDokumentow(399, 255, false).has_value());
}

TEST_P(EDeclarationWindowsData, ImportedPrintoutIsStoredByteForByteWithoutItsFolder)
{
    deklaracja(5, 60, 1, 5);
    const QByteArray tresc("%PDF\0\x01\xff koniec", 15);
    const QString p = plik(tresc);
    const int id = ImportujPlikDoEDokumentow(98, 5, p, -1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAZWA_PLIKU FROM RV_EDOKUMENT WHERE ID = ?"), {id}).toString(),
              QStringLiteral("wydruk.pdf"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT OPIS FROM RV_EDOKUMENT WHERE ID = ?"), {id}).toString(),
              QStringLiteral("Import z ") + p);
    EXPECT_EQ(ile(QStringLiteral("SELECT RODZAJ_OBIEKTU FROM RV_EDOKUMENT WHERE ID = ?"), {id}), 1);
    EXPECT_EQ(TrescEDokumentu(c(), id), tresc);
    const auto lista = EDokumentyObiektu(c(), *PobierzKontekstEDokumentow(98, 255, false), 5);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].Uzytkownik, QStringLiteral("jkow"));
    EXPECT_EQ(lista[0].Rozmiar, 15);
    EXPECT_EQ(lista[0].Dodano.size(), 19);
    // Another record of the same table sees none of them.
    EXPECT_TRUE(EDokumentyObiektu(c(), *PobierzKontekstEDokumentow(98, 255, false), 6).isEmpty());
}

TEST_P(EDeclarationWindowsData, OversizedFileStoresNothing)
{
    UserIni.WriteInteger(QStringLiteral("EDokumenty"), QStringLiteral("MaksymalnyRozmiarMB"), 1);
    const QString duzy = plik(QByteArray(1024 * 1024 + 1, 'x'), QStringLiteral("skan.tif"));
    try {
        ImportujPlikDoEDokumentow(98, 5, duzy, -1);
        ADD_FAILURE() << "an oversized file was taken";
    } catch (const qx::Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("jest większy niż 1 MB"))) << e.message().toStdString();
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_EDOKUMENT")), 0);
    EXPECT_GT(ImportujPlikDoEDokumentow(98, 5, plik(QByteArray(1024 * 1024, 'x'), QStringLiteral("ok.tif")), -1), 0);
}

// An empty file is an empty e-document on each engine, not a refused NULL.
TEST_P(EDeclarationWindowsData, AnEmptyFileIsStoredEmpty)
{
    deklaracja(5, 60, 1, 5);
    const int id = ImportujPlikDoEDokumentow(98, 5, plik(QByteArray(), QStringLiteral("pusty.txt")), -1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT ROZMIAR FROM RV_EDOKUMENT WHERE ID = ?"), {id}), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_EDOKUMENT WHERE ID = ? AND TRESC IS NOT NULL"), {id}), 1);
    const QByteArray tresc = TrescEDokumentu(c(), id);
    EXPECT_TRUE(tresc.isEmpty());
}

// The current row of a list, as the record operations see it.
struct BiezacyWiersz final : ListaRekordow {
    explicit BiezacyWiersz(qint64 id) : id_(id) {}
    int Tag() const override { return 1; }
    std::optional<qint64> BiezacyId() override { return id_; }
    QList<qint64> Zaznaczone() const override { return {}; }
    void OdznaczWszystko() override {}
    void OdswiezNaId(qint64) override {}
    void Odswiez() override {}
    void WierszNizej() override {}
    void WierszWyzej() override {}
    qint64 id_;
};

// The e-documents go with their record, in its delete: an asset's, an
// equipment item's and a register entry's through the record operations,
// a book entry's through the book's delete, a firm's with the firm's data.
// Those of records that stay, of shared cards and of declarations stay.
TEST_P(EDeclarationWindowsData, EDocumentsGoWithTheirRecords)
{
    addUser(1000001, {1});
    login(1000001);
    AktualnyUzytkownik.OperacjeBezposrednie = true;
    enterFirm(5);
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (5, 'Firma 5'), (9, 'Firma 9')"));
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (1, 5, 'Koparka'), (2, 5, 'Dźwig')"));
    exec(QStringLiteral("INSERT INTO RV_WYPOSAZENIE (ID, ID_FIRMY, NAZWA) VALUES (1, 5, 'Biurko')"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU) VALUES (10, 5, 'FZ/10'), (11, 5, 'FV/11'), "
                        "(12, 5, 'FZ/12'), (20, 9, 'FZ/20')"));
    deklaracja(3, 60, 1, 5);
    struct EDokument {
        int typ, obiekt, firma;
        const char* opis;
    };
    const EDokument dokumenty[] = {
        {31, 1, 5, "asset deleted"},    {31, 2, 5, "asset of the firm"},   {59, 1, 5, "equipment deleted"},
        {8, 10, 5, "book entry deleted"}, {102, 11, 5, "register entry deleted"}, {8, 12, 5, "entry of the firm"},
        {8, 20, 9, "another firm's entry"}, {3, 5, 9, "the firm's card"},   {3, 9, 5, "another firm's card"},
        {98, 3, 5, "a declaration"},    {4, 4, 5, "a contractor's card"}};
    QHash<QString, int> id;
    for (const EDokument& d : dokumenty) {
        AktualnaFirma.Id = d.firma;
        id[QString::fromLatin1(d.opis)] =
            DodajEDokument(c(), *PobierzKontekstEDokumentow(d.typ, -1, false), d.obiekt, plik("x"), QString());
    }
    AktualnaFirma.Id = 5;
    const auto zostaly = [&] {
        QStringList l;
        for (const EDokument& d : dokumenty)
            if (ile(QStringLiteral("SELECT COUNT(*) FROM RV_EDOKUMENT WHERE ID = ?"), {id[QString::fromLatin1(d.opis)]}))
                l << QString::fromLatin1(d.opis);
        return l;
    };
    RecordingPresenter tak({IDYES, IDYES, IDYES});
    for (const auto& [typ, obiekt] : {std::pair{31, 1}, {59, 1}, {102, 11}}) {
        BiezacyWiersz l(obiekt);
        EXPECT_TRUE(DeleteRecord(*dm, typ, &l, &dm->EditCommand)) << typ;
    }
    book::UslugiUsuwaniaZapisow().UsunZapisy.wywolaj(c(), 5, {10});
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID IN (10, 11)")), 0);
    EXPECT_EQ(zostaly(), (QStringList{"asset of the firm", "entry of the firm", "another firm's entry", "the firm's card",
                                      "another firm's card", "a declaration", "a contractor's card"}));
    c().exec(QStringLiteral("exec RV_UsunFirme ?"), qx::db::Params(QVariantList{5}));
    EXPECT_EQ(zostaly(),
              (QStringList{"another firm's entry", "another firm's card", "a declaration", "a contractor's card"}));
}

TEST_P(EDeclarationWindowsData, ListViewPlacesItsColumnsAndOnlyEDeclarations)
{
    deklaracja(1, 60, 1, 5);
    deklaracja(2, 61, 1, 5);
    exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ) VALUES (1, 'I'), (1, 'W'), (1, 'W'), "
                        "(1, 'E'), (1, 'V'), (1, 'V'), (1, 'V'), (2, 'E')"));
    auto r = c().exec(ZrodloListyEDeklaracji());
    const QStringList nazwy = KolumnyListyEDeklaracji();
    ASSERT_EQ(nazwy.size(), 36);
    const std::pair<int, const char*> pozycje[] = {{1, "Podatnik"}, {2, "Miesiac_rok"}, {3, "Data_do"},
                                                   {4, "Wzorzec"},  {5, "NAZWA"},       {8, "Status"},
                                                   {13, "Serwer_ED"}, {15, "dataWyslania"},
                                                   {33, "LoginPodpisujacego"}, {35, "Podpisujacy"}};
    for (const auto& [p, n] : pozycje)
        EXPECT_EQ(nazwy[p], QLatin1String(n));
    EXPECT_FALSE(nazwy.contains(QStringLiteral("E_DEKLARACJA"), Qt::CaseInsensitive));
    EXPECT_FALSE(nazwy.contains(QStringLiteral("UPO"), Qt::CaseInsensitive));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("VAT-7(14)"));
    EXPECT_EQ((QList<int>{r.value(9).toInt(), r.value(10).toInt(), r.value(11).toInt(), r.value(12).toInt()}),
              (QList<int>{1, 2, 1, 3}));
    EXPECT_EQ(r.value(33).toString(), QStringLiteral("jkow"));
    EXPECT_EQ(r.value(35).toString(), QStringLiteral("Kowalski Jan"));
    r.next();
    EXPECT_TRUE(r.eof()) << "a paper template's declaration is listed";
    // Unsigned: no signer, neither login nor name.
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET ID_PODPISUJACEGO = NULL WHERE ID = 1"));
    auto bez = c().exec(ZrodloListyEDeklaracji());
    ASSERT_FALSE(bez.eof());
    EXPECT_TRUE(bez.value(33).isNull());
    EXPECT_EQ(bez.value(35).toString(), QString());
}

class Wartosci final : public TFilterValueSink {
public:
    void DodajWartosc(int, const QString& caption, int code) override { lista.append({caption, code}); }
    QList<std::pair<QString, int>> lista;
};

int policz(const QList<std::pair<QString, int>>& lista, const QString& nazwa)
{
    return int(std::count_if(lista.begin(), lista.end(), [&](const auto& w) { return w.first == nazwa; }));
}

TEST_P(EDeclarationWindowsData, OwnersOrFirmsAndTheTypeCondition)
{
    deklaracja(1, 60, 1, 5);
    deklaracja(2, 60, -1, 8);
    deklaracja(3, 62, -1, 8);
    TFilterHost okno;
    const auto idZWarunkiem = [&](TFilterComponent& k, int wartosc) {
        SQLInfo w;
        k.WarunekSQL(nullptr, wartosc, w);
        QList<int> id;
        for (auto r = c().exec(QStringLiteral("SELECT id FROM RV_V_ZESTAWIENIE_EDEKLARACJI WHERE ") + w.Where
                                   + QStringLiteral(" ORDER BY id"),
                               qx::db::Params(w.Parametry));
             !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    };
    auto& uf = okno.DodajKomponent<TFCDUdzialowiecFirma>();
    EXPECT_EQ(idZWarunkiem(uf, 0), (QList<int>{2, 3}));
    EXPECT_EQ(idZWarunkiem(uf, 1), (QList<int>{1}));
    auto& typ = okno.DodajKomponent<TFCDETypEDeklaracji>();
    EXPECT_EQ(idZWarunkiem(typ, 41), (QList<int>{3}));
    auto& udz = okno.DodajKomponent<TFCDUdzialowcy>();
    EXPECT_EQ(idZWarunkiem(udz, 8), (QList<int>{2, 3}));
    EXPECT_EQ(idZWarunkiem(udz, 5), (QList<int>{}));

    Wartosci dialog;
    typ.WypelnijWartosciFiltru(0, dialog);
    TFilterNode* grupa = okno.DrzewoFiltrow.Wszystkie();
    typ.DodajWezlyWartosci(okno, grupa, 0);
    QList<std::pair<QString, int>> drzewo;
    for (const auto& w : grupa->Children())
        drzewo.append({w->Text, w->Data()->Wartosc});
    for (const auto* lista : {&dialog.lista, &drzewo}) {
        EXPECT_EQ(lista->size(), 16);
        EXPECT_EQ(policz(*lista, QStringLiteral("ZAP-3")), 1);
        EXPECT_EQ(policz(*lista, QStringLiteral("NIP-3 (Firmy)")), 1);
    }
    EXPECT_EQ(drzewo.first(), (std::pair<QString, int>{QStringLiteral("VAT-UE"), 10}));
    EXPECT_EQ(dialog.lista.first(), (std::pair<QString, int>{QStringLiteral("VAT-7(K)"), 3}));
    Wartosci uw;
    uf.WypelnijWartosciFiltru(0, uw);
    EXPECT_EQ(uw.lista, (QList<std::pair<QString, int>>{{QStringLiteral("Udziałowcy"), 0}, {QStringLiteral("Firmy"), 1}}));
}

TEST_P(EDeclarationWindowsData, DeletedDeclarationTakesItsRecordsAndARolledBackOneKeepsThem)
{
    deklaracja(1, 60, 1, 5);
    deklaracja(2, 60, 1, 5);
    for (int id : {1, 2})
        dodajRekordyDeklaracji(c(), id, plik("x"));
    const auto pozostale = [&](int id) { return pozostaleRekordyDeklaracji(c(), id); };
    ASSERT_TRUE(JestPracaPrzedUsunieciem(98));
    {
        qx::db::Transaction t(c());
        WykonajPrzedUsunieciem(98, c(), {1});
        c().exec(QStringLiteral("DELETE FROM RV_Deklaracja WHERE id = 1"));
        // Undone, as a delete that dies on its way never commits.
        t.rollback();
    }
    EXPECT_EQ(pozostale(1), 5);
    {
        qx::db::Transaction t(c());
        WykonajPrzedUsunieciem(98, c(), {1});
        c().exec(QStringLiteral("DELETE FROM RV_Deklaracja WHERE id = 1"));
        t.commit();
    }
    EXPECT_EQ(pozostale(1), 0);
    EXPECT_EQ(pozostale(2), 5);
}

// A delete killed before its commit, in a program of its own: the
// declaration keeps its field values, messages, details rows and
// e-documents.
TEST_P(EDeclarationWindowsData, AKilledDeleteLeavesEverything)
{
    deklaracja(1, 60, 1, 5);
    dodajRekordyDeklaracji(c(), 1, plik("x"));
    ASSERT_EQ(zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_DECLARATIONS_DELETE_CHILD), QStringLiteral("1")),
              "");
    // SQLite's file was closed and opened again: the test's own session reads it.
    EXPECT_EQ(pozostaleRekordyDeklaracji(db().connection(qx::db::LogicalConnection::Edit), 1), 5);
}

// The program's own advance template, ZPIT-5, with the mapping its
// registration gives.
TEST_P(EDeclarationWindowsData, DetailsPivotTheFieldsExactly)
{
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWAWZORCA, CZYEDEKLARACJA) VALUES "
                        "(101, 1, 'ZPIT-5 (1)', 'ZPIT-5', 0)"));
    deklaracja(1, 101, -1, 5);
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (1, 'Podatek', "
                        "'1234567890123,4567'), (1, 'KwotaDoZaplaty', '0,1'), (1, 'Podstawa', 'abc'), "
                        "(1, 'Dochod', '30 236,50'), (1, 'K99', '5')"));
    c().exec(QStringLiteral("exec RV_D_Transformuj ?"), qx::db::Params(QVariantList{1}));
    auto r = c().exec(QStringLiteral("SELECT PodatekNalezny, DoZaplaty, PodstawaOpodatkowania, Dochod, nazwa FROM "
                                     "RV_D_PRZEGLADARKA WHERE ID = 1"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toLongLong(), 12345678901234567LL);
    EXPECT_EQ(r.value(1).toLongLong(), 1000);
    EXPECT_TRUE(r.value(2).isNull());
    EXPECT_EQ(r.value(3).toLongLong(), 302365000);
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("opis"));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_D_SZCZEGOLY WHERE IDDeklaracji = 1")), 3);
    // Each kind's select list reads from the view.
    for (int rodzaj : {1, 3, 4, 22}) {
        const TRodzajSzczegolow* k = RodzajSzczegolow(rodzaj);
        ASSERT_NE(k, nullptr);
        EXPECT_NO_THROW(c().exec(QStringLiteral("SELECT ") + k->Wybor.join(u',')
                                 + QStringLiteral(" FROM RV_D_PRZEGLADARKA")));
    }
}

TEST_P(EDeclarationWindowsData, TransformationRunsOncePerOwnerAndAFailureLeavesNoMark)
{
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWAWZORCA, CZYEDEKLARACJA) VALUES "
                        "(109, 9, 'ZPIT-5L (1)', 'ZPIT-5L', 0)"));
    deklaracja(1, 109, -1, 5);
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (1, "
                        "'KwotaDoZaplaty', '7')"));
    const QString znacznik = QStringLiteral(
        "SELECT COUNT(*) FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'TransformacjaDeklaracji' AND "
        "IDFirmyUdzialowca = ? AND UdzialowiecProgramFirma = ? AND Wartosc = '1'");
    exec(QStringLiteral("ALTER TABLE RV_D_SZCZEGOLY RENAME TO RV_D_SZCZEGOLY_X"));
    EXPECT_ANY_THROW(TransformujDeklaracjeWlasciciela(c(), false, 5));
    exec(QStringLiteral("ALTER TABLE RV_D_SZCZEGOLY_X RENAME TO RV_D_SZCZEGOLY"));
    EXPECT_EQ(ile(znacznik, {5, -1}), 0);
    EXPECT_TRUE(TransformujDeklaracjeWlasciciela(c(), false, 5));
    EXPECT_EQ(ile(znacznik, {5, -1}), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT Kwota FROM RV_D_SZCZEGOLY WHERE IDDeklaracji = 1")), 70000);
    exec(QStringLiteral("DELETE FROM RV_D_SZCZEGOLY"));
    EXPECT_FALSE(TransformujDeklaracjeWlasciciela(c(), false, 5));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM RV_D_SZCZEGOLY")), 0);
    // The firm of the same number is marked on its own.
    EXPECT_TRUE(TransformujDeklaracjeWlasciciela(c(), true, 5));
    EXPECT_EQ(ile(znacznik, {5, 1}), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationWindowsData, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace edeclaration_windows_db_test
} // namespace qx::test
