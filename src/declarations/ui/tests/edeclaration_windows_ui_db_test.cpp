// SPDX-License-Identifier: GPL-3.0-or-later
// The e-declaration windows on each engine: the e-documents of a record,
// the e-declarations list (its buttons by rows, rights and the module
// switch, the receipt, the delete warning, the year), the details lists and
// the gateway check against the stand-in gateway, and the framework prompt.
// Pictures are written when QX_SCREENSHOT_DIR names a folder.
#include "app/registration_windows.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "declarations/declaration_details.h"
#include "declarations/templates.h"
#include "declarations_ui/details_list.h"
#include "declarations_ui/edeclarations_list.h"
#include "declarations_ui/edocuments_window.h"
#include "declarations_ui/gateway_check.h"
#include "framework/dialogs/information.h"
#include "framework/dialogs/informacja.h"
#include "framework/forms/form_services.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "reports/wybierz_wydruk.h"
#include "rights_fixture.h"
#include "shell/menu/menu_commands.h"
#include "window_picture.h"
#include "stand_in_gateway.h"
#include "support/when_modal.h"
#include "test_certificates.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace edeclaration_windows_ui_db_test {
namespace {

using namespace qx::declarations_ui;

class EDeclarationWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        qx::registerProgramWindows();
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        zapamietane = OpcjeProgramu;
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWAWZORCA, CZYEDEKLARACJA) VALUES "
                            "(60, 3, 'VAT-7(14)', 'TEST-OKNA-VAT', 1), (48, 1, 'PIT-5', 'TEST-OKNA-48', 0), "
                            "(49, 1, 'PIT-5(2)', 'TEST-OKNA-49', 0)"));
        addUser(2000, {5});
        login(2000);
    }
    void TearDown() override
    {
        OpcjeProgramu = zapamietane;
        UserIni.SetFileName(QString());
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void prawa(std::initializer_list<const char*> kody)
    {
        for (const char* k : kody)
            grant(5, QLatin1String(k), 1);
    }
    void deklaracja(int id, int kod, const char* upo = "", int wzorzec = 60, const char* okres = "2014-03-01")
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, "
                            "NAZWA, PODATNIK, WLASCIWA, STATUS_KOD, STATUS, UPO) VALUES (?, ?, 5, 1, ?, 'opis', "
                            "'Firma A', 1, ?, 'stan', ?)"),
             {id, wzorzec, QLatin1String(okres), kod, QLatin1String(upo)});
    }
    void pokaz(QWidget& okno)
    {
        okno.resize(1100, 600);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        QApplication::processEvents();
    }
    TOpcjeProgramu zapamietane;
    QTemporaryDir folder;
};

TEST_P(EDeclarationWindows, EDocumentsWindowAddsOpensACopyAndDeletesAfterTheQuestion)
{
    ASSERT_TRUE(bool(UslugiFormatek.PokazEDokumentyObiektu));
    const QString zrodlo = folder.filePath(QStringLiteral("skan.jpg"));
    {
        QFile f(zrodlo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("JPEG\0dane", 9);
    }
    TUslugiEDokumentow zapamietaneUslugi = UslugiEDokumentow();
    QStringList otwarte;
    UslugiEDokumentow().WybierzPlik = [&](QWidget*) { return zrodlo; };
    UslugiEDokumentow().OtworzPlik = [&](const QString& p) {
        otwarte << p;
        return true;
    };
    const auto k = declarations::PobierzKontekstEDokumentow(31, 255, false);
    ASSERT_TRUE(k);
    {
        TFEDokumenty okno(nullptr, c(), *k, 7);
        EXPECT_FALSE(okno.BOtworz->isEnabled());
        okno.BDodajClick();
        ASSERT_EQ(okno.Lista->topLevelItemCount(), 1);
        EXPECT_EQ(okno.Lista->topLevelItem(0)->text(0), QStringLiteral("skan.jpg"));
        okno.BOtworzClick();
        ASSERT_EQ(otwarte.size(), 1);
        EXPECT_NE(QFileInfo(otwarte[0]).absolutePath(), QFileInfo(zrodlo).absolutePath());
        QFile kopia(otwarte[0]);
        ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
        EXPECT_EQ(kopia.readAll(), QByteArray("JPEG\0dane", 9));
        zdjecie(okno, "edocuments");
        RecordingPresenter nie({IDNO});
        okno.BUsunClick();
        EXPECT_EQ(okno.Lista->topLevelItemCount(), 1);
        RecordingPresenter tak({IDYES});
        okno.BUsunClick();
        EXPECT_EQ(okno.Lista->topLevelItemCount(), 0);
    }
    EXPECT_FALSE(QFile::exists(otwarte[0])) << "the private copy outlives its window";
    UslugiEDokumentow() = zapamietaneUslugi;
    // A type the registry does not hold says so and opens nothing.
    RecordingPresenter r;
    UslugiFormatek.PokazEDokumentyObiektu.wywolaj(399, 1, 255);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Brak browsera ID = ")));
}

TEST_P(EDeclarationWindows, EmptyListDisablesSigningAndSendingAndKeepsPrinting)
{
    TFEDeklaracjaB okno;
    pokaz(okno);
    ASSERT_TRUE(okno.DBGrid->Model());
    EXPECT_EQ(okno.DBGrid->Model()->rowCount(), 0);
    EXPECT_FALSE(okno.BPodpiszDeklaracje->isEnabled());
    EXPECT_FALSE(okno.BWyslijMozliwe->isEnabled());
    EXPECT_TRUE(okno.BDrukuj->isEnabled());
    EXPECT_EQ(okno.seRokFiltracji->minimum(), 2008);
    EXPECT_EQ(okno.seRokFiltracji->maximum(), 3000);
    for (QWidget* w : std::initializer_list<QWidget*>{okno.BInsert, okno.BUpdate, okno.BDel, okno.BSelect})
        EXPECT_FALSE(w->isVisible());
}

TEST_P(EDeclarationWindows, ReceiptPrintOfADeclarationWithoutStatus200SaysThereIsNone)
{
    prawa({"RV.Admin.Edekl.Druk", "RV.Admin.Edekl.Druk.UPO"});
    deklaracja(1, 0);
    TFEDeklaracjaB okno;
    pokaz(okno);
    int wpisow = 0;
    gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* wybor) {
        wpisow = wybor->Drzewo()->topLevelItemCount();
        wybor->Drzewo()->setCurrentItem(wybor->Drzewo()->topLevelItem(1));
        wybor->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    RecordingPresenter r;
    okno.BDrukuj->click();
    EXPECT_EQ(wpisow, 2);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Brak Urzędowego Potwierdzenia Odbioru dla tej deklaracji"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Informacja"));
}

TEST_P(EDeclarationWindows, RightComesBeforeTheModuleAndTheModuleOffDisablesForGood)
{
    deklaracja(1, 901);
    OpcjeProgramu.UzywajEDeklaracji = 0;
    TFEDeklaracjaB okno;
    pokaz(okno);
    {
        RecordingPresenter r;
        okno.BPodpiszDeklaracje->click();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_NE(r.messages()[0].text, QStringLiteral("Moduł e-deklaracji został wyłączony"));
        EXPECT_TRUE(okno.BWyslijMozliwe->isEnabled());
    }
    prawa({"RV.Admin.Edekl.PodpiszDeklaracje"});
    {
        RecordingPresenter r;
        okno.BPodpiszDeklaracje->click();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Moduł e-deklaracji został wyłączony"));
        EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Uwaga"));
    }
    OpcjeProgramu.UzywajEDeklaracji = 1;
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{okno.BPodpiszDeklaracje, okno.BWyslijMozliwe, okno.BPobierzUPO,
                                                      okno.BDrukuj})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(okno.mPlikXML->isEnabled());
    EXPECT_FALSE(okno.mPlikUPO->isEnabled());
}

TEST_P(EDeclarationWindows, ReceiptOfSpacesIsNoReceipt)
{
    OpcjeProgramu.UzywajEDeklaracji = 1;
    prawa({"RV.Admin.Edekl.PokazUPOwXML"});
    deklaracja(1, 200, "   ");
    TFEDeklaracjaB okno;
    pokaz(okno);
    RecordingPresenter r;
    okno.mPlikUPO->trigger();
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Nie uzyskano Urzędowego Poświadczenie Odbioru"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Informacja"));
}

// The list's pages read only the columns it shows; the commands read the
// hidden ones of the current row (its status code, template and type).
TEST_P(EDeclarationWindows, TheCurrentRowsHiddenColumnsAreItsOwn)
{
    deklaracja(1, 200);
    deklaracja(2, 901, "", 60, "2014-04-01");
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET NIP = '5260250995' WHERE ID = 2"));
    TFEDeklaracjaB okno;
    pokaz(okno);
    BrowseModel* m = okno.DBGrid->Model();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        okno.DBGrid->setCurrentIndex(m->index(row, m->ColumnIndex(QStringLiteral("Podatnik"))));
        const qint64 id = okno.DBGrid->CurrentId().value_or(-1);
        ASSERT_TRUE(id == 1 || id == 2) << row;
        EXPECT_EQ(okno.DBGrid->FieldValue(QStringLiteral("Status_kod")).toInt(), id == 1 ? 200 : 901) << row;
        EXPECT_EQ(okno.DBGrid->FieldValue(QStringLiteral("id_wzorca")).toInt(), 60) << row;
        EXPECT_EQ(okno.DBGrid->FieldValue(QStringLiteral("typ")).toInt(), 3) << row;
        EXPECT_EQ(okno.DBGrid->FieldValue(QStringLiteral("NIP")).toString(),
                  id == 2 ? QStringLiteral("5260250995") : QString()) << row;
        EXPECT_EQ(okno.DBGrid->FieldValue(QStringLiteral("Podatnik")).toString(), QStringLiteral("Firma A")) << row;
    }
}

TEST_P(EDeclarationWindows, SentAndWorkingMarkedWarnOnceThenAskToDelete)
{
    OpcjeProgramu.OstrzegajOEDeklaracjach = 1;
    prawa({"RV.Admin.Edekl.OpDeklWysl", "RV.Admin.Edekl.Usu"});
    deklaracja(1, 300);
    deklaracja(2, 901);
    TFEDeklaracjaB okno;
    pokaz(okno);
    okno.DBGrid->SetMarkedIds({1, 2});
    RecordingPresenter r({IDYES, IDNO});
    okno.mUsun->trigger();
    ASSERT_GE(r.messages().size(), 2);
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Ta e-deklaracja została wysłana.")));
    EXPECT_NE(r.messages()[1].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt(), 2);
    // Without the warning the right is still asked.
    OpcjeProgramu.OstrzegajOEDeklaracjach = 0;
    exec(QStringLiteral("DELETE FROM RV_DOSTEP WHERE KOD = 'RV.Admin.Edekl.OpDeklWysl'"));
    RecordingPresenter odmowa;
    okno.mUsun->trigger();
    ASSERT_EQ(odmowa.messages().size(), 1);
    EXPECT_NE(odmowa.messages()[0].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt(), 2);
}

TEST_P(EDeclarationWindows, TheYearIsStoredAndWrittenOnClose)
{
    OpcjeProgramu.RokFiltraEDeklaracji = 2014;
    deklaracja(1, 901, "", 60, "2014-03-01");
    deklaracja(2, 901, "", 60, "2015-03-01");
    {
        TFEDeklaracjaB okno;
        pokaz(okno);
        EXPECT_EQ(okno.DBGrid->Model()->rowCount(), 2);
        okno.seRokFiltracji->setValue(2015);
        EXPECT_EQ(OpcjeProgramu.RokFiltraEDeklaracji, 2015);
        EXPECT_FALSE(okno.seRokFiltracji->isEnabled()) << "the year filter button is up";
        okno.BRokFiltruj->click();
        QApplication::processEvents();
        EXPECT_TRUE(okno.seRokFiltracji->isEnabled());
        EXPECT_EQ(okno.DBGrid->Model()->rowCount(), 1);
        zdjecie(okno, "edeclarations_list");
        okno.close();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = "
                                    "'RokFiltraEDeklaracji' AND UdzialowiecProgramFirma = 0"))
                  .toString(),
              QStringLiteral("2015"));
}

struct Rodzaj {
    int rodzaj;
    int typ;
    int kolumn;
    const char* pierwsza;
    const char* ostatnia;
};

TEST_P(EDeclarationWindows, EachDetailsKindShowsItsColumnSet)
{
    const Rodzaj rodzaje[] = {{1, 89, 21, "Przychód", "Nadpłata"},
                              {3, 92, 13, "Podst. opod.", "Do zapłaty"},
                              {4, 90, 14, "Zal. stos.pr", "Podatek termin. wpł."},
                              {22, 91, 18, "Przychód 3,0%", "Do zapłaty"}};
    for (const Rodzaj& r : rodzaje) {
        SCOPED_TRACE(r.rodzaj);
        TListaParametrow::Dodaj(QStringLiteral("TypDeklaracji"), r.rodzaj);
        TFDetaleDeklaracjiB okno;
        EXPECT_EQ(okno.TypObiektuOkna(), r.typ);
        pokaz(okno);
        BrowseModel* m = okno.DBGrid->Model();
        ASSERT_TRUE(m);
        QStringList widoczne;
        QHeaderView* h = okno.DBGrid->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (const int i = h->logicalIndex(v); !okno.DBGrid->isColumnHidden(i))
                widoczne << m->headerData(i, Qt::Horizontal).toString();
        widoczne.removeAll(QString());
        ASSERT_EQ(widoczne.size(), r.kolumn) << widoczne.join(u'|').toStdString();
        EXPECT_EQ(widoczne.mid(0, 3), (QStringList{QStringLiteral("Właściwa"), QStringLiteral("Wzorzec"),
                                                   QStringLiteral("Okres od")}));
        EXPECT_EQ(widoczne.value(r.rodzaj == 4 ? 3 : 4), QString::fromUtf8(r.pierwsza));
        EXPECT_EQ(widoczne.last(), QString::fromUtf8(r.ostatnia));
        EXPECT_EQ(widoczne.value(3) == QStringLiteral("Okres do"), r.rodzaj != 4);
        if (r.rodzaj == 3)
            EXPECT_EQ(widoczne.join(u'|'),
                      QStringLiteral("Właściwa|Wzorzec|Okres od|Okres do|Podst. opod.|Pod. nal.|Z poprzedniej|"
                                     "Środki trwałe|Pozost. zakupy|Do odlicz.|Do przenies.|Nadwyżka|Do zapłaty"));
        zdjecie(okno, QStringLiteral("details_%1").arg(r.rodzaj).toLatin1().constData());
        okno.close();
        QString v;
        EXPECT_EQ(ReadIni(QStringLiteral("BROW_POS RV_DD ") + QString::number(r.rodzaj), QStringLiteral("BRokFiltrujDD"),
                          v, QStringLiteral("?")),
                  QStringLiteral("0"));
    }
}

// The owner's details from the menu: an owner on the scale gets the income
// tax kind with its type filter, which narrows the rows to one type; a
// lump-sum owner gets the lump-sum kind without it. Both filter by state,
// period and date.
TEST_P(EDeclarationWindows, TheOwnersDetailsKindAndItsTypeFilter)
{
    enterOwner(5);
    AktualnyUdzialowiec.Id = 5;
    AktualnyRok = 2014;
    prawa({"RV.Ud.Op.PIT5Mc"});
    // On the scale in 2014: the type filter offers ZPIT-5 and PIT-36.
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, liniowy_PD, "
                        "PIT_kwartalny) VALUES (5, 2014, 1, 0, 0)"));
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWAWZORCA, CZYEDEKLARACJA) VALUES "
                        "(61, 23, 'PIT-36(20)', 'TEST-OKNA-61', 1), (62, 22, 'PIT-28(16)', 'TEST-OKNA-62', 1)"));
    deklaracja(1, 0, "", 49, "2014-01-01");
    deklaracja(2, 0, "", 49, "2014-02-01");
    deklaracja(3, 0, "", 61, "2014-01-01");
    deklaracja(4, 0, "", 62, "2014-01-01");
    const auto otworzZMenu = [](int sposob) -> TFDetaleDeklaracjiB* {
        AktualnyUdzialowiec.SposobRozliczania = sposob;
        EXPECT_TRUE(UruchomPozycjeMenu(QStringLiteral("mSzczegolyDeklaracjiUdzialowca")));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TFDetaleDeklaracjiB*>(w); d && d->isVisible())
                return d;
        return nullptr;
    };
    const auto wiersze = [](TFDetaleDeklaracjiB* okno) {
        EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
        return okno->DBGrid->Model()->rowCount();
    };
    TFDetaleDeklaracjiB* skala = otworzZMenu(1);
    ASSERT_TRUE(skala);
    EXPECT_EQ(skala->TypObiektuOkna(), 89);
    EXPECT_EQ(wiersze(skala), 3);
    for (int k : {402, 105, 108, 401})
        EXPECT_NE(skala->ZnajdzKomponent(k), nullptr) << k;
    TFilterComponent* typ = skala->ZnajdzKomponent(401);
    TFilterNode* grupa = typ->DodajWezelGrupy(skala->Filtry.DrzewoFiltrow.Wszystkie(), typ->Nazwa, 0, 0);
    typ->DodajWezlyWartosci(skala->Filtry, grupa, 0);
    QStringList wartosci;
    TFilterNode* pit36 = nullptr;
    for (const auto& w : grupa->Children()) {
        wartosci << w->Text;
        if (w->Text == QStringLiteral("PIT-36"))
            pit36 = w.get();
    }
    ASSERT_TRUE(pit36) << wartosci.join(u',').toStdString();
    grupa->Expanded = true;
    skala->Filtry.DrzewoFiltrow.Wszystkie()->Expanded = true;
    skala->PokazDrzewo();
    skala->ProTree->setCurrentItem(skala->ElementWezla(pit36));
    QApplication::processEvents();
    EXPECT_EQ(wiersze(skala), 1);
    EXPECT_EQ(skala->DBGrid->CurrentId(), std::optional<qint64>(3));
    skala->close();
    delete skala;

    TFDetaleDeklaracjiB* ryczalt = otworzZMenu(2);
    ASSERT_TRUE(ryczalt);
    EXPECT_EQ(ryczalt->TypObiektuOkna(), 91);
    EXPECT_EQ(wiersze(ryczalt), 1);
    EXPECT_EQ(ryczalt->ZnajdzKomponent(401), nullptr);
    for (int k : {402, 105, 108})
        EXPECT_NE(ryczalt->ZnajdzKomponent(k), nullptr) << k;
    ryczalt->close();
    delete ryczalt;
}

TEST_P(EDeclarationWindows, OldPit5BeforeJanuary2001HasNoPrintInAnOwnerContext)
{
    enterOwner(5);
    prawa({"RV.Ud.Op.PrzeglDekl.Druk"});
    deklaracja(1, 0, "", 48, "2000-12-01");
    deklaracja(2, 0, "", 48, "2001-01-01");
    TListaParametrow::Dodaj(QStringLiteral("TypDeklaracji"), 1);
    AktualnyUdzialowiec.Id = 5;
    TFDetaleDeklaracjiB okno;
    pokaz(okno);
    ASSERT_EQ(okno.DBGrid->Model()->rowCount(), 2);
    okno.DBGrid->RefreshOnID(1);
    QApplication::processEvents();
    RecordingPresenter r;
    okno.BDrukujClick();
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Dla tego wzorca deklaracji Pit-5 nie zdefiniowano wydruku !"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Uwaga"));
    okno.DBGrid->RefreshOnID(2);
    QApplication::processEvents();
    r.clear();
    okno.BDrukujClick();
    // The report of the template's library is asked for (not laid out here).
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.endsWith(QStringLiteral("Raport: ") + declarations::NazwaBibliotekiDeklaracji(48)))
        << r.messages()[0].text.toStdString();
    // Template 49 prints through the forms engine.
    deklaracja(3, 0, "", 49, "2001-02-01");
    QList<QVariantList> wydruki;
    auto silnik = declarations::UslugiDeklaracji.UruchomFormularzDeklaracji.podmien(
        [&](int typ, int id, int wzorzec, int, bool drukuj, bool zUPO, const QString&, int, const QString&) {
            wydruki.append({typ, id, wzorzec, drukuj, zUPO});
            return -1;
        });
    okno.DBGrid->RefreshIt();
    okno.DBGrid->RefreshOnID(3);
    QApplication::processEvents();
    r.clear();
    okno.BDrukujClick();
    declarations::UslugiDeklaracji.UruchomFormularzDeklaracji.podmien(silnik);
    EXPECT_TRUE(r.messages().isEmpty());
    EXPECT_EQ(wydruki, (QList<QVariantList>{{1, 3, 49, true, false}}));
}

TEST_P(EDeclarationWindows, GatewayCheckTableAndTheStandInServer)
{
    EXPECT_EQ(TFSprawdzSerwerMF::ZbudujTabele(0, 0, 0, 0),
              QStringLiteral(
                  "<Grid><Grid.ColumnDefinitions><ColumnDefinition Width=\"*\"/><ColumnDefinition Width=\"Auto\"/>"
                  "<ColumnDefinition Width=\"Auto\"/></Grid.ColumnDefinitions><Grid.RowDefinitions><RowDefinition/>"
                  "<RowDefinition/><RowDefinition/><RowDefinition/><RowDefinition/><RowDefinition/>"
                  "</Grid.RowDefinitions>"
                  "<Border Grid.Row=\"0\" Grid.Column=\"0\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"#CCCCCC\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\" FontWeight=\"Bold\">Serwer</TextBlock></Border>"
                  "<Border Grid.Row=\"0\" Grid.Column=\"1\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"#CCCCCC\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\" FontWeight=\"Bold\" TextWrapping=\"Wrap\">Wysyłanie deklaracji</TextBlock>"
                  "</Border>"
                  "<Border Grid.Row=\"0\" Grid.Column=\"2\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"#CCCCCC\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\" FontWeight=\"Bold\" TextWrapping=\"Wrap\">Odbieranie UPO</TextBlock></Border>"
                  "<Border Grid.Row=\"1\" Grid.Column=\"0\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"White\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\">Ministerstwa Finansów</TextBlock></Border>"
                  "<Border Grid.Row=\"1\" Grid.Column=\"1\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"White\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\" TextWrapping=\"Wrap\"></TextBlock></Border>"
                  "<Border Grid.Row=\"1\" Grid.Column=\"2\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"White\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\" TextWrapping=\"Wrap\"></TextBlock></Border>"
                  "<Border Grid.Row=\"2\" Grid.Column=\"0\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"White\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\">TESTOWY</TextBlock></Border>"
                  "<Border Grid.Row=\"2\" Grid.Column=\"1\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"White\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\" TextWrapping=\"Wrap\"></TextBlock></Border>"
                  "<Border Grid.Row=\"2\" Grid.Column=\"2\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                  "Background=\"White\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                  "Padding=\"10,4,4,4\" TextWrapping=\"Wrap\"></TextBlock></Border></Grid>"));

    TestPki pki;
    StandInGateway bramka{pki};
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("AdresTestowy"), bramka.address());
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("AdresProdukcyjny"),
                        QStringLiteral("https://127.0.0.1:1/nic"));
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("PlikCA"), pki.caFile());
    OpcjeProgramu.TimeOutEDeklaracji = 5;
    TFSprawdzSerwerMF okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.Kroki, (QStringList{TFSprawdzSerwerMF::ZbudujTabele(0, 0, 0, 0)}));
    EXPECT_EQ(okno.btSprawdz->shortcut(), QKeySequence(Qt::Key_F5));
    for (int i = 0; i < 2; ++i) {
        okno.btSprawdz->click();
        ASSERT_EQ(okno.Kroki.size(), 4);
        EXPECT_EQ(okno.Kroki[0], TFSprawdzSerwerMF::ZbudujTabele(-1, 0, 0, 0)) << "each check starts empty";
        EXPECT_EQ(okno.Kroki[3], TFSprawdzSerwerMF::ZbudujTabele(-1, -1, 1, 1));
    }
    EXPECT_EQ(okno.Tabela->text().count(QStringLiteral("Niedostępny")), 2);
    EXPECT_EQ(okno.Tabela->text().count(QStringLiteral(">OK<")), 2);
    zdjecie(okno, "gateway_check");

    // A server that takes the connection and never answers is down once the
    // time-out has passed.
    QTcpServer cichy;
    ASSERT_TRUE(cichy.listen(QHostAddress::LocalHost));
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("AdresTestowy"),
                        QStringLiteral("https://127.0.0.1:%1/uslugi").arg(cichy.serverPort()));
    OpcjeProgramu.TimeOutEDeklaracji = 1;
    EXPECT_FALSE(SprawdzenieUslugiBramki()(2, 1));
}

// The gateway's decision box answered with one button; with a picture name
// the program's own box is filled with the question and photographed.
class OknoBramki final : public TOknoInformacji {
public:
    explicit OknoBramki(int odpowiedz, const char* zdjecie = nullptr) : odpowiedz_(odpowiedz), zdjecie_(zdjecie)
    {
        poprzednie_ = UstawOknoInformacji(this);
    }
    ~OknoBramki() override { UstawOknoInformacji(poprzednie_); }
    int Pokaz(const TPytanieInformacji& pytanie) override
    {
        if (zdjecie_) {
            TFInformacja okno;
            okno.Wypelnij(pytanie);
            zdjecie(okno, zdjecie_);
        }
        return odpowiedz_;
    }

private:
    int odpowiedz_;
    const char* zdjecie_;
    TOknoInformacji* poprzednie_ = nullptr;
};

TEST_P(EDeclarationWindows, SendsAndFetchesTheReceiptThroughTheServicesAndShowsTheNewStatus)
{
    TestPki pki;
    StandInGateway bramka{pki};
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("AdresTestowy"), bramka.address());
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("PlikCA"), pki.caFile());
    OpcjeProgramu.UzywajEDeklaracji = 1;
    OpcjeProgramu.TimeOutEDeklaracji = 5;
    OpcjeProgramu.IleProb = 1;
    prawa({"RV.Admin.Edekl.WyslijDeklaracje", "RV.Admin.Edekl.WyslijDeklaracje.NaSerwTest", "RV.Admin.Edekl.PobierzUPO",
           "RV.Admin.Edekl.PobierzUPO.ZSerweraTestowego"});
    deklaracja(1, 903);
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET SERWER_ED = 'T', E_DEKLARACJA_SGN = '<D/>' WHERE ID = 1"));
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("R-1"), QStringLiteral("303"),
                                           QStringLiteral("Weryfikacja podpisu")));
    const QByteArray upo = "<Potwierdzenie><NIP1>1234563218</NIP1></Potwierdzenie>";
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, {}, QStringLiteral("200"),
                                           QStringLiteral("Przetwarzanie zakończone"), upo));
    TFEDeklaracjaB okno;
    pokaz(okno);
    BrowseModel* m = okno.DBGrid->Model();
    const auto status = [&] { return m->index(0, m->ColumnIndex(QStringLiteral("Status_kod"))).data().toString(); };
    EXPECT_EQ(status(), QStringLiteral("903"));
    RecordingPresenter r;
    // Each run ends with its report window, closed here.
    const auto zamknijRaport = [] { gdyOtwarte<QDialog>([](QDialog* raport) { raport->reject(); }); };
    {
        OknoBramki test(IDYES);
        zamknijRaport();
        okno.BWyslijMozliwe->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), 1);
    EXPECT_EQ(status(), QStringLiteral("303")) << "the list is read again after sending";
    {
        OknoBramki test(IDYES);
        zamknijRaport();
        okno.BPobierzUPO->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(bramka.count(QStringLiteral("requestUPO")), 1);
    for (const StandInGateway::Request& q : bramka.requests())
        EXPECT_TRUE(q.schemaValid) << q.operation.toStdString();
    EXPECT_EQ(status(), QStringLiteral("200"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT UPO FROM RV_DEKLARACJA WHERE ID = 1")).toByteArray(), upo);
}

// Signing from the list through the program's own questions: the PKCS#12
// file from the user's settings and the password dialog. A wrong password
// signs nothing; the right one signs the user's ready declaration, an empty
// one becomes 902, another signer's stays, and the stand-in gateway
// verifies the signature of what the list then sends.
TEST_P(EDeclarationWindows, SignsFromTheListAndTheGatewayVerifiesWhatIsSent)
{
    TestPki pki;
    StandInGateway bramka{pki};
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("PlikCertyfikatu"),
                        pki.signerP12(QStringLiteral("jan"), "tajne"));
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("AdresTestowy"), bramka.address());
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("PlikCA"), pki.caFile());
    OpcjeProgramu.UzywajEDeklaracji = 1;
    OpcjeProgramu.TimeOutEDeklaracji = 5;
    OpcjeProgramu.IleProb = 1;
    prawa({"RV.Admin.Edekl.PodpiszDeklaracje", "RV.Admin.Edekl.WyslijDeklaracje",
           "RV.Admin.Edekl.WyslijDeklaracje.NaSerwTest"});
    const QString xml = QStringLiteral("<Deklaracja><Podmiot>O'Brien &amp; Syn</Podmiot></Deklaracja>");
    deklaracja(1, 901);
    deklaracja(2, 901);
    deklaracja(3, 901);
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET SERWER_ED = 'T', ID_PODPISUJACEGO = 2000, E_DEKLARACJA = ?"), {xml});
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET E_DEKLARACJA = '' WHERE ID = 2"));
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET ID_PODPISUJACEGO = 2001 WHERE ID = 3"));
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("R-1"), QStringLiteral("303"),
                                           QStringLiteral("Weryfikacja podpisu")));
    TFEDeklaracjaB okno;
    pokaz(okno);
    BrowseModel* m = okno.DBGrid->Model();
    const auto statusy = [&] {
        QMap<qint64, QString> s;
        for (int r = 0; r < m->rowCount(); ++r)
            s[m->index(r, m->KeyColumn()).data(BrowseModel::ValueRole).toLongLong()] =
                m->index(r, m->ColumnIndex(QStringLiteral("Status_kod"))).data().toString();
        return s;
    };
    const auto podpisz = [&](const QString& haslo) {
        gdyOtwarte<QInputDialog>([haslo](QInputDialog* d) {
            EXPECT_EQ(d->textEchoMode(), QLineEdit::Password);
            d->setTextValue(haslo);
            d->accept();
        });
        okno.BPodpiszDeklaracje->click();
        QApplication::processEvents();
    };
    {
        RecordingPresenter r;
        podpisz(QStringLiteral("zle"));
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Nieprawidłowe hasło certyfikatu."));
    }
    EXPECT_EQ(statusy(), (QMap<qint64, QString>{{1, QStringLiteral("901")}, {2, QStringLiteral("902")},
                                                 {3, QStringLiteral("901")}}));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT E_DEKLARACJA_SGN FROM RV_DEKLARACJA WHERE ID = 1")).toString().isEmpty());
    {
        RecordingPresenter r;
        podpisz(QStringLiteral("tajne"));
        EXPECT_TRUE(r.messages().isEmpty()) << r.messages().value(0).text.toStdString();
    }
    EXPECT_EQ(statusy(), (QMap<qint64, QString>{{1, QStringLiteral("903")}, {2, QStringLiteral("902")},
                                                 {3, QStringLiteral("901")}}))
        << "the list is read again after signing";
    const QByteArray podpis =
        scalar(QStringLiteral("SELECT E_DEKLARACJA_SGN FROM RV_DEKLARACJA WHERE ID = 1")).toString().toUtf8();
    EXPECT_TRUE(signatureVerifies(podpis, pki.caPem()));
    EXPECT_TRUE(podpis.contains("<Podmiot>O'Brien &amp; Syn</Podmiot>"));
    {
        OknoBramki test(IDYES, "edeclarations-send-server-question");
        gdyOtwarte<QDialog>([](QDialog* raport) {
            EXPECT_TRUE(raport->findChild<QTextEdit*>()->toPlainText().contains(QStringLiteral("303")));
            raport->resize(700, 420);
            zdjecie(*raport, "edeclarations-send-report");
            raport->reject();
        });
        okno.BWyslijMozliwe->click();
    }
    QApplication::processEvents();
    ASSERT_EQ(bramka.count(QStringLiteral("sendDocument")), 1);
    EXPECT_TRUE(bramka.requests().last().signatureValid);
    EXPECT_TRUE(bramka.requests().last().schemaValid);
    EXPECT_EQ(statusy().value(1), QStringLiteral("303"));
}

TEST_P(EDeclarationWindows, FrameworkPromptTexts)
{
    TFPobierzFramework okno;
    EXPECT_EQ(okno.Label1->text(),
              QStringLiteral("Nie wykryto Microsoft .NET Framework w wersji 2.0, który jest konieczny przy korzystaniu "
                             "z E-deklaracji. \nAby rozpocząć instalację pakietu redystrybucyjnego \nMicrosoft .NET "
                             "Framework wersja 2.0 (x86) \nwykonaj następujące czynności:"));
    QStringList teksty;
    for (QLabel* l : okno.findChildren<QLabel*>())
        teksty << l->text();
    for (const char* t : {"1. Pobierz i uruchom pakiet klikając na jeden z poniższych przycisków ",
                          "2. Postępuj zgodnie ze wskazówkami instalatora",
                          "3. Uruchom ponownie proces tworzenia E-deklaracji"})
        EXPECT_TRUE(teksty.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(okno.BitBtn1->text(), QStringLiteral("pobierz ze strony TARNEL ORTUS"));
    EXPECT_EQ(okno.BitBtn2->text(), QStringLiteral("pobierz ze strony Microsoft"));
    // Empty addresses: the buttons do nothing, the prompt stays.
    okno.BitBtn1Click();
    okno.BitBtn2Click();
    QTimer::singleShot(0, &okno, [&] { okno.BOK->click(); });
    EXPECT_EQ(okno.exec(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace edeclaration_windows_ui_db_test
} // namespace qx::test
